// Tests of the top-level game object's game-end state and of the records its system data keeps
// across games: unification flags and secret-plan use counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "gamedata/game_data.h"
#include "shell/game_system.h"

namespace {

class GameSystemTest : public ::testing::Test {
protected:
    // The game object is given back as it was: a clear leaves the unification flag set, which would
    // make the next title check save the system data.
    void SetUp() override
    {
        m_Saved = *pGetGame();
        Reset();
    }
    void TearDown() override
    {
        Reset();
        *pGetGame() = m_Saved;
    }

    static void Reset()
    {
        std::memset(pGetGame()->pGetSystemData()->aby, 0, CGameSystemData::kBytes);
        pGetGame()->ClearGameEndState();
        std::destroy_at(&g_GameData);
        std::construct_at(&g_GameData);
    }
    static const uint8_t* Bytes() { return pGetGame()->pGetSystemData()->aby; }

private:
    CGame m_Saved;
};

TEST_F(GameSystemTest, GameEndStateRunsOnlyAtZero)
{
    CGame* game = pGetGame();
    EXPECT_TRUE(game->isGameRunning());
    game->GameOver(1);
    EXPECT_EQ(game->nGetGameEndState(), CGame::kGameEndOver);
    EXPECT_FALSE(game->isGameRunning());
    game->ClearGameEndState();
    game->GameLoad(3);
    EXPECT_EQ(game->nGetGameEndState(), CGame::kGameEndLoad);
    EXPECT_EQ(game->nGetLoadSlot(), 3);
    EXPECT_FALSE(game->isGameRunning());
    game->GameEnding(1, static_cast<EPerson>(42));
    EXPECT_EQ(game->nGetGameEndState(), CGame::kGameEndClear);
    EXPECT_EQ(game->eGetEndingPerson(), 42);
    EXPECT_EQ(game->nGetClearKind(), 1);
    EXPECT_FALSE(game->isGameRunning());
    game->ClearGameEndState();
    EXPECT_TRUE(game->isGameRunning());
}

// A clear by unification marks the scenario of the game data as unified, unless the computer ran the
// player's force during the game; other clears never do. The unification flag is set in every case.
TEST_F(GameSystemTest, UnificationMarksTheScenarioUnlessTheComputerPlayed)
{
    struct SCase {
        int32_t nKind;
        int32_t nScenario;
        uint32_t uiGameFlags;
        bool bMarked;
    };
    const SCase cases[] = {
        {0, 5, 0, true}, {0, 40, 0x8000, true}, {0, 5, 0x4000, false}, {1, 5, 0, false}, {2, 5, 0, false},
    };
    for (const SCase& c : cases) {
        Reset();
        g_GameData.pGetScenarioHeader()->Set<SScenarioHeader::kScenario>(c.nScenario);
        g_GameData.pGetGameBlock()->Set<SGameBlock::kGameFlags>(static_cast<int32_t>(c.uiGameFlags));
        pGetGame()->GameEnding(c.nKind, static_cast<EPerson>(-1));
        EXPECT_EQ(pGetGame()->IsFlagTouitsu(c.nScenario), c.bMarked) << "kind " << c.nKind;
        EXPECT_EQ(pGetGame()->nGetTouitsuFlag(), 1);
    }
}

// Flag s is bit s % 32 of the big-endian word s / 32 at 0x40; scenarios outside 0..63 are ignored.
TEST_F(GameSystemTest, UnificationFlagsLieInTwoBigEndianWords)
{
    CGame* game = pGetGame();
    game->SetFlagTouitsu(0, 1);
    game->SetFlagTouitsu(9, 1);
    game->SetFlagTouitsu(63, 1);
    game->SetFlagTouitsu(64, 1);
    game->SetFlagTouitsu(-1, 1);
    const uint8_t expected[8] = {0x00, 0x00, 0x02, 0x01, 0x80, 0x00, 0x00, 0x00};
    EXPECT_EQ(std::memcmp(Bytes() + 0x40, expected, 8), 0);
    EXPECT_EQ(Bytes()[0x3F], 0);
    EXPECT_EQ(Bytes()[0x48], 0);
    EXPECT_TRUE(game->IsFlagTouitsu(9));
    EXPECT_FALSE(game->IsFlagTouitsu(8));
    EXPECT_FALSE(game->IsFlagTouitsu(64));
    EXPECT_FALSE(game->IsFlagTouitsu(-1));
    game->SetFlagTouitsu(9, 0);
    EXPECT_FALSE(game->IsFlagTouitsu(9));
    EXPECT_TRUE(game->IsFlagTouitsu(0));
}

// One byte per plan 0..59 at 0x1BC; other plans read 0 and are never stored, so the bytes around the
// counts keep their values. The total is a big-endian word at 0x134.
TEST_F(GameSystemTest, PlanUseCountsKeepToTheirBytes)
{
    CGame* game = pGetGame();
    game->SetCntHisaku(static_cast<EHisaku>(0), 7);
    game->SetCntHisaku(static_cast<EHisaku>(59), 200);
    game->SetCntHisaku(static_cast<EHisaku>(60), 9);
    game->SetCntHisaku(static_cast<EHisaku>(-1), 9);
    EXPECT_EQ(Bytes()[0x1BC], 7);
    EXPECT_EQ(Bytes()[0x1BC + 59], 200);
    EXPECT_EQ(Bytes()[0x1BB], 0);
    EXPECT_EQ(Bytes()[0x1BC + 60], 0);
    EXPECT_EQ(game->GetCntHisaku(static_cast<EHisaku>(59)), 200);
    std::memset(pGetGame()->pGetSystemData()->aby + 0x1BC + 60, 0x33, 4);
    EXPECT_EQ(game->GetCntHisaku(static_cast<EHisaku>(60)), 0);
    EXPECT_EQ(game->GetCntHisaku(static_cast<EHisaku>(-1)), 0);

    game->SetCntHisakuTotal(0x01020304u);
    const uint8_t total[4] = {0x01, 0x02, 0x03, 0x04};
    EXPECT_EQ(std::memcmp(Bytes() + 0x134, total, 4), 0);
    EXPECT_EQ(game->GetCntHisakuTotal(), 0x01020304u);
}

}  // namespace
