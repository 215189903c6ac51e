// The sound manager's voices: a voice read into a stream set for its slot and played on the in-memory
// player, not read again while the slot holds it, stopped with a fade; a container that claims more
// bytes than its file holds refused; up to 24 preloads on the voice heap, none kept from a failed
// read; the voice slots' stream sets released once silent, never while their stream file is busy.
#include "sound/sound_manager_fixture.h"

#include "platform/fs/fs_client.h"
#include "sound/engine/sound_resources.h"
#include "sound/mela/wii_voice.h"

#include <functional>

namespace sound_test {

namespace {

// The in-memory player's voice that plays, or null.
const CWiiVoice* pPlayingVoice()
{
    for (uint32_t entry = 0; entry < CWiiVoice::kRegistrySize; ++entry) {
        const CWiiVoice* voice = CWiiVoice::pcRegistered(entry);
        if (voice != nullptr && voice->bIsActive()) {
            return voice;
        }
    }
    return nullptr;
}

TEST_F(CSoundManagerTest, AVoiceIsReadIntoItsSlotAndPlayed)
{
    WriteVoices({1002});
    CSoundManager* sound = pStart(false);
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->SetSEVolume(7, 40));  // kept for the next play
    EXPECT_EQ(sound->PlaySE(Se(1002), 0), 7);
    ASSERT_NE(sound->pGetSlotStreamset(7), nullptr);
    const CWiiVoice* voice = pPlayingVoice();
    ASSERT_NE(voice, nullptr);
    EXPECT_FLOAT_EQ(voice->fGetVolume(), 0.4f);
    EXPECT_EQ(voice->nGetMode(), CWiiVoice::MODE_2D);
    // The voice plays the "WiiVoice" file of the stream set's copy of the container, copied into its
    // work buffer.
    EXPECT_EQ(std::string(static_cast<const char*>(voice->pGetBuffer()), 8), "WiiVoice");
    // The work buffer went back; the copy lives on the voice-stream heap.
    EXPECT_EQ(m_work.pGet()->GetUsedSize(), 0u);
    EXPECT_GT(m_voiceStream.pGet()->GetUsedSize(), 0u);

    // The slot keeps the voice: a second read reads nothing (the file may go).
    ovra::CCafeSoundStreamset* set = sound->pGetSlotStreamset(7);
    stdfs::remove_all(m_folders.Content() / "SND");
    EXPECT_TRUE(sound->ReadSE(7, Se(1002)));
    EXPECT_EQ(sound->pGetSlotStreamset(7), set);
    sound->ClearVoiceSEID();
    EXPECT_EQ(sound->GetSE(7), -1);
    EXPECT_FALSE(sound->ReadSE(7, Se(1002)));
    // A bank id only names the slot's sound.
    EXPECT_TRUE(sound->ReadSE(4, Se(12)));
    EXPECT_EQ(sound->GetSE(4), 12);

    // A voice stops with its fade.
    EXPECT_TRUE(sound->StopSE(7, 300));
    EXPECT_EQ(voice->nGetFadeState(), CWiiVoice::FADE_STOP);
    EXPECT_EQ(voice->uiGetFadeTime(), 300u);
    EXPECT_TRUE(sound->IsSEPlaying(7));
    plat::SteppedClockAdvance(OSMillisecondsToTicks(300));
    UpdateSNDMGR();
    EXPECT_FALSE(sound->IsSEPlaying(7));
}

TEST_F(CSoundManagerTest, AContainerLargerThanItsFileIsRefused)
{
    content_builder::SeBytes bytes = content_builder::BuildVoiceFile(727);
    struct SCase {
        const char* name;
        uint32_t at;
        uint32_t value;
    };
    const SCase cases[] = {{"total size past the file", 8, static_cast<uint32_t>(bytes.size()) + 1},
                           {"header size past the total", 12, static_cast<uint32_t>(bytes.size()) + 4},
                           {"stream past the total", 24, static_cast<uint32_t>(bytes.size())},
                           {"magic", 0, 0x58585858u}};
    CSoundManager* sound = pStart(false);
    ASSERT_NE(sound, nullptr);
    for (const SCase& c : cases) {
        content_builder::SeBytes bent = bytes;
        for (int i = 0; i < 4; ++i) {
            bent[c.at + i] = static_cast<uint8_t>(c.value >> (24 - 8 * i));
        }
        WriteContent({{VoiceDataTable()[727 - kBankSeCount].path, bent}});
        EXPECT_EQ(sound->PlaySE(Se(727), 0), -1) << c.name;
        EXPECT_EQ(sound->pGetSlotStreamset(7), nullptr) << c.name;
        EXPECT_EQ(m_work.pGet()->GetUsedSize(), 0u) << c.name;
    }
    // A file cut short of its header.
    WriteContent({{VoiceDataTable()[727 - kBankSeCount].path, content_builder::SeBytes(bytes.begin(), bytes.begin() + 20)}});
    EXPECT_EQ(sound->PlaySE(Se(727), 0), -1);
    WriteVoices({727});
    EXPECT_EQ(sound->PlaySE(Se(727), 0), 7);
}

TEST_F(CSoundManagerTest, TwentyFourVoicesArePreloaded)
{
    std::vector<int32_t> ids;
    std::vector<content_builder::SContentFile> files;
    for (int32_t id = 1535; id < 1535 + 25; ++id) {
        ids.push_back(id);
        files.push_back({VoiceDataTable()[id - kBankSeCount].path, content_builder::BuildVoiceFile(id)});
    }
    WriteContent(files);
    CSoundManager* sound = pStart(false);
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->bReadLoadedVoice(Se(-1)));
    EXPECT_FALSE(sound->bReadLoadedVoice(Se(5)));
    for (int32_t i = 0; i < 24; ++i) {
        EXPECT_TRUE(sound->bReadLoadedVoice(Se(ids[i]))) << i;
    }
    EXPECT_TRUE(sound->bReadLoadedVoice(Se(ids[3])));  // held already
    EXPECT_FALSE(sound->bReadLoadedVoice(Se(ids[24])));
    const uint32_t held = m_voice.pGet()->GetUsedSize();

    // A preloaded voice plays without a file read.
    stdfs::remove_all(m_folders.Content() / "SND");
    EXPECT_EQ(sound->PlaySE(Se(ids[0]), 0), 7);
    ovra::CCafeSoundStreamset* set = sound->pGetSlotStreamset(7);
    ASSERT_NE(set, nullptr);

    // Forgotten preloads keep their buffers until an entry is reused.
    sound->ClearLoadedVoice();
    EXPECT_EQ(sound->GetSE(7), -1);
    EXPECT_EQ(m_voice.pGet()->GetUsedSize(), held);
    EXPECT_NE(sound->pGetPreloadedBuffer(0), nullptr);
    WriteContent(files);
    EXPECT_TRUE(sound->bReadLoadedVoice(Se(ids[24])));
    EXPECT_EQ(m_voice.pGet()->GetUsedSize(), held);  // the first entry's buffer was given back first

    // Released preloads give every buffer back; the slot's copy stays.
    sound->ReleaseLoadedVoice();
    EXPECT_EQ(m_voice.pGet()->GetUsedSize(), 0u);
    EXPECT_EQ(sound->pGetSlotStreamset(7), set);
}

// A preload whose file read fails or stops short is refused, its buffer given back and its entry left
// free; the next try reads it whole.
TEST_F(CSoundManagerTest, APreloadWhoseReadFailsIsRefusedAndHoldsNothing)
{
    WriteVoices({1535});
    CSoundManager* sound = pStart(false);
    ASSERT_NE(sound, nullptr);
    const std::function<void()> faults[] = {
        [] { plat::FsFaultFailCall(plat::FS_CALL_READ, 1, FS_STATUS_MEDIA); },
        [] { plat::FsFaultShortTransfer(plat::FS_CALL_READ, 1, 16); },
    };
    for (const auto& fault : faults) {
        fault();
        EXPECT_FALSE(sound->bReadLoadedVoice(Se(1535)));
        plat::FsFaultClear();
        EXPECT_EQ(sound->nGetLoadedVoiceIndex(Se(1535)), -1);
        EXPECT_EQ(sound->pGetPreloadedBuffer(0), nullptr);
        EXPECT_EQ(m_voice.pGet()->GetUsedSize(), 0u);
    }
    EXPECT_TRUE(sound->bReadLoadedVoice(Se(1535)));
    EXPECT_NE(sound->pGetPreloadedBuffer(0), nullptr);
    EXPECT_EQ(sound->PlaySE(Se(1535), 0), 7);
}

TEST_F(CSoundManagerTest, SilentVoiceStreamsAreReleasedByTheFrame)
{
    WriteVoices({727, 728, 959, 960});
    CSoundManager* sound = pStart(false);
    ASSERT_NE(sound, nullptr);
    ASSERT_EQ(sound->PlaySE(Se(727), 0), 7);
    ASSERT_EQ(sound->PlaySE(Se(959), 0), 9);
    ASSERT_EQ(sound->PlaySE(Se(728), 0), 8);  // stops slot 7
    EXPECT_FALSE(sound->IsSEPlaying(7));

    sound->SetReleaseVoiceStreamFlag(0);
    UpdateSNDMGR();
    // Slot 7 was silent and goes; 8 and 9 play on and keep theirs; the flag stays.
    EXPECT_EQ(sound->pGetSlotStreamset(7), nullptr);
    EXPECT_EQ(sound->GetSE(7), -1);
    EXPECT_NE(sound->pGetSlotStreamset(8), nullptr);
    EXPECT_NE(sound->pGetSlotStreamset(9), nullptr);
    EXPECT_TRUE(sound->isReleaseVoiceStreamFlag());
    sound->ReleaseVoiceStreamSub(4);  // not a voice slot: nothing

    // Once silent, the next frame releases them and clears the flag; a stream file still read for the
    // player holds its slot's stream set back until the read is over.
    EXPECT_TRUE(sound->StopAllVoiceSE(0));
    ovra::CCafeSoundStreamset* busy = sound->pGetSlotStreamset(8);
    busy->pGetStreamFile()->DriverAttach();
    UpdateSNDMGR();
    EXPECT_EQ(sound->pGetSlotStreamset(8), busy);
    EXPECT_EQ(sound->pGetSlotStreamset(9), nullptr);
    EXPECT_TRUE(sound->isReleaseVoiceStreamFlag());
    busy->pGetStreamFile()->DriverDetach();
    UpdateSNDMGR();
    EXPECT_EQ(sound->pGetSlotStreamset(8), nullptr);
    EXPECT_EQ(sound->pGetSlotStreamset(9), nullptr);
    EXPECT_FALSE(sound->isReleaseVoiceStreamFlag());
    EXPECT_EQ(m_voiceStream.pGet()->GetUsedSize(), 0u);

    // A forced release silences and releases at once.
    ASSERT_EQ(sound->PlaySE(Se(960), 0), 10);
    sound->ReleaseAllVoiceStream(1);
    EXPECT_EQ(sound->pGetSlotStreamset(10), nullptr);
}

}  // namespace

}  // namespace sound_test
