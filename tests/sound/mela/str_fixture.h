// The stream player's tests: the device up, stream players created with work buffers of their own,
// the sample streams built by the content builder and held in memory stream files, and frames stepped
// by hand (each frame advances the stepped clock 3 ms), each followed by waits until the back end's
// command and read threads have done what the frame and the work step asked of them.
#pragma once
#include "content_builder/bgm_stream_content.h"
#include "mela_fixture.h"
#include "sound/mela/mela_str_file.h"
#include "sound/mela/mela_str_player.h"

#include <memory>
#include <thread>
#include <vector>

namespace melatest {

// The smallest work buffer that plays a stereo stream: the staging area and two rings of 66,560 bytes.
constexpr uint32_t kStereoWorkBytes = 0x20000 + 2 * 66560;
constexpr uint32_t kLargeWorkBytes = 0x80000;

// A stream file over one of the content builder's streams, kept in memory.
struct SMemoryStream {
    explicit SMemoryStream(content_builder::SeBytes data) : bytes(std::move(data))
    {
        EXPECT_EQ(file.Open(bytes.data(), static_cast<uint32_t>(bytes.size()), nullptr), 0);
    }
    content_builder::SeBytes bytes;
    CMelaStrFile file;
};

class CStrTest : public CDeviceTest {
protected:
    void TearDown() override
    {
        for (CMelaStrPlayer*& player : m_players) {
            if (player != nullptr) {
                player->DeleteInstance();
                player = nullptr;
            }
        }
        CDeviceTest::TearDown();
    }

    // A stream player on the device with a work buffer of its own; null (and a failure) when refused.
    CMelaStrPlayer* pCreatePlayer(uint32_t workBytes = kLargeWorkBytes, uint32_t flags = 0, uint8_t route = 1,
                                  int32_t* result = nullptr)
    {
        m_blocks.push_back(std::make_unique<SDeviceBlock>(static_cast<uint32_t>(CMelaStrPlayer::GetContextSize())));
        m_blocks.push_back(std::make_unique<SDeviceBlock>(workBytes));
        const MELASTRPLAYERINITPARAM param{flags, workBytes, m_blocks.back()->pData, route};
        CMelaStrPlayer* player = nullptr;
        const int32_t created = CMelaStrPlayer::CreateInstance(&player, m_pDevice, param,
                                                               m_blocks[m_blocks.size() - 2]->pData,
                                                               m_blocks[m_blocks.size() - 2]->uiSize);
        if (result != nullptr) {
            *result = created;
        } else {
            EXPECT_EQ(created, 0);
        }
        if (player != nullptr) {
            m_players.push_back(player);
        }
        return player;
    }

    static CMelaStrPlayerCore* Core(CMelaStrPlayer* player) { return static_cast<CMelaStrPlayerCore*>(player); }
    static CWiiBgm& BackEnd(CMelaStrPlayer* player) { return Core(player)->GetDriver().GetBackEnd(); }

    // A sample stream by its index in the content builder's list, in memory.
    SMemoryStream& Sample(uint32_t index)
    {
        const content_builder::SBgmSample sample = content_builder::SampleBgmStreams()[index];
        m_streams.push_back(std::make_unique<SMemoryStream>(content_builder::BuildSampleBgmStream(sample)));
        return *m_streams.back();
    }
    SMemoryStream& Stream(content_builder::SeBytes bytes)
    {
        m_streams.push_back(std::make_unique<SMemoryStream>(std::move(bytes)));
        return *m_streams.back();
    }

    // The device up and a player with the given work buffer playing a sample stream, the play carried
    // out; the stream is handed back through stream.
    CMelaStrPlayer* pPlaySample(SMemoryStream** stream, const MELASTRPLAYPARAMEX& param, uint32_t sample = 0,
                                uint32_t workBytes = kStereoWorkBytes)
    {
        pCreate();
        CMelaStrPlayer* player = pCreatePlayer(workBytes);
        *stream = &Sample(sample);
        EXPECT_EQ(player->Play(&(*stream)->file, 0, param), 0);
        Work(player);
        return player;
    }

    // Waits until the player's back end has carried out its queue and served the read wakes.
    static void CatchUp(CMelaStrPlayer* player)
    {
        CWiiBgm& bgm = BackEnd(player);
        while (!bgm.bCommandsCaughtUp() || !bgm.bReadCaughtUp()) {
            std::this_thread::yield();
        }
    }

    // A work step, then the back end caught up.
    void Work(CMelaStrPlayer* player)
    {
        m_pDevice->DoWork(0);
        CatchUp(player);
    }

    // Frames one at a time (the clock 3 ms on after each, a work step after each when asked), the
    // TV's left and right channels kept when asked.
    void Frames(CMelaStrPlayer* player, uint32_t count, std::vector<int16_t>* left = nullptr,
                std::vector<int16_t>* right = nullptr, bool bWork = true)
    {
        for (uint32_t f = 0; f < count; ++f) {
            plat::AxRenderFrames(1);
            if (left != nullptr || right != nullptr) {
                int16_t mix[kAxFrameSamples * kAxMaxChannels];
                AXDeviceFinalOutputInfo info{};
                ASSERT_EQ(AXGetDeviceFinalOutput(AX_DEVICE_TV, mix, sizeof(mix), &info), 0);
                for (uint32_t i = 0; i < info.samples; ++i) {
                    if (left != nullptr) {
                        left->push_back(mix[i * info.channels]);
                    }
                    if (right != nullptr) {
                        right->push_back(mix[i * info.channels + 1]);
                    }
                }
            }
            plat::SteppedClockAdvance(OSMillisecondsToTicks(3));
            CatchUp(player);
            if (bWork) {
                Work(player);
            }
        }
    }

    // A play record: TV only unless flags say otherwise, volume 1.0, the loop count given.
    static MELASTRPLAYPARAMEX PlayParam(int32_t loopCount, uint32_t flags = 0)
    {
        MELASTRPLAYPARAMEX param{};
        param.flags = flags;
        param.volume = 1.0f;
        param.loopCount = loopCount;
        return param;
    }

    std::vector<std::unique_ptr<SDeviceBlock>> m_blocks;
    std::vector<std::unique_ptr<SMemoryStream>> m_streams;
    std::vector<CMelaStrPlayer*> m_players;
};

// Zero crossings of a window, as a frequency in Hz at 32,000 samples a second.
inline double dCrossingHz(const std::vector<int16_t>& x, size_t from, size_t count)
{
    size_t crossings = 0;
    for (size_t i = from + 1; i < from + count && i < x.size(); ++i) {
        crossings += ((x[i - 1] < 0) != (x[i] < 0)) ? 1 : 0;
    }
    return static_cast<double>(crossings) / 2.0 / (static_cast<double>(count) / 32000.0);
}

// The greatest magnitude of a window.
inline int32_t nPeak(const std::vector<int16_t>& x, size_t from, size_t count)
{
    int32_t peak = 0;
    for (size_t i = from; i < from + count && i < x.size(); ++i) {
        const int32_t m = x[i] < 0 ? -x[i] : x[i];
        peak = m > peak ? m : peak;
    }
    return peak;
}

}  // namespace melatest
