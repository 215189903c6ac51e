// The start-up load dialog over crafted slot files: the lines and the latest mark, the page of the
// latest slot, pages with their slide and refused shoulders, the focus ring and the row kept across
// pages, the pane following the focus; only a slot line's push asks to load (a tab's push after a
// declined confirmation does not); a load that succeeds closes with the decide result, one that fails
// says so, keeps the dialog open and the game as it was.
#include "shell/savedata_load_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gamedata/stand_in_journal.h"
#include "shell/frame_pump.h"
#include "shell/save_test_support.h"
#include "support/made_messages.h"
#include "support/save_image_edits.h"
#include "text/yes_no_narration.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/widgets/inp_confirm.h"

namespace savedata_load_dlg_test {

using save_test_support::bSoundPlayed;
using save_test_support::Bytes;
using save_test_support::WriteHostBytes;
namespace stdfs = std::filesystem;

constexpr uint32_t kDialogId = 500;
constexpr uint32_t kViewId = kDialogId + 1;

// The same game: the images after their headers (the slot files' headers carry edited rulers).
bool bSameGame(const Bytes& a, const Bytes& b)
{
    return a.size() == b.size() && a.size() > sizeof(SSaveHeader) &&
           std::equal(a.begin() + sizeof(SSaveHeader), a.end(), b.begin() + sizeof(SSaveHeader));
}

SEventRecord Push(uint32_t relative) { return SEventRecord{SEventRecord::kTypePush, kViewId + relative}; }
SEventRecord Focus(uint32_t relative) { return SEventRecord{SEventRecord::kTypeFocus, kViewId + relative}; }

class SavedataLoadDlgTest : public save_test_support::CSaveServiceFixture {
protected:
    void SetUp() override
    {
        CSaveServiceFixture::SetUp();
        ResetFramePump();
        // The notices a failed save or load shows are confirmed at once.
        SetRenderSceneHook(&save_test_support::ConfirmNotices, nullptr);
        yes_no_script::Clear();
        inp_confirm_record::Clear();
        ClearCreatedMessages();
        g_StandInJournal.Clear();
    }
    void TearDown() override
    {
        yes_no_script::Clear();
        ResetFramePump();
        CSaveServiceFixture::TearDown();
    }

    // A valid save of the game in memory in slot with its ruler, saved hoursAgo hours ago.
    void WriteSlot(int32_t slot, const char* ruler, int32_t hoursAgo)
    {
        WriteHostBytes(SlotFile(slot), save_test_support::EditedGameImage([&](SSaveHeader& header) {
                           std::memset(header.pbyGet<SSaveHeader::kRulerName>(), 0, SSaveHeader::kRulerName.uiLength);
                           std::memcpy(header.pbyGet<SSaveHeader::kRulerName>(), ruler, std::strlen(ruler));
                       }));
        stdfs::last_write_time(SlotFile(slot), m_Now - std::chrono::hours(hoursAgo));
    }
    static void FinishSlide(CSavedataLoadView& view)
    {
        for (int32_t i = 0; i < 100 && view.isSlideBusy(); ++i) {
            view.Update(1.0f / 60.0f);
        }
        ASSERT_FALSE(view.isSlideBusy());
    }

    const stdfs::file_time_type m_Now = stdfs::file_time_type::clock::now();
};

TEST_F(SavedataLoadDlgTest, WithoutSavesEveryLineIsEmptyAndNothingCanBeLoaded)
{
    WriteHostBytes(SlotFile(0), Bytes(100, 0x22));
    WriteHostBytes(SlotFile(2), save_test_support::EditedGameImage(
                                    [](SSaveHeader& header) { header.Set<SSaveHeader::kVersion>(11); }));
    // A slot whose body was damaged shows as the slots above do.
    Bytes damaged = save_test_support::GameImage();
    testsupport::DamageTwoBytes(damaged.data() + 500'000);
    WriteHostBytes(SlotFile(4), damaged);
    CSavedataLoadDlg dialog;
    dialog.SetIsStartMenu(1);
    dialog.OpenSlots(kDialogId, 10);
    CSavedataLoadView* view = dialog.pGetView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->uiGetId(), kViewId);
    EXPECT_EQ(view->uiGetPriority(), 11u);
    EXPECT_EQ(view->nGetValidCount(), 0);
    EXPECT_EQ(view->nGetLatestSlot(), -1);
    EXPECT_EQ(view->nGetCurrentPage(), 0);
    EXPECT_EQ(view->nGetFocusSlot(), 0);
    EXPECT_FALSE(view->GetPane().isShown());
    for (int32_t slot = 0; slot < CSaveLoad::kSlotNum; ++slot) {
        char line[kSaveSlotLineMax];
        ClearCreatedMessages();
        view->GetLineText(slot, line);
        EXPECT_EQ(made_messages::astrMade(), std::vector<std::string>{"#7278"});  // no valid save
        char expected[32];
        std::snprintf(expected, sizeof(expected), "%2d  ", slot + 1);
        EXPECT_STREQ(line, expected);
        EXPECT_FALSE(view->isPushable(slot));
        EXPECT_EQ(view->nGetSlotIndex(slot), -1);
        dialog.HandleSlotEvent(Push(CSavedataLoadView::kSlotId + static_cast<uint32_t>(slot)));
    }
    EXPECT_EQ(view->IsSelected(), 0);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    // Save-data kinds from 9 on read nothing.
    WriteSlot(1, "ONE", 1);
    EXPECT_EQ(view->SavedataLoad(9), 0);
    EXPECT_EQ(view->nGetSlotIndex(1), -1);
    EXPECT_EQ(view->SavedataLoad(0), 1);
    EXPECT_EQ(view->nGetSlotIndex(1), 1);
    dialog.EnterCancelButton();
    EXPECT_TRUE(dialog.isClosed());
    EXPECT_EQ(dialog.nGetResult(), CSavedataLoadDlg::kResultCancel);
    EXPECT_EQ(dialog.GetSelectedLoadFile(), -1);
}

TEST_F(SavedataLoadDlgTest, TheLatestSlotCarriesTheMarkAndOpensItsPage)
{
    WriteSlot(3, "THREE", 20);
    WriteSlot(11, "ELEVEN", 2);
    WriteSlot(12, "TWELVE", 1);
    WriteSlot(14, "FOURTEEN", 1);
    CSavedataLoadDlg dialog;
    dialog.OpenSlots(kDialogId, 10);
    CSavedataLoadView* view = dialog.pGetView();
    EXPECT_EQ(view->nGetValidCount(), 4);
    EXPECT_EQ(view->nGetLatestSlot(), 12);
    EXPECT_EQ(view->nGetCurrentPage(), 2);
    EXPECT_EQ(view->nGetFocusSlot(), 12);
    EXPECT_STREQ(view->GetPane().pcGetText(CSlotInfoPane::TEXT_FORCE), "TWELVE");
    char line[kSaveSlotLineMax];
    view->GetLineText(12, line);
    const std::string latest(line);
    EXPECT_EQ(latest.substr(0, 24), "13  TWELVE              ");
    EXPECT_NE(latest.find("  \x1b[33x\x8d\xc5\x90\x56\x1b[0x"), std::string::npos) << latest;
    view->GetLineText(14, line);
    EXPECT_NE(std::string(line).find("\x1b[33x\x1b[0x"), std::string::npos);
    EXPECT_EQ(std::string(line).find("\x8d\xc5\x90\x56"), std::string::npos);
    for (int32_t slot = 0; slot < CSaveLoad::kSlotNum; ++slot) {
        EXPECT_EQ(view->isButtonVisible(slot), slot >= 10) << slot;
    }
}

TEST_F(SavedataLoadDlgTest, PagesSlideWithShouldersAndTabsAndTheFocusKeepsItsRow)
{
    WriteSlot(4, "FOUR", 1);
    WriteSlot(9, "NINE", 2);
    CSavedataLoadDlg dialog;
    dialog.OpenSlots(kDialogId, 10);
    CSavedataLoadView& view = *dialog.pGetView();
    ASSERT_EQ(view.nGetFocusSlot(), 4);
    // Down from the last row goes to the first of the same page, up from there back.
    view.MoveFocus(1);
    EXPECT_EQ(view.nGetFocusSlot(), 0);
    EXPECT_FALSE(view.GetPane().isShown());
    view.MoveFocus(-1);
    EXPECT_EQ(view.nGetFocusSlot(), 4);
    EXPECT_STREQ(view.GetPane().pcGetText(CSlotInfoPane::TEXT_FORCE), "FOUR");

    // R: page 0 to 1; the pane empties at once; a second R during the slide is refused.
    EXPECT_EQ(view.on_r1_rdown(), 0);
    EXPECT_EQ(view.nGetCurrentPage(), 1);
    EXPECT_EQ(view.nGetPreviousPage(), 0);
    EXPECT_TRUE(view.isSlideBusy());
    EXPECT_FALSE(view.GetPane().isShown());
    EXPECT_TRUE(bSoundPlayed(CSavedataLoadView::kSePage));
    view.on_r1_rdown();
    view.on_l1_rdown();
    EXPECT_EQ(view.nGetCurrentPage(), 1);
    // Half the slide: the old page half gone to the left, the new one half way in from the right;
    // the buttons hidden meanwhile.
    view.Update(0.2f);
    EXPECT_EQ(view.nGetSnapshotX(0), -512);
    EXPECT_EQ(view.nGetSnapshotX(5), 512);
    EXPECT_TRUE(view.isSnapshotVisible(3));
    EXPECT_FALSE(view.isSnapshotVisible(12));
    EXPECT_FALSE(view.isButtonVisible(5));
    FinishSlide(view);
    EXPECT_FALSE(view.isSnapshotVisible(3));
    EXPECT_TRUE(view.isButtonVisible(5));
    EXPECT_FALSE(view.isButtonVisible(4));
    // The focus keeps its row: slot 4 became slot 9, and the pane shows it.
    EXPECT_EQ(view.nGetFocusSlot(), 9);
    EXPECT_STREQ(view.GetPane().pcGetText(CSlotInfoPane::TEXT_FORCE), "NINE");

    // Back to a lower page: the old page leaves rightwards, the new one comes in from the left. L from
    // page 0 wraps to page 2, R from page 2 to page 0.
    view.on_l1_rdown();
    view.Update(0.2f);
    EXPECT_EQ(view.nGetSnapshotX(5), 512);
    EXPECT_EQ(view.nGetSnapshotX(0), -512);
    FinishSlide(view);
    EXPECT_EQ(view.nGetCurrentPage(), 0);
    view.on_l1_rdown();
    EXPECT_EQ(view.nGetCurrentPage(), 2);
    FinishSlide(view);
    view.on_r1_rdown();
    FinishSlide(view);
    EXPECT_EQ(view.nGetCurrentPage(), 0);
    // A tab push changes page whether or not a slide runs.
    dialog.HandleSlotEvent(Push(CSavedataLoadView::kTabId + 1));
    dialog.HandleSlotEvent(Push(CSavedataLoadView::kTabId + 2));
    EXPECT_EQ(view.nGetCurrentPage(), 2);
    EXPECT_EQ(view.nGetPreviousPage(), 1);
    FinishSlide(view);
    EXPECT_EQ(view.nGetFocusSlot(), 14);
    // Focus events out of the slot lines' range empty the pane.
    dialog.HandleSlotEvent(Focus(CSavedataLoadView::kSlotId + 4));
    EXPECT_TRUE(view.GetPane().isShown());
    dialog.HandleSlotEvent(Focus(CSavedataLoadView::kSlotId + 20));
    EXPECT_FALSE(view.GetPane().isShown());
}

// Only pushes of a slot line ask; a declined confirmation leaves the selection, and a later tab push
// does not ask again. Yes loads the slot through the wait window and closes with the decide result.
TEST_F(SavedataLoadDlgTest, OnlySlotLinePushesOpenTheConfirmation)
{
    WriteSlot(6, "SIX", 1);
    const Bytes saved = save_test_support::GameImage();
    ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(1)));
    const Bytes other = save_test_support::GameImage();
    ASSERT_NE(other, saved);

    CSavedataLoadDlg dialog;
    dialog.SetIsStartMenu(1);
    dialog.OpenSlots(kDialogId, 10);
    // A push on an empty line selects nothing, and a decide without a chosen slot neither asks nor loads
    // (the save service would take the slot of -1 for slot 0).
    dialog.HandleSlotEvent(Push(CSavedataLoadView::kSlotId + 7));
    dialog.EnterDecideButton();
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    EXPECT_FALSE(dialog.isClosed());
    EXPECT_EQ(dialog.GetSelectedLoadFile(), -1);

    yes_no_script::PushAnswer(false);
    dialog.HandleSlotEvent(Push(CSavedataLoadView::kSlotId + 6));
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_EQ(made_messages::strForm(yes_no_script::pGetQuestion(0)->message), "#7273");
    EXPECT_FALSE(dialog.isClosed());
    EXPECT_EQ(dialog.GetSelectedLoadFile(), 6);
    EXPECT_EQ(dialog.pGetView()->IsSelected(), 1);
    // Pushes of tabs and of ids outside the lines do not ask.
    for (uint32_t id : {CSavedataLoadView::kTabId, CSavedataLoadView::kTabId + 9, CSavedataLoadView::kMinimapId,
                        CSavedataLoadView::kSlotId + 15, 0u, 0xFFFFFFFFu - kViewId}) {
        dialog.HandleSlotEvent(Push(id));
    }
    dialog.HandleSlotEvent(Focus(CSavedataLoadView::kSlotId + 6));
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_EQ(g_StandInJournal.uiCountOf("CSaveWaitDlg::Create"), 0u);
    EXPECT_EQ(save_test_support::GameImage(), other);

    yes_no_script::PushAnswer(true);
    dialog.HandleSlotEvent(Push(CSavedataLoadView::kSlotId + 6));
    EXPECT_TRUE(dialog.isClosed());
    EXPECT_EQ(dialog.nGetResult(), CSavedataLoadDlg::kResultDecide);
    EXPECT_TRUE(bSoundPlayed(CSavedataLoadDlg::kSeLoaded));
    EXPECT_EQ(inp_confirm_record::uiGetCount(), 0u);
    EXPECT_TRUE(bSameGame(save_test_support::GameImage(), saved));
    const int32_t created = g_StandInJournal.nFind("CSaveWaitDlg::Create");
    ASSERT_GE(created, 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(created))->anArg[1], 10 + 1024);
}

// A read that fails: the notice 7276 and sound 24, the dialog open with its selection, the game as it
// was; a second try that succeeds loads.
TEST_F(SavedataLoadDlgTest, AFailedLoadSaysSoAndLeavesTheGameAsItWas)
{
    WriteSlot(2, "TWO", 1);
    const Bytes saved = save_test_support::GameImage();
    ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(1)));
    const Bytes other = save_test_support::GameImage();

    CSavedataLoadDlg dialog;
    dialog.SetLimit(1);
    dialog.OpenSlots(kDialogId, 10);
    // The file ends early: every byte read is refused.
    plat::SaveFaultShortTransfer(plat::SAVE_STEP_READ, 1, 4096);
    yes_no_script::PushAnswer(true);
    dialog.HandleSlotEvent(Push(CSavedataLoadView::kSlotId + 2));
    EXPECT_FALSE(dialog.isClosed());
    EXPECT_EQ(inp_confirm_record::uiGetCount(), 1u);
    EXPECT_EQ(made_messages::strLastMade(), "#7276");
    EXPECT_STREQ(inp_confirm_record::pcGetLastText(), pGetCreatedMessage(uiGetCreatedMessageCount() - 1)->szText);
    EXPECT_TRUE(bSoundPlayed(CSavedataLoadDlg::kSeFailed));
    EXPECT_EQ(save_test_support::GameImage(), other);
    EXPECT_EQ(dialog.GetSelectedLoadFile(), 2);

    yes_no_script::PushAnswer(true);
    dialog.EnterDecideButton();
    EXPECT_TRUE(dialog.isClosed());
    EXPECT_EQ(dialog.nGetResult(), CSavedataLoadDlg::kResultDecide);
    EXPECT_TRUE(bSameGame(save_test_support::GameImage(), saved));
}

// After a load from the start-up menus the wait window covers the screen for one frame and takes the
// cover off (with its fade); from a running game it leaves the screen alone.
TEST_F(SavedataLoadDlgTest, ALoadFromTheStartMenuCoversTheScreenForOneFrame)
{
    WriteSlot(8, "EIGHT", 1);
    CQuorSpriteScreen screen;
    CQuorSpriteScreenManager::AddSpriteScreen(&screen);
    struct SCover {
        CQuorSpriteScreen* pScreen;
        int32_t nMaxLevel = 0;
    } cover{&screen};
    SetRenderSceneHook(
        [](void* context) {
            SCover* c = static_cast<SCover*>(context);
            c->nMaxLevel = std::max(c->nMaxLevel, c->pScreen->pGetScreenEffect()->nGetLevel());
        },
        &cover);
    for (const int32_t startMenu : {1, 0}) {
        SCOPED_TRACE(startMenu);
        cover.nMaxLevel = 0;
        CSavedataLoadDlg dialog;
        dialog.SetIsStartMenu(startMenu);
        dialog.OpenSlots(kDialogId, 10);
        yes_no_script::PushAnswer(true);
        dialog.HandleSlotEvent(Push(CSavedataLoadView::kSlotId + 8));
        EXPECT_EQ(dialog.nGetResult(), CSavedataLoadDlg::kResultDecide);
        EXPECT_EQ(cover.nMaxLevel, startMenu != 0 ? CQuorScreenEffect::kLevelMax : 0);
        EXPECT_FALSE(screen.pGetScreenEffect()->isActive());
        EXPECT_EQ(screen.pGetScreenEffect()->nGetLevel(), 0);
    }
    SetRenderSceneHook(nullptr, nullptr);
    CQuorSpriteScreenManager::RemoveSpriteScreen(&screen);
}

}  // namespace savedata_load_dlg_test
