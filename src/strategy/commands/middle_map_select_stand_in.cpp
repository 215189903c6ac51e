// Least bodies of the middle-map selections until the map exists: each records its call in the stand-in
// journal (the map's name and the row count) and asks the list run to show the rows as a list
// (list command 4), choosing nothing.
#include "gamedata/stand_in_journal.h"
#include "strategy/commands/middle_map_select.h"
#include "ui/lists/list_manager.h"

namespace {

int32_t nLeastMap(const char* name, uint32_t count)
{
    g_StandInJournal.Record(name, static_cast<int32_t>(count));
    CListManager::bSetListCtrlCmd(LISTCMD_SHOW_LIST);
    return -1;
}

}  // namespace

int32_t nSelectCityMiddleMapBase(CSelData*, uint32_t count, int32_t, int32_t, ELBMode, CView*, uint32_t, ECancel,
                                 ovra::IMemoryAllocator*, ovra::IMemoryAllocator*)
{
    return nLeastMap("nSelectCityMiddleMapBase", count);
}

int32_t nSelectDistrictMiddleMapBase(CSelData*, uint32_t count, int32_t, int32_t, ELBMode, CView*, uint32_t, ECancel,
                                     ovra::IMemoryAllocator*, ovra::IMemoryAllocator*)
{
    return nLeastMap("nSelectDistrictMiddleMapBase", count);
}

int32_t nSelectForceMiddleMapBase(CSelData*, uint32_t count, int32_t, int32_t, ELBMode, CView*, uint32_t, ECancel,
                                  ovra::IMemoryAllocator*, ovra::IMemoryAllocator*)
{
    return nLeastMap("nSelectForceMiddleMapBase", count);
}

int32_t nSelectCityTechMiddleMapBase(uint32_t count, int32_t, int32_t, ELBMode, CView*, uint32_t, ECancel,
                                     ovra::IMemoryAllocator*, ovra::IMemoryAllocator*)
{
    return nLeastMap("nSelectCityTechMiddleMapBase", count);
}

int32_t nSelectForeignerForceMiddleMapBase(CSelData*, uint32_t count, int32_t, int32_t, ELBMode, CView*, uint32_t,
                                           ECancel, ovra::IMemoryAllocator*, ovra::IMemoryAllocator*)
{
    return nLeastMap("nSelectForeignerForceMiddleMapBase", count);
}
