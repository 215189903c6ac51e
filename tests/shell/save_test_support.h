// Shared fixture of the save service's tests: the sample content on temporary volumes, a work heap for
// the job buffers, an error viewer that records what it is asked to show, and one save service whose
// save folder is ready; jobs run to their end as a modal caller runs them (one frame a poll, on a
// stepped clock, so the one-second pauses cost no wall time).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/content_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/save_header.h"
#include "gamedata/scrambler.h"
#include "platform/act/act.h"
#include "platform/erreula/erreula.h"
#include "platform/save/save.h"
#include "shell/cafe_error_manager.h"
#include "shell/cafe_home_manager.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/save_files.h"
#include "core/system/cafe_system.h"
#include "ui/framework/callback_manager.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/yn_window.h"
#include "shell/save_load.h"
#include "shell/shell_services.h"
#include "shell/work_allocator.h"
#include "text/mes_transcript.h"
#include "text/mes_win.h"

namespace save_test_support {

namespace stdfs = std::filesystem;

using Bytes = std::vector<uint8_t>;

// The file's bytes (empty when it cannot be read), in one read: a byte-by-byte stream iterator costs
// seconds over the many full-size slot images the tests compare.
inline Bytes ReadHostBytes(const stdfs::path& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return Bytes();
    }
    const std::streamoff size = in.tellg();
    Bytes bytes(size > 0 ? static_cast<size_t>(size) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

inline void WriteHostBytes(const stdfs::path& path, const Bytes& bytes)
{
    stdfs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The whole game data's bytes.
inline Bytes GameDataBytes()
{
    const uint8_t* whole = reinterpret_cast<const uint8_t*>(&g_GameData);
    return Bytes(whole, whole + sizeof(CGameData));
}

// The game in memory as a slot file holds it.
inline Bytes GameImage()
{
    Bytes image(kSaveGameImageBytes);
    EXPECT_NE(g_GameData.SaveSaveDataToMemory(image.data(), kSaveGameImageBytes), 0u);
    return image;
}

// The game in memory as a slot file holds it, its header edited (descrambled) by edit first.
inline Bytes EditedGameImage(const std::function<void(SSaveHeader&)>& edit)
{
    Bytes image = GameImage();
    SSaveHeader header;
    std::memcpy(header.aby, image.data(), sizeof(header.aby));
    DecodeMemoryKeepSize(kSaveImageKey, header.aby, sizeof(header.aby));
    edit(header);
    EncodeMemoryKeepSize(kSaveImageKey, header.aby, sizeof(header.aby));
    std::memcpy(image.data(), header.aby, sizeof(header.aby));
    return image;
}

// Whether sound effect id was played since the stand-in journal was cleared.
// A frame hook that answers every notice box as the player would: its confirm button clicked, or the
// pad's decide when the box has no button.
inline void ConfirmNotices(void* /*context*/)
{
    CView* modal = g_WindowSystem.pGetModalView();
    if (modal == nullptr || modal->uiGetId() != CNoticeWindow::kViewId) {
        return;
    }
    CNoticeWindow* box = static_cast<CNoticeWindow*>(modal);
    if (box->pcGetConfirm() == nullptr) {
        box->on_rr_up(nullptr);
        return;
    }
    SEventRecord click{};
    click.nType = SEventRecord::kTypePush;
    click.uiId = CNoticeWindow::kConfirmId;
    box->EventHandle(click);
}

inline bool bSoundPlayed(int32_t id)
{
    for (int32_t i = g_StandInJournal.nFind("sndmgrPlaySE"); i >= 0;
         i = g_StandInJournal.nFind("sndmgrPlaySE", static_cast<uint32_t>(i) + 1)) {
        if (g_StandInJournal.pGetCall(static_cast<uint32_t>(i))->anArg[0] == id) {
            return true;
        }
    }
    return false;
}

// How many texts the message window showed made from message since the transcript was cleared.
inline uint32_t uiShown(int32_t message)
{
    uint32_t shown = 0;
    for (uint32_t i = 0; i < mes_transcript::uiGetCount(); ++i) {
        const SMesTranscriptEntry* entry = mes_transcript::pGetEntry(i);
        shown += entry != nullptr && entry->message.nMessage == message ? 1 : 0;
    }
    return shown;
}

// The most HOME-menu locks held while a job's frames were pumped: WatchLocks as the frame hook, with
// the watch as its context.
struct SLockWatch {
    CCafeHomeManager* pHome;
    uint32_t uiMaxLocks = 0;
};
inline void WatchLocks(void* context)
{
    SLockWatch* watch = static_cast<SLockWatch*>(context);
    watch->uiMaxLocks = std::max(watch->uiMaxLocks, watch->pHome->uiGetLockCount());
}

// What a job left: whether it was set up, its flags, the frames it pumped, the platform time it took.
struct SJob {
    bool bStarted = false;
    bool bWritten = false;
    bool bRead = false;
    bool bFailed = false;
    uint32_t uiFrames = 0;
    int64_t llTicks = 0;
};

class CSaveServiceFixture : public scn_test::ContentFixture {
protected:
    static constexpr uint32_t kWorkHeapSize = 8u << 20;

    void SetUp() override
    {
        ContentFixture::SetUp();
        WriteSampleContent();
        RecordMainThread();
        plat::SaveFaultClear();
        plat::SaveResetStepCounts();
        plat::ActReset();
        plat::FsSetErrorCodesForViewer(0, 0);
        m_pWork.reset(new uint8_t[kWorkHeapSize]);
        ASSERT_TRUE(pGetWorkAllocator()->Init(m_pWork.get(), kWorkHeapSize, 4, 4, 16));
        ASSERT_EQ(m_Errors.bSetupErrEula(), 1);
        CCafeErrorManager::SetInstance(&m_Errors);
        ASSERT_TRUE(plat::bSaveSetOtherApplicationRoot(CSaveLoad::ullGetBaseTitleId(), m_Base.str().c_str()));
        CSaveLoad::CreateInstance(pGetWorkAllocator());
        ASSERT_NE(CSaveLoad::pGetInstance(), nullptr);
        ASSERT_EQ(Service().isSaveDirReady(), 1);
        ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
    }

    void TearDown() override
    {
        CSaveLoad::DeleteInstance(pGetWorkAllocator());
        EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), 0u) << "a job buffer was not given back";
        pGetWorkAllocator()->Term();
        m_Errors.CleanupErrEula();
        CCafeErrorManager::SetInstance(nullptr);
        plat::ErrEulaReset();
        plat::SaveFaultClear();
        plat::FsFaultClear();
        plat::ActReset();
        plat::bSaveSetOtherApplicationRoot(0, nullptr);
        plat::FsSetErrorCodesForViewer(0, 0);
        ForgetMainThread();
        ContentFixture::TearDown();
    }

    static CSaveLoad& Service() { return *CSaveLoad::pGetInstance(); }

    // Runs a job as a modal caller does and releases it, once the service is free (a command of a job
    // that a fatal volume state ended returns first).
    static SJob Run(E_SAVELOAD_MODE mode, int32_t slot = -1)
    {
        SJob job;
        CSaveLoad& service = Service();
        while (CSaveLoad::bIsAnyJobBusy() && !service.isBusy()) {
            service.Update(1);
        }
        const int64_t start = OSGetTime();
        job.bStarted = service.Initialize(mode, slot);
        while (service.Update(1) != 0) {
            ++job.uiFrames;
        }
        job.llTicks = OSGetTime() - start;
        job.bWritten = service.IsFlag(SLFLAG_WRITTEN);
        job.bRead = service.IsFlag(SLFLAG_READ);
        job.bFailed = service.IsFlag(SLFLAG_FAILED);
        service.Release();
        return job;
    }

    // The account's save folder, a slot's file, a file there, the base edition's folder.
    stdfs::path SaveArea() const { return m_Folders.Save() / "01" / "QuorUx"; }
    stdfs::path SlotFile(int32_t slot) const
    {
        char name[32];
        std::snprintf(name, sizeof(name), "SaveDatUx_%02d.vqx", slot);
        return SaveArea() / name;
    }
    stdfs::path BaseArea() const { return m_Base.Path() / "01" / "Quor"; }

    std::unique_ptr<uint8_t[]> m_pWork;
    CCafeErrorManager m_Errors;
    testsupport::CTempDir m_Base{"quor_save_base"};
};

// The window system the dialogs run their modal waits in, with the per-frame callbacks, for the life
// of the object.
class CDialogSystem {
public:
    CDialogSystem()
    {
        m_bStarted = g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()) && InitCallbackManager() != nullptr;
        EXPECT_TRUE(m_bStarted);
    }
    ~CDialogSystem()
    {
        g_WindowSystem.SetFocusView(nullptr, 1);
        TermCallbackManager();
        g_SystemManager.Term();
    }
    CDialogSystem(const CDialogSystem&) = delete;
    CDialogSystem& operator=(const CDialogSystem&) = delete;

private:
    bool m_bStarted = false;
};

// The save-service fixture for the flows that narrate their jobs under the HOME-menu lock: a HOME-menu
// manager of its own, a fresh frame pump, and the message window's record and transcript emptied.
class CNarratedSaveFixture : public CSaveServiceFixture {
protected:
    void SetUp() override
    {
        CSaveServiceFixture::SetUp();
        CCafeHomeManager::SetInstance(&m_Home);
        ResetFramePump();
        pGetMesWin()->ResetRecord();
        mes_transcript::Clear();
    }
    void TearDown() override
    {
        SetRenderSceneHook(nullptr, nullptr);
        ResetFramePump();
        CCafeHomeManager::SetInstance(nullptr);
        CSaveServiceFixture::TearDown();
    }

    CCafeHomeManager m_Home;
};

}  // namespace save_test_support
