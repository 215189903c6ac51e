// The ranking columns: the entry's name, rank, brave score, matches, wins, losses and index.
#include "params/param_net_ranking.h"

#include <cstdint>

#include "gamedata/net_ranking.h"
#include "gamedata/record_table.h"

namespace {

// The entry's name as the column shows it: shortened to 12 bytes.
constexpr uint32_t kRankingNameShown = 12;

// The cast is unchecked, so the object must be a CNetRanking. All the columns come through here,
// which leaves a null result as their one sign of no entry.
const CNetRanking* pcRankingOf(void* object)
{
    return pcBound(static_cast<const CNetRanking*>(object));
}

// A number column: the number, or the empty text and -1 for no entry.
template <int32_t (CNetRanking::*Get)() const>
int32_t nNumber(void* object)
{
    const CNetRanking* entry = pcRankingOf(object);
    // An entry whose own number is -1 gives the same value as no entry, so the value alone cannot
    // tell the two apart.
    return entry != nullptr ? (entry->*Get)() : -1;
}

int32_t nIndex(const CNetRanking* entry)
{
    // The entry must not be null; i_index tests it before calling.
    return static_cast<int32_t>(entry->uiGetPosition());
}

const char* strRankingNumber(void* object, int32_t value)
{
    // Looks the entry up again instead of testing value for -1: an entry that really holds -1
    // still gets its number as text, and the -1 made for a missing entry is dropped.
    return pcRankingOf(object) != nullptr ? SParam::ParamStr(value, 0) : kParamEmptyText;
}

}  // namespace

const char* SParamNetRanking::str_user_name(void* object)
{
    const CNetRanking* entry = pcRankingOf(object);
    return entry != nullptr ? entry->strGetNameShort(kRankingNameShown) : kParamEmptyText;
}
int32_t SParamNetRanking::i_user_name(void* object)
{
    // The name column's number is the entry's position, taken from i_index, and says nothing about
    // the name's text.
    return i_index(object);
}

const char* SParamNetRanking::str_rank(void* object)
{
    return strRankingNumber(object, i_rank(object));
}
int32_t SParamNetRanking::i_rank(void* object)
{
    return nNumber<&CNetRanking::nGetRank>(object);
}

const char* SParamNetRanking::str_brave(void* object)
{
    return strRankingNumber(object, i_brave(object));
}
int32_t SParamNetRanking::i_brave(void* object)
{
    return nNumber<&CNetRanking::nGetBrave>(object);
}

const char* SParamNetRanking::str_match_count(void* object)
{
    return strRankingNumber(object, i_match_count(object));
}
int32_t SParamNetRanking::i_match_count(void* object)
{
    return nNumber<&CNetRanking::nGetPlay>(object);
}

const char* SParamNetRanking::str_win_count(void* object)
{
    return strRankingNumber(object, i_win_count(object));
}
int32_t SParamNetRanking::i_win_count(void* object)
{
    return nNumber<&CNetRanking::nGetWin>(object);
}

const char* SParamNetRanking::str_lose_count(void* object)
{
    return strRankingNumber(object, i_lose_count(object));
}
int32_t SParamNetRanking::i_lose_count(void* object)
{
    return nNumber<&CNetRanking::nGetLose>(object);
}

const char* SParamNetRanking::str_index(void* object)
{
    return strRankingNumber(object, i_index(object));
}
int32_t SParamNetRanking::i_index(void* object)
{
    const CNetRanking* entry = pcRankingOf(object);
    // The test must come before nIndex, which reads the entry without one.
    return entry != nullptr ? nIndex(entry) : -1;
}
