// The campaign's card acquisition after a won battle: the draw of up to ten new companions from the
// rarity pools the campaign can still give, and their showing as cards.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

namespace ovra {
class IMemoryAllocator;
}

// The cards of one acquisition: preset non-zero when the officers are filled in already (no draw),
// the stage won, the number drawn (0..10), the presentation's mode word and the officers (-1 none).
struct SStrategyCampaignCardGetCmdParam {
    static constexpr int32_t kCardMax = 10;
    static constexpr int32_t kPersonNum = 11;

    SStrategyCampaignCardGetCmdParam()
    {
        for (EPerson& p : aePerson) {
            p = static_cast<EPerson>(-1);
        }
    }

    int32_t bPreset = 0;
    ECampaignStage eStage = static_cast<ECampaignStage>(0);
    int32_t nCount = 0;
    int32_t nMode = 0;
    EPerson aePerson[kPersonNum];
};

class CStrategyCampaignCardGetCmdCtrl {
public:
    // Tuning parameters of the draw (r = the stage's rank 1..5 added to the first eight).
    static constexpr int32_t kParamRare3Fixed = 1340;
    static constexpr int32_t kParamRare3Tries = 1345;
    static constexpr int32_t kParamRare3Chance = 1350;
    static constexpr int32_t kParamRare3Fall = 1355;
    static constexpr int32_t kParamRare2Fixed = 1360;
    static constexpr int32_t kParamRare2Tries = 1365;
    static constexpr int32_t kParamRare2Chance = 1370;
    static constexpr int32_t kParamRare2Fall = 1375;
    static constexpr int32_t kParamRare1Share = 1381;
    static constexpr int32_t kParamBondRoll = 1455;

    // Draws (unless preset) and shows the cards of the won stage: true at once when nobody was drawn;
    // else whether the card screen ended with its decide.
    static bool bDoCommand(ovra::IMemoryAllocator* heap, ovra::IMemoryAllocator* workHeap, ECampaignStage stage,
                           SStrategyCampaignCardGetCmdParam& param);
    // The draw into param (officers in an order of the clock, each made a companion); true when at
    // least one officer was drawn. Nothing without campaign data, the stage record, or for a rank
    // outside 1..5.
    static bool bGetNakama(SStrategyCampaignCardGetCmdParam& param);
    static void PostProcess() {}
};
