// The battle object manager: its recorded construction and calls, the records it holds, and the
// global pointer.
#include "battle/field/btl_obj_manager.h"

#include "gamedata/stand_in_journal.h"

CBtlObjManager* g_pBtlObjManager = nullptr;

CBtlObjManager::CBtlObjManager() { g_StandInJournal.Record("CBtlObjManager::CBtlObjManager"); }

void CBtlObjManager::Init() { g_StandInJournal.Record("CBtlObjManager::Init"); }

const SBtlArrData* CBtlObjManager::pcGetArrData(int32_t n) const
{
    return n >= 0 && n < m_nArrDataNum ? &m_aArrData[n] : nullptr;
}
