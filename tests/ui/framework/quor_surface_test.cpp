// Surfaces: empty images, texture containers read into surface arrays (and over a whole fill not yet
// written), giving objects back to their allocator, and the draw journal.
#include "ui/framework/quor_surface.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "core/fs/input_stream.h"
#include "content_builder/g1t_writer.h"
#include "core/memory/memory_allocator.h"
#include "gfx/resources/cafe_surface.h"
#include "platform/gx2/gx2_records.h"
#include "three_g1t_textures.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The shift runs from 24 down to 0, so the most significant byte is stored first: 0x47315447 goes
// out as 47 31 54 47.
void AppendBe32(Bytes& b, uint32_t v)
{
    for (int i = 3; i >= 0; --i) {
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

// Sides are held as powers of two because the container stores them so: {3, 2, 9, 0x11, true} is 8
// x 4 pixels in format 9, its image all 0x11. Each exponent must stay below 16, or it spills into
// the neighbouring field of the texture word.
struct STexture {
    uint32_t log2Width;
    uint32_t log2Height;
    uint32_t format;
    uint8_t fill;
    // Sets the texture's flag word in every version, but brings extra header bytes only from
    // version 0x30303630 on.
    bool extended;
};

// Bytes of a one-level texture's image as the GPU lays it out.
size_t ImageBytes(uint32_t log2Width, uint32_t log2Height, uint32_t format)
{
    // The size comes from the surface layout code itself, so padding and alignment are counted. It
    // starts zeroed and is checked with EXPECT, since ASSERT can't be used in a function that
    // returns a value.
    ovra::S_CAFE_RAW_SURFACE_SIZEDESC size = {};
    EXPECT_TRUE(ovra::CCafeSurface::GetSurfaceSizeAndAlign(&size, 1u << log2Width, 1u << log2Height, 1, 1,
                                                           static_cast<ovra::OVRA_PIXEL_FORMAT>(format),
                                                           ovra::OVRA_GD_MULTISAMPLE_NONE, ovra::OVRA_TEXTURE_TYPE_2D,
                                                           GX2_SURFACE_USE_TEXTURE));
    return size.size;
}

// A container of the given version with its textures; images (as laid out) filled with one byte
// each.
Bytes Container(uint32_t version, const std::vector<STexture>& textures)
{
    // The order of the appends is the format. Tests that patch single bytes compute their offsets
    // from it, so a word added or moved here shifts them too.
    Bytes out;
    AppendBe32(out, 0x47315447u);
    AppendBe32(out, version);
    AppendBe32(out, 0);
    // Counts the bytes of the fixed words: five words (20) at first, a sixth from 0x30303330 and a
    // seventh from 0x30303530. It must agree with the two conditional appends below.
    const uint32_t headerSize = version >= 0x30303530u ? 28 : (version >= 0x30303330u ? 24 : 20);
    // The stored size is 4 above the fixed words, so a reader that ignored this field and went on
    // straight after them would take the spare word for data.
    AppendBe32(out, headerSize + 4);  // one spare word
    AppendBe32(out, static_cast<uint32_t>(textures.size()));
    if (version >= 0x30303330u) {
        AppendBe32(out, 0);
    }
    if (version >= 0x30303530u) {
        AppendBe32(out, 8);  // attribute block
    }
    AppendBe32(out, 0xDEADBEEF);  // the spare header word
    // One word per texture stands between the header and the textures. All are zero, and the tests
    // still expect such containers to load.
    for (size_t i = 0; i < textures.size(); ++i) {
        AppendBe32(out, 0);
    }
    // The 8 bytes announced by the attribute word above; the two conditions must change together.
    if (version >= 0x30303530u) {
        AppendBe32(out, 0);
        AppendBe32(out, 0);
    }
    for (const STexture& t : textures) {
        // Level count 1 sits from bit 24, the format from bit 16, the width exponent from bit 12
        // and the height exponent from bit 8. For {3, 2, 9} the word is 0x01093200. The bits from
        // 28 up, the texture type, stay 0.
        AppendBe32(out, 1u << 24 | t.format << 16 | t.log2Width << 12 | t.log2Height << 8);
        AppendBe32(out, t.extended ? 1 : 0);
        // The first of the four words is the extended header's own size, 16 bytes with itself
        // included. Older versions get the flag without these bytes, so a reader that skipped them
        // there would lose its place in the image.
        if (t.extended && version >= 0x30303630u) {
            AppendBe32(out, 16);
            AppendBe32(out, 0);
            AppendBe32(out, 0);
            AppendBe32(out, 0);
        }
        out.insert(out.end(), ImageBytes(t.log2Width, t.log2Height, t.format), t.fill);
    }
    return out;
}

// Gives each test a heap of its own. Surfaces local to a test body are destroyed before TearDown
// runs, so what their destructors give back is counted, and any block still held fails the test.
class QuorSurfaceTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a heap that was not set up.
    void SetUp() override { ASSERT_TRUE(m_Heap.Init(m_Memory.get(), kHeapSize, 4, 4, 16)); }
    void TearDown() override { EXPECT_EQ(m_Heap.GetUsedSize(), 0u); }

    // Both references are read as well as written: a surfaces pointer that is not null on entry
    // makes the call fail. The stream ends with this function, so the surfaces can't lean on it
    // later.
    bool bCreate(const Bytes& bytes, CQuorSurface*& surfaces, uint32_t& count)
    {
        ovra::CByteArrayInputStream stream;
        stream.Open(bytes.data(), 0, static_cast<uint32_t>(bytes.size()));
        return CQuorSurface::bCreateFromStream(&stream, surfaces, count, &m_Heap);
    }

    static constexpr uint32_t kHeapSize = 1u << 20;
    // Declared before the heap so that it is destroyed after it. The bytes are left uninitialised;
    // nothing here makes them zero.
    std::unique_ptr<uint8_t[]> m_Memory{new uint8_t[kHeapSize]};
    ovra::CMemoryAllocator m_Heap;
};

TEST_F(QuorSurfaceTest, EmptyImagesAreClearedAndBounded)
{
    CQuorSurface surface;
    // A surface without an image has no texture element, so callers must test for null.
    EXPECT_EQ(surface.pGetTexElem(), nullptr);
    ASSERT_TRUE(surface.bCreateEmptyImage(4, 3, &m_Heap, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1));
    EXPECT_EQ(surface.nGetWidth(), 4);
    EXPECT_EQ(surface.nGetHeight(), 3);
    EXPECT_TRUE(surface.isRenderTarget());
    EXPECT_EQ(surface.pGetAllocator(), &m_Heap);
    EXPECT_NE(surface.pGetTexElem(), nullptr);
    uint32_t* pixels = nullptr;
    // Rows lie a pitch apart, at least a row of pixels.
    const uint32_t pitch = surface.pdwGetPixelDataAndLock(&pixels);
    // The pitch is in bytes: four pixels of four bytes need at least 16.
    ASSERT_GE(pitch, 16u);
    // The index below counts in words, so a pitch that is not a multiple of 4 would land between
    // pixels.
    ASSERT_EQ(pitch % 4, 0u);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            // With a pitch of 64 bytes, for example, pixel (3, 2) is word 2 * 64 / 4 + 3 = 35.
            EXPECT_EQ(pixels[y * pitch / 4 + x], 0u);
        }
    }
    EXPECT_EQ(surface.UnlockPixelData(), 1u);

    // Zero, negative and 8,193 are tried on each side or on one of them. Other tests create images
    // with a null allocator, so the refusal comes from the size.
    const int32_t sizes[][2] = {{0, 4}, {4, 0}, {-1, 4}, {8193, 1}, {1, 8193}};
    for (const auto& s : sizes) {
        EXPECT_FALSE(surface.bCreateEmptyImage(s[0], s[1], nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    }
    // The size is a good one here; COUNT, one past the last format, is what gets refused.
    EXPECT_FALSE(surface.bCreateEmptyImage(4, 4, nullptr, ovra::OVRA_PIXEL_FORMAT_COUNT, 0));
    surface.Destroy();
    // The pointer still holds the address from the earlier lock, so finding null shows that a
    // failed lock overwrites it rather than leaving a stale address behind.
    EXPECT_EQ(surface.pdwGetPixelDataAndLock(&pixels), 0u);
    EXPECT_EQ(pixels, nullptr);
    EXPECT_EQ(surface.UnlockPixelData(), 0u);
}

// A new picture filled whole before anyone reached it holds, byte for byte (the ends of its rows as
// well), what a picture cleared first and then filled holds, in pictures of many sizes made over
// memory left dirty.
TEST_F(QuorSurfaceTest, AWholeFillOfANewPictureLeavesTheBytesOfAClearThenAFill)
{
    const int32_t widths[] = {1, 2, 3, 5, 16, 31, 33, 64, 100, 186};
    const int32_t heights[] = {1, 2, 7, 32, 45};
    const uint32_t colours[] = {0x00000000u, 0xFF336699u, 0x80FFFFFFu};
    uint32_t paddedRows = 0;
    // Copies the whole image, row ends included, and does so before unlocking, while the address
    // is held. The lock also makes any fill still outstanding reach memory.
    auto picture = [](CQuorSurface& surface) {
        uint32_t* pixels = nullptr;
        surface.pdwGetPixelDataAndLock(&pixels);
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(pixels);
        Bytes copy(bytes, bytes + surface.uiGetImageBytes());
        surface.UnlockPixelData();
        return copy;
    };
    // Leaves 0xA5 in freed memory that a later allocation may be handed, so that a byte nobody
    // wrote can show up as a difference instead of passing for a zero.
    auto dirty = [](uint32_t bytes) {
        for (int32_t i = 0; i < 4; ++i) {
            uint8_t* block = new uint8_t[bytes];
            std::memset(block, 0xA5, bytes);
            delete[] block;
        }
    };
    for (const int32_t width : widths) {
        for (const int32_t height : heights) {
            for (const uint32_t colour : colours) {
                const CREGION whole(0, 0, width, height);
                CQuorSurface plain;
                ASSERT_TRUE(plain.bCreateEmptyImage(width, height, &m_Heap, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
                const uint32_t bytes = plain.uiGetImageBytes();
                uint32_t* pixels = nullptr;
                plain.pdwGetPixelDataAndLock(&pixels);  // the clear is written here, the fill after it
                plain.DrawFill(whole, colour, static_cast<DRAW_TYPE>(0), 0);
                plain.UnlockPixelData();
                const Bytes expected = picture(plain);
                // Adds 1 when a row is longer than its pixels, as when a width of 5 (20 bytes) has
                // a greater pitch. Without any such row the comparison would say nothing about row
                // ends.
                paddedRows += plain.uiGetPitchBytes() > 4u * width;
                plain.Destroy();

                dirty(bytes);
                CQuorSurface deferred;
                ASSERT_TRUE(deferred.bCreateEmptyImage(width, height, &m_Heap, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
                // No lock may come between the creation and this fill: a lock would write the
                // clear first, and both pictures would then be made the same way.
                deferred.DrawFill(whole, colour, static_cast<DRAW_TYPE>(0), 0);
                // Comparing the vectors checks the image sizes first and then each byte, padding
                // too.
                ASSERT_EQ(picture(deferred), expected) << width << " x " << height << ", colour " << colour;
            }
        }
    }
    EXPECT_GT(paddedRows, 0u) << "some pictures have rows longer than their pixels";
}

TEST_F(QuorSurfaceTest, ContainersOfEveryVersionGiveOneSurfacePerTexture)
{
    for (uint32_t version : {0x30303230u, 0x30303330u, 0x30303430u, 0x30303530u, 0x30303630u}) {
        // The first texture carries the extended flag in every version, so the older ones are
        // tried with the flag but no extended header. The sides are 8 x 4 and 2 x 16, unequal so
        // that swapped width and height would be noticed.
        const Bytes bytes = Container(version, {{3, 2, 9, 0x11, true}, {1, 4, 12, 0x22, false}});
        // Reset for each version, because creation refuses a pointer that already holds an array.
        CQuorSurface* surfaces = nullptr;
        uint32_t count = 0;
        ASSERT_TRUE(bCreate(bytes, surfaces, count)) << std::hex << version;
        ASSERT_EQ(count, 2u);
        EXPECT_EQ(surfaces[0].nGetWidth(), 8);
        EXPECT_EQ(surfaces[0].nGetHeight(), 4);
        // The last pixel of the 8 x 4 image. Four bytes of 0x11 read as one word give 0x11111111.
        EXPECT_EQ(surfaces[0].dwGetPixel(7, 3), 0x11111111u);
        EXPECT_EQ(surfaces[1].nGetWidth(), 2);
        EXPECT_EQ(surfaces[1].nGetHeight(), 16);
        EXPECT_EQ(surfaces[1].eGetFormat(), static_cast<ovra::OVRA_PIXEL_FORMAT>(12));
        // Images of formats other than 9, 96 and 98 are not taken: the surface stays cleared.
        EXPECT_EQ(surfaces[1].dwGetPixel(1, 15), 0u);
        EXPECT_FALSE(surfaces[0].isRenderTarget());
        // A surface of an array stays in it when cleared; the array goes back whole.
        surfaces[1].Clear();
        EXPECT_FALSE(surfaces[1].isImage());
        // The count is still 2 although one surface was cleared: the array is one allocation and
        // is given back with the count it was made with. Both arguments are reset.
        CQuorSurface::DestroyFromStream(surfaces, count);
        EXPECT_EQ(surfaces, nullptr);
        EXPECT_EQ(count, 0u);
        EXPECT_EQ(m_Heap.GetUsedSize(), 0u);
    }
}

TEST_F(QuorSurfaceTest, BrokenContainersMakeNoSurfaces)
{
    // Every case below is this container with one thing changed, so a refusal can be put down to
    // that change. The oldest version is used because its header is the shortest.
    const Bytes good = Container(0x30303230u, {{2, 2, 9, 1, false}, {2, 2, 9, 2, false}});
    struct SCase {
        const char* what;
        Bytes bytes;
    };
    std::vector<SCase> cases;
    // Overwrites one big-endian word in a copy, leaving the good container as it is for the next
    // case. The offset must leave four bytes before the end.
    auto with = [&good](size_t at, uint32_t value) {
        Bytes b = good;
        for (int i = 0; i < 4; ++i) {
            b[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
        }
        return b;
    };
    // Only the last byte of the magic differs, 0x48 for 0x47.
    cases.push_back({"magic", with(0, 0x47315448u)});
    cases.push_back({"version", with(4, 0x30303730u)});
    // The size field is at offset 12. This version has 20 bytes of fixed words, so 16 would put
    // the end of the header inside them.
    cases.push_back({"header size below its fields", with(12, 16)});
    cases.push_back({"no textures", with(16, 0)});
    cases.push_back({"too many textures", with(16, 0x10000000u)});
    cases.push_back({"more textures than present", with(16, 3)});
    // One byte short: the first image is complete, so the surface already read must be given back
    // too.
    cases.push_back({"cut in the second image", Bytes(good.begin(), good.end() - 1)});
    // Ten bytes end in the middle of the third word.
    cases.push_back({"cut in the header", Bytes(good.begin(), good.begin() + 10)});
    // 20 bytes of fixed words and the spare word make 24; two words, one per texture, put the
    // first texture at 32.
    const size_t firstTexture = 24 + 8;
    // The same 4 x 4 texture in format 9, but with type 1 in the top four bits: 0x11092200 in
    // place of 0x01092200.
    cases.push_back({"cube texture", with(firstTexture, 1u << 28 | 1u << 24 | 9u << 16 | 2u << 12 | 2u << 8)});
    // Two levels are not refused as such, since the files in the last test have them. Here the
    // count says two while the bytes hold one level per texture.
    cases.push_back({"two mip levels", with(firstTexture, 2u << 24 | 9u << 16 | 2u << 12 | 2u << 8)});
    // An exponent of 13 makes the width 8,192.
    cases.push_back({"side above 4,096", with(firstTexture, 1u << 24 | 9u << 16 | 13u << 12 | 2u << 8)});
    const Bytes extended = Container(0x30303630u, {{2, 2, 9, 1, true}});
    Bytes badExtended = extended;
    // 32 bytes of header with its spare word, 4 for the one texture's word, 8 of attributes and 8
    // of texture header lead to the extended size. The 3 picks its lowest byte, turning 16 into 8.
    badExtended[32 + 4 + 8 + 8 + 3] = 8;  // extended header size below 12
    cases.push_back({"extended header too small", badExtended});
    for (const SCase& c : cases) {
        CQuorSurface* surfaces = nullptr;
        uint32_t count = 0;
        EXPECT_FALSE(bCreate(c.bytes, surfaces, count)) << c.what;
        EXPECT_EQ(surfaces, nullptr) << c.what;
        EXPECT_EQ(count, 0u) << c.what;
        // Checked after each case, so that a leak is reported under the case that made it.
        EXPECT_EQ(m_Heap.GetUsedSize(), 0u) << c.what;
    }

    // An array already held, or no allocator, is refused.
    CQuorSurface* surfaces = nullptr;
    uint32_t count = 0;
    ASSERT_TRUE(bCreate(good, surfaces, count));
    // A second pointer to the same array. The refused call must leave it alone, and the array is
    // given back once, through the first pointer.
    CQuorSurface* again = surfaces;
    uint32_t againCount = count;
    EXPECT_FALSE(bCreate(good, again, againCount));
    ovra::CByteArrayInputStream stream;
    stream.Open(good.data(), 0, static_cast<uint32_t>(good.size()));
    CQuorSurface* none = nullptr;
    uint32_t noneCount = 0;
    // The stream is a good one and the pointer is null, so the missing allocator is the reason for
    // the refusal.
    EXPECT_FALSE(CQuorSurface::bCreateFromStream(&stream, none, noneCount, nullptr));
    CQuorSurface::DestroyFromStream(surfaces, count);
    CQuorSurface::DestroyFromStream(none, noneCount);
}

// One texture from a stream answers true whatever the stream held: its callers judge by the image.
TEST_F(QuorSurfaceTest, OneTextureFromABrokenStreamAnswersTrueAndLeavesNoImage)
{
    const Bytes good = Container(0x30303230u, {{2, 2, 9, 1, false}, {2, 2, 9, 2, false}});
    const size_t firstTexture = 24 + 8;
    Bytes magic = good;
    magic[0] = 'X';
    Bytes cube = good;
    // The texture word is big-endian, so its first byte holds the type above the level count: 0x01
    // becomes 0x11, still one level.
    cube[firstTexture] = 0x11;  // type 1
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"magic", magic},
        {"cut in the header", Bytes(good.begin(), good.begin() + 10)},
        {"cube texture", cube},
        {"cut in the first image", Bytes(good.begin(), good.begin() + firstTexture + 8 + 4)},
    };
    for (const auto& c : cases) {
        CQuorSurface one;
        ovra::CByteArrayInputStream stream;
        stream.Open(c.bytes.data(), 0, static_cast<uint32_t>(c.bytes.size()));
        // The result can't tell success from failure; a caller has to ask isImage() afterwards.
        EXPECT_TRUE(one.bCreateOneTexFromStream(&stream)) << c.what;
        EXPECT_FALSE(one.isImage()) << c.what;
    }
    CQuorSurface none;
    EXPECT_TRUE(none.bCreateOneTexFromStream(nullptr));
    EXPECT_FALSE(none.isImage());
}

// The operations kept without effect answer their fixed results and leave the surface as it was.
TEST_F(QuorSurfaceTest, OperationsWithoutEffectAnswerTheirFixedResultsAndChangeNothing)
{
    CQuorSurface surface;
    uint32_t pixels[4] = {1, 2, 3, 4};
    // Tried first without an image: the call must neither make one nor keep the allocator it was
    // handed.
    EXPECT_FALSE(surface.bCreateImageFromPixelData(CNPOINT(2, 2), 2, pixels, &m_Heap));
    EXPECT_FALSE(surface.isImage());
    EXPECT_EQ(surface.pGetAllocator(), nullptr);

    // Made without an allocator, so that the check at the end would notice if the refused call
    // below had stored the heap.
    ASSERT_TRUE(surface.bCreateEmptyImage(4, 3, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    EXPECT_FALSE(surface.bCreateImageFromPixelData(CNPOINT(2, 2), 2, pixels, &m_Heap));
    EXPECT_TRUE(surface.bSavePixelData());
    EXPECT_TRUE(surface.bSavePixelDataWithZAlphaBuffer());
    EXPECT_TRUE(surface.bCreateTexture(CQuorSurface::SCreateTextureParameter{}));
    EXPECT_FALSE(surface.bResize(CNPOINT(8, 8)));
    EXPECT_FALSE(surface.bResizeWithCuttingSpace());
    EXPECT_EQ(surface.ptGetCuttingSpaceSize(), CNPOINT(0, 0));
    EXPECT_TRUE(CQuorSurface::bCheckDrawMethod(0xFFFFFFFFu));
    EXPECT_EQ(surface.nGetWidth(), 4);
    EXPECT_EQ(surface.nGetHeight(), 3);
    EXPECT_EQ(surface.dwGetPixel(0, 0), 0u);
    EXPECT_EQ(surface.pGetAllocator(), nullptr);
}

// A pixel is read only from a picture of one word a pixel: a block-compressed or narrower picture
// answers 0 everywhere, its last pixel too (read as words it would lie past the picture's end).
TEST_F(QuorSurfaceTest, APixelIsReadOnlyFromAPictureOfOneWordAPixel)
{
    const struct {
        ovra::OVRA_PIXEL_FORMAT eFormat;
        int32_t nWidth;
        int32_t nHeight;
        bool bWords;
    } cases[] = {
        {ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 8, 4, true},
        {ovra::OVRA_PIXEL_FORMAT_LINEAR_R8G8B8A8, 8, 4, true},
        {ovra::OVRA_PIXEL_FORMAT_BC1, 64, 1024, false},
        {ovra::OVRA_PIXEL_FORMAT_BC2, 64, 64, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.eFormat));
        CQuorSurface surface;
        ASSERT_TRUE(surface.bCreateImage(c.nWidth, c.nHeight, 0, nullptr, c.eFormat, 0));
        EXPECT_EQ(bSurfaceHasPixelWords(surface), c.bWords);
        uint32_t* pixels = nullptr;
        const uint32_t pitch = surface.pdwGetPixelDataAndLock(&pixels);
        ASSERT_NE(pixels, nullptr);
        // Block formats store 4 x 4 pixels as one block, so 1,024 pixel rows are 256 rows of
        // blocks. Using the pixel height in the memset would write past the image.
        const uint32_t rows = ovra::bPixelFormatBlock(c.eFormat) ? static_cast<uint32_t>(c.nHeight) / 4u
                                                                 : static_cast<uint32_t>(c.nHeight);
        std::memset(pixels, 0xA5, static_cast<size_t>(pitch) * rows);
        surface.UnlockPixelData();
        // The memory is all 0xA5 in every case, so a 0 for the block formats comes from the format
        // check and not from the contents. For BC1 at 64 x 1,024 with unpadded rows of 128 bytes,
        // the last pixel read as a word would lie at byte 131,196 of 32,768.
        const uint32_t inside = c.bWords ? 0xA5A5A5A5u : 0u;
        EXPECT_EQ(surface.dwGetPixel(0, 0), inside);
        EXPECT_EQ(surface.dwGetPixel(c.nWidth - 1, 0), inside);
        EXPECT_EQ(surface.dwGetPixel(c.nWidth - 1, c.nHeight - 1), inside);
        // One column past the last is outside the picture and answers 0, whatever bytes lie there.
        EXPECT_EQ(surface.dwGetPixel(c.nWidth, c.nHeight - 1), 0u);
    }
}

// A destroyed surface forgets what was set on its texture element: an image made in it afterwards
// has the element of a new surface.
TEST_F(QuorSurfaceTest, ADestroyedSurfaceForgetsItsTextureSettings)
{
    CQuorSurface surface;
    ASSERT_TRUE(surface.bCreateEmptyImage(8, 4, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    // A default-constructed element is the reference, so the test needs no default values of its
    // own.
    const ovra::S_CAFE_TEXCTX_ELEM fresh;
    ovra::S_CAFE_TEXCTX_ELEM* element = surface.pGetTexElem();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->options, fresh.options);
    element->SetTexFilterMode(static_cast<ovra::OVRA_GD_TEXFILTER>(1), static_cast<ovra::OVRA_GD_TEXFILTER>(1),
                              static_cast<ovra::OVRA_GD_MIPFILTER>(1));
    element->SetMipLodBias(2.5f);
    element->SetMinMipLevel(3);
    element->SetNeedReload();
    // Guards the test itself: had the setters left the options alone, the comparison after the
    // second creation would pass without showing anything.
    ASSERT_NE(element->options, fresh.options);

    surface.Destroy();
    EXPECT_EQ(surface.pGetTexElem(), nullptr);
    ASSERT_TRUE(surface.bCreateEmptyImage(8, 4, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    // Fetched anew, since the surface had no element after Destroy and the earlier pointer must
    // not be used.
    element = surface.pGetTexElem();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->options, fresh.options);
    EXPECT_EQ(element->flags, fresh.flags);
    EXPECT_EQ(element->lodBias, fresh.lodBias);
    EXPECT_EQ(element->sampler.lodBias, fresh.sampler.lodBias);
    EXPECT_EQ(element->sampler.minLod, fresh.sampler.minLod);
    EXPECT_EQ(element->sampler.magFilter, fresh.sampler.magFilter);
    EXPECT_EQ(element->updater.isPending(), fresh.updater.isPending());
    EXPECT_EQ(element->updater.uiGetKind(), fresh.updater.uiGetKind());
    EXPECT_EQ(element->memory, nullptr);
}

TEST_F(QuorSurfaceTest, ClearGivesTheObjectBackOnceAndDrawsAreRecorded)
{
    // The object itself lies in the heap, as well as being given that heap as its allocator.
    void* block = m_Heap.Alloc(sizeof(CQuorSurface), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    CQuorSurface* owned = new (block) CQuorSurface();
    ASSERT_TRUE(owned->bCreateEmptyImage(8, 8, &m_Heap, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    // Returns the object's own block along with its image, so the pointer is dead afterwards. A
    // delete or destructor call here would release it a second time.
    owned->Clear();
    EXPECT_EQ(m_Heap.GetUsedSize(), 0u);

    CQuorSurface embedded;
    ASSERT_TRUE(embedded.bCreateEmptyImage(8, 8, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    // With no allocator there is no block to give back: the object stays with the test and just
    // notes that it was returned.
    embedded.Clear();
    EXPECT_TRUE(embedded.isReturned());
    EXPECT_FALSE(embedded.isImage());

    CQuorSurface source;
    CQuorSurface target;
    // Neither surface has an image; the draw is recorded all the same. Both regions are 3 by 4,
    // which gives access mode 0.
    target.DrawSurfaceCopy(&source, CREGION(1, 2, 3, 4), CREGION(5, 6, 3, 4), 0);
    EXPECT_EQ(target.uiGetDrawCount(), 1u);
    EXPECT_EQ(target.GetLastDraw().pSource, &source);
    EXPECT_EQ(target.GetLastDraw().rcSource, CREGION(1, 2, 3, 4));
    EXPECT_EQ(target.GetLastDraw().rcDestination, CREGION(5, 6, 3, 4));
    EXPECT_EQ(target.GetLastDraw().eAccessMode, 0);
    EXPECT_EQ(target.GetLastDraw().dwColour, CQuorSurface::kNeutralColour);
    // From 3 by 4 to 6 by 8 the sizes differ, and the recorded mode becomes 1. The last argument
    // shows up as isNoWait.
    target.DrawSurfaceCopy(&source, CREGION(0, 0, 3, 4), CREGION(0, 0, 6, 8), 1);
    EXPECT_EQ(target.GetLastDraw().eAccessMode, 1) << "stretched";
    EXPECT_EQ(target.GetLastDraw().isNoWait, 1);
    CQuorSurface::SDrawParameter param;
    param.byAlpha = 128;
    target.DrawSurface(param);
    EXPECT_EQ(target.uiGetDrawCount(), 3u);
    EXPECT_EQ(target.GetLastDraw().byAlpha, 128);
}

// Whether every byte of the surface's image is value.
bool isImageAll(CQuorSurface& surface, uint8_t value)
{
    uint32_t* pixels = nullptr;
    surface.pdwGetPixelDataAndLock(&pixels);
    const auto* bytes = reinterpret_cast<const uint8_t*>(pixels);
    // A surface without an image, or with an empty one, answers false, so a failed load can't pass
    // as a picture of the expected bytes.
    bool all = bytes != nullptr && surface.uiGetImageBytes() != 0;
    for (uint32_t i = 0; all && i < surface.uiGetImageBytes(); ++i) {
        all = bytes[i] == value;
    }
    // Reached on every path, also after a failed lock, where unlocking merely answers 0. Locking
    // counts as a change to the picture, so this helper moves its change count.
    surface.UnlockPixelData();
    return all;
}

TEST_F(QuorSurfaceTest, StreamImagesAreTakenWholeForFormats9And96And98Only)
{
    // Four different fills and three different shapes, so that a swapped or shifted image is
    // noticed. Exponents {4, 3} are 16 x 8.
    const Bytes bytes = Container(0x30303630u, {{3, 3, 9, 0x11, false},
                                                {4, 3, 96, 0x22, true},
                                                {3, 4, 98, 0x33, false},
                                                {3, 3, 12, 0x44, false}});
    CQuorSurface* surfaces = nullptr;
    uint32_t count = 0;
    ASSERT_TRUE(bCreate(bytes, surfaces, count));
    ASSERT_EQ(count, 4u);
    const struct {
        int32_t nWidth, nHeight, nFormat;
        uint8_t byFill;
    } expected[] = {{8, 8, 9, 0x11}, {16, 8, 96, 0x22}, {8, 16, 98, 0x33}, {8, 8, 12, 0}};
    // The texture in format 12 still gets a surface of its size and format, but its fill of 0x44
    // must not appear: its bytes stay 0.
    for (uint32_t i = 0; i < count; ++i) {
        EXPECT_EQ(surfaces[i].nGetWidth(), expected[i].nWidth) << i;
        EXPECT_EQ(surfaces[i].nGetHeight(), expected[i].nHeight) << i;
        EXPECT_EQ(surfaces[i].eGetFormat(), expected[i].nFormat) << i;
        EXPECT_TRUE(isImageAll(surfaces[i], expected[i].byFill)) << i;
    }
    CQuorSurface::DestroyFromStream(surfaces, count);

    // One texture: the first, not a render target.
    CQuorSurface one;
    ovra::CByteArrayInputStream stream;
    stream.Open(bytes.data(), 0, static_cast<uint32_t>(bytes.size()));
    ASSERT_TRUE(one.bCreateOneTexFromStream(&stream));
    EXPECT_EQ(one.nGetWidth(), 8);
    EXPECT_FALSE(one.isRenderTarget());
    EXPECT_TRUE(isImageAll(one, 0x11));
}

TEST_F(QuorSurfaceTest, ReloadsCopyOnlyIntoSurfacesOfTheTexturesSizeAndFormat)
{
    const Bytes bytes = Container(0x30303230u, {{3, 3, 9, 0x5A, false}, {4, 4, 96, 0x6B, false}});
    struct SCase {
        const char* pszWhat;
        int32_t nWidth0, nHeight0, nFormat0;  // the second surface is always 16 x 16 in format 96
        uint32_t uiCount;
        bool bOk;
        // Kept apart from the result so that a failed reload can be checked for having left the
        // first surface untouched.
        bool bFirstLoaded;
    };
    const SCase cases[] = {
        {"both match", 8, 8, 9, 2, true, true},
        {"only the first asked for", 8, 8, 9, 1, true, true},
        {"first too wide", 16, 8, 9, 2, false, false},
        {"first too short", 8, 4, 9, 2, false, false},
        {"first in another format", 8, 8, 12, 2, false, false},
        {"more surfaces than textures", 8, 8, 9, 3, false, false},
    };
    for (const SCase& c : cases) {
        // Three real surfaces even though the stream has two textures, so a count of 3 never
        // reaches past the array.
        CQuorSurface surfaces[3];
        ASSERT_TRUE(surfaces[0].bCreateImage(c.nWidth0, c.nHeight0, 0, nullptr,
                                             static_cast<ovra::OVRA_PIXEL_FORMAT>(c.nFormat0), 0));
        ASSERT_TRUE(surfaces[1].bCreateImage(16, 16, 0, nullptr, ovra::OVRA_PIXEL_FORMAT_BC1, 0));
        ASSERT_TRUE(surfaces[2].bCreateImage(16, 16, 0, nullptr, ovra::OVRA_PIXEL_FORMAT_BC1, 0));
        ovra::CByteArrayInputStream stream;
        stream.Open(bytes.data(), 0, static_cast<uint32_t>(bytes.size()));
        EXPECT_EQ(CQuorSurface::bLoadFromStream(&stream, surfaces, c.uiCount), c.bOk) << c.pszWhat;
        EXPECT_EQ(isImageAll(surfaces[0], 0x5A), c.bFirstLoaded) << c.pszWhat;
        // The second surface changes only when the reload succeeds and asks for it; with a count
        // of 1 it is left as it was.
        EXPECT_EQ(isImageAll(surfaces[1], 0x6B), c.bOk && c.uiCount > 1) << c.pszWhat;
    }
    ovra::CByteArrayInputStream stream;
    stream.Open(bytes.data(), 0, static_cast<uint32_t>(bytes.size()));
    EXPECT_FALSE(CQuorSurface::bLoadFromStream(&stream, nullptr, 1));
}

// Surfaces the caller owns take a stream of exactly their count of textures; a stream of another
// count, or a broken one, leaves none of them an image.
TEST_F(QuorSurfaceTest, OwnSurfacesTakeAStreamOfTheirCountOnly)
{
    const Bytes two = Container(0x30303230u, {{3, 3, 9, 0x5A, false}, {4, 4, 96, 0x6B, false}});
    Bytes broken = two;
    // Cuts the end off the second image while the first stays whole, so the failure comes after
    // one texture could already be read.
    broken.resize(broken.size() - 8);
    struct SCase {
        const char* pszWhat;
        const Bytes* pBytes;
        uint32_t uiCount;
        bool bOk;
    };
    const SCase cases[] = {
        {"two into two", &two, 2, true},
        {"two into one", &two, 1, false},
        {"two into three", &two, 3, false},
        {"the second image cut short", &broken, 2, false},
    };
    for (const SCase& c : cases) {
        CQuorSurface surfaces[3];
        ovra::CByteArrayInputStream stream;
        stream.Open(c.pBytes->data(), 0, static_cast<uint32_t>(c.pBytes->size()));
        EXPECT_EQ(CQuorSurface::bCreateFromStreamInto(&stream, surfaces, c.uiCount), c.bOk) << c.pszWhat;
        for (const CQuorSurface& surface : surfaces) {
            // The address comparison is true for the first uiCount surfaces. After a failure none
            // may hold an image, and after a success those beyond the count stay empty.
            EXPECT_EQ(surface.isImage(), c.bOk && &surface < surfaces + c.uiCount) << c.pszWhat;
        }
        if (c.bOk) {
            EXPECT_TRUE(isImageAll(surfaces[0], 0x5A)) << c.pszWhat;
            EXPECT_TRUE(isImageAll(surfaces[1], 0x6B)) << c.pszWhat;
        }
    }
    EXPECT_FALSE(CQuorSurface::bCreateFromStreamInto(nullptr, nullptr, 0));
}

// The picture's change count moves with whatever may change the picture and stays while it is only
// read or drawn from.
TEST_F(QuorSurfaceTest, ThePicturesChangeCountMovesWithEveryChange)
{
    struct SCase {
        const char* pszWhat;
        // A plain function pointer, so the actions below can't capture anything; what they need is
        // passed in or built inside.
        void (*act)(CQuorSurface& surface, CQuorSurface& other);
        bool bMoves;
    };
    const SCase cases[] = {
        {"a pixel read", [](CQuorSurface& s, CQuorSurface&) { static_cast<void>(s.dwGetPixel(1, 1)); }, false},
        {"drawn from", [](CQuorSurface& s, CQuorSurface& o) { o.DrawSurfaceCopy(&s, CREGION(0, 0, 4, 4), CNPOINT(0, 0), 0); },
         false},
        {"filled", [](CQuorSurface& s, CQuorSurface&) { s.DrawFill(CREGION(0, 0, 2, 2), 0xFF00FF00u, static_cast<DRAW_TYPE>(0), 0); },
         true},
        {"filled whole", [](CQuorSurface& s, CQuorSurface&) { s.DrawFillClear(0); }, true},
        {"locked", [](CQuorSurface& s, CQuorSurface&) { s.LockPixelData(); s.UnlockPixelData(); }, true},
        {"made again", [](CQuorSurface& s, CQuorSurface&) {
             static_cast<void>(s.bCreateImage(8, 8, 0, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
         },
         true},
        {"destroyed", [](CQuorSurface& s, CQuorSurface&) { s.Destroy(); }, true},
        {"reloaded", [](CQuorSurface& s, CQuorSurface&) {
             // An 8 x 8 texture in format 9, to match the surface, as a reload into another size
             // or format is refused.
             const Bytes bytes = Container(0x30303230u, {{3, 3, 9, 0x5A, false}});
             ovra::CByteArrayInputStream stream;
             stream.Open(bytes.data(), 0, static_cast<uint32_t>(bytes.size()));
             EXPECT_TRUE(CQuorSurface::bLoadFromStream(&stream, &s, 1));
         },
         true},
    };
    for (const SCase& c : cases) {
        CQuorSurface surface;
        CQuorSurface other;
        ASSERT_TRUE(surface.bCreateEmptyImage(8, 8, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
        ASSERT_TRUE(other.bCreateEmptyImage(8, 8, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
        // Taken once both surfaces have their images, so the changes made by creation are not
        // counted.
        const uint32_t before = surface.uiGetPictureChanges();
        c.act(surface, other);
        // Only the difference is checked, not by how much the count moves. For the draw, it is the
        // source whose count must stay.
        EXPECT_EQ(surface.uiGetPictureChanges() != before, c.bMoves) << c.pszWhat;
    }
}

TEST_F(QuorSurfaceTest, AReloadReplacesAWholeFillNotYetWritten)
{
    const Bytes bytes = Container(0x30303230u, {{3, 3, 9, 0x5A, false}});
    CQuorSurface surface;
    ASSERT_TRUE(surface.bCreateImage(8, 8, 0, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    // Covers the whole picture, so writing it can be put off. The reload must drop it; otherwise
    // the next lock would write 0xFF over the loaded 0x5A.
    surface.DrawFill(CREGION(0, 0, 8, 8), 0xFFFFFFFFu, static_cast<DRAW_TYPE>(0), 0);
    ovra::CByteArrayInputStream stream;
    stream.Open(bytes.data(), 0, static_cast<uint32_t>(bytes.size()));
    ASSERT_TRUE(CQuorSurface::bLoadFromStream(&stream, &surface, 1));
    EXPECT_TRUE(isImageAll(surface, 0x5A));
}

// Files of the content builder's G1T writer: each image comes through byte for byte as the writer
// laid it out, in all three formats the surfaces take, with mip levels after the top one skipped.
TEST_F(QuorSurfaceTest, WrittenFilesOfFormats9And96And98LoadAsWritten)
{
    // Two levels each: a gradient, then a half-size level the surface skips.
    const std::vector<content_builder::SG1TTexture> textures = three_g1t_textures::ThreeG1TTextures(2);
    Bytes file;
    ASSERT_TRUE(content_builder::bBuildG1T(textures, &file));
    CQuorSurface* surfaces = nullptr;
    uint32_t count = 0;
    ASSERT_TRUE(bCreate(file, surfaces, count));
    ASSERT_EQ(count, 3u);
    for (uint32_t i = 0; i < count; ++i) {
        // A copy cut down to its top level, so the writer lays out just the image that the surface
        // is expected to hold.
        content_builder::SG1TTexture top = textures[i];
        top.levels.resize(1);
        Bytes image;
        ASSERT_TRUE(content_builder::bBuildG1TImage(top, &image));
        // Must be fatal: with unequal sizes the memcmp below could read past the end of the
        // surface's image.
        ASSERT_EQ(surfaces[i].uiGetImageBytes(), image.size()) << i;
        uint32_t* pixels = nullptr;
        surfaces[i].pdwGetPixelDataAndLock(&pixels);
        EXPECT_EQ(std::memcmp(pixels, image.data(), image.size()), 0) << i;
        surfaces[i].UnlockPixelData();
    }
    CQuorSurface::DestroyFromStream(surfaces, count);
}

}  // namespace
