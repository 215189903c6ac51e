// The main menu over scripted input on a 1280 x 720 screen: each room the player pushes closes the menu
// with its status, entry and game-creation kind (the cancel key quits); the entries' kinds; pushes
// during the menu's fade-in do nothing; the scene's step table (the backward statuses turning forward
// once their animation ends, status 6 leaving the scene at once, Edit and Options keeping the scene's
// alphas); focus changes while a command is chosen; the room of Quit; Online refused under parental
// controls; a menu opened in status 6 going on to the new game.
#include "startup/startup_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/core/srv_data_request.h"
#include "shell/cafe_error_manager.h"
#include "startup/startup_anime_view.h"
#include "support/battle_effects.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "platform/act/act.h"
#include "platform/sci/sci_parental.h"

namespace startup_main_menu_test {

class StartupMainMenuTest : public modal_script_fixture::ModalScriptFixture {
protected:
    void TearDown() override
    {
        plat::SciSetParental(false, false);
        ModalScriptFixture::TearDown();
    }
    // The shell's parameters over the test's heap.
    SQuorDialogParam Param()
    {
        SQuorDialogParam param;
        param.pAllocator = &m_Heap;
        param.uiPriority = 15;
        param.uiDialogId = 4096;
        param.rgRequest = CREGION(0, 0, 1280, 720);
        return param;
    }
    // The menu opened in status over the script; its result word.
    int32_t RunMenu(CDavrOpeningStartAnimeDialog& menu, const std::string& script,
                    ESTARTUP_STATUS status = STARTUP_STATUS_NONE,
                    std::vector<std::pair<int32_t, Action>> actions = {})
    {
        SQuorDialogParam param = Param();
        menu.Initialize(param, status, nullptr);
        return Run(script, [&] { return menu.DoModal(nullptr); }, std::move(actions));
    }
    static CDavrOpeningStartAnimeDialog& Menu()
    {
        return *static_cast<CDavrOpeningStartAnimeDialog*>(g_WindowSystem.pGetModalView());
    }
    // The input that walks the cursor to room k of the row once the menu has faded in, and pushes it.
    static std::string Room(int32_t k)
    {
        std::string lines = "wait 10\n";
        for (int32_t i = 0; i < k; ++i) {
            lines += "press RIGHT\n";
        }
        return lines + "press A\nwait 30\n";
    }

    // A scene on its own, on the stepped clock.
    struct SScene {
        explicit SScene(ovra::IMemoryAllocator* heap) { view.Create(0x10000, 16, CREGION(0, 0, 1280, 720), nullptr, heap); }
        ~SScene() { view.Destroy(); }
        // Frames of 33 ms for ms milliseconds, the scene updated after each.
        void Run(uint32_t ms)
        {
            for (uint32_t t = 0; t < ms; t += screen_test::kFrameMs) {
                screen_test::CSteppedClock::AdvanceMs(screen_test::kFrameMs);
                view.Update(0.0f);
            }
        }
        void Push(uint32_t offset)
        {
            SEventRecord record{};
            record.nType = SEventRecord::kTypePush;
            record.uiId = view.uiGetId() + offset;
            view.EventHandle(record);
        }
        CStartupAnimeView view;
    };
};

TEST(StartupMainMenuKinds, EachEntryHasItsKindAndNineOrMoreGiveTen)
{
    const struct {
        int32_t nEntry;
        E_GAMECREATE_KIND eKind;
    } cases[] = {
        {0, GAMECREATE_KIND_NEW},      {1, GAMECREATE_KIND_LOAD},   {2, GAMECREATE_KIND_ONLINE},
        {3, GAMECREATE_KIND_EDIT},     {4, GAMECREATE_KIND_OPTION}, {5, GAMECREATE_KIND_CAMPAIGN},
        {6, GAMECREATE_KIND_QUIT},     {7, GAMECREATE_KIND_REOPEN}, {8, GAMECREATE_KIND_NONE},
        {9, GAMECREATE_KIND_NONE},     {10, GAMECREATE_KIND_NONE},  {-1, GAMECREATE_KIND_NONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExchangeGameCreateKind(c.nEntry), c.eKind) << c.nEntry;
    }
}

// Each room pushed by the player (and the cancel key, which quits): the status the menu closes with,
// the entry and the kind; the selection stays -1, -1 for every room but the new game.
TEST_F(StartupMainMenuTest, EachRoomClosesTheMenuWithItsStatusAndKind)
{
    const struct {
        const char* pszName;
        std::string strInput;
        ESTARTUP_STATUS eStatus;
        E_GAMECREATE_MAINVIEW eEntry;
        E_GAMECREATE_KIND eKind;
    } cases[] = {
        {"load", Room(0), STARTUP_STATUS_LOAD, GAMECREATE_MAINVIEW_LOAD, GAMECREATE_KIND_LOAD},
        {"online", Room(2), STARTUP_STATUS_ONLINE, GAMECREATE_MAINVIEW_ONLINE, GAMECREATE_KIND_ONLINE},
        {"edit", Room(3), STARTUP_STATUS_EDIT, GAMECREATE_MAINVIEW_EDIT, GAMECREATE_KIND_EDIT},
        {"campaign", Room(4), STARTUP_STATUS_CAMPAIGN, GAMECREATE_MAINVIEW_CAMPAIGN, GAMECREATE_KIND_CAMPAIGN},
        {"options", Room(5), STARTUP_STATUS_OPTIONS, GAMECREATE_MAINVIEW_OPTION, GAMECREATE_KIND_OPTION},
        {"options by the left", "wait 10\npress LEFT\npress A\nwait 30\n", STARTUP_STATUS_OPTIONS,
         GAMECREATE_MAINVIEW_OPTION, GAMECREATE_KIND_OPTION},
        {"quit", "wait 10\npress B\nwait 30\n", STARTUP_STATUS_QUIT, GAMECREATE_MAINVIEW_QUIT, GAMECREATE_KIND_QUIT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        CDavrOpeningStartAnimeDialog menu;
        EXPECT_EQ(RunMenu(menu, c.strInput), 1);
        EXPECT_EQ(menu.eGetResultStatus(), c.eStatus);
        EXPECT_EQ(menu.eGetEntry(), c.eEntry);
        EXPECT_EQ(menu.GetGameCreateKind(), c.eKind);
        SScenarioSelectParam out;
        out.nScenario = 7;
        menu.GetSelectParam(&out);
        EXPECT_EQ(out.nScenario, -1);
        EXPECT_EQ(out.nForce, -1);
        EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
    }
}

// A touch on a room button's label chooses that room: the buttons stand in the scene's view tree. A
// touch beside the buttons chooses nothing, and the cancel key then quits.
TEST_F(StartupMainMenuTest, ATouchOnARoomButtonChoosesThatRoom)
{
    const struct {
        const char* pszName;
        int32_t nX;
        int32_t nY;
        ESTARTUP_STATUS eStatus;
        E_GAMECREATE_MAINVIEW eEntry;
    } cases[] = {
        {"load", 230, 592, STARTUP_STATUS_LOAD, GAMECREATE_MAINVIEW_LOAD},
        {"campaign", 888, 592, STARTUP_STATUS_CAMPAIGN, GAMECREATE_MAINVIEW_CAMPAIGN},
        {"options", 1048, 600, STARTUP_STATUS_OPTIONS, GAMECREATE_MAINVIEW_OPTION},
        {"beside the buttons", 640, 200, STARTUP_STATUS_QUIT, GAMECREATE_MAINVIEW_QUIT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        CDavrOpeningStartAnimeDialog menu;
        const std::string touch = "touch " + std::to_string(c.nX) + " " + std::to_string(c.nY) + "\n";
        EXPECT_EQ(RunMenu(menu, "wait 10\n" + touch + "wait 30\npress B\nwait 30\n"), 1);
        EXPECT_EQ(menu.eGetResultStatus(), c.eStatus);
        EXPECT_EQ(menu.eGetEntry(), c.eEntry);
    }
}

// A push in the menu's fade-in (the first 250 ms) chooses nothing; the cancel key does nothing either,
// and the same push after the fade-in closes the menu. The focused Load room waits for the fade-in's
// end before it fades in.
TEST_F(StartupMainMenuTest, PushesDuringTheFadeInDoNothing)
{
    CDavrOpeningStartAnimeDialog menu;
    ESTARTUP_STATUS early = STARTUP_STATUS_SCENARIO;
    int32_t room = -2;
    int32_t alpha = -1;
    const Action look = [&] {
        early = Menu().pcGetBackdrop()->eGetStatus();
        room = Menu().pcGetBackdrop()->nGetCurrentRoom();
        alpha = Menu().pcGetBackdrop()->pcGetRoom(CStartupAnimeView::kRoomLoad)->byGetAlpha();
    };
    EXPECT_EQ(RunMenu(menu, "press A\npress B\npress A\nwait 12\npress A\nwait 30\n", STARTUP_STATUS_NONE, {{6, look}}),
              1);
    EXPECT_EQ(early, STARTUP_STATUS_NONE);
    EXPECT_EQ(room, CStartupAnimeView::kRoomLoad);
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(menu.eGetResultStatus(), STARTUP_STATUS_LOAD);
}

// Moving the cursor shows the focused button's room; while a command is chosen the focus moves
// neither the cursor nor the room.
TEST_F(StartupMainMenuTest, TheFocusShowsItsRoomUntilACommandIsChosen)
{
    CDavrOpeningStartAnimeDialog menu;
    std::vector<int32_t> rooms;
    std::vector<int32_t> anchorX;
    const Action look = [&] {
        rooms.push_back(Menu().pcGetBackdrop()->nGetCurrentRoom());
        anchorX.push_back(Menu().pcGetBackdrop()->pcGetAnchor()->rcGetArea().x);
    };
    // Right to New game (room 1), right to Online (room 3), push; right again while it closes.
    RunMenu(menu, "wait 10\npress RIGHT\nwait 2\npress RIGHT\nwait 2\npress A\npress RIGHT\nwait 30\n",
            STARTUP_STATUS_NONE, {{13, look}, {17, look}, {22, look}});
    ASSERT_EQ(rooms.size(), 3u);
    EXPECT_EQ(rooms[0], CStartupAnimeView::kRoomNewGame);
    EXPECT_EQ(rooms[1], CStartupAnimeView::kRoomOnline);
    EXPECT_EQ(rooms[2], CStartupAnimeView::kRoomOnline);
    EXPECT_EQ(anchorX[1] - anchorX[0], 160);
    EXPECT_EQ(anchorX[2], anchorX[1]);
    EXPECT_EQ(menu.eGetResultStatus(), STARTUP_STATUS_ONLINE);
}

// The focus effect stands over the focused room's label (the cursor + (126, 202)) and is drawn there:
// the menu advances the effects every frame, so its picture follows its centre from room to room.
TEST_F(StartupMainMenuTest, TheFocusEffectIsDrawnOverTheFocusedRoom)
{
    battle_effects::CBattleEffects effects;
    ASSERT_TRUE(effects.bStart());
    CDavrOpeningStartAnimeDialog menu;
    struct SSeen {
        CNPOINT anchor;
        CNPOINT centre;
        CREGION drawn;
        bool bShown;
    };
    std::vector<SSeen> seen;
    const Action look = [&] {
        const CStartupAnimeView& view = *Menu().pcGetBackdrop();
        const CEffectAnime* focus = view.pcGetFocusEffect();
        ASSERT_NE(focus, nullptr);
        const CREGION& anchor = view.pcGetAnchor()->rcGetArea();
        seen.push_back({CNPOINT(anchor.x, anchor.y), focus->ptGetCenter(), focus->rGetSprite().rcGetArea(),
                        focus->bIsVisible()});
    };
    // The first room focused, then New game, then Online.
    RunMenu(menu, "wait 10\npress RIGHT\nwait 2\npress RIGHT\nwait 2\npress B\nwait 30\n", STARTUP_STATUS_NONE,
            {{9, look}, {13, look}, {17, look}});
    ASSERT_EQ(seen.size(), 3u);
    for (size_t k = 0; k < seen.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(seen[k].bShown);
        EXPECT_EQ(seen[k].centre.x, seen[k].anchor.x + 126);
        EXPECT_EQ(seen[k].centre.y, seen[k].anchor.y + 202);
        // The picture keeps its place around the centre.
        EXPECT_EQ(seen[k].drawn.x - seen[k].centre.x, seen[0].drawn.x - seen[0].centre.x);
        EXPECT_EQ(seen[k].drawn.y - seen[k].centre.y, seen[0].drawn.y - seen[0].centre.y);
    }
    EXPECT_EQ(seen[1].drawn.x - seen[0].drawn.x, 160);
    EXPECT_EQ(seen[2].drawn.x - seen[1].drawn.x, 160);
}

// The room buttons' highlight pulses between the colour levels 104 and 64 at full alpha (a button's
// own pulse falls to alpha 165 and rises to level 90).
TEST_F(StartupMainMenuTest, TheRoomButtonsHighlightPulsesBrightAtFullAlpha)
{
    SScene scene(&m_Heap);
    scene.Run(300);
    CQuorNarButton* load = scene.view.pcGetButton(0);
    ASSERT_NE(load, nullptr);
    ASSERT_EQ(g_WindowSystem.pGetFocusView(), load);
    load->Update(0.5f);  // half a pulse: the highlight at its low point
    const CImageSprite* focus = load->pcPeekFocusSprite(BTN_FOCUS_NORMAL);
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->byGetAlpha(), 255);
    EXPECT_EQ(focus->dwGetColour() & 0xFFu, 64u);
    load->Update(0.5f);  // a whole pulse: the highlight at its top
    EXPECT_EQ(focus->byGetAlpha(), 255);
    EXPECT_EQ(focus->dwGetColour() & 0xFFu, 104u);
}

// Under parental controls the Online room is refused through the error viewer with 1022911 and the
// menu stays; the player then quits.
TEST_F(StartupMainMenuTest, OnlineIsRefusedUnderParentalControls)
{
    // The parental controls of the current account (the account library runs from the save
    // service's start in the program).
    nn::act::Initialize();
    plat::SciSetParental(true, true);
    CDavrOpeningStartAnimeDialog menu;
    ESTARTUP_STATUS afterPush = STARTUP_STATUS_SCENARIO;
    const Action look = [&] { afterPush = Menu().pcGetBackdrop()->eGetStatus(); };
    RunMenu(menu, Room(2) + "press B\nwait 30\n", STARTUP_STATUS_NONE, {{20, look}});
    EXPECT_EQ(afterPush, STARTUP_STATUS_NONE);
    EXPECT_EQ(menu.eGetResultStatus(), STARTUP_STATUS_QUIT);
    EXPECT_EQ(menu.eGetEntry(), GAMECREATE_MAINVIEW_QUIT);
    nn::act::Finalize();
    plat::SciReset();
}

// The scene's step table: what MoveNextCommand reports while and after each status's animation.
TEST_F(StartupMainMenuTest, TheStepTableReportsEachAnimationsEnd)
{
    {
        SCOPED_TRACE("new game");
        SScene scene(&m_Heap);
        scene.Push(4097);
        EXPECT_EQ(scene.view.eGetStatus(), STARTUP_STATUS_NONE) << "pushed in the fade-in";
        scene.Run(300);
        scene.Push(4097);
        EXPECT_EQ(scene.view.eGetStatus(), STARTUP_STATUS_SCENARIO);
        EXPECT_EQ(scene.view.MoveNextCommand(), -1);
        scene.Run(200);
        EXPECT_EQ(scene.view.MoveNextCommand(), -1);
        scene.Run(100);
        EXPECT_EQ(scene.view.MoveNextCommand(), STARTUP_STATUS_SCENARIO);
    }
    {
        SCOPED_TRACE("13: back from force choice to the new officers");
        SScene scene(&m_Heap);
        scene.view.SetNextCommand(STARTUP_STATUS_BACK_TO_OFFICERS);
        scene.Run(100);
        EXPECT_TRUE(scene.view.rGetFade(CStartupAnimeView::FADE_PHASE4).IsAnime());
        EXPECT_EQ(scene.view.MoveNextCommand(), -1);
        scene.Run(300);
        EXPECT_EQ(scene.view.MoveNextCommand(), STARTUP_STATUS_BACK_NEW_OFFICERS);
        EXPECT_EQ(scene.view.eGetStatus(), STARTUP_STATUS_BACK_NEW_OFFICERS);
    }
    {
        SCOPED_TRACE("14: back from the confirmation");
        SScene scene(&m_Heap);
        scene.view.SetNextCommand(STARTUP_STATUS_BACK_SETTINGS);
        EXPECT_EQ(scene.view.MoveNextCommand(), STARTUP_STATUS_SETTINGS);
        EXPECT_EQ(scene.view.eGetStatus(), STARTUP_STATUS_SETTINGS);
    }
    {
        SCOPED_TRACE("6: straight into the game settings");
        SScene scene(&m_Heap);
        scene.view.SetNextCommand(STARTUP_STATUS_AGAIN);
        EXPECT_EQ(scene.view.PrevCommand(), STARTUP_STATUS_SOVEREIGN);
        EXPECT_EQ(scene.view.eGetStatus(), STARTUP_STATUS_SETTINGS);
        // The gates stand at their second stops, the buttons and the bar are out.
        EXPECT_EQ(scene.view.pcGetGate(0)->rcGetArea().x, -160);
        EXPECT_EQ(scene.view.pcGetButton(0)->pcGetBaseSprite()->byGetAlpha(), 0);
        EXPECT_EQ(scene.view.MoveNextCommand(), -1);
        scene.Run(300);
        EXPECT_EQ(scene.view.MoveNextCommand(), STARTUP_STATUS_SETTINGS);
        EXPECT_EQ(scene.view.pcGetGate(0)->byGetAlpha(), 0);
    }
    for (const ESTARTUP_STATUS none : {STARTUP_STATUS_NONE_9, STARTUP_STATUS_NONE_15, static_cast<ESTARTUP_STATUS>(22)}) {
        SScene scene(&m_Heap);
        scene.view.SetNextCommand(none);
        EXPECT_EQ(scene.view.MoveNextCommand(), -1) << none;
    }
    for (const ESTARTUP_STATUS direct : {STARTUP_STATUS_REOPEN, STARTUP_STATUS_CONFIRM, STARTUP_STATUS_SELECTED}) {
        SScene scene(&m_Heap);
        scene.view.SetNextCommand(direct);
        EXPECT_EQ(scene.view.MoveNextCommand(), direct);
    }
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

// Closing for Edit and Options keeps the gates', clouds' and panels' alphas while they move and keeps
// the focused room; Load fades them out.
TEST_F(StartupMainMenuTest, EditAndOptionsKeepTheScenesAlphasWhileItMoves)
{
    const struct {
        uint32_t uiOffset;
        ESTARTUP_STATUS eStatus;
        bool bFades;
        int32_t nRoom;
    } cases[] = {
        {4099, STARTUP_STATUS_EDIT, false, CStartupAnimeView::kRoomEdit},
        {4101, STARTUP_STATUS_OPTIONS, false, CStartupAnimeView::kRoomOptions},
        {4096, STARTUP_STATUS_LOAD, true, CStartupAnimeView::kRoomLoad},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eStatus);
        SScene scene(&m_Heap);
        scene.Run(300);
        scene.view.ChangeRoom(static_cast<int32_t>(c.uiOffset));
        scene.Run(300);
        const int32_t gateX = scene.view.pcGetGate(0)->rcGetArea().x;
        scene.Push(c.uiOffset);
        ASSERT_EQ(scene.view.eGetStatus(), c.eStatus);
        scene.Run(133);
        EXPECT_NE(scene.view.pcGetGate(0)->rcGetArea().x, gateX) << "the gate moves";
        EXPECT_EQ(scene.view.pcGetGate(0)->byGetAlpha() == 255, !c.bFades);
        EXPECT_EQ(scene.view.pcGetCloud(0)->byGetAlpha() == 255, !c.bFades);
        EXPECT_EQ(scene.view.pcGetRoom(c.nRoom)->isVisible(), !c.bFades);
        scene.Run(200);
        EXPECT_EQ(scene.view.MoveNextCommand(), c.eStatus);
    }
}

// After a backward phase 0 (back from the scenario choice) the buttons' fade stands reversed: choosing
// Load then fades the buttons in (M1 from 0 to 255) while the gates fade out with the rest of the scene.
TEST_F(StartupMainMenuTest, LoadAfterABackwardPhaseZeroFadesTheButtonsIn)
{
    SScene scene(&m_Heap);
    scene.Run(300);
    scene.view.ResetAnime(1);
    scene.Run(300);
    ASSERT_EQ(scene.view.pcGetButton(0)->pcGetBaseSprite()->byGetAlpha(), 255) << "the buttons came back";
    scene.view.ClearNextCommand();
    scene.Push(4096);
    ASSERT_EQ(scene.view.eGetStatus(), STARTUP_STATUS_LOAD);
    scene.Run(33);
    const int32_t buttonEarly = scene.view.pcGetButton(0)->pcGetBaseSprite()->byGetAlpha();
    const int32_t gateEarly = scene.view.pcGetGate(0)->byGetAlpha();
    scene.Run(100);
    const int32_t buttonLater = scene.view.pcGetButton(0)->pcGetBaseSprite()->byGetAlpha();
    const int32_t gateLater = scene.view.pcGetGate(0)->byGetAlpha();
    EXPECT_LT(buttonEarly, buttonLater) << "the buttons fade in";
    EXPECT_LT(buttonEarly, 128);
    EXPECT_GT(gateEarly, gateLater) << "the gates fade out";
    scene.Run(300);
    EXPECT_EQ(scene.view.MoveNextCommand(), STARTUP_STATUS_LOAD);
    EXPECT_EQ(scene.view.pcGetButton(0)->pcGetBaseSprite()->byGetAlpha(), 255);
}

// ChangeRoom(4102) makes the room of Quit current: it has no picture, so every room is hidden.
TEST_F(StartupMainMenuTest, TheQuitRoomHidesEveryRoom)
{
    SScene scene(&m_Heap);
    scene.Run(300);
    scene.view.ChangeRoom(4097);
    EXPECT_TRUE(scene.view.pcGetRoom(CStartupAnimeView::kRoomNewGame)->isVisible());
    scene.view.ChangeRoom(static_cast<int32_t>(CStartupAnimeView::kQuitId));
    EXPECT_EQ(scene.view.nGetCurrentRoom(), CStartupAnimeView::kRoomQuit);
    EXPECT_EQ(scene.view.pcGetRoom(CStartupAnimeView::kRoomQuit), nullptr);
    for (int32_t r = 0; r < CStartupAnimeView::kRoomQuit; ++r) {
        EXPECT_FALSE(scene.view.pcGetRoom(r)->isVisible()) << r;
    }
    scene.view.ChangeRoom(4000);
    EXPECT_EQ(scene.view.nGetCurrentRoom(), -1);
}

// The cancel button does nothing while no command is ready: the menu stays open.
TEST_F(StartupMainMenuTest, CancelDoesNothingWhileNoCommandIsReady)
{
    CDavrOpeningStartAnimeDialog menu;
    bool open = false;
    const Action cancel = [&] {
        Menu().EnterCancelButton();
        open = g_WindowSystem.pGetModalView() == &Menu() && Menu().isOpen();
    };
    RunMenu(menu, "wait 12\npress B\nwait 30\n", STARTUP_STATUS_NONE, {{4, cancel}});
    EXPECT_TRUE(open);
    EXPECT_EQ(menu.eGetResultStatus(), STARTUP_STATUS_QUIT);
}

}  // namespace startup_main_menu_test
