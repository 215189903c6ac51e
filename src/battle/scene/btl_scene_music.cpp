// The battle's music: the track chosen by the map, the map's own variation (state), and the plan states
// kept right while the sides' secret plans run.
#include "battle/field/btl_map_manager.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "sound/sound_manager.h"

namespace {

// The plan states, their tracks, and the defender's track and state.
constexpr int32_t kStatePlayerPlan = 9;
constexpr int32_t kStateEnemyPlan = 7;
constexpr int32_t kTrackPlayerPlan = 38;
constexpr int32_t kTrackEnemyPlan = 39;
constexpr int32_t kTrackDefence = 20;
constexpr int32_t kStateDefence = 6;
// The first track (also that of a stage no city names); the versus maps' tracks and states.
constexpr int32_t kFirstTrack = 14;
constexpr int32_t kVsMapNum = 5;
constexpr int32_t kVsTrack[kVsMapNum] = {15, 17, 19, 14, 16};
constexpr int32_t kVsState[kVsMapNum] = {1, 3, 5, 0, 0};
constexpr int32_t kRegionNum = 6;

// The region type (0..5) of the city the stage belongs to; -1 for none (or a region outside the table).
int32_t nRegionOfStage(int32_t stage)
{
    const int32_t c = CBtlMapManager::nGetCityOfStage(stage);
    const CCity* city = c >= 0 ? pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c))) : nullptr;
    const int32_t region = city != nullptr ? city->nGetProvince() : -1;
    return region >= 0 && region < kRegionNum ? region : -1;
}

// The versus map (0..4) of a versus stage; -1 for any other stage.
int32_t nVsMapOf(uint32_t stage)
{
    if (!CBtlMapManager::bVSBtlMapStageID(stage)) {
        return -1;
    }
    const uint32_t map = CBtlMapManager::uiStageIDToMapID(stage);
    return map < static_cast<uint32_t>(kVsMapNum) ? static_cast<int32_t>(map) : -1;
}

}  // namespace

int32_t CBtlSceneManager::nGetBtlBgmId() const
{
    if (m_nBgmState == kStatePlayerPlan) {
        return kTrackPlayerPlan;
    }
    if (m_nBgmState == kStateEnemyPlan) {
        return kTrackEnemyPlan;
    }
    if (eGetPlayerSide() == 1) {
        return kTrackDefence;
    }
    if (const int32_t map = nVsMapOf(uiGetStageID()); map >= 0) {
        return kVsTrack[map];
    }
    const int32_t region = nRegionOfStage(m_nStage);
    return region >= 0 ? kFirstTrack + region : kFirstTrack;
}

void CBtlSceneManager::SetBgmStateid(int32_t state)
{
    if (state != m_nBgmState) {
        m_nBgmState = state;
        sndmgrSetBgmStateId(state);
    }
}

void CBtlSceneManager::SetDefaultBgmStateid()
{
    if (eGetPlayerSide() == 1) {
        SetBgmStateid(kStateDefence);
    } else if (const int32_t map = nVsMapOf(uiGetStageID()); map >= 0) {
        SetBgmStateid(kVsState[map]);
    } else if (const int32_t region = nRegionOfStage(m_nStage); region >= 0) {
        SetBgmStateid(region);
    }
}

void CBtlSceneManager::UpdateBgmState()
{
    const int32_t player = eGetPlayerSide();
    const int32_t other = player == 0 ? 1 : (player == 1 ? 0 : player);
    const auto planRuns = [this](int32_t side) { return btl::bSide(side) && eGetHisakuEffected(side) != -1; };
    const bool own = planRuns(player);
    const bool theirs = planRuns(other);
    const CBtlDirectionManager* cutins = g_pBtlDirectionManager;
    if (cutins != nullptr && cutins->eGetActiveDirection() == DIRECTION_HISAKU) {
        return;
    }
    const int32_t track = nGetBtlBgmId();
    if (track == kTrackPlayerPlan) {
        if (!own && theirs) {
            SetBgmStateid(kStateEnemyPlan);
        }
    } else if (track == kTrackEnemyPlan) {
        if (own && !theirs) {
            SetBgmStateid(kStatePlayerPlan);
        }
    }
    if (!planRuns(0) && !planRuns(1)) {
        SetDefaultBgmStateid();
    }
}
