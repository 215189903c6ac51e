// The make-user-match result: what the match message exchange leaves for the battle's set-up and the
// match's booking (the opponent's record card, name, streaks and deck, the sides, the brave each
// player would have after a win or a loss, both decks). One 260-byte big-endian raw record.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/lowlib/raw_field.h"
#include "online/core/net_card_requests.h"
#include "online/core/net_record_card.h"

struct _SNetMakeUserMatchResult : TRawRecord<260> {
    static constexpr uint32_t kDeckCards = 6;
    static constexpr uint32_t kNameBytes = 17;

    // The opponent's record card (the layout of _SNetRecordCardData).
    static constexpr uint32_t kRecordCardOffset = 0;
    static constexpr SRawBytes kRivalCardName = RawBytes(0, kNameBytes);
    static constexpr SRawField kRivalChatLimit = RawU8(17);
    static constexpr SRawArray kRivalParts = RawArray(RawU16(18), 3);
    static constexpr SRawField kRivalBrave = RawI32(24);
    static constexpr SRawField kRivalRank = RawU32(28);
    static constexpr SRawField kRivalBattles = RawU32(32);
    static constexpr SRawField kRivalWins = RawU32(36);
    static constexpr SRawField kRivalLosses = RawU32(40);
    // 80 bytes not filled.
    static constexpr SRawBytes kRivalName = RawBytes(124, kNameBytes);
    static constexpr SRawField kHost = RawU8(141);  // 1: this player hosts the session
    static constexpr SRawField kTwo = RawU8(142);   // always 2
    static constexpr SRawField kStage = RawU8(143);  // the versus map the battle's set-up chose (0..4)
    // 8 bytes not filled.
    static constexpr SRawField kRivalWinStreak = RawU32(152);
    static constexpr SRawField kRivalBestWinStreak = RawU32(156);
    static constexpr SRawField kSide = RawU32(160);  // 2 when the local slot is 0, else 1
    static constexpr SRawField kBraveIfWin = RawI32(164);
    static constexpr SRawField kBraveIfLose = RawI32(168);
    static constexpr SRawField kRivalBraveIfWin = RawI32(172);
    static constexpr SRawField kRivalBraveIfLose = RawI32(176);
    static constexpr SRawArray kDeckCard = RawArray(RawI16(180), kDeckCards);
    static constexpr SRawArray kDeckExperience = RawArray(RawU32(192), kDeckCards);
    // 4 bytes not filled.
    static constexpr SRawArray kRivalDeckCard = RawArray(RawI16(220), kDeckCards);
    static constexpr SRawArray kRivalDeckExperience = RawArray(RawU32(232), kDeckCards);
    // 4 bytes not filled.
};
static_assert(sizeof(_SNetMakeUserMatchResult) == 260);

class CNetMakeUserMatchResult : public TNetRecord<_SNetMakeUserMatchResult> {
public:
    // Entry i (0-5) of this player's or the opponent's deck; 0 for i >= 6.
    int32_t nGetDeckCardID(uint32_t i) const { return i < 6 ? m_Data.nGetAt<_SNetMakeUserMatchResult::kDeckCard>(i) : 0; }
    int32_t nGetDeckExperience(uint32_t i) const
    {
        return i < 6 ? m_Data.nGetAt<_SNetMakeUserMatchResult::kDeckExperience>(i) : 0;
    }
    int32_t nGetRivalDeckCardID(uint32_t i) const
    {
        return i < 6 ? m_Data.nGetAt<_SNetMakeUserMatchResult::kRivalDeckCard>(i) : 0;
    }
    int32_t nGetRivalDeckExperience(uint32_t i) const
    {
        return i < 6 ? m_Data.nGetAt<_SNetMakeUserMatchResult::kRivalDeckExperience>(i) : 0;
    }
    // The brave this player would have after a win or after a loss (the booking reads them).
    int32_t nGetBraveAfterWin() const { return m_Data.nGet<_SNetMakeUserMatchResult::kBraveIfWin>(); }
    int32_t nGetBraveAfterLoss() const { return m_Data.nGet<_SNetMakeUserMatchResult::kBraveIfLose>(); }
    // The opponent's record card, copied out and in.
    _SNetRecordCardData GetRecordCard() const
    {
        _SNetRecordCardData card;
        std::memcpy(card.aby, m_Data.aby + _SNetMakeUserMatchResult::kRecordCardOffset, sizeof(card.aby));
        return card;
    }
    void SetRecordCard(const _SNetRecordCardData& card)
    {
        std::memcpy(m_Data.aby + _SNetMakeUserMatchResult::kRecordCardOffset, card.aby, sizeof(card.aby));
    }
    // Clears the opponent's record-card name and copies at most 16 bytes of text; nothing for null.
    void SetName(const char* text);
    void Clear() { m_Data = _SNetMakeUserMatchResult{}; }
    _SNetMakeUserMatchResult& GetData() { return m_Data; }
    const _SNetMakeUserMatchResult& GetData() const { return m_Data; }
};
