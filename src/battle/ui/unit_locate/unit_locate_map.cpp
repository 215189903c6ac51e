// The deployment map: the overview picture of the stage, the per-map table of the places' and labels'
// positions, the forts' kinds and the place pictures by kind and side colour.
#include "battle/ui/unit_locate/unit_locate_map.h"

#include <algorithm>

#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_map_stage_ids.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/scene/campaign_config.h"
#include "battle/ui/btl_command_window_util.h"
#include "shell/work_resource_stream.h"
#include "ui/framework/cafe_surface_util.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/view.h"

namespace unit_locate_map_cpp {

// Per map: headquarters 0 and 1, forts 0..5 and labels 0..3, each (x, y) on the picture; (0, 0) none.
struct SMapPlaces {
    // Rows 0 and 1 are the headquarters, 2..7 the forts and 8..11 the labels; bCreate indexes by
    // these offsets. Values may be negative, which lets a place overhang the picture's edge. An
    // entry counts as none only when both numbers are 0: (0, 10) is a real place.
    int16_t aPoint[12][2];
};
// Indexed by map id, one row for each of the kMapNum maps. Empty entries may lie between used
// ones: row 7 has forts 0, 1, 2 and 4 but no fort 3, so each entry needs its own test and a loop
// must not stop at the first (0, 0).
constexpr SMapPlaces kMaps[CUnitLocateMap::kMapNum] = {
    {{{12, 276}, {440, 8}, {96, 90}, {223, 7}, {189, 257}, {388, 82}, {0, 0}, {0, 0}, {388, 46}, {0, 0}, {0, 0}, {0, 0}}},
    {{{23, 275}, {436, -6}, {367, 200}, {122, 5}, {174, 107}, {0, 0}, {0, 0}, {0, 0}, {388, 38}, {0, 0}, {0, 0}, {0, 0}}},
    {{{5, 273}, {440, 11}, {248, 65}, {354, 279}, {220, 160}, {38, 13}, {425, 155}, {0, 0}, {367, 43}, {0, 0}, {0, 0}, {0, 0}}},
    {{{0, 290}, {439, 10}, {310, 84}, {71, 51}, {201, 203}, {374, 210}, {0, 0}, {0, 0}, {395, 76}, {0, 0}, {0, 0}, {0, 0}}},
    {{{15, 268}, {436, -6}, {169, 187}, {216, -5}, {326, 75}, {90, 83}, {0, 0}, {0, 0}, {440, 57}, {336, 23}, {0, 0}, {0, 0}}},
    {{{424, 282}, {-2, 6}, {67, 84}, {409, 88}, {175, 138}, {62, 227}, {241, 281}, {0, 0}, {59, 57}, {0, 0}, {0, 0}, {0, 0}}},
    {{{394, 272}, {14, 23}, {414, 10}, {245, 248}, {260, 98}, {50, 174}, {0, 0}, {0, 0}, {73, 91}, {0, 0}, {0, 0}, {0, 0}}},
    {{{400, 234}, {52, 10}, {248, 84}, {7, 275}, {243, 278}, {0, 0}, {243, 278}, {0, 0}, {8, 78}, {114, 81}, {0, 0}, {0, 0}}},
    {{{393, 254}, {424, -3}, {152, 239}, {7, 2}, {233, 3}, {41, 109}, {427, 79}, {0, 0}, {360, 22}, {0, 0}, {0, 0}, {0, 0}}},
    {{{90, 280}, {436, 10}, {340, 275}, {110, 207}, {377, 102}, {141, 58}, {0, 0}, {0, 0}, {380, 57}, {0, 0}, {0, 0}, {0, 0}}},
    {{{10, 245}, {426, 59}, {344, 105}, {374, 271}, {206, 154}, {0, 0}, {0, 0}, {0, 0}, {371, 89}, {261, 15}, {0, 0}, {0, 0}}},
    {{{10, 276}, {439, 7}, {288, 275}, {432, 205}, {433, 146}, {219, 132}, {12, 17}, {0, 0}, {340, 49}, {440, 75}, {0, 0}, {0, 0}}},
    {{{-2, 288}, {436, 10}, {315, 123}, {244, 165}, {370, 209}, {145, 109}, {0, 0}, {0, 0}, {387, 81}, {0, 0}, {0, 0}, {0, 0}}},
    {{{437, 290}, {19, 10}, {181, 145}, {256, 89}, {232, 238}, {0, 0}, {243, 278}, {0, 0}, {101, 29}, {241, 219}, {0, 0}, {0, 0}}},
    {{{373, 284}, {-1, 14}, {102, 290}, {342, 21}, {185, 46}, {57, 119}, {222, 281}, {65, 189}, {19, 81}, {91, 31}, {125, 61}, {90, 271}}},
    {{{-2, 290}, {440, 14}, {276, 284}, {115, 13}, {68, 241}, {345, 236}, {3, 66}, {208, 113}, {312, 99}, {383, 55}, {409, 108}, {0, 0}}},
    {{{-2, 284}, {432, 15}, {161, 225}, {0, 10}, {432, 150}, {311, 172}, {0, 0}, {0, 0}, {252, 32}, {426, 115}, {0, 0}, {0, 0}}},
    {{{427, 238}, {0, 9}, {249, 272}, {182, 121}, {20, 178}, {0, 0}, {0, 0}, {0, 0}, {50, 263}, {122, 80}, {75, 50}, {0, 0}}},
    {{{268, 277}, {18, 40}, {427, 7}, {24, 182}, {281, 104}, {0, 0}, {0, 0}, {0, 0}, {93, 80}, {0, 0}, {0, 0}, {0, 0}}},
    {{{9, 226}, {436, 15}, {19, 149}, {422, 281}, {336, 182}, {112, 17}, {175, 106}, {0, 0}, {349, 99}, {386, 73}, {276, 35}, {0, 0}}},
    {{{410, 263}, {67, -4}, {211, 245}, {253, 87}, {41, 140}, {173, 15}, {325, 176}, {0, 0}, {106, 59}, {10, 47}, {277, 177}, {0, 0}}},
    {{{439, 13}, {-2, 15}, {93, 116}, {440, 283}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {70, 94}, {157, 203}, {0, 0}, {0, 0}}},
    {{{424, 258}, {-1, 43}, {86, 9}, {206, 182}, {312, 25}, {0, 104}, {137, 134}, {173, 54}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {{{-2, 244}, {377, 11}, {120, 259}, {256, 179}, {354, 181}, {208, 118}, {34, 101}, {22, 23}, {296, 103}, {352, 81}, {441, 88}, {0, 0}}},
    {{{-1, 294}, {438, 12}, {30, 130}, {104, 45}, {229, 26}, {337, 73}, {211, 154}, {380, 231}, {305, 145}, {383, 59}, {414, 162}, {0, 0}}},
    {{{426, 260}, {22, 25}, {106, 168}, {12, 181}, {391, 41}, {0, 0}, {0, 0}, {0, 0}, {81, 96}, {0, 0}, {0, 0}, {0, 0}}},
    {{{432, 276}, {-1, 9}, {67, 184}, {0, 275}, {433, 3}, {238, 132}, {0, 0}, {0, 0}, {141, 84}, {23, 158}, {59, 77}, {0, 0}}},
};

// The size given to headquarters and fort regions. bGetUnitLocateMapPos hands out the corner
// alone, so a place button takes its size from its picture and not from here.
constexpr int32_t kPlaceW = 72;
constexpr int32_t kPlaceH = 64;
constexpr int32_t kLabelW = 60;
constexpr int32_t kLabelH = 20;
// Row 9 of kFortParts holds the same picture in both columns, so a versus fort looks alike
// whatever the attacker flag.
constexpr int32_t kVersusFortKind = 9;
constexpr uint32_t kNeutral = 0x40404040u;

// The place pictures of the forts by kind 0..10: attacker flag 0, attacker flag 1.
constexpr int32_t kFortParts[11][2] = {
    {5969, 5970}, {5969, 5970}, {5969, 5970}, {5969, 5970}, {5969, 5970}, {5969, 5970},
    {5959, 5960}, {5967, 5968}, {5963, 5964}, {5975, 5975}, {5989, 5988},
};

}  // namespace unit_locate_map_cpp

using namespace unit_locate_map_cpp;

uint32_t CUnitLocateMap::GetMidmapFileID(uint32_t stage)
{
    return btl_map_stage_ids::uiMidmapFileID(stage);
}

// Headquarters ignore the fort kind and swap their two pictures with the flag: 5973 is place 0 for
// an attacker and place 1 otherwise. Forts look up kind and flag in kFortParts, so place 3 with
// kind 6 and the flag set gives 5960.
int32_t CUnitLocateMap::nPlacePart(uint32_t place, int32_t fortKind, bool attacker)
{
    if (place == 0) {
        return attacker ? 5973 : 5974;
    }
    if (place == 1) {
        return attacker ? 5974 : 5973;
    }
    // Keeps the table index within its 11 rows. Kind -1, the mark for no fort, ends here too.
    if (place >= 8 || fortKind < 0 || fortKind > 10) {
        return -1;
    }
    return kFortParts[fortKind][attacker ? 1 : 0];
}

// SetCampaign has to come before this call, because the fort kinds are chosen here from its flag.
// The image pointers are overwritten, so a map that is already created needs Destroy first. Once
// the map image exists, the later failures go through Destroy, which gives back whatever was made
// up to then.
bool CUnitLocateMap::bCreate(uint32_t priority, CView* parent, ovra::IMemoryAllocator* allocator,
                             const CNPOINT& position, uint32_t stage, int32_t attacker)
{
    if (allocator == nullptr) {
        return false;
    }
    m_pParent = parent;
    m_rcRegion = CREGION(position.x, position.y, kWidth, kHeight);
    m_pAllocator = allocator;
    m_uiStage = stage;
    m_bAttacker = attacker != 0;
    // The picture: the archive's first texture, its top-left 512 x 354 (all of a smaller one) over the
    // map.
    m_pMap = btl_bar::pNewImage(kWidth, kHeight, allocator);
    if (m_pMap == nullptr) {
        return false;
    }
    // File 0 means the stage has no overview picture: no surface is made, loaded stays false and
    // the whole creation fails.
    const uint32_t file = GetMidmapFileID(stage);
    CQuorSurface* read = file != 0 ? CQuorSurface::pNewFromAllocator(allocator) : nullptr;
    const bool loaded = read != nullptr && bWithWorkResourceStream(file, [read](ovra::IInputStream* stream) {
                            return read->bCreateOneTexFromStream(stream) && read->isImage();
                        });
    if (loaded) {
        // Cuts a large picture and keeps a small one whole: 1024 x 512 gives a source of 512 x
        // 354, while 256 x 256 gives all of itself, drawn over the full map area.
        const CREGION source(0, 0, std::min(read->nGetWidth(), kWidth), std::min(read->nGetHeight(), kHeight));
        m_pMap->DrawSurface(read, source, CREGION(0, 0, kWidth, kHeight),
                            255, kNeutral, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(0), 0);
    }
    // The read surface served just for the copy into m_pMap, so it is cleared on success and on
    // failure alike, before the failure return below.
    if (read != nullptr) {
        read->Clear();
    }
    if (!loaded) {
        Destroy();
        return false;
    }
    // The sprite shows this second image, while m_pMap keeps the picture itself. Nothing is copied
    // here: the picture reaches the display through Update, which the caller has to run.
    m_pDisplay = btl_bar::pNewImage(kWidth, kHeight, allocator);
    if (m_pDisplay == nullptr || !m_Sprite.bCreate(m_pDisplay, priority, parent, static_cast<DRAW_TYPE>(0))) {
        Destroy();
        return false;
    }
    if (!(m_Sprite.rcGetArea() == m_rcRegion)) {
        m_Sprite.SetArea(m_rcRegion);
    }
    m_Sprite.SetSrcRegion(CREGION(0, 0, kWidth, kHeight));
    m_Sprite.SetVisible(1);
    m_Sprite.bAddToManager();
    SetFortKinds(stage);
    const uint32_t map = CBtlMapManager::uiStageIDToMapID(stage);
    // A map id outside the table falls back to row 0 instead of failing, so the index stays in
    // range.
    const SMapPlaces& places = kMaps[map < static_cast<uint32_t>(kMapNum) ? map : 0];
    const auto region = [&places](int32_t row, int32_t w, int32_t h) {
        return CREGION(places.aPoint[row][0], places.aPoint[row][1], w, h);
    };
    for (int32_t k = 0; k < 2; ++k) {
        m_argHeadQuarters[k] = region(k, kPlaceW, kPlaceH);
    }
    // A fort the map lacks still gets a region, (0, 0, 72, 64). Its zero corner marks it as
    // absent, not its size; the same holds for the labels below.
    for (int32_t k = 0; k < kFortNum; ++k) {
        m_argFort[k] = region(2 + k, kPlaceW, kPlaceH);
    }
    for (int32_t k = 0; k < kLabelNum; ++k) {
        m_argLabel[k] = region(8 + k, kLabelW, kLabelH);
    }
    return true;
}

// A versus stage wins over the campaign flag, and the stage resource is the last choice. The kinds
// are gathered in a local array first, so m_anFortKind receives only values that passed the range
// check at the end.
void CUnitLocateMap::SetFortKinds(uint32_t stage)
{
    int32_t kinds[kFortNum] = {-1, -1, -1, -1, -1, -1};
    if (btl_map_stage_ids::isVs(stage)) {
        for (int32_t& kind : kinds) {
            kind = kVersusFortKind;
        }
    } else if (m_bCampaign) {
        const CCampaignConfig* config = pcGetCampaignConfig();
        for (int32_t n = 0; n < kFortNum; ++n) {
            kinds[n] = config != nullptr ? config->nGetFortKind(n) : -1;
        }
    } else {
        // The result is not tested: the array starts at -1, so entries the read does not write
        // stay without a fort.
        CBtlObjManager::bReadStageFortKinds(stage, kinds);
    }
    for (int32_t n = 0; n < kFortNum; ++n) {
        // Keeps the stored kinds within -1..10, the range nPlacePart can look up: 10 stays, 11 and
        // -2 both become -1.
        m_anFortKind[n] = kinds[n] >= kFortKindLimit || kinds[n] < -1 ? -1 : kinds[n];
    }
}

// Copies the whole picture over the display image, replacing whatever was drawn there. Without
// both images it does nothing, so a call before bCreate does no drawing.
void CUnitLocateMap::Update()
{
    if (m_pDisplay == nullptr || m_pMap == nullptr) {
        return;
    }
    const CREGION whole(0, 0, kWidth, kHeight);
    m_pDisplay->DrawSurface(m_pMap, whole, whole, 255, kNeutral, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(0),
                            static_cast<DRAW_TYPE>(0), 0);
    CCafeSurfaceUtil::WaitDrawDone();
}

// The sprite goes first because it shows m_pDisplay; releasing the image earlier would leave it
// pointing at a released surface. This also runs from the destructor and from a bCreate that
// failed half way. The place regions and fort kinds keep their values.
void CUnitLocateMap::Destroy()
{
    m_Sprite.bRemoveFromManager();
    m_Sprite.Destroy();
    btl_bar::ReleaseImage(m_pDisplay);
    btl_bar::ReleaseImage(m_pMap);
}

// Places 0 and 1 are the headquarters and always succeed; places 2..7 map to forts 0..5. On map
// 16, place 3 is fort 1 at (0, 10) and is found, since a fort is missing only when x and y are
// both 0.
bool CUnitLocateMap::bGetUnitLocateMapPos(uint32_t place, CNPOINT& out) const
{
    if (place <= 1) {
        out = CNPOINT(m_argHeadQuarters[place].x, m_argHeadQuarters[place].y);
        return true;
    }
    if (place >= 8) {
        return false;
    }
    const CREGION& fort = m_argFort[place - 2];
    if (fort.x == 0 && fort.y == 0) {
        return false;
    }
    out = CNPOINT(fort.x, fort.y);
    return true;
}

int32_t CUnitLocateMap::GetLocatePlaceSurfaceParts(uint32_t place) const
{
    // The range test guards the array index; for a headquarters the -1 is ignored by nPlacePart.
    // Position and kind are independent here, so a fort with a position can still give -1.
    return nPlacePart(place, place >= 2 && place < 8 ? m_anFortKind[place - 2] : -1, m_bAttacker);
}
