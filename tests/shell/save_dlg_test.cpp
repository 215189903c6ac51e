// The save dialog and its wait window over crafted slot files: the slot table (missing, short, wrong
// identifier, newest by time, ties), the lines and the newest mark, pages and their slide, the
// overwrite question only for an existing slot, a save that succeeds or fails (judged by the written
// flag: the slot file and the newest mark's table stay as they were on a failure), page changes
// refused while saving, the wait window's animation on the stepped clock, and the cancel that saves
// the system data only after a successful save.
#include "shell/save_dlg.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "gamedata/stand_in_journal.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_time.h"
#include "shell/cafe_home_manager.h"
#include "shell/frame_pump.h"
#include "shell/save_test_support.h"
#include "support/made_messages.h"
#include "text/narration.h"
#include "text/yes_no_narration.h"
#include "ui/widgets/inp_confirm.h"

namespace save_dlg_test {

using save_test_support::bSoundPlayed;
using save_test_support::Bytes;
using save_test_support::ReadHostBytes;
using save_test_support::WriteHostBytes;
namespace stdfs = std::filesystem;

// The message a slot line names when the slot holds no valid save.
constexpr const char* kNoSaveMessage = "#7278";

// The messages made for slot's line, in their numbered forms.
std::vector<std::string> LineMessages(const CSaveDlg& dialog, int32_t slot, SSaveSlotLine& line)
{
    ClearCreatedMessages();
    dialog.GetSlotLine(slot, line);
    return made_messages::astrMade();
}

class SaveDlgTest : public save_test_support::CSaveServiceFixture {
protected:
    void SetUp() override
    {
        CSaveServiceFixture::SetUp();
        CCafeHomeManager::SetInstance(&m_Home);
        ResetFramePump();
        ClearNarrationJournal();
        // The notices a failed save or load shows are confirmed at once.
        SetRenderSceneHook(&save_test_support::ConfirmNotices, nullptr);
        yes_no_script::Clear();
        inp_confirm_record::Clear();
        ClearCreatedMessages();
        g_StandInJournal.Clear();
        pGetGame()->pGetSystemData()->Reset();
        pGetGame()->SetSysDataOld(pGetGame()->pGetSystemData());
    }
    void TearDown() override
    {
        SetRenderSceneHook(nullptr, nullptr);
        ResetFramePump();
        yes_no_script::Clear();
        CCafeHomeManager::SetInstance(nullptr);
        CSaveServiceFixture::TearDown();
    }

    // A valid save of the game in memory in slot, its ruler and year edited, saved hoursAgo hours ago.
    void WriteSlot(int32_t slot, const char* ruler, int32_t year, int32_t hoursAgo)
    {
        WriteHostBytes(SlotFile(slot), save_test_support::EditedGameImage([&](SSaveHeader& header) {
                           std::memset(header.pbyGet<SSaveHeader::kRulerName>(), 0, SSaveHeader::kRulerName.uiLength);
                           std::memcpy(header.pbyGet<SSaveHeader::kRulerName>(), ruler, std::strlen(ruler));
                           header.Set<SSaveHeader::kYear>(year);
                       }));
        SetSlotAge(slot, hoursAgo);
    }
    void SetSlotAge(int32_t slot, int32_t hoursAgo)
    {
        stdfs::last_write_time(SlotFile(slot), m_Now - std::chrono::hours(hoursAgo));
    }
    // Slots that are no saves: a file shorter than a header, and another title's identifier.
    void WriteBrokenSlots(int32_t shortSlot, int32_t foreignSlot)
    {
        WriteHostBytes(SlotFile(shortSlot), Bytes(207, 0x11));
        WriteHostBytes(SlotFile(foreignSlot), save_test_support::EditedGameImage([](SSaveHeader& header) {
                           std::memcpy(header.pbyGet<SSaveHeader::kIdentifier>(), "ANOTHER TITLE  ", 16);
                       }));
    }
    stdfs::path SystemFile() const { return SaveArea() / "SdataUx.vqx"; }
    // An open dialog over the slot files as they are now.
    void OpenDialog(CSaveDlg& dialog)
    {
        CSaveDlg::FindSaveFiles();
        dialog.OpenSlots();
    }
    // Runs frames of seconds each until the slide has ended.
    static void FinishSlide(CSaveDlg& dialog)
    {
        for (int32_t i = 0; i < 100 && dialog.isSliding(); ++i) {
            dialog.Update(1.0f / 60.0f);
        }
        ASSERT_FALSE(dialog.isSliding());
    }

    CCafeHomeManager m_Home;
    const stdfs::file_time_type m_Now = stdfs::file_time_type::clock::now();
};

// The newest slot over chosen times: the load dialog's is the first valid slot with the latest time
// (-1 without one), the save dialog's counts from time zero (slot 0 without a later time).
TEST(SaveSlotTable, TheSaveDialogsNewestSlotCountsFromTimeZero)
{
    const struct {
        const char* pszName;
        std::vector<std::pair<int32_t, uint64_t>> slots;  // valid slots and their times
        int32_t nNewest;
        int32_t nNewestOrFirst;
    } cases[] = {
        {"no valid slot", {}, -1, 0},
        {"one slot at time zero", {{3, 0}}, 3, 0},
        {"only zero times", {{2, 0}, {9, 0}}, 2, 0},
        {"a later time wins", {{3, 0}, {8, 5}}, 8, 8},
        {"ties keep the lower slot", {{4, 7}, {2, 7}, {11, 6}}, 2, 2},
        {"unsigned comparison", {{1, 0x8000000000000000u}, {5, 1}}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        SSaveSlotTable table;
        table.Clear();
        for (const auto& [slot, time] : c.slots) {
            table.uiMask |= 1u << slot;
            table.aullTime[slot] = time;
        }
        EXPECT_EQ(table.nGetNewest(), c.nNewest);
        EXPECT_EQ(table.nGetNewestOrFirst(), c.nNewestOrFirst);
    }
}

TEST_F(SaveDlgTest, TheSlotTableHoldsOnlyValidSavesAndTheNewestIsTheLatestTimeLowerSlotOnTies)
{
    // No save at all: page 0, the cursor on slot 0, every line says so and none is the newest.
    CSaveDlg empty;
    OpenDialog(empty);
    EXPECT_EQ(CSaveDlg::GetSlotTable().nCount, 0);
    EXPECT_EQ(empty.nGetPage(), 0);
    EXPECT_EQ(empty.nGetCursorSlot(), 0);
    EXPECT_FALSE(empty.GetPane().isShown());
    for (int32_t slot = 0; slot < CSaveLoad::kSlotNum; ++slot) {
        SSaveSlotLine line;
        EXPECT_EQ(LineMessages(empty, slot, line), std::vector<std::string>{kNoSaveMessage}) << slot;
        EXPECT_STREQ(line.szRuler, "") << slot;
        EXPECT_FALSE(line.bNewest) << slot;
    }

    WriteSlot(1, "ONE", 201, 30);
    WriteSlot(7, "SEVEN", 207, 5);
    WriteSlot(12, "TWELVE", 212, 5);
    WriteSlot(3, "THREE", 203, 40);
    WriteBrokenSlots(4, 9);
    CSaveDlg::FindSaveFiles();
    const SSaveSlotTable& table = CSaveDlg::GetSlotTable();
    EXPECT_EQ(table.nCount, 4);
    EXPECT_EQ(table.uiMask, (1u << 1) | (1u << 3) | (1u << 7) | (1u << 12));
    for (int32_t slot : {0, 4, 9, 14}) {
        EXPECT_FALSE(CSaveDlg::isExisting(slot)) << slot;
    }
    EXPECT_FALSE(CSaveDlg::isExisting(15));
    EXPECT_FALSE(CSaveDlg::isExisting(-1));
    // Slots 7 and 12 share the latest time: the lower wins.
    EXPECT_EQ(table.nGetNewest(), 7);
    EXPECT_EQ(table.nGetNewestOrFirst(), 7);

    CSaveDlg dialog;
    dialog.OpenSlots();
    EXPECT_EQ(dialog.nGetNewestSlot(), 7);
    EXPECT_EQ(dialog.nGetCursorSlot(), 7);
    SSaveSlotLine line;
    EXPECT_EQ(LineMessages(dialog, 7, line), std::vector<std::string>{});
    EXPECT_STREQ(line.szNumber, " 8");
    EXPECT_STREQ(line.szRuler, "SEVEN");
    EXPECT_TRUE(line.bNewest);
    SOSCalendarTime time{};
    FSTimeToCalendarTime(table.aullTime[7], &time);
    char expected[32];
    std::snprintf(expected, sizeof(expected), "%3d/%2d/%2d %02d:%02d", time.year, time.mon + 1, time.mday, time.hour,
                  time.min);
    EXPECT_STREQ(line.szTime, expected);
    dialog.GetSlotLine(12, line);
    EXPECT_FALSE(line.bNewest);
    EXPECT_EQ(LineMessages(dialog, 4, line), std::vector<std::string>{kNoSaveMessage});
    EXPECT_STREQ(line.szRuler, "");
    EXPECT_STREQ(line.szTime, "");

    // Page 1 slides in from page 0; at its end the pane shows the newest slot's game.
    EXPECT_TRUE(dialog.isSliding());
    EXPECT_EQ(dialog.nGetSlideFrom(), 0);
    EXPECT_EQ(dialog.nGetSlideTarget(), 1);
    FinishSlide(dialog);
    EXPECT_EQ(dialog.nGetPage(), 1);
    EXPECT_EQ(dialog.nGetFocusRow(), 2);
    EXPECT_TRUE(dialog.GetPane().isShown());
    EXPECT_STREQ(dialog.GetPane().pcGetText(CSlotInfoPane::TEXT_FORCE), "SEVEN");
}

TEST_F(SaveDlgTest, PagesWrapWithTheShouldersAndALongFrameStillShowsTheSlide)
{
    CSaveDlg dialog;
    OpenDialog(dialog);
    // Each step: the shoulder (true: R), the page it goes to.
    const struct {
        bool bRight;
        int32_t nPage;
    } steps[] = {{false, 2}, {true, 0}, {true, 1}, {true, 2}, {true, 0}};
    for (const auto& s : steps) {
        s.bRight ? dialog.OnR() : dialog.OnL();
        EXPECT_EQ(dialog.nGetSlideTarget(), s.nPage);
        FinishSlide(dialog);
        EXPECT_EQ(dialog.nGetPage(), s.nPage);
    }
    // The cursor keeps its row: row 3 on page 0 becomes slot 13 on page 2.
    dialog.FocusSlotRow(3);
    EXPECT_EQ(dialog.nGetCursorSlot(), 3);
    dialog.DecideTab(2);
    // A first frame of half a second advances the slide by 0.2 s only; while it runs the buttons are
    // hidden and the two pages' pictures move in opposite directions.
    dialog.Update(0.5f);
    EXPECT_TRUE(dialog.isSliding());
    EXPECT_FLOAT_EQ(dialog.fGetSlideTime(), 0.2f);
    EXPECT_FALSE(dialog.isButtonsShown());
    EXPECT_EQ(dialog.nGetSlideOffset(3), -512);
    EXPECT_EQ(dialog.nGetSlideOffset(13), 512);
    EXPECT_EQ(dialog.nGetSlideOffset(8), 0);
    // Going back to a lower page slides the other way.
    dialog.Update(0.5f);
    EXPECT_FALSE(dialog.isSliding());
    EXPECT_EQ(dialog.nGetCursorSlot(), 13);
    EXPECT_EQ(dialog.nGetFocusRow(), 3);
    EXPECT_TRUE(dialog.isButtonsShown());
    dialog.OnL();
    dialog.Update(0.2f);
    EXPECT_EQ(dialog.nGetSlideOffset(13), 512);
    EXPECT_EQ(dialog.nGetSlideOffset(8), -512);
    // A new choice during a slide restarts it from the page that was sliding in.
    dialog.OnL();
    EXPECT_EQ(dialog.nGetSlideFrom(), 1);
    EXPECT_EQ(dialog.nGetSlideTarget(), 0);
    EXPECT_FLOAT_EQ(dialog.fGetSlideTime(), CSaveDlg::kSlideSeconds);
    FinishSlide(dialog);
    EXPECT_EQ(dialog.nGetCursorSlot(), 3);
}

// The overwrite question only for an existing slot; declined, nothing is written. A save into a new
// slot needs no question, moves the newest mark there, and the cancel then writes the system data.
TEST_F(SaveDlgTest, TheOverwriteQuestionIsAskedOnlyForAnExistingSlot)
{
    WriteSlot(1, "ONE", 201, 30);
    const Bytes before = ReadHostBytes(SlotFile(1));
    CSaveDlg dialog;
    OpenDialog(dialog);
    pGetGame()->SetBGMVol(10);  // the settings changed since they were last saved

    yes_no_script::PushAnswer(false);
    dialog.DecideSlotRow(1);
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_EQ(made_messages::strForm(yes_no_script::pGetQuestion(0)->message), "#7274");
    EXPECT_FALSE(dialog.isSaving());
    EXPECT_FALSE(dialog.isSaved());
    EXPECT_EQ(ReadHostBytes(SlotFile(1)), before);
    EXPECT_EQ(g_StandInJournal.uiCountOf("CSaveWaitDlg::Create"), 0u);

    dialog.DecideSlotRow(2);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_TRUE(dialog.isSaved());
    EXPECT_FALSE(dialog.isSaving());
    EXPECT_EQ(ReadHostBytes(SlotFile(2)), save_test_support::GameImage());
    EXPECT_EQ(dialog.nGetNewestSlot(), 2);
    EXPECT_TRUE(CSaveDlg::isExisting(2));
    EXPECT_EQ(inp_confirm_record::uiGetCount(), 0u);
    ASSERT_GE(uiGetNarrationCount(), 1u);
    EXPECT_EQ(made_messages::strForm(pGetNarrationCall(uiGetNarrationCount() - 1)->message), "#5025");
    const int32_t created = g_StandInJournal.nFind("CSaveWaitDlg::Create");
    ASSERT_GE(created, 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(created))->anArg[0],
              static_cast<int32_t>(CSaveWaitDlg::kId));

    // Overwriting after yes.
    yes_no_script::PushAnswer(true);
    dialog.DecideSlotRow(1);
    EXPECT_EQ(ReadHostBytes(SlotFile(1)), save_test_support::GameImage());
    EXPECT_EQ(dialog.nGetNewestSlot(), 1);
    SSaveSlotLine line;
    dialog.GetSlotLine(2, line);
    EXPECT_FALSE(line.bNewest);

    EXPECT_FALSE(stdfs::exists(SystemFile()));
    dialog.EnterCancelButton();
    EXPECT_EQ(dialog.nGetResult(), 0);
    EXPECT_TRUE(dialog.isClosed());
    EXPECT_TRUE(stdfs::exists(SystemFile()));
}

TEST_F(SaveDlgTest, LeavingWithoutASuccessfulSaveWritesNoSystemData)
{
    CSaveDlg dialog;
    OpenDialog(dialog);
    pGetGame()->SetBGMVol(10);
    EXPECT_FALSE(dialog.bSave(15));
    EXPECT_TRUE(bSoundPlayed(CSaveDlg::kSeRefused));
    EXPECT_EQ(g_StandInJournal.uiCountOf("CSaveWaitDlg::Create"), 0u);
    dialog.EnterCancelButton();
    EXPECT_EQ(dialog.nGetResult(), 0);
    EXPECT_FALSE(stdfs::exists(SystemFile()));
}

// A write that fails: the notice 7277, no "saved", the old file whole; the newest mark still moves to
// the slot tried, and the table is read again.
TEST_F(SaveDlgTest, AFailedSaveSaysSoAndLeavesTheSlotAsItWas)
{
    WriteSlot(5, "FIVE", 205, 3);
    const Bytes before = ReadHostBytes(SlotFile(5));
    CSaveDlg dialog;
    OpenDialog(dialog);
    FinishSlide(dialog);
    pGetGame()->SetBGMVol(10);
    // Into the empty slot 6 (no question): nothing is written there.
    plat::SaveFaultFailStep(plat::SAVE_STEP_WRITE, 1, FS_STATUS_FULL);
    dialog.DecideSlotRow(1);
    EXPECT_EQ(inp_confirm_record::uiGetCount(), 1u);
    EXPECT_FALSE(stdfs::exists(SlotFile(6)));
    EXPECT_FALSE(CSaveDlg::isExisting(6));
    EXPECT_EQ(dialog.nGetNewestSlot(), 6);
    // Over slot 5.
    plat::SaveFaultFailStep(plat::SAVE_STEP_WRITE, 1, FS_STATUS_FULL);
    yes_no_script::PushAnswer(true);
    dialog.DecideSlotRow(0);
    EXPECT_EQ(inp_confirm_record::uiGetCount(), 2u);
    EXPECT_EQ(made_messages::strLastMade(), "#7277");
    EXPECT_STREQ(inp_confirm_record::pcGetLastText(), pGetCreatedMessage(uiGetCreatedMessageCount() - 1)->szText);
    EXPECT_FALSE(dialog.isSaved());
    EXPECT_FALSE(dialog.isSaving());
    EXPECT_EQ(ReadHostBytes(SlotFile(5)), before);
    EXPECT_TRUE(CSaveDlg::isExisting(5));
    EXPECT_EQ(dialog.nGetNewestSlot(), 5);
    dialog.EnterCancelButton();
    EXPECT_EQ(dialog.nGetResult(), 0);
    EXPECT_FALSE(stdfs::exists(SystemFile()));
}

// While a slot is being saved (its frames pumped), page changes and other slots' decides are ignored.
TEST_F(SaveDlgTest, PageChangesAreIgnoredWhileASlotIsSaved)
{
    CSaveDlg dialog;
    OpenDialog(dialog);
    struct SPress {
        CSaveDlg* pDialog;
        uint32_t uiFrames = 0;
    } press{&dialog};
    SetRenderSceneHook(
        [](void* context) {
            SPress* p = static_cast<SPress*>(context);
            ++p->uiFrames;
            p->pDialog->OnR();
            p->pDialog->DecideTab(2);
            p->pDialog->DecideSlotRow(3);
        },
        &press);
    dialog.DecideSlotRow(4);
    SetRenderSceneHook(nullptr, nullptr);
    EXPECT_GT(press.uiFrames, 0u);
    EXPECT_TRUE(dialog.isSaved());
    EXPECT_TRUE(CSaveDlg::isExisting(4));
    EXPECT_FALSE(CSaveDlg::isExisting(3));
    EXPECT_FALSE(dialog.isSliding());
    EXPECT_EQ(dialog.nGetSlideTarget(), 0);
    EXPECT_EQ(dialog.nGetPage(), 0);
}

// On the stepped clock a save takes the same frames however slowly the host's disk serves it: a worker
// held up at every step of its calls leaves the frame count as it was.
TEST_F(SaveDlgTest, ASaveTakesTheSameFramesWhateverTheDiskTakes)
{
    plat::SteppedClockStart(OSMillisecondsToTicks(1000000));
    uint32_t frames = 0;
    SetRenderSceneHook([](void* context) { ++*static_cast<uint32_t*>(context); }, &frames);
    const auto save = [&frames](int32_t slot) {
        frames = 0;
        SSaveLoadCmdParam param{};
        param.anWord[SSaveLoadCmdParam::kWordSave] = 1;
        param.anWord[SSaveLoadCmdParam::kWordSlot] = slot;
        CSaveWaitDlg wait;
        EXPECT_TRUE(wait.Create(CSaveWaitDlg::kId, 100, nullptr, nullptr));
        wait.SetParam(param);
        EXPECT_EQ(wait.DoModal(nullptr), 0);
        EXPECT_EQ(wait.nGetFailed(), 0);
        wait.Destroy();
        return frames;
    };
    const uint32_t quick = save(6);
    EXPECT_GT(quick, 0u);
    plat::SaveFaultSetHook([](void*, plat::ESaveStep, const char*) { std::this_thread::sleep_for(std::chrono::milliseconds(20)); },
                           nullptr);
    EXPECT_EQ(save(7), quick);
    plat::SaveFaultClear();
    EXPECT_TRUE(stdfs::exists(SlotFile(7)));
    SetRenderSceneHook(nullptr, nullptr);
    plat::SteppedClockStop();
}

// The wait window: ten animation frames a second of the platform clock, parts 2955..2966 in a ring;
// the job judged by its own success flag.
TEST_F(SaveDlgTest, TheWaitWindowAnimatesOnThePlatformClockAndJudgesTheJobByItsSuccessFlag)
{
    // The clock moves 450 ms in each of the job's first three frames (1.35 s in all), then stands
    // still: the animation follows the clock, not the frames. (On the stepped clock a job takes the
    // same frames whatever the host's disk does: each poll waits until the worker has served it.)
    plat::SteppedClockStart(OSMillisecondsToTicks(1000000));
    struct SClock {
        uint32_t uiFrames = 0;
    } clock;
    SetRenderSceneHook(
        [](void* context) {
            if (++static_cast<SClock*>(context)->uiFrames <= 3) {
                plat::SteppedClockAdvance(OSMillisecondsToTicks(450));
            }
        },
        &clock);
    SSaveLoadCmdParam param{};
    param.anWord[SSaveLoadCmdParam::kWordSave] = 1;
    param.anWord[SSaveLoadCmdParam::kWordSlot] = 6;
    CSaveWaitDlg wait;
    ASSERT_TRUE(wait.Create(CSaveWaitDlg::kId, 100, nullptr, nullptr));
    wait.SetParam(param);
    EXPECT_EQ(wait.uiGetMessage(), CSaveWaitDlg::kMsgSaving);
    EXPECT_EQ(wait.DoModal(nullptr), 0);
    EXPECT_EQ(wait.nGetFailed(), 0);
    EXPECT_TRUE(stdfs::exists(SlotFile(6)));
    ASSERT_GT(clock.uiFrames, 3u);
    EXPECT_NEAR(wait.fGetElapsed(), 1.35f, 0.001f);
    EXPECT_EQ(wait.nGetAnimePart(), 2956);
    wait.Destroy();
    SetRenderSceneHook(nullptr, nullptr);
    plat::SteppedClockStop();

    // The frames at chosen times: 0.35 s is the fourth frame, 1.25 s wraps to the first, 1.45 s the
    // third.
    CSaveWaitDlg frames;
    frames.Update(0.35f);
    EXPECT_EQ(frames.nGetAnimePart(), 2958);
    frames.Update(0.9f);
    EXPECT_EQ(frames.nGetAnimePart(), 2955);
    frames.Update(0.2f);
    EXPECT_EQ(frames.nGetAnimePart(), 2957);

    // A load whose bytes are refused ended without its read flag: failed, whatever else it set.
    WriteHostBytes(SlotFile(3), save_test_support::EditedGameImage(
                                    [](SSaveHeader& header) { header.Set<SSaveHeader::kVersion>(9); }));
    const Bytes game = save_test_support::GameImage();
    param.anWord[SSaveLoadCmdParam::kWordSave] = 0;
    param.anWord[SSaveLoadCmdParam::kWordSlot] = 3;
    CSaveWaitDlg load;
    load.Create(CSaveWaitDlg::kId, 100, nullptr, nullptr);
    load.SetParam(param);
    EXPECT_EQ(load.uiGetMessage(), CSaveWaitDlg::kMsgLoading);
    load.DoModal(nullptr);
    EXPECT_EQ(load.nGetFailed(), 1);
    load.Destroy();
    EXPECT_EQ(save_test_support::GameImage(), game);
}

}  // namespace save_dlg_test
