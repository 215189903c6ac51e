// A foreign army's raid on a city: the plunder of the district's food and the city's soldiers, the
// destruction of the city's best facilities where order is low, and the notice of what was lost.
#include <algorithm>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/house.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_city_tech.h"
#include "strategy/screen/force_map.h"
#include "strategy/turn/foreigner_city_action.h"
#include "strategy/turn/foreigner_city_action_util.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

using foreigner_action::SParties;

constexpr int32_t kRaidPercent = 100;
constexpr int32_t kRaidDraw = 99;
constexpr int32_t kRaidSecurityLow = 500;
// Above this draw a raid on a low-order city with facilities takes soldiers only, else food only.
constexpr int32_t kRaidSoldiersOnlyAbove = 50;
constexpr int32_t kParamRaidSoldierRate = 920;
constexpr int32_t kParamSoldierMin = 933;
constexpr int32_t kParamSoldierMax = 932;
// The destruction: at most this many passes; the chance by facility kind 0..7.
constexpr int32_t kDestroyTriesMax = 1000;
constexpr int32_t kParamDestroyChance = 967;
constexpr int32_t kDestroyKindNum = 8;
constexpr int32_t kDestroyLevelLow = 1;
constexpr int32_t kDestroyLevelHigh = 5;

constexpr int32_t kMsgRaidFacilities = 11346;
constexpr int32_t kMsgRaid = 11345;
constexpr int32_t kRaidStill = 75;
constexpr int32_t kSeRaidElsewhere = 21;
constexpr int32_t kSeRaidOwnCity = 25;
constexpr int32_t kRaidCityLast = 39;

// Facility house is destroyed: one under construction or at level 1 is removed, any other falls to
// the design one level lower (an extension under way is given up).
void DestroyRaidedFacility(CHouse& house) {
    if (house.IsBuilding() || house.nGetDesignLevel() <= kDestroyLevelLow) {
        house.Remove(0);
        house.SetWorker(static_cast<EPerson>(-1));
        house.SetDesign(static_cast<EHouseDesign>(-1));
        house.ClearHouseStatus();
        return;
    }
    house.SetDesign(static_cast<EHouseDesign>(house.eGetDesign() - 1));
    if (house.nGetConstructCounter() > 0) {
        house.SetStatus(HOUSE_STATUS_COMPLETED);
        house.SetConstructCounter(0);
    }
}

}  // namespace

void ForeignerActionProcess_ChoiceAction_Hyourou_Goudatsu(EForeignerGunzei army, SForeignerAttackResult* result) {
    const SParties parties = foreigner_action::LookUp(army);
    if (parties.pArmy == nullptr || parties.pTreasury == nullptr || parties.pCity == nullptr ||
        parties.pDistrict == nullptr || result == nullptr) {
        return;
    }
    CCity& city = *parties.pCity;
    const int32_t security = city.nGetSecurity();
    bool food = true;
    bool soldiers = true;
    if (security < kRaidSecurityLow && city.nGetHouseNum(1) > 0) {
        soldiers = quorfunc::RandI(kRaidDraw, army, city.eGetNumber(), security, 0) > kRaidSoldiersOnlyAbove;
        food = !soldiers;
    }
    if (food) {
        CDistrict& district = *parties.pDistrict;
        const int32_t taken = foreigner_action::nPlunderFood(city, district);
        district.SetFood(std::max(0, district.nGetFood() - taken));
        CForeignerDistrict& treasury = *parties.pTreasury;
        treasury.SetFood(static_cast<int32_t>(
            std::min<int64_t>(CForeignerDistrict::kGoldMax, int64_t{treasury.nGetFood()} + taken)));
        result->nFood = taken;
    }
    if (soldiers) {
        const int32_t have = std::max(0, city.nGetSoldier());
        const int32_t least = nAdjustParam(kParamSoldierMin);
        int32_t lost = have;
        if (have >= least) {
            const int64_t share = int64_t{have} * foreigner_action::nBandParam(city, kParamRaidSoldierRate) / kRaidPercent;
            lost = std::clamp(foreigner_action::nClampLowHigh(share, least, nAdjustParam(kParamSoldierMax)), 0, have);
        }
        city.SetSoldier(have - lost);
        result->nSoldier = lost;
    }
}

void ForeignerActionProcess_ChoiceAction_Shisetsu_Hakai(EForeignerGunzei army, SForeignerAttackResult* result) {
    const SParties parties = foreigner_action::LookUp(army);
    if (parties.pArmy == nullptr || parties.pTreasury == nullptr || parties.pCity == nullptr ||
        parties.pDistrict == nullptr || result == nullptr) {
        return;
    }
    const CCity& city = *parties.pCity;
    const ECity number = city.eGetNumber();
    const int32_t security = city.nGetSecurity();
    int32_t times = ForeignerActionProcess_ChoiceAction_Shisetsu_Hakai_DestroyTimes(number);
    // Every pass counts as a try, whatever it finds, so that a roll that keeps failing (or a
    // facility of an unknown kind) cannot hold the loop: the draws' keys change with the tries and the
    // bound ends the loop.
    for (int32_t tries = 0; times > 0 && tries < kDestroyTriesMax;) {
        EHouse candidates[CHouse::kHousePerCity];
        const int32_t n = std::min(city.nGetHouseDesignKindLvMax(static_cast<EHouseDesignKind>(-1), candidates,
                                                                 kDestroyLevelLow, kDestroyLevelHigh),
                                   CHouse::kHousePerCity);
        if (n <= 0) {
            return;
        }
        const int32_t index = n > 1 ? std::clamp(quorfunc::RandI(n - 1, army, number, security, tries), 0, n - 1) : 0;
        ++tries;
        CHouse* house = pcBound(cGetHouseElement()->pcGetHouse(candidates[index]));
        if (house == nullptr) {
            continue;
        }
        const EHouseDesignKind kind = house->eGetKind();
        if (static_cast<uint32_t>(kind) >= static_cast<uint32_t>(kDestroyKindNum) ||
            nAdjustParam(kParamDestroyChance + kind) <= quorfunc::RandI(kRaidDraw, army, candidates[index], kind, tries)) {
            continue;
        }
        DestroyRaidedFacility(*house);
        --times;
        result->nDestroyed = 1;
    }
}

void ForeignerActionProcess_ChoiceAction_Notice(EForeignerGunzei army, SForeignerAttackResult* result) {
    if (result == nullptr || (result->nDestroyed == 0 && result->nFood == 0 && result->nSoldier == 0)) {
        return;
    }
    const SParties parties = foreigner_action::LookUp(army);
    if (parties.pArmy == nullptr || parties.pCity == nullptr) {
        return;
    }
    const bool playersCity = parties.pCity->IsPlayers();
    turn_realm::PlaySE(playersCity ? kSeRaidOwnCity : kSeRaidElsewhere);
    parties.pArmy->SetEffectCity(static_cast<ECity>(std::clamp<int32_t>(result->eCity, 0, kRaidCityLast)));
    if (CForceMap* map = pGetForceMap()) {
        map->UpdateForeignerEffect(army);
    }
    CMsgArgs args(result->nDestroyed != 0 ? kMsgRaidFacilities : kMsgRaid);
    args.SetBase(0, parties.pCity);
    args.SetBase(0, parties.pArmy);
    args.SetNum(0, result->nFood);
    args.SetNum(1, result->nSoldier);
    if (playersCity) {
        turn_realm::Still(kRaidStill, args);
    } else {
        turn_realm::Narrate(args);
    }
    if (parties.pDistrict == nullptr) {
        return;
    }
    const EDistrict district = parties.pDistrict->eGetNumber();
    int32_t after[SForeignerAttackResult::kCityRows][SForeignerAttackResult::kHouseKinds] = {};
    quorfunc::GetHouseLevelSum(district, after);
    quorfunc::CityTechGetLoseInformationForCmd(district, result->anLevelBefore, after, nullptr, 1);
}
