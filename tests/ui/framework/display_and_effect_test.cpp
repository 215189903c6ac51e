// The display manager's rendering hold and frame presentation.
#include "ui/framework/quor_display_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/memory/memory_allocator.h"
#include "gfx/device/cafe_graphics_device.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/surface_draw_journal.h"

namespace {

class TestDisplay : public CQuorDisplayManager {};

TEST(DisplayManagerTest, HoldAndReleaseAreIdempotentAndAHeldFrameIsNeitherDrawnNorPresented) {
    // Steps: 'h' hold, 'r' release, 'u' one frame; then the hold count and the frames presented.
    const struct {
        const char* pszSteps;
        int32_t nHolds;
        uint32_t uiPresented;
        uint32_t uiHeld;
    } cases[] = {
        {"u", 0, 1, 0},
        {"huru", 0, 1, 1},
        {"hhurur", 0, 1, 1},   // a second hold adds nothing: one release frees the display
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

}  // namespace
