// The campaign officer's training, opened from the stage map.
#pragma once

namespace ovra {
class IMemoryAllocator;
}

class CCampaignIkuseiCtrl {
public:
    // Runs the training; true when the campaign data was changed. Least form until the training is
    // built: recorded ("CCampaignIkuseiCtrl::bDoCommand") and answered with no change.
    static bool bDoCommand(ovra::IMemoryAllocator* heap, ovra::IMemoryAllocator* workHeap);
};
