// The sprite-screen list (the last screen added is the active one) and the screen effect's state.
#include <gtest/gtest.h>

#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/surface_draw_journal.h"

namespace {

// The list is static and holds the addresses of local screens, so the test starts by finding it
// empty and takes out each screen it put in. An entry left behind would point at a destroyed
// object for whatever test runs next.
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
    // With b already gone, falling back to a also shows that the null was never listed, since it
    // was added between b and c and would be the active entry now.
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
    // The loop offers one screen more than fits. The last is refused and does not push out an
    // older one, so the active screen is the one at index kScreenMax - 1.
    EXPECT_EQ(CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen(), &many[CQuorSpriteScreenManager::kScreenMax - 1]);
    for (CQuorSpriteScreen& s : many) {
        CQuorSpriteScreenManager::RemoveSpriteScreen(&s);
    }
    EXPECT_EQ(CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen(), nullptr);

    // The effect is reached through its screen and works although a is no longer listed.
    CQuorScreenEffect* effect = a.pGetScreenEffect();
    EXPECT_FALSE(effect->isActive());
    EXPECT_TRUE(effect->bBeginEffect(0, 128, static_cast<EFFECT_TYPE>(0), 0, 1000, 0));
    EXPECT_TRUE(effect->isActive());
    EXPECT_TRUE(effect->bEndEffect(500, 0, 0));
    EXPECT_FALSE(effect->isActive());
    ClearDrawCalls();
}

}  // namespace
