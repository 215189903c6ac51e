// The strategy AI's officer assignment decision: which officer works which facility of the district's
// cities, also run once over every city at the start of a new game.
#pragma once

#include <cstdint>
#include <memory>

#include "gamedata/data_index.h"
#include "strategy/ai/strategy_base_algo.h"
#include "strategy/ai/strategy_haizoku_algo_memo.h"

class CCity;
class CForce;
class CStrategyAlgoWorkTables;

class CStrategyHaizokuAlgo : public CStrategyBaseAlgo {
public:
    // Passes over the listed cities in one run at most.
    static constexpr int32_t kPassMax = 10;

    using CStrategyBaseAlgo::Update;
    // The decision for the current district: every city's officers who can take an order (search,
    // recruitment and production work excluded) to the city's markets, fields, recruiting offices,
    // stratagem offices and shrines. Nothing without a district.
    void Update(CTacMainBase* screen) override;

    // Assigns the officers of city to its facilities; production non-zero leaves the officers at
    // weapon production where they are. Sets the current district to the city's district. Nothing
    // for a null city, a city without district or without an officer who can take the order.
    void ExecuteAutoHaizoku(CCity* city, int32_t production);

    // The passes the last run made (0 when it had no officer to place). For tests and diagnostics;
    // no decision reads it.
    int32_t nGetLastPassNum() const { return m_nLastPassNum; }
    // Whether the runs keep the cycle steps' scores (the default) or work every score out at every
    // step; the two decide alike. For tests.
    void UseScoreMemo(bool use) { m_bUseMemo = use; }

private:
    // The manager's officer lists, reserved; null without a manager or memory.
    CStrategyAlgoWorkTables* pGetTables() const;
    // Lists the district's cities that have officers who can take the order, and their officers.
    bool bListupCity(ECity* cities, int32_t& count, CStrategyAlgoWorkTables& tables);
    void ExecuteHaizoku(ECity* cities, int32_t& count, CStrategyAlgoWorkTables& tables);
    // The passes: each starts from the full lists and ends the run when the stop flag is set, the
    // district's money is no longer short or the district has no finished market.
    void UpdateHaizoku(ECity* cities, int32_t count, CStrategyAlgoWorkTables& tables);
    // One pass over the cities: cities without an enemy neighbour first, each group from the lowest
    // number up. personCounts are the pass's own copies of the officer counts.
    void LoopCity(ECity* cities, int32_t& count, CStrategyAlgoWorkTables& tables, const int32_t* personCounts,
                  bool& stop);

    int32_t m_nLastPassNum = 0;
    bool m_bUseMemo = true;
    std::unique_ptr<haizoku_algo::CHaizokuScoreMemo> m_pMemo;  // made at the first run that keeps scores
};
