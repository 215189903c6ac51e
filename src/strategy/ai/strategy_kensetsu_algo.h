// The strategy AI's decision on construction: a city pass (recruiting offices, workshops, shrines,
// academies and the troop-arm city technology each city needs), a district pass (markets, recruiting
// offices and fields for the district's gold, soldier and food shortages) and a general pass (city
// technologies, plot offices and each city's type facility), each building while money allows.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/ai/strategy_base_algo.h"

class CCity;
class CForce;
class CHouseDesign;

class CStrategyKensetsuAlgo : public CStrategyBaseAlgo {
public:
    // The district's monthly gold balance, gold income and food income, read once per run and
    // refreshed when a construction replaces a market (the first two) or a field or recruiting office
    // (the third).
    struct SIncomeParam {
        int32_t nBalance = 0;
        int32_t nGoldIncome = 0;
        int32_t nFoodIncome = 0;
    };
    static constexpr int32_t kCityListMax = 40;
    static constexpr int32_t kKindNum = 8;

    void Update(CTacMainBase* screen) override;

    // Builds design in the city: into its first empty slot, else over the house nGetDisusedHouse gives
    // up for the priority. True only when the chosen house now holds the design; the income record
    // (when given) is refreshed after a market, field or recruiting office was replaced. committed
    // (when given) says whether the construction was committed, which changes the realm even when the
    // house held the design already; a construction that fails before it changes nothing.
    bool bExecuteCityConstruction(CCity* city, CForce* force, const CHouseDesign* design, int32_t priority,
                                  SIncomeParam* income, bool* committed = nullptr);
    // Whether the city technology with the per-kind lacks lack[0..8) can reasonably be completed in
    // the city.
    bool bCheckMikomiAquireCityTech(const CCity* city, const int32_t* lack) const;

    // The city pass: the district's cities (front line first) after the money test; false and no
    // cities when the district cannot spend the level-1 market's cost. balance: the district's month
    // balance when the caller has it, else null.
    bool bCheckCityConstruction(ECity* list, int32_t& count, const int32_t* balance = nullptr);
    void CityConstruction(const ECity* list, int32_t count, SIncomeParam& income);
    // The district pass over the city pass's cities.
    void DistrictConstruction(const ECity* list, int32_t count, SIncomeParam& income);
    // The general pass over the city pass's cities.
    void EasyConstruction(const ECity* list, int32_t count, SIncomeParam& income);

private:
    // Costs: the manager's copies for designs 0, 10, 20 and 35, the design records otherwise; 0 for a
    // missing design.
    int32_t nGetBaseCost(int32_t design) const;
    // cost is affordable over the pending requests and covered by gold plus the run's balance.
    bool bCanSpend(int32_t cost, const SIncomeParam& income) const;
    // The level-1 design of kind, valid; null otherwise.
    static const CHouseDesign* pcLevel1Design(int32_t kind);
    // The delegation plan of the kind is held (any production plan for workshops).
    bool bKindPlanHeld(int32_t kind) const;
    // The gold or the food shortage of the district is positive.
    bool bAnyShortage() const;
    // The food shortage plus the recruiting offices' food effect.
    int32_t nFoodShortageWithBoheijo() const;

    // The city-pass rules; each gives false only when a construction it attempted was not made.
    bool bDecideBoheijoLoopCityConstruction(CCity* city, CForce* force, SIncomeParam& income);
    bool bDecideKoubouLoopCityConstruction(CCity* city, CForce* force, SIncomeParam& income);
    bool bDecideReibyouLoopCityConstruction(CCity* city, CForce* force, SIncomeParam& income);
    bool bDecideGakushaLoopCityConstruction(CCity* city, CForce* force, SIncomeParam& income);
    bool bDecideHeikaCitytechLoopCityConstruction(CCity* city, CForce* force, SIncomeParam& income);

    // The district-pass rules.
    void DecideMoneyDistrictConstruction(const ECity* list, int32_t count, SIncomeParam& income);
    void DecideSoldierDistrictConstruction(const ECity* list, int32_t count, SIncomeParam& income);
    void DecideFoodDistrictConstruction(const ECity* list, int32_t count, SIncomeParam& income);

    // The general-pass rules.
    bool bDecideFrontCityTechLoopEasyConstruction(CCity* city, CForce* force, SIncomeParam& income);
    bool bDecideCityTechLoopEasyConstruction(CCity* city, CForce* force, SIncomeParam& income);
    bool bDecideKeiryakufuLoopEasyConstruction(CCity* city, CForce* force, SIncomeParam& income);
    bool bDecideKouhouCityLoopEasyConstruction(CCity* city, CForce* force, int32_t type, int32_t kind,
                                               int32_t priority, SIncomeParam& income);

    // The first level-1 design whose kind still lacks facilities and that can be paid, its kind's
    // plan held; a recruiting office only while it causes no food shortage when foodTest is set.
    const CHouseDesign* pcChooseLackingDesign(const int32_t* lack, int32_t foodTest, const SIncomeParam& income) const;
    // Builds the lacking kinds one by one with the priority, at most one round of the city's slots;
    // false when a construction was not made.
    bool bBuildLackingKinds(CCity* city, CForce* force, int32_t* lack, int32_t foodTest, int32_t priority,
                            SIncomeParam& income);
};
