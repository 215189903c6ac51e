// The battle mini-map in the mini-map window of a shown fixture battle: its conversions, the units it
// draws and those it leaves out, the flares (the flare effect a request starts over it; none for a unit at a headquarters its side does not
// have), the headquarters alerts, the view frame at both ends of the zoom, the window's retreat
// request and map view, and the stage's picture, read at the first frame when nobody watches.
#include "battle/ui/btl_mini_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_command.h"
#include "battle/ui/btl_ui_windows.h"
#include "content_builder/btl_stage_content.h"
#include "core/resource/resource_fixture.h"
#include "gamedata/stand_in_journal.h"
#include "shell/zero_nin_mode.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/framework/window_system.h"

#include "battle/battle_fixture.h"

namespace btl_mini_map_test {

using battle_test::CBattleTest;

class BtlMiniMapTest : public CBattleTest {
protected:
    void Build(int32_t mapWar = 0) {
        m_Param = Record(1000, 1000, {0, 10});
        ASSERT_TRUE(m_Param.psGetUnitSrc(0, 1)->bCreate(static_cast<EPerson>(100), static_cast<EHeika>(0), 1000, 0));
        CreateScene(m_Param, mapWar, 0);
        m_Units.SetSeenMask(0, ~0u);
        m_Units.SetSeenMask(1, ~0u);
        m_Scene.SetSideMasks(1, 1);
    }
    CBtlMiniMapWindow& Window() { return m_Scene.rGetMiniMapWindow(); }
    CBtlMiniMap& Map() { return Window().rGetMiniMap(); }

    CBtlSceneManager::SInitParam m_Param;
};

// Map bitmap -> mini-map -> the screen over the mini-map -> map bitmap comes back to the point within a
// mini-map pixel, at the corners and the middle of the covered region; the overlap test counts its
// bounds in.
TEST_F(BtlMiniMapTest, ConversionsGoRoundTrip) {
    Build();
    ASSERT_TRUE(Map().isCreated());
    const CNPOINT origin = Window().ptGetAreaPosAbs() + CNPOINT(4, 4);
    const CNPOINT points[] = {{304, 580}, {1558, 1406}, {2812, 2233}};
    for (const CNPOINT& bmp : points) {
        SCOPED_TRACE(bmp.x);
        CNPOINT mini;
        Map().MapBmpToMiniMap(mini, bmp);
        CNPOINT screen;
        Map().MiniMapToScreenOverlapMiniMap(screen, mini);
        EXPECT_EQ(screen, origin + mini);
        // Back to the map bitmap within one mini-map pixel (2508 / 192 by 1653 / 192).
        CNPOINT back;
        Map().ScreenOverlapMiniMapToMapBmp(back, screen);
        EXPECT_LE(bmp.x - back.x, 13);
        EXPECT_LE(bmp.y - back.y, 9);
        EXPECT_GE(bmp.x - back.x, 0);
        EXPECT_GE(bmp.y - back.y, 0);
    }
    CNPOINT mini;
    Map().MapBmpToMiniMap(mini, CNPOINT(1558, 1407));
    EXPECT_EQ(mini, CNPOINT(96, 96));
    // A point beyond the mini-map is taken at its edge.
    CNPOINT edge;
    Map().ScreenOverlapMiniMapToMapBmp(edge, origin + CNPOINT(500, -50));
    EXPECT_EQ(edge, CNPOINT(2812, 580));
    EXPECT_TRUE(Map().bIsOverlap(origin));
    EXPECT_TRUE(Map().bIsOverlap(origin + CNPOINT(192, 192)));
    EXPECT_FALSE(Map().bIsOverlap(origin + CNPOINT(193, 0)));
    EXPECT_FALSE(Map().bIsOverlap(origin - CNPOINT(1, 0)));
}

// Every unit the viewing side knows gets a dot; one it does not know, one resting at its headquarters
// and one that has withdrawn get none.
TEST_F(BtlMiniMapTest, UnitsTheViewingSideDoesNotSeeAreNotDrawn) {
    Build();
    // Side 1, not shown to the player, starts unseen (alpha 0); known, it has faded in.
    m_Units.pcGetUnit(16)->SetAlpha(255);
    Map().Update();
    EXPECT_EQ(Map().nGetDotCount(), 3);
    m_Units.SetSeenMask(0, 0x3u);
    m_Units.SetSeenMask(1, 0x3u);
    Map().Update();
    EXPECT_EQ(Map().nGetDotCount(), 2) << "side 1's unit is not known";
    m_Units.pcGetUnit(1)->SetState(m_Units.pcGetUnit(1)->dwGetState() | 0x200u);
    Map().Update();
    EXPECT_EQ(Map().nGetDotCount(), 1) << "a withdrawn unit";
}

// A flare is drawn in 15 frames and then stops until the next request; a unit resting at a
// headquarters its side does not have gets no flare at all.
TEST_F(BtlMiniMapTest, FlaresRunFifteenFramesAndNeedAPlace) {
    Build();
    m_Scene.SetStateFlags(m_Scene.uiGetStateFlags() & ~CBtlSceneManager::kStateOpening);
    Map().SetFlareUnitID(0, 1);
    int32_t drawn = 0;
    for (int32_t f = 0; f < 20; ++f) {
        Map().Update();
        drawn += Map().nGetFlaresDrawn();
    }
    EXPECT_EQ(drawn, CBtlMiniMap::kFlareFrames);
    EXPECT_EQ(Map().nGetFlareCounter(), -1);

    CUnitFormation& unit = *m_Units.pcGetUnit(1);
    unit.rGetStateStack().Push(static_cast<EUnitState>(6), nullptr, nullptr, nullptr, 0);
    ASSERT_EQ(unit.eGetState(), 6);
    Map().SetFlareUnitID(1, 1);
    Map().Update();
    EXPECT_EQ(Map().nGetFlaresDrawn(), 0) << "no headquarters of side 0 in this battle";
    // Clearing first keeps one flare; without clearing they add up to six.
    for (int32_t i = 0; i < 8; ++i) {
        Map().SetFlareUnitID(0, 0);
    }
    EXPECT_EQ(Map().nGetFlareCount(), CBtlMiniMap::kFlareMax);
    Map().SetFlareUnitID(0, 1);
    EXPECT_EQ(Map().nGetFlareCount(), 1);
}

// A flare asked for at a place of the field starts the flare effect (kind 53) over the mini-map, at
// the place's point of the mini-map (the conversions above), above the window.
TEST_F(BtlMiniMapTest, AFlareRequestStartsTheFlareEffectOverTheMiniMap) {
    Build();
    ASSERT_TRUE(Window().isCreated());
    constexpr int32_t kFlare = 53;
    CEffectManager effects;
    LoadEffectKinds(effects, {kFlare});
    CEffectManager* kept = g_pEffectManager;
    g_pEffectManager = &effects;
    const CNPOINT place(1'000'000, 2'000'000);
    Window().CreateFlare(place);
    const CEffectAnime* flare = nullptr;
    for (uint32_t b = 0; b < CEffectManager::kBufferNum; ++b) {
        for (uint32_t i = 0; i < CEffectManager::kBufferSizes[b]; ++i) {
            const CEffectAnime* e = effects.pcGetSlot(static_cast<CEffectManager::EBuffer>(b), i);
            flare = e != nullptr && e->isActive() && e->eGetKind() == kFlare ? e : flare;
        }
    }
    CNPOINT screen;
    CUnitManager::MilliMeterToScreen(&screen, place);
    CNPOINT mini;
    Map().ScreenToMiniMap(mini, screen);
    CNPOINT over;
    Map().MiniMapToScreenOverlapMiniMap(over, mini);
    ASSERT_NE(flare, nullptr);
    EXPECT_EQ(flare->ptGetCenter(), over);
    EXPECT_EQ(flare->rGetSprite().uiGetPriority(), Window().uiGetPriority() + 2);
    effects.Destroy();
    g_pEffectManager = kept;
}

// An alert runs three seconds; a request while it runs is ignored; once idle it starts again.
TEST_F(BtlMiniMapTest, AnAlertRunsThreeSecondsAndIsNotRestarted) {
    Build();
    Map().SetAlert(0);
    EXPECT_EQ(Map().uiGetAlertTimer(0), 0u);
    Map().UpdateAlert(1);
    const uint32_t step = Map().uiGetAlertTimer(0);
    EXPECT_EQ(step, 16u);
    Map().SetAlert(0);
    EXPECT_EQ(Map().uiGetAlertTimer(0), step) << "a running alert is not restarted";
    Map().SetAlert(2);
    EXPECT_EQ(Map().uiGetAlertTimer(1), CBtlMiniMap::kAlertIdle);
    for (int32_t f = 0; f < 200; ++f) {
        Map().UpdateAlert(1);
    }
    EXPECT_EQ(Map().uiGetAlertTimer(0), CBtlMiniMap::kAlertIdle);
    Map().SetAlert(0);
    EXPECT_EQ(Map().uiGetAlertTimer(0), 0u);
}

// The view frame at zoom level 0 (the screen shows part of the map) and at level 10 (the whole map
// fits, the frame is held at the mini-map's edges), and never smaller than its corner pieces.
TEST_F(BtlMiniMapTest, TheViewFrameFollowsTheScrollAndTheZoom) {
    const CNPOINT view(1280, 720);
    EXPECT_EQ(CBtlMiniMap::rcViewFrame(CNPOINT(304, 580), CNPOINT(2812, 2233), CNPOINT(-1000, -800), view),
              CREGION(53, 25, 151, 109));
    EXPECT_EQ(CBtlMiniMap::rcViewFrame(CNPOINT(126, 241), CNPOINT(1171, 930), CNPOINT(0, 0), view),
              CREGION(0, 0, 191, 133));
    EXPECT_EQ(CBtlMiniMap::rcViewFrame(CNPOINT(0, 0), CNPOINT(0, 0), CNPOINT(-100000, -100000), CNPOINT(0, 0)),
              CREGION(167, 167, 191, 191));
    EXPECT_EQ(CBtlMiniMap::rcViewFrame(CNPOINT(0, 0), CNPOINT(10000, 10000), CNPOINT(0, 0), CNPOINT(1, 1)),
              CREGION(0, 0, 25, 25));
}

// The retreat request of an offline battle with a player army queues the general retreat of his army;
// the map view opens and a right click closes it, a right click outside it does nothing.
TEST_F(BtlMiniMapTest, TheRetreatRequestAndTheMapView) {
    Build();
    Window().EnterRetreatButton();
    std::vector<std::vector<int32_t>> orders;
    m_Units.SetOrderObserver(
        [](void* context, const CBtlCommand& order, int32_t side, char) {
            static_cast<std::vector<std::vector<int32_t>>*>(context)->push_back({order.eCommand, side, order.anParam[0]});
        },
        &orders);
    m_Units.rGetImmediateQueue().Execute(0x7FFFFFFF, 0, 1);
    m_Units.rGetMainQueue().Execute(0x7FFFFFFF, 0, 1);
    m_Units.SetOrderObserver(nullptr, nullptr);
    EXPECT_EQ(orders, (std::vector<std::vector<int32_t>>{{BTL_COMMAND_ALL_UNIT_RETREAT, 0, 0}}));
    Window().OnMouseRightUp(nullptr);
    EXPECT_EQ(Window().isBtlMap(), 0);
    Window().EnterBtlMap();
    EXPECT_EQ(Window().isBtlMap(), 1);
    EXPECT_TRUE(Window().isVisible());
    Window().OnMouseRightUp(nullptr);
    EXPECT_EQ(Window().isBtlMap(), 0);
    EXPECT_FALSE(Window().isVisible());
}

// Without the battle field (map war) the window is 224 pixels high and shows no view frame.
TEST_F(BtlMiniMapTest, WithoutTheFieldNoViewFrame) {
    Build(1);
    ASSERT_TRUE(Window().isCreated());
    EXPECT_EQ(Map().isShowViewFrame(), 0);
    ASSERT_NE(Window().pcGetBaseSprite(), nullptr);
    EXPECT_EQ(Window().pcGetBaseSprite()->rcGetArea().height, CBtlMiniMapWindow::kNoFieldHeight);
}

// A mini-map of its own over bundles holding stage 3's mini-map picture, with a display but outside
// any battle; its draws are read from the draw journal.
class BtlMiniMapPictureTest : public restest::ResourceFixture {
protected:
    static constexpr uint32_t kStage = 3;

    void SetUp() override {
        ResourceFixture::SetUp();
        for (content_builder::SContentResource& r : content_builder::BuildSampleStageResources(kStage, true)) {
            if (r.uiId == CBtlMiniMap::uiGetMinimapFileID(kStage)) {
                m_Resources[r.uiId] = std::move(r.data);
            }
        }
        ASSERT_EQ(m_Resources.size(), 1u);
        StartResources();
        ASSERT_TRUE(g_WindowSystem.bCreate("mini-map", CNPOINT(1280, 720), nullptr));
    }
    void TearDown() override {
        SetZeroNinMode(false);
        g_WindowSystem.Destroy();
        ResourceFixture::TearDown();
    }
    // What making a mini-map and composing its frames drew: the platform reads and the draws onto its
    // background (the surface the frames' first draw onto the canvas copies), while making it and in
    // each frame.
    struct SPictureDraws {
        uint32_t uiReadsMade = 0;
        uint32_t uiReadsFramed = 0;
        std::vector<CQuorSurface::SDrawParameter> asMade;
        std::vector<std::vector<CQuorSurface::SDrawParameter>> aasFramed;
    };
    SPictureDraws Make(CBtlMiniMap& map, int32_t frames) {
        SPictureDraws out;
        ClearDrawCalls();
        {
            restest::CReadCounter reads;
            EXPECT_TRUE(map.bCreate(0, nullptr, &m_Heap, CNPOINT(0, 0), kStage, 0));
            out.uiReadsMade = reads.uiReads();
        }
        std::vector<uint32_t> ends{uiGetDrawCallCount()};
        {
            restest::CReadCounter reads;
            for (int32_t f = 0; f < frames; ++f) {
                map.Update();
                ends.push_back(uiGetDrawCallCount());
            }
            out.uiReadsFramed = reads.uiReads();
        }
        EXPECT_LE(ends.back(), 256u) << "the journal keeps every call";
        const CQuorSurface* background = nullptr;
        for (uint32_t i = ends[0]; i < ends.back() && background == nullptr; ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call->eCall == EDrawCall::DRAW && call->pTarget == map.pcGetCanvas()) {
                background = call->param.pSource;
            }
        }
        EXPECT_NE(background, nullptr);
        auto onto = [&](uint32_t from, uint32_t to) {
            std::vector<CQuorSurface::SDrawParameter> draws;
            for (uint32_t i = from; i < to; ++i) {
                const SDrawCall* call = pGetDrawCall(i);
                if (call->eCall == EDrawCall::DRAW && call->pTarget == background) {
                    draws.push_back(call->param);
                }
            }
            return draws;
        };
        out.asMade = onto(0, ends[0]);
        for (size_t f = 1; f < ends.size(); ++f) {
            out.aasFramed.push_back(onto(ends[f - 1], ends[f]));
        }
        return out;
    }
};

// With nobody watching the mini-map is made without reading the stage's picture (one given back
// unframed never reads it); its first frame reads it and draws it onto the background, the next
// frames not again. Watched, the same draw is made with the mini-map and no frame draws it again.
TEST_F(BtlMiniMapPictureTest, NobodyWatchingThePictureIsReadAtTheFirstFrame) {
    const uint32_t heapBefore = m_Heap.GetUsedSize();
    SetZeroNinMode(true);
    ASSERT_TRUE(isZeroNinUnseen());
    {
        CBtlMiniMap never;
        restest::CReadCounter reads;
        ASSERT_TRUE(never.bCreate(0, nullptr, &m_Heap, CNPOINT(0, 0), kStage, 0));
        never.Destroy();
        never.Update();
        EXPECT_EQ(reads.uiReads(), 0u);
    }
    CBtlMiniMap late;
    const SPictureDraws unseen = Make(late, 2);
    EXPECT_EQ(unseen.uiReadsMade, 0u) << "made unseen: the picture is not read";
    EXPECT_TRUE(unseen.asMade.empty());
    EXPECT_GT(unseen.uiReadsFramed, 0u) << "the first frame reads it";
    ASSERT_EQ(unseen.aasFramed[0].size(), 1u);
    EXPECT_TRUE(unseen.aasFramed[1].empty()) << "the next frame does not draw it again";
    const CQuorSurface::SDrawParameter picture = unseen.aasFramed[0][0];
    EXPECT_EQ(picture.rcSource, CREGION(0, 0, CBtlMiniMap::kSize, CBtlMiniMap::kSize));
    late.Destroy();

    SetZeroNinMode(false);
    CBtlMiniMap watched;
    const SPictureDraws seen = Make(watched, 2);
    ASSERT_EQ(seen.asMade.size(), 1u) << "the picture";
    EXPECT_EQ(seen.asMade[0].rcSource, picture.rcSource);
    EXPECT_EQ(seen.asMade[0].rcDestination, picture.rcDestination);
    EXPECT_EQ(seen.asMade[0].eDrawType, picture.eDrawType);
    EXPECT_EQ(seen.uiReadsFramed, 0u);
    EXPECT_TRUE(seen.aasFramed[0].empty());
    EXPECT_TRUE(seen.aasFramed[1].empty());
    watched.Destroy();
    EXPECT_EQ(m_Heap.GetUsedSize(), heapBefore);
}

}  // namespace btl_mini_map_test
