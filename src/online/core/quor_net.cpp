// The card mode's request layer: the work data's allocation and release, the one global object,
// and the card requests answered from the player's block.
#include "online/core/quor_net.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "battle/scene/net_entry_history.h"
#include "core/lowlib/census.h"
#include "gamedata/net_config_value.h"
#include "online/core/cafe_net.h"
#include "online/core/card_transcript.h"
#include "online/core/match_requests.h"
#include "online/core/mimic_battle_requests.h"
#include "online/core/net_match_storage.h"
#include "online/core/net_play_storage.h"
#include "online/core/net_srv_data.h"
#include "online/core/net_user_storage.h"
#include "online/core/net_util.h"
#include "online/core/online_manager.h"
#include "online/core/online_ranking.h"
#include "online/core/srv_data_request.h"
#include "online/scenes/connect_anime.h"

#include "core/memory/memory_allocator_if.h"
#include "gamedata/stand_in_journal.h"

// Constant-initialised, so the request layer is usable before any dynamic initialiser runs. A
// typical request resets the status word through this object, does its work with the net_util
// storage calls, and hands the outcome to bAnswer, which logs it and returns it unchanged. Results
// that callers pick up later sit in the work data, which exists between Initialize and Destroy, or
// in the CNetStartUserMatchResult singleton. The ranking requests instead drive the online manager
// step by step, pumping a frame between steps, and read success from the ranking client's state
// word.
constinit CQuorNet g_QuorNet;

CNetWorkData* CQuorNet::Initialize(ovra::IMemoryAllocator* allocator) {
    g_StandInJournal.Record("CQuorNet::Initialize");
    // A repeated call returns the existing work data and ignores the allocator passed in, so the
    // block is still freed through the allocator that made it.
    if (m_pWork != nullptr) {
        return m_pWork;
    }
    if (allocator == nullptr) {
        return nullptr;
    }
    void* memory = allocator->Alloc(sizeof(CNetWorkData), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (memory == nullptr) {
        return nullptr;
    }
    // The object is built in raw memory from the allocator, so a plain delete must not be used on
    // it. Destroy has to pair the explicit destructor call with Free on the same allocator, which
    // is why the allocator is remembered next.
    m_pWork = new (memory) CNetWorkData();
    m_pAllocator = allocator;
    return m_pWork;
}

void CQuorNet::Destroy() {
    g_StandInJournal.Record("CQuorNet::Destroy");
    if (m_pWork == nullptr || m_pAllocator == nullptr) {
        return;
    }
    // The destructor must run before Free, while the memory still belongs to the object. Both
    // pointers are then cleared, so a second Destroy returns early and a later Initialize
    // allocates afresh.
    m_pWork->~CNetWorkData();
    m_pAllocator->Free(m_pWork);
    m_pWork = nullptr;
    m_pAllocator = nullptr;
}

// ---- handlers ----

void CQuorNet::OnRequestMakeUserMatch()
{
    census::Updated("g_QuorNet");
    m_nStatus = 0;
    // Without work data there is no result to clear, but the status has been reset all the same.
    if (m_pWork != nullptr) {
        m_pWork->rGetMakeUserMatchResult().Clear();
    }
}

void CQuorNet::OnRequestStartUserMatch()
{
    m_nStatus = 0;
    // The start result lives in its own singleton, not in the work data, so it can be cleared even
    // before Initialize. A null record means zero all the bytes.
    CNetStartUserMatchResult::rGetInstance().SetData(nullptr);
}

void CQuorNet::OnRequestEndUserMatch()
{
    m_nStatus = 0;
    if (m_pWork != nullptr) {
        // Clearing the old booking here keeps isEndUserMatchConfirmed from reporting the previous
        // match while a new one is being booked.
        m_pWork->rGetEndUserMatchResult().Clear();
    }
}

// ---- requests ----

namespace {

// These two are entry numbers handed to nGetNetConfigValue, not amounts of play points; the cost
// itself is looked up when the battle ends.
constexpr int32_t kCfgGainBattlePlayPoints = 4;
constexpr int32_t kCfgPvPtoCpuPlayPoints = 3;

// A request's answer: the status reset before it, its transcript line after it.
bool bAnswer(const char* name, bool result)
{
    // The result is evaluated as an argument before this call, so the transcript line follows
    // whatever the request's own storage calls do.
    card_transcript::Request(name, result);
    return result;
}

// The lookup's outcome is dropped, so a caller cannot tell from the returned id that the manager
// had none. Where that matters, use bGetMyID and test its answer, as bRequestGetUserData does.
SceNpId OwnId()
{
    SceNpId id{};
    (void)COnlineManager::bGetMyPrincipalID(&id);
    return id;
}

// The play points of entry n spent and the card-draw flag cleared; false when they do not suffice.
bool bEndBattleAgainstComputer(int32_t entry)
{
    g_QuorNet.OnRequest();
    // Points are taken before the flag is touched: when the subtraction is refused, the card-draw
    // flag keeps its value and the request answers false.
    if (!net_util::sql_storage_sub_user_playpoint(nGetNetConfigValue(entry))) {
        return false;
    }
    return net_util::sql_set_battle_end_for_gacha_flag(0);
}

}  // namespace

bool bRequestGetUserDataStatus(int32_t /*wait*/)
{
    g_QuorNet.OnRequest();
    return bAnswer("GetUserDataStatus", true);
}

bool bRequestCreateUserData(int32_t /*wait*/)
{
    g_QuorNet.OnRequest();
    return bAnswer("CreateUserData", true);
}

bool bRequestGetUserData(int32_t /*wait*/)
{
    g_QuorNet.OnRequest();
    SceNpId own{};
    // The chain stops at the first failure, so the detail lookup never runs with an id that
    // bGetMyID did not supply.
    const bool ok = bGetMyID(&own) && net_util::sql_storage_get_user_data() != 0 &&
                    net_util::sql_storage_get_user_detail_data(own);
    return bAnswer("GetUserData", ok);
}

bool bRequestGetUserDetailData(const SceNpId& id, int32_t /*wait*/)
{
    g_QuorNet.OnRequest();
    return bAnswer("GetUserDetailData", net_util::sql_storage_get_user_detail_data(id));
}

bool bRequestGetUserCustomize(int32_t /*wait*/)
{
    g_QuorNet.OnRequest();
    return bAnswer("GetUserCustomize", net_util::sql_storage_get_user_customize());
}

bool bRequestChangeUserCustomize(const _SNetSetParts& parts, int32_t /*wait*/)
{
    g_QuorNet.OnRequest();
    // The check must come first: the change is reached only with parts that passed it, so a
    // refused request makes no change call.
    const bool ok = net_util::sql_storage_check_user_parts(&parts) && net_util::sql_storage_change_user_customize(&parts);
    return bAnswer("ChangeUserCustomize", ok);
}

bool bRequestDeleteActMatchFlag(int32_t /*wait*/)
{
    g_QuorNet.OnRequest();
    return bAnswer("DeleteActMatchFlag", net_util::sql_storage_delete_act_match_flag());
}

bool bRequestGetUserCard(const SceNpId& id, int32_t /*wait*/)
{
    g_QuorNet.OnRequest();
    OpenConnectAnime();
    // The result is kept in a local so that the indicator is closed on failure as well as on
    // success before the request answers.
    const bool ok = net_util::sql_storage_get_user_card(id);
    CloseConnectAnime();
    return bAnswer("GetUserCard", ok);
}

bool bRequestRemoveUserCard(const _SNetSend8Data& list, int32_t /*wait*/)
{
    g_QuorNet.OnRequest();
    // The whole list is checked before the removal call, so a list that fails its check leads to
    // no removal at all.
    const bool ok = net_util::sql_storage_check_remove_user_card(&list) && net_util::sql_storage_remove_user_card(&list);
    return bAnswer("RemoveUserCard", ok);
}

bool bRequestGetUserSecretPlan(int32_t /*wait*/)
{
    g_QuorNet.OnRequest();
    int32_t last = -1;
    // The first call fills in the number of the last plan and the second loads that plan. If the
    // first fails, the starting -1 is never converted and passed on.
    const bool ok = net_util::sql_storage_get_user_last_secretplan(&last) &&
                    net_util::sql_storage_get_user_secretplan(static_cast<EHisaku>(last));
    return bAnswer("GetUserSecretPlan", ok);
}

bool bRequestGetUserParts(int32_t /*wait*/)
{
    g_QuorNet.OnRequest();
    return bAnswer("GetUserParts", net_util::sql_storage_get_user_parts());
}

bool bRequestGetUserPlayPoint(int32_t /*wait*/)
{
    g_QuorNet.OnRequest();
    return bAnswer("GetUserPlayPoint", net_util::sql_storage_get_user_playpoint());
}

bool bRequestGetUserCardGet(int32_t /*wait*/)
{
    g_QuorNet.OnRequest();
    return bAnswer("GetUserCardGet", net_util::sql_storage_get_user_card_get());
}

bool bRequestGetUserDeckforEdit(int32_t /*a*/, int32_t /*b*/)
{
    g_QuorNet.OnRequest();
    // The own cards are loaded before the deck because the deck entries are user-card slot
    // numbers. When the cards cannot be loaded, the deck being edited is not refilled.
    const bool ok = net_util::sql_storage_get_user_card(OwnId()) && net_util::sql_storage_get_user_deck_for_edit();
    return bAnswer("GetUserDeckforEdit", ok);
}

bool bRequestEditUserDeck(const _SNetEntryDeck& deck, int32_t /*a*/, int32_t /*b*/)
{
    g_QuorNet.OnRequest();
    return bAnswer("EditUserDeck", net_util::sql_storage_edit_user_deck(&deck));
}

bool bRequestGetUserHistory(int32_t /*wait*/)
{
    g_QuorNet.OnRequest();
    return bAnswer("GetUserHistory", net_util::sql_storage_get_user_history() != 0);
}

bool bRequestGetUserHistoryDetail(uint64_t id, int32_t /*wait*/)
{
    g_QuorNet.OnRequest();
    return bAnswer("GetUserHistoryDetail", net_util::sql_storage_get_user_history_detail(id));
}

bool bRequestMakeUserMatch(const _SNetMakeUserMatch& /*request*/, int32_t wait)
{
    g_QuorNet.OnRequestMakeUserMatch();
    // With wait 0 the notification wait is skipped. bWaitNotifyCommunication returns true at once,
    // so the answer is true for any wait value; the lasting effect is the result cleared by the
    // handler.
    return bAnswer("MakeUserMatch", wait == 0 || bWaitNotifyCommunication());
}

bool bRequestMakeUserMatchConfirm(const _SNetMakeUserMatch& /*request*/, int32_t /*n*/, int32_t wait)
{
    g_QuorNet.OnRequestMakeUserMatch();
    return bAnswer("MakeUserMatchConfirm", wait == 0 || bWaitNotifyCommunication());
}

bool bRequestReadyUserMatch(int32_t wait)
{
    g_QuorNet.OnRequest();
    return bAnswer("ReadyUserMatch", wait == 0 || bWaitNotifyCommunication());
}

bool bRequestStartUserMatch(const _SNetStartUserMatch& request, int32_t /*wait*/)
{
    g_QuorNet.OnRequestStartUserMatch();
    // The handler has already zeroed the shared start record, so a refused start does not leave
    // the previous match's data there to be mistaken for this one's.
    return bAnswer("StartUserMatch", net_util::sql_storage_start_user_match(&request));
}

bool bRequestStartUserMatchConfirm(int32_t wait)
{
    // This is the same handler as for the start itself, so the shared start record is zeroed
    // again; anything needed from it has to be read before confirming.
    g_QuorNet.OnRequestStartUserMatch();
    return bAnswer("StartUserMatchConfirm", wait == 0 || bWaitNotifyCommunication());
}

bool bRequestEndUserMatch(const uint8_t* message, uint32_t size, int32_t /*wait*/)
{
    g_QuorNet.OnRequestEndUserMatch();
    CNetWorkData* work = g_QuorNet.pGetWorkData();
    // The history entry starts 8 bytes into the message, so a message must hold at least 8 +
    // kBytes bytes; one byte fewer is refused before anything is copied. Bytes after the entry are
    // ignored.
    constexpr uint32_t kEntryAt = 8;
    if (message == nullptr || size < kEntryAt + _SNetEntryHistory::kBytes || work == nullptr) {
        return bAnswer("EndUserMatch", false);
    }
    // One static entry is reused by each call and overwritten in full by the copy, so this
    // function must not run on two threads at once.
    static _SNetEntryHistory s_Entry;
    std::memcpy(&s_Entry, message + kEntryAt, _SNetEntryHistory::kBytes);
    // Read before the booking, which may change the value in the same block; the log line shows
    // both the old and the new one.
    const int32_t braveBefore = pGetNetSrvData()->GetData().nGet<_SNetCsSrvData::kBrave>();
    const bool ok = net_util::sql_storage_end_user_match(&s_Entry, &work->rGetEndUserMatchResult());
    if (ok) {
        const _SNetCsSrvData& block = pGetNetSrvData()->GetData();
        // The history index names the slot after the newest entry, so the booked match is one slot
        // back in the ring. Adding kHistorySlots before subtracting keeps the unsigned sum from
        // wrapping: index 0 gives kHistorySlots - 1, index 1 gives slot 0.
        const uint32_t slot = (static_cast<uint32_t>(block.nGet<_SNetCsSrvData::kHistoryIndex>()) +
                               _SNetCsSrvData::kHistorySlots - 1) % _SNetCsSrvData::kHistorySlots;
        char line[96];
        std::snprintf(line, sizeof(line), "match booked result=%d brave %d -> %d streak %u",
                      static_cast<int>(block.psHistory(slot)->nGet<_SNetCSSrvHistory::kResult>()),
                      static_cast<int>(braveBefore), static_cast<int>(block.nGet<_SNetCsSrvData::kBrave>()),
                      static_cast<unsigned>(block.nGet<_SNetCsSrvData::kWinStreak>()));
        card_transcript::Line(line);
    }
    return bAnswer("EndUserMatch", ok);
}

bool bRequestEndUserMatchConfirm(int32_t wait)
{
    // The booking is confirmed as soon as it is made: the confirmation leaves its result alone.
    g_QuorNet.OnRequest();
    return bAnswer("EndUserMatchConfirm", wait == 0 || bWaitNotifyCommunication());
}

bool isEndUserMatchConfirmed()
{
    CNetWorkData* work = g_QuorNet.pGetWorkData();
    // False without work data and after OnRequestEndUserMatch has cleared the result; it turns
    // true once a booking leaves byBooked nonzero.
    return work != nullptr && work->rGetEndUserMatchResult().GetData().byBooked != 0;
}

bool bRequestCancelUserMatch(int32_t wait)
{
    g_QuorNet.OnRequest();
    return bAnswer("CancelUserMatch", wait == 0 || bWaitNotifyCommunication());
}

bool bRequestGetIsExistUserMatch(uint32_t /*id*/, int32_t wait)
{
    g_QuorNet.OnRequest();
    return bAnswer("GetIsExistUserMatch", wait == 0 || bWaitNotifyCommunication());
}

bool bRequestGetMatchMenu(int32_t /*wait*/)
{
    g_QuorNet.OnRequest();
    return bAnswer("GetMatchMenu", net_util::sql_storage_get_match_menu());
}

bool bRequestStartCpuMatch(int32_t wait)
{
    g_QuorNet.OnRequest();
    return bAnswer("StartCpuMatch", wait == 0 || bWaitNotifyCommunication());
}

bool bRequestEndCpuMatch(int32_t /*match*/, int32_t wait)
{
    g_QuorNet.OnRequest();
    return bAnswer("EndCpuMatch", wait == 0 || bWaitNotifyCommunication());
}

int32_t nGetUserMatchWord()
{
    CNetWorkData* work = g_QuorNet.pGetWorkData();
    // Reads the side from the prepared match. Without work data the answer is 0, which a caller
    // cannot tell apart from a stored side of 0.
    return work != nullptr ? work->rGetMakeUserMatchResult().GetData().nGet<_SNetMakeUserMatchResult::kSide>() : 0;
}

bool bRequestSpendItem(ENetItem item, uint64_t userCard, int32_t /*wait*/)
{
    g_QuorNet.OnRequest();
    // The item is subtracted only after the check accepts it; userCard goes to the subtraction
    // alone and plays no part in the check.
    const bool ok = net_util::sql_storage_check_use_item(item) && net_util::sql_storage_sub_user_item(item, userCard);
    return bAnswer("SpendItem", ok);
}

bool bRequestComposeUserCard(const _SNetComposeUserCard& request, int32_t /*wait*/)
{
    g_QuorNet.OnRequest();
    // The own cards are read again after a composition so that the owned-card table reflects it.
    // The reload is part of the answer, so false can also mean that only the reload failed.
    const bool ok = net_util::sql_storage_compose_user_card(&request) && net_util::sql_storage_get_user_card(OwnId());
    return bAnswer("ComposeUserCard", ok);
}

bool bRequestEndCpuGainBattle() { return bAnswer("EndCpuGainBattle", bEndBattleAgainstComputer(kCfgGainBattlePlayPoints)); }

bool bRequestEndPvPtoCpuBattle() { return bAnswer("EndPvPtoCpuBattle", bEndBattleAgainstComputer(kCfgPvPtoCpuPlayPoints)); }

bool bWriteStatisticsData(int32_t /*kind*/, const void* /*data*/) { return true; }
bool bSetNickName() { return true; }
bool bVerifyString(const char* /*text*/) { return true; }
// The wait paths of the match requests rest on this returning at once; a version that could return
// false would change their answers for nonzero wait values.
bool bWaitNotifyCommunication() { return true; }
void SystemEvent2() {}

bool bGetMyID(SceNpId* id) { return COnlineManager::bGetMyPrincipalID(id); }
bool bGetMyNpId(SceNpId& id) { return COnlineManager::bGetMyPrincipalID(&id); }

bool bMyNpId(const SceNpId& id)
{
    SceNpId own{};
    // Without an own id the comparison is skipped, so the empty local id never matches a caller's
    // empty id.
    return COnlineManager::bGetMyPrincipalID(&own) && bSameNpId(own, id);
}

bool bIsValidNpId(const SceNpId& id) { return CCafeNet::IsValidPrincipalID(id.uiPrincipalId); }

CNetStartUserMatchResult& CNetStartUserMatchResult::rGetInstance()
{
    static constinit CNetStartUserMatchResult s_Result;
    return s_Result;
}

void CNetStartUserMatchResult::SetData(const uint8_t* record)
{
    // Null is the clear request and must be caught before the memcpy. Any other record must have
    // at least kBytes readable bytes, since no size is passed.
    if (record == nullptr) {
        std::memset(m_aby, 0, kBytes);
        return;
    }
    std::memcpy(m_aby, record, kBytes);
}

// ---- the ranking requests ----

namespace {

// One frame of the waits, as the card data's port pumps it.
void PumpFrame() { rGetSrvDataPort().pfnPump(); }

// Calls one step of a ranking operation once per frame until it reports its end.
template <class FStep>
void RunRankingStep(FStep step)
{
    // The step runs at least once, and no frame is pumped if it ends on the first call. There is
    // no timeout, so a step must also return true when its operation fails; failure is then read
    // from the state word.
    while (!step()) {
        PumpFrame();
    }
}

COnlineRanking* pRanking() { return COnlineManager::GetInstance()->pGetRanking(); }

// The ranking client's state word; without the client nothing can have run: failed.
uint32_t uiRankingState()
{
    const COnlineRanking* ranking = pRanking();
    // A missing client reads as failed, so code that has passed a bRankingFailed check may use
    // pRanking() without another null test.
    return ranking != nullptr ? ranking->uiGetState() : COnlineRanking::STATE_FAILED;
}

bool bRankingFailed() { return uiRankingState() == COnlineRanking::STATE_FAILED; }

// The state word back to 0 and the last read's entries discarded.
void ResetRanking()
{
    // Run before a read so that a failure or entries left by an earlier operation are not taken
    // for the new one's.
    if (COnlineRanking* ranking = pRanking(); ranking != nullptr) {
        ranking->SetState(COnlineRanking::STATE_IDLE);
        ranking->DiscardRanking();
    }
}

constexpr uint32_t kRankingPageSize = 100;
constexpr uint32_t kRankingReadLimit = 1000;

}  // namespace

bool bRequestGetUserRanking(const _SNetGetRanking& request, int32_t /*wait*/)
{
    g_QuorNet.OnRequest();
    // Positions count from 1 and CalcRankingPage is given a zero-based index: a request of 0 or 1
    // passes 0, a request of 101 passes 100.
    const int32_t position = request.uiStartIndex == 0 ? 1 : static_cast<int32_t>(request.uiStartIndex);
    // The remembered empty ranking is tested before the page cache, so it answers false without
    // contacting the service.
    if (CCafeNet::IsRankingCacheZero()) {
        return bAnswer("GetUserRanking", false);
    }
    const int32_t page = CCafeNet::CalcRankingPage(position - 1);
    // A page already cached is applied at once, before the ranking client is reset or the
    // indicator opened.
    if (CCafeNet::bApplyRankingCachePage(page)) {
        return bAnswer("GetUserRanking", true);
    }
    COnlineManager* manager = COnlineManager::GetInstance();
    ResetRanking();
    OpenConnectAnime();
    SceNpId own{};
    if (bGetMyNpId(own)) {
        // The own score is read first. Its failure does not stop the request, because ResetRanking
        // clears the state again before the first page.
        RunRankingStep([&] { return manager->bReadScoreByPlayer(own); });
    }
    uint32_t limit = kRankingReadLimit;
    // Each pass reads one page, starting at 1, 101, 201 and so on. All pages up to the limit are
    // read, not just the wanted one.
    for (uint32_t start = 1;; start += kRankingPageSize) {
        ResetRanking();
        RunRankingStep([&] { return manager->bReadScore(start); });
        if (bRankingFailed()) {
            // Only a failure on the first page marks the ranking as empty. A later failure still
            // makes this request false, but leaves that mark unset so the next request can try
            // again.
            if (start == 1) {
                CCafeNet::EntryRankingCacheZero();
            }
            break;
        }
        const COnlineRanking* ranking = pRanking();
        // The limit only ever shrinks: it starts at 1000 and drops to the readable total when that
        // is lower.
        if (ranking->uiGetReadableTotal() < limit) {
            limit = ranking->uiGetReadableTotal();
        }
        // True once this page reaches the limit. With 250 readable entries, starts 1 and 101 go on
        // (101 and 201 are not above 250) and 201 ends it (301 is). With the full 1000, the page
        // from 901 is the last.
        if (start + kRankingPageSize > limit) {
            // Every readable page is read. The wanted one comes from the cache; a ranking nobody has
            // entered caches no page and leaves the table empty, which is an answer, not a failure.
            static_cast<void>(CCafeNet::bApplyRankingCachePage(page));
            CloseConnectAnime();
            return bAnswer("GetUserRanking", true);
        }
    }
    CloseConnectAnime();
    return bAnswer("GetUserRanking", false);
}

bool bRequestScoreByPlayer(const SceNpId& id)
{
    g_QuorNet.OnRequest();
    int32_t noData = 0;
    // A cache hit covers both a known score and a remembered absence; noData tells them apart, and
    // neither starts a new read.
    if (CCafeNet::bApplyRankingCachePrincipalID(id.uiPrincipalId, &noData)) {
        return bAnswer("ScoreByPlayer", noData == 0 && !bRankingFailed());
    }
    COnlineManager* manager = COnlineManager::GetInstance();
    ResetRanking();
    OpenConnectAnime();
    RunRankingStep([&] { return manager->bReadScoreByPlayer(id); });
    CloseConnectAnime();
    const COnlineRanking* ranking = pRanking();
    // A read can end without failing and still return no entry, so the entry count is tested as
    // well as the state word.
    const bool scored = ranking != nullptr && ranking->GetScoreNum() > 0;
    if (!scored || bRankingFailed()) {
        CCafeNet::EntryRankingCachePrincilalIDNoData(id.uiPrincipalId);
    }
    return bAnswer("ScoreByPlayer", scored && !bRankingFailed());
}

bool bWriteScore(const SNetUserData* user, const _SNetUserDetailData* detail, int32_t noIndicator)
{
    COnlineManager* manager = COnlineManager::GetInstance();
    if (COnlineRanking* ranking = pRanking(); ranking != nullptr) {
        // Only the state word is reset here; unlike ResetRanking, this keeps the entries of the
        // last ranking read.
        ranking->SetState(COnlineRanking::STATE_IDLE);
    }
    if (noIndicator == 0) {
        OpenConnectAnime();
    }
    RunRankingStep([&] { return manager->bWriteScore(user, detail); });
    if (noIndicator == 0) {
        CloseConnectAnime();
    }
    return bAnswer("WriteScore", !bRankingFailed());
}

bool bDeleteSrvData()
{
    COnlineManager* manager = COnlineManager::GetInstance();
    if (manager->GetSignedState() != COnlineManager::kSignedIn) {
        if (manager->SignIn()) {
            // Signed-out is the waiting state. The loop ends on any other state, so a refusal ends
            // it too, and the state has to be tested again before the service is opened.
            while (manager->GetSignedState() == COnlineManager::kSignedOut) {
                PumpFrame();
            }
        }
        // The service is opened only after a sign-in that succeeded here and only when it is not
        // open yet. A player who was signed in on entry skips this whole block.
        if (manager->GetSignedState() == COnlineManager::kSignedIn && !manager->isServiceSignedIn() &&
            manager->OpenService()) {
            while (manager->isServiceOpenPending()) {
                PumpFrame();
            }
        }
    }
    SceNpId own{};
    return bAnswer("DeleteSrvData", bGetMyNpId(own));
}

bool bRequestGetUserData2(const SceNpId& id, int32_t /*wait*/)
{
    g_QuorNet.OnRequest();
    return bAnswer("GetUserData2", net_util::sql_storage_get_user_data2(id));
}
