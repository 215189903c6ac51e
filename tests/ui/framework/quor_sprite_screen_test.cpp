// The sprite-screen list (the last screen added is the active one), the screen effect's state, and the
// portrait cache's answers and rectangles.
#include <gtest/gtest.h>

#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/surface_draw_journal.h"

namespace {

TEST(QuorSpriteScreenTest, ActiveScreenIsTheLastAddedStillListed) {
    EXPECT_EQ(CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen(), nullptr);
    CQuorSpriteScreen a;
    CQuorSpriteScreen b;
    CQuorSpriteScreen c;
    CQuorSpriteScreenManager::AddSpriteScreen(&a);
    CQuorSpriteScreenManager::AddSpriteScreen(&b);
    CQuorSpriteScreenManager::AddSpriteScreen(nullptr);
    CQuorSpriteScreenManager::AddSpriteScreen(&c);
    EXPECT_EQ(CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen(), &c);
    CQuorSpriteScreenManager::RemoveSpriteScreen(&b);  // from the middle
    EXPECT_EQ(CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen(), &c);
    CQuorSpriteScreenManager::RemoveSpriteScreen(&c);
    EXPECT_EQ(CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen(), &a);
    CQuorSpriteScreenManager::RemoveSpriteScreen(&c);  // not listed: nothing
    EXPECT_EQ(CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen(), &a);
    CQuorSpriteScreenManager::RemoveSpriteScreen(&a);
    EXPECT_EQ(CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen(), nullptr);

    // A full list takes no more.
    CQuorSpriteScreen many[CQuorSpriteScreenManager::kScreenMax + 1];
    for (CQuorSpriteScreen& s : many) {
        CQuorSpriteScreenManager::AddSpriteScreen(&s);
    }
    EXPECT_EQ(CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen(), &many[CQuorSpriteScreenManager::kScreenMax - 1]);
    for (CQuorSpriteScreen& s : many) {
        CQuorSpriteScreenManager::RemoveSpriteScreen(&s);
    }
    EXPECT_EQ(CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen(), nullptr);

    CQuorScreenEffect* effect = a.pGetScreenEffect();
    EXPECT_FALSE(effect->isActive());
    EXPECT_TRUE(effect->bBeginEffect(0, 128, static_cast<EFFECT_TYPE>(0), 0, 1000, 0));
    EXPECT_TRUE(effect->isActive());
    EXPECT_TRUE(effect->bEndEffect(500, 0, 0));
    EXPECT_FALSE(effect->isActive());
    ClearDrawCalls();
}

TEST(QuorSpriteScreenTest, PortraitCacheAnswersByFaceAndSizeClass) {
    const struct {
        int32_t nFace;
        int32_t nSize;
        int32_t nAnswer;
        int32_t nWidth;
        int32_t nHeight;
    } cases[] = {
        {0, 0, 1, 24, 30}, {17, 2, 1, 48, 60}, {1200, 3, 1, 96, 120}, {-1, 2, 0, 0, 0}, {5, 4, 0, 0, 0}, {5, -1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nFace << " " << c.nSize);
        CQuorSurface* surface = reinterpret_cast<CQuorSurface*>(&surface);
        int32_t index = 9;
        RECT rect{1, 2, 3, 4};
        EXPECT_EQ(quorframebuffer::create(c.nFace, static_cast<enDiffSize>(c.nSize), surface, index, rect), c.nAnswer);
        EXPECT_EQ(surface != nullptr, c.nAnswer != 0);
        EXPECT_EQ(rect.left, 0);
        EXPECT_EQ(rect.top, 0);
        EXPECT_EQ(rect.right, c.nWidth);
        EXPECT_EQ(rect.bottom, c.nHeight);
    }
    ClearDrawCalls();
}

}  // namespace
