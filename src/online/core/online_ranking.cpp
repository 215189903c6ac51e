// The online ranking client: the score and common-data uploads, the reads by range and by player,
// the decoding of the entries (another console's common data checked before any record takes it)
// and the spreading of a read into the game data and the keeper's ranking caches.
#include "online/core/online_ranking.h"

#include <algorithm>
#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/net_ranking.h"
#include "gamedata/net_user.h"
#include "online/core/cafe_net.h"
#include "online/core/net_srv_data.h"
#include "online/core/online_error.h"
#include "online/core/online_manager.h"
#include "online/core/quor_net.h"
#include "online/net/nuro_core_errors.h"

namespace online_ranking {

namespace {

// Offset within the deck data from which MakeEmpty writes 0xFF; the bytes before it stay zero.
constexpr uint32_t kDeckKindsAt = 8;
constexpr uint8_t kOrderByScore = 1;
constexpr uint8_t kUpdateReplace = 1;
constexpr uint8_t kOrderStandard = 1;
constexpr uint8_t kNoGroupFilter = 255;
constexpr uint8_t kAllTime = 2;

}  // namespace

// The order matters: the whole block is zeroed first, then the parts whose empty value is not zero
// are set.
void SRankingDetail::MakeEmpty()
{
    std::memset(aby, 0, sizeof(aby));
    Set<kCardLimit>(kNoUserCardLimit);
    uint8_t* deck = pbyGet<kDeckData>();
    // Bytes of 0xFF read back as -1 in a signed field, so the entries from this offset on do not
    // look like kind 0.
    std::memset(deck + kDeckKindsAt, 0xFF, kDeckDataBytes - kDeckKindsAt);
}

// Lays out the upload as three parts in a row: the record card, the detail block and the account
// id. A null argument leaves its part at the default: a zero card, the empty values of MakeEmpty,
// or a zero id. The two reading functions below rely on the same offsets.
void MakeCommonData(const SNetUserData* user, const _SNetUserDetailData* detail, const char* accountId,
                    uint8_t out[kCommonBytes])
{
    std::memset(out, 0, kCommonBytes);
    SRankingDetail block;
    block.MakeEmpty();
    if (user != nullptr) {
        std::memcpy(out, user->aby, kCardBytes);
        block.Set<SRankingDetail::kCardCount>(user->nGet<SNetUserData::kCardNum>());
        block.Set<SRankingDetail::kCardLimit>(user->nGet<SNetUserData::kCardLimit>());
        // The deck data is taken from the user record as raw bytes and replaces the empty pattern.
        // bGetScoreInfo writes it back at the same offset, so the two copies must change together.
        std::memcpy(block.pbyGet<SRankingDetail::kDeckData>(), user->aby + SRankingDetail::kDeckDataUserOffset, SRankingDetail::kDeckDataBytes);
    }
    if (detail != nullptr) {
        block.Set<SRankingDetail::kDraws>(static_cast<int32_t>(detail->uiDraws));
        block.Set<SRankingDetail::kWinStreak>(static_cast<int32_t>(detail->uiWinStreak));
        block.Set<SRankingDetail::kBestWinStreak>(static_cast<int32_t>(detail->uiBestWinStreak));
        block.Set<SRankingDetail::kCardsObtained>(static_cast<int32_t>(detail->uiCardsObtained));
        block.Set<SRankingDetail::kCompositions>(static_cast<int32_t>(detail->uiCompositions));
        std::memcpy(block.pbyGet<SRankingDetail::kResults>(), detail->abyResults, sizeof(detail->abyResults));
        // The stored count never exceeds the number of results the block has room for, whatever
        // the byte in the detail record says.
        block.Set<SRankingDetail::kResultCount>(std::min<int32_t>(detail->byResultCount, _SNetUserDetailData::kResults));
    }
    std::memcpy(out + kCardBytes, block.aby, kDetailBytes);
    if (accountId != nullptr) {
        // At most kAccountIdBytes - 1 characters are copied into the zeroed buffer, so a longer id
        // is cut and a zero byte still ends it.
        std::memcpy(out + kCardBytes + kDetailBytes, accountId, strnlen(accountId, kAccountIdBytes - 1));
    }
}

// Needs only the leading card part, so an entry too short for the full block can still give its
// card. The card is filled in both cases, with a fresh one on failure, and the result tells the
// caller whether it came from the entry.
bool bReadCommonCard(const uint8_t* data, size_t size, _SNetRecordCardData* card)
{
    if (data == nullptr || size < kCardBytes) {
        card->MakeFresh();
        return false;
    }
    net_record_card::CopySafeRecordCard(data, card);
    return true;
}

// Takes the full block or nothing: data that holds a card but ends before kCommonBytes gives a
// fresh card and an empty detail. Both outputs are therefore usable after a false as well.
bool bReadCommonData(const uint8_t* data, size_t size, _SNetRecordCardData* card, SRankingDetail* detail)
{
    if (data == nullptr || size < kCommonBytes) {
        card->MakeFresh();
        detail->MakeEmpty();
        return false;
    }
    net_record_card::CopySafeRecordCard(data, card);
    std::memcpy(detail->aby, data + kCardBytes, kDetailBytes);
    // The count is read unsigned, so a stored -1 appears as 4,294,967,295 and is cut too. Later
    // code narrows the count to one byte, where an unbounded 256 would turn into 0.
    if (detail->uiGet<SRankingDetail::kResultCount>() > _SNetUserDetailData::kResults) {
        detail->Set<SRankingDetail::kResultCount>(_SNetUserDetailData::kResults);
    }
    return true;
}

uint32_t uiClampRank(uint32_t rank) { return std::clamp(rank, kRankMin, kRankMax); }

}  // namespace online_ranking

namespace {

using SRankDetail = online_ranking::SRankingDetail;

// The own entry's rank as the server data's ranking position.
void KeepOwnRank(uint32_t entryId, uint32_t own, uint32_t rank)
{
    // The id 0 stands for no player. The caller's own id starts at 0, so without the first test an
    // entry with id 0 would pass for this player's when the own id is not known.
    if (entryId > 0 && entryId == own) {
        g_NetSrvData.GetData().Set<_SNetCsSrvData::kRank>(static_cast<int32_t>(online_ranking::uiClampRank(rank)));
    }
}

// Starts a request: the state while it runs, then 5 and false when offline or refused. Nothing at all
// while a sign-out is recorded.
template <class FRequest>
bool bStartRequest(uint32_t* state, uint32_t running, FRequest request)
{
    // Returns before the state is touched, so a recorded sign-out leaves it as it was.
    if (COnlineError::IsSignoutError()) {
        return false;
    }
    *state = running;
    // The running state is already stored when the request is made, because the completion handler
    // for writes reads it to learn which write has ended. When offline, the request is not called
    // at all.
    if (COnlineError::IsOffline() || request() != NURO_RESULT_SUCCESS) {
        *state = COnlineRanking::STATE_FAILED;
        return false;
    }
    return true;
}

}  // namespace

// The detail cache holds usable empty values before the first entry is decoded.
COnlineRanking::COnlineRanking() { m_DetailCache.MakeEmpty(); }

bool COnlineRanking::bTryWriteScore(const SNetUserData* user, const SNetUserDetailData* /*detail*/)
{
    nn::nex::RankingScoreData score;
    score.category = online_ranking::kCategory;
    // The score is unsigned, so a negative brave is raised to 0 first; -5 would otherwise become
    // 4,294,967,291 and rank at the top. A null user uploads 0.
    score.score = user != nullptr ? static_cast<uint32_t>(std::max(user->nGet<SNetRecordCardData::kBrave>(), 0)) : 0;
    score.orderBy = online_ranking::kOrderByScore;
    score.updateMode = online_ranking::kUpdateReplace;
    score.groups.assign(4, 0);
    score.param = 0;
    const NuroNexRankingWriteParam param{&score};
    return bStartRequest(&m_uiState, STATE_WRITING_SCORE, [&] { return nuroNexRankingWrite(&param); });
}

// Only the start of the upload is reported here. The outcome arrives in OnServiceRankingWrite,
// which moves the state to done or failed.
bool COnlineRanking::bTryUploadCommonData(const SNetUserData* user, const SNetUserDetailData* detail)
{
    uint8_t common[online_ranking::kCommonBytes];
    online_ranking::MakeCommonData(user, detail, CCafeNet::strGetMyAccountId(), common);
    // The length travels in one byte, so kCommonBytes must not grow beyond 255.
    const NuroNexRankingCommonData record{common, static_cast<uint8_t>(sizeof(common))};
    return bStartRequest(&m_uiState, STATE_UPLOADING_COMMON_DATA, [&] { return nuroNexRankingWriteCommonData(&record); });
}

bool COnlineRanking::bTryReadScore(uint32_t first)
{
    NuroNexRankingReadByRangeParam param{};
    param.category = online_ranking::kCategory;
    param.mode = 0;
    param.orderParam.orderCalculation = online_ranking::kOrderStandard;
    param.orderParam.groupIndex = online_ranking::kNoGroupFilter;
    param.orderParam.groupNum = 0;
    param.orderParam.timeScope = online_ranking::kAllTime;
    // Ranks count from 1 and offsets from 0: first 101 gives offset 100. Both 0 and 1 give offset
    // 0, the test keeping 0 - 1 from wrapping round, and a rank too far down is held at
    // kLastOffset.
    param.offset = std::min(first == 0 ? 0 : first - 1, online_ranking::kLastOffset);
    param.length = online_ranking::kReadLength;
    // bStartRequest makes the same test, but m_uiByPlayer is changed before that call; testing
    // here keeps the note of the last read's kind intact during a sign-out.
    if (COnlineError::IsSignoutError()) {
        return false;
    }
    // Tells OnServiceRankingRead how to spread the answer, so it has to be set before the request
    // starts.
    m_uiByPlayer = 0;
    return bStartRequest(&m_uiState, STATE_READING, [&] { return nuroNexRankingReadByRange(&param, &m_Handle); });
}

bool COnlineRanking::bTryReadScoreByPlayer(const SceNpId& id)
{
    if (COnlineError::IsSignoutError()) {
        return false;
    }
    const NuroNexRankingReadByUserParam param{online_ranking::kCategory, id.uiPrincipalId, 0, 0, 0};
    m_uiByPlayer = 1;
    // Both kinds of read use the one m_Handle, and the entry getters look only there, so a new
    // read replaces what they can see.
    return bStartRequest(&m_uiState, STATE_READING, [&] { return nuroNexRankingReadByUser(&param, &m_Handle); });
}

// The two uploads share this handler, and the current state tells which one has ended. A written
// score ends in its own state and common data in done; a success in another state changes nothing.
void COnlineRanking::OnServiceRankingWrite(int32_t result, const void* /*data*/)
{
    if (COnlineError::IsSignoutError()) {
        return;
    }
    if (result != 0) {
        m_uiState = STATE_FAILED;
    } else if (m_uiState == STATE_WRITING_SCORE) {
        m_uiState = STATE_SCORE_WRITTEN;
    } else if (m_uiState == STATE_UPLOADING_COMMON_DATA) {
        m_uiState = STATE_DONE;
    }
}

void COnlineRanking::OnServiceRankingRead(int32_t result, const void* /*data*/)
{
    if (COnlineError::IsSignoutError()) {
        return;
    }
    if (result != 0) {
        m_uiState = STATE_FAILED;
        return;
    }
    // Done is set before the spreading, not after it, because pEntry may set failed when an entry
    // cannot be fetched, and that must be the state that remains.
    m_uiState = STATE_DONE;
    // Starts at 0, which KeepOwnRank never matches, so without an own id no entry is taken for
    // this player's.
    uint32_t own = 0;
    COnlineManager::bGetMyPrincipalID(&own);
    if (m_uiByPlayer != 0) {
        SpreadPlayerRead(own);
    } else {
        SpreadRangeRead(own);
    }
}

// Handles a read by player, where only entry 0 is used. It goes into the second user record, the
// work data's detail if there is work data, the own rank if the ids match, and the ranking cache.
void COnlineRanking::SpreadPlayerRead(uint32_t own)
{
    SNetUserData2 user;
    _SNetUserDetailData detail;
    // The order of the two calls is fixed: the first stores the entry index that the second, which
    // takes no index, reads from. Both must succeed before any game data is changed.
    if (!bGetScoreInfo(0, &user) || !bGetScoreInfo(&detail)) {
        return;
    }
    g_GameData.pGetNetUser2()->LoadFromMemory(&user);
    if (CNetWorkData* work = g_QuorNet.pGetWorkData(); work != nullptr) {
        work->rGetUserDetailData().SetData(detail);
    }
    KeepOwnRank(user.uiGet<SNetUserData2::kUserId>(), own, user.uiGet<SNetRecordCardData::kRank>());
    CCafeNet::EntryRankingCachePrincipalID(&user, &detail);
}

// Handles a read by range: the table first gets the header with the counts, then one row per
// entry, while each entry's user and detail go to the cache by player. The page is cached last.
void COnlineRanking::SpreadRangeRead(uint32_t own)
{
    CNetRankingElement* table = g_GameData.cGetNetRankingElement();
    const int32_t n = GetScoreNum();
    // An empty answer still loads a default header into the table, and neither an entry nor a page
    // is cached.
    if (n <= 0) {
        const SNetRankingInfo empty;
        table->LoadFromNURO(&empty);
        table->LoadFromMemory(nullptr, 0);
        return;
    }
    if (!bGetRankingInfo()) {
        return;
    }
    // The total the table is told is capped at kReadableMax, so it does not offer ranks beyond
    // those that can be read.
    m_uiReadableTotal = std::min(m_Info.total, online_ranking::kReadableMax);
    SNetRankingInfo info;
    info.Set<SNetRankingInfo::kEntries>(n);
    info.Set<SNetRankingInfo::kTotal>(static_cast<int32_t>(m_uiReadableTotal));
    table->LoadFromNURO(&info);
    table->LoadFromMemory(nullptr, 0);
    int32_t page = 0;
    for (int32_t i = 0; i < n; ++i) {
        SNetRanking row;
        // A failing entry ends the spreading here. The rows before it stay in the table, but the
        // page cache is not reached.
        if (!bGetScoreInfo(i, &row)) {
            return;
        }
        table->LoadFromNURO(i, &row);
        const uint32_t rank = row.uiGet<SNetRanking::kPosition>();
        KeepOwnRank(row.uiGet<SNetRanking::kUserId>(), own, rank);
        // The page follows from the first row alone. Its rank counts from 1 and the calculation is
        // given a position from 0, so rank 1 passes 0.
        if (i == 0) {
            page = CCafeNet::CalcRankingPage(static_cast<int32_t>(rank) - 1);
        }
        SNetUserData2 user;
        _SNetUserDetailData detail;
        // Again the user is read before the detail, so that the detail comes from entry i and not
        // from the one before it.
        if (!bGetScoreInfo(i, &user) || !bGetScoreInfo(&detail)) {
            return;
        }
        CCafeNet::EntryRankingCachePrincipalID(&user, &detail);
    }
    // Reached only when each of the n entries was read, so a partly filled table is not cached as
    // a page.
    CCafeNet::EntryRankingCachePage(page, table);
}

bool COnlineRanking::bGetRankingInfo()
{
    return !COnlineError::IsSignoutError() && nuroNexRankingGetRankingInfo(&m_Handle, &m_Info) == NURO_RESULT_SUCCESS;
}

int32_t COnlineRanking::GetScoreNum() const
{
    if (COnlineError::IsSignoutError()) {
        return 0;
    }
    // A negative return from the library becomes 0, so callers treat it like an answer without
    // entries.
    return std::max(nuroNexRankingGetScoreNum(&m_Handle), 0);
}

// The one way by which the getters below reach an entry. A failed fetch or an entry without rank
// data sets the state to failed; a sign-out returns null and leaves the state alone.
const nn::nex::RankingRankData* COnlineRanking::pEntry(int32_t index)
{
    if (COnlineError::IsSignoutError()) {
        return nullptr;
    }
    NuroNexRankingScoreInfo info{};
    if (nuroNexRankingGetScoreInfo(&m_Handle, index, &info) != NURO_RESULT_SUCCESS || info.rankData == nullptr) {
        m_uiState = STATE_FAILED;
        return nullptr;
    }
    return info.rankData;
}

bool COnlineRanking::bGetScoreInfo(int32_t index, SNetRanking* row)
{
    // A null row skips pEntry, so it returns false without marking the ranking as failed. The
    // other two getters do the same.
    const nn::nex::RankingRankData* entry = row != nullptr ? pEntry(index) : nullptr;
    if (entry == nullptr) {
        return false;
    }
    *row = SNetRanking{};
    _SNetRecordCardData card;
    // An unreadable card does not fail the row: its card bytes keep their defaults and the fields
    // below are still filled from the entry.
    if (online_ranking::bReadCommonCard(entry->commonData.data(), entry->commonData.size(), &card)) {
        std::memcpy(row->aby, card.aby, sizeof(card.aby));
    }
    const int32_t rank = static_cast<int32_t>(online_ranking::uiClampRank(entry->order));
    // Set after the card is copied, so that the score and order from the ranking service replace
    // the values the player uploaded inside the card.
    row->Set<SNetRecordCardData::kBrave>(static_cast<int32_t>(entry->score));
    row->Set<SNetRecordCardData::kRank>(rank);
    // The same clamped rank is stored twice, in the card's field and as the row's own position,
    // which SpreadRangeRead uses for the page and the own rank.
    row->Set<SNetRanking::kPosition>(rank);
    row->Set<SNetRanking::kUserId>(static_cast<int32_t>(entry->principalId));
    return true;
}

bool COnlineRanking::bGetScoreInfo(int32_t index, SNetUserData2* user)
{
    const nn::nex::RankingRankData* entry = user != nullptr ? pEntry(index) : nullptr;
    if (entry == nullptr) {
        return false;
    }
    *user = SNetUserData2{};
    // Remembered for the overload that fills a detail record, which has no index parameter.
    m_uiEntryIndex = static_cast<uint32_t>(index);
    _SNetRecordCardData card;
    // On failure m_DetailCache holds the empty values, so the count, limit and deck below are
    // defaults and not leftovers of the entry decoded before.
    if (online_ranking::bReadCommonData(entry->commonData.data(), entry->commonData.size(), &card, &m_DetailCache)) {
        std::memcpy(user->aby, card.aby, sizeof(card.aby));
    }
    user->Set<SNetUserData2::kCardNum>(m_DetailCache.nGet<SRankDetail::kCardCount>());
    user->Set<SNetUserData2::kCardLimit>(m_DetailCache.nGet<SRankDetail::kCardLimit>());
    std::memcpy(user->aby + SRankDetail::kDeckDataUserOffset, m_DetailCache.pbyGet<SRankDetail::kDeckData>(), SRankDetail::kDeckDataBytes);
    user->Set<SNetUserData2::kUserId>(static_cast<int32_t>(entry->principalId));
    user->Set<SNetRecordCardData::kRank>(static_cast<int32_t>(online_ranking::uiClampRank(entry->order)));
    return true;
}

// Fetches and decodes the entry again instead of trusting m_DetailCache, so it depends on the
// earlier call only for m_uiEntryIndex.
bool COnlineRanking::bGetScoreInfo(_SNetUserDetailData* detail)
{
    const nn::nex::RankingRankData* entry = detail != nullptr ? pEntry(static_cast<int32_t>(m_uiEntryIndex)) : nullptr;
    if (entry == nullptr) {
        return false;
    }
    *detail = _SNetUserDetailData{};
    _SNetRecordCardData card;
    if (online_ranking::bReadCommonData(entry->commonData.data(), entry->commonData.size(), &card, &m_DetailCache)) {
        std::memcpy(detail->base.abyRecordCard, card.aby, sizeof(card.aby));
    }
    // Written over the copied card for the same reason as in the other getters: the service's
    // order counts, not the uploaded rank. The card is a plain byte array here, hence the free
    // function.
    SetRawField(detail->base.abyRecordCard, SNetRecordCardData::kRank,
                static_cast<int32_t>(online_ranking::uiClampRank(entry->order)));
    detail->base.uiWord = entry->principalId;
    detail->base.wCardCount = static_cast<uint16_t>(m_DetailCache.uiGet<SRankDetail::kCardCount>());
    detail->base.wCardLimit = static_cast<uint16_t>(m_DetailCache.uiGet<SRankDetail::kCardLimit>());
    detail->uiDraws = m_DetailCache.uiGet<SRankDetail::kDraws>();
    detail->uiWinStreak = m_DetailCache.uiGet<SRankDetail::kWinStreak>();
    detail->uiBestWinStreak = m_DetailCache.uiGet<SRankDetail::kBestWinStreak>();
    detail->uiCardsObtained = m_DetailCache.uiGet<SRankDetail::kCardsObtained>();
    detail->uiCompositions = m_DetailCache.uiGet<SRankDetail::kCompositions>();
    std::memcpy(detail->abyResults, m_DetailCache.pbyGet<SRankDetail::kResults>(), sizeof(detail->abyResults));
    // bReadCommonData has already limited the count to kResults, so it does not run past the
    // results copied above.
    detail->byResultCount = static_cast<uint8_t>(m_DetailCache.uiGet<SRankDetail::kResultCount>());
    return true;
}

void COnlineRanking::DiscardRanking()
{
    // After a sign-out the library is not called, but the held mark is cleared in either case.
    if (!COnlineError::IsSignoutError()) {
        nuroNexRankingDiscard(&m_Handle);
    }
    m_bHeld = false;
}
