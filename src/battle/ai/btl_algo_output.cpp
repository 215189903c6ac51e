// The strategy frame's command output: AI destinations, routes and targets turned into move, attack
// and grouping orders through the unit manager, and the attacker's closing-up of scattered units.
#include <cstdint>

#include "battle/ai/btl_algo_common.h"
#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/ai/btl_algo_units.h"
#include "battle/field/btl_base_obj.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_path_node.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"

using btl_algo::SUnitArray;
using btl_algo::sUnitsOf;
using btl_algo::uiBit;
using Algo = CUnitFormation::SAlgoBlock;

namespace {

// Turns the goals already stored in the units into commands and hands them to an optional recorder
// and to the unit manager's queue. EnqueueCommands walks the active list in three passes,
// destinations, then routes, then targets, and a mask of finished units keeps a later pass from
// ordering a unit twice. EnqueueCommand then picks move or attack by the goal's side, kind and
// condition, and the orders leave through Send. ExecUnitUnite takes the units it gathers out of
// the same m_pActive list, so they escape their normal orders only if it runs before
// EnqueueCommands.
CBtlAlgoCommon::CommandRecorder s_pfnRecorder = nullptr;
// Passed back unchanged as the recorder's first argument. Nothing here reads or frees it, so its
// owner must keep it valid for as long as the recorder is set.
void* s_pRecorderContext = nullptr;

constexpr uint32_t kHomeFlags = SBtlPathNode::kFlagHeadQuarters0 | SBtlPathNode::kFlagHeadQuarters1;
// The map whose headquarters' units wait at wait point 4.
constexpr uint32_t kMapOfWaitPoint4 = 7;

}  // namespace

// A null recorder turns recording off, because Send tests the pointer before it calls. The pair is
// static, so setting it replaces the recorder for all CBtlAlgoCommon objects at once.
void CBtlAlgoCommon::SetCommandRecorder(CommandRecorder recorder, void* context)
{
    s_pfnRecorder = recorder;
    s_pRecorderContext = context;
}

// The recorder is called before the command is queued, and also when no unit manager exists. The
// callers here pass params as a local array, so a recorder that needs the values later has to copy
// them.
void CBtlAlgoCommon::Send(int32_t type, const int32_t* params, int32_t count, EBTL_SIDE side, int32_t selector)
{
    if (s_pfnRecorder != nullptr) {
        s_pfnRecorder(s_pRecorderContext, type, params, count, side, selector);
    }
    if (g_pUnitManager != nullptr) {
        g_pUnitManager->EnqueueCommand(static_cast<EBtlCommand>(type), params, count, side, selector);
    }
}

// A unit's code is its unit ID. For other objects the code is found by running pcDecodeTarget
// backwards: the codes from kTargetHeadQuarters up to kTargetEnd are decoded until one yields this
// very object. The result is -1 if none does, and EnqueueCommand then sends nothing.
int32_t CBtlAlgoCommon::nTargetCode(const IBtlFocusableObj* obj)
{
    if (const CUnitFormation* unit = btl_algo::pcUnitOf(const_cast<IBtlFocusableObj*>(obj))) {
        return unit->nGetUnitID();
    }
    for (int32_t code = CBtlCommand::kTargetHeadQuarters; obj != nullptr && code < CBtlCommand::kTargetEnd; ++code) {
        if (CBtlCommand::pcDecodeTarget(code) == obj) {
            return code;
        }
    }
    return -1;
}

// Bit n of the mask stands for the unit in slot n. Units are asked one by one, so a refusal drops
// that unit and not the group: with mask 1011 and unit 1 refusing, the command carries 1001.
void CBtlAlgoCommon::EnqueueMoveCommand(uint32_t mask, CNPOINT position, EBTL_SIDE side)
{
    uint32_t accepted = 0;
    for (int32_t id = 0; id < btl::kUnitSlotNum && g_pUnitManager != nullptr; ++id) {
        CUnitFormation* unit = (mask >> id & 1u) != 0 ? g_pUnitManager->pcGetUnit(id) : nullptr;
        if (unit != nullptr && CBtlCommand::bAcceptMoveCommand(unit, position)) {
            accepted |= 1u << id;
        }
    }
    // With no unit left, or no unit manager, no command goes out, so the queue never gets a move
    // with an empty mask from here.
    if (accepted != 0) {
        const int32_t params[3] = {static_cast<int32_t>(accepted), position.x, position.y};
        Send(BTL_COMMAND_MOVE_NPC, params, 3, side, 1);
    }
}

// Own-side goals branch off first, since they can only be moved to. For the rest the order of the
// tests decides: an enemy unit busy at a headquarters and the kinds after BTL_OBJ_DOOR become
// moves before the attack check is asked, and what passes that check becomes an attack.
void CBtlAlgoCommon::EnqueueCommand(uint32_t mask, IBtlFocusableObj* target, EBTL_SIDE side, int32_t hqDuty)
{
    if (target == nullptr) {
        return;
    }
    if (target->eGetBattleSide() == side) {
        EnqueueOwnSide(mask, target, side, hqDuty);
        return;
    }
    const EBtlObjType kind = target->eGetObjType();
    if (const CUnitFormation* unit = btl_algo::pcUnitOf(target)) {
        // An enemy unit whose state aims at a headquarters is not attacked directly; the group
        // marches to where its commander stands at this moment.
        const IBtlFocusableObj* engaged = unit->rGetStateStack().pcGetAimTarget();
        if (engaged != nullptr && engaged->eGetObjType() == BTL_OBJ_HEADQUARTERS) {
            EnqueueMoveCommand(mask, unit->ptGetCommanderPos(), side);
            return;
        }
    }
    // Relies on the order of the EBtlObjType values: a kind placed after BTL_OBJ_DOOR is treated
    // as a place to go to, not as something to attack.
    if (kind > BTL_OBJ_DOOR) {
        EnqueueMoveCommand(mask, btl_algo::ptTargetOf(*target), side);
        return;
    }
    if (!CBtlCommand::bAcceptAttackCommand(mask, target)) {
        return;
    }
    // A fort with effect kind 9 or with no endurance left is walked to instead of attacked. This
    // comes after the attack check, so a group refused there does not move either.
    if (kind == BTL_OBJ_FORT) {
        const CBtlObjFort* fort = static_cast<const CBtlObjFort*>(target);
        if (fort->nGetEffectKind() == 9 || fort->nGetEndurance() <= 0) {
            EnqueueMoveCommand(mask, btl_algo::ptTargetOf(*target), side);
            return;
        }
    }
    const int32_t code = nTargetCode(target);
    if (code >= 0) {
        const int32_t params[2] = {static_cast<int32_t>(mask), code};
        Send(BTL_COMMAND_ATTACK_NPC, params, 2, side, 1);
    }
}

// Handles goals on the units' own side. A headquarters without duty means waiting at a wait point,
// a headquarters with duty means going in, a gate means standing beside it, and other objects are
// simply approached.
void CBtlAlgoCommon::EnqueueOwnSide(uint32_t mask, IBtlFocusableObj* target, EBTL_SIDE side, int32_t hqDuty)
{
    const SUnitArray active = sUnitsOf(m_pActive);
    if (target->eGetObjType() == BTL_OBJ_HEADQUARTERS) {
        const CBtlObjHeadQuarters* home = static_cast<const CBtlObjHeadQuarters*>(target);
        if (hqDuty == 0) {
            const CBtlSceneManager* scene = g_pBtlSceneManager;
            const bool map7 = scene != nullptr && CBtlMapManager::uiStageIDToMapID(scene->uiGetStageID()) == kMapOfWaitPoint4;
            // One command per unit, not one for the whole mask, although they share the same wait
            // point. Units in the mask that are no longer in the active list are skipped.
            for (int32_t i = 0; i < active.n; ++i) {
                if ((mask & uiBit(*active.ap[i])) != 0) {
                    EnqueueMoveCommand(uiBit(*active.ap[i]), home->ptGetWaitPoint(map7 ? 4 : 0), side);
                }
            }
            return;
        }
        // With headquarters duty the group is ordered in as long as one of its active units is not
        // yet in the headquarters state. Once all are there, returning here stops the same move
        // from being sent again.
        bool allHome = true;
        for (int32_t i = 0; i < active.n; ++i) {
            if ((mask & uiBit(*active.ap[i])) != 0 && active.ap[i]->eGetState() != UNIT_STATE_AT_HEADQUARTERS) {
                allHome = false;
            }
        }
        if (allHome) {
            return;
        }
    }
    const CNPOINT p = btl_algo::ptTargetOf(*target);
    if (target->eGetObjType() != BTL_OBJ_DOOR || g_pBtlPathFinder == nullptr) {
        EnqueueMoveCommand(mask, p, side);
        return;
    }
    const CBtlAlgoMapInfo* map = btl_algo::pMap();
    // Directions 0 to 3 select +x, -x, +y and -y, so direction 3 gives the offset (0,
    // -kGateOffset). A missing map or a direction outside that range falls back to 0, which keeps
    // the table index valid.
    const int32_t direction = map != nullptr ? map->nGetGateDirection(static_cast<const CBtlObjDoor*>(target)->nGetIndex()) : 0;
    static constexpr int32_t kDx[4] = {1, -1, 0, 0};
    static constexpr int32_t kDy[4] = {0, 0, 1, -1};
    const int32_t d = direction >= 0 && direction < 4 ? direction : 0;
    const CNPOINT offset(kDx[d] * kGateOffset, kDy[d] * kGateOffset);
    // The waiting place is looked for at a full offset from the gate. If the square found belongs
    // to a headquarters, the point half an offset from the gate is used instead, so units told to
    // hold the gate do not end up inside the headquarters.
    const CNPOINT q = g_pBtlPathFinder->ptSearchEnterable(p + offset, p, nullptr, 0);
    const SBtlPathNode* node = btl_algo::psNodeAt(q);
    if (node != nullptr && node->isFlag(kHomeFlags)) {
        EnqueueMoveCommand(mask, p + offset / 2, side);
    } else {
        EnqueueMoveCommand(mask, q, side);
    }
}

// Splits a group that holds a gate: units that can scale walls go to the wall points tied to the
// leader's point index, the others to the gate itself. Returns false before sending anything if
// the gate has no such points, so the caller can still give the ordinary order.
bool CBtlAlgoCommon::bSendToWallPoints(uint32_t members, const CUnitFormation& leader, IBtlFocusableObj* gate,
                                       EBTL_SIDE side, int32_t hqDuty)
{
    const CBtlAlgoMapInfo* map = btl_algo::pMap();
    int32_t walls[64];
    int32_t wallNum = 0;
    for (int32_t n = 0; map != nullptr && n < map->nGetWallPointNum() && wallNum < 64; ++n) {
        if (map->psGetWallPoint(n)->uiGatePoint == leader.rGetAlgo().uiPointIndex) {
            walls[wallNum++] = n;
        }
    }
    if (wallNum == 0) {
        return false;
    }
    const SUnitArray active = sUnitsOf(m_pActive);
    int32_t k = 0;
    for (int32_t i = 0; i < active.n; ++i) {
        const uint32_t bit = uiBit(*active.ap[i]);
        if ((members & bit) == 0) {
            continue;
        }
        if (btl_algo::bScalesWalls(*active.ap[i])) {
            // Wall points are dealt out in turn. With two points, three climbers get the first,
            // the second and the first again. The modulo is reached only with wallNum above zero.
            EnqueueCommand(bit, map->pcGetWallPointObj(walls[k++ % wallNum]), side, hqDuty);
        } else {
            EnqueueCommand(bit, gate, side, hqDuty);
        }
    }
    return true;
}

// Units whose timer runs are removed from m_pActive first and get no order in this call. The loop
// goes over a copy of the list, so deleting from the real one does not disturb it; the active
// array is taken afterwards for the same reason.
void CBtlAlgoCommon::EnqueueCommands(EBTL_SIDE side)
{
    for (const SUnitArray all = sUnitsOf(m_pActive); const CUnitFormation* unit : all.ap) {
        if (unit != nullptr && (unit->rGetAlgo().dwFlags & Algo::kTimerRunning) != 0) {
            m_pActive->Delete(unit, -2);
        }
    }
    const SUnitArray active = sUnitsOf(m_pActive);
    uint32_t done = 0;
    const auto duty = [](const CUnitFormation& u) { return (u.rGetAlgo().dwFlags & Algo::kHeadQuartersDuty) != 0 ? 1 : 0; };
    // The unit alone when it is ordered alone; else the active units not done yet with its duty and
    // the same goal t (the unit itself included).
    const auto membersOf = [&](const CUnitFormation& u, const IBtlFocusableObj* t, auto goalOf) {
        uint32_t members = uiBit(u);
        for (int32_t j = 0; j < active.n && (u.rGetAlgo().dwFlags & Algo::kAlone) == 0; ++j) {
            const CUnitFormation& v = *active.ap[j];
            if ((done & uiBit(v)) == 0 && duty(v) == duty(u) && goalOf(v) == t) {
                members |= uiBit(v);
            }
        }
        return members;
    };
    // Destinations.
    for (int32_t i = 0; i < active.n; ++i) {
        CUnitFormation& u = *active.ap[i];
        IBtlFocusableObj* t = u.rGetAlgo().pDestination;
        if ((done & uiBit(u)) != 0 || t == nullptr) {
            continue;
        }
        const uint32_t members = membersOf(u, t, [](const CUnitFormation& v) { return v.rGetAlgo().pDestination; });
        EnqueueCommand(members, t, side, duty(u));
        done |= members;
    }
    // Routes.
    CBtlAlgoMapInfo* map = btl_algo::pMap();
    for (int32_t i = 0; i < active.n && map != nullptr; ++i) {
        CUnitFormation& u = *active.ap[i];
        const SAlgoRoute* route = u.rGetAlgo().psRoute;
        if ((done & uiBit(u)) != 0 || route == nullptr) {
            continue;
        }
        const CNPOINT p = map->ptGetAlgoRouteTargetMilliMeter(&u);
        const SBtlPathNode* node = btl_algo::psNodeAt(p);
        CBtlObjDoor* gate = node != nullptr && node->isFlag(SBtlPathNode::kFlagGate) && node->uiObject != SBtlPathNode::kNoObject &&
                                    g_pBtlObjManager != nullptr
                                ? g_pBtlObjManager->pcGetGate(static_cast<int32_t>(node->uiObject))
                                : nullptr;
        // An attacker whose next route point is a gate still standing gets an order against the
        // gate. Once its endurance is gone, the same point becomes a plain move and the unit
        // passes through.
        if (side == BTL_SIDE_ATTACK && gate != nullptr && gate->nGetEndurance() > 0) {
            EnqueueCommand(uiBit(u), gate, side, 0);
        } else {
            EnqueueMoveCommand(uiBit(u), p, side);
        }
        done |= uiBit(u);
        // Units on one route share a group, though each gets its own move. The mask covers the
        // active units with this route, and the grouping command is sent only when it differs from
        // the unit's present group, so an unchanged group adds nothing to the queue.
        uint32_t group = 0;
        for (int32_t j = 0; j < active.n; ++j) {
            if (active.ap[j]->rGetAlgo().psRoute == route) {
                group |= uiBit(*active.ap[j]);
            }
        }
        if (group != u.dwGetGroupMask()) {
            const int32_t params[2] = {u.nGetUnitID(), static_cast<int32_t>(group)};
            Send(BTL_COMMAND_GROUPING, params, 2, side, g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->isCutinRunning() : 0);
        }
    }
    // Targets. In a campaign battle a unit a battle event sends to wait somewhere goes there instead
    // of to its target, unless it guards its headquarters.
    const bool campaign = g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isCampaign() != 0;
    const auto goalOf = [](const CUnitFormation& u) { return u.pcGetWaitObj() != nullptr ? u.pcGetWaitObj() : u.rGetAlgo().pTarget; };
    for (int32_t i = 0; i < active.n; ++i) {
        CUnitFormation& u = *active.ap[i];
        IBtlFocusableObj* t = u.rGetAlgo().pTarget;
        if (duty(u) == 0 && campaign && u.pcGetWaitObj() != nullptr) {
            t = u.pcGetWaitObj();
        }
        if ((done & uiBit(u)) != 0 || t == nullptr) {
            continue;
        }
        const uint32_t members = membersOf(u, t, goalOf);
        const bool ownGate = t->eGetObjType() == BTL_OBJ_DOOR && t->eGetBattleSide() == side &&
                             static_cast<const CBtlObjDoor*>(t)->nGetEndurance() > 100;
        // The order of the two tests matters, because bSendToWallPoints sends commands itself. It
        // must run only for an own gate with endurance above 100, and its true result means the
        // members are already served.
        if (!ownGate || !bSendToWallPoints(members, u, t, side, duty(u))) {
            EnqueueCommand(members, t, side, duty(u));
        }
        done |= members;
    }
}

// Works for the attacker only, while regrouping is switched on and enough time remains. Units with
// the same goal are gathered at one member's position. The regroup flag is cleared for good here
// as soon as a defending unit aims at something, or when no group is spread out any more.
void CBtlAlgoCommon::ExecUnitUnite(EBTL_SIDE side)
{
    CBtlAlgoManager* manager = g_pBtlAlgoManager;
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    CUnitManager* units = g_pUnitManager;
    if (manager == nullptr || scene == nullptr || units == nullptr || !manager->isRegroup() || side != BTL_SIDE_ATTACK ||
        scene->nGetRemainingTime() < kUniteTimeLimit) {
        return;
    }
    const SUnitArray defenders = sUnitsOf(units->pcGetListSides(BTL_SIDE_DEFENCE));
    for (int32_t i = 0; i < defenders.n; ++i) {
        if (defenders.ap[i]->rGetStateStack().pcGetAimTarget() != nullptr) {
            manager->SetRegroup(false);
            return;
        }
    }
    const CBtlObjManager* objects = g_pBtlObjManager;
    IBtlFocusableObj* enemyHome = objects != nullptr ? objects->pcGetHeadQuartersBySide(BTL_SIDE_DEFENCE) : nullptr;
    const IBtlFocusableObj* ownHome = objects != nullptr ? objects->pcGetHeadQuartersBySide(BTL_SIDE_ATTACK) : nullptr;
    // Uses the same priority as the passes of EnqueueCommands: destination, route, target. A route
    // counts as heading for the enemy headquarters, so units on different routes can still close
    // up together.
    const auto goalOf = [enemyHome](const CUnitFormation& u) -> IBtlFocusableObj* {
        const Algo& ai = u.rGetAlgo();
        return ai.pDestination != nullptr ? ai.pDestination : ai.psRoute != nullptr ? enemyHome : ai.pTarget;
    };
    // The others close up on the unit when their goal is its goal; in a campaign battle the place a
    // battle event sends one of them to wait at is that one's goal before its route and target.
    const bool campaign = scene->isCampaign() != 0;
    const auto otherGoalOf = [&goalOf, campaign](const CUnitFormation& v) -> IBtlFocusableObj* {
        if (v.rGetAlgo().pDestination == nullptr && campaign && v.pcGetWaitObj() != nullptr) {
            return v.pcGetWaitObj();
        }
        return goalOf(v);
    };
    SUnitArray left = sUnitsOf(m_pActive);
    bool spread = false;
    for (int32_t i = 0; i < left.n; ++i) {
        CUnitFormation* u = left.ap[i];
        if (u == nullptr) {
            continue;
        }
        // Slots are set to null as units are dealt with, while left.n stays as it is, so later
        // loops must skip the holes.
        left.ap[i] = nullptr;
        IBtlFocusableObj* goal = goalOf(*u);
        if (goal == nullptr || goal == ownHome) {
            continue;
        }
        const CNPOINT goalPos = btl_algo::ptTargetOf(*goal);
        CFocusableObjList group;
        group.Add(u, btl_algo::nPathDistance(u->ptGetHeadMilliMeterPos(), goalPos), 0);
        for (int32_t j = i + 1; j < left.n; ++j) {
            if (left.ap[j] != nullptr && otherGoalOf(*left.ap[j]) == goal) {
                group.Add(left.ap[j], btl_algo::nPathDistance(left.ap[j]->ptGetHeadMilliMeterPos(), goalPos), 0);
            }
        }
        // A unit alone with its goal stays in m_pActive and can still get its normal order.
        if (group.nGetCount() < 2) {
            continue;
        }
        group.MergeSort(1);
        const SUnitArray members = sUnitsOf(&group);
        // The group was sorted by path distance to the goal, and the head of the unit now in front
        // becomes the meeting point for the others.
        const CNPOINT p = members.ap[0]->ptGetHeadMilliMeterPos();
        uint32_t mask = 0;
        for (int32_t k = 0; k < members.n; ++k) {
            // One member farther than kUniteSpread from the meeting point keeps regrouping
            // switched on for another call. The move is sent either way.
            if (!spread && btl_algo::nPathDistance(members.ap[k]->ptGetHeadMilliMeterPos(), p) > kUniteSpread) {
                spread = true;
            }
            mask |= uiBit(*members.ap[k]);
            m_pActive->Delete(members.ap[k], -2);
            for (int32_t j = i + 1; j < left.n; ++j) {
                if (left.ap[j] == members.ap[k]) {
                    left.ap[j] = nullptr;
                }
            }
        }
        EnqueueMoveCommand(mask, p, side);
    }
    if (!spread) {
        manager->SetRegroup(false);
    }
}
