// The caption plates of groups 83, 88 and 107: their titles, the plate's look and the lettering over it.
#include "content_builder/sample_caption_pictures.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content_builder/card_frame_pictures.h"
#include "content_builder/card_skill_icons.h"
#include "content_builder/colour_mix.h"
#include "content_builder/id_coded_parts.h"
#include "content_builder/player_parts.h"
#include "font_builder/glyph_painter.h"
#include "font_builder/text_lettering.h"
#include "ui/framework/parts_mgr_rows.h"

namespace content_builder {

namespace sample_caption_pictures {

// The titles by caption id, named for the dialogs that draw them.
struct SCaptionTitle {
    int32_t nCaption;
    const char* pcTitle;
};
constexpr SCaptionTitle kTitles[] = {
    {0, "\x90\xb6\x8e\x59"},  // production
    {1, "\x90\x6c\x8d\xde"},  // talent
    {2, "\x92\x54\x8d\xf5"},  // search
    {3, "\x95\xdf\x97\xb8\x93\x6f\x97\x70"},  // appointing prisoners
    {4, "\x8f\x6f\x90\x77"},  // sortie
    {5, "\x8c\x7d\x8c\x82"},  // interception
    {6, "\x89\x87\x8c\x52"},  // reinforcements
    {7, "\x97\x41\x91\x97"},  // transport
    {9, "\x88\xda\x93\xae"},  // movement
    {10, "\x8c\xc4\x82\xd1\x8a\xf1\x82\xb9"},  // summons
    {12, "\x94\xe9\x8d\xf4"},  // secret plan
    {13, "\x8c\xa4\x8b\x86"},  // research
    {14, "\x8a\x4f\x8c\xf0"},  // diplomacy
    {15, "\x97\x76\x8b\x81\x82\xb7\x82\xe9\x95\x69"},  // goods demanded
    {16, "\x91\xa1\x82\xe9\x95\x69"},  // goods offered
    {17, "\x89\xc1\x91\x9d"},  // stipends
    {19, "\x8a\xaf\x8e\xdd"},  // ranks
    {20, "\x94\x43\x96\xbd\x95\x90\x8f\xab"},  // appointees
    {21, "\x89\xf0\x94\x43"},  // dismissal
    {23, "\x8c\x52\x92\x63\x90\x56\x90\xdd"},  // new corps
    {24, "\x8c\x52\x92\x63\x95\xfb\x90\x6a"},  // corps policy
    {25, "\x94\xe9\x8d\xf4\x8f\xf3\x8b\xb5"},  // plans under way
    {26, "\x8c\x8b\x89\xca"},  // results
    {28, "\x90\xa8\x97\xcd"},  // forces
    {29, "\x8c\x52\x92\x63"},  // corps
    {30, "\x93\x73\x8e\x73"},  // cities
    {31, "\x95\x90\x8f\xab"},  // officers
    {32, "\x95\xf3\x95\xa8"},  // items
    {33, "\x8a\xaf\x88\xca"},  // ranks
    {34, "\x95\xba\x89\xc8"},  // troop arms
    {35, "\x90\xed\x96\x40"},  // tactics
    {36, "\x94\xe9\x8d\xf4"},  // secret plans
    {37, "\x83\x5a\x81\x5b\x83\x75"},  // save
    {38, "\x83\x8d\x81\x5b\x83\x68"},  // load
    {39, "\x8a\xc2\x8b\xab\x90\xdd\x92\xe8"},  // configuration
    {40, "\x83\x77\x83\x8b\x83\x76"},  // help
    {41, "\x93\x6f\x97\x70"},  // recruitment
    {43, "\x8c\xe3\x8c\x70\x8e\xd2\x91\x49\x91\xf0"},  // choosing a successor
    {44, "\x8d\x91\x89\xc6\x91\x49\x91\xf0"},  // choosing a kingdom
    {45, "\x8c\x52\x8b\x63"},  // council
    {46, "\x94\xe9\x8d\xf4\x91\x49\x91\xf0"},  // choosing a plan
    {47, "\x8d\x87\x90\xed\x8c\x8b\x89\xca"},  // battle result
    {48, "\x95\xd2\x90\xac"},  // formation
    {49, "\x95\xdf\x97\xb8"},  // prisoners
    {50, "\x90\xed\x8e\x80\x95\x90\x8f\xab"},  // the fallen
    {51, "\x94\x7a\x91\xae"},  // assignment
    {52, "\x91\xd2\x8b\xf6"},  // treatment
    {53, "\x92\xc2\x8f\xee"},  // petitions
    {55, "\x97\x76\x8b\x81"},  // demand
    {56, "\x8d\xc5\x8f\x49\x8c\xf0\x8f\xc2"},  // last negotiation
    {58, "\x8f\xf0\x8c\x8f\x8c\xf0\x8f\xc2"},  // negotiating terms
    {59, "\x8c\xf0\x8f\xc2"},  // negotiation
    {61, "\x89\xae\x95\x7e\x91\x49\x91\xf0"},  // choosing a house
    {62, "\x95\x94\x91\xe0\x94\x7a\x92\x75"},  // deployment
    {63, "\x95\x90\x8f\xab\x95\xd2\x8f\x57"},  // editing the officer
    {64, "\x8c\x50\x97\xfb\x91\x49\x91\xf0"},  // choosing a training
    {65, "\x8c\x50\x97\xfb\x8c\x8b\x89\xca"},  // training result
    {66, "\x95\x90\x8f\xab\x91\x49\x91\xf0"},  // choosing an officer
    {67, "\x89\x93\x90\xaa\x90\xe6\x91\x49\x91\xf0"},  // choosing a destination
    {68, "\x95\xba\x89\xc8\x81\x45\x90\xed\x96\x40"},  // troop arm and tactic
    {69, "\x89\x93\x90\xaa\x8c\x8b\x89\xca"},  // expedition result
    {70, "\x8d\xc5\x8f\x49\x8c\x8b\x89\xca"},  // final result
    {71, "\x94\x7a\x92\x75\x8a\x6d\x94\x46"},  // checking the deployment
    {72, "\x89\xae\x95\x7e\x88\xea\x97\x97"},  // houses
    {73, "\x93\x73\x8e\x73\x88\xea\x97\x97"},  // city list
    {75, "\x95\xa8\x8e\x91"},  // goods
    {76, "\x95\xf3\x95\xa8"},  // items
    {77, "\x95\xdf\x97\xb8"},  // prisoners
    {78, "\x8b\x5a\x8f\x70"},  // technologies
    {79, "\x83\x56\x83\x69\x83\x8a\x83\x49\x91\x49\x91\xf0"},  // scenario choice
    {80, "\x90\xa8\x97\xcd\x91\x49\x91\xf0"},  // force choice
    {82, "\x83\x51\x81\x5b\x83\x80\x8a\x4a\x8e\x6e"},  // starting the game
    {83, "\x90\x56\x95\x90\x8f\xab\x93\x6f\x98\x5e"},  // new officers
    {84, "\x93\x6f\x8f\xea\x95\x90\x8f\xab"},  // officers who enter
    {85, "\x90\x56\x90\xa8\x97\xcd\x93\x6f\x98\x5e"},  // new forces
    {86, "\x8c\x4e\x8e\xe5\x91\x49\x91\xf0"},  // choosing a sovereign
    {87, "\x96\x7b\x8b\x92\x92\x6e\x91\x49\x91\xf0"},  // choosing a home city
    {88, "\x8f\x8a\x91\xae\x93\x73\x8e\x73"},  // the force's cities
    {89, "\x95\x90\x8f\xab\x94\x7a\x92\x75"},  // deploying officers
    {90, "\x94\x7a\x92\x75\x89\xf0\x8f\x9c"},  // withdrawing officers
    {91, "\x90\x56\x95\x90\x8f\xab"},  // new officer
    {92, "\x95\x90\x8f\xab\x8d\xec\x90\xac"},  // making an officer
    {93, "\x8a\xe7\x91\x49\x91\xf0"},  // choosing a face
    {94, "\x90\xed\x96\x40"},  // tactics
    {95, "\x93\xc1\x8b\x5a"},  // skills
    {96, "\x95\x83\x90\x65"},  // father
    {97, "\x95\xea\x90\x65"},  // mother
    {98, "\x94\x7a\x8b\xf4\x8e\xd2"},  // spouse
    {99, "\x8b\x60\x8c\x5a\x92\xed"},  // sworn brothers
    {100, "\x91\x8a\x90\xab"},  // affinity
    {101, "\x90\x65\x88\xa4\x95\x90\x8f\xab"},  // favourites
    {102, "\x8c\x99\x88\xab\x95\x90\x8f\xab"},  // hated officers
    {103, "\x95\x90\x8f\xab\x95\xd2\x8f\x57"},  // editing officers
    {104, "\x95\x90\x8f\xab\x8d\xed\x8f\x9c"},  // deleting officers
    {105, "\x90\xb6\x94\x4e"},  // birth year
    {107, "\x8f\x91\x82\xab\x8f\x6f\x82\xb5"},  // writing out
    {108, "\x93\xc7\x82\xdd\x8d\x9e\x82\xdd"},  // reading in
    {113, "\x95\x90\x8f\xab\x91\x49\x91\xf0"},  // choosing an officer
    {114, "\x83\x49\x83\x76\x83\x56\x83\x87\x83\x93"},  // options
    {115, "\x8a\xe7\x95\xcf\x8d\x58"},  // changing a face
    {116, "\x8e\xc0\x90\xd1"},  // achievements
    {117, "\x95\x90\x8f\xab\x96\xbc\x8a\xd3"},  // officer directory
    {118, "\x94\xe9\x8d\xf4\x8e\xc0\x90\xd1"},  // secret-plan achievements
    {122, "\x83\x7d\x83\x43\x83\x79\x81\x5b\x83\x57"},  // own home
    {123, "\x83\x76\x83\x8c\x83\x43\x83\x84\x81\x5b\x8f\xee\x95\xf1"},  // another player's home
    {124, "\x95\xd2\x90\xac"},  // formation
    {125, "\x83\x4a\x81\x5b\x83\x68"},  // cards
    {126, "\x83\x4a\x81\x5b\x83\x68\x8d\x87\x90\xac"},  // composing cards
    {129, "\x90\xed\x90\xd1\x8f\xda\x8d\xd7"},  // record detail
    {130, "\x83\x4a\x83\x58\x83\x5e\x83\x7d\x83\x43\x83\x59"},  // customisation
    {132, "\x91\xce\x90\xed\x97\x9a\x97\xf0"},  // battle history
    {133, "\x94\xe9\x8d\xf4\x88\xea\x97\x97"},  // secret plans
    {134, "\x83\x89\x83\x93\x83\x4c\x83\x93\x83\x4f"},  // ranking
    {135, "\x83\x4a\x81\x5b\x83\x68\x8e\xfb\x8f\x57"},  // card collection
    {136, "\x91\xce\x90\xed\x91\x49\x91\xf0"},  // choosing a battle
    {137, "\x97\x45\x96\xbc\x95\xcf\x93\xae"},  // brave change
    {138, "\x91\xce\x90\xed\x8c\x8b\x89\xca"},  // battle result
    {139, "\x83\x4a\x81\x5b\x83\x68\x93\xfc\x8e\xe8"},  // card acquisition
    {158, "\x90\x56\x96\xbc\x95\x69"},                  // new items
    {159, "\x96\xbc\x95\x69\x8d\xec\x90\xac"},          // making an item
    {160, "\x96\xbc\x95\x69\x89\xe6\x91\x9c"},          // an item's picture
    {164, "\x96\xbc\x95\x69\x95\xcf\x8d\x58"},          // changing an item
    {165, "\x96\xbc\x95\x69\x8d\xed\x8f\x9c"},          // deleting items
};

// The plate: the size a dialog draws a caption at, its rim, field and letters (bytes R, G, B, A).
constexpr SIdCodedPartSize kPlateSize{232, 40};
constexpr int32_t kRimWidth = 2;
constexpr int32_t kLetterHeight = 24;
constexpr SPartColour kRim{196, 160, 84, 255};
constexpr SPartColour kField{44, 30, 20, 255};
constexpr SPartColour kLetter{250, 240, 210, 255};

// The groups whose captions the sample letters: each group's first caption part and that caption's id.
// The parts of a group before its first caption are the group's other pictures, id-coded.
struct SCaptionGroup {
    int32_t nGroup;
    uint32_t uiFirstCaptionPart;
    int32_t nFirstCaption;
};
constexpr SCaptionGroup kCaptionGroups[] = {
    {kCaptionGroup, 1012, 0}, {88, 1335, 79}, {107, 1801, 122}, {288, 5126, 157}};

Bytes BuildCaptionArchive(const SCaptionGroup& group, uint32_t firstPart, uint32_t lastPart, EPartLook look)
{
    std::string error;
    const std::unique_ptr<font_builder::IGlyphPainter> painter =
        font_builder::pMakeOutlinePainter(font_builder::kOutlineFontPath, error);
    if (painter == nullptr) {
        std::fprintf(stderr, "content builder: the captions stay unlettered: %s\n", error.c_str());
    }
    std::vector<SIdCodedPartSize> sizes;
    // The lettering of each caption (empty for an id-coded one).
    std::vector<std::vector<uint8_t>> letters;
    for (uint32_t part = firstPart; part <= lastPart; ++part) {
        const char* title =
            part >= group.uiFirstCaptionPart
                ? pcSampleCaptionTitle(group.nFirstCaption + static_cast<int32_t>(part - group.uiFirstCaptionPart))
                : nullptr;
        if (title == nullptr) {
            const auto p = static_cast<int32_t>(part);
            sizes.push_back(IdCodedPartSize(p));
            letters.emplace_back();
            continue;
        }
        sizes.push_back(kPlateSize);
        std::vector<uint8_t>& coverage =
            letters.emplace_back(static_cast<size_t>(kPlateSize.uiWidth) * kPlateSize.uiHeight, 0);
        if (painter != nullptr) {
            font_builder::LetterLine(*painter, title, kLetterHeight, kPlateSize.uiWidth, kPlateSize.uiHeight,
                                     coverage.data());
        }
    }
    return BuildPaintedPartArchive(sizes, EIdCodedLayout::ROWS, [&](size_t i, int32_t x, int32_t y) {
        const SIdCodedPartSize& size = sizes[i];
        const bool rim = x < kRimWidth || y < kRimWidth || x >= size.uiWidth - kRimWidth ||
                         y >= size.uiHeight - kRimWidth;
        if (letters[i].empty()) {
            const auto part = static_cast<int32_t>(firstPart + i);
            // The buttons the player's table letters (the online home's among them) in their look.
            if (const SPlayerPart* row = pcFindPlayerPart(part);
                look == EPartLook::PLAYER && row != nullptr && row->eRole == EPartRole::BUTTON) {
                return PlayerPartPixel(group.nGroup, part, size, x, y, false);
            }
            if (look == EPartLook::PLAYER && part >= kCardSkillIconFirst && part <= kCardSkillIconLast) {
                return CardSkillIconPixel(part - kCardSkillIconFirst, size, x, y);
            }
            return look == EPartLook::PLAYER && bIsCardFramePart(part) ? CardFramePixel(part, size, x, y)
                                                                        : IdCodedPartPixel(part, size, x, y);
        }
        if (rim) {
            return kRim;
        }
        const uint8_t c = letters[i][static_cast<size_t>(y) * size.uiWidth + x];
        return MixColour(kField, kLetter, c, 255, EMixRounding::NEAREST);
    });
}

}  // namespace sample_caption_pictures

const char* pcSampleCaptionTitle(int32_t caption)
{
    const auto at = std::find_if(std::begin(sample_caption_pictures::kTitles), std::end(sample_caption_pictures::kTitles),
                                 [caption](const sample_caption_pictures::SCaptionTitle& t) { return t.nCaption == caption; });
    return at != std::end(sample_caption_pictures::kTitles) ? at->pcTitle : nullptr;
}

bool bIsSampleCaptionGroup(int32_t group)
{
    return std::any_of(std::begin(sample_caption_pictures::kCaptionGroups), std::end(sample_caption_pictures::kCaptionGroups),
                       [group](const sample_caption_pictures::SCaptionGroup& g) { return g.nGroup == group; });
}

const Bytes& CaptionGroupArchive(int32_t group, EPartLook look)
{
    using sample_caption_pictures::kCaptionGroups;
    const auto build = [](EPartLook shown) {
        std::vector<Bytes> out;
        for (const sample_caption_pictures::SCaptionGroup& g : kCaptionGroups) {
            const auto row = std::find_if(std::begin(kG1TWidgetRows), std::end(kG1TWidgetRows),
                                          [&g](const SG1TKnownRow& r) { return r.uiGroup == static_cast<uint32_t>(g.nGroup); });
            out.push_back(sample_caption_pictures::BuildCaptionArchive(g, row->uiFirstPart, row->uiLastPart, shown));
        }
        return out;
    };
    static const std::vector<Bytes> idCoded = build(EPartLook::ID_CODED);
    static const std::vector<Bytes> player = build(EPartLook::PLAYER);
    const std::vector<Bytes>& archives = look == EPartLook::PLAYER ? player : idCoded;
    static const Bytes none;
    for (size_t k = 0; k < std::size(kCaptionGroups); ++k) {
        if (kCaptionGroups[k].nGroup == group) {
            return archives[k];
        }
    }
    return none;
}

}  // namespace content_builder
