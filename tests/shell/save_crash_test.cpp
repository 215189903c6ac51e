// Saves are crash-safe: at every step of a game save (the temporary file's open, each of its writes,
// its flush and close, keeping the old file, the rename over the slot, the folder's flush) a full
// medium, a failing medium and a short write fail the save and leave the slot holding its old image,
// and a stop of the process leaves it holding the old image or the new one whole; the slot then shows
// in the slot list, loads, and the next save succeeds. A child process killed at chosen points of a
// save shows the same on a real process end.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "gamedata/save_header.h"
#include "shell/save_test_support.h"

namespace save_crash_test {

using save_test_support::Bytes;
using save_test_support::GameImage;
using save_test_support::ReadHostBytes;
using save_test_support::WriteHostBytes;
namespace stdfs = std::filesystem;

constexpr int32_t kSlot = 3;
// Pieces the layer writes a game image in.
constexpr int32_t kWritePieces =
    static_cast<int32_t>((kSaveGameImageBytes + plat::kSaveWritePiece - 1) / plat::kSaveWritePiece);

class SaveCrashFixture : public save_test_support::CSaveServiceFixture {
protected:
    void SetUp() override
    {
        CSaveServiceFixture::SetUp();
        ASSERT_TRUE(Run(SLMODE_GAME_SAVE, kSlot).bWritten);
        m_Old = ReadHostBytes(SlotFile(kSlot));
        ASSERT_EQ(m_Old.size(), kSaveGameImageBytes);
    }

    // The game moves on, so that a new save differs from the slot's image.
    static Bytes MoveOn()
    {
        g_GameData.SetCurrentTurn(g_GameData.nGetCurrentTurn() + 1);
        g_GameData.Initialize();
        return GameImage();
    }

    // The slot as a player finds it afterwards: the image on file, in the slot list, and (bLoad) loading
    // to that image.
    void ExpectSlotUsable(const Bytes& expected, bool bLoad = true)
    {
        EXPECT_EQ(ReadHostBytes(SlotFile(kSlot)), expected);
        uint32_t mask = 0;
        SSaveHeader headers[CSaveLoad::kSlotNum];
        uint64_t times[CSaveLoad::kSlotNum] = {};
        EXPECT_EQ(Service().GetSaveHeaders(mask, headers, times), 1);
        EXPECT_EQ(mask, 1u << kSlot);
        if (!bLoad) {
            return;
        }
        ASSERT_TRUE(Run(SLMODE_GAME_LOAD, kSlot).bRead);
        g_GameData.Initialize();
        EXPECT_EQ(GameImage(), expected);
    }

    void DismissErrors()
    {
        m_Errors.bRequestCloseErrMsg();
        for (int32_t i = 0; i < 100 && m_Errors.IsDisplayMsg() != 0; ++i) {
            m_Errors.Update();
        }
        ASSERT_EQ(m_Errors.IsDisplayMsg(), 0);
    }

    Bytes m_Old;
};

TEST_F(SaveCrashFixture, AFailureOrAStopAtAnyStepLeavesTheSlotWholeAndTheNextSaveSucceeds)
{
    enum EKind { KIND_FULL, KIND_MEDIUM, KIND_SHORT, KIND_CRASH };
    struct SStep {
        std::string strName;
        plat::ESaveStep eStep;
        int32_t nNth;
    };
    std::vector<SStep> steps = {{"open", plat::SAVE_STEP_OPEN, 1}};
    for (int32_t piece = 1; piece <= kWritePieces; ++piece) {
        steps.push_back({"write " + std::to_string(piece), plat::SAVE_STEP_WRITE, piece});
    }
    steps.insert(steps.end(), {{"flush", plat::SAVE_STEP_FLUSH_FILE, 1},
                               {"close", plat::SAVE_STEP_CLOSE, 1},
                               {"keeping the old image", plat::SAVE_STEP_KEEP_OLD, 1},
                               {"rename", plat::SAVE_STEP_RENAME, 1},
                               {"folder flush", plat::SAVE_STEP_FLUSH_DIR, 1}});
    const char* const kKindNames[] = {"full medium", "failing medium", "short write", "stop"};
    for (const SStep& step : steps) {
        for (EKind kind : {KIND_FULL, KIND_MEDIUM, KIND_SHORT, KIND_CRASH}) {
            if (kind == KIND_SHORT && step.eStep != plat::SAVE_STEP_WRITE) {
                continue;
            }
            SCOPED_TRACE(step.strName + ", " + kKindNames[kind]);
            WriteHostBytes(SlotFile(kSlot), m_Old);
            const Bytes next = MoveOn();
            // A failure at any step leaves the old image (a failed folder flush puts it back); a stop
            // after the rename leaves the new one.
            const bool bRenamed = kind == KIND_CRASH && step.eStep == plat::SAVE_STEP_FLUSH_DIR;
            const Bytes expected = bRenamed ? next : m_Old;
            switch (kind) {
            case KIND_FULL:
                plat::SaveFaultFailStep(step.eStep, step.nNth, FS_STATUS_FULL);
                break;
            case KIND_MEDIUM:
                plat::SaveFaultFailStep(step.eStep, step.nNth, FS_STATUS_MEDIA);
                break;
            case KIND_SHORT:
                // The piece stops after 777 bytes: the stream makes no further progress.
                plat::SaveFaultShortTransfer(step.eStep, step.nNth, 777);
                break;
            case KIND_CRASH:
                plat::SaveFaultCrashAt(step.eStep, step.nNth);
                break;
            }
            if (kind == KIND_CRASH) {
                // The process stops at the step: its state is thrown away and the program starts again.
                CSaveLoad& service = Service();
                ASSERT_TRUE(service.Initialize(SLMODE_GAME_SAVE, kSlot));
                while (!plat::bSaveCrashed()) {
                    service.Update(0);
                }
                service.Update(0);
                EXPECT_TRUE(service.isBusy());
                CSaveLoad::DeleteInstance(pGetWorkAllocator());
                plat::SaveFaultClear();
                CSaveLoad::CreateInstance(pGetWorkAllocator());
                ASSERT_NE(CSaveLoad::pGetInstance(), nullptr);
            } else {
                const save_test_support::SJob job = Run(SLMODE_GAME_SAVE, kSlot);
                EXPECT_FALSE(job.bWritten);
                EXPECT_TRUE(job.bFailed);
                if (kind != KIND_MEDIUM) {
                    EXPECT_EQ(m_Errors.nGetRequestCode(), 1550100);
                }
                EXPECT_FALSE(stdfs::exists(SaveArea() / "SaveDatUx_03.vqx.tmp"));
                EXPECT_FALSE(stdfs::exists(SaveArea() / "SaveDatUx_03.vqx.old"));
                plat::SaveFaultClear();
                DismissErrors();
            }
            // The image on file is byte for byte one that loaded before; loading it (which reads the
            // scenario again) is shown after a stop and after a failing medium.
            ExpectSlotUsable(expected, kind == KIND_CRASH || kind == KIND_MEDIUM);
            // The next save succeeds and leaves no temporary or kept file behind.
            const Bytes again = MoveOn();
            ASSERT_TRUE(Run(SLMODE_GAME_SAVE, kSlot).bWritten);
            EXPECT_EQ(ReadHostBytes(SlotFile(kSlot)), again);
            EXPECT_FALSE(stdfs::exists(SaveArea() / "SaveDatUx_03.vqx.tmp"));
            EXPECT_FALSE(stdfs::exists(SaveArea() / "SaveDatUx_03.vqx.old"));
        }
    }
}

// The child's kill point: the step and its count.
plat::ESaveStep s_eKillStep = plat::SAVE_STEP_ANY;
int32_t s_nKillNth = 0;
int32_t s_nKillSeen = 0;

void KillAtStep(void*, plat::ESaveStep step, const char*)
{
    if (step == s_eKillStep && ++s_nKillSeen == s_nKillNth) {
        ::kill(::getpid(), SIGKILL);
    }
}

TEST_F(SaveCrashFixture, AProcessKilledWhileWritingLeavesTheOldImageOrTheNewOneWhole)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the thread sanitizer does not follow a forked child that starts threads";
#endif
    struct SPoint {
        const char* pcName;
        plat::ESaveStep eStep;
        int32_t nNth;
        bool bNew;  // the slot then holds the new image
    };
    const SPoint kPoints[] = {
        {"open", plat::SAVE_STEP_OPEN, 1, false},
        {"first write", plat::SAVE_STEP_WRITE, 1, false},
        {"third write", plat::SAVE_STEP_WRITE, 3, false},
        {"flush", plat::SAVE_STEP_FLUSH_FILE, 1, false},
        {"close", plat::SAVE_STEP_CLOSE, 1, false},
        {"keeping the old image", plat::SAVE_STEP_KEEP_OLD, 1, false},
        {"rename", plat::SAVE_STEP_RENAME, 1, false},
        {"folder flush", plat::SAVE_STEP_FLUSH_DIR, 1, true},
        {"not killed", plat::SAVE_STEP_ANY, 0, true},
    };
    const Bytes next = MoveOn();
    // No worker runs in this process while it forks: each child starts its own service.
    CSaveLoad::DeleteInstance(pGetWorkAllocator());
    for (const SPoint& point : kPoints) {
        SCOPED_TRACE(point.pcName);
        WriteHostBytes(SlotFile(kSlot), m_Old);
        stdfs::remove(SaveArea() / "SaveDatUx_03.vqx.tmp");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            s_eKillStep = point.eStep;
            s_nKillNth = point.nNth;
            s_nKillSeen = 0;
            plat::SaveFaultSetHook(&KillAtStep, nullptr);
            CSaveLoad::CreateInstance(pGetWorkAllocator());
            CSaveLoad* service = CSaveLoad::pGetInstance();
            service->Initialize(SLMODE_GAME_SAVE, kSlot);
            while (service->Update(0) != 0) {
            }
            ::_exit(service->IsFlag(SLFLAG_WRITTEN) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (point.nNth != 0) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        const Bytes now = ReadHostBytes(SlotFile(kSlot));
        EXPECT_TRUE(now == m_Old || now == next) << "a torn slot of " << now.size() << " bytes";
        EXPECT_EQ(now, point.bNew ? next : m_Old);
    }
    CSaveLoad::CreateInstance(pGetWorkAllocator());
    ASSERT_NE(CSaveLoad::pGetInstance(), nullptr);
    // The last child's image loads; left-over temporary and kept files are never taken for a slot
    // (not even one whose name holds no other slot) and are removed by the next save.
    WriteHostBytes(SaveArea() / "SaveDatUx_03.vqx.tmp", Bytes(1000, 1));
    WriteHostBytes(SaveArea() / "SaveDatUx_03.vqx.old", m_Old);
    WriteHostBytes(SaveArea() / "SaveDatUx_05.vqx.old", m_Old);
    ExpectSlotUsable(next);
    ASSERT_TRUE(Run(SLMODE_GAME_SAVE, kSlot).bWritten);
    EXPECT_FALSE(stdfs::exists(SaveArea() / "SaveDatUx_03.vqx.tmp"));
    EXPECT_FALSE(stdfs::exists(SaveArea() / "SaveDatUx_03.vqx.old"));
}

}  // namespace save_crash_test
