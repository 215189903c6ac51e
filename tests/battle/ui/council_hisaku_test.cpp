// The war council's plan rules: which of the force's and the strategist's plans the player's side may
// use and is preset with, whether he may choose, the presets of the tutorial, campaign and online
// battles, the online plan list's first 60 records, and the other player's word kept out of the battle
// unless it is a battle plan.
#include "battle/ui/council_scene_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "gamedata/hisaku.h"
#include "gamedata/net_user_hisaku.h"
#include "gamedata/realm/force.h"
#include "ui/lists/sel_data.h"

#include "battle/battle_fixture.h"

namespace council_hisaku_test {

using battle_test::CBattleTest;
using battle_test::CErrLogCapture;

class CouncilHisakuTest : public CBattleTest {
protected:
    static constexpr int32_t kForce = 1;
    static constexpr int32_t kCommander = 11;
    static constexpr int32_t kStrategist = 14;
    // The plan costs: a plan's base point alone (no intelligence discount), up to 1000.
    static constexpr int32_t kPointMaxParam = 712;
    static constexpr int32_t kPointMinParam = 984;

    void SetUp() override {
        CBattleTest::SetUp();
        AddRealm(kForce, 1, 1, 10);
        Officer(kCommander, 1, 1);
        Officer(kStrategist, 1, 1);
        Rebuild();
        SetParam(kPointMaxParam, 1000);
        SetParam(kPointMinParam, 0);
        for (int32_t h = 0; h < 60; ++h) {
            const bool battle = (h >= 10 && h <= 19) || (h >= 30 && h <= 34);
            SHisakuSaveData* r = g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(h));
            r->Set<SHisakuSaveData::kNumber>(h);
            r->aby[SHisakuSaveData::kName.uiOffset] = 0x41;
            r->Set<SHisakuSaveData::kType>(battle ? HISAKU_TYPE_BATTLE : HISAKU_TYPE_OTHER);
            r->Set<SHisakuSaveData::kPoint>(h * 10);
        }
        Force()->SetHisakuPoint(150);
        Slots({19, 5, 12});
        Knows({19, 12, -1, -1, -1});
        m_Param.Clear();
        m_Param.aeCommander[0] = static_cast<EPerson>(kCommander);
        m_Param.aeCommander[1] = static_cast<EPerson>(-1);
        m_Param.aeStrategist[0] = static_cast<EPerson>(kStrategist);
        m_Param.aeStrategist[1] = static_cast<EPerson>(-1);
        CBtlSceneManager::SetPlayerSide(0);
        m_Scene.SetUserArmies(0, -1);
        m_Council.SetBtlParam(&m_Param);
    }
    void TearDown() override {
        m_Scene.SetOnlineType(0);
        m_Scene.SetTutorial(0, 0, 0);
        m_Scene.SetCampaign(0);
        CBattleTest::TearDown();
    }

    static CForce* Force() { return g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(kForce)); }
    static void Slots(std::vector<int32_t> plans) {
        plans.resize(CForce::kHisakuSlots, -1);
        for (int32_t i = 0; i < CForce::kHisakuSlots; ++i) {
            Force()->SetHisaku(static_cast<uint32_t>(i), static_cast<EHisaku>(plans[static_cast<size_t>(i)]));
        }
    }
    static void Knows(std::vector<int32_t> plans) {
        for (uint32_t i = 0; i < 5; ++i) {
            pcPerson(kStrategist)->SetHisaku(i, static_cast<EHisaku>(plans[i]));
        }
    }
    std::vector<int32_t> Candidates() {
        m_Council.CalcHisaku();
        std::vector<int32_t> out;
        for (int32_t i = 0; i < CCouncilSceneManager::kCandidateNum; ++i) {
            out.push_back(m_Council.eGetCandidate(i));
        }
        return out;
    }
    // Online plan records holding plans in order, and the last used plan.
    static void OnlinePlans(const std::vector<int32_t>& plans, int32_t last) {
        std::vector<SNetUserSecretPlan> records(plans.size());
        for (size_t i = 0; i < plans.size(); ++i) {
            records[i].Set<SNetUserSecretPlan::kPosition>(static_cast<int32_t>(i));
            records[i].Set<SNetUserSecretPlan::kHisaku>(plans[i]);
        }
        g_GameData.cGetNetUserHisakuElement()->Initialize();
        g_GameData.cGetNetUserHisakuElement()->LoadFromMemory(records.data(), static_cast<int32_t>(records.size()), last);
    }

    CBtlSceneManager::SInitParam m_Param{};
    CCouncilSceneManager m_Council;
};

// Offline: the force's battle plans are the candidates; a plan is usable when it is a battle plan the
// strategist can pay for from the force's points; the strategist's first usable known plan is the
// preset, and choosing needs the player leading his side's first army with a strategist.
TEST_F(CouncilHisakuTest, OfflinePlansFollowTheStrategistTheCommanderAndThePoints) {
    EXPECT_EQ(Candidates(), (std::vector<int32_t>{19, 12, -1}));
    const CPerson* strategist = pcPerson(kStrategist);
    EXPECT_FALSE(m_Council.IsUsableHisaku(static_cast<EForce>(kForce), static_cast<EHisaku>(19), strategist));  // 190 > 150
    EXPECT_TRUE(m_Council.IsUsableHisaku(static_cast<EForce>(kForce), static_cast<EHisaku>(12), strategist));
    EXPECT_TRUE(m_Council.IsUsableHisaku(static_cast<EForce>(kForce), static_cast<EHisaku>(15), strategist));
    EXPECT_FALSE(m_Council.IsUsableHisaku(static_cast<EForce>(kForce), static_cast<EHisaku>(5), strategist));  // not a battle plan
    EXPECT_FALSE(m_Council.IsUsableHisaku(static_cast<EForce>(kForce), static_cast<EHisaku>(60), strategist));
    EXPECT_FALSE(m_Council.IsUsableHisaku(static_cast<EForce>(7), static_cast<EHisaku>(12), strategist));
    EXPECT_FALSE(m_Council.IsUsableHisaku(static_cast<EForce>(kForce), static_cast<EHisaku>(12), nullptr));

    // The first known plan costs too much, the second does not: it is the preset.
    EXPECT_EQ(m_Council.ePresetHisaku(static_cast<EHisaku>(-1)), 12);
    EXPECT_TRUE(m_Council.bSelectableHisaku());
    EXPECT_EQ(m_Council.uiOpeningKeyGuide(), 7155u);
    CBtlSceneManager::SetPlayerSide(1);
    m_Param.aeCommander[1] = static_cast<EPerson>(kCommander);
    m_Param.aeStrategist[1] = static_cast<EPerson>(kStrategist);
    m_Scene.SetUserArmies(10, -1);
    EXPECT_EQ(m_Council.uiOpeningKeyGuide(), 7156u);
    CBtlSceneManager::SetPlayerSide(0);

    // Leading the side's second army: no choice, and the key guide says so.
    m_Scene.SetUserArmies(1, -1);
    EXPECT_FALSE(m_Council.bSelectableHisaku());
    EXPECT_EQ(m_Council.uiOpeningKeyGuide(), 7185u);
    m_Scene.SetUserArmies(0, -1);
    // Nothing the strategist knows is affordable: no choice, the start value stays.
    Knows({19, 18, -1, -1, -1});
    EXPECT_FALSE(m_Council.bSelectableHisaku());
    EXPECT_EQ(m_Council.ePresetHisaku(static_cast<EHisaku>(11)), 11);
    // No strategist at all.
    Knows({12, -1, -1, -1, -1});
    m_Param.aeStrategist[0] = static_cast<EPerson>(-1);
    EXPECT_FALSE(m_Council.bSelectableHisaku());
    EXPECT_EQ(m_Council.ePresetHisaku(static_cast<EHisaku>(-1)), -1);
    // No commander: no force, no candidates.
    m_Param.aeCommander[0] = static_cast<EPerson>(-1);
    EXPECT_EQ(Candidates(), (std::vector<int32_t>{-1, -1, -1}));
}

// The tutorial types preset their own plans and allow no choice; a campaign battle carries plan 17; an
// online battle against the computer takes the smallest valid plan of the start value and candidates.
TEST_F(CouncilHisakuTest, PresetPlansByTheKindOfBattle) {
    for (const auto& [type, plan] : std::vector<std::pair<int32_t, int32_t>>{{0, 17}, {1, 12}, {2, 30}, {3, 11}}) {
        SCOPED_TRACE(type);
        m_Scene.SetTutorial(1, 0, 0);
        m_Scene.SetTutorialType(type);
        EXPECT_EQ(m_Council.ePresetHisaku(static_cast<EHisaku>(11)), plan);
        EXPECT_FALSE(m_Council.bSelectableHisaku());
    }
    m_Scene.SetTutorial(0, 0, 0);

    m_Scene.SetCampaign(1);
    EXPECT_EQ(Candidates(), (std::vector<int32_t>{17, -1, -1}));
    EXPECT_EQ(m_Council.ePresetHisaku(static_cast<EHisaku>(-1)), 17);
    EXPECT_EQ(m_Council.uiOpeningKeyGuide(), 7233u);  // no campaign plans learned
    m_Scene.SetCampaign(0);

    m_Scene.SetOnlineType(3);
    Slots({18, 12, -1});
    Candidates();
    EXPECT_EQ(m_Council.ePresetHisaku(static_cast<EHisaku>(-1)), 12);
    EXPECT_EQ(m_Council.ePresetHisaku(static_cast<EHisaku>(10)), 10);
    EXPECT_TRUE(m_Council.bSelectableHisaku());
    EXPECT_EQ(m_Council.uiOpeningKeyGuide(), 7200u);
}

// Online: the last used plan is the preset while it is a plan; otherwise the first record naming a
// battle plan. The list holds the first 60 qualifying records in record order of up to 256.
TEST_F(CouncilHisakuTest, OnlinePlansComeFromThePlayersRecords) {
    EXPECT_EQ(m_Council.eGetDefaultHisaku_Online(), -1);  // not online
    m_Scene.SetOnlineType(1);
    OnlinePlans({5, 31, 12}, 13);
    EXPECT_EQ(m_Council.eGetDefaultHisaku_Online(), 13);
    OnlinePlans({5, 31, 12}, -1);
    EXPECT_EQ(m_Council.eGetDefaultHisaku_Online(), 31);
    EXPECT_EQ(m_Council.ePresetHisaku(static_cast<EHisaku>(19)), 31);  // against a player the start is dropped
    OnlinePlans({5, 60, 1}, 60);
    EXPECT_EQ(m_Council.eGetDefaultHisaku_Online(), -1);
    OnlinePlans({}, -1);
    EXPECT_EQ(m_Council.eGetDefaultHisaku_Online(), -1);

    // 70 battle-plan records behind one of another kind: rows for the first 60 of them.
    std::vector<int32_t> plans{5};
    for (int32_t i = 0; i < 70; ++i) {
        plans.push_back(i < 60 ? 10 + i % 10 : 30 + i % 5);
    }
    OnlinePlans(plans, -1);
    CSelData rows[CCouncilSceneManager::kOnlineRowMax + 1];
    ASSERT_EQ(CCouncilSceneManager::nMakeOnlineHisakuRows(rows, CCouncilSceneManager::kOnlineRowMax),
              CCouncilSceneManager::kOnlineRowMax);
    for (int32_t i = 0; i < CCouncilSceneManager::kOnlineRowMax; ++i) {
        ASSERT_NE(rows[i].pGetData(), nullptr);
        EXPECT_EQ(static_cast<const CHisaku*>(rows[i].pGetData())->eGetIndex(), 10 + i % 10) << i;
    }
}

// The other player's word: a battle plan becomes the other side's plan; no plan (-1) leaves it; any
// other word, even below 60, is kept out with a line in the error log.
TEST_F(CouncilHisakuTest, OnlyABattlePlanFromTheOtherPlayerIsWritten) {
    struct SCase {
        int32_t nWord;
        bool bWritten;
        size_t uiLogLines;
    };
    const SCase cases[] = {{-1, false, 0}, {12, true, 0}, {33, true, 0}, {25, false, 1}, {5, false, 1}, {60, false, 1},
                           {0x7FFFFFFF, false, 1}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nWord);
        for (const int32_t side : {0, 1}) {
            const CErrLogCapture log;
            CBtlSceneManager::SInitParam param{};
            param.aeHisaku[0] = static_cast<EHisaku>(7);
            param.aeHisaku[1] = static_cast<EHisaku>(8);
            EXPECT_EQ(council::bWriteEnemyPlan(param, side, c.nWord), c.bWritten);
            EXPECT_EQ(param.aeHisaku[side], side == 0 ? 7 : 8);
            EXPECT_EQ(param.aeHisaku[1 - side], c.bWritten ? c.nWord : (side == 0 ? 8 : 7));
            EXPECT_EQ(log.Lines().size(), c.uiLogLines);
        }
    }
}

}  // namespace council_hisaku_test
