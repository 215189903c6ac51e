// Resources of the bundles as files, input streams and surfaces: bundles built in the content
// volume, the resource manager over them, positions, seeks, reads across a resource's end, the
// shared bundle file, and the strip and sliced-stretch surfaces.
#include "core/file/file_res_man.h"
#include "core/file/file_res_man_stream.h"
#include "core/file/resource_piece.h"
#include "ui/framework/file_res_man_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "content_builder/g1t_writer.h"
#include "core/resource/res_manager.h"
#include "game_file_fixture.h"
#include "ui/framework/quor_surface.h"

namespace {

using filetest::Bytes;
using filetest::PutBe32;

// A bundle: "KNIL", N, unit, reserved, N entries (start block, size), members at unit boundaries.
Bytes BuildKnil(const std::vector<Bytes>& members, uint32_t unit)
{
    Bytes out(16 + 8 * members.size(), 0);
    PutBe32(out, 0, 0x4B4E494Cu);
    PutBe32(out, 4, static_cast<uint32_t>(members.size()));
    PutBe32(out, 8, unit);
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i].empty()) {
            continue;
        }
        out.resize((out.size() + unit - 1) / unit * unit, 0xEE);
        PutBe32(out, 16 + 8 * i, static_cast<uint32_t>(out.size() / unit));
        PutBe32(out, 20 + 8 * i, static_cast<uint32_t>(members[i].size()));
        out.insert(out.end(), members[i].begin(), members[i].end());
    }
    return out;
}

// A texture container of one 32-bit image of 2^lw x 2^lh pixels, every pixel `pixel`.
Bytes BuildImage(uint32_t lw, uint32_t lh, uint32_t pixel)
{
    Bytes out(20 + 4 + 8, 0);
    std::memcpy(out.data(), "G1TG0020", 8);
    PutBe32(out, 12, 20);  // header size
    PutBe32(out, 16, 1);   // one texture
    PutBe32(out, 24, 1u << 24 | 9u << 16 | lw << 12 | lh << 8);
    // The pixels, rows laid out as the GPU lays them out (a pitch apart).
    content_builder::SG1TTexture texture;
    texture.uiLog2Width = lw;
    texture.uiLog2Height = lh;
    texture.levels.emplace_back();
    const size_t pixels = (size_t{1} << lw) * (size_t{1} << lh);
    for (size_t i = 0; i < pixels; ++i) {
        for (int b = 0; b < 4; ++b) {
            texture.levels[0].push_back(static_cast<uint8_t>(pixel >> (8 * b)));
        }
    }
    Bytes image;
    EXPECT_TRUE(content_builder::bBuildG1TImage(texture, &image));
    out.insert(out.end(), image.begin(), image.end());
    return out;
}

class ResourceFiles : public filetest::GameFileFixture {
protected:
    void SetUp() override
    {
        GameFileFixture::SetUp();
        m_Text = Bytes(100);
        for (size_t i = 0; i < m_Text.size(); ++i) {
            m_Text[i] = static_cast<uint8_t>('A' + i % 26);
        }
        // Bundle 0 holds ids 0..5; the other sixteen are empty.
        m_Members = {m_Text, {}, BuildImage(6, 5, 0x11223344u), BuildImage(6, 5, 0x55667788u), BuildImage(5, 4, 7),
                     Bytes{'n', 'o', 'p', 'e'}};
        m_Bundle = BuildKnil(m_Members, 16);
        WriteContent(kResBundleNames[0], m_Bundle);
        for (uint32_t i = 1; i < kResBundleCount; ++i) {
            WriteContent(kResBundleNames[i], BuildKnil({}, 16));
        }
        ASSERT_TRUE(InitResManager(&m_Heap));
        m_uiHeapBase = m_Heap.GetUsedSize();
    }
    void TearDown() override
    {
        TermResManager();
        GameFileFixture::TearDown();
    }

    // size bytes of the bundle from offset bytes into member 0 on.
    Bytes BundleFrom(uint32_t offset, uint32_t size) const
    {
        const size_t start = (16 + 8 * m_Members.size() + 15) / 16 * 16 + offset;
        return Bytes(m_Bundle.begin() + static_cast<std::ptrdiff_t>(start),
                     m_Bundle.begin() + static_cast<std::ptrdiff_t>(start + size));
    }

    Bytes m_Text;
    std::vector<Bytes> m_Members;
    Bytes m_Bundle;
    uint32_t m_uiHeapBase = 0;
};

TEST_F(ResourceFiles, AResourceReadsLikeAFileAtItsOwnPosition)
{
    CFileResMan file;
    EXPECT_EQ(file.uiGetResourceId(), kNoResourceId);
    EXPECT_FALSE(file.bOpen(1855));
    EXPECT_FALSE(file.bOpen(0xFFFFFFFFu));
    EXPECT_FALSE(file.bOpen(6, 0));  // bundle 0 has no seventh member
    EXPECT_FALSE(file.isEnable());
    EXPECT_EQ(file.dwGetSize(), 0u);
    EXPECT_EQ(file.lSeek(3, ovra::OVRA_FS_SEEK_SET), -1);
    char buf[200];
    uint32_t got = 0;
    EXPECT_FALSE(file.bRead(buf, 1, &got));

    ASSERT_TRUE(file.bOpen(0u));
    EXPECT_EQ(file.GetFileHandle(), pGetResManager()->pGetFile(0)->GetFileHandle());
    EXPECT_EQ(file.dwGetSize(), 100u);
    ASSERT_TRUE(file.bRead(buf, 10, &got));
    EXPECT_EQ(got, 10u);
    EXPECT_EQ(std::string(buf, 10), "ABCDEFGHIJ");
    EXPECT_EQ(file.uiGetPosition(), 10u);
    // Seeks return their offset argument; from the end means the last byte.
    EXPECT_EQ(file.lSeek(5, ovra::OVRA_FS_SEEK_CUR), 5);
    EXPECT_EQ(file.uiGetPosition(), 15u);
    EXPECT_EQ(file.lSeek(0, ovra::OVRA_FS_SEEK_END), 0);
    EXPECT_EQ(file.uiGetPosition(), 99u);
    EXPECT_EQ(file.lSeek(-40, ovra::OVRA_FS_SEEK_END), -40);
    EXPECT_EQ(file.uiGetPosition(), 99u);
    ASSERT_TRUE(file.bRead(buf, 1, &got, 1));
    EXPECT_EQ(buf[0], m_Text[99]);
    // Across the resource's end: the bundle's following bytes, as long as the size fits the resource.
    EXPECT_EQ(file.lSeek(60, ovra::OVRA_FS_SEEK_SET), 60);
    ASSERT_TRUE(file.bRead(buf, 100, &got));
    EXPECT_EQ(Bytes(buf, buf + 100), BundleFrom(60, 100));
    EXPECT_EQ(file.lSeek(0, ovra::OVRA_FS_SEEK_SET), 0);
    EXPECT_FALSE(file.bRead(buf, 101, &got));  // larger than the resource, even from its start
    EXPECT_EQ(file.uiGetPosition(), 0u);
    // Far past the bundle's end: refused, nothing read.
    file.lSeek(0x7FFFFFF0, ovra::OVRA_FS_SEEK_SET);
    EXPECT_FALSE(file.bRead(buf, 4, &got));

    EXPECT_FALSE(file.bWrite(buf, 1, &got));
    EXPECT_FALSE(file.SetLength(10));
    EXPECT_FALSE(file.bOpenToRead("resfiles_00.bin"));
    EXPECT_FALSE(file.bOpenToWrite("resfiles_00.bin"));

    EXPECT_TRUE(file.bClose());
    EXPECT_TRUE(file.bClose());
    EXPECT_EQ(file.uiGetResourceId(), kNoResourceId);
    EXPECT_EQ(file.GetFileHandle(), kNoFileHandle);
    EXPECT_EQ(file.dwGetSize(), 0u);
}

TEST_F(ResourceFiles, ResourceFilesShareTheBundleAndLeaveItOpen)
{
    {
        CFileResMan a;
        CFileResMan b;
        ASSERT_TRUE(a.bOpen(0u));
        ASSERT_TRUE(b.bOpen(2u));
        char ca[4];
        char cb[4];
        ASSERT_TRUE(a.bRead(ca, 4, nullptr));
        ASSERT_TRUE(b.bRead(cb, 4, nullptr));
        ASSERT_TRUE(a.bRead(ca, 4, nullptr));
        EXPECT_EQ(std::string(ca, 4), "EFGH");
        EXPECT_EQ(std::string(cb, 4), "G1TG");
        EXPECT_EQ(b.dwGetSize(), m_Members[2].size());
        CFileResMan empty;
        ASSERT_TRUE(empty.bOpen(1u));
        EXPECT_EQ(empty.dwGetSize(), 0u);
        EXPECT_EQ(empty.lSeek(7, ovra::OVRA_FS_SEEK_END), 7);  // an empty resource keeps its position
        EXPECT_EQ(empty.uiGetPosition(), 0u);
    }  // destroyed while open
    CAFile* bundle = pGetResManager()->pGetFile(0);
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(bundle->isEnable());
    uint8_t whole[100];
    uint32_t size = 0;
    ASSERT_TRUE(pGetResManager()->Require(0, whole, sizeof(whole), &size, 1));
    EXPECT_EQ(Bytes(whole, whole + 100), m_Text);

    // Without the manager: no resource opens, and a seek answers 0.
    CFileResMan file;
    ASSERT_TRUE(file.bOpen(0u));
    TermResManager();
    EXPECT_EQ(file.lSeek(1, ovra::OVRA_FS_SEEK_SET), 0);
    EXPECT_EQ(file.dwGetSize(), 0u);
    EXPECT_FALSE(file.bRead(whole, 1, nullptr));
    EXPECT_FALSE(file.bOpen(0u));
}

TEST_F(ResourceFiles, StreamsReadSkipAndCloseOverAResource)
{
    CResManFileInputStream stream;
    EXPECT_EQ(stream.GetFileSize(), 0u);
    EXPECT_FALSE(stream.Open(1855, 0));
    ASSERT_TRUE(stream.Open(0, 0));
    EXPECT_EQ(stream.GetFileSize(), 100u);
    char buf[32];
    std::memset(buf, '.', sizeof(buf));
    EXPECT_EQ(stream.Read(buf, 2, 3), 3u);  // into buf + 2
    EXPECT_EQ(std::string(buf, 6), "..ABC.");
    EXPECT_EQ(stream.Skip(10), 10u);
    char c = 0;
    EXPECT_EQ(stream.Read(&c), 1u);
    EXPECT_EQ(c, 'N');  // 13 bytes on
    EXPECT_EQ(stream.SkipFromStart(25), 25);
    EXPECT_EQ(stream.Read(buf, 0, 2, 1), 2u);
    EXPECT_EQ(std::string(buf, 2), "ZA");
    EXPECT_EQ(stream.Read(buf, 0, 101), 0u);
    // A failed open closes what was open.
    EXPECT_FALSE(stream.Open(1855, 0));
    EXPECT_EQ(stream.GetFileSize(), 0u);
    EXPECT_EQ(stream.Read(&c), 0u);
    ASSERT_TRUE(stream.Open(0, 0));
    stream.Close();
    EXPECT_EQ(stream.Read(buf, 0, 1), 0u);
    EXPECT_EQ(stream.GetFileSize(), 0u);
}

// A piece read on its own is the piece of the resource read whole, over every resource of the bundle
// (one empty, one missing, one past the bundle's members) and pieces across and past each one's end.
TEST_F(ResourceFiles, APieceReadsAsThePieceOfTheWholeResource)
{
    for (uint32_t id = 0; id <= 7; ++id) {
        Bytes whole;
        bool opened = false;
        {
            CResManFileInputStream stream;
            opened = stream.Open(id, 0);
            whole.resize(stream.GetFileSize());
            ASSERT_TRUE(whole.empty() || stream.Read(reinterpret_cast<char*>(whole.data()), 0,
                                                     static_cast<uint32_t>(whole.size())) == whole.size());
        }
        for (uint32_t offset = 0; offset <= whole.size() + 3; ++offset) {
            for (uint32_t size : {0u, 1u, 4u, 13u, 60u, 100u, 101u}) {
                SCOPED_TRACE(testing::Message() << "id " << id << " offset " << offset << " size " << size);
                const bool fits = opened && uint64_t{offset} + size <= whole.size();
                Bytes piece(size + 1, 0xA5);
                EXPECT_EQ(bReadResourcePiece(id, offset, piece.data(), size), fits);
                if (fits) {
                    EXPECT_TRUE(std::equal(piece.begin(), piece.begin() + size, whole.begin() + offset));
                }
                EXPECT_EQ(piece[size], 0xA5);  // nothing past the piece
            }
        }
    }
    uint8_t byte = 0;
    EXPECT_FALSE(bReadResourcePiece(0, 0, nullptr, 1));
    EXPECT_FALSE(bReadResourcePiece(0, uint64_t{1} << 32, &byte, 1));
    EXPECT_FALSE(bReadResourcePiece(1855, 0, &byte, 0));
}

TEST_F(ResourceFiles, SurfacesComeFromResourcesAndGoBack)
{
    CQuorSurface* image = nullptr;
    ASSERT_TRUE(CResManCreateSurface::bCreateFromStream(2, image, &m_Heap));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->nGetWidth(), 64);
    EXPECT_EQ(image->nGetHeight(), 32);
    EXPECT_EQ(image->dwGetPixel(3, 3), 0x11223344u);
    CResManCreateSurface::DestroyFromStream(image);
    EXPECT_EQ(image, nullptr);
    EXPECT_FALSE(CResManCreateSurface::bCreateFromStream(5, image, &m_Heap));  // not an image
    EXPECT_FALSE(CResManCreateSurface::bCreateFromStream(1855, image, &m_Heap));
    EXPECT_EQ(image, nullptr);
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBase);

    // A strip of three 64 x 32 cells.
    const uint32_t ids[] = {2, 3, 2};
    CREGION cell(0, 0, 64, 32);
    CQuorSurface* strip = nullptr;
    ASSERT_TRUE(CResManCreateSurface::bCreateFromStream(ids, 3, strip, cell, &m_Heap));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->nGetWidth(), 192);
    EXPECT_EQ(strip->nGetHeight(), 32);
    EXPECT_EQ(strip->eGetFormat(), ovra::OVRA_PIXEL_FORMAT_R8G8B8A8);
    EXPECT_EQ(strip->uiGetDrawCount(), 3u);
    EXPECT_EQ(strip->GetLastDraw().rcSource, cell);
    EXPECT_EQ(strip->GetLastDraw().rcDestination, CREGION(128, 0, 64, 32));
    CResManCreateSurface::DestroyFromStream(strip);
    // No cells: an empty strip. A cell that cannot load: false, the strip still the caller's.
    ASSERT_TRUE(CResManCreateSurface::bCreateFromStream(ids, 0, strip, cell, &m_Heap));
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->isImage());
    CResManCreateSurface::DestroyFromStream(strip);
    const uint32_t broken[] = {2, 5};
    EXPECT_FALSE(CResManCreateSurface::bCreateFromStream(broken, 2, strip, cell, &m_Heap));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->uiGetDrawCount(), 1u);
    CResManCreateSurface::DestroyFromStream(strip);
    // A cell width that overflows the strip's width is refused.
    CREGION wide(0, 0, 0x40000000, 32);
    EXPECT_FALSE(CResManCreateSurface::bCreateFromStream(ids, 3, strip, wide, &m_Heap));
    CResManCreateSurface::DestroyFromStream(strip);
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBase);
}

TEST_F(ResourceFiles, ASlicedStretchDrawsThreeSlicesOverTheRegion)
{
    S_PARTSINFO info{};
    info.uiPartType = 7;
    EXPECT_TRUE(CResManCreateSurface::bGetPartsInfo(2, info));
    EXPECT_EQ(info.uiPartType, 0u);

    CREGION region(0, 0, 100, 40);
    CQuorSurface* made = nullptr;
    ASSERT_TRUE(CResManCreateSurface::bCreateFromStream(4, made, region, &m_Heap, 0));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->nGetWidth(), 100);
    EXPECT_EQ(made->nGetHeight(), 40);
    // Caps of width 0 at both ends; the middle slice stretched over the whole region.
    EXPECT_EQ(made->uiGetDrawCount(), 3u);
    EXPECT_EQ(made->GetLastDraw().rcDestination, region);

    // Into an existing surface; a null one is refused.
    CREGION inner(10, 5, 50, 20);
    ASSERT_TRUE(CResManCreateSurface::bCreateFromStream(4, made, inner, &m_Heap, 1));
    EXPECT_EQ(made->uiGetDrawCount(), 6u);
    EXPECT_EQ(made->GetLastDraw().rcDestination, inner);
    CResManCreateSurface::DestroyFromStream(made);
    CQuorSurface* none = nullptr;
    EXPECT_FALSE(CResManCreateSurface::bCreateFromStream(4, none, inner, &m_Heap, 1));
    EXPECT_FALSE(CResManCreateSurface::bCreateFromStream(5, none, region, &m_Heap, 0));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBase);
}

}  // namespace
