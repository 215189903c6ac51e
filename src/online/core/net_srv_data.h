// The card mode's server data: the player's 34,552-byte card-mode block (cards, decks, play points,
// results, battle history, unlocked parts and secret plans), held as big-endian bytes and read and
// written through named field offsets; its holder with a saved copy for the change test; the
// validator every door of outside bytes runs; the login message.
#pragma once

#include <cstdint>

#include "core/lowlib/raw_field.h"
#include "online/core/net_history_side.h"
#include "online/core/net_record_card.h"

// One owned-card slot of the block (24 bytes).
struct _SNetCSSrvUserCardData : TRawRecord<24> {
    static constexpr uint32_t kIdOffset = 0;                   // u64 user-card id; all ones: empty slot
    static constexpr SRawField kExperience = RawU16(8);
    static constexpr int32_t kMaxExperience = 0xFFFF;         // the most the experience field holds
    static constexpr SRawField kCard = RawI16(10);             // ENetCard; -1: empty slot
    static constexpr SRawField kLevelBonus = RawU8(12);        // extra levels the card may reach

    uint64_t ullGetId() const;
    void SetId(uint64_t id);
    // Makes the record an empty slot: id all ones, experience 0, kind -1, the level-limit byte of a
    // new card (configuration entry 89).
    void MakeEmpty();
};
static_assert(sizeof(_SNetCSSrvUserCardData) == 24);

// One booked match of the history ring (408 bytes).
struct _SNetCSSrvHistory : TRawRecord<408> {
    static constexpr uint32_t kSideOffset[2] = {0, 172};
    static constexpr SRawField kOtherAccountId = RawU32(344);
    static constexpr SRawBytes kName = RawBytes(348, 17);
    static constexpr uint32_t kTimeOffset = 368;  // u64 tick, Tokyo time
    static constexpr SRawField kEntryByte = RawU8(376);
    static constexpr SRawField kEntryValue = RawU16(378);
    static constexpr SRawField kResult = RawU8(380);  // 0 lost, 1 won, 2 drawn
    static constexpr SRawField kValid = RawU32(384);
    static constexpr SRawField kDefaultWin = RawU8(388);
    static constexpr SRawField kForfeit = RawU8(389);

    uint64_t ullGetTime() const;
    void SetTime(uint64_t tick);
    // Side s (0 or 1) in place; null for another s.
    uint8_t* pbyGetSide(uint32_t s);
    const uint8_t* pbyGetSide(uint32_t s) const;
    // An empty record: both sides' record cards fresh, everything else zero.
    void MakeEmpty();
};
static_assert(sizeof(_SNetCSSrvHistory) == 408);

// The block. Offsets are those of the saved file and the data-store object, byte for byte.
struct _SNetCsSrvData : TRawRecord<34552> {
    static constexpr uint32_t kUserCards = 1024;
    static constexpr uint32_t kDeckCards = 6;
    static constexpr uint32_t kHistorySlots = 20;
    static constexpr uint32_t kCardKinds = 1024;     // card-get flags: one byte per kind
    static constexpr uint32_t kNameBytes = 17;
    static constexpr int32_t kMaxBrave = 29999;
    static constexpr uint64_t kNoCard = ~uint64_t{0};

    static constexpr SRawBytes kName = RawBytes(0, kNameBytes);
    static constexpr SRawField kCardLimit = RawU16(18);
    static constexpr SRawField kPlayPoint = RawU16(20);
    static constexpr SRawField kMaxPlayPoint = RawU16(22);
    static constexpr uint32_t kLoginTimeOffset = 24;
    static constexpr uint32_t kLastPlayPointTimeOffset = 48;
    static constexpr SRawArray kParts = RawArray(RawU16(56), 3);
    static constexpr SRawField kLastHisaku = RawU8(64);
    static constexpr SRawField kBattles = RawU32(68);
    static constexpr SRawField kWins = RawU32(72);
    static constexpr SRawField kLosses = RawU32(76);
    static constexpr SRawField kDraws = RawU32(80);
    static constexpr SRawField kWinStreak = RawU32(84);
    static constexpr SRawField kBestWinStreak = RawU32(88);
    static constexpr SRawField kCardsObtained = RawU32(92);  // also the last user-card id handed out
    static constexpr SRawField kCompositions = RawU32(96);
    static constexpr SRawField kBrave = RawI32(100);
    static constexpr SRawField kRank = RawU32(104);
    static constexpr SRawField kMatchInProgress = RawU8(108);
    static constexpr SRawField kActiveMatch = RawU8(109);
    static constexpr SRawField kCardDraw = RawU8(110);
    static constexpr uint32_t kUserCardOffset = 184;
    static constexpr uint32_t kMainDeckOffset = 24760;
    static constexpr uint32_t kEventDeckOffset = 24808;
    static constexpr uint32_t kHistoryOffset = 24856;
    static constexpr SRawField kHistoryIndex = RawU8(33016);
    static constexpr SRawField kAnnouncement = RawU8(33017);
    static constexpr uint32_t kCardGetOffset = 33018;
    static constexpr uint32_t kHisakuGetOffset0 = 34042;  // EHisaku 0..19
    static constexpr uint32_t kPartsGetOffset0 = 34062;   // ENetParts 0..229
    static constexpr SRawField kPlatform = RawU8(34292);
    static constexpr SRawField kEarlyBonus = RawU8(34293);
    static constexpr uint32_t kReserved255Offset = 34294;  // 255 in a new block
    static constexpr SRawField kEarlyBonusCopy = RawU8(34309);
    static constexpr uint32_t kHisakuGetOffset1 = 34310;  // EHisaku 20..59
    static constexpr uint32_t kPartsGetOffset1 = 34351;   // ENetParts 230..286
    static constexpr SRawField kEarlyPlayer = RawU8(34409);
    static constexpr uint32_t kLastSaveTimeOffset = 34416;
    static constexpr uint32_t kCollaboAvatarTimeOffset = 34424;
    static constexpr SRawField kCollabo = RawU8(34432);
    static constexpr SRawField kCampaignVersion = RawU8(34433);

    static constexpr uint32_t kHisakuArea0 = 20;
    static constexpr uint32_t kHisakuNum = 60;
    static constexpr uint32_t kPartsArea0 = 230;
    static constexpr uint32_t kPartsNum = 287;

    // A u64 tick or id at offset.
    uint64_t ullGet64(uint32_t offset) const;
    void Set64(uint32_t offset, uint64_t value);

    // Nested records in place (null out of bounds).
    _SNetCSSrvUserCardData* psUserCard(uint32_t slot);
    const _SNetCSSrvUserCardData* psUserCard(uint32_t slot) const;
    _SNetCSSrvHistory* psHistory(uint32_t slot);
    const _SNetCSSrvHistory* psHistory(uint32_t slot) const;
};
static_assert(sizeof(_SNetCsSrvData) == 34552);
static_assert(_SNetCsSrvData::kUserCardOffset + _SNetCsSrvData::kUserCards * 24 == _SNetCsSrvData::kMainDeckOffset);
static_assert(_SNetCsSrvData::kMainDeckOffset + 48 == _SNetCsSrvData::kEventDeckOffset);
static_assert(_SNetCsSrvData::kEventDeckOffset + 48 == _SNetCsSrvData::kHistoryOffset);
static_assert(_SNetCsSrvData::kHistoryOffset + _SNetCsSrvData::kHistorySlots * 408 == _SNetCsSrvData::kHistoryIndex.uiOffset);
static_assert(_SNetCsSrvData::kCardGetOffset + _SNetCsSrvData::kCardKinds == _SNetCsSrvData::kHisakuGetOffset0);
static_assert(_SNetCsSrvData::kHisakuGetOffset0 + 20 == _SNetCsSrvData::kPartsGetOffset0);
static_assert(_SNetCsSrvData::kPartsGetOffset0 + 230 == _SNetCsSrvData::kPlatform.uiOffset);
static_assert(_SNetCsSrvData::kHisakuGetOffset1 + 40 + 1 == _SNetCsSrvData::kPartsGetOffset1);
static_assert(_SNetCsSrvData::kPartsGetOffset1 + 57 + 1 == _SNetCsSrvData::kEarlyPlayer.uiOffset);

// Fills block as a new player's with the two configured values given: all zero but the card limit,
// 300 of 300 play points, parts 3, 12 and 164, empty cards (each with the level-limit bonus),
// decks and histories, byte 34,294 at 255 and no campaign version (255). Written byte by byte so
// that the holder's constant initialisation can use it.
constexpr void MakeNewSrvDataShape(_SNetCsSrvData& block, int32_t cardLimit, int32_t levelBonus)
{
    using S = _SNetCsSrvData;
    for (uint8_t& b : block.aby) {
        b = 0;
    }
    block.Set<S::kCardLimit>(cardLimit);
    block.Set<S::kPlayPoint>(300);
    block.Set<S::kMaxPlayPoint>(300);
    for (uint32_t i = 0; i < 3; ++i) {
        block.SetAt<S::kParts>(i, _SNetRecordCardData::kFreshParts[i]);
    }
    for (uint32_t i = 0; i < S::kUserCards; ++i) {
        const uint32_t at = S::kUserCardOffset + i * sizeof(_SNetCSSrvUserCardData);
        for (uint32_t k = 0; k < 8; ++k) {
            block.aby[at + k] = 0xFF;
        }
        block.aby[at + _SNetCSSrvUserCardData::kCard.uiOffset] = 0xFF;
        block.aby[at + _SNetCSSrvUserCardData::kCard.uiOffset + 1] = 0xFF;
        block.aby[at + _SNetCSSrvUserCardData::kLevelBonus.uiOffset] = static_cast<uint8_t>(levelBonus);
    }
    for (uint32_t k = S::kMainDeckOffset; k < S::kHistoryOffset; ++k) {
        block.aby[k] = 0xFF;
    }
    for (uint32_t i = 0; i < S::kHistorySlots * 2; ++i) {
        const uint32_t card = S::kHistoryOffset + (i / 2) * sizeof(_SNetCSSrvHistory) + (i % 2) * sizeof(_SNetHistorySide2) +
                              _SNetHistorySide2::kRecordCardOffset;
        SetRawField(block.aby + card, _SNetRecordCardData::kPlate, _SNetRecordCardData::kFreshParts[0]);
        SetRawField(block.aby + card, _SNetRecordCardData::kBase, _SNetRecordCardData::kFreshParts[1]);
        SetRawField(block.aby + card, _SNetRecordCardData::kDecoration, _SNetRecordCardData::kFreshParts[2]);
    }
    block.aby[S::kReserved255Offset] = 255;
    block.Set<S::kCampaignVersion>(255);
}

// The valid history slots newest first: from the slot before the ring index backwards (wrapping from
// 0 to 19), at most n of them, up to the first invalid slot; visit(slot, record) for each.
template <class FVisit>
void ForEachRecentHistory(const _SNetCsSrvData& block, uint32_t n, FVisit&& visit)
{
    constexpr uint32_t kSlots = _SNetCsSrvData::kHistorySlots;
    const uint32_t index = static_cast<uint32_t>(block.nGet<_SNetCsSrvData::kHistoryIndex>()) % kSlots;
    for (uint32_t k = 1; k <= n && k <= kSlots; ++k) {
        const uint32_t slot = (index + kSlots - k) % kSlots;
        const _SNetCSSrvHistory& h = *block.psHistory(slot);
        if (h.nGet<_SNetCSSrvHistory::kValid>() == 0) {
            return;
        }
        visit(slot, h);
    }
}

// n bytes compared: 0 when equal, else 1 or -1 by the first differing byte (unsigned).
int32_t CmpMem(const void* a, const void* b, uint32_t n);

// Fills block as a new player's with the configured card limit (entry 317) and level-limit bonus of
// a new card (entry 89).
void MakeNewSrvData(_SNetCsSrvData* block);

// Checks a block from outside (a file, the data store) before anything indexes or prints from it:
// every owned card's kind is -1 or below cardKinds, the card limit at most 1,024, the history ring
// index 0..19, every valid history side's card kinds -1 or below cardKinds, and the player's and
// every history name NUL-terminated within 17 bytes. Deck ids that name no card pass (the deck check
// skips them). A brave outside 0..29,999 is clamped in the block. False with the refused field's
// name in *field (when given).
bool bCheckSrvData(_SNetCsSrvData* block, int32_t cardKinds, const char** field = nullptr);
// The same against the loaded card catalogue.
bool bCheckSrvData(_SNetCsSrvData* block, const char** field = nullptr);

class CNetSrvData {
public:
    static constexpr uint32_t kDeckCards = _SNetCsSrvData::kDeckCards;
    static constexpr uint32_t kHistorySlots = _SNetCsSrvData::kHistorySlots;
    static constexpr uint32_t kUserCards = _SNetCsSrvData::kUserCards;

    // A new player's block (without configured values: card limit 0, level-limit bonus 0), saved.
    constexpr CNetSrvData()
    {
        MakeNewSrvDataShape(m_Data, 0, 0);
        m_Old = m_Data;
    }

    // The whole current block, and a copy into it (the save file's loader, the data store).
    const _SNetCsSrvData& GetData() const { return m_Data; }
    _SNetCsSrvData& GetData() { return m_Data; }
    void SetData(const _SNetCsSrvData& block) { m_Data = block; }
    void SetDataOld(const _SNetCsSrvData& block) { m_Old = block; }
    const _SNetCsSrvData& GetDataOld() const { return m_Old; }
    // Whether the current block differs from the saved copy in any byte.
    bool bSrvDataChange() const;
    bool bDataInherited() const { return m_nInherited != 0; }
    void SetDataInherited(bool on) { m_nInherited = on ? 1 : 0; }

    // Main-deck ids 0..5 (all ones past them; writes outside do nothing).
    uint64_t ullGetMainDeck(uint32_t i) const;
    void SetMainDeck(uint32_t i, uint64_t id);

    _SNetCSSrvUserCardData* psGetSrvUserCard(uint32_t i) { return m_Data.psUserCard(i); }
    const _SNetCSSrvUserCardData* psGetSrvUserCard(uint32_t i) const { return m_Data.psUserCard(i); }
    // The first slot holding id, -1 when none (at once for the id all ones).
    int32_t nGetSrvUserCardIdxByUserCardId(uint64_t id) const;
    const _SNetCSSrvUserCardData* psGetSrvUserCardByUserCardId(uint64_t id) const;
    void SetSrvUserCard(uint32_t i, const _SNetCSSrvUserCardData* record);
    void DeleteSrvUserCard(uint32_t i);

    // The card-get flag of a card kind (0 for a kind outside 0..1,023).
    uint8_t bCardGet(int32_t kind) const;
    void SetCardGet(int32_t kind, bool got = true);

    _SNetCSSrvHistory* psGetHistory(uint32_t i) { return m_Data.psHistory(i); }
    const _SNetCSSrvHistory* psGetHistory(uint32_t i) const { return m_Data.psHistory(i); }
    void SetHistory(uint32_t i, const _SNetCSSrvHistory* record);

    // Part get flags: 0..229 in the first area, 230..286 in the second, not owned above.
    bool bPartsGet(int32_t part) const;
    void SetPartsGet(int32_t part);
    // Secret-plan get flags: 0..19 in the first area, 20..59 in the second, not owned above.
    bool bHisakuGet(int32_t plan) const;
    void SetHisakuGet(int32_t plan);

    bool IsPlatForm(uint32_t n) const;
    void SetPlatForm(uint32_t n, bool on);
    bool bEarlyLimitedFlag() const;
    void SetEarlyLimitedFlag();
    bool IsGetCollaboFlag(uint32_t c) const;
    void SetCollaboFlag(uint32_t c);
    void SetCollaboAvatarTime(uint64_t tick);
    void SetLastSaveTime(uint64_t tick);
    void SetLoginTime(const uint64_t* tick);
    void SetLastPlaypointTime(const uint64_t* tick);
    // Clears the 17-byte name and copies at most 16 bytes and the terminator.
    void SetName(const char* text);
    // The name as stored: its first 16 bytes, always terminated.
    void GetName(char out[_SNetCsSrvData::kNameBytes]) const;

    // The campaign rotation step running now (the request layer's work area until it is built
    // there; -1: none, also before the first rotation update), and whether a campaign period runs.
    int32_t nGetCampaign() const { return m_nCampaign; }
    void SetCampaign(int32_t n) { m_nCampaign = n; }
    bool isCampaignPeriod() const { return m_bCampaignPeriod; }
    void SetCampaignPeriod(bool running) { m_bCampaignPeriod = running; }

private:
    _SNetCsSrvData m_Data{};
    _SNetCsSrvData m_Old{};
    int32_t m_nInherited = 0;
    int32_t m_nCampaign = -1;
    bool m_bCampaignPeriod = false;
};

// The login message delivered with the online configuration (3,000 bytes and the terminator).
class CNetSrvDataCommon {
public:
    static constexpr uint32_t kLoginMessageBytes = 3000;
    void SetLoginMessage(const char* text);
    const char* strGetLoginMessage() const { return m_szLoginMessage; }

private:
    char m_szLoginMessage[kLoginMessageBytes + 1] = {};
};

// The one server data of the program.
extern constinit CNetSrvData g_NetSrvData;
extern constinit CNetSrvDataCommon g_NetSrvDataCommon;

CNetSrvData* pGetNetSrvData();
