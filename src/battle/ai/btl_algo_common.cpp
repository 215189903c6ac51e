// The strategy frame: its lists taken from the battle's allocator, the order of one AI step, the
// cancel timers, the active units by delegation and leadership, and the grouping of units that move
// together.
#include "battle/ai/btl_algo_common.h"

#include <new>

#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/ai/btl_algo_units.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/memory/memory_allocator_if.h"

using btl_algo::SUnitArray;
using btl_algo::sUnitsOf;
using btl_algo::uiBit;
using Algo = CUnitFormation::SAlgoBlock;

// The lists go back to their allocator; the working tables, which end with the object, are left as
// they are.
CBtlAlgoCommon::~CBtlAlgoCommon() { GiveBackLists(); }

// Takes raw memory from the battle's allocator and constructs the list in place, so a list made
// here has to end in DeleteList, which runs the destructor by hand and frees the block; plain
// delete would go to the wrong heap.
CFocusableObjList* CBtlAlgoCommon::pNewList()
{
    void* block = m_pAllocator->Alloc(sizeof(CFocusableObjList), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    return block != nullptr ? new (block) CFocusableObjList() : nullptr;
}

void CBtlAlgoCommon::DeleteList(CFocusableObjList*& list)
{
    if (list != nullptr && m_pAllocator != nullptr) {
        list->~CFocusableObjList();
        m_pAllocator->Free(list);
    }
    list = nullptr;
}

bool CBtlAlgoCommon::bCreate(uint32_t /*stageId*/, ovra::IMemoryAllocator* allocator)
{
    if (allocator == nullptr) {
        return false;
    }
    // Stored before the first pNewList call, which takes its memory through this member.
    m_pAllocator = allocator;
    m_pActive = pNewList();
    // Each take is tried only if the one before it succeeded, so testing the last pointer is
    // enough to know that all three lists exist.
    m_pTargets = m_pActive != nullptr ? pNewList() : nullptr;
    m_pReference = m_pTargets != nullptr ? pNewList() : nullptr;
    if (m_pReference == nullptr) {
        Destroy();
        return false;
    }
    const CBtlAlgoMapInfo* map = btl_algo::pMap();
    const CFocusableObjList* objects = map != nullptr ? map->pcGetObjList() : nullptr;
    // Without a map analysis the block still gets one list per unit slot.
    m_uiPerTargetNum = static_cast<uint32_t>(objects != nullptr ? objects->nGetCount() : 0) + btl::kUnitSlotNum;
    void* block = allocator->Alloc(static_cast<uint32_t>(sizeof(CFocusableObjList)) * m_uiPerTargetNum,
                                   ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        m_uiPerTargetNum = 0;
        Destroy();
        return false;
    }
    m_pPerTarget = static_cast<CFocusableObjList*>(block);
    for (uint32_t n = 0; n < m_uiPerTargetNum; ++n) {
        // The block is raw memory, so each element is constructed in turn. GiveBackLists destroys
        // the same number, which is why m_uiPerTargetNum must not change while the block lives.
        new (&m_pPerTarget[n]) CFocusableObjList();
    }
    return true;
}

// Relies on the allocator and the element count still holding their creation values, so Destroy
// clears those two only afterwards. It copes with a half-finished creation or a second call,
// because null pointers are skipped and every pointer is nulled once handled.
void CBtlAlgoCommon::GiveBackLists()
{
    if (m_uiPerTargetNum != 0 && m_pPerTarget != nullptr && m_pAllocator != nullptr) {
        for (uint32_t n = 0; n < m_uiPerTargetNum; ++n) {
            m_pPerTarget[n].~CFocusableObjList();
        }
        m_pAllocator->Free(m_pPerTarget);
    }
    m_pPerTarget = nullptr;
    DeleteList(m_pReference);
    DeleteList(m_pTargets);
    DeleteList(m_pActive);
}

void CBtlAlgoCommon::Destroy()
{
    m_nReserved = 0;
    GiveBackLists();
    for (SAlgoPointTemp& point : m_aPoint) {
        point = SAlgoPointTemp{};
    }
    for (SAlgoTactics& tactic : m_aTactics) {
        tactic = SAlgoTactics{};
    }
    m_bNoFallback = false;
    m_pAllocator = nullptr;
    m_uiPerTargetNum = 0;
}

void CBtlAlgoCommon::ManagedUpdate(EBTL_SIDE side)
{
    if (m_pActive == nullptr) {
        return;
    }
    // The order matters: the cancel timers drop before the first priority pass, because that pass
    // turns the remaining time into the kTimerRunning flag.
    UpdateActiveList(side);
    UpdateCancelTimer(side);
    ExecUnitPriority(side, 0);
    // Kept now because the second priority pass below rebuilds the same list for the tactics.
    m_nMovedNum = m_pActive->nGetCount();
    if (m_pActive->nGetCount() > 0) {
        UpdateEach(side);
        // Grouping compares the units' pTarget, which the first priority pass cleared, so it has
        // to follow the strategy's own step, where targets can be given.
        UpdateGrouping();
        ExecUnitReflex(side);
        ExecUnitUnite(side);
        EnqueueCommands(side);
    }
    ExecAllRetreat(side);
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const int32_t army = side * btl::kArmiesPerSide;
    const bool players = scene != nullptr && (army == scene->nGetUserArmy(0) || army == scene->nGetUserArmy(1));
    // A side whose first army is not a user's runs its plan without asking the scene; a user's
    // army needs flag 2 at zero. With no scene, players is false and the flag is not read.
    if (!players || scene->nGetIninFlag(army, 2) == 0) {
        ExecHisaku(side);
    }
    // This pass applies the other delegation flag and leaves targets, routes and timers alone, so
    // the tactics may see different units from the movement steps.
    ExecUnitPriority(side, 1);
    if (m_pActive->nGetCount() > 0) {
        ExecSenpou(side);
    }
}

// Covers all units of the side, not just the active ones, so a timer also runs down for a unit the
// AI may not command at present.
void CBtlAlgoCommon::UpdateCancelTimer(EBTL_SIDE side)
{
    CUnitManager* units = g_pUnitManager;
    const SUnitArray list = sUnitsOf(units != nullptr ? units->pcGetListSides(side) : nullptr);
    for (int32_t i = 0; i < list.n; ++i) {
        CUnitFormation& unit = *list.ap[i];
        Algo& ai = unit.rGetAlgo();
        const bool idle = unit.rGetStateStack().pcGetAimTarget() == nullptr &&
                          (unit.dwGetState() & CUnitFormation::kUnitMoving) == 0;
        if (btl_algo::bListed(unit, CUnitFormation::UNIT_LIST_CONTACT) || idle) {
            ai.dwFlags &= ~Algo::kTimerRunning;
            ai.nCancelTimer = 0;
        } else {
            // The timer stops at zero instead of going negative: 1,500 becomes 500, then 0.
            ai.nCancelTimer = ai.nCancelTimer > kStepMs ? ai.nCancelTimer - kStepMs : 0;
        }
    }
}

// Kind selects the scene's delegation flag, and kind 0 also wipes last step's orders. The wipe
// comes before the filters, so units left out of the active list lose their old target,
// destination and route too.
void CBtlAlgoCommon::ExecUnitPriority(EBTL_SIDE side, int32_t kind)
{
    m_pActive->ClearAll();
    CUnitManager* units = g_pUnitManager;
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const SUnitArray list = sUnitsOf(units != nullptr ? units->pcGetListSides(side) : nullptr);
    constexpr uint32_t kStepFlags = Algo::kRout | Algo::kGuard | Algo::kHeadQuartersDuty | Algo::kAlone;
    for (int32_t i = 0; i < list.n; ++i) {
        CUnitFormation& unit = *list.ap[i];
        Algo& ai = unit.rGetAlgo();
        if (kind == 0) {
            ai.uiPointIndex = Algo::kNoPoint;
            if (ai.nCancelTimer > 0) {
                // kAtHeadQuarters is not among the step flags, so it outlives this reset and is
                // dropped here only for a routed or reawakening unit.
                ai.dwFlags = (ai.dwFlags | Algo::kTimerRunning) & ~kStepFlags;
            } else {
                ai.dwFlags &= ~(kStepFlags | Algo::kTimerRunning);
            }
            ai.pTarget = nullptr;
            ai.pDestination = nullptr;
            ai.psRoute = nullptr;
            const IBtlFocusableObj* engaged = unit.rGetStateStack().pcGetAimTarget();
            if (engaged != nullptr && engaged->eGetObjType() == BTL_OBJ_HEADQUARTERS) {
                ai.dwFlags |= Algo::kAtHeadQuarters;
            }
        }
        if (unit.eGetState() == UNIT_STATE_REAWAKE || (unit.dwGetState() & CUnitFormation::kUnitRouted) != 0) {
            ai.dwFlags &= ~Algo::kAtHeadQuarters;
            continue;
        }
        // A missing scene counts as not delegated. With a nonzero flag the units marked
        // kDispPlayers are held back; with zero they are listed, except that the movement pass
        // skips units marked kDispNewOrder.
        const int32_t delegation = scene != nullptr ? scene->nGetIninFlag(unit.nGetGunzei(), kind) : 1;
        if (delegation != 0 && (unit.dwGetDispFlags() & CUnitFormation::kDispPlayers) != 0) {
            continue;
        }
        if (delegation == 0 && kind == 0 && (unit.dwGetDispFlags() & CUnitFormation::kDispNewOrder) != 0) {
            continue;
        }
        m_pActive->Add(&unit, unit.nGetTousotsu(), 0);
    }
    m_pActive->MergeSort(0);
}

CNPOINT CBtlAlgoCommon::ptGroupGoal(const CUnitFormation& unit)
{
    // A unit in contact counts where it stands, even if it has a target elsewhere.
    if (btl_algo::bInContact(unit)) {
        return unit.ptGetHeadMilliMeterPos();
    }
    const IBtlFocusableObj* target = unit.rGetAlgo().pTarget;
    return target != nullptr ? btl_algo::ptTargetOf(*target) : unit.ptGetDestination();
}

// Works in two stages: direct links by common target or close goals, then spreading of the masks
// until units linked through others share one group.
void CBtlAlgoCommon::UpdateGrouping()
{
    const SUnitArray list = sUnitsOf(m_pActive);
    CNPOINT goal[SUnitArray::kMax];
    for (int32_t i = 0; i < list.n; ++i) {
        list.ap[i]->rGetAlgo().dwGroupMask = uiBit(*list.ap[i]);
        goal[i] = ptGroupGoal(*list.ap[i]);
    }
    for (int32_t a = 0; a < list.n; ++a) {
        CUnitFormation& unitA = *list.ap[a];
        // Such a unit keeps a mask of only its own bit, though others may still include it in
        // theirs.
        if ((unitA.dwGetState() & CUnitFormation::kUnitReawake) != 0) {
            continue;
        }
        const IBtlFocusableObj* target = unitA.rGetAlgo().pTarget;
        const bool shares = target != nullptr && !btl_algo::bInContact(unitA);
        for (int32_t b = 0; b < list.n; ++b) {
            const bool sameTarget = shares && list.ap[b]->rGetAlgo().pTarget == target;
            if (sameTarget || btl_algo::nPathDistance(goal[a], goal[b]) <= kGroupDistance) {
                unitA.rGetAlgo().dwGroupMask |= uiBit(*list.ap[b]);
            }
        }
    }
    // Repeats until no mask grows, which must end because bits are only added. For a chain of
    // mutual links A-B-C-D with bits 1, 2, 4, 8, the masks start as 3, 7, 14, 12; the first pass
    // gives 7, 15, 15, 15, the second lifts A to 15 and the third finds no change.
    for (bool changed = true; changed;) {
        changed = false;
        for (int32_t a = 0; a < list.n; ++a) {
            Algo& ai = list.ap[a]->rGetAlgo();
            const uint32_t start = ai.dwGroupMask;
            uint32_t mask = start;
            for (int32_t b = 0; b < list.n; ++b) {
                if ((start & uiBit(*list.ap[b])) != 0) {
                    mask |= list.ap[b]->rGetAlgo().dwGroupMask;
                }
            }
            if (mask != start) {
                ai.dwGroupMask = mask;
                changed = true;
            }
        }
    }
}

void CBtlAlgoCommon::CollectFreeUnits(CFocusableObjList& out) const
{
    for (SFocusableObjNode* node = m_pActive != nullptr ? m_pActive->psGetNodeAt(0) : nullptr; node != nullptr; node = node->pNext) {
        const CUnitFormation* unit = btl_algo::pcUnitOf(node->pObj);
        // The first priority pass clears pDestination, so a non-null one was given later in this
        // step and the unit is already spoken for.
        if (unit != nullptr && unit->rGetAlgo().pDestination == nullptr) {
            out.Add(node->pObj, -1, 0);
        }
    }
}

// Adds to whatever out already holds; the caller empties it if a fresh list is wanted.
void CBtlAlgoCommon::CollectDetectedEnemies(EBTL_SIDE side, CFocusableObjList& out)
{
    CUnitManager* units = g_pUnitManager;
    const SUnitArray enemies = sUnitsOf(units != nullptr ? units->pcGetListSides(btl_algo::nOther(side)) : nullptr);
    for (int32_t k = 0; k < enemies.n; ++k) {
        if (btl_algo::bDetected(*enemies.ap[k])) {
            out.Add(enemies.ap[k], -1, 0);
        }
    }
}

// The first priority pass clears psRoute, so the route has to be handed out again in each step,
// after that pass. A null route still sets the flag.
void CBtlAlgoCommon::FollowRoute(SAlgoRoute* route)
{
    const SUnitArray active = sUnitsOf(m_pActive);
    for (int32_t k = 0; k < active.n; ++k) {
        Algo& ai = active.ap[k]->rGetAlgo();
        if ((ai.dwFlags & Algo::kGuard) == 0) {
            ai.dwFlags |= Algo::kAtHeadQuarters;
            ai.psRoute = route;
        }
    }
}

bool CBtlAlgoCommon::bCreateOnRoute(uint32_t stageId, ovra::IMemoryAllocator* allocator, int32_t routeSide, SAlgoRoute*& route)
{
    // The qualified call skips virtual dispatch, so a strategy's own bCreate can call this
    // function without recursing.
    if (!CBtlAlgoCommon::bCreate(stageId, allocator)) {
        return false;
    }
    m_bNoFallback = true;
    CBtlAlgoMapInfo* map = btl_algo::pMap();
    // Finding no route does not fail the creation: without a map analysis the caller gets true and
    // a null route. If the creation itself fails, route is left untouched.
    route = map != nullptr ? map->psGetAlgoRouteRnd(routeSide, 1) : nullptr;
    return true;
}
