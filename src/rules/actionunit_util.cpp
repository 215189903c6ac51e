// Action-unit utilities: which commands post officers to buildings, and releasing a building.
#include "rules/actionunit_util.h"

#include "gamedata/game_data.h"

namespace actionunit_util {

bool IsHaizokuType(int32_t command) { return command == 0 || (command >= 6 && command <= 9); }

CHouse* ClearHouse(EHouse house) {
    CHouse* handle = cGetHouseElement()->pcGetHouse(house);
    if (handle != nullptr) {
        handle->SetWorker(static_cast<EPerson>(-1));
    }
    return handle;
}

}  // namespace actionunit_util
