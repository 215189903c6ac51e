// The caption plates of groups 83, 88, 107, 287, 288 and 341: their titles, the plate's look and the lettering over it.
#include "content_builder/sample_caption_pictures.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "content_builder/card_frame_pictures.h"
#include "content_builder/card_skill_icons.h"
#include "content_builder/colour_mix.h"
#include "content_builder/id_coded_parts.h"
#include "content_builder/online_card_marks.h"
#include "content_builder/player_parts.h"
#include "font_builder/glyph_painter.h"
#include "font_builder/text_lettering.h"
#include "ui/framework/parts_mgr_rows.h"

namespace content_builder {

namespace sample_caption_pictures {

// The titles by caption id, named for the dialogs that draw them: the id-coded look's, which the
// picture tests read back, and the player's, in half-width letters that fit the plate.
struct SCaptionTitle {
    // The lookup walks the table from the top and stops at the first match, so the rows need no
    // order, but a second row with the same id would never be reached.
    int32_t nCaption;
    // Shift-JIS bytes, written as escapes so that the source file's own encoding does not matter.
    // Null leaves the caption id-coded in this look while the player's look still letters it.
    const char* pcTitle;
    // Set in every row of the table, so a caption that has a row is lettered in the player's look.
    const char* pcPlayerTitle;
};
// The ids have gaps. Caption 8, for example, has no row, so part 1020 of group 83 (1012 + 8) gets
// a null title in both looks and keeps its own id-coded size instead of the plate's.
constexpr SCaptionTitle kTitles[] = {
    {0, "\x90\xb6\x8e\x59", "Production"},
    {1, "\x90\x6c\x8d\xde", "Talent"},
    {2, "\x92\x54\x8d\xf5", "Search"},
    {3, "\x95\xdf\x97\xb8\x93\x6f\x97\x70", "Appoint prisoners"},
    {4, "\x8f\x6f\x90\x77", "Sortie"},
    {5, "\x8c\x7d\x8c\x82", "Interception"},
    {6, "\x89\x87\x8c\x52", "Reinforcements"},
    {7, "\x97\x41\x91\x97", "Transport"},
    {9, "\x88\xda\x93\xae", "Movement"},
    {10, "\x8c\xc4\x82\xd1\x8a\xf1\x82\xb9", "Summons"},
    {12, "\x94\xe9\x8d\xf4", "Secret plan"},
    {13, "\x8c\xa4\x8b\x86", "Research"},
    {14, "\x8a\x4f\x8c\xf0", "Diplomacy"},
    {15, "\x97\x76\x8b\x81\x82\xb7\x82\xe9\x95\x69", "Goods demanded"},
    {16, "\x91\xa1\x82\xe9\x95\x69", "Goods offered"},
    {17, "\x89\xc1\x91\x9d", "Stipends"},
    {18, "\x96\x4a\x94\xfc", "Reward"},
    {19, "\x8a\xaf\x8e\xdd", "Ranks"},
    {20, "\x94\x43\x96\xbd\x95\x90\x8f\xab", "Appointees"},
    {21, "\x89\xf0\x94\x43", "Dismissal"},
    {22, "\x8f\x88\x94\xb1", "Judgement"},
    {23, "\x8c\x52\x92\x63\x90\x56\x90\xdd", "New corps"},
    {24, "\x8c\x52\x92\x63\x95\xfb\x90\x6a", "Corps policy"},
    {25, "\x94\xe9\x8d\xf4\x8f\xf3\x8b\xb5", "Plans under way"},
    {26, "\x8c\x8b\x89\xca", "Results"},
    {27, "\x8a\x4f\x8c\xf0\x8a\xd6\x8c\x57", "Relations"},
    {28, "\x90\xa8\x97\xcd", "Forces"},
    {29, "\x8c\x52\x92\x63", "Corps"},
    {30, "\x93\x73\x8e\x73", "Cities"},
    {31, "\x95\x90\x8f\xab", "Officers"},
    {32, "\x95\xf3\x95\xa8", "Items"},
    {33, "\x8a\xaf\x88\xca", "Ranks"},
    {34, "\x95\xba\x89\xc8", "Troop arms"},
    {35, "\x90\xed\x96\x40", "Tactics"},
    {36, "\x94\xe9\x8d\xf4", "Secret plans"},
    {37, "\x83\x5a\x81\x5b\x83\x75", "Save"},
    {38, "\x83\x8d\x81\x5b\x83\x68", "Load"},
    {39, "\x8a\xc2\x8b\xab\x90\xdd\x92\xe8", "Configuration"},
    {40, "\x83\x77\x83\x8b\x83\x76", "Help"},
    {41, "\x93\x6f\x97\x70", "Recruitment"},
    {43, "\x8c\xe3\x8c\x70\x8e\xd2\x91\x49\x91\xf0", "Choose a successor"},
    {44, "\x8d\x91\x89\xc6\x91\x49\x91\xf0", "Choose a kingdom"},
    {45, "\x8c\x52\x8b\x63", "War council"},
    {46, "\x94\xe9\x8d\xf4\x91\x49\x91\xf0", "Choose a plan"},
    {47, "\x8d\x87\x90\xed\x8c\x8b\x89\xca", "Battle result"},
    {48, "\x95\xd2\x90\xac", "Corps reform"},
    {49, "\x95\xdf\x97\xb8", "Prisoners"},
    {50, "\x90\xed\x8e\x80\x95\x90\x8f\xab", "The fallen"},
    {51, "\x94\x7a\x91\xae", "Assignment"},
    {52, "\x91\xd2\x8b\xf6", "Treatment"},
    {53, "\x92\xc2\x8f\xee", "Petitions"},
    {55, "\x97\x76\x8b\x81", "Demand"},
    {56, "\x8d\xc5\x8f\x49\x8c\xf0\x8f\xc2", "Last negotiation"},
    {58, "\x8f\xf0\x8c\x8f\x8c\xf0\x8f\xc2", "Negotiating terms"},
    {59, "\x8c\xf0\x8f\xc2", "Negotiation"},
    {61, "\x89\xae\x95\x7e\x91\x49\x91\xf0", "Choose a house"},
    {62, "\x95\x94\x91\xe0\x94\x7a\x92\x75", "Deployment"},
    {63, "\x95\x90\x8f\xab\x95\xd2\x8f\x57", "Edit the officer"},
    {64, "\x8c\x50\x97\xfb\x91\x49\x91\xf0", "Choose a training"},
    {65, "\x8c\x50\x97\xfb\x8c\x8b\x89\xca", "Training result"},
    {66, "\x95\x90\x8f\xab\x91\x49\x91\xf0", "Choose an officer"},
    {67, "\x89\x93\x90\xaa\x90\xe6\x91\x49\x91\xf0", "Choose destination"},
    {68, "\x95\xba\x89\xc8\x81\x45\x90\xed\x96\x40", "Arm and tactic"},
    {69, "\x89\x93\x90\xaa\x8c\x8b\x89\xca", "Expedition result"},
    {70, "\x8d\xc5\x8f\x49\x8c\x8b\x89\xca", "Final result"},
    {71, "\x94\x7a\x92\x75\x8a\x6d\x94\x46", "Check deployment"},
    {72, "\x89\xae\x95\x7e\x88\xea\x97\x97", "Houses"},
    {73, "\x93\x73\x8e\x73\x88\xea\x97\x97", "City list"},
    {75, "\x95\xa8\x8e\x91", "Goods"},
    {76, "\x95\xf3\x95\xa8", "Items"},
    {77, "\x95\xdf\x97\xb8", "Prisoners"},
    {78, "\x8b\x5a\x8f\x70", "Technologies"},
    {79, "\x83\x56\x83\x69\x83\x8a\x83\x49\x91\x49\x91\xf0", "Choose a scenario"},
    {80, "\x90\xa8\x97\xcd\x91\x49\x91\xf0", "Choose a force"},
    {82, "\x83\x51\x81\x5b\x83\x80\x8a\x4a\x8e\x6e", "Start the game"},
    {83, "\x90\x56\x95\x90\x8f\xab\x93\x6f\x98\x5e", "New officers"},
    {84, "\x93\x6f\x8f\xea\x95\x90\x8f\xab", "Officers who enter"},
    {85, "\x90\x56\x90\xa8\x97\xcd\x93\x6f\x98\x5e", "New forces"},
    {86, "\x8c\x4e\x8e\xe5\x91\x49\x91\xf0", "Choose a sovereign"},
    {87, "\x96\x7b\x8b\x92\x92\x6e\x91\x49\x91\xf0", "Choose a home city"},
    {88, "\x8f\x8a\x91\xae\x93\x73\x8e\x73", "The force's cities"},
    {89, "\x95\x90\x8f\xab\x94\x7a\x92\x75", "Deploy officers"},
    {90, "\x94\x7a\x92\x75\x89\xf0\x8f\x9c", "Withdraw officers"},
    {91, "\x90\x56\x95\x90\x8f\xab", "New officer"},
    {92, "\x95\x90\x8f\xab\x8d\xec\x90\xac", "Make an officer"},
    {93, "\x8a\xe7\x91\x49\x91\xf0", "Choose a face"},
    {94, "\x90\xed\x96\x40", "Tactics"},
    {95, "\x93\xc1\x8b\x5a", "Skills"},
    {96, "\x95\x83\x90\x65", "Father"},
    {97, "\x95\xea\x90\x65", "Mother"},
    {98, "\x94\x7a\x8b\xf4\x8e\xd2", "Spouse"},
    {99, "\x8b\x60\x8c\x5a\x92\xed", "Sworn brothers"},
    {100, "\x91\x8a\x90\xab", "Affinity"},
    {101, "\x90\x65\x88\xa4\x95\x90\x8f\xab", "Favourites"},
    {102, "\x8c\x99\x88\xab\x95\x90\x8f\xab", "Hated officers"},
    {103, "\x95\x90\x8f\xab\x95\xd2\x8f\x57", "Edit officers"},
    {104, "\x95\x90\x8f\xab\x8d\xed\x8f\x9c", "Delete officers"},
    {105, "\x90\xb6\x94\x4e", "Birth year"},
    {107, "\x8f\x91\x82\xab\x8f\x6f\x82\xb5", "Write out"},
    {108, "\x93\xc7\x82\xdd\x8d\x9e\x82\xdd", "Read in"},
    {113, "\x95\x90\x8f\xab\x91\x49\x91\xf0", "Choose an officer"},
    {114, "\x83\x49\x83\x76\x83\x56\x83\x87\x83\x93", "Options"},
    {115, "\x8a\xe7\x95\xcf\x8d\x58", "Change a face"},
    {116, "\x8e\xc0\x90\xd1", "Records"},
    {117, "\x95\x90\x8f\xab\x96\xbc\x8a\xd3", "Officer directory"},
    {118, "\x94\xe9\x8d\xf4\x8e\xc0\x90\xd1", "Plan achievements"},
    {122, "\x83\x7d\x83\x43\x83\x79\x81\x5b\x83\x57", "My home"},
    {123, "\x83\x76\x83\x8c\x83\x43\x83\x84\x81\x5b\x8f\xee\x95\xf1", "Player info"},
    {124, "\x95\xd2\x90\xac", "Formation"},
    {125, "\x83\x4a\x81\x5b\x83\x68", "Cards"},
    {126, "\x83\x4a\x81\x5b\x83\x68\x8d\x87\x90\xac", "Compose cards"},
    {129, "\x90\xed\x90\xd1\x8f\xda\x8d\xd7", "Record detail"},
    {130, "\x83\x4a\x83\x58\x83\x5e\x83\x7d\x83\x43\x83\x59", "Customise"},
    {132, "\x91\xce\x90\xed\x97\x9a\x97\xf0", "Battle history"},
    {133, "\x94\xe9\x8d\xf4\x88\xea\x97\x97", "Secret plans"},
    {134, "\x83\x89\x83\x93\x83\x4c\x83\x93\x83\x4f", "Ranking"},
    {135, "\x83\x4a\x81\x5b\x83\x68\x8e\xfb\x8f\x57", "Card collection"},
    {136, "\x91\xce\x90\xed\x91\x49\x91\xf0", "Choose a battle"},
    {137, "\x97\x45\x96\xbc\x95\xcf\x93\xae", "Brave change"},
    {138, "\x91\xce\x90\xed\x8c\x8b\x89\xca", "Battle result"},
    {139, "\x83\x4a\x81\x5b\x83\x68\x93\xfc\x8e\xe8", "Cards gained"},
    // Captions the player's look alone letters (the id-coded look draws them id-coded at the plate's
    // size).
    {140, nullptr, "Edit a force"},
    {141, nullptr, "Edit a district"},
    {142, nullptr, "Edit a city"},
    {143, nullptr, "Edit an officer"},
    {144, nullptr, "Edit an item"},
    {145, nullptr, "Staying tribe"},
    {146, nullptr, "Subjugation"},
    {147, nullptr, "Tribe diplomacy"},
    {149, nullptr, "City technologies"},
    {150, nullptr, "Goods"},
    {152, nullptr, "Training"},
    {153, nullptr, "New companions"},
    {155, nullptr, "New officer"},
    {156, nullptr, "Bonds"},
    {157, nullptr, "Edit"},
    {158, "\x90\x56\x96\xbc\x95\x69", "New items"},
    {159, "\x96\xbc\x95\x69\x8d\xec\x90\xac", "Make an item"},
    {160, "\x96\xbc\x95\x69\x89\xe6\x91\x9c", "Item picture"},
    {161, nullptr, "Historic officers"},
    {163, nullptr, "Edit tactics"},
    {164, "\x96\xbc\x95\x69\x95\xcf\x8d\x58", "Change an item"},
    {165, "\x96\xbc\x95\x69\x8d\xed\x8f\x9c", "Delete items"},
    {166, nullptr, "Campaign"},
    // The collaboration menu and its four pages, each page named for the partner work it presents.
    {167, nullptr, "Guest painter"},
    {168, nullptr, "Collaborations"},
    {169, nullptr, "Picture book"},
    {170, nullptr, "Stage play"},
    {171, nullptr, "Calendar"},
};

// The plate: the size a dialog draws a caption at, its rim, field and letters (bytes R, G, B, A).
constexpr SIdCodedPartSize kPlateSize{232, 40};
// In pixels on all four sides: a 232 x 40 plate keeps 228 x 36 for the field and its letters.
constexpr int32_t kRimWidth = 2;
// The height asked of the lettering, in pixels. It has to stay within the 36 rows inside the rim,
// because the rim is painted over whatever the letters put there.
constexpr int32_t kLetterHeight = 24;
constexpr SPartColour kRim{196, 160, 84, 255};
// The two ends of the lettering's blend: coverage 0 shows this colour, coverage 255 shows kLetter,
// and the values between give the letters their smooth edges.
constexpr SPartColour kField{44, 30, 20, 255};
constexpr SPartColour kLetter{250, 240, 210, 255};

// The groups whose captions the sample letters: each group's first caption part and that caption's id.
// The parts of a group before its first caption are the group's other pictures, id-coded.
struct SCaptionGroup {
    // Matched against uiGroup in the group tables to find the group's range of parts.
    int32_t nGroup;
    // Parts and captions count up together from this pair. In group 88, part 1335 is caption 79,
    // so part 1340 is caption 79 + 5 = 84, "Officers who enter".
    uint32_t uiFirstCaptionPart;
    int32_t nFirstCaption;
};
// The order here is also the order of the built archives, which CaptionGroupArchive picks by
// position. A group listed here needs a row in kG1TWidgetRows or kG1TGameRows, since its first and
// last part come from there.
constexpr SCaptionGroup kCaptionGroups[] = {
    {kCaptionGroup, 1012, 0}, {88, 1335, 79}, {107, 1801, 122}, {287, 5109, 140}, {288, 5126, 157}, {341, 5181, 167}};

// Works in two passes: the first settles the size and lettering of the parts from firstPart to
// lastPart, both included, and the second paints them pixel by pixel through the callback. The
// size does not depend on the look, so a part measures the same in both archives.
Bytes BuildCaptionArchive(const SCaptionGroup& group, uint32_t firstPart, uint32_t lastPart, EPartLook look)
{
    // The player's labels' painter: the captions' letters fitted as theirs are.
    font_builder::IGlyphPainter* painter = pcPlayerLetterPainter();
    // sizes, letters and alone run in parallel, one entry per part, with entry i standing for part
    // firstPart + i. A path through the loop that pushed to one and not to the others would shift
    // the parts after it.
    std::vector<SIdCodedPartSize> sizes;
    // The lettering of each caption (empty for an id-coded one).
    std::vector<std::vector<uint8_t>> letters;
    for (uint32_t part = firstPart; part <= lastPart; ++part) {
        // The comparison has to come before the subtraction: the part numbers are unsigned, so for
        // a part ahead of the first caption the difference would wrap round to a huge number.
        const char* title =
            part >= group.uiFirstCaptionPart
                ? pcSampleCaptionTitle(group.nFirstCaption + static_cast<int32_t>(part - group.uiFirstCaptionPart),
                                       look)
                : nullptr;
        if (title == nullptr) {
            // Id-coded, at the plate's size where the other look letters it (both looks size every
            // part alike).
            const auto p = static_cast<int32_t>(part);
            // Signed, so a part ahead of the first caption gives a smaller number instead of
            // wrapping. In group 107, part 1800 would come out as 122 + 1800 - 1801 = 121, which
            // is no caption of that group; the part test in titled keeps such a number from being
            // looked up.
            const int32_t caption = group.nFirstCaption + p - static_cast<int32_t>(group.uiFirstCaptionPart);
            const bool titled = part >= group.uiFirstCaptionPart &&
                                (pcSampleCaptionTitle(caption, EPartLook::PLAYER) != nullptr ||
                                 pcSampleCaptionTitle(caption, EPartLook::ID_CODED) != nullptr);
            // Caption 140, for example, has no Japanese title but an English one, so its id-coded
            // rectangle is 232 x 40, like the plate that the player's look paints.
            sizes.push_back(titled ? kPlateSize : IdCodedPartSize(p));
            // The empty entry keeps the index in step and is also the mark by which the painting
            // callback recognises a part without a plate.
            letters.emplace_back();
            continue;
        }
        sizes.push_back(kPlateSize);
        // One coverage byte per pixel, row by row, 232 x 40 = 9280 in all. They start at zero,
        // which paints as bare field.
        std::vector<uint8_t>& coverage =
            letters.emplace_back(static_cast<size_t>(kPlateSize.uiWidth) * kPlateSize.uiHeight, 0);
        // Without a painter the coverage stays zero but not empty, so the caption still comes out
        // as a rimmed plate and does not turn into an id-coded rectangle.
        if (painter != nullptr) {
            font_builder::LetterLine(*painter, title, kLetterHeight, kPlateSize.uiWidth, kPlateSize.uiHeight,
                                     coverage.data());
        }
    }
    // The name window's background, the connecting indicator's pictures and the card scenes' marks,
    // far larger than the captions and cards, stand on textures of their own, uncompressed (the thin
    // gold lines and the soft edges kept), so that the shared one keeps its size.
    std::vector<bool> alone;
    // Goes over the same range in the same order as the first loop, so that the flags line up with
    // sizes.
    for (uint32_t part = firstPart; part <= lastPart; ++part) {
        const auto p = static_cast<int32_t>(part);
        // The look plays no part in this choice, so both looks set the same parts apart.
        alone.push_back(p == kNameWindowPart || (p >= kConnectIndicatorFirst && p <= kConnectIndicatorLast) ||
                        bIsOnlineCardMark(p));
    }
    // i is the position in sizes, not a part number, and x and y count from the part's own top
    // left corner. The flags are handed over twice, since the same parts are both set apart and
    // left uncompressed.
    return BuildPaintedPartArchive(sizes, EIdCodedLayout::ROWS, [&](size_t i, int32_t x, int32_t y) {
        const SIdCodedPartSize& size = sizes[i];
        // On a 232 x 40 plate this holds for columns 0, 1, 230 and 231 and for rows 0, 1, 38 and
        // 39. The result matters to lettered plates alone; the other parts return before it is
        // read.
        const bool rim = x < kRimWidth || y < kRimWidth || x >= size.uiWidth - kRimWidth ||
                         y >= size.uiHeight - kRimWidth;
        if (letters[i].empty()) {
            // Turns the position back into the part number that the pictures below are chosen by.
            const auto part = static_cast<int32_t>(firstPart + i);
            // The parts the player's table draws (the online home's buttons, the name window's
            // background, the connecting indicator, the result's side plates) in their look.
            if (look == EPartLook::PLAYER && pcFindPlayerPart(part) != nullptr) {
                // Asked first, so a part found in the player's table takes this picture even if
                // its number also fell among the skill icons or card frames.
                return PlayerPartPixel(group.nGroup, part, size, x, y, false);
            }
            if (look == EPartLook::PLAYER && part >= kCardSkillIconFirst && part <= kCardSkillIconLast) {
                // The icons are numbered from 0 here, so part kCardSkillIconFirst is icon 0.
                return CardSkillIconPixel(part - kCardSkillIconFirst, size, x, y);
            }
            // What is left over: the card frames in the player's look, and the id-coded rectangle
            // for everything else. In the id-coded look all parts without a plate end up here.
            return look == EPartLook::PLAYER && bIsCardFramePart(part) ? CardFramePixel(part, size, x, y)
                                                                        : IdCodedPartPixel(part, size, x, y);
        }
        // Tested before the letters, so a title that reaches the edge cannot break the gold line.
        if (rim) {
            return kRim;
        }
        // The same row-by-row layout, with the plate's width as the stride, that LetterLine was
        // given to fill.
        const uint8_t c = letters[i][static_cast<size_t>(y) * size.uiWidth + x];
        return MixColour(kField, kLetter, c, 255, EMixRounding::NEAREST);
    }, {}, alone, alone);
}

}  // namespace sample_caption_pictures

// Null has two causes that callers need not tell apart: the caption has no row, or its row has no
// title for this look. The text is a string literal, so it stays valid for the whole run and is
// not to be freed.
const char* pcSampleCaptionTitle(int32_t caption, EPartLook look)
{
    const auto at = std::find_if(std::begin(sample_caption_pictures::kTitles), std::end(sample_caption_pictures::kTitles),
                                 [caption](const sample_caption_pictures::SCaptionTitle& t) { return t.nCaption == caption; });
    // Has to come before the row is read, as the end of the table is not a row.
    if (at == std::end(sample_caption_pictures::kTitles)) {
        return nullptr;
    }
    // May itself be null: caption 140 gives "Edit a force" for the player's look and null for the
    // id-coded one.
    return look == EPartLook::PLAYER ? at->pcPlayerTitle : at->pcTitle;
}

// Reads the same table as CaptionGroupArchive, so it is true for exactly the groups that have an
// archive there.
bool bIsSampleCaptionGroup(int32_t group)
{
    return std::any_of(std::begin(sample_caption_pictures::kCaptionGroups), std::end(sample_caption_pictures::kCaptionGroups),
                       [group](const sample_caption_pictures::SCaptionGroup& g) { return g.nGroup == group; });
}

// The first call, whatever group and look it asks for, builds the archives of all six groups in
// both looks; later calls just look one up. Whether the font's painter is there is therefore
// settled by that first call: plates built without it stay bare for the rest of the process.
const Bytes& CaptionGroupArchive(int32_t group, EPartLook look)
{
    using sample_caption_pictures::kCaptionGroups;
    // Shared by the two statics below, so the looks differ in nothing but the value passed in.
    const auto build = [](EPartLook shown) {
        std::vector<Bytes> out;
        for (const sample_caption_pictures::SCaptionGroup& g : kCaptionGroups) {
            // The widget layer's caption groups, and the last captions among the game's groups.
            const auto holds = [&g](const SG1TKnownRow& r) { return r.uiGroup == static_cast<uint32_t>(g.nGroup); };
            // The widget layer's table comes first; the game's is searched only when the group is
            // not found here.
            const SG1TKnownRow* row = std::find_if(std::begin(kG1TWidgetRows), std::end(kG1TWidgetRows), holds);
            if (row == std::end(kG1TWidgetRows)) {
                row = std::find_if(std::begin(kG1TGameRows), std::end(kG1TGameRows), holds);
            }
            // Pushed in the order of kCaptionGroups, which the search by position further down
            // relies on.
            out.push_back(sample_caption_pictures::BuildCaptionArchive(g, row->uiFirstPart, row->uiLastPart, shown));
        }
        return out;
    };
    // Function statics are initialised once, even when several threads make the first call
    // together, and live to the end of the process, so callers may keep the returned reference.
    static const std::vector<Bytes> idCoded = build(EPartLook::ID_CODED);
    static const std::vector<Bytes> player = build(EPartLook::PLAYER);
    const std::vector<Bytes>& archives = look == EPartLook::PLAYER ? player : idCoded;
    // Static as well, because the function returns a reference and a local object would be gone by
    // the time the caller read it.
    static const Bytes none;
    for (size_t k = 0; k < std::size(kCaptionGroups); ++k) {
        if (kCaptionGroups[k].nGroup == group) {
            // Group 107, for example, stands third in kCaptionGroups, so its archive is
            // archives[2].
            return archives[k];
        }
    }
    return none;
}

}  // namespace content_builder
