// The player's UI parts beside the id-coded ones, as the parts manager loads them: every part of every
// group of the sample in both looks with the same size; every lettered button of the player's table
// lettered (its part read back holds the label's ink, inside the face, never cut at its sides) and its
// states told apart; the frames' middles left see-through where the id-coded set leaves them so.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content_builder/battle_field_marks.h"
#include "content_builder/campaign_clear_marks.h"
#include "content_builder/campaign_road_pictures.h"
#include "content_builder/choice_cursor_picture.h"
#include "content_builder/campaign_stage_pictures.h"
#include "content_builder/card_frame_pictures.h"
#include "content_builder/card_skill_icons.h"
#include "content_builder/country_map_pictures.h"
#include "content_builder/id_coded_parts.h"
#include "content_builder/middle_map_marks.h"
#include "content_builder/mission_marks.h"
#include "content_builder/land_map_pictures.h"
#include "content_builder/plan_card_pictures.h"
#include "content_builder/province_pictures.h"
#include "content_builder/result_marks.h"
#include "content_builder/sample_battle_parts.h"
#include "core/resource/lzp.h"
#include "modes/campaign/campaign_map_layout.h"
#include "content_builder/player_marks.h"
#include "content_builder/player_parts.h"
#include "content_builder/sample_battle_window_groups.h"
#include "content_builder/sample_records.h"
#include "content_builder/sample_startup.h"
#include "content_builder/strategy_screen_marks.h"
#include "content_builder/startup_effect_pictures.h"
#include "content_builder/tactic_pictures.h"
#include "content_builder/title_logo_picture.h"
#include "platform/gx2/gl/picture_golden.h"
#include "ui/dialogs/marker_view.h"
#include "ui/framework/font_color.h"
#include "platform/gx2/gx2_block_decode.h"
#include "sample_group_fixture.h"
#include "startup/startup_anime_view.h"
#include "support/screen/meeting_areas.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/key_guide.h"
#include "ui/framework/parts_mgr.h"
#include "ui/panes/card_get_parts.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_constants.h"
#include "ui/widgets/layout_helper.h"

namespace player_parts_test {

using content_builder::EPartLook;

const content_builder::SSampleUiGroup* pcGroupOf(int32_t part)
{
    for (const content_builder::SSampleUiGroup& g : content_builder::kSampleUiGroups) {
        if (part >= static_cast<int32_t>(g.uiFirstPart) && part <= static_cast<int32_t>(g.uiLastPart)) {
            return &g;
        }
    }
    return nullptr;
}

// The group holding part: of the UI-part table's groups or the battle windows' own; -1 for none.
int32_t nGroupOf(int32_t part)
{
    const content_builder::SSampleUiGroup* group = pcGroupOf(part);
    return group != nullptr ? group->nGroup : content_builder::nBattleWindowGroupOf(part);
}

// The rows a lettering's first letter takes (the inked columns from its leftmost on, up to the first
// column of no ink): top and height; a height of 0 for no ink.
struct SInkSpan {
    int32_t nTop;
    int32_t nHeight;
};
SInkSpan FirstLetterSpan(const std::vector<uint8_t>& letters, int32_t width, int32_t height)
{
    auto inked = [&](int32_t x, int32_t y) { return letters[static_cast<size_t>(y) * width + x] >= 128; };
    auto column = [&](int32_t x) {
        for (int32_t y = 0; y < height; ++y) {
            if (inked(x, y)) {
                return true;
            }
        }
        return false;
    };
    int32_t x = 0;
    while (x < width && !column(x)) {
        ++x;
    }
    int32_t top = height;
    int32_t bottom = -1;
    for (; x < width && column(x); ++x) {
        for (int32_t y = 0; y < height; ++y) {
            if (inked(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return bottom >= top ? SInkSpan{top, bottom - top + 1} : SInkSpan{0, 0};
}

// The lettering over rows top to bottom (excluded) of a picture width wide, found by a pixel test: the
// runs of columns holding a lit pixel (a letter each), the first and last such column, and the first
// and last lit row.
struct SLitRuns {
    int32_t nRuns = 0;
    int32_t nLeft = 1 << 20;
    int32_t nRight = -1;
    int32_t nTop = 1 << 20;
    int32_t nBottom = -1;
};
SLitRuns LitRuns(int32_t width, int32_t top, int32_t bottom, const std::function<bool(int32_t, int32_t)>& lit)
{
    SLitRuns out;
    bool inRun = false;
    for (int32_t x = 0; x < width; ++x) {
        bool any = false;
        for (int32_t y = top; y < bottom; ++y) {
            if (lit(x, y)) {
                any = true;
                out.nTop = std::min(out.nTop, y);
                out.nBottom = std::max(out.nBottom, y);
            }
        }
        if (any) {
            out.nLeft = std::min(out.nLeft, x);
            out.nRight = x;
        }
        out.nRuns += any && !inRun ? 1 : 0;
        inRun = any;
    }
    return out;
}

// Loaded pixels (R lowest, width x height) laid over the sheet at (x0, y0), at shownAlpha of their own
// alpha.
void LayLoaded(plat::SGx2Frame& sheet, const std::vector<uint32_t>& pixels, int32_t width, int32_t height, int32_t x0,
               int32_t y0, uint32_t shownAlpha = 255)
{
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t c = pixels[static_cast<size_t>(y) * width + x];
            const uint32_t a = (c >> 24) * shownAlpha / 255;
            uint8_t* p = &sheet.Pixels[(static_cast<size_t>(y + y0) * sheet.uiWidth + x + x0) * 4];
            for (int32_t k = 0; k < 3; ++k) {
                const uint32_t v = (c >> (8 * k)) & 0xFF;
                p[k] = static_cast<uint8_t>((v * a + p[k] * (255 - a)) / 255);
            }
        }
    }
}

// The leftmost and rightmost columns a lettering inks at all; the right below the left for no ink.
struct SInkColumns {
    int32_t nLeft;
    int32_t nRight;
};
SInkColumns InkedColumns(const std::vector<uint8_t>& letters, int32_t width, int32_t height)
{
    SInkColumns ink{width, -1};
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            if (letters[static_cast<size_t>(y) * width + x] != 0) {
                ink.nLeft = std::min(ink.nLeft, x);
                ink.nRight = std::max(ink.nRight, x);
            }
        }
    }
    return ink;
}

// A button a strip is drawn in: who draws it, its size.
struct SStripButton {
    const char* pszWho;
    int32_t nWidth;
    int32_t nHeight;
};

class PlayerParts : public scn_test::SampleGroupFixture {
protected:
    // Each part's place and size in group as loaded in look; the group is left unloaded.
    std::map<int32_t, CREGION> LoadedRegions(const content_builder::SSampleUiGroup& group, EPartLook look)
    {
        std::map<int32_t, CREGION> regions;
        LoadSampleGroup(group.nGroup, look);
        for (uint32_t part = group.uiFirstPart; part <= group.uiLastPart; ++part) {
            CREGION rc;
            if (pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(part), &rc) != nullptr) {
                regions[static_cast<int32_t>(part)] = rc;
            }
        }
        pGetPartsMgr()->UnLoad(static_cast<EG1T>(group.nGroup), 0, nullptr);
        return regions;
    }

    // The pixels (R, G, B, A in a word, R lowest) of part as loaded, a part of a block-compressed
    // texture decoded as the gl backend decodes it; the group must be loaded.
    std::vector<uint32_t> Pixels(int32_t part, CREGION* region)
    {
        const CQuorSurface* surface = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(part), region);
        std::vector<uint32_t> pixels;
        if (surface == nullptr) {
            return pixels;
        }
        const ovra::OVRA_PIXEL_FORMAT format = surface->eGetFormat();
        if (format == ovra::OVRA_PIXEL_FORMAT_BC1 || format == ovra::OVRA_PIXEL_FORMAT_BC3) {
            const bool bc3 = format == ovra::OVRA_PIXEL_FORMAT_BC3;
            const auto width = static_cast<uint32_t>(surface->nGetWidth());
            const auto height = static_cast<uint32_t>(surface->nGetHeight());
            CQuorSurface* blocks = const_cast<CQuorSurface*>(surface);
            uint32_t* words = nullptr;
            const uint32_t pitchBytes = blocks->pdwGetPixelDataAndLock(&words);
            std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4u);
            if (words != nullptr) {
                plat::Gx2DecodeBlockImage(reinterpret_cast<const uint8_t*>(words), pitchBytes / (bc3 ? 16u : 8u), width,
                                          height, bc3, rgba.data());
            }
            blocks->UnlockPixelData();
            for (int32_t y = 0; y < region->height; ++y) {
                for (int32_t x = 0; x < region->width; ++x) {
                    uint32_t pixel = 0;
                    std::memcpy(&pixel, &rgba[(static_cast<size_t>(region->y + y) * width + region->x + x) * 4u], 4);
                    pixels.push_back(pixel);
                }
            }
            return pixels;
        }
        for (int32_t y = 0; y < region->height; ++y) {
            for (int32_t x = 0; x < region->width; ++x) {
                pixels.push_back(surface->dwGetPixel(region->x + x, region->y + y));
            }
        }
        return pixels;
    }

    // Loads the sample group holding part in look; the group's number, -1 (and a failure) for a part
    // of no group of the sample.
    int32_t nLoadGroupOf(int32_t part, EPartLook look);

    // A part of the player's set as loaded (its group loaded for it and unloaded after): its place
    // and its pixels, empty for a part of no group.
    struct SLoaded {
        CREGION rc;
        std::vector<uint32_t> pixels;
        uint32_t at(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * rc.width + x]; }
    };
    SLoaded LoadPlayers(int32_t part)
    {
        SLoaded out;
        const int32_t group = nLoadGroupOf(part, EPartLook::PLAYER);
        if (group >= 0) {
            out.pixels = Pixels(part, &out.rc);
            pGetPartsMgr()->UnLoad(static_cast<EG1T>(group), 0, nullptr);
        }
        return out;
    }

    // A part a screen copies from a group it loads (width 0: any size the set gives).
    struct SGroupedPart {
        int32_t nGroup;
        int32_t nPart;
        int32_t nWidth;
        int32_t nHeight;
    };
    // The part lies in its group in the program's table and in the sample; loaded in look (its group
    // unloaded after), it has the size given. Its pixels, empty when it is not there.
    std::vector<uint32_t> GroupedPartPixels(const SGroupedPart& c, EPartLook look)
    {
        EXPECT_EQ(pGetPartsMgr()->GetG1TID(static_cast<ESurfaceParts>(c.nPart)), static_cast<EG1T>(c.nGroup));
        const content_builder::SSampleUiGroup* group = pcGroupOf(c.nPart);
        if (group == nullptr || group->nGroup != c.nGroup) {
            ADD_FAILURE() << "the sample writes part " << c.nPart << " in another group";
            return {};
        }
        LoadSampleGroup(c.nGroup, look);
        CREGION rc;
        std::vector<uint32_t> pixels = Pixels(c.nPart, &rc);
        pGetPartsMgr()->UnLoad(static_cast<EG1T>(c.nGroup), 0, nullptr);
        EXPECT_FALSE(pixels.empty());
        if (c.nWidth != 0 && (rc.width != c.nWidth || rc.height != c.nHeight)) {
            ADD_FAILURE() << "part " << c.nPart << " is " << rc.width << " x " << rc.height;
            return {};
        }
        return pixels;
    }
    // Each case's part lies in its group in both looks, at its size (GroupedPartPixels).
    void ExpectGroupedInBothLooks(std::span<const SGroupedPart> cases)
    {
        for (const SGroupedPart& c : cases) {
            SCOPED_TRACE("part " + std::to_string(c.nPart));
            for (const EPartLook look : {EPartLook::ID_CODED, EPartLook::PLAYER}) {
                (void)GroupedPartPixels(c, look);
            }
        }
    }

    // Whether the strip of the state from first fills every one of the buttons (below).
    void ExpectStripFillsButtons(int32_t first, const std::vector<SStripButton>& buttons,
                                 const std::function<bool(uint32_t)>& onFace);

    // A loaded pixel's channels (R lowest) and the sum of its colour's.
    static uint32_t alpha(uint32_t p) { return p >> 24; }
    static int32_t red(uint32_t p) { return static_cast<int32_t>(p & 0xFF); }
    static int32_t green(uint32_t p) { return static_cast<int32_t>(p >> 8 & 0xFF); }
    static int32_t blue(uint32_t p) { return static_cast<int32_t>(p >> 16 & 0xFF); }
    static int32_t sum(uint32_t p) { return red(p) + green(p) + blue(p); }
};

int32_t PlayerParts::nLoadGroupOf(int32_t part, EPartLook look)
{
    const int32_t group = nGroupOf(part);
    if (group < 0) {
        ADD_FAILURE() << "part " << part << " is of no group of the sample";
        return -1;
    }
    LoadSampleGroup(group, look);
    return group;
}

TEST_F(PlayerParts, EveryPartOfEveryGroupHasTheSameSizeInBothLooks)
{
    for (const content_builder::SSampleUiGroup& group : content_builder::kSampleUiGroups) {
        SCOPED_TRACE("group " + std::to_string(group.nGroup));
        const std::map<int32_t, CREGION> coded = LoadedRegions(group, EPartLook::ID_CODED);
        const std::map<int32_t, CREGION> player = LoadedRegions(group, EPartLook::PLAYER);
        ASSERT_EQ(coded.size(), player.size());
        for (const auto& [part, rc] : coded) {
            const auto other = player.find(part);
            ASSERT_NE(other, player.end()) << part;
            EXPECT_EQ(other->second.width, rc.width) << part;
            EXPECT_EQ(other->second.height, rc.height) << part;
        }
    }
}

// Every part the table sizes has that size in both looks: the layouts that draw it need it.
TEST_F(PlayerParts, TheTableSizesItsPartsInBothLooks)
{
    for (const content_builder::SPlayerPart& row : content_builder::PlayerPartTable()) {
        if (row.size.uiWidth == 0) {
            continue;
        }
        const content_builder::SSampleUiGroup* group = pcGroupOf(row.nFirst);
        ASSERT_NE(group, nullptr) << "part " << row.nFirst << " is of no group of the sample";
        for (const EPartLook look : {EPartLook::ID_CODED, EPartLook::PLAYER}) {
            const std::map<int32_t, CREGION> regions = LoadedRegions(*group, look);
            for (int32_t part = row.nFirst; part <= row.nLast; ++part) {
                SCOPED_TRACE("part " + std::to_string(part));
                const auto at = regions.find(part);
                ASSERT_NE(at, regions.end());
                EXPECT_EQ(at->second.width, row.size.uiWidth);
                EXPECT_EQ(at->second.height, row.size.uiHeight);
            }
        }
    }
}

// Each lettered part: the lettering is inside the face with a margin at both sides (a label too long
// for its button would be cut at them), and the loaded part shows ink where the lettering is dense.
TEST_F(PlayerParts, EveryButtonOfTheTableIsLetteredWithItsLabel)
{
    for (const content_builder::SPlayerPart& row : content_builder::PlayerPartTable()) {
        // (The now-loading strip's lettering, the bare labels and the title's bottom line and prompt
        // stand on no face: TheNowLoadingStripIsLettered, TheDuelScreensPartsShowWhatTheyStandFor and
        // TheTitlesLinesAreLetteredOverTheTitle read them, the title's logo
        // TheTitlesLogoIsTheGamesNameInGoldOverTheSky; the combo marker's stands on its band:
        // TheCouncilsMarkersAndTheUnitPlatesShowWhatTheyAre; the research board's digits:
        // TheResearchBoardsDigitsReadAsTheTenDigits.)
        if (row.pcLabel == nullptr || row.eRole == content_builder::EPartRole::LOADING_LETTERING ||
            row.eRole == content_builder::EPartRole::LOADING_GLOW || row.eRole == content_builder::EPartRole::BARE_LABEL ||
            row.eRole == content_builder::EPartRole::MARK_LABEL ||
            row.eRole == content_builder::EPartRole::LETTERING ||
            row.eRole == content_builder::EPartRole::PROMPT_LETTERING ||
            row.eRole == content_builder::EPartRole::TITLE_LOGO ||
            row.eRole == content_builder::EPartRole::COMBO_MARKER || row.eRole == content_builder::EPartRole::KEY_BUTTON ||
            row.eRole == content_builder::EPartRole::DIGIT) {
            continue;  // (the key-guide pictures' letters: EveryKeyGuideCodeHasItsButtonPictureInBothLooks)
        }
        const int32_t group = nGroupOf(row.nFirst);
        ASSERT_GE(group, 0);
        LoadSampleGroup(group, EPartLook::PLAYER);
        for (int32_t part = row.nFirst; part <= row.nLast; ++part) {
            if (content_builder::pcFindPlayerPart(part) != &row) {
                continue;
            }
            SCOPED_TRACE(std::string(row.pcLabel) + ", part " + std::to_string(part));
            CREGION rc;
            const std::vector<uint32_t> pixels = Pixels(part, &rc);
            ASSERT_FALSE(pixels.empty());
            const std::vector<uint8_t> letters = content_builder::PlayerPartLettering(
                part, content_builder::SIdCodedPartSize{static_cast<uint16_t>(rc.width), static_cast<uint16_t>(rc.height)});
            ASSERT_FALSE(letters.empty());
            int32_t dense = 0;
            int32_t inked = 0;
            int32_t lettered = 0;
            int32_t minX = 1 << 20;
            int32_t maxX = -1;
            // The face: the part's opaque pixels (a room button's plate lies inside its part).
            int32_t faceLeft = rc.width;
            int32_t faceRight = -1;
            int32_t faceTop = rc.height;
            for (int32_t y = 0; y < rc.height; ++y) {
                for (int32_t x = 0; x < rc.width; ++x) {
                    if ((pixels[static_cast<size_t>(y) * rc.width + x] >> 24) != 0) {
                        faceLeft = std::min(faceLeft, x);
                        faceRight = std::max(faceRight, x);
                        faceTop = std::min(faceTop, y);
                    }
                }
            }
            ASSERT_LE(faceLeft, faceRight);
            const int32_t width = faceRight - faceLeft + 1;
            const int32_t height = static_cast<int32_t>(letters.size()) / width;
            ASSERT_EQ(static_cast<size_t>(width) * height, letters.size());
            auto level = [&](int32_t x, int32_t y) {
                return static_cast<int32_t>(pixels[static_cast<size_t>(y + faceTop) * rc.width + x + faceLeft] & 0xFF);
            };
            // The face's level where no letter is (inside its outline and bevel).
            int64_t fieldSum = 0;
            int64_t fieldCount = 0;
            for (int32_t y = 3; y < height - 3; ++y) {
                for (int32_t x = 3; x < width - 3; ++x) {
                    if (letters[static_cast<size_t>(y) * width + x] == 0) {
                        fieldSum += level(x, y);
                        ++fieldCount;
                    }
                }
            }
            ASSERT_GT(fieldCount, 0);
            const int32_t field = static_cast<int32_t>(fieldSum / fieldCount);
            const bool gold = row.pcStates != nullptr &&
                              static_cast<size_t>(part - row.nFirst) < std::strlen(row.pcStates) &&
                              row.pcStates[part - row.nFirst] == 'g';
            for (int32_t y = 0; y < height; ++y) {
                for (int32_t x = 0; x < width; ++x) {
                    const uint8_t c = letters[static_cast<size_t>(y) * width + x];
                    if (c == 0) {
                        continue;
                    }
                    ++lettered;
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    if (c < 200) {
                        continue;
                    }
                    ++dense;
                    // Ink: the light letters (grey on a refused button, dark on a gold face) stand out
                    // of the face.
                    if (gold ? level(x, y) <= field - 30 : level(x, y) >= field + 30) {
                        ++inked;
                    }
                }
            }
            EXPECT_GE(lettered, 20);
            EXPECT_GT(dense, 0);
            EXPECT_EQ(inked, dense);
            EXPECT_GE(minX, 3);
            EXPECT_LE(maxX, width - 4);
        }
        pGetPartsMgr()->UnLoad(static_cast<EG1T>(group), 0, nullptr);
    }
}

// A button's states differ as a player expects: the focused face lighter than the normal one, the
// pushed one darker, the refused one grey, a text button's strips too (but the decide button's pushed
// strip, which the program letters in dark ink and which a chosen page tab keeps: a pale face, lighter
// than the focused one, under that ink); the id-coded set draws the states of a button of a group of
// white squares plain white.
TEST_F(PlayerParts, AButtonsStatesDifferAndTheIdCodedSetKeepsThemWhite)
{
    struct SCase {
        int32_t nNormal;
        int32_t nFocused;
        int32_t nPushed;
        int32_t nRefused;
    };
    // Sortie (sub-command), Domestic (main command), Load (a room of the main menu), a dialog's cancel.
    const SCase cases[] = {{8, 9, 10, 11}, {117, 118, 119, 120}, {5140, 5141, 5142, 5143}, {844, 845, 846, 847}};
    // The decide button's strips' left ends (normal, focused, pushed, refused), drawn in both looks,
    // and a plain text button's.
    const SCase strips[] = {{739, 742, 745, 748}, {303, 306, 309, 312}};
    constexpr int32_t kInkedWhenPushed = 739;
    auto brightness = [](const std::vector<uint32_t>& pixels) {
        int64_t sum = 0;
        int64_t count = 0;
        for (const uint32_t p : pixels) {
            if ((p >> 24) == 0) {
                continue;
            }
            sum += (p & 0xFF) + (p >> 8 & 0xFF) + (p >> 16 & 0xFF);
            ++count;
        }
        return count == 0 ? 0 : sum / count;
    };
    // The mean spread between a pixel's strongest and weakest channel: 0 for grey.
    auto colourfulness = [](const std::vector<uint32_t>& pixels) {
        int64_t spread = 0;
        for (const uint32_t p : pixels) {
            const int32_t c[3] = {static_cast<int32_t>(p & 0xFF), static_cast<int32_t>(p >> 8 & 0xFF),
                                  static_cast<int32_t>(p >> 16 & 0xFF)};
            spread += std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]});
        }
        return spread / static_cast<int64_t>(std::max<size_t>(pixels.size(), 1));
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE("part " + std::to_string(c.nNormal));
        const content_builder::SSampleUiGroup* group = pcGroupOf(c.nNormal);
        ASSERT_NE(group, nullptr);
        LoadSampleGroup(group->nGroup, EPartLook::PLAYER);
        CREGION rc;
        const std::vector<uint32_t> normal = Pixels(c.nNormal, &rc);
        const std::vector<uint32_t> focused = Pixels(c.nFocused, &rc);
        const std::vector<uint32_t> pushed = Pixels(c.nPushed, &rc);
        const std::vector<uint32_t> refused = Pixels(c.nRefused, &rc);
        EXPECT_GT(brightness(focused), brightness(normal));
        EXPECT_LT(brightness(pushed), brightness(normal));
        EXPECT_LT(colourfulness(refused), colourfulness(normal) / 2);
        pGetPartsMgr()->UnLoad(static_cast<EG1T>(group->nGroup), 0, nullptr);
        if (!group->bIdCoded) {
            LoadSampleGroup(group->nGroup, EPartLook::ID_CODED);
            for (const int32_t part : {c.nNormal, c.nFocused, c.nPushed, c.nRefused}) {
                // (A part the start-up frame reads keeps its id-coding, as the cancel's first.)
                if (content_builder::StartupPartSize(part).uiWidth != 0) {
                    continue;
                }
                for (const uint32_t p : Pixels(part, &rc)) {
                    ASSERT_EQ(p, 0xFFFFFFFFu) << part;
                }
            }
            pGetPartsMgr()->UnLoad(static_cast<EG1T>(group->nGroup), 0, nullptr);
        }
    }
    // Each state of a strip is a group of its own.
    for (const SCase& c : strips) {
        SCOPED_TRACE("strip " + std::to_string(c.nNormal));
        std::vector<uint32_t> looks[4];
        const int32_t parts[4] = {c.nNormal, c.nFocused, c.nPushed, c.nRefused};
        for (int32_t k = 0; k < 4; ++k) {
            const content_builder::SSampleUiGroup* group = pcGroupOf(parts[k]);
            ASSERT_NE(group, nullptr);
            LoadSampleGroup(group->nGroup, EPartLook::PLAYER);
            CREGION rc;
            looks[k] = Pixels(parts[k], &rc);
            pGetPartsMgr()->UnLoad(static_cast<EG1T>(group->nGroup), 0, nullptr);
        }
        EXPECT_GT(brightness(looks[1]), brightness(looks[0]));
        if (c.nNormal == kInkedWhenPushed) {
            EXPECT_GT(brightness(looks[2]), brightness(looks[1]));
        } else {
            EXPECT_LT(brightness(looks[2]), brightness(looks[0]));
        }
        EXPECT_LT(colourfulness(looks[3]), colourfulness(looks[0]) / 2);
    }
}

// A state's strip (its three parts from first) composed into each button, as the three-part
// composition draws it (ends at their own width, the middle stretched between, every piece cut to the
// button's height from its top): the plate covers the whole button (its four corner pixels aside),
// and the label's place, centred in the button, lies on the plate's face (opaque, not dark, and in
// the face's colour where onFace asks it), never on an edge or beyond the plate.
void PlayerParts::ExpectStripFillsButtons(int32_t first, const std::vector<SStripButton>& buttons,
                                          const std::function<bool(uint32_t)>& onFace)
{
    // The label's place: a glyph pair's box centred in the button.
    constexpr int32_t kLabelHalfWidth = 14;
    constexpr int32_t kLabelHalfHeight = 12;
    SCOPED_TRACE("strip " + std::to_string(first));
    const SLoaded left = LoadPlayers(first);
    const SLoaded middle = LoadPlayers(first + 1);
    const SLoaded right = LoadPlayers(first + 2);
    ASSERT_FALSE(left.pixels.empty());
    ASSERT_FALSE(middle.pixels.empty());
    ASSERT_FALSE(right.pixels.empty());
    for (const SStripButton& b : buttons) {
        SCOPED_TRACE(b.pszWho);
        const int32_t cut = std::min(left.rc.height, b.nHeight);
        auto composed = [&](int32_t x, int32_t y) -> uint32_t {
            if (y >= cut) {
                return 0;
            }
            if (x < left.rc.width) {
                return left.at(x, y);
            }
            if (x >= b.nWidth - right.rc.width) {
                return right.at(x - (b.nWidth - right.rc.width), y);
            }
            const int32_t span = b.nWidth - left.rc.width - right.rc.width;
            return middle.at((x - left.rc.width) * middle.rc.width / span, y);
        };
        int32_t holes = 0;
        for (int32_t y = 0; y < b.nHeight; ++y) {
            for (int32_t x = 0; x < b.nWidth; ++x) {
                const bool corner = (x == 0 || x == b.nWidth - 1) && (y == 0 || y == b.nHeight - 1);
                holes += !corner && alpha(composed(x, y)) != 255 ? 1 : 0;
            }
        }
        EXPECT_EQ(holes, 0);
        int32_t offFace = 0;
        for (int32_t y = b.nHeight / 2 - kLabelHalfHeight; y < b.nHeight / 2 + kLabelHalfHeight; ++y) {
            for (int32_t x = b.nWidth / 2 - kLabelHalfWidth; x < b.nWidth / 2 + kLabelHalfWidth; ++x) {
                const uint32_t p = composed(x, y);
                offFace += alpha(p) == 255 && sum(p) > 80 && onFace(p) ? 0 : 1;
            }
        }
        EXPECT_EQ(offFace, 0);
    }
}

// The decide (green) and cancel (red) strips in each button the program draws them in.
TEST_F(PlayerParts, TheDecideAndCancelPlatesFillEveryButtonDrawnWithThem)
{
    const std::vector<SStripButton> buttons = {
        {"yes/no box's yes, no and confirm", 76, 56}, {"dialog's decide, card direction's, break-off", 140, 56},
        {"campaign menu's start", 120, 56},           {"item edit's decide", 150, 40},
        {"person and tactics edit's decide", 150, 48}, {"tactics edit's third", 200, 48},
    };
    // Each state's first part: the green's normal, focused, pushed, refused, refused and focused and
    // pushed and focused, then the red's.
    const int32_t states[] = {739, 742, 745, 748, 751, 4650, 754, 757, 760, 763, 766, 4653};
    for (const int32_t first : states) {
        const bool decide = first <= 751 || first == 4650;
        const bool refused = first == 748 || first == 751 || first == 763 || first == 766;
        ExpectStripFillsButtons(first, buttons, [&](uint32_t p) {
            return refused || (decide ? green(p) > red(p) + 20 : red(p) > green(p) + 20);
        });
    }
}

// The plain (brown) strips in each button the program draws them in, the focused looks drawn larger
// than their buttons by the focus's growth: the lowest (the edit views' buttons, 32 high) to the
// tallest (the online menu's focused buttons, 68 high).
TEST_F(PlayerParts, ThePlainPlatesFillEveryButtonDrawnWithThem)
{
    const std::vector<SStripButton> buttons = {
        {"edit views' lowest buttons", 130, 32},   {"edit views' list buttons", 100, 34},
        {"number entry's keys", 42, 36},           {"sub-command line, help dialog's buttons", 460, 36},
        {"edit views' buttons", 100, 40},          {"item and person edits' buttons", 150, 40},
        {"focused lines", 472, 48},                {"focused menu rows", 112, 52},
        {"online menu's buttons", 240, 56},        {"online menu's focused buttons", 252, 68},
    };
    // Each state's first part: the five looks' normal, focused, pushed and refused strips, then their
    // refused-and-focused and pushed-and-focused ones.
    std::vector<int32_t> states;
    for (int32_t first = 291; first <= 348; first += 3) {
        states.push_back(first);
    }
    for (const int32_t first : {4638, 4641, 4644, 4647, 4656, 4659, 4662, 4665}) {
        states.push_back(first);
    }
    for (const int32_t first : states) {
        ExpectStripFillsButtons(first, buttons, [](uint32_t) { return true; });
    }
}

// The save and load dialogs' slot lines (512 x 76): each state's strip fills the whole line, and the
// focused line stands out of the others, lighter and framed in gold along its rim, where a normal
// line's rim is its plain outline and bevel.
TEST_F(PlayerParts, TheSaveSlotLinesFillTheirLinesAndTheFocusedOneStandsOut)
{
    const std::vector<SStripButton> lines = {{"save and load dialogs' slot lines", 512, 76}};
    for (const int32_t first : {1378, 1381, 1384, 1387}) {
        ExpectStripFillsButtons(first, lines, [](uint32_t) { return true; });
    }
    const SLoaded normal = LoadPlayers(1379);
    const SLoaded focused = LoadPlayers(1382);
    ASSERT_EQ(normal.rc.height, 76);
    ASSERT_EQ(focused.rc.height, 76);
    auto gold = [](uint32_t p) { return red(p) > 230 && green(p) > 210 && blue(p) < 180; };
    int32_t normalGold = 0;
    int32_t focusedGold = 0;
    int32_t lighter = 0;
    for (int32_t y = 0; y < 76; ++y) {
        normalGold += gold(normal.at(normal.rc.width / 2, y)) ? 1 : 0;
        focusedGold += gold(focused.at(focused.rc.width / 2, y)) ? 1 : 0;
        lighter += sum(focused.at(focused.rc.width / 2, y)) > sum(normal.at(normal.rc.width / 2, y)) ? 1 : 0;
    }
    EXPECT_EQ(normalGold, 0);
    EXPECT_GE(focusedGold, 4);  // the rim at the top and at the foot
    EXPECT_GE(lighter, 60);
    // The list letters an empty slot's number and "No data" in dark ink (37, 37, 37 in the window):
    // they read on every row of its refused line, which is greyed (no colour of its own).
    const SLoaded refused = LoadPlayers(1388);
    ASSERT_EQ(refused.rc.height, 76);
    const auto luminance = [](int32_t v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double ink = luminance(37);
    for (int32_t y = 4; y < 72; ++y) {
        const uint32_t p = refused.at(refused.rc.width / 2, y);
        EXPECT_LE(std::abs(red(p) - blue(p)), 8) << y;
        const double face = 0.2126 * luminance(red(p)) + 0.7152 * luminance(green(p)) + 0.0722 * luminance(blue(p));
        EXPECT_GE((face + 0.05) / (ink + 0.05), 4.5) << y;
    }
}

// A strip button's focus is a highlight of its focused strip laid over the normal one, pulsing from
// full alpha down to 165, which the folding draw applies twice to the highlight's colour: at the pulse's
// low end the screen shows 0.42 of the focused face over 0.35 of the normal face. Down the middle of
// each family's left end, every row of the face reads clearly lighter there than the normal face. The
// start-up screens' row buttons (the option menus' and the scenario strip's by kind) show their focus
// the same way: down the middle of their face too.
TEST_F(PlayerParts, AFocusedStripStaysLighterThanTheNormalOneAtThePulsesLowEnd)
{
    struct SCase {
        int32_t nNormal;
        int32_t nFocused;
        int32_t nColumn;  // -1: the narrower part's last column
        int32_t nFaceHeight;  // 0: the part's height
    };
    // The five plain looks, the decide and the cancel plates; the row buttons.
    const SCase cases[] = {{291, 294, -1, 0},  {303, 306, -1, 0},  {315, 318, -1, 0},   {327, 330, -1, 0},
                           {339, 342, -1, 0},  {739, 742, -1, 0},  {754, 757, -1, 0},   {1233, 1234, 82, 116},
                           {5154, 5155, 82, 0}, {5158, 5159, 82, 0}, {5162, 5163, 82, 0}, {5166, 5167, 82, 0}};
    constexpr float kLow = 165.0f / 255.0f;
    for (const SCase& c : cases) {
        SCOPED_TRACE("strip " + std::to_string(c.nNormal));
        const SLoaded normal = LoadPlayers(c.nNormal);
        const SLoaded focused = LoadPlayers(c.nFocused);
        ASSERT_FALSE(normal.pixels.empty());
        ASSERT_EQ(focused.rc.height, normal.rc.height);
        const int32_t x = c.nColumn >= 0 ? c.nColumn : std::min(normal.rc.width, focused.rc.width) - 1;
        const int32_t height = c.nFaceHeight > 0 ? c.nFaceHeight : normal.rc.height;
        int32_t dim = 0;
        // The face's rows, inside the outline, bevel and focus frame.
        for (int32_t y = 4; y < height - 4; ++y) {
            const uint32_t n = normal.at(x, y);
            const uint32_t f = focused.at(x, y);
            const float low = kLow * kLow * static_cast<float>(sum(f)) + (1.0f - kLow) * static_cast<float>(sum(n));
            dim += low >= static_cast<float>(sum(n)) + 36.0f ? 0 : 1;
        }
        EXPECT_EQ(dim, 0);
    }
}

// The strategy screen's command bar letters its main commands at one size where their names fit the
// plates: each name's capital (its first letter, whose columns end at the first column without ink)
// stands as tall as the others', the diplomacy, rewards and domestic commands' too.
TEST_F(PlayerParts, TheCommandBarsMainCommandsShareTheirLettersSize)
{
    // Diplomacy, Corps, Army, Staff, Plans, Rewards, Domestic: the normal plates.
    const int32_t parts[] = {92, 97, 102, 107, 122, 112, 117};
    const content_builder::SIdCodedPartSize size = content_builder::PlayerPartSize(92);
    ASSERT_GT(size.uiWidth, 0);
    std::vector<int32_t> heights;
    for (const int32_t part : parts) {
        SCOPED_TRACE("part " + std::to_string(part));
        ASSERT_EQ(content_builder::PlayerPartSize(part).uiWidth, size.uiWidth);
        ASSERT_EQ(content_builder::PlayerPartSize(part).uiHeight, size.uiHeight);
        const std::vector<uint8_t> letters = content_builder::PlayerPartLettering(part, size);
        ASSERT_EQ(letters.size(), static_cast<size_t>(size.uiWidth) * size.uiHeight);
        const SInkSpan first = FirstLetterSpan(letters, size.uiWidth, size.uiHeight);
        ASSERT_GT(first.nHeight, 0);
        heights.push_back(first.nHeight);
    }
    const auto [lowest, tallest] = std::minmax_element(heights.begin(), heights.end());
    EXPECT_LE(*tallest - *lowest, 1) << "the lowest capital " << *lowest << " pixels, the tallest " << *tallest;
}

// The save and load lists letter their slot lines in the dark font colours of each state (78 normal,
// 80 focused, 81 and 79 pushed, 79 and 81 refused): every line's face reads under them, contrast 4 or
// more over the rows the letters take (the line's middle third); the brown faces they had gave 2. The
// normal face can be no lighter: the focused line's pulse fades it over the dark screen behind, and at
// the pulse's low end it must still read lighter than the others. The page tabs above the lines (and
// the lists' and panes' tabs) letter the tab not shown in cream (37) on 876 and the shown one in white
// with a green edge (38) on 877, which, a light gold face, gave 3.6. The detail panes' narrow-down
// buttons letter their states in dark ink (39 normal, 41 focused, 42 and 40 pushed, 41 and 42 refused)
// over 1108 to 1111, which, left the default dark panel, hid their words.
TEST_F(PlayerParts, TheSaveListsDarkLettersReadOnEveryLinesFace)
{
    const auto luminance = [](uint32_t argbOrPixel, bool pixel) {
        const uint32_t r = pixel ? red(argbOrPixel) : argbOrPixel >> 16 & 0xFF;
        const uint32_t g = pixel ? green(argbOrPixel) : argbOrPixel >> 8 & 0xFF;
        const uint32_t b = pixel ? blue(argbOrPixel) : argbOrPixel & 0xFF;
        const auto linear = [](uint32_t c) {
            const double v = static_cast<double>(c) / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    };
    struct SCase {
        int32_t nMiddlePiece;
        std::vector<uint32_t> inks;
    };
    const SCase cases[] = {{1379, {78}}, {1382, {80}}, {1385, {81, 79}}, {1388, {79, 81}}, {876, {37}}, {877, {38}},
                           {1108, {39}}, {1109, {41}}, {1110, {42, 40}}, {1111, {41, 42}}};
    for (const SCase& c : cases) {
        const SLoaded face = LoadPlayers(c.nMiddlePiece);
        ASSERT_GT(face.rc.height, 8) << c.nMiddlePiece;
        for (const uint32_t ink : c.inks) {
            const SFontColorEntry* entry = pGetFontColorEntry(static_cast<EFontColor>(ink));
            ASSERT_NE(entry, nullptr);
            const double inkLight = luminance(entry->dwText, false);
            double worst = 100.0;
            for (int32_t y = face.rc.height / 3; y < face.rc.height * 2 / 3; ++y) {
                const double faceLight = luminance(face.at(face.rc.width / 2, y), true);
                worst = std::min(worst, (std::max(faceLight, inkLight) + 0.05) / (std::min(faceLight, inkLight) + 0.05));
            }
            EXPECT_GE(worst, 4.0) << "part " << c.nMiddlePiece << " under font colour " << ink;
        }
    }
}

// The attention mark, laid at (3, 10) on a main command when a petition waits or a search can be made,
// leaves every letter of the command's caption showing in each of the button's looks, with a pixel
// between them; and it still reads as the mark: a red roundel round a white bar and dot.
TEST_F(PlayerParts, TheAttentionMarkLeavesTheMainCommandsCaptionsWhole)
{
    const SLoaded mark = LoadPlayers(content_builder::kAttentionMark);
    ASSERT_EQ(mark.rc.width, 20);
    ASSERT_EQ(mark.rc.height, 20);
    const content_builder::SIdCodedPartSize size = content_builder::PlayerPartSize(92);
    for (int32_t part = 92; part <= 126; ++part) {
        SCOPED_TRACE("part " + std::to_string(part));
        const std::vector<uint8_t> letters = content_builder::PlayerPartLettering(part, size);
        ASSERT_EQ(letters.size(), static_cast<size_t>(size.uiWidth) * size.uiHeight);
        int32_t touched = 0;
        for (int32_t y = 0; y < 20; ++y) {
            for (int32_t x = 0; x < 20; ++x) {
                if (alpha(mark.at(x, y)) == 0) {
                    continue;
                }
                // The letters within a pixel of the mark's opaque pixel, on the button.
                for (int32_t dy = -1; dy <= 1; ++dy) {
                    for (int32_t dx = -1; dx <= 1; ++dx) {
                        const int32_t bx = x + 3 + dx;
                        const int32_t by = y + 10 + dy;
                        touched += letters[static_cast<size_t>(by) * size.uiWidth + bx] != 0 ? 1 : 0;
                    }
                }
            }
        }
        EXPECT_EQ(touched, 0) << "the mark lies on the caption's letters";
    }
    int32_t redRoundel = 0;
    int32_t white = 0;
    for (const uint32_t p : mark.pixels) {
        redRoundel += alpha(p) == 255 && red(p) > green(p) + 80 ? 1 : 0;
        white += alpha(p) == 255 && sum(p) > 700 ? 1 : 0;
    }
    EXPECT_GT(redRoundel, 40) << "the roundel";
    EXPECT_GT(white, 8) << "the bar and the dot";
}

// The marks laid over other pictures leave what they lie over showing, as the sample loads them: the
// pointer cursor's pictures (the normal cursor's first frame, a battle kind's and the still cursor) an
// arrow with its tip at the hot spot, see-through across the far half of the part; the middle map's
// start ring see-through in its middle, where the city's icon stands, and opaque on the ring; the
// fixed formation slot's lock (32 x 36) opaque in its body with a dark keyhole, see-through at its
// top corners beside the shackle.
TEST_F(PlayerParts, TheMarksOverOtherPicturesLeaveWhatTheyLieOverShowing)
{
    const auto isClear = [](uint32_t p) { return alpha(p) == 0; };
    for (const int32_t part : {4535, 4550, 4571}) {
        SCOPED_TRACE("pointer " + std::to_string(part));
        const SLoaded pointer = LoadPlayers(part);
        ASSERT_FALSE(pointer.pixels.empty());
        EXPECT_EQ(alpha(pointer.at(7, 8)), 255u);  // just inside the tip
        EXPECT_TRUE(isClear(pointer.at(3, 3)));     // above and left of the tip
        int32_t clear = 0;
        for (int32_t y = 0; y < pointer.rc.height; ++y) {
            for (int32_t x = pointer.rc.width / 2; x < pointer.rc.width; ++x) {
                clear += isClear(pointer.at(x, y)) ? 1 : 0;
            }
        }
        EXPECT_GE(clear * 2, pointer.rc.width / 2 * pointer.rc.height);
    }
    for (const int32_t part : {1181, 1188}) {
        SCOPED_TRACE("ring " + std::to_string(part));
        const SLoaded ring = LoadPlayers(part);
        ASSERT_FALSE(ring.pixels.empty());
        const int32_t cx = ring.rc.width / 2;
        const int32_t cy = ring.rc.height / 2;
        EXPECT_TRUE(isClear(ring.at(cx, cy)));
        EXPECT_TRUE(isClear(ring.at(cx - 3, cy + 2)));
        EXPECT_TRUE(isClear(ring.at(0, 0)));
        int32_t opaque = 0;
        for (int32_t x = 0; x < cx; ++x) {
            opaque += alpha(ring.at(x, cy)) == 255 ? 1 : 0;
        }
        EXPECT_GE(opaque, 3);  // the ring crossed on the way out from the middle
    }
    const SLoaded lock = LoadPlayers(5807);
    ASSERT_FALSE(lock.pixels.empty());
    EXPECT_EQ(lock.rc.width, 32);
    EXPECT_EQ(lock.rc.height, 36);
    EXPECT_TRUE(isClear(lock.at(1, 1)));
    EXPECT_TRUE(isClear(lock.at(30, 1)));
    EXPECT_TRUE(isClear(lock.at(16, 9)));  // inside the shackle's arch
    EXPECT_EQ(alpha(lock.at(8, 28)), 255u);
    EXPECT_GT(sum(lock.at(8, 28)), 300);   // the gold body
    EXPECT_LT(sum(lock.at(16, 23)), 150);  // the keyhole
}

// The strategy screen's sub-command menus letter their buttons at one size: each label's capital stands
// as tall as every other menu button's, the corps menu's founding and the rewards menu's stipend among
// them, and no label runs past its face. The normal looks of the menus' buttons, the petition's, the
// plan's cancel, the expansion's of a building under construction and the assignment's by facility
// kind with them.
TEST_F(PlayerParts, TheSubCommandMenusShareTheirLettersSize)
{
    const int32_t parts[] = {56, 40, 44, 48, 60, 64, 4729, 84, 68, 76, 72, 88, 8,  4741,
                             16, 32, 12, 4737, 4733, 52, 24, 36, 4, 0, 20, 28};
    std::vector<int32_t> heights;
    for (const int32_t part : parts) {
        const content_builder::SPlayerPart* row = content_builder::pcFindPlayerPart(part);
        ASSERT_NE(row, nullptr) << part;
        ASSERT_NE(row->pcLabel, nullptr) << part;
        SCOPED_TRACE(std::string(row->pcLabel) + ", part " + std::to_string(part));
        content_builder::SIdCodedPartSize size = content_builder::PlayerPartSize(part);
        if (size.uiWidth == 0) {
            size = content_builder::IdCodedPartSize(part);
        }
        const std::vector<uint8_t> letters = content_builder::PlayerPartLettering(part, size);
        ASSERT_EQ(letters.size(), static_cast<size_t>(size.uiWidth) * size.uiHeight);
        const auto [left, right] = InkedColumns(letters, size.uiWidth, size.uiHeight);
        ASSERT_LE(left, right);
        EXPECT_GE(left, 3);
        EXPECT_LE(right, size.uiWidth - 4);
        heights.push_back(FirstLetterSpan(letters, size.uiWidth, size.uiHeight).nHeight);
    }
    const auto [lowest, tallest] = std::minmax_element(heights.begin(), heights.end());
    EXPECT_LE(*tallest - *lowest, 1) << "the lowest capital " << *lowest << " pixels, the tallest " << *tallest;
}

// The strategy screen sets its city panel's three tabs (64 x 40) 54 apart and its command bar's seven
// main commands (80 x 64) 70 apart, each over the one before it: a label stands in the columns the
// next button leaves showing (the row's last button lettered alike), not cut at their right, about
// their middle, its capitals as tall as the rest of its row's. The focused main command is drawn over
// its right neighbour's first ten columns, so the main commands letter clear of those too (else the
// neighbour of a focused command lost its first letter: "Corps" read "orps").
TEST_F(PlayerParts, TheTabsAndMainCommandsAreLetteredWhereTheirNeighboursLeaveThemShowing)
{
    const struct {
        const char* pszRow;
        int32_t nWidth;
        int32_t nHeight;
        int32_t nPitch;
        int32_t nLead;  // the columns at the left a focused neighbour stands over
        std::vector<int32_t> parts;  // the normal and pushed looks
    } rows[] = {
        {"tabs", 64, 40, 54, 0, {4745, 4746, 4747, 4748, 4749, 4750}},
        {"main commands", 80, 64, 70, 10, {117, 119, 122, 124, 102, 104, 107, 109, 92, 94, 112, 114, 97, 99}},
    };
    for (const auto& r : rows) {
        std::vector<int32_t> heights;
        for (const int32_t part : r.parts) {
            const content_builder::SIdCodedPartSize size{static_cast<uint16_t>(r.nWidth), static_cast<uint16_t>(r.nHeight)};
            const std::vector<uint8_t> letters = content_builder::PlayerPartLettering(part, size);
            ASSERT_EQ(letters.size(), static_cast<size_t>(size.uiWidth) * size.uiHeight);
            const content_builder::SPlayerPart* row = content_builder::pcFindPlayerPart(part);
            ASSERT_NE(row, nullptr);
            SCOPED_TRACE(std::string(r.pszRow) + ": " + row->pcLabel + ", part " + std::to_string(part));
            const auto [left, right] = InkedColumns(letters, size.uiWidth, size.uiHeight);
            ASSERT_LE(left, right);
            EXPECT_GE(left, r.nLead + 4);
            EXPECT_LE(right, r.nPitch - 5);
            // (A pushed button's letters stand a pixel right.)
            EXPECT_LE(std::abs(left + right + 1 - r.nPitch - r.nLead), 3) << "the letters span " << left << " to " << right;
            heights.push_back(FirstLetterSpan(letters, size.uiWidth, size.uiHeight).nHeight);
        }
        const auto [lowest, tallest] = std::minmax_element(heights.begin(), heights.end());
        EXPECT_LE(*tallest - *lowest, 1) << r.pszRow << ": the lowest capital " << *lowest << " pixels, the tallest "
                                         << *tallest;
    }
}

// The game configuration's page tabs (208 x 48, one every 198) letter their page names centred in the
// button's text region, columns 31 to 208: each tab's face, not shown (5239) and shown (5240), lies
// under that region, so that the name stands in the middle of its face, and is see-through to its
// left, where the tab before ends under it.
TEST_F(PlayerParts, TheConfigurationsTabsFacesLieUnderTheirNames)
{
    constexpr int32_t kTextLeft = 31;
    constexpr int32_t kTextWidth = 177;
    for (const int32_t part : {5239, 5240}) {
        SCOPED_TRACE(part);
        const SLoaded tab = LoadPlayers(part);
        ASSERT_EQ(tab.rc.width, 208);
        ASSERT_EQ(tab.rc.height, 48);
        const int32_t y = tab.rc.height / 2;
        int32_t left = tab.rc.width;
        int32_t right = -1;
        for (int32_t x = 0; x < tab.rc.width; ++x) {
            if (alpha(tab.at(x, y)) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        ASSERT_LE(left, right) << "the face is drawn";
        EXPECT_LE(std::abs((left + right + 1) - (2 * kTextLeft + kTextWidth)), 2)
            << "the face spans " << left << " to " << right << " across its middle";
    }
}

// The stands under buttons (the scenario strip's and the start-up menus' under their buttons, 1262)
// are drawn as stands, not as buttons of their own: across the middle of the face the sides are
// see-through and the body between them opaque, while the slab across the top is opaque from side to
// side. (The main menu's plates under its rooms are the command bar's fittings:
// TheCommandBarsPlatesAreRimmedPanelsHoldingTheGatesLozenge.)
TEST_F(PlayerParts, TheStandsUnderButtonsAreNotButtonsOfTheirOwn)
{
    struct SCase {
        int32_t nPart;
        int32_t nFaceHeight;
    };
    const SCase cases[] = {{1262, 36}};
    for (const SCase& c : cases) {
        SCOPED_TRACE("part " + std::to_string(c.nPart));
        const SLoaded stand = LoadPlayers(c.nPart);
        ASSERT_FALSE(stand.pixels.empty());
        ASSERT_GE(stand.rc.height, c.nFaceHeight);
        const int32_t w = stand.rc.width;
        const int32_t middle = c.nFaceHeight / 2;
        EXPECT_EQ(alpha(stand.at(0, middle)), 0);
        EXPECT_EQ(alpha(stand.at(w - 1, middle)), 0);
        EXPECT_EQ(alpha(stand.at(w / 2, middle)), 255);
        const int32_t top = c.nFaceHeight / 10;
        for (const int32_t x : {1, w / 2, w - 2}) {
            EXPECT_EQ(alpha(stand.at(x, top)), 255) << "the slab at x " << x;
        }
    }
}

// The main menu's plates under its rooms, drawn on the command bar at the scene's plate items, never
// reach into the key guide's bar at the foot of the screen, where the guide's text ends over the last
// of them; above it each shows a plate.
TEST_F(PlayerParts, TheMainMenusPlatesStayAboveTheKeyGuidesBar)
{
    const CParamView2::SLayoutParamBase& item = CStartupAnimeView::pcGetSceneItems(2)[25];
    const int32_t barTop = COneNarrationViewManager::kRegion.y;
    ASSERT_LT(item.y, barTop);
    const SLoaded plate = LoadPlayers(1260);
    ASSERT_EQ(plate.rc.width, item.w);
    ASSERT_EQ(plate.rc.height, item.h);
    int32_t onBar = 0;
    int32_t shown = 0;
    for (int32_t y = 0; y < plate.rc.height; ++y) {
        for (int32_t x = 0; x < plate.rc.width; ++x) {
            const bool opaque = alpha(plate.at(x, y)) != 0;
            onBar += opaque && item.y + y >= barTop ? 1 : 0;
            shown += opaque && item.y + y < barTop ? 1 : 0;
        }
    }
    EXPECT_EQ(onBar, 0);
    EXPECT_GT(shown, plate.rc.width * (barTop - item.y) / 2);
}

// The plates the command bar holds under the main menu's rooms (1260, its face its top 76 rows, the
// rest under the key guide's bar) are panels set into the bar, not stands nor empty boxes: opaque from
// side to side across the face's middle, a gold rim at the sides, a dark lacquer field inside, and in
// the middle the gold lozenge round a dark heart on a gold rule that runs out toward the rim.
TEST_F(PlayerParts, TheCommandBarsPlatesAreRimmedPanelsHoldingTheGatesLozenge)
{
    constexpr int32_t kFace = 76;
    const SLoaded plate = LoadPlayers(1260);
    ASSERT_FALSE(plate.pixels.empty());
    ASSERT_GE(plate.rc.height, kFace);
    const int32_t w = plate.rc.width;
    const int32_t middle = kFace / 2;
    const auto gold = [](uint32_t p) { return alpha(p) == 255 && red(p) >= 180 && green(p) >= 140 && blue(p) <= 170; };
    const auto lacquer = [](uint32_t p) {
        return alpha(p) == 255 && red(p) < 130 && red(p) > green(p) + 30 && red(p) > blue(p) + 30;
    };
    for (int32_t x = 0; x < w; ++x) {
        EXPECT_EQ(alpha(plate.at(x, middle)), 255u) << "across the middle at x " << x;
    }
    EXPECT_TRUE(gold(plate.at(2, middle)));
    EXPECT_TRUE(gold(plate.at(w - 3, middle)));
    // The field above and below the rule, off the lozenge.
    for (const int32_t y : {middle - 12, middle + 12}) {
        for (const int32_t x : {w / 6, w - 1 - w / 6}) {
            EXPECT_TRUE(lacquer(plate.at(x, y))) << "the field at " << x << ", " << y;
        }
    }
    // Along the middle row from the centre out: the lozenge's dark heart, its gold, then the rule's
    // gold on to near the rim, past the field that shows between them nowhere.
    EXPECT_FALSE(gold(plate.at(w / 2, middle))) << "the lozenge's heart";
    int32_t goldRun = 0;
    for (int32_t x = w / 2; x < w - 12; ++x) {
        goldRun += gold(plate.at(x, middle)) ? 1 : 0;
    }
    EXPECT_GE(goldRun, (w / 2 - 12) * 2 / 3) << "the lozenge and the rule";
    // The rule is a line across the field: a few rows above it the field shows at the same columns.
    EXPECT_TRUE(lacquer(plate.at(w / 2 + (w / 2 - 14), middle - 6)));
}

// The title's logo (326 x 192, stretched over twice that) is the game's name in gold letters over a
// gold rule, see-through round them so that the sky and the flare behind it show (a plate hid both):
// every letter apart from the next in the name's band, outlined in dark, the rule across most of the
// part below them. The sheet shows it over the title's sky with the flare behind it, as the title
// draws them.
TEST_F(PlayerParts, TheTitlesLogoIsTheGamesNameInGoldOverTheSky)
{
    const SLoaded logo = LoadPlayers(5179);
    ASSERT_FALSE(logo.pixels.empty());
    const int32_t w = logo.rc.width;
    const int32_t h = logo.rc.height;
    ASSERT_EQ(w, 326);
    ASSERT_EQ(h, 192);
    const auto gold = [](uint32_t p) { return alpha(p) == 255 && red(p) >= 170 && green(p) >= 100 && blue(p) <= 150 && red(p) > blue(p) + 60; };
    const auto dark = [](uint32_t p) { return alpha(p) >= 200 && red(p) + green(p) + blue(p) < 150; };
    int32_t clear = 0;
    int32_t outline = 0;
    for (const uint32_t p : logo.pixels) {
        clear += alpha(p) == 0 ? 1 : 0;
        outline += dark(p) ? 1 : 0;
    }
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}}) {
        EXPECT_EQ(alpha(logo.at(x, y)), 0u) << "corner " << x << ", " << y;
    }
    EXPECT_GT(clear, w * h * 2 / 5) << "see-through round the name and the rule";
    EXPECT_GT(outline, w * 3) << "the dark outline round the letters";
    const content_builder::STitleLogoBand band =
        content_builder::TitleLogoNameBand({static_cast<uint16_t>(w), static_cast<uint16_t>(h)});
    const std::string name = content_builder::pcFindPlayerPart(5179)->pcLabel;
    const SLitRuns letters =
        LitRuns(w, band.nTop, band.nBottom, [&](int32_t x, int32_t y) { return gold(logo.at(x, y)); });
    EXPECT_EQ(letters.nRuns, static_cast<int32_t>(name.size())) << "every letter of " << name << " apart from the next";
    EXPECT_GT(letters.nRight - letters.nLeft, w * 3 / 4) << "the name across the logo";
    EXPECT_GT(letters.nBottom - letters.nTop, (band.nBottom - band.nTop) * 2 / 3) << "letters as tall as the band";
    int32_t ruleSpan = 0;
    for (int32_t y = band.nBottom; y < h; ++y) {
        int32_t span = 0;
        for (int32_t x = 0; x < w; ++x) {
            span += gold(logo.at(x, y)) ? 1 : 0;
        }
        ruleSpan = std::max(ruleSpan, span);
    }
    EXPECT_GT(ruleSpan, w / 2) << "the rule under the name";
    // The title's sky, the flare behind the logo at its centre and half its light, then the logo.
    const auto sw = static_cast<uint32_t>(w) + 20;
    const auto sh = static_cast<uint32_t>(h) + 20;
    plat::SGx2Frame sheet = {sw, sh, std::vector<uint8_t>(size_t{sw} * sh * 4, 255)};
    for (uint32_t y = 0; y < sheet.uiHeight; ++y) {
        for (uint32_t x = 0; x < sheet.uiWidth; ++x) {
            uint8_t* p = &sheet.Pixels[(static_cast<size_t>(y) * sheet.uiWidth + x) * 4];
            p[0] = static_cast<uint8_t>(34 + 30 * y / sheet.uiHeight);
            p[1] = static_cast<uint8_t>(42 + 30 * y / sheet.uiHeight);
            p[2] = static_cast<uint8_t>(92 + 40 * y / sheet.uiHeight);
            const int32_t fx = (static_cast<int32_t>(x) - 10 - w / 2) * 2 + 128;
            const int32_t fy = (static_cast<int32_t>(y) - 10 - h / 2) * 2 + 128;
            if (fx >= 0 && fy >= 0 && fx < 256 && fy < 256) {
                const uint32_t f = content_builder::dwTitleFlarePixel(static_cast<uint32_t>(fx), static_cast<uint32_t>(fy));
                const uint32_t a = f >> 24;
                for (int32_t k = 0; k < 3; ++k) {
                    const uint32_t v = (f >> (16 - 8 * k) & 0xFF) / 2;
                    p[k] = static_cast<uint8_t>(std::min<uint32_t>(255, p[k] + v * a / 255));
                }
            }
        }
    }
    LayLoaded(sheet, logo.pixels, w, h, 10, 10);
    EXPECT_TRUE(picture_golden::MatchesGolden("player_title_logo", sheet));
}

// Each room of the main menu takes its six state images from its base part as the plain buttons' table
// gives them: every one of them is a part of that room's own, lettered with its name, in the state it
// stands for, as large as the room's button (256 x 168, stretched over it; its highlight copies the
// focused image unscaled).
TEST(PlayerPartsTable, EachRoomsStatesAreItsOwnPartsInTheirStates)
{
    const struct {
        int32_t nBase;
        const char* pszLabel;
    } rooms[] = {
        {5140, "Load"}, {1213, "New game"}, {1217, "Online"}, {5136, "Edit"},
        {5170, "Campaign"}, {1221, "Options"}, {1225, "Extras"},
    };
    for (const auto& room : rooms) {
        SCOPED_TRACE(room.pszLabel);
        ESurfaceParts ids[BTN_STATE_COUNT];
        ASSERT_TRUE(LayoutHelper::bGetButtonSingleParts(static_cast<ESurfaceParts>(room.nBase), ids));
        const bool ownPushFocus = ids[BTN_STATE_PUSH_FOCUS] != ids[BTN_STATE_PUSH];
        const char expected[BTN_STATE_COUNT] = {'n', 'f', 'p', ownPushFocus ? 'q' : 'p', 'd', 'd'};
        for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
            SCOPED_TRACE("state " + std::to_string(s) + ", part " + std::to_string(ids[s]));
            const content_builder::SPlayerPart* row = content_builder::pcFindPlayerPart(ids[s]);
            ASSERT_NE(row, nullptr);
            ASSERT_NE(row->pcLabel, nullptr);
            EXPECT_STREQ(row->pcLabel, room.pszLabel);
            ASSERT_NE(row->pcStates, nullptr);
            EXPECT_EQ(row->pcStates[ids[s] - row->nFirst], expected[s]);
            EXPECT_GE(row->size.uiWidth, 254);
            EXPECT_EQ(row->size.uiHeight, 168);
        }
    }
}

// The panel behind a scenario's description (start-up picture 5) is as large in both sets as the page
// draws it (513 x 310), so that nothing stretches it; the player's is a framed panel: a dark outline, a
// gold rim lit from above, a band of wood, and over all the description's text area a dark field, even
// enough that light lettering reads on it; gold brackets in the field's corners.
TEST_F(PlayerParts, TheScenariosDescriptionLiesOnAFramedDarkPanelAtTheSizeItIsShown)
{
    constexpr int32_t kPanel = 4692 + 5;
    constexpr CREGION kShown{587, 181, 513, 310};
    constexpr CREGION kText{620, 219, 440, 236};
    const content_builder::SIdCodedPartSize coded = content_builder::IdCodedPartSize(kPanel);
    EXPECT_EQ(coded.uiWidth, kShown.width);
    EXPECT_EQ(coded.uiHeight, kShown.height);
    const SLoaded panel = LoadPlayers(kPanel);
    ASSERT_EQ(panel.rc.width, kShown.width);
    ASSERT_EQ(panel.rc.height, kShown.height);
    const int32_t w = panel.rc.width;
    const int32_t h = panel.rc.height;
    const auto gold = [](uint32_t p) { return alpha(p) == 255 && red(p) >= 180 && green(p) >= 140 && blue(p) <= 130; };
    const auto dark = [](uint32_t p) { return alpha(p) == 255 && std::max({red(p), green(p), blue(p)}) < 90; };
    // Round the edge: the outline, then the rim (gold on its lit top and left), then the wood.
    struct SSide {
        int32_t x;
        int32_t y;
        int32_t dx;
        int32_t dy;
        bool bLit;
    };
    const SSide sides[] = {{w / 2, 0, 0, 1, true}, {0, h / 2, 1, 0, true}, {w / 2, h - 1, 0, -1, false},
                           {w - 1, h / 2, -1, 0, false}};
    for (const SSide& side : sides) {
        SCOPED_TRACE("the side through " + std::to_string(side.x) + ", " + std::to_string(side.y));
        EXPECT_TRUE(dark(panel.at(side.x, side.y)));
        const uint32_t rim = panel.at(side.x + side.dx * 2, side.y + side.dy * 2);
        EXPECT_EQ(side.bLit, gold(rim));
        EXPECT_GT(red(rim), blue(rim) + 60) << "a gold rim, lit or in shade";
        EXPECT_TRUE(dark(panel.at(side.x + side.dx * 8, side.y + side.dy * 8))) << "the wood";
    }
    // The field under the whole text area: dark and even.
    int32_t lowest = 255;
    int32_t highest = 0;
    for (int32_t y = kText.y - kShown.y; y < kText.y - kShown.y + kText.height; ++y) {
        for (int32_t x = kText.x - kShown.x; x < kText.x - kShown.x + kText.width; ++x) {
            const uint32_t p = panel.at(x, y);
            ASSERT_TRUE(dark(p)) << "the field at " << x << ", " << y;
            lowest = std::min<int32_t>(lowest, red(p));
            highest = std::max<int32_t>(highest, red(p));
        }
    }
    EXPECT_LT(highest - lowest, 40);
    // A bracket in each corner of the field, clear of the text.
    for (const auto& [x, y] : {std::pair{30, 18}, std::pair{w - 31, 18}, std::pair{18, h - 31}, std::pair{w - 19, h - 31}}) {
        EXPECT_TRUE(gold(panel.at(x, y))) << "a bracket at " << x << ", " << y;
    }
}

// The online home's buttons and the bars of sub-commands two of them open name what they lead to in
// the player's look, in every state, painted as buttons: not the id-coded squares of their group; so
// do the labels over the latest ten battles' slots.
TEST_F(PlayerParts, TheOnlineHomesButtonsAndTheirBarsSayWhatTheyDo)
{
    const struct {
        int32_t nFirst;
        int32_t nStates;
        const char* pszLabel;
        int32_t nHeight;
    } buttons[] = {
        {1642, 5, "Battle", 64}, {1627, 5, "Deck", 64},   {1637, 5, "Ranking", 64},     {1622, 5, "Cards", 64},
        {1632, 5, "Records", 64}, {1617, 5, "Cards", 64}, {1687, 4, "Fuse", 36},        {1691, 4, "Card list", 36},
        {1695, 4, "Collection", 36}, {1699, 4, "Record card", 36}, {1707, 4, "Battles", 36}, {1711, 4, "Plans", 36},
        {2233, 1, "1st", 20}, {2234, 1, "2nd", 20}, {2235, 1, "3rd", 20}, {2236, 1, "4th", 20}, {2237, 1, "5th", 20},
        {2238, 1, "6th", 20}, {2239, 1, "7th", 20}, {2240, 1, "8th", 20}, {2241, 1, "9th", 20}, {2242, 1, "10th", 20},
    };
    ASSERT_EQ(nLoadGroupOf(1642, EPartLook::PLAYER), 107);
    ASSERT_EQ(nLoadGroupOf(2233, EPartLook::PLAYER), 120);
    for (const auto& button : buttons) {
        for (int32_t part = button.nFirst; part < button.nFirst + button.nStates; ++part) {
            SCOPED_TRACE(std::string(button.pszLabel) + ", part " + std::to_string(part));
            const content_builder::SPlayerPart* row = content_builder::pcFindPlayerPart(part);
            ASSERT_NE(row, nullptr);
            ASSERT_NE(row->pcLabel, nullptr);
            EXPECT_STREQ(row->pcLabel, button.pszLabel);
            CREGION rc;
            const std::vector<uint32_t> pixels = Pixels(part, &rc);
            ASSERT_FALSE(pixels.empty());
            EXPECT_EQ(rc.height, button.nHeight);
            const content_builder::SPartColour coded = content_builder::IdCodedPartColour(part, false);
            const uint32_t codedPixel = 0xFF000000u | static_cast<uint32_t>(coded.b) << 16 |
                                        static_cast<uint32_t>(coded.g) << 8 | coded.r;
            int32_t codedCount = 0;
            for (const uint32_t p : pixels) {
                codedCount += p == codedPixel ? 1 : 0;
            }
            EXPECT_EQ(codedCount, 0);
        }
    }
    pGetPartsMgr()->UnLoad(static_cast<EG1T>(120), 0, nullptr);
    pGetPartsMgr()->UnLoad(static_cast<EG1T>(107), 0, nullptr);
}

// The rooms' parts are as large as their buttons in both looks, but in the id-coded set, where they are
// plain white, they share one place, so that the start-up groups stay small there (the screen tests
// that load them read them into small heaps beside large maps).
TEST_F(PlayerParts, TheIdCodedSetsLargeWhitePartsShareOnePlace)
{
    for (const int32_t first : {1213, 5136}) {
        SCOPED_TRACE("part " + std::to_string(first));
        const content_builder::SSampleUiGroup* group = pcGroupOf(first);
        ASSERT_NE(group, nullptr);
        const std::map<int32_t, CREGION> coded = LoadedRegions(*group, EPartLook::ID_CODED);
        const std::map<int32_t, CREGION> player = LoadedRegions(*group, EPartLook::PLAYER);
        const CREGION& shared = coded.at(first);
        for (int32_t part = first; part < first + 4; ++part) {
            EXPECT_EQ(coded.at(part).x, shared.x) << part;
            EXPECT_EQ(coded.at(part).y, shared.y) << part;
            EXPECT_EQ(coded.at(part).width, 254) << part;
            // The player's parts each have their own lettering, so their own place.
            if (part > first) {
                EXPECT_FALSE(player.at(part).x == player.at(first).x && player.at(part).y == player.at(first).y) << part;
            }
        }
    }
}

// The start-up pictures of the player's set are pictures, not plain fills: the backdrop's sky, a gate
// pillar, a cloud (see-through around it) and each room show several colours.
TEST_F(PlayerParts, TheStartUpPicturesArePainted)
{
    constexpr int32_t kFirstPicture = 4692;
    const struct {
        int32_t nPicture;
        bool bSeeThroughSomewhere;
    } cases[] = {{33, false}, {11, false}, {1, true}, {22, false}, {21, false}, {0, false}, {10, false}, {28, false}};
    const int32_t group = nLoadGroupOf(kFirstPicture, EPartLook::PLAYER);
    ASSERT_GE(group, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE("picture " + std::to_string(c.nPicture));
        CREGION rc;
        const std::vector<uint32_t> pixels = Pixels(kFirstPicture + c.nPicture, &rc);
        ASSERT_GE(rc.width, 24);
        std::vector<uint32_t> colours(pixels);
        std::sort(colours.begin(), colours.end());
        colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
        EXPECT_GE(colours.size(), 5u);
        const bool seeThrough = std::any_of(pixels.begin(), pixels.end(), [](uint32_t p) { return (p >> 24) == 0; });
        EXPECT_EQ(seeThrough, c.bSeeThroughSomewhere);
    }
    pGetPartsMgr()->UnLoad(static_cast<EG1T>(group), 0, nullptr);
}

// The message boxes' backgrounds (the narration window 878, the yes/no box 908, the notice box 986) are
// opaque panels in the player's set, a dark outline and a gold rim around a dark fill under the
// boxes' light text, the three fills each their own; in the id-coded set their middles stay white
// under the dark text, and the narration window's frame decodes as itself along a band round its
// edges (its outermost pixel the rim), so that a frame of the window shows part 878.
TEST_F(PlayerParts, TheMessageBoxesArePanelsOfTheirOwnFills)
{
    constexpr int32_t kBoxes[] = {878, 908, 986};
    const auto channel = [](uint32_t p, int32_t shift) { return static_cast<int32_t>(p >> shift & 0xFF); };
    std::vector<uint32_t> middles;
    for (const int32_t part : kBoxes) {
        SCOPED_TRACE("part " + std::to_string(part));
        for (const EPartLook look : {EPartLook::PLAYER, EPartLook::ID_CODED}) {
            const int32_t group = nLoadGroupOf(part, look);
            ASSERT_GE(group, 0);
            CREGION rc;
            const std::vector<uint32_t> pixels = Pixels(part, &rc);
            ASSERT_GE(rc.width, 64);
            ASSERT_GE(rc.height, 64);
            const auto at = [&](int32_t x, int32_t y) { return pixels[static_cast<size_t>(y) * rc.width + x]; };
            const uint32_t middle = at(rc.width / 2, rc.height / 2);
            if (look == EPartLook::ID_CODED) {
                EXPECT_EQ(middle, 0xFFFFFFFFu);
                const int32_t band = content_builder::kMessageFrameBand;
                const auto decoded = [&](int32_t x, int32_t y, bool* rim) {
                    const uint32_t p = at(x, y);
                    const uint8_t rgb[3] = {static_cast<uint8_t>(red(p)), static_cast<uint8_t>(green(p)),
                                            static_cast<uint8_t>(blue(p))};
                    return content_builder::nDecodeIdCodedPart(rgb, rim);
                };
                const bool framed = part == content_builder::kMessageFramePart;
                const struct {
                    int32_t nX, nY;
                    bool bRim;
                } edges[] = {{band / 2, rc.height / 2, false},
                             {rc.width - 1 - band / 2, rc.height / 2, false},
                             {rc.width / 2, band / 2, false},
                             {rc.width / 2, rc.height - 1 - band / 2, false},
                             {0, rc.height / 2, true},
                             {rc.width / 2, rc.height - 1, true}};
                for (const auto& e : edges) {
                    SCOPED_TRACE("at " + std::to_string(e.nX) + ", " + std::to_string(e.nY));
                    if (!framed) {
                        EXPECT_EQ(at(e.nX, e.nY), 0xFFFFFFFFu);
                        continue;
                    }
                    bool rim = false;
                    EXPECT_EQ(decoded(e.nX, e.nY, &rim), part);
                    EXPECT_EQ(rim, e.bRim);
                }
                // The band ends where the middle's white begins.
                EXPECT_EQ(at(band, rc.height / 2), 0xFFFFFFFFu);
                EXPECT_EQ(at(rc.width / 2, rc.height - 1 - band), 0xFFFFFFFFu);
            } else {
                const uint32_t rim = at(1, rc.height / 2);
                EXPECT_LT(channel(at(0, rc.height / 2), 0), 60);
                EXPECT_GT(channel(rim, 0), 180);
                EXPECT_GT(channel(rim, 8), 140);
                EXPECT_LT(channel(rim, 16), 120);
                EXPECT_EQ(middle >> 24, 255u);
                for (const int32_t shift : {0, 8, 16}) {
                    EXPECT_LT(channel(middle, shift), 110) << shift;
                }
                EXPECT_EQ(std::count(middles.begin(), middles.end(), middle), 0);
                middles.push_back(middle);
            }
            pGetPartsMgr()->UnLoad(static_cast<EG1T>(group), 0, nullptr);
        }
    }
}

// The windows and plates a player meets in one another's place are told apart at a glance, each drawn
// in a look of its own and none the plain panel of its group: the information and function windows
// (the middle of their nine pieces) from the message boxes and from the standard dialogs' backgrounds
// (the plain kind's, the deployment's, the third kind's); the city view's windows' title plate from
// their header and narration plate; the face plate of the other side's bar from the player's, where
// the face leaves it showing; the research board's technology frames of the three kinds from one
// another. The light letters a window or plate carries straight on its ground read on it.
TEST_F(PlayerParts, TheWindowKindsAndPlatesAreToldApartFromOneAnother)
{
    struct SSample {
        int32_t nPart;
        const char* pszWhat;
        int32_t nY;  // the row sampled at the middle column; -1 the middle row
        bool bLettered;
    };
    const struct {
        const char* pszWhere;
        std::vector<SSample> samples;
    } sets[] = {
        {"the windows",
         {{1586, "the information and function windows", -1, true},
          {3044, "the standard dialogs' background", -1, true},
          {3045, "the deployment's background", -1, true},
          {3046, "the dialogs' third background", -1, true},
          {878, "the message window", -1, true},
          {908, "the yes/no box", -1, true},
          {986, "the notice box", -1, true}}},
        {"the city view's windows' plates",
         {{4466, "the title plate", -1, false}, {4475, "the header and narration plate", -1, true}}},
        {"the command bars' face plates",
         {{2360, "the player's face plate", 12, false}, {2361, "the other side's face plate", 12, false}}},
        {"the research board's technology frames",
         {{1489, "the third kind's", 2, true}, {1490, "the fourth kind's", 2, true}, {1491, "the other kinds'", 2, true}}},
        {"the plates under a heading", {{686, "the name plate's middle", -1, true}, {4466, "the title plate", -1, false}}},
    };
    const auto luminance = [](int32_t r, int32_t g, int32_t b) {
        const auto lin = [](int32_t c) {
            const double v = c / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
    };
    const uint32_t text = dwGetColor(static_cast<EFontColor>(0));
    const double letters = luminance(static_cast<int32_t>(text >> 16 & 0xFF), static_cast<int32_t>(text >> 8 & 0xFF),
                                     static_cast<int32_t>(text & 0xFF));
    for (const auto& set : sets) {
        SCOPED_TRACE(set.pszWhere);
        std::vector<uint32_t> grounds;
        for (const SSample& s : set.samples) {
            SCOPED_TRACE(std::string(s.pszWhat) + ", part " + std::to_string(s.nPart));
            EXPECT_FALSE(content_builder::bIsPlainPlayerPart(s.nPart)) << "drawn as its group's plain panel";
            const SLoaded loaded = LoadPlayers(s.nPart);
            ASSERT_FALSE(loaded.pixels.empty());
            const uint32_t ground = loaded.at(loaded.rc.width / 2, s.nY < 0 ? loaded.rc.height / 2 : s.nY);
            EXPECT_EQ(alpha(ground), 255u);
            for (size_t other = 0; other < grounds.size(); ++other) {
                const int32_t apart = std::abs(red(ground) - red(grounds[other])) +
                                      std::abs(green(ground) - green(grounds[other])) +
                                      std::abs(blue(ground) - blue(grounds[other]));
                EXPECT_GE(apart, 36) << "all but the ground of " << set.samples[other].pszWhat;
            }
            grounds.push_back(ground);
            if (s.bLettered) {
                const double g = luminance(red(ground), green(ground), blue(ground));
                EXPECT_GE((std::max(letters, g) + 0.05) / (std::min(letters, g) + 0.05), 4.5) << "its light letters";
            }
        }
    }
}

// The online battle's matching screens' background (3049, stretched over the whole screen) shows the
// two sides meeting: the player's blue to the left of its middle, the other side's red to the right,
// a gold seam between them; the corners darker than the sides' middles, so that the indicator and the
// narration in the middle stand out.
TEST_F(PlayerParts, TheMatchingBackgroundShowsTheTwoSidesMeetingAtAGoldSeam)
{
    EXPECT_FALSE(content_builder::bIsPlainPlayerPart(3049));
    const SLoaded back = LoadPlayers(3049);
    ASSERT_FALSE(back.pixels.empty());
    const int32_t w = back.rc.width;
    const int32_t h = back.rc.height;
    const uint32_t left = back.at(w / 5, h / 2);
    const uint32_t right = back.at(w * 4 / 5, h / 2);
    EXPECT_GT(blue(left), red(left) + 40) << std::hex << left;
    EXPECT_GT(red(right), blue(right) + 40) << std::hex << right;
    int32_t gold = 0;
    for (int32_t x = w / 5; x < w * 4 / 5; ++x) {
        const uint32_t p = back.at(x, h / 2);
        gold += red(p) > 180 && green(p) > 150 && blue(p) < 150 ? 1 : 0;
    }
    EXPECT_GE(gold, 2) << "no seam along the middle row";
    EXPECT_LT(sum(back.at(1, 1)), sum(left));
    EXPECT_LT(sum(back.at(w - 2, h - 2)), sum(right));
}

// The city view's side panels beside the assignment and construction windows hold a sunken well
// under each value the window writes (darker than the panel round it) and gold rules between their
// sections, so that the labels and values read as a table, not loose on a plain panel.
TEST_F(PlayerParts, TheCityViewSidePanelsHoldWellsUnderTheirValues)
{
    const struct {
        int32_t nPart;
        const char* pszWhat;
        int32_t nWellX, nWellY;    // inside a value's well
        int32_t nGroundX, nGroundY;  // the panel beside it
        int32_t nRuleX, nRuleY;    // on a rule between sections
    } cases[] = {
        {content_builder::kAssignmentPanelPart, "the assignment window's fame", 130, 37, 40, 37, 90, 127},
        {content_builder::kAssignmentPanelPart, "the assignment window's value after", 125, 242, 40, 242, 90, 266},
        {content_builder::kConstructionPanelPart, "the construction window's gold", 120, 160, 30, 160, 90, 114},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_FALSE(content_builder::bIsPlainPlayerPart(c.nPart));
        const SLoaded panel = LoadPlayers(c.nPart);
        ASSERT_FALSE(panel.pixels.empty());
        const uint32_t well = panel.at(c.nWellX, c.nWellY);
        const uint32_t ground = panel.at(c.nGroundX, c.nGroundY);
        const uint32_t rule = panel.at(c.nRuleX, c.nRuleY);
        EXPECT_LE(sum(well) + 40, sum(ground)) << std::hex << well << " on " << ground;
        EXPECT_TRUE(red(rule) > 140 && green(rule) > 110 && blue(rule) < 110) << std::hex << rule;
    }
}

// The online name window's background (1764) is stretched over the whole 680 x 552 window, under the
// caption's frame (52, 99, 580 x 348) and the name (259, 480, 160 x 20). In the player's set it is a
// window, drawn at half: a gold rim round a slate fill, and a dark field in a gold line that holds
// the name's place whole and stays clear of the caption's frame, so that the name stands inside the
// window on a field of its own, not loose on the ground below the frame.
TEST_F(PlayerParts, TheNameWindowsBackgroundHoldsAFieldWhereTheNameStands)
{
    const SLoaded window = LoadPlayers(content_builder::kNameWindowPart);
    ASSERT_EQ(window.rc.width, 340);
    ASSERT_EQ(window.rc.height, 276);
    const auto gold = [](uint32_t p) { return red(p) > 180 && green(p) > 140 && blue(p) < 120; };
    const auto dark = [](uint32_t p) { return alpha(p) == 255 && sum(p) < 90; };
    EXPECT_TRUE(gold(window.at(1, 138))) << std::hex << window.at(1, 138);
    const uint32_t body = window.at(169, 230);
    EXPECT_EQ(alpha(body), 255u);
    EXPECT_FALSE(dark(body)) << std::hex << body;
    // The field as drawn (the bounds of the dark pixels inside the window's rim, at the window's size)
    // and the places over it.
    constexpr int32_t kRim = 3;
    int32_t left = window.rc.width;
    int32_t top = window.rc.height;
    int32_t right = -1;
    int32_t bottom = -1;
    for (int32_t y = kRim; y < window.rc.height - kRim; ++y) {
        for (int32_t x = kRim; x < window.rc.width - kRim; ++x) {
            if (dark(window.at(x, y))) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(right, left) << "no field";
    const CREGION field(left * 2, top * 2, (right - left + 1) * 2, (bottom - top + 1) * 2);
    const CREGION name(259, 480, 160, 20);
    EXPECT_TRUE(field.x <= name.x && field.y <= name.y && field.x + field.width >= name.x + name.width &&
                field.y + field.height >= name.y + name.height)
        << meeting_areas::strRegion(field);
    EXPECT_TRUE(gold(window.at(left - 1, (top + bottom) / 2)));
    EXPECT_TRUE(gold(window.at((left + right) / 2, bottom + 1)));
    EXPECT_TRUE(meeting_areas::MeetingPairs({{"caption frame", CREGION(52, 99, 580, 348)}, {"name field", field}}).empty())
        << meeting_areas::strRegion(field);
}

// The connecting indicator draws picture 1787 + f over its whole 200 x 200 square, twelve pictures in
// turn. In the player's set each is that large: a ring of twelve dots on a dark see-through disc, the
// corners clear; picture f lights dot f (dot 0 at the top, the others clockwise), the dot before it
// fading, and leaves the dot across the ring dim, so that the light goes round as the pictures follow.
TEST_F(PlayerParts, TheConnectingIndicatorsLightGoesRoundItsRing)
{
    constexpr float kPi = 3.14159265f;
    for (int32_t f = 0; f < 12; ++f) {
        SCOPED_TRACE(f);
        const SLoaded picture = LoadPlayers(content_builder::kConnectIndicatorFirst + f);
        ASSERT_EQ(picture.rc.width, 200);
        ASSERT_EQ(picture.rc.height, 200);
        // The middle of dot k, on the ring 68 out from the square's middle.
        const auto dot = [&picture](int32_t k) {
            const float a = static_cast<float>(k) * 2.0f * kPi / 12.0f;
            return picture.at(static_cast<int32_t>(std::lround(99.5f + 68.0f * std::sin(a))),
                              static_cast<int32_t>(std::lround(99.5f - 68.0f * std::cos(a))));
        };
        const uint32_t lit = dot(f);
        const uint32_t fading = dot((f + 11) % 12);
        const uint32_t across = dot((f + 6) % 12);
        EXPECT_EQ(alpha(lit), 255u) << std::hex << lit;
        EXPECT_GT(sum(lit), 600) << std::hex << lit;
        EXPECT_GT(sum(lit), sum(fading) + 60) << std::hex << lit << " " << fading;
        EXPECT_GT(sum(fading), sum(across) + 60) << std::hex << fading << " " << across;
        EXPECT_EQ(alpha(across), 255u);
        // Between the dots and in the middle the ground shows through the dark disc; the corners
        // are clear.
        const uint32_t middle = picture.at(100, 100);
        EXPECT_GT(alpha(middle), 0u);
        EXPECT_LT(alpha(middle), 255u);
        EXPECT_LT(sum(middle), 120);
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{199, 0}, std::pair{0, 199}, std::pair{199, 199}}) {
            EXPECT_EQ(alpha(picture.at(x, y)), 0u) << x << ", " << y;
        }
    }
}

// The text plates' ribbons (2967 to 2980) are as high as the 36-high rows whose text they carry:
// see-through at their top and bottom rows (rows laid 30 apart stand apart), a band under the whole
// 20-high line the rows centre in them.
TEST_F(PlayerParts, TheRowsTextPlatesLeaveTheirTextsRoom)
{
    for (int32_t part = 2967; part <= 2980; ++part) {
        SCOPED_TRACE(part);
        const SLoaded piece = LoadPlayers(part);
        ASSERT_EQ(piece.rc.height, 36);
        for (int32_t x = 0; x < piece.rc.width; ++x) {
            EXPECT_EQ(alpha(piece.at(x, 0)), 0u) << x;
            EXPECT_EQ(alpha(piece.at(x, 35)), 0u) << x;
            for (int32_t y = 8; y < 28; ++y) {
                EXPECT_EQ(alpha(piece.at(x, y)), 255u) << x << ", " << y;
            }
        }
    }
}

// A list's check boxes (821 a line that can be chosen, 822 one chosen, 823 one that cannot be) are
// boxes in the player's set: clear at their corners, opaque inside, a dark tick only in the chosen one,
// the refused one grey; the slider's fill (892), tiled along the bar, is the same in every column,
// see-through above and below the track and gold over it.
TEST_F(PlayerParts, CheckBoxesShowTheirStateAndTheSliderFillTilesWithoutSeams)
{
    const auto grey = [](uint32_t p) { return (p & 0xFF) == (p >> 8 & 0xFF) && (p & 0xFF) == (p >> 16 & 0xFF); };
    const auto dark = [](uint32_t p) { return (p >> 24) == 255 && (p & 0xFF) + (p >> 8 & 0xFF) + (p >> 16 & 0xFF) < 300; };
    const int32_t group = nLoadGroupOf(821, EPartLook::PLAYER);
    ASSERT_GE(group, 0);
    const struct {
        int32_t nPart;
        bool bTicked;
        bool bGrey;
    } boxes[] = {{821, false, false}, {822, true, false}, {823, false, true}};
    for (const auto& box : boxes) {
        SCOPED_TRACE("part " + std::to_string(box.nPart));
        CREGION rc;
        const std::vector<uint32_t> pixels = Pixels(box.nPart, &rc);
        ASSERT_EQ(rc.width, 20);
        ASSERT_EQ(rc.height, 20);
        const auto at = [&](int32_t x, int32_t y) { return pixels[static_cast<size_t>(y) * rc.width + x]; };
        EXPECT_EQ(at(0, 0) >> 24, 0u);
        EXPECT_EQ(at(19, 19) >> 24, 0u);
        int32_t ticked = 0;
        for (int32_t y = 3; y < 17; ++y) {
            for (int32_t x = 3; x < 17; ++x) {
                EXPECT_EQ(at(x, y) >> 24, 255u);
                ticked += dark(at(x, y)) ? 1 : 0;
            }
        }
        EXPECT_EQ(ticked > 12, box.bTicked) << ticked;
        EXPECT_EQ(grey(at(4, 4)), box.bGrey);
    }
    CREGION rc;
    const std::vector<uint32_t> fill = Pixels(892, &rc);
    ASSERT_GE(rc.height, 24);
    for (int32_t y = 0; y < rc.height; ++y) {
        SCOPED_TRACE("row " + std::to_string(y));
        const uint32_t first = fill[static_cast<size_t>(y) * rc.width];
        for (int32_t x = 1; x < rc.width; ++x) {
            EXPECT_EQ(fill[static_cast<size_t>(y) * rc.width + x], first);
        }
        const bool track = y >= 8 && y < rc.height - 8;
        EXPECT_EQ(first >> 24, track ? 255u : 0u);
        if (track) {
            EXPECT_GT(first & 0xFF, first >> 16 & 0xFF);  // gold: more red than blue
        }
    }
    pGetPartsMgr()->UnLoad(static_cast<EG1T>(group), 0, nullptr);
}

// The slider's track (697 its left end, 698 the middle stretched between, 699 its right end), laid
// over the bar two pixels wider on each side than the fill: a rim of two opaque rows above and below
// the fill's rows (8 to 27) and two opaque columns at each end, see-through inside, so that the fill
// shows through it whichever is drawn on top; see-through above and below the rim, where the focus
// band is. An opaque panel there hid the fill.
TEST_F(PlayerParts, TheSliderTrackFramesTheFillAndLetsItShowThrough)
{
    const struct {
        int32_t nPart;
        int32_t nWidth;
        bool bLeftEnd;
        bool bRightEnd;
    } pieces[] = {{697, 12, true, false}, {698, 8, false, false}, {699, 12, false, true}};
    const SLoaded fill = LoadPlayers(892);
    ASSERT_EQ(fill.rc.height, 36);
    for (const auto& piece : pieces) {
        SCOPED_TRACE("part " + std::to_string(piece.nPart));
        const SLoaded track = LoadPlayers(piece.nPart);
        ASSERT_EQ(track.rc.width, piece.nWidth);
        ASSERT_EQ(track.rc.height, 36);
        for (int32_t y = 0; y < 36; ++y) {
            for (int32_t x = 0; x < piece.nWidth; ++x) {
                SCOPED_TRACE("pixel " + std::to_string(x) + ", " + std::to_string(y));
                const bool endRim = (piece.bLeftEnd && x < 2) || (piece.bRightEnd && x >= piece.nWidth - 2);
                const bool rimRow = y == 6 || y == 7 || y == 28 || y == 29;
                const bool corner = endRim && (y == 6 || y == 29) && (x == 0 || x == piece.nWidth - 1);
                const uint32_t a = alpha(track.at(x, y));
                if (y < 6 || y >= 30 || corner) {
                    EXPECT_EQ(a, 0u);
                } else if (rimRow || endRim) {
                    EXPECT_EQ(a, 255u);
                } else {
                    EXPECT_EQ(a, 0u);
                    EXPECT_EQ(alpha(fill.at(0, y)), 255u);  // the fill covers what the rim leaves open
                }
            }
        }
    }
    // The focus frame drawn over the focused slider's track (from its row 6, 30 high) is a band along
    // its edges: the fill shows inside it.
    for (int32_t part = 790; part <= 792; ++part) {
        SCOPED_TRACE("focus part " + std::to_string(part));
        const SLoaded focus = LoadPlayers(part);
        ASSERT_EQ(focus.rc.height, 30);
        EXPECT_EQ(alpha(focus.at(focus.rc.width / 2, 1)), 255u);
        EXPECT_EQ(alpha(focus.at(focus.rc.width / 2, 28)), 255u);
        for (int32_t y = 4; y < 26; ++y) {
            EXPECT_EQ(alpha(focus.at(focus.rc.width / 2, y)), 0u) << y;
        }
    }
}

// The play-point gauge's fill stands out of the base plate it is drawn over: opaque along its whole
// length, a bar lit blue from above, where the base plate is a dark panel.
TEST_F(PlayerParts, ThePlayPointGaugesFillStandsOutOfItsBase)
{
    const auto brightness = [](uint32_t p) { return (p & 0xFF) + (p >> 8 & 0xFF) + (p >> 16 & 0xFF); };
    const SLoaded fill = LoadPlayers(2202);
    const SLoaded base = LoadPlayers(2205);
    ASSERT_GE(fill.rc.height, 4);
    ASSERT_FALSE(base.pixels.empty());
    const uint32_t plate = base.at(base.rc.width / 2, base.rc.height / 2);
    for (const int32_t x : {0, fill.rc.width / 2, fill.rc.width - 1}) {
        SCOPED_TRACE("column " + std::to_string(x));
        for (int32_t y = 0; y < fill.rc.height; ++y) {
            EXPECT_EQ(fill.at(x, y) >> 24, 255u) << y;
        }
        const uint32_t lit = fill.at(x, 2);
        EXPECT_GT(lit >> 16 & 0xFF, lit & 0xFF);  // more blue than red
        EXPECT_GT(brightness(lit), brightness(plate) + 120);
    }
}

// The online gauges' base (its ends and middle, which a screen lays at their own height) is as high as
// the 24 rows of the fills that lie over it, in both sets, so that a fill stands in its base and not
// below a thin line of it; in the player's set the base is a rimmed track (nearly opaque from its top
// row to its bottom one, its rim along the sides each piece has) and the brave change's fill a lit bar.
TEST_F(PlayerParts, TheOnlineGaugesBaseIsAsHighAsTheFillsOverIt)
{
    const SGroupedPart cases[] = {
        {113, 2204, 4, 24}, {113, 2205, 8, 24}, {113, 2206, 4, 24}, {117, 2217, 0, 0}, {112, 2202, 0, 0},
    };
    ExpectGroupedInBothLooks(cases);
    const SLoaded left = LoadPlayers(2204);
    const SLoaded middle = LoadPlayers(2205);
    const SLoaded right = LoadPlayers(2206);
    ASSERT_EQ(middle.rc.height, 24);
    for (int32_t y = 1; y < 23; ++y) {
        EXPECT_GT(alpha(middle.at(middle.rc.width / 2, y)), 200u) << y;
        EXPECT_EQ(alpha(left.at(0, y)), 255u) << y;
        EXPECT_EQ(alpha(right.at(right.rc.width - 1, y)), 255u) << y;
    }
    // The rim runs along the track's outer sides only: the middle's ends are the track's inside.
    EXPECT_LT(sum(middle.at(0, 12)), sum(middle.at(middle.rc.width / 2, 1)));
    EXPECT_EQ(middle.at(0, 12), middle.at(middle.rc.width - 1, 12));
    EXPECT_NE(left.at(0, 12), left.at(left.rc.width - 1, 12));
    for (const int32_t fillPart : {2202, 2217}) {
        SCOPED_TRACE("fill " + std::to_string(fillPart));
        const SLoaded fill = LoadPlayers(fillPart);
        ASSERT_GE(fill.rc.height, 4);
        const uint32_t lit = fill.at(fill.rc.width / 2, 2);
        EXPECT_GT(blue(lit), red(lit));
        EXPECT_GT(sum(lit), sum(middle.at(middle.rc.width / 2, 12)) + 120);
    }
}

// The card acquisition's banner over the new card and the brave change's title-change banners are
// lettered plates at half the regions they are drawn over, see-through at their corners so that what
// they lie over shows round them (not a flat block over the card); the lights that fly onto the card,
// glow on the brave gauge and meet in a fusion are glows, bright in the middle and see-through at the
// edges, in the player's set.
TEST_F(PlayerParts, TheNewCardAndTitleBannersAreLetteredAndTheLightsGlow)
{
    const SGroupedPart cases[] = {
        {149, content_builder::kNewCardBanner, 240, 120}, {149, content_builder::kTitleFallBanner, 216, 90},
        {149, content_builder::kTitleRiseBanner, 216, 90}, {149, content_builder::kCardLight, 48, 48},
        {149, content_builder::kFusionLight, 154, 216},
    };
    ExpectGroupedInBothLooks(cases);
    std::set<uint32_t> middles;
    for (const int32_t part : {content_builder::kNewCardBanner, content_builder::kTitleFallBanner,
                               content_builder::kTitleRiseBanner}) {
        SCOPED_TRACE("banner " + std::to_string(part));
        const SLoaded banner = LoadPlayers(part);
        ASSERT_FALSE(banner.pixels.empty());
        EXPECT_EQ(alpha(banner.at(0, 0)), 0u);
        EXPECT_EQ(alpha(banner.at(banner.rc.width / 2, banner.rc.height / 2 + banner.rc.height / 4 + 8)), 255u);
        // Lettered: its middle row holds light letters and the plate between them.
        std::set<uint32_t> colours;
        for (int32_t x = banner.rc.width / 4; x < banner.rc.width * 3 / 4; ++x) {
            colours.insert(banner.at(x, banner.rc.height / 2));
        }
        EXPECT_GE(colours.size(), 3u);
        middles.insert(banner.at(4 + banner.rc.width / 8, banner.rc.height / 2));
    }
    EXPECT_GE(middles.size(), 2u);  // the rise and the fall are told apart
    for (const int32_t part : {content_builder::kCardLight, content_builder::kFusionLight}) {
        SCOPED_TRACE("light " + std::to_string(part));
        const SLoaded light = LoadPlayers(part);
        ASSERT_FALSE(light.pixels.empty());
        EXPECT_EQ(alpha(light.at(0, 0)), 0u);
        EXPECT_EQ(alpha(light.at(light.rc.width / 2, 0)), 0u);
        EXPECT_GT(alpha(light.at(light.rc.width / 2, light.rc.height / 2)), 200u);
        EXPECT_GT(sum(light.at(light.rc.width / 2, light.rc.height / 2)), 600);
    }
}

// The volume gauges' segments are lit blue bars with the gaps between them see-through, so that the
// rimmed track they lie on shows round every one; the focused gauge's frame, drawn over all of them, is
// a band round the gauge that hides none of them.
TEST_F(PlayerParts, TheVolumeGaugesSegmentsAreLitBarsApartOnARimmedTrack)
{
    const SLoaded base = LoadPlayers(content_builder::kVolumeGaugeBasePart);
    ASSERT_EQ(base.rc.width, 444);
    ASSERT_EQ(base.rc.height, 36);
    const SLoaded focus = LoadPlayers(content_builder::kVolumeGaugeFocusPart);
    ASSERT_EQ(focus.rc.width, 444);
    ASSERT_EQ(focus.rc.height, 36);
    EXPECT_EQ(alpha(focus.at(1, 18)), 255u);
    EXPECT_EQ(alpha(focus.at(222, 1)), 255u);
    for (int32_t x = 6; x < 438; ++x) {
        EXPECT_EQ(alpha(focus.at(x, 18)), 0u) << x;
    }
    EXPECT_EQ(alpha(base.at(1, 18)), 255u);
    EXPECT_GT(sum(base.at(1, 18)), sum(base.at(200, 18)) + 200);  // a light rim round a dark track
    for (int32_t part = content_builder::kVolumeSegmentFirst; part <= content_builder::kVolumeSegmentLast; ++part) {
        SCOPED_TRACE("part " + std::to_string(part));
        const SLoaded segment = LoadPlayers(part);
        ASSERT_GE(segment.rc.width, 8);
        const uint32_t lit = segment.at(segment.rc.width / 2, segment.rc.height / 2);
        EXPECT_EQ(alpha(lit), 255u);
        EXPECT_GT(blue(lit), red(lit));
        EXPECT_GT(sum(lit), sum(base.at(200, 18)) + 120);
        for (const auto& [x, y] : {std::pair{0, segment.rc.height / 2}, std::pair{segment.rc.width - 1, segment.rc.height / 2},
                                   std::pair{segment.rc.width / 2, 0}, std::pair{segment.rc.width / 2, segment.rc.height - 1}}) {
            EXPECT_EQ(alpha(segment.at(x, y)), 0u) << x << ", " << y;
        }
    }
}

// The troop arms' icon sheets are read in square cells (20 pixels large, 16 small; column by arm, row
// by battle colour): each cell of the player's sheets is a roundel, opaque at its middle and clear at
// its corners; the rows' colours differ; the arms' columns carry a light sign, the first none.
TEST_F(PlayerParts, TheArmsSheetsHoldARoundelInEveryCell)
{
    const struct {
        int32_t nPart;
        int32_t nCell;
    } sheets[] = {{5043, 20}, {5044, 16}};
    for (const auto& sheet : sheets) {
        SCOPED_TRACE("part " + std::to_string(sheet.nPart));
        const int32_t group = nLoadGroupOf(sheet.nPart, EPartLook::PLAYER);
        ASSERT_GE(group, 0);
        CREGION rc;
        const std::vector<uint32_t> pixels = Pixels(sheet.nPart, &rc);
        ASSERT_EQ(rc.width, 18 * sheet.nCell);
        ASSERT_EQ(rc.height, 4 * sheet.nCell);
        auto at = [&](int32_t x, int32_t y) { return pixels[static_cast<size_t>(y) * rc.width + x]; };
        auto light = [](uint32_t p) { return (p & 0xFF) > 200 && (p >> 8 & 0xFF) > 200 && (p >> 16 & 0xFF) > 180; };
        uint32_t middles[4] = {};
        for (int32_t row = 0; row < 4; ++row) {
            for (int32_t column = 0; column < 18; ++column) {
                SCOPED_TRACE("cell " + std::to_string(column) + ", " + std::to_string(row));
                const int32_t x0 = column * sheet.nCell;
                const int32_t y0 = row * sheet.nCell;
                EXPECT_EQ(at(x0, y0) >> 24, 0u);
                EXPECT_EQ(at(x0 + sheet.nCell - 1, y0 + sheet.nCell - 1) >> 24, 0u);
                int32_t signs = 0;
                for (int32_t y = y0 + sheet.nCell / 4; y < y0 + sheet.nCell * 3 / 4; ++y) {
                    for (int32_t x = x0 + sheet.nCell / 4; x < x0 + sheet.nCell * 3 / 4; ++x) {
                        EXPECT_EQ(at(x, y) >> 24, 255u);
                        signs += light(at(x, y)) ? 1 : 0;
                    }
                }
                if (column == 0) {
                    EXPECT_EQ(signs, 0);
                    middles[row] = at(x0 + sheet.nCell / 2, y0 + sheet.nCell / 2);
                } else {
                    EXPECT_GT(signs, 0);
                }
            }
        }
        for (int32_t a = 0; a < 4; ++a) {
            for (int32_t b = a + 1; b < 4; ++b) {
                EXPECT_NE(middles[a], middles[b]) << a << " " << b;
            }
        }
        pGetPartsMgr()->UnLoad(static_cast<EG1T>(group), 0, nullptr);
    }
}

// The frames drawn over what they frame stay see-through in the middle in the player's look, where
// the id-coded set leaves them so; a dialog frame's middle piece is filled (its text stands on it).
// Every frame's top-left corner piece draws the frame's rim: its outer column differs from its inner
// corner, and a filled frame's rim is gold inside its outline, so that the window reads as a bordered
// panel and not as a flat fill.
TEST_F(PlayerParts, FramesKeepTheirSeeThroughMiddlesAndDrawARim)
{
    const struct {
        int32_t nGroup;
        int32_t nMiddle;
        bool bSeeThrough;
    } cases[] = {
        {22, 355, true},   {295, 5274, true}, {276, 4681, true},  {79, 728, false},
        {33, 442, false},  {78, 719, false},  {101, 1586, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("part " + std::to_string(c.nMiddle));
        LoadSampleGroup(c.nGroup, EPartLook::PLAYER);
        CREGION rc;
        const std::vector<uint32_t> pixels = Pixels(c.nMiddle, &rc);
        ASSERT_FALSE(pixels.empty());
        for (const uint32_t p : pixels) {
            ASSERT_EQ((p >> 24) == 0, c.bSeeThrough);
        }
        CREGION corner;
        const std::vector<uint32_t> cornerPixels = Pixels(c.nMiddle - 4, &corner);
        ASSERT_EQ(cornerPixels.size(), static_cast<size_t>(corner.width) * corner.height);
        ASSERT_GE(std::min(corner.width, corner.height), 4);
        auto at = [&](int32_t x, int32_t y) { return cornerPixels[static_cast<size_t>(y) * corner.width + x]; };
        const uint32_t outer = at(0, corner.height / 2);
        EXPECT_NE(outer >> 24, 0u);
        EXPECT_NE(outer, at(corner.width - 1, corner.height - 1));
        if (!c.bSeeThrough) {
            const uint32_t rim = at(1, corner.height / 2);
            EXPECT_GT(red(rim), blue(rim) + 60);
        }
        pGetPartsMgr()->UnLoad(static_cast<EG1T>(c.nGroup), 0, nullptr);
    }
}

// The windows a screen stretches over its own size stretch without seams in the player's look: the
// nine-piece frames of the council's side panels, the duel's centre panel and the mini-map, and the
// battle command bars' backgrounds, each a flat fill inside a gold rim (a fill shaded down the part
// would stretch into bands); the officer buttons' leadership plate is lettered before the digits the
// button draws over it, and clear where they stand.
TEST_F(PlayerParts, StretchedWindowsAreFlatInsideTheirRimAndTheLeadershipPlateIsLettered)
{
    const struct {
        int32_t nGroup;
        int32_t nPart;
        int32_t nInset;  // the rim's width and, for a whole panel, a block-compression block's
    } cases[] = {
        {69, 680, 0}, {81, 812, 0}, {259, 4624, 0}, {69, 676, 4}, {135, 0x932, 8}, {135, 0x935, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("part " + std::to_string(c.nPart));
        LoadSampleGroup(c.nGroup, EPartLook::PLAYER);
        CREGION rc;
        const std::vector<uint32_t> pixels = Pixels(c.nPart, &rc);
        ASSERT_EQ(pixels.size(), static_cast<size_t>(rc.width) * rc.height);
        const auto at = [&](int32_t x, int32_t y) { return pixels[static_cast<size_t>(y) * rc.width + x]; };
        const uint32_t fill = at(rc.width - 1 - c.nInset / 2, rc.height - 1 - c.nInset / 2);
        for (int32_t y = c.nInset; y < rc.height - c.nInset / 2; ++y) {
            for (int32_t x = c.nInset; x < rc.width - c.nInset / 2; ++x) {
                ASSERT_EQ(at(x, y), fill) << "at " << x << ", " << y;
            }
        }
        if (c.nInset != 0) {
            // The rim inside the outline is gold.
            const uint32_t rim = at(1, rc.height / 2);
            EXPECT_GT(red(rim), blue(rim) + 60);
        }
        pGetPartsMgr()->UnLoad(static_cast<EG1T>(c.nGroup), 0, nullptr);
    }
    LoadSampleGroup(135, EPartLook::PLAYER);
    CREGION rc;
    const std::vector<uint32_t> plate = Pixels(2359, &rc);
    ASSERT_EQ(rc.width, 52);
    ASSERT_EQ(rc.height, 20);
    ASSERT_EQ(plate.size(), static_cast<size_t>(rc.width) * rc.height);
    // The button draws its digits from the plate's column 22.
    constexpr int32_t kDigitsX = 22;
    uint32_t before = 0;
    uint32_t under = 0;
    for (int32_t y = 0; y < rc.height; ++y) {
        for (int32_t x = 0; x < rc.width; ++x) {
            const uint32_t p = plate[static_cast<size_t>(y) * rc.width + x];
            if (std::min({red(p), green(p), blue(p)}) > 150) {
                ++(x < kDigitsX ? before : under);
            }
        }
    }
    EXPECT_GT(before, 12u) << "the plate's label is lettered";
    EXPECT_EQ(under, 0u) << "the digits' columns stay clear";
    pGetPartsMgr()->UnLoad(static_cast<EG1T>(135), 0, nullptr);
}

// Every window of nine pieces the player's set paints (a group of its own nine parts, or a frame row
// of the table) is drawn as a frame that a screen can stretch over its window: its middle one flat
// fill, its corner and side pieces rimmed on their outer sides only, so that the middle row and
// column join the middle without a seam. A set painted as nine whole parts would be a flat box
// without a rim (small pieces) or a grid of rimmed tiles (large ones).
TEST_F(PlayerParts, EveryNinePieceWindowIsARimmedFrameThatStretchesWithoutSeams)
{
    std::vector<int32_t> firsts;
    for (const content_builder::SSampleUiGroup& g : content_builder::kSampleUiGroups) {
        // The card presentation's nine pictures are whole cards, a glow, plates and a shine, no window.
        if (g.uiLastPart - g.uiFirstPart + 1 == 9 && !content_builder::bIsCardRevealPart(static_cast<int32_t>(g.uiFirstPart))) {
            firsts.push_back(static_cast<int32_t>(g.uiFirstPart));
        }
    }
    for (const content_builder::SPlayerPart& row : content_builder::PlayerPartTable()) {
        if (row.eRole == content_builder::EPartRole::FRAME_PANEL) {
            ASSERT_EQ((row.nLast - row.nFirst + 1) % 9, 0) << "the frame row from " << row.nFirst;
            for (int32_t first = row.nFirst; first < row.nLast; first += 9) {
                firsts.push_back(first);
            }
        }
    }
    std::sort(firsts.begin(), firsts.end());
    firsts.erase(std::unique(firsts.begin(), firsts.end()), firsts.end());
    int32_t checked = 0;
    for (const int32_t first : firsts) {
        if (!content_builder::bIsPaintedSampleUiPart(first + 4)) {
            continue;  // drawn whole by a builder of its own
        }
        SCOPED_TRACE("the frame from part " + std::to_string(first));
        std::vector<SLoaded> pieces;
        for (int32_t part = first; part < first + 9; ++part) {
            pieces.push_back(LoadPlayers(part));
            ASSERT_FALSE(pieces.back().pixels.empty());
            ASSERT_GE(std::min(pieces.back().rc.width, pieces.back().rc.height), 8);
        }
        const SLoaded& middle = pieces[4];
        const uint32_t fill = middle.at(0, 0);
        if (alpha(fill) == 0) {
            continue;  // a cursor or focus frame, see-through inside (tested with the frames)
        }
        ++checked;
        for (const uint32_t p : middle.pixels) {
            ASSERT_EQ(p, fill) << "the middle is one flat fill";
        }
        for (int32_t piece = 0; piece < 9; ++piece) {
            if (piece == 4) {
                continue;
            }
            SCOPED_TRACE("piece " + std::to_string(piece));
            const SLoaded& p = pieces[piece];
            const int32_t w = p.rc.width;
            const int32_t h = p.rc.height;
            const int32_t column = piece % 3;
            const int32_t line = piece / 3;
            // On each outer side, the piece's edge pixel is no fill (an outline and a rim).
            if (column == 0) {
                EXPECT_NE(p.at(0, h / 2), fill) << "rimmed on the left";
            }
            if (column == 2) {
                EXPECT_NE(p.at(w - 1, h / 2), fill) << "rimmed on the right";
            }
            if (line == 0) {
                EXPECT_NE(p.at(w / 2, 0), fill) << "rimmed on top";
            }
            if (line == 2) {
                EXPECT_NE(p.at(w / 2, h - 1), fill) << "rimmed below";
            }
            // Towards the middle the piece is the fill up to its inner edge.
            const int32_t innerX = column == 0 ? w - 1 : 0;
            const int32_t innerY = line == 0 ? h - 1 : 0;
            EXPECT_EQ(p.at(column == 1 ? w / 2 : innerX, line == 1 ? h / 2 : innerY), fill) << "joins the middle";
        }
    }
    EXPECT_GT(checked, 20);
}

// The marker plates' kinds are told apart at a glance: each kind's fill differs from every other's,
// a held skill's plate (38) has the gold rim and a lacking one's (42) a grey one, and every caption
// colour a screen writes on a kind (its default, and the officer lists' and cards' others) stands
// out from its fill.
TEST_F(PlayerParts, TheMarkerPlatesKindsAreToldApartAndTheirCaptionsRead)
{
    const struct {
        int32_t nKind;
        int32_t nFirst;
        int32_t nOtherColour;  // -1: none but the kind's default
    } kinds[] = {
        {33, 438, -1}, {34, 447, -1}, {35, 456, 49}, {36, 465, -1}, {37, 474, -1}, {38, 483, 49},
        {39, 492, -1}, {40, 501, -1}, {41, 510, -1}, {42, 519, 4},  {43, 528, -1},
    };
    // The relative luminance of an 8-bit sRGB colour.
    const auto luminance = [](int32_t r, int32_t g, int32_t b) {
        const auto lin = [](int32_t c) {
            const double v = c / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
    };
    std::vector<uint32_t> fills;
    for (const auto& k : kinds) {
        SCOPED_TRACE("kind " + std::to_string(k.nKind));
        const SLoaded middle = LoadPlayers(k.nFirst + 4);
        ASSERT_FALSE(middle.pixels.empty());
        const uint32_t fill = middle.at(0, 0);
        for (size_t other = 0; other < fills.size(); ++other) {
            const int32_t apart = std::abs(red(fill) - red(fills[other])) + std::abs(green(fill) - green(fills[other])) +
                                  std::abs(blue(fill) - blue(fills[other]));
            EXPECT_GE(apart, 36) << "the fill of kind " << kinds[other].nKind << " is all but the same";
        }
        fills.push_back(fill);
        const double ground = luminance(red(fill), green(fill), blue(fill));
        std::vector<EFontColor> colours{CMarkerView::eGetDefaultColour(static_cast<EG1T>(k.nKind))};
        if (k.nOtherColour >= 0) {
            colours.push_back(static_cast<EFontColor>(k.nOtherColour));
        }
        for (const EFontColor colour : colours) {
            const uint32_t text = dwGetColor(colour);
            const double letters = luminance(static_cast<int32_t>(text >> 16 & 0xFF),
                                             static_cast<int32_t>(text >> 8 & 0xFF), static_cast<int32_t>(text & 0xFF));
            EXPECT_GE((std::max(letters, ground) + 0.05) / (std::min(letters, ground) + 0.05), 3.5)
                << "caption colour " << static_cast<int32_t>(colour);
        }
        const SLoaded left = LoadPlayers(k.nFirst + 3);
        const uint32_t rim = left.at(1, left.rc.height / 2);
        if (k.nKind == 38) {
            EXPECT_GT(red(rim), blue(rim) + 60) << "a held skill's rim is gold";
        }
        if (k.nKind == 42) {
            EXPECT_LT(std::abs(red(rim) - blue(rim)), 16) << "a lacking skill's rim is grey";
        }
    }
}

// The campaign's difficulty stars: a star is gold in the middle and see-through at its corners, so
// that it lies over the frame; the frame is a dark plate with a dim star in each fifth of its width,
// lighter than the plate, so that an empty slot still reads as a star.
TEST_F(PlayerParts, TheDifficultyStarsAreStarsOverAFrameOfFive)
{
    const SLoaded star = LoadPlayers(5817);
    const int32_t side = star.rc.height;
    ASSERT_EQ(star.rc.width, side);
    ASSERT_GE(side, 16);
    const uint32_t middle = star.at(side / 2, side / 2 + 1);
    EXPECT_EQ(alpha(middle), 255u);
    EXPECT_GT(red(middle), blue(middle) + 60) << "the star is gold";
    for (const auto& [x, y] : {std::pair{0, 0}, {side - 1, 0}, {0, side - 1}, {side - 1, side - 1}, {side / 2, side - 1}}) {
        EXPECT_EQ(alpha(star.at(x, y)), 0u) << "round the star at " << x << ", " << y;
    }
    const SLoaded frame = LoadPlayers(5818);
    const int32_t slot = frame.rc.height;
    ASSERT_EQ(frame.rc.width, 5 * slot);
    for (int32_t k = 0; k < 5; ++k) {
        SCOPED_TRACE("slot " + std::to_string(k));
        const uint32_t inside = frame.at(slot * k + slot / 2, slot / 2 + 1);
        const uint32_t plate = frame.at(slot * k + 2, 2);
        EXPECT_EQ(alpha(plate), 255u);
        EXPECT_GT(sum(inside), sum(plate) + 60) << "a dim star in the slot";
    }
}

// The battle mini-map draws its marks from cells at fixed offsets into its parts (the icons at
// 20 x column and by the fort's kind, the dots 8 apart, the view frame's corners at 0 and 24, the
// highlight's frames 40 apart): each sheet is as wide as the cells it reads, and every cell holds a
// mark over a see-through ground (a part narrower than the offsets shows its neighbours in the sheet,
// plain fills, instead). The headquarters read blue for the player's side and red for the other; a
// fort, a fallen fort and each kind of camp differ; the dots' four battle colours differ; each corner
// is an L along its outer sides, clear inside the frame.
TEST_F(PlayerParts, TheMiniMapsSheetsHoldAMarkInEveryCellItReads)
{
    namespace cb = content_builder;
    // Each sheet's size, its cells (width, count), the least ink of a cell (pixels at least half
    // covered) and a point of each cell that lies clear of its mark.
    const struct {
        int32_t nPart;
        int32_t nWidth;
        int32_t nHeight;
        int32_t nCell;
        int32_t nCells;
        int32_t nMinInk;
        int32_t nClearX;
        int32_t nClearY;
    } sheets[] = {
        {cb::kMiniMapIconPart, 300, 20, 20, 15, 40, 0, 0},       {cb::kMiniMapDotPart, 29, 5, 8, 4, 5, 0, 0},
        {cb::kMiniMapHighlightPart, 200, 40, 40, 5, 100, 20, 20}, {cb::kMiniMapCornerPart, 36, 36, 36, 1, 4 * 30, 18, 18},
        {cb::kMiniMapFlarePart, 16, 16, 16, 1, 60, 0, 0},         {cb::kMiniMapAlertPart, 32, 32, 32, 1, 100, 16, 16},
    };
    std::map<int32_t, SLoaded> loaded;
    for (const auto& sheet : sheets) {
        SCOPED_TRACE("part " + std::to_string(sheet.nPart));
        const SLoaded& part = loaded[sheet.nPart] = LoadPlayers(sheet.nPart);
        ASSERT_EQ(part.rc.width, sheet.nWidth);
        ASSERT_EQ(part.rc.height, sheet.nHeight);
        for (int32_t cell = 0; cell < sheet.nCells; ++cell) {
            int32_t ink = 0;
            for (int32_t y = 0; y < sheet.nHeight; ++y) {
                for (int32_t x = cell * sheet.nCell; x < std::min(cell * sheet.nCell + sheet.nCell, sheet.nWidth); ++x) {
                    ink += alpha(part.at(x, y)) >= 128 ? 1 : 0;
                }
            }
            EXPECT_GE(ink, sheet.nMinInk) << "cell " << cell << " is empty";
            EXPECT_EQ(alpha(part.at(cell * sheet.nCell + sheet.nClearX, sheet.nClearY)), 0u)
                << "cell " << cell << " is not see-through round its mark";
        }
    }
    // The icons: a cell's look as the pattern of its pixels (clear, dark, coloured, light), and its
    // colour summed.
    const SLoaded& icons = loaded[cb::kMiniMapIconPart];
    const auto cellInk = [&icons](int32_t cell) {
        std::vector<int32_t> ink;
        std::array<int32_t, 3> colour{};
        for (int32_t y = 0; y < 20; ++y) {
            for (int32_t x = cell * 20; x < cell * 20 + 20; ++x) {
                const uint32_t p = icons.at(x, y);
                ink.push_back(alpha(p) < 255 ? 0 : sum(p) < 150 ? 1 : sum(p) < 600 ? 2 : 3);
                if (alpha(p) == 255) {
                    colour = {colour[0] + red(p), colour[1] + green(p), colour[2] + blue(p)};
                }
            }
        }
        return std::pair{ink, colour};
    };
    const auto [ownHq, ownHqColour] = cellInk(0);
    const auto otherHqColour = cellInk(1).second;
    EXPECT_GT(ownHqColour[2], ownHqColour[0] * 3 / 2) << "the player's headquarters is not blue";
    EXPECT_GT(otherHqColour[0], otherHqColour[2] * 3 / 2) << "the other side's headquarters is not red";
    // Column 0 of each kind at the offsets the mini-map reads (100 spear camp, 140 bow camp, 180 horse
    // camp, 220 fort, 260 fallen fort, 40 a fallen camp) beside the headquarters: every look its own.
    std::vector<std::vector<int32_t>> looks = {ownHq};
    for (const int32_t offset : {100, 140, 180, 220, 260, 40}) {
        const std::vector<int32_t> look = cellInk(offset / 20).first;
        EXPECT_EQ(std::count(looks.begin(), looks.end(), look), 0) << "the icon at " << offset << " repeats another";
        looks.push_back(look);
    }
    const SLoaded& dots = loaded[cb::kMiniMapDotPart];
    std::vector<uint32_t> dotColours;
    for (int32_t k = 0; k < 4; ++k) {
        const uint32_t middle = dots.at(8 * k + 2, 2);
        EXPECT_EQ(std::count(dotColours.begin(), dotColours.end(), middle), 0) << "dot " << k;
        dotColours.push_back(middle);
        if (k < 3) {
            EXPECT_EQ(alpha(dots.at(8 * k + 6, 2)), 0u) << "no gap after dot " << k;
        }
    }
    const SLoaded& corners = loaded[cb::kMiniMapCornerPart];
    for (const auto& [x, y] : {std::pair{0, 0}, {24, 0}, {0, 24}, {24, 24}}) {
        SCOPED_TRACE("the corner at " + std::to_string(x) + ", " + std::to_string(y));
        // The corner's outer sides are inked, the frame's inside of it clear.
        const int32_t outerX = x == 0 ? 1 : 34;
        const int32_t outerY = y == 0 ? 1 : 34;
        EXPECT_EQ(alpha(corners.at(outerX, y + 6)), 255u);
        EXPECT_EQ(alpha(corners.at(x + 6, outerY)), 255u);
        EXPECT_EQ(alpha(corners.at(x == 0 ? 9 : 26, y == 0 ? 9 : 26)), 0u);
    }
}

// A unit's route signs stand on their point (27 pixels from their left, 74 from their top): the
// destination flag a pole up from the point with a red pennant flying right from its top, the way-point
// sign a low peg; both clear above and beside them. The unit icon's enemy signs: a badge of each force
// colour (the unit plates' four, told apart) with light blades on it, and a ring of it, see-through at
// their corners.
TEST_F(PlayerParts, TheRouteSignsAndEnemySignsAreMarksNotPanels)
{
    namespace cb = content_builder;
    const SLoaded flag = LoadPlayers(cb::kDestinationFlagPart);
    ASSERT_EQ(flag.rc.width, 54);
    ASSERT_EQ(flag.rc.height, 80);
    for (const int32_t y : {20, 40, 60, 70}) {
        EXPECT_EQ(alpha(flag.at(cb::kRouteSignFootX, y)), 255u) << "no pole at row " << y;
    }
    const uint32_t cloth = flag.at(cb::kRouteSignFootX + 10, 18);
    EXPECT_GT(red(cloth), 2 * green(cloth)) << "the pennant is not red";
    for (const auto& [x, y] : {std::pair{2, 2}, {8, 40}, {45, 50}, {cb::kRouteSignFootX + 10, 50}}) {
        EXPECT_EQ(alpha(flag.at(x, y)), 0u) << "the flag's ground at " << x << ", " << y;
    }
    const SLoaded peg = LoadPlayers(cb::kWayPointSignPart);
    ASSERT_EQ(peg.rc.width, 54);
    ASSERT_EQ(peg.rc.height, 80);
    EXPECT_EQ(alpha(peg.at(cb::kRouteSignFootX, 68)), 255u) << "no peg over the point";
    EXPECT_EQ(alpha(peg.at(cb::kRouteSignFootX, 30)), 0u) << "the way-point sign stands as high as the flag";
    std::vector<uint32_t> badges;
    for (int32_t part = cb::kEnemySignFirst; part <= cb::kEnemySignLast; ++part) {
        SCOPED_TRACE("part " + std::to_string(part));
        const SLoaded sign = LoadPlayers(part);
        ASSERT_EQ(sign.rc.width, 16);
        ASSERT_EQ(sign.rc.height, 16);
        EXPECT_EQ(alpha(sign.at(0, 0)), 0u) << "a square, not a round";
        if (part < cb::kEnemySignFirst + 4) {
            const uint32_t fill = sign.at(8, 3);
            EXPECT_EQ(alpha(fill), 255u);
            EXPECT_EQ(std::count(badges.begin(), badges.end(), fill), 0) << "two force colours alike";
            badges.push_back(fill);
            EXPECT_GT(sum(sign.at(8, 8)), sum(fill) + 100) << "no light blades in the badge";
        } else {
            EXPECT_GT(alpha(sign.at(8, 2)), 0u) << "no ring";
            EXPECT_EQ(alpha(sign.at(8, 8)), 0u) << "the ring's middle is not clear";
        }
    }
}

// The expedition's destination pictures: each province's picture a map of the land as large as the
// button's picture region, the province's own land lit (lighter than the dimmed rest, a gold border
// round it), each province holding cities of the realm; the lit land lies where the province's name
// says (north of the southern one in its column, the western, middle and eastern of each row in that
// order from the left), so that no two pictures are alike. The picture's foot, where the button's
// caption begins, is clear under a closed rim: the caption's letters stand on the button's paper.
TEST_F(PlayerParts, EachDestinationPictureLightsItsProvinceWhereItLies)
{
    namespace cb = content_builder;
    // Province, its column from the west and its row from the north.
    struct SPlace {
        int32_t nProvince;
        int32_t nColumn;
        int32_t nRow;
    };
    constexpr SPlace kPlaces[] = {{2, 0, 0}, {1, 1, 0}, {0, 2, 0}, {5, 0, 1}, {4, 1, 1}, {3, 2, 1}};
    double litX[2][3] = {};
    double litY[2][3] = {};
    for (const SPlace& place : kPlaces) {
        SCOPED_TRACE("province " + std::to_string(place.nProvince));
        int32_t cities = 0;
        for (int32_t c = 0; c < cb::kLandCityNum; ++c) {
            cities += cb::nLandCityProvince(c) == place.nProvince ? 1 : 0;
        }
        EXPECT_GE(cities, 2) << "an expedition there finds no city to go to";
        const SLoaded picture = LoadPlayers(cb::kProvincePictureFirst + place.nProvince);
        ASSERT_EQ(picture.rc.width, cb::kProvincePictureSize.uiWidth);
        ASSERT_EQ(picture.rc.height, cb::kProvincePictureSize.uiHeight);
        int64_t lit = 0;
        int64_t litSum = 0;
        int64_t dim = 0;
        int64_t dimSum = 0;
        int32_t border = 0;
        double sx = 0;
        double sy = 0;
        for (int32_t y = 2; y < picture.rc.height - 2; ++y) {
            for (int32_t x = 2; x < picture.rc.width - 2; ++x) {
                const uint32_t p = picture.at(x, y);
                const uint8_t share = cb::byProvinceShare(place.nProvince, cb::kProvincePictureSize, x, y);
                if (share == 255) {
                    ++lit;
                    litSum += sum(p);
                    sx += x;
                    sy += y;
                } else if (share == 0) {
                    ++dim;
                    dimSum += sum(p);
                }
                const cb::SPartColour& gold = cb::kProvinceBorderColour;
                border += std::abs(red(p) - gold.r) + std::abs(green(p) - gold.g) + std::abs(blue(p) - gold.b) < 60 ? 1 : 0;
            }
        }
        const int32_t foot = picture.rc.height - cb::kProvincePictureCaptionRows;
        int32_t covered = 0;
        int32_t open = 0;
        for (int32_t x = 0; x < picture.rc.width; ++x) {
            for (int32_t y = foot; y < picture.rc.height; ++y) {
                covered += alpha(picture.at(x, y)) != 0 ? 1 : 0;
            }
            open += alpha(picture.at(x, foot - 1)) != 255 ? 1 : 0;
        }
        EXPECT_EQ(covered, 0) << "the picture lies under the caption's letters";
        EXPECT_EQ(open, 0) << "the picture's rim is open above the caption";
        ASSERT_GT(lit, 400) << "the province's land is not in its picture";
        ASSERT_GT(dim, lit) << "the rest of the land is not in the picture";
        EXPECT_GT(litSum / lit, dimSum / dim + 90) << "the province is not lit against the rest";
        EXPECT_GT(border, 60) << "no gold border round the province";
        litX[place.nRow][place.nColumn] = sx / static_cast<double>(lit);
        litY[place.nRow][place.nColumn] = sy / static_cast<double>(lit);
    }
    for (int32_t row = 0; row < 2; ++row) {
        EXPECT_LT(litX[row][0], litX[row][1]) << "row " << row;
        EXPECT_LT(litX[row][1], litX[row][2]) << "row " << row;
    }
    for (int32_t column = 0; column < 3; ++column) {
        EXPECT_LT(litY[0][column], litY[1][column]) << "column " << column;
    }
}

// The campaign map's roads: each part as large as its road's rectangle, a path along one diagonal
// (opaque at its quarter points) and the ground clear beside it (at the other diagonal's quarter
// points), the path's two ends under stage panels, so that the path runs from one stage to another.
TEST_F(PlayerParts, EachCampaignRoadIsAPathBetweenTwoStagePanels)
{
    namespace cb = content_builder;
    for (int32_t road = 0; road < kCampaignMapRoadNum; ++road) {
        SCOPED_TRACE("road " + std::to_string(road));
        const CREGION& rc = kCampaignMapRoad[road];
        const SLoaded picture = LoadPlayers(cb::kCampaignRoadFirst + road);
        ASSERT_EQ(picture.rc.width, rc.width);
        ASSERT_EQ(picture.rc.height, rc.height);
        const bool down = cb::bCampaignRoadRunsDown(road);
        const auto onPath = [&](int32_t q) {
            const int32_t x = rc.width * q / 4;
            return std::pair{x, down ? rc.height * q / 4 : rc.height - 1 - rc.height * q / 4};
        };
        for (const int32_t q : {1, 3}) {
            const auto [x, y] = onPath(q);
            EXPECT_EQ(alpha(picture.at(x, y)), 255u) << "no path at " << x << ", " << y;
            EXPECT_EQ(alpha(picture.at(rc.width - 1 - x, y)), 0u) << "the ground is covered at " << rc.width - 1 - x << ", " << y;
        }
        // The path's ends: the rectangle's corners on its diagonal, each under a stage panel.
        for (const auto& [cx, cy] : {std::pair{rc.x, down ? rc.y : rc.y + rc.height}, {rc.x + rc.width, down ? rc.y + rc.height : rc.y}}) {
            bool under = false;
            for (const CNPOINT& panel : kCampaignMapPanel) {
                under = under || (cx >= panel.x - 12 && cx <= panel.x + kCampaignMapPanelSize + 12 && cy >= panel.y - 12 &&
                                  cy <= panel.y + kCampaignMapPanelSize + 12);
            }
            EXPECT_TRUE(under) << "the path ends at " << cx << ", " << cy << " under no stage";
        }
    }
}

// The campaign stage panels' pictures: each stage's picture is a scene of its own (no two neighbouring
// stages' alike, none a flat panel), lit under the cursor and darker pressed; the focus frames are
// bands round a see-through middle, so that the picture shows through them; the locked pictures are
// no stage's scene but a padlock (its gold in the middle) on a dim ground; the name plate, the
// cleared stamp, the count's slash, the stage officer's balloon and the face of a stage not yet
// selectable are drawn, none their group's plain panel.
TEST_F(PlayerParts, TheCampaignStagePanelsShowEachStagesPictureAndTheLockedOnes)
{
    namespace cb = content_builder;
    const auto mean = [](const SLoaded& p) {
        int64_t total = 0;
        for (const uint32_t px : p.pixels) {
            total += sum(px);
        }
        return total / static_cast<int64_t>(std::max<size_t>(p.pixels.size(), 1));
    };
    const auto differing = [](const SLoaded& a, const SLoaded& b) {
        int32_t count = 0;
        for (size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) {
            count += std::abs(sum(a.pixels[i]) - sum(b.pixels[i])) > 60 ? 1 : 0;
        }
        return count;
    };
    SLoaded before;
    for (int32_t stage = 0; stage < cb::kCampaignStageCount; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const int32_t first = cb::kCampaignStagePictureFirst + 4 * stage;
        for (int32_t look = 0; look < 4; ++look) {
            EXPECT_FALSE(cb::bIsPlainPlayerPart(first + look)) << "look " << look;
        }
        const SLoaded picture = LoadPlayers(first);
        const SLoaded focused = LoadPlayers(first + 1);
        const SLoaded frame = LoadPlayers(first + 2);
        const SLoaded pressed = LoadPlayers(first + 3);
        ASSERT_FALSE(picture.pixels.empty());
        const int32_t w = picture.rc.width;
        const int32_t h = picture.rc.height;
        EXPECT_EQ(alpha(picture.at(w / 2, h / 2)), 255u);
        EXPECT_GE(differing(picture, LoadPlayers(cb::kCampaignLockedPicture)), w * h / 4) << "drawn as the locked one";
        if (!before.pixels.empty()) {
            EXPECT_GE(differing(picture, before), w * h / 20) << "the same as the stage before";
        }
        EXPECT_GT(mean(focused), mean(picture) + 30);
        EXPECT_LT(mean(pressed) + 30, mean(picture));
        EXPECT_EQ(alpha(frame.at(w / 2, h / 2)), 0u) << "the focus frame covers the picture";
        EXPECT_EQ(alpha(frame.at(1, h / 2)), 255u) << "the focus frame has no band";
        before = picture;
    }
    const struct {
        int32_t nPart;
        const char* pszWhat;
    } locks[] = {{cb::kCampaignLockedPicture, "the locked picture"},
                 {cb::kCampaignLockedPicture + 1, "the locked picture under the cursor"},
                 {cb::kCampaignFinalLocked, "the final stage's locked picture"}};
    for (const auto& l : locks) {
        SCOPED_TRACE(l.pszWhat);
        EXPECT_FALSE(cb::bIsPlainPlayerPart(l.nPart));
        const SLoaded lock = LoadPlayers(l.nPart);
        ASSERT_FALSE(lock.pixels.empty());
        const uint32_t middle = lock.at(lock.rc.width * 3 / 8, lock.rc.height * 5 / 8);  // beside the keyhole
        EXPECT_TRUE(red(middle) > 180 && green(middle) > 130 && blue(middle) < 140) << "no padlock: " << std::hex << middle;
        const uint32_t corner = lock.at(3, 3);
        EXPECT_LT(sum(corner), 420) << std::hex << corner;
    }
    for (const int32_t part : {cb::kCampaignNamePlate, cb::kCampaignClearedStamp, cb::kCampaignNamePlateGlow, 5932,
                               cb::kCampaignSpeechBalloon, 5912}) {
        EXPECT_FALSE(cb::bIsPlainPlayerPart(part)) << part;
    }
}

// The choice rows' cursor round the chosen choice: an opaque gold band along the top, the bottom and
// the ends, and inside it only a faint light, so that the row's plate and the choice's letters show.
TEST_F(PlayerParts, TheChoiceCursorFramesTheChosenChoiceWithoutHidingIt)
{
    for (int32_t part = content_builder::kChoiceCursorFirst; part <= content_builder::kChoiceCursorLast; ++part) {
        SCOPED_TRACE("part " + std::to_string(part));
        EXPECT_FALSE(content_builder::bIsPlainPlayerPart(part));
        const SLoaded piece = LoadPlayers(part);
        ASSERT_FALSE(piece.pixels.empty());
        const int32_t w = piece.rc.width;
        const int32_t h = piece.rc.height;
        for (const int32_t y : {1, 2, h - 3, h - 2}) {
            const uint32_t band = piece.at(w / 2, y);
            EXPECT_EQ(alpha(band), 255u) << y;
            EXPECT_TRUE(red(band) > 220 && green(band) > 170 && blue(band) < 170) << y << ": " << std::hex << band;
        }
        const uint32_t inside = piece.at(w / 2, h / 2);
        const bool end = part != content_builder::kChoiceCursorFirst + 1;
        const uint32_t side = piece.at(part == content_builder::kChoiceCursorFirst ? 1 : w - 2, h / 2);
        EXPECT_LT(alpha(inside), 80u) << "the cursor hides the choice";
        EXPECT_EQ(alpha(side) == 255u, end) << "the ends alone close the band";
    }
}

// The campaign's marks round its officers, as the player's set holds them at the sizes their sprites
// show them: the stage panel's all-missions seal (a white tick on red, see-through beyond its rounded
// ends), the adviser's all-clear badge (light lettering on red inside a gold rim), the field
// preview's face frame (a gold band round a dark well, so that an empty place reads as a place) and
// its lock over a fixed officer (the formation's padlock, see-through round it).
TEST_F(PlayerParts, TheCampaignOfficersMarksShowWhatTheyMark)
{
    namespace cb = content_builder;
    const auto isClear = [](uint32_t p) { return alpha(p) == 0; };
    const auto isRed = [](uint32_t p) { return alpha(p) == 255 && red(p) > green(p) + 60 && red(p) > blue(p) + 60; };
    const auto isGold = [](uint32_t p) { return alpha(p) == 255 && red(p) > 180 && green(p) > 140 && blue(p) < 170; };
    const auto isLight = [](uint32_t p) { return alpha(p) == 255 && red(p) > 220 && green(p) > 220 && blue(p) > 200; };
    const auto count = [](const SLoaded& p, const std::function<bool(uint32_t)>& what) {
        return static_cast<int32_t>(std::count_if(p.pixels.begin(), p.pixels.end(), what));
    };
    const struct {
        int32_t nPart;
        cb::SIdCodedPartSize size;
    } marks[] = {{cb::kCampaignAllMissionsMark, {28, 20}},
                 {cb::kCampaignFixedMark, {20, 20}},
                 {cb::kCampaignAllClearBadge, {48, 28}},
                 {cb::kCampaignFaceFrame, {40, 40}}};
    for (const auto& m : marks) {
        SCOPED_TRACE("part " + std::to_string(m.nPart));
        EXPECT_FALSE(cb::bIsPlainPlayerPart(m.nPart));
        const SLoaded part = LoadPlayers(m.nPart);
        ASSERT_FALSE(part.pixels.empty());
        EXPECT_EQ(part.rc.width, m.size.uiWidth);
        EXPECT_EQ(part.rc.height, m.size.uiHeight);
    }

    const SLoaded seal = LoadPlayers(cb::kCampaignAllMissionsMark);
    ASSERT_EQ(seal.pixels.size(), 28u * 20u);
    EXPECT_TRUE(isClear(seal.at(0, 0)) && isClear(seal.at(27, 19))) << "no rounded ends";
    EXPECT_TRUE(isGold(seal.at(14, 1))) << std::hex << seal.at(14, 1);
    EXPECT_GE(count(seal, isLight), 20) << "no tick";
    EXPECT_GE(count(seal, isRed), 120);

    const SLoaded badge = LoadPlayers(cb::kCampaignAllClearBadge);
    ASSERT_EQ(badge.pixels.size(), 48u * 28u);
    EXPECT_TRUE(isClear(badge.at(0, 0)));
    EXPECT_TRUE(isGold(badge.at(24, 1)) && isGold(badge.at(1, 14)));
    const std::vector<uint8_t> letters = cb::PlayerPartLettering(cb::kCampaignAllClearBadge, {48, 28});
    ASSERT_EQ(letters.size(), badge.pixels.size());
    int32_t lettered = 0;
    int32_t lit = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (letters[i] > 200) {
            ++lettered;
            lit += sum(badge.pixels[i]) > 600 ? 1 : 0;
        }
    }
    EXPECT_GE(lettered, 24) << "the label is not lettered";
    EXPECT_EQ(lit, lettered) << "the lettering does not stand light on the badge";
    EXPECT_TRUE(isRed(badge.at(6, 14))) << std::hex << badge.at(6, 14);

    const SLoaded frame = LoadPlayers(cb::kCampaignFaceFrame);
    ASSERT_EQ(frame.pixels.size(), 40u * 40u);
    for (const auto& [x, y] : {std::pair{2, 20}, {20, 2}, {37, 20}, {20, 37}}) {
        EXPECT_TRUE(isGold(frame.at(x, y))) << x << ", " << y << ": " << std::hex << frame.at(x, y);
    }
    EXPECT_EQ(alpha(frame.at(20, 20)), 255u) << "an empty place shows the map through its frame";
    EXPECT_LT(sum(frame.at(20, 20)), 250);
    EXPECT_LT(sum(frame.at(4, 20)), 250) << "the well does not begin where the face does";

    const SLoaded lock = LoadPlayers(cb::kCampaignFixedMark);
    ASSERT_EQ(lock.pixels.size(), 20u * 20u);
    EXPECT_TRUE(isClear(lock.at(0, 0)) && isClear(lock.at(19, 0)));
    EXPECT_TRUE(isGold(lock.at(6, 16))) << "no padlock's body: " << std::hex << lock.at(6, 16);
}

// The opening cut-in's still as the player's set holds it: the 1280 x 448 picture over a texture of
// the next powers of two, a pale sky over the army's field, the banners and soldiers drawn up across
// it in many colours, not a flat field of one colour with a band.
TEST_F(PlayerParts, TheOpeningStillIsAnArmyUnderItsBannersNotAFlatField)
{
    namespace cb = content_builder;
    cb::Bytes archive;
    for (cb::SContentResource& r : cb::SampleBattleStillResources(EPartLook::PLAYER)) {
        if (r.uiId == cb::kOpeningStill) {
            archive = std::move(r.data);
        }
    }
    ASSERT_GE(archive.size(), kLzpHeaderSize);
    std::vector<uint8_t> g1t(LZP_GetDecodeSize(archive.data()));
    ASSERT_TRUE(LZP_Decode(g1t.data(), static_cast<uint32_t>(g1t.size()), archive.data(), static_cast<uint32_t>(archive.size())));
    ovra::CByteArrayInputStream stream;
    stream.Open(g1t.data(), 0, static_cast<uint32_t>(g1t.size()));
    CQuorSurface* surfaces = nullptr;
    uint32_t count = 0;
    ASSERT_TRUE(CQuorSurface::bCreateFromStream(&stream, surfaces, count, &m_Heap));
    ASSERT_EQ(count, 1u);
    const auto width = static_cast<uint32_t>(surfaces[0].nGetWidth());
    const auto height = static_cast<uint32_t>(surfaces[0].nGetHeight());
    EXPECT_EQ(width, 2048u);
    EXPECT_EQ(height, 512u);
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4u);
    uint32_t* words = nullptr;
    const uint32_t pitchBytes = surfaces[0].pdwGetPixelDataAndLock(&words);
    ASSERT_NE(words, nullptr);
    plat::Gx2DecodeBlockImage(reinterpret_cast<const uint8_t*>(words), pitchBytes / 8u, width, height, false, rgba.data());
    surfaces[0].UnlockPixelData();
    CQuorSurface::DestroyFromStream(surfaces, count);
    const auto at = [&](uint32_t x, uint32_t y) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, &rgba[(static_cast<size_t>(y) * width + x) * 4u], 4);
        return pixel;
    };
    for (const uint32_t x : {10u, 640u, 1270u}) {
        SCOPED_TRACE("column " + std::to_string(x));
        const uint32_t sky = at(x, 20);
        EXPECT_GT(blue(sky), red(sky) + 40) << "no sky over the field";
        const uint32_t field = at(x, 440);
        EXPECT_GT(green(field), blue(field) + 30) << "no field under the army";
    }
    // The army's rows: poles, cloth, soldiers and grass between them.
    std::vector<uint32_t> colours;
    for (uint32_t x = 0; x < 1280; x += 3) {
        for (uint32_t y = 250; y < 400; y += 5) {
            colours.push_back(at(x, y) & 0xF0F0F0u);
        }
    }
    std::sort(colours.begin(), colours.end());
    EXPECT_GE(std::unique(colours.begin(), colours.end()) - colours.begin(), 30) << "a flat field, no army on it";
    // The banners' cloth stands off the field's green: strong colours in which green does not lead
    // (the grass, the hills and the soldiers' faces are weaker or green-led).
    uint32_t cloth = 0;
    for (uint32_t y = 250; y < 400; ++y) {
        for (uint32_t x = 0; x < 1280; ++x) {
            const uint32_t p = at(x, y);
            const int32_t hi = std::max({red(p), green(p), blue(p)});
            const int32_t lo = std::min({red(p), green(p), blue(p)});
            cloth += hi - lo > 90 && green(p) < hi ? 1 : 0;
        }
    }
    EXPECT_GT(cloth, 5000u) << "the banners are lost in the field's green";
}

// The rows' dividers: a row draws the part just before its appended column, over the gap its columns
// leave, so the stroke stands in the middle of the part, see-through columns on both sides of it,
// never at an edge where a column's text begins or ends.
TEST_F(PlayerParts, TheRowsDividersStandInTheMiddleOfTheirGap)
{
    for (const int32_t part : {890, 891}) {
        SCOPED_TRACE("part " + std::to_string(part));
        const SLoaded divider = LoadPlayers(part);
        ASSERT_EQ(divider.rc.width, 20);
        int32_t first = divider.rc.width;
        int32_t last = -1;
        for (int32_t x = 0; x < divider.rc.width; ++x) {
            for (int32_t y = 0; y < divider.rc.height; ++y) {
                if (alpha(divider.at(x, y)) != 0u) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        ASSERT_GE(last, first) << "a stroke is drawn";
        EXPECT_GE(last - first, 2) << "a stroke, not a dot";
        const int32_t left = first;
        const int32_t right = divider.rc.width - 1 - last;
        EXPECT_GE(left, 6) << "clear before the stroke";
        EXPECT_GE(right, 6) << "clear after the stroke";
        EXPECT_LE(std::abs(left - right), 1) << "the stroke in the middle";
    }
}

// The strategy screen's marks in the player's set. The six city kinds are plates each of its own
// colour, each with a light symbol of its own shape; the force chip's banner is grey (the force bar
// tints it, so that it shows the force's colour) and clear around its pennant, over a frame that is
// dark inside its rim; the governor's face frame and the soldier plate's window are see-through where
// the face and the count show; the cut-off mark is red.
TEST_F(PlayerParts, TheStrategyMarksAreSymbolsThatShowWhatTheyFrame)
{
    const auto alpha = [](uint32_t p) { return p >> 24; };
    const auto sum = [](uint32_t p) { return static_cast<int32_t>((p & 0xFF) + (p >> 8 & 0xFF) + (p >> 16 & 0xFF)); };
    // Each part as loaded from its group in the player's set.
    const auto partPixels = [this](int32_t part, CREGION* rc) {
        const int32_t group = nLoadGroupOf(part, EPartLook::PLAYER);
        std::vector<uint32_t> pixels = group >= 0 ? Pixels(part, rc) : std::vector<uint32_t>{};
        pGetPartsMgr()->UnLoad(static_cast<EG1T>(group), 0, nullptr);
        return pixels;
    };
    std::vector<std::vector<bool>> symbols;
    std::vector<uint32_t> fills;
    for (const int32_t part : content_builder::kCityKindPart) {
        SCOPED_TRACE("part " + std::to_string(part));
        CREGION rc;
        const std::vector<uint32_t> pixels = partPixels(part, &rc);
        ASSERT_EQ(rc.width, 44);
        ASSERT_EQ(rc.height, 20);
        std::vector<bool> symbol;
        for (const uint32_t p : pixels) {
            symbol.push_back(alpha(p) == 255 && sum(p) > 660);
        }
        const int32_t ink = static_cast<int32_t>(std::count(symbol.begin(), symbol.end(), true));
        EXPECT_GE(ink, 40);
        EXPECT_LE(ink, 44 * 20 / 3);
        EXPECT_EQ(std::count(symbols.begin(), symbols.end(), symbol), 0);
        symbols.push_back(symbol);
        const uint32_t fill = pixels[static_cast<size_t>(10) * rc.width + 4] & 0xF0F0F0u;
        EXPECT_EQ(std::count(fills.begin(), fills.end(), fill), 0);
        fills.push_back(fill);
    }
    CREGION rc;
    const std::vector<uint32_t> banner = partPixels(239, &rc);
    ASSERT_EQ(rc.width, 24);
    ASSERT_EQ(banner.size(), 24u * 24u);
    int32_t cloth = 0;
    for (const uint32_t p : banner) {
        if (alpha(p) != 0) {
            EXPECT_EQ(p & 0xFF, p >> 8 & 0xFF);
            EXPECT_EQ(p & 0xFF, p >> 16 & 0xFF);
            cloth += (p & 0xFF) > 200 ? 1 : 0;
        }
    }
    EXPECT_GE(cloth, 40);
    EXPECT_EQ(alpha(banner[0]), 0u);
    const std::vector<uint32_t> chipFrame = partPixels(240, &rc);
    ASSERT_EQ(chipFrame.size(), 24u * 24u);
    EXPECT_EQ(alpha(chipFrame[0]), 0u);
    EXPECT_EQ(alpha(chipFrame[12 * 24 + 12]), 255u);
    EXPECT_LT(sum(chipFrame[12 * 24 + 12]), 150);
    const std::vector<uint32_t> faceFrame = partPixels(135, &rc);
    ASSERT_EQ(rc.width, 92);
    ASSERT_EQ(rc.height, 128);
    EXPECT_EQ(alpha(faceFrame[static_cast<size_t>(64) * 92 + 46]), 0u);
    EXPECT_EQ(alpha(faceFrame[static_cast<size_t>(64) * 92 + 2]), 255u);
    const std::vector<uint32_t> cutOff = partPixels(159, &rc);
    ASSERT_FALSE(cutOff.empty());
    const uint32_t red = cutOff[static_cast<size_t>(3) * rc.width + 3];
    EXPECT_GT(red & 0xFF, 2 * (red >> 16 & 0xFF));
    const std::vector<uint32_t> plate = partPixels(4953, &rc);
    ASSERT_EQ(rc.width, 50);
    ASSERT_EQ(rc.height, 22);
    const content_builder::SPlateWell& well = content_builder::kSoldierPlateWell;
    ASSERT_LE(well.x + well.width, rc.width);
    ASSERT_LE(well.y + well.height, rc.height);
    for (int32_t y = well.y + 1; y < well.y + well.height - 1; ++y) {
        for (int32_t x = well.x + 1; x < well.x + well.width - 1; ++x) {
            EXPECT_EQ(alpha(plate[static_cast<size_t>(y) * rc.width + x]), 0u) << x << "," << y;
        }
    }
    int32_t figure = 0;
    for (int32_t y = 2; y < rc.height - 2; ++y) {
        for (int32_t x = 2; x < well.x; ++x) {
            figure += sum(plate[static_cast<size_t>(y) * rc.width + x]) > 500 ? 1 : 0;
        }
    }
    EXPECT_GE(figure, 40);
}

// The backgrounds and chips that screens copy from the groups they keep loaded: the strategy screen
// (groups 0 and 280) its city panel's backgrounds by tab and its force bar's (normal and wide), the
// detail panes (group 84) their force colour chip and its frame, a parameter row its plate's pieces:
// the plain plate's (group 46), the alternative plate's of a row with a value (48) and of a row
// without (49). Each lies in the group the screen loads, the sample writes
// that group, and in both looks the part has the size the screen draws it at (a part of no written
// group, or of no size, draws nothing and leaves the labels floating over the map). In the player's
// set the backgrounds are opaque panels, the chip light (the pane tints it) and its frame see-through
// where the chip lies.
TEST_F(PlayerParts, TheScreensBackgroundsAndChipsLieInTheGroupsTheScreensLoad)
{
    const SGroupedPart cases[] = {{280, 4825, 186, 439}, {280, 4826, 186, 439}, {280, 4827, 186, 439},
                                  {280, 4829, 776, 40},  {280, 4830, 836, 40},  {84, 1126, 20, 20},
                                  {84, 1127, 24, 24},    {49, 574, 12, 36},     {49, 575, 8, 36},
                                  {49, 576, 10, 36},     {46, 555, 40, 36},     {46, 556, 20, 36},
                                  {46, 557, 30, 36},     {46, 558, 20, 36},     {46, 559, 10, 36},
                                  {48, 569, 40, 36},     {48, 570, 20, 36},     {48, 571, 30, 36},
                                  {48, 572, 20, 36},     {48, 573, 10, 36}};
    for (const SGroupedPart& c : cases) {
        SCOPED_TRACE("part " + std::to_string(c.nPart));
        for (const EPartLook look : {EPartLook::ID_CODED, EPartLook::PLAYER}) {
            const std::vector<uint32_t> pixels = GroupedPartPixels(c, look);
            if (look != EPartLook::PLAYER || pixels.empty()) {
                continue;
            }
            const uint32_t middle = pixels[static_cast<size_t>(c.nHeight / 2) * c.nWidth + c.nWidth / 2];
            const int32_t level = static_cast<int32_t>((middle & 0xFF) + (middle >> 8 & 0xFF) + (middle >> 16 & 0xFF));
            if (c.nPart == 1127) {
                EXPECT_EQ(middle >> 24, 0u);
                EXPECT_EQ(pixels[0] >> 24, 255u);
            } else {
                EXPECT_EQ(middle >> 24, 255u);
                if (c.nPart == 1126) {
                    EXPECT_GT(level, 600);
                } else {
                    EXPECT_LT(level, 400);  // dark, so that the panels' light lettering reads
                }
            }
        }
    }
}

// The horizontal rule the information balloon draws under its headings, and the battle's unit focus
// window between its boxes, lies in group 97, one of the groups the balloon keeps loaded (a shown
// battle makes its balloon with its windows); the row renderers' line under a row in group 71 and the
// tables' upright column separator in 72, the groups the renderers and tables load for them. Each is
// written in both looks with its pieces' sizes; in the player's set each piece draws a line along its
// middle (across the rows of a line, down the columns of a separator), its ends as well as its middle.
TEST_F(PlayerParts, TheRulesAndRowLinesLieInTheGroupsTheirViewsLoad)
{
    struct SLine {
        SGroupedPart part;
        bool bDown;
    };
    const SLine cases[] = {
        {{97, 616, 6, 8}, false}, {{97, 617, 8, 8}, false}, {{97, 618, 6, 8}, false},
        {{71, 688, 6, 8}, false}, {{71, 689, 8, 8}, false}, {{71, 690, 6, 8}, false},
        {{72, 691, 8, 6}, true},  {{72, 692, 8, 8}, true},  {{72, 693, 8, 6}, true},
    };
    for (const SLine& line : cases) {
        const SGroupedPart& c = line.part;
        SCOPED_TRACE("part " + std::to_string(c.nPart));
        (void)GroupedPartPixels(c, EPartLook::ID_CODED);
        const std::vector<uint32_t> pixels = GroupedPartPixels(c, EPartLook::PLAYER);
        ASSERT_FALSE(pixels.empty());
        const int32_t length = line.bDown ? c.nHeight : c.nWidth;
        int32_t inked = 0;
        int32_t off = 0;
        for (int32_t along = 0; along < length; ++along) {
            for (int32_t across = 0; across < 8; ++across) {
                const int32_t x = line.bDown ? across : along;
                const int32_t y = line.bDown ? along : across;
                const bool middle = across >= 2 && across < 6;
                const bool ink = alpha(pixels[static_cast<size_t>(y) * c.nWidth + x]) != 0;
                inked += middle && ink ? 1 : 0;
                off += !middle && ink ? 1 : 0;
            }
        }
        EXPECT_GE(inked, length);
        EXPECT_EQ(off, 0);
    }
}

// The title plate over the city technologies' list lies in group 73, which the list loads for it: two
// ends and a middle as high as the plate, in both looks.
TEST_F(PlayerParts, TheCityTechnologiesTitlePlateLiesInTheGroupTheListLoads)
{
    const SGroupedPart cases[] = {{73, 694, 12, 32}, {73, 695, 8, 32}, {73, 696, 12, 32}};
    ExpectGroupedInBothLooks(cases);
}

// The detail panes' parts lie in the groups the panes load while they show them, written in both looks
// at the sizes the panes draw them: the city pane's emperor's emblem and narrow-down buttons' faces
// and the force pane's technology boxes' backgrounds (84); the technology views' bases, bars and list
// button's faces, the facility column's plate and unbuilt mark, the officer pane's secret-plan plates
// (281 is the one group the plate loads), the technology page's focus frame and the four badges
// (281); the facility column's kind icons and level figures (296, 297, which the column loads); the
// technology views' kind icons and digits by status (298 to 303); the technologies' icons, in the
// strategy screen's own group (280), which the screen under the pane keeps loaded.
TEST_F(PlayerParts, TheDetailPanesPartsLieInTheGroupsThePanesLoad)
{
    const SGroupedPart cases[] = {
        {84, 1116, 48, 28},   {84, 1108, 64, 36},   {84, 1111, 64, 36},   {84, 1097, 140, 44},
        {84, 1099, 140, 44},  {281, 4884, 204, 124}, {281, 4886, 204, 124}, {281, 4887, 96, 8},
        {281, 4890, 64, 36},  {281, 4896, 160, 22}, {281, 4897, 600, 63}, {281, 4898, 600, 63},
        {281, 4899, 40, 20},  {281, 4900, 24, 24},  {281, 4901, 58, 28},  {281, 4904, 58, 28},
        {296, 5306, 18, 18},  {296, 5314, 18, 18},  {297, 5348, 24, 20},  {297, 5352, 24, 20},
        {298, 5279, 18, 18},  {299, 5288, 18, 18},  {300, 5297, 18, 18},  {301, 5315, 9, 14},
        {301, 5325, 9, 14},   {302, 5326, 9, 14},   {303, 5337, 9, 14},   {303, 5347, 9, 14},
        {280, 4841, 32, 32},  {280, 4864, 32, 32},
    };
    ExpectGroupedInBothLooks(cases);
}

// The marks and pictures that views once stretched from small parts are drawn at the sizes the views
// show them, in both sets: the flash over a city panel's technology marker (280: the marker's 84 x 28),
// the house buttons' skill marks, held, lacking and the special skill's (95, 282: the skill cell's
// 36 x 20), the research board's technology frames (95: the button's inside), the campaign stage
// panels' pictures, locked pictures, frames and glows (325: the whole panel), the name plate's glow and
// the name plate (325: the panel's lowest 60 rows), the cleared stamp and the stage officer's speech
// balloon (325).
TEST_F(PlayerParts, TheMarksAndPicturesAreDrawnAtTheSizesTheirViewsShowThem)
{
    const SGroupedPart cases[] = {
        {280, 4840, 84, 28},  {95, 1427, 36, 20},   {95, 1446, 36, 20},   {95, 1447, 36, 20},
        {95, 1466, 36, 20},   {282, 4925, 36, 20},  {95, 1489, 210, 66},  {95, 1491, 210, 66},
        {325, 5846, 180, 180}, {325, 5848, 180, 180}, {325, 5905, 180, 180}, {325, 5906, 180, 180},
        {325, 5909, 180, 180}, {325, 5916, 180, 180}, {325, 5914, 180, 60}, {325, 5813, 180, 60},
        {325, 5809, 64, 44},  {325, 5812, 428, 120},
    };
    ExpectGroupedInBothLooks(cases);
}

// The tactics' pictures in the player's set: each named tactic's name strip and banner are lettered
// with its name (the lettering's dense pixels stand light out of the field, and two tactics' letterings
// differ), the banner in its arms' colour (foot red, bow blue); a number past the catalogue's tactics
// has no lettering.
TEST_F(PlayerParts, TheTacticPicturesAreLetteredWithTheTacticsNames)
{
    const auto channel = [](uint32_t p, int32_t shift) { return static_cast<int32_t>(p >> shift & 0xFF); };
    const int32_t group = nLoadGroupOf(content_builder::kFirstTacticNamePart, EPartLook::PLAYER);
    ASSERT_GE(group, 0);
    int32_t named = 0;
    for (int32_t tactic = 0; tactic < content_builder::kTacticPictureCount; ++tactic) {
        const char* name = nullptr;
        int32_t category = 0;
        const bool hasName = content_builder::bSampleTacticLook(static_cast<uint32_t>(tactic), &name, &category);
        named += hasName ? 1 : 0;
        std::vector<std::vector<uint8_t>> letterings;
        for (const int32_t first : {content_builder::kFirstTacticNamePart, content_builder::kFirstTacticPicturePart}) {
            const int32_t part = first + tactic;
            SCOPED_TRACE("part " + std::to_string(part));
            CREGION rc;
            const std::vector<uint32_t> pixels = Pixels(part, &rc);
            ASSERT_FALSE(pixels.empty());
            const content_builder::SIdCodedPartSize size{static_cast<uint16_t>(rc.width), static_cast<uint16_t>(rc.height)};
            const std::vector<uint8_t> letters = content_builder::TacticPictureLettering(part, size);
            if (!hasName) {
                EXPECT_TRUE(letters.empty());
                continue;
            }
            ASSERT_EQ(letters.size(), pixels.size());
            // The field's level: the middle row's mean where no letter is.
            int64_t fieldSum = 0;
            int32_t fieldCount = 0;
            for (int32_t x = 2; x < rc.width - rc.height / 2; ++x) {
                const size_t at = static_cast<size_t>(rc.height / 2) * rc.width + x;
                if (letters[at] == 0 && (pixels[at] >> 24) != 0) {
                    fieldSum += channel(pixels[at], 8);
                    ++fieldCount;
                }
            }
            ASSERT_GT(fieldCount, 0);
            const int32_t field = static_cast<int32_t>(fieldSum / fieldCount);
            int32_t dense = 0;
            int32_t light = 0;
            for (size_t i = 0; i < letters.size(); ++i) {
                if (letters[i] >= 200) {
                    ++dense;
                    light += channel(pixels[i], 8) >= field + 60 ? 1 : 0;
                }
            }
            EXPECT_GE(dense, 12);
            EXPECT_EQ(light, dense);
            letterings.push_back(letters);
            if (first == content_builder::kFirstTacticPicturePart && category != 1) {
                const uint32_t middle = pixels[static_cast<size_t>(rc.height - 3) * rc.width + 2];
                EXPECT_EQ(channel(middle, 0) > channel(middle, 16), category == 0) << category;
            }
        }
        if (hasName && tactic > 0) {
            const std::vector<uint8_t> before = content_builder::TacticPictureLettering(
                content_builder::kFirstTacticNamePart + tactic - 1, content_builder::SIdCodedPartSize{76, 16});
            EXPECT_NE(before, letterings.front()) << tactic;
        }
    }
    EXPECT_GE(named, 3);
    pGetPartsMgr()->UnLoad(static_cast<EG1T>(group), 0, nullptr);
}

// A sheet of this size on the dark grey of a screen.
plat::SGx2Frame GreySheet(uint32_t width, uint32_t height)
{
    plat::SGx2Frame sheet = {width, height, std::vector<uint8_t>(size_t{width} * height * 4, 0)};
    for (size_t i = 0; i < sheet.Pixels.size(); i += 4) {
        sheet.Pixels[i] = sheet.Pixels[i + 1] = sheet.Pixels[i + 2] = 48;
        sheet.Pixels[i + 3] = 255;
    }
    return sheet;
}

// Part as the player's set paints it at size, laid over the sheet at (x0, y0), scale times, its first
// columns up to length (a gauge's cut bar).
void PutPart(plat::SGx2Frame& sheet, int32_t part, content_builder::SIdCodedPartSize size, int32_t x0, int32_t y0,
             int32_t scale = 1, int32_t length = -1)
{
    const int32_t w = length >= 0 ? length : size.uiWidth;
    const int32_t width = static_cast<int32_t>(sheet.uiWidth);
    const int32_t height = static_cast<int32_t>(sheet.uiHeight);
    for (int32_t y = 0; y < size.uiHeight * scale; ++y) {
        for (int32_t x = 0; x < w * scale; ++x) {
            const content_builder::SPartColour c = content_builder::PlayerPartPixel(0, part, size, x / scale, y / scale, false);
            const int32_t sx = x0 + x;
            const int32_t sy = y0 + y;
            if (c.a == 0 || sx < 0 || sy < 0 || sx >= width || sy >= height) {
                continue;
            }
            uint8_t* p = &sheet.Pixels[(static_cast<size_t>(sy) * width + static_cast<size_t>(sx)) * 4];
            const int32_t a = c.a;
            p[0] = static_cast<uint8_t>((c.r * a + p[0] * (255 - a)) / 255);
            p[1] = static_cast<uint8_t>((c.g * a + p[1] * (255 - a)) / 255);
            p[2] = static_cast<uint8_t>((c.b * a + p[2] * (255 - a)) / 255);
        }
    }
}

// A sheet a person looks at: the city kinds' marks, the force chip (its banner over its frame, white
// as the bar tints it), the cut-off mark, the soldier plate with a count in its window's place, the
// gauges over their tracks at a third, two thirds and full, and for every named tactic its name strip
// and its banner at the size the banner draws it (twice the part), on the dark grey of a screen.
TEST(PlayerPartsSheet, TheMarksGaugesAndTacticPictures)
{
    using content_builder::SIdCodedPartSize;
    plat::SGx2Frame sheet = GreySheet(580, 720);
    const auto put = [&sheet](int32_t part, SIdCodedPartSize size, int32_t x0, int32_t y0, int32_t scale = 1,
                              int32_t length = -1) { PutPart(sheet, part, size, x0, y0, scale, length); };
    for (int32_t kind = 0; kind < content_builder::kCityKindCount; ++kind) {
        put(content_builder::kCityKindPart[kind], {44, 20}, 8 + kind * 92, 8, 2);
    }
    put(240, {24, 24}, 8, 56, 2);
    put(239, {24, 24}, 8, 56, 2);
    put(159, {44, 20}, 64, 60, 2);
    put(4953, {50, 22}, 164, 56, 2);
    put(135, {92, 128}, 480, 56, 1);
    for (int32_t k = 0; k < 3; ++k) {
        put(2398, {112, 20}, 340, 56 + k * 22);
        put(2396, {96, 10}, 348, 61 + k * 22, 1, 32 * (k + 1));
        put(2399, {112, 20}, 340, 56 + k * 22 + 70);
        put(2397, {96, 10}, 348, 61 + k * 22 + 70, 1, 32 * (k + 1));
    }
    int32_t row = 0;
    for (int32_t tactic = 0; tactic < content_builder::kTacticPictureCount; ++tactic) {
        const char* name = nullptr;
        int32_t category = 0;
        if (!content_builder::bSampleTacticLook(static_cast<uint32_t>(tactic), &name, &category)) {
            continue;
        }
        const int32_t x = 8 + (row % 2) * 276;
        const int32_t y = 200 + (row / 2) * 34;
        put(content_builder::kFirstTacticNamePart + tactic, {76, 16}, x, y + 8);
        put(content_builder::kFirstTacticPicturePart + tactic, {84, 16}, x + 84, y, 2);
        ++row;
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("player_marks_and_tactics", sheet));
}

// The dialogs' single-part buttons as a dialog shows them, stretched over its 140 x 56 (a row for each
// kind of button, its states left to right), on the dark grey of a screen.
TEST(PlayerPartsSheet, TheDialogsButtons)
{
    constexpr int32_t kParts[] = {829, 909, 929, 905, 957, 844, 949, 913, 917, 902, 966, 978, 970, 921, 974};
    constexpr uint32_t kWidth = 4 * 148 + 8;
    constexpr uint32_t kHeight = static_cast<uint32_t>(std::size(kParts)) * 62 + 8;
    constexpr int32_t kButtonWidth = 140;
    constexpr int32_t kButtonHeight = 56;
    plat::SGx2Frame sheet = GreySheet(kWidth, kHeight);
    for (size_t row = 0; row < std::size(kParts); ++row) {
        const content_builder::SPlayerPart* button = content_builder::pcFindPlayerPart(kParts[row]);
        ASSERT_NE(button, nullptr) << kParts[row];
        ASSERT_NE(button->pcLabel, nullptr) << kParts[row];
        const content_builder::SIdCodedPartSize size = button->size;
        for (int32_t part = button->nFirst; part <= button->nLast; ++part) {
            const int32_t x0 = 8 + (part - button->nFirst) * 148;
            const int32_t y0 = 8 + static_cast<int32_t>(row) * 62;
            for (int32_t y = 0; y < kButtonHeight; ++y) {
                for (int32_t x = 0; x < kButtonWidth; ++x) {
                    const content_builder::SPartColour c = content_builder::PlayerPartPixel(
                        82, part, size, x * size.uiWidth / kButtonWidth, y * size.uiHeight / kButtonHeight, false);
                    if (c.a == 0) {
                        continue;
                    }
                    uint8_t* p = &sheet.Pixels[(static_cast<size_t>(y0 + y) * kWidth + static_cast<size_t>(x0 + x)) * 4];
                    p[0] = c.r;
                    p[1] = c.g;
                    p[2] = c.b;
                }
            }
        }
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("player_dialog_buttons", sheet));
}

// The labels over the latest ten battles' slots (the home's and the record's results strip), as the
// strip spaces them (62 apart), on the dark grey of a screen.
TEST(PlayerPartsSheet, TheLatestBattlesSlotLabels)
{
    constexpr int32_t kFirst = 2233;
    constexpr int32_t kSlots = 10;
    constexpr uint32_t kWidth = 8 + kSlots * 62;
    constexpr uint32_t kHeight = 36;
    plat::SGx2Frame sheet = GreySheet(kWidth, kHeight);
    for (int32_t k = 0; k < kSlots; ++k) {
        const content_builder::SPlayerPart* label = content_builder::pcFindPlayerPart(kFirst + k);
        ASSERT_NE(label, nullptr) << kFirst + k;
        ASSERT_NE(label->pcLabel, nullptr) << kFirst + k;
        const content_builder::SIdCodedPartSize size{40, 20};
        for (int32_t y = 0; y < size.uiHeight; ++y) {
            for (int32_t x = 0; x < size.uiWidth; ++x) {
                const content_builder::SPartColour c =
                    content_builder::PlayerPartPixel(120, kFirst + k, size, x, y, false);
                if (c.a == 0) {
                    continue;
                }
                uint8_t* p = &sheet.Pixels[(static_cast<size_t>(8 + y) * kWidth + static_cast<size_t>(8 + 62 * k + x)) * 4];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
            }
        }
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("player_latest_battles_labels", sheet));
}

// The city panel's technology markers: each technique's name lettered on its plate (no two techniques
// alike), its second look (the city lacks the facilities) grey where the first is in its building
// kind's colour; the hindered mark over them a rim and a bar, see-through between.
TEST(PlayerPartsMarks, TheTechniqueMarkersNameTheirTechniquesAndGreyWhereFacilitiesLack)
{
    using content_builder::PlayerPartPixel;
    constexpr content_builder::SIdCodedPartSize kMarker{84, 28};
    // The mean of |r - b| + |g - b| over the plate's inside: a grey plate's is near 0.
    const auto colourfulness = [&](int32_t part) {
        int64_t sum = 0;
        for (int32_t y = 3; y < kMarker.uiHeight - 3; ++y) {
            for (int32_t x = 3; x < kMarker.uiWidth - 3; ++x) {
                const content_builder::SPartColour c = PlayerPartPixel(280, part, kMarker, x, y, false);
                sum += std::abs(c.r - c.b) + std::abs(c.g - c.b);
            }
        }
        return sum / ((kMarker.uiWidth - 6) * (kMarker.uiHeight - 6));
    };
    std::vector<uint8_t> previous;
    int32_t named = 0;
    for (int32_t tech = 0; tech <= (content_builder::kTechMarkerLast - content_builder::kTechMarkerFirst) / 2; ++tech) {
        SCOPED_TRACE(tech);
        const char* name = nullptr;
        int32_t kind = 0;
        if (!content_builder::bSampleCityTechLook(static_cast<uint32_t>(tech), &name, &kind)) {
            continue;
        }
        ++named;
        const int32_t part = content_builder::kTechMarkerFirst + 2 * tech;
        const std::vector<uint8_t> letters = content_builder::TechMarkerLettering(part, kMarker);
        ASSERT_EQ(letters.size(), size_t{kMarker.uiWidth} * kMarker.uiHeight);
        EXPECT_GT(std::count_if(letters.begin(), letters.end(), [](uint8_t c) { return c >= 200; }), 20);
        EXPECT_NE(letters, previous);
        previous = letters;
        EXPECT_GT(colourfulness(part), 40);
        EXPECT_LT(colourfulness(part + 1), 8);
    }
    EXPECT_GE(named, 30);
    // The hindered mark: red at its rim, see-through off its bar.
    const content_builder::SPartColour rim = PlayerPartPixel(280, content_builder::kTechHinderedMark, kMarker, 1, 14, false);
    EXPECT_GT(rim.r, 150);
    EXPECT_LT(rim.g, 80);
    EXPECT_EQ(PlayerPartPixel(280, content_builder::kTechHinderedMark, kMarker, 10, 6, false).a, 0);
    EXPECT_EQ(PlayerPartPixel(280, content_builder::kTechHinderedMark, kMarker, 70, 20, false).a, 0);
    EXPECT_GT(PlayerPartPixel(280, content_builder::kTechHinderedMark, kMarker, 42, 14, false).a, 0);
}

// A nine-part window's pieces that a window tiles down its height (the functions window's frame,
// 1582-1590, 16 x 8 pieces): the middle and the left and right pieces are one fill along their
// height, so that the window shows no seam every eight rows.
TEST(PlayerPartsMarks, ATiledWindowsPiecesJoinWithoutSeams)
{
    using content_builder::PlayerPartPixel;
    constexpr content_builder::SIdCodedPartSize kPiece{16, 8};
    for (const auto& [part, x] : {std::pair{1586, 8}, {1585, 12}, {1587, 3}}) {
        SCOPED_TRACE(part);
        const content_builder::SPartColour top = PlayerPartPixel(101, part, kPiece, x, 0, false);
        for (int32_t y = 1; y < kPiece.uiHeight; ++y) {
            const content_builder::SPartColour c = PlayerPartPixel(101, part, kPiece, x, y, false);
            EXPECT_EQ(std::tie(c.r, c.g, c.b, c.a), std::tie(top.r, top.g, top.b, top.a)) << y;
        }
    }
}

// The force map's cursor round the chosen city: every frame a band along the part's sides and
// see-through inside, so that the city and the land round it show; its gold brightest in the frame a
// chosen city holds (the cycle's middle) and dimmest at the cycle's start, so that it glows and fades.
TEST(PlayerPartsMarks, TheForceMapsCityCursorFramesTheCityAndGlows)
{
    using content_builder::PlayerPartPixel;
    constexpr content_builder::SIdCodedPartSize kCursor{68, 64};
    std::vector<int32_t> gold;
    for (int32_t f = 0; f < content_builder::kCityCursorFrames; ++f) {
        SCOPED_TRACE(f);
        const int32_t part = content_builder::kCityCursorFirst + f;
        int32_t inside = 0;
        for (int32_t y = 5; y < kCursor.uiHeight - 5; ++y) {
            for (int32_t x = 5; x < kCursor.uiWidth - 5; ++x) {
                inside += PlayerPartPixel(285, part, kCursor, x, y, false).a != 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(inside, 0) << "the cursor hides what it frames";
        for (const auto& [x, y] : {std::pair{0, 30}, {34, 0}, {67, 30}, {34, 63}}) {
            EXPECT_EQ(PlayerPartPixel(285, part, kCursor, x, y, false).a, 255) << x << ", " << y;
        }
        const content_builder::SPartColour band = PlayerPartPixel(285, part, kCursor, 34, 2, false);
        EXPECT_GT(band.r, band.b + 60) << "the band is gold";
        gold.push_back(band.r + band.g + band.b);
    }
    const int32_t middle = content_builder::kCityCursorFrames / 2;
    EXPECT_EQ(*std::max_element(gold.begin(), gold.end()), gold[middle]);
    EXPECT_GT(gold[middle], gold[0] + 60);
    EXPECT_GT(gold[middle], gold[middle - 2]);
    EXPECT_GT(gold[middle - 2], gold[0]);
}

// The city lists' pictures (the move dialog's destinations): each city kind's its own, none the
// id-coded set's plain panel; the digit strip of the deployment scene's gauges: ten cells, each with
// its own digit.
TEST(PlayerPartsMarks, TheCityPicturesAndTheDigitStripTellTheirsApart)
{
    using content_builder::PlayerPartPixel;
    const auto picture = [](int32_t part, content_builder::SIdCodedPartSize size, int32_t x0, int32_t width) {
        std::vector<uint32_t> pixels;
        for (int32_t y = 0; y < size.uiHeight; ++y) {
            for (int32_t x = x0; x < x0 + width; ++x) {
                const content_builder::SPartColour c = PlayerPartPixel(94, part, size, x, y, false);
                pixels.push_back(uint32_t{c.r} | uint32_t{c.g} << 8 | uint32_t{c.b} << 16 | uint32_t{c.a} << 24);
            }
        }
        return pixels;
    };
    constexpr content_builder::SIdCodedPartSize kPicture{96, 96};
    std::vector<std::vector<uint32_t>> seen;
    for (int32_t part = 1408; part <= 1412; ++part) {
        SCOPED_TRACE(part);
        const std::vector<uint32_t> p = picture(part, kPicture, 0, kPicture.uiWidth);
        // The symbol: light ink over a good share of the upper three quarters.
        const int64_t light = std::count_if(p.begin(), p.begin() + 72 * 96, [](uint32_t c) { return (c & 0xFF) > 220; });
        EXPECT_GT(light, 400);
        EXPECT_EQ(std::find(seen.begin(), seen.end(), p), seen.end());
        seen.push_back(p);
    }
    constexpr content_builder::SIdCodedPartSize kStrip{80, 14};
    std::vector<std::vector<uint32_t>> digits;
    for (int32_t d = 0; d < 10; ++d) {
        SCOPED_TRACE(d);
        const std::vector<uint32_t> cell = picture(5956, kStrip, 8 * d, 8);
        EXPECT_GT(std::count_if(cell.begin(), cell.end(), [](uint32_t c) { return (c >> 24) != 0 && (c & 0xFF) > 200; }), 6);
        EXPECT_EQ(std::find(digits.begin(), digits.end(), cell), digits.end());
        digits.push_back(cell);
    }
}

// The house selection's building pictures (group 95, laid over 120 x 112 of their buttons' 126 x 118
// from (3, 3)) of the buildings a worker may hold: where the button writes the worker's ability and its
// value in dark letters ((46, 74) to (116, 94) of the button), a light plate, not the building or the
// sky; the vacant plot's picture, whose button writes no worker's line, is left out.
TEST(PlayerPartsMarks, TheHouseSelectPicturesLeaveALightPlateUnderTheWorkersLine)
{
    constexpr content_builder::SIdCodedPartSize kPicture{120, 112};
    for (const int32_t part : {1506, 1507, 1508, 1509, 1510, 1511, 1512, 1513, 1515, 1516, 1517}) {
        SCOPED_TRACE(part);
        int32_t dark = 0;
        for (int32_t y = 74 - 3; y < 94 - 3; ++y) {
            for (int32_t x = 46 - 3; x < 116 - 3; ++x) {
                const content_builder::SPartColour c = content_builder::PlayerPartPixel(95, part, kPicture, x, y, false);
                dark += std::min({c.r, c.g, c.b}) < 150 ? 1 : 0;
            }
        }
        EXPECT_EQ(dark, 0);
    }
}

// A sheet a person looks at: the city lists' pictures of the five city-kind parts; every technique's
// marker in both its looks, the hindered mark over the first; the duel's balance gauge at a third and
// at two thirds; the deployment scene's fort badges (frame, fill and number, as the scene composes
// them) of a defender's fort at 50 of 100 and an attacker's at 275 of 300, twice their size; the
// sub-command menu's background stretched under three sub-commands; and the empty portraits.
TEST(PlayerPartsSheet, TheCityPicturesTechniqueMarkersAndGauges)
{
    plat::SGx2Frame sheet = GreySheet(720, 720);
    for (int32_t part = 1408; part <= 1412; ++part) {
        PutPart(sheet, part, {96, 96}, 8 + (part - 1408) * 104, 8);
    }
    int32_t slot = 0;
    for (int32_t tech = 0; tech <= (content_builder::kTechMarkerLast - content_builder::kTechMarkerFirst) / 2; ++tech) {
        const char* name = nullptr;
        int32_t kind = 0;
        if (!content_builder::bSampleCityTechLook(static_cast<uint32_t>(tech), &name, &kind)) {
            continue;
        }
        const int32_t x = 8 + (slot % 4) * 178;
        const int32_t y = 112 + (slot / 4) * 32;
        PutPart(sheet, content_builder::kTechMarkerFirst + 2 * tech, {84, 28}, x, y);
        PutPart(sheet, content_builder::kTechMarkerFirst + 2 * tech + 1, {84, 28}, x + 86, y);
        if (slot == 0) {
            PutPart(sheet, content_builder::kTechHinderedMark, {84, 28}, x, y);
        }
        ++slot;
    }
    const int32_t below = 112 + ((slot + 3) / 4) * 32 + 8;
    for (int32_t k = 0; k < 2; ++k) {
        PutPart(sheet, 5559, {700, 16}, 10, below + k * 24);
        PutPart(sheet, 5558, {700, 16}, 10, below + k * 24, 1, 700 * (k + 1) / 3);
    }
    // A fort badge (72 x 38) as the scene composes it, at twice its size.
    const auto badge = [&sheet](int32_t fill, int32_t value, int32_t maximum, int32_t x0, int32_t y0) {
        plat::SGx2Frame b = GreySheet(72, 38);
        PutPart(b, 5955, {60, 20}, 13, 6);
        const int32_t end = 24 + 38 * value / maximum;
        for (int32_t x = 24; x < end; x += 8) {
            PutPart(b, fill, {8, 10}, x, 11, 1, std::min(8, end - x));
        }
        const int32_t places[3] = {value / 100, value / 10 % 10, value % 10};
        const bool shown[3] = {value >= 100, value >= 10, true};
        for (int32_t k = 0; k < 3; ++k) {
            if (!shown[k]) {
                continue;
            }
            for (int32_t y = 0; y < 14; ++y) {
                for (int32_t x = 0; x < 8; ++x) {
                    const content_builder::SPartColour c =
                        content_builder::PlayerPartPixel(0, 5956, {80, 14}, places[k] * 8 + x, y, false);
                    if (c.a != 0) {
                        uint8_t* p = &b.Pixels[(static_cast<size_t>(9 + y) * 72 + 31 + 8 * k + x) * 4];
                        p[0] = c.r;
                        p[1] = c.g;
                        p[2] = c.b;
                    }
                }
            }
        }
        for (int32_t y = 0; y < 76; ++y) {
            for (int32_t x = 0; x < 144; ++x) {
                std::copy_n(&b.Pixels[(static_cast<size_t>(y / 2) * 72 + x / 2) * 4], 4,
                            &sheet.Pixels[(static_cast<size_t>(y0 + y) * sheet.uiWidth + x0 + x) * 4]);
            }
        }
    };
    badge(5951, 50, 100, 10, below + 56);
    badge(5952, 275, 300, 170, below + 56);
    // The sub-command menu: caps of 8 around the middle stretched to 3 x 66 wide, 40 high.
    const int32_t menuX = 340;
    const int32_t menuY = below + 56;
    const int32_t menuWidth = 8 + 3 * 66 + 8;
    for (int32_t y = 0; y < 40; ++y) {
        for (int32_t x = 0; x < menuWidth; ++x) {
            const int32_t from = x < 8 ? x : x >= menuWidth - 8 ? 40 - (menuWidth - x) : 8 + (x - 8) * 24 / (menuWidth - 16);
            const content_builder::SPartColour c = content_builder::PlayerPartPixel(0, 168, {40, 40}, from, y, false);
            uint8_t* p = &sheet.Pixels[(static_cast<size_t>(menuY + y) * sheet.uiWidth + menuX + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    }
    for (int32_t k = 0; k < 3; ++k) {
        PutPart(sheet, 8 + 4 * k, {56, 36}, menuX + 12 + 64 * k, menuY);
    }
    // The empty portraits, the dialogs' and the small one.
    PutPart(sheet, 1505, {90, 128}, 580, below + 56);
    PutPart(sheet, 4905, {48, 60}, 672, below + 56);
    EXPECT_TRUE(picture_golden::MatchesGolden("player_city_pictures_markers_and_gauges", sheet));
}

// The scroll bars as a list shows them, twice their size: a vertical and a horizontal bar, each its
// groove (two ends around a middle stretched along it) with the thumb (its ends around its middle)
// a little way along; and the tutorial's two attention circles, each over a plate of a button's
// size, on the dark grey of a screen. The rings are see-through inside, so that the plate shows.
TEST(PlayerPartsSheet, TheScrollBarsAndTheAttentionCircles)
{
    plat::SGx2Frame sheet = GreySheet(400, 300);
    // Pieces first..first + 2 along a bar of length at (x0, y0), the ends at their own length (end),
    // twice their size.
    const auto bar = [&sheet](int32_t first, bool vertical, int32_t end, int32_t length, int32_t x0, int32_t y0) {
        const auto size = [vertical](int32_t along) {
            return vertical ? content_builder::SIdCodedPartSize{16, static_cast<uint16_t>(along)}
                            : content_builder::SIdCodedPartSize{static_cast<uint16_t>(along), 16};
        };
        const auto at = [&](int32_t along) { return vertical ? y0 + 2 * along : x0 + 2 * along; };
        PutPart(sheet, first, size(end), vertical ? x0 : at(0), vertical ? at(0) : y0, 2);
        PutPart(sheet, first + 1, size(length - 2 * end), vertical ? x0 : at(end), vertical ? at(end) : y0, 2);
        PutPart(sheet, first + 2, size(end), vertical ? x0 : at(length - end), vertical ? at(length - end) : y0, 2);
    };
    bar(619, true, 8, 130, 8, 8);
    bar(622, true, 5, 24, 8, 8 + 2 * 30);
    bar(625, false, 8, 150, 56, 8);
    bar(628, false, 5, 24, 56 + 2 * 40, 8);
    PutPart(sheet, 168, {80, 52}, 80, 100);
    PutPart(sheet, content_builder::kAttentionRingLarge, {88, 68}, 76, 92);
    PutPart(sheet, 168, {80, 36}, 220, 108);
    PutPart(sheet, content_builder::kAttentionRingSmall, {88, 48}, 216, 102);
    // The rings' middles see-through, their edges drawn.
    EXPECT_EQ(content_builder::PlayerPartPixel(251, content_builder::kAttentionRingLarge, {88, 68}, 44, 34, false).a, 0);
    EXPECT_EQ(content_builder::PlayerPartPixel(251, content_builder::kAttentionRingSmall, {88, 48}, 3, 24, false).a, 255);
    EXPECT_TRUE(picture_golden::MatchesGolden("player_scroll_bars_and_attention_circles", sheet));
}

// A sheet a person looks at: a mission row's marks three times their size, as the row shows them in
// turn (the open mission's socket, the two sparks over it, the badge under the stamp's halo, the
// achieved mission's badge), and the collaboration menu's four pages in their normal and focused looks
// at the small screen's pitch, on the dark grey of a screen.
TEST(PlayerPartsSheet, TheMissionMarksAndTheCollaborationPages)
{
    plat::SGx2Frame sheet = GreySheet(720, 420);
    constexpr content_builder::SIdCodedPartSize kMark = content_builder::kMissionMarkSize;
    const int32_t socket = content_builder::kMissionSocket;
    const int32_t looks[][2] = {{socket, -1},
                                {socket, content_builder::kMissionSparkSmall},
                                {socket, content_builder::kMissionSparkLarge},
                                {content_builder::kMissionCleared, content_builder::kMissionStamp},
                                {content_builder::kMissionCleared, -1}};
    for (size_t k = 0; k < std::size(looks); ++k) {
        const int32_t x = 8 + static_cast<int32_t>(k) * 124;
        PutPart(sheet, socket, kMark, x, 8, 3);
        for (const int32_t part : looks[k]) {
            if (part >= 0) {
                PutPart(sheet, part, kMark, x, 8, 3);
            }
        }
    }
    constexpr int32_t kPages[] = {5192, 5188, 5196, 5204};
    for (int32_t k = 0; k < 4; ++k) {
        for (int32_t state = 0; state < 2; ++state) {
            PutPart(sheet, kPages[k] + state, {180, 128}, 8 + k * 170, 132 + state * 140);
        }
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("player_mission_marks_and_collaboration_pages", sheet));
}

// The campaign's marks round its officers four times their size, on the dark grey of a screen: the
// all-missions seal, the all-clear badge, the field preview's face frame with its fixed-officer lock
// at the frame's lower right as the preview lays it (23, 23 in the frame), and the deployment's
// unused fort signs and headquarters cursors.
TEST(PlayerPartsSheet, TheCampaignOfficersMarks)
{
    namespace cb = content_builder;
    plat::SGx2Frame sheet = GreySheet(720, 260);
    PutPart(sheet, cb::kCampaignAllMissionsMark, cb::kCampaignAllMissionsMarkSize, 8, 8, 4);
    PutPart(sheet, cb::kCampaignAllClearBadge, cb::kCampaignAllClearBadgeSize, 136, 8, 4);
    PutPart(sheet, cb::kCampaignFaceFrame, cb::kCampaignFaceFrameSize, 344, 8, 4);
    PutPart(sheet, cb::kCampaignFixedMark, cb::kCampaignFixedMarkSize, 344 + 23 * 4, 8 + 23 * 4, 4);
    PutPart(sheet, 5971, {32, 32}, 8, 180, 2);
    PutPart(sheet, 5972, {32, 32}, 80, 180, 2);
    PutPart(sheet, 5984, {72, 64}, 160, 124, 2);
    PutPart(sheet, 5985, {72, 64}, 320, 124, 2);
    EXPECT_TRUE(picture_golden::MatchesGolden("player_campaign_officers_marks", sheet));
}

namespace player_parts_test {

// The marks and plates of the message window and the start-up screens: the waiting mark's four frames
// (it bobs: no two neighbouring frames alike), the sort marks and the pagers (arrowheads see-through
// round their points), the fast-forward switch's states, the plain row buttons' six states, the header
// plate, a pedestal and the won badge, the lists' tabs (not shown, shown), the number entry's keys and
// the option menu's two lettered entries at the sizes they are drawn, on the dark grey of a screen.
TEST(PlayerPartsSheet, TheMessageWindowsAndStartUpScreensMarksAndPlates)
{
    using content_builder::PlayerPartPixel;
    using content_builder::SIdCodedPartSize;
    plat::SGx2Frame sheet = GreySheet(1150, 556);
    for (int32_t frame = 0; frame < 4; ++frame) {
        PutPart(sheet, 817 + frame, {24, 20}, 8 + frame * 80, 8, 3);
        if (frame > 0) {
            bool differs = false;
            for (int32_t y = 0; y < 20 && !differs; ++y) {
                differs = PlayerPartPixel(82, 817 + frame, {24, 20}, 12, y, false).a !=
                          PlayerPartPixel(82, 816 + frame, {24, 20}, 12, y, false).a;
            }
            EXPECT_TRUE(differs) << "frame " << frame;
        }
    }
    const struct {
        int32_t nPart;
        SIdCodedPartSize size;
    } kArrows[] = {{852, {12, 12}}, {854, {12, 12}}, {1009, {10, 14}}, {1010, {10, 14}}};
    for (size_t k = 0; k < std::size(kArrows); ++k) {
        const SIdCodedPartSize size = kArrows[k].size;
        PutPart(sheet, kArrows[k].nPart, size, 340 + static_cast<int32_t>(k) * 64, 8, 4);
        EXPECT_EQ(PlayerPartPixel(82, kArrows[k].nPart, size, 0, 0, false).a, 0) << kArrows[k].nPart;
        EXPECT_EQ(PlayerPartPixel(82, kArrows[k].nPart, size, size.uiWidth / 2, size.uiHeight / 2, false).a, 255)
            << kArrows[k].nPart;
    }
    for (int32_t state = 0; state < 4; ++state) {
        PutPart(sheet, 953 + state, {104, 36}, 8 + state * 112, 84);
    }
    const int32_t kRows[] = {1233, 1234, 1235, 1308, 1236, 1321};
    for (size_t k = 0; k < std::size(kRows); ++k) {
        PutPart(sheet, kRows[k], {180, 128}, 8 + static_cast<int32_t>(k) * 190, 132);
    }
    PutPart(sheet, 1254, {278, 24}, 8, 272, 2);
    PutPart(sheet, 1262, {64, 36}, 8, 330, 2);
    PutPart(sheet, 1329, {60, 30}, 150, 336, 2);
    PutPart(sheet, 876, {104, 48}, 300, 340);
    PutPart(sheet, 877, {104, 48}, 412, 340);
    for (int32_t state = 0; state < 4; ++state) {
        PutPart(sheet, 879 + state, {52, 78}, 8 + state * 62, 420);
    }
    PutPart(sheet, 1280, {180, 128}, 300, 420);
    PutPart(sheet, 1276, {180, 128}, 490, 420);
    EXPECT_TRUE(picture_golden::MatchesGolden("player_message_and_start_up_marks", sheet));
}


// The start-up screens' small buttons as the program's buttons show them: each copies its part unscaled
// from the top left onto a button of the size it is drawn (the tabs 104 x 48; the number entry's
// decide key 52 x 78 beside the button frame's 5-pixel sides; the row buttons 164 x 116 on the
// scenario strip, 180 x 128 in the menus; the scenario strip's buttons by scenario kind 164 x 116), so
// the part is that large in both looks. A row button's face
// fills the strip's size and leaves the rest see-through, so that a menu's field shows round it; the
// tabs' and keys' faces fill their parts.
TEST_F(PlayerParts, TheSmallButtonsAreAsLargeAsTheButtonsThatCopyThem)
{
    const struct {
        int32_t nPart;
        int32_t nWidth;
        int32_t nHeight;
        int32_t nFaceWidth;
        int32_t nFaceHeight;
    } cases[] = {
        {876, 104, 48, 104, 48},   {877, 104, 48, 104, 48},   {879, 52, 78, 52, 78},     {882, 52, 78, 52, 78},
        {1233, 180, 128, 164, 116}, {1308, 180, 128, 164, 116}, {1321, 180, 128, 164, 116},
        {5154, 164, 116, 164, 116}, {5163, 164, 116, 164, 116}, {5169, 164, 116, 164, 116},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("part " + std::to_string(c.nPart));
        for (const EPartLook look : {EPartLook::ID_CODED, EPartLook::PLAYER}) {
            const int32_t group = nLoadGroupOf(c.nPart, look);
            ASSERT_GE(group, 0);
            CREGION rc;
            const std::vector<uint32_t> pixels = Pixels(c.nPart, &rc);
            pGetPartsMgr()->UnLoad(static_cast<EG1T>(group), 0, nullptr);
            ASSERT_EQ(rc.width, c.nWidth);
            ASSERT_EQ(rc.height, c.nHeight);
            if (look == EPartLook::ID_CODED) {
                continue;
            }
            const auto alpha = [&](int32_t x, int32_t y) { return pixels[static_cast<size_t>(y) * rc.width + x] >> 24; };
            // Opaque inside the face (its cut corners aside), see-through beyond it.
            EXPECT_EQ(alpha(c.nFaceWidth / 2, c.nFaceHeight / 2), 255u);
            EXPECT_EQ(alpha(1, c.nFaceHeight - 2), 255u);
            EXPECT_EQ(alpha(c.nFaceWidth - 2, 1), 255u);
            if (c.nFaceWidth < c.nWidth) {
                EXPECT_EQ(alpha(c.nFaceWidth + 4, c.nFaceHeight / 2), 0u);
                EXPECT_EQ(alpha(c.nFaceWidth / 2, c.nFaceHeight + 4), 0u);
            }
        }
    }
}

// The number entry's and the start-up screens' controls and marks the player meets, each drawn as
// what it shows where the program draws it: the calculator mark (a green display over light keys),
// the switch and cancel buttons (a symbol in light ink, a different one on each), the slash before an
// appended value (see-through round its stroke; gold on the alternative plates), the chosen policy's
// marker (a tick), the lists' result bar (a gauge's blue), the new force's colour swatch (light, for
// the tint) and colour button, the portrait placeholder (a grey figure on a dark field) and the
// defenders' withdrawal banner (lettered; the lettering test reads it).
TEST_F(PlayerParts, TheNumberEntrysControlsAndTheStartUpMarksShowWhatTheyAre)
{
    const auto load = [this](int32_t part) { return LoadPlayers(part); };
    // The sizes the program draws them at.
    const struct {
        int32_t nPart;
        int32_t nWidth;
        int32_t nHeight;
    } sizes[] = {{889, 16, 24}, {883, 28, 28}, {886, 28, 28}, {988, 28, 28}, {890, 20, 36}, {891, 20, 36},
                 {996, 20, 20}, {1237, 32, 32}, {1238, 52, 52}, {1290, 90, 128}, {5052, 480, 96}};
    for (const auto& c : sizes) {
        SCOPED_TRACE("part " + std::to_string(c.nPart));
        const SLoaded part = load(c.nPart);
        ASSERT_EQ(part.rc.width, c.nWidth);
        ASSERT_EQ(part.rc.height, c.nHeight);
    }
    // The calculator: see-through at its corner, the display green, a key light.
    const SLoaded calculator = load(889);
    ASSERT_FALSE(calculator.pixels.empty());
    EXPECT_EQ(alpha(calculator.at(0, 0)), 0u);
    EXPECT_GT(green(calculator.at(8, 5)), red(calculator.at(8, 5)) + 40);
    int32_t keys = 0;
    for (const uint32_t p : calculator.pixels) {
        keys += alpha(p) == 255 && sum(p) > 600 ? 1 : 0;
    }
    EXPECT_GE(keys, 20);
    // The symbols: each inked light on its face, each unlike the others.
    std::vector<std::vector<bool>> symbols;
    for (const int32_t part : {883, 886, 988}) {
        SCOPED_TRACE("part " + std::to_string(part));
        const SLoaded button = load(part);
        ASSERT_FALSE(button.pixels.empty());
        std::vector<bool> symbol;
        for (const uint32_t p : button.pixels) {
            symbol.push_back(alpha(p) == 255 && sum(p) > 600);
        }
        const int32_t ink = static_cast<int32_t>(std::count(symbol.begin(), symbol.end(), true));
        EXPECT_GE(ink, 30);
        EXPECT_LE(ink, 28 * 28 / 2);
        EXPECT_EQ(std::count(symbols.begin(), symbols.end(), symbol), 0);
        symbols.push_back(symbol);
    }
    // The slashes: see-through in two corners, opaque on the stroke's middle (in the part's middle
    // columns); one light, one gold.
    const SLoaded slash = load(890);
    const SLoaded gold = load(891);
    ASSERT_FALSE(slash.pixels.empty());
    ASSERT_FALSE(gold.pixels.empty());
    for (const SLoaded* s : {&slash, &gold}) {
        EXPECT_EQ(alpha(s->at(1, 1)), 0u);
        EXPECT_EQ(alpha(s->at(18, 34)), 0u);
        EXPECT_EQ(alpha(s->at(10, 18)), 255u);
    }
    EXPECT_GT(sum(slash.at(10, 18)), 650);
    EXPECT_GT(red(gold.at(10, 18)), blue(gold.at(10, 18)) + 60);
    // The policy marker's tick: green pixels on the light box.
    const SLoaded marker = load(996);
    int32_t tick = 0;
    for (const uint32_t p : marker.pixels) {
        tick += green(p) > red(p) + 40 ? 1 : 0;
    }
    EXPECT_GE(tick, 10);
    // The result bar: a blue gauge.
    const SLoaded bar = load(997);
    ASSERT_FALSE(bar.pixels.empty());
    const uint32_t middle = bar.at(bar.rc.width / 2, bar.rc.height / 2);
    EXPECT_GT(blue(middle), red(middle) + 60);
    // The swatch: light and grey (the dialog tints it).
    const SLoaded swatch = load(1237);
    ASSERT_FALSE(swatch.pixels.empty());
    EXPECT_GT(red(swatch.at(16, 16)), 200);
    EXPECT_EQ(red(swatch.at(16, 16)), blue(swatch.at(16, 16)));
    // The colour button: focused lighter than normal, pushed darker; the refused look grey.
    const auto mean = [&](const SLoaded& l) {
        int64_t total = 0;
        for (const uint32_t p : l.pixels) {
            total += sum(p);
        }
        return total / static_cast<int64_t>(std::max<size_t>(l.pixels.size(), 1));
    };
    const SLoaded normal = load(1238);
    EXPECT_GT(mean(load(1239)), mean(normal));
    EXPECT_LT(mean(load(1240)), mean(normal));
    const SLoaded refused = load(1242);
    EXPECT_EQ(red(refused.at(26, 26)), blue(refused.at(26, 26)));
    // The placeholder: the figure's middle lighter than the field's corner.
    const SLoaded placeholder = load(1290);
    ASSERT_FALSE(placeholder.pixels.empty());
    EXPECT_GT(sum(placeholder.at(45, 51)), sum(placeholder.at(6, 6)) + 120);
}

// A sheet a person looks at: the number entry's calculator mark, its switches' and cancel's states,
// the slashes, the policy marker, the result bar, the colour swatch over the colour button's six
// looks, the portrait placeholder and the defenders' withdrawal banner, at the sizes they are drawn.
TEST(PlayerPartsSheet, TheNumberEntryAndTheStartUpMarks)
{
    using content_builder::SIdCodedPartSize;
    plat::SGx2Frame sheet = GreySheet(640, 520);
    PutPart(sheet, 889, {16, 24}, 8, 8, 3);
    for (int32_t state = 0; state < 3; ++state) {
        PutPart(sheet, 883 + state, {28, 28}, 70 + state * 64, 8, 2);
        PutPart(sheet, 886 + state, {28, 28}, 70 + state * 64, 76, 2);
    }
    for (int32_t state = 0; state < 4; ++state) {
        PutPart(sheet, 988 + state, {28, 28}, 270 + state * 64, 8, 2);
    }
    PutPart(sheet, 890, {20, 36}, 270, 76, 2);
    PutPart(sheet, 891, {20, 36}, 320, 76, 2);
    PutPart(sheet, 996, {20, 20}, 380, 76, 2);
    for (int32_t y = 0; y < 36; ++y) {
        for (int32_t x = 0; x < 160; ++x) {
            const content_builder::SPartColour c = content_builder::PlayerPartPixel(82, 997, {8, 8}, x / 20, y * 8 / 36, false);
            uint8_t* p = &sheet.Pixels[(static_cast<size_t>(130 + y) * sheet.uiWidth + 8 + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    }
    for (int32_t state = 0; state < 6; ++state) {
        PutPart(sheet, 1238 + state, {52, 52}, 8 + state * 62, 180);
        PutPart(sheet, 1237, {32, 32}, 18 + state * 62, 190);
    }
    PutPart(sheet, 1290, {90, 128}, 400, 130);
    PutPart(sheet, 5052, {480, 96}, 8, 270);
    EXPECT_TRUE(picture_golden::MatchesGolden("player_number_entry_and_start_up_marks", sheet));
}

// The now-loading strip shows its lettering in light letters with a dark outline, see-through round
// them; the glow over it fades from the letters outward; the flare is a spot opaque in its middle and
// see-through at its corners; the relief an opaque band at its rails. (White squares stretched over
// these places showed the strip as white boxes.)
// A lettering's opaque pixels (ARGB words): the light letters and the dark outline round them.
struct SInk {
    int32_t nLight = 0;
    int32_t nOutline = 0;
};
SInk InkOf(const std::vector<uint32_t>& pixels)
{
    SInk ink;
    for (const uint32_t p : pixels) {
        ink.nLight += p >> 24 == 255 && (p & 0xFF) > 200 ? 1 : 0;
        ink.nOutline += p >> 24 == 255 && (p & 0xFF) < 60 ? 1 : 0;
    }
    return ink;
}

TEST_F(PlayerParts, TheNowLoadingStripIsLetteredAndLit)
{
    LoadSampleGroup(87, EPartLook::PLAYER);
    const auto alpha = [](uint32_t p) { return p >> 24; };
    CREGION rc;
    const std::vector<uint32_t> lettering = Pixels(1330, &rc);
    ASSERT_EQ(rc.width, 280);
    ASSERT_EQ(rc.height, 80);
    const int32_t light = InkOf(lettering).nLight;
    const int32_t outline = InkOf(lettering).nOutline;
    EXPECT_GE(light, 400);
    EXPECT_GE(outline, 200);
    EXPECT_EQ(alpha(lettering[0]), 0u);
    EXPECT_LT(light + outline, 280 * 80 / 2);
    const std::vector<uint32_t> glow = Pixels(1331, &rc);
    ASSERT_EQ(glow.size(), lettering.size());
    int32_t faint = 0;
    for (size_t i = 0; i < glow.size(); ++i) {
        faint += alpha(glow[i]) > 0 && alpha(glow[i]) < 200 ? 1 : 0;
        if (alpha(lettering[i]) == 255 && (lettering[i] & 0xFF) > 200) {
            EXPECT_GE(alpha(glow[i]), 200u) << i;
        }
    }
    EXPECT_GE(faint, 400);
    const std::vector<uint32_t> flare = Pixels(1332, &rc);
    ASSERT_EQ(rc.width, 188);
    ASSERT_EQ(rc.height, 188);
    EXPECT_EQ(alpha(flare[static_cast<size_t>(94) * 188 + 94]), 255u);
    EXPECT_EQ(alpha(flare[0]), 0u);
    const std::vector<uint32_t> relief = Pixels(1334, &rc);
    ASSERT_EQ(rc.width, 584);
    ASSERT_EQ(rc.height, 92);
    EXPECT_EQ(alpha(relief[static_cast<size_t>(4) * 584 + 100]), 255u);
    EXPECT_EQ(alpha(relief[static_cast<size_t>(87) * 584 + 100]), 255u);
    pGetPartsMgr()->UnLoad(static_cast<EG1T>(87), 0, nullptr);
}

// The middle map's city icons (a symbol for each of the four town sizes, the focused look lit gold)
// and its union markers (a banner over the target, a pennant over the members), as the map's groups
// load them: opaque only on the symbol, an outline round it, each unlike the others.
TEST_F(PlayerParts, TheMiddleMapsCityIconsAndUnionMarkersAreSymbols)
{
    const auto alpha = [](uint32_t p) { return p >> 24; };
    const struct {
        int32_t nPart;
        int32_t nWidth;
        int32_t nHeight;
    } cases[] = {{4865, 12, 12}, {4866, 12, 12}, {4868, 12, 12}, {4869, 12, 12}, {4871, 12, 12},
                 {4872, 12, 12}, {4874, 12, 12}, {4875, 12, 12}, {1114, 12, 10}, {1115, 12, 10}};
    std::vector<std::vector<uint32_t>> seen;
    for (const auto& c : cases) {
        SCOPED_TRACE("part " + std::to_string(c.nPart));
        const int32_t group = nLoadGroupOf(c.nPart, EPartLook::PLAYER);
        ASSERT_GE(group, 0);
        CREGION rc;
        const std::vector<uint32_t> pixels = Pixels(c.nPart, &rc);
        pGetPartsMgr()->UnLoad(static_cast<EG1T>(group), 0, nullptr);
        ASSERT_EQ(rc.width, c.nWidth);
        ASSERT_EQ(rc.height, c.nHeight);
        int32_t opaque = 0;
        int32_t dark = 0;
        int32_t light = 0;
        for (const uint32_t p : pixels) {
            opaque += alpha(p) == 255 ? 1 : 0;
            dark += alpha(p) == 255 && (p & 0xFF) < 60 ? 1 : 0;
            light += alpha(p) == 255 && (p & 0xFF) > 200 ? 1 : 0;
        }
        EXPECT_GE(dark, 12) << "an outline";
        EXPECT_GE(light, 8) << "the symbol's light body";
        EXPECT_LT(opaque, c.nWidth * c.nHeight) << "see-through round the symbol";
        EXPECT_EQ(std::count(seen.begin(), seen.end(), pixels), 0) << "like another";
        seen.push_back(pixels);
    }
}

// The battle's cut-in captions (the opening's, an officer slain, an officer captured, and the two
// halves of a unit falling back that close in on the screen's centre) each carry their words in light
// ink over their plate: a bare plate has no light pixel inside its rim. The two halves stand at one
// height, the left half's, so they share it.
TEST_F(PlayerParts, TheBattlesCutInCaptionsAreLetteredOverTheirPlates)
{
    const struct {
        int32_t nPart;
        int32_t nWidth;
        int32_t nHeight;
    } cases[] = {
        {2306, 360, 100}, {2301, 360, 100}, {2305, 360, 100}, {2307, 180, 90}, {2308, 180, 90},
    };
    constexpr int32_t kInset = 8;
    for (const auto& c : cases) {
        SCOPED_TRACE("part " + std::to_string(c.nPart));
        const SLoaded caption = LoadPlayers(c.nPart);
        ASSERT_EQ(caption.rc.width, c.nWidth);
        ASSERT_EQ(caption.rc.height, c.nHeight);
        int32_t light = 0;
        for (int32_t y = kInset; y < c.nHeight - kInset; ++y) {
            for (int32_t x = kInset; x < c.nWidth - kInset; ++x) {
                const uint32_t p = caption.at(x, y);
                light += alpha(p) == 255 && std::max({red(p), green(p), blue(p)}) >= 180 ? 1 : 0;
            }
        }
        EXPECT_GE(light, 200);
        EXPECT_FALSE(content_builder::PlayerPartLettering(
                         c.nPart, {static_cast<uint16_t>(c.nWidth), static_cast<uint16_t>(c.nHeight)})
                         .empty());
    }
}

// The headquarters panel on the battle field: each background (both sides, both variants) names the
// panel and captions its two numbers in light letters, and leaves dark what the panel draws over it:
// the side's mark at (7, 5), the reserve troops from (67, 33), the wounded from (179, 33) (six digits,
// right-aligned) and the feature icons from (8, 50).
TEST_F(PlayerParts, TheHeadquartersPanelCaptionsItsNumbersClearOfWhatIsDrawnOverIt)
{
    const struct {
        const char* pszWhat;
        int32_t x, y, w, h;
        bool bLettered;
    } places[] = {
        {"title", 36, 6, 196, 22, true},          {"reserve caption", 8, 30, 56, 18, true},
        {"wounded caption", 116, 30, 60, 18, true}, {"side's mark", 7, 5, 24, 24, false},
        {"reserve troops", 67, 33, 46, 16, false},  {"wounded troops", 179, 33, 46, 16, false},
        {"feature icons", 8, 50, 72, 16, false},
    };
    for (const int32_t part : {5671, 5672, 5702, 5703}) {
        const SLoaded panel = LoadPlayers(part);
        ASSERT_EQ(panel.rc.width, 240) << part;
        ASSERT_EQ(panel.rc.height, 80) << part;
        for (const auto& place : places) {
            SCOPED_TRACE("part " + std::to_string(part) + ", " + place.pszWhat);
            int32_t light = 0;
            for (int32_t y = place.y; y < place.y + place.h; ++y) {
                for (int32_t x = place.x; x < place.x + place.w; ++x) {
                    const uint32_t p = panel.at(x, y);
                    light += alpha(p) == 255 && std::min({red(p), green(p), blue(p)}) >= 160 ? 1 : 0;
                }
            }
            if (place.bLettered) {
                EXPECT_GE(light, 20);
            } else {
                EXPECT_EQ(light, 0);
            }
        }
    }
}

// The strategy screen's city panel backgrounds caption the numbers the panel draws over them without a
// label: the officer counts beside the governor's face on every tab, the facility counts under the name
// plate on the general and technology tabs (not on the troops tab, which shows none), each caption
// clear of its number's place.
TEST_F(PlayerParts, TheCityPanelBackgroundsCaptionTheirNumbersClearOfThem)
{
    const struct {
        const char* pszWhat;
        int32_t x, y, w, h;
        bool bOnTroopsTab;
        bool bLettered;
    } places[] = {
        {"serving caption", 114, 38, 70, 24, true, true},   {"free caption", 114, 83, 70, 23, true, true},
        {"captive caption", 114, 126, 70, 23, true, true},  {"serving officers", 134, 62, 30, 20, true, false},
        {"free officers", 134, 106, 30, 20, true, false},   {"prisoners", 134, 149, 30, 20, true, false},
        {"facility captions", 5, 175, 174, 20, false, true}, {"facility counts", 5, 195, 174, 20, true, false},
        {"portrait", 20, 42, 92, 128, true, false},
    };
    for (const int32_t part : {4825, 4826, 4827}) {
        const SLoaded panel = LoadPlayers(part);
        ASSERT_EQ(panel.rc.width, 186) << part;
        ASSERT_EQ(panel.rc.height, 439) << part;
        for (const auto& place : places) {
            SCOPED_TRACE("part " + std::to_string(part) + ", " + place.pszWhat);
            int32_t gold = 0;
            for (int32_t y = place.y; y < place.y + place.h; ++y) {
                for (int32_t x = place.x; x < place.x + place.w; ++x) {
                    const uint32_t p = panel.at(x, y);
                    gold += alpha(p) == 255 && red(p) >= 140 && red(p) >= blue(p) + 50 ? 1 : 0;
                }
            }
            if (place.bLettered && (part != 4826 || place.bOnTroopsTab)) {
                EXPECT_GE(gold, 20);
            } else {
                EXPECT_EQ(gold, 0);
            }
        }
    }
}

// The house selection's panel background (the city view's window for assigning, building and
// extending) captions the officer counts and the house counts the window draws over it without a
// label, each caption above its number and clear of it, of the city type's explanation above and of
// the fame's row below.
TEST_F(PlayerParts, TheHouseSelectionPanelCaptionsItsCountsClearOfThem)
{
    const struct {
        const char* pszWhat;
        int32_t x, y, w, h;
        bool bLettered;
    } places[] = {
        {"serving caption", 5, 143, 58, 20, true},    {"free caption", 63, 143, 58, 20, true},
        {"captive caption", 121, 143, 58, 20, true},  {"working caption", 5, 192, 58, 20, true},
        {"built caption", 63, 192, 58, 20, true},     {"places caption", 121, 192, 58, 20, true},
        {"officer counts", 14, 165, 156, 20, false},  {"house counts", 24, 214, 136, 20, false},
        {"type explanation", 22, 61, 140, 68, false}, {"fame row", 11, 240, 161, 20, false},
    };
    const SLoaded panel = LoadPlayers(content_builder::kHouseSelectPanel);
    ASSERT_EQ(panel.rc.width, 188);
    ASSERT_EQ(panel.rc.height, 460);
    for (const auto& place : places) {
        SCOPED_TRACE(place.pszWhat);
        int32_t gold = 0;
        for (int32_t y = place.y; y < place.y + place.h; ++y) {
            for (int32_t x = place.x; x < place.x + place.w; ++x) {
                const uint32_t p = panel.at(x, y);
                gold += alpha(p) == 255 && red(p) >= 140 && red(p) >= blue(p) + 50 ? 1 : 0;
            }
        }
        if (place.bLettered) {
            EXPECT_GE(gold, 20);
        } else {
            EXPECT_EQ(gold, 0);
        }
    }
}

// The face buttons' sheet of tactic names: the cell of every tactic the sample names holds its name in
// light letters over a see-through field; the cell of a number the sample names no tactic is
// see-through.
TEST_F(PlayerParts, TheTacticNameSheetNamesEveryTacticInItsCell)
{
    const SLoaded sheet = LoadPlayers(5058);
    ASSERT_EQ(sheet.rc.width, 160);
    ASSERT_EQ(sheet.rc.height, 1024);
    int32_t named = 0;
    for (int32_t tactic = 0; tactic < 4 * content_builder::kTacticNameCellsPerColumn; ++tactic) {
        SCOPED_TRACE("tactic " + std::to_string(tactic));
        const int32_t left = tactic / content_builder::kTacticNameCellsPerColumn * content_builder::kTacticNameCellWidth;
        const int32_t top = tactic % content_builder::kTacticNameCellsPerColumn * content_builder::kTacticNameCellHeight;
        int32_t light = 0;
        int32_t opaque = 0;
        int32_t clear = 0;
        for (int32_t y = top; y < top + content_builder::kTacticNameCellHeight; ++y) {
            for (int32_t x = left; x < left + content_builder::kTacticNameCellWidth; ++x) {
                const uint32_t p = sheet.at(x, y);
                opaque += alpha(p) == 255 ? 1 : 0;
                clear += alpha(p) == 0 ? 1 : 0;
                light += alpha(p) == 255 && std::min({red(p), green(p), blue(p)}) >= 160 ? 1 : 0;
            }
        }
        const char* name = nullptr;
        int32_t category = 0;
        if (content_builder::bSampleTacticLook(static_cast<uint32_t>(tactic), &name, &category)) {
            ++named;
            // The bar tints the name dark, so its letters are light and the field round them is
            // see-through: a dark plate of its own made the tinted name black on black.
            EXPECT_GE(light, 20);
            EXPECT_GT(clear, content_builder::kTacticNameCellWidth * content_builder::kTacticNameCellHeight / 2);
        } else {
            EXPECT_EQ(opaque, 0);
        }
    }
    EXPECT_GT(named, 1);
}

// The command bar's face-button marks as the program loads them. Each status icon a unit's action picks
// is a round plate (its corners see-through) with a light sign, the signs of different actions apart
// and the player's side's assault in blue where the other side's is red; the command-point pip is a
// light bar that its fall fades and its rise lights, over a well of the gauge's base; the face plate is light in the well where the
// tactic's name, tinted dark, stands, and the highlight behind it light; the gauge's speed signs, its
// flow strip and the battle clock's game-speed picture are signs, not panels. (Each was a plain dark
// panel: the pips, icons and signs read as empty boxes and the tinted name as black on black.)
TEST_F(PlayerParts, TheFaceButtonsMarksShowWhatTheyStandFor)
{
    // A loaded part's pixels whose colour is light (every channel 200 and above), as a mask.
    const auto lightMask = [](const SLoaded& part) {
        std::vector<bool> mask;
        for (const uint32_t p : part.pixels) {
            mask.push_back(alpha(p) == 255 && std::min({red(p), green(p), blue(p)}) >= 200);
        }
        return mask;
    };
    const struct {
        int32_t nPart;
        const char* pcSign;
    } icons[] = {{2536, "tower"}, {2537, "gate"},  {2538, "tent"},  {2539, "alert"},  {2540, "tower"},
                 {2541, "gate"},  {2544, "arrow"}, {2546, "rout"},  {2550, "swords"}, {2552, "tower"}};
    std::map<std::string, std::vector<bool>> signs;
    for (const auto& c : icons) {
        SCOPED_TRACE("part " + std::to_string(c.nPart));
        const SLoaded icon = LoadPlayers(c.nPart);
        ASSERT_EQ(icon.rc.width, 20);
        ASSERT_EQ(icon.rc.height, 20);
        EXPECT_EQ(alpha(icon.at(0, 0)), 0u);
        EXPECT_EQ(alpha(icon.at(10, 10) | icon.at(5, 15)) , 255u);
        const std::vector<bool> mask = lightMask(icon);
        EXPECT_GE(std::count(mask.begin(), mask.end(), true), 20) << c.pcSign;
        if (signs.find(c.pcSign) == signs.end()) {
            for (const auto& [other, otherMask] : signs) {
                const int64_t differ = std::inner_product(mask.begin(), mask.end(), otherMask.begin(), int64_t{0},
                                                          std::plus<>(), std::not_equal_to<>());
                EXPECT_GE(differ, 12) << c.pcSign << " against " << other;
            }
            signs[c.pcSign] = mask;
        }
    }
    // What the face button lays over its plate, at the size it lays it: the cursor frames round the
    // unit under the pad cursor (the player's bar's and the other bars'), see-through where the face
    // shows; the key-guide sign of a unit that
    // can cast its tactic, the pad's Y button as the key guides draw it (light outline, dark body, its
    // letter in light ink).
    const struct {
        int32_t nPart;
        int32_t nWidth;
        int32_t nHeight;
        bool bSeeThroughMiddle;
        const char* pcKey;
    } overPlate[] = {{2319, 62, 116, true, nullptr}, {2320, 64, 88, true, nullptr}, {2481, 16, 16, false, "Y"}};
    for (const auto& c : overPlate) {
        SCOPED_TRACE("part " + std::to_string(c.nPart));
        const SLoaded mark = LoadPlayers(c.nPart);
        ASSERT_EQ(mark.rc.width, c.nWidth);
        ASSERT_EQ(mark.rc.height, c.nHeight);
        EXPECT_EQ(alpha(mark.at(c.nWidth / 2, c.nHeight / 2)) == 0, c.bSeeThroughMiddle);
        EXPECT_EQ(alpha(mark.at(2, c.nHeight / 2)), 255u);
        if (c.pcKey == nullptr) {
            continue;
        }
        const content_builder::SPlayerPart* row = content_builder::pcFindPlayerPart(c.nPart);
        const content_builder::SPlayerPart* pads = content_builder::pcFindPlayerPart(4512);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(pads, nullptr);
        EXPECT_EQ(row->eRole, content_builder::EPartRole::KEY_BUTTON);
        EXPECT_STREQ(row->pcLabel, c.pcKey);
        EXPECT_STREQ(row->pcStates, pads->pcStates);
        int32_t light = 0;
        int32_t dark = 0;
        for (const uint32_t p : mark.pixels) {
            light += alpha(p) != 0 && sum(p) >= 600 ? 1 : 0;
            dark += alpha(p) != 0 && sum(p) <= 200 ? 1 : 0;
        }
        EXPECT_GE(light, 12);
        EXPECT_GE(dark, 12);
        const std::vector<uint8_t> letters = content_builder::PlayerPartLettering(
            c.nPart, {static_cast<uint16_t>(c.nWidth), static_cast<uint16_t>(c.nHeight)});
        ASSERT_EQ(letters.size(), mark.pixels.size());
        int32_t dense = 0;
        int32_t inked = 0;
        for (size_t i = 0; i < letters.size(); ++i) {
            dense += letters[i] >= 128 ? 1 : 0;
            inked += letters[i] >= 128 && sum(mark.pixels[i]) >= 400 ? 1 : 0;
        }
        EXPECT_GE(dense, 3);
        EXPECT_GE(inked * 2, dense);
    }

    // The assault's plates by side: a pixel of the plate beside the sign.
    const uint32_t players = LoadPlayers(2536).at(3, 10);
    const uint32_t others = LoadPlayers(2540).at(3, 10);
    EXPECT_GT(blue(players), red(players) + 60);
    EXPECT_GT(red(others), blue(others) + 60);

    // The pips: lit, then dimmer at each step of the fall, and lighter still through the rise.
    const SLoaded pip = LoadPlayers(2483);
    ASSERT_FALSE(pip.pixels.empty());
    const int32_t mx = pip.rc.width / 2;
    const int32_t my = pip.rc.height / 2;
    EXPECT_GE(sum(pip.at(mx, my)), 450) << "a lit pip reads against the gauge's dark base";
    int32_t previous = sum(pip.at(mx, my));
    for (int32_t part = 2484; part <= 2487; ++part) {
        const int32_t level = sum(LoadPlayers(part).at(mx, my));
        EXPECT_LT(level, previous) << part;
        previous = level;
    }
    for (int32_t part = 2488; part <= 2491; ++part) {
        EXPECT_GE(sum(LoadPlayers(part).at(mx, my)), sum(pip.at(mx, my))) << part;
    }

    // The base under the pips: a well at each pip's place (in threes), darker than the groove between,
    // so that the points not yet gained show as empty wells beside the lit ones.
    const SLoaded base = LoadPlayers(2312);
    ASSERT_EQ(base.rc.width, 300);
    ASSERT_EQ(base.rc.height, 12);
    for (int32_t k = 0; k < 12; ++k) {
        const int32_t left = 76 * (k / 3) + 23 * (k % 3) + 4;
        EXPECT_LT(sum(base.at(left + 8, 5)) + 40, sum(base.at(left + 19, 5))) << "pip " << k;
        EXPECT_GT(sum(pip.at(mx, my)), sum(base.at(left + 8, 5)) + 300) << "pip " << k;
    }

    // The face plate: its well under the face light against the plate above the face; the highlight
    // light in its middle.
    const SLoaded plate = LoadPlayers(2360);
    ASSERT_EQ(plate.rc.width, 62);
    ASSERT_EQ(plate.rc.height, 116);
    EXPECT_GT(sum(plate.at(30, 96)), sum(plate.at(30, 10)) + 250);
    const SLoaded highlight = LoadPlayers(2456);
    ASSERT_EQ(highlight.rc.width, 54);
    EXPECT_GE(sum(highlight.at(27, 17)), 550);

    // The gauge's speed signs: each half of the part (the player's gauge shows the right, the other
    // side's the left) a sign of its own, the two halves mirrored, the special sign apart from the
    // speed sign.
    const auto halfMask = [](const SLoaded& part, bool right) {
        std::vector<bool> mask;
        const int32_t half = part.rc.width / 2;
        for (int32_t y = 0; y < part.rc.height; ++y) {
            for (int32_t i = 0; i < half; ++i) {
                const uint32_t p = part.at(right ? half + i : half - 1 - i, y);
                mask.push_back(alpha(p) >= 200 && sum(p) >= 450);
            }
        }
        return mask;
    };
    const SLoaded speed = LoadPlayers(2532);
    const SLoaded special = LoadPlayers(2533);
    ASSERT_GE(speed.rc.width, 2);
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "right half" : "left half");
        const std::vector<bool> sign = halfMask(speed, right);
        EXPECT_GE(std::count(sign.begin(), sign.end(), true), 6);
        EXPECT_EQ(sign, halfMask(speed, !right)) << "the halves mirror each other";
        const std::vector<bool> stand = halfMask(special, right);
        const int64_t differ = std::inner_product(sign.begin(), sign.end(), stand.begin(), int64_t{0}, std::plus<>(),
                                                  std::not_equal_to<>());
        EXPECT_GE(differ, 4) << "the special sign against the speed sign";
    }

    // The flow strip: a light streak see-through at its ends, brighter for each faster pattern; the
    // light drawn over it light too.
    int32_t brightness = 0;
    for (const int32_t part : {2313, 2314, 2315, 2316}) {
        SCOPED_TRACE("flow part " + std::to_string(part));
        const SLoaded flow = LoadPlayers(part);
        ASSERT_FALSE(flow.pixels.empty());
        const uint32_t middle = flow.at(flow.rc.width / 2, flow.rc.height / 2);
        EXPECT_EQ(alpha(flow.at(0, flow.rc.height / 2)), 0u);
        EXPECT_GE(sum(middle), 450);
        if (part != 2316) {
            EXPECT_GT(static_cast<int32_t>(alpha(middle)), brightness);
            brightness = static_cast<int32_t>(alpha(middle));
        }
    }

    // The battle clock's game-speed picture: one, two, three light chevrons for the slow, normal and
    // fast speeds, counted as runs of light pixels along the picture's middle row.
    const struct {
        int32_t nPart;
        int32_t nChevrons;
    } speeds[] = {{2394, 1}, {2393, 2}, {2395, 3}};
    for (const auto& c : speeds) {
        SCOPED_TRACE("speed picture " + std::to_string(c.nPart));
        const SLoaded picture = LoadPlayers(c.nPart);
        ASSERT_FALSE(picture.pixels.empty());
        int32_t runs = 0;
        bool inRun = false;
        for (int32_t x = 0; x < picture.rc.width; ++x) {
            const bool light = sum(picture.at(x, picture.rc.height / 2)) >= 450;
            runs += light && !inRun ? 1 : 0;
            inRun = light;
        }
        EXPECT_EQ(runs, c.nChevrons);
    }
}

// The face buttons as the player's bar draws them, twice as large: the plate with its tactic's name
// tinted as the bar tints it (brown while the tactic cannot be used, green over the highlight once it
// can, then under the pad cursor's frame with the Y button's key-guide sign), the unit's signs (in camp, reform, endurance) over the troop number's place; the status icons
// in a row; the command-point pips in their fanfares' steps; the gauge's base with five pips lit; under
// it the speed sign and the special sign (both halves), the flow strip's three patterns and its light,
// and the battle clock's game-speed pictures from the slowest to the fastest.
TEST(PlayerPartsSheet, TheCommandBarsFaceButtonMarks)
{
    using content_builder::SIdCodedPartSize;
    plat::SGx2Frame sheet = GreySheet(620, 360);
    const auto put = [&sheet](int32_t part, SIdCodedPartSize size, int32_t x0, int32_t y0, int32_t scale = 1) {
        PutPart(sheet, part, size, x0, y0, scale);
    };
    // The name cell of the first named tactic, tinted by a colour word (0x40 a channel unchanged).
    const auto putName = [&sheet](int32_t x0, int32_t y0, uint32_t colour) {
        for (int32_t y = 0; y < 64; ++y) {
            for (int32_t x = 0; x < 80; ++x) {
                const content_builder::SPartColour c =
                    content_builder::PlayerPartPixel(0, 5058, {160, 1024}, x / 2, y / 2, false);
                uint8_t* p = &sheet.Pixels[(static_cast<size_t>(y0 + y) * sheet.uiWidth + x0 + x) * 4];
                const uint8_t rgb[3] = {c.r, c.g, c.b};
                for (int32_t k = 0; k < 3; ++k) {
                    const int32_t tinted = std::min(255, rgb[k] * static_cast<int32_t>(colour >> (16 - 8 * k) & 0xFF) / 0x40);
                    p[k] = static_cast<uint8_t>((tinted * c.a + p[k] * (255 - c.a)) / 255);
                }
            }
        }
    };
    for (int32_t lit = 0; lit < 2; ++lit) {
        const int32_t x0 = 8 + lit * 140;
        put(2360, {62, 116}, x0, 8, 2);
        if (lit != 0) {
            put(2456, {54, 34}, x0 + 8, 8 + 160, 2);
        }
        putName(x0 + 18, 8 + 158, lit != 0 ? 0x3F001507u : 0x3F090704u);
        if (lit != 0) {
            // The lit face under the pad cursor, with its key-guide sign: Y casts the tactic.
            put(2319, {62, 116}, x0, 8, 2);
            put(2481, {16, 16}, x0 + 14, 8 + 124, 2);
        }
    }
    put(2324, {36, 16}, 300, 12, 2);
    put(5108, {36, 16}, 300, 52, 2);
    put(2327, {20, 12}, 300, 92, 2);
    int32_t k = 0;
    for (const int32_t part : {2536, 2537, 2538, 2539, 2540, 2541, 2544, 2546, 2550, 2552}) {
        put(part, {20, 20}, 8 + k * 54, 260, 2);
        ++k;
    }
    for (int32_t part = 2483; part <= 2491; ++part) {
        put(part, {16, 8}, 8 + (part - 2483) * 40, 320, 2);
    }
    put(2312, {300, 12}, 300, 150);
    for (int32_t pip = 0; pip < 5; ++pip) {
        put(2483, {16, 8}, 300 + 76 * (pip / 3) + 23 * (pip % 3) + 4, 152);
    }
    put(2532, {16, 8}, 300, 176, 3);
    put(2533, {16, 8}, 356, 176, 3);
    for (int32_t part = 2313; part <= 2316; ++part) {
        put(part, {16, 8}, 300 + (part - 2313) * 40, 214, 2);
    }
    for (const int32_t part : {2394, 2393, 2395}) {
        put(part, {16, 8}, 470 + (part == 2394 ? 0 : part == 2393 ? 40 : 80), 214, 2);
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("player_face_button_marks", sheet));
}

// The title's two lines of lettering, the bottom line's notice and the prompt between the logo and
// the bottom line: light letters with a dark outline, see-through round the letters so that the
// title's picture shows. Each part is as large as the title lays it (740 x 40, 436 x 36), so that it is
// drawn pixel for pixel: lettered at half that size and stretched, the notice's letters stood ten
// pixels high with outlines that filled their gaps ("rights reserved" read "righte reeerved"), and the
// prompt, a button face lettered 9 pixels high, read as a dim smudge at the half alpha it blinks up
// to. Each letter stands apart from the next (a run of lit columns per letter), as high as a reader
// needs; each line over the sky as a person reads it (the prompt at its brightest) is a picture golden.
struct STitleLettering {
    int32_t nPart;
    int32_t nGroup;
    int32_t nWidth;
    int32_t nHeight;
    int32_t nMinLight;
    int32_t nMinRows;
    int32_t nMinSpan;
    uint32_t uiShownAlpha;
    const char* pcGolden;
};
constexpr STitleLettering kTitleLetterings[] = {
    {5187, 278, 740, 40, 1200, 18, 740 / 2, 255, "player_title_bottom_line"},
    {1263, 86, 436, 36, 600, 18, 80, 128, "player_title_prompt"},
};

TEST_F(PlayerParts, TheTitlesLinesAreLetteredOverTheTitle)
{
    for (const STitleLettering& t : kTitleLetterings) {
        SCOPED_TRACE(t.nPart);
        LoadSampleGroup(t.nGroup, EPartLook::PLAYER);
        const auto alpha = [](uint32_t p) { return p >> 24; };
        CREGION rc;
        const std::vector<uint32_t> line = Pixels(t.nPart, &rc);
        pGetPartsMgr()->UnLoad(static_cast<EG1T>(t.nGroup), 0, nullptr);
        ASSERT_EQ(rc.width, t.nWidth);
        ASSERT_EQ(rc.height, t.nHeight);
        const SInk ink = InkOf(line);
        EXPECT_GE(ink.nLight, t.nMinLight);
        EXPECT_GE(ink.nOutline, t.nMinLight);
        EXPECT_LT(ink.nLight + ink.nOutline, t.nWidth * t.nHeight / 2) << "see-through round the letters";
        EXPECT_EQ(alpha(line[0]), 0u);
        const auto lit = [&](int32_t x, int32_t y) {
            return InkOf({line[static_cast<size_t>(y) * t.nWidth + x]}).nLight != 0;
        };
        // The lit rows (cap to descender) and the runs of lit columns.
        const SLitRuns letters = LitRuns(t.nWidth, 0, t.nHeight, lit);
        EXPECT_GE(letters.nBottom - letters.nTop + 1, t.nMinRows) << "letters tall enough to read at the title";
        EXPECT_GT(letters.nRight - letters.nLeft, t.nMinSpan) << "the whole line, not a few letters";
        const std::string label = content_builder::pcFindPlayerPart(t.nPart)->pcLabel;
        EXPECT_EQ(letters.nRuns, static_cast<int32_t>(label.size() - std::count(label.begin(), label.end(), ' ')))
            << "every letter apart from the next";
        plat::SGx2Frame sheet = GreySheet(static_cast<uint32_t>(t.nWidth) + 20, static_cast<uint32_t>(t.nHeight) + 20);
        for (size_t i = 0; i < sheet.Pixels.size(); i += 4) {
            sheet.Pixels[i] = 72;
            sheet.Pixels[i + 1] = 84;
            sheet.Pixels[i + 2] = 140;
        }
        // The part as loaded over the sky's blue, at the alpha the title shows it at.
        LayLoaded(sheet, line, t.nWidth, t.nHeight, 10, 10, t.uiShownAlpha);
        EXPECT_TRUE(picture_golden::MatchesGolden(t.pcGolden, sheet));
    }
}

// The title shows its prompt at half alpha at most, over a sky that may be light: its letters must
// stay lighter than what lies between and round them by a margin a reader sees, over the title's blue
// and over a pale sky or a white cloud alike. Lettered alone in an outline over a see-through field,
// the prompt's letters over a pale sky stood a few levels above the sky between them.
TEST_F(PlayerParts, ThePromptReadsLightOnDarkAtItsHalfAlphaOverAnySky)
{
    LoadSampleGroup(86, EPartLook::PLAYER);
    CREGION rc;
    const std::vector<uint32_t> prompt = Pixels(1263, &rc);
    pGetPartsMgr()->UnLoad(static_cast<EG1T>(86), 0, nullptr);
    ASSERT_EQ(rc.width, 436);
    ASSERT_EQ(rc.height, 36);
    const auto letter = [](uint32_t p) { return p >> 24 == 255 && red(p) > 200 && green(p) > 200; };
    // The letters' columns, and the shown alpha's blend of a pixel over a sky.
    int32_t left = rc.width;
    int32_t right = -1;
    for (int32_t y = 0; y < rc.height; ++y) {
        for (int32_t x = 0; x < rc.width; ++x) {
            if (letter(prompt[static_cast<size_t>(y) * rc.width + x])) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_LT(left, right);
    constexpr uint32_t kShownAlpha = 128;
    const auto shown = [&](uint32_t p, const std::array<int32_t, 3>& sky) {
        const uint32_t a = (p >> 24) * kShownAlpha / 255;
        const int32_t c[3] = {static_cast<int32_t>(red(p)), static_cast<int32_t>(green(p)), static_cast<int32_t>(blue(p))};
        double light = 0.0;
        constexpr double kWeight[3] = {0.299, 0.587, 0.114};
        for (int32_t k = 0; k < 3; ++k) {
            light += kWeight[k] * (static_cast<double>(c[k]) * a + static_cast<double>(sky[k]) * (255 - a)) / 255.0;
        }
        return light;
    };
    const std::array<int32_t, 3> skies[] = {{72, 84, 140}, {196, 212, 236}, {250, 250, 250}};
    for (const std::array<int32_t, 3>& sky : skies) {
        SCOPED_TRACE(sky[0]);
        double letters = 0.0;
        double ground = 0.0;
        int32_t nLetters = 0;
        int32_t nGround = 0;
        for (int32_t y = 0; y < rc.height; ++y) {
            for (int32_t x = left; x <= right; ++x) {
                const uint32_t p = prompt[static_cast<size_t>(y) * rc.width + x];
                (letter(p) ? letters : ground) += shown(p, sky);
                ++(letter(p) ? nLetters : nGround);
            }
        }
        ASSERT_GT(nLetters, 0);
        ASSERT_GT(nGround, 0);
        EXPECT_GE(letters / nLetters - ground / nGround, 80.0) << "the letters stand out of what lies round them";
    }
}

// The battle result's side badges (the winner's, a drawn battle's, the loser's) letter their words
// inside the double rim's columns, with a clear column at each side: lettered as a button's face is,
// "Victory" ran into the rim.
TEST_F(PlayerParts, TheSideBadgesWordsStandInsideTheirRims)
{
    for (const int32_t part : {content_builder::kSideBadgeLost, content_builder::kSideBadgeLost + 1,
                               content_builder::kSideBadgeWon}) {
        SCOPED_TRACE(part);
        const content_builder::SIdCodedPartSize size = content_builder::PlayerPartSize(part);
        const std::vector<uint8_t> letters = content_builder::PlayerPartLettering(part, size);
        ASSERT_EQ(letters.size(), static_cast<size_t>(size.uiWidth) * size.uiHeight);
        const SInkColumns ink = InkedColumns(letters, size.uiWidth, size.uiHeight);
        ASSERT_LE(ink.nLeft, ink.nRight) << "the badge is lettered";
        constexpr int32_t kClear = content_builder::kMarkRimDepth + 1;
        EXPECT_GE(ink.nLeft, kClear);
        EXPECT_LT(ink.nRight, size.uiWidth - kClear);
    }
}

// The emperor's emblem (on the city pane beside the provincial capital's and front line's badges) is
// a gold sun on a crimson plaque, see-through at its cut corners, not a plain panel.
TEST_F(PlayerParts, TheEmperorsEmblemIsAGoldSunOnACrimsonPlaque)
{
    const SLoaded emblem = LoadPlayers(1116);
    ASSERT_EQ(emblem.rc.width, 48);
    ASSERT_EQ(emblem.rc.height, 28);
    const uint32_t sun = emblem.at(emblem.rc.width / 2, emblem.rc.height / 2);
    EXPECT_GT(red(sun), 200);
    EXPECT_GT(green(sun), 150);
    EXPECT_LT(blue(sun), green(sun) - 40) << "gold";
    const uint32_t plaque = emblem.at(6, emblem.rc.height / 2);
    EXPECT_GT(red(plaque), 2 * green(plaque)) << "crimson";
    EXPECT_EQ(alpha(emblem.at(0, 0)), 0u);
    EXPECT_EQ(alpha(emblem.at(emblem.rc.width - 1, emblem.rc.height - 1)), 0u);
}

// The middle map's legend (and the corps tabs) lay each entry's chip twice over its place: the ground
// untinted, then the chip tinted by the entry's colour, whose bytes multiply its pixels (64 keeping
// them). Tinted by the relations' colours the chip shows each colour no darker than the colour asks,
// framed by the ground's light rim; the default panel they were drew every chip near-black.
TEST_F(PlayerParts, TheLegendsChipsShowTheColoursTheyAreTintedWith)
{
    struct SChip {
        int32_t nGround;
        int32_t nChip;
    };
    constexpr SChip kChips[] = {{1120, 1119}, {1122, 1121}, {1118, 1117}};
    // Tints as the chips take them, red, green, blue bytes over 64: an ally's, a truce's, a union's.
    constexpr std::array<int32_t, 3> kTints[] = {{0x10, 0x30, 0x40}, {0x3C, 0x34, 0x10}, {0x38, 0x14, 0x14}};
    for (const SChip& c : kChips) {
        SCOPED_TRACE(c.nChip);
        const SLoaded ground = LoadPlayers(c.nGround);
        const SLoaded chip = LoadPlayers(c.nChip);
        ASSERT_EQ(ground.rc.width, 24);
        ASSERT_EQ(ground.rc.height, 16);
        ASSERT_EQ(chip.rc.width, ground.rc.width);
        ASSERT_EQ(chip.rc.height, ground.rc.height);
        // The rim at the chip's middle row shows the ground's light.
        const uint32_t rim = ground.at(1, ground.rc.height / 2);
        EXPECT_EQ(chip.at(1, chip.rc.height / 2) >> 24, 0u) << "the chip leaves the rim showing";
        EXPECT_GT(red(rim) + green(rim) + blue(rim), 450);
        // A pixel left of the middle (clear of the union chips' signs) as tinted.
        const uint32_t p = chip.at(5, chip.rc.height / 2);
        ASSERT_EQ(p >> 24, 255u);
        for (const std::array<int32_t, 3>& tint : kTints) {
            const int32_t got[3] = {std::min(255, red(p) * tint[0] / 64), std::min(255, green(p) * tint[1] / 64),
                                    std::min(255, blue(p) * tint[2] / 64)};
            for (size_t k = 0; k < 3; ++k) {
                EXPECT_GE(got[k] + 24, std::min(255, 240 * tint[k] / 64)) << k;
            }
        }
    }
}

// The now-loading strip as a person sees it: on the strip's black, the relief band with a flare's
// spot, the lettering under its glow; and the scenario strip's buttons of each scenario kind.
TEST(PlayerPartsSheet, TheNowLoadingStripAndTheScenarioStripsButtons)
{
    plat::SGx2Frame sheet = GreySheet(1000, 480);
    for (int32_t y = 0; y < 200; ++y) {
        for (int32_t x = 0; x < 1000; ++x) {
            uint8_t* p = &sheet.Pixels[(static_cast<size_t>(y) * sheet.uiWidth + x) * 4];
            p[0] = p[1] = p[2] = 0;
        }
    }
    PutPart(sheet, 1334, {584, 92}, 208, 54);
    PutPart(sheet, 1332, {188, 188}, 20, 6);
    PutPart(sheet, 1330, {280, 80}, 360, 60);
    PutPart(sheet, 1331, {280, 80}, 360, 60);
    for (int32_t kind = 0; kind < 4; ++kind) {
        for (int32_t state = 0; state < 2; ++state) {
            PutPart(sheet, 5154 + kind * 4 + state, {164, 116}, 8 + kind * 246 + state * 70, 220 + state * 120);
        }
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("player_loading_strip_and_scenario_buttons", sheet));
}

// The duel screen's parts are drawn for a person, each read back as the screen loads it: every part
// the screen draws is a row of the table; a card shows its kind by its colour (red, blue, green) and
// its sign (three different ones), also when refused (dulled, not grey), lighter when focused and
// darker when pushed; a hand's card holds its dark-printed strength on a light field, the played card
// its light-printed one on the kind's colour; the power and counter cards and the card's back differ from the kinds' cards;
// a lamp's glow is see-through in part and a complete side's lamp brighter than a played kind's; an
// outcome sign that beats is green and points up, one that loses red and points down; the round's
// number and caption are lettered, the numbers each its own.
TEST_F(PlayerParts, TheDuelScreensPartsShowWhatTheyStandFor)
{
    constexpr int32_t kDrawn[] = {5525, 5526, 5527, 5528, 5536, 5553, 5557, 5558, 5559, 5560, 5561, 5562, 5564,
                                  5565, 5566, 5580, 5581, 5585, 5586, 5587, 5590, 5591, 5592, 5593, 5597, 5598};
    for (const int32_t part : kDrawn) {
        EXPECT_NE(content_builder::pcFindPlayerPart(part), nullptr) << part;
    }
    const int32_t group = nLoadGroupOf(content_builder::kDuelKindFirst, EPartLook::PLAYER);
    ASSERT_GE(group, 0);
    struct SPicture {
        std::vector<uint32_t> pixels;
        CREGION rc;
        uint32_t at(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * rc.width + x]; }
    };
    std::map<int32_t, SPicture> pictures;
    for (int32_t part = 5525; part <= 5598; ++part) {
        SPicture& p = pictures[part];
        p.pixels = Pixels(part, &p.rc);
        ASSERT_FALSE(p.pixels.empty()) << part;
    }
    pGetPartsMgr()->UnLoad(static_cast<EG1T>(group), 0, nullptr);
    auto channel = [](uint32_t p, int32_t c) { return static_cast<int32_t>((p >> (8 * c)) & 0xff); };
    auto level = [&](uint32_t p) { return channel(p, 0) + channel(p, 1) + channel(p, 2); };
    // A card's fill, between its sign and the strength below it.
    auto fill = [&](int32_t part) {
        const SPicture& p = pictures[part];
        return p.at(p.rc.width / 2, p.rc.height * 9 / 16);
    };
    // Where a card's strength stands.
    auto strength = [&](int32_t part) {
        const SPicture& p = pictures[part];
        return p.at(p.rc.width / 2, p.rc.height * 3 / 4);
    };
    // The light pixels of a part's upper half (a card's sign).
    auto sign = [&](int32_t part) {
        const SPicture& p = pictures[part];
        std::vector<bool> light;
        for (int32_t y = 0; y < p.rc.height / 2; ++y) {
            for (int32_t x = 0; x < p.rc.width; ++x) {
                light.push_back(std::min({channel(p.at(x, y), 0), channel(p.at(x, y), 1), channel(p.at(x, y), 2)}) > 160);
            }
        }
        return light;
    };
    constexpr int32_t kStrongest[3] = {0, 2, 1};  // red, blue, green
    std::vector<std::vector<bool>> signs;
    for (int32_t kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const int32_t base = content_builder::kDuelKindFirst + 5 * kind;
        for (const int32_t part : {base, base + 3, base + 4}) {
            for (int32_t c = 0; c < 3; ++c) {
                if (c != kStrongest[kind]) {
                    EXPECT_GT(channel(fill(part), kStrongest[kind]), channel(fill(part), c) + 20) << part;
                }
            }
        }
        // The hand's faces carry the strength in dark ink (font colours 10, 11 and 13) on a light
        // field; the played card carries it light (colour 0) on the kind's colour.
        for (int32_t face = 0; face < 4; ++face) {
            const uint32_t at = strength(base + face);
            EXPECT_GT(std::min({channel(at, 0), channel(at, 1), channel(at, 2)}), 160) << base + face;
        }
        const uint32_t played = strength(base + 4);
        EXPECT_LT(std::min({channel(played, 0), channel(played, 1), channel(played, 2)}), 160) << base + 4;
        EXPECT_GT(level(fill(base + 1)), level(fill(base)));
        EXPECT_LT(level(fill(base + 2)), level(fill(base)));
        signs.push_back(sign(base));
        EXPECT_NE(std::count(signs.back().begin(), signs.back().end(), true), 0);
        EXPECT_EQ(sign(base + 3).size(), signs.back().size());
    }
    EXPECT_NE(signs[0], signs[1]);
    EXPECT_NE(signs[1], signs[2]);
    EXPECT_NE(signs[0], signs[2]);
    for (const int32_t other : {5553, 5581, 5586}) {
        for (int32_t kind = 0; kind < 3; ++kind) {
            EXPECT_NE(fill(other), fill(content_builder::kDuelKindFirst + 5 * kind)) << other;
        }
    }
    EXPECT_NE(fill(5553), fill(5581));
    EXPECT_LT(level(fill(5584)), level(fill(5581)));
    for (int32_t kind = 0; kind < 3; ++kind) {
        const int32_t lamp = content_builder::kDuelLampFirst + 3 * kind;
        const SPicture& glow = pictures[lamp + 1];
        const uint32_t glowMiddle = glow.at(glow.rc.width / 2, glow.rc.height / 2);
        EXPECT_GT(glowMiddle >> 24, 0u) << lamp;
        EXPECT_LT(glowMiddle >> 24, 255u) << lamp;
        EXPECT_GT(level(fill(lamp + 2)), level(fill(lamp))) << lamp;
    }
    // An outcome sign's width (its marked pixels) in its top and bottom rows, and its colour inside.
    struct SOutcome {
        int32_t nPart;
        int32_t nStrongest;  // -1: grey
        int32_t nWiderAt;    // 1 the bottom, -1 the top, 0 neither
    };
    const SOutcome outcomes[] = {{5587, 1, 1}, {5588, -1, 0}, {5589, 0, -1}};
    for (const SOutcome& o : outcomes) {
        SCOPED_TRACE("outcome " + std::to_string(o.nPart));
        const SPicture& p = pictures[o.nPart];
        auto width = [&](int32_t y) {
            int32_t n = 0;
            for (int32_t x = 0; x < p.rc.width; ++x) {
                n += (p.at(x, y) >> 24) != 0 ? 1 : 0;
            }
            return n;
        };
        const int32_t top = width(1);
        const int32_t bottom = width(p.rc.height - 2);
        EXPECT_EQ(top < bottom ? 1 : top > bottom ? -1 : 0, o.nWiderAt);
        const uint32_t inside = p.at(p.rc.width / 2, p.rc.height / 2);
        for (int32_t c = 0; c < 3; ++c) {
            if (o.nStrongest >= 0 && c != o.nStrongest) {
                EXPECT_GT(channel(inside, o.nStrongest), channel(inside, c) + 40);
            }
        }
        EXPECT_EQ(p.at(0, 0) >> 24, 0u);
    }
    for (const int32_t part : {5591, 5593, 5594, 5595, 5596, 5597}) {
        const std::vector<uint8_t> ink = content_builder::PlayerPartLettering(part, {static_cast<uint16_t>(pictures[part].rc.width),
                                                                                       static_cast<uint16_t>(pictures[part].rc.height)});
        EXPECT_GT(std::count_if(ink.begin(), ink.end(), [](uint8_t a) { return a >= 96; }), 2) << part;
        if (part > 5593) {
            EXPECT_NE(pictures[part].pixels, pictures[part - 1].pixels) << part;
        }
    }
    // The screen sets the round's number left of the caption: together they read as the round a
    // player is in.
    const char* const rounds[] = {"1st round", "2nd round", "3rd round", "4th round", "5th round"};
    for (int32_t r = 0; r < 5; ++r) {
        const content_builder::SPlayerPart* number = content_builder::pcFindPlayerPart(5593 + r);
        const content_builder::SPlayerPart* caption = content_builder::pcFindPlayerPart(5591);
        ASSERT_TRUE(number != nullptr && caption != nullptr && number->pcLabel != nullptr && caption->pcLabel != nullptr);
        EXPECT_EQ(std::string(number->pcLabel) + " " + caption->pcLabel, rounds[r]);
    }
}

}  // namespace player_parts_test

namespace player_parts_test {

// The online cards' troop-arm icons, read back as the cards load them: each a roundel (opaque in its
// middle, see-through at its corners); arms of different signs (a spear, a horseshoe, a bow, a wheel)
// have different icons, arms of the same sign the same one, and each small icon is its large one's.
TEST_F(PlayerParts, TheCardsArmIconsShowTheirArmsSigns)
{
    const int32_t group = nLoadGroupOf(content_builder::kCardArmIconFirst, EPartLook::PLAYER);
    ASSERT_GE(group, 0);
    // The large icon's part of each arm, as the cards name them.
    constexpr int32_t kIcon[18] = {1819, 1823, 1821, 1825, 1827, 1829, 1833, 1831, 1839,
                                   1841, 1835, 1837, 1849, 1853, 1847, 1851, 1845, 1843};
    std::vector<std::vector<uint32_t>> icons;
    for (const int32_t part : kIcon) {
        CREGION rc;
        icons.push_back(Pixels(part, &rc));
        ASSERT_FALSE(icons.back().empty()) << part;
        EXPECT_EQ(icons.back()[0] >> 24, 0u) << part;
        EXPECT_EQ(icons.back()[static_cast<size_t>(rc.height / 2) * rc.width + rc.width / 2] >> 24, 255u) << part;
        if (part + 1 <= 1853) {
            CREGION small;
            EXPECT_EQ(Pixels(part + 1, &small), icons.back()) << part;
        }
    }
    pGetPartsMgr()->UnLoad(static_cast<EG1T>(group), 0, nullptr);
    for (int32_t a = 1; a <= 4; ++a) {
        for (int32_t b = a + 1; b <= 4; ++b) {
            EXPECT_NE(icons[a], icons[b]) << a << " " << b;
        }
        EXPECT_EQ(icons[a], icons[a + 4]) << a;
    }
}

// The middle map's marks as a person sees them, four times their size on the dark grey of a screen:
// the four city icons, normal above and focused below, and the union's banner and pennant.
TEST(PlayerPartsSheet, TheMiddleMapsCityIconsAndUnionMarkers)
{
    plat::SGx2Frame sheet = GreySheet(360, 136);
    for (int32_t kind = 0; kind < 4; ++kind) {
        for (int32_t focused = 0; focused < 2; ++focused) {
            PutPart(sheet, content_builder::kCityIconFirst + kind * 3 + focused, {12, 12}, 8 + kind * 60,
                    8 + focused * 64, 4);
        }
    }
    PutPart(sheet, content_builder::kUnionTargetMark, {12, 10}, 248, 8, 4);
    PutPart(sheet, content_builder::kUnionMemberMark, {12, 10}, 248, 72, 4);
    EXPECT_TRUE(picture_golden::MatchesGolden("player_middle_map_marks", sheet));
}


// The marks laid over other pictures and the parameter rows' plates as a person sees them, on the dark
// grey of a screen: the still pointer and the first frame of each cursor type's pointer, three times
// their size; the middle map's start ring, its first and last frames, round a city icon; the fixed
// formation slot's lock; the rows' plates laid as a row lays them (a caption and a value, and a
// caption alone), the plain one above and the alternative one below, twice their size.
TEST(PlayerPartsSheet, TheMarksOverOtherPicturesAndTheRowPlates)
{
    plat::SGx2Frame sheet = GreySheet(560, 300);
    PutPart(sheet, 4571, {24, 24}, 8, 8, 3);
    for (int32_t type = 0; type < 6; ++type) {
        PutPart(sheet, 4535 + type * 6, {24, 24}, 96 + type * 56, 8, 2);
    }
    for (int32_t frame = 0; frame < 2; ++frame) {
        const int32_t part = frame == 0 ? 1181 : 1188;
        const uint16_t width = static_cast<uint16_t>(30 + part - 1181);
        const int32_t x0 = 8 + frame * 130;
        PutPart(sheet, content_builder::kCityIconFirst + 6, {12, 12}, x0 + (width / 2 - 6) * 3, 96 + 9 * 3, 3);
        PutPart(sheet, part, {width, 30}, x0, 96, 3);
    }
    PutPart(sheet, 5807, {32, 36}, 280, 96, 2);
    // A row's pieces: the caption's start and middle (to the caption's end at 100), the head, the
    // value's middle (its first step, then its second) and the value's end; a caption alone ends in
    // the head's first columns.
    for (int32_t alt = 0; alt < 2; ++alt) {
        const int32_t b = alt == 0 ? 555 : 569;
        const int32_t y0 = 186 + alt * 56;
        PutPart(sheet, b, {40, 36}, 8, y0, 1);
        PutPart(sheet, b + 1, {20, 36}, 48, y0, 1);
        PutPart(sheet, b + 1, {20, 36}, 68, y0, 1);
        PutPart(sheet, b + 1, {20, 36}, 88, y0, 1, 20);
        PutPart(sheet, b + 2, {30, 36}, 108, y0, 1);
        PutPart(sheet, b + 3, {20, 36}, 138, y0, 1, 10);
        for (int32_t step = 0; step < 5; ++step) {
            PutPart(sheet, b + 3, {20, 36}, 148 + step * 10 - 10, y0, 1);
        }
        PutPart(sheet, b + 4, {10, 36}, 198, y0, 1);
        if (alt == 0) {
            PutPart(sheet, b, {40, 36}, 240, y0, 1);
            PutPart(sheet, b + 1, {20, 36}, 280, y0, 1);
            PutPart(sheet, b + 2, {30, 36}, 300, y0, 1, 10);
        }
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("player_overlay_marks_and_row_plates", sheet));
}
}  // namespace player_parts_test

namespace player_parts_test {

// The parts of the start-up and battle groups that only white squares stood for: the new forces'
// manager's face placeholders are empty portraits (a figure lighter than its field); the unit icon's
// plate sheet holds a plate of each battle colour twice, the second lit inside a gold rim; the
// council's combo markers are a gold aura see-through in its middle over a band lettered with the
// label; the item-kind picker's tick is green on a light box; the unit focus window's status icons
// are signs on plates of their colours; the main menu's room frame is see-through in its middle; and
// the plain faces of the look table's families that no screen takes are no longer white.
TEST_F(PlayerParts, TheCouncilsMarkersAndTheUnitPlatesShowWhatTheyAre)
{
    const auto load = [this](int32_t part) { return LoadPlayers(part); };
    // The sizes the program draws them at (the placeholders stretched over the slot's picture).
    const struct {
        int32_t nPart;
        int32_t nWidth;
        int32_t nHeight;
    } sizes[] = {{1207, 90, 128}, {1208, 90, 128}, {5051, 224, 20}, {5053, 90, 112}, {5054, 48, 60},
                 {5176, 20, 20},  {5041, 20, 16},  {5042, 20, 16},  {5055, 20, 16},  {5174, 576, 278},
                 {5177, 64, 28},  {5178, 64, 28}};
    for (const auto& c : sizes) {
        SCOPED_TRACE("part " + std::to_string(c.nPart));
        const SLoaded part = load(c.nPart);
        ASSERT_EQ(part.rc.width, c.nWidth);
        ASSERT_EQ(part.rc.height, c.nHeight);
    }
    for (const int32_t part : {1207, 1208}) {
        const SLoaded placeholder = load(part);
        EXPECT_GT(sum(placeholder.at(45, 51)), sum(placeholder.at(6, 6)) + 120) << part;
    }
    // The plates: opaque in each plate's middle, see-through at its corner; the four colours apart
    // (grey, red, blue, green in pairs), each lit plate lighter than its plain one and rimmed in gold.
    const SLoaded plates = load(5051);
    ASSERT_FALSE(plates.pixels.empty());
    std::vector<uint32_t> middles;
    for (int32_t plate = 0; plate < 8; ++plate) {
        SCOPED_TRACE("plate " + std::to_string(plate));
        EXPECT_EQ(alpha(plates.at(plate * 28, 0)), 0u);
        const uint32_t middle = plates.at(plate * 28 + 14, 10);
        EXPECT_EQ(alpha(middle), 255u);
        middles.push_back(middle);
    }
    for (int32_t colour = 0; colour < 4; ++colour) {
        EXPECT_GT(sum(middles[2 * colour + 1]), sum(middles[2 * colour]) + 60) << colour;
        const uint32_t rim = plates.at(colour * 56 + 28 + 14, 1);
        EXPECT_GT(red(rim), blue(rim) + 60) << colour;
    }
    EXPECT_LT(std::abs(red(middles[0]) - blue(middles[0])), 30);
    EXPECT_GT(red(middles[2]), blue(middles[2]) + 60);
    EXPECT_GT(blue(middles[4]), red(middles[4]) + 60);
    EXPECT_GT(green(middles[6]), red(middles[6]) + 40);
    // The combo markers: gold and half see-through at the side, see-through in the middle, the
    // band's lettering dark on gold.
    for (const int32_t part : {5053, 5054}) {
        SCOPED_TRACE("part " + std::to_string(part));
        const SLoaded marker = load(part);
        ASSERT_FALSE(marker.pixels.empty());
        const int32_t w = marker.rc.width;
        const int32_t h = marker.rc.height;
        EXPECT_EQ(alpha(marker.at(w / 2, h / 2)), 0u);
        EXPECT_GT(alpha(marker.at(0, h / 2)), 150u);
        EXPECT_GT(red(marker.at(0, h / 2)), blue(marker.at(0, h / 2)) + 60);
        int32_t dark = 0;
        int32_t gold = 0;
        for (int32_t y = h - h / 5 + 1; y < h - 1; ++y) {
            for (int32_t x = 1; x < w - 1; ++x) {
                const uint32_t p = marker.at(x, y);
                dark += alpha(p) == 255 && sum(p) < 250 ? 1 : 0;
                gold += alpha(p) == 255 && red(p) > blue(p) + 60 ? 1 : 0;
            }
        }
        EXPECT_GE(dark, 15);
        EXPECT_GT(gold, dark);
    }
    // The tick.
    const SLoaded tick = load(5176);
    int32_t ticked = 0;
    for (const uint32_t p : tick.pixels) {
        ticked += green(p) > red(p) + 40 ? 1 : 0;
    }
    EXPECT_GE(ticked, 10);
    // The status icons: a light sign on a plate of its own colour (red, blue, green), each sign unlike
    // the others' but the two towers; the main menu's frame see-through in its middle, gold at its band.
    std::vector<std::vector<bool>> signs;
    for (const int32_t part : {5055, 5041, 5042}) {
        SCOPED_TRACE("part " + std::to_string(part));
        const SLoaded icon = load(part);
        ASSERT_FALSE(icon.pixels.empty());
        std::vector<bool> sign;
        for (const uint32_t p : icon.pixels) {
            sign.push_back(alpha(p) == 255 && sum(p) > 650);
        }
        const int32_t ink = static_cast<int32_t>(std::count(sign.begin(), sign.end(), true));
        EXPECT_GE(ink, 25);
        EXPECT_LE(ink, 20 * 16 / 2);
        signs.push_back(sign);
        const uint32_t field = icon.at(3, 3);
        const int32_t own = part == 5055 ? red(field) : part == 5041 ? blue(field) : green(field);
        EXPECT_GT(own, std::min({red(field), green(field), blue(field)}) + 50);
    }
    EXPECT_NE(signs[0], signs[1]);
    EXPECT_EQ(signs[1], signs[2]);
    const SLoaded frame = load(5174);
    ASSERT_FALSE(frame.pixels.empty());
    EXPECT_EQ(alpha(frame.at(288, 139)), 0u);
    EXPECT_GT(red(frame.at(2, 139)), blue(frame.at(2, 139)) + 60);
    // The families no screen takes: every state a face, none of them white.
    for (const int32_t part : {824, 833, 962, 982, 1209, 1266, 1272, 1313, 5144, 5151, 1301, 1302}) {
        SCOPED_TRACE("part " + std::to_string(part));
        const SLoaded face = load(part);
        ASSERT_FALSE(face.pixels.empty());
        const uint32_t middle = face.at(face.rc.width / 2, face.rc.height / 2);
        EXPECT_EQ(alpha(middle), 255u);
        EXPECT_LT(sum(middle), 600);
    }
}

// A sheet a person looks at: the unit icon's plates (each with an arms roundel over it where the icon
// lays its arms picture), the council's combo markers over an empty portrait of each face's size, the
// new forces' placeholders, the item-kind picker's tick, the status icons, the collaboration cards'
// corner marks, the main menu's room frame and the first 22 rows of the plan names.
TEST(PlayerPartsSheet, TheCouncilsMarkersAndTheUnitPlates)
{
    plat::SGx2Frame sheet = GreySheet(680, 540);
    // The sheet twice as large, alone and with the arms pictures laid 3 pixels in from each plate's
    // left as the icon lays them (the large arms sheet's spear in the colour's row).
    PutPart(sheet, 5051, {224, 20}, 8, 8, 2);
    PutPart(sheet, 5051, {224, 20}, 8, 60, 2);
    for (int32_t plate = 0; plate < 8; ++plate) {
        for (int32_t y = 0; y < 40; ++y) {
            for (int32_t x = 0; x < 40; ++x) {
                const content_builder::SPartColour c =
                    content_builder::PlayerPartPixel(0, 5043, {360, 80}, 20 + x / 2, (plate / 2) * 20 + y / 2, false);
                if (c.a != 0) {
                    uint8_t* p = &sheet.Pixels[(static_cast<size_t>(60 + y) * sheet.uiWidth + 8 + plate * 56 + 6 + x) * 4];
                    p[0] = c.r;
                    p[1] = c.g;
                    p[2] = c.b;
                }
            }
        }
    }
    PutPart(sheet, 1505, {90, 128}, 8, 120);
    PutPart(sheet, 5053, {90, 112}, 8, 120);
    PutPart(sheet, 4905, {48, 60}, 120, 120);
    PutPart(sheet, 5054, {48, 60}, 120, 120);
    PutPart(sheet, 1207, {90, 128}, 200, 120);
    PutPart(sheet, 1208, {90, 128}, 300, 120);
    PutPart(sheet, 5176, {20, 20}, 420, 120, 2);
    for (int32_t i = 0; i < 3; ++i) {
        PutPart(sheet, std::array<int32_t, 3>{5055, 5041, 5042}[static_cast<size_t>(i)], {20, 16}, 420 + i * 44, 180, 2);
    }
    PutPart(sheet, 5174, {576, 278}, 8, 258, 1);
    PutPart(sheet, 5177, {64, 28}, 420, 224);
    PutPart(sheet, 5178, {64, 28}, 494, 224);
    EXPECT_TRUE(picture_golden::MatchesGolden("player_council_markers_and_unit_plates", sheet));
}

// The city view's windows draw from the groups they load: the pin pieces and the house selection's
// state icons from group 0, the design cards, the house selection's pictures and level figures and the
// windows' title pictures from group 95 (held by the strategy screens), the title plate's
// nine parts from 243, the header plate's (also the construction window's narration frame) from 244 and
// the windows' panels from 282, which the windows load. Each part is of that group in the program's
// table, the sample writes the group, and in both looks the part has the size the window draws it at
// (a part of a group nobody loads, or of no size, drew nothing and left the values floating over the
// town; an 8 x 8 part stretched white over each house).
TEST_F(PlayerParts, TheCityViewsWindowsPartsLieInTheGroupsTheWindowsLoad)
{
    const SGroupedPart cases[] = {{0, 161, 82, 36},    {0, 164, 82, 36},    {0, 177, 40, 40},    {0, 178, 40, 40},
                 {0, 166, 32, 32},    {0, 176, 52, 198},   {0, 175, 28, 100},   {0, 145, 40, 20},
                 {0, 147, 40, 20},    {0, 150, 40, 20},    {0, 148, 120, 16},   {0, 167, 120, 16},
                 {95, 1413, 96, 112}, {95, 1420, 96, 112}, {95, 1519, 204, 36}, {95, 1520, 204, 36},
                 {95, 1523, 204, 36}, {243, 4462, 0, 0},   {243, 4470, 0, 0},   {244, 4471, 0, 0},
                 {244, 4479, 0, 0},   {282, 4912, 24, 16}, {282, 4919, 188, 396}, {282, 4920, 188, 364},
                 {282, 4921, 188, 460}, {282, 4924, 0, 0},  {95, 1506, 120, 112}, {95, 1517, 120, 112},
                 {95, 1518, 36, 36},  {95, 1524, 28, 20},  {95, 1533, 28, 20},  {0, 144, 20, 20},
                 {0, 146, 20, 20},    {0, 149, 20, 20}};
    ExpectGroupedInBothLooks(cases);
}

// The city view's pictures in the player's set. A pin's base plates are rounded (clear corners,
// opaque middles), a producing or researching house's bluer than a plain house's; the officer's
// medallion is round, the face's mask an opaque black disc (the face keeps its colours where the mask
// is) with clear corners; every kind's row of the design names' sheet and every level's row is
// lettered, no two alike, and the two rows no kind takes are empty; the three counters' icons differ.
// The construction window's design cards each show sky above their building and a lettered foot, and
// no two kinds' buildings are alike.
TEST_F(PlayerParts, TheCityViewsPinsAndDesignCardsShowWhatTheyAre)
{
    const auto middle = [](const SLoaded& p) { return p.at(p.rc.width / 2, p.rc.height / 2); };
    const SLoaded house = LoadPlayers(161);
    const SLoaded worker = LoadPlayers(163);
    ASSERT_EQ(house.rc.width, 82);
    ASSERT_EQ(worker.rc.width, 82);
    for (const SLoaded* plate : {&house, &worker}) {
        EXPECT_EQ(alpha(plate->at(0, 0)), 0u);
        EXPECT_EQ(alpha(middle(*plate)), 255u);
    }
    EXPECT_GT(red(middle(house)), blue(middle(house)));
    EXPECT_GT(blue(middle(worker)), red(middle(worker)));
    const SLoaded medallion = LoadPlayers(177);
    ASSERT_EQ(medallion.rc.width, 40);
    EXPECT_EQ(alpha(medallion.at(1, 1)), 0u);
    EXPECT_EQ(alpha(middle(medallion)), 255u);
    const SLoaded mask = LoadPlayers(166);
    ASSERT_EQ(mask.rc.width, 32);
    EXPECT_EQ(alpha(mask.at(0, 0)), 0u);
    EXPECT_EQ(middle(mask), 0xFF000000u);

    // The ink of each row of a lettered sheet: its light pixels, row by row.
    const auto rowsInk = [](const SLoaded& sheet, int32_t rowHeight) {
        std::vector<std::vector<uint32_t>> rows;
        for (int32_t top = 0; top + rowHeight <= sheet.rc.height; top += rowHeight) {
            std::vector<uint32_t> ink;
            for (int32_t y = top; y < top + rowHeight; ++y) {
                for (int32_t x = 0; x < sheet.rc.width; ++x) {
                    const uint32_t p = sheet.at(x, y);
                    ink.push_back(alpha(p) == 255 && sum(p) > 450 ? 1u : 0u);
                }
            }
            rows.push_back(ink);
        }
        return rows;
    };
    const auto inked = [](const std::vector<uint32_t>& row) { return std::count(row.begin(), row.end(), 1u); };
    const std::vector<std::vector<uint32_t>> names = rowsInk(LoadPlayers(176), 18);
    ASSERT_EQ(names.size(), 11u);
    for (size_t row = 0; row < names.size(); ++row) {
        SCOPED_TRACE("name row " + std::to_string(row));
        if (row == 5 || row == 8) {
            EXPECT_EQ(inked(names[row]), 0);
            continue;
        }
        EXPECT_GT(inked(names[row]), 20);
        for (size_t other = 0; other < row; ++other) {
            EXPECT_NE(names[row], names[other]) << "row " << other;
        }
    }
    const std::vector<std::vector<uint32_t>> levels = rowsInk(LoadPlayers(175), 20);
    ASSERT_EQ(levels.size(), 5u);
    for (size_t row = 0; row < levels.size(); ++row) {
        EXPECT_GT(inked(levels[row]), 10) << "level " << row + 1;
        for (size_t other = 0; other < row; ++other) {
            EXPECT_NE(levels[row], levels[other]) << "levels " << row + 1 << " and " << other + 1;
        }
    }
    const SLoaded icons[3] = {LoadPlayers(145), LoadPlayers(147), LoadPlayers(150)};
    for (int32_t i = 0; i < 3; ++i) {
        ASSERT_EQ(icons[i].rc.width, 40);
        for (int32_t j = 0; j < i; ++j) {
            EXPECT_NE(icons[i].pixels, icons[j].pixels) << "icons " << i << " and " << j;
        }
    }

    std::vector<std::vector<uint32_t>> buildings;
    for (int32_t part = 1413; part <= 1420; ++part) {
        SCOPED_TRACE("design card " + std::to_string(part));
        const SLoaded card = LoadPlayers(part);
        ASSERT_EQ(card.rc.width, 96);
        ASSERT_EQ(card.rc.height, 112);
        const uint32_t sky = card.at(48, 6);
        EXPECT_GT(blue(sky), red(sky));
        int32_t light = 0;
        for (int32_t y = 90; y < 110; ++y) {
            for (int32_t x = 4; x < 92; ++x) {
                light += sum(card.at(x, y)) > 600 ? 1 : 0;
            }
        }
        EXPECT_GT(light, 20) << "the kind's name across the foot";
        buildings.push_back(std::vector<uint32_t>(card.pixels.begin() + 20 * 96, card.pixels.begin() + 88 * 96));
        for (size_t other = 0; other + 1 < buildings.size(); ++other) {
            EXPECT_NE(buildings.back(), buildings[other]) << "card " << 1413 + other;
        }
    }
}

// The plans' name sheets: the command bars' forty rows as tall as the bar's name (the player's 56 x 24,
// the other's 44 x 22), each row the face of the plan the bar takes it for (plan - 10 below 30, plan -
// 20 from 30 on: rows 0 to 9 the battle plans 10 to 19, rows 10 to 14 the battle plans 30 to 34), and
// the strategy screen's plan box's fifteen 68 x 20 plates at the offsets the box takes them from
// (plans 0 to 9, then 20 to 24); each row lettered with the word of what its plan does, so that the
// bar names the plan the council chose ("Ambush" for the hidden troops, not its card's scene, and
// the plans from 30 on not with the strategy map's plans 20 to 29). The player's bar's sheet lies in
// group 279, loaded from start-up, on a BC1 texture of its own in both looks, so that the group's
// shared texture keeps its size and the group's whole archive (read whole when the group loads)
// stays small.
TEST_F(PlayerParts, ThePlanNameSheetsLetterEachPlanInItsRow)
{
    struct SRow {
        int32_t nPlan;
        int32_t nRow;
    };
    const std::vector<SRow> barRows = {{10, 0}, {12, 2}, {14, 4}, {17, 7}, {19, 9}, {30, 10},
                                       {34, 14}, {39, 19}, {40, 20}, {47, 27}, {59, 39}};
    const std::vector<SRow> plateRows = {{0, 0}, {1, 1}, {4, 4}, {9, 9}, {20, 10}, {22, 12}, {24, 14}};
    const struct {
        int32_t nGroup;
        int32_t nPart;
        int32_t nRowHeight;
        int32_t nWidth;
        int32_t nRows;
        const std::vector<SRow>& rows;
    } sheets[] = {{279, 5056, 24, 56, content_builder::kPlanNameRows, barRows},
                  {279, 5057, 22, 44, content_builder::kPlanNameRows, barRows},
                  {280, 4828, 20, 68, content_builder::kPlanPlateRows, plateRows}};
    for (const auto& sheet : sheets) {
        SCOPED_TRACE("part " + std::to_string(sheet.nPart));
        const SLoaded loaded = LoadPlayers(sheet.nPart);
        ASSERT_EQ(loaded.rc.width, sheet.nWidth);
        ASSERT_EQ(loaded.rc.height, sheet.nRowHeight * sheet.nRows);
        const content_builder::SIdCodedPartSize size{static_cast<uint16_t>(sheet.nWidth),
                                                     static_cast<uint16_t>(loaded.rc.height)};
        const content_builder::SIdCodedPartSize rowSize{static_cast<uint16_t>(sheet.nWidth),
                                                        static_cast<uint16_t>(sheet.nRowHeight)};
        // A row's light pixels, and how many of them stand off the lettering of word (its letters'
        // cores not light, or light where the word has no ink).
        auto rowLight = [&](int32_t row) {
            std::vector<bool> light;
            int32_t count = 0;
            for (int32_t y = 0; y < sheet.nRowHeight; ++y) {
                for (int32_t x = 0; x < sheet.nWidth; ++x) {
                    const content_builder::SPartColour c = content_builder::PlayerPartPixel(
                        sheet.nGroup, sheet.nPart, size, x, row * sheet.nRowHeight + y, false);
                    light.push_back(c.r + c.g + c.b > 450);
                    count += light.back() ? 1 : 0;
                    if (y == 0 && x == 0) {
                        EXPECT_EQ(c.a, 0) << "row " << row << ": the face's corner is cut";
                    }
                }
            }
            EXPECT_GT(count, 8) << "row " << row << " is not lettered";
            return light;
        };
        auto strayFrom = [&](const std::vector<bool>& light, const char* word) {
            const std::vector<uint8_t> ink = content_builder::PlanWordLettering(word, rowSize);
            const int32_t w = sheet.nWidth - 4;
            int32_t stray = 0;
            for (int32_t y = 0; y < sheet.nRowHeight; ++y) {
                for (int32_t x = 0; x < sheet.nWidth; ++x) {
                    const int32_t fx = x - 2;
                    const int32_t fy = y - 2;
                    if (fx < 0 || fy < 0 || fx >= w || fy >= sheet.nRowHeight - 4) {
                        continue;  // the face's rim
                    }
                    const uint8_t a = ink[static_cast<size_t>(fy) * w + fx];
                    const bool lit = light[static_cast<size_t>(y) * sheet.nWidth + x];
                    stray += (a >= 224 && !lit) || (a == 0 && lit) ? 1 : 0;
                }
            }
            return stray;
        };
        for (const SRow& r : sheet.rows) {
            const char* word = content_builder::pszPlanWorkWord(r.nPlan);
            SCOPED_TRACE("plan " + std::to_string(r.nPlan) + " (" + word + ") in row " + std::to_string(r.nRow));
            const std::vector<bool> light = rowLight(r.nRow);
            EXPECT_EQ(strayFrom(light, word), 0);
            // And not the word of another plan of the table.
            for (const SRow& other : sheet.rows) {
                const char* otherWord = content_builder::pszPlanWorkWord(other.nPlan);
                if (std::string_view(otherWord) != word) {
                    EXPECT_GT(strayFrom(light, otherWord), 0) << "lettered as plan " << other.nPlan;
                }
            }
        }
    }
    // The battle plans each with a word of their own.
    std::set<std::string_view> battleWords;
    for (const int32_t plan : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 30, 31, 32, 33, 34}) {
        EXPECT_TRUE(battleWords.insert(content_builder::pszPlanWorkWord(plan)).second) << "plan " << plan;
    }
    // The player's sheet on a BC1 texture of its own in both looks; the group's other parts share the
    // first texture, no larger than the group's widest part needs.
    for (const EPartLook look : {EPartLook::ID_CODED, EPartLook::PLAYER}) {
        LoadSampleGroup(279, look);
        CREGION sheet;
        CREGION plates;
        const CQuorSurface* sheetSurface = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(5056), &sheet);
        const CQuorSurface* shared = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(5051), &plates);
        ASSERT_NE(sheetSurface, nullptr);
        ASSERT_NE(shared, nullptr);
        EXPECT_NE(sheetSurface, shared);
        EXPECT_EQ(static_cast<int32_t>(sheetSurface->eGetFormat()), 96);
        EXPECT_EQ(sheetSurface->nGetWidth(), 64);
        EXPECT_EQ(sheetSurface->nGetHeight(), 1024);
        EXPECT_LE(shared->nGetWidth() * shared->nGetHeight(), 512 * 512);
        // The shared texture in RGBA, the sheet's in BC1 as the GPU lays it out (its rows of blocks
        // padded, at most 64 KiB), and the records.
        EXPECT_LT(m_Archive.size(), size_t{512 * 512 * 4 + 64 * 1024 + 4096});
        pGetPartsMgr()->UnLoad(static_cast<EG1T>(279), 0, nullptr);
    }
}

// The online frame's bottom decorations under one, two and three buttons (992 to 994, a quarter of
// the 360 x 88 band they are stretched over): a dark bed under each button's slot, the band round
// the beds lighter, see-through above the band, and the beds where the frame lays the buttons.
TEST_F(PlayerParts, TheBottomDecorationsBedEachButtonWhereTheFrameLaysIt)
{
    const struct {
        int32_t nPart;
        std::vector<int32_t> beds;  // the middles of the button slots, in the part's columns
        int32_t nBand;              // a column of the band beside the beds
    } decorations[] = {{992, {45}, 20}, {993, {36, 54}, 18}, {994, {27, 45, 62}, 12}};
    std::vector<std::vector<uint32_t>> looks;
    for (const auto& d : decorations) {
        SCOPED_TRACE("part " + std::to_string(d.nPart));
        const SLoaded part = LoadPlayers(d.nPart);
        ASSERT_EQ(part.rc.width, 90);
        ASSERT_EQ(part.rc.height, 22);
        const uint32_t band = part.at(d.nBand, 9);
        EXPECT_GT(alpha(band), 0u);
        EXPECT_EQ(alpha(part.at(45, 0)), 0u) << "above the band";
        for (const int32_t bed : d.beds) {
            const uint32_t inside = part.at(bed, 9);
            EXPECT_EQ(alpha(inside), 255u) << bed;
            EXPECT_LT(sum(inside) + 60, sum(band)) << bed;
        }
        looks.push_back(part.pixels);
    }
    EXPECT_NE(looks[0], looks[1]);
    EXPECT_NE(looks[1], looks[2]);
}

// The small country map's parts lie in the groups the city picker and the start-up map draw them from
// (group 0, which both load; the start-up map's picture in the start-up pictures' group 290), at the
// sizes they are drawn: the picker's background as large as its 316 x 316 area, the start-up map's
// picture its 308 x 400 backdrop, each country its country rectangle (the buttons' images are the
// shape's size), the dot's 8 x 8, the ring, the glow and the arrows. The two maps stand alone on BC1
// textures of their own, so that the resident group 0's shared texture stays small.
TEST_F(PlayerParts, TheSmallCountryMapsPartsLieWhereThePickerAndTheStartUpMapDrawThem)
{
    std::vector<SGroupedPart> cases = {{0, 132, 316, 316}, {0, 141, 8, 8},   {0, 179, 14, 14}, {0, 180, 32, 32},
                                       {0, 186, 32, 32},   {0, 173, 20, 18}, {0, 174, 20, 18}, {290, 4724, 308, 400}};
    for (int32_t city = 0; city < layout::kCityMapCityNum; ++city) {
        const CREGION& country = layout::rgGetCountry(city);
        cases.push_back({0, 187 + city, country.width, country.height});
    }
    for (const SGroupedPart& c : cases) {
        SCOPED_TRACE("part " + std::to_string(c.nPart));
        for (const EPartLook look : {EPartLook::ID_CODED, EPartLook::PLAYER}) {
            GroupedPartPixels(c, look);
        }
    }
    const struct {
        int32_t nGroup;
        int32_t nMap;
        int32_t nShared;
    } maps[] = {{0, 132, 141}, {290, 4724, 4692}};
    for (const auto& m : maps) {
        for (const EPartLook look : {EPartLook::ID_CODED, EPartLook::PLAYER}) {
            SCOPED_TRACE("part " + std::to_string(m.nMap));
            LoadSampleGroup(m.nGroup, look);
            CREGION rc;
            const CQuorSurface* map = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(m.nMap), &rc);
            const CQuorSurface* shared = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(m.nShared), &rc);
            ASSERT_NE(map, nullptr);
            ASSERT_NE(shared, nullptr);
            EXPECT_NE(map, shared);
            EXPECT_EQ(static_cast<int32_t>(map->eGetFormat()), 96);
            if (m.nGroup == 0) {
                // 2 MiB in RGBA: the resident group still fits the start-up's divided work heap.
                EXPECT_LE(shared->nGetWidth() * shared->nGetHeight(), 512 * 1024);
            }
            pGetPartsMgr()->UnLoad(static_cast<EG1T>(m.nGroup), 0, nullptr);
        }
    }
}

// The countries are cut from the land the maps show: laid at their country rectangles over the small
// map, no two cover the same pixel, each holds its own city's point and covers land only (where the
// map is not the sea; a river's blue aside) and a good part of its rectangle; the picker's background and the start-up map's picture show the same map where both are.
TEST(PlayerPartsCountryMap, TheCountriesAreTheLandOfTheMapTheyLieOn)
{
    using content_builder::PlayerPartPixel;
    using content_builder::SPartColour;
    constexpr int32_t kWidth = 308;
    constexpr int32_t kHeight = 316;
    const content_builder::SIdCodedPartSize background{316, 316};
    const content_builder::SIdCodedPartSize picture{308, 400};
    auto same = [](const SPartColour& a, const SPartColour& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    std::vector<int32_t> owner(static_cast<size_t>(kWidth) * kHeight, -1);
    for (int32_t city = 0; city < layout::kCityMapCityNum; ++city) {
        SCOPED_TRACE("city " + std::to_string(city));
        const CREGION& country = layout::rgGetCountry(city);
        const content_builder::SIdCodedPartSize size{static_cast<uint16_t>(country.width),
                                                     static_cast<uint16_t>(country.height)};
        int32_t covered = 0;
        int32_t overSea = 0;
        for (int32_t y = 0; y < country.height; ++y) {
            for (int32_t x = 0; x < country.width; ++x) {
                if (PlayerPartPixel(0, 187 + city, size, x, y, false).a == 0) {
                    continue;
                }
                ++covered;
                const int32_t mx = country.x + x;
                const int32_t my = country.y + y;
                ASSERT_LT(mx, kWidth);
                int32_t& at = owner[static_cast<size_t>(my) * kWidth + mx];
                EXPECT_EQ(at, -1) << "cities " << at << " and " << city << " both cover " << mx << ", " << my;
                at = city;
                const SPartColour under = PlayerPartPixel(0, 132, background, mx, my, false);
                overSea += under.b > under.g && under.b > under.r + 40 ? 1 : 0;
            }
        }
        const CNPOINT point = layout::ptGetCity(city);
        EXPECT_GT(PlayerPartPixel(0, 187 + city, size, point.x - country.x, point.y - country.y, false).a, 0);
        EXPECT_GT(covered, country.width * country.height / 5);
        EXPECT_LT(overSea, covered / 8) << "of " << covered;
    }
    int32_t differ = 0;
    for (int32_t y = 3; y < kHeight - 3; ++y) {
        for (int32_t x = 3; x < kWidth - 3; ++x) {
            differ += same(PlayerPartPixel(0, 132, background, x, y, false),
                           PlayerPartPixel(290, 4724, picture, x, y, false)) ? 0 : 1;
        }
    }
    EXPECT_EQ(differ, 0);
}

// The marks the maps lay over a city: the dot a light disc in a dark ring (clear corners, so that the
// country shows round it), the focus ring clear in its middle where the dot shows, the glow's seven
// frames each its own (the ring spreads), clear in their corners, and the two arrows pointing down
// (their tips at the bottom's middle, clear at the top's corners), the next city's and the previous
// city's told apart.
TEST(PlayerPartsCountryMap, TheMarksOverACityShowWhatTheyAre)
{
    using content_builder::PlayerPartPixel;
    auto pixels = [](int32_t part, content_builder::SIdCodedPartSize size) {
        std::vector<uint32_t> out;
        for (int32_t y = 0; y < size.uiHeight; ++y) {
            for (int32_t x = 0; x < size.uiWidth; ++x) {
                const content_builder::SPartColour c = PlayerPartPixel(0, part, size, x, y, false);
                out.push_back(uint32_t{c.r} | uint32_t{c.g} << 8 | uint32_t{c.b} << 16 | uint32_t{c.a} << 24);
            }
        }
        return out;
    };
    auto at = [](const std::vector<uint32_t>& p, int32_t w, int32_t x, int32_t y) { return p[static_cast<size_t>(y) * w + x]; };
    const std::vector<uint32_t> dot = pixels(141, {8, 8});
    EXPECT_EQ(at(dot, 8, 0, 0) >> 24, 0u);
    EXPECT_EQ(at(dot, 8, 4, 4) >> 24, 255u);
    EXPECT_GT(at(dot, 8, 4, 4) & 0xFF, 200u);
    const std::vector<uint32_t> ring = pixels(179, {14, 14});
    EXPECT_EQ(at(ring, 14, 7, 7) >> 24, 0u);
    EXPECT_EQ(at(ring, 14, 0, 0) >> 24, 0u);
    EXPECT_GT(at(ring, 14, 7, 1) >> 24, 100u);
    std::vector<std::vector<uint32_t>> frames;
    for (int32_t part = 180; part <= 186; ++part) {
        frames.push_back(pixels(part, {32, 32}));
        EXPECT_EQ(at(frames.back(), 32, 0, 0) >> 24, 0u) << part;
        EXPECT_GT(at(frames.back(), 32, 16, 16) >> 24, 0u) << part;
    }
    for (size_t a = 0; a < frames.size(); ++a) {
        for (size_t b = a + 1; b < frames.size(); ++b) {
            EXPECT_NE(frames[a], frames[b]) << "frames " << a << " and " << b;
        }
    }
    const std::vector<uint32_t> next = pixels(173, {20, 18});
    const std::vector<uint32_t> prev = pixels(174, {20, 18});
    for (const std::vector<uint32_t>* arrow : {&next, &prev}) {
        EXPECT_EQ(at(*arrow, 20, 0, 0) >> 24, 0u);
        EXPECT_EQ(at(*arrow, 20, 19, 0) >> 24, 0u);
        EXPECT_EQ(at(*arrow, 20, 10, 16) >> 24, 255u);
        EXPECT_EQ(at(*arrow, 20, 1, 16) >> 24, 0u);
    }
    EXPECT_NE(next, prev);
}

// A sheet a person looks at: the picker's background with every country laid on it in turn in four
// colours as the maps tint them, the dot on each city, the focus ring on one, the glow on another and
// the two arrows over two more; beside it the start-up map's picture and the glow's frames.
TEST(PlayerPartsSheet, TheSmallCountryMap)
{
    plat::SGx2Frame sheet = GreySheet(700, 420);
    PutPart(sheet, 132, {316, 316}, 8, 8);
    PutPart(sheet, 4724, {308, 400}, 340, 8);
    const uint8_t tints[4][3] = {{220, 60, 50}, {60, 110, 220}, {240, 200, 60}, {80, 190, 90}};
    for (int32_t city = 0; city < layout::kCityMapCityNum; ++city) {
        const CREGION& country = layout::rgGetCountry(city);
        const content_builder::SIdCodedPartSize size{static_cast<uint16_t>(country.width),
                                                     static_cast<uint16_t>(country.height)};
        const uint8_t* tint = tints[city % 4];
        for (int32_t y = 0; y < country.height; ++y) {
            for (int32_t x = 0; x < country.width; ++x) {
                const content_builder::SPartColour c = content_builder::PlayerPartPixel(0, 187 + city, size, x, y, false);
                if (c.a == 0) {
                    continue;
                }
                // The maps draw the white shape at half its alpha in the owner's colour.
                const int32_t a = c.a / 2;
                uint8_t* p = &sheet.Pixels[(static_cast<size_t>(8 + country.y + y) * sheet.uiWidth + 8 + country.x + x) * 4];
                for (int32_t k = 0; k < 3; ++k) {
                    p[k] = static_cast<uint8_t>((c.r * tint[k] / 255 * a + p[k] * (255 - a)) / 255);
                }
            }
        }
        const CNPOINT point = layout::ptGetCity(city);
        PutPart(sheet, 141, {8, 8}, 8 + point.x + 2, 8 + point.y + 2);
    }
    const CNPOINT ring = layout::ptGetCity(13);
    PutPart(sheet, 179, {14, 14}, 8 + ring.x - 1, 8 + ring.y - 1);
    const CNPOINT glow = layout::ptGetCity(24);
    PutPart(sheet, 183, {32, 32}, 8 + glow.x - 10, 8 + glow.y - 10);
    const CNPOINT next = layout::ptGetCity(25);
    PutPart(sheet, 173, {20, 18}, 8 + next.x - 5, 8 + next.y - 17);
    const CNPOINT prev = layout::ptGetCity(14);
    PutPart(sheet, 174, {20, 18}, 8 + prev.x - 5, 8 + prev.y - 17);
    for (int32_t frame = 0; frame < 7; ++frame) {
        PutPart(sheet, 180 + frame, {32, 32}, 8 + frame * 40, 340);
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("player_small_country_map", sheet));
}

// The large card's skill icons (1742 + slot, group 107, which the card loads) are 32 x 24 in both
// looks, the place the card lays each; in the player's set each is a plate with clear corners and a
// symbol in light ink, no two symbols alike, the plates told apart by the skill's family (the hero's
// and the duel's alike, the duel's and the swift's not).
TEST_F(PlayerParts, TheCardsSkillIconsAreSymbolsOfTheirSkills)
{
    std::vector<std::vector<uint8_t>> inks;
    std::vector<uint32_t> plates;
    for (int32_t slot = 0; slot < 10; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const SGroupedPart part{107, content_builder::kCardSkillIconFirst + slot, 32, 24};
        GroupedPartPixels(part, EPartLook::ID_CODED);
        const std::vector<uint32_t> pixels = GroupedPartPixels(part, EPartLook::PLAYER);
        ASSERT_EQ(pixels.size(), size_t{32 * 24});
        EXPECT_EQ(alpha(pixels[0]), 0u);
        EXPECT_EQ(alpha(pixels[31]), 0u);
        EXPECT_EQ(alpha(pixels[32 * 12 + 16]), 255u);
        std::vector<uint8_t> ink;
        for (const uint32_t p : pixels) {
            ink.push_back(alpha(p) == 255 && sum(p) > 600 ? 1 : 0);
        }
        const int32_t count = static_cast<int32_t>(std::count(ink.begin(), ink.end(), 1));
        EXPECT_GT(count, 30);
        EXPECT_LT(count, 32 * 24 / 2);
        inks.push_back(ink);
        plates.push_back(pixels[32 * 3 + 3]);
    }
    for (size_t a = 0; a < inks.size(); ++a) {
        for (size_t b = a + 1; b < inks.size(); ++b) {
            EXPECT_NE(inks[a], inks[b]) << "slots " << a << " and " << b;
        }
    }
    EXPECT_EQ(plates[0], plates[1]);
    EXPECT_NE(plates[1], plates[2]);
    EXPECT_NE(plates[3], plates[4]);
    EXPECT_NE(plates[6], plates[7]);
}

// A sheet a person looks at: the ten skill icons at twice their size and at their own, as a large
// card lays five of them in a row.
TEST(PlayerPartsSheet, TheCardsSkillIcons)
{
    plat::SGx2Frame sheet = GreySheet(360, 150);
    for (int32_t slot = 0; slot < 10; ++slot) {
        PutPart(sheet, content_builder::kCardSkillIconFirst + slot, content_builder::kCardSkillIconSize,
                8 + (slot % 5) * 70, 8 + (slot / 5) * 54, 2);
    }
    for (int32_t slot = 0; slot < 5; ++slot) {
        PutPart(sheet, content_builder::kCardSkillIconFirst + slot * 2, content_builder::kCardSkillIconSize,
                8 + slot * 32, 118);
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("player_card_skill_icons", sheet));
}

// The strategy screen's command marks lie in the groups the screens load (group 0, held by both
// strategy screens; group 1, which the force map loads; group 280, the screens' panels) at the sizes
// they are drawn at, in both looks (each was an 8 x 8 white square or a 16 x 8 id-coded one): the
// sub-command cursors, the attention mark, the command strips behind six and seven main commands, the
// secret-plan box's background, dial, pin and name-plate sheet, the force map's top-right plate.
TEST_F(PlayerParts, TheStrategyScreensCommandMarksLieInTheGroupsTheScreensLoad)
{
    const SGroupedPart cases[] = {{0, 169, 60, 36}, {0, 170, 60, 36}, {0, 171, 20, 20}, {0, 127, 428, 60},
                                  {0, 128, 500, 60}, {0, 129, 84, 90}, {0, 130, 78, 76}, {0, 160, 16, 28},
                                  {1, 241, 248, 84}, {280, 4828, 68, 300}};
    for (const SGroupedPart& c : cases) {
        SCOPED_TRACE("part " + std::to_string(c.nPart));
        for (const EPartLook look : {EPartLook::ID_CODED, EPartLook::PLAYER}) {
            const std::vector<uint32_t> pixels = GroupedPartPixels(c, look);
            if (pixels.empty() || c.nPart == 169 || c.nPart == 170) {
                continue;
            }
            // Opaque at least somewhere, and in the player's set not one flat colour.
            EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](uint32_t p) { return alpha(p) == 255; }));
            if (look == EPartLook::PLAYER) {
                EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [&](uint32_t p) { return p != pixels[0]; }), 0);
            }
        }
    }
}

// The sub-command cursors as the screen lays them, 2 pixels left of and below a 56 x 36 button: in
// both looks the two columns beyond each side of the button and the two rows under its foot are
// opaque, and the middle the button fills is see-through (a white square hid the command it marked);
// the middle piece (between the 8-pixel caps) is the same in every column, so that stretching it to
// the wide button's 88 keeps the band; the player's pushable cursor is gold, the refused one grey.
TEST_F(PlayerParts, TheSubCommandCursorsFrameTheirButtonAndLeaveItShowing)
{
    constexpr int32_t kCap = 8;
    for (const EPartLook look : {EPartLook::ID_CODED, EPartLook::PLAYER}) {
        SCOPED_TRACE(look == EPartLook::PLAYER ? "player" : "id-coded");
        LoadSampleGroup(0, look);
        for (const int32_t part : {169, 170}) {
            SCOPED_TRACE("part " + std::to_string(part));
            CREGION rc;
            const std::vector<uint32_t> pixels = Pixels(part, &rc);
            ASSERT_EQ(rc.width, 60);
            ASSERT_EQ(rc.height, 36);
            const auto at = [&](int32_t x, int32_t y) { return pixels[static_cast<size_t>(y) * rc.width + x]; };
            for (int32_t y = 4; y < 32; ++y) {
                for (const int32_t x : {0, 1, 58, 59}) {
                    EXPECT_EQ(alpha(at(x, y)), 255u) << x << ", " << y;
                }
            }
            for (int32_t x = 4; x < 56; ++x) {
                EXPECT_EQ(alpha(at(x, 34)), 255u) << x;
                EXPECT_EQ(alpha(at(x, 35)), 255u) << x;
                for (int32_t y = 4; y < 32; ++y) {
                    ASSERT_EQ(alpha(at(x, y)), 0u) << x << ", " << y;
                }
            }
            for (int32_t y = 0; y < rc.height; ++y) {
                for (int32_t x = kCap + 1; x < rc.width - kCap; ++x) {
                    ASSERT_EQ(at(x, y), at(kCap, y)) << x << ", " << y;
                }
            }
            const uint32_t band = at(0, 18);
            if (look == EPartLook::ID_CODED) {
                EXPECT_NE(band & 0xFFFFFFu, 0xFFFFFFu) << "id-coded, not white";
            } else if (part == 169) {
                EXPECT_GT(red(band), blue(band) + 60);
            } else {
                EXPECT_LT(std::abs(red(band) - blue(band)), 12);
                EXPECT_GT(sum(at(1, 18)), 300);
            }
        }
        pGetPartsMgr()->UnLoad(static_cast<EG1T>(0), 0, nullptr);
    }
}

// The player's attention mark, the secret-plan box's dial and pin and the force map's plate show what
// they are. The mark: a red roundel (clear corners) with a white bar over a white dot. The dial: round
// once squeezed from 78 into the box's 64 columns, centred at (39, 38) where the box cuts it, a ring
// (clear in its middle) that the box's sweep covers from 56 degrees round the top, left and bottom to
// 303 and that is open on the right, where the sweep never reaches. The pin: a head at its top, a
// needle down its middle, clear at its lower corners. The plate: a compass rose at its right end with
// a red north point, clear over the north-eastern city's piece under its left (the map's columns up
// to 1199, the plate's up to 171).
TEST_F(PlayerParts, TheStrategyScreensAttentionMarkPlanDialPinAndCompassShowWhatTheyAre)
{
    const SLoaded mark = LoadPlayers(171);
    ASSERT_EQ(mark.rc.width, 20);
    EXPECT_EQ(alpha(mark.at(0, 0)), 0u);
    EXPECT_EQ(alpha(mark.at(19, 19)), 0u);
    const uint32_t roundel = mark.at(3, 6);
    EXPECT_GT(red(roundel), green(roundel) + 80);
    for (const int32_t y : {3, 5, 9}) {
        EXPECT_GT(sum(mark.at(6, y)), 700) << "the mark's bar and dot, row " << y;
    }
    EXPECT_LT(sum(mark.at(6, 7)) + 100, sum(mark.at(6, 5))) << "between the bar and the dot";

    const SLoaded dial = LoadPlayers(130);
    ASSERT_EQ(dial.rc.width, 78);
    ASSERT_EQ(dial.rc.height, 76);
    EXPECT_EQ(alpha(dial.at(39, 38)), 0u) << "the middle";
    // Along the sweep (degrees anticlockwise from the right, y up), the ring at 28 of the box's pixels
    // from the middle; at 0 degrees (the open side) nothing.
    const auto ringAt = [&](float degrees) {
        const float a = degrees / 57.29578f;
        const int32_t x = static_cast<int32_t>(39.0f + 28.0f * std::cos(a) * 78.0f / 64.0f);
        const int32_t y = static_cast<int32_t>(38.0f - 28.0f * std::sin(a));
        return dial.at(x, y);
    };
    for (const float degrees : {70.0f, 90.0f, 180.0f, 270.0f, 290.0f}) {
        EXPECT_EQ(alpha(ringAt(degrees)), 255u) << degrees;
    }
    for (const float degrees : {0.0f, 30.0f, -30.0f}) {
        EXPECT_EQ(alpha(ringAt(degrees)), 0u) << degrees;
    }
    // Round in the box: its opaque reach up from the middle and leftward (squeezed) agree.
    int32_t up = 0;
    int32_t left = 0;
    for (int32_t d = 0; d < 38; ++d) {
        up = alpha(dial.at(39, 38 - d)) != 0 ? d : up;
        left = alpha(dial.at(39 - d, 38)) != 0 ? d : left;
    }
    EXPECT_NEAR(static_cast<float>(left) * 64.0f / 78.0f, static_cast<float>(up), 1.5f);

    const SLoaded pin = LoadPlayers(160);
    ASSERT_EQ(pin.rc.width, 16);
    EXPECT_EQ(alpha(pin.at(8, 6)), 255u);
    EXPECT_EQ(alpha(pin.at(8, 22)), 255u);
    EXPECT_EQ(alpha(pin.at(1, 24)), 0u);
    EXPECT_EQ(alpha(pin.at(14, 24)), 0u);
    EXPECT_GT(red(pin.at(8, 6)), blue(pin.at(8, 6)) + 60) << "a gold head";

    const SLoaded plate = LoadPlayers(241);
    ASSERT_EQ(plate.rc.width, 248);
    for (int32_t y = 0; y < plate.rc.height; ++y) {
        for (int32_t x = 0; x < 1200 - 1028; ++x) {
            ASSERT_EQ(alpha(plate.at(x, y)), 0u) << x << ", " << y;
        }
    }
    const int32_t centre = 248 - 36 - 4;
    const uint32_t north = plate.at(centre, 14);
    const uint32_t east = plate.at(centre + 22, 42);
    EXPECT_EQ(alpha(north), 255u);
    EXPECT_EQ(alpha(east), 255u);
    EXPECT_GT(red(north), green(north) + 80) << "the north point red";
    EXPECT_GT(green(east), green(north) + 60) << "the others gold";
}

// The collaboration entries' buttons lie in the group the option menu and the collaboration menu load,
// at their 180 x 128 in both sets. In the player's set the option menu's room fills its button; each of
// the collaboration menu's pages keeps its face narrower than the menu's pitch once squeezed onto the
// large screen's 164-wide button (140 apart), so that neighbours never cover each other's lettering.
TEST_F(PlayerParts, TheCollaborationEntriesLieInTheirGroupAndThePagesStandApart)
{
    struct SCase {
        int32_t nPart;
        bool bSpaced;
    };
    const SCase cases[] = {{5200, false}, {5192, true}, {5188, true}, {5196, true}, {5204, true}};
    for (const SCase& c : cases) {
        for (int32_t state = 0; state < 4; ++state) {
            const int32_t part = c.nPart + state;
            SCOPED_TRACE("part " + std::to_string(part));
            GroupedPartPixels({218, part, 180, 128}, EPartLook::ID_CODED);
            const std::vector<uint32_t> pixels = GroupedPartPixels({218, part, 180, 128}, EPartLook::PLAYER);
            ASSERT_EQ(pixels.size(), size_t{180} * 128);
            // The face's opaque columns along the middle row.
            int32_t left = 180;
            int32_t right = -1;
            for (int32_t x = 0; x < 180; ++x) {
                if (alpha(pixels[size_t{64} * 180 + static_cast<size_t>(x)]) != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
            if (!c.bSpaced) {
                EXPECT_EQ(left, 0);
                EXPECT_EQ(right, 179);
                continue;
            }
            EXPECT_GT(left, 0);
            const float shown = static_cast<float>(right - left + 1) * 164.0f / 180.0f;
            EXPECT_LT(shown, 140.0f) << "the face reaches under its neighbour";
            EXPECT_GT(shown, 100.0f) << "a face too narrow for its lettering";
        }
    }
}

// A mission row's marks tell an achieved mission from one still open: the socket is a dark well in a
// gold ring, the cleared badge a red seal with a white tick that covers the whole socket; the stamp's
// halo lies round the badge's rim and leaves its middle showing; the two sparks are bright in their
// middles, the large one reaching further. Every mark is round (see-through corners) and 36 x 36, the
// round at the part's left (its middle at 16, 18), clear of the row's text beyond it.
TEST_F(PlayerParts, AMissionsMarksTellAnAchievedMissionFromAnOpenOne)
{
    std::map<int32_t, SLoaded> marks;
    for (int32_t part = content_builder::kMissionSocket; part <= content_builder::kMissionSparkLarge; ++part) {
        SLoaded& m = marks[part] = LoadPlayers(part);
        ASSERT_EQ(m.rc.width, 36) << part;
        ASSERT_EQ(m.rc.height, 36) << part;
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{35, 0}, std::pair{0, 35}, std::pair{35, 35}}) {
            EXPECT_EQ(alpha(m.at(x, y)), 0u) << part << " at " << x << ", " << y;
        }
    }
    const SLoaded& socket = marks[content_builder::kMissionSocket];
    const SLoaded& cleared = marks[content_builder::kMissionCleared];
    const SLoaded& stamp = marks[content_builder::kMissionStamp];
    EXPECT_LT(sum(socket.at(16, 18)), 200) << "the socket's well";
    EXPECT_GT(red(socket.at(16, 4)), blue(socket.at(16, 4)) + 60) << "the socket's gold ring";
    int32_t white = 0;
    int32_t redSeal = 0;
    for (int32_t y = 0; y < 36; ++y) {
        for (int32_t x = 0; x < 36; ++x) {
            if (alpha(socket.at(x, y)) == 255) {
                EXPECT_EQ(alpha(cleared.at(x, y)), 255u) << "the badge leaves the socket showing at " << x << ", " << y;
            }
            const uint32_t p = cleared.at(x, y);
            white += red(p) > 230 && green(p) > 230 && blue(p) > 220 ? 1 : 0;
            redSeal += red(p) > green(p) + 100 ? 1 : 0;
        }
    }
    EXPECT_GT(white, 25) << "the tick";
    EXPECT_GT(redSeal, 300) << "the seal";
    EXPECT_EQ(alpha(stamp.at(16, 18)), 0u) << "the stamp hides the badge's middle";
    EXPECT_GT(alpha(stamp.at(16, 3)), 200u) << "the halo on the badge's rim";
    const auto reach = [](const SLoaded& m) {
        int32_t opaque = 0;
        for (const uint32_t p : m.pixels) {
            opaque += alpha(p) > 128 ? 1 : 0;
        }
        return opaque;
    };
    for (const int32_t spark : {content_builder::kMissionSparkSmall, content_builder::kMissionSparkLarge}) {
        EXPECT_GT(sum(marks[spark].at(16, 18)), 650) << spark;
    }
    EXPECT_GT(reach(marks[content_builder::kMissionSparkLarge]), 2 * reach(marks[content_builder::kMissionSparkSmall]));
}

// A sheet a person looks at: the sub-command cursors (pushable, refused) round the sub-command
// button they frame, twice their size; the attention mark on a main command's corner; the command
// strips; the secret-plan box's background, dial and pin; the force map's top-right plate; on the dark
// grey of a screen.
TEST(PlayerPartsSheet, TheStrategyScreensCommandMarks)
{
    plat::SGx2Frame sheet = GreySheet(520, 420);
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t x = 8 + k * 136;
        PutPart(sheet, 8 + k * 4, {56, 36}, x + 4, 8, 2);
        PutPart(sheet, 169 + k, {60, 36}, x, 12, 2);
    }
    PutPart(sheet, 97, {80, 64}, 288, 8);
    PutPart(sheet, 171, {20, 20}, 291, 18);
    PutPart(sheet, 171, {20, 20}, 400, 8, 4);
    PutPart(sheet, 127, {428, 60}, 8, 100);
    PutPart(sheet, 128, {500, 60}, 8, 168);
    PutPart(sheet, 129, {84, 90}, 8, 252);
    PutPart(sheet, 130, {78, 76}, 100, 252);
    PutPart(sheet, 160, {16, 28}, 186, 252, 2);
    PutPart(sheet, 241, {248, 84}, 240, 252);
    EXPECT_TRUE(picture_golden::MatchesGolden("player_strategy_command_marks", sheet));
}

// Every key-guide code of the texts shows a button picture of group 249, the group the font manager
// loads for them, in both looks: of the size the layout counts (two half-width cells at its height),
// and in the player's look a button a person sees (a light outline round a dark body, its letter in
// light ink where it has one), no two buttons alike but the two + keys; the tab bars' page icons are
// the L and R shoulder buttons.
TEST_F(PlayerParts, EveryKeyGuideCodeHasItsButtonPictureInBothLooks)
{
    std::map<std::vector<uint32_t>, std::string> seen;
    int32_t codes = 0;
    for (uint32_t code = 0x875F; code <= 0x8774; ++code) {
        const auto c = static_cast<uint16_t>(code);
        if (!isKeyGuide(c)) {
            EXPECT_TRUE(code == 0x8771 || code == 0x8772) << std::hex << code;
            continue;
        }
        ++codes;
        const int32_t part = nGetKeyGuidePart(c);
        SCOPED_TRACE("code " + std::to_string(code) + ", part " + std::to_string(part));
        ASSERT_EQ(pGetPartsMgr()->GetG1TID(static_cast<ESurfaceParts>(part)), static_cast<EG1T>(kKeyGuidePartGroup));
        for (const EPartLook look : {EPartLook::ID_CODED, EPartLook::PLAYER}) {
            LoadSampleGroup(kKeyGuidePartGroup, look);
            uint32_t units = 0;
            CREGION src;
            EXPECT_NE(pGetKeyGuideSurface(c, &units, &src), nullptr);
            EXPECT_EQ(units, 2u);
            EXPECT_EQ(src.width, 24);
            EXPECT_EQ(src.height, 24);
            if (look == EPartLook::PLAYER) {
                CREGION rc;
                const std::vector<uint32_t> pixels = Pixels(part, &rc);
                ASSERT_EQ(pixels.size(), 24u * 24u);
                int32_t light = 0;
                int32_t dark = 0;
                int32_t clear = 0;
                for (const uint32_t p : pixels) {
                    clear += alpha(p) == 0 ? 1 : 0;
                    light += alpha(p) != 0 && sum(p) >= 600 ? 1 : 0;
                    dark += alpha(p) != 0 && sum(p) <= 200 ? 1 : 0;
                }
                EXPECT_GT(light, 40);
                EXPECT_GT(dark, 30);
                EXPECT_GT(clear, 0);  // see-through round the button
                const content_builder::SPlayerPart* row = content_builder::pcFindPlayerPart(part);
                ASSERT_NE(row, nullptr);
                if (row->pcLabel != nullptr) {
                    const std::vector<uint8_t> letters = content_builder::PlayerPartLettering(part, {24, 24});
                    int32_t inked = 0;
                    int32_t dense = 0;
                    // Light ink on a dark body; dark ink on a pressed stick's gold top.
                    const bool darkInk = row->pcStates[0] == 'k';
                    for (size_t i = 0; i < letters.size() && i < pixels.size(); ++i) {
                        dense += letters[i] >= 128 ? 1 : 0;
                        inked += letters[i] >= 128 && (darkInk ? sum(pixels[i]) <= 420 : sum(pixels[i]) >= 400) ? 1 : 0;
                    }
                    EXPECT_GE(dense, 3) << row->pcLabel;
                    EXPECT_GE(inked * 2, dense) << row->pcLabel;
                }
                const std::string name = std::string(row->pcLabel != nullptr ? row->pcLabel : "") + row->pcStates;
                const auto [at, added] = seen.emplace(pixels, name);
                EXPECT_TRUE(added || (name == "+m" && at->second == "+m")) << name << " looks like " << at->second;
            }
            pGetPartsMgr()->UnLoad(static_cast<EG1T>(kKeyGuidePartGroup), 0, nullptr);
        }
    }
    EXPECT_EQ(codes, 20);
    EXPECT_STREQ(content_builder::pcFindPlayerPart(4516)->pcLabel, "L");
    EXPECT_STREQ(content_builder::pcFindPlayerPart(4519)->pcLabel, "R");
}

// The configuration's screen border (group 275): its nine pieces in both looks, a band along the
// outside of the border pieces and see-through within, so that the screen shows through it.
TEST_F(PlayerParts, TheScreenBorderIsABandRoundASeeThroughMiddle)
{
    for (const EPartLook look : {EPartLook::ID_CODED, EPartLook::PLAYER}) {
        for (int32_t piece = 0; piece < 9; ++piece) {
            SCOPED_TRACE("piece " + std::to_string(piece));
            const std::vector<uint32_t> pixels = GroupedPartPixels({275, 4668 + piece, 8, 8}, look);
            ASSERT_EQ(pixels.size(), 64u);
            const int32_t column = piece % 3;
            const int32_t row = piece / 3;
            // The outer corner of the piece lies on the band unless it is the middle piece; its inner
            // corner never does.
            const int32_t ox = column == 2 ? 7 : 0;
            const int32_t oy = row == 2 ? 7 : 0;
            const int32_t ix = column == 2 ? 0 : 7;
            const int32_t iy = row == 2 ? 0 : 7;
            EXPECT_EQ(alpha(pixels[static_cast<size_t>(oy) * 8 + ox]) != 0, piece != 4);
            EXPECT_EQ(alpha(pixels[static_cast<size_t>(iy) * 8 + ix]), 0u);
        }
    }
}

// A sheet a person looks at: every key-guide picture at its size and at three times it, on the grey
// of a screen and on the narration bar's dark blue.
TEST(PlayerPartsSheet, TheKeyGuidePictures)
{
    plat::SGx2Frame sheet = GreySheet(20 * 80 + 16, 140);
    for (size_t y = 70; y < 140; ++y) {
        for (size_t x = 0; x < sheet.uiWidth; ++x) {
            uint8_t* p = &sheet.Pixels[(y * sheet.uiWidth + x) * 4];
            p[0] = 20;
            p[1] = 28;
            p[2] = 60;
        }
    }
    int32_t i = 0;
    for (uint32_t code = 0x875F; code <= 0x8774; ++code) {
        const int32_t part = nGetKeyGuidePart(static_cast<uint16_t>(code));
        if (part < 0) {
            continue;
        }
        PutPart(sheet, part, {24, 24}, 8 + i * 80, 8, 1);
        PutPart(sheet, part, {24, 24}, 8 + i * 80 + 28, 8, 2);
        PutPart(sheet, part, {24, 24}, 8 + i * 80, 78, 1);
        PutPart(sheet, part, {24, 24}, 8 + i * 80 + 28, 78, 2);
        ++i;
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("player_key_guide_pictures", sheet));
}

}  // namespace player_parts_test

namespace player_parts_test {

// The collaboration pages: each page's group, its main picture, its first portrait and how many.
struct SCollaborationPage {
    int32_t nGroup;
    int32_t nMain;
    int32_t nFirstPortrait;
    int32_t nCount;
};
constexpr SCollaborationPage kCollaborationPages[] = {
    {337, 5223, 5208, 15}, {338, 5232, 5227, 5}, {339, 5226, 5224, 2}, {340, 5238, 5233, 5}};

// The lists' column-title bases and the collaboration pages' pictures lie in the groups the list
// header and the pages load, at the sizes they are drawn, in both looks. In the player's set the title
// bases are light bands in a rim (the titles' dark letters, colour 34, read on them; the name column's
// warmer than the items'), their middles the same in every column so that stretched they show no
// seam; every collaboration picture is opaque and shows a picture, and no two portraits of a page are
// alike.
TEST_F(PlayerParts, TheListTitleBasesAndTheCollaborationPicturesLieInTheirGroupsInBothLooks)
{
    const SGroupedPart bases[] = {{54, 601, 12, 32}, {54, 602, 8, 32}, {54, 603, 12, 32},
                                  {55, 604, 12, 32}, {55, 605, 8, 32}, {55, 606, 12, 32}};
    constexpr int32_t kTitleInk = 0x2B + 0x10 + 0x0E;  // font colour 34
    std::map<int32_t, uint32_t> middles;
    for (const SGroupedPart& c : bases) {
        SCOPED_TRACE("part " + std::to_string(c.nPart));
        GroupedPartPixels(c, EPartLook::ID_CODED);
        const std::vector<uint32_t> pixels = GroupedPartPixels(c, EPartLook::PLAYER);
        ASSERT_EQ(pixels.size(), static_cast<size_t>(c.nWidth) * c.nHeight);
        auto at = [&](int32_t x, int32_t y) { return pixels[static_cast<size_t>(y) * c.nWidth + x]; };
        const uint32_t middle = at(c.nWidth / 2, 16);
        middles[c.nPart] = middle;
        EXPECT_GT(sum(middle) - kTitleInk, 400) << "the titles' letters would not read on it";
        EXPECT_LT(sum(at(c.nWidth / 2, 0)), 150) << "no outline along the top";
        EXPECT_LT(sum(at(c.nWidth / 2, 31)), 150) << "no outline along the bottom";
        const bool leftEnd = (c.nPart - 601) % 3 == 0;
        const bool rightEnd = (c.nPart - 601) % 3 == 2;
        EXPECT_EQ(sum(at(0, 16)) < 150, leftEnd) << "the left end's outline";
        EXPECT_EQ(sum(at(c.nWidth - 1, 16)) < 150, rightEnd) << "the right end's outline";
        if (!leftEnd && !rightEnd) {
            for (int32_t y = 0; y < c.nHeight; ++y) {
                for (int32_t x = 1; x < c.nWidth; ++x) {
                    ASSERT_EQ(at(x, y), at(0, y)) << "a seam in the stretched middle at " << x << ", " << y;
                }
            }
        }
    }
    EXPECT_LT(blue(middles[602]), blue(middles[605])) << "the name column's base is not the warmer";

    for (const SCollaborationPage& page : kCollaborationPages) {
        std::vector<std::vector<uint32_t>> portraits;
        for (int32_t part = page.nFirstPortrait; part <= page.nMain; ++part) {
            SCOPED_TRACE("part " + std::to_string(part));
            const bool main = part == page.nMain;
            const SGroupedPart c{page.nGroup, part, main ? 976 : 186, main ? 276 : 262};
            GroupedPartPixels(c, EPartLook::ID_CODED);
            std::vector<uint32_t> pixels = GroupedPartPixels(c, EPartLook::PLAYER);
            ASSERT_EQ(pixels.size(), static_cast<size_t>(c.nWidth) * c.nHeight);
            EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return alpha(p) == 255; }));
            std::vector<uint32_t> colours(pixels);
            std::sort(colours.begin(), colours.end());
            EXPECT_GT(std::unique(colours.begin(), colours.end()) - colours.begin(), 200) << "a flat picture";
            if (!main) {
                portraits.push_back(std::move(pixels));
            }
        }
        ASSERT_EQ(portraits.size(), static_cast<size_t>(page.nCount));
        for (size_t a = 0; a < portraits.size(); ++a) {
            for (size_t b = a + 1; b < portraits.size(); ++b) {
                size_t differ = 0;
                for (size_t i = 0; i < portraits[a].size(); ++i) {
                    differ += std::abs(sum(portraits[a][i]) - sum(portraits[b][i])) > 30 ? 1 : 0;
                }
                EXPECT_GT(differ, portraits[a].size() / 100) << "portraits " << a << " and " << b << " of group "
                                                            << page.nGroup << " alike";
            }
        }
    }
}

// The lists' other parts lie in the groups their users load, at the sizes they are composed, in both
// looks: the header's cursor frame (normal 31, pressed 32), the list frame (45), the line separators
// (56) and the divider lines (57). In the player's look the cursor frame is a band see-through in its
// middle (the title and its base show through it, in the id-coded look too) and the pressed one
// differs from the normal; the list frame is outlined along the sides each piece has, not one flat
// colour, its middle plain so that it tiles; a line is see-through beside its line and drawn on it,
// its middle piece the same all along.
TEST_F(PlayerParts, TheListFramesLinesAndCursorFrameLieInTheirGroupsInBothLooks)
{
    enum EKind { CURSOR, FRAME, SEPARATOR, DIVIDER };
    struct SCase {
        SGroupedPart c;
        EKind eKind;
    };
    const SCase cases[] = {
        {{31, 432, 12, 32}, CURSOR},   {{31, 433, 8, 32}, CURSOR},    {{31, 434, 12, 32}, CURSOR},
        {{32, 435, 12, 32}, CURSOR},   {{32, 436, 8, 32}, CURSOR},    {{32, 437, 12, 32}, CURSOR},
        {{45, 546, 10, 10}, FRAME},    {{45, 547, 8, 10}, FRAME},     {{45, 548, 10, 10}, FRAME},
        {{45, 549, 10, 8}, FRAME},     {{45, 550, 8, 8}, FRAME},      {{45, 551, 10, 8}, FRAME},
        {{45, 552, 10, 10}, FRAME},    {{45, 553, 8, 10}, FRAME},     {{45, 554, 10, 10}, FRAME},
        {{56, 607, 6, 8}, SEPARATOR},  {{56, 608, 8, 8}, SEPARATOR},  {{56, 609, 6, 8}, SEPARATOR},
        {{57, 610, 8, 6}, DIVIDER},    {{57, 611, 8, 8}, DIVIDER},    {{57, 612, 8, 6}, DIVIDER},
    };
    std::map<int32_t, std::vector<uint32_t>> player;
    for (const SCase& k : cases) {
        const SGroupedPart& c = k.c;
        SCOPED_TRACE("part " + std::to_string(c.nPart));
        const std::vector<uint32_t> coded = GroupedPartPixels(c, EPartLook::ID_CODED);
        const std::vector<uint32_t> pixels = GroupedPartPixels(c, EPartLook::PLAYER);
        ASSERT_EQ(coded.size(), static_cast<size_t>(c.nWidth) * c.nHeight);
        ASSERT_EQ(pixels.size(), coded.size());
        player[c.nPart] = pixels;
        auto at = [&](const std::vector<uint32_t>& p, int32_t x, int32_t y) {
            return p[static_cast<size_t>(y) * c.nWidth + x];
        };
        const int32_t piece = (c.nPart - (k.eKind == CURSOR ? 432 : k.eKind == FRAME ? 546 : 607)) % 3;
        switch (k.eKind) {
        case CURSOR:
            for (const std::vector<uint32_t>* p : {&coded, &pixels}) {
                EXPECT_EQ(alpha(at(*p, c.nWidth / 2, c.nHeight / 2)), 0u) << "the frame hides the title";
                EXPECT_EQ(alpha(at(*p, c.nWidth / 2, 0)), 255u) << "no band along the top";
                EXPECT_EQ(alpha(at(*p, c.nWidth / 2, c.nHeight - 1)), 255u) << "no band along the bottom";
                EXPECT_EQ(alpha(at(*p, 0, c.nHeight / 2)) == 255u, piece == 0) << "the left end's band";
                EXPECT_EQ(alpha(at(*p, c.nWidth - 1, c.nHeight / 2)) == 255u, piece == 2) << "the right end's band";
            }
            break;
        case FRAME: {
            std::vector<uint32_t> colours(pixels);
            std::sort(colours.begin(), colours.end());
            const auto distinct = std::unique(colours.begin(), colours.end()) - colours.begin();
            EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return alpha(p) == 255; }));
            if (c.nPart == 550) {
                EXPECT_EQ(distinct, 1) << "the tiled middle shows seams";
            } else {
                EXPECT_GE(distinct, 5) << "a flat rim";
                const int32_t column = (c.nPart - 546) % 3;
                const int32_t row = (c.nPart - 546) / 3;
                const int32_t x = column == 0 ? 0 : column == 2 ? c.nWidth - 1 : c.nWidth / 2;
                const int32_t y = row == 0 ? 0 : row == 2 ? c.nHeight - 1 : c.nHeight / 2;
                EXPECT_LT(sum(at(pixels, x, y)), 150) << "no outline along the piece's side";
                // The rim two pixels in from the piece's sides, the panel at the far side.
                const uint32_t rim = at(pixels, column == 0 ? 2 : column == 2 ? c.nWidth - 3 : c.nWidth / 2,
                                        row == 0 ? 2 : row == 2 ? c.nHeight - 3 : c.nHeight / 2);
                const uint32_t panel = at(pixels, column == 0 ? c.nWidth - 1 : column == 2 ? 0 : c.nWidth / 2,
                                          row == 0 ? c.nHeight - 1 : row == 2 ? 0 : c.nHeight / 2);
                EXPECT_GT(sum(rim), sum(panel) + 200) << "the rim does not stand out of the panel";
            }
            break;
        }
        case SEPARATOR:
        case DIVIDER: {
            const bool down = k.eKind == DIVIDER;
            const int32_t thickness = down ? c.nWidth : c.nHeight;
            const int32_t length = down ? c.nHeight : c.nWidth;
            auto lineAt = [&](int32_t along, int32_t across) {
                return down ? at(pixels, across, along) : at(pixels, along, across);
            };
            for (int32_t along = 0; along < length; ++along) {
                EXPECT_EQ(alpha(lineAt(along, 0)), 0u) << "drawn beside the line at " << along;
                EXPECT_EQ(alpha(lineAt(along, thickness - 1)), 0u) << "drawn beside the line at " << along;
                EXPECT_GT(alpha(lineAt(along, thickness / 2 - 1)), 0u) << "no line at " << along;
                EXPECT_GT(alpha(lineAt(along, thickness / 2)), 0u) << "no line at " << along;
                if (piece == 1) {
                    for (int32_t across = 0; across < thickness; ++across) {
                        EXPECT_EQ(lineAt(along, across), lineAt(0, across)) << "a seam in the stretched middle";
                    }
                }
            }
            EXPECT_NE(lineAt(length / 2, thickness / 2 - 1), lineAt(length / 2, thickness / 2))
                << "one flat band";
            break;
        }
        }
    }
    EXPECT_NE(player[433], player[436]) << "the pressed cursor frame looks as the normal one";
}

// The line cursor's frames round a list's line (the help's index, the scroll lists, the list windows)
// lie in the groups those lists load, normal 27, a highlighted line's 28 and pressed 29, nine pieces of
// 8 x 8 each, in both looks. Each piece is a band along the frame's outside only, see-through within,
// so that the line shows through; in the player's look the three kinds differ.
TEST_F(PlayerParts, TheLineCursorFramesLieInTheirGroupsAndFrameTheLineWithoutHidingIt)
{
    constexpr int32_t kSize = 8;
    std::map<int32_t, std::vector<uint32_t>> player;
    for (int32_t kind = 0; kind < 3; ++kind) {
        for (int32_t piece = 0; piece < 9; ++piece) {
            const SGroupedPart c{27 + kind, 396 + kind * 9 + piece, kSize, kSize};
            SCOPED_TRACE("part " + std::to_string(c.nPart));
            const int32_t column = piece % 3;
            const int32_t row = piece / 3;
            for (const EPartLook look : {EPartLook::ID_CODED, EPartLook::PLAYER}) {
                const std::vector<uint32_t> pixels = GroupedPartPixels(c, look);
                ASSERT_EQ(pixels.size(), static_cast<size_t>(kSize * kSize));
                auto at = [&](int32_t x, int32_t y) { return alpha(pixels[static_cast<size_t>(y) * kSize + x]); };
                // The piece's corner farthest from the frame's outside (its middle where it lies along
                // no side there) is see-through; a pixel in from each side the piece has, there, is band.
                const int32_t innerX = column == 0 ? kSize - 1 : column == 2 ? 0 : kSize / 2;
                const int32_t innerY = row == 0 ? kSize - 1 : row == 2 ? 0 : kSize / 2;
                EXPECT_EQ(at(innerX, innerY), 0u) << "the frame hides the line";
                if (column != 1) {
                    EXPECT_EQ(at(column == 0 ? 1 : kSize - 2, innerY), 255u) << "no band along the side";
                }
                if (row != 1) {
                    EXPECT_EQ(at(innerX, row == 0 ? 1 : kSize - 2), 255u) << "no band along the top or bottom";
                }
                if (look == EPartLook::PLAYER) {
                    player[c.nPart] = pixels;
                }
            }
        }
    }
    // The top piece's band, normal, highlighted and pressed.
    const auto band = [&](int32_t part) { return player[part][static_cast<size_t>(1) * kSize + kSize / 2]; };
    EXPECT_NE(band(397), band(406)) << "a highlighted line's frame looks as the normal one";
    EXPECT_NE(band(397), band(415)) << "the pressed frame looks as the normal one";
    EXPECT_NE(band(406), band(415));
}

// The card presentation's pictures lie in the group the campaign's card dialog loads round it (336),
// in both looks at the sizes its cards draw them. In the player's look a dealt card is a whole card
// (opaque to its corners, not the see-through band a frame of no painter of its own becomes, which let
// the face show through before the turn), each rarity's and the plain back told apart at the card's
// rim; the glow is brightest in its middle and gone at its corners; the shine is light near its foot
// and see-through at its top; a bond held is gold, one not held grey.
TEST_F(PlayerParts, TheCardPresentationsPicturesLieInTheGroupItsDialogLoadsAndReadAsCards)
{
    using namespace card_get_parts;
    constexpr int32_t kGroup = 336;
    std::map<int32_t, std::vector<uint32_t>> player;
    for (int32_t part = kFirstPart; part <= kLastPart; ++part) {
        const content_builder::SIdCodedPartSize size = content_builder::CardRevealPartSize(part);
        const SGroupedPart c{kGroup, part, size.uiWidth, size.uiHeight};
        SCOPED_TRACE("part " + std::to_string(part));
        (void)GroupedPartPixels(c, EPartLook::ID_CODED);
        player[part] = GroupedPartPixels(c, EPartLook::PLAYER);
        ASSERT_EQ(player[part].size(), static_cast<size_t>(size.uiWidth) * size.uiHeight);
    }
    const auto at = [&](int32_t part, int32_t x, int32_t y) {
        const content_builder::SIdCodedPartSize size = content_builder::CardRevealPartSize(part);
        return player[part][static_cast<size_t>(y) * size.uiWidth + x];
    };
    std::vector<uint32_t> rims;
    for (const int32_t part : {kaFramePart[0], kaFramePart[1], kaFramePart[2], kaFramePart[3], kBackPart}) {
        SCOPED_TRACE("card " + std::to_string(part));
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{kCardWidth / 2, kCardHeight / 2},
                                   std::pair{kCardWidth / 4, kCardHeight * 3 / 4}, std::pair{kCardWidth - 1, kCardHeight - 1}}) {
            EXPECT_EQ(alpha(at(part, x, y)), 255u) << "the card is see-through at " << x << ", " << y;
        }
        rims.push_back(at(part, 2, kCardHeight / 3) & 0xFFFFFFu);
    }
    std::sort(rims.begin(), rims.end());
    EXPECT_EQ(std::unique(rims.begin(), rims.end()), rims.end()) << "two rarities' cards share their rim's colour";
    const uint32_t glowMiddle = alpha(at(kGlowPart, kCardWidth / 2, kCardHeight / 2));
    EXPECT_GT(glowMiddle, 200u);
    EXPECT_GT(glowMiddle, alpha(at(kGlowPart, kCardWidth / 2, kCardHeight / 8)));
    EXPECT_EQ(alpha(at(kGlowPart, 0, 0)), 0u);
    EXPECT_EQ(alpha(at(kShinePart, kFaceWidth / 2, 2)), 0u) << "the shine covers the face's top";
    uint32_t foot = 0;
    for (int32_t y = kFaceHeight / 2; y < kFaceHeight; ++y) {
        foot = std::max(foot, alpha(at(kShinePart, kFaceWidth / 2, y)));
    }
    EXPECT_GT(foot, 150u) << "no light band near the shine's foot";
    // The bond's rings and rim gold only where the player holds the bond.
    const auto gold = [&](int32_t part) {
        return std::count_if(player[part].begin(), player[part].end(),
                             [](uint32_t p) { return red(p) > 200 && green(p) > 180 && blue(p) < 140 && alpha(p) == 255; });
    };
    EXPECT_GT(gold(kBondHeldPart), 200);
    EXPECT_EQ(gold(kBondPart), 0);
}

// A sheet a person looks at: the card presentation's plain back and the backs of the four rarities
// (0 to 3) in a row; under them a back under its glow, the shine laid over a back's face, and the bond
// plates held and not held, on the dark grey of a screen.
TEST(PlayerPartsSheet, TheCardPresentationsBacksGlowShineAndBondPlates)
{
    using namespace card_get_parts;
    plat::SGx2Frame sheet = GreySheet(580, 340);
    const content_builder::SIdCodedPartSize card{kCardWidth, kCardHeight};
    int32_t x = 10;
    for (const int32_t part : {kBackPart, kaFramePart[0], kaFramePart[1], kaFramePart[2], kaFramePart[3]}) {
        PutPart(sheet, part, card, x, 10);
        x += kCardWidth + 12;
    }
    PutPart(sheet, kaFramePart[2], card, 10, 180);
    PutPart(sheet, kGlowPart, card, 10, 180);
    PutPart(sheet, kaFramePart[3], card, 122, 180);
    PutPart(sheet, kShinePart, content_builder::CardRevealPartSize(kShinePart), 122 + kInsetX, 180 + kInsetY);
    PutPart(sheet, kBondHeldPart, content_builder::CardRevealPartSize(kBondHeldPart), 250, 200);
    PutPart(sheet, kBondPart, content_builder::CardRevealPartSize(kBondPart), 330, 200);
    EXPECT_TRUE(picture_golden::MatchesGolden("player_card_presentation_pictures", sheet));
}

// A sheet a person looks at: two list frames as a list composes them (a header's bases along the top,
// the cursor frame over a title, normal in the first and pressed in the second, a line separator under
// each line and a divider line down the frame), then each piece three times its size, on the dark grey
// of a screen.
TEST(PlayerPartsSheet, TheListFramesLinesAndCursorFrames)
{
    plat::SGx2Frame sheet = GreySheet(560, 400);
    auto strip = [&](int32_t first, int32_t x0, int32_t x1, int32_t y, content_builder::SIdCodedPartSize end,
                     content_builder::SIdCodedPartSize middle) {
        PutPart(sheet, first, end, x0, y);
        for (int32_t x = x0 + end.uiWidth; x < x1 - end.uiWidth; x += middle.uiWidth) {
            PutPart(sheet, first + 1, middle, x, y);
        }
        PutPart(sheet, first + 2, end, x1 - end.uiWidth, y);
    };
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t x0 = 8 + k * 272;
        const int32_t x1 = x0 + 264;
        constexpr int32_t kTop = 8;
        constexpr int32_t kBottom = 248;
        strip(546, x0, x1, kTop, {10, 10}, {8, 10});
        for (int32_t y = kTop + 10; y < kBottom - 10; y += 8) {
            strip(549, x0, x1, y, {10, 8}, {8, 8});
        }
        strip(552, x0, x1, kBottom - 10, {10, 10}, {8, 10});
        strip(601, x0, x0 + 120, kTop, content_builder::kListHeaderEndSize, content_builder::kListHeaderMiddleSize);
        strip(604, x0 + 120, x1, kTop, content_builder::kListHeaderEndSize, content_builder::kListHeaderMiddleSize);
        strip(k == 0 ? 432 : 435, x0 + 130, x0 + 210, kTop, {12, 32}, {8, 32});
        for (int32_t line = 1; line <= 6; ++line) {
            strip(607, x0 + 12, x1 - 12, kTop + 32 + line * 32 - 4, {6, 8}, {8, 8});
        }
        PutPart(sheet, 610, {8, 6}, x0 + 116, kTop + 36);
        for (int32_t y = kTop + 42; y < kBottom - 16; y += 8) {
            PutPart(sheet, 611, {8, 8}, x0 + 116, y);
        }
        PutPart(sheet, 612, {8, 6}, x0 + 116, kBottom - 16);
    }
    int32_t x = 8;
    for (int32_t part : {432, 433, 434, 435, 436, 437, 546, 547, 550, 554, 607, 608, 609, 610, 611, 612}) {
        const content_builder::SIdCodedPartSize size = content_builder::ListPartSize(part);
        PutPart(sheet, part, size, x, 264, 3);
        x += size.uiWidth * 3 + 6;
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("player_list_frames_lines_and_cursor_frames", sheet));
}

// A sheet a person looks at: a list header's bases as the header stretches them (the name column's,
// then the item columns'), the four collaboration pages' main pictures and each page's first portrait
// cards, on the dark grey of a screen.
TEST(PlayerPartsSheet, TheListTitleBasesAndTheCollaborationPictures)
{
    plat::SGx2Frame sheet = GreySheet(1000, 1240);
    const int32_t pieces[][3] = {{601, 602, 603}, {604, 605, 606}};
    const int32_t spans[2][2] = {{8, 200}, {208, 784}};
    for (int32_t base = 0; base < 2; ++base) {
        const int32_t x0 = spans[base][0];
        const int32_t x1 = spans[base][1];
        PutPart(sheet, pieces[base][0], content_builder::kListHeaderEndSize, x0, 8);
        for (int32_t x = x0 + 12; x < x1 - 12; x += 8) {
            PutPart(sheet, pieces[base][1], content_builder::kListHeaderMiddleSize, x, 8);
        }
        PutPart(sheet, pieces[base][2], content_builder::kListHeaderEndSize, x1 - 12, 8);
    }
    for (size_t k = 0; k < std::size(kCollaborationPages); ++k) {
        const SCollaborationPage& page = kCollaborationPages[k];
        const int32_t y = 48 + static_cast<int32_t>(k) * 296;
        PutPart(sheet, page.nMain, {976, 276}, 12, y);
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("player_list_title_bases_and_collaboration_pictures", sheet));
    plat::SGx2Frame cards = GreySheet(984, 540);
    for (size_t k = 0; k < std::size(kCollaborationPages); ++k) {
        const SCollaborationPage& page = kCollaborationPages[k];
        for (int32_t i = 0; i < std::min(page.nCount, 2); ++i) {
            const int32_t x = 8 + static_cast<int32_t>(k) * 244 + i * 6;
            PutPart(cards, page.nFirstPortrait + i, {186, 262}, x + i * 40, 8 + i * 268);
        }
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("player_collaboration_portraits", cards));
}

// The research board's digits, one a part from 1562 (0) to 1571 (9), and the minus sign 1572, which
// the board draws leftwards from a value's ones digit at the part's width: in both looks 8 x 16, the
// width the board's marks leave for three digits; in the player's, each a light sign in a dark outline
// on a see-through field, no two alike; in the id-coded look, each pixel decodes to its part.
TEST_F(PlayerParts, TheResearchBoardsDigitsReadAsTheTenDigits)
{
    constexpr int32_t kFirstDigit = 1562;
    std::vector<std::vector<bool>> inks;
    constexpr int32_t kSigns = 11;  // the ten digits and the minus sign
    for (int32_t d = 0; d < kSigns; ++d) {
        const int32_t part = kFirstDigit + d;
        SCOPED_TRACE("sign " + std::to_string(d));
        const SLoaded digit = LoadPlayers(part);
        ASSERT_EQ(digit.rc.width, 8);
        ASSERT_EQ(digit.rc.height, 16);
        std::vector<bool> ink;
        int32_t clear = 0;
        for (const uint32_t p : digit.pixels) {
            ink.push_back(alpha(p) == 255 && std::min({red(p), green(p), blue(p)}) >= 140);
            clear += alpha(p) == 0 ? 1 : 0;
        }
        EXPECT_GE(std::count(ink.begin(), ink.end(), true), 4) << "no sign drawn";
        EXPECT_GE(clear, 16) << "a plate, not a digit on a see-through field";
        for (size_t other = 0; other < inks.size(); ++other) {
            const int64_t differ = std::inner_product(ink.begin(), ink.end(), inks[other].begin(), int64_t{0},
                                                      std::plus<>(), std::not_equal_to<>());
            EXPECT_GE(differ, 3) << "alike sign " << other;
        }
        inks.push_back(ink);
    }
    const int32_t group = nLoadGroupOf(kFirstDigit, EPartLook::ID_CODED);
    ASSERT_GE(group, 0);
    for (int32_t part = kFirstDigit; part < kFirstDigit + kSigns; ++part) {
        SCOPED_TRACE("part " + std::to_string(part));
        CREGION rc;
        const std::vector<uint32_t> pixels = Pixels(part, &rc);
        ASSERT_EQ(rc.width, 8);
        ASSERT_EQ(rc.height, 16);
        for (const uint32_t p : pixels) {
            const uint8_t rgb[3] = {static_cast<uint8_t>(red(p)), static_cast<uint8_t>(green(p)),
                                    static_cast<uint8_t>(blue(p))};
            ASSERT_EQ(content_builder::nDecodeIdCodedPart(rgb, nullptr), part);
        }
    }
    pGetPartsMgr()->UnLoad(static_cast<EG1T>(group), 0, nullptr);
}

// The technologies' marks, drawn 16 high before the digits (8 x 16) that follow them on the research
// board's buttons and its balloon: the troop arms' and the abilities' words are lettered about as high
// as those digits, not at half their height, and the cost's mark is a gold coin, a round of gold as
// high as the part with a see-through square hole in its middle.
TEST_F(PlayerParts, TheTechnologiesMarksReadBesideTheirDigits)
{
    // The rows the letters' light ink spans.
    const auto inkRows = [](const SLoaded& mark) {
        int32_t top = mark.rc.height;
        int32_t bottom = -1;
        for (int32_t y = 0; y < mark.rc.height; ++y) {
            for (int32_t x = 0; x < mark.rc.width; ++x) {
                const uint32_t p = mark.at(x, y);
                if (alpha(p) == 255 && std::min({red(p), green(p), blue(p)}) >= 140) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        return bottom - top + 1;
    };
    for (int32_t part = 1492; part <= 1498; ++part) {
        SCOPED_TRACE("mark " + std::to_string(part));
        const SLoaded mark = LoadPlayers(part);
        ASSERT_EQ(mark.rc.height, 16);
        EXPECT_GE(inkRows(mark), 9) << "letters no higher than half the digits";
    }
    const SLoaded coin = LoadPlayers(1499);
    ASSERT_EQ(coin.rc.height, 16);
    const auto gold = [](uint32_t p) { return alpha(p) == 255 && red(p) > green(p) && green(p) > blue(p) + 40; };
    int32_t round = 0;
    for (int32_t y = 0; y < 16; ++y) {
        for (int32_t x = 0; x < 16; ++x) {
            const int32_t dx = 2 * x + 1 - 16;
            const int32_t dy = 2 * y + 1 - 16;
            // Inside the outline and outside the hole's rim: gold.
            if (dx * dx + dy * dy < 12 * 12 && std::max(std::abs(dx), std::abs(dy)) > 7) {
                round += gold(coin.at(x, y)) ? 1 : 0;
            }
        }
    }
    EXPECT_GE(round, 40) << "no coin's gold (48 pixels of the round)";
    EXPECT_EQ(alpha(coin.at(7, 7)), 0u) << "no hole in the coin";
    EXPECT_EQ(alpha(coin.at(0, 0)), 0u) << "a square, not a round";
    EXPECT_EQ(alpha(coin.at(coin.rc.width - 1, 8)), 0u) << "the digits' side of the mark stays clear";
}

// The parts a screen shows that the player's set still draws in its default look: a part of the table,
// one with a painter of its own (a scroll bar's piece, the face buttons' plate), a frame's band, a part
// its group's own builder draws (a secret plan's card) or a number of no part (what a decoded frame
// reads off a letter's edge or a blend) is not one of them; a list of the parts screens show keeps
// each screen with only such parts, leaves out a screen with none and lines of no screen.
TEST(PlayerPartsPlain, TheListNamesByScreenThePartsStillDrawnPlain)
{
    const struct {
        int32_t nPart;
        const char* pszWhat;
    } drawn[] = {
        {829, "the decide button, a row of the table"}, {5669, "the headquarters' mark, a row of the table"},
        {619, "a scroll bar's piece"},                   {2360, "the face buttons' plate"},
        {351, "a cursor frame's band"},                  {2394, "the battle speed's picture"},
        {5353, "a secret plan's card, its group's own"}, {5401, "a darkened plan card, its group's own"},
        {575, "the alternative plate of a row without a value, a row of the table"},
        {7880, "no part: the title's prompt at half alpha"}, {8015, "no part: the force map's sea"},
        {8191, "no part: white"},
    };
    for (const auto& d : drawn) {
        EXPECT_FALSE(content_builder::bIsPlainPlayerPart(d.nPart)) << d.nPart << ", " << d.pszWhat;
    }
    // Two parts the set draws plain, whichever they are now.
    std::vector<int32_t> plain;
    for (int32_t part = 0; part < 8192 && plain.size() < 2; ++part) {
        if (content_builder::bIsPlainPlayerPart(part)) {
            plain.push_back(part);
        }
    }
    ASSERT_EQ(plain.size(), 2u);
    const std::string p0 = std::to_string(plain[0]);
    const std::string p1 = std::to_string(plain[1]);
    const struct {
        std::string strList;
        std::string strPlain;
    } lists[] = {
        {"title: 829 " + p0 + " 619\nmenu: " + p1 + " " + p0 + "\n", "title: " + p0 + "\nmenu: " + p1 + " " + p0 + "\n"},
        {"drawn: 829 351 2360\nlast: " + p1, "last: " + p1 + "\n"},
        {"no screen " + p0 + "\n: " + p0 + "\n\n", ""},
        {"cut: " + p0 + " x " + p1 + "\n", "cut: " + p0 + "\n"},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.strList);
        EXPECT_EQ(content_builder::strPlainPlayerParts(l.strList), l.strPlain);
    }
}

}  // namespace player_parts_test

// The force bar sinks a well under each of its fields, so that the year, the commander, fame, gold,
// food and the plan points read as separate boxes rather than one run of words over a plain bar; on
// the bar of a year before 0 the year's well is sixty wider and the others stand sixty further right.
TEST_F(PlayerParts, TheForceBarsFieldsLieInWellsOfTheirOwn)
{
    namespace cb = content_builder;
    for (const int32_t part : {cb::kForceBarPart, cb::kForceBarWidePart}) {
        SCOPED_TRACE("part " + std::to_string(part));
        const SLoaded bar = LoadPlayers(part);
        const int32_t shift = part == cb::kForceBarWidePart ? cb::kForceBarWideShift : 0;
        ASSERT_EQ(bar.rc.width, 776 + shift);
        ASSERT_EQ(bar.rc.height, 40);
        const int32_t middle = (cb::kForceBarWellTop + cb::kForceBarWellBottom) / 2;
        int32_t previousRight = -1;
        for (size_t i = 0; i < std::size(cb::kaForceBarWells); ++i) {
            SCOPED_TRACE("well " + std::to_string(i));
            const int32_t left = cb::kaForceBarWells[i].nLeft + (i == 0 ? 0 : shift);
            const int32_t right = cb::kaForceBarWells[i].nRight + shift;
            ASSERT_LT(right, bar.rc.width - 4) << "a well reaches the bar's rim";
            const uint32_t inside = bar.at((left + right) / 2, middle);
            const uint32_t beside = bar.at(left - 1, middle);  // the bar between two wells, or before the first
            EXPECT_LT(sum(inside) + 30, sum(beside)) << "the well is not sunk into the bar";
            EXPECT_LT(sum(bar.at(left, middle)), sum(inside)) << "its left side is not shaded";
            EXPECT_GT(sum(bar.at(right, middle)), sum(inside)) << "its right side is not lit";
            EXPECT_GT(left, previousRight + 1) << "two wells touch";
            previousRight = right;
        }
        EXPECT_EQ(bar.at((cb::kaForceBarWells[0].nLeft + cb::kaForceBarWells[0].nRight) / 2, 2),
                  bar.at(previousRight + 20, 2))
            << "the rim runs unbroken above the wells";
    }
}

}  // namespace player_parts_test
