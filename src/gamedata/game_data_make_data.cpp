// The made-officer and made-item data: three parts laid end to end, each part's operation returning
// its length.
#include <cstdint>

#include "gamedata/game_data.h"

uint32_t CGameData::SaveMakePersonData(uint8_t* out) const {
    if (out == nullptr) {
        return 0;
    }
    uint32_t offset = m_PersonElement.SaveTouroku(out);
    offset += m_MakePersonElement.SaveSaveDataToMemory(out + offset);
    offset += m_PersonBiographyElement.SaveMakePerson(out + offset);
    return offset;
}

uint32_t CGameData::LoadMakePersonData(const uint8_t* in) {
    if (in == nullptr) {
        return 0;
    }
    uint32_t offset = m_PersonElement.LoadTouroku(in);
    offset += m_MakePersonElement.LoadSaveDataFromMemory(in + offset);
    offset += m_PersonBiographyElement.LoadMakePerson(in + offset);
    return offset;
}

uint32_t CGameData::LoadOriginalMakePersonData(const uint8_t* in) {
    if (in == nullptr) {
        return 0;
    }
    uint32_t offset = m_PersonElement.LoadOriginalTouroku(in);
    offset += m_MakePersonElement.LoadOriginal(in + offset);
    offset += m_PersonBiographyElement.LoadMakePerson(in + offset);
    return offset;
}

uint32_t CGameData::SaveMakeItemData(uint8_t* out) const {
    if (out == nullptr) {
        return 0;
    }
    uint32_t offset = m_ItemElement.SaveTouroku(out);
    offset += m_MakeItemElement.SaveSaveDataToMemory(out + offset);
    offset += m_ItemBiographyElement.SaveMakeItem(out + offset);
    return offset;
}

uint32_t CGameData::LoadMakeItemData(const uint8_t* in) {
    if (in == nullptr) {
        return 0;
    }
    uint32_t offset = m_ItemElement.LoadTouroku(in);
    offset += m_MakeItemElement.LoadSaveDataFromMemory(in + offset);
    offset += m_ItemBiographyElement.LoadMakeItem(in + offset);
    return offset;
}
