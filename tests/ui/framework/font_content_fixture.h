// A content volume holding synthetic fonts, an engine system with its file system, and the heaps a
// font manager reads and makes its surfaces with: the environment of the font manager's tests. The
// full-width font is a subset of the real character list (every eighth code and the last), so that
// its pages and files stay small while spanning three pages.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/fs/core_fs_fixture.h"
#include "core/memory/memory_allocator.h"
#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "font_builder/font_files.h"
#include "platform/kernel/os_heap.h"
#include "shell/shell_services.h"
#include "ui/framework/font_mgr.h"

namespace font_content_fixture {

// The full-width glyphs of the test fonts, re-indexed by position.
inline const std::vector<font_builder::SGlyph>& TestFullGlyphs()
{
    // A function-local static filled by a lambda: the subset is made on the first call, and later
    // calls return the same vector, so references to it stay valid.
    static const std::vector<font_builder::SGlyph> glyphs = [] {
        const std::vector<font_builder::SGlyph>& all = font_builder::FullWidthGlyphs();
        std::vector<font_builder::SGlyph> subset;
        for (size_t i = 0; i < all.size(); ++i) {
            // Of 7,730 glyphs, indices 0, 8, ... 7728 give 967, and the last, 7729, is not a
            // multiple of 8 and is added by the second test: 968 in all. At 441 cells to a page
            // that fills two pages and part of a third.
            if (i % 8 == 0 || i + 1 == all.size()) {
                subset.push_back(all[i]);
                // The copied index is still the position in the full list. It must become the
                // position in the subset, because a glyph's index gives its page and cell and also
                // selects the synthetic pattern.
                subset.back().uiIndex = static_cast<uint32_t>(subset.size() - 1);
            }
        }
        return subset;
    }();
    return glyphs;
}

// The five synthetic files of the test fonts, built once.
inline std::vector<content_builder::SContentFile> BuildSyntheticFontFiles()
{
    font_builder::CSyntheticPainter painter;
    const auto& full = TestFullGlyphs();
    const auto& half = font_builder::HalfWidthGlyphs();
    content_builder::Bytes fullPages;
    content_builder::Bytes halfPages;
    // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot stand
    // in a function that returns one.
    EXPECT_TRUE(font_builder::bBuildGlyphPages(painter, full, 24, font_builder::kFullPageRows,
                                               font_builder::kFullPageLog2, &fullPages));
    EXPECT_TRUE(font_builder::bBuildGlyphPages(painter, half, 12, font_builder::kHalfPageRows,
                                               font_builder::kHalfPageLog2, &halfPages));
    // The code file, the full-width pages and the raw full-width glyphs all come from the same
    // subset, so position n means the same character in each.
    return {
        {font_builder::kCodeFileName, font_builder::BuildCodeFile(full)},
        {font_builder::kFullPagesName, fullPages},
        {font_builder::kHalfPagesName, halfPages},
        {font_builder::kFull64Name, font_builder::BuildRawGlyphs(painter, full, 64)},
        {font_builder::kHalf64Name, font_builder::BuildRawGlyphs(painter, half, 32)},
    };
}

inline const std::vector<content_builder::SContentFile>& SyntheticFontFiles()
{
    static const std::vector<content_builder::SContentFile> files = BuildSyntheticFontFiles();
    return files;
}

class FontContentFixture : public ::testing::Test {
protected:
    static constexpr uint32_t kBlockSize = 16u << 20;
    static constexpr uint32_t kReadHeapSize = 8u << 20;
    static constexpr uint32_t kSurfaceHeapSize = 16u << 20;
    static constexpr uint32_t kFileHeapSize = 1u << 20;

    void SetUp() override
    {
        // The engine system is created inside this block, so the block has to outlive it.
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        ASSERT_NE(m_pBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params(ovra::S_PD_FS_INIT_PARAMS(fstest::kProgramFlags, 24, 0, 16, 0, 4));
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pBlock, kBlockSize, &params), nullptr);
        // Makes relative file names resolve in the content volume, the folder WriteContent writes
        // to.
        ASSERT_EQ(ovra::CCafeSystem::pGetSystem()->pGetFileSystem()->SetCurrentDirectory("/vol/content"),
                  ovra::OVRA_FS_OK);
        ASSERT_TRUE(bMakeHeap(m_FileHeap, m_pFileMemory, kFileHeapSize));
        ASSERT_TRUE(bMakeHeap(m_ReadHeap, m_pReadMemory, kReadHeapSize));
        ASSERT_TRUE(bMakeHeap(m_SurfaceHeap, m_pSurfaceMemory, kSurfaceHeapSize));
        // Set last, once the heap behind it is initialised. It points to a member of this fixture,
        // so TearDown must reset it before the fixture goes away.
        g_pFileLayerAllocator = &m_FileHeap;
    }

    void TearDown() override
    {
        g_pFileLayerAllocator = nullptr;
        // The system lives in m_pBlock and has to be dropped before the block is freed.
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
    }

    static bool bMakeHeap(ovra::CMemoryAllocator& heap, std::unique_ptr<uint8_t[]>& memory, uint32_t size)
    {
        // The caller's pointer keeps owning the memory and the heap just works in it. A second
        // call with the same pair would free the old memory while the heap may still have blocks
        // in it.
        memory.reset(new uint8_t[size]);
        return heap.Init(memory.get(), size, 4, 4, 16);
    }

    void WriteContent(const std::string& name, const content_builder::Bytes& data)
    {
        // Writes straight to the host folder behind the volume, bypassing the engine's file
        // system.
        fstest::WriteHostFile(m_Folders.Content() / name, data.data(), data.size());
    }
    void WriteFonts(const std::vector<content_builder::SContentFile>& files)
    {
        for (const auto& f : files) {
            WriteContent(f.strName, f.data);
        }
    }
    void WriteSyntheticFonts() { WriteFonts(SyntheticFontFiles()); }

    // Call after the font files are written. The manager gets pointers to two of the fixture's
    // heaps, so it should not outlive the test.
    bool bInitialize(CFontMgr& fonts) { return fonts.bInitialize(&m_ReadHeap, &m_SurfaceHeap); }

    fstest::CVolumeFolders m_Folders;
    void* m_pBlock = nullptr;
    // Declared before the heaps: members are destroyed in reverse order, so each heap goes before
    // the memory it manages.
    std::unique_ptr<uint8_t[]> m_pFileMemory;
    std::unique_ptr<uint8_t[]> m_pReadMemory;
    std::unique_ptr<uint8_t[]> m_pSurfaceMemory;
    ovra::CMemoryAllocator m_FileHeap;
    ovra::CMemoryAllocator m_ReadHeap;
    ovra::CMemoryAllocator m_SurfaceHeap;
};

}  // namespace font_content_fixture
