// The construction decision: the run, the building of one facility, the money tests, the choice of a
// lacking facility kind and the city pass.
#include "strategy/ai/strategy_kensetsu_algo.h"

#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/record_table.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_domestic.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_algo_rating.h"
#include "strategy/ai/strategy_kensetsu_algo_rules.h"


namespace ai_kensetsu {

int32_t P(int32_t n) { return nAdjustParam(n); }

int32_t nGameLevel() { return g_GameData.pGetGameBlock()->nGet<SGameBlock::kGameLevel>(); }

int32_t nKindNum(const CCity& city, int32_t kind) {
    return city.nGetHouseDesignKindNum(static_cast<EHouseDesignKind>(kind), 0, 0, nullptr);
}

// Limits the rounds of the building loops to the city's slot count, held within 0 and
// kHouseSlotMax. The loops therefore end even if a construction does not change the counts they
// test.
int32_t nRepeatBound(const CCity& city) {
    const int32_t slots = city.nGetHouseSlotNum();
    return slots < 0 ? 0 : (slots > CCity::kHouseSlotMax ? CCity::kHouseSlotMax : slots);
}

}  // namespace ai_kensetsu

// ---- run ----

void CStrategyKensetsuAlgo::Update(CTacMainBase* screen) {
    using namespace ai_kensetsu;
    static_cast<void>(screen);
    // The manager is checked once here because the cost lookup and the city rules use m_pManager
    // without testing it.
    if (m_pDistrict == nullptr || m_pManager == nullptr) {
        return;
    }
    ECity list[kCityListMax];
    int32_t count = 0;
    // Without the gold for a market the city pass lists no city, and the district and general passes
    // build only in listed cities: nothing is built, and the month's figures are not worked out.
    if (pGetForce() == nullptr || !bCheckEnoughMoney(nGetBaseCost(kDesignIchiba))) {
        return;
    }
    // One record serves all three passes, so a refresh made by a construction in one pass is seen
    // by the money tests of the next.
    SIncomeParam income;
    m_pDistrict->CalcGoldIncomeAndBalance(income.nGoldIncome, income.nBalance);
    income.nFoodIncome = m_pDistrict->CalcDistrictIncome(static_cast<EProductionType>(1));
    if (bCheckCityConstruction(list, count, &income.nBalance)) {
        CityConstruction(list, count, income);
    }
    // These two passes run even when the city pass was refused; count is then 0 and the list holds
    // no city.
    DistrictConstruction(list, count, income);
    EasyConstruction(list, count, income);
}

// ---- shared pieces ----

int32_t CStrategyKensetsuAlgo::nGetBaseCost(int32_t design) const {
    using namespace ai_kensetsu;
    // Four designs take their cost from the manager, so it must be set before this is called. A
    // missing design record yields 0, which is a price and not an error signal; callers have to
    // check the design itself.
    switch (design) {
    case kDesignIchiba: return m_pManager->m_anDesignCost[kCostIchiba];
    case kDesignBoheijo: return m_pManager->m_anDesignCost[kCostBoheijo];
    case kDesignKeiryakufu: return m_pManager->m_anDesignCost[kCostKeiryakufu];
    case kDesignReibyou: return m_pManager->m_anDesignCost[kCostReibyou];
    default: break;
    }
    const CHouseDesign* record = pcValid(cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(design)));
    return record != nullptr ? record->nGetKensetsuCostBase() : 0;
}

bool CStrategyKensetsuAlgo::bCanSpend(int32_t cost, const SIncomeParam& income) const {
    using namespace ai_kensetsu;
    // Both tests must pass: the money at hand, and the money with the month's balance taken from
    // the record. The second is only as current as the record's last refresh.
    return bCheckEnoughMoney(cost) && bCheckEnoughExtraMoney(cost, &income.nBalance);
}

const CHouseDesign* CStrategyKensetsuAlgo::pcLevel1Design(int32_t kind) {
    using namespace ai_kensetsu;
    // Designs are numbered kind by kind with a fixed number of levels each, so the product is the
    // first level of the kind; kind 0 starts at design 0.
    return pcValid(cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(kind * kLevelsPerKind)));
}

bool CStrategyKensetsuAlgo::bKindPlanHeld(int32_t kind) const {
    using namespace ai_kensetsu;
    if (kind == HOUSE_DESIGN_KIND_KOUBOU) {
        return bCheckPlayerIninNaiseiPlanSeizou(0);
    }
    // A negative plan number means the kind depends on no delegation plan, so it is allowed.
    const int32_t plan = nKindPlan(kind);
    return plan < 0 || bCheckPlayerIninNaiseiPlan(static_cast<ENaiseiPlan>(plan));
}

bool CStrategyKensetsuAlgo::bAnyShortage() const {
    using namespace ai_kensetsu;
    return m_pDistrict->nCalcGoldShortage(nullptr) > 0 || m_pDistrict->nCalcFoodShortage(nullptr) > 0;
}

int32_t CStrategyKensetsuAlgo::nFoodShortageWithBoheijo() const {
    using namespace ai_kensetsu;
    // Adds what recruiting offices would cost in food to the present shortage. A shortage of 0
    // with an effect of 40 gives 40, which the callers treat as a reason not to build such an
    // office.
    return m_pDistrict->nCalcFoodShortage(nullptr) + nCalcBoheijoEffectToFood();
}

bool CStrategyKensetsuAlgo::bExecuteCityConstruction(CCity* city, CForce* force, const CHouseDesign* design,
                                                     int32_t priority, SIncomeParam* income, bool* committed) {
    using namespace ai_kensetsu;
    static_cast<void>(force);
    // Cleared first, so the early returns below all report that nothing was committed.
    if (committed != nullptr) {
        *committed = false;
    }
    if (design == nullptr || city == nullptr) {
        return false;
    }
    EHouse house = static_cast<EHouse>(-1);
    int32_t replacedKind = -1;
    // An empty slot is preferred, since nothing has to be given up for it. Only a full city asks
    // nGetDisusedHouse for a house to replace, searching this one city.
    if (city->bIsAkichi()) {
        house = eGetAkichi(city);
    } else {
        const ECity one = city->eGetNumber();
        int32_t disused = 0;
        nGetDisusedHouse(&one, 1, design->eGetKind(), priority, house, disused,
                         income != nullptr ? &income->nBalance : nullptr,
                         income != nullptr ? &income->nGoldIncome : nullptr,
                         income != nullptr ? &income->nFoodIncome : nullptr);
        const CHouse* old = pcValid(cGetHouseElement()->pcGetHouse(house));
        // When no house can be given up there is no valid record to build over, and the function
        // fails before changing anything.
        if (old == nullptr) {
            return false;
        }
        // Read before the commit, because afterwards the house holds the new design. For an empty
        // slot the kind stays -1, so no income refresh follows.
        replacedKind = old->eGetKind();
    }
    // Set before the result of the commit is known: a caller can get false from the function and
    // still see committed as true.
    if (committed != nullptr) {
        *committed = true;
    }
    if (!bCommitKensetsu(house, design->eGetNumber())) {
        return false;
    }
    // Only the kind that was replaced decides what is recalculated: a market affects the gold
    // income and balance, a field or recruiting office the food income. Building on an empty slot
    // leaves the record as it was.
    if (income != nullptr && replacedKind == HOUSE_DESIGN_KIND_ICHIBA) {
        m_pDistrict->CalcGoldIncomeAndBalance(income->nGoldIncome, income->nBalance);
    } else if (income != nullptr &&
               (replacedKind == HOUSE_DESIGN_KIND_HATAKE || replacedKind == HOUSE_DESIGN_KIND_BOHEIJO)) {
        income->nFoodIncome = m_pDistrict->CalcDistrictIncome(static_cast<EProductionType>(1));
    }
    return true;
}

const CHouseDesign* CStrategyKensetsuAlgo::pcChooseLackingDesign(const int32_t* lack, int32_t foodTest,
                                                                  const SIncomeParam& income) const {
    using namespace ai_kensetsu;
    // The first match in design order wins, not the kind with the largest lack, so lower design
    // numbers are served first.
    for (int32_t d = 0; d < kDesignNum; ++d) {
        const CHouseDesign* design = pcValid(cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(d)));
        if (design == nullptr || design->nGetLevel() != 1) {
            continue;
        }
        const int32_t kind = design->eGetKind();
        // The range check on kind must stay ahead of lack[kind], which it protects from an index
        // outside the array.
        if (kind < 0 || kind >= kKindNum || lack[kind] <= 0 || !bCanSpend(nGetBaseCost(d), income) ||
            !bKindPlanHeld(kind)) {
            continue;
        }
        // With the food test on, only the recruiting office is skipped and the search goes on to
        // later kinds. With it off, bBuildLackingKinds stops all building on a shortage instead.
        if (foodTest != 0 && kind == HOUSE_DESIGN_KIND_BOHEIJO && nFoodShortageWithBoheijo() >= 1) {
            continue;
        }
        return design;
    }
    return nullptr;
}

bool CStrategyKensetsuAlgo::bBuildLackingKinds(CCity* city, CForce* force, int32_t* lack, int32_t foodTest,
                                               int32_t priority, SIncomeParam& income) {
    using namespace ai_kensetsu;
    for (int32_t round = nRepeatBound(*city); round > 0; --round) {
        // Without the food test, a gold shortage, or a food shortage counting the recruiting
        // offices' effect, ends the work. That returns true, because no attempted construction
        // failed.
        if (foodTest == 0 && (m_pDistrict->nCalcGoldShortage(nullptr) > 0 || nFoodShortageWithBoheijo() > 0)) {
            return true;
        }
        const CHouseDesign* design = pcChooseLackingDesign(lack, foodTest, income);
        if (design == nullptr) {
            return true;
        }
        // Changes the caller's array, and does so before the attempt: a kind with lack 2 is chosen
        // at most twice, whatever the result.
        --lack[design->eGetKind()];
        // The priority arrives here as a parameter number and is turned into its value by P, while
        // bExecuteCityConstruction expects the value itself. Passing P(...) into this function
        // would look it up twice.
        if (!bExecuteCityConstruction(city, force, design, P(priority), &income)) {
            return false;
        }
    }
    return true;
}

bool CStrategyKensetsuAlgo::bCheckMikomiAquireCityTech(const CCity* city, const int32_t* lack) const {
    using namespace ai_kensetsu;
    if (city == nullptr || lack == nullptr) {
        return false;
    }
    int32_t sum = 0;
    for (int32_t k = 0; k < kKindNum; ++k) {
        sum += lack[k];
    }
    // At most one facility lacking, or a city with the largest slot count, is accepted at once.
    // Lacks of 1 and 0 elsewhere sum to 1 and pass; two kinds lacking 1 each sum to 2 and go on to
    // the tests below.
    if (sum <= 1 || city->nGetHouseSlotNum() == CCity::kHouseSlotMax) {
        return true;
    }
    if (static_cast<int32_t>(city->eGetCityType()) > kCityCommercial) {
        return false;
    }
    const CForce* force = realm_lookup::pcValidForce(city->eGetForce());
    if (force == nullptr) {
        return false;
    }
    ECity cities[kCityListMax];
    const int32_t n = quorfunc::GatherForceManagingCity(force->eGetNumber(), cities);
    for (int32_t i = 0; i < n && i < kCityListMax; ++i) {
        // One city of the force outside the front line is enough, and the city being judged may
        // itself be that one. The loop bound keeps the index within the local array.
        if (!m_pManager->bIsZensenCity(cities[i])) {
            return true;
        }
    }
    return false;
}

// ---- city pass ----

bool CStrategyKensetsuAlgo::bCheckCityConstruction(ECity* list, int32_t& count, const int32_t* balance) {
    using namespace ai_kensetsu;
    // Reset before the money test, because Update passes the same count to the later passes even
    // when this function returns false.
    count = 0;
    const int32_t market = nGetBaseCost(kDesignIchiba);
    if (!bCheckEnoughMoney(market) || !bCheckEnoughExtraMoney(market, balance)) {
        return false;
    }
    for (int32_t i = 0; i < m_pDistrict->nGetManagingCityNum() && count < kCityListMax; ++i) {
        if (const CCity* city = m_pDistrict->pcGetManagingCity(i); city != nullptr) {
            list[count++] = city->eGetNumber();
        }
    }
    if (count == 0) {
        return false;
    }
    // CityConstruction takes the list from its end, so the cities to be served first must be
    // sorted last. The sort order and that loop's direction have to change together.
    static constexpr E_CITYSORT kKeys[] = {CITYSORT_NOT_FRONT_LINE2, CITYSORT_NUMBER};
    static constexpr int32_t kOrder[] = {0, 0};
    sort_func::bCitySort(list, static_cast<uint32_t>(count), kKeys, kOrder, 2, static_cast<ECity>(kNoIndex));
    return true;
}

void CStrategyKensetsuAlgo::CityConstruction(const ECity* list, int32_t count, SIncomeParam& income) {
    using namespace ai_kensetsu;
    CForce* force = pGetForce();
    for (int32_t i = count - 1; i >= 0 && force != nullptr; --i) {
        // Checked before each city; once the pass money is lacking, the remaining cities are
        // dropped. A missing city record below skips only that city.
        if (!bCanSpend(kPassMoney, income)) {
            return;
        }
        CCity* city = pcBound(cGetCityElement()->pcGetCity(list[i]));
        if (city == nullptr) {
            continue;
        }
        // A rule returns true both when it built and when it had nothing to do, so the chain goes
        // on. False means an attempted construction failed: the later rules are skipped for this
        // city, but the next city still gets its turn. The order of the calls is the order in
        // which the rules get to spend.
        static_cast<void>(bDecideBoheijoLoopCityConstruction(city, force, income) &&
                          bDecideKoubouLoopCityConstruction(city, force, income) &&
                          bDecideReibyouLoopCityConstruction(city, force, income) &&
                          bDecideGakushaLoopCityConstruction(city, force, income) &&
                          bDecideHeikaCitytechLoopCityConstruction(city, force, income));
    }
}

bool CStrategyKensetsuAlgo::bDecideBoheijoLoopCityConstruction(CCity* city, CForce* force, SIncomeParam& income) {
    using namespace ai_kensetsu;
    if (!bCanSpend(nGetBaseCost(kDesignBoheijo), income) || !bKindPlanHeld(HOUSE_DESIGN_KIND_BOHEIJO)) {
        return true;
    }
    const ECity number = city->eGetNumber();
    // Offices are built only in cities that at least one of the manager's two tests picks out.
    if (!m_pManager->bIsJissitsuZensenCity(number) && !m_pManager->bIsShadowStriker(number)) {
        return true;
    }
    // A second office needs both the force's rating and a game level above 0. With one office
    // standing, game level 0 gives a limit of 1 and nothing is built; if both conditions hold the
    // limit is 2 and one more follows. There is no loop, so a call adds at most one.
    const bool two = ai_rating::bRatingAtLeast(force->eGetNumber(), P(kParamBoheijoTwoRank)) &&
                     nGameLevel() > 0;
    if (nKindNum(*city, HOUSE_DESIGN_KIND_BOHEIJO) >= (two ? 2 : 1)) {
        return true;
    }
    return bExecuteCityConstruction(city, force, pcLevel1Design(HOUSE_DESIGN_KIND_BOHEIJO), P(kParamPrioBoheijo),
                                    &income);
}

bool CStrategyKensetsuAlgo::bDecideKoubouLoopCityConstruction(CCity* city, CForce* force, SIncomeParam& income) {
    using namespace ai_kensetsu;
    if (!bCanSpend(nGetBaseCost(kDesignKoubou), income) || !bKindPlanHeld(HOUSE_DESIGN_KIND_KOUBOU)) {
        return true;
    }
    // A city away from the front still qualifies when bCheckCityTechForHeika accepts it.
    if (!m_pManager->bIsZensenCity(city->eGetNumber()) && !m_pManager->bIsShadowStriker(city->eGetNumber()) &&
        !bCheckCityTechForHeika(city)) {
        return true;
    }
    // One workshop per city is enough for this rule, and none is started while the district is
    // short of gold or food.
    if (nKindNum(*city, HOUSE_DESIGN_KIND_KOUBOU) > 0 || bAnyShortage()) {
        return true;
    }
    return bExecuteCityConstruction(city, force, pcLevel1Design(HOUSE_DESIGN_KIND_KOUBOU), P(kParamPrioKoubou),
                                    &income);
}

bool CStrategyKensetsuAlgo::bDecideReibyouLoopCityConstruction(CCity* city, CForce* force, SIncomeParam& income) {
    using namespace ai_kensetsu;
    for (int32_t round = nRepeatBound(*city); round > 0; --round) {
        if (!bCanSpend(nGetBaseCost(kDesignReibyou), income) || !bKindPlanHeld(HOUSE_DESIGN_KIND_JUNSATSU)) {
            return true;
        }
        // Counted again in each round, since the construction of the round before may have changed
        // it.
        const int32_t shrines = nKindNum(*city, HOUSE_DESIGN_KIND_JUNSATSU);
        const bool first = shrines == 0 && city->nGetSecurity() < kSecurityFull;
        // A city without a shrine gets its first whenever security is below full, even if it
        // already meets the parameter. Later ones need security below the parameter, and the
        // shrine limit counts only when no slot is empty: with a limit of 1, one shrine and a free
        // slot, another is built.
        if (!first && (city->nGetSecurity() >= P(kParamShrineSecurity) ||
                       (shrines >= P(kParamShrineCount) && !city->bIsAkichi()))) {
            return true;
        }
        if (bAnyShortage()) {
            return true;
        }
        if (!bExecuteCityConstruction(city, force, pcLevel1Design(HOUSE_DESIGN_KIND_JUNSATSU), P(kParamPrioReibyou),
                                      &income)) {
            return false;
        }
    }
    return true;
}

bool CStrategyKensetsuAlgo::bDecideGakushaLoopCityConstruction(CCity* city, CForce* force, SIncomeParam& income) {
    using namespace ai_kensetsu;
    if (m_pDistrict->IsPlayers() || !m_pManager->bIsZensenCity(city->eGetNumber())) {
        return true;
    }
    ECity candidates[kCityListMax];
    int32_t candidateNum = 0;
    GetKenkyuuKouhoCity(candidates, candidateNum);
    bool near = false;
    for (int32_t i = 0; i < candidateNum && i < kCityListMax && !near; ++i) {
        // A candidate city counts as near at 0 or 1 turns; a negative result is not taken as a
        // distance.
        const int32_t turns = city_util::nGetIdouNeedTurn(city, pcBound(cGetCityElement()->pcGetCity(candidates[i])));
        near = turns >= 0 && turns <= 1;
    }
    if (!near) {
        return true;
    }
    ECity cities[kCityListMax];
    const int32_t n = quorfunc::GatherForceManagingCity(force->eGetNumber(), cities);
    EResultExpAvailTechno results[kTechnologyNum];
    // Academies are pointless here unless the force's cities offer at least one available
    // technology. Only the returned number is used, not the entries in results.
    if (quorfunc::ExpressAvailableTechnology(force->eGetNumber(), cities, n, results, 1) <= 0) {
        return true;
    }
    const CHouseDesign* design = pcLevel1Design(HOUSE_DESIGN_KIND_GAKUSHA);
    for (int32_t round = nRepeatBound(*city); round > 0; --round) {
        const int32_t academies = nKindNum(*city, HOUSE_DESIGN_KIND_GAKUSHA);
        const int32_t base = nGetBaseCost(kDesignGakusha);
        // The first academy must be affordable as a pair, because two are wanted. With a base of
        // 500 and a margin of 300, the first needs 1300 and the second 800.
        const int32_t price = (academies > 0 ? base : 2 * base) + P(kParamGakushaMargin);
        if (!bCanSpend(price, income) || academies >= 2) {
            return true;
        }
        EHouse house = static_cast<EHouse>(-1);
        int32_t disused = 0;
        const ECity one = city->eGetNumber();
        const int32_t free = city->nGetHouseSlotNum() - city->nGetHouseNum(0);
        // Called only for the number of houses that could be given up: the house it picks is not
        // used, and bExecuteCityConstruction makes its own choice later.
        const int32_t givable = nGetDisusedHouse(&one, 1, HOUSE_DESIGN_KIND_GAKUSHA,
                                                 P(kParamPrioGakusha), house, disused, nullptr, nullptr, nullptr);
        // Does not start unless the city can end up with two academies. None standing, one free
        // slot and nothing to give up makes 1, so nothing is built; one house to give up as well
        // makes 2 and building starts.
        if (academies + free + givable < 2 || bAnyShortage()) {
            return true;
        }
        if (!bExecuteCityConstruction(city, force, design, P(kParamPrioGakusha), &income)) {
            return false;
        }
    }
    return true;
}

bool CStrategyKensetsuAlgo::bDecideHeikaCitytechLoopCityConstruction(CCity* city, CForce* force,
                                                                     SIncomeParam& income) {
    using namespace ai_kensetsu;
    if (bAnyShortage()) {
        return true;
    }
    CCityTech* tech = nullptr;
    int32_t need[kKindNum];
    int32_t lack[kKindNum];
    int32_t levels[kKindNum];
    GetFusokuShisetsuNumForHeikaCityTech(city, tech, need, lack, levels);
    // No technology was selected for this city, so there are no lacks to work on.
    if (tech == nullptr) {
        return true;
    }
    // Food test 0 makes the builder check for shortages again before every facility, so the test
    // at the top of this function does not have to hold for the whole run.
    return bBuildLackingKinds(city, force, lack, 0, kParamPrioHeikaTech, income);
}
