// The city-technology entity status table's least form.
#include "params/param_city_tech_entity.h"

namespace {
// One table is shared by all callers, so a status stays until SetStatus overwrites it or
// ResetStatus clears the table.
constinit int32_t s_anStatus[SParamCityTechEntity::kEntityNum] = {};
}  // namespace

int32_t SParamCityTechEntity::nGetStatus(ECityTechEntity e) {
    // The unsigned cast lets one comparison reject both ends: -1 becomes 4294967295 and fails
    // against 480, as 480 itself does.
    return static_cast<uint32_t>(e) < static_cast<uint32_t>(kEntityNum) ? s_anStatus[e] : 0;
}

void SParamCityTechEntity::SetStatus(ECityTechEntity e, int32_t status) {
    if (static_cast<uint32_t>(e) < static_cast<uint32_t>(kEntityNum)) {
        s_anStatus[e] = status;
    }
}

void SParamCityTechEntity::ResetStatus() {
    for (int32_t& status : s_anStatus) {
        status = 0;
    }
}
