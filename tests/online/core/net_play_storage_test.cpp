// Play points regained by the hour up to the maximum and spent, items used by category with their
// failures, and the card draw: the rarity class from the roll, the kind by weight, negative weights.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_item.h"
#include "gamedata/net_user.h"
#include "gamedata/net_user_card.h"
#include "online/core/cafe_net.h"
#include "online/core/net_play_storage.h"
#include "online/core/net_srv_data.h"
#include "online/core/net_user_storage.h"
#include "online/core/online_error.h"
#include "online/core/quor_net.h"
#include "srv_data_support.h"

namespace {

using S = _SNetCsSrvData;
using U = _SNetCSSrvUserCardData;

// The draw's rolls, in order (0 when none are left); the maxima they were asked with.
std::deque<int32_t> s_PlayRolls;
std::vector<int32_t> s_PlayRollMax;
// Stands in for the game's random pick. It records the upper bound of each call and hands out the
// scripted rolls in order. A roll is returned as scripted and not held to max, so a test must
// script values in range. With no script left the roll is 0, which lands on the first class or
// kind that has weight.
int32_t PlayScriptedPick(int32_t max, int32_t, int32_t, int32_t, int32_t)
{
    s_PlayRollMax.push_back(max);
    const int32_t r = s_PlayRolls.empty() ? 0 : s_PlayRolls.front();
    if (!s_PlayRolls.empty()) {
        s_PlayRolls.pop_front();
    }
    return r;
}

uint64_t Tokyo(int32_t y, int32_t mo, int32_t d, int32_t h, int32_t mi = 0) { return srv_data_test::TokyoTick(y, mo, d, h, mi); }

// One card kind: rarity, draw weight, draw kinds (bit c: category c).
struct SKind {
    // Also the rarity class the draw picks from, 0 to 3.
    int32_t nRarity;
    // Share among the drawable kinds of the same class: weights 3 and 1 make a total of 4, rolled
    // as 0 to 3.
    int32_t nWeight;
    // A value of 2 has bit 1 set, so the kind can be drawn in category 1 and not in category 0.
    int32_t nDrawKinds;
};

// Items: number = index; cost, parameter, category through the configuration.
struct SItem {
    // A cost of -1 makes the item unusable.
    int32_t nCost;
    // The amount the category works with: points, levels or card slots, and for a draw item the
    // draw category.
    int32_t nParameter;
    int32_t nCategory;
};

class NetPlayStorageTest : public srv_data_test::WorkDataFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the lines below change the clock and the
        // configuration it sets up. Configure is last because it builds the player's block.
        srv_data_test::WorkDataFixture::SetUp();
        srv_data_test::SetNoNetworkTime();
        s_PlayRolls.clear();
        s_PlayRollMax.clear();
        net_util::SetCardRandomPick(PlayScriptedPick);
        COnlineError::ResetAppError();
        Configure({});
    }
    void TearDown() override
    {
        // Both hooks point into this file, and the feedback appends to a list here, so they are
        // taken out before another test can reach them.
        net_util::SetCardRandomPick(nullptr);
        net_util::SetItemUseFeedback(nullptr);
        COnlineError::ResetAppError();
        srv_data_test::WorkDataFixture::TearDown();
    }

    // The configuration: card limit 40, the highest 60, level bonus 3 of at most 5, 5 points an hour,
    // every card gainable; extra entries on top. Then a new player's block.
    void Configure(const std::map<int32_t, int32_t>& extra)
    {
        // In order: card limit, highest card limit, level bonus, highest level bonus, points per
        // hour.
        std::map<int32_t, int32_t> c = {{317, 40}, {318, 60}, {89, 3}, {90, 5}, {2, 5}};
        for (int32_t i = 0; i < 26; ++i) {
            c[362 + i] = -1;
        }
        // Cost, parameter and category sit in three runs of keys 35 apart. Item numbers must
        // therefore stay below 35: item 35's cost would land on 92 + 35 = 127, the parameter of
        // item 0.
        for (const auto& [k, v] : m_Items) {
            c[92 + k] = v.nCost;
            c[127 + k] = v.nParameter;
            c[162 + k] = v.nCategory;
        }
        // Written last so that a test can replace a default, as {318, 0} does with the highest
        // card limit of 60.
        for (const auto& [k, v] : extra) {
            c[k] = v;
        }
        // The configuration must be in place before the block is made, because the new block takes
        // its starting values, such as the card limit, from it.
        SetNetConfig(c);
        MakeNewSrvData(&Block());
    }
    // A kind's number is its position in the list, so the kinds expected by the tests are indices
    // into it. The draw weight and the draw kinds go into the two category fields of the record.
    void SetKinds(const std::vector<SKind>& kinds)
    {
        std::vector<SNetCardSaveData> records(kinds.size());
        for (size_t i = 0; i < kinds.size(); ++i) {
            SNetCardSaveData& r = records[i];
            r.Set<SNetCardSaveData::kNumber>(static_cast<int32_t>(i));
            r.Set<SNetCardSaveData::kRarelity>(kinds[i].nRarity);
            r.Set<SNetCardSaveData::kCategory1>(kinds[i].nWeight);
            r.Set<SNetCardSaveData::kCategory0>(kinds[i].nDrawKinds);
            r.Set<SNetCardSaveData::kCampaign>(99);  // of no campaign
        }
        g_GameData.cGetNetCardElement()->LoadFromMemory(records.data(), static_cast<int32_t>(records.size()));
    }
    // Loads a catalogue and configures it. This ends in Configure, which makes a new player's
    // block, so cards and points must be given to the player after this call.
    void SetItems(const std::map<int32_t, SItem>& items, const std::map<int32_t, int32_t>& extra = {})
    {
        // Stored before Configure runs, since Configure reads the costs, parameters and categories
        // from here.
        m_Items = items;
        // The map is sorted, so its last key is the highest number. Items 0 and 3 alone would give
        // 4 records, with the gaps filled by records that carry just their number.
        const int32_t n = items.empty() ? 0 : items.rbegin()->first + 1;
        std::vector<SNetItemSaveData> records(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            records[static_cast<size_t>(i)].Set<SNetItemSaveData::kNumber>(i);
        }
        g_GameData.cGetNetItemElement()->LoadFromMemory(records.data(), n);
        Configure(extra);
    }
    static void SetNow(uint64_t tokyo) { srv_data_test::SetTokyoNow(tokyo); }
    static S& Block() { return pGetNetSrvData()->GetData(); }
    static int32_t Points() { return Block().nGet<S::kPlayPoint>(); }
    static uint64_t LastTime() { return Block().ullGet64(S::kLastPlayPointTimeOffset); }

    // Kept between calls so that a later Configure writes the same items again.
    std::map<int32_t, SItem> m_Items;
};

// Each row expects the stored points plus 5 for each hour, held to the maximum. Hours are counted
// between clock hours, not as full 60 minutes.
TEST_F(NetPlayStorageTest, PointsComeBackByTheHourUpToTheMaximum)
{
    struct SCase {
        const char* szWhat;
        int32_t nPoints;
        int32_t nMaximum;
        uint64_t ullLast;
        uint64_t ullNow;  // Tokyo; 0: no network time
        int32_t nExpected;
        uint64_t ullHour;  // the last time after: the current hour (without network time, as it was)
    };
    // 8:00 to 11:20 is 3 hours, so 290 + 15 = 305 is cut to 300. At the year end, 31 December 2026
    // is day 364 counted from 0 and 1 January 2027 counts as day 366: 2 days less 23 hours gives
    // 25 hours. A clock that runs behind takes no points away, but the last time still moves back
    // to it.
    const SCase cases[] = {
        {"three hours would pass the maximum", 290, 300, Tokyo(2026, 5, 1, 8), Tokyo(2026, 5, 1, 11, 20), 300, Tokyo(2026, 5, 1, 11)},
        {"above the maximum, no hour passed", 310, 300, Tokyo(2026, 5, 1, 11), Tokyo(2026, 5, 1, 11, 59), 300, Tokyo(2026, 5, 1, 11)},
        {"10:59 to 11:00 is an hour", 100, 300, Tokyo(2026, 5, 1, 10, 59), Tokyo(2026, 5, 1, 11), 105, Tokyo(2026, 5, 1, 11)},
        {"across midnight", 0, 300, Tokyo(2026, 5, 1, 22), Tokyo(2026, 5, 2, 1, 30), 15, Tokyo(2026, 5, 2, 1)},
        {"across a month end", 0, 300, Tokyo(2026, 2, 28, 23), Tokyo(2026, 3, 1, 1), 10, Tokyo(2026, 3, 1, 1)},
        // Every year counts 366 days: the turn of a 365-day year adds a day of hours.
        {"across a 365-day year end", 0, 300, Tokyo(2026, 12, 31, 23), Tokyo(2027, 1, 1, 0), 5 * 25, Tokyo(2027, 1, 1, 0)},
        {"a clock behind the last time", 50, 300, Tokyo(2026, 5, 1, 12), Tokyo(2026, 5, 1, 9), 50, Tokyo(2026, 5, 1, 9)},
        {"no network time: held to the maximum", 320, 300, Tokyo(2026, 5, 1, 8), 0, 300, Tokyo(2026, 5, 1, 8)},
        {"no network time: nothing regained", 10, 300, Tokyo(2026, 5, 1, 8), 0, 10, Tokyo(2026, 5, 1, 8)},
    };
    for (const SCase& c : cases) {
        MakeNewSrvData(&Block());
        Block().Set<S::kPlayPoint>(c.nPoints);
        Block().Set<S::kMaxPlayPoint>(c.nMaximum);
        pGetNetSrvData()->SetLastPlaypointTime(&c.ullLast);
        // The clock is cleared before each row, or a row without network time would run on the
        // time of the row before it.
        srv_data_test::SetNoNetworkTime();
        if (c.ullNow != 0) {
            SetNow(c.ullNow);
        }
        uint16_t points = 0;
        uint16_t maximum = 0;
        EXPECT_TRUE(net_util::sql_storage_get_and_update_playpoint(&points, &maximum)) << c.szWhat;
        EXPECT_EQ(points, c.nExpected) << c.szWhat;
        EXPECT_EQ(maximum, c.nMaximum) << c.szWhat;
        // The points handed out and the points stored in the block must agree, so both are
        // checked.
        EXPECT_EQ(Points(), c.nExpected) << c.szWhat;
        EXPECT_EQ(LastTime(), c.ullHour) << c.szWhat;
    }
}

TEST_F(NetPlayStorageTest, SpendingIsRefusedWholeAndTheUserDataFollows)
{
    // Now and the last time are the same hour, so no points come back during the spending and 30
    // stays exact.
    SetNow(Tokyo(2026, 5, 1, 9));
    const uint64_t hour = Tokyo(2026, 5, 1, 9);
    pGetNetSrvData()->SetLastPlaypointTime(&hour);
    Block().Set<S::kPlayPoint>(30);
    // One point short: the call takes nothing at all instead of emptying the points.
    EXPECT_FALSE(net_util::sql_storage_sub_user_playpoint(31));
    EXPECT_EQ(Points(), 30);
    EXPECT_TRUE(net_util::sql_storage_sub_user_playpoint(30));
    EXPECT_EQ(Points(), 0);
    // The block and the user data the game reads hold separate copies of the points, and a spend
    // must update both.
    EXPECT_EQ(g_GameData.pGetNetUser()->GetData().nGet<SNetUserData::kPlayPoint>(), 0);
    EXPECT_FALSE(net_util::sql_storage_sub_user_playpoint(1));

    // Adding brings the points up to date first, then stops at the maximum.
    SetNow(Tokyo(2026, 5, 1, 11));
    // From 9:00 to 11:00 is 2 hours: 0 + 10 regained + 7 added = 17.
    EXPECT_TRUE(net_util::sql_storage_add_playpoint(7));
    EXPECT_EQ(Points(), 17);
    EXPECT_TRUE(net_util::sql_storage_add_playpoint(1000));
    EXPECT_EQ(Points(), 300);
}

TEST_F(NetPlayStorageTest, ItemsActByTheirCategory)
{
    // 0: 50 points; 1: a draw of category 0; 2: 1 level; 3: 5 card slots; 4: unusable; 5: category 3.
    SetItems({{0, {0, 50, 0}}, {1, {1, 0, 1}}, {2, {0, 1, 2}}, {3, {1, 5, 4}}, {4, {-1, 10, 0}}, {5, {0, 1, 3}}},
             {{32, 1000}});
    // One kind of class 0, drawable in category 0. Key 32 is the weight of class 0 in category 0,
    // and at 1000 it covers every roll from 0 to 999, so the draw below is certain.
    SetKinds({{0, 1, 1}});
    // Slot 0 must hold a card, because the level item acts on the card in the slot it is given.
    ASSERT_TRUE(net_util::sql_storage_add_user_card(0));
    SetNow(Tokyo(2026, 5, 1, 9));
    const uint64_t hour = Tokyo(2026, 5, 1, 9);
    pGetNetSrvData()->SetLastPlaypointTime(&hour);
    Block().Set<S::kPlayPoint>(100);
    const uint64_t slot = 0;

    EXPECT_TRUE(net_util::sql_storage_use_item(static_cast<ENetItem>(0), slot));
    EXPECT_EQ(Points(), 150);
    // The starting bonus of 3 plus 1 level.
    EXPECT_TRUE(net_util::sql_storage_use_item(static_cast<ENetItem>(2), slot));
    EXPECT_EQ(Block().psUserCard(0)->nGet<U::kLevelBonus>(), 4);
    // 40 + 5 slots. The new limit must reach the user data as well as the block.
    EXPECT_TRUE(net_util::sql_storage_use_item(static_cast<ENetItem>(3), slot));
    EXPECT_EQ(Block().nGet<S::kCardLimit>(), 45);
    EXPECT_EQ(g_GameData.pGetNetUser()->GetData().nGet<SNetUserData::kCardLimit>(), 45);
    // The drawn card goes to the first free slot, which is 1. Its kind is also reported in the
    // item result, and the user data's card count follows.
    EXPECT_TRUE(net_util::sql_storage_use_item(static_cast<ENetItem>(1), slot));
    EXPECT_EQ(Block().psUserCard(1)->nGet<U::kCard>(), 0);
    EXPECT_EQ(g_QuorNet.pGetWorkData()->rGetUseItemResult().GetData().sCard, 0);
    EXPECT_EQ(g_GameData.pGetNetUser()->GetData().nGet<SNetUserData::kCardNum>(), 2);

    // The item exists and costs 0, so the refusal comes from its category alone.
    EXPECT_FALSE(net_util::sql_storage_use_item(static_cast<ENetItem>(5), slot)) << "a category that does nothing";
    EXPECT_FALSE(net_util::sql_storage_use_item(static_cast<ENetItem>(9), slot)) << "not in the catalogue";
    // The check looks at whether an item can be used without using it: a cost of -1 and an unknown
    // number both fail.
    EXPECT_FALSE(net_util::sql_storage_check_use_item(static_cast<ENetItem>(4)));
    EXPECT_FALSE(net_util::sql_storage_check_use_item(static_cast<ENetItem>(9)));
    EXPECT_TRUE(net_util::sql_storage_check_use_item(static_cast<ENetItem>(0)));
}

TEST_F(NetPlayStorageTest, LimitsStopAtTheirConfiguredHighest)
{
    SetKinds({{0, 1, 1}});
    ASSERT_TRUE(net_util::sql_storage_add_user_card(0));
    // The level bonus: 3 of at most 5.
    EXPECT_TRUE(net_util::sql_storage_add_max_level(9, 0));
    // 3 + 9 = 12 is held to 5. The call still succeeds because the bonus rose.
    EXPECT_EQ(Block().psUserCard(0)->nGet<U::kLevelBonus>(), 5);
    EXPECT_FALSE(net_util::sql_storage_add_max_level(1, 0)) << "already at the highest";
    EXPECT_FALSE(net_util::sql_storage_add_max_level(1, 1)) << "an empty slot";
    // A slot number is 64 bits wide, and this one has its low 32 bits all 0: cut to 32 bits it
    // would read as slot 0.
    EXPECT_FALSE(net_util::sql_storage_add_max_level(1, uint64_t{1} << 40)) << "no such slot";
    // The card limit: 40 of at most 60.
    EXPECT_TRUE(net_util::sql_storage_add_card_limit(100));
    // 40 + 100 = 140 is held to 60.
    EXPECT_EQ(Block().nGet<S::kCardLimit>(), 60);
}

TEST_F(NetPlayStorageTest, ConfiguredValuesNeverTakeAwayWhatIsHeld)
{
    // The highest card limit and level bonus missing (0), or below what the player holds; a
    // negative match cost.
    Configure({{318, 0}, {90, 0}});
    SetKinds({{0, 1, 1}});
    ASSERT_TRUE(net_util::sql_storage_add_user_card(0));
    // Holding 45 to a highest of 0 would wipe out the limit. The call reports success although the
    // limit stays at 40, while the level bonus below reports failure when it cannot rise.
    EXPECT_TRUE(net_util::sql_storage_add_card_limit(5));
    EXPECT_EQ(Block().nGet<S::kCardLimit>(), 40) << "not lowered to 0";
    EXPECT_FALSE(net_util::sql_storage_add_max_level(1, 0));
    EXPECT_EQ(Block().psUserCard(0)->nGet<U::kLevelBonus>(), 3) << "not lowered to 0";
    Block().Set<S::kPlayPoint>(100);
    // Taking away -50 would raise the points to 150, so a negative amount is refused.
    EXPECT_FALSE(net_util::sql_storage_sub_user_playpoint(-50));
    EXPECT_EQ(Points(), 100);
}

TEST_F(NetPlayStorageTest, AFailedItemUseRecordsTheErrorAndTheScreenFeedbackBracketsIt)
{
    // An unusable item, a free draw in category 0 and a free item worth 10 points. No kinds are
    // set here, which makes the draw fail.
    SetItems({{0, {-1, 10, 0}}, {1, {0, 0, 1}}, {2, {0, 10, 0}}});
    // Static because the callbacks are plain function pointers: their lambdas cannot capture, so
    // they can use nothing but static data. It is cleared next, as its contents outlive one run of
    // the test.
    static std::vector<int32_t> s_Calls;  // 1 begin, 2 end used, 3 end not used
    s_Calls.clear();
    // Registered by address. TearDown removes it after the test's locals are gone, so it has to be
    // static.
    static const net_util::SItemUseFeedback kFeedback = {[] { s_Calls.push_back(1); },
                                                         [](bool used) { s_Calls.push_back(used ? 2 : 3); }};
    net_util::SetItemUseFeedback(&kFeedback);

    // The begin callback runs before the failure is known, so a refused item must still get its
    // end call, here with used = false.
    EXPECT_FALSE(net_util::sql_storage_sub_user_item(static_cast<ENetItem>(0), 0)) << "cost -1";
    EXPECT_EQ(COnlineError::GetAppError(), ONLINE_APP_ERROR_COMMUNICATION);
    EXPECT_EQ(s_Calls, (std::vector<int32_t>{1, 3}));

    // A draw item clears the active-match and card-draw flags even when the draw fails (nothing to draw).
    COnlineError::ResetAppError();
    // Both flags start at 1 so that the clearing can be seen.
    Block().Set<S::kActiveMatch>(1);
    Block().Set<S::kCardDraw>(1);
    EXPECT_FALSE(net_util::sql_storage_sub_user_item(static_cast<ENetItem>(1), 0));
    EXPECT_EQ(Block().nGet<S::kActiveMatch>(), 0);
    EXPECT_EQ(Block().nGet<S::kCardDraw>(), 0);
    EXPECT_EQ(COnlineError::GetAppError(), ONLINE_APP_ERROR_COMMUNICATION);

    COnlineError::ResetAppError();
    s_Calls.clear();
    Block().Set<S::kPlayPoint>(0);
    EXPECT_TRUE(net_util::sql_storage_sub_user_item(static_cast<ENetItem>(2), 0));
    // No network time is set in this test, so no hourly points mix in: 0 + 10 = 10.
    EXPECT_EQ(Points(), 10);
    EXPECT_FALSE(COnlineError::IsExistAppError());
    EXPECT_EQ(s_Calls, (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(net_util::sql_storage_sub_user_item(static_cast<ENetItem>(7), 0)) << "not in the catalogue";
    // The two calls left are those of the successful use above.
    EXPECT_EQ(s_Calls.size(), 2u) << "a missing item shows nothing";
}

TEST_F(NetPlayStorageTest, TheRollPicksTheRarityClassThenTheWeightPicksTheKind)
{
    // Category 1's weights 100, 200, 300, 400 (classes 0..3 from rolls 0, 100, 300, 600).
    Configure({{36, 100}, {37, 200}, {38, 300}, {39, 400}});
    // Kinds of each class drawable in category 1 (bit 1); kind 4 of class 3 is only in category 0.
    SetKinds({{0, 3, 2}, {1, 1, 2}, {2, 1, 2}, {3, 5, 2}, {3, 9, 1}, {0, 1, 2}});
    struct SCase {
        int32_t nRoll;
        int32_t nWeightRoll;
        int32_t nKind;
        int32_t nWeightMax;  // the total weight of the class less 1
    };
    // The class ranges are 0-99, 100-299, 300-599 and 600-999. In class 0, weight rolls 0 to 2
    // give kind 0 and 3 gives kind 5. In class 3 the bound is 5 - 1 = 4; counting kind 4 too would
    // make it 13.
    const SCase cases[] = {
        {0, 0, 0, 3},     {99, 2, 0, 3},  {99, 3, 5, 3},   // class 0: kinds 0 (weight 3) and 5 (1)
        {100, 0, 1, 0},                                    // class 1
        {299, 0, 1, 0},   {300, 0, 2, 0}, {599, 0, 2, 0},  // class boundaries
        {600, 4, 3, 4},   {999, 4, 3, 4},                  // class 3: kind 4 is not of category 1
    };
    for (const SCase& c : cases) {
        // The class roll is taken first and the weight roll second, so the script must keep that
        // order.
        s_PlayRolls = {c.nRoll, c.nWeightRoll};
        s_PlayRollMax.clear();
        int32_t kind = -1;
        ASSERT_TRUE(net_util::sql_storage_get_gacha_card(1, &kind, 0, static_cast<ENetItem>(0))) << c.nRoll;
        EXPECT_EQ(kind, c.nKind) << c.nRoll << "/" << c.nWeightRoll;
        // The bounds show the order and the number of rolls: one of 0 to 999 for the class, then
        // one over the weights of that class.
        EXPECT_EQ(s_PlayRollMax, (std::vector<int32_t>{999, c.nWeightMax})) << c.nRoll;
    }
}

TEST_F(NetPlayStorageTest, WeightsThatGiveNoClassOrNoCard)
{
    struct SCase {
        const char* szWhat;
        std::map<int32_t, int32_t> weights;
        int32_t nRoll;
        bool bDrawn;
        // -1 is the value the test puts in beforehand, so it also shows that a failed draw leaves
        // the output alone.
        int32_t nKind;
    };
    // Kinds: 0 of class 0, 1 of class 2 (both category 0).
    const SCase cases[] = {
        {"all weights 0: class 0, whose card is drawable only with its weight", {}, 500, false, -1},
        {"beyond the weights: class 0", {{32, 10}, {34, 10}}, 500, true, 0},
        {"a class without a drawable card fails though others have one", {{32, 10}, {33, 990}, {34, 10}}, 500, false, -1},
        // A negative weight counts 0: class 1 at -500 would make class 2 start at roll -490.
        {"a negative weight counts 0", {{32, 10}, {33, -500}, {34, 10}}, 15, true, 1},
        {"a negative weight's class is never drawn", {{32, 10}, {33, -500}, {34, 10}}, 5, true, 0},
    };
    // Keys 32 to 35 are category 0's class weights. With 10, -500 and 10, class 0 takes rolls 0-9,
    // class 1 none and class 2 10-19, so roll 15 gives kind 1. With 10, 990 and 10, roll 500 falls
    // in class 1, which has no kind.
    for (const SCase& c : cases) {
        Configure(c.weights);
        SetKinds({{0, 1, 1}, {2, 1, 1}});
        s_PlayRolls = {c.nRoll, 0};
        int32_t kind = -1;
        EXPECT_EQ(net_util::sql_storage_get_gacha_card(0, &kind, 0, static_cast<ENetItem>(0)), c.bDrawn) << c.szWhat;
        EXPECT_EQ(kind, c.nKind) << c.szWhat;
    }
    // Category 0, class 1 reads key 33, which the last row left at -500. This check depends on
    // that row staying last.
    EXPECT_EQ(net_util::sql_get_rarity(0, 1), 0) << "negative weights read 0";
}

TEST_F(NetPlayStorageTest, ADrawWithFullSlotsAddsNothing)
{
    // A card limit of 1, so the first draw fills the player's slots.
    Configure({{317, 1}, {32, 1000}});
    SetKinds({{0, 1, 1}});
    ASSERT_TRUE(net_util::sql_storage_exec_card_gacha(0, 0, static_cast<ENetItem>(0)));
    // The draw itself would succeed, as the first one did. The full slots are what refuses it, and
    // the count must stay at 1.
    EXPECT_FALSE(net_util::sql_storage_exec_card_gacha(0, 0, static_cast<ENetItem>(0)));
    uint16_t count = 0;
    net_util::sql_storage_get_user_card_count(&count);
    EXPECT_EQ(count, 1);
}

TEST_F(NetPlayStorageTest, TheMatchMenuShowsThePointsBroughtUpToDate)
{
    SetNow(Tokyo(2026, 5, 1, 12));
    const uint64_t last = Tokyo(2026, 5, 1, 10);
    pGetNetSrvData()->SetLastPlaypointTime(&last);
    Block().Set<S::kPlayPoint>(20);
    // The menu request brings the points up to date before it fills the result: 2 hours give 20 +
    // 10 = 30.
    EXPECT_TRUE(net_util::sql_storage_get_match_menu());
    const _SNetGetMatchMenuResult& menu = g_QuorNet.pGetWorkData()->rGetMatchMenuResult().GetData();
    EXPECT_EQ(menu.wPlayPoint, 30);
    EXPECT_EQ(menu.wMaxPlayPoint, 300);
    EXPECT_EQ(menu.wCardCount, 0);
}

}  // namespace
