// The battle view manager: made with a shown battle (its sprite in the draw order above the map, its
// records from the battle's heap, all given back at the battle's end), refused without an allocator or
// memory; each frame the viewing side's circles round its units on the field, its headquarters and its
// standing forts, with fog or open, and the aimed tactic's area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/unit_formation.h"
#include "battle/scene/btl_view_manager.h"
#include "core/memory/memory_allocator.h"
#include "gamedata/adjust_param.h"
#include "ui/framework/quor_sprite_screen.h"

#include "battle/battle_fixture.h"
#include "support/refusing_heap.h"

namespace btl_view_manager_test {

class BtlViewManagerTest : public battle_test::CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        ASSERT_TRUE(m_Screen.bCreate());
        m_pKept = g_pBtlViewManager;
        g_pBtlViewManager = &m_View;
        for (int32_t side = 0; side < 2; ++side) {
            m_aHome[side].SetSquarePos(CNPOINT(80 + 60 * side, 100));
            m_aHome[side].ChangeBattleSide(static_cast<EBTL_SIDE>(side));
            m_aHome[side].CreateWaitPoint(CNPOINT(side == 0 ? 32768 : -32768, 0));
        }
        PlaceObjects();
    }
    // Both headquarters and three forts, one of each side standing and one of side 0 fallen (a battle's
    // teardown empties the object manager's tables).
    void PlaceObjects()
    {
        for (int32_t side = 0; side < 2; ++side) {
            m_Objects.SetHeadQuartersBySide(side, &m_aHome[side]);
        }
        SetFort(0, 0, 100, 0);
        SetFort(1, 1, 100, 0);
        SetFort(2, 0, 0, 0);
        m_aForts[0].SetEffectRange(900);
    }
    void TearDown() override
    {
        CBattleTest::TearDown();
        g_pBtlViewManager = m_pKept;
        m_Screen.Destroy();
    }
    // The circle n of the last update: inner and outer squared radii.
    int32_t nInner(int32_t n) const { return m_View.pcGetCircles()[n / 4].anInner[n % 4]; }
    int32_t nOuter(int32_t n) const { return m_View.pcGetCircles()[n / 4].anOuter[n % 4]; }
    // The first unit of a side on the field, null when none is.
    const CUnitFormation* pcFirstOnField(int32_t side) const
    {
        for (int32_t slot = 16 * side; slot < 16 * side + 16; ++slot) {
            const CUnitFormation* unit = m_Units.pcGetUnit(slot);
            if (unit != nullptr && unit->isCreated() && unit->eGetState() != UNIT_STATE_AT_HEADQUARTERS) {
                return unit;
            }
        }
        return nullptr;
    }
    // The units of a side on the field.
    int32_t nOnField(int32_t side) const
    {
        int32_t count = 0;
        for (int32_t slot = 16 * side; slot < 16 * side + 16; ++slot) {
            const CUnitFormation* unit = m_Units.pcGetUnit(slot);
            count += unit != nullptr && unit->isCreated() && unit->eGetState() != UNIT_STATE_AT_HEADQUARTERS ? 1 : 0;
        }
        return count;
    }

    CQuorSpriteScreen m_Screen;
    CBtlViewManager m_View;
    CBtlViewManager* m_pKept = nullptr;
    CBtlObjHeadQuarters m_aHome[2];
};

// No allocator, or a heap that refuses either record, makes no view and keeps nothing; a view made sits
// in the draw order at priority 48, outside the sprite batch, and a shown battle's end gives it all
// back.
TEST_F(BtlViewManagerTest, MadeWithAShownBattleAndGivenBackAtItsEnd)
{
    EXPECT_FALSE(m_View.bCreate(nullptr));
    EXPECT_FALSE(m_View.isCreated());
    for (uint32_t refused = 1; refused <= 2; ++refused) {
        const uint32_t used = m_Main.pGet()->GetUsedSize();
        CRefusingHeap heap(*m_Main.pGet());
        heap.m_uiRefuseAt = refused;
        EXPECT_FALSE(m_View.bCreate(&heap)) << refused;
        EXPECT_FALSE(m_View.rGetSprite().isInManager());
        EXPECT_EQ(m_Main.pGet()->GetUsedSize(), used) << refused;
    }

    CBtlSceneManager::SInitParam param = Record(500, 500, {0, 10});
    CreateScene(param, 0, 0);
    ASSERT_TRUE(m_View.isCreated());
    EXPECT_TRUE(m_View.rGetSprite().isInManager());
    EXPECT_EQ(m_View.rGetSprite().uiGetPriority(), CQuorViewSprite::kPriority);
    EXPECT_NE(m_View.rGetSprite().nGetOutsideBatch(), 0);
    EXPECT_EQ(m_View.isEnabled(), 1);
    EXPECT_EQ(m_View.isUpdateFlag(), 1);
    m_Scene.Destroy();
    m_Scene.Initialize();
    EXPECT_FALSE(m_View.isCreated());
    EXPECT_FALSE(m_View.rGetSprite().isInManager());

    // A map war has no view.
    param = Record(500, 500, {0, 10});
    CreateScene(param, 1, 0);
    EXPECT_FALSE(m_View.isCreated());
}

// The player's side sees round its units on the field (their alert range), its headquarters (tuning
// parameter 213) and its standing forts (their effect range), with a fade of 100 inside each; the other
// side's places make no circle. Without a player everything shows: every circle is the open one.
TEST_F(BtlViewManagerTest, TheViewingSideSeesRoundItsUnitsHeadquartersAndForts)
{
    struct SCase {
        int32_t nUserArmy;
        bool bFog;
    };
    for (const SCase& c : {SCase{0, true}, SCase{-1, false}}) {
        SCOPED_TRACE(c.nUserArmy);
        CBtlSceneManager::SInitParam param = Record(500, 500, {0, 1, 10});
        CreateScene(param, 0, c.nUserArmy);
        ASSERT_TRUE(bFrame(100));
        m_View.Update();
        const int32_t viewer = (m_Scene.byGetShownSideMask() & 1) != 0 ? 0 : 1;
        const int32_t units = nOnField(viewer);
        EXPECT_GT(units, 0);
        const int32_t expected = c.bFog ? units + 1 + 1 : nOnField(0) + nOnField(1) + 2 + 2;
        ASSERT_EQ(m_View.nGetCircleNum(), expected);
        if (c.bFog) {
            if (const CUnitFormation* first = pcFirstOnField(viewer)) {
                const int32_t r = first->nGetAlertRange();
                EXPECT_EQ(nOuter(0), r * r);
                EXPECT_EQ(nInner(0), r > 100 ? (r - 100) * (r - 100) : 0);
            }
            const int32_t hq = std::max(nAdjustParam(CBtlViewManager::kParamHeadQuartersSight), 1);
            EXPECT_EQ(nOuter(units), hq * hq);
            EXPECT_EQ(nOuter(units + 1), 900 * 900);
            EXPECT_EQ(nInner(units + 1), 800 * 800);
        } else {
            for (int32_t n = 0; n < expected; ++n) {
                EXPECT_EQ(nOuter(n), btl_view::kOpenOuter * btl_view::kOpenOuter) << n;
            }
        }
        // The map's origin and size reach the sprite; no tactic is aimed.
        EXPECT_EQ(m_View.rGetSprite().nGetCircleNum(), expected);
        EXPECT_EQ(m_View.pcGetTactic()->nFullArea, 0);
        EXPECT_EQ(m_View.isUpdateFlag(), 0);
        m_Scene.Destroy();
        m_Scene.Initialize();
        PlaceObjects();
    }
}

}  // namespace btl_view_manager_test
