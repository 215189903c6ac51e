// The sample content's caption plates (groups 83, 88, 107, 287, 288 and 341) and separator strip (group 50)
// as the parts manager loads them: a titled caption is a gold-rimmed plate of the dialogs' caption
// size lettered with its title (in the player's look in English), whose every character the fonts
// hold and which fits inside the rim; a caption without a title stays id-coded, as do group 107's
// other pictures; the separator's middle decodes as its part and its ends fade out of it, and for a
// person the separator is a thin line through its middle rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "content_builder/id_coded_parts.h"
#include "content_builder/sample_caption_pictures.h"
#include "content_builder/sample_separator_parts.h"
#include "content_builder/sample_startup.h"
#include "core/lowlib/sjis_string.h"
#include "sample_group_fixture.h"
#include "core/fs/input_stream.h"
#include "font_builder/glyph_painter.h"
#include "font_builder/text_lettering.h"
#include "startup/startup_campaign_menu.h"
#include "startup/startup_option_menu.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"

namespace sample_caption_parts_test {

// The lettered groups: each one's first caption part, that caption's id and the captions it holds.
struct SCaptionRun {
    int32_t nGroup;
    int32_t nFirstPart;
    int32_t nFirstCaption;
    int32_t nCount;
};
constexpr SCaptionRun kCaptionRuns[] = {
    {83, 1012, 0, 79}, {88, 1335, 79, 43}, {107, 1801, 122, 18}, {287, 5109, 140, 17}, {288, 5126, 157, 10},
    {341, 5181, 167, 5}};

class SampleCaptionParts : public scn_test::SampleGroupFixture {
protected:
    // The part's pixel (x, y) as R, G, B, A.
    static void Pixel(const CQuorSurface* surface, const CREGION& rc, int32_t x, int32_t y, uint8_t (&rgba)[4])
    {
        const uint32_t pixel = surface->dwGetPixel(rc.x + x, rc.y + y);
        for (int32_t i = 0; i < 4; ++i) {
            rgba[i] = static_cast<uint8_t>(pixel >> (8 * i));
        }
    }
};

TEST_F(SampleCaptionParts, TitledCaptionsAreLetteredPlatesTheOthersIdCoded)
{
    if (!std::filesystem::exists(font_builder::kOutlineFontPath)) {
        GTEST_SKIP() << "fonts-ipafont-gothic is not installed";
    }
    for (const content_builder::EPartLook look : {content_builder::EPartLook::ID_CODED, content_builder::EPartLook::PLAYER}) {
        const bool player = look == content_builder::EPartLook::PLAYER;
        SCOPED_TRACE(player ? "player's look" : "id-coded look");
        int32_t titled = 0;
        for (const SCaptionRun& run : kCaptionRuns) {
            LoadSampleGroup(run.nGroup, look);
            for (int32_t caption = run.nFirstCaption; caption < run.nFirstCaption + run.nCount; ++caption) {
                SCOPED_TRACE("caption " + std::to_string(caption));
                const int32_t part = run.nFirstPart + caption - run.nFirstCaption;
                CREGION rc;
                const CQuorSurface* surface = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(part), &rc);
                ASSERT_NE(surface, nullptr);
                uint8_t rgba[4];
                const char* title = content_builder::pcSampleCaptionTitle(caption, look);
                // The player's look titles every caption the id-coded look does.
                if (content_builder::pcSampleCaptionTitle(caption) != nullptr) {
                    EXPECT_NE(content_builder::pcSampleCaptionTitle(caption, look), nullptr);
                }
                if (title == nullptr) {
                    // Id-coded: at the plate's size where the player's look letters it.
                    const bool lettered =
                        content_builder::pcSampleCaptionTitle(caption, content_builder::EPartLook::PLAYER) != nullptr;
                    EXPECT_EQ(rc.width, lettered ? 232 : 58);
                    EXPECT_EQ(rc.height, lettered ? 40 : 10);
                    Pixel(surface, rc, 5, 5, rgba);
                    EXPECT_EQ(content_builder::nDecodeIdCodedPart(rgba, nullptr), part);
                    continue;
                }
                ++titled;
                ASSERT_EQ(rc.width, 232);
                ASSERT_EQ(rc.height, 40);
                // Every character is one the fonts hold, and the line fits within the rim; the
                // player's titles are English, without a Japanese character.
                const std::string text = title;
                for (size_t at = 0; at < text.size();) {
                    const auto lead = static_cast<uint8_t>(text[at]);
                    if (isKanji(lead) && at + 1 < text.size()) {
                        EXPECT_FALSE(player) << text;
                        const uint16_t code = static_cast<uint16_t>(lead << 8 | static_cast<uint8_t>(text[at + 1]));
                        EXPECT_NE(font_builder::pcFindGlyph(code, false), nullptr) << std::hex << code;
                        at += 2;
                        continue;
                    }
                    EXPECT_TRUE(lead >= 0x20 && lead < 0x7f) << text;
                    if (lead != ' ') {
                        EXPECT_NE(font_builder::pcFindGlyph(lead, true), nullptr) << text[at];
                    }
                    ++at;
                }
                EXPECT_LE(font_builder::nLetteredWidth(title, 24), 232 - 2 * 2);
                // The rim is gold, the field dark, and the letters light, inside the rim only.
                Pixel(surface, rc, 0, 0, rgba);
                EXPECT_EQ(rgba[0], 196);
                EXPECT_EQ(rgba[3], 255);
                int32_t lit = 0;
                for (int32_t y = 0; y < rc.height; ++y) {
                    for (int32_t x = 0; x < rc.width; ++x) {
                        Pixel(surface, rc, x, y, rgba);
                        const bool rim = x < 2 || y < 2 || x >= rc.width - 2 || y >= rc.height - 2;
                        if (!rim && rgba[0] > 200) {
                            ++lit;
                        }
                        EXPECT_EQ(rgba[3], 255);
                    }
                }
                EXPECT_GT(lit, 40);
                // Nothing is lettered on the plate's left and right edges.
                for (int32_t y = 2; y < rc.height - 2; ++y) {
                    for (const int32_t x : {4, rc.width - 5}) {
                        Pixel(surface, rc, x, y, rgba);
                        EXPECT_EQ(rgba[0], 44) << x << ", " << y;
                    }
                }
            }
        }
        EXPECT_GT(titled, 90);
        for (const SCaptionRun& run : kCaptionRuns) {
            pGetPartsMgr()->UnLoad(static_cast<EG1T>(run.nGroup), 0, nullptr);
        }
    }
    // The dialogs of the promotion among them, and the start-up's scenario, sovereign and option
    // dialogs, the new-officer menu, the war council, the campaign's formation and the information
    // window's diplomacy map; in the player's look also the editors' and the campaign's new officer,
    // training and companions.
    for (const int32_t caption : {61, 63, 65, 66, 68, 69, 70, 31, 45, 79, 80, 91, 114, 124, 27}) {
        EXPECT_NE(content_builder::pcSampleCaptionTitle(caption), nullptr) << caption;
    }
    // The start-up's entry menus are titled as the main menu's buttons that open them.
    struct SMenuCaption {
        int32_t nCaption;
        const char* pszTitle;
    };
    for (const SMenuCaption& menu : {SMenuCaption{CStartupOptionDialog::kCaption, "Options"},
                                     SMenuCaption{CStartupEditDialog::kCaption, "Edit"},
                                     SMenuCaption{CStartupCampaignDialog::kCaption, "Campaign"}}) {
        const char* title = content_builder::pcSampleCaptionTitle(menu.nCaption, content_builder::EPartLook::PLAYER);
        ASSERT_NE(title, nullptr) << menu.nCaption;
        EXPECT_STREQ(title, menu.pszTitle) << menu.nCaption;
    }
    // The corps' reorganisation (caption 48) is titled by what it reforms, not as an army's formation.
    const char* reform = content_builder::pcSampleCaptionTitle(48, content_builder::EPartLook::PLAYER);
    ASSERT_NE(reform, nullptr);
    EXPECT_NE(std::string(reform).find("Corps"), std::string::npos) << reform;
    for (const int32_t caption : {140, 141, 142, 143, 152, 153, 155, 166}) {
        EXPECT_NE(content_builder::pcSampleCaptionTitle(caption, content_builder::EPartLook::PLAYER), nullptr)
            << caption;
    }
}

// Group 107's pictures before its captions stay as every id-coded group draws them: the key guide's
// arrows, the countdown frame and the card icons decode as their parts, and a card's rarity frame
// is its rim alone.
// The military and corps commands' dialogs, those a first month reaches and those it does not (the
// interception and reinforcements a turn opens, the subjugation of a tribe staying at a city, the tribe
// envoy, the new corps and its policy), each open under a caption the player's look letters: the
// subjugation's plate stood empty over its formation dialog.
TEST(SampleCaptionTitles, EveryMilitaryAndCorpsDialogsCaptionHasAPlayersTitle)
{
    const struct {
        int32_t nCaption;
        const char* szDialog;
    } cases[] = {{4, "sortie"},   {5, "interception"}, {6, "reinforcements"}, {146, "subjugation"},
                 {147, "tribes"}, {23, "new corps"},   {24, "corps policy"}};
    for (const auto& c : cases) {
        const char* title = content_builder::pcSampleCaptionTitle(c.nCaption, content_builder::EPartLook::PLAYER);
        ASSERT_NE(title, nullptr) << c.szDialog << " (caption " << c.nCaption << ")";
        EXPECT_NE(std::string(title), "") << c.szDialog;
    }
}

TEST_F(SampleCaptionParts, TheCaptionGroupsOtherPicturesStayIdCoded)
{
    LoadSampleGroup(107);
    uint8_t rgba[4];
    for (const int32_t part : {1609, 1647, 1650, 1752, 1786, 1800}) {
        SCOPED_TRACE(part);
        CREGION rc;
        const CQuorSurface* surface = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(part), &rc);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(rc.width, content_builder::IdCodedPartSize(part).uiWidth);
        Pixel(surface, rc, rc.width / 2, rc.height / 2, rgba);
        EXPECT_EQ(content_builder::nDecodeIdCodedPart(rgba, nullptr), part);
    }
    CREGION rc;
    const CQuorSurface* frame = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(1719), &rc);
    ASSERT_NE(frame, nullptr);
    Pixel(frame, rc, rc.width / 2, rc.height / 2, rgba);
    EXPECT_EQ(rgba[3], 0);
    bool rim = false;
    Pixel(frame, rc, 0, 0, rgba);
    EXPECT_EQ(content_builder::nDecodeIdCodedPart(rgba, &rim), 1719);
    EXPECT_TRUE(rim);
}

TEST_F(SampleCaptionParts, TheSeparatorsEndsFadeOutOfItsMiddle)
{
    LoadSampleGroup(50);
    CREGION rc[3];
    const CQuorSurface* surface[3];
    for (int32_t i = 0; i < 3; ++i) {
        surface[i] = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(577 + i), &rc[i]);
        ASSERT_NE(surface[i], nullptr);
    }
    uint8_t rgba[4];
    Pixel(surface[1], rc[1], rc[1].width / 2, rc[1].height / 2, rgba);
    EXPECT_EQ(content_builder::nDecodeIdCodedPart(rgba, nullptr), 578);
    const content_builder::SPartColour edge = content_builder::IdCodedPartColour(578, true);
    const int32_t width = rc[0].width;
    for (int32_t x = 0; x < width; ++x) {
        SCOPED_TRACE(x);
        // The left end grows opaque toward the middle, the right end fades out from it.
        const uint8_t alpha = static_cast<uint8_t>(255 * (x + 1) / width);
        for (int32_t y = 0; y < rc[0].height; ++y) {
            Pixel(surface[0], rc[0], x, y, rgba);
            EXPECT_EQ(rgba[0], edge.r);
            EXPECT_EQ(rgba[1], edge.g);
            EXPECT_EQ(rgba[2], edge.b);
            EXPECT_EQ(rgba[3], alpha);
            Pixel(surface[2], rc[2], width - 1 - x, y, rgba);
            EXPECT_EQ(rgba[3], alpha);
        }
    }
}

// For a person the separator is a thin gold line through the strip's middle rows, at the id-coded
// strip's sizes: the rows above and below the line are clear, so that a caption over it (the
// expedition's destination buttons letter theirs just above one) keeps its descenders off the line and
// the panel shows round it; no pixel is the id-coded middle's; the ends taper out toward the outside.
TEST_F(SampleCaptionParts, ForAPersonTheSeparatorIsAThinLineClearAboveAndBelow)
{
    LoadSampleGroup(50, content_builder::EPartLook::PLAYER);
    CREGION rc[3];
    const CQuorSurface* surface[3];
    for (int32_t i = 0; i < 3; ++i) {
        surface[i] = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(577 + i), &rc[i]);
        ASSERT_NE(surface[i], nullptr);
        const content_builder::SIdCodedPartSize idCoded = content_builder::IdCodedPartSize(577 + i);
        EXPECT_EQ(rc[i].width, idCoded.uiWidth);
        EXPECT_EQ(rc[i].height, idCoded.uiHeight);
    }
    const int32_t top = content_builder::nSeparatorLineTop(rc[1].height);
    ASSERT_GE(top, 2) << "the line starts at the strip's top, where the letters above end";
    ASSERT_LE(top + content_builder::kSeparatorLineRowNum, rc[1].height - 2);
    uint8_t rgba[4];
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("part " + std::to_string(577 + i));
        for (int32_t y = 0; y < rc[i].height; ++y) {
            const bool line = y >= top && y < top + content_builder::kSeparatorLineRowNum;
            for (int32_t x = 0; x < rc[i].width; ++x) {
                Pixel(surface[i], rc[i], x, y, rgba);
                EXPECT_NE(content_builder::nDecodeIdCodedPart(rgba, nullptr), 578) << x << ", " << y;
                if (!line) {
                    EXPECT_EQ(rgba[3], 0) << "covered off the line at " << x << ", " << y;
                }
            }
        }
    }
    // The line's top row: gold, opaque through the middle; the ends clear outside, opaque inside.
    Pixel(surface[1], rc[1], rc[1].width / 2, top, rgba);
    EXPECT_EQ(rgba[3], 255);
    EXPECT_GT(rgba[0], rgba[2] + 60) << "not gold";
    uint8_t outer[4];
    uint8_t inner[4];
    Pixel(surface[0], rc[0], 0, top, outer);
    Pixel(surface[0], rc[0], rc[0].width - 1, top, inner);
    EXPECT_LT(outer[3], 64);
    EXPECT_EQ(inner[3], 255);
    Pixel(surface[2], rc[2], rc[2].width - 1, top, outer);
    Pixel(surface[2], rc[2], 0, top, inner);
    EXPECT_LT(outer[3], 64);
    EXPECT_EQ(inner[3], 255);
}

}  // namespace sample_caption_parts_test
