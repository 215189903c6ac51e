// The save and load dialogs run as the player runs them: modal on the start-up dialog frame, driven by
// scripted pad and touch input frame by frame. Each opens on the page of its newest slot with that slot's
// pane. The save dialog saves into an empty slot, asks before it overwrites and only then (no keeps the
// file and starts no wait window, yes writes it), moves the newest mark to each slot it saves or tries,
// says so when a write fails and leaves the slot as it was, ignores touches on tabs and other lines while
// it saves, slides between pages by L, R (both wrapping, the cursor keeping its row) and a touch on a tab,
// and its cancel writes the system data only after a successful save. The load dialog lists slots without
// a valid save as empty, loads from the title and from the strategy screen after its confirmation (no
// keeps the game), walks a page's lines with the pad in a ring and refuses the shoulders during a slide
// but not a tab's touch, covers the screen for a frame after a load from the title only, asks nothing for
// an empty line or a decide without a chosen slot, says so when a listed slot cannot be loaded or read and
// leaves the game and the dialog as they were, and pushes of its tabs and of cancel never open the
// confirmation.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content_builder/sample_content.h"
#include "gamedata/data_kind.h"
#include "gamedata/image_piece.h"
#include "gamedata/save_header.h"
#include "gamedata/stand_in_journal.h"
#include "platform/erreula/erreula.h"
#include "platform/save/save.h"
#include "platform/vpad/vpad.h"
#include "shell/frame_pump.h"
#include "shell/save_dlg.h"
#include "shell/save_slot_screen.h"
#include "shell/save_test_support.h"
#include "shell/savedata_load_dlg.h"
#include "shell/savedata_load_view.h"
#include "support/made_messages.h"
#include "support/save_image_edits.h"
#include "support/screen/input_script.h"
#include "text/narration.h"
#include "text/one_narration_view_manager.h"
#include "text/yes_no_narration.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/widgets/inp_confirm.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"

namespace save_load_dialogs_test {

using save_test_support::Bytes;
using save_test_support::GameDataBytes;
using save_test_support::GameImage;
using save_test_support::ReadHostBytes;
using save_test_support::WriteHostBytes;
namespace stdfs = std::filesystem;

// How many messages of this numbered form were made since they were last cleared.
uint32_t uiMade(const char* form)
{
    uint32_t n = 0;
    for (const std::string& made : made_messages::astrMade()) {
        n += made == form ? 1 : 0;
    }
    return n;
}

class SaveLoadDialogsTest : public save_test_support::CSaveServiceFixture {
protected:
    static constexpr int32_t kBudget = 400;

    void SetUp() override
    {
        CSaveServiceFixture::SetUp();
        CCafeHomeManager::SetInstance(&m_Home);
        m_pSystem = std::make_unique<save_test_support::CDialogSystem>();
        CQuorSpriteScreenManager::AddSpriteScreen(&m_Screen);
        ResetFramePump();
        yes_no_script::Clear();
        inp_confirm_record::Clear();
        ClearCreatedMessages();
        vpad_script::Clear();
        vpad_script::SetConnected(true);
        ASSERT_TRUE(CCafePadManager::bInitInstance());
        s_pSelf = this;
        CInpEvent::SetFrame(&Frame);
        pGetGame()->pGetSystemData()->Reset();
        pGetGame()->SetSysDataOld(pGetGame()->pGetSystemData());
        // The player closes the error viewer a failed write shows.
        plat::ErrEulaSetAnswer(true, plat::ERREULA_BUTTON_RIGHT, 0);
    }
    void TearDown() override
    {
        CInpEvent::SetFrame(nullptr);
        s_pSelf = nullptr;
        CCafePadManager::TermInstance();
        vpad_script::Clear();
        yes_no_script::Clear();
        ResetFramePump();
        CQuorSpriteScreenManager::RemoveSpriteScreen(&m_Screen);
        m_pSystem.reset();
        CCafeHomeManager::SetInstance(nullptr);
        CSaveServiceFixture::TearDown();
    }

    // Runs the dialog with the script's input, the steps at their frames (counted from 1); the
    // dialog's result.
    template <class TDialog>
    int32_t Run(TDialog& dialog, const std::string& script, CWindow* parent = nullptr)
    {
        Script(script);
        m_nFrames = 0;
        m_uiNextStep = 0;
        const int32_t result = dialog.DoModal(parent);
        EXPECT_LE(m_nFrames, kBudget) << "frame budget overrun";
        m_Steps.clear();
        return result;
    }
    // The input from the next frame on (what was left of the earlier script is dropped).
    void Script(const std::string& script)
    {
        std::string error;
        m_Script = screen_test::CInputScript();
        EXPECT_TRUE(m_Script.bParse(script, &error)) << error;
    }
    // A touch on a view: the press and the release the touch panel makes of it at the view.
    static void Click(CView* view)
    {
        EVENT_DATA event{};
        event.ptPos = view->ptGetAreaPosAbs();
        event.ptPos.x += view->rcGetArea().width / 2;
        event.ptPos.y += view->rcGetArea().height / 2;
        view->OnMouseLeftDown(&event);
        view->OnMouseLeftUp(&event);
    }
    stdfs::path SystemFile() const { return SaveArea() / "SdataUx.vqx"; }
    // A valid save of the game in memory in slot with its ruler, saved hoursAgo hours before the test
    // began.
    void WriteRulerSlot(int32_t slot, const char* ruler, int32_t hoursAgo)
    {
        WriteHostBytes(SlotFile(slot), save_test_support::EditedGameImage([&](SSaveHeader& header) {
                           std::memset(header.pbyGet<SSaveHeader::kRulerName>(), 0, SSaveHeader::kRulerName.uiLength);
                           std::memcpy(header.pbyGet<SSaveHeader::kRulerName>(), ruler, std::strlen(ruler));
                       }));
        stdfs::last_write_time(SlotFile(slot), m_Now - std::chrono::hours(hoursAgo));
    }

    const stdfs::file_time_type m_Now = stdfs::file_time_type::clock::now();
    CCafeHomeManager m_Home;
    CQuorSpriteScreen m_Screen;
    std::unique_ptr<save_test_support::CDialogSystem> m_pSystem;
    screen_test::CInputScript m_Script;
    int32_t m_nFrames = 0;
    // Actions run at their frames, before that frame's input.
    std::vector<std::pair<int32_t, std::function<void()>>> m_Steps;
    size_t m_uiNextStep = 0;

private:
    static int32_t Frame()
    {
        SaveLoadDialogsTest& self = *s_pSelf;
        if (++self.m_nFrames > kBudget) {
            if (self.m_nFrames == kBudget + 1) {
                ADD_FAILURE() << screen_test::strDumpScreen(g_WindowSystem);
            }
            CInpEvent::s_bCancel = 1;
        }
        while (self.m_uiNextStep < self.m_Steps.size() && self.m_Steps[self.m_uiNextStep].first <= self.m_nFrames) {
            const std::function<void()> step = self.m_Steps[self.m_uiNextStep++].second;
            step();
        }
        // The player confirms the notices the dialogs show.
        save_test_support::ConfirmNotices(nullptr);
        screen_test::StepInputFrame(self.m_Script);
        return 0;
    }
    static inline SaveLoadDialogsTest* s_pSelf = nullptr;
};

class SaveDialogRun : public SaveLoadDialogsTest {
protected:
    int32_t RunSave(CSaveDlg& dialog, const std::string& script)
    {
        CSaveDlg::FindSaveFiles();
        SQuorDialogParam param = CSaveDlg::UsualParam(0x1000);
        dialog.Initialize(param);
        return Run(dialog, script);
    }
};

// An empty slot saved by the pad (down once from the first line, A), then B: the slot holds the game,
// the system data follows the save, the dialog answers 0.
TEST_F(SaveDialogRun, SavesIntoAnEmptySlotAndItsCancelWritesTheSystemData)
{
    ASSERT_FALSE(stdfs::exists(SystemFile()));
    pGetGame()->SetBGMVol(41);
    CSaveDlg dialog;
    EXPECT_EQ(RunSave(dialog, "wait 2\npress DOWN\nwait 2\npress A\nwait 30\npress B\nwait 2\n"), 0);
    EXPECT_EQ(ReadHostBytes(SlotFile(1)).size(), kSaveGameImageBytes);
    EXPECT_TRUE(CSaveDlg::isExisting(1));
    EXPECT_FALSE(stdfs::exists(SlotFile(0)));
    EXPECT_EQ(uiMade("#7274"), 0u) << "an empty slot is saved without a question";
    EXPECT_EQ(uiMade("#5025"), 1u);
    EXPECT_EQ(dialog.nGetNewestSlot(), 1);
    EXPECT_TRUE(stdfs::exists(SystemFile()));
}

// While "The game has been saved." stands over the dialog, the line of the slot just written already
// shows the game saved there (its time), not the empty slot's line it had before the save: the line
// as the slot's decide leaves it, the message shown (and closed) inside that decide.
TEST_F(SaveDialogRun, TheSavedSlotsLineShowsItsGameWhileTheSavedMessageIsUp)
{
    CSaveDlg dialog;
    std::string before;
    std::string after;
    std::string saved;  // the time the slot's line gives the save
    m_Steps = {{4, [&] {
        CQuorStrButton* row = dialog.pcGetScreen()->pcGetLine(1);
        ASSERT_NE(row, nullptr);
        before = row->pszGetString();
        dialog.DecideSlotRow(1);
        EXPECT_EQ(uiMade("#5025"), 1u);
        after = row->pszGetString();
        SSaveSlotLine line;
        dialog.GetSlotLine(1, line);
        saved = line.szTime;
    }}};
    EXPECT_EQ(RunSave(dialog, "wait 10\npress B\nwait 2\n"), 0);
    ASSERT_TRUE(CSaveDlg::isExisting(1));
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(before.find(saved), std::string::npos) << before;
    EXPECT_NE(after.find(saved), std::string::npos) << after;
}

// A slot that holds a save asks first: no keeps its file, yes writes the game over it.
TEST_F(SaveDialogRun, TheOverwriteQuestionKeepsTheFileOnNoAndWritesItOnYes)
{
    // The slot holds an earlier turn of the game.
    const int32_t turn = g_GameData.nGetCurrentTurn();
    g_GameData.SetCurrentTurn(turn + 9);
    const Bytes old = GameImage();
    g_GameData.SetCurrentTurn(turn);
    WriteHostBytes(SlotFile(0), old);
    pGetGame()->SetBGMVol(42);
    // The newest slot, 0, has the cursor: A, no to the question; A, yes; then B.
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    CSaveDlg dialog;
    EXPECT_EQ(RunSave(dialog, "wait 2\npress A\nwait 10\npress A\nwait 30\npress B\nwait 2\n"), 0);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 2u);
    EXPECT_EQ(uiMade("#7274"), 2u);
    const Bytes saved = ReadHostBytes(SlotFile(0));
    EXPECT_EQ(saved.size(), kSaveGameImageBytes);
    EXPECT_FALSE(saved == old);
    EXPECT_TRUE(stdfs::exists(SystemFile()));

    // No to the question and cancel: the file is as it was and nothing else is written.
    WriteHostBytes(SlotFile(0), old);
    stdfs::remove(SystemFile());
    pGetGame()->SetBGMVol(43);
    yes_no_script::Clear();
    yes_no_script::PushAnswer(false);
    CSaveDlg again;
    EXPECT_EQ(RunSave(again, "wait 2\npress A\nwait 10\npress B\nwait 2\n"), 0);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_TRUE(ReadHostBytes(SlotFile(0)) == old);
    EXPECT_FALSE(stdfs::exists(SystemFile()));
}

// A write that fails: the notice 7277, the slot as it was (no file), no system data on the cancel.
TEST_F(SaveDialogRun, AFailedSaveShowsItsNoticeAndLeavesTheSlotAsItWas)
{
    plat::SaveFaultFailStep(plat::SAVE_STEP_WRITE, 1, FS_STATUS_FULL);
    pGetGame()->SetBGMVol(44);
    CSaveDlg dialog;
    EXPECT_EQ(RunSave(dialog, "wait 2\npress DOWN\nwait 1\npress DOWN\nwait 2\npress A\nwait 40\npress B\nwait 2\n"), 0);
    EXPECT_EQ(inp_confirm_record::uiGetCount(), 1u);
    EXPECT_EQ(uiMade("#7277"), 1u);
    EXPECT_FALSE(stdfs::exists(SlotFile(2)));
    EXPECT_FALSE(dialog.isSaved());
    EXPECT_FALSE(stdfs::exists(SystemFile()));
}

// The overwrite question only for an existing slot, through the pad: A on the newest slot (1) asks,
// and no writes nothing and starts no wait window; down to the empty slot 2 and A saves without a
// question, says so, and moves the newest mark there; up and A, yes, overwrites slot 1, which takes
// the mark back. The system data is written only by the cancel after those saves.
TEST_F(SaveDialogRun, TheOverwriteQuestionIsAskedOnlyForAnExistingSlot)
{
    WriteHostBytes(SlotFile(1), GameImage());
    const Bytes before = ReadHostBytes(SlotFile(1));
    g_StandInJournal.Clear();
    ClearNarrationJournal();
    pGetGame()->SetBGMVol(10);  // the settings changed since they were last saved
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    CSaveDlg dialog;
    // Frames: A at 3, DOWN at 14, A at 16, UP at 47, A at 49, B at 80.
    m_Steps = {{14, [&] {
                    SCOPED_TRACE("no to the question on slot 1");
                    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
                    EXPECT_EQ(made_messages::strForm(yes_no_script::pGetQuestion(0)->message), "#7274");
                    EXPECT_FALSE(dialog.isSaving());
                    EXPECT_FALSE(dialog.isSaved());
                    EXPECT_EQ(ReadHostBytes(SlotFile(1)), before);
                    EXPECT_EQ(g_StandInJournal.uiCountOf("CSaveWaitDlg::Create"), 0u);
                }},
               // The journal, which the frames fill, read from the save's frame on.
               {16, [] { g_StandInJournal.Clear(); }},
               {47, [&] {
                    SCOPED_TRACE("the empty slot 2");
                    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
                    EXPECT_TRUE(dialog.isSaved());
                    EXPECT_FALSE(dialog.isSaving());
                    // The game as saved (its clock moves on with the frames since).
                    EXPECT_EQ(ReadHostBytes(SlotFile(2)).size(), kSaveGameImageBytes);
                    EXPECT_EQ(dialog.nGetNewestSlot(), 2);
                    EXPECT_TRUE(CSaveDlg::isExisting(2));
                    EXPECT_EQ(inp_confirm_record::uiGetCount(), 0u);
                    ASSERT_GE(uiGetNarrationCount(), 1u);
                    EXPECT_EQ(made_messages::strForm(pGetNarrationCall(uiGetNarrationCount() - 1)->message), "#5025");
                    const int32_t created = g_StandInJournal.nFind("CSaveWaitDlg::Create");
                    ASSERT_GE(created, 0);
                    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(created))->anArg[0],
                              static_cast<int32_t>(CSaveWaitDlg::kId));
                }},
               {80, [&] {
                    SCOPED_TRACE("yes to the question on slot 1");
                    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 2u);
                    EXPECT_EQ(ReadHostBytes(SlotFile(1)).size(), kSaveGameImageBytes);
                    EXPECT_FALSE(ReadHostBytes(SlotFile(1)) == before);
                    EXPECT_EQ(dialog.nGetNewestSlot(), 1);
                    SSaveSlotLine line;
                    dialog.GetSlotLine(2, line);
                    EXPECT_FALSE(line.bNewest);
                    EXPECT_FALSE(stdfs::exists(SystemFile()));
                }}};
    EXPECT_EQ(RunSave(dialog, "wait 2\npress A\nwait 10\npress DOWN\nwait 1\npress A\nwait 30\npress UP\nwait 1\n"
                              "press A\nwait 30\npress B\nwait 2\n"),
              0);
    EXPECT_EQ(m_uiNextStep, 4u);
    EXPECT_EQ(dialog.nGetResult(), 0);
    EXPECT_TRUE(dialog.isClosed());
    EXPECT_TRUE(stdfs::exists(SystemFile()));
}

// Writes that fail, through the pad: into the empty slot 6 (no question) nothing is written there, yet
// the newest mark moves to it; over slot 5 after yes the notice 7277 shows, the old file stays whole
// and the mark goes back to it. The cancel then writes no system data.
TEST_F(SaveDialogRun, AFailedSaveIntoAnEmptyOrAnExistingSlotLeavesTheSlotAsItWas)
{
    WriteHostBytes(SlotFile(5), GameImage());
    const Bytes before = ReadHostBytes(SlotFile(5));
    pGetGame()->SetBGMVol(10);
    yes_no_script::PushAnswer(true);
    plat::SaveFaultFailStep(plat::SAVE_STEP_WRITE, 1, FS_STATUS_FULL);
    CSaveDlg dialog;
    // The dialog opens on slot 5's page (the slide in from the first page done by frame 31): DOWN at
    // 31, A at 33, UP at 74, A at 76, B at 117.
    m_Steps = {{31, [&] {
                    EXPECT_FALSE(dialog.isSliding());
                    EXPECT_EQ(dialog.nGetCursorSlot(), 5);
                }},
               {74, [&] {
                    SCOPED_TRACE("into the empty slot 6");
                    EXPECT_EQ(inp_confirm_record::uiGetCount(), 1u);
                    EXPECT_FALSE(stdfs::exists(SlotFile(6)));
                    EXPECT_FALSE(CSaveDlg::isExisting(6));
                    EXPECT_EQ(dialog.nGetNewestSlot(), 6);
                    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
                    plat::SaveFaultFailStep(plat::SAVE_STEP_WRITE, 1, FS_STATUS_FULL);
                }},
               {117, [&] {
                    SCOPED_TRACE("over slot 5");
                    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
                    EXPECT_EQ(inp_confirm_record::uiGetCount(), 2u);
                    EXPECT_EQ(uiMade("#7277"), 2u);
                    EXPECT_EQ(uiMade("#5025"), 0u);
                    EXPECT_FALSE(dialog.isSaved());
                    EXPECT_FALSE(dialog.isSaving());
                    EXPECT_EQ(ReadHostBytes(SlotFile(5)), before);
                    EXPECT_TRUE(CSaveDlg::isExisting(5));
                    EXPECT_EQ(dialog.nGetNewestSlot(), 5);
                }}};
    EXPECT_EQ(RunSave(dialog, "wait 30\npress DOWN\nwait 1\npress A\nwait 40\npress UP\nwait 1\npress A\nwait 40\n"
                              "press B\nwait 2\n"),
              0);
    EXPECT_EQ(m_uiNextStep, 3u);
    EXPECT_EQ(dialog.nGetResult(), 0);
    EXPECT_FALSE(stdfs::exists(SystemFile()));
}

// While a slot is being saved, touches on another page's tab and on another slot's line are
// ignored: the slot chosen is saved, no other, and the page stays.
TEST_F(SaveDialogRun, TouchesOnTabsAndLinesAreIgnoredWhileASlotIsSaved)
{
    CSaveDlg dialog;
    struct STouch {
        CSaveDlg* pDialog;
        uint32_t uiFrames = 0;
    } touch{&dialog};
    SetRenderSceneHook(
        [](void* context) {
            STouch* t = static_cast<STouch*>(context);
            if (!t->pDialog->isSaving()) {
                return;
            }
            ++t->uiFrames;
            Click(t->pDialog->pcGetScreen()->pcGetTab(2));
            Click(t->pDialog->pcGetScreen()->pcGetLine(3));
        },
        &touch);
    // Down four lines to slot 4 and A (frame 10), then B once the save is done.
    EXPECT_EQ(RunSave(dialog, "wait 2\npress DOWN\nwait 1\npress DOWN\nwait 1\npress DOWN\nwait 1\npress DOWN\n"
                              "wait 1\npress A\nwait 40\npress B\nwait 2\n"),
              0);
    SetRenderSceneHook(nullptr, nullptr);
    EXPECT_GT(touch.uiFrames, 0u);
    EXPECT_TRUE(dialog.isSaved());
    EXPECT_TRUE(CSaveDlg::isExisting(4));
    EXPECT_FALSE(CSaveDlg::isExisting(3));
    EXPECT_FALSE(dialog.isSliding());
    EXPECT_EQ(dialog.nGetSlideTarget(), 0);
    EXPECT_EQ(dialog.nGetPage(), 0);
}

// R slides to the next page over 0.4 seconds, L back, L on the first page wraps to the last, and a
// touch's push on a tab goes to its page; the lines of the page shown are those shown, and the cursor keeps
// its row. Nothing saved: the cancel writes nothing.
TEST_F(SaveDialogRun, PagesSlideByTheShouldersAndByATouchOnATab)
{
    CSaveDlg dialog;
    std::vector<std::string> seen;
    const auto page = [&dialog, &seen] {
        CSaveSlotScreen* screen = dialog.pcGetScreen();
        std::string shown;
        for (int32_t slot = 0; slot < CSaveLoad::kSlotNum; ++slot) {
            shown += screen->pcGetLine(slot)->isVisible() ? '1' : '.';
        }
        seen.push_back(std::to_string(dialog.nGetPage()) + " " + shown + " cursor " +
                       std::to_string(dialog.nGetCursorSlot()));
    };
    // Down, R, the slide; L, the slide; L (wrapping), the slide; then the first tab touched, the slide.
    m_Steps = {{24, page},
               {46, page},
               {68, page},
               {70, [&] { Click(dialog.pcGetScreen()->pcGetTab(1)); }},
               {93, page},
               {94, [&] { Script("press B\nwait 2\n"); }}};
    EXPECT_EQ(RunSave(dialog, "wait 2\npress DOWN\nwait 1\npress R\nwait 18\npress L\nwait 20\npress L\nwait 30\n"),
              0);
    EXPECT_EQ(seen, (std::vector<std::string>{"1 .....11111..... cursor 6", "0 11111.......... cursor 1",
                                              "2 ..........11111 cursor 11", "1 .....11111..... cursor 6"}));
    EXPECT_FALSE(stdfs::exists(SystemFile()));
}

// The shoulders wrap both ways: R from the last page goes to the first, L from the first to the
// last; the cursor keeps its row on every page (row 3: slots 3, 8, 13). Nothing saved.
TEST_F(SaveDialogRun, TheShouldersWrapBothWaysAndTheCursorKeepsItsRow)
{
    CSaveDlg dialog;
    std::vector<std::string> seen;
    const auto look = [&] {
        seen.push_back(std::to_string(dialog.nGetPage()) + (dialog.isSliding() ? " sliding" : "") + " cursor " +
                       std::to_string(dialog.nGetCursorSlot()));
    };
    // DOWN at 3, 5, 7; R at 11, 42, 73; L at 104; B at 135.
    m_Steps = {{11, look}, {42, look}, {73, look}, {104, look}, {135, look}};
    EXPECT_EQ(RunSave(dialog, "wait 2\npress DOWN\nwait 1\npress DOWN\nwait 1\npress DOWN\nwait 3\n"
                              "press R\nwait 30\npress R\nwait 30\npress R\nwait 30\npress L\nwait 30\n"
                              "press B\nwait 2\n"),
              0);
    EXPECT_EQ(seen, (std::vector<std::string>{"0 cursor 3", "1 cursor 8", "2 cursor 13", "0 cursor 3", "2 cursor 13"}));
    EXPECT_FALSE(stdfs::exists(SystemFile()));
}

// The dialog opens on the newest slot's page (the latest file time, the lower slot on a tie; slots
// without a valid save take no part), sliding in from the first page; at the slide's end the cursor's
// line has the focus and the pane shows that slot's game.
TEST_F(SaveDialogRun, ItOpensOnTheNewestSlotsPageWithItsPane)
{
    WriteRulerSlot(1, "ONE", 30);
    WriteRulerSlot(7, "SEVEN", 5);
    WriteRulerSlot(12, "TWELVE", 5);
    WriteRulerSlot(3, "THREE", 40);
    WriteHostBytes(SlotFile(4), Bytes(207, 0x11));
    CSaveDlg dialog;
    m_Steps = {{2, [&] {
                    EXPECT_EQ(dialog.nGetNewestSlot(), 7);
                    EXPECT_EQ(dialog.nGetCursorSlot(), 7);
                    EXPECT_TRUE(dialog.isSliding());
                    EXPECT_EQ(dialog.nGetSlideFrom(), 0);
                    EXPECT_EQ(dialog.nGetSlideTarget(), 1);
                }},
               {40, [&] {
                    EXPECT_FALSE(dialog.isSliding());
                    EXPECT_EQ(dialog.nGetPage(), 1);
                    EXPECT_EQ(dialog.nGetFocusRow(), 2);
                    EXPECT_TRUE(dialog.isButtonsShown());
                    ASSERT_TRUE(dialog.GetPane().isShown());
                    EXPECT_STREQ(dialog.GetPane().pcGetText(CSlotInfoPane::TEXT_FORCE), "SEVEN");
                    SSaveSlotLine line;
                    dialog.GetSlotLine(7, line);
                    EXPECT_TRUE(line.bNewest);
                    dialog.GetSlotLine(12, line);
                    EXPECT_FALSE(line.bNewest);
                }}};
    EXPECT_EQ(RunSave(dialog, "wait 40\npress B\nwait 2\n"), 0);
    EXPECT_EQ(m_uiNextStep, 2u);
    EXPECT_EQ(CSaveDlg::GetSlotTable().nCount, 4);
}

class LoadDialogRun : public SaveLoadDialogsTest {
protected:
    // The dialog from the title (no parent) or from the strategy screen (a parent window).
    int32_t RunLoad(CSavedataLoadDlg& dialog, const std::string& script, CWindow* parent,
                    uint32_t priority = 0x1000)
    {
        SQuorDialogParam param = CSavedataLoadDlg::UsualParam(priority);
        dialog.Initialize(param);
        if (parent != nullptr) {
            dialog.SetLimit(1);
            dialog.SetIsStartMenu(0);
        } else {
            dialog.SetIsStartMenu(1);
        }
        return Run(dialog, script, parent);
    }
    // A game of another turn saved in slot.
    void WriteTurn(int32_t slot, int32_t turn)
    {
        const int32_t now = g_GameData.nGetCurrentTurn();
        g_GameData.SetCurrentTurn(turn);
        WriteHostBytes(SlotFile(slot), GameImage());
        g_GameData.SetCurrentTurn(now);
    }
    CWindow m_MapWindow;
};

// Each list shows its key guide in the narration bar when it opens, the bar raised whole over the
// full-screen list (its background and texts above the frame's buttons); when the list closes the bar
// is back at its own place with the screen's own guide.
TEST_F(LoadDialogRun, BothListsShowTheirKeyGuidesOverThemAndGiveTheBarBack)
{
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    ASSERT_TRUE(bar->Create(nullptr));
    bar->SetKeyGuide("the screen's own");
    // The lists stand where the game opens them, above the bar's standard place.
    const uint32_t priority = 0x100000;
    const uint32_t over = priority + CStartupBaseDialog::kButtonPriority;
    struct SSeen {
        std::string strGuide;
        bool bShown = false;
        uint32_t uiBack = 0;
        uint32_t uiText = 0;
    };
    const auto look = [bar](SSeen& seen) {
        return [bar, &seen] {
            const COneNarrationView* view = bar->pcGetView();
            seen = {bar->pszGetKeyGuide(), bar->isInManager(), view->pcGetBackSprite()->uiGetPriority(),
                    view->pcGetTextSprite(1)->uiGetPriority()};
        };
    };
    // While the list showed: its guide asked for and shown in the bar, raised whole over the frame's
    // buttons; after it: the screen's own guide, place and priorities back.
    const auto expectRaisedThenGivenBack = [bar, over](const SSeen& seen, uint32_t guide) {
        EXPECT_EQ(uiMade(("#" + std::to_string(guide)).c_str()), 1u);
        EXPECT_NE(seen.strGuide, "the screen's own");
        EXPECT_TRUE(seen.bShown);
        EXPECT_GT(seen.uiBack, over);
        EXPECT_GT(seen.uiText, over);
        EXPECT_STREQ(bar->pszGetKeyGuide(), "the screen's own");
        EXPECT_TRUE(bar->isInManager());
        EXPECT_EQ(bar->GetPriority(), COneNarrationViewManager::kDefaultPriority);
        EXPECT_EQ(bar->pcGetView()->pcGetBackSprite()->uiGetPriority(), COneNarrationViewManager::kDefaultPriority);
        EXPECT_EQ(bar->pcGetView()->pcGetTextSprite(1)->uiGetPriority(), COneNarrationViewManager::kDefaultPriority + 1);
    };
    {
        SCOPED_TRACE("the save list");
        SSeen seen;
        CSaveDlg save;
        CSaveDlg::FindSaveFiles();
        SQuorDialogParam param = CSaveDlg::UsualParam(priority);
        save.Initialize(param);
        m_Steps = {{2, look(seen)}};
        EXPECT_EQ(Run(save, "wait 2\npress B\nwait 2\n"), 0);
        expectRaisedThenGivenBack(seen, CSaveDlg::kMsgKeyGuide);
    }
    {
        SCOPED_TRACE("the load list");
        SSeen seen;
        CSavedataLoadDlg load;
        m_Steps = {{2, look(seen)}};
        RunLoad(load, "wait 2\npress B\nwait 2\n", &m_MapWindow, priority);
        expectRaisedThenGivenBack(seen, CSavedataLoadDlg::kMsgKeyGuide);
    }
    bar->Destroy();
}

// From the title and from the strategy screen: the slot's line pushed (down to it, A), no to the
// confirmation keeps the game and the dialog open, A again and yes loads it and ends the dialog with
// the decide result.
TEST_F(LoadDialogRun, LoadsAfterItsConfirmationFromTheTitleAndFromTheStrategyScreen)
{
    for (const bool fromMap : {false, true}) {
        SCOPED_TRACE(fromMap ? "strategy screen" : "title");
        WriteTurn(1, 31);
        g_GameData.SetCurrentTurn(4);
        yes_no_script::Clear();
        yes_no_script::PushAnswer(false);
        yes_no_script::PushAnswer(true);
        CSavedataLoadDlg dialog;
        // From the title black strips close the screen beside the start-up region (beyond the edges of
        // a screen the region fills); over the strategy screen there are none.
        std::vector<std::string> strips;
        m_Steps = {{2, [&] {
            for (int32_t i = 0; i < 2; ++i) {
                const CImageSprite* strip = dialog.pcGetMask(i);
                if (strip == nullptr) {
                    strips.push_back("none");
                    continue;
                }
                const CREGION& area = strip->rcGetArea();
                strips.push_back(std::to_string(area.x) + "," + std::to_string(area.y) + " " + std::to_string(area.width) +
                                 "x" + std::to_string(area.height) + (strip->isInManager() ? " drawn" : " not drawn"));
            }
        }}};
        // The newest slot, 1, has the focus.
        const int32_t result = RunLoad(dialog, "wait 2\npress A\nwait 6\npress A\nwait 30\n",
                                       fromMap ? &m_MapWindow : nullptr);
        EXPECT_EQ(strips, fromMap ? (std::vector<std::string>{"none", "none"})
                                  : (std::vector<std::string>{"-8,0 8x720 drawn", "1280,0 8x720 drawn"}));
        EXPECT_EQ(dialog.pcGetMask(0), nullptr) << "the strips go with the dialog";
        EXPECT_EQ(result, CSavedataLoadDlg::kResultDecide);
        EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 2u);
        EXPECT_EQ(dialog.GetSelectedLoadFile(), 1);
        g_GameData.Initialize();
        EXPECT_EQ(g_GameData.nGetCurrentTurn(), 31);
        EXPECT_EQ(m_nFrames < 20, true) << m_nFrames;
    }
}

// A slot the list takes but the load refuses (named as the base scenario, whose counts differ from
// those it holds): the notice 7276, the game as it was, the dialog open; B then leaves it with the
// cancel result.
TEST_F(LoadDialogRun, ASlotThatCannotBeLoadedSaysSoAndLeavesTheGameAsItWas)
{
    constexpr int32_t kOtherScenario = 5;
    content_builder::CScenarioBuilder other = content_builder::MakeSampleScenario0();
    other.Header().Set<SScenarioHeader::kScenario>(kOtherScenario);
    other.SetCount(DATA_KIND_HISAKU, 5);
    WriteScenario(kOtherScenario, other);
    ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(kOtherScenario)));
    g_GameData.Initialize();
    Bytes image = GameImage();
    {
        SSaveHeader header;
        uiLoadImagePiece(&header, image.data(), sizeof(header));
        header.Set<SSaveHeader::kScenario>(0);
        uiSaveImagePiece(image.data(), &header, sizeof(header));
        SScenarioHeader scenario;
        uiLoadImagePiece(&scenario, image.data() + 208, sizeof(scenario));
        scenario.Set<SScenarioHeader::kScenario>(0);
        uiSaveImagePiece(image.data() + 208, &scenario, sizeof(scenario));
        testsupport::ResealSaveImage(image.data());
    }
    WriteHostBytes(SlotFile(3), image);
    const Bytes before = GameDataBytes();
    yes_no_script::PushAnswer(true);
    CSavedataLoadDlg dialog;
    EXPECT_EQ(RunLoad(dialog, "wait 2\npress A\nwait 40\npress B\nwait 2\n", nullptr),
              CSavedataLoadDlg::kResultCancel);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_EQ(inp_confirm_record::uiGetCount(), 1u);
    EXPECT_EQ(uiMade("#7276"), 1u);
    EXPECT_TRUE(GameDataBytes() == before);
    EXPECT_EQ(pGetGame()->byGetScenario(), kOtherScenario);
}

// A read that fails, through the pad: A on the slot and yes show the notice 7276 with its sound, and
// leave the dialog open with the slot still chosen and the game as it was; A and yes again load it.
// The load dialog's sounds seen since they were looked for: in the journal, or in what a full journal
// handed over (the frames fill it, by a number of calls that varies with the threads).
struct SLoadSoundsSeen {
    bool bFailed = false;
    bool bLoaded = false;
    void Note(const SStandInCall* calls, uint32_t count)
    {
        for (uint32_t i = 0; i < count; ++i) {
            if (calls[i].pszName != nullptr && std::strcmp(calls[i].pszName, "sndmgrPlaySE") == 0) {
                bFailed = bFailed || calls[i].anArg[0] == CSavedataLoadDlg::kSeFailed;
                bLoaded = bLoaded || calls[i].anArg[0] == CSavedataLoadDlg::kSeLoaded;
            }
        }
    }
    void NoteJournal()
    {
        bFailed = bFailed || save_test_support::bSoundPlayed(CSavedataLoadDlg::kSeFailed);
        bLoaded = bLoaded || save_test_support::bSoundPlayed(CSavedataLoadDlg::kSeLoaded);
    }
    static void Sink(void* context, const SStandInCall* calls, uint32_t count)
    {
        static_cast<SLoadSoundsSeen*>(context)->Note(calls, count);
    }
};

TEST_F(LoadDialogRun, AFailedReadKeepsTheGameAndTheDialogAndASecondTryLoads)
{
    SLoadSoundsSeen sounds;
    WriteTurn(2, 31);
    g_GameData.SetCurrentTurn(4);
    const Bytes before = GameDataBytes();
    yes_no_script::PushAnswer(true);
    yes_no_script::PushAnswer(true);
    CSavedataLoadDlg dialog;
    // Once the slots are listed, before the first A (frame 3): the file ends early, every byte read is
    // refused; and the journal, which the frames fill, is read from then on. The second A at 44.
    m_Steps = {{3, [&] {
                    plat::SaveFaultShortTransfer(plat::SAVE_STEP_READ, 1, 4096);
                    g_StandInJournal.Clear();
                    g_StandInJournal.SetOverflowSink(&SLoadSoundsSeen::Sink, &sounds);
                }},
               {44, [&] {
                    EXPECT_FALSE(dialog.isClosed());
                    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
                    EXPECT_EQ(inp_confirm_record::uiGetCount(), 1u);
                    EXPECT_EQ(uiMade("#7276"), 1u);
                    EXPECT_TRUE(GameDataBytes() == before);
                    EXPECT_EQ(dialog.GetSelectedLoadFile(), 2);
                    // The failure's sound follows the notice, whose answer may come after this frame.
                    sounds.NoteJournal();
                    EXPECT_FALSE(sounds.bLoaded);
                    g_StandInJournal.Clear();
                }}};
    EXPECT_EQ(RunLoad(dialog, "wait 2\npress A\nwait 40\npress A\nwait 40\n", &m_MapWindow),
              CSavedataLoadDlg::kResultDecide);
    EXPECT_EQ(m_uiNextStep, 2u);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 2u);
    sounds.NoteJournal();
    g_StandInJournal.SetOverflowSink(nullptr, nullptr);
    EXPECT_TRUE(sounds.bFailed);
    EXPECT_TRUE(sounds.bLoaded);
    g_GameData.Initialize();
    EXPECT_EQ(g_GameData.nGetCurrentTurn(), 31);
}

// After a load from the title the wait window covers the screen for one frame and takes the cover
// off (with its fade); from the strategy screen it leaves the screen alone.
TEST_F(LoadDialogRun, ALoadFromTheTitleCoversTheScreenForOneFrame)
{
    struct SCover {
        CQuorSpriteScreen* pScreen;
        int32_t nMaxLevel = 0;
    } cover{&m_Screen};
    for (const bool fromMap : {false, true}) {
        SCOPED_TRACE(fromMap ? "strategy screen" : "title");
        WriteTurn(8, 20);
        cover.nMaxLevel = 0;
        SetRenderSceneHook(
            [](void* context) {
                SCover* c = static_cast<SCover*>(context);
                c->nMaxLevel = std::max(c->nMaxLevel, c->pScreen->pGetScreenEffect()->nGetLevel());
            },
            &cover);
        yes_no_script::Clear();
        yes_no_script::PushAnswer(true);
        CSavedataLoadDlg dialog;
        const int32_t result =
            RunLoad(dialog, "wait 2\npress A\nwait 40\n", fromMap ? &m_MapWindow : nullptr);
        SetRenderSceneHook(nullptr, nullptr);
        EXPECT_EQ(result, CSavedataLoadDlg::kResultDecide);
        EXPECT_EQ(cover.nMaxLevel, fromMap ? 0 : CQuorScreenEffect::kLevelMax);
        EXPECT_FALSE(m_Screen.pGetScreenEffect()->isActive());
        EXPECT_EQ(m_Screen.pGetScreenEffect()->nGetLevel(), 0);
    }
}

// The pad over the load dialog's lines: down from the page's last line to its first (the pane empties
// on the empty slot), up back (the pane shows the slot's game); R slides to the next page, and R and L
// during the slide are refused; the focus keeps its row there and the pane shows that slot's game.
TEST_F(LoadDialogRun, ThePadWalksAPagesLinesInARingAndShouldersWaitForTheSlide)
{
    WriteRulerSlot(4, "FOUR", 1);
    WriteRulerSlot(9, "NINE", 2);
    CSavedataLoadDlg dialog;
    const auto view = [&dialog]() -> CSavedataLoadView& { return *dialog.pGetView(); };
    const auto ruler = [&view]() -> std::string {
        return view().GetPane().isShown() ? view().GetPane().pcGetText(CSlotInfoPane::TEXT_FORCE) : "(no pane)";
    };
    // DOWN at 3, UP at 5, R at 9, R at 13, L at 17, B at 48.
    std::vector<std::string> seen;
    const auto look = [&] {
        seen.push_back("page " + std::to_string(view().nGetCurrentPage()) + (view().isSlideBusy() ? " sliding" : "") +
                       " focus " + std::to_string(view().nGetFocusSlot()) + " " + ruler());
    };
    m_Steps = {{3, look}, {5, look}, {9, look}, {13, look}, {17, look}, {48, look}};
    EXPECT_EQ(RunLoad(dialog,
                      "wait 2\npress DOWN\nwait 1\npress UP\nwait 3\npress R\nwait 3\npress R\nwait 3\npress L\n"
                      "wait 30\npress B\nwait 2\n",
                      nullptr),
              CSavedataLoadDlg::kResultCancel);
    EXPECT_EQ(seen, (std::vector<std::string>{"page 0 focus 4 FOUR", "page 0 focus 0 (no pane)", "page 0 focus 4 FOUR",
                                              "page 1 sliding focus 4 (no pane)", "page 1 sliding focus 4 (no pane)",
                                              "page 1 focus 9 NINE"}));
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
}

// Without a slot chosen nothing asks: a touch on an empty slot's line selects nothing, and the
// frame's decide button pushed then neither asks nor loads nor ends the dialog; B then leaves it.
TEST_F(LoadDialogRun, AnEmptyLineAndADecideWithoutAChosenSlotAskNothing)
{
    WriteTurn(6, 12);
    const Bytes before = GameDataBytes();
    CSavedataLoadDlg dialog;
    m_Steps = {{3, [&] { Click(dialog.pcGetScreen()->pcGetLine(7)); }},
               {5, [&] {
                    EXPECT_EQ(dialog.GetSelectedLoadFile(), -1);
                    EXPECT_EQ(dialog.pGetView()->IsSelected(), 0);
                    // The decide button's push (the frame keeps its buttons off screen, pushable).
                    ASSERT_NE(dialog.pcGetDecide(), nullptr);
                    EVENT_DATA event{};
                    dialog.pcGetDecide()->CView::OnMouseLeftUp(&event);
                }},
               {8, [&] { EXPECT_FALSE(dialog.isClosed()); }}};
    EXPECT_EQ(RunLoad(dialog, "wait 9\npress B\nwait 2\n", nullptr), CSavedataLoadDlg::kResultCancel);
    EXPECT_EQ(m_uiNextStep, 3u);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    EXPECT_EQ(dialog.GetSelectedLoadFile(), -1);
    EXPECT_TRUE(GameDataBytes() == before);
}

// The dialog opens on the latest slot's page (12: the lower of two equal times) with its focus and
// pane; only that page's lines are shown.
TEST_F(LoadDialogRun, ItOpensOnTheLatestSlotsPageWithItsPane)
{
    WriteRulerSlot(3, "THREE", 20);
    WriteRulerSlot(11, "ELEVEN", 2);
    WriteRulerSlot(12, "TWELVE", 1);
    WriteRulerSlot(14, "FOURTEEN", 1);
    CSavedataLoadDlg dialog;
    m_Steps = {{40, [&] {
        const CSavedataLoadView& view = *dialog.pGetView();
        EXPECT_EQ(view.nGetValidCount(), 4);
        EXPECT_EQ(view.nGetLatestSlot(), 12);
        EXPECT_EQ(view.nGetCurrentPage(), 2);
        EXPECT_EQ(view.nGetFocusSlot(), 12);
        ASSERT_TRUE(view.GetPane().isShown());
        EXPECT_STREQ(view.GetPane().pcGetText(CSlotInfoPane::TEXT_FORCE), "TWELVE");
        for (int32_t slot = 0; slot < CSaveLoad::kSlotNum; ++slot) {
            EXPECT_EQ(view.isButtonVisible(slot), slot >= 10) << slot;
        }
    }}};
    EXPECT_EQ(RunLoad(dialog, "wait 40\npress B\nwait 2\n", nullptr), CSavedataLoadDlg::kResultCancel);
    EXPECT_EQ(m_uiNextStep, 1u);
}

// Slots that hold no loadable save (a short file, another version, a damaged body) list as empty:
// the dialog opens on the first page with nothing newest and no pane, and touches on those lines ask
// nothing and choose nothing; B leaves with the cancel result.
TEST_F(LoadDialogRun, SlotsWithoutAValidSaveListAsEmptyAndTheirLinesAskNothing)
{
    WriteHostBytes(SlotFile(0), Bytes(100, 0x22));
    WriteHostBytes(SlotFile(2), save_test_support::EditedGameImage(
                                    [](SSaveHeader& header) { header.Set<SSaveHeader::kVersion>(11); }));
    Bytes damaged = GameImage();
    testsupport::DamageTwoBytes(damaged.data() + 500'000);
    WriteHostBytes(SlotFile(4), damaged);
    CSavedataLoadDlg dialog;
    m_Steps = {{3, [&] {
                    CSavedataLoadView& view = *dialog.pGetView();
                    EXPECT_EQ(view.nGetValidCount(), 0);
                    EXPECT_EQ(view.nGetLatestSlot(), -1);
                    EXPECT_EQ(view.nGetCurrentPage(), 0);
                    EXPECT_EQ(view.nGetFocusSlot(), 0);
                    EXPECT_FALSE(view.GetPane().isShown());
                    for (int32_t slot = 0; slot < 5; ++slot) {
                        EXPECT_FALSE(view.isPushable(slot)) << slot;
                        Click(dialog.pcGetScreen()->pcGetLine(slot));
                    }
                }},
               {6, [&] { EXPECT_EQ(dialog.pGetView()->IsSelected(), 0); }}};
    EXPECT_EQ(RunLoad(dialog, "wait 6\npress A\nwait 2\npress B\nwait 2\n", nullptr), CSavedataLoadDlg::kResultCancel);
    EXPECT_EQ(m_uiNextStep, 2u);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    EXPECT_EQ(dialog.GetSelectedLoadFile(), -1);
}

// Tabs touched one after the other, the second during the first's slide: the page of the last, slid to
// from the one before; the focus keeps its row (slot 4 becomes slot 14).
TEST_F(LoadDialogRun, ATabTouchedDuringASlideTakesItsPageAndTheFocusKeepsItsRow)
{
    WriteTurn(4, 12);
    CSavedataLoadDlg dialog;
    std::vector<std::string> seen;
    const auto look = [&] {
        const CSavedataLoadView& view = *dialog.pGetView();
        seen.push_back("page " + std::to_string(view.nGetCurrentPage()) + " from " +
                       std::to_string(view.nGetPreviousPage()) + (view.isSlideBusy() ? " sliding" : "") + " focus " +
                       std::to_string(view.nGetFocusSlot()));
    };
    m_Steps = {{3, look},
               {3, [&] { Click(dialog.pcGetScreen()->pcGetTab(1)); }},
               {4, [&] { Click(dialog.pcGetScreen()->pcGetTab(2)); }},
               {5, look},
               {40, look}};
    EXPECT_EQ(RunLoad(dialog, "wait 40\npress B\nwait 2\n", nullptr), CSavedataLoadDlg::kResultCancel);
    EXPECT_EQ(seen, (std::vector<std::string>{"page 0 from 0 focus 4", "page 2 from 1 sliding focus 4",
                                              "page 2 from 1 focus 14"}));
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
}

// The panel touched over the last tab, as the player touches it (the touch goes the whole way from the
// panel to the button under it): the dialog slides to that tab's page. Not touched, it stays on the
// first.
TEST_F(LoadDialogRun, APanelTouchOverATabTurnsToItsPage)
{
    for (const bool touched : {false, true}) {
        SCOPED_TRACE(touched ? "touched" : "not touched");
        CSavedataLoadDlg dialog;
        int32_t page = -1;
        m_Steps = {{3,
                    [&] {
                        const CView* tab = dialog.pcGetScreen()->pcGetTab(2);
                        const CNPOINT at = tab->ptGetAreaPosAbs();
                        const std::string touch = "touch " + std::to_string(at.x + tab->rcGetArea().width / 2) + " " +
                                                  std::to_string(at.y + tab->rcGetArea().height / 2) + "\n";
                        Script((touched ? touch : "") + "wait 40\npress B\nwait 2\n");
                    }},
                   {40, [&] { page = dialog.pGetView()->nGetCurrentPage(); }}};
        EXPECT_EQ(RunLoad(dialog, "wait 60\n", nullptr), CSavedataLoadDlg::kResultCancel);
        EXPECT_EQ(page, touched ? 2 : 0);
        EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    }
}

// With a slot chosen and its confirmation declined, a touch on a tab and the cancel button's push
// change the page and end the dialog without asking again.
TEST_F(LoadDialogRun, TabAndCancelPushesNeverOpenTheConfirmation)
{
    WriteTurn(0, 12);
    yes_no_script::PushAnswer(false);
    CSavedataLoadDlg dialog;
    int32_t page = -1;
    m_Steps = {{10, [&] { Click(dialog.pcGetScreen()->pcGetTab(2)); }},
               {30, [&] { page = dialog.pGetView()->nGetCurrentPage(); }},
               {31, [&] {
                    // The cancel button's push (the frame keeps its buttons off screen, pushable).
                    EVENT_DATA event{};
                    dialog.pcGetCancel()->CView::OnMouseLeftUp(&event);
                }}};
    EXPECT_EQ(RunLoad(dialog, "wait 2\npress A\nwait 60\n", nullptr), CSavedataLoadDlg::kResultCancel);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_EQ(page, 2);
    EXPECT_LT(m_nFrames, 40);
}

}  // namespace save_load_dialogs_test
