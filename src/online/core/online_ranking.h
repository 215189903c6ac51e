// The online ranking client the manager holds while the online service is open: the card mode's
// ranking (category 223, players by brave points) read and written through the NEX adapter. A write
// uploads the score, then the 121 bytes of common data each entry carries (the record card, a detail
// block and the account id); a read by range or by player spreads the entries into the game data's
// ranking table and the other player's records and into the keeper's ranking caches. The state word
// tells the manager's ranking steps how an operation goes. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/lowlib/raw_field.h"
#include "online/core/net_card_requests.h"
#include "online/core/net_record_card.h"
#include "online/core/np_id.h"
#include "online/nex/nuro_nex_ranking.h"

struct SNetUserData;
struct SNetUserData2;
struct SNetRanking;
using SNetUserDetailData = _SNetUserDetailData;

namespace online_ranking {

constexpr uint32_t kCategory = 223;
// Entries of one range read, and the last offset a read starts at: the readable ranks end at 1,000.
constexpr uint32_t kReadLength = 100;
constexpr uint32_t kLastOffset = 900;
constexpr uint32_t kReadableMax = 1000;
// Ranks are stored within these bounds.
constexpr uint32_t kRankMin = 1;
constexpr uint32_t kRankMax = 9'999'999;

// The common data of an entry: the record card, the detail block, the account id (NUL-terminated).
constexpr size_t kCardBytes = 44;
constexpr size_t kDetailBytes = 60;
constexpr size_t kAccountIdBytes = 17;
constexpr size_t kCommonBytes = kCardBytes + kDetailBytes + kAccountIdBytes;
static_assert(kCommonBytes == 121);

// The detail block. Its 20 bytes of deck data are bytes 52 to 71 of the user record (the six
// main-deck card kinds at 8 to 19, 65,535 for none).
struct SRankingDetail : TRawRecord<kDetailBytes> {
    static constexpr uint32_t kDeckDataBytes = 20;
    static constexpr uint32_t kDeckDataUserOffset = 52;
    static constexpr SRawField kCardCount = RawU16(2);
    static constexpr SRawField kCardLimit = RawU16(4);
    static constexpr SRawBytes kDeckData = RawBytes(6, kDeckDataBytes);
    static constexpr SRawField kDraws = RawU32(28);
    static constexpr SRawField kWinStreak = RawU32(32);
    static constexpr SRawField kBestWinStreak = RawU32(36);
    static constexpr SRawField kCardsObtained = RawU32(40);
    static constexpr SRawField kCompositions = RawU32(44);
    static constexpr SRawBytes kResults = RawBytes(48, _SNetUserDetailData::kResults);
    static constexpr SRawField kResultCount = RawU8(58);
    // The card limit of a detail block made without user data.
    static constexpr int32_t kNoUserCardLimit = 1024;

    // Zero, the card limit 1,024 and no main-deck cards: what is known of a player without data.
    void MakeEmpty();
};
static_assert(sizeof(SRankingDetail) == kDetailBytes);

// The common data a player uploads: the user record's card and counts, the detail record's values
// (zero without one), the account id cut to 16 bytes. Without a user record the card is zero and the
// card limit 1,024.
void MakeCommonData(const SNetUserData* user, const _SNetUserDetailData* detail, const char* accountId,
                    uint8_t out[kCommonBytes]);
// Another player's common data as the service returned it, checked before any record takes it. The
// record card as a ranking row's is kept: the name cut to 16 bytes and terminated, each customisation
// part within the parts (else the fresh card's). False, with the card fresh, below 44 bytes.
bool bReadCommonCard(const uint8_t* data, size_t size, _SNetRecordCardData* card);
// The card as above and the detail block, whose result count is held to the 10 results. False, with
// both as without data, below 121 bytes.
bool bReadCommonData(const uint8_t* data, size_t size, _SNetRecordCardData* card, SRankingDetail* detail);
// A rank within 1 to 9,999,999.
uint32_t uiClampRank(uint32_t rank);

}  // namespace online_ranking

class COnlineRanking {
public:
    // The state word.
    enum EState : uint32_t {
        STATE_IDLE = 0,
        STATE_READING = 1,
        STATE_WRITING_SCORE = 2,
        STATE_DONE = 4,
        STATE_FAILED = 5,
        STATE_SCORE_WRITTEN = 6,
        STATE_UPLOADING_COMMON_DATA = 7,
    };

    COnlineRanking();

    uint32_t uiGetState() const { return m_uiState; }
    void SetState(uint32_t state) { m_uiState = state; }

    // The request starts: true when the adapter accepted the request; a refused one (or one made
    // while offline) sets the state to 5 and answers false. While a sign-out is recorded every
    // start answers false and changes nothing.
    // The score (the user record's brave points): state 2.
    bool bTryWriteScore(const SNetUserData* user, const SNetUserDetailData* detail);
    // The 121 bytes of common data: state 7.
    bool bTryUploadCommonData(const SNetUserData* user, const SNetUserDetailData* detail);
    // 100 entries from the 1-based rank first (0 counts as 1; the start is held to rank 901): state 1.
    bool bTryReadScore(uint32_t first);
    // The entry of one player: state 1.
    bool bTryReadScoreByPlayer(const SceNpId& id);
    // The completions (ignored while a sign-out is recorded): a failed result sets the state to 5; a
    // written score goes on to its common data (6), the written common data ends the write (4). A
    // read ends at 4 and spreads its entries (a range into the ranking table, the page cache and the
    // people cache; a player's entry into the other player's records and the people cache); the own
    // entry's rank becomes the server data's ranking position.
    void OnServiceRankingWrite(int32_t result, const void* data);
    void OnServiceRankingRead(int32_t result, const void* data);

    // The total entries of the ranking into the information; true on success.
    bool bGetRankingInfo();
    // The entries of the last read (0 while signed out or on an error).
    int32_t GetScoreNum() const;
    // Entry index of the last read decoded: as a ranking row, as the other player's record (which
    // also keeps its detail block for the detail record), and the detail record of the entry decoded
    // last. False, with state 5, when the entry cannot be had (false alone while signed out).
    bool bGetScoreInfo(int32_t index, SNetRanking* row);
    bool bGetScoreInfo(int32_t index, SNetUserData2* user);
    bool bGetScoreInfo(_SNetUserDetailData* detail);
    // The readable total of the last range read (at most 1,000), and whether the last read was by
    // player.
    uint32_t uiGetReadableTotal() const { return m_uiReadableTotal; }
    bool isReadByPlayer() const { return m_uiByPlayer != 0; }

    // Whether a ranking was fetched and is held (the ranking scene sets it once it has one).
    bool isHeld() const { return m_bHeld; }
    void SetHeld(bool held) { m_bHeld = held; }
    // Lets the adapter drop the entries of the last read (nothing while signed out); not held.
    void DiscardRanking();

private:
    // The entry of the last read, or null with state 5 (null alone while signed out).
    const nn::nex::RankingRankData* pEntry(int32_t index);
    void SpreadPlayerRead(uint32_t own);
    void SpreadRangeRead(uint32_t own);

    uint32_t m_uiState = STATE_IDLE;
    NuroNexRanking m_Handle{};
    NuroNexRankingInfo m_Info{};
    uint32_t m_uiReadableTotal = 0;
    uint32_t m_uiByPlayer = 0;
    online_ranking::SRankingDetail m_DetailCache;
    uint32_t m_uiEntryIndex = 0;
    bool m_bHeld = false;
};
