// The made-officer and made-item data: three parts laid end to end, each part's operation returning
// its length; either is refused when its buffer is shorter than the whole data.
#include <cstdint>

#include "gamedata/game_data.h"

// Registered officers, the made slots' link words, the made officers' biographies.
const uint32_t CGameData::kMakePersonDataBytes =
    CPersonElement::kTourokuBytes + CMakePersonElement::kArrayBytes + CPersonBiographyElement::kArrayBytes;
// Registered items, the made slots' link words, the made items' biographies.
const uint32_t CGameData::kMakeItemDataBytes =
    CItemElement::kTourokuBytes + CMakeItemElement::kArrayBytes + CItemBiographyElement::kArrayBytes;
const uint32_t CGameData::kOriginalMakePersonDataBytes =
    CPersonElement::kOriginalTourokuBytes + CMakePersonElement::kArrayBytes + CPersonBiographyElement::kArrayBytes;

uint32_t CGameData::SaveMakePersonData(uint8_t* out, uint32_t size) const {
    if (out == nullptr || size < kMakePersonDataBytes) {
        return 0;
    }
    uint32_t offset = m_PersonElement.SaveTouroku(out, size);
    offset += m_MakePersonElement.SaveSaveDataToMemory(out + offset);
    offset += m_PersonBiographyElement.SaveMakePerson(out + offset, size - offset);
    return offset;
}

uint32_t CGameData::LoadMakePersonData(const uint8_t* in, uint32_t size) {
    if (in == nullptr || size < kMakePersonDataBytes) {
        return 0;
    }
    uint32_t offset = m_PersonElement.LoadTouroku(in, size);
    offset += m_MakePersonElement.LoadSaveDataFromMemory(in + offset);
    offset += m_PersonBiographyElement.LoadMakePerson(in + offset, size - offset);
    return offset;
}

uint32_t CGameData::LoadOriginalMakePersonData(const uint8_t* in, uint32_t size) {
    if (in == nullptr || size < kOriginalMakePersonDataBytes) {
        return 0;
    }
    uint32_t offset = m_PersonElement.LoadOriginalTouroku(in, size);
    offset += m_MakePersonElement.LoadOriginal(in + offset);
    offset += m_PersonBiographyElement.LoadMakePerson(in + offset, size - offset);
    return offset;
}

uint32_t CGameData::SaveMakeItemData(uint8_t* out, uint32_t size) const {
    if (out == nullptr || size < kMakeItemDataBytes) {
        return 0;
    }
    uint32_t offset = m_ItemElement.SaveTouroku(out, size);
    offset += m_MakeItemElement.SaveSaveDataToMemory(out + offset);
    offset += m_ItemBiographyElement.SaveMakeItem(out + offset, size - offset);
    return offset;
}

uint32_t CGameData::LoadMakeItemData(const uint8_t* in, uint32_t size) {
    if (in == nullptr || size < kMakeItemDataBytes) {
        return 0;
    }
    uint32_t offset = m_ItemElement.LoadTouroku(in, size);
    offset += m_MakeItemElement.LoadSaveDataFromMemory(in + offset);
    offset += m_ItemBiographyElement.LoadMakeItem(in + offset, size - offset);
    return offset;
}
