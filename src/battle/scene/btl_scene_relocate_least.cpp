// The least deployment of the defending side: recorded calls, since there are no units to place yet
// (the battle's units and the map war's deployment replace them).
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/stand_in_journal.h"

void CBtlSceneManager::AutoRelocateUnitFormation(SInitParam& /*param*/, int32_t includeUserArmies,
                                                 int32_t includeOtherArmies)
{
    g_StandInJournal.Record("CBtlSceneManager::AutoRelocateUnitFormation", includeUserArmies, includeOtherArmies);
}

void CBtlSceneManager::RelocateUnitFormation(SInitParam& /*param*/)
{
    g_StandInJournal.Record("CBtlSceneManager::RelocateUnitFormation");
}
