// Shared fixture of the streamed-audio engine's tests: an engine system over a temporary content
// folder holding a file of two stereo music streams back to back, the sound device on the null sink,
// the stepped clock, and frames stepped in lockstep with the engine's worker: each frame renders one
// audio frame, runs the device's work step as the frame pump does, waits for the players' back ends
// and then for two whole passes of the worker.
#pragma once
#include <gtest/gtest.h>

#include "content_builder/game_music_content.h"
#include "core/fs/cafe_file_system.h"
#include "core/fs/core_fs_fixture.h"
#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "platform/ax/ax.h"
#include "platform/ax/ax_sink.h"
#include "platform/kernel/os_heap.h"
#include "platform/kernel/os_time.h"
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"
#include "sound/mela/mela_str_player.h"
#include "sound/mela/wii_bgm.h"
#include "sound/sound_at_stream_engine.h"
#include "sound/sound_worker_sleep.h"

#include <thread>
#include <vector>

namespace at_stream_test {

using content_builder::SeBytes;
using content_builder::SMusicPiece;

// The two streams of the file: a (440 Hz) and b (660 Hz), 9 groups of ADPCM frames each (16,128
// samples, 504 ms at 32,000 Hz).
constexpr uint32_t kPieceMs = 504;
constexpr uint32_t kFrameSamples = 96;  // one audio frame: 3 ms at 32,000 Hz

struct SRange {
    uint64_t offset;
    uint64_t size;
};

class CATStreamEngineTest : public ::testing::Test {
protected:
    static constexpr uint32_t kBlockSize = 48u << 20;

    void SetUp() override
    {
        systest::DropSystem();
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
        // Each worker pass moves the clock by its sleep.
        SetSoundWorkersDriveClock(true);
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        ASSERT_TRUE(fstest::bCreateContentSystem(m_pBlock, kBlockSize));
        const ovra::S_PD_SD_INIT_PARAMS params{nullptr, {1}, {0, 0x20000 + 2 * 66560, nullptr, 1}, {0, 4, 16384, nullptr, 1}};
        m_pDevice = ovra::CSoundDevice::CreateSoundDevice(0, &params, nullptr);
        ASSERT_NE(m_pDevice, nullptr);
        SeBytes file;
        for (double hz : {440.0, 660.0}) {
            const SeBytes stream = content_builder::BuildMusicPieceStream(SMusicPiece{0, hz, 9 * 1792, 0, false});
            file.resize((file.size() + 31) & ~size_t{31}, 0);
            m_ranges.push_back({file.size(), stream.size()});
            file.insert(file.end(), stream.begin(), stream.end());
        }
        fstest::WriteHostFile(m_folders.Content() / "music.bin", file.data(), file.size());
        m_file = file;
        ASSERT_EQ(pFs()->OpenFile("music.bin", ovra::OVRA_FS_OPEN_READ, ovra::OVRA_FS_PRIORITY_4, &m_ullHandle, nullptr, 0), 0);
        plat::AxJournalTake();
    }

    void TearDown() override
    {
        if (m_pEngine != nullptr) {
            ovra::bReleaseResource(m_pEngine);
            m_pEngine = nullptr;
        }
        if (m_ullHandle != 0) {
            pFs()->CloseFile(m_ullHandle, 0);
        }
        ovra::SoundRelease(m_pDevice);
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
        plat::AxJournalTake();
        SetSoundWorkersDriveClock(false);
        plat::SteppedClockStop();
    }

    static ovra::CCafeFileSystem* pFs() { return ovra::CCafeSystem::pGetSystem()->pGetFileSystem(); }

    ovra::CSoundATStreamEngine* pCreate(int32_t players = 2, uint32_t configA = 0x80000, uint32_t configB = 0x80000)
    {
        const ovra::S_SATSE_INIT_PARAMS params{m_pDevice, players, 1000, configA, configB, ovra::OVRA_SIMPLETHREAD_PRIO_6, 0};
        m_pEngine = ovra::CSoundATStreamEngine::CreateSoundATStreamEngine(params, nullptr);
        return m_pEngine;
    }

    uint32_t Enqueue(uint32_t piece, uint32_t lead = 0, uint32_t length = kPieceMs, uint32_t user = 0)
    {
        return m_pEngine->EnqueueFragment(m_ullHandle, m_ranges[piece].offset, m_ranges[piece].size, lead, length, 0, user);
    }

    // Waits until the worker has made count more passes.
    void Passes(uint32_t count)
    {
        const uint32_t target = m_pEngine->uiGetPasses() + count;
        while (m_pEngine->uiGetPasses() < target) {
            std::this_thread::yield();
        }
    }

    // Waits until every engine player's back end has carried out its commands and reads.
    void CatchUp()
    {
        for (int32_t i = 0; i < m_pEngine->GetQueueCount(); ++i) {
            CWiiBgm& bgm = BackEnd(i);
            while (!bgm.bCommandsCaughtUp() || !bgm.bReadCaughtUp()) {
                std::this_thread::yield();
            }
        }
    }

    CWiiBgm& BackEnd(int32_t index)
    {
        ovra::CSoundStreamPlayer* player = m_pEngine->pGetPlayerOf(index);
        return static_cast<CMelaStrPlayerCore*>(player->pGetPlayer())->GetDriver().GetBackEnd();
    }

    // One audio frame (its TV left channel kept when asked), the frame's device work step, then two
    // whole worker passes with the back ends caught up before and after.
    void Frame(std::vector<int16_t>* mix = nullptr)
    {
        plat::AxRenderFrames(1);
        if (mix != nullptr) {
            int16_t out[kAxFrameSamples * kAxMaxChannels];
            AXDeviceFinalOutputInfo info{};
            ASSERT_EQ(AXGetDeviceFinalOutput(AX_DEVICE_TV, out, sizeof(out), &info), 0);
            for (uint32_t i = 0; i < info.samples; ++i) {
                mix->push_back(out[i * info.channels]);
            }
        }
        m_pDevice->pGetMelaDevice()->DoWork(0);
        Settle();
    }

    // The back ends caught up and two whole passes made, then caught up again.
    void Settle()
    {
        CatchUp();
        Passes(2);
        CatchUp();
    }

    fstest::CVolumeFolders m_folders;
    void* m_pBlock = nullptr;
    ovra::CSoundDevice* m_pDevice = nullptr;
    ovra::CSoundATStreamEngine* m_pEngine = nullptr;
    uint64_t m_ullHandle = 0;
    std::vector<SRange> m_ranges;
    SeBytes m_file;
};

}  // namespace at_stream_test
