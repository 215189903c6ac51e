// A soldier cell's walk, its figures and their turning, its motions and their clock, its hits, and
// its falling and coming back.
#include "battle/field/unit_soldier.h"

#include <algorithm>
#include <climits>

#include "battle/field/btl_path_finder.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "rules/quorfunc.h"

namespace {

using N = SBtlPathNode;

// The path finder's flags of a soldier's step onto a square and of a figure's place.
constexpr uint32_t kStepFlags = 4416;
constexpr uint32_t kFigureFlags = 320;
// A re-seat farther than this from where the cell stood starts afresh where the cell stood.
constexpr int32_t kReseatReach = 500'000;
// Within this of its unit's flag point a cell walks round obstacles, on paths found with these flags.
constexpr int32_t kDetourReach = 512'000;
constexpr uint32_t kDetourFlags = 4544;
constexpr int32_t kDirectionLength = CUnitFormation::kDirectionLength;

// The three figures' places in a cell of three.
constexpr CNPOINT kLayout[CUnitSoldier::kFigureMax] = {
    CNPOINT(-20'480, 0), CNPOINT(20'480, 20'480), CNPOINT(20'480, -20'480)};

// The animation a kind plays in each motion state.
constexpr int8_t kMotionTable[CUnitSoldier::kKindNum][CUnitSoldier::MOTION_STATE_NUM] = {
    {0, 1, 2, 3, 4, 1, 6, 7, 3},  // 0
    {0, 1, 2, 3, 4, 1, 3, 7, 2},  // 1
    {0, 1, 2, 6, 4, 1, 6, 7, 6},  // 2
    {0, 0, 0, 3, 4, 0, 3, 7, 3},  // 3
    {0, 0, 0, 6, 4, 0, 6, 7, 6},  // 4
    {0, 1, 2, 3, 4, 1, 3, 7, 2},  // 5
    {0, 1, 2, 3, 4, 1, 6, 7, 3},  // 6
    {0, 1, 2, 6, 4, 1, 6, 7, 6},  // 7
    {0, 1, 2, 3, 4, 1, 0, 7, 2},  // 8
    {0, 1, 2, 3, 4, 1, 6, 7, 3},  // 9
    {0, 1, 2, 3, 4, 1, 6, 7, 3},  // 10
    {0, 1, 2, 3, 4, 1, 0, 7, 2},  // 11
    {0, 1, 2, 3, 4, 1, 6, 7, 3},  // 12
    {0, 1, 2, 3, 4, 1, 3, 7, 2},  // 13
    {0, 1, 2, 3, 4, 1, 6, 7, 3},  // 14
};

// A vector cut to at most length.
CNPOINT ptCut(const CNPOINT& v, int32_t length)
{
    // For a length of 0 or more, a zero vector returns here, so the scaling below divides by a
    // norm of at least 1.
    const int32_t norm = CUnitManager::nPointNorm(v);
    if (norm <= length) {
        return v;
    }
    CNPOINT out;
    CUnitManager::nPointScale(&out, v, std::max(0, length), norm);
    return out;
}

// The grid square of a position, not clamped.
CNPOINT ptSquareOf(const CNPOINT& p)
{
    return CNPOINT((p.x >> CBtlPathFinder::kMetreShift) / CBtlPathFinder::kSquareMetre,
                   (p.y >> CBtlPathFinder::kMetreShift) / CBtlPathFinder::kSquareMetre);
}

// Both end squares belong to the grid. Move asks this before it walks, since ptSquareOf gives
// squares outside the range as they are.
bool isOnGrid(const CNPOINT& square)
{
    return square.x >= CBtlPathFinder::kFirstSquare && square.x <= CBtlPathFinder::kLastSquare &&
           square.y >= CBtlPathFinder::kFirstSquare && square.y <= CBtlPathFinder::kLastSquare;
}

}  // namespace

// Fails only without a unit. The order matters: the kind settles the figure count and the scatter,
// and the closing Warp places the figures by both. The draws are keyed by unit, cell and figure,
// with a last argument of 1 to 4 that keeps the four draws of one figure apart.
bool CUnitSoldier::bCreate(CUnitFormation* unit, int32_t kind, int32_t index)
{
    if (unit == nullptr) {
        return false;
    }
    m_pUnit = unit;
    m_bDrawn = false;
    SetAnime(kind);
    m_nFigureNum = isKindOf(m_nKind, {1, 3, 4, 5, 8, 9, 10, 11, 13}) ? 1 : kFigureMax;
    const int32_t id = unit->nGetUnitID();
    // Kinds 3 and 4 keep the offset and jitter of a fresh SFigure; their figures still get a
    // phase.
    const bool jitter = m_nKind != 3 && m_nKind != 4;
    for (int32_t k = 0; k < kFigureMax; ++k) {
        SFigure& figure = m_aFigure[k];
        figure = SFigure();
        figure.nPhase = quorfunc::RandI(500, id, index, k, 1);
        if (jitter) {
            // Subtracting the draw centres the scatter on zero: a draw of 0 gives 5'120, one of
            // 10'240 gives -5'120.
            figure.ptOffset = CNPOINT(5'120 - quorfunc::RandI(10'240, id, index, k, 2),
                                      5'120 - quorfunc::RandI(10'240, id, index, k, 3));
            figure.nJitter = quorfunc::RandI(1, id, index, k, 4);
        }
    }
    Warp(CNPOINT(), CNPOINT(kDirectionLength, 0));
    return true;
}

// A kind outside the table becomes 0, so m_nKind can index the per-kind tables without a further
// check.
void CUnitSoldier::SetAnime(int32_t kind) { m_nKind = kind >= 0 && kind < kKindNum ? kind : 0; }

// Without a path finder nothing counts as closed, so cells and figures then move unhindered.
bool CUnitSoldier::bClosed(const CNPOINT& a, const CNPOINT& b, uint32_t flags) const
{
    const CBtlPathFinder* finder = g_pBtlPathFinder;
    return finder != nullptr && finder->bIsCrossUnenterableForSoldier(a, b, m_pUnit, flags);
}

// A figure's place is the cell's position plus its own scatter, plus its layout point in a cell of
// three. With the cell at (0, 0) and a scatter of (1'000, -2'000), figure 1 belongs at (21'480,
// 18'480). When the line from the cell to that place is closed, the figure falls back on the
// cell's own position.
CNPOINT CUnitSoldier::ptFigureHome(int32_t k, const CNPOINT& position, uint32_t flags) const
{
    const CNPOINT place = position + m_aFigure[k].ptOffset + (m_nFigureNum == 1 ? CNPOINT() : kLayout[k]);
    return bClosed(position, place, flags) ? position : place;
}

int32_t CUnitSoldier::nFacingOf(const SFigure& figure) const
{
    const int32_t facing = m_pUnit != nullptr ? m_pUnit->nGetFacing() : 0;
    // The jitter counts only while standing, so a resting cell looks uneven and its figures line
    // up again in any other motion.
    return (facing + (m_eMotion == MOTION_STAND ? figure.nJitter : 0)) % kDirNum;
}

void CUnitSoldier::Warp(const CNPOINT& position)
{
    Warp(position, m_pUnit != nullptr ? m_pUnit->ptGetDirection() : CNPOINT(kDirectionLength, 0));
}

// Start, end and drawn position all become the same point, so UpdateCurtPos has no stretch left to
// blend and the cell does not glide from its old place. Speed is dropped and a re-seat under way
// ends.
void CUnitSoldier::Warp(const CNPOINT& position, const CNPOINT& direction)
{
    m_ptDisplay = position;
    m_ptDestination = position;
    m_ptPrevPosition = position;
    m_ptPosition = position;
    m_ptVelocity = CNPOINT();
    m_ptAccel = CNPOINT();
    const int32_t dir = CUnitManager::nDirFromPt(direction);
    for (int32_t k = 0; k < m_nFigureNum; ++k) {
        SFigure& figure = m_aFigure[k];
        const CNPOINT place = ptFigureHome(k, position, kFigureFlags);
        figure.ptDisplay = place;
        figure.ptPrev = place;
        figure.ptPos = place;
        figure.nDir = dir;
    }
    m_dwCellFlags &= ~kCellLunge;
}

// One tick of walking: it leaves the tick's start in m_ptPrevPosition and its end in m_ptPosition,
// for cell and figures alike, and UpdateCurtPos later draws between the two. UpdateMotionState
// compares the same pair to tell whether the cell walked.
void CUnitSoldier::Move(const CNPOINT& goalGiven, int32_t speed)
{
    // 1. A re-seat walks to its own point; one that has gone too far is given up.
    m_dwCellFlags &= ~kCellFar;
    CNPOINT goal = goalGiven;
    if ((m_dwCellFlags & kCellLunge) != 0) {
        goal = m_ptLunge;
        // m_ptPrevPosition still holds the start of the last tick here, as step 2 has not yet
        // moved it on. A distance of exactly 500'000 still walks; 500'001 is given up.
        if (CUnitManager::nPointNorm(goal - m_ptPrevPosition) > kReseatReach) {
            Warp(m_ptPrevPosition);
        }
    }
    // 2. The tick starts where the cell stands.
    m_ptPrevPosition = m_ptPosition;
    for (int32_t k = 0; k < m_nFigureNum; ++k) {
        m_aFigure[k].ptPrev = m_aFigure[k].ptPos;
    }
    // 3. At the goal: the figures turn to the unit's facing.
    if (goal == m_ptPrevPosition) {
        // The comparison above is exact, and the landing in step 9 sets the position to the goal
        // itself, so a cell that has landed does get here. The figures turn one step a tick and
        // stay where they are.
        for (int32_t k = 0; k < m_nFigureNum; ++k) {
            SFigure& figure = m_aFigure[k];
            figure.nDir = nStepDir(figure.nDir, nFacingOf(figure));
        }
        m_dwCellFlags &= ~kCellLunge;
        m_ptDestination = goal;
        return;
    }
    // 4. Off the path grid the cell does not move.
    const CNPOINT square = ptSquareOf(m_ptPrevPosition);
    const CBtlPathFinder* finder = g_pBtlPathFinder;
    // Looked up anew before the detour and step 10, which both judge the ground by m_psNode. The
    // return below leaves start and end of the tick equal, because step 2 has already copied them.
    m_psNode = finder != nullptr ? finder->psGetNodeOfMilliMeter(m_ptPrevPosition) : nullptr;
    if (!isOnGrid(square)) {
        return;
    }
    // 5. Near the unit's flag point an obstacle in the way is walked round.
    if (m_pUnit != nullptr && CUnitManager::nPointNorm(m_pUnit->ptGetDestination() - m_ptPrevPosition) <= kDetourReach) {
        // UpdateDetour uses m_pUnit unchecked and relies on the test above. Beyond the reach a way
        // already being walked goes on, and only an unmarked leftover is dropped.
        UpdateDetour(goal);
    } else if ((m_dwCellFlags & kCellPathMark) == 0 && !m_Detour.isEmpty()) {
        ClearDetour();
    }
    // 6, 7. The step goal (on the way round, the square the way has reached), and whether the cell is
    // far behind.
    m_ptDestination = (m_dwCellFlags & kCellPathMark) != 0 ? ptDetourGoal(goal) : goal;
    // ptDetourGoal may have ended the way just now and cleared kCellPathMark; the hurry test below
    // then no longer counts the cell as walking round.
    const CNPOINT d = m_ptDestination - m_ptPrevPosition;
    const int32_t distance = CUnitManager::nPointNorm(d);
    if (distance > kFarDistance) {
        m_dwCellFlags |= kCellFar;
    }
    // 8. The step length: a cell far behind, walking round or re-seated hurries.
    const int32_t own = m_pUnit != nullptr ? m_pUnit->nGetSpeed(m_ptPrevPosition) : speed;
    // A hurrying cell ignores the given speed and takes the larger of its own and kHurrySpeed;
    // otherwise the smaller of given and own speed holds, so 600 given against 900 own walks 600.
    // A unit in the kUnitShifted state does not hurry its cells.
    const bool hurry = (m_pUnit == nullptr || (m_pUnit->dwGetState() & CUnitFormation::kUnitShifted) == 0) &&
                       (m_dwCellFlags & (kCellPathMark | kCellFar | kCellLunge)) != 0;
    const int32_t length = hurry ? std::max(own, kHurrySpeed) : std::min(speed, own);
    m_dwCellFlags |= kCellStriding;
    // 9. Far: accelerate towards the goal, at most length a tick; near: a quarter of length, or land.
    if (length <= 0) {
        // A square the unit cannot cross at all: the cell stays.
        m_ptAccel = CNPOINT();
    } else if (int64_t{distance} > 2 * int64_t{length}) {
        // With a length of 1'000 this branch starts beyond 2'000 from the goal: the pull is cut to
        // 500 a tick and the summed velocity to 1'000. The old velocity stays in the sum, so a
        // cell whose goal moves swings round instead of turning on the spot.
        CNPOINT accel;
        CUnitManager::nPointScale(&accel, d, length / 2, 2 * length);
        m_ptAccel = ptCut(accel, length / 2);
        m_ptVelocity = m_ptVelocity + m_ptAccel;
        if ((m_dwCellFlags & kCellLunge) != 0) {
            // A re-seat drops the old velocity and takes the full length straight along the pull,
            // so it does not curve.
            CUnitManager::nPointScale(&m_ptVelocity, m_ptAccel, length);
        }
        m_ptVelocity = ptCut(m_ptVelocity, length);
        m_ptPosition = m_ptPrevPosition + m_ptVelocity;
    } else {
        m_ptAccel = CNPOINT();
        // With a length of 1'000, a cell 1'500 away steps 250, and one at 250 or less lands
        // exactly on the goal, which step 3 needs to see it as arrived.
        m_ptPosition = distance > length / 4
                           ? CUnitFormation::ptStepTowards(m_ptPrevPosition, m_ptDestination, length / 4)
                           : m_ptDestination;
    }
    // 10. Beside an obstacle each axis of the step is tried alone.
    if (m_psNode != nullptr && m_psNode->isFlag(N::kFlagCheckZones)) {
        // Walking beside an obstacle, the cell shows the walk instead of the run, as
        // UpdateMotionState reads kCellStriding.
        m_dwCellFlags &= ~kCellStriding;
        CNPOINT step = m_ptPosition - m_ptPrevPosition;
        // A closed axis is dropped and the other kept, so the cell slides along the obstacle: a
        // step of (300, 200) with x closed becomes (0, 200). Either closed axis also ends a
        // re-seat.
        if (bClosed(m_ptPrevPosition, m_ptPrevPosition + CNPOINT(step.x, 0), kStepFlags)) {
            step.x = 0;
            m_dwCellFlags &= ~kCellLunge;
        }
        if (bClosed(m_ptPrevPosition, m_ptPrevPosition + CNPOINT(0, step.y), kStepFlags)) {
            step.y = 0;
            m_dwCellFlags &= ~kCellLunge;
        }
        // Both axes may be open alone while the slanted step is closed, as at a corner; the cell
        // then stays for this tick.
        m_ptPosition = bClosed(m_ptPrevPosition, m_ptPrevPosition + step, kStepFlags) ? m_ptPrevPosition
                                                                                       : m_ptPrevPosition + step;
    }
    // 11. The figures follow at their places and turn one step.
    for (int32_t k = 0; k < m_nFigureNum; ++k) {
        SFigure& figure = m_aFigure[k];
        // The homes are taken round the cell's new position. A figure may use the full length even
        // when the cell itself took a quarter step, so stragglers catch up as the cell slows down.
        figure.ptPos =
            CUnitFormation::ptStepTowards(figure.ptPrev, ptFigureHome(k, m_ptPosition, kFigureFlags), std::max(0, length));
        const CNPOINT walked = figure.ptPos - figure.ptPrev;
        const int32_t moved = CUnitManager::nPointNorm(walked);
        figure.nDir = nStepDir(figure.nDir, moved > 0 ? nUpdateAnimeDir(k, walked, moved) : nFacingOf(figure));
    }
}

// m_psDetourAt points into m_Detour, so it has to go together with the list.
void CUnitSoldier::ClearDetour()
{
    m_Detour.ClearAll();
    m_psDetourAt = nullptr;
    m_dwCellFlags &= ~kCellPathMark;
}

// Needs m_pUnit, and a goal other than the cell's start; Move sees to both. A marked way is only
// checked for its end here; a new one is sought when none is marked.
void CUnitSoldier::UpdateDetour(const CNPOINT& goal)
{
    CBtlPathFinder* finder = g_pBtlPathFinder;
    if (finder == nullptr) {
        return;
    }
    if ((m_dwCellFlags & kCellPathMark) != 0) {
        // The way is free again: the walk round ends.
        if (!finder->bIsCrossUnenterable(m_ptPrevPosition, goal, nullptr, m_pUnit, kStepFlags)) {
            ClearDetour();
        }
        return;
    }
    const SBtlPathNode* node = finder->psGetNodeOfMilliMeter(m_ptPrevPosition);
    if (!node->isFlag(N::kFlagCheckZones)) {
        return;
    }
    CNPOINT probe;
    // The probe looks one square's length ahead. A way is sought if the ground here carries one of
    // the three flags or the probe is blocked, and the whole line to the goal is closed as well.
    CUnitManager::nPointScale(&probe, goal - m_ptPrevPosition, CUnitFormation::kSquare);
    const bool blocked = finder->bIsCrossUnenterableForSoldier(m_ptPrevPosition, m_ptPrevPosition + probe, m_pUnit, kStepFlags);
    if ((!node->isFlag(N::kFlagTag10000 | N::kFlagRestricted | N::kFlagHighCost) && !blocked) ||
        !finder->bIsCrossUnenterable(m_ptPrevPosition, goal, nullptr, m_pUnit, kStepFlags)) {
        return;
    }
    ClearDetour();
    SBtlPath way;
    // The way leads to the unit's flag point, not to the cell's own goal. If none is found the
    // list stays empty though the mark is set; ptDetourGoal then clears the mark and returns the
    // plain goal, and a later tick can search again.
    if (finder->bFindPath(&way, m_ptPrevPosition, m_pUnit->ptGetDestination(), m_pUnit, kDetourFlags,
                          (m_dwCellFlags & kCellMarked2) != 0 ? 1 : 0, -1)) {
        m_Detour.MergeAtTail(way.nodes);
    }
    way.Clear();
    m_psDetourAt = m_Detour.psGetFirst();
    m_dwCellFlags |= kCellPathMark;
}

CNPOINT CUnitSoldier::ptDetourGoal(const CNPOINT& given)
{
    const CBtlPathFinder* finder = g_pBtlPathFinder;
    const CNPOINT square = CBtlPathFinder::ptSquareOfMilliMeter(m_ptPrevPosition);
    const auto squareOf = [](const SBtlPathListElem* e) {
        return CNPOINT(e->psNode->nX + CBtlPathFinder::kFirstSquare, e->psNode->nY + CBtlPathFinder::kFirstSquare);
    };
    // Finds the cell on its way again, at the first element with its square. A cell pushed off the
    // way keeps the element it last aimed at.
    for (SBtlPathListElem* e = m_Detour.psGetFirst(); e != nullptr; e = e->psNext) {
        if (e->psNode != nullptr && squareOf(e) == square) {
            m_psDetourAt = e;
            break;
        }
    }
    if (m_psDetourAt == nullptr || m_psDetourAt->psNode == nullptr) {
        if (m_Detour.isEmpty()) {
            ClearDetour();
        }
        return given;
    }
    // Onward while the next square is close: two squares away in the open with a free line, one
    // beside an obstacle.
    const bool open = m_psNode == nullptr || !m_psNode->isFlag(N::kFlagCheckZones);
    const int64_t reach = open ? 4 : 1;
    // Gaps are squared and counted from the cell's square: in the open (2, 0) gives 4 and (1, 1)
    // gives 2, which both pass, while (2, 1) gives 5 and stops. Beside an obstacle (1, 1) stops
    // too, so corners are not cut.
    for (SBtlPathListElem* next = m_psDetourAt->psNext; next != nullptr && next->psNode != nullptr; next = next->psNext) {
        const CNPOINT gap = squareOf(next) - square;
        const CNPOINT centre = CBtlPathFinder::ptNodeCentre(*next->psNode);
        if (int64_t{gap.x} * gap.x + int64_t{gap.y} * gap.y > reach ||
            (open && finder != nullptr && finder->bIsCrossUnenterable(m_ptPrevPosition, centre, nullptr, m_pUnit, kStepFlags))) {
            break;
        }
        m_psDetourAt = next;
    }
    // Taken before ClearDetour, which resets m_psDetourAt. On the way's last square the detour
    // ends, yet this tick still heads for that square's centre.
    const CNPOINT goal = CBtlPathFinder::ptNodeCentre(*m_psDetourAt->psNode);
    if (m_psDetourAt == m_Detour.psGetTail() && squareOf(m_psDetourAt) == square) {
        ClearDetour();
    }
    return goal;
}

// A figure that walked looks along its step. Otherwise the cell's target soldier comes first, then
// its target object, then the unit's attack target, and with none of these the unit's facing if it
// is not moving.
int32_t CUnitSoldier::nUpdateAnimeDir(int32_t k, const CNPOINT& step, int32_t length) const
{
    const SFigure& figure = m_aFigure[nFigure(k)];
    if (length > 0) {
        CNPOINT unit;
        CUnitManager::nPointScale(&unit, step, kDirectionLength);
        return CUnitManager::nDirFromPt(unit);
    }
    if (m_eMotion == MOTION_READY || m_pUnit == nullptr) {
        return figure.nDir;
    }
    CNPOINT from;
    CNPOINT to;
    bool target = true;
    if (m_pTargetSoldier != nullptr) {
        from = m_ptPosition;
        to = m_pTargetSoldier->ptGetTargetMilliMeterPos();
    } else if (const IBtlFocusableObj* obj = m_pTargetObj != nullptr ? m_pTargetObj : m_pUnit->rGetStateStack().pcGetAttackTarget();
               obj != nullptr) {
        // Measured from the commander and not from this cell, so cells of a unit with the same
        // object turn the same way.
        from = m_pUnit->ptGetCommanderPos();
        obj->ptGetTargetMilliMeterPos(to);
    } else {
        target = false;
    }
    if (target) {
        const CNPOINT v = to - from;
        return CUnitManager::nPointNorm(v) < 1 ? figure.nDir : CUnitManager::nDirFromPt(v);
    }
    return (m_pUnit->dwGetState() & CUnitFormation::kUnitMoving) == 0 ? m_pUnit->nGetFacing() : figure.nDir;
}

// The fraction runs in 256ths of a tick: from 1'000 to 2'000 a fraction of 64 draws 1'250. A dead
// cell, or one whose unit is in Reawake, keeps the place it was last drawn at.
void CUnitSoldier::UpdateCurtPos(int32_t fraction)
{
    if ((m_dwCellFlags & kCellDead) != 0 || (m_pUnit != nullptr && m_pUnit->eGetState() == UNIT_STATE_REAWAKE)) {
        return;
    }
    const auto between = [fraction](const CNPOINT& a, const CNPOINT& b) {
        return CNPOINT(a.x + static_cast<int32_t>(int64_t{b.x - a.x} * fraction / 256),
                       a.y + static_cast<int32_t>(int64_t{b.y - a.y} * fraction / 256));
    };
    m_ptDisplay = between(m_ptPrevPosition, m_ptPosition);
    for (int32_t k = 0; k < m_nFigureNum; ++k) {
        m_aFigure[k].ptDisplay = between(m_aFigure[k].ptPrev, m_aFigure[k].ptPos);
    }
}

// A leaving cell dies at a tick boundary and not between two, so its position does not change
// halfway through a drawn step.
void CUnitSoldier::ManagedUpdate(int32_t tickBoundary)
{
    if (tickBoundary != 0 && (m_dwCellFlags & (kCellLeaving | kCellDead)) == kCellLeaving) {
        Kill();
    }
}

void CUnitSoldier::Kill()
{
    // Start and end are made equal, so a cell that bRecover brings back without a commander stands
    // where it fell.
    m_ptPrevPosition = m_ptPosition;
    m_dwCellFlags = (m_dwCellFlags & ~(kCellLeaving | kCellLunge)) | kCellDead;
}

// False when the cell was neither leaving nor dead, with nothing changed. The flags go first, then
// the cell stands and is warped to the commander's place at the start of the tick.
bool CUnitSoldier::bRecover()
{
    if ((m_dwCellFlags & (kCellLeaving | kCellDead)) == 0) {
        return false;
    }
    m_dwCellFlags &= ~(kCellLeaving | kCellDead | kCellLunge);
    SetMotionState(MOTION_STAND, 1, 0);
    const CUnitSoldier* commander = m_pUnit != nullptr ? m_pUnit->pcGetCommander() : nullptr;
    Warp(commander != nullptr ? commander->ptGetPrevMilliMeterPos() : m_ptPrevPosition, CNPOINT(kDirectionLength, 0));
    if ((m_dwCellFlags & kCellBanner) == 0 && m_pUnit != nullptr &&
        (m_pUnit->dwGetState() & CUnitFormation::kUnitSiegeLost) != 0) {
        m_dwCellFlags &= ~kCellSiege;
        SetAnime(m_pUnit->nGetArmsMotionKind());
    }
    return true;
}

// With later set, the motion is only noted as the next one and the running motion goes on.
void CUnitSoldier::SetMotionState(EMotionState state, int32_t loop, int32_t later)
{
    m_eNextMotion = state;
    m_nNextLoop = loop;
    if (later == 0) {
        m_eMotion = state;
        m_nLoop = loop;
    }
}

// The cases are in order of precedence: death, walking, the special attack, then fighting and
// rest. True means a new motion began with its clock and hit reset; an unchanged wish returns
// false and leaves the clock running.
bool CUnitSoldier::UpdateMotionState(int32_t tickBoundary)
{
    const CUnitFormation* unit = m_pUnit;
    const uint32_t unitFlags = unit != nullptr ? unit->dwGetState() : 0;
    const bool ranged = (unitFlags & CUnitFormation::kUnitRangedMode) != 0;
    const bool mayShoot = (m_dwFightFlags & kFightShooting) != 0;
    const bool unitTarget = unit != nullptr && unit->rGetStateStack().pcGetAttackTarget() != nullptr;
    const bool cycleEnd = m_nCycleDone != 0;
    EMotionState wish = m_eMotion;
    int32_t loop = 1;
    bool decided = true;
    if ((m_dwCellFlags & kCellDead) != 0 && (unit == nullptr || unit->eGetState() != UNIT_STATE_AT_HEADQUARTERS)) {
        wish = MOTION_FALL;
        loop = 0;
    } else if (m_eMotion != MOTION_FALL && !(m_ptPosition == m_ptPrevPosition)) {
        wish = (m_dwCellFlags & kCellStriding) != 0 ? MOTION_RUN : MOTION_WALK;
    } else if ((unitFlags & CUnitFormation::kUnitSpecialAttack) != 0) {
        wish = MOTION_CHARGE;
    } else if ((m_dwFightFlags & kFightEngaged) == 0) {
        if (m_eMotion == MOTION_READY) {
            decided = cycleEnd;
            wish = MOTION_STAND;
        } else if (pcGetTarget() != nullptr && (m_dwCellFlags & kCellSiege) != 0) {
            wish = ranged && mayShoot ? MOTION_SHOOT : MOTION_ATTACK;
        } else if (unitTarget) {
            if (m_nKind == 3) {
                wish = MOTION_ATTACK;
            } else {
                decided = cycleEnd;
                // At the end of a cycle, a cell that was attacking stands, and so does one that
                // drew 0; the others strike or shoot. The anime time in the key changes the draw
                // from one cycle to another.
                const int32_t draw = quorfunc::RandI(2, unit->nGetUnitID(), m_nRow, m_nColumn, static_cast<int32_t>(m_uiAnimeTime));
                wish = draw == 0 || m_eMotion == MOTION_ATTACK ? MOTION_STAND : (ranged ? MOTION_SHOOT : MOTION_ATTACK);
            }
        } else {
            wish = MOTION_STAND;
        }
    } else {
        decided = cycleEnd;
        wish = unitTarget ? (ranged && mayShoot ? MOTION_SHOOT : MOTION_ATTACK) : MOTION_READY;
    }
    if (!decided || wish == m_eMotion) {
        return false;
    }
    // Positions change once a tick, so the walk begins and ends on a tick boundary; other changes
    // may come in any frame.
    if ((wish == MOTION_WALK) != (m_eMotion == MOTION_WALK) && tickBoundary == 0) {
        return false;
    }
    SetMotionState(wish, loop, 0);
    m_uiAnimeTime = 0;
    m_nCycleDone = 0;
    m_nHitDone = 0;
    return true;
}

int32_t CUnitSoldier::nGetAnimeNumber(int32_t kind, EMotionState state)
{
    if (kind < 0 || kind >= kKindNum || state < 0 || state >= MOTION_STATE_NUM) {
        return 0;
    }
    return kMotionTable[kind][state];
}

// For a length of 900 the hit falls at 360 for kind 4, at 600 for the listed kinds and at 300 for
// the rest.
uint32_t CUnitSoldier::uiGetHitMoment(int32_t kind, uint32_t length)
{
    if (kind == 4) {
        return length * 2 / 5;
    }
    if (isKindOf(kind, {2, 3, 5, 7, 8, 9, 10, 11, 13})) {
        return length * 2 / 3;
    }
    return length / 3;
}

// True on the frame in which the motion reaches its hit moment. The clock wraps at length in a
// loop and stops at length in a one-shot motion. A length of 0 changes nothing and keeps the
// divisions below valid.
bool CUnitSoldier::bAdvanceAnime(int32_t frameMs, uint32_t length)
{
    if (length == 0) {
        return false;
    }
    uint32_t step = static_cast<uint32_t>(std::max(0, frameMs));
    if ((m_dwCellFlags & kCellLunge) != 0) {
        step *= 3;
    }
    if (m_eMotion == MOTION_CHARGE) {
        step *= m_nKind == 1 ? 3 : 5;
    }
    // A looping motion runs from each figure's phase; a one-shot one from its start to its end.
    const bool loop = m_nLoop != 0;
    const uint64_t phase = loop ? static_cast<uint64_t>(m_aFigure[0].nPhase) : 0;
    const uint64_t before = uint64_t{m_uiAnimeTime} + phase;
    const uint64_t after = loop ? before + step : std::min<uint64_t>(before + step, length);
    // Kind 0 looping over 1'000 with phase 200 and time 700: a step of 450 goes from 900 to 1'350,
    // so a cycle ends, the clock becomes 150, and 350 is past the hit at 333. A one-shot motion
    // reports its end on the frame that reaches it, and not again while it rests there.
    m_nCycleDone = after / length != before / length ? 1 : 0;
    m_uiAnimeTime = static_cast<uint32_t>(loop ? (uint64_t{m_uiAnimeTime} + step) % length : after);
    const uint64_t hit = uiGetHitMoment(m_nKind, length);
    const uint64_t was = loop ? before % length : before;
    const uint64_t now = loop ? after % length : after;
    bool passed = now >= hit && was < hit;
    if (loop && m_nCycleDone != 0) {
        // A new cycle: its hit is still to come, or was passed within this frame.
        m_nHitDone = 0;
        passed = now >= hit;
    }
    if (passed && m_nHitDone == 0) {
        m_nHitDone = 1;
        return true;
    }
    return false;
}

// Banner and siege cells take no damage; for the others it only adds up here.
void CUnitSoldier::Damage(int32_t n)
{
    if ((m_dwCellFlags & (kCellBanner | kCellSiege)) == 0) {
        m_nDamage += n;
    }
}

void CUnitSoldier::UpdateBattle()
{
    if (m_pTargetSoldier != nullptr) {
        m_pTargetSoldier->Damage(1);
    }
}

// Turns one direction a call, the shorter way round. The 6 shifts the difference so that k == 6
// means arrived. With twelve directions, 0 towards 3 gives k = 9 and turns to 1; 2 towards 11
// gives k = 3 and also turns to 1. An exact opposite gives k = 0 and turns downwards.
int32_t CUnitSoldier::nStepDir(int32_t current, int32_t wanted)
{
    const int32_t k = ((wanted + 6 - current + kDirNum) % kDirNum + kDirNum) % kDirNum;
    if (k < 6) {
        return (current + 11) % kDirNum;
    }
    return k == 6 ? current : (current + 13) % kDirNum;
}
