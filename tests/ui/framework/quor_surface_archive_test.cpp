// Surfaces made from archives: a picture read again from an archive's kept bytes is copied only when
// something first reaches it, and is then byte for byte what a copy at the read gives, whatever
// reached it first and whatever became of the archive and its bundles meanwhile.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "content_builder/g1t_writer.h"
#include "core/resource/archives_mgr.h"
#include "core/resource/resource_fixture.h"
#include "three_g1t_textures.h"
#include "ui/framework/quor_surface.h"

namespace quor_surface_archive_test {

using restest::Bytes;

constexpr uint32_t kFirstArchive = 700;

class QuorSurfaceArchiveTest : public restest::ResourceFixture {
protected:
    // Archives 700-702 hold the three writer textures (formats 9, 96, 98) of two levels each, 703 a
    // texture of a format whose picture is not taken; the managers started over them.
    void SetUpArchives(uint32_t variant = 0)
    {
        std::vector<content_builder::SG1TTexture> textures = three_g1t_textures::ThreeG1TTextures(2);
        for (content_builder::SG1TTexture& t : textures) {
            for (std::vector<uint8_t>& level : t.levels) {
                for (uint8_t& b : level) {
                    b = static_cast<uint8_t>(b + variant);
                }
            }
        }
        for (size_t i = 0; i < textures.size(); ++i) {
            Bytes file;
            ASSERT_TRUE(content_builder::bBuildG1T({textures[i]}, &file));
            m_Resources[kFirstArchive + static_cast<uint32_t>(i)] = restest::Lzp(file);
        }
        m_Resources[kFirstArchive + 3] = restest::Lzp(content_builder::BuildG1TFile(
            0x30303630u, {}, {{content_builder::uiG1TWord0(0, 1, 12, 3, 3, 0, 0), 0, {}, Bytes(256, 0x44)}}));
        StartResources();
        if (pGetArchivesMgr() == nullptr) {
            ASSERT_TRUE(InitArchivesMgr(&m_Heap));
        }
    }

    // A surface from the archive: through the archive (left pending when the archive reads kept
    // bytes) or as a plain stream (copied at once).
    static void Make(CQuorSurface& surface, uint32_t id, bool fromArchive)
    {
        CArchiveInputStream archive;
        ASSERT_TRUE(archive.Open(id));
        if (fromArchive) {
            EXPECT_TRUE(surface.bCreateOneTexFromArchive(&archive));
        } else {
            EXPECT_TRUE(surface.bCreateOneTexFromStream(&archive));
        }
        archive.Close();
    }

    // Everything of the surface the processor sees: size, format and the picture's bytes.
    static Bytes Seen(CQuorSurface& surface)
    {
        Bytes out{static_cast<uint8_t>(surface.nGetWidth()), static_cast<uint8_t>(surface.nGetHeight()),
                  static_cast<uint8_t>(surface.eGetFormat()), static_cast<uint8_t>(surface.isImage())};
        if (!surface.isImage()) {
            return out;
        }
        uint32_t* pixels = nullptr;
        surface.pdwGetPixelDataAndLock(&pixels);
        out.insert(out.end(), reinterpret_cast<const uint8_t*>(pixels),
                   reinterpret_cast<const uint8_t*>(pixels) + surface.uiGetImageBytes());
        surface.UnlockPixelData();
        return out;
    }
};

// Each way of first reaching the picture, on a surface made from kept bytes and on one copied at
// once, leaves both the same; the picture is the writer's top level.
TEST_F(QuorSurfaceArchiveTest, APictureFromKeptBytesIsWhatACopyGivesHoweverFirstReached)
{
    SetUpArchives();
    const Bytes reload = [] {
        Bytes file;
        std::vector<content_builder::SG1TTexture> textures = three_g1t_textures::ThreeG1TTextures(1);
        EXPECT_TRUE(content_builder::bBuildG1T({textures[0]}, &file));
        return file;
    }();
    struct SCase {
        const char* pszWhat;
        void (*reach)(CQuorSurface& surface, const Bytes& reload);
    };
    const SCase cases[] = {
        {"seen", [](CQuorSurface&, const Bytes&) {}},
        {"a pixel read", [](CQuorSurface& s, const Bytes&) { EXPECT_EQ(s.dwGetPixel(0, 0), s.dwGetPixel(0, 0)); }},
        {"filled in part", [](CQuorSurface& s, const Bytes&) {
             s.DrawFill(CREGION(1, 1, 5, 3), 0xFF2040E0u, static_cast<DRAW_TYPE>(0), 0);
         }},
        {"filled whole", [](CQuorSurface& s, const Bytes&) { s.DrawFillClear(0x80808080u); }},
        {"locked and written", [](CQuorSurface& s, const Bytes&) {
             uint32_t* pixels = nullptr;
             s.pdwGetPixelDataAndLock(&pixels);
             if (pixels != nullptr) {
                 pixels[5] ^= 0x01020304u;
             }
             s.UnlockPixelData();
         }},
        {"reloaded", [](CQuorSurface& s, const Bytes& file) {
             ovra::CByteArrayInputStream stream;
             stream.Open(file.data(), 0, static_cast<uint32_t>(file.size()));
             static_cast<void>(CQuorSurface::bLoadFromStream(&stream, &s, 1));
         }},
        // Larger than the picture read: a copy of the forgotten picture would read past its bytes.
        {"made again", [](CQuorSurface& s, const Bytes&) {
             EXPECT_TRUE(s.bCreateImage(32, 32, 0, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
         }},
        {"destroyed", [](CQuorSurface& s, const Bytes&) { s.Destroy(); }},
    };
    for (uint32_t id = kFirstArchive; id <= kFirstArchive + 3; ++id) {
        // The first open decodes the archive (and keeps it): copied at once either way.
        CQuorSurface first;
        Make(first, id, true);
        const Bytes expected = Seen(first);
        if (id < kFirstArchive + 3) {
            std::vector<content_builder::SG1TTexture> textures = three_g1t_textures::ThreeG1TTextures(1);
            Bytes top;
            ASSERT_TRUE(content_builder::bBuildG1TImage(textures[id - kFirstArchive], &top));
            ASSERT_EQ(expected.size(), 4 + top.size()) << id;
            EXPECT_EQ(std::memcmp(expected.data() + 4, top.data(), top.size()), 0) << id;
        }
        for (const SCase& c : cases) {
            CQuorSurface pending;
            CQuorSurface copied;
            Make(pending, id, true);
            Make(copied, id, false);
            EXPECT_EQ(pending.uiGetPictureChanges() - copied.uiGetPictureChanges(), 0u) << id << " " << c.pszWhat;
            c.reach(pending, reload);
            c.reach(copied, reload);
            EXPECT_EQ(Seen(pending), Seen(copied)) << id << " " << c.pszWhat;
        }
        CQuorSurface untouched;
        Make(untouched, id, true);
        EXPECT_EQ(Seen(untouched), expected) << id;
    }
}

// A pending picture holds its bytes: the archive closed, the bundles opened again over other pictures
// and the kept bytes gone, it is still the picture read; what the archive gives now is the new one.
TEST_F(QuorSurfaceArchiveTest, APendingPictureOutlivesItsArchiveAndItsBundles)
{
    SetUpArchives();
    CQuorSurface warm;
    Make(warm, kFirstArchive, true);  // decoded and kept
    const Bytes before = Seen(warm);
    CQuorSurface pending;
    Make(pending, kFirstArchive, true);
    SetUpArchives(1);  // other bytes under the same id, the bundles opened anew
    CQuorSurface after;
    Make(after, kFirstArchive, true);
    EXPECT_EQ(Seen(pending), before);
    EXPECT_NE(Seen(after), before);
    CQuorSurface plain;
    Make(plain, kFirstArchive, false);
    EXPECT_EQ(Seen(after), Seen(plain));
}

}  // namespace quor_surface_archive_test
