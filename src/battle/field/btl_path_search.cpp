// The path finder's searches: A* over the grid, straight paths, the reuse and logging of found paths,
// and a unit's path through its way-points.
#include <algorithm>
#include <utility>

#include "battle/field/btl_path_finder.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/lowlib/census.h"

namespace btl_path_search {

using N = SBtlPathNode;

// The neighbours in the order they are looked at; the straight ones are entries 0, 2, 4 and 6.
constexpr int32_t kNeighbourNum = 8;
// Going round in a circle puts the diagonals at the odd entries, so a loop stepping by 2 from 0
// visits the straight neighbours alone. Reordering the table would break that, and would also
// change which of several equal paths is found.
constexpr CNPOINT kNeighbours[kNeighbourNum] = {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}};
// A straight path runs on past its goal by the unit's formation depth, at most 4 x 10,240 millimetres.
constexpr int32_t kPastGoalDepthMax = 4;
constexpr int32_t kPastGoalStep = 10240;
// The path flags under which a search reads the field objects' state: such searches are not kept.
constexpr uint32_t kUnkeptFlags =
    CBtlPathFinder::kPathGates | CBtlPathFinder::kPathClosedGateMiddle | CBtlPathFinder::kPathClosedGateHigh;

// The heap's order: the least g + h on top, of equal ones the latest opened.
bool isBefore(uint32_t f1, uint32_t order1, uint32_t f2, uint32_t order2)
{
    // With f equal at 30, an entry opened as number 7 comes before number 4. The newest one
    // continues the path being followed, and since no two entries of a search share a number, the
    // result doesn't depend on the heap's layout.
    return f1 != f2 ? f1 < f2 : order1 > order2;
}

}  // namespace btl_path_search

using namespace btl_path_search;

// Opens a node. Its uiG and uiH must be final by now, because their sum is copied into the heap
// entry and later changes to the node would not move it.
void CBtlPathFinder::PushOpen(SBtlPathNode* node)
{
    node->uiFlags |= N::kFlagOpen;
    // Each node opened is recorded here, so that ClearSearched can reset exactly the nodes a
    // search has touched.
    m_apSearched[m_nSearchedNum++] = node;
    int32_t at = m_nOpenNum++;
    const SOpenEntry entry = {node->uiG + node->uiH, m_uiOpenOrder++, node};
    // Moves worse parents down until the new entry's place is found, then writes it once. The
    // parent of slot 4 is slot (4 - 1) / 2 = 1.
    while (at > 0) {
        const int32_t parent = (at - 1) / 2;
        if (!isBefore(entry.uiF, entry.uiOrder, m_aOpen[parent].uiF, m_aOpen[parent].uiOrder)) {
            break;
        }
        m_aOpen[at] = m_aOpen[parent];
        at = parent;
    }
    m_aOpen[at] = entry;
}

// Takes the best node off the heap, or gives null when none is open, which ends the search loop.
// The node then has neither the open nor the closed flag until the caller closes it.
SBtlPathNode* CBtlPathFinder::psPopOpen()
{
    if (m_nOpenNum == 0) {
        return nullptr;
    }
    SBtlPathNode* top = m_aOpen[0].psNode;
    const SOpenEntry last = m_aOpen[--m_nOpenNum];
    int32_t at = 0;
    for (;;) {
        int32_t child = 2 * at + 1;
        if (child >= m_nOpenNum) {
            break;
        }
        // The better of the two children must move up, or the heap order would break between them.
        // The first test keeps the read inside the heap when there is just one child.
        if (child + 1 < m_nOpenNum &&
            isBefore(m_aOpen[child + 1].uiF, m_aOpen[child + 1].uiOrder, m_aOpen[child].uiF, m_aOpen[child].uiOrder)) {
            ++child;
        }
        if (!isBefore(m_aOpen[child].uiF, m_aOpen[child].uiOrder, last.uiF, last.uiOrder)) {
            break;
        }
        m_aOpen[at] = m_aOpen[child];
        at = child;
    }
    // When the entry removed was the last one there is nothing left to put back.
    if (m_nOpenNum > 0) {
        m_aOpen[at] = last;
    }
    top->uiFlags &= ~N::kFlagOpen;
    return top;
}

// Tiers are climbed in order: a tier 1 node can be entered from a node flagged as tier 1's ring,
// and a tier 2 node from a tier 1 node. Leaving a tier for a node without tier flags isn't limited
// here.
bool CBtlPathFinder::bTierAllows(const SBtlPathNode* from, const SBtlPathNode* to)
{
    return (!to->isFlag(N::kFlagTier1) || from->isFlag(N::kFlagTier1Ring)) &&
           (!to->isFlag(N::kFlagTier2) || from->isFlag(N::kFlagTier1));
}

// The single-step test of the straight walk. bRunSearch makes the same two tests separately,
// because a refusal by terrain also affects its diagonals while one by tier does not; a change
// here belongs there too.
bool CBtlPathFinder::bMayStep(const SBtlPathNode* from, const SBtlPathNode* to, const CUnitFormation* unit,
                              uint32_t flags) const
{
    return bTierAllows(from, to) &&
           !bIsUnenterableWithFlag(to, unit, flags | kPathStepLevels, static_cast<EGridLevel>(from->uiStepLevel));
}

void CBtlPathFinder::BeginKeptSearches()
{
    // Kept results are tied to the grid's flags, levels and version, so that a search made on one
    // grid isn't handed out for another.
    m_KeptSearches.SelectGrid(m_auiNodeFlags, m_abyStepLevel, kNodeNum, m_uiGridVersion);
    m_bKeepingSearches = true;
}

// Stops the keeping and reusing but drops nothing: the results stay in m_KeptSearches.
void CBtlPathFinder::EndKeptSearches() { m_bKeepingSearches = false; }

// Runs the search or takes a kept one. Either way a true answer leaves the goal's psParent chain
// leading back to the start, which is what bBuildPath reads.
bool CBtlPathFinder::bSearch(SBtlPathNode* start, const SBtlPathNode* goal, const CNPOINT& goalUsed,
                             CUnitFormation* unit, uint32_t flags)
{
    ClearSearched();
    // A unit or gate flags can make the same start and goal give another answer later, so those
    // searches are run afresh each time.
    if (!m_bKeepingSearches || unit != nullptr || (flags & kUnkeptFlags) != 0) {
        return bRunSearch(start, goal, goalUsed, unit, flags);
    }
    const int32_t startAt = static_cast<int32_t>(start - m_aNodes);
    const int32_t goalAt = static_cast<int32_t>(goal - m_aNodes);
    // The goal point in millimetres is part of the key next to the goal's node, because the
    // heuristic measures to the point and not to the node.
    if (const CBtlKeptSearches::SSearch* kept = m_KeptSearches.psFind(startAt, goalAt, goalUsed, flags)) {
        return bTakeKeptSearch(*kept);
    }
    CBtlKeptSearches::SSearch search;
    search.nStart = startAt;
    search.nGoal = goalAt;
    search.ptGoalUsed = goalUsed;
    search.uiFlags = flags;
    search.bFound = bRunSearch(start, goal, goalUsed, unit, flags);
    // The chain is stored from goal to start. A failed search is kept too, with an empty chain, so
    // that asking again doesn't repeat a search that had to exhaust the open nodes.
    for (const SBtlPathNode* node = search.bFound ? goal : nullptr; node != nullptr; node = node->psParent) {
        search.anChain.push_back(static_cast<int32_t>(node - m_aNodes));
    }
    // Read before the move below, after which search should not be used.
    const bool found = search.bFound;
    m_KeptSearches.Keep(std::move(search));
    return found;
}

// Puts a kept chain back onto the nodes. It is stored goal first, so walking it in reverse meets
// each parent before its child, and the start ends with a null parent. Costs aren't restored, as
// building a path needs the links alone.
bool CBtlPathFinder::bTakeKeptSearch(const CBtlKeptSearches::SSearch& search)
{
    m_KeptSearches.CountTaken();
    SBtlPathNode* parent = nullptr;
    for (auto at = search.anChain.rbegin(); at != search.anChain.rend(); ++at) {
        SBtlPathNode* node = &m_aNodes[*at];
        node->psParent = parent;
        // Recorded like opened nodes, or these parent links would survive the next ClearSearched
        // and mix with a later search.
        m_apSearched[m_nSearchedNum++] = node;
        parent = node;
    }
    return search.bFound;
}

void CBtlPathFinder::ClearSearched()
{
    for (int32_t i = 0; i < m_nSearchedNum; ++i) {
        SBtlPathNode& node = *m_apSearched[i];
        node.uiStepCost = 0;
        node.uiG = 0;
        node.uiH = 0;
        node.psOpenLink = nullptr;
        node.psParent = nullptr;
        // Clears just the two search flags; the others in the same word describe terrain and field
        // objects and must stay.
        node.uiFlags &= ~(N::kFlagOpen | N::kFlagClosed);
    }
    m_nSearchedNum = 0;
}

// A* from start to goal. The nodes must be fresh from ClearSearched: leftover open or closed flags
// would hide nodes from the search, and a leftover cost on the start would add to the whole path.
bool CBtlPathFinder::bRunSearch(SBtlPathNode* start, const SBtlPathNode* goal, const CNPOINT& goalUsed,
                                CUnitFormation* unit, uint32_t flags)
{
    m_nOpenNum = 0;
    m_uiOpenOrder = 0;
    PushOpen(start);
    while (SBtlPathNode* current = psPopOpen()) {
        // The goal is tested when it comes off the heap, not when it is opened, so a better open
        // node still gets its turn first.
        if (current == goal) {
            return true;
        }
        current->uiFlags |= N::kFlagClosed;
        const EGridLevel level = static_cast<EGridLevel>(current->uiStepLevel);
        // Each neighbour's enterability once: it decides both whether only straight steps are taken
        // and which neighbours are expanded.
        SBtlPathNode* near[kNeighbourNum];
        bool refused[kNeighbourNum];
        bool straightOnly = (flags & kPathNoDiagonal) != 0 || current->isFlag(N::kFlagSlow);
        for (int32_t k = 0; k < kNeighbourNum; ++k) {
            near[k] = psGetNode(current->nX + kNeighbours[k].x, current->nY + kNeighbours[k].y);
            refused[k] = near[k] == nullptr || bIsUnenterableWithFlag(near[k], unit, flags | kPathStepLevels, level);
            // One refused neighbour forbids all diagonals from this node, so a path doesn't cut
            // the corner of an obstacle. Neighbours beyond the grid's edge are refused but don't
            // count for this, and neither do those that only the tier rule rejects.
            straightOnly = straightOnly || (near[k] != nullptr && refused[k]);
        }
        // This can't be merged with the loop above: whether diagonals are allowed is known only
        // after all eight neighbours have been judged.
        for (int32_t k = 0; k < kNeighbourNum; k += straightOnly ? 2 : 1) {
            SBtlPathNode* next = near[k];
            // refused comes first because it is true for a null neighbour, which must not be
            // dereferenced. A node already opened is skipped, so the first node to reach it stays
            // its parent even if a cheaper way turns up later.
            if (refused[k] || next->isFlag(N::kFlagOpen | N::kFlagClosed) || !bTierAllows(current, next)) {
                continue;
            }
            next->uiStepCost = unGetNodeCost(current, next, unit, flags);
            next->uiH = unGetHeuristic(ptNodeCentre(*next), goalUsed);
            next->uiG = current->uiG + next->uiStepCost;
            next->psParent = current;
            PushOpen(next);
        }
    }
    return false;
}

// Gives callers one way to fail: keep 0 empties the path, any other value leaves the legs built so
// far.
bool CBtlPathFinder::bFail(SBtlPath* path, int32_t keep)
{
    if (keep == 0) {
        path->Clear();
    }
    return false;
}

// Closes a leg by adding its way-point. The leg's nodes must be on the path already, since the
// current tail is recorded as the leg's end.
bool CBtlPathFinder::bAddLeg(SBtlPath* path, const CNPOINT& asked, const CNPOINT& used)
{
    if (path->wayPoints.AddAtTail(asked, used) == nullptr) {
        return false;
    }
    const int32_t leg = path->wayPoints.nGetCount() - 1;
    // Legs past kLegNum still get their way-point but no entry in the fixed-size leg arrays.
    if (leg < SBtlPath::kLegNum) {
        path->apsLegEnd[leg] = path->nodes.isEmpty() ? nullptr : path->nodes.psGetTail();
        path->aptLegGoal[leg] = asked;
    }
    // The path is followed from its first node again after each added leg, so legs should be added
    // before a unit sets out on it.
    path->psCurrent = path->nodes.psGetFirst();
    path->ptTarget = used;
    return true;
}

// Turns the goal's parent chain into path nodes followed by a way-point, or leaves the node list
// as it was.
bool CBtlPathFinder::bBuildPath(SBtlPath* path, const SBtlPathNode* goal, const CNPOINT& asked, const CNPOINT& used)
{
    // The found nodes are appended as a list of them copied onto the path would append them: that takes
    // twice their number of elements at its height, so a pool with fewer free fails the path as that
    // would. Each goes right after the path's last node before them, the start so coming first.
    uint32_t count = 0;
    for (const SBtlPathNode* node = goal; node != nullptr; node = node->psParent) {
        ++count;
    }
    if (!CBtlPathList::bPoolHasFree(2 * count)) {
        return false;
    }
    SBtlPathListElem* nodesBefore = path->nodes.psGetTail();
    bool whole = true;
    // The chain runs from goal to start, and inserting each node at the same place reverses it:
    // after P come G, then M G, then S M G.
    for (const SBtlPathNode* node = goal; node != nullptr && whole; node = node->psParent) {
        whole = path->nodes.AddAfter(nodesBefore, const_cast<SBtlPathNode*>(node), used) != nullptr;
    }
    if (!whole || !bAddLeg(path, asked, used)) {
        path->nodes.CutAfter(nodesBefore);
        return false;
    }
    return true;
}

bool CBtlPathFinder::bFindPath(SBtlPath* path, const CNPOINT& start, const CNPOINT& goal, CUnitFormation* unit,
                               uint32_t flags, int32_t keep, int32_t logRow)
{
    census::Updated("g_pBtlPathFinder");
    // If the goal is refused, the point moves along the line back towards the start to the first
    // enterable node. The leg later records both the goal asked for and the one used.
    const CNPOINT used = ptSearchEnterable(goal, start, unit, flags & ~kPathMiddleRefused);
    const CNPOINT startSquare = ptSquareOfMilliMeter(start);
    const CNPOINT usedSquare = ptSquareOfMilliMeter(used);
    // Success without adding a node or a leg: the path can still be empty after a true answer, so
    // callers must check before reading its tail.
    if (startSquare == usedSquare) {
        return true;
    }
    const auto outside = [](const CNPOINT& s) {
        return s.x < kFirstSquare || s.x > kLastSquare || s.y < kFirstSquare || s.y > kLastSquare;
    };
    SBtlPathNode* goalNode = psGetNodeOfMilliMeter(used);
    if (bIsUnenterableWithFlag(goalNode, unit, flags & ~kPathStepLevels, static_cast<EGridLevel>(0)) ||
        outside(startSquare) || outside(usedSquare)) {
        return bFail(path, keep);
    }
    SBtlPathNode* startNode = psGetNodeOfMilliMeter(start);
    // Row -1 turns both logs off. Otherwise the finder's own log is asked before the unit's, and a
    // hit in either saves the search.
    if (logRow != -1 && (bFindSamePath(logRow, path, startNode, goalNode) ||
                         (unit != nullptr && unit->bFindSamePath(logRow, path, startNode, goalNode)))) {
        return true;
    }
    if (!bSearch(startNode, goalNode, used, unit, flags)) {
        return false;
    }
    if (!bBuildPath(path, goalNode, goal, used)) {
        // The pool gave out: no shorter path passes for the found one.
        return bFail(path, keep);
    }
    // A path that had to be searched goes into both logs, so that later requests can find it in
    // either one.
    if (logRow != -1) {
        AddPathLog(logRow, path);
        if (unit != nullptr) {
            unit->AddPathLog(logRow, path);
        }
    }
    return true;
}

// Walks the direct line node by node and falls back to A* from the point where it is blocked. goal
// is also an output: on an open line it receives the point really aimed at, which can lie beyond
// the one asked for.
bool CBtlPathFinder::bFindPathStraight(SBtlPath* path, const CNPOINT& start, CNPOINT* goal, CUnitFormation* unit,
                                       uint32_t flags, int32_t keep)
{
    SBtlPathNode* startNode = psGetNodeOfMilliMeter(start);
    const SBtlPathNode* goalNode = psGetNodeOfMilliMeter(*goal);
    CNPOINT d(goalNode->nX - startNode->nX, goalNode->nY - startNode->nY);
    int32_t n = CUnitManager::nPointNorm(d);
    // A goal in the start's own node has no direction to walk in, so it counts as a failure here,
    // where bFindPath reports success.
    if (n == 0) {
        return bFail(path, keep);
    }
    CNPOINT target = *goal;
    if ((flags & kPathPastGoal) != 0) {
        // A depth of 3 gives 3 x 10,240 = 30,720 millimetres beyond the goal; a depth of 7 is held
        // at 4 and gives 40,960.
        const int32_t depth = unit != nullptr ? std::min(unit->nGetFormationDepth(), kPastGoalDepthMax) : 0;
        CNPOINT ahead;
        CUnitManager::nPointScale(&ahead, d, depth * kPastGoalStep);
        const CNPOINT past = *goal + ahead;
        CNPOINT blocked;
        // The extension is taken whole or not at all: if anything between the goal and the point
        // beyond it is refused, the goal stays as asked. When it is taken, the delta and norm must
        // be worked out again, as the walk below samples to the new end.
        if (!bIsCrossUnenterable(*goal, past, &blocked, unit, flags | kPathStepLevels)) {
            target = past;
            goalNode = psGetNodeOfMilliMeter(target);
            d = CNPOINT(goalNode->nX - startNode->nX, goalNode->nY - startNode->nY);
            n = CUnitManager::nPointNorm(d);
        }
    }
    const int32_t steps = startNode->isInCheckZone() ? 3 * n : 2 * n;
    CBtlPathList walked;
    // Remembers where the path ended before this leg, so a failure can cut off just what was added
    // here.
    SBtlPathListElem* nodesBefore = path->nodes.psGetTail();
    bool refused = false;
    bool whole = walked.AddAtTail(startNode, target) != nullptr;
    const SBtlPathNode* current = startNode;
    for (int32_t i = 1; i <= steps && whole && !refused; ++i) {
        SBtlPathNode* node = psGetNode(startNode->nX + d.x * i / steps, startNode->nY + d.y * i / steps);
        // At two or three samples per unit of the norm, several can fall on one node; it goes onto
        // the path once.
        if (node == current) {
            continue;
        }
        refused = node == nullptr || !bMayStep(current, node, unit, flags);
        if (!refused) {
            whole = walked.AddAtTail(node, target) != nullptr;
            current = node;
        }
    }
    // A refused walk is merged as well: the nodes up to the obstacle stay on the path, and the
    // search below goes on from the last of them.
    whole = whole && path->nodes.bMergeWholeAtTail(walked);
    walked.ClearAll();
    if (!whole) {
        // The pool gave out: no shorter path passes for the straight one.
        path->nodes.CutAfter(nodesBefore);
        return bFail(path, keep);
    }
    if (!refused) {
        if (!bAddLeg(path, target, target)) {
            path->nodes.CutAfter(nodesBefore);
            return bFail(path, keep);
        }
        *goal = target;
        return true;
    }
    // The line is blocked: A* from where the walk stopped, first to where the line back from the
    // goal is blocked, then to the goal.
    const CNPOINT stopped = ptNodeCentre(*path->nodes.psGetTail()->psNode);
    CNPOINT blocked;
    // blocked is the near edge of the obstacle seen from the goal's side. Aiming there first leads
    // the detour back onto the straight line; when the line back is open or that node is
    // impassable, this part is left out.
    if (bIsCrossUnenterable(*goal, stopped, &blocked, unit, flags | kPathStepLevels) &&
        !psGetNodeOfMilliMeter(blocked)->isImpassable() && !bFindPath(path, stopped, blocked, unit, flags, 1, -1)) {
        return false;
    }
    // The tail is read again because the detour may have added nodes. keep is 1 in both calls, so
    // a failure doesn't empty the straight part already walked.
    return bFindPath(path, ptNodeCentre(*path->nodes.psGetTail()->psNode), *goal, unit, flags, 1, -1);
}

bool CBtlPathFinder::bFindSamePath(int32_t row, SBtlPath* path, const SBtlPathNode* start,
                                   const SBtlPathNode* goal) const
{
    return m_PathLog.bFindSamePath(row, path, start, goal);
}

void CBtlPathFinder::AddPathLog(int32_t row, SBtlPath* path) { m_PathLog.AddPathLog(row, path); }

// Builds the whole path leg by leg: start, each way-point, goal. Any leg that fails fails the
// path, and uiPathFlags is set only once all have succeeded.
bool CBtlPathFinder::bMakePath(SBtlPath* path, const CNPOINT& start, const CNPOINT& goal, CUnitFormation* unit,
                               uint32_t flags, const CBtlPathList* wayPoints)
{
    path->Clear();
    if (g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isMapWar() != 0) {
        // Changes flags itself, so on a map war the bit is missing from every leg and also from
        // the uiPathFlags stored at the end.
        flags &= ~kPathMiddleRefused;
    }
    const bool straight = (flags & kPathStraight) != 0;
    CNPOINT from = start;
    for (const SBtlPathListElem* w = wayPoints != nullptr ? wayPoints->psGetFirst() : nullptr; w != nullptr;
         w = w->psNext) {
        CNPOINT legGoal = w->ptPos;
        const bool found = straight ? bFindPathStraight(path, from, &legGoal, unit, flags, 1)
                                    : bFindPath(path, from, legGoal, unit, flags, 1, -1);
        if (!found) {
            return false;
        }
        // The next leg starts where the path really ends, which can differ from the way-point when
        // that was refused and moved. A leg within one square may have added nothing, and from
        // then stays as it was.
        if (!path->nodes.isEmpty()) {
            from = ptNodeCentre(*path->nodes.psGetTail()->psNode);
        }
    }
    CNPOINT last = goal;
    // Running past the goal is asked for on the last leg alone, so a unit doesn't overshoot its
    // way-points. The bit is added just for this call and isn't stored in uiPathFlags.
    const bool found = straight ? bFindPathStraight(path, from, &last, unit, flags | kPathPastGoal, 0)
                                : bFindPath(path, from, last, unit, flags, 0, -1);
    if (!found) {
        return false;
    }
    path->uiPathFlags = flags;
    return true;
}
