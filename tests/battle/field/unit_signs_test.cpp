// What a shown battle's unit shows besides its figures: its route signs (the destination flag at its
// point or object, its way-points, only while selected, only for a side the player commands, one of
// several units sent to one point) and its two status overlays at the commander (by the unit's state,
// kept while their cause lasts, gone while the unit is unseen or its overlays are hidden).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/field/btl_obj_fort.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite_screen.h"

#include "battle/battle_fixture.h"
#include "battle/parts_support.h"

namespace unit_signs_test {

using battle_test::CBattleTest;
using battle_test::CPartsSupport;
using U = CUnitFormation;

class UnitSignsTest : public CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        ASSERT_TRUE(m_Parts.bInit());
        ASSERT_TRUE(m_Screen.bCreate());
        ASSERT_TRUE(CPartsSupport::bHoldUnitIconGroups());
        m_Param = Record(1000, 1000, {0, 1, 10});
        CreateScene(m_Param, 0, -1);
        m_Scene.SetSideMasks(1, 1);
        m_Units.SetSeenMask(0, 0xFFFFFFFFu);
        m_Units.SetSeenMask(1, 0xFFFFFFFFu);
        m_pUnit = m_Units.pcGetUnit(0);
        ASSERT_NE(m_pUnit, nullptr);
        ASSERT_NE(m_pUnit->pcGetSign(0), nullptr) << "a shown battle's unit has its signs";
    }
    void TearDown() override
    {
        if (m_pUnit != nullptr) {
            m_pUnit->RemoveOverlays();
        }
        CBattleTest::TearDown();
        if (m_bEffects) {
            g_pEffectManager = m_pKeptEffects;
            m_Effects.Destroy();
        }
        m_Screen.Destroy();
        m_Parts.Term();
    }
    // The effect manager with the overlays' kinds (2, 4, 7, 58, 59).
    void LoadOverlayKinds()
    {
        LoadEffectKinds(m_Effects, {2, 4, 7, 58, 59});
        m_pKeptEffects = g_pEffectManager;
        g_pEffectManager = &m_Effects;
        m_bEffects = true;
    }
    // The visible signs as "index@x,y", each at its point's screen place less (27, 74).
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> out;
        for (int32_t k = 0; k < U::kSignNum; ++k) {
            const CQuorSprite* sign = m_pUnit->pcGetSign(k);
            if (sign != nullptr && sign->isVisible()) {
                out.push_back(std::to_string(k) + "@" + std::to_string(sign->rcGetArea().x + 27) + "," +
                              std::to_string(sign->rcGetArea().y + 74));
            }
        }
        return out;
    }
    static std::string At(int32_t k, const CNPOINT& position)
    {
        CNPOINT screen;
        int32_t depth = 0;
        CUnitManager::MilliMeterToScreenWithZAlpha(&screen, &depth, position, static_cast<EGridType>(3));
        return std::to_string(k) + "@" + std::to_string(screen.x) + "," + std::to_string(screen.y);
    }
    int32_t nOverlayKind(int32_t k) const
    {
        const CEffectAnime* overlay = m_pUnit->pcGetOverlay(k);
        return overlay != nullptr && overlay->isActive() ? static_cast<int32_t>(overlay->eGetKind()) : -1;
    }

    CBtlSceneManager::SInitParam m_Param;
    CPartsSupport m_Parts;
    CQuorSpriteScreen m_Screen;
    CEffectManager m_Effects;
    CEffectManager* m_pKeptEffects = nullptr;
    bool m_bEffects = false;
    U* m_pUnit = nullptr;
};

// The flag stands at the ordered point of a selected unit of a commanded side; the provisional
// way-points take signs 1 on; an unselected unit, a side the player does not command, a unit another
// selected unit stands for at the same point show nothing.
TEST_F(UnitSignsTest, TheFlagAndWayPointsOfASelectedPlayersUnit)
{
    const CNPOINT point(300 * 1024 * 50, 200 * 1024 * 50);
    const CNPOINT way[3] = {CNPOINT(250 * 51200, 150 * 51200), CNPOINT(260 * 51200, 150 * 51200),
                            CNPOINT(270 * 51200, 160 * 51200)};
    m_pUnit->SetDestination(point, nullptr);
    const uint32_t plain = m_pUnit->dwGetState() & ~(U::kUnitSamePoint | U::kUnitWayPointsDrawn);
    struct SCase {
        const char* pszName;
        uint32_t uiState;
        uint32_t uiDisp;
        uint8_t byPlayer;
        bool bFlag;
    };
    const SCase cases[] = {
        {"selected", plain | U::kUnitDestinationShown, U::kDispSelected, 1, true},
        {"no order sign", plain, U::kDispSelected, 1, false},
        {"not selected", plain | U::kUnitDestinationShown, 0, 1, false},
        {"side not commanded", plain | U::kUnitDestinationShown, U::kDispSelected, 2, false},
        {"another shows the point", plain | U::kUnitDestinationShown | U::kUnitSamePoint, U::kDispSelected, 1, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_Scene.SetSideMasks(c.byPlayer, 1);
        m_pUnit->SetState(c.uiState);
        m_pUnit->SetDispFlags(c.uiDisp);
        m_pUnit->DrawDestination();
        EXPECT_EQ(Shown(), c.bFlag ? std::vector<std::string>{At(0, point)} : std::vector<std::string>{});
    }
    // The provisional way-points as laid, beside the flag.
    m_Scene.SetSideMasks(1, 1);
    m_pUnit->SetDispFlags(U::kDispSelected);
    m_pUnit->SetState(plain | U::kUnitDestinationShown);
    for (const CNPOINT& p : way) {
        m_pUnit->AddMiddleTargetVirtual(p);
    }
    m_pUnit->DrawDestination();
    EXPECT_EQ(Shown(), (std::vector<std::string>{At(0, point), At(1, way[0]), At(2, way[1]), At(3, way[2])}));
    // Deselected, everything goes.
    m_pUnit->SetDispFlags(0);
    m_pUnit->DrawDestination();
    EXPECT_TRUE(Shown().empty());
}

// At a fort the flag stands at the fort's centre; a unit as destination shows no flag. Of two
// selected units sent to one point, the manager's selection pass leaves one showing it.
TEST_F(UnitSignsTest, TheFlagAtAnObjectAndOnePerSharedPoint)
{
    CBtlObjFort& fort = m_aForts[0];
    fort.SetSquarePos(CNPOINT(100, 110));
    m_pUnit->SetDispFlags(U::kDispSelected);
    m_pUnit->SetState(m_pUnit->dwGetState() | U::kUnitDestinationShown);
    m_pUnit->SetDestinationObj(&fort);
    m_pUnit->DrawDestination();
    EXPECT_EQ(Shown(), std::vector<std::string>{At(0, fort.ptGetCenter())});
    m_pUnit->SetDestinationObj(m_Units.pcGetUnit(16));
    m_pUnit->DrawDestination();
    EXPECT_TRUE(Shown().empty());
    m_pUnit->SetDestinationObj(nullptr);

    // A second unit of the side, both selected, both sent to one point.
    U* other = nullptr;
    for (int32_t id = 1; id < 16 && other == nullptr; ++id) {
        other = m_Units.pcGetUnit(id);
    }
    if (other == nullptr) {
        GTEST_SKIP() << "the fixture's side 0 has one unit";
    }
    const CNPOINT point(200 * 51200, 180 * 51200);
    for (U* unit : {m_pUnit, other}) {
        unit->SetDispFlags(U::kDispSelected | U::kDispPlayers);
        unit->SetDestination(point, nullptr);
        unit->SetState(unit->dwGetState() | U::kUnitDestinationShown);
    }
    // A frame of the battle: the manager's selection pass, then the units drawn.
    ASSERT_TRUE(bFrame(100));
    const auto flagShown = [](const U* unit) { return unit->pcGetSign(0)->isVisible(); };
    EXPECT_NE(flagShown(m_pUnit), flagShown(other)) << "exactly one of the two shows the point";
}

// The overlays by the unit's state: the first strengthened or weakened, the second provoked, agitated
// or poisoned; each kept while its cause lasts and gone with it; both gone while the unit is unseen,
// at its headquarters or its overlays are hidden.
TEST_F(UnitSignsTest, TheStatusOverlaysFollowTheUnitsState)
{
    LoadOverlayKinds();
    struct SCase {
        const char* pszName;
        uint32_t uiSet;
        int32_t nProvoked;
        int32_t nPoison;
        bool bBoost;
        int32_t nFirst;
        int32_t nSecond;
    };
    const SCase cases[] = {
        {"plain", 0, 0, 0, false, -1, -1},
        {"weakened", U::kUnitWeakened | U::kUnitWeakenedAsk, 0, 0, false, 4, -1},
        {"strengthened", U::kUnitStrengthened | U::kUnitStrengthenedAsk, 0, 0, false, 2, -1},
        {"kept but not asked", U::kUnitStrengthened, 0, 0, false, -1, -1},
        {"fort boost", 0, 0, 0, true, 2, -1},
        {"provoked before agitated", U::kUnitAgitated, 1'000, 0, false, -1, 59},
        {"agitated before poisoned", U::kUnitAgitated, 0, 500, false, -1, 7},
        {"poisoned", 0, 0, 500, false, -1, 58},
        {"both", U::kUnitWeakened | U::kUnitWeakenedAsk, 0, 500, false, 4, 58},
    };
    const uint32_t plain = m_pUnit->dwGetState() & ~(U::kUnitWeakened | U::kUnitWeakenedAsk | U::kUnitStrengthened |
                                                     U::kUnitStrengthenedAsk | U::kUnitAgitated | U::kUnitStatusHidden);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_pUnit->SetState(plain | c.uiSet);
        m_pUnit->SetProvokedTimer(c.nProvoked);
        m_pUnit->SetPoisonTimer(c.nPoison);
        m_pUnit->SetFortCategoryBoost(c.bBoost);
        m_pUnit->DrawEffect();
        EXPECT_EQ(nOverlayKind(0), c.nFirst);
        EXPECT_EQ(nOverlayKind(1), c.nSecond);
        // A second frame keeps what is shown (the same effect, not a new one).
        const CEffectAnime* first = m_pUnit->pcGetOverlay(0);
        m_pUnit->DrawEffect();
        EXPECT_EQ(m_pUnit->pcGetOverlay(0), first);
    }
    // Weakened and poisoned still: hidden overlays, then an unseen unit, show none.
    m_pUnit->SetState(m_pUnit->dwGetState() | U::kUnitStatusHidden);
    m_pUnit->DrawEffect();
    EXPECT_EQ(nOverlayKind(0), -1);
    EXPECT_EQ(nOverlayKind(1), -1);
    m_pUnit->SetState(m_pUnit->dwGetState() & ~U::kUnitStatusHidden);
    m_pUnit->DrawEffect();
    EXPECT_EQ(nOverlayKind(0), 4);
    m_Units.SetSeenMask(0, 0);
    m_Units.SetSeenMask(1, 0);
    m_pUnit->DrawEffect();
    EXPECT_EQ(nOverlayKind(0), -1);
    EXPECT_EQ(nOverlayKind(1), -1);
    m_pUnit->SetPoisonTimer(0);
}

}  // namespace unit_signs_test
