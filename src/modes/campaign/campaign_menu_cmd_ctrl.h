// The campaign's main loop: its stage menu and everything played from it.
#pragma once

namespace ovra {
class IMemoryAllocator;
}

class CCampaignMenuCmdCtrl {
public:
    // Runs the campaign until the player leaves it. Least form until the campaign is built: records
    // the call ("CCampaignMenuCmdCtrl::DoCommand") and returns.
    static void DoCommand(ovra::IMemoryAllocator* heap, ovra::IMemoryAllocator* workHeap);
};
