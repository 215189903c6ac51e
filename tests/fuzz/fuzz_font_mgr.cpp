// Fuzz target for the font manager's files: the input is a code file and a raw glyph file (the
// first two bytes give the code file's length, big-endian; the rest is the raw glyph file, written
// as both the full-width and the half-width 64-dot file). Over one-page synthetic glyph pages the
// manager loads, enters the code file's bytes as a caption and each of its codes into the 64-dot
// table, and looks glyphs up in every font; every answer must lie inside its surface, and
// everything must go back to its heap.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/lowlib/big_endian.h"
#include "core/memory/memory_allocator.h"
#include "font_builder/font_files.h"
#include "fuzz/fuzz_content_env.h"
#include "ui/framework/font_mgr.h"

namespace {

using fuzz_env::Check;

constexpr size_t kMaxInput = 1u << 20;
constexpr uint32_t kReadHeapSize = 4u << 20;
constexpr uint32_t kSurfaceHeapSize = 8u << 20;

struct SHeaps {
    SHeaps() : readMemory(new uint8_t[kReadHeapSize]), surfaceMemory(new uint8_t[kSurfaceHeapSize])
    {
        Check(read.Init(readMemory.get(), kReadHeapSize, 4, 4, 16));
        Check(surface.Init(surfaceMemory.get(), kSurfaceHeapSize, 4, 4, 16));
    }
    std::unique_ptr<uint8_t[]> readMemory;
    std::unique_ptr<uint8_t[]> surfaceMemory;
    ovra::CMemoryAllocator read;
    ovra::CMemoryAllocator surface;
};

SHeaps& Heaps()
{
    static SHeaps* heaps = new SHeaps();
    return *heaps;
}

void WriteHost(const std::filesystem::path& path, const content_builder::Bytes& data)
{
    std::filesystem::create_directories(path.parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    Check(f != nullptr);
    Check(data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size());
    std::fclose(f);
}

// One page of each size: the first 441 full-width glyphs and the half-width set.
void PreparePages(const std::filesystem::path& root)
{
    font_builder::CSyntheticPainter painter;
    const auto& all = font_builder::FullWidthGlyphs();
    const std::vector<font_builder::SGlyph> page(all.begin(), all.begin() + 441);
    content_builder::Bytes full;
    content_builder::Bytes half;
    Check(font_builder::bBuildGlyphPages(painter, page, 24, 21, 9, &full));
    Check(font_builder::bBuildGlyphPages(painter, font_builder::HalfWidthGlyphs(), 12, 10, 8, &half));
    WriteHost(root / font_builder::kFullPagesName, full);
    WriteHost(root / font_builder::kHalfPagesName, half);
}

void CheckInside(const CQuorSurface* surface, const CREGION& src)
{
    if (surface == nullptr) {
        return;
    }
    Check(src.x >= 0 && src.y >= 0 && src.width > 0 && src.height > 0 && src.x + src.width <= surface->nGetWidth() &&
          src.y + src.height <= surface->nGetHeight());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > kMaxInput) {
        return 0;
    }
    fuzz_env::SContentEnvironment* env = fuzz_env::pContentEnvironment("fuzz_font_mgr", 1u << 20, PreparePages);
    const size_t tableSize = std::min<size_t>(wReadBe16(data), size - 2);
    const uint8_t* table = data + 2;
    const uint8_t* raw = table + tableSize;
    const size_t rawSize = size - 2 - tableSize;
    env->Write(font_builder::kCodeFileName, table, tableSize);
    env->Write(font_builder::kFull64Name, raw, rawSize);
    env->Write(font_builder::kHalf64Name, raw, rawSize);

    SHeaps& heaps = Heaps();
    {
        CFontMgr fonts;
        fonts.bInitialize(&heaps.read, &heaps.surface);
        Check(fonts.uiGetCodeCount() <= CFontMgr::kCodeCapacity);
        // The code file's bytes as a caption (cut at 256 bytes), then each code of the list.
        const std::string caption(reinterpret_cast<const char*>(table), std::min<size_t>(tableSize, 256));
        fonts.bAdd64Font(caption.c_str());
        for (uint32_t i = 0; i < fonts.uiGetCodeCount() && i < 512; ++i) {
            const uint16_t code = fonts.wGetCode(i);
            fonts.bAdd64FontTable(static_cast<uint16_t>((code & 0xFF) << 8 | code >> 8), 0);
            fonts.bAdd64FontTable(static_cast<uint16_t>(code & 0xFF00), 1);
        }
        Check(fonts.uiGet64Count() <= CFontMgr::k64Cells);
        for (int32_t type = 0; type < 4; ++type) {
            fonts.SetFontType(static_cast<EFontType>(type));
            for (size_t i = 0; i + 1 < tableSize && i < 64; ++i) {
                const auto code = static_cast<uint16_t>(table[i] | table[i + 1] << 8);
                for (uint16_t c : {code, static_cast<uint16_t>(table[i])}) {
                    uint32_t units = 0;
                    CREGION src;
                    CheckInside(fonts.pGetFontSurface(c, &units, &src), src);
                    Check(units == 1 || units == 2);
                }
            }
        }
        fonts.Terminate();
    }
    Check(heaps.surface.GetUsedSize() == 0 && heaps.read.GetUsedSize() == 0);
    return 0;
}
