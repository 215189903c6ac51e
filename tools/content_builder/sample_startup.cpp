// The start-up's sample content: the resource bundles holding the resident archives and the start-up
// UI-part groups, and the content-delivery task's data file.
#include "content_builder/sample_startup.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "content_builder/archive_writer.h"
#include "content_builder/battle_figure_content.h"
#include "content_builder/btl_stage_content.h"
#include "content_builder/sample_battle_parts.h"
#include "content_builder/sample_unit_icon_parts.h"
#include "content_builder/sample_campaign_map_pictures.h"
#include "content_builder/sample_battle_window_groups.h"
#include "content_builder/sample_caption_pictures.h"
#include "content_builder/sample_event_map.h"
#include "content_builder/city_house_pictures.h"
#include "content_builder/control_scheme_pictures.h"
#include "content_builder/sample_field_objects.h"
#include "content_builder/sample_focus_frame_parts.h"
#include "content_builder/sample_frame_shape_parts.h"
#include "content_builder/effect_content.h"
#include "content_builder/face_painter.h"
#include "content_builder/event_still_painter.h"
#include "content_builder/item_painter.h"
#include "content_builder/g1t_writer.h"
#include "content_builder/id_coded_parts.h"
#include "content_builder/plan_card_pictures.h"
#include "content_builder/player_parts.h"
#include "content_builder/sample_map_anime_pictures.h"
#include "content_builder/sample_online_images.h"
#include "content_builder/sample_portraits.h"
#include "content_builder/sample_promotion_parts.h"
#include "content_builder/sample_separator_parts.h"
#include "content_builder/sample_widget_pictures.h"
#include "content_builder/soldier_shadow_content.h"
#include "ui/dialogs/hanyou_still.h"
#include "core/resource/res_manager.h"
#include "content_builder/sample_net_cards.h"
#include "gamedata/net_config.h"
#include "shell/game_system.h"
#include "strategy/screen/middle_map_layout.h"
#include "ui/framework/parts_mgr_rows.h"

namespace content_builder {

namespace {

// Every texture of the sample is 8 x 8 opaque white pixels; every part covers all of it (but the unit
// icons' plates, larger).
constexpr uint32_t kTextureLog2Side = 3;
constexpr uint16_t kTextureSide = 1 << kTextureLog2Side;
constexpr uint32_t kTextureColour = 0xFFFFFFFFu;

// The delivered bundle's members.
constexpr uint32_t kBossMemberCount = 3;
constexpr uint32_t kBossNetConfigMember = 1;
constexpr uint32_t kBossLoginMessageMember = 2;
// The entry of the online configuration that carries the announcement number.
constexpr uint32_t kAnnouncementEntry = 85;

// A decoded UI-part archive of the parts from firstPart to lastPart, each the whole texture; a unit
// icon's part in its own size from the texture's corner, the texture as large as that needs.
Bytes MakeUiPartArchive(uint32_t firstPart, uint32_t lastPart)
{
    std::vector<SUiPartRecord> records;
    uint32_t log2Width = kTextureLog2Side;
    uint32_t log2Height = kTextureLog2Side;
    for (uint32_t part = firstPart; part <= lastPart; ++part) {
        const SIdCodedPartSize icon = UnitIconPartSize(static_cast<int32_t>(part));
        if (icon.uiWidth == 0) {
            records.push_back(SUiPartRecord{0, 0, kTextureSide, kTextureSide, 0});
            continue;
        }
        records.push_back(SUiPartRecord{0, 0, icon.uiWidth, icon.uiHeight, 0});
        while ((1u << log2Width) < icon.uiWidth) {
            ++log2Width;
        }
        while ((1u << log2Height) < icon.uiHeight) {
            ++log2Height;
        }
    }
    return BuildUiPartArchive(records, BuildSingleTexture(log2Width, log2Height, kTextureColour));
}

// Where a resource lies: its bundle and member index.
void Place(std::map<uint32_t, Bytes> (&members)[kResBundleCount], uint32_t id, Bytes data)
{
    for (uint32_t b = 0; b < kResBundleCount; ++b) {
        if (id >= kResBundleStartIds[b] && id < kResBundleStartIds[b + 1]) {
            members[b][id - kResBundleStartIds[b]] = std::move(data);
            return;
        }
    }
}

Bytes BuildDeliveredNetConfig()
{
    Bytes out(CNetConfigElement::kHeaderBytes, 0);
    // Each delivered entry carries the sample's value of the entry it replaces (the announcement
    // number its own), so that a delivery leaves the card rules as the configuration file has them.
    for (uint32_t i = 0; i < CNetConfigElement::kDeliveredEntries; ++i) {
        const int32_t target = CNetConfigElement::nDeliveredEntryTarget(i);
        AppendBe32(out, i);
        AppendBe32(out, i == kAnnouncementEntry ? static_cast<uint32_t>(kSampleAnnouncement)
                                                : static_cast<uint32_t>(nSampleNetConfigValue(static_cast<uint32_t>(target))));
    }
    return out;
}

// The start-up's groups of white squares (of which 82, 86 and 289 hold the start-up frame's and
// title's parts id-coded), the groups of the game's data that the widget layer uses, the result
// screen's badges and banners (124) and the start-up pictures (id-coded), by number.
constexpr uint32_t kStartupGroups[] = {0, 1, 82, 86, 87, 279, 289};
constexpr uint32_t kIdCodedGameGroups[] = {2, 3, 4, 5, 6, 7, 8, 9, 124, 290, 341};
// The named groups and the loaded derived groups whose archives the sample writes, id-coded: the
// battle's bar and end reasons; the cut-ins' captions, strokes, frames and name plates; the map war's
// portraits and band, the secret-plan animation and its panel, the panels' frame (69), the town's
// clouds, the title's bottom line, the deployment scene's pictures, the campaign map's and the middle
// map's, the tactic banners' and the unit focus window's, the separator strip (50), the choice
// control's cursor frame (237), the officer editor's voice-row arrows (283), and the duel screen's and
// the short duel's pictures (311, 312) with the duel screen's frame (81; its other frames, group 68, are
// the campaign map's drawn plate), the secret plans' cards (painted in the player's set), the
// strategy screen's own group (280: the city panel's and the force bar's backgrounds among them), the
// scroll bars' tracks and thumbs (60-63) and the number-entry window's frame (64), the versus
// presentation's badges and emblem (149) with the matching screens' background (158), and the online
// mode's: the home's sub-command bar, focus frame, gauge fill, results strip and numbers (110-112,
// 119, 120), the groups the online caches keep loaded (143-146) and the collection's page plate
// (239), the brave change's gauge fill (117), the city view's windows' title and header plates
// (243, 244), the value slider's frame and focus frame (74, 238), the card acquisition's backs,
// frames, glow, bond plates and shine (336), the collaboration entries' buttons (218), the lists' column-title bases (54, 55), the
// collaboration pages' pictures (337-340), the list header's cursor frames (31, 32), the list frame
// (45), the line separators (56), the divider lines (57), the three-piece name plate (70) and the
// parameter rows' plates: the plain one (46), the alternative one of a row with a value (48) and of a
// row without (49), the balloons' rule (97), the city pane's groups (296-303: its facility
// column's kind icons and levels, its technology views' kind icons and digits by status) and the row
// renderers' line, the tables' column separator and the city technologies' title plate (71-73).
constexpr uint32_t kIdCodedNamedGroups[] = {135, 261, 78,  286, 59,  46,  125, 126, 127, 128, 129, 130,
                                            131, 132, 133, 69,  80,  138, 321, 322, 323, 148, 278,
                                            254, 330, 331, 332, 333, 334, 325, 326, 327, 84,  281,
                                            121, 122, 123, 134, 50,  237, 283, 311, 312, 81,
                                            kPlanCardGroup, 280, 60, 61, 62, 63, 64, 149, 158,
                                            110, 111, 112, 119, 120, 143, 144, 145, 146, 239,
                                            117, 243, 244, 74,  238, 336, 249, 275, 218,
                                            54,  55,  337, 338, 339, 340, 31,  32,  45,  56,  57,  70,
                                            48,  49,  97,  317, 296, 297, 298, 299, 300, 301, 302, 303,
                                            71,  72,  73,  27,  28,  29};
// The middle map's groups, which hold detail panes' parts too, at the sizes MiddleMapPartSize gives.
constexpr int32_t kMiddleMapGroups[] = {84, 281};

bool isIn(const uint32_t* first, const uint32_t* last, uint32_t group) { return std::find(first, last, group) != last; }

// The id-coded groups whose archives builders of their own draw whole, in either look
// (BuildSampleUiGroupArchive hands them to those builders).
bool bHasOwnGroupBuilder(int32_t group)
{
    return bIsDrawnMapAnimeGroup(group) || bIsSampleCaptionGroup(group) || group == kSeparatorStripGroup ||
           group == kPlanCardGroup || group == kFrameShapeGroup || group == kDialogFocusFrameGroup;
}

SSampleUiGroup SampleGroup(const SG1TKnownRow& row, bool idCoded)
{
    return SSampleUiGroup{static_cast<int32_t>(row.uiGroup), row.uiArchiveId, row.uiFirstPart, row.uiLastPart,
                          idCoded};
}

std::vector<SSampleUiGroup> SampleUiGroups()
{
    std::vector<SSampleUiGroup> groups;
    for (const SG1TKnownRow& row : kG1TGameRows) {
        if (std::find(std::begin(kStartupGroups), std::end(kStartupGroups), row.uiGroup) != std::end(kStartupGroups)) {
            groups.push_back(SampleGroup(WidenedWidgetRow(row), false));
        } else if (std::find(std::begin(kIdCodedGameGroups), std::end(kIdCodedGameGroups), row.uiGroup) !=
                   std::end(kIdCodedGameGroups)) {
            groups.push_back(SampleGroup(row, true));
        }
    }
    for (const SG1TKnownRow& row : kG1TWidgetRows) {
        groups.push_back(SampleGroup(WidenedWidgetRow(KeptWidgetRow(row)), true));
    }
    // The rows split from a widget row or a loaded row (the window frames, the dialogs' backgrounds),
    // id-coded as that row's parts were; those of no known archive stay out.
    for (const SG1TKnownRow& row : kG1TSplitRows) {
        if (row.uiArchiveId < kResIdCount) {
            groups.push_back(SampleGroup(row, true));
        }
    }
    auto addNamed = [&groups](const SG1TKnownRow& row) {
        if (isIn(std::begin(kIdCodedNamedGroups), std::end(kIdCodedNamedGroups), row.uiGroup)) {
            groups.push_back(SampleGroup(row, true));
        }
    };
    std::for_each(std::begin(kG1TNamedRows), std::end(kG1TNamedRows), addNamed);
    std::for_each(std::begin(kG1TLoadedDerivedRows), std::end(kG1TLoadedDerivedRows), addNamed);
    std::for_each(std::begin(kG1TSettledRows), std::end(kG1TSettledRows), addNamed);
    return groups;
}

}  // namespace

bool bIsPaintedSampleUiPart(int32_t part)
{
    for (const SSampleUiGroup& g : kSampleUiGroups) {
        if (part >= 0 && static_cast<uint32_t>(part) >= g.uiFirstPart && static_cast<uint32_t>(part) <= g.uiLastPart) {
            return !g.bIdCoded || !bHasOwnGroupBuilder(g.nGroup);
        }
    }
    return false;
}

Bytes BuildSampleUiGroupArchive(const SSampleUiGroup& g, EPartLook look)
{
    if (!g.bIdCoded) {
        // White squares, but the start-up frame's and title's parts id-coded in their sizes; the parts
        // of the player's table in the table's sizes (white in the id-coded set, but the sub-command
        // cursors' bands and the message window's frame id-coded), the unit icons' in theirs.
        std::vector<SIdCodedPartSize> sizes;
        std::vector<bool> white;
        bool sized = false;
        bool tabled = false;
        for (uint32_t part = g.uiFirstPart; part <= g.uiLastPart; ++part) {
            const int32_t p = static_cast<int32_t>(part);
            const SIdCodedPartSize startup = StartupPartSize(p);
            const SIdCodedPartSize table = PlayerPartSize(p);
            const SIdCodedPartSize icon = UnitIconPartSize(p);
            white.push_back(startup.uiWidth == 0 && !bIsSubCommandCursorPart(p) && p != kMessageFramePart);
            sized = sized || startup.uiWidth != 0 || table.uiWidth != 0;
            tabled = tabled || table.uiWidth != 0;
            sizes.push_back(table.uiWidth != 0     ? table
                            : startup.uiWidth != 0 ? startup
                            : icon.uiWidth != 0    ? icon
                                                   : SIdCodedPartSize{kTextureSide, kTextureSide});
        }
        if (!sized) {
            return MakeUiPartArchive(g.uiFirstPart, g.uiLastPart);
        }
        // The table's parts tallest first, so that the few large parts among the many small ones leave
        // the least room.
        return BuildPartArchive(look, g.nGroup, static_cast<int32_t>(g.uiFirstPart), sizes,
                                tabled ? EIdCodedLayout::SHELVES : EIdCodedLayout::ROWS, white);
    }
    // The groups of bHasOwnGroupBuilder, each drawn by its own builder.
    if (bIsDrawnMapAnimeGroup(g.nGroup)) {
        return BuildDrawnMapAnimeGroupArchive(g.uiFirstPart, g.uiLastPart);
    }
    if (bIsSampleCaptionGroup(g.nGroup)) {
        return CaptionGroupArchive(g.nGroup, look);
    }
    if (g.nGroup == kSeparatorStripGroup) {
        return BuildSeparatorGroupArchive(g.uiFirstPart, g.uiLastPart, look);
    }
    if (g.nGroup == kPlanCardGroup) {
        return BuildPlanCardArchive(look, g.uiFirstPart, g.uiLastPart);
    }
    if (g.nGroup == kFrameShapeGroup) {
        return BuildFrameShapeArchive(g.uiFirstPart, g.uiLastPart);
    }
    if (g.nGroup == kDialogFocusFrameGroup) {
        return BuildDialogFocusFrameArchive(g.uiFirstPart, g.uiLastPart);
    }
    const bool middleMap = std::find(std::begin(kMiddleMapGroups), std::end(kMiddleMapGroups), g.nGroup) !=
                           std::end(kMiddleMapGroups);
    std::vector<SIdCodedPartSize> sizes;
    for (uint32_t part = g.uiFirstPart; part <= g.uiLastPart; ++part) {
        const int32_t p = static_cast<int32_t>(part);
        sizes.push_back(middleMap ? MiddleMapPartSize(p) : IdCodedPartSize(p));
    }
    const EIdCodedLayout layout = middleMap                          ? kMiddleMapLayout
                                  : g.nGroup == kVolumeSegmentGroup ? kVolumeSegmentLayout
                                  : bIsLaidDownPart(static_cast<int32_t>(g.uiFirstPart))
                                      ? EIdCodedLayout::COLUMN
                                      : EIdCodedLayout::ROWS;
    return BuildPartArchive(look, g.nGroup, static_cast<int32_t>(g.uiFirstPart), sizes, layout);
}

SIdCodedPartSize MiddleMapPartSize(int32_t part)
{
    constexpr int32_t kAreaFirst = 1131;
    if (part >= 1091 && part <= 1096) {
        return {16, 16};
    }
    if (part == 1114 || part == 1115) {
        return {12, 10};
    }
    if (part >= 1117 && part <= 1122) {
        return {24, 16};  // the legend's and the corps tabs' colour chips
    }
    if (part >= kAreaFirst && part < kAreaFirst + kMiddleMapCityNum) {
        const CREGION& area = kMiddleMapCityLayout[part - kAreaFirst].rgArea;
        return {static_cast<uint16_t>(area.width), static_cast<uint16_t>(area.height)};
    }
    if (part >= 1181 && part <= 1188) {
        return {static_cast<uint16_t>(30 + (part - 1181)), 30};
    }
    if (part >= 4865 && part <= 4880) {
        return {12, 12};
    }
    if (part >= 1097 && part <= 1099) {
        return {140, 44};  // the force pane's technology boxes' backgrounds, at the boxes' insides
    }
    if (part >= 1108 && part <= 1111) {
        return {64, 36};  // the detail panes' narrow-down buttons' faces
    }
    if (part > 4881 && part <= 4904) {
        // The detail panes' parts after the foreign army: the city pane's technology views, list button,
        // facility column and badges, the secret-plan plates, the page focus frame.
        return IdCodedPartSize(part);
    }
    switch (part) {
    case 1116:
        return {48, 28};  // the emperor's emblem on the city pane
    case 1124:
        return {10, 8};
    case 1126:
        return {20, 20};  // the detail panes' colour chip, tinted with a force's colour
    case 1127:
        return {24, 24};  // its frame, two pixels around it
    case 1130:
        return {656, 428};
    case 1171:
        // The information panes' city minimap (the size its dots' offsets fit) and its dot.
        return {206, 172};
    case 1172:
        return {8, 8};
    case 4881:
        return {24, 24};
    default:
        return {0, 0};
    }
}

const std::vector<SSampleUiGroup> kSampleUiGroups = SampleUiGroups();

std::vector<SBundleWriter> SampleBundleWriters(EPartLook look)
{
    std::vector<SBundleWriter> writers;
    writers.push_back({"portraits", SamplePortraitResources()});
    writers.push_back({"widget pictures", SampleWidgetResources(look)});
    writers.push_back({"battle stills", SampleBattleStillResources(look)});
    writers.push_back({"battle window groups", SampleBattleWindowGroupResources(look)});
    // The resident archives hold UI parts: those of no group of the sample carry no part records (the
    // groups' writer places the others).
    SBundleWriter& resident = writers.emplace_back(SBundleWriter{"resident archives", {}});
    for (int32_t id : CGame::kResidentArchives) {
        const bool ofGroup = std::any_of(kSampleUiGroups.begin(), kSampleUiGroups.end(), [id](const SSampleUiGroup& g) {
            return g.uiArchive == static_cast<uint32_t>(id);
        });
        if (!ofGroup) {
            resident.resources.push_back({static_cast<uint32_t>(id), BuildLzpArchive(MakeUiPartArchive(1, 0))});
        }
    }
    SBundleWriter& groups = writers.emplace_back(SBundleWriter{"UI-part groups", {}});
    for (const SSampleUiGroup& g : kSampleUiGroups) {
        groups.resources.push_back({g.uiArchive, BuildLzpArchive(BuildSampleUiGroupArchive(g, look))});
    }
    writers.push_back({"animations and effects", BuildSampleEffectResources()});
    writers.push_back({"soldier shadows", BuildSoldierShadowResources()});
    writers.push_back({"cavalry motion set", BuildCavalryMotionResources()});
    writers.push_back({"event map", SampleEventMapResources(look)});
    writers.push_back({"campaign map pictures", SampleCampaignMapResources()});
    writers.push_back({"promotion parts", SamplePromotionPartResources(look)});
    writers.push_back({"field objects", SampleFieldObjectResources()});
    writers.push_back({"city buildings", SampleCityHouseResources()});
    writers.push_back({"online image sets", SampleOnlineImageSetResources(look)});
    // The battle's control schemes, pictures a player reads (the id-coded set has none).
    if (look == EPartLook::PLAYER) {
        writers.push_back({"control scheme pictures", ControlSchemePictureResources()});
    }
    return writers;
}

std::vector<SContentFile> BuildSampleBundles(std::vector<SContentResource> resources, EPartLook look,
                                             const SRealmLooks& looks, const BundleSink& sink)
{
    std::map<uint32_t, Bytes> members[kResBundleCount];
    for (SBundleWriter& writer : SampleBundleWriters(look)) {
        for (SContentResource& resource : writer.resources) {
            Place(members, resource.uiId, std::move(resource.data));
        }
    }
    // The resources given replace the sample's own.
    for (SContentResource& resource : resources) {
        Place(members, resource.uiId, std::move(resource.data));
    }
    resources.clear();
    if (look == EPartLook::PLAYER) {
        std::map<uint32_t, SFaceLook> byFace;
        std::vector<uint32_t> faces;
        for (const SFaceLook& officer : looks.officers) {
            byFace.emplace(officer.uiFace, officer);
            faces.push_back(officer.uiFace);
        }
        // The new officers' own faces, painted from their numbers, where the realm has officers.
        if (!looks.officers.empty()) {
            const std::vector<uint32_t> made = NewOfficerFaces();
            faces.insert(faces.end(), made.begin(), made.end());
        }
        std::map<uint32_t, SItemLook> byStill;
        std::vector<uint32_t> stills;
        for (const SItemLook& item : looks.items) {
            byStill.emplace(item.uiStill, item);
            stills.push_back(item.uiStill);
        }
        const auto paint = [&](uint32_t size, uint32_t number) {
            if (size == 4) {
                const auto it = byStill.find(number);
                return ItemPixels(it != byStill.end() ? it->second : ItemLookOfNumber(number));
            }
            const auto it = byFace.find(number);
            return PortraitFilePixels(size, it != byFace.end() ? it->second : FaceLookOfNumber(number));
        };
        for (uint32_t b = 0; b < kResBundleCount; ++b) {
            for (auto& [member, data] : members[b]) {
                data = RepaintPortraitFile(kResBundleStartIds[b] + member, data, paint, faces, stills);
            }
        }
        // The event stills: the general-purpose ones (id-coded in the widget pictures) painted as
        // their scenes, the others where no other resource holds the id (the id-coded set has none).
        const auto member = [&members](uint32_t id) -> Bytes* {
            for (uint32_t b = 0; b < kResBundleCount; ++b) {
                if (id >= kResBundleStartIds[b] && id < kResBundleStartIds[b + 1]) {
                    const auto it = members[b].find(id - kResBundleStartIds[b]);
                    return it != members[b].end() && !it->second.empty() ? &it->second : nullptr;
                }
            }
            return nullptr;
        };
        for (int32_t kind = 0; kind < CHanyouStill::kKinds; ++kind) {
            const uint32_t id = static_cast<uint32_t>(CHanyouStill::nGetStillPicture(kind));
            if (Bytes* data = member(id); data != nullptr && data->size() == size_t{kStillWidth} * kStillHeight * 4) {
                *data = EventStillPixels(id, kStillWidth, kStillHeight);
            }
        }
        const auto taken = [&member](uint32_t id) { return member(id) != nullptr || id >= kResIdCount; };
        for (SContentResource& still : EventStillResources(taken)) {
            Place(members, still.uiId, std::move(still.data));
        }
    }
    // The city maps that show a drawn town read its files.
    std::map<uint32_t, uint32_t> aliases[kResBundleCount];
    for (const auto& [id, shared] : CityMapFileAliases()) {
        for (uint32_t b = 0; b < kResBundleCount; ++b) {
            if (id >= kResBundleStartIds[b] && id < kResBundleStartIds[b + 1] && shared >= kResBundleStartIds[b] &&
                shared < kResBundleStartIds[b + 1]) {
                aliases[b][id - kResBundleStartIds[b]] = shared - kResBundleStartIds[b];
            }
        }
    }
    std::vector<SContentFile> files;
    for (uint32_t b = 0; b < kResBundleCount; ++b) {
        files.push_back(SContentFile{kResBundleNames[b], BuildKnilBundle(kResBundleStartIds[b + 1] - kResBundleStartIds[b],
                                                                         members[b], 16, aliases[b])});
        // A realm's members are some hundreds of megabytes: each bundle's go once they are packed,
        // and the packed bundle once the sink has it.
        members[b].clear();
        if (sink) {
            sink(files.back());
            Bytes().swap(files.back().data);
        }
    }
    return files;
}

std::vector<SContentFile> BuildSampleBossFiles()
{
    std::map<uint32_t, Bytes> members;
    members[kBossNetConfigMember] = BuildDeliveredNetConfig();
    const char* message = kSampleLoginMessage;
    members[kBossLoginMessageMember] = Bytes(message, message + sizeof(kSampleLoginMessage));
    return {SContentFile{kSampleBossDataName, BuildKnilBundle(kBossMemberCount, members)}};
}

}  // namespace content_builder
