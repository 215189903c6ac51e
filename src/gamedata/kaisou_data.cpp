// The reminiscence entry handle: texts and ruled-city flags; clearing the user involvement.
#include "gamedata/kaisou_data.h"

#include "core/lowlib/sjis_string.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city_kinds.h"

namespace {

// Does no range check, so the caller must keep i below kTextNum. Text 2 starts 26 bytes into the
// texts, at record byte 200.
uint8_t* pbyGetTextField(SKaisouDataSaveData& record, uint32_t i) {
    return record.pbyGet<SKaisouDataSaveData::kText>() + i * SKaisouDataSaveData::kTextBytes;
}

}  // namespace

const char* CKaisouData::strGetText(uint32_t i) const {
    if (i >= SKaisouDataSaveData::kTextNum) {
        return "";
    }
    // The length bounds the read to this text, as the next one follows without a gap.
    return strGetRecordText(m_pRecord->pbyGet<SKaisouDataSaveData::kText>() + i * SKaisouDataSaveData::kTextBytes,
                            SKaisouDataSaveData::kTextBytes);
}

void CKaisouData::SetText(uint32_t i, const char* text) {
    if (i >= SKaisouDataSaveData::kTextNum || text == nullptr) {
        return;
    }
    // The limit of 12 leaves the field's 13th byte for the terminator, which would otherwise fall
    // into the next text.
    szStrCpy_s(reinterpret_cast<char*>(pbyGetTextField(*m_pRecord, i)), SKaisouDataSaveData::kTextBytes - 1, text);
}

void CKaisouData::ClearShihaiCities() {
    for (uint32_t c = 0; c < SKaisouDataSaveData::kCityNum; ++c) {
        m_pRecord->SetAt<SKaisouDataSaveData::kShihaiCity>(c, 0);
    }
}

void CKaisouDataElement::ClearAllUserKanyo() {
    // Free slots are cleared too, so no validity test is needed.
    for (uint32_t n = 0; n < kCapacity; ++n) {
        m_aRecord[n].Set<SKaisouDataSaveData::kUserKanyo>(0);
    }
}

void ClearAllUserKanyo() { cGetKaisouDataElement()->ClearAllUserKanyo(); }
