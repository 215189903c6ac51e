// The window that shows a stage's missions, newly cleared ones marked. Least form until the mission
// information is built: the window records what it was asked to show and closes at once.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

namespace ovra {
class IMemoryAllocator;
}

// The window's record: allocator, a kept word, the priority and layer words, the stage and the three
// missions' "newly cleared" flags.
struct SCampaignMissionInfoWinParam {
    ovra::IMemoryAllocator* pAllocator;
    int32_t nKept;
    uint32_t uiPriority;
    uint32_t uiLayer;
    ECampaignStage eStage;
    int32_t anNewMission[3];
};

class CCampaignMissionInfoWin {
public:
    void Initialize(const SCampaignMissionInfoWinParam& param) { m_Param = param; }
    // Recorded in the stand-in journal ("CCampaignMissionInfoWin::DoModal": the stage and the three
    // flags); 0.
    int32_t DoModal();
    // Whether the window has finished (always, in the least form).
    bool IsComplete() const { return true; }

private:
    SCampaignMissionInfoWinParam m_Param{};
};
