// The strategy AI's decision on withdrawal requests: a computer-run district pays the foreign forces
// whose armies stay in its cities to withdraw, weakest city first.
#pragma once

#include <cstdint>

#include "strategy/ai/strategy_base_algo.h"

class CStrategyAlgoWorkTables;

class CStrategyTettaiYouseiAlgo : public CStrategyBaseAlgo {
public:
    static constexpr int32_t kCityMax = 40;

    void Update(CTacMainBase* screen) override;

    // The district's cities that host a foreign army to ask away (into cities, count) with their
    // officers who can take an order (row i of tables for candidate i); false when there is none, for
    // a player's district, or when the difficulty or standing gate fails.
    bool bCheckExecute(ECity* cities, int32_t& count, CStrategyAlgoWorkTables& tables);
    // Orders the candidates weakest first: the soldiers they can field, the strongest neighbour of
    // their own force, the city number; rows[i], candidate i's officer row in tables, moves with it.
    void SortCity(ECity* cities, int32_t* rows, int32_t count, CStrategyAlgoWorkTables& tables) const;
    // Orders a city's officers best envoy first: politics (plus 10 with skill 9), then number.
    static void SortPerson(EPerson* officers, int32_t count);
    // Sends a paid request from every candidate in turn while the district's gold covers it.
    void LoopCity(const ECity* cities, int32_t count, CStrategyAlgoWorkTables& tables);
};
