// The AI's use of its officers' tactics: the active units ranked by their tactic's score in the AI
// tactic table, the general tests of a use, the rule of each of the 26 tactic classes, and at most one
// tactic command per side and AI step.
#include <algorithm>

#include "battle/ai/btl_algo_common.h"
#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_rule_names.h"
#include "battle/ai/btl_algo_units.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/tactics.h"

using TS = STacticsSaveData;

namespace {

// An index into the tuning parameters, not an amount: ExecSenpou reads the penalty itself through
// nAdjustParam.
constexpr int32_t kEffectedPenaltyParam = 224;
// The next five values are compared with an army's points or with the cost of a tactic, so they
// share one scale.
constexpr int32_t kPlentyPoints = 90;
constexpr int32_t kSavePoints = 50;
constexpr int32_t kDearCost = 70;
constexpr int32_t kReadyPoints = 60;
constexpr int32_t kSealCost = 50;
// Path distances use 1024 steps per unit, so this is 2000 x 1024 and the next one 1000 x 1024.
constexpr int32_t kFarFromEnemyHome = 2'048'000;
constexpr int32_t kFarFromOwnHome = 1'024'000;
constexpr int32_t kProvokeImmuneArms = 13;
constexpr int32_t kCloseAttackKind = 6;
constexpr uint32_t kHeadingHome = 0x2000;
// Must equal the number of entries in EClass, because bAcceptExecuteTacticsClass refuses any class
// number from here upwards.
constexpr int32_t kClassNum = 26;

// The values are the class numbers that CBtlAlgoManager::nGetTacticClass hands to the switch
// below, so their order is fixed. A new class belongs at the end, together with a higher kClassNum
// and a case of its own, or it falls into the default rule.
enum EClass : int32_t {
    BUFF_GENERAL = 0,
    BUFF_DESTRUCTIVE,
    BUFF_BURYOKU,
    BUFF_INTELLIGENCE,
    BUFF_DOUBLE,
    DEBUFF_GENERAL,
    DEBUFF_DESTRUCTIVE,
    DEBUFF_MOBILE,
    DEBUFF_VIEW_RANGE,
    DEBUFF_INTELLIGENCE,
    PROVOKE,
    RECOVERY,
    RECOVERY_HEIRYOKU,
    AMBUSH,
    ALWAYS,
    SEARCH,
    DEBUFF_RANGE,
    DEBUFF_BURYOKU,
    SEAL_A,
    SEAL_B,
    SEAL_C,
    BUFF_PROTECTION,
    SEARCH2,
    SPECIAL,
    SEAL_TACTICS,
    SEAL_HEIGEKI,
};

const CTactics* pcTacticOf(ETactics t) { return pcBound(cGetTacticsElement()->pcGetTactics(t)); }
const CTactics* pcTacticOf(const CUnitFormation& unit) { return pcTacticOf(unit.eGetTactics()); }
template <SRawField F>
int32_t nField(const CTactics* tactic)
{
    // A missing tactic reads as 0 in each field, so a caller that compares with 0 cannot tell it
    // from a real 0.
    return tactic != nullptr ? tactic->pGetRecord()->nGet<F>() : 0;
}

int32_t nPoints(int32_t army) { return g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->nGetSaihaiPoint(army) : 0; }

// The plan must be the one in effect on that side and still have time left, so a plan whose time
// has run down to 0 no longer blocks a tactic.
bool bPlanRunning(int32_t side, int32_t plan)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    return scene != nullptr && static_cast<int32_t>(scene->eGetHisakuEffected(side)) == plan && scene->nGetHisakuTime(side) > 0;
}

bool bWaitLeft() { return g_pBtlAlgoManager != nullptr && g_pBtlAlgoManager->isWaitLeft(); }

// The aim target may also be a door or a headquarters. Rules that need a unit as opponent go
// through pcEngagedUnit, which gives null for those.
const IBtlFocusableObj* pcEngaged(const CUnitFormation& unit) { return unit.rGetStateStack().pcGetAimTarget(); }
const CUnitFormation* pcEngagedUnit(const CUnitFormation& unit)
{
    // The cast is there because pcUnitOf takes a non-const pointer; the result becomes const again
    // on return.
    return btl_algo::pcUnitOf(const_cast<IBtlFocusableObj*>(pcEngaged(unit)));
}
bool bMoving(const CUnitFormation& unit) { return (unit.dwGetState() & CUnitFormation::kUnitMoving) != 0; }
bool bSees(const CUnitFormation& unit) { return btl_algo::bListed(unit, CUnitFormation::UNIT_LIST_SIGHT); }
bool bAttacked(const CUnitFormation& unit) { return btl_algo::bListed(unit, CUnitFormation::UNIT_LIST_THREAT); }

// Whether some unit of the unit's list n meets the test.
template <class F>
bool bAny(const CUnitFormation& unit, int32_t list, F test)
{
    // An empty or missing list gives false. Rules that negate bAny are therefore met when nobody
    // is in the list.
    const SUnitArray units = sUnitsOf(unit.pcGetUnitList(list));
    for (int32_t k = 0; k < units.n; ++k) {
        if (test(*units.ap[k])) {
            return true;
        }
    }
    return false;
}

// An enemy in view is ready with effect kind k.
bool bEnemyReady(const CUnitFormation& unit, int32_t kind)
{
    return bAny(unit, CUnitFormation::UNIT_LIST_SIGHT, [kind](const CUnitFormation& e) {
        // The points are those of the enemy's own army, not of the asking unit. All three
        // conditions must hold for the same enemy: one with the right kind but 59 points does not
        // count, even if another enemy has 60.
        return nField<TS::kEffectKind>(pcTacticOf(e)) == kind && nPoints(e.nGetGunzei()) >= kReadyPoints &&
               btl_algo::bListed(e, CUnitFormation::UNIT_LIST_TACTIC_RANGE);
    });
}

bool bEnemyHasKind(const CUnitFormation& unit, int32_t kind)
{
    // Weaker than bEnemyReady: neither the enemy's points nor its range matter, just that a unit
    // in view owns such a tactic.
    return bAny(unit, CUnitFormation::UNIT_LIST_SIGHT, [kind](const CUnitFormation& e) { return nField<TS::kEffectKind>(pcTacticOf(e)) == kind; });
}

int32_t nSpecialAttackKind(const CUnitFormation& unit)
{
    const CHeika* heika = pcBound(cGetHeikaElement()->pcGetHeika(unit.eGetHeika()));
    // -1 stands for a missing troop record, so it can never match kCloseAttackKind.
    return heika != nullptr ? heika->pGetRecord()->nGet<SHeikaSaveData::kSpecialAttack>() : -1;
}

bool bMatchupTwo(const CUnitFormation& unit) { return btl_algo::nMatchupLevel(unit) == 2; }

bool bRangeEngagedWithUnitAtTwo(const CUnitFormation& u)
{
    // Both tests apply to the same unit in range; one engaged unit and another one at level 2 do
    // not add up to a match.
    return bAny(u, CUnitFormation::UNIT_LIST_TACTIC_RANGE, [](const CUnitFormation& w) { return pcEngagedUnit(w) != nullptr && bMatchupTwo(w); });
}

bool bDebuffMobile(const CUnitFormation& u, int32_t side)
{
    if (bPlanRunning(side, 18)) {
        return false;
    }
    const CBtlObjManager* objects = g_pBtlObjManager;
    // Either headquarters may be null when there is no object manager; the distance tests that
    // need it are then skipped instead of failing.
    const IBtlFocusableObj* enemyHome = objects != nullptr ? objects->pcGetHeadQuartersBySide(btl_algo::nOther(side)) : nullptr;
    const IBtlFocusableObj* ownHome = objects != nullptr ? objects->pcGetHeadQuartersBySide(side) : nullptr;
    const uint32_t flags = u.rGetAlgo().dwFlags;
    const SUnitArray range = sUnitsOf(u.pcGetUnitList(CUnitFormation::UNIT_LIST_TACTIC_RANGE));
    for (int32_t k = 0; k < range.n; ++k) {
        if (!bMoving(*range.ap[k])) {
            continue;
        }
        const CUnitFormation* goal = btl_algo::pcUnitOf(u.pcGetDestinationObj());
        if (goal != nullptr && goal != pcEngaged(u) &&
            ((goal->rGetAlgo().dwFlags & Algo::kAtHeadQuarters) != 0 || (enemyHome != nullptr && goal->pcGetDestinationObj() == enemyHome))) {
            return true;
        }
        if (enemyHome != nullptr && btl_algo::nPathDistance(u.ptGetCommanderPos(), btl_algo::ptTargetOf(*enemyHome)) >= kFarFromEnemyHome) {
            if ((flags & Algo::kRout) != 0) {
                return true;
            }
            const uint32_t mark = side == 1 ? SBtlPathNode::kFlagHeadQuarters1 : SBtlPathNode::kFlagHeadQuarters0;
            if ((u.dwGetState() & kHeadingHome) != 0 && btl_algo::bSquareFlag(u.ptGetDestination(), mark)) {
                return true;
            }
        }
    }
    // Reached even with nobody in range: a unit marked for rout may use the tactic to cover its
    // way back.
    if ((flags & Algo::kRout) != 0) {
        return true;
    }
    // Last chance for a yes: a moving unit in range that is still at least kFarFromOwnHome away
    // from this side's headquarters by path.
    for (int32_t k = 0; k < range.n && ownHome != nullptr; ++k) {
        if (bMoving(*range.ap[k]) &&
            btl_algo::nPathDistance(range.ap[k]->ptGetCommanderPos(), btl_algo::ptTargetOf(*ownHome)) >= kFarFromOwnHome) {
            return true;
        }
    }
    return false;
}

bool bProvoke(const CUnitFormation& u)
{
    const SUnitArray range = sUnitsOf(u.pcGetUnitList(CUnitFormation::UNIT_LIST_TACTIC_RANGE));
    // This veto needs a pass of its own. The next loop can return true at its first unit, and an
    // immune unit later in the list would then go unnoticed.
    for (int32_t k = 0; k < range.n; ++k) {
        if (static_cast<int32_t>(range.ap[k]->eGetHeika()) == kProvokeImmuneArms) {
            return false;
        }
    }
    int64_t troops = 0;
    int64_t maximum = 0;
    for (int32_t k = 0; k < range.n; ++k) {
        const CUnitFormation& w = *range.ap[k];
        troops += w.nGetHeiryoku();
        maximum += w.nGetHeiryokuMax();
        const IBtlFocusableObj* target = pcEngaged(w);
        // Two situations justify the tactic at once, whatever the troop numbers: a unit in range
        // aims at a headquarters, or it is routed while still engaged with another unit.
        if ((target != nullptr && target->eGetObjType() == BTL_OBJ_HEADQUARTERS) ||
            ((w.dwGetState() & CUnitFormation::kUnitRouted) != 0 && pcEngagedUnit(w) != nullptr)) {
            return true;
        }
    }
    // The units in range must together be below about 30% of their maximum and weaker than the
    // user. With a maximum of 10000, 3000 troops give 3000 * 10 / 3 = 10000 and are refused, while
    // 2999 give 9996 and pass. An empty range gives 0 >= 0 and is refused as well.
    if (troops * 10 / 3 >= maximum || troops >= u.nGetHeiryoku()) {
        return false;
    }
    return !bEnemyHasKind(u, 9);
}

bool bAmbush(const CUnitFormation& u)
{
    CUnitManager* units = g_pUnitManager;
    const SUnitArray all = sUnitsOf(units != nullptr ? units->pcGetListAll() : nullptr);
    // The list holds both sides, so one unit in ambush anywhere on the field blocks a further
    // ambush.
    for (int32_t k = 0; k < all.n; ++k) {
        if ((all.ap[k]->dwGetState() & CUnitFormation::kUnitInAmbush) != 0) {
            return false;
        }
    }
    // The unit sources keep no ambush-exclusion word: every target may be ambushed.
    const CUnitFormation* target = pcEngagedUnit(u);
    if (target == nullptr || bEnemyHasKind(u, 9)) {
        return false;
    }
    // A target that is neither agitated nor routed is accepted at once. Against the others the
    // user must be moving with nothing in sight, after the waiting phase has ended.
    if ((target->dwGetState() & (CUnitFormation::kUnitAgitated | CUnitFormation::kUnitRouted)) == 0) {
        return true;
    }
    return !bSees(u) && bMoving(u) && !bWaitLeft();
}

bool bSearch(const CUnitFormation& u, int32_t side)
{
    if (bPlanRunning(side, 11) || (u.rGetAlgo().dwFlags & Algo::kGuard) != 0) {
        return false;
    }
    // Side 0 gets this loose test once its waiting phase is over. Side 1 at all times, and side 0
    // while it waits, must also pass the headquarters flag and the strategy numbers 0, 7 or 8
    // below.
    if (side == 0 && !bWaitLeft()) {
        return !bSees(u) && bMoving(u);
    }
    const uint32_t algo = uiAlgoOf(side);
    return !bSees(u) && bMoving(u) && (u.rGetAlgo().dwFlags & Algo::kAtHeadQuarters) != 0 && (algo == 0 || algo == 7 || algo == 8);
}

bool bSpecial(const CUnitFormation& u)
{
    const SUnitArray range = sUnitsOf(u.pcGetUnitList(CUnitFormation::UNIT_LIST_TACTIC_RANGE));
    for (int32_t k = 0; k < range.n; ++k) {
        const CUnitFormation& w = *range.ap[k];
        const IBtlFocusableObj* target = pcEngaged(w);
        if (target == nullptr) {
            continue;
        }
        if (const CUnitFormation* t = pcEngagedUnit(w)) {
            // These matchups are left out because a yes from them would not count: type 0 in
            // ranged mode, a target already routed, or a matchup at level 3.
            if ((btl_algo::bRangedMode(w) && btl_algo::nTroopType(w) == 0) || (t->dwGetState() & CUnitFormation::kUnitRouted) != 0 ||
                btl_algo::nMatchupLevel(w) == 3) {
                continue;
            }
            // The set holds one bit per troop type, and the shift binds tighter than the mask.
            // With a set of 5 (binary 101), a target of type 1 gives 0 and accepts the tactic,
            // while type 2 gives 1 and the search goes on.
            if ((CBtlAlgoCommon::uiMatchupSet(w, false) >> btl_algo::nTroopType(*t) & 1u) == 0) {
                return true;
            }
        } else if (nSpecialAttackKind(w) == kCloseAttackKind) {
            return true;
        }
    }
    return false;
}

// Looks for an enemy worth sealing: one that owns a tactic among the side's dearest and whose army
// could pay for it now.
bool bSealTactics(const CUnitFormation& u, int32_t side)
{
    if (bPlanRunning(side, 10)) {
        return false;
    }
    CUnitManager* units = g_pUnitManager;
    const SUnitArray enemies = sUnitsOf(units != nullptr ? units->pcGetListSides(btl_algo::nOther(side)) : nullptr);
    int32_t top = 0;
    for (int32_t k = 0; k < enemies.n; ++k) {
        top = std::max(top, nField<TS::kCost>(pcTacticOf(*enemies.ap[k])));
    }
    // With a dearest tactic of 80, any enemy in view with a cost and points of at least 50
    // qualifies. With a dearest of 40, just an enemy whose tactic costs exactly 40 does, and its
    // army needs 40 points.
    const int32_t least = top >= kSealCost ? kSealCost : top;
    return bAny(u, CUnitFormation::UNIT_LIST_SIGHT, [top, least](const CUnitFormation& e) {
        const int32_t cost = nField<TS::kCost>(pcTacticOf(e));
        return (top >= kSealCost ? cost >= kSealCost : cost == top) && nPoints(e.nGetGunzei()) >= least &&
               btl_algo::bListed(e, CUnitFormation::UNIT_LIST_TACTIC_RANGE);
    });
}

}  // namespace

// Applies the rule of one class to the units in the user's tactic range. The bounds test also
// catches the -1 that bAcceptExecuteTactics passes when there is no AI manager.
bool CBtlAlgoCommon::bAcceptExecuteTacticsClass(int32_t n, CUnitFormation* unit, EBTL_SIDE side)
{
    if (unit == nullptr || n < 0 || n >= kClassNum) {
        return false;
    }
    const CUnitFormation& u = *unit;
    constexpr int32_t kRange = CUnitFormation::UNIT_LIST_TACTIC_RANGE;
    const auto engagedWithUnit = [](const CUnitFormation& w) { return pcEngagedUnit(w) != nullptr; };
    const auto engaged = [](const CUnitFormation& w) { return pcEngaged(w) != nullptr; };
    const auto destructive = [](const CUnitFormation& w) {
        const IBtlFocusableObj* t = pcEngaged(w);
        return t != nullptr && (t->eGetObjType() == BTL_OBJ_DOOR || t->eGetObjType() == BTL_OBJ_HEADQUARTERS);
    };
    // Reads one term after all effects on the unit have been merged. A negative value means that
    // the unit is weakened on balance, which is what the two strengthening rules below want to
    // make good.
    const auto term = [](const CUnitFormation& w, int32_t k) {
        STacticsEffect merged;
        w.GetTacticsEffectMerged(merged);
        return merged.anTerm[k];
    };
    switch (n) {
    case BUFF_GENERAL: return bAny(u, kRange, engagedWithUnit);
    case BUFF_DESTRUCTIVE:
    case DEBUFF_DESTRUCTIVE: return bAny(u, kRange, destructive);
    case BUFF_BURYOKU:
        return bEnemyReady(u, 6) || bAny(u, kRange, [&](const CUnitFormation& w) { return term(w, STacticsEffect::TERM_BURYOKU) < 0; });
    case BUFF_INTELLIGENCE:
        return bEnemyReady(u, 5) || bAny(u, kRange, [&](const CUnitFormation& w) { return term(w, STacticsEffect::TERM_CHIRYOKU) < 0; });
    case BUFF_DOUBLE: return bAny(u, kRange, engaged);
    case DEBUFF_GENERAL: {
        const CTactics* tactic = pcTacticOf(u);
        // Accepted by default. The refusal needs all three: target value 1, a troop effect above
        // 0, and nobody in range engaged with anything.
        return !(nField<TS::kTarget>(tactic) == 1 && nField<TS::kHeiryoku>(tactic) > 0 && !bAny(u, kRange, engaged));
    }
    case DEBUFF_MOBILE: return bDebuffMobile(u, side);
    case DEBUFF_VIEW_RANGE: {
        // The plan looked up here is the opponent's, unlike in bDebuffMobile, bSearch and
        // bSealTactics, which ask for the side's own.
        if (bPlanRunning(btl_algo::nOther(side), 11)) {
            return false;
        }
        const CFocusableObjList* watch = g_pUnitManager != nullptr ? g_pUnitManager->pcGetHeadQuartersThreat(side) : nullptr;
        return bAny(u, kRange, [watch](const CUnitFormation& w) {
            // Units on this side's headquarters watch list do not count as a reason. Without such
            // a list nobody is left out.
            return btl_algo::bRangedMode(w) && (watch == nullptr || watch->psSearchObj(&w) == nullptr);
        });
    }
    case DEBUFF_INTELLIGENCE: return bEnemyReady(u, 5);
    case PROVOKE: return bProvoke(u);
    // One unit whose recovery is already active refuses the use for the whole range; an empty
    // range passes this rule.
    case RECOVERY: return !bAny(u, kRange, [](const CUnitFormation& w) { return w.isRecoveryActive(); });
    // The two conditions may be met by different units. The second wants an engaged unit below
    // half strength: 4999 of 10000 passes, 5000 does not. The 64-bit product keeps the doubling
    // from overflowing.
    case RECOVERY_HEIRYOKU:
        return bAny(u, kRange, [](const CUnitFormation& w) { return w.nGetShouhei() > 0; }) &&
               bAny(u, kRange, [](const CUnitFormation& w) {
                   return pcEngaged(w) != nullptr && int64_t{w.nGetHeiryoku()} * 2 < w.nGetHeiryokuMax();
               });
    case AMBUSH: return bAmbush(u);
    case ALWAYS: return true;
    case SEARCH: return bSearch(u, side);
    case DEBUFF_RANGE: return bAny(u, kRange, [](const CUnitFormation& w) { return btl_algo::bRangedMode(w); });
    case DEBUFF_BURYOKU: return bEnemyReady(u, 6) || bRangeEngagedWithUnitAtTwo(u);
    case SEAL_A:
    case SEAL_B:
    case SEAL_C: return bRangeEngagedWithUnitAtTwo(u);
    case BUFF_PROTECTION: return bAny(u, kRange, [](const CUnitFormation& w) { return bAttacked(w); });
    case SEARCH2:
        return bAny(u, kRange, [](const CUnitFormation& w) { return bAttacked(w); }) ||
               (!bWaitLeft() && bMoving(u) && bAny(u, kRange, [](const CUnitFormation& w) { return bSees(w); }));
    case SPECIAL: return bSpecial(u);
    case SEAL_TACTICS: return bSealTactics(u, side);
    // The bounds test above leaves SEAL_HEIGEKI as the one value that gets here.
    default:
        return bRangeEngagedWithUnitAtTwo(u) || bAny(u, kRange, [](const CUnitFormation& w) {
                   const IBtlFocusableObj* t = pcEngaged(w);
                   return nSpecialAttackKind(w) == kCloseAttackKind && t != nullptr && t->eGetObjType() != BTL_OBJ_UNIT;
               });
    }
}

// Tests one half of an entry: the unit itself when primary is not 0, its partner otherwise. The
// cheap refusals come first, then the saving of points, and the class rule decides last.
bool CBtlAlgoCommon::bAcceptExecuteTactics(SAlgoTactics* entry, int32_t primary)
{
    CUnitFormation* unit = entry == nullptr ? nullptr : primary != 0 ? entry->pUnit : entry->pPartner;
    const int32_t tactic = entry == nullptr ? -1 : primary != 0 ? entry->eTactics : entry->ePartnerTactics;
    const CTactics* record = tactic >= 0 ? pcTacticOf(static_cast<ETactics>(tactic)) : nullptr;
    if (unit == nullptr || record == nullptr || !unit->bExecutableSenpou()) {
        return false;
    }
    const int32_t side = unit->eGetBattleSide() == 1 ? 1 : 0;
    int32_t count = 0;
    CUnitManager* units = g_pUnitManager;
    const SUnitArray own = sUnitsOf(units != nullptr ? units->pcGetListSides(side) : nullptr);
    // Counts the side's units that are really out on the field. The number lowers the demand
    // below, so that a side with few units left can still use its tactics.
    for (int32_t k = 0; k < own.n; ++k) {
        const int32_t state = own.ap[k]->eGetState();
        count += !own.ap[k]->isOutOfPlay() && state != UNIT_STATE_AT_HEADQUARTERS && state != UNIT_STATE_REAWAKE && state != UNIT_STATE_AT_FORT ? 1 : 0;
    }
    const int32_t points = nPoints(unit->nGetGunzei());
    const CFocusableObjList* range = unit->pcGetUnitList(CUnitFormation::UNIT_LIST_TACTIC_RANGE);
    const int32_t inRange = range != nullptr ? range->nGetCount() : 0;
    const int32_t target = nField<TS::kTarget>(record);
    // Up to 90 points the tactic must reach enough units: three for target value 0, two for value
    // 1, or all fielded units if there are fewer. With five units out and two in range, a tactic
    // with target 0 is refused at 90 points and passes this test at 91.
    if (points <= kPlentyPoints && ((target == 0 && inRange < std::min(count, 3)) || (target == 1 && inRange < std::min(count, 2)))) {
        return false;
    }
    // Keeps points for a dear tactic in the same army. With 55 points, a tactic costing 40 is held
    // back while another unit that is in play, neither routed nor reawakening, owns one costing 70
    // or more and passes the range test. Below 50 points nothing is held back.
    if (points >= kSavePoints && record->nGetCost() < kDearCost) {
        const SUnitArray army = sUnitsOf(units != nullptr ? units->pcGetListGunzeis(unit->nGetGunzei()) : nullptr);
        for (int32_t k = 0; k < army.n; ++k) {
            const CUnitFormation& other = *army.ap[k];
            if (&other != unit && !other.isOutOfPlay() && (other.dwGetState() & (CUnitFormation::kUnitRouted | CUnitFormation::kUnitReawake)) == 0 &&
                nField<TS::kCost>(pcTacticOf(other)) >= kDearCost && btl_algo::bListed(other, CUnitFormation::UNIT_LIST_TACTIC_RANGE)) {
                return false;
            }
        }
    }
    const int32_t cls = g_pBtlAlgoManager != nullptr ? g_pBtlAlgoManager->nGetTacticClass(tactic) : -1;
    return bAcceptExecuteTacticsClass(cls, unit, static_cast<EBTL_SIDE>(side));
}

void CBtlAlgoCommon::ExecSenpou(EBTL_SIDE side)
{
    // The table and the sort list are filled together: each node carries the slot of its entry in
    // the low byte, so the count has to restart at 0 with the fresh list.
    m_nTacticWorkNum = 0;
    CFocusableObjList work;
    const SUnitArray active = sUnitsOf(m_pActive);
    for (int32_t k = 0; k < active.n && m_nTacticWorkNum < kTacticWorkNum; ++k) {
        CUnitFormation& unit = *active.ap[k];
        const ETactics tactic = unit.pcGetSource() != nullptr ? unit.pcGetSource()->eTactics : static_cast<ETactics>(-1);
        const CTactics* record = pcTacticOf(tactic);
        if (record == nullptr) {
            continue;
        }
        int32_t adjust = 0;
        // Somebody in range is already under this tactic. A second use is pointless unless the
        // tactic also has a troop effect; then it stays in the running with a lower score.
        if (bAny(unit, CUnitFormation::UNIT_LIST_TACTIC_RANGE, [record](const CUnitFormation& w) { return w.bIsTacticsEffected(record); })) {
            if (nField<TS::kHeiryoku>(record) == 0) {
                continue;
            }
            adjust = -nAdjustParam(kEffectedPenaltyParam);
        }
        const int32_t score = g_pBtlAlgoManager != nullptr ? g_pBtlAlgoManager->nGetTacticScore(static_cast<int32_t>(tactic)) : 0;
        const int32_t priority = std::clamp(score + adjust, 0, 0x7FFF);
        // The ability that drives the tactic breaks ties between equal priorities. It is cut to
        // one byte so that it cannot spill into the priority above it.
        const int32_t ability = std::clamp(nField<TS::kDamageType>(record) == 0 ? unit.nGetBuryoku() : unit.nGetChiryoku(), 0, 255);
        const int32_t n = m_nTacticWorkNum++;
        SAlgoTactics& entry = m_aTactics[n];
        entry = SAlgoTactics{};
        entry.eTactics = static_cast<int32_t>(tactic);
        entry.pUnit = &unit;
        entry.nCost = record->nGetCost();
        // Priority, ability and slot from high to low: priority 300, ability 80 and slot 2 give
        // 300 * 65536 + 80 * 256 + 2 = 19681282. The priority limit of 0x7FFF keeps the top bit
        // clear, so the key stays positive when cast to a signed value.
        entry.uiSortKey = static_cast<uint32_t>(priority) << 16 | static_cast<uint32_t>(ability) << 8 | static_cast<uint32_t>(n);
        work.Add(&unit, static_cast<int32_t>(entry.uiSortKey), 1);
    }
    work.MergeSort(0);
    SAlgoTactics* chosen = nullptr;
    // Takes the first entry in sorted order that passes; with a partner, both halves must pass.
    for (SFocusableObjNode* node = work.psGetNodeAt(0); node != nullptr && chosen == nullptr; node = node->pNext) {
        SAlgoTactics* entry = &m_aTactics[static_cast<uint32_t>(node->nValue) & 0xFFu];
        if (bAcceptExecuteTactics(entry, 1) && (entry->pPartner == nullptr || bAcceptExecuteTactics(entry, 0))) {
            chosen = entry;
        }
    }
    if (chosen == nullptr) {
        return;
    }
    const int32_t points = nPoints(chosen->pUnit->nGetGunzei());
    int32_t cost = chosen->nCost;
    if (chosen->pPartner != nullptr) {
        const int32_t partnerCost = nField<TS::kCost>(pcTacticOf(static_cast<ETactics>(chosen->ePartnerTactics)));
        // Partners of one army pay from the same points, so the costs are added: 40 and 30 need
        // 70. Partners of different armies must each afford their own tactic.
        if (chosen->pPartner->nGetGunzei() == chosen->pUnit->nGetGunzei()) {
            cost += partnerCost;
        } else if (nPoints(chosen->pPartner->nGetGunzei()) < partnerCost) {
            return;
        }
    }
    // The choice is not reopened when the points are short. No cheaper entry is tried, so the side
    // spends nothing in this step and its points can grow towards the better tactic.
    if (points < cost) {
        return;
    }
    const int32_t params[1] = {chosen->pUnit->nGetUnitID()};
    Send(BTL_COMMAND_SENPOU, params, 1, side, 1);
    if (chosen->pPartner != nullptr) {
        const int32_t partner[1] = {chosen->pPartner->nGetUnitID()};
        Send(BTL_COMMAND_SENPOU, partner, 1, side, 1);
    }
}
