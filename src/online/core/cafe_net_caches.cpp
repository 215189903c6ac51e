// The card-data keeper's life and caches: the ranking pages and players already looked at, the time
// the ranking was found empty, and the user cards of the last four other players downloaded, all
// taken from the online allocator at the keeper's start and given back at its end.
#include <algorithm>
#include <cstring>
#include <new>

#include "core/system/safe_memory_allocator.h"
#include "gamedata/game_data.h"
#include "gamedata/net_ranking.h"
#include "gamedata/net_user.h"
#include "gamedata/stand_in_journal.h"
#include "online/core/cafe_net.h"
#include "online/core/net_card_requests.h"
#include "online/core/net_record_card.h"
#include "online/core/net_srv_data.h"
#include "online/core/quor_net.h"
#include "platform/kernel/os_time.h"

namespace {

// Caches records from the online service in memory taken from the online allocator. The entry
// functions copy records in, and the matching apply functions write them back to the game data,
// the work data or a caller's block. Zeroed memory means empty throughout, so a reset is a plain
// memset. pCreateNuroNexAllocator has to run before Init, and Term before DestroyNuroNexAllocator.
// Without cache memory the entry functions do nothing and the apply functions return false.
constexpr int32_t kPages = 10;
constexpr uint32_t kRowsPerPage = 100;
constexpr uint32_t kPeople = 1024;
constexpr uint32_t kPartsNum = _SNetCsSrvData::kPartsNum;
constexpr uint32_t kStorageSlots = 4;
constexpr uint32_t kTicketLimit = 0x3FFFFFFF;
constexpr int64_t kDownloadPauseSeconds = 900;

struct SKeepRankRow {
    uint32_t uiPrincipalId;
    uint32_t uiRank;
    uint32_t uiScore;
    _SNetRecordCardData card;
};
// uiValid tells a cached page with no rows from a page that was never entered; uiCount alone would
// be 0 for both.
struct SKeepRankPage {
    uint32_t uiValid;
    uint32_t uiCount;
    SKeepRankRow aRow[kRowsPerPage];
};
// uiTotal is shared by the pages: the page entered last sets the total that is applied with any of
// them.
struct SKeepRankData {
    uint32_t uiTotal;
    SKeepRankPage aPage[kPages];
};

struct SKeepUserStatusData {
    uint32_t uiPrincipalId;  // 0: empty
    uint32_t uiRank;         // 0: known to have no ranking entry
    uint32_t uiCardCount;
    uint32_t uiCardLimit;
    uint32_t uiDraws;
    uint32_t uiWinStreak;
    uint32_t uiBestWinStreak;
    uint32_t uiCardsObtained;
    uint32_t uiCompositions;
    _SNetRecordCardData card;
    uint8_t abyCommon[20];  // the other player's common data (the deck's card kinds)
    uint8_t abyResults[_SNetUserDetailData::kResults];
    uint8_t byResultCount;
};

struct SKeepStorageUserData {
    _SNetCSSrvUserCardData aCard[_SNetCsSrvData::kUserCards];
    uint32_t uiPrincipalId;  // 0: free
};
// auiTicket[i] belongs to aSlot[i] and holds the ticket of its last use; the lowest ticket marks
// the slot to replace.
struct SKeepStorage {
    SKeepStorageUserData aSlot[kStorageSlots];
    uint32_t auiTicket[kStorageSlots];
};

SKeepRankData* s_pRank = nullptr;
SKeepUserStatusData* s_pPeople = nullptr;
SKeepStorage* s_pStorage = nullptr;
uint64_t s_ullRankingZero = 0;
uint64_t s_ullLastDownload = 0;
// The ticket that the next stored or reused slot receives.
uint32_t s_uiTicket = 0;

// The other player's common data in their user record: bytes 52 to 71.
constexpr uint32_t kCommonOffset = 52;

// Gives a zero-initialized T, or null when the allocator does not exist yet or has no room;
// callers keep the null and work without that cache.
template <class T>
T* pAllocate()
{
    ovra::CSafeMemoryAllocator* allocator = CCafeNet::pGetNuroNexAllocator();
    void* memory = allocator != nullptr ? allocator->Alloc(sizeof(T), ovra::MakeAllocInfo(ovra::kAllocTagGame)) : nullptr;
    return memory != nullptr ? new (memory) T{} : nullptr;
}

// Runs no destructor, so it suits only plain data such as these caches. The pointer becomes null
// even if the allocator is already gone, which makes a second call do nothing.
template <class T>
void Release(T*& p)
{
    if (p != nullptr && CCafeNet::pGetNuroNexAllocator() != nullptr) {
        CCafeNet::pGetNuroNexAllocator()->Free(p);
    }
    p = nullptr;
}

// A record card from the service, made safe to print and draw: the name cut to 16 bytes and
// terminated, each part below 287 (else the fresh card's part of that layer).
void CopySafeCard(const uint8_t* from, _SNetRecordCardData* to)
{
    // Reads a whole record card, so the source must hold at least that many bytes; longer records
    // pass their start.
    std::memcpy(to->aby, from, sizeof(to->aby));
    to->aby[_SNetRecordCardData::kNameBytes - 1] = 0;
    constexpr SRawField kParts[3] = {SNetRecordCardData::kPlate, SNetRecordCardData::kBase, SNetRecordCardData::kDecoration};
    for (uint32_t i = 0; i < 3; ++i) {
        // The cast turns a negative part number into a huge one, so one comparison covers both
        // ends of the range.
        if (static_cast<uint32_t>(nGetRawField(to->aby, kParts[i])) >= kPartsNum) {
            SetRawField(to->aby, kParts[i], _SNetRecordCardData::kFreshParts[i]);
        }
    }
}

void RenewStorageTicket()
{
    // At the limit the counter and the stored tickets restart together. If only the counter did,
    // newly used slots would look older than the rest. The cards stay cached, but their order of
    // use is forgotten.
    if (++s_uiTicket >= kTicketLimit) {
        s_uiTicket = 0;
        if (s_pStorage != nullptr) {
            std::fill(std::begin(s_pStorage->auiTicket), std::end(s_pStorage->auiTicket), 0u);
        }
    }
}

// Whether the last download started at most 900 seconds ago (false without server time).
bool isDownloadSleepTime()
{
    uint64_t now = 0;
    if (!CCafeNet::bGetCurrentTime(&now)) {
        return false;
    }
    // Both times are cut to whole seconds first. With a last download at second 1000, the pause
    // still holds at 1900 and is over at 1901.
    return static_cast<int64_t>(now / kTicksPerSecond) <= static_cast<int64_t>(s_ullLastDownload / kTicksPerSecond) + kDownloadPauseSeconds;
}

}  // namespace

// Can run again without Term: memory already held is kept and only emptied.
void CCafeNet::Init()
{
    g_StandInJournal.Record("CCafeNet::Init");
    ResetTransfer();
    ResetEnemyInfo();
    SetUpRankingCache();
    if (s_pStorage == nullptr) {
        s_pStorage = pAllocate<SKeepStorage>();
    }
    ResetStorageCache();
    // Cleared here and not in ResetStorageCache, so emptying the cards alone does not end a
    // running download pause.
    s_ullLastDownload = 0;
}

void CCafeNet::Term()
{
    g_StandInJournal.Record("CCafeNet::Term");
    Release(s_pStorage);
    CleanUpRankingCache();
}

void CCafeNet::SetUpRankingCache()
{
    if (s_pRank == nullptr) {
        s_pRank = pAllocate<SKeepRankData>();
    }
    if (s_pPeople == nullptr) {
        ovra::CSafeMemoryAllocator* allocator = pGetNuroNexAllocator();
        void* memory = allocator != nullptr
                           ? allocator->Alloc(sizeof(SKeepUserStatusData) * kPeople, ovra::MakeAllocInfo(ovra::kAllocTagGame))
                           : nullptr;
        // No constructor runs on these 1024 entries; the ResetRankingCache call below zeroes them
        // before any lookup.
        s_pPeople = static_cast<SKeepUserStatusData*>(memory);
    }
    ResetRankingCache();
}

void CCafeNet::CleanUpRankingCache()
{
    Release(s_pRank);
    Release(s_pPeople);
}

// Drops the pages, the players and the mark for an empty ranking, but keeps the memory.
void CCafeNet::ResetRankingCache()
{
    if (s_pRank != nullptr) {
        std::memset(static_cast<void*>(s_pRank), 0, sizeof(*s_pRank));
    }
    if (s_pPeople != nullptr) {
        std::memset(static_cast<void*>(s_pPeople), 0, sizeof(SKeepUserStatusData) * kPeople);
    }
    s_ullRankingZero = 0;
}

int32_t CCafeNet::CalcRankingPage(int32_t rankIndex)
{
    constexpr int32_t kLastPageStart = (kPages - 1) * static_cast<int32_t>(kRowsPerPage);
    // An index below 0 or above 900 goes to the last page: 250 gives page 2, while 950, 5000 and
    // -1 all give page 9.
    const int32_t index = rankIndex < 0 || rankIndex > kLastPageStart ? kLastPageStart : rankIndex;
    return index / static_cast<int32_t>(kRowsPerPage);
}

void CCafeNet::EntryRankingCachePage(int32_t page, const CNetRankingElement* table)
{
    if (s_pRank == nullptr || table == nullptr || page < 0 || page >= kPages) {
        return;
    }
    SKeepRankPage& p = s_pRank->aPage[page];
    std::memset(static_cast<void*>(&p), 0, sizeof(p));
    s_pRank->uiTotal = table->GetInfo().uiGet<SNetRankingInfo::kTotal>();
    // Clamped to the row array: a count of -1 becomes 0 and 130 becomes 100.
    p.uiCount = std::min<uint32_t>(static_cast<uint32_t>(std::max(table->nGetCount(), 0)), kRowsPerPage);
    for (uint32_t i = 0; i < p.uiCount; ++i) {
        const CNetRanking* row = table->pcGetNetRanking(static_cast<ENetRanking>(i));
        const SNetRanking* record = row != nullptr ? row->pGetRecord() : nullptr;
        if (record == nullptr) {
            // A missing row still counts: it stays zeroed and keeps the later rows at their index.
            continue;
        }
        SKeepRankRow& r = p.aRow[i];
        r.uiPrincipalId = record->uiGet<SNetRanking::kUserId>();
        r.uiRank = record->uiGet<SNetRecordCardData::kRank>();
        r.uiScore = record->uiGet<SNetRecordCardData::kBrave>();
        CopySafeCard(record->aby, &r.card);
    }
    // Set last, once the rows are filled; the memset above had cleared it.
    p.uiValid = 1;
}

bool CCafeNet::bApplyRankingCachePage(int32_t page)
{
    if (s_pRank == nullptr || page < 0 || page >= kPages || s_pRank->aPage[page].uiValid == 0) {
        return false;
    }
    const SKeepRankPage& p = s_pRank->aPage[page];
    CNetRankingElement* table = g_GameData.cGetNetRankingElement();
    SNetRankingInfo info;
    info.Set<SNetRankingInfo::kEntries>(static_cast<int32_t>(p.uiCount));
    info.Set<SNetRankingInfo::kTotal>(static_cast<int32_t>(s_pRank->uiTotal));
    // The info record with the entry count and total goes in before the rows.
    table->LoadFromNURO(&info);
    for (uint32_t i = 0; i < p.uiCount; ++i) {
        const SKeepRankRow& r = p.aRow[i];
        SNetRanking row;
        // The card is copied first because the brave and rank values set below are fields of the
        // card itself.
        std::memcpy(row.aby, r.card.aby, sizeof(r.card.aby));
        row.Set<SNetRecordCardData::kBrave>(static_cast<int32_t>(r.uiScore));
        row.Set<SNetRecordCardData::kRank>(static_cast<int32_t>(r.uiRank));
        row.Set<SNetRanking::kPosition>(static_cast<int32_t>(r.uiRank));
        row.Set<SNetRanking::kUserId>(static_cast<int32_t>(r.uiPrincipalId));
        table->LoadFromNURO(static_cast<int32_t>(i), &row);
    }
    return true;
}

void CCafeNet::EntryRankingCachePrincipalID(const SNetUserData2* user, const _SNetUserDetailData* detail)
{
    if (s_pPeople == nullptr || user == nullptr || detail == nullptr) {
        return;
    }
    const uint32_t id = user->uiGet<SNetUserData2::kUserId>();
    // Each id has one fixed entry, and a newcomer overwrites whoever is there: ids 3976 and 5000
    // both map to entry 904.
    SKeepUserStatusData& e = s_pPeople[id % kPeople];
    std::memset(static_cast<void*>(&e), 0, sizeof(e));
    e.uiPrincipalId = id;
    // A user whose rank is 0 is later reported as having no ranking entry, just like one entered
    // through the no-data function.
    e.uiRank = user->uiGet<SNetRecordCardData::kRank>();
    e.uiCardCount = user->uiGet<SNetUserData2::kCardNum>();
    e.uiCardLimit = user->uiGet<SNetUserData2::kCardLimit>();
    CopySafeCard(user->aby, &e.card);
    std::memcpy(e.abyCommon, user->aby + kCommonOffset, sizeof(e.abyCommon));
    e.uiDraws = detail->uiDraws;
    e.uiWinStreak = detail->uiWinStreak;
    e.uiBestWinStreak = detail->uiBestWinStreak;
    e.uiCardsObtained = detail->uiCardsObtained;
    e.uiCompositions = detail->uiCompositions;
    std::memcpy(e.abyResults, detail->abyResults, sizeof(e.abyResults));
    // Limited to the size of abyResults, so the count never points past the stored results.
    e.byResultCount = std::min<uint8_t>(detail->byResultCount, _SNetUserDetailData::kResults);
}

void CCafeNet::EntryRankingCachePrincilalIDNoData(uint32_t principalId)
{
    if (s_pPeople == nullptr) {
        return;
    }
    SKeepUserStatusData& e = s_pPeople[principalId % kPeople];
    std::memset(static_cast<void*>(&e), 0, sizeof(e));
    // The id with a rank left at 0 records that this player was looked up and has no entry.
    e.uiPrincipalId = principalId;
}

// Has three outcomes: false means the player is not cached; true with noData 1 means known to have
// no ranking entry, with nothing loaded; true with noData 0 means the user record was loaded.
bool CCafeNet::bApplyRankingCachePrincipalID(uint32_t principalId, int32_t* noData)
{
    int32_t unused = 0;
    int32_t& none = noData != nullptr ? *noData : unused;
    none = 1;
    // Id 0 marks empty entries, so searching for it would match one of them.
    if (s_pPeople == nullptr || principalId == 0) {
        return false;
    }
    const SKeepUserStatusData* found = nullptr;
    for (uint32_t i = 0; i < kPeople && found == nullptr; ++i) {
        found = s_pPeople[i].uiPrincipalId == principalId ? &s_pPeople[i] : nullptr;
    }
    if (found == nullptr) {
        return false;
    }
    if (found->uiRank == 0) {
        return true;
    }
    SNetUserData2 user;
    std::memcpy(user.aby, found->card.aby, sizeof(found->card.aby));
    user.Set<SNetRecordCardData::kRank>(static_cast<int32_t>(found->uiRank));
    user.Set<SNetUserData2::kUserId>(static_cast<int32_t>(found->uiPrincipalId));
    user.Set<SNetUserData2::kCardNum>(static_cast<int32_t>(found->uiCardCount));
    user.Set<SNetUserData2::kCardLimit>(static_cast<int32_t>(found->uiCardLimit));
    std::memcpy(user.aby + kCommonOffset, found->abyCommon, sizeof(found->abyCommon));
    g_GameData.pGetNetUser2()->LoadFromMemory(&user);
    // The detail data is filled only if work data exists; the user record is loaded and true
    // returned either way.
    if (CNetWorkData* work = g_QuorNet.pGetWorkData(); work != nullptr) {
        _SNetUserDetailData detail;
        std::memcpy(detail.base.abyRecordCard, user.aby, sizeof(detail.base.abyRecordCard));
        detail.base.uiWord = found->uiPrincipalId;
        detail.base.wCardCount = static_cast<uint16_t>(found->uiCardCount);
        detail.base.wCardLimit = static_cast<uint16_t>(found->uiCardLimit);
        detail.uiDraws = found->uiDraws;
        detail.uiWinStreak = found->uiWinStreak;
        detail.uiBestWinStreak = found->uiBestWinStreak;
        detail.uiCardsObtained = found->uiCardsObtained;
        detail.uiCompositions = found->uiCompositions;
        std::memcpy(detail.abyResults, found->abyResults, sizeof(detail.abyResults));
        detail.byResultCount = found->byResultCount;
        work->rGetUserDetailData().SetData(detail);
    }
    none = 0;
    return true;
}

void CCafeNet::EntryRankingCacheZero()
{
    uint64_t now = 0;
    // 0 means not marked, so 1 stands in when there is no server time. The mark does not expire by
    // itself; ClearRankingCacheZero or a ranking reset removes it.
    s_ullRankingZero = bGetCurrentTime(&now) && now != 0 ? now : 1;
}

bool CCafeNet::IsRankingCacheZero() { return s_ullRankingZero != 0; }

void CCafeNet::ClearRankingCacheZero() { s_ullRankingZero = 0; }

void CCafeNet::EntryStorageCache(uint32_t principalId, const _SNetCsSrvData* block)
{
    if (s_pStorage == nullptr || block == nullptr) {
        return;
    }
    uint32_t slot = kStorageSlots;
    // Stops at the first free slot; the value kStorageSlots means none was found.
    for (uint32_t i = 0; i < kStorageSlots && slot == kStorageSlots; ++i) {
        slot = s_pStorage->aSlot[i].uiPrincipalId == 0 ? i : kStorageSlots;
    }
    if (slot == kStorageSlots) {
        // With tickets 5, 3, 6 and 4, slot 1 is replaced. On equal tickets the first slot is
        // taken.
        slot = static_cast<uint32_t>(std::min_element(std::begin(s_pStorage->auiTicket), std::end(s_pStorage->auiTicket)) -
                                     std::begin(s_pStorage->auiTicket));
    }
    SKeepStorageUserData& s = s_pStorage->aSlot[slot];
    for (uint32_t i = 0; i < _SNetCsSrvData::kUserCards; ++i) {
        s.aCard[i] = *block->psUserCard(i);
    }
    s.uiPrincipalId = principalId;
    s_pStorage->auiTicket[slot] = s_uiTicket;
    RenewStorageTicket();
}

bool CCafeNet::bApplyStorageCache(_SNetCsSrvData* block, uint32_t principalId, int32_t* /*unused*/)
{
    if (s_pStorage == nullptr || block == nullptr || principalId == 0) {
        return false;
    }
    for (uint32_t slot = 0; slot < kStorageSlots; ++slot) {
        const SKeepStorageUserData& s = s_pStorage->aSlot[slot];
        if (s.uiPrincipalId != principalId) {
            continue;
        }
        // Only the user cards are cached, so the rest of the caller's block is zero after a hit. A
        // miss leaves the block untouched.
        std::memset(block->aby, 0, sizeof(block->aby));
        for (uint32_t i = 0; i < _SNetCsSrvData::kUserCards; ++i) {
            *block->psUserCard(i) = s.aCard[i];
        }
        // A hit counts as a use. With tickets 0 to 3 in slots 0 to 3, a hit on slot 0 gives it
        // ticket 4, and the next new player replaces slot 1.
        s_pStorage->auiTicket[slot] = s_uiTicket;
        RenewStorageTicket();
        return true;
    }
    return false;
}

bool CCafeNet::bCheckAccessableStorage(uint32_t principalId)
{
    if (s_pStorage != nullptr) {
        for (const SKeepStorageUserData& s : s_pStorage->aSlot) {
            // The pause matters only when all four slots hold other players, or when there is no
            // storage cache: a cached player or a free slot allows access at once.
            if (s.uiPrincipalId == principalId || s.uiPrincipalId == 0) {
                return true;
            }
        }
    }
    return !isDownloadSleepTime();
}

void CCafeNet::ResetStorageCache()
{
    if (s_pStorage != nullptr) {
        std::memset(static_cast<void*>(s_pStorage), 0, sizeof(*s_pStorage));
    }
    // Restarts with the zeroed slot tickets, so both count from the same point.
    s_uiTicket = 0;
}

// bTryDownload calls this before its own checks, so an attempt that fails to start also begins the
// pause. Without server time the earlier value stays.
void CCafeNet::UpdateLastDownloadTick()
{
    uint64_t now = 0;
    if (bGetCurrentTime(&now)) {
        s_ullLastDownload = now;
    }
}
