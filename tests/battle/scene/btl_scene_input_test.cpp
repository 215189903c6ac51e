// The player's battle input over a fixture battle whose player commands army 0 (slots 0 and 1 of side
// 0 against slot 16): the pad's buttons in the four operation modes, the holds on input, selection and
// orders through the order entry (paused orders marked), the expert targets, way-points, clicks and
// double clicks, the range selection with its frame and points off the screen, the edge scrolling and
// the camera slide, the camera's display area, the touch glide and the zoom.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_arrow_manager.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/btl_route_pictures.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_soldier.h"
#include "battle/scene/btl_camera_manager.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_sound_manager.h"
#include "battle/ui/btl_battle_menus.h"
#include "gamedata/stand_in_journal.h"
#include "ui/dialogs/font_select_view.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/event_record.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"

#include "battle/battle_fixture.h"
#include "support/test_heap.h"
#include "core/system/system_test_support.h"
#include "support/battle_field_world.h"

namespace btl_scene_input_test {

using battle_test::CBattleTest;
using J = SBtlInputState;

constexpr uint32_t kA = WIDGET_PADFLAG_RR;
constexpr uint32_t kL = WIDGET_PADFLAG_L1;
constexpr uint32_t kR = WIDGET_PADFLAG_R1;
constexpr uint32_t kZL = WIDGET_PADFLAG_L2;
constexpr uint32_t kZR = WIDGET_PADFLAG_R2;
constexpr uint8_t kOpenGround = 4;
// A field point a few squares from the units, square (100, 100).
const CNPOINT kPoint(100 * 50 * 1024 + 25600, 100 * 50 * 1024 + 25600);

// The 2-D sounds the scene plays.
std::vector<int32_t> s_Sounds;
const SBtlSoundOutput kSoundRecorder{
    [](int32_t, int32_t, int32_t, float, float, float) { return true; }, [](int32_t, int32_t) {},
    [](int32_t) { return false; }, [](int32_t, float, float, float) {},
    [](float*, float*, float*) { return false; },
    [](int32_t effect, int32_t) {
        s_Sounds.push_back(effect);
        return 0;
    }};

// The function menu's wait: the menu's run recorded with the scene's actions, then closed with B.
int32_t nCloseMenu()
{
    CView* modal = g_WindowSystem.pGetModalView();
    if (modal != nullptr && modal->uiGetId() == 4096) {
        g_StandInJournal.Record("CBtlKinouWin::DoModal");
        static_cast<CBtlKinouWin*>(modal)->on_rd_up(nullptr);
    } else {
        CInpEvent::s_bCancel = 1;
    }
    return 0;
}

class BtlSceneInputTest : public CBattleTest {
protected:
    void SetUp() override {
        CBattleTest::SetUp();
        CInpEvent::SetFrame(&nCloseMenu);
        m_pSavedFinder = g_pBtlPathFinder;
        g_pBtlPathFinder = m_pFinder.get();
        m_pSavedCamera = g_pBtlCameraManager;
        g_pBtlCameraManager = &m_Camera;
        for (SSqrAttr& attr : btl_map_grid::GetSqrAttrTable()) {
            attr = SSqrAttr{};
            attr.Set<SSqrAttr::kTerrain>(kOpenGround);
        }
        // The pad manager over a system of the test's own when there is none.
        if (CCafePadManager::pGetInstance() == nullptr) {
            if (ovra::CCafeSystem::pGetSystem() == nullptr) {
                m_pSystemBlock = plat::pHeapAllocAligned(kSystemBlockSize, 64);
                const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
                ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pSystemBlock, kSystemBlockSize, &params), nullptr);
            }
            m_bOwnPads = CCafePadManager::bInitInstance();
        }
        ASSERT_NE(CCafePadManager::pGetInstance(), nullptr);
        Hold(0);
        SetBtlSoundOutput(&kSoundRecorder);
        s_Sounds.clear();
        m_Param = Record(1000, 1000, {0, 10});
        ASSERT_TRUE(m_Param.psGetUnitSrc(0, 1)->bCreate(static_cast<EPerson>(100), static_cast<EHeika>(0), 1000, 0));
        // The battle builds the grid over the open ground.
        CreateScene(m_Param, 0, 0);
        ASSERT_EQ(m_pFinder->pGetAllocator(), m_Main.pGet());
        for (const int32_t slot : {0, 1, 16}) {
            const CNPOINT square(90 + slot / 8, 90 + slot % 8);
            m_Units.bInitializePosition(static_cast<uint32_t>(slot),
                                        CNPOINT(square.x * 51200 + 25600, square.y * 51200 + 25600), CNPOINT(32768, 0));
        }
        // The opening has played: the council view is gone and input is open.
        m_Scene.SetCouncilView(0);
        m_Scene.SetBattleInputOpen(1);
        // The camera-slide option as a test before may have left it in the system data.
        m_Scene.SetCameraSlide(0);
        Mode(0);
        g_StandInJournal.Clear();
    }
    void TearDown() override {
        CInpEvent::SetFrame(nullptr);
        CBtlIninMenu::rGetMenu().Destroy();
        Hold(0);
        SetBtlSoundOutput(nullptr);
        pGetGame()->SetBtlOpeMode(static_cast<EBtlOpeMode>(1));
        // The scene's end writes its options back into the system data: none is left on.
        m_Scene.SetCameraSlide(0);
        CBattleTest::TearDown();
        m_pFinder->Destroy();
        g_pBtlPathFinder = m_pSavedFinder;
        g_pBtlCameraManager = m_pSavedCamera;
        if (m_bOwnPads) {
            CCafePadManager::TermInstance();
        }
        if (m_pSystemBlock != nullptr) {
            systest::DropSystem();
            plat::HeapFree(m_pSystemBlock);
        }
    }
    // The pad buttons held now.
    static void Hold(uint32_t buttons) {
        CCafePadManager* pads = CCafePadManager::pGetInstance();
        pads->bValid = 1;
        pads->dwWidgetHold = buttons;
    }
    static void Mode(int32_t mode) { pGetGame()->SetBtlOpeMode(static_cast<EBtlOpeMode>(mode)); }
    CUnitFormation& Unit(int32_t slot) { return *m_Units.pcGetUnit(slot); }
    // The figures of the fixture's units placed on the screen as a draw would place them: each cell's
    // first figure a 24 x 40 region standing on its screen point.
    void PlaceFigures() {
        for (const int32_t slot : {0, 1, 16}) {
            for (int32_t k = 0; k < Unit(slot).nGetFigureNum(); ++k) {
                CUnitSoldier* soldier = Unit(slot).pcGetFigure(k);
                CNPOINT screen;
                m_Units.MilliMeterToScreen(&screen, soldier->ptGetDisplayPos());
                soldier->SetScreenPlace(screen, CREGION(screen.x - 12, screen.y - 36, kFigureWidth, kFigureHeight));
            }
        }
    }
    static constexpr int32_t kFigureWidth = 24;
    static constexpr int32_t kFigureHeight = 40;
    bool bSelected(int32_t slot) { return (Unit(slot).dwGetDispFlags() & CUnitFormation::kDispSelected) != 0; }
    // One 16 ms frame of the scene without the camera-slide option, the pointer then hidden: the
    // cursor's place is the one kept (ptSavedCursor), which the edge tests set.
    void StepEdgeFrame() {
        m_Scene.SetCameraSlide(0);
        m_Clock.uiNow += 16;
        ASSERT_TRUE(m_Scene.bUpdate(0));
        ASSERT_EQ(m_Scene.nGetFrameDelta(), 16);
        m_Scene.HideMouse();
    }
    // The recorded calls of the bars and of the scene's least actions, in order.
    static std::vector<std::string> Actions() {
        std::vector<std::string> out;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            const std::string name = call->pszName;
            if (name.rfind("CBtlSceneManager::", 0) == 0 || name.rfind("CBtlIninMenu::", 0) == 0 ||
                name.rfind("CBtlKinouWin::", 0) == 0) {
                out.push_back(name.substr(name.find("::") + 2));
            }
        }
        return out;
    }
    // The orders of side 0 waiting in the queues (the immediate queue's first): run now, their type,
    // step and parameters.
    struct SOrder {
        int32_t nType;
        int32_t nTick;
        std::vector<int32_t> params;
    };
    std::vector<SOrder> Pending() {
        std::vector<SOrder> out;
        struct SSeen {
            std::vector<SOrder>* pOut;
        } seen{&out};
        m_Units.SetOrderObserver(
            [](void* context, const CBtlCommand& order, int32_t side, char) {
                if (side == 0) {
                    static_cast<SSeen*>(context)->pOut->push_back(
                        SOrder{order.eCommand, order.nTick, {order.anParam[0], order.anParam[1], order.anParam[2]}});
                }
            },
            &seen);
        m_Units.rGetImmediateQueue().Execute(0x7FFFFFFF, 0, 1);
        m_Units.rGetMainQueue().Execute(0x7FFFFFFF, 0, 1);
        m_Units.SetOrderObserver(nullptr, nullptr);
        return out;
    }

    std::unique_ptr<CBtlPathFinder> m_pFinder = std::make_unique<CBtlPathFinder>();
    CBtlPathFinder* m_pSavedFinder = nullptr;
    CBtlCameraManager m_Camera;
    CBtlCameraManager* m_pSavedCamera = nullptr;
    CBtlSceneManager::SInitParam m_Param;
    bool m_bOwnPads = false;
    static constexpr uint32_t kSystemBlockSize = 4u << 20;
    void* m_pSystemBlock = nullptr;
    EVENT_DATA m_Event{};
};

// The buttons of the pad table, each in the modes it differs in: what the scene asks of the bars and of
// the battle actions, with the buttons held at the event.
TEST_F(BtlSceneInputTest, EachButtonActsAsItsOperationModeSays) {
    using Handler = int32_t (CBtlSceneManager::*)(EVENT_DATA*);
    struct SCase {
        const char* pszName;
        int32_t nMode;
        Handler pHandler;
        uint32_t uiHeld;
        std::vector<std::string> expected;
    };
    const std::vector<SCase> cases = {
        {"X mode 0: the locks only", 0, &CBtlSceneManager::on_ru_down, 0, {}},
        {"X mode 1: the beginner's decide", 1, &CBtlSceneManager::on_ru_down, 0,
         {}},
        {"X mode 2: the expert's decide", 2, &CBtlSceneManager::on_ru_down, 0, {}},
        {"X mode 3 with L: nothing", 3, &CBtlSceneManager::on_ru_down, kL, {}},
        {"B mode 0: the selection cancelled", 0, &CBtlSceneManager::on_rd_down, 0,
         {}},
        {"B mode 1: only remembered", 1, &CBtlSceneManager::on_rd_down, 0, {}},
        {"B mode 2 with L: the camera to the current unit", 2, &CBtlSceneManager::on_rd_down, kL,
         {}},
        {"B up mode 0: nothing more", 0, &CBtlSceneManager::on_rd_up, 0, {}},
        {"Y mode 0: no tactic without a selected unit", 0, &CBtlSceneManager::on_rl_down, 0, {}},
        {"Y mode 1: no tactic without a selected unit", 1, &CBtlSceneManager::on_rl_down, 0, {}},
        {"Y mode 2 with L: the focused unit's tactic", 2, &CBtlSceneManager::on_rl_down, kL, {}},
        {"L mode 0 alone: a jump to a waiting unit", 0, &CBtlSceneManager::on_l1_down, kL,
         {}},
        {"L mode 0 with R: no jump of its own", 0, &CBtlSceneManager::on_l1_down, kL | kR, {}},
        {"L mode 2: the friends' cursor", 2, &CBtlSceneManager::on_l1_down, kL,
         {}},
        {"L up mode 2: the last selected", 2, &CBtlSceneManager::on_l1_up, 0,
         {}},
        {"R mode 1 alone: a jump to a busy unit", 1, &CBtlSceneManager::on_r1_down, kR,
         {}},
        {"R mode 2: the enemy bar's cursor", 2, &CBtlSceneManager::on_r1_down, kR, {}},
        {"R up mode 3: the enemy cursor hidden", 3, &CBtlSceneManager::on_r1_up, 0, {}},
        // (ZL and ZR also check the online retreat chord, which an offline battle does not take.)
        {"ZL mode 0: nothing offline", 0, &CBtlSceneManager::on_l2_down, kZL, {}},
        {"ZL mode 2: group selection", 2, &CBtlSceneManager::on_l2_down, kZL, {}},
        {"ZR mode 2: the locks dropped", 2, &CBtlSceneManager::on_r2_down, kZR, {}},
        {"+ : the function menu", 1, &CBtlSceneManager::on_st_down, 0, {"DoModal"}},
        {"up mode 0: all selected", 0, &CBtlSceneManager::on_lu_down, 0,
         {}},
        {"up mode 2: all selected, cursor kept", 2, &CBtlSceneManager::on_lu_down, 0,
         {}},
        {"up with ZR held: nothing selected", 0, &CBtlSceneManager::on_lu_down, kZR, {}},
        {"down mode 1: none selected", 1, &CBtlSceneManager::on_ld_down, 0,
         {}},
        {"right mode 2 with L: the focus moves", 2, &CBtlSceneManager::on_lr_down, kL,
         {}},
        {"right mode 2 with R: the enemy cursor moves", 2, &CBtlSceneManager::on_lr_down, kR,
         {}},
        {"left stick press mode 0: the other army", 0, &CBtlSceneManager::on_l3_down, 0, {}},
        {"right stick press: the enemy's other army", 2, &CBtlSceneManager::on_r3_down, 0, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Mode(c.nMode);
        Hold(c.uiHeld);
        g_StandInJournal.Clear();
        EXPECT_EQ((m_Scene.*c.pHandler)(&m_Event), 0);
        EXPECT_EQ(Actions(), c.expected);
        m_Scene.rGetInput() = SBtlInputState{};
        m_Scene.rGetInput().ptSavedCursor = CNPOINT(640, 360);
    }
}

// The pending presses of the standard schemes: L alone starts its jump and its release finishes it;
// ZL's release opens the delegation dialog; ZR's press steps the fort focus and its release jumps the
// camera; A in mode 0 with units selected decides (the order), and ZL+ZR with A in the expert schemes
// opens the delegation dialog.
TEST_F(BtlSceneInputTest, PressesAndReleasesPairUp) {
    Hold(kL);
    m_Scene.on_l1_down(&m_Event);
    EXPECT_EQ(m_Scene.nGetJumpState(J::JUMP_L_ALONE), 1);
    Hold(0);
    g_StandInJournal.Clear();
    m_Scene.on_l1_up(&m_Event);
    EXPECT_EQ(Actions(), (std::vector<std::string>{}));
    EXPECT_EQ(m_Scene.nGetJumpState(J::JUMP_L_ALONE), 0);

    Hold(kZL);
    m_Scene.on_l2_down(&m_Event);
    Hold(0);
    g_StandInJournal.Clear();
    m_Scene.on_l2_up(&m_Event);
    EXPECT_EQ(CBtlIninMenu::rGetMenu().isOpen(), 1);
    CBtlIninMenu::rGetMenu().Destroy();

    // A with units selected: the president's decide gives the order at the cursor.
    m_Scene.on_lu_down(&m_Event);
    Hold(kA);
    m_Scene.on_rr_down(&m_Event);
    EXPECT_EQ(m_Scene.nGetJumpState(J::JUMP_A), 1);
    EXPECT_EQ(m_Scene.nGetJumpState(J::JUMP_A_NO_SELECTION), 0);
    EXPECT_EQ(m_Scene.rGetInput().nPresidentDecided, 1);

    Mode(2);
    Hold(kZL | kZR);
    g_StandInJournal.Clear();
    s_Sounds.clear();
    m_Scene.on_rr_up(&m_Event);
    EXPECT_EQ(CBtlIninMenu::rGetMenu().isOpen(), 1);
    CBtlIninMenu::rGetMenu().Destroy();
    EXPECT_EQ(s_Sounds, (std::vector<int32_t>{1}));
}

// No button acts before battle input opens, while the council view shows, once the end is requested;
// the pointer's orders are held without display, while a cut-in is queued, a duel runs or a prompt is
// open; a player
// without an army only changes the speed.
TEST_F(BtlSceneInputTest, InputIsHeldWhileItMayNotAct) {
    struct SCase {
        const char* pszName;
        void (*pfnSet)(CBtlSceneManager&, bool on);
    };
    const std::vector<SCase> cases = {
        {"before input opens", [](CBtlSceneManager& s, bool on) { s.SetBattleInputOpen(on ? 0 : 1); }},
        {"council view", [](CBtlSceneManager& s, bool on) { s.SetCouncilView(on ? 1 : 0); }},
        {"end requested",
         [](CBtlSceneManager& s, bool on) {
             s.SetStateFlags(on ? s.uiGetStateFlags() | CBtlSceneManager::kStateEndRequested
                                : s.uiGetStateFlags() & ~CBtlSceneManager::kStateEndRequested);
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        c.pfnSet(m_Scene, true);
        g_StandInJournal.Clear();
        m_Scene.on_lu_down(&m_Event);
        m_Scene.on_rl_down(&m_Event);
        m_Scene.on_ru_down(&m_Event);
        EXPECT_TRUE(Actions().empty());
        EXPECT_FALSE(bSelected(0));
        c.pfnSet(m_Scene, false);
    }
    // The units selected, the orders of the pointer are held while input is.
    m_Scene.on_lu_down(&m_Event);
    ASSERT_TRUE(bSelected(0));
    Pending();
    struct SHold {
        const char* pszName;
        void (*pfnSet)(CBtlSceneManager&, CBtlDirectionManager&, bool on);
    };
    const std::vector<SHold> holds = {
        {"a battle without display",
         [](CBtlSceneManager& s, CBtlDirectionManager&, bool on) { s.SetMapWar(on ? 1 : 0); }},
        {"a cut-in queued",
         [](CBtlSceneManager&, CBtlDirectionManager& c, bool on) {
             if (on) {
                 c.SetDirectionData(DIRECTION_WAIT, 500);
             } else {
                 c.Initialize();
             }
         }},
        {"a duel", [](CBtlSceneManager& s, CBtlDirectionManager&, bool on) { s.SetRunningSingleCombat(on ? 1 : 0); }},
        {"a prompt", [](CBtlSceneManager& s, CBtlDirectionManager&, bool on) { s.SetBattlePromptOpen(on ? 1 : 0); }},
    };
    for (const SHold& h : holds) {
        SCOPED_TRACE(h.pszName);
        h.pfnSet(m_Scene, m_Cutins, true);
        EXPECT_TRUE(m_Scene.isInputInhibitedForUnit());
        m_Units.OnMouseRightUp(CNPOINT(640, 360), 0);
        m_Scene.OnMouseRightUp(&m_Event);
        EXPECT_TRUE(Pending().empty());
        h.pfnSet(m_Scene, m_Cutins, false);
    }
    m_Units.OnMouseRightUp(CNPOINT(640, 360), 0);
    EXPECT_FALSE(Pending().empty());

    // Watching without an army: the pad's unit buttons do nothing, left and right still change the speed.
    m_Scene.SetUserArmies(-1, -1);
    g_StandInJournal.Clear();
    m_Scene.on_lu_down(&m_Event);
    m_Scene.on_rl_down(&m_Event);
    EXPECT_TRUE(Actions().empty());
    m_Scene.SetGameSpeed(0);
    m_Scene.on_lr_down(&m_Event);
    EXPECT_EQ(m_Scene.nGetBattleSpeed(), 1);
}

// The game speed stays within 0..2 and every press plays sound 6; online it never changes.
TEST_F(BtlSceneInputTest, TheGameSpeedStaysWithinItsRange) {
    m_Scene.SetGameSpeed(2);
    m_Scene.on_lr_down(&m_Event);
    EXPECT_EQ(m_Scene.nGetBattleSpeed(), 2);
    m_Scene.on_ll_down(&m_Event);
    m_Scene.on_ll_down(&m_Event);
    m_Scene.on_ll_down(&m_Event);
    EXPECT_EQ(m_Scene.nGetBattleSpeed(), 0);
    EXPECT_EQ(s_Sounds, (std::vector<int32_t>{6, 6, 6, 6}));
    m_Scene.SetOnlineType(3);
    m_Scene.on_lr_down(&m_Event);
    EXPECT_EQ(m_Scene.nGetBattleSpeed(), 0);
}

// Up selects all the player's units (sound 4); an order at a point sends them there through the order
// entry, with the point shown at the units; given while paused the order carries the paused mark and
// waits for the paused pass.
TEST_F(BtlSceneInputTest, SelectedUnitsMoveByTheOrderEntryAndPausedOrdersAreMarked) {
    m_Scene.on_lu_down(&m_Event);
    EXPECT_TRUE(bSelected(0));
    EXPECT_TRUE(bSelected(1));
    EXPECT_FALSE(bSelected(16));
    EXPECT_EQ(s_Sounds, (std::vector<int32_t>{4}));
    // Up also cleared the way-points, by order.
    ASSERT_EQ(Pending().size(), 1u);
    const uint32_t both = 0x3;
    m_Units.UpdateCommandInput(kPoint, 0, 0);
    EXPECT_NE(Unit(0).dwGetState() & CUnitFormation::kUnitDestinationShown, 0u);
    const CNPOINT shown = Unit(0).ptGetDestination();
    std::vector<SOrder> orders = Pending();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].nType, BTL_COMMAND_MOVE);
    EXPECT_EQ(orders[0].params[0], static_cast<int32_t>(both));
    EXPECT_EQ(shown, CNPOINT(orders[0].params[1], orders[0].params[2]));

    // Paused offline, on a frame of the step: the order waits for the paused pass.
    ASSERT_TRUE(bFrame(100));
    m_Scene.SetPaused(1);
    ASSERT_TRUE(bFrame(100));
    m_Units.UpdateCommandInput(kPoint, 0, 0);
    // Given with the pause flag, the order goes to the immediate queue.
    CBtlCommandQueue& queue = m_Units.rGetImmediateQueue();
    const uint32_t given = queue.uiGetPending(0);
    ASSERT_GT(given, 0u);
    queue.Execute(m_Scene.nGetOrderStep() + 5, 0, 0);
    EXPECT_EQ(queue.uiGetPending(0), given);
    orders = Pending();
    ASSERT_FALSE(orders.empty());
    EXPECT_EQ(orders[0].nType, BTL_COMMAND_MOVE);
    EXPECT_EQ(orders[0].nTick, m_Scene.nGetOrderStep() | CBtlCommand::kPausedBit);
}

// The way-points: each right-button release with the way-point flag adds one order and one provisional
// point at every selected unit; clearing them gives one order for the units that hold some.
TEST_F(BtlSceneInputTest, WayPointsChainAndClear) {
    m_Scene.on_lu_down(&m_Event);
    Pending();
    const CNPOINT second(kPoint.x + 51200, kPoint.y);
    m_Units.UpdateCommandInput(kPoint, 0, 1);
    m_Units.UpdateCommandInput(second, 0, 1);
    EXPECT_EQ(Unit(0).nGetMiddleTargetVirtualNum(), 2);
    std::vector<SOrder> orders = Pending();
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0].nType, BTL_COMMAND_MOVE_MIDDLE);
    EXPECT_EQ(orders[1].nType, BTL_COMMAND_MOVE_MIDDLE);
    EXPECT_EQ(Unit(0).nGetMiddleTargetNum(), 2);
    m_Units.ClearMiddleTargetAll();
    EXPECT_EQ(Unit(0).nGetMiddleTargetVirtualNum(), 0);
    orders = Pending();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].nType, BTL_COMMAND_DELETE_MIDDLE_TARGET);
    EXPECT_EQ(orders[0].params[0], 0x3);
}

// The expert schemes' targets: the enemy bar's target cursor names a unit (an attack on its id); ZR
// picks the focused fort (an attack on 38 + its slot while it stands, never once it has fallen).
TEST_F(BtlSceneInputTest, ExpertTargetsAttackAUnitOrAFort) {
    Mode(2);
    m_Scene.on_lu_down(&m_Event);
    Pending();
    m_Units.SetSeenMask(0, 1u << 16);
    m_Scene.rGetCommandWindow(1).SetTargetCursor(1, 16);
    m_Units.UpdateCommandInput(kPoint, 0, 0);
    EXPECT_EQ(Unit(0).pcGetDestinationObj(), &Unit(16));
    std::vector<SOrder> orders = Pending();
    ASSERT_FALSE(orders.empty());
    EXPECT_EQ(orders[0].nType, BTL_COMMAND_ATTACK);
    EXPECT_EQ(orders[0].params[1], 16);
    m_Scene.rGetCommandWindow(1).SetTargetCursor(0, -1);

    struct SCase {
        const char* pszName;
        int32_t nDurability;
        int32_t nType;
    };
    for (const SCase& c : {SCase{"standing", 500, BTL_COMMAND_ATTACK}, SCase{"fallen", 0, BTL_COMMAND_NULL}}) {
        SCOPED_TRACE(c.pszName);
        SetFort(2, 1, c.nDurability, 0);
        m_Scene.SortFortsAndHeadQuarters();
        while (m_Scene.pcGetSortedFort(m_Scene.nGetHomeFortIndex()) != &m_aForts[2]) {
            m_Scene.SetFocusNextFortOrHeadQuarter(1);
        }
        Hold(kZR);
        m_Units.UpdateCommandInput(kPoint, 0, 0);
        Hold(0);
        orders = Pending();
        const bool attack = !orders.empty() && orders[0].nType == BTL_COMMAND_ATTACK;
        EXPECT_EQ(attack, c.nType == BTL_COMMAND_ATTACK);
        if (attack) {
            EXPECT_EQ(orders[0].params[1], CBtlCommand::kTargetFort + 2);
        }
    }
}

// A range selection of zero width or height selects what lies at its point; points off the screen
// are taken at the screen's edge (the units here stand at the screen's corner: no map).
TEST_F(BtlSceneInputTest, RangeSelectionOfNoSizeIsAPointAndPointsOffTheScreenAreClamped) {
    PlaceFigures();
    SBtlInputState& input = m_Scene.rGetInput();
    input.nRangeSelect = 1;
    struct SCase {
        const char* pszName;
        CNPOINT ptStart;
        CNPOINT ptAt;
        bool bPending;
        CREGION rgSelect;
    };
    for (const SCase& c : {SCase{"a point on the units", {0, 0}, {0, 0}, true, {0, 0, 0, 0}},
                           SCase{"a line through them", {0, 0}, {0, 300}, true, {0, 0, 0, 300}},
                           SCase{"a point beside them", {200, 200}, {200, 200}, false, {200, 200, 0, 0}},
                           SCase{"off the screen", {-40, -30}, {5000, 9000}, true, {0, 0, 1279, 719}}}) {
        SCOPED_TRACE(c.pszName);
        input.ptRangeStart = CBtlSceneManager::ptClampToScreen(c.ptStart);
        m_Units.OnMouseMove(c.ptAt, 1);
        EXPECT_EQ((Unit(0).dwGetDispFlags() & CUnitFormation::kDispPending) != 0, c.bPending);
        EXPECT_EQ(input.rgSelect, c.rgSelect);
    }
    m_Units.OnMouseLeftUp(CNPOINT(-5, -5));
    EXPECT_TRUE(bSelected(0));
    EXPECT_EQ(CBtlSceneManager::ptClampToScreen(CNPOINT(-1, 720)), CNPOINT(0, 719));
}

// The cursor at the left edge: x = 31 gathers the frame's scroll (8 pixels at scroll speed 0 and a
// 16 ms frame), the second frame sends the camera 16 pixels; x = 32 and 33 lie inside and scroll
// nothing. Until the battle UI is first shown face button 0 counts as dragged and the edge sends
// nothing.
TEST_F(BtlSceneInputTest, TheCursorScrollsTheCameraOnlyWithinTheEdgeBand) {
    ASSERT_EQ(m_Scene.nGetScrollSpeed(), 0);
    ASSERT_NO_FATAL_FAILURE(StepEdgeFrame());
    SBtlInputState& input = m_Scene.rGetInput();
    ASSERT_EQ(input.nDragButton, 0);
    input.ptSavedCursor = CNPOINT(31, 360);
    for (int32_t frame = 0; frame < 2; ++frame) {
        m_Scene.CameraMoveWithCursor();
    }
    EXPECT_EQ(m_Camera.rGetCommand().nKind, SFocusCommand::kNone);
    // As after the opening cut-in, which shows the battle UI.
    input.nDragButton = -1;
    input.ptEdgeAccum = CNPOINT(0, 0);
    for (const int32_t x : {32, 33}) {
        input.ptSavedCursor = CNPOINT(x, 360);
        m_Scene.CameraMoveWithCursor();
        EXPECT_EQ(input.ptEdgeAccum, CNPOINT(0, 0)) << x;
    }
    m_Camera.ClearCommand();
    input.ptSavedCursor = CNPOINT(31, 360);
    m_Scene.CameraMoveWithCursor();
    EXPECT_EQ(input.ptEdgeAccum, CNPOINT(-8, 0));
    EXPECT_EQ(m_Camera.rGetCommand().nKind, SFocusCommand::kNone);
    m_Scene.CameraMoveWithCursor();
    EXPECT_EQ(m_Camera.rGetCommand().nKind, SFocusCommand::kScroll);
    EXPECT_EQ(m_Camera.rGetCommand().ptOffset, CNPOINT(-16, 0));
    EXPECT_EQ(input.ptEdgeAccum, CNPOINT(0, 0));
    // With the camera-slide option the edge gathers nothing.
    m_Scene.SetCameraSlide(1);
    m_Scene.CameraMoveWithCursor();
    EXPECT_EQ(input.ptEdgeAccum, CNPOINT(0, 0));
}

// The cursor held at an edge scrolls the camera steadily: a second at 60 frames a second moves it by the
// 480 pixels gathered (8 a frame at scroll speed 0), each send applied at once; the next send would
// replace a gliding record before it had moved. Away from the edge the camera stays.
TEST_F(BtlSceneInputTest, TheCursorHeldAtTheEdgeScrollsTheCameraAsItGathers) {
    ASSERT_NO_FATAL_FAILURE(StepEdgeFrame());
    SBtlInputState& input = m_Scene.rGetInput();
    input.nDragButton = -1;
    input.ptEdgeAccum = CNPOINT(0, 0);
    m_Camera.ClearCommand();
    const CNPOINT start(2000, 1500);
    m_Camera.SetFocusDirect(start);
    ASSERT_EQ(m_Camera.ptGetFocus(), start);
    const unsigned int frame = 16;
    struct SEdge {
        const char* pszName;
        CNPOINT ptCursor;
        CNPOINT ptMoved;
    };
    const SEdge edges[] = {
        {"left", CNPOINT(31, 360), CNPOINT(-480, 0)},
        {"bottom", CNPOINT(640, 688), CNPOINT(0, 480)},
        {"inside", CNPOINT(640, 360), CNPOINT(0, 0)},
    };
    for (const SEdge& edge : edges) {
        m_Camera.SetFocusDirect(start);
        input.ptSavedCursor = edge.ptCursor;
        for (int32_t i = 0; i < 60; ++i) {
            m_Scene.CameraMoveWithCursor();
            m_Camera.Update(frame);
        }
        EXPECT_EQ(m_Camera.ptGetFocus() - start, edge.ptMoved) << edge.pszName;
        EXPECT_EQ(input.ptEdgeAccum, CNPOINT(0, 0)) << edge.pszName;
    }
}

// Touch: a drag step scrolls at most 32 pixels; a flick glides, losing about 20 pixels of speed a
// frame without changing sign, and a tap stops it.
TEST_F(BtlSceneInputTest, TouchDragsScrollAndFlicksGlideToRest) {
    m_Event.touch.dx = 100;
    m_Event.touch.dy = -7;
    m_Scene.on_drag(&m_Event);
    EXPECT_EQ(m_Camera.rGetCommand().ptOffset, CNPOINT(32, -7));
    EXPECT_EQ(m_Camera.rGetCommand().nInstant, 1);
    struct SCase {
        CNPOINT ptVelocity;
        std::vector<int32_t> steps;
    };
    for (const SCase& c : {SCase{{30, 0}, {30, 10}}, SCase{{-45, 0}, {-45, -25, -5}}}) {
        m_Event.touch.dx = c.ptVelocity.x;
        m_Event.touch.dy = c.ptVelocity.y;
        m_Scene.on_flick(&m_Event);
        std::vector<int32_t> steps;
        for (int32_t frame = 0; m_Scene.rGetInput().nKansei != 0 && frame < 20; ++frame) {
            m_Scene.UpdateKanseiScroll();
            steps.push_back(m_Camera.rGetCommand().ptOffset.x);
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(m_Scene.rGetInput().ptKanseiVelocity, CNPOINT(0, 0));
    }
    // A steep flick keeps its x until the angle flattens.
    m_Scene.StartKanseiScroll(CNPOINT(5, 1000));
    m_Scene.UpdateKanseiScroll();
    EXPECT_EQ(m_Scene.rGetInput().ptKanseiVelocity, CNPOINT(5, 981));
    m_Scene.on_tap(&m_Event);
    EXPECT_EQ(m_Scene.rGetInput().nKansei, 0);
}

// The right stick zooms one level per event between -5 and 10, not while A is held.
TEST_F(BtlSceneInputTest, TheRightStickZoomsWithinItsLevels) {
    m_Scene.ChangeZoom(0);
    m_Event.fRStickY = -0.5f;
    for (int32_t i = 0; i < 14; ++i) {
        m_Scene.on_rs_down(&m_Event);
    }
    EXPECT_EQ(m_Scene.nGetZoomLevel(), 10);
    m_Event.fRStickY = 0.5f;
    Hold(kA);
    m_Scene.on_rs_down(&m_Event);
    EXPECT_EQ(m_Scene.nGetZoomLevel(), 10);
    Hold(0);
    for (int32_t i = 0; i < 20; ++i) {
        m_Scene.on_rs_down(&m_Event);
    }
    EXPECT_EQ(m_Scene.nGetZoomLevel(), -5);
    EXPECT_EQ(m_Camera.eGetZoomLevel(), static_cast<EZoomLevel>(-5));
}

// A press and release on one's own unit in mode 0 makes it the only selected unit with sound 1; again it
// changes nothing and plays nothing. A double click on it selects all the player's units on the screen;
// on an enemy unit it does nothing. (Without a map every unit stands at the screen's corner.)
TEST_F(BtlSceneInputTest, APointerClickSelectsOneUnitAndADoubleClickAllOnScreen) {
    PlaceFigures();
    m_Scene.HideMouse();
    m_Scene.rGetInput().ptSavedCursor = CNPOINT(0, 0);
    for (const std::vector<int32_t>& sounds : {std::vector<int32_t>{1}, std::vector<int32_t>{}}) {
        s_Sounds.clear();
        m_Scene.OnMouseLeftDown(&m_Event);
        m_Scene.OnMouseLeftUp(&m_Event);
        EXPECT_TRUE(bSelected(0));
        EXPECT_FALSE(bSelected(1));
        EXPECT_EQ(s_Sounds, sounds);
    }
    // The left-up suppression of a face-button drag keeps the release off the field.
    m_Scene.rGetInput().nLeftUpSuppress = 1;
    m_Scene.EventMouseLeftDown(CNPOINT(0, 0));
    Unit(0).SetDispFlags(Unit(0).dwGetDispFlags() & ~CUnitFormation::kDispSelected);
    m_Scene.EventMouseLeftUp(CNPOINT(0, 0));
    EXPECT_FALSE(bSelected(0));
    EXPECT_EQ(m_Scene.rGetInput().nLeftUpSuppress, 0);

    m_Scene.UpdateCursorAndFocus(CNPOINT(0, 0));
    m_Scene.OnMouseLeftDouble(&m_Event);
    EXPECT_TRUE(bSelected(0));
    EXPECT_TRUE(bSelected(1));
    EXPECT_FALSE(bSelected(16));
    // Held input: nothing.
    m_Scene.on_ld_down(&m_Event);
    m_Scene.SetBattlePromptOpen(1);
    m_Scene.OnMouseLeftDouble(&m_Event);
    EXPECT_FALSE(bSelected(0));
    m_Scene.SetBattlePromptOpen(0);
}

// The range selection's frame: the dragged rectangle's four edges, each a pixel wide and one longer than
// the rectangle's side, drawn by the frame's update; a rectangle without width hides all four, and so
// does the council view's hiding of the battle UI.
TEST_F(BtlSceneInputTest, TheSelectionFrameOutlinesTheDraggedRectangle) {
    for (int32_t edge = 0; edge < CBtlSceneManager::kSelectEdgeNum; ++edge) {
        ASSERT_TRUE(m_Scene.rGetSelectEdge(edge).isCreated());
        EXPECT_FALSE(m_Scene.rGetSelectEdge(edge).isVisible()) << "hidden from the council on";
    }
    const auto areas = [&] {
        std::vector<CREGION> out;
        for (int32_t edge = 0; edge < CBtlSceneManager::kSelectEdgeNum; ++edge) {
            const CQuorSprite& sprite = m_Scene.rGetSelectEdge(edge);
            out.push_back(sprite.isVisible() ? sprite.rcGetArea() : CREGION());
            if (sprite.isVisible()) {
                EXPECT_EQ(sprite.rcGetSrcRegion(), CREGION(0, 0, sprite.rcGetArea().width, sprite.rcGetArea().height));
            }
        }
        return out;
    };
    m_Scene.rGetInput().rgSelect = CREGION(100, 50, 40, 30);
    ASSERT_TRUE(bFrame(16));
    EXPECT_EQ(areas(), (std::vector<CREGION>{CREGION(100, 50, 1, 31), CREGION(140, 50, 1, 31), CREGION(100, 50, 41, 1),
                                             CREGION(100, 80, 41, 1)}));
    m_Scene.rGetInput().rgSelect = CREGION(100, 50, 0, 30);
    m_Scene.UpdateScreenSelectArea();
    EXPECT_EQ(areas(), std::vector<CREGION>(4));
    m_Scene.rGetInput().rgSelect = CREGION(10, 10, 5, 5);
    m_Scene.UpdateScreenSelectArea();
    m_Scene.SetVisibleForGungi(0);
    EXPECT_EQ(areas(), std::vector<CREGION>(4));
}

// The points the camera may move the cursor to: off the battle's windows, and 32 pixels (2.5 % of
// 1,280) from the screen's sides, 18 from its top and bottom.
TEST_F(BtlSceneInputTest, TheCameraKnowsTheWindowsAndTheDisplayArea) {
    struct SCase {
        CNPOINT ptPoint;
        bool bDisplay;
    };
    for (const SCase& c : {SCase{{32, 18}, true}, SCase{{31, 100}, false}, SCase{{100, 17}, false},
                           SCase{{1247, 701}, true}, SCase{{1248, 100}, false}, SCase{{100, 702}, false}}) {
        EXPECT_EQ(CBtlSceneManager::IsInDisplayArea(c.ptPoint), c.bDisplay) << c.ptPoint.x << "," << c.ptPoint.y;
    }
    // The windows hit-test their pictures, blank in this battle: only the field is tested here.
    EXPECT_FALSE(m_Scene.IsInAbsUIView(CNPOINT(640, 360)));
}

// The camera-slide option's path: a scroll that has gathered enough moves the camera and hides both
// command bars (the total-information window stays), and the unit focus window stays hidden from then
// on; while a face-button drag has just ended it waits, until the next press. The council view keeps
// the bars hidden even when they are to be shown.
TEST_F(BtlSceneInputTest, ACameraSlideHidesTheBarsWhileTheFieldMoves) {
    m_Scene.SetCameraSlide(1);
    SBtlInputState& input = m_Scene.rGetInput();
    m_Scene.SetVisibleForCameraSlide(1);
    ASSERT_EQ(m_Scene.rGetCommandWindow(0).isVisible(), 1);
    m_Scene.EndDruggingKaoButton(nullptr);
    EXPECT_EQ(input.nDragEnded, 1);
    m_Camera.ClearCommand();
    input.ptEdgeAccum = CNPOINT(20, 0);
    m_Scene.CameraMoveWithCursor();
    EXPECT_EQ(m_Camera.rGetCommand().nKind, SFocusCommand::kNone);
    EXPECT_EQ(m_Scene.rGetCommandWindow(0).isVisible(), 1);
    m_Scene.OnMouseLeftDown(&m_Event);
    EXPECT_EQ(input.nDragEnded, 0);
    input.ptEdgeAccum = CNPOINT(20, 0);
    m_Scene.CameraMoveWithCursor();
    EXPECT_EQ(m_Camera.rGetCommand().nKind, SFocusCommand::kScroll);
    EXPECT_EQ(m_Camera.rGetCommand().ptOffset, CNPOINT(20, 0));
    EXPECT_EQ(m_Scene.rGetCommandWindow(0).isVisible(), 0);
    EXPECT_EQ(m_Scene.rGetCommandWindow(1).isVisible(), 0);
    EXPECT_EQ(m_Scene.rGetTotalInfoWindow().isVisible(), 1);
    EXPECT_EQ(m_Scene.isCameraSlid(), 1);
    m_Scene.UpdateUnitFocusWindow();
    EXPECT_EQ(m_Scene.rGetUnitFocusWindow().isVisible(), 0);
    m_Scene.SetCouncilView(1);
    m_Scene.SetVisibleForCameraSlide(1);
    EXPECT_EQ(m_Scene.rGetCommandWindow(0).isVisible(), 0);
}

// Online, holding exactly ZL, ZR and - asks at most once in 5 ticks: against a player for the player
// side's surrender (only while it is allowed), against the computer for his army's retreat at once; a
// fourth button held, or an offline battle, asks nothing.
TEST_F(BtlSceneInputTest, TheOnlineRetreatChordAsksOnceInFiveTicks) {
    struct SCase {
        const char* pszName;
        int32_t nOnlineType;
        uint32_t uiHeld;
        int32_t nGiveUpTotal;
        std::vector<int32_t> anTicks;
        int32_t nType;
    };
    const SCase cases[] = {
        // The first ask at tick 5 (the battle's start counts as the last); the surrender ends the
        // battle, after which it is no longer allowed.
        {"against a player", 1, 0x0301, 1'000'000, {5}, BTL_COMMAND_GIVE_UP},
        {"against a player, surrender not allowed", 1, 0x0301, 0, {}, BTL_COMMAND_GIVE_UP},
        {"against the computer", 3, 0x0301, 0, {5, 10}, BTL_COMMAND_ALL_UNIT_RETREAT},
        {"a fourth button", 3, 0x0303, 0, {}, BTL_COMMAND_ALL_UNIT_RETREAT},
        {"offline", 0, 0x0301, 0, {}, BTL_COMMAND_ALL_UNIT_RETREAT},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_Scene.SetOnlineType(c.nOnlineType);
        SetParam(415, c.nGiveUpTotal);
        Hold(c.uiHeld);
        std::vector<int32_t> asked;
        for (int32_t tick = 1; tick <= 12; ++tick) {
            m_Scene.SetTick(tick);
            m_Scene.OnlineRetreatCheck();
            for (const SOrder& order : Pending()) {
                EXPECT_EQ(order.nType, c.nType);
                EXPECT_EQ(order.params[0], 0) << "side 0, army 0";
                asked.push_back(tick);
            }
        }
        EXPECT_EQ(asked, c.anTicks);
        Hold(0);
        m_Scene.SetOnlineType(0);
        m_Scene.Destroy();
        m_Scene.Initialize();
        CreateScene(m_Param, 0, 0);
        m_Scene.SetCouncilView(0);
        m_Scene.SetBattleInputOpen(1);
    }
}

// The same battle over the sample castle's map, looked at around its units: each unit stands at its
// own screen point.
// The battle's arrows, made on their own heap and installed while they live.
class CInstalledArrows {
public:
    CInstalledArrows() : m_pKept(g_pBtlArrowManager)
    {
        if (m_Arrows.bInitialize(m_Heap.pGet())) {
            g_pBtlArrowManager = &m_Arrows;
        }
    }
    ~CInstalledArrows()
    {
        g_pBtlArrowManager = m_pKept;
        m_Arrows.Destroy();
    }
    CInstalledArrows(const CInstalledArrows&) = delete;
    CInstalledArrows& operator=(const CInstalledArrows&) = delete;

    CTestHeap m_Heap{24u << 20};
    CBtlArrowManager m_Arrows;
    CBtlArrowManager* m_pKept;
};

class BtlScenePointerTest : public BtlSceneInputTest {
protected:
    void SetUp() override {
        BtlSceneInputTest::SetUp();
        // The battle fixture's map manager over the castle's rendered grids.
        ASSERT_TRUE(battle_field_world::CBattleFieldWorld::bLoadCastleRenderd());
        CNPOINT focus;
        m_Map.MeterToMapBmp(static_cast<EZoomMode>(0), &focus, CNPOINT(91 * 50, 93 * 50), static_cast<EGridType>(0));
        m_Map.Update(focus);
        m_Scene.HideMouse();
    }
    void TearDown() override {
        battle_field_world::CBattleFieldWorld::ClearRenderd();
        BtlSceneInputTest::TearDown();
    }
    // The pointer put on the unit's commander, the figures placed where they stand.
    CNPOINT Aim(int32_t slot) {
        PlaceFigures();
        CNPOINT screen;
        m_Units.MilliMeterToScreen(&screen, Unit(slot).ptGetCommanderPos());
        m_Scene.rGetInput().ptSavedCursor = screen;
        m_Scene.UpdateCursorAndFocus(screen);
        return screen;
    }
    // The unit selected alone by a click on it in operation mode 1; whether it is.
    bool bClickSelectAlone(int32_t slot) {
        Mode(1);
        Aim(slot);
        m_Scene.OnMouseLeftDown(&m_Event);
        m_Scene.OnMouseLeftUp(&m_Event);
        const bool selected = bSelected(slot);
        Pending();
        return selected;
    }
    // The units of mask sent to goal by a player's move order, run at once; whether it was queued.
    bool bOrderMove(uint32_t mask, const CNPOINT& goal) {
        const int32_t params[3] = {static_cast<int32_t>(mask), goal.x, goal.y};
        const bool queued = m_Units.EnqueueCommand(BTL_COMMAND_MOVE, params, 3, 0, 1);
        Pending();
        return queued;
    }
};

// A frame moves the camera and lays the map out at its focus before the game step runs: the units are
// placed against this frame's map, not the last one's.
TEST_F(BtlScenePointerTest, TheCameraAndTheMapMoveBeforeTheGameStep) {
    struct SSeen {
        std::vector<CNPOINT> offsets;
    } seen;
    m_Scene.SetTickObserver(
        [](void* context, CBtlSceneManager&) {
            static_cast<SSeen*>(context)->offsets.push_back(g_pBtlMapManager->ptGetScreenOffset());
        },
        &seen);
    m_Scene.ResetBaseTime();
    ASSERT_TRUE(bFrame(90));
    ASSERT_TRUE(seen.offsets.empty());
    const CNPOINT before = m_Map.ptGetScreenOffset();
    // The camera moves on the frame of the tick.
    m_Camera.SetFocusDirect(m_Camera.ptGetFocus() + CNPOINT(120, 60));
    ASSERT_TRUE(bFrame(17));
    m_Scene.SetTickObserver(nullptr, nullptr);
    ASSERT_EQ(seen.offsets.size(), 1u);
    EXPECT_FALSE(m_Map.ptGetScreenOffset() == before) << "the camera moved the map";
    EXPECT_EQ(seen.offsets.front(), m_Map.ptGetScreenOffset());
}

// An arrow that has landed lingers where it fell on the map: when the camera scrolls, it moves with the
// map, one frame's scroll at a time.
TEST_F(BtlScenePointerTest, ALandedArrowStaysOnItsSpotWhileTheCameraScrolls) {
    CInstalledArrows installed;
    ASSERT_TRUE(installed.m_Arrows.isInitialized());
    CBtlArrowManager& arrows = installed.m_Arrows;
    m_Scene.ResetBaseTime();
    ASSERT_TRUE(bFrame(90));
    // Kind 8 flies a millisecond and lingers a tenth of a second; a kind-0 shot of one square takes
    // 100 ms in the air and lands on the battle's sixth frame.
    const CNPOINT from = Unit(1).ptGetCommanderPos();
    const CNPOINT to(from.x + 51'200, from.y);
    ASSERT_TRUE(arrows.bCreateArrow_2(from, to, static_cast<EArrowInfo>(0), static_cast<EBTL_COLOR>(0), 0));
    CBtlArrow* arrow = arrows.pcGetArrow(0, 0);
    ASSERT_TRUE(arrow->isActive());
    for (int32_t n = 0; n < 20 && arrow->nGetTime() <= arrow->nGetDuration(); ++n) {
        ASSERT_TRUE(bFrame(17));
    }
    ASSERT_GT(arrow->nGetTime(), arrow->nGetDuration()) << "landed";
    ASSERT_TRUE(arrow->isActive()) << "still lingering";
    const CNPOINT head = arrow->ptGetHead();
    const CNPOINT offset = m_Map.ptGetScreenOffset();
    m_Camera.SetFocusDirect(m_Camera.ptGetFocus() + CNPOINT(60, 30));
    ASSERT_TRUE(bFrame(17));
    ASSERT_TRUE(arrow->isActive());
    const CNPOINT moved = m_Map.ptGetScreenOffset();
    ASSERT_FALSE(moved == offset) << "the camera moved the map";
    EXPECT_EQ(arrow->ptGetHead(), CNPOINT(head.x + moved.x - offset.x, head.y + moved.y - offset.y));
}

// A click on the second unit selects it alone; a right click on the enemy unit (seen by the player)
// orders the selection to attack it; a right click on open ground beside it is a move there.
TEST_F(BtlScenePointerTest, AClickSelectsTheUnitUnderThePointerAndARightClickAttacksAnEnemy) {
    const CNPOINT at = Aim(1);
    ASSERT_GT(at.x, 0);
    ASSERT_LT(at.x, 1280);
    m_Scene.OnMouseLeftDown(&m_Event);
    m_Scene.OnMouseLeftUp(&m_Event);
    EXPECT_FALSE(bSelected(0));
    EXPECT_TRUE(bSelected(1));
    Pending();

    m_Units.SetSeenMask(0, 1u << 16);
    Aim(16);
    ASSERT_EQ(m_Scene.pcGetFocusableObj(), &Unit(16));
    m_Scene.OnMouseRightUp(&m_Event);
    EXPECT_EQ(Unit(1).pcGetDestinationObj(), &Unit(16));
    std::vector<SOrder> orders = Pending();
    ASSERT_FALSE(orders.empty());
    EXPECT_EQ(orders[0].nType, BTL_COMMAND_ATTACK);
    EXPECT_EQ(orders[0].params[0], 0x2);
    EXPECT_EQ(orders[0].params[1], 16);

    const CNPOINT ground = Aim(16) + CNPOINT(0, 120);
    m_Scene.rGetInput().ptSavedCursor = ground;
    m_Scene.UpdateCursorAndFocus(ground);
    ASSERT_EQ(m_Scene.pcGetFocusableObj(), nullptr);
    m_Scene.OnMouseRightUp(&m_Event);
    orders = Pending();
    ASSERT_FALSE(orders.empty());
    EXPECT_EQ(orders[0].nType, BTL_COMMAND_MOVE);
    EXPECT_EQ(orders[0].params[0], 0x2);
}

// The pointer meets a unit where its figures were drawn, not round its commander: with every cell of
// the second unit drawn off the screen but its last, drawn 200 pixels right of the commander, the
// pointer on that figure focuses the unit (its value the figure's screen y) and a click there selects
// it; on the commander's own place it meets nothing; a fallen cell, or a unit asked to reawake, is met
// nowhere; a drag rectangle meets the unit where it touches that figure's region, edges included.
TEST_F(BtlScenePointerTest, ThePointerMeetsAUnitWhereItsFiguresAreDrawn) {
    CUnitFormation& unit = Unit(1);
    CNPOINT commander;
    m_Units.MilliMeterToScreen(&commander, unit.ptGetCommanderPos());
    const CNPOINT feet = commander + CNPOINT(200, 0);
    const CREGION drawn(feet.x - 12, feet.y - 36, kFigureWidth, kFigureHeight);
    const int32_t last = std::min(unit.nGetFormationCount(), unit.nGetFigureNum()) - 1;
    const auto place = [&]() {
        PlaceFigures();
        for (int32_t k = 0; k < unit.nGetFigureNum(); ++k) {
            unit.pcGetFigure(k)->SetScreenPlace(CNPOINT(-1000, -1000), CREGION(-1012, -1036, kFigureWidth, kFigureHeight));
        }
        unit.pcGetFigure(last)->SetScreenPlace(feet, drawn);
    };
    const auto focusAt = [&](const CNPOINT& point) {
        m_Scene.rGetInput().ptSavedCursor = point;
        m_Scene.UpdateCursorAndFocus(point);
        return m_Scene.pcGetFocusableObj();
    };
    const CNPOINT onFigure = feet - CNPOINT(0, 20);

    place();
    EXPECT_EQ(m_Units.nCheckOverlap(unit, onFigure), feet.y);
    EXPECT_NE(unit.dwGetDispFlags() & CUnitFormation::kDispPointer, 0u);
    EXPECT_EQ(focusAt(onFigure), &unit);
    Mode(1);
    m_Scene.OnMouseLeftDown(&m_Event);
    m_Scene.OnMouseLeftUp(&m_Event);
    EXPECT_TRUE(bSelected(1));
    Pending();
    EXPECT_EQ(m_Units.nCheckOverlap(unit, commander), 0);
    EXPECT_EQ(unit.dwGetDispFlags() & CUnitFormation::kDispPointer, 0u);
    EXPECT_EQ(focusAt(commander), nullptr);

    struct SCase {
        const char* pszName;
        uint32_t dwCellFlags;
        uint32_t dwUnitFlags;
    };
    for (const SCase& c : {SCase{"fallen cell", CUnitSoldier::kCellDead, 0},
                           SCase{"reawake asked", 0, CUnitFormation::kUnitReawake}}) {
        SCOPED_TRACE(c.pszName);
        CUnitSoldier* figure = unit.pcGetFigure(last);
        const uint32_t cell = figure->dwGetCellFlags();
        const uint32_t state = unit.dwGetState();
        figure->SetCellFlags(cell | c.dwCellFlags);
        unit.SetState(state | c.dwUnitFlags);
        EXPECT_EQ(m_Units.nCheckOverlap(unit, onFigure), 0);
        EXPECT_FALSE(m_Units.bCheckRegionOverlap(unit, drawn));
        figure->SetCellFlags(cell);
        unit.SetState(state);
    }

    struct SDrag {
        const char* pszName;
        CREGION rgDrag;
        bool bMeets;
    };
    for (const SDrag& d : {SDrag{"across the figure", CREGION(feet.x - 40, feet.y - 10, 80, 20), true},
                           SDrag{"touching its left edge", CREGION(drawn.x - 30, drawn.y, 30, 10), true},
                           SDrag{"short of it", CREGION(drawn.x - 31, drawn.y, 30, 10), false},
                           SDrag{"round the commander", CREGION(commander.x - 20, commander.y - 20, 40, 40), false}}) {
        SCOPED_TRACE(d.pszName);
        EXPECT_EQ(m_Units.bCheckRegionOverlap(unit, d.rgDrag), d.bMeets);
        EXPECT_EQ((unit.dwGetDispFlags() & CUnitFormation::kDispPointer) != 0, d.bMeets);
    }
}

// A unit selected alone shows its route as arrows of the route ring once the route is refreshed (the
// move order refreshes it); several selected units show none, and the arrows move with the frames.
TEST_F(BtlScenePointerTest, AUnitSelectedAloneShowsItsRouteAsArrows) {
    CInstalledArrows installed;
    ASSERT_TRUE(installed.m_Arrows.isInitialized());
    CBtlArrowManager& arrows = installed.m_Arrows;
    ASSERT_TRUE(bClickSelectAlone(1));
    // The selected unit (at square (90, 91)) sent a few squares west, whose steps the arrow manager's
    // first route picture draws.
    ASSERT_TRUE(bOrderMove(0x2, CNPOINT(84 * 51'200 + 25'600, 91 * 51'200 + 25'600)));
    ASSERT_FALSE(Unit(1).pcGetPath()->nodes.isEmpty());
    ASSERT_EQ(m_Units.pcGetSelection()->nGetCount(), 1);
    m_Scene.RefleshRoute();
    m_Scene.UpdateRoute();
    EXPECT_GT(arrows.nGetStartedNum(1), 0);
    EXPECT_EQ(arrows.nGetActiveNum(1), arrows.nGetStartedNum(1));
    EXPECT_EQ(arrows.nGetStartedNum(0), 0) << "no projectile";
    // With a second unit selected the next refresh draws no route.
    const int32_t drawn = arrows.nGetStartedNum(1);
    Unit(0).SetDispFlags(Unit(0).dwGetDispFlags() | CUnitFormation::kDispSelected);
    m_Units.pcGetSelection()->Add(&Unit(0), 0, 1);
    m_Scene.RefleshRoute();
    m_Scene.UpdateRoute();
    EXPECT_EQ(arrows.nGetStartedNum(1), drawn);
}

// A route in any of the eight directions shows its steps with the picture of their way, each flying its
// own route picture's effect; every one of the sixteen pictures, safe or dangerous, starts an arrow.
TEST_F(BtlScenePointerTest, ARouteInEveryDirectionShowsItsStepsPictures) {
    CInstalledArrows installed;
    ASSERT_TRUE(installed.m_Arrows.isInitialized());
    CBtlArrowManager& arrows = installed.m_Arrows;
    ASSERT_TRUE(bClickSelectAlone(1));
    // The selected unit stands at square (90, 91); it is sent four squares each way.
    for (int32_t r = 0; r < btl_route_pictures::kDangerOffset; ++r) {
        const btl_route_pictures::SPicture& step = btl_route_pictures::kPictures[r];
        SCOPED_TRACE(step.nDx * 10 + step.nDy);
        const uint32_t later = 10'000;
        arrows.Update(later, later);  // the last direction's arrows have landed
        ASSERT_TRUE(bOrderMove(0x2, CNPOINT((90 - 4 * step.nDx) * 51'200 + 25'600, (91 - 4 * step.nDy) * 51'200 + 25'600)));
        m_Scene.RefleshRoute();
        m_Scene.UpdateRoute();
        int32_t ofTheWay = 0;
        for (int32_t n = 0; n < CBtlArrowManager::kRingSizes[1]; ++n) {
            const CBtlArrow* arrow = arrows.pcGetArrow(1, n);
            if (arrow->isActive() && arrow->pcGetEffectInfo() == CBtlArrowManager::pcGetEffectRow(btl_route_pictures::kFirstRow + r)) {
                ++ofTheWay;
            }
        }
        EXPECT_GT(ofTheWay, 0);
    }
    for (int32_t r = 0; r < btl_route_pictures::kRowNum; ++r) {
        SCOPED_TRACE(r);
        const SArrowEffectInfo* row = CBtlArrowManager::pcGetEffectRow(btl_route_pictures::kFirstRow + r);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->nFlight, btl_route_pictures::kPictures[r].nKind);
        EXPECT_TRUE(arrows.bCreateArrow_1(CNPOINT(90 * 51'200, 91 * 51'200), CNPOINT(91 * 51'200, 91 * 51'200), 0, 50,
                                          2'147'483'647, static_cast<EBTL_COLOR>(0), static_cast<EArrowType>(2),
                                          static_cast<EArrowEffectInfo>(btl_route_pictures::kFirstRow + r), 1));
    }
}

// In mode 0 the unit window shows the unit under the pointer, but not the player's own unit while the
// player's bar has units selected (the pointer is then aiming an order); an enemy unit it still shows.
TEST_F(BtlScenePointerTest, InModeZeroTheWindowHidesOverOwnUnitsWhileUnitsAreSelected) {
    g_WindowSystem.SetFocusView(&m_Scene, 0);
    m_Scene.rGetInput().nDragButton = -1;
    m_Units.SetSeenMask(0, ~0u);
    CBtlUnitFocusWindow& window = m_Scene.rGetUnitFocusWindow();
    struct SCase {
        const char* pszName;
        int32_t nAim;
        bool bSelect;
        bool bShown;
    };
    for (const SCase& c : {SCase{"own unit, none selected", 1, false, true}, SCase{"own unit, one selected", 1, true, false},
                           SCase{"enemy unit, one selected", 16, true, true}}) {
        SCOPED_TRACE(c.pszName);
        const uint32_t flags = Unit(0).dwGetDispFlags() & ~CUnitFormation::kDispSelected;
        Unit(0).SetDispFlags(c.bSelect ? flags | CUnitFormation::kDispSelected : flags);
        ASSERT_EQ(m_Scene.rGetCommandWindow(0).CheckSelectedUnit(1), c.bSelect ? 1 : 0);
        Aim(c.nAim);
        ASSERT_EQ(m_Scene.pcGetFocusableObj(), &Unit(c.nAim));
        m_Scene.UpdateUnitFocusWindow();
        EXPECT_EQ(window.isVisible(), c.bShown);
        EXPECT_EQ(window.pcGetLastUnit(), &Unit(c.nAim));
    }
    g_WindowSystem.SetFocusView(nullptr, 1);
}

// Back from the council's field view the camera stands over the player's headquarters at the starting
// zoom: 10 with the zoom setting on, 0 with it off, whatever zoom the player left the view at (at
// zoom 10 the map is a screen wide, so the camera stands at its middle).
TEST_F(BtlScenePointerTest, TheCameraStartsOverTheHeadquartersAtTheSettingsZoom) {
    m_Map.SetStageID(0);
    m_Camera.Initialize();
    CBtlObjHeadQuarters home;
    home.SetBattleSide(static_cast<EBTL_SIDE>(0));
    home.SetSquarePos(CNPOINT(91, 92));  // its centre square (95, 96)
    CBtlObjHeadQuarters* saved = m_Objects.pcGetHeadQuartersBySide(0);
    m_Objects.SetHeadQuartersBySide(0, &home);
    const int32_t setting = pGetGame()->nGetCameraZoom();
    struct SCase {
        int32_t nSetting;
        int32_t nLeftAt;
        int32_t nLevel;
    };
    for (const SCase& c : {SCase{1, 10, 10}, SCase{0, 0, 0}, SCase{1, -5, 10}, SCase{0, 6, 0}}) {
        SCOPED_TRACE(testing::Message() << c.nSetting << " " << c.nLeftAt);
        pGetGame()->SetCameraZoom(c.nSetting);
        m_Scene.ChangeZoom(c.nLeftAt);
        m_Camera.SetFocusDirect(CNPOINT(0, 0));
        m_Scene.SetCameraStartingPos();
        EXPECT_EQ(m_Scene.nGetZoomLevel(), c.nLevel);
        EXPECT_EQ(m_Camera.eGetZoomLevel(), static_cast<EZoomLevel>(c.nLevel));
        EXPECT_EQ(m_Map.nGetMapBmpWidth(), CBtlMapManager::nBmpWidthAtLevel(c.nLevel));
        // The headquarters' centre on the map at that zoom, kept half a screen inside the map's edges.
        CNPOINT centre;
        m_Map.MeterToMapBmp(static_cast<EZoomMode>(1), &centre, CNPOINT(95 * 50, 96 * 50), static_cast<EGridType>(2));
        const CNPOINT half(640, 360);
        EXPECT_EQ(m_Camera.ptGetFocus(),
                  CNPOINT(std::max(half.x, std::min(centre.x, m_Map.nGetMapBmpWidth() - half.x - 1)),
                          std::max(half.y, std::min(centre.y, m_Map.nGetMapBmpHeight() - half.y - 1))));
    }
    pGetGame()->SetCameraZoom(setting);
    m_Objects.SetHeadQuartersBySide(0, saved);
}

// The key guide by operation mode, online situation, buttons held and selection; empty while the battle
// does not run or a cut-in plays, and left alone without the focus.
TEST_F(BtlSceneInputTest, TheKeyGuideFollowsTheSituation) {
    struct SCase {
        const char* pszName;
        int32_t nMode;
        int32_t nOnline;  // 0 offline, 1 against a player, 3 against the computer
        uint32_t uiHeld;
        bool bSelected;
        bool bZLGroup;
        uint32_t uiGuide;
    };
    const std::vector<SCase> cases = {
        {"mode 0 offline", 0, 0, 0, false, false, 7215},
        {"mode 0 offline, selected", 0, 0, 0, true, false, 7216},
        {"mode 1 offline", 1, 0, 0, false, false, 7207},
        {"mode 1 online player, no surrender yet", 1, 1, 0, false, false, 7211},
        {"mode 1 online computer, selected", 1, 3, 0, true, false, 7214},
        {"mode 2 L and ZR: L first", 2, 0, kL | kZR, false, false, 7178},
        {"mode 2 ZL group mode online player", 2, 1, 0, false, true, 7191},
        {"mode 3 R", 3, 0, kR, false, false, 7179},
        {"mode 3 ZR online computer", 3, 3, kZR, false, false, 7194},
        {"mode 2 nothing held online player", 2, 1, 0, false, false, 7201},
    };
    m_Scene.SetBattleLoop(1);
    m_Scene.SetStateFlags(m_Scene.uiGetStateFlags() | CBtlSceneManager::kStateRunning);
    g_WindowSystem.SetFocusView(&m_Scene, 0);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Mode(c.nMode);
        Hold(c.uiHeld);
        m_Scene.SetOnlineType(c.nOnline);
        m_Scene.rGetInput().anJump[J::JUMP_ZL] = c.bZLGroup ? 1 : 0;
        if (c.bSelected) {
            m_Scene.on_lu_down(&m_Event);
        } else {
            m_Scene.on_ld_down(&m_Event);
        }
        m_Scene.UpdateKeyGuide();
        EXPECT_EQ(m_Scene.uiGetKeyGuide(), c.uiGuide);
    }
    m_Scene.SetOnlineType(0);
    Hold(0);
    m_Scene.rGetInput().anJump[J::JUMP_ZL] = 0;
    // A cut-in playing, or the battle not running, empties it; it comes back on the next frame.
    m_Cutins.SetDirectionData(DIRECTION_WAIT, 500);
    m_Cutins.Update(16);
    m_Scene.UpdateKeyGuide();
    EXPECT_EQ(m_Scene.uiGetKeyGuide(), 0u);
    m_Cutins.Initialize();
    Mode(0);
    m_Scene.on_ld_down(&m_Event);
    m_Scene.UpdateKeyGuide();
    EXPECT_EQ(m_Scene.uiGetKeyGuide(), 7215u);
    m_Scene.SetStateFlags(m_Scene.uiGetStateFlags() & ~CBtlSceneManager::kStateRunning);
    m_Scene.UpdateKeyGuide();
    EXPECT_EQ(m_Scene.uiGetKeyGuide(), 0u);
    // Without the focus the guide is left as it was.
    m_Scene.SetStateFlags(m_Scene.uiGetStateFlags() | CBtlSceneManager::kStateRunning);
    g_WindowSystem.SetFocusView(nullptr, 0);
    m_Scene.UpdateKeyGuide();
    EXPECT_EQ(m_Scene.uiGetKeyGuide(), 0u);
    // No player army: 7223 in the standard schemes, 7196 in the expert ones.
    g_WindowSystem.SetFocusView(&m_Scene, 0);
    m_Scene.SetUserArmies(-1, -1);
    m_Scene.UpdateKeyGuide();
    EXPECT_EQ(m_Scene.uiGetKeyGuide(), 7223u);
    Mode(2);
    m_Scene.UpdateKeyGuide();
    EXPECT_EQ(m_Scene.uiGetKeyGuide(), 7196u);
}

// The delegation dialog of the player's main army: opening it again while it is open changes nothing;
// B held closes it with the cancel sound and writes nothing; decided, exactly the army's four states
// are written into the scene's table, and the system data keeps them. A reinforcement's dialog has its
// own caption and its secret-plan row disabled at automatic.
TEST_F(BtlSceneInputTest, TheDelegationDialogWritesItsArmysStates) {
    CBtlIninMenu& menu = CBtlIninMenu::rGetMenu();
    const auto choose = [&](int32_t kind, int32_t line) {
        CFontSelectView* list = menu.rGetDialog().pcGetList(kind);
        ASSERT_NE(list, nullptr);
        list->SetCursorPos(line);
        SEventRecord record{};
        record.nType = SEventRecord::kTypePush;
        record.uiId = list->uiGetId();
        menu.rGetDialog().EventHandle(record);
    };
    const auto row = [&](int32_t army) {
        std::vector<int32_t> states;
        for (int32_t kind = 0; kind < CBtlSceneManager::kIninKindNum; ++kind) {
            states.push_back(m_Scene.nGetIninFlag(army, kind));
        }
        return states;
    };
    for (int32_t kind = 0; kind < CBtlSceneManager::kIninKindNum; ++kind) {
        m_Scene.SetIninFlag(0, kind, 1);
        m_Scene.SetIninFlag(1, kind, 1);
    }
    m_Scene.rGetCommandWindow(0).SetCurrentGunzei(0);
    m_Scene.DoTrustDialog();
    ASSERT_EQ(menu.isOpen(), 1);
    EXPECT_STREQ(menu.pszGetCaption(), "\x8e\xe5\x8c\x52\x88\xcf\x94\x43\x95\xfb\x90\x6a");
    choose(0, 0);
    EXPECT_EQ(menu.nGetChoice(0), 0);
    m_Scene.SetIninFlag(0, 1, 0);
    m_Scene.DoTrustDialog();
    EXPECT_EQ(menu.nGetChoice(0), 0) << "a second opening leaves the open dialog as it is";
    EXPECT_EQ(menu.nGetChoice(1), 1);
    m_Scene.SetIninFlag(0, 1, 1);

    // Neither decided nor cancelled: it stays open.
    menu.Update();
    EXPECT_EQ(menu.isOpen(), 1);
    // B held: closed with the cancel sound, nothing written.
    s_Sounds.clear();
    Hold(WIDGET_PADFLAG_RD);
    menu.Update();
    Hold(0);
    EXPECT_EQ(menu.isOpen(), 0);
    EXPECT_EQ(row(0), (std::vector<int32_t>{1, 1, 1, 1}));

    // Decided: the four states of army 0, and no other army's.
    m_Scene.DoTrustDialog();
    ASSERT_EQ(menu.isOpen(), 1);
    choose(0, 0);
    choose(3, 0);
    menu.rGetDialog().EnterDecideButton();
    menu.Update();
    EXPECT_EQ(menu.isOpen(), 0);
    EXPECT_EQ(row(0), (std::vector<int32_t>{0, 1, 1, 0}));
    EXPECT_EQ(row(1), (std::vector<int32_t>{1, 1, 1, 1}));
    bool saved[CBtlSceneManager::kIninKindNum];
    for (int32_t kind = 0; kind < CBtlSceneManager::kIninKindNum; ++kind) {
        saved[kind] = pGetGame()->isBtlInin(kind);
    }
    m_Scene.WriteSysData();
    EXPECT_TRUE(pGetGame()->isBtlInin(0));
    EXPECT_FALSE(pGetGame()->isBtlInin(1));
    EXPECT_FALSE(pGetGame()->isBtlInin(2));
    EXPECT_TRUE(pGetGame()->isBtlInin(3));
    for (int32_t kind = 0; kind < CBtlSceneManager::kIninKindNum; ++kind) {
        pGetGame()->SetBtlInin(kind, saved[kind] ? 1 : 0);
    }

    // A reinforcement (army 1): its own caption, the secret-plan row disabled and decided automatic.
    menu.SetCurrentGunzei(1);
    for (int32_t kind = 0; kind < CBtlSceneManager::kIninKindNum; ++kind) {
        menu.SetIninState(kind, 1);
    }
    menu.DoTrustDialog();
    ASSERT_EQ(menu.isOpen(), 1);
    EXPECT_STREQ(menu.pszGetCaption(), "\x89\x87\x8c\x52\x88\xcf\x94\x43\x95\xfb\x90\x6a");
    EXPECT_TRUE(menu.rGetDialog().pcGetList(2)->isAllDisabled());
    EXPECT_FALSE(menu.rGetDialog().pcGetList(1)->isAllDisabled());
    menu.rGetDialog().EnterDecideButton();
    menu.Update();
    EXPECT_EQ(row(1), (std::vector<int32_t>{1, 1, 0, 1}));
}

}  // namespace btl_scene_input_test
