// City economy: the city's whole income with its houses, the income of houses nobody works in, and
// the monthly balance of gold and food.
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city_economy.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/result.h"


namespace {
constexpr int32_t kTechKinMihaizoku = 6;    // adds to the gold of unworked markets
constexpr int32_t kTechHyouMihaizoku = 7;   // adds to the food of unworked fields
constexpr int32_t kResultValueMin = -1;
}  // namespace

int32_t CCity::nGetMihaizokuShisetsuShuunyuu(EProductionType type, int32_t recordResults, int32_t* count) const {
    if (city_economy::pcGetValidForce(*this) == nullptr || static_cast<uint32_t>(type) > 2u) {
        return 0;
    }
    int32_t bonus[3];
    city_economy::GetUpgradeBonus(*this, bonus);
    bonus[2] = bonus[2] * city_economy::nGetRecruitRate() / 100;
    int32_t n = 0;
    if (count != nullptr) {
        n = *count;
    } else {
        for (int32_t k = 0; const CHouse* house = pcGetHouseSlot(k); ++k) {
            if (house->IsAkichi() || house->eGetKind() != static_cast<int32_t>(type) ||
                house->nGetStatus() == HOUSE_STATUS_BUILDING || house->IsWorking()) {
                continue;
            }
            ++n;
            if (recordResults == 0) {
                continue;
            }
            // The result record shares the house slot's index.
            CResult* result =
                cGetResultElement()->pcGetResult(static_cast<EResult>(eGetNumber() * kHouseSlotMax + k));
            if (result != nullptr) {
                result->SetDesign(house->eGetDesign());
                result->SetResultKind(static_cast<EResultKind>(0));
                result->SetResultValue(0, FuncMinMax(kResultValueMin, bonus[type], CResult::kValueMax));
                result->SetResultValue(1, -1);
            }
        }
    }
    // Without such a house the bonus counts for nothing: the city's techniques are not asked.
    if (n == 0) {
        return 0;
    }
    const int32_t t6 = (type == PRODUCTION_TYPE_GOLD && IsCityTechEnabled(static_cast<ECityTech>(kTechKinMihaizoku)))
                           ? nAdjustParam(840)
                           : 0;
    const int32_t t7 = (type == PRODUCTION_TYPE_FOOD && IsCityTechEnabled(static_cast<ECityTech>(kTechHyouMihaizoku)))
                           ? nAdjustParam(841)
                           : 0;
    return (bonus[type] + t6 + t7) * n * city_economy::nGetHarvestRate(*this, type) / 100;
}

int32_t CCity::CalcCityIncome(EProductionType type) const {
    if (cGetDistrictElement()->pcGetDistrict(eGetDistrict()) == nullptr) {
        return 0;
    }
    int32_t income = CalcBaseIncome(type, 0);
    for (int32_t k = 0; const CHouse* house = pcGetHouseSlot(k); ++k) {
        // An empty lot or a house of another output yields nothing of this one: asked only the
        // design's output, it is passed over without working out its income.
        if (house->IsAkichi() || house->eGetProductionType() != type) {
            continue;
        }
        const int32_t houseIncome = house->CalcHouseIncome(type, nullptr);
        if (houseIncome > 0) {
            income += houseIncome;
        }
    }
    return income + nGetMihaizokuShisetsuShuunyuu(type, 0, nullptr);
}

int32_t CCity::CalcMoneyIncomeAndExpenditure() const {
    return CalcCityIncome(PRODUCTION_TYPE_GOLD) - CalcCityExpenditure(PRODUCTION_TYPE_GOLD);
}

int32_t CCity::CalcFoodIncomeAndExpenditure() const {
    return CalcCityIncome(PRODUCTION_TYPE_FOOD) - CalcCityExpenditure(PRODUCTION_TYPE_FOOD);
}
