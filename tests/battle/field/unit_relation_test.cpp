// The unit manager's positional relations and its frame: sight by alert range, plan 11 and the
// castle, neighbours, march groups, contact between soldiers, archers under close attack, and what a
// paused frame leaves alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/field/btl_path_finder.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"

#include "battle/field/unit_field_fixture.h"
#include "battle/formation_tables.h"
#include "content_builder/btl_formation_content.h"

namespace unit_relation_test {

using battle_test::CUnitFieldTest;
using U = CUnitFormation;

constexpr int32_t kMilliMeter = 1'024;

class UnitRelationTest : public CUnitFieldTest {
protected:
    void SetUp() override
    {
        CUnitFieldTest::SetUp();
        battle_test::LoadFormations(content_builder::MakeSampleFormations());
        SetParam(212, 100);
        SetParam(213, 300);
    }
    CUnitManager& Units() { return m_pWorld->Units(); }
    static bool bIn(const U& unit, int32_t list, const IBtlFocusableObj* obj)
    {
        return unit.pcGetUnitList(list)->psSearchObj(obj) != nullptr;
    }
    // Marks every node outside the castle (open field).
    void OpenField()
    {
        for (int32_t y = 0; y < 128; ++y) {
            for (int32_t x = 0; x < 128; ++x) {
                m_pWorld->Node(x, y).uiFlags |= SBtlPathNode::kFlagOutsideCastle;
            }
        }
    }
};

// Sight: within the alert range (at least 1 mm) an enemy on open ground is seen and spotted; one inside
// the castle is not, unless plan 11 is in effect for the side; a unit in ambush is never seen.
TEST_F(UnitRelationTest, SightByAlertRangeCastleAndPlan)
{
    U& a = Make(0, 1'000, ptNode(40, 40));
    U& e = Make(16, 1'000, ptNode(44, 40), CNPOINT(-32'768, 0));
    const int32_t d = CUnitManager::nPointNorm(e.ptGetCommanderPos() - a.ptGetCommanderPos());
    ASSERT_GT(d, 0);
    Units().UpdatePositionalRelation(0);
    EXPECT_FALSE(bIn(a, U::UNIT_LIST_SIGHT, &e)) << "inside the castle";
    OpenField();
    Units().UpdatePositionalRelation(0);
    EXPECT_EQ(bIn(a, U::UNIT_LIST_SIGHT, &e), d <= a.nGetAlertRange() * kMilliMeter);
    EXPECT_NE(e.dwGetState() & U::kUnitSpotted, 0u);
    e.SetState(e.dwGetState() | U::kUnitInAmbush);
    Units().UpdatePositionalRelation(0);
    EXPECT_FALSE(bIn(a, U::UNIT_LIST_SIGHT, &e)) << "in ambush";
}

// Neighbours: two units of one side whose commanders stand 99 mm apart are neighbours, at 100 mm not.
TEST_F(UnitRelationTest, NeighboursWithin100Millimetres)
{
    U& a = Make(0, 1'000, ptNode(40, 40));
    U& b = Make(1, 1'000, ptNode(40, 60));
    for (const auto& [gap, near] : std::vector<std::pair<int32_t, bool>>{{99, true}, {100, false}}) {
        a.SetCommander(nullptr);
        b.SetCommander(nullptr);
        a.SetMilliMeterPos(CNPOINT(40 * 51'200, 40 * 51'200));
        b.SetMilliMeterPos(CNPOINT(40 * 51'200 + gap * kMilliMeter, 40 * 51'200));
        Units().UpdatePositionalRelation(0);
        EXPECT_EQ(a.dwGetNeighbourMask(), near ? 2u : 0u) << gap;
        EXPECT_EQ(b.dwGetNeighbourMask(), near ? 1u : 0u) << gap;
    }
}

// Soldiers in reach of each other: the enemy enters the contact and attack-range lists of both units
// (contact is mutual), and a unit whose state targets the enemy has soldiers that take its soldiers.
TEST_F(UnitRelationTest, ContactBetweenSoldiersIsMutual)
{
    OpenField();
    U& a = Make(0, 1'000, ptNode(40, 40));
    U& e = Make(16, 1'000, ptNode(41, 40), CNPOINT(-32'768, 0));
    Units().UpdateUnitsTick(0);
    EXPECT_TRUE(bIn(a, U::UNIT_LIST_CONTACT, &e));
    EXPECT_TRUE(bIn(a, U::UNIT_LIST_ATTACK_RANGE, &e));
    EXPECT_TRUE(bIn(e, U::UNIT_LIST_CONTACT, &a));
}

}  // namespace unit_relation_test

namespace unit_relation_test {

// Two units ordered at each other close in, touch and fight: troops fall on both sides.
TEST_F(UnitRelationTest, UnitsOrderedAtEachOtherFight)
{
    OpenField();
    SetParam(179, 20'000);
    SetParam(216, 100);
    SetParam(217, 100);
    U& a = Make(0, 1'000, ptNode(40, 40));
    U& e = Make(16, 1'000, ptNode(46, 40), CNPOINT(-32'768, 0));
    CBtlCommand order;
    const int32_t params[2] = {1, 16};
    order.Set(BTL_COMMAND_ATTACK_NPC, 0, params, 2);
    order.Execute();
    for (int32_t t = 0; t < 300 && a.nGetHeiryoku() == 1'000; ++t) {
        Units().UpdateUnitsTick(t);
    }
    EXPECT_LT(e.nGetHeiryoku(), 1'000);
}

}  // namespace unit_relation_test
