// The battle scene's frame and game tick: the frame's time turned into at most one tick of 100 ms
// (at battle speeds 1 and 2 the time counts double and fourfold), the order steps, pauses and stalls,
// the game step with the cut-ins, the units, the strength totals and the per-tick rules (remaining
// time, command points, forts held, the door-damage word), the state hash, and the ticks of a map war
// run back to back.
#include <algorithm>

#include "battle/field/focusable_obj_list.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_camera_manager.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_record.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_battle_menus.h"
#include "battle/scene/btl_event.h"
#include "battle/scene/btl_view_manager.h"
#include "core/lowlib/census.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "online/core/online_error.h"
#include "shell/frame_pump.h"
#include "shell/view_loading.h"
#include "sound/sound_manager.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/input_script.h"
#include "ui/framework/window_system.h"
#include "battle/field/btl_arrow_manager.h"

namespace {

// The field objects' pictures laid out on the scrolled map (a battle shown now).
void LayOutFieldObjects(const CBtlSceneManager& scene)
{
    if (g_pBtlObjManager != nullptr && scene.isMapWar() == 0) {
        g_pBtlObjManager->Update(CNPOINT(), 0);
    }
}

// Tuning parameters of the command points and the forts.
constexpr int32_t kParamSaihaiPeriod = 161;
constexpr int32_t kParamSaihaiGain = 162;
constexpr int32_t kParamFortPeriod = 163;
constexpr int32_t kParamFortGain = 164;
constexpr int32_t kParamSaihaiFortTech = 870;
// Ticks per order step, offline and online.
constexpr int32_t kTicksPerStep[2] = {1, 2};
// A map war's pacing: more than this many milliseconds between ticks (none while a button is held).
constexpr int32_t kMapWarPaceMs = 3;
// The clash is refreshed every this many ticks (and at every tick once there is a winner).
constexpr int64_t kMapWarRefresh = 25;
constexpr int64_t kMapWarRefreshFast = 100;
// A pacing wait gives up after this many sleeps that did not move the clock.
constexpr int32_t kMapWarPaceSleepMax = 8;

// The milliseconds from earlier to later of the 32-bit clock, as a signed difference: the clock may
// wrap.
int32_t nClockDiff(uint32_t later, uint32_t earlier) { return static_cast<int32_t>(later - earlier); }

// The positional sounds fade out over this when a pause is asked for.
constexpr uint32_t kPauseSoundFadeMs = 1000;
// A selection stopped time (one note for the whole program).
bool s_bSelectionPause = false;

bool bOutOfPlay(const CUnitFormation* unit) { return unit == nullptr || unit->isOutOfPlay(); }

const CUnitFormation* pcUnit(int32_t slot) { return g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(slot) : nullptr; }

}  // namespace

void CBtlSceneManager::ResetBaseTime()
{
    const uint32_t now = uiGetClockMs();
    m_uiBaseTime = now;
    m_uiLastFrameTime = now;
}

bool CBtlSceneManager::bUpdate(int32_t reset)
{
    const uint32_t now = uiGetClockMs();
    if (reset != 0) {
        m_nFrameDelta = nClockDiff(now, m_uiLastFrameTime);
        m_uiBaseTime = now;
        m_uiLastFrameTime = now;
        m_nTickFlag = 0;
        m_nStepFlag = 0;
        m_nRunningDelta = 0;
    } else {
        CheckSelectStopState();
        const int32_t speed = std::clamp(m_nBattleSpeed, 0, kSpeedMax);
        const int64_t elapsed = static_cast<int64_t>(std::max(0, nClockDiff(now, m_uiBaseTime))) << speed;
        m_nTickFlag = m_nPaused != 0 || elapsed >= kTickMs ? 1 : 0;
        m_nFrameDelta = nClockDiff(now, m_uiLastFrameTime);
        m_uiLastFrameTime = now;
        const int32_t ticksPerStep = kTicksPerStep[isOnline(0) ? 1 : 0];
        m_nStepFlag = m_nPaused != 0 || (m_nTickFlag != 0 && m_nTick % ticksPerStep == ticksPerStep - 1) ? 1 : 0;
        if (isOnlineCPU(0) && COnlineError::IsSignoutError()) {
            m_nOnlineState = kOnlineStateServerLost;
            m_uiStateFlags |= kStateEndRequested;
        }
        bool stalled = false;
        if (isOnlinePvP(0) && m_nStepFlag != 0 && m_nPaused == 0) {
            // An application error the online layer noted ends the lockstep as a lost peer does.
            if (COnlineError::IsExistAppError()) {
                ExecErrorInBattle(m_nOrderStep, kOnlineErrorPeerSilent);
            } else if (!bUpdateOnline() && m_nOnlineState == kOnlineStateNormal) {
                stalled = true;
                m_nTickFlag = 0;
                m_nStepFlag = 0;
                UpdateTimeout();
            } else {
                ResetWait();
            }
        }
        if (m_nPaused != 0 || stalled) {
            m_uiBaseTime = now;
            m_nRunningDelta = 0;
        } else if (m_nTickFlag != 0) {
            m_nFraction = 0;
            ++m_nTick;
            // The surplus of the tick carries over as wall-clock time (game time / 2^speed); surplus
            // whole ticks are dropped.
            m_uiBaseTime = now - static_cast<uint32_t>((elapsed % kTickMs) >> speed);
            m_nOrderStep = m_nTick / ticksPerStep;
            m_nRunningDelta = m_nFrameDelta;
        } else {
            m_nFraction = static_cast<int32_t>(elapsed * 256 / kTickMs);
            m_nOrderStep = m_nTick / ticksPerStep;
            m_nRunningDelta = m_nFrameDelta;
        }
    }
    const int32_t previous = m_nGameTime;
    m_nGameTime = static_cast<int32_t>(static_cast<int64_t>(m_nTick) * kTickMs + ((m_nFraction * kTickMs) >> 8));
    m_nGameDelta = m_nGameTime - previous;

    // The camera, the map and the field objects first, so that the units are placed on this frame's
    // map; then the game step and the frame's input.
    const bool shown = m_nMapWarNow == 0;
    if (shown) {
        UpdateKanseiScroll();
    }
    UpdateCamera();
    UpdateGame();
    ObserveTick();
    UpdateInputFrame();
    const bool updatable = bUpdatableUIs();
    if (updatable) {
        UpdateRoute();
        // The arrows in flight: the projectiles with the game's time, the route arrows with the frame's.
        // An arrow that has landed keeps its place on the map: it is moved by the map's scroll since the
        // last arrows' update (none on the battle's first).
        if (g_pBtlArrowManager != nullptr) {
            const uint32_t game = static_cast<uint32_t>(std::max(0, m_nGameDelta));
            const uint32_t frame = static_cast<uint32_t>(std::max(0, m_nFrameDelta));
            const CNPOINT offset = g_pBtlMapManager != nullptr ? g_pBtlMapManager->ptGetScreenOffset() : CNPOINT();
            const CNPOINT last = m_bArrowOffsetKnown ? m_ptArrowOffset : offset;
            g_pBtlArrowManager->SetCameraShift(CNPOINT(last.x - offset.x, last.y - offset.y));
            m_ptArrowOffset = offset;
            m_bArrowOffsetKnown = true;
            g_pBtlArrowManager->Update(game, frame);
        }
        // The field's effect animations; a campaign battle's still event holds them almost still.
        if (g_pEffectManager != nullptr) {
            const bool held = isCampaign() != 0 && pcGetBtlEvent() != nullptr && pcGetBtlEvent()->isStillShown();
            g_pEffectManager->Update(held ? 1u : static_cast<uint32_t>(std::max(0, m_nFrameDelta)), 0, 0);
        }
        if (g_pBtlViewManager != nullptr && m_nMapWar == 0) {
            g_pBtlViewManager->Update();
        }
        UpdateScreenSelectArea();
    }
    UpdateCombos();
    UpdateBgmState();
    m_SoundManager.Update(static_cast<uint32_t>(std::max(0, m_nFrameDelta)));
    if (updatable) {
        // A pause asked for takes effect on a frame that ends an order step.
        if (m_nPauseRequest != 0 && m_nStepFlag != 0) {
            m_nPauseRequest = 0;
            m_nPaused = 1;
            m_TotalInfoWindow.UpdateButtonState();
        }
        UpdateUI();
    }
    if (shown) {
        CheckInput();
    }
    if ((m_uiStateFlags & kStateEndRequested) != 0) {
        m_MiniMapWindow.CloseGiveUpMessage();
        return false;
    }
    return true;
}

void CBtlSceneManager::UpdateCamera()
{
    CBtlCameraManager* camera = g_pBtlCameraManager;
    if (camera == nullptr || m_nMapWarNow != 0) {
        return;
    }
    // A cut-in locks the camera while it runs.
    camera->SetLock(m_nCutinRunning);
    const unsigned int frameTime = static_cast<unsigned int>(std::max(0, m_nFrameDelta));
    camera->Update(frameTime);
    // The map scrolls with the camera's focus.
    if (g_pBtlMapManager != nullptr) {
        g_pBtlMapManager->Update(camera->ptGetFocus());
    }
    LayOutFieldObjects(*this);
}

void CBtlSceneManager::UpdateGame()
{
    CBtlDirectionManager* cutins = g_pBtlDirectionManager;
    CBtlIninMenu& trust = CBtlIninMenu::rGetMenu();
    if ((m_uiStateFlags & kStateRunning) == 0 && trust.isOpen() != 0) {
        trust.Destroy();
    }
    if (cutins == nullptr || !cutins->isActive()) {
        if (trust.isOpen() != 0) {
            trust.Update();
        } else if (g_WindowSystem.pGetFocusView() != this) {
            g_WindowSystem.SetFocusView(this, 0);
        }
    } else {
        if (g_WindowSystem.pGetFocusView() != nullptr) {
            g_WindowSystem.SetFocusView(nullptr, 1);
        }
        if (cutins->eGetActiveDirection() == DIRECTION_OPENING) {
            m_nBattleInputOpen = 1;
        }
    }
    const int32_t wasRunning = m_nCutinRunning;
    if (m_nTickFlag != 0 && cutins != nullptr) {
        cutins->Update(static_cast<uint32_t>(std::max(0, m_nFrameDelta)));
        if (!cutins->isActive()) {
            if (wasRunning != 0 && cutins->nGetQueuedCount() == 0) {
                if (m_nPauseIsPlayers == 0) {
                    m_nPaused = 0;
                    m_nPauseIsPlayers = 1;
                }
                m_TotalInfoWindow.UpdateButtonState();
            }
        } else if (m_nPaused == 0 && m_nPauseRequest == 0) {
            m_nPaused = 1;
            m_nPauseIsPlayers = 0;
        }
    }
    m_nCutinRunning = cutins != nullptr && (cutins->isActive() || cutins->nGetQueuedCount() > 0) ? 1 : 0;
    // While a cut-in runs the units are only drawn.
    if (m_nCutinRunning != 0 || wasRunning != 0) {
        if (g_pUnitManager != nullptr) {
            g_pUnitManager->Draw(0);
        }
        return;
    }
    if ((m_uiStateFlags & kStateEndRequested) != 0) {
        return;
    }
    if (g_pUnitManager != nullptr) {
        g_pUnitManager->Update(m_nPaused, 1);
        g_pUnitManager->Draw(1);
    }
    // The field objects' update is a tick's: their alarms and alerts count the tick's 100 ms, so it
    // runs once for each tick that passes, not in every frame drawn between ticks or while paused.
    if (g_pBtlObjManager != nullptr && m_nTickFlag != 0 && m_nPaused == 0) {
        g_pBtlObjManager->UpdateBtlObjs();
    }
    if (m_nTickFlag != 0) {
        UpdateSideTotals();
        if (m_nPaused == 0) {
            UpdateTickRules();
        }
    }
    UpdateState();
}

void CBtlSceneManager::UpdateSideTotals()
{
    int64_t field[btl::kSideNum] = {};
    int64_t wounded[btl::kSideNum] = {};
    for (int32_t slot = 0; slot < btl::kUnitSlotNum; ++slot) {
        const CUnitFormation* unit = pcUnit(slot);
        if (bOutOfPlay(unit)) {
            continue;
        }
        const int32_t side = slot / btl::kUnitSlotsPerSide;
        field[side] += unit->nGetHeiryoku();
        wounded[side] += unit->nGetShouhei();
    }
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        m_anFieldSoldiers[side] = static_cast<int32_t>(field[side]);
        m_anWoundedTotal[side] = static_cast<int32_t>(wounded[side] + m_anWoundedPool[side]);
        m_anSideTotal[side] = static_cast<int32_t>(field[side] + m_anYobihei[side]);
    }
}

void CBtlSceneManager::UpdateSaihaiPoints(int64_t period, int32_t gain, bool withFortTech, bool byForts)
{
    const CUnitManager* units = g_pUnitManager;
    for (int32_t army = 0; army < btl::kArmyNum; ++army) {
        // An army counts while a unit of it is still on the field: one whose units have all been
        // captured, killed or withdrawn holds no points.
        if (units == nullptr || !units->bIsValidGunzei(army)) {
            m_anSaihaiPoint[army] = 0;
            continue;
        }
        const int32_t side = btl::nSideOfArmy(army);
        const int64_t every = period * (btl::bMainArmy(army) ? 1 : 2);
        if (m_nRemainingTime % every != 0) {
            continue;
        }
        int64_t add = byForts ? static_cast<int64_t>(gain) * m_anFortsHeld[side] : gain;
        if (withFortTech && m_pInitParam != nullptr &&
            (m_pInitParam->auiSideFlags[side] & SInitParam::kSideFlagCommandPoint) != 0) {
            add += nAdjustParam(kParamSaihaiFortTech);
        }
        const int64_t points = std::min<int64_t>(kSaihaiPointMax, m_anSaihaiPoint[army] + add);
        m_anSaihaiPoint[army] = static_cast<int32_t>(std::max<int64_t>(points, INT32_MIN));
    }
}

void CBtlSceneManager::UpdateTickRules()
{
    census::Updated("g_pBtlSceneManager");
    UpdateRecoveryCenter();
    UpdateHisaku();
    m_nRemainingTime -= kTickMs;
    CBtlRecord::UpdateTimeHoldForts(kTickMs);
    const int32_t period = nAdjustParam(kParamSaihaiPeriod);
    UpdateSaihaiPoints(period != 0 ? period : 1, nAdjustParam(kParamSaihaiGain), true, false);
    m_anFortsHeld[0] = 0;
    m_anFortsHeld[1] = 0;
    const CBtlObjManager* objects = g_pBtlObjManager;
    for (int32_t slot = 0; slot < CBtlObjManager::kFortNum && objects != nullptr; ++slot) {
        const int32_t side = objects->nGetFortSide(slot);
        if (btl::bSide(side)) {
            ++m_anFortsHeld[side];
        }
    }
    const int32_t fortPeriod = nAdjustParam(kParamFortPeriod);
    UpdateSaihaiPoints(fortPeriod != 0 ? fortPeriod : 1, nAdjustParam(kParamFortGain), false, true);
    m_nDoorDamage = 0;
    for (int32_t slot = 0; slot < CBtlObjManager::kFortNum && objects != nullptr; ++slot) {
        const int32_t damage = objects->nGetFortDoorDamage(slot);
        if (objects->nGetFortDurability(slot) >= 1 && damage != 0) {
            m_nDoorDamage = damage;
            break;
        }
    }
    // The campaign's scripted events of the tick.
    if (m_pBtlEvent != nullptr) {
        m_pBtlEvent->Update();
    }
}

void CBtlSceneManager::UpdateCombos()
{
    // The combos wait for the first ten seconds of the battle; their banners with them.
    if (m_nTick <= kComboFirstTick) {
        return;
    }
    m_ComboManager.Update();
    if (m_nMapWarNow == 0) {
        m_ComboManager.rGetBanners().Update();
    }
}

void CBtlSceneManager::ObserveTick()
{
    if (m_nTick == m_nObservedTick) {
        return;
    }
    // The battle's loading takes more or fewer frames as the host is busy: an input script that awaits
    // the battle counts its frames from its first tick, so its presses meet the same ticks in every run.
    if (m_nObservedTick == 0) {
        input_script::ReachPoint(input_script::kPointBattle);
    }
    m_nObservedTick = m_nTick;
    if (m_pfnTickObserver != nullptr) {
        m_pfnTickObserver(m_pTickObserverContext, *this);
    }
}

uint32_t CBtlSceneManager::nGetHash() const
{
    const SGameBlock* block = g_GameData.pGetGameBlock();
    uint32_t h = static_cast<uint32_t>(block->nGet<SGameBlock::kGameKey>()) +
                 static_cast<uint32_t>(block->nGet<SGameBlock::kTurn>()) + (g_pUnitManager != nullptr ? g_pUnitManager->nGetHash() : 0u);
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        const uint32_t sum = static_cast<uint32_t>(m_anSideTotal[side]) + static_cast<uint32_t>(m_anWoundedPool[side]) +
                             static_cast<uint32_t>(m_anFieldSoldiers[side]) +
                             static_cast<uint32_t>(m_anWoundedTotal[side]) +
                             static_cast<uint32_t>(m_anSaihaiPoint[side]) + static_cast<uint32_t>(m_anFortsHeld[side]) +
                             static_cast<uint32_t>(m_aeHisakuEffected[side]);
        h += static_cast<uint32_t>(side + 1) * sum;
    }
    const int32_t player = eGetPlayerSide() == 1 ? 1 : 0;
    h += (m_byShownSideMask & (1u << player)) != 0 ? 1u : 0u;
    h += (m_byShownSideMask & (1u << (1 - player))) != 0 ? 3u : 2u;
    return h * 1103515245u;
}

void CBtlSceneManager::PrimeBattleField(bool afterDeployment)
{
    if (m_nMapWar != 0) {
        return;
    }
    // The camera over the player's headquarters (after the deployment a defender's over his first
    // unit), the map laid out there with the objects, the units drawn where they stand and their icons
    // put beside them at once.
    if (afterDeployment) {
        InitializeCameraPos2();
    } else {
        InitializeCameraPos();
    }
    if (g_pBtlMapManager != nullptr && g_pBtlCameraManager != nullptr) {
        g_pBtlMapManager->Update(g_pBtlCameraManager->ptGetFocus());
    }
    if (g_pBtlObjManager != nullptr) {
        g_pBtlObjManager->Update(CNPOINT(), 1);
    }
    if (g_pUnitManager != nullptr) {
        g_pUnitManager->Draw(0);
        g_pUnitManager->InitializeIconPos();
    }
    m_nPaused = 1;
    ResetBaseTime();
    bUpdate(1);
    m_nPaused = 0;
}

void CBtlSceneManager::UpdateBattleField() { PrimeBattleField(false); }

void CBtlSceneManager::UpdateBattleField2() { PrimeBattleField(true); }

void CBtlSceneManager::ToggleTimeStop(int32_t updateButton, int32_t /*unused*/)
{
    if (m_nPaused != 0) {
        m_nPaused = 0;
        m_nPauseRequest = 0;
    } else if (g_pBtlDirectionManager == nullptr || !g_pBtlDirectionManager->isActive()) {
        // The battle falls silent as the pause is asked for: its own sounds at once, the positional
        // ones of the sound manager over a second.
        m_nPauseRequest = 1;
        m_SoundManager.StopAll();
        sndmgrStopAll3DSE(kPauseSoundFadeMs);
    }
    if (updateButton != 0) {
        m_TotalInfoWindow.UpdateButtonState();
        m_nShownPause = m_nPauseRequest;
    }
}

void CBtlSceneManager::CheckSelectStopState()
{
    if (m_nWaitSelect == 0) {
        return;
    }
    bool selected = false;
    const CFocusableObjList* units = g_pUnitManager != nullptr ? g_pUnitManager->pcGetListAll() : nullptr;
    for (const SFocusableObjNode* node = units != nullptr ? units->psGetNodeAt(0) : nullptr; node != nullptr && !selected;
         node = node->pNext) {
        const CUnitFormation* unit = static_cast<const CUnitFormation*>(node->pObj);
        selected = unit != nullptr && (unit->dwGetDispFlags() & CUnitFormation::kDispSelected) != 0;
    }
    if (selected) {
        if (!s_bSelectionPause) {
            m_nSelectionPauseSave = m_nPaused;
            if (m_nPaused == 0) {
                ToggleTimeStop(1, 1);
            }
            s_bSelectionPause = true;
        }
    } else if (s_bSelectionPause) {
        if (m_nPaused != 0) {
            m_nPaused = m_nSelectionPauseSave;
            m_nShownPause = m_nSelectionPauseSave;
        }
        m_TotalInfoWindow.UpdateButtonState();
        s_bSelectionPause = false;
    }
}

bool CBtlSceneManager::EnterMapWar(const SInitParam& param)
{
    SetVisibleAllUI(0);
    const auto players = [](EPerson officer) {
        const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(officer));
        return person != nullptr && person->IsPlayers();
    };
    const int32_t side = players(param.aeCommander[0]) ? 0 : (players(param.aeCommander[1]) ? 1 : -1);
    return m_MapWarEffects.bCreate(param.aeCommander[0], m_anSideTotal[0], 0, param.aeCommander[1], m_anSideTotal[1], 0,
                                   param.nStage, side, this, 48, pGetMainAllocator());
}

void CBtlSceneManager::LeaveMapWar() { m_MapWarEffects.Destroy(); }

void CBtlSceneManager::FrameSkip(int32_t maxTicks, int32_t loadingMode)
{
    const int32_t keptMapWarNow = m_nMapWarNow;
    m_nMapWarNow = 1;
    SetEnableMoveWindow(0);
    m_nPaused = 0;
    const int32_t ticksPerStep = kTicksPerStep[isOnline(0) ? 1 : 0];
    for (int64_t count = 0; count <= maxTicks; ++count) {
        bool fast = g_WindowSystem.isMouseDown() || g_WindowSystem.isKeyDown() != 0;
        if (loadingMode == 0) {
            for (int32_t sleeps = 0; sleeps <= kMapWarPaceSleepMax; ++sleeps) {
                const int32_t pace = fast ? 0 : kMapWarPaceMs;
                const int32_t since = nClockDiff(uiGetClockMs(), m_uiLastFrameTime);
                if (since > pace) {
                    break;
                }
                SleepClockMs(static_cast<uint32_t>(pace + 1 - since));
                fast = g_WindowSystem.isMouseDown() || g_WindowSystem.isKeyDown() != 0;
            }
            m_uiLastFrameTime = uiGetClockMs();
        }
        m_nTickFlag = 1;
        m_nFrameDelta = kTickMs;
        m_nRunningDelta = kTickMs;
        m_nGameDelta = kTickMs;
        m_nStepFlag = m_nTick % ticksPerStep == ticksPerStep - 1 ? 1 : 0;
        ++m_nTick;
        m_nFraction = 0;
        m_nOrderStep = m_nTick / ticksPerStep;
        m_nGameTime = static_cast<int32_t>(static_cast<int64_t>(m_nTick) * kTickMs);
        UpdateGame();
        if (g_WindowSystem.pGetFocusView() != nullptr) {
            g_WindowSystem.SetFocusView(nullptr, 1);
        }
        UpdateCombos();
        ObserveTick();
        const int32_t winner = m_anWinner[1] != 0 ? 1 : (m_anWinner[0] != 0 ? 0 : -1);
        const int64_t every = loadingMode != 0 || fast ? kMapWarRefreshFast : kMapWarRefresh;
        if (count % every == 0 || winner != -1) {
            if (loadingMode != 0) {
                UpdateLoading();
                DefaultRenderScene();
            } else {
                int32_t shares[btl::kSideNum][2] = {};
                for (int32_t slot = 0; slot < btl::kUnitSlotNum; ++slot) {
                    const CUnitFormation* unit = pcUnit(slot);
                    if (!bOutOfPlay(unit)) {
                        shares[slot / btl::kUnitSlotsPerSide][unit->nGetGunzei() & 1] += unit->nGetHeiryoku();
                    }
                }
                shares[0][0] += m_anYobihei[0];
                shares[1][0] += m_anYobihei[1];
                SetVisibleAllUI(0);
                m_MapWarEffects.bUpdate(winner, shares[0][0], shares[0][1], shares[1][0], shares[1][1]);
            }
        }
        if ((m_uiStateFlags & kStateEndRequested) != 0) {
            break;
        }
    }
    m_nMapWarNow = keptMapWarNow;
    SetEnableMoveWindow(1);
    ResetBaseTime();
}
