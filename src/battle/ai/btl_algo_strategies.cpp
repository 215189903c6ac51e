// The all-round defence family: the target points of a defending side, the shared reflex order (which
// varies with the side's strategy index), and the converged, counter and assault defences that send
// their units along routes.
#include <algorithm>

#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/ai/btl_algo_rule_names.h"
#include "battle/ai/btl_algo_strategies.h"
#include "battle/ai/btl_algo_units.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"

namespace {

// Compared with uiAlgoOf in the shared ExecUnitReflex, which derived strategies inherit and run
// under their own index.
constexpr uint32_t kConvergedAlgo = 2;
constexpr uint32_t kAllRoundAlgo = 3;
constexpr int32_t kGateSlotNum = 4;

// A missing map counts as unarmed, which keeps the headquarters defence of UpdateEach switched on.
bool bUnarmed(int32_t side)
{
    const CBtlAlgoMapInfo* map = pMap();
    return map == nullptr || map->isUnarmedHeadQuarters(side);
}

int32_t nEnemyHomePower(int32_t side)
{
    const CBtlAlgoMapInfo* map = pMap();
    return map != nullptr ? map->nEvaluateHeadQuartersPowerRate(btl_algo::nOther(side), 1, nullptr) : 0;
}

// The priority byte of a target point by its flags and object kind.
int32_t nPointPriority(const SAlgoPoint& point, EBtlObjType kind)
{
    // The flag outranks the kind: a key fort gets 0x44, not 0x41.
    if ((point.dwFlags & SAlgoPoint::kKey) != 0) {
        return 0x44;
    }
    switch (kind) {
    case BTL_OBJ_UNIT: return 0x43;
    case BTL_OBJ_HEADQUARTERS: return 0x40;
    case BTL_OBJ_FORT: return 0x41;
    case BTL_OBJ_DOOR: return 0x42;
    case BTL_OBJ_POINT: return 0x43;
    default: return 0;
    }
}

}  // namespace

bool CBtlAlgoDefenceAllRound::bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator)
{
    if (!CBtlAlgoCommon::bCreate(stageId, allocator)) {
        return false;
    }
    m_bNoFallback = false;
    return true;
}

// The headquarters defence depends on bUnarmed here, while the converged, assault and counter
// defences below run it unconditionally.
void CBtlAlgoDefenceAllRound::UpdateEach(EBTL_SIDE side)
{
    ExecUnitTargeting(side);
    ExecRout(side);
    if (bUnarmed(side)) {
        ExecDefenceHeadQuarters(side);
    }
    ExecRestart(side);
    ExecReturnToHeadQuarters(side);
}

// Rebuilds both lists from nothing on each call, with the same entries in each. They are cleared
// before the map is tested, so without a map no old targets remain.
void CBtlAlgoDefenceAllRound::UpdateActiveList(EBTL_SIDE side)
{
    m_pTargets->ClearAll();
    m_pReference->ClearAll();
    const CBtlAlgoMapInfo* map = pMap();
    if (map == nullptr || map->pcGetObjList() == nullptr) {
        return;
    }
    bool bow = false;
    // The loop walks the whole array rather than its first n entries, hence the null test.
    for (const SUnitArray active = sUnitsOf(m_pActive); const CUnitFormation* unit : active.ap) {
        bow = bow || (unit != nullptr && btl_algo::nTroopType(*unit) == 2);
    }
    const bool lowest = g_pBtlAlgoManager != nullptr && g_pBtlAlgoManager->nGetGameLevel(side) == 0;
    const uint32_t enemyHeld = side == 0 ? SAlgoPoint::kHeld1 : SAlgoPoint::kHeld0;
    const int32_t line = std::clamp(map->nGetCurrentLine(side), 0, SAlgoPoint::kLineNum - 1);
    int32_t k = 0;
    for (SFocusableObjNode* node = map->pcGetObjList()->psGetNodeAt(0); node != nullptr; node = node->pNext) {
        const uint32_t n = static_cast<uint32_t>(node->nValue);
        const SAlgoPoint* point = map->psGetPoint(static_cast<int32_t>(n));
        IBtlFocusableObj* obj = node->pObj;
        if (point == nullptr || obj == nullptr) {
            continue;
        }
        const EBtlObjType kind = obj->eGetObjType();
        const bool ownFort = kind == BTL_OBJ_FORT && obj->eGetBattleSide() == side;
        const bool enemyFort = kind == BTL_OBJ_FORT && obj->eGetBattleSide() == btl_algo::nOther(side);
        // Points flagged 0x100 need an active unit of troop type 2, unless they are enemy forts,
        // and level 0 leaves out points flagged 0x20. Points dropped here do not advance k, while
        // those skipped below do.
        if ((!bow && (point->dwFlags & 0x100) != 0 && !enemyFort) || (lowest && (point->dwFlags & 0x20) != 0)) {
            continue;
        }
        const SAlgoPoint* before = map->psGetPoint(static_cast<int32_t>(point->uiLinked));
        // A point must lack the enemyHeld flag itself, and its linked point, if there is one, must
        // already carry it, so targets open up one after the other along the links. A weight of 0
        // for the current line also rules a point out.
        const bool skip = (point->dwFlags & enemyHeld) != 0 || point->abyWeight[line] == 0 ||
                          ((point->dwFlags & 0x20) != 0 && ownFort) || (before != nullptr && (before->dwFlags & enemyHeld) == 0);
        if (!skip) {
            // Packs the priority, the running number and the point number into one value: an enemy
            // fort with k = 2 and n = 7 gives 0x410207. Only k is masked, so n has to stay below
            // 256 to keep out of k's byte.
            const int32_t value = nPointPriority(*point, kind) << 16 | (k & 0xFF) << 8 | static_cast<int32_t>(n);
            m_pTargets->Add(obj, value, 1);
            m_pReference->Add(obj, value, 1);
        }
        ++k;
    }
}

// The reflexes share one list of free units, so their order is part of the behaviour: falling back
// comes first, then the two headquarters, then forts and near enemies, and the barrier and second
// forts last.
void CBtlAlgoDefenceAllRound::ExecUnitReflex(EBTL_SIDE side)
{
    const uint32_t index = uiAlgoOf(side);
    const int32_t power = nEnemyHomePower(side);
    CBtlAlgoMapInfo* map = pMap();
    CFocusableObjList forts;
    CollectReflexForts(side, forts);
    CFocusableObjList free;
    CollectFreeUnits(free);
    CFocusableObjList enemies;
    CollectDetectedEnemies(side, enemies);
    ReflexGoBackwardYumi(&free, &enemies);
    ReflexGoBackward(&free, &enemies);
    ReflexGoBackwardYumi(&free, &enemies);
    ReflexGoBackward(&free, &enemies);
    IBtlFocusableObj* enemyHome = pcHome(btl_algo::nOther(side));
    ReflexAttackNearHeadQuarters(&free, enemyHome, power);
    ReflexGroupAssaultHeadQuarters(side, &free, enemyHome, power);
    ReflexReturnToHeadQuarters(side, &free);
    // The strategy with index 2 takes no forts and attacks no near enemies at this step; it goes
    // straight on to the barrier.
    if (index != kConvergedAlgo) {
        ReflexGetFort(side, &free, &forts, 0, 0);
        CFocusableObjList* watch = g_pUnitManager != nullptr ? g_pUnitManager->pcGetHeadQuartersThreat(side) : nullptr;
        if (watch != nullptr && watch->nGetCount() > 0 && bUnarmed(side)) {
            // The reflex is given a copy, which keeps the unit manager's own threat list out of
            // its hands. Threats to an unarmed headquarters are handled before the general list of
            // enemies.
            CFocusableObjList copy(watch);
            ReflexAttackNearEnemy(&free, &copy, 1, 0, side);
        }
        ReflexAttackNearEnemy(&free, &enemies, 0, 0, side);
    }
    ReflexGoOnBarrier(&free);
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    // The special fort is defended only by index 3 itself and only offline; strategies that
    // inherit this method under another index pass it by.
    if ((scene == nullptr || !scene->isOnline(0)) && index == kAllRoundAlgo) {
        ReflexDefenceSPFort(&free);
    }
    // Barrier maps get no further fort step. Elsewhere kWaitAlgo repeats the first fort reflex,
    // while the others use ReflexGetFort2nd, which CBtlAlgoOffenceAllRound overrides.
    if (map == nullptr || !map->isBarrierMap()) {
        if (index == kWaitAlgo) {
            ReflexGetFort(side, &free, &forts, 0, 0);
        } else {
            ReflexGetFort2nd(side, &free, &forts);
        }
    }
}

bool CBtlAlgoDefenceConverged::bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator)
{
    return bCreateOnRoute(stageId, allocator, 1, m_psRoute);
}

// Unlike the base class, this has no targeting step: the route stored by bCreate is handed to
// FollowRoute once routs, headquarters defence and restarts are done.
void CBtlAlgoDefenceConverged::UpdateEach(EBTL_SIDE side)
{
    ExecRout(side);
    ExecDefenceHeadQuarters(side);
    ExecRestart(side);
    FollowRoute(m_psRoute);
}

bool CBtlAlgoDefenceAssult::bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator)
{
    return bCreateOnRoute(stageId, allocator, 1, m_psRoute);
}

// Has no rout step, and since the class leaves UpdateActiveList empty, the route and the
// headquarters reflexes below steer its units instead of target points.
void CBtlAlgoDefenceAssult::UpdateEach(EBTL_SIDE side)
{
    ExecDefenceHeadQuarters(side);
    ExecRestart(side);
    FollowRoute(m_psRoute);
}

void CBtlAlgoDefenceAssult::ExecUnitReflex(EBTL_SIDE side)
{
    const int32_t power = nEnemyHomePower(side);
    CFocusableObjList free;
    CollectFreeUnits(free);
    IBtlFocusableObj* enemyHome = pcHome(btl_algo::nOther(side));
    ReflexAttackNearHeadQuarters(&free, enemyHome, power);
    ReflexGroupAssaultHeadQuarters(side, &free, enemyHome, power);
    ReflexReturnToHeadQuarters(side, &free);
}

// Fixes each unit's route for the later updates. Side 1 is sorted by power rate and dealt out in
// turn, so with three routes the first five units get 0, 1, 2, 0, 1 and units of similar power end
// up on different routes.
bool CBtlAlgoDefenceCounter::bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator)
{
    if (!CBtlAlgoDefenceAllRound::bCreate(stageId, allocator)) {
        return false;
    }
    CFocusableObjList units;
    const SUnitArray side1 = sUnitsOf(g_pUnitManager != nullptr ? g_pUnitManager->pcGetListSides(1) : nullptr);
    for (int32_t k = 0; k < side1.n; ++k) {
        units.Add(side1.ap[k], CBtlAlgoManager::nGetPowerRate(side1.ap[k]), 0);
    }
    units.MergeSort(1);
    // Clears what an earlier create may have stored; units that get no entry below then use route
    // 0.
    std::fill(std::begin(m_auiRoute), std::end(m_auiRoute), 0u);
    const CBtlAlgoMapInfo* map = pMap();
    const int32_t routes = map != nullptr ? map->nGetRouteNum() : 0;
    const SUnitArray sorted = sUnitsOf(&units);
    for (int32_t i = 0; i < sorted.n && routes > 0; ++i) {
        const uint32_t id = sorted.ap[i]->unGetUnitID();
        // IDs outside the table are not stored, and uiGetRouteOf answers 0 for them.
        if (id < static_cast<uint32_t>(kRouteTableNum)) {
            m_auiRoute[id] = static_cast<uint32_t>(i % routes);
        }
    }
    return true;
}

void CBtlAlgoDefenceCounter::UpdateEach(EBTL_SIDE side)
{
    ExecRout(side);
    ExecDefenceHeadQuarters(side);
    ExecRestart(side);
    CBtlAlgoMapInfo* map = pMap();
    const CFocusableObjList* watch = g_pUnitManager != nullptr ? g_pUnitManager->pcGetHeadQuartersThreat(side) : nullptr;
    // Routes are handed out only while nothing threatens the headquarters. During a threat this
    // block leaves the units' routes as they are.
    if (map != nullptr && (watch == nullptr || watch->nGetCount() == 0)) {
        bool open = map->nGetCurrentLine(1) != 0 || map->isNoneGateMap();
        for (int32_t g = 0; g < kGateSlotNum && g_pBtlObjManager != nullptr; ++g) {
            const CBtlObjDoor* gate = g_pBtlObjManager->pcGetGate(g);
            // One ordinary gate below the limit is enough to hold part of the force back; barriers
            // and empty gate slots have no say.
            if (gate != nullptr && !gate->isBarrier() && gate->nGetEndurance() < nAdjustParam(kWeakGateParam)) {
                open = false;
                break;
            }
        }
        const bool fortsOk = g_pBtlObjManager != nullptr && g_pBtlObjManager->GetSPFortEndurance() >= nAdjustParam(kStrongFortParam);
        CFocusableObjList listed;
        const SUnitArray active = sUnitsOf(m_pActive);
        for (int32_t k = 0; k < active.n; ++k) {
            Algo& ai = active.ap[k]->rGetAlgo();
            // Guards lose their route and stay out of the count, so the share sent below is taken
            // from the other units only.
            if ((ai.dwFlags & Algo::kGuard) != 0) {
                ai.psRoute = nullptr;
            } else {
                listed.Add(active.ap[k], active.ap[k]->nGetTousotsu(), 0);
            }
        }
        listed.MergeSort(0);
        const int32_t count = listed.nGetCount();
        // Normally two thirds go out, rounded down but at least one: 4 of 7, or 1 of 1. The whole
        // list goes when the way is open and the special forts are strong enough. The floor of 1
        // does no harm to an empty list, because the loop also stops at order.n.
        const int32_t sent = std::max(open && fortsOk ? count : count * 2 / 3, 1);
        const SUnitArray order = sUnitsOf(&listed);
        for (int32_t k = 0; k < order.n && k < sent; ++k) {
            // Side 1 is fixed here to match the table, which bCreate fills from side 1's units.
            order.ap[k]->rGetAlgo().psRoute = map->psGetRoute(1, static_cast<int32_t>(uiGetRouteOf(order.ap[k]->unGetUnitID())));
        }
    }
    ExecReturnToHeadQuarters(side);
}
