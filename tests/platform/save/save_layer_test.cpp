// The host save library: a replacement is written whole or not at all (every step of it failing,
// running short or stopping as in a crash), completions run only where SaveRunCompletions is called,
// the error mapping and its notices, the masks, the base edition's read-only area, and the refusals.
#include "platform/save/save.h"

#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fs/fs_report.h"
#include "platform/kernel/os_event.h"
#include "platform/kernel/os_thread.h"
#include "platform/kernel/os_time.h"
#include "support/guarded_hold.h"
#include "support/temp_dir.h"

namespace save_layer_test {

constexpr uint8_t kAccount = 1;
constexpr const char* kFile = "QuorUx/Slot.vqx";

std::string ReadHost(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteHost(const std::string& path, const std::string& data)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
}

// The order in which completions and notices ran.
int32_t s_nEvents = 0;

// A completion's record.
struct SDone {
    bool bDone = false;
    FSStatus nStatus = FS_STATUS_OK;
    uint64_t ullThread = 0;
    int32_t nEvent = 0;
};

void OnDone(FSClient*, FSCmdBlock*, FSStatus status, void* context)
{
    SDone* done = static_cast<SDone*>(context);
    done->bDone = true;
    done->nStatus = status;
    done->ullThread = plat::ThreadCurrentId();
    done->nEvent = ++s_nEvents;
}

// The state changes the client heard of, with the viewer code at that moment.
struct SNoticeLog {
    std::vector<FSVolumeState> states;
    std::vector<int32_t> codes;
    std::vector<int32_t> events;
};

void OnStateChange(FSClient* client, FSVolumeState state, void* context)
{
    SNoticeLog* log = static_cast<SNoticeLog*>(context);
    log->states.push_back(state);
    log->codes.push_back(FSGetLastErrorCodeForViewer(client));
    log->events.push_back(++s_nEvents);
}

class SaveLayerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::FsFaultClear();
        plat::SaveFaultClear();
        plat::SaveResetStepCounts();
        plat::FsSetErrorCodesForViewer(0, 0);
        ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_SAVE, m_Save.str().c_str()));
        SAVEInit();
        ASSERT_EQ(FSAddClient(&m_Client, FS_ERROR_MASK_NONE), FS_STATUS_OK);
        FSInitCmdBlock(&m_Block);
        const FSStateChangeInfo info = {&OnStateChange, &m_Notices, nullptr};
        FSSetStateChangeNotification(&m_Client, &info);
        ASSERT_EQ(SAVEInitSaveDir(kAccount), FS_STATUS_OK);
        ASSERT_EQ(SAVEMakeDir(&m_Client, &m_Block, kAccount, "QuorUx", FS_ERROR_MASK_EXISTS), FS_STATUS_OK);
    }

    void TearDown() override
    {
        plat::SaveCancelClient(&m_Client);
        SAVEShutdown();
        FSSetStateChangeNotification(&m_Client, nullptr);
        FSDelClient(&m_Client, FS_ERROR_MASK_NONE);
        plat::SaveFaultClear();
        plat::bSaveSetOtherApplicationRoot(0, nullptr);
        plat::FsResetVolumes();
        plat::FsSetErrorCodesForViewer(0, 0);
    }

    std::string Host(const char* rel) const { return m_Save.str() + "/01/" + rel; }
    FSAsyncParams Params(SDone* done) { return FSAsyncParams{&OnDone, done, nullptr}; }

    // Runs completions on this thread until the call is done.
    FSStatus nWait(FSStatus issued, SDone& done)
    {
        EXPECT_EQ(issued, FS_STATUS_OK);
        if (issued != FS_STATUS_OK) {
            return issued;
        }
        while (!done.bDone) {
            plat::SaveRunCompletions();
            std::this_thread::yield();
        }
        EXPECT_EQ(done.ullThread, plat::ThreadCurrentId()) << "a completion ran off the calling thread";
        return done.nStatus;
    }

    // Open, write, close and commit, stopping at the first failure (the handle is closed all the same).
    FSStatus nWriteFile(const char* path, const std::string& bytes)
    {
        SDone open;
        FSAsyncParams params = Params(&open);
        FSFileHandle handle = 0;
        FSStatus status = nWait(
            SAVEOpenFileAsync(&m_Client, &m_Block, kAccount, path, "w", &handle, FS_ERROR_MASK_NONE, &params), open);
        if (status != FS_STATUS_OK) {
            return status;
        }
        SDone write;
        params = Params(&write);
        const FSStatus written =
            nWait(FSWriteFileAsync(&m_Client, &m_Block, reinterpret_cast<const uint8_t*>(bytes.data()),
                                   static_cast<uint32_t>(bytes.size()), 1, handle, 0, FS_ERROR_MASK_NONE, &params),
                  write);
        SDone close;
        params = Params(&close);
        status = nWait(FSCloseFileAsync(&m_Client, &m_Block, handle, FS_ERROR_MASK_NONE, &params), close);
        if (written != 1) {
            return written < 0 ? written : FS_STATUS_MEDIA;
        }
        if (status != FS_STATUS_OK) {
            return status;
        }
        SDone quota;
        params = Params(&quota);
        return nWait(SAVEFlushQuotaAsync(&m_Client, &m_Block, kAccount, FS_ERROR_MASK_NONE, &params), quota);
    }

    // Open, read size bytes and close; the read's status (whole elements), or the open's failure.
    FSStatus nReadFile(const char* path, uint32_t size, std::string* out, FSErrorMask mask = FS_ERROR_MASK_NOT_FOUND,
                       const uint64_t* otherTitle = nullptr)
    {
        SDone open;
        FSAsyncParams params = Params(&open);
        FSFileHandle handle = 0;
        const FSStatus issued =
            otherTitle != nullptr ? SAVEOpenFileOtherApplicationAsync(&m_Client, &m_Block, *otherTitle, kAccount, path,
                                                                      "r", &handle, mask, &params)
                                  : SAVEOpenFileAsync(&m_Client, &m_Block, kAccount, path, "r", &handle, mask, &params);
        const FSStatus status = nWait(issued, open);
        if (status != FS_STATUS_OK) {
            return status;
        }
        std::string bytes(size, '\0');
        SDone read;
        params = Params(&read);
        const FSStatus got = nWait(FSReadFileAsync(&m_Client, &m_Block, reinterpret_cast<uint8_t*>(bytes.data()), size,
                                                   1, handle, 0, FS_ERROR_MASK_NONE, &params),
                                   read);
        SDone close;
        params = Params(&close);
        EXPECT_EQ(nWait(FSCloseFileAsync(&m_Client, &m_Block, handle, FS_ERROR_MASK_NONE, &params), close),
                  FS_STATUS_OK);
        *out = bytes;
        return got;
    }

    testsupport::CTempDir m_Save{"quor_save_layer"};
    FSClient m_Client{};
    FSCmdBlock m_Block{};
    SNoticeLog m_Notices;
};

std::string Pattern(size_t size, char seed)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(seed + static_cast<char>(i * 7 % 251));
    }
    return bytes;
}

TEST_F(SaveLayerFixture, AReplacementIsWrittenInPiecesMadeDurableAndRenamedOverTheOldFile)
{
    WriteHost(Host(kFile), "old");
    const std::string image = Pattern(600 * 1024, 'a');
    ASSERT_EQ(nWriteFile(kFile, image), FS_STATUS_OK);
    EXPECT_EQ(ReadHost(Host(kFile)), image);
    EXPECT_FALSE(std::filesystem::exists(Host("QuorUx/Slot.vqx.tmp")));
    struct stat st {};
    ASSERT_EQ(::stat(Host(kFile).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(Host("QuorUx/Slot.vqx.old")));
    // 600 KiB in pieces of 256 KiB; one flush of the file, the old file kept, one rename, one flush of
    // the folder.
    EXPECT_EQ(plat::uiSaveGetStepCount(plat::SAVE_STEP_OPEN), 1u);
    EXPECT_EQ(plat::uiSaveGetStepCount(plat::SAVE_STEP_WRITE), 3u);
    EXPECT_EQ(plat::uiSaveGetStepCount(plat::SAVE_STEP_FLUSH_FILE), 1u);
    EXPECT_EQ(plat::uiSaveGetStepCount(plat::SAVE_STEP_KEEP_OLD), 1u);
    EXPECT_EQ(plat::uiSaveGetStepCount(plat::SAVE_STEP_RENAME), 1u);
    EXPECT_EQ(plat::uiSaveGetStepCount(plat::SAVE_STEP_FLUSH_DIR), 1u);
    EXPECT_TRUE(m_Notices.states.empty());

    std::string back;
    EXPECT_EQ(nReadFile(kFile, static_cast<uint32_t>(image.size()), &back), 1);
    EXPECT_EQ(back, image);
}

TEST_F(SaveLayerFixture, AFailedStepLeavesTheOldFileAndNoTemporaryFileAndTellsTheClient)
{
    struct SCase {
        const char* pcName;
        plat::ESaveStep eStep;
        int32_t nNth;
        FSStatus nStatus;
        FSVolumeState eState;  // the notice
        int32_t nCode;
        const char* pcFault;   // noted for the file, as the user is told
    };
    const SCase kCases[] = {
        {"open full", plat::SAVE_STEP_OPEN, 1, FS_STATUS_FULL, FS_VOLUME_STATE_MEDIA_ERROR, 1550100, "disk full"},
        {"second write fails on the medium", plat::SAVE_STEP_WRITE, 2, FS_STATUS_MEDIA, FS_VOLUME_STATE_FATAL, 1999999,
         "input/output error"},
        {"write refused", plat::SAVE_STEP_WRITE, 1, FS_STATUS_PERMISSION, FS_VOLUME_STATE_MEDIA_ERROR, 1999999,
         "permission denied"},
        {"flush full", plat::SAVE_STEP_FLUSH_FILE, 1, FS_STATUS_FULL, FS_VOLUME_STATE_MEDIA_ERROR, 1550100, "disk full"},
        {"close read-only", plat::SAVE_STEP_CLOSE, 1, FS_STATUS_NOT_WRITABLE, FS_VOLUME_STATE_FATAL, 1999999,
         "permission denied"},
        {"keeping the old file full", plat::SAVE_STEP_KEEP_OLD, 1, FS_STATUS_FULL, FS_VOLUME_STATE_MEDIA_ERROR,
         1550100, "disk full"},
        {"rename on the medium", plat::SAVE_STEP_RENAME, 1, FS_STATUS_MEDIA, FS_VOLUME_STATE_FATAL, 1999999,
         "input/output error"},
        {"folder flush on the medium", plat::SAVE_STEP_FLUSH_DIR, 1, FS_STATUS_MEDIA, FS_VOLUME_STATE_FATAL, 1999999,
         "input/output error"},
        {"folder flush full", plat::SAVE_STEP_FLUSH_DIR, 1, FS_STATUS_FULL, FS_VOLUME_STATE_MEDIA_ERROR, 1550100,
         "disk full"},
    };
    const std::string old = Pattern(1000, 'o');
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pcName);
        WriteHost(Host(kFile), old);
        ASSERT_EQ(::chmod(Host(kFile).c_str(), 0640), 0);
        m_Notices = SNoticeLog{};
        plat::SaveFaultFailStep(c.eStep, c.nNth, c.nStatus);
        const uint32_t mark = plat::uiFsFaultMark();
        EXPECT_NE(nWriteFile(kFile, Pattern(300 * 1024, 'n')), FS_STATUS_OK);
        // The file the save was for, and why, for the line a run that gives the save up ends with.
        EXPECT_EQ(plat::strFsFaultSince(mark), Host(kFile) + ": " + c.pcFault);
        // The old file, with its access bits, even when the new one had been renamed over it already.
        EXPECT_EQ(ReadHost(Host(kFile)), old);
        struct stat st {};
        ASSERT_EQ(::stat(Host(kFile).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0640u);
        EXPECT_FALSE(std::filesystem::exists(Host("QuorUx/Slot.vqx.tmp")));
        EXPECT_FALSE(std::filesystem::exists(Host("QuorUx/Slot.vqx.old")));
        ASSERT_EQ(m_Notices.states.size(), 1u);
        EXPECT_EQ(m_Notices.states[0], c.eState);
        EXPECT_EQ(m_Notices.codes[0], c.nCode);
        EXPECT_EQ(FSGetLastError(&m_Client), c.nStatus);
        plat::SaveFaultClear();
    }
    // The next write succeeds.
    const std::string fresh = Pattern(2000, 'f');
    ASSERT_EQ(nWriteFile(kFile, fresh), FS_STATUS_OK);
    EXPECT_EQ(ReadHost(Host(kFile)), fresh);

    // The first write of a file whose folder flush fails leaves no file at all.
    const char* kNew = "QuorUx/New.vqx";
    plat::SaveFaultFailStep(plat::SAVE_STEP_FLUSH_DIR, 1, FS_STATUS_FULL);
    EXPECT_EQ(nWriteFile(kNew, fresh), FS_STATUS_FULL);
    EXPECT_FALSE(std::filesystem::exists(Host(kNew)));
    EXPECT_FALSE(std::filesystem::exists(Host("QuorUx/New.vqx.tmp")));
    EXPECT_FALSE(std::filesystem::exists(Host("QuorUx/New.vqx.old")));
}

// An account's save area that cannot be made is noted with why; one that is there notes nothing.
TEST_F(SaveLayerFixture, ASaveAreaThatCannotBeMadeIsNotedWithWhy)
{
    const uint32_t mark = plat::uiFsFaultMark();
    ASSERT_EQ(SAVEInitSaveDir(kAccount), FS_STATUS_OK);
    EXPECT_EQ(plat::strFsFaultSince(mark), "");
    plat::FsFaultFailCall(plat::FS_CALL_MAKE_DIR, 1, FS_STATUS_PERMISSION);
    EXPECT_EQ(SAVEInitSaveDir(2), FS_STATUS_PERMISSION);
    EXPECT_EQ(plat::strFsFaultSince(mark), m_Save.str() + "/02: permission denied");
    WriteHost(m_Save.str() + "/03", "a file where the folder belongs");
    EXPECT_EQ(SAVEInitSaveDir(3), FS_STATUS_NOT_DIR);
    EXPECT_EQ(plat::strFsFaultSince(mark), m_Save.str() + "/03: not usable");
}

TEST_F(SaveLayerFixture, AFullMediumPartWayThroughTheImageAndShortWritesAndReads)
{
    const std::string old = Pattern(500, 'o');
    WriteHost(Host(kFile), old);
    // The medium fills after 300 KiB of a 600 KiB image.
    plat::SaveFaultDiskFullAfter(300 * 1024);
    const uint32_t mark = plat::uiFsFaultMark();
    EXPECT_EQ(nWriteFile(kFile, Pattern(600 * 1024, 'n')), FS_STATUS_FULL);
    EXPECT_EQ(plat::strFsFaultSince(mark), Host(kFile) + ": disk full");
    EXPECT_EQ(ReadHost(Host(kFile)), old);
    EXPECT_FALSE(std::filesystem::exists(Host("QuorUx/Slot.vqx.tmp")));
    ASSERT_EQ(m_Notices.codes.size(), 1u);
    EXPECT_EQ(m_Notices.codes[0], 1550100);
    plat::SaveFaultClear();

    // Partial writes that keep making progress go on with the rest, each from where the last ended.
    const std::string image = Pattern(300 * 1024, 's');
    plat::SaveResetStepCounts();
    plat::SaveFaultPartialTransfer(plat::SAVE_STEP_WRITE, 1, 1000);
    plat::SaveFaultPartialTransfer(plat::SAVE_STEP_WRITE, 2, 1);
    plat::SaveFaultPartialTransfer(plat::SAVE_STEP_WRITE, 3, 70000);
    ASSERT_EQ(nWriteFile(kFile, image), FS_STATUS_OK);
    EXPECT_EQ(ReadHost(Host(kFile)), image);
    // The three partial pieces, then the rest in one piece.
    EXPECT_EQ(plat::uiSaveGetStepCount(plat::SAVE_STEP_WRITE), 4u);
    plat::SaveFaultClear();

    // A write that stops short (at any piece, after some bytes or none) or moves nothing fails: the
    // old file stays, no temporary file is left, the medium is reported full.
    struct SStop {
        const char* pcName;
        int32_t nNth;
        uint32_t uiBytes;
        bool bPartial;
    };
    const SStop kStops[] = {
        {"first piece stops after 777 bytes", 1, 777, false},
        {"second piece stops at once", 2, 0, false},
        {"second piece moves nothing", 2, 0, true},
    };
    for (const SStop& stop : kStops) {
        SCOPED_TRACE(stop.pcName);
        m_Notices = SNoticeLog{};
        if (stop.bPartial) {
            plat::SaveFaultPartialTransfer(plat::SAVE_STEP_WRITE, stop.nNth, stop.uiBytes);
        } else {
            plat::SaveFaultShortTransfer(plat::SAVE_STEP_WRITE, stop.nNth, stop.uiBytes);
        }
        EXPECT_EQ(nWriteFile(kFile, Pattern(600 * 1024, 'x')), FS_STATUS_FULL);
        EXPECT_EQ(ReadHost(Host(kFile)), image);
        EXPECT_FALSE(std::filesystem::exists(Host("QuorUx/Slot.vqx.tmp")));
        ASSERT_EQ(m_Notices.codes.size(), 1u);
        EXPECT_EQ(m_Notices.codes[0], 1550100);
        plat::SaveFaultClear();
    }

    // A read that comes short delivers no whole element; so does a file shorter than asked; partial
    // reads go on with the rest.
    std::string back;
    plat::SaveFaultShortTransfer(plat::SAVE_STEP_READ, 1, 100);
    EXPECT_EQ(nReadFile(kFile, static_cast<uint32_t>(image.size()), &back), 0);
    EXPECT_EQ(nReadFile(kFile, static_cast<uint32_t>(image.size()) + 1, &back), 0);
    plat::SaveFaultPartialTransfer(plat::SAVE_STEP_READ, 1, 100);
    EXPECT_EQ(nReadFile(kFile, static_cast<uint32_t>(image.size()), &back), 1);
    EXPECT_EQ(back, image);
}

TEST_F(SaveLayerFixture, AStopAtAnyStepKeepsTheOldFileAndTheNextWriteReplacesItsLeftovers)
{
    const plat::ESaveStep kSteps[] = {plat::SAVE_STEP_OPEN,     plat::SAVE_STEP_WRITE,  plat::SAVE_STEP_FLUSH_FILE,
                                      plat::SAVE_STEP_CLOSE,    plat::SAVE_STEP_KEEP_OLD, plat::SAVE_STEP_RENAME,
                                      plat::SAVE_STEP_FLUSH_DIR};
    const std::string old = Pattern(700, 'o');
    const std::string image = Pattern(300 * 1024, 'n');
    for (plat::ESaveStep step : kSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        WriteHost(Host(kFile), old);
        plat::SaveFaultCrashAt(step, 1);
        // The chain stops at the step: its completion never comes.
        SDone open;
        FSAsyncParams params = Params(&open);
        FSFileHandle handle = 0;
        ASSERT_EQ(SAVEOpenFileAsync(&m_Client, &m_Block, kAccount, kFile, "w", &handle, FS_ERROR_MASK_NONE, &params),
                  FS_STATUS_OK);
        SDone write;
        SDone close;
        SDone quota;
        while (!plat::bSaveCrashed()) {
            plat::SaveRunCompletions();
            if (open.bDone && open.nStatus == FS_STATUS_OK) {
                open.bDone = false;
                params = Params(&write);
                ASSERT_EQ(
                    FSWriteFileAsync(&m_Client, &m_Block, reinterpret_cast<const uint8_t*>(image.data()),
                                     static_cast<uint32_t>(image.size()), 1, handle, 0, FS_ERROR_MASK_NONE, &params),
                    FS_STATUS_OK);
            }
            if (write.bDone) {
                write.bDone = false;
                params = Params(&close);
                ASSERT_EQ(FSCloseFileAsync(&m_Client, &m_Block, handle, FS_ERROR_MASK_NONE, &params), FS_STATUS_OK);
            }
            if (close.bDone) {
                close.bDone = false;
                params = Params(&quota);
                ASSERT_EQ(SAVEFlushQuotaAsync(&m_Client, &m_Block, kAccount, FS_ERROR_MASK_NONE, &params),
                          FS_STATUS_OK);
            }
            std::this_thread::yield();
        }
        plat::SaveRunCompletions();
        EXPECT_FALSE(quota.bDone);
        // The process "dies" here: the library is ended as a crash leaves the files.
        SAVEShutdown();
        const std::string now = ReadHost(Host(kFile));
        if (step == plat::SAVE_STEP_FLUSH_DIR) {
            EXPECT_EQ(now, image);  // renamed already
        } else {
            EXPECT_EQ(now, old);
        }
        // A restart: the next write of the file succeeds and leaves no temporary or kept file.
        plat::SaveFaultClear();
        SAVEInit();
        const std::string fresh = Pattern(5000, 'f');
        ASSERT_EQ(nWriteFile(kFile, fresh), FS_STATUS_OK);
        EXPECT_EQ(ReadHost(Host(kFile)), fresh);
        EXPECT_FALSE(std::filesystem::exists(Host("QuorUx/Slot.vqx.tmp")));
        EXPECT_FALSE(std::filesystem::exists(Host("QuorUx/Slot.vqx.old")));
    }
}

TEST_F(SaveLayerFixture, AVolumeStateChangeAtAStepIsHeardBeforeTheStepsCompletion)
{
    const std::string old = Pattern(900, 'o');
    WriteHost(Host(kFile), old);
    // A state that is not fatal: the client hears of it, and the write goes on.
    const std::string image = Pattern(300 * 1024, 'n');
    plat::SaveFaultVolumeStateAt(plat::SAVE_STEP_WRITE, 2, FS_VOLUME_STATE_MEDIA_ERROR, FS_STATUS_FULL);
    ASSERT_EQ(nWriteFile(kFile, image), FS_STATUS_OK);
    EXPECT_EQ(ReadHost(Host(kFile)), image);
    ASSERT_EQ(m_Notices.states.size(), 1u);
    EXPECT_EQ(m_Notices.codes[0], 1550100);

    // A fatal state at the rename: the step fails with the state's error, heard before its completion.
    m_Notices = SNoticeLog{};
    WriteHost(Host(kFile), old);
    plat::SaveFaultVolumeStateAt(plat::SAVE_STEP_RENAME, 1, FS_VOLUME_STATE_FATAL, FS_STATUS_MEDIA);
    SDone open;
    FSAsyncParams params = Params(&open);
    FSFileHandle handle = 0;
    ASSERT_EQ(nWait(SAVEOpenFileAsync(&m_Client, &m_Block, kAccount, kFile, "w", &handle, FS_ERROR_MASK_NONE, &params),
                    open),
              FS_STATUS_OK);
    SDone write;
    params = Params(&write);
    ASSERT_EQ(nWait(FSWriteFileAsync(&m_Client, &m_Block, reinterpret_cast<const uint8_t*>(image.data()),
                                     static_cast<uint32_t>(image.size()), 1, handle, 0, FS_ERROR_MASK_NONE, &params),
                    write),
              1);
    SDone close;
    params = Params(&close);
    ASSERT_EQ(nWait(FSCloseFileAsync(&m_Client, &m_Block, handle, FS_ERROR_MASK_NONE, &params), close), FS_STATUS_OK);
    SDone quota;
    params = Params(&quota);
    EXPECT_EQ(nWait(SAVEFlushQuotaAsync(&m_Client, &m_Block, kAccount, FS_ERROR_MASK_NONE, &params), quota),
              FS_STATUS_MEDIA);
    ASSERT_EQ(m_Notices.states.size(), 1u);
    EXPECT_EQ(m_Notices.states[0], FS_VOLUME_STATE_FATAL);
    EXPECT_EQ(m_Notices.codes[0], 1999999);
    EXPECT_LT(m_Notices.events[0], quota.nEvent);
    EXPECT_EQ(ReadHost(Host(kFile)), old);
    EXPECT_FALSE(std::filesystem::exists(Host("QuorUx/Slot.vqx.tmp")));
}

TEST_F(SaveLayerFixture, MasksDecideWhetherAFailureIsOnlyAStatusOrAlsoANotice)
{
    std::string back;
    // Missing under mask 8: a status only.
    EXPECT_EQ(nReadFile("QuorUx/Missing.vqx", 10, &back, FS_ERROR_MASK_NOT_FOUND), FS_STATUS_NOT_FOUND);
    EXPECT_TRUE(m_Notices.states.empty());
    // Without the mask the library tells the client too.
    EXPECT_EQ(nReadFile("QuorUx/Missing.vqx", 10, &back, FS_ERROR_MASK_NONE), FS_STATUS_NOT_FOUND);
    ASSERT_EQ(m_Notices.codes.size(), 1u);
    EXPECT_EQ(m_Notices.codes[0], 1999999);
    // An existing folder under mask 4 is a status only.
    m_Notices = SNoticeLog{};
    EXPECT_EQ(SAVEMakeDir(&m_Client, &m_Block, kAccount, "QuorUx", FS_ERROR_MASK_EXISTS), FS_STATUS_EXISTS);
    EXPECT_TRUE(m_Notices.states.empty());
    EXPECT_EQ(SAVEMakeDir(&m_Client, &m_Block, kAccount, "QuorUx", FS_ERROR_MASK_NONE), FS_STATUS_EXISTS);
    EXPECT_EQ(m_Notices.states.size(), 1u);
    // A folder that exists opens.
    FSDirHandle dir = 0;
    ASSERT_EQ(SAVEOpenDir(&m_Client, &m_Block, kAccount, "QuorUx", &dir, FS_ERROR_MASK_NOT_FOUND), FS_STATUS_OK);
    EXPECT_EQ(FSCloseDir(&m_Client, &m_Block, dir, FS_ERROR_MASK_NONE), FS_STATUS_OK);
}

TEST_F(SaveLayerFixture, TheBaseEditionsAreaIsReadOnlyAndOnlyForItsTitle)
{
    testsupport::CTempDir base("quor_save_base");
    WriteHost(base.str() + "/01/Quor/Sdata.vqx", "base bytes");
    const uint64_t title = 0x0005000012345678ull;
    const uint64_t other = 0x0005000087654321ull;
    std::string back;
    // No folder registered: the title has no files.
    EXPECT_EQ(nReadFile("Quor/Sdata.vqx", 10, &back, FS_ERROR_MASK_NOT_FOUND, &title), FS_STATUS_NOT_FOUND);
    ASSERT_TRUE(plat::bSaveSetOtherApplicationRoot(title, base.str().c_str()));
    EXPECT_EQ(nReadFile("Quor/Sdata.vqx", 10, &back, FS_ERROR_MASK_NOT_FOUND, &title), 1);
    EXPECT_EQ(back, "base bytes");
    EXPECT_EQ(nReadFile("Quor/Sdata.vqx", 10, &back, FS_ERROR_MASK_NOT_FOUND, &other), FS_STATUS_NOT_FOUND);
    EXPECT_TRUE(m_Notices.states.empty());
    // Never written.
    SDone done;
    const FSAsyncParams params = Params(&done);
    FSFileHandle handle = 0;
    EXPECT_EQ(SAVEOpenFileOtherApplicationAsync(&m_Client, &m_Block, title, kAccount, "Quor/Sdata.vqx", "w", &handle,
                                                FS_ERROR_MASK_NONE, &params),
              FS_STATUS_PERMISSION);
    EXPECT_EQ(ReadHost(base.str() + "/01/Quor/Sdata.vqx"), "base bytes");
}

TEST_F(SaveLayerFixture, RefusedCallsHaveNoCompletion)
{
    SDone done;
    const FSAsyncParams params = Params(&done);
    FSFileHandle handle = 0;
    const char* kBadPaths[] = {"", "/QuorUx/a", "QuorUx/../a", "QuorUx/./a", "QuorUx//a"};
    for (const char* path : kBadPaths) {
        EXPECT_EQ(SAVEOpenFileAsync(&m_Client, &m_Block, kAccount, path, "r", &handle, FS_ERROR_MASK_ALL, &params),
                  FS_STATUS_ACCESS)
            << path;
    }
    EXPECT_EQ(SAVEOpenFileAsync(&m_Client, &m_Block, 0, kFile, "r", &handle, FS_ERROR_MASK_ALL, &params),
              FS_STATUS_ACCESS);
    EXPECT_EQ(SAVEOpenFileAsync(&m_Client, &m_Block, kAccount, kFile, "r+", &handle, FS_ERROR_MASK_ALL, &params),
              FS_STATUS_ACCESS);
    const FSAsyncParams queued = {&OnDone, &done, &done};
    EXPECT_EQ(SAVEOpenFileAsync(&m_Client, &m_Block, kAccount, kFile, "r", &handle, FS_ERROR_MASK_ALL, &queued),
              FS_STATUS_ACCESS);
    // One call at a time on a block.
    WriteHost(Host(kFile), "x");
    ASSERT_EQ(SAVEOpenFileAsync(&m_Client, &m_Block, kAccount, kFile, "r", &handle, FS_ERROR_MASK_ALL, &params),
              FS_STATUS_OK);
    SDone second;
    const FSAsyncParams secondParams = Params(&second);
    EXPECT_EQ(FSCloseFileAsync(&m_Client, &m_Block, handle, FS_ERROR_MASK_ALL, &secondParams), FS_STATUS_ACCESS);
    EXPECT_EQ(nWait(FS_STATUS_OK, done), FS_STATUS_OK);
    EXPECT_FALSE(second.bDone);
    EXPECT_EQ(nWait(FSCloseFileAsync(&m_Client, &m_Block, handle, FS_ERROR_MASK_ALL, &secondParams), second),
              FS_STATUS_OK);
}

// Holds the worker in its next step until released, as the step hook while it lives.
struct SHold {
    SHold()
    {
        plat::EventInit(&entered, plat::EVENT_MODE_MANUAL);
        plat::EventInit(&release, plat::EVENT_MODE_MANUAL);
        plat::SaveFaultSetHook(&Step, this);
    }
    ~SHold()
    {
        plat::SaveFaultSetHook(nullptr, nullptr);
        plat::EventDestroy(&entered);
        plat::EventDestroy(&release);
    }
    SHold(const SHold&) = delete;
    SHold& operator=(const SHold&) = delete;

    static void Step(void* context, plat::ESaveStep, const char*)
    {
        SHold* hold = static_cast<SHold*>(context);
        plat::SaveNoteCallHeld();
        plat::EventSignal(&hold->entered);
        plat::EventWait(&hold->release);
    }

    plat::SEvent entered;
    plat::SEvent release;
};

TEST_F(SaveLayerFixture, CancellingAClientWaitsForItsCallAndDropsItsCompletions)
{
    WriteHost(Host(kFile), "bytes");
    SHold hold;
    SDone done;
    const FSAsyncParams params = Params(&done);
    FSFileHandle handle = 0;
    ASSERT_EQ(SAVEOpenFileAsync(&m_Client, &m_Block, kAccount, kFile, "r", &handle, FS_ERROR_MASK_ALL, &params),
              FS_STATUS_OK);
    plat::EventWait(&hold.entered);
    EXPECT_TRUE(plat::bSaveClientHasCall(&m_Client));

    std::atomic<bool> cancelled{false};
    std::thread canceller([&] {
        plat::SaveCancelClient(&m_Client);
        cancelled.store(true);
    });
    // The cancel cannot end while the worker is in the client's call.
    while (plat::bSaveClientHasCall(&m_Client) && !cancelled.load()) {
        plat::EventSignal(&hold.release);
        std::this_thread::yield();
    }
    canceller.join();
    EXPECT_TRUE(cancelled.load());
    plat::SaveFaultSetHook(nullptr, nullptr);
    EXPECT_FALSE(plat::bSaveClientHasCall(&m_Client));
    EXPECT_EQ(plat::SaveRunCompletions(), 0);
    EXPECT_FALSE(done.bDone);
}

TEST_F(SaveLayerFixture, SettlingWaitsForTheWorkerButNotForACallHeldInTheStepHook)
{
    WriteHost(Host(kFile), "bytes");
    SDone done;
    const FSAsyncParams params = Params(&done);
    FSFileHandle handle = 0;
    // A call served: its completion is queued once the settle returns.
    ASSERT_EQ(SAVEOpenFileAsync(&m_Client, &m_Block, kAccount, kFile, "r", &handle, FS_ERROR_MASK_ALL, &params),
              FS_STATUS_OK);
    EXPECT_TRUE(plat::bSaveSettleClient(&m_Client, 10'000'000));
    EXPECT_EQ(plat::SaveRunCompletions(), 1);
    EXPECT_TRUE(done.bDone);

    // A call the hook holds counts as served: the settle does not sit out its time limit (before,
    // each poll of a held job waited the whole limit), and no completion is there yet.
    SHold hold;
    SDone closed;
    const FSAsyncParams closeParams = Params(&closed);
    ASSERT_EQ(FSCloseFileAsync(&m_Client, &m_Block, handle, FS_ERROR_MASK_ALL, &closeParams), FS_STATUS_OK);
    plat::EventWait(&hold.entered);
    EXPECT_TRUE(plat::bSaveSettleClient(&m_Client, 5'000'000));
    EXPECT_TRUE(plat::bSaveClientHasCall(&m_Client));
    EXPECT_EQ(plat::SaveRunCompletions(), 0);
    plat::EventSignal(&hold.release);
    plat::SaveFaultSetHook(nullptr, nullptr);
    // Let go, the call is waited for again once it has left the hook, until it is served.
    int32_t run = 0;
    while (run == 0) {
        EXPECT_TRUE(plat::bSaveSettleClient(&m_Client, 10'000'000));
        run = plat::SaveRunCompletions();
    }
    EXPECT_EQ(run, 1);
    EXPECT_TRUE(closed.bDone);
    EXPECT_EQ(closed.nStatus, FS_STATUS_OK);
}

// A call that takes long while the worker moves on is waited for, however long: held in its step for
// three times the settle's no-progress limit, let take one step at each of the settle's looks (a
// second of the guard's clock a look), it is served and the settle says nothing. A call that never
// moves on is given up after the limit, false, naming the worker; let go, it is served.
TEST_F(SaveLayerFixture, SettlingWaitsForAWorkerThatMovesOnAndNamesOneThatDoesNot)
{
    CGuardedHold hold;
    plat::SaveFaultSetHook([](void* context, plat::ESaveStep, const char*) { static_cast<CGuardedHold*>(context)->Hold(); },
                           &hold);
    struct SClear {
        ~SClear() { plat::SaveFaultSetHook(nullptr, nullptr); }
    } clear;
    struct SCase {
        const char* pszWhat;
        int32_t nSteps;
        bool bSettled;
    };
    const SCase kCases[] = {
        {"slow", static_cast<int32_t>(plat::kPaceHangMs / 1000) * 3, true},
        {"standing", -1, false},
    };
    const uint32_t limit = static_cast<uint32_t>(plat::kPaceHangMs * 1000);
    WriteHost(Host(kFile), "bytes");
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        hold.Arm(c.nSteps);
        SDone done;
        const FSAsyncParams params = Params(&done);
        FSFileHandle handle = 0;
        ASSERT_EQ(SAVEOpenFileAsync(&m_Client, &m_Block, kAccount, kFile, "r", &handle, FS_ERROR_MASK_ALL, &params),
                  FS_STATUS_OK);
        EXPECT_EQ(plat::bSaveSettleClient(&m_Client, limit), c.bSettled);
        if (c.bSettled) {
            EXPECT_EQ(hold.nTaken(), c.nSteps);
            EXPECT_EQ(hold.strReported(), "");
        } else {
            // Told, the held call goes on; waited for again, it is served.
            EXPECT_NE(hold.strReported().find("no progress in 120000 ms (waited for: SaveWorker)"), std::string::npos)
                << hold.strReported();
            EXPECT_TRUE(plat::bSaveSettleClient(&m_Client, limit));
        }
        EXPECT_EQ(plat::SaveRunCompletions(), 1);
        EXPECT_TRUE(done.bDone);
        EXPECT_EQ(done.nStatus, FS_STATUS_OK);
        hold.Arm(0);
        SDone closed;
        const FSAsyncParams closeParams = Params(&closed);
        ASSERT_EQ(nWait(FSCloseFileAsync(&m_Client, &m_Block, handle, FS_ERROR_MASK_ALL, &closeParams), closed),
                  FS_STATUS_OK);
    }
}

}  // namespace save_layer_test
