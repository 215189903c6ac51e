// The battle view's pass on the gl backend over the castle stage's map: inside a sight circle the field
// shows as the map draws it, beyond every circle it is darkened; with the view's sprite hidden the
// field is the map's own.
#include <gtest/gtest.h>

#include <algorithm>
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

    // One circle round the field point under the screen's middle, reaching about 100 and 150 screen
    // pixels: the records hold field units (metres), which the pass turns into the map picture's texels.
    const CNPOINT offset = m_Map.ptGetScreenOffset();
    const EZoomMode zoom = static_cast<EZoomMode>(0);
    const CNPOINT map(m_Map.GetCxMapBmp2(zoom), m_Map.GetCyMapBmp2(zoom));
    CNPOINT centre, right;
    m_Map.MapBmpToMeter(zoom, &centre, CNPOINT(640, 360) - offset);
    m_Map.MapBmpToMeter(zoom, &right, CNPOINT(740, 360) - offset);
    const int32_t radius = std::max(right.x - centre.x, 1);
    SFriendUnitFormationInfo circles[1] = {};
    btl_view::SetCircle(circles, 0, CNPOINT(centre.x * 1024, centre.y * 1024), radius * 3 / 2, true);
    circles[0].anInner[0] = radius * radius;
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
