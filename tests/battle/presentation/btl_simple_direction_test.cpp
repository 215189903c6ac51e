// The tactic banners: the motion in, held and out; two banners of one side in quick succession; the
// two sides' rows and queues apart; the sixty-first banner of a side; and every banner given back,
// built or not.
#include "battle/presentation/btl_simple_direction.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "battle/scene/btl_init_param.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite_screen.h"

#include "battle/battle_fixture.h"
#include "battle/parts_support.h"

namespace btl_simple_direction_test {

using battle_test::CPartsSupport;
using M = CBtlSimpleDirectionManager;

class SimpleDirectionTest : public battle_test::CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        ASSERT_TRUE(m_Parts.bInit());
        ASSERT_TRUE(m_Screen.bCreate());
        for (const int32_t part : {2243, 2252, 2261, 2269}) {
            const int32_t g = static_cast<int32_t>(pGetPartsMgr()->GetG1TID(static_cast<ESurfaceParts>(part)));
            if (pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(g)) == 0) {
                ASSERT_TRUE(CPartsSupport::bHold(g, true)) << g;
            }
        }
        CBtlSceneManager::SInitParam param = Record(1000, 1000, {0, 10});
        CreateScene(param, 1, -1);
        m_Scene.SetSideMasks(1, 1);
        m_uiUsed = m_Main.pGet()->GetUsedSize();
        m_Banners.Create(m_Main.pGet());
    }
    void TearDown() override
    {
        m_Banners.Destroy();
        EXPECT_EQ(m_Main.pGet()->GetUsedSize(), m_uiUsed) << "every banner given back";
        CBattleTest::TearDown();
        m_Screen.Destroy();
        m_Parts.Term();
    }
    CNPOINT ptAt(int32_t side) const
    {
        const CBtlSimpleDirectionBase* banner = m_Banners.pcGetBanner(side, 0);
        return banner != nullptr ? CNPOINT(banner->rcGetArea().x, banner->rcGetArea().y) : CNPOINT(-9999, -9999);
    }

    CPartsSupport m_Parts;
    CQuorSpriteScreen m_Screen;
    M m_Banners;
    uint32_t m_uiUsed = 0;
};

// The player's side (0) comes in from the left at y 211, the other from the right at y 403: in over
// 500 ms, held until 3,500 ms, out by 4,300 ms, then gone on the next frame; neither queue moves the other.
TEST_F(SimpleDirectionTest, BothSidesSlideInHoldAndOut)
{
    m_Banners.AddSenpouDirection(static_cast<EBTL_SIDE>(0), 0);
    m_Banners.AddSenpouDirection(static_cast<EBTL_SIDE>(1), 16);
    ASSERT_TRUE(m_Banners.pcGetBanner(0, 0)->isBuilt());
    EXPECT_EQ(ptAt(0), CNPOINT(-300, 211));
    EXPECT_EQ(ptAt(1), CNPOINT(1280, 403));
    m_Banners.Update(16);
    EXPECT_EQ(m_Banners.pcGetBanner(0, 0)->eGetStatus(), SIMPLE_DIRECTION_RUNNING);
    EXPECT_TRUE(m_Banners.pcGetBanner(0, 0)->isVisible());
    struct SStep {
        uint32_t uiAt;
        int32_t nD;
    };
    const SStep kSteps[] = {{250, 150}, {500, 300}, {3499, 300}, {3900, 150}, {4299, 0}};
    uint32_t now = 0;
    for (const SStep& s : kSteps) {
        SCOPED_TRACE(s.uiAt);
        m_Banners.Update(s.uiAt - now);
        now = s.uiAt;
        EXPECT_EQ(ptAt(0), CNPOINT(-300 + s.nD, 211));
        EXPECT_EQ(ptAt(1), CNPOINT(1280 - s.nD, 403));
    }
    m_Banners.Update(1);
    EXPECT_EQ(m_Banners.pcGetBanner(0, 0)->eGetStatus(), SIMPLE_DIRECTION_FINISHED);
    EXPECT_FALSE(m_Banners.pcGetBanner(0, 0)->isVisible());
    m_Banners.Update(16);
    EXPECT_EQ(m_Banners.nGetCount(0), 0);
    EXPECT_EQ(m_Banners.nGetCount(1), 0);
}

// A second banner of the same side cuts the first short: the first goes on the next frame and the
// second starts from the edge; the other side's banner runs on.
TEST_F(SimpleDirectionTest, TwoOfOneSideInQuickSuccession)
{
    m_Banners.AddSenpouDirection(static_cast<EBTL_SIDE>(0), 0);
    m_Banners.AddSenpouDirection(static_cast<EBTL_SIDE>(1), 16);
    m_Banners.Update(16);
    m_Banners.Update(300);
    const CBtlSimpleDirectionBase* first = m_Banners.pcGetBanner(0, 0);
    m_Banners.AddSenpouDirection(static_cast<EBTL_SIDE>(0), 0);
    EXPECT_EQ(first->eGetStatus(), SIMPLE_DIRECTION_INTERRUPTED);
    EXPECT_EQ(m_Banners.pcGetBanner(0, 1)->eGetStatus(), SIMPLE_DIRECTION_WAITING);
    m_Banners.Update(16);
    EXPECT_EQ(m_Banners.nGetCount(0), 1);
    EXPECT_EQ(m_Banners.pcGetBanner(0, 0)->eGetStatus(), SIMPLE_DIRECTION_RUNNING);
    EXPECT_EQ(ptAt(0), CNPOINT(-300, 211)) << "the second starts from the edge";
    EXPECT_EQ(m_Banners.pcGetBanner(0, 0)->uiGetElapsed(), 0u);
    EXPECT_EQ(ptAt(1).x, 1280 - 300 * 316 / 500) << "side 1 runs on";
}

// Sixty queued on one side: a sixty-first sends the oldest first; a banner for a slot without a unit is
// queued unbuilt and still given back.
TEST_F(SimpleDirectionTest, SixtyOneQueuedAndAnUnbuiltBanner)
{
    m_Banners.AddSenpouDirection(static_cast<EBTL_SIDE>(0), 7);
    EXPECT_FALSE(m_Banners.pcGetBanner(0, 0)->isBuilt()) << "slot 7 holds no unit";
    for (int32_t i = 1; i < M::kQueueNum; ++i) {
        m_Banners.AddSenpouDirection(static_cast<EBTL_SIDE>(0), 0);
    }
    EXPECT_EQ(m_Banners.nGetCount(0), 60);
    const CBtlSimpleDirectionBase* second = m_Banners.pcGetBanner(0, 1);
    m_Banners.AddSenpouDirection(static_cast<EBTL_SIDE>(0), 0);
    EXPECT_EQ(m_Banners.nGetCount(0), 60);
    EXPECT_EQ(m_Banners.pcGetBanner(0, 0), second) << "the oldest went first";
    EXPECT_EQ(m_Banners.nGetCount(1), 0);
}

}  // namespace btl_simple_direction_test
