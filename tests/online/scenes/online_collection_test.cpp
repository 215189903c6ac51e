// The collection's pages: the pad moves of every cell on a full page and on last pages of 1, 9, 10
// and 17 cells, the page turns and the focus kept or reset by them, and an empty collection, which
// has no cell and moves nowhere.
#include "online/scenes/online_scene_collection_view.h"

#include <gtest/gtest.h>

namespace online_collection_test {

using namespace collection_pages;
constexpr int32_t N = SCollectionMove::kNone;

TEST(OnlineCollectionPages, TheMovesOfEachCell)
{
    struct SCase {
        int32_t total;
        int32_t page;
        int32_t cell;
        SCollectionMove move;  // up, down, left, right, top, bottom, left edge, right edge
        const char* what;
    } const cases[] = {
        // A full page.
        {40, 0, 0, {9, 9, 8, 1, 1, 0, 1, 0}, "top left: around to the row's end"},
        {40, 0, 4, {13, 13, 3, 5, 1, 0, 0, 0}, "top middle"},
        {40, 0, 8, {17, 17, 7, 0, 1, 0, 0, 1}, "top right: around to the row's start"},
        {40, 0, 9, {0, 0, 17, 10, 0, 1, 1, 0}, "bottom left"},
        {40, 0, 17, {8, 8, 16, 9, 0, 1, 0, 1}, "bottom right"},
        {40, 1, 17, {8, 8, 16, 9, 0, 1, 0, 1}, "the second page, full as well"},
        // The last page with 1 cell (total 19): nowhere up or down, left and right to itself.
        {19, 1, 0, {N, N, 0, 0, 1, 0, 1, 1}, "one cell"},
        // 9 cells: the bottom row is empty, the top row goes around.
        {27, 1, 0, {N, N, 8, 1, 1, 0, 1, 0}, "nine cells, first"},
        {27, 1, 8, {N, N, 7, 0, 1, 0, 0, 1}, "nine cells, last"},
        // 10 cells: one cell below.
        {28, 1, 0, {9, 9, 8, 1, 1, 0, 1, 0}, "ten cells, above the tenth"},
        {28, 1, 3, {9, 9, 2, 4, 1, 0, 0, 0}, "ten cells, down to the last listed"},
        {28, 1, 9, {0, 0, 9, 9, 0, 1, 1, 1}, "the tenth: left to itself, right around as a wrap"},
        // 17 cells: the last cell of the bottom row is missing.
        {35, 1, 8, {16, 16, 7, 0, 1, 0, 0, 1}, "seventeen cells, above the missing one"},
        {35, 1, 9, {0, 0, 16, 10, 0, 1, 1, 0}, "seventeen cells, left around to the last listed"},
        {35, 1, 16, {7, 7, 15, 9, 0, 1, 0, 1}, "seventeen cells, right around as a wrap"},
        // Cells that are not listed, and an empty collection.
        {35, 1, 17, {N, N, N, N, 0, 0, 0, 0}, "a cell beyond the list"},
        {0, 0, 0, {N, N, N, N, 0, 0, 0, 0}, "an empty collection, first cell"},
        {0, 0, 9, {N, N, N, N, 0, 0, 0, 0}, "an empty collection, bottom row"},
        {0, 0, 17, {N, N, N, N, 0, 0, 0, 0}, "an empty collection, last cell"},
    };
    for (const SCase& c : cases) {
        const SCollectionMove m = sMove(c.cell, c.page, c.total);
        EXPECT_EQ(m.nUp, c.move.nUp) << c.what;
        EXPECT_EQ(m.nDown, c.move.nDown) << c.what;
        EXPECT_EQ(m.nLeft, c.move.nLeft) << c.what;
        EXPECT_EQ(m.nRight, c.move.nRight) << c.what;
        EXPECT_EQ(m.bTop, c.move.bTop) << c.what;
        EXPECT_EQ(m.bBottom, c.move.bBottom) << c.what;
        EXPECT_EQ(m.bLeftEdge, c.move.bLeftEdge) << c.what;
        EXPECT_EQ(m.bRightEdge, c.move.bRightEdge) << c.what;
    }
}

TEST(OnlineCollectionPages, TurningPagesAndTheFocusKept)
{
    struct STurn {
        int32_t total;
        int32_t page;
        int32_t delta;
        int32_t turned;  // -1: refused
    } const turns[] = {
        {18, 0, 1, -1}, {18, 0, -1, -1}, {18, 0, 2, -1},  // one page: every turn refused
        {0, 0, 1, -1},  {0, 0, -1, -1},                   // empty: one page
        {40, 0, 1, 1},  {40, 2, 1, -1},  {40, 2, -1, 1},  // L and R
        {40, 2, -3, 0}, {40, 0, 3, 2},   {40, 1, 3, 2},   // ZL and ZR go to the ends
    };
    for (const STurn& t : turns) {
        EXPECT_EQ(nTurnedPage(t.page, t.delta, t.total), t.turned) << t.total << " kinds, page " << t.page << " by "
                                                                   << t.delta;
    }
    EXPECT_EQ(nLastPage(0), 0);
    EXPECT_EQ(nLastPage(18), 0);
    EXPECT_EQ(nLastPage(19), 1);
    struct SFocus {
        int32_t focus;
        int32_t page;
        int32_t total;
        int32_t after;
    } const foci[] = {{12, 1, 28, 0}, {9, 1, 28, 9}, {5, 1, 28, 5}, {17, 0, 28, 17}, {3, 0, 0, 0}};
    for (const SFocus& f : foci) {
        EXPECT_EQ(nFocusAfterTurn(f.focus, f.page, f.total), f.after) << "cell " << f.focus << " on page " << f.page;
    }
}

}  // namespace online_collection_test
