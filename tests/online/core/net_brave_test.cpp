// Brave points, titles and classes, the brave change after a match, and the owned-card comparators.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/net_user_card.h"
#include "online/core/net_card_compare.h"
#include "online/core/net_util.h"
#include "srv_data_support.h"

namespace {

TEST(NetBrave, TitlesClassesAndTheirBounds)
{
    struct SCase {
        int32_t nBrave;
        int32_t nTitle;
        int32_t nClass;
    };
    for (const SCase& c : {SCase{-1500, -1, 0}, SCase{-999, 0, 0}, SCase{0, 0, 0}, SCase{999, 0, 0}, SCase{1000, 1, 0},
                           SCase{4999, 4, 0}, SCase{5000, 5, 1}, SCase{19999, 19, 1}, SCase{20000, 20, 2},
                           SCase{29999, 29, 2}, SCase{45000, 29, 2}}) {
        EXPECT_EQ(net_util::GetShougou(c.nBrave), c.nTitle) << c.nBrave;
        EXPECT_EQ(net_util::GetKyuu(c.nBrave), c.nClass) << c.nBrave;
    }
    for (const auto& [rank, brave] : {std::pair{0, 0}, std::pair{28, 28000}, std::pair{29, -1}, std::pair{-1, -1}}) {
        EXPECT_EQ(net_util::GetBrave(rank), brave) << rank;
    }
    EXPECT_EQ(net_util::GetMaxBrave(), 29999);
    EXPECT_EQ(net_util::GetMaxShougou(), 29);
}

using NetBraveChange = srv_data_test::SrvDataFixture;

TEST_F(NetBraveChange, FollowsTheTablesByTitleDifference)
{
    SetNetConfig({{71, 300}});  // the bonus of a title rise
    struct SCase {
        int32_t nOwn;
        int32_t nOpponent;
        bool bWon;
        int32_t nNext;
    };
    const SCase cases[] = {
        {12000, 12000, true, 12085},    // equal titles: win row 0, column 12
        {12000, 12000, false, 11950},   // loss row 0
        {12000, 14500, true, 12105},    // opponent two titles up
        {12000, 30000, false, 11980},   // far above: limited to +3
        {12000, 0, true, 12055},        // far below: limited to -3
        {12000, 0, false, 11920},
        {4950, 9000, true, 5350},       // +3 limited, 100 won, title rose: + entry 71
        {900, 900, true, 2200},         // 1,000 won from title 0: rises, + 300
        {29990, 29990, true, 29999},    // kept at the top
        {29000, 29999, true, 29010},
        {300, 300, false, 550},         // the lowest titles gain even by a loss
        {6000, 2000, false, 5970},      // -3 row of the loss table
        {-1500, 0, false, -1250},       // a negative brave reads as the lowest title; no lower limit
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(net_util::calc_next_brave(c.nOwn, c.nOpponent, c.bWon), c.nNext)
            << c.nOwn << " vs " << c.nOpponent << (c.bWon ? " won" : " lost");
    }
}

class NetCardCompareTest : public srv_data_test::SrvDataFixture {
protected:
    void SetUp() override
    {
        srv_data_test::SrvDataFixture::SetUp();
        // Kinds 0..2: costs 3, 1, 2 and rarities 0, 3, 1.
        srv_data_test::SetCatalogue({{10, 3, 0, 1}, {11, 1, 3, 1}, {12, 2, 1, 1}});
        CNetUserCardElement* cards = g_GameData.cGetNetUserCardElement();
        cards->Initialize();
        std::vector<SNetUserCard> list(4);
        const int32_t kinds[4] = {0, 1, 2, -1};
        for (int32_t i = 0; i < 4; ++i) {
            list[i].Set<SNetUserCard::kSlot>(i);
            list[i].Set<SNetUserCard::kCard>(kinds[i]);
            list[i].Set<SNetUserCard::kExperience>(10 * (4 - i));
        }
        cards->LoadFromMemory(list.data(), 4);
    }
};

TEST_F(NetCardCompareTest, OwnedCardComparatorsAnswerLessAndNothingForMissingOrSameSlot)
{
    using F = int32_t (*)(void*, const void*, const void*);
    struct SCase {
        F pfn;
        int32_t a;
        int32_t b;
        int32_t nExpected;
    };
    const SCase cases[] = {
        {net_util::nNetUserCardCompareCost, 1, 0, 1},    // 1 < 3
        {net_util::nNetUserCardCompareCost, 0, 1, 0},
        {net_util::nNetUserCardCompareCost, 2, 2, 0},    // the same slot
        {net_util::nNetUserCardCompareCost, 1, 9, 0},    // beyond the table
        {net_util::nNetUserCardCompareRarity, 0, 2, 1},  // 0 < 1
        {net_util::nNetUserCardCompareSpecialCompose, 2, 1, 1},
        {net_util::nNetUserCardCompareExp, 3, 0, 1},     // 10 < 40
        {net_util::nNetUserCardCompareExp, 0, 3, 0},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.pfn(nullptr, &c.a, &c.b), c.nExpected) << c.a << " " << c.b;
    }
    EXPECT_EQ(net_util::nNetUserCardCompareCost(nullptr, nullptr, &cases[0].b), 0);
    // The reading: three-way, missing cards after present ones.
    const int32_t present = 0;
    const int32_t missing = 9;
    EXPECT_EQ(net_util::nNetUserCardCompareRubi(nullptr, &missing, &present), 1);
    EXPECT_EQ(net_util::nNetUserCardCompareRubi(nullptr, &missing, &missing), 0);
    EXPECT_EQ(net_util::nNetUserCardCompareRubi(nullptr, &present, &missing), -1);
    EXPECT_EQ(net_util::nNetUserCardCompareRubi(nullptr, &present, &present), 0);
}

}  // namespace
