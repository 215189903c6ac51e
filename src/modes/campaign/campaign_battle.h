// The start record of a campaign stage's battle, filled from the stage configuration and the
// player's formation.
#pragma once

#include <cstdint>

#include "battle/scene/btl_init_param.h"

enum EHeika : int32_t;
enum EPerson : int32_t;

namespace campaign_battle {

inline constexpr int32_t kFormationNum = 6;
// Gate defences (the second and third on battlefield 15), the barrier, the reinforced formations and
// the tactics formation.
inline constexpr int32_t kGateDef = 800;
inline constexpr int32_t kStrongGateDef = 1000;
inline constexpr int32_t kStrongGateBattlefield = 15;
inline constexpr int32_t kBarrierDef = 1200;
inline constexpr int32_t kKyoukaJinDef = 100;
inline constexpr int32_t kHeihouJinDef = 300;

// Clears param and fills it for the loaded stage: seed, battlefield, strategists, army names, the
// sides' army words, reserves, the preset units and the player's units of the formation (officer and troop arm
// per slot 0..5, -1 empty) with the strategists' leadership bonuses, commanders, castle defences.
void FillCampaignInitParam(CBtlSceneManager::SInitParam& param, const EPerson* officers, const EHeika* heika);

}  // namespace campaign_battle

// Runs the loaded stage's battle with the player's formation (officer and troop arm per slot 0..5, -1
// empty) and, unless the player quit it, puts each unit slot's remaining and wounded troops into the
// campaign record's troop tables; returns when the battle has ended. The first form: no formation.
void doBattleCampaign();
void doBattleCampaign(const EPerson* officers, const EHeika* heika);
