// The battle order: its record, the big-endian wire form, the dispatch table and the sixteen handlers,
// the move and attack acceptance tests and the common tail of an accepted order.
#include "battle/scene/btl_command.h"

#include <cstring>

#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/lowlib/raw_field.h"
#include "shell/game_system.h"

namespace {

// Carries battle orders from their record to the units and the scene. Execute picks a handler from
// a table by the order's type, and the handler reads its parameters by position: mostly a mask of
// units first, then a map point or an encoded target. Player and AI forms of move and attack share
// one body that tests each unit, asks it for a path and finishes with a common tail resetting the
// old order's leftovers. The state changed lies in the units, the scene and the direction manager;
// the order itself stays constant while it runs.
constexpr SRawField kRawCommand = RawI32(0);
constexpr SRawField kRawTick = RawI32(4);
// The parameters follow the two leading words, four bytes each: parameter 2 starts at byte 16.
// bRead and Write share these descriptors, so a change of layout here reaches both.
constexpr SRawArray kRawParam = RawArray(RawI32(8), CBtlCommand::kParamNum, 4);

// Path options the orders pass: the AI's own way round closed gates, a target on a headquarters or in
// sight, a ranged unit's approach.
constexpr uint32_t kPathAvoidGates = 0x4000;
constexpr uint32_t kPathNear = 0x2;
constexpr uint32_t kPathRanged = 0x20;
// Path-grid flags: the headquarters squares of side 0 and side 1, ranged-attack terrain.
constexpr uint32_t kNodeHeadQuarters[2] = {SBtlPathNode::kFlagHeadQuarters0, SBtlPathNode::kFlagHeadQuarters1};
constexpr uint32_t kNodeRangedTerrain = 0x4000;
// An area distance that means unreachable.
constexpr uint8_t kUnreachable = 255;
// The secret plans a Hisaku order may name.
constexpr bool bHisakuPlan(int32_t plan) { return (plan >= 10 && plan <= 19) || (plan >= 30 && plan <= 34); }

CBtlSceneManager* pScene() { return g_pBtlSceneManager; }
CUnitManager* pUnits() { return g_pUnitManager; }

// Null without a path finder, so test the result before asking for flags.
const SBtlPathNode* psNodeOf(const CNPOINT& position)
{
    return g_pBtlPathFinder != nullptr ? g_pBtlPathFinder->psGetNodeOfMilliMeter(position) : nullptr;
}

// Without a path finder the distance is 0, which is not kUnreachable, so the acceptance tests do
// not refuse an order on that ground.
uint8_t byDistance(const CNPOINT& a, const CNPOINT& b)
{
    return g_pBtlPathFinder != nullptr ? g_pBtlPathFinder->byGetDistance(a, b) : 0;
}

// A unit without a commander is measured from its head position instead.
CNPOINT ptCommanderOf(const CUnitFormation& unit)
{
    const CUnitSoldier* commander = unit.pcGetCommander();
    return commander != nullptr ? commander->ptGetTargetMilliMeterPos() : unit.ptGetHeadMilliMeterPos();
}

CNPOINT ptTargetOf(const IBtlFocusableObj& target)
{
    CNPOINT point;
    target.ptGetTargetMilliMeterPos(point);
    return point;
}

// Has to hold before a target is cast to CUnitFormation; headquarters, gates and forts come
// through the same interface.
bool bUnitOf(const IBtlFocusableObj* obj) { return obj != nullptr && obj->eGetObjType() == BTL_OBJ_UNIT; }

bool bUnavailable(const CUnitFormation& unit)
{
    return (unit.dwGetState() & (CUnitFormation::kUnitRouted | CUnitFormation::kUnitReawake)) != 0;
}

// Whether the unit's path is down to its last way-point with no way-point of the player's left.
bool bOnLastLeg(const CUnitFormation& unit) { return unit.isLastLeg(); }

// Each unit in use of the mask, in the order of the list of all units.
template <typename Fn>
void ForEachUnit(uint32_t mask, Fn fn)
{
    CUnitManager* units = pUnits();
    const CFocusableObjList* all = units != nullptr ? units->pcGetListAll() : nullptr;
    // The next node is read after fn returns, so fn must not take the current node out of the
    // list.
    for (SFocusableObjNode* node = all != nullptr ? all->psGetNodeAt(0) : nullptr; node != nullptr; node = node->pNext) {
        CUnitFormation* unit = static_cast<CUnitFormation*>(node->pObj);
        // The range test keeps the shift within 32 bits. A mask of 0x5 visits the nodes with
        // values 0 and 2, in list order rather than bit order.
        if (node->nValue >= 0 && node->nValue < 32 && (mask & (1u << node->nValue)) != 0 && unit != nullptr) {
            fn(*unit);
        }
    }
}

// Takes the units of the mask out of their formations and returns the mask to go on with; without
// a unit manager the mask comes back unchanged.
uint32_t unReinforced(uint32_t mask)
{
    return pUnits() != nullptr ? pUnits()->unOrganizeFormation(mask, BTL_SIDE_NONE) : mask;
}

bool bMapWar() { return pScene() != nullptr && pScene()->isMapWar() != 0; }

bool bOnlinePvP() { return pScene() != nullptr && pScene()->isOnlinePvP(0); }

}  // namespace

// Indexed by the value of EBtlCommand, so the order here must follow the enumeration: type 5 runs
// ExecuteAttack. An entry left out would shift the later handlers and leave a null pointer at the
// end, which Execute would call.
const CBtlCommand::Handler CBtlCommand::s_aHandler[BTL_COMMAND_NUM] = {
    &CBtlCommand::ExecuteNull,          &CBtlCommand::ExecuteMove,
    &CBtlCommand::ExecuteMoveNPC,       &CBtlCommand::ExecuteMoveMiddle,
    &CBtlCommand::ExecuteDeleteMiddleTarget, &CBtlCommand::ExecuteAttack,
    &CBtlCommand::ExecuteAttackNPC,     &CBtlCommand::ExecuteGrouping,
    &CBtlCommand::ExecuteOrganize,      &CBtlCommand::ExecuteSenpou,
    &CBtlCommand::ExecuteHisaku,        &CBtlCommand::ExecuteSingleCombatDo,
    &CBtlCommand::ExecuteSingleCombatDone, &CBtlCommand::ExecuteError,
    &CBtlCommand::ExecuteAllUnitRetreat, &CBtlCommand::ExecuteGiveUp,
};

void CBtlCommand::Set(EBtlCommand type, int32_t tick, const int32_t* params, int32_t count)
{
    // A negative count or null params copies nothing and a count too large is cut to kParamNum.
    // Parameters beyond the count keep their former values: with a count of 1 only anParam[0]
    // changes.
    const int32_t copied = count < 0 || params == nullptr ? 0 : (count > kParamNum ? kParamNum : count);
    // The parameters may come from this very record.
    std::memmove(anParam, params != nullptr ? params : anParam, static_cast<size_t>(copied) * sizeof(int32_t));
    eCommand = type;
    nTick = tick;
}

void CBtlCommand::Execute() const
{
    // The unsigned comparison refuses negative types as well, since -1 turns into 4,294,967,295.
    // It is needed because bRead takes the type word as it comes.
    if (static_cast<uint32_t>(eCommand) < static_cast<uint32_t>(BTL_COMMAND_NUM)) {
        (this->*s_aHandler[eCommand])();
    }
}

uint32_t CBtlCommand::nGetHash() const
{
    // The sum is unsigned so that it wraps instead of overflowing. The tick takes no part: the
    // same order at two ticks has the same hash, as has one with its first three parameters
    // swapped.
    return static_cast<uint32_t>(eCommand) + static_cast<uint32_t>(anParam[0]) + static_cast<uint32_t>(anParam[1]) +
           static_cast<uint32_t>(anParam[2]);
}

bool CBtlCommand::isValidCommand(int32_t side, int32_t strict) const
{
    // Only a give-up is examined. It holds solely under strict and for the side it names: with
    // side 1 and anParam[0] at 0 it is refused.
    return eCommand != BTL_COMMAND_GIVE_UP || (strict != 0 && anParam[0] == side);
}

// The checks come before the first write, so out is unchanged on false. Bytes beyond kRecordBytes
// are ignored, and the type is not checked here but in Execute.
bool CBtlCommand::bRead(const uint8_t* bytes, uint32_t size, CBtlCommand* out)
{
    if (bytes == nullptr || out == nullptr || size < kRecordBytes) {
        return false;
    }
    out->eCommand = static_cast<EBtlCommand>(nGetRawField(bytes, kRawCommand));
    out->nTick = nGetRawField(bytes, kRawTick);
    for (uint32_t i = 0; i < kParamNum; ++i) {
        out->anParam[i] = nGetRawField(bytes, kRawParam.At(i));
    }
    return true;
}

// Takes no size: the caller's buffer must hold kRecordBytes.
void CBtlCommand::Write(uint8_t* bytes) const
{
    SetRawField(bytes, kRawCommand, eCommand);
    SetRawField(bytes, kRawTick, nTick);
    for (uint32_t i = 0; i < kParamNum; ++i) {
        SetRawField(bytes, kRawParam.At(i), anParam[i]);
    }
}

// One number names any target. The ranges follow each other as units, headquarters, gates and
// forts, and each start is subtracted to get the index: kTargetDoor + 2 is gate 2. The tests rely
// on that ascending order. Negative ids and those from kTargetEnd on give null.
IBtlFocusableObj* CBtlCommand::pcDecodeTarget(int32_t id)
{
    if (id >= 0 && id < kTargetHeadQuarters) {
        return pUnits() != nullptr ? pUnits()->pcGetUnitFormation(static_cast<uint32_t>(id)) : nullptr;
    }
    const CBtlObjManager* objects = g_pBtlObjManager;
    if (objects == nullptr || id < 0 || id >= kTargetEnd) {
        return nullptr;
    }
    if (id < kTargetDoor) {
        return objects->pcGetHeadQuarters(id - kTargetHeadQuarters);
    }
    if (id < kTargetFort) {
        return objects->pcGetGate(id - kTargetDoor);
    }
    return objects->pcGetFort(id - kTargetFort);
}

// More than a test: a unit standing in its own headquarters and ordered there again loses its
// troops to the reserve, and the order still counts as refused. Do not call it merely to ask
// whether a move would be possible.
bool CBtlCommand::bAcceptMoveCommand(CUnitFormation* unit, const CNPOINT& position)
{
    if (unit == nullptr || bUnavailable(*unit) || byDistance(ptCommanderOf(*unit), position) == kUnreachable) {
        return false;
    }
    const SBtlPathNode* node = psNodeOf(position);
    const int32_t side = unit->eGetBattleSide() == BTL_SIDE_DEFENCE ? 1 : 0;
    // Looks only at the headquarters of the unit's own side; a goal on the enemy's goes on to the
    // ordinary tests below.
    if (node != nullptr && node->isFlag(kNodeHeadQuarters[side])) {
        if (unit->eGetState() != UNIT_STATE_AT_HEADQUARTERS) {
            return true;
        }
        // Ordered home while at home: the troops go back to the reserve.
        if (pScene() != nullptr) {
            // The troops must be credited before SetHeiryoku(0), which wipes the number read here.
            pScene()->IncreaseYobihei(unit->nGetHeiryoku(), side);
        }
        unit->SetHeiryoku(0);
        return false;
    }
    // An order repeating the move under way is refused, so its path is not restarted. With
    // way-points still ahead the same goal is accepted, because the unit is then to go there
    // directly.
    if (bOnLastLeg(*unit) && (unit->dwGetState() & CUnitFormation::kUnitMoveOrdered) != 0 &&
        unit->ptGetOrderedDestination() == position) {
        return false;
    }
    return !(unit->ptGetPrevHeadMilliMeterPos() == position);
}

bool CBtlCommand::bAcceptMoveCommand(uint32_t mask, const CNPOINT& position)
{
    bool accepted = false;
    // The call stands left of the ||, so it runs for every unit of the mask; the other way round,
    // the first acceptance would skip the rest along with their return to the reserve.
    ForEachUnit(mask, [&](CUnitFormation& unit) { accepted = bAcceptMoveCommand(&unit, position) || accepted; });
    return accepted;
}

bool CBtlCommand::bAcceptAttackCommand(CUnitFormation* unit, IBtlFocusableObj* target)
{
    if (unit == nullptr || target == nullptr || bUnavailable(*unit) ||
        byDistance(ptCommanderOf(*unit), ptTargetOf(*target)) == kUnreachable) {
        return false;
    }
    // Attacking the same target again is refused only on the last leg, as with a repeated move.
    if (bOnLastLeg(*unit) && unit->pcGetAttackTarget() == target) {
        return false;
    }
    if (target->eGetBattleSide() == unit->eGetBattleSide()) {
        return false;
    }
    // Enemy buildings need no further test; the states checked below exist for units only.
    if (!bUnitOf(target)) {
        return true;
    }
    const int32_t state = static_cast<const CUnitFormation*>(target)->eGetState();
    return state != UNIT_STATE_AT_HEADQUARTERS && state != UNIT_STATE_REAWAKE && state != UNIT_STATE_AT_FORT;
}

bool CBtlCommand::bAcceptAttackCommand(uint32_t mask, IBtlFocusableObj* target)
{
    bool accepted = false;
    ForEachUnit(mask, [&](CUnitFormation& unit) { accepted = bAcceptAttackCommand(&unit, target) || accepted; });
    return accepted;
}

namespace {

// The part of the order's tail common to moves and attacks.
void CommonAfterCommand(CUnitFormation* unit, int32_t byAI)
{
    unit->ClearMiddleTarget();
    unit->ClearMiddleTargetVirtual();
    unit->SetState(unit->dwGetState() & ~CUnitFormation::kUnitPathBlocked);
    unit->SetBlockingUnits(0);
    unit->SetBlockingObj(nullptr);
    // A grace time still running is left alone, so a string of orders does not prolong it.
    if (unit->nGetGraceTime() == 0) {
        unit->SetGraceTime(CUnitFormation::kOrderGraceMs);
    }
    unit->rGetStateStack().Reset();
    unit->rGetStateStack().Trans(unit);
    // Marks player orders only. ExecuteMoveMiddle sets the same flag and ExecuteDeleteMiddleTarget
    // takes it away.
    if (byAI == 0) {
        unit->SetDispFlags(unit->dwGetDispFlags() | CUnitFormation::kDispNewOrder);
    }
}

}  // namespace

// Runs after the path request whether or not that succeeded, so an accepted move drops the old
// attack target even when no path came of it.
void CBtlCommand::CommonAfterMoveCommand(CUnitFormation* unit, int32_t byAI)
{
    if (unit == nullptr) {
        return;
    }
    unit->SetDestinationObj(nullptr);
    unit->SetAttackTarget(nullptr);
    CommonAfterCommand(unit, byAI);
}

void CBtlCommand::CommonAfterAttackCommand(CUnitFormation* unit, int32_t byAI)
{
    if (unit == nullptr) {
        return;
    }
    // Without this, a later move to the old destination could be taken for a repeat and refused.
    // The destination object is kept, since ExecuteAttackBy may just have set it.
    unit->SetState(unit->dwGetState() & ~CUnitFormation::kUnitMoveOrdered);
    CommonAfterCommand(unit, byAI);
}

void CBtlCommand::ExecuteMoveBy(int32_t byAI) const
{
    // Formations are dissolved first, and the returned mask is the one used for the loop and the
    // group masks.
    const uint32_t mask = unReinforced(static_cast<uint32_t>(anParam[0]));
    const CNPOINT goal(anParam[1], anParam[2]);
    const SBtlPathNode* goalNode = psNodeOf(goal);
    const bool onHeadQuarters =
        goalNode != nullptr && goalNode->isFlag(SBtlPathNode::kFlagHeadQuarters0 | SBtlPathNode::kFlagHeadQuarters1);
    bool refresh = false;
    ForEachUnit(mask, [&](CUnitFormation& unit) {
        // The acceptance test comes first, so its return of troops to the reserve also happens for
        // AI units that are then skipped for having way-points.
        if (!bAcceptMoveCommand(&unit, goal) || (byAI != 0 && unit.nGetMiddleTargetNum() != 0)) {
            return;
        }
        uint32_t options = 0;
        if (byAI != 0) {
            // The battle AI's region records come with the battle AI: no region holds flag 0x1000.
            options = kPathAvoidGates;
            const CFocusableObjList* sight = unit.pcGetUnitList(CUnitFormation::UNIT_LIST_SIGHT);
            const CFocusableObjList* range = unit.pcGetUnitList(CUnitFormation::UNIT_LIST_ATTACK_RANGE);
            // For an attacker it is enough to have something in sight; a defender must also have
            // nothing within attack range.
            const bool seen = sight != nullptr && sight->nGetCount() != 0 &&
                              (unit.eGetBattleSide() == BTL_SIDE_ATTACK || range == nullptr || range->nGetCount() == 0);
            if ((onHeadQuarters && !bMapWar()) || seen) {
                options |= kPathNear;
            }
        } else if ((unit.dwGetDispFlags() & CUnitFormation::kDispPlayers) != 0) {
            unit.SetDestination(goal, nullptr);
            unit.SetState(unit.dwGetState() | CUnitFormation::kUnitDestinationShown);
        }
        // The goal is recorded as ordered only when a path was granted, as the repeat test in
        // bAcceptMoveCommand compares against it.
        if (unit.bMoveCommand(goal, options)) {
            unit.SetOrderedDestination(goal);
            unit.SetState(unit.dwGetState() | CUnitFormation::kUnitMoveOrdered);
        }
        CommonAfterMoveCommand(&unit, byAI);
        // Each unit remembers its companions without itself: for a mask of binary 1011, unit 1
        // stores 1001. Units that refused the order stay in the mask.
        unit.SetGroupMask(mask & ~(1u << unit.nGetUnitID()));
        refresh = refresh || (unit.dwGetDispFlags() & CUnitFormation::kDispSelected) != 0;
    });
    // The route is refreshed once after the loop, and only if a selected unit took a player's
    // order.
    if (refresh && byAI == 0 && pScene() != nullptr) {
        pScene()->RefleshRoute();
    }
}

void CBtlCommand::ExecuteMove() const { ExecuteMoveBy(0); }

void CBtlCommand::ExecuteMoveNPC() const { ExecuteMoveBy(1); }

void CBtlCommand::ExecuteMoveMiddle() const
{
    ForEachUnit(static_cast<uint32_t>(anParam[0]), [&](CUnitFormation& unit) {
        // Way-points are added without the acceptance test and without breaking up formations;
        // only routed or reawakening units are passed over.
        if (bUnavailable(unit)) {
            return;
        }
        unit.AddMiddleTarget(CNPOINT(anParam[1], anParam[2]));
        unit.SetDispFlags(unit.dwGetDispFlags() | CUnitFormation::kDispNewOrder);
    });
}

void CBtlCommand::ExecuteDeleteMiddleTarget() const
{
    ForEachUnit(static_cast<uint32_t>(anParam[0]), [](CUnitFormation& unit) {
        unit.ClearMiddleTarget();
        unit.ClearMiddleTargetVirtual();
        unit.SetDispFlags(unit.dwGetDispFlags() & ~CUnitFormation::kDispNewOrder);
    });
}

void CBtlCommand::ExecuteAttackBy(int32_t byAI) const
{
    const uint32_t mask = unReinforced(static_cast<uint32_t>(anParam[0]));
    // Decoded after the formations have been dissolved, so an order whose target no longer exists
    // still has that effect.
    IBtlFocusableObj* target = pcDecodeTarget(anParam[1]);
    if (target == nullptr) {
        return;
    }
    const CNPOINT goal = ptTargetOf(*target);
    bool onRangedTerrain = false;
    // The cast below is valid for units only; for buildings the terrain flag stays false.
    if (bUnitOf(target)) {
        const SBtlPathNode* node = psNodeOf(ptCommanderOf(*static_cast<const CUnitFormation*>(target)));
        onRangedTerrain = node != nullptr && node->isFlag(kNodeRangedTerrain);
    }
    bool refresh = false;
    ForEachUnit(mask, [&](CUnitFormation& unit) {
        if (!bAcceptAttackCommand(&unit, target) || (byAI != 0 && unit.nGetMiddleTargetNum() != 0)) {
            return;
        }
        // The ranged approach needs both a target unit on such terrain and an attacker of a
        // category other than 0.
        uint32_t options = onRangedTerrain && unit.nGetHeikaCategory() != 0 ? kPathRanged : 0;
        if (byAI != 0) {
            const CBtlPathFinder* finder = g_pBtlPathFinder;
            // An AI unit gets the near option when its commander and the goal lie in the same
            // area, outside a map war. Without a path finder that is false and only the gate
            // option remains.
            const bool sameArea = finder != nullptr && finder->nGetArea(psNodeOf(goal)) ==
                                                           finder->nGetArea(psNodeOf(ptCommanderOf(unit)));
            options |= (!bMapWar() && sameArea ? kPathNear : 0) | kPathAvoidGates;
        } else if ((unit.dwGetDispFlags() & CUnitFormation::kDispPlayers) != 0) {
            unit.SetDestinationObj(target);
            unit.SetState(unit.dwGetState() | CUnitFormation::kUnitDestinationShown);
        }
        // Without a path the attack target is not changed, though the tail below still runs and
        // resets the rest.
        if (unit.bMoveCommand(goal, options)) {
            unit.SetAttackTarget(target);
        }
        CommonAfterAttackCommand(&unit, byAI);
        unit.SetGroupMask(mask & ~(1u << unit.nGetUnitID()));
        refresh = refresh || (unit.dwGetDispFlags() & CUnitFormation::kDispSelected) != 0;
    });
    if (refresh && byAI == 0 && pScene() != nullptr) {
        pScene()->RefleshRoute();
    }
}

void CBtlCommand::ExecuteAttack() const { ExecuteAttackBy(0); }

void CBtlCommand::ExecuteAttackNPC() const { ExecuteAttackBy(1); }

void CBtlCommand::ExecuteGrouping() const
{
    CUnitFormation* unit = pUnits() != nullptr ? pUnits()->pcGetUnitFormation(static_cast<uint32_t>(anParam[0])) : nullptr;
    if (unit == nullptr) {
        return;
    }
    const uint32_t mask = static_cast<uint32_t>(anParam[1]);
    // Slots 0 to 15 belong to the attacker and 16 to 31 to the defender, so mask bits of the other
    // side are ignored.
    const int32_t first = unit->eGetBattleSide() == BTL_SIDE_DEFENCE ? 16 : 0;
    uint32_t partners = 0;
    for (int32_t slot = first; slot < first + 16; ++slot) {
        if ((mask & (1u << slot)) != 0 && pUnits()->pcGetUnitFormation(static_cast<uint32_t>(slot)) != nullptr) {
            partners = 1u << slot;
        }
    }
    unit->SetGroupMask(partners & ~(1u << unit->nGetUnitID()));
}

// The call is made for its effect on the formations; the returned mask is not needed. The units
// are in the second parameter here, not the first.
void CBtlCommand::ExecuteOrganize() const { unReinforced(static_cast<uint32_t>(anParam[1])); }

void CBtlCommand::ExecuteSenpou() const
{
    if (g_pBtlDirectionManager == nullptr) {
        return;
    }
    // A battle running its ticks without display (a map war, or the skip of a battle switched to one)
    // catches up: its tactics and plans are applied at once, never presented.
    if (bMapWar()) {
        g_pBtlDirectionManager->ExecuteInstant(DIRECTION_SENPOU, anParam[0], 0);
        return;
    }
    const CGame* game = pGetGame();
    // The short form is used in online battles whatever the game's own setting says.
    const bool tiny = (pScene() != nullptr && pScene()->isOnline(0)) || (game != nullptr && game->IsTinyTacticsEffect());
    g_pBtlDirectionManager->SetDirectionDataInstant(DIRECTION_SENPOU, tiny ? 1 : 0, anParam[0]);
}

void CBtlCommand::ExecuteHisaku() const
{
    const int32_t side = anParam[0];
    // Side and plan are checked before the plan is cast to EHisaku, so plans such as 9 or 20 are
    // dropped.
    if (side < 0 || side >= 2 || !bHisakuPlan(anParam[1]) || pScene() == nullptr) {
        return;
    }
    // Set before the direction manager is looked for, so the plan is registered even when nothing
    // can present it.
    pScene()->SetHisaku(side, static_cast<EHisaku>(anParam[1]));
    if (g_pBtlDirectionManager == nullptr) {
        return;
    }
    if (bMapWar()) {
        g_pBtlDirectionManager->ExecuteInstant(DIRECTION_HISAKU, side, anParam[1]);
    } else {
        g_pBtlDirectionManager->SetDirectionData(DIRECTION_HISAKU, side, anParam[1]);
    }
}

void CBtlCommand::ExecuteSingleCombatDo() const
{
    CUnitManager* units = pUnits();
    CBtlSceneManager* scene = pScene();
    CUnitFormation* a = units != nullptr ? units->pcGetUnitFormation(static_cast<uint32_t>(anParam[0])) : nullptr;
    CUnitFormation* b = units != nullptr ? units->pcGetUnitFormation(static_cast<uint32_t>(anParam[1])) : nullptr;
    if (a == nullptr || b == nullptr || scene == nullptr || a->eGetBattleSide() == b->eGetBattleSide()) {
        return;
    }
    // Online the peer's packet of the step is already held: the lockstep waits for it before the step.
    CUnitFormation* pair[2] = {};
    // Ordered by side, whichever parameter named which unit; the check above has ruled out two
    // units of one side.
    pair[a->eGetBattleSide() & 1] = a;
    pair[b->eGetBattleSide() & 1] = b;
    scene->SetDoneSingleCombat(0);
    CSingleCombatResult result{{-1, -1, 2'147'483'647, 0}};
    // The duel is started only if the scene allows it, as && stops at the first false.
    if (scene->bCanDoSingleCombat(pair, 0) && scene->bDoSingleCombat(pair, &result)) {
        if (units != nullptr) {
            // The outcome is not applied here but queued as an order of its own; its three words
            // arrive as anParam[0] to anParam[2] of ExecuteSingleCombatDone.
            units->EnqueueCommand(BTL_COMMAND_SINGLE_COMBAT_DONE, result.anWord, 3, BTL_SIDE_ATTACK, 1);
        }
    }
}

void CBtlCommand::ExecuteSingleCombatDone() const
{
    CUnitManager* units = pUnits();
    // A third word of 0 means there is nothing to apply, and both units stay as they are.
    if (anParam[2] == 0 || units == nullptr) {
        return;
    }
    CUnitFormation* first = units->pcGetUnitFormation(static_cast<uint32_t>(anParam[0]));
    CUnitFormation* second = units->pcGetUnitFormation(static_cast<uint32_t>(anParam[1]));
    if (first == nullptr || second == nullptr) {
        return;
    }
    for (CUnitFormation* unit : {first, second}) {
        CSingleCombatResult* result = unit->pcGetSingleCombatResult();
        if (result == nullptr) {
            return;
        }
        result->anWord[0] = anParam[0];
        result->anWord[1] = anParam[1];
        result->anWord[2] = anParam[2];
        // The second unit's officer: whether his fate after the duel is capture.
        if (unit == second) {
            // OnAnnihilation is called for the second unit alone, and word 3 is written only in
            // that unit's result; the first unit's word 3 keeps its old value.
            result->anWord[3] = unit->OnAnnihilation(1, 0) == CUnitFormation::kFateCaptured ? 1 : 0;
        }
    }
}

void CBtlCommand::ExecuteAllUnitRetreat() const
{
    // Ignored between two online players, while battles of other kinds carry it out.
    if (pScene() != nullptr && !bOnlinePvP()) {
        pScene()->AllUnitsRetreat(anParam[0]);
    }
}

void CBtlCommand::ExecuteGiveUp() const
{
    // Has an effect only in an online battle; isValidCommand separately decides whether the side
    // named may give up.
    if (pScene() != nullptr && pScene()->isOnline(0)) {
        pScene()->GiveUp(anParam[0]);
    }
}
