// The month's income step: base gold and food, the facilities' output, and the quarterly volunteers.
#include <algorithm>
#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/realm/result.h"
#include "rules/realm_lookup.h"
#include "strategy/turn/cmd_manager.h"
#include "strategy/turn/turn_income.h"
#include "strategy/turn/turn_officer_step_util.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

using realm_lookup::pcValidDistrict;
using realm_lookup::pcValidForce;
using realm_lookup::pcValidPerson;

// Serves both as the index of the level that admits a city's force to the volunteers and as the
// index of the technology named in the message.
constexpr int32_t kIncomeTechVolunteer = 14;
constexpr int32_t kIncomeSeVolunteer = 23;
constexpr uint32_t kIncomeMsgVolunteer = 10051;

// Adds the result of a gold or food facility (kind 0 or 1) to its district; others credit nothing.
void CreditFacilityResult(EHouse number) {
    // Facility and result record share one number, so the same value looks up both. The district
    // to be credited comes from the facility as it stands now; the record's own district is only
    // tested for -1.
    const CHouse* house = pcBound(cGetHouseElement()->pcGetHouse(number));
    CDistrict* district = house != nullptr ? pcValidDistrict(house->eGetDistrict()) : nullptr;
    const CResult* result = pcBound(cGetResultElement()->pcGetResult(static_cast<EResult>(number)));
    if (district == nullptr || result == nullptr || result->eGetDistrict() == -1) {
        return;
    }
    // The design is read from the record, not from the facility, so the kind that decides between
    // gold and food is the one the result was recorded with.
    const CHouseDesign* design = pcBound(cGetHouseDesignElement()->pcGetHouseDesign(result->eGetDesign()));
    // A value of 0 or less credits nothing, so a record can never lower the district's stock.
    const int32_t value = result->nGetResultValue(0);
    if (design == nullptr || value <= 0) {
        return;
    }
    if (design->eGetKind() == HOUSE_DESIGN_KIND_ICHIBA) {
        district->SetGold(turn_officer_step::nAddCapped(district->nGetGold(), value, CDistrict::kGoldMax));
    } else if (design->eGetKind() == HOUSE_DESIGN_KIND_HATAKE) {
        district->SetFood(turn_officer_step::nAddCapped(district->nGetFood(), value, CDistrict::kGoldMax));
    }
}

}  // namespace

// Order matters here: both the city loop and the two income actions fill the result records, and
// only then may the loop over the facilities credit them. A record written after that loop would
// miss this month's credit.
void TurnIncome() {
    // The cities' own income, then what their unworked facilities yield into their result records.
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        CCity* city = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        CDistrict* district = city != nullptr ? pcValidDistrict(city->eGetDistrict()) : nullptr;
        if (district == nullptr) {
            continue;
        }
        // Base income goes straight to the district and through no record, so the crediting loop
        // below does not see it again.
        const int32_t gold = city->CalcBaseIncome(PRODUCTION_TYPE_GOLD, 0);
        district->SetGold(turn_officer_step::nAddCapped(district->nGetGold(), gold, CDistrict::kGoldMax));
        const int32_t food = city->CalcBaseIncome(PRODUCTION_TYPE_FOOD, 0);
        district->SetFood(turn_officer_step::nAddCapped(district->nGetFood(), food, CDistrict::kGoldMax));
        // Nothing is added to the district at this point. The yield reaches it through
        // CreditFacilityResult, and adding it here as well would count it twice.
        city->nGetMihaizokuShisetsuShuunyuu(PRODUCTION_TYPE_GOLD, 1, nullptr);
        city->nGetMihaizokuShisetsuShuunyuu(PRODUCTION_TYPE_FOOD, 1, nullptr);
    }

    // The worked facilities record their output in the same records; every record is credited
    // here, once.
    g_CmdManager.GoldIncomeAction();
    g_CmdManager.FoodIncomeAction();
    for (int32_t h = 0; h < CHouse::kHouseNum; ++h) {
        CreditFacilityResult(static_cast<EHouse>(h));
    }

    // Everything below belongs to quarter months only; in other months the step ends with the
    // facilities credited.
    if (!turn_officer_step::IsQuarterMonth(turn_officer_step::nCurrentMonth())) {
        return;
    }
    const CPerson* sovereign = nullptr;
    int32_t lastGain = 0;
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        CCity* city = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        const CForce* force = city != nullptr ? pcValidForce(city->eGetForce()) : nullptr;
        // A city already at the soldier limit is passed over, as is one whose force has no level
        // in the technology.
        if (force == nullptr || force->nGetTechnologyLevel(kIncomeTechVolunteer) <= 0 ||
            city->nGetSoldier() >= CCity::kSoldierMax) {
            continue;
        }
        // A margin below nothing brings nobody; it never takes soldiers away.
        const int32_t gain =
            std::max(0, std::min(city->nCalcGiyuuheiShuunyuu(), city->CalcMarginToGrow(PRODUCTION_TYPE_SOLDIER)));
        // With 500 volunteers and a margin of 200, gain is 200; with a margin of -50 it is 0 and
        // the garrison stays as it was.
        city->SetSoldier(turn_officer_step::nAddCapped(city->nGetSoldier(), gain, CCity::kSoldierMax));
        if (gain > 0 && force->IsPlayers()) {
            // Overwritten by each later city of a player's force that gains, so the message gives
            // one city's number and not a sum: gains of 300 in city 4 and 120 in city 9 report
            // 120.
            sovereign = pcValidPerson(force->eGetSovereign());
            lastGain = gain;
        }
    }
    // Stays null when no player's city gained, and then there is neither sound nor message.
    if (sovereign != nullptr && lastGain >= 1) {
        turn_realm::PlaySE(kIncomeSeVolunteer);
        CMsgArgs args(kIncomeMsgVolunteer);
        args.SetBase(0, sovereign);
        args.SetBase(0, cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(kIncomeTechVolunteer)));
        args.SetNum(0, lastGain);
        turn_realm::Narrate(args);
    }
}
