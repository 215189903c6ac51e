// The reminiscence kind handle: its validity and name.
#include "gamedata/kaisou_data_kind.h"

#include "gamedata/realm/city_kinds.h"

bool CKaisouDataKind::IsDataValid() const { return m_pRecord->pbyGet<SKaisouDataKindSaveData::kName>()[0] != 0; }

const char* CKaisouDataKind::strGetName() const {
    return strGetRecordText(m_pRecord->pbyGet<SKaisouDataKindSaveData::kName>(),
                            SKaisouDataKindSaveData::kName.uiLength);
}
