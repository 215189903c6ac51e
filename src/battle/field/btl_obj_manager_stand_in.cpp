// Least forms of the battle object manager's arrangement: the reading of a scripted arrangement (no
// file is opened) and the destruction of the objects, both recorded.
#include "battle/field/btl_obj_manager.h"
#include "gamedata/stand_in_journal.h"

namespace {

SBtlArrData s_aScriptArrData[CBtlObjManager::kArrDataMax];
int32_t s_nScriptArrDataNum = 0;

}  // namespace

bool CBtlObjManager::ReadArrData(uint32_t stage, int32_t city, int32_t flag)
{
    g_StandInJournal.Record("CBtlObjManager::ReadArrData", static_cast<int32_t>(stage), city, flag);
    if (s_nScriptArrDataNum == 0) {
        return false;
    }
    for (int32_t n = 0; n < s_nScriptArrDataNum; ++n) {
        m_aArrData[n] = s_aScriptArrData[n];
    }
    m_nArrDataNum = s_nScriptArrDataNum;
    s_nScriptArrDataNum = 0;
    return true;
}

void CBtlObjManager::DestroyBtlObj()
{
    g_StandInJournal.Record("CBtlObjManager::DestroyBtlObj");
    m_nArrDataNum = 0;
}

namespace btl_obj_script {

void PushArrObject(int32_t squareX, int32_t squareY)
{
    if (s_nScriptArrDataNum >= CBtlObjManager::kArrDataMax) {
        return;
    }
    SBtlArrData& data = s_aScriptArrData[s_nScriptArrDataNum++];
    data = SBtlArrData{};
    data.Set<SBtlArrData::kSquareX>(squareX);
    data.Set<SBtlArrData::kSquareY>(squareY);
}

void Clear() { s_nScriptArrDataNum = 0; }

}  // namespace btl_obj_script
