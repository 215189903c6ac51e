// The battle map manager's stage ids and file ids (btl_map_stage_ids.h), the city maps' offsets, the
// battle stage of an attack between two cities and the city a stage belongs to.
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_map_stage_ids.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"

namespace btl_map_stage_offsets {

// The city maps whose positions lie 24 pixels higher.
constexpr uint32_t kRaisedCityMaps = 1u << 0 | 1u << 1 | 1u << 3 | 1u << 7 | 1u << 9 | 1u << 10 | 1u << 12 |
                                     1u << 17 | 1u << 19;
// Both offsets are pixels added to a city map position in CBtlObjManager::DeriveGeometry, after
// scaling, so they stay the same at any bitmap width.
constexpr int32_t kCityOffsetX = 12;
constexpr int32_t kRaisedOffsetY = -24;

}  // namespace btl_map_stage_offsets

uint32_t CBtlMapManager::uiStageIDToMapID(uint32_t stage) { return btl_map_stage_ids::uiMapOf(stage); }

// Searches the cities in order and matches either of a city's two stages. The first match wins,
// and -1 means that no city has the stage.
int32_t CBtlMapManager::nGetCityOfStage(int32_t stage)
{
    const CCityElement* cities = cGetCityElement();
    for (int32_t n = 0; n < CCity::kCityNum; ++n) {
        const CCity* city = pcBound(cities->pcGetCity(static_cast<ECity>(n)));
        if (city != nullptr && (city->nGetStage() == stage || city->nGetStage2() == stage)) {
            return n;
        }
    }
    return -1;
}

uint32_t CBtlMapManager::uiCityMapIndex(uint32_t stage) { return btl_map_stage_ids::uiCityMapOf(stage); }

uint32_t CBtlMapManager::GetBmpFileID(uint32_t stage, ESeason /*season*/)
{
    return btl_map_stage_ids::uiBmpFileID(stage);
}

uint32_t CBtlMapManager::GetPositionFileID(uint32_t stage, ESeason /*season*/)
{
    return btl_map_stage_ids::uiPositionFileID(stage);
}

uint32_t CBtlMapManager::GetDepthFileID(uint32_t stage, ESeason /*season*/, EZoomMode /*zoom*/)
{
    // A battle stage's files sit at fixed steps from its bitmap id: stage 3 has bitmap 840,
    // position file 885 and depth file 930.
    return btl_map_stage_ids::uiDepthFileID(stage);
}

uint32_t CBtlMapManager::GetStageDataFileID(uint32_t stage) { return btl_map_stage_ids::uiStageDataFileID(stage); }

uint32_t CBtlMapManager::GetGridRenderdFileID(uint32_t stage, EGridType type)
{
    // The range is tested while the type is still signed, so a negative type falls back to grid 0
    // instead of becoming a huge unsigned factor in the id.
    const uint32_t t = type >= 0 && type < btl_map_grid::kGridTypeNum ? static_cast<uint32_t>(type) : 0;
    return btl_map_stage_ids::uiGridRenderdFileID(stage, t);
}

uint32_t CBtlMapManager::GetCellDepthFileID(uint32_t stage) { return btl_map_stage_ids::uiCellDepthFileID(stage); }

uint32_t CBtlMapManager::GetBmp2WorldTblFileID(uint32_t stage)
{
    return btl_map_stage_ids::uiBmp2WorldTblFileID(stage);
}

int32_t CBtlMapManager::GetCityMapOffsetX(uint32_t /*cityMap*/) { return btl_map_stage_offsets::kCityOffsetX; }

int32_t CBtlMapManager::GetCityMapOffsetY(uint32_t cityMap)
{
    using namespace btl_map_stage_offsets;
    // The test against 32 comes first because a shift by the full width of the mask is undefined.
    // City map 9 has its bit set and gives -24, city map 2 gives 0.
    return cityMap < 32 && (kRaisedCityMaps >> cityMap & 1u) != 0 ? kRaisedOffsetY : 0;
}

// The defender decides the stage. An attacker on its invader list gets the second stage, another
// attacker the first. The fallback 0 is itself the id of a battle stage, so callers that must tell
// them apart have to check the cities first.
uint32_t CBtlMapManager::GetBtlFieldStageID(ECity attacker, ECity defender)
{
    if (attacker == kNoIndex || defender == kNoIndex) {
        return 0;
    }
    const CCity* city = cGetCityElement()->pcGetCity(defender);
    if (city == nullptr || city->pGetRecord() == nullptr) {
        return 0;
    }
    for (uint32_t n = 0; n < static_cast<uint32_t>(CCity::kInvaderNum); ++n) {
        if (city->eGetInvadersCity(n) == attacker) {
            return static_cast<uint32_t>(city->nGetStage2());
        }
    }
    return static_cast<uint32_t>(city->nGetStage());
}
