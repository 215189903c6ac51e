// The player's UI parts: the table of which part is what and the painter that draws each part for a
// person (bevelled plates and panels, lettered buttons, rimmed frames).
#include "content_builder/player_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content_builder/collaboration_pictures.h"
#include "content_builder/colour_mix.h"
#include "content_builder/duel_part_pictures.h"
#include "content_builder/face_mask_picture.h"
#include "content_builder/land_map_pictures.h"
#include "content_builder/loading_strip_pictures.h"
#include "content_builder/middle_map_marks.h"
#include "content_builder/online_card_marks.h"
#include "content_builder/online_image_pictures.h"
#include "content_builder/overlay_marks.h"
#include "content_builder/plan_card_pictures.h"
#include "content_builder/province_pictures.h"
#include "content_builder/player_control_marks.h"
#include "content_builder/player_marks.h"
#include "content_builder/result_marks.h"
#include "content_builder/sample_startup.h"
#include "content_builder/sample_records.h"
#include "content_builder/shape_distance.h"
#include "content_builder/title_logo_picture.h"
#include "content_builder/skill_tech_marks.h"
#include "content_builder/startup_picture_painter.h"
#include "content_builder/battle_bar_marks.h"
#include "content_builder/battle_deployment_pictures.h"
#include "content_builder/battle_field_marks.h"
#include "content_builder/campaign_road_pictures.h"
#include "content_builder/negotiation_hall_picture.h"
#include "content_builder/campaign_clear_marks.h"
#include "content_builder/campaign_stage_pictures.h"
#include "content_builder/card_frame_pictures.h"
#include "content_builder/sample_card_directions.h"
#include "content_builder/choice_cursor_picture.h"
#include "content_builder/city_view_pictures.h"
#include "content_builder/key_button_pictures.h"
#include "content_builder/card_skill_icons.h"
#include "content_builder/country_map_pictures.h"
#include "content_builder/mission_marks.h"
#include "content_builder/strategy_screen_marks.h"
#include "content_builder/tactic_pictures.h"
#include "font_builder/font_files.h"
#include "font_builder/glyph_painter.h"
#include "font_builder/text_lettering.h"

namespace content_builder {

// The painter the labels are lettered with, opened once; null where the font is missing (the labels
// then stay blank, and the builder says so once). Letters no higher than the text pages' cells get
// their stems fitted as the pages' do, so that a small label, and one drawn scaled down, keeps every
// stroke.
font_builder::IGlyphPainter* pcPlayerLetterPainter()
{
    static const std::unique_ptr<font_builder::IGlyphPainter> s_Painter = [] {
        std::string error;
        std::unique_ptr<font_builder::IGlyphPainter> painter =
            font_builder::pMakeOutlinePainter(font_builder::kOutlineFontPath, error, font_builder::kPageCellHeight);
        if (painter == nullptr) {
            std::fprintf(stderr, "content builder: the player's buttons stay unlettered: %s\n", error.c_str());
        }
        return painter;
    }();
    return s_Painter.get();
}

std::vector<uint8_t> InsetNameLettering(const char* name, const SIdCodedPartSize& size, int32_t insetX, int32_t insetY,
                                        int32_t cellMargin)
{
    font_builder::IGlyphPainter* painter = pcPlayerLetterPainter();
    if (painter == nullptr) {
        return {};
    }
    const int32_t width = size.uiWidth - 2 * insetX;
    const int32_t height = size.uiHeight - 2 * insetY;
    int32_t cell = height - cellMargin;
    while (cell > 8 && font_builder::nLetteredWidth(name, cell) > width) {
        --cell;
    }
    std::vector<uint8_t> inner(static_cast<size_t>(width) * height, 0);
    font_builder::LetterLine(*painter, name, cell, width, height, inner.data());
    std::vector<uint8_t> coverage(static_cast<size_t>(size.uiWidth) * size.uiHeight, 0);
    for (int32_t y = 0; y < height; ++y) {
        std::copy_n(inner.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                    coverage.begin() + static_cast<std::ptrdiff_t>(y + insetY) * size.uiWidth + insetX);
    }
    return coverage;
}

namespace player_parts_cpp {

// The main menu's room buttons stand 256 x 168 over the command bar, 160 apart: a button stretches its
// picture over its area, and its focus highlight copies the picture unscaled from its top left, so a
// room's part is as large as the button (two pixels narrower, so that two of them side by side with
// their one-pixel borders fill a sheet 512 wide). The sub-commands' buttons are 56 x 36, the main
// commands' 80 x 64.
constexpr SIdCodedPartSize kRoomButton{254, 168};
constexpr SIdCodedPartSize kMainCommand{80, 64};
constexpr SIdCodedPartSize kSubCommand{56, 36};
constexpr SIdCodedPartSize kDialogButton{76, 56};
// The row buttons' parts (the menus' buttons) and their faces (the scenario strip's buttons); the tabs;
// the number entry's decide key, 5 in from each side of its 62 x 78 button.
constexpr SIdCodedPartSize kRowButton{180, 128};
constexpr int32_t kRowFaceWidth = 164;
constexpr int32_t kRowFaceHeight = 116;
constexpr SIdCodedPartSize kTab{104, 48};
constexpr SIdCodedPartSize kNumberKey{52, 78};
// A room button's label plate: its size, its top and the centre of the bar's plate under the button,
// in the button's pixels (the command bar covers the button from 103 down).
constexpr int32_t kRoomFaceWidth = 148;
constexpr int32_t kRoomFaceHeight = 40;
constexpr int32_t kRoomFaceTop = 58;
constexpr int32_t kRoomFaceCentre = 137;
// The main menu's plates under the rooms (part 1260, drawn 132 x 100 from row 588) show their face
// over their top rows only, clear of the key guide's bar from row 670 (its text stands over the last
// plate), and are see-through below.
constexpr int32_t kMenuPlate = 1260;
// The game configuration's page tabs (208 wide, one every 198) letter their page names over the
// button's text region, columns 31 to the right end: the face lies under that region, see-through to
// its left, where the tab before ends under it, so that a name stands in the middle of its face.
constexpr int32_t kConfigTabFirst = 5239;
constexpr int32_t kConfigTabLast = 5240;
constexpr int32_t kConfigTabFaceLeft = 31;
constexpr int32_t kMenuPlateFaceHeight = 76;
constexpr SIdCodedPartSize kNoTableSize{0, 0};
// The player's bar's plan-name sheet (the other bar's follows it).
constexpr int32_t kPlayerPlanNames = 5056;
// The plan box's sheet of name plates.
constexpr int32_t kPlanPlates = 4828;
// A key-guide picture: as high as a line of the texts' large font, two half-width cells wide.
constexpr SIdCodedPartSize kKeyPicture{24, 24};

// The officer buttons' leadership plate, and the column of the plate the button's digits start at
// (the button draws them from 63, the plate stands at 41).
constexpr int32_t kLeadershipPlate = 2359;
constexpr int32_t kLeadershipDigitsX = 22;

constexpr SPlayerPart kTable[] = {
    // The text buttons' strips, three parts each, by state: the plain buttons' five looks, the decide
    // (green) and cancel (red) buttons', and the pushed-and-focused and refused-and-focused looks of
    // the plain ones from 4638.
    {291, 293, EPartRole::STRIP, nullptr, "nnn", kNoTableSize},
    {294, 296, EPartRole::STRIP, nullptr, "fff", kNoTableSize},
    {297, 299, EPartRole::STRIP, nullptr, "ppp", kNoTableSize},
    {300, 302, EPartRole::STRIP, nullptr, "ddd", kNoTableSize},
    {303, 305, EPartRole::STRIP, nullptr, "nnn", kNoTableSize},
    {306, 308, EPartRole::STRIP, nullptr, "fff", kNoTableSize},
    {309, 311, EPartRole::STRIP, nullptr, "ppp", kNoTableSize},
    {312, 314, EPartRole::STRIP, nullptr, "ddd", kNoTableSize},
    {315, 317, EPartRole::STRIP, nullptr, "nnn", kNoTableSize},
    {318, 320, EPartRole::STRIP, nullptr, "fff", kNoTableSize},
    {321, 323, EPartRole::STRIP, nullptr, "ppp", kNoTableSize},
    {324, 326, EPartRole::STRIP, nullptr, "ddd", kNoTableSize},
    {327, 329, EPartRole::STRIP, nullptr, "nnn", kNoTableSize},
    {330, 332, EPartRole::STRIP, nullptr, "fff", kNoTableSize},
    {333, 335, EPartRole::STRIP, nullptr, "ppp", kNoTableSize},
    {336, 338, EPartRole::STRIP, nullptr, "ddd", kNoTableSize},
    {339, 341, EPartRole::STRIP, nullptr, "nnn", kNoTableSize},
    {342, 344, EPartRole::STRIP, nullptr, "fff", kNoTableSize},
    {345, 347, EPartRole::STRIP, nullptr, "ppp", kNoTableSize},
    {348, 350, EPartRole::STRIP, nullptr, "ddd", kNoTableSize},
    {739, 741, EPartRole::STRIP, nullptr, "nnn", kNoTableSize},
    {742, 744, EPartRole::STRIP, nullptr, "fff", kNoTableSize},
    {745, 747, EPartRole::STRIP, nullptr, "ppp", kNoTableSize},
    {748, 750, EPartRole::STRIP, nullptr, "ddd", kNoTableSize},
    {751, 753, EPartRole::STRIP, nullptr, "eee", kNoTableSize},
    {754, 756, EPartRole::STRIP, nullptr, "nnn", kNoTableSize},
    {757, 759, EPartRole::STRIP, nullptr, "fff", kNoTableSize},
    {760, 762, EPartRole::STRIP, nullptr, "ppp", kNoTableSize},
    {763, 765, EPartRole::STRIP, nullptr, "ddd", kNoTableSize},
    {766, 768, EPartRole::STRIP, nullptr, "eee", kNoTableSize},
    {4638, 4649, EPartRole::STRIP, nullptr, "eeeeeeeeeeee", kNoTableSize},
    {4650, 4667, EPartRole::STRIP, nullptr, "qqqqqqqqqqqqqqqqqq", kNoTableSize},
    // The save and load dialogs' slot lines (the program letters them), by state: normal, focused,
    // pushed, refused; light faces under the dark letters, the focused line framed in gold.
    {1378, 1380, EPartRole::STRIP, nullptr, "nnn", kNoTableSize},
    {1381, 1383, EPartRole::STRIP, nullptr, "fff", kNoTableSize},
    {1384, 1386, EPartRole::STRIP, nullptr, "ppp", kNoTableSize},
    {1387, 1389, EPartRole::STRIP, nullptr, "ddd", kNoTableSize},
    // The troop arms' icon sheets, large (20-pixel cells) and small (16): 18 columns, a row for each of
    // the four battle colours.
    {5043, 5043, EPartRole::ARMS_SHEET, nullptr, nullptr, {360, 80}},
    {5044, 5044, EPartRole::ARMS_SHEET, nullptr, nullptr, {288, 64}},
    // The online cards' troop-arm icons, each arm's large icon and its small one after it.
    {kCardArmIconFirst, kCardArmIconFirst + 34, EPartRole::CARD_ARM_ICON, nullptr, nullptr, kNoTableSize},
    // The city panel's city kinds (normal, large, academic, agricultural, commercial, medical, in part
    // order), each a mark of the type button's size, and its cut-off mark beside them.
    {153, 158, EPartRole::CITY_KIND, nullptr, nullptr, {44, 20}},
    {159, 159, EPartRole::WARNING, "Cut off", "n", {44, 20}},
    // The sub-command menu's background: caps of 8 at both ends of a middle stretched to the menu.
    {168, 168, EPartRole::PLATE, nullptr, nullptr, {40, 40}},
    // The city lists' pictures of the city kinds (the move dialog's destinations), each as large as
    // its button's picture.
    {1408, 1412, EPartRole::CITY_PICTURE, nullptr, nullptr, {96, 96}},
    // The campaign stage map's roads, each at its rectangle's size.
    {kCampaignRoadFirst, kCampaignRoadLast, EPartRole::CAMPAIGN_ROAD, nullptr, nullptr, kNoTableSize},
    // The campaign stage panels' pictures (campaign_stage_pictures.h): each stage's picture in its
    // looks and its focus frame, the locked pictures and the opening glows; the name plate under the
    // stage's name, its glow, the cleared stamp, and the stage officer's speech balloon. The count of
    // cleared missions beside the difficulty: the digits 0 to 9 and the slash before the missions'
    // number.
    {kCampaignStagePictureFirst, kCampaignOpeningGlow, EPartRole::CAMPAIGN_STAGE_PICTURE, nullptr, nullptr, kNoTableSize},
    {kCampaignNamePlateGlow, kCampaignFinalLocked, EPartRole::CAMPAIGN_STAGE_PICTURE, nullptr, nullptr, kNoTableSize},
    {kCampaignNamePlate, kCampaignNamePlate, EPartRole::CAMPAIGN_STAGE_PICTURE, nullptr, nullptr, kNoTableSize},
    {kCampaignClearedStamp, kCampaignClearedStamp, EPartRole::CAMPAIGN_STAGE_PICTURE, nullptr, nullptr, kNoTableSize},
    {kCampaignSpeechBalloon, kCampaignSpeechBalloon, EPartRole::CAMPAIGN_STAGE_PICTURE, nullptr, nullptr, kNoTableSize},
    // The stage panel's mark that stands for the count once all three missions are cleared; the
    // adviser's badge once every stage is; the field preview's frame round an officer's face and the
    // lock over a fixed officer's (the formation's lock, smaller).
    {kCampaignAllMissionsMark, kCampaignAllMissionsMark, EPartRole::CAMPAIGN_CLEAR_MARK, nullptr, nullptr,
     kCampaignAllMissionsMarkSize},
    {kCampaignAllClearBadge, kCampaignAllClearBadge, EPartRole::CAMPAIGN_CLEAR_MARK, "Clear", nullptr,
     kCampaignAllClearBadgeSize},
    {kCampaignFaceFrame, kCampaignFaceFrame, EPartRole::CAMPAIGN_CLEAR_MARK, nullptr, nullptr, kCampaignFaceFrameSize},
    {kCampaignFixedMark, kCampaignFixedMark, EPartRole::SLOT_LOCK, nullptr, nullptr, kCampaignFixedMarkSize},
    // The stage map's face of a stage not yet selectable: an empty portrait.
    {5912, 5912, EPartRole::EMPTY_PORTRAIT, nullptr, nullptr, kNoTableSize},
    {5922, 5922, EPartRole::DIGIT, "0", nullptr, kNoTableSize},
    {5923, 5923, EPartRole::DIGIT, "1", nullptr, kNoTableSize},
    {5924, 5924, EPartRole::DIGIT, "2", nullptr, kNoTableSize},
    {5925, 5925, EPartRole::DIGIT, "3", nullptr, kNoTableSize},
    {5926, 5926, EPartRole::DIGIT, "4", nullptr, kNoTableSize},
    {5927, 5927, EPartRole::DIGIT, "5", nullptr, kNoTableSize},
    {5928, 5928, EPartRole::DIGIT, "6", nullptr, kNoTableSize},
    {5929, 5929, EPartRole::DIGIT, "7", nullptr, kNoTableSize},
    {5930, 5930, EPartRole::DIGIT, "8", nullptr, kNoTableSize},
    {5931, 5931, EPartRole::DIGIT, "9", nullptr, kNoTableSize},
    {5932, 5932, EPartRole::DIGIT, "/", nullptr, kNoTableSize},
    // The expedition's destination buttons' pictures, a province each, as large as the buttons'
    // picture region.
    {kProvincePictureFirst, kProvincePictureLast, EPartRole::PROVINCE_PICTURE, nullptr, nullptr, kProvincePictureSize},
    // The city panel's technology markers (a technique's plate, then its look while the city lacks
    // the facilities), and the mark over a marker of a force whose techniques a plan hinders.
    {kTechMarkerFirst, kTechMarkerLast, EPartRole::TECH_MARKER, nullptr, nullptr, kNoTableSize},
    {kTechHinderedMark, kTechHinderedMark, EPartRole::TECH_HINDERED, nullptr, nullptr, kNoTableSize},
    // The city pane's technology page: a technology view's base by status (lacking, in effect, hindered),
    // the bar of the levels the city has by status (its reachable levels drawn in the same bar, dimmed),
    // the narrow-down list button's faces (normal, focused, pushed, refused), the facility column's line
    // plate and the mark of a facility not built up yet.
    {4884, 4885, EPartRole::PLATE, nullptr, nullptr, {204, 124}},
    {4886, 4886, EPartRole::WARNING, nullptr, nullptr, {204, 124}},
    {4887, 4888, EPartRole::GAUGE_BAR_OWN, nullptr, nullptr, {96, 8}},
    {4889, 4889, EPartRole::GAUGE_BAR_OTHER, nullptr, nullptr, {96, 8}},
    {4890, 4893, EPartRole::BUTTON, "List", "nfpd", {64, 36}},
    {4896, 4896, EPartRole::PLATE, nullptr, nullptr, {160, 22}},
    {4899, 4899, EPartRole::MARK_LABEL, "New", nullptr, {40, 20}},
    // The officer pane's secret-plan plate under the plan's name, type, term, points and explanation:
    // bright while the officer may carry plans out, greyed while he may not.
    {4897, 4898, EPartRole::BUTTON, nullptr, "nd", {600, 63}},
    // The city pane's technology page focus frame round the technology view under the cursor.
    {4900, 4900, EPartRole::PICTURE_FRAME, nullptr, nullptr, {24, 24}},
    // The city pane's badges beside the emperor's emblem, lettered with their words, in part order:
    // plague, harvest, locusts, flood; the harvest on a plain plate, the calamities on red ones.
    {4901, 4901, EPartRole::WARNING, "\x89\x75\x95\x61", "n", {58, 28}},
    {4902, 4902, EPartRole::BUTTON, "\x96\x4c\x8d\xec", "n", {58, 28}},
    {4903, 4903, EPartRole::WARNING, "\x83\x43\x83\x69\x83\x53", "n", {58, 28}},
    {4904, 4904, EPartRole::WARNING, "\x8d\x5e\x90\x85", "n", {58, 28}},
    // The facility kinds' marks (trade, fields, recruiting, workshop, stratagems, academy, search,
    // patrol; the sixth place of each nine is no kind's), the technology views' by status, then the
    // facility column's.
    {5279, 5279, EPartRole::MARK_LABEL, "Gd", nullptr, {18, 18}},
    {5280, 5280, EPartRole::MARK_LABEL, "Fd", nullptr, {18, 18}},
    {5281, 5281, EPartRole::MARK_LABEL, "Sd", nullptr, {18, 18}},
    {5282, 5282, EPartRole::MARK_LABEL, "Ar", nullptr, {18, 18}},
    {5283, 5283, EPartRole::MARK_LABEL, "St", nullptr, {18, 18}},
    {5285, 5285, EPartRole::MARK_LABEL, "Ac", nullptr, {18, 18}},
    {5286, 5286, EPartRole::MARK_LABEL, "Se", nullptr, {18, 18}},
    {5287, 5287, EPartRole::MARK_LABEL, "Pt", nullptr, {18, 18}},
    {5288, 5288, EPartRole::MARK_LABEL, "Gd", nullptr, {18, 18}},
    {5289, 5289, EPartRole::MARK_LABEL, "Fd", nullptr, {18, 18}},
    {5290, 5290, EPartRole::MARK_LABEL, "Sd", nullptr, {18, 18}},
    {5291, 5291, EPartRole::MARK_LABEL, "Ar", nullptr, {18, 18}},
    {5292, 5292, EPartRole::MARK_LABEL, "St", nullptr, {18, 18}},
    {5294, 5294, EPartRole::MARK_LABEL, "Ac", nullptr, {18, 18}},
    {5295, 5295, EPartRole::MARK_LABEL, "Se", nullptr, {18, 18}},
    {5296, 5296, EPartRole::MARK_LABEL, "Pt", nullptr, {18, 18}},
    {5297, 5297, EPartRole::MARK_LABEL, "Gd", nullptr, {18, 18}},
    {5298, 5298, EPartRole::MARK_LABEL, "Fd", nullptr, {18, 18}},
    {5299, 5299, EPartRole::MARK_LABEL, "Sd", nullptr, {18, 18}},
    {5300, 5300, EPartRole::MARK_LABEL, "Ar", nullptr, {18, 18}},
    {5301, 5301, EPartRole::MARK_LABEL, "St", nullptr, {18, 18}},
    {5303, 5303, EPartRole::MARK_LABEL, "Ac", nullptr, {18, 18}},
    {5304, 5304, EPartRole::MARK_LABEL, "Se", nullptr, {18, 18}},
    {5305, 5305, EPartRole::MARK_LABEL, "Pt", nullptr, {18, 18}},
    {5306, 5306, EPartRole::MARK_LABEL, "Gd", nullptr, {18, 18}},
    {5307, 5307, EPartRole::MARK_LABEL, "Fd", nullptr, {18, 18}},
    {5308, 5308, EPartRole::MARK_LABEL, "Sd", nullptr, {18, 18}},
    {5309, 5309, EPartRole::MARK_LABEL, "Ar", nullptr, {18, 18}},
    {5310, 5310, EPartRole::MARK_LABEL, "St", nullptr, {18, 18}},
    {5312, 5312, EPartRole::MARK_LABEL, "Ac", nullptr, {18, 18}},
    {5313, 5313, EPartRole::MARK_LABEL, "Se", nullptr, {18, 18}},
    {5314, 5314, EPartRole::MARK_LABEL, "Pt", nullptr, {18, 18}},
    // The technology views' digits by status, each set's tenth part the slash between the levels the
    // city has and those the technology needs; then the facility column's levels 1 to 5.
    {5315, 5315, EPartRole::DIGIT, "0", nullptr, {9, 14}},
    {5316, 5316, EPartRole::DIGIT, "1", nullptr, {9, 14}},
    {5317, 5317, EPartRole::DIGIT, "2", nullptr, {9, 14}},
    {5318, 5318, EPartRole::DIGIT, "3", nullptr, {9, 14}},
    {5319, 5319, EPartRole::DIGIT, "4", nullptr, {9, 14}},
    {5320, 5320, EPartRole::DIGIT, "5", nullptr, {9, 14}},
    {5321, 5321, EPartRole::DIGIT, "6", nullptr, {9, 14}},
    {5322, 5322, EPartRole::DIGIT, "7", nullptr, {9, 14}},
    {5323, 5323, EPartRole::DIGIT, "8", nullptr, {9, 14}},
    {5324, 5324, EPartRole::DIGIT, "9", nullptr, {9, 14}},
    {5325, 5325, EPartRole::DIGIT, "/", nullptr, {9, 14}},
    {5326, 5326, EPartRole::DIGIT, "0", nullptr, {9, 14}},
    {5327, 5327, EPartRole::DIGIT, "1", nullptr, {9, 14}},
    {5328, 5328, EPartRole::DIGIT, "2", nullptr, {9, 14}},
    {5329, 5329, EPartRole::DIGIT, "3", nullptr, {9, 14}},
    {5330, 5330, EPartRole::DIGIT, "4", nullptr, {9, 14}},
    {5331, 5331, EPartRole::DIGIT, "5", nullptr, {9, 14}},
    {5332, 5332, EPartRole::DIGIT, "6", nullptr, {9, 14}},
    {5333, 5333, EPartRole::DIGIT, "7", nullptr, {9, 14}},
    {5334, 5334, EPartRole::DIGIT, "8", nullptr, {9, 14}},
    {5335, 5335, EPartRole::DIGIT, "9", nullptr, {9, 14}},
    {5336, 5336, EPartRole::DIGIT, "/", nullptr, {9, 14}},
    {5337, 5337, EPartRole::DIGIT, "0", nullptr, {9, 14}},
    {5338, 5338, EPartRole::DIGIT, "1", nullptr, {9, 14}},
    {5339, 5339, EPartRole::DIGIT, "2", nullptr, {9, 14}},
    {5340, 5340, EPartRole::DIGIT, "3", nullptr, {9, 14}},
    {5341, 5341, EPartRole::DIGIT, "4", nullptr, {9, 14}},
    {5342, 5342, EPartRole::DIGIT, "5", nullptr, {9, 14}},
    {5343, 5343, EPartRole::DIGIT, "6", nullptr, {9, 14}},
    {5344, 5344, EPartRole::DIGIT, "7", nullptr, {9, 14}},
    {5345, 5345, EPartRole::DIGIT, "8", nullptr, {9, 14}},
    {5346, 5346, EPartRole::DIGIT, "9", nullptr, {9, 14}},
    {5347, 5347, EPartRole::DIGIT, "/", nullptr, {9, 14}},
    {5348, 5348, EPartRole::DIGIT, "1", nullptr, {24, 20}},
    {5349, 5349, EPartRole::DIGIT, "2", nullptr, {24, 20}},
    {5350, 5350, EPartRole::DIGIT, "3", nullptr, {24, 20}},
    {5351, 5351, EPartRole::DIGIT, "4", nullptr, {24, 20}},
    {5352, 5352, EPartRole::DIGIT, "5", nullptr, {24, 20}},
    // The tutorial's attention circles, large and small, at the sizes the circles draw them.
    {kAttentionRingLarge, kAttentionRingLarge, EPartRole::ATTENTION_RING, nullptr, nullptr, {88, 68}},
    {kAttentionRingSmall, kAttentionRingSmall, EPartRole::ATTENTION_RING, nullptr, nullptr, {88, 48}},
    // The empty portraits a face's place shows without an officer (the dialogs' and the small one).
    {1505, 1505, EPartRole::EMPTY_PORTRAIT, nullptr, nullptr, {90, 128}},
    {4905, 4905, EPartRole::EMPTY_PORTRAIT, nullptr, nullptr, {48, 60}},
    // The force map's city cursor, its frames in the order the map cycles them.
    {kCityCursorFirst, kCityCursorFirst + kCityCursorFrames - 1, EPartRole::CITY_CURSOR, nullptr, nullptr, kNoTableSize},
    // The city panel's governor: the frame over his face and the plate under his name.
    {135, 135, EPartRole::PICTURE_FRAME, nullptr, nullptr, {92, 128}},
    {134, 134, EPartRole::PLATE, nullptr, nullptr, {96, 32}},
    // The force bar's chip: the banner the bar tints with the force's colour over its frame.
    {239, 239, EPartRole::FORCE_CHIP_BANNER, nullptr, nullptr, {24, 24}},
    {240, 240, EPartRole::FORCE_CHIP_FRAME, nullptr, nullptr, {24, 24}},
    // The detail panes' colour chip (a light square the pane tints with a force's colour) and its
    // frame two pixels around it (in the middle map's group, which gives them these sizes).
    {1126, 1126, EPartRole::COLOUR_CHIP, nullptr, nullptr, {20, 20}},
    {1127, 1127, EPartRole::PICTURE_FRAME, nullptr, nullptr, {24, 24}},
    // The face lists' markers over an officer's face (in the officer pictures' group, whose sizes are
    // the id-coded set's): his workplace by facility kind (market, fields, recruiting office,
    // workshop, plot office, academy, search, patrol), and his treatment raised or lowered.
    {1473, 1473, EPartRole::BUTTON, "Market", "n", kNoTableSize},
    {1474, 1474, EPartRole::BUTTON, "Fields", "n", kNoTableSize},
    {1475, 1475, EPartRole::BUTTON, "Recruit", "n", kNoTableSize},
    {1476, 1476, EPartRole::BUTTON, "Works", "n", kNoTableSize},
    {1477, 1477, EPartRole::BUTTON, "Plots", "n", kNoTableSize},
    {1478, 1478, EPartRole::BUTTON, "Academy", "n", kNoTableSize},
    {1479, 1479, EPartRole::BUTTON, "Search", "n", kNoTableSize},
    {1480, 1480, EPartRole::BUTTON, "Patrol", "n", kNoTableSize},
    {1481, 1481, EPartRole::BUTTON, "Raised", "n", kNoTableSize},
    {1482, 1482, EPartRole::BUTTON, "Lowered", "n", kNoTableSize},
    // The force map's soldier plate, as large as the city's soldier count the map lays over its well.
    {4953, 4953, EPartRole::SOLDIER_PLATE, nullptr, nullptr, {50, 22}},
    // The battle field's gauges (the gates' and forts' endurance): the bars of the player's side and
    // of the other, and their two base plates; the total-information window's soldier gauges.
    {2396, 2396, EPartRole::GAUGE_BAR_OWN, nullptr, nullptr, kNoTableSize},
    {2397, 2397, EPartRole::GAUGE_BAR_OTHER, nullptr, nullptr, kNoTableSize},
    {2398, 2399, EPartRole::GAUGE_TRACK, nullptr, nullptr, kNoTableSize},
    {2451, 2451, EPartRole::GAUGE_BAR_OWN, nullptr, nullptr, kNoTableSize},
    // The duel screen's balance gauge: the value bar of the player's side over the full bar of the
    // other, the boundary between them where the lives divide.
    {5558, 5558, EPartRole::GAUGE_BAR_OWN, nullptr, nullptr, kNoTableSize},
    {5559, 5559, EPartRole::GAUGE_BAR_OTHER, nullptr, nullptr, kNoTableSize},
    // The deployment scene's fort gauges: the fill pieces of the defenders' places and of the
    // attackers', the frame they fill and the digit strip of the number over it.
    {5951, 5951, EPartRole::GAUGE_BAR_OWN, nullptr, nullptr, kNoTableSize},
    {5952, 5952, EPartRole::GAUGE_BAR_OTHER, nullptr, nullptr, kNoTableSize},
    {5955, 5955, EPartRole::GAUGE_TRACK, nullptr, nullptr, kNoTableSize},
    {5956, 5956, EPartRole::DIGIT_STRIP, nullptr, nullptr, kNoTableSize},
    // The deployment scene: the legend's signs and the places' pictures (the formation, the three
    // strengthening camps, the headquarters, the fort that takes no army, each by side), the places'
    // grounds and cursors on the map (battle_deployment_pictures.h), the label of a formation seen
    // through, the place panels' frames round the officers placed there (the focused place's lit) and
    // the officer rows' plates (the place's own army, a further army), and the background of the
    // battle's scenes before it begins (the deployment's and the war council's lists').
    {kDeploymentLegendFormation, kDeploymentLegendFormation + 1, EPartRole::DEPLOYMENT_SIGN, nullptr, nullptr, kNoTableSize},
    {kDeploymentSignFirst, kDeploymentSignLast, EPartRole::DEPLOYMENT_SIGN, nullptr, nullptr, kNoTableSize},
    {kDeploymentCursor, kDeploymentCursor, EPartRole::DEPLOYMENT_PLACE, nullptr, nullptr, kNoTableSize},
    {kDeploymentPlaceFirst, kDeploymentPlaceLast, EPartRole::DEPLOYMENT_PLACE, nullptr, nullptr, kNoTableSize},
    {6005, 6005, EPartRole::BARE_LABEL, "Seen through", nullptr, kNoTableSize},
    {6006, 6014, EPartRole::FRAME_PANEL, nullptr, "sssssssss", kNoTableSize},
    {6015, 6023, EPartRole::FRAME_PANEL, nullptr, "aaaaaaaaa", kNoTableSize},
    {kDeploymentRowFirst, kDeploymentRowLast, EPartRole::DEPLOYMENT_ROW, nullptr, nullptr, kNoTableSize},
    // The key guide's plate behind a guide's light words (the war council's note of the reinforcements,
    // the formation dialog's guide): a nine-piece plate of the header plates' ink blue.
    {5252, 5260, EPartRole::FRAME_PANEL, nullptr, "nnnnnnnnn", kNoTableSize},
    {2453, 2453, EPartRole::GAUGE_BAR_OTHER, nullptr, nullptr, kNoTableSize},
    // The online screens' play-point gauge and the brave change's: the fills, cut to the points left
    // or the brave reached, over the base both lie on (its left end, middle and right end).
    {2202, 2202, EPartRole::GAUGE_BAR_OWN, nullptr, nullptr, kNoTableSize},
    {2217, 2217, EPartRole::GAUGE_BAR_OWN, nullptr, nullptr, kNoTableSize},
    {2204, 2206, EPartRole::GAUGE_TRACK, nullptr, "lmr", kNoTableSize},
    // The options' volume gauges: the focus frame, the track they lie on and their ten segments, lit
    // up to the volume.
    {kVolumeGaugeFocusPart, kVolumeGaugeFocusPart, EPartRole::GAUGE_FOCUS_FRAME, nullptr, nullptr, kNoTableSize},
    {kVolumeGaugeBasePart, kVolumeGaugeBasePart, EPartRole::GAUGE_TRACK, nullptr, nullptr, kNoTableSize},
    {kVolumeSegmentFirst, kVolumeSegmentLast, EPartRole::GAUGE_SEGMENT, nullptr, nullptr, kNoTableSize},
    // The online home's and record's labels over the latest ten battles' slots, the latest first.
    {2233, 2233, EPartRole::BUTTON, "1st", "n", kNoTableSize},
    {2234, 2234, EPartRole::BUTTON, "2nd", "n", kNoTableSize},
    {2235, 2235, EPartRole::BUTTON, "3rd", "n", kNoTableSize},
    {2236, 2236, EPartRole::BUTTON, "4th", "n", kNoTableSize},
    {2237, 2237, EPartRole::BUTTON, "5th", "n", kNoTableSize},
    {2238, 2238, EPartRole::BUTTON, "6th", "n", kNoTableSize},
    {2239, 2239, EPartRole::BUTTON, "7th", "n", kNoTableSize},
    {2240, 2240, EPartRole::BUTTON, "8th", "n", kNoTableSize},
    {2241, 2241, EPartRole::BUTTON, "9th", "n", kNoTableSize},
    {2242, 2242, EPartRole::BUTTON, "10th", "n", kNoTableSize},
    // The dialogs' single-part buttons, each lettered with what it does: the decide, cancel and third
    // buttons by their kinds (normal, focused, pushed, refused; those with no refused look have three),
    // each the start-up frame's button slot (76 x 56), stretched over a dialog's 140 x 56. The decide
    // kinds' words are the dialogs' decide texts; a cancel that refuses or sentences says so as the
    // dialog's own extra button does.
    {829, 832, EPartRole::BUTTON, "Decide", "nfpd", kDialogButton},
    {909, 912, EPartRole::BUTTON, "Confirm", "nfpd", kDialogButton},
    {929, 931, EPartRole::BUTTON, "Confirm", "nfp", kDialogButton},
    {905, 907, EPartRole::BUTTON, "OK", "nfp", kDialogButton},
    {957, 959, EPartRole::BUTTON, "Decide", "nfp", kDialogButton},
    {844, 847, EPartRole::BUTTON, "Cancel", "nfpd", kDialogButton},
    {949, 952, EPartRole::BUTTON, "Close", "nfpd", kDialogButton},
    {913, 916, EPartRole::BUTTON, "Back", "nfpd", kDialogButton},
    {917, 920, EPartRole::BUTTON, "Back", "nfpd", kDialogButton},
    {902, 904, EPartRole::BUTTON, "No", "nfp", kDialogButton},
    {966, 969, EPartRole::BUTTON, "Back", "nfpd", kDialogButton},
    {978, 981, EPartRole::BUTTON, "Back", "nfpd", kDialogButton},
    {970, 973, EPartRole::BUTTON, "Sentence", "nfpd", kDialogButton},
    {921, 924, EPartRole::BUTTON, "Other", "nfpd", kDialogButton},
    {974, 977, EPartRole::BUTTON, "Other", "nfpd", kDialogButton},
    // The simple dialogs' title plates (stretched over 484 x 40; the second where a third button is in
    // use), which the title's light lettering stands on.
    {858, 858, EPartRole::PLATE, nullptr, nullptr, {242, 20}},
    {961, 961, EPartRole::PLATE, nullptr, nullptr, {242, 20}},
    // The title's logo; its prompt between the logo and the bottom line (drawn over 436 x 36 at half
    // alpha at most, as it blinks), lettered on no face over the title's picture.
    {5179, 5179, EPartRole::TITLE_LOGO, "Quor", "n", kNoTableSize},
    {1263, 1263, EPartRole::PROMPT_LETTERING, "Press A", "n", kNoTableSize},
    // The battle's end-reason banners, lettered with the reason the battle ended for.
    {2464, 2464, EPartRole::LOGO, "Army destroyed", "n", kNoTableSize},
    {2465, 2465, EPartRole::LOGO, "Headquarters taken", "n", kNoTableSize},
    {2466, 2466, EPartRole::LOGO, "Time is up", "n", kNoTableSize},
    {2467, 2467, EPartRole::LOGO, "The attackers withdraw", "n", kNoTableSize},
    // The same banner for the defenders, a part of a group of its own kind: drawn at the banners' size.
    {5052, 5052, EPartRole::LOGO, "The defenders withdraw", "n", {480, 96}},
    {2469, 2469, EPartRole::LOGO, "Given up", "n", kNoTableSize},
    {2470, 2470, EPartRole::LOGO, "The enemy gives up", "n", kNoTableSize},
    // The battle's result captions. A won battle's caption is drawn stroke by stroke over its plate
    // before the whole caption replaces them: the sample's strokes are see-through, so that no heap
    // of empty plates stands where the word comes.
    {2271, 2271, EPartRole::LOGO, "Victory", "n", kNoTableSize},
    {2272, 2295, EPartRole::BARE_LABEL, nullptr, nullptr, kNoTableSize},
    {2296, 2296, EPartRole::LOGO, "Defeat", "n", kNoTableSize},
    {2655, 2655, EPartRole::LOGO, "Draw", "n", kNoTableSize},
    // The battle's opening caption, shown three times over the opening still as it comes in, its
    // light and echo, and dark at its end.
    {2306, 2306, EPartRole::LOGO, "To battle!", "n", kNoTableSize},
    // The cut-ins' captions over their stills: an officer slain, an officer captured, and a unit
    // falling back, whose caption comes as two halves closing in on the screen's centre.
    {2301, 2301, EPartRole::LOGO, "Slain", "n", kNoTableSize},
    {2305, 2305, EPartRole::LOGO, "Captured", "n", kNoTableSize},
    {2307, 2307, EPartRole::LOGO, "Falls", "n", kNoTableSize},
    {2308, 2308, EPartRole::LOGO, "back", "n", kNoTableSize},
    // The campaign stage map's title plate, at the 340 x 80 of the sprite that shows it.
    {5910, 5910, EPartRole::LOGO, "Campaign", "n", {340, 80}},
    // A mission row's marks over its 36 x 36 badge place: the socket it always shows, the cleared
    // badge, the stamp's halo and the clear animation's sparks.
    {kMissionSocket, kMissionSparkLarge, EPartRole::MISSION_MARK, nullptr, nullptr, kMissionMarkSize},
    // The lists' column-title bases: the name column's (601-603) and the item columns' (604-606), each
    // two ends and the middle stretched between them, as high as the header.
    {601, 601, EPartRole::LIST_HEADER_BASE, nullptr, "l", kListHeaderEndSize},
    {602, 602, EPartRole::LIST_HEADER_BASE, nullptr, "m", kListHeaderMiddleSize},
    {603, 603, EPartRole::LIST_HEADER_BASE, nullptr, "r", kListHeaderEndSize},
    {604, 604, EPartRole::LIST_HEADER_BASE, nullptr, "l", kListHeaderEndSize},
    {605, 605, EPartRole::LIST_HEADER_BASE, nullptr, "m", kListHeaderMiddleSize},
    {606, 606, EPartRole::LIST_HEADER_BASE, nullptr, "r", kListHeaderEndSize},
    // The list header's cursor frame over a column title, normal and pressed (two ends and the middle).
    {432, 434, EPartRole::LIST_CURSOR_FRAME, nullptr, "lmr", kNoTableSize},
    {435, 437, EPartRole::LIST_CURSOR_FRAME, nullptr, "LMR", kNoTableSize},
    // The line cursor's frames round a list's line: normal (the help's index, the scroll lists), a
    // highlighted line's and pressed.
    {kLineCursorFirst, kLineCursorFirst + 3 * kNinePieces - 1, EPartRole::LINE_CURSOR_FRAME, nullptr, nullptr,
     kNoTableSize},
    // The value slider's focus frame: the same band round the slider's track, its fill showing inside.
    {790, 792, EPartRole::LIST_CURSOR_FRAME, nullptr, "lmr", kNoTableSize},
    // The choice rows' cursor round the chosen choice (its two ends and the middle stretched to the
    // text's length; choice_cursor_picture.h).
    {kChoiceCursorFirst, kChoiceCursorLast, EPartRole::CHOICE_CURSOR, nullptr, "lmr", kNoTableSize},
    // The list frame round a list's name column, the help's index and the panes' record lists.
    {546, 554, EPartRole::LIST_FRAME, nullptr, nullptr, kNoTableSize},
    // The parameter rows' plates (the plain one, the alternative one of a row with a value), five
    // pieces each, at the id-coded set's sizes.
    {kRowPlateFirst, kRowPlateFirst + kRowPlatePieces - 1, EPartRole::ROW_PLATE, nullptr, nullptr, kNoTableSize},
    {kFontBaseFirst, kFontBaseLast, EPartRole::FONT_BASE, nullptr, nullptr, kNoTableSize},
    {kAltRowPlateFirst, kAltRowPlateFirst + kRowPlatePieces - 1, EPartRole::ROW_PLATE, nullptr, nullptr, kNoTableSize},
    // The alternative plate of a row without a value (the configuration's and the war council's
    // captions).
    {574, 576, EPartRole::ALT_CAPTION_PLATE, nullptr, "lmr", kNoTableSize},
    // The value plate under a slider's or an item effect's value, and the page plate under a page
    // number with its page-turn marks.
    {kValuePlateFirst, kValuePlateLast, EPartRole::VALUE_PLATE, nullptr, "lmr", kNoTableSize},
    // The one-line narration bar's background (an end, the stretched middle, the other end) and the
    // event result window's frame, both at their sizes in both sets.
    {796, 798, EPartRole::NARRATION_BAR, nullptr, nullptr, kNoTableSize},
    {kEventResultFramePart, kEventResultFramePart, EPartRole::RESULT_WINDOW, nullptr, nullptr, kNoTableSize},
    // The online name window's background, at its size in both sets.
    {kNameWindowPart, kNameWindowPart, EPartRole::NAME_WINDOW, nullptr, nullptr, kNoTableSize},
    // The connecting indicator's pictures, at the indicator's size in both sets.
    {kConnectIndicatorFirst, kConnectIndicatorLast, EPartRole::CONNECT_INDICATOR, nullptr, nullptr, kNoTableSize},
    // The battle result's side badges (the loser's, a drawn battle's, the winner's) and side banners
    // (the attacker's, the defender's), each as large as the place it is stretched over.
    {kSideBadgeLost, kSideBadgeLost, EPartRole::SIDE_MARK, "Defeat", nullptr, kSideBadgeSize},
    {kSideBadgeLost + 1, kSideBadgeLost + 1, EPartRole::SIDE_MARK, "Draw", nullptr, kSideBadgeSize},
    {kSideBadgeWon, kSideBadgeWon, EPartRole::SIDE_MARK, "Victory", nullptr, kSideBadgeSize},
    {kSideBannerAttacker, kSideBannerAttacker, EPartRole::SIDE_MARK, "Attack", nullptr, kSideBannerSize},
    {kSideBannerLast, kSideBannerLast, EPartRole::SIDE_MARK, "Defence", nullptr, kSideBannerSize},
    // The brave change's title plates, one a title, as the record cards' titles.
    {kBraveTitleFirst, kBraveTitleLast, EPartRole::TITLE_RIBBON, nullptr, nullptr, kNoTableSize},
    // The online result's side plates: the player's own side on the left, the rival's on the right.
    {kOnlineSideBannerRival, kOnlineSideBannerRival, EPartRole::SIDE_MARK, "Rival", nullptr, kNoTableSize},
    {kOnlineSideBannerOwn, kOnlineSideBannerOwn, EPartRole::SIDE_MARK, "You", nullptr, kNoTableSize},
    // The versus presentation's rank-battle badges and its emblem, at their sizes in both sets.
    {kVersusRankUpBadge, kVersusRankUpBadge, EPartRole::SIDE_MARK, "Rank up", nullptr, kNoTableSize},
    {kVersusRankDownBadge, kVersusRankDownBadge, EPartRole::SIDE_MARK, "Rank down", nullptr, kNoTableSize},
    {kVersusEmblem, kVersusEmblem, EPartRole::SIDE_MARK, "VS", nullptr, kNoTableSize},
    // The card acquisition's banner over the new card and the brave change's title-change banners;
    // the lights that fly onto a new card, glow on the brave gauge and meet in a card fusion.
    {kNewCardBanner, kNewCardBanner, EPartRole::SIDE_MARK, "New card", nullptr, kNoTableSize},
    {kTitleFallBanner, kTitleFallBanner, EPartRole::SIDE_MARK, "Title lost", nullptr, kNoTableSize},
    {kTitleRiseBanner, kTitleRiseBanner, EPartRole::SIDE_MARK, "New title", nullptr, kNoTableSize},
    {kFusionLight, kCardLight, EPartRole::FLARE, nullptr, nullptr, kNoTableSize},
    // The line separator under each list line and the panes' upright divider lines.
    {607, 609, EPartRole::LIST_LINE, nullptr, "lmr", kNoTableSize},
    {610, 612, EPartRole::LIST_LINE, nullptr, "tmb", kNoTableSize},
    {616, 618, EPartRole::LIST_LINE, nullptr, "lmr", kNoTableSize},
    // The row renderers' line under a row and the tables' upright column separator.
    {688, 690, EPartRole::LIST_LINE, nullptr, "lmr", kNoTableSize},
    {691, 693, EPartRole::LIST_LINE, nullptr, "tmb", kNoTableSize},
    // The collaboration pages' portrait cards and main pictures.
    {kCollaborationPictureFirst, kCollaborationPictureLast, EPartRole::COLLABORATION_PICTURE, nullptr, nullptr,
     kNoTableSize},
    // The battle's command bar: the label under its secret-plan button.
    {0x94D, 0x94D, EPartRole::BUTTON, "Plan", "n", kNoTableSize},
    // The strategy screen's sub-commands (normal, focused, pushed, refused), lettered at one size with
    // labels that fit it: the corps' founding "Found", the stipend's raise "Pay", the petitions "Pleas",
    // the running plan's cancel "Stop".
    {0, 3, EPartRole::MENU_BUTTON, "Found", "nfpd", kSubCommand},
    {4, 7, EPartRole::MENU_BUTTON, "Judge", "nfpd", kSubCommand},
    {8, 11, EPartRole::MENU_BUTTON, "Sortie", "nfpd", kSubCommand},
    {12, 15, EPartRole::MENU_BUTTON, "Summon", "nfpd", kSubCommand},
    {16, 19, EPartRole::MENU_BUTTON, "Supply", "nfpd", kSubCommand},
    {20, 23, EPartRole::MENU_BUTTON, "Reform", "nfpd", kSubCommand},
    {24, 27, EPartRole::MENU_BUTTON, "Reward", "nfpd", kSubCommand},
    {28, 31, EPartRole::MENU_BUTTON, "Policy", "nfpd", kSubCommand},
    {32, 35, EPartRole::MENU_BUTTON, "Move", "nfpd", kSubCommand},
    {36, 39, EPartRole::MENU_BUTTON, "Rank", "nfpd", kSubCommand},
    {52, 55, EPartRole::MENU_BUTTON, "Pay", "nfpd", kSubCommand},
    {56, 59, EPartRole::MENU_BUTTON, "Assign", "nfpd", kSubCommand},
    {60, 63, EPartRole::MENU_BUTTON, "Build", "nfpd", kSubCommand},
    {64, 67, EPartRole::MENU_BUTTON, "Extend", "nfpd", kSubCommand},
    // The expansion button of a building still under construction.
    {4729, 4732, EPartRole::MENU_BUTTON, "Extend", "nfpd", kNoTableSize},
    {68, 71, EPartRole::MENU_BUTTON, "Pleas", "nfpd", kSubCommand},
    {72, 75, EPartRole::MENU_BUTTON, "Stop", "nfpd", kSubCommand},
    {76, 79, EPartRole::MENU_BUTTON, "Plan", "nfpd", kSubCommand},
    {84, 87, EPartRole::MENU_BUTTON, "Grow", "nfpd", kSubCommand},
    {88, 91, EPartRole::MENU_BUTTON, "Search", "nfpd", kSubCommand},
    // The sub-commands of the strategy screen's own group (its sizes are the id-coded set's): subdue,
    // the envoy of diplomacy and the foreign tribes; and the city panel's tabs (general, troops, city
    // technology), each its normal look and its pushed one, the troops' named Army so that its letters,
    // in the columns its neighbour leaves showing, stand as large as the others'.
    {4741, 4744, EPartRole::MENU_BUTTON, "Subdue", "nfpd", kNoTableSize},
    {4737, 4740, EPartRole::MENU_BUTTON, "Envoy", "nfpd", kNoTableSize},
    {4733, 4736, EPartRole::MENU_BUTTON, "Tribes", "nfpd", kNoTableSize},
    {4745, 4746, EPartRole::COVERED_BUTTON, "City", "np", kNoTableSize},
    {4747, 4748, EPartRole::COVERED_BUTTON, "Army", "np", kNoTableSize},
    {4749, 4750, EPartRole::COVERED_BUTTON, "Tech", "np", kNoTableSize},
    // The strategy screen's main commands (normal, focused, pushed, refused, refused and focused), each
    // lettered with a word short enough for the bar's letters: diplomacy as talks, domestic affairs as
    // civil, rewards and punishments as merit.
    {92, 96, EPartRole::COVERED_BUTTON, "Talks", "nfpde", kMainCommand},
    {97, 101, EPartRole::COVERED_BUTTON, "Corps", "nfpde", kMainCommand},
    {102, 106, EPartRole::COVERED_BUTTON, "Army", "nfpde", kMainCommand},
    {107, 111, EPartRole::COVERED_BUTTON, "Staff", "nfpde", kMainCommand},
    {112, 116, EPartRole::COVERED_BUTTON, "Merit", "nfpde", kMainCommand},
    {117, 121, EPartRole::COVERED_BUTTON, "Civil", "nfpde", kMainCommand},
    {122, 126, EPartRole::COVERED_BUTTON, "Plans", "nfpde", kMainCommand},
    // The message window's background (stretched over the window's 972 x 212, here at half size) and
    // the backgrounds of the yes/no and notice boxes (360 x 88, drawn at their size).
    {878, 878, EPartRole::NARRATION_WINDOW, nullptr, nullptr, {486, 106}},
    {908, 908, EPartRole::YES_NO_BOX, nullptr, nullptr, {360, 88}},
    {986, 986, EPartRole::NOTICE_BOX, nullptr, nullptr, {360, 88}},
    // The standard dialogs' backgrounds, stretched over a dialog's whole window: the plain kind's (also
    // behind the start-up dialogs' and the untitled ones) slate grey; the second kind's, behind the
    // battle's deployment and its field preview, a war table's olive green under a faint grid; the
    // third kind's a deep plum, also the negotiation's background with an ordinary counterpart. The
    // negotiation's with a counterpart of the first rank, over the whole screen: the audience hall.
    // The one-picture group after it, which no screen of the program loads: the plain kind's look.
    // The online battle's matching screens' background, over the whole screen: the two sides' colours
    // meeting along a gold seam.
    {3044, 3046, EPartRole::DIALOG_BACKDROP, nullptr, "sfw", kNoTableSize},
    {kNegotiationHallPart, kNegotiationHallPart, EPartRole::NEGOTIATION_HALL, nullptr, nullptr, kNoTableSize},
    {3048, 3048, EPartRole::DIALOG_BACKDROP, nullptr, "s", kNoTableSize},
    {3049, 3049, EPartRole::MATCHING_BACKDROP, nullptr, nullptr, kNoTableSize},
    // The research board's technology frames, by the technology's kind: the third kind's, the fourth
    // kind's (which never earns the first-comer's bonus) and every other kind's.
    {1489, 1491, EPartRole::TECH_FRAME, nullptr, "34o", kNoTableSize},
    // The three-piece name plate (the heading rows of the parameter views, the city details' facility
    // heading, the goods lines' value cells): a wood plate in a gold rim, lit from above.
    {685, 687, EPartRole::NAME_PLATE, nullptr, "lmr", kNoTableSize},
    // The title plate over the city technologies' list, the same wood plate.
    {694, 696, EPartRole::NAME_PLATE, nullptr, "lmr", kNoTableSize},
    // The city view's side panels of the officer assignment window and the construction window.
    {kAssignmentPanelPart, kAssignmentPanelPart, EPartRole::INFO_PANEL, nullptr, nullptr, kNoTableSize},
    {kConstructionPanelPart, kConstructionPanelPart, EPartRole::INFO_PANEL, nullptr, nullptr, kNoTableSize},
    // The lists' check boxes (a line selectable, selected, not selectable) and the sliders' fill.
    {821, 823, EPartRole::CHECK_BOX, nullptr, "ncd", {20, 20}},
    {892, 892, EPartRole::SLIDER_FILL, nullptr, nullptr, {16, 36}},
    // The slider's track under the fill: its left end, middle and right end.
    {697, 699, EPartRole::SLIDER_TRACK, nullptr, nullptr, kNoTableSize},
    // The start-up dialogs' title decoration behind their caption plate (stretched four times over).
    {995, 995, EPartRole::TITLE_DECORATION, nullptr, nullptr, kNoTableSize},
    // The main menu's rooms, each the size of its button: its four states from its first part and,
    // for New game, Online and Options, a pushed-and-focused look of its own further on.
    {1213, 1216, EPartRole::ROOM_BUTTON, "New game", "nfpd", kRoomButton},
    {1303, 1303, EPartRole::ROOM_BUTTON, "New game", "q", kRoomButton},
    {1217, 1220, EPartRole::ROOM_BUTTON, "Online", "nfpd", kRoomButton},
    {1305, 1305, EPartRole::ROOM_BUTTON, "Online", "q", kRoomButton},
    {1221, 1224, EPartRole::ROOM_BUTTON, "Options", "nfpd", kRoomButton},
    {1306, 1306, EPartRole::ROOM_BUTTON, "Options", "q", kRoomButton},
    {1225, 1228, EPartRole::ROOM_BUTTON, "Extras", "nfpd", kRoomButton},
    // The plates the command bar holds under the rooms' buttons.
    {1260, 1260, EPartRole::COMMAND_BAR_PLATE, nullptr, nullptr, {132, 100}},
    {5136, 5139, EPartRole::ROOM_BUTTON, "Edit", "nfpd", kRoomButton},
    {5140, 5143, EPartRole::ROOM_BUTTON, "Load", "nfpd", kRoomButton},
    // (5174, after the Campaign room's four, is that room's framed picture.)
    {5170, 5173, EPartRole::ROOM_BUTTON, "Campaign", "nfpd", kRoomButton},
    // The message window's waiting mark (its four animation frames, as large as the window draws them)
    // and its fast-forward switch (normal, focused, pushed, pushed and focused), each at its size.
    {817, 820, EPartRole::PAGE_MARK, nullptr, nullptr, {24, 20}},
    {953, 956, EPartRole::BUTTON, "Fast", "nfpq", {104, 36}},
    // The lists' sort marks in their headers: descending, ascending.
    {852, 852, EPartRole::ARROW, nullptr, "d", {12, 12}},
    {854, 854, EPartRole::ARROW, nullptr, "u", {12, 12}},
    // The up and down arrows of the rank table's rows (before the new rank, 20 x 20) and of the
    // technologies' explanations (in place of the text's arrows, two letters wide).
    {1423, 1423, EPartRole::ARROW, nullptr, "u", {20, 20}},
    {1424, 1424, EPartRole::ARROW, nullptr, "d", {20, 20}},
    // The technologies' marks (the research board's buttons, the technology balloon, the technology
    // boxes): the troop arm a technology names (arms 0 to 2), the abilities it asks for (war,
    // leadership, intelligence, politics, as the marks are numbered) and its cost, each as wide as
    // the number after it leaves room for; and a level's box, empty and reached (drawn over the
    // empty one).
    {1492, 1492, EPartRole::MARK_LABEL, "Foot", nullptr, {56, 16}},
    {1493, 1493, EPartRole::MARK_LABEL, "Horse", nullptr, {56, 16}},
    {1494, 1494, EPartRole::MARK_LABEL, "Bow", nullptr, {56, 16}},
    {1495, 1495, EPartRole::MARK_LABEL, "War", nullptr, {30, 16}},
    {1496, 1496, EPartRole::MARK_LABEL, "Ldr", nullptr, {30, 16}},
    {1497, 1497, EPartRole::MARK_LABEL, "Int", nullptr, {30, 16}},
    {1498, 1498, EPartRole::MARK_LABEL, "Pol", nullptr, {30, 16}},
    {1499, 1499, EPartRole::COIN_MARK, nullptr, nullptr, {28, 16}},
    {1500, 1500, EPartRole::CHECK_BOX, nullptr, "n", {16, 16}},
    {1501, 1501, EPartRole::CHECK_BOX, nullptr, "c", {16, 16}},
    // The technologies' digits 0 to 9, one a part, drawn leftwards from a value's ones digit after
    // the marks above, and the minus sign a negative value shows twice.
    {1562, 1562, EPartRole::DIGIT, "0", nullptr, {8, 16}},
    {1563, 1563, EPartRole::DIGIT, "1", nullptr, {8, 16}},
    {1564, 1564, EPartRole::DIGIT, "2", nullptr, {8, 16}},
    {1565, 1565, EPartRole::DIGIT, "3", nullptr, {8, 16}},
    {1566, 1566, EPartRole::DIGIT, "4", nullptr, {8, 16}},
    {1567, 1567, EPartRole::DIGIT, "5", nullptr, {8, 16}},
    {1568, 1568, EPartRole::DIGIT, "6", nullptr, {8, 16}},
    {1569, 1569, EPartRole::DIGIT, "7", nullptr, {8, 16}},
    {1570, 1570, EPartRole::DIGIT, "8", nullptr, {8, 16}},
    {1571, 1571, EPartRole::DIGIT, "9", nullptr, {8, 16}},
    {1572, 1572, EPartRole::DIGIT, "-", nullptr, {8, 16}},
    // The choice controls' and the scenario strip's pagers, left and right.
    {1009, 1010, EPartRole::ARROW, nullptr, "lr", kNoTableSize},
    // The start-up screens' header plate (the scenario's date and name, the force's name stand on it;
    // stretched over 556 x 48), the scenario strip's pedestals under its buttons (128 x 72) and the
    // badge of a scenario once won (120 x 60), each at half the size it is drawn.
    {1254, 1254, EPartRole::PLATE, nullptr, nullptr, {278, 24}},
    {1262, 1262, EPartRole::PEDESTAL, nullptr, nullptr, {64, 36}},
    {1329, 1329, EPartRole::BUTTON, "Won", "n", {60, 30}},
    // The start-up screens' plain row buttons (the scenario strip's, the option and extras menus' and
    // the new officers' manager's; the program letters them): normal, focused, pushed, pushed and
    // focused, refused, refused and focused. Their buttons copy the part unscaled from its top left,
    // the strip's at 164 x 116 and the menus' at 180 x 128: the part is the larger, its face the
    // smaller at its top left with the menu's field showing round it.
    {1233, 1235, EPartRole::ROW_BUTTON, nullptr, "nfp", kRowButton},
    {1308, 1308, EPartRole::ROW_BUTTON, nullptr, "q", kRowButton},
    {1236, 1236, EPartRole::ROW_BUTTON, nullptr, "d", kRowButton},
    {1321, 1321, EPartRole::ROW_BUTTON, nullptr, "e", kRowButton},
    // The lists', detail panes' and save screen's tabs (the program letters them), each as large as
    // its 104 x 48 button, which copies it unscaled: a tab not shown, and the tab shown, lighter and
    // framed.
    // The force pane's technology boxes' backgrounds (at the boxes' insides), by the technology's
    // category: the third, the fourth, any other.
    {1097, 1099, EPartRole::TECH_BOX, nullptr, nullptr, kNoTableSize},
    // The emperor's emblem on the city pane (48 x 28).
    {kEmperorEmblem, kEmperorEmblem, EPartRole::EMPEROR_EMBLEM, nullptr, nullptr, kNoTableSize},
    // The detail panes' narrow-down buttons (64 x 36; the program letters them in dark ink): normal,
    // focused, pushed, refused.
    {1108, 1111, EPartRole::LIGHT_BUTTON, nullptr, "nfpd", kNoTableSize},
    {876, 876, EPartRole::BUTTON, nullptr, "n", kTab},
    {877, 877, EPartRole::BUTTON, nullptr, "f", kTab},
    // The game configuration's page tabs (the program letters them), as large as their 208 x 48
    // buttons: a tab not shown, and the tab shown.
    {5239, 5239, EPartRole::BUTTON, nullptr, "n", {208, 48}},
    {5240, 5240, EPartRole::BUTTON, nullptr, "f", {208, 48}},
    // The number entry's decide key (the program letters it): normal, focused, pushed, refused. Its
    // 62 x 78 button lays the part unscaled on the button frame 5 in from its left.
    {879, 882, EPartRole::BUTTON, nullptr, "nfpd", kNumberKey},
    // The number entry: the calculator mark of a number button that opens it (drawn at 16 x 24), the
    // slider's switch to the key pad and the key pad's switch to the slider (normal, focused, pushed)
    // and its cancel (with a refused look), each 28 x 28.
    {889, 889, EPartRole::CALCULATOR_MARK, nullptr, nullptr, {16, 24}},
    {883, 885, EPartRole::KEY_PAD_BUTTON, nullptr, "nfp", {28, 28}},
    {886, 888, EPartRole::SLIDER_BUTTON, nullptr, "nfp", {28, 28}},
    {988, 991, EPartRole::CLOSE_BUTTON, nullptr, "nfpd", {28, 28}},
    // The parameter rows' slash before an appended value, the alternative plates' beside it: drawn on
    // the plate at its own size, 20 x 36, just before the value's column, its stroke in its last
    // columns, where the column before (its values set to its right end) leaves room.
    {890, 890, EPartRole::SLASH, nullptr, nullptr, kSlashSize},
    {891, 891, EPartRole::SLASH, nullptr, nullptr, kSlashSize},
    // The chosen policy's marker in its button (20 x 20): a ticked box.
    {996, 996, EPartRole::CHECK_BOX, nullptr, "c", {20, 20}},
    // The lists' result bar (stretched over its frame, 36 high).
    {997, 997, EPartRole::GAUGE_BAR_OWN, nullptr, nullptr, kNoTableSize},
    // The new force's colour: the swatch the dialog tints with the colour (drawn at 32 x 32) and the
    // colour button's six looks under it (drawn at 52 x 52; the program lays the swatch on them).
    {1237, 1237, EPartRole::COLOUR_CHIP, nullptr, nullptr, {32, 32}},
    {1238, 1243, EPartRole::BUTTON, nullptr, "nfpqde", {52, 52}},
    // The portrait cache's placeholder for a face it cannot show (stretched over 360 x 512 and
    // 135 x 192).
    {1290, 1290, EPartRole::EMPTY_PORTRAIT, nullptr, nullptr, {90, 128}},
    // The battle's end-reason banner of the defenders' withdrawal, beside the others' (2464-2470).
    {5052, 5052, EPartRole::LOGO, "The defenders withdraw", "n", {480, 96}},
    // The scenario strip's buttons by the scenario's kind (added by the expanded edition only, historical
    // and added, neither, historical only; the program letters them with the scenario): normal,
    // focused, pushed, refused, each copied unscaled onto the strip's 164 x 116 buttons.
    {5154, 5157, EPartRole::ROW_BUTTON, nullptr, "nfpd", {164, 116}},
    {5158, 5161, EPartRole::ROW_BUTTON, nullptr, "nfpd", {164, 116}},
    {5162, 5165, EPartRole::ROW_BUTTON, nullptr, "nfpd", {164, 116}},
    {5166, 5169, EPartRole::ROW_BUTTON, nullptr, "nfpd", {164, 116}},
    // The now-loading strip: the lettering and its glow (drawn over 280 x 80), the flare (188 x 188)
    // and the relief band (584 x 92), each at the size it is drawn.
    {1330, 1330, EPartRole::LOADING_LETTERING, "Now loading", "n", {280, 80}},
    {1331, 1331, EPartRole::LOADING_GLOW, "Now loading", "n", {280, 80}},
    {1332, 1332, EPartRole::FLARE, nullptr, nullptr, {188, 188}},
    {1334, 1334, EPartRole::RELIEF, nullptr, nullptr, {584, 92}},
    // The option menu's entries, each as large as its 180 x 128 button (its highlight copies the
    // picture unscaled): the achievements and the game configuration, in their four states and
    // their own pushed-and-focused looks.
    {1280, 1283, EPartRole::BUTTON, "Records", "nfpd", {180, 128}},
    {1311, 1311, EPartRole::BUTTON, "Records", "q", {180, 128}},
    {1276, 1279, EPartRole::BUTTON, "Settings", "nfpd", {180, 128}},
    {1312, 1312, EPartRole::BUTTON, "Settings", "q", {180, 128}},
    // The option menu's collaboration room and the collaboration menu's four pages (each named for
    // the partner work its page presents, spaced so that neighbours never overlap), at the option
    // menu's 180 x 128.
    {5200, 5203, EPartRole::BUTTON, "Collaboration", "nfpd", {180, 128}},
    {5192, 5195, EPartRole::SPACED_BUTTON, "Guest painter", "nfpd", {180, 128}},
    {5188, 5191, EPartRole::SPACED_BUTTON, "Picture book", "nfpd", {180, 128}},
    {5196, 5199, EPartRole::SPACED_BUTTON, "Stage play", "nfpd", {180, 128}},
    {5204, 5207, EPartRole::SPACED_BUTTON, "Calendar", "nfpd", {180, 128}},
    // The online home's five buttons (normal, focused, pushed, refused, refused and focused), another
    // player's card button among them, and the bars of sub-commands the cards and information buttons
    // open (normal, focused, pushed, refused).
    {1617, 1621, EPartRole::BUTTON, "Cards", "nfpde", kNoTableSize},
    {1622, 1626, EPartRole::BUTTON, "Cards", "nfpde", kNoTableSize},
    {1627, 1631, EPartRole::BUTTON, "Deck", "nfpde", kNoTableSize},
    {1632, 1636, EPartRole::BUTTON, "Records", "nfpde", kNoTableSize},
    {1637, 1641, EPartRole::BUTTON, "Ranking", "nfpde", kNoTableSize},
    {1642, 1646, EPartRole::BUTTON, "Battle", "nfpde", kNoTableSize},
    {1687, 1690, EPartRole::BUTTON, "Fuse", "nfpd", kNoTableSize},
    {1691, 1694, EPartRole::BUTTON, "Card list", "nfpd", kNoTableSize},
    {1695, 1698, EPartRole::BUTTON, "Collection", "nfpd", kNoTableSize},
    {1699, 1702, EPartRole::BUTTON, "Record card", "nfpd", kNoTableSize},
    {1707, 1710, EPartRole::BUTTON, "Battles", "nfpd", kNoTableSize},
    {1711, 1714, EPartRole::BUTTON, "Plans", "nfpd", kNoTableSize},
    // The ranking's place signs over each record card, centred over it: the first three places
    // lettered, the plates of the fourth place on and of the hundredth on bare (the program letters
    // the place over them).
    {1767, 1767, EPartRole::LOGO, "1st", "n", {160, 44}},
    {1768, 1768, EPartRole::LOGO, "2nd", "n", {160, 44}},
    {1769, 1769, EPartRole::LOGO, "3rd", "n", {160, 44}},
    {1770, 1771, EPartRole::PLATE, nullptr, nullptr, {160, 44}},
    // The online card scenes' marks (online_card_marks.h), at the sizes their scenes draw them: the
    // empty card place, the tray under a stack of materials, the collection's unknown card, the fusion
    // signs either side of the result, the reinforcement sign and the fusion result's frame.
    {1609, 1609, EPartRole::ONLINE_CARD_MARK, nullptr, nullptr, {144, 220}},
    {1611, 1611, EPartRole::ONLINE_CARD_MARK, nullptr, nullptr, {144, 220}},
    {1612, 1612, EPartRole::ONLINE_CARD_MARK, nullptr, nullptr, {90, 128}},
    {1757, 1758, EPartRole::ONLINE_CARD_MARK, nullptr, nullptr, {64, 120}},
    {1759, 1759, EPartRole::ONLINE_CARD_MARK, nullptr, nullptr, {200, 144}},
    {1761, 1761, EPartRole::ONLINE_CARD_MARK, nullptr, nullptr, {128, 180}},
    // The page turns of the paged lists (the collection's, the ranking's, the text choices'): a page
    // back and forward, and to the first and the last page.
    {1647, 1647, EPartRole::ARROW, nullptr, "l", {12, 20}},
    {1648, 1648, EPartRole::ARROW, nullptr, "L", {20, 20}},
    {1649, 1649, EPartRole::ARROW, nullptr, "r", {12, 20}},
    {1650, 1650, EPartRole::ARROW, nullptr, "R", {20, 20}},
    // The duel screen: the three kinds' card faces (normal, focused, pushed, refused, the played card)
    // and the card's back; the power and counter cards (normal, focused, pushed, refused (also the cover
    // over the other side's), and the look of the other side's and of a card the computer plays, which
    // is also its badge); the kind lamps; the outcome signs over the other side's cards (beats, even,
    // loses, beats strongly); the round's number and caption; the balance gauge's bars (the player's
    // share over the full length), its ticks, pointers and moving tip; the choice timer; the hands'
    // panels, the band and the top bar.
    {5566, 5580, EPartRole::DUEL_CARD, nullptr, "nfpdnnfpdnnfpdn", kNoTableSize},
    {5586, 5586, EPartRole::DUEL_CARD_BACK, nullptr, nullptr, kNoTableSize},
    {5581, 5585, EPartRole::POWER_CARD, nullptr, "nfpdn", kNoTableSize},
    {5553, 5557, EPartRole::COUNTER_CARD, nullptr, "nfpdn", kNoTableSize},
    {5528, 5536, EPartRole::KIND_LAMP, nullptr, nullptr, kNoTableSize},
    {5587, 5587, EPartRole::OUTCOME_BEATS, nullptr, nullptr, kNoTableSize},
    {5588, 5588, EPartRole::OUTCOME_EVEN, nullptr, nullptr, kNoTableSize},
    {5589, 5589, EPartRole::OUTCOME_LOSES, nullptr, nullptr, kNoTableSize},
    {5590, 5590, EPartRole::OUTCOME_BEATS_STRONG, nullptr, nullptr, kNoTableSize},
    // The round's number stands left of its caption, so the two read as an ordinal: "3rd round".
    {5591, 5591, EPartRole::BARE_LABEL, "round", nullptr, kNoTableSize},
    {5593, 5593, EPartRole::BARE_LABEL, "1st", nullptr, kNoTableSize},
    {5594, 5594, EPartRole::BARE_LABEL, "2nd", nullptr, kNoTableSize},
    {5595, 5595, EPartRole::BARE_LABEL, "3rd", nullptr, kNoTableSize},
    {5596, 5596, EPartRole::BARE_LABEL, "4th", nullptr, kNoTableSize},
    {5597, 5597, EPartRole::BARE_LABEL, "5th", nullptr, kNoTableSize},
    {5558, 5558, EPartRole::GAUGE_BAR_OWN, nullptr, nullptr, kNoTableSize},
    {5559, 5559, EPartRole::GAUGE_BAR_OTHER, nullptr, nullptr, kNoTableSize},
    {5525, 5526, EPartRole::ARROW, nullptr, "uu", kNoTableSize},
    {5598, 5598, EPartRole::ARROW, nullptr, "u", kNoTableSize},
    {5592, 5592, EPartRole::GAUGE_TIP, nullptr, nullptr, kNoTableSize},
    {5560, 5560, EPartRole::GAUGE_BAR_OWN, nullptr, nullptr, kNoTableSize},
    {5562, 5562, EPartRole::PLATE, nullptr, nullptr, kNoTableSize},
    {5564, 5565, EPartRole::PLATE, nullptr, nullptr, kNoTableSize},
    {5561, 5561, EPartRole::PLATE, nullptr, nullptr, kNoTableSize},
    {5527, 5527, EPartRole::GAUGE_TRACK, nullptr, nullptr, kNoTableSize},
    // The title's bottom line (drawn over 740 x 40 under the prompt): the notice, lettered light in a
    // dark outline over the title's picture.
    {5187, 5187, EPartRole::LETTERING, "(C) 2027 Quor. All rights reserved.", "n", kNoTableSize},
    // The middle map's city icons by the town's size (normal, focused, unused, for each of the four)
    // and the union markers over a union's target and its members, at the map's sizes.
    {kCityIconFirst, kCityIconLast, EPartRole::CITY_ICON, nullptr, nullptr, kNoTableSize},
    {kUnionTargetMark, kUnionMemberMark, EPartRole::UNION_MARK, nullptr, nullptr, kNoTableSize},
    // The marks over other pictures: the pointer cursor's cells, the middle map's start ring (at the
    // middle map's sizes) and the formation slots' lock.
    {kPointerFirst, kPointerLast, EPartRole::POINTER, nullptr, nullptr, kNoTableSize},
    {kStartRingFirst, kStartRingLast, EPartRole::START_RING, nullptr, nullptr, kNoTableSize},
    {kSlotLockPart, kSlotLockPart, EPartRole::SLOT_LOCK, nullptr, nullptr, kNoTableSize},
    // The new forces' manager's empty slot: the face placeholder of its normal looks and of its
    // refused ones (the button darkens the latter), stretched over the slot's picture.
    {1207, 1208, EPartRole::EMPTY_PORTRAIT, nullptr, nullptr, {90, 128}},
    // The battle unit icon's plates under its arms picture, by colour, plain and lit.
    {5051, 5051, EPartRole::UNIT_PLATES, nullptr, nullptr, {224, 20}},
    // The battle field's marks: the mini-map's sheets at the cells the mini-map reads from them (the
    // fort-jump highlight's five 40 x 40 cells, the icons' fifteen 20 x 20, the dots' four 5 x 5 8
    // apart, the view frame's corners 12 x 12 at 0 and 24, the alert ring it scales, the flare), a
    // unit's destination flag and way-point sign, and the unit icon's enemy signs.
    {kMiniMapHighlightPart, kMiniMapHighlightPart, EPartRole::MINI_MAP_MARK, nullptr, nullptr,
     {kMiniMapHighlightCell * kMiniMapHighlightCells, kMiniMapHighlightCell}},
    {kMiniMapIconPart, kMiniMapIconPart, EPartRole::MINI_MAP_MARK, nullptr, nullptr, {kMiniMapIconCell * kMiniMapIconCells, kMiniMapIconCell}},
    {kMiniMapDotPart, kMiniMapDotPart, EPartRole::MINI_MAP_MARK, nullptr, nullptr, {3 * kMiniMapDotStep + kMiniMapDotSide, kMiniMapDotSide}},
    {kMiniMapCornerPart, kMiniMapCornerPart, EPartRole::MINI_MAP_MARK, nullptr, nullptr,
     {kMiniMapCornerStep + kMiniMapCornerSide, kMiniMapCornerStep + kMiniMapCornerSide}},
    {kMiniMapAlertPart, kMiniMapAlertPart, EPartRole::MINI_MAP_MARK, nullptr, nullptr, {32, 32}},
    {kMiniMapFlarePart, kMiniMapFlarePart, EPartRole::MINI_MAP_MARK, nullptr, nullptr, {16, 16}},
    {kDestinationFlagPart, kWayPointSignPart, EPartRole::ROUTE_SIGN, nullptr, nullptr, kNoTableSize},
    {kEnemySignFirst, kEnemySignLast, EPartRole::ENEMY_SIGN, nullptr, nullptr, kNoTableSize},
    // The window frames of nine pieces (a screen stretches the middle row and column over its window):
    // the council's side panels, the duel screen's centre panel and the mini-map window's frame (the
    // battle's, the council's and the deployment scene's).
    {676, 684, EPartRole::FRAME_PANEL, nullptr, "ccccccccc", kNoTableSize},
    {808, 816, EPartRole::FRAME_PANEL, nullptr, "ddddddddd", kNoTableSize},
    {4620, 4628, EPartRole::FRAME_PANEL, nullptr, "mmmmmmmmm", kNoTableSize},
    // The plate of the battle's banner lines (the messengers' reports, the combos, the duels), the
    // council's panels' colour, so that a line's text reads over any ground.
    {5602, 5610, EPartRole::FRAME_PANEL, nullptr, "ccccccccc", kNoTableSize},
    // The battle's small windows (the unit's focus window, the fort panels) and the information
    // balloons, a slate blue.
    {715, 723, EPartRole::FRAME_PANEL, nullptr, "sssssssss", kNoTableSize},
    // The city view's windows' title plate (under the window's title picture), a deep red; their
    // header plate and the narration plate beside them (lettered light), an ink blue; the title plates
    // over the headers and the load list's save panel (one set), the goods and item windows' backdrops
    // and the house-design window's frame, the dark wood.
    {1390, 1398, EPartRole::FRAME_PANEL, nullptr, "ccccccccc", kNoTableSize},
    {4462, 4470, EPartRole::FRAME_PANEL, nullptr, "ttttttttt", kNoTableSize},
    {4471, 4479, EPartRole::FRAME_PANEL, nullptr, "nnnnnnnnn", kNoTableSize},
    {1399, 1407, EPartRole::FRAME_PANEL, nullptr, "ccccccccc", kNoTableSize},
    {1591, 1599, EPartRole::FRAME_PANEL, nullptr, "ccccccccc", kNoTableSize},
    // The information and function windows round their column of buttons (the strategy screen's
    // information window, its functions menu with the records and battle-practice windows, the
    // battle's function and delegation menus, the campaign's information and function windows, the
    // edit mode's main menu), a deep teal blue.
    {1582, 1590, EPartRole::FRAME_PANEL, nullptr, "iiiiiiiii", kNoTableSize},
    // The tactic banner that slides in over the battle, by the side's battle colour (blue, red), and
    // the frame round the officer's face on it (the face covers its middle).
    {2243, 2251, EPartRole::FRAME_PANEL, nullptr, "bbbbbbbbb", kNoTableSize},
    {2252, 2260, EPartRole::FRAME_PANEL, nullptr, "rrrrrrrrr", kNoTableSize},
    {2261, 2269, EPartRole::FRAME_PANEL, nullptr, "mmmmmmmmm", kNoTableSize},
    // The marker plates, nine pieces a kind, each kind the group it lies in, told apart by their fill
    // as the screens tell them apart: a skill held (38) and one lacking (42, dim, its caption grey);
    // the special one (35: a plan known, the front line, the strategist's higher grade); the status
    // plate (34: a city's kind, an officer's health while well); the provincial capital (36); the cut
    // off city and the tactics (37); the wounded or ill (43); and the kinds no screen names (33, 39,
    // 40, 41). Their captions are light (grey on the lacking skill's plate).
    {438, 446, EPartRole::FRAME_PANEL, nullptr, "kkkkkkkkk", kNoTableSize},
    {447, 455, EPartRole::FRAME_PANEL, nullptr, "ooooooooo", kNoTableSize},
    {456, 464, EPartRole::FRAME_PANEL, nullptr, "ppppppppp", kNoTableSize},
    {465, 473, EPartRole::FRAME_PANEL, nullptr, "uuuuuuuuu", kNoTableSize},
    {474, 482, EPartRole::FRAME_PANEL, nullptr, "xxxxxxxxx", kNoTableSize},
    {483, 491, EPartRole::FRAME_PANEL, nullptr, "ggggggggg", kNoTableSize},
    {492, 500, EPartRole::FRAME_PANEL, nullptr, "eeeeeeeee", kNoTableSize},
    {501, 509, EPartRole::FRAME_PANEL, nullptr, "fffffffff", kNoTableSize},
    {510, 518, EPartRole::FRAME_PANEL, nullptr, "hhhhhhhhh", kNoTableSize},
    {519, 527, EPartRole::FRAME_PANEL, nullptr, "lllllllll", kNoTableSize},
    {528, 536, EPartRole::FRAME_PANEL, nullptr, "wwwwwwwww", kNoTableSize},
    // The battle command bars' backgrounds: the player's bar and the other bar with a second force,
    // then both without one.
    {0x932, 0x935, EPartRole::BAR_BACKGROUND, nullptr, "nnee", kNoTableSize},
    // The face plate of the other side's bar's face buttons.
    {2361, 2361, EPartRole::OTHER_FACE_PLATE, nullptr, nullptr, kNoTableSize},
    // The leadership plate over the council's and the deployment scene's officer buttons (52 x 20 at
    // 41, 3 of the button), and the council's plate between the two strategists (stretched over 52 x 40).
    {kLeadershipPlate, kLeadershipPlate, EPartRole::LEADERSHIP_PLATE, "Ldr", "n", {52, 20}},
    {5038, 5038, EPartRole::STRETCHED_PLATE, nullptr, nullptr, kNoTableSize},
    // The council's empty strategist picture, which fills a strategist's 48 x 60 picture on a side
    // without one.
    {5100, 5100, EPartRole::EMPTY_PORTRAIT, nullptr, nullptr, {48, 60}},
    // The council's combo markers over an officer's face (90 x 112) and a strategist's (48 x 60).
    {5053, 5053, EPartRole::COMBO_MARKER, "Combo", nullptr, {90, 112}},
    {5054, 5054, EPartRole::COMBO_MARKER, "Combo", nullptr, {48, 60}},
    // The campaign's difficulty stars: a star, and the frame of the five (at the officer notes' 16 x 16
    // and 80 x 16, stretched over the card dialog's 20 x 20 and 100 x 20).
    {5817, 5817, EPartRole::STAR_MARK, nullptr, "s", kNoTableSize},
    {5818, 5818, EPartRole::STAR_MARK, nullptr, "f", kNoTableSize},
    // The item-kind picker's tick on the plate of the kind it opened with.
    {5176, 5176, EPartRole::CHECK_BOX, nullptr, "c", {20, 20}},
    // The button families of the buttons' look table that no screen takes (the program letters a
    // button it makes): plain faces in their states at the set's size.
    {824, 825, EPartRole::BUTTON, nullptr, "np", kNoTableSize},
    {833, 836, EPartRole::BUTTON, nullptr, "nfpd", kNoTableSize},
    {840, 843, EPartRole::BUTTON, nullptr, "nfpd", kNoTableSize},
    {925, 928, EPartRole::BUTTON, nullptr, "nfpd", kNoTableSize},
    {933, 936, EPartRole::BUTTON, nullptr, "nfpd", kNoTableSize},
    {937, 940, EPartRole::BUTTON, nullptr, "nfpd", kNoTableSize},
    {941, 944, EPartRole::BUTTON, nullptr, "nfpd", kNoTableSize},
    {945, 948, EPartRole::BUTTON, nullptr, "nfpd", kNoTableSize},
    {962, 965, EPartRole::BUTTON, nullptr, "nfpd", kNoTableSize},
    {982, 985, EPartRole::BUTTON, nullptr, "nfpd", kNoTableSize},
    {1209, 1212, EPartRole::BUTTON, nullptr, "nfpd", kNoTableSize},
    {1304, 1304, EPartRole::BUTTON, nullptr, "q", kNoTableSize},
    {1229, 1232, EPartRole::BUTTON, nullptr, "nfpd", kNoTableSize},
    {1307, 1307, EPartRole::BUTTON, nullptr, "q", kNoTableSize},
    {1244, 1247, EPartRole::BUTTON, nullptr, "nfpd", kNoTableSize},
    {1248, 1251, EPartRole::BUTTON, nullptr, "nfpd", kNoTableSize},
    {1266, 1267, EPartRole::BUTTON, nullptr, "np", kNoTableSize},
    {1268, 1271, EPartRole::BUTTON, nullptr, "nfpd", kNoTableSize},
    {1309, 1309, EPartRole::BUTTON, nullptr, "q", kNoTableSize},
    {1272, 1275, EPartRole::BUTTON, nullptr, "nfpd", kNoTableSize},
    {1313, 1313, EPartRole::BUTTON, nullptr, "q", kNoTableSize},
    {5144, 5147, EPartRole::BUTTON, nullptr, "nfpd", kNoTableSize},
    {5148, 5151, EPartRole::BUTTON, nullptr, "nfpd", kNoTableSize},
    // The unit focus window's status icons, in the 20 x 16 the window shows of them: the fort's
    // effect in the unit's first mode, its second and the others, and the special attack.
    {5040, 5042, EPartRole::STATUS_MARK, nullptr, nullptr, {20, 16}},
    {5055, 5055, EPartRole::STATUS_MARK, nullptr, nullptr, {20, 16}},
    // The unit focus window's captions: its six abilities, its troops and their most, the tactic's
    // cost, what the unit fights, its mode and its arms.
    {2658, 2658, EPartRole::BARE_LABEL, "Ldr", nullptr, kNoTableSize},
    {2659, 2659, EPartRole::BARE_LABEL, "War", nullptr, kNoTableSize},
    {2660, 2660, EPartRole::BARE_LABEL, "Int", nullptr, kNoTableSize},
    {2661, 2661, EPartRole::BARE_LABEL, "Atk", nullptr, kNoTableSize},
    {2662, 2662, EPartRole::BARE_LABEL, "Def", nullptr, kNoTableSize},
    {2663, 2663, EPartRole::BARE_LABEL, "Sge", nullptr, kNoTableSize},
    {5662, 5662, EPartRole::BARE_LABEL, "Men", nullptr, kNoTableSize},
    {5659, 5659, EPartRole::BARE_LABEL, "Max", nullptr, kNoTableSize},
    {2664, 2664, EPartRole::BARE_LABEL, "Cost", nullptr, kNoTableSize},
    {2665, 2665, EPartRole::BARE_LABEL, "Foe", nullptr, kNoTableSize},
    {5658, 5658, EPartRole::BARE_LABEL, "Mode", nullptr, kNoTableSize},
    {5661, 5661, EPartRole::BARE_LABEL, "Arms", nullptr, kNoTableSize},
    // Its unit modes 0 to 3, and its arms by number: the three plain kinds, then the siege, special
    // and further arms (catalogue_names.h's kMadeArmNames).
    {2937, 2937, EPartRole::BARE_LABEL, "1", nullptr, kNoTableSize},
    {2938, 2938, EPartRole::BARE_LABEL, "2", nullptr, kNoTableSize},
    {2939, 2939, EPartRole::BARE_LABEL, "3", nullptr, kNoTableSize},
    {2940, 2940, EPartRole::BARE_LABEL, "4", nullptr, kNoTableSize},
    {2919, 2919, EPartRole::BARE_LABEL, "Foot", nullptr, kNoTableSize},
    {2920, 2920, EPartRole::BARE_LABEL, "Horse", nullptr, kNoTableSize},
    {2921, 2921, EPartRole::BARE_LABEL, "Bow", nullptr, kNoTableSize},
    {2922, 2922, EPartRole::BARE_LABEL, "Ram", nullptr, kNoTableSize},
    {2923, 2923, EPartRole::BARE_LABEL, "Tower", nullptr, kNoTableSize},
    {2924, 2924, EPartRole::BARE_LABEL, "Sling", nullptr, kNoTableSize},
    {2925, 2925, EPartRole::BARE_LABEL, "Eleph", nullptr, kNoTableSize},
    {2926, 2926, EPartRole::BARE_LABEL, "Rep.X", nullptr, kNoTableSize},
    {2927, 2927, EPartRole::BARE_LABEL, "Marine", nullptr, kNoTableSize},
    {2928, 2928, EPartRole::BARE_LABEL, "Hills", nullptr, kNoTableSize},
    {2929, 2929, EPartRole::BARE_LABEL, "Rattan", nullptr, kNoTableSize},
    {2930, 2930, EPartRole::BARE_LABEL, "Beasts", nullptr, kNoTableSize},
    {2931, 2931, EPartRole::BARE_LABEL, "Spear", nullptr, kNoTableSize},
    {2932, 2932, EPartRole::BARE_LABEL, "H.Horse", nullptr, kNoTableSize},
    {2933, 2933, EPartRole::BARE_LABEL, "X-bow", nullptr, kNoTableSize},
    {2934, 2934, EPartRole::BARE_LABEL, "Halberd", nullptr, kNoTableSize},
    {2935, 2935, EPartRole::BARE_LABEL, "L.Horse", nullptr, kNoTableSize},
    {2936, 2936, EPartRole::BARE_LABEL, "S.X-bow", nullptr, kNoTableSize},
    // Its ten battle-skill slots, a pair a skill: held (lit) and not held (grey), in the online cards'
    // skill order (card_skill_icons.h).
    {2681, 2682, EPartRole::BUTTON, "Hero", "nd", kNoTableSize},
    {2683, 2684, EPartRole::BUTTON, "Duel", "nd", kNoTableSize},
    {2685, 2686, EPartRole::BUTTON, "Swift", "nd", kNoTableSize},
    {2687, 2688, EPartRole::BUTTON, "Swim", "nd", kNoTableSize},
    {2689, 2690, EPartRole::BUTTON, "Bow", "nd", kNoTableSize},
    {2691, 2692, EPartRole::BUTTON, "Siege", "nd", kNoTableSize},
    {2693, 2694, EPartRole::BUTTON, "Gear", "nd", kNoTableSize},
    {2695, 2696, EPartRole::BUTTON, "Calm", "nd", kNoTableSize},
    {2697, 2698, EPartRole::BUTTON, "Plan", "nd", kNoTableSize},
    {2699, 2700, EPartRole::BUTTON, "Wile", "nd", kNoTableSize},
    // The strategist's skill at its higher grade, which the officer who has cleared the whole campaign
    // holds in the strategist's place: the same word, a sign more, on gold.
    {2941, 2941, EPartRole::BUTTON, "Plan+", "g", kNoTableSize},
    // The main menu's frame over the rooms' pictures (and the Campaign room's picture), stretched over
    // the 1151 x 556 of the wide rooms: here at half that size, so that its band is twice as wide.
    {5174, 5174, EPartRole::PICTURE_FRAME, nullptr, nullptr, {576, 278}},
    // The headquarters panel beside a headquarters on the battle field: its background by side (the
    // plain and the other variant), the side's mark (the player's, the enemy's), and its three feature
    // icons, lit where the side has the feature and grey where it lacks it: units heal, the wounded
    // come back, extra command points.
    // The strategy screen's city panel backgrounds, one a tab, at the size the panel copies them to.
    {4825, 4827, EPartRole::CITY_PANEL, nullptr, nullptr, {186, 439}},
    // The force bar across the top of the strategy screen, and its wider look for a year before 0.
    {kForceBarPart, kForceBarWidePart, EPartRole::FORCE_BAR, nullptr, nullptr, kNoTableSize},
    // The city view's house selection panel, at the size the window draws it.
    {kHouseSelectPanel, kHouseSelectPanel, EPartRole::CITY_PANEL, nullptr, nullptr, {188, 460}},
    {5671, 5672, EPartRole::HEADQUARTERS_PANEL, "Headquarters", nullptr, kNoTableSize},
    {5702, 5703, EPartRole::HEADQUARTERS_PANEL, "Headquarters", nullptr, kNoTableSize},
    // The fort panel beside a fort on the battle field: its title by the fort's colour flag, as the
    // headquarters' mark; its seven effect icons, lit while the fort gives the effect and grey while it
    // does not (the fort's attack bonus, speed, alertness, recovery, the drain on enemies nearby, its
    // effect over the whole field, the unhindered retreat); the mark of the special fort's second
    // attack bonus.
    {5656, 5656, EPartRole::BUTTON, "Fort", "n", kNoTableSize},
    {5657, 5657, EPartRole::WARNING, "Fort", "n", kNoTableSize},
    {5676, 5677, EPartRole::BUTTON, "Atk", "nd", kNoTableSize},
    {5678, 5679, EPartRole::BUTTON, "Spd", "nd", kNoTableSize},
    {5680, 5681, EPartRole::BUTTON, "Alr", "nd", kNoTableSize},
    {5682, 5683, EPartRole::BUTTON, "Rec", "nd", kNoTableSize},
    {5684, 5685, EPartRole::BUTTON, "Drn", "nd", kNoTableSize},
    {5686, 5687, EPartRole::BUTTON, "Fld", "nd", kNoTableSize},
    {5688, 5689, EPartRole::BUTTON, "Ret", "nd", kNoTableSize},
    {5660, 5660, EPartRole::BUTTON, "A+", "g", kNoTableSize},
    // The strengthening camps' panels (the spear camp's, which the forts of no strengthening also
    // copy; the cavalry camp's; the bow camp's) and their signs, the plain look and the other.
    {5673, 5675, EPartRole::CAMP_PANEL, "Camp", nullptr, kNoTableSize},
    {5663, 5664, EPartRole::CAMP_SIGN, nullptr, "nd", kNoTableSize},
    {5665, 5666, EPartRole::CAMP_SIGN, nullptr, "nd", kNoTableSize},
    {5667, 5668, EPartRole::CAMP_SIGN, nullptr, "nd", kNoTableSize},
    {5669, 5669, EPartRole::BUTTON, "HQ", "n", kNoTableSize},
    // The overall-information window's background (the clock, both armies' names, gauges and reserves
    // stand on it): its left end, the middle stretched across and its right end.
    {4629, 4631, EPartRole::WINDOW_STRIP, nullptr, "lmr", kNoTableSize},
    {5670, 5670, EPartRole::WARNING, "HQ", "n", kNoTableSize},
    {5696, 5697, EPartRole::BUTTON, "Heal", "nd", kNoTableSize},
    {5698, 5699, EPartRole::BUTTON, "Aid", "nd", kNoTableSize},
    {5700, 5701, EPartRole::BUTTON, "CP+", "nd", kNoTableSize},
    // The face buttons' tactic names; their signs over the troop number's place: the unit stands at its
    // camp, it reforms there to fight again, and the label of the endurance that shows once its troops
    // are gone.
    {5058, 5058, EPartRole::TACTIC_NAME_SHEET, nullptr, nullptr, kNoTableSize},
    {2324, 2324, EPartRole::BARE_LABEL, "In camp", "n", kNoTableSize},
    {5108, 5108, EPartRole::BARE_LABEL, "Reform", "n", kNoTableSize},
    {2327, 2327, EPartRole::BARE_LABEL, "End", "n", kNoTableSize},
    // The face buttons' cursor frames round the unit under the pad cursor (the player's bar's, the other
    // bars'), see-through where the face shows; the key-guide sign on the face of the one selected unit
    // that can cast its tactic: the pad's Y button, which casts it.
    {2319, 2320, EPartRole::PICTURE_FRAME, nullptr, nullptr, kNoTableSize},
    {2481, 2481, EPartRole::KEY_BUTTON, "Y", "f", {16, 16}},
    // The key-guide pictures, each the controller button its code stands for in the texts (the code
    // in the comment): the shoulder buttons (L and R also beside the tab bars, whose pages they turn),
    // the face buttons, + and -, the sticks pressed in and moved, and the cross keys.
    {4516, 4516, EPartRole::KEY_BUTTON, "L", "s", kKeyPicture},   // 875F
    {4517, 4517, EPartRole::KEY_BUTTON, "ZL", "s", kKeyPicture},  // 8760
    {4518, 4518, EPartRole::KEY_BUTTON, "+", "m", kKeyPicture},   // 8761
    {4519, 4519, EPartRole::KEY_BUTTON, "R", "s", kKeyPicture},   // 8762
    {4520, 4520, EPartRole::KEY_BUTTON, "ZR", "s", kKeyPicture},  // 8763
    {4521, 4521, EPartRole::KEY_BUTTON, "R", "k", kKeyPicture},   // 8764
    {4523, 4523, EPartRole::KEY_BUTTON, "L", "k", kKeyPicture},   // 8765
    {4522, 4522, EPartRole::KEY_BUTTON, "+", "m", kKeyPicture},   // 8766
    {4512, 4512, EPartRole::KEY_BUTTON, "Y", "f", kKeyPicture},   // 8767
    {4510, 4510, EPartRole::KEY_BUTTON, "B", "f", kKeyPicture},   // 8768
    {4509, 4509, EPartRole::KEY_BUTTON, "X", "f", kKeyPicture},   // 8769
    {4511, 4511, EPartRole::KEY_BUTTON, "A", "f", kKeyPicture},   // 876A
    {4524, 4524, EPartRole::KEY_BUTTON, "-", "m", kKeyPicture},   // 876B
    {4525, 4525, EPartRole::KEY_BUTTON, nullptr, "c", kKeyPicture},  // 876C
    {4513, 4513, EPartRole::KEY_BUTTON, nullptr, "v", kKeyPicture},  // 876D
    {4515, 4515, EPartRole::KEY_BUTTON, nullptr, "h", kKeyPicture},  // 876E
    {4514, 4514, EPartRole::KEY_BUTTON, "L", "t", kKeyPicture},   // 876F
    {4526, 4526, EPartRole::KEY_BUTTON, "R", "t", kKeyPicture},   // 8770
    {4527, 4527, EPartRole::KEY_BUTTON, nullptr, "u", kKeyPicture},  // 8773
    {4528, 4528, EPartRole::KEY_BUTTON, nullptr, "d", kKeyPicture},  // 8774
    // The voice selection's two decorations beside its rows: small gold-rimmed studs.
    {1301, 1302, EPartRole::PLATE, nullptr, nullptr, kNoTableSize},
    // The collaboration cards' corner marks, laid at their size in the card's top right corner: a card
    // that cannot be chosen, a card chosen.
    {5177, 5177, EPartRole::WARNING, "Locked", "n", {64, 28}},
    {5178, 5178, EPartRole::BUTTON, "Chosen", "f", {64, 28}},
    // The city view's marker pins, at the places a pin's frame draws them: the base plates (a house,
    // at the highest level; a producing or researching house, at the highest level), the officer's
    // medallion (plain, gilded) and the face's mask, the design names' sheet (a row a kind) and the
    // levels' (a row a level), the counters' icons (weapon production, other work, construction) and
    // their digits (a cell a digit).
    {kPinPlateFirst, kPinPlateLast, EPartRole::CITY_VIEW_PICTURE, nullptr, nullptr, {82, 36}},
    {kPinMedallion, kPinMedallionTop, EPartRole::CITY_VIEW_PICTURE, nullptr, nullptr, {40, 40}},
    {kFaceMask, kFaceMask, EPartRole::CITY_VIEW_PICTURE, nullptr, nullptr, {32, 32}},
    {kPinDesignNames, kPinDesignNames, EPartRole::CITY_VIEW_PICTURE, nullptr, nullptr, {52, kPinNameRow * kPinNameRows}},
    {kPinLevels, kPinLevels, EPartRole::CITY_VIEW_PICTURE, nullptr, nullptr, {28, kPinLevelRow * 5}},
    {kPinWeaponIcon, kPinWeaponIcon, EPartRole::CITY_VIEW_PICTURE, nullptr, nullptr, {40, 20}},
    {kPinWorkIcon, kPinWorkIcon, EPartRole::CITY_VIEW_PICTURE, nullptr, nullptr, {40, 20}},
    {kPinBuildIcon, kPinBuildIcon, EPartRole::CITY_VIEW_PICTURE, nullptr, nullptr, {40, 20}},
    {148, 148, EPartRole::DIGIT_STRIP, nullptr, nullptr, {120, 16}},
    {167, 167, EPartRole::DIGIT_STRIP, nullptr, nullptr, {120, 16}},
    // The construction window's design pictures, a facility kind's building on each (in the officer
    // pictures' group, whose sizes are the id-coded set's), and the city view's windows' title
    // pictures: the house selection's for building, the construction window's, the house selection's
    // for assigning, the assignment window's, the house selection's for extending.
    {kDesignPictureFirst, kDesignPictureLast, EPartRole::CITY_VIEW_PICTURE, nullptr, nullptr, kNoTableSize},
    {1519, 1519, EPartRole::BARE_LABEL, "Build", nullptr, kNoTableSize},
    {1520, 1520, EPartRole::BARE_LABEL, "Build", nullptr, kNoTableSize},
    {1521, 1521, EPartRole::BARE_LABEL, "Assign", nullptr, kNoTableSize},
    {1522, 1522, EPartRole::BARE_LABEL, "Assign", nullptr, kNoTableSize},
    {1523, 1523, EPartRole::BARE_LABEL, "Extend", nullptr, kNoTableSize},
    // The house selection's pictures (a kind's building, the vacant plot, a house under way, its
    // worker producing, researching), its level figures (of a house that can be chosen, of one that
    // cannot), the face's place of a house without a worker, and its state icons (a house under way,
    // its worker producing, researching) at the 20 x 20 the buttons draw them.
    {kHousePictureFirst, kHousePictureLast, EPartRole::CITY_VIEW_PICTURE, nullptr, nullptr, kNoTableSize},
    {kHouseLevelFirst, kHouseLevelLast, EPartRole::CITY_VIEW_PICTURE, nullptr, nullptr, kNoTableSize},
    {1518, 1518, EPartRole::EMPTY_PORTRAIT, nullptr, nullptr, kNoTableSize},
    {kHouseIconUnderWay, kHouseIconUnderWay, EPartRole::CITY_VIEW_PICTURE, nullptr, nullptr, {20, 20}},
    {kHouseIconWeapons, kHouseIconWeapons, EPartRole::CITY_VIEW_PICTURE, nullptr, nullptr, {20, 20}},
    {kHouseIconResearch, kHouseIconResearch, EPartRole::CITY_VIEW_PICTURE, nullptr, nullptr, {20, 20}},
    // The battle command bars' plan names: the player's bar's sheet (rows of the 56 x 24 its name
    // shows) and the other bar's (rows of 44 x 22; its size is the battle parts').
    {kPlayerPlanNames, kPlayerPlanNames, EPartRole::PLAN_NAMES, nullptr, nullptr, {56, 24 * kPlanNameRows}},
    {kPlayerPlanNames + 1, kPlayerPlanNames + 1, EPartRole::PLAN_NAMES, nullptr, nullptr, kNoTableSize},
    // The strategy screen's plan box: the name plates of the plans it shows (rows of the 68 x 20 the
    // box lays its plate at).
    {kPlanPlates, kPlanPlates, EPartRole::PLAN_NAME_PLATES, nullptr, nullptr, {68, 20 * kPlanPlateRows}},
    // The bottom decorations of the online mode's frame under one, two and three buttons, at a
    // quarter of the 360 x 88 they are drawn (the third's size is the start-up frame's).
    {992, 993, EPartRole::BUTTON_BAND, nullptr, nullptr, {90, 22}},
    {994, 994, EPartRole::BUTTON_BAND, nullptr, nullptr, kNoTableSize},
    // The command bars' plan frames (the player's bar's and the other bar's, at the battle parts'
    // sizes), which the readiness gauge fills.
    {0x948, 0x949, EPartRole::PLAN_RING, nullptr, nullptr, kNoTableSize},
    // The small country map of the city picker and the start-up map: the picker's background (as
    // large as its area) and the start-up map's picture (start-up picture 32, its size the start-up
    // pictures'), the countries (each at its country rectangle), the city dot, the focus ring round
    // it, the current city's glow (seven frames) and the arrows to the next and the previous city.
    {kSmallMapBackground, kSmallMapBackground, EPartRole::COUNTRY_MAP_PICTURE, nullptr, nullptr, kSmallMapBackgroundSize},
    {kStartupMapPicture, kStartupMapPicture, EPartRole::COUNTRY_MAP_PICTURE, nullptr, nullptr, kNoTableSize},
    {kCountryShapeFirst, kCountryShapeLast, EPartRole::COUNTRY_MAP_PICTURE, nullptr, nullptr, kNoTableSize},
    {kSmallMapDot, kSmallMapDot, EPartRole::COUNTRY_MAP_PICTURE, nullptr, nullptr, {8, 8}},
    {kSmallMapRing, kSmallMapRing, EPartRole::COUNTRY_MAP_PICTURE, nullptr, nullptr, {14, 14}},
    {kSmallMapGlowFirst, kSmallMapGlowLast, EPartRole::COUNTRY_MAP_PICTURE, nullptr, nullptr, {32, 32}},
    {kSmallMapArrowNext, kSmallMapArrowPrev, EPartRole::COUNTRY_MAP_PICTURE, nullptr, nullptr, {20, 18}},
    // The large online card's skill icons, one a skill slot (skills 10 to 19), each at the 32 x 24
    // the card lays it (its size is the card pictures' group's).
    {kCardSkillIconFirst, kCardSkillIconLast, EPartRole::CARD_SKILL_ICON, nullptr, nullptr, kNoTableSize},
    // The strategy screen's command marks. The sub-command cursors (pushable, refused), drawn two
    // pixels round a sub-command button; the attention mark laid on a main command button at (3, 10);
    // the command strips behind the force map's six main commands and the city screen's seven, at the
    // 428 x 60 and 500 x 60 they are copied into; the secret-plan box's background (84 x 90), its dial
    // (cut round its middle, squeezed into the box's 64 x 76) and its pin (16 x 28); the force map's
    // plate at the display's top right.
    {kSubCmdCursorPushable, kSubCmdCursorRefused, EPartRole::SUB_COMMAND_CURSOR, nullptr, "nd", kSubCmdCursorSize},
    {kAttentionMark, kAttentionMark, EPartRole::ATTENTION_MARK, nullptr, nullptr, {20, 20}},
    // The middle map's legend chips and the corps tabs' (at their sizes in both sets): each entry's
    // chip (1117, 1119, 1121, state 'c'), which the program tints, over its ground (1118, 1120, 1122,
    // state 'w', the well).
    {1117, 1122, EPartRole::LEGEND_CHIP, nullptr, "cwcwcw", kNoTableSize},
    {127, 127, EPartRole::PLATE, nullptr, nullptr, {428, 60}},
    {128, 128, EPartRole::PLATE, nullptr, nullptr, {500, 60}},
    {129, 129, EPartRole::PLATE, nullptr, nullptr, {84, 90}},
    {kPlanDial, kPlanDial, EPartRole::PLAN_DIAL, nullptr, nullptr, kPlanDialSize},
    {kPlanPin, kPlanPin, EPartRole::PLAN_PIN, nullptr, nullptr, {16, 28}},
    {kForceMapCompass, kForceMapCompass, EPartRole::COMPASS_PLATE, nullptr, nullptr, kForceMapCompassSize},
    // The city screen's assignment button over a house of the kinds whose worker produces, researches
    // or explores (workshop, academy, search), in place of the plain assignment (56-59).
    {40, 43, EPartRole::MENU_BUTTON, "Forge", "nfpd", kSubCommand},
    {44, 47, EPartRole::MENU_BUTTON, "Study", "nfpd", kSubCommand},
    {48, 51, EPartRole::MENU_BUTTON, "Scout", "nfpd", kSubCommand},
};

// The look's colours (R, G, B, A).
constexpr SPartColour kSeeThrough{0, 0, 0, 0};
constexpr SPartColour kWhite{255, 255, 255, 255};
constexpr SPartColour kOutline{28, 20, 12, 255};
constexpr SPartColour kGold{214, 176, 92, 255};
constexpr SPartColour kGoldLight{248, 226, 150, 255};
constexpr SPartColour kLetter{250, 242, 220, 255};
constexpr SPartColour kLetterOff{150, 150, 150, 255};
// The captions lettered on a panel beside the numbers the program draws: a muted gold, so that the
// numbers (light) stand out from them.
constexpr SPartColour kCaptionLetter{214, 188, 128, 255};
// A button's cursor frame by its state: the frames of the focused states (parts 360-368 focused,
// 5270-5278 pushed and focused, 387-395 off and focused) shine; a pushed button's frame (369-377) is
// gold and a plain one's (351-359, drawn on every button the focus is not on) a dim bronze, so that
// the focus stands out among a row of framed buttons over its whole pulse.
constexpr SPartColour kCursorPlain{72, 56, 34, 255};

SPartColour CursorBandColour(int32_t part)
{
    if (part >= 351 && part <= 359) {
        return kCursorPlain;
    }
    if (part >= 369 && part <= 377) {
        return kGold;
    }
    return kGoldLight;
}

// A button's face by state: its fill at the top and at the bottom.
struct SFace {
    SPartColour top;
    SPartColour bottom;
};
constexpr SFace kFaceNormal{{132, 92, 52, 255}, {84, 54, 30, 255}};
constexpr SFace kFaceFocus{{196, 146, 84, 255}, {134, 92, 48, 255}};
constexpr SFace kFacePushed{{60, 38, 20, 255}, {98, 66, 38, 255}};
constexpr SFace kFaceOff{{96, 96, 96, 255}, {64, 64, 64, 255}};
// A face of the higher grade (state 'g': a skill held at its highest, as the strategist's), gold with
// dark letters.
constexpr SFace kFaceGold{{240, 200, 96, 255}, {178, 128, 40, 255}};
constexpr SPartColour kLetterOnGold{56, 32, 12, 255};
// The focused strips' face: the buttons built of strips (and the start-up screens' row buttons, below)
// show their focus by a highlight laid over the normal face, which pulses down to alpha 165
// folded twice into its colour (0.42 of the highlight over 0.35 of the face under it); a face this
// light still reads lighter than the normal one there.
constexpr SFace kStripFaceFocus{{250, 226, 170, 255}, {222, 182, 118, 255}};
// The start-up screens' row buttons are lettered by the program in white: their focused face is a
// warm amber, still as light as the pulse's low end needs, but dark enough for white to read on at
// the pulse's top.
constexpr SFace kRowFaceFocus{{246, 176, 92, 255}, {214, 134, 60, 255}};
// The tab shown (part 877) is lettered by the program in white with a green edge (font colour 38): its
// face a deep jade, framed as a focused face is, that the white reads on and the brown tabs beside it
// (lettered cream) do not share.
constexpr int32_t kShownTabPart = 877;
constexpr SFace kShownTabFace{{62, 118, 80, 255}, {26, 68, 44, 255}};

// The side a whole part is at least for a rim of its own.
constexpr int32_t kRimmedSide = 24;
// The group of the battle field's fort and headquarters panels, whose panel fill the headquarters
// panel keeps.
constexpr int32_t kHeadquartersGroup = 319;
// The group of the battle's overall-information window, whose panel fill its background keeps.
constexpr int32_t kTotalInfoGroup = 260;
// The group of the city panel's backgrounds, whose panel fill they keep.
constexpr int32_t kCityPanelGroup = 280;
// The face plate of the other side's face buttons: the red of the other battle colour's banner.
constexpr SPartColour kOtherFacePlateFill{104, 32, 30, 255};

// The panels' fills by group (dark, so that the light lettering of the screens stays readable).
constexpr SPartColour kPanelFills[] = {
    {46, 56, 78, 255}, {40, 66, 54, 255}, {78, 42, 46, 255}, {66, 54, 36, 255}, {36, 62, 72, 255}, {62, 46, 74, 255},
};

// The value and page plates' well, dark under their light figures.
constexpr SPartColour kValueWellFill{22, 24, 38, 255};

SPartColour Shade(const SPartColour& c, int32_t delta)
{
    auto ch = [delta](uint8_t v) { return static_cast<uint8_t>(std::clamp<int32_t>(v + delta, 0, 255)); };
    return SPartColour{ch(c.r), ch(c.g), ch(c.b), c.a};
}

font_builder::IGlyphPainter* pcLabelPainter() { return pcPlayerLetterPainter(); }

// A gold band's pixel this far in from its side: the outline, the lit gold line and the gold line
// (true, with the colour), or false further in.
bool bGoldBandPixel(int32_t edge, SPartColour* out)
{
    if (edge < 0 || edge > 2) {
        return false;
    }
    *out = edge == 0 ? kOutline : edge == 1 ? kGoldLight : kGold;
    return true;
}

// The area of a part its face covers: the whole part, or a room button's label plate.
struct SFaceArea {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};
SFaceArea FaceArea(const SPlayerPart& row, const SIdCodedPartSize& size)
{
    if (row.eRole == EPartRole::ROOM_BUTTON) {
        // A plate narrower than the 160 between rooms, so that neighbours never overlap, over the middle
        // of the bar's plate under the button, just above the command bar.
        const int32_t width = std::min<int32_t>(kRoomFaceWidth, size.uiWidth);
        const int32_t height = std::min<int32_t>(kRoomFaceHeight, size.uiHeight);
        const int32_t x = std::clamp<int32_t>(kRoomFaceCentre - width / 2, 0, size.uiWidth - width);
        const int32_t y = std::clamp<int32_t>(kRoomFaceTop, 0, size.uiHeight - height);
        return SFaceArea{x, y, width, height};
    }
    if (row.eRole == EPartRole::SPACED_BUTTON) {
        const int32_t margin = std::min<int32_t>(kSpacedButtonMargin, size.uiWidth / 4);
        return SFaceArea{margin, 0, size.uiWidth - 2 * margin, size.uiHeight};
    }
    if (row.eRole == EPartRole::ROW_BUTTON) {
        return SFaceArea{0, 0, std::min<int32_t>(kRowFaceWidth, size.uiWidth), std::min<int32_t>(kRowFaceHeight, size.uiHeight)};
    }
    if (row.nFirst == kMenuPlate) {
        return SFaceArea{0, 0, size.uiWidth, std::min<int32_t>(kMenuPlateFaceHeight, size.uiHeight)};
    }
    if (row.nFirst >= kConfigTabFirst && row.nFirst <= kConfigTabLast && size.uiWidth > 2 * kConfigTabFaceLeft) {
        return SFaceArea{kConfigTabFaceLeft, 0, size.uiWidth - kConfigTabFaceLeft, size.uiHeight};
    }
    return SFaceArea{0, 0, size.uiWidth, size.uiHeight};
}

char cStateOf(const SPlayerPart& row, int32_t part)
{
    const int32_t index = part - row.nFirst;
    return row.pcStates != nullptr && index < static_cast<int32_t>(std::strlen(row.pcStates)) ? row.pcStates[index]
                                                                                                : 'n';
}

// A face's lettering stands this far inside its part's sides (inside the outline and bevel).
constexpr int32_t kLabelInset = 3;

// The letter height of a label over a face: the height the face's height allows, smaller where the
// label would not fit its width.
int32_t nFaceLetterCell(const char* label, int32_t width, int32_t height, int32_t largest)
{
    const int32_t chars = static_cast<int32_t>(std::strlen(label));
    int32_t cell = std::min<int32_t>(height * 11 / 20, largest);
    if (chars > 0) {
        cell = std::min(cell, (width - 6) * 2 / chars);
    }
    return std::max(cell, 8);
}

// The label's lettering over a face, at most largest high (nFaceLetterCell).
std::vector<uint8_t> LetterFace(const char* label, int32_t width, int32_t height, int32_t largest = 28)
{
    std::vector<uint8_t> coverage(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), 0);
    font_builder::IGlyphPainter* painter = pcLabelPainter();
    if (label == nullptr || painter == nullptr || width <= 4 || height <= 4) {
        return coverage;
    }
    font_builder::LetterLine(*painter, label, nFaceLetterCell(label, width, height, largest), width, height,
                             coverage.data());
    return coverage;
}

// The columns a covered button keeps clear of lettering at its left: a row whose buttons can be
// focused draws the focused one over its right neighbour's first kCoveredColumns columns, so every
// button of such a row letters its label clear of them (the rows that are never focused, none).
int32_t nCoveredLeftColumns(const SPlayerPart& row)
{
    const bool focusable = row.pcStates != nullptr && std::strchr(row.pcStates, 'f') != nullptr;
    return row.eRole == EPartRole::COVERED_BUTTON && focusable ? kCoveredColumns : 0;
}

// The columns a covered button letters none of: those its left neighbour covers and those it keeps
// clear at its left (none for any other button).
int32_t nCoveredColumnsOf(const SPlayerPart& row)
{
    return row.eRole == EPartRole::COVERED_BUTTON ? kCoveredColumns + nCoveredLeftColumns(row) : 0;
}

// The letter height the buttons of a row share, the one the row's longest label allows: the covered
// buttons of this part size (over the columns their neighbours leave showing), or every sub-command
// menu's buttons (over their faces, whatever their widths), so that the labels of a row match.
int32_t nRowLetterCell(EPartRole role, const SIdCodedPartSize& size)
{
    const bool covered = role == EPartRole::COVERED_BUTTON;
    int32_t cell = 28;
    for (const SPlayerPart& row : kTable) {
        if (row.eRole != role || row.pcLabel == nullptr) {
            continue;
        }
        const SIdCodedPartSize own = row.size.uiWidth != 0 ? row.size : IdCodedPartSize(row.nFirst);
        if (covered && (own.uiWidth != size.uiWidth || own.uiHeight != size.uiHeight)) {
            continue;
        }
        const int32_t width = own.uiWidth - nCoveredColumnsOf(row) - 2 * kLabelInset;
        cell = std::min(cell, nFaceLetterCell(row.pcLabel, width, own.uiHeight - 2 * kLabelInset, 28));
    }
    return cell;
}

// A button's faces by state: normal, focused, pushed, refused.
struct SFaceSet {
    SFace normal;
    SFace focus;
    SFace pushed;
    SFace off;
};
// The light faces of the buttons the program letters in dark ink.
constexpr SFaceSet kLightFaces{{{238, 228, 204, 255}, {214, 200, 170, 255}},
                               {{255, 252, 240, 255}, {240, 232, 208, 255}},
                               {{196, 176, 138, 255}, {222, 204, 168, 255}},
                               {{206, 206, 202, 255}, {176, 176, 172, 255}}};

// A button's face pixel (x, y within the face of this size) in its state, the lettering's coverage at it,
// its faces the set's.
SPartColour FaceSetPixel(char state, int32_t x, int32_t y, int32_t width, int32_t height, uint8_t letter,
                         const SFaceSet& faces)
{
    const SFace& face = state == 'f' || state == 'q' ? faces.focus
                        : state == 'p'              ? faces.pushed
                        : state == 'd' || state == 'e' ? faces.off
                        : state == 'g'              ? kFaceGold
                                                       : faces.normal;
    const bool off = state == 'd' || state == 'e';
    const bool focused = state == 'f' || state == 'q' || state == 'e';
    const bool pushed = state == 'p' || state == 'q';
    // The outline, one pixel with the corners cut.
    const bool corner = (x == 0 || x == width - 1) && (y == 0 || y == height - 1);
    if (corner) {
        return kSeeThrough;
    }
    if (x == 0 || y == 0 || x == width - 1 || y == height - 1) {
        return kOutline;
    }
    // The focus frame: two pixels of light gold inside the outline.
    if (focused && (x <= 2 || y <= 2 || x >= width - 3 || y >= height - 3)) {
        return kGoldLight;
    }
    // The bevel: light above and left, dark below and right; the other way round when pushed.
    const bool upper = x == 1 || y == 1;
    const bool lower = x == width - 2 || y == height - 2;
    if (upper || lower) {
        const bool light = upper != pushed;
        return Shade(face.top, light ? 70 : -50);
    }
    SPartColour fill = BlendColour(face.top, face.bottom, y, std::max(height - 1, 1));
    const SPartColour ink = off ? kLetterOff : state == 'g' ? kLetterOnGold : kLetter;
    // A pushed face's lettering one pixel lower, as if pressed in.
    (void)pushed;
    return letter == 0 ? fill : BlendColour(fill, ink, letter, 255);
}

// A button's face pixel with the dark faces, a focused face of the given fill.
SPartColour FacePixel(char state, int32_t x, int32_t y, int32_t width, int32_t height, uint8_t letter,
                      const SFace& focus = kFaceFocus)
{
    return FaceSetPixel(state, x, y, width, height, letter, SFaceSet{kFaceNormal, focus, kFacePushed, kFaceOff});
}

// The cached lettering of each (part, size) drawn last: a part's pixels are asked one by one.
struct SLetteringCache {
    int32_t nPart = -1;
    uint16_t uiWidth = 0;
    uint16_t uiHeight = 0;
    std::vector<uint8_t> coverage;
};

const std::vector<uint8_t>& CachedLettering(int32_t part, const SIdCodedPartSize& size)
{
    thread_local SLetteringCache s_Cache;
    if (s_Cache.nPart != part || s_Cache.uiWidth != size.uiWidth || s_Cache.uiHeight != size.uiHeight) {
        s_Cache.nPart = part;
        s_Cache.uiWidth = size.uiWidth;
        s_Cache.uiHeight = size.uiHeight;
        s_Cache.coverage = PlayerPartLettering(part, size);
    }
    return s_Cache.coverage;
}

// A stand's pixel (x, y within its face of this size): a slab across the top, lit along its upper edge,
// a narrower lacquered body shaded round across its width with a gold band under the slab, and a
// darker base across the foot; see-through beside the body.
SPartColour PedestalPixel(int32_t x, int32_t y, int32_t width, int32_t height)
{
    const int32_t slab = std::max(3, height * 22 / 100);
    const int32_t base = height - std::max(3, height * 18 / 100);
    const int32_t inset = std::max(2, width * 10 / 100);
    const bool body = y >= slab && y < base;
    const int32_t left = body ? inset : 0;
    const int32_t right = body ? width - 1 - inset : width - 1;
    if (x < left || x > right) {
        return kSeeThrough;
    }
    if (x == left || x == right || y == 0 || y == height - 1 || y == slab - 1 || y == base) {
        return kOutline;
    }
    if (!body) {
        const SPartColour wood = y < slab ? SPartColour{168, 118, 66, 255} : SPartColour{112, 76, 42, 255};
        return y == 1 ? kGoldLight : wood;
    }
    if (y == slab || y == slab + 1) {
        return kGold;
    }
    // Lighter down the middle, darker toward the sides, as a rounded body.
    const int32_t span = std::max(right - left, 1);
    const int32_t off = std::abs(2 * (x - left) - span) * 100 / span;
    return Shade(SPartColour{118, 44, 30, 255}, 30 - off * 60 / 100);
}

// The command bar's plate under a room (x, y inside its face of width x height): a lacquer panel with
// rounded corners in a dark line and a gold band lit along its top, sunk below the band (darker under
// its top edge), and across its middle a gold rule between the band's sides with a lozenge at its
// centre, a dark lozenge inside it.
SPartColour CommandBarPlatePixel(int32_t x, int32_t y, int32_t width, int32_t height)
{
    const int32_t inside = shape::nInsideRounded(x, y, 0, 0, width, height, 8);
    if (inside < 0) {
        return kSeeThrough;
    }
    if (inside == 0 || inside == 4) {
        return kOutline;
    }
    if (inside < 4) {
        return inside == 1 && y < height / 2 ? kGoldLight : kGold;
    }
    const float cx = static_cast<float>(width) / 2.0f;
    const float cy = static_cast<float>(height) / 2.0f;
    const float px = static_cast<float>(x) + 0.5f;
    const float py = static_cast<float>(y) + 0.5f;
    const float diamond = std::fabs(px - cx) + std::fabs(py - cy);
    const float reach = static_cast<float>(std::min(width, height)) * 0.3f;
    if (diamond <= reach) {
        if (diamond > reach - 2.0f) {
            return kOutline;
        }
        if (diamond > reach * 0.55f) {
            return py < cy ? kGoldLight : kGold;
        }
        if (diamond > reach * 0.55f - 2.0f) {
            return kOutline;
        }
        return SPartColour{64, 18, 16, 255};
    }
    const float rule = std::fabs(py - cy);
    if (px > 10.0f && px < static_cast<float>(width) - 10.0f && rule <= 3.0f) {
        return rule > 2.0f ? kOutline : rule < 1.0f ? kGoldLight : kGold;
    }
    // The panel's field: deep lacquer, darker toward its foot, in the band's shadow under its top.
    const SPartColour field = BlendColour(SPartColour{104, 34, 26, 255}, SPartColour{58, 16, 14, 255}, y, std::max(height - 1, 1));
    return inside < 8 && y < height / 2 ? Shade(field, -(8 - inside) * 6) : field;
}

// The decide (green) and cancel (red) strips' faces: normal, focused (also pushed and focused) and
// pushed. The program letters these buttons light in a rim of their own green or red, white when
// focused, so their faces stay deep enough for the letters to read: a focused face lighter than its
// letters' rim had left the focused yes of every question a pale plate with its letter in a dark box.
// The focus's highlight shows the focused face up to 1.4 times as bright, so the green is a deep jade
// (green is the most luminous of the channels); the focused face still reads lighter than the normal
// one at its pulse's low end. A pushed button is lettered in dark ink (font colours 86 and 90), and a
// page tab chosen among its neighbours (the information window's) stays pushed: its face is a pale
// jade or rose, pressed in by its bevel, under which the ink reads.
struct SDecideFaces {
    SFace normal;
    SFace focused;
    SFace pushed;
};
constexpr SDecideFaces kGreenFaces{
    {{18, 70, 52, 255}, {10, 42, 32, 255}}, {{39, 156, 117, 255}, {28, 110, 82, 255}}, {{150, 206, 176, 255}, {118, 178, 146, 255}}};
constexpr SDecideFaces kRedFaces{
    {{132, 26, 26, 255}, {84, 15, 15, 255}}, {{232, 72, 68, 255}, {182, 44, 40, 255}}, {{238, 164, 156, 255}, {208, 122, 114, 255}}};

// The save and load lists' slot lines: the program letters them in dark ink (font colours 78 to 81), so
// their faces are light: a tan parchment, the focused line a paler, brighter one inside its gold frame
// (lighter in every channel, so that it stands out over the whole of its pulse), the pushed one a
// little deeper shaded the other way, a refused one a light grey.
constexpr int32_t kSlotLineFirst = 1378;
constexpr int32_t kSlotLineLast = 1389;
constexpr SFace kSlotLineNormal{{142, 132, 108, 255}, {136, 126, 102, 255}};
constexpr SFace kSlotLineFocus{{255, 254, 246, 255}, {250, 246, 232, 255}};
constexpr SFace kSlotLinePushed{{172, 150, 112, 255}, {196, 174, 134, 255}};
constexpr SFace kSlotLineOff{{206, 206, 202, 255}, {176, 176, 172, 255}};

// The strips' faces by kind: a decide button's green, a cancel button's red, the slot lines' parchment,
// the others' brown.
SFace StripFace(int32_t part, char state)
{
    if (part >= kSlotLineFirst && part <= kSlotLineLast) {
        return state == 'd' || state == 'e' ? kSlotLineOff
               : state == 'f' || state == 'q' ? kSlotLineFocus
               : state == 'p'                 ? kSlotLinePushed
                                              : kSlotLineNormal;
    }
    const bool green = (part >= 739 && part <= 753) || (part >= 4650 && part <= 4652);
    const bool red = (part >= 754 && part <= 768) || (part >= 4653 && part <= 4655);
    const bool focused = state == 'f' || state == 'q';
    if (state == 'd' || state == 'e') {
        return kFaceOff;
    }
    if (green || red) {
        const SDecideFaces& faces = green ? kGreenFaces : kRedFaces;
        return focused ? faces.focused : state == 'p' ? faces.pushed : faces.normal;
    }
    return focused ? kStripFaceFocus : state == 'p' ? kFacePushed : kFaceNormal;
}

// The lowest button drawn with each kind of strip (the edit views' decide, 40 high; the edit views'
// plain buttons, 32): a strip taller than that shades its face over this many
// rows from its top and keeps the lowest shade below, so that a button cutting it there still shows
// the whole plate's light-to-dark face under its label.
constexpr int32_t kLowestDecideButton = 40;
constexpr int32_t kLowestPlainButton = 32;

// A strip piece's pixel: outline, focus frame and bevel along the sides the piece has.
SPartColour StripPixel(int32_t part, char state, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const SPartSides sides = PartSides(part);
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    const int32_t left = sides.bLeft ? x : 1 << 20;
    const int32_t right = sides.bRight ? w - 1 - x : 1 << 20;
    const int32_t top = y;
    const int32_t bottom = h - 1 - y;
    const int32_t edge = std::min({left, right, top, bottom});
    const bool corner = (left == 0 || right == 0) && (top == 0 || bottom == 0);
    if (corner) {
        return kSeeThrough;
    }
    if (edge == 0) {
        return kOutline;
    }
    const bool focused = state == 'f' || state == 'q' || state == 'e';
    const bool pushed = state == 'p' || state == 'q';
    if (focused && edge <= 2) {
        return kGoldLight;
    }
    const SFace face = StripFace(part, state);
    if (edge == 1) {
        const bool upper = top == 1 || left == 1;
        return Shade(face.top, upper != pushed ? 70 : -50);
    }
    const int32_t shaded = std::min(h, bIsDecideOrCancelStrip(part) ? kLowestDecideButton : kLowestPlainButton);
    return BlendColour(face.top, face.bottom, std::min(y, shaded - 1), std::max(shaded - 1, 1));
}

// The four battle colours in the arms sheets' row order (grey, red, blue, green).
constexpr SPartColour kRowFills[4] = {{142, 146, 158, 255}, {188, 62, 50, 255}, {58, 92, 186, 255}, {66, 146, 78, 255}};

// A troop arm's roundel at u, v (from the roundel's middle, -0.5 to 0.5 across its square): a fill of
// this colour with a dark rim and, light on it, the arm's sign: none for arm 0, then by turns a spear,
// a horseshoe (cavalry), a bow and a wheel (siege weapons).
SPartColour ArmRoundelPixel(int32_t arm, const SPartColour& colour, float u, float v)
{
    const float r = std::sqrt(u * u + v * v);
    if (r > 0.47f) {
        return kSeeThrough;
    }
    if (r > 0.40f) {
        return kOutline;
    }
    bool sign = false;
    if (arm > 0) {
        switch ((arm - 1) % 4) {
        case 0:  // a spear: a shaft and its head
            sign = (std::fabs(u) < 0.05f && v > -0.2f && v < 0.3f) || (v <= -0.2f && v > -0.32f && std::fabs(u) < (v + 0.32f) * 0.9f);
            break;
        case 1:  // a horseshoe
            sign = r > 0.16f && r < 0.27f && v < 0.12f;
            break;
        case 2:  // a bow and its string
            sign = (std::fabs(std::sqrt((u + 0.12f) * (u + 0.12f) + v * v) - 0.3f) < 0.05f && u > -0.02f) ||
                   (std::fabs(u + 0.02f) < 0.035f && std::fabs(v) < 0.28f);
            break;
        default:  // a wheel: its rim and spokes
            sign = (r > 0.2f && r < 0.27f) || (r < 0.2f && (std::fabs(u) < 0.04f || std::fabs(v) < 0.04f));
            break;
        }
    }
    const SPartColour fill = Shade(colour, static_cast<int32_t>(-60.0f * (v + 0.5f)) + 20);
    return sign ? kLetter : fill;
}

// A pixel of a troop arms' icon sheet: in each square cell the roundel of the column's arm in its
// row's colour (grey, red, blue, green).
SPartColour ArmsSheetPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t cell = std::max<int32_t>(size.uiHeight / 4, 1);
    const int32_t column = x / cell;
    const int32_t rowIndex = std::min<int32_t>(y / cell, 3);
    const float u = (static_cast<float>(x % cell) + 0.5f) / static_cast<float>(cell) - 0.5f;
    const float v = (static_cast<float>(y % cell) + 0.5f) / static_cast<float>(cell) - 0.5f;
    return ArmRoundelPixel(column, kRowFills[rowIndex], u, v);
}

// The bronze of the roundels drawn alone (the cards' icons, the camps' plain signs).
constexpr SPartColour kRoundelBronze{168, 118, 60, 255};

// An arm's roundel in this colour over the whole part.
SPartColour PartRoundelPixel(int32_t arm, const SPartColour& colour, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(std::max<int32_t>(size.uiWidth, 1)) - 0.5f;
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(std::max<int32_t>(size.uiHeight, 1)) - 0.5f;
    return ArmRoundelPixel(arm, colour, u, v);
}

// A card's troop-arm icon (the large one and, in the next part, the small): the arm's roundel in
// bronze over the whole part, which the card stretches over a square.
SPartColour CardArmIconPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    // The arm of each large icon, by part from kCardArmIconFirst in steps of two.
    constexpr int32_t kArmOfIcon[18] = {0, 2, 1, 3, 4, 5, 7, 6, 10, 11, 8, 9, 17, 16, 14, 12, 15, 13};
    const int32_t index = std::clamp<int32_t>((part - kCardArmIconFirst) / 2, 0, 17);
    return PartRoundelPixel(kArmOfIcon[index], kRoundelBronze, size, x, y);
}

// The grid a war table's backdrop shows: a line every this many pixels (at half the screen, so every
// 64 on it).
constexpr int32_t kWarTableGridStep = 32;

// A message box's or the standard dialogs' background pixel: a dark outline, a two-pixel gold rim, a
// light bevel line inside it and a fill of the box's kind that darkens toward the bottom; a dialog
// background's fill by its state letter ('s' slate, 'f' the war table's olive with its grid lines a
// little lighter, 'w' plum, which the negotiation with an ordinary counterpart shows over the map).
SPartColour BoxPixel(EPartRole role, char state, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t edge = std::min({x, y, size.uiWidth - 1 - x, size.uiHeight - 1 - y});
    if (edge == 0) {
        return kOutline;
    }
    if (edge <= 2) {
        return kGold;
    }
    const SFace fill = role == EPartRole::NARRATION_WINDOW  ? SFace{{34, 40, 62, 255}, {18, 22, 38, 255}}
                       : role == EPartRole::YES_NO_BOX      ? SFace{{92, 62, 36, 255}, {54, 34, 20, 255}}
                       : role != EPartRole::DIALOG_BACKDROP ? SFace{{40, 70, 52, 255}, {22, 42, 30, 255}}
                       : state == 'f'                       ? SFace{{66, 88, 40, 255}, {30, 42, 18, 255}}
                       : state == 'w'                       ? SFace{{88, 48, 74, 255}, {42, 22, 36, 255}}
                                                            : SFace{{88, 88, 92, 255}, {44, 44, 48, 255}};
    if (edge == 3) {
        return Shade(fill.top, 50);
    }
    SPartColour c = BlendColour(fill.top, fill.bottom, y, std::max(size.uiHeight - 1, 1));
    c.a = fill.top.a;
    if (role == EPartRole::DIALOG_BACKDROP && state == 'f' && (x % kWarTableGridStep == 0 || y % kWarTableGridStep == 0)) {
        return Shade(c, 14);
    }
    return c;
}

// The online battle's matching background's pixel (MATCHING_BACKDROP), over the whole screen: the
// player's blue on the left and the other side's red on the right, each darker toward the foot,
// meeting along a slanted seam that glows gold, the whole darkened toward the corners so that the
// indicator and the narration in the middle stand out.
SPartColour MatchingBackdropPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const double w = std::max<int32_t>(size.uiWidth, 1);
    const double h = std::max<int32_t>(size.uiHeight, 1);
    const double u = (x + 0.5) / w;
    const double v = (y + 0.5) / h;
    // The seam runs from 56 % across at the top to 44 % at the foot; its distance in pixels.
    const double seam = 0.56 - 0.12 * v;
    const double d = (u - seam) * w;
    const int32_t down = static_cast<int32_t>(v * 255.0);
    const SPartColour side = d < 0.0 ? BlendColour(SPartColour{34, 58, 118, 255}, SPartColour{12, 18, 46, 255}, down, 255)
                                     : BlendColour(SPartColour{118, 34, 32, 255}, SPartColour{42, 12, 14, 255}, down, 255);
    const double glow = std::exp(-std::abs(d) / (0.02 * w)) * 0.85;
    SPartColour c = BlendColour(side, kGoldLight, static_cast<int32_t>(glow * 255.0), 255);
    const double r2 = (u - 0.5) * (u - 0.5) * 4.0 + (v - 0.5) * (v - 0.5) * 4.0;
    const int32_t dim = static_cast<int32_t>(std::min(r2, 2.0) * 0.3 * 255.0);
    c = BlendColour(c, SPartColour{0, 0, 0, 255}, dim, 255);
    c.a = 255;
    return c;
}

// A check box's pixel: corners cut, a dark outline, a light box (grey when refused) and, when checked,
// a dark green tick from the lower left to the upper right.
SPartColour CheckBoxPixel(char state, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    const int32_t edge = std::min({x, y, w - 1 - x, h - 1 - y});
    if ((x == 0 || x == w - 1) && (y == 0 || y == h - 1)) {
        return kSeeThrough;
    }
    if (edge <= 1) {
        return kOutline;
    }
    if (state == 'c') {
        // The tick: a short stroke down to its foot at (0.4, 0.75) and a long one up to (0.8, 0.25).
        const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        const auto near = [u, v](float x0, float y0, float x1, float y1) {
            const float dx = x1 - x0;
            const float dy = y1 - y0;
            const float t = std::clamp(((u - x0) * dx + (v - y0) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
            const float ex = x0 + t * dx - u;
            const float ey = y0 + t * dy - v;
            return std::sqrt(ex * ex + ey * ey) < 0.09f;
        };
        if (near(0.22f, 0.5f, 0.42f, 0.74f) || near(0.42f, 0.74f, 0.8f, 0.24f)) {
            return SPartColour{34, 110, 48, 255};
        }
    }
    const SPartColour fill = state == 'd' ? SPartColour{150, 150, 150, 255} : SPartColour{236, 226, 196, 255};
    return edge == 2 ? Shade(fill, -40) : fill;
}

// A slider fill's pixel: see-through above and below the track, a gold band lit along its top over it.
SPartColour SliderFillPixel(const SIdCodedPartSize& size, int32_t y)
{
    constexpr int32_t kTrackTop = 8;
    const int32_t bottom = std::max(size.uiHeight - kTrackTop, kTrackTop + 1);
    if (y < kTrackTop || y >= bottom) {
        return kSeeThrough;
    }
    if (y == kTrackTop) {
        return kGoldLight;
    }
    if (y == bottom - 1) {
        return Shade(kGold, -70);
    }
    return BlendColour(kGold, Shade(kGold, -50), y - kTrackTop, std::max(bottom - kTrackTop - 1, 1));
}

// A list header's column-title base piece: a dark outline, a gold rim along the top and the bottom
// and along the end a piece has ('l' its left, 'r' its right; the middle none), and a light fill lit
// from above, so that the titles' dark letters read on it.
SPartColour ListHeaderBasePixel(bool nameColumn, char piece, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    constexpr int32_t kFar = 1 << 20;
    const int32_t toEnd = piece == 'l' ? x : piece == 'r' ? w - 1 - x : kFar;
    const int32_t edge = std::min({toEnd, y, h - 1 - y});
    if (SPartColour band{}; bGoldBandPixel(edge, &band)) {
        return band;
    }
    const SPartColour top = nameColumn ? SPartColour{240, 220, 168, 255} : SPartColour{246, 236, 206, 255};
    const SPartColour bottom = nameColumn ? SPartColour{212, 182, 122, 255} : SPartColour{222, 204, 160, 255};
    return BlendColour(top, bottom, y - 3, std::max(h - 7, 1));
}

// A list header's cursor frame piece ('l', 'm', 'r'; upper case pressed): a dark outline and a band
// inside it along the top, the bottom and the piece's end, amber when the pointer rests on the title
// (it reads on the light title bases), red and a pixel thicker while it is pressed; see-through
// within, so that the title and its base show.
SPartColour ListCursorFramePixel(char piece, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    const bool pressed = piece >= 'A' && piece <= 'Z';
    const char end = pressed ? static_cast<char>(piece - 'A' + 'a') : piece;
    constexpr int32_t kFar = 1 << 20;
    const int32_t toEnd = end == 'l' ? x : end == 'r' ? w - 1 - x : kFar;
    const int32_t edge = std::min({toEnd, y, h - 1 - y});
    if (edge == 0) {
        return kOutline;
    }
    if (pressed) {
        return edge <= 2 ? SPartColour{204, 60, 36, 255} : edge == 3 ? SPartColour{120, 30, 20, 255} : kSeeThrough;
    }
    return edge == 1 ? SPartColour{220, 140, 44, 255} : edge == 2 ? SPartColour{160, 92, 26, 255} : kSeeThrough;
}

// A line cursor's frame piece (kLineCursorFirst on: normal, highlighted and pressed, nine pieces
// each, rows of three from the top left): along the frame's outside only, a dark outline, a band of
// three rows (gold, amber for a highlighted line, red while pressed) and a dark inner line; see-through
// within, so that the line shows, and the same in every row and column of a side piece, so that
// stretched along the line it shows no seam.
SPartColour LineCursorFramePixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t kind = (part - kLineCursorFirst) / kNinePieces;
    const int32_t piece = (part - kLineCursorFirst) % kNinePieces;
    const int32_t column = piece % 3;
    const int32_t row = piece / 3;
    constexpr int32_t kFar = 1 << 20;
    const int32_t toSide = std::min({column == 0 ? x : kFar, column == 2 ? size.uiWidth - 1 - x : kFar,
                                     row == 0 ? y : kFar, row == 2 ? size.uiHeight - 1 - y : kFar});
    constexpr SPartColour kBand[3][2] = {{{244, 204, 96, 255}, {196, 140, 44, 255}},
                                         {{236, 164, 60, 255}, {176, 104, 32, 255}},
                                         {{214, 72, 44, 255}, {140, 36, 24, 255}}};
    if (toSide == 0 || toSide == 4) {
        return kOutline;
    }
    return toSide < 4 ? kBand[kind][toSide == 3 ? 1 : 0] : kSeeThrough;
}

// A list frame piece's pixel (546 the top left, rows of three): a dark outline, a gold rim lit on its
// inner row, a dark inner line and a dark panel, along the sides the piece has; the middle pieces'
// fill is the same in every row and column, so that tiled and stretched they show no seam.
SPartColour ListFramePixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t piece = part - 546;
    const int32_t column = piece % 3;
    const int32_t row = piece / 3;
    constexpr int32_t kFar = 1 << 20;
    const int32_t toSide = std::min({column == 0 ? x : kFar, column == 2 ? size.uiWidth - 1 - x : kFar,
                                     row == 0 ? y : kFar, row == 2 ? size.uiHeight - 1 - y : kFar});
    constexpr SPartColour kFill{40, 28, 20, 255};
    switch (toSide) {
    case 0:
        return kOutline;
    case 1:
        return kGold;
    case 2:
        return kGoldLight;
    case 3:
        return Shade(kGold, -70);
    case 4:
        return kOutline;
    case 5:
        return Shade(kFill, 20);
    default:
        return kFill;
    }
}

// A thin line's piece ('l', 'm', 'r' across, 't', 'm', 'b' down): a gold line over a dark one in the
// middle of the piece's thickness, see-through beside them; an end piece fades out toward its end.
SPartColour ListLinePixel(char piece, bool down, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t across = down ? x : y;
    const int32_t thickness = down ? size.uiWidth : size.uiHeight;
    const int32_t along = down ? y : x;
    const int32_t length = down ? size.uiHeight : size.uiWidth;
    const int32_t line = thickness / 2 - 1;
    if (across != line && across != line + 1) {
        return kSeeThrough;
    }
    SPartColour c = across == line ? kGold : kOutline;
    const int32_t fromEnd = piece == 'l' || piece == 't' ? along : piece == 'r' || piece == 'b' ? length - 1 - along : -1;
    if (fromEnd >= 0) {
        c.a = static_cast<uint8_t>(60 + 195 * fromEnd / std::max(length - 1, 1));
    }
    return c;
}

// A narration bar piece's pixel: a light line along the top over a dark one, then a dark blue fill that
// grows darker and less see-through toward the bottom; every column alike, so that the stretched
// middle joins its ends without a seam.
SPartColour NarrationBarPixel(const SIdCodedPartSize& size, int32_t y)
{
    if (y == 0) {
        return SPartColour{104, 120, 156, 255};
    }
    if (y == 1) {
        return SPartColour{10, 12, 20, 255};
    }
    const int32_t whole = std::max(size.uiHeight - 3, 1);
    SPartColour c = BlendColour(SPartColour{24, 30, 50, 255}, SPartColour{8, 10, 18, 255}, y - 2, whole);
    c.a = static_cast<uint8_t>(228 + 24 * std::min(y - 2, whole) / whole);
    return c;
}

// The event result window's pixel, in the window's own pixels: its title stands centred in (161, 44,
// 200, 20) and its lines in (61, 122, 400, 254).
SPartColour ResultWindowPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const auto inside = [x, y](int32_t left, int32_t top, int32_t right, int32_t bottom) {
        return shape::nInside(x, y, left, top, right, bottom);
    };
    // The title's plate, a deep red in a gold line.
    if (const int32_t plate = inside(131, 36, 391, 72); plate >= 0) {
        return plate == 0 ? kOutline : plate == 1 ? kGold : BlendColour(SPartColour{112, 42, 32, 255}, SPartColour{70, 24, 18, 255}, y - 36, 35);
    }
    // The rule under the title, fading toward its ends.
    if ((y == 96 || y == 97) && x >= 40 && x < size.uiWidth - 40) {
        SPartColour c = y == 96 ? kGold : kOutline;
        c.a = static_cast<uint8_t>(std::min(255, 60 + 6 * std::min(x - 40, size.uiWidth - 41 - x)));
        return c;
    }
    const int32_t edge = std::min({x, y, size.uiWidth - 1 - x, size.uiHeight - 1 - y});
    if (edge == 0 || edge == 4) {
        return kOutline;
    }
    if (edge <= 2) {
        return edge == 1 ? kGold : kGoldLight;
    }
    if (edge == 3) {
        return Shade(kGold, -70);
    }
    const SPartColour fill = BlendColour(SPartColour{50, 38, 30, 255}, SPartColour{28, 20, 16, 255}, y, size.uiHeight - 1);
    // The well the lines stand in, a shade darker inside a dark line.
    if (const int32_t well = inside(45, 112, size.uiWidth - 45, 392); well >= 0) {
        return well == 0 ? kOutline : Shade(fill, -12);
    }
    return fill;
}

// A pixel of the online name window's background, drawn at half the window's 680 x 552: an outline, a
// gold rim and a dark slate fill, and the sunken field round the name's place (259, 480, 160 x 20 in
// the window; 248, 472, 180 x 36 with its rim), a dark well in a gold line.
SPartColour NameWindowPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t edge = std::min({x, y, size.uiWidth - 1 - x, size.uiHeight - 1 - y});
    if (edge == 0) {
        return kOutline;
    }
    if (edge <= 2) {
        return edge == 1 ? kGold : Shade(kGold, -70);
    }
    if (const int32_t field = shape::nInside(x, y, 124, 236, 214, 254); field >= 0) {
        return field == 0 ? kGold : field == 1 ? kOutline : SPartColour{14, 14, 22, 255};
    }
    return BlendColour(SPartColour{48, 52, 72, 255}, SPartColour{26, 28, 42, 255}, y, size.uiHeight - 1);
}

// A pixel of the connecting indicator's picture `lit` (0..11): twelve dots round the middle, dot 0 at
// the top and the others clockwise, on a dark see-through disc; the picture's dot lit gold-white, the
// two before it fading from gold, the rest dim. Edges are softened over one pixel.
SPartColour ConnectIndicatorPixel(int32_t lit, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    constexpr int32_t kDots = 12;
    constexpr float kPi = 3.14159265f;
    const float cx = (static_cast<float>(size.uiWidth) - 1.0f) / 2.0f;
    const float cy = (static_cast<float>(size.uiHeight) - 1.0f) / 2.0f;
    const float half = std::min(cx, cy);
    const float ring = half * 0.68f;
    const float dot = half * 0.13f;
    const auto cover = [](float inside) { return std::clamp(inside + 0.5f, 0.0f, 1.0f); };
    const float fx = static_cast<float>(x) - cx;
    const float fy = static_cast<float>(y) - cy;
    const float disc = cover(half * 0.96f - std::sqrt(fx * fx + fy * fy));
    // The dot nearest this pixel (by angle, 0 at the top, growing clockwise on the screen).
    const float angle = std::atan2(fx, -fy);
    const int32_t k = (static_cast<int32_t>(std::lround(angle / (2.0f * kPi / kDots))) % kDots + kDots) % kDots;
    const float a = static_cast<float>(k) * 2.0f * kPi / kDots;
    const float dx = fx - ring * std::sin(a);
    const float dy = fy + ring * std::cos(a);
    const float spot = cover(dot - std::sqrt(dx * dx + dy * dy));
    const int32_t behind = (lit - k + kDots) % kDots;
    const SPartColour colour = behind == 0   ? SPartColour{255, 244, 204, 255}
                               : behind == 1 ? SPartColour{226, 184, 96, 255}
                               : behind == 2 ? SPartColour{150, 118, 70, 255}
                                             : SPartColour{84, 88, 104, 255};
    const SPartColour ground{16, 18, 28, static_cast<uint8_t>(std::lround(disc * 150.0f))};
    if (spot <= 0.0f) {
        return ground;
    }
    // The dot over the disc: its colour mixed in by its coverage, opaque where it covers.
    const auto amount = static_cast<int32_t>(std::lround(spot * 255.0f));
    SPartColour out = MixColour(SPartColour{ground.r, ground.g, ground.b, 255}, colour, amount, 255, EMixRounding::NEAREST);
    out.a = static_cast<uint8_t>(std::max<int32_t>(ground.a, amount));
    return out;
}

// A pixel of the slider track's piece (0 the left end, 1 the middle, 2 the right end): a dark outline
// and a gold line inside it round the fill's rows, the ends' outer corners cut.
SPartColour SliderTrackPixel(int32_t piece, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    constexpr int32_t kFillTop = 8;
    constexpr int32_t kRim = 2;
    const int32_t fillBottom = std::max(size.uiHeight - kFillTop, kFillTop + 1);
    const int32_t top = kFillTop - kRim;
    const int32_t bottom = fillBottom + kRim;
    if (y < top || y >= bottom) {
        return kSeeThrough;
    }
    // How far the pixel lies inside the rim's outer edge, across the bar and along it at an end.
    int32_t depth = std::min(y - top, bottom - 1 - y);
    const int32_t along = piece == 0 ? x : piece == 2 ? size.uiWidth - 1 - x : kRim;
    if (along == 0 && depth == 0) {
        return kSeeThrough;
    }
    depth = std::min(depth, along);
    return depth == 0 ? kOutline : depth == 1 ? kGold : kSeeThrough;
}

// A pixel of the start-up dialogs' title decoration: a ribbon across the rows the caption plate
// covers, a gold line along its top and bottom, its ends cut as swallow tails; see-through round it.
SPartColour TitleDecorationPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    // The ribbon's rows at the part's 22 rows (the plate over rows 4 to 14), scaled to its height.
    const int32_t top = size.uiHeight * 5 / 22;
    const int32_t bottom = size.uiHeight * 14 / 22;
    if (y < top || y >= bottom) {
        return kSeeThrough;
    }
    // The tails: a notch from each end towards the ribbon's middle row.
    const int32_t middle = (top + bottom) / 2;
    const int32_t notch = std::max<int32_t>(size.uiWidth / 30, 1) - std::abs(y - middle) * 2 / 3;
    const int32_t fromEnd = std::min(x, size.uiWidth - 1 - x) - size.uiWidth / 22;
    if (fromEnd < 0 || fromEnd < notch) {
        return kSeeThrough;
    }
    if (y == top || y == bottom - 1) {
        return kGold;
    }
    return BlendColour(SPartColour{128, 40, 28, 255}, SPartColour{72, 20, 14, 255}, y - top, std::max(bottom - top - 1, 1));
}

// The city kind (0..5) whose mark (or, in a city list, picture) part is.
int32_t nCityKindOf(int32_t part)
{
    for (int32_t kind = 0; kind < kCityKindCount; ++kind) {
        if (kCityKindPart[kind] == part || kCityPicturePart[kind] == part) {
            return kind;
        }
    }
    return 0;
}

// A warning mark's pixel: a red plate with its bevel, the label in light ink.
SPartColour WarningPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    if ((x == 0 || x == w - 1) && (y == 0 || y == h - 1)) {
        return kSeeThrough;
    }
    if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
        return kOutline;
    }
    constexpr SFace kRed{{178, 46, 36, 255}, {112, 24, 20, 255}};
    if (x == 1 || y == 1 || x == w - 2 || y == h - 2) {
        return Shade(kRed.top, x == 1 || y == 1 ? 60 : -50);
    }
    const std::vector<uint8_t>& letters = CachedLettering(part, size);
    const size_t at = static_cast<size_t>(y) * w + x;
    const uint8_t letter = at < letters.size() ? letters[at] : 0;
    return BlendColour(BlendColour(kRed.top, kRed.bottom, y, std::max(h - 1, 1)), kLetter, letter, 255);
}

// An empty portrait's pixel: a dark field lit a little toward its top, a thin line round it, and in
// its middle a head over shoulders in a grey that says nobody is there.
SPartColour EmptyPortraitPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t edge = std::min({x, y, size.uiWidth - 1 - x, size.uiHeight - 1 - y});
    if (edge == 0) {
        return SPartColour{86, 90, 104, 255};
    }
    const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size.uiWidth) - 0.5f;
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size.uiHeight);
    // The head: an ellipse a third of the width across; the shoulders: half an ellipse at the bottom.
    const float hu = u / 0.19f;
    const float hv = (v - 0.4f) / 0.17f;
    const float su = u / 0.42f;
    const float sv = (v - 1.02f) / 0.36f;
    if (hu * hu + hv * hv < 1.0f || (su * su + sv * sv < 1.0f && v > 0.66f)) {
        return BlendColour(SPartColour{132, 136, 148, 255}, SPartColour{96, 100, 112, 255}, y, std::max(size.uiHeight - 1, 1));
    }
    return BlendColour(SPartColour{50, 54, 70, 255}, SPartColour{28, 30, 42, 255}, y, std::max(size.uiHeight - 1, 1));
}

}  // namespace player_parts_cpp

const std::vector<uint8_t>& KeptLettering(int32_t part, const SIdCodedPartSize& size,
                                          const std::function<std::vector<uint8_t>()>& letter)
{
    struct SCache {
        int32_t nPart = -1;
        uint16_t uiWidth = 0;
        uint16_t uiHeight = 0;
        std::vector<uint8_t> coverage;
    };
    thread_local SCache s_Cache;
    if (s_Cache.nPart != part || s_Cache.uiWidth != size.uiWidth || s_Cache.uiHeight != size.uiHeight) {
        s_Cache = SCache{part, size.uiWidth, size.uiHeight, letter()};
    }
    return s_Cache.coverage;
}

SPartColour OutlinedInkPixel(const std::vector<uint8_t>& coverage, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace player_parts_cpp;
    const auto at = [&](int32_t px, int32_t py) -> uint8_t {
        if (px < 0 || py < 0 || px >= size.uiWidth || py >= size.uiHeight) {
            return 0;
        }
        const size_t i = static_cast<size_t>(py) * size.uiWidth + px;
        return i < coverage.size() ? coverage[i] : 0;
    };
    const uint8_t ink = at(x, y);
    if (ink >= 96) {
        return BlendColour(kOutline, kLetter, ink, 255);
    }
    uint8_t around = 0;
    for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) {
            around = std::max(around, at(x + dx, y + dy));
        }
    }
    return around >= 96 ? kOutline : kSeeThrough;
}

namespace player_parts_cpp {

// Digits' pixel: the part's width shared into one cell for each of the digits, each cell's digit in
// light ink as tall as the cell allows, outlined dark so that it reads over a gauge's bar and its
// groove, or a button's face, alike; see-through elsewhere.
SPartColour DigitsPixel(const char* digits, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    struct SCache {
        std::string strDigits;
        uint16_t uiWidth = 0;
        uint16_t uiHeight = 0;
        std::vector<uint8_t> coverage;
    };
    thread_local SCache s_Cache;
    if (s_Cache.strDigits != digits || s_Cache.uiWidth != size.uiWidth || s_Cache.uiHeight != size.uiHeight) {
        s_Cache = SCache{digits, size.uiWidth, size.uiHeight,
                         std::vector<uint8_t>(static_cast<size_t>(size.uiWidth) * size.uiHeight, 0)};
        font_builder::IGlyphPainter* painter = pcLabelPainter();
        const auto count = static_cast<int32_t>(std::strlen(digits));
        const int32_t cell = count > 0 ? size.uiWidth / count : 0;
        if (painter != nullptr && cell >= 4 && size.uiHeight >= 6) {
            std::vector<uint8_t> digit(static_cast<size_t>(cell) * size.uiHeight, 0);
            for (int32_t d = 0; d < count; ++d) {
                const char text[2] = {digits[d], 0};
                // A half-width digit is half its cell's height wide: the tallest that fits the cell.
                font_builder::LetterLine(*painter, text, std::min<int32_t>(size.uiHeight, 2 * cell), cell, size.uiHeight,
                                         digit.data());
                for (int32_t row = 0; row < size.uiHeight; ++row) {
                    std::copy_n(digit.begin() + static_cast<std::ptrdiff_t>(row) * cell, cell,
                                s_Cache.coverage.begin() + static_cast<std::ptrdiff_t>(row) * size.uiWidth + d * cell);
                }
            }
        }
    }
    return OutlinedInkPixel(s_Cache.coverage, size, x, y);
}

// An arrowhead's pixel: a gold triangle with a dark outline pointing toward direction ('l', 'r', 'u' or
// 'd'), its tip at that side's middle and its base across the part near the other side; shift moves it
// along the way it points; see-through round it.
SPartColour ArrowPixel(char direction, const SIdCodedPartSize& size, int32_t x, int32_t y, int32_t shift = 0)
{
    const bool across = direction == 'l' || direction == 'r';
    // In pixels: along the way it points from the part's back edge, and aside from its middle line.
    const float length = static_cast<float>(across ? size.uiWidth : size.uiHeight);
    const float breadth = static_cast<float>(across ? size.uiHeight : size.uiWidth);
    float along = static_cast<float>(across ? x : y) + 0.5f - static_cast<float>(shift);
    if (direction == 'l' || direction == 'u') {
        along = length - along;
    }
    const float aside = std::fabs(static_cast<float>(across ? y : x) + 0.5f - breadth / 2.0f);
    // The base a tenth of the way in, the point a tenth short of the far edge; the base spans
    // nine tenths of the part's breadth.
    const float base = length * 0.1f;
    const float point = length * 0.9f;
    const float half = breadth * 0.45f;
    if (along < base || along > point) {
        return kSeeThrough;
    }
    const float reach = half * (point - along) / std::max(point - base, 1.0f);
    if (aside > reach) {
        return kSeeThrough;
    }
    // The outline, a pixel wide: along the base, and within a pixel of the slanted sides (measured
    // square to them).
    const float slope = half / std::max(point - base, 1.0f);
    if (along < base + 1.0f || reach - aside < std::sqrt(1.0f + slope * slope)) {
        return kOutline;
    }
    return BlendColour(kGoldLight, kGold, static_cast<int32_t>(100.0f * aside / std::max(half, 1.0f)), 100);
}

// A pixel of the unit icon's plate sheet: plates 28 wide, two for each colour in the arms sheets' row
// order, the first plain, the second lit (a fort's effect reaches the unit): a rounded plate with a
// dark outline, a bevel and a fill of the colour, lit plates lighter inside a gold rim.
SPartColour UnitPlatesPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    constexpr int32_t kPlate = 28;
    const int32_t plate = x / kPlate;
    const int32_t colour = std::min<int32_t>(plate / 2, 3);
    const bool lit = plate % 2 == 1;
    const int32_t px = x % kPlate;
    const int32_t w = std::min<int32_t>(kPlate, size.uiWidth - plate * kPlate);
    const int32_t h = size.uiHeight;
    const int32_t edge = std::min({px, y, w - 1 - px, h - 1 - y});
    const bool corner = (px < 2 || px > w - 3) && (y < 2 || y > h - 3) && (px == 0 || px == w - 1 || y == 0 || y == h - 1);
    if (corner) {
        return kSeeThrough;
    }
    if (edge == 0) {
        return kOutline;
    }
    if (lit && edge <= 2) {
        return edge == 1 ? kGoldLight : kGold;
    }
    const SPartColour fill = Shade(kRowFills[colour], lit ? 40 : -10);
    if (edge == 1) {
        return Shade(fill, 60);
    }
    return BlendColour(Shade(fill, 20), Shade(fill, -40), y, std::max(h - 1, 1));
}

// A pixel of the council's combo marker: a gold aura that is strongest at the picture's left, right
// and top sides and fades to see-through a fifth of the way in, and the label lettered in light ink
// with a dark outline across a gold band at the bottom.
SPartColour ComboMarkerPixel(const SPlayerPart& row, int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    const int32_t band = std::max<int32_t>(h / 5, 10);
    if (y >= h - band) {
        const int32_t by = y - (h - band);
        thread_local SLetteringCache s_Band;
        if (s_Band.nPart != part || s_Band.uiWidth != w || s_Band.uiHeight != band) {
            s_Band.nPart = part;
            s_Band.uiWidth = static_cast<uint16_t>(w);
            s_Band.uiHeight = static_cast<uint16_t>(band);
            s_Band.coverage = LetterFace(row.pcLabel, w, band);
        }
        const std::vector<uint8_t>& letters = s_Band.coverage;
        const size_t at = static_cast<size_t>(by) * w + x;
        const uint8_t ink = at < letters.size() ? letters[at] : 0;
        if (by == 0 || by == band - 1 || x == 0 || x == w - 1) {
            return kOutline;
        }
        const SPartColour fill = BlendColour(kGoldLight, kGold, by, band);
        return ink == 0 ? fill : BlendColour(fill, kOutline, ink, 255);
    }
    const int32_t reach = std::max<int32_t>(std::min(w, h) / 5, 3);
    const int32_t edge = std::min({x, y, w - 1 - x});
    if (edge >= reach) {
        return kSeeThrough;
    }
    const uint8_t alpha = static_cast<uint8_t>(230 * (reach - edge) / reach);
    return SPartColour{kGoldLight.r, kGoldLight.g, kGoldLight.b, alpha};
}

// A pixel of a unit's status icon: a rounded plate with a dark outline and a light sign; the special
// attack's (part 5055) a blade raised over a hilt on red, the fort's effect a tower of three merlons
// on amber (the unit's first mode, part 5040), blue (its second, 5041) or green.
SPartColour StatusMarkPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    const int32_t edge = std::min({x, y, w - 1 - x, h - 1 - y});
    if ((x == 0 || x == w - 1) && (y == 0 || y == h - 1)) {
        return kSeeThrough;
    }
    if (edge == 0) {
        return kOutline;
    }
    const bool attack = part == 5055;
    const SPartColour plate = attack ? SPartColour{176, 52, 40, 255}
                              : part == 5040 ? SPartColour{168, 112, 36, 255}
                              : part == 5041 ? SPartColour{58, 92, 186, 255}
                                             : SPartColour{58, 138, 72, 255};
    // The sign in the plate's units (0..1 across and down).
    const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
    bool sign = false;
    if (attack) {
        // The blade from the point at the top to the guard, the guard across, the hilt below.
        const float half = 0.09f * std::clamp((v - 0.15f) / 0.2f, 0.0f, 1.0f);
        sign = (v >= 0.15f && v < 0.62f && std::fabs(u - 0.5f) <= half + 0.02f) ||
               (v >= 0.62f && v < 0.72f && std::fabs(u - 0.5f) < 0.26f) ||
               (v >= 0.72f && v < 0.88f && std::fabs(u - 0.5f) < 0.06f);
    } else {
        // The tower's body and its three merlons over it.
        const bool body = v >= 0.4f && v < 0.86f && u >= 0.3f && u < 0.7f;
        const bool merlon = v >= 0.16f && v < 0.4f && u >= 0.26f && u < 0.74f &&
                            static_cast<int32_t>((u - 0.26f) / 0.16f) % 2 == 0;
        const bool door = v >= 0.64f && u >= 0.44f && u < 0.56f;
        sign = (body || merlon) && !door;
    }
    if (sign) {
        return kLetter;
    }
    return edge == 1 ? Shade(plate, 60) : BlendColour(Shade(plate, 20), Shade(plate, -40), y, std::max(h - 1, 1));
}

// The word of the scene a plan's card shows: the command bars' battle plans are named by it.
const char* pszPlanSceneWord(int32_t plan)
{
    static const char* const kWords[] = {"Fire", "Flood", "Ambush", "Night", "Rocks", "Letter", "Spy",
                                         "Gold", "Pact", "Array", "Wall", "Storm", "Ships", "Map"};
    return kWords[std::min(static_cast<size_t>(ePlanSceneOf(plan)), std::size(kWords) - 1)];
}

}  // namespace player_parts_cpp

// The word of what a plan does, as kPlanExplanations says it: the strategy map's plans (0 to 9, 20 to
// 24), which the plan box's plate names, and the battle plans (10 to 19, 30 to 34), which the command
// bars name (a scene's word said nothing of the plan: "Fire" for the plan that rouses the units,
// "Array" for the ambush). A number the rules give no effect keeps its card's scene word.
const char* pszPlanWorkWord(int32_t plan)
{
    using namespace player_parts_cpp;
    static const char* const kWords[] = {"Recruit", "Defect", "Skim",    "Troops", "Convoys", "Rations", "Blockade",
                                         "Amity",   "Seal",   "Fame",    "Silence", "Sight",  "Ambush",  "Fortify",
                                         "Refill",  "Regroup", "Pin",    "Rouse",  "Slow",    "Cut off"};
    static const char* const kLaterWords[] = {"Wounds", "Builders", "Weaken", "Setback", "Shutdown"};
    static const char* const kBattleWords[] = {"Repel", "Breach", "Command", "Heal", "Pursue"};
    if (plan >= 0 && plan < static_cast<int32_t>(std::size(kWords))) {
        return kWords[plan];
    }
    if (plan >= 20 && plan < 20 + static_cast<int32_t>(std::size(kLaterWords))) {
        return kLaterWords[plan - 20];
    }
    if (plan >= 30 && plan < 30 + static_cast<int32_t>(std::size(kBattleWords))) {
        return kBattleWords[plan - 30];
    }
    return pszPlanSceneWord(plan);
}

std::vector<uint8_t> PlanWordLettering(const char* word, const SIdCodedPartSize& rowSize)
{
    return player_parts_cpp::LetterFace(word, rowSize.uiWidth - 4, rowSize.uiHeight - 4);
}

namespace player_parts_cpp {

// A pixel of a sheet of plan names in rows rows (each the part's height over rows), row r naming plan
// planOfRow(r): a plain face lettered with the plan's word, wordOfPlan(plan).
SPartColour PlanWordSheetPixel(const SIdCodedPartSize& size, int32_t rows, int32_t (*planOfRow)(int32_t),
                               const char* (*wordOfPlan)(int32_t), int32_t x, int32_t y)
{
    const int32_t rowHeight = std::max<int32_t>(size.uiHeight / std::max(rows, 1), 1);
    const char* word = wordOfPlan(planOfRow(y / rowHeight));
    // Each word's lettering over a whole row, made once for the row's size.
    thread_local std::map<std::tuple<const char*, uint32_t, int32_t>, std::vector<uint8_t>> s_Words;
    const auto key = std::make_tuple(word, size.uiWidth, rowHeight);
    auto found = s_Words.find(key);
    if (found == s_Words.end()) {
        found = s_Words.emplace(key, PlanWordLettering(word, {size.uiWidth, static_cast<uint16_t>(rowHeight)})).first;
    }
    const int32_t fx = x - 2;
    const int32_t fy = y % rowHeight - 2;
    const bool inside = fx >= 0 && fy >= 0 && fx < size.uiWidth - 4 && fy < rowHeight - 4;
    const uint8_t ink = inside ? found->second[static_cast<size_t>(fy) * (size.uiWidth - 4) + fx] : 0;
    return FacePixel('n', x, y % rowHeight, size.uiWidth, rowHeight, ink);
}

// The plan a row of a command bar's plan-name sheet names: rows 0 to 9 plans 10 to 19, from row 10
// plan row + 20, as the bars take a plan's row (plan - 10 below 30, plan - 20 from 30 on). The plan
// box's name plates are its first ten plans' and then plans 20 to 24's.
int32_t nPlanOfBarSheetRow(int32_t row) { return row < 10 ? row + 10 : row + 20; }
int32_t nPlanPlatePlan(int32_t row) { return row < 10 ? row : row + 10; }

// A pixel of a bottom decoration under buttons buttons (1 to 3): the band and its beds, in the
// frame's 360 x 88 band's units scaled to the part.
SPartColour ButtonBandPixel(int32_t buttons, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    // The button slots' left edges in the band (76 wide, from 7 down, 56 high), by count.
    constexpr int32_t kSlots[3][3] = {{142, 0, 0}, {107, 177, 0}, {72, 142, 212}};
    constexpr float kBandWidth = 360.0f;
    constexpr float kBandHeight = 88.0f;
    const float bx = (static_cast<float>(x) + 0.5f) * kBandWidth / static_cast<float>(std::max<int32_t>(size.uiWidth, 1));
    const float by = (static_cast<float>(y) + 0.5f) * kBandHeight / static_cast<float>(std::max<int32_t>(size.uiHeight, 1));
    const float pixel = kBandHeight / static_cast<float>(std::max<int32_t>(size.uiHeight, 1));
    const int32_t count = std::clamp(buttons, 1, 3);
    for (int32_t i = 0; i < count; ++i) {
        const float left = static_cast<float>(kSlots[count - 1][i]) - 3.0f;
        const float right = left + 82.0f;
        if (bx >= left && bx < right && by >= 4.0f && by < 66.0f) {
            const bool rim = bx < left + pixel || bx >= right - pixel || by < 4.0f + pixel || by >= 66.0f - pixel;
            return rim ? kGold : SPartColour{22, 14, 8, 255};
        }
    }
    if (by < 12.0f || by >= 78.0f) {
        return kSeeThrough;
    }
    // The band fades out over its last fifth at either end.
    const float end = std::min(bx, kBandWidth - bx) / (kBandWidth * 0.2f);
    SPartColour c = by < 12.0f + pixel * 1.5f || by >= 78.0f - pixel * 1.5f
                        ? kGold
                        : BlendColour(SPartColour{78, 54, 32, 255}, SPartColour{44, 28, 16, 255},
                                static_cast<int32_t>(by - 12.0f), 66);
    c.a = static_cast<uint8_t>(255.0f * std::clamp(end, 0.0f, 1.0f));
    return c;
}

// A pixel of a plan frame: the ring between 0.78 and 0.97 of the half side, from 53 degrees
// anticlockwise to 309 (the gauge's track), a dark line at its edges and gold shaded across it.
SPartColour PlanRingPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    constexpr float kDegrees = 57.29578f;
    const float half = static_cast<float>(std::max<int32_t>(std::min(size.uiWidth, size.uiHeight), 2)) / 2.0f;
    const float dx = static_cast<float>(x) + 0.5f - static_cast<float>(size.uiWidth) / 2.0f;
    const float dy = static_cast<float>(size.uiHeight) / 2.0f - (static_cast<float>(y) + 0.5f);
    const float r = std::sqrt(dx * dx + dy * dy) / half;
    const float angle = std::atan2(dy, dx) * kDegrees;
    if (r < 0.78f || r > 0.97f || (angle > -51.0f && angle < 53.0f)) {
        return kSeeThrough;
    }
    const float line = 1.0f / half;
    if (r < 0.78f + line || r > 0.97f - line) {
        return kOutline;
    }
    return BlendColour(kGoldLight, Shade(kGold, -40), static_cast<int32_t>((r - 0.78f) * 100.0f), 19);
}

SPartColour PanelPixel(int32_t group, const SPartSides& sides, const SIdCodedPartSize& size, int32_t x, int32_t y);
SPartColour ForceBarPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);
SPartColour RimmedFillPixel(const SPartColour& fill, const SPartSides& sides, const SIdCodedPartSize& size, int32_t x,
                            int32_t y, bool shaded);

// The distance of a pixel to the nearest side the part has (a frame's middle has none: a large
// number).
int32_t nSideDistance(const SPartSides& sides, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    int32_t edge = 1 << 20;
    if (sides.bLeft) {
        edge = std::min(edge, x);
    }
    if (sides.bRight) {
        edge = std::min(edge, size.uiWidth - 1 - x);
    }
    if (sides.bTop) {
        edge = std::min(edge, y);
    }
    if (sides.bBottom) {
        edge = std::min(edge, size.uiHeight - 1 - y);
    }
    return edge;
}

// A research board's technology frame's pixel (TECH_FRAME), its fill by the technology's kind ('3',
// '4', or 'o' any other), drawn at the size of the button's inside: a plate in a dark outline and a
// bevel lit from the upper left, the name and the level pips on its upper rows, the markers below
// them, and a darker well under a gold rule over its lowest rows (from the button's row 44 of 72, clear
// of the markers) for the level's short explanation, lettered from row 45. The button's own cursor
// frame rims it.
SPartColour TechFramePixel(char kind, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    constexpr int32_t kInset = 3;         // the button's rows above the frame
    constexpr int32_t kWellTop = 44;      // the button's row the explanation's well starts at
    constexpr SPartColour kRule{206, 168, 84, 255};
    const SPartColour fill = kind == '3'   ? SPartColour{30, 72, 50, 255}
                             : kind == '4' ? SPartColour{86, 30, 46, 255}
                                           : SPartColour{38, 46, 86, 255};
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    const int32_t edge = std::min({x, y, w - 1 - x, h - 1 - y});
    if (edge == 0) {
        return kOutline;
    }
    if (edge <= 2) {
        // The bevel: light on the upper and left sides, dark on the lower and right ones.
        const bool lit = (x <= 2 || y <= 2) && x < w - 3 && y < h - 3;
        return Shade(fill, lit ? 54 - 12 * edge : -30);
    }
    const int32_t wellTop = std::min(kWellTop - kInset, h - 4);
    if (y == wellTop - 1 && x > 4 && x < w - 5) {
        return kRule;
    }
    return y >= wellTop ? Shade(fill, -26) : Shade(fill, 10 - 20 * y / std::max(1, wellTop));
}

// A city view side panel's marks (INFO_PANEL), in the panel's pixels: a sunken well (a height above 1)
// under a value the window writes, or a gold rule (height 1) between the panel's sections.
struct SPanelMark {
    int32_t nPart;
    int32_t nX;
    int32_t nY;
    int32_t nWidth;
    int32_t nHeight;
};
constexpr SPanelMark kaPanelMarks[] = {
    // The assignment window's panel: fame, gold, food and soldiers; the design's name and level; the
    // values before and after the assignment; rules above the design and above the values.
    {kAssignmentPanelPart, 90, 27, 84, 20},
    {kAssignmentPanelPart, 90, 52, 84, 20},
    {kAssignmentPanelPart, 90, 77, 84, 20},
    {kAssignmentPanelPart, 90, 102, 84, 20},
    {kAssignmentPanelPart, 8, 127, 172, 1},
    {kAssignmentPanelPart, 85, 202, 84, 20},
    {kAssignmentPanelPart, 85, 232, 84, 20},
    {kAssignmentPanelPart, 8, 196, 172, 1},
    {kAssignmentPanelPart, 8, 266, 172, 1},
    // The construction window's panel: a rule under the city's kind and name, under the kind's
    // explanation, and between the fame-to-soldiers rows, the institutes and the plots.
    {kConstructionPanelPart, 6, 31, 176, 1},
    {kConstructionPanelPart, 6, 114, 176, 1},
    {kConstructionPanelPart, 6, 234, 176, 1},
    {kConstructionPanelPart, 6, 294, 176, 1},
    {kConstructionPanelPart, 70, 120, 112, 24},
    {kConstructionPanelPart, 70, 148, 112, 24},
    {kConstructionPanelPart, 70, 176, 112, 24},
    {kConstructionPanelPart, 70, 204, 112, 24},
};

// A city view side panel's pixel (INFO_PANEL): the battle's small windows' slate in a gold rim, lit
// from above, with the panel's wells and rules (kaPanelMarks).
SPartColour InfoPanelPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    constexpr SPartColour kFill{46, 56, 78, 255};
    for (const SPanelMark& m : kaPanelMarks) {
        if (m.nPart != part || x < m.nX || y < m.nY || x >= m.nX + m.nWidth || y >= m.nY + m.nHeight) {
            continue;
        }
        if (m.nHeight == 1) {
            return Shade(kGold, -30);
        }
        // A well: dark at its top and left edge, lit at its foot and right, a darker slate within.
        if (y == m.nY || x == m.nX) {
            return SPartColour{18, 22, 32, 255};
        }
        if (y == m.nY + m.nHeight - 1 || x == m.nX + m.nWidth - 1) {
            return Shade(kFill, 30);
        }
        return SPartColour{28, 34, 50, 255};
    }
    return RimmedFillPixel(kFill, SPartSides{true, true, true, true}, size, x, y, true);
}

// The nine-piece windows' and plates' looks by the letter of their row: the fill, and whether the rim
// is a dim grey band instead of the gold one.
struct SFrameLook {
    char cWindow;
    SPartColour fill;
    bool bDimRim;
};
constexpr SFrameLook kFrameLooks[] = {
    // The council's panels a dark wood, the duel's centre a night blue, the battle's small windows a
    // slate blue, the title plates a deep red, the banners of the two battle colours a deep blue and a
    // deep red.
    {'c', {58, 44, 30, 255}, false},
    {'d', {30, 36, 58, 255}, false},
    {'s', {46, 56, 78, 255}, false},
    {'t', {92, 30, 30, 255}, false},
    // The header and narration plates an ink blue under their light letters; the information and
    // function windows a deep teal blue, apart from the message boxes' and the standard dialogs' grounds.
    {'n', {30, 40, 70, 255}, false},
    {'i', {20, 56, 78, 255}, false},
    {'b', {30, 48, 96, 255}, false},
    {'r', {104, 32, 30, 255}, false},
    // The marker plates: a skill held a deep green, one lacking a dim grey in a grey band, the special
    // plate a royal purple, the status plate a brown, the provincial capital a deep blue, the cut-off
    // city and the tactics a burnt orange, the wounded or ill a dark red, the kinds no screen names a
    // slate, a teal, an olive and a wine.
    {'g', {28, 84, 44, 255}, false},
    {'l', {36, 36, 38, 255}, true},
    {'p', {80, 36, 100, 255}, false},
    {'o', {72, 54, 34, 255}, false},
    {'u', {28, 52, 112, 255}, false},
    {'x', {112, 58, 18, 255}, false},
    {'w', {118, 24, 28, 255}, false},
    {'k', {52, 60, 70, 255}, false},
    {'e', {20, 76, 82, 255}, false},
    {'f', {78, 86, 22, 255}, false},
    {'h', {96, 40, 70, 255}, false},
    // The deployment's panel of the focused place, a lit slate beside the others' 's'.
    {'a', {70, 88, 128, 255}, false},
};

// A nine-piece window frame's pixel (FRAME_PANEL) of the window its letter names: an outline, a
// two-pixel band (gold, lit on its outer line; grey on a dim plate) and a dark inner line along the
// piece's sides, round the window's flat fill. A letter of no look (the mini-map's well) is near black.
SPartColour FramePanelPixel(char window, const SPartSides& sides, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const SFrameLook* look = std::find_if(std::begin(kFrameLooks), std::end(kFrameLooks),
                                          [window](const SFrameLook& l) { return l.cWindow == window; });
    const SPartColour fill = look != std::end(kFrameLooks) ? look->fill : SPartColour{20, 22, 24, 255};
    const int32_t edge = nSideDistance(sides, size, x, y);
    if (SPartColour band{}; bGoldBandPixel(edge, &band)) {
        if (look != std::end(kFrameLooks) && look->bDimRim && edge > 0) {
            return edge == 1 ? SPartColour{132, 132, 128, 255} : SPartColour{96, 96, 94, 255};
        }
        return band;
    }
    if (edge == 3) {
        return Shade(fill, -24);
    }
    return fill;
}

// A difficulty star's pixel (STAR_MARK): a gold star lit from above in a dark outline, see-through
// round it; or the frame's, a dark plate in an outline with five dim stars side by side, one to each
// fifth of its width.
SPartColour StarMarkPixel(bool frame, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t slots = frame ? 5 : 1;
    const double slot = static_cast<double>(size.uiWidth) / slots;
    const double u = std::fmod(x + 0.5, slot) / slot;
    // Upright: one point up, standing on two.
    const double v = 1.08 - (y + 0.5) / size.uiHeight;
    // The outline's width, in the star's units: a pixel and a half.
    const double line = 1.5 / size.uiHeight;
    if (frame) {
        if (std::min({x, y, size.uiWidth - 1 - x, size.uiHeight - 1 - y}) == 0) {
            return kOutline;
        }
        if (bIsInStar(u, v, line)) {
            return SPartColour{78, 66, 50, 255};
        }
        return bIsInStar(u, v) ? SPartColour{20, 16, 12, 255} : SPartColour{40, 34, 28, 255};
    }
    if (bIsInStar(u, v, line)) {
        return BlendColour(kGoldLight, kGold, y, std::max<int32_t>(size.uiHeight - 1, 1));
    }
    return bIsInStar(u, v) ? kOutline : kSeeThrough;
}

// A command bar's background pixel (BAR_BACKGROUND): the battle windows' fill, flat, in an outline
// and a gold rim; a darker ground for a side without a second force.
SPartColour BarBackgroundPixel(bool withoutSecondForce, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const SPartColour fill = Shade(kPanelFills[static_cast<uint32_t>(kTotalInfoGroup) % std::size(kPanelFills)],
                                   withoutSecondForce ? -16 : 0);
    return RimmedFillPixel(fill, SPartSides{true, true, true, true}, size, x, y, false);
}

// A small plate's pixel (LEADERSHIP_PLATE, STRETCHED_PLATE): a one-pixel outline and gold rim round a
// dark fill.
SPartColour SmallPlatePixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t edge = nSideDistance(SPartSides{true, true, true, true}, size, x, y);
    return edge == 0 ? kOutline : edge == 1 ? kGold : SPartColour{44, 34, 26, 255};
}

// The cost mark's pixel (COIN_MARK): a coin as high as the part at its left, a dark outline round a
// gold disc lit towards its upper left, a square hole through its middle in a dark rim; the rest of
// the part see-through.
SPartColour CoinMarkPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const float r = static_cast<float>(size.uiHeight) / 2.0f;
    const float dx = static_cast<float>(x) + 0.5f - r;
    const float dy = static_cast<float>(y) + 0.5f - r;
    const float d = std::sqrt(dx * dx + dy * dy);
    // The hole's half side and its rim's width.
    constexpr float kHole = 1.0f;
    constexpr float kHoleRim = 1.0f;
    const float hole = std::max(std::abs(dx), std::abs(dy));
    if (d > r) {
        return kSeeThrough;
    }
    if (d > r - 1.2f || (hole > kHole && hole <= kHole + kHoleRim)) {
        return kOutline;
    }
    if (hole <= kHole) {
        return kSeeThrough;
    }
    if (d > r - 2.2f) {
        return Shade(kGold, -40);
    }
    return BlendColour(kGoldLight, kGold, static_cast<int32_t>((dx + dy + 2.0f * r) * 50.0f / r), 200);
}

// The row plates' colours: the plain plate its group's, the alternative one the alternative plate's of
// a row without a value (group 49), so that the rows of one list match with or without a value.
constexpr int32_t kPlainRowPlateGroup = 46;
constexpr int32_t kAltRowPlateGroup = 49;
// The see-through gap in the head between the caption's plate and the value's well.
constexpr int32_t kRowPlateGap = 2;

// A value well's pixel: a dark recess in a one-pixel outline, shaded on its upper and left inner line
// and lit on its lower and right one, along the sides the piece has.
SPartColour ValueWellPixel(int32_t group, const SPartSides& sides, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    constexpr int32_t kFar = 1 << 20;
    const int32_t left = sides.bLeft ? x : kFar;
    const int32_t right = sides.bRight ? size.uiWidth - 1 - x : kFar;
    const int32_t top = sides.bTop ? y : kFar;
    const int32_t bottom = sides.bBottom ? size.uiHeight - 1 - y : kFar;
    const int32_t edge = std::min({left, right, top, bottom});
    const SPartColour fill = Shade(kPanelFills[static_cast<uint32_t>(group) % std::size(kPanelFills)], -22);
    if (edge == 0) {
        return kOutline;
    }
    if (edge == 1) {
        return edge == top || edge == left ? Shade(fill, -14) : Shade(fill, 56);
    }
    return fill;
}

// A row plate piece's pixel (bIsRowPlatePart): the caption's plate, a rimmed panel, over the caption's
// pieces and the head's first kRowPlateEndWidth columns (so that a row without a value ends there); a
// gap; the value's well from there to the value's end.
SPartColour RowPlatePixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t group = part >= kAltRowPlateFirst ? kAltRowPlateGroup : kPlainRowPlateGroup;
    const int32_t piece = nRowPlatePiece(part);
    constexpr int32_t kHead = 2;
    if (piece < kHead || (piece == kHead && x < kRowPlateEndWidth)) {
        const SIdCodedPartSize plate = piece == kHead ? SIdCodedPartSize{kRowPlateEndWidth, size.uiHeight} : size;
        return PanelPixel(group, SPartSides{piece == 0, piece == kHead, true, true}, plate, x, y);
    }
    constexpr int32_t kWellStart = kRowPlateEndWidth + kRowPlateGap;
    if (piece == kHead && x < kWellStart) {
        return kSeeThrough;
    }
    const int32_t wellX = piece == kHead ? x - kWellStart : x;
    const SIdCodedPartSize well =
        piece == kHead ? SIdCodedPartSize{static_cast<uint16_t>(size.uiWidth - kWellStart), size.uiHeight} : size;
    return ValueWellPixel(group, SPartSides{piece == kHead, piece == kRowPlatePieces - 1, true, true}, well, wellX, y);
}

// A text plate's ribbon piece's pixel (bIsFontBasePart): the plate of its group's colour, rimmed along
// the band's top and bottom and at the caps, kFontBaseMargin rows see-through above and below.
SPartColour FontBasePixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    constexpr int32_t kFontBaseMargin = 4;
    constexpr int32_t kFirstGroup = 141;
    const int32_t band = static_cast<int32_t>(size.uiHeight) - 2 * kFontBaseMargin;
    if (band <= 0 || y < kFontBaseMargin || y >= kFontBaseMargin + band) {
        return kSeeThrough;
    }
    const int32_t piece = (part - kFontBaseFirst) % kFontBasePieces;
    const int32_t group = part - kFontBaseFirst < kFontBasePieces ? kFirstGroup : kFirstGroup + 1;
    return PanelPixel(group, SPartSides{piece == 0, piece == kFontBasePieces - 1, true, true},
                      SIdCodedPartSize{size.uiWidth, static_cast<uint16_t>(band)}, x, y - kFontBaseMargin);
}

// Lines lettered into a part's coverage, each in its place and as large as its place allows, its letters
// at most the given percentage of the place's height.
void LetterPlaces(std::span<const SLetteredPlace> places, int32_t largestPercent, const SIdCodedPartSize& size,
                  std::vector<uint8_t>& coverage)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    for (const SLetteredPlace& place : places) {
        const int32_t pw = std::min(place.nWidth, w - place.nX);
        const int32_t ph = std::min(place.nHeight, h - place.nY);
        if (pw <= 0 || ph <= 0 || place.pcText == nullptr) {
            continue;
        }
        const std::vector<uint8_t> line = LetterFace(place.pcText, pw, ph, ph * largestPercent / 100);
        for (int32_t y = 0; y < ph; ++y) {
            for (int32_t x = 0; x < pw; ++x) {
                coverage[static_cast<size_t>(y + place.nY) * w + x + place.nX] = line[static_cast<size_t>(y) * pw + x];
            }
        }
    }
}

// The headquarters panel's lettering over its part: the title in its place and each number's caption
// in its own; a camp's panel's title alone.
std::vector<uint8_t> HeadquartersPanelLettering(const SPlayerPart& row, const SIdCodedPartSize& size)
{
    std::vector<uint8_t> coverage(static_cast<size_t>(size.uiWidth) * size.uiHeight, 0);
    SLetteredPlace places[kHeadquartersCaptionNum + 1] = {kHeadquartersTitlePlace};
    places[0].pcText = row.pcLabel;
    std::copy(std::begin(kaHeadquartersCaptions), std::end(kaHeadquartersCaptions), places + 1);
    // A camp's panel shows no numbers: its title alone.
    const size_t count = row.eRole == EPartRole::CAMP_PANEL ? 1 : std::size(places);
    LetterPlaces(std::span<const SLetteredPlace>(places, count), 75, size, coverage);
    return coverage;
}

// A city panel background's captions: the officer counts' on every tab, the facility counts' on the
// tabs that show them (not the troops tab); the house selection panel's its own.
std::vector<uint8_t> CityPanelLettering(int32_t part, const SIdCodedPartSize& size)
{
    std::vector<uint8_t> coverage(static_cast<size_t>(size.uiWidth) * size.uiHeight, 0);
    if (part == kHouseSelectPanel) {
        LetterPlaces(kaHouseSelectPanelCaptions, 100, size, coverage);
        return coverage;
    }
    const size_t count = part == kCityPanelTroopsTab ? kCityPanelOfficerCaptionNum : kCityPanelCaptionNum;
    LetterPlaces(std::span<const SLetteredPlace>(kaCityPanelCaptions, count), 100, size, coverage);
    return coverage;
}

// A pixel of the face buttons' tactic-name sheet: the cell's tactic's name in white letters over a
// see-through field. The bar tints the name dark (brown while the tactic cannot be used, green once it
// can), so the letters read on the face plate's light well and on the highlight that fades in behind
// them; see-through in a cell of no tactic.
SPartColour TacticNameSheetPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t column = x / kTacticNameCellWidth;
    const int32_t row = y / kTacticNameCellHeight;
    const int32_t cx = x % kTacticNameCellWidth;
    const int32_t cy = y % kTacticNameCellHeight;
    const char* name = nullptr;
    int32_t category = 0;
    const int32_t tactic = column * kTacticNameCellsPerColumn + row;
    if (row >= kTacticNameCellsPerColumn || x >= size.uiWidth - size.uiWidth % kTacticNameCellWidth ||
        !bSampleTacticLook(static_cast<uint32_t>(tactic), &name, &category)) {
        return kSeeThrough;
    }
    thread_local int32_t s_nLettered = -1;
    thread_local std::vector<uint8_t> s_Letters;
    if (s_nLettered != tactic) {
        s_nLettered = tactic;
        s_Letters = LetterFace(name, kTacticNameCellWidth - 4, kTacticNameCellHeight - 4, 16);
    }
    if (cx < 2 || cy < 2 || cx >= kTacticNameCellWidth - 2 || cy >= kTacticNameCellHeight - 2) {
        return kSeeThrough;
    }
    const uint8_t letter = s_Letters[static_cast<size_t>(cy - 2) * (kTacticNameCellWidth - 4) + cx - 2];
    return letter == 0 ? kSeeThrough : SPartColour{255, 255, 255, letter};
}

// A frame's band: a gold band bevelled between dark lines along the part's sides, see-through inside;
// its gold lifted by lift.
SPartColour FrameBandPixel(const SIdCodedPartSize& size, int32_t x, int32_t y, int32_t lift)
{
    const int32_t edge = std::min({x, y, size.uiWidth - 1 - x, size.uiHeight - 1 - y});
    return edge == 0 || edge == 4 ? kOutline
           : edge == 1            ? Shade(kGoldLight, lift)
           : edge <= 3            ? Shade(kGold, lift)
                                  : kSeeThrough;
}

SPartColour TablePixel(const SPlayerPart& row, int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    switch (row.eRole) {
    case EPartRole::TACTIC_NAME_SHEET:
        return TacticNameSheetPixel(size, x, y);
    case EPartRole::KEY_BUTTON:
        return KeyButtonPixel(static_cast<EKeyShape>(cStateOf(row, part)), CachedLettering(part, size), size, x, y);
    case EPartRole::CAMP_SIGN: {
        // The arm each pair of signs stands for: spears (5663), cavalry (5665), bows (5667).
        constexpr int32_t kCampArms[3] = {1, 2, 3};
        const int32_t arm = kCampArms[std::clamp<int32_t>((part - 5663) / 2, 0, 2)];
        return PartRoundelPixel(arm, cStateOf(row, part) == 'd' ? kRowFills[1] : kRoundelBronze, size, x, y);
    }
    case EPartRole::FRAME_PANEL: {
        // A piece's sides by its place in the nine (rows of three from the top left).
        const int32_t piece = (part - row.nFirst) % 9;
        const SPartSides sides{piece % 3 == 0, piece % 3 == 2, piece / 3 == 0, piece / 3 == 2};
        return FramePanelPixel(cStateOf(row, part), sides, size, x, y);
    }
    case EPartRole::BAR_BACKGROUND:
        return BarBackgroundPixel(cStateOf(row, part) == 'e', size, x, y);
    case EPartRole::LEADERSHIP_PLATE:
        return BlendColour(SmallPlatePixel(size, x, y), kLetter, CachedLettering(part, size)[static_cast<size_t>(y) * size.uiWidth + x], 255);
    case EPartRole::STRETCHED_PLATE:
        return SmallPlatePixel(size, x, y);
    case EPartRole::WINDOW_STRIP: {
        const char piece = cStateOf(row, part);
        return PanelPixel(kTotalInfoGroup, SPartSides{piece == 'l', piece == 'r', true, true}, size, x, y);
    }
    case EPartRole::FORCE_BAR:
        return ForceBarPixel(part, size, x, y);
    case EPartRole::HEADQUARTERS_PANEL:
    case EPartRole::CAMP_PANEL:
    case EPartRole::CITY_PANEL: {
        // A panel of its group's fill with its captions lettered over it.
        const bool city = row.eRole == EPartRole::CITY_PANEL;
        const std::vector<uint8_t>& letters = CachedLettering(part, size);
        const size_t at = static_cast<size_t>(y) * size.uiWidth + x;
        const uint8_t letter = at < letters.size() ? letters[at] : 0;
        return BlendColour(PanelPixel(city ? kCityPanelGroup : kHeadquartersGroup, SPartSides{true, true, true, true}, size, x, y),
                     city ? kCaptionLetter : kLetter, letter, 255);
    }
    case EPartRole::DUEL_CARD:
        // The fifth face of a kind is the played card's, the others the hand's.
        return DuelCardPixel((part - kDuelKindFirst) / 5, cStateOf(row, part), (part - kDuelKindFirst) % 5 != 4, size,
                             x, y);
    case EPartRole::KIND_LAMP:
        return DuelKindLampPixel((part - kDuelLampFirst) / 3, (part - kDuelLampFirst) % 3, size, x, y);
    case EPartRole::DUEL_CARD_BACK:
        return DuelCardBackPixel(size, x, y);
    case EPartRole::POWER_CARD:
    case EPartRole::COUNTER_CARD:
        return DuelSpecialCardPixel(row.eRole == EPartRole::POWER_CARD, cStateOf(row, part), size, x, y);
    case EPartRole::OUTCOME_BEATS:
        return DuelOutcomePixel(EDuelOutcome::BEATS, size, x, y);
    case EPartRole::OUTCOME_BEATS_STRONG:
        return DuelOutcomePixel(EDuelOutcome::BEATS_STRONG, size, x, y);
    case EPartRole::OUTCOME_EVEN:
        return DuelOutcomePixel(EDuelOutcome::EVEN, size, x, y);
    case EPartRole::OUTCOME_LOSES:
        return DuelOutcomePixel(EDuelOutcome::LOSES, size, x, y);
    case EPartRole::GAUGE_TIP:
        return DuelGaugeTipPixel(size, x, y);
    case EPartRole::CARD_ARM_ICON:
        return CardArmIconPixel(part, size, x, y);
    case EPartRole::BARE_LABEL:
    case EPartRole::MARK_LABEL:
        return OutlinedInkPixel(CachedLettering(part, size), size, x, y);
    case EPartRole::COIN_MARK:
        return CoinMarkPixel(size, x, y);
    case EPartRole::TITLE_RIBBON:
        return OnlinePicturePixel(EOnlinePicture::TITLE, part - row.nFirst, x, y);
    case EPartRole::PAGE_MARK: {
        // Frames 0 to 3 lower the mark by 0, 1, 2 and 1 pixels.
        constexpr int32_t kBob[4] = {0, 1, 2, 1};
        return ArrowPixel('d', size, x, y, kBob[(part - row.nFirst) % 4] - 1);
    }
    case EPartRole::ARROW: {
        // A capital letter points twice (to the list's end): two arrowheads, each in half the part.
        const char direction = cStateOf(row, part);
        if (direction == 'L' || direction == 'R') {
            const int32_t half = size.uiWidth / 2;
            const SIdCodedPartSize halfSize{static_cast<uint16_t>(half), size.uiHeight};
            return ArrowPixel(direction == 'L' ? 'l' : 'r', halfSize, x < half ? x : x - half, y);
        }
        return ArrowPixel(direction, size, x, y);
    }
    case EPartRole::ONLINE_CARD_MARK:
        return OnlineCardMarkPixel(part, size, x, y);
    case EPartRole::CALCULATOR_MARK:
        return CalculatorMarkPixel(size, x, y);
    case EPartRole::LOADING_LETTERING:
    case EPartRole::LETTERING:
        return LoadingLetteringPixel(row.pcLabel, size, x, y);
    case EPartRole::PROMPT_LETTERING:
        return PromptLetteringPixel(row.pcLabel, size, x, y);
    case EPartRole::TITLE_LOGO:
        return TitleLogoPixel(row.pcLabel, size, x, y);
    case EPartRole::LOADING_GLOW:
        return LoadingGlowPixel(row.pcLabel, size, x, y);
    case EPartRole::FLARE:
        return FlarePixel(size, x, y);
    case EPartRole::RELIEF:
        return ReliefPixel(size, x, y);
    case EPartRole::UNIT_PLATES:
        return UnitPlatesPixel(size, x, y);
    case EPartRole::CAMPAIGN_ROAD:
        return CampaignRoadPixel(part, size, x, y);
    case EPartRole::NEGOTIATION_HALL:
        return NegotiationHallPixel(size, x, y);
    case EPartRole::CAMPAIGN_STAGE_PICTURE:
        return CampaignStagePicturePixel(part, size, x, y);
    case EPartRole::CAMPAIGN_CLEAR_MARK: {
        const std::vector<uint8_t>& letters = CachedLettering(part, size);
        const size_t at = static_cast<size_t>(y) * size.uiWidth + x;
        return CampaignClearMarkPixel(part, size, x, y, at < letters.size() ? letters[at] : 0);
    }
    case EPartRole::DEPLOYMENT_SIGN:
        return DeploymentSignPixel(part, size, x, y);
    case EPartRole::DEPLOYMENT_PLACE:
        return DeploymentPlacePixel(part, size, x, y);
    case EPartRole::DEPLOYMENT_ROW:
        return DeploymentRowPixel(part, size, x, y);
    case EPartRole::PROVINCE_PICTURE:
        return ProvincePicturePixel(part - row.nFirst, size, x, y);
    case EPartRole::MINI_MAP_MARK:
        return MiniMapMarkPixel(part, size, x, y);
    case EPartRole::ROUTE_SIGN:
        return RouteSignPixel(part, size, x, y);
    case EPartRole::ENEMY_SIGN:
        return EnemySignPixel(part, size, x, y);
    case EPartRole::COMBO_MARKER:
        return ComboMarkerPixel(row, part, size, x, y);
    case EPartRole::STATUS_MARK:
        return StatusMarkPixel(part, size, x, y);
    case EPartRole::MISSION_MARK:
        return MissionMarkPixel(part, size, x, y);
    case EPartRole::LIST_HEADER_BASE:
        return ListHeaderBasePixel(part <= kListNameHeaderLast, cStateOf(row, part), size, x, y);
    case EPartRole::COLLABORATION_PICTURE:
        return CollaborationPicturePixel(part, x, y);
    case EPartRole::CHOICE_CURSOR:
        return ChoiceCursorPixel(cStateOf(row, part), size, x, y);
    case EPartRole::LIST_CURSOR_FRAME:
        return ListCursorFramePixel(cStateOf(row, part), size, x, y);
    case EPartRole::LINE_CURSOR_FRAME:
        return LineCursorFramePixel(part, size, x, y);
    case EPartRole::NARRATION_BAR:
        return NarrationBarPixel(size, y);
    case EPartRole::RESULT_WINDOW:
        return ResultWindowPixel(size, x, y);
    case EPartRole::NAME_WINDOW:
        return NameWindowPixel(size, x, y);
    case EPartRole::CONNECT_INDICATOR:
        return ConnectIndicatorPixel(part - kConnectIndicatorFirst, size, x, y);
    case EPartRole::SIDE_MARK: {
        const std::vector<uint8_t>& letters = CachedLettering(part, size);
        const size_t at = static_cast<size_t>(y) * size.uiWidth + x;
        return SideMarkPixel(part, size, x, y, at < letters.size() ? letters[at] : 0);
    }
    case EPartRole::LIST_FRAME:
        return ListFramePixel(part, size, x, y);
    case EPartRole::ROW_PLATE:
        return RowPlatePixel(part, size, x, y);
    case EPartRole::ALT_CAPTION_PLATE: {
        const char piece = cStateOf(row, part);
        return PanelPixel(kAltRowPlateGroup, SPartSides{piece == 'l', piece == 'r', true, true}, size, x, y);
    }
    case EPartRole::VALUE_PLATE: {
        const char piece = cStateOf(row, part);
        return RimmedFillPixel(kValueWellFill, SPartSides{piece == 'l', piece == 'r', true, true}, size, x, y, false);
    }
    case EPartRole::FONT_BASE:
        return FontBasePixel(part, size, x, y);
    case EPartRole::POINTER:
        return PointerPixel(part, size, x, y);
    case EPartRole::START_RING:
        return StartRingPixel(part, size, x, y);
    case EPartRole::SLOT_LOCK:
        return SlotLockPixel(size, x, y);
    case EPartRole::LIST_LINE:
        return ListLinePixel(cStateOf(row, part), bIsListDividerPart(part), size, x, y);
    case EPartRole::CITY_VIEW_PICTURE:
        return CityViewPicturePixel(part, size, x, y);
    case EPartRole::PLAN_NAMES:
        return PlanWordSheetPixel(size, kPlanNameRows, nPlanOfBarSheetRow, pszPlanWorkWord, x, y);
    case EPartRole::PLAN_NAME_PLATES:
        return PlanWordSheetPixel(size, kPlanPlateRows, nPlanPlatePlan, pszPlanWorkWord, x, y);
    case EPartRole::BUTTON_BAND:
        return ButtonBandPixel(part - 991, size, x, y);
    case EPartRole::PLAN_RING:
        return PlanRingPixel(size, x, y);
    case EPartRole::COUNTRY_MAP_PICTURE:
        return CountryMapPicturePixel(part, size, x, y);
    case EPartRole::CARD_SKILL_ICON:
        return CardSkillIconPixel(part - row.nFirst, size, x, y);
    case EPartRole::SUB_COMMAND_CURSOR:
        return SubCmdCursorPixel(cStateOf(row, part) != 'd', size, x, y);
    case EPartRole::GAUGE_FOCUS_FRAME:
        return SubCmdCursorPixel(true, size, x, y);
    case EPartRole::ATTENTION_MARK:
        return AttentionMarkPixel(size, x, y);
    case EPartRole::EMPEROR_EMBLEM:
        return EmperorEmblemPixel(size, x, y);
    case EPartRole::LEGEND_CHIP:
        return cStateOf(row, part) == 'w' ? LegendChipGroundPixel(size, x, y) : LegendChipPixel(part, size, x, y);
    case EPartRole::PLAN_DIAL:
        return PlanDialPixel(size, x, y);
    case EPartRole::PLAN_PIN:
        return PlanPinPixel(size, x, y);
    case EPartRole::COMPASS_PLATE:
        return ForceMapCompassPixel(size, x, y);
    case EPartRole::SLASH:
        return SlashPixel(part == kAltSlashPart, size, x, y);
    case EPartRole::KEY_PAD_BUTTON:
    case EPartRole::SLIDER_BUTTON:
    case EPartRole::CLOSE_BUTTON: {
        const EControlSymbol symbol = row.eRole == EPartRole::KEY_PAD_BUTTON  ? EControlSymbol::KEY_PAD
                                      : row.eRole == EPartRole::SLIDER_BUTTON ? EControlSymbol::SLIDER
                                                                               : EControlSymbol::CROSS;
        return FacePixel(cStateOf(row, part), x, y, size.uiWidth, size.uiHeight,
                         ControlSymbolCoverage(symbol, x, y, size.uiWidth, size.uiHeight));
    }
    case EPartRole::CITY_KIND:
        return CityKindMarkPixel(nCityKindOf(part), size, x, y);
    case EPartRole::EMPTY_PORTRAIT:
        return EmptyPortraitPixel(size, x, y);
    case EPartRole::ATTENTION_RING:
        return AttentionRingPixel(size, x, y);
    case EPartRole::DIGIT_STRIP:
        return DigitsPixel("0123456789", size, x, y);
    case EPartRole::DIGIT:
        return DigitsPixel(row.pcLabel != nullptr ? row.pcLabel : "", size, x, y);
    case EPartRole::CITY_ICON:
        return CityIconPixel(part, size, x, y);
    case EPartRole::UNION_MARK:
        return UnionMarkPixel(part, size, x, y);
    case EPartRole::TECH_MARKER:
        return TechMarkerPixel(part, size, x, y);
    case EPartRole::TECH_HINDERED:
        return TechHinderedPixel(size, x, y);
    case EPartRole::CITY_PICTURE:
        return CityPicturePixel(nCityKindOf(part), size, x, y);
    case EPartRole::FORCE_CHIP_FRAME:
        return ForceChipFramePixel(size, x, y);
    case EPartRole::FORCE_CHIP_BANNER:
        return ForceChipBannerPixel(size, x, y);
    case EPartRole::SOLDIER_PLATE:
        return SoldierPlatePixel(size, x, y);
    case EPartRole::WARNING:
        return WarningPixel(part, size, x, y);
    case EPartRole::GAUGE_BAR_OWN:
    case EPartRole::GAUGE_BAR_OTHER:
        return GaugeBarPixel(row.eRole == EPartRole::GAUGE_BAR_OWN, size, y);
    case EPartRole::GAUGE_TRACK: {
        // A piece of a track laid in three ('l', 'm', 'r'): the whole track's look along the sides the
        // piece has, as though the piece stood in a track wider than itself.
        constexpr int32_t kBeyond = 8;
        const auto wider = [&size](int32_t by) {
            return SIdCodedPartSize{static_cast<uint16_t>(size.uiWidth + by), size.uiHeight};
        };
        switch (cStateOf(row, part)) {
        case 'l':
            return GaugeTrackPixel(wider(kBeyond), x, y);
        case 'm':
            return GaugeTrackPixel(wider(2 * kBeyond), x + kBeyond, y);
        case 'r':
            return GaugeTrackPixel(wider(kBeyond), x + kBeyond, y);
        default:
            return GaugeTrackPixel(size, x, y);
        }
    }
    case EPartRole::GAUGE_SEGMENT: {
        // Clear of the track's three-pixel rim on the left of the first segment and above and below
        // every one, and of a gap before the next segment.
        constexpr int32_t kLeft = 3;
        constexpr int32_t kTop = 2;
        constexpr int32_t kGap = 3;
        const int32_t width = size.uiWidth - kLeft - kGap;
        const int32_t height = size.uiHeight - 2 * kTop;
        if (x < kLeft || x >= kLeft + width || y < kTop || y >= kTop + height || width <= 0 || height <= 0) {
            return kSeeThrough;
        }
        return GaugeBarPixel(true, {static_cast<uint16_t>(width), static_cast<uint16_t>(height)}, y - kTop);
    }
    case EPartRole::COLOUR_CHIP: {
        // Light, lit from above, so that the tint shows the colour; a darker line round it.
        const int32_t edge = std::min({x, y, size.uiWidth - 1 - x, size.uiHeight - 1 - y});
        const uint8_t level = static_cast<uint8_t>(255 - 40 * y / std::max<int32_t>(size.uiHeight - 1, 1));
        return edge == 0 ? SPartColour{150, 150, 150, 255} : SPartColour{level, level, level, 255};
    }
    case EPartRole::PICTURE_FRAME:
        return FrameBandPixel(size, x, y, 0);
    case EPartRole::CITY_CURSOR: {
        // Lighter towards the cycle's middle frame (the one a chosen city holds), darker again after.
        const int32_t frame = part - row.nFirst;
        return FrameBandPixel(size, x, y, (frame <= kCityCursorFrames / 2 ? frame : kCityCursorFrames - frame) * 14);
    }
    default:
        break;
    }
    if (row.eRole == EPartRole::CHECK_BOX) {
        return CheckBoxPixel(cStateOf(row, part), size, x, y);
    }
    if (row.eRole == EPartRole::STAR_MARK) {
        return StarMarkPixel(cStateOf(row, part) == 'f', size, x, y);
    }
    if (row.eRole == EPartRole::SLIDER_FILL) {
        return SliderFillPixel(size, y);
    }
    if (row.eRole == EPartRole::SLIDER_TRACK) {
        return SliderTrackPixel(part - row.nFirst, size, x, y);
    }
    if (row.eRole == EPartRole::TITLE_DECORATION) {
        return TitleDecorationPixel(size, x, y);
    }
    if (row.eRole == EPartRole::NARRATION_WINDOW || row.eRole == EPartRole::YES_NO_BOX ||
        row.eRole == EPartRole::NOTICE_BOX || row.eRole == EPartRole::DIALOG_BACKDROP) {
        return BoxPixel(row.eRole, cStateOf(row, part), size, x, y);
    }
    if (row.eRole == EPartRole::MATCHING_BACKDROP) {
        return MatchingBackdropPixel(size, x, y);
    }
    if (row.eRole == EPartRole::TECH_FRAME) {
        return TechFramePixel(cStateOf(row, part), size, x, y);
    }
    if (row.eRole == EPartRole::INFO_PANEL) {
        return InfoPanelPixel(part, size, x, y);
    }
    if (row.eRole == EPartRole::NAME_PLATE) {
        const char piece = cStateOf(row, part);
        return RimmedFillPixel(SPartColour{64, 50, 30, 255}, SPartSides{piece == 'l', piece == 'r', true, true}, size, x, y,
                               true);
    }
    if (row.eRole == EPartRole::OTHER_FACE_PLATE) {
        return RimmedFillPixel(kOtherFacePlateFill, SPartSides{true, true, true, true}, size, x, y, true);
    }
    if (row.eRole == EPartRole::TECH_BOX) {
        // By the technology's category: the third's a deep green, the fourth's a deep plum, the others'
        // a slate blue, each dark enough for the light name and pips over it.
        constexpr SPartColour kFills[3] = {{34, 78, 52, 255}, {78, 38, 74, 255}, {40, 56, 88, 255}};
        return RimmedFillPixel(kFills[std::clamp(part - row.nFirst, 0, 2)], SPartSides{true, true, true, true}, size, x,
                               y, true);
    }
    if (row.eRole == EPartRole::STRIP) {
        return StripPixel(part, cStateOf(row, part), size, x, y);
    }
    if (row.eRole == EPartRole::ARMS_SHEET) {
        return ArmsSheetPixel(size, x, y);
    }
    const SFaceArea face = FaceArea(row, size);
    if (x < face.x || y < face.y || x >= face.x + face.width || y >= face.y + face.height) {
        return kSeeThrough;
    }
    const int32_t fx = x - face.x;
    const int32_t fy = y - face.y;
    if (row.eRole == EPartRole::PLATE) {
        // A dark plate with a gold rim, its bevel lit from above.
        if (fx < 2 || fy < 2 || fx >= face.width - 2 || fy >= face.height - 2) {
            return fx == 0 || fy == 0 || fx == face.width - 1 || fy == face.height - 1 ? kOutline : kGold;
        }
        return BlendColour(SPartColour{92, 62, 36, 255}, SPartColour{48, 30, 18, 255}, fy, std::max(face.height - 1, 1));
    }
    if (row.eRole == EPartRole::PEDESTAL) {
        return PedestalPixel(fx, fy, face.width, face.height);
    }
    if (row.eRole == EPartRole::COMMAND_BAR_PLATE) {
        return CommandBarPlatePixel(fx, fy, face.width, face.height);
    }
    const std::vector<uint8_t>& letters = CachedLettering(part, size);
    const size_t at = static_cast<size_t>(fy) * face.width + fx;
    const uint8_t letter = at < letters.size() ? letters[at] : 0;
    if (row.eRole == EPartRole::LIGHT_BUTTON) {
        return FaceSetPixel(cStateOf(row, part), fx, fy, face.width, face.height, letter, kLightFaces);
    }
    return FacePixel(cStateOf(row, part), fx, fy, face.width, face.height, letter,
                     row.eRole == EPartRole::ROW_BUTTON ? kRowFaceFocus
                     : part == kShownTabPart            ? kShownTabFace
                                                        : kFaceFocus);
}

// A scroll bar piece's pixel. The track is a dark groove with a lighter rim, the thumb a gold bar with
// a dark outline and a light bevel, shaded across the bar; the bar's ends (on the end pieces) have
// their corners cut, so that the track and the thumb read as rounded bars.
SPartColour ScrollBarPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const bool vertical = bIsVerticalScrollBarPart(part);
    const int32_t piece = (part - 619) % 3;  // the first end, the middle, the last end
    const int32_t across = vertical ? x : y;
    const int32_t width = vertical ? size.uiWidth : size.uiHeight;
    const int32_t along = vertical ? y : x;
    const int32_t length = vertical ? size.uiHeight : size.uiWidth;
    constexpr int32_t kFar = 1 << 20;
    const int32_t toEnd = piece == 0 ? along : (piece == 2 ? length - 1 - along : kFar);
    const int32_t toSide = std::min(across, width - 1 - across);
    if (toEnd + toSide < 2) {
        return kSeeThrough;
    }
    const bool rim = std::min(toEnd, toSide) == 0 || toEnd + toSide == 2;
    const int32_t whole = std::max(width - 1, 1);
    if (bIsScrollThumbPart(part)) {
        if (rim) {
            return kOutline;
        }
        return std::min(toEnd, toSide) == 1 ? kGoldLight : BlendColour(kGold, Shade(kGold, -60), across, whole);
    }
    if (rim) {
        return SPartColour{120, 96, 64, 255};
    }
    return BlendColour(SPartColour{20, 14, 8, 235}, SPartColour{52, 40, 26, 235}, across, whole);
}

// The force bar's pixel (FORCE_BAR): a rimmed panel of a night blue, and under each field a
// well sunk into it, shaded at its top and left and lit at its bottom and right; the wells after the
// year's stand kForceBarWideShift further right on the wide bar.
SPartColour ForceBarPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    constexpr SPartColour kFill{46, 56, 78, 255};
    const SPartColour panel = RimmedFillPixel(kFill, SPartSides{true, true, true, true}, size, x, y, true);
    if (y < kForceBarWellTop || y > kForceBarWellBottom) {
        return panel;
    }
    const int32_t shift = part == kForceBarWidePart ? kForceBarWideShift : 0;
    for (size_t i = 0; i < std::size(kaForceBarWells); ++i) {
        const int32_t left = kaForceBarWells[i].nLeft + (i == 0 ? 0 : shift);
        const int32_t right = kaForceBarWells[i].nRight + shift;
        if (x < left || x > right) {
            continue;
        }
        if (y == kForceBarWellTop || x == left) {
            return Shade(kFill, -40);
        }
        if (y == kForceBarWellBottom || x == right) {
            return Shade(kFill, 36);
        }
        return Shade(kFill, -22);
    }
    return panel;
}

// A panel's pixel: a one-pixel outline, a gold rim along the sides the part has (PartSides), a bevel
// and a fill of the group's colour.
SPartColour PanelPixel(int32_t group, const SPartSides& sides, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    return RimmedFillPixel(kPanelFills[static_cast<uint32_t>(group) % std::size(kPanelFills)], sides, size, x, y, true);
}

// A panel's pixel of this fill: an outline, a gold rim and a lit line along the sides the piece has,
// the fill inside shaded down the part or flat; a small whole part (under 24 pixels across: a screen
// tiles or stretches it over an area of its own) is the plain fill, so that its copies join without
// seams.
SPartColour RimmedFillPixel(const SPartColour& fill, const SPartSides& sides, const SIdCodedPartSize& size, int32_t x,
                            int32_t y, bool shaded)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    const int32_t edge = nSideDistance(sides, size, x, y);
    const bool whole = sides.bLeft && sides.bRight && sides.bTop && sides.bBottom;
    if (whole && std::min(w, h) < kRimmedSide) {
        return fill;
    }
    if (edge == 0) {
        return kOutline;
    }
    if (edge <= 2) {
        return kGold;
    }
    if (edge == 3) {
        return Shade(fill, 40);
    }
    // A piece that a frame tiles or stretches down the window (one lacking its top or its bottom side:
    // the middle, the left and right pieces, the top and bottom rows' pieces) is one flat fill, so that
    // its copies join without a seam; a part whole from top to bottom is lit from above.
    if (shaded && (!sides.bTop || !sides.bBottom)) {
        return Shade(fill, 2);
    }
    return shaded ? BlendColour(Shade(fill, 18), Shade(fill, -14), y, std::max(h - 1, 1)) : fill;
}

}  // namespace player_parts_cpp

std::span<const SPlayerPart> PlayerPartTable() {
    using namespace player_parts_cpp; return kTable; }

const SPlayerPart* pcFindPlayerPart(int32_t part)
{
    using namespace player_parts_cpp;
    for (const SPlayerPart& row : kTable) {
        if (part >= row.nFirst && part <= row.nLast) {
            return &row;
        }
    }
    return nullptr;
}

SIdCodedPartSize PlayerPartSize(int32_t part)
{
    using namespace player_parts_cpp;
    const SPlayerPart* row = pcFindPlayerPart(part);
    if (row != nullptr && row->size.uiWidth == 0 && row->eRole == EPartRole::COUNTRY_MAP_PICTURE &&
        part != kStartupMapPicture) {
        return CountryMapPictureSize(part);  // the countries, each at its own rectangle
    }
    return row != nullptr ? row->size : kNoTableSize;
}

Bytes BuildPartArchive(EPartLook look, int32_t group, int32_t firstPart, const std::vector<SIdCodedPartSize>& sizes,
                       EIdCodedLayout layout, const std::vector<bool>& white)
{
    using namespace player_parts_cpp;
    // The tall and the large pictures stand alone: the plan-name sheet, the small country maps and
    // their countries, the strategy screen's wide command strips and the plan box's background
    // (which would double the resident group 0's shared texture), the campaign's stage panels'
    // pictures (seventy of the panel's 180 x 180, past the tallest sheet); the plan box's dial, whose
    // soft ring BC1 would cut, stands alone uncompressed.
    std::vector<bool> alone(sizes.size(), false);
    std::vector<bool> aloneRgba(sizes.size(), false);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const int32_t part = firstPart + static_cast<int32_t>(i);
        aloneRgba[i] = part == kPlanDial;
        alone[i] = part == kPlayerPlanNames || part == kSmallMapBackground || part == kStartupMapPicture ||
                   (part >= kCountryShapeFirst && part <= kCountryShapeLast) || (part >= 127 && part <= 129) ||
                   CampaignStagePictureSize(part).uiHeight == 180 || aloneRgba[i];
    }
    if (look == EPartLook::ID_CODED) {
        return BuildIdCodedPartArchive(firstPart, sizes, layout, white, alone);
    }
    return BuildPaintedPartArchive(
        sizes, layout,
        [&](size_t i, int32_t x, int32_t y) {
            return PlayerPartPixel(group, firstPart + static_cast<int32_t>(i), sizes[i], x, y,
                                   i < white.size() && white[i]);
        },
        {}, alone, aloneRgba);
}

std::vector<uint8_t> PlayerPartLettering(int32_t part, const SIdCodedPartSize& size)
{
    using namespace player_parts_cpp;
    const SPlayerPart* row = pcFindPlayerPart(part);
    if (row != nullptr && row->eRole == EPartRole::CITY_PANEL) {
        return CityPanelLettering(part, size);
    }
    if (row == nullptr || row->pcLabel == nullptr || row->eRole == EPartRole::PLATE || row->eRole == EPartRole::STRIP) {
        return {};
    }
    if (row->eRole == EPartRole::LOADING_LETTERING || row->eRole == EPartRole::LOADING_GLOW ||
        row->eRole == EPartRole::LETTERING || row->eRole == EPartRole::PROMPT_LETTERING ||
        row->eRole == EPartRole::TITLE_LOGO || row->eRole == EPartRole::DIGIT) {
        return {};  // letters on no face: the picture is the lettering itself
    }
    if (row->eRole == EPartRole::COMBO_MARKER) {
        return {};  // letters on the marker's bottom band, not over the part
    }
    if (row->eRole == EPartRole::HEADQUARTERS_PANEL || row->eRole == EPartRole::CAMP_PANEL) {
        return HeadquartersPanelLettering(*row, size);
    }
    if (row->eRole == EPartRole::MARK_LABEL) {
        // As high as the part less its outline's rows allows, narrower letters for a longer label.
        std::vector<uint8_t> coverage(static_cast<size_t>(size.uiWidth) * size.uiHeight, 0);
        font_builder::IGlyphPainter* painter = pcLabelPainter();
        const auto chars = static_cast<int32_t>(std::strlen(row->pcLabel));
        if (painter != nullptr && chars > 0) {
            const int32_t cell = std::min(size.uiHeight - 2, (size.uiWidth - 2) * 2 / chars);
            font_builder::LetterLine(*painter, row->pcLabel, cell, size.uiWidth, size.uiHeight, coverage.data());
        }
        return coverage;
    }
    if (row->eRole == EPartRole::KEY_BUTTON || row->eRole == EPartRole::LEADERSHIP_PLATE) {
        // The label over the shape's letter area (the leadership plate's inside its rim, before the
        // digits), as large as the area's height allows.
        const SKeyLetterArea area = row->eRole == EPartRole::LEADERSHIP_PLATE
                                        ? SKeyLetterArea{2, 2, kLeadershipDigitsX - 2, size.uiHeight - 4}
                                        : KeyLetterArea(static_cast<EKeyShape>(cStateOf(*row, part)), size);
        std::vector<uint8_t> inner(static_cast<size_t>(std::max(area.nWidth, 0)) * std::max(area.nHeight, 0), 0);
        font_builder::IGlyphPainter* painter = pcLabelPainter();
        const auto chars = static_cast<int32_t>(std::strlen(row->pcLabel));
        if (painter != nullptr && chars > 0 && !inner.empty()) {
            const int32_t cell = std::min(area.nHeight * 9 / 10, area.nWidth * 3 / (2 * chars));
            font_builder::LetterLine(*painter, row->pcLabel, cell, area.nWidth, area.nHeight, inner.data());
        }
        std::vector<uint8_t> coverage(static_cast<size_t>(size.uiWidth) * size.uiHeight, 0);
        for (int32_t y = 0; y < area.nHeight; ++y) {
            for (int32_t x = 0; x < area.nWidth; ++x) {
                coverage[static_cast<size_t>(y + area.nY) * size.uiWidth + x + area.nX] =
                    inner[static_cast<size_t>(y) * area.nWidth + x];
            }
        }
        return coverage;
    }
    const SFaceArea face = FaceArea(*row, size);
    // A banner's label stands clear of its swallow tail, a badge's inside its double rim.
    const bool banner = row->eRole == EPartRole::SIDE_MARK && bIsSideBannerPart(part);
    const bool badge = row->eRole == EPartRole::SIDE_MARK && !banner;
    // The lettering inside the outline and bevel (a badge's columns inside its rim); a pushed face's a
    // pixel lower.
    const int32_t inset = row->eRole == EPartRole::BARE_LABEL ? 0 : kLabelInset;
    const int32_t insetX = badge ? kMarkRimDepth + 2 : inset;
    const int32_t shift = cStateOf(*row, part) == 'p' || cStateOf(*row, part) == 'q' ? 1 : 0;
    const bool covered = row->eRole == EPartRole::COVERED_BUTTON;
    const int32_t lead = nCoveredLeftColumns(*row);
    const int32_t innerWidth = face.width - nCoveredColumnsOf(*row) - 2 * insetX - (banner ? kSideBannerTail : 0);
    const int32_t innerHeight = face.height - 2 * inset;
    const bool rowed = covered || row->eRole == EPartRole::MENU_BUTTON;
    const int32_t largest = row->eRole == EPartRole::LOGO ? innerHeight : rowed ? nRowLetterCell(row->eRole, size) : 28;
    const std::vector<uint8_t> inner = LetterFace(row->pcLabel, innerWidth, innerHeight, largest);
    std::vector<uint8_t> coverage(static_cast<size_t>(std::max(face.width, 0)) * std::max(face.height, 0), 0);
    for (int32_t y = 0; y < innerHeight; ++y) {
        const int32_t ty = y + inset + shift;
        if (ty >= face.height) {
            break;
        }
        for (int32_t x = 0; x < innerWidth; ++x) {
            coverage[static_cast<size_t>(ty) * face.width + x + lead + insetX + shift] =
                inner[static_cast<size_t>(y) * innerWidth + x];
        }
    }
    return coverage;
}

namespace player_parts_cpp {

// Whether a part of no row has a painter of its own (PlayerPartPixel's), or is a frame's band (see-through
// in its middle in the id-coded set).
bool bHasOwnLook(int32_t part)
{
    if (bIsScrollBarPart(part) || bIsLandPart(part) || bIsTacticPicturePart(part) || bIsBattleBarMarkPart(part) ||
        bIsCardFramePart(part) || bIsCardRevealPart(part) || bIsCardDirectionPart(part) || bIsPaintedStartupPicture(part) ||
        part == kFaceButtonPlate || bIsSkillTechMark(part) || part == kFaceMaskPart) {
        return true;
    }
    const SIdCodedPartSize size = IdCodedPartSize(part);
    return size.uiWidth != 0 && size.uiHeight != 0 &&
           IdCodedPartPixel(part, size, size.uiWidth / 2, size.uiHeight / 2).a == 0;
}

}  // namespace player_parts_cpp

bool bIsPlainPlayerPart(int32_t part)
{
    return bIsPaintedSampleUiPart(part) && pcFindPlayerPart(part) == nullptr && !player_parts_cpp::bHasOwnLook(part);
}

std::string strPlainPlayerParts(std::string_view list)
{
    std::string out;
    while (!list.empty()) {
        const size_t end = std::min(list.find('\n'), list.size());
        const std::string_view line = list.substr(0, end);
        list.remove_prefix(std::min(end + 1, list.size()));
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) {
            continue;
        }
        std::string plain;
        const std::string numbers(line.substr(colon + 1));
        const char* at = numbers.c_str();
        char* next = nullptr;
        for (int32_t part = static_cast<int32_t>(std::strtol(at, &next, 10)); next != at;
             part = static_cast<int32_t>(std::strtol(at, &next, 10))) {
            at = next;
            if (part >= 0 && bIsPlainPlayerPart(part)) {
                plain += " " + std::to_string(part);
            }
        }
        if (!plain.empty()) {
            out += std::string(line.substr(0, colon)) + ":" + plain + "\n";
        }
    }
    return out;
}

SPartColour PlayerPartPixel(int32_t group, int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y,
                            bool white)
{
    using namespace player_parts_cpp;
    if (const SPlayerPart* row = pcFindPlayerPart(part); row != nullptr) {
        return TablePixel(*row, part, size, x, y);
    }
    if (bIsScrollBarPart(part)) {
        return ScrollBarPixel(part, size, x, y);
    }
    if (bIsLandPart(part)) {
        return LandPartPixel(part, size, x, y);
    }
    if (bIsSkillTechMark(part)) {
        return SkillTechMarkPixel(part, size, x, y);
    }
    if (part == kFaceMaskPart) {
        return FaceMaskPixel(size, x, y);
    }
    if (bIsTacticPicturePart(part)) {
        return TacticPicturePixel(part, size, x, y);
    }
    if (bIsBattleBarMarkPart(part)) {
        return BattleBarMarkPixel(part, size, x, y);
    }
    if (bIsCardFramePart(part)) {
        return CardFramePixel(part, size, x, y);
    }
    if (bIsCardRevealPart(part)) {
        return CardRevealPixel(part, size, x, y);
    }
    if (bIsCardDirectionPart(part)) {
        return CardDirectionPixel(part, x, y);
    }
    if (bIsPaintedStartupPicture(part)) {
        return StartupPicturePixel(part, size, x, y);
    }
    if (white) {
        return kWhite;
    }
    const SPartColour coded = IdCodedPartPixel(part, size, x, y);
    if (coded.a == 0) {
        return kSeeThrough;
    }
    // A part see-through in its middle (a cursor or focus frame, a rarity frame) is a band: drawn gold
    // with a dark outline, so that it frames what it lies over.
    if (IdCodedPartPixel(part, size, size.uiWidth / 2, size.uiHeight / 2).a == 0) {
        const bool outer = x == 0 || y == 0 || x == size.uiWidth - 1 || y == size.uiHeight - 1;
        return outer ? kOutline : CursorBandColour(part);
    }
    // A pixel the id-coded set draws otherwise (black windows) keeps its look.
    bool rim = false;
    const uint8_t rgb[3] = {coded.r, coded.g, coded.b};
    if (nDecodeIdCodedPart(rgb, &rim) != part) {
        return coded;
    }
    if (SPartColour well{}; part == kFaceButtonPlate && bFaceTacticWellPixel(x, y, &well)) {
        return well;
    }
    return PanelPixel(group, PartSides(part), size, x, y);
}

}  // namespace content_builder
