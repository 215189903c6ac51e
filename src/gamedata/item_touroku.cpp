// The registered items' records (items 250..299) in the made-item data, copied unscrambled.
#include <cstring>

#include "gamedata/item.h"

// A null or too small buffer is refused whole; a larger one is filled only up to kTourokuBytes.
uint32_t CItemElement::SaveTouroku(uint8_t* out, uint32_t size) const {
    if (out == nullptr || size < kTourokuBytes) {
        return 0;
    }
    std::memcpy(out, &m_aRecord[CItem::kTourokuFirst], kTourokuBytes);
    return kTourokuBytes;
}

// A short block is refused before the copy, so the held records stay whole.
uint32_t CItemElement::LoadTouroku(const uint8_t* in, uint32_t size) {
    if (in == nullptr || size < kTourokuBytes) {
        return 0;
    }
    std::memcpy(&m_aRecord[CItem::kTourokuFirst], in, kTourokuBytes);
    return kTourokuBytes;
}
