// The least council and deployment scene: recorded calls that go on at once, or fail when a test
// scripts it.
#include "battle/ui/btl_prebattle.h"

#include "battle/scene/btl_init_param.h"
#include "gamedata/stand_in_journal.h"

bool bDoCouncil(CBtlSceneManager::SInitParam& param, const _SNetEntryHistory* /*history*/,
                ovra::IMemoryAllocator* /*heap*/)
{
    g_StandInJournal.Record("bDoCouncil", param.aeHisaku[0], param.aeHisaku[1]);
    return !g_StandInJournal.bTakeFailure("bDoCouncil");
}

bool bDoUnitLocate(CBtlSceneManager::SInitParam& /*param*/, ovra::IMemoryAllocator* /*heap*/)
{
    g_StandInJournal.Record("bDoUnitLocate");
    return !g_StandInJournal.bTakeFailure("bDoUnitLocate");
}
