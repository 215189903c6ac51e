// The background image loader and the image transfer under it: still surfaces, size limits, loads
// from archives and plain resources, and rectangles copied from raw 32-bit images.
#include <algorithm>
#include <cstring>

#include "core/fs/input_stream.h"
#include "core/resource/resource_fixture.h"
#include "support/codec/test_data.h"
#include "ui/framework/bg_loader.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"

namespace {

using restest::Bytes;

// The 32-bit pixel of a raw image at (x, y), read as the surface stores it.
uint32_t PixelOf(const Bytes& image, int32_t width, int32_t x, int32_t y)
{
    // The bytes are copied rather than read through a cast pointer, as a byte buffer promises no
    // alignment for a 32-bit read. For the 64-wide picture, (63, 31) gives (31 * 64 + 63) * 4 =
    // 8188, the last pixel of its 8192 bytes.
    uint32_t v = 0;
    std::memcpy(&v, image.data() + (static_cast<size_t>(y) * width + x) * 4, 4);
    return v;
}

class BgLoaderTest : public restest::ResourceFixture {
protected:
    // The loader holds static state built on the fixture's heap, so it is ended before the base
    // class tears down. The test below also ends it itself, so a second Term in a row has to be
    // harmless.
    void TearDown() override
    {
        CBgLoader::Term();
        ResourceFixture::TearDown();
    }
};

TEST_F(BgLoaderTest, StillsAreScreenSizedAndLoadsCheckTheSize)
{
    const Bytes full = testcodec::MakeSample(testcodec::ESampleKind::Image, 1280 * 720 * 4, 1);
    const Bytes small = restest::Pattern(64 * 32 * 4, 2);
    // 400 and 401 go in packed and 402 holds the plain bytes of the small picture, so 401 and 402
    // show the same pixels through the two load paths.
    m_Resources[400] = restest::Lzp(full);
    m_Resources[401] = restest::Lzp(small);
    m_Resources[402] = small;
    StartArchives();

    // The resource is already in place here, so the null comes from the absent surfaces and not
    // from a failed lookup.
    EXPECT_EQ(CBgLoader::pLoadLz(400, CNPOINT(1280, 720), CBgLoader::STILL_TYPE_0), nullptr) << "before Init";
    CBgLoader::Init(&m_Heap);
    for (int32_t t = 0; t < CBgLoader::STILL_TYPE_COUNT; ++t) {
        const auto type = static_cast<CBgLoader::E_STILL_TYPE>(t);
        CQuorSurface* still = CBgLoader::pGetStillSurface(type);
        ASSERT_NE(still, nullptr);
        EXPECT_EQ(still->nGetWidth(), 1280);
        EXPECT_EQ(still->nGetHeight(), 720);
        EXPECT_EQ(still->eGetFormat(), ovra::OVRA_PIXEL_FORMAT_R8G8B8A8);
        // A load returns the surface that pGetStillSurface gave, so callers share one surface per
        // type and get no copy of their own.
        EXPECT_EQ(CBgLoader::pLoadLz(400, CNPOINT(1280, 720), type), still);
        // The still is 1280 x 720; one column or one row more gives null.
        EXPECT_EQ(CBgLoader::pLoadLz(400, CNPOINT(1281, 720), type), nullptr);
        EXPECT_EQ(CBgLoader::pLoadBin(402, CNPOINT(1280, 721), type), nullptr);
    }
    // The count is one past the last valid type and has to be refused, not used as an index.
    EXPECT_EQ(CBgLoader::pLoadLz(400, CNPOINT(1280, 720), CBgLoader::STILL_TYPE_COUNT), nullptr);

    // Two loads of one type: the same surface, now with the second picture and the rest cleared.
    CQuorSurface* still = CBgLoader::pLoadLz(400, CNPOINT(1280, 720), CBgLoader::STILL_TYPE_1);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->dwGetPixel(1279, 719), PixelOf(full, 1280, 1279, 719));
    // The smaller picture lands in the top left corner. Pixel (64, 0) is the first one to its
    // right and (1279, 719) held the first picture a moment ago, so zeros there show that the old
    // picture was cleared.
    EXPECT_EQ(CBgLoader::pLoadLz(401, CNPOINT(64, 32), CBgLoader::STILL_TYPE_1), still);
    EXPECT_EQ(still->dwGetPixel(0, 0), PixelOf(small, 64, 0, 0));
    EXPECT_EQ(still->dwGetPixel(63, 31), PixelOf(small, 64, 63, 31));
    EXPECT_EQ(still->dwGetPixel(64, 0), 0u);
    EXPECT_EQ(still->dwGetPixel(1279, 719), 0u);

    // From a plain resource.
    CQuorSurface* other = CBgLoader::pLoadBin(402, CNPOINT(64, 32), CBgLoader::STILL_TYPE_2);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->dwGetPixel(10, 20), PixelOf(small, 64, 10, 20));

    // Pictures that cannot be had.
    EXPECT_EQ(CBgLoader::pLoadLz(401, CNPOINT(64, 33), CBgLoader::STILL_TYPE_0), nullptr) << "too few pixels";
    EXPECT_EQ(CBgLoader::pLoadBin(402, CNPOINT(65, 32), CBgLoader::STILL_TYPE_0), nullptr) << "too few pixels";
    // Number 9 was not put into m_Resources, so both load paths must turn a failed lookup into
    // null.
    EXPECT_EQ(CBgLoader::pLoadLz(9, CNPOINT(64, 32), CBgLoader::STILL_TYPE_0), nullptr) << "no archive";
    EXPECT_EQ(CBgLoader::pLoadBin(9, CNPOINT(64, 32), CBgLoader::STILL_TYPE_0), nullptr) << "no resource";
    EXPECT_EQ(CBgLoader::pLoadBin(0xFFFFFFFFu, CNPOINT(64, 32), CBgLoader::STILL_TYPE_0), nullptr);

    CBgLoader::Term();
    // After Term the stills are gone, and a load fails even though resource 402 is still there.
    EXPECT_EQ(CBgLoader::pGetStillSurface(CBgLoader::STILL_TYPE_0), nullptr);
    EXPECT_EQ(CBgLoader::pLoadBin(402, CNPOINT(64, 32), CBgLoader::STILL_TYPE_0), nullptr);
}

class BmpSurfaceTest : public restest::ResourceFixture {};

TEST_F(BmpSurfaceTest, CopiesRectanglesOfARawImage)
{
    constexpr int32_t kW = 20;
    constexpr int32_t kH = 10;
    const Bytes image = restest::Pattern(kW * kH * 4, 3);
    struct SCase {
        CREGION from;
        CREGION to;
    };
    // A source rectangle narrower than the image must skip the rest of each row: the second case
    // starts at byte (2 * 20 + 3) * 4 = 172, reads 20 bytes and goes on 80 bytes after the row's
    // start. The third ends exactly at column 20 and row 10, the farthest allowed. The last is
    // valid only because the 1280 x 720 source is cut to 20 x 10 before it is checked against the
    // image.
    const SCase cases[] = {
        {CREGION(0, 0, kW, kH), CREGION(0, 0, kW, kH)},  // whole image in one read
        {CREGION(3, 2, 5, 4), CREGION(0, 0, 5, 4)},
        {CREGION(15, 6, 5, 4), CREGION(7, 1, 5, 4)},     // last columns and rows
        {CREGION(0, 0, 1280, 720), CREGION(2, 3, kW, kH)},  // the larger rectangle is cut to the smaller
    };
    for (const SCase& c : cases) {
        ovra::CByteArrayInputStream stream;
        ASSERT_TRUE(stream.Open(image.data(), 0, static_cast<uint32_t>(image.size())));
        // A null surface pointer asks the call to make the surface from the given allocator.
        CQuorSurface* surface = nullptr;
        ASSERT_TRUE(LayoutHelper::bLoadBMPSurface(&stream, surface, CNPOINT(kW, kH), c.from, c.to, &m_Heap, 1));
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->pGetAllocator(), &m_Heap);
        const int32_t w = std::min(c.from.width, c.to.width);
        const int32_t h = std::min(c.from.height, c.to.height);
        for (int32_t y = 0; y < surface->nGetHeight(); ++y) {
            for (int32_t x = 0; x < surface->nGetWidth(); ++x) {
                const bool inside = x >= c.to.x && x < c.to.x + w && y >= c.to.y && y < c.to.y + h;
                // Surface positions map back to the image by the offset between the two
                // rectangles. In the third case surface pixel (7, 1) comes from image pixel (15,
                // 6); whatever lies outside the target stays zero.
                const uint32_t expected =
                    inside ? PixelOf(image, kW, c.from.x + x - c.to.x, c.from.y + y - c.to.y) : 0u;
                ASSERT_EQ(surface->dwGetPixel(x, y), expected) << x << "," << y;
            }
        }
        // The surface belongs to the caller. Clear has to give its memory back, or the heap check
        // after the loop fails.
        surface->Clear();
    }
    EXPECT_EQ(m_Heap.GetUsedSize(), 0u);
}

TEST_F(BmpSurfaceTest, RefusesRectanglesOutsideTheImageOrSurfaceAndShortStreams)
{
    const Bytes image = restest::Pattern(8 * 8 * 4, 4);
    struct SCase {
        const char* what;
        CNPOINT imageSize;
        CREGION from;
        CREGION to;
        uint32_t streamBytes;
        bool fitsANewSurface;  // a surface made by the call is large enough for the to rectangle
    };
    // The image has 8 * 8 * 4 = 256 bytes. Columns 5 to 8 overrun its width of 8, 255 bytes are
    // one short, and row 50 of the tall image would start at byte 1600. The target at x = 13 ends
    // at 17: too wide for the 16 x 16 surface, but a new surface is made to fit.
    const SCase cases[] = {
        {"from past the right", CNPOINT(8, 8), CREGION(5, 0, 4, 4), CREGION(0, 0, 4, 4), 256, false},
        {"from above the top", CNPOINT(8, 8), CREGION(0, -1, 4, 4), CREGION(0, 0, 4, 4), 256, false},
        {"to past the surface", CNPOINT(8, 8), CREGION(0, 0, 4, 4), CREGION(13, 0, 4, 4), 256, true},
        {"stream shorter than the image", CNPOINT(8, 8), CREGION(0, 0, 8, 8), CREGION(0, 0, 8, 8), 255, false},
        {"image of no size", CNPOINT(0, 8), CREGION(0, 0, 4, 4), CREGION(0, 0, 4, 4), 256, false},
        {"rows past the stream", CNPOINT(8, 100), CREGION(0, 50, 8, 2), CREGION(0, 0, 8, 2), 256, false},
    };
    CQuorSurface existing;
    ASSERT_TRUE(existing.bCreateEmptyImage(16, 16, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1));
    for (const SCase& c : cases) {
        ovra::CByteArrayInputStream stream;
        ASSERT_TRUE(stream.Open(image.data(), 0, c.streamBytes));
        // Each case runs twice, first with a surface to be made and then with the existing one. A
        // refused call has to leave the pointer null.
        CQuorSurface* made = nullptr;
        EXPECT_EQ(LayoutHelper::bLoadBMPSurface(&stream, made, c.imageSize, c.from, c.to, &m_Heap, 0),
                  c.fitsANewSurface)
            << c.what;
        EXPECT_EQ(made != nullptr, c.fitsANewSurface) << c.what;
        if (made != nullptr) {
            // The new surface reaches to the right edge of the target rectangle: 13 + 4 = 17.
            EXPECT_EQ(made->nGetWidth(), 17) << c.what;
            made->Clear();
        }
        // The first call may have moved the read position, so the stream is rewound for the
        // second.
        stream.SkipFromStart(0);
        CQuorSurface* given = &existing;
        // No allocator is needed when a surface is given; a refusal must keep the caller's pointer
        // as it was.
        EXPECT_FALSE(LayoutHelper::bLoadBMPSurface(&stream, given, c.imageSize, c.from, c.to, nullptr, 0)) << c.what;
        EXPECT_EQ(given, &existing);
    }
    CQuorSurface* none = nullptr;
    ovra::CByteArrayInputStream stream;
    ASSERT_TRUE(stream.Open(image.data(), 0, 256));
    EXPECT_FALSE(LayoutHelper::bLoadBMPSurface(&stream, none, CNPOINT(8, 8), CREGION(0, 0, 8, 8),
                                               CREGION(0, 0, 8, 8), nullptr, 0))
        << "no surface and no allocator";
    EXPECT_FALSE(LayoutHelper::bLoadBMPSurface(nullptr, none, CNPOINT(8, 8), CREGION(0, 0, 8, 8),
                                               CREGION(0, 0, 8, 8), &m_Heap, 0));
    // Refused calls must leave nothing behind on the heap, not even a surface begun before the
    // failure.
    EXPECT_EQ(m_Heap.GetUsedSize(), 0u);
}

}  // namespace
