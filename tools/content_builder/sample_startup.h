// The sample content that the program's start-up reads: the 17 resource bundles with the resident
// archives, the start-up UI-part groups and the widget layer's, and the content-delivery task's data
// file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content_builder/face_painter.h"
#include "content_builder/item_painter.h"
#include "content_builder/id_coded_parts.h"
#include "content_builder/sample_content.h"

namespace content_builder {

// A UI-part group the sample carries: its number, its archive's resource id and its parts (the rows
// of the program's group table), and whether its parts are id-coded (id_coded_parts.h) or 8 x 8 white
// squares.
struct SSampleUiGroup {
    int32_t nGroup;
    uint32_t uiArchive;
    uint32_t uiFirstPart;
    uint32_t uiLastPart;
    bool bIdCoded;
};
// The groups start-up and the loading strip load (82, 86, 87, 279, 289) and the two whose archives
// are resident (0, 1), of white squares but for the start-up frame's and title's parts (id-coded in
// their sizes); the button strips of groups 2-9, the start-up pictures (290), the last captions (341)
// and every widget-layer group of the program's table, id-coded.
extern const std::vector<SSampleUiGroup> kSampleUiGroups;
// Whether part lies in a UI-part group the sample writes and is painted as player_parts.h paints the
// parts (PlayerPartPixel), not by its group's own builder: false for a number of no group the sample
// writes (what a decoded frame reads off a letter's edge, a blend or a picture of another archive), and
// for the parts of the groups drawn whole by builders of their own (the captions, the separator strip,
// the secret plans' cards, the frame shapes, the dialogs' focus frame, the drawn map pictures).
bool bIsPaintedSampleUiPart(int32_t part);
// A group's archive, decoded (before its LZP coding), its parts in the look given: the same parts in
// the same sizes either way (the player's table, player_parts.h, sizes some of the groups of white
// squares' parts, which the id-coded set paints white).
Bytes BuildSampleUiGroupArchive(const SSampleUiGroup& group, EPartLook look = EPartLook::ID_CODED);
// The middle map's parts in the sizes the map draws them: the marker frames (1091-1096), the union
// markers (1114, 1115), the city sprite (1124), the background (1130), the 40 areas' shapes (1131-1170,
// each its area's size), the ring's frames (1181-1188), the city icons (4865-4880) and the foreign
// army (4881), the information panes' minimap (1171) and its city dot (1172), and of the detail
// panes' parts in these groups the force pane's technology boxes' backgrounds (1097-1099), the
// narrow-down buttons' faces (1108-1111), the emperor's emblem (1116), the colour chip and its frame
// (1126, 1127) and the parts after the foreign army (4882-4904, in their id-coded sizes); {0, 0} for
// the groups' other parts.
SIdCodedPartSize MiddleMapPartSize(int32_t part);
// The packing of the middle map's groups: tallest first, so that the background, the areas and the
// minimap share one 1,024-pixel-square sheet (in rows they would take a sheet twice as high).
inline constexpr EIdCodedLayout kMiddleMapLayout = EIdCodedLayout::SHELVES;

// The sample's own writers: the portraits, the widget pictures, the battle stills, the resident
// archives, the groups' archives, and the effect archives, the flare picture and the sample animations
// (effect_content.h). No two of them place the same id.
std::vector<SBundleWriter> SampleBundleWriters(EPartLook look = EPartLook::ID_CODED);
// The 17 resource bundles, each with the member count of its id range: the resources of the sample's
// writers and the further resources given (which replace the sample's own) are members, every other
// member is empty. In the player's look the portrait files show painted faces and item stills, those
// of the realm's officers and items given as they look (face_painter.h, item_painter.h), any other
// from its number.
struct SRealmLooks {
    std::vector<SFaceLook> officers;
    std::vector<SItemLook> items;
};
// Each bundle is handed to sink, when one is given, as soon as it is packed (sample_content.h).
std::vector<SContentFile> BuildSampleBundles(std::vector<SContentResource> resources = {},
                                             EPartLook look = EPartLook::ID_CODED, const SRealmLooks& looks = {},
                                             const BundleSink& sink = {});

// The content-delivery source folder's files, relative to that folder: the card task's one data file,
// a resource bundle whose member 1 is the delivered online configuration and member 2 the login
// message.
inline constexpr const char kSampleBossDataName[] = "Card\\CommonData";
std::vector<SContentFile> BuildSampleBossFiles();
// The delivered configuration's announcement number (entry 85) and the login message: the operator's
// word to a player entering the online mode, in the half-width letters the announcement window sets at
// normal spacing, broken by hand between words so that no line reaches the window's 72-byte rows.
inline constexpr int32_t kSampleAnnouncement = 1;
inline constexpr const char kSampleLoginMessage[] =
    "Welcome to online battles!\n"
    "\n"
    "Build a deck of up to six officer cards at your home, then choose the\n"
    "official battle to meet another player. Every battle brings brave\n"
    "points, a win the most, and after it a chance at a new card.\n"
    "\n"
    "Play points return by the hour. Save your card data before you leave.";

}  // namespace content_builder
