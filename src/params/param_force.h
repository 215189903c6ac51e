// The force and foreign-force columns of the parameter catalogue that the rules read (least form
// until the catalogue's force columns exist).
#pragma once

#include <cstdint>

struct SParamForce {
    // The turns a diplomat needs from the currently selected city to the force ruler's city; -1 none.
    static int32_t i_gaikou_cmd_term(void* force);
};

struct SParamForeignerForce {
    // The same for a foreign force.
    static int32_t i_gaikou_cmd_term(void* foreignForce);
};
