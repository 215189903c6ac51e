// The settlement of a battle of armies into the realm's records once its loop has ended: the fates of
// the beaten officers and of the beaten strategist with their narrations (bEndBattle), and the write-
// back of every unit, army and the defended city's defences (AfterBattle). The online battle's report
// lives in btl_settlement_online.cpp.
#include <algorithm>
#include <cstdint>

#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_entry.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/btl_settlement.h"
#include "core/file/err_log_file.h"
#include "gamedata/adjust_param.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/person.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/stand_in_journal.h"
#include "rules/city_util.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

// Narrations of the settlement.
constexpr uint32_t kMessageBeaten = 5391;           // winner's force, loser's force
constexpr uint32_t kMessageKilled = 5392;           // officer
constexpr uint32_t kMessageCaptured = 5393;         // officer
constexpr uint32_t kMessageWithdrawn = 5394;        // officer
constexpr uint32_t kMessageLoserRetreats = 5395;    // loser's force
constexpr uint32_t kMessageFreed = 5396;            // force
// Each troop class owns a pair of messages, the even step for killed and the next number for
// captured. Classes 2 to 6 therefore take 5397 to 5406, and a new narrated class needs its pair
// right after those.
constexpr uint32_t kMessageClassKilled = 5397;      // + 2 (class - 2): officer, winner's force
constexpr uint32_t kMessageWounded = 6236;          // officer
constexpr uint32_t kMessageTribeRetreats = 6517;    // tribe
constexpr uint32_t kMessageTribeFreed = 6518;       // tribe
// Troop classes with their own killed and captured narrations.
constexpr int32_t kFirstNarratedClass = 2;
// Inclusive at both ends. Widening the range also widens the block of message numbers computed
// from the class, so the texts have to exist first.
constexpr int32_t kLastNarratedClass = 6;
// Strategists are officers below this number.
constexpr int32_t kOfficerNum = 1'500;
// Troop-unit statuses written back.
constexpr int32_t kButaiInField = 0;
constexpr int32_t kButaiWithdrawn = 1;
constexpr int32_t kButaiCaptured = 2;
constexpr int32_t kButaiKilled = 3;
constexpr int32_t kResultWon = 0;
constexpr int32_t kResultLost = 1;
// Clamps of the write-back.
constexpr int32_t kEnduranceMax = 100;
// The write-back pulls an out-of-range figure to the nearest bound instead of rejecting it, so a
// value of 20 here is stored as 17.
constexpr int32_t kHeikaMax = 17;
constexpr int32_t kArmyMax = 1'499;
constexpr int32_t kArmySoldiersMax = 800'000;
// The gates', barrier's and forts' floor after an attack that won.
constexpr int32_t kParamWonDefenceFloor = 215;
// Fort kinds: 0..5 the tactics forts, 6..8 the strengthening camps.
constexpr int32_t kCampKindFirst = 6;
// Exclusive end: a kind of 9 is neither a camp nor a tactics fort and is not written back.
constexpr int32_t kCampKindEnd = 9;

const CPerson* pcSettlePerson(EPerson officer) { return pcBound(cGetPersonElement()->pcGetPerson(officer)); }

// Gives one null for every way an army can be absent: no array, a slot outside the battle's
// armies, a negative entry, or a record that is not in use. Callers test only the pointer, so a
// new reason for absence belongs here.
CGunzei* pcSettleArmy(const EGunzei* armies, int32_t slot)
{
    if (armies == nullptr || !btl::bArmy(slot) || armies[slot] < 0) {
        return nullptr;
    }
    CGunzei* army = pcBound(cGetGunzeiElement()->pcGetGunzei(armies[slot]));
    return army != nullptr && army->IsUsed() ? army : nullptr;
}

const CForce* pcSettleForce(const CGunzei* army) { return army != nullptr ? pcBound(army->pGetForce()) : nullptr; }

// Only an army flagged as foreign yields a tribe. Callers look up force and tribe separately and
// accept either one as the name of a side.
const CForeignerForce* pcSettleTribe(const CGunzei* army)
{
    return army != nullptr && army->IsForeigner() ? army->pGetForeignerForce() : nullptr;
}

void SettleNarrate(const CMsgArgs& args) { Narration(CreateMessage(args), nullptr, 1, 0); }

void SettleNarrateOfficer(uint32_t message, const CPerson* officer)
{
    CMsgArgs args(message);
    args.SetSp(0, officer);
    SettleNarrate(args);
}

// The object type is tested before the downcast because the lists hold general focusable objects.
// A node without an object, or with another kind of object, gives null and is passed over by the
// walk.
CUnitFormation* pcSettleUnitOf(const SFocusableObjNode* node)
{
    return node != nullptr && node->pObj != nullptr && node->pObj->eGetObjType() == BTL_OBJ_UNIT
               ? static_cast<CUnitFormation*>(node->pObj)
               : nullptr;
}

// Calls fn for every unit of the list in list order.
template <class Fn>
void ForEachSettleUnit(const CFocusableObjList* list, Fn fn)
{
    // The link to the next node is read after fn returns, so fn may change the unit or add it to
    // another list but must not take the current node out of this one. A null list simply makes no
    // calls.
    for (const SFocusableObjNode* node = list != nullptr ? list->psGetNodeAt(0) : nullptr; node != nullptr;
         node = node->pNext) {
        if (CUnitFormation* unit = pcSettleUnitOf(node)) {
            fn(*unit);
        }
    }
}

}  // namespace

namespace btl_settlement {

CUnitFormation* pcFindCaptor(const CUnitFormation& unit)
{
    CUnitManager* units = g_pUnitManager;
    CUnitFormation* captor = nullptr;
    // The walk cannot stop early, so the test on captor keeps the first holder and skips the
    // searches after it. One call passes over all units, and the settlement calls it per unit,
    // which makes the cost grow with the square of the unit count.
    ForEachSettleUnit(units != nullptr ? units->pcGetListAll() : nullptr, [&](CUnitFormation& holder) {
        const CFocusableObjList* held = holder.pcGetUnitList(CUnitFormation::UNIT_LIST_CAPTURE);
        if (captor == nullptr && held != nullptr && held->psSearchObj(&unit) != nullptr) {
            captor = &holder;
        }
    });
    return captor;
}

CUnitFormation* pcCommanderUnit(int32_t side, EPerson commander)
{
    CUnitManager* units = g_pUnitManager;
    CUnitFormation* first = nullptr;
    CUnitFormation* last = nullptr;
    // One pass gathers both candidates: the first unit led by the commander and, as a fallback,
    // the latest unit seen in play. Units out of play are dropped before either is recorded, so a
    // commander who has fallen is replaced by the side's last remaining unit.
    ForEachSettleUnit(units != nullptr ? units->pcGetListSides(side) : nullptr, [&](CUnitFormation& unit) {
        if (unit.isOutOfPlay()) {
            return;
        }
        last = &unit;
        if (first == nullptr && unit.eGetBushouID() == commander) {
            first = &unit;
        }
    });
    return first != nullptr ? first : last;
}

void NarrateFate(int32_t fate, EPerson officer)
{
    // Any value other than captured or killed is told as a withdrawal, so a new kind of fate would
    // need its own branch here.
    SettleNarrateOfficer(fate == CUnitFormation::kFateCaptured ? kMessageCaptured
                         : fate == CUnitFormation::kFateKilled ? kMessageKilled
                                                               : kMessageWithdrawn,
                         pcSettlePerson(officer));
}

int32_t nInjuryOf(const CUnitFormation& unit) { return unit.nGetCondition(); }

}  // namespace btl_settlement

void StrategistCaptureRetreat(CGunzei* loserArmy, int32_t loserSide, int32_t showMessages)
{
    if (loserArmy == nullptr) {
        return;
    }
    // With no strategist the function returns before the final write, leaving the army's
    // strategist-captured word as it was.
    const EPerson strategist = loserArmy->eGetStrategist();
    if (strategist < 0 || strategist >= kOfficerNum) {
        return;
    }
    bool withdraws = false;
    CUnitManager* units = g_pUnitManager;
    // The first slot of a side is its main army: the side number times the armies per side.
    // Withdrawals in the side's other armies do not save the strategist.
    ForEachSettleUnit(units != nullptr ? units->pcGetListGunzeis(loserSide * btl::kArmiesPerSide) : nullptr,
                [&](CUnitFormation& unit) {
                    withdraws = withdraws || (unit.dwGetState() & CUnitFormation::kStateWithdrawn) != 0;
                });
    const CPerson* person = pcSettlePerson(strategist);
    if (!withdraws && person != nullptr && person->IsAlwaysRetreat()) {
        // Reached only when no unit of the main army withdrew. Just the sign of the result
        // matters, as a positive value means there is a place to go; the costs filled in along the
        // way are not used.
        SCityCostData costs{};
        withdraws = city_util::nGetEnableIdouCost(loserArmy->eGetCity(), costs, 0, 0) > 0;
    }
    if (showMessages != 0) {
        SettleNarrateOfficer(withdraws ? kMessageWithdrawn : kMessageCaptured, person);
    }
    // Written whether or not messages are shown, so a silent settlement leaves the same record as
    // a narrated one.
    loserArmy->SetStrategistCaptured(!withdraws);
}

void ShowWoundedPersonMsg()
{
    CUnitManager* units = g_pUnitManager;
    ForEachSettleUnit(units != nullptr ? units->pcGetListAll() : nullptr, [](CUnitFormation& unit) {
        const CPerson* person = pcSettlePerson(unit.eGetBushouID());
        // The unit carries the state after the battle while the person record still holds the
        // health from before it, and the pair 1 and 0 means the wound is new. AfterBattle copies
        // the unit's state into the record, so this must run before it; afterwards both would read
        // 1 and nobody would be announced.
        if (btl_settlement::nInjuryOf(unit) == 1 && person != nullptr && person->nGetHealth() == 0) {
            SettleNarrateOfficer(kMessageWounded, person);
        }
    });
}

namespace {

// Step 3 of the offline settlement for the beaten side: each beaten unit's fate, its narration and the
// capture list of the winner's commander unit. False when an officer's record was missing (that unit
// is left as it was; the others are settled all the same).
bool bSettleBeaten(CBtlSceneManager& scene, int32_t winner, int32_t showMessages, const CForce* winnerForce,
                   const CForce* loserForce, const CForeignerForce* winnerTribe, bool bothNamed,
                   CUnitFormation* commander, bool* handled)
{
    const int32_t loser = 1 - winner;
    bool complete = true;
    CUnitManager* units = g_pUnitManager;
    ForEachSettleUnit(units != nullptr ? units->pcGetListSides(loser) : nullptr, [&](CUnitFormation& unit) {
        const uint32_t state = unit.dwGetState();
        // Units already killed or withdrawn keep the fate they met during the battle and do not
        // set handled. If the whole side ended that way, neither the beaten nor the retreat
        // narration is given.
        if ((state & (CUnitFormation::kStateKilled | CUnitFormation::kStateWithdrawn)) != 0) {
            return;
        }
        // A captured unit is finished only if some unit really holds it. One with the captured bit
        // but no holder goes on to have its fate decided below.
        if ((state & CUnitFormation::kStateCaptured) != 0 && btl_settlement::pcFindCaptor(unit) != nullptr) {
            return;
        }
        // A foreign tribe's battle settles no officer; the unit still counts as met, for the loser's
        // retreat narration.
        if (scene.nGetForeignTribe() != 0) {
            *handled = true;
            return;
        }
        // The fate is later added with OR, which cannot remove a bit. Without clearing here, a
        // unit whose new fate is killed or withdrawn would still read as captured too.
        unit.SetState(unit.dwGetState() & ~CUnitFormation::kStateCaptured);
        // handled is still false only for the first unit that gets this far, so the line naming
        // both forces comes once and ahead of the individual fates.
        if (!*handled && showMessages != 0 && bothNamed) {
            CMsgArgs args(kMessageBeaten);
            args.SetForce(0, winnerForce);
            args.SetForce(1, loserForce);
            SettleNarrate(args);
        }
        *handled = true;
        const CPerson* person = pcSettlePerson(unit.eGetBushouID());
        if (person == nullptr) {
            complete = false;
            g_ErrLogFile.Write("battle settlement: a beaten unit has no officer record; it is left as it was\n");
            return;
        }
        // The returned fate drives everything after it: the narration, the state bits and whether
        // the unit enters the capture list. It is asked for once per unit and kept.
        const int32_t fate = unit.OnAnnihilation(0, 1);
        if (showMessages != 0) {
            const CHeika* arms = pcBound(cGetHeikaElement()->pcGetHeika(unit.eGetHeika()));
            const int32_t heisou = arms != nullptr ? static_cast<int32_t>(arms->eGetHeisou()) : -1;
            if (heisou < 0) {
                btl_settlement::NarrateFate(fate, unit.eGetBushouID());
            } else if (heisou >= kFirstNarratedClass && heisou <= kLastNarratedClass && unit.nGetHeiryoku() > 0 &&
                       winnerTribe == nullptr &&
                       (fate == CUnitFormation::kFateCaptured || fate == CUnitFormation::kFateKilled)) {
                // Picks the message of the class and fate. A captured unit of class 4 gives 5397 +
                // 2 * (4 - 2) + 1 = 5402, and the same unit killed gives 5401.
                CMsgArgs args(kMessageClassKilled + static_cast<uint32_t>(2 * (heisou - kFirstNarratedClass)) +
                              (fate == CUnitFormation::kFateCaptured ? 1u : 0u));
                args.SetSp(0, person);
                args.SetForce(1, winnerForce);
                SettleNarrate(args);
            }
        }
        // The fate goes into the state as it is, so the fate values have to double as state bits.
        // AfterBattle reads these bits to choose the troop's status.
        unit.SetState(unit.dwGetState() | static_cast<uint32_t>(fate) | btl_settlement::kStateSettled);
        // Killed units are listed as well as captured ones. AfterBattle finds the captor's army by
        // searching these lists, so without this entry, or without a commander unit, that search
        // finds nobody for a unit settled here.
        if (fate != CUnitFormation::kFateWithdrawn && commander != nullptr) {
            if (CFocusableObjList* held = commander->pcGetUnitList(CUnitFormation::UNIT_LIST_CAPTURE)) {
                held->Add(&unit, -1, 1);
            }
        }
    });
    return complete;
}

}  // namespace

bool bEndBattle(EGunzei* armies, int32_t messages, _SNetEntryHistory* history, int32_t failed)
{
    g_StandInJournal.Record("bEndBattle", armies != nullptr ? 1 : 0, messages, history != nullptr ? 1 : 0, failed);
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr) {
        return false;
    }
    // An online battle changes no realm records here. A battle flagged as failed reports success
    // without sending anything; otherwise the outcome of the sending is the result.
    if (scene->isOnline(0)) {
        return failed != 0 ? true : bEndBattle_OnlineSendResult(history);
    }
    const CBtlSceneManager::SInitParam* param = scene->pcGetInitParam();
    CUnitManager* units = g_pUnitManager;
    bool complete = true;
    // Does its work only for a side marked as winner. If neither side won, no fates are settled
    // and control goes straight to the check for a wiped-out side.
    for (int32_t winner = 0; winner < btl::kSideNum; ++winner) {
        if (scene->nGetWinner(winner) == 0) {
            continue;
        }
        const int32_t loser = 1 - winner;
        CGunzei* winnerArmy = pcSettleArmy(armies, winner * btl::kArmiesPerSide);
        CGunzei* loserArmy = pcSettleArmy(armies, loser * btl::kArmiesPerSide);
        const CForce* winnerForce = pcSettleForce(winnerArmy);
        const CForce* loserForce = pcSettleForce(loserArmy);
        const CForeignerForce* winnerTribe = pcSettleTribe(winnerArmy);
        const CForeignerForce* loserTribe = pcSettleTribe(loserArmy);
        const bool bothNamed =
            (winnerForce != nullptr || winnerTribe != nullptr) && (loserForce != nullptr || loserTribe != nullptr);
        // Chosen before any beaten unit is settled, since it receives them in its capture list.
        // Without init parameters the commander is passed as -1, which leaves the choice to the
        // fallback on the last unit in play.
        CUnitFormation* commander = btl_settlement::pcCommanderUnit(
            winner, param != nullptr ? param->aeCommander[winner] : static_cast<EPerson>(-1));
        // Set by bSettleBeaten once it meets a unit that still needed settling. In a tutorial that
        // call is skipped, so this stays false and the loser's retreat is not narrated.
        bool handled = false;
        if (scene->nGetTutorial() == 0) {
            // The call stands on the left of && so that it runs even when complete is already
            // false. Swapped round, an earlier missing record would stop this side's units from
            // being settled.
            complete = bSettleBeaten(*scene, winner, messages, winnerForce, loserForce, winnerTribe, bothNamed,
                                     commander, &handled) &&
                       complete;
        }
        const bool tribeBattle = scene->nGetForeignTribe() != 0;
        // When side 0 wins a battle against a foreign tribe, the loser's strategist is neither
        // narrated nor marked.
        if (!(tribeBattle && winner == 0)) {
            StrategistCaptureRetreat(loserArmy, loser, messages);
        }
        if (handled && messages != 0 && (loserForce != nullptr || loserTribe != nullptr)) {
            if (tribeBattle && loser == 0 && loserTribe != nullptr) {
                CMsgArgs args(kMessageTribeRetreats);
                args.SetForeignerForce(0, loserTribe);
                SettleNarrate(args);
            } else {
                CMsgArgs args(kMessageLoserRetreats);
                args.SetForce(0, loserForce);
                SettleNarrate(args);
            }
        }
        ShowWoundedPersonMsg();
        if (winnerArmy != nullptr) {
            winnerArmy->SetStrategistCaptured(false);
        }
        // Marks armies by slot, not by unit, so an army with several freed units is announced at
        // most once. The captured bits are cleared even when messages are off; only the
        // announcements depend on them.
        bool freed[btl::kArmyNum] = {};
        ForEachSettleUnit(units != nullptr ? units->pcGetListSides(winner) : nullptr, [&](CUnitFormation& unit) {
            if ((unit.dwGetState() & CUnitFormation::kStateCaptured) != 0) {
                unit.SetState(unit.dwGetState() & ~CUnitFormation::kStateCaptured);
                if (btl::bArmy(unit.nGetGunzei())) {
                    freed[unit.nGetGunzei()] = true;
                }
            }
        });
        for (int32_t slot = 0; messages != 0 && slot < btl::kArmyNum; ++slot) {
            const CGunzei* army = freed[slot] ? pcSettleArmy(armies, slot) : nullptr;
            if (army == nullptr) {
                continue;
            }
            const CForce* force = pcSettleForce(army);
            const CForeignerForce* tribe = pcSettleTribe(army);
            const bool otherForce = force != pcSettleForce(winnerArmy);
            const bool otherTribe = tribe != winnerTribe;
            if (!(otherForce && otherTribe) && !btl::bMainArmy(slot)) {
                continue;
            }
            if (tribe != nullptr) {
                CMsgArgs args(kMessageTribeFreed);
                args.SetForeignerForce(0, tribe);
                SettleNarrate(args);
            } else if (force != nullptr) {
                CMsgArgs args(kMessageFreed);
                args.SetForce(0, force);
                SettleNarrate(args);
            }
        }
        // The list number works out to 1 for side 0 and 3 for side 1. Units there that are still
        // in play are marked withdrawn, which AfterBattle turns into the withdrawn status instead
        // of in-field.
        ForEachSettleUnit(units != nullptr ? units->pcGetListForces(winner * 2 + 1) : nullptr, [](CUnitFormation& unit) {
            if (!unit.isOutOfPlay()) {
                unit.SetState(unit.dwGetState() | CUnitFormation::kStateWithdrawn);
            }
        });
    }
    // Starts true and is disproved by a single unit of a non-winning side that is neither killed
    // nor captured. A withdrawn unit is enough to disprove it. With no winner, both sides have to
    // be gone for it to hold.
    bool wiped = true;
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        if (scene->nGetWinner(side) != 0) {
            continue;
        }
        ForEachSettleUnit(units != nullptr ? units->pcGetListSides(side) : nullptr, [&](CUnitFormation& unit) {
            if ((unit.dwGetState() & (CUnitFormation::kStateKilled | CUnitFormation::kStateCaptured)) == 0) {
                wiped = false;
            }
        });
    }
    if (wiped) {
        CBtlRecord::SetZenmetsu();
    }
    return complete;
}

namespace {

// The defended city's gates, barrier, camps and tactics camp from the field objects (step 3).
void WriteSettledCityDefences(const EGunzei* armies, const CBtlSceneManager& scene)
{
    // The defending army is the first slot of side 1, and its city is the one written to. If the
    // army, the city or the object manager is absent, nothing is written.
    const CGunzei* defender = pcSettleArmy(armies, btl::kArmiesPerSide);
    CCity* city = defender != nullptr ? pcBound(cGetCityElement()->pcGetCity(defender->eGetCity())) : nullptr;
    const CBtlObjManager* objects = g_pBtlObjManager;
    if (city == nullptr || objects == nullptr) {
        return;
    }
    // Side 0 is the attacker. If it won, gates, barrier and tactics forts are raised at least to
    // the adjustable floor; if not, the floor is 1, so a destroyed gate is stored as 1 and not 0.
    const int32_t floor = scene.nGetWinner(0) != 0 ? nAdjustParam(kParamWonDefenceFloor) : 1;
    // A city keeps two sets of defence figures. The set is chosen by whether the battle's stage is
    // the city's own, and all the writes below must follow the same choice.
    const bool main = city->nGetStage() == static_cast<int32_t>(scene.uiGetStageID());
    // Counts only real gates, so the city's gate index differs from n once a barrier or an empty
    // entry has been passed. Doors in the order gate, barrier, gate are stored as gates 0 and 1.
    uint32_t gate = 0;
    for (int32_t n = 0; n < CBtlObjManager::kGateNum; ++n) {
        const CBtlObjDoor* door = objects->pcGetGate(n);
        if (door == nullptr) {
            continue;
        }
        const int32_t v = std::max(door->nGetEndurance(), floor);
        if (!door->isBarrier()) {
            main ? city->SetGateDefense(gate, v) : city->SetGateDefense2(gate, v);
            ++gate;
        } else {
            // The inner max keeps the upper bound from falling below 0, because std::clamp is
            // undefined when its bounds are reversed.
            const int32_t barrier = v == -1 ? v : std::clamp(v, 0, std::max(0, city->CalcMaxBarrierDef()));
            main ? city->SetBarrierDefense(barrier) : city->SetBarrierDefense2(barrier);
        }
    }
    uint32_t camp = 0;
    for (int32_t n = 0; n < CBtlObjManager::kFortNum; ++n) {
        const CBtlObjFort* fort = objects->pcGetFort(n);
        // An absent fort gets kind -1, which fails both range tests below, so the fort is not
        // dereferenced after this line.
        const int32_t kind = fort != nullptr ? fort->nGetEffectKind() : -1;
        if (kind >= kCampKindFirst && kind < kCampKindEnd) {
            // Camps use a fixed floor of 1 even when the attack won, unlike the tactics forts
            // below. They are numbered in the order met, like the gates.
            const int32_t v = std::max(fort->nGetEndurance(), 1);
            main ? city->SetKyoukaJinDef(camp, v) : city->SetKyoukaJinDef2(camp, v);
            ++camp;
        } else if (kind >= 0 && kind < kCampKindFirst) {
            const int32_t v = std::max(fort->nGetEndurance(), floor);
            const int32_t tactics = v == -1 ? v : std::clamp(v, 0, std::max(0, city->CalcMaxHeihouJinDef()));
            main ? city->SetHeihouJinDef(tactics) : city->SetHeihouJinDef2(tactics);
        }
    }
}

}  // namespace

// Copies the final unit states into the realm, so it has to follow bEndBattle, which decides the
// fates and fills the capture lists read here. Online battles leave the realm untouched.
void AfterBattle(EGunzei* armies)
{
    g_StandInJournal.Record("AfterBattle");
    CBtlSceneManager* scene = g_pBtlSceneManager;
    CUnitManager* units = g_pUnitManager;
    if (scene == nullptr || units == nullptr || scene->isOnline(0)) {
        return;
    }
    ForEachSettleUnit(units->pcGetListAll(), [&](CUnitFormation& unit) {
        const EPerson officer = unit.eGetBushouID();
        // A troop record has the same number as the officer leading it, so the officer's number
        // serves directly as its index. Units without an officer or a troop record are skipped.
        CButai* troop = officer >= 0 ? pcBound(cGetButaiElement()->pcGetButai(static_cast<EButai>(officer))) : nullptr;
        if (troop == nullptr) {
            return;
        }
        const uint32_t state = unit.dwGetState();
        troop->SetHeiryoku(unit.nGetHeiryoku());
        troop->SetWounded(unit.nGetShouhei());
        troop->SetPercent(std::clamp(unit.nGetOfficerEndurance(), 0, kEnduranceMax));
        troop->SetHeika(std::clamp(static_cast<int32_t>(unit.eGetHeika()), 0, kHeikaMax));
        troop->SetBattleFlag((state & CUnitFormation::kUnitSiegeLost) != 0);
        // A state can carry several of these bits, so the order of the tests decides: killed
        // outranks captured, and captured outranks withdrawn. A unit both withdrawn and captured
        // is stored as 2.
        troop->SetStatus((state & CUnitFormation::kStateKilled) != 0      ? kButaiKilled
                         : (state & CUnitFormation::kStateCaptured) != 0  ? kButaiCaptured
                         : (state & CUnitFormation::kStateWithdrawn) != 0 ? kButaiWithdrawn
                                                                          : kButaiInField);
        if (CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(officer))) {
            person->SetHealth(std::clamp(btl_settlement::nInjuryOf(unit), 0, 2));
        }
        if ((state & (CUnitFormation::kStateKilled | CUnitFormation::kStateCaptured)) != 0) {
            if (const CUnitFormation* captor = btl_settlement::pcFindCaptor(unit)) {
                // The captor is known by its battle slot, while the record wants the realm's army
                // number, so the slot is translated through armies. If there is no such army, -1
                // is stored.
                const int32_t slot = captor->nGetGunzei();
                const int32_t army = armies != nullptr && btl::bArmy(slot) ? armies[slot] : -1;
                troop->SetCaptorGunzei(army < 0 ? -1 : std::min(army, kArmyMax));
            }
        }
    });
    for (int32_t slot = 0; slot < btl::kArmyNum; ++slot) {
        CGunzei* army = pcSettleArmy(armies, slot);
        if (army == nullptr) {
            continue;
        }
        const int32_t side = btl::nSideOfArmy(slot);
        // Anything but a win is stored as lost, so a battle that neither side won gives 1 to the
        // armies of both.
        army->SetBattleResult(scene->nGetWinner(side) != 0 ? kResultWon : kResultLost);
        // The reserves and the headquarters' losses are kept per side. Writing them to the main
        // army alone stops the same soldiers from being counted again in each of the side's other
        // armies.
        if (btl::bMainArmy(slot)) {
            army->SetYobihei(std::clamp(scene->nGetYobihei(side), 0, kArmySoldiersMax));
            army->SetWounded(std::clamp(scene->nGetHeadQuartersDamagedHeiryoku(side), 0, kArmySoldiersMax));
        }
    }
    if (scene->isCampaign() == 0) {
        WriteSettledCityDefences(armies, *scene);
    }
    const int32_t limit = scene->isOnline(0) ? CBtlRecord::kTimeLimitOnline : CBtlRecord::kTimeLimitOffline;
    // The record keeps the time the battle took (the settlement's rations are counted by it).
    CBtlRecord::SetBattleTime(std::clamp(limit - scene->nGetRemainingTime(), 0, limit), limit);
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        CBtlRecord::SetHeadQuartersEnd(side, scene->nGetYobihei(side), scene->nGetHeadQuartersDamagedHeiryoku(side));
    }
}
