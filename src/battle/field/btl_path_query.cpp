// The path finder's queries on its grid: line tests, enterable and warp points, units along a line,
// the unit map, attack lines and area distances.
#include <algorithm>
#include <cstdlib>

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_soldier.h"

namespace btl_path_query {

using N = SBtlPathNode;

// The lines of the grid: from node A towards node B in steps of d x i / m (truncated).
struct SLine {
    CNPOINT ptFrom;
    CNPOINT ptDelta;
    // A norm of 0 means both ends count as one place. ptSample would then divide by 0, so code
    // that walks a line must deal with 0 first or run no samples at all.
    int32_t nNorm;

    SLine(const SBtlPathNode& a, const SBtlPathNode& b)
        : ptFrom(a.nX, a.nY), ptDelta(b.nX - a.nX, b.nY - a.nY), nNorm(CUnitManager::nPointNorm(ptDelta))
    {
    }
    // The step count: 2n, or 3n when the line asks for more care.
    int32_t nSteps(bool careful) const { return careful ? 3 * nNorm : 2 * nNorm; }
    // The product is taken before the division, and integer division truncates towards zero. With
    // a delta of (4, -2), m = 8 and i = 3 the offsets are 12 / 8 = 1 and -6 / 8 = 0. At i = m the
    // sample is exactly the end node. m must not be 0.
    CNPOINT ptSample(int32_t i, int32_t m) const
    {
        return CNPOINT(ptFrom.x + ptDelta.x * i / m, ptFrom.y + ptDelta.y * i / m);
    }
};

// Two squares apart: an enterable point found on the line to the commander is taken when nearer.
constexpr int32_t kAroundReach = 2 * CBtlPathFinder::kSquareMilliMeter;
// The eight neighbours tried around a point, and the four directions of a warp.
constexpr CNPOINT kAround[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
// The order is a priority: a square found along an earlier direction wins even when a later
// direction has a nearer one.
constexpr CNPOINT kWarpDirections[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
constexpr int32_t kWarpReach = 4;
// The unit map's zone: the 5 x 5 block of a node away from the grid's edge.
constexpr int32_t kZoneReach = 2;
// A ranged attack from ground onto restricted ground reaches six squares.
constexpr int32_t kRestrictedRange = 6 * CBtlPathFinder::kSquareMilliMeter;

// The enterability tests want the level a unit comes from, so callers pass the level of the node
// being left, not of the node being entered.
EGridLevel eLevel(const SBtlPathNode& node) { return static_cast<EGridLevel>(node.uiStepLevel); }

// What uiZoneFlagsAlong answers for ends within one node: no line to look along.
constexpr uint32_t kLineTooShort = 0xFFFFFFFFu;

// Whether the viewing side sees what stands on a node: the first unit of the list of all units that
// still counts and stands there decides; true when there is none.
bool bShownToViewSide(uint32_t standing)
{
    const CUnitManager* units = g_pUnitManager;
    for (int32_t id = 0; units != nullptr && id < CUnitManager::kUnitNum; ++id) {
        const CUnitFormation* unit = units->pcGetUnit(id);
        // A unit whose state has a gone bit is passed over even if its mask bit is still set, so
        // it can't decide what the view side sees.
        if (unit != nullptr && (unit->dwGetState() & CUnitFormation::kStateGone) == 0 &&
            (standing & N::uiUnitBit(unit->nGetUnitID())) != 0) {
            return units->bIsVisibleFromViewSide(unit->nGetUnitID());
        }
    }
    return true;
}

}  // namespace btl_path_query

using namespace btl_path_query;

// Samples 1 to m are tested, and the walk ends at the first node whose refusal equals
// stopWhenRefused: true looks for the first blocked node, false for the first enterable one.
// psStop stays null when the line runs out. psBefore is the last node passed, and null when the
// first sample already stops the walk.
CBtlPathFinder::SLineWalk CBtlPathFinder::WalkLine(const SBtlPathNode& from, const SBtlPathNode& to,
                                                    const CUnitFormation* unit, uint32_t flags,
                                                    bool stopWhenRefused) const
{
    SLineWalk walk{nullptr, nullptr, eLevel(from)};
    const SLine line(from, to);
    // A start in a check zone gets three samples per unit of the norm instead of two, so that
    // narrow obstacles there are sampled more densely. Neighbouring samples can fall on the same
    // node, which is then tested again.
    const int32_t m = line.nSteps(from.isInCheckZone());
    for (int32_t i = 1; i <= m; ++i) {
        const CNPOINT s = line.ptSample(i, m);
        const SBtlPathNode* node = psGetNode(s.x, s.y);
        if (bIsUnenterableWithFlag(node, unit, flags, walk.eLevel) == stopWhenRefused) {
            walk.psStop = node;
            return walk;
        }
        walk.psBefore = node;
        // The level moves along with the walk, so each node is judged from the one passed just
        // before it and not from the line's start.
        walk.eLevel = eLevel(*node);
    }
    return walk;
}

// Tells whether something on the way from a to b refuses the unit. out, when given, receives the
// corner of the first refusing node, or b itself when the walk meets none.
bool CBtlPathFinder::bIsCrossUnenterable(const CNPOINT& a, const CNPOINT& b, CNPOINT* out, const CUnitFormation* unit,
                                         uint32_t flags) const
{
    const SBtlPathNode& from = *psGetNodeOfMilliMeter(a);
    const SBtlPathNode& to = *psGetNodeOfMilliMeter(b);
    // With both ends in one node there is no line to walk: that node alone is judged and out is
    // left as the caller set it.
    if (SLine(from, to).nNorm == 0) {
        return bIsUnenterableWithFlag(&from, unit, flags, eLevel(from));
    }
    const SLineWalk walk = WalkLine(from, to, unit, flags, true);
    if (walk.psStop != nullptr) {
        if (out != nullptr) {
            *out = ptNodeCorner(*walk.psStop);
        }
        return true;
    }
    if (out != nullptr) {
        *out = b;
    }
    // The last sample lies on b's node, so after a full walk walk.eLevel is that node's own level,
    // and this test is made from there.
    return bIsUnenterableWithFlag(&to, unit, flags, walk.eLevel);
}

// Unlike the line test, this judges just the destination node, from the level of a's node; nothing
// between the two is looked at. It suits moves short enough not to skip over a node.
bool CBtlPathFinder::bIsCrossUnenterableForSoldier(const CNPOINT& a, const CNPOINT& b, const CUnitFormation* unit,
                                                   uint32_t flags) const
{
    // Movement within one square is accepted without any test, even when the square itself would
    // be refused, so a soldier already standing there can still move about in it.
    if (ptSquareOfMilliMeter(a) == ptSquareOfMilliMeter(b)) {
        return false;
    }
    return bIsUnenterableWithFlag(psGetNodeOfMilliMeter(b), unit, flags,
                                  eLevel(*psGetNodeOfMilliMeter(a)));
}

// The same test for a caller that already has the start as a map square, so a is not converted
// from millimetres.
bool CBtlPathFinder::bIsCrossUnenterableForSoldierSq(const CNPOINT& squareA, const CNPOINT& b,
                                                     const CUnitFormation* unit, uint32_t flags) const
{
    if (squareA == ptSquareOfMilliMeter(b)) {
        return false;
    }
    return bIsUnenterableWithFlag(psGetNodeOfMilliMeter(b), unit, flags, eLevel(*psGetNodeOfSquare(squareA)));
}

// Looks from p towards r for the first enterable node. An enterable p comes back unchanged;
// otherwise the answer is the corner of the node found, or r when the whole line is refused.
CNPOINT CBtlPathFinder::ptSearchEnterable(const CNPOINT& p, const CNPOINT& r, const CUnitFormation* unit,
                                          uint32_t flags) const
{
    const SBtlPathNode& from = *psGetNodeOfMilliMeter(p);
    const SBtlPathNode& to = *psGetNodeOfMilliMeter(r);
    // When p and r share a node p is returned without a test, so getting p back doesn't prove that
    // it is enterable.
    if (SLine(from, to).nNorm == 0 || !bIsUnenterableWithFlag(&from, unit, flags, eLevel(from))) {
        return p;
    }
    const SLineWalk walk = WalkLine(from, to, unit, flags, false);
    return walk.psStop != nullptr ? ptNodeCorner(*walk.psStop) : r;
}

// Finds the last good place before the first refusal on the way from a to b. A line with no
// refusal gives a, and a refusal at the first sample, with no node passed yet, gives b.
CNPOINT CBtlPathFinder::ptSearchEnterableReverse(const CNPOINT& a, const CNPOINT& b, const CUnitFormation* unit,
                                                 uint32_t flags) const
{
    const SBtlPathNode& from = *psGetNodeOfMilliMeter(a);
    const SBtlPathNode& to = *psGetNodeOfMilliMeter(b);
    if (SLine(from, to).nNorm == 0) {
        return a;
    }
    const SLineWalk walk = WalkLine(from, to, unit, flags, true);
    if (walk.psStop == nullptr) {
        return a;
    }
    return walk.psBefore != nullptr ? ptNodeCorner(*walk.psBefore) : b;
}

// Tries ever wider answers: p itself, a near point on the line to the commander, then the eight
// neighbours in table order. The first that fits is taken.
CNPOINT CBtlPathFinder::ptSearchEntarableAround(const CNPOINT& p, const CUnitFormation* unit, uint32_t flags) const
{
    const SBtlPathNode& at = *psGetNodeOfMilliMeter(p);
    const EGridLevel level = eLevel(at);
    if (!bIsUnenterableWithFlag(&at, unit, flags, level)) {
        return p;
    }
    const CUnitSoldier* commander = unit != nullptr ? unit->pcGetCommander() : nullptr;
    if (commander != nullptr) {
        const CNPOINT q = ptSearchEnterable(p, commander->ptGetTargetMilliMeterPos(), unit, flags);
        // ptSearchEnterable can fall back to the commander's own position without having found an
        // enterable node, so its answer is checked for impassable ground and for distance before
        // it is used.
        if (!psGetNodeOfMilliMeter(q)->isImpassable() && CUnitManager::nPointNorm(p - q) < kAroundReach) {
            return q;
        }
    }
    for (const CNPOINT& step : kAround) {
        const SBtlPathNode* near = psGetNode(at.nX + step.x, at.nY + step.y);
        // psGetNode gives null beyond the grid's edge. The neighbours are judged from the level of
        // p's node, where the unit stands now.
        if (near != nullptr && !bIsUnenterableWithFlag(near, unit, flags, level)) {
            return ptNodeCentre(*near);
        }
    }
    // Negative coordinates say that nothing was found; callers must check for them before using
    // the point.
    return CNPOINT(-1, -1);
}

// From square (100, 100) this tries (101, 100) to (104, 100) first, then (100, 101) to (100, 104),
// and so on. Impassable squares are stepped over, since getting past them is the point of a warp.
// The square itself comes back when no direction has a landing place.
CNPOINT CBtlPathFinder::ptSearchWarpPoint(const CNPOINT& square) const
{
    for (const CNPOINT& direction : kWarpDirections) {
        for (int32_t k = 1; k <= kWarpReach; ++k) {
            const CNPOINT to = square + direction * k;
            const SBtlPathNode& node = *psGetNodeOfSquare(to);
            // Restricted ground or a tier passage ends this direction, so a warp doesn't cross it;
            // the next direction is still tried.
            if (node.isFlag(N::kFlagRestricted | N::kFlagTierPassage)) {
                break;
            }
            if (!node.isImpassable()) {
                return to;
            }
        }
    }
    return square;
}

// Counts the nodes on the line where a unit of the side stands, not the units: three units on one
// node count once, and one unit spread over two nodes counts twice. The unit given is left out, so
// it doesn't find itself.
int32_t CBtlPathFinder::nSearchNodeNumUnitExist(const CNPOINT& a, const CNPOINT& b, int32_t side,
                                                const CUnitFormation* unit, int32_t visibleOnly) const
{
    const SLine line(*psGetNodeOfMilliMeter(a), *psGetNodeOfMilliMeter(b));
    if (line.nNorm == 0) {
        return 0;
    }
    const uint32_t others = N::uiSideUnits(side) & ~N::uiUnitBit(unit != nullptr ? unit->nGetUnitID() : -1);
    const int32_t m = line.nSteps(false);
    const SBtlPathNode* previous = nullptr;
    int32_t count = 0;
    // This walk starts at sample 0, so the node of a is counted as well.
    for (int32_t i = 0; i <= m; ++i) {
        const CNPOINT s = line.ptSample(i, m);
        const SBtlPathNode* node = psGetNode(s.x, s.y);
        // A straight line doesn't come back to a node it has left, so comparing with the previous
        // sample is enough to look at each node once.
        if (node == previous) {
            continue;
        }
        previous = node;
        const uint32_t standing = node->uiGetInfo(SUnitInfo::eINFO_LINE1);
        if ((standing & others) == 0) {
            continue;
        }
        if (visibleOnly == 0 || bShownToViewSide(standing)) {
            ++count;
        }
    }
    return count;
}

// Counts mask writes that could not be matched to a line of the finder's table. It only grows, and
// the finder compares it with the value it last saw.
uint64_t CBtlPathFinder::s_uiUnnotedWrites = 0;

void CBtlPathFinder::NoteUnitMasksWritten(const uint32_t* masks)
{
    CBtlPathFinder* finder = g_pBtlPathFinder;
    const auto at = reinterpret_cast<uintptr_t>(masks);
    const auto first = finder != nullptr ? reinterpret_cast<uintptr_t>(&finder->m_auiUnitMasks[0][0]) : 0;
    if (finder != nullptr && at >= first && at - first < sizeof(finder->m_auiUnitMasks)) {
        finder->m_abMaskLineWritten[(at - first) / sizeof(finder->m_auiUnitMasks[0]) / kNodeSide] = true;
    } else {
        ++s_uiUnnotedWrites;
    }
}

// Brings the line marks up to date before they are relied on. If a write went unplaced since the
// last call, no mark can be believed, so every line counts as written. Code that skips lines by
// their marks has to call this first.
void CBtlPathFinder::TrustMaskLines()
{
    if (m_uiUnnotedWritesSeen != s_uiUnnotedWrites) {
        std::fill(std::begin(m_abMaskLineWritten), std::end(m_abMaskLineWritten), true);
        m_uiUnnotedWritesSeen = s_uiUnnotedWrites;
    }
}

void CBtlPathFinder::ClearUnitMap()
{
    TrustMaskLines();
    for (int32_t nx = 0; nx < kNodeSide; ++nx) {
        // A line without a mark is still all 0 from its last clear, so only marked lines are
        // wiped, 128 x 5 = 640 words each. A mask write that leaves no mark would survive here.
        if (m_abMaskLineWritten[nx]) {
            uint32_t* line = &m_auiUnitMasks[0][0] + nx * kNodeSide * SUnitInfo::eINFO_NUM;
            std::fill(line, line + kNodeSide * SUnitInfo::eINFO_NUM, 0u);
            m_abMaskLineWritten[nx] = false;
        }
    }
}

// Sets the unit's bit on the nodes under the line. Nothing is written when both ends share a node
// or no unit is given.
void CBtlPathFinder::SetUnitInfoOneLine(SUnitInfo::eINFO kind, const CNPOINT& a, const CNPOINT& b,
                                        const CUnitFormation* unit)
{
    const SLine line(*psGetNodeOfMilliMeter(a), *psGetNodeOfMilliMeter(b));
    if (line.nNorm == 0 || unit == nullptr) {
        return;
    }
    const int32_t m = line.nSteps(false);
    // Sample 0 is skipped, yet the start's node can still get the bit when sample 1 truncates back
    // onto it: with a delta of 3 and m = 6, 3 x 1 / 6 is 0.
    for (int32_t i = 1; i <= m; ++i) {
        const CNPOINT s = line.ptSample(i, m);
        psGetNode(s.x, s.y)->AddInfo(kind, unit->nGetUnitID());
    }
}

// Derives the zone and own masks from the two line masks, so the units' lines must be written
// first. Reading and writing use different mask kinds, which is why zones already spread don't
// feed back into nodes scanned later.
void CBtlPathFinder::CreateUnitMap()
{
    // The line masks are read from the mask table itself: a node's masks are its row of it (all 0 while
    // the grid is unbuilt), and the few nodes that hold a unit are the only ones looked at. A line of
    // nodes not written since its clear holds none, nor does one whose masks are all 0 (the masks of one
    // line lie together). The zones written reach kZoneReach lines either side.
    constexpr int32_t kLineWords = (kNodeSide - 2 * kZoneReach) * SUnitInfo::eINFO_NUM;
    TrustMaskLines();
    // Stopping two lines short of either edge keeps nx + dx and ny + dy within 0..127, so the
    // block below needs no bounds test.
    for (int32_t nx = kZoneReach; nx < kNodeSide - kZoneReach; ++nx) {
        if (!m_abMaskLineWritten[nx]) {
            continue;
        }
        const uint32_t* words = &m_auiUnitMasks[0][0] + (nx * kNodeSide + kZoneReach) * SUnitInfo::eINFO_NUM;
        uint32_t any = 0;
        for (int32_t w = 0; w < kLineWords; ++w) {
            any |= words[w];
        }
        for (int32_t ny = kZoneReach; any != 0 && ny < kNodeSide - kZoneReach; ++ny) {
            const uint32_t(&masks)[SUnitInfo::eINFO_NUM] = m_auiUnitMasks[nx * kNodeSide + ny];
            const uint32_t standing = masks[SUnitInfo::eINFO_LINE0] | masks[SUnitInfo::eINFO_LINE1];
            if (standing == 0) {
                continue;
            }
            SBtlPathNode& node = *psGetNode(nx, ny);
            for (int32_t dx = -kZoneReach; dx <= kZoneReach; ++dx) {
                // Zones spill into lines that may hold no unit themselves. Without the mark
                // ClearUnitMap would skip those lines and old zones would stay. Marking a line the
                // loop has yet to reach costs no more than scanning it.
                m_abMaskLineWritten[nx + dx] = true;
                for (int32_t dy = -kZoneReach; dy <= kZoneReach; ++dy) {
                    SBtlPathNode& near = *psGetNode(nx + dx, ny + dy);
                    // A zone doesn't reach up or down a height step: units on a wall leave the
                    // ground beside it out of their zone.
                    if (near.uiStepLevel == node.uiStepLevel) {
                        near.puiUnitMasks[SUnitInfo::eINFO_ZONE] |= standing;
                    }
                }
            }
            node.puiUnitMasks[SUnitInfo::eINFO_OWN] |= standing;
        }
    }
}

// Decides whether a can strike b directly by the ground between them. A soldier that is null or
// has no node refuses the attack.
bool CBtlPathFinder::bAcceptDirectAttack(const CUnitSoldier* a, const CUnitSoldier* b) const
{
    const SBtlPathNode* from = a != nullptr ? a->psGetBtlPathNode() : nullptr;
    const SBtlPathNode* to = b != nullptr ? b->psGetBtlPathNode() : nullptr;
    if (from == nullptr || to == nullptr) {
        return false;
    }
    const uint32_t met = uiZoneFlagsAlong(*from, *to, 1);
    // This must come before the flag tests: kLineTooShort has all bits set, so it would otherwise
    // read as a blocked line.
    if (from == to || met == kLineTooShort) {
        return true;
    }
    if ((met & N::kFlagSightBlocking) != 0) {
        return false;
    }
    // A passage between the two refuses the attack unless one of them stands on one; restricted
    // ground below is treated the same way.
    if ((met & N::kFlagTierPassage) != 0 && !from->isFlag(N::kFlagTierPassage) && !to->isFlag(N::kFlagTierPassage)) {
        return false;
    }
    if ((met & N::kFlagRestricted) != 0 && !from->isFlag(N::kFlagRestricted) && !to->isFlag(N::kFlagRestricted)) {
        return false;
    }
    // The levels are unsigned, so they are made signed before subtracting: 1 - 3 has to give -2,
    // not a huge number. A difference of one step is accepted, two are not.
    return std::abs(static_cast<int32_t>(from->uiStepLevel) - static_cast<int32_t>(to->uiStepLevel)) <= 1;
}

// Decides whether a shot from a can reach b. Unlike the direct attack it also looks at sample 0,
// a's own node, and compares regions instead of step levels.
bool CBtlPathFinder::bAcceptIndirectAttack(const SBtlPathNode* a, const SBtlPathNode* b, int32_t* range) const
{
    if (a == nullptr || b == nullptr) {
        return false;
    }
    const uint32_t met = uiZoneFlagsAlong(*a, *b, 0);
    if (a == b || met == kLineTooShort) {
        return true;
    }
    if ((met & N::kFlagSightBlocking) != 0) {
        return false;
    }
    if ((met & N::kFlagTierPassage) != 0) {
        // Reads the terrain height at the node's map square: node (0, 0) is square (64, 64). An
        // index outside the height table falls back to entry 0.
        const auto height = [](const SBtlPathNode& node) {
            const int32_t index = (node.nX + kFirstSquare) * btl_map_grid::kGridSide + node.nY + kFirstSquare;
            return btl_map_grid::GetHeightTable()[index < btl_map_grid::kGridPointNum ? index : 0];
        };
        // Over a tier passage the shot may go level or downwards but not up.
        if (height(*a) < height(*b)) {
            return false;
        }
    }
    const bool barrier = (met & (N::kFlagRestricted | N::kFlagGate)) != 0;
    const bool restrictedEnd = a->isFlag(N::kFlagRestricted) || b->isFlag(N::kFlagRestricted);
    // A node without a region byte counts as region 0, so two such nodes are in the same region.
    const uint8_t regionA = a->pbyRegion != nullptr ? *a->pbyRegion : 0;
    const uint8_t regionB = b->pbyRegion != nullptr ? *b->pbyRegion : 0;
    // Different regions are joined only by an end on restricted ground. Within one region it takes
    // a barrier on the line to refuse, and then an end on restricted ground or on a gate lifts the
    // refusal.
    if (regionA != regionB) {
        if (!restrictedEnd) {
            return false;
        }
    } else if (barrier && !restrictedEnd && !a->isFlag(N::kFlagGate) && !b->isFlag(N::kFlagGate)) {
        return false;
    }
    // range is written just for a shot from ordinary onto restricted ground; in all other cases
    // the caller's value stays, so it has to be set beforehand.
    if (range != nullptr && !a->isFlag(N::kFlagRestricted) && b->isFlag(N::kFlagRestricted)) {
        *range = kRestrictedRange;
    }
    return true;
}

bool CBtlPathFinder::bAcceptIndirectAttack(const CUnitSoldier* a, const CUnitSoldier* b, int32_t* range) const
{
    return a != nullptr && b != nullptr && bAcceptIndirectAttack(a->psGetBtlPathNode(), b->psGetBtlPathNode(), range);
}

bool CBtlPathFinder::bAcceptIndirectAttack(const CNPOINT& a, const CNPOINT& b, int32_t* range)
{
    return bAcceptIndirectAttack(psGetNodeOfMilliMeter(a), psGetNodeOfMilliMeter(b), range);
}

// Looks at no line at all: a must stand on restricted ground and b off it, whatever lies between
// them.
bool CBtlPathFinder::bAcceptIndirectAttackYarihei(const CUnitSoldier* a, const CUnitSoldier* b) const
{
    const SBtlPathNode* from = a != nullptr ? a->psGetBtlPathNode() : nullptr;
    const SBtlPathNode* to = b != nullptr ? b->psGetBtlPathNode() : nullptr;
    return from != nullptr && to != nullptr && from->isFlag(N::kFlagRestricted) && !to->isFlag(N::kFlagRestricted);
}

// Gathers the flags of the check-zone nodes on the line into one word; nodes outside the zones add
// nothing. Callers test single bits of it, as it mixes flags of different nodes. first chooses
// whether a's own sample is included.
uint32_t CBtlPathFinder::uiZoneFlagsAlong(const SBtlPathNode& a, const SBtlPathNode& b, int32_t first) const
{
    const SLine line(a, b);
    if (line.nNorm == 0) {
        return kLineTooShort;
    }
    const int32_t m = line.nSteps(a.isInCheckZone() || b.isInCheckZone());
    uint32_t met = 0;
    for (int32_t i = first; i <= m; ++i) {
        const CNPOINT s = line.ptSample(i, m);
        const SBtlPathNode& node = *psGetNode(s.x, s.y);
        if (!node.isInCheckZone()) {
            continue;
        }
        if (node.isFlag(N::kFlagSightBlocking)) {
            // Sight blocking settles the matter for both attack tests, so the walk ends here and
            // the flags gathered so far are dropped.
            return N::kFlagSightBlocking;
        }
        met |= node.uiFlags;
    }
    return met;
}

// Two bytes per node give the area's row and column, joined into one index. The -1 for an index
// beyond the table keeps byGetNodeDistance from reading outside it.
int32_t CBtlPathFinder::nAreaOf(const SBtlPathNode* node) const
{
    const uint8_t(&area)[2] = m_abyNodeToArea[node->nX * kNodeSide + node->nY];
    const int32_t index = area[0] * kAreaSide + area[1];
    return index < kAreaNum ? index : -1;
}

uint8_t CBtlPathFinder::byGetNodeDistance(const SBtlPathNode* a, const SBtlPathNode* b) const
{
    // An area the file names outside the distance table has no distance.
    const int32_t from = nAreaOf(a);
    const int32_t to = nAreaOf(b);
    // The table is read with the start's area as row and the goal's as column, so the order of the
    // arguments matters unless the data is symmetric.
    return from >= 0 && to >= 0 ? m_abyAreaDistance[from * kAreaNum + to] : 0;
}

int32_t CBtlPathFinder::nGetNodeDistanceMilliMeter(const SBtlPathNode* a, const SBtlPathNode* b) const
{
    // The byte is widened to an int before the multiplication, so the product isn't cut to 8 bits.
    return byGetNodeDistance(a, b) * kAreaDistanceMilliMeter;
}

uint8_t CBtlPathFinder::byGetDistance(const CNPOINT& a, const CNPOINT& b)
{
    return byGetNodeDistance(psGetNodeOfMilliMeter(a), psGetNodeOfMilliMeter(b));
}

int32_t CBtlPathFinder::nGetDistanceMilliMeter(const CNPOINT& a, const CNPOINT& b)
{
    return byGetDistance(a, b) * kAreaDistanceMilliMeter;
}
