// The unit manager's orders and frame: the one entry for orders, the two order passes of an update,
// the order producers at each order step, and the units' per-frame work in its fixed order: the
// relations, the battle AI, the orders, the movement, the drawn positions, the path grid's unit
// information with collisions, avoidance and slides, the battle, the states and the selection.
#include "battle/ai/btl_algo_manager.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/lowlib/census.h"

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

void CUnitManager::UpdateUnitsTick() { UpdateUnitsTick(m_nOwnTick++); }

void CUnitManager::UpdateUnitsTick(int32_t tick) { UpdateFrame(true, tick, false, 0, 0); }

void CUnitManager::Update(int32_t paused, int32_t executeOrders)
{
    census::Updated("g_pUnitManager");
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr) {
        return;
    }
    UpdateFrame(scene->nGetTickFlag() != 0, scene->nGetTick(), scene->nGetStepFlag() != 0, paused, executeOrders);
}

void CUnitManager::UpdateFrame(bool tickNow, int32_t tick, bool stepNow, int32_t paused, int32_t executeOrders)
{
    if (m_ListAll.nGetCount() == 0 && m_pAllocator == nullptr) {
        return;
    }
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const bool running = paused == 0;
    const bool tickRuns = tickNow && running;
    const auto each = [this](auto work) {
        for (CUnitFormation* unit : m_apUnits) {
            if (unit != nullptr && unit->isCreated() && !unit->isOutOfPlay()) {
                work(*unit);
            }
        }
    };

    // 1. The relations: sight every other tick, reach every tenth; display and groups every tick.
    if (tickNow) {
        if (tickRuns) {
            each([](CUnitFormation& unit) { unit.SetHeiryokuAtTick(unit.nGetHeiryoku()); });
        }
        if (tickRuns && tick % 2 == 0) {
            UpdatePositionalRelation(tick % 10 == 0 ? 1 : 0);
        }
        UpdatePositionalRelationDisplay();
        UpdateConcerted();
    }
    // 2. The battle AI, and the orders a replay gives in its place.
    if (stepNow && running && scene != nullptr) {
        if (g_pBtlAlgoManager != nullptr) {
            g_pBtlAlgoManager->ManagedUpdate();
        }
        if (m_pfnOrderSource != nullptr) {
            m_pfnOrderSource(m_pOrderSourceContext, scene->nGetOrderStep());
        }
    }
    // 3. The first order pass.
    const bool passes = executeOrders != 0 && scene != nullptr && (stepNow || (!scene->isOnline(0) && paused != 0));
    if (passes) {
        ExecuteOrders(0);
    }
    // 4. Movement, each kind of work over all units before the next.
    CBtlPathFinder* finder = g_pBtlPathFinder;
    if (tickRuns) {
        each([](CUnitFormation& unit) { unit.SetBlockingUnits(0); });
        each([](CUnitFormation& unit) { unit.UpdateMinSpeed(); });
        each([](CUnitFormation& unit) { unit.UpdateDst(); });
        each([](CUnitFormation& unit) { unit.ManagedMove(); });
        each([](CUnitFormation& unit) { unit.UpdateSafety(); });
        each([](CUnitFormation& unit) { unit.ClearConflicts(); });
    }
    if (tickNow && finder != nullptr) {
        finder->ClearUnitMap();
    }
    // 5. The drawn positions.
    const int32_t fraction = scene != nullptr ? scene->nGetFraction() : 0;
    for (CUnitFormation* unit : m_apUnits) {
        if (unit != nullptr && unit->isCreated()) {
            unit->UpdateCurtPos(fraction, tickRuns ? 1 : 0);
        }
    }
    // 6. The path grid's unit information, collisions, avoidance and slides, then the battle.
    if (tickNow) {
        each([](CUnitFormation& unit) {
            const int32_t state = unit.eGetState();
            if (state != UNIT_STATE_AT_HEADQUARTERS && state != UNIT_STATE_REAWAKE && state != UNIT_STATE_AT_FORT) {
                unit.SetUnitInfo();
                unit.CheckOverlapFort();
            }
        });
        each([](CUnitFormation& unit) { unit.CheckUnitConflict(); });
        if (running && tick % 2 == 0) {
            for (int32_t side = 0; side < 2; ++side) {
                const int32_t first = side * 16;
                for (int32_t id = first; id < first + 16; ++id) {
                    CUnitFormation* unit = m_apUnits[id];
                    if (unit != nullptr && unit->isCreated() && !unit->isOutOfPlay()) {
                        unit->bCheckAvoidEnemy();
                    }
                }
                for (int32_t id = first; id < first + 16; ++id) {
                    CUnitFormation* unit = m_apUnits[id];
                    if (unit != nullptr && unit->isCreated() && !unit->isOutOfPlay() &&
                        unit->bCheckSlideAttack(m_anSlideToggle[side])) {
                        m_anSlideToggle[side] ^= 1;
                        break;
                    }
                }
                if (tick % 40 == 20 * side) {
                    for (int32_t id = first; id < first + 16; ++id) {
                        if (CUnitFormation* unit = m_apUnits[id]) {
                            unit->SetState(unit->dwGetState() & ~CUnitFormation::kUnitShifted);
                        }
                    }
                }
            }
        }
        if (CBtlObjManager* objects = g_pBtlObjManager) {
            for (int32_t n = 0; n < CBtlObjManager::kHeadQuartersNum; ++n) {
                if (CBtlObjHeadQuarters* hq = objects->pcGetHeadQuartersBySide(n)) {
                    hq->SetUnderAttack(false);
                    hq->SetAttacked(false);
                }
            }
            for (int32_t n = 0; n < CBtlObjManager::kGateNum; ++n) {
                if (CBtlObjDoor* door = objects->pcGetGate(n)) {
                    door->SetUnderAttack(false);
                    door->SetAttacked(false);
                }
            }
            for (int32_t n = 0; n < CBtlObjManager::kFortNum; ++n) {
                if (CBtlObjFort* fort = objects->pcGetFort(n)) {
                    fort->SetAttacked(false);
                }
            }
        }
        if (finder != nullptr) {
            finder->CreateUnitMap();
        }
        if (running) {
            each([](CUnitFormation& unit) { unit.UpdateBattle(); });
            if (g_pBtlObjManager != nullptr) {
                g_pBtlObjManager->UpdateBattles();
            }
        }
    }
    // 7. Every unit's frame.
    each([](CUnitFormation& unit) { unit.ManagedUpdate(); });
    // 8. The states, of every unit: one that has left the battle holds in Reawake, which only its own
    // state machine reaches after the reset that took it off the field.
    if (tickRuns) {
        for (CUnitFormation* unit : m_apUnits) {
            if (unit != nullptr && unit->isCreated()) {
                unit->UpdateState();
                unit->UpdateTempMove();
            }
        }
    }
    // 9. The selection, and of several selected units sent to one point only one shows the point.
    m_Selection.ClearAll();
    for (CUnitFormation* unit : m_apUnits) {
        if (unit == nullptr || !unit->isCreated()) {
            continue;
        }
        if ((unit->dwGetDispFlags() & CUnitFormation::kDispSelected) != 0) {
            m_Selection.Add(unit, -1, 0);
        }
        unit->SetState(unit->dwGetState() & ~CUnitFormation::kUnitSamePoint);
    }
    for (CUnitFormation* unit : m_apUnits) {
        if (unit == nullptr || !unit->isCreated() || (unit->dwGetDispFlags() & CUnitFormation::kDispSelected) == 0 ||
            (unit->dwGetState() & (CUnitFormation::kUnitDestinationShown | CUnitFormation::kUnitSamePoint)) !=
                CUnitFormation::kUnitDestinationShown) {
            continue;
        }
        for (CUnitFormation* other : m_apUnits) {
            if (other != nullptr && other != unit && other->isCreated() &&
                (other->dwGetDispFlags() & CUnitFormation::kDispSelected) != 0 &&
                other->ptGetDestination() == unit->ptGetDestination()) {
                other->SetState(other->dwGetState() | CUnitFormation::kUnitSamePoint);
            }
        }
    }
    // 10. The second order pass: paused orders run now.
    if (passes) {
        ExecuteOrders(1);
    }
}
