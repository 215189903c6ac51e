// The construction decision's district pass (markets, recruiting offices and fields for the
// district's shortages) and general pass (city technologies, plot offices, type facilities).
#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_kensetsu_algo.h"
#include "strategy/ai/strategy_kensetsu_algo_rules.h"

namespace ai_kensetsu_passes {

// Chooses which cities of a district get new facilities, in two passes over the caller's city
// list. The district pass answers shortages of gold, soldiers and food one after another, while
// the general pass gives each city a turn of technology needs, plot offices and rules by city
// type. Both work on sorted copies walked from the end, so the last entry has the highest
// priority. Money is tested again as the passes go on, because each construction can use up what
// later ones need. In the general pass a rule's result steers control: true hands the city to the
// next rule, false ends its turn.
constexpr int32_t kCityTechTypeDefence = 3;
constexpr int32_t kCityTechTypeObstruction = 4;

// Copies the city list and sorts the copy on the keys.
int32_t nSortedCopy(const ECity* list, int32_t count, ECity* out, const E_CITYSORT* keys, const int32_t* order,
                    uint32_t keyCount) {
    // Entries past kCityListMax are left out before the sort, whatever their rank would have been.
    // The caller's list stays untouched, so each rule can put the same cities in its own order.
    int32_t n = 0;
    for (int32_t i = 0; i < count && n < CStrategyKensetsuAlgo::kCityListMax; ++i) {
        out[n++] = list[i];
    }
    // Order 1 sorts a key upwards and order 0 downwards. As the callers take cities from the end,
    // a key with 1 favours its highest value and a key with 0 its lowest: CITYSORT_NUMBER with 0
    // turns cities 2, 5 and 9 into 9, 5, 2, and city 2 is taken first.
    sort_func::bCitySort(out, static_cast<uint32_t>(n), keys, order, keyCount, static_cast<ECity>(kNoIndex));
    return n;
}

// The district rules walk their sorted copy from the end, building in one city while constructions
// succeed (at most once per slot) and moving on when one fails; keepGoing is asked before each one.
// keepGoing only reads the realm: its yes stands until a construction is committed, so a city where
// the construction fails before committing does not ask it again.
template <class TKeepGoing>
void DistrictLoop(CStrategyKensetsuAlgo& algo, const ECity* sorted, int32_t n, int32_t design, int32_t priority,
                  CStrategyKensetsuAlgo::SIncomeParam* income, TKeepGoing keepGoing, CForce* force) {
    const CHouseDesign* record = pcValid(cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(design)));
    bool yesStands = false;
    for (int32_t i = n - 1; i >= 0; --i) {
        CCity* city = pcBound(cGetCityElement()->pcGetCity(sorted[i]));
        if (city == nullptr) {
            continue;
        }
        // A bound of zero passes over the city without asking keepGoing.
        for (int32_t round = ai_kensetsu::nRepeatBound(*city); round > 0; --round) {
            // A no ends the whole walk and not just this city, because the tests passed in look at
            // the district's money and shortages, which are the same for every city still to come.
            if (!yesStands && !keepGoing()) {
                return;
            }
            bool committed = false;
            const bool built = algo.bExecuteCityConstruction(city, force, record, ai_kensetsu::P(priority), income,
                                                             &committed);
            // A commit changes the realm, so the next attempt must ask again, in this city or the
            // next. If city A fails without committing, city B goes straight to its construction;
            // if A commits one, keepGoing runs again before A's second round.
            yesStands = !committed;
            if (!built) {
                break;
            }
        }
    }
}

}  // namespace ai_kensetsu_passes

// ---- district pass ----

void CStrategyKensetsuAlgo::DistrictConstruction(const ECity* list, int32_t count, SIncomeParam& income) {
    using namespace ai_kensetsu;
    using namespace ai_kensetsu_passes;
    // The base cost of a market is the entry test for all three rules, so a district that cannot
    // pay it skips recruiting offices and fields as well.
    if (count <= 0 || !bCheckEnoughMoney(nGetBaseCost(kDesignIchiba))) {
        return;
    }
    // The order decides who gets scarce gold: markets, then recruiting offices, then fields. Each
    // rule tests the money itself, since the one before it may have spent some.
    DecideMoneyDistrictConstruction(list, count, income);
    DecideSoldierDistrictConstruction(list, count, income);
    DecideFoodDistrictConstruction(list, count, income);
}

void CStrategyKensetsuAlgo::DecideMoneyDistrictConstruction(const ECity* list, int32_t count, SIncomeParam& income) {
    using namespace ai_kensetsu;
    using namespace ai_kensetsu_passes;
    static_cast<void>(income);
    if (!bKindPlanHeld(HOUSE_DESIGN_KIND_ICHIBA)) {
        return;
    }
    static constexpr E_CITYSORT kKeys[] = {CITYSORT_AKICHI, CITYSORT_TYPE_IS_2, CITYSORT_NOT_FRONT_LINE2,
                                           CITYSORT_ORDERABLE_PERSON_NUM, CITYSORT_NUMBER};
    static constexpr int32_t kOrder[] = {1, 1, 1, 1, 0};
    ECity sorted[kCityListMax];
    const int32_t n = nSortedCopy(list, count, sorted, kKeys, kOrder, 5);
    const bool player = m_pDistrict->IsPlayers();
    // The construction gets a null income here, whereas the soldier and food rules hand theirs on.
    DistrictLoop(
        *this, sorted, n, kDesignIchiba, kParamPrioMoney, nullptr,
        [&] {
            // The cap on gold in hand applies only when the district is not a player's. For a
            // player's district the cost and the gold shortage alone decide.
            return bCheckEnoughMoney(nGetBaseCost(kDesignIchiba)) &&
                   (player || m_pDistrict->nGetGold() < P(kParamMarketGoldCap)) &&
                   m_pDistrict->nCalcGoldShortage(nullptr) > 0;
        },
        pGetForce());
}

void CStrategyKensetsuAlgo::DecideSoldierDistrictConstruction(const ECity* list, int32_t count,
                                                              SIncomeParam& income) {
    using namespace ai_kensetsu;
    using namespace ai_kensetsu_passes;
    CForce* force = pGetForce();
    if (!bKindPlanHeld(HOUSE_DESIGN_KIND_BOHEIJO) || force == nullptr) {
        return;
    }
    // The product is formed in 64 bits so that a large army cannot overflow it, and the division
    // comes last to keep the remainder: 150 soldiers at 5 per hundred give 750 / 100 = 7, while
    // dividing first would give 5.
    const int64_t monthly = static_cast<int64_t>(force->CalcTotalAllSoldier()) *
                            nGetEatFoodOneMonthPerHundred(force->eGetNumber(), 0, 0) / 100;
    const int64_t reserve = P(kParamFoodReserve);
    // The stock has to reach the smaller of the two amounts. With a reserve of 10000 and a monthly
    // need of 4000, a stock of 4000 is enough; with a monthly need of 30000, the reserve of 10000
    // is. This is asked once, before the walk, while the food shortage is asked again inside it.
    if (m_pDistrict->nGetFood() < (reserve < monthly ? reserve : monthly)) {
        return;
    }
    // The first CITYSORT_NOT_FRONT_LINE2 key has order 0, so among cities equal in CITYSORT_AKICHI
    // those with its low value are taken first, the reverse of the market and field rules.
    static constexpr E_CITYSORT kKeys[] = {CITYSORT_AKICHI,         CITYSORT_NOT_FRONT_LINE2,
                                           CITYSORT_SHADOW_STRIKER, CITYSORT_TYPE_IS_0,
                                           CITYSORT_TYPE_IS_4_OR_5, CITYSORT_NOT_FRONT_LINE2,
                                           CITYSORT_ORDERABLE_PERSON_NUM, CITYSORT_NUMBER};
    static constexpr int32_t kOrder[] = {1, 0, 1, 1, 1, 1, 1, 0};
    ECity sorted[kCityListMax];
    const int32_t n = nSortedCopy(list, count, sorted, kKeys, kOrder, 8);
    DistrictLoop(
        *this, sorted, n, kDesignBoheijo, kParamPrioSoldier, &income,
        [&] {
            // Every test only reads the realm: the soldier shortage, seldom there and cheaper than the
            // month's balance, is asked first.
            const int32_t cost = nGetBaseCost(kDesignBoheijo);
            return bCheckEnoughMoney(cost) && m_pDistrict->nCalcSoldierShortage() > 0 &&
                   bCheckEnoughExtraMoney(cost, nullptr) && nFoodShortageWithBoheijo() <= 0;
        },
        force);
}

void CStrategyKensetsuAlgo::DecideFoodDistrictConstruction(const ECity* list, int32_t count, SIncomeParam& income) {
    using namespace ai_kensetsu;
    using namespace ai_kensetsu_passes;
    if (!bKindPlanHeld(HOUSE_DESIGN_KIND_HATAKE)) {
        return;
    }
    static constexpr E_CITYSORT kKeys[] = {CITYSORT_AKICHI, CITYSORT_TYPE_IS_1, CITYSORT_NOT_FRONT_LINE2,
                                           CITYSORT_ORDERABLE_PERSON_NUM, CITYSORT_NUMBER};
    static constexpr int32_t kOrder[] = {1, 1, 1, 1, 0};
    ECity sorted[kCityListMax];
    const int32_t n = nSortedCopy(list, count, sorted, kKeys, kOrder, 5);
    DistrictLoop(
        *this, sorted, n, kDesignHatake, kParamPrioFood, &income,
        [&] {
            // Every test only reads the realm: the stock of food, read in one step, is asked first.
            const int32_t cost = nGetBaseCost(kDesignHatake);
            // The reserve that can let the soldier rule start is the upper limit here: fields are
            // built only while the stock is below it. Both rules can act in one pass, for example
            // with a stock of 6000, a monthly need of 4000 and a reserve of 10000.
            return m_pDistrict->nGetFood() < P(kParamFoodReserve) && bCheckEnoughMoney(cost) &&
                   bCheckEnoughExtraMoney(cost, nullptr) && m_pDistrict->nCalcFoodShortage(nullptr) > 0;
        },
        pGetForce());
}

// ---- general pass ----

void CStrategyKensetsuAlgo::EasyConstruction(const ECity* list, int32_t count, SIncomeParam& income) {
    using namespace ai_kensetsu;
    using namespace ai_kensetsu_passes;
    CForce* force = pGetForce();
    // Both the money in hand and the extra money must cover kPassMoney, 3000 gold, or the pass is
    // left out, even for facilities that cost less.
    if (force == nullptr || count <= 0 || !bCheckEnoughMoney(kPassMoney) ||
        !bCheckEnoughExtraMoney(kPassMoney, nullptr)) {
        return;
    }
    static constexpr E_CITYSORT kKeys[] = {CITYSORT_NOT_FRONT_LINE2, CITYSORT_TYPE_IS_2, CITYSORT_TYPE_IS_1,
                                           CITYSORT_TYPE_IS_0, CITYSORT_NUMBER};
    static constexpr int32_t kOrder[] = {0, 1, 1, 1, 0};
    ECity sorted[kCityListMax];
    const int32_t n = nSortedCopy(list, count, sorted, kKeys, kOrder, 5);
    // Large cities get the market rule when a computer's force ranks below 2, and at game level 0
    // for every district, a player's included.
    const bool largeMarket = (!m_pDistrict->IsPlayers() &&
                              !quorfunc::IsSeiryokuKakudsukeAtLeast(force->eGetNumber(), 2)) ||
                             nGameLevel() == 0;
    // The type rules in order: commercial, agricultural and large cities' own facilities, then
    // workshops, plot offices and shrines anywhere; a rule that ends the city's turn stops them.
    struct STypeRule {
        bool bActive;
        int32_t nType, nKind, nPriority;
    };
    // The row order is the priority, and a matching row can shut out the rows below it. The market
    // and field rows have no limit of their own, so a commercial or agricultural city ends its
    // turn there. A large city without the market row goes on to workshops only when the food test
    // stops its recruiting offices. A city of another type starts at the workshop row.
    const STypeRule rules[] = {
        {true, kCityCommercial, HOUSE_DESIGN_KIND_ICHIBA, kParamPrioCommercial},
        {true, kCityAgricultural, HOUSE_DESIGN_KIND_HATAKE, kParamPrioAgricultural},
        {largeMarket, kCityLarge, HOUSE_DESIGN_KIND_ICHIBA, kParamPrioLargeMarket},
        {true, kCityLarge, HOUSE_DESIGN_KIND_BOHEIJO, kParamPrioLargeBoheijo},
        {true, kCityAny, HOUSE_DESIGN_KIND_KOUBOU, kParamPrioKoubouAny},
        {true, kCityAny, HOUSE_DESIGN_KIND_KEIRYAKUFU, kParamPrioKeiryakufuAny},
        {true, kCityAny, HOUSE_DESIGN_KIND_JUNSATSU, kParamPrioReibyouAny},
    };
    for (int32_t i = n - 1; i >= 0; --i) {
        // Asked for each city because the ones before may have spent the money. A no ends the pass
        // for all remaining cities, whereas a shortage met inside a rule ends at most the current
        // city's turn.
        if (!bCanSpend(kPassMoney, income)) {
            return;
        }
        CCity* city = pcBound(cGetCityElement()->pcGetCity(sorted[i]));
        if (city == nullptr) {
            continue;
        }
        // The rules run from left to right, and the first false skips the rest, so the type rules
        // see only cities that all three have let through.
        if (!bDecideFrontCityTechLoopEasyConstruction(city, force, income) ||
            !bDecideCityTechLoopEasyConstruction(city, force, income) ||
            !bDecideKeiryakufuLoopEasyConstruction(city, force, income)) {
            continue;
        }
        for (const STypeRule& rule : rules) {
            if (rule.bActive &&
                !bDecideKouhouCityLoopEasyConstruction(city, force, rule.nType, rule.nKind, rule.nPriority, income)) {
                break;
            }
        }
    }
}

bool CStrategyKensetsuAlgo::bDecideFrontCityTechLoopEasyConstruction(CCity* city, CForce* force,
                                                                     SIncomeParam& income) {
    using namespace ai_kensetsu;
    using namespace ai_kensetsu_passes;
    // True here means that the rule does not apply and the city stays open for the next one.
    if (!bCheckNearbyOtherForce(force, city)) {
        return true;
    }
    CCityTech* tech = nullptr;
    int32_t need[kKindNum];
    int32_t lack[kKindNum];
    int32_t levels[kKindNum];
    GetFusokuShisetsuNumForFrontCityTech(city, tech, need, lack, levels);
    // The call above reports the technology and the lacking facilities through its reference and
    // array arguments. A null technology means there is nothing to build towards, so lack is not
    // used.
    if (tech == nullptr || !bCheckMikomiAquireCityTech(city, lack)) {
        return true;
    }
    return bBuildLackingKinds(city, force, lack, 1, kParamPrioFrontTech, income);
}

bool CStrategyKensetsuAlgo::bDecideCityTechLoopEasyConstruction(CCity* city, CForce* force, SIncomeParam& income) {
    using namespace ai_kensetsu;
    using namespace ai_kensetsu_passes;
    ECityTech techs[CStrategyAlgoManager::kCityTechNum];
    int32_t techNum = 0;
    int32_t need[kKindNum];
    int32_t lack[kKindNum];
    int32_t levels[kKindNum];
    GetFusokuShisetsuNumForCityTech(city, techs, techNum, need, lack, levels, 1);
    if (techNum <= 0) {
        return true;
    }
    // Only the first technology listed decides whether the prospect check is needed. If its record
    // is not found, the type becomes -1 and the check is skipped.
    const CCityTech* tech = pcBound(cGetCityTechElement()->pcGetCityTech(techs[0]));
    const int32_t type = tech != nullptr ? tech->nGetType() : -1;
    // Types 3 and 4 must pass the prospect check before anything is built for them; the other
    // types go straight to building.
    if ((type == kCityTechTypeDefence || type == kCityTechTypeObstruction) && !bCheckMikomiAquireCityTech(city, lack)) {
        return true;
    }
    return bBuildLackingKinds(city, force, lack, 1, kParamPrioCityTech, income);
}

bool CStrategyKensetsuAlgo::bDecideKeiryakufuLoopEasyConstruction(CCity* city, CForce* force, SIncomeParam& income) {
    using namespace ai_kensetsu;
    using namespace ai_kensetsu_passes;
    if (!m_pManager->bIsZensenCity(city->eGetNumber())) {
        return true;
    }
    const CHouseDesign* design = pcLevel1Design(HOUSE_DESIGN_KIND_KEIRYAKUFU);
    for (int32_t round = nRepeatBound(*city); round > 0; --round) {
        // Offices are added until they match the number of persons counted. With 3 persons and 1
        // office, two rounds build and the third stops at 3 <= 3. Offices still being built count
        // too, so one just ordered is not ordered twice. Lack of money also returns true here,
        // unlike in the type rules.
        if (!bCanSpend(nGetBaseCost(kDesignKeiryakufu), income) ||
            nGetGunshiOrKibouEnableOrderPersonNum(city) <= nKindNum(*city, HOUSE_DESIGN_KIND_KEIRYAKUFU)) {
            return true;
        }
        if (!bExecuteCityConstruction(city, force, design, P(kParamPrioKeiryakufu), &income)) {
            return false;
        }
    }
    return true;
}

bool CStrategyKensetsuAlgo::bDecideKouhouCityLoopEasyConstruction(CCity* city, CForce* force, int32_t type,
                                                                  int32_t kind, int32_t priority,
                                                                  SIncomeParam& income) {
    using namespace ai_kensetsu;
    using namespace ai_kensetsu_passes;
    if (type != kCityAny && city->eGetCityType() != type) {
        return true;
    }
    const CHouseDesign* design = pcLevel1Design(kind);
    // The first design of a kind sits at a multiple of five: kind 3 gives 3 * 5 = 15, which is
    // kDesignKoubou.
    const int32_t designIndex = kind * kLevelsPerKind;
    // The limit belonging to the kind. It is asked in every round because each construction can
    // change the food balance, the workshop count or the amount still to recover. Kinds without a
    // case have no limit.
    const auto extra = [&] {
        switch (kind) {
        case HOUSE_DESIGN_KIND_BOHEIJO: return nFoodShortageWithBoheijo() <= 0;
        case HOUSE_DESIGN_KIND_KOUBOU: return nKindNum(*city, HOUSE_DESIGN_KIND_KOUBOU) < P(kParamKoubouMax);
        case HOUSE_DESIGN_KIND_KEIRYAKUFU: return nGetHisakuPRecoverYochi(force) > 0;
        default: return true;
        }
    };
    // The city's turn ends unless the rule's own limit (rather than money, room or a refused
    // construction) stopped it.
    for (int32_t round = nRepeatBound(*city); round > 0; --round) {
        // Money comes before the limit, so a city that fails both tests ends its turn instead of
        // moving on to the next rule.
        if (!bCanSpend(nGetBaseCost(designIndex), income)) {
            return false;
        }
        if (!extra()) {
            return true;
        }
        if (!bExecuteCityConstruction(city, force, design, P(priority), &income)) {
            return false;
        }
    }
    // Reached when the rounds run out, or at once when the bound is zero. Either way there is no
    // room for a further rule to use.
    return false;
}
