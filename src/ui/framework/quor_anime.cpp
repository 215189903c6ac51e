// Sprite-sheet animations: reading and checking the "GMIA" table, its conversion to picture pixels
// (or the check and the conversion a memo holds), and the frame lookup by time.
#include "ui/framework/quor_anime.h"

#include <cstring>
#include <initializer_list>
#include <new>

#include "core/fs/input_stream_util.h"
#include "core/lowlib/big_endian.h"
#include "core/lowlib/float_convert.h"
#include "core/memory/memory_allocator_if.h"
#include "ui/framework/quor_surface.h"

namespace {

// Field offsets of a file frame record.
constexpr uint32_t kFrameEndTime = 0;
// The end time is a big-endian integer; the six fields from here on are big-endian floats, given
// as fractions of the picture's width or height. The last one ends at byte 28, which is
// kFileFrameBytes.
constexpr uint32_t kFrameLeft = 4;
constexpr uint32_t kFrameTop = 8;
constexpr uint32_t kFrameWidth = 12;
constexpr uint32_t kFrameHeight = 16;
constexpr uint32_t kFrameAnchorX = 20;
constexpr uint32_t kFrameAnchorY = 24;

}  // namespace

CQuorAnime::CQuorAnime() { ResetData(); }

CQuorAnime::~CQuorAnime() { Destroy(); }

// The members have no initializers of their own, so the constructor relies on this for their first
// values. On a loaded object it would drop the arrays without freeing them, which is why Destroy
// calls it last.
void CQuorAnime::ResetData()
{
    m_uiRowCount = 0;
    m_uiColumnCount = 0;
    m_pCells = nullptr;
    m_pFileFrames = nullptr;
    m_pFrames = nullptr;
    m_uiHeaderSize = 0;
    m_uiFrameCount = 0;
    m_pAllocator = nullptr;
}

void CQuorAnime::Destroy()
{
    // The allocator is set exactly while there may be blocks to free, so a second call does
    // nothing. It must outlive the animation, because the destructor frees through it too.
    if (m_pAllocator != nullptr) {
        for (void* block : {static_cast<void*>(m_pCells), static_cast<void*>(m_pFrames),
                            static_cast<void*>(m_pFileFrames)}) {
            if (block != nullptr) {
                m_pAllocator->Free(block);
            }
        }
    }
    ResetData();
}

// Turns the cell's byte offset in the file into a frame index. With 2 rows and 3 columns the
// header size is 16 + 6 * 8 = 64, so an offset of 120 gives (120 - 64) / 28 = 2. An offset below
// the header size would wrap; uiCheckCells rejects those.
uint32_t CQuorAnime::uiCellFirst(uint32_t cell) const
{
    return (uiReadBe32(m_pCells + cell * kCellBytes) - m_uiHeaderSize) / kFileFrameBytes;
}

uint32_t CQuorAnime::uiCellCount(uint32_t cell) const { return uiReadBe32(m_pCells + cell * kCellBytes + 4); }

bool CQuorAnime::bCreate(ovra::IInputStream* stream, CQuorSurface* picture, ovra::IMemoryAllocator* allocator,
                         uint32_t height, CQuorAnimeFrameMemo* memo)
{
    // Runs before the arguments are checked, so even a call refused for a null argument unloads
    // the previous animation.
    Destroy();
    if (stream == nullptr || allocator == nullptr || picture == nullptr) {
        return false;
    }
    // Stored before the first allocation, so that Destroy can free whatever a failed load leaves
    // behind.
    m_pAllocator = allocator;
    uint8_t header[8];
    if (!ovra::bStreamReadExact(stream, header, 8) || uiReadBe32(header) != kMagic ||
        uiReadBe32(header + 4) != kVersion) {
        return false;
    }
    if (!ovra::bStreamReadExact(stream, header, 8)) {
        return false;
    }
    m_uiRowCount = uiReadBe32(header);
    m_uiColumnCount = uiReadBe32(header + 4);
    if (m_uiRowCount == 0 || m_uiColumnCount == 0 || !bReadTables(stream, memo)) {
        return false;
    }
    const int32_t pictureWidth = picture->nGetWidth();
    const uint32_t pictureHeight = height != 0 ? height : static_cast<uint32_t>(picture->nGetHeight());
    // The pixel values depend on the frame records and the picture size alone, so both must match.
    // The cells play no part in this test.
    if (memo != nullptr && memo->bHolds(m_pFileFrames, m_uiFrameCount, pictureWidth, pictureHeight)) {
        std::memcpy(m_pFrames, memo->m_pFrames, size_t{m_uiFrameCount} * sizeof(SFrame));
        return true;
    }
    const float width = static_cast<float>(pictureWidth);
    const float fullHeight = static_cast<float>(pictureHeight);
    for (uint32_t i = 0; i < m_uiFrameCount; ++i) {
        const uint8_t* in = m_pFileFrames + i * kFileFrameBytes;
        const float left = fReadBeFloat(in + kFrameLeft);
        const float top = fReadBeFloat(in + kFrameTop);
        SFrame& out = m_pFrames[i];
        out.dwEndTime = uiReadBe32(in + kFrameEndTime);
        out.nX = nNearestF(left * width);
        out.nY = nNearestF(top * fullHeight);
        out.nWidth = nNearestF(fReadBeFloat(in + kFrameWidth) * width);
        out.nHeight = nNearestF(fReadBeFloat(in + kFrameHeight) * fullHeight);
        // The file gives the anchor as a position in the picture, and the frame keeps it relative
        // to its corner. The difference is rounded once: with left 0.25, anchor 0.375 and a width
        // of 256, nX is 64 and nAnchorX is 32.
        out.nAnchorX = nNearestF((fReadBeFloat(in + kFrameAnchorX) - left) * width);
        out.nAnchorY = nNearestF((fReadBeFloat(in + kFrameAnchorY) - top) * fullHeight);
    }
    if (memo != nullptr) {
        memo->Hold(m_pCells, m_uiHeaderSize - kHeaderBytes, m_pFileFrames, m_pFrames, m_uiFrameCount, pictureWidth,
                   pictureHeight);
    }
    return true;
}

uint32_t CQuorAnime::uiCheckCells(uint32_t cells) const
{
    // Every cell must name a run of whole frame records inside the file's frames: the total is summed
    // wide so that counts cannot wrap, and each run is checked against it once it is known.
    uint64_t total = 0;
    for (uint32_t c = 0; c < cells; ++c) {
        const uint32_t count = uiCellCount(c);
        const uint32_t offset = uiReadBe32(m_pCells + c * kCellBytes);
        // The offset is compared with the header size before the subtraction, which would
        // otherwise wrap for a smaller value.
        if (count == 0 || offset < m_uiHeaderSize || (offset - m_uiHeaderSize) % kFileFrameBytes != 0) {
            return 0;
        }
        total += count;
        if (total > kMaxFrames) {
            return 0;
        }
    }
    // Needs a second pass because the total is known only after all counts are summed. For cells
    // of 3 and 2 frames the total is 5: a second cell starting at frame 3 ends at 5 and passes,
    // one starting at 4 ends at 6 and fails. Cells may share frames; overlap is not tested.
    for (uint32_t c = 0; c < cells; ++c) {
        if (uint64_t{uiCellFirst(c)} + uiCellCount(c) > total) {
            return 0;
        }
    }
    return static_cast<uint32_t>(total);
}

bool CQuorAnime::bReadTables(ovra::IInputStream* stream, const CQuorAnimeFrameMemo* memo)
{
    const uint64_t cells = uint64_t{m_uiRowCount} * m_uiColumnCount;
    const uint64_t left = stream->ullBytesLeft();
    // Both limits are tested before allocating, so a count larger than the stream can supply costs
    // no memory. They also keep the byte size below within 32 bits.
    if (cells > kMaxCells || (left != ovra::IInputStream::kBytesLeftUnknown && cells * kCellBytes > left)) {
        return false;
    }
    const uint32_t cellBytes = static_cast<uint32_t>(cells) * kCellBytes;
    const ovra::S_MEM_ALLOC_INFO info = ovra::MakeAllocInfo(ovra::kAllocTagGame);
    m_pCells = static_cast<uint8_t*>(m_pAllocator->Alloc(cellBytes, info));
    if (m_pCells == nullptr || !ovra::bStreamReadExact(stream, m_pCells, cellBytes)) {
        return false;
    }
    // Must be set before the cells are checked, since uiCheckCells and uiCellFirst measure offsets
    // from it.
    m_uiHeaderSize = kHeaderBytes + cellBytes;
    // Cells a memo holds were checked by the build it holds, and name its frames.
    const uint32_t total = memo != nullptr && memo->bHoldsCells(m_pCells, cellBytes) ? memo->m_uiFrameCount
                                                                                    : uiCheckCells(static_cast<uint32_t>(cells));
    // Zero can only mean a failed check: every valid cell has at least one frame, and Hold never
    // keeps a count of 0.
    if (total == 0) {
        return false;
    }
    m_uiFrameCount = total;
    const uint32_t frameBytes = m_uiFrameCount * kFileFrameBytes;
    const uint64_t rest = stream->ullBytesLeft();
    if (rest != ovra::IInputStream::kBytesLeftUnknown && frameBytes > rest) {
        return false;
    }
    m_pFileFrames = static_cast<uint8_t*>(m_pAllocator->Alloc(frameBytes, info));
    if (m_pFileFrames == nullptr || !ovra::bStreamReadExact(stream, m_pFileFrames, frameBytes)) {
        return false;
    }
    // Allocated last and filled by bCreate, which has no failing step after this. A load that
    // fails earlier leaves it null, and the lookups test for that.
    m_pFrames = static_cast<SFrame*>(m_pAllocator->Alloc(m_uiFrameCount * sizeof(SFrame), info));
    return m_pFrames != nullptr;
}

uint32_t CQuorAnime::dwGetMotionMaxTime(uint32_t row) const
{
    if (m_pCells == nullptr || m_pFrames == nullptr || row >= m_uiRowCount) {
        return 0;
    }
    const uint32_t cell = row * m_uiColumnCount;
    return m_pFrames[uiCellFirst(cell) + uiCellCount(cell) - 1].dwEndTime;
}

bool CQuorAnime::bGetSurfaceRegion(CREGION& region, CNPOINT& anchor, uint32_t row, uint32_t column, uint32_t time,
                                   int32_t loop) const
{
    if (m_pFrames == nullptr || column >= m_uiColumnCount || row >= m_uiRowCount) {
        return false;
    }
    const uint32_t cell = row * m_uiColumnCount + column;
    const SFrame* first = m_pFrames + uiCellFirst(cell);
    const uint32_t count = uiCellCount(cell);
    const uint32_t max = first[count - 1].dwEndTime;
    // With end times 100, 200 and 300, a looping time of 650 becomes 50 and shows the first frame.
    // A looping time of 300 becomes 0 and also shows the first, while without looping it shows the
    // last. The test of max avoids a division by zero.
    const uint32_t t = loop != 0 && max != 0 ? time % max : time;
    for (uint32_t i = 0; i < count; ++i) {
        // The first match wins, so a frame whose end time is not above that of an earlier frame in
        // its cell is never chosen.
        if (first[i].dwEndTime >= t) {
            region = CREGION(first[i].nX, first[i].nY, first[i].nWidth, first[i].nHeight);
            anchor = CNPOINT(first[i].nAnchorX, first[i].nAnchorY);
            return true;
        }
    }
    return false;
}

void CQuorAnimeFrameMemo::Clear()
{
    delete[] m_pCells;
    delete[] m_pFileFrames;
    delete[] m_pFrames;
    m_pCells = nullptr;
    m_pFileFrames = nullptr;
    m_pFrames = nullptr;
    m_uiCellBytes = 0;
    m_uiFrameCount = 0;
    m_nWidth = 0;
    m_uiHeight = 0;
}

bool CQuorAnimeFrameMemo::bHolds(const uint8_t* fileFrames, uint32_t count, int32_t width, uint32_t height) const
{
    // The count is compared before the bytes, so memcmp never reads past the held records.
    return m_pFrames != nullptr && count == m_uiFrameCount && width == m_nWidth && height == m_uiHeight &&
           std::memcmp(fileFrames, m_pFileFrames, size_t{count} * CQuorAnime::kFileFrameBytes) == 0;
}

bool CQuorAnimeFrameMemo::bHoldsCells(const uint8_t* cells, uint32_t bytes) const
{
    // Tables of 2 x 3 and 3 x 2 cells have the same byte length and may match. That is enough, as
    // the check depends on the cells and their number, not on the row and column split.
    return m_pCells != nullptr && bytes == m_uiCellBytes && std::memcmp(cells, m_pCells, bytes) == 0;
}

// Copies everything into memory of the memo's own, so what it holds does not depend on the
// animation or its allocator staying alive.
void CQuorAnimeFrameMemo::Hold(const uint8_t* cells, uint32_t cellBytes, const uint8_t* fileFrames,
                               const CQuorAnime::SFrame* frames, uint32_t count, int32_t width, uint32_t height)
{
    Clear();
    if (count == 0 || cellBytes == 0) {
        return;
    }
    m_pCells = new (std::nothrow) uint8_t[cellBytes];
    m_pFileFrames = new (std::nothrow) uint8_t[size_t{count} * CQuorAnime::kFileFrameBytes];
    m_pFrames = new (std::nothrow) CQuorAnime::SFrame[count];
    // All three copies or none: a partial set is dropped and the memo stays empty. The build that
    // called this still succeeds, and the next one checks and converts again.
    if (m_pCells == nullptr || m_pFileFrames == nullptr || m_pFrames == nullptr) {
        Clear();
        return;
    }
    std::memcpy(m_pCells, cells, cellBytes);
    m_uiCellBytes = cellBytes;
    std::memcpy(m_pFileFrames, fileFrames, size_t{count} * CQuorAnime::kFileFrameBytes);
    std::memcpy(m_pFrames, frames, size_t{count} * sizeof(CQuorAnime::SFrame));
    m_uiFrameCount = count;
    m_nWidth = width;
    m_uiHeight = height;
}
