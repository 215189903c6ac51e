// The player's page of the tutorial battle's first duel: the still the duel screen shows before the
// first round is, in the player's set, the lettered page that tells how the cards are played, every
// line inside the page; the id-coded set keeps its plain field.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content_builder/duel_page_picture.h"
#include "content_builder/sample_startup.h"
#include "font_builder/text_lettering.h"
#include "platform/gx2/gl/picture_golden.h"

namespace duel_page_picture_test {

using content_builder::kDuelPageHeight;
using content_builder::kDuelPageWidth;

// The bytes of the still written at the duel page's id by the set's battle stills (empty: none).
content_builder::Bytes StillOf(content_builder::EPartLook look)
{
    for (const content_builder::SBundleWriter& writer : content_builder::SampleBundleWriters(look)) {
        for (const content_builder::SContentResource& r : writer.resources) {
            if (r.uiId == content_builder::kDuelPagePicture) {
                return r.data;
            }
        }
    }
    return {};
}

// The player's set writes the lettered page at the still's id, a texture file; the id-coded set a
// still of its own there, not the page.
TEST(DuelPagePicture, ThePlayersSetShowsThePageAtTheDuelsStill)
{
    const content_builder::Bytes player = StillOf(content_builder::EPartLook::PLAYER);
    const content_builder::Bytes idCoded = StillOf(content_builder::EPartLook::ID_CODED);
    ASSERT_GE(player.size(), 4u);
    ASSERT_FALSE(idCoded.empty());
    EXPECT_EQ(player, content_builder::DuelPageResource().data);
    EXPECT_NE(idCoded, player);
}

// Every line is lettered inside the page's margins, each row of text holds ink, and the page is one a
// person reads (the golden).
TEST(DuelPagePicture, EveryLineStandsInsideThePage)
{
    const std::vector<const char*>& lines = content_builder::DuelPageLines();
    ASSERT_GT(lines.size(), 4u);
    EXPECT_LE(font_builder::nLetteredWidth(lines.front(), 40), kDuelPageWidth - 88) << lines.front();
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_LE(font_builder::nLetteredWidth(lines[i], 22), kDuelPageWidth - 88) << lines[i];
    }
    const content_builder::Bytes pixels = content_builder::DuelPagePixels();
    ASSERT_EQ(pixels.size(), static_cast<size_t>(kDuelPageWidth) * kDuelPageHeight * 4);
    for (size_t i = 1; i < lines.size(); ++i) {
        const int32_t top = 96 + static_cast<int32_t>(i - 1) * 32;
        int32_t ink = 0;
        for (int32_t y = top; y < top + 22; ++y) {
            for (int32_t x = 44; x < kDuelPageWidth - 44; ++x) {
                const uint8_t* p = pixels.data() + (static_cast<size_t>(y) * kDuelPageWidth + x) * 4;
                ink += p[0] > 200 && p[1] > 200 && p[2] > 200 ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 40) << lines[i];
    }
    const plat::SGx2Frame page = {static_cast<uint32_t>(kDuelPageWidth), static_cast<uint32_t>(kDuelPageHeight), pixels};
    EXPECT_TRUE(picture_golden::MatchesGolden("duel_tutorial_page_player", page));
}

}  // namespace duel_page_picture_test
