// The view's least form: its flags from creation on, the child list, and the base sprite that comes
// from the view's allocator, follows the view into the sprite manager and goes back when destroyed.
#include "ui/framework/view.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/memory/memory_allocator.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"

namespace {

constexpr uint32_t kHeapSize = 0x10000;

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Heap.Init(m_Memory.get(), kHeapSize, 4, 4, 16)); }

    std::unique_ptr<uint8_t[]> m_Memory{new uint8_t[kHeapSize]};
    ovra::CMemoryAllocator m_Heap;
};

TEST_F(ViewTest, ViewsStartVisibleAndEnabledAndKeepTheirFlags) {
    CView view;
    EXPECT_EQ(view.dwGetFlag(), 0u);
    ASSERT_TRUE(view.Create(996147, 0x10000000, CREGION(533, 556, 960, 188), nullptr, &m_Heap));
    EXPECT_FALSE(view.Create(1, 1, CREGION(), nullptr, nullptr));  // made already
    EXPECT_EQ(view.dwGetFlag(), CView::kFlagVisible | CView::kFlagEnable);
    EXPECT_EQ(view.uiGetId(), 996147u);
    EXPECT_EQ(view.uiGetPriority(), 0x10000000u);
    EXPECT_EQ(view.rcGetArea(), CREGION(533, 556, 960, 188));

    view.SetVisible(0);
    view.SetPassEvent(1);
    EXPECT_EQ(view.dwGetFlag(), CView::kFlagEnable | CView::kFlagPassEvent);
    view.SetEnable(0);
    view.SetVisible(1);
    EXPECT_EQ(view.dwGetFlag(), CView::kFlagVisible | CView::kFlagPassEvent);
    view.Destroy();
    EXPECT_EQ(view.dwGetFlag(), 0u);
    EXPECT_FALSE(view.isCreated());
}

TEST_F(ViewTest, ChildrenAreListedOnceAndRemovedInPlace) {
    CView parent;
    CView a;
    CView b;
    CView c;
    EXPECT_FALSE(parent.AddView(nullptr));
    EXPECT_FALSE(parent.AddView(&parent));
    EXPECT_TRUE(parent.AddView(&a));
    EXPECT_TRUE(parent.AddView(&b));
    EXPECT_FALSE(parent.AddView(&a));
    EXPECT_TRUE(parent.AddView(&c));
    EXPECT_TRUE(parent.DelView(&b));
    EXPECT_FALSE(parent.DelView(&b));
    ASSERT_EQ(parent.uiGetChildCount(), 2u);
    EXPECT_EQ(parent.pGetChild(0), &a);
    EXPECT_EQ(parent.pGetChild(1), &c);
    EXPECT_EQ(parent.pGetChild(2), nullptr);

    CView many[CView::kChildMax];
    CView full;
    for (CView& v : many) {
        EXPECT_TRUE(full.AddView(&v));
    }
    EXPECT_FALSE(full.AddView(&a));
}

TEST_F(ViewTest, BaseSpriteComesFromTheAllocatorFollowsTheManagerAndGoesBack) {
    const uint32_t used = m_Heap.GetUsedSize();
    CView view;
    EXPECT_FALSE(view.CreateBaseSprite(CREGION(0, 0, 960, 188)));  // no allocator before Create
    ASSERT_TRUE(view.Create(7, 0x100, CREGION(0, 0, 960, 188), nullptr, &m_Heap));
    ASSERT_TRUE(view.CreateBaseSprite(CREGION(0, 0, 960, 188)));
    EXPECT_FALSE(view.CreateBaseSprite(CREGION(0, 0, 960, 188)));  // one only
    EXPECT_GT(m_Heap.GetUsedSize(), used);
    CQuorSprite* sprite = view.pcGetBaseSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->uiGetPriority(), 0x100u);
    EXPECT_EQ(sprite->rcGetArea(), CREGION(0, 0, 960, 188));

    CQuorSurface surface;
    EXPECT_EQ(view.pcGetBaseSpriteSurface(), nullptr);
    view.SetBaseSpriteSurface(&surface);
    view.SetBaseSpriteSurfaceRegion(CREGION(0, 0, 960, 188));
    EXPECT_EQ(view.pcGetBaseSpriteSurface(), &surface);
    EXPECT_EQ(sprite->rcGetSrcRegion(), CREGION(0, 0, 960, 188));
    sprite->SetVisible(0);
    EXPECT_FALSE(sprite->isVisible());

    EXPECT_TRUE(view.bAddToManager());
    EXPECT_TRUE(sprite->isInManager());
    EXPECT_TRUE(view.bRemoveFromManager());
    EXPECT_FALSE(view.bRemoveFromManager());
    EXPECT_FALSE(sprite->isInManager());

    view.bAddToManager();
    view.Destroy();  // the sprite leaves the manager and its memory goes back
    EXPECT_EQ(view.pcGetBaseSprite(), nullptr);
    EXPECT_FALSE(view.isInManager());
    EXPECT_EQ(m_Heap.GetUsedSize(), used);
}

TEST_F(ViewTest, AViewGoingOutOfScopeGivesItsBaseSpriteBack) {
    const uint32_t used = m_Heap.GetUsedSize();
    {
        CView view;
        ASSERT_TRUE(view.Create(7, 0, CREGION(), nullptr, &m_Heap));
        ASSERT_TRUE(view.CreateBaseSprite(CREGION(0, 0, 8, 8)));
    }
    EXPECT_EQ(m_Heap.GetUsedSize(), used);
}

}  // namespace
