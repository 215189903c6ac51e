// The subjugation command: the reinforcement sortie that the subjugation marches call for a
// subjugating army.
#pragma once

#include "gamedata/data_index.h"

namespace ovra {
class IMemoryAllocator;
}

class CStrategyToubatsuCmdCtrl {
public:
    // The reinforcement that reinforcementCity sends to the subjugating army fighting the tribe's army
    // (made into an army record) at city: out receives the army sent, or is left as it was (-1) when
    // none comes. Least form until the subjugation command is built: records the call
    // ("CStrategyToubatsuCmdCtrl::DoCommandEngun": reinforcement city, tribe's army, army, city) and
    // sends nothing unless a test scripted the army sent (toubatsu_cmd_script).
    static void DoCommandEngun(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* heap, EGunzei& out,
                               EForce force, ECity reinforcementCity, EGunzei tribeArmy, EGunzei army, ECity city);
};

// ---- the reinforcement's script, for tests ----

namespace toubatsu_cmd_script {

// The army the next reinforcement reports as sent; used once.
void SetEngunResult(EGunzei army);
void Clear();

}  // namespace toubatsu_cmd_script
