// The least body of the officer dictionary until it exists: it records its call in the stand-in
// journal and is closed at once (exit choice 5).
#include "gamedata/stand_in_journal.h"
#include "startup/sovereign_map_select.h"

int32_t OpenPersonDictionary(ovra::IMemoryAllocator*, CSelData*, uint32_t, EPerson officer, int32_t& closeAll,
                             CView*, int32_t firstScenario)
{
    g_StandInJournal.Record("OpenPersonDictionary", officer, firstScenario);
    closeAll = 0;
    return 5;
}
