// The sound manager's slots and volumes: the 2-D rotor, the voice rotors of the two priority types,
// refused ids, a failed load that leaves the rotors, the slot volumes applied to the next play and to
// the sound playing, muting and an inactive system; bank sounds reach the null sink's voices.
#include "sound/sound_manager_fixture.h"

#include "gamedata/stand_in_journal.h"
#include "sound/engine/sound_resources.h"

#include <cstdio>
#include <cstdlib>

namespace sound_test {

namespace {

// The TV's front-left level of the latest mix the null sink's journal holds, after a few audio frames
// let the voices' levels ramp in.
int32_t nMixedLevel()
{
    plat::AxRenderFrames(3);
    int32_t level = -1;
    for (const std::string& line : plat::AxJournalTake()) {
        const size_t at = line.find(" device 0 ");
        if (line.rfind("mix v", 0) == 0 && at != std::string::npos) {
            level = std::atoi(line.c_str() + at + 10);
        }
    }
    return level;
}

TEST_F(CSoundManagerTest, SoundEffectsTurnThroughTheFour2DSlots)
{
    WriteBanks();
    CSoundManager* sound = pStart();
    ASSERT_NE(sound, nullptr);
    const int32_t expected[] = {0, 1, 2, 3, 0};
    for (int32_t slot : expected) {
        EXPECT_EQ(sound->PlaySE(Se(1), 0), slot);
        EXPECT_EQ(sound->GetSE(slot), 1);
        EXPECT_TRUE(sound->isSlotBank(slot));
    }
    EXPECT_TRUE(sound->IsSEPlaying(0));
    EXPECT_TRUE(sound->IsSEPlaying());
    // Refused ids change nothing.
    for (int32_t id : {3312, -1, 0x7FFFFFFF}) {
        EXPECT_EQ(sound->PlaySE(Se(id), 0), -1) << id;
    }
    EXPECT_EQ(sound->nGet2DRotor(), 1);
    EXPECT_EQ(sound->GetSE(64), -1);
    EXPECT_FALSE(sound->IsSEPlaying(-1));
    // A bank sound stops at once, whatever the fade.
    EXPECT_TRUE(sound->StopSE(0, 500));
    EXPECT_FALSE(sound->IsSEPlaying(0));
    EXPECT_EQ(sound->nGetSlotHandle(0), 0);
    EXPECT_TRUE(sound->StopAll2DSE(0));
    EXPECT_FALSE(sound->IsSEPlaying());
}

TEST_F(CSoundManagerTest, VoicesOfOneTypeReplaceEachOtherAndTypesOverlap)
{
    WriteBanks();
    WriteVoices({727, 728, 959, 960});
    CSoundManager* sound = pStart();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(CSoundManager::eGetVoiceType(Se(959)), VOICEPRIO_TYPE_1);
    EXPECT_EQ(CSoundManager::eGetVoiceType(Se(964)), VOICEPRIO_TYPE_1);
    EXPECT_EQ(CSoundManager::eGetVoiceType(Se(965)), VOICEPRIO_TYPE_0);
    EXPECT_EQ(CSoundManager::eGetVoiceType(Se(-1)), VOICEPRIO_TYPE_0);

    EXPECT_EQ(sound->PlaySE(Se(727), 0), 7);
    EXPECT_FALSE(sound->isSlotBank(7));
    EXPECT_EQ(sound->PlaySE(Se(728), 0), 8);
    // The second voice of type 0 stopped the first.
    EXPECT_FALSE(sound->IsSEPlaying(7));
    EXPECT_TRUE(sound->IsSEPlaying(8));
    EXPECT_EQ(sound->nGetVoiceRotor(0), 7);
    // A voice of type 1 plays beside it.
    EXPECT_EQ(sound->PlaySE(Se(959), 0), 9);
    EXPECT_TRUE(sound->IsSEPlaying(8));
    EXPECT_TRUE(sound->IsSEPlaying(9));
    EXPECT_TRUE(sound->IsPlay2DVoice());
    EXPECT_EQ(sound->PlaySE(Se(960), 0), 10);
    EXPECT_EQ(sound->nGetVoiceRotor(1), 9);

    // A voice whose file is missing fails the load and leaves the rotors.
    EXPECT_EQ(sound->PlaySE(Se(729), 0), -1);
    EXPECT_EQ(sound->nGetVoiceRotor(0), 7);
    EXPECT_EQ(sound->GetSE(7), 727);
}

TEST_F(CSoundManagerTest, SlotVolumesReachTheNextPlayAndThePlayingSound)
{
    WriteBanks();
    CSoundManager* sound = pStart();
    ASSERT_NE(sound, nullptr);
    plat::AxJournalTake();
    ASSERT_EQ(sound->PlaySE(Se(2), 0), 0);
    const int32_t full = nMixedLevel();
    ASSERT_GT(full, 0);
    ASSERT_TRUE(sound->StopSE(0, 0));
    // The next play of a slot takes its volume.
    EXPECT_FALSE(sound->SetSEVolume(1, 50));  // nothing plays in it yet: kept only
    ASSERT_EQ(sound->PlaySE(Se(2), 0), 1);
    const int32_t half = nMixedLevel();
    EXPECT_GT(half, 0);
    EXPECT_LT(half, full * 3 / 4);
    // The sound that plays follows its slot's volume.
    EXPECT_TRUE(sound->SetSEVolume(1, 100));
    UpdateSNDMGR();
    EXPECT_EQ(nMixedLevel(), full);
    EXPECT_TRUE(sound->MuteSE(1));
    UpdateSNDMGR();
    EXPECT_EQ(nMixedLevel(), 0);
    EXPECT_EQ(sound->GetSEVolume(1), 100);
    EXPECT_TRUE(sound->MuteSE(0));
    UpdateSNDMGR();
    EXPECT_EQ(nMixedLevel(), full);

    // The options' volumes: sound effects (2-D, event and 3-D slots) and voices apart.
    EXPECT_TRUE(sound->SetSEVolume(30));
    for (int32_t slot : {0, 3, 4, 6, 11, 63}) {
        EXPECT_EQ(sound->GetSEVolume(slot), 30) << slot;
    }
    EXPECT_EQ(sound->GetSEVolume(7), 100);
    EXPECT_TRUE(sound->SetVoiceSEVolume(60));
    EXPECT_EQ(sound->GetSEVolume(10), 60);
    EXPECT_EQ(sound->GetSEVolume(64), 0);
    // A slot without a playing bank sound keeps the volume for its next play.
    EXPECT_FALSE(sound->SetSEVolume(2, 40));
    EXPECT_EQ(sound->GetSEVolume(2), 40);


    // The volume table: 0-100 both ways.
    int32_t volume = -7;
    unsigned value = 0;
    EXPECT_TRUE(sound->CalcVolumeFromValue(volume, 42));
    EXPECT_EQ(volume, 42);
    EXPECT_TRUE(sound->CalcVolumeFromValue(volume, 101));
    EXPECT_EQ(volume, 42);
    EXPECT_TRUE(sound->CalcValueFromVolume(value, 100));
    EXPECT_EQ(value, 100u);
    EXPECT_FALSE(sound->CalcValueFromVolume(value, 101));
}

TEST_F(CSoundManagerTest, AnInactiveSystemStartsNothingAndHoldsTheMusicAtZero)
{
    WriteBanks();
    CSoundManager* sound = pStart();
    ASSERT_NE(sound, nullptr);
    sound->SystemActivate(0);
    EXPECT_FALSE(sound->isSystemActive());
    EXPECT_EQ(sound->nGetAppliedBGMVolume(), 0);
    EXPECT_EQ(sound->nGetBGMVolume(), 100);
    EXPECT_EQ(sound->PlaySE(Se(1), 0), -1);
    EXPECT_EQ(sound->nGet2DRotor(), 0);
    sound->SystemActivate(0);  // no change: nothing
    sound->SystemActivate(1);
    EXPECT_EQ(sound->nGetAppliedBGMVolume(), 100);
    EXPECT_EQ(sound->PlaySE(Se(1), 0), 0);

    // The sound-effects switch: off refuses, back on plays.
    sound->SetSEEnable(0);
    EXPECT_EQ(sound->PlaySE(Se(1), 0), -1);
    sound->SetSEEnable(1);
    EXPECT_EQ(sound->PlaySE(Se(1), 0), 1);
}

TEST_F(CSoundManagerTest, TheCallsWriteTheSoundCallLogAndPlay)
{
    WriteBanks();
    ASSERT_NE(pStart(), nullptr);
    g_StandInJournal.Clear();
    const int32_t slot = sndmgrPlaySE(Se(6), true, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    EXPECT_EQ(slot, 0);
    sndmgrStopSE(slot, 200);
    sndmgrSetVolumeSE(70);
    sndmgrSetVolumeVoiceSE(80);
    sndmgrStopAllVoiceSE(0);
    sndmgrStopAllSE(0);
    std::vector<std::string> lines;
    for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
        const SStandInCall* call = g_StandInJournal.pGetCall(i);
        char text[96];
        std::snprintf(text, sizeof(text), "%s:%d,%d,%d", call->pszName, call->anArg[0], call->anArg[1], call->anArg[2]);
        lines.push_back(text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"sndmgrPlaySE:6,1,3", "sndmgrStopSE:0,200,0", "sndmgrSetVolumeSE:70,0,0",
                                               "sndmgrSetVolumeVoiceSE:80,0,0", "sndmgrStopAllVoiceSE:0,0,0",
                                               "sndmgrStopAllSE:0,0,0"}));
    EXPECT_EQ(pSNDMGR()->GetSEVolume(0), 70);
    EXPECT_EQ(pSNDMGR()->GetSEVolume(8), 80);
    sndmgrSetVolumeSE(100);
    sndmgrSetVolumeVoiceSE(100);
}

}  // namespace

}  // namespace sound_test
