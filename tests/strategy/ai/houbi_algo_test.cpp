// The rewards decision: the order of the item kinds, the officers each kind considers and tries
// first, the refusals of the pairing search, the skill fitness rules, and the commit that hands the
// item over.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ai_item_support.h"
#include "ai_realm_fixture.h"
#include "gamedata/game_block.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "rules/quorfunc_mibun.h"
#include "strategy/ai/strategy_houbi_algo.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_houbi_cmd_ctrl.h"

namespace houbi_algo_test {

using ai_item_support::ClearItems;
using ai_item_support::pcItem;
using ai_realm_fixture::CAiRealmTest;
namespace realm = ai_realm_fixture::realm;

// Force 1's computer district: officers 20 (the sovereign), 21..24 and 25, 26 (with the army); in
// leadership, war, intelligence, politics: 20 90/70/85/80, 21 70/72/60/50, 22 55/60/75/70,
// 23 60/65/40/45, 24 50/55/50/55, 25 82/90/45/30, 26 68/74/52/41.
constexpr int32_t kDistrict = realm::kNeighbourDistrict;
constexpr int32_t kHolder = realm::kNeighbour;
constexpr int32_t kSovereign = realm::kNeighbourSovereign;
const char* const kCommit = "CStrategyHoubiCmdCtrl::PostProcess";
constexpr int32_t kNone = -1;
constexpr int32_t kNoSkill = -1;
enum : int32_t { kLeadership = 0, kWar = 1, kIntelligence = 2, kPolitics = 3, kHorse = 4, kLifespan = 6 };

class CHoubiAlgoTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        ClearItems();
        // Every officer of force 1 far from his death.
        for (const int32_t p : {20, 21, 22, 23, 24, 25, 26}) {
            Person(p).DeathYear(260).Chuusei(95);
        }
        SetParam(143, 60);
        SetParam(145, 80);
    }

    // Item n in force 1's store: its effect (-1 none), the skill it teaches (-1 none) and its rank.
    static void StoreItem(int32_t n, int32_t effect, int32_t skill, int32_t rank) {
        ai_item_support::PlaceItem(n, effect, skill, rank, kHolder, -1);
    }

    bool bRun() { return bRunDecision(COMMAND_ALGO_HOUBI, kDistrict); }
    // The item and officer rewarded ({-1, -1} without a reward); one reward at most.
    static std::vector<int32_t> Reward() {
        EXPECT_LE(g_CommitJournal.uiGetCount(), 1u);
        const SCommitEntry* e = g_CommitJournal.pGetEntry(0);
        if (e == nullptr) {
            return {kNone, kNone};
        }
        EXPECT_STREQ(e->pszCommand, kCommit);
        EXPECT_EQ(e->uiFieldNum, 7u);
        return {e->anField[6], e->anField[0]};
    }
};

TEST_F(CHoubiAlgoTest, TheKindsAreTriedInOrderAndEachPicksItsOfficer) {
    // Officer 24 is outstanding (natural rank S) and dies within five years.
    Person(24).NatureRank(3).DeathYear(203);
    struct SCase {
        const char* pszWhat;
        std::vector<std::vector<int32_t>> items;  // number, effect, skill, rank
        int32_t nLifespan, nBar;
        std::vector<int32_t> reward;
    };
    const SCase cases[] = {
        {"leadership: the best leader who is not the sovereign", {{5, kLeadership, kNoSkill, 3}}, 0, 60, {5, 25}},
        {"a lifespan item goes first to the dying outstanding officer",
         {{5, kLeadership, kNoSkill, 3}, {6, kLifespan, kNoSkill, 3}}, 0, 60, {6, 24}},
        {"no lifespan item without lifespans",
         {{5, kLeadership, kNoSkill, 3}, {6, kLifespan, kNoSkill, 3}}, 2, 60, {5, 25}},
        {"a famous horse before an ability item",
         {{5, kLeadership, kNoSkill, 3}, {7, kHorse, kNoSkill, 3}}, 0, 60, {7, 24}},
        {"the highest rank first, then the lowest number",
         {{8, kPolitics, kNoSkill, 2}, {9, kPolitics, kNoSkill, 4}, {10, kPolitics, kNoSkill, 4}}, 0, 60, {9, 22}},
        {"intelligence: the best thinker who is not the sovereign", {{11, kIntelligence, kNoSkill, 1}}, 0, 60, {11, 22}},
        {"only the sovereign is clever enough", {{12, kIntelligence, kNoSkill, 1}}, 0, 80, {12, kSovereign}},
        {"nobody is clever enough", {{12, kIntelligence, kNoSkill, 1}}, 0, 90, {kNone, kNone}},
    };
    for (const SCase& c : cases) {
        ClearItems();
        g_CommitJournal.Clear();
        g_GameData.pGetGameBlock()->Set<SGameBlock::kLifespan>(c.nLifespan);
        SetParam(143, c.nBar);
        for (const std::vector<int32_t>& i : c.items) {
            StoreItem(i[0], i[1], i[2], i[3]);
        }
        ASSERT_TRUE(bRun());
        EXPECT_EQ(Reward(), c.reward) << c.pszWhat;
    }
}

TEST_F(CHoubiAlgoTest, AWarItemNeedsTheWarBarUnlessItTeachesLongShot) {
    StoreItem(5, kWar, kNoSkill, 3);
    SetParam(144, 95);  // officer 25, the only one of war 80 or more, has 90
    ASSERT_TRUE(bRun());
    EXPECT_EQ(Reward(), (std::vector<int32_t>{kNone, kNone}));
    SetParam(144, 90);
    ASSERT_TRUE(bRun());
    EXPECT_EQ(Reward(), (std::vector<int32_t>{5, 25}));
    EXPECT_EQ(pcItem(5)->eGetOwner(), 25);
}

TEST_F(CHoubiAlgoTest, AnOfficerOwningAnItemOfTheSameEffectIsPassedOver) {
    ai_item_support::PlaceItem(4, kLeadership, kNoSkill, 1, -1, 25);
    StoreItem(5, kLeadership, kNoSkill, 3);
    ASSERT_TRUE(bRun());
    EXPECT_EQ(Reward(), (std::vector<int32_t>{5, 21}));
}

TEST_F(CHoubiAlgoTest, ASkillGoesToTheFittestOfficerBelowTheBarOfTheStrictTest) {
    // Skill 5 ranks by intelligence and needs parameter 140 of it: 22 (75) and the sovereign (85).
    struct SCase {
        int32_t nBar;
        int32_t nOfficer;
    };
    for (const SCase& c : {SCase{70, 22}, SCase{80, kSovereign}, SCase{90, kNone}}) {
        g_CommitJournal.Clear();
        SetParam(140, c.nBar);
        SetParam(139, 0);
        StoreItem(5, kNone, 5, 3);
        ASSERT_TRUE(bRun());
        EXPECT_EQ(Reward()[1], c.nOfficer) << c.nBar;
        if (c.nOfficer != kNone) {
            quorfunc::ChangeItemLocation(static_cast<EItem>(5), static_cast<EForce>(kHolder), static_cast<EPerson>(-1), 0);
        }
    }
}

TEST_F(CHoubiAlgoTest, TheLoyaltyTreasureGoesOnlyToTheLeastLoyalValuableFrontOfficerWithRoom) {
    // Officer 21, made valuable (war 88), in the front city; everyone else is loyal enough.
    struct SCase {
        int32_t nLoyalty, nRank, nTalentSearch;
        std::vector<int32_t> reward;
    };
    const SCase cases[] = {
        {60, 40, 0, {5, 21}},
        {60, 41, 0, {kNone, kNone}},
        {60, 40, 1, {kNone, kNone}},
        {90, 1, 0, {kNone, kNone}},
    };
    for (const SCase& c : cases) {
        g_CommitJournal.Clear();
        StoreItem(5, kNone, kNoSkill, c.nRank);
        Person(21).Abilities(70, 88, 60, 50).Chuusei(c.nLoyalty);
        // The run as the decision runner makes it, the talent search set by the plan decision of the
        // same month after the manager's refresh.
        CDistrict* district = pcDistrict(kDistrict);
        m_Manager.UpdateEveryDistrictTempData(district->pGetForce());
        m_Manager.m_nTalentSearch = c.nTalentSearch;
        m_Manager.pGetAlgo(COMMAND_ALGO_HOUBI)->Update(district, nullptr, 1);
        EXPECT_EQ(Reward(), c.reward) << c.nLoyalty << " " << c.nRank << " " << c.nTalentSearch;
    }
    m_Manager.m_nTalentSearch = 0;
}

TEST_F(CHoubiAlgoTest, AStrategistSkillNeedsTwoPlansNewToTheForceBetweenTheBars) {
    // Officer 22 (intelligence 75) is between parameters 139 (70) and 145 (80): he is fit for skill 18
    // only with two known plans that the force cannot carry out yet.
    SetParam(139, 70);
    SetParam(140, 70);
    CStrategyHoubiAlgo algo;
    ASSERT_TRUE(algo.bCreate(&m_Manager));
    static_cast<CStrategyBaseAlgo&>(algo).Update(pcDistrict(kDistrict), nullptr, 0);  // binds the district
    const CPerson* officer = pcPerson(22);
    const ESkill strategist = static_cast<ESkill>(18);
    EXPECT_FALSE(algo.bCheckEquipItem(strategist, officer, 0));
    for (uint32_t slot = 0; slot < 2; ++slot) {
        const int32_t plan = 40 + static_cast<int32_t>(slot);
        SHisakuSaveData* r = g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(plan));
        r->pbyGet<SHisakuSaveData::kName>()[0] = 'h';
        r->Set<SHisakuSaveData::kType>(2);  // a kind no officer carries out as a plan of kind 0 or 1
        Person(22).Hisaku(slot, plan);
    }
    EXPECT_EQ(algo.nGetTuikaHatsudouHisaku(officer, nullptr), 2);
    EXPECT_TRUE(algo.bCheckEquipItem(strategist, officer, 0));
    // Plan 8 is never counted.
    Person(22).Hisaku(1, 8);
    EXPECT_FALSE(algo.bCheckEquipItem(strategist, officer, 0));
    // Intelligence at parameter 145 is enough alone.
    SetParam(145, 75);
    EXPECT_TRUE(algo.bCheckEquipItem(strategist, officer, 0));
    EXPECT_FALSE(algo.bCheckEquipItem(strategist, nullptr, 0));
}

TEST_F(CHoubiAlgoTest, NothingIsGivenInAPlayersDistrictOrFromAnEmptyStore) {
    ASSERT_TRUE(bRun());
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    StoreItem(5, kLeadership, kNoSkill, 3);
    quorfunc::ChangeItemLocation(static_cast<EItem>(5), static_cast<EForce>(realm::kPlayer), static_cast<EPerson>(-1), 0);
    ASSERT_TRUE(bRunDecision(COMMAND_ALGO_HOUBI, realm::kPlayerAiDistrict));
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
}

}  // namespace houbi_algo_test
