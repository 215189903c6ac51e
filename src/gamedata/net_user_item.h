// The player's online items: the record (nothing fills or reads its fields), its handle and the table
// of 1,000 with its count word.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/net_table.h"

struct SNetUserItem : TRawRecord<12> {};
static_assert(sizeof(SNetUserItem) == 12);

class CNetUserItem : public TRawHandle<SNetUserItem, OBJECT_KIND_NET_USER_ITEM> {};

inline constexpr SRawTableForm kNetUserItemTableForm{.eImage = ERawImage::NONE, .bSaveFile = false};

class CNetUserItemElement : public TNetTable<CNetUserItem, 1000, kNetUserItemTableForm, 0> {
public:
    CNetUserItem* pcGetNetUserItem(ENetUserItem n) { return pcGetCounted(static_cast<uint32_t>(n)); }
    const CNetUserItem* pcGetNetUserItem(ENetUserItem n) const { return pcGetCounted(static_cast<uint32_t>(n)); }
};
