// The card requests' records about owned cards and decks: the list of user cards to remove, the deck
// to store, a composition and its result (in-memory records the card screens fill).
#pragma once

#include <cstdint>

// A result class over one plain record: the record copied in whole and read.
template <class TRecord>
class TNetRecord {
public:
    void SetData(const TRecord& data) { m_Data = data; }
    const TRecord& GetData() const { return m_Data; }

protected:
    TRecord m_Data;
};

// Up to 100 user-card ids (all ones: an entry to skip) and their count.
struct _SNetSend8Data {
    static constexpr int32_t kMaxIds = 100;
    uint64_t aullId[kMaxIds] = {};
    int32_t nCount = 0;
};

// Six user-card ids in deck order (all ones: an empty position).
struct _SNetEntryDeck {
    static constexpr uint32_t kCards = 6;
    uint64_t aullId[kCards] = {~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}};
};

// The base user-card id, a word the card layer does not read, and the materials' ids.
struct _SNetComposeUserCard {
    static constexpr int32_t kMaxMaterials = 100;
    uint64_t ullBase = ~uint64_t{0};
    uint32_t uiUnused = 0;
    int32_t nMaterials = 0;
    uint64_t aullMaterial[kMaxMaterials] = {};
};

// The kind the base card turned into (65,535: none) and its experience after the composition (-1:
// none).
struct _SNetComposeUserCardResult {
    uint16_t wKind = 0xFFFF;
    int32_t nExperience = -1;
};

class CNetComposeUserCardResult : public TNetRecord<_SNetComposeUserCardResult> {};

// A player's base data: the record card, a word, the user card count and the card limit.
struct _SNetUserBaseData {
    uint8_t abyRecordCard[44] = {};
    uint32_t uiWord = 0;
    uint16_t wCardCount = 0;
    uint16_t wCardLimit = 0;
};

// A player's details: the base data, 8 further bytes, draws, streaks, cards obtained, compositions,
// the results of the last 10 matches newest first (0 lost, 1 won, 2 drawn) and their number.
struct _SNetUserDetailData {
    static constexpr uint32_t kResults = 10;
    _SNetUserBaseData base;
    uint8_t abyFurther[8] = {};
    uint32_t uiDraws = 0;
    uint32_t uiWinStreak = 0;
    uint32_t uiBestWinStreak = 0;
    uint32_t uiCardsObtained = 0;
    uint32_t uiCompositions = 0;
    uint8_t abyResults[kResults] = {};
    uint8_t byResultCount = 0;
};

class CNetUserDetailData : public TNetRecord<_SNetUserDetailData> {
public:
    // The user card count: the owned-card table's entries whose card kind is below 808.
    void UpdateCardCount();
};
