// The strategy AI's manager: its 24 decisions, run district by district in a fixed order, and the
// picture of the realm they all read (front lines, alert cities, arms on the way, reserved gold, the
// city technologies worth taking near the front).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/ai/strategy_algo_decisions.h"
#include "strategy/ai/strategy_algo_work_tables.h"
#include "strategy/ai/strategy_base_algo.h"

class CActionUnit;
class CCity;
class CDistrict;
class CForce;
class CTacMainBase;

class CStrategyAlgoManager {
public:
    static constexpr int32_t kStepNum = 26;
    static constexpr int32_t kTableNum = 40;
    static constexpr int32_t kHeisouNum = 7;
    static constexpr int32_t kCityTechNum = 37;
    static constexpr int32_t kDesignCostNum = 6;
    // The order in which a district's decisions run.
    static const ECommandAlgo kaeStepOrder[kStepNum];

    // Made once at start-up: the decisions are built, the slots empty, the tables zero.
    CStrategyAlgoManager();
    // The bracket and the runs below are virtual only so that tests can watch them being called.
    virtual ~CStrategyAlgoManager();
    CStrategyAlgoManager(const CStrategyAlgoManager&) = delete;
    CStrategyAlgoManager& operator=(const CStrategyAlgoManager&) = delete;

    // Points every slot at its decision; always true.
    virtual bool bCreate();
    // Empties every slot.
    virtual void Destory();
    // The decision in slot algo between bCreate and Destory; null otherwise or outside 0..23.
    CStrategyBaseAlgo* pGetAlgo(ECommandAlgo algo) const;
    // The assignment decision's slot (the new game's first assignment and the event player use it).
    CStrategyHaizokuAlgo* pGetHaizokuAlgo() const;
    // Test seam: puts decision (created for this manager) into slot algo until Destory, in place of
    // the manager's own; null empties the slot. Ignored outside 0..23.
    void SetAlgo(ECommandAlgo algo, CStrategyBaseAlgo* decision);

    // The full run of one computer force's turn: every managed district not ruled by the player runs
    // the 26 steps; the frame pump runs when more than 33 ms passed since the last frame.
    virtual void Update(const CForce* force, CTacMainBase* screen);
    // One decision for every managed district of the force (the player's included), no screen.
    void Update(const CForce* force, ECommandAlgo algo);

    // The refresh of the picture of the realm for the force being run (also the next two).
    void UpdateEveryDistrictTempData(const CForce* force);
    // The gold the force's pending requests to foreign tribes will cost.
    void UpdateYoukyuuGoldSum(const CForce* force);
    // The city technologies worth taking in each of the force's cities.
    void UpdateFrontCitytech(const CForce* force);
    // The tally of arms on their way: add non-zero when the unit is made, zero when it ends.
    virtual void UpdateJissitsuHeisou(const CActionUnit* unit, int32_t add);

    // Queries: 0 or false for a city or force of 40 or more.
    bool bIsZensenCity(ECity city) const;
    bool bIsJissitsuZensenCity(ECity city) const;
    bool bIsZensenNearbyCity(ECity city) const;
    bool bIsJissitsuZensenNearbyCity(ECity city) const;
    bool bIsShadowStriker(ECity city) const;
    int32_t nGetShadowStrikerNum(const CDistrict* district) const;
    bool bIsMidFielder(ECity city) const;
    int32_t nGetKeikaiCityNum(ECity city) const;
    int32_t nGetMaxKeikaiCitySoldier(ECity city) const;
    int32_t nGetMaxKeikaiCityJissitsuSoldier(ECity city) const;
    int32_t nGetMaxAndMaxSecondKeikaiCityJissitsuSoldier(ECity city) const;
    int32_t nGetTotalZensenSoldier(EForce force) const;
    int32_t nGetTotalKeikaiSoldier(EForce force) const;
    // The tally plus the city's own stock of the arm; 0 for an arm of 7 or more or a missing city.
    int32_t nGetJissitsuHeisou(ECity city, EHeisou arm) const;
    // Copies the city's 37 front city-technology entries to out and their count to count.
    void nGatherFrontCityTech(ECity city, ECityTech* out, int32_t& count) const;

    // Scratch tables the decisions share (the officer tables), kept between runs.
    CStrategyAlgoWorkTables& GetWorkTables() { return m_WorkTables; }

    // Read directly by the decisions.
    // Base construction costs of designs 0, 1, 10, 20, 35 and 30, in that order.
    int32_t m_anDesignCost[kDesignCostNum] = {};
    // The design levels of the force's finished technique facilities.
    int32_t m_nGihouHouseLevel = 0;
    // The gold the force's pending requests to foreign tribes will cost.
    int32_t m_nYoukyuuGoldSum = 0;
    // Set by the secret-plan decision while it carries out the talent search.
    int32_t m_nTalentSearch = 0;

private:
    // Runs the decision of slot algo (if set) for district, with the commit journal told the decision
    // and district for the length of the run.
    void RunSlot(ECommandAlgo algo, CDistrict* district, CTacMainBase* screen);
    // The refresh's first step: every table, the tally, the technique-facility level and the talent
    // flag zero, the design costs copied.
    void ClearTempData();
    // The refresh's work on one city of the force being run.
    void AddGihouHouseLevel(const CCity& city);
    void AddStayersJissitsuHeisou(const CCity& city, EForce own);

    // The decisions, in slot order, and the slots.
    CStrategyAlgoDecisions m_Decisions;
    CStrategyBaseAlgo* m_apSlot[COMMAND_ALGO_NUM] = {};
    CStrategyAlgoWorkTables m_WorkTables;

    // Per city.
    int32_t m_anZensen[kTableNum] = {};
    int32_t m_anJissitsuZensen[kTableNum] = {};
    int32_t m_anZensenNearby[kTableNum] = {};
    int32_t m_anJissitsuZensenNearby[kTableNum] = {};
    int32_t m_anShadowStriker[kTableNum] = {};
    int32_t m_anKeikai[kTableNum] = {};
    int32_t m_anKeikaiCount[kTableNum] = {};
    int32_t m_anMaxKeikaiSoldier[kTableNum] = {};
    int32_t m_anMaxKeikaiJissitsu[kTableNum] = {};
    int32_t m_anMaxSecondKeikaiJissitsu[kTableNum] = {};
    // Per force.
    int32_t m_anTotalZensenSoldier[kTableNum] = {};
    int32_t m_anTotalKeikaiSoldier[kTableNum] = {};
    // Arms on their way to, or being produced in, each city.
    int32_t m_aanJissitsuHeisou[kTableNum][kHeisouNum] = {};
    // The front city-technology lists.
    ECityTech m_aaeFrontCityTech[kTableNum][kCityTechNum] = {};
    int32_t m_anFrontCityTechCount[kTableNum] = {};
};

// The one strategy AI manager of the program, made by start-up; null until then.
extern CStrategyAlgoManager* g_pStrategyAlgoManager;
