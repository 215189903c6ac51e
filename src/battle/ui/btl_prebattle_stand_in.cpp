// The least council: a recorded call that goes on at once, or fails when a test scripts it.
#include "battle/ui/btl_prebattle.h"

#include "battle/scene/btl_init_param.h"
#include "gamedata/stand_in_journal.h"

bool bDoCouncil(CBtlSceneManager::SInitParam& param, const _SNetEntryHistory* /*history*/,
                ovra::IMemoryAllocator* /*heap*/)
{
    g_StandInJournal.Record("bDoCouncil", param.aeHisaku[0], param.aeHisaku[1]);
    return !g_StandInJournal.bTakeFailure("bDoCouncil");
}
