// The formation definitions of the battle units: which cells of the 17 x 17 formation grid a unit's
// figures stand on for each formation type, kind and size (the cell file) and how many figures a
// formation holds (the count file), the front rank built from the cells, the sizes chosen from the
// troops and the spacing of rows and columns. Both files are read whole or not at all.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

namespace ovra {
class IInputStream;
}

// The formation sizes, 0 the largest.
enum EFormationSize : int32_t {
    FORMATION_SIZE_LARGEST = 0,
    FORMATION_SIZE_MAPWAR_SIEGE = 8,
    FORMATION_SIZE_SMALLEST = 9,
    FORMATION_SIZE_NUM = 10,
};
// The formation types: normal, and the column taken on narrow squares.
enum EFormationType : int32_t {
    FORMATION_TYPE_NORMAL = 0,
    FORMATION_TYPE_COLUMN = 1,
    FORMATION_TYPE_NUM = 2,
};

namespace unit_formation_def {

inline constexpr int32_t kKindNum = 7;
inline constexpr int32_t kGridSide = 17;
// Column index 8 is the centre line.
inline constexpr int32_t kCentreColumn = 8;
// The rows the front rank is looked for in.
inline constexpr int32_t kFrontRows = 4;
// Cell codes: empty, the commander, a figure carrying soldier flag 0x400, the siege machine's cell.
inline constexpr int32_t kCellEmpty = 0;
inline constexpr int32_t kCellCommander = -1;
inline constexpr int32_t kCellMarked = 2;
inline constexpr int32_t kCellSiege = 4;
// The resources and their lengths.
inline constexpr uint32_t kCellResource = 667;
inline constexpr uint32_t kCountResource = 668;
inline constexpr uint32_t kCellNum = FORMATION_TYPE_NUM * kKindNum * FORMATION_SIZE_NUM * kGridSide * kGridSide;
inline constexpr uint32_t kCountNum = kKindNum * FORMATION_SIZE_NUM;
inline constexpr uint32_t kCellFileBytes = kCellNum * 4;
inline constexpr uint32_t kCountFileBytes = kCountNum * 4;
// Row and column spacing of the normal and the column type (20 and 14 millimetres).
inline constexpr int32_t kSpacing[FORMATION_TYPE_NUM] = {20'480, 14'336};

// The word index of a cell in the cell file: ((((type x 7 + kind) x 10 + size) x 17 + row) x 17 + column).
constexpr uint32_t uiCellIndex(int32_t type, int32_t kind, int32_t size, int32_t row, int32_t column)
{
    return static_cast<uint32_t>((((type * kKindNum + kind) * FORMATION_SIZE_NUM + size) * kGridSide + row) *
                                     kGridSide +
                                 column);
}

// Both files through the resource stream, then the front rank from the cells. A file that cannot be
// opened or is not whole leaves its table as it was (an error-log line for one that is short). While
// the tables hold both files as a load read them whole from the bundles still open, a load passes
// the files' reads (the same results, log lines and wait passes) and leaves the tables as they are;
// any other write of the tables (the readers below, the front rank, Clear) ends that.
void LoadFormationDefs();
// The readers behind it: stream holds a file of size bytes. False, the table untouched, when the
// file is not exactly whole.
bool bReadCells(ovra::IInputStream* stream, uint32_t size);
bool bReadCounts(ovra::IInputStream* stream, uint32_t size);
// The front-rank table again from the cells: per type, kind, size and column the first non-zero cell
// of rows 0..3.
void BuildFrontRank();
// Every table back to zeros (the state before the first load).
void Clear();

// A cell's code, 0 outside the grid or the tables.
int32_t nGetCell(int32_t type, int32_t kind, int32_t size, int32_t row, int32_t column);
// Whether a cell is in the front rank.
bool isFrontRank(int32_t type, int32_t kind, int32_t size, int32_t row, int32_t column);
// The figures of a formation: the count file's entry, clamped to 0 and to the cells of the
// formation's normal type that are not empty.
int32_t nGetCount(int32_t kind, int32_t size);
// The formation kind of an arms type: its record's signed byte +132; a kind outside 0..6 is taken as 0
// with an error-log line; an arms type without a record has kind 0.
int32_t nGetKind(EHeika arms);
// The size for a troop count: the first whose threshold (26,000, 22,000, 18,000, 14,000, 10,000,
// 7,500, 5,000, 2,500, 1, 0) is at or below it, else 9. In a battle without display the size is at
// least 8 for arms 3 and 4 and 9 for other arms.
EFormationSize eGetFormationSize(int32_t troops);
EFormationSize eGetFormationSize(int32_t troops, int32_t mapWar, EHeika arms);

}  // namespace unit_formation_def
