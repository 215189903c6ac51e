// The strategy AI's decision on weapon production: which arm each city's workshops make and which
// officers work them.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/ai/strategy_base_algo.h"

class CCity;
class CHouse;
class CPerson;
class CStrategyAlgoWorkTables;

class CStrategySeizouAlgo : public CStrategyBaseAlgo {
public:
    // Workshops of one city the decision looks at.
    static constexpr int32_t kHouseMax = 12;

    using CStrategyBaseAlgo::Update;
    // The decision for the current district: in each city with finished workshops and officers who
    // can take an order (front cities first, then the lower city number), the workshops whose batch
    // has just been completed are released, the busy ones are set aside with their workers, and each
    // free workshop gets one officer for the arm the city should make. Nothing without a district.
    void Update(CTacMainBase* screen) override;

    // The arm the city should make, or -1: front cities look at their own needs (catapults unless
    // excludeTouseki, rams, the city-technology arms, heavy armour), other cities at the front's
    // needs (and heavy armour for their own when they are shadow strikers). -1 for a missing city or
    // force.
    EHeisou eDecideHeisou(const CCity* city, int32_t excludeTouseki) const;

private:
    // The start test: a production plan is held (or the district is the computer's) and the month
    // has reached the wake turn.
    bool bCheckExecute() const;
    // Lists the cities with finished workshops and officers who can take an order: the workshops
    // into houses[i], their count into houseCounts[i], the officers into the city's work table row.
    bool bListupCity(ECity* cities, int32_t& count, CStrategyAlgoWorkTables& tables, EHouse (*houses)[kHouseMax],
                     int32_t* houseCounts) const;
    void LoopCity(ECity* cities, int32_t count, CStrategyAlgoWorkTables& tables, EHouse (*houses)[kHouseMax],
                  int32_t* houseCounts);
    // Over the workshops from the last: one whose batch has just been completed is released (its work
    // ended) and stays listed; a busy one leaves the list, and its worker the pool. False when the
    // list or the pool runs empty.
    bool bCheckSeizouEnd(EPerson* pool, int32_t& poolCount, EHouse* houses, int32_t& houseCount);
    // Picks the officer of the pool for the arm at the workshop and commits; chosen stays null when
    // the pool is empty.
    void ExecuteSeizou(EPerson* pool, int32_t poolCount, EHeisou arm, CHouse* workshop, CPerson*& chosen);
};
