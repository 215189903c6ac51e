// The battle view's pass on the gl backend over the castle stage's map: inside a sight circle the field
// shows as the map draws it, beyond every circle it is darkened; with the view's sprite hidden the
// field is the map's own.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/field/btl_map_manager.h"
#include "battle/scene/btl_view_manager.h"
#include "content_builder/btl_stage_content.h"
#include "platform/gx2/gl/display_gl_fixture.h"
#include "support/test_heap.h"

namespace btl_view_gl_test {

class BtlViewGl : public display_gl_fixture::CCastleStageShaderGl {
protected:
    void SetUp() override
    {
        CCastleStageShaderGl::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        m_Map.Init(1280, 720);
        m_pSavedMap = g_pBtlMapManager;
        g_pBtlMapManager = &m_Map;
    }
    void TearDown() override
    {
        m_View.Destroy();
        g_pBtlMapManager = m_pSavedMap;
        m_Map.DestroyStageData();
        m_Map.Term();
        CCastleStageShaderGl::TearDown();
    }

    CTestHeap m_Surfaces{48u << 20};
    CTestHeap m_Heap{1u << 20};
    CBtlMapManager m_Map;
    CBtlViewManager m_View;
    CBtlMapManager* m_pSavedMap = nullptr;
};

TEST_F(BtlViewGl, InsideTheCircleTheFieldShowsBeyondItItDarkens)
{
    ASSERT_TRUE(m_Map.CreateStageData(static_cast<EZoomMode>(0), content_builder::kSampleCastleStage, m_Surfaces.pGet(),
                                      nullptr, 1, 1));
    m_Map.Update(CNPOINT(148 * 12, 104 * 21 / 2));
    ASSERT_TRUE(m_View.bCreate(m_Heap.pGet()));
    CQuorViewSprite& sprite = m_View.rGetSprite();
    sprite.SetVisible(0);
    const plat::SGx2Frame plain = Frame();

    // One circle round the screen's middle (the map's texel under it), radii of 100 and 150 screen pixels.
    const CNPOINT offset = m_Map.ptGetScreenOffset();
    SFriendUnitFormationInfo circles[1] = {};
    const CNPOINT map(m_Map.GetCxMapBmp2(static_cast<EZoomMode>(0)), m_Map.GetCyMapBmp2(static_cast<EZoomMode>(0)));
    const CQuorSurface* picture = m_Map.pGetMapBmp();
    // The shader measures the field in the map picture's texels.
    const int32_t texels = picture->nGetWidth() * 100 / map.x;
    circles[0].anInner[0] = texels * texels;
    circles[0].anOuter[0] = (texels * 3 / 2) * (texels * 3 / 2);
    circles[0].asCentre[0][0] = static_cast<int16_t>((640 - offset.x) * picture->nGetWidth() / map.x);
    circles[0].asCentre[0][1] = static_cast<int16_t>((360 - offset.y) * picture->nGetHeight() / map.y);
    btl_view::FillLastGroup(circles, 1);
    const SSenpouUnitFormationInfo tactic{};
    sprite.SetCircles(circles, 1);
    sprite.SetTactic(&tactic);
    sprite.SetScreenSize(CNPOINT(1280, 720));
    sprite.SetMapSize(map);
    sprite.SetVisible(1);
    const plat::SGx2Frame fogged = Frame();

    const display_gl_fixture::SRgb inside = At(plain, 660, 350);
    ExpectNear(fogged, 660, 350, inside, "inside the circle");
    for (const CNPOINT& far : {CNPOINT(100, 100), CNPOINT(1200, 650)}) {
        const display_gl_fixture::SRgb before = At(plain, far.x, far.y);
        const display_gl_fixture::SRgb after = At(fogged, far.x, far.y);
        const int32_t sumBefore = before[0] + before[1] + before[2];
        const int32_t sumAfter = after[0] + after[1] + after[2];
        EXPECT_LT(sumAfter, sumBefore * 3 / 4) << "beyond the circle at (" << far.x << ", " << far.y << ")";
        EXPECT_GT(sumAfter, 0);
    }
}

}  // namespace btl_view_gl_test
