// The battle log's lines.
#include "shell/headless/battle_log.h"

#include <cstdio>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager_least.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"

namespace {

constexpr uint32_t kStateRouted = 0x1;

// The units of each side whose state bits hold the bit.
std::string strCounts(uint32_t flag)
{
    int32_t counts[btl::kSideNum] = {};
    for (int32_t slot = 0; slot < btl::kUnitSlotNum; ++slot) {
        const CUnitFormation* unit = unit_manager_least::pcGetUnit(slot);
        if (unit != nullptr && (unit->dwGetState() & flag) != 0) {
            ++counts[slot / btl::kUnitSlotsPerSide];
        }
    }
    return std::to_string(counts[0]) + "," + std::to_string(counts[1]);
}

std::string strPair(int32_t a, int32_t b) { return std::to_string(a) + "," + std::to_string(b); }

}  // namespace

namespace battle_log {

std::string strHeader(const CBtlSceneManager& scene)
{
    const CBtlSceneManager::SInitParam* param = scene.pcGetInitParam();
    if (param == nullptr) {
        return "battle none\n";
    }
    return "battle stage=" + std::to_string(param->nStage) + " seed=" + strPair(param->sSeedHigh, param->sSeedLow) +
           " sources=" + strPair(param->nGetUnitSrcCount(0), param->nGetUnitSrcCount(1)) +
           " map_war=" + std::to_string(scene.isMapWarBattle() != 0 ? 1 : 0) +
           " player_side=" + std::to_string(CBtlSceneManager::eGetPlayerSide()) + "\n";
}

std::string strTick(const CBtlSceneManager& scene)
{
    char hash[16];
    std::snprintf(hash, sizeof(hash), "%08x", static_cast<unsigned>(scene.nGetHash()));
    return "tick " + std::to_string(scene.nGetTick()) + " step " + std::to_string(scene.nGetOrderStep()) + " hash " +
           hash + " total " + strPair(scene.nGetSideTotal(0), scene.nGetSideTotal(1)) + " reserve " +
           strPair(scene.nGetYobihei(0), scene.nGetYobihei(1)) + " points " +
           strPair(scene.nGetSaihaiPoint(0), scene.nGetSaihaiPoint(btl::kArmiesPerSide)) + " in_play " +
           strPair(scene.nGetInPlay(0), scene.nGetInPlay(1)) + "\n";
}

std::string strEnd(const CBtlSceneManager& scene)
{
    return "end winner " + strPair(scene.nGetWinner(0), scene.nGetWinner(1)) + " reason " +
           std::to_string(scene.nGetEndReason()) + " ticks " + std::to_string(scene.nGetTick()) + " routed " +
           strCounts(kStateRouted) + " captured " + strCounts(CUnitFormation::kStateCaptured) + " killed " +
           strCounts(CUnitFormation::kStateKilled) + " withdrawn " + strCounts(CUnitFormation::kStateWithdrawn) + "\n";
}

}  // namespace battle_log
