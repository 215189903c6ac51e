// A placeholder for the battle scene: the battle of armies on the strategy map is settled at once,
// the same way whether it is watched or not, until the battle scene itself is built. The side with
// the greater strength wins (strength: over the side's armies, the soldiers of each unit in slots
// 0..5, the units that take the field, times its officer's fighting strength / 100; a tie is drawn
// with RandI(1, the attacker's army, the defender's army, 0, 0), 0 giving it to the attacker). Every
// unit of the losing side loses half its soldiers, every unit of the winning side soldiers x the
// loser's strength / (2 x the winner's strength), rounded down. Nobody is captured or killed, no plan
// takes effect, no duel is fought. Only what the settlement reads afterwards is written: each army's
// result, each unit's status and soldiers, the officer rows (officer, troops lost), the headquarters
// figures, the time, the plans in effect and the end flags.
#include <cstdint>

#include "battle/scene/btl_entry.h"
#include "battle/scene/btl_record.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/stand_in_journal.h"
#include "rules/quorfunc.h"
#include "shell/frame_pump.h"
#include "strategy/ai/strategy_algo_util.h"

namespace {

constexpr int32_t kLeastBattleSideNum = 2;
constexpr int32_t kLeastBattleArmiesPerSide = 10;
constexpr uint32_t kLeastBattleFieldSlots = 6;  // unit slots 0..5 take the field
constexpr int32_t kLeastBattleResultWon = 0;
constexpr int32_t kLeastBattleResultLost = 1;
constexpr int32_t kLeastBattleStatusInField = 0;
constexpr int32_t kLeastBattleRowGroupSize = 8;

// The army of a list entry while it is in use; null for -1, a number outside the table or a free army.
CGunzei* pcLeastBattleArmy(EGunzei army) {
    CGunzei* gunzei = pcBound(cGetGunzeiElement()->pcGetGunzei(army));
    return gunzei != nullptr && gunzei->IsUsed() ? gunzei : nullptr;
}

// The unit in the army's slot, when the slot names one in the table.
CButai* pcLeastBattleUnit(const CGunzei& army, uint32_t slot) {
    const EButai unit = army.eGetButai(slot);
    return unit >= 0 ? pcBound(cGetButaiElement()->pcGetButai(unit)) : nullptr;
}

// The side's strength: per unit in the field soldiers x fighting strength / 100, summed (64 bits).
int64_t llLeastBattleStrength(const EGunzei* armies, int32_t side) {
    int64_t strength = 0;
    for (int32_t k = 0; k < kLeastBattleArmiesPerSide; ++k) {
        const CGunzei* army = pcLeastBattleArmy(armies[side * kLeastBattleArmiesPerSide + k]);
        for (uint32_t slot = 0; army != nullptr && slot < kLeastBattleFieldSlots; ++slot) {
            const EButai unit = army->eGetButai(slot);
            const CButai* troop = pcLeastBattleUnit(*army, slot);
            if (troop == nullptr) {
                continue;
            }
            const int64_t power = CStrategyAlgoUtil::nCalcSentouryoku(static_cast<EPerson>(unit), side == 0 ? 1 : 0, 0);
            strength += static_cast<int64_t>(troop->nGetHeiryoku()) * power / 100;
        }
    }
    return strength;
}

// The soldiers a unit of the side loses.
int32_t nLeastBattleLoss(int32_t soldiers, bool won, int64_t winner, int64_t loser) {
    if (!won) {
        return soldiers / 2;
    }
    if (winner <= 0) {
        return 0;
    }
    return static_cast<int32_t>(static_cast<int64_t>(soldiers) * loser / (2 * winner));
}

// Writes the side's losses, statuses, results and officer rows; true when a unit of the side had
// soldiers when the battle began.
bool bLeastBattleSettleSide(const EGunzei* armies, int32_t side, bool won, int64_t winner, int64_t loser) {
    bool fielded = false;
    bool groupOneUsed = false;
    for (int32_t k = 0; k < kLeastBattleArmiesPerSide; ++k) {
        CGunzei* army = pcLeastBattleArmy(armies[side * kLeastBattleArmiesPerSide + k]);
        if (army == nullptr) {
            continue;
        }
        army->SetBattleResult(won ? kLeastBattleResultWon : kLeastBattleResultLost);
        // Rows: group 0 for the side's first army, group 1 for the first of its other armies.
        int32_t group = -1;
        if (k == 0) {
            group = 0;
        } else if (!groupOneUsed) {
            group = 1;
            groupOneUsed = true;
        }
        for (uint32_t slot = 0; slot < kLeastBattleFieldSlots; ++slot) {
            CButai* troop = pcLeastBattleUnit(*army, slot);
            if (troop == nullptr) {
                continue;
            }
            const int32_t soldiers = troop->nGetHeiryoku();
            fielded = fielded || soldiers > 0;
            const int32_t loss = nLeastBattleLoss(soldiers, won, winner, loser);
            troop->SetHeiryoku(soldiers - loss);
            troop->SetStatus(kLeastBattleStatusInField);
            if (SBtlRecord* row = group >= 0 ? CBtlRecord::psGetBtlRecord(side, group * kLeastBattleRowGroupSize +
                                                                                    static_cast<int32_t>(slot))
                                             : nullptr) {
                row->ePerson = static_cast<EPerson>(army->eGetButai(slot));
                row->nDamageCount = loss;
            }
        }
    }
    return fielded;
}

}  // namespace

void doBattle(EGunzei* armies, EHisaku* plans, int32_t quick, int32_t subjugation) {
    g_StandInJournal.Record("doBattle", armies != nullptr ? armies[0] : -1, armies != nullptr ? armies[1] : -1,
                            armies != nullptr ? armies[kLeastBattleArmiesPerSide] : -1,
                            armies != nullptr ? armies[kLeastBattleArmiesPerSide + 1] : -1);
    g_StandInJournal.Record("doBattle plans", plans != nullptr ? plans[0] : -1, plans != nullptr ? plans[1] : -1,
                            quick, subjugation);
    if (quick != 0) {
        // An unwatched battle is shown as the clash on the map, whose effect ends the asynchronous
        // reading that led into the battle.
        SetAsyncRead(0);
    }
    if (armies == nullptr) {
        return;
    }
    const int64_t strength[kLeastBattleSideNum] = {llLeastBattleStrength(armies, 0), llLeastBattleStrength(armies, 1)};
    int32_t winner = 0;
    if (strength[0] != strength[1]) {
        winner = strength[0] > strength[1] ? 0 : 1;
    } else {
        winner = quorfunc::RandI(1, armies[0], armies[kLeastBattleArmiesPerSide], 0, 0) == 0 ? 0 : 1;
    }
    const int32_t loser = 1 - winner;

    CBtlRecord::SetBattleTime(0, CBtlRecord::kTimeLimitOffline);
    for (int32_t side = 0; side < kLeastBattleSideNum; ++side) {
        CBtlRecord::SetEffectedHisaku(side, static_cast<EHisaku>(-1));
        // The headquarters keep what the side's main army brought: nothing is drawn from the reserve.
        const CGunzei* main = pcLeastBattleArmy(armies[side * kLeastBattleArmiesPerSide]);
        CBtlRecord::SetHeadQuartersEnd(side, main != nullptr ? main->nGetYobihei() : 0,
                                       main != nullptr ? main->nGetWounded() : 0);
    }
    bLeastBattleSettleSide(armies, winner, true, strength[winner], strength[loser]);
    const bool loserFielded = bLeastBattleSettleSide(armies, loser, false, strength[winner], strength[loser]);
    if (winner == 0) {
        CBtlRecord::SetLastLineFallen();
    }
    if (!loserFielded) {
        CBtlRecord::SetZenmetsu();
    }
    if (btl_entry_script::bTakeBattleQuit()) {
        SetBtlQuitGame(true);
    }
}
