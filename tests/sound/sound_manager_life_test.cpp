// The sound manager's life: there is a manager only between its start and its stop, a failed start
// leaves none, frames are counted on the running manager, and the volume survives a restart.
#include <gtest/gtest.h>

#include "gamedata/stand_in_journal.h"
#include "sound/sound_manager.h"

namespace {

class SoundManagerLifeTest : public ::testing::Test {
protected:
    void SetUp() override {
        TermSNDMGR(nullptr);
        g_StandInJournal.Clear();
        m_nVolume = sndmgrGetVolumeBGM();
    }
    void TearDown() override {
        sndmgrSetVolumeBGM(m_nVolume);
        TermSNDMGR(nullptr);
        g_StandInJournal.Clear();
    }

    int32_t m_nVolume = 0;
};

TEST_F(SoundManagerLifeTest, ThereIsAManagerOnlyBetweenStartAndStop) {
    EXPECT_EQ(pSNDMGR(), nullptr);
    UpdateSNDMGR();  // a frame before the start touches nothing

    ASSERT_TRUE(InitSNDMGR(1, nullptr));
    CSoundManager* sound = pSNDMGR();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->uiGetUpdateCount(), 0u);
    EXPECT_FALSE(sound->IsBGMPlaying());
    UpdateSNDMGR();
    UpdateSNDMGR();
    EXPECT_EQ(sound->uiGetUpdateCount(), 2u);

    // A second start keeps the running manager and its count.
    ASSERT_TRUE(InitSNDMGR(1, nullptr));
    EXPECT_EQ(pSNDMGR(), sound);
    EXPECT_EQ(sound->uiGetUpdateCount(), 2u);

    sound->LoadAllSE();
    TermSNDMGR(nullptr);
    EXPECT_EQ(pSNDMGR(), nullptr);
    UpdateSNDMGR();  // a frame after the stop (the pump while the program ends) touches nothing

    // The calls in their order, the start with its kind.
    const int32_t init = g_StandInJournal.nFind("InitSNDMGR");
    ASSERT_GE(init, 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(init))->anArg[0], 1);
    EXPECT_LT(g_StandInJournal.nFind("UpdateSNDMGR"), init);
    EXPECT_GT(g_StandInJournal.nFind("CSoundManager::LoadAllSE"), init);
    EXPECT_GT(g_StandInJournal.nFind("TermSNDMGR"), g_StandInJournal.nFind("CSoundManager::LoadAllSE"));
    EXPECT_EQ(g_StandInJournal.uiCountOf("UpdateSNDMGR"), 4u);
}

TEST_F(SoundManagerLifeTest, AFailedStartLeavesNoManager) {
    g_StandInJournal.FailNext("InitSNDMGR");
    EXPECT_FALSE(InitSNDMGR(1, nullptr));
    EXPECT_EQ(pSNDMGR(), nullptr);
    // The failure was taken once: the next start succeeds.
    EXPECT_TRUE(InitSNDMGR(1, nullptr));
    EXPECT_NE(pSNDMGR(), nullptr);
}

TEST_F(SoundManagerLifeTest, ARestartStartsAFreshManagerAndKeepsTheVolume) {
    ASSERT_TRUE(InitSNDMGR(1, nullptr));
    pSNDMGR()->SetBGMPlaying(true);
    pSNDMGR()->SuspendForProcBG();
    UpdateSNDMGR();
    sndmgrSetVolumeBGM(37);
    TermSNDMGR(nullptr);

    ASSERT_TRUE(InitSNDMGR(1, nullptr));
    EXPECT_FALSE(pSNDMGR()->IsBGMPlaying());
    EXPECT_FALSE(pSNDMGR()->isSuspendedForProcBG());
    EXPECT_EQ(pSNDMGR()->uiGetUpdateCount(), 0u);
    EXPECT_EQ(sndmgrGetVolumeBGM(), 37);
}

}  // namespace
