// The sample formation definitions drawn by rule.
#include "content_builder/btl_formation_content.h"

#include <algorithm>

#include "battle/field/unit_formation_def.h"

namespace content_builder {

namespace {

namespace def = unit_formation_def;

// Columns and rows of the normal type per size, 0 the largest.
constexpr int32_t kShapeColumns[FORMATION_SIZE_NUM] = {9, 9, 7, 7, 5, 5, 3, 3, 3, 1};
// Multiplied by the columns above, these give the figures of a unit: 45, 36, 28, 21, 15, 10, 6, 3,
// 3 and 1 from size 0 to size 9. The column counts are odd, so each block has a true middle
// column.
constexpr int32_t kShapeRows[FORMATION_SIZE_NUM] = {5, 4, 4, 3, 3, 2, 2, 1, 1, 1};
constexpr int32_t kShapeColumnWidth = 3;

// The high byte goes first, so 1 becomes 00 00 00 01. The cast to unsigned keeps the bit pattern
// of a negative word and makes the shifts plain.
Bytes Words(const std::vector<int32_t>& words)
{
    Bytes out;
    out.reserve(words.size() * 4);
    for (int32_t w : words) {
        const uint32_t v = static_cast<uint32_t>(w);
        out.push_back(static_cast<uint8_t>(v >> 24));
        out.push_back(static_cast<uint8_t>(v >> 16));
        out.push_back(static_cast<uint8_t>(v >> 8));
        out.push_back(static_cast<uint8_t>(v));
    }
    return out;
}

}  // namespace

SFormationTables MakeSampleFormations()
{
    SFormationTables t;
    // Only cells that hold a figure are written below; the rest keep the empty code set here.
    t.cells.assign(def::kCellNum, def::kCellEmpty);
    t.counts.assign(def::kCountNum, 0);
    for (int32_t kind = 0; kind < def::kKindNum; ++kind) {
        for (int32_t size = 0; size < FORMATION_SIZE_NUM; ++size) {
            const int32_t figures = kShapeColumns[size] * kShapeRows[size];
            // The kind changes only the index: each kind gets the same count and the same shapes.
            t.counts[static_cast<size_t>(kind * FORMATION_SIZE_NUM + size)] = figures;
            for (int32_t type = 0; type < FORMATION_TYPE_NUM; ++type) {
                const int32_t columns = type == FORMATION_TYPE_NORMAL ? kShapeColumns[size] : std::min(kShapeColumnWidth, kShapeColumns[size]);
                // Rounded up, so a part-filled last row counts: 10 figures in 3 columns give (10 +
                // 2) / 3 = 4 rows.
                const int32_t rows = std::min(def::kGridSide, (figures + columns - 1) / columns);
                // Nine columns start 4 left of the centre column and end 4 right of it.
                const int32_t left = def::kCentreColumn - columns / 2;
                for (int32_t n = 0; n < figures; ++n) {
                    const int32_t row = n / columns;
                    const int32_t column = left + n % columns;
                    int32_t code = 1;
                    // The commander is tested first because his cell also meets the front-row test
                    // further down.
                    if (row == 0 && column == def::kCentreColumn) {
                        code = def::kCellCommander;
                    } else if (rows > 1 && row == rows - 1 && column == def::kCentreColumn) {
                        code = def::kCellSiege;
                    } else if (row == 0) {
                        code = def::kCellMarked;
                    }
                    t.cells[def::uiCellIndex(type, kind, size, row, column)] = code;
                }
            }
        }
    }
    return t;
}

Bytes BuildFormationCellFile(const SFormationTables& tables) { return Words(tables.cells); }

Bytes BuildFormationCountFile(const SFormationTables& tables) { return Words(tables.counts); }

std::vector<SContentResource> BuildSampleFormationResources()
{
    // Both files come from one set of tables, so the counts agree with the cells drawn.
    const SFormationTables tables = MakeSampleFormations();
    return {{def::kCellResource, BuildFormationCellFile(tables)}, {def::kCountResource, BuildFormationCountFile(tables)}};
}

}  // namespace content_builder
