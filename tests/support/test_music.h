// Sample music for tests of the music's callers: a content system over a temporary folder holding the
// files of the given music ids (short plain tones written by the content builder) and the test sound
// manager started with its device on the null sink, so that music requested by the code under test
// really plays, on the stepped clock, as the frame pump updates the sound manager. The music's workers
// follow the clock; Frame() is one frame of the test's pump: it moves the clock by one audio frame's
// time, renders that audio frame and updates the sound manager, so the clock, the fades timed by it
// and the sound heard stay in step whatever the machine's load.
#pragma once
#include "content_builder/game_music_content.h"
#include "content_builder/sample_content.h"
#include "core/fs/core_fs_fixture.h"
#include "core/system/system_test_support.h"
#include "platform/ax/ax_sink.h"
#include "platform/kernel/os_time.h"
#include "sound/res/sndres.h"
#include "support/test_sound_manager.h"

#include <gtest/gtest.h>

#include <thread>

class CTestMusic {
public:
    // groups: the tone's length in ADPCM frame groups of 56 ms; loop: whether it loops.
    explicit CTestMusic(std::initializer_list<int32_t> ids, uint32_t groups = 9, bool loop = true)
    {
        systest::DropSystem();
        m_pBlock = plat::pHeapAllocAligned(kBlockBytes, 64);
        EXPECT_TRUE(fstest::bCreateContentSystem(m_pBlock, kBlockBytes));
        std::vector<content_builder::SContentFile> files;
        for (int32_t id : ids) {
            const content_builder::SMusicPiece piece{0, 300.0 + 20.0 * id, groups * content_builder::kMusicFrameSamples, 0, loop};
            files.push_back({BgmFileTable[id].path, content_builder::BuildMusicPieceStream(piece)});
        }
        std::string error;
        EXPECT_TRUE(content_builder::bWriteContentFiles(m_folders.Content().string(), files, error)) << error;
        m_pSound = pStartTestSoundManager(true);
        EXPECT_NE(m_pSound, nullptr);
    }
    ~CTestMusic()
    {
        DiscardSNDMGR();
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
    }
    CTestMusic(const CTestMusic&) = delete;
    CTestMusic& operator=(const CTestMusic&) = delete;

    CSoundManager* pGetSound() const { return m_pSound; }

    // One audio frame of 96 samples at 32,000 Hz: 3 ms.
    static void Frame()
    {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(3));
        plat::AxRenderFrames(1);
        UpdateSNDMGR();
        // The music's workers get their turn on a busy machine.
        std::this_thread::yield();
    }

private:
    static constexpr uint32_t kBlockBytes = 16u << 20;
    fstest::CVolumeFolders m_folders;
    void* m_pBlock = nullptr;
    CSoundManager* m_pSound = nullptr;
};
