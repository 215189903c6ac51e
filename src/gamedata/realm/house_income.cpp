// Houses: the monthly output of a house with its worker, what enemy secret plans take from it, and the
// arms a workshop makes.
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city_economy.h"
#include "gamedata/realm/house.h"
#include "rules/design_util.h"


namespace {

constexpr int32_t kHisakuSeizou = 23;     // arms' output scaled by parameter 842 for its boosted target
// The two enemy plans that take a share of a house's gold, food or soldiers.
constexpr int32_t kHisakuRyakudatsu = 1;
constexpr int32_t kHisakuSakushu = 2;
constexpr int32_t kTechTrade = 15;
constexpr int32_t kTechSoldier = 18;
constexpr int32_t kTechFood = 20;
constexpr int32_t kTechTradeBoost = 21;
constexpr int32_t kCityTechGold = 6;
constexpr int32_t kCityTechFood = 7;
constexpr int32_t kCityTechInagoGuard = 5;
constexpr int32_t kCityTechSeizou = 10;
constexpr int32_t kCityTechEnemySeizou = 34;
constexpr int32_t kForceNum = 40;
constexpr int32_t kNeighbourNum = 6;

// Keeps divisors and results at 1 or more: 0 and negative values become 1.
int32_t nMax1(int32_t v) { return v < 1 ? 1 : v; }

bool HasSkill(const CPerson& person, int32_t skill) { return person.IsGetSkills(static_cast<ESkill>(skill)); }

// The technique, enemy and base terms of the arms a workshop makes (arms 2..6).
struct SSeizouTerms {
    // In kSeizouTerms the fields hold parameter numbers; in the local copy CalcSeizouHeisou makes,
    // they hold the values read from those parameters.
    int32_t nTech;
    int32_t nEnemy;
    int32_t nBase;
};
// Row arm - 2 serves arm, so arm 4 reads {1001, 1005, 787}.
constexpr SSeizouTerms kSeizouTerms[] = {
    {849, 857, 785}, {1000, 1004, 786}, {1001, 1005, 787}, {1002, 1006, 788}, {1003, 1007, 789},
};

}  // namespace

// Returns -1 when the city, design or force is missing or the design makes another type, and 0
// when the house is vacant, being built, or without a worker or district; CalcHouseIncome turns
// both into 0. A null worker means the house's own. designOffset shifts the design number, so +1
// below level 5 asks for the output one level up.
int32_t CHouse::CalcOneHouseIncome(EProductionType type, const CPerson* worker, const int32_t* designOffset) const {
    const CPerson* w = worker != nullptr ? worker : pGetWorker();
    int32_t number = eGetDesign();
    if (designOffset != nullptr) {
        number += *designOffset;
    }
    const CCity* city = pGetCity();
    if (city == nullptr) {
        return -1;
    }
    if (IsAkichi() || nGetStatus() == HOUSE_STATUS_BUILDING || w == nullptr ||
        cGetDistrictElement()->pcGetDistrict(city->eGetDistrict()) == nullptr) {
        return 0;
    }
    const CHouseDesign* design = cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(number));
    if (design == nullptr || design->eGetProductionType() != type) {
        return -1;
    }
    const CForce* force = pGetForce();
    if (force == nullptr) {
        return -1;
    }

    // The type check above uses the stored design, but this product comes from the revised one, so
    // a plan that lowers the level cuts the output here.
    int32_t base = CalcHousePruducts(type, 0, designOffset);
    if (type == PRODUCTION_TYPE_SOLDIER && force->bHisakuTarget(static_cast<EHisaku>(CHisaku::kHisakuToubou))) {
        base = base * nAdjustParam(805) / 100;
    }
    const int32_t k = design_util::nGetKanrenValue(design, w);
    const int32_t div = nMax1(nAdjustParam(280));
    // Each skill raises the ability value for one product: 0 for gold, 1 for food, 4 for soldiers.
    // Fame uses plain k.
    const int32_t a0 = HasSkill(*w, 0) ? k + nAdjustParam(320) : k;
    const int32_t a1 = HasSkill(*w, 1) ? k + nAdjustParam(321) : k;
    const int32_t a4 = HasSkill(*w, 4) ? k + nAdjustParam(324) : k;

    const int32_t t15 = force->nGetTechnologyLevel(kTechTrade);
    const int32_t t18 = force->nGetTechnologyLevel(kTechSoldier);
    const int32_t t20 = force->nGetTechnologyLevel(kTechFood);
    const int32_t t21 = force->nGetTechnologyLevel(kTechTradeBoost);
    // Without the trade technology the fame counts for nothing and is not worked out.
    const int32_t fame = t15 != 0 ? force->CalcMeisei() : 0;
    // Fame scales this term from one half at 0 to the full value at 10,000, and each level of
    // technology 21 adds a tenth. Level 2 of technology 15, a parameter of 10 and no fame give 2 x
    // 10 x 5,000 / 10,000 = 10; level 5 of technology 21 makes that 15.
    const int32_t x = ((t15 * nAdjustParam(326) * (fame / 2 + 5'000)) / 10'000) * (t21 + 10) / 10;

    int32_t u0 = 0;
    int32_t u1 = 0;
    int32_t u2 = 0;
    force->GetRevenueUpgradeBonus(u0, u1, u2);

    switch (type) {
        case PRODUCTION_TYPE_FOOD: {
            // A base of 150 is the zero point of the gold, food and soldier formulas. Here 600
            // gives (2,400 - 600) / 9 = 200, while 60 gives -40.
            const int32_t b1 = (base * 4 - 600) / 9;
            const int32_t harvest = city->IsHousaku() ? nAdjustParam(285) : 0;
            int32_t locust = 0;
            if (city->IsInago()) {
                locust = city->IsCityTechEnabled(static_cast<ECityTech>(kCityTechInagoGuard)) ? nAdjustParam(839) : nAdjustParam(284);
            }
            const int32_t t7 = city->IsCityTechEnabled(static_cast<ECityTech>(kCityTechFood)) ? nAdjustParam(841) : 0;
            // The harvest and locust percentages are netted before they scale the sum. t7 is added
            // after the scaling, so neither changes it.
            return ((b1 + (b1 * a1 * 18) / 800) * 70 / div + ((a1 + x) * 216) / 100 + u1 + ((base + u1) * t20) / 100) *
                       (harvest - locust + 100) / 100 +
                   t7;
        }
        case PRODUCTION_TYPE_SOLDIER: {
            const int32_t b2 = (base * 5 - 750) / 11;
            return ((b2 + (b2 * a4 * nAdjustParam(628)) / nMax1(nAdjustParam(629))) * 70 / div + (a4 * 144) / 100 + u2 +
                    ((base + u2) * t18) / 100) *
                   city_economy::nGetRecruitRate() / 100;
        }
        case PRODUCTION_TYPE_FAME: {
            // The quotients are truncated separately: base x k of 70 gives 1 + 0 = 1, and 90 gives
            // 1 + 1 = 2, which is also the ceiling.
            const int32_t fameOutput = (base * k) / 70 + (base * k) / 90;
            return fameOutput < 2 ? fameOutput : 2;
        }
        // Serves gold and also a type without a case of its own, such as PRODUCTION_TYPE_NONE.
        default: {
            const int32_t b0 = (base - 150) / 2;
            const int32_t t6 = city->IsCityTechEnabled(static_cast<ECityTech>(kCityTechGold)) ? nAdjustParam(840) : 0;
            return ((b0 + (b0 * a0 * 18) / 800) * 70) / div + (a0 * 18) / 10 + x + u0 + t6;
        }
    }
}

// False means the plan or the kind of house is not covered; true with amount 0 can mean that no
// force is using the plan against the owner. A refused kind leaves amount untouched, so a caller
// must set its own value on false.
bool CHouse::bCalcHisakuEffect(EHisaku plan, int32_t& amount, EForce /*force*/) const {
    if (plan != kHisakuRyakudatsu && plan != kHisakuSakushu) {
        amount = 0;
        return false;
    }
    const EHouseDesignKind kind = eGetKind();
    // The unsigned compare also refuses HOUSE_DESIGN_KIND_NONE. Kinds 0 to 2 have the same numbers
    // as gold, food and soldiers, which the cast to EProductionType below relies on.
    if (static_cast<uint32_t>(kind) > 2u) {
        return false;
    }
    const EForce target = eGetForce();
    bool matched = false;
    bool boosted = false;
    for (int32_t f = 0; f < kForceNum; ++f) {
        const CForce* other = cGetForceElement()->pcGetForce(static_cast<EForce>(f));
        if (other == nullptr || other->eGetHisakuTargetForce() != target || other->eGetHisakuActive() != plan) {
            continue;
        }
        // The loop goes on after a match because a later force may hold the boosted plan. Several
        // forces do not add up; one boosted force selects the boosted percentage.
        matched = true;
        boosted = boosted || other->IsHisakuBoost();
    }
    if (!matched) {
        amount = 0;
        return true;
    }
    // The house's own output, only for a plan that takes a share of it.
    const int32_t income = CalcOneHouseIncome(static_cast<EProductionType>(kind), nullptr, nullptr);
    int32_t percent = 0;
    if (plan == kHisakuSakushu) {
        percent = boosted ? nAdjustParam(63) : nAdjustParam(64);
    } else {
        percent = boosted ? nAdjustParam(400) : nAdjustParam(401);
    }
    amount = income * percent / 100;
    return true;
}

int32_t CHouse::CalcHouseIncome(EProductionType type, const int32_t* designOffset) const {
    const int32_t income = CalcOneHouseIncome(type, nullptr, designOffset);
    if (income < 1) {
        return 0;
    }
    int32_t e2 = 0;
    int32_t e1 = 0;
    if (!bCalcHisakuEffect(static_cast<EHisaku>(kHisakuSakushu), e2, eGetForce())) {
        e2 = 0;
    }
    if (!bCalcHisakuEffect(static_cast<EHisaku>(kHisakuRyakudatsu), e1, eGetForce())) {
        e1 = 0;
    }
    const CCity* city = pGetCity();
    if (city == nullptr) {
        return 0;
    }
    // Only the larger loss counts. An income of 500 with losses of 100 and 60 leaves 400, and a
    // margin of 250 then limits it to 250.
    const int32_t net = income - (e1 > e2 ? e1 : e2);
    const int32_t margin = city->CalcMarginToGrow(type);
    return margin < net ? margin : net;
}

int32_t CHouse::CalcSeizouHeisou(EHeisou arm, EPerson officer) const {
    if (arm == 0 || arm == 1) {
        return 1;
    }
    const CPerson* person = cGetPersonElement()->pcGetPerson(officer);
    // The base is a recruiting office's product value at this house's effective level, so a
    // lowered level also cuts the arms made.
    const CHouseDesign* office = pcGetHouseDesign(HOUSE_DESIGN_KIND_BOHEIJO, nGetLevel());
    if (person == nullptr || office == nullptr) {
        return 0;
    }
    const int32_t v = office->nGetProductValue();
    const int32_t intelligence = person->nGetChiryoku();
    const int32_t div = nAdjustParam(280) != 0 ? nAdjustParam(280) : 1;
    const int32_t q = nAdjustParam(629) != 0 ? nAdjustParam(629) : 1;
    const int32_t b = (v * 6 - 900) / 13;
    const int32_t y = ((b + (b * intelligence * nAdjustParam(628)) / q) * 70) / div + (intelligence * 144) / 100;

    const CCity* city = pGetCity();
    if (city == nullptr) {
        return 0;
    }
    SSeizouTerms terms{0, 0, 0};
    // An arm outside this range keeps zero terms, and the minimum at the end makes its output 1.
    if (arm >= 2 && arm <= 6) {
        const SSeizouTerms& row = kSeizouTerms[arm - 2];
        terms = {city->IsCityTechEnabled(static_cast<ECityTech>(kCityTechSeizou)) ? nAdjustParam(row.nTech) : 0,
                 nAdjustParam(row.nEnemy), nAdjustParam(row.nBase)};
    }
    const CForce* force = pGetForce();
    if (force == nullptr) {
        return 0;
    }
    int32_t rate = terms.nBase + terms.nTech;
    for (uint32_t n = 0; n < kNeighbourNum; ++n) {
        const CCity* near = cGetCityElement()->pcGetCity(city->eGetNearbyCity(n));
        if (near == nullptr) {
            continue;
        }
        const CForce* nearForce = cGetForceElement()->pcGetForce(near->eGetForce());
        if (nearForce != nullptr && nearForce->IsDataValid() && force->IsEnemy(nearForce->eGetNumber()) &&
            near->IsCityTechEnabled(static_cast<ECityTech>(kCityTechEnemySeizou))) {
            // The term is added once, however many neighbours qualify.
            rate += terms.nEnemy;
            break;
        }
    }
    const int32_t p = force->bBoostHisakuTarget(static_cast<EHisaku>(kHisakuSeizou)) ? nAdjustParam(842) : 100;
    // Both rate and p are percentages, hence the 10,000: 200 x 60 x 100 / 10,000 = 120.
    return nMax1(y * rate * p / 10'000);
}
