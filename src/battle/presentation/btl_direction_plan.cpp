// The secret-plan, gate-broken and rout cut-ins: the plan's movie and its strength handed to the
// scene (a plan acts once per side and battle, and not against the other side's plan 10); the gate's
// movie; the rout's effect at the unit, its sound and voice only when no other request waits, and
// the siege arms (types 3 and 4) lost.
#include <algorithm>

#include "battle/field/focusable_obj_list.h"
#include "battle/field/focusable_obj_node_pool.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "battle/presentation/btl_direction_common.h"
#include "battle/presentation/btl_direction_kinds.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/btl_sound_manager.h"
#include "core/system/cafe_system.h"
#include "for_cafe/video/movie_manager.h"
#include "for_cafe/video/movie_window.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/window_system.h"

namespace {

constexpr int32_t kSoundPlan = 132;
constexpr int32_t kBgmStatePlayerPlan = 9;
constexpr int32_t kBgmStateOtherPlan = 7;
// The plan that stops the other side's plans while it is in effect.
constexpr int32_t kHisakuBlocksPlans = 10;
// The skill whose officers lend their intelligence to their side's plans.
constexpr int32_t kSkillPlanBonus = 18;
// The rout: lead-in, effect time, effect, sound and voice kind.
constexpr uint32_t kRoutLeadInMs = 250;
// Counted on the same clock as the lead-in, so the effect step ends when the elapsed time reaches
// 250 + 800 = 1050 ms.
constexpr uint32_t kRoutEffectMs = 800;
constexpr int32_t kRoutEffect = 5;
constexpr int32_t kRoutSound = 153;
constexpr int32_t kRoutVoice = 2;
// The siege arms whose units lose their machines when they rout.
constexpr int32_t kArmsRam = 3;
constexpr int32_t kArmsCatapult = 4;

bool isPlayerSide(int32_t side) { return side == CBtlSceneManager::eGetPlayerSide(); }

// A movie window played modally with the battle UI hidden and the focus cleared.
void PlayPlanMovie(EHisaku plan, const char* name, int32_t gate, int32_t cancellable, int32_t shortForm)
{
    // Without a scene nothing is touched. Otherwise the UI and the focus are changed before the
    // test for a movie manager and put back after it, so both are restored even when no window
    // could be opened.
    CBtlSceneManager* scene = g_pBtlSceneManager;
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    if (scene == nullptr) {
        return;
    }
    scene->SetVisibleAllUI(0);
    // Kept here because the next call clears the focus; the same view gets it back once the window
    // has closed.
    CView* focus = g_WindowSystem.pGetFocusView();
    g_WindowSystem.SetFocusView(nullptr, 0);
    if (CMovieManager::GetInstance() != nullptr && system != nullptr) {
        CMovieHisakuGateWindow window(plan, name, gate, cancellable, shortForm);
        window.Initialize(SMovieWindowParam{system->pGetAllocator(), CMovieWindow::kDefaultPriority});
        // Modal, so control returns when the window is finished. The callers rely on this: they
        // set their end state right after PlayPlanMovie and need no state for a running movie.
        window.DoModal();
    }
    g_WindowSystem.SetFocusView(focus, 0);
    scene->SetVisibleAllUI(1);
}

}  // namespace

// ---- the secret plan ----

bool CBtlDirectionHisaku::bCreate(ovra::IMemoryAllocator* allocator)
{
    m_szName[0] = '\0';
    return CBtlDirectionBase::bCreate(allocator);
}

// Takes the side from anParam[0] and the plan from anParam[1]. Whether the plan may act is decided
// once, here, and kept in m_bEnabled; bUpdate and Action read the flag and do not repeat the
// tests.
void CBtlDirectionHisaku::Execute(SBtlDirectionData& data)
{
    CBtlDirectionBase::Execute(data);
    m_nSide = data.anParam[0];
    m_nPlan = data.anParam[1];
    SetState(1);
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    // The side is checked before it is passed to the scene's queries, and a plan of -1 counts as
    // none. 1 - m_nSide turns 0 into 1 and 1 into 0, so it is the opponent's plan that is compared
    // with 10.
    m_bEnabled = scene != nullptr && btl::bSide(m_nSide) && !scene->isHisakuUsed(m_nSide) && m_nPlan != -1 &&
                 scene->eGetHisakuEffected(1 - m_nSide) != kHisakuBlocksPlans;
}

// One step per call: state 1 locks the camera and starts sound and music, state 9 plays the movie,
// and the last call applies the plan and returns false. A refused plan returns false on the first
// call, so the camera is not locked and neither Action nor EndDirection runs.
bool CBtlDirectionHisaku::bUpdate(const uint32_t& frameMs)
{
    if (!m_bEnabled) {
        return false;
    }
    CBtlDirectionBase::bUpdate(frameMs);
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (m_nState == 1) {
        btl_direction::SetCameraLock(1);
        btl_direction::PlaySE(kSoundPlan);
        if (scene != nullptr) {
            scene->SetBgmStateid(isPlayerSide(m_nSide) ? kBgmStatePlayerPlan : kBgmStateOtherPlan);
        }
        SetState(9);
        return true;
    }
    if (m_nState == 9) {
        const CBtlSceneManager::SInitParam* param = scene != nullptr ? scene->pcGetInitParam() : nullptr;
        // The name is that of the side's first army: side 0 reads index 0, side 1 reads index
        // kArmiesPerSide. Without init parameters an empty name is used.
        CBtlSceneManager::GetShortGunzeiName(m_szName, 16, "%s",
                                             param != nullptr ? param->aszGunzeiName[m_nSide * btl::kArmiesPerSide] : "",
                                             16);
        const bool pvp = scene != nullptr && scene->isOnlinePvP(0);
        // In online PvP the movie cannot be cancelled; any online battle asks for the short form.
        PlayPlanMovie(static_cast<EHisaku>(m_nPlan), m_szName, 0, pvp ? 0 : 1,
                      scene != nullptr && scene->isOnline(0) ? 1 : 0);
        SetState(kStateEnd);
        return true;
    }
    // Reached in the end state. The lock taken in state 1 is released first, then the plan takes
    // effect and the direction is closed.
    btl_direction::SetCameraLock(0);
    Action();
    EndDirection();
    return false;
}

// Strength is the plan's term plus a share of the intelligence of qualifying officers. With a term
// of 10, a skilled sum of 150, an unlocked sum of 80 and a divisor of 10000, it is 10 + 15 = 25
// online and 25 + 16 = 41 offline.
int32_t CBtlDirectionHisaku::nGetStrength(int32_t side, int32_t plan)
{
    const CHisaku* record = pcBound(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(plan)));
    const int32_t base = record != nullptr ? record->nGetTerm() : 0;
    // A plan with no record or no positive term gets no bonus. The side test also protects the
    // list lookup and the aeStrategist index below.
    if (base <= 0 || !btl::bSide(side)) {
        return base;
    }
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    // The sums are 64-bit because they are multiplied by 1000 and 2000 before the division; the
    // result is clamped to 32 bits at the end.
    int64_t skilled = 0;
    int64_t unlocked = 0;
    CFocusableObjList* list = g_pUnitManager != nullptr ? g_pUnitManager->pcGetListSides(side) : nullptr;
    for (const SFocusableObjNode* node = list != nullptr ? list->psGetNodeAt(0) : nullptr; node != nullptr;
         node = node->pNext) {
        if (node->pObj == nullptr || node->pObj->eGetObjType() != BTL_OBJ_UNIT) {
            continue;
        }
        const auto* unit = static_cast<const CUnitFormation*>(node->pObj);
        const CUnitSrc* source = unit->pcGetSource();
        const CPerson* officer = btl_direction::pcOfficer(unit);
        // The two tests are independent: a unit that passes both adds its value to both sums.
        if (source != nullptr && source->auiSkill[kSkillPlanBonus] != 0) {
            skilled += unit->nGetChiryoku();
        }
        if (officer != nullptr && officer->IsGetShinsan()) {
            unlocked += unit->nGetChiryoku();
        }
    }
    // The strategist is looked up by person number, with -1 for none, and is added under the same
    // two conditions as the units' officers.
    const CBtlSceneManager::SInitParam* param = scene != nullptr ? scene->pcGetInitParam() : nullptr;
    const CPerson* strategist = param != nullptr && param->aeStrategist[side] != -1
                                    ? pcBound(cGetPersonElement()->pcGetPerson(param->aeStrategist[side]))
                                    : nullptr;
    if (strategist != nullptr) {
        skilled += strategist->IsGetSkills(static_cast<ESkill>(kSkillPlanBonus)) ? strategist->nGetChiryoku() : 0;
        unlocked += strategist->IsGetShinsan() ? strategist->nGetChiryoku() : 0;
    }
    // At least 1, so that a zero or negative parameter cannot cause a division by zero or turn the
    // bonus into a penalty.
    const int32_t divisor = std::max(1, nAdjustParam(kParamDivisor));
    int64_t strength = base + skilled * 1000 / divisor;
    // Without a scene the battle counts as offline and the unlocked share is added. Each share is
    // divided on its own, so each loses its own fraction.
    if (scene == nullptr || !scene->isOnline(0)) {
        strength += unlocked * 2000 / divisor;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(strength, INT32_MIN, INT32_MAX));
}

// Tests m_bEnabled itself, so a refused plan has no effect even if this is called without bUpdate.
// The strength is worked out at this moment, after the movie, not when the request was read.
void CBtlDirectionHisaku::Action()
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (!m_bEnabled || scene == nullptr) {
        return;
    }
    scene->SetEffectedHisaku(m_nSide, nGetStrength(m_nSide, m_nPlan));
}

// ---- the gate ----

void CBtlDirectionGateBroken::Execute(SBtlDirectionData& data)
{
    CBtlDirectionBase::Execute(data);
    m_nSide = data.anParam[0];
    SetState(1);
}

// Two calls are enough: the first locks the camera and plays the movie to its end, the second
// releases the lock, acts and finishes.
bool CBtlDirectionGateBroken::bUpdate(const uint32_t& frameMs)
{
    CBtlDirectionBase::bUpdate(frameMs);
    if (m_nState == 1) {
        btl_direction::SetCameraLock(1);
        const CBtlSceneManager* scene = g_pBtlSceneManager;
        // There is no plan and no name here, so -1 and null are passed. The gate argument is 1
        // when the side in the request is the player's and 0 otherwise.
        PlayPlanMovie(static_cast<EHisaku>(-1), nullptr, isPlayerSide(m_nSide) ? 1 : 0,
                      scene != nullptr && scene->isOnlinePvP(0) ? 0 : 1, 0);
        SetState(kStateEnd);
        return true;
    }
    btl_direction::SetCameraLock(0);
    Action();
    EndDirection();
    return false;
}

// ---- the rout ----

void CBtlDirectionKaisou::Execute(SBtlDirectionData& data)
{
    CBtlDirectionBase::Execute(data);
    // anParam[0] names the unit. Without one, state 1 is not entered, and the default branch of
    // bUpdate ends the cut-in with nothing shown.
    m_pUnit = btl_direction::pcUnit(data.anParam[0]);
    if (m_pUnit != nullptr) {
        SetState(1);
    }
}

bool CBtlDirectionKaisou::bUpdate(const uint32_t& frameMs)
{
    CBtlDirectionBase::bUpdate(frameMs);
    switch (m_nState) {
    case 1:
        bFirstOfStep();
        if (m_uiElapsed >= kRoutLeadInMs) {
            SetState(9);
        }
        return true;
    case 9:
        // Effect, sound and voice are started once, on the first call of the step; the later calls
        // just wait for the time to pass.
        if (bFirstOfStep()) {
            if (CEffectAnime* effect = btl_direction::pcStartEffectAtUnit(kRoutEffect, m_pUnit)) {
                const CBtlSceneManager* scene = g_pBtlSceneManager;
                if (scene != nullptr) {
                    // The effect takes the battle colour of the unit's side, so the two armies'
                    // routs can be told apart.
                    effect->SetBtlColor(scene->eGetBattleColor(m_pUnit->eGetBattleSide(), 0));
                }
            }
            if (CBtlSceneManager* scene = g_pBtlSceneManager) {
                CNPOINT position;
                m_pUnit->ptGetTargetMilliMeterPos(position);
                scene->rGetSoundManager().pcPlay3D(kRoutSound, position, 0, 1);
            }
            btl_direction::PlayVoice(m_pUnit, kRoutVoice);
        }
        if (m_uiElapsed >= kRoutLeadInMs + kRoutEffectMs) {
            SetState(19);
        }
        return true;
    // The camera lock is released on this path; the default branch leaves the lock as it is. Both
    // then go on to Action.
    case 19:
        btl_direction::SetCameraLock(0);
        break;
    default:
        break;
    }
    Action();
    EndDirection();
    return false;
}

// The unit is tested again because time has passed since Execute: one that is no longer created
// keeps its machines untouched. Arms other than 3 and 4 lose nothing.
void CBtlDirectionKaisou::Action()
{
    if (m_pUnit != nullptr && m_pUnit->isCreated() &&
        (m_pUnit->eGetHeika() == kArmsRam || m_pUnit->eGetHeika() == kArmsCatapult)) {
        m_pUnit->OnLoseHeiki();
    }
}

// The rout without its steps or waiting times. The effect is started for each rout, but sound and
// voice are held back while requests are queued; the loss of the siege arms in Action happens
// either way.
void CBtlDirectionKaisou::InstantAction()
{
    if (m_pUnit == nullptr) {
        return;
    }
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (CEffectAnime* effect = btl_direction::pcStartEffectAtUnit(kRoutEffect, m_pUnit); effect != nullptr && scene != nullptr) {
        effect->SetBtlColor(scene->eGetBattleColor(m_pUnit->eGetBattleSide(), 0));
    }
    // Only the last rout of a run is heard.
    const CBtlDirectionManager* manager = g_pBtlDirectionManager;
    // With no manager there is no queue to wait for, so the rout is heard.
    if (manager == nullptr || manager->nGetQueuedCount() == 0) {
        if (scene != nullptr) {
            CNPOINT position;
            m_pUnit->ptGetTargetMilliMeterPos(position);
            scene->rGetSoundManager().pcPlay3D(kRoutSound, position, 0, 1);
        }
        btl_direction::PlayVoice(m_pUnit, kRoutVoice);
    }
    Action();
}
