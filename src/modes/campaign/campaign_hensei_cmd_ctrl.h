// The campaign's formation step: the formation record, the formation of a stage's army and the battle
// with its aftermath played from a decided formation.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

namespace ovra {
class IMemoryAllocator;
}

// The formation of one stage: the stage it is for, the officer and the troop arm of each of the six
// unit slots (-1: empty, none).
struct SStrategyCampaignHenseiCmdParam {
    static constexpr int32_t kSlotNum = 6;

    // Every officer and troop-arm slot -1; the stage word is left as it is.
    SStrategyCampaignHenseiCmdParam()
    {
        for (int32_t i = 0; i < kSlotNum; ++i) {
            aePerson[i] = static_cast<EPerson>(-1);
            aeHeika[i] = static_cast<EHeika>(-1);
        }
    }

    ECampaignStage eStage = static_cast<ECampaignStage>(0);
    EPerson aePerson[kSlotNum];
    EHeika aeHeika[kSlotNum];
};

class CStrategyCampaignHenseiCmdCtrl {
public:
    // Lets the player form the stage's army starting from param; true when decided (param then holds
    // the formation), false when cancelled. Least form until the formation is built: recorded
    // ("CStrategyCampaignHenseiCmdCtrl::bDoCommand": the stage and the first slot's officer) and
    // answered as cancelled.
    static bool bDoCommand(ovra::IMemoryAllocator* heap, ovra::IMemoryAllocator* workHeap, ECampaignStage stage,
                           SStrategyCampaignHenseiCmdParam& param);
    // The battle of a decided formation and its aftermath; the outcome is left in record 0's battle
    // outcome. Least form: recorded ("CStrategyCampaignHenseiCmdCtrl::PostProcess": the stage), the
    // outcome left as it was.
    static void PostProcess(SStrategyCampaignHenseiCmdParam& param, ovra::IMemoryAllocator* heap);
};
