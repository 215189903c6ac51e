// The card kinds the player has obtained: the record, its handle and the table of 808 with its count
// word (0 after construction), searched by card kind.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/net_table.h"

struct SNetUserCardGet : TRawRecord<8> {
    static constexpr SRawField kPosition = RawI32(0);  // position in the list
    static constexpr SRawField kCard = RawI16(4);      // ENetCard
};
static_assert(sizeof(SNetUserCardGet) == 8);

class CNetUserCardGet : public TRawHandle<SNetUserCardGet, OBJECT_KIND_NET_USER_CARD_GET> {
public:
    constexpr CNetUserCardGet() = default;

    // The obtained card kind; -1 while unbound.
    ENetCard eGetCard() const;
    // The officer of the card kind; -1 when the kind has no catalogue entry.
    EPerson nGetPersonID() const;
};

inline constexpr SRawTableForm kNetUserCardGetTableForm{.eImage = ERawImage::NONE, .bSaveFile = false};

class CNetUserCardGetElement : public TNetTable<CNetUserCardGet, 808, kNetUserCardGetTableForm, 0> {
public:
    // The first of the loaded records that holds card kind k; null for none and for k of 808 or more
    // (taken unsigned), without a search.
    CNetUserCardGet* pcGetNetUserCardGet(ENetCard k);
    const CNetUserCardGet* pcGetNetUserCardGet(ENetCard k) const;
    // Whether card kind k has been obtained.
    bool isNetCardGet(ENetCard k) const { return pcGetNetUserCardGet(k) != nullptr; }
};
