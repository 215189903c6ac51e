// The battle map's grid files and the program-wide tables they fill: heights of the 257 x 257 grid
// points and attributes of the 256 x 256 squares, the rendered position of every grid point in three
// planes, the cell depths and the bitmap-to-metre table. The readers take a file whole from a stream
// and check every size against the file's length before they write a table: a file that is short,
// malformed or of another version changes nothing.
#pragma once

#include <cstdint>

#include "battle/field/btl_res_pass_stream.h"
#include "core/fs/input_stream.h"
#include "core/lowlib/big_endian.h"
#include "core/lowlib/geometry.h"
#include "core/lowlib/raw_field.h"

// The plane of the rendered grid (0, 1, 2) a position is drawn in.
enum EGridType : int32_t {};

// The attribute of one map square as the files keep it.
struct SSqrAttr : TRawRecord<4> {
    // Terrain kind 0..31 (what it means for movement: btl_path_node.h).
    static constexpr SRawField kTerrain = RawU8(2);
    // Set: the square splits along the diagonal from (sx, sy + 1) to (sx + 1, sy); clear: along the one
    // from (sx, sy) to (sx + 1, sy + 1).
    static constexpr SRawField kSplitRising = RawBits(0, 4, 4);

    uint32_t uiGetTerrain() const { return uiGet<kTerrain>(); }
    bool isSplitRising() const { return isSet<kSplitRising>(); }
};
static_assert(sizeof(SSqrAttr) == 4);

// One entry of the bitmap-to-metre table: the battle position in metres shown in its 8 x 8 pixels.
struct SBmp2Meter {
    int16_t x;
    int16_t y;
};

namespace btl_map_grid {

// Squares and grid points of a map, and the tables' sizes.
inline constexpr int32_t kSquareSide = 256;
inline constexpr int32_t kSquareNum = kSquareSide * kSquareSide;
inline constexpr int32_t kGridSide = 257;
inline constexpr int32_t kGridPointNum = kGridSide * kGridSide;
inline constexpr int32_t kGridTypeNum = 3;
// The bitmap-to-metre cells: 384 x 336 cells of 8 x 8 pixels of the full-size 3,072 x 2,688 bitmap.
inline constexpr int32_t kBmp2MeterCx = 384;
inline constexpr int32_t kBmp2MeterCy = 336;
inline constexpr int32_t kBmp2MeterNum = kBmp2MeterCx * kBmp2MeterCy;
inline constexpr int32_t kBmp2MeterCellSide = 8;

// The file layouts (big-endian throughout).
inline constexpr uint32_t kMagic70QV = 0x37305156u;  // "70QV"
inline constexpr uint32_t kVersion2001 = 0x32303031u;  // "2001": the old terrain kinds
inline constexpr uint32_t kVersion2002 = 0x32303032u;  // "2002"
// Height and square-attribute file: magic, version, W, H, the 257 x 257 heights as floats, SW, SH,
// then SW x SH attributes.
inline constexpr uint32_t kHeightHeaderBytes = 16;
inline constexpr uint32_t kHeightBytes = kGridPointNum * 4;
inline constexpr uint32_t kSqrAttrCountsAt = kHeightHeaderBytes + kHeightBytes;
inline constexpr uint32_t kSqrAttrAt = kSqrAttrCountsAt + 8;
// Rendered-grid file: row count, entries per row, then two i32 per grid point.
inline constexpr uint32_t kRenderdHeaderBytes = 8;
// Cell-depth file: two reserved words, then 65,536 i32.
inline constexpr uint32_t kCellDepthHeaderBytes = 8;
inline constexpr uint32_t kCellDepthFileBytes = kCellDepthHeaderBytes + kSquareNum * 4;
// Bitmap-to-metre file: magic, three reserved words, then two i16 per cell.
inline constexpr uint32_t kBmp2MeterHeaderBytes = 16;
inline constexpr uint32_t kBmp2MeterFileBytes = kBmp2MeterHeaderBytes + kBmp2MeterNum * 4;
// The old kinds 0..17 of a version "2001" file and the kinds they became.
inline constexpr uint8_t kOldTerrainKinds[18] = {4, 8, 4, 6, 6, 4, 0, 0, 7, 8, 7, 8, 16, 7, 16, 19, 11, 8};

// The tables, one each for the program, kept until the next stage's files overwrite them.
// Heights by grid point, index gx x 257 + gy. Until the table is first handed out, only the reader
// writes it, and bIsHeightReadHeld knows the heights without comparing them.
int32_t (&GetHeightTable())[kGridPointNum];
// Square attributes, index sx x 256 + sy: to write, and to read only. Until the table is first handed
// out to write, only the reader writes it, and bIsHeightReadHeld knows the attributes without comparing
// them.
SSqrAttr (&GetSqrAttrTable())[kSquareNum];
const SSqrAttr (&GetSqrAttrs())[kSquareNum];
// The attributes' version: it changes at every read into the table and at every hand-out of it to
// write, so that while it stays the same the table does too. A writer takes the table afresh for
// each round of writes and keeps no reference to it past them.
uint64_t uiGetSqrAttrVersion();
// Rendered positions: plane t at t x 66,049, then gx x 257 + gy (zero at program start).
CNPOINT (&GetRenderdTable())[kGridTypeNum * kGridPointNum];
// Cell depths, index gx + 256 gy.
int32_t (&GetCellDepthTable())[kSquareNum];
// Bitmap-to-metre cells, index cx x 336 + cy.
SBmp2Meter (&GetBmp2MeterTable())[kBmp2MeterNum];
// The same tables to read only: a table handed out to write no longer holds its last read
// (HoldStageTables), one handed out to read still does.
const CNPOINT (&GetRenderds())[kGridTypeNum * kGridPointNum];
const int32_t (&GetCellDepths())[kSquareNum];
const SBmp2Meter (&GetBmp2Meters())[kBmp2MeterNum];
// The tables only a stage's load fills (rendered positions, cell depths, bitmap-to-metre cells) back
// to zero, as at program start, when the stage is unloaded: a stage that reads no table of its own (a
// city map reads no bitmap-to-metre cells) then never answers from the stage before it. The heights
// and square attributes stay: the held height read keeps them for the next load of the same file.
// The clear is made when the tables are next reached (through any accessor above or a reader below),
// so that the next load of the very files they hold (bStageTablesHeld) keeps them as they are.
void ClearStageTables();
// The files of a stage's rendered positions (one a plane), cell depths and bitmap-to-metre cells.
struct SStageTableFiles {
    uint32_t auiRenderd[kGridTypeNum] = {};
    uint32_t uiCellDepth = 0;
    uint32_t uiBmp2Meter = 0;
};
// The stage tables' last reads, held: after the reads of files in bundle opening opening, each into
// its table, HoldStageTables notes them; bStageTablesHeld says whether every table still holds what
// the read of its file left (never for opening 0, nor for a file id 0), so that reading them again
// would change nothing. Then KeepHeldStageTables gives up a clear asked for since (the tables are
// what the clear and the reads would leave), and the readers, asked to pass, make the reads from the
// stream (a pass stream) in the same order and sizes with the tables untouched.
bool bStageTablesHeld(const SStageTableFiles& files, uint32_t opening);
void HoldStageTables(const SStageTableFiles& files, uint32_t opening);
void KeepHeldStageTables();

// A version "2001" terrain kind in today's numbering.
constexpr uint8_t byConvertToNewVersion(uint8_t kind)
{
    return kind < sizeof(kOldTerrainKinds) ? kOldTerrainKinds[kind] : kind;
}

// The readers: stream holds the file, size its length. Each checks the header and every count
// against size before it writes (counts above a table are cut to the table), reads the file's
// values into its table and answers true; otherwise false with the table untouched.
// Heights (the first W x H, truncated toward zero) and square attributes; "2001" kinds converted.
// work is room for the 264,196 bytes of heights, which are kept until the attributes' counts are
// known to lie inside the file. The count of attribute records read goes through records when given.
bool bReadGridHeightData(ovra::IInputStream* stream, uint32_t size, uint8_t* work, uint32_t* records = nullptr);
// The height file read last, held: after a read of resource id in bundle opening opening that read
// records attribute records, HoldHeightRead copies the tables; bIsHeightReadHeld says whether they
// still hold what that read of that file left (never for opening 0), so that reading it again would
// change nothing; bPassGridHeightData passes the held read's reads from the stream (a pass stream),
// work the room of bReadGridHeightData, the tables untouched: false when a read comes short.
void HoldHeightRead(uint32_t id, uint32_t opening, uint32_t records);
bool bIsHeightReadHeld(uint32_t id, uint32_t opening);
bool bPassGridHeightData(ovra::IInputStream* stream, uint8_t* work);
// The rendered positions of one file into plane type.
bool bReadGridsRenderd(ovra::IInputStream* stream, uint32_t size, EGridType type);
bool bReadCellDepth(ovra::IInputStream* stream, uint32_t size);
bool bReadBmp2MeterTbl(ovra::IInputStream* stream, uint32_t size);
// A held file's reads alone (bStageTablesHeld), in the reader's order and sizes, from a pass stream,
// the tables untouched: false when a read comes short.
bool bPassGridsRenderd(CBtlResPassStream* stream, EGridType type);
bool bPassCellDepth(CBtlResPassStream* stream);
bool bPassBmp2MeterTbl(CBtlResPassStream* stream);

// The size of the pieces the tables are read in.
constexpr uint32_t kReadPiece = 4096;

// Reads size bytes from the stream in pieces and hands each to take (bytes, count, offset of its
// first byte); false when the stream gives fewer bytes.
template <class TTake>
bool bReadPieces(ovra::IInputStream* stream, uint32_t size, TTake take)
{
    constexpr uint32_t kPiece = kReadPiece;
    uint8_t piece[kPiece];
    for (uint32_t done = 0; done < size;) {
        const uint32_t count = size - done < kPiece ? size - done : kPiece;
        if (stream->Read(reinterpret_cast<char*>(piece), 0, count) != count) {
            return false;
        }
        take(piece, count, done);
        done += count;
    }
    return true;
}

// Passes size bytes of a pass stream in the pieces bReadPieces reads them in; false when they come short.
bool bPassPieces(CBtlResPassStream* stream, uint32_t size);

// Reads count big-endian 32-bit words and hands each to put (index, value).
template <class TPut>
bool bReadBeWords(ovra::IInputStream* stream, uint32_t count, TPut put)
{
    return bReadPieces(stream, count * 4, [&](const uint8_t* bytes, uint32_t n, uint32_t offset) {
        for (uint32_t i = 0; i < n; i += 4) {
            put((offset + i) / 4, uiReadBe32(bytes + i));
        }
    });
}

}  // namespace btl_map_grid
