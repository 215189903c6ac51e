// A tribe hired by a force: the hiring written into the foreign force and its tribe, and its end.
#pragma once

#include <algorithm>
#include <cstdint>

#include "gamedata/foreigner.h"
#include "gamedata/foreigner_force.h"

namespace foreigner_mission {

// The tribe works for client against city (each held to 0..39).
inline void Hire(CForeignerForce& force, CForeigner& tribe, int32_t client, int32_t city) {
    using S2 = SForeignerForceSaveData2;
    force.pGetRecord2()->Set<S2::kMissionClient>(std::clamp(client, 0, 39));
    force.pGetRecord2()->Set<S2::kMissionCity>(std::clamp(city, 0, 39));
    tribe.pGetRecord()->Set<SForeignerSaveData::kMission>(1);
}

// No client, no target, the mission counter 0 and the tribe's hiring flag cleared.
inline void Clear(CForeignerForce& force, CForeigner& tribe) {
    using S2 = SForeignerForceSaveData2;
    force.pGetRecord2()->Set<S2::kMissionClient>(-1);
    force.pGetRecord2()->Set<S2::kMissionCity>(-1);
    force.pGetRecord2()->Set<S2::kMissionCounter>(0);
    tribe.pGetRecord()->Set<SForeignerSaveData::kMission>(0);
}

}  // namespace foreigner_mission
