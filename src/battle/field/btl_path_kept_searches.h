// The path finder's kept searches: the outcomes of searches made without a unit (the battle AI's
// routes between a stage's fixed points), kept across battles for the grid they ran on. A grid is
// known by every node's flags and step level; a search by its start, goal, goal point and path flags.
#pragma once

#include <cstdint>
#include <vector>

#include "core/lowlib/geometry.h"

class CBtlKeptSearches {
public:
    // The grids kept at once; a new one takes the place of the one chosen longest ago.
    static constexpr int32_t kGridNum = 4;
    // The searches one grid keeps; past them a grid keeps no more.
    static constexpr int32_t kSearchNum = 256;

    // One kept search: whether it reached the goal and, when it did, its nodes' indices from the goal
    // back to the start.
    struct SSearch {
        int32_t nStart = 0;
        int32_t nGoal = 0;
        CNPOINT ptGoalUsed;
        uint32_t uiFlags = 0;
        bool bFound = false;
        std::vector<int32_t> anChain;
    };

    // Makes the grid of these nodes (count of them: each one's flags and step level) the current one:
    // the kept grid of the same flags and levels, else a new empty one. version, other than 0, is the
    // caller's count of the changes to the nodes: given the version of the current grid's last
    // selection, the nodes are those it was chosen for and it is chosen again without comparing them.
    void SelectGrid(const uint32_t* flags, const uint8_t* stepLevels, int32_t count, uint64_t version);
    // Forgets every grid; no grid is current until the next selection.
    void Clear();
    // The current grid's search of these keys, or null (also when no grid is current).
    const SSearch* psFind(int32_t start, int32_t goal, const CNPOINT& goalUsed, uint32_t flags) const;
    // Keeps a search on the current grid (nothing without one, or when it holds kSearchNum already).
    void Keep(SSearch search);
    // Counts a kept search taken instead of run; how many have been.
    void CountTaken() { ++m_uiTakenNum; }
    uint32_t uiGetTakenNum() const { return m_uiTakenNum; }

private:
    struct SGrid {
        uint64_t uiHash = 0;
        uint64_t uiChosen = 0;
        std::vector<uint64_t> auiNodes;
        std::vector<SSearch> asSearches;
    };
    SGrid m_asGrids[kGridNum];
    SGrid* m_psCurrent = nullptr;
    // The version the current grid was last chosen under (0: none).
    uint64_t m_uiCurrentVersion = 0;
    // The keys of the nodes being selected (room kept from one selection to the next).
    std::vector<uint64_t> m_auiKeys;
    uint64_t m_uiChoices = 0;
    uint32_t m_uiTakenNum = 0;
};
