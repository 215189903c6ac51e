// The sndmgr call interface: every group without a sound manager (fixed results, outputs untouched),
// the same calls forwarded to a manager, the system sounds, the positional play by cancel type, the
// slot plays that load first, and the music volume's chosen fades.
#include "sound_manager_fixture.h"

#include "gamedata/stand_in_journal.h"
#include "sound/sound_bgm_manager.h"

#include <string>
#include <vector>

namespace sound_test {

namespace {

TEST(SoundCallsWithoutAManager, GiveTheirFixedResults)
{
    DiscardSNDMGR();
    EXPECT_EQ(sndmgrGetSoundManager(), nullptr);
    EXPECT_EQ(sndmgrGetBgmManager(), nullptr);
    EXPECT_EQ(sndmgrPlaySE(Se(1), false, static_cast<eSE_CANCEL_TYPE>(3)), 0);
    EXPECT_EQ(sndmgrPlaySE(Se(1), 0.0f, 0.0f, 0.0f, false, static_cast<eSE_CANCEL_TYPE>(3)), 0);
    EXPECT_FALSE(sndmgrReadPlaySE(7, Se(300), false, 0, 0));
    EXPECT_FALSE(sndmgrPlay3DSE(60, Se(153), 0.0f, 0.0f, 0.0f, false, 0));
    EXPECT_FALSE(sndmgrIsPlayingSE(0));
    EXPECT_FALSE(sndmgrIsPlaying2DVoice());
    int32_t slot = 99;
    EXPECT_FALSE(sndmgrLock_SE_CHANNEL_3D(slot, 2));
    EXPECT_EQ(slot, 99);
    EXPECT_FALSE(sndmgrSetVolumeSE(50));
    EXPECT_FALSE(sndmgrSetVolumeSE(3, 50));
    EXPECT_EQ(sndmgrGetVolumeSE(3), 0);
    EXPECT_FALSE(sndmgrSetVolumeVoiceSE(50));
    EXPECT_FALSE(sndmgrLoadVoice(Se(300)));
    EXPECT_FALSE(sndmgrIsListenableRange(0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(sndmgrSet3DListenerPosition(1.0f, 2.0f, 3.0f, false));
    float x = 7.0f;
    float y = 8.0f;
    float z = 9.0f;
    EXPECT_FALSE(sndmgrGet3DListenerPosition(&x, &y, &z));
    EXPECT_FALSE(sndmgrGet3DSEPosition(40, &x, &y, &z));
    EXPECT_EQ(x, 7.0f);
    EXPECT_EQ(z, 9.0f);
    EXPECT_FALSE(sndmgrCommitDeferredSettings());
    EXPECT_EQ(sndmgrChangeBGM(static_cast<eBGM_ID>(2), true, 2000), -1);
    EXPECT_FALSE(sndmgrPlayBGM(static_cast<eBGM_ID>(2), true, 0));
    EXPECT_FALSE(sndmgrPauseBGM());
    EXPECT_FALSE(sndmgrResumeBGM());
    EXPECT_FALSE(sndmgrIsPlayingBGM());
    EXPECT_EQ(sndmgrGetLastBGMID(), -1);
    EXPECT_FALSE(sndmgrIsLastBGMLoop());
    EXPECT_EQ(sndmgrGetVolumeBGM(), -10000);
    EXPECT_FALSE(sndmgrSetVolumeBGM(50, 0));
    EXPECT_FALSE(sndmgrSetVolumeBGM(50));
    // The calls that answer nothing do nothing.
    sndmgrStopSE(0, 0);
    sndmgrStopAllSE(0);
    sndmgrStopAll2DSE(0);
    sndmgrStopAllEV2DSE(0);
    sndmgrStopAll3DSE(0);
    sndmgrStopAllVoiceSE(0);
    sndmgrClearLoadVoice();
    sndmgrReleaseLoadVoice();
    sndmgrClearVoiceSEID();
    sndmgrReleaseAllVoiceStream(1);
    sndmgrSetReleaseVoiceStreamFlag(1);
    sndmgrSetListenableRadius(10.0f);
    sndmgrStopBGM();
    sndmgrFadeOutBGM(0);
    sndmgrSetBgmStateId(2);
}

TEST(SoundCalls, SystemSoundsAreIdsZeroToFive)
{
    const struct {
        int32_t id;
        bool system;
    } cases[] = {{0, true}, {5, true}, {6, false}, {-1, false}, {3311, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsSystemSE(Se(c.id)), c.system) << c.id;
    }
    EXPECT_FALSE(sndmgrCancelPlaySE(Se(1), true));
}

TEST_F(CSoundManagerTest, TheCallsForwardToTheManager)
{
    WriteBanks();
    WriteVoices({300});
    CSoundManager* sound = pStart();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sndmgrGetSoundManager(), sound);
    EXPECT_EQ(sndmgrGetBgmManager(), &sound->GetBgmManager());
    // Volumes: the options' and one slot's.
    EXPECT_TRUE(sndmgrSetVolumeSE(60));
    EXPECT_EQ(sndmgrGetVolumeSE(0), 60);
    const int32_t playing = sndmgrPlaySE(Se(1), false, static_cast<eSE_CANCEL_TYPE>(3));
    ASSERT_GE(playing, 0);
    EXPECT_TRUE(sndmgrSetVolumeSE(playing, 40));
    EXPECT_EQ(sndmgrGetVolumeSE(playing), 40);
    EXPECT_TRUE(sndmgrSetVolumeVoiceSE(80));
    EXPECT_EQ(sndmgrGetVolumeSE(8), 80);
    // Positional plays whatever the cancel type (1, 2 and the system sound of 3).
    for (int32_t type : {1, 2, 3}) {
        EXPECT_GE(sndmgrPlaySE(Se(type == 3 ? 5 : 153), 0.0f, 0.0f, 0.0f, false, static_cast<eSE_CANCEL_TYPE>(type)), 0)
            << type;
    }
    // Loading into a slot, then playing: a voice in voice slot 7.
    EXPECT_TRUE(sndmgrReadPlaySE(7, Se(300), false, 0, 0));
    EXPECT_EQ(sound->GetSE(7), 300);
    EXPECT_TRUE(sndmgrIsPlayingSE(7));
    EXPECT_TRUE(sndmgrIsPlaying2DVoice());
    // A preloaded voice.
    EXPECT_TRUE(sndmgrLoadVoice(Se(300)));
    EXPECT_GE(sound->nGetLoadedVoiceIndex(Se(300)), 0);
    sndmgrClearLoadVoice();
    EXPECT_LT(sound->nGetLoadedVoiceIndex(Se(300)), 0);
    // The hearing radius goes straight into the manager.
    sndmgrSetListenableRadius(1234.0f);
    EXPECT_EQ(sound->m_fListenableRadius, 1234.0f);
    EXPECT_TRUE(sndmgrSet3DListenerPosition(1.0f, 2.0f, 3.0f, false));
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    EXPECT_TRUE(sndmgrGet3DListenerPosition(&x, &y, &z));
    sndmgrStopAllSE(0);
    sndmgrSetVolumeSE(100);
    sndmgrSetVolumeVoiceSE(100);
}

TEST_F(CSoundManagerTest, APositionalSlotPlayLeavesTheSameSoundAlone)
{
    WriteBanks();
    CSoundManager* sound = pStart();
    ASSERT_NE(sound, nullptr);
    const int32_t slot = kSoundSlotCount - 1;
    EXPECT_TRUE(sndmgrPlay3DSE(slot, Se(153), 0.0f, 0.0f, 0.0f, false, 0));
    const int32_t handle = sound->nGetSlotHandle(slot);
    // The same id again: not restarted.
    EXPECT_FALSE(sndmgrPlay3DSE(slot, Se(153), 5.0f, 0.0f, 0.0f, false, 0));
    EXPECT_EQ(sound->nGetSlotHandle(slot), handle);
    // Another id: the old one stops, the new one plays in the slot.
    EXPECT_TRUE(sndmgrPlay3DSE(slot, Se(154), 0.0f, 0.0f, 0.0f, false, 0));
    EXPECT_EQ(sound->GetSE(slot), 154);
    sndmgrStopAllSE(0);
}

TEST_F(CSoundManagerTest, TheMusicVolumeFadesDownQuicklyAndUpSlowly)
{
    WriteBanks();
    ASSERT_NE(pStart(), nullptr);
    ASSERT_TRUE(pSNDMGR()->isBGMInitialised());
    EXPECT_TRUE(sndmgrSetVolumeBGM(80, 0));
    EXPECT_EQ(sndmgrGetVolumeBGM(), 80);
    // Each setting is logged with the fade it chose: down 300, equal or up 1,000.
    g_StandInJournal.Clear();
    EXPECT_TRUE(sndmgrSetVolumeBGM(30));
    EXPECT_TRUE(sndmgrSetVolumeBGM(30));
    EXPECT_TRUE(sndmgrSetVolumeBGM(90));
    std::vector<int32_t> fades;
    for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
        const SStandInCall* call = g_StandInJournal.pGetCall(i);
        if (std::string(call->pszName) == "sndmgrSetVolumeBGM") {
            fades.push_back(call->anArg[1]);
        }
    }
    EXPECT_EQ(fades, (std::vector<int32_t>{300, 1000, 1000}));
    EXPECT_EQ(sndmgrGetVolumeBGM(), 90);
}

}  // namespace

}  // namespace sound_test
