// Booking a card match into the player's block (brave, counts, streaks, card-limit rises, the match
// flags, the history ring and the unlocks) and the reads and changes of plans, parts and the
// customisation.
#include "online/core/net_match_storage.h"

#include <algorithm>
#include <cstring>

#include "battle/scene/net_entry_history.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/net_config_value.h"
#include "gamedata/net_parts.h"
#include "gamedata/net_user.h"
#include "gamedata/net_user_hisaku.h"
#include "gamedata/net_user_parts.h"
#include "online/core/match_requests.h"
#include "online/core/net_card_records.h"
#include "online/core/net_date.h"
#include "online/core/net_play_storage.h"
#include "online/core/net_srv_data.h"
#include "online/core/net_util.h"
#include "online/core/online_error.h"
#include "online/core/online_manager.h"
#include "online/core/quor_net.h"
#include "online/core/srv_data_request.h"

namespace net_util {

namespace {

using S = _SNetCsSrvData;
using H = _SNetCSSrvHistory;
using E = _SNetEntryHistory;

// Configuration entries.
constexpr int32_t kEntryMatchCost = 3;
constexpr int32_t kEntryWinsPerDraw = 5;
constexpr int32_t kEntryTopCardLimit = 318;
constexpr int32_t kEntryBattlesPerLimit = 319;
constexpr int32_t kEntryWinsPerLimit = 320;
// History results.
constexpr int32_t kResultLost = 0;
constexpr int32_t kResultWon = 1;
constexpr int32_t kResultDrawn = 2;
// Default wins are counted among the last ten matches; a default win gains (20 - n) / 20.
constexpr uint32_t kDefaultWinWindow = 10;
constexpr int32_t kDefaultWinScale = 20;
// Acquisition types of parts and plans.
constexpr int32_t kGetAlways = 1;
constexpr int32_t kGetByBrave = 2;
constexpr int32_t kGetByBattles = 3;
constexpr int32_t kGetByWins = 4;
// The categories are the part layers 1 to 3, kept at indexes 0 to 2.
constexpr int32_t kPartCategories = 3;

uint32_t DefaultOwnPrincipalId()
{
    // Stays 0 if the call supplies no id, since its result is not looked at.
    uint32_t own = 0;
    COnlineManager::bGetMyPrincipalID(&own);
    return own;
}

PFN_OwnPrincipalId s_pfnOwnId = DefaultOwnPrincipalId;

CNetSrvData& MatchSrv() { return *pGetNetSrvData(); }

uint32_t uiWinner(const E& entry) { return static_cast<uint32_t>(nGetRawField(entry.abyResult, E::kWinner)); }

// 1 won, 0 lost (a valid winner, another id), 2 drawn (no valid winner).
int32_t nMatchResult(const E& entry)
{
    const uint32_t winner = uiWinner(entry);
    // Tested before the comparison with the own id, so that an own id of 0 cannot turn a match
    // without a winner into a win.
    if (winner == 0) {
        return kResultDrawn;
    }
    return winner == s_pfnOwnId() ? kResultWon : kResultLost;
}

// Whether the acquisition rule grants with these totals.
bool isGranted(int32_t type, int32_t threshold, int32_t brave, int32_t battles, int32_t wins)
{
    switch (type) {
    case kGetAlways:
        return true;
    case kGetByBrave:
        // Thresholds are inclusive: a threshold of 100 is met at exactly 100.
        return brave >= threshold;
    case kGetByBattles:
        return battles >= threshold;
    case kGetByWins:
        return wins >= threshold;
    default:
        return false;
    }
}

const CNetParts* pcPart(int32_t part)
{
    const CNetParts* p = g_GameData.cGetNetPartsElement()->pcGetNetParts(static_cast<ENetParts>(part));
    // An entry without a record counts as no part at all, so callers need only one null test.
    return p != nullptr && p->pGetRecord() != nullptr ? p : nullptr;
}

const CHisaku* pcPlan(int32_t plan)
{
    const CHisaku* p = g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(plan));
    return p != nullptr && p->pGetRecord() != nullptr ? p : nullptr;
}

// A part not owned that the totals grant.
bool isNewPart(int32_t part, int32_t brave, int32_t battles, int32_t wins)
{
    const CNetParts* p = pcPart(part);
    // Owned parts are never new, so once a part is granted the same totals no longer select it.
    return p != nullptr && !MatchSrv().bPartsGet(part) &&
           isGranted(p->nGetCondition(), p->nGetConditionValue(), brave, battles, wins);
}

bool isNewPlan(int32_t plan, int32_t brave, int32_t battles, int32_t wins)
{
    const CHisaku* p = pcPlan(plan);
    return p != nullptr && !MatchSrv().bHisakuGet(plan) && isGranted(p->nGetget_type(), p->nGetget_value(), brave, battles, wins);
}

// Whether count is a multiple of every (of -1 always; of 0 never).
bool isMultiple(uint32_t count, int32_t every) { return every != 0 && int64_t{count} % every == 0; }

}  // namespace

void SetOwnPrincipalIdSource(PFN_OwnPrincipalId source) { s_pfnOwnId = source != nullptr ? source : DefaultOwnPrincipalId; }

bool sql_storage_start_user_match(const _SNetStartUserMatch* request)
{
    if (request == nullptr) {
        return false;
    }
    // Changes the block in memory only; no save is requested here.
    MatchSrv().GetData().Set<S::kLastHisaku>(request->byHisaku);
    return true;
}

bool sql_storage_end_user_match(const _SNetEntryHistory* entry, CNetEndUserMatchResult* result)
{
    // A failed save keeps the booked match in memory.
    if (!sql_storage_set_end_user_match(entry, result) || !bWriteSrvData(1)) {
        // Reached when the booking is refused as well as when the save fails. After a refusal the
        // save is not attempted.
        COnlineError::AddAppError(ONLINE_APP_ERROR_COMMUNICATION);
        return false;
    }
    return true;
}

bool sql_storage_set_end_user_match(const _SNetEntryHistory* entry, CNetEndUserMatchResult* result)
{
    CNetWorkData* work = g_QuorNet.pGetWorkData();
    // The match cost is last in the chain, so no play points are taken when an argument or the
    // work data is missing. If the cost cannot be taken, nothing is booked.
    if (entry == nullptr || result == nullptr || work == nullptr ||
        !sql_storage_sub_user_playpoint(nGetNetConfigValue(kEntryMatchCost))) {
        return false;
    }
    S& block = MatchSrv().GetData();
    const CNetMakeUserMatchResult& made = work->rGetMakeUserMatchResult();
    // A local copy that is filled below and put back with SetData. Until then the result object
    // keeps its old content.
    _SNetEndUserMatchResult r = result->GetData();
    // Both cards are taken before the block's totals change.
    std::memcpy(r.aRecordCard[0].aby, g_GameData.pGetNetUser()->GetData().aby, sizeof(r.aRecordCard[0].aby));
    r.aRecordCard[1] = made.GetRecordCard();
    r.byLimitByWins = 0;
    r.byLimitByBattles = 0;
    int32_t cardDraw = 0;

    const int32_t brave = block.nGet<S::kBrave>();
    int32_t next = brave;
    const int32_t limitTop = nGetNetConfigValue(kEntryTopCardLimit);
    switch (nMatchResult(*entry)) {
    case kResultWon: {
        // The match set-up supplied the brave after a win as a total, so the gain is its distance
        // from the current brave.
        int32_t gain = made.nGetBraveAfterWin() - brave;
        if (nGetRawField(entry->abyResult, E::kDefaultWin) != 0) {
            // Multiplied before dividing to keep precision: a gain of 30 with 4 earlier default
            // wins gives 30 x 16 / 20 = 24. This match is not counted, because it enters the
            // history only further down.
            gain = gain * (kDefaultWinScale - sql_get_fusenshou_num()) / kDefaultWinScale;
        }
        next = brave + gain;
        // The count including this win is what the draw and card-limit rules test.
        const uint32_t wins = block.uiGet<S::kWins>() + 1;
        block.Set<S::kWins>(static_cast<int32_t>(wins));
        const uint32_t streak = block.uiGet<S::kWinStreak>() + 1;
        block.Set<S::kWinStreak>(static_cast<int32_t>(streak));
        if (streak > block.uiGet<S::kBestWinStreak>()) {
            // Raised by one, which equals the new streak when the best was level with the old one.
            block.Set<S::kBestWinStreak>(block.nGet<S::kBestWinStreak>() + 1);
        }
        // A missing entry, or one below 1, earns a draw with every win.
        cardDraw = isMultiple(wins, std::max(1, nGetNetConfigValue(kEntryWinsPerDraw))) ? 1 : 0;
        // With one rise every 10 wins, win 20 raises the limit and win 21 does not. A limit
        // already at the top stays there.
        if (block.nGet<S::kCardLimit>() < limitTop && isMultiple(wins, nGetNetConfigValue(kEntryWinsPerLimit))) {
            r.byLimitByWins = 1;
            block.Set<S::kCardLimit>(block.nGet<S::kCardLimit>() + 1);
        }
        break;
    }
    case kResultLost:
        // Taken as supplied; the default-win scaling applies to wins only.
        next = made.nGetBraveAfterLoss();
        block.Set<S::kWinStreak>(0);
        block.Set<S::kLosses>(block.nGet<S::kLosses>() + 1);
        break;
    // A draw leaves the brave as it was but ends the win streak.
    default:
        block.Set<S::kDraws>(block.nGet<S::kDraws>() + 1);
        block.Set<S::kWinStreak>(0);
        break;
    }
    r.nBraveBefore = brave;
    r.nBraveAfter = next;
    block.Set<S::kBrave>(next);
    // Counted for each outcome, unlike the wins above.
    const uint32_t battles = block.uiGet<S::kBattles>() + 1;
    block.Set<S::kBattles>(static_cast<int32_t>(battles));
    r.byBooked = 1;
    // Reads the limit again after a possible rise by wins, so one match can raise it twice. With a
    // top of 50 and a limit of 49, the rise by wins reaches 50 and this one is skipped.
    if (block.nGet<S::kCardLimit>() < limitTop && isMultiple(battles, nGetNetConfigValue(kEntryBattlesPerLimit))) {
        r.byLimitByBattles = 1;
        block.Set<S::kCardLimit>(block.nGet<S::kCardLimit>() + 1);
    }
    // The player's data holds its own copy of the limit, which has to follow the block.
    g_GameData.pGetNetUser()->GetData().Set<SNetUserData::kCardLimit>(block.nGet<S::kCardLimit>());
    r.byCardDraw = static_cast<uint8_t>(cardDraw);
    sql_set_battle_end_for_gacha_flag(cardDraw);
    // Must stay after the default-win scaling, which would otherwise count this match among the
    // earlier ones.
    sql_storage_entry_user_history(entry);
    // Stored before the next call, because that function reads the result, adds its part and plan
    // counts and stores it again.
    result->SetData(r);
    sql_storage_update_parts_secretplan(next, static_cast<int32_t>(battles), block.nGet<S::kWins>(), result);
    // Fetched again to pick up those counts. Storing the old copy below would wipe them out.
    r = result->GetData();
    sql_storage_get_user_card_count(&r.wCardCount);
    result->SetData(r);
    return true;
}

bool sql_set_battle_end_for_gacha_flag(int32_t flag)
{
    S& block = MatchSrv().GetData();
    // Set on every booking, so a match that earns no draw also clears a draw left from before.
    block.Set<S::kCardDraw>(flag);
    block.Set<S::kMatchInProgress>(0);
    block.Set<S::kActiveMatch>(1);
    return true;
}

bool sql_storage_delete_act_match_flag()
{
    S& block = MatchSrv().GetData();
    // Undoes the active-match and card-draw flags set by sql_set_battle_end_for_gacha_flag. The
    // in-progress flag is left alone.
    block.Set<S::kActiveMatch>(0);
    block.Set<S::kCardDraw>(0);
    return true;
}

int32_t sql_get_fusenshou_num()
{
    int32_t count = 0;
    ForEachRecentHistory(MatchSrv().GetData(), kDefaultWinWindow, [&count](uint32_t, const H& h) {
        count += h.nGet<H::kDefaultWin>() != 0 ? 1 : 0;
    });
    return count;
}

bool sql_storage_entry_user_history(const _SNetEntryHistory* entry)
{
    if (entry == nullptr) {
        return false;
    }
    S& block = MatchSrv().GetData();
    // The stored index names the slot to write next. The remainder brings any stored value into
    // the ring, so psHistory gets a valid slot.
    const uint32_t index = static_cast<uint32_t>(block.nGet<S::kHistoryIndex>()) % S::kHistorySlots;
    // After the last slot the index returns to 0, and the oldest entry is then overwritten.
    block.Set<S::kHistoryIndex>(static_cast<int32_t>((index + 1) % S::kHistorySlots));
    H& h = *block.psHistory(index);
    // The slot may hold an old match, so it is emptied before the new fields go in.
    h.MakeEmpty();
    h.Set<H::kResult>(nMatchResult(*entry));
    const uint32_t own = s_pfnOwnId();
    const uint32_t side0 = entry->aSide[0].uiGet<_SNetHistorySide2::kAccountId>();
    const uint32_t side1 = entry->aSide[1].uiGet<_SNetHistorySide2::kAccountId>();
    // If the own id is on neither side, side 0's account is recorded.
    h.Set<H::kOtherAccountId>(static_cast<int32_t>(side0 == own ? side1 : side0));
    Date now(-1, STANDARD_TIME_TOKYO);
    // Stays 0 without network time, and the match is still recorded. Otherwise it is the Tokyo
    // tick.
    uint64_t tick = 0;
    if (now.Initialize(TIME_TYPE_NETWORK)) {
        now.GetTick(tick);
    }
    h.SetTime(tick);
    h.Set<H::kEntryByte>(nGetRawField(entry->abyResult, E::kEntryByte));
    h.Set<H::kEntryValue>(nGetRawField(entry->abyResult, E::kEntryValue));
    for (uint32_t s = 0; s < 2; ++s) {
        // The sides keep the entry's order; the player's own side is not moved to the front.
        std::memcpy(h.pbyGetSide(s), entry->aSide[s].aby, sizeof(entry->aSide[s].aby));
    }
    std::memcpy(h.aby + H::kName.uiOffset, entry->abyResult + E::kName.uiOffset, H::kName.uiLength);
    // The copy takes the whole field, so the last byte is forced to 0 in case the entry's name
    // fills it.
    h.aby[H::kName.uiOffset + H::kName.uiLength - 1] = 0;
    h.Set<H::kDefaultWin>(nGetRawField(entry->abyResult, E::kDefaultWin));
    h.Set<H::kValid>(1);
    h.Set<H::kForfeit>(0);
    return true;
}

bool sql_storage_get_parts_get_num(int32_t brave, int32_t battles, int32_t wins, int32_t category, int32_t* out)
{
    if (out == nullptr) {
        return false;
    }
    int32_t count = 0;
    for (int32_t part = 0; part < static_cast<int32_t>(S::kPartsNum); ++part) {
        const CNetParts* p = pcPart(part);
        // The null test has to come first because the layer is read through p.
        count += p != nullptr && p->nGetLayer() == category && isNewPart(part, brave, battles, wins) ? 1 : 0;
    }
    *out = count;
    return true;
}

bool sql_storage_update_parts_secretplan(int32_t brave, int32_t battles, int32_t wins, CNetEndUserMatchResult* result)
{
    // All counting comes before any granting. Once a part or plan is marked as owned it is no
    // longer new, and the counts would come out as 0.
    int32_t parts[kPartCategories] = {};
    for (int32_t c = 0; c < kPartCategories; ++c) {
        if (!sql_storage_get_parts_get_num(brave, battles, wins, c + 1, &parts[c])) {
            return false;
        }
    }
    int32_t plans = 0;
    int32_t lastPlan = 0;
    for (int32_t plan = 0; plan < static_cast<int32_t>(S::kHisakuNum); ++plan) {
        if (isNewPlan(plan, brave, battles, wins)) {
            ++plans;
            // Ends as the highest new plan id. With no new plan it stays 0, so the plan count is
            // needed to tell that from plan 0.
            lastPlan = plan;
        }
    }
    // A null result only skips the report; the parts and plans are still granted.
    if (result != nullptr) {
        _SNetEndUserMatchResult r = result->GetData();
        for (int32_t c = 0; c < kPartCategories; ++c) {
            r.abyPartsCount[c] = static_cast<uint8_t>(parts[c]);
        }
        r.wPlanCount = static_cast<uint16_t>(plans);
        r.wLastPlan = static_cast<uint16_t>(lastPlan);
        result->SetData(r);
    }
    // Every granted part becomes owned, whatever its category.
    for (int32_t part = 0; part < static_cast<int32_t>(S::kPartsNum); ++part) {
        // Parts of a layer outside 1 to 3 are granted here too, although none of the three counts
        // includes them.
        if (isNewPart(part, brave, battles, wins)) {
            MatchSrv().SetPartsGet(part);
        }
    }
    for (int32_t plan = 0; plan < static_cast<int32_t>(S::kHisakuNum); ++plan) {
        if (isNewPlan(plan, brave, battles, wins)) {
            MatchSrv().SetHisakuGet(plan);
        }
    }
    return true;
}

bool sql_storage_get_user_last_secretplan(int32_t* out)
{
    if (out == nullptr) {
        return false;
    }
    *out = MatchSrv().GetData().nGet<S::kLastHisaku>();
    return true;
}

bool sql_storage_get_user_secretplan(EHisaku plan)
{
    // Room for every plan, so n cannot run past the end.
    SNetUserSecretPlan list[S::kHisakuNum];
    int32_t n = 0;
    for (int32_t h = 0; h < static_cast<int32_t>(S::kHisakuNum); ++h) {
        if (MatchSrv().bHisakuGet(h)) {
            list[n] = SNetUserSecretPlan{};
            // Positions have no gaps and follow the plan ids: with plans 2 and 5 owned, plan 2
            // gets position 0 and plan 5 position 1.
            list[n].Set<SNetUserSecretPlan::kPosition>(n);
            list[n].Set<SNetUserSecretPlan::kHisaku>(h);
            ++n;
        }
    }
    (void)g_GameData.cGetNetUserHisakuElement()->LoadFromMemory(list, n, static_cast<int32_t>(plan));
    // Tells whether any plan is owned, not whether the load worked. The load is also called with
    // an empty list.
    return n > 0;
}

bool sql_storage_get_user_parts()
{
    // Static, so the list is shared by all calls and is not kept on the stack. Entries from n
    // onward may be left from an earlier call, and only the first n count.
    static SNetUserParts s_aList[S::kPartsNum];
    int32_t n = 0;
    for (int32_t part = 0; part < static_cast<int32_t>(S::kPartsNum); ++part) {
        if (MatchSrv().bPartsGet(part)) {
            s_aList[n] = SNetUserParts{};
            s_aList[n].Set<SNetUserParts::kPosition>(n);
            s_aList[n].Set<SNetUserParts::kParts>(part);
            ++n;
        }
    }
    (void)g_GameData.cGetNetUserPartsElement()->LoadFromMemory(s_aList, n);
    return n > 0;
}

bool sql_storage_get_user_customize()
{
    CNetWorkData* work = g_QuorNet.pGetWorkData();
    if (work == nullptr) {
        return false;
    }
    _SNetCustomize customize;
    for (uint32_t i = 0; i < 3; ++i) {
        // The block holds the chosen parts; this copies them into the work data.
        customize.awParts[i] = static_cast<uint16_t>(MatchSrv().GetData().nGetAt<S::kParts>(i));
    }
    work->rGetCustomize().SetData(customize);
    return true;
}

bool sql_storage_check_user_parts(const _SNetSetParts* parts)
{
    if (parts == nullptr) {
        return false;
    }
    // All three parts must be owned, and the first one that is not ends the search.
    return std::all_of(std::begin(parts->awParts), std::end(parts->awParts),
                       [](uint16_t part) { return MatchSrv().bPartsGet(part); });
}

bool sql_storage_change_user_customize(const _SNetSetParts* parts)
{
    if (parts == nullptr) {
        return false;
    }
    for (uint32_t i = 0; i < 3; ++i) {
        // Stores the parts as given. Ownership is a separate question, answered by
        // sql_storage_check_user_parts.
        MatchSrv().GetData().SetAt<S::kParts>(i, parts->awParts[i]);
    }
    char name[S::kNameBytes] = {};
    // Copies one byte less than the zeroed buffer holds, so the name ends in 0 even when the
    // request's text fills its field.
    std::memcpy(name, parts->szName, S::kNameBytes - 1);
    MatchSrv().SetName(name);
    return true;
}

}  // namespace net_util
