// Action-unit utilities: command classes, releasing a building and a unit's side.
#include "rules/actionunit_util.h"

#include "gamedata/game_data.h"

namespace {

// Whether the unit's command code is of a class (false for a null unit).
bool bUnitCodeIn(const CActionUnit* unit, bool (*inClass)(int32_t)) { return unit != nullptr && inClass(unit->eGetCommand()); }

// Production, plan development and research; a free unit's code, -1, is none of them.
constexpr bool bCancelReportCode(int32_t command) { return command == 3 || command == 5 || command == 6; }

}  // namespace

namespace actionunit_util {

CHouse* ClearHouse(EHouse house) {
    CHouse* handle = cGetHouseElement()->pcGetHouse(house);
    if (handle != nullptr) {
        handle->SetWorker(static_cast<EPerson>(-1));
    }
    return handle;
}

bool IsTurnCommand(const CActionUnit* unit) { return bUnitCodeIn(unit, IsTurnCommandCode); }
bool IsForceCommand(const CActionUnit* unit) { return bUnitCodeIn(unit, IsForceCommandCode); }
bool IsMoveCommand(const CActionUnit* unit) { return bUnitCodeIn(unit, IsMoveCommandCode); }
bool IsCancelReport(const CActionUnit* unit) { return bUnitCodeIn(unit, bCancelReportCode); }

bool IsHaizokuType(int32_t command) {
    const uint32_t c = static_cast<uint32_t>(command);
    return c <= 4 || (c >= 6 && c <= 9);
}

bool IsAllyActionUnit(const CActionUnit* unit, EForce force) {
    const CPerson* top = unit != nullptr ? unit->pGetTopPerson() : nullptr;
    if (top == nullptr) {
        return false;
    }
    const EDistrict district = top->eGetDistrict();
    if (district == -1) {
        return true;
    }
    const CDistrict* handle = cGetDistrictElement()->pcGetDistrict(district);
    return handle != nullptr && handle->IsDataValid() && handle->eGetForce() == force;
}

bool IsAllyActionUnit(const CActionUnit* unit, EDistrict district) {
    const CPerson* top = unit != nullptr ? unit->pGetTopPerson() : nullptr;
    return top != nullptr && top->eGetDistrict() == district;
}

}  // namespace actionunit_util
