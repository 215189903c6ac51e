// The grid files' readers: heights and square attributes (old kinds converted, W x H heights taken,
// counts above a table cut), rendered grids, cell depths and the bitmap-to-metre table; every file
// that is short, truncated or malformed is refused with its table untouched.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/field/btl_map_grid.h"
#include "content_builder/btl_stage_content.h"
#include "core/fs/input_stream.h"

namespace btl_map_grid_test {

using namespace btl_map_grid;
using content_builder::Bytes;
using content_builder::SStageSquare;

// A reader over exactly the file's bytes.
template <class TRead>
bool bReadFile(const Bytes& file, TRead read)
{
    ovra::CByteArrayInputStream stream;
    return stream.Open(file.data(), 0, static_cast<uint32_t>(file.size())) &&
           read(&stream, static_cast<uint32_t>(file.size()));
}

bool bReadHeights(const Bytes& file)
{
    static std::vector<uint8_t> work(kHeightBytes);
    return bReadFile(file, [](ovra::IInputStream* s, uint32_t n) { return bReadGridHeightData(s, n, work.data()); });
}

class MapGridTest : public ::testing::Test {
protected:
    // Every table filled with a mark, so that what a reader wrote and what it left can be told apart.
    void SetUp() override
    {
        for (int32_t& h : GetHeightTable()) {
            h = kMark;
        }
        for (SSqrAttr& a : GetSqrAttrTable()) {
            a.Set<SSqrAttr::kTerrain>(kMark);
        }
        for (CNPOINT& p : GetRenderdTable()) {
            p = CNPOINT(kMark, kMark);
        }
        for (int32_t& d : GetCellDepthTable()) {
            d = kMark;
        }
        for (SBmp2Meter& c : GetBmp2MeterTable()) {
            c = SBmp2Meter{kMark, kMark};
        }
    }

    static constexpr int16_t kMark = 99;
};

// A version "2001" file's kinds below 18 become today's (12 -> 16, 3 -> 6, 0 -> 4), others stay (25);
// a "2002" file's stay as they are. Heights are truncated toward zero, and only W x H of them taken.
TEST_F(MapGridTest, HeightFilesConvertOldKindsAndTakeWTimesHHeights)
{
    const std::vector<SStageSquare> squares = {{12, false}, {3, true}, {25, false}, {0, false}, {17, false}};
    const std::vector<float> heights = {1.75f, -1.75f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f};
    ASSERT_TRUE(bReadHeights(content_builder::BuildStageDataFile(kVersion2001, 2, 3, heights, 1, 5, squares)));
    EXPECT_EQ(GetSqrAttrTable()[0].uiGetTerrain(), 16u);
    EXPECT_EQ(GetSqrAttrTable()[1].uiGetTerrain(), 6u);
    EXPECT_TRUE(GetSqrAttrTable()[1].isSplitRising());
    EXPECT_FALSE(GetSqrAttrTable()[0].isSplitRising());
    EXPECT_EQ(GetSqrAttrTable()[2].uiGetTerrain(), 25u);
    EXPECT_EQ(GetSqrAttrTable()[3].uiGetTerrain(), 4u);
    EXPECT_EQ(GetSqrAttrTable()[4].uiGetTerrain(), 8u);
    EXPECT_EQ(GetSqrAttrTable()[5].uiGetTerrain(), static_cast<uint32_t>(kMark)) << "only SW x SH records";
    const int32_t expected[] = {1, -1, 3, 4, 5, 6, kMark};
    for (int32_t i = 0; i < 7; ++i) {
        EXPECT_EQ(GetHeightTable()[i], expected[i]) << i;
    }

    ASSERT_TRUE(bReadHeights(content_builder::BuildStageDataFile(kVersion2002, 1, 1, {8.5f}, 1, 1, {{12, false}})));
    EXPECT_EQ(GetSqrAttrTable()[0].uiGetTerrain(), 12u);
    EXPECT_EQ(GetHeightTable()[0], 8);
    EXPECT_EQ(GetHeightTable()[1], -1) << "beyond W x H the earlier height stays";
    EXPECT_EQ(byConvertToNewVersion(17), 8);
    EXPECT_EQ(byConvertToNewVersion(18), 18);
}

// Counts larger than a table are cut to it: W x H above 66,049 takes every height; SW x SH above
// 65,536 takes 65,536 records, which the file must hold; a product that overflows 32 bits is no
// exception.
TEST_F(MapGridTest, CountsAboveATableAreCutToIt)
{
    std::vector<SStageSquare> all(kSquareNum, SStageSquare{7, false});
    all.back().byTerrain = 9;
    std::vector<float> heights(kGridPointNum, 2.0f);
    ASSERT_TRUE(bReadHeights(content_builder::BuildStageDataFile(kVersion2002, 0x10000, 0x10001, heights, 0x10000,
                                                                 0x10000, all)));
    EXPECT_EQ(GetHeightTable()[kGridPointNum - 1], 2);
    EXPECT_EQ(GetSqrAttrTable()[kSquareNum - 1].uiGetTerrain(), 9u);
}

// A file shorter than its header, heights or attributes, a wrong magic or version: refused, and no
// table is touched (before, the heights of a file with too few attributes were taken).
TEST_F(MapGridTest, ShortOrMalformedHeightFilesChangeNothing)
{
    const Bytes good = content_builder::BuildStageDataFile(kVersion2002, 257, 257, {5.0f}, 4, 4,
                                                           std::vector<SStageSquare>(16, SStageSquare{11, false}));
    struct SCase {
        const char* pszWhat;
        Bytes file;
    };
    Bytes badMagic = good;
    badMagic[0] = 'X';
    Bytes badVersion = good;
    badVersion[7] = '3';
    const SCase kCases[] = {
        {"empty", Bytes()},
        {"the header only", Bytes(good.begin(), good.begin() + 16)},
        {"cut in the heights", Bytes(good.begin(), good.begin() + 1000)},
        {"without the attribute counts", Bytes(good.begin(), good.begin() + kSqrAttrCountsAt + 4)},
        {"one attribute short", Bytes(good.begin(), good.end() - 1)},
        {"a wrong magic", badMagic},
        {"another version", badVersion},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_FALSE(bReadHeights(c.file));
        EXPECT_EQ(GetHeightTable()[0], kMark);
        EXPECT_EQ(GetSqrAttrTable()[0].uiGetTerrain(), static_cast<uint32_t>(kMark));
    }
    EXPECT_TRUE(bReadHeights(good));
    EXPECT_EQ(GetHeightTable()[0], 5);
    EXPECT_EQ(GetSqrAttrTable()[15].uiGetTerrain(), 11u);
}

// Rendered grids go into their plane, as many points as the file counts (cut to a plane); the rest of
// the plane and the other planes stay; a file without all its points is refused.
TEST_F(MapGridTest, RenderedGridsFillTheirPlane)
{
    const std::vector<CNPOINT> points = {{1, 2}, {-3, 4}, {5, 6}};
    const Bytes file = content_builder::BuildRenderdFile(1, 3, points);
    ASSERT_TRUE(bReadFile(file, [](ovra::IInputStream* s, uint32_t n) {
        return bReadGridsRenderd(s, n, static_cast<EGridType>(1));
    }));
    EXPECT_EQ(GetRenderdTable()[kGridPointNum + 1], CNPOINT(-3, 4));
    EXPECT_EQ(GetRenderdTable()[kGridPointNum + 3], CNPOINT(kMark, kMark));
    EXPECT_EQ(GetRenderdTable()[1], CNPOINT(kMark, kMark));
    for (const Bytes& bad : {content_builder::BuildRenderdFile(2, 3, points), Bytes(file.begin(), file.begin() + 7)}) {
        EXPECT_FALSE(bReadFile(bad, [](ovra::IInputStream* s, uint32_t n) {
            return bReadGridsRenderd(s, n, static_cast<EGridType>(0));
        }));
        EXPECT_EQ(GetRenderdTable()[0], CNPOINT(kMark, kMark));
    }
    EXPECT_FALSE(bReadFile(file, [](ovra::IInputStream* s, uint32_t n) {
        return bReadGridsRenderd(s, n, static_cast<EGridType>(3));
    })) << "no such plane";
    // A plane's worth, read in many pieces: every point lands where it belongs.
    std::vector<CNPOINT> many;
    for (int32_t i = 0; i <= kGridPointNum; ++i) {
        many.emplace_back(i, -7 * i);
    }
    const Bytes tooMany = content_builder::BuildRenderdFile(kGridPointNum + 1, 1, many);
    ASSERT_TRUE(bReadFile(tooMany, [](ovra::IInputStream* s, uint32_t n) {
        return bReadGridsRenderd(s, n, static_cast<EGridType>(2));
    }));
    for (int32_t i : {0, 511, 512, 513, 1024, kGridPointNum - 1}) {
        EXPECT_EQ(GetRenderdTable()[2 * kGridPointNum + i], CNPOINT(i, -7 * i)) << i;
    }
}

// Cell depths and the bitmap-to-metre table: whole files read, short ones (and a bitmap-to-metre file
// without its magic) refused without a change.
TEST_F(MapGridTest, CellDepthsAndTheBitmapToMetreTable)
{
    const Bytes depths = content_builder::BuildCellDepthFile({-5, 6, 7});
    EXPECT_FALSE(bReadFile(Bytes(depths.begin(), depths.end() - 1), bReadCellDepth));
    EXPECT_EQ(GetCellDepthTable()[0], kMark);
    ASSERT_TRUE(bReadFile(depths, bReadCellDepth));
    EXPECT_EQ(GetCellDepthTable()[0], -5);
    EXPECT_EQ(GetCellDepthTable()[2], 7);
    EXPECT_EQ(GetCellDepthTable()[kSquareNum - 1], 0);

    const Bytes cells = content_builder::BuildBmp2MeterFile({{100, -200}, {12800, 7}});
    Bytes noMagic = cells;
    noMagic[0] = 0;
    EXPECT_FALSE(bReadFile(noMagic, bReadBmp2MeterTbl));
    EXPECT_FALSE(bReadFile(Bytes(cells.begin(), cells.end() - 2), bReadBmp2MeterTbl));
    EXPECT_EQ(GetBmp2MeterTable()[0].x, kMark);
    ASSERT_TRUE(bReadFile(cells, bReadBmp2MeterTbl));
    EXPECT_EQ(GetBmp2MeterTable()[0].x, 100);
    EXPECT_EQ(GetBmp2MeterTable()[0].y, -200);
    EXPECT_EQ(GetBmp2MeterTable()[1].x, 12800);
    // A whole table of distinct entries, read in many pieces: each lands where it belongs.
    std::vector<SBmp2Meter> all;
    for (int32_t i = 0; i < kBmp2MeterNum; ++i) {
        all.push_back(SBmp2Meter{static_cast<int16_t>(i - 30000), static_cast<int16_t>(-3 * i)});
    }
    ASSERT_TRUE(bReadFile(content_builder::BuildBmp2MeterFile(all), bReadBmp2MeterTbl));
    for (int32_t i : {0, 1023, 1024, 1025, kBmp2MeterNum - 1}) {
        EXPECT_EQ(GetBmp2MeterTable()[i].x, static_cast<int16_t>(i - 30000)) << i;
        EXPECT_EQ(GetBmp2MeterTable()[i].y, static_cast<int16_t>(-3 * i)) << i;
    }
}

}  // namespace btl_map_grid_test
