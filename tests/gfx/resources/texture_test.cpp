// Textures, surfaces and texture contexts: lock pitches and masks, render-target initialisation,
// mapping a surface for the processor, handle refresh, cube faces, and release through the device.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <vector>

#include "gfx/device/device_fixture.h"
#include "gfx/resources/cafe_cube_texture.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_tex_context.h"
#include "gfx/resources/cafe_texture.h"
#include "gfx/resources/gx2_resource_fixture.h"

namespace texture_test {

using namespace ovra;
using gx2_resource_fixture::Addr;
using gx2_resource_fixture::Entries;
using gx2_resource_fixture::MakeImage;
using gx2_resource_fixture::TImage;

// A texture over its own block with one surface per level, as the device lays them out.
struct STextureUnderTest {
    // The size query runs first because the image must exist before the texture is built over it.
    // The checks are EXPECT rather than ASSERT since a constructor can't use gtest's fatal
    // assertions, so a failed query still runs on into the code below.
    STextureUnderTest(uint32_t width, uint32_t height, int32_t mips, OVRA_PIXEL_FORMAT format)
    {
        S_CAFE_RAW_SURFACE_SIZEDESC size = {};
        EXPECT_TRUE(CCafeSurface::GetSurfaceSizeAndAlign(&size, width, height, 1, mips, format,
                                                         OVRA_GD_MULTISAMPLE_NONE, OVRA_TEXTURE_TYPE_2D,
                                                         GX2_SURFACE_USE_TEXTURE));
        Image = MakeImage(size.size);
        pTexture = new CCafeTexture(Image.get(), width, height, mips, format);
        plat::SGx2SurfaceLayout layout;
        // The layout is computed from the texture's own surface descriptor rather than from the
        // arguments, so the level surfaces get widths, heights and pitches that agree with what
        // the texture recorded.
        const GX2Surface& s = pTexture->GetElem().texture.surface;
        EXPECT_TRUE(plat::bGx2CalcSurfaceLayout(s.dim, s.width, s.height, s.depth, s.mipLevels, s.format, s.aa,
                                                &layout));
        // The device keeps the level surfaces in one array behind the texture.
        uiLevels = static_cast<uint32_t>(mips);
        // The array takes its final size before anything is built in it. A later resize could move
        // the raw bytes without running a surface constructor and leave the texture holding a
        // stale table address.
        Array.resize(uiLevels * sizeof(CCafeSurface));
        for (uint32_t level = 0; level < uiLevels; ++level) {
            // Each level is built in place over the same image base address; its level number, not
            // an offset, tells the surface which part of the image it covers.
            new (Array.data() + level * sizeof(CCafeSurface))
                CCafeSurface(Image.get(), OVRA_CAFE_GD_ALLOC_DEVICE, layout.auiWidth[level], layout.auiHeight[level],
                             layout.auiPitch[level], format, static_cast<int32_t>(level));
        }
        pTexture->SetSurfaces(reinterpret_cast<CCafeSurface*>(Array.data()));
    }
    // The vector knows only bytes, so the surfaces are destroyed by hand. Image and Array are
    // members and are freed after this body, which keeps both alive while the surfaces and the
    // texture go.
    ~STextureUnderTest()
    {
        for (uint32_t level = 0; level < uiLevels; ++level) {
            reinterpret_cast<CCafeSurface*>(Array.data() + level * sizeof(CCafeSurface))->~CCafeSurface();
        }
        delete pTexture;
    }

    TImage Image;
    CCafeTexture* pTexture = nullptr;
    uint32_t uiLevels = 0;
    std::vector<uint8_t> Array;  // operator new storage: aligned for any object
};

class TextureLockTest : public gx2_resource_fixture::Gx2ResourceTest {};

// Lock returns a pitch in bytes: one row of pixels, or one row of 4x4 blocks for a compressed
// format. Both the tiled and the linear formats are held to that rule.
TEST_F(TextureLockTest, LockReturnsTheBytesOfARowOrABlockRow)
{
    struct SCase {
        uint32_t uiWidth, uiHeight;
        int32_t nMips;
        OVRA_PIXEL_FORMAT eFormat;
        int32_t nLevel;
        uint32_t uiPitch;
    };
    // Level 2 of a 256-pixel texture is 256 >> 2 = 64 pixels, and 64 x 4 bytes = 256. R5G6B5 takes
    // 2 bytes a pixel, so 256 x 2 = 512. The 16-pixel row needs just 64 bytes and shows the
    // padding.
    const SCase cases[] = {
        {256, 4, 1, OVRA_PIXEL_FORMAT_R8G8B8A8, 0, 1024},         // 256 pixels of 4 bytes
        {256, 4, 1, OVRA_PIXEL_FORMAT_LINEAR_R8G8B8A8, 0, 1024},  //
        {256, 8, 1, OVRA_PIXEL_FORMAT_LINEAR_BC1, 0, 512},        // 64 blocks of 8 bytes
        {128, 8, 1, OVRA_PIXEL_FORMAT_BC3, 0, 512},               // 32 blocks of 16 bytes
        {256, 256, 3, OVRA_PIXEL_FORMAT_R8G8B8A8, 2, 256},        // level 2: 64 pixels
        {16, 16, 1, OVRA_PIXEL_FORMAT_R8G8B8A8, 0, 256},          // rows padded to 256 bytes
        {256, 4, 1, OVRA_PIXEL_FORMAT_R5G6B5, 0, 512},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.eFormat << " level " << c.nLevel);
        // A new texture for each case starts with an empty lock mask, so the exact mask values
        // below depend on this one lock alone.
        STextureUnderTest t(c.uiWidth, c.uiHeight, c.nMips, c.eFormat);
        void* pixels = nullptr;
        EXPECT_EQ(t.pTexture->Lock(&pixels, c.nLevel, OVRA_LOCK_HINT_NONE), c.uiPitch);
        ASSERT_NE(pixels, nullptr);
        // The mask holds one bit per level: locking level 2 gives 1 << 2 = 4, and unlocking it
        // returns the mask to 0.
        EXPECT_EQ(t.pTexture->uiGetLockMask(), 1u << c.nLevel);
        t.pTexture->Unlock(c.nLevel);
        EXPECT_EQ(t.pTexture->uiGetLockMask(), 0u);
    }
}

TEST_F(TextureLockTest, LockedBytesAreTheImageAndMissingLevelsGiveNothing)
{
    STextureUnderTest t(64, 64, 2, OVRA_PIXEL_FORMAT_R8G8B8A8);
    void* pixels = nullptr;
    const uint32_t pitch = t.pTexture->Lock(&pixels, 0, OVRA_LOCK_HINT_NONE);
    // This must be fatal: the write below goes through the pointer.
    ASSERT_EQ(pixels, t.Image.get());
    // With 64 pixels of 4 bytes the pitch is 256, so this fills bytes 256 to 259, the start of the
    // second row. Byte 259 is read back through the image itself after the unlock.
    std::memset(static_cast<uint8_t*>(pixels) + pitch, 0x5A, 4);
    t.pTexture->Unlock(0);
    // The format is tiled, so the lock holds an aperture, and Unlock has to give it back exactly
    // once.
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_FREE_APERTURE, plat::GX2_LOG_CALLED), 1u);
    EXPECT_EQ(t.Image.get()[pitch + 3], 0x5A);

    // A non-null start value shows that Lock itself writes null for a missing level, rather than
    // leaving the caller's pointer as it was.
    uint32_t marker = 0;
    // The texture has levels 0 and 1, so 2 is the first one past the end. Level 40 also exceeds
    // the width of a 32-bit mask, where a shift of 1u by the level would be undefined.
    for (int32_t level : {2, -1, 40}) {
        pixels = &marker;
        EXPECT_EQ(t.pTexture->Lock(&pixels, level, OVRA_LOCK_HINT_NONE), 0u);
        EXPECT_EQ(pixels, nullptr);
    }
    EXPECT_EQ(t.pTexture->uiGetLockMask(), 0u);
    t.pTexture->Unlock(40);  // ignored
}

TEST_F(TextureLockTest, ConstructionAndUsageChange)
{
    STextureUnderTest t(32, 16, 1, OVRA_PIXEL_FORMAT_R8G8B8A8);
    // This is a reference to the texture's live element, so the check after the usage change sees
    // the new value without fetching it again.
    const S_CAFE_TEXCTX_ELEM& elem = t.pTexture->GetElem();
    // A texture constructed directly starts with no references, which is why the helper deletes it
    // outright. One made by the device starts with one.
    EXPECT_EQ(t.pTexture->uiGetRefCount(), 0u);
    EXPECT_EQ(elem.eGetType(), OVRA_TEXTURE_TYPE_2D);
    EXPECT_EQ(elem.depth, 0u);
    EXPECT_EQ(elem.attributes, nullptr);
    EXPECT_EQ(t.pTexture->uiGetDeviceWord(), 0u);
    EXPECT_FALSE(t.pTexture->isSeparateDepthImage());
    // Clearing the log here leaves the counts below to the usage changes alone. It is not cleared
    // between the two changes, so the final 1 is the total for both.
    plat::Gx2LogClear();
    t.pTexture->ChangeTextureUsageType(GX2_SURFACE_USE_TEXTURE);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_INIT_TEXTURE_REGS, plat::GX2_LOG_CALLED), 0u) << "same use";
    t.pTexture->ChangeTextureUsageType(GX2_SURFACE_USE_TEXTURE_COLOR_BUFFER);
    EXPECT_EQ(elem.texture.surface.use, GX2_SURFACE_USE_TEXTURE_COLOR_BUFFER);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_INIT_TEXTURE_REGS, plat::GX2_LOG_CALLED), 1u);

    EXPECT_EQ(CCafeTexture::GetRawTextureType(OVRA_TEXTURE_TYPE_2D), GX2_SURFACE_DIM_2D);
    EXPECT_EQ(CCafeTexture::GetRawTextureType(OVRA_TEXTURE_TYPE_CUBE), GX2_SURFACE_DIM_CUBE);
    EXPECT_EQ(CCafeTexture::GetRawTextureType(OVRA_TEXTURE_TYPE_VOLUME), GX2_SURFACE_DIM_3D);
    EXPECT_EQ(CCafeTexture::GetRawTextureType(OVRA_TEXTURE_TYPE_1D), GX2_SURFACE_DIM_1D);
    // An unknown type maps to a number beyond the last GX2 dimension, so the result can't be
    // mistaken for a valid one.
    EXPECT_GT(CCafeTexture::GetRawTextureType(static_cast<OVRA_TEXTURE_TYPE>(4)), GX2_SURFACE_DIM_LAST);

    CCafeVolumeTexture volume(8, 8, 8, 8, 1, OVRA_PIXEL_FORMAT_R8G8B8A8);
    // The address of t serves as a marker. A volume lock returns null and leaves the output alone,
    // unlike CCafeTexture::Lock, which writes null for a missing level.
    void* pixels = &t;
    EXPECT_EQ(volume.Lock(&pixels, 0, S_INT_BOX{0, 0, 0, 8, 8, 8}, OVRA_LOCK_HINT_NONE), nullptr);
    EXPECT_EQ(pixels, &t) << "nothing written";
    EXPECT_EQ(volume.GetElem().eGetType(), OVRA_TEXTURE_TYPE_VOLUME);
    EXPECT_EQ(volume.GetElem().texture.surface.image, nullptr);
}

// Holds one surface, one image and one set of render-target data at a time. Each call to Make
// replaces all three, so a reference from an earlier call must not be used after the next one.
class RenderTargetTest : public gx2_resource_fixture::Gx2ResourceTest {
protected:
    // A standalone surface over a block of its colour- or depth-buffer size.
    CCafeSurface& Make(uint32_t width, uint32_t height, OVRA_PIXEL_FORMAT format)
    {
        // Sixteen bytes are taken per pixel: 100 x 50 gets 80000 bytes, while its padded colour
        // buffer takes 128 x 50 x 4 = 25600.
        m_Image = MakeImage(width * height * 16u);
        // Pitch 0 and level -1 describe a surface that belongs to no texture; the GPU's pitch is
        // filled in later by InitAsRenderTarget.
        m_pSurface = std::make_unique<CCafeSurface>(m_Image.get(), OVRA_CAFE_GD_ALLOC_DEVICE, width, height, 0,
                                                    format, -1);
        // Without this reset, values left by an earlier target could satisfy the checks made on
        // the next one.
        m_Rt = S_CAFE_RT_DATA{};
        return *m_pSurface;
    }

    TImage m_Image;
    std::unique_ptr<CCafeSurface> m_pSurface;
    S_CAFE_RT_DATA m_Rt = {};
};

TEST_F(RenderTargetTest, ColourTargetsDescribeAColourBufferOverTheSurface)
{
    CCafeSurface& s = Make(100, 50, OVRA_PIXEL_FORMAT_R8G8B8A8);
    EXPECT_EQ(s.surface.nGetLevel(), -1);
    GX2Texture texture = {};
    ASSERT_TRUE(s.InitAsRenderTarget(OVRA_GD_MULTISAMPLE_NONE, OVRA_GD_OUTPUT_SRGB, &m_Rt, &texture));
    EXPECT_EQ(m_Rt.colorBuffer.surface.format, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_SRGB);
    EXPECT_EQ(m_Rt.colorBuffer.surface.use, GX2_SURFACE_USE_TEXTURE_COLOR_BUFFER);
    EXPECT_EQ(m_Rt.colorBuffer.surface.image, m_Image.get());
    EXPECT_EQ(m_Rt.colorBuffer.regs[0], 1u);
    // The pointer leads into m_Rt itself, and the surface in turn keeps the address of m_Rt. The
    // data must therefore stay in place while the surface uses it; a copy would still point at the
    // original.
    EXPECT_EQ(m_Rt.surface, &m_Rt.colorBuffer.surface);
    EXPECT_EQ(m_Rt.texture, &texture);
    EXPECT_EQ(s.surface.rtData, &m_Rt);
    EXPECT_EQ(s.surface.renderTarget, 1u);
    EXPECT_EQ(s.surface.eGetOutput(), OVRA_GD_OUTPUT_SRGB);
    EXPECT_EQ(s.surface.nGetLevel(), -1);
    // The width of 100 is padded to 128 while the height stays 50, so the image size follows the
    // pitch: 128 x 50 x 4 = 25600 bytes, not 20000.
    EXPECT_EQ(s.surface.pitch, 128u) << "the GPU's pitch";
    EXPECT_EQ(s.surface.imageSize, 128u * 50u * 4u);
    for (uint32_t i = 0; i < kCafeRTSlots; ++i) {
        EXPECT_EQ(m_Rt.scissor[i].width, 100);
        EXPECT_EQ(m_Rt.viewport[i].height, 50);
        EXPECT_EQ(m_Rt.viewport[i].x, 0);
    }

    // No sRGB form: linear, and output 0 recorded.
    CCafeSurface& f = Make(16, 16, OVRA_PIXEL_FORMAT_R16G16B16A16F);
    // The request for sRGB still succeeds, and the surface records the output it really got, not
    // the one asked for. The texture argument is optional.
    ASSERT_TRUE(f.InitAsRenderTarget(OVRA_GD_MULTISAMPLE_4X, OVRA_GD_OUTPUT_SRGB, &m_Rt, nullptr));
    EXPECT_EQ(m_Rt.colorBuffer.surface.format, GX2_SURFACE_FORMAT_TC_R16_G16_B16_A16_FLOAT);
    EXPECT_EQ(m_Rt.colorBuffer.surface.aa, GX2_AA_MODE_4X);
    EXPECT_EQ(f.surface.eGetOutput(), OVRA_GD_OUTPUT_LINEAR);
    EXPECT_EQ(f.surface.eGetMultisample(), OVRA_GD_MULTISAMPLE_4X);
}

TEST_F(RenderTargetTest, DepthTargetsDescribeADepthBufferWithItsClears)
{
    struct SCase {
        OVRA_PIXEL_FORMAT eFormat;
        uint32_t uiUse;
    };
    // The use follows the depth format: the D24S8 formats get a plain depth buffer, while D32F and
    // D16 get one that can also be read as a texture.
    const SCase cases[] = {{OVRA_PIXEL_FORMAT_LINEAR_D24S8, GX2_SURFACE_USE_DEPTH_BUFFER},
                           {OVRA_PIXEL_FORMAT_D24S8, GX2_SURFACE_USE_DEPTH_BUFFER},
                           {OVRA_PIXEL_FORMAT_LINEAR_D32F, GX2_SURFACE_USE_TEXTURE_DEPTH_BUFFER},
                           {OVRA_PIXEL_FORMAT_D16, GX2_SURFACE_USE_TEXTURE_DEPTH_BUFFER}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.eFormat);
        CCafeSurface& s = Make(64, 32, c.eFormat);
        ASSERT_TRUE(s.InitAsRenderTarget(OVRA_GD_MULTISAMPLE_NONE, OVRA_GD_OUTPUT_LINEAR, &m_Rt, nullptr));
        EXPECT_EQ(m_Rt.depthBuffer.surface.use, c.uiUse);
        EXPECT_EQ(m_Rt.depthBuffer.hiZPtr, nullptr);
        EXPECT_EQ(m_Rt.depthBuffer.regs[0], 1u);
        EXPECT_EQ(m_Rt.surface, &m_Rt.depthBuffer.surface);
        EXPECT_EQ(m_Rt.depthBuffer.surface.image, m_Image.get());
        // Every slot starts with the default clears, the far depth 1.0 and stencil 0, without the
        // caller setting them.
        for (uint32_t i = 0; i < kCafeRTSlots; ++i) {
            EXPECT_EQ(m_Rt.depthClear[i], 1.0f);
            EXPECT_EQ(m_Rt.stencilClear[i], 0u);
        }
        EXPECT_NE(s.surface.imageSize, 0u);
    }
}

TEST_F(RenderTargetTest, RefusesFormatsAndSettingsWithoutAGpuForm)
{
    CCafeSurface& unmapped = Make(16, 16, OVRA_PIXEL_FORMAT_UNMAPPED_7);
    EXPECT_FALSE(unmapped.InitAsRenderTarget(OVRA_GD_MULTISAMPLE_NONE, OVRA_GD_OUTPUT_LINEAR, &m_Rt, nullptr));
    // A refused surface must not be left marked as a render target.
    EXPECT_EQ(unmapped.surface.renderTarget, 0u);
    CCafeSurface& colour = Make(16, 16, OVRA_PIXEL_FORMAT_R8G8B8A8);
    EXPECT_FALSE(colour.InitAsRenderTarget(static_cast<OVRA_GD_MULTISAMPLE>(3), OVRA_GD_OUTPUT_LINEAR, &m_Rt,
                                           nullptr));
    // The render-target data is required, although the texture after it may be null, as the
    // successful calls in the other tests show.
    EXPECT_FALSE(colour.InitAsRenderTarget(OVRA_GD_MULTISAMPLE_NONE, OVRA_GD_OUTPUT_LINEAR, nullptr, nullptr));
    // Block-compressed formats can be sampled but not drawn into.
    CCafeSurface& block = Make(16, 16, OVRA_PIXEL_FORMAT_BC1);
    EXPECT_FALSE(block.InitAsRenderTarget(OVRA_GD_MULTISAMPLE_NONE, OVRA_GD_OUTPUT_LINEAR, &m_Rt, nullptr));
}

TEST_F(RenderTargetTest, MappingGivesTheRowBytesAndReleaseInvalidatesAtOnce)
{
    // A linear target maps its image directly.
    CCafeSurface& linear = Make(64, 8, OVRA_PIXEL_FORMAT_LINEAR_R8G8B8A8);
    ASSERT_TRUE(linear.InitAsRenderTarget(OVRA_GD_MULTISAMPLE_NONE, OVRA_GD_OUTPUT_LINEAR, &m_Rt, nullptr));
    // Drops whatever the initialisation logged, so the entries below come from mapping and
    // releasing alone.
    plat::Gx2LogClear();
    void* out = nullptr;
    // The result is the row size in bytes, 64 pixels x 4 = 256, and the address comes back through
    // the argument.
    EXPECT_EQ(linear.surface.GetMemPtr(&out), 256u);
    EXPECT_EQ(out, m_Image.get());
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_ALLOCATE_APERTURE, plat::GX2_LOG_CALLED), 0u);
    linear.surface.ReleaseMemPtr();
    // Looking at executed entries rather than calls checks that the invalidation has already run
    // when ReleaseMemPtr returns. Its range is the whole image.
    auto runs = Entries(plat::GX2_OP_INVALIDATE, plat::GX2_LOG_EXECUTED);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].aullArg[0], GX2_INVALIDATE_MODE_TEXTURE);
    EXPECT_EQ(runs[0].aullArg[1], Addr(m_Image.get()));
    EXPECT_EQ(runs[0].aullArg[2], linear.surface.imageSize);

    // A tiled one through an aperture, freed before the invalidation.
    CCafeSurface& tiled = Make(64, 8, OVRA_PIXEL_FORMAT_R8G8B8A8);
    ASSERT_TRUE(tiled.InitAsRenderTarget(OVRA_GD_MULTISAMPLE_NONE, OVRA_GD_OUTPUT_LINEAR, &m_Rt, nullptr));
    // The linear target's invalidation would otherwise still be in the log and spoil the count of
    // one below.
    plat::Gx2LogClear();
    EXPECT_EQ(tiled.surface.GetMemPtr(&out), 256u);
    // The address equals the image here as it does for a linear target, so the non-zero aperture
    // is what tells the two kinds of mapping apart.
    EXPECT_EQ(out, m_Image.get());
    EXPECT_NE(tiled.surface.aperture, 0u);
    tiled.surface.ReleaseMemPtr();
    EXPECT_EQ(tiled.surface.aperture, 0u);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_FREE_APERTURE, plat::GX2_LOG_CALLED), 1u);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_INVALIDATE, plat::GX2_LOG_EXECUTED), 1u);

    // A block-compressed level of pitch 32 blocks: 32 x 4 x 32 / 8 bytes per block row.
    GX2Texture bc3 = {};
    // BC3 packs 4x4 pixels into 16 bytes, one byte per pixel, so 128 x 16 pixels need 2048 bytes.
    TImage image = MakeImage(128u * 16u);
    GX2InitTexture(&bc3, 128, 16, 1, 1, GX2_SURFACE_FORMAT_T_BC3_UNORM, GX2_SURFACE_DIM_2D, GX2_TILE_MODE_DEFAULT);
    bc3.surface.image = image.get();
    S_CAFE_RT_DATA rt = {};
    rt.surface = &bc3.surface;
    S_CAFE_SURFACE level = {};
    // The level is given no image of its own: GetMemPtr reaches it through rtData and that
    // structure's surface. The pitch here counts blocks, and 32 blocks x 16 bytes gives the 512
    // expected.
    level.format = OVRA_PIXEL_FORMAT_BC3;
    level.pitch = 32;
    level.rtData = &rt;
    EXPECT_EQ(level.GetMemPtr(&out), 512u);
    EXPECT_EQ(out, image.get());
    level.ReleaseMemPtr();

    // Without render-target data there is nothing to map.
    S_CAFE_SURFACE bare = {};
    // The pointer still holds the previous image address, so the null afterwards shows that a
    // failed mapping clears it.
    EXPECT_EQ(bare.GetMemPtr(&out), 0u);
    EXPECT_EQ(out, nullptr);
}

TEST(TexContext, HandlesFollowTheMasterOrBecomeNull)
{
    S_CAFE_TEXCTX_ELEM elements[3];
    CCafeTexContextMaster master(3, elements);
    S_CAFE_TEXCTX_ELEM* handles[3] = {};
    // The context works on the caller's handle array: ReloadAllTexHandle rewrites it in place with
    // the addresses of the master's elements, so the array must outlive the context's use of it.
    CCafeTexContext context(&master, handles, 3);
    context.ReloadAllTexHandle();
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(context.pGetHandle(i), &elements[i]);
    }
    EXPECT_EQ(context.pGetHandle(3), nullptr);
    EXPECT_EQ(master.pGetElement(3), nullptr);
    context.SetMaster(nullptr);
    // Reloading without a master overwrites every handle with null, so none is left pointing into
    // the old master's elements.
    context.ReloadAllTexHandle();
    for (S_CAFE_TEXCTX_ELEM* handle : handles) {
        EXPECT_EQ(handle, nullptr);
    }
}

class CubeTextureTest : public gx2_resource_fixture::Gx2ResourceTest {};

TEST_F(CubeTextureTest, FacesLockThroughTheSurfaceTable)
{
    S_CAFE_RAW_SURFACE_SIZEDESC size = {};
    ASSERT_TRUE(CCafeSurface::GetSurfaceSizeAndAlign(&size, 16, 16, 6, 2, OVRA_PIXEL_FORMAT_LINEAR_R8G8B8A8,
                                                     OVRA_GD_MULTISAMPLE_NONE, OVRA_TEXTURE_TYPE_CUBE,
                                                     GX2_SURFACE_USE_TEXTURE));
    TImage image = MakeImage(size.size);
    CCafeCubeTexture cube(image.get(), 16, 2, OVRA_PIXEL_FORMAT_LINEAR_R8G8B8A8);
    EXPECT_EQ(cube.GetElem().eGetType(), OVRA_TEXTURE_TYPE_CUBE);
    EXPECT_EQ(cube.GetElem().depth, 6u);
    EXPECT_EQ(cube.GetElem().totalSize, size.size);
    void* pixels = &size;
    // Faces are found through the surface table, so a lock before SetSurfaces fails with pitch 0
    // and a null pointer.
    EXPECT_EQ(cube.Lock(&pixels, 0, OVRA_CUBEMAP_FACE_NEGATIVE_Y, OVRA_LOCK_HINT_NONE), 0u) << "no surface table";
    EXPECT_EQ(pixels, nullptr);

    // Six faces by two levels make twelve entries, stored level by level: the index is level x 6 +
    // face. The storage is raw bytes, hence the alignment and the destructor calls at the end.
    alignas(CCafeSurface) uint8_t table[12 * sizeof(CCafeSurface)];
    for (int32_t i = 0; i < 12; ++i) {
        // The pitch 64 + i gives each entry its own value, so the number Lock returns reveals
        // which entry it used. Entries 0 to 5 are 16 pixels wide and 6 to 11 are 8.
        new (table + i * sizeof(CCafeSurface))
            CCafeSurface(image.get(), OVRA_CAFE_GD_ALLOC_DEVICE, 16u >> (i / 6), 16u >> (i / 6), 64u + i,
                         OVRA_PIXEL_FORMAT_LINEAR_R8G8B8A8, i / 6);
    }
    cube.SetSurfaces(reinterpret_cast<CCafeSurface*>(table));
    // The negative Y face is number 3, so level 1 leads to entry 1 x 6 + 3 = 9 and pitch 73.
    EXPECT_EQ(cube.Lock(&pixels, 1, OVRA_CUBEMAP_FACE_NEGATIVE_Y, OVRA_LOCK_HINT_NONE), 64u + 9u);
    EXPECT_NE(pixels, nullptr);
    // Levels and faces have separate masks: level 1 sets bit 1 (0x2) and face 3 sets bit 3 (0x8).
    EXPECT_EQ(cube.usGetLevelLockMask(), 0x2u);
    EXPECT_EQ(cube.usGetFaceLockMask(), 0x8u);
    cube.Unlock(1, OVRA_CUBEMAP_FACE_NEGATIVE_Y);
    EXPECT_EQ(cube.usGetLevelLockMask(), 0u);
    EXPECT_EQ(cube.usGetFaceLockMask(), 0u);
    // Level 2 would lead to entry 12, just past the table, so it has to be refused before the
    // lookup.
    EXPECT_EQ(cube.Lock(&pixels, 2, OVRA_CUBEMAP_FACE_POSITIVE_X, OVRA_LOCK_HINT_NONE), 0u);
    for (int32_t i = 0; i < 12; ++i) {
        reinterpret_cast<CCafeSurface*>(table + i * sizeof(CCafeSurface))->~CCafeSurface();
    }
}

class DeviceResourceTest : public device_fixture::GraphicsDeviceFixture {};

TEST_F(DeviceResourceTest, HandlesComeFromTheDeviceAllocator)
{
    CCafeGraphicsDevice* device = pCreate();
    ASSERT_NE(device, nullptr);
    // Taken after the device exists, so its own allocations are part of the baseline and only the
    // handle can change the figure.
    const uint32_t used = m_Allocator.GetUsedSize();
    S_CAFE_TEXCTX_ELEM* handle = CCafeTexHandleUtil::CreateTexHandle(device);
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(bInHeap(handle));
    EXPECT_EQ(handle->flags, 0u);
    EXPECT_EQ(handle->texture.surface.image, nullptr);
    EXPECT_GT(m_Allocator.GetUsedSize(), used);
    CCafeTexHandleUtil::ReleaseTexHandle(handle, device);
    EXPECT_EQ(m_Allocator.GetUsedSize(), used);
}

TEST_F(DeviceResourceTest, LastReleaseOfATextureGoesThroughTheDevice)
{
    CCafeGraphicsDevice* device = pCreate();
    ASSERT_NE(device, nullptr);
    const uint32_t used = m_Allocator.GetUsedSize();
    CCafeTexture* texture = device->CreateTexture(256, 4, 1, OVRA_PIXEL_FORMAT_R8G8B8A8,
                                                  OVRA_GD_TEXTURE_USAGE_DEFAULT);
    ASSERT_NE(texture, nullptr);
    void* pixels = nullptr;
    EXPECT_EQ(texture->Lock(&pixels, 0, OVRA_LOCK_HINT_NONE), 1024u);
    ASSERT_NE(pixels, nullptr);
    // With a pitch of 1024 this is byte 7 of the second row. Reading it after an unlock and a
    // second lock shows that the write reached the texture's memory.
    static_cast<uint8_t*>(pixels)[1024 + 7] = 0xC3;
    texture->Unlock(0);
    EXPECT_EQ(texture->Lock(&pixels, 0, OVRA_LOCK_HINT_NONE), 1024u);
    EXPECT_EQ(static_cast<uint8_t*>(pixels)[1024 + 7], 0xC3);
    texture->Unlock(0);
    // The device hands the texture over with one reference, so a single bDecRef is the last one.
    ASSERT_EQ(texture->uiGetRefCount(), 1u);
    // A true result says that the last reference is gone, but the memory is still held.
    // InterRelease gives it back, and the pointer must not be used after that.
    ASSERT_TRUE(texture->bDecRef());
    texture->InterRelease();
    // The exact match shows that everything CreateTexture took from the allocator has been
    // returned.
    EXPECT_EQ(m_Allocator.GetUsedSize(), used);
}

}  // namespace texture_test
