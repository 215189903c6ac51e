// The strategy AI manager: its slots, the order of the full run over a force's districts (with the
// refresh before each district, the directly ruled district left out, the game-end stop and the frame
// pump on the stepped clock), the single-decision run, and the decision and district the commit
// journal is told around each run.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ai_realm_fixture.h"
#include "platform/kernel/os_time.h"
#include "strategy/screen/force_map.h"

namespace strategy_algo_manager_test {

using ai_realm_fixture::CAiRealmTest;
namespace realm = ai_realm_fixture::realm;

// One run of a recording decision.
struct SRun {
    int32_t nAlgo;
    int32_t nDistrict;
    // The talent flag was clear when the decision started: the picture was refreshed after the
    // previous decision set it.
    bool bRefreshed;
    // The commit journal named this decision and district during the run.
    bool bJournalTold;

    bool operator==(const SRun&) const = default;
};

// What the recording decisions do besides recording.
struct SRunScript {
    std::vector<SRun> runs;
    // The stepped clock advances this many milliseconds in every decision.
    int32_t nMsPerDecision = 0;
    // The game ends inside the decision of this slot in this district (-1: never).
    int32_t nEndAlgo = -1;
    int32_t nEndDistrict = -1;
};

// A decision that records each run, then sets the talent flag (so the next run shows whether the
// picture was refreshed in between) and does what the script asks.
class CRecordingDecision : public CStrategyBaseAlgo {
public:
    CRecordingDecision(ECommandAlgo algo, SRunScript& script) : m_eAlgo(algo), m_Script(script) {}
    using CStrategyBaseAlgo::Update;

    void Update(CTacMainBase* screen) override {
        static_cast<void>(screen);
        CStrategyAlgoManager* manager = pGetManager();
        const int32_t district = pGetDistrict() != nullptr ? pGetDistrict()->eGetNumber() : -1;
        m_Script.runs.push_back({m_eAlgo, district, manager->m_nTalentSearch == 0,
                                 g_CommitJournal.nGetDecision() == m_eAlgo && g_CommitJournal.nGetDistrict() == district});
        manager->m_nTalentSearch = 1;
        plat::SteppedClockAdvance(OSMillisecondsToTicks(m_Script.nMsPerDecision));
        if (m_eAlgo == m_Script.nEndAlgo && district == m_Script.nEndDistrict) {
            pGetGame()->GameOver(0);
        }
    }

private:
    ECommandAlgo m_eAlgo;
    SRunScript& m_Script;
};

class CStrategyAlgoManagerTest : public CAiRealmTest {
protected:
    // Every slot holds a recording decision.
    void RecordEverySlot() {
        for (int32_t n = 0; n < COMMAND_ALGO_NUM; ++n) {
            m_apDecision[n] = std::make_unique<CRecordingDecision>(static_cast<ECommandAlgo>(n), m_Script);
            m_Manager.SetAlgo(static_cast<ECommandAlgo>(n), m_apDecision[n].get());
        }
    }
    // The player's sovereign rules district 1 instead of district 0, so the directly ruled district
    // comes last in the force's list.
    void SovereignRulesSecondDistrict() {
        using namespace realm;
        pcDistrict(kPlayerDistrict)->pGetRecord()->Set<SDistrictSaveData::kRuler>(kPlayerRuler);
        pcDistrict(kPlayerAiDistrict)->pGetRecord()->Set<SDistrictSaveData::kRuler>(kPlayerSovereign);
    }
    // The player's force is run by the computer in both its districts.
    static void ComputerRunsThePlayersForce() {
        g_GameData.cGetForceElement()->pGetRecord(realm::kPlayer)->Set<SForceSaveData::kPlayer>(0);
    }
    // The runs the 26 steps of a district make, each refreshed only at the district's first step.
    static std::vector<SRun> Steps(int32_t district, int32_t count = CStrategyAlgoManager::kStepNum) {
        std::vector<SRun> runs;
        for (int32_t step = 0; step < count; ++step) {
            runs.push_back({CStrategyAlgoManager::kaeStepOrder[step], district, step == 0, true});
        }
        return runs;
    }
    static std::vector<SRun> Join(std::vector<SRun> a, const std::vector<SRun>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    SRunScript m_Script;
    std::unique_ptr<CRecordingDecision> m_apDecision[COMMAND_ALGO_NUM];
};

TEST_F(CStrategyAlgoManagerTest, SlotsHoldTheDecisionsBetweenCreateAndDestory) {
    for (int32_t n = 0; n < COMMAND_ALGO_NUM; ++n) {
        const CStrategyBaseAlgo* decision = m_Manager.pGetAlgo(static_cast<ECommandAlgo>(n));
        ASSERT_NE(decision, nullptr) << n;
        EXPECT_EQ(decision->pGetManager(), &m_Manager) << n;
        for (int32_t other = 0; other < n; ++other) {
            EXPECT_NE(decision, m_Manager.pGetAlgo(static_cast<ECommandAlgo>(other))) << n << " " << other;
        }
    }
    EXPECT_EQ(m_Manager.pGetHaizokuAlgo(), m_Manager.pGetAlgo(COMMAND_ALGO_HAIZOKU));
    for (const int32_t outside : {24, 40, 127, -1, -2}) {
        EXPECT_EQ(m_Manager.pGetAlgo(static_cast<ECommandAlgo>(outside)), nullptr) << outside;
    }
    m_Manager.Destory();
    for (int32_t n = 0; n < COMMAND_ALGO_NUM; ++n) {
        EXPECT_EQ(m_Manager.pGetAlgo(static_cast<ECommandAlgo>(n)), nullptr) << n;
    }
    EXPECT_EQ(m_Manager.pGetHaizokuAlgo(), nullptr);
    // Outside the bracket a run finds nothing to run.
    m_Manager.Update(pcForce(realm::kNeighbour), static_cast<CTacMainBase*>(nullptr));
    m_Manager.Update(pcForce(realm::kNeighbour), COMMAND_ALGO_IDOU);
    EXPECT_TRUE(m_Manager.bCreate());
    EXPECT_NE(m_Manager.pGetHaizokuAlgo(), nullptr);
}

// A decision's base keeps its manager and the district it decides for; a null manager is refused.
TEST_F(CStrategyAlgoManagerTest, BaseDecisionKeepsManagerAndDistrict) {
    SRunScript script;
    CRecordingDecision decision(COMMAND_ALGO_IDOU, script);
    EXPECT_FALSE(decision.bCreate(nullptr));
    EXPECT_EQ(decision.pGetManager(), nullptr);
    EXPECT_EQ(decision.pGetForce(), nullptr);
    ASSERT_TRUE(decision.bCreate(&m_Manager));
    decision.Update(pcDistrict(realm::kNeighbourDistrict), nullptr, 0);
    EXPECT_EQ(decision.pGetDistrict(), pcDistrict(realm::kNeighbourDistrict));
    EXPECT_EQ(decision.pGetForce(), pcForce(realm::kNeighbour));
    ASSERT_EQ(script.runs.size(), 1u);
    decision.Update(nullptr, nullptr, 0);
    EXPECT_EQ(decision.pGetForce(), nullptr);
    EXPECT_EQ(decision.pGetManager(), &m_Manager);
}

// Each district the computer runs takes the 26 steps (assignment three times), its picture refreshed
// once before them; the district the player rules directly runs nothing but is still refreshed. The
// commit journal names the running decision and district, and nothing once the run is over.
TEST_F(CStrategyAlgoManagerTest, FullRunTakesEveryComputerDistrictThroughTheSteps) {
    RecordEverySlot();
    SovereignRulesSecondDistrict();
    m_Manager.Update(pcForce(realm::kPlayer), static_cast<CTacMainBase*>(nullptr));
    EXPECT_EQ(m_Script.runs, Steps(realm::kPlayerDistrict));
    // The last step set the talent flag; the directly ruled district's refresh cleared it.
    EXPECT_EQ(m_Manager.m_nTalentSearch, 0);
    EXPECT_EQ(g_CommitJournal.nGetDecision(), -1);
    EXPECT_EQ(g_CommitJournal.nGetDistrict(), -1);
    int32_t assignments = 0;
    for (const SRun& run : m_Script.runs) {
        assignments += run.nAlgo == COMMAND_ALGO_HAIZOKU ? 1 : 0;
    }
    EXPECT_EQ(assignments, 3);

    m_Script.runs.clear();
    ComputerRunsThePlayersForce();
    m_Manager.Update(pcForce(realm::kPlayer), static_cast<CTacMainBase*>(nullptr));
    EXPECT_EQ(m_Script.runs, Join(Steps(realm::kPlayerDistrict), Steps(realm::kPlayerAiDistrict)));

    m_Script.runs.clear();
    m_Manager.Update(nullptr, static_cast<CTacMainBase*>(nullptr));
    EXPECT_TRUE(m_Script.runs.empty());
}

// A force whose only district the player rules directly decides nothing, yet its picture of the
// realm is refreshed.
TEST_F(CStrategyAlgoManagerTest, OnlyDirectlyRuledDistrictIsRefreshedWithoutDecisions) {
    using namespace realm;
    RecordEverySlot();
    for (const int32_t c : {2, 7}) {
        pcCity(c)->pGetRecord()->Set<SCitySaveData::kDistrict>(kPlayerDistrict);
    }
    pcDistrict(kPlayerAiDistrict)->pGetRecord()->Set<SDistrictSaveData::kForce>(-1);
    Officer(kPlayerRuler, kPlayerDistrict, 2);
    RebuildAll();
    ASSERT_EQ(pcForce(kPlayer)->nGetManagingDistrictNum(), 1);
    EXPECT_FALSE(m_Manager.bIsZensenCity(static_cast<ECity>(kFrontCity)));
    m_Manager.Update(pcForce(kPlayer), static_cast<CTacMainBase*>(nullptr));
    EXPECT_TRUE(m_Script.runs.empty());
    EXPECT_TRUE(m_Manager.bIsZensenCity(static_cast<ECity>(kFrontCity)));
    EXPECT_TRUE(m_Manager.bIsShadowStriker(static_cast<ECity>(1)));
}

// A game that ends inside step k stops that district after step k; every later district is still
// refreshed and runs step 0 before the stop. Ended before the run, each district runs step 0 alone.
TEST_F(CStrategyAlgoManagerTest, GameEndStopsTheDistrictAfterTheRunningStep) {
    ComputerRunsThePlayersForce();
    RecordEverySlot();
    struct SCase {
        int32_t nStep;  // the step (by its place in the order) inside which the game ends
        int32_t nStepsRun;
    };
    // Steps 0, 5 and 25 name decisions that run once per district (0, 20 and 19).
    const SCase cases[] = {{0, 1}, {5, 6}, {25, 26}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nStep);
        pGetGame()->ClearGameEndState();
        m_Script.runs.clear();
        m_Script.nEndAlgo = CStrategyAlgoManager::kaeStepOrder[c.nStep];
        m_Script.nEndDistrict = realm::kPlayerDistrict;
        m_Manager.Update(pcForce(realm::kPlayer), static_cast<CTacMainBase*>(nullptr));
        EXPECT_EQ(m_Script.runs, Join(Steps(realm::kPlayerDistrict, c.nStepsRun), Steps(realm::kPlayerAiDistrict, 1)));
    }

    m_Script.nEndAlgo = -1;
    m_Script.runs.clear();
    pGetGame()->GameOver(0);
    m_Manager.Update(pcForce(realm::kPlayer), static_cast<CTacMainBase*>(nullptr));
    EXPECT_EQ(m_Script.runs, Join(Steps(realm::kPlayerDistrict, 1), Steps(realm::kPlayerAiDistrict, 1)));
    m_Script.runs.clear();
    pGetGame()->GameLoad(2);
    m_Manager.Update(pcForce(realm::kNeighbour), static_cast<CTacMainBase*>(nullptr));
    EXPECT_EQ(m_Script.runs, Steps(realm::kNeighbourDistrict, 1));
}

// A frame is pumped after a decision once more than 33 ms have passed since the last frame (or the
// start), measured as an unsigned 32-bit difference of the millisecond clock, so its wrap changes
// nothing.
TEST_F(CStrategyAlgoManagerTest, FramePumpedOnceMoreThan33MsPassed) {
    RecordEverySlot();
    struct SCase {
        int32_t nMsPerDecision;
        uint32_t uiStartMs;
        uint32_t uiFrames;
    };
    constexpr uint32_t kNearWrap = 0xFFFFFFFFu - 30;
    const SCase cases[] = {
        {0, 1000, 0},
        {11, 1000, 6},         // 33 ms at every third decision is not enough: 44 at every fourth
        {33, 1000, 13},        // 66 ms at every second
        {34, 1000, 26},        // after every decision
        {11, kNearWrap, 6},    // the same across the clock's wrap
        {20, kNearWrap, 13},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nMsPerDecision << " ms from " << c.uiStartMs);
        plat::SteppedClockStart(OSMillisecondsToTicks(c.uiStartMs));
        ResetFramePump();
        m_Script.nMsPerDecision = c.nMsPerDecision;
        m_Manager.Update(pcForce(realm::kNeighbour), static_cast<CTacMainBase*>(nullptr));
        EXPECT_EQ(uiGetRenderSceneCount(), c.uiFrames);
    }
}

// In the no-player mode the screen is active for the length of the run and inactive after it.
TEST_F(CStrategyAlgoManagerTest, NoPlayerModeActivatesTheScreenAroundTheRun) {
    RecordEverySlot();
    for (const bool watching : {false, true}) {
        SCOPED_TRACE(watching);
        SetZeroNinMode(watching);
        CForceMap screen;
        g_StandInJournal.Clear();
        m_Script.runs.clear();
        m_Manager.Update(pcForce(realm::kNeighbour), &screen);
        EXPECT_EQ(m_Script.runs.size(), static_cast<size_t>(CStrategyAlgoManager::kStepNum));
        std::vector<int32_t> active;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == "CTacMainBase::SetActive") {
                active.push_back(call->anArg[0]);
            }
        }
        EXPECT_EQ(active, (watching ? std::vector<int32_t>{1, 0} : std::vector<int32_t>{}));
    }
}

// The single decision runs once for every district of the force, the directly ruled one included,
// whatever the game-end state and the clock say.
TEST_F(CStrategyAlgoManagerTest, SingleDecisionRunsInEveryDistrict) {
    RecordEverySlot();
    pGetGame()->GameOver(0);
    m_Script.nMsPerDecision = 100;
    m_Manager.Update(pcForce(realm::kPlayer), COMMAND_ALGO_IDOU);
    EXPECT_EQ(m_Script.runs, (std::vector<SRun>{{COMMAND_ALGO_IDOU, realm::kPlayerDistrict, true, true},
                                                {COMMAND_ALGO_IDOU, realm::kPlayerAiDistrict, true, true}}));
    EXPECT_EQ(uiGetRenderSceneCount(), 0u);
    m_Script.runs.clear();
    m_Manager.Update(nullptr, COMMAND_ALGO_IDOU);
    m_Manager.Update(pcForce(realm::kPlayer), static_cast<ECommandAlgo>(24));
    EXPECT_TRUE(m_Script.runs.empty());
}

// The fixture's decision runner runs one slot on one district with the journal told, as the full
// run does.
TEST_F(CStrategyAlgoManagerTest, DecisionRunnerRunsOneSlot) {
    RecordEverySlot();
    EXPECT_TRUE(bRunDecision(COMMAND_ALGO_HAIZOKU, realm::kNeighbourDistrict));
    const std::vector<SRun> once = {{COMMAND_ALGO_HAIZOKU, realm::kNeighbourDistrict, true, true}};
    EXPECT_EQ(m_Script.runs, once);
    EXPECT_FALSE(bRunDecision(COMMAND_ALGO_HAIZOKU, 9));  // a district without a force
    m_Manager.SetAlgo(COMMAND_ALGO_HAIZOKU, nullptr);
    EXPECT_FALSE(bRunDecision(COMMAND_ALGO_HAIZOKU, realm::kNeighbourDistrict));
    EXPECT_EQ(m_Script.runs.size(), 1u);
}

}  // namespace strategy_algo_manager_test
