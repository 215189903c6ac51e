// Which render targets a scene can begin over: counts, depth-only scenes, multisampling, a depth
// surface smaller than the colours, and colours that differ from the first. Fences: their handles
// per frame, release once the GPU passes them, and a wait on a fence never written.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/device_fixture.h"
#include "gfx/resources/cafe_surface.h"

namespace cafe_graphics_device_frame_test {

using ovra::CCafeGraphicsDevice;
using ovra::CCafeSurface;
using ovra::S_CAFE_SURFACE;

// A standalone surface record (no image) with the given shape.
class CShapedSurface : public CCafeSurface {
public:
    CShapedSurface(uint32_t width, uint32_t height, ovra::OVRA_PIXEL_FORMAT format, uint32_t multisample = 0,
                   uint32_t output = 0)
        : CCafeSurface(nullptr, ovra::OVRA_CAFE_GD_ALLOC_DEVICE, width, height, width * 4, format, -1)
    {
        constexpr uint32_t kShapeBits =
            0x3u << S_CAFE_SURFACE::kMultisampleShift | 0x3u << S_CAFE_SURFACE::kOutputShift;
        surface.flags = (surface.flags & ~kShapeBits) | multisample << S_CAFE_SURFACE::kMultisampleShift |
                        output << S_CAFE_SURFACE::kOutputShift;
    }
};

TEST(BeginSceneAvailability, TargetsMustAgreeWithTheFirstColour)
{
    const auto rgba = ovra::OVRA_PIXEL_FORMAT_R8G8B8A8;
    CShapedSurface colour(64, 32, rgba);
    CShapedSurface same(64, 32, rgba);
    CShapedSurface narrower(32, 32, rgba);
    CShapedSurface otherFormat(64, 32, ovra::OVRA_PIXEL_FORMAT_D24S8);
    CShapedSurface srgb(64, 32, rgba, 0, 1);
    CShapedSurface multi(64, 32, rgba, 1);
    CShapedSurface depth(64, 32, ovra::OVRA_PIXEL_FORMAT_D24S8);
    CShapedSurface bigDepth(128, 64, ovra::OVRA_PIXEL_FORMAT_D24S8);
    CShapedSurface shortDepth(64, 16, ovra::OVRA_PIXEL_FORMAT_D24S8);
    CShapedSurface multiDepth(64, 32, ovra::OVRA_PIXEL_FORMAT_D24S8, 1);

    struct SCase {
        const char* pcName;
        CCafeSurface* apColour[3];
        CCafeSurface* pDepth;
        int32_t nCount;
        bool bAvailable;
    };
    const SCase cases[] = {
        {"nothing", {}, nullptr, 0, false},
        {"depth only", {}, &depth, 0, true},
        {"count past 7", {&colour}, &depth, 8, false},
        {"negative count", {&colour}, &depth, -1, false},
        {"one colour", {&colour}, nullptr, 1, true},
        {"two equal colours with depth", {&colour, &same}, &depth, 2, true},
        {"an empty slot between", {&colour, nullptr, &same}, nullptr, 3, true},
        {"a larger depth surface", {&colour}, &bigDepth, 1, true},
        {"a shorter depth surface", {&colour}, &shortDepth, 1, false},
        {"depth multisampled differently", {&colour}, &multiDepth, 1, false},
        {"a narrower colour", {&colour, &narrower}, nullptr, 2, false},
        {"another pixel format", {&colour, &otherFormat}, nullptr, 2, false},
        {"another output", {&colour, &srgb}, nullptr, 2, false},
        {"one multisampled colour", {&multi}, &multiDepth, 1, true},
        {"a multisampled first colour with more", {&multi, &multi}, nullptr, 2, false},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CCafeGraphicsDevice::IsBeginSceneAvailable(c.apColour, c.pDepth, c.nCount), c.bAvailable)
            << c.pcName;
    }
    EXPECT_FALSE(CCafeGraphicsDevice::IsBeginSceneAvailable(nullptr, nullptr, 0));
    EXPECT_TRUE(CCafeGraphicsDevice::IsBeginSceneAvailable(nullptr, &depth, 0));
}

class DeviceFenceTest : public device_fixture::GraphicsDeviceFixture {
protected:
    void SetUp() override
    {
        GraphicsDeviceFixture::SetUp();
        m_pDevice = pCreate();
        ASSERT_NE(m_pDevice, nullptr);
        ASSERT_TRUE(m_pDevice->Reset(GameParams(6), nullptr));
    }
    using SHandle = CCafeGraphicsDevice::OVRA_GD_DL_FENCE_HANDLE;
    CCafeGraphicsDevice* m_pDevice = nullptr;
};

TEST_F(DeviceFenceTest, HandlesCountPerFrameAndAFenceIsReleasedWhenTheGpuPassesIt)
{
    const SHandle first = m_pDevice->PlaceFence();
    EXPECT_EQ(first.uiFrame, 1u);
    EXPECT_EQ(first.uiSlot, 1u);
    EXPECT_TRUE(m_pDevice->IsFenceReleased(first));  // nothing was pending: the GPU passed it at once

    // A fence recorded in a display list is passed when the list runs.
    std::vector<uint32_t> list(256);
    GX2BeginDisplayListEx(list.data(), static_cast<uint32_t>(list.size() * 4), 0);
    const SHandle second = m_pDevice->PlaceFence();
    const uint32_t bytes = GX2EndDisplayList(list.data());
    EXPECT_EQ(second.uiSlot, 2u);
    EXPECT_FALSE(m_pDevice->IsFenceReleased(second));
    GX2CallDisplayList(list.data(), bytes);
    EXPECT_TRUE(m_pDevice->IsFenceReleased(second));
    const uint32_t* words = reinterpret_cast<const uint32_t*>(m_pDevice->pGetFenceSlot(1, 1));
    EXPECT_EQ(words[0], 1u);  // (frame number, 0)
    EXPECT_EQ(words[1], 0u);

    // The next frame numbers its fences afresh in the other parity's slots.
    m_pDevice->Present(nullptr);
    const SHandle next = m_pDevice->PlaceFence();
    EXPECT_EQ(next.uiFrame, 2u);
    EXPECT_EQ(next.uiSlot, 1u);
    EXPECT_EQ(*m_pDevice->pGetFenceSlot(0, 0), 2u);
    // The slot of frame 1's first fence was not touched by frame 2.
    EXPECT_EQ(*m_pDevice->pGetFenceSlot(1, 0), 1u);
}

TEST_F(DeviceFenceTest, HandlesThatNameNoFenceAreReleased)
{
    for (const SHandle handle : {SHandle{0, 0}, SHandle{1, 0}, SHandle{1, 0x3001}, SHandle{1, 0xFFFFFFFFu}}) {
        EXPECT_TRUE(m_pDevice->IsFenceReleased(handle)) << handle.uiFrame << "," << handle.uiSlot;
        m_pDevice->Sync(handle);  // returns at once
    }
}

TEST_F(DeviceFenceTest, SyncOnAPassedFenceReturnsWithoutFlushing)
{
    const SHandle fence = m_pDevice->PlaceFence();
    const uint32_t flushes = plat::uiGx2LogCount(plat::GX2_OP_FLUSH, plat::GX2_LOG_CALLED);
    m_pDevice->Sync(fence);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_FLUSH, plat::GX2_LOG_CALLED), flushes);
}

TEST_F(DeviceFenceTest, WaitingOnAFenceNeverWrittenEndsWithAMessage)
{
    // Slot 5 of this frame was never placed: its bytes are still the 0xFF of creation.
    EXPECT_DEATH(m_pDevice->Sync(SHandle{1, 5}), "fence never written");
}

}  // namespace cafe_graphics_device_frame_test
