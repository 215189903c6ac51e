// The path finder's kept searches: grids known by their nodes' flags and levels, and their searches.
#include "battle/field/btl_path_kept_searches.h"

#include <utility>

namespace btl_path_kept_searches {

// What of a node a search without a unit reads: its flags (less the search's own open and closed
// marks) and its step level.
uint64_t uiNodeKey(const SBtlPathNode& node)
{
    constexpr uint32_t kSearchMarks = SBtlPathNode::kFlagOpen | SBtlPathNode::kFlagClosed;
    return uint64_t{node.uiFlags & ~kSearchMarks} | uint64_t{node.uiStepLevel} << 32;
}

// FNV-1a over the nodes' keys, a quick first test before the keys are compared.
uint64_t uiHashOf(const SBtlPathNode* nodes, int32_t count)
{
    uint64_t hash = 14695981039346656037ull;
    for (int32_t i = 0; i < count; ++i) {
        hash = (hash ^ uiNodeKey(nodes[i])) * 1099511628211ull;
    }
    return hash;
}

bool bSameNodes(const std::vector<uint64_t>& keys, const SBtlPathNode* nodes, int32_t count)
{
    if (keys.size() != static_cast<size_t>(count)) {
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        if (keys[static_cast<size_t>(i)] != uiNodeKey(nodes[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace btl_path_kept_searches

void CBtlKeptSearches::SelectGrid(const SBtlPathNode* nodes, int32_t count)
{
    using namespace btl_path_kept_searches;
    const uint64_t hash = uiHashOf(nodes, count);
    ++m_uiChoices;
    SGrid* oldest = &m_asGrids[0];
    for (SGrid& grid : m_asGrids) {
        if (grid.uiChosen != 0 && grid.uiHash == hash && bSameNodes(grid.auiNodes, nodes, count)) {
            grid.uiChosen = m_uiChoices;
            m_psCurrent = &grid;
            return;
        }
        oldest = grid.uiChosen < oldest->uiChosen ? &grid : oldest;
    }
    oldest->uiHash = hash;
    oldest->uiChosen = m_uiChoices;
    oldest->auiNodes.resize(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        oldest->auiNodes[static_cast<size_t>(i)] = uiNodeKey(nodes[i]);
    }
    oldest->asSearches.clear();
    m_psCurrent = oldest;
}

void CBtlKeptSearches::Clear()
{
    for (SGrid& grid : m_asGrids) {
        grid = SGrid();
    }
    m_psCurrent = nullptr;
}

const CBtlKeptSearches::SSearch* CBtlKeptSearches::psFind(int32_t start, int32_t goal, const CNPOINT& goalUsed,
                                                          uint32_t flags) const
{
    if (m_psCurrent == nullptr) {
        return nullptr;
    }
    for (const SSearch& search : m_psCurrent->asSearches) {
        if (search.nStart == start && search.nGoal == goal && search.ptGoalUsed == goalUsed &&
            search.uiFlags == flags) {
            return &search;
        }
    }
    return nullptr;
}

void CBtlKeptSearches::Keep(SSearch search)
{
    if (m_psCurrent != nullptr && static_cast<int32_t>(m_psCurrent->asSearches.size()) < kSearchNum) {
        m_psCurrent->asSearches.push_back(std::move(search));
    }
}
