// The sound manager's life: a disabled start keeps a manager that refuses everything, the one device
// made by the music's start and reused by the sound effects', failures written to the error log, the
// per-frame update, the suspension for the background and the audio shutdown at exit.
#include "sound/sound_manager_fixture.h"

#include "gamedata/stand_in_journal.h"
#include "platform/ax/ax.h"
#include "sound/engine/sound_resources.h"

namespace sound_test {

namespace {

TEST_F(CSoundManagerTest, ASoundModeOffKeepsAManagerThatRefusesQuietly)
{
    WriteBanks();
    EXPECT_EQ(InitSNDMGR(0, m_sound.pGet()), nullptr);
    CSoundManager* sound = pSNDMGR();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(m_errors, std::vector<std::string>{"InitSoundManager Initialize error\n"});
    EXPECT_EQ(ovra::CSoundDevice::pGetSoundDevice(), nullptr);
    EXPECT_FALSE(sound->isSEOn());
    EXPECT_FALSE(sound->isBGMInitialised());
    EXPECT_EQ(sndmgrPlaySE(static_cast<eSE_ID>(1), false, static_cast<eSE_CANCEL_TYPE>(0)), -1);
    EXPECT_FALSE(sound->StopSE(0, 0));
    EXPECT_EQ(sound->GetSE(0), -1);
    EXPECT_EQ(sound->GetSEVolume(0), 0);
    EXPECT_FALSE(sound->SetSEVolume(50));
    EXPECT_FALSE(sound->Set3DListenerPosition(1, 2, 3, 0));
    EXPECT_TRUE(sound->LoadAllSE());  // no sound-effect manager: nothing to load
    EXPECT_FALSE(sound->isBankLoaded(0));
    UpdateSNDMGR();
    EXPECT_EQ(sound->uiGetUpdateCount(), 1u);
}

TEST_F(CSoundManagerTest, AManagerThatCannotBeMadeIsReportedAndLeavesNone)
{
    CTestHeap tiny(1024);
    ASSERT_LT(tiny.pGet()->GetMaxFreeAreaSize(), sizeof(CSoundManager));
    EXPECT_EQ(InitSNDMGR(1, tiny.pGet()), nullptr);
    EXPECT_EQ(pSNDMGR(), nullptr);
    EXPECT_EQ(m_errors, std::vector<std::string>{"InitSoundManager (m_p_sound_manager == NULL) \n"});
    // Without a manager every call answers its fixed value.
    EXPECT_EQ(sndmgrPlaySE(static_cast<eSE_ID>(1), false, static_cast<eSE_CANCEL_TYPE>(0)), 0);
    UpdateSNDMGR();
}

TEST_F(CSoundManagerTest, TheMusicMakesTheDeviceAndTheSoundEffectsReuseIt)
{
    CSoundManager* sound = pStart(false);
    ASSERT_NE(sound, nullptr);
    ovra::CSoundDevice* device = ovra::CSoundDevice::pGetSoundDevice();
    ASSERT_NE(device, nullptr);
    // The manager's reference, the effects' and the voices' players, and the music's: its player, its
    // engine and the engine's two stream players.
    EXPECT_EQ(device->uiGetRefCount(), 7u);
    EXPECT_EQ(device->GetStreamInit().workBufferSize, 2097152u);
    EXPECT_EQ(device->GetImsInit().bufferSize, 1228800u);
    EXPECT_EQ(device->GetImsInit().trackCount, 4u);
    EXPECT_TRUE(sound->isBGMInitialised());
    EXPECT_TRUE(sound->isSEOn());
    ASSERT_NE(sound->pGetSEManager(), nullptr);
    const ovra::S_SE_INIT_PARAMS& params = sound->pGetSEManager()->GetParams();
    EXPECT_EQ(params.portCount, 7u);
    EXPECT_EQ(params.bankCount, 1u);
    EXPECT_EQ(params.voiceBudget, 60u);
    EXPECT_EQ(params.objects2D, 7u);
    EXPECT_EQ(params.objects3D, 53u);
    EXPECT_NE(sound->pGetStreamPlayer(), nullptr);
    // Every allocation of the manager is tagged as its own.
    EXPECT_GE(m_sound.pGet()->GetUsedSize(kSoundManagerAllocTag), 2097152u + 1228800u);
    EXPECT_TRUE(m_errors.empty());

    // Destroyed, the manager gives the device and its areas back.
    DiscardSNDMGR();
    EXPECT_EQ(ovra::CSoundDevice::pGetSoundDevice(), nullptr);
    EXPECT_EQ(m_sound.pGet()->GetUsedSize(), 0u);
}

TEST_F(CSoundManagerTest, TheFrameRunsTheDeviceAndCountsOnTheManager)
{
    g_StandInJournal.Clear();
    UpdateSNDMGR();  // a frame before the start touches nothing
    CSoundManager* sound = pStart(false);
    ASSERT_NE(sound, nullptr);
    UpdateSNDMGR();
    UpdateSNDMGR();
    EXPECT_EQ(sound->uiGetUpdateCount(), 2u);
    EXPECT_EQ(g_StandInJournal.uiCountOf("UpdateSNDMGR"), 3u);
    EXPECT_GT(g_StandInJournal.nFind("InitSNDMGR"), g_StandInJournal.nFind("UpdateSNDMGR"));
}

TEST_F(CSoundManagerTest, TheSuspensionPausesWhatPlaysAndResumesOnlyThat)
{
    WriteBanks();
    WriteVoices({727});
    CSoundManager* sound = pStart();
    ASSERT_NE(sound, nullptr);
    sound->ResumeFromProcBG();  // no suspension: nothing
    EXPECT_FALSE(sound->isSuspendedForProcBG());

    ASSERT_EQ(sound->PlaySE(static_cast<eSE_ID>(727), 0), 7);
    ASSERT_NE(sound->pGetSlotStreamset(7), nullptr);
    EXPECT_NE(sound->nGetSlotHandle(7), 0);
    EXPECT_TRUE(sound->IsSEPlaying(7));
    const int64_t before = OSGetTime();
    sound->SuspendForProcBG();
    EXPECT_TRUE(sound->isSuspendedForProcBG());
    // Fifteen device steps of 10 ms each.
    EXPECT_EQ(OSGetTime() - before, OSMillisecondsToTicks(150));
    const uint32_t tracks = sound->uiGetSuspendTrackMask();
    EXPECT_NE(tracks, 0u);
    MELAIMSSTATUS status{};
    CMelaImsPlayer* player = sound->pGetStreamPlayer()->pGetPlayer();
    uint32_t track = 0;
    while ((tracks & (1u << track)) == 0) {
        ++track;
    }
    player->GetTrackStatus(track, &status, nullptr);
    EXPECT_NE(status.status & MELA_IMSSTAT_PAUSED, 0u);

    sound->ResumeFromProcBG();
    EXPECT_FALSE(sound->isSuspendedForProcBG());
    EXPECT_EQ(sound->uiGetSuspendTrackMask(), 0u);
    player->GetTrackStatus(track, &status, nullptr);
    EXPECT_EQ(status.status & MELA_IMSSTAT_PAUSED, 0u);
    EXPECT_TRUE(sound->IsSEPlaying(7));
}

TEST_F(CSoundManagerTest, TheShutdownQuitsTheAudioOnAThreadOfItsOwn)
{
    WriteBanks();
    CSoundManager* sound = pStart();
    ASSERT_NE(sound, nullptr);
    ASSERT_EQ(sound->PlaySE(static_cast<eSE_ID>(1), 0), 0);
    EXPECT_TRUE(AXIsInit());
    TermSNDMGR(m_sound.pGet());
    WaitAudioTermThread();
    // The audio output is gone; the manager stays (the program ends next).
    EXPECT_FALSE(AXIsInit());
    EXPECT_EQ(pSNDMGR(), sound);
    // The shell's end then discards the manager: its device goes with it.
    DiscardSNDMGR();
    EXPECT_EQ(ovra::CSoundDevice::pGetSoundDevice(), nullptr);
    EXPECT_EQ(m_sound.pGet()->GetUsedSize(), 0u);
}

}  // namespace

}  // namespace sound_test
