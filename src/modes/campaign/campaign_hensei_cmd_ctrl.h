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

struct SAfterBattleDlgParam;

class CStrategyCampaignHenseiCmdCtrl {
public:
    // The four configuration armies' army records (groups 0..3) and the records' count.
    static constexpr int32_t kArmyNum = 4;
    static constexpr EGunzei kaeArmy[kArmyNum] = {static_cast<EGunzei>(0), static_cast<EGunzei>(1),
                                                  static_cast<EGunzei>(10), static_cast<EGunzei>(11)};
    // The result screen's music.
    static constexpr int32_t kBgmAfterBattle = 23;

    // Formation is open for every stage.
    static bool IsDoCommand() { return true; }
    // Lets the player form the stage's army starting from param in the formation dialog; true when
    // decided (param then holds the formation), false when cancelled.
    static bool bDoCommand(ovra::IMemoryAllocator* heap, ovra::IMemoryAllocator* workHeap, ECampaignStage stage,
                           SStrategyCampaignHenseiCmdParam& param);
    // The battle of a decided formation and its aftermath: the four armies made, the battle fought,
    // the result screen (not for a council left or a battle abandoned), after a victory the missions
    // achieved with their officers and the cards; the armies emptied again in every case. The outcome
    // is left in record 0's battle outcome.
    static void PostProcess(SStrategyCampaignHenseiCmdParam& param, ovra::IMemoryAllocator* heap);
    // The four armies of the stage's battle from its configuration and the player's formation.
    static void CreateGunzei(const SStrategyCampaignHenseiCmdParam& param);
    // The result screen's record from the ended battle and the troop tables of the entries that fought
    // (those of the last CreateGunzei); the campaign's outcome becomes 1 (won) or 0.
    static void SetAfterBattleDlgParam(SAfterBattleDlgParam& out);
    // Every army record emptied.
    static void AllClearGunzei();
};
