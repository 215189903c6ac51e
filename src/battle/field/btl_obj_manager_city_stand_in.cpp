// Least forms of the battle object manager's city-view objects: recorded calls.
#include "battle/field/btl_obj_manager.h"
#include "gamedata/stand_in_journal.h"

void CBtlObjManager::PreLoadForCity(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* work)
{
    static_cast<void>(allocator);
    g_StandInJournal.Record("CBtlObjManager::PreLoadForCity", work != nullptr ? 1 : 0);
}

void CBtlObjManager::UnLoadForCity() { g_StandInJournal.Record("CBtlObjManager::UnLoadForCity"); }
