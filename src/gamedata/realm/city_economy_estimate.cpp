// City economy: the state of an installed technique and the volunteer soldiers a city gains.
#include "gamedata/game_data.h"
#include "gamedata/realm/city_economy.h"

using city_economy::nParam;

namespace {
constexpr int32_t kCityTechSlots = 12;
constexpr int32_t kHisakuCityTechBlock = 24;  // the plan that disables a force's city techniques
constexpr int32_t kTechGiyuuhei = 14;         // the technology that brings volunteers
constexpr int32_t kTechGiyuuhei2 = 21;
}  // namespace

ECityTechStatus CCity::eGetCityTechStatus(int32_t slot) const {
    const CCityTechEntity* entity = cGetCityTechEntityElement()->pcGetCityTechEntity(
        static_cast<ECityTechEntity>(eGetNumber() * kCityTechSlots + slot));
    if (entity == nullptr || static_cast<uint32_t>(slot) >= static_cast<uint32_t>(kCityTechSlots)) {
        return CITY_TECH_STATUS_NONE;
    }
    const ECityTech tech = entity->eGetCityTech();
    if (tech >= CCityTech::kCityTechNum || !IsEnoughHouseForCityTech(tech)) {
        return CITY_TECH_STATUS_DISABLED;
    }
    if (IsCityTechEnabled(tech)) {
        return CITY_TECH_STATUS_ENABLED;
    }
    const CForce* force = cGetForceElement()->pcGetForce(eGetForce());
    if (force != nullptr && force->IsDataValid() && force->bHisakuTarget(static_cast<EHisaku>(kHisakuCityTechBlock))) {
        return CITY_TECH_STATUS_BLOCKED;
    }
    return CITY_TECH_STATUS_DISABLED;
}

int32_t CCity::nCalcGiyuuheiShuunyuu() const {
    const CForce* force = cGetForceElement()->pcGetForce(eGetForce());
    if (force == nullptr || !force->IsDataValid() || force->nGetTechnologyLevel(kTechGiyuuhei) < 1) {
        return 0;
    }
    const int32_t fame = force->CalcMeisei();
    const int32_t t14 = force->nGetTechnologyLevel(kTechGiyuuhei);
    const int32_t t21 = force->nGetTechnologyLevel(kTechGiyuuhei2);
    const int32_t x = (((fame * nParam(328)) / 100 * (t14 * 5 + 5)) / 20 * 3 + (fame * t21 * nParam(641)) / 100) *
                      nParam(402) / 100 * city_economy::nGetRecruitRate();
    const int32_t k = FuncMin(force->CalcTotalCityNum(), nParam(403));
    // A negative parameter 403 must not divide by zero.
    return (x / 100) / FuncMax(k + 1, 1);
}
