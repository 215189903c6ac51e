// The status table of the city-technology entities that the entity list's status columns read:
// one status per entity (0 acquired, 1 lost, 2 acquired but sealed by a secret plan).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// Least form until the parameter catalogue's city-technology entity columns exist: the table alone,
// with its reader and writer. Entities outside 0..479 read 0 and are not written.
struct SParamCityTechEntity {
    static constexpr int32_t kEntityNum = 480;
    static int32_t nGetStatus(ECityTechEntity e);
    static void SetStatus(ECityTechEntity e, int32_t status);
    // Every entry back to 0 (tests).
    static void ResetStatus();
};
