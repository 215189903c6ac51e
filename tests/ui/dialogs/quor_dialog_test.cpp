// The standard dialog frame: the window band and the centred dialog for the screen sizes, the caption
// and button bases, the buttons' default places by their flags, the work surfaces handed out and given
// back; run modally over scripted input: decide gives 1 and cancel 0, a decide without a pushable
// decide button sounds 5 and leaves the dialog open, and afterwards the narration bar (texts, place in
// the sprite manager, priority), the focus and the pointer cursor are as they were; a dialog without
// fog inside one with fog leaves the outer fog standing; the command dialog hides and shows its parent.
#include "support/lists/list_script.h"
#include "ui/dialogs/quor_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "text/help_dlg.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/screen_size_scope.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "gamedata/person.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "modal_script_fixture.h"

namespace quor_dialog_test {

// A dialog as the game's dialogs build on the frame: Open makes the base and the buttons and gives the
// decide button the focus; Close tears them down. Its places are laid out without a background.
template <class TBase>
class TTestDialog : public TBase {
public:
    void Open() override
    {
        this->CreateBase();
        this->CreateButton();
        CQuorDialog::Open();
        if (this->pcGetDecide() != nullptr) {
            g_WindowSystem.SetFocusView(this->pcGetDecide(), 0);
        }
        if (m_OnOpen) {
            m_OnOpen(*this);
        }
    }
    void Close() override
    {
        CQuorDialog::Close();
        this->DeleteButton();
        this->ReleaseFocus();
    }
    void Place() { this->PlaceButtons(true); }
    std::function<void(CQuorDialog&)> m_OnOpen;
};
using CTestDialog = TTestDialog<CQuorDialog>;

TEST(QuorDialogRegions, TheBandAndTheDialogFollowTheScreen)
{
    const struct {
        int32_t nWidth, nHeight;
        CREGION rgWindow, rgDialog, rgCaption, rgButtons;
    } cases[] = {
        {1920, 1080, {0, 90, 1920, 899}, {448, 161, 1024, 576}, {780, 76, 360, 88}, {780, 751, 360, 88}},
        {1280, 720, {0, 0, 1280, 720}, {128, 72, 1024, 576}, {460, 12, 360, 88}, {460, 662, 360, 88}},
        {1024, 600, {0, 0, 1024, 600}, {0, 12, 1024, 576}, {332, 12, 360, 88}, {332, 590, 360, 88}},
        {1600, 1000, {0, 50, 1600, 899}, {288, 161, 1024, 576}, {620, 76, 360, 88}, {620, 751, 360, 88}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.nWidth << " x " << c.nHeight);
        ui_test::CScreenSizeScope screen(c.nWidth, c.nHeight);
        CREGION band;
        CQuorDialog::CalcQuorWinRegion(band);
        EXPECT_EQ(band, c.rgWindow);
        CQuorDialog dialog;
        SQuorDialogParam param;
        dialog.Initialize(param);
        EXPECT_EQ(dialog.rcGetDialogRegion(), c.rgDialog);
        EXPECT_EQ(dialog.rcGetBaseRegion(), c.rgDialog);
        EXPECT_EQ(CQuorDialog::rgGetCaptionBase(c.rgDialog, static_cast<CQuorDialog::E_CAPTION_TYPE>(0)), c.rgCaption);
        EXPECT_EQ(CQuorDialog::rgGetButtonBase(c.rgDialog, static_cast<CQuorDialog::E_CAPTION_TYPE>(0)), c.rgButtons);
    }
    // The explicit base region replaces the dialog's.
    ui_test::CScreenSizeScope screen(1280, 720);
    CQuorDialog dialog;
    SQuorDialogParam param;
    param.nUseBase = 1;
    param.rgBase = CREGION(10, 20, 300, 200);
    dialog.Initialize(param);
    EXPECT_EQ(dialog.rcGetBaseRegion(), CREGION(10, 20, 300, 200));
    // The caption plate's types and its lowest place.
    const CREGION high(0, 150, 10, 10);
    const int32_t ys[] = {65, 44, 12, 55, 60};
    for (int32_t type = 0; type < 5; ++type) {
        EXPECT_EQ(CQuorDialog::rgGetCaptionBase(high, static_cast<CQuorDialog::E_CAPTION_TYPE>(type)).y, ys[type]) << type;
    }
}

TEST(QuorDialogRegions, TheButtonsSitByTheirFlags)
{
    ui_test::CScreenSizeScope screen(1280, 720);
    const struct {
        uint32_t dwFlags;
        CNPOINT ptOffset;
        int32_t nDecideX, nCancelX, nThirdX;
    } cases[] = {
        {CQuorDialog::kDecide | CQuorDialog::kCancel, {0, 0}, 107, 177, -1},
        {CQuorDialog::kDecide | CQuorDialog::kCancel | CQuorDialog::kThird, {0, 0}, 142, 212, 72},
        {CQuorDialog::kDecide, {0, 0}, 142, -1, -1},
        {CQuorDialog::kCancel, {0, 0}, -1, 142, -1},
        {CQuorDialog::kDecide | CQuorDialog::kThird, {0, 0}, 142, -1, 72},
        {CQuorDialog::kDecide | CQuorDialog::kCancel, {30, 40}, 128 + 30, 177, -1},  // from the base region
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flags " << c.dwFlags);
        CTestDialog dialog;
        SQuorDialogParam param;
        param.ptDecideOffset = c.ptOffset;
        dialog.Initialize(param);
        dialog.m_dwButtonFlags = c.dwFlags;
        dialog.Place();
        if (c.nDecideX >= 0) {
            const int32_t y = c.ptOffset.y != 0 ? 72 + c.ptOffset.y : 7;
            EXPECT_EQ(dialog.rgGetDecideButtonBase(), CREGION(c.nDecideX, y, 140, 56));
        }
        if (c.nCancelX >= 0) {
            EXPECT_EQ(dialog.rgGetCancelButtonBase(), CREGION(c.nCancelX, 7, 140, 56));
        }
        if (c.nThirdX >= 0) {
            EXPECT_EQ(dialog.rgGetThirdButtonBase(), CREGION(c.nThirdX, 7, 140, 56));
        }
    }
    // The decide texts and the cancel and third parts, with their defaults.
    EXPECT_STREQ(CQuorDialog::pszDecideText(static_cast<CQuorDialog::E_DECIDEBTN>(0)), "\x8c\x88\x92\xe8");
    EXPECT_EQ(CQuorDialog::pszDecideText(static_cast<CQuorDialog::E_DECIDEBTN>(13)), nullptr);
    EXPECT_EQ(CQuorDialog::nCancelPart(8), 970);
    EXPECT_EQ(CQuorDialog::nCancelPart(42), 844);
    EXPECT_EQ(CQuorDialog::nThirdPart(2), 974);
    EXPECT_EQ(CQuorDialog::nThirdPart(1), 829);
}

TEST(QuorDialogManager, HandsOutTheWorkSurfacesInItsOrder)
{
    CQuorDialogManager manager;
    int32_t a = 0, b = 0, c = 0, d = 0;
    manager.pcGetMainSurface(a, 0);
    manager.pcGetMainSurface(b, 0);
    manager.pcGetMainSurface(c, 0);
    manager.pcGetMainSurface(d, 0);
    EXPECT_EQ((std::vector<int32_t>{a, b, c, d}), (std::vector<int32_t>{1, 2, 0, -1}));
    manager.TurnMainSurface(b);
    EXPECT_EQ(b, -1);
    manager.TurnMainSurface(b);  // twice is harmless
    int32_t bad = 7;
    manager.TurnMainSurface(bad);
    EXPECT_TRUE(manager.isInUse(1));
    manager.TurnMainSurface(a);
    int32_t e = 0, f = 0;
    manager.pcGetMainSurface(e, 1);
    manager.pcGetMainSurface(f, 1);
    EXPECT_EQ(e, 2);
    EXPECT_EQ(f, 1);
}

class QuorDialogTest : public modal_script_fixture::ModalScriptFixture {
protected:
    void SetUp() override
    {
        ModalScriptFixture::SetUp();
        list_ctrl_script::Clear();
    }
    void TearDown() override
    {
        list_ctrl_script::Clear();
        ModalScriptFixture::TearDown();
    }
    SQuorDialogParam Param()
    {
        SQuorDialogParam param;
        param.pAllocator = &m_Heap;
        return param;
    }
    // The modal dialog, to post to it as its buttons do.
    static CQuorDialog& Modal() { return *static_cast<CQuorDialog*>(g_WindowSystem.pGetModalView()); }
};

TEST_F(QuorDialogTest, DecideAndCancelEndTheRunAndWhatItDisturbedIsGivenBack)
{
    // What stands before: a focused view, the narration bar with its texts at its own priority.
    CView focused(77, 10, CREGION(0, 0, 10, 10), nullptr, &m_Heap);
    g_WindowSystem.SetFocusView(&focused, 0);
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    ASSERT_TRUE(bar->Create(&m_Heap));
    bar->bAddToManager(0x12345, 0);
    bar->SetKeyGuide("guide");
    bar->SetOneNarration("narration");

    const struct {
        const char* pszName;
        const char* pszScript;
        bool bDecidePushable;
        int32_t nResult;
        std::vector<int32_t> aSounds;
        int32_t nMinFrames;
    } cases[] = {
        {"decide by the pad", "wait 2\npress X\nwait 2\n", true, 1, {1}, 2},
        {"decide by the decide button", "wait 2\npress A\nwait 2\n", true, 1, {1}, 2},
        {"cancel by the pad", "wait 2\npress B\nwait 2\n", true, 0, {3}, 2},
        {"decide refused, then cancel", "wait 2\npress X\nwait 6\npress B\nwait 2\n", false, 0, {5, 3}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        g_StandInJournal.Clear();
        CTestDialog dialog;
        SQuorDialogParam param = Param();
        dialog.Initialize(param);
        dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.m_OnOpen = [&](CQuorDialog& d) {
            d.pcGetDecide()->SetPushable(c.bDecidePushable ? 1 : 0);
            bar->SetOneNarration("set by the dialog");
        };
        EXPECT_EQ(Run(c.pszScript, [&] { return dialog.DoModal(); }), c.nResult);
        EXPECT_EQ(Sounds(), c.aSounds);
        EXPECT_GE(m_nFrames, c.nMinFrames);
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), &focused);
        EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
        EXPECT_STREQ(bar->pszGetKeyGuide(), "guide");
        EXPECT_STREQ(bar->pszGetOneNarration(), "narration");
        EXPECT_TRUE(bar->isInManager());
        EXPECT_EQ(bar->GetPriority(), 0x12345u);
        EXPECT_EQ(dialog.nGetSurfaceIndex(), -1);
        EXPECT_FALSE(g_QuorDialogManager.isInUse(1));
    }
    // A bar out of the sprite manager before stays out, even when the dialog put it in.
    bar->bRemoveFromManager();
    CTestDialog dialog;
    SQuorDialogParam param = Param();
    dialog.Initialize(param);
    dialog.m_dwButtonFlags = CQuorDialog::kDecide;
    dialog.m_OnOpen = [](CQuorDialog& d) { d.DrawKeyGuide("inside"); };
    EXPECT_EQ(Run("wait 2\npress X\nwait 2\n", [&] { return dialog.DoModal(); }), 1);
    EXPECT_FALSE(bar->isInManager());
    EXPECT_STREQ(bar->pszGetKeyGuide(), "guide");
    g_WindowSystem.SetFocusView(nullptr, 1);
    bar->Destroy();
}

// The pointer cursor shown before the run is shown again at its place with its focus checking; one
// hidden before stays hidden. A secondary click cancels, or decides while more than one list-control
// kind is open.
TEST_F(QuorDialogTest, TheCursorComesBackAsItWasAndASecondaryClickCancels)
{
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    ASSERT_TRUE(cursor->Create(&m_Heap));
    const CREGION range(100, 100, 600, 400);
    const CNPOINT at(250, 260);
    cursor->InitializeMouseCursor(&at, &range);
    cursor->SetFocusCheck(1);
    for (const int32_t kinds : {0, 2}) {
        CListCtrl list;
        list.SetLevelForTests(kinds);
        CListManager::SetActiveListCtrl(kinds > 0 ? &list : nullptr);
        CTestDialog dialog;
        SQuorDialogParam param = Param();
        dialog.Initialize(param);
        dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
        const Action click = [&] {
            EXPECT_FALSE(cursor->isShown());
            EXPECT_EQ(cursor->IsFocusCheck(), 0);
            SEventRecord record{};
            record.nType = SEventRecord::kTypeRightUp;
            Modal().EventHandle(record);
        };
        EXPECT_EQ(Run("wait 4\n", [&] { return dialog.DoModal(); }, {{2, click}}), kinds > 1 ? 1 : 0) << kinds;
        EXPECT_TRUE(cursor->isShown());
        EXPECT_EQ(cursor->ptGetCursorPos(), at);
        EXPECT_EQ(cursor->rgGetCursorRange(), range);
        EXPECT_EQ(cursor->IsFocusCheck(), 1);
        CListManager::SetActiveListCtrl(nullptr);
    }
    cursor->ReleaseMouseCursor();
    CTestDialog hidden;
    SQuorDialogParam param = Param();
    hidden.Initialize(param);
    hidden.m_dwButtonFlags = CQuorDialog::kDecide;
    EXPECT_EQ(Run("wait 2\npress X\nwait 2\n", [&] { return hidden.DoModal(); }), 1);
    EXPECT_FALSE(cursor->isShown());
    cursor->Destroy();
}

// A dialog with flag 0x10 inside a dialog with fog: closing the inner one leaves the outer fog
// standing (it used to end a fog it never began); the outer one's close ends it.
TEST_F(QuorDialogTest, ADialogWithoutFogLeavesTheOuterFogStanding)
{
    CQuorScreenEffect* fog = m_Screen.pGetScreenEffect();
    ASSERT_NE(fog, nullptr);
    const int32_t before = fog->nGetNestCount();
    int32_t insideOuter = -1;
    int32_t afterInner = -1;
    CTestDialog outer;
    SQuorDialogParam param = Param();
    outer.Initialize(param);
    outer.m_dwButtonFlags = CQuorDialog::kDecide;
    outer.m_OnOpen = [&](CQuorDialog&) { insideOuter = fog->nGetNestCount(); };
    const std::vector<std::pair<int32_t, Action>> actions = {
                 {2,
                  [&] {
                      CTestDialog inner;
                      SQuorDialogParam innerParam = Param();
                      innerParam.uiPriority = 0x60000;
                      inner.Initialize(innerParam);
                      inner.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kNoFog;
                      inner.DoModal();
                      afterInner = fog->nGetNestCount();
                  }},
                 {4, [] { Modal().EnterDecideButton(); }},
                 {6, [] { Modal().EnterDecideButton(); }}};
    EXPECT_EQ(Run("wait 8\n", [&] { return outer.DoModal(); }, actions), 1);
    EXPECT_EQ(insideOuter, before + 1);
    EXPECT_EQ(afterInner, before + 1);
    EXPECT_EQ(fog->nGetNestCount(), before);
}

// The command dialog hides its parent while it runs and shows it again; its plain run shows nothing.
TEST_F(QuorDialogTest, TheCommandDialogHidesItsParentWhileItRuns)
{
    CView parent(5, 10, CREGION(0, 0, 100, 100), nullptr, &m_Heap);
    TTestDialog<CStrategyBaseCmdDialog2> dialog;
    SQuorDialogParam param = Param();
    dialog.Initialize(param);
    dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
    bool hiddenInside = false;
    dialog.m_OnOpen = [&](CQuorDialog&) { hiddenInside = !parent.isVisible(); };
    EXPECT_EQ(Run("wait 2\npress B\nwait 2\n", [&] { return dialog.DoModal(&parent); }), 0);
    EXPECT_TRUE(hiddenInside);
    EXPECT_TRUE(parent.isVisible());
    EXPECT_EQ(Run("wait 2\npress X\nwait 2\n", [&] { return dialog.DoModal(nullptr); }), 1);
    EXPECT_EQ(dialog.CQuorDialog::nGetResult(), 1);
    EXPECT_EQ(static_cast<CStrategyBaseCmdDialog2&>(dialog).DoModal(), 0);
}

}  // namespace quor_dialog_test

namespace quor_dialog_test {

// The older command dialog: centred when it fits the screen (moved by x, y), at (x, y) when it does
// not; its inner view centred in it; a secondary click cancels; closing puts the parameters back.
TEST_F(QuorDialogTest, TheOlderCommandDialogCentresItselfAndCancelsOnASecondaryClick)
{
    const struct {
        CREGION rgDialog;
        CREGION rgWindow;
    } cases[] = {
        {{10, -20, 400, 300}, {(1280 - 400) / 2 + 10, (720 - 300) / 2 - 20, 400, 300}},
        {{5, 6, 1400, 300}, {5, 6, 1400, 300}},  // wider than the screen
        {{5, 6, 300, 800}, {5, 6, 300, 800}},    // higher than the screen
    };
    for (const auto& c : cases) {
        CStrategyBaseCmdDialog dialog;
        SBaseCmdParam param;
        param.rgDialog = c.rgDialog;
        dialog.Initialize(param);
        EXPECT_EQ(dialog.rcGetWindowRegion(), c.rgWindow);
    }
    CStrategyBaseCmdDialog dialog;
    SBaseCmdParam param;
    param.pAllocator = &m_Heap;
    param.rgDialog = CREGION(0, 0, 400, 300);
    param.uiInnerId = 33;
    param.nInnerWidth = 101;
    param.nInnerHeight = 50;
    dialog.Initialize(param);
    CREGION inner;
    const Action rightClick = [&] {
        inner = dialog.pcGetInner()->rcGetArea();
        SEventRecord record{};
        record.nType = SEventRecord::kTypeRightUp;
        dialog.pcGetInner()->CallEventHandle(record);
    };
    EXPECT_EQ(Run("wait 4\n", [&] { return dialog.DoModal(); }, {{2, rightClick}}), 0);
    EXPECT_EQ(inner, CREGION(149, 125, 101, 50));
    EXPECT_EQ(dialog.pcGetInner(), nullptr);
    EXPECT_EQ(dialog.pcGetBackground(), nullptr);
    EXPECT_EQ(dialog.rGetParam().uiPriority, 0x51000u);
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

}  // namespace quor_dialog_test

namespace quor_dialog_test {

// The help button: the select key opens the help at the dialog's topic (sound 1); the cancel and help
// buttons stay hidden after the dialog is shown while the pad still reaches them; the buttons' ids
// follow the dialog view's id.
TEST_F(QuorDialogTest, TheHelpKeyOpensTheTopicAndTheHiddenButtonsStillAnswerThePad)
{
    CTestDialog dialog;
    SQuorDialogParam param = Param();
    param.uiDialogId = 2000;
    dialog.Initialize(param);
    dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel | CQuorDialog::kThird;
    dialog.m_eHelpId = static_cast<EHelpId>(42);
    std::vector<uint32_t> ids;
    bool hidden = false;
    const Action look = [&] {
        CQuorDialog& d = Modal();
        for (const CView* button : {static_cast<const CView*>(d.pcGetDecide()), static_cast<const CView*>(d.pcGetCancel()),
                                    static_cast<const CView*>(d.pcGetThird()), static_cast<const CView*>(d.pcGetHelp())}) {
            ids.push_back(button != nullptr ? button->uiGetId() : 0);
        }
        d.SetVisible(1);
        hidden = !d.pcGetCancel()->isVisible() && !d.pcGetHelp()->isVisible() && d.pcGetDecide()->isVisible();
        d.on_se_up(nullptr);
    };
    // The help runs over the dialog until its cancel key, then the dialog's cancel key closes it.
    int32_t topic = -1;
    const Action inHelp = [&] {
        if (const CHelpDlg* help = dynamic_cast<const CHelpDlg*>(g_WindowSystem.pGetModalView())) {
            topic = help->eGetTopic();
        }
    };
    EXPECT_EQ(Run("wait 4\npress B\nwait 2\npress B\nwait 2\n", [&] { return dialog.DoModal(); },
                  {{2, look}, {3, inHelp}}),
              0);
    EXPECT_EQ(ids, (std::vector<uint32_t>{2000 + 0x10000, 2000 + 0x10001, 2000 + 0x10002, 2000 + 0x10003}));
    EXPECT_TRUE(hidden);
    EXPECT_EQ(topic, 42);
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{1, 3, 3}));
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

}  // namespace quor_dialog_test

namespace quor_dialog_test {

// The balloon helper moves the sprite; with a person and an allocator it blacks the sprite's surface
// out and shows it.
TEST_F(QuorDialogTest, TheBalloonHelperPlacesAndBlacksOutTheSprite)
{
    CImageSprite sprite;
    ASSERT_TRUE(sprite.bInitialize(CNPOINT(0, 0), 10, CNPOINT(40, 20), nullptr, nullptr, nullptr, nullptr, 0, 0,
                                   &m_Heap, 1));
    sprite.SetVisible(0);
    // The surface's first pixel.
    auto corner = [&] {
        uint32_t* pixels = nullptr;
        sprite.pGetOwnSurface()->pdwGetPixelDataAndLock(&pixels);
        const uint32_t pixel = pixels != nullptr ? pixels[0] : 0x12345678u;
        sprite.pGetOwnSurface()->UnlockPixelData();
        return pixel;
    };
    ASSERT_NE(sprite.pGetOwnSurface(), nullptr);
    EXPECT_NE(corner(), 0xFF000000u);
    CNPOINT to(30, 40);
    CQuorDialog::UpdateBallon_Sub(sprite, to, nullptr, &m_Heap, 0);
    EXPECT_EQ(sprite.rcGetArea().x, 30);
    EXPECT_EQ(sprite.rcGetArea().y, 40);
    EXPECT_FALSE(sprite.isVisible());
    EXPECT_NE(corner(), 0xFF000000u);
    CPerson person;
    to = CNPOINT(50, 60);
    CQuorDialog::UpdateBallon_Sub(sprite, to, &person, &m_Heap, 0);
    EXPECT_EQ(sprite.rcGetArea().x, 50);
    EXPECT_EQ(corner(), 0xFF000000u);
    EXPECT_TRUE(sprite.isVisible());
    sprite.Terminate();
}

}  // namespace quor_dialog_test
