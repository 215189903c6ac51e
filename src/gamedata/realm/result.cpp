// Production results: emptying a record and finding an empty one.
#include "gamedata/realm/result.h"

void CResult::Clear() {
    m_pRecord->Set<SResultSaveData::kDistrict>(-1);
    m_pRecord->SetAt<SResultSaveData::kValue>(0, 0);
    m_pRecord->SetAt<SResultSaveData::kValue>(1, 0);
}

CResult* CResultElement::pcGetEmptyResult() {
    for (uint32_t n = 0; n < kCapacity; ++n) {
        CResult* result = pcGet(n);
        if (result != nullptr && result->eGetDistrict() == -1) {
            return result;
        }
    }
    return nullptr;
}
