// The battle map's grid tables and the readers of the grid files.
#include "battle/field/btl_map_grid.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "core/lowlib/float_convert.h"

namespace btl_map_grid {

namespace {

int32_t s_anHeight[kGridPointNum] = {};
SSqrAttr s_aSqrAttr[kSquareNum] = {};
CNPOINT s_aRenderd[kGridTypeNum * kGridPointNum] = {};
int32_t s_anCellDepth[kSquareNum] = {};
SBmp2Meter s_aBmp2Meter[kBmp2MeterNum] = {};

// The held height read: its file, opening and record count, and the tables as it left them.
uint32_t s_uiHeldID = 0;
uint32_t s_uiHeldOpening = 0;
uint32_t s_uiHeldRecords = 0;
int32_t s_anHeldHeight[kGridPointNum] = {};
SSqrAttr s_aHeldSqrAttr[kSquareNum] = {};
// Whether the heights or the attributes may differ from the held ones without a whole comparison
// showing it: once the table has been handed out to write (for good: a caller may write through it at
// any later time), or while a read has written the tables since the last hold.
bool s_bHeightHandedOut = false;
bool s_bSqrAttrHandedOut = false;
bool s_bReadSinceHold = false;
// The attributes' version (uiGetSqrAttrVersion).
uint64_t s_uiSqrAttrVersion = 1;

// The stage tables' last reads, held (HoldStageTables): the files and their bundle opening, each
// forgotten once its table may hold anything else (written through a writable accessor, read again,
// or cleared). An id of 0 holds nothing.
uint32_t s_auiHeldRenderd[kGridTypeNum] = {};
uint32_t s_uiHeldCellDepth = 0;
uint32_t s_uiHeldBmp2Meter = 0;
uint32_t s_uiHeldStageOpening = 0;
// The bytes of points the last read of each plane took (0 after a failed read).
uint32_t s_auiRenderdPointBytes[kGridTypeNum] = {};
// The clear of the stage tables asked for when a stage was unloaded and not yet made: made as soon as
// anything reaches the tables, or given up when the next load is of the files the tables hold.
bool s_bStageClearOwed = false;

void ForgetHeldRenderd() { std::fill(std::begin(s_auiHeldRenderd), std::end(s_auiHeldRenderd), 0u); }

// The clear owed, made now: every table then holds no file's read.
void MakeOwedStageClear()
{
    if (!s_bStageClearOwed) {
        return;
    }
    s_bStageClearOwed = false;
    // All-zero bytes are the tables' empty entries: a block write rather than an entry-by-entry loop.
    static_assert(std::is_trivially_copyable_v<CNPOINT> && std::is_trivially_copyable_v<SBmp2Meter>);
    std::memset(s_aRenderd, 0, sizeof(s_aRenderd));
    std::memset(s_anCellDepth, 0, sizeof(s_anCellDepth));
    std::memset(s_aBmp2Meter, 0, sizeof(s_aBmp2Meter));
    ForgetHeldRenderd();
    s_uiHeldCellDepth = 0;
    s_uiHeldBmp2Meter = 0;
}

// count entries of a file, cut to a table of limit entries; the product is taken in 64 bits.
uint32_t uiCut(uint32_t a, uint32_t b, uint32_t limit)
{
    const uint64_t count = uint64_t{a} * b;
    return count < limit ? static_cast<uint32_t>(count) : limit;
}

// Whether bytes of count x unit fit in the file after offset at.
bool bFits(uint32_t size, uint32_t at, uint32_t count, uint32_t unit)
{
    return size >= at && uint64_t{size - at} >= uint64_t{count} * unit;
}

bool bReadBytes(ovra::IInputStream* stream, uint8_t* out, uint32_t size)
{
    return stream->Read(reinterpret_cast<char*>(out), 0, size) == size;
}

}  // namespace

int32_t (&GetHeightTable())[kGridPointNum]
{
    s_bHeightHandedOut = true;
    return s_anHeight;
}
SSqrAttr (&GetSqrAttrTable())[kSquareNum]
{
    s_bSqrAttrHandedOut = true;
    ++s_uiSqrAttrVersion;
    return s_aSqrAttr;
}
const SSqrAttr (&GetSqrAttrs())[kSquareNum] { return s_aSqrAttr; }
uint64_t uiGetSqrAttrVersion() { return s_uiSqrAttrVersion; }
CNPOINT (&GetRenderdTable())[kGridTypeNum * kGridPointNum]
{
    MakeOwedStageClear();
    ForgetHeldRenderd();
    return s_aRenderd;
}
int32_t (&GetCellDepthTable())[kSquareNum]
{
    MakeOwedStageClear();
    s_uiHeldCellDepth = 0;
    return s_anCellDepth;
}
SBmp2Meter (&GetBmp2MeterTable())[kBmp2MeterNum]
{
    MakeOwedStageClear();
    s_uiHeldBmp2Meter = 0;
    return s_aBmp2Meter;
}
const CNPOINT (&GetRenderds())[kGridTypeNum * kGridPointNum]
{
    MakeOwedStageClear();
    return s_aRenderd;
}
const int32_t (&GetCellDepths())[kSquareNum]
{
    MakeOwedStageClear();
    return s_anCellDepth;
}
const SBmp2Meter (&GetBmp2Meters())[kBmp2MeterNum]
{
    MakeOwedStageClear();
    return s_aBmp2Meter;
}

void ClearStageTables() { s_bStageClearOwed = true; }

bool bStageTablesHeld(const SStageTableFiles& files, uint32_t opening)
{
    return opening != 0 && s_uiHeldStageOpening == opening && files.uiCellDepth != 0 &&
           s_uiHeldCellDepth == files.uiCellDepth && files.uiBmp2Meter != 0 && s_uiHeldBmp2Meter == files.uiBmp2Meter &&
           std::equal(std::begin(files.auiRenderd), std::end(files.auiRenderd), std::begin(s_auiHeldRenderd)) &&
           std::find(std::begin(files.auiRenderd), std::end(files.auiRenderd), 0u) == std::end(files.auiRenderd);
}

void HoldStageTables(const SStageTableFiles& files, uint32_t opening)
{
    std::copy(std::begin(files.auiRenderd), std::end(files.auiRenderd), std::begin(s_auiHeldRenderd));
    s_uiHeldCellDepth = files.uiCellDepth;
    s_uiHeldBmp2Meter = files.uiBmp2Meter;
    s_uiHeldStageOpening = opening;
}

void KeepHeldStageTables() { s_bStageClearOwed = false; }

bool bReadGridHeightData(ovra::IInputStream* stream, uint32_t size, uint8_t* work, uint32_t* records)
{
    uint8_t header[kHeightHeaderBytes];
    uint8_t counts[8];
    if (stream == nullptr || work == nullptr || size < kSqrAttrAt || !bReadBytes(stream, header, sizeof(header))) {
        return false;
    }
    const uint32_t version = uiReadBe32(header + 4);
    if (uiReadBe32(header) != kMagic70QV || (version != kVersion2001 && version != kVersion2002)) {
        return false;
    }
    // The heights wait in the work buffer until the attributes are known to lie inside the file.
    if (!bReadBytes(stream, work, kHeightBytes) || !bReadBytes(stream, counts, sizeof(counts))) {
        return false;
    }
    const uint32_t recordNum = uiCut(uiReadBe32(counts), uiReadBe32(counts + 4), kSquareNum);
    if (!bFits(size, kSqrAttrAt, recordNum, sizeof(SSqrAttr))) {
        return false;
    }
    // Attributes go straight into their table: a stream that knows the file never reads short now.
    s_bReadSinceHold = true;
    ++s_uiSqrAttrVersion;
    if (!bReadBytes(stream, s_aSqrAttr[0].aby, recordNum * sizeof(SSqrAttr))) {
        return false;
    }
    const uint32_t heights = uiCut(uiReadBe32(header + 8), uiReadBe32(header + 12), kGridPointNum);
    for (uint32_t i = 0; i < heights; ++i) {
        s_anHeight[i] = nTruncF(std::bit_cast<float>(uiReadBe32(work + 4 * i)));
    }
    if (version == kVersion2001) {
        for (uint32_t i = 0; i < recordNum; ++i) {
            const uint8_t kind = static_cast<uint8_t>(s_aSqrAttr[i].uiGetTerrain());
            s_aSqrAttr[i].Set<SSqrAttr::kTerrain>(byConvertToNewVersion(kind));
        }
    }
    if (records != nullptr) {
        *records = recordNum;
    }
    return true;
}

void HoldHeightRead(uint32_t id, uint32_t opening, uint32_t records)
{
    std::copy(std::begin(s_anHeight), std::end(s_anHeight), std::begin(s_anHeldHeight));
    std::copy(std::begin(s_aSqrAttr), std::end(s_aSqrAttr), std::begin(s_aHeldSqrAttr));
    s_uiHeldID = id;
    s_uiHeldOpening = opening;
    s_uiHeldRecords = records;
    s_bReadSinceHold = false;
}

bool bIsHeightReadHeld(uint32_t id, uint32_t opening)
{
    // Tables nobody but the reader could have written since the hold are the held ones.
    const bool heightsAsHeld = (!s_bHeightHandedOut && !s_bReadSinceHold) ||
                               std::memcmp(s_anHeight, s_anHeldHeight, sizeof(s_anHeight)) == 0;
    const bool attributesAsHeld = (!s_bSqrAttrHandedOut && !s_bReadSinceHold) ||
                                  std::memcmp(s_aSqrAttr, s_aHeldSqrAttr, sizeof(s_aSqrAttr)) == 0;
    return opening != 0 && s_uiHeldOpening == opening && s_uiHeldID == id && heightsAsHeld && attributesAsHeld;
}

bool bPassGridHeightData(ovra::IInputStream* stream, uint8_t* work)
{
    // The reads in the reader's order and sizes, each into room nobody looks at.
    uint8_t header[kHeightHeaderBytes];
    uint8_t counts[8];
    return stream != nullptr && work != nullptr && bReadBytes(stream, header, sizeof(header)) &&
           bReadBytes(stream, work, kHeightBytes) && bReadBytes(stream, counts, sizeof(counts)) &&
           bReadBytes(stream, work, s_uiHeldRecords * sizeof(SSqrAttr));
}

namespace {

bool bTakeGridsRenderd(ovra::IInputStream* stream, uint32_t size, EGridType type)
{
    uint8_t header[kRenderdHeaderBytes];
    if (stream == nullptr || type < 0 || type >= kGridTypeNum || size < sizeof(header) ||
        !bReadBytes(stream, header, sizeof(header))) {
        return false;
    }
    const uint32_t points = uiCut(uiReadBe32(header), uiReadBe32(header + 4), kGridPointNum);
    if (!bFits(size, kRenderdHeaderBytes, points, 8)) {
        return false;
    }
    MakeOwedStageClear();
    s_auiHeldRenderd[type] = 0;
    CNPOINT* plane = s_aRenderd + static_cast<int32_t>(type) * kGridPointNum;
    // The pieces come in multiples of a point's 8 bytes (all but the last are 4,096 bytes long).
    const bool read = bReadPieces(stream, points * 8, [plane](const uint8_t* bytes, uint32_t count, uint32_t offset) {
        CNPOINT* point = plane + offset / 8;
        for (uint32_t i = 0; i + 8 <= count; i += 8, ++point) {
            point->x = static_cast<int32_t>(uiReadBe32(bytes + i));
            point->y = static_cast<int32_t>(uiReadBe32(bytes + i + 4));
        }
    });
    s_auiRenderdPointBytes[type] = read ? points * 8 : 0;
    return read;
}

bool bTakeCellDepth(ovra::IInputStream* stream, uint32_t size)
{
    uint8_t reserved[kCellDepthHeaderBytes];
    if (stream == nullptr || size < kCellDepthFileBytes || !bReadBytes(stream, reserved, sizeof(reserved))) {
        return false;
    }
    MakeOwedStageClear();
    s_uiHeldCellDepth = 0;
    return bReadBeWords(stream, kSquareNum,
                        [](uint32_t i, uint32_t value) { s_anCellDepth[i] = static_cast<int32_t>(value); });
}

bool bTakeBmp2MeterTbl(ovra::IInputStream* stream, uint32_t size)
{
    uint8_t header[kBmp2MeterHeaderBytes];
    if (stream == nullptr || size < kBmp2MeterFileBytes || !bReadBytes(stream, header, sizeof(header)) ||
        uiReadBe32(header) != kMagic70QV) {
        return false;
    }
    MakeOwedStageClear();
    s_uiHeldBmp2Meter = 0;
    // An entry is one word, its two halves; the pieces hold whole words.
    return bReadPieces(stream, kBmp2MeterNum * 4u, [](const uint8_t* bytes, uint32_t count, uint32_t offset) {
        SBmp2Meter* entry = s_aBmp2Meter + offset / 4;
        for (uint32_t i = 0; i + 4 <= count; i += 4, ++entry) {
            entry->x = static_cast<int16_t>(wReadBe16(bytes + i));
            entry->y = static_cast<int16_t>(wReadBe16(bytes + i + 2));
        }
    });
}

}  // namespace

bool bReadGridsRenderd(ovra::IInputStream* stream, uint32_t size, EGridType type)
{
    return bTakeGridsRenderd(stream, size, type);
}
bool bReadCellDepth(ovra::IInputStream* stream, uint32_t size) { return bTakeCellDepth(stream, size); }
bool bReadBmp2MeterTbl(ovra::IInputStream* stream, uint32_t size) { return bTakeBmp2MeterTbl(stream, size); }

// A held file's reads, in the reader's order and sizes, each into room nobody looks at (a pass stream
// fills its buffer only where a read must reach the bundle, so nothing read is looked at): the header,
// then the body's pieces passed in one go.
bool bPassReads(CBtlResPassStream* stream, uint32_t headerBytes, uint32_t bodyBytes)
{
    uint8_t header[kBmp2MeterHeaderBytes];
    return stream != nullptr && headerBytes <= sizeof(header) && bReadBytes(stream, header, headerBytes) &&
           bPassPieces(stream, bodyBytes);
}
bool bPassPieces(CBtlResPassStream* stream, uint32_t size)
{
    char piece[kReadPiece];
    return stream != nullptr && stream->PassPieces(piece, size, kReadPiece) == size;
}
bool bPassGridsRenderd(CBtlResPassStream* stream, EGridType type)
{
    return type >= 0 && type < kGridTypeNum && bPassReads(stream, kRenderdHeaderBytes, s_auiRenderdPointBytes[type]);
}
bool bPassCellDepth(CBtlResPassStream* stream) { return bPassReads(stream, kCellDepthHeaderBytes, kSquareNum * 4u); }
bool bPassBmp2MeterTbl(CBtlResPassStream* stream)
{
    return bPassReads(stream, kBmp2MeterHeaderBytes, kBmp2MeterNum * 4u);
}

}  // namespace btl_map_grid
