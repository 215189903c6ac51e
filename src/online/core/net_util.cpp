// Online-core utilities the online records call: the composition lookup, the campaign test, the
// refreshes of the user record and the match history from the server data, and text helpers.
#include "online/core/net_util.h"

#include <cstdio>
#include <algorithm>
#include <cstring>

#include "core/lowlib/ring_string_buffer.h"
#include "core/lowlib/sjis_string.h"
#include "gamedata/game_data.h"
#include "online/core/net_srv_data.h"

namespace net_util {

namespace {

constexpr uint32_t kShownWindow = 10;  // the shown-match count looks at the last ten matches
// A shortened text: its limits in bytes, and the Shift-JIS ellipsis "…" that ends a cut one.
constexpr uint32_t kShortMin = 2;
constexpr uint32_t kShortMax = 128;
constexpr char kShortEllipsis[] = "\x81\x63";

// Whether a slot's time is a date and clock time the history can show.
bool isShowableTime(const SNetSrvHistory& h)
{
    return h.nYear >= 0 && h.nYear <= 9999 && h.nMonth >= 1 && h.nMonth <= 12 && h.nDay >= 1 && h.nDay <= 31 &&
           h.nHour >= 0 && h.nHour <= 23 && h.nMinute >= 0 && h.nMinute <= 59 && h.nSecond >= 0 && h.nSecond <= 59;
}

// The ring slot k matches before the write position (k = 1: the newest).
const SNetSrvHistory& HistoryBack(const CNetSrvData& srv, uint32_t k)
{
    const uint32_t n = CNetSrvData::kHistorySlots;
    return srv.m_aHistory[(srv.m_uiHistoryPos % n + n * 2 - k) % n];
}

// Copies at most length - 1 bytes of text (up to its terminator) into a field of length bytes; the
// rest of the field is zero.
void PutText(uint8_t* field, uint32_t length, const char* text, uint32_t textMax)
{
    std::memset(field, 0, length);
    for (uint32_t i = 0; i + 1 < length && i < textMax && text[i] != '\0'; ++i) {
        field[i] = static_cast<uint8_t>(text[i]);
    }
}

}  // namespace

int32_t eSearchCompose(int32_t /*a*/, int32_t /*b*/, int32_t /*c*/) { return -1; }

bool isCampaign() { return pGetNetSrvData()->isCampaignPeriod(); }

int32_t sql_storage_get_user_data()
{
    CNetSrvData& srv = *pGetNetSrvData();
    SNetUserData& user = g_GameData.pGetNetUser()->GetData();

    std::memcpy(user.aby, srv.m_abyRecordCard, sizeof(srv.m_abyRecordCard));
    user.Set<SNetUserData::kCardNum>(srv.m_nCardNum);
    user.Set<SNetUserData::kCardLimit>(srv.m_nCardLimit);
    user.Set<SNetUserData::kPlayPoint>(srv.m_nPlayPoint);
    user.Set<SNetUserData::kMaxPlayPoint>(srv.m_nMaxPlayPoint);
    for (uint32_t i = 0; i < SNetUserData::kDeckCards; ++i) {
        const bool inDeck = static_cast<int32_t>(i) < srv.m_nDeckNum;
        user.SetAt<SNetUserData::kDeck>(i, inDeck ? srv.m_anDeckCard[i] : -1);
    }
    uint32_t shown = 0;
    for (uint32_t k = 1; k <= kShownWindow; ++k) {
        const SNetSrvHistory& h = HistoryBack(srv, k);
        if (h.byUsed != 0 && h.byHidden == 0) {
            ++shown;
        }
    }
    user.Set<SNetUserData::kShownMatches>(static_cast<int32_t>(shown));
    user.Set<SNetRecordCardData::kRank>(srv.m_nRank);
    user.Set<SNetUserData::kPoint>(srv.m_nPoint);
    user.Set<SNetUserData::kNotice>(srv.m_byNotice);
    user.Set<SNetUserData::kAnniversary>(srv.m_byAnniversary);
    if (srv.m_nRank != srv.m_nSavedRank) {
        srv.m_nSavedRank = srv.m_nRank;
        ++srv.m_uiWriteCount;
    }
    return 1;
}

int32_t sql_storage_get_user_history()
{
    const CNetSrvData& srv = *pGetNetSrvData();
    SNetHistoryList list[CNetSrvData::kHistorySlots] = {};
    int32_t count = 0;
    for (uint32_t k = 1; k <= CNetSrvData::kHistorySlots; ++k) {
        const SNetSrvHistory& h = HistoryBack(srv, k);
        if (h.byUsed == 0) {
            break;
        }
        if (h.byHidden != 0) {
            continue;
        }
        SNetHistoryList& r = list[count++];
        const uint32_t slot = (srv.m_uiHistoryPos % CNetSrvData::kHistorySlots + CNetSrvData::kHistorySlots * 2 - k) %
                              CNetSrvData::kHistorySlots;
        WriteNetWord64(r.pbyGet<SNetHistoryList::kSlot>(), slot);
        PutText(r.pbyGet<SNetHistoryList::kName>(), SNetHistoryList::kName.uiLength, h.szName, SNetSrvHistory::kNameBytes);
        if (isShowableTime(h)) {
            char time[32];
            std::snprintf(time, sizeof(time), "%4d-%02d-%02d %02d:%02d:%02d", h.nYear, h.nMonth, h.nDay, h.nHour,
                          h.nMinute, h.nSecond);
            PutText(r.pbyGet<SNetHistoryList::kTime>(), SNetHistoryList::kTime.uiLength, time, sizeof(time));
        }
        r.Set<SNetHistoryList::kValue>(h.wValue);
        r.Set<SNetHistoryList::kNameValue>(0);
        r.Set<SNetHistoryList::kResult>(h.byResult);
        r.Set<SNetHistoryList::kValue2>(h.byValue);
        r.Set<SNetHistoryList::kUserId>(static_cast<int32_t>(h.uiUserId));
    }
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
    if (length > kFrom) {
        const size_t n = std::min(kLength, length - kFrom);
        std::memcpy(out, timeText + kFrom, n);
        out[n] = '\0';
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
        const uint32_t width = isKanji(static_cast<uint8_t>(text[used])) ? 2 : 1;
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
