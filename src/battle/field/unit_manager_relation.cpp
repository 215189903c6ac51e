// The unit manager's positional relations: what every unit sees (every other tick) and reaches,
// touches, shoots at and is threatened by (every tenth tick), the neighbour masks, the headquarters'
// watch and reach, the sides' known units with the spotting announcements, the march groups and the
// tactic-range highlight.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/btl_path_node.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/focusable_obj_node_pool.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/btl_sound_manager.h"
#include "battle/ui/btl_ui_windows.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"

namespace {

using U = CUnitFormation;

// The three kParam values are indexes for nAdjustParam, not distances. What it returns is
// multiplied by kMilliMeter before it is compared with a distance.
constexpr int32_t kParamDirectReach = 212;
constexpr int32_t kParamHeadQuartersWatch = 213;
constexpr int32_t kParamHeadQuartersReach = 247;
constexpr int32_t kPlanAllSeeing = 11;
constexpr int32_t kUnlimited = 2'147'483'647;
constexpr int32_t kMilliMeter = 1'024;
// This reach and kMarchReach are already scaled by kMilliMeter (100 * 1'024 and 800 * 1'024), so
// they must not be multiplied again.
constexpr int32_t kNeighbourReach = 102'400;
constexpr int32_t kMarchReach = 819'200;
constexpr int32_t kSiegeArms = 4;
constexpr int32_t kBowCategory = 2;
constexpr uint32_t kVisibleNodeFlags = SBtlPathNode::kFlagRestricted | SBtlPathNode::kFlagOutsideCastle;
constexpr uint32_t kNoObjectReachFlags =
    SBtlPathNode::kFlagTag10000 | SBtlPathNode::kFlagRestricted | SBtlPathNode::kFlagTierPassage;
constexpr int32_t kSpottedSound = 157;

int32_t nDistance(const CNPOINT& a, const CNPOINT& b) { return CUnitManager::nPointNorm(b - a); }

// A null node counts as having none of the flags. In the sight test this leaves an enemy unseen,
// while in UpdateReach it leaves reaching objects allowed.
bool bNodeFlag(const SBtlPathNode* node, uint32_t flags) { return node != nullptr && node->isFlag(flags); }

// Units that fail this are left out of the two field arrays, so they neither see nor get tested in
// the sight, watch and reach steps. Their lists are still cleared, and the steps that walk
// m_apUnits still treat them.
bool bOnField(const U& unit)
{
    const int32_t state = unit.eGetState();
    return !unit.isOutOfPlay() && state != UNIT_STATE_AT_HEADQUARTERS && state != UNIT_STATE_REAWAKE &&
           state != UNIT_STATE_AT_FORT;
}

bool bHasFlag(const U& unit, uint32_t flag) { return (unit.dwGetState() & flag) != 0; }

void SetFlag(U& unit, uint32_t flag, bool on)
{
    unit.SetState(on ? unit.dwGetState() | flag : unit.dwGetState() & ~flag);
}

// The lists mix units with headquarters, doors and forts, so the type is checked before the cast.
// Callers skip a null result.
U* pUnitOf(const SFocusableObjNode* node)
{
    return node != nullptr && node->pObj != nullptr && node->pObj->eGetObjType() == BTL_OBJ_UNIT ? static_cast<U*>(node->pObj)
                                                                                                    : nullptr;
}

bool bInList(const U& unit, int32_t list, const IBtlFocusableObj* obj)
{
    const CFocusableObjList* l = unit.pcGetUnitList(list);
    return l != nullptr && obj != nullptr && l->psSearchObj(obj) != nullptr;
}

void AddTo(U& unit, int32_t list, IBtlFocusableObj* obj, int32_t value)
{
    if (CFocusableObjList* l = unit.pcGetUnitList(list)) {
        l->Add(obj, value, 0);
    }
}

void Clear(U& unit, int32_t list)
{
    if (CFocusableObjList* l = unit.pcGetUnitList(list)) {
        l->ClearAll();
    }
}

// Without a scene no plan is in effect, so the relations also work before one exists.
bool bPlanInEffect(int32_t side, int32_t plan)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    return scene != nullptr && static_cast<int32_t>(scene->eGetHisakuEffected(side)) == plan;
}

// The units on the field of one side, in the order the sight pass walks them.
struct SSideUnits {
    // The reset step fills this from the highest unit id down, so the later passes meet high ids
    // first. Entries from nNum on stay null.
    U* apUnit[CUnitManager::kUnitNum] = {};
    int32_t nNum = 0;
};

// One object the reach pass tests: its object, and whether the attack needs the other side's reserve.
struct SObjectReach {
    IBtlFocusableObj* pObj;
    bool bReserveNeeded;
    // Set for doors: shots then count only from siege arms whose soldier has kFightShootsObjects.
    // Direct reach is not limited by it.
    bool bSiegeOnly;
};

// Whether obj is within reach of the soldier.
bool bObjInRange(const IBtlFocusableObj* obj, const CNPOINT& pos, int32_t range)
{
    // Each cast relies on eGetObjType naming the real class. A unit falls to the default and is
    // never in range here, because units are measured soldier by soldier.
    switch (obj->eGetObjType()) {
        case BTL_OBJ_HEADQUARTERS:
            return static_cast<const CBtlObjHeadQuarters*>(obj)->bIsInRange(pos, range);
        case BTL_OBJ_FORT:
            return static_cast<const CBtlObjFort*>(obj)->bIsInRange(pos, range);
        case BTL_OBJ_DOOR:
            return static_cast<const CBtlObjDoor*>(obj)->bIsInRange(pos, range);
        default:
            return false;
    }
}

// Whether two points lie certainly at limit or farther apart (with a millimetre to spare for the
// rounding of nPointNorm on long vectors), so that the exact distance need not be taken.
bool bSurelyBeyond(int64_t dx, int64_t dy, int64_t limit)
{
    // Squares are compared, so no root is needed, and in 64 bits, because a distance of 50'000
    // squared already exceeds 32 bits. With limit 1'024 the margin is 2'048: a gap of 2'048 is not
    // surely beyond and goes on to the exact test, one of 2'049 is.
    const int64_t margin = limit + kMilliMeter;
    return dx * dx + dy * dy > margin * margin;
}


// The first-spotting tutorial of a battle of tutorial type 0: the camera goes to the newly spotted
// unit and the adviser explains the enemy in sight, each step once.
constexpr int32_t kSpotSound = 30;
constexpr int32_t kSpotFirstStep = 19;
constexpr int32_t kSpotOfflineStep = 21;
constexpr int32_t kSpotOnlineStep = 22;
constexpr int32_t kSpotSightStill = 33;
constexpr int32_t kSpotPagesFirst = 24;
constexpr int32_t kSpotPagesStillFirst = 34;
constexpr int32_t kSpotStilledPages = 5;
constexpr int32_t kSpotLastStep = 30;

// The flag of the first step stands for the whole sequence: once it is set nothing here is issued
// again, however many units are spotted later. The camera look is issued first and the resumption
// last, with the explaining steps between them.
void PlaySpottingTutorial(CBtlSceneManager& scene, const CUnitFormation& unit)
{
    CBtlDirectionManager* cutins = g_pBtlDirectionManager;
    if (cutins == nullptr || scene.nGetTutorialType() != 0 || !scene.isTutorialBattle() || scene.isTutorialFlag(kSpotFirstStep)) {
        return;
    }
    CUnitManager::QueueTutorialLook(unit.ptGetCommanderPos());
    cutins->SetDirectionData(DIRECTION_SOUND, kSpotSound);
    scene.TriggerTutorial(kSpotFirstStep);
    scene.TriggerTutorial(scene.isOnline(0) ? kSpotOnlineStep : kSpotOfflineStep, kSpotSightStill);
    scene.TriggerTutorial(kSpotPagesFirst);
    // Steps 25..29 with stills 34..38.
    for (int32_t k = 0; k < kSpotStilledPages; ++k) {
        scene.TriggerTutorial(kSpotPagesFirst + 1 + k, kSpotPagesStillFirst + k);
    }
    scene.TriggerTutorial(kSpotLastStep);
    cutins->SetDirectionData(DIRECTION_RESUMPTION);
}

}  // namespace

// Takes the box around the target positions of the unit's figures. It must cover the same figures
// that UpdateReach walks, hence the same minimum of formation count and figure number; a smaller
// box could pass over a pair that is in reach. Figures that cannot fight are included, which only
// makes the box larger.
void CUnitManager::SBox::Take(const CUnitFormation& unit)
{
    // The bounds start inverted so that the first figure sets all four. With no figures they stay
    // inverted, which bSurelyBeyond reads as an empty box.
    nMinX = nMinY = INT32_MAX;
    nMaxX = nMaxY = INT32_MIN;
    const int32_t figures = std::min(unit.nGetFormationCount(), unit.nGetFigureNum());
    for (int32_t k = 0; k < figures; ++k) {
        const CNPOINT p = unit.pcGetFigure(k)->ptGetTargetMilliMeterPos();
        nMinX = std::min(nMinX, p.x);
        nMinY = std::min(nMinY, p.y);
        nMaxX = std::max(nMaxX, p.x);
        nMaxY = std::max(nMaxY, p.y);
    }
}

bool CUnitManager::SBox::bSurelyBeyond(const SBox& other, int32_t limit) const
{
    // An empty box has nothing to reach or be reached, so the pair can be passed over.
    if (nMinX > nMaxX || other.nMinX > other.nMaxX) {
        return true;
    }
    // The gap on an axis is zero where the boxes overlap. For x ranges 0..100 and 300..400 it is
    // max(0, 0 - 400, 300 - 100) = 200. No pair of figures can be closer than these gaps, so
    // rejecting on them loses no pair in reach.
    const int64_t dx = std::max<int64_t>({0, int64_t{nMinX} - other.nMaxX, int64_t{other.nMinX} - nMaxX});
    const int64_t dy = std::max<int64_t>({0, int64_t{nMinY} - other.nMaxY, int64_t{other.nMinY} - nMaxY});
    // The leading :: picks the free function; the plain name would find this member instead.
    return ::bSurelyBeyond(dx, dy, limit);
}

bool CUnitFormation::bHasRangedAttack() const
{
    const CHeika* heika = pcBound(cGetHeikaElement()->pcGetHeika(m_eHeika));
    return heika != nullptr && heika->pGetRecord()->nGet<SHeikaSaveData::kIndirectAttack>() > 0;
}

// Separates two kinds of ranged arms. Those for which this holds may enter ranged mode on any
// ground and use bAcceptIndirectAttack; the others need a restricted node for that mode and are
// judged by bAcceptIndirectAttackYarihei. Only the first kind shoots at objects.
bool CUnitFormation::bAlwaysRanged() const
{
    const CHeika* heika = pcBound(cGetHeikaElement()->pcGetHeika(m_eHeika));
    return heika != nullptr && heika->pGetRecord()->uiGet<SHeikaSaveData::kAlwaysRanged>() != 0;
}

// The list holds the enemy units within the watch of that side's headquarters, with their distance
// as value. UpdatePositionalRelation rebuilds it on each call, so nodes taken from it must not be
// kept across one. Any side but 0 and 1 gives null.
CFocusableObjList* CUnitManager::pcGetHeadQuartersThreat(int32_t side)
{
    return side == 0 || side == 1 ? &m_aHeadQuartersThreat[side] : nullptr;
}

// Rebuilds the relations from scratch. With full zero only sight, spotting, neighbours, watch and
// tactic ranges are redone, and the reach lists keep the result of the last full pass. The order
// matters: spotting must be finished before UpdateReach, which ignores unspotted enemies; contact
// is made mutual only after both sides have been measured; the fighting modes are then read from
// the finished lists.
void CUnitManager::UpdatePositionalRelation(int32_t full)
{
    const int32_t R = nAdjustParam(kParamDirectReach) * kMilliMeter;
    // Index 0 or 1 is the side whose plan is in effect. The plan makes that side's sight
    // unlimited, but the ambush tests below still apply.
    const bool planEyes[2] = {bPlanInEffect(0, kPlanAllSeeing), bPlanInEffect(1, kPlanAllSeeing)};
    CBtlSceneManager* scene = g_pBtlSceneManager;
    const bool campaign = scene != nullptr && scene->isCampaign() != 0;
    CBtlObjManager* objects = g_pBtlObjManager;
    CBtlPathFinder* finder = g_pBtlPathFinder;

    // 2. Reset.
    SSideUnits field[2];
    for (int32_t id = kUnitNum - 1; id >= 0; --id) {
        U* unit = m_apUnits[id];
        if (unit == nullptr || !unit->isCreated()) {
            continue;
        }
        // Cleared for each created unit, on the field or not, so that a unit that left the field
        // does not keep old sightings.
        Clear(*unit, U::UNIT_LIST_SIGHT);
        // The reach lists, the targets and the shooting and engaged flags are set only by the full
        // steps, so they may be cleared only when those steps follow. Otherwise they would stay
        // empty until the next full pass.
        if (full != 0) {
            for (int32_t list : {U::UNIT_LIST_ATTACK_RANGE, U::UNIT_LIST_CONTACT, U::UNIT_LIST_RANGED, U::UNIT_LIST_THREAT}) {
                Clear(*unit, list);
            }
            // This is only the starting mode: steps 12 and 13 may change it once it is known where
            // the target and the attackers stand.
            const bool ranged = unit->bHasRangedAttack() &&
                                (unit->bAlwaysRanged() ||
                                 bNodeFlag(unit->psGetCommanderBtlPathNode(), SBtlPathNode::kFlagRestricted));
            SetFlag(*unit, U::kUnitRangedMode, ranged);
            SetFlag(*unit, U::kUnitNearEnemyHeadQuarters, false);
            for (int32_t k = 0; k < unit->nGetFigureNum(); ++k) {
                CUnitSoldier* soldier = unit->pcGetFigure(k);
                soldier->ClearTarget();
                // Only the two flags that UpdateReach sets are dropped; the soldier's other fight
                // flags must survive the pass.
                soldier->SetFightFlags(soldier->dwGetFightFlags() & ~(CUnitSoldier::kFightShooting | CUnitSoldier::kFightEngaged));
            }
        }
        unit->SetNeighbourMask(0);
        SetFlag(*unit, U::kUnitSpotted, false);
        if (bOnField(*unit)) {
            // Slots 0..15 belong to side 0 and 16..31 to side 1, a split the whole file relies on.
            SSideUnits& side = field[id < 16 ? 0 : 1];
            side.apUnit[side.nNum++] = unit;
        }
    }

    // 3. The objects' sight flags; the standing doors and forts.
    CBtlObjHeadQuarters* hq[2] = {};
    IBtlFocusableObj* doors[CBtlObjManager::kGateNum] = {};
    IBtlFocusableObj* forts[CBtlObjManager::kFortNum] = {};
    int32_t doorNum = 0;
    int32_t fortNum = 0;
    if (objects != nullptr) {
        for (int32_t s = 0; s < 2; ++s) {
            hq[s] = objects->pcGetHeadQuartersBySide(s);
            if (hq[s] != nullptr) {
                hq[s]->SetEnemyInSight(false);
            }
        }
        for (int32_t n = 0; n < CBtlObjManager::kGateNum; ++n) {
            if (CBtlObjDoor* door = objects->pcGetGate(n)) {
                // The flag is cleared on a broken door too, before the endurance test, so that it
                // keeps no old sighting. Only doors with endurance left enter the array that sight
                // and reach use; the forts follow the same rule.
                door->SetEnemyInSight(false);
                if (door->nGetEndurance() > 0) {
                    doors[doorNum++] = door;
                }
            }
        }
        for (int32_t n = 0; n < CBtlObjManager::kFortNum; ++n) {
            if (CBtlObjFort* fort = objects->pcGetFort(n)) {
                fort->SetEnemyInSight(false);
                if (fort->nGetEndurance() > 0) {
                    forts[fortNum++] = fort;
                }
            }
        }
    }

    // 4. Sight.
    for (int32_t s = 0; s < 2; ++s) {
        const int32_t o = 1 - s;
        for (int32_t i = 0; i < field[s].nNum; ++i) {
            U& unit = *field[s].apUnit[i];
            const CNPOINT at = unit.ptGetCommanderPos();
            // An alert range of 0 is raised to 1, so a unit sees at least up to 1 * 1'024.
            const int32_t reach = planEyes[s] ? kUnlimited : std::max(1, unit.nGetAlertRange()) * kMilliMeter;
            // The provoker enters the sight list and is spotted whatever its distance, ground or
            // ambush; the tests further down are not asked.
            if (U* provoker = unit.pcGetProvoker()) {
                AddTo(unit, U::UNIT_LIST_SIGHT, provoker, nDistance(at, provoker->ptGetCommanderPos()));
                SetFlag(*provoker, U::kUnitSpotted, true);
            }
            if (CBtlObjHeadQuarters* enemy = hq[o]) {
                const int32_t d = nDistance(at, enemy->ptGetCenter());
                // The enemy headquarters is seen only if the node under its centre lies outside
                // the castle. The all-seeing plan lifts the distance but not this condition, and
                // without a path finder the node is null and the headquarters stays unseen.
                const SBtlPathNode* node = finder != nullptr ? finder->psGetNodeOfMilliMeter(enemy->ptGetCenter()) : nullptr;
                if (bNodeFlag(node, SBtlPathNode::kFlagOutsideCastle) && d < reach) {
                    enemy->SetEnemyInSight(true);
                    AddTo(unit, U::UNIT_LIST_SIGHT, enemy, d);
                }
            }
            // Doors and forts are objects for side 0 alone; side 1 is the defence, as step 7 maps
            // it.
            if (s == 0) {
                for (int32_t n = 0; n < doorNum; ++n) {
                    CBtlObjDoor* door = static_cast<CBtlObjDoor*>(doors[n]);
                    const int32_t d = nDistance(at, door->ptGetCenter());
                    if (d < reach) {
                        door->SetEnemyInSight(true);
                        AddTo(unit, U::UNIT_LIST_SIGHT, door, d);
                        if (scene != nullptr && scene->nGetTutorialType() == 1) {
                            scene->TriggerTutorialGateDestruction(door->ptGetCenter());
                        }
                    }
                }
                for (int32_t n = 0; n < fortNum; ++n) {
                    CBtlObjFort* fort = static_cast<CBtlObjFort*>(forts[n]);
                    const int32_t d = nDistance(at, fort->ptGetCenter());
                    if (d < reach) {
                        fort->SetEnemyInSight(true);
                        AddTo(unit, U::UNIT_LIST_SIGHT, fort, d);
                    }
                    // Here the fort sees the unit, not the reverse: a side 0 unit within the
                    // fort's effect range is spotted even if its own sight does not reach the
                    // fort. A unit in ambush is left out, even under side 1's plan.
                    if (!bHasFlag(unit, U::kUnitInAmbush) &&
                        (d < fort->nGetEffectRange() * kMilliMeter || planEyes[1])) {
                        SetFlag(unit, U::kUnitSpotted, true);
                    }
                }
            }
            for (int32_t j = 0; j < field[o].nNum; ++j) {
                U& enemy = *field[o].apUnit[j];
                // Ambush is tested before everything else, so neither the plan nor the campaign
                // rule reveals such a unit in this loop.
                if (bHasFlag(enemy, U::kUnitInAmbush)) {
                    continue;
                }
                // In a campaign side 1 ignores the ground the enemy stands on, as does a side with
                // the plan. Other sides need the enemy commander's node to pass kVisibleNodeFlags.
                // The distance is still tested afterwards in each case.
                const bool visible = (campaign && s == 1) || planEyes[s] ||
                                     bNodeFlag(enemy.psGetCommanderBtlPathNode(), kVisibleNodeFlags);
                const int32_t d = nDistance(at, enemy.ptGetCommanderPos());
                // A unit exactly at reach is seen, unlike a headquarters, door or fort, which must
                // be strictly nearer. At a reach of 10'240, a distance of 10'240 shows a unit but
                // not a door.
                if (visible && d <= reach) {
                    AddTo(unit, U::UNIT_LIST_SIGHT, &enemy, d);
                    SetFlag(enemy, U::kUnitSpotted, true);
                }
            }
            for (int32_t j = 0; j < field[s].nNum; ++j) {
                U& other = *field[s].apUnit[j];
                const uint32_t bit = 1u << other.nGetUnitID();
                // A near pair sets both masks at once, so when the partner's turn comes the bit is
                // already there and the distance is not taken again.
                if (&other == &unit || (unit.dwGetNeighbourMask() & bit) != 0) {
                    continue;
                }
                if (nDistance(at, other.ptGetCommanderPos()) < kNeighbourReach) {
                    unit.SetNeighbourMask(unit.dwGetNeighbourMask() | bit);
                    other.SetNeighbourMask(other.dwGetNeighbourMask() | 1u << unit.nGetUnitID());
                }
            }
        }
    }

    // 5. A unit with a target of its state is in sight.
    for (U* unit : m_apUnits) {
        // Covers created units off the field and in ambush as well. It sets only the spotted flag
        // and adds to no sight list; the flag lets UpdateReach consider the unit as an enemy.
        if (unit != nullptr && unit->isCreated() && !bHasFlag(*unit, U::kUnitSpotted) &&
            unit->rGetStateStack().pcGetAimTarget() != nullptr) {
            SetFlag(*unit, U::kUnitSpotted, true);
        }
    }

    // 6. The headquarters' watch.
    const int32_t watch = nAdjustParam(kParamHeadQuartersWatch) * kMilliMeter;
    for (int32_t s = 0; s < 2; ++s) {
        // Cleared before the null test, so a side without headquarters ends with an empty list and
        // not an old one.
        m_aHeadQuartersThreat[s].ClearAll();
        if (hq[s] == nullptr) {
            continue;
        }
        const int32_t o = 1 - s;
        for (int32_t j = 0; j < field[o].nNum; ++j) {
            U& enemy = *field[o].apUnit[j];
            if (bHasFlag(enemy, U::kUnitInAmbush)) {
                continue;
            }
            const int32_t d = nDistance(hq[s]->ptGetCenter(), enemy.ptGetCommanderPos());
            // The watch asks only for distance, not for the ground, so it spots enemies that the
            // sight step left hidden.
            if (d < watch) {
                SetFlag(enemy, U::kUnitSpotted, true);
                m_aHeadQuartersThreat[s].Add(&enemy, d, 0);
            } else if (planEyes[s]) {
                // Under the plan an enemy beyond the watch is spotted but is no threat to the
                // headquarters, so it stays out of the list.
                SetFlag(enemy, U::kUnitSpotted, true);
            }
        }
    }

    // 7. The tactic-range lists.
    for (U* unit : m_apUnits) {
        if (unit != nullptr && unit->isCreated()) {
            // The argument tells whether the all-seeing plan of the unit's own side is in effect.
            unit->UpdateListUnitInSenpouRange(planEyes[unit->eGetBattleSide() == BTL_SIDE_DEFENCE ? 1 : 0] ? 1 : 0);
        }
    }
    if (full == 0) {
        return;
    }

    // 9. Reach (the figures' boxes let far units be passed over without their soldiers' distances).
    for (int32_t s = 0; s < 2; ++s) {
        for (int32_t i = 0; i < field[s].nNum; ++i) {
            // All boxes of both sides must be taken before the first UpdateReach, which compares
            // the unit's box with those of its enemies. Boxes of units off the field are not
            // refreshed, but such units are not in the arrays either.
            m_aBox[field[s].apUnit[i]->nGetUnitID()].Take(*field[s].apUnit[i]);
        }
    }
    for (int32_t s = 0; s < 2; ++s) {
        const int32_t o = 1 - s;
        for (int32_t i = 0; i < field[s].nNum; ++i) {
            // Each call also writes to the enemies: their threat lists and their soldiers' engaged
            // flags. Results therefore depend on the order, as later shooters look past soldiers
            // already engaged by earlier ones.
            UpdateReach(*field[s].apUnit[i], field[o].apUnit, field[o].nNum, hq[o], doors, doorNum, forts, fortNum, R);
        }
    }

    // 10. The headquarters' reach.
    const int32_t hqReach = nAdjustParam(kParamHeadQuartersReach) * kMilliMeter;
    for (int32_t s = 0; s < 2; ++s) {
        if (hq[s] == nullptr || finder == nullptr) {
            continue;
        }
        const SBtlPathNode* from = finder->psGetNodeOfMilliMeter(hq[s]->ptGetCenter());
        // Only units already inside the watch are tested, so a headquarters reach set larger than
        // the watch has no effect beyond the watch.
        for (const SFocusableObjNode* node = m_aHeadQuartersThreat[s].psGetNodeAt(0); node != nullptr; node = node->pNext) {
            U* unit = pUnitOf(node);
            if (unit == nullptr) {
                continue;
            }
            // The finder is given an unlimited range because only its yes or no matters here; the
            // distance is judged against hqReach instead.
            int32_t range = kUnlimited;
            if (finder->bAcceptIndirectAttack(from, unit->psGetCommanderBtlPathNode(), &range) &&
                nDistance(hq[s]->ptGetCenter(), unit->ptGetCommanderPos()) < hqReach) {
                SetFlag(*unit, U::kUnitNearEnemyHeadQuarters, true);
            }
        }
    }

    // 11. Direct contact is mutual.
    for (int32_t id = 0; id < 16; ++id) {
        U* unit = m_apUnits[id];
        if (unit == nullptr || !unit->isCreated()) {
            continue;
        }
        const CFocusableObjList* sight = unit->pcGetUnitList(U::UNIT_LIST_SIGHT);
        // Walking side 0 is enough, as each pair is checked in both directions. A pair is found
        // only through the sight list of the side 0 unit.
        for (const SFocusableObjNode* node = sight->psGetNodeAt(0); node != nullptr; node = node->pNext) {
            U* other = pUnitOf(node);
            if (other == nullptr) {
                continue;
            }
            const SFocusableObjNode* mine = unit->pcGetUnitList(U::UNIT_LIST_CONTACT)->psSearchObj(other);
            const SFocusableObjNode* theirs = other->pcGetUnitList(U::UNIT_LIST_CONTACT)->psSearchObj(unit);
            // If only this unit has the contact, the other gets it too with the same distance, and
            // the unit leaves the other's ranged list, because contact takes the place of
            // shooting. A unit in ambush is not mirrored, so the enemy's lists do not reveal it.
            if (mine != nullptr && theirs == nullptr && !bHasFlag(*unit, U::kUnitInAmbush)) {
                const int32_t value = mine->nValue;
                AddTo(*other, U::UNIT_LIST_CONTACT, unit, value);
                AddTo(*other, U::UNIT_LIST_ATTACK_RANGE, unit, value);
                other->pcGetUnitList(U::UNIT_LIST_RANGED)->Delete(unit, -1);
            } else if (theirs != nullptr && mine == nullptr && !bHasFlag(*other, U::kUnitInAmbush)) {
                const int32_t value = theirs->nValue;
                AddTo(*unit, U::UNIT_LIST_CONTACT, other, value);
                AddTo(*unit, U::UNIT_LIST_ATTACK_RANGE, other, value);
                unit->pcGetUnitList(U::UNIT_LIST_RANGED)->Delete(other, -1);
            }
        }
    }

    for (U* unit : m_apUnits) {
        if (unit == nullptr || !unit->isCreated()) {
            continue;
        }
        // 12. The fighting mode follows where the state's target lies.
        const IBtlFocusableObj* target = unit->rGetStateStack().pcGetAimTarget();
        // If the target is in neither list, or there is none, the mode chosen in the reset stays.
        if (target != nullptr && bInList(*unit, U::UNIT_LIST_RANGED, target)) {
            SetFlag(*unit, U::kUnitRangedMode, true);
        } else if (target != nullptr && bInList(*unit, U::UNIT_LIST_CONTACT, target)) {
            SetFlag(*unit, U::kUnitRangedMode, false);
        }
    }
    // Runs after step 12 because it overrides it: being attacked at close quarters outweighs a
    // target that lies at range.
    for (U* unit : m_apUnits) {
        if (unit == nullptr || !unit->isCreated() ||
            (unit->nGetHeikaCategory() != kBowCategory && static_cast<int32_t>(unit->eGetHeika()) != kSiegeArms)) {
            continue;
        }
        // 13. Archers and siege units under close attack leave their ranged fight.
        const CFocusableObjList* threat = unit->pcGetUnitList(U::UNIT_LIST_THREAT);
        for (const SFocusableObjNode* node = threat->psGetNodeAt(0); node != nullptr; node = node->pNext) {
            const U* attacker = pUnitOf(node);
            // An attacker in ranged mode does not count as close. The loop clears this flag as it
            // goes, so an attacker with a lower id that has just been forced out of ranged mode
            // does count.
            if (attacker == nullptr || bHasFlag(*attacker, U::kUnitRangedMode)) {
                continue;
            }
            SetFlag(*unit, U::kUnitRangedMode, false);
            CFocusableObjList* ranged = unit->pcGetUnitList(U::UNIT_LIST_RANGED);
            // The ranged list names the entries to remove from the attack range, so it must be
            // emptied only afterwards. Contacts remain in the attack range.
            unit->pcGetUnitList(U::UNIT_LIST_ATTACK_RANGE)->Delete(ranged);
            ranged->ClearAll();
            break;
        }
    }
    // 14. The circle-attack lists.
    for (U* unit : m_apUnits) {
        if (unit != nullptr && unit->isCreated()) {
            unit->UpdateListUnitInCircleAttack();
        }
    }
}

// Measures one unit against the objects and enemy units of the other side, soldier by soldier. It
// needs the reach lists and soldier targets cleared, the sight and spotted flags set and the boxes
// taken. Anything one soldier reaches enters the unit's attack range and either contact or ranged,
// but soldiers receive a target only when it belongs to the state's target T. Objects come first;
// a soldier given one is then skipped in the unit part.
void CUnitManager::UpdateReach(CUnitFormation& unit, CUnitFormation* const* enemies, int32_t enemyNum,
                               IBtlFocusableObj* enemyHeadQuarters, IBtlFocusableObj* const* doors, int32_t doorNum,
                               IBtlFocusableObj* const* forts, int32_t fortNum, int32_t R)
{
    CBtlPathFinder* finder = g_pBtlPathFinder;
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const int32_t s = unit.eGetBattleSide();
    const int32_t o = 1 - s;
    const IBtlFocusableObj* T = unit.rGetStateStack().pcGetAimTarget();
    const int32_t r = unit.nGetBattleValue(U::BATTLE_VALUE_RANGE) * kMilliMeter;
    const bool siege = static_cast<int32_t>(unit.eGetHeika()) == kSiegeArms;
    const CNPOINT at = unit.ptGetCommanderPos();
    const int32_t figures = std::min(unit.nGetFormationCount(), unit.nGetFigureNum());

    // a. Objects.
    if (!bNodeFlag(unit.psGetCommanderBtlPathNode(), kNoObjectReachFlags)) {
        SObjectReach objs[1 + CBtlObjManager::kGateNum + CBtlObjManager::kFortNum] = {};
        int32_t num = 0;
        // The flag is shared by the side: one unit that sees the headquarters makes it a candidate
        // for all the units of that side.
        if (enemyHeadQuarters != nullptr && static_cast<CBtlBaseObj*>(enemyHeadQuarters)->isEnemyInSight()) {
            objs[num++] = {enemyHeadQuarters, true, false};
        }
        if (s == 0) {
            for (int32_t n = 0; n < doorNum; ++n) {
                if (static_cast<CBtlBaseObj*>(doors[n])->isEnemyInSight()) {
                    objs[num++] = {doors[n], false, true};
                }
            }
            for (int32_t n = 0; n < fortNum; ++n) {
                if (static_cast<CBtlBaseObj*>(forts[n])->isEnemyInSight()) {
                    objs[num++] = {forts[n], false, false};
                }
            }
        }
        for (int32_t n = 0; n < num; ++n) {
            IBtlFocusableObj* obj = objs[n].pObj;
            CNPOINT centre;
            obj->ptGetTargetMilliMeterPos(centre);
            int32_t range = r;
            const bool canShoot = unit.bAlwaysRanged() && finder != nullptr &&
                                  finder->bAcceptIndirectAttack(at, centre, &range);
            // Only shooting at the headquarters depends on the other side's reserve; direct reach
            // does not. Without a scene the reserve counts as none.
            const bool reserve = !objs[n].bReserveNeeded || (scene != nullptr && scene->nGetYobihei(o) > 0);
            bool direct = false;
            bool any = false;
            for (int32_t k = 0; k < figures; ++k) {
                CUnitSoldier* soldier = unit.pcGetFigure(k);
                if (!soldier->bCanFight()) {
                    continue;
                }
                const CNPOINT pos = soldier->ptGetTargetMilliMeterPos();
                // For a door, the shooter must be siege arms and have this flag. For a fort or
                // headquarters, siege arms need the flag and other arms do not.
                const bool shootsObjects = (soldier->dwGetFightFlags() & CUnitSoldier::kFightShootsObjects) != 0;
                // Direct reach is tested first, so a soldier near enough for both strikes directly
                // and gets no shooting flag.
                if (bObjInRange(obj, pos, R)) {
                    direct = any = true;
                    if (T == obj) {
                        soldier->SetTarget(obj);
                    }
                } else if (reserve && (objs[n].bSiegeOnly ? siege && shootsObjects : !siege || shootsObjects) &&
                           canShoot && r > 0 && bObjInRange(obj, pos, r)) {
                    any = true;
                    if (T == obj) {
                        soldier->SetTarget(obj);
                        soldier->SetFightFlags(soldier->dwGetFightFlags() | CUnitSoldier::kFightShooting);
                    }
                }
            }
            if (any) {
                // For objects the value is the distance from the commander to the object's centre,
                // whereas enemy units below get the smallest distance found between soldiers.
                const int32_t d = nDistance(at, centre);
                AddTo(unit, U::UNIT_LIST_ATTACK_RANGE, obj, d);
                // One soldier in direct reach is enough to file the object under contact, even if
                // all the others could only shoot.
                AddTo(unit, direct ? U::UNIT_LIST_CONTACT : U::UNIT_LIST_RANGED, obj, d);
            }
        }
    }

    // b. Units.
    for (int32_t j = 0; j < enemyNum; ++j) {
        U& enemy = *enemies[j];
        if (!bHasFlag(enemy, U::kUnitSpotted)) {
            continue;
        }
        // The larger of direct reach and the unit's own range is used, so that the boxes rule out
        // a pair only when neither kind of attack could span the gap.
        if (m_aBox[unit.nGetUnitID()].bSurelyBeyond(m_aBox[enemy.nGetUnitID()], std::max(R, r))) {
            continue;
        }
        const CUnitSoldier* myCommander = unit.pcGetCommander();
        const CUnitSoldier* theirCommander = enemy.pcGetCommander();
        // Passed by pointer, so bAcceptIndirectAttack may change it; in the other branch it stays
        // at the unit's own range. Whether shooting is possible is decided once, between the
        // commanders, for all the soldiers.
        int32_t range = r;
        bool canShoot = false;
        if (unit.bHasRangedAttack() && finder != nullptr && myCommander != nullptr && theirCommander != nullptr) {
            canShoot = unit.bAlwaysRanged() ? finder->bAcceptIndirectAttack(myCommander, theirCommander, &range)
                                            : finder->bAcceptIndirectAttackYarihei(myCommander, theirCommander);
        }
        const bool isTarget = T == &enemy;
        // Read only if any or tookTarget is set, and both come with an update of minD, so the
        // unlimited start value does not reach a list.
        int32_t minD = kUnlimited;
        bool direct = false;
        bool any = false;
        bool tookTarget = false;
        const int32_t theirFigures = std::min(enemy.nGetFormationCount(), enemy.nGetFigureNum());
        for (int32_t k = 0; k < figures; ++k) {
            CUnitSoldier* soldier = unit.pcGetFigure(k);
            // A soldier with a target, whether an object from above or a figure of an earlier
            // enemy, is committed and adds nothing to the reach to further enemies.
            if (!soldier->bCanFight() || (soldier->dwGetFightFlags() & CUnitSoldier::kFightBarred) != 0 ||
                soldier->pcGetTarget() != nullptr) {
                continue;
            }
            const CNPOINT pos = soldier->ptGetTargetMilliMeterPos();
            const bool shootsObjects = (soldier->dwGetFightFlags() & CUnitSoldier::kFightShootsObjects) != 0;
            // The farthest distance that matters for this soldier. With R 2'048 and range 10'240,
            // a siege soldier without kFightShootsObjects gets 2'048 and one with it 10'240,
            // provided canShoot holds.
            const int32_t limit = std::max(R, (!siege || shootsObjects) && canShoot ? range : 0);
            for (int32_t m = 0; m < theirFigures; ++m) {
                CUnitSoldier* other = enemy.pcGetFigure(m);
                if ((other->dwGetFightFlags() & CUnitSoldier::kFightAbsent) != 0 ||
                    (other->dwGetCellFlags() & (CUnitSoldier::kCellDead | CUnitSoldier::kCellLeaving)) != 0) {
                    continue;
                }
                const CNPOINT to = other->ptGetTargetMilliMeterPos();
                // Spares the exact distance for figures clearly too far away; borderline ones go
                // on to the tests below.
                if (bSurelyBeyond(int64_t{to.x} - pos.x, int64_t{to.y} - pos.y, limit)) {
                    continue;
                }
                const int32_t d = nDistance(pos, to);
                // Being near is not enough: the path finder must also accept the attack between
                // the two soldiers. If it refuses, the pair can still qualify for shooting below.
                if (d < R && finder != nullptr && finder->bAcceptDirectAttack(soldier, other)) {
                    direct = any = true;
                    if (isTarget) {
                        soldier->SetTarget(other);
                        other->SetFightFlags(other->dwGetFightFlags() | CUnitSoldier::kFightEngaged);
                        tookTarget = true;
                    }
                    minD = std::min(minD, d);
                    continue;
                }
                if ((!siege || shootsObjects) && canShoot && d < range) {
                    any = true;
                    // Must be read before the flag is set just below, or each target would look
                    // already engaged.
                    const bool wasEngaged = (other->dwGetFightFlags() & CUnitSoldier::kFightEngaged) != 0;
                    if (isTarget) {
                        soldier->SetFightFlags(soldier->dwGetFightFlags() | CUnitSoldier::kFightShooting);
                        soldier->SetTarget(other);
                        other->SetFightFlags(other->dwGetFightFlags() | CUnitSoldier::kFightEngaged);
                        tookTarget = true;
                    }
                    minD = std::min(minD, d);
                    // Spreads the fire: a shooter stops at the first figure nobody had engaged and
                    // otherwise looks on, a later match replacing its target. For an enemy that is
                    // not T there is no early stop, so all figures are measured for minD.
                    if (isTarget && !wasEngaged) {
                        break;
                    }
                }
            }
        }
        // An enemy in ambush can still be attacked when it is the state's target, but it does not
        // enter this unit's lists.
        if (any && !bHasFlag(enemy, U::kUnitInAmbush)) {
            AddTo(unit, U::UNIT_LIST_ATTACK_RANGE, &enemy, minD);
            AddTo(unit, direct ? U::UNIT_LIST_CONTACT : U::UNIT_LIST_RANGED, &enemy, minD);
        }
        // The threat list names only units whose soldiers really took this enemy as target, not
        // all that could reach it. Step 13 uses it to find close attackers.
        if (tookTarget) {
            AddTo(enemy, U::UNIT_LIST_THREAT, &unit, minD);
        }
    }
}

// Turns the spotted flags into what each side knows, announces new sightings and refreshes the
// highlight. It must run after UpdatePositionalRelation, which rebuilds both the flags and the
// tactic-range lists.
void CUnitManager::UpdatePositionalRelationDisplay()
{
    if (m_ListAll.nGetCount() == 0) {
        return;
    }
    CBtlSceneManager* scene = g_pBtlSceneManager;
    const bool mapWar = scene != nullptr && scene->isMapWar() != 0;
    for (int32_t v = 0; v < 2; ++v) {
        uint32_t collected = 0;
        uint32_t own = 0;
        for (int32_t id = 0; id < kUnitNum; ++id) {
            const U* unit = m_apUnits[id];
            if (unit == nullptr || !unit->isCreated()) {
                continue;
            }
            const uint32_t bit = 1u << id;
            // A side knows its own units without any spotting, and they are never announced to it.
            if ((id < 16 ? 0 : 1) == v) {
                own |= bit;
                continue;
            }
            if (!bHasFlag(*unit, U::kUnitSpotted)) {
                continue;
            }
            collected |= bit;
            const bool player = scene != nullptr && (scene->byGetPlayerSideMask() >> v & 1u) != 0;
            // New means absent from the mask of the previous call. Since player is true only with
            // a scene, scene can be used inside the branch.
            if ((m_adwSeenMask[v] & bit) == 0 && player && !mapWar) {
                // Newly spotted: a flare on the mini-map, the spotted sound and, in a tutorial
                // battle, the first-spotting tutorial.
                scene->rGetMiniMapWindow().CreateFlare(unit->ptGetCommanderPos());
                unit->PlayShot3DSE(kSpottedSound, 0);
                PlaySpottingTutorial(*scene, *unit);
            }
        }
        // The mask is replaced, not added to, so a unit lost from sight is announced again when it
        // is next spotted. It is kept for sides without a player too. With own units 0 and 1 and
        // enemy 16 spotted, side 0 stores 0x10003.
        m_adwSeenMask[v] = collected | own;
    }
    U* shown = pcGetSenpouUnitFormation();
    for (U* unit : m_apUnits) {
        if (unit != nullptr && unit->isCreated()) {
            // Cleared on all created units first, so the highlight disappears when the selection
            // ends or a unit leaves the range.
            SetFlag(*unit, U::kUnitTacticHighlight, false);
        }
    }
    const CFocusableObjList* range = shown != nullptr ? shown->pcGetUnitList(U::UNIT_LIST_TACTIC_RANGE) : nullptr;
    for (const SFocusableObjNode* node = range != nullptr ? range->psGetNodeAt(0) : nullptr; node != nullptr;
         node = node->pNext) {
        U* unit = pUnitOf(node);
        // Without this test the highlight would show the player a unit that the viewing side
        // cannot see.
        if (unit != nullptr && bIsVisibleFromViewSide(unit->nGetUnitID())) {
            SetFlag(*unit, U::kUnitTacticHighlight, true);
        }
    }
}

// Finds which grouped units march together: first the direct pairs of one side that are near
// enough, then the chains that these pairs form.
void CUnitManager::UpdateConcerted()
{
    if (m_ListAll.nGetCount() == 0) {
        return;
    }
    for (U* unit : m_apUnits) {
        if (unit != nullptr) {
            // Reset on units not created as well, since the merging below reads the mask of any
            // non-null unit.
            unit->SetMarchGroup(0);
        }
    }
    for (int32_t id = 0; id < kUnitNum; ++id) {
        U* unit = m_apUnits[id];
        if (unit == nullptr || !unit->isCreated()) {
            continue;
        }
        const int32_t first = id < 16 ? 0 : 16;
        for (int32_t other = first; other < first + 16; ++other) {
            U* partner = m_apUnits[other];
            const uint32_t bit = 1u << other;
            if (partner == nullptr || partner == unit || !partner->isCreated() || (unit->dwGetGroupMask() & bit) == 0 ||
                (unit->dwGetMarchGroup() & bit) != 0) {
                continue;
            }
            if (nDistance(unit->ptGetCommanderPos(), partner->ptGetCommanderPos()) <= kMarchReach) {
                // Both masks get the bit even if only one unit's group mask names the other, so
                // the relation is mutual.
                unit->SetMarchGroup(unit->dwGetMarchGroup() | bit);
                partner->SetMarchGroup(partner->dwGetMarchGroup() | 1u << id);
            }
        }
    }
    // Repeats until nothing changes, so that chains of any length join. If 1 is near 2 and 2 near
    // 3, unit 1 takes 3 over from unit 2 and unit 3 takes 1, though they may be too far apart
    // themselves. Bits are only added, so the loop ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (int32_t id = 0; id < kUnitNum; ++id) {
            U* unit = m_apUnits[id];
            if (unit == nullptr) {
                continue;
            }
            const int32_t first = id < 16 ? 0 : 16;
            uint32_t merged = unit->dwGetMarchGroup();
            for (int32_t other = first; other < first + 16; ++other) {
                if ((unit->dwGetMarchGroup() >> other & 1u) != 0 && m_apUnits[other] != nullptr) {
                    merged |= m_apUnits[other]->dwGetMarchGroup();
                }
            }
            // The partners' masks contain this unit itself; its own bit is removed so that a group
            // lists only the others.
            merged &= ~(1u << id);
            if (merged != unit->dwGetMarchGroup()) {
                unit->SetMarchGroup(merged);
                changed = true;
            }
        }
    }
}

// Brings everything up to date at once with a full pass instead of waiting for the tick that would
// run one. Conditions and statuses are updated last, after the relations and flags are new.
void CUnitManager::UpdateAfterDirrection()
{
    UpdatePositionalRelation(1);
    UpdatePositionalRelationDisplay();
    for (U* unit : m_apUnits) {
        if (unit != nullptr && unit->isCreated()) {
            unit->UpdateCondition();
            unit->UpdateStatus();
        }
    }
}

// Gives a unit only when exactly one created unit is selected: none or several give null, and so
// does a scene without a user army. UpdatePositionalRelationDisplay then shows no tactic-range
// highlight.
CUnitFormation* CUnitManager::pcGetSenpouUnitFormation() const
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || scene->nGetUserArmy(0) < 0) {
        return nullptr;
    }
    U* found = nullptr;
    for (U* unit : m_apUnits) {
        if (unit == nullptr || !unit->isCreated() || (unit->dwGetDispFlags() & U::kDispSelected) == 0) {
            continue;
        }
        // A second selected unit makes the choice ambiguous, so the search ends with null.
        if (found != nullptr) {
            return nullptr;
        }
        found = unit;
    }
    return found;
}
