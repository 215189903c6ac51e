// The least form of the subjugation command's reinforcement: a recorded call that sends nobody unless
// a test scripted the army sent.
#include "strategy/commands/strategy_toubatsu_cmd_ctrl.h"

#include "gamedata/stand_in_journal.h"

namespace {

EGunzei s_eScriptedToubatsuEngun = static_cast<EGunzei>(-1);

}  // namespace

void CStrategyToubatsuCmdCtrl::DoCommandEngun(ovra::IMemoryAllocator* /*allocator*/,
                                              ovra::IMemoryAllocator* /*heap*/, EGunzei& out, EForce /*force*/,
                                              ECity reinforcementCity, EGunzei tribeArmy, EGunzei army, ECity city) {
    g_StandInJournal.Record("CStrategyToubatsuCmdCtrl::DoCommandEngun", reinforcementCity, tribeArmy, army, city);
    if (s_eScriptedToubatsuEngun != -1) {
        out = s_eScriptedToubatsuEngun;
        s_eScriptedToubatsuEngun = static_cast<EGunzei>(-1);
    }
}

namespace toubatsu_cmd_script {

void SetEngunResult(EGunzei army) { s_eScriptedToubatsuEngun = army; }

void Clear() { s_eScriptedToubatsuEngun = static_cast<EGunzei>(-1); }

}  // namespace toubatsu_cmd_script
