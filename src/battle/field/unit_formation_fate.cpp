// The fate of a finished unit's officer: captured, killed or withdrawn, weighed from the kind of battle,
// the two sides' forces, the officer's number, items, bravery and condition, the secret plans in effect,
// two game settings and one keyed draw. Only the answer; the callers act on it.
#include <algorithm>

#include "battle/field/btl_map_manager.h"
#include "battle/field/unit_formation.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"

namespace {

// The officers numbered apart, the plan that presses an officer, the foreign tribes that never kill.
constexpr int32_t kApartFirst = 1'350;
constexpr int32_t kApartLast = 1'409;
constexpr int32_t kPlanPress = 34;
constexpr int32_t kTribesSparing = 6;
constexpr int32_t kParamDeath = 209;
constexpr int32_t kParamDuelMargin = 210;
constexpr int32_t kParamCapture = 211;
constexpr int32_t kParamCaptureAtEnd = 226;
// The two game settings of the calendar header's first word the death chance reads.
constexpr SRawField kSettingDeath = RawSignedBits(0, 9, 7);
constexpr SRawField kSettingLevel = RawSignedBits(0, 15, 13);

const CPerson* pcFateOfficer(EPerson p) { return pcBound(cGetPersonElement()->pcGetPerson(p)); }
const CForce* pcFateForce(EForce f) { return pcBound(cGetForceElement()->pcGetForce(f)); }

// Whether the officer holds an item of type 0.
bool bHoldsGuardItem(EPerson officer)
{
    const CItemElement* items = cGetItemElement();
    for (int32_t n = 0; n < CItem::kItemNum; ++n) {
        const CItem* item = pcBound(items->pcGetItem(static_cast<EItem>(n)));
        if (item != nullptr && item->eGetOwner() == officer && item->pGetRecord()->nGet<SItemSaveData::kKind>() == 0) {
            return true;
        }
    }
    return false;
}

// Whether a defender of the battle's city may get away: some entry of the city's movement costs is
// above 0. The city is the first whose first or second battle map is the stage.
bool bCityLetsRetreat(int32_t stage)
{
    const int32_t n = CBtlMapManager::nGetCityOfStage(stage);
    const CCity* city = n >= 0 ? pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(n))) : nullptr;
    if (city == nullptr) {
        return false;
    }
    const SCityCostData& costs = city->GetCityCostData();
    return std::any_of(std::begin(costs.anCost), std::end(costs.anCost), [](int32_t cost) { return cost > 0; });
}

}  // namespace

int32_t CUnitFormation::OnAnnihilation(int32_t afterDuel, int32_t atBattleEnd) const
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const bool online = scene != nullptr && scene->isOnline(0);
    const bool campaign = scene != nullptr && scene->isCampaign() != 0;
    // 1, 2. Tutorial and online battles.
    if (scene != nullptr && scene->isTutorialOffline()) {
        return kFateCaptured;
    }
    if (online) {
        return kFateKilled;
    }
    // 3, 4. The forces of the two sides.
    const int32_t side = eGetBattleSide() == BTL_SIDE_DEFENCE ? 1 : 0;
    const CBtlSceneManager::SInitParam* param = scene != nullptr ? scene->pcGetInitParam() : nullptr;
    const CPerson* ownCommander = param != nullptr ? pcFateOfficer(param->aeCommander[side]) : nullptr;
    const CPerson* enemyCommander = param != nullptr ? pcFateOfficer(param->aeCommander[1 - side]) : nullptr;
    const CForce* ownForce = ownCommander != nullptr ? pcFateForce(ownCommander->eGetForce()) : nullptr;
    const CForce* enemyForce = enemyCommander != nullptr ? pcFateForce(enemyCommander->eGetForce()) : nullptr;
    const bool ownTribe = ownCommander != nullptr && static_cast<int32_t>(ownCommander->eGetForeignerForce()) >= 0;
    const bool enemyTribe = enemyCommander != nullptr && static_cast<int32_t>(enemyCommander->eGetForeignerForce()) >= 0;
    if (!campaign) {
        if ((ownForce == nullptr && !ownTribe) || (enemyForce == nullptr && !enemyTribe)) {
            return kFateWithdrawn;
        }
    } else if (m_nCaptureOnly != 0) {
        return kFateCaptured;
    }
    // 5. The officers numbered apart.
    const CPerson* officer = pcFateOfficer(m_eBushou);
    const int32_t number = static_cast<int32_t>(m_eBushou);
    const bool sovereign = officer != nullptr && officer->IsSovereign();
    if (number >= kApartFirst && number <= kApartLast) {
        return sovereign ? kFateWithdrawn : kFateKilled;
    }
    // 6, 7. The item and the draw.
    const bool item = !online && bHoldsGuardItem(m_eBushou);
    const int32_t tick = scene != nullptr ? scene->nGetTick() : 0;
    const int32_t r = quorfunc::RandI(99, tick, number, 0, 0);
    // 8. Pressed.
    const int32_t enemySide = 1 - side;
    const bool pressed = (scene != nullptr && ((static_cast<int32_t>(scene->eGetHisaku(enemySide)) == kPlanPress &&
                                                static_cast<int32_t>(scene->eGetHisakuEffected(enemySide)) != -1) ||
                                               scene->isEventPlan(enemySide, kPlanPress))) ||
                         m_nCaptureOnly != 0;
    const SGameBlock* block = g_GameData.pGetGameBlock();
    const int32_t a = block->nGet<kSettingDeath>();
    const int32_t b = block->nGet<kSettingLevel>();
    const int32_t health = officer != nullptr ? officer->nGetHealth() : 0;
    // 9. Before the battle's end: pressed, or the death chance.
    if (atBattleEnd == 0) {
        if (pressed) {
            return kFateCaptured;
        }
        if (!campaign && !item && !sovereign && officer != nullptr) {
            const int64_t c0 = health != 0 ? 100 : 0;
            const int64_t c = officer->nGetNatureRank();
            const int64_t p = ownForce != nullptr && enemyForce != nullptr && (ownForce->IsPlayers() || enemyForce->IsPlayers()) ? 1 : 0;
            int64_t v = std::min<int64_t>((c0 + ((a + 2) - c) * nAdjustParam(kParamDeath)) * a * (2 - b * (1 - p)) / 2, 100);
            if (quorfunc::IsEventProtectPerson(m_eBushou, officer->eGetForce())) {
                v /= 5;
            }
            const int32_t m = afterDuel != 0 ? nAdjustParam(kParamDuelMargin) : 0;
            if (int64_t{r} + m < v) {
                return officer->nGetBravery() == 0 || (static_cast<int32_t>(officer->eGetForeignerForce()) >= 0 &&
                                                       static_cast<int32_t>(officer->eGetForeignerForce()) < kTribesSparing)
                           ? kFateCaptured
                           : kFateKilled;
            }
        }
    }
    // 10. Whether he can get away.
    const bool mainDefender = side == 1 && (m_nUnitID & 0x8) == 0;
    const bool retreat = !mainDefender || (scene != nullptr && bCityLetsRetreat(static_cast<int32_t>(scene->uiGetStageID())));
    // 11, 12, 13.
    if (campaign) {
        return kFateWithdrawn;
    }
    if (!retreat) {
        return kFateCaptured;
    }
    if (item) {
        return kFateWithdrawn;
    }
    if (ownForce != nullptr && enemyForce != nullptr && !enemyForce->IsEnemy(ownForce->eGetNumber())) {
        return kFateWithdrawn;
    }
    // 14. The capture chance.
    int64_t adj = (health != 0 ? 10 : 0) + (afterDuel != 0 ? 10 : 0);
    const bool players = ownForce != nullptr && ownForce->IsPlayers();
    if (b == 0) {
        adj += players ? -10 : 10;
    } else if (b == 1) {
        adj += players ? 10 : -10;
    }
    int64_t q = int64_t{nAdjustParam(kParamCapture)} - nGetBuryoku() + adj;
    if (atBattleEnd != 0) {
        q -= nAdjustParam(kParamCaptureAtEnd);
    }
    q = std::min<int64_t>(q, 100);
    return q <= r ? kFateWithdrawn : kFateCaptured;
}
