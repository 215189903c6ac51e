// The content builder's sound content as the build writes it into the default content folder: the
// sound manager loads all seven banks from it and plays a sound of each bank and voices of each block;
// a voice and the six-channel music sound in the null sink.
#include "sound/sound_manager_fixture.h"

#include "platform/ax/ax_sink.h"
#include "platform/ax/ax_state.h"
#include "platform/fs/fs_client.h"
#include "sound/engine/sound_resources.h"
#include "sound/mela/mela_ims_player.h"
#include "sound/mela/mela_str_file.h"

#include <fstream>
#include <iterator>

namespace sound_test {

namespace {

TEST_F(CSoundManagerTest, TheBuiltContentLoadsEveryBankAndPlaysItsVoices)
{
    ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, QUOR_DEFAULT_CONTENT_DIR));
    CSoundManager* sound = pStart();
    ASSERT_NE(sound, nullptr);
    for (int32_t b = 0; b < kSoundBankCount; ++b) {
        EXPECT_TRUE(sound->isBankLoaded(b)) << b;
    }
    for (int32_t id : {0, 21, 47, 123, 146, 147}) {
        EXPECT_GE(sound->PlaySE(Se(id), 0), 0) << id;
    }
    sound->SetMinDistance(4000.0f, 0);
    sound->SetMaxDistance(8000.0f, 0);
    EXPECT_EQ(sound->PlaySE(Se(206), 10, 20, 30, 0), 12);
    for (int32_t id : {207, 726, 727, 1534, 1535, 3311}) {
        EXPECT_GE(sound->PlaySE(Se(id), 0), 7) << id;
    }
}

// The journal's lines that start with prefix.
std::vector<std::string> Lines(const std::vector<std::string>& journal, const char* prefix)
{
    std::vector<std::string> out;
    for (const std::string& line : journal) {
        if (line.rfind(prefix, 0) == 0) {
            out.push_back(line);
        }
    }
    return out;
}

TEST_F(CSoundManagerTest, AVoiceAndTheSixChannelMusicSoundInTheSink)
{
    ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, QUOR_DEFAULT_CONTENT_DIR));
    CSoundManager* sound = pStart(false);
    ASSERT_NE(sound, nullptr);
    plat::AxJournalTake();
    ASSERT_GE(sound->PlaySE(Se(207), 0), 7);
    plat::AxRenderFrames(4);
    std::vector<std::string> journal = plat::AxJournalTake();
    EXPECT_EQ(Lines(journal, "start").size(), 1u);
    EXPECT_FALSE(Lines(journal, "mix").empty());
    EXPECT_EQ(sound->StopAllVoiceSE(0), true);

    // The six-channel music through the in-memory player, as the voices are played.
    std::ifstream in(std::string(QUOR_DEFAULT_CONTENT_DIR) + "/SND/VOICE/Music6ch.g1l", std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 28u);
    const uint32_t first = uint32_t{bytes[24]} << 24 | uint32_t{bytes[25]} << 16 | uint32_t{bytes[26]} << 8 | bytes[27];
    CMelaStrFile file;
    ASSERT_EQ(file.Open(bytes.data(), static_cast<uint32_t>(bytes.size()), nullptr), 0);
    CMelaImsPlayer* player = sound->pGetStreamPlayer()->pGetPlayer();
    MELAIMS2DPLAYPARAMEX param{};
    param.common.volume = 1.0f;
    uint32_t id = 0;
    ASSERT_EQ(player->Play(0x8, &file, first, param, &id), 0);
    UpdateSNDMGR();
    plat::AxRenderFrames(4);
    journal = plat::AxJournalTake();
    EXPECT_EQ(Lines(journal, "start").size(), 6u);
    MELAIMSSTATUS status{};
    ASSERT_EQ(player->GetStatus(id, &status, nullptr), 0);
    EXPECT_EQ(status.status, MELA_IMSSTAT_PLAYING);
    // 400 ms later the music has ended and its voices are gone.
    plat::AxRenderFrames(200);
    UpdateSNDMGR();
    player->GetStatus(id, &status, nullptr);
    EXPECT_EQ(status.status, 0u);
    uint32_t held = 0;
    for (const AXVoice& voice : plat::AxState().voices) {
        held += voice.bAcquired ? 1u : 0u;
    }
    EXPECT_EQ(held, 0u);
    file.Close(nullptr);
}

}  // namespace

}  // namespace sound_test
