// The city view's marker pins: the pieces each drawing puts into a pin's frame (plates by kind and
// level, name and level rows, the work and construction figures as digits), and the pins' life:
// count cut to 12, ids 31 + i, out-of-range slots ignored, the focus colour.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/realm/house.h"
#include "rules/realm_fixture.h"
#include "strategy/screen/marker_pin_manager.h"
#include "support/test_heap.h"
#include "ui/framework/quor_sprite.h"
#include "ui/widgets/quor_button.h"

namespace marker_pin_manager_test {
namespace {

using Pin = CMarkerPinManager;

// The four fields of a planned piece that the tables below compare; the destination rectangle is
// left out and gets its own check at the end of the digits test.
struct SPiece {
    int32_t nElement;
    int32_t nPart;
    int32_t nShiftX;
    int32_t nShiftY;
    // Lets EXPECT_EQ compare whole vectors of pieces, so a missing, extra or reordered piece fails
    // as surely as a wrong number.
    bool operator==(const SPiece&) const = default;
};

// Fills a house from plain numbers, runs the planner on it and copies the result into a comparable
// form. It needs no manager, heap or realm; figures of -1 stand for no work figure.
std::vector<SPiece> Plan(Pin::EPinDrawing drawing, int32_t kind, int32_t level, int32_t counter, int32_t figures)
{
    Pin::SPinHouse house;
    house.nKind = kind;
    house.nDesignLevel = level;
    house.nCounter = counter;
    Pin::SPinPiece pieces[Pin::PIN_ELEM_NUM];
    const int32_t n = Pin::nPlanPin(drawing, house, figures, pieces);
    std::vector<SPiece> out;
    // The planner's return value bounds the copy, since a plan may fill fewer than PIN_ELEM_NUM
    // entries.
    for (int32_t i = 0; i < n; ++i) {
        out.push_back({pieces[i].nElement, pieces[i].nPart, pieces[i].ptSourceShift.x, pieces[i].ptSourceShift.y});
    }
    return out;
}

TEST(MarkerPinPlan, PlatesFollowKindAndDesignLevel)
{
    struct SCase {
        int32_t nKind;
        int32_t nLevel;
        int32_t nPlate;
        int32_t nHaibi;
    };
    // Kinds 3, 5 and 6 take plate 163, or 164 at level 5; the other kinds here take 161, or 162 at
    // level 5. The second piece depends on level alone: 177 below 5, 178 at 5.
    const SCase cases[] = {
        {0, 1, 161, 177}, {0, 5, 162, 178}, {5, 5, 164, 178}, {5, 4, 163, 177},
        {3, 2, 163, 177}, {6, 5, 164, 178}, {7, 5, 162, 178}, {-1, 0, 161, 177},
    };
    for (const SCase& c : cases) {
        // Kind and level fold into one number that differs for each row: {5, 4} reports 54 and
        // {-1, 0} reports -10.
        SCOPED_TRACE(c.nKind * 10 + c.nLevel);
        const std::vector<SPiece> pieces = Plan(Pin::PIN_WORKING, c.nKind, c.nLevel, 0, -1);
        // Stops the test before the two index reads below if the plan came out too short.
        ASSERT_GE(pieces.size(), 2u);
        EXPECT_EQ(pieces[0].nPart, c.nPlate);
        EXPECT_EQ(pieces[1].nPart, c.nHaibi);
    }
}

TEST(MarkerPinPlan, FiguresAndCountersDrawTheirDigits)
{
    struct SCase {
        const char* pszName;
        Pin::EPinDrawing eDrawing;
        int32_t nKind;
        int32_t nLevel;
        int32_t nCounter;
        int32_t nFigures;
        std::vector<SPiece> expected;
    };
    // A digit's source x is 12 times its value, so 45 gives 48 and 60; below ten the tens piece is
    // dropped. Figures of 120 would give tens of 12, held at 9 (x 108), with ones 0. Level rows
    // are 20 apart from level 1, so level 3 sits at 40. Name rows are 18 apart: kind 3 is at 54,
    // but kind 5 uses 108, the seventh row, and kind -1 uses 180.
    const std::vector<SCase> cases = {
        {"counter 12: icon, tens 1, ones 2", Pin::PIN_NO_PERSON, 0, 2, 12, -1,
         {{1, 161, 0, 0}, {4, 176, 0, 0}, {5, 175, 0, 20}, {7, 150, 0, 0}, {10, 167, 12, 0}, {11, 167, 24, 0}}},
        {"counter 7: icon and the ones digit", Pin::PIN_NO_PERSON, 1, 1, 7, -1,
         {{1, 161, 0, 0}, {4, 176, 0, 18}, {5, 175, 0, 0}, {7, 150, 0, 0}, {11, 167, 84, 0}}},
        {"figures 45 in an academy", Pin::PIN_WORKING, 5, 3, 0, 45,
         {{1, 163, 0, 0}, {2, 177, 0, 0}, {3, -1, 0, 0}, {4, 176, 0, 108}, {5, 175, 0, 40},
          {6, 147, 0, 0}, {8, 148, 48, 0}, {9, 148, 60, 0}}},
        {"figures 7 in a workshop: its own icon", Pin::PIN_WORKING, 3, 1, 0, 7,
         {{1, 163, 0, 0}, {2, 177, 0, 0}, {3, -1, 0, 0}, {4, 176, 0, 54}, {5, 175, 0, 0}, {6, 145, 0, 0},
          {9, 148, 84, 0}}},
        {"figures -1: no work icon", Pin::PIN_WORKING, 0, 1, 0, -1,
         {{1, 161, 0, 0}, {2, 177, 0, 0}, {3, -1, 0, 0}, {4, 176, 0, 0}, {5, 175, 0, 0}}},
        {"figures 120 draw tens 9 at most", Pin::PIN_WORKING, 5, 1, 0, 120,
         {{1, 163, 0, 0}, {2, 177, 0, 0}, {3, -1, 0, 0}, {4, 176, 0, 108}, {5, 175, 0, 0},
          {6, 147, 0, 0}, {8, 148, 108, 0}, {9, 148, 0, 0}}},
        {"level 0 is drawn as level 1", Pin::PIN_NO_PERSON, 2, 0, 0, -1, {{1, 161, 0, 0}, {4, 176, 0, 36}, {5, 175, 0, 0}}},
        {"level 6 is drawn as level 1", Pin::PIN_NO_PERSON, 2, 6, 0, -1, {{1, 161, 0, 0}, {4, 176, 0, 36}, {5, 175, 0, 0}}},
        {"a vacant plot: plate and the name row of no kind", Pin::PIN_VACANT, -1, 0, 0, -1, {{1, 161, 0, 0}, {4, 176, 0, 180}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(Plan(c.eDrawing, c.nKind, c.nLevel, c.nCounter, c.nFigures), c.expected);
    }
    // The vacant picture's name strip sits 7 pixels lower than the region's.
    Pin::SPinHouse plot;
    Pin::SPinPiece pieces[Pin::PIN_ELEM_NUM];
    // Asserted first because pieces[1] is meaningful just when two pieces were planned.
    ASSERT_EQ(Pin::nPlanPin(Pin::PIN_VACANT, plot, -1, pieces), 2);
    EXPECT_EQ(pieces[1].rcDest, CREGION(53, 11, 52, 18));
}

// ---- the pins' life over houses of the realm ----

class MarkerPinManagerTest : public realm_test::CRealmTest {
protected:
    // 4 MiB, made anew for each test because it is a fixture member, so a used size of 0 after
    // Destroy shows that the pins gave everything back.
    CTestHeap m_Heap{4u << 20};
};

TEST_F(MarkerPinManagerTest, CountIsCutAndSlotsOutsideItAreIgnored)
{
    Pin pins;
    // Asks for 31 pins and gets 12, whose ids run from 31 to 42.
    pins.Create(2148, 31, m_Heap.pGet());
    EXPECT_EQ(pins.nGetCount(), 12);
    for (int32_t i = 0; i < 12; ++i) {
        ASSERT_NE(pins.pcGetPin(i), nullptr);
        EXPECT_EQ(pins.pcGetPin(i)->uiGetId(), 31u + static_cast<uint32_t>(i));
        ASSERT_NE(pins.pcGetPinSurface(i), nullptr);
        EXPECT_EQ(pins.pcGetPinSurface(i)->nGetWidth(), 480);
    }
    EXPECT_EQ(pins.pcGetPin(12), nullptr);
    pins.SetPinPos(3, 100, 200);
    EXPECT_EQ(pins.ptGetPinPos(3), CNPOINT(100, 200));
    // Slot 12 is the first one past the end. The three calls must return without effect; the
    // position reads below would show (5, 5) had the first been stored.
    pins.SetPinPos(12, 5, 5);
    pins.SetPinHouse(-1, static_cast<EHouse>(3));
    pins.SetPinVacant(40);
    EXPECT_EQ(pins.ptGetPinPos(12), CNPOINT(0, 0));
    EXPECT_EQ(pins.ptGetPinPos(-1), CNPOINT(0, 0));
    pins.SetPinFocusColor(2, 1);
    EXPECT_EQ(pins.pcGetPin(2)->pcGetBaseSprite()->dwGetColour(), Pin::kFocusColour);
    pins.SetPinFocusColor(2, 0);
    EXPECT_EQ(pins.pcGetPin(2)->pcGetBaseSprite()->dwGetColour(), Pin::kNormalColour);
    // Destroy comes before the heap check, as the pins still hold their blocks until then.
    pins.Destroy();
    EXPECT_EQ(pins.nGetCount(), 0);
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);

    Pin none;
    // A negative count is treated as zero, and Destroy must cope with a manager that holds no
    // pins.
    none.Create(2148, -3, m_Heap.pGet());
    EXPECT_EQ(none.nGetCount(), 0);
    none.Destroy();
}

// A pin draws from the house it stands over; without one it keeps its picture.
TEST_F(MarkerPinManagerTest, APinDrawsItsHouseAndKeepsItsPictureWithoutOne)
{
    SHouseSaveData* record = g_GameData.cGetHouseElement()->pGetRecord(62);
    record->Set<SHouseSaveData::kNumber>(62);
    // A design of -1 makes the plot vacant, which is what leads to the two-piece plan expected
    // below.
    record->Set<SHouseSaveData::kDesign>(-1);
    record->Set<SHouseSaveData::kConstructCounter>(0);
    Pin pins;
    pins.Create(2148, 3, m_Heap.pGet());
    const Pin::SPinPiece* plan = nullptr;
    pins.SetPinVacant(2);
    // The vacant drawing was requested, yet nothing was planned, because slot 2 has no house to
    // read from.
    EXPECT_EQ(pins.nGetLastPlan(2, plan), 0) << "no house yet";
    pins.SetPinHouse(2, static_cast<EHouse>(62));
    // Repeats the earlier call unchanged, so the new plan can be put down to the house set in
    // between.
    pins.SetPinVacant(2);
    ASSERT_EQ(pins.nGetLastPlan(2, plan), 2);
    EXPECT_EQ(plan[0].nPart, 161);
    // Shift 180 is the name row of no kind, the same one the vacant case in the digits table
    // expects.
    EXPECT_EQ(plan[1].ptSourceShift.y, 180);
    pins.Destroy();
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

}  // namespace
}  // namespace marker_pin_manager_test
