// The campaign officer's training, opened from the stage map.
#pragma once

namespace ovra {
class IMemoryAllocator;
}

class CCampaignIkuseiCtrl {
public:
    // Runs the training screen over a working copy of campaign record 0: true when the player decided
    // (the copy committed), false when he cancelled or there is no record (no screen then). A null
    // allocator stands for the default one.
    static bool bDoCommand(ovra::IMemoryAllocator* heap, ovra::IMemoryAllocator* workHeap);
    static bool DoCommand(ovra::IMemoryAllocator* heap, ovra::IMemoryAllocator* workHeap);
};
