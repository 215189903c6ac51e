// Play points regained by the hour and spent, item use by category, and the card draw by rarity class
// and weight, over the player's block.
#include "online/core/net_play_storage.h"

#include <algorithm>
#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_config_value.h"
#include "gamedata/net_item.h"
#include "gamedata/net_user.h"
#include "gamedata/net_user_card.h"
#include "online/core/cafe_net.h"
#include "online/core/mimic_battle_requests.h"
#include "online/core/net_date.h"
#include "online/core/net_match_storage.h"
#include "online/core/net_srv_data.h"
#include "online/core/net_user_storage.h"
#include "online/core/net_util.h"
#include "online/core/online_error.h"
#include "online/core/quor_net.h"
#include "online/core/srv_data_request.h"
#include "text/msg_args.h"

namespace net_util {

namespace {

using S = _SNetCsSrvData;
using U = _SNetCSSrvUserCardData;

// Bounds both the kind loop and the candidate array in sql_storage_get_gacha_card, so the list
// can't overflow even if each kind qualifies.
constexpr int32_t kDrawCardKinds = 808;
constexpr int32_t kRarityClasses = 4;
// Configuration entries.
constexpr int32_t kEntryPointsPerHour = 2;
constexpr int32_t kEntryRarityFirst = 32;
// Entries 32..63 hold eight categories of four weights: category 7, class 3 gives 32 + 28 + 3 =
// 63.
constexpr int32_t kEntryRarityLast = 63;
constexpr int32_t kEntryMaxLevelBonus = 90;
constexpr int32_t kEntryMaxCardLimit = 318;
// Item categories.
constexpr int32_t kItemPlayPoint = 0;
constexpr int32_t kItemCardDraw = 1;
constexpr int32_t kItemMaxLevel = 2;
constexpr int32_t kItemCardLimit = 4;
// Item costs: not usable, used without a save.
constexpr int32_t kCostUnusable = -1;
// The menu text of the match menu.
constexpr uint32_t kMatchMenuMessage = 6737;
// The statistics slot of an item use: the item number, items 27..34 counted 43 further on.
constexpr int32_t kPastCampaignItemFirst = 27;
constexpr int32_t kPastCampaignItemLast = 34;
// Item 27 is counted in slot 70 and item 34 in slot 77.
constexpr int32_t kPastCampaignStatisticShift = 43;

// Null while nothing is installed. Only the pointer is kept, so the structure behind it must
// outlive its use here.
const SItemUseFeedback* s_pFeedback = nullptr;

CNetSrvData& PlaySrv() { return *pGetNetSrvData(); }
SNetUserData& PlayUser() { return g_GameData.pGetNetUser()->GetData(); }

// Also null for an item without a record, so one null check is enough before a caller reads its
// fields.
const CNetItem* pcPlayItem(ENetItem item)
{
    const CNetItem* found = g_GameData.cGetNetItemElement()->pcGetNetItem(item);
    return found != nullptr && found->pGetRecord() != nullptr ? found : nullptr;
}

const CNetCard* pcDrawCard(int32_t kind)
{
    const CNetCard* card = g_GameData.cGetNetCardElement()->pcGetNetCard(static_cast<ENetCard>(kind));
    return card != nullptr && card->pGetRecord() != nullptr ? card : nullptr;
}

// The day of the year (0 for 1 January) of a calendar date.
int32_t nDayOfYear(const CellRtcDateTime& t)
{
    static constexpr int32_t kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // Keeps the table index within 0..11 even for a month out of range.
    const int32_t month = std::clamp<int32_t>(t.month, 1, 12);
    const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
    // 1 March 2024 gives 59 + 1 + 1 - 1 = 60; the leap day counts only from March on.
    return kBefore[month - 1] + (leap && month > 2 ? 1 : 0) + t.day - 1;
}

// The hour number of a tick: ((year - 2000, not below 0) x 366 + day of the year) x 24 + hour. Every
// year counts 366 days, so the turn of a shorter year counts a day more than passed.
int64_t llHourNumber(uint64_t tick)
{
    CellRtcDateTime t;
    Date::Tick2DateTime(tick, t);
    const int64_t years = std::max(0, static_cast<int32_t>(t.year) - 2000);
    // From 23:00 on 31 December 2023 (day 23 x 366 + 364 = 8782) to 00:00 on 1 January 2024 (day
    // 8784) the difference is 48 - 23 = 25 hours, not 1. Only differences of these numbers mean
    // anything.
    return (years * 366 + nDayOfYear(t)) * 24 + t.hour;
}

void StoreDrawnCardCount()
{
    uint16_t count = 0;
    sql_storage_get_user_card_count(&count);
    PlayUser().Set<SNetUserData::kCardNum>(count);
}

// Whether card kind may be drawn in category c: it exists, has a draw weight, bit c of its draw
// kinds is set and its rarity has a weight in c.
bool isDrawable(int32_t category, int32_t kind)
{
    const CNetCard* card = pcDrawCard(kind);
    // The category range is tested before the shift below, since shifting by a negative count is
    // undefined.
    if (card == nullptr || card->nGetcategory_1() < 1 || category < 0 || category > 7) {
        return false;
    }
    // Draw kinds of 5 (binary 101) admit the card to categories 0 and 2 only.
    return (card->nGetcategory_0() >> category & 1) != 0 && sql_get_rarity(category, card->eGetRarelity()) != 0;
}

}  // namespace

void SetItemUseFeedback(const SItemUseFeedback* feedback) { s_pFeedback = feedback; }

// The other point functions go through here, so block and caller see the same figures. Either
// output may be null.
bool sql_storage_get_and_update_playpoint(uint16_t* points, uint16_t* maximum)
{
    S& block = PlaySrv().GetData();
    const int32_t before = block.nGet<S::kPlayPoint>();
    const int32_t most = block.nGet<S::kMaxPlayPoint>();
    int32_t now = before;
    // Captures by reference, so it writes the value now has at the time of the call; set now
    // first.
    auto publish = [&] {
        block.Set<S::kPlayPoint>(now);
        block.Set<S::kMaxPlayPoint>(most);
        if (points != nullptr) {
            *points = static_cast<uint16_t>(now);
        }
        if (maximum != nullptr) {
            *maximum = static_cast<uint16_t>(most);
        }
    };

    Date today(-1, STANDARD_TIME_TOKYO);
    // Without network time nothing is regained and the last play-point time stays as it was, so
    // the hours passed can still be credited by a later call. Points above the maximum are cut all
    // the same.
    if (!today.Initialize(TIME_TYPE_NETWORK)) {
        now = std::min(now, most);
        publish();
        if (now != before) {
            (void)bWriteSrvData(0);
        }
        return true;
    }
    // The keeper's caches: stamped with the server time in UTC and compared with Tokyo time, both
    // limits are always passed.
    CCafeNet::ResetStorageCache();
    CCafeNet::ClearRankingCacheZero();

    uint64_t hour = 0;
    today.GetTickReduceUnderHour(hour);
    const uint64_t last = block.ullGet64(S::kLastPlayPointTimeOffset);
    // A stored time later than the present one counts as no hours instead of taking points away.
    const int64_t elapsed = std::max<int64_t>(0, llHourNumber(hour) - llHourNumber(last));
    // Summed in 64 bits so that a long absence can't overflow before the cut to the maximum. With
    // 3 points, 5 hours and 1 point per hour the sum is 8; a maximum of 6 makes it 6.
    const int64_t regained = int64_t{now} + elapsed * nGetNetConfigValue(kEntryPointsPerHour);
    now = regained < most ? static_cast<int32_t>(regained) : most;
    publish();
    // Passed on even when the account is full, so hours spent at the maximum are not credited
    // after a later spend.
    PlaySrv().SetLastPlaypointTime(&hour);
    // A new hour alone is reason to save; repeated calls within one hour that change nothing write
    // nothing.
    if (now != before || hour != last) {
        (void)bWriteSrvData(0);
    }
    return true;
}

bool sql_storage_get_user_playpoint()
{
    uint16_t points = 0;
    uint16_t maximum = 0;
    sql_storage_get_and_update_playpoint(&points, &maximum);
    PlayUser().Set<SNetUserData::kPlayPoint>(points);
    PlayUser().Set<SNetUserData::kMaxPlayPoint>(maximum);
    return true;
}

bool sql_storage_sub_user_playpoint(int32_t n)
{
    S& block = PlaySrv().GetData();
    // Tested against the stored points, before the hours since the last update are added.
    const int32_t left = block.nGet<S::kPlayPoint>() - n;
    // A negative cost (from the configuration) would add points: refused like one too high.
    if (n < 0 || left < 0) {
        return false;
    }
    // Deducted before the update, so regaining starts from the lower figure: 10 of 10 points, cost
    // 3, two hours at 1 point each leave 7 + 2 = 9. The update takes the reduced figure as its
    // starting value, so the spending alone doesn't make it save; that is left to the caller.
    block.Set<S::kPlayPoint>(left);
    return sql_storage_get_user_playpoint();
}

bool sql_storage_add_playpoint(uint16_t n)
{
    uint16_t points = 0;
    uint16_t maximum = 0;
    sql_storage_get_and_update_playpoint(&points, &maximum);
    // The sum is formed in 32 bits and can't wrap at 65535. Only the block changes here; the user
    // data follows at the next sql_storage_get_user_playpoint. At the maximum nothing is gained,
    // yet the result is still true.
    PlaySrv().GetData().Set<S::kPlayPoint>(std::min<int32_t>(maximum, points + n));
    return true;
}

bool sql_storage_get_match_menu()
{
    CNetWorkData* work = g_QuorNet.pGetWorkData();
    // Zeroed at the start, which keeps the last byte of szMenu 0: the copy below stops one byte
    // short, so a long text is cut but stays terminated.
    _SNetGetMatchMenuResult menu{};
    sql_storage_get_and_update_playpoint(&menu.wPlayPoint, &menu.wMaxPlayPoint);
    const char* text = CreateMessage(CMsgArgs(kMatchMenuMessage));
    std::strncpy(menu.szMenu, text != nullptr ? text : "", sizeof(menu.szMenu) - 1);
    sql_storage_get_user_card_count(&menu.wCardCount);
    if (work != nullptr) {
        work->rGetMatchMenuResult().SetData(menu);
    }
    return true;
}

bool sql_storage_check_use_item(ENetItem item)
{
    const CNetItem* found = pcPlayItem(item);
    return found != nullptr && found->nGetcost() != kCostUnusable;
}

bool sql_storage_use_item(ENetItem item, uint64_t slot)
{
    const CNetItem* found = pcPlayItem(item);
    if (found == nullptr) {
        return false;
    }
    // The meaning depends on the category: points to add, the draw category, levels to add, or the
    // rise of the card limit.
    const int32_t parameter = found->nGetparameter();
    switch (found->nGetcategory()) {
    case kItemPlayPoint:
        return sql_storage_add_playpoint(static_cast<uint16_t>(parameter));
    case kItemCardDraw:
        return sql_storage_exec_card_gacha(parameter, 0, item);
    case kItemMaxLevel:
        return sql_storage_add_max_level(static_cast<uint16_t>(parameter), slot);
    case kItemCardLimit:
        return sql_storage_add_card_limit(static_cast<uint16_t>(parameter));
    default:
        return false;
    }
}

bool sql_storage_sub_user_item(ENetItem item, uint64_t slot)
{
    const CNetItem* found = pcPlayItem(item);
    // Leaves before pfnBegin, so begin and end stay paired; this path records no online error
    // either.
    if (found == nullptr) {
        return false;
    }
    if (s_pFeedback != nullptr && s_pFeedback->pfnBegin != nullptr) {
        s_pFeedback->pfnBegin();
    }
    // The flags are cleared before the draw and stay cleared if it fails.
    if (found->nGetcategory() == kItemCardDraw) {
        sql_storage_delete_act_match_flag();
    }
    const int32_t cost = found->nGetcost();
    bool used = false;
    if (cost == kCostUnusable) {
        used = false;
    } else if (cost >= 1) {
        // The save is tried only after the item took effect. If it fails the use is reported as
        // failed, but the change remains in the block.
        used = sql_storage_use_item(item, slot) && bWriteSrvData(1);
    } else {
        used = sql_storage_use_item(item, slot);
    }
    if (used) {
        const int32_t n = static_cast<int32_t>(item);
        const bool past = n >= kPastCampaignItemFirst && n <= kPastCampaignItemLast;
        (void)bWriteStatisticsData(past ? n + kPastCampaignStatisticShift : n, nullptr);
    }
    if (s_pFeedback != nullptr && s_pFeedback->pfnEnd != nullptr) {
        s_pFeedback->pfnEnd(used);
    }
    if (!used) {
        COnlineError::AddAppError(ONLINE_APP_ERROR_COMMUNICATION);
    }
    return used;
}

bool sql_storage_add_card_limit(uint16_t n)
{
    S& block = PlaySrv().GetData();
    // Held to the configured highest, but never lowered by it (a missing entry reads 0).
    const int32_t before = block.nGet<S::kCardLimit>();
    // From 100 with n = 20 and a configured 110 the limit becomes 110; with the entry missing,
    // min(0, 120) = 0 and the limit stays 100.
    const int32_t limit = std::max(before, std::min(nGetNetConfigValue(kEntryMaxCardLimit), before + n));
    block.Set<S::kCardLimit>(limit);
    PlayUser().Set<SNetUserData::kCardLimit>(limit);
    return true;
}

bool sql_storage_add_max_level(uint16_t n, uint64_t slot)
{
    // Compared at full 64-bit width, before the cast below could shorten a huge slot into a valid
    // index.
    if (slot >= S::kUserCards) {
        return false;
    }
    U& card = *PlaySrv().GetData().psUserCard(static_cast<uint32_t>(slot));
    // A card of -1 marks an empty slot.
    if (card.nGet<U::kCard>() == -1) {
        return false;
    }
    const int32_t before = card.nGet<U::kLevelBonus>();
    // A bonus of 3 with n = 5 and a configured 6 becomes 6, a gain of 3.
    const int32_t after = std::clamp(std::min(before + n, nGetNetConfigValue(kEntryMaxLevelBonus)), 0, 255);
    // Nothing gained (also a configured highest below the bonus, which would lower it): false.
    if (after <= before) {
        return false;
    }
    card.Set<U::kLevelBonus>(after);
    CNetUserCardElement* table = g_GameData.cGetNetUserCardElement();
    // The table is searched by the slot stored in each record, as its index need not be the slot.
    // The record takes the bonus itself, not a total level.
    for (int32_t i = 0; i < table->nGetCount(); ++i) {
        CNetUserCard* owned = table->pcGetNetUserCard(static_cast<ENetUserCard>(i));
        SNetUserCard* record = owned != nullptr ? owned->pGetRecord() : nullptr;
        if (record != nullptr && record->nGet<SNetUserCard::kSlot>() == static_cast<int32_t>(slot)) {
            record->Set<SNetUserCard::kMaxLevel>(after);
        }
    }
    return true;
}

int32_t sql_get_rarity(int32_t category, int32_t rarity)
{
    // The clamp bounds the entry, not the category: category 8 would read entry 63. isDrawable
    // refuses such categories before it asks for a weight.
    const int32_t entry = std::clamp(kEntryRarityFirst + 4 * category + rarity, kEntryRarityFirst, kEntryRarityLast);
    // A negative weight counts as none: it would make the class walk step backwards.
    return std::max(0, nGetNetConfigValue(entry));
}

bool sql_able_to_get(int32_t category, ENetCard card, ENetItem item)
{
    const int32_t kind = static_cast<int32_t>(card);
    if (!isDrawable(category, kind)) {
        return false;
    }
    // Can be dereferenced because isDrawable has already found this kind with its record.
    const CNetCard& c = *pcDrawCard(kind);
    const int32_t n = static_cast<int32_t>(item);
    // Two item ranges share the same eight campaigns: items 18 and 29 both ask for campaign 2.
    // Items 24..26 and 36..38 pair up likewise over three indices, and other items add no
    // condition.
    if (n >= 16 && n <= 23) {
        return c.bPastCampaignCard(n - 16);
    }
    if (n >= 27 && n <= 34) {
        return c.bPastCampaignCard(n - 27);
    }
    if (n >= 24 && n <= 26) {
        return c.bHeikaCard(n - 24);
    }
    if (n >= 36 && n <= 38) {
        return c.bHeikaCard(n - 36);
    }
    return true;
}

bool sql_storage_get_gacha_card(int32_t category, int32_t* out, int32_t /*n*/, ENetItem item)
{
    struct SEntry {
        int32_t nKind;
        int32_t nWeight;
    };
    SEntry list[kDrawCardKinds];

    int32_t weights[kRarityClasses];
    for (int32_t r = 0; r < kRarityClasses; ++r) {
        weights[r] = sql_get_rarity(category, r);
    }
    // The class roll is read as 0..999, making the weights parts of a thousand. With 700, 200, 80
    // and 20 a roll of 905 lies in 900..979 and picks class 2.
    const int32_t x = nCardRandom(999);
    int32_t rarity = 0;  // also when the roll falls beyond the four weights
    // The step adds the weight of the current class before r moves on; swapping the two would
    // misplace the ranges. A class of weight 0 has an empty range and can't be hit.
    for (int32_t r = 0, low = 0; r < kRarityClasses; low += weights[r], ++r) {
        if (low <= x && x < low + weights[r]) {
            rarity = r;
            break;
        }
    }

    int32_t count = 0;
    int64_t total = 0;
    // Only kinds of the rolled class are gathered, each with a weight of at least 1 thanks to
    // isDrawable.
    for (int32_t kind = 0; kind < kDrawCardKinds; ++kind) {
        if (!sql_able_to_get(category, static_cast<ENetCard>(kind), item) || pcDrawCard(kind)->eGetRarelity() != rarity) {
            continue;
        }
        list[count] = {kind, pcDrawCard(kind)->nGetcategory_1()};
        total += list[count].nWeight;
        ++count;
    }
    // An empty class fails the draw; no other class is tried. The upper bound lets total - 1 fit
    // the 32-bit argument below.
    if (total <= 0 || total > INT32_MAX) {
        return false;
    }
    const int32_t y = nCardRandom(static_cast<int32_t>(total - 1));
    int64_t reach = 0;
    for (int32_t i = 0; i < count; ++i) {
        reach += list[i].nWeight;
        // With weights 5, 3 and 2 a roll of 6 passes the first reach of 5 and stops at 8, the
        // second kind.
        if (y < reach) {
            if (out != nullptr) {
                *out = list[i].nKind;
            }
            return true;
        }
    }
    return false;
}

bool sql_storage_exec_card_gacha(int32_t category, int32_t /*n*/, ENetItem item)
{
    int32_t kind = -1;
    // Room is checked first, so with full card slots no roll is made.
    if (!sql_storage_check_user_card_count() || !sql_storage_get_gacha_card(category, &kind, 0, item)) {
        return false;
    }
    if (CNetWorkData* work = g_QuorNet.pGetWorkData(); work != nullptr) {
        // Starts from the present result so that its other fields survive. The kind is stored
        // before the card is added, and remains there if adding fails.
        _SNetUseItemResult result = work->rGetUseItemResult().GetData();
        result.sCard = static_cast<int16_t>(kind);
        work->rGetUseItemResult().SetData(result);
    }
    if (!sql_storage_add_user_card(kind)) {
        return false;
    }
    // Must follow the adding, or the user data would show the count without the new card.
    StoreDrawnCardCount();
    return true;
}

}  // namespace net_util
