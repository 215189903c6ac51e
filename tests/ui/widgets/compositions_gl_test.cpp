// Surfaces composed from the id-coded UI parts on the gl backend, decoded back into part numbers and
// compared with the geometry the layouts give: strips across and down with stretched and repeated
// middles (cut to a low region, over a region narrower than their ends), six-part pairs and nine-part
// frames (one whose middle row breaks across the sheet's rows), parts of no width or height from data, tiles, the font base, the shape and cursor frame a
// button picture gets, the switch base, the key-guide frame and a caption; the part groups loaded for a
// composition are unloaded after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/part_picture.h"
#include "ui/widgets/layout_helper.h"
#include "widget_parts_fixture.h"

namespace compositions_gl_test {

using content_builder::EIdCodedLayout;
using content_builder::SIdCodedPartSize;
using part_picture::CExpectedParts;
using part_picture::CPartPicture;
using part_picture::SameParts;

ESurfaceParts P(int32_t part) { return static_cast<ESurfaceParts>(part); }
constexpr DRAW_TYPE kCopy = static_cast<DRAW_TYPE>(0);
constexpr EG1T kShapeGroup = static_cast<EG1T>(53);

// n copies of a rim row of a part width wide.
std::string Rims(int32_t width, int32_t n = 1)
{
    std::string one = width == 1 ? "r" : "r" + std::string(static_cast<size_t>(width - 2), 'i') + "r";
    std::string out;
    for (int32_t i = 0; i < n; ++i) {
        out += one;
    }
    return out;
}

// A nine-part frame of 8 x 8 parts from first over r in a picture of size: the middle band in rows of
// 8 (the last one cut), then the top and the bottom strip, each strip's middle stretched.
CExpectedParts Frame(int32_t first, const CREGION& r, const CNPOINT& size)
{
    CExpectedParts expected(size.x, size.y);
    for (int32_t y = r.y + 8; y < r.y + r.height - 8; y += 8) {
        const int32_t h = std::min(8, r.y + r.height - 8 - y);
        expected.Piece({r.x, y, 8, h}, first + 3)
            .Piece({r.x + 8, y, r.width - 16, h}, first + 4)
            .Piece({r.x + r.width - 8, y, 8, h}, first + 5);
    }
    return expected.Piece({r.x, r.y, 8, 8}, first)
        .Piece({r.x + 8, r.y, r.width - 16, 8}, first + 1)
        .Piece({r.x + r.width - 8, r.y, 8, 8}, first + 2)
        .Piece({r.x, r.y + r.height - 8, 8, 8}, first + 6)
        .Piece({r.x + 8, r.y + r.height - 8, r.width - 16, 8}, first + 7)
        .Piece({r.x + r.width - 8, r.y + r.height - 8, 8, 8}, first + 8);
}

// The cursor frame from first over the whole picture, which shows only a band 3 wide along its outside,
// drawn over the picture under it.
CExpectedParts CursorFrameOver(int32_t first, const CExpectedParts& under)
{
    constexpr int32_t kBand = 3;
    const int32_t w = under.nWidth();
    const int32_t h = under.nHeight();
    const CExpectedParts frame = Frame(first, CREGION(0, 0, w, h), CNPOINT(w, h));
    CExpectedParts expected = under;
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            if (x < kBand || y < kBand || x >= w - kBand || y >= h - kBand) {
                expected.Piece({x, y, 1, 1}, frame.nAt(x, y));
            }
        }
    }
    return expected;
}

class CompositionsGl : public widget_parts_fixture::WidgetPartsFixture {
protected:
    void SetUp() override
    {
        WidgetPartsFixture::SetUp();
        StartGlDevice();
    }

    static void Load(int32_t group) { ASSERT_TRUE(pGetPartsMgr()->Load(static_cast<EG1T>(group), -1, nullptr)); }
    static int32_t nRefs(int32_t group) { return pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(group)); }

    // A new surface composed from first..last over (0, 0, width, height), read back.
    CPartPicture Compose(int32_t first, int32_t last, int32_t width, int32_t height, int32_t stretch)
    {
        CQuorSurface* surface = nullptr;
        EXPECT_TRUE(LayoutHelper::bCreateFromParts(P(first), P(last), surface, CREGION(0, 0, width, height), stretch,
                                                   &m_Heap, kCopy, 0));
        return Read(surface, width, height);
    }
    // The surface read back and given back.
    static CPartPicture Read(CQuorSurface* surface, int32_t width, int32_t height)
    {
        if (surface == nullptr) {
            ADD_FAILURE() << "no surface";
            return CPartPicture(width, height);
        }
        const CPartPicture picture = CPartPicture::FromSurface(*surface);
        surface->Clear();
        return picture;
    }
};

// Strip 291-293 of group 2: ends 12 x 28 around an 8 x 28 middle.
TEST_F(CompositionsGl, StripsAcrossStretchedRepeatedCutLowAndNarrowerThanTheirEnds)
{
    WriteGroups({2});
    StartParts();
    Load(2);
    struct SCase {
        const char* pszName;
        int32_t nWidth;
        int32_t nHeight;
        int32_t nStretch;
        CExpectedParts expected;
        std::string strMiddleRims;  // row 10 from x 12 on (empty: not checked)
    };
    // The plain strips stand as high as the tallest button drawn with them.
    constexpr int32_t kH = content_builder::kPlainStripHeight;
    const SCase cases[] = {
        {"stretched", 60, kH, 1,
         CExpectedParts(60, kH).Piece({0, 0, 12, kH}, 291).Piece({48, 0, 12, kH}, 293).Piece({12, 0, 36, kH}, 292),
         ""},
        // The middle repeated at its own width, the last copy cut to 4.
        {"repeated", 60, kH, 0,
         CExpectedParts(60, kH).Piece({0, 0, 12, kH}, 291).Piece({48, 0, 12, kH}, 293).Piece({12, 0, 36, kH}, 292),
         Rims(8, 4) + "riii" + Rims(12)},
        // Every piece cut to the region's height from its top.
        {"cut low", 60, 20, 1,
         CExpectedParts(60, 20).Piece({0, 0, 12, 20}, 291).Piece({48, 0, 12, 20}, 293).Piece({12, 0, 36, 20}, 292),
         ""},
        // Both ends, the right one over the left, and no middle.
        {"narrower than both ends, stretched", 20, kH, 1,
         CExpectedParts(20, kH).Piece({0, 0, 12, kH}, 291).Piece({8, 0, 12, kH}, 293), ""},
        {"narrower than both ends, repeated", 20, kH, 0,
         CExpectedParts(20, kH).Piece({0, 0, 12, kH}, 291).Piece({8, 0, 12, kH}, 293), ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CPartPicture strip = Compose(291, 293, c.nWidth, c.nHeight, c.nStretch);
        EXPECT_TRUE(SameParts(strip, c.expected));
        if (!c.strMiddleRims.empty()) {
            EXPECT_EQ(strip.strRims(10, 12, c.nWidth), c.strMiddleRims);
        }
        // The bottom row is the parts' rim only where they were not cut.
        EXPECT_EQ(strip.isRim(4, c.nHeight - 1), c.nHeight == kH);
    }
}

// Parts stacked in their sheet make a strip down, each piece at its own width in a wider region.
TEST_F(CompositionsGl, StripsDownKeepEachPieceAtItsOwnWidth)
{
    WriteOwnGroup(53, {{20, 6}, {14, 5}, {10, 7}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}},
                  EIdCodedLayout::COLUMN);
    StartParts();
    Load(53);
    const CPartPicture stretched = Compose(592, 594, 30, 40, 1);
    EXPECT_TRUE(SameParts(stretched,
                          CExpectedParts(30, 40).Piece({0, 0, 20, 6}, 592).Piece({0, 33, 10, 7}, 594).Piece(
                              {0, 6, 14, 27}, 593)));
    // The middle repeated at its own height, the last copy cut to 2.
    const CPartPicture repeated = Compose(592, 594, 30, 40, 0);
    EXPECT_TRUE(SameParts(repeated,
                          CExpectedParts(30, 40).Piece({0, 0, 20, 6}, 592).Piece({0, 33, 10, 7}, 594).Piece(
                              {0, 6, 14, 27}, 593)));
    EXPECT_EQ(repeated.strRimsDown(5, 6, 33), Rims(5, 5) + "ri");
}

TEST_F(CompositionsGl, PairsAndFramesOfSixAndNineParts)
{
    WriteOwnGroups({{53, 339, 592, 600, {}}});
    StartParts();
    Load(53);
    // Six parts: the top and bottom strips and nothing between them.
    EXPECT_TRUE(SameParts(Compose(592, 597, 40, 30, 1), CExpectedParts(40, 30)
                                                            .Piece({0, 0, 8, 8}, 592)
                                                            .Piece({8, 0, 24, 8}, 593)
                                                            .Piece({32, 0, 8, 8}, 594)
                                                            .Piece({0, 22, 8, 8}, 595)
                                                            .Piece({8, 22, 24, 8}, 596)
                                                            .Piece({32, 22, 8, 8}, 597)));
    // Nine parts of 8 x 8 over 40 x 30: the middle band in rows 8 and 6 high, then the top and the
    // bottom strip.
    const CPartPicture frame = Compose(592, 600, 40, 30, 1);
    EXPECT_TRUE(SameParts(frame, Frame(592, CREGION(0, 0, 40, 30), CNPOINT(40, 30))));
    // The second band row is cut from the top: it keeps its top rim and loses its bottom one.
    EXPECT_EQ(frame.strRimsDown(4, 16, 22), "riiiii");
    // A frame exactly as high as its top and bottom has no band.
    EXPECT_TRUE(SameParts(Compose(592, 600, 40, 16, 1), Frame(592, CREGION(0, 0, 40, 16), CNPOINT(40, 16))));
    // Counts that compose nothing give a cleared surface; a range upside down gives none.
    EXPECT_TRUE(SameParts(Compose(592, 595, 20, 10, 1), CExpectedParts(20, 10)));
    CQuorSurface* none = nullptr;
    EXPECT_FALSE(LayoutHelper::bCreateFromParts(P(594), P(592), none, CREGION(0, 0, 20, 10), 1, &m_Heap, kCopy, 0));
    EXPECT_EQ(none, nullptr);
}

// A nine-part frame whose sheet row breaks between its middle row's left piece and its middle (a wide
// part before the frame fills the row up to there): the middle row is still a strip across, its middle
// stretched between its ends, not a strip down over the left column.
TEST_F(CompositionsGl, AFramesRowBrokenAcrossTheSheetsRowsStaysAStripAcross)
{
    // 590 fills the row to x 210, so 592 to 595 stand at 211 to 241 and 596 begins the next row.
    std::vector<SIdCodedPartSize> sizes = {{208, 8}, {0, 0}};
    sizes.resize(11, SIdCodedPartSize{8, 8});
    const std::vector<widget_parts_fixture::SOwnGroup> own = {{53, 339, 590, 600, sizes, EIdCodedLayout::ROWS}};
    WriteOwnGroups(own);
    StartParts();
    LoadOwnTable(own);
    Load(53);
    EXPECT_TRUE(SameParts(Compose(592, 600, 40, 30, 1), Frame(592, CREGION(0, 0, 40, 30), CNPOINT(40, 30))));
}

// Parts of no width or height in the data: a repeated middle of no width and a frame whose middle row
// has no height would never advance; they are left out and the rest is drawn.
TEST_F(CompositionsGl, PartsWithoutWidthOrHeightAreLeftOut)
{
    WriteOwnGroup(53, {{8, 8}, {0, 8}, {8, 8}, {8, 0}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}}, EIdCodedLayout::ROWS);
    StartParts();
    Load(53);
    EXPECT_TRUE(SameParts(Compose(592, 594, 40, 8, 0),
                          CExpectedParts(40, 8).Piece({0, 0, 8, 8}, 592).Piece({32, 0, 8, 8}, 594)));
    EXPECT_TRUE(SameParts(Compose(592, 600, 40, 30, 1), CExpectedParts(40, 30)
                                                            .Piece({0, 0, 8, 8}, 592)
                                                            .Piece({32, 0, 8, 8}, 594)
                                                            .Piece({0, 22, 8, 8}, 598)
                                                            .Piece({8, 22, 24, 8}, 599)
                                                            .Piece({32, 22, 8, 8}, 600)));
}

// The ribbon 2967-2973 (6, 4, 6, 10, 6, 4, 6 wide) over 100 pixels with 10 pixels of fill at each end.
TEST_F(CompositionsGl, TheFontBaseAndTiles)
{
    WriteGroups({141});
    WriteOwnGroup(53, {{16, 16}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}},
                  EIdCodedLayout::ROWS);
    StartParts();
    CQuorSurface* base = pSurface(100, 20);
    ASSERT_NE(base, nullptr);
    // The group is loaded for the ribbon and unloaded after it; only the width of the region counts.
    EXPECT_TRUE(LayoutHelper::bCreateFontBase(P(2967), P(2973), base, CREGION(7, 5, 100, 3), 10, 10, &m_Heap, kCopy));
    EXPECT_EQ(nRefs(141), 0);
    const CPartPicture ribbon = Read(base, 100, 20);
    EXPECT_TRUE(SameParts(ribbon, CExpectedParts(100, 20)
                                      .Piece({0, 0, 6, 20}, 2967)
                                      .Piece({6, 0, 10, 20}, 2968)
                                      .Piece({16, 0, 6, 20}, 2969)
                                      .Piece({22, 0, 56, 20}, 2970)
                                      .Piece({78, 0, 6, 20}, 2971)
                                      .Piece({84, 0, 10, 20}, 2972)
                                      .Piece({94, 0, 6, 20}, 2973)));
    // The left fill's last copy keeps its left side, the right fill's its right side.
    EXPECT_EQ(ribbon.strRims(10, 0, 100), Rims(6) + Rims(4, 2) + "ri" + Rims(6) + Rims(10, 5) + "riiiii" + Rims(6) +
                                              "ir" + Rims(4, 2) + Rims(6));
    CQuorSurface* none = nullptr;
    EXPECT_FALSE(LayoutHelper::bCreateFontBase(P(2967), P(2973), none, CREGION(0, 0, 100, 20), 10, 10, &m_Heap, kCopy));

    // A 16 x 16 part over 40 x 20 at (2, 3): widths 16, 16 and 8, heights 16 and 4.
    Load(53);
    CQuorSurface* tiles = pSurface(48, 28);
    ASSERT_NE(tiles, nullptr);
    LayoutHelper::CreateTileFromSingleParts(P(592), tiles, CREGION(2, 3, 40, 20), kCopy,
                                            static_cast<DRAW_ACCESS_MODE>(0));
    const CPartPicture tiled = Read(tiles, 48, 28);
    EXPECT_TRUE(SameParts(tiled, CExpectedParts(48, 28).Piece({2, 3, 40, 20}, 592)));
    EXPECT_EQ(tiled.strRims(10, 2, 42), Rims(16, 2) + "riiiiiii");
    EXPECT_EQ(tiled.strRimsDown(10, 3, 23), Rims(16) + "riii");
}

// A black picture cut to the frame shape shows the shape; the cursor frame then covers it. Each group
// is loaded for its composition only.
TEST_F(CompositionsGl, TheShapeTheCursorFrameTheSwitchBaseTheKeyGuideFrameAndACaption)
{
    // The captions and the frame shape id-coded (the sample letters its titles on them and paints
    // the shape black).
    WriteGroups({276, 79, 293});
    WriteOwnGroups({{53, 339, 592, 600, {}}, {83, 341, 1012, 1090, {}}});
    StartParts();
    for (const int32_t state : {6, 0}) {
        SCOPED_TRACE(state);
        CQuorSurface* picture = pSurface(40, 24);
        ASSERT_NE(picture, nullptr);
        picture->DrawFill(CREGION(0, 0, 40, 24), 0xFF000000u, kCopy, 0);
        LayoutHelper::AddCursorAndAlphaTest(picture, CREGION(0, 0, 40, 24), &m_Heap, state, 1);
        EXPECT_EQ(nRefs(53), 0);
        EXPECT_EQ(nRefs(276), 0);
        // The shape alone, or with the cursor frame's band over it.
        const CExpectedParts shape = Frame(592, CREGION(0, 0, 40, 24), CNPOINT(40, 24));
        EXPECT_TRUE(SameParts(Read(picture, 40, 24), state == 6 ? shape : CursorFrameOver(4677, shape)));
    }
    // The switch base is widened by 5 on each side unless exact.
    CQuorSurface* base = pSurface(60, 24);
    ASSERT_NE(base, nullptr);
    LayoutHelper::RenderSwitchBtnBase(base, CREGION(10, 0, 40, 24), 0);
    EXPECT_EQ(nRefs(79), 0);
    EXPECT_TRUE(SameParts(Read(base, 60, 24), Frame(724, CREGION(5, 0, 50, 24), CNPOINT(60, 24))));
    CQuorSurface* guide = pSurface(60, 32);
    ASSERT_NE(guide, nullptr);
    LayoutHelper::DrawKeyGuideBase(guide, &m_Heap, CREGION(4, 2, 48, 30));
    EXPECT_EQ(nRefs(293), 0);
    EXPECT_TRUE(SameParts(Read(guide, 60, 32), Frame(5252, CREGION(4, 2, 48, 30), CNPOINT(60, 32))));
    // Caption 78 is part 1090 of group 83, stretched over its 232 x 40.
    CQuorSurface* caption = pSurface(240, 48);
    ASSERT_NE(caption, nullptr);
    LayoutHelper::DrawCaption(static_cast<E_DLGCAPTION>(78), caption, CNPOINT(4, 6), &m_Heap, kCopy);
    EXPECT_EQ(nRefs(83), 0);
    EXPECT_TRUE(SameParts(Read(caption, 240, 48), CExpectedParts(240, 48).Piece({4, 6, 232, 40}, 1090)));
}

}  // namespace compositions_gl_test
