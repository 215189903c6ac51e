// Online-core utilities the online records call: the composition lookup, the campaign test, the
// refreshes of the user record and the match history from the server data, and text helpers.
#include "online/core/net_util.h"

#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <cstring>

#include "core/lowlib/ring_string_buffer.h"
#include "core/lowlib/sjis_string.h"
#include "gamedata/game_data.h"
#include "online/core/net_srv_data.h"
#include "online/core/online_manager.h"
#include "online/core/srv_data_request.h"
#include "platform/kernel/os_time.h"

namespace net_util {

namespace {

constexpr uint32_t kShownWindow = 10;  // the shown-match count looks at the last ten matches
// A shortened text: its limits in bytes, and the Shift-JIS ellipsis "…" that ends a cut one.
constexpr uint32_t kShortMin = 2;
// With this cap a shortened text takes at most 129 bytes of the ring buffer, its terminator
// included.
constexpr uint32_t kShortMax = 128;
constexpr char kShortEllipsis[] = "\x81\x63";

}  // namespace

// The text starts out empty, so both early returns leave an empty string. The first byte is
// written before size is looked at, so out must hold at least one byte.
void FormatHistoryTime(uint64_t tick, char* out, size_t size)
{
    out[0] = '\0';
    // The conversion below takes a signed tick; a value above INT64_MAX would turn negative in the
    // cast.
    if (tick > static_cast<uint64_t>(INT64_MAX)) {
        return;
    }
    SOSCalendarTime t{};
    OSTicksToCalendarTime(static_cast<int64_t>(tick), &t);
    // Years of at most four digits keep the text at 19 characters with the month at position 5,
    // which strGetAdjustTime relies on.
    if (t.year < 0 || t.year > 9999) {
        return;
    }
    // The calendar month counts from 0, hence the + 1.
    std::snprintf(out, size, "%4d-%02d-%02d %02d:%02d:%02d", t.year, t.mon + 1, t.mday, t.hour, t.min, t.sec);
}

namespace {

// Copies at most length - 1 bytes of text (up to its terminator) into a field of length bytes; the
// rest of the field is zero.
void PutText(uint8_t* field, uint32_t length, const char* text, uint32_t textMax)
{
    // Clearing first supplies the terminator, since the loop stops one byte short of the field's
    // end. textMax ends the copy when the source field has no terminator of its own.
    std::memset(field, 0, length);
    for (uint32_t i = 0; i + 1 < length && i < textMax && text[i] != '\0'; ++i) {
        field[i] = static_cast<uint8_t>(text[i]);
    }
}

}  // namespace

int32_t eSearchCompose(int32_t /*a*/, int32_t /*b*/, int32_t /*c*/) { return -1; }

bool isCampaign() { return pGetNetSrvData()->isCampaignPeriod(); }

bool sql_storage_get_record_card_data(SNetRecordCardData* card)
{
    if (card == nullptr) {
        return false;
    }
    using S = _SNetCsSrvData;
    using R = SNetRecordCardData;
    const _SNetCsSrvData& block = pGetNetSrvData()->GetData();
    PutText(card->pbyGet<R::kName>(), R::kName.uiLength, reinterpret_cast<const char*>(block.aby), S::kNameBytes);
    card->Set<R::kPlate>(block.nGetAt<S::kParts>(0));
    card->Set<R::kBase>(block.nGetAt<S::kParts>(1));
    card->Set<R::kDecoration>(block.nGetAt<S::kParts>(2));
    card->Set<R::kBrave>(block.nGet<S::kBrave>());
    card->Set<R::kRank>(block.nGet<S::kRank>());
    card->Set<R::kPlay>(block.nGet<S::kBattles>());
    card->Set<R::kWin>(block.nGet<S::kWins>());
    card->Set<R::kLose>(block.nGet<S::kLosses>());
    return true;
}

bool sql_storage_get_user_card_count(uint16_t* out)
{
    const _SNetCsSrvData& block = pGetNetSrvData()->GetData();
    uint32_t count = 0;
    for (uint32_t i = 0; i < _SNetCsSrvData::kUserCards; ++i) {
        // A kind of -1 marks an empty slot, so free slots may lie anywhere and the whole table is
        // scanned.
        count += block.psUserCard(i)->nGet<_SNetCSSrvUserCardData::kCard>() != -1 ? 1 : 0;
    }
    if (out != nullptr) {
        *out = static_cast<uint16_t>(count);
    }
    return true;
}

bool sql_storage_get_user_other_count(uint8_t* out)
{
    uint32_t count = 0;
    // Abandoned matches still use up the window: with three of the last ten abandoned the count is
    // 7, and no older match is taken in their place.
    ForEachRecentHistory(pGetNetSrvData()->GetData(), kShownWindow, [&count](uint32_t, const _SNetCSSrvHistory& h) {
        count += h.nGet<_SNetCSSrvHistory::kForfeit>() == 0 ? 1 : 0;
    });
    if (out != nullptr) {
        *out = static_cast<uint8_t>(count);
    }
    return true;
}

void GetMainDeckKinds(int32_t kinds[_SNetCsSrvData::kDeckCards])
{
    const CNetSrvData& srv = *pGetNetSrvData();
    uint32_t n = 0;
    // All positions are set to -1 first, so whatever the second loop does not fill already reads
    // as empty.
    for (uint32_t i = 0; i < _SNetCsSrvData::kDeckCards; ++i) {
        kinds[i] = -1;
    }
    for (uint32_t i = 0; i < _SNetCsSrvData::kDeckCards; ++i) {
        const _SNetCSSrvUserCardData* card = srv.psGetSrvUserCardByUserCardId(srv.ullGetMainDeck(i));
        // An id without a card and a slot without a kind are both passed over. n advances only for
        // a real kind: if only positions 0, 2 and 5 hold cards, their kinds land in entries 0, 1
        // and 2 and entries 3 to 5 stay -1.
        if (card != nullptr && card->nGet<_SNetCSSrvUserCardData::kCard>() != -1) {
            kinds[n++] = card->nGet<_SNetCSSrvUserCardData::kCard>();
        }
    }
}

int32_t sql_storage_get_user_data()
{
    using S = _SNetCsSrvData;
    const _SNetCsSrvData& block = pGetNetSrvData()->GetData();
    SNetUserData& user = g_GameData.pGetNetUser()->GetData();
    // Taken before the record card is copied over the user record, because that copy already
    // brings in the new rank and the comparison at the end would find no change.
    const int32_t rankBefore = user.nGet<SNetRecordCardData::kRank>();

    // Base data: the record card, the own id, the card limit and count.
    SNetRecordCardData card;
    sql_storage_get_record_card_data(&card);
    // The record card's bytes form the front of the user record, which is why its fields can be
    // read from user through SNetRecordCardData.
    std::memcpy(user.aby, card.aby, sizeof(card.aby));
    // While the own id is unknown, the user id already in the record is kept.
    if (uint32_t id = 0; COnlineManager::bGetMyPrincipalID(&id)) {
        user.Set<SNetUserData::kUserId>(static_cast<int32_t>(id));
    }
    user.Set<SNetUserData::kCardLimit>(block.nGet<S::kCardLimit>());
    uint16_t cards = 0;
    sql_storage_get_user_card_count(&cards);
    user.Set<SNetUserData::kCardNum>(cards);
    user.Set<SNetUserData::kPlayPoint>(block.nGet<S::kPlayPoint>());
    user.Set<SNetUserData::kMaxPlayPoint>(block.nGet<S::kMaxPlayPoint>());
    // Common data: the main deck's card kinds, gaps closed.
    int32_t kinds[S::kDeckCards];
    GetMainDeckKinds(kinds);
    // The -1 entries are copied too, so a deck that became shorter leaves no old kinds behind.
    for (uint32_t i = 0; i < S::kDeckCards; ++i) {
        user.SetAt<SNetUserData::kDeck>(i, kinds[i]);
    }
    uint8_t recent = 0;
    sql_storage_get_user_other_count(&recent);
    user.Set<SNetUserData::kShownMatches>(recent);
    user.Set<SNetRecordCardData::kRank>(block.nGet<S::kRank>());
    user.Set<SNetUserData::kNotice>(block.nGet<S::kActiveMatch>() != 0 ? 1 : 0);
    user.Set<SNetUserData::kAnniversary>(block.nGet<S::kCardDraw>() != 0 ? 1 : 0);
    // Saving only on a changed rank spares a write at each refresh. The save's result is ignored
    // and does not alter the return value.
    if (user.nGet<SNetRecordCardData::kRank>() != rankBefore) {
        (void)bWriteSrvData(0);
    }
    return 1;
}

int32_t sql_storage_get_user_history()
{
    // One row per history slot is enough: the walk is limited to that many entries and each adds
    // at most one row.
    SNetHistoryList list[_SNetCsSrvData::kHistorySlots] = {};
    int32_t count = 0;
    ForEachRecentHistory(pGetNetSrvData()->GetData(), _SNetCsSrvData::kHistorySlots,
                [&](uint32_t slot, const _SNetCSSrvHistory& h) {
                    using H = _SNetCSSrvHistory;
                    if (h.nGet<H::kForfeit>() != 0) {
                        // This leaves only the callback, so the walk goes on to the next older
                        // match. count is not yet raised, so the rows stay without gaps.
                        return;
                    }
                    SNetHistoryList& r = list[count++];
                    WriteNetWord64(r.pbyGet<SNetHistoryList::kSlot>(), slot);
                    PutText(r.pbyGet<SNetHistoryList::kName>(), SNetHistoryList::kName.uiLength,
                            reinterpret_cast<const char*>(h.aby + H::kName.uiOffset), H::kName.uiLength);
                    char time[32];
                    FormatHistoryTime(h.ullGetTime(), time, sizeof(time));
                    PutText(r.pbyGet<SNetHistoryList::kTime>(), SNetHistoryList::kTime.uiLength, time, sizeof(time));
                    r.Set<SNetHistoryList::kValue>(h.nGet<H::kEntryValue>());
                    r.Set<SNetHistoryList::kNameValue>(0);
                    r.Set<SNetHistoryList::kResult>(h.nGet<H::kResult>());
                    r.Set<SNetHistoryList::kValue2>(h.nGet<H::kEntryByte>());
                    r.Set<SNetHistoryList::kUserId>(h.nGet<H::kOtherAccountId>());
                });
    (void)g_GameData.cGetNetHistoryElement()->LoadFromMemory(list, count);
    return 1;
}

const char* strGetAdjustTime(const char* timeText)
{
    // "2014-05-12 13:45:00": the month, day, hour and minute from position 5, "05/12 13:45". A shorter
    // text gives what it has of them.
    constexpr size_t kFrom = 5;
    constexpr size_t kLength = 11;
    constexpr size_t kSeparator = 2;
    char* out = g_RingStringBuffer.strGetBuffer();
    out[0] = '\0';
    const size_t length = timeText != nullptr ? std::strlen(timeText) : 0;
    // Besides short texts, this test keeps the unsigned length - kFrom from wrapping around.
    if (length > kFrom) {
        const size_t n = std::min(kLength, length - kFrom);
        std::memcpy(out, timeText + kFrom, n);
        out[n] = '\0';
        // The separator is replaced only if it was copied: "2014-05" gives "05", while
        // "2014-05-12" gives "05/12".
        if (n > kSeparator) {
            out[kSeparator] = '/';
        }
    }
    return out;
}

const char* strGetShortString(const char* text, uint32_t n)
{
    char* out = g_RingStringBuffer.strGetBuffer();
    out[0] = '\0';
    if (text == nullptr || n < kShortMin || n > kShortMax) {
        return out;
    }
    // Looking at n + 1 bytes is enough to tell a text that fits from a longer one, without reading
    // a long text to its end.
    const size_t length = strnlen(text, n + 1);
    if (length <= n) {
        std::memcpy(out, text, length);
        out[length] = '\0';
        return out;
    }
    // The first n - 2 bytes, whole characters only (a two-byte character that the cut would halve
    // is left out with it), then the ellipsis.
    const uint32_t room = n - 2;
    uint32_t used = 0;
    while (used < room) {
        // The cast keeps lead bytes from 0x81 up from being passed as negative values where char
        // is signed.
        const uint32_t width = isKanji(static_cast<uint8_t>(text[used])) ? 2 : 1;
        // For n = 6 the room is 4: a one-byte character and a two-byte one use 3, a further
        // two-byte one would need 5, so the loop ends and the result is 3 + 2 = 5 bytes long.
        if (used + width > room) {
            break;
        }
        used += width;
    }
    std::memcpy(out, text, used);
    std::memcpy(out + used, kShortEllipsis, 2);
    out[used + 2] = '\0';
    return out;
}

}  // namespace net_util
