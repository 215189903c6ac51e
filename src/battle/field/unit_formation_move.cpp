// A battle unit's movement: its speed on the terrain, the path it makes to an ordered point, the
// head's advance along the path no further than its own figures allow, the rows' trail behind the
// head (finding an enemy hidden in its way), the figures' steps to their slots, stopping, and the move
// off a square it must not stand on.
#include <algorithm>
#include <climits>

#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"

namespace {

using N = SBtlPathNode;

constexpr int32_t kTerrainKinds = 32;
constexpr int32_t kTerrainClasses = 11;
// The terrain factors in tenths: every kind 10 in classes 0..9 but the river kinds 21 and 22, and the
// forest (6, 23) and marsh (7, 24) kinds, whose factors the tuning parameters give; class 10 stops.
constexpr int32_t kRiver[10] = {7, 5, 7, 5, 5, 7, 5, 7, 5, 5};
// The first parameters of the forest and marsh factors.
constexpr int32_t kParamForest = 1191;
// Five parameters serve ten terrain classes, so the class is taken modulo 5 when the forest factor
// is read.
constexpr int32_t kParamForestNum = 5;
constexpr int32_t kParamMarsh = 1196;
// Search flags of the head's and rows' points.
constexpr uint32_t kMoveFlags = 320;
constexpr uint32_t kSoldierFlags = 256;
// The look-ahead: at least two squares, five ticks' march.
constexpr int32_t kLookAheadMin = 102'400;
constexpr int32_t kLookAheadTicks = 5;
// Path squares of the special kinds, looked for around the stop element.
constexpr uint32_t kSpecialSquares = 0x20300;
// The window starts up to ten squares behind the current one and is 21 long: ten before, the
// square itself and ten after. Near the path's start fewer squares lie behind, and the window
// reaches further ahead instead.
constexpr int32_t kSpecialBack = 10;
constexpr int32_t kSpecialAhead = 21;
// The time a unit may stand on a square it must not stand on.
constexpr int32_t kUnsafeMs = 5'000;
// The lunge toward the target: its reach, longer in a special attack, and how often cavalry lunges.
constexpr int32_t kLunge = 20'480;
constexpr int32_t kLungeSpecial = 81'920;
constexpr int32_t kLungeEveryMs = 10'000;
constexpr int32_t kCavalry = 1;
// The secret plan that keeps the enemy out of a side's headquarters.
constexpr EHisaku kHisakuHoldHeadQuarters = static_cast<EHisaku>(19);
// Grid flags of the squares next to an obstacle, per side.
constexpr uint32_t kNextToObstacle[2] = {N::kFlagCheckZone1, N::kFlagCheckZone0};

// Returns tenths of full pace, 0 meaning the unit cannot advance there. The class check comes
// first because the class also indexes the ten-entry river table; class 10 and anything out of
// range end there with 0.
int32_t nTerrainFactor(int32_t kind, int32_t terrainClass)
{
    if (terrainClass < 0 || terrainClass >= kTerrainClasses - 1) {
        return 0;
    }
    switch (kind) {
    case 6:
    case 23:
        // Classes 0..4 and 5..9 share the parameters: class 7 reads 1191 + 7 % 5 = 1193.
        return nAdjustParam(kParamForest + terrainClass % kParamForestNum);
    case 7:
    case 24:
        // Marsh has one parameter per class, 1196 for class 0 up to 1205 for class 9.
        return nAdjustParam(kParamMarsh + terrainClass);
    case 21:
    case 22:
        return kRiver[terrainClass];
    default:
        return kind >= 0 && kind < kTerrainKinds ? 10 : 0;
    }
}

int32_t nDistance(const CNPOINT& a, const CNPOINT& b) { return CUnitManager::nPointNorm(a - b); }

bool isTopState(int32_t state, std::initializer_list<int32_t> states)
{
    return std::find(states.begin(), states.end(), state) != states.end();
}

CBtlPathFinder* pFinder() { return g_pBtlPathFinder; }

}  // namespace

// The distance covered in one tick at a position. The division by 20 makes a factor of 10 worth
// half the mobility: mobility 8,000 gives 4,000 on ordinary ground and 2,000 where the factor is
// 5. Without a path finder or a node the terrain counts as kind 0. The product is taken in 64 bits
// so that a large mobility cannot overflow.
int32_t CUnitFormation::nGetSpeed(const CNPOINT& position) const
{
    const SBtlPathNode* node = pFinder() != nullptr ? pFinder()->psGetNodeOfMilliMeter(position) : nullptr;
    const int32_t factor = nTerrainFactor(node != nullptr ? node->byTerrain : 0, m_nTerrainClass);
    return static_cast<int32_t>(int64_t{nGetBattleValue(BATTLE_VALUE_MOBILITY)} * factor / 20);
}

// Stores the pace on the commander's square. Other members of the group read this stored value,
// and the movement code compares the group's pace with it, so it has to be refreshed before they
// do.
void CUnitFormation::UpdateMinSpeed() { m_nMinSpeed = nGetSpeed(ptGetCommanderPos()); }

// The slowest stored pace among this unit and the members of its group that are on the move. The
// result is at most m_nMinSpeed; callers take equality to mean that the unit sets its own pace and
// then measure the terrain point by point, while a lower value is used flat, whatever the ground.
int32_t CUnitFormation::nGetGroupSpeed() const
{
    int32_t speed = m_nMinSpeed;
    const CUnitManager* units = g_pUnitManager;
    if (units == nullptr || m_dwGroupMask == 0) {
        return speed;
    }
    // The mask has one bit per unit number, 0..15 for one side and 16..31 for the defence; only
    // the unit's own half is looked at.
    const int32_t first = eGetBattleSide() == BTL_SIDE_DEFENCE ? 16 : 0;
    for (int32_t id = first; id < first + 16; ++id) {
        const CUnitFormation* other = (m_dwGroupMask & (1u << id)) != 0 ? units->pcGetUnit(id) : nullptr;
        if (other == nullptr) {
            continue;
        }
        // One member with an attack target ends the common pace: the unit's own value is returned
        // even if a slower member was already found in the loop.
        if (other->m_StateStack.pcGetAttackTarget() != nullptr) {
            return m_nMinSpeed;
        }
        const int32_t state = other->eGetState();
        // Weakened members and those in other states are passed over, so a standing unit does not
        // hold the group back.
        if ((other->m_dwState & kUnitWeakened) == 0 &&
            isTopState(state, {UNIT_STATE_MOVE_POS, UNIT_STATE_MOVE_ENEMY, UNIT_STATE_DEBACLE, UNIT_STATE_AVOID})) {
            speed = std::min(speed, other->m_nMinSpeed);
        }
    }
    return speed;
}

// Without a commander figure the head's position stands in, so callers need no check of their own.
CNPOINT CUnitFormation::ptGetCommanderPos() const
{
    return m_pcCommander != nullptr ? m_pcCommander->ptGetTargetMilliMeterPos() : m_ptPos;
}

// Tries up to three searches, from the strictest to the loosest, and stops at the first that
// succeeds: the flags with kPathMiddleRefused added, the flags as given, then no flags. The
// way-point index goes back to 0 before the first try, so it is reset even when all of them fail.
bool CUnitFormation::bMakePath(const CNPOINT& from, const CNPOINT& to, uint32_t flags, int32_t tryWithBit4,
                               const CBtlPathList* wayPoints)
{
    CBtlPathFinder* finder = pFinder();
    if (finder == nullptr || m_pPath == nullptr) {
        return false;
    }
    m_nWayPointIndex = 0;
    // Skipped when the caller's flags already hold the bit, since the next search would be the
    // same one.
    if (tryWithBit4 != 0 && (flags & CBtlPathFinder::kPathMiddleRefused) == 0 &&
        finder->bMakePath(m_pPath, from, to, this, flags | CBtlPathFinder::kPathMiddleRefused, wayPoints)) {
        return true;
    }
    if (finder->bMakePath(m_pPath, from, to, this, flags, wayPoints)) {
        return true;
    }
    // With flags of 0 the search above was already the loosest, so it is not repeated.
    return flags != 0 && finder->bMakePath(m_pPath, from, to, this, 0, wayPoints);
}

// Makes the path through the stored middle targets and, for a unit that was not already marching
// freely, forms it up anew before it sets out. The result tells only whether a path was made.
bool CUnitFormation::bMoveCommand(const CNPOINT& destination, uint32_t flags)
{
    CBtlPathList wayPoints;
    for (int32_t k = 0; k < m_nMiddleTargetNum; ++k) {
        wayPoints.AddAtTail(m_aptMiddleTarget[k], m_aptMiddleTarget[k]);
    }
    const CFocusableObjList* threat = pcGetUnitList(UNIT_LIST_THREAT);
    const bool threatened = threat != nullptr && threat->nGetCount() != 0;
    // Marching freely means moving, with no unit on the threat list and no attack target, unless
    // the unit is in ranged mode. Such a unit keeps its rows as they trail and simply takes the
    // new path.
    const bool marching = (m_dwState & kUnitMoving) != 0 &&
                          (m_StateStack.pcGetAttackTarget() == nullptr || (m_dwState & kUnitRangedMode) != 0) && !threatened;
    const bool made = bMakePath(ptGetCommanderPos(), destination, flags, 0, &wayPoints);
    wayPoints.ClearAll();
    if (marching || !made) {
        return made;
    }
    // On a slow square, where ManagedMove puts the unit in column, the new path is accepted but
    // the rows and figures are left as they stand.
    if (m_psCommanderNode != nullptr && m_psCommanderNode->isFlag(N::kFlagSlow)) {
        return true;
    }
    ResetFormationHead();
    AlignSubFormation();
    SoldierReformation(m_eFormationSize, m_eFormationType);
    return true;
}

// Empties the path and returns to the first leg. The path mark is taken off the figures of the
// present formation at the same time, as it refers to the path that is gone.
void CUnitFormation::ClearPath()
{
    if (m_pPath != nullptr) {
        m_pPath->Clear();
    }
    m_nWayPointIndex = 0;
    for (int32_t k = 0; m_pFigures != nullptr && k < std::min(m_nFormationCount, m_nFigureNum); ++k) {
        m_pFigures[k].SetCellFlags(m_pFigures[k].dwGetCellFlags() & ~CUnitSoldier::kCellPathMark);
    }
}

// A unit without a path counts as being on its last leg, as does one whose current leg has no
// recorded end or ends at the path's tail. The index is clamped because it is used on a fixed
// array.
bool CUnitFormation::isLastLeg() const
{
    if (m_pPath == nullptr || m_pPath->nodes.isEmpty()) {
        return true;
    }
    const int32_t leg = std::clamp(m_nWayPointIndex, 0, SBtlPath::kLegNum - 1);
    const SBtlPathListElem* end = m_pPath->apsLegEnd[leg];
    return end == nullptr || end == m_pPath->nodes.psGetTail();
}

// The square the current leg leads to: the leg's recorded end while way-points remain, otherwise
// the path's tail. m_pPath must not be null here; the callers check it first.
SBtlPathListElem* CUnitFormation::psWayPointElement() const
{
    const int32_t leg = std::clamp(m_nWayPointIndex, 0, SBtlPath::kLegNum - 1);
    SBtlPathListElem* end = m_pPath->wayPoints.isEmpty() ? nullptr : m_pPath->apsLegEnd[leg];
    return end != nullptr ? end : m_pPath->nodes.psGetTail();
}

// Removes the way-point just reached and moves on to the next leg. The index stays put once the
// list is empty, so it does not run past the last leg: with two way-points left, the first call
// raises it by one and the second leaves it.
void CUnitFormation::DropFirstWayPoint()
{
    if (SBtlPathListElem* first = m_pPath->wayPoints.psGetFirst(); first != nullptr) {
        m_pPath->wayPoints.Delete(first->psNode);
    }
    if (!m_pPath->wayPoints.isEmpty()) {
        m_nWayPointIndex = std::min(m_nWayPointIndex + 1, kMiddleTargetMax);
    }
}

// Halts the unit on its path without discarding it. Searching back from the way-point finds the
// farthest square its figures hold, which becomes the current one, so a later march resumes from
// there.
void CUnitFormation::ForceStop()
{
    if (m_pPath == nullptr || m_pPath->nodes.isEmpty()) {
        return;
    }
    for (SBtlPathListElem* e = psWayPointElement(); e != nullptr && e->psNode != nullptr; e = e->psPrev) {
        if (bHoldsFigure(e)) {
            // Setting the destination to the head's own position makes its next step zero. When
            // the square is already the current one nothing changes, and a step under way may be
            // finished.
            if (e != m_pPath->psCurrent) {
                m_ptHeadDestination = m_ptPos;
                m_pPath->psCurrent = e;
            }
            return;
        }
    }
    // No figure holds a path square. A current square that is already known is kept; otherwise the
    // path's first square is taken.
    if (m_pPath->psCurrent == nullptr) {
        m_pPath->psCurrent = m_pPath->nodes.psGetFirst();
        m_ptHeadDestination = m_ptPos;
    }
}

// Tests whether the front rank could stand with the head at centre, facing from previous to
// centre. Gates and the enemy headquarters are tested with one figure of column 0, enemy units
// with the whole front rank. What is in the way is left in m_pBlockingObj and m_dwBlockingUnits
// for the unit to act on.
bool CUnitFormation::bFrontBlocked(const CNPOINT& centre, const CNPOINT& previous)
{
    CNPOINT direction;
    // Without a distance between the two points there is no direction to place the slots by, and
    // the way counts as free.
    if (CUnitManager::nPointScale(&direction, centre - previous, kDirectionLength) == 0) {
        return false;
    }
    const CBtlObjManager* objects = g_pBtlObjManager;
    CBtlPathFinder* finder = pFinder();
    const int32_t side = eGetBattleSide() == BTL_SIDE_DEFENCE ? 1 : 0;
    CBtlObjHeadQuarters* enemyHq = objects != nullptr ? objects->pcGetHeadQuartersBySide(1 - side) : nullptr;
    for (int32_t k = 0; k < std::min(m_nFormationCount, m_nFigureNum); ++k) {
        const CUnitSoldier& figure = m_pFigures[k];
        if ((figure.dwGetCellFlags() & CUnitSoldier::kCellFrontRank) == 0 || figure.nGetColumn() != 0) {
            continue;
        }
        const CNPOINT slot = ptGetRelativePosEnterable(centre, direction.x, direction.y, figure.nGetRow(), 0);
        const SBtlPathNode* node = finder->psGetNodeOfMilliMeter(slot);
        // The object number is compared with kGateNum before it is used to fetch a gate.
        if (node->isFlag(N::kFlagGate) && node->uiObject < CBtlObjManager::kGateNum) {
            CBtlObjDoor* gate = objects != nullptr ? objects->pcGetGate(static_cast<int32_t>(node->uiObject)) : nullptr;
            if (gate != nullptr && !gate->isPassable(eGetBattleSide())) {
                m_pBlockingObj = gate;
                return true;
            }
        }
        if (enemyHq != nullptr && node->isFlag(side == 0 ? N::kFlagHeadQuarters1 : N::kFlagHeadQuarters0)) {
            m_pBlockingObj = enemyHq;
            return true;
        }
        // One front figure of column 0 is enough; the loop ends with the first that is found.
        break;
    }
    const uint32_t enemies = N::uiSideUnits(1 - side);
    for (int32_t k = 0; k < std::min(m_nFormationCount, m_nFigureNum); ++k) {
        const CUnitSoldier& figure = m_pFigures[k];
        if ((figure.dwGetCellFlags() & CUnitSoldier::kCellFrontRank) == 0) {
            continue;
        }
        const CNPOINT slot =
            ptGetRelativePosEnterable(centre, direction.x, direction.y, figure.nGetRow(), figure.nGetColumn());
        const uint32_t own = finder->psGetNodeOfMilliMeter(slot)->uiGetInfo(SUnitInfo::eINFO_OWN);
        // Units of both sides are gathered here, the unit itself left out, but only an enemy makes
        // the way blocked. The bits are added to those already in the mask.
        m_dwBlockingUnits |= own & ~N::uiUnitBit(m_nUnitID);
        // A unit in unhindered retreat passes through enemies, and it does not uncover an ambush
        // on its way either.
        if (!m_bUnhinderedRetreat && (own & enemies) != 0) {
            // An enemy in ambush ahead is discovered.
            for (int32_t id = 0; id < 32 && g_pUnitManager != nullptr; ++id) {
                // The search goes up from number 0 and stops at the first unit in ambush, so one
                // call uncovers at most one.
                CUnitFormation* other = (own & enemies & (1u << id)) != 0 ? g_pUnitManager->pcGetUnit(id) : nullptr;
                if (other != nullptr && (other->m_dwState & kUnitInAmbush) != 0) {
                    DiscoverAmbush(*other);
                    break;
                }
            }
            return true;
        }
    }
    return false;
}

// A campaign unit waiting for a point without being held there stops waiting once it is this near.
static constexpr int32_t kWaitPointReached = 260'000;

// Plans the tick that ManagedMove carries out: first the head's destination along the path, then
// the rows' targets behind it. The head's advance is tied to the squares its figures hold, which
// keeps it from running away from them.
void CUnitFormation::UpdateDst()
{
    // Cleared first, so that a tick that plans no whole step does not leave the previous tick's
    // pace for ManagedMove to compare with.
    m_nHeadStep = 0;
    const CBtlSceneManager* battle = g_pBtlSceneManager;
    if (m_pWaitObj != nullptr && m_nWaiting == 0 && m_pWaitObj->eGetObjType() == BTL_OBJ_POINT && battle != nullptr &&
        battle->isCampaign() != 0) {
        CNPOINT point;
        m_pWaitObj->ptGetTargetMilliMeterPos(point);
        if (CUnitManager::nPointNorm(point - m_ptPos) < kWaitPointReached) {
            m_pWaitObj = nullptr;
        }
    }
    IBtlFocusableObj* target = m_StateStack.pcGetAttackTarget();
    // An attack target stops the march, except a routed unit, which may be followed. The return
    // also skips the rows' planning, so their targets stay as they were.
    if (target != nullptr &&
        (target->eGetObjType() != BTL_OBJ_UNIT || (static_cast<CUnitFormation*>(target)->m_dwState & kUnitRouted) == 0)) {
        ForceStop();
        return;
    }
    const int32_t group = nGetGroupSpeed();
    const bool own = group == m_nMinSpeed;
    // At its own pace the unit is slowed by the ground under the given point; at the group's pace
    // the ground is not looked at again.
    const auto speedAt = [&](const CNPOINT& p) { return own ? nGetSpeed(p) : group; };
    CBtlPathFinder* finder = pFinder();
    if (finder != nullptr && m_pPath != nullptr && !m_pPath->nodes.isEmpty()) {
        // a. The reference: the last path square the figures hold up to the current way-point.
        SBtlPathListElem* e0 = psWayPointElement();
        SBtlPathListElem* reference = nullptr;
        for (SBtlPathListElem* e = e0; e != nullptr && e->psNode != nullptr;) {
            if (!bHoldsFigure(e)) {
                e = e->psPrev;
                continue;
            }
            // The way-point is held and another follows: it is dropped and the search starts again
            // one square before the next one. The last way-point is not dropped here, as the end
            // of the path is handled below.
            if (e == e0 && m_pPath->wayPoints.nGetCount() > 1) {
                DropFirstWayPoint();
                e0 = psWayPointElement();
                e = e0->psPrev;
                continue;
            }
            reference = e;
            break;
        }
        // With no square held, the march goes on from the current square, or from the way-point
        // when there is none yet.
        if (reference == nullptr) {
            reference = m_pPath->psCurrent != nullptr ? m_pPath->psCurrent : e0;
        }
        if (reference == m_pPath->nodes.psGetTail()) {
            // b. The last square is held: straight on to the destination when nothing stands between.
            if (!finder->bIsCrossUnenterable(m_ptPos, m_pPath->ptTarget, nullptr, this, kMoveFlags)) {
                m_ptHeadDestination = m_pPath->ptTarget;
                // From here the head goes by its destination alone. With the path empty, neither
                // the formation nor its rows turn any more, so the unit arrives facing the way it
                // marched.
                m_pPath->Clear();
                m_nWayPointIndex = 0;
            }
        } else {
            // c. The look-ahead along the path from the reference.
            const int32_t side = eGetBattleSide() == BTL_SIDE_DEFENCE ? 1 : 0;
            // At a speed of 4,000 five ticks make 20,000 and the minimum of 102,400 holds; at
            // 24,000 the look-ahead is 120,000. Above 20,480 the speed decides.
            const int32_t lookAhead = std::max(kLookAheadMin, kLookAheadTicks * speedAt(m_ptPos));
            const uint32_t level = reference->psNode->uiStepLevel;
            const bool obstacleStart = reference->psNode->isFlag(kNextToObstacle[side]);
            const uint32_t enemyHq = side == 0 ? N::kFlagHeadQuarters1 : N::kFlagHeadQuarters0;
            SBtlPathListElem* accepted = nullptr;
            bool straight = false;
            CNPOINT previous = CBtlPathFinder::ptNodeCentre(*reference->psNode);
            for (SBtlPathListElem* e = reference; e != nullptr && e->psNode != nullptr; e = e->psNext) {
                const N& node = *e->psNode;
                const CNPOINT c = CBtlPathFinder::ptNodeCentre(node);
                // Levels are compared with the reference square, not with the square before: from
                // level 3 the look-ahead passes 4 and ends at 5. The casts to signed keep a lower
                // level from wrapping to a huge difference.
                const int32_t stepDiff = static_cast<int32_t>(node.uiStepLevel) - static_cast<int32_t>(level);
                if (stepDiff > 1 || stepDiff < -1 || nDistance(m_ptPos, c) > lookAhead) {
                    break;
                }
                // Squares the figures already hold are taken without the front test; the unit is
                // standing there.
                if (c == m_ptPos || bHoldsFigure(e)) {
                    accepted = e;
                    previous = c;
                    continue;
                }
                if (node.isFlag(enemyHq)) {
                    const CBtlSceneManager* scene = g_pBtlSceneManager;
                    // While the enemy's plan is in effect the look-ahead ends before the
                    // headquarters, unless the reference square already lies in one, so a unit
                    // inside can still move.
                    if (scene != nullptr && scene->eGetHisakuEffected(1 - side) == kHisakuHoldHeadQuarters &&
                        !reference->psNode->isFlag(N::kFlagHeadQuarters0 | N::kFlagHeadQuarters1)) {
                        break;
                    }
                    if (m_pPath->wayPoints.nGetCount() <= 1) {
                        e->psNode->AddInfo(SUnitInfo::eINFO_SPARE, m_nUnitID);
                    }
                    accepted = e;
                    previous = c;
                    continue;
                }
                // The square accepted before this one remains the goal, so the unit closes up to
                // the obstacle.
                if (bFrontBlocked(c, previous)) {
                    break;
                }
                if (e == e0) {
                    // The way-point's own square: the head goes onto it and waits for its figures.
                    accepted = e;
                    break;
                }
                // Next to an obstacle the look-ahead goes no further than this square, and the
                // step is tested against walls below. Aiming at a farther square could cut the
                // corner.
                if (obstacleStart || node.isFlag(kNextToObstacle[side])) {
                    accepted = e;
                    straight = true;
                    break;
                }
                accepted = e;
                previous = c;
            }
            // e. The head destination: at most a step of the speed towards the accepted square.
            if (accepted != nullptr) {
                const CNPOINT goal = CBtlPathFinder::ptNodeCentre(*accepted->psNode);
                const int32_t speed = speedAt(m_ptPos);
                const CNPOINT stepTo = ptStepTowards(m_ptPos, goal, speed);
                const bool stepped = nDistance(goal, m_ptPos) > speed;
                CNPOINT next = stepTo;
                // The step is split by axis and a blocked axis is dropped, so the head slides
                // along a wall: a step of (3,000, 4,000) with x blocked becomes (0, 4,000).
                if (straight) {
                    const CNPOINT onlyX(next.x, m_ptPos.y);
                    const CNPOINT onlyY(m_ptPos.x, next.y);
                    const bool crossX = finder->bIsCrossUnenterableForSoldierSq(
                        CBtlPathFinder::ptSquareOfMilliMeter(m_ptPos), onlyX, this, kSoldierFlags);
                    const bool crossY = finder->bIsCrossUnenterableForSoldierSq(
                        CBtlPathFinder::ptSquareOfMilliMeter(m_ptPos), onlyY, this, kSoldierFlags);
                    next = CNPOINT(crossX ? m_ptPos.x : next.x, crossY ? m_ptPos.y : next.y);
                    // Both axes can be free while the diagonal between them is not. The head then
                    // stays where it is for this tick.
                    if (finder->bIsCrossUnenterableForSoldierSq(CBtlPathFinder::ptSquareOfMilliMeter(m_ptPos), next,
                                                                this, kSoldierFlags)) {
                        next = m_ptPos;
                    }
                }
                m_ptHeadDestination = next;
                // A whole step of the pace (not cut short by the straight line's walls).
                m_nHeadStep = stepped && next == stepTo ? speed : 0;
                // The accepted square is where the next search falls back to when no figure holds
                // the path, and the centre of the window UpdateRowTargets examines.
                m_pPath->psCurrent = accepted;
                // Cleared before the rows are planned, because UpdateRowTargets sets it again if a
                // row's target still lies on a special square.
                m_dwState &= ~kUnitSpecialPath;
            }
        }
    }
    // Must follow the head's planning: the first row is placed behind the new head destination.
    UpdateRowTargets(group);
}

// Places the rows as a chain: the first trails the head's destination, each later one the new
// target and direction of the row before it. The rows therefore have to be worked from front to
// back.
void CUnitFormation::UpdateRowTargets(int32_t group)
{
    CBtlPathFinder* finder = pFinder();
    const bool hasPath = m_pPath != nullptr && !m_pPath->nodes.isEmpty();
    bool special = false;
    if (hasPath) {
        const SBtlPathListElem* e = m_pPath->psCurrent != nullptr ? m_pPath->psCurrent : m_pPath->nodes.psGetFirst();
        for (int32_t k = 0; k < kSpecialBack && e != nullptr && e->psPrev != nullptr && e->psPrev->psNode != nullptr;
             ++k) {
            e = e->psPrev;
        }
        for (int32_t k = 0; k < kSpecialAhead && e != nullptr && e->psNode != nullptr && !special; ++k, e = e->psNext) {
            special = e->psNode->isFlag(kSpecialSquares);
        }
    }
    const bool own = group == m_nMinSpeed;
    for (int32_t i = 0; i < std::min(m_nFormationDepth, kRowNum); ++i) {
        SRow& row = m_aRow[i];
        const CNPOINT reference = i == 0 ? m_ptHeadDestination : m_aRow[i - 1].ptTarget;
        const CNPOINT direction = i == 0 ? m_ptDirection : m_aRow[i - 1].ptDirection;
        CNPOINT step;
        CUnitManager::nPointScale(&step, direction, nGetSpacing(), kDirectionLength);
        const CNPOINT wanted = reference - step;
        // Walking from one spacing behind towards the reference, the last point before the first square
        // the row may not step onto (the reference when that is the first; the point behind when none is).
        row.ptTarget = finder != nullptr ? finder->ptSearchEnterableReverse(wanted, reference, this, kMoveFlags) : wanted;
        // A row turns only when its target is more than one step away; a small correction leaves
        // its direction alone, as otherwise the rows behind would swing with it.
        if (hasPath && nDistance(row.ptTarget, row.ptPrev) > (own ? nGetSpeed(row.ptPos) : group)) {
            CUnitManager::nPointScale(&row.ptDirection, row.ptTarget - row.ptPrev, kDirectionLength);
        }
        if (special && finder != nullptr && finder->psGetNodeOfMilliMeter(row.ptTarget)->isFlag(kSpecialSquares)) {
            m_dwState |= kUnitSpecialPath;
        }
    }
}

// Lands exactly on the goal when it is within one step, so nothing overshoots: over 10,000 at
// speed 4,000 the steps are 4,000, 4,000 and 2,000. A speed of 0 or below leaves the point where
// it is.
CNPOINT CUnitFormation::ptStepTowards(const CNPOINT& from, const CNPOINT& goal, int32_t speed)
{
    const int32_t distance = nDistance(goal, from);
    if (distance <= speed || distance == 0) {
        return goal;
    }
    CNPOINT step;
    CUnitManager::nPointScale(&step, goal - from, std::max(speed, 0));
    return from + step;
}

// Carries out the planned tick in a fixed order: the head, the rows, the formation type, the
// facing and last the figures, whose slots are asked for after the rows have moved.
void CUnitFormation::ManagedMove()
{
    const int32_t group = nGetGroupSpeed();
    const bool own = group == m_nMinSpeed;
    m_ptPrevHead = m_ptPos;
    const int32_t step = own ? nGetSpeed(m_ptPrevHead) : group;
    const int32_t distance = nDistance(m_ptHeadDestination, m_ptPrevHead);
    m_ptPos = ptStepTowards(m_ptPos, m_ptHeadDestination, step);
    // The formation turns only when the head steps along its way (a destination a whole step away or
    // farther; a step of exactly the distance lands on it, as the jump does): a head that lands on a
    // nearer destination keeps the direction it marched in. A destination this tick's step of the
    // same pace made is a whole step, though cutting it to whole millimetres (on a diagonal leg) left
    // it a little short.
    const bool wholeStep = distance >= step || (m_nHeadStep != 0 && m_nHeadStep == step);
    if (m_pPath != nullptr && !m_pPath->nodes.isEmpty() && distance != 0 && wholeStep) {
        CUnitManager::nPointScale(&m_ptDirection, m_ptHeadDestination - m_ptPrevHead, kDirectionLength);
    }
    bool narrow = false;
    CBtlPathFinder* finder = pFinder();
    for (int32_t i = 0; i < std::min(m_nFormationDepth, kRowNum); ++i) {
        SRow& row = m_aRow[i];
        // The old position is kept before the step, as UpdateCurtPos blends the two for the frames
        // between ticks.
        row.ptPrev = row.ptPos;
        row.ptPos = ptStepTowards(row.ptPos, row.ptTarget, own ? nGetSpeed(row.ptPrev) : group);
        // One row on a slow square is enough for the column, so the unit widens again only after
        // its last row has left the narrow ground.
        narrow = narrow || (finder != nullptr && finder->psGetNodeOfMilliMeter(row.ptPos)->isFlag(N::kFlagSlow));
    }
    const bool moving = !(m_ptPos == m_ptPrevHead);
    // The flag follows the head alone; rows and figures may still be closing up after it is
    // cleared.
    m_dwState = moving ? m_dwState | kUnitMoving : m_dwState & ~kUnitMoving;
    if (moving) {
        const EFormationType type = narrow ? FORMATION_TYPE_COLUMN : FORMATION_TYPE_NORMAL;
        if (type != m_eFormationType) {
            SoldierReformation(m_eFormationSize, type);
        }
    }
    m_nFacing = CUnitManager::nDirFromPt(m_ptDirection);
    // A target overrides the facing but not m_ptDirection, so the unit looks at its enemy while
    // its rows keep their line of march.
    if (IBtlFocusableObj* target = m_StateStack.pcGetAttackTarget(); target != nullptr) {
        CNPOINT at;
        switch (target->eGetObjType()) {
        case BTL_OBJ_UNIT:
            at = static_cast<const CUnitFormation*>(target)->ptGetCommanderPos();
            m_nFacing = CUnitManager::nDirFromPt(at - ptGetCommanderPos());
            break;
        case BTL_OBJ_HEADQUARTERS:
        case BTL_OBJ_FORT:
        case BTL_OBJ_DOOR:
            target->ptGetTargetMilliMeterPos(at);
            m_nFacing = CUnitManager::nDirFromPt(at - ptGetCommanderPos());
            break;
        default:
            break;
        }
    }
    // The figures walk to their slots, at most at the group's pace when the group sets it.
    const int32_t cap = own ? INT_MAX : group;
    for (int32_t k = 0; m_pFigures != nullptr && k < std::min(m_nFormationCount, m_nFigureNum); ++k) {
        CUnitSoldier& figure = m_pFigures[k];
        figure.Move(ptGetSoldierDst(figure.nGetColumn(), figure.nGetRow()), cap);
        SetFigureNode(figure);
    }
}

// Gives the figures a point to lunge to, the same offset for all, measured from the commander
// towards the target. The commander himself stays out of it, and so keeps the position that speed,
// paths and facing are measured from.
void CUnitFormation::StartTempMove()
{
    const IBtlFocusableObj* target = m_StateStack.pcGetAttackTarget();
    CBtlPathFinder* finder = pFinder();
    if (target == nullptr || finder == nullptr || m_pFigures == nullptr) {
        return;
    }
    CNPOINT at;
    target->ptGetTargetMilliMeterPos(at);
    CNPOINT lunge;
    const int32_t reach = (m_dwState & kUnitSpecialAttack) != 0 ? kLungeSpecial : kLunge;
    if (CUnitManager::nPointScale(&lunge, at - ptGetCommanderPos(), reach) == 0) {
        return;
    }
    for (int32_t k = 0; k < std::min(m_nFormationCount, m_nFigureNum); ++k) {
        CUnitSoldier& figure = m_pFigures[k];
        // A figure still in a lunge keeps its point; giving it a new one from its present position
        // would carry it ever farther out.
        if (&figure == m_pcCommander || (figure.dwGetCellFlags() & CUnitSoldier::kCellLunge) != 0) {
            continue;
        }
        const CNPOINT from = figure.ptGetTargetMilliMeterPos();
        // The point is searched for between the full lunge and the figure's own place, so ground
        // it may not enter can shorten the lunge.
        figure.SetLungePoint(finder->ptSearchEnterable(from + lunge, from, this, kMoveFlags));
        figure.SetCellFlags(figure.dwGetCellFlags() | CUnitSoldier::kCellLunge);
    }
}

void CUnitFormation::UpdateTempMove()
{
    // The lunge comes at exact multiples of 10,000 on the engage clock, 0 included, so the first
    // can come as soon as the unit engages.
    if (m_StateStack.pcGetAttackTarget() != nullptr && m_nHeikaCategory == kCavalry && m_nEngageClock % kLungeEveryMs == 0) {
        StartTempMove();
    }
}

// Moves a unit whose commander is on an impassable square to a place it can stand on, once the
// allowed time has run out. A start of -1 means that no time is being measured; units at
// headquarters, in a fort or waiting to reawake reset it.
void CUnitFormation::UpdateSafety()
{
    if (isTopState(eGetState(), {UNIT_STATE_AT_HEADQUARTERS, UNIT_STATE_REAWAKE, UNIT_STATE_AT_FORT})) {
        m_nUnsafeSince = -1;
        return;
    }
    if (m_psCommanderNode == nullptr || !m_psCommanderNode->isImpassable() || pFinder() == nullptr) {
        return;
    }
    const int32_t remaining = g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->nGetRemainingTime() : 0;
    if (m_nUnsafeSince < 0) {
        m_nUnsafeSince = remaining;
        return;
    }
    // The battle clock runs down, so the elapsed time is the start minus the present: from 600,000
    // the move comes at 594,999, not yet at 595,000.
    if (int64_t{m_nUnsafeSince} - remaining > kUnsafeMs) {
        // Node coordinates count from kFirstSquare, so it is added to get the square the search
        // expects; the square found is multiplied by kSquare to give a position.
        const CNPOINT square = pFinder()->ptSearchWarpPoint(
            CNPOINT(m_psCommanderNode->nX + CBtlPathFinder::kFirstSquare, m_psCommanderNode->nY + CBtlPathFinder::kFirstSquare));
        Warp(CNPOINT(square.x * kSquare, square.y * kSquare), m_ptDirection, 1);
        m_nUnsafeSince = -1;
    }
}

// Sets the positions shown between two ticks without touching those the battle computes with. The
// fraction runs from 0, the previous position, to 256, the present one: from 1,000 to 5,000 a
// fraction of 64 shows 2,000.
void CUnitFormation::UpdateCurtPos(int32_t fraction, int32_t tickRan)
{
    for (SRow& row : m_aRow) {
        row.ptDisplay = CNPOINT(row.ptPrev.x + static_cast<int32_t>(int64_t{row.ptPos.x - row.ptPrev.x} * fraction / 256),
                                row.ptPrev.y + static_cast<int32_t>(int64_t{row.ptPos.y - row.ptPrev.y} * fraction / 256));
    }
    // The head's square is marked for the unit only on frames in which a tick ran, since m_ptPos
    // does not change in between.
    if (tickRan != 0 && pFinder() != nullptr && m_nUnitID >= 0) {
        SBtlPathNode* node = pFinder()->psGetNodeOfMilliMeter(m_ptPos);
        node->AddInfo(SUnitInfo::eINFO_LINE0, m_nUnitID);
        node->AddInfo(SUnitInfo::eINFO_LINE1, m_nUnitID);
    }
    // Runs over all the figures, not just those of the present formation, so that one brought back
    // later does not start from an old shown position.
    for (int32_t k = 0; m_pFigures != nullptr && k < m_nFigureNum; ++k) {
        m_pFigures[k].UpdateCurtPos(fraction);
    }
}
