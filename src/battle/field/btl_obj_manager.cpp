// The battle object manager: its recorded construction and calls, the records and field-object
// tables it holds, and the global pointer.
#include "battle/field/btl_obj_manager.h"

#include "gamedata/stand_in_journal.h"

CBtlObjManager* g_pBtlObjManager = nullptr;

CBtlObjManager::CBtlObjManager() { g_StandInJournal.Record("CBtlObjManager::CBtlObjManager"); }

void CBtlObjManager::Init() { g_StandInJournal.Record("CBtlObjManager::Init"); }

const SBtlArrData* CBtlObjManager::pcGetArrData(int32_t n) const
{
    return n >= 0 && n < m_nArrDataNum ? &m_aArrData[n] : nullptr;
}

CBtlObjHeadQuarters* CBtlObjManager::pcGetHeadQuartersBySide(int32_t side) const
{
    return side >= 0 && side < kHeadQuartersNum ? m_apHeadQuartersBySide[side] : nullptr;
}

CBtlObjFort* CBtlObjManager::pcGetFort(int32_t n) const { return n >= 0 && n < kFortNum ? m_apForts[n] : nullptr; }

CBtlObjDoor* CBtlObjManager::pcGetGate(int32_t n) const { return n >= 0 && n < kGateNum ? m_apGates[n] : nullptr; }

void CBtlObjManager::SetHeadQuartersBySide(int32_t side, CBtlObjHeadQuarters* object)
{
    if (side >= 0 && side < kHeadQuartersNum) {
        m_apHeadQuartersBySide[side] = object;
    }
}

void CBtlObjManager::SetFort(int32_t n, CBtlObjFort* object)
{
    if (n >= 0 && n < kFortNum) {
        m_apForts[n] = object;
    }
}

void CBtlObjManager::SetGate(int32_t n, CBtlObjDoor* object)
{
    if (n < 0 || n >= kGateNum) {
        return;
    }
    m_apGates[n] = object;
    m_nGateNum = 0;
    for (int32_t i = 0; i < kGateNum; ++i) {
        m_nGateNum = m_apGates[i] != nullptr ? i + 1 : m_nGateNum;
    }
}
