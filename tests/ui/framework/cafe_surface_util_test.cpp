// The platform surface utility: render-target creation with its MEM1 attempt and format-9 fall-back,
// the texture-unit records and what clears them, and the immediate present inside the display's hold.
#include "ui/framework/cafe_surface_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "gamedata/stand_in_journal.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_texture.h"
#include "ui/framework/window_system.h"

namespace cafe_surface_util_test {

// A graphics device over a heap of its own for the test's length.
class SurfaceUtilDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ovra::S_PD_GD_INIT_PARAMS params{};
        params.pCommandBuffer = m_abyCommands;
        params.uiCommandBufferSize = sizeof(m_abyCommands);
        m_Heap.resize(4u << 20);
        ASSERT_TRUE(m_Allocator.Init(m_Heap.data(), static_cast<uint32_t>(m_Heap.size()), 4, 4, 16));
        m_pDevice = ovra::CCafeGraphicsDevice::CreateGraphicsDevice(0, &params, &m_Allocator);
        ASSERT_NE(m_pDevice, nullptr);
        g_StandInJournal.Clear();
    }
    void TearDown() override {
        ovra::CCafeGraphicsDevice::DeleteGraphicsDevice();
        CCafeSurfaceUtil::EndRTTAllocFromMem1();
        g_StandInJournal.Clear();
    }

    uint8_t m_abyCommands[64] = {};
    std::vector<uint8_t> m_Heap;
    ovra::CMemoryAllocator m_Allocator;
    ovra::CCafeGraphicsDevice* m_pDevice = nullptr;
};

// With the MEM1 flag clear the render target is made in the device's pool in format 9 whatever
// format was asked; while it is set the MEM1 attempt keeps the format asked (the device places the
// image in its own pool when MEM1 is not set up).
TEST_F(SurfaceUtilDeviceTest, RenderTargetsOutsideMem1AreAlwaysFormat9) {
    for (const bool mem1 : {false, true}) {
        SCOPED_TRACE(mem1);
        if (mem1) {
            CCafeSurfaceUtil::BeginRTTAllocFromMem1();
        }
        EXPECT_EQ(CCafeSurfaceUtil::isRTTAllocFromMem1(), mem1);
        ovra::CCafeTexture* texture = CCafeSurfaceUtil::pCreateRTT(64, 64, static_cast<ovra::OVRA_PIXEL_FORMAT>(19));
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->GetElem().eGetFormat(),
                  mem1 ? static_cast<ovra::OVRA_PIXEL_FORMAT>(19) : ovra::OVRA_PIXEL_FORMAT_R8G8B8A8);
        m_pDevice->DeleteTexture(texture);
        CCafeSurfaceUtil::EndRTTAllocFromMem1();
        EXPECT_FALSE(CCafeSurfaceUtil::isRTTAllocFromMem1());
    }
}

TEST(SurfaceUtilTest, WithoutADeviceNoRenderTargetIsMade) {
    EXPECT_EQ(CCafeSurfaceUtil::pCreateRTT(64, 64, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8), nullptr);
}

// The records of units 0 and 1: InvalidateTextureInfo clears one unit or, for any other value, both;
// the calls around the screen pass and the wait for the GPU clear both. Without a device nothing is
// bound, so stand-in addresses serve as the textures.
TEST(SurfaceUtilTest, TextureRecordsAreClearedPerUnitOrAll) {
    alignas(8) uint8_t storage[4] = {};
    auto* texture0 = reinterpret_cast<ovra::CCafeTexture*>(&storage[0]);
    auto* texture1 = reinterpret_cast<ovra::CCafeTexture*>(&storage[1]);
    auto* context0 = reinterpret_cast<ovra::CCafeTexContext*>(&storage[2]);
    auto* context1 = reinterpret_cast<ovra::CCafeTexContext*>(&storage[3]);
    const struct {
        const char* pszLabel;
        void (*clear)();
        bool bUnit0Kept;
        bool bUnit1Kept;
    } cases[] = {
        {"unit 0", [] { CCafeSurfaceUtil::InvalidateTextureInfo(0); }, false, true},
        {"unit 1", [] { CCafeSurfaceUtil::InvalidateTextureInfo(1); }, true, false},
        {"-1", [] { CCafeSurfaceUtil::InvalidateTextureInfo(-1); }, false, false},
        {"2", [] { CCafeSurfaceUtil::InvalidateTextureInfo(2); }, false, false},
        {"before", [] { CCafeSurfaceUtil::CallBeforeDrawToOffScreen(); }, false, false},
        {"after", [] { CCafeSurfaceUtil::CallAfterDrawToOffScreen(); }, false, false},
        {"wait", [] { EXPECT_EQ(CCafeSurfaceUtil::WaitDrawDone(), 0xFFFFFFFFu); }, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszLabel);
        CCafeSurfaceUtil::SetDrawTexture(0, texture0);
        CCafeSurfaceUtil::SetDrawTexture(0, context0);
        CCafeSurfaceUtil::SetDrawTexture(1, texture1);
        CCafeSurfaceUtil::SetDrawTexture(1, context1);
        CCafeSurfaceUtil::SetDrawTexture(2, texture0);  // no record for other units
        c.clear();
        EXPECT_EQ(CCafeSurfaceUtil::pGetDrawTexture(0), c.bUnit0Kept ? texture0 : nullptr);
        EXPECT_EQ(CCafeSurfaceUtil::pGetDrawTexContext(0), c.bUnit0Kept ? context0 : nullptr);
        EXPECT_EQ(CCafeSurfaceUtil::pGetDrawTexture(1), c.bUnit1Kept ? texture1 : nullptr);
        EXPECT_EQ(CCafeSurfaceUtil::pGetDrawTexContext(1), c.bUnit1Kept ? context1 : nullptr);
        EXPECT_EQ(CCafeSurfaceUtil::pGetDrawTexture(2), nullptr);
    }
    CCafeSurfaceUtil::InvalidateTextureInfo(-1);
    g_StandInJournal.Clear();
}

// The immediate present shows a frame; with the display up its rendering is held around it and free
// again afterwards.
TEST_F(SurfaceUtilDeviceTest, PresentHoldsTheDisplayAroundTheFrameWhenTheDisplayIsUp) {
    for (const bool displayUp : {false, true}) {
        SCOPED_TRACE(displayUp);
        if (displayUp) {
            ASSERT_TRUE(g_WindowSystem.bCreate("display", CNPOINT(1280, 720), nullptr));
        }
        g_StandInJournal.Clear();
        const uint32_t frames = m_pDevice->uiGetFrameCount();
        CCafeSurfaceUtil::Present();
        EXPECT_EQ(m_pDevice->uiGetFrameCount(), frames + 1);
        std::vector<std::string> calls;
        for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
            calls.emplace_back(g_StandInJournal.pGetCall(i)->pszName);
        }
        const std::vector<std::string> expected =
            displayUp ? std::vector<std::string>{"CQuorDisplayManager::RenderHold", "CQuorDisplayManager::RenderRelease"}
                      : std::vector<std::string>{};
        EXPECT_EQ(calls, expected);
        EXPECT_FALSE(g_WindowSystem.isRenderHeld());
    }
    g_WindowSystem.Destroy();
}

}  // namespace cafe_surface_util_test
