// The unit icon: its making with the unit and a failed making that leaves nothing behind, its drawing
// (visibility by alpha, the leader line, the troop colours, selection, lock-on), its placement (overlap
// pushes, the bounded pass, fading in, scrolling and gliding), the status sign of a unit, and a siege
// unit that loses its machine drawing its arms again on its icon and its face button.
#include "battle/ui/unit_icon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_command_window.h"
#include "battle/ui/kao_button.h"
#include "battle/ui/unit_icon_rect.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/widgets/bar.h"

#include "battle/battle_fixture.h"
#include "battle/parts_support.h"
#include "support/refusing_heap.h"

namespace unit_icon_test {

using battle_test::CBattleTest;
using battle_test::CPartsSupport;
using U = CUnitFormation;

class UnitIconTest : public CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        ASSERT_TRUE(m_Parts.bInit());
        ASSERT_TRUE(m_Screen.bCreate());
        ASSERT_TRUE(CPartsSupport::bHoldUnitIconGroups());
        CUnitIcon::rGetFrame() = CUnitIcon::SFrame();
        CUnitIcon::InitializeCycle();
    }
    void TearDown() override
    {
        CUnitIcon::rGetFrame() = CUnitIcon::SFrame();
        CBattleTest::TearDown();
        m_Screen.Destroy();
        m_Parts.Term();
    }
    // A shown battle of one unit on each side (slots 0 and 16), each with its icon.
    void Build()
    {
        m_Param = Record(1000, 1000, {0, 10});
        CreateScene(m_Param, 0, -1);
        ASSERT_NE(Unit(0).pcGetIcon(), nullptr);
        ASSERT_NE(Unit(16).pcGetIcon(), nullptr);
    }
    U& Unit(int32_t id) { return *m_Units.pcGetUnit(id); }
    CUnitIcon& Icon(int32_t id) { return *Unit(id).pcGetIcon(); }
    // Draws icon at anchor p in the default direction with its unit at the anchor's unit point.
    static void Place(CUnitIcon& icon, const CNPOINT& p)
    {
        icon.DecideSpritePos(p + CNPOINT(16, 98));
        icon.SetPos(p);
    }

    CBtlSceneManager::SInitParam m_Param;
    CPartsSupport m_Parts;
    CQuorSpriteScreen m_Screen;
};

// A unit made with its icon fails whole when any allocation of its own or of its icon's is refused, and
// gives back all it took; so does one whose icon finds a picture missing.
TEST_F(UnitIconTest, AFailedMakingLeavesNothingBehind)
{
    Build();
    const CUnitSrc* source = m_Param.psGetUnitSrc(0, 0);
    CRefusingHeap heap(*m_Main.pGet());
    const uint32_t before = heap.GetUsedSize();
    U unit;
    ASSERT_TRUE(unit.bCreate(5, static_cast<EBTL_SIDE>(0), 0, source, &heap, 1));
    ASSERT_NE(unit.pcGetIcon(), nullptr);
    const uint32_t asked = heap.uiGetAsked();
    unit.Destroy();
    EXPECT_EQ(heap.GetUsedSize(), before);
    for (uint32_t n = 1; n <= asked; ++n) {
        CRefusingHeap refusing(*m_Main.pGet());
        refusing.m_uiRefuseAt = n;
        SCOPED_TRACE(n);
        EXPECT_FALSE(unit.bCreate(5, static_cast<EBTL_SIDE>(0), 0, source, &refusing, 1));
        EXPECT_EQ(unit.pcGetIcon(), nullptr);
        EXPECT_EQ(refusing.GetUsedSize(), before);
    }
    // Each picture the icon needs missing in turn: the icon fails and Destroy releases what it made.
    // (Without the frame's picture the display is not ready and a unit is made without an icon.)
    const int32_t c = Icon(0).nGetColour();
    const int32_t kFrame[4] = {2461, 2462, 2463, 2310};
    const int32_t kSignA[4] = {2475, 2477, 2476, 2478};
    const int32_t kSignB[4] = {2471, 2473, 2472, 2474};
    const int32_t needed[] = {kFrame[c], kSignA[c], kSignB[c], 5051, 2460, 2386, 2388, 2363, 2323};
    for (const int32_t part : needed) {
        const int32_t g = static_cast<int32_t>(pGetPartsMgr()->GetG1TID(static_cast<ESurfaceParts>(part)));
        SCOPED_TRACE(part);
        // Several of the parts share a group, which more than one holder may have taken: let it go whole.
        while (pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(g)) > 0) {
            pGetPartsMgr()->UnLoad(static_cast<EG1T>(g), -1, nullptr);
        }
        CUnitIcon icon;
        EXPECT_FALSE(icon.bCreate(&m_Units, &Unit(0), nullptr, &heap));
        icon.Destroy();
        EXPECT_EQ(heap.GetUsedSize(), before);
        ASSERT_TRUE(CPartsSupport::bHold(g, true));
    }
}

// Every icon's highlight shows the unit manager's copy of its colour's frame, drawn whole from the frame
// part into a surface of the part's size, one copy shared by the icons of a colour; the copies go with
// the battle.
TEST_F(UnitIconTest, TheHighlightShowsTheManagersFrameCopy)
{
    Build();
    const int32_t kFrame[4] = {2461, 2462, 2463, 2310};
    for (const int32_t id : {0, 16}) {
        SCOPED_TRACE(id);
        const int32_t c = Icon(id).nGetColour();
        ASSERT_TRUE(c >= 0 && c < 4);
        CQuorSurface* copy = m_Units.ppcGetFrameCopies()[c];
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(Icon(id).rGetHighlightSprite().pGetSurface(), copy);
        CREGION part;
        CQuorSurface* sheet = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(kFrame[c]), &part);
        ASSERT_NE(sheet, nullptr);
        ASSERT_EQ(copy->nGetWidth(), part.width);
        ASSERT_EQ(copy->nGetHeight(), part.height);
        // Drawn whole from the frame part (the pixels and their premultiplying are the device's and the
        // icon picture test's).
        const CQuorSurface::SDrawParameter& drawn = copy->GetLastDraw();
        EXPECT_EQ(drawn.pSource, sheet);
        EXPECT_EQ(drawn.rcSource, part);
        EXPECT_EQ(drawn.rcDestination, CREGION(0, 0, part.width, part.height));
    }
    m_Units.Destroy();
    for (uint32_t c = 0; c < CUnitManager::kFrameCopyNum; ++c) {
        EXPECT_EQ(m_Units.ppcGetFrameCopies()[c], nullptr);
    }
}

// The pointer coming onto a unit (here onto its icon) flashes that unit's icon once; staying on it,
// or leaving for open ground, starts no flash; coming back to it after another unit flashes it again.
// Pressing the player's unit, and a drag's rectangle taking it in, flash it too.
TEST_F(UnitIconTest, AUnitNewlyUnderThePointerFlashesItsIcon)
{
    // The player commands side 0's first army; the opening has played.
    m_Param = Record(1000, 1000, {0, 10});
    CreateScene(m_Param, 0, 0);
    m_Scene.SetCouncilView(0);
    m_Scene.SetBattleInputOpen(1);
    ASSERT_NE(Unit(0).pcGetIcon(), nullptr);
    ASSERT_NE(Unit(16).pcGetIcon(), nullptr);
    // The enemy unit seen and drawn.
    m_Units.SetSeenMask(0, ~0u);
    Unit(16).SetAlpha(255);
    const CNPOINT anchors[2] = {CNPOINT(300, 200), CNPOINT(700, 200)};
    Place(Icon(0), anchors[0]);
    Place(Icon(16), anchors[1]);
    const auto flash = [this](int32_t slot) { return Icon(slot).rGetFlash().nValue; };
    const auto runOut = [&] {
        CUnitIcon::rGetFrame().uiStep = 20;
        for (int32_t k = 0; k < 40; ++k) {
            Icon(0).ManagedDraw();
            Icon(16).ManagedDraw();
        }
        ASSERT_EQ(flash(0), 0);
        ASSERT_EQ(flash(16), 0);
    };
    struct SStep {
        const char* pszName;
        int32_t nAim;  // -1: open ground
        bool bFlash0;
        bool bFlash16;
    };
    const SStep steps[] = {{"onto unit 0", 0, true, false},     {"staying on unit 0", 0, false, false},
                           {"onto unit 16", 16, false, true},   {"open ground", -1, false, false},
                           {"back onto unit 0", 0, true, false}};
    runOut();
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.pszName);
        const CNPOINT point = step.nAim < 0 ? CNPOINT(1000, 600) : anchors[step.nAim == 0 ? 0 : 1] + CNPOINT(20, 20);
        m_Units.UpdateFocus(point);
        ASSERT_EQ(m_Units.pcGetFocusUnit(), step.nAim < 0 ? nullptr : &Unit(step.nAim));
        EXPECT_EQ(flash(0) > 0, step.bFlash0);
        EXPECT_EQ(flash(16) > 0, step.bFlash16);
        runOut();
    }
    // Pressed while under the pointer already, the player's unit flashes as it becomes pending; a
    // drag's rectangle coming over it flashes it once, not again while the rectangle keeps it.
    ASSERT_NE(Unit(0).dwGetDispFlags() & U::kDispPlayers, 0u);
    const CNPOINT on = anchors[0] + CNPOINT(20, 20);
    m_Units.UpdateFocus(on);
    runOut();
    m_Units.OnMouseLeftDown(on);
    EXPECT_NE(Unit(0).dwGetDispFlags() & U::kDispPending, 0u);
    EXPECT_GT(flash(0), 0) << "pressed";
    runOut();
    // A move without a drag ends the press's pending state.
    m_Units.OnMouseMove(on, 0);
    EXPECT_EQ(Unit(0).dwGetDispFlags() & U::kDispPending, 0u);
    SBtlInputState& input = m_Scene.rGetInput();
    input.nRangeSelect = 1;
    input.ptRangeStart = anchors[0] - CNPOINT(40, 20);
    const CNPOINT corner = anchors[0] + CNPOINT(120, 60);
    m_Units.OnMouseMove(corner, 1);
    EXPECT_NE(Unit(0).dwGetDispFlags() & U::kDispPending, 0u);
    EXPECT_GT(flash(0), 0) << "taken into the drag";
    runOut();
    m_Units.OnMouseMove(corner + CNPOINT(4, 0), 1);
    EXPECT_NE(Unit(0).dwGetDispFlags() & U::kDispPending, 0u);
    EXPECT_EQ(flash(0), 0) << "kept by the drag";
    input.nRangeSelect = 0;
    m_Units.OnMouseMove(corner, 0);
}

// A made icon shows nothing until its first drawing places it; alpha 0 hides the icon and refreshes its
// numbers with 0; the default direction draws no leader line; a unit 192 pixels from the line's start
// gets all 96 dots, a farther one 96 dots that stop short.
TEST_F(UnitIconTest, AlphaAndTheLeaderLine)
{
    Build();
    CUnitIcon& icon = Icon(0);
    const CQuorSprite* const sprites[] = {&icon.rGetFrameSprite(), &icon.rGetHighlightSprite(), &icon.rGetFaceSprite(),
                                          &icon.rGetArmsSprite(), &icon.rGetRangeSign(), &icon.rGetTargetSign()};
    for (const CQuorSprite* sprite : sprites) {
        EXPECT_FALSE(sprite->isVisible()) << "sprite at " << sprite->rcGetArea().x << ", " << sprite->rcGetArea().y;
    }
    Place(icon, CNPOINT(300, 200));
    icon.ManagedDraw();
    EXPECT_TRUE(icon.bIsVisible());
    EXPECT_TRUE(icon.rGetFrameSprite().isVisible());
    EXPECT_TRUE(icon.rGetFaceSprite().isVisible());
    EXPECT_EQ(icon.rGetFaceSprite().rcGetArea(), CREGION(300 - 29, 200 + 14, 32, 32));
    EXPECT_FALSE(icon.rGetDot(0).isVisible()) << "the default direction draws no line";
    Unit(0).SetAlpha(0);
    icon.ManagedDraw();
    EXPECT_FALSE(icon.bIsVisible());
    EXPECT_FALSE(icon.rGetFrameSprite().isVisible());
    Unit(0).SetAlpha(255);

    struct SCase {
        int32_t nDistance;
        int32_t nShown;
        int32_t nLastY;
    };
    // The line starts at T = P + (-30, 26) = (270, 226); the unit straight below it.
    const SCase kCases[] = {{192, 96, 226 + 192 * 95 / 96}, {400, 96, 226 + 400 * 95 / 200}, {100, 50, 226 + 100 * 49 / 50}};
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.nDistance);
        icon.DecideSpritePosWithDir(CNPOINT(270, 226 + c.nDistance), CNPOINT(1, 0));
        icon.SetPos(CNPOINT(300, 200));
        icon.ManagedDraw();
        int32_t shown = 0;
        for (int32_t k = 0; k < CUnitIcon::kDotNum; ++k) {
            shown += icon.rGetDot(k).isVisible() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.nShown);
        EXPECT_EQ(icon.rGetDot(c.nShown - 1).rcGetArea().y, c.nLastY);
        EXPECT_EQ(icon.rGetDot(0).rcGetArea().x, 270);
    }
}

// Troops below a quarter of the start show in 0x40402D2D; selected with the flash at rest in operation
// mode 1, the highlight is black and the plate enlarged; a routed unit shows the rout sign instead.
TEST_F(UnitIconTest, TroopColoursSelectionAndRout)
{
    Build();
    CUnitIcon& icon = Icon(0);
    Place(icon, CNPOINT(300, 200));
    const int32_t start = Unit(0).nGetSortieHeiryoku();
    struct SCase {
        int32_t nTroops;
        uint32_t dwColour;
    };
    for (const SCase& c : {SCase{start / 4 - 1, 0x40402D2Du}, SCase{start / 4, 0x40404040u}, SCase{start, 0x40404040u}}) {
        Unit(0).SetHeiryoku(c.nTroops);
        icon.ManagedDraw();
        EXPECT_EQ(icon.dwGetTroopColour(), c.dwColour) << c.nTroops;
    }
    EXPECT_EQ(icon.nGetScale(), 10);
    CUnitIcon::rGetFrame().nOpeMode = 1;
    Unit(0).SetDispFlags(U::kDispFocus);
    icon.ManagedDraw();
    EXPECT_EQ(icon.rGetFlash().nValue, 0);
    EXPECT_EQ(icon.rGetHighlightSprite().dwGetColour(), 0x40000000u);
    EXPECT_EQ(icon.rGetFrameSprite().dwGetColour(), 0x407F7F7Fu);
    EXPECT_EQ(icon.nGetScale(), 11);
    EXPECT_EQ(icon.rGetFaceSprite().pGetSurface(), icon.pcGetFaceImage(CUnitIcon::FACE_ICON_SELECTED));
    // One flash climbs and falls back in about 200 ms of frames.
    icon.StartFlush();
    CUnitIcon::rGetFrame().uiStep = 50;
    uint32_t frames = 0;
    do {
        icon.ManagedDraw();
        ++frames;
    } while (icon.rGetFlash().nValue > 0 && frames < 100);
    EXPECT_EQ(frames, 4u);
    Unit(0).SetDispFlags(0);
    Unit(0).SetState(U::kUnitRouted);
    icon.ManagedDraw();
    EXPECT_TRUE(icon.rGetRoutSign().isVisible());
    EXPECT_EQ(icon.rGetFaceSprite().pGetSurface(), icon.pcGetFaceImage(CUnitIcon::FACE_ICON_DIMMED));
}

// A lock-on started on frame 0 shows its second sprite on frames 4 to 12 and ends after frame 33.
TEST_F(UnitIconTest, TheLockOnRunsThirtyFourFrames)
{
    Build();
    CUnitIcon& icon = Icon(16);
    Place(icon, CNPOINT(300, 200));
    CUnitIcon::SFrame& frame = CUnitIcon::rGetFrame();
    frame.nOpeMode = 2;
    frame.dwTargeted = 1u << 16;
    frame.uiPadPressed = CUnitIcon::kPadLockOn;
    frame.uiPadHeld = CUnitIcon::kPadLockOnCurrent;
    frame.pCurrentUnit = &Unit(16);
    std::vector<int32_t> second;
    for (int32_t k = 0; k < 40; ++k) {
        icon.ManagedDraw();
        frame.uiPadPressed = 0;
        if (icon.rGetLockOn(1).isVisible()) {
            second.push_back(k);
        }
        if (k == 0) {
            EXPECT_EQ(icon.rGetLockOn(0).rcGetArea().width, 48) << "the first frame's square is 48 wide";
        }
        if (k == 33) {
            EXPECT_EQ(icon.nGetLockOn(), -1);
        }
    }
    EXPECT_EQ(second, (std::vector<int32_t>{4, 5, 6, 7, 8, 9, 10, 11, 12}));
    frame.dwTargeted = 0;
    icon.ManagedDraw();
    EXPECT_FALSE(icon.rGetLockOn(0).isVisible());
}

// The frame's pad fields come from the pad: the lock-on buttons newly pressed, the current-unit button
// held; other buttons are not the icons' concern; without a pad nothing is pressed.
TEST_F(UnitIconTest, TheFrameReadsTheLockOnButtonsFromThePad)
{
    ASSERT_TRUE(CCafePadManager::bInitInstance());
    CCafePadManager* pads = CCafePadManager::pGetInstance();
    pads->bValid = 1;
    pads->dwWidgetTrigger = CUnitIcon::kPadLockOn | CUnitIcon::kPadLockOnMode0 | 0x1u;
    pads->dwWidgetHold = CUnitIcon::kPadLockOnCurrent | CUnitIcon::kPadLockOn;
    CUnitIcon::GatherFrame(16);
    EXPECT_EQ(CUnitIcon::rGetFrame().uiPadPressed, CUnitIcon::kPadLockOn | CUnitIcon::kPadLockOnMode0);
    EXPECT_EQ(CUnitIcon::rGetFrame().uiPadHeld, CUnitIcon::kPadLockOnCurrent);
    pads->dwWidgetTrigger = 0;
    pads->dwWidgetHold = 0;
    CUnitIcon::GatherFrame(16);
    EXPECT_EQ(CUnitIcon::rGetFrame().uiPadPressed, 0u);
    EXPECT_EQ(CUnitIcon::rGetFrame().uiPadHeld, 0u);
    CCafePadManager::TermInstance();
    CUnitIcon::GatherFrame(16);
    EXPECT_EQ(CUnitIcon::rGetFrame().uiPadPressed, 0u);
}

// The defender's two signs stand on side 1's icons while the battle AI's map analysis names a fort,
// or while the unit carries the second rout flag; never on side 0's; without the AI's analysis only
// the rout flag raises them.
TEST_F(UnitIconTest, TheDefendersSignsFollowTheAnalysisFortAndTheSecondRout)
{
    Build();
    CBtlAlgoManager* const saved = g_pBtlAlgoManager;
    CBtlAlgoManager manager;
    ASSERT_TRUE(manager.bCreate(m_Param.nStage, m_Main.pGet()));
    struct SCase {
        const char* pszName;
        bool bManager;
        int32_t nFort;
        bool bRout;
        bool bShown;
    };
    const SCase kCases[] = {
        {"a fort named", true, 2, false, true},
        {"no fort", true, CBtlAlgoMapInfo::kNoFort, false, false},
        {"no fort, second rout", true, CBtlAlgoMapInfo::kNoFort, true, true},
        {"no analysis", false, 2, false, false},
        {"no analysis, second rout", false, 2, true, true},
    };
    Place(Icon(0), CNPOINT(300, 200));
    Place(Icon(16), CNPOINT(600, 200));
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        manager.pcGetMapInfo()->SetSpecialFort(c.nFort);
        g_pBtlAlgoManager = c.bManager ? &manager : nullptr;
        for (const int32_t id : {0, 16}) {
            uint32_t& flags = Unit(id).rGetAlgo().dwFlags;
            flags = c.bRout ? flags | U::SAlgoBlock::kRout : flags & ~U::SAlgoBlock::kRout;
        }
        CUnitIcon::GatherFrame(16);
        Icon(0).ManagedDraw();
        Icon(16).ManagedDraw();
        EXPECT_EQ(Icon(16).rGetEnemySign(0).isVisible(), c.bShown);
        EXPECT_EQ(Icon(16).rGetEnemySign(1).isVisible(), c.bShown);
        EXPECT_FALSE(Icon(0).rGetEnemySign(0).isVisible());
    }
    g_pBtlAlgoManager = saved;
    manager.Destroy();
}

// The offset ellipse; coincident targets overlap; an icon pointing sideways is pushed up by an icon
// but down by a gauge; thirty stacked icons stop after 256 moves.
TEST_F(UnitIconTest, OverlapPushesAndTheBoundedPass)
{
    EXPECT_EQ(CUnitIcon::ptGetOffset(CNPOINT(23170, -23170)), CNPOINT(0, 75));
    EXPECT_EQ(CUnitIcon::ptGetOffset(CNPOINT(23170, 23170)), CNPOINT(-113, 0));
    Build();
    CUnitIcon& a = Icon(0);
    CUnitIcon& b = Icon(16);
    CUnitIcon* list[2] = {&a, &b};
    // Sideways (o.y = 0): pushed above the other icon, whose key is not smaller.
    a.DecideSpritePosWithDir(CNPOINT(300, 300), CNPOINT(1, 1));
    b.SetTarget(a.ptGetTarget());
    a.SetDepthKey(10);
    b.SetDepthKey(10);
    EXPECT_TRUE(a.bCheckOverlapped(list, 2));
    EXPECT_EQ(a.ptGetTarget().y, b.ptGetTarget().y - 28 - 2);
    EXPECT_FALSE(a.bCheckOverlapped(list, 2)) << "just clear of it now";
    // The same sideways icon against a shown gauge is pushed below it.
    a.DecideSpritePosWithDir(CNPOINT(300, 300), CNPOINT(1, 1));
    CBarWithNumber gauge;
    gauge.SetArea(CREGION(a.ptGetTarget().x + 16, a.ptGetTarget().y + 16, 60, 40));
    gauge.SetVisible(1);
    gauge.Update(5);
    CBarWithNumber* gauges[1] = {&gauge};
    CUnitIcon::SetFieldGauges(gauges, 1);
    b.SetTarget(CNPOINT(-1000, -1000));
    const int32_t gy = a.ptGetTarget().y;
    EXPECT_TRUE(a.bCheckOverlapped(list, 2));
    EXPECT_EQ(a.ptGetTarget().y, gy + 24 + 2);
    CUnitIcon::SetFieldGauges(nullptr, 0);
    // Thirty icons on one spot: the pass gives up after 256 moves.
    std::vector<CUnitIcon> icons(30);
    std::vector<CUnitIcon*> stack;
    for (CUnitIcon& icon : icons) {
        icon.DecideSpritePos(CNPOINT(500, 500));
        stack.push_back(&icon);
    }
    EXPECT_EQ(CUnitIcon::nResolveOverlaps(stack.data(), 30), CUnitIcon::kOverlapMoves);
    std::vector<CUnitIcon*> two = {stack[0], stack[1]};
    two[1]->SetTarget(two[0]->ptGetTarget());
    EXPECT_EQ(CUnitIcon::nResolveOverlaps(two.data(), 2), 1) << "two coincident icons: one move";
}

// Gliding: 92 % of the way in a frame of 100 ms (95 % while homing); a unit fading in snaps to its
// target; a 15-pixel scroll while homing is ignored, a 16-pixel one carries the icon with the map.
TEST_F(UnitIconTest, GlideSnapAndScroll)
{
    Build();
    CUnitIcon& icon = Icon(0);
    CUnitIcon::SFrame& frame = CUnitIcon::rGetFrame();
    struct SCase {
        const char* pszName;
        bool bHoming;
        CNPOINT scroll;
        uint32_t uiMs;
        CNPOINT expected;
    };
    const SCase kCases[] = {
        {"100 ms glide", false, CNPOINT(), 100, CNPOINT(92, 184)},
        {"100 ms glide homing", true, CNPOINT(), 100, CNPOINT(95, 190)},
        {"50 ms glide", false, CNPOINT(), 50, CNPOINT(50, 100)},
        {"15 px scroll homing: glide", true, CNPOINT(15, 0), 100, CNPOINT(95, 190)},
        {"16 px scroll homing: carried", true, CNPOINT(16, 0), 100, CNPOINT(-16, 0)},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        frame.bHoming = c.bHoming;
        icon.UpdateSpritePos(CNPOINT(), 0);
        icon.SetPos(CNPOINT());
        icon.SetTarget(CNPOINT(100, 200));
        icon.UpdateSpritePos(c.scroll, c.uiMs);
        EXPECT_EQ(icon.ptGetPos(), c.expected);
    }
    frame.bHoming = false;
    Unit(0).SetAlpha(0);
    icon.UpdateSpritePos(CNPOINT(), 16);
    Unit(0).SetAlpha(128);
    icon.SetPos(CNPOINT());
    icon.SetTarget(CNPOINT(100, 200));
    icon.UpdateSpritePos(CNPOINT(), 16);
    EXPECT_EQ(icon.ptGetPos(), CNPOINT(100, 200)) << "faded in: placed without gliding";
    EXPECT_EQ(icon.nGetDepthKey(), 220);
}

// The icon pass turns the icon of a unit fighting longer than two seconds towards what its state is
// about (the icon stands on that side of it): the object it attacks, else the one it approaches; a unit
// fighting without either keeps the last direction.
TEST_F(UnitIconTest, TheIconTurnsTowardsWhatTheUnitFights)
{
    Build();
    constexpr int32_t kSquare = 51'200;
    Unit(0).Warp(CNPOINT(120 * kSquare, 120 * kSquare), CNPOINT(0, 32'768), 1);
    Unit(16).Warp(CNPOINT(150 * kSquare, 120 * kSquare), CNPOINT(0, 32'768), 1);
    CBtlObjDoor gate;
    gate.SetSquarePos(CNPOINT(119, 90));
    struct SCase {
        const char* pszName;
        IBtlFocusableObj* pApproached;
        IBtlFocusableObj* pAttacked;
        IBtlFocusableObj* pFacing;  // null: the last direction
    };
    const SCase kCases[] = {
        {"attacking the enemy unit, approaching nothing", nullptr, &Unit(16), &Unit(16)},
        {"attacking the enemy unit on the way to a gate", &gate, &Unit(16), &Unit(16)},
        {"approaching the gate", &gate, nullptr, &gate},
        {"neither", nullptr, nullptr, nullptr},
    };
    CUnitIcon& icon = Icon(0);
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        CUnitStateStack& stack = Unit(0).rGetStateStack();
        stack.Reset();
        stack.Push(UNIT_STATE_ATTACK, nullptr, c.pApproached, c.pAttacked, 0);
        Unit(0).SetEngageClock(3'000);
        // The last direction points south-west, away from both objects.
        const CNPOINT screen = Unit(0).ptGetScreenPoint();
        icon.DecideSpritePosWithDir(screen, CNPOINT(-100'000, 100'000));
        CNPOINT expected = icon.ptGetDirection();
        if (c.pFacing != nullptr) {
            CNPOINT at;
            c.pFacing->ptGetTargetMilliMeterPos(at);
            CUnitManager::nPointScale(&expected, at - Unit(0).ptGetCommanderPos(), 32'768);
            ASSERT_NE(expected, icon.ptGetDirection());
        }
        m_Units.DrawIcons(16);
        EXPECT_EQ(icon.ptGetDirection(), expected);
    }
    Unit(0).rGetStateStack().Reset();
}

// The status sign: each code with the viewing side's sight and without; routed in Wait with contact
// gives 7; a fort engaged by the local player's side or by the other.
TEST_F(UnitIconTest, TheStatusSign)
{
    Build();
    U& unit = Unit(0);
    CQuorSprite sprite;
    // The sign follows what the state is about: the object it attacks, else the one it approaches.
    struct SCase {
        const char* pszName;
        int32_t nTarget;  // -1 none, 0 a unit, 2 a fort
        int32_t nAttacked;  // as nTarget, the object the state attacks
        uint32_t uiState;
        EUnitState eTop;
        bool bContact;
        int32_t nSeen, nUnseen;
    };
    const SCase kCases[] = {
        {"nothing", -1, -1, 0, UNIT_STATE_NULL, false, 0, 0},
        {"engaging a unit", 0, -1, 0, UNIT_STATE_ATTACK, false, 2, 0},
        {"engaging a fort", 2, -1, 0, UNIT_STATE_ATTACK, false, 9, 0},
        {"attacking a fort, approaching nothing", -1, 2, 0, UNIT_STATE_ATTACK, false, 9, 0},
        {"attacking a unit on the way to a fort", 2, 0, 0, UNIT_STATE_ATTACK, false, 2, 0},
        {"attacking a fort on the way to a unit", 0, 2, 0, UNIT_STATE_ATTACK, false, 9, 0},
        {"routed", -1, -1, U::kUnitRouted, UNIT_STATE_RETURN, false, 6, 0},
        {"at the headquarters", -1, -1, 0, UNIT_STATE_AT_HEADQUARTERS, false, 5, 0},
        {"moving", -1, -1, U::kUnitMoving, UNIT_STATE_MOVE, false, 1, 0},
        {"at a fort", -1, -1, 0, UNIT_STATE_AT_FORT, false, 4, 0},
        {"routed in Wait with contact", -1, -1, U::kUnitRouted, UNIT_STATE_WAIT, true, 7, 7},
        {"a fort engaged in Wait with contact", 2, -1, 0, UNIT_STATE_WAIT, true, 9, 7},
    };
    const auto object = [this](int32_t kind) {
        return kind == 0   ? static_cast<IBtlFocusableObj*>(&Unit(16))
               : kind == 2 ? static_cast<IBtlFocusableObj*>(&m_aForts[0])
                           : nullptr;
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        CUnitStateStack& stack = unit.rGetStateStack();
        stack.Reset();
        IBtlFocusableObj* target = object(c.nTarget);
        if (c.eTop != UNIT_STATE_NULL && c.eTop != UNIT_STATE_WAIT) {
            stack.Push(c.eTop, nullptr, target, object(c.nAttacked), 0);
        } else if (target != nullptr) {
            stack.pcGetCurrent()->pTarget = target;
        }
        unit.SetState(c.uiState);
        CFocusableObjList* contact = unit.pcGetUnitList(U::UNIT_LIST_CONTACT);
        contact->ClearAll();
        if (c.bContact) {
            contact->Add(&Unit(16), 16, 0);
        }
        m_Units.SetSeenMask(0, ~0u);
        m_Scene.SetSideMasks(1, 1);
        EXPECT_EQ(UpdateUnitStatusIcon(&sprite, &unit), c.nSeen);
        EXPECT_EQ(sprite.isVisible(), c.nSeen != 0);
        m_Units.SetSeenMask(0, 0);
        m_Units.SetSeenMask(1, 0);
        EXPECT_EQ(UpdateUnitStatusIcon(&sprite, &unit), c.nUnseen);
        EXPECT_EQ(sprite.isVisible(), c.nUnseen != 0);
        if (c.nUnseen == 0) {
            EXPECT_EQ(sprite.pGetSurface(), nullptr);
        }
        contact->ClearAll();
        if (stack.pcGetCurrent() != nullptr) {
            stack.pcGetCurrent()->pTarget = nullptr;
        }
    }
    // A fort engaged by the local player's side shows 2536, by the other side 2540.
    CUnitStateStack& stack = unit.rGetStateStack();
    stack.Reset();
    stack.Push(UNIT_STATE_ATTACK, nullptr, &m_aForts[0], nullptr, 0);
    m_Units.SetSeenMask(0, ~0u);
    m_Units.SetSeenMask(1, ~0u);
    CREGION own;
    CREGION other;
    CQuorSurface* ownSurface = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(2536), &own);
    pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(2540), &other);
    for (const uint8_t mask : {uint8_t{1}, uint8_t{2}}) {
        m_Scene.SetSideMasks(mask, 3);
        EXPECT_EQ(UpdateUnitStatusIcon(&sprite, &unit), 9);
        EXPECT_EQ(sprite.rcGetSrcRegion(), mask == 1 ? own : other);
        EXPECT_EQ(sprite.pGetSurface(), ownSurface);
    }
    stack.Reset();
}

// A unit's icon rectangle is its icon's place and size (none for a unit without icon), and a pop-up
// beside the cursor moves off an icon it would cover: a 300 x 200 pop-up at cursor (640, 300) stands
// there when no icon is near, and left of the cursor at (320, 300) when an icon lies right of it.
TEST_F(UnitIconTest, PopUpsKeepClearOfTheIcons)
{
    Build();
    Place(Icon(0), CNPOINT(700, 350));
    Place(Icon(16), CNPOINT(100, 650));
    CREGION rect;
    ASSERT_TRUE(bGetUnitIconRect(Unit(0), rect));
    EXPECT_EQ(rect, CREGION(700, 350, CUnitIcon::kWidth, CUnitIcon::kHeight));
    U bare;
    EXPECT_FALSE(bGetUnitIconRect(bare, rect));

    m_Scene.HideMouse();
    m_Scene.rGetInput().ptSavedCursor = CNPOINT(640, 300);
    const CNPOINT size(300, 200);
    CNPOINT pos;
    m_Scene.GetFocusWindowPos(pos, size, 1, 0);
    EXPECT_EQ(pos, CNPOINT(320, 300));
    const CREGION icon = Icon(0).rcGetIconRegion();
    const bool touches = pos.x + size.x >= icon.x && icon.x + icon.width >= pos.x && pos.y + size.y >= icon.y &&
                         icon.y + icon.height >= pos.y;
    EXPECT_FALSE(touches);
    // Out of the way, the pop-up keeps the cursor's place.
    Place(Icon(0), CNPOINT(100, 600));
    m_Scene.GetFocusWindowPos(pos, size, 1, 0);
    EXPECT_EQ(pos, CNPOINT(640, 300));
}

}  // namespace unit_icon_test

namespace unit_icon_test {

// A siege unit of the player's bar that loses its machine takes its officer's own arms: its icon's arms
// picture and its face button's arms picture are drawn again from the new arms' picture, and its
// commander figure takes motion kind 5.
TEST_F(UnitIconTest, ASiegeUnitThatLosesItsMachineRedrawsItsArms)
{
    m_Param = Record(1000, 1000, {0, 10});
    CUnitSrc& source = *m_Param.psGetUnitSrc(0, 0);
    ASSERT_TRUE(source.bCreate(static_cast<EPerson>(100), static_cast<EHeika>(4), 1000, 0));
    source.eBushouHeika = static_cast<EHeika>(0);
    // The bar's pictures, as the battle's screen holds them.
    for (const int32_t g : {135, 286, 261, 78, 59, 46, 37, 38, 279, 6, 134, 101, 50}) {
        if (pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(g)) == 0) {
            ASSERT_TRUE(CPartsSupport::bHold(g, true)) << g;
        }
    }
    CreateScene(m_Param, 0, 0);
    U& unit = Unit(0);
    ASSERT_EQ(static_cast<int32_t>(unit.eGetHeika()), 4);
    ASSERT_NE(unit.pcGetIcon(), nullptr);
    CBtlCommandWindow& bar = m_Scene.rGetCommandWindow(0);
    bar.SetVisible(1);
    ASSERT_NE(m_Scene.isFullUI(), 0);
    const CKaoButton* button = &bar.rGetKaoButton(0, 0);
    ASSERT_EQ(button->pcGetUnit(), &unit);
    ASSERT_NE(button->pcGetArmsSurface(), nullptr);
    CQuorSurface* iconArms = Icon(0).rGetArmsSprite().pGetSurface();
    ASSERT_NE(iconArms, nullptr);
    const uint32_t buttonDraws = button->pcGetArmsSurface()->uiGetDrawCount();
    const uint32_t iconDraws = iconArms->uiGetDrawCount();

    unit.OnLoseHeiki();
    EXPECT_EQ(static_cast<int32_t>(unit.eGetHeika()), 0);
    CREGION own;
    CREGION drawn;
    const int32_t force = unit.nGetUnitID() / 8;
    CBtlSceneManager::eGetHeikaPartsIndexAndRegion(&own, m_Scene.eGetBattleColor(force / 2, force % 2), static_cast<EHeika>(0), 1);
    EXPECT_GT(button->pcGetArmsSurface()->uiGetDrawCount(), buttonDraws);
    EXPECT_EQ(button->pcGetArmsSurface()->GetLastDraw().rcSource, own);
    CBtlSceneManager::eGetHeikaPartsIndexAndRegion(&drawn, static_cast<EBTL_COLOR>(Icon(0).nGetColour()), static_cast<EHeika>(0), 1);
    EXPECT_GT(iconArms->uiGetDrawCount(), iconDraws);
    EXPECT_EQ(iconArms->GetLastDraw().rcSource, drawn);
    ASSERT_NE(unit.pcGetCommander(), nullptr);
    EXPECT_EQ(unit.pcGetCommander()->nGetKind(), 5);
}

}  // namespace unit_icon_test
