// G1T files through the device: generated files load into texture contexts whose locked levels
// give back the bytes written and whose sampler options are the file's; level trimming; attribute
// chains per texture; every bad or truncated file refused with nothing allocated. Then the device's
// textures, render targets, cubes and surfaces with their memory placement.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "content_builder/g1t_writer.h"
#include "core/fs/input_stream.h"
#include "core/system/cafe_system.h"
#include "device_fixture.h"
#include "gfx/device/cafe_g1t.h"
#include "gfx/resources/cafe_cube_texture.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_tex_context.h"
#include "gfx/resources/cafe_texture.h"
#include "platform/gx2/gx2_calls.h"

namespace g1t_texture_test {

using content_builder::Bytes;
using content_builder::SG1TTexture;
using namespace ovra;

// Pixels of a w x h level that differ by level and place.
Bytes LevelPixels(uint32_t width, uint32_t height, uint32_t seed)
{
    Bytes out(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<uint8_t>(i * 13 + seed * 71 + (i >> 8));
    }
    return out;
}

SG1TTexture Texture(uint32_t format, uint32_t log2W, uint32_t log2H, uint32_t levels)
{
    SG1TTexture t;
    t.uiFormat = format;
    t.uiLog2Width = log2W;
    t.uiLog2Height = log2H;
    for (uint32_t l = 0; l < levels; ++l) {
        const uint32_t w = (1u << log2W) >> l;
        const uint32_t h = (1u << log2H) >> l;
        t.levels.push_back(LevelPixels(w != 0 ? w : 1, h != 0 ? h : 1, l + format));
    }
    return t;
}

// The three textures the tests load: a UI surface (one RGBA8 level), a BC1 chain, a BC3 texture
// with its sampler settings and an extended header.
std::vector<SG1TTexture> SampleTextures()
{
    SG1TTexture ui = Texture(content_builder::kG1TFormatRGBA8, 3, 2, 1);
    SG1TTexture bc1 = Texture(content_builder::kG1TFormatBC1, 4, 4, 3);
    bc1.uiWord1 = content_builder::uiG1TWord1(0, 2, 3, 0, 1, 1, 4, 0);
    SG1TTexture bc3 = Texture(content_builder::kG1TFormatBC3, 5, 3, 2);
    bc3.uiWord1 = content_builder::uiG1TWord1(2, 0, 1, 1, 0, 2, 7, 0);
    bc3.fLodBias = 2.5f;
    bc3.uiExtendedFlags = 1u << 28 | 1u;  // smallest mip 1, sRGB
    return {ui, bc1, bc3};
}

class G1TContextTest : public device_fixture::GraphicsDeviceFixture {
protected:
    void SetUp() override
    {
        GraphicsDeviceFixture::SetUp();
        m_pDevice = pCreate();
        ASSERT_NE(m_pDevice, nullptr);
    }

    CCafeTexContext* pLoad(const Bytes& file, uint32_t skip = 0, uint32_t maxLevel = 0xFFFFFFFFu)
    {
        CByteArrayInputStream stream;
        EXPECT_TRUE(stream.Open(file.data(), 0, static_cast<uint32_t>(file.size())));
        return skip == 0 && maxLevel == 0xFFFFFFFFu ? m_pDevice->CreateTexContext(&stream)
                                                    : m_pDevice->CreateTexContext(&stream, skip, maxLevel);
    }

    CCafeGraphicsDevice* m_pDevice = nullptr;
};

TEST_F(G1TContextTest, AGeneratedFileLoadsAndItsLevelsLockBackAsWritten)
{
    const std::vector<SG1TTexture> textures = SampleTextures();
    Bytes file;
    ASSERT_TRUE(content_builder::bBuildG1T(textures, &file));
    const uint32_t used = m_Allocator.GetUsedSize();
    CCafeTexContext* context = pLoad(file);
    ASSERT_NE(context, nullptr);
    ASSERT_EQ(context->uiGetCount(), 3u);
    ASSERT_NE(context->pGetMaster(), nullptr);
    EXPECT_EQ(context->uiGetRefCount(), 1u);
    for (uint32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        S_CAFE_TEXCTX_ELEM* element = context->pGetHandle(i);
        ASSERT_EQ(element, context->pGetMaster()->pGetElement(i));
        const SG1TTexture& t = textures[i];
        EXPECT_EQ(element->eGetType(), OVRA_TEXTURE_TYPE_2D);
        EXPECT_EQ(element->eGetFormat(), static_cast<OVRA_PIXEL_FORMAT>(t.uiFormat));
        EXPECT_EQ(element->width, 1u << t.uiLog2Width);
        EXPECT_EQ(element->height, 1u << t.uiLog2Height);
        EXPECT_EQ(element->uiGetMipCount(), t.levels.size());
        EXPECT_EQ(element->attributes, nullptr);
        // The whole chain, level 0 first, is the writer's image byte for byte.
        Bytes image;
        ASSERT_TRUE(content_builder::bBuildG1TImage(t, &image));
        ASSERT_EQ(element->totalSize, image.size());
        auto* level0 = static_cast<uint8_t*>(element->Lock(0, 0));
        ASSERT_NE(level0, nullptr);
        EXPECT_EQ(std::memcmp(level0, image.data(), image.size()), 0);
        element->Unlock();
    }
    // Sampler options come from the header words; the mip filter only with more than one level.
    const S_CAFE_TEXCTX_ELEM* ui = context->pGetHandle(0);
    EXPECT_EQ(ui->eGetMipFilter(), OVRA_GD_MIPFILTER_NONE);
    EXPECT_EQ(ui->eGetAddrU(), OVRA_GD_TEXADDRESS_WRAP);
    const S_CAFE_TEXCTX_ELEM* bc1 = context->pGetHandle(1);
    EXPECT_EQ(bc1->eGetAddrV(), OVRA_GD_TEXADDRESS_MIRROR);
    EXPECT_EQ(bc1->eGetAddrW(), OVRA_GD_TEXADDRESS_BORDER);
    EXPECT_EQ(bc1->eGetMagFilter(), OVRA_GD_TEXFILTER_POINT);
    EXPECT_EQ(bc1->eGetMinFilter(), OVRA_GD_TEXFILTER_LINEAR);
    EXPECT_EQ(bc1->eGetMipFilter(), OVRA_GD_MIPFILTER_POINT);
    EXPECT_EQ(bc1->eGetAniso(), OVRA_GD_ANISOTROPIC_8);
    EXPECT_EQ(bc1->eGetColorSpace(), OVRA_GD_COLOR_SPACE_LINEAR);
    const S_CAFE_TEXCTX_ELEM* bc3 = context->pGetHandle(2);
    EXPECT_EQ(bc3->eGetAddrU(), OVRA_GD_TEXADDRESS_MIRROR);
    EXPECT_EQ(bc3->eGetMipFilter(), OVRA_GD_MIPFILTER_LINEAR);
    EXPECT_EQ(bc3->eGetAniso(), OVRA_GD_ANISOTROPIC_16);
    EXPECT_EQ(bc3->lodBias, 2.5f);
    EXPECT_EQ(bc3->uiGetMinMipLevel(), 1u);
    EXPECT_EQ(bc3->eGetColorSpace(), OVRA_GD_COLOR_SPACE_SRGB);
    EXPECT_EQ(bc3->texture.surface.format, static_cast<uint32_t>(GX2_SURFACE_FORMAT_T_BC3_SRGB));

    // The last reference frees the context, the master and every image.
    EXPECT_TRUE(bReleaseResource(context));
    EXPECT_EQ(m_Allocator.GetUsedSize(), used);
}

TEST_F(G1TContextTest, EveryVersionLoadsItsTexturesInFileOrder)
{
    const std::vector<SG1TTexture> textures = SampleTextures();
    std::vector<content_builder::SG1TRawTexture> raw(textures.size());
    for (std::size_t i = 0; i < textures.size(); ++i) {
        ASSERT_TRUE(content_builder::bBuildG1TImage(textures[i], &raw[i].image));
        raw[i].uiWord0 = content_builder::uiG1TWord0(0, static_cast<uint32_t>(textures[i].levels.size()),
                                                     textures[i].uiFormat, textures[i].uiLog2Width,
                                                     textures[i].uiLog2Height, 0, 0);
        raw[i].uiWord1 = textures[i].uiWord1;
    }
    for (const uint32_t version : {kG1TVersion0020, kG1TVersion0030, kG1TVersion0040, kG1TVersion0050}) {
        SCOPED_TRACE(version);
        CCafeTexContext* context = pLoad(content_builder::BuildG1TFile(version, {}, raw));
        ASSERT_NE(context, nullptr);
        ASSERT_EQ(context->uiGetCount(), 3u);
        for (uint32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(context->pGetHandle(i)->eGetFormat(), static_cast<OVRA_PIXEL_FORMAT>(textures[i].uiFormat));
            EXPECT_EQ(std::memcmp(context->pGetHandle(i)->memory, raw[i].image.data(), raw[i].image.size()), 0);
        }
        bReleaseResource(context);
    }
}

TEST_F(G1TContextTest, DroppedLevelsAreSkippedInTheFile)
{
    // 16 x 8 RGBA8 with 5 levels, then a BC1 texture that must still be read from its place.
    const SG1TTexture big = Texture(content_builder::kG1TFormatRGBA8, 4, 3, 5);
    const SG1TTexture after = Texture(content_builder::kG1TFormatBC1, 3, 3, 1);
    Bytes file;
    ASSERT_TRUE(content_builder::bBuildG1T({big, after}, &file));
    struct SCase {
        uint32_t skip, maxLevel;
        uint32_t firstKept, levels, width, height;
    };
    const SCase cases[] = {
        {2, 0xFFFFFFFFu, 2, 3, 4, 2},
        {7, 0xFFFFFFFFu, 4, 1, 1, 1},  // every level but the last
        {0, 3, 1, 4, 8, 4},            // the larger side down to 2^3
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.firstKept);
        CCafeTexContext* context = pLoad(file, c.skip, c.maxLevel);
        ASSERT_NE(context, nullptr);
        const S_CAFE_TEXCTX_ELEM* element = context->pGetHandle(0);
        EXPECT_EQ(element->uiGetMipCount(), c.levels);
        EXPECT_EQ(element->width, c.width);
        EXPECT_EQ(element->height, c.height);
        // Level 0 holds what the file had at the first kept level, row by row.
        const Bytes& pixels = big.levels[c.firstKept];
        for (uint32_t y = 0; y < c.height; ++y) {
            EXPECT_EQ(std::memcmp(static_cast<uint8_t*>(element->memory) + y * element->pitch * 4u,
                                  pixels.data() + y * c.width * 4u, c.width * 4u),
                      0);
        }
        Bytes image;
        ASSERT_TRUE(content_builder::bBuildG1TImage(after, &image));
        EXPECT_EQ(std::memcmp(context->pGetHandle(1)->memory, image.data(), image.size()), 0);
        bReleaseResource(context);
    }
}

// An attribute record: id, word count, last flag, the words.
void AppendRecord(Bytes& out, uint16_t id, std::vector<uint32_t> words, uint8_t last = 0)
{
    out.push_back(static_cast<uint8_t>(id >> 8));
    out.push_back(static_cast<uint8_t>(id));
    out.push_back(static_cast<uint8_t>(words.size()));
    out.push_back(last);
    for (const uint32_t w : words) {
        content_builder::AppendBe32(out, w);
    }
}

// Two RGBA8 4x4 textures with the attribute counts given and the block as given.
Bytes FileWithAttributes(uint32_t first, uint32_t second, const Bytes& block)
{
    SG1TTexture t = Texture(content_builder::kG1TFormatRGBA8, 2, 2, 1);
    content_builder::SG1TRawTexture raw{};
    EXPECT_TRUE(content_builder::bBuildG1TImage(t, &raw.image));
    content_builder::SG1TRawTexture a = raw;
    content_builder::SG1TRawTexture b = raw;
    a.uiWord0 = content_builder::uiG1TWord0(0, 1, 9, 2, 2, 0, first);
    b.uiWord0 = content_builder::uiG1TWord0(0, 1, 9, 2, 2, 0, second);
    return content_builder::BuildG1TFile(kG1TVersion0060, block, {a, b});
}

TEST_F(G1TContextTest, EachTextureOwnsItsAttributeRecords)
{
    Bytes block;
    AppendRecord(block, 7, {0x11, 0x12}, 1);  // a stray last flag: the first texture owns two records
    AppendRecord(block, 8, {0x21});
    AppendRecord(block, 7, {0x31, 0x32, 0x33});
    CCafeTexContext* context = pLoad(FileWithAttributes(2, 1, block));
    ASSERT_NE(context, nullptr);
    const void* data = nullptr;
    uint32_t size = 0;
    ASSERT_TRUE(CCafeTexHandleUtil::GetTexAttrData(context->pGetHandle(0), m_pDevice, 8, &data, &size));
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(static_cast<const uint8_t*>(data)[3], 0x21);
    // The second texture's chain holds only its own record.
    ASSERT_TRUE(CCafeTexHandleUtil::GetTexAttrData(context->pGetHandle(1), m_pDevice, 7, &data, &size));
    EXPECT_EQ(size, 12u);
    EXPECT_EQ(static_cast<const uint8_t*>(data)[3], 0x31);
    EXPECT_FALSE(CCafeTexHandleUtil::GetTexAttrData(context->pGetHandle(1), m_pDevice, 8, &data, &size));
    bReleaseResource(context);
}

struct SBadFile {
    const char* name;
    Bytes file;
};

TEST_F(G1TContextTest, BadFilesAreRefusedWithNothingAllocated)
{
    const std::vector<SG1TTexture> textures = SampleTextures();
    Bytes good;
    ASSERT_TRUE(content_builder::bBuildG1T(textures, &good));
    std::vector<SBadFile> bad;
    // Cut anywhere: in the header, a texture header, an extended header or an image.
    for (std::size_t cut = 1; cut < good.size(); cut += cut < 64 ? 1 : 97) {
        bad.push_back({"truncated", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut))});
    }
    const std::size_t first = 28 + 12;  // the first texture header
    const auto patched = [&good](std::size_t at, uint32_t value) {
        Bytes file = good;
        content_builder::PutBe32(file, at, value);
        return file;
    };
    bad.push_back({"header size below the bytes read", patched(12, 20)});
    bad.push_back({"huge texture count", patched(16, 0xFFFFFFFFu)});
    bad.push_back({"volume texture", patched(first, content_builder::uiG1TWord0(2, 1, 9, 3, 2, 0, 0))});
    bad.push_back({"format 103", patched(first, content_builder::uiG1TWord0(0, 1, 103, 3, 2, 0, 0))});
    bad.push_back({"format without a GPU form", patched(first, content_builder::uiG1TWord0(0, 1, 6, 3, 2, 0, 0))});
    bad.push_back({"no level", patched(first, content_builder::uiG1TWord0(0, 0, 9, 3, 2, 0, 0))});
    bad.push_back({"attributes claimed, none in the file", patched(first, content_builder::uiG1TWord0(0, 1, 9, 3, 2, 0, 1))});
    bad.push_back({"anisotropy without a ratio", patched(first + 4, content_builder::uiG1TWord1(0, 0, 0, 1, 1, 0, 5, 0))});
    // 2048 x 2048 RGBA8 (16 MiB, room enough in the heap) claimed in a file of a few kilobytes.
    bad.push_back({"dimensions past the data", patched(first, content_builder::uiG1TWord0(0, 1, 9, 11, 11, 0, 0))});
    // 32768 x 32768 in 128-bit pixels: more than 32 bits of bytes.
    bad.push_back({"dimensions past 4 GiB", patched(first, content_builder::uiG1TWord0(0, 1, 13, 15, 15, 0, 0))});
    Bytes records;
    AppendRecord(records, 1, {1, 2, 3});
    Bytes shortBlock = FileWithAttributes(1, 0, records);
    content_builder::PutBe32(shortBlock, 24, 8);  // the block's size cuts the record's words
    bad.push_back({"attribute record past its block", shortBlock});
    bad.push_back({"fewer records than claimed", FileWithAttributes(1, 1, records)});

    const uint32_t used = m_Allocator.GetUsedSize();
    for (const SBadFile& c : bad) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(c.file.size());
        m_Allocator.ClearWaterMark();
        const uint32_t mark = m_Allocator.GetWaterMark();
        EXPECT_EQ(pLoad(c.file), nullptr);
        EXPECT_EQ(m_Allocator.GetUsedSize(), used);
        // Nothing near the size a file claims is ever taken before its bytes are seen.
        EXPECT_LT(m_Allocator.GetWaterMark() - mark, 1u << 20);
    }
}

TEST_F(G1TContextTest, AContextOfEmptyHandles)
{
    CCafeTexContext* context = m_pDevice->CreateTexContext(4u);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->uiGetCount(), 4u);
    EXPECT_EQ(context->pGetMaster(), nullptr);
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(context->pGetHandle(i), nullptr);
    }
    bReleaseResource(context);
}

}  // namespace g1t_texture_test
