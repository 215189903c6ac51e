// The unit manager's orders and frame: the one entry for orders, the two order passes of an update,
// the order producers at each order step, and the units' per-frame work: each tick their states, their
// movement, their marks on the path grid and their collisions, then the camps' and forts' shots; each
// frame the rows' drawn positions and the selection.
#include "battle/ai/btl_algo_manager.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"

bool CUnitManager::EnqueueCommand(EBtlCommand type, const int32_t* params, int32_t count, int32_t side,
                                  int32_t immediate)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || (scene->isPaused() != 0 && scene->nGetStepFlag() == 0)) {
        return false;
    }
    const bool main = scene->isOnlinePvP(0) ? type != BTL_COMMAND_SINGLE_COMBAT_DONE : immediate == 0;
    CBtlCommandQueue& queue = main ? m_MainQueue : m_ImmediateQueue;
    return queue.Enqueue(type, scene->nGetOrderStep(), params, count, side);
}

void CUnitManager::SetOrderObserver(CBtlCommandQueue::ExecuteObserver observer, void* context)
{
    m_MainQueue.SetExecuteObserver(observer, context);
    m_ImmediateQueue.SetExecuteObserver(observer, context);
}

void CUnitManager::SetOrderSource(OrderSource source, void* context)
{
    m_pfnOrderSource = source;
    m_pOrderSourceContext = context;
}

void CUnitManager::ExecuteOrders(int32_t pausedPass)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr) {
        return;
    }
    const int32_t step = scene->nGetOrderStep();
    const int32_t delay = scene->isOnline(0) ? kOnlineInputDelay : 0;
    for (int32_t side = 0; side < 2; ++side) {
        m_ImmediateQueue.Execute(step, side, pausedPass);
        m_MainQueue.Execute(step - delay, side, pausedPass);
    }
}

void CUnitManager::UpdateUnitsTick()
{
    const auto each = [this](auto work) {
        for (CUnitFormation* unit : m_apUnits) {
            if (unit != nullptr && unit->isCreated() && !unit->isOutOfPlay()) {
                work(*unit);
            }
        }
    };
    // Until sight exists every unit in play counts as spotted by the other side. The status is derived
    // anew every tick, after the state.
    each([](CUnitFormation& unit) {
        unit.SetState(unit.dwGetState() | CUnitFormation::kUnitSpotted);
        unit.SetBlockingUnits(0);
    });
    each([](CUnitFormation& unit) {
        unit.UpdateState();
        unit.UpdateStatus();
        unit.UpdateTempMove();
    });
    each([](CUnitFormation& unit) {
        unit.UpdateMinSpeed();
        unit.UpdateDst();
        unit.ManagedMove();
        unit.UpdateSafety();
    });
    CBtlPathFinder* finder = g_pBtlPathFinder;
    if (finder == nullptr) {
        return;
    }
    finder->ClearUnitMap();
    each([](CUnitFormation& unit) {
        unit.ClearConflicts();
        unit.SetUnitInfo();
        unit.CheckOverlapFort();
    });
    finder->CreateUnitMap();
    each([](CUnitFormation& unit) { unit.CheckUnitConflict(); });
    each([](CUnitFormation& unit) { unit.bCheckAvoidEnemy(); });
    each([this](CUnitFormation& unit) { unit.bCheckSlideAttack(m_nSlidePreference); });
}

void CUnitManager::Update(int32_t paused, int32_t executeOrders)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr) {
        return;
    }
    const bool tickNow = scene->nGetTickFlag() != 0;
    const bool stepNow = scene->nGetStepFlag() != 0;
    if (stepNow && paused == 0) {
        if (g_pBtlAlgoManager != nullptr) {
            g_pBtlAlgoManager->ManagedUpdate();
        }
        if (m_pfnOrderSource != nullptr) {
            m_pfnOrderSource(m_pOrderSourceContext, scene->nGetOrderStep());
        }
    }
    const bool passes = executeOrders != 0 && (stepNow || (!scene->isOnline(0) && paused != 0));
    if (passes) {
        ExecuteOrders(0);
    }
    if (tickNow && paused == 0) {
        UpdateUnitsTick();
        if (g_pBtlObjManager != nullptr) {
            g_pBtlObjManager->UpdateBattles();
        }
    }
    for (CUnitFormation* unit : m_apUnits) {
        if (unit != nullptr && unit->isCreated()) {
            unit->UpdateCurtPos(scene->nGetFraction(), tickNow && paused == 0 ? 1 : 0);
        }
    }
    m_Selection.ClearAll();
    for (CUnitFormation* unit : m_apUnits) {
        if (unit != nullptr && (unit->dwGetDispFlags() & CUnitFormation::kDispSelected) != 0) {
            m_Selection.Add(unit, -1, 0);
        }
    }
    if (passes) {
        ExecuteOrders(1);
    }
}
