// Shared fixture of the sound manager's tests: an engine system over temporary content folders that
// hold the game's banks (and the voices a test writes), the sound, work, voice and voice-stream heaps
// installed as the shell installs them, the stepped clock, and a manager started on the sound heap.
#pragma once
#include <gtest/gtest.h>

#include "content_builder/game_sound_content.h"
#include "content_builder/sample_content.h"
#include "core/file/err_log_file.h"
#include "core/fs/core_fs_fixture.h"
#include "core/lowlib/core_hooks.h"
#include "core/system/system_test_support.h"
#include "platform/ax/ax_sink.h"
#include "platform/kernel/os_heap.h"
#include "platform/kernel/os_time.h"
#include "sound/engine/sound_device.h"
#include "sound/res/sndres.h"
#include "sound/sound_manager.h"
#include "sound/sound_worker_sleep.h"
#include "support/test_heap.h"

#include <string>
#include <vector>

namespace sound_test {

namespace stdfs = std::filesystem;

inline eSE_ID Se(int32_t id) { return static_cast<eSE_ID>(id); }

// googletest builds a new fixture object for each test, but the manager, the engine system, the
// hooks and the clock are global, so SetUp and TearDown must both put them back.
class CSoundManagerTest : public ::testing::Test {
protected:
    static constexpr uint32_t kBlockSize = 16u << 20;

    void SetUp() override
    {
        // Drops whatever an earlier test left, the manager ahead of the system, before the clock
        // and the block are set up anew.
        DiscardSNDMGR();
        systest::DropSystem();
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        ASSERT_TRUE(fstest::bCreateContentSystem(m_pBlock, kBlockSize));
        // The hooks below are plain function pointers, so their lambdas can't capture; they reach
        // the running test through this pointer, which must be set before any of them is called.
        s_pSelf = this;
        g_CoreHooks.pfnGetWorkAllocator = [] { return static_cast<ovra::IMemoryAllocator*>(s_pSelf->m_work.pGet()); };
        g_SoundHooks.pfnPumpLoading = [] { ++s_pSelf->m_uiPumps; };
        g_SoundHooks.pfnGetVoiceHeap = [] { return static_cast<ovra::IMemoryAllocator*>(s_pSelf->m_voice.pGet()); };
        g_SoundHooks.pfnGetVoiceStreamHeap = [] {
            return static_cast<ovra::IMemoryAllocator*>(s_pSelf->m_voiceStream.pGet());
        };
        CErrLogFile::SetTap([](void* self, const char* text) { static_cast<CSoundManagerTest*>(self)->m_errors.push_back(text); },
                            this);
        // The result is thrown away: what the sink logged so far must not count as the test's own
        // output.
        plat::AxJournalTake();
    }

    void TearDown() override
    {
        // The manager goes while its heap and the hooks still stand; the heaps are members and
        // outlive TearDown.
        DiscardSNDMGR();
        // A test that called TermSNDMGR has a thread quitting the audio; it must end before the
        // globals below are reset.
        WaitAudioTermThread();
        CErrLogFile::SetTap(nullptr, nullptr);
        g_CoreHooks.pfnGetWorkAllocator = kDefaultCoreHooks.pfnGetWorkAllocator;
        g_SoundHooks = kDefaultSoundHooks;
        s_pSelf = nullptr;
        systest::DropSystem();
        // The system was created inside this block, so the block is freed only after the system is
        // dropped.
        plat::HeapFree(m_pBlock);
        SetSoundWorkersDriveClock(false);
        plat::SteppedClockStop();
    }

    // Writes the seven banks but those listed; then every later read finds them.
    void WriteBanks(std::vector<std::string> skipped = {})
    {
        std::vector<content_builder::SContentFile> files;
        for (const SSoundBank& bank : SoundBankTable) {
            content_builder::SSeBankFiles built = content_builder::BuildGameSoundBank(bank.id);
            files.push_back({std::string(bank.name) + ".hdw", std::move(built.header)});
            files.push_back({std::string(bank.name) + ".bdw", std::move(built.data)});
        }
        // Names are compared whole, extension included, so a bank can lose its data file and keep
        // its header, as with BankFile(3, ".bdw").
        std::erase_if(files, [&](const content_builder::SContentFile& f) {
            return std::find(skipped.begin(), skipped.end(), f.strName) != skipped.end();
        });
        WriteContent(files);
    }
    void WriteVoices(std::initializer_list<int32_t> ids)
    {
        std::vector<content_builder::SContentFile> files;
        for (int32_t id : ids) {
            // Voice ids follow the bank sounds: id kBankSeCount is row 0, and a lower id would
            // index before the table.
            files.push_back({VoiceDataTable()[id - kBankSeCount].path, content_builder::BuildVoiceFile(id)});
        }
        WriteContent(files);
    }
    void WriteContent(const std::vector<content_builder::SContentFile>& files)
    {
        std::string error;
        // A failed assertion here leaves only this function; the calling test runs on.
        ASSERT_TRUE(content_builder::bWriteContentFiles(m_folders.Content().string(), files, error)) << error;
    }

    // The manager on the sound heap, with the banks loaded when asked.
    CSoundManager* pStart(bool loadBanks = true)
    {
        // Null when the start fails, so callers check it; a failed bank load is reported but still
        // returns the manager.
        CSoundManager* sound = InitSNDMGR(1, m_sound.pGet());
        if (sound != nullptr && loadBanks) {
            EXPECT_TRUE(sound->LoadAllSE());
        }
        return sound;
    }

    static std::string BankFile(int32_t bank, const char* ext) { return std::string(SoundBankTable[bank].name) + ext; }

    inline static CSoundManagerTest* s_pSelf = nullptr;
    fstest::CVolumeFolders m_folders;
    void* m_pBlock = nullptr;
    // Larger than the other heaps because the device's two buffers alone take 2097152 + 1228800 =
    // 3325952 bytes.
    CSafeTestHeap m_sound{16u << 20};
    CTestHeap m_work{1u << 20};
    CTestHeap m_voice{1u << 20};
    CTestHeap m_voiceStream{1u << 20};
    uint32_t m_uiPumps = 0;
    std::vector<std::string> m_errors;
};

}  // namespace sound_test
