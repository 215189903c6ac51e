// The movable battle windows and their manager: four windows registered in order, the focus window to
// the front with the priorities given out from the rear, the common enable, and a fifth refused and
// taken out of the scene again.
#include "battle/ui/btl_move_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/battle_fixture.h"

namespace btl_move_window_test {

using battle_test::CBattleTest;

class CTestWindow : public CBtlMoveWindow {
public:
    void SetVisible(int32_t visible) override { CView::SetVisible(visible); }
    void ChangePriority(uint32_t priority) override { CView::ChangePriority(priority); }
    void Update() override {}
};

class BtlMoveWindowTest : public CBattleTest {
protected:
    void SetUp() override {
        CBattleTest::SetUp();
        m_Param = Record(1000, 1000, {0, 10});
        CreateScene(m_Param, 1, -1);  // a map war: no bar takes a slot
    }
    void TearDown() override {
        for (CTestWindow& window : m_aWindow) {
            window.Destroy();
        }
        CBattleTest::TearDown();
    }
    std::vector<uint32_t> Order() {
        std::vector<uint32_t> out;
        for (int32_t i = 0; i < CBtlMoveWindowManager::kWindowNum; ++i) {
            out.push_back(m_Scene.rGetMoveWindowManager().uiGetOrder(i));
        }
        return out;
    }

    CBtlSceneManager::SInitParam m_Param;
    CTestWindow m_aWindow[5];
};

TEST_F(BtlMoveWindowTest, FourWindowsOrderedAndAFifthRefused) {
    CBtlMoveWindowManager& manager = m_Scene.rGetMoveWindowManager();
    manager.bCreate();
    for (int32_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(m_aWindow[i].bCreate(CREGION(10 * i, 0, 100, 50), m_Second.pGet()));
        EXPECT_EQ(manager.pcGetWindow(i), &m_aWindow[i]);
        EXPECT_EQ(m_aWindow[i].pcGetParentView(), &m_Scene);
        EXPECT_TRUE(m_aWindow[i].isEnable());
    }
    // The fifth is refused, the four slots kept, and the scene keeps no child it would not know of.
    EXPECT_FALSE(m_aWindow[4].bCreate(CREGION(0, 0, 10, 10), m_Second.pGet()));
    EXPECT_EQ(m_aWindow[4].pcGetParentView(), nullptr);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(manager.pcGetWindow(i), &m_aWindow[i]);
    }
    for (CView* child = m_Scene.pcGetFirstChild(); child != nullptr; child = child->pcGetNextView()) {
        EXPECT_NE(child, &m_aWindow[4]);
    }

    manager.SetFocusWindow(&m_aWindow[1]);
    EXPECT_EQ(Order(), (std::vector<uint32_t>{0, 2, 3, 1}));
    EXPECT_EQ(m_aWindow[1].uiGetPriority(), 2048u);
    EXPECT_EQ(m_aWindow[0].uiGetPriority(), 1280u);
    EXPECT_EQ(m_aWindow[3].uiGetPriority(), 1792u);
    manager.SetFocusWindow(&m_aWindow[1]);
    EXPECT_EQ(Order(), (std::vector<uint32_t>{0, 2, 3, 1})) << "the front window stays in front";
    EXPECT_EQ(m_aWindow[2].uiGetPriority(), 1536u);

    manager.SetEnable(0);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(m_aWindow[i].isEnable());
    }
    manager.SetEnable(1);
    EXPECT_TRUE(m_aWindow[3].isEnable());
}

// A release inside a movable window clears the mini-map window's press and drag-follow flags.
TEST_F(BtlMoveWindowTest, AReleaseClearsTheMiniMapPressFlags) {
    m_Scene.rGetMoveWindowManager().bCreate();
    ASSERT_TRUE(m_aWindow[0].bCreate(CREGION(100, 100, 50, 50), m_Second.pGet()));
    m_Scene.rGetMiniMapWindow().anPress[0] = 1;
    m_Scene.rGetMiniMapWindow().anPress[1] = 1;
    EVENT_DATA event{};
    event.ptPos = CNPOINT(120, 120);
    m_aWindow[0].OnMouseLeftUp(&event);
    EXPECT_EQ(m_Scene.rGetMiniMapWindow().anPress[0], 0) << "a release in any movable window clears the flags";
    EXPECT_EQ(m_Scene.rGetMiniMapWindow().anPress[1], 0);
}

}  // namespace btl_move_window_test
