// Negotiation contents and limits: the receipt limits rounded toward zero, the offer list's order,
// exclusions and room, and the choice of a demand and an offer with the largest accepted amount.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "ai_realm_fixture.h"
#include "gamedata/item.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "strategy/ai/strategy_algo_util.h"

namespace koushou_condition_test {

using namespace ai_realm_fixture;

constexpr int32_t kParamItemValue = 348;
constexpr int32_t kParamItemRankMax = 1176;
constexpr int32_t kParamBackRatio = 359;
constexpr int32_t kParamShareRate = 369;
constexpr int32_t kParamPlayerRate = 994;
constexpr int32_t kParamComputerRate = 646;
constexpr int32_t kParamSeatGoldShare = 458;
constexpr int32_t kParamGoldTooSmall = 480;

class CKoushouConditionTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        SetParam(kParamItemValue, 10);
        SetParam(kParamItemRankMax, 100);
    }
    // A named item of the rank held by the force, granting no skill.
    static void Item(int32_t i, int32_t rank, int32_t force) {
        SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(i));
        r->Set<SItemSaveData::kNumber>(i);
        r->pbyGet<SItemSaveData::kName>()[0] = 'x';
        r->Set<SItemSaveData::kSkill>(-1);
        r->Set<SItemSaveData::kRank>(rank);
        r->Set<SItemSaveData::kForce>(force);
    }
    // The listed items in order (other kinds left out), or {-1} when listing failed. The arrays hold
    // the room given, at most the largest list.
    static std::vector<int32_t> ListedItems(CForce* presenter, CForce* other, EGaikouNaiyou demandKind,
                                            int32_t demandAmount, const std::vector<int32_t>& excludedItems = {},
                                            int32_t capacity = CStrategyAlgoUtil::kTeijiNaiyouMax,
                                            int32_t trustTarget = 0) {
        const size_t room = static_cast<size_t>(std::min(capacity, CStrategyAlgoUtil::kTeijiNaiyouMax));
        std::vector<EGaikouNaiyou> kinds(room);
        std::vector<int32_t> amounts(room);
        const std::vector<EGaikouNaiyou> exKinds(excludedItems.size(), GAIKOU_NAIYOU_MEIHIN);
        int32_t count = 0;
        if (!CStrategyAlgoUtil::bListUpTeijiNaiyou(kinds.data(), amounts.data(), count, 0, exKinds.data(),
                                                   excludedItems.data(), static_cast<int32_t>(excludedItems.size()),
                                                   demandKind, demandAmount, presenter, other, nullptr,
                                                   trustTarget, 0, capacity)) {
            return {-1};
        }
        std::vector<int32_t> items;
        for (int32_t i = 0; i < count; ++i) {
            if (kinds[static_cast<size_t>(i)] == GAIKOU_NAIYOU_MEIHIN) {
                items.push_back(amounts[static_cast<size_t>(i)]);
            }
        }
        return items;
    }
};

// The limits round toward zero: a negative food limit and a soldier limit below 0 shrink toward 0.
TEST_F(CKoushouConditionTest, ReceiptLimitsRoundTowardZero) {
    SetParam(367, 20'000);
    SetParam(67, 1'000);
    struct SCase {
        int32_t gold, food, citySoldier, wantGold, wantFood, wantSoldier;
        const char* what;
    };
    // Force 1 holds cities 3, 4, 6 (25,000 + 12,000 + 6,000 soldiers) and its army's 5,000; the food
    // need is 0 (parameter 372 is 0), so the food limit is minus the seat's food.
    const SCase cases[] = {
        {7'777, 50'300, 25'000, 12'000, -50'000, 951'500, "the odd part of 500 dropped on both sides of zero"},
        {25'000, 999, 25'000, 0, -500, 951'500, "gold above the ceiling; -999 food is -500, not -1,000"},
        {0, 1'000, 999'999, 20'000, -1'000, -23'000, "more than 999,999 soldiers: -23,300 is -23,000"},
    };
    for (const SCase& c : cases) {
        pcDistrict(realm::kNeighbourDistrict)->SetGold(c.gold);
        pcDistrict(realm::kNeighbourDistrict)->SetFood(c.food);
        pcCity(3)->SetSoldier(c.citySoldier);
        pcCity(4)->SetSoldier(c.citySoldier > 999'000 ? 12'300 : 12'000);
        const CForce* force = pcForce(realm::kNeighbour);
        EXPECT_EQ(CStrategyAlgoUtil::nCalcJuryouLimitGold(force), c.wantGold) << c.what;
        EXPECT_EQ(CStrategyAlgoUtil::nCalcJuryouLimitFood(force), c.wantFood) << c.what;
        EXPECT_EQ(CStrategyAlgoUtil::nCalcJuryouLimitSoldier(force), c.wantSoldier) << c.what;
    }
}

// Front offers (sufficient, or worth at least what they cost) are sorted by the other's value,
// smallest first; back offers are laid out in reverse order of appearance and sorted largest first.
// Both sorts exchange out-of-order pairs, so equal values do not keep their order: items 5 and 6 are
// worth the same, 7 less.
TEST_F(CKoushouConditionTest, OffersAreOrderedInFrontAndBackGroups) {
    Item(5, 2, realm::kNeighbour);
    Item(6, 2, realm::kNeighbour);
    Item(7, 1, realm::kNeighbour);
    Item(8, 3, realm::kAlly);  // not the presenter's
    struct SCase {
        int32_t backRatio;
        int32_t trustTarget;
        std::vector<int32_t> order;
        const char* what;
    };
    const SCase cases[] = {
        {1, 0, {7, 6, 5}, "sufficient for the trust wanted: front; 5 swaps past 6 when 7 comes forward"},
        {1'000'000, 100, {7, 6, 5}, "worth what they cost: front"},
        {1, 100, {6, 5, 7}, "neither: back, laid out 7, 6, 5 and sorted largest first"},
    };
    for (const SCase& c : cases) {
        SetParam(kParamBackRatio, c.backRatio);
        EXPECT_EQ(ListedItems(pcForce(realm::kNeighbour), pcForce(realm::kAlly), GAIKOU_NAIYOU_GOLD, 5'000, {},
                              CStrategyAlgoUtil::kTeijiNaiyouMax, c.trustTarget),
                  c.order)
            << c.what;
    }
}

// An excluded offer of the same kind and amount is left out; a list that would outgrow its room is
// refused without writing past it (the arrays are exactly as large as the room given); a room given
// above the largest list is held to it (nothing is set aside for more).
TEST_F(CKoushouConditionTest, ExclusionsAndRoom) {
    Item(5, 2, realm::kNeighbour);
    Item(6, 2, realm::kNeighbour);
    Item(7, 1, realm::kNeighbour);
    CForce* presenter = pcForce(realm::kNeighbour);
    CForce* other = pcForce(realm::kAlly);
    EXPECT_EQ(ListedItems(presenter, other, GAIKOU_NAIYOU_NONE, 0, {6}), (std::vector<int32_t>{7, 5}));
    EXPECT_EQ(ListedItems(presenter, other, GAIKOU_NAIYOU_NONE, 0, {9}), (std::vector<int32_t>{7, 6, 5}));
    const std::vector<int32_t> all = ListedItems(presenter, other, GAIKOU_NAIYOU_NONE, 0);
    EXPECT_EQ(ListedItems(presenter, other, GAIKOU_NAIYOU_NONE, 0, {}, std::numeric_limits<int32_t>::max()), all);
    std::vector<EGaikouNaiyou> kinds(1);
    std::vector<int32_t> amounts(1);
    int32_t count = 0;
    const EGaikouNaiyou none = GAIKOU_NAIYOU_NONE;
    const int32_t zero = 0;
    const int32_t room = static_cast<int32_t>(all.size()) - 1;
    kinds.resize(static_cast<size_t>(room));
    amounts.resize(static_cast<size_t>(room));
    EXPECT_FALSE(CStrategyAlgoUtil::bListUpTeijiNaiyou(kinds.data(), amounts.data(), count, 0, nullptr, nullptr, 0,
                                                       none, zero, presenter, other, nullptr, 0, 0, room));
    EXPECT_EQ(count, 0);
    // Nothing to offer at all is a failure too.
    EXPECT_EQ(ListedItems(pcForce(realm::kDistant), other, GAIKOU_NAIYOU_NONE, 0), (std::vector<int32_t>{-1}));
}

struct SDecision {
    bool bFound;
    EGaikouNaiyou eDemandKind;
    int32_t nDemand;
    EGaikouNaiyou eOfferKind;
    int32_t nOffer;
};

SDecision Decide(CForce* self, CForce* other, EGaikouNaiyou kind, const std::vector<int32_t>& candidates,
                 int32_t byRate = 0) {
    SDecision d{false, GAIKOU_NAIYOU_NONE, -1, GAIKOU_NAIYOU_NONE, -1};
    CPerson* envoy = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(realm::kNeighbourSovereign + 2));
    d.bFound = CStrategyAlgoUtil::bDecideAlgoKoushouCondition(
        self, envoy, kind, candidates.empty() ? nullptr : candidates.data(), static_cast<int32_t>(candidates.size()),
        other, nullptr, nullptr, 0, d.eDemandKind, d.nDemand, d.eOfferKind, d.nOffer, -1, 0, byRate);
    return d;
}

// Bad arguments are refused before anything is read.
TEST_F(CKoushouConditionTest, BadArgumentsAreRefused) {
    CForce* self = pcForce(realm::kNeighbour);
    CForce* other = pcForce(realm::kAlly);
    CPerson* envoy = pcPerson(22);
    const int32_t candidate = 5;
    EGaikouNaiyou dk{}, ok{};
    int32_t da = 0, oa = 0;
    const EGaikouNaiyou exKind = GAIKOU_NAIYOU_MEIHIN;
    EXPECT_FALSE(CStrategyAlgoUtil::bDecideAlgoKoushouCondition(nullptr, envoy, GAIKOU_NAIYOU_GOLD, nullptr, 0, other,
                                                                nullptr, nullptr, 0, dk, da, ok, oa, -1, 0, 0));
    EXPECT_FALSE(CStrategyAlgoUtil::bDecideAlgoKoushouCondition(self, nullptr, GAIKOU_NAIYOU_GOLD, nullptr, 0, other,
                                                                nullptr, nullptr, 0, dk, da, ok, oa, -1, 0, 0));
    EXPECT_FALSE(CStrategyAlgoUtil::bDecideAlgoKoushouCondition(self, envoy, GAIKOU_NAIYOU_GOLD, &candidate, 0, other,
                                                                nullptr, nullptr, 0, dk, da, ok, oa, -1, 0, 0));
    EXPECT_FALSE(CStrategyAlgoUtil::bDecideAlgoKoushouCondition(self, envoy, GAIKOU_NAIYOU_GOLD, nullptr, 1, other,
                                                                nullptr, nullptr, 0, dk, da, ok, oa, -1, 0, 0));
    EXPECT_FALSE(CStrategyAlgoUtil::bDecideAlgoKoushouCondition(self, envoy, GAIKOU_NAIYOU_GOLD, nullptr, 0, other,
                                                                &exKind, nullptr, 1, dk, da, ok, oa, -1, 0, 0));
    // No force given and none to derive from the demand (gold has no owner to find).
    CForce* none = nullptr;
    EXPECT_FALSE(CStrategyAlgoUtil::bDecideAlgoKoushouCondition(self, envoy, GAIKOU_NAIYOU_GOLD, &candidate, 1, none,
                                                                nullptr, nullptr, 0, dk, da, ok, oa, -1, 0, 0));
}

// The demand amount: the full amount when it passes at once (the search stops there); none when
// nothing passes; a first amount below the too-small floor moves on to the next candidate.
TEST_F(CKoushouConditionTest, SearchesTheLargestAcceptedDemand) {
    Item(5, 3, realm::kAlly);  // the offer
    SetParam(kParamShareRate, 100);
    SetParam(kParamSeatGoldShare, 1);
    SetParam(367, 100'000);
    CForce* self = pcForce(realm::kAlly);
    CForce* player = pcForce(realm::kPlayer);

    SetParam(kParamPlayerRate, 0);
    SDecision all = Decide(self, player, GAIKOU_NAIYOU_GOLD, {});
    ASSERT_TRUE(all.bFound);
    EXPECT_EQ(all.eDemandKind, GAIKOU_NAIYOU_GOLD);
    // What the player would give, at most the limit and the seat's gold: district 0's 10,000.
    EXPECT_EQ(all.nDemand, 10'000);
    EXPECT_EQ(all.eOfferKind, GAIKOU_NAIYOU_MEIHIN);
    EXPECT_EQ(all.nOffer, 5);

    SetParam(kParamPlayerRate, 101);
    EXPECT_FALSE(Decide(self, player, GAIKOU_NAIYOU_GOLD, {}).bFound) << "no rate reaches 101";

    // A first amount below the too-small floor moves on to the next candidate.
    SetParam(kParamPlayerRate, 0);
    SetParam(kParamGoldTooSmall, 3'000);
    const SDecision next = Decide(self, player, GAIKOU_NAIYOU_GOLD, {2'000, 4'000});
    ASSERT_TRUE(next.bFound);
    EXPECT_EQ(next.nDemand, 4'000);
    EXPECT_FALSE(Decide(self, player, GAIKOU_NAIYOU_GOLD, {2'000, -1, 4'000}).bFound) << "-1 ends the candidates";
}

// Against a computer force the threshold is parameter 646 when judged by rate, and the player's own
// threshold does not count; a tribute demand is no demand at all.
TEST_F(CKoushouConditionTest, ComputerThresholdsAndTribute) {
    Item(5, 3, realm::kAlly);
    SetParam(kParamShareRate, 100);
    SetParam(kParamSeatGoldShare, 1);
    SetParam(367, 100'000);
    SetParam(kParamPlayerRate, 0);
    CForce* self = pcForce(realm::kAlly);
    CForce* neighbour = pcForce(realm::kNeighbour);
    SetParam(kParamComputerRate, 101);
    EXPECT_FALSE(Decide(self, neighbour, GAIKOU_NAIYOU_GOLD, {}, 1).bFound);
    SetParam(kParamComputerRate, 0);
    EXPECT_FALSE(Decide(self, neighbour, GAIKOU_NAIYOU_GOLD, {}, 1).bFound) << "an ally's share (370) is 0";
    SetParam(370, 100);
    const SDecision byRate = Decide(self, neighbour, GAIKOU_NAIYOU_GOLD, {}, 1);
    ASSERT_TRUE(byRate.bFound);
    EXPECT_EQ(byRate.nDemand, 12'000) << "district 2's gold";

    const SDecision tribute = Decide(self, neighbour, GAIKOU_NAIYOU_MITSUGIMONO, {}, 1);
    ASSERT_TRUE(tribute.bFound);
    EXPECT_EQ(tribute.eDemandKind, GAIKOU_NAIYOU_NONE);
    EXPECT_EQ(tribute.nDemand, 0);
}

// An item demand with no force named is made of the item's owner.
TEST_F(CKoushouConditionTest, TheItemsOwnerIsAsked) {
    Item(5, 3, realm::kAlly);
    Item(9, 1, realm::kNeighbour);
    SetParam(kParamComputerRate, 0);
    CForce* other = nullptr;
    EGaikouNaiyou dk{}, ok{};
    int32_t da = 0, oa = 0;
    const int32_t wanted = 9;
    ASSERT_TRUE(CStrategyAlgoUtil::bDecideAlgoKoushouCondition(pcForce(realm::kAlly), pcPerson(32),
                                                               GAIKOU_NAIYOU_MEIHIN, &wanted, 1, other, nullptr,
                                                               nullptr, 0, dk, da, ok, oa, -1, 0, 1));
    EXPECT_EQ(other, pcForce(realm::kNeighbour));
    EXPECT_EQ(da, 9);
    EXPECT_EQ(ok, GAIKOU_NAIYOU_MEIHIN);
    EXPECT_EQ(oa, 5);
}

}  // namespace koushou_condition_test
