// A surface's device texture on the null backend: made on first use and holding the picture, brought
// up to date after the processor changed the picture and only then, read back into the picture after
// the GPU drew into it, given to the device's draws without the picture (the null backend draws
// nothing), and forgotten (not released) once its device is gone; whole fills kept until the
// picture or the texture is next read; and a new picture's clear put off until it is first reached.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "gfx/resources/cafe_texture.h"
#include "surface_device_fixture.h"
#include "ui/framework/display/quor_surface_vertex.h"
#include "ui/framework/quor_surface.h"

namespace quor_surface_device_test {

using surface_device_fixture::SurfaceDeviceFixture;

// Pixel (x, y) of a format-9 texture's top level.
uint32_t TexturePixel(ovra::CCafeTexture* texture, int32_t x, int32_t y)
{
    void* pixels = nullptr;
    const uint32_t pitch = texture->Lock(&pixels, 0, ovra::OVRA_LOCK_HINT_NONE);
    uint32_t value = 0;
    if (pixels != nullptr) {
        std::memcpy(&value, static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch + x * 4u, 4);
    }
    texture->Unlock(0);
    return value;
}

void SetTexturePixel(ovra::CCafeTexture* texture, int32_t x, int32_t y, uint32_t value)
{
    void* pixels = nullptr;
    const uint32_t pitch = texture->Lock(&pixels, 0, ovra::OVRA_LOCK_HINT_NONE);
    ASSERT_NE(pixels, nullptr);
    std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch + x * 4u, &value, 4);
    texture->Unlock(0);
}

// A colour 0xAARRGGBB as a pixel stores it (bytes R, G, B, A).
uint32_t Stored(uint32_t colour)
{
    const ovra::S_RGBA8 rgba = SurfacePlainColour(colour);
    uint32_t value = 0;
    std::memcpy(&value, &rgba, sizeof(value));
    return value;
}

constexpr DRAW_TYPE kStore = static_cast<DRAW_TYPE>(0);

class QuorSurfaceDeviceTest : public SurfaceDeviceFixture {
protected:
    void SetUp() override
    {
        SurfaceDeviceFixture::SetUp();
        ASSERT_TRUE(m_Surface.bCreateEmptyImage(20, 10, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
        m_Surface.DrawFill(CREGION(0, 0, 20, 10), 0xFF102030u, static_cast<DRAW_TYPE>(0), 0);
    }
    void TearDown() override
    {
        m_Surface.Destroy();
        SurfaceDeviceFixture::TearDown();
    }

    CQuorSurface m_Surface;
};

TEST_F(QuorSurfaceDeviceTest, TheTextureFollowsThePictureAndThePictureFollowsTheGpu)
{
    EXPECT_EQ(m_Surface.pPeekDeviceTexture(), nullptr);
    ovra::CCafeTexture* texture = m_Surface.pGetDeviceTexture();
    ASSERT_NE(texture, nullptr);
    // A format-9 surface gets a render target, so that it can be drawn into.
    EXPECT_NE(texture->pGetSurfaces(), nullptr);
    const uint32_t filled = m_Surface.dwGetPixel(19, 9);
    EXPECT_EQ(TexturePixel(texture, 19, 9), filled);
    EXPECT_FALSE(m_Surface.isDeviceTextureStale());

    // A change on the processor reaches the texture at its next use, and the texture stays the same.
    m_Surface.DrawFill(CREGION(0, 0, 1, 1), 0xFFFFFFFFu, static_cast<DRAW_TYPE>(0), 0);
    EXPECT_TRUE(m_Surface.isDeviceTextureStale());
    EXPECT_NE(TexturePixel(texture, 0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(m_Surface.pGetDeviceTexture(), texture);
    EXPECT_EQ(TexturePixel(texture, 0, 0), 0xFFFFFFFFu);

    // Without a change the texture is left alone (what the GPU drew there is not overwritten).
    SetTexturePixel(texture, 5, 5, 0x11223344u);
    m_Surface.pGetDeviceTexture();
    EXPECT_EQ(TexturePixel(texture, 5, 5), 0x11223344u);

    // After the GPU drew into it, the processor reads the texture's pixels.
    m_Surface.MarkDeviceDrawn();
    EXPECT_EQ(m_Surface.dwGetPixel(5, 5), 0x11223344u);
    EXPECT_EQ(m_Surface.dwGetPixel(19, 9), filled);
}

TEST_F(QuorSurfaceDeviceTest, AWholeFillReplacesWhatTheGpuDrewAndIsWrittenWhenRead)
{
    ovra::CCafeTexture* texture = m_Surface.pGetDeviceTexture();
    ASSERT_NE(texture, nullptr);
    SetTexturePixel(texture, 5, 5, 0x11223344u);
    m_Surface.MarkDeviceDrawn();
    // Clipped to the image, the fill covers all of it: what the GPU drew is gone with the rest.
    const uint32_t grey = Stored(0x80402010u);
    m_Surface.DrawFill(CREGION(-4, -4, 40, 40), 0x80402010u, kStore, 0);
    EXPECT_TRUE(m_Surface.isDeviceTextureStale());
    EXPECT_EQ(m_Surface.dwGetPixel(5, 5), grey);
    EXPECT_EQ(m_Surface.dwGetPixel(19, 9), grey);

    // A fill of a part lands on it, and the texture takes both when it is next asked for.
    m_Surface.DrawFill(CREGION(0, 0, 20, 10), 0x80402010u, kStore, 0);
    m_Surface.DrawFill(CREGION(0, 0, 1, 1), 0xFFFFFFFFu, kStore, 0);
    EXPECT_EQ(m_Surface.dwGetPixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(m_Surface.dwGetPixel(1, 0), grey);
    EXPECT_EQ(m_Surface.pGetDeviceTexture(), texture);
    EXPECT_EQ(TexturePixel(texture, 0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(TexturePixel(texture, 1, 0), grey);
    EXPECT_EQ(TexturePixel(texture, 19, 9), grey);

    // A whole blend blends with a whole fill not yet written: (c * (a + 1) + p * (256 - a)) >> 8 for
    // each byte, white at alpha 0x80 over opaque black.
    m_Surface.DrawFill(CREGION(0, 0, 20, 10), 0xFF000000u, kStore, 0);
    m_Surface.DrawFill(CREGION(0, 0, 20, 10), 0x80FFFFFFu, static_cast<DRAW_TYPE>(2), 0);
    EXPECT_EQ(m_Surface.dwGetPixel(19, 9), Stored(0xC0808080u));

    // While the picture is locked a whole fill is written at once, where the locker sees it.
    uint32_t* pixels = nullptr;
    const uint32_t pitch = m_Surface.pdwGetPixelDataAndLock(&pixels) / 4u;
    ASSERT_NE(pixels, nullptr);
    m_Surface.DrawFill(CREGION(0, 0, 20, 10), 0xFF0000FFu, kStore, 0);
    EXPECT_EQ(pixels[0], Stored(0xFF0000FFu));
    EXPECT_EQ(pixels[static_cast<size_t>(9) * pitch + 19], Stored(0xFF0000FFu));
}

TEST_F(QuorSurfaceDeviceTest, TheNullBackendsDrawsGetTheTextureWithoutThePicture)
{
    const uint32_t filled = m_Surface.dwGetPixel(3, 3);
    ovra::CCafeTexture* texture = m_Surface.pGetDeviceTextureToDraw();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(m_Surface.pPeekDeviceTexture(), texture);
    EXPECT_TRUE(m_Surface.isDeviceTextureStale());

    // A draw into the texture left behind draws nothing: the picture stays the surface's own.
    SetTexturePixel(texture, 3, 3, 0x55555555u);
    m_Surface.MarkDeviceDrawn();
    EXPECT_TRUE(m_Surface.isDeviceTextureStale());
    EXPECT_EQ(m_Surface.dwGetPixel(3, 3), filled);

    // Asked for, the texture takes the picture; a draw into it from then on is read back.
    EXPECT_EQ(m_Surface.pGetDeviceTexture(), texture);
    EXPECT_EQ(TexturePixel(texture, 3, 3), filled);
    EXPECT_EQ(m_Surface.pGetDeviceTextureToDraw(), texture);
    SetTexturePixel(texture, 3, 3, 0x55555555u);
    m_Surface.MarkDeviceDrawn();
    EXPECT_EQ(m_Surface.dwGetPixel(3, 3), 0x55555555u);
}

// The null backend draws nothing, so a draw of a picture is made in the picture too, as the GPU would
// draw it: a plain copy (the same size or scaled) byte for byte, and a tinted or blended draw with the
// vertex colour's modulation and its draw type's blend (the middle map's city areas are tinted by
// their owners and lightened over themselves when focused). A picture shaped by such draws tells where
// it is clear, and a pixel hit over it lands only on the shape. A draw with depth still leaves the
// picture missing what was drawn.
TEST_F(QuorSurfaceDeviceTest, TheNullBackendsPlainCopiesAreMadeInThePicture)
{
    // The part: clear but for an opaque block at (4..7, 2..5) of its 10 x 8.
    CQuorSurface part;
    ASSERT_TRUE(part.bCreateImage(10, 8, 0, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    part.DrawFill(CREGION(4, 2, 4, 4), 0xFF8040C0u, kStore, 0);
    const uint32_t opaque = Stored(0xFF8040C0u);
    ASSERT_EQ(part.dwGetPixel(5, 3), opaque);
    // A picture already drawn under some draws: half-transparent blue-grey.
    const uint32_t under = Stored(0x80204060u);

    struct SPixel {
        int32_t nX, nY;
        uint32_t uiValue;
    };
    struct SCase {
        const char* pszName;
        CREGION rcTo;
        DRAW_ACCESS_MODE eMode;
        DRAW_TYPE eType;
        uint8_t byAlpha;
        uint32_t dwColour;
        bool bUnder;  // drawn over the picture "under", else over a clear one
        bool bDepth;
        bool bMissing;
        SPixel aPixel[4];
    };
    const DRAW_ACCESS_MODE same = static_cast<DRAW_ACCESS_MODE>(0);
    const DRAW_ACCESS_MODE scaled = static_cast<DRAW_ACCESS_MODE>(1);
    const DRAW_TYPE blend = static_cast<DRAW_TYPE>(2);
    const DRAW_TYPE larger = static_cast<DRAW_TYPE>(1);
    const DRAW_TYPE addOverItself = static_cast<DRAW_TYPE>(6);
    const uint32_t neutral = CQuorSurface::kNeutralColour;
    const SCase kCases[] = {
        {"same size, moved", CREGION(2, 1, 10, 8), same, kStore, 255, neutral, false, false, false,
         {{6, 3, opaque}, {9, 6, opaque}, {5, 3, 0}, {10, 3, 0}}},
        {"twice the size", CREGION(0, 0, 20, 16), scaled, kStore, 255, neutral, false, false, false,
         {{8, 4, opaque}, {15, 11, opaque}, {7, 4, 0}, {16, 4, 0}}},
        {"half the size", CREGION(0, 0, 5, 4), scaled, kStore, 255, neutral, false, false, false,
         {{2, 1, opaque}, {3, 2, opaque}, {1, 1, 0}, {4, 1, 0}}},
        // Each byte times 2c / 128 for the colour's byte c: red kept, green halved, blue a quarter.
        {"a tinted copy", CREGION(0, 0, 10, 8), same, kStore, 255, 0x40402010u, false, false, false,
         {{5, 3, Stored(0xFF802030u)}, {0, 0, 0}, {9, 7, 0}, {7, 5, Stored(0xFF802030u)}}},
        // Over a clear picture the texel's own alpha blends it in whole.
        {"a blend", CREGION(0, 0, 10, 8), same, blend, 255, neutral, false, false, false,
         {{5, 3, opaque}, {0, 0, 0}, {9, 7, 0}, {4, 2, opaque}}},
        // The larger byte of texel and pixel; the clear texels leave the picture.
        {"the larger bytes", CREGION(0, 0, 10, 8), same, larger, 255, neutral, true, false, false,
         {{5, 3, opaque}, {0, 0, under}, {9, 7, under}, {4, 2, opaque}}},
        // Type 6 at alpha 128: the texel halved, times the pixel's alpha (128), added to the pixel.
        {"added over itself", CREGION(0, 0, 10, 8), same, addOverItself, 128, neutral, true, false, false,
         {{5, 3, Stored(0xC0405090u)}, {0, 0, under}, {9, 7, under}, {7, 5, Stored(0xC0405090u)}}},
        {"a depth-tested copy", CREGION(0, 0, 10, 8), same, kStore, 255, neutral, false, true, true,
         {{5, 3, 0}, {0, 0, 0}, {9, 7, 0}, {4, 2, 0}}},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        CQuorSurface target;
        ASSERT_TRUE(target.bCreateImage(20, 16, 0, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
        if (c.bUnder) {
            target.DrawFill(CREGION(0, 0, 20, 16), 0x80204060u, kStore, 0);
        }
        target.DrawSurface(&part, CREGION(0, 0, 10, 8), c.rcTo, c.byAlpha, c.dwColour, 0, 0, c.bDepth ? 1 : 0, 0,
                           c.eMode, c.eType, 0);
        EXPECT_EQ(target.isPictureMissingDraws(), c.bMissing);
        for (const SPixel& p : c.aPixel) {
            EXPECT_EQ(target.dwGetPixel(p.nX, p.nY), p.uiValue) << p.nX << ", " << p.nY;
        }
        target.Destroy();
    }
    part.Destroy();
}

// A picture nothing reads back (a strip or a card only shown) is not composed on the processor: its
// draws leave it missing them, so a copy of it into another picture is not composed either; made
// again, the surface composes as any other.
TEST_F(QuorSurfaceDeviceTest, APictureNothingReadsBackTakesNoDrawsInThePicture)
{
    CQuorSurface part;
    ASSERT_TRUE(part.bCreateImage(4, 4, 0, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    part.DrawFill(CREGION(0, 0, 4, 4), 0xFF8040C0u, kStore, 0);
    const uint32_t opaque = Stored(0xFF8040C0u);
    const DRAW_ACCESS_MODE same = static_cast<DRAW_ACCESS_MODE>(0);
    const DRAW_TYPE blend = static_cast<DRAW_TYPE>(2);
    CQuorSurface shown;
    ASSERT_TRUE(shown.bCreateImage(8, 8, 0, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    shown.SetPictureNotReadBack();
    for (const DRAW_TYPE type : {kStore, blend}) {
        shown.DrawSurface(&part, CREGION(0, 0, 4, 4), CREGION(2, 2, 4, 4), 255, CQuorSurface::kNeutralColour, 0, 0, 0,
                          0, same, type, 0);
    }
    EXPECT_TRUE(shown.isPictureMissingDraws());
    EXPECT_EQ(shown.dwGetPixel(3, 3), 0u);
    CQuorSurface copy;
    ASSERT_TRUE(copy.bCreateImage(8, 8, 0, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    copy.DrawSurface(&shown, CREGION(0, 0, 8, 8), CREGION(0, 0, 8, 8), 255, CQuorSurface::kNeutralColour, 0, 0, 0, 0,
                     same, kStore, 0);
    EXPECT_TRUE(copy.isPictureMissingDraws());
    EXPECT_EQ(copy.dwGetPixel(3, 3), 0u);

    shown.Destroy();
    ASSERT_TRUE(shown.bCreateImage(8, 8, 0, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    EXPECT_FALSE(shown.isPictureNotReadBack());
    shown.DrawSurface(&part, CREGION(0, 0, 4, 4), CREGION(2, 2, 4, 4), 255, CQuorSurface::kNeutralColour, 0, 0, 0, 0,
                      same, kStore, 0);
    EXPECT_EQ(shown.dwGetPixel(3, 3), opaque);
    EXPECT_EQ(shown.dwGetPixel(1, 1), 0u);
    copy.Destroy();
    shown.Destroy();
    part.Destroy();
}

// A picture drawn when reached takes its draws only when it is next read, written or drawn from, in
// the order they were asked for, and ends as the same draws made at once leave it: read pixel by
// pixel, drawn from into another picture, written over by a fill of part of it, or filled whole.
// Never reached, it is never composed; made again, it composes at once.
TEST_F(QuorSurfaceDeviceTest, APictureDrawnWhenReachedTakesItsDrawsInOrderWhenFirstReached)
{
    CQuorSurface red;
    CQuorSurface blue;
    ASSERT_TRUE(red.bCreateImage(4, 4, 0, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    ASSERT_TRUE(blue.bCreateImage(4, 4, 0, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    red.DrawFill(CREGION(0, 0, 4, 4), 0xFFFF0000u, kStore, 0);
    blue.DrawFill(CREGION(0, 0, 4, 4), 0x800000FFu, kStore, 0);
    const DRAW_ACCESS_MODE same = static_cast<DRAW_ACCESS_MODE>(0);
    const DRAW_TYPE blend = static_cast<DRAW_TYPE>(2);
    // Red over (0, 0)-(4, 4), then blue blended over (2, 2)-(6, 6).
    const auto draw = [&](CQuorSurface& target) {
        target.DrawSurface(&red, CREGION(0, 0, 4, 4), CREGION(0, 0, 4, 4), 255, CQuorSurface::kNeutralColour, 0, 0, 0, 0,
                           same, kStore, 0);
        target.DrawSurface(&blue, CREGION(0, 0, 4, 4), CREGION(2, 2, 4, 4), 255, CQuorSurface::kNeutralColour, 0, 0, 0,
                           0, same, blend, 0);
    };
    const auto picture = [](const CQuorSurface& surface) {
        std::vector<uint32_t> pixels;
        for (int32_t y = 0; y < surface.nGetHeight(); ++y) {
            for (int32_t x = 0; x < surface.nGetWidth(); ++x) {
                pixels.push_back(surface.dwGetPixel(x, y));
            }
        }
        return pixels;
    };
    CQuorSurface atOnce;
    ASSERT_TRUE(atOnce.bCreateImage(8, 8, 0, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    draw(atOnce);
    const std::vector<uint32_t> expected = picture(atOnce);
    ASSERT_EQ(atOnce.dwGetPixel(1, 1), Stored(0xFFFF0000u));
    ASSERT_NE(atOnce.dwGetPixel(3, 3), atOnce.dwGetPixel(1, 1));

    enum EReach { kRead, kDrawnFrom, kPartFill, kWholeFill };
    for (const EReach reach : {kRead, kDrawnFrom, kPartFill, kWholeFill}) {
        SCOPED_TRACE(static_cast<int>(reach));
        CQuorSurface late;
        ASSERT_TRUE(late.bCreateImage(8, 8, 0, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
        late.SetPictureDrawnWhenReached();
        draw(late);
        EXPECT_TRUE(late.isDrawOwed());
        EXPECT_FALSE(late.isPictureMissingDraws());
        EXPECT_NE(atOnce.pPeekDeviceTexture(), nullptr) << "a draw made at once goes through the device";
        EXPECT_EQ(late.pPeekDeviceTexture(), nullptr) << "an owed draw waits without the device's scene";
        EXPECT_EQ(late.uiGetDrawCount(), atOnce.uiGetDrawCount());
        std::vector<uint32_t> want = expected;
        switch (reach) {
        case kRead:
            break;
        case kDrawnFrom: {
            CQuorSurface copy;
            ASSERT_TRUE(copy.bCreateImage(8, 8, 0, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
            copy.DrawSurface(&late, CREGION(0, 0, 8, 8), CREGION(0, 0, 8, 8), 255, CQuorSurface::kNeutralColour, 0, 0, 0,
                             0, same, kStore, 0);
            EXPECT_FALSE(late.isDrawOwed());
            EXPECT_TRUE(picture(copy) == expected);
            copy.Destroy();
            break;
        }
        case kPartFill:
            late.DrawFill(CREGION(0, 0, 1, 1), 0xFF00FF00u, kStore, 0);
            want[0] = Stored(0xFF00FF00u);
            break;
        case kWholeFill:
            late.DrawFill(CREGION(0, 0, 8, 8), 0xFF00FF00u, kStore, 0);
            want.assign(want.size(), Stored(0xFF00FF00u));
            break;
        }
        EXPECT_TRUE(picture(late) == want);
        EXPECT_FALSE(late.isDrawOwed());
        late.Destroy();
        // Made again, the surface composes at once.
        ASSERT_TRUE(late.bCreateImage(8, 8, 0, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
        EXPECT_FALSE(late.isPictureDrawnWhenReached());
        draw(late);
        EXPECT_FALSE(late.isDrawOwed());
        late.Destroy();
    }
    atOnce.Destroy();
    blue.Destroy();
    red.Destroy();
}

// A plain copy made in the picture takes, for every pixel, the source texel under the pixel's centre,
// wherever the regions lie: moved, scaled up, down and by odd ratios, a source region reaching past
// the source picture and a destination past the target (pixels with no texel under them, or outside
// the target, keep what they had).
TEST_F(QuorSurfaceDeviceTest, APlainCopyInThePictureTakesTheTexelUnderEachPixelsCentre)
{
    constexpr int32_t kSourceWidth = 7;
    constexpr int32_t kSourceHeight = 5;
    CQuorSurface part;
    ASSERT_TRUE(part.bCreateImage(kSourceWidth, kSourceHeight, 0, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    const auto texel = [](int32_t x, int32_t y) { return 0xFF000011u | static_cast<uint32_t>(x) << 16 | static_cast<uint32_t>(y) << 8; };
    for (int32_t y = 0; y < kSourceHeight; ++y) {
        for (int32_t x = 0; x < kSourceWidth; ++x) {
            part.DrawFill(CREGION(x, y, 1, 1), texel(x, y), kStore, 0);
        }
    }
    const uint32_t background = 0xFF102030u;
    struct SCase {
        CREGION rcFrom;
        CREGION rcTo;
    };
    const SCase kCases[] = {
        {CREGION(0, 0, 7, 5), CREGION(0, 0, 7, 5)},     {CREGION(1, 1, 4, 3), CREGION(5, 2, 4, 3)},
        {CREGION(0, 0, 7, 5), CREGION(-3, -2, 7, 5)},   {CREGION(0, 0, 7, 5), CREGION(16, 9, 7, 5)},
        {CREGION(0, 0, 7, 5), CREGION(1, 1, 14, 10)},   {CREGION(0, 0, 7, 5), CREGION(0, 0, 3, 2)},
        {CREGION(2, 1, 5, 3), CREGION(-4, 3, 17, 7)},   {CREGION(-2, -1, 11, 8), CREGION(0, 0, 19, 13)},
        {CREGION(-2, -1, 11, 8), CREGION(2, 1, 11, 8)}, {CREGION(3, 2, 9, 6), CREGION(1, 0, 5, 13)},
        {CREGION(-9, 0, 3, 5), CREGION(0, 0, 6, 5)},    {CREGION(0, 0, 7, 5), CREGION(0, 0, 50, 40)},
        // Over every pixel of the target, whose whole fill is still pending; then all but one row,
        // and all but rows with no source row under them.
        {CREGION(0, 0, 7, 5), CREGION(0, 0, 20, 14)},   {CREGION(0, 0, 7, 5), CREGION(0, 0, 20, 13)},
        {CREGION(0, -1, 7, 6), CREGION(0, 0, 20, 14)},  {CREGION(0, 0, 7, 5), CREGION(0, -3, 20, 16)},
        {CREGION(0, 0, 7, 5), CREGION(-1, 0, 21, 14)},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.rcFrom.x << "," << c.rcFrom.y << " " << c.rcFrom.width << "x"
                                          << c.rcFrom.height << " to " << c.rcTo.x << "," << c.rcTo.y << " "
                                          << c.rcTo.width << "x" << c.rcTo.height);
        CQuorSurface target;
        ASSERT_TRUE(target.bCreateImage(20, 14, 0, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
        target.DrawFill(CREGION(0, 0, 20, 14), background, kStore, 0);
        target.DrawSurface(&part, c.rcFrom, c.rcTo, 255, CQuorSurface::kNeutralColour, 0, 0, 0, 0,
                           static_cast<DRAW_ACCESS_MODE>(1), kStore, 0);
        ASSERT_FALSE(target.isPictureMissingDraws());
        int32_t wrong = 0;
        for (int32_t y = 0; y < 14; ++y) {
            for (int32_t x = 0; x < 20; ++x) {
                uint32_t expected = Stored(background);
                const int32_t dx = x - c.rcTo.x;
                const int32_t dy = y - c.rcTo.y;
                if (dx >= 0 && dx < c.rcTo.width && dy >= 0 && dy < c.rcTo.height) {
                    const int32_t sx = c.rcFrom.x + (dx * 2 + 1) * c.rcFrom.width / (2 * c.rcTo.width);
                    const int32_t sy = c.rcFrom.y + (dy * 2 + 1) * c.rcFrom.height / (2 * c.rcTo.height);
                    if (sx >= 0 && sx < kSourceWidth && sy >= 0 && sy < kSourceHeight) {
                        expected = Stored(texel(sx, sy));
                    }
                }
                if (target.dwGetPixel(x, y) != expected && ++wrong <= 3) {
                    ADD_FAILURE() << "pixel " << x << ", " << y << ": " << std::hex << target.dwGetPixel(x, y)
                                  << " instead of " << expected;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        target.Destroy();
    }
    part.Destroy();
}

TEST_F(QuorSurfaceDeviceTest, ATextureOfADeviceThatIsGoneIsForgottenAndMadeAgain)
{
    ASSERT_NE(m_Surface.pGetDeviceTexture(), nullptr);
    ovra::CCafeGraphicsDevice::DeleteGraphicsDevice();
    // No device: no texture, and the picture is still the surface's own.
    EXPECT_EQ(m_Surface.pGetDeviceTexture(), nullptr);
    EXPECT_EQ(m_Surface.dwGetPixel(0, 0), m_Surface.dwGetPixel(19, 9));
    m_pDevice = pCreate();
    ASSERT_NE(m_pDevice, nullptr);
    ovra::CCafeTexture* again = m_Surface.pGetDeviceTexture();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(TexturePixel(again, 3, 3), m_Surface.dwGetPixel(3, 3));
    // A surface without an image has no texture.
    CQuorSurface empty;
    EXPECT_EQ(empty.pGetDeviceTexture(), nullptr);
}

}  // namespace quor_surface_device_test

namespace quor_surface_device_test {

// Whatever first reaches a new picture finds every byte of it 0 (its row padding too), although the
// memory it was made in held other bytes: the clear is only put off, never skipped.
TEST_F(QuorSurfaceDeviceTest, ANewPictureIsClearWhereverItIsFirstReached)
{
    const uint32_t bytes = m_Surface.uiGetImageBytes();
    const uint32_t pitch = m_Surface.uiGetPitchBytes();
    ASSERT_GT(pitch, 20u * 4) << "a picture whose rows carry padding";
    auto fresh = [bytes](CQuorSurface& surface) {
        for (int32_t i = 0; i < 4; ++i) {
            uint8_t* dirty = new uint8_t[bytes];
            std::memset(dirty, 0xAB, bytes);
            delete[] dirty;
        }
        ASSERT_TRUE(surface.bCreateImage(20, 10, 0, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    };
    auto allZero = [bytes](CQuorSurface& surface) {
        uint32_t* pixels = nullptr;
        surface.pdwGetPixelDataAndLock(&pixels);
        const uint8_t* at = reinterpret_cast<const uint8_t*>(pixels);
        bool zero = at != nullptr;
        for (uint32_t i = 0; zero && i < bytes; ++i) {
            zero = at[i] == 0;
        }
        surface.UnlockPixelData();
        return zero;
    };
    struct SCase {
        const char* pszName;
        void (*pfnReach)(CQuorSurface&);
    };
    const SCase kCases[] = {
        {"locked", [](CQuorSurface&) {}},
        {"one pixel read", [](CQuorSurface& s) { EXPECT_EQ(s.dwGetPixel(19, 9), 0u); }},
        {"its texture made", [](CQuorSurface& s) {
             ovra::CCafeTexture* texture = s.pGetDeviceTexture();
             ASSERT_NE(texture, nullptr);
             EXPECT_EQ(TexturePixel(texture, 19, 9), 0u);
         }},
        {"a part filled", [](CQuorSurface& s) {
             s.DrawFill(CREGION(0, 0, 1, 1), 0xFFFFFFFFu, kStore, 0);
             EXPECT_EQ(s.dwGetPixel(0, 0), 0xFFFFFFFFu);
             s.DrawFill(CREGION(0, 0, 1, 1), 0, kStore, 0);
         }},
        {"a whole fill of 0 put off", [](CQuorSurface& s) { s.DrawFillClear(0); }},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        CQuorSurface surface;
        fresh(surface);
        c.pfnReach(surface);
        EXPECT_TRUE(allZero(surface));
    }
}

}  // namespace quor_surface_device_test

namespace quor_surface_device_test {

// A surface that goes out of scope gives its device textures back to the device, whether it still
// holds its picture or was destroyed before (a destroyed one holds nothing, and nothing is given
// back twice).
TEST_F(QuorSurfaceDeviceTest, ASurfaceThatEndsGivesItsTexturesBack)
{
    const uint32_t before = m_Allocator.GetUsedSize();
    struct SCase {
        const char* pName;
        bool bZTexture;
        bool bDestroyFirst;
    };
    const SCase cases[] = {
        {"picture texture", false, false},
        {"picture and depth textures", true, false},
        {"destroyed before it ends", true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pName);
        {
            CQuorSurface surface;
            ASSERT_TRUE(c.bZTexture ? surface.bCreateEmptyImageWithZAlphaBuffer(16, 8, nullptr,
                                                                                 ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)
                                    : surface.bCreateEmptyImage(16, 8, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
            ASSERT_NE(surface.pGetDeviceTexture(), nullptr);
            if (c.bZTexture) {
                bool uncleared = false;
                ASSERT_NE(surface.pGetDeviceZTexture(&uncleared), nullptr);
            }
            EXPECT_GT(m_Allocator.GetUsedSize(), before);
            if (c.bDestroyFirst) {
                surface.Destroy();
                EXPECT_EQ(m_Allocator.GetUsedSize(), before);
            }
        }
        EXPECT_EQ(m_Allocator.GetUsedSize(), before);
    }
}

}  // namespace quor_surface_device_test
