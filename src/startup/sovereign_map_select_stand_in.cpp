// Least bodies of the sovereigns' middle map and the officer dictionary until they exist: each records
// its call in the stand-in journal; the map asks the list run to show the rows as a list (list command
// 4), the dictionary is closed at once (exit choice 5).
#include "gamedata/stand_in_journal.h"
#include "startup/sovereign_map_select.h"
#include "ui/lists/list_manager.h"

int32_t nSelectSovereignMiddleMapBase(CSelData*, uint32_t count, int32_t, int32_t, ELBMode, CView*, uint32_t, ECancel,
                                      ovra::IMemoryAllocator*, ovra::IMemoryAllocator*)
{
    g_StandInJournal.Record("nSelectSovereignMiddleMapBase", static_cast<int32_t>(count));
    CListManager::bSetListCtrlCmd(LISTCMD_SHOW_LIST);
    return -1;
}

int32_t OpenPersonDictionary(ovra::IMemoryAllocator*, CSelData*, uint32_t, EPerson officer, int32_t& closeAll,
                             CView*, int32_t firstScenario)
{
    g_StandInJournal.Record("OpenPersonDictionary", officer, firstScenario);
    closeAll = 0;
    return 5;
}
