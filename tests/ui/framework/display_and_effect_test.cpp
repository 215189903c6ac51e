// The display manager's rendering hold and frame presentation, and the screen effect's nesting and
// level (and the fade waits' test, which counts a missing sprite screen as arrived).
#include "ui/framework/quor_display_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/memory/memory_allocator.h"
#include "gfx/device/cafe_graphics_device.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/surface_draw_journal.h"

namespace {

class TestDisplay : public CQuorDisplayManager {};

TEST(DisplayManagerTest, HoldsNestAndAHeldFrameIsNeitherDrawnNorPresented) {
    // Steps: 'h' hold, 'r' release, 'u' one frame; then the hold count and the frames presented.
    const struct {
        const char* pszSteps;
        int32_t nHolds;
        uint32_t uiPresented;
        uint32_t uiHeld;
    } cases[] = {
        {"u", 0, 1, 0},
        {"huru", 0, 1, 1},
        {"hhurur", 0, 0, 2},
        {"rru", 0, 1, 0},      // a release without a hold does not bank a release
        {"rhu", 1, 0, 1},
        {"hrhru", 0, 1, 0},    // the wait's release, hold, release leaves the display free
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszSteps);
        TestDisplay display;
        for (const char* p = c.pszSteps; *p != '\0'; ++p) {
            switch (*p) {
            case 'h': display.RenderHold(); break;
            case 'r': display.RenderRelease(); break;
            default: display.ManagedUpdateOffScreen(); break;
            }
        }
        EXPECT_EQ(display.nGetRenderHoldCount(), c.nHolds);
        EXPECT_EQ(display.isRenderHeld(), c.nHolds > 0);
        EXPECT_EQ(display.uiGetPresentCount(), c.uiPresented);
        EXPECT_EQ(display.uiGetHeldFrameCount(), c.uiHeld);
        EXPECT_EQ(display.uiGetUpdateCount(), c.uiPresented + c.uiHeld);
    }
}

TEST(DisplayManagerTest, AFramePresentsThroughTheGraphicsDeviceWhenOneExists) {
    TestDisplay display;
    display.ManagedUpdateOffScreen();  // no device: counted only
    EXPECT_EQ(display.uiGetPresentCount(), 1u);

    uint8_t commandBuffer[64] = {};
    ovra::S_PD_GD_INIT_PARAMS params{};
    params.pCommandBuffer = commandBuffer;
    params.uiCommandBufferSize = sizeof(commandBuffer);
    // The device lives in a block of the allocator it is given.
    std::vector<uint8_t> heap(64 * 1024);
    ovra::CMemoryAllocator allocator;
    ASSERT_TRUE(allocator.Init(heap.data(), static_cast<uint32_t>(heap.size()), 4, 4, 16));
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::CreateGraphicsDevice(0, &params, &allocator);
    ASSERT_NE(device, nullptr);
    const uint32_t before = device->uiGetFrameCount();
    display.ManagedUpdateOffScreen();
    display.RenderHold();
    display.ManagedUpdateOffScreen();
    EXPECT_EQ(device->uiGetFrameCount(), before + 1);
    ovra::CCafeGraphicsDevice::DeleteGraphicsDevice();
}

TEST(ScreenEffectTest, BeginsNestAndTheLevelIsAtItsTargetAtOnce) {
    // Steps: a level (0..255 or beyond) begins, -1 ends; then the nesting and the level.
    const struct {
        const char* pszLabel;
        int32_t anStep[5];
        uint32_t uiSteps;
        int32_t nNest;
        int32_t nLevel;
    } cases[] = {
        {"one begin", {255}, 1, 1, 255},
        {"begin, end", {255, -1}, 2, 0, 0},
        {"nested: the outer end clears", {255, 128, -1}, 3, 1, 128},
        {"nested, both ended", {255, 128, -1, -1}, 4, 0, 0},
        {"end without begin", {-1, -1}, 2, 0, 0},
        {"levels cut to 0..255", {300}, 1, 1, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszLabel);
        CQuorScreenEffect effect;
        for (uint32_t i = 0; i < c.uiSteps; ++i) {
            if (c.anStep[i] < 0) {
                EXPECT_TRUE(effect.bEndEffect(0, 0, 1));
            } else {
                EXPECT_TRUE(effect.bBeginEffect(0x0FFFFFFF, c.anStep[i], static_cast<EFFECT_TYPE>(0), 0, 150, 0));
            }
        }
        EXPECT_EQ(effect.nGetNestCount(), c.nNest);
        EXPECT_EQ(effect.isActive(), c.nNest > 0);
        EXPECT_EQ(effect.nGetLevel(), c.nLevel);
    }
    ClearDrawCalls();
}

TEST(ScreenEffectTest, FadeWaitsCountAMissingSpriteScreenAsArrived) {
    ASSERT_EQ(CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen(), nullptr);
    EXPECT_TRUE(CQuorSpriteScreenManager::isActiveEffectAtLevel(255));
    EXPECT_TRUE(CQuorSpriteScreenManager::isActiveEffectAtLevel(0));

    CQuorSpriteScreen screen;
    CQuorSpriteScreenManager::AddSpriteScreen(&screen);
    EXPECT_FALSE(CQuorSpriteScreenManager::isActiveEffectAtLevel(255));
    screen.pGetScreenEffect()->bBeginEffect(0, 255, static_cast<EFFECT_TYPE>(0), 1, 150, 0);
    EXPECT_TRUE(CQuorSpriteScreenManager::isActiveEffectAtLevel(255));
    screen.pGetScreenEffect()->bEndEffect(150, 0, 1);
    EXPECT_TRUE(CQuorSpriteScreenManager::isActiveEffectAtLevel(0));
    CQuorSpriteScreenManager::RemoveSpriteScreen(&screen);
    ClearDrawCalls();
}

}  // namespace
