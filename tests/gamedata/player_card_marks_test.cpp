// The player's pictures of the promotion's house choice and of the online card scenes: each house its
// kind's own building under its name; the card scenes' marks at the sizes their scenes draw them in
// both sets, each showing what it stands for; the paged lists' page turns arrowheads; the record card's
// avatars figures of their kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "content_builder/city_view_pictures.h"
#include "content_builder/id_coded_parts.h"
#include "content_builder/online_card_marks.h"
#include "content_builder/online_image_pictures.h"
#include "content_builder/player_parts.h"
#include "content_builder/sample_net_cards.h"
#include "content_builder/sample_promotion_parts.h"
#include "platform/gx2/gl/picture_golden.h"

namespace player_card_marks_test {

using content_builder::EPartLook;
using content_builder::SIdCodedPartSize;
using content_builder::SPartColour;
using Painter = std::function<SPartColour(int32_t x, int32_t y)>;

constexpr int32_t kHouseWidth = 148;
constexpr int32_t kHouseHeight = 160;

int32_t nLight(const SPartColour& c) { return (c.r * 30 + c.g * 59 + c.b * 11) / 100; }

// The pixels over which two pictures of one size differ by more than a shade of grey in lightness,
// counted in the rows top to bottom (colours alone do not count: a picture in another hue is the same
// drawing).
int32_t nShapeDifference(const Painter& a, const Painter& b, int32_t width, int32_t top, int32_t bottom)
{
    int32_t n = 0;
    for (int32_t y = top; y < bottom; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const SPartColour ca = a(x, y);
            const SPartColour cb = b(x, y);
            const bool shownA = ca.a > 0;
            const bool shownB = cb.a > 0;
            n += shownA != shownB || (shownA && std::abs(nLight(ca) - nLight(cb)) > 40) ? 1 : 0;
        }
    }
    return n;
}

// A picture painted once (the painters letter their names afresh when pictures alternate).
Painter Painted(const Painter& p, int32_t width, int32_t height)
{
    std::vector<SPartColour> pixels;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            pixels.push_back(p(x, y));
        }
    }
    return [pixels = std::move(pixels), width, height](int32_t x, int32_t y) {
        return x >= 0 && y >= 0 && x < width && y < height ? pixels[static_cast<size_t>(y) * width + x] : SPartColour{};
    };
}

Painter House(int32_t button, EPartLook look)
{
    return Painted([button, look](int32_t x, int32_t y) { return content_builder::OfferedHousePixel(button, look, x, y); },
                   kHouseWidth, kHouseHeight);
}

// The pixels of the rows top to bottom that lie on an edge (a step in lightness to the right or
// below) in one picture and not in the other: the drawings' lines told apart, whatever their colours.
int32_t nOutlineDifference(const Painter& a, const Painter& b, int32_t top, int32_t bottom, int32_t width = kHouseWidth)
{
    const auto edge = [](const Painter& p, int32_t x, int32_t y) {
        const int32_t here = nLight(p(x, y));
        return std::abs(here - nLight(p(x + 1, y))) > 30 || std::abs(here - nLight(p(x, y + 1))) > 30;
    };
    int32_t n = 0;
    for (int32_t y = top; y < bottom - 1; ++y) {
        for (int32_t x = 0; x < width - 1; ++x) {
            n += edge(a, x, y) != edge(b, x, y) ? 1 : 0;
        }
    }
    return n;
}

Painter Part(int32_t part)
{
    const SIdCodedPartSize size = content_builder::PlayerPartSize(part);
    return [part, size](int32_t x, int32_t y) { return content_builder::PlayerPartPixel(0, part, size, x, y, false); };
}

// The light letters' pixels in the rows top to bottom of a picture.
int32_t nLetterPixels(const Painter& p, int32_t width, int32_t top, int32_t bottom)
{
    int32_t n = 0;
    for (int32_t y = top; y < bottom; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            n += p(x, y).a > 0 && nLight(p(x, y)) > 200 ? 1 : 0;
        }
    }
    return n;
}

// Each button of the house choice shows its own kind's building, not one drawing in five colours, and
// is named under it; each name reads differently from the others. The id-coded set keeps its five
// colours of one house.
TEST(PlayerCardMarks, EachHouseOfTheChoiceIsItsKindsBuildingUnderItsName)
{
    constexpr int32_t kNameTop = 124;  // the name's band: the picture's last fifth, within its rim
    constexpr int32_t kToldApart = 800;  // edge pixels of one drawing and not the other
    std::vector<Painter> player;
    std::vector<Painter> idCoded;
    for (int32_t k = 0; k < 5; ++k) {
        player.push_back(House(k, EPartLook::PLAYER));
        idCoded.push_back(House(k, EPartLook::ID_CODED));
    }
    for (int32_t a = 0; a < 5; ++a) {
        SCOPED_TRACE(a);
        ASSERT_NE(content_builder::pcOfferedHouseName(a), nullptr);
        EXPECT_GT(nLetterPixels(player[a], kHouseWidth, kNameTop, kHouseHeight - 2), 80)
            << content_builder::pcOfferedHouseName(a) << " lettered in its band";
        for (int32_t b = a + 1; b < 5; ++b) {
            SCOPED_TRACE(b);
            EXPECT_GT(nOutlineDifference(player[a], player[b], 0, kNameTop), kToldApart) << "two kinds' buildings told apart";
            EXPECT_GT(nShapeDifference(player[a], player[b], kHouseWidth, kNameTop, kHouseHeight), 60)
                << "two names told apart";
            EXPECT_LT(nOutlineDifference(idCoded[a], idCoded[b], 0, kHouseHeight), kToldApart)
                << "the id-coded set's houses, one drawing in five colours, are not told apart";
        }
    }
}

// A building offered in the house choice reads the name the construction window letters its kind with:
// the buttons offer the recruiting office, the patrol station, the plot office, the market and the
// academy, in that order.
TEST(PlayerCardMarks, EachOfferedHouseReadsTheNameTheConstructionWindowGivesItsKind)
{
    constexpr int32_t kOfferedKinds[5] = {2, 7, 4, 0, 5};
    for (int32_t button = 0; button < 5; ++button) {
        SCOPED_TRACE(button);
        ASSERT_NE(content_builder::pcOfferedHouseName(button), nullptr);
        EXPECT_STREQ(content_builder::pcOfferedHouseName(button),
                     content_builder::pcFacilityKindName(kOfferedKinds[button]));
    }
    EXPECT_EQ(content_builder::pcOfferedHouseName(5), nullptr);
}

// The card scenes' marks and the page turns are as large in both sets as their scenes draw them (the
// sprite or button they are drawn into), not a small square stretched into a blur.
TEST(PlayerCardMarks, TheCardScenesMarksAreDrawnAtTheSizesTheirScenesShowThem)
{
    const struct {
        int32_t nPart;
        SIdCodedPartSize size;
    } kCases[] = {{1609, {144, 220}}, {1611, {144, 220}}, {1612, {90, 128}}, {1757, {64, 120}}, {1758, {64, 120}},
                  {1759, {200, 144}}, {1761, {128, 180}}, {1647, {12, 20}},  {1648, {20, 20}},  {1649, {12, 20}},
                  {1650, {20, 20}}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nPart);
        const SIdCodedPartSize idCoded = content_builder::IdCodedPartSize(c.nPart);
        const SIdCodedPartSize player = content_builder::PlayerPartSize(c.nPart);
        EXPECT_EQ(idCoded.uiWidth, c.size.uiWidth);
        EXPECT_EQ(idCoded.uiHeight, c.size.uiHeight);
        EXPECT_EQ(player.uiWidth, c.size.uiWidth);
        EXPECT_EQ(player.uiHeight, c.size.uiHeight);
        EXPECT_FALSE(content_builder::bIsPlainPlayerPart(c.nPart)) << "drawn as what it is";
    }
}

// The opaque run of column x of a picture height high: its first and last row (-1 when none).
std::pair<int32_t, int32_t> ColumnRun(const Painter& p, int32_t x, int32_t height)
{
    int32_t first = -1;
    int32_t last = -1;
    for (int32_t y = 0; y < height; ++y) {
        if (p(x, y).a > 0) {
            first = first < 0 ? y : first;
            last = y;
        }
    }
    return {first, last};
}

// The signs point where the scene's cards are: the fusion signs to the result between them (the left
// one to the right, the right one its mirror), the reinforcement sign to the base card on the left,
// lettered; the page turns back and forward, once or twice to the list's end.
TEST(PlayerCardMarks, TheSignsAndPageTurnsPointTheWayTheyLead)
{
    // A chevron pointing right reaches its tip in the middle rows further right than its arms' ends.
    const Painter left = Part(1757);
    const Painter right = Part(1758);
    for (int32_t y = 0; y < 120; ++y) {
        for (int32_t x = 0; x < 64; ++x) {
            ASSERT_EQ(left(x, y).a, right(63 - x, y).a) << x << ", " << y;
        }
    }
    const auto lastShown = [](const Painter& p, int32_t y, int32_t width) {
        int32_t last = -1;
        for (int32_t x = 0; x < width; ++x) {
            last = p(x, y).a > 100 ? x : last;
        }
        return last;
    };
    EXPECT_GT(lastShown(left, 60, 64), lastShown(left, 30, 64) + 10) << "the left sign points right";
    // The reinforcement arrow: narrow at its tip on the left, tall where its head meets the shaft.
    const Painter reinforce = Part(1759);
    const auto tip = ColumnRun(reinforce, 22, 100);
    const auto head = ColumnRun(reinforce, 76, 100);
    ASSERT_GE(tip.first, 0);
    ASSERT_GE(head.first, 0);
    EXPECT_GT(head.second - head.first, 3 * (tip.second - tip.first)) << "the arrow points left";
    EXPECT_GT(nLetterPixels(reinforce, 200, 100, 144), 150) << "\"Reinforce\" under the arrow";
    // The page turns: one arrowhead or two in the middle row, the back ones broad at their right.
    const auto heads = [](const Painter& p, int32_t width) {
        int32_t n = 0;
        bool was = false;
        for (int32_t x = 0; x < width; ++x) {
            const bool shown = p(x, 10).a > 0;
            n += shown && !was ? 1 : 0;
            was = shown;
        }
        return n;
    };
    EXPECT_EQ(heads(Part(1647), 12), 1);
    EXPECT_EQ(heads(Part(1649), 12), 1);
    EXPECT_EQ(heads(Part(1648), 20), 2);
    EXPECT_EQ(heads(Part(1650), 20), 2);
    const auto back = ColumnRun(Part(1647), 9, 20);
    const auto backTip = ColumnRun(Part(1647), 2, 20);
    EXPECT_GT(back.second - back.first, backTip.second - backTip.first) << "the page back points left";
    const auto forward = ColumnRun(Part(1649), 2, 20);
    const auto forwardTip = ColumnRun(Part(1649), 9, 20);
    EXPECT_GT(forward.second - forward.first, forwardTip.second - forwardTip.first) << "the page forward points right";
}

// The record card's avatars (the decorations' pictures) are figures, one kind after another: an
// officer, an animal, an item, a mascot, a banner, each a drawing of its own in the medallion, not the
// same crest in another hue.
TEST(PlayerCardMarks, TheRecordCardsAvatarsAreFiguresOfTheirKinds)
{
    const auto avatar = [](int32_t variant) -> Painter {
        return [variant](int32_t x, int32_t y) {
            return content_builder::OnlinePicturePixel(content_builder::EOnlinePicture::DECORATION, variant, x, y);
        };
    };
    for (int32_t a = 0; a < 5; ++a) {
        for (int32_t b = a + 1; b < 5; ++b) {
            SCOPED_TRACE(testing::Message() << a << " and " << b);
            EXPECT_GT(nOutlineDifference(avatar(a), avatar(b), 64, 180, 224), 300) << "the medallions' figures";
        }
    }
    // Outside the medallion and the corner brackets the card shows through.
    EXPECT_EQ(avatar(0)(111, 30).a, 0);
    EXPECT_EQ(avatar(0)(111, 240).a, 0);
}

// The sample's players may wear an avatar of each of the five types the customisation offers (an
// officer, an animal, an item, a mascot, another thing), owned from the start; the avatars of two
// types draw figures told apart (so that the ranking's and homes' cards are), not the officer for every
// type.
TEST(PlayerCardMarks, TheSamplesAvatarsOfEachTypeDrawFiguresOfTheirOwn)
{
    constexpr int32_t kTypes = 5;
    constexpr int32_t kDecorationPictures = 120;
    std::vector<int32_t> picture(kTypes, -1);
    for (const content_builder::SSampleNetPart& part : content_builder::SampleNetParts()) {
        if (part.nLayer != 3) {
            continue;
        }
        SCOPED_TRACE(part.nPart);
        ASSERT_GE(part.nGroup, 0);
        ASSERT_LT(part.nGroup, kTypes);
        ASSERT_GE(part.nPicture, 0);
        ASSERT_LT(part.nPicture, kDecorationPictures);
        if (picture[static_cast<size_t>(part.nGroup)] < 0) {
            picture[static_cast<size_t>(part.nGroup)] = part.nPicture;
        }
    }
    const auto avatar = [](int32_t variant) -> Painter {
        return [variant](int32_t x, int32_t y) {
            return content_builder::OnlinePicturePixel(content_builder::EOnlinePicture::DECORATION, variant, x, y);
        };
    };
    for (int32_t a = 0; a < kTypes; ++a) {
        ASSERT_GE(picture[static_cast<size_t>(a)], 0) << "an avatar of type " << a;
        for (int32_t b = 0; b < a; ++b) {
            SCOPED_TRACE(testing::Message() << "types " << b << " and " << a);
            EXPECT_GT(nOutlineDifference(avatar(picture[static_cast<size_t>(a)]),
                                         avatar(picture[static_cast<size_t>(b)]), 64, 180, 224),
                      300)
                << "the medallions' figures";
        }
    }
}

// The pictures as a person sees them, on the dark grey of a screen: the five houses; the empty place,
// the tray and the unknown card; the fusion signs round the result's frame as the compose scene lays
// them, the reinforcement sign; the page turns three times larger; the five kinds of avatar over a
// record card's ground.
TEST(PlayerCardMarksSheet, TheHousesTheCardScenesMarksAndTheAvatars)
{
    constexpr uint32_t kW = 1180;
    constexpr uint32_t kH = 1000;
    plat::SGx2Frame sheet = {kW, kH, std::vector<uint8_t>(size_t{kW} * kH * 4, 48)};
    for (size_t i = 3; i < sheet.Pixels.size(); i += 4) {
        sheet.Pixels[i] = 255;
    }
    const auto put = [&sheet](const Painter& p, int32_t width, int32_t height, int32_t x0, int32_t y0, int32_t scale) {
        for (int32_t y = 0; y < height * scale; ++y) {
            for (int32_t x = 0; x < width * scale; ++x) {
                const SPartColour c = p(x / scale, y / scale);
                const int32_t sx = x0 + x;
                const int32_t sy = y0 + y;
                if (c.a == 0 || sx < 0 || sy < 0 || sx >= static_cast<int32_t>(kW) || sy >= static_cast<int32_t>(kH)) {
                    continue;
                }
                uint8_t* px = &sheet.Pixels[(static_cast<size_t>(sy) * kW + static_cast<size_t>(sx)) * 4];
                px[0] = static_cast<uint8_t>((c.r * c.a + px[0] * (255 - c.a)) / 255);
                px[1] = static_cast<uint8_t>((c.g * c.a + px[1] * (255 - c.a)) / 255);
                px[2] = static_cast<uint8_t>((c.b * c.a + px[2] * (255 - c.a)) / 255);
            }
        }
    };
    for (int32_t k = 0; k < 5; ++k) {
        put(House(k, EPartLook::PLAYER), kHouseWidth, kHouseHeight, 8 + k * 160, 8, 1);
    }
    const auto part = [&put](int32_t id, int32_t x0, int32_t y0, int32_t scale = 1) {
        const SIdCodedPartSize size = content_builder::PlayerPartSize(id);
        put(Part(id), size.uiWidth, size.uiHeight, x0, y0, scale);
    };
    part(1609, 8, 180);
    part(1611, 160, 180);
    part(1612, 312, 180);
    // The compose scene's centre: the result's frame at (447, 106), the signs at (405, 135) and
    // (555, 135), the reinforcement sign at (412, 123); here from (420, 180) less (405, 106).
    part(1761, 420 + 42, 180);
    part(1757, 420, 180 + 29);
    part(1758, 420 + 150, 180 + 29);
    part(1759, 660, 180 + 17);
    part(1647, 880, 190, 3);
    part(1648, 930, 190, 3);
    part(1649, 1000, 190, 3);
    part(1650, 1050, 190, 3);
    for (int32_t k = 0; k < 5; ++k) {
        const int32_t x0 = 8 + k * 232;
        const auto base = [](int32_t x, int32_t y) {
            return content_builder::OnlinePicturePixel(content_builder::EOnlinePicture::BASE, 0, x, y);
        };
        const auto avatar = [k](int32_t x, int32_t y) {
            return content_builder::OnlinePicturePixel(content_builder::EOnlinePicture::DECORATION, k, x, y);
        };
        put(base, 224, 312, x0, 420, 1);
        put(avatar, 224, 312, x0, 420, 1);
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("player_houses_and_card_marks", sheet));
}

}  // namespace player_card_marks_test
