// Least form of the battle map manager: its recorded construction and calls, and the global
// pointer.
#include "battle/field/btl_map_manager.h"

#include "gamedata/stand_in_journal.h"

CBtlMapManager* g_pBtlMapManager = nullptr;

CBtlMapManager::CBtlMapManager() { g_StandInJournal.Record("CBtlMapManager::CBtlMapManager"); }

void CBtlMapManager::Init(int32_t width, int32_t height)
{
    g_StandInJournal.Record("CBtlMapManager::Init", width, height);
    m_nScreenWidth = width;
    m_nScreenHeight = height;
}

void CBtlMapManager::Term()
{
    g_StandInJournal.Record("CBtlMapManager::Term");
    m_nScreenWidth = 0;
    m_nScreenHeight = 0;
}
