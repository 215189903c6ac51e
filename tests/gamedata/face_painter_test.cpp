// The painted pictures as a person sees them: a sheet of twenty of the realm's officers, men and women
// of several ages and forces, each in the portrait, list and icon sizes; a sheet of the item stills,
// one of each thing an item can be.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content_builder/face_painter.h"
#include "content_builder/full_realm.h"
#include "content_builder/item_painter.h"
#include "content_builder/sample_portraits.h"
#include "platform/gx2/gl/picture_golden.h"

namespace face_painter_test {

using namespace content_builder;

// Twenty officers of the realm: its first sixteen men, its first four women.
std::vector<SFaceLook> SheetOfficers()
{
    std::vector<SFaceLook> men;
    std::vector<SFaceLook> women;
    for (const SFaceLook& look : FaceLooksOfScenario(MakeFullRealmScenario0())) {
        std::vector<SFaceLook>& to = look.bFemale ? women : men;
        if (to.size() < (look.bFemale ? 4u : 16u)) {
            to.push_back(look);
        }
    }
    men.insert(men.end(), women.begin(), women.end());
    return men;
}

// Copies a face's picture rectangle of a size into the sheet at x, y.
void Place(plat::SGx2Frame& sheet, uint32_t size, const SFaceLook& look, uint32_t x, uint32_t y)
{
    const Bytes pixels = FacePixels(size, look);
    const uint32_t side = 1u << kPortraitLog2Side[size];
    for (uint32_t row = 0; row < kPortraitHeight[size]; ++row) {
        std::copy_n(pixels.begin() + (size_t{row} * side) * 4, size_t{kPortraitWidth[size]} * 4,
                    sheet.Pixels.begin() + ((size_t{y} + row) * sheet.uiWidth + x) * 4);
    }
}

TEST(FacePainterTest, TwentyOfficersFacesInThreeSizes)
{
    const std::vector<SFaceLook> officers = SheetOfficers();
    ASSERT_EQ(officers.size(), 20u);
    // Two rows of ten portraits (size 1), under them a row of the list size (2) and one of the icons (3).
    constexpr uint32_t kGap = 4;
    const uint32_t w = 10 * (kPortraitWidth[1] + kGap);
    const uint32_t h = 2 * (kPortraitHeight[1] + kGap) + kPortraitHeight[2] + kGap + kPortraitHeight[3] + kGap;
    plat::SGx2Frame sheet = {w, h, std::vector<uint8_t>(size_t{w} * h * 4, 0)};
    for (uint32_t i = 0; i < officers.size(); ++i) {
        Place(sheet, 1, officers[i], (i % 10) * (kPortraitWidth[1] + kGap), (i / 10) * (kPortraitHeight[1] + kGap));
        const uint32_t below = 2 * (kPortraitHeight[1] + kGap);
        Place(sheet, 2, officers[i], i * (kPortraitWidth[2] + kGap), below);
        Place(sheet, 3, officers[i], i * (kPortraitWidth[3] + kGap), below + kPortraitHeight[2] + kGap);
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("face_sheet", sheet));
}

TEST(FacePainterTest, ItemStillsOfEveryThing)
{
    constexpr uint32_t kThings = 9;
    constexpr uint32_t kGap = 4;
    const uint32_t cell = kPortraitWidth[4] + kGap;
    const uint32_t w = 5 * cell;
    const uint32_t h = 2 * (kPortraitHeight[4] + kGap);
    plat::SGx2Frame sheet = {w, h, std::vector<uint8_t>(size_t{w} * h * 4, 0)};
    const uint32_t side = 1u << kPortraitLog2Side[4];
    for (uint32_t t = 0; t < kThings; ++t) {
        const Bytes pixels = ItemPixels(SItemLook{t * 3, static_cast<EItemThing>(t)});
        for (uint32_t row = 0; row < kPortraitHeight[4]; ++row) {
            std::copy_n(pixels.begin() + (size_t{row} * side) * 4, size_t{kPortraitWidth[4]} * 4,
                        sheet.Pixels.begin() + ((size_t{t / 5} * (kPortraitHeight[4] + kGap) + row) * w + (t % 5) * cell) * 4);
        }
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("item_stills", sheet));
}

}  // namespace face_painter_test
