// The scene's timed effects of a whole side, run on every tick that is not paused: the recovery
// centre that returns the soldiers wounded at a side's headquarters to its reserve, and the countdown
// of the secret plan in effect, which ends the plan (the ambush plan taking its units out of hiding).
#include <algorithm>
#include <cstdint>

#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"

namespace {

// Tuning parameters: the recovery's period (ms of remaining time) and twice its divisor.
constexpr int32_t kParamRecoveryPeriod = 871;
constexpr int32_t kParamRecoveryDivisor = 561;
// The ambush plan, the skill that keeps an officer hidden when it ends, and the plan's end sound.
constexpr int32_t kHisakuAmbush = 12;
constexpr int32_t kSkillHidden = 19;
constexpr int32_t kSoundHisakuEnd = 139;

}  // namespace

void CBtlSceneManager::DecreaseHeadQuartersDamagedHeiryoku(int32_t amount, int32_t side)
{
    if (btl::bSide(side)) {
        m_anWoundedPool[side] = static_cast<int32_t>(
            std::max<int64_t>(static_cast<int64_t>(m_anWoundedPool[side]) - amount, 0));
    }
}

void CBtlSceneManager::UpdateRecoveryCenter()
{
    // A period of 0 (the parameter missing or 0) recovers nothing: every remaining time is a whole
    // multiple of it.
    const int32_t period = nAdjustParam(kParamRecoveryPeriod);
    if (period == 0 || m_nRemainingTime % period == 0) {
        return;
    }
    // A divisor below 1 (the parameter missing, 0 or 1) counts as 1.
    const int64_t divisor = std::max(1, nAdjustParam(kParamRecoveryDivisor) / 2);
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        const bool centre =
            m_pInitParam != nullptr && (m_pInitParam->auiSideFlags[side] & SInitParam::kSideFlagRecovery) != 0;
        if (!centre || m_anWoundedPool[side] <= 0) {
            continue;
        }
        const int64_t product = static_cast<int64_t>(m_anWoundedPool[side]) * m_anSideTotal[side] / divisor;
        const int32_t amount = static_cast<int32_t>(std::clamp<int64_t>(product, 1, m_anWoundedPool[side]));
        IncreaseYobihei(amount, side);
        DecreaseHeadQuartersDamagedHeiryoku(amount, side);
    }
}

void CBtlSceneManager::SetHisakuTime(int32_t side, int32_t timeLeft, int32_t duration)
{
    if (btl::bSide(side)) {
        m_anHisakuTime[side] = timeLeft;
        m_anHisakuDuration[side] = duration;
    }
}

void CBtlSceneManager::UpdateHisaku()
{
    if (m_nTickFlag == 0 || m_nPaused != 0) {
        return;
    }
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        const EHisaku plan = m_aeHisakuEffected[side];
        if (plan == -1) {
            continue;
        }
        m_anHisakuTime[side] -= kTickMs;
        if (pcBound(cGetHisakuElement()->pcGetHisaku(plan)) == nullptr) {
            // Tried again on the next tick; the other side's plan waits too.
            return;
        }
        const int64_t duration = std::max(1, m_anHisakuDuration[side]);
        m_anHisakuProgress[side] =
            static_cast<int32_t>(static_cast<uint64_t>(duration - std::max(m_anHisakuTime[side], 0)) * 100u /
                                 static_cast<uint64_t>(duration));
        // The side's bar shows the plan's progress on its gauge, and its name dark once it has ended.
        if (m_nFullUI != 0) {
            m_aCommandWindow[side].UpdateHisakuButton(static_cast<uint32_t>(m_anHisakuProgress[side]));
        }
        if (m_anHisakuTime[side] > 0) {
            continue;
        }
        if (plan == kHisakuAmbush) {
            ClearAmbush(side);
        }
        m_aeHisakuEffected[side] = static_cast<EHisaku>(-1);
        m_SoundManager.Play2DNotReserve(kSoundHisakuEnd, 0);
        if (m_nFullUI != 0) {
            m_aCommandWindow[side].SetHisakuNameDark();
        }
    }
}

void CBtlSceneManager::ClearAmbush(int32_t side)
{
    CFocusableObjList* list = g_pUnitManager != nullptr ? g_pUnitManager->pcGetListSides(side) : nullptr;
    for (const SFocusableObjNode* node = list != nullptr ? list->psGetNodeAt(0) : nullptr; node != nullptr;
         node = node->pNext) {
        if (node->pObj == nullptr || node->pObj->eGetObjType() != BTL_OBJ_UNIT) {
            continue;
        }
        auto* unit = static_cast<CUnitFormation*>(node->pObj);
        const CUnitSrc* source = unit->pcGetSource();
        if (source == nullptr || source->auiSkill[kSkillHidden] == 0) {
            unit->SetState(unit->dwGetState() & ~CUnitFormation::kUnitInAmbush);
        }
    }
}
