// Moving a city's officers, soldiers and arms into another city; the wounded soldiers' recovery.
#include "rules/quorfunc_resource_move.h"

#include <algorithm>
#include <cstdint>

#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/skill.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gundan.h"

namespace quorfunc {

namespace {

constexpr EAdjustParam kParamRecoverMin = static_cast<EAdjustParam>(20);
constexpr EAdjustParam kParamRecoverRate = static_cast<EAdjustParam>(21);
constexpr EAdjustParam kParamRecoverHouseBonus = static_cast<EAdjustParam>(323);
constexpr EAdjustParam kParamRecoverTechBonus = static_cast<EAdjustParam>(327);
constexpr EHouseDesignKind kRecoverHouseKind = static_cast<EHouseDesignKind>(2);
constexpr ESkill kRecoverSkill = static_cast<ESkill>(3);
constexpr int32_t kRecoverTechnology = 11;
constexpr uint32_t kUnitSearchNum = 1300;

// One stock of the city record, moved by adding it to the receiving city within max.
template <SRawField F>
void MoveStock(SCitySaveData& from, SCitySaveData& to, int32_t max) {
    const int64_t sum = static_cast<int64_t>(to.nGet<F>()) + from.nGet<F>();
    to.Set<F>(static_cast<int32_t>(std::clamp<int64_t>(sum, 0, max)));
    from.Set<F>(0);
}

// Whether a city of the district other than except has an officer on active duty.
bool HasOtherStaffedCity(const CDistrict& district, const CCity* except) {
    for (int32_t i = 0; i < district.nGetManagingCityNum(); ++i) {
        const CCity* city = district.pcGetManagingCity(i);
        if (city != nullptr && city != except && city->nGetStayerNum(CCity::STAYERS_GENEKI) > 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

void MoveCityResource(ECity from, ECity to) {
    CCity* source = pcBound(cGetCityElement()->pcGetCity(from));
    CCity* dest = pcBound(cGetCityElement()->pcGetCity(to));
    // A city moved into itself keeps everything (adding then clearing would lose every stock).
    if (source == nullptr || dest == nullptr || from == to) {
        return;
    }
    CActionUnitElement* units = cGetActionUnitElement();
    for (uint32_t u = 0; u < kUnitSearchNum; ++u) {
        const CActionUnit* unit = pcBound(units->pcGetActionUnit(static_cast<EActionUnit>(u)));
        if (unit != nullptr && unit->eGetCommand() != -1 && unit->eGetCity() == from) {
            StopBushouUnit(static_cast<EActionUnit>(u), 1);
        }
    }
    const EDistrict district = source->eGetDistrict();
    if (const CDistrict* handle = pcBound(cGetDistrictElement()->pcGetDistrict(district));
        handle != nullptr && handle->IsDataValid() && district != dest->eGetDistrict() &&
        HasOtherStaffedCity(*handle, source)) {
        CombineGundan(district, static_cast<EDistrict>(-1));
    }

    // A copy: each status change takes the officer out of the list being walked.
    EPerson moving[CCity::kStayerMax];
    const int32_t count = std::min(source->nGetStayerNum(CCity::STAYERS_GENEKI), CCity::kStayerMax);
    for (int32_t i = 0; i < count; ++i) {
        const CPerson* person = source->pcGetStayer(CCity::STAYERS_GENEKI, i);
        moving[i] = person != nullptr ? person->eGetNumber() : static_cast<EPerson>(-1);
    }
    for (int32_t i = 0; i < count; ++i) {
        if (moving[i] != -1) {
            ChangeMibun(moving[i], static_cast<EMibun>(kMibunGeneki), static_cast<ELocation>(to), 0);
        }
    }

    using S = SCitySaveData;
    S& src = *source->pGetRecord();
    S& dst = *dest->pGetRecord();
    MoveStock<S::kSoldier>(src, dst, CCity::kSoldierMax);
    MoveStock<S::kWoundSoldier>(src, dst, CCity::kSoldierMax);
    MoveStock<S::kShousha>(src, dst, CCity::kSiegeMax);
    MoveStock<S::kTouseki>(src, dst, CCity::kSiegeMax);
    MoveStock<S::kJuusou>(src, dst, CCity::kSoldierMax);
    MoveStock<S::kOotate>(src, dst, CCity::kSoldierMax);
    MoveStock<S::kKogai>(src, dst, CCity::kSoldierMax);
    MoveStock<S::kSensha>(src, dst, CCity::kSoldierMax);
    MoveStock<S::kRendo>(src, dst, CCity::kSoldierMax);
}

int32_t CalcRecoverSoldierNum(const CCity* city) {
    if (city == nullptr || city->pGetRecord() == nullptr) {
        return 0;
    }
    const int32_t minimum = nGetAdjustParam(kParamRecoverMin);
    const int32_t rate = nGetAdjustParam(kParamRecoverRate);
    const int32_t houseBonus = nGetAdjustParam(kParamRecoverHouseBonus);
    const int32_t techBonus = nGetAdjustParam(kParamRecoverTechBonus);
    const int32_t wounded = city->nGetWoundSoldier();
    const CSkill* skill = pcBound(cGetSkillElement()->pcGetSkill(kRecoverSkill));
    // Without the skill's record no facility can count as worked with it (a null skill would count all).
    const int32_t houses = skill != nullptr ? city->nGetHouseDesignKindNum(kRecoverHouseKind, 0, 0, skill) : 0;
    const CForce* force = pcBound(cGetForceElement()->pcGetForce(city->eGetForce()));
    const int32_t level = force != nullptr ? force->nGetTechnologyLevel(kRecoverTechnology) : 0;
    // In 64 bits: the wounded (up to 999,999) times tuning parameters would pass 32 bits.
    const int64_t base = std::max<int64_t>(minimum, static_cast<int64_t>(wounded) * rate / 100);
    const int64_t factor = static_cast<int64_t>(houses) * houseBonus + static_cast<int64_t>(level) * techBonus + 100;
    const int64_t result = std::min<int64_t>(wounded, base * factor / 100);
    return static_cast<int32_t>(std::max<int64_t>(0, result));
}

}  // namespace quorfunc
