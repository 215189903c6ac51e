// The card requests' request and result records that the card screens fill and read: the ranking
// request, the parts to set, the start of a match, the customisation, the detail of a booked match,
// the end-of-match result and the match menu's, with the accessors the screens read them through.
// Indices out of range answer the stated values.
#pragma once

#include <cstdint>
#include <cstring>

#include "online/core/net_card_requests.h"
#include "online/core/net_history_side.h"
#include "online/core/net_make_match_result.h"
#include "online/core/net_record_card.h"
#include "online/core/np_id.h"

// The ranking request: search name, event flag, search-set flag, start index (the 1-based position
// of the wanted page), search rank, search brave (-1 none), search-next count.
struct _SNetGetRanking {
    char szName[17] = {};
    uint8_t byEvent = 0;
    uint8_t bySearchSet = 0;
    uint32_t uiStartIndex = 0;
    uint32_t uiSearchRank = 0;
    int32_t nSearchBrave = -1;
    uint32_t uiSearchNext = 0;
};

class CNetGetRanking : public TNetRecord<_SNetGetRanking> {
public:
    explicit CNetGetRanking(int32_t event = 0) { SetInit(event); }
    // All fields zero, search brave -1, then the event flag.
    void SetInit(int32_t event)
    {
        m_Data = _SNetGetRanking{};
        SetEvent(event);
    }
    void SetEvent(int32_t n) { m_Data.byEvent = n != 0 ? 1 : 0; }
    // Start index i: search set, no search brave or rank, the name cleared.
    void SetIndex(uint32_t i);
};

// The user data's status, 8 bytes: the start-up makes the user data while its first byte is 0. No
// request of the card layer fills it, so it stays as constructed.
struct _SNetUserDataStatus {
    uint8_t aby[8] = {};
};
static_assert(sizeof(_SNetUserDataStatus) == 8);

class CNetUserDataStatus : public TNetRecord<_SNetUserDataStatus> {
public:
    // Whether the user data are there already (the first byte not 0).
    bool isMade() const { return m_Data.aby[0] != 0; }
};

// The parts to set and the player name.
struct _SNetSetParts {
    uint16_t awParts[3] = {};
    char szName[17] = {};
};

// The start-of-match request, 6 bytes: five the card storage does not read, then the secret plan the
// player takes into the match (one byte, EHisaku; all ones: none).
struct _SNetStartUserMatch {
    uint8_t abyUnused[5] = {};
    uint8_t byHisaku = 0xFF;
};
static_assert(sizeof(_SNetStartUserMatch) == 6);

// The customisation: parts 0, 1 and 2.
struct _SNetCustomize {
    uint16_t awParts[3] = {};
};

class CNetCustomize : public TNetRecord<_SNetCustomize> {
public:
    // Part i (0-2); 0 otherwise.
    uint16_t wGetParts(uint32_t i) const { return i < 3 ? m_Data.awParts[i] : 0; }
};

// A booked match's detail: both sides, the entry value, the time text (local time), a byte not
// used, the result (0 lost, 1 won, 2 drawn) and the entry byte.
struct _SNetHistory {
    _SNetHistorySide2 aSide[2] = {};
    uint16_t wEntryValue = 0;
    char szTime[20] = {};
    uint8_t byUnused = 0;
    uint8_t byResult = 0;
    uint8_t byEntry = 0;
};

class CNetHistoryDetail : public TNetRecord<_SNetHistory> {
public:
    // Side 0 or 1 (out of range: the empty text, a zero id, 0, -1 for the plan, null).
    const char* strGetUserName(uint32_t side) const;
    const char* strGetUserNameShort(uint32_t side, uint32_t n) const;
    SceNpId GetNpId(uint32_t side) const;
    uint32_t uGetHeadQuarterSoldierInit(uint32_t side) const;
    uint32_t uGetHeadQuarterSoldier(uint32_t side) const;
    int32_t nGetHeadQuarterDamage(uint32_t side) const;
    int32_t nGetHeadQuarterDefeatCount(uint32_t side) const;
    int32_t nGetHeadQuarterDestructionCount(uint32_t side) const;
    int32_t nGetGainRate(uint32_t side) const;
    int32_t eGetUseHisaku(uint32_t side) const;
    const _SNetRecordCardData* psGetRecordCardData(uint32_t side) const;
    // Card position 0 to 5 of a side (out of range: 0, -1 for the card kind).
    int32_t nGetInitSoldier(uint32_t side, uint32_t card) const;
    int32_t nGetSoldier(uint32_t side, uint32_t card) const;
    int32_t nGetDefeatSoldier(uint32_t side, uint32_t card) const;
    int32_t nGetDefeatCount(uint32_t side, uint32_t card) const;
    int32_t nGetDestructionCount(uint32_t side, uint32_t card) const;
    int32_t nGetTacticsCount(uint32_t side, uint32_t card) const;
    int32_t eGetCardID(uint32_t side, uint32_t card) const;
    // The time text in the display form month/day hour:minute.
    const char* strGetTimeShort() const;

private:
    const uint8_t* pbySide(uint32_t side) const { return side < 2 ? m_Data.aSide[side].aby : nullptr; }
    template <SRawField F>
    int32_t nSide(uint32_t side, int32_t none) const
    {
        const uint8_t* s = pbySide(side);
        return s != nullptr ? nGetRawField(s, F) : none;
    }
    template <SRawArray A>
    int32_t nCard(uint32_t side, uint32_t card, int32_t none) const
    {
        const uint8_t* s = pbySide(side);
        return s != nullptr && card < A.uiCount ? nGetRawField(s, A.At(card)) : none;
    }
};

// The end-of-match result.
struct _SNetEndUserMatchResult {
    _SNetRecordCardData aRecordCard[2];
    uint8_t abyUnfilled[28] = {};
    int32_t nBraveAfter = 0;
    int32_t nBraveBefore = 0;
    uint32_t auiReserved[2] = {};
    uint16_t wCardCount = 0;
    uint16_t wLastPlan = 0;
    uint16_t wPlanCount = 0;
    uint8_t abyPartsCount[3] = {};
    uint8_t byLimitByWins = 0;
    uint8_t byLimitByBattles = 0;
    uint8_t byBooked = 0;
    uint8_t byCardDraw = 0;
};

class CNetEndUserMatchResult : public TNetRecord<_SNetEndUserMatchResult> {
public:    // Record card 0 (this player) or 1 (the opponent); null otherwise.
    const _SNetRecordCardData* psGetRecordCardData(uint32_t side) const { return side < 2 ? &m_Data.aRecordCard[side] : nullptr; }
    bool IsCampaign() const;
    void Clear();
};

// The match menu's result: play points, their maximum, the menu text, the user card count.
struct _SNetGetMatchMenuResult {
    uint16_t wPlayPoint = 0;
    uint16_t wMaxPlayPoint = 0;
    char szMenu[514] = {};
    uint16_t wCardCount = 0;
};

class CNetMatchMenuResult : public TNetRecord<_SNetGetMatchMenuResult> {};

// The card kind a card-draw item drew and 4 bytes the draw does not write.
struct _SNetUseItemResult {
    int16_t sCard = 0;
    uint8_t abyUnwritten[4] = {};
};

class CNetUseItemResult : public TNetRecord<_SNetUseItemResult> {};

