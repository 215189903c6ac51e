// The font manager: loading the code list and glyph pages, glyph lookup, and the 64-dot table.
#include "ui/framework/font_mgr.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/file/content_fault.h"
#include "core/file/game_file.h"
#include "core/fs/input_stream.h"
#include "core/lowlib/big_endian.h"
#include "core/lowlib/census.h"
#include "core/lowlib/sjis_string.h"
#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"
#include "shell/work_allocator.h"
#include "text/string_util.h"
#include "ui/framework/key_guide.h"
#include "ui/framework/parts_mgr.h"

namespace font_mgr {

// Finds the picture of a character, either in glyph pages loaded at the start or in a 64-dot
// texture that is filled on demand. bInitialize reads the code list, then the pages, then makes
// the texture. For a two-byte character the position in the code list is also the glyph's position
// in the pages and in the 64-dot file, so the list and those files have to match. pGetFontSurface
// ties both ways together, and in 64-dot mode it finds only what bAdd64Font has added before. The
// code buffer, its index and the glyph buffer are shared by all managers.
constexpr char kCodeFile[] = "Ux/font/f_table.vqx";
constexpr char kFullPages[] = "Ux/font/FontZen24.g1t";
constexpr char kHalfPages[] = "Ux/font/FontHan24.g1t";
constexpr char kFull64[] = "Ux/font/f_sjis64.vqx";
constexpr char kHalf64[] = "Ux/font/f_ascii64.vqx";

constexpr uint32_t kCodeHeader = 4;
// The code file as read: its count and codes, big-endian, for the life of the program.
uint8_t g_abyCodeBuffer[kCodeHeader + 2 * CFontMgr::kCodeCapacity];
CFontMgr* g_pInstance = nullptr;

// The code buffer's answers to the search, made when the buffer is read: for each code, 1 + the
// index the search finds for it (0: none), for the first g_uiIndexedCount codes of the buffer.
uint16_t g_awCodeSlot[0x10000];
uint32_t g_uiIndexedCount = 0;

// Code i lies at byte 4 + 2 x i, so code 3 is at byte 10. There is no bounds check; callers stay
// below the count.
uint16_t wBufferCode(uint32_t i) { return wReadBe16(g_abyCodeBuffer + kCodeHeader + 2 * i); }

// The search takes the first entry from the middle on for codes not below the middle entry, the
// first from the start for the others: walking down, the last entry each code is given is that.
void IndexCodes(uint32_t count)
{
    std::fill(std::begin(g_awCodeSlot), std::end(g_awCodeSlot), uint16_t{0});
    g_uiIndexedCount = count;
    if (count == 0) {
        return;
    }
    // Take the codes 0x20, 0x50, 0x40, 0x50: the middle is entry 2 with 0x40. Code 0x50 is not
    // below it, so entry 1 is passed over and entry 3 is the answer, stored as 4.
    const uint32_t middle = count / 2;
    const uint16_t middleCode = wBufferCode(middle);
    for (uint32_t i = count; i-- > 0;) {
        const uint16_t code = wBufferCode(i);
        if (code < middleCode || i >= middle) {
            // Stored one higher because 0 means not found. i + 1 has to fit 16 bits, so
            // kCodeCapacity may be at most 65,535.
            g_awCodeSlot[code] = static_cast<uint16_t>(i + 1);
        }
    }
}

// The raw glyph last read.
uint8_t g_abyGlyphBuffer[CFontMgr::kFullGlyphBytes];

// Coverage levels 0-15 as bytes.
constexpr uint8_t kRamp[16] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                               0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};

// Indexed by the value of EFontType, so the order here has to follow that enumeration;
// ptGetTypeCellSize admits 0 to 3.
constexpr CNPOINT kCellSizes[] = {{10, 20}, {11, 22}, {12, 24}, {32, 64}};

// A content file opened for reading.
bool bOpenFontFile(CFile& file, const char* name)
{
    return file.bOpenToRead(name, 0, FILE_DIR_CONTENT, 0, CFontMgr::bFontPatch() ? 1 : 0);
}

// A code with its first byte low as the two-byte value lead byte high.
constexpr uint16_t wLeadHigh(uint16_t code) { return static_cast<uint16_t>((code & 0xFF) << 8 | code >> 8); }

}  // namespace font_mgr

CFontMgr::CFontMgr()
    : m_eFontType(FONT_TYPE_NONE), m_uiCodeCount(0), m_pbyCodes(nullptr), m_pFullPages(nullptr),
      m_pHalfPages(nullptr), m_uiFullPageCount(0), m_uiHalfPageCount(0), m_aw64Table(), m_ui64Count(0),
      m_isKeyGuideLoaded(false)
{
}

CFontMgr::~CFontMgr()
{
    Terminate();
    // Only the registered manager clears the pointer; destroying another one leaves the
    // registration alone.
    if (font_mgr::g_pInstance == this) {
        font_mgr::g_pInstance = nullptr;
    }
}

CFontMgr* CFontMgr::pGetInstance() { return font_mgr::g_pInstance; }

void CFontMgr::SetInstance(CFontMgr* fonts) { font_mgr::g_pInstance = fonts; }

bool CFontMgr::bLoadCodeFile()
{
    using namespace font_mgr;
    // Emptied before the file is opened, so that after a failed load nFindCode answers -1 for
    // every code and old entries are not found.
    m_uiCodeCount = 0;
    m_pbyCodes = g_abyCodeBuffer + kCodeHeader;
    IndexCodes(0);
    CFile file;
    if (!bOpenFontFile(file, kCodeFile)) {
        WarnContentFile(kCodeFile);
        return false;
    }
    uint32_t got = 0;
    const bool read = file.bRead(g_abyCodeBuffer, sizeof(g_abyCodeBuffer), &got);
    file.bClose();
    if (!read || got < kCodeHeader) {
        WarnContentFile(kCodeFile, plat::FS_FAULT_SHORT);
        return false;
    }
    // The count is trusted no further than the bytes read and the buffer hold.
    uint32_t count = uiReadBe32(g_abyCodeBuffer);
    if (count > (got - kCodeHeader) / 2) {
        // A file that ended before its count: the codes it lacks are drawn as missing glyphs.
        if (got < sizeof(g_abyCodeBuffer)) {
            // When the buffer was filled to the end, the file may simply be longer than the
            // buffer, so only a shorter read is reported.
            WarnContentFile(kCodeFile, plat::FS_FAULT_SHORT);
        }
        // With 104 bytes read, a stated count of 60 becomes (104 - 4) / 2 = 50.
        count = (got - kCodeHeader) / 2;
    }
    m_uiCodeCount = count < kCodeCapacity ? count : kCodeCapacity;
    // Has to follow the final count, since nFindCode uses the index only while both counts agree.
    IndexCodes(m_uiCodeCount);
    return true;
}

// Reads the whole file into buffer and builds the surfaces from a memory stream over the bytes
// read. The buffer is only working space: bInitialize uses it for both page files and then frees
// it.
bool CFontMgr::bLoadPages(const char* name, uint8_t* buffer, uint32_t size, CQuorSurface*& pages, uint32_t& count,
                          ovra::IMemoryAllocator* allocator)
{
    CFile file;
    if (!font_mgr::bOpenFontFile(file, name)) {
        WarnContentFile(name);
        return false;
    }
    uint32_t got = 0;
    const bool read = file.bRead(buffer, size, &got);
    file.bClose();
    ovra::CByteArrayInputStream stream;
    bool made = read && stream.Open(buffer, 0, got);
    if (made) {
        made = CQuorSurface::bCreateFromStream(&stream, pages, count, allocator);
        stream.Close();
    }
    if (!made || count == 0) {
        // The game goes on without the pages: text is drawn without glyphs.
        WarnContentFile(name, plat::FS_FAULT_DAMAGED);
    }
    // A stream that yields no pages is reported above but still counts as made, so initialising
    // continues.
    return made;
}

bool CFontMgr::bInitialize()
{
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    return bInitialize(pGetWorkAllocator(), system != nullptr ? system->pGetAllocator() : nullptr);
}

bool CFontMgr::bInitialize(ovra::IMemoryAllocator* readHeap, ovra::IMemoryAllocator* surfaceAllocator)
{
    census::Made("CFontMgr");
    bLoadCodeFile();
    CPartsMgr* parts = pGetPartsMgr();
    // The flag keeps a second initialise from loading the group again, and lets Terminate unload
    // it only if it was loaded here.
    if (parts != nullptr && !m_isKeyGuideLoaded) {
        m_isKeyGuideLoaded = parts->Load(static_cast<EG1T>(kKeyGuidePartGroup), 0, nullptr);
    }
    m_eFontType = FONT_TYPE_20;
    if (readHeap == nullptr || surfaceAllocator == nullptr) {
        return false;
    }
    // The page files are read in one piece, so the largest free block is taken for the moment; it
    // is freed before the 64-dot texture is created.
    const uint32_t size = readHeap->GetMaxFreeAreaSize();
    auto* buffer = size != 0 ? static_cast<uint8_t*>(readHeap->Alloc(size, ovra::MakeAllocInfo(ovra::kAllocTagGame)))
                             : nullptr;
    if (buffer == nullptr) {
        return true;
    }
    // The half-width pages are tried only after the full-width ones, and the 64-dot texture only
    // after both.
    const bool pages =
        bLoadPages(font_mgr::kFullPages, buffer, size, m_pFullPages, m_uiFullPageCount, surfaceAllocator) &&
        bLoadPages(font_mgr::kHalfPages, buffer, size, m_pHalfPages, m_uiHalfPageCount, surfaceAllocator);
    readHeap->Free(buffer);
    if (pages && m_64Texture.bCreateEmptyImage(k64TextureWidth, k64TextureHeight, surfaceAllocator,
                                               ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0)) {
        Reset64FontTable();
    }
    return true;
}

void CFontMgr::Terminate()
{
    m_64Texture.Destroy();
    CPartsMgr* parts = pGetPartsMgr();
    if (m_isKeyGuideLoaded && parts != nullptr) {
        parts->UnLoad(static_cast<EG1T>(kKeyGuidePartGroup), 0, nullptr);
    }
    m_isKeyGuideLoaded = false;
    CQuorSurface::DestroyFromStream(m_pHalfPages, m_uiHalfPageCount);
    CQuorSurface::DestroyFromStream(m_pFullPages, m_uiFullPageCount);
}

CNPOINT CFontMgr::ptGetFontSize(EFontType type) const
{
    return ptGetTypeCellSize(type == FONT_TYPE_NONE ? m_eFontType : type);
}

CNPOINT CFontMgr::ptGetTypeCellSize(EFontType type)
{
    return type >= 0 && type < 4 ? font_mgr::kCellSizes[type] : CNPOINT(0, 0);
}

// Packs two ranges into one row of glyph numbers: 0x20-0x7F becomes 0-95 and 0xA0-0xF9 becomes
// 96-185, so 0x41 gives 33 and 0xB1 gives 113. Other bytes get 32, the glyph of 0x40.
uint32_t CFontMgr::nGetHalfCode(uint8_t c)
{
    if (c >= 0x20 && c <= 0x7F) {
        return c - 0x20u;
    }
    if (c >= 0xA0 && c <= 0xF9) {
        return c - 0x40u;
    }
    return 32;
}

uint16_t CFontMgr::wGetCode(uint32_t i) const
{
    return i < m_uiCodeCount ? wReadBe16(m_pbyCodes + 2 * i) : 0;
}

int32_t CFontMgr::nFindCode(uint16_t code) const
{
    // With equal counts the index answers at once; a slot of 0 becomes -1. Otherwise the search
    // below applies the rule that IndexCodes follows, and the two have to be changed together.
    if (m_uiCodeCount == font_mgr::g_uiIndexedCount) {
        return static_cast<int32_t>(font_mgr::g_awCodeSlot[code]) - 1;
    }
    const uint32_t middle = m_uiCodeCount / 2;
    const uint32_t start = m_uiCodeCount != 0 && code >= wGetCode(middle) ? middle : 0;
    for (uint32_t i = start; i < m_uiCodeCount; ++i) {
        if (wGetCode(i) == code) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

CREGION CFontMgr::Cell64(uint32_t k, int32_t width)
{
    // Sixteen cells to a row: cell 18 is at x 128, y 64. Half-width glyphs also take a whole cell
    // and use its left 32 dots.
    return CREGION(static_cast<int32_t>(64 * (k % 16)), static_cast<int32_t>(64 * (k / 16)), width, 64);
}

CQuorSurface* CFontMgr::pGetFontSurface(uint16_t code, uint32_t* units, CREGION* src)
{
    uint32_t unitsOut = 0;
    CREGION rect;
    CQuorSurface* surface = nullptr;
    // A code is one byte when its second byte is 0, whatever its first (0xE0-0xF9 included).
    const bool oneByte = (code >> 8) == 0;
    const auto first = static_cast<uint8_t>(code);
    if (m_eFontType == FONT_TYPE_64) {
        unitsOut = oneByte ? 1 : 2;
        // Characters that were not added show cell 0, which Reset64FontTable fills with the space.
        rect = CREGION(0, 0, 64, 64);
        // The same key form as in bAdd64FontTable: the one-byte code 0x41 is looked up as 0x4100.
        const uint16_t key = font_mgr::wLeadHigh(code);
        for (uint32_t k = 0; k < m_ui64Count && k < k64Cells && m_aw64Table[k] != 0; ++k) {
            if (m_aw64Table[k] == key) {
                rect = Cell64(k, oneByte ? 32 : 64);
                break;
            }
        }
        surface = m_64Texture.isImage() ? &m_64Texture : nullptr;
    } else if (oneByte) {
        unitsOut = 1;
        const uint32_t i = nGetHalfCode(first);
        uint32_t page = i / kHalfPerPage;
        const uint32_t j = i % kHalfPerPage;
        rect = CREGION(static_cast<int32_t>(12 * (j % kPageColumns)), static_cast<int32_t>(24 * (j / kPageColumns)), 12, 24);
        // A glyph beyond the loaded pages falls back to the first glyph of page 0. Without any
        // pages the surface stays null, so the caller has to expect that.
        if (page >= m_uiHalfPageCount) {
            page = 0;
            rect = CREGION(0, 0, 12, 24);
        }
        surface = m_uiHalfPageCount != 0 ? &m_pHalfPages[page] : nullptr;
    } else {
        unitsOut = 2;
        const uint16_t sjis = font_mgr::wLeadHigh(code);
        // Key guide codes are taken out before the list is searched; their units and rectangle
        // come from the key guide.
        if (isKeyGuide(sjis)) {
            surface = pGetKeyGuideSurface(sjis, &unitsOut, &rect);
        } else {
            const int32_t found = nFindCode(sjis);
            uint32_t page = 0;
            rect = CREGION(0, 0, 24, 24);
            // An unknown code, or one whose page is not loaded, keeps page 0 and its first glyph.
            if (found >= 0 && static_cast<uint32_t>(found) / kFullPerPage < m_uiFullPageCount) {
                page = static_cast<uint32_t>(found) / kFullPerPage;
                const uint32_t j = static_cast<uint32_t>(found) % kFullPerPage;
                rect = CREGION(static_cast<int32_t>(24 * (j % kPageColumns)), static_cast<int32_t>(24 * (j / kPageColumns)),
                               24, 24);
            }
            surface = m_uiFullPageCount != 0 ? &m_pFullPages[page] : nullptr;
        }
    }
    if (units != nullptr) {
        *units = unitsOut;
    }
    if (src != nullptr) {
        *src = rect;
    }
    return surface;
}

// Walks the text character by character and adds each one. The result speaks only of the text
// pointer: characters that found no cell or no glyph are not reported.
bool CFontMgr::bAdd64Font(const char* text)
{
    if (text == nullptr) {
        return false;
    }
    const char* p = text;
    while (*p != '\0') {
        const auto c = static_cast<uint8_t>(*p);
        if (isKanji(c)) {
            // A lead byte followed by the terminator ends the text.
            if (p[1] == '\0') {
                break;
            }
            bAdd64FontTable(static_cast<uint16_t>(c | static_cast<uint8_t>(p[1]) << 8), 0);
            p += 2;
        } else {
            // Composed before p moves, because the mark that may belong to the character is read
            // from the byte after it; such a pair takes two bytes but one cell.
            const uint8_t composed = TransportDakuten(p);
            p += isTransportDakuten(p) ? 2 : 1;
            bAdd64FontTable(static_cast<uint16_t>(composed << 8), 1);
        }
    }
    return true;
}

bool CFontMgr::bAdd64FontTable(uint16_t code, int32_t half)
{
    // Half-width codes arrive with their byte already high. The bytes 0x82 0xA0 arrive as 0xA082
    // and become 0x82A0, the order used in the code list.
    const uint16_t key = half != 0 ? code : font_mgr::wLeadHigh(code);
    uint32_t slot = k64Cells;
    for (uint32_t k = 0; k < k64Cells; ++k) {
        if (m_aw64Table[k] == key) {
            return true;
        }
        // Keys are stored without gaps, so the first 0 ends the search and is the free cell. When
        // none is left the character is refused; no older one gives way.
        if (m_aw64Table[k] == 0) {
            slot = k;
            break;
        }
    }
    if (slot == k64Cells) {
        return false;
    }
    uint32_t index = 0;
    if (half != 0) {
        index = nGetHalfCode(static_cast<uint8_t>(key >> 8));
    } else {
        const int32_t found = nFindCode(key);
        if (found < 0) {
            return false;
        }
        index = static_cast<uint32_t>(found);
    }
    if (!bMake64FontTexture(index, slot, half)) {
        return false;
    }
    // Entered only after the glyph is drawn, so a failed read leaves the cell free for the next
    // character.
    m_aw64Table[slot] = key;
    ++m_ui64Count;
    return true;
}

void CFontMgr::Reset64FontTable()
{
    std::memset(m_aw64Table, 0, sizeof(m_aw64Table));
    m_ui64Count = 0;
    uint32_t* pixels = nullptr;
    const uint32_t pitch = m_64Texture.pdwGetPixelDataAndLock(&pixels);
    if (pixels != nullptr) {
        // The pitch counts bytes, so pitch times height covers the whole image. The clearing
        // matters because CopyText skips empty dots and would leave old ones standing.
        std::memset(pixels, 0, static_cast<size_t>(pitch) * static_cast<size_t>(m_64Texture.nGetHeight()));
        m_64Texture.UnlockPixelData();
    }
    // Has to be the first entry after the clearing, as cell 0 is what pGetFontSurface shows for
    // characters it cannot find.
    bAdd64FontTable(static_cast<uint16_t>(' ' << 8), 1);
}

bool CFontMgr::bMake64FontTexture(uint32_t fileIndex, uint32_t cell, int32_t half)
{
    using namespace font_mgr;
    if (cell >= k64Cells) {
        return false;
    }
    const uint32_t glyphBytes = half != 0 ? kHalfGlyphBytes : kFullGlyphBytes;
    const char* name = half != 0 ? kHalf64 : kFull64;
    CFile file;
    if (!bOpenFontFile(file, name)) {
        WarnContentFile(name);
        return false;
    }
    // A glyph past the end of the file is refused rather than drawn from stale bytes.
    const uint64_t offset = uint64_t{fileIndex} * glyphBytes;
    // Worked out in 64 bits and held to 0x7FFFFFFF because the seek takes a signed 32-bit offset.
    bool ok = offset + glyphBytes <= file.dwGetSize() && offset <= 0x7FFFFFFFu;
    uint32_t got = 0;
    ok = ok && file.lSeek(static_cast<int32_t>(offset), ovra::OVRA_FS_SEEK_SET) == static_cast<int32_t>(offset) &&
         file.bRead(g_abyGlyphBuffer, glyphBytes, &got) && got == glyphBytes;
    file.bClose();
    if (!ok) {
        WarnContentFile(name, plat::FS_FAULT_SHORT);
        return false;
    }
    CopyText(Cell64(cell, half != 0 ? 32 : 64), g_abyGlyphBuffer, &m_64Texture, 255, kRamp);
    return true;
}

bool CFontMgr::isEnableHandakuten(uint16_t c) { return string_util::IsEnableHandakuten(c); }

bool CFontMgr::isEnableDakuten(uint16_t c) { return string_util::IsEnableDakuten(c); }

bool CFontMgr::isTransportDakuten(const char* p) { return string_util::IsTranslateHankakuCode(p); }

uint8_t CFontMgr::TransportDakuten(const char* p)
{
    const char* at = p;
    // Only the copy is handed over; bAdd64Font moves its own pointer by what isTransportDakuten
    // answers.
    return static_cast<uint8_t>(string_util::TranslateHankakuCode(at));
}

void CopyText(const CREGION& rect, const uint8_t* bits, CQuorSurface* surface, uint8_t alpha, const uint8_t* ramp)
{
    if (surface == nullptr || bits == nullptr || ramp == nullptr || rect.width <= 0 || rect.height <= 0) {
        return;
    }
    uint32_t* pixels = nullptr;
    const uint32_t pitch = surface->pdwGetPixelDataAndLock(&pixels);
    if (pixels == nullptr) {
        return;
    }
    // Two dots share a byte and an odd width rounds up: 5 dots take 3 bytes.
    const int32_t rowBytes = (rect.width + 1) / 2;
    auto* base = reinterpret_cast<uint8_t*>(pixels);
    for (int32_t y = 0; y < rect.height; ++y) {
        const int32_t sy = rect.y + y;
        if (sy < 0 || sy >= surface->nGetHeight()) {
            // Rows and dots outside the surface are skipped, while the source is addressed by x
            // and y, so the rest of the glyph keeps its place.
            continue;
        }
        for (int32_t x = 0; x < rect.width; ++x) {
            const int32_t sx = rect.x + x;
            const uint8_t byte = bits[y * rowBytes + x / 2];
            // The low half of the byte is the left dot: 0xF3 gives level 3, then level 15.
            const uint8_t level = x % 2 == 0 ? byte & 0x0F : byte >> 4;
            if (sx < 0 || sx >= surface->nGetWidth() || level == 0) {
                continue;
            }
            uint8_t* p = base + static_cast<size_t>(sy) * pitch + static_cast<size_t>(sx) * 4;
            p[0] = p[1] = p[2] = 0xFF;
            // Adding 1 makes 255 neutral: 256 x 0x88 >> 8 is 0x88 again. An alpha of 127 turns
            // 0xFF into 127, and 0 gives 0.
            p[3] = static_cast<uint8_t>(((alpha + 1u) * ramp[level]) >> 8);
        }
    }
    surface->UnlockPixelData();
}
