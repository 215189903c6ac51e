// The secret plans' card pictures of the player's set: a sheet of every plan's picture (the picture
// golden a person looks at), what each plan shows, the darkened cards, and the group's archive in
// both sets.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "content_builder/plan_card_pictures.h"
#include "content_builder/sample_startup.h"
#include "platform/gx2/gl/picture_golden.h"
#include "ui/framework/parts_mgr.h"

namespace plan_card_pictures_test {

using namespace content_builder;

// All sixty plans' pictures in rows of fifteen, the plain card over its darkened one for the first
// row's plans.
TEST(PlanCardPictures, ASheetOfEveryPlansPicture)
{
    const SIdCodedPartSize size = PlanCardPartSize();
    constexpr uint32_t kColumns = 15;
    constexpr uint32_t kGap = 2;
    const uint32_t cw = size.uiWidth + kGap;
    const uint32_t ch = size.uiHeight + kGap;
    const uint32_t rows = kPlanCardCount / kColumns + 1;
    const uint32_t w = kColumns * cw;
    const uint32_t h = rows * ch;
    plat::SGx2Frame sheet = {w, h, std::vector<uint8_t>(size_t{w} * h * 4, 0)};
    for (uint32_t cell = 0; cell < rows * kColumns; ++cell) {
        const int32_t part = cell < kPlanCardCount ? kPlanCardFirst + static_cast<int32_t>(cell)
                                                   : kPlanCardDarkFirst + static_cast<int32_t>(cell % kColumns);
        for (int32_t y = 0; y < size.uiHeight; ++y) {
            for (int32_t x = 0; x < size.uiWidth; ++x) {
                const SPartColour c = PlanCardPixel(part, x, y);
                uint8_t* p = &sheet.Pixels[(size_t{cell / kColumns * ch + static_cast<uint32_t>(y)} * w +
                                            (cell % kColumns) * cw + static_cast<uint32_t>(x)) *
                                           4];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = c.a;
            }
        }
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("plan_cards", sheet));
}

// Each plan shows what it is: the fire attack a fire, flooding a flood, the ambush troops in wait,
// falling rocks, the night attack a night, bribery gold, the formations theirs; every scene is used
// and two plans of different scenes differ in their pixels.
TEST(PlanCardPictures, EachPlanShowsWhatItIs)
{
    const struct {
        int32_t nPlan;
        EPlanScene eScene;
    } cases[] = {
        {1, EPlanScene::FIRE},       {7, EPlanScene::FLOOD},     {3, EPlanScene::AMBUSH},
        {18, EPlanScene::ROCKS},     {56, EPlanScene::NIGHT},    {24, EPlanScene::GOLD},
        {30, EPlanScene::FORMATION}, {9, EPlanScene::SHIPS},     {27, EPlanScene::SPY},
        {28, EPlanScene::PACT},      {10, EPlanScene::WALL},     {15, EPlanScene::STORM},
        {2, EPlanScene::LETTER},     {50, EPlanScene::MAP},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ePlanSceneOf(c.nPlan), c.eScene) << c.nPlan;
    }
    std::set<EPlanScene> used;
    for (int32_t plan = 0; plan < kPlanCardCount; ++plan) {
        used.insert(ePlanSceneOf(plan));
    }
    EXPECT_EQ(used.size(), static_cast<size_t>(EPlanScene::MAP) + 1);
    // Over the scene (above the name plate's band): the fire is red, the flood blue, the night dark.
    const auto mean = [](int32_t plan) {
        const SIdCodedPartSize size = PlanCardPartSize();
        double rgb[3] = {0, 0, 0};
        int32_t n = 0;
        for (int32_t y = 2; y < size.uiHeight * 4 / 5; ++y) {
            for (int32_t x = 2; x < size.uiWidth - 2; ++x, ++n) {
                const SPartColour c = PlanCardPixel(kPlanCardFirst + plan, x, y);
                rgb[0] += c.r;
                rgb[1] += c.g;
                rgb[2] += c.b;
            }
        }
        return std::vector<double>{rgb[0] / n, rgb[1] / n, rgb[2] / n};
    };
    const std::vector<double> fire = mean(1);
    EXPECT_GT(fire[0], fire[2] + 30);
    const std::vector<double> flood = mean(7);
    EXPECT_GT(flood[2], flood[0] + 30);
    const std::vector<double> night = mean(56);
    EXPECT_LT(night[0] + night[1] + night[2], 3 * 80);
}

// A darkened card is its plan's picture greyed and dimmed: darker at every pixel, and as a whole far
// darker than the plain one.
TEST(PlanCardPictures, TheDarkenedCardsAreTheirPlansPicturesDimmed)
{
    const SIdCodedPartSize size = PlanCardPartSize();
    for (const int32_t plan : {0, 17, 59}) {
        uint64_t plain = 0;
        uint64_t dark = 0;
        for (int32_t y = 0; y < size.uiHeight; ++y) {
            for (int32_t x = 0; x < size.uiWidth; ++x) {
                const SPartColour a = PlanCardPixel(kPlanCardFirst + plan, x, y);
                const SPartColour b = PlanCardPixel(kPlanCardDarkFirst + plan, x, y);
                ASSERT_LE(b.r + b.g + b.b, a.r + a.g + a.b + 3) << plan << " at " << x << ", " << y;
                plain += static_cast<uint64_t>(a.r + a.g + a.b);
                dark += static_cast<uint64_t>(b.r + b.g + b.b);
            }
        }
        EXPECT_LT(dark * 2, plain) << plan;
    }
}

// The sample writes group 304's archive, for the program's own row of the group (its archive and the
// 120 parts), in both sets; the player's differs from the id-coded one.
TEST(PlanCardPictures, BothSetsWriteTheGroupsArchive)
{
    const SG1TGroup& row = kDefaultG1TGroups[kPlanCardGroup];
    EXPECT_EQ(row.uiFirstPart, static_cast<uint32_t>(kPlanCardFirst));
    EXPECT_EQ(row.uiLastPart, static_cast<uint32_t>(kPlanCardLast));
    const SSampleUiGroup* group = nullptr;
    for (const SSampleUiGroup& g : kSampleUiGroups) {
        if (g.nGroup == kPlanCardGroup) {
            group = &g;
        }
    }
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->uiArchive, row.uiArchiveId);
    const Bytes coded = BuildSampleUiGroupArchive(*group, EPartLook::ID_CODED);
    const Bytes player = BuildSampleUiGroupArchive(*group, EPartLook::PLAYER);
    ASSERT_FALSE(coded.empty());
    EXPECT_EQ(coded.size(), player.size());
    EXPECT_NE(coded, player);
}

}  // namespace plan_card_pictures_test
