// The online user records: the record card data, the player's own user data (CNetUser) and another
// player's (CNetUser2), single records inside the game data that the online core fills.
#pragma once

#include <cstdint>

#include "core/lowlib/raw_field.h"
#include "gamedata/data_index.h"
#include "gamedata/object.h"

// The record card data: the first 44 bytes of the user data, another player's data and a ranking
// entry. Its fields are read from any of those records.
struct SNetRecordCardData : TRawRecord<44> {
    static constexpr SRawBytes kName = RawBytes(0, 17);  // the player name, zero-terminated
    static constexpr SRawField kPlate = RawU16(18);      // customisation part of layer 1
    static constexpr SRawField kBase = RawU16(20);       // of layer 2
    static constexpr SRawField kDecoration = RawU16(22); // of layer 3
    static constexpr SRawField kBrave = RawI32(24);      // brave points
    static constexpr SRawField kRank = RawI32(28);       // position in the overall ranking
    static constexpr SRawField kPlay = RawI32(32);       // matches played
    static constexpr SRawField kWin = RawI32(36);
    static constexpr SRawField kLose = RawI32(40);
};
static_assert(sizeof(SNetRecordCardData) == 44);

// Another player's user data: the record card data, the card counts and the common data.
struct SNetUserData2 : TRawRecord<88> {
    static constexpr uint32_t kDeckCards = 6;

    static constexpr SRawField kUserId = RawU32(44);
    static constexpr SRawField kCardNum = RawU16(48);    // owned cards
    static constexpr SRawField kCardLimit = RawU16(50);
    // The common data: the card kind of each main-deck card, -1 for none.
    static constexpr SRawArray kDeck = RawArray(RawI16(60), kDeckCards);
};
static_assert(sizeof(SNetUserData2) == 88);

// The player's own user data: another player's fields, then what the online core keeps for the views.
struct SNetUserData : TRawRecord<136> {
    static constexpr uint32_t kDeckCards = SNetUserData2::kDeckCards;

    static constexpr SRawField kUserId = SNetUserData2::kUserId;
    static constexpr SRawField kCardNum = SNetUserData2::kCardNum;
    static constexpr SRawField kCardLimit = SNetUserData2::kCardLimit;
    static constexpr SRawArray kDeck = SNetUserData2::kDeck;
    static constexpr SRawField kShownMatches = RawU8(106);  // shown matches among the last ten
    static constexpr SRawField kPoint = RawI32(120);
    static constexpr SRawField kPlayPoint = RawU16(124);
    static constexpr SRawField kMaxPlayPoint = RawU16(126);
    static constexpr SRawField kNotice = RawU8(128);
    static constexpr SRawField kAnniversary = RawU8(129);
};
static_assert(sizeof(SNetUserData) == 136);

// The player name of a record that begins with the record card data, shortened to n characters.
const char* strGetNetNameShort(const uint8_t* record, uint32_t n);

class CNetUser : public CObject {
public:
    constexpr CNetUser() = default;
    EObjectKind eGetObjectKind() const override { return OBJECT_KIND_NET_USER; }

    // Clears the record.
    void Initialize();
    // Copies a whole user data, or only a record card data over its first 44 bytes; null does nothing.
    void LoadFromMemory(const SNetUserData* data);
    void LoadFromMemory(const SNetRecordCardData* data);

    SNetUserData& GetData() { return m_Data; }
    const SNetUserData& GetData() const { return m_Data; }

    const char* strGetNameShort(uint32_t n) const;
    // The card kind of main-deck card i; -1 for i outside 0..5.
    ENetCard eGetDeck(int32_t i) const;
    // Whether the card mode's campaign period is running.
    bool isCampaign() const;

private:
    SNetUserData m_Data;
};

class CNetUser2 : public CObject {
public:
    constexpr CNetUser2() = default;
    EObjectKind eGetObjectKind() const override { return OBJECT_KIND_NET_USER2; }

    // Clears the record.
    void Initialize();
    // Copies a whole user data of another player; null does nothing.
    void LoadFromMemory(const SNetUserData2* data);

    SNetUserData2& GetData() { return m_Data; }
    const SNetUserData2& GetData() const { return m_Data; }

    const char* strGetNameShort(uint32_t n) const;
    // The card kind of main-deck card i; -1 for i outside 0..5.
    ENetCard eGetDeck(int32_t i) const;

private:
    SNetUserData2 m_Data;
};
