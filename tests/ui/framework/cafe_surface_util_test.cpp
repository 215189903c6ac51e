// The platform surface utility: render-target creation with its MEM1 attempt and format-9 fall-back,
// the texture-unit records and what clears them, and the immediate present inside the display's hold.
#include "ui/framework/cafe_surface_util.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "battle/field/btl_map_manager.h"
#include "content_builder/g1t_writer.h"
#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator.h"
#include "gamedata/stand_in_journal.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_texture.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"

#include "three_g1t_textures.h"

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

// A G1T file of three 16 x 8 textures in formats 9, 96 and 98 (one level each), and each texture's
// image as the writer lays it out.
struct SThreeTextures {
    std::vector<uint8_t> file;
    std::vector<std::vector<uint8_t>> images;
};
SThreeTextures ThreeTextures() {
    SThreeTextures out;
    const std::vector<content_builder::SG1TTexture> textures = three_g1t_textures::ThreeG1TTextures(1);
    for (const content_builder::SG1TTexture& t : textures) {
        std::vector<uint8_t> image;
        EXPECT_TRUE(content_builder::bBuildG1TImage(t, &image));
        out.images.push_back(image);
    }
    EXPECT_TRUE(content_builder::bBuildG1T(textures, &out.file));
    return out;
}

bool isPicture(CQuorSurface& surface, const std::vector<uint8_t>& image) {
    uint32_t* pixels = nullptr;
    surface.pdwGetPixelDataAndLock(&pixels);
    const bool same = pixels != nullptr && surface.uiGetImageBytes() == image.size() &&
                      std::memcmp(pixels, image.data(), image.size()) == 0;
    surface.UnlockPixelData();
    return same;
}

// The work context's elements become an array of surfaces holding their images; the reload form
// refills surfaces of the elements' sizes and formats and refuses any other; neither runs without
// a work context.
TEST_F(SurfaceUtilDeviceTest, TheWorkContextsTexturesBecomeSurfacesAndRefillThem) {
    const SThreeTextures three = ThreeTextures();
    std::vector<uint8_t> heap(1u << 20);
    ovra::CMemoryAllocator allocator;
    ASSERT_TRUE(allocator.Init(heap.data(), static_cast<uint32_t>(heap.size()), 4, 4, 16));
    ovra::CByteArrayInputStream stream;
    stream.Open(three.file.data(), 0, static_cast<uint32_t>(three.file.size()));
    ASSERT_NE(CCafeSurfaceUtil::SetupWorkTexContext(&stream), nullptr);

    CQuorSurface* surfaces = nullptr;
    uint32_t count = 0;
    ASSERT_TRUE(CCafeSurfaceUtil::bReadG1TData(surfaces, count, &allocator));
    ASSERT_EQ(count, 3u);
    const ovra::OVRA_PIXEL_FORMAT formats[] = {ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, ovra::OVRA_PIXEL_FORMAT_BC1,
                                               ovra::OVRA_PIXEL_FORMAT_BC3};
    for (uint32_t i = 0; i < count; ++i) {
        EXPECT_EQ(surfaces[i].nGetWidth(), 16) << i;
        EXPECT_EQ(surfaces[i].eGetFormat(), formats[i]) << i;
        EXPECT_FALSE(surfaces[i].isRenderTarget()) << i;
        EXPECT_TRUE(isPicture(surfaces[i], three.images[i])) << i;
    }
    // An array already held is not replaced.
    uint32_t held = count;
    EXPECT_FALSE(CCafeSurfaceUtil::bReadG1TData(surfaces, held, &allocator));

    // Reloading brings the images back over changed pictures.
    surfaces[0].DrawFill(CREGION(0, 0, 16, 8), 0xFF000000u, static_cast<DRAW_TYPE>(0), 0);
    ASSERT_FALSE(isPicture(surfaces[0], three.images[0]));
    EXPECT_TRUE(CCafeSurfaceUtil::bReadG1TData(surfaces, 3));
    EXPECT_TRUE(isPicture(surfaces[0], three.images[0]));
    EXPECT_FALSE(CCafeSurfaceUtil::bReadG1TData(surfaces, 4));
    // A surface of another size or format is refused before anything is copied into it.
    CQuorSurface other[2];
    ASSERT_TRUE(other[0].bCreateEmptyImage(16, 8, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    ASSERT_TRUE(other[1].bCreateEmptyImage(8, 8, nullptr, ovra::OVRA_PIXEL_FORMAT_BC1, 0));
    EXPECT_FALSE(CCafeSurfaceUtil::bReadG1TData(other, 2));
    EXPECT_TRUE(isPicture(other[0], three.images[0]));

    CCafeSurfaceUtil::CleanupWorkTexContext();
    EXPECT_FALSE(CCafeSurfaceUtil::bReadG1TData(surfaces, 3));
    CQuorSurface* none = nullptr;
    uint32_t noneCount = 0;
    EXPECT_FALSE(CCafeSurfaceUtil::bReadG1TData(none, noneCount, &allocator));
    EXPECT_EQ(none, nullptr);
    CQuorSurface::DestroyFromStream(surfaces, count);
    EXPECT_EQ(allocator.GetUsedSize(), 0u);
}

// An element's image goes into a texture of its size and format only; other textures, and
// textures of formats other than 9, 96 and 98, keep their contents; the answer is true throughout.
TEST_F(SurfaceUtilDeviceTest, AnElementsImageIsCopiedOnlyIntoATextureMadeForIt) {
    const SThreeTextures three = ThreeTextures();
    ovra::CByteArrayInputStream stream;
    stream.Open(three.file.data(), 0, static_cast<uint32_t>(three.file.size()));
    ASSERT_NE(CCafeSurfaceUtil::SetupWorkTexContext(&stream), nullptr);
    const struct {
        const char* pszWhat;
        int32_t nWidth;
        int32_t nHeight;
        ovra::OVRA_PIXEL_FORMAT eFormat;
        int32_t nElement;
        bool bCopied;
    } cases[] = {
        {"format 9, the same size", 16, 8, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0, true},
        {"BC3, the same size", 16, 8, ovra::OVRA_PIXEL_FORMAT_BC3, 2, true},
        {"another size", 8, 8, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0, false},
        {"another format", 16, 8, ovra::OVRA_PIXEL_FORMAT_BC1, 0, false},
        {"an element past the last", 16, 8, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 3, false},
        {"a format not copied", 16, 8, static_cast<ovra::OVRA_PIXEL_FORMAT>(0), 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        ovra::CCafeTexture* texture =
            m_pDevice->CreateTexture(c.nWidth, c.nHeight, 1, c.eFormat, ovra::OVRA_GD_TEXTURE_USAGE_DEFAULT);
        ASSERT_NE(texture, nullptr);
        void* pixels = nullptr;
        texture->Lock(&pixels, 0, ovra::OVRA_LOCK_HINT_NONE);
        ASSERT_NE(pixels, nullptr);
        const uint32_t bytes = texture->GetElem().texture.surface.imageSize;
        std::memset(pixels, 0x5A, bytes);
        texture->Unlock(0);
        EXPECT_TRUE(CCafeSurfaceUtil::bLoadTextureImage(texture, c.nElement));
        texture->Lock(&pixels, 0, ovra::OVRA_LOCK_HINT_NONE);
        const uint8_t* got = static_cast<const uint8_t*>(pixels);
        if (c.bCopied) {
            ASSERT_EQ(bytes, three.images[c.nElement].size());
            EXPECT_EQ(std::memcmp(got, three.images[c.nElement].data(), bytes), 0);
        } else {
            EXPECT_EQ(std::vector<uint8_t>(got, got + bytes), std::vector<uint8_t>(bytes, 0x5A));
        }
        texture->Unlock(0);
        m_pDevice->DeleteTexture(texture);
    }
    CCafeSurfaceUtil::CleanupWorkTexContext();
    EXPECT_TRUE(CCafeSurfaceUtil::bLoadTextureImage(nullptr, 0));
}

// The battle map's scale reaches the stencil pass when its manager exists; 1.0 otherwise. The depth
// buffer is the device's.
TEST_F(SurfaceUtilDeviceTest, TheBattleMapScaleAndTheDepthBufferComeFromTheirOwners) {
    CBtlMapManager* kept = g_pBtlMapManager;
    g_pBtlMapManager = nullptr;
    EXPECT_EQ(CCafeSurfaceUtil::GetBtlMapScale(), 1.0f);
    CBtlMapManager manager;
    manager.SetStageID(0);
    manager.ChangeZoom(EZoomLevel(0), EZoomLevel(10));
    g_pBtlMapManager = &manager;
    EXPECT_FLOAT_EQ(CCafeSurfaceUtil::GetBtlMapScale(), 1280.0f / 3072.0f);
    g_pBtlMapManager = kept;
    EXPECT_EQ(CCafeSurfaceUtil::pGetDepthBuffer(), m_pDevice->pGetDepthBuffer());
}

}  // namespace cafe_surface_util_test
