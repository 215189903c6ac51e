// The static start menu and the online versus menu over scripted input: each room button of the static
// menu closes it with its entry (New game only records its entry); the versus menu shows buttons 3, 4
// and 6 alone, centred, each showing the online room, closes with the online, options and quit entries,
// ignores cancel, and opened in status 6 opens the game configuration in mode 3 in its first update.
#include "startup/startup_static_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "startup/config/startup_configuration_dlg.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"

namespace startup_static_menu_test {

class StartupStaticMenuTest : public modal_script_fixture::ModalScriptFixture {
protected:
    SQuorDialogParam Param()
    {
        SQuorDialogParam param;
        param.pAllocator = &m_Heap;
        param.uiPriority = 15;
        param.uiDialogId = 4096;
        param.rgRequest = CREGION(0, 0, 1280, 720);
        return param;
    }
    // The push of the view's button at offset, as the button sends it.
    static Action Push(CDavrOpeningStartDialog& dialog, uint32_t offset)
    {
        return [&dialog, offset] {
            SEventRecord record{};
            record.nType = SEventRecord::kTypePush;
            record.uiId = dialog.uiGetChildIdBase() + 1 + offset;
            dialog.EventHandle(record);
        };
    }
};

// Each offset's entry and whether it closes the static menu (4101 closes it with no entry).
TEST_F(StartupStaticMenuTest, EachRoomButtonClosesTheStaticMenuWithItsEntry)
{
    const struct {
        uint32_t uiOffset;
        E_GAMECREATE_MAINVIEW eEntry;
        bool bCloses;
    } cases[] = {
        {4096, GAMECREATE_MAINVIEW_LOAD, true},   {4097, GAMECREATE_MAINVIEW_NEW, false},
        {4098, GAMECREATE_MAINVIEW_EDIT, true},   {4099, GAMECREATE_MAINVIEW_ONLINE, true},
        {4100, GAMECREATE_MAINVIEW_OPTION, true}, {4101, GAMECREATE_MAINVIEW_NONE, true},
        {4102, GAMECREATE_MAINVIEW_CAMPAIGN, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uiOffset);
        CDavrOpeningStartDialog menu;
        SQuorDialogParam param = Param();
        menu.Initialize(param);
        bool open = false;
        const Action look = [&] { open = menu.isOpen(); };
        Run("wait 20\n", [&] { return menu.DoModal(); }, {{3, Push(menu, c.uiOffset)}, {4, look}, {6, [] {
                                                              CInpEvent::s_bCancel = 1;
                                                          }}});
        EXPECT_EQ(menu.eGetEntry(), c.eEntry);
        EXPECT_EQ(open, !c.bCloses);
        EXPECT_EQ(ExchangeGameCreateKind(menu.eGetEntry()), ExchangeGameCreateKind(c.eEntry));
        EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
    }
}

// The versus menu: buttons 3, 4 and 6 alone, centred; the online room shown; cancel does nothing; the
// pushes of offsets 4099, 4100 and 4101 close it with the online, options and quit entries (the button
// of 4101 is hidden, the seventh button's offset is 0).
TEST_F(StartupStaticMenuTest, TheVersusMenuKeepsThreeButtonsAndShowsTheOnlineRoom)
{
    const struct {
        uint32_t uiOffset;
        E_GAMECREATE_MAINVIEW eEntry;
        E_GAMECREATE_KIND eKind;
    } cases[] = {
        {4099, GAMECREATE_MAINVIEW_ONLINE, GAMECREATE_KIND_ONLINE},
        {4100, GAMECREATE_MAINVIEW_OPTION, GAMECREATE_KIND_OPTION},
        {4101, GAMECREATE_MAINVIEW_QUIT, GAMECREATE_KIND_QUIT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uiOffset);
        CStartupVSOnlineDialog menu;
        SQuorDialogParam param = Param();
        menu.Initialize(param, STARTUP_STATUS_NONE);
        std::vector<bool> visible;
        int32_t room = -2;
        int32_t centring = 0;
        bool openAfterCancel = false;
        const Action look = [&] {
            CStartupVSOnlineView* view = menu.pcGetVersusView();
            for (int32_t k = 0; k < CStartupMainView::kButtonCount; ++k) {
                visible.push_back(view->pcGetButton(k)->isVisible());
            }
            g_WindowSystem.SetFocusView(view->pcGetButton(4), 0);
            room = view->nGetCurrentRoom();
            centring = view->nGetCentring();
            menu.EnterCancelButton();
            openAfterCancel = menu.isOpen() && CInpEvent::s_bCancel == 0;
        };
        Run("wait 20\n", [&] { return menu.DoModal(); }, {{10, look}, {12, Push(menu, c.uiOffset)}});
        EXPECT_EQ(visible, (std::vector<bool>{false, false, false, true, true, false, true}));
        EXPECT_EQ(room, CStartupVSOnlineView::kVersusRoom);
        EXPECT_EQ(centring, -2 * 160);
        EXPECT_TRUE(openAfterCancel);
        EXPECT_EQ(menu.eGetEntry(), c.eEntry);
        EXPECT_EQ(menu.GetGameCreateKind(), c.eKind);
    }
}

// Status 6 is stored as 5: the first update sets it to -1 and opens the game configuration in mode 3,
// whose cancel leaves the menu open; another status opens nothing.
TEST_F(StartupStaticMenuTest, StatusSixOpensTheGameConfigurationFirst)
{
    for (const ESTARTUP_STATUS status : {STARTUP_STATUS_AGAIN, STARTUP_STATUS_NONE}) {
        SCOPED_TRACE(status);
        CStartupVSOnlineDialog menu;
        SQuorDialogParam param = Param();
        menu.Initialize(param, status);
        EXPECT_EQ(menu.eGetStatus(), status == STARTUP_STATUS_AGAIN ? STARTUP_STATUS_REOPEN : status);
        int32_t configMode = -1;
        bool menuOpenAfter = false;
        const Action look = [&] {
            if (auto* config = dynamic_cast<CStartupConfigurationDlg*>(g_WindowSystem.pGetModalView())) {
                configMode = config->eGetMode();
            }
        };
        Run("wait 10\n", [&] { return menu.DoModal(); },
            {{4, look},
             {5, [] { CInpEvent::s_bCancel = 1; }},
             {7, [&] { menuOpenAfter = menu.isOpen(); }},
             {8, [] { CInpEvent::s_bCancel = 1; }}});
        EXPECT_EQ(configMode, status == STARTUP_STATUS_AGAIN ? 3 : -1);
        // The configuration's cancel leaves the menu open; without it the cancel closes the menu.
        EXPECT_EQ(menuOpenAfter, status == STARTUP_STATUS_AGAIN);
        EXPECT_EQ(menu.eGetStatus(), STARTUP_STATUS_NONE);
        EXPECT_EQ(menu.eGetEntry(), GAMECREATE_MAINVIEW_NONE);
    }
}

}  // namespace startup_static_menu_test
