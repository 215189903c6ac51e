// Scratch tables the strategy AI's decisions share between runs: per-city officer lists too large for
// the stack, owned by the manager and allocated once on the heap.
#pragma once

#include <cstdint>
#include <memory>

#include "gamedata/data_index.h"

class CStrategyAlgoWorkTables {
public:
    static constexpr int32_t kCityNum = 40;
    static constexpr int32_t kPersonNum = 1500;

    CStrategyAlgoWorkTables() = default;
    ~CStrategyAlgoWorkTables() = default;
    CStrategyAlgoWorkTables(const CStrategyAlgoWorkTables&) = delete;
    CStrategyAlgoWorkTables& operator=(const CStrategyAlgoWorkTables&) = delete;

    // Takes the officer lists (40 x 1,500 entries) from the heap the first time; false, with nothing
    // held, when the memory cannot be had. Later calls keep the lists as the last run left them: a
    // run writes the rows it uses before reading them.
    bool bReservePersonLists();
    // City city's officer list of kPersonNum entries; null outside 0..39 or before the reservation.
    EPerson* pGetPersonList(int32_t city);
    // The officer count of every city's list (kCityNum entries); kept beside the lists.
    int32_t* pGetPersonCounts() { return m_anPersonCount; }

private:
    std::unique_ptr<EPerson[]> m_pePersonList;
    int32_t m_anPersonCount[kCityNum] = {};
};
