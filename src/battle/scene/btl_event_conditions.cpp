// The battle events' 34 condition tests: units defeated, routed, short of troops, reached or met,
// forts and gates fallen, the battle record's counts, the clock, the event flags and timers. Each test
// is total: what it names and cannot find makes it false (where the table says so, true), and a
// parameter outside its range makes it false with a line in the error log.
#include <algorithm>

#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_event.h"
#include "battle/scene/btl_event_util.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/campaign_config.h"

using btl_event::bParam;

namespace {

// An answer parameter: true when x holds and p is non-zero, or when x fails and p is 0.
bool bEvAnswer(bool x, int32_t p) { return x == (p != 0); }

// Accepts null so that a unit look-up can be passed straight in. A null answer means either no
// such unit or no record for its id, and the callers treat the two alike.
const SBtlRecord* psEvRecordOf(const CUnitFormation* unit)
{
    return unit != nullptr ? CBtlRecord::psGetUnitRecord(unit->nGetUnitID()) : nullptr;
}

// Turns grid squares into position units: square (3, 4) becomes (153,600, 204,800).
CNPOINT ptEvSquare(int32_t x, int32_t y) { return CNPOINT(x * CBtlEvent::kSquare, y * CBtlEvent::kSquare); }

// Each unit among the first six slots of the group that has a valid source record.
template <class Work>
void EachEvGroupUnit(int32_t group, Work work)
{
    // The manager is tested in the loop condition, so without one no unit is visited. Callers that
    // start from "all match" or from a count of 0 then answer as they would for an empty group.
    for (int32_t k = 0; k < CBtlEvent::kGroupSlots && g_pUnitManager != nullptr; ++k) {
        const CUnitFormation* unit = g_pUnitManager->pcGetUnit(group * CBtlSceneManager::kSlotsPerGroup + k);
        if (unit != nullptr && btl_event::bValidSource(*unit)) {
            work(*unit);
        }
    }
}

// The fort in slot n when it holds one.
const CBtlObjFort* pcEvFort(int32_t n) { return g_pBtlObjManager != nullptr ? g_pBtlObjManager->pcGetFort(n) : nullptr; }

}  // namespace

// The second officer (p3, p4), when named and found, decides alone; the first (p1, p2) is asked
// only when p3 is -1 or names nobody in that group. A unit counts as defeated when it is no longer
// in the battle. With p5 at 0 the test holds whatever the units do.
bool CBtlEvent::BE_CheckDefeatUnit(const SBtlEventCondition& r)
{
    if (r.p(3) != -1) {
        if (const CUnitFormation* second = pcSearchUnitFormation(r.p(3), r.p(4))) {
            return !btl_event::bInBattle(*second) || r.p(5) == 0;
        }
    }
    const CUnitFormation* first = pcSearchUnitFormation(r.p(1), r.p(2));
    // A first officer who cannot be found is not taken as defeated, so with p5 non-zero the answer
    // is false.
    return (first != nullptr && !btl_event::bInBattle(*first)) || r.p(5) == 0;
}

bool CBtlEvent::BE_CheckDefeatFort(const SBtlEventCondition& r)
{
    if (!bParam(r.p(1), 0, CBtlObjManager::kFortNum - 1, r.nId(), "fort slot")) {
        return false;
    }
    const CBtlObjFort* fort = pcEvFort(r.p(1));
    // The object type is checked as well as the endurance, so another kind of object standing in
    // the fort slot does not count as a fallen fort.
    return fort != nullptr && fort->eGetObjType() == BTL_OBJ_FORT && fort->nGetEndurance() <= 0;
}

// Compares what the side was configured with (reserve plus unit troops) against what it has now. A
// positive p2 asks for a loss in men, otherwise p3 asks for a loss in percent; p4 is the answer
// wanted.
bool CBtlEvent::BE_CheckDamagedSide(const SBtlEventCondition& r)
{
    const int32_t side = r.p(1);
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (!bParam(side, 0, 1, r.nId(), "side") || scene == nullptr) {
        return false;
    }
    const CCampaignConfig* config = pcGetCampaignConfig();
    int64_t initial = config->nGetYobihei(side);
    int64_t current = scene->nGetYobihei(side);
    // Side 0 owns army groups 0 and 1, side 1 owns groups 2 and 3.
    for (int32_t group = side * 2; group < side * 2 + 2; ++group) {
        for (int32_t k = 0; k < kGroupSlots; ++k) {
            const CUnitFormation* unit =
                g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(group * CBtlSceneManager::kSlotsPerGroup + k) : nullptr;
            // Both sums skip a slot without a unit, so troops configured for an empty slot are not
            // taken as lost.
            if (unit != nullptr) {
                initial += config->nGetTroops(CCampaignConfig::nEntryOf(group, k));
                current += unit->nGetHeiryoku();
            }
        }
    }
    const int64_t lost = initial - current;
    bool reached = false;
    if (r.p(2) > 0) {
        // The count is strict while the percentage is not. With 10,000 at the start and 7,000 now,
        // 3,000 are lost: p2 = 3,000 is not yet reached, but p3 = 30 is.
        reached = lost > r.p(2);
    } else if (initial > 0) {
        // Runs only for a positive initial strength, which keeps the division valid. A side
        // configured with nothing counts as not reached, and that satisfies p4 = 0.
        reached = static_cast<double>(lost) * 100.0 / static_cast<double>(initial) >= r.p(3);
    }
    return bEvAnswer(reached, r.p(4));
}

bool CBtlEvent::BE_CheckTimer(const SBtlEventCondition& r)
{
    // Ten ticks go to one unit of p1, and the comparison is strict: p1 = 30 first holds at tick
    // 301. The product is taken in 64 bits so a large p1 cannot overflow.
    return g_pBtlSceneManager != nullptr && int64_t{g_pBtlSceneManager->nGetTick()} > int64_t{r.p(1)} * 10;
}

// One or two officers near the square (p3, p4). When the second (p5, p6) is found, p7 chooses
// between both (non-zero) and either (0); when p5 is -1 or finds nobody, the first officer decides
// alone and p7 is not read.
bool CBtlEvent::BE_CheckGeneralReached(const SBtlEventCondition& r)
{
    const CNPOINT square = ptEvSquare(r.p(3), r.p(4));
    // A routed unit or one out of the battle does not count, even if its position is on the
    // square.
    const auto reached = [&square](const CUnitFormation* unit) {
        return unit != nullptr && btl_event::bInBattle(*unit) && !btl_event::bRouted(*unit) && btl_event::bNear(*unit, square);
    };
    const bool first = reached(pcSearchUnitFormation(r.p(1), r.p(2)));
    const CUnitFormation* second = r.p(5) != -1 ? pcSearchUnitFormation(r.p(5), r.p(6)) : nullptr;
    if (second == nullptr) {
        return first;
    }
    return r.p(7) != 0 ? first && reached(second) : first || reached(second);
}

// Both units must be found, spotted and not routed, and the first must be near the head of the
// second. Nothing here asks which sides they belong to.
bool CBtlEvent::BE_CheckGeneralMeet(const SBtlEventCondition& r)
{
    const CUnitFormation* a = pcSearchUnitFormation(r.p(1), r.p(2));
    const CUnitFormation* b = pcSearchUnitFormation(r.p(3), r.p(4));
    return a != nullptr && b != nullptr && btl_event::bSpotted(*a) && btl_event::bSpotted(*b) &&
           !btl_event::bRouted(*a) && !btl_event::bRouted(*b) && btl_event::bNear(*a, b->ptGetHeadMilliMeterPos());
}

// A non-zero p1 asks that the last line has fallen, 0 that it has not.
bool CBtlEvent::BE_CheckDefeatGate(const SBtlEventCondition& r) { return bEvAnswer(CBtlRecord::IsLastLineFallen(), r.p(1)); }

bool CBtlEvent::BE_CheckDefeatNum(const SBtlEventCondition& r)
{
    const SBtlRecord* record = psEvRecordOf(pcSearchUnitFormation(r.p(1), r.p(2)));
    // An exact match, not a threshold: with p3 = 1 the test is false again as soon as the record's
    // count becomes 2.
    return record != nullptr && record->byAnnihilated == r.p(3);
}

// Holds for a unit in the battle that is neither routed, nor at its headquarters, nor marked to
// reawake.
bool CBtlEvent::BE_CheckStateNormal(const SBtlEventCondition& r)
{
    const CUnitFormation* unit = pcInBattle(r.p(1), r.p(2));
    return unit != nullptr && !btl_event::bRouted(*unit) && !btl_event::bAtHeadQuarters(*unit) && !btl_event::bReawake(*unit);
}

bool CBtlEvent::BE_CheckDebacle(const SBtlEventCondition& r)
{
    const CUnitFormation* unit = pcInBattle(r.p(1), r.p(2));
    // Being in the battle is required before the answer is looked at, so a unit that has left
    // gives false for p3 = 0 too.
    return unit != nullptr && bEvAnswer(btl_event::bRouted(*unit), r.p(3));
}

bool CBtlEvent::BE_CheckHeiryokuShort(const SBtlEventCondition& r)
{
    const CUnitFormation* unit = pcSearchUnitFormation(r.p(1), r.p(2));
    if (unit == nullptr) {
        return false;
    }
    if (btl_event::bInBattle(*unit)) {
        // Strictly below half the source's troops: of 1,000, 499 is short and 500 is not. Doubling
        // in 64 bits avoids both rounding and overflow.
        return int64_t{unit->nGetHeiryoku()} * 2 < unit->pcGetSource()->nHeiryoku;
    }
    // A unit out of the battle has no current strength to judge, so one recorded annihilation
    // stands for being short.
    const SBtlRecord* record = psEvRecordOf(unit);
    return record != nullptr && record->byAnnihilated >= 1;
}

bool CBtlEvent::BE_CheckSideReached(const SBtlEventCondition& r)
{
    if (!bParam(r.p(1), 0, 1, r.nId(), "side")) {
        return false;
    }
    const CNPOINT square = ptEvSquare(r.p(2), r.p(3));
    bool reached = false;
    btl_event::EachUnit(btl_event::pcSideList(r.p(1)), [&](const CUnitFormation& unit) {
        // One unit is enough. Once one is found the flag stays set and the remaining units are no
        // longer tested.
        reached = reached || (btl_event::bSpotted(unit) && !btl_event::bRouted(unit) && btl_event::bNear(unit, square));
    });
    return reached;
}

bool CBtlEvent::BE_CheckEventFlag(const SBtlEventCondition& r)
{
    if (!bParam(r.p(2), 0, kEventNum - 1, r.nId(), "event index")) {
        return false;
    }
    // p1 = 0 reads the battle list and any other value the end list; p3 = 0 turns the test into
    // "has not fired yet".
    return bEvAnswer(isFired(r.p(1) == 0 ? LIST_BATTLE : LIST_END, r.p(2)), r.p(3));
}

// p2 selects the kind of object, and p1 is read only for headquarters. A kind outside 0..3 counts
// as not attacked, so it gives true when p3 is 0.
bool CBtlEvent::BE_CheckObjAttacked(const SBtlEventCondition& r)
{
    bool attacked = false;
    switch (r.p(2)) {
    case 0:
        attacked = CBtlRecord::IsHeadQuartersAttacked(r.p(1));
        break;
    case 1:
        attacked = CBtlRecord::IsSpecialFortAttacked();
        break;
    case 2:
        attacked = CBtlRecord::IsOrdinaryFortAttacked();
        break;
    case 3:
        attacked = CBtlRecord::IsGateAttacked();
        break;
    default:
        break;
    }
    return bEvAnswer(attacked, r.p(3));
}

bool CBtlEvent::BE_CheckLetAnnihilateNum(const SBtlEventCondition& r)
{
    const SBtlRecord* record = psEvRecordOf(pcSearchUnitFormation(r.p(1), r.p(2)));
    // Reads byAnnihilate, whereas BE_CheckDefeatNum reads byAnnihilated. This is a threshold, so
    // once the count has reached p3 a higher one still passes.
    return record != nullptr && record->byAnnihilate >= r.p(3);
}

bool CBtlEvent::BE_CheckLetDebacleNum(const SBtlEventCondition& r)
{
    const SBtlRecord* record = psEvRecordOf(pcSearchUnitFormation(r.p(1), r.p(2)));
    return record != nullptr && record->byDebacle >= r.p(3);
}

bool CBtlEvent::BE_CheckAnnihilateAtoB(const SBtlEventCondition& r)
{
    const CUnitFormation* unit = pcSearchUnitFormation(r.p(1), r.p(2));
    // The two are named differently: the first by its unit id, the second by the officer id in p3,
    // which therefore needs no unit look-up.
    return unit != nullptr && CBtlRecord::IsAnnihilateBushouID(unit->nGetUnitID(), static_cast<EPerson>(r.p(3)));
}

// Counts units of the side, not routs: a unit routed twice adds one.
bool CBtlEvent::BE_CheckDebacleTotal(const SBtlEventCondition& r)
{
    if (!bParam(r.p(1), 0, 1, r.nId(), "side")) {
        return false;
    }
    int32_t routed = 0;
    btl_event::EachUnit(btl_event::pcSideList(r.p(1)), [&routed](const CUnitFormation& unit) {
        const SBtlRecord* record = psEvRecordOf(&unit);
        if (btl_event::bValidSource(unit) && record != nullptr && record->byDebacled >= 1) {
            ++routed;
        }
    });
    // p3 picks the direction, and both directions include p2 itself. With two routed units and p2
    // = 2 the test holds either way; with p2 = 3 it holds only for p3 = 0.
    return r.p(3) != 0 ? routed >= r.p(2) : routed <= r.p(2);
}

bool CBtlEvent::BE_CheckAnnihilated(const SBtlEventCondition& r)
{
    const SBtlRecord* record = psEvRecordOf(pcSearchUnitFormation(r.p(1), r.p(2)));
    // Without a record the test is false for both values of p3, so "not annihilated" needs a unit
    // that can be found.
    return record != nullptr && bEvAnswer(record->byAnnihilated >= 1, r.p(3));
}

bool CBtlEvent::BE_CheckHeikaOnly(const SBtlEventCondition& r)
{
    if (!bParam(r.p(1), 0, kGroupNum - 1, r.nId(), "army group")) {
        return false;
    }
    // Starts true and one mismatch makes it false, so a group without valid units passes.
    bool only = true;
    EachEvGroupUnit(r.p(1), [&](const CUnitFormation& unit) { only = only && unit.pcGetSource()->eHeika == r.p(2); });
    return only;
}

bool CBtlEvent::BE_CheckSortieNum(const SBtlEventCondition& r)
{
    if (!bParam(r.p(1), 0, kGroupNum - 1, r.nId(), "army group")) {
        return false;
    }
    int32_t count = 0;
    EachEvGroupUnit(r.p(1), [&count](const CUnitFormation&) { ++count; });
    // An upper limit: the group passes with p2 units or fewer, an empty one whenever p2 is 0 or
    // more. Only six slots are counted, so p2 = 6 holds for any group.
    return count <= r.p(2);
}

bool CBtlEvent::BE_CheckRestCount(const SBtlEventCondition& r)
{
    // The division drops the part below a full thousand: with p1 = 30, a remaining time of 30,999
    // gives 30 and fails, while 31,000 passes.
    return g_pBtlSceneManager != nullptr && g_pBtlSceneManager->nGetRemainingTime() / 1000 > r.p(1);
}

bool CBtlEvent::BE_CheckForceTactics(const SBtlEventCondition& r)
{
    const int32_t group = r.p(1);
    if (!bParam(group, 0, kGroupNum - 1, r.nId(), "army group")) {
        return false;
    }
    bool used = false;
    btl_event::EachUnit(btl_event::pcSideList(group / 2), [&](const CUnitFormation& unit) {
        const int32_t army = unit.nGetGunzei();
        // Maps an army number to its group: 0 to 0, 1 to 1, 10 to 2 and 11 to 3. The tens are the
        // side, and any non-zero last digit is the side's second army.
        const int32_t of = (army / 10) * 2 + (army % 10 != 0 ? 1 : 0);
        const SBtlRecord* record = psEvRecordOf(&unit);
        used = used || (of == group && record != nullptr && record->byTactics > 0);
    });
    return bEvAnswer(used, r.p(2));
}

bool CBtlEvent::BE_CheckBushouTactics(const SBtlEventCondition& r)
{
    const CUnitFormation* unit = pcSearchUnitFormation(r.p(1), r.p(2));
    const SBtlRecord* record = psEvRecordOf(unit);
    // Asks that the unit has used no tactic. A missing unit or record has none to show, so here it
    // makes the test true.
    return unit == nullptr || record == nullptr || record->byTactics == 0;
}

// Searches the results held by the player side's units for a single combat lost by the officer
// (p1, p2) and won by a unit of one of the user's two armies.
bool CBtlEvent::BE_CheckSingleCombat(const SBtlEventCondition& r)
{
    const CUnitFormation* loser = pcSearchUnitFormation(r.p(1), r.p(2));
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (loser == nullptr || scene == nullptr) {
        return false;
    }
    bool met = false;
    btl_event::EachUnit(btl_event::pcSideList(CBtlSceneManager::eGetPlayerSide()), [&](const CUnitFormation& unit) {
        const CSingleCombatResult* result = unit.pcGetSingleCombatResult();
        // Word 0 holds the winner's unit id and word 1 the loser's; -1 in word 0 means there is no
        // result to read.
        if (met || result == nullptr || result->anWord[0] == -1 || result->anWord[1] != loser->nGetUnitID()) {
            return;
        }
        const CUnitFormation* winner = g_pUnitManager->pcGetUnit(result->anWord[0]);
        const int32_t army = winner != nullptr ? winner->nGetGunzei() : -1;
        // A winner that cannot be found gives army -1. It is refused first, so it cannot match a
        // user army that is itself -1.
        met = army != -1 && (army == scene->nGetUserArmy(0) || army == scene->nGetUserArmy(1));
    });
    return met;
}

bool CBtlEvent::BE_CheckAbility(const SBtlEventCondition& r)
{
    if (!bParam(r.p(1), 0, kGroupNum - 1, r.nId(), "army group")) {
        return false;
    }
    bool all = true;
    EachEvGroupUnit(r.p(1), [&](const CUnitFormation& unit) {
        const CUnitSrc& source = *unit.pcGetSource();
        // p2 selects the ability compared. A value other than 0 or 1 leaves 0, so the test then
        // compares 0 with p3.
        const int32_t ability = r.p(2) == 0 ? source.nTousotsu : (r.p(2) == 1 ? source.nBuryoku : 0);
        // Every valid unit must pass, with p4 giving the direction (at least or at most p3, both
        // inclusive). A group without valid units passes.
        all = all && (r.p(4) != 0 ? ability >= r.p(3) : ability <= r.p(3));
    });
    return all;
}

bool CBtlEvent::BE_CheckResult(const SBtlEventCondition& r)
{
    if (!bParam(r.p(1), 0, 1, r.nId(), "side") || g_pBtlSceneManager == nullptr) {
        return false;
    }
    return bEvAnswer(g_pBtlSceneManager->nGetWinner(r.p(1)) != 0, r.p(2));
}

bool CBtlEvent::BE_CheckBarriorBreak(const SBtlEventCondition& /*r*/)
{
    for (int32_t n = 0; n < CBtlObjManager::kGateNum && g_pBtlObjManager != nullptr; ++n) {
        const CBtlObjDoor* gate = g_pBtlObjManager->pcGetGate(n);
        // One barrier with endurance left is enough to fail. Gates that are not barriers are
        // ignored, and a field with no barrier at all counts as broken through.
        if (gate != nullptr && gate->isBarrier() && gate->nGetEndurance() > 0) {
            return false;
        }
    }
    return true;
}

bool CBtlEvent::BE_CheckFortOccupy(const SBtlEventCondition& r)
{
    for (int32_t n = 0; n < CBtlObjManager::kFortNum; ++n) {
        const CBtlObjFort* fort = pcEvFort(n);
        // A single fort of another side fails the test, whatever its endurance. Empty slots are
        // skipped, so a field without forts passes for any p1.
        if (fort != nullptr && fort->eGetBattleSide() != r.p(1)) {
            return false;
        }
    }
    return true;
}

// A condition that also writes: it stores the id of a unit aiming at a headquarters in slot p2.
// BE_EffectProvoke later finds that unit through pcGetSlotUnitFormation, so this test has to hold
// before the slot names anyone new.
bool CBtlEvent::BE_CheckInsertHQAttacker(const SBtlEventCondition& r)
{
    if (!bParam(r.p(1), 0, 1, r.nId(), "side") || !bParam(r.p(2), 0, kAttackerSlotNum - 1, r.nId(), "attacker slot")) {
        return false;
    }
    int32_t found = -1;
    btl_event::EachUnit(btl_event::pcSideList(r.p(1)), [&found](const CUnitFormation& unit) {
        // The state's target: the object it attacks, else the one it approaches.
        const IBtlFocusableObj* target = unit.rGetStateStack().pcGetAimTarget();
        // The first such unit in list order is kept; later ones do not replace it.
        if (found == -1 && target != nullptr && target->eGetObjType() == BTL_OBJ_HEADQUARTERS) {
            found = unit.nGetUnitID();
        }
    });
    if (found == -1) {
        return false;
    }
    // Reached only with a unit found, so a failed test leaves the slot's earlier id in place.
    m_anAttacker[r.p(2)] = found;
    return true;
}

// Joins up to four event flags (p3..p6) of the list chosen by p1; a negative index means the place
// is unused.
bool CBtlEvent::BE_CheckSeveralFlag(const SBtlEventCondition& r)
{
    bool all = true;
    bool any = false;
    for (uint32_t n = 3; n <= 6; ++n) {
        const int32_t index = r.p(n);
        if (index < 0) {
            continue;
        }
        if (!bParam(index, 0, kEventNum - 1, r.nId(), "event index")) {
            return false;
        }
        any = true;
        all = all && isFired(r.p(1) == 0 ? LIST_BATTLE : LIST_END, index);
    }
    // With events 2 and 5 named and only 2 fired, all is false: p2 = 1 fails and p2 = 0 holds. So
    // p2 = 0 means "not all fired", not "none fired". Naming no event passes.
    return !any || bEvAnswer(all, r.p(2));
}

bool CBtlEvent::BE_CheckStateAtHQ(const SBtlEventCondition& r)
{
    const CUnitFormation* unit = pcSearchUnitFormation(r.p(1), r.p(2));
    // Looks the unit up without asking that it be in the battle, so p3 = 0 also holds for a
    // withdrawn unit that is not at its headquarters.
    return unit != nullptr && bEvAnswer(btl_event::bAtHeadQuarters(*unit), r.p(3));
}

bool CBtlEvent::BE_CheckEventTimer(const SBtlEventCondition& r)
{
    // -1 marks a timer that BE_EffectEvTimerStart has not started. It gives false for either
    // answer, so "not yet elapsed" also needs a running timer.
    if (!bParam(r.p(1), 0, kTimerNum - 1, r.nId(), "timer") || m_anTimer[r.p(1)] == -1) {
        return false;
    }
    // The timer is in milliseconds and p2 in seconds: p2 = 5 is reached at 5,000.
    return bEvAnswer(int64_t{m_anTimer[r.p(1)]} >= int64_t{r.p(2)} * 1000, r.p(3));
}

bool CBtlEvent::BE_CheckFortCount(const SBtlEventCondition& r)
{
    int32_t count = 0;
    for (int32_t n = 0; n < CBtlObjManager::kFortNum; ++n) {
        const CBtlObjFort* fort = pcEvFort(n);
        count += fort != nullptr && fort->eGetBattleSide() == r.p(1) ? 1 : 0;
    }
    // At least p2 forts must belong to side p1, so p2 = 0 holds even on a field without forts.
    return count >= r.p(2);
}
