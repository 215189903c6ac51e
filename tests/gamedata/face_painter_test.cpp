// The painted pictures as a person sees them: a sheet of twenty of the realm's officers, men and women
// of several ages and forces, each in the portrait, list and icon sizes; a sheet of the item stills,
// one of each thing an item can be; a sheet of the event stills, one of each scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "content_builder/event_still_painter.h"
#include "content_builder/face_painter.h"
#include "content_builder/full_realm.h"
#include "content_builder/item_painter.h"
#include "content_builder/sample_portraits.h"
#include "content_builder/sample_promotion_pictures.h"
#include "platform/gx2/gl/picture_golden.h"
#include "ui/widgets/layout_helper.h"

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

// The portrait files' large portrait is the figure alone: the ground above the headwear and beside the
// head is see-through (a plate laid across the portrait's top edge, a map under its side show there),
// every pixel the figure covers whole is the painted face's own, and the head and the shoulders at the
// foot are opaque. The smaller sizes keep their painted ground.
TEST(FacePainterTest, TheLargePortraitIsItsFigureOnASeeThroughGround)
{
    const uint32_t side = 1u << kPortraitLog2Side[0];
    const auto at = [side](const Bytes& pixels, uint32_t x, uint32_t y) { return &pixels[(size_t{y} * side + x) * 4]; };
    for (const SFaceLook& look : SheetOfficers()) {
        SCOPED_TRACE("face " + std::to_string(look.uiFace));
        const Bytes file = PortraitFilePixels(0, look);
        const Bytes painted = FacePixels(0, look);
        ASSERT_EQ(file.size(), painted.size());
        int32_t open = 0;
        for (uint32_t y = 0; y < 300; ++y) {
            for (uint32_t x = 0; x < kPortraitWidth[0]; ++x) {
                if (y < 40 || x < 30 || x >= kPortraitWidth[0] - 30u) {
                    open += at(file, x, y)[3] == 0 ? 0 : 1;
                }
            }
        }
        EXPECT_EQ(open, 0) << "pixels of the ground above and beside the head that are not see-through";
        EXPECT_EQ(at(file, 180, 204)[3], 255) << "between the eyes";
        EXPECT_EQ(at(file, 180, kPortraitHeight[0] - 1)[3], 255) << "the robe at the foot";
        int32_t unlike = 0;
        for (uint32_t y = 0; y < kPortraitHeight[0]; ++y) {
            for (uint32_t x = 0; x < kPortraitWidth[0]; ++x) {
                const uint8_t* a = at(file, x, y);
                const uint8_t* b = at(painted, x, y);
                unlike += a[3] == 255 && (std::abs(a[0] - b[0]) > 2 || std::abs(a[1] - b[1]) > 2 || std::abs(a[2] - b[2]) > 2)
                              ? 1 : 0;
            }
        }
        EXPECT_EQ(unlike, 0) << "opaque pixels unlike the painted face";
        for (uint32_t size = 1; size < 4; ++size) {
            EXPECT_TRUE(PortraitFilePixels(size, look) == FacePixels(size, look)) << "size " << size;
        }
    }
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

// The fallen castle and the study are the pictures of a force's fall and of a research's reward
// (1471, 1472), the grave that of an officer's death (1473); a castle, a field of banners and a hall
// besides. Each at half size.
TEST(FacePainterTest, EventStillsOfEveryScene)
{
    constexpr uint32_t kPictures[] = {1471, 1472, 1473, 1506, 1504, 1508, 1494};
    constexpr uint32_t kW = 288;
    constexpr uint32_t kH = 216;
    constexpr uint32_t kGap = 4;
    const uint32_t w = 3 * (kW + kGap);
    const uint32_t h = 3 * (kH + kGap);
    plat::SGx2Frame sheet = {w, h, std::vector<uint8_t>(size_t{w} * h * 4, 0)};
    for (size_t i = 0; i < std::size(kPictures); ++i) {
        const bool small = kPictures[i] == 1494;
        const uint32_t pw = small ? 400 : 576;
        const uint32_t ph = small ? 224 : 432;
        const Bytes pixels = EventStillPixels(kPictures[i], pw, ph);
        ASSERT_EQ(pixels.size(), size_t{pw} * ph * 4);
        const uint32_t x0 = static_cast<uint32_t>(i % 3) * (kW + kGap);
        const uint32_t y0 = static_cast<uint32_t>(i / 3) * (kH + kGap);
        for (uint32_t y = 0; y < ph / 2; ++y) {
            for (uint32_t x = 0; x < pw / 2; ++x) {
                std::copy_n(pixels.begin() + (size_t{2 * y} * pw + 2 * x) * 4, 4,
                            sheet.Pixels.begin() + (size_t{y0 + y} * w + x0 + x) * 4);
            }
        }
    }
    EXPECT_EQ(EventSceneOfPicture(1471), EEventScene::FALLEN_CASTLE);
    EXPECT_EQ(EventSceneOfPicture(1472), EEventScene::STUDY);
    EXPECT_EQ(EventSceneOfPicture(1473), EEventScene::MOURNING);
    EXPECT_TRUE(picture_golden::MatchesGolden("event_stills", sheet));
}

// The stills go only where no other resource is: an id the content gives something else keeps it.
TEST(FacePainterTest, EventStillsLeaveTakenIdsAlone)
{
    const std::vector<SContentResource> stills =
        EventStillResources([](uint32_t id) { return id != 1471 && id != 1472 && id != 1494; });
    ASSERT_EQ(stills.size(), 3u);
    EXPECT_EQ(stills[0].uiId, 1471u);
    EXPECT_EQ(stills[0].data.size(), size_t{576} * 432 * 4);
    EXPECT_EQ(stills[2].uiId, 1494u);
    EXPECT_EQ(stills[2].data.size(), size_t{400} * 224 * 4);
}

// Every still of the program's table whose picture lies in the run from 1783 to 1806 (the foreigners'
// raid and trade, the campaign's epilogue among them) gets a picture of its still's size, and the raid,
// trade and epilogue pictures show their scenes.
TEST(FacePainterTest, EveryStillOfTheLateRunIsPaintedAtItsSize)
{
    std::map<uint32_t, CNPOINT> wanted;
    for (int32_t still = 0; still < STILL_COUNT; ++still) {
        const auto id = static_cast<uint32_t>(LayoutHelper::nGetStillResource(static_cast<EStill>(still)));
        if (id >= 1783 && id <= 1806) {
            wanted[id] = LayoutHelper::ptGetStillSize(static_cast<EStill>(still));
        }
    }
    ASSERT_EQ(wanted.size(), 24u);
    const std::vector<SContentResource> stills =
        EventStillResources([&wanted](uint32_t id) { return wanted.count(id) == 0; });
    ASSERT_EQ(stills.size(), wanted.size());
    for (const SContentResource& still : stills) {
        const CNPOINT size = wanted.at(still.uiId);
        EXPECT_EQ(still.data.size(), size_t{4} * static_cast<uint32_t>(size.x * size.y)) << still.uiId;
    }
    const auto pictureOf = [](int32_t still) {
        return static_cast<uint32_t>(LayoutHelper::nGetStillResource(static_cast<EStill>(still)));
    };
    EXPECT_EQ(EventSceneOfPicture(pictureOf(75)), EEventScene::FALLEN_CASTLE);
    EXPECT_EQ(EventSceneOfPicture(pictureOf(76)), EEventScene::HALL);
    EXPECT_EQ(EventSceneOfPicture(pictureOf(43)), EEventScene::CASTLE);
}

// Every still the program shows has a picture the player's set paints at the still's size: the
// pop-ups' (138-181) and the full-screen backgrounds (86-118) among them, but the promotion screens'
// three, which their own painter paints at the screen's size.
TEST(FacePainterTest, EveryStillOfTheProgramIsPaintedAtItsSize)
{
    for (int32_t still = 0; still < STILL_COUNT; ++still) {
        const auto id = static_cast<uint32_t>(LayoutHelper::nGetStillResource(static_cast<EStill>(still)));
        const CNPOINT size = LayoutHelper::ptGetStillSize(static_cast<EStill>(still));
        SCOPED_TRACE("still " + std::to_string(still) + ", picture " + std::to_string(id));
        if (id == kPromotionStillFarewell || id == kPromotionStillMartial || id == kPromotionStillCivil) {
            EXPECT_EQ(size.x, static_cast<int32_t>(kPromotionStillWidth));
            EXPECT_EQ(size.y, static_cast<int32_t>(kPromotionStillHeight));
            continue;
        }
        uint32_t width = 0;
        uint32_t height = 0;
        ASSERT_TRUE(bEventStillSize(id, &width, &height));
        EXPECT_EQ(static_cast<int32_t>(width), size.x);
        EXPECT_EQ(static_cast<int32_t>(height), size.y);
    }
    // A full-screen background and a pop-up as the content writes them.
    const std::vector<SContentResource> stills =
        EventStillResources([](uint32_t id) { return id != 1452 && id != 1430; });
    ASSERT_EQ(stills.size(), 2u);
    EXPECT_EQ(stills[0].uiId, 1430u);
    EXPECT_EQ(stills[0].data.size(), size_t{576} * 432 * 4);
    EXPECT_EQ(stills[1].uiId, 1452u);
    EXPECT_EQ(stills[1].data.size(), size_t{1280} * 720 * 4);
}

// Two full-screen backgrounds (1447, 1452) and three pop-up stills (1422, 1430, 1440), each at a quarter
// of its size.
TEST(FacePainterTest, FullScreenAndPopUpStills)
{
    struct SShown {
        uint32_t uiPicture;
        uint32_t uiX;
        uint32_t uiY;
    };
    constexpr SShown kShown[] = {{1447, 0, 0}, {1452, 324, 0}, {1422, 0, 184}, {1430, 148, 184}, {1440, 296, 184}};
    constexpr uint32_t w = 644;
    constexpr uint32_t h = 292;
    plat::SGx2Frame sheet = {w, h, std::vector<uint8_t>(size_t{w} * h * 4, 0)};
    for (const SShown& shown : kShown) {
        uint32_t pw = 0;
        uint32_t ph = 0;
        ASSERT_TRUE(bEventStillSize(shown.uiPicture, &pw, &ph));
        const Bytes pixels = EventStillPixels(shown.uiPicture, pw, ph);
        for (uint32_t y = 0; y < ph / 4; ++y) {
            for (uint32_t x = 0; x < pw / 4; ++x) {
                std::copy_n(pixels.begin() + (size_t{4 * y} * pw + 4 * x) * 4, 4,
                            sheet.Pixels.begin() + (size_t{shown.uiY + y} * w + shown.uiX + x) * 4);
            }
        }
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("event_stills_full_screen_and_pop_up", sheet));
}

}  // namespace face_painter_test
