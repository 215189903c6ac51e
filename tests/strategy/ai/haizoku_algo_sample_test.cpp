// The officer assignment on the content a game is played on: a new game and a few months of
// settlement and computer turns, played twice from the same seed, commit the same assignments in
// the same order.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content_builder/full_realm.h"
#include "gamedata/adjust_param.h"
#include "gamedata/full_realm_game_fixture.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/force.h"
#include "platform/config/run_script.h"
#include "shell/game_system.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/turn/turn_main.h"
#include "strategy/turn/turn_tacs.h"
#include "text/yes_no_narration.h"

namespace haizoku_algo_sample_test {

constexpr int32_t kSampleMonths = 3;
constexpr uint32_t kSampleSeed = 7;
const char* const kSampleCommit = "CStrategyHaizokuCmdCtrl::PostProcess";

// One commit as the journal held it, comparable across runs.
struct SSampleCommit {
    std::string strCommand;
    int32_t nDecision;
    int32_t nDistrict;
    std::vector<int32_t> fields;
    bool operator==(const SSampleCommit&) const = default;
};

class CHaizokuSampleTest : public scn_test::FullRealmGameFixture {
protected:
    void SetUp() override {
        SetSeed(kSampleSeed);
        FullRealmGameFixture::SetUp();
        m_pSavedManager = g_pStrategyAlgoManager;
        m_pManager = std::make_unique<CStrategyAlgoManager>();
        g_pStrategyAlgoManager = m_pManager.get();
        g_CommitJournal.Clear();
        g_CommitJournal.SetDecision(-1, -1);
    }
    void TearDown() override {
        g_CommitJournal.Clear();
        g_pStrategyAlgoManager = m_pSavedManager;
        m_pManager.reset();
        FullRealmGameFixture::TearDown();
    }

    // A new game for the first force, then months of settlement and every computer force's turn in
    // the force order; the commits made from the new game on.
    std::vector<SSampleCommit> Play(int32_t months) {
        g_AdjustParamElement.Initialize();
        EXPECT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
        int32_t first = 0;
        while (first < CForce::kForceNum &&
               pcValid(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(first))) == nullptr) {
            ++first;
        }
        EXPECT_LT(first, CForce::kForceNum);
        EXPECT_TRUE(pGetGame()->bNewGame(static_cast<EScenario>(0), static_cast<EForce>(first)));
        for (int32_t month = 1; month <= months && pGetGame()->nGetGameEndState() == CGame::kGameEndNone; ++month) {
            TurnOperation();
            for (int32_t i = static_cast<int32_t>(SGameBlock::kForceOrderNum) - 1; i >= 0; --i) {
                const EForce f = g_GameData.eGetForceOrder(static_cast<uint32_t>(i));
                const CForce* force = pcValid(g_GameData.cGetForceElement()->pcGetForce(f));
                if (force != nullptr && !force->IsPlayers()) {
                    TurnTacsComp(force, nullptr);
                }
            }
        }
        std::vector<SSampleCommit> commits;
        for (uint32_t i = 0; const SCommitEntry* entry = g_CommitJournal.pGetEntry(i); ++i) {
            commits.push_back(SSampleCommit{entry->pszCommand, entry->nDecision, entry->nDistrict,
                                            std::vector<int32_t>(entry->anField, entry->anField + entry->uiFieldNum)});
        }
        return commits;
    }

    static uint32_t uiAssignmentsByTheDecision(const std::vector<SSampleCommit>& commits) {
        uint32_t count = 0;
        for (const SSampleCommit& c : commits) {
            count += c.strCommand == kSampleCommit && c.nDecision == COMMAND_ALGO_HAIZOKU ? 1u : 0u;
        }
        return count;
    }

    std::unique_ptr<CStrategyAlgoManager> m_pManager;
    CStrategyAlgoManager* m_pSavedManager = nullptr;
};

TEST_F(CHaizokuSampleTest, SameSeedCommitsTheSameAssignments) {
    const std::vector<SSampleCommit> first = Play(kSampleMonths);
    TearDown();
    SetUp();
    const std::vector<SSampleCommit> second = Play(kSampleMonths);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i], second[i]) << "commit " << i << " " << first[i].strCommand;
    }
    // The new game's first assignment, outside any decision, and the months' assignment steps.
    uint32_t outside = 0;
    for (const SSampleCommit& c : first) {
        outside += c.strCommand == kSampleCommit && c.nDecision == -1 ? 1u : 0u;
    }
    EXPECT_GT(outside, 0u);
    EXPECT_GT(uiAssignmentsByTheDecision(first), 0u);
}

}  // namespace haizoku_algo_sample_test
