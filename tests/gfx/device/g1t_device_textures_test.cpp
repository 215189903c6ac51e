// The device's textures, render targets, cubes and surfaces: sizes and level surfaces, lock pitches,
// render-target formats, depth targets with their second image and Hi-Z, memory placement (MEM1
// images left alone in the background), and nothing left allocated after a failure or a release.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/system/cafe_system.h"
#include "device_fixture.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "gfx/resources/cafe_cube_texture.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_texture.h"
#include "platform/gx2/gx2_calls.h"

namespace g1t_device_textures_test {

using namespace ovra;

// Makes textures, surfaces and cubes on a graphics device created anew for the running test, and
// checks the records, descriptors and memory that come back. The tests share one pattern: note the
// allocator's used size, create, check, release, then compare the size again, so that a lost block
// shows as a difference. Calls that must fail are measured the same way, without a release. One
// test also switches the process to the background state, which is why TearDown has a flag to put
// back.
class DeviceTexturesTest : public device_fixture::GraphicsDeviceFixture {
protected:
    // The base class is set up first because pCreate() belongs to it. A failed ASSERT here makes
    // gtest skip the test body, so the tests use m_pDevice without a null check.
    void SetUp() override
    {
        GraphicsDeviceFixture::SetUp();
        m_pDevice = pCreate();
        ASSERT_NE(m_pDevice, nullptr);
    }

    // The foreground flag is set outside the fixture object and would outlast the test. It is
    // cleared here and not in the test, because a failed ASSERT leaves the test body early, while
    // TearDown still runs.
    void TearDown() override
    {
        plat::Gx2SetForegroundReleased(false);
        GraphicsDeviceFixture::TearDown();
    }

    // The range is half-open: the first byte of m_Mem1 is inside, the address just past the last
    // byte is not.
    bool bInMem1(const void* p) const
    {
        const auto* b = static_cast<const uint8_t*>(p);
        return b >= m_Mem1.data() && b < m_Mem1.data() + m_Mem1.size();
    }

    CCafeGraphicsDevice* m_pDevice = nullptr;
};

TEST_F(DeviceTexturesTest, TexturesKeepASurfacePerLevelAndLockWithTheRowPitch)
{
    // Taken before the first creation and compared at the end of each pass, so every format must
    // return to the same figure.
    const uint32_t used = m_Allocator.GetUsedSize();
    struct SCase {
        OVRA_PIXEL_FORMAT format;
        uint32_t rowBytes;  // level 0 of a 256-pixel-wide texture
    };
    // The expected pitch follows the format: four bytes a pixel give 256 * 4 = 1024, while BC1
    // stores 4x4 blocks of 8 bytes, so a row of blocks is 256 / 4 * 8 = 512.
    for (const SCase c : {SCase{OVRA_PIXEL_FORMAT_R8G8B8A8, 1024}, SCase{OVRA_PIXEL_FORMAT_BC1, 512},
                          SCase{OVRA_PIXEL_FORMAT_LINEAR_R8G8B8A8, 1024}}) {
        SCOPED_TRACE(c.format);
        CCafeTexture* texture = m_pDevice->CreateTexture(256, 128, 3, c.format, OVRA_GD_TEXTURE_USAGE_DEFAULT);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->uiGetRefCount(), 1u);
        ASSERT_NE(texture->pGetSurfaces(), nullptr);
        // Two halvings of 256 x 128 give 64 x 32. This is a reference into the texture's own
        // surface array, so it must not be used after the release below.
        const S_CAFE_SURFACE& level2 = texture->pGetSurfaces()[2].surface;
        EXPECT_EQ(level2.width, 64u);
        EXPECT_EQ(level2.height, 32u);
        EXPECT_EQ(level2.nGetLevel(), 2);
        EXPECT_EQ(texture->pGetSurfaces()[0].surface.memory, texture->GetElem().memory);
        void* pixels = nullptr;
        // Lock returns the row pitch in bytes and hands out the address through its first
        // argument. Level 0 starts where the element's memory starts.
        EXPECT_EQ(texture->Lock(&pixels, 0, OVRA_LOCK_HINT_NONE), c.rowBytes);
        EXPECT_EQ(pixels, texture->GetElem().memory);
        texture->Unlock(0);
        // The level surfaces point at their levels: level 2 where the element locks it.
        void* level2Pixels = nullptr;
        texture->Lock(&level2Pixels, 2, OVRA_LOCK_HINT_NONE);
        EXPECT_EQ(level2Pixels, level2.memory);
        texture->Unlock(2);
        // True means that the last reference went. The count was 1 above, so one release has to be
        // enough.
        EXPECT_TRUE(bReleaseResource(texture));
        EXPECT_EQ(m_Allocator.GetUsedSize(), used);
    }
}

TEST_F(DeviceTexturesTest, WhatCannotBeMadeGivesNullAndTakesNothing)
{
    // One baseline serves all the refusals below: a block kept by any of them would make the final
    // comparison fail.
    const uint32_t used = m_Allocator.GetUsedSize();
    // BC1 is block-compressed, and a GPU cannot render into compressed blocks.
    EXPECT_EQ(m_pDevice->CreateRenderTargetTexture(64, 64, 1, OVRA_PIXEL_FORMAT_LINEAR_BC1, OVRA_GD_MULTISAMPLE_NONE,
                                                   OVRA_GD_OUTPUT_LINEAR),
              nullptr);
    EXPECT_EQ(m_pDevice->CreateRenderTargetTexture(64, 64, 1, OVRA_PIXEL_FORMAT_LINEAR_B8G8R8A8,
                                                   OVRA_GD_MULTISAMPLE_NONE, OVRA_GD_OUTPUT_LINEAR),
              nullptr);
    EXPECT_EQ(m_pDevice->CreateTexture(64, 64, 1, OVRA_PIXEL_FORMAT_UNMAPPED_6, OVRA_GD_TEXTURE_USAGE_DEFAULT), nullptr);
    // A 64 x 64 image has seven levels (64, 32, 16, 8, 4, 2, 1), so eight is one too many.
    EXPECT_EQ(m_pDevice->CreateTexture(64, 64, 8, OVRA_PIXEL_FORMAT_R8G8B8A8, OVRA_GD_TEXTURE_USAGE_DEFAULT), nullptr);
    EXPECT_EQ(m_pDevice->CreateTexture(0, 64, 1, OVRA_PIXEL_FORMAT_R8G8B8A8, OVRA_GD_TEXTURE_USAGE_DEFAULT), nullptr);
    // 8192 x 8192 RGBA8 does not fit the device's heap.
    EXPECT_EQ(m_pDevice->CreateTexture(8192, 8192, 1, OVRA_PIXEL_FORMAT_R8G8B8A8, OVRA_GD_TEXTURE_USAGE_DEFAULT), nullptr);
    // The same 8192 * 8192 * 4 = 256 MiB as the texture above, asked for through the surface path,
    // which has to clean up for itself.
    EXPECT_EQ(m_pDevice->CreateSurface(8192, 8192, OVRA_PIXEL_FORMAT_R8G8B8A8, OVRA_GD_MULTISAMPLE_NONE,
                                       OVRA_GD_OUTPUT_LINEAR),
              nullptr);
    // Six faces of 4096 * 4096 * 4 bytes come to 384 MiB, more than the size already refused
    // above.
    EXPECT_EQ(m_pDevice->CreateCubeTexture(4096, 1, OVRA_PIXEL_FORMAT_R8G8B8A8, OVRA_GD_TEXTURE_USAGE_DEFAULT), nullptr);
    // This volume would take only 16 * 16 * 16 * 4 = 16 KiB, so null is expected for the kind of
    // texture and not for its size.
    EXPECT_EQ(m_pDevice->CreateVolumeTexture(16, 16, 16, 1, OVRA_PIXEL_FORMAT_R8G8B8A8, OVRA_GD_TEXTURE_USAGE_DEFAULT),
              nullptr);
    EXPECT_EQ(m_Allocator.GetUsedSize(), used);
}

TEST_F(DeviceTexturesTest, RenderTargetTexturesAndDepthTargets)
{
    const uint32_t used = m_Allocator.GetUsedSize();
    // A colour target renders into every level; sRGB output makes the element sRGB.
    CCafeTexture* colour = m_pDevice->CreateRenderTargetTexture(128, 64, 2, OVRA_PIXEL_FORMAT_R8G8B8A8,
                                                                OVRA_GD_MULTISAMPLE_NONE, OVRA_GD_OUTPUT_SRGB);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->GetElem().eGetColorSpace(), OVRA_GD_COLOR_SPACE_SRGB);
    // The bound matches the two levels asked for above; the surface array has one entry per level.
    for (uint32_t level = 0; level < 2; ++level) {
        const S_CAFE_SURFACE& s = colour->pGetSurfaces()[level].surface;
        EXPECT_EQ(s.renderTarget, 1u);
        ASSERT_NE(s.rtData, nullptr);
        // The render-target data points back at the texture inside the element, so a level surface
        // is usable only while its CCafeTexture lives.
        EXPECT_EQ(s.rtData->texture, &colour->GetElem().texture);
    }

    // D24S8 samples a second image the depth buffer is converted into, and has Hi-Z.
    CCafeTexture* depth = m_pDevice->CreateRenderTargetTexture(64, 64, 1, OVRA_PIXEL_FORMAT_D24S8,
                                                               OVRA_GD_MULTISAMPLE_NONE, OVRA_GD_OUTPUT_LINEAR);
    ASSERT_NE(depth, nullptr);
    EXPECT_TRUE(depth->isSeparateDepthImage());
    const S_CAFE_SURFACE& target = depth->pGetSurfaces()[0].surface;
    // Rendering writes to one block and sampling reads from another, so the two addresses must
    // differ.
    EXPECT_NE(target.memory, depth->GetElem().memory);
    EXPECT_NE(target.rtData->depthBuffer.hiZPtr, nullptr);
    EXPECT_EQ(target.rtData->depthBuffer.hiZEnable, 1u);
    // D32F samples its own depth buffer.
    CCafeTexture* sampled = m_pDevice->CreateRenderTargetTexture(64, 64, 1, OVRA_PIXEL_FORMAT_D32F,
                                                                 OVRA_GD_MULTISAMPLE_NONE, OVRA_GD_OUTPUT_LINEAR);
    ASSERT_NE(sampled, nullptr);
    EXPECT_FALSE(sampled->isSeparateDepthImage());
    // With no second image, the address rendered to and the address sampled are the same.
    EXPECT_EQ(sampled->pGetSurfaces()[0].surface.memory, sampled->GetElem().memory);
    // The surface must be declared for both uses, since the same memory is bound as a depth buffer
    // and as a texture.
    EXPECT_EQ(sampled->GetElem().texture.surface.use, static_cast<uint32_t>(GX2_SURFACE_USE_TEXTURE_DEPTH_BUFFER));

    // All three targets are alive together, so the size returns to the baseline only if the second
    // depth image and the Hi-Z memory are freed as well.
    bReleaseResource(colour);
    bReleaseResource(depth);
    bReleaseResource(sampled);
    EXPECT_EQ(m_Allocator.GetUsedSize(), used);
}

TEST_F(DeviceTexturesTest, SurfacesCubesAndThePlaneElement)
{
    const uint32_t used = m_Allocator.GetUsedSize();
    CCafeSurface* surface = m_pDevice->CreateSurface(64, 32, OVRA_PIXEL_FORMAT_R8G8B8A8, OVRA_GD_MULTISAMPLE_NONE,
                                                     OVRA_GD_OUTPUT_LINEAR);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->uiGetRefCount(), 1u);
    // A surface made on its own is not a level of any texture and reports -1; level surfaces
    // report their index, as in the first test.
    EXPECT_EQ(surface->surface.nGetLevel(), -1);
    EXPECT_EQ(surface->surface.renderTarget, 1u);
    EXPECT_TRUE(bInHeap(surface->surface.memory));
    CCafeSurface* depth = m_pDevice->CreateSurface(64, 32, OVRA_PIXEL_FORMAT_LINEAR_D24S8, OVRA_GD_MULTISAMPLE_NONE,
                                                   OVRA_GD_OUTPUT_LINEAR);
    ASSERT_NE(depth, nullptr);
    EXPECT_NE(depth->surface.rtData->depthBuffer.hiZPtr, nullptr);

    S_CAFE_TEXCTX_ELEM element;
    // Fills a caller-owned element that describes the surface as a one-level texture. It shares
    // the surface's memory, so it is valid only until the surface is released, and it needs no
    // release of its own.
    m_pDevice->SetupPlaneTexElement(&element, surface);
    EXPECT_EQ(element.memory, surface->surface.memory);
    EXPECT_EQ(element.width, 64u);
    EXPECT_EQ(element.height, 32u);
    EXPECT_EQ(element.uiGetMipCount(), 1u);
    EXPECT_EQ(element.eGetFormat(), OVRA_PIXEL_FORMAT_R8G8B8A8);
    EXPECT_EQ(element.attributes, nullptr);
    EXPECT_EQ(element.eGetAddrU(), OVRA_GD_TEXADDRESS_CLAMP);

    CCafeCubeTexture* cube = m_pDevice->CreateCubeTexture(16, 2, OVRA_PIXEL_FORMAT_R8G8B8A8,
                                                          OVRA_GD_TEXTURE_USAGE_DEFAULT);
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->GetElem().eGetType(), OVRA_TEXTURE_TYPE_CUBE);
    // The six faces are counted as depth.
    EXPECT_EQ(cube->GetElem().depth, 6u);
    EXPECT_EQ(cube->uiGetRefCount(), 1u);

    bReleaseResource(surface);
    bReleaseResource(depth);
    bReleaseResource(cube);
    EXPECT_EQ(m_Allocator.GetUsedSize(), used);
}

TEST_F(DeviceTexturesTest, Mem1ImagesAreLeftAloneInTheBackground)
{
    // The MEM1 allocator is fetched only after Reset() and the IsMem1Ready() check. Both baselines
    // are also taken after them, so that nothing Reset() allocates counts against the textures.
    ASSERT_TRUE(m_pDevice->Reset(GameParams(6), nullptr));
    ASSERT_TRUE(m_pDevice->IsMem1Ready());
    CSafeMemoryAllocator* mem1 = m_pDevice->pGetMem1Allocator();
    const uint32_t mem1Used = mem1->GetUsedSize();
    const uint32_t used = m_Allocator.GetUsedSize();
    CCafeTexture* inMem1 = m_pDevice->CreateRenderTargetTexture(64, 64, 1, OVRA_PIXEL_FORMAT_R8G8B8A8,
                                                                OVRA_GD_MULTISAMPLE_NONE, OVRA_GD_OUTPUT_LINEAR,
                                                                OVRA_CAFE_GD_ALLOC_MEM1);
    ASSERT_NE(inMem1, nullptr);
    // Only the image goes to MEM1. The record that describes it is looked for in the ordinary heap
    // on the next line, and so the two allocators are measured separately.
    EXPECT_TRUE(bInMem1(inMem1->GetElem().memory));
    EXPECT_TRUE(bInHeap(inMem1));  // the record always comes from the device allocator
    // The raw device's form places the image the same way.
    CCafeTexture* again = CCafeRawGraphicsDevice(m_pDevice).CreateRenderTargetTexture(
        64, 64, 1, OVRA_PIXEL_FORMAT_R8G8B8A8, OVRA_GD_MULTISAMPLE_NONE, OVRA_GD_OUTPUT_LINEAR, OVRA_CAFE_GD_ALLOC_MEM1);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(bInMem1(again->GetElem().memory));
    const uint32_t mem1WithBoth = mem1->GetUsedSize();
    EXPECT_GT(mem1WithBoth, mem1Used);

    // In the foreground the MEM1 image is freed; in the background only the device memory is.
    bReleaseResource(again);
    // One MEM1 image is still alive here, so the figure is compared with the one for both images
    // and not with mem1Used.
    const uint32_t mem1WithOne = mem1->GetUsedSize();
    EXPECT_LT(mem1WithOne, mem1WithBoth);
    plat::Gx2SetForegroundReleased(true);
    bReleaseResource(inMem1);
    // Equality is the point: the image still counts as used in MEM1, although its texture is gone.
    EXPECT_EQ(mem1->GetUsedSize(), mem1WithOne);
    // The baseline was taken before either texture, so both records must have been returned,
    // including the one released in the background.
    EXPECT_EQ(m_Allocator.GetUsedSize(), used);
}

}  // namespace g1t_device_textures_test
