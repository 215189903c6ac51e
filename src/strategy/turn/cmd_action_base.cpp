// The base of the command actions: cancelling a unit and crediting one turn's production of a
// facility to its result record, the city's soldiers or the force's faith.
#include "strategy/turn/cmd_action_base.h"

#include "core/lowlib/func_min_max.h"
#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/result.h"
#include "rules/quorfunc.h"

namespace {

// The skill that earns faith on gold and food ("名士").
constexpr int32_t kIncomeSkillMeishi = 2;
// Faith per facility level recorded beside a faith facility's yield.
constexpr int32_t kIncomeParamFaithPerLevel = 391;

}  // namespace

void CCmdActionBase::Clear(CActionUnit* unit) {
    if (pcBound(unit) == nullptr) {
        return;
    }
    quorfunc::ReturnUnitOfficers(*unit);
    unit->DisappearUnit();
}

void CCmdActionBase::AddIncome(CActionUnit* unit, EHouse house) {
    CHouse* facility = pcBound(cGetHouseElement()->pcGetHouse(house));
    CResult* result = pcBound(cGetResultElement()->pcGetResult(static_cast<EResult>(house)));
    if (facility == nullptr || result == nullptr) {
        return;
    }
    CCity* city = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(house / CHouse::kHousePerCity)));
    const CDistrict* district =
        city != nullptr ? pcBound(cGetDistrictElement()->pcGetDistrict(city->eGetDistrict())) : nullptr;
    CForce* force = district != nullptr ? pcBound(cGetForceElement()->pcGetForce(district->eGetForce())) : nullptr;
    if (force == nullptr) {
        return;
    }

    const CPerson* top = pcBound(unit) != nullptr ? unit->pGetTopPerson() : nullptr;
    const bool bonus = top != nullptr && top->IsGetSkills(static_cast<ESkill>(kIncomeSkillMeishi)) &&
                       city->CalcMarginToGrow(PRODUCTION_TYPE_FAME) != 0;

    const CHouseDesign* design = pcBound(facility->pGetDesign());
    const EProductionType type = design != nullptr ? design->eGetProductionType() : PRODUCTION_TYPE_NONE;
    int32_t kind = kIncomeResultKind;
    int32_t value = 0;
    int32_t second = 0;
    switch (type) {
    case PRODUCTION_TYPE_GOLD:
    case PRODUCTION_TYPE_FOOD:
        value = facility->CalcHouseIncome(type, nullptr);
        if (bonus) {
            kind = kIncomeResultKindBonus;
            force->SetFaith(FuncMin(CForce::kFaithMax, force->nGetFaith() + 1));
        }
        break;
    case PRODUCTION_TYPE_SOLDIER: {
        const int32_t amount = facility->CalcHouseIncome(type, nullptr);
        value = city->nAddCitySoldier(amount, top != nullptr ? top->eGetNumber() : kNoPerson, 0);
        break;
    }
    case PRODUCTION_TYPE_FAME:
        value = FuncMin(facility->CalcHouseIncome(type, nullptr), CForce::kFaithMax - force->nGetFaith());
        second = facility->nGetLevel() * nAdjustParam(kIncomeParamFaithPerLevel);
        force->SetFaith(FuncMin(CForce::kFaithMax, force->nGetFaith() + value));
        break;
    default:
        return;
    }

    // The setters hold each field to its range (design 0..39, district 0..39, officer 0..1,499,
    // -1 kept; kind 0..15; values -1..999,999).
    result->SetDesign(facility->eGetDesign());
    result->SetDistrict(city->eGetDistrict());
    result->SetPerson(top != nullptr ? top->eGetNumber() : kNoPerson);
    result->SetResultKind(static_cast<EResultKind>(kind));
    result->SetResultValue(0, value);
    result->SetResultValue(1, second);
}
