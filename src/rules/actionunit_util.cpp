// Action-unit utilities: command classes, releasing a building and a unit's side.
#include "rules/actionunit_util.h"

#include "gamedata/game_data.h"

namespace {

// The unit's command as an unsigned number, so that a free unit (-1) falls in no class.
uint32_t uiCommand(const CActionUnit* unit) { return static_cast<uint32_t>(unit->eGetCommand()); }

bool isCommandIn(const CActionUnit* unit, uint32_t first, uint32_t last) {
    return unit != nullptr && actionunit_util::IsCommandCodeIn(unit->eGetCommand(), first, last);
}

}  // namespace

namespace actionunit_util {

CHouse* ClearHouse(EHouse house) {
    CHouse* handle = cGetHouseElement()->pcGetHouse(house);
    if (handle != nullptr) {
        handle->SetWorker(static_cast<EPerson>(-1));
    }
    return handle;
}

bool IsTurnCommand(const CActionUnit* unit) { return isCommandIn(unit, 0, 1); }

bool IsForceCommand(const CActionUnit* unit) { return unit != nullptr && IsForceCommandCode(unit->eGetCommand()); }

bool IsMoveCommand(const CActionUnit* unit) { return unit != nullptr && IsMoveCommandCode(unit->eGetCommand()); }

bool IsCancelReport(const CActionUnit* unit) {
    if (unit == nullptr) {
        return false;
    }
    const uint32_t command = uiCommand(unit);
    return command == 3 || command == 5 || command == 6;
}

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
