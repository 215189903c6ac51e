// Gates: their collision block from the tuning parameters, opening and closing over two ticks for
// their own units, passing the other side only when broken, the fall's effect, sound and castle
// recomputation once (only the recomputation in a map war), the picture an enemy sees, and the alert.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_path_node.h"
#include "content_builder/btl_stage_content.h"
#include "content_builder/sample_content.h"
#include "field_objects_fixture.h"
#include "support/battle_effects.h"

namespace btl_obj_door_test {

using field_objects_test::CFieldObjectsTest;

class BtlObjDoorTest : public CFieldObjectsTest {
protected:
    // A gate of side 1 at node (20, 20) (squares 84, 84), facing south; every node's castle mask
    // has bit 1: outside the castle once gate 0 (and no other) is broken.
    void SetUp() override
    {
        CFieldObjectsTest::SetUp();
        content_builder::SMapInfo info;
        info.castleMask.assign(CBtlPathFinder::kNodeNum, 0x2);
        ASSERT_TRUE(m_World.bBuild(content_builder::BuildMapInfoFile(info)));
        m_Gate.SetSquarePos(CNPOINT(84, 84));
        m_Gate.SetOrientation(2);
        m_World.Objects().SetGate(0, &m_Gate);
    }
    // Unit 20 (side 1) stands in the gate's top-left square, or nowhere.
    void OwnUnitInside(bool inside)
    {
        SBtlPathNode& node = m_World.Node(20, 20);
        node.puiUnitMasks[SUnitInfo::eINFO_LINE1] = 0;
        if (inside) {
            node.AddInfo(SUnitInfo::eINFO_LINE1, 20);
        }
    }
    std::vector<int32_t> States(int32_t ticks)
    {
        std::vector<int32_t> states;
        for (int32_t t = 0; t < ticks; ++t) {
            m_Gate.ManagedUpdate();
            states.push_back(m_Gate.nGetState());
        }
        return states;
    }

    CBtlObjDoor m_Gate;
};

// c = (2 - b) / 2 rounded toward zero; a gate facing west takes (a, b, -1, c), facing south (b, a, c, -1).
TEST_F(BtlObjDoorTest, TheCollisionBlockComesFromTwoTuningParameters)
{
    struct SCase {
        int32_t a;
        int32_t b;
        CBtlObjDoor::SCollision west;
        CBtlObjDoor::SCollision south;
    };
    const SCase kCases[] = {
        {2, 7, {2, 7, -1, -2}, {7, 2, -2, -1}},
        {4, 2, {4, 2, -1, 0}, {2, 4, 0, -1}},
        {0, 0, {0, 0, -1, 1}, {0, 0, 1, -1}},
    };
    for (const SCase& c : kCases) {
        SetParam(CBtlObjDoor::kParamCollisionAcross, c.a);
        SetParam(CBtlObjDoor::kParamCollisionAlong, c.b);
        CBtlObjDoor::InitGateCollision();
        for (int32_t orientation = 0; orientation < 4; ++orientation) {
            const CBtlObjDoor::SCollision got = CBtlObjDoor::GetCollision(orientation);
            const CBtlObjDoor::SCollision& want = orientation < 2 ? c.west : c.south;
            EXPECT_EQ(got.cx, want.cx);
            EXPECT_EQ(got.cy, want.cy);
            EXPECT_EQ(got.ox, want.ox);
            EXPECT_EQ(got.oy, want.oy);
        }
    }
    // An empty block reaches nothing, even at the gate's corner.
    EXPECT_FALSE(m_Gate.bIsInRange(CNPOINT(84 * 51'200, 84 * 51'200), 1'000'000));
    SetParam(CBtlObjDoor::kParamCollisionAcross, 2);
    SetParam(CBtlObjDoor::kParamCollisionAlong, 2);
    CBtlObjDoor::InitGateCollision();
    EXPECT_TRUE(m_Gate.bIsInRange(CNPOINT(84 * 51'200, 83 * 51'200 + 1), 51'200)) << "the square above: offset -1";
    EXPECT_FALSE(m_Gate.bIsInRange(CNPOINT(84 * 51'200, 83 * 51'200 - 51'200), 51'200));
}

// With the sample's block and a soldier's direct reach (parameter 212), a gate is struck from the
// square in front of either face, whichever way it looks, and not from three squares off: attackers
// south of a gate facing south reach it as those west of a gate facing west do.
TEST_F(BtlObjDoorTest, TheSampleBlockIsStruckFromBeforeEitherFace)
{
    const std::vector<int32_t> sample = content_builder::GetSampleAdjustParams();
    SetParam(CBtlObjDoor::kParamCollisionAcross, sample[CBtlObjDoor::kParamCollisionAcross]);
    SetParam(CBtlObjDoor::kParamCollisionAlong, sample[CBtlObjDoor::kParamCollisionAlong]);
    CBtlObjDoor::InitGateCollision();
    const int32_t reach = sample[212] * 1'024;
    ASSERT_GT(reach, 0);
    // Positions in half squares; the gate covers squares 84 and 85 on both axes.
    struct SCase {
        const char* pszName;
        int32_t nOrientation;
        int32_t nHalfX;
        int32_t nHalfY;
        bool bInRange;
    };
    const SCase kCases[] = {
        {"south gate: the square before its south face", 2, 171, 173, true},
        {"south gate: two squares before it", 2, 171, 175, true},
        {"south gate: four squares before it", 2, 171, 179, false},
        {"south gate: the square behind its north face", 2, 171, 167, true},
        {"south gate: beside it, at the end of its wall", 2, 171 + 10, 169, false},
        {"west gate: the square before its west face", 0, 167, 171, true},
        {"west gate: two squares before it", 0, 165, 171, true},
        {"west gate: four squares before it", 0, 161, 171, false},
        {"west gate: the square behind its east face", 0, 173, 171, true},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        m_Gate.SetOrientation(c.nOrientation);
        EXPECT_EQ(m_Gate.bIsInRange(CNPOINT(c.nHalfX * 25'600, c.nHalfY * 25'600), reach), c.bInRange);
    }
}

// Opening and closing follow own units inside and the endurance, one step per tick, only while the
// battle runs.
TEST_F(BtlObjDoorTest, TheGateOpensAndClosesOverTwoTicks)
{
    OwnUnitInside(true);
    EXPECT_EQ(States(3), (std::vector<int32_t>{1, 2, 2}));
    EXPECT_TRUE(m_Gate.isOwnUnitsInside());
    OwnUnitInside(false);
    EXPECT_EQ(States(3), (std::vector<int32_t>{1, 0, 0})) << "a unit leaving: 2, 1, 0";
    Scene().SetStateFlags(0);
    OwnUnitInside(true);
    EXPECT_EQ(States(2), (std::vector<int32_t>{0, 0})) << "no ticks run";
    Scene().SetStateFlags(CBtlSceneManager::kStateRunning);
    // A unit of the other side standing in it opens nothing.
    OwnUnitInside(false);
    m_World.Node(20, 20).AddInfo(SUnitInfo::eINFO_LINE1, 3);
    EXPECT_EQ(States(2), (std::vector<int32_t>{0, 0}));
}

// The other side passes only a broken gate; at endurance 0 the gate opens over two ticks and stays
// open. Its effect and sound come once, with the castle recomputed; in a map war only the recomputation.
TEST_F(BtlObjDoorTest, TheFallComesOnceAndOnlyTheRecomputationInAMapWar)
{
    for (const int32_t mapWar : {0, 1}) {
        SCOPED_TRACE(mapWar);
        g_StandInJournal.Clear();
        battle_effects::CBattleEffects effects;
        ASSERT_TRUE(effects.bStart());
        CBtlObjDoor gate;
        gate.SetSquarePos(CNPOINT(84, 84));
        m_World.Objects().SetGate(0, &gate);
        Scene().SetMapWar(mapWar);
        gate.SetEndurance(1);
        EXPECT_FALSE(gate.isPassable(static_cast<EBTL_SIDE>(0)));
        EXPECT_TRUE(gate.isPassable(static_cast<EBTL_SIDE>(1)));
        gate.ManagedUpdate();
        gate.SetEndurance(0);
        EXPECT_TRUE(gate.isPassable(static_cast<EBTL_SIDE>(0)));
        // The castle mask of every node names gate 0: broken, every node turns outside.
        ASSERT_FALSE(m_World.Node(5, 5).isFlag(SBtlPathNode::kFlagOutsideCastle));
        std::vector<int32_t> states;
        for (int32_t t = 0; t < 4; ++t) {
            gate.ManagedUpdate();
            states.push_back(gate.nGetState());
        }
        EXPECT_EQ(states, (std::vector<int32_t>{1, 2, 2, 2}));
        EXPECT_TRUE(m_World.Node(5, 5).isFlag(SBtlPathNode::kFlagOutsideCastle));
        const std::string centre = std::to_string(85 * 51'200);
        EXPECT_EQ(Calls({"BtlSound"}),
                  mapWar == 0 ? std::vector<std::string>{"BtlSound::Play3D(174," + centre + "," + centre + ",0)"}
                              : std::vector<std::string>{});
        // The fall's effect at the gate's centre on the screen.
        CNPOINT screen;
        int32_t depth = 0;
        CUnitManager::MilliMeterToScreenWithZAlpha(&screen, &depth, CNPOINT(85 * 51'200, 85 * 51'200),
                                                   static_cast<EGridType>(3));
        const std::string fall = "15@" + std::to_string(screen.x) + "," + std::to_string(screen.y);
        EXPECT_EQ(effects.Started(), mapWar == 0 ? std::vector<std::string>{fall} : std::vector<std::string>{});
        m_World.Objects().SetGate(0, &m_Gate);
        ASSERT_TRUE(m_World.bBuild(content_builder::BuildMapInfoFile([] {
            content_builder::SMapInfo info;
            info.castleMask.assign(CBtlPathFinder::kNodeNum, 0x2);
            return info;
        }())));
    }
    Scene().SetMapWar(0);
}

// An enemy sees the gate closed unless the gate's side is shown as it is, units are near, or it is
// broken.
TEST_F(BtlObjDoorTest, AnEnemySeesAClosedGate)
{
    OwnUnitInside(true);
    States(2);
    ASSERT_EQ(m_Gate.nGetState(), 2);
    struct SCase {
        const char* pszName;
        uint8_t byShown;
        bool bNear;
        int32_t nEndurance;
        int32_t nShown;
    };
    const SCase kCases[] = {
        {"shown as it is", 0x2, false, 5, 2},
        {"not shown", 0x1, false, 5, 0},
        {"units near", 0x1, true, 5, 2},
        {"broken", 0x1, false, 0, 2},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        Scene().SetSideMasks(0x1, c.byShown);
        m_Gate.SetNear(c.bNear);
        m_Gate.SetEndurance(c.nEndurance);
        EXPECT_EQ(m_Gate.nGetShownState(), c.nShown);
    }
}

// The side played here hears of an attacked gate once the gate has been left alone 30 seconds.
TEST_F(BtlObjDoorTest, TheAlertNeedsThirtySecondsWithoutAttack)
{
    Scene().SetSideMasks(0x2, 0x2);
    m_Gate.SetUnderAttack(true);
    States(10);
    EXPECT_EQ(uiCount("CComboCombatManager::SetInfoMesDirection"), 0u);
    m_Gate.SetUnderAttack(false);
    States(299);
    m_Gate.SetUnderAttack(true);
    States(1);
    EXPECT_EQ(uiCount("BtlSound::Play2D"), 0u) << "29.9 seconds";
    m_Gate.SetUnderAttack(false);
    States(1);
    m_Gate.SetUnderAttack(true);
    States(2);
    EXPECT_EQ(Calls({"BtlSound::Play2D", "CComboCombatManager"}),
              (std::vector<std::string>{"BtlSound::Play2D(962,0,0,0)",
                                        "CComboCombatManager::SetInfoMesDirection(3,0,0,0)"}));
    EXPECT_EQ(m_Gate.nGetAlertTimer(), 0);
}

}  // namespace btl_obj_door_test
