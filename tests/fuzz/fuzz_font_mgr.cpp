// Fuzz target for the font manager's files: the input is a code file and a raw glyph file (the
// first two bytes give the code file's length, big-endian; the rest is the raw glyph file, which is
// both the full-width and the half-width 64-dot file). Over one-page synthetic glyph pages the
// manager loads, enters the code file's bytes as a caption and the codes of its list into the 64-dot
// table, and looks glyphs up in every font; every answer must lie inside its surface, and
// everything must go back to its heap.
//
// The manager is made and initialised once per process: its pages and its 64-dot texture do not
// depend on the input, and making them for every input (new page surfaces and a three-megabyte
// texture, all fresh memory) cost some 30 ms an input. A content file is written only when its bytes
// differ from the last input's. When the code file changed, the manager initialises again over an
// exhausted read heap, which reloads the code file and keeps the pages it holds; then it resets its
// 64-dot table (the texture cleared, the space entered from the input's half-width file), unless the
// raw file starts with the same space glyph and the table took no entry since its last reset. Either way the manager
// stands as a new one stands after its initialisation: the seed replays check this against a new
// manager for every input. At exit the manager is terminated and both heaps must be empty.
//
// Every glyph the table tries opens the raw file through the file system, some 0.1 ms on one core,
// so the tries are bounded. The caption is the code file's first kCaptionBytes bytes (its count),
// enough for every way of walking a caption: a lead byte with its trail or at the end, a kana with a
// voicing mark it takes or does not take. Of the codes of the list, entries that cannot render (a
// glyph past the end of the raw file, a code missing from the list) are entered kPastEndTries times
// an input for each width: the raw file of an input of the fuzzer's usual length holds a few glyphs,
// and every further try would only repeat the same check against the file's size. An entry that
// failed is not entered again: it left the table and the texture as they were, and would fail the
// same way.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/lowlib/big_endian.h"
#include "core/memory/memory_allocator.h"
#include "font_builder/font_files.h"
#include "fuzz/fuzz_content_env.h"
#include "fuzz/fuzz_game_data.h"
#include "ui/framework/font_mgr.h"

namespace {

using fuzz_env::Check;

constexpr size_t kMaxInput = 1u << 20;
constexpr uint32_t kReadHeapSize = 4u << 20;
constexpr uint32_t kSurfaceHeapSize = 8u << 20;
constexpr uint32_t kExhaustedHeapSize = 256;
constexpr size_t kCaptionBytes = 4;
constexpr uint32_t kPastEndTries = 1;

// The read heap the pages are read through, the surfaces' heap, and a read heap with no free space
// for the initialisations that only reload the code file.
struct SHeaps {
    SHeaps()
        : readMemory(new uint8_t[kReadHeapSize]), surfaceMemory(new uint8_t[kSurfaceHeapSize]),
          exhaustedMemory(new uint8_t[kExhaustedHeapSize])
    {
        Check(read.Init(readMemory.get(), kReadHeapSize, 4, 4, 16));
        Check(surface.Init(surfaceMemory.get(), kSurfaceHeapSize, 4, 4, 16));
        Check(exhausted.Init(exhaustedMemory.get(), kExhaustedHeapSize, 4, 4, 16));
        Check(exhausted.Alloc(exhausted.GetMaxFreeAreaSize(), ovra::MakeAllocInfo(ovra::kAllocTagGame)) != nullptr);
        Check(exhausted.GetMaxFreeAreaSize() == 0);
    }
    std::unique_ptr<uint8_t[]> readMemory;
    std::unique_ptr<uint8_t[]> surfaceMemory;
    std::unique_ptr<uint8_t[]> exhaustedMemory;
    ovra::CMemoryAllocator read;
    ovra::CMemoryAllocator surface;
    ovra::CMemoryAllocator exhausted;
};

// The process's manager with its heaps; surfaceUsed is what its pages hold of the surface heap.
struct SFonts {
    SHeaps heaps;
    CFontMgr fonts;
    uint32_t surfaceUsed = 0;
    uint32_t resetCount = 0;  // the 64-dot table's count after its last reset
};

SFonts*& pFontsSlot()
{
    static SFonts* pFonts = nullptr;
    return pFonts;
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
    // The two raw files are one file under both names, written once per input.
    WriteHost(root / font_builder::kHalf64Name, {});
    std::error_code ec;
    std::filesystem::create_hard_link(root / font_builder::kHalf64Name, root / font_builder::kFull64Name, ec);
    Check(!ec);
}

// The manager of the process, made and initialised on the first input (whose files are written).
SFonts* pFonts()
{
    SFonts*& pFonts = pFontsSlot();
    if (pFonts == nullptr) {
        pFonts = new SFonts();
        pFonts->fonts.bInitialize(&pFonts->heaps.read, &pFonts->heaps.surface);
        Check(pFonts->fonts.uiGetFullPageCount() == 1 && pFonts->fonts.uiGetHalfPageCount() == 1);
        pFonts->surfaceUsed = pFonts->heaps.surface.GetUsedSize();
        std::atexit([] {
            SFonts* fonts = pFontsSlot();
            fonts->fonts.Terminate();
            Check(fonts->heaps.surface.GetUsedSize() == 0 && fonts->heaps.read.GetUsedSize() == 0);
        });
    }
    return pFonts;
}

// A content file of the input, written only when its bytes differ from the last input's.
class CInputFile {
public:
    explicit CInputFile(const char* name) : m_pcName(name) {}

    // Whether the file last written holds what data holds in its first count bytes (or, shorter than
    // that, the same bytes as data).
    bool bSameStart(const uint8_t* data, size_t size, size_t count) const
    {
        const size_t kept = std::min(m_aBytes.size(), count);
        return m_bWritten && kept == std::min(size, count) && std::equal(data, data + kept, m_aBytes.begin());
    }

    // True when the file was written.
    bool bWrite(const fuzz_env::SContentEnvironment& env, const uint8_t* data, size_t size)
    {
        if (m_bWritten && m_aBytes.size() == size && std::equal(data, data + size, m_aBytes.begin())) {
            return false;
        }
        env.Write(m_pcName, data, size);
        m_aBytes.assign(data, data + size);
        m_bWritten = true;
        return true;
    }

private:
    const char* m_pcName;
    std::vector<uint8_t> m_aBytes;
    bool m_bWritten = false;
};

// Whether two managers hold the same code list, 64-dot table and 64-dot texture.
[[maybe_unused]] bool bSameState(CFontMgr& a, CFontMgr& b)
{
    if (a.uiGetCodeCount() != b.uiGetCodeCount() || a.uiGet64Count() != b.uiGet64Count() ||
        a.eGetFontType() != b.eGetFontType()) {
        return false;
    }
    for (uint32_t i = 0; i < a.uiGetCodeCount(); ++i) {
        if (a.wGetCode(i) != b.wGetCode(i)) {
            return false;
        }
    }
    for (uint32_t k = 0; k < CFontMgr::k64Cells; ++k) {
        if (a.wGet64Entry(k) != b.wGet64Entry(k)) {
            return false;
        }
    }
    CQuorSurface* ta = a.pGet64Texture();
    CQuorSurface* tb = b.pGet64Texture();
    uint32_t* pa = nullptr;
    uint32_t* pb = nullptr;
    const uint32_t pitch = ta->pdwGetPixelDataAndLock(&pa);
    const bool same = pitch == tb->pdwGetPixelDataAndLock(&pb) && ta->nGetHeight() == tb->nGetHeight() &&
                      (pa == nullptr) == (pb == nullptr) &&
                      (pa == nullptr || std::memcmp(pa, pb, size_t{pitch} * size_t(ta->nGetHeight())) == 0);
    ta->UnlockPixelData();
    tb->UnlockPixelData();
    return same;
}

// Whether a code is one of the first count codes of the list.
bool bInListStart(const CFontMgr& fonts, uint16_t code, size_t count)
{
    for (uint32_t i = 0; i < fonts.uiGetCodeCount() && i < count; ++i) {
        if (fonts.wGetCode(i) == code) {
            return true;
        }
    }
    return false;
}

// Whether the 64-dot table holds a key.
bool bInTable(const CFontMgr& fonts, uint16_t key)
{
    for (uint32_t k = 0; k < CFontMgr::k64Cells && fonts.wGet64Entry(k) != 0; ++k) {
        if (fonts.wGet64Entry(k) == key) {
            return true;
        }
    }
    return false;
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
    static CInputFile codeFile(font_builder::kCodeFileName);
    static CInputFile rawFile(font_builder::kHalf64Name);
    const bool codeChanged = codeFile.bWrite(*env, table, tableSize);
    // A reset enters the space, the raw file's first half-width glyph, and reads nothing else.
    const bool spaceChanged = !rawFile.bSameStart(raw, rawSize, CFontMgr::kHalfGlyphBytes);
    rawFile.bWrite(*env, raw, rawSize);

    const bool made = pFontsSlot() == nullptr;
    SFonts& state = *pFonts();
    SHeaps& heaps = state.heaps;
    CFontMgr& fonts = state.fonts;
    if (!made) {
        // Only the code file's load changes the code list: an unchanged file would load the same.
        if (codeChanged) {
            fonts.bInitialize(&heaps.exhausted, &heaps.surface);
        } else {
            fonts.SetFontType(FONT_TYPE_20);
        }
        // A table that took no entry since its reset holds what a reset with the same space gives.
        if (spaceChanged || fonts.uiGet64Count() != state.resetCount) {
            fonts.Reset64FontTable();
        }
    }
    state.resetCount = fonts.uiGet64Count();
    // In the replays, as the game-data targets check their resets there.
    if constexpr (fuzz_env::kCheckWholeReset) {
        CFontMgr fresh;
        fresh.bInitialize(&heaps.read, &heaps.surface);
        Check(bSameState(fonts, fresh));
    }
    Check(heaps.surface.GetUsedSize() == state.surfaceUsed && heaps.read.GetUsedSize() == 0);

    Check(fonts.uiGetCodeCount() <= CFontMgr::kCodeCapacity);
    // The code file's first bytes as a caption, then codes of the list, each as a full-width
    // character and its lead byte as a half-width one.
    const std::string caption(reinterpret_cast<const char*>(table), std::min(tableSize, kCaptionBytes));
    fonts.bAdd64Font(caption.c_str());
    std::vector<uint16_t> failed[2];
    uint32_t pastEnd[2] = {0, 0};  // tries of entries that cannot render, by width
    for (uint32_t i = 0; i < fonts.uiGetCodeCount() && i < 512; ++i) {
        const uint16_t code = fonts.wGetCode(i);
        const uint16_t keys[2] = {code, static_cast<uint16_t>(code & 0xFF00)};
        for (int32_t half = 0; half < 2; ++half) {
            const uint16_t key = keys[half];
            std::vector<uint16_t>& failures = failed[half];
            if (bInTable(fonts, key) || std::find(failures.begin(), failures.end(), key) != failures.end()) {
                continue;
            }
            // An entry that cannot render (key 0 matches a free entry and needs no glyph): a half-width
            // glyph past the end of the raw file, or a full-width code with no glyph in the file,
            // since the glyph index of a code is a place of it in the list.
            const bool renders = half != 0 ? key == 0 || (uint64_t{CFontMgr::nGetHalfCode(static_cast<uint8_t>(key >> 8))} + 1) *
                                                                  CFontMgr::kHalfGlyphBytes <= rawSize
                                           : bInListStart(fonts, key, rawSize / CFontMgr::kFullGlyphBytes);
            if (!renders) {
                if (pastEnd[half] == kPastEndTries) {
                    continue;
                }
                ++pastEnd[half];
            }
            const uint16_t arg = half != 0 ? key : static_cast<uint16_t>((key & 0xFF) << 8 | key >> 8);
            if (!fonts.bAdd64FontTable(arg, half)) {
                failures.push_back(key);
            }
        }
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
    Check(heaps.surface.GetUsedSize() == state.surfaceUsed && heaps.read.GetUsedSize() == 0);
    return 0;
}
