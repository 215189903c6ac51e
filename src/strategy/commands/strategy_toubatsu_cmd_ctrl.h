// The subjugation command: its parameter record, its commit step that turns a formation into an army
// attacking the foreign tribe's army staying in its own city, and the reinforcement sortie that the
// subjugation marches call for a subjugating army.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"

namespace ovra {
class IMemoryAllocator;
}

// One unit of a subjugation army: the same four words as a sortie's unit.
using SToubatsuUnitParam = SShutsujinUnitParam;

// What a subjugation commits (37 words): six units; the city (source and target are the same city:
// the army fights the tribe staying there); the city asked to reinforce the army (-1 none); the army
// slot to fill (-1 the first free one); the tribe's army (its record's first byte, signed); two words
// nothing reads (-1); the tribe's foreign force; the reserve soldiers; whether the leader reports the
// subjugation; the sortie type (2: a battle at the army's own city); the strategist (-1 none); a last
// word. Constructed as a fresh record.
struct SStrategyToubatsuCmdParam {
    static constexpr int32_t kUnitNum = 6;
    static constexpr uint32_t kWordNum = 37;

    SToubatsuUnitParam sUnit[kUnitNum];
    ECity eCity = static_cast<ECity>(-1);
    ECity eTargetCity = static_cast<ECity>(-1);
    ECity eYouseiCity = static_cast<ECity>(-1);
    EGunzei eGunzei = static_cast<EGunzei>(-1);
    int32_t nForeignerGunzei = -1;
    int32_t nWord0 = -1;
    int32_t nWord1 = -1;
    EForeignerForce eForeignerForce = static_cast<EForeignerForce>(-1);
    int32_t nYobihei = 0;
    int32_t bSpeech = 0;
    int32_t nType = SHUTSUZIN_GEIGEKI;
    EPerson eStrategist = static_cast<EPerson>(-1);
    int32_t nLast = 0;
};

class CStrategyToubatsuCmdCtrl {
public:
    // The commit: makes the subjugation army from the record the way a sortie's commit does (the
    // officers' units, the leader, the strategist; the district pays a month's food at the
    // interception rate and the city gives up the soldiers and arms), the army marching on its own
    // city. army (may be null) receives the army's number, left as it was when nothing was formed.
    // Every call appends the record to the commit journal. A city outside the realm forms nothing.
    static void PostProcess(SStrategyToubatsuCmdParam& param, EGunzei* army);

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
