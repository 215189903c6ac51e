// The save-and-load service: every mode's file, size, result flag and one-second pause; missing, short,
// refused and damaged files ending failed before or at their loader with the game data untouched, a
// damaged slot listed as no save beside untouched slots; one job at a time; the chains' completions
// and loaders on the main thread; a fatal volume state that frees the buffer only once the
// outstanding command returned; the orderly end waiting for a busy job; and a save area that cannot
// be set up ending the program with a failure status.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>

#include "edit/creation/person_edit_manager.h"
#include "edit/mode/tactics_edit_manager.h"
#include "gamedata/save_header.h"
#include "gamedata/scrambler.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/system_data.h"
#include "platform/kernel/os_event.h"
#include "platform/kernel/os_thread.h"
#include "shell/app_end.h"
#include "shell/save_test_support.h"
#include "support/campaign_data_scope.h"
#include "support/save_image_edits.h"

namespace save_load_test {

using save_test_support::Bytes;
using save_test_support::GameDataBytes;
using save_test_support::ReadHostBytes;
using save_test_support::SJob;
using save_test_support::WriteHostBytes;
namespace stdfs = std::filesystem;

using SaveLoadFixture = save_test_support::CSaveServiceFixture;

// A second of the platform clock.
constexpr int64_t kSecond = kTicksPerSecond;

// One mode's file, size and pauses as the service must show them.
struct SModeCase {
    E_SAVELOAD_MODE eMode;
    const char* pcFile;  // in the own save folder, or in the base edition's for the imports
    uint32_t uiSize;
    bool bWaitAfterFailedOpen;
    bool bWaitAfterSuccess;  // after the loader, or after the commit
};

constexpr SModeCase kWriteModes[] = {
    {SLMODE_GAME_SAVE, "SaveDatUx_00.vqx", 1298516, false, false},
    {SLMODE_SYSTEM_SAVE, "SdataUx.vqx", 1368, false, true},
    {SLMODE_MADE_OFFICER_SAVE, "EditDataUx.vqx", 637200, false, true},
    {SLMODE_CARD_SAVE, "NetCSSrvUx.vqx", 34552, false, false},
    {SLMODE_EDITED_OFFICER_SAVE, "BushouDataUx.vqx", 234000, false, true},
    {SLMODE_ITEM_SAVE, "ItemDataUx.vqx", 26800, false, true},
    {SLMODE_TACTICS_SAVE, "TacticsDataUx.vqx", 41820, false, true},
    {SLMODE_CAMPAIGN_SAVE, "CampaignUx.vqx", 7624, false, true},
};

constexpr SModeCase kReadModes[] = {
    {SLMODE_GAME_LOAD, "SaveDatUx_00.vqx", 1298516, false, false},
    {SLMODE_SYSTEM_LOAD, "SdataUx.vqx", 1368, false, false},
    {SLMODE_MADE_OFFICER_LOAD, "EditDataUx.vqx", 637200, true, true},
    {SLMODE_CARD_LOAD, "NetCSSrvUx.vqx", 34552, false, false},
    {SLMODE_EDITED_OFFICER_LOAD, "BushouDataUx.vqx", 234000, true, true},
    {SLMODE_GAME_HEADER, "SaveDatUx_00.vqx", 208, false, false},
    {SLMODE_ITEM_LOAD, "ItemDataUx.vqx", 26800, true, true},
    {SLMODE_TACTICS_LOAD, "TacticsDataUx.vqx", 41820, true, true},
    {SLMODE_CAMPAIGN_LOAD, "CampaignUx.vqx", 7624, true, true},
};

constexpr SModeCase kImportModes[] = {
    {SLMODE_IMPORT_SYSTEM, "Sdata.vqx", 1368, false, false},
    {SLMODE_IMPORT_EDITED_OFFICER, "BushouData.vqx", 5200, false, true},
    {SLMODE_IMPORT_MADE_OFFICER, "EditData.vqx", 595200, false, true},
    {SLMODE_IMPORT_CARD, "NetCSSrv.vqx", 34552, false, false},
};

// A system-data image the loaders accept: the identifier and the default settings.
Bytes SystemImage()
{
    SSystemData data;
    data.Reset();
    Bytes bytes(sizeof(SSystemData));
    data.Save(bytes.data());
    return bytes;
}

void ExpectOnlyFlag(const SJob& job, bool bWritten, bool bRead)
{
    EXPECT_TRUE(job.bStarted);
    EXPECT_EQ(job.bWritten, bWritten);
    EXPECT_EQ(job.bRead, bRead);
    EXPECT_EQ(job.bFailed, !bWritten && !bRead);
}

TEST_F(SaveLoadFixture, EveryModeReadsOrWritesItsFileOfItsExactSizeAndPausesWhereItShould)
{
    g_SystemData.Reset();
    // The edit keepers build and take their images only while their tables exist.
    ASSERT_TRUE(g_PersonEditManager.bCreateEditPerson(pGetWorkAllocator()));
    ASSERT_TRUE(g_TacticsEditManager.bCreateEditTactics(pGetWorkAllocator()));
    const CCampaignDataScope campaign;
    // The counts are the process's: this test's jobs are what it adds to them.
    const uint32_t completionsBefore = CSaveLoad::uiGetCompletionCount();
    const uint32_t offMainBefore = CSaveLoad::uiGetOffMainThreadCount();
    for (const SModeCase& c : kWriteModes) {
        SCOPED_TRACE(static_cast<int>(c.eMode));
        const SJob job = Run(c.eMode);
        ExpectOnlyFlag(job, true, false);
        EXPECT_EQ(stdfs::file_size(SaveArea() / c.pcFile), c.uiSize);
        EXPECT_EQ(job.llTicks >= kSecond, c.bWaitAfterSuccess) << job.llTicks;
        EXPECT_FALSE(stdfs::exists(SaveArea() / (std::string(c.pcFile) + ".tmp")));
    }
    for (const SModeCase& c : kReadModes) {
        SCOPED_TRACE(static_cast<int>(c.eMode));
        const SJob job = Run(c.eMode);
        ExpectOnlyFlag(job, false, true);
        // The game's loader reads its scenario first, whose file waits move the platform clock.
        if (c.eMode != SLMODE_GAME_LOAD) {
            EXPECT_EQ(job.llTicks >= kSecond, c.bWaitAfterSuccess) << job.llTicks;
        }
    }
    // The imports read the base edition's files of their own sizes.
    for (const SModeCase& c : kImportModes) {
        Bytes bytes(c.uiSize, 0);
        if (c.eMode == SLMODE_IMPORT_SYSTEM) {
            bytes = SystemImage();
        }
        WriteHostBytes(BaseArea() / c.pcFile, bytes);
    }
    const stdfs::file_time_type baseTime = stdfs::last_write_time(BaseArea() / "Sdata.vqx");
    for (const SModeCase& c : kImportModes) {
        SCOPED_TRACE(static_cast<int>(c.eMode));
        const SJob job = Run(c.eMode);
        ExpectOnlyFlag(job, false, true);
        EXPECT_EQ(job.llTicks >= kSecond, c.bWaitAfterSuccess) << job.llTicks;
    }
    // Nothing is ever written to the base edition's folder.
    EXPECT_EQ(stdfs::last_write_time(BaseArea() / "Sdata.vqx"), baseTime);
    EXPECT_EQ(std::distance(stdfs::directory_iterator(BaseArea()), stdfs::directory_iterator()), 4);
    // The chains ran their completions and loaders on the main thread only.
    EXPECT_GT(CSaveLoad::uiGetCompletionCount(), completionsBefore);
    EXPECT_EQ(CSaveLoad::uiGetOffMainThreadCount(), offMainBefore);
    g_PersonEditManager.DeleteEditPerson(pGetWorkAllocator());
    g_TacticsEditManager.DeleteEditTactics(pGetWorkAllocator());
}

TEST_F(SaveLoadFixture, AMissingFileFailsWithOrWithoutItsPause)
{
    for (const SModeCase& c : kReadModes) {
        SCOPED_TRACE(static_cast<int>(c.eMode));
        const SJob job = Run(c.eMode);
        ExpectOnlyFlag(job, false, false);
        EXPECT_EQ(job.llTicks >= kSecond, c.bWaitAfterFailedOpen) << job.llTicks;
        // Never longer than the one pause.
        EXPECT_LT(job.llTicks, 2 * kSecond);
    }
    for (const SModeCase& c : kImportModes) {
        SCOPED_TRACE(static_cast<int>(c.eMode));
        ExpectOnlyFlag(Run(c.eMode), false, false);
    }
    // A missing file is no error to show.
    EXPECT_EQ(m_Errors.IsDisplayMsg(), 0);
}

TEST_F(SaveLoadFixture, AFileOfTheWrongSizeIsRefusedBeforeItsLoaderRuns)
{
    struct SCase {
        E_SAVELOAD_MODE eMode;
        const char* pcFile;
        uint32_t uiSize;
        const char* pcLoader;  // the stand-in the loader would record, or null
    };
    const SCase kCases[] = {
        {SLMODE_GAME_LOAD, "SaveDatUx_00.vqx", 1298515, nullptr},
        {SLMODE_GAME_LOAD, "SaveDatUx_00.vqx", 1298517, nullptr},
        {SLMODE_SYSTEM_LOAD, "SdataUx.vqx", 1367, nullptr},
        {SLMODE_SYSTEM_LOAD, "SdataUx.vqx", 0, nullptr},
        {SLMODE_EDITED_OFFICER_LOAD, "BushouDataUx.vqx", 233999, "CPersonEditManager::LoadEditPerson"},
        {SLMODE_TACTICS_LOAD, "TacticsDataUx.vqx", 41821, "CTacticsEditManager::LoadEditTactics"},
        {SLMODE_CAMPAIGN_LOAD, "CampaignUx.vqx", 100, nullptr},
        {SLMODE_GAME_HEADER, "SaveDatUx_00.vqx", 207, nullptr},
    };
    g_SystemData.Reset();
    g_SystemData.Set<SSystemData::kBGMVol>(37);
    const Bytes system(g_SystemData.aby, g_SystemData.aby + sizeof(g_SystemData.aby));
    const Bytes game = GameDataBytes();
    for (const SCase& c : kCases) {
        SCOPED_TRACE(std::string(c.pcFile) + " of " + std::to_string(c.uiSize));
        WriteHostBytes(SaveArea() / c.pcFile, Bytes(c.uiSize, 0x5A));
        g_StandInJournal.Clear();
        ExpectOnlyFlag(Run(c.eMode), false, false);
        if (c.pcLoader != nullptr) {
            EXPECT_EQ(g_StandInJournal.uiCountOf(c.pcLoader), 0u);
        }
        stdfs::remove(SaveArea() / c.pcFile);
    }
    // The loaders of the game and the system data never ran.
    EXPECT_EQ(Bytes(g_SystemData.aby, g_SystemData.aby + sizeof(g_SystemData.aby)), system);
    EXPECT_EQ(GameDataBytes(), game);
    // A longer slot file is fine for its header.
    WriteHostBytes(SaveArea() / "SaveDatUx_00.vqx", Bytes(300, 0));
    ExpectOnlyFlag(Run(SLMODE_GAME_HEADER, 0), false, true);
}

TEST_F(SaveLoadFixture, ARefusedImageEndsFailedAndLeavesTheGameDataByteIdentical)
{
    ASSERT_TRUE(Run(SLMODE_GAME_SAVE, 2).bWritten);
    const Bytes saved = ReadHostBytes(SlotFile(2));
    ASSERT_EQ(saved.size(), kSaveGameImageBytes);

    // The game goes on and changes; every refused load keeps it as it is now.
    const int32_t savedTurn = g_GameData.nGetCurrentTurn();
    g_GameData.SetCurrentTurn(savedTurn + 9);
    g_GameData.Initialize();
    const Bytes game = GameDataBytes();

    struct SCase {
        const char* pcName;
        void (*pEdit)(Bytes& image);
    };
    const SCase kCases[] = {
        {"wrong version",
         [](Bytes& image) {
             SSaveHeader header;
             std::memcpy(header.aby, image.data(), sizeof(header.aby));
             DecodeMemoryKeepSize(kSaveImageKey, header.aby, sizeof(header.aby));
             header.Set<SSaveHeader::kVersion>(9);
             EncodeMemoryKeepSize(kSaveImageKey, header.aby, sizeof(header.aby));
             std::memcpy(image.data(), header.aby, sizeof(header.aby));
         }},
        {"wrong identifier", [](Bytes& image) { image[3] ^= 0x40; }},
        {"bytes after the image", [](Bytes& image) { image.back() = 1; }},
        {"cut short", [](Bytes& image) { std::fill(image.begin() + 600000, image.end(), 0); }},
        {"zeros", [](Bytes& image) { std::fill(image.begin(), image.end(), 0); }},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pcName);
        Bytes image = saved;
        c.pEdit(image);
        WriteHostBytes(SlotFile(2), image);
        ExpectOnlyFlag(Run(SLMODE_GAME_LOAD, 2), false, false);
        EXPECT_EQ(GameDataBytes(), game);
    }
    // The slot as it was saved loads.
    WriteHostBytes(SlotFile(2), saved);
    ExpectOnlyFlag(Run(SLMODE_GAME_LOAD, 2), false, true);
    EXPECT_EQ(g_GameData.nGetCurrentTurn(), savedTurn);

    // System data with a wrong identifier is refused too.
    Bytes system = SystemImage();
    system[0] ^= 1;
    WriteHostBytes(SaveArea() / "SdataUx.vqx", system);
    ExpectOnlyFlag(Run(SLMODE_SYSTEM_LOAD), false, false);
    // Edited tactics whose keeper takes nothing: it has no table.
    ASSERT_FALSE(g_TacticsEditManager.isCreated());
    WriteHostBytes(SaveArea() / "TacticsDataUx.vqx", Bytes(CTacticsEditManager::kEditTacticsBytes, 0));
    ExpectOnlyFlag(Run(SLMODE_TACTICS_LOAD), false, false);
}

// A slot file damaged anywhere (the size or byte sum its header records, its body's first, middle or
// last bytes, bytes after the image, a longer or a shorter file) is refused as a save with a wrong
// identifier is: its load ends failed with the game data untouched, and the slot list has no valid
// save there (its header is still copied). The slots beside it are listed and load as they were saved.
TEST_F(SaveLoadFixture, ADamagedSlotIsRefusedAndListedAsNoSaveAndTheOtherSlotsStayAsTheyWere)
{
    const int32_t firstTurn = g_GameData.nGetCurrentTurn();
    Bytes saved[3];
    for (int32_t slot = 0; slot < 3; ++slot) {
        g_GameData.SetCurrentTurn(firstTurn + slot);
        ASSERT_TRUE(Run(SLMODE_GAME_SAVE, slot).bWritten);
        saved[slot] = ReadHostBytes(SlotFile(slot));
        ASSERT_EQ(saved[slot].size(), kSaveGameImageBytes);
    }
    const uint32_t end = g_GameData.uiGetSaveImageSize();
    ASSERT_LT(end, kSaveGameImageBytes);
    g_GameData.SetCurrentTurn(firstTurn + 9);
    g_GameData.Initialize();
    const Bytes game = GameDataBytes();

    struct SCase {
        const char* pcName;
        std::function<void(Bytes& file)> edit;
    };
    const auto damageAt = [](size_t at) {
        return [at](Bytes& file) { testsupport::DamageTwoBytes(file.data() + at); };
    };
    const SCase cases[] = {
        {"header: the size it records", damageAt(22)},
        {"header: the byte sum it records", damageAt(26)},
        {"header: the title identifier", damageAt(3)},
        {"body start", damageAt(208)},
        {"body middle", damageAt(208 + (end - 208) / 2)},
        {"body end", damageAt(end - 2)},
        {"bytes after the image", [](Bytes& file) { file[file.size() - 100] = 1; }},
        {"bytes appended", [](Bytes& file) { file.insert(file.end(), 16, 0); }},
        {"truncated", [end](Bytes& file) { file.resize(end); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        Bytes damaged = saved[1];
        c.edit(damaged);
        WriteHostBytes(SlotFile(1), damaged);

        ExpectOnlyFlag(Run(SLMODE_GAME_LOAD, 1), false, false);
        EXPECT_TRUE(GameDataBytes() == game);

        uint32_t mask = 0;
        SSaveHeader headers[CSaveLoad::kSlotNum] = {};
        uint64_t times[CSaveLoad::kSlotNum] = {};
        EXPECT_EQ(Service().GetSaveHeaders(mask, headers, times), 2);
        EXPECT_EQ(mask, (1u << 0) | (1u << 2));
        // The damaged slot's header is read all the same, and its time.
        EXPECT_EQ(headers[1].nGet<SSaveHeader::kScenario>(), headers[0].nGet<SSaveHeader::kScenario>());
        EXPECT_NE(times[1], 0u);
        for (int32_t slot : {0, 2}) {
            EXPECT_TRUE(ReadHostBytes(SlotFile(slot)) == saved[slot]) << slot;
        }
    }
    // The slots beside load their own games, and the slot as it was saved loads again.
    WriteHostBytes(SlotFile(1), saved[1]);
    for (int32_t slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        ExpectOnlyFlag(Run(SLMODE_GAME_LOAD, slot), false, true);
        EXPECT_EQ(g_GameData.nGetCurrentTurn(), firstTurn + slot);
    }
}

TEST_F(SaveLoadFixture, GameSlotsMapToTheirTwoDigitFilesAndSlotsAbove14AreRefused)
{
    struct SCase {
        int32_t nSlot;
        const char* pcFile;
    };
    const SCase kCases[] = {{-1, "SaveDatUx_00.vqx"}, {3, "SaveDatUx_03.vqx"}, {14, "SaveDatUx_14.vqx"}};
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.nSlot);
        ExpectOnlyFlag(Run(SLMODE_GAME_SAVE, c.nSlot), true, false);
        EXPECT_TRUE(stdfs::exists(SaveArea() / c.pcFile));
        ExpectOnlyFlag(Run(SLMODE_GAME_HEADER, c.nSlot), false, true);
    }
    for (int32_t slot : {15, 99}) {
        SCOPED_TRACE(slot);
        const SJob job = Run(SLMODE_GAME_SAVE, slot);
        ExpectOnlyFlag(job, false, false);
        EXPECT_EQ(job.uiFrames, 0u);
        ExpectOnlyFlag(Run(SLMODE_GAME_LOAD, slot), false, false);
    }
    EXPECT_EQ(std::distance(stdfs::directory_iterator(SaveArea()), stdfs::directory_iterator()), 3);
    // Outside the modes: failed at once.
    ExpectOnlyFlag(Run(static_cast<E_SAVELOAD_MODE>(21)), false, false);
    ExpectOnlyFlag(Run(static_cast<E_SAVELOAD_MODE>(40)), false, false);
}

TEST_F(SaveLoadFixture, OneJobAtATimeAndReleaseOnlyEndsAFinishedJob)
{
    CSaveLoad& service = Service();
    // Release with no job, and twice, changes nothing.
    service.Release();
    service.Release();
    EXPECT_EQ(service.eGetState(), SLMODE_NONE);

    ASSERT_TRUE(service.Initialize(SLMODE_GAME_SAVE, 1));
    ASSERT_TRUE(service.isBusy());
    const uint8_t* buffer = service.pGetBuffer();
    // A second job is refused and the first one is left exactly as it was.
    EXPECT_FALSE(service.Initialize(SLMODE_SYSTEM_SAVE, -1));
    EXPECT_FALSE(service.Initialize(SLMODE_GAME_SAVE, 1));
    EXPECT_EQ(service.eGetState(), SLMODE_GAME_SAVE);
    EXPECT_EQ(service.pGetBuffer(), buffer);
    // Release while busy does nothing either.
    service.Release();
    EXPECT_EQ(service.eGetState(), SLMODE_GAME_SAVE);
    while (service.Update(1) != 0) {
    }
    EXPECT_TRUE(service.IsFlag(SLFLAG_WRITTEN));
    EXPECT_FALSE(service.IsFlag(SLFLAG_FAILED));
    // Set up but finished: still refused until released.
    EXPECT_FALSE(service.Initialize(SLMODE_GAME_LOAD, 1));
    EXPECT_TRUE(service.IsFlag(SLFLAG_WRITTEN));
    service.Release();
    EXPECT_FALSE(service.IsFlag(SLFLAG_WRITTEN));
    EXPECT_EQ(service.pGetBuffer(), nullptr);
    ExpectOnlyFlag(Run(SLMODE_GAME_LOAD, 1), false, true);
}

TEST_F(SaveLoadFixture, AJobWithoutAReadySaveFolderFailsAtOnceWithoutAFrame)
{
    // The save area cannot be made here: the folder is a file.
    CSaveLoad::DeleteInstance(pGetWorkAllocator());
    stdfs::remove_all(m_Folders.Save() / "01");
    WriteHostBytes(m_Folders.Save() / "01", Bytes(1, 0));
    SetAppProcessEnd([](int32_t) {});
    plat::ErrEulaSetAnswer(true, plat::ERREULA_BUTTON_RIGHT, 0);
    CSaveLoad::CreateInstance(pGetWorkAllocator());
    ASSERT_NE(CSaveLoad::pGetInstance(), nullptr);
    EXPECT_EQ(Service().isSaveDirReady(), 0);
    const uint32_t frames = uiGetRenderSceneCount();
    ASSERT_TRUE(Service().Initialize(SLMODE_SYSTEM_SAVE, -1));
    EXPECT_FALSE(Service().isBusy());
    EXPECT_EQ(Service().Update(1), 0);
    EXPECT_EQ(uiGetRenderSceneCount(), frames);
    EXPECT_TRUE(Service().IsFlag(SLFLAG_FAILED));
    Service().Release();
    uint32_t mask = 0x5A;
    SSaveHeader headers[CSaveLoad::kSlotNum];
    uint64_t times[CSaveLoad::kSlotNum] = {};
    EXPECT_EQ(Service().GetSaveHeaders(mask, headers, times), 0);
    EXPECT_EQ(mask, 0x5Au);
    ResetAppEnd();
    SetAppProcessEnd(nullptr);
}

// A save area that cannot be set up: the player is told (the viewer's code, then one line naming the
// folder and why) and the program ends in order with a failure status.
struct SEndLog {
    static inline std::atomic<int32_t> s_nStatus{-1};
    static void End(int32_t status) { s_nStatus.store(status); }
};

TEST_F(SaveLoadFixture, ASaveAreaThatCannotBeSetUpEndsTheProgramWithAFailureStatus)
{
    struct SCase {
        const char* pcName;
        FSStatus nFault;
        int32_t nCode;
        const char* pcFault;  // in the line on standard error
    };
    const SCase kCases[] = {{"medium full", FS_STATUS_FULL, 1550100, "disk full"},
                            {"refused", FS_STATUS_PERMISSION, 1999999, "permission denied"}};
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pcName);
        CSaveLoad::DeleteInstance(pGetWorkAllocator());
        stdfs::remove_all(m_Folders.Save() / "01");
        plat::ErrEulaSetHeadless(true);
        plat::ErrEulaSetAnswer(true, plat::ERREULA_BUTTON_RIGHT, 0);
        SEndLog::s_nStatus.store(-1);
        SetAppProcessEnd(&SEndLog::End);
        plat::FsFaultFailCall(plat::FS_CALL_MAKE_DIR, 1, c.nFault);
        testing::internal::CaptureStderr();
        CSaveLoad::CreateInstance(pGetWorkAllocator());
        // After the error viewer's code, one line names the folder and why.
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string line =
            "quor: the save folder cannot be made: " + (m_Folders.Save() / "01").string() + ": " + c.pcFault + "\n";
        EXPECT_NE(err.find(line), std::string::npos) << err;
        EXPECT_EQ(SEndLog::s_nStatus.load(), 3);
        EXPECT_EQ(uiGetAppProcessEndCount(), 1u);
        EXPECT_EQ(plat::GetErrEulaJournal().lastArg.nErrorCode, c.nCode);
        ASSERT_NE(CSaveLoad::pGetInstance(), nullptr);
        EXPECT_EQ(Service().isSaveDirReady(), 0);
        ResetAppEnd();
        SetAppProcessEnd(nullptr);
        plat::FsFaultClear();
        m_Errors.CleanupErrEula();
        plat::ErrEulaReset();
        ASSERT_EQ(m_Errors.bSetupErrEula(), 1);
    }
}

// Holds the save layer's worker in its next step of a kind until released.
struct SHold {
    plat::ESaveStep eStep = plat::SAVE_STEP_READ;
    plat::SEvent entered;
    plat::SEvent release;
    std::atomic<uint64_t> ullWorker{0};
};

// Runs the chain on this thread until the worker is held.
void UpdateUntilHeld(SHold& hold)
{
    while (!plat::bEventWaitTimeout(&hold.entered, 0)) {
        CSaveLoad::pGetInstance()->Update(0);
        std::this_thread::yield();
    }
}

void HoldStep(void* context, plat::ESaveStep step, const char*)
{
    SHold* hold = static_cast<SHold*>(context);
    hold->ullWorker.store(plat::ThreadCurrentId());
    if (step == hold->eStep) {
        plat::SaveNoteCallHeld();
        plat::EventSignal(&hold->entered);
        plat::EventWait(&hold->release);
    }
}

TEST_F(SaveLoadFixture, AFatalVolumeStateEndsTheJobAtOnceButTheBufferWaitsForTheOutstandingCommand)
{
    ASSERT_TRUE(Run(SLMODE_GAME_SAVE, 0).bWritten);
    SHold hold;
    plat::EventInit(&hold.entered, plat::EVENT_MODE_MANUAL);
    plat::EventInit(&hold.release, plat::EVENT_MODE_MANUAL);
    plat::SaveFaultSetHook(&HoldStep, &hold);
    const Bytes game = GameDataBytes();
    const uint32_t usedIdle = pGetWorkAllocator()->GetUsedSize();

    CSaveLoad& service = Service();
    ASSERT_TRUE(service.Initialize(SLMODE_GAME_LOAD, 0));
    // The read is under way on the worker, not on this thread.
    UpdateUntilHeld(hold);
    EXPECT_NE(hold.ullWorker.load(), plat::ThreadCurrentId());
    plat::FsSetErrorCodesForViewer(1234567, 1234567);
    plat::FsTriggerVolumeStateChange(FS_VOLUME_STATE_FATAL, FS_STATUS_MEDIA);
    EXPECT_EQ(service.Update(0), 0);
    EXPECT_TRUE(service.IsFlag(SLFLAG_FAILED));
    EXPECT_FALSE(service.IsFlag(SLFLAG_READ));
    EXPECT_EQ(m_Errors.nGetRequestCode(), 1234567);
    EXPECT_TRUE(CSaveLoad::bIsAnyJobBusy());
    // Released while the read still runs: the buffer is kept for it, and no new job can start.
    service.Release();
    EXPECT_EQ(service.eGetState(), SLMODE_NONE);
    EXPECT_GE(pGetWorkAllocator()->GetUsedSize(), usedIdle + kSaveGameImageBytes);
    EXPECT_FALSE(service.Initialize(SLMODE_SYSTEM_SAVE, -1));

    plat::EventSignal(&hold.release);
    while (CSaveLoad::bIsAnyJobBusy()) {
        service.Update(0);
        std::this_thread::yield();
    }
    EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), usedIdle);
    // The loader never ran; the service works again.
    EXPECT_EQ(GameDataBytes(), game);
    plat::SaveFaultSetHook(nullptr, nullptr);
    ExpectOnlyFlag(Run(SLMODE_GAME_LOAD, 0), false, true);
    // A state that is not fatal shows its code and lets the job run on.
    m_Errors.bRequestCloseErrMsg();
    while (m_Errors.IsDisplayMsg() != 0) {
        plat::ErrEulaPressButton(plat::ERREULA_BUTTON_RIGHT);
        m_Errors.Update();
    }
    ASSERT_TRUE(service.Initialize(SLMODE_SYSTEM_SAVE, -1));
    plat::FsTriggerVolumeStateChange(FS_VOLUME_STATE_MEDIA_ERROR, FS_STATUS_FULL);
    EXPECT_NE(m_Errors.IsDisplayMsg(), 0);
    while (service.Update(1) != 0) {
    }
    EXPECT_TRUE(service.IsFlag(SLFLAG_WRITTEN));
    service.Release();
    plat::EventDestroy(&hold.entered);
    plat::EventDestroy(&hold.release);
}

TEST_F(SaveLoadFixture, AFullMediumShowsTheStorageFullCodeAndKeepsTheOldFile)
{
    ASSERT_TRUE(Run(SLMODE_GAME_SAVE, 4).bWritten);
    const Bytes old = ReadHostBytes(SlotFile(4));
    g_GameData.SetCurrentTurn(30);
    plat::SaveFaultDiskFullAfter(500000);
    ExpectOnlyFlag(Run(SLMODE_GAME_SAVE, 4), false, false);
    EXPECT_EQ(m_Errors.nGetRequestCode(), 1550100);
    EXPECT_EQ(ReadHostBytes(SlotFile(4)), old);
    EXPECT_FALSE(stdfs::exists(SaveArea() / "SaveDatUx_04.vqx.tmp"));
}

void NoProcessEnd(int32_t) {}

TEST_F(SaveLoadFixture, AnExitWhileASaveIsBusyWaitsForItToFinish)
{
    // The worker is held in the write until the end has begun to wait.
    SHold hold;
    hold.eStep = plat::SAVE_STEP_WRITE;
    plat::EventInit(&hold.entered, plat::EVENT_MODE_MANUAL);
    plat::EventInit(&hold.release, plat::EVENT_MODE_MANUAL);
    plat::SaveFaultSetHook(&HoldStep, &hold);
    SetAppProcessEnd(&NoProcessEnd);

    CSaveLoad& service = Service();
    ASSERT_TRUE(service.Initialize(SLMODE_GAME_SAVE, 5));
    UpdateUntilHeld(hold);
    std::thread releaser([&hold] {
        // Lets the write go on once the end is under way.
        while (!CheckExitGame()) {
            std::this_thread::yield();
        }
        plat::EventSignal(&hold.release);
    });
    EXPECT_TRUE(AppNormalEnd());
    releaser.join();
    // The end returned only after the job: the file is there whole and the job succeeded.
    EXPECT_FALSE(service.isBusy());
    EXPECT_TRUE(service.IsFlag(SLFLAG_WRITTEN));
    EXPECT_EQ(stdfs::file_size(SlotFile(5)), kSaveGameImageBytes);
    EXPECT_EQ(uiGetAppProcessEndCount(), 1u);
    service.Release();
    plat::SaveFaultSetHook(nullptr, nullptr);

    // The wait is bounded: a job that never finishes is given up on.
    hold.eStep = plat::SAVE_STEP_READ;
    plat::EventReset(&hold.entered);
    plat::EventReset(&hold.release);
    plat::SaveFaultSetHook(&HoldStep, &hold);
    ASSERT_TRUE(service.Initialize(SLMODE_GAME_LOAD, 5));
    UpdateUntilHeld(hold);
    const int64_t start = OSGetTime();
    EXPECT_FALSE(CSaveLoad::bWaitWhileBusy(20));
    EXPECT_GE(OSGetTime() - start, OSMillisecondsToTicks(20));
    plat::EventSignal(&hold.release);
    EXPECT_TRUE(CSaveLoad::bWaitWhileBusy(CSaveLoad::kExitWaitMs));
    EXPECT_TRUE(service.IsFlag(SLFLAG_READ));
    service.Release();
    plat::SaveFaultSetHook(nullptr, nullptr);
    ResetAppEnd();
    SetAppProcessEnd(nullptr);
    plat::EventDestroy(&hold.entered);
    plat::EventDestroy(&hold.release);
}

}  // namespace save_load_test
