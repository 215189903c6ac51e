// The rows of a list and where a cell's text stands in its column.
#include <gtest/gtest.h>

#include "params/list_param.h"
#include "ui/lists/sel_data.h"

namespace list_rows_test {

TEST(ListRows, RowsAndTheirFlags)
{
    const CSelData plain;
    EXPECT_EQ(plain.pGetData(), nullptr);
    EXPECT_TRUE(plain.isSelectable());
    EXPECT_FALSE(plain.isSelected());
    int32_t record = 0;
    // Any word other than 0 sets a flag.
    const CSelData given(&record, 2, -1);
    EXPECT_EQ(given.pGetData(), &record);
    EXPECT_TRUE(given.isSelectable());
    EXPECT_TRUE(given.isSelected());
    const CSelData locked(&record, 0, 0);
    EXPECT_FALSE(locked.isSelectable());
    EXPECT_FALSE(locked.isSelected());
}

// Left at the start; centred and right within the column's whole cells of 10 pixels, 10 pixels a
// byte, a centred text wider than its cell at the cell's left edge; the end row's width -1 has no
// cells.
TEST(ListRows, CellTextPlacement)
{
    struct SCase {
        int32_t nWidth;
        uint32_t uiAlign;
        int32_t nBytes;
        int32_t nX;
    };
    const SCase cases[] = {
        {80, 0, 4, 100}, {80, 1, 4, 120}, {80, 2, 4, 140},
        // A width that is no multiple of 10 counts its whole cells only.
        {85, 1, 4, 120}, {89, 2, 4, 140},
        // A right-aligned text as long as the column starts at the column's start.
        {60, 2, 6, 100}, {60, 1, 6, 100},
        {-1, 0, 2, 100}, {-1, 1, 2, 100}, {-1, 2, 2, 80},
        {40, 1, 3, 105}, {40, 1, 6, 100},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(nGetListCellTextX(100, c.nWidth, c.uiAlign, c.nBytes), c.nX)
            << c.nWidth << " " << c.uiAlign << " " << c.nBytes;
    }
    EXPECT_EQ(nGetListColumnCells(-1), 0);
    EXPECT_EQ(nGetListColumnCells(99), 9);
}

}  // namespace list_rows_test
