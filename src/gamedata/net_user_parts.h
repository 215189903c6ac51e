// The customisation parts the player has obtained: the record, its handle and the table of 1,000
// with its count word.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/net_table.h"

struct SNetUserParts : TRawRecord<16> {
    static constexpr SRawField kPosition = RawI32(0);
    static constexpr SRawField kParts = RawU16(4);  // ENetParts
};
static_assert(sizeof(SNetUserParts) == 16);

class CNetUserParts : public TRawHandle<SNetUserParts, OBJECT_KIND_NET_USER_PARTS> {
public:
    constexpr CNetUserParts() = default;

    // The part; -1 while unbound.
    ENetParts eGetParts() const {
        return static_cast<ENetParts>(m_pRecord != nullptr ? m_pRecord->nGet<SNetUserParts::kParts>() : -1);
    }
};

inline constexpr SRawTableForm kNetUserPartsTableForm{.eImage = ERawImage::NONE, .bSaveFile = false};

class CNetUserPartsElement : public TNetTable<CNetUserParts, 1000, kNetUserPartsTableForm, 0> {
public:
    CNetUserParts* pcGetNetUserParts(ENetUserParts n) { return pcGetCounted(static_cast<uint32_t>(n)); }
    const CNetUserParts* pcGetNetUserParts(ENetUserParts n) const { return pcGetCounted(static_cast<uint32_t>(n)); }
};
