// The path finder's kept searches: grids known by their nodes' flags and levels, and their searches.
#include "battle/field/btl_path_kept_searches.h"

#include <utility>

#include "battle/field/btl_path_node.h"

namespace btl_path_kept_searches {

// What of a node a search without a unit reads: its flags (less the search's own open and closed
// marks) and its step level.
uint64_t uiNodeKey(uint32_t flags, uint8_t stepLevel)
{
    constexpr uint32_t kSearchMarks = SBtlPathNode::kFlagOpen | SBtlPathNode::kFlagClosed;
    return uint64_t{flags & ~kSearchMarks} | uint64_t{stepLevel} << 32;
}

// FNV-1a over the keys in four interleaved lanes (the lanes' hashes then hashed in turn), a quick first
// test before the keys are compared.
uint64_t uiHashOf(const std::vector<uint64_t>& keys)
{
    constexpr uint64_t kBasis = 14695981039346656037ull;
    constexpr uint64_t kPrime = 1099511628211ull;
    constexpr size_t kLaneNum = 4;
    uint64_t lanes[kLaneNum] = {kBasis, kBasis, kBasis, kBasis};
    const size_t count = keys.size();
    size_t i = 0;
    for (; i + kLaneNum <= count; i += kLaneNum) {
        for (size_t lane = 0; lane < kLaneNum; ++lane) {
            lanes[lane] = (lanes[lane] ^ keys[i + lane]) * kPrime;
        }
    }
    for (; i < count; ++i) {
        lanes[0] = (lanes[0] ^ keys[i]) * kPrime;
    }
    uint64_t hash = kBasis;
    for (const uint64_t lane : lanes) {
        hash = (hash ^ lane) * kPrime;
    }
    return hash;
}

}  // namespace btl_path_kept_searches

void CBtlKeptSearches::SelectGrid(const uint32_t* flags, const uint8_t* stepLevels, int32_t count, uint64_t version)
{
    using namespace btl_path_kept_searches;
    ++m_uiChoices;
    if (m_psCurrent != nullptr && version != 0 && version == m_uiCurrentVersion) {
        m_psCurrent->uiChosen = m_uiChoices;
        return;
    }
    m_uiCurrentVersion = version;
    // The nodes are read once, into the keys the grids are compared by.
    m_auiKeys.resize(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        m_auiKeys[static_cast<size_t>(i)] = uiNodeKey(flags[i], stepLevels[i]);
    }
    const uint64_t hash = uiHashOf(m_auiKeys);
    SGrid* oldest = &m_asGrids[0];
    for (SGrid& grid : m_asGrids) {
        if (grid.uiChosen != 0 && grid.uiHash == hash && grid.auiNodes == m_auiKeys) {
            grid.uiChosen = m_uiChoices;
            m_psCurrent = &grid;
            return;
        }
        oldest = grid.uiChosen < oldest->uiChosen ? &grid : oldest;
    }
    oldest->uiHash = hash;
    oldest->uiChosen = m_uiChoices;
    oldest->auiNodes.swap(m_auiKeys);
    oldest->asSearches.clear();
    m_psCurrent = oldest;
}

void CBtlKeptSearches::Clear()
{
    for (SGrid& grid : m_asGrids) {
        grid = SGrid();
    }
    m_psCurrent = nullptr;
    m_uiCurrentVersion = 0;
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
