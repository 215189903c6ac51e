// The campaign battle configuration the battle reads (its stage, the camp kinds of the fort slots,
// the units' start squares and held-back words, the starting reserves). Least form until the
// campaign mode's battles exist (the campaign mode replaces it): no configuration unless one is
// handed in, as the tests and tools do.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

struct CCampaignConfig {
    static constexpr int32_t kFortNum = 6;
    // Four army groups (side x 2 + 0 for the main army, 1 for the others) of six units.
    static constexpr int32_t kGroupNum = 4;
    static constexpr int32_t kUnitsPerGroup = 6;
    static constexpr int32_t kEntryNum = kGroupNum * kUnitsPerGroup;

    struct SEntry {
        EPerson eOfficer;
        int32_t nSquareX;
        int32_t nSquareY;
        int32_t nTroops;
        int32_t nEventCount;
        // Non-zero: the unit waits at its headquarters to enter the battle later.
        int32_t nHeldBack;
    };

    int32_t nStage;
    int32_t anFortKind[kFortNum];
    SEntry aEntry[kEntryNum];
    int32_t anYobihei[2];
    // The battle AI's strategy forced on the attacker and on the defender (negative: none).
    int32_t nForcedAttackAlgo = -1;
    int32_t nForcedDefenceAlgo = -1;
    // Missions 1..3 reached in the battle (set by the battle's events; read by the result screen).
    int32_t anMission[3] = {};
};

namespace campaign_config_least {

// The configuration of the running campaign stage; null when none is set.
const CCampaignConfig* pcGetCampaignConfig();
void SetCampaignConfig(const CCampaignConfig* config);
// The entry of unit u (0..5) of army 0..19 (group side x 2 + 1 for an army other than the main army);
// null without a configuration or outside it.
const CCampaignConfig::SEntry* pcGetEntry(int32_t army, int32_t u);

}  // namespace campaign_config_least
