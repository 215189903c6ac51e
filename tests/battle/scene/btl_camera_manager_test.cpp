// The battle camera: the zoom levels' visible areas and the focus rescaled with them, the clamp at the
// map's four edges, timed commands (instant, eased, refused while locked), homing on a moving unit and
// the stick taking over from it, and the lock the scene sets while a cut-in runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "battle/field/btl_map_manager.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_soldier.h"
#include "battle/scene/btl_camera_manager.h"
#include "gamedata/stand_in_journal.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/mouse_cursor_manager.h"

#include "battle/battle_fixture.h"
#include "support/battle_field_world.h"
#include "support/test_sound_manager.h"

namespace btl_camera_manager_test {

using battle_test::CBattleTest;
using World = battle_field_world::CBattleFieldWorld;

constexpr EZoomMode kFull = static_cast<EZoomMode>(0);
constexpr EGridType kUnitGrid = static_cast<EGridType>(2);

class BtlCameraTest : public CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        // The battle fixture's map manager (at the display's size) over the castle's rendered grids.
        ASSERT_TRUE(World::bLoadCastleRenderd());
        m_pKeptCamera = g_pBtlCameraManager;
        g_pBtlCameraManager = &m_Camera;
        m_Camera.Initialize();
        m_Camera.ChangeZoom(kFull);
    }
    void TearDown() override
    {
        CBattleTest::TearDown();
        g_pBtlCameraManager = m_pKeptCamera;
        World::ClearRenderd();
    }
    CNPOINT Size() const { return CNPOINT(m_Map.GetCxMapBmp2(m_Camera.eGetZoomMode()), m_Map.GetCyMapBmp2(m_Camera.eGetZoomMode())); }
    static CNPOINT Half()
    {
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        return CNPOINT(screen.x / 2, screen.y / 2);
    }
    // The focus held half a screen inside the map.
    CNPOINT Held(const CNPOINT& point) const
    {
        const CNPOINT size = Size();
        return CNPOINT(std::clamp(point.x, Half().x, size.x - Half().x - 1), std::clamp(point.y, Half().y, size.y - Half().y - 1));
    }
    CNPOINT UnitPoint(const CUnitFormation& unit) const
    {
        const CNPOINT at = unit.ptGetCommanderPos();
        CNPOINT point;
        m_Map.MeterToMapBmp(m_Camera.eGetZoomMode(), &point, CNPOINT(at.x >> 10, at.y >> 10), kUnitGrid);
        return point;
    }
    static SFocusCommand Scroll(const CNPOINT& start, const CNPOINT& offset, int32_t duration, int32_t instant, int32_t ease)
    {
        SFocusCommand command;
        command.nKind = SFocusCommand::kScroll;
        command.ptStart = start;
        command.ptOffset = offset;
        command.nDuration = duration;
        command.nInstant = instant;
        command.nEase = ease;
        return command;
    }
    void Update(unsigned int ms) { m_Camera.Update(ms); }

    CBtlCameraManager m_Camera;
    CBtlCameraManager* m_pKeptCamera = nullptr;
};

// Levels 0 and 10 see 3,072 x 2,688 and 1,280 x 1,120 map pixels; zooming from level 0 to 10 scales
// the focus by that ratio (in zoom mode 1) before the clamp, and back again.
TEST_F(BtlCameraTest, ZoomLevelsScaleTheFocus)
{
    EXPECT_EQ(CBtlCameraManager::ptVisibleArea(0), CNPOINT(3072, 2688));
    EXPECT_EQ(CBtlCameraManager::ptVisibleArea(5), CNPOINT(2176, 1904));
    EXPECT_EQ(CBtlCameraManager::ptVisibleArea(10), CNPOINT(1280, 1120));
    m_Camera.SetFocusDirect(CNPOINT(1536, 1344));
    ASSERT_EQ(m_Camera.ptGetFocus(), CNPOINT(1536, 1344));
    // Zoom mode 1 on a map still laid out at level 0: the point scales, the clamp keeps it.
    m_Camera.ChangeZoom(static_cast<EZoomLevel>(10));
    EXPECT_EQ(m_Camera.eGetZoomMode(), 1);
    EXPECT_EQ(m_Camera.eGetZoomLevel(), 10);
    EXPECT_EQ(m_Camera.ptGetFocus(), Held(CNPOINT(640, 560)));
    m_Camera.ChangeZoom(static_cast<EZoomLevel>(0));
    EXPECT_EQ(m_Camera.ptGetFocus(), Held(CNPOINT(1536, 1344)));
    // A command's points scale with the focus.
    ASSERT_TRUE(m_Camera.bSetCommand(Scroll(CNPOINT(3072, 2688), CNPOINT(-3072, 0), 1000, 0, 0)));
    m_Camera.ChangeZoom(static_cast<EZoomLevel>(10));
    EXPECT_EQ(m_Camera.rGetCommand().ptStart, CNPOINT(1280, 1120));
    EXPECT_EQ(m_Camera.rGetCommand().ptOffset, CNPOINT(-1280, 0));
}

// The focus never comes closer than half a screen to an edge; the limits report each edge.
TEST_F(BtlCameraTest, TheFocusIsHeldAtTheMapsFourEdges)
{
    const CNPOINT size = Size();
    ASSERT_GT(size.x, 2 * Half().x);
    ASSERT_GT(size.y, 2 * Half().y);
    struct SCase {
        CNPOINT ptAsked;
        CNPOINT ptHeld;
        bool abLimit[4];  // left, right, upper, lower
    };
    const CNPOINT mid(size.x / 2, size.y / 2);
    const SCase cases[] = {
        {CNPOINT(-500, mid.y), CNPOINT(Half().x, mid.y), {true, false, false, false}},
        {CNPOINT(size.x + 500, mid.y), CNPOINT(size.x - Half().x - 1, mid.y), {false, true, false, false}},
        {CNPOINT(mid.x, -1), CNPOINT(mid.x, Half().y), {false, false, true, false}},
        {CNPOINT(mid.x, size.y), CNPOINT(mid.x, size.y - Half().y - 1), {false, false, false, true}},
        {mid, mid, {false, false, false, false}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ptAsked.x << "," << c.ptAsked.y);
        const CNPOINT before = m_Camera.ptGetFocus();
        m_Camera.SetFocusDirect(c.ptAsked);
        EXPECT_EQ(m_Camera.ptGetFocus(), c.ptHeld);
        EXPECT_EQ(m_Camera.ptGetFocusDelta(), c.ptHeld - before);
        EXPECT_EQ(m_Camera.IsLeftLimit(), c.abLimit[0]);
        EXPECT_EQ(m_Camera.IsRightLimit(), c.abLimit[1]);
        EXPECT_EQ(m_Camera.IsUpperLimit(), c.abLimit[2]);
        EXPECT_EQ(m_Camera.IsLowerLimit(), c.abLimit[3]);
    }
    // A scroll past the edge stops there.
    ASSERT_TRUE(m_Camera.bSetCommand(Scroll(mid, CNPOINT(size.x, 0), 100, 1, 0)));
    Update(16);
    EXPECT_EQ(m_Camera.ptGetFocus(), CNPOINT(size.x - Half().x - 1, mid.y));
}

// Each held focus places the listener through the sound manager's call interface, hearing as far as
// a float reaches; without a sound manager nothing is asked.
TEST_F(BtlCameraTest, TheListenerFollowsTheHeldFocus)
{
    const CNPOINT mid(Size().x / 2, Size().y / 2);
    g_StandInJournal.Clear();
    m_Camera.SetFocusDirect(mid);
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrSetListenableRadius"), 0u);
    ASSERT_NE(pStartTestSoundManager(), nullptr);
    m_Camera.SetFocusDirect(mid);
    m_Camera.SetFocusDirect(CNPOINT(mid.x + 40, mid.y));
    const int32_t radius = g_StandInJournal.nFind("sndmgrSetListenableRadius");
    ASSERT_GE(radius, 0);
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrSetListenableRadius"), 2u);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(radius))->anArg[0], 2147483520);
    DiscardSNDMGR();
}

// A timed scroll: eased, half the time is a quarter of the way; linear, half the way; it ends when its
// time is up. An instant one lands at once whatever its duration. While locked a new command is
// refused, the one in force runs on.
TEST_F(BtlCameraTest, TimedCommandsMoveTheFocusAndTheLockRefusesNewOnes)
{
    const CNPOINT start(1500, 1300);
    struct SCase {
        int32_t nEase;
        int32_t nInstant;
        CNPOINT ptAtHalf;
    };
    for (const SCase& c : {SCase{1, 0, CNPOINT(1600, 1325)}, SCase{0, 0, CNPOINT(1700, 1350)}, SCase{0, 1, CNPOINT(1900, 1400)}}) {
        SCOPED_TRACE(testing::Message() << c.nEase << c.nInstant);
        m_Camera.SetFocusDirect(start);
        ASSERT_TRUE(m_Camera.bSetCommand(Scroll(start, CNPOINT(400, 100), 1000, c.nInstant, c.nEase)));
        Update(500);
        EXPECT_EQ(m_Camera.ptGetFocus(), c.ptAtHalf);
        EXPECT_EQ(m_Camera.ptGetFocusDelta(), c.ptAtHalf - start);
        EXPECT_EQ(m_Camera.rGetCommand().nKind, c.nInstant != 0 ? SFocusCommand::kNone : SFocusCommand::kScroll);
        Update(500);
        EXPECT_EQ(m_Camera.ptGetFocus(), CNPOINT(1900, 1400));
        EXPECT_EQ(m_Camera.rGetCommand().nKind, SFocusCommand::kNone);
    }
    m_Camera.SetFocusDirect(start);
    ASSERT_TRUE(m_Camera.bSetCommand(Scroll(start, CNPOINT(400, 0), 1000, 0, 0)));
    m_Camera.SetLock(1);
    EXPECT_FALSE(m_Camera.bSetCommand(Scroll(start, CNPOINT(-400, 0), 1000, 1, 0)));
    Update(1000);
    EXPECT_EQ(m_Camera.ptGetFocus(), CNPOINT(1900, 1300)) << "the command in force ran on";
    // The stick is refused too while locked.
    m_Camera.SetAnalogStickCommand(DIRECTION_H_LEFT, DIRECTION_V_NONE);
    Update(16);
    EXPECT_EQ(m_Camera.ptGetFocus(), CNPOINT(1900, 1300));
    m_Camera.SetLock(0);
    m_Camera.SetAnalogStickCommand(DIRECTION_H_LEFT, DIRECTION_V_UP);
    Update(100);
    EXPECT_LT(m_Camera.ptGetFocus().x, 1900);
    EXPECT_LT(m_Camera.ptGetFocus().y, 1300);
    EXPECT_EQ(m_Camera.rGetStickCommand().nKind, SFocusCommand::kStick);
}

// While the scene holds its input the stick scrolls nothing and its direction waits: a battle prompt
// open, a duel running; once input is free again the waiting direction scrolls.
TEST_F(BtlCameraTest, TheStickWaitsWhileTheSceneHoldsItsInput)
{
    const CNPOINT start(1500, 1300);
    struct SCase {
        const char* pszName;
        void (*pfnHold)(CBtlSceneManager&, int32_t);
    };
    const SCase cases[] = {
        {"a prompt", [](CBtlSceneManager& s, int32_t on) { s.SetBattlePromptOpen(on); }},
        {"a duel", [](CBtlSceneManager& s, int32_t on) { s.SetRunningSingleCombat(on); }},
    };
    ASSERT_FALSE(m_Scene.isInputInhibited());
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_Camera.SetFocusDirect(start);
        c.pfnHold(m_Scene, 1);
        m_Camera.SetAnalogStickCommand(DIRECTION_H_LEFT, DIRECTION_V_NONE);
        Update(100);
        EXPECT_EQ(m_Camera.ptGetFocus(), start);
        EXPECT_EQ(m_Camera.rGetStickCommand().nKind, SFocusCommand::kNone);
        c.pfnHold(m_Scene, 0);
        Update(100);
        EXPECT_LT(m_Camera.ptGetFocus().x, start.x) << "the waiting direction scrolls";
        EXPECT_EQ(m_Camera.ptGetFocus().y, start.y);
        Update(100);
        EXPECT_EQ(m_Camera.rGetStickCommand().nKind, SFocusCommand::kNone) << "and is used up";
    }
}

// Homing sits on the unit's commander every update as he moves; the stick ends the homing and
// scrolls instead. A move to a unit that is gone leaves the focus and ends in time.
TEST_F(BtlCameraTest, HomingFollowsAMovingUnitUntilTheStickTakesOver)
{
    CBtlSceneManager::SInitParam param = Record(0, 0, {0, 10});
    CreateScene(param);
    CUnitFormation* unit = m_Units.pcGetUnit(0);
    ASSERT_NE(unit, nullptr);
    CUnitSoldier* commander = nullptr;
    for (int32_t k = 0; k < unit->nGetFigureNum(); ++k) {
        if (unit->pcGetFigure(k) == unit->pcGetCommander()) {
            commander = unit->pcGetFigure(k);
        }
    }
    ASSERT_NE(commander, nullptr);
    m_Camera.SetFocusDirect(CNPOINT(Size().x / 2, Size().y / 2));
    m_Camera.SetHormingUnitCommand(unit);
    ASSERT_EQ(m_Camera.rGetCommand().nKind, SFocusCommand::kHoming);
    const CNPOINT steps[] = {CNPOINT(40, 60), CNPOINT(60, 60), CNPOINT(60, 80)};
    for (const CNPOINT& metres : steps) {
        commander->SetMilliMeterPos(CNPOINT(metres.x << 10, metres.y << 10));
        Update(16);
        EXPECT_EQ(m_Camera.ptGetFocus(), Held(UnitPoint(*unit))) << metres.x << "," << metres.y;
        EXPECT_EQ(m_Camera.rGetCommand().nKind, SFocusCommand::kHoming) << "homing never ends by itself";
    }
    const CNPOINT onUnit = m_Camera.ptGetFocus();
    m_Camera.SetAnalogStickCommand(DIRECTION_H_RIGHT, DIRECTION_V_NONE);
    Update(16);
    EXPECT_EQ(m_Camera.rGetCommand().nKind, SFocusCommand::kNone);
    EXPECT_GT(m_Camera.ptGetFocus().x, onUnit.x);

    SFocusCommand gone;
    gone.nKind = SFocusCommand::kMoveToUnit;
    gone.ptStart = m_Camera.ptGetFocus();
    gone.nUnitID = 31;  // an empty slot
    gone.nDuration = 200;
    const CNPOINT before = m_Camera.ptGetFocus();
    ASSERT_TRUE(m_Camera.bSetCommand(gone));
    Update(100);
    EXPECT_EQ(m_Camera.ptGetFocus(), before);
    Update(100);
    EXPECT_EQ(m_Camera.rGetCommand().nKind, SFocusCommand::kNone);
}

// The command bar's jump to a unit is a smooth, eased homing of 250 ms: a quarter of the way at half
// its time, on the unit at its end, and from then on on the unit as long as it lasts, never beyond it
// (the focus must not run on past the unit and leave it off the screen).
TEST_F(BtlCameraTest, ASmoothHomingArrivesOnTheUnitAndStaysThere)
{
    CBtlSceneManager::SInitParam param = Record(0, 0, {0, 10});
    CreateScene(param);
    CUnitFormation* unit = m_Units.pcGetUnit(0);
    ASSERT_NE(unit, nullptr);
    CUnitSoldier* commander = nullptr;
    for (int32_t k = 0; k < unit->nGetFigureNum(); ++k) {
        if (unit->pcGetFigure(k) == unit->pcGetCommander()) {
            commander = unit->pcGetFigure(k);
        }
    }
    ASSERT_NE(commander, nullptr);
    // The commander where his map point lies nearest the map's middle, well inside the held area, and
    // the focus in the held area's top left corner: a focus running on past him is not held back onto
    // his point.
    const CNPOINT middle(Size().x / 2, Size().y / 2);
    int32_t best = -1;
    CNPOINT place;
    for (int32_t x = 0; x <= 6400; x += 100) {
        for (int32_t y = 0; y <= 6400; y += 100) {
            commander->SetMilliMeterPos(CNPOINT(x << 10, y << 10));
            const CNPOINT at = UnitPoint(*unit);
            const int32_t d = std::abs(at.x - middle.x) + std::abs(at.y - middle.y);
            if (best < 0 || d < best) {
                best = d;
                place = CNPOINT(x << 10, y << 10);
            }
        }
    }
    commander->SetMilliMeterPos(place);
    const CNPOINT target = UnitPoint(*unit);
    ASSERT_EQ(Held(target), target) << "the unit's point lies inside the held area";
    m_Camera.SetFocusDirect(CNPOINT(0, 0));
    const CNPOINT from = m_Camera.ptGetFocus();
    ASSERT_GT(std::abs(target.x - from.x) + std::abs(target.y - from.y), 200) << "the unit lies away from the start";
    SFocusCommand homing;
    homing.nKind = SFocusCommand::kHoming;
    homing.ptStart = from;
    homing.nUnitID = unit->nGetUnitID();
    homing.nDuration = 250;
    homing.nEase = 1;
    homing.nSmoothHoming = 1;
    ASSERT_TRUE(m_Camera.bSetCommand(homing));
    Update(125);
    const CNPOINT quarter(from.x + (target.x - from.x) / 4, from.y + (target.y - from.y) / 4);
    EXPECT_LE(std::abs(m_Camera.ptGetFocus().x - quarter.x), 1);
    EXPECT_LE(std::abs(m_Camera.ptGetFocus().y - quarter.y), 1);
    for (const unsigned int ms : {125u, 125u, 500u, 4000u}) {
        Update(ms);
        EXPECT_EQ(m_Camera.ptGetFocus(), target) << "after " << ms << " ms more";
        EXPECT_EQ(m_Camera.rGetCommand().nKind, SFocusCommand::kHoming);
    }
}

// While a cut-in runs the scene locks the camera: the player's commands are refused until it ends.
TEST_F(BtlCameraTest, ACutInLocksTheCamera)
{
    CBtlSceneManager::SInitParam param = Record(1, 0, {0});
    CreateScene(param);
    EXPECT_EQ(m_Camera.isLock(), 0);
    m_Cutins.SetDirectionData(DIRECTION_WAIT, 200);
    ASSERT_TRUE(bFrame(100));
    ASSERT_EQ(m_Scene.isCutinRunning(), 1);
    EXPECT_NE(m_Camera.isLock(), 0);
    EXPECT_FALSE(m_Camera.bSetCommand(Scroll(CNPOINT(), CNPOINT(10, 10), 100, 1, 0)));
    for (int32_t frames = 0; m_Scene.isCutinRunning() != 0; ++frames) {
        ASSERT_LT(frames, 100);
        ASSERT_TRUE(bFrame(16));
    }
    EXPECT_EQ(m_Camera.isLock(), 0);
    EXPECT_TRUE(m_Camera.bSetCommand(Scroll(CNPOINT(), CNPOINT(10, 10), 100, 1, 0)));
}

// A command whose cursor follows moves the pointer cursor to its target's screen point halfway (the
// focus has gone half the way) only when that point lies on the field: not in the screen's margin of
// 2.5 % on each side, nor off the screen.
TEST_F(BtlCameraTest, TheCursorFollowsACommandOnlyOntoTheField)
{
    CBtlSceneManager::SInitParam param = Record(0, 0, {0, 10});
    CreateScene(param);
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    ASSERT_NE(cursor, nullptr);
    const CNPOINT start(1500, 1300);
    const CNPOINT parked(300, 300);
    struct SCase {
        int32_t nOffsetX;
        bool bFollows;
    };
    // Halfway the target stands at the screen's centre plus half the offset: x 1,140 on the field,
    // 1,260 in the right margin (from 1,248), 1,340 off the screen.
    for (const SCase& c : {SCase{1000, true}, SCase{1240, false}, SCase{1400, false}}) {
        SCOPED_TRACE(c.nOffsetX);
        cursor->SetCursorPos(parked, 0);
        m_Camera.SetFocusDirect(start);
        SFocusCommand command = Scroll(start, CNPOINT(c.nOffsetX, 0), 1000, 0, 0);
        command.nCursorFollows = 1;
        ASSERT_TRUE(m_Camera.bSetCommand(command));
        Update(500);
        const CNPOINT expected = c.bFollows ? CNPOINT(Half().x + c.nOffsetX / 2, Half().y) : parked;
        EXPECT_EQ(cursor->ptGetCursorPos(), expected);
        Update(500);
    }
}

}  // namespace btl_camera_manager_test
