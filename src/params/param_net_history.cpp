// The match-history columns: the opponent's name, the result and the match time; names and times
// sort by their stored texts, empty ones last.
#include "params/param_net_history.h"

#include <cstdint>
#include <iterator>

#include "core/lowlib/sjis_string.h"
#include "gamedata/net_history.h"
#include "gamedata/record_table.h"

namespace {

// The opponent's name as the column shows it: shortened to 32 bytes.
constexpr uint32_t kHistoryNameShown = 32;
// The result texts: "敗北", "勝利", "引分".
constexpr const char* kResultText[] = {"\x94\x73\x96\x6b", "\x8f\x9f\x97\x98", "\x88\xf8\x95\xaa"};

const CNetHistory* pcHistoryOf(void* object)
{
    return pcBound(static_cast<const CNetHistory*>(object));
}

// Text order: empty texts (and rows without an entry) after all others, the rest by the collation.
int32_t nTextOrder(const char* a, const char* b)
{
    const bool emptyA = a == nullptr || a[0] == '\0';
    const bool emptyB = b == nullptr || b[0] == '\0';
    if (emptyA) {
        return emptyB ? 0 : 1;
    }
    return emptyB ? -1 : nStrCmp(a, b);
}

const char* strStoredName(const CSelData* row)
{
    const CNetHistory* entry = pcHistoryOf(row->pGetData());
    return entry != nullptr ? entry->strGetUserName() : nullptr;
}

const char* strStoredTime(const CSelData* row)
{
    const CNetHistory* entry = pcHistoryOf(row->pGetData());
    return entry != nullptr ? entry->strGetTime() : nullptr;
}

}  // namespace

const char* SParamNetHistory::str_user_name(void* object)
{
    const CNetHistory* entry = pcHistoryOf(object);
    return entry != nullptr ? entry->strGetUserNameShort(kHistoryNameShown) : kParamEmptyText;
}
int32_t SParamNetHistory::i_user_name(void* object)
{
    const CNetHistory* entry = pcHistoryOf(object);
    return entry != nullptr ? entry->nGetKey() : -1;
}
int32_t SParamNetHistory::less_user_name(const CSelData* a, const CSelData* b)
{
    return nTextOrder(strStoredName(a), strStoredName(b));
}

const char* SParamNetHistory::str_result(void* object)
{
    const uint32_t result = static_cast<uint32_t>(i_result(object));
    return result < std::size(kResultText) ? kResultText[result] : kParamEmptyText;
}
int32_t SParamNetHistory::i_result(void* object)
{
    const CNetHistory* entry = pcHistoryOf(object);
    return entry != nullptr ? entry->nGetResult() : -1;
}

const char* SParamNetHistory::str_date(void* object)
{
    const CNetHistory* entry = pcHistoryOf(object);
    return entry != nullptr ? entry->strGetTimeShort() : kParamEmptyText;
}
int32_t SParamNetHistory::i_date(void* object)
{
    return pcHistoryOf(object) != nullptr ? 0 : -1;
}
// The stored form has a four-digit year and two-digit fields: earliest first.
int32_t SParamNetHistory::less_date(const CSelData* a, const CSelData* b)
{
    return nTextOrder(strStoredTime(a), strStoredTime(b));
}
