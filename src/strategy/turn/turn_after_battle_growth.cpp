// Growth and fame after a battle: the winner's officer whose unit attacked most grows in one of his
// fighting abilities, and the forces that sent allied armies gain fame (in a battle of the union
// against its named force, the sworn forces of the winning side instead).
#include <cstdint>

#include "battle/scene/btl_record.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_block.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_growth.h"
#include "strategy/turn/turn_after_battle_growth.h"
#include "strategy/turn/turn_battle_lookup.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

constexpr int32_t kGrowthUnitInField = 0;
constexpr int32_t kGrowthSidePositions = 10;
constexpr int32_t kGrowthRecordGroupRows = 8;
constexpr int32_t kMsgGrowthChosen = 5408;
constexpr int32_t kGrowthTriggerBattle = 1;
constexpr int32_t kGrowthAbilityLeadership = 0;
constexpr int32_t kGrowthAbilityWar = 1;
constexpr int32_t kGrowthAbilityIntelligence = 2;
// Tuning parameters: fame of the attacker's and of the defender's allies, the growth's range, the
// sworn forces' fame.
constexpr int32_t kParamFameAttackerAlly = 153;
constexpr int32_t kParamFameDefenderAlly = 154;
constexpr int32_t kParamGrowthAmount = 155;
constexpr int32_t kParamFameSworn = 405;

bool IsGrowthPlayers(const CForce* force) { return force != nullptr && force->IsPlayers(); }

// The force of the army at the position, when the army and its force are in use.
CForce* pcGrowthArmyForce(const EGunzei* armies, int32_t position) {
    return pcBtlArmyForce(pcBtlArmyAt(armies, position));
}

// The side's officer whose unit in the field attacked most: on a tie the later unit wins unless the
// one chosen belongs to the player's force (or has no force).
CPerson* pcGrowthChosenOfficer(const EGunzei* armies, EBTL_SIDE side) {
    CPerson* chosen = nullptr;
    int64_t best = INT64_MIN;
    for (int32_t k = 0; k < kGrowthSidePositions; ++k) {
        const int32_t position = side * kGrowthSidePositions + k;
        const CGunzei* army = pcBtlArmyAt(armies, position);
        const int32_t group = k == 0 ? 0 : 1;
        for (uint32_t slot = 0; army != nullptr && slot < kBtlSortieUnitSlots; ++slot) {
            const CButai* unit = pcBtlUnit(army->eGetButai(slot));
            CPerson* commander = unit != nullptr ? pcBtlPerson(unit->eGetCommander()) : nullptr;
            if (commander == nullptr || unit->nGetStatus() != kGrowthUnitInField) {
                continue;
            }
            const int64_t count =
                CBtlRecord::nGetAttackCount(side, group * kGrowthRecordGroupRows + static_cast<int32_t>(slot));
            bool replace = count > best;
            if (count == best && chosen != nullptr) {
                const CForce* force = pcBtlForce(chosen->eGetForce());
                replace = force != nullptr && !force->IsPlayers();
            }
            if (replace) {
                best = count;
                chosen = commander;
            }
        }
    }
    return chosen;
}

// Every force of an army on the side that carries the union flag gains the sworn fame, once.
void GrowthSwornFame(const EGunzei* armies, EBTL_SIDE winner) {
    const CForce* done[kGrowthSidePositions] = {};
    int32_t doneCount = 0;
    for (int32_t k = 0; k < kGrowthSidePositions; ++k) {
        CForce* force = pcGrowthArmyForce(armies, winner * kGrowthSidePositions + k);
        if (force == nullptr || !force->IsUnionMember()) {
            continue;
        }
        bool seen = false;
        for (int32_t i = 0; i < doneCount; ++i) {
            seen = seen || done[i] == force;
        }
        if (seen) {
            continue;
        }
        done[doneCount++] = force;
        force->ChangeMeisei(nAdjustParam(kParamFameSworn), 1);
    }
}

}  // namespace

void AfterBattle_Growing(EGunzei* armies, EBTL_SIDE side) {
    if (side != kBattleSideAttacker && side != kBattleSideDefender) {
        return;
    }
    CPerson* officer = pcGrowthChosenOfficer(armies, side);
    if (officer == nullptr || officer->eGetForeignerForce() != kNoIndex) {
        return;
    }
    const CForce* force = pcBtlForce(officer->eGetForce());
    if (force == nullptr) {
        return;
    }
    const EPerson number = officer->eGetNumber();
    const int32_t players = IsGrowthPlayers(force) ? 1 : 0;
    if (players != 0) {
        CMsgArgs args(static_cast<uint32_t>(kMsgGrowthChosen));
        args.SetBase(0, officer);
        Narration(CreateMessage(args), nullptr, 1, 0);
    }
    const int32_t leadership = officer->nGetTousotsu();
    const int32_t war = officer->nGetBuryoku();
    const int32_t draw = quorfunc::RandI(leadership + war + officer->nGetChiryoku(), number, 0, 0, 0);
    int32_t ability = kGrowthAbilityIntelligence;
    if (draw <= leadership) {
        ability = kGrowthAbilityLeadership;
    } else if (draw <= leadership + war) {
        ability = kGrowthAbilityWar;
    }
    if (!officer->IsEnableGrow(static_cast<EParamPerson>(ability))) {
        return;
    }
    const int32_t amount = quorfunc::RandI(nAdjustParam(kParamGrowthAmount) + 1, number, 0, 0, 0);
    quorfunc::DoBushouGrowUp(number, static_cast<EParamPerson>(ability), amount, static_cast<ESkill>(kNoIndex),
                             static_cast<EGrowUpTrigger>(kGrowthTriggerBattle), players, players);
}

void AfterBattle_ChangeMeisei(EGunzei* armies, EBTL_SIDE winner) {
    const CGunzei* attacker = pcBtlArmyAt(armies, kBattleAttackerMain);
    CForce* attackerForce = pcBtlArmyForce(attacker);
    const CForeignerForce* attackerForeign = attacker != nullptr ? attacker->pGetForeignerForce() : nullptr;
    CForce* defenderForce = pcGrowthArmyForce(armies, kBattleDefenderMain);
    if ((attackerForce == nullptr && attackerForeign == nullptr) || defenderForce == nullptr) {
        return;
    }
    const EForce named = static_cast<EForce>(g_GameData.pGetGameBlock()->nGet<SGameBlock::kUnionField>());
    if (attackerForce != nullptr && defenderForce->eGetNumber() == named && attackerForce->IsUnionMember()) {
        GrowthSwornFame(armies, winner);
        return;
    }
    for (int32_t position = 0; position < kBattleArmyListNum; ++position) {
        if (position == kBattleAttackerMain || position == kBattleDefenderMain) {
            continue;
        }
        CForce* force = pcGrowthArmyForce(armies, position);
        if (force == nullptr) {
            continue;
        }
        const bool attackingSide = position < kBattleDefenderMain;
        if (winner == kBattleSideAttacker) {
            if (attackingSide && force != attackerForce) {
                force->ChangeMeisei(nAdjustParam(kParamFameAttackerAlly), 1);
            } else if (!attackingSide && force != defenderForce) {
                force->ChangeMeisei(nAdjustParam(kParamFameDefenderAlly), 1);
            }
        } else if (!attackingSide && force != defenderForce) {
            force->ChangeMeisei(nAdjustParam(kParamFameAttackerAlly), 1);
        }
    }
}
