// The bars a shown battle draws over its field: each side's reserve over its headquarters (its
// maximum growing with the reserve, never shrinking), each gate's and fort's durability over it while
// it stands, hidden once it fell; the pause indicator shown only while paused; the effect templates
// set up from their parts; all of it given back at the battle's end, and none of it in a map war,
// whose field effects start nothing. The field's effects move with the frames, held almost still after
// a campaign battle's still event and at a fixed step while the resumption then plays.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_effect.h"
#include "battle/scene/btl_event.h"
#include "battle/ui/unit_icon.h"
#include "core/memory/memory_allocator.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/panes/balloon_info.h"

#include "battle/battle_fixture.h"
#include "battle/parts_support.h"

namespace btl_scene_field_bars_test {

constexpr int32_t kGroups[] = {135, 286, 261, 78, 59, 46, 37, 38};

class BtlSceneFieldBarsTest : public battle_test::CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        ASSERT_TRUE(m_Parts.bInit());
        CBalloonInfoManager::Destroy();
        ASSERT_TRUE(m_Screen.bCreate());
        // The bars' group is held with a cell for each part, so that the gates' two plates differ.
        const int32_t bars = static_cast<int32_t>(pGetPartsMgr()->GetG1TID(static_cast<ESurfaceParts>(0x95E)));
        for (int32_t g : kGroups) {
            ASSERT_TRUE(battle_test::CPartsSupport::bHold(g, g == bars)) << g;
        }
        for (int32_t side = 0; side < 2; ++side) {
            m_aHome[side].SetSquarePos(CNPOINT(80 + 60 * side, 100));
            m_aHome[side].ChangeBattleSide(static_cast<EBTL_SIDE>(side));
            m_Objects.SetHeadQuartersBySide(side, &m_aHome[side]);
        }
        m_Gate.ChangeBattleSide(static_cast<EBTL_SIDE>(1));
        m_Gate.SetSquarePos(CNPOINT(120, 90));
        m_Objects.SetGate(0, &m_Gate);
        SetFort(0, 0, 100, 0);
        SetFort(1, 1, 100, 0);
    }
    void TearDown() override
    {
        CBattleTest::TearDown();
        m_Objects.SetGate(0, nullptr);
        m_Screen.Destroy();
        m_Parts.Term();
    }
    static CNPOINT ptScreenOf(const IBtlFocusableObj& object)
    {
        CNPOINT position, screen;
        object.ptGetTargetMilliMeterPos(position);
        CUnitManager::MilliMeterToScreen(&screen, position);
        return screen;
    }

    battle_test::CPartsSupport m_Parts;
    CQuorSpriteScreen m_Screen;
    CBtlObjHeadQuarters m_aHome[2];
    CBtlObjDoor m_Gate;
};

TEST_F(BtlSceneFieldBarsTest, TheBarsFollowTheirObjectsAndGoWithTheBattle)
{
    CBtlSceneManager::SInitParam param = Record(500, 700, {0, 10});
    CreateScene(param, 0, 0);
    ASSERT_EQ(m_Scene.isFullUI(), 1);
    for (int32_t side = 0; side < 2; ++side) {
        EXPECT_TRUE(m_Scene.rGetYobiheiBar(side).GetBar().isCreated()) << side;
    }
    EXPECT_TRUE(m_Scene.rGetDoorBar(0).GetBar().isCreated());
    EXPECT_FALSE(m_Scene.rGetDoorBar(1).GetBar().isCreated()) << "a slot without a door has no bar";
    EXPECT_TRUE(m_Scene.rGetFortBar(0).GetBar().isCreated());
    EXPECT_TRUE(m_Scene.rGetFortBar(1).GetBar().isCreated());
    EXPECT_FALSE(m_Scene.rGetFortBar(2).GetBar().isCreated());
    // The icons are pushed off every bar made: the reserve bars, the gate's, the forts' in turn.
    const CBarWithNumber* const registered[] = {&m_Scene.rGetYobiheiBar(0), &m_Scene.rGetYobiheiBar(1), &m_Scene.rGetDoorBar(0),
                                                &m_Scene.rGetFortBar(0), &m_Scene.rGetFortBar(1), nullptr};
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(CUnitIcon::pcGetFieldGauge(i), registered[i]) << i;
    }

    // Each frame: the reserve bars over their headquarters, the gate's and forts' over them.
    m_Gate.SetEndurance(40);
    m_aForts[0].SetEndurance(60);
    m_aForts[1].SetEndurance(0);
    m_Scene.UpdateUI();
    for (int32_t side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_EQ(m_Scene.rGetYobiheiBar(side).ptGetAreaPosAbs(), ptScreenOf(m_aHome[side]) + CNPOINT(-60, -146));
        EXPECT_EQ(m_Scene.rGetYobiheiBar(side).nGetLastValue(), side == 0 ? 500 : 700);
    }
    EXPECT_EQ(m_Scene.rGetDoorBar(0).ptGetAreaPosAbs(), ptScreenOf(m_Gate) + CNPOINT(-60, -90));
    EXPECT_EQ(m_Scene.rGetDoorBar(0).nGetLastValue(), 40);
    EXPECT_EQ(m_Scene.rGetFortBar(0).ptGetAreaPosAbs(), ptScreenOf(m_aForts[0]) + CNPOINT(-60, -90));
    EXPECT_EQ(m_Scene.rGetFortBar(0).nGetLastValue(), 60);
    // A fallen fort's bar is hidden where it stood.
    EXPECT_FALSE(m_Scene.rGetFortBar(1).isVisible());
    EXPECT_EQ(m_Scene.rGetFortBar(1).nGetLastValue(), 0);

    // The reserve bar's maximum grows with the reserve: the full bar stays full.
    const int32_t full = m_Scene.rGetYobiheiBar(0).GetBar().nGetDotCount(500);
    m_Scene.IncreaseYobihei(500, 0);
    m_Scene.UpdateUI();
    EXPECT_EQ(m_Scene.rGetYobiheiBar(0).nGetLastValue(), 1000);
    EXPECT_EQ(m_Scene.rGetYobiheiBar(0).GetBar().nGetDotCount(1000), full);
    m_Scene.DecreaseYobihei(800, 0);
    m_Scene.UpdateUI();
    EXPECT_EQ(m_Scene.rGetYobiheiBar(0).GetBar().nGetDotCount(1000), full) << "the maximum never shrinks";

    // The pause indicator: made hidden, shown while the pause is shown, hidden again.
    ASSERT_TRUE(m_Scene.rGetPauseIndicator().isInManager());
    EXPECT_FALSE(m_Scene.rGetPauseIndicator().isVisible());
    m_Scene.SetShownPause(1);
    m_Scene.UpdateUI();
    EXPECT_TRUE(m_Scene.rGetPauseIndicator().isVisible());
    EXPECT_EQ(m_Scene.rGetPauseIndicator().byGetAlpha(), m_Scene.byGetPauseAlpha());
    m_Scene.SetShownPause(0);
    m_Scene.UpdateUI();
    EXPECT_FALSE(m_Scene.rGetPauseIndicator().isVisible());

    // The drag picture waits hidden; the effect templates have the pictures of their parts (the fort
    // effect's group is not one the battle holds).
    EXPECT_TRUE(m_Scene.rGetKaoDragImage().isInManager());
    EXPECT_FALSE(m_Scene.rGetKaoDragImage().isVisible());
    const int32_t parts[CBtlSceneManager::kEffectTemplateNum] = {0x98E, 0x98F, 0x92C, 0x92D, 0x139A};
    for (int32_t k = 0; k < CBtlSceneManager::kEffectTemplateNum; ++k) {
        CREGION region;
        CQuorSurface* picture = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(parts[k]), &region);
        EXPECT_EQ(m_Scene.rGetEffectTemplate(k).pGetSurface(), picture) << k;
        EXPECT_EQ(picture != nullptr, k != CBtlSceneManager::kEffectFort) << k;
    }

    m_Scene.Destroy();
    m_Scene.Initialize();
    EXPECT_FALSE(m_Scene.rGetYobiheiBar(0).GetBar().isCreated());
    EXPECT_FALSE(m_Scene.rGetDoorBar(0).GetBar().isCreated());
    EXPECT_FALSE(m_Scene.rGetFortBar(0).GetBar().isCreated());
    EXPECT_EQ(CUnitIcon::pcGetFieldGauge(0), nullptr) << "the icons forget the bars with them";
    EXPECT_FALSE(m_Scene.rGetPauseIndicator().isInManager());
    EXPECT_FALSE(m_Scene.rGetKaoDragImage().isInManager());
}

// A map war has no bars and no pause indicator, and its field effects start nothing.
TEST_F(BtlSceneFieldBarsTest, AMapWarShowsNone)
{
    CBtlSceneManager::SInitParam param = Record(500, 700, {0, 10});
    CreateScene(param, 1, 0);
    EXPECT_EQ(m_Scene.isFullUI(), 0);
    EXPECT_FALSE(m_Scene.rGetYobiheiBar(0).GetBar().isCreated());
    EXPECT_FALSE(m_Scene.rGetPauseIndicator().isCreated());
    m_Scene.SetMapWar(1);
    EXPECT_EQ(m_Scene.CreateNumberEffect(123, CNPOINT(100, 100), 0, 0, m_Units.pcGetUnit(0)), nullptr);
    EXPECT_EQ(m_Scene.CreateFortEffect(CNPOINT(100, 100), 0, m_Units.pcGetUnit(0)), nullptr);
    EXPECT_EQ(m_Scene.CreateExtensionEffect(CNPOINT(100, 100), 0, m_Units.pcGetUnit(0), m_Units.pcGetUnit(0)), nullptr);
}

// A special fort standing reinforces the gates (their bars wear the special plate); struck to 0 by a
// unit, it falls and the gates' bars take the plain plate again. An ordinary fort's fall leaves them.
TEST_F(BtlSceneFieldBarsTest, AFallenSpecialFortTakesTheGatesPlateAway)
{
    CPartsMgr* parts = pGetPartsMgr();
    CBtlSceneManager::SInitParam param = Record(500, 700, {0, 10});
    CreateScene(param, 0, 0);
    ASSERT_TRUE(m_Scene.rGetDoorBar(0).GetBar().isCreated());
    CREGION region;
    parts->pGetParts(static_cast<ESurfaceParts>(0x95E), &region);
    const CNPOINT plain(region.x, region.y);
    parts->pGetParts(static_cast<ESurfaceParts>(0x95F), &region);
    const CNPOINT special(region.x, region.y);
    ASSERT_NE(plain, special);
    const auto plate = [this]() {
        const CREGION shown = m_Scene.rGetDoorBar(0).rgGetBaseSpriteSurfaceRegion();
        return CNPOINT(shown.x, shown.y);
    };
    // The striker: a unit with only its state stack, for the strike alone.
    CUnitFormation unit;
    ASSERT_TRUE(unit.rGetStateStack().bCreate(m_Main.pGet()));
    for (const int32_t kind : {7, 2}) {
        SCOPED_TRACE(kind);
        m_Scene.rGetDoorBar(0).ChangeBaseParts(static_cast<ESurfaceParts>(0x95F));
        ASSERT_EQ(plate(), special);
        m_aForts[2].SetSquarePos(CNPOINT(100, 100));
        m_aForts[2].SetEffectKind(kind);
        SetFort(2, 1, 1, 0);
        unit.rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, &m_aForts[2], &m_aForts[2], 0);
        unit.SetBattleValue(CUnitFormation::BATTLE_VALUE_DESTRUCTION, 30);
        unit.SetAttackTiming(0, 0, 5'000, 2'147'483'647);
        unit.SetEngageClock(0);
        unit.UpdateBattle();
        ASSERT_EQ(m_aForts[2].nGetEndurance(), 0);
        EXPECT_EQ(plate(), kind == 2 ? plain : special);
        unit.rGetStateStack().Pop();
    }
    unit.rGetStateStack().Destroy();
}

// The field's effects move with the frames of a shown battle; after a campaign battle's still event they
// stand almost still (1 ms a frame), and while the resumption then announces the battle they move at 33 ms
// a frame, whatever time the frame took.
TEST_F(BtlSceneFieldBarsTest, TheFieldsEffectsKeepTheirPaceAfterAStillEvent)
{
    constexpr uint32_t kHeapBytes = 1u << 20;
    std::unique_ptr<uint8_t[]> memory(new uint8_t[kHeapBytes]);
    ovra::CMemoryAllocator heap;
    ASSERT_TRUE(heap.Init(memory.get(), kHeapBytes, 4, 4, 16));
    CEffectManager effects;
    ASSERT_TRUE(effects.bCreate(&heap));
    CEffectManager* kept = g_pEffectManager;
    g_pEffectManager = &effects;
    CQuorSurface picture;
    ASSERT_TRUE(picture.bCreateEmptyImage(16, 16, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    CBtlSceneManager::SInitParam param = Record(500, 700, {0, 10});
    CreateScene(param, 0, 0);
    ASSERT_EQ(m_Scene.isFullUI(), 1);
    CBtlEffect template_;
    template_.Initialize(&picture, CREGION(0, 0, 16, 16), CNPOINT(0, 0), 100'000, 0, 0, 100'000);
    CEffectAnime* effect = template_.pcCreate(CNPOINT(100, 100), 0);
    ASSERT_NE(effect, nullptr);
    // One frame of ms without a battle tick; how far the effect moved.
    const auto frame = [&](uint32_t ms) {
        const int32_t before = effect->nGetTime();
        m_Scene.ResetBaseTime();
        bFrame(ms);
        return effect->nGetTime() - before;
    };
    EXPECT_EQ(frame(40), 40);
    CBtlEvent event;
    m_Scene.SetBtlEvent(&event);
    event.SetStillShown(true);
    EXPECT_EQ(frame(40), 40) << "only in a campaign battle";
    m_Scene.SetCampaign(1);
    EXPECT_EQ(frame(40), 1);
    EXPECT_EQ(frame(90), 1);
    // The resumption once it plays.
    m_Cutins.SetDirectionData(DIRECTION_RESUMPTION);
    m_Cutins.Update(0);
    ASSERT_EQ(m_Cutins.eGetActiveDirection(), DIRECTION_RESUMPTION);
    for (uint32_t ms : {16u, 500u}) {
        const int32_t before = effect->nGetTime();
        m_Cutins.Update(ms);
        EXPECT_EQ(effect->nGetTime() - before, 33) << ms;
    }
    event.SetStillShown(false);
    const int32_t before = effect->nGetTime();
    m_Cutins.Update(16);
    EXPECT_EQ(effect->nGetTime() - before, 16) << "without a still event at the frame's own pace";
    for (int32_t n = 0; n < 100 && m_Cutins.isActive(); ++n) {
        m_Cutins.Update(100);
    }
    EXPECT_FALSE(m_Cutins.isActive()) << "the resumption ends";
    m_Scene.SetBtlEvent(nullptr);
    m_Scene.SetCampaign(0);
    m_Scene.Destroy();
    m_Scene.Initialize();
    g_pEffectManager = kept;
    effects.Destroy();
}

}  // namespace btl_scene_field_bars_test
