// The negotiation backgrounds on the widget screen: the sprite that covers the screen at the back of
// the order, taken from the scene's allocator and given back whole; a second put-on and a second
// take-down change nothing; a sprite that cannot be had leaves the background off.
#include "strategy/diplomacy/gaikou_bg.h"

#include <gtest/gtest.h>

#include <functional>

#include "strategy/diplomacy/foreigner_gaikou_bg.h"
#include "support/refusing_heap.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_sprite_manager.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace gaikou_bg_test {

class GaikouBgTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override {
        WidgetScreenFixture::SetUp();
        StartScreen({});
        m_uiHeapBefore = m_Heap.GetUsedSize();
    }

    // The background's sprite as put on: covering the 1,280 x 720 screen, at the back, drawn plainly,
    // shown and registered with the active screen.
    static void ExpectShown(const CQuorSprite* sprite) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->rcGetArea(), CREGION(0, 0, 1280, 720));
        EXPECT_EQ(sprite->rcGetSrcRegion(), CREGION(0, 0, 1280, 720));
        EXPECT_EQ(sprite->uiGetPriority(), CGaikouBg::kPriority);
        // Drawn plainly over what lies under it (a draw type of 1 would blend the map's brighter
        // channels through it), its kind (the access mode) 1.
        EXPECT_EQ(sprite->rGetDrawParameter().eDrawType, static_cast<DRAW_TYPE>(0));
        EXPECT_EQ(sprite->rGetDrawParameter().eAccessMode, static_cast<DRAW_ACCESS_MODE>(1));
        EXPECT_TRUE(sprite->isVisible());
        EXPECT_TRUE(sprite->isActiveSpriteManager());
    }

    uint32_t m_uiHeapBefore = 0;
};

// Both backgrounds: on once whatever the second call asks, off once, and everything given back.
TEST_F(GaikouBgTest, OnceOnOnceOffAndEverythingGivenBack) {
    struct SCase {
        const char* pszName;
        std::function<void(bool on)> put;
        std::function<const CQuorSprite*()> sprite;
    };
    CGaikouBg bg;
    CForeignerGaikouBg foreign;
    const SCase cases[] = {
        {"between forces", [&](bool on) { on ? bg.PutOnBG(1, &m_Heap) : bg.PutOffBG(); },
         [&] { return bg.pcGetSprite(); }},
        {"foreign tribe", [&](bool on) { on ? foreign.PutOnBG(&m_Heap) : foreign.PutOffBG(); },
         [&] { return foreign.pcGetSprite(); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        c.put(true);
        const CQuorSprite* first = c.sprite();
        ExpectShown(first);
        const uint32_t used = m_Heap.GetUsedSize();
        c.put(true);
        EXPECT_EQ(c.sprite(), first);
        EXPECT_EQ(m_Heap.GetUsedSize(), used);
        c.put(false);
        EXPECT_EQ(c.sprite(), nullptr);
        EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
        c.put(false);
        EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
    }
    // The negotiation's own picture is a surface of the scene's allocator, a full 1,280 x 720.
    bg.PutOnBG(0, &m_Heap);
    ASSERT_NE(bg.pcGetSprite(), nullptr);
    const CQuorSurface* picture = bg.pcGetSprite()->pGetSurface();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->nGetWidth(), 1280);
    EXPECT_EQ(picture->nGetHeight(), 720);
    EXPECT_GT(m_Heap.GetUsedSize(), m_uiHeapBefore);
    bg.PutOffBG();
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

// A background still up when its owner ends is given back by the destructor.
TEST_F(GaikouBgTest, TheDestructorGivesBackWhatIsUp) {
    {
        CGaikouBg bg;
        bg.PutOnBG(0, &m_Heap);
        CForeignerGaikouBg foreign;
        foreign.PutOnBG(&m_Heap);
        EXPECT_TRUE(bg.IsOn());
        EXPECT_TRUE(foreign.IsOn());
    }
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

// Without the sprite's memory the scene goes on without a picture; without the picture's, the sprite
// is shown unbound and still given back.
TEST_F(GaikouBgTest, MissingMemoryLeavesTheBackgroundOffOrUnbound) {
    CRefusingHeap refusing(m_Heap, sizeof(CQuorSprite));
    CGaikouBg bg;
    bg.PutOnBG(0, &refusing);
    EXPECT_FALSE(bg.IsOn());
    CForeignerGaikouBg foreign;
    foreign.PutOnBG(&refusing);
    EXPECT_FALSE(foreign.IsOn());
    bg.PutOnBG(0, nullptr);
    EXPECT_FALSE(bg.IsOn());

    CRefusingHeap noPicture(m_Heap, sizeof(CQuorSurface));
    bg.PutOnBG(0, &noPicture);
    ASSERT_TRUE(bg.IsOn());
    EXPECT_EQ(bg.pcGetSprite()->pGetSurface(), nullptr);
    EXPECT_TRUE(bg.pcGetSprite()->isActiveSpriteManager());
    bg.PutOffBG();
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

}  // namespace gaikou_bg_test
