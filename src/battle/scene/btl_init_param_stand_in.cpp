// The least form of a battle's set-up record: its recorded construction and release.
#include "battle/scene/btl_init_param.h"

#include "gamedata/stand_in_journal.h"

CBtlSceneManager::SInitParam::SInitParam() { g_StandInJournal.Record("CBtlSceneManager::SInitParam::SInitParam"); }

void CBtlSceneManager::SInitParam::ReleaseUnitSource()
{
    g_StandInJournal.Record("CBtlSceneManager::SInitParam::ReleaseUnitSource");
}
