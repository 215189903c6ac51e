// Made-item slots: the slot's item and biography, the item reference, the free-slot search and the
// link words' block of the made-item data.
#include "gamedata/make_item.h"

#include <cstring>

#include "core/file/game_file.h"
#include "gamedata/game_data.h"

namespace {

const char kEmptyText[] = "";

}  // namespace

const CItem* CMakeItem::pcGetItemDataConst() const {
    return cGetItemElement()->pcGetItem(static_cast<EItem>(kFirstItem + nGetIndex()));
}

CItem* CMakeItem::pcGetItemData() { return cGetItemElement()->pcGetItem(static_cast<EItem>(kFirstItem + nGetIndex())); }

const CItemBiography* CMakeItem::pcGetItemBiographyDataConst() const {
    return cGetItemBiographyElement()->pcGetItemBiography(static_cast<EItemBiography>(nGetIndex()));
}

CItemBiography* CMakeItem::pcGetItemBiographyData() {
    return cGetItemBiographyElement()->pcGetItemBiography(static_cast<EItemBiography>(nGetIndex()));
}

const char* CMakeItem::strGetBiography() const {
    const CItemBiography* biography = pcGetItemBiographyDataConst();
    if (biography == nullptr || !biography->IsDataValid()) {
        return kEmptyText;
    }
    return biography->strGetText();
}

EItem CMakeItem::eGetReference() const {
    const int32_t reference = m_pRecord->nGet<S::kReference>();
    return static_cast<EItem>(reference == S::kReferenceNone ? -1 : reference);
}

bool CMakeItem::IsDataValid() const {
    const CItem* item = pcGetItemDataConst();
    return item != nullptr && item->IsDataValid();
}

void CMakeItem::InvalidateMakeItem() {
    m_pRecord->Set<S::kReference>(S::kReferenceNone);
    if (CItemBiography* biography = pcGetItemBiographyData()) {
        biography->Clear();
    }
}

CMakeItem* CMakeItemElement::pcGetEmptyMakeItem() {
    for (uint32_t i = 0; i < kCapacity; ++i) {
        if (!m_aHandle[i].IsDataValid()) {
            return &m_aHandle[i];
        }
    }
    return nullptr;
}

uint32_t CMakeItemElement::unGetValidMakeItemNum() const {
    uint32_t valid = 0;
    for (uint32_t i = 0; i < kCapacity; ++i) {
        valid += m_aHandle[i].IsDataValid() ? 1u : 0u;
    }
    return valid;
}

void CMakeItemElement::ResetReference(EItem n) {
    if (n == -1) {
        return;
    }
    for (uint32_t i = 0; i < kCapacity; ++i) {
        if (m_aRecord[i].nGet<SMakeItemSaveData::kReference>() == n) {
            m_aRecord[i].Set<SMakeItemSaveData::kReference>(SMakeItemSaveData::kReferenceNone);
        }
    }
}

void CMakeItemElement::Initialize() {
    for (uint32_t i = 0; i < kCapacity; ++i) {
        m_aRecord[i].Set<SMakeItemSaveData::kIndex>(static_cast<int32_t>(i));
        m_aRecord[i].Set<SMakeItemSaveData::kReference>(SMakeItemSaveData::kReferenceNone);
    }
    Bind();
}

bool CMakeItemElement::Save(CFile& file) const {
    uint32_t written = 0;
    return file.bWrite(pbyGetRecordBytes(), kArrayBytes, &written) && written == kArrayBytes;
}

bool CMakeItemElement::Load(CFile& file) {
    uint8_t block[kArrayBytes];
    uint32_t read = 0;
    if (!file.bRead(block, kArrayBytes, &read) || read != kArrayBytes) {
        return false;
    }
    std::memcpy(pbyGetRecordBytes(), block, kArrayBytes);
    return true;
}

uint32_t CMakeItemElement::SaveSaveDataToMemory(uint8_t* out) const {
    if (out == nullptr) {
        return 0;
    }
    std::memmove(out, pbyGetRecordBytes(), kArrayBytes);
    return kArrayBytes;
}

uint32_t CMakeItemElement::LoadSaveDataFromMemory(const uint8_t* in) {
    if (in == nullptr) {
        return 0;
    }
    std::memmove(pbyGetRecordBytes(), in, kArrayBytes);
    return kArrayBytes;
}
