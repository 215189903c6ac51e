// The shared layout constants: the realm map's city points lie in their country regions, which span
// the map; the named entries and the city lookups; the scroll cursor margin grows a line's region.
#include "ui/widgets/layout_constants.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace layout_constants_test {

TEST(LayoutConstants, EveryCityPointLiesInItsCountryAndTheCountriesSpanTheMap)
{
    int32_t left = 1 << 30, top = 1 << 30, right = -(1 << 30), bottom = -(1 << 30);
    for (int32_t c = 0; c < layout::kCityMapCityNum; ++c) {
        const CNPOINT& p = layout::kCityMapPoints[c];
        const CREGION& r = layout::kCityMapRegions[c];
        EXPECT_TRUE(p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height) << "city " << c;
        left = std::min(left, r.x);
        top = std::min(top, r.y);
        right = std::max(right, r.x + r.width);
        bottom = std::max(bottom, r.y + r.height);
    }
    EXPECT_EQ(left, 5);
    EXPECT_EQ(top, 3);
    EXPECT_EQ(right, 308);
    EXPECT_EQ(bottom, 311);
}

TEST(LayoutConstants, NamedEntriesAndDerivedGeometry)
{
    EXPECT_EQ(layout::kScreenSize, CNPOINT(1280, 720));
    EXPECT_EQ(layout::kStdPoints[47], CNPOINT(1280, 720));
    EXPECT_EQ(layout::kCommandButtonSize, CNPOINT(140, 56));
    EXPECT_EQ(layout::kCaptionPlateSize, CNPOINT(232, 40));
    EXPECT_EQ(layout::ptGetCity(0), CNPOINT(278, 20));
    EXPECT_EQ(layout::rgGetCountry(0), CREGION(256, 3, 52, 60));
    EXPECT_EQ(layout::ptGetCity(39), CNPOINT(68, 260));
    EXPECT_EQ(layout::rgGetCountry(39), CREGION(21, 239, 92, 72));
    EXPECT_EQ(layout::kDialogSidePieces[1], CREGION(1554, -88, 366, 88));
    EXPECT_EQ(CREGION(layout::kDialogBandPos, layout::kDialogBandSize), CREGION(242, 15, 484, 40));
    // Region 7 is region 6 lowered by 10 pixels.
    EXPECT_EQ(layout::kMenuButtonTextLower, layout::kMenuButtonText + CNPOINT(0, 10));
    // The cursor of a 400 x 32 line.
    EXPECT_EQ(CREGION(0, 0, 400, 32) + layout::kScrollCursorMargin, CREGION(-14, -10, 420, 44));
    // A country button is one pixel wider and higher than the region of its city.
    const CREGION& first = layout::kCityMapRegions[0];
    EXPECT_EQ(CREGION(first.x, first.y, first.width + 1, first.height + 1), CREGION(256, 3, 53, 61));
}

}  // namespace layout_constants_test
