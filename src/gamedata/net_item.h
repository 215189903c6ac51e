// The online item catalogue: the record, its handle with the item's configuration entries, and the
// table of 64 with its count word.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/net_table.h"

struct SNetItemSaveData : TRawRecord<164> {
    static constexpr SRawField kNumber = RawI8(0);  // ENetItem
    static constexpr SRawBytes kName = RawBytes(1, 17);
    static constexpr SRawBytes kExplanation = RawBytes(18, 126);
    static constexpr SRawField kPicture = RawU16(144);
};
static_assert(sizeof(SNetItemSaveData) == 164);

class CNetItem : public TRawHandle<SNetItemSaveData, OBJECT_KIND_NET_ITEM> {
public:
    constexpr CNetItem() = default;

    // The item number; 0 while unbound.
    ENetItem eGetNumber() const;
    // The name, never read past its field.
    const char* strGetName() const;
    // The explanation, never read past its field; the number of its picture.
    const char* strGetExplanation() const;
    int32_t nGetPicture() const;
    // The item's cost, parameter and category: configuration entry 92, 127 or 162 + the item number,
    // held to 92..126, 127..161 and 162..196; 0 for a missing entry. The category says what using the
    // item does (0 adds play points, 1 draws cards, 2 raises a card's maximum level, 4 raises the card
    // limit), by the amount of its parameter.
    int32_t nGetcost() const;
    int32_t nGetparameter() const;
    int32_t nGetcategory() const;

private:
    // The value of configuration entry base + the item number, the entry held to base..base + 34.
    int32_t nGetConfigEntry(int32_t base) const;
};

inline constexpr SRawTableForm kNetItemTableForm{.eKind = DATA_KIND_NET_ITEM, .eImage = ERawImage::NONE, .bSaveFile = false};

class CNetItemElement : public TNetTable<CNetItem, 64, kNetItemTableForm, 64> {
public:
    CNetItem* pcGetNetItem(ENetItem n) { return pcGetCounted(static_cast<uint32_t>(n)); }
    const CNetItem* pcGetNetItem(ENetItem n) const { return pcGetCounted(static_cast<uint32_t>(n)); }
};
