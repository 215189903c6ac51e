// A battle unit's state machine: the stack's life and its transition loop, and the 21 states'
// transitions and tick updates, dispatched by two tables indexed by the state.
#include "battle/field/unit_state_stack.h"

#include <algorithm>

#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/memory/allocator_array.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "sound/sound_manager.h"

// The states' operations, a friend of the unit.
class CUnitStateMachine {
public:
    using Transition = void (*)(CUnitState&, CUnitStateStack&, CUnitFormation&);
    using Updater = void (*)(CUnitState&, CUnitFormation&);
    static const Transition s_apTrans[UNIT_STATE_NUM];
    static const Updater s_apUpdate[UNIT_STATE_NUM];

private:
    using U = CUnitFormation;
    using L = CUnitFormation::EUnitList;
    static constexpr uint32_t kShown = CUnitFormation::kUnitDestinationShown;
    static constexpr uint32_t kRefresh = CUnitFormation::kUnitShifted;
    static constexpr int32_t kFortNum = CBtlObjManager::kFortNum;
    // The waits below count calls of Update. This one is used in two directions: UpdateMovePos
    // counts up to it while the unit stands, UpdateMoveEnemy counts down from it after making a
    // path.
    static constexpr int32_t kRepathTicks = 20;
    static constexpr int32_t kChaseTicks = 40;
    static constexpr int32_t kExclusionTicks = 50;
    static constexpr int32_t kRoutTicks = 30;
    static constexpr int32_t kGraceMs = 5'000;
    static constexpr uint32_t kHomeOptions = 386;
    static constexpr uint32_t kGateOptions = CBtlPathFinder::kPathClosedGateHigh;
    static constexpr uint32_t kNarrow = SBtlPathNode::kFlagSlow;
    static constexpr uint32_t kRangedTerrain = SBtlPathNode::kFlagRestricted;
    static constexpr int32_t kRoutLookAhead = 5;
    static constexpr EHisaku kHisakuHoldHeadQuarters = static_cast<EHisaku>(19);
    static constexpr int32_t kSoundArrive = 182;
    static constexpr int32_t kVoiceReawake = 6;
    // The flag of the battle AI's record of the unit (its defence point) that spares a unit whose gate
    // fell the gate-cost option.
    static constexpr uint32_t kAlgoPointWithoutGateCost = 0x1000;

    // The side number used throughout: 1 for defence, 0 for anything else. 1 - nSide(unit) is
    // therefore the opposing side, and the same number selects a headquarters, a reserve and a bit
    // of the side masks.
    static int32_t nSide(const U& unit) { return unit.eGetBattleSide() == BTL_SIDE_DEFENCE ? 1 : 0; }
    static CBtlObjManager* pObjects() { return g_pBtlObjManager; }
    static CBtlObjHeadQuarters* pHome(const U& unit)
    {
        return pObjects() != nullptr ? pObjects()->pcGetHeadQuartersBySide(nSide(unit)) : nullptr;
    }
    static CBtlObjHeadQuarters* pEnemyHome(const U& unit)
    {
        return pObjects() != nullptr ? pObjects()->pcGetHeadQuartersBySide(1 - nSide(unit)) : nullptr;
    }
    // A null object gives a default point, so a caller that needs a real place must check the
    // object first.
    static CNPOINT ptOf(const IBtlFocusableObj* obj)
    {
        CNPOINT p;
        if (obj != nullptr) {
            obj->ptGetTargetMilliMeterPos(p);
        }
        return p;
    }
    static bool bAlgoPointWithoutGateCost(const U& unit)
    {
        const CBtlAlgoMapInfo* map = g_pBtlAlgoManager != nullptr ? g_pBtlAlgoManager->pcGetMapInfo() : nullptr;
        const SAlgoPoint* point =
            map != nullptr ? map->psGetPoint(static_cast<int32_t>(unit.m_Algo.uiDefencePointIndex)) : nullptr;
        // A missing manager, map or point reads as false, which leaves the gate-cost option in
        // force in TransBeforeDestruct.
        return point != nullptr && (point->dwFlags & kAlgoPointWithoutGateCost) != 0;
    }
    static const SBtlPathNode* psNode(const CNPOINT& p)
    {
        return g_pBtlPathFinder != nullptr ? g_pBtlPathFinder->psGetNodeOfMilliMeter(p) : nullptr;
    }
    static bool bSquareFlag(const CNPOINT& p, uint32_t flags)
    {
        const SBtlPathNode* node = psNode(p);
        return node != nullptr && node->isFlag(flags);
    }
    static U* pUnit(IBtlFocusableObj* obj)
    {
        return obj != nullptr && obj->eGetObjType() == BTL_OBJ_UNIT ? static_cast<U*>(obj) : nullptr;
    }
    // A target is lost to a pursuer when it is reawakening or no longer spotted. Attacks already
    // under way use the narrower test of bDropLostTarget, which does not look at spotting.
    static bool bGone(const U& target)
    {
        return target.eGetState() == UNIT_STATE_REAWAKE || (target.m_dwState & CUnitFormation::kUnitSpotted) == 0;
    }
    static bool bInList(const U& unit, L list, const IBtlFocusableObj* obj)
    {
        const CFocusableObjList* l = unit.pcGetUnitList(list);
        return l != nullptr && obj != nullptr && l->psSearchObj(obj) != nullptr;
    }
    static IBtlFocusableObj* pLeast(const U& unit, L list)
    {
        const CFocusableObjList* l = unit.pcGetUnitList(list);
        const SFocusableObjNode* node = l != nullptr ? l->psSearchMinValue() : nullptr;
        return node != nullptr ? node->pObj : nullptr;
    }
    // Takes the object out of the named lists. As s_bEnableAttack looks in the attack range list,
    // striking from that list also makes the object unattackable at once, until it is listed
    // again.
    static void Strike(U& unit, const IBtlFocusableObj* obj, std::initializer_list<L> lists)
    {
        for (L list : lists) {
            if (CFocusableObjList* l = unit.pcGetUnitList(list); l != nullptr) {
                l->Delete(obj, SFocusableObjNode::kValueCleared);
            }
        }
    }
    // The sight list is not among these four; TransBeforeAttack and TransProvoked strike from it
    // separately when they give a target up entirely.
    static void StrikeUnit(U& unit, const IBtlFocusableObj* obj)
    {
        Strike(unit, obj, {U::UNIT_LIST_ATTACK_RANGE, U::UNIT_LIST_CONTACT, U::UNIT_LIST_RANGED, U::UNIT_LIST_THREAT});
    }
    // Drops the target and its displayed destination but leaves a move order and the path alone.
    static void ClearTarget(U& unit)
    {
        unit.m_pAttackTarget = nullptr;
        unit.m_pDestinationObj = nullptr;
        unit.m_dwState &= ~kShown;
    }
    // Takes the least-value object in sight as the new target. When that object is a gate the
    // search does not go on to the next one, and the unit is left without a target.
    static void RetargetFromSight(U& unit)
    {
        ClearTarget(unit);
        IBtlFocusableObj* seen = pLeast(unit, U::UNIT_LIST_SIGHT);
        if (seen != nullptr && seen->eGetObjType() != BTL_OBJ_DOOR) {
            unit.m_pAttackTarget = seen;
            unit.m_pDestinationObj = seen;
            unit.m_dwState |= kShown;
        }
    }
    // The path starts at the commander's position, not at the unit's own point m_ptPos.
    static bool bMakePath(U& unit, const CNPOINT& to, uint32_t options, int32_t prefer16)
    {
        return unit.bMakePath(unit.ptGetCommanderPos(), to, options, prefer16, nullptr);
    }
    static void Stop(U& unit)
    {
        unit.ForceStop();
        unit.ClearPath();
    }
    // The first fort of the unit's side holding the point with endurance left (below kind 6 with
    // belowKind6); -1 for none.
    static int32_t nOwnFortAt(const U& unit, const CNPOINT& p, bool belowKind6)
    {
        // Forts are tried in index order, so the lowest index wins when two hold the point. The
        // manager is tested in the loop condition, and without it the answer is -1.
        for (int32_t index = 0; pObjects() != nullptr && index < kFortNum; ++index) {
            const CBtlObjFort* fort = pObjects()->pcGetFort(index);
            if (fort != nullptr && fort->eGetBattleSide() == unit.eGetBattleSide() && fort->nGetEndurance() > 0 &&
                (!belowKind6 || fort->nGetEffectKind() < 6) && fort->bIsInsideMilliMeter(p)) {
                return index;
            }
        }
        return -1;
    }
    static bool bInsideHome(const U& unit, const CNPOINT& p)
    {
        const CBtlObjHeadQuarters* home = pHome(unit);
        return home != nullptr && home->bIsInsideMilliMeter(p);
    }
    // The point a unit makes for at a headquarters, fort or gate (its approach point); the object's
    // target point for anything else.
    static CNPOINT ptApproach(const IBtlFocusableObj* obj)
    {
        CNPOINT p;
        // Null is treated as a unit, which leads to the default branch and so to the default point
        // of ptOf.
        switch (obj != nullptr ? obj->eGetObjType() : BTL_OBJ_UNIT) {
        case BTL_OBJ_HEADQUARTERS:
            static_cast<const CBtlObjHeadQuarters*>(obj)->ptGetApproachMilliMeterPos(p);
            return p;
        case BTL_OBJ_FORT:
            static_cast<const CBtlObjFort*>(obj)->ptGetApproachMilliMeterPos(p);
            return p;
        case BTL_OBJ_DOOR:
            static_cast<const CBtlObjDoor*>(obj)->ptGetApproachMilliMeterPos(p);
            return p;
        default:
            return ptOf(obj);
        }
    }
    // A path object can exist with no nodes left; that counts as no path, and the states take it
    // as having arrived or needing a new route.
    static bool bHasPath(const U& unit) { return unit.m_pPath != nullptr && !unit.m_pPath->nodes.isEmpty(); }
    // Steps 3 and 4 of MovePos and MoveEnemy: units in the way are cleared, a blocking object broken.
    static bool bClearTheWay(CUnitStateStack& stack, U& unit)
    {
        // Returns true when something in the way is being dealt with, so that TransMoveEnemy makes
        // no further choice in this pass.
        const CFocusableObjList* contact = unit.pcGetUnitList(U::UNIT_LIST_CONTACT);
        // Two masks with a bit per unit are compared: the units blocking the way and those in
        // contact. A blocker that is not yet touched shares no bit and does not stop the march.
        if (contact != nullptr && (unit.m_dwBlockingUnits & contact->unGetUnitIDFlag()) != 0) {
            for (const SFocusableObjNode* n = contact->psGetNodeAt(0); n != nullptr && n->pObj != nullptr; n = n->pNext) {
                const U* other = pUnit(n->pObj);
                if (other != nullptr && (unit.m_dwBlockingUnits & SBtlPathNode::uiUnitBit(other->nGetUnitID())) != 0) {
                    // The first blocker in the contact list is fought and the walk ends there; a
                    // second one is taken up when the unit is back in its move state and still
                    // blocked.
                    stack.Push(UNIT_STATE_ATTACK_EXCLUSION, nullptr, nullptr, n->pObj, 0);
                    break;
                }
            }
            return true;
        }
        // Blocking alone is not enough: the object must be in contact, otherwise the unit goes on
        // walking towards it.
        if (unit.m_pBlockingObj != nullptr && bInList(unit, U::UNIT_LIST_CONTACT, unit.m_pBlockingObj)) {
            stack.Push(UNIT_STATE_DESTRUCT, nullptr, nullptr, unit.m_pBlockingObj, 0);
            return true;
        }
        return false;
    }

public:
    static void TransNone(CUnitState&, CUnitStateStack&, U&) {}
    static void UpdateNone(CUnitState&, U&) {}

    // The tests stand in order of priority and the first that holds pushes one state: reawakening,
    // rout, provocation, the chosen target, a move order, then whatever is in attack range. Moving
    // a test changes which command wins; a provoked unit, for example, ignores its own target
    // because the provoker is tested first.
    static void TransWait(CUnitState&, CUnitStateStack& stack, U& unit)
    {
        if ((unit.m_dwState & U::kUnitReawake) != 0) {
            stack.Push(UNIT_STATE_REAWAKE, nullptr, nullptr, nullptr, 0);
            // The unit comes back without the buffs and debuffs it had when it fell.
            unit.ClearAllTacticsEffect();
            unit.m_nAgitationCounter = 0;
            unit.m_dwState &= ~U::kUnitAgitated;
            return;
        }
        if ((unit.m_dwState & U::kUnitRouted) != 0) {
            stack.Push(UNIT_STATE_DEBACLE, nullptr, nullptr, nullptr, 0);
            return;
        }
        if (unit.m_pProvoker != nullptr) {
            stack.Push(UNIT_STATE_PROVOKED, nullptr, unit.m_pProvoker, nullptr, 0);
            return;
        }
        // A target that is neither a unit nor one of the three structures falls through to the
        // move order below.
        if (IBtlFocusableObj* target = unit.m_pAttackTarget; target != nullptr) {
            const EBtlObjType kind = target->eGetObjType();
            if (kind == BTL_OBJ_UNIT) {
                stack.Push(UNIT_STATE_BEFORE_ATTACK, nullptr, target, nullptr, 0);
                return;
            }
            if (kind == BTL_OBJ_HEADQUARTERS || kind == BTL_OBJ_FORT || kind == BTL_OBJ_DOOR) {
                stack.Push(UNIT_STATE_BEFORE_DESTRUCT, nullptr, target, nullptr, 0);
                return;
            }
        }
        // An order to the point already held in m_ptPrevHead is not started, since TransMovePos
        // would pop at once on the same comparison.
        if ((unit.m_dwState & U::kUnitMoveOrdered) != 0 && !(unit.m_ptOrdered == unit.m_ptPrevHead)) {
            const CNPOINT p = unit.m_ptOrdered;
            // RETURN, which hands the soldiers over to the reserve, is for units with an even
            // m_nGunzei. With an odd one, an order into the headquarters is carried out as an
            // ordinary move, or a fort move if an own fort holds the point.
            if (bInsideHome(unit, p) && unit.m_nGunzei % 2 == 0) {
                stack.Push(UNIT_STATE_RETURN, &p, nullptr, nullptr, 0);
            } else if (nOwnFortAt(unit, p, true) >= 0) {
                stack.Push(UNIT_STATE_MOVE_FORT, &p, nullptr, nullptr, 0);
            } else {
                stack.Push(UNIT_STATE_BEFORE_MOVE, &p, nullptr, nullptr, 0);
            }
            return;
        }
        const CFocusableObjList* range = unit.pcGetUnitList(U::UNIT_LIST_ATTACK_RANGE);
        // A unit in ambush does not open an attack by itself on what comes into range; an explicit
        // target above still makes it attack.
        if (range != nullptr && range->nGetCount() != 0 && (unit.m_dwState & U::kUnitInAmbush) == 0) {
            stack.Push(UNIT_STATE_BEFORE_ATTACK_RANGE, nullptr, pLeast(unit, U::UNIT_LIST_ATTACK_RANGE), nullptr, 0);
        }
    }
    static void UpdateFirstTick(CUnitState& state, U& unit)
    {
        // Pop sets the counter of the uncovered state to 0, so the new-order mark is cleared again
        // each time this state returns to the top, not just after its first push.
        if (state.uiCounter == 0) {
            state.uiCounter = 1;
            unit.m_dwDispFlags &= ~U::kDispNewOrder;
        }
    }

    static void TransBeforeMove(CUnitState& state, CUnitStateStack& stack, U& unit)
    {
        const bool ordered = (unit.m_dwState & U::kUnitMoveOrdered) != 0;
        // TransMovePos pops on this same comparison, so control comes back here on arrival, and
        // this is where the order ends. The flag must be cleared before the pop, or the states
        // below would still see an order.
        if (ordered && state.ptPoint == unit.m_ptPrevHead) {
            unit.m_dwState &= ~(U::kUnitMoveOrdered | kShown);
            stack.Pop();
        } else if (ordered) {
            const CNPOINT p = state.ptPoint;
            stack.Push(UNIT_STATE_MOVE_POS, &p, nullptr, nullptr, 0);
        } else {
            // The order was withdrawn while the unit marched; there is nothing left to reach.
            stack.Pop();
        }
    }

    static void TransBeforeAttack(CUnitState& state, CUnitStateStack& stack, U& unit)
    {
        U* target = pUnit(state.pTarget);
        // The strikes must come before the pop: popping inactivates this very entry and sets
        // state.pTarget to null. Sight is struck too, so that RetargetFromSight cannot choose the
        // lost unit again.
        if (target == nullptr || bGone(*target)) {
            StrikeUnit(unit, state.pTarget);
            Strike(unit, state.pTarget, {U::UNIT_LIST_SIGHT});
            RetargetFromSight(unit);
            stack.Pop();
            return;
        }
        // Range alone does not start the attack: the unit must also be on the last leg of its
        // path, so that it does not halt halfway, unless the target stands on restricted terrain.
        // TransMoveEnemy uses the same condition to pop, which brings the unit back here to
        // attack.
        if (s_bEnableAttack(&unit, target) &&
            (unit.isLastLeg() || bSquareFlag(target->ptGetCommanderPos(), kRangedTerrain))) {
            stack.Push(UNIT_STATE_ATTACK, nullptr, nullptr, target, 0);
            // Halts the unit and empties its path, so it fights where it stands and does not march
            // on under the attack.
            Stop(unit);
            return;
        }
        stack.Push(UNIT_STATE_MOVE_ENEMY, nullptr, target, nullptr, 0);
    }

    static void TransBeforeDestruct(CUnitState& state, CUnitStateStack& stack, U& unit)
    {
        IBtlFocusableObj* obj = state.pTarget;
        if (obj == nullptr) {
            stack.Pop();
            return;
        }
        const EBtlObjType kind = obj->eGetObjType();
        // Endurance of 0 or less counts as fallen; the other kinds of object, headquarters
        // included, are not tested here.
        const bool gateFell = kind == BTL_OBJ_DOOR && static_cast<const CBtlObjDoor*>(obj)->nGetEndurance() <= 0;
        const bool fortFell = kind == BTL_OBJ_FORT && static_cast<const CBtlObjFort*>(obj)->nGetEndurance() <= 0;
        if (gateFell || fortFell) {
            // The sight list is included, unlike in TransDestruct, because a fallen fort is
            // followed by a new choice from sight, which could otherwise return the same fort.
            Strike(unit, obj, {U::UNIT_LIST_ATTACK_RANGE, U::UNIT_LIST_CONTACT, U::UNIT_LIST_RANGED, U::UNIT_LIST_SIGHT});
            ClearTarget(unit);
            if (gateFell) {
                CBtlObjHeadQuarters* hq =
                    pObjects() != nullptr ? pObjects()->pcGetHeadQuartersBySide(obj->eGetBattleSide() == BTL_SIDE_DEFENCE ? 1 : 0)
                                          : nullptr;
                if (hq != nullptr) {
                    // Behind a fallen gate the next target is the headquarters of the gate's side.
                    // The path is made at once, with the gate-cost option unless the unit's point
                    // in the battle AI's map spares it.
                    unit.m_pAttackTarget = hq;
                    unit.m_pDestinationObj = hq;
                    unit.m_dwState |= kShown;
                    bMakePath(unit, ptOf(hq), bAlgoPointWithoutGateCost(unit) ? 0u : kGateOptions, 0);
                }
            } else {
                RetargetFromSight(unit);
            }
            stack.Pop();
            return;
        }
        // No exception for restricted terrain here: a structure is struck on the last leg of the
        // path.
        if (s_bEnableAttack(&unit, obj) && unit.isLastLeg()) {
            stack.Push(UNIT_STATE_DESTRUCT, nullptr, nullptr, obj, 0);
            return;
        }
        const CNPOINT approach = ptApproach(obj);
        // The object goes along as the target, so that TransMovePos can begin the destruction as
        // soon as it is in range, without waiting for the approach point to be reached.
        stack.Push(UNIT_STATE_MOVE_POS, &approach, obj, nullptr, 0);
    }

    static void TransReturn(CUnitState& state, CUnitStateStack& stack, U& unit)
    {
        const bool ordered = (unit.m_dwState & U::kUnitMoveOrdered) != 0;
        // Home is reached when the path is used up and the unit's own point lies inside the
        // headquarters; the order must still stand.
        if (ordered && !bHasPath(unit) && bInsideHome(unit, unit.m_ptPos)) {
            CBtlSceneManager* scene = g_pBtlSceneManager;
            if (scene != nullptr && scene->eGetHisakuEffected(1 - nSide(unit)) == kHisakuHoldHeadQuarters) {
                // While this hisaku is reported for the opposing side number, the unit neither
                // enters nor loses its order. It stays in this state and the test is repeated at
                // the next Trans.
                return;
            }
            unit.m_dwState &= ~(U::kUnitMoveOrdered | kShown);
            stack.Push(UNIT_STATE_AT_HEADQUARTERS, nullptr, nullptr, nullptr, 0);
            if (scene != nullptr) {
                // The numbers are handed over before they are cleared below. A unit with 3,000
                // soldiers and 400 wounded adds 3,000 to its side's reserve and 400 to the
                // headquarters' count, then holds 0 and 0; clearing first would lose both.
                scene->IncreaseYobihei(unit.m_nHeiryoku, nSide(unit));
                scene->IncreaseHeadQuartersDamagedHeiryoku(unit.m_nShouhei, nSide(unit));
            }
            unit.m_nHeiryoku = 0;
            unit.m_nShouhei = 0;
            unit.PlayShot3DSE(kSoundArrive, 1);
            return;
        }
        if (!ordered) {
            stack.Pop();
            return;
        }
        const CNPOINT p = state.ptPoint;
        stack.Push(UNIT_STATE_MOVE_POS, &p, nullptr, nullptr, 0);
    }

    static void TransMovePos(CUnitState& state, CUnitStateStack& stack, U& unit)
    {
        // Arrival. The order flag is left for the state beneath, which decides what reaching the
        // point means.
        if (state.ptPoint == unit.m_ptPrevHead) {
            stack.Pop();
            return;
        }
        // Set when the move is an approach to a structure; plain moves carry no target and skip
        // this.
        if (state.pTarget != nullptr && s_bEnableAttack(&unit, state.pTarget) && unit.isLastLeg()) {
            stack.Push(UNIT_STATE_DESTRUCT, nullptr, nullptr, state.pTarget, 0);
            return;
        }
        // The result is not needed, as nothing follows that a push could conflict with.
        bClearTheWay(stack, unit);
    }
    static void UpdateMovePos(CUnitState& state, U& unit)
    {
        // The counter measures standing still without a break: one moving tick puts it back to 0.
        if ((unit.m_dwState & U::kUnitMoving) != 0) {
            state.uiCounter = 0;
            return;
        }
        // On a narrow square no new route is sought and the count does not advance; a waiting
        // refresh request stays set until the unit is off the square.
        if (bSquareFlag(unit.m_ptPrevHead, kNarrow)) {
            return;
        }
        ++state.uiCounter;
        // A unit that stands gets a new route on its 20th tick. The counter then restarts at 1, so
        // the next one follows 19 ticks later. A refresh request cuts the wait short.
        if (state.uiCounter >= kRepathTicks || (unit.m_dwState & kRefresh) != 0) {
            unit.m_dwState &= ~kRefresh;
            // This may change nothing: s_UpdateStaticPath keeps a path that is not yet on its last
            // leg.
            s_UpdateStaticPath(&unit, state.ptPoint);
            state.uiCounter = 1;
        }
    }

    static void TransMoveEnemy(CUnitState& state, CUnitStateStack& stack, U& unit)
    {
        U* target = pUnit(state.pTarget);
        if (target == nullptr || bGone(*target)) {
            // Struck before the pop, which would clear state.pTarget. The sight list is left to
            // the state beneath, which finds the same target gone and strikes it there.
            StrikeUnit(unit, state.pTarget);
            Stop(unit);
            stack.Pop();
            return;
        }
        const CNPOINT at = target->ptGetCommanderPos();
        // Nothing is pushed here: the pop returns to the state that began the chase, and that one
        // starts the attack.
        if (s_bEnableAttack(&unit, target) && (unit.isLastLeg() || bSquareFlag(at, kRangedTerrain))) {
            stack.Pop();
            return;
        }
        if (bClearTheWay(stack, unit)) {
            return;
        }
        const int32_t targetSide = nSide(*target);
        CBtlObjHeadQuarters* hq = pObjects() != nullptr ? pObjects()->pcGetHeadQuartersBySide(targetSide) : nullptr;
        // The target stands on the headquarters squares of its own side. If the unit already
        // touches that headquarters, it attacks the building and not the unit within.
        if (bSquareFlag(at, targetSide == 1 ? SBtlPathNode::kFlagHeadQuarters1 : SBtlPathNode::kFlagHeadQuarters0) &&
            hq != nullptr && bInList(unit, U::UNIT_LIST_CONTACT, hq)) {
            stack.Push(UNIT_STATE_DESTRUCT, nullptr, nullptr, hq, 0);
            return;
        }
        const SBtlPathNode* node = psNode(at);
        // The node's object number is checked against the number of forts before it serves as an
        // index.
        if (node != nullptr && node->isFlag(SBtlPathNode::kFlagFort) && node->uiObject < kFortNum && pObjects() != nullptr) {
            CBtlObjFort* fort = pObjects()->pcGetFort(static_cast<int32_t>(node->uiObject));
            // The same for a target inside a fort: the fort must belong to another side than the
            // unit, still have endurance and be in contact. Otherwise the chase simply goes on.
            if (fort != nullptr && fort->eGetBattleSide() != unit.eGetBattleSide() && fort->nGetEndurance() > 0 &&
                bInList(unit, U::UNIT_LIST_CONTACT, fort)) {
                stack.Push(UNIT_STATE_DESTRUCT, nullptr, nullptr, fort, 0);
            }
        }
    }
    static void UpdateMoveEnemy(CUnitState& state, U& unit)
    {
        // Counts down between looks at the route. At 0 the checks below run on each tick until one
        // of them makes a path and sets a new wait.
        if (state.uiCounter != 0 && (unit.m_dwState & kRefresh) == 0) {
            --state.uiCounter;
            return;
        }
        unit.m_dwState &= ~kRefresh;
        U* target = pUnit(state.pTarget);
        if (target == nullptr || s_bEnableAttack(&unit, target)) {
            return;
        }
        // Without a path a route is made at once and looked at again after 20 ticks; a chase with
        // a path already on its last leg waits 40.
        if (!bHasPath(unit)) {
            bMakePath(unit, target->ptGetCommanderPos(), unit.m_dwPathOptions, 0);
            state.uiCounter = kRepathTicks;
            return;
        }
        // A route still under way is kept even if the target has moved; the goal is corrected when
        // the last leg is reached.
        if (!unit.isLastLeg()) {
            return;
        }
        const CBtlSceneManager* scene = g_pBtlSceneManager;
        const bool commanded = scene != nullptr && (scene->byGetPlayerSideMask() & (1u << nSide(unit))) != 0;
        // Heading off a routed enemy: the chaser aims at a place ahead on the fugitive's path, not
        // at where he is now. This is left out in an online match between players and for units of
        // a side in the player mask; those go to the target's present position.
        if ((scene == nullptr || !scene->isOnlinePvP(0)) && !commanded && (target->m_dwState & U::kUnitRouted) != 0 &&
            target->m_pPath != nullptr && !target->m_pPath->nodes.isEmpty()) {
            const SBtlPathListElem* e =
                target->m_pPath->psCurrent != nullptr ? target->m_pPath->psCurrent : target->m_pPath->nodes.psGetFirst();
            const SBtlPathListElem* chosen = e;
            // Looks at up to five nodes from the target's current one and stops at the first that
            // bears his mark in eINFO_LINE1. With the mark on the third node the third is chosen;
            // with none, the fifth, or the last node of a shorter path.
            for (int32_t k = 0; k < kRoutLookAhead && e != nullptr && e->psNode != nullptr; ++k, e = e->psNext) {
                chosen = e;
                if (e->psNode->bIsInfo(SUnitInfo::eINFO_LINE1, target->nGetUnitID())) {
                    break;
                }
            }
            bMakePath(unit, CBtlPathFinder::ptNodeCentre(*chosen->psNode), unit.m_dwPathOptions + 2, 1);
            state.uiCounter = kChaseTicks;
            return;
        }
        bMakePath(unit, target->ptGetCommanderPos(), unit.m_dwPathOptions, 0);
        state.uiCounter = kChaseTicks;
    }

    static void TransBeforeAttackRange(CUnitState& state, CUnitStateStack& stack, U& unit)
    {
        IBtlFocusableObj* obj = state.pTarget;
        // An attack of opportunity: the unit neither marches nor stops for it. What is out of
        // range is given up with a pop, not chased as in TransBeforeAttack.
        if (U* target = pUnit(obj); target != nullptr) {
            if (target->eGetState() == UNIT_STATE_REAWAKE) {
                StrikeUnit(unit, obj);
                stack.Pop();
            } else if (s_bEnableAttack(&unit, obj)) {
                stack.Push(UNIT_STATE_ATTACK, nullptr, nullptr, obj, 0);
            } else {
                stack.Pop();
            }
            return;
        }
        // Anything that is not a unit goes to DESTRUCT; a null object ends here with a pop.
        if (obj != nullptr && s_bEnableAttack(&unit, obj)) {
            stack.Push(UNIT_STATE_DESTRUCT, nullptr, nullptr, obj, 0);
        } else {
            stack.Pop();
        }
    }

    // An attack whose target unit is gone or reawakening: struck from the lists, popped, the
    // engagement reset; true when so.
    static bool bDropLostTarget(CUnitState& state, CUnitStateStack& stack, U& unit, U* target)
    {
        if (target != nullptr && target->eGetState() != UNIT_STATE_REAWAKE) {
            return false;
        }
        // Must precede the pop, which inactivates this entry and would leave state.pAttackTarget
        // null, with the lost unit still in the lists.
        StrikeUnit(unit, state.pAttackTarget);
        stack.Pop();
        unit.m_nEngageClock = 0;
        return true;
    }
    // Popped with five seconds' grace for a unit that has none.
    static void PopWithGrace(CUnitStateStack& stack, U& unit)
    {
        stack.Pop();
        // A grace period already running is not renewed, so repeated breaks in contact cannot
        // stretch it beyond its five seconds.
        if (unit.m_nGraceTime == 0) {
            unit.m_nGraceTime = kGraceMs;
        }
    }

    static void TransAttack(CUnitState& state, CUnitStateStack& stack, U& unit)
    {
        U* target = pUnit(state.pAttackTarget);
        if (bDropLostTarget(state, stack, unit, target)) {
            return;
        }
        // A special attack under way is carried through even when the target leaves the range; a
        // target that is lost has already ended it above.
        if (!s_bEnableAttack(&unit, target) && (unit.m_dwState & U::kUnitSpecialAttack) == 0) {
            PopWithGrace(stack, unit);
        }
    }
    static void UpdateAttack(CUnitState& state, U&)
    {
        if (state.uiCounter == 0) {
            state.uiCounter = 1;
        }
    }

    static void TransDestruct(CUnitState& state, CUnitStateStack& stack, U& unit)
    {
        IBtlFocusableObj* obj = state.pAttackTarget;
        if (obj == nullptr) {
            stack.Pop();
            return;
        }
        if (obj->eGetObjType() == BTL_OBJ_DOOR && static_cast<const CBtlObjDoor*>(obj)->nGetEndurance() == 0) {
            Strike(unit, obj, {U::UNIT_LIST_ATTACK_RANGE, U::UNIT_LIST_CONTACT, U::UNIT_LIST_RANGED});
            stack.Pop();
            unit.m_nEngageClock = 0;
        } else if (obj->eGetObjType() == BTL_OBJ_FORT && static_cast<const CBtlObjFort*>(obj)->nGetEndurance() == 0) {
            Strike(unit, obj, {U::UNIT_LIST_ATTACK_RANGE, U::UNIT_LIST_CONTACT, U::UNIT_LIST_RANGED});
            stack.Pop();
            unit.m_nEngageClock = 0;
            // The unit is ordered onto the fort it has just brought down. The flag is needed as
            // well as the push: TransBeforeMove pops at once when no move order stands.
            unit.m_ptOrdered = ptApproach(obj);
            unit.m_dwState |= U::kUnitMoveOrdered;
            const CNPOINT p = unit.m_ptOrdered;
            stack.Push(UNIT_STATE_BEFORE_MOVE, &p, nullptr, nullptr, 0);
            return;
        }
        // A fallen gate goes on here too: a unit under attack answers its least-value attacker in
        // contact before anything else.
        const CFocusableObjList* threat = unit.pcGetUnitList(U::UNIT_LIST_THREAT);
        // While anything threatens the unit, the range check at the end is not reached, so it does
        // not leave the object for being out of range in that pass.
        if (threat != nullptr && threat->nGetCount() != 0) {
            IBtlFocusableObj* first = pLeast(unit, U::UNIT_LIST_THREAT);
            const U* attacker = pUnit(first);
            // Attackers in ranged mode or not in contact are not answered, and just the
            // least-value one is considered: if that one fails the test, no other is tried.
            if (attacker != nullptr && (attacker->m_dwState & U::kUnitRangedMode) == 0 &&
                bInList(unit, U::UNIT_LIST_CONTACT, first)) {
                stack.Push(UNIT_STATE_ATTACK, nullptr, nullptr, first, 0);
            }
            return;
        }
        if (!s_bEnableAttack(&unit, obj)) {
            stack.Pop();
        }
    }

    static void TransAttackExclusion(CUnitState& state, CUnitStateStack& stack, U& unit)
    {
        U* target = pUnit(state.pAttackTarget);
        if (bDropLostTarget(state, stack, unit, target)) {
            return;
        }
        // Contact is what keeps this fight going, since its purpose is to clear the way. Losing
        // contact gives the grace period; being in contact but out of attack range, below, pops
        // without it.
        if (!bInList(unit, U::UNIT_LIST_CONTACT, target)) {
            PopWithGrace(stack, unit);
            return;
        }
        if (!s_bEnableAttack(&unit, target)) {
            stack.Pop();
        }
    }
    static void UpdateAttackExclusion(CUnitState& state, U& unit)
    {
        // The search for a way round leads to the ordered point, so without an order there is
        // nothing to search for.
        if ((unit.m_dwState & U::kUnitMoveOrdered) == 0) {
            return;
        }
        // While the blocker is fought the route is sought again: first on the 51st tick, when the
        // counter has reached 50, then on each 50th after that, as the reset counter leaves that
        // tick at 1.
        if (state.uiCounter >= kExclusionTicks || (unit.m_dwState & kRefresh) != 0) {
            unit.m_dwState &= ~kRefresh;
            state.uiCounter = 0;
            s_UpdateStaticPath(&unit, unit.m_ptOrdered);
        }
        ++state.uiCounter;
    }

    static void UpdateDebacle(CUnitState& state, U& unit)
    {
        if (state.uiCounter > 0) {
            --state.uiCounter;
            return;
        }
        // Set before the checks, so that the early returns below wait 30 ticks too. A fresh rout
        // starts with a counter of 0 and looks for its way home on the first tick.
        state.uiCounter = kRoutTicks;
        const CBtlObjHeadQuarters* home = pHome(unit);
        if (home == nullptr) {
            return;
        }
        // A routed unit on the move keeps its route unless an enemy stands on it. One that has
        // stopped, or has no path, skips this and gets a new route.
        if (bHasPath(unit) && (unit.m_dwState & U::kUnitMoving) != 0) {
            const uint32_t known = g_pUnitManager != nullptr ? g_pUnitManager->dwGetSeenMask(nSide(unit)) : 0;
            // Just the enemies seen by the unit's own side count, so hidden ones do not turn it
            // aside. Without a unit manager the mask is 0 and no enemy is met.
            const uint32_t enemies = known & SBtlPathNode::uiSideUnits(1 - nSide(unit));
            bool met = false;
            const SBtlPathListElem* e =
                unit.m_pPath->psCurrent != nullptr ? unit.m_pPath->psCurrent : unit.m_pPath->nodes.psGetFirst();
            for (; e != nullptr && e->psNode != nullptr && !met; e = e->psNext) {
                met = (e->psNode->uiGetInfo(SUnitInfo::eINFO_LINE0) & enemies) != 0;
            }
            // With m_bRoutRouteHeld set the route stays even when enemies are on it.
            if (!met || unit.m_bRoutRouteHeld) {
                return;
            }
        }
        bMakePath(unit, ptApproach(home), kHomeOptions, 1);
    }

    static void TransReawake(CUnitState&, CUnitStateStack& stack, U& unit)
    {
        if ((unit.m_dwState & U::kStateGone) != 0) {
            return;
        }
        // A reinforcement goes straight to WAIT without the countdown.
        if ((unit.m_dwState & U::kUnitReinforcement) != 0) {
            stack.Push(UNIT_STATE_WAIT, nullptr, nullptr, nullptr, 0);
            unit.m_dwState &= ~U::kUnitReinforcement;
            return;
        }
        // UpdateReawake lowers the countdown by one per tick and holds it at 0.
        if (unit.m_nReawakeCountdown > 0) {
            return;
        }
        stack.Push(UNIT_STATE_AT_HEADQUARTERS, nullptr, nullptr, nullptr, 0);
        // Must be cleared, or TransWait would push REAWAKE again as soon as the unit came back to
        // it.
        unit.m_dwState &= ~U::kUnitReawake;
        // The player's commander calls his men back while his side has a reserve; the unit is heard
        // entering its headquarters.
        const CBtlSceneManager* scene = g_pBtlSceneManager;
        if (scene != nullptr && scene->isMapWar() == 0 && (unit.m_dwDispFlags & U::kDispPlayers) != 0 &&
            scene->nGetYobihei(nSide(unit)) > 0 && unit.m_pSource != nullptr) {
            // An officer who cannot be found has no voice played; the arrival sound below is heard
            // all the same.
            if (CPerson* officer = pcBound(cGetPersonElement()->pcGetPerson(unit.m_pSource->ePerson))) {
                sndmgrPlaySentouVoice(officer, unit.m_pSource->nFace, static_cast<E_SENTOU_VOICE>(kVoiceReawake));
            }
        }
        unit.PlayShot3DSE(kSoundArrive, 1);
    }
    static void UpdateReawake(CUnitState&, U& unit) { unit.m_nReawakeCountdown = std::max(0, unit.m_nReawakeCountdown - 1); }

    static void TransProvoked(CUnitState& state, CUnitStateStack& stack, U& unit)
    {
        U* provoker = pUnit(state.pTarget);
        if (provoker == nullptr || bGone(*provoker)) {
            StrikeUnit(unit, state.pTarget);
            Strike(unit, state.pTarget, {U::UNIT_LIST_SIGHT});
            // Cleared before the pop: TransWait pushes PROVOKED for as long as a provoker is set.
            unit.m_pProvoker = nullptr;
            // The provoked bits are taken off just when the timer was still running, together with
            // the timer.
            if (unit.m_nProvokedTimer > 0) {
                unit.m_nProvokedTimer = 0;
                unit.m_dwLatent &= ~kProvokedBits;
            }
            stack.Pop();
            return;
        }
        // A provoked unit attacks as soon as the provoker is in range, without waiting for the
        // last leg as an ordinary attack does.
        if (s_bEnableAttack(&unit, provoker)) {
            stack.Push(UNIT_STATE_ATTACK, nullptr, nullptr, provoker, 0);
            Stop(unit);
            return;
        }
        // A unit that is not ranged does not follow a provoker onto restricted terrain. It stays
        // in this state, and UpdateProvoked sends it towards the enemy headquarters.
        if (!bRanged(unit) && bSquareFlag(provoker->ptGetCommanderPos(), kRangedTerrain)) {
            return;
        }
        stack.Push(UNIT_STATE_MOVE_ENEMY, nullptr, provoker, nullptr, 0);
    }
    static void UpdateProvoked(CUnitState& state, U& unit)
    {
        const U* provoker = pUnit(state.pTarget);
        const CBtlObjHeadQuarters* hq = pEnemyHome(unit);
        if (provoker == nullptr || hq == nullptr || bRanged(unit) ||
            !bSquareFlag(provoker->ptGetCommanderPos(), kRangedTerrain)) {
            return;
        }
        unit.m_dwState &= ~kRefresh;
        // A route that already ends at the headquarters is not made again on each tick.
        if (!(unit.ptGetPathGoal() == ptApproach(hq))) {
            s_UpdateStaticPath(&unit, ptApproach(hq));
        }
    }

    static void TransMoveFort(CUnitState& state, CUnitStateStack& stack, U& unit)
    {
        const bool ordered = (unit.m_dwState & U::kUnitMoveOrdered) != 0;
        // The unit's real position is tested, not the ordered point, and forts of any effect kind
        // count here; TransWait has applied the limit on the kind when it chose this state.
        const int32_t fort = nOwnFortAt(unit, unit.m_ptPos, false);
        const CNPOINT p = state.ptPoint;
        if (fort >= 0 && ordered && !bHasPath(unit)) {
            unit.m_dwState &= ~(U::kUnitMoveOrdered | kShown);
            stack.Push(UNIT_STATE_AT_FORT, nullptr, nullptr, nullptr, 0);
            // Set in the same call as the push, before AT_FORT gets its first transition. That
            // state leaves the fort as soon as it finds no garrison index.
            unit.m_nGarrisonFort = fort;
            unit.PlayShot3DSE(kSoundArrive, 1);
            return;
        }
        if (ordered) {
            stack.Push(UNIT_STATE_MOVE_POS, &p, nullptr, nullptr, 0);
        } else {
            stack.Pop();
        }
    }

    static void TransAtFort(CUnitState&, CUnitStateStack& stack, U& unit)
    {
        // The unit rests here until its garrison index is taken away; the rest of the method sends
        // it home.
        if (unit.m_nGarrisonFort != CUnitFormation::kGarrisonNone) {
            return;
        }
        const CBtlObjHeadQuarters* home = pHome(unit);
        // The order is given just when a route home was really found; the options are those of a
        // routed unit's way home.
        if (home != nullptr && bMakePath(unit, ptApproach(home), kHomeOptions, 1)) {
            unit.m_ptOrdered = ptApproach(home);
            unit.m_dwState |= U::kUnitMoveOrdered;
            const CNPOINT p = unit.m_ptOrdered;
            // The same division by m_nGunzei as in TransWait: an even one returns into the
            // headquarters, an odd one goes through WAIT and carries out the order as a move.
            stack.Push(unit.m_nGunzei % 2 != 0 ? UNIT_STATE_WAIT : UNIT_STATE_RETURN, &p, nullptr, nullptr, 0);
            return;
        }
        unit.m_dwState |= U::kUnitMoveOrdered;
        const CNPOINT p = unit.ptGetCommanderPos();
        stack.Push(UNIT_STATE_WAIT, &p, nullptr, nullptr, 0);
    }

private:
    // The provoked bits of the unit's latent word; the arms flags of a ranged arm.
    static constexpr uint32_t kProvokedBits = 0x2 | 0x8;
    static bool bRanged(const U& unit) { return unit.m_nHeikaCategory == 2; }
};

using M = CUnitStateMachine;

// The place in the table is the state's number, so a change to the order of EUnitState must be
// made in both tables. A TransNone entry does not leave its state by itself: the rout, which has
// UpdateDebacle at the same place below, must be ended from outside these functions.
const CUnitStateMachine::Transition CUnitStateMachine::s_apTrans[UNIT_STATE_NUM] = {
    &M::TransNone,          &M::TransWait,         &M::TransBeforeMove,        &M::TransBeforeAttack,
    &M::TransBeforeDestruct, &M::TransReturn,      &M::TransNone,              &M::TransMovePos,
    &M::TransMoveEnemy,     &M::TransBeforeAttackRange, &M::TransAttack,      &M::TransDestruct,
    &M::TransAttackExclusion, &M::TransNone,       &M::TransReawake,           &M::TransNone,
    &M::TransProvoked,      &M::TransNone,         &M::TransNone,              &M::TransMoveFort,
    &M::TransAtFort,
};

const CUnitStateMachine::Updater CUnitStateMachine::s_apUpdate[UNIT_STATE_NUM] = {
    &M::UpdateNone,      &M::UpdateFirstTick, &M::UpdateNone,           &M::UpdateNone,
    &M::UpdateNone,      &M::UpdateNone,      &M::UpdateFirstTick,      &M::UpdateMovePos,
    &M::UpdateMoveEnemy, &M::UpdateNone,      &M::UpdateAttack,         &M::UpdateNone,
    &M::UpdateAttackExclusion, &M::UpdateDebacle, &M::UpdateReawake,    &M::UpdateNone,
    &M::UpdateProvoked,  &M::UpdateNone,      &M::UpdateNone,           &M::UpdateNone,
    &M::UpdateNone,
};

void CUnitState::Activate(EUnitState state, const CNPOINT* point, IBtlFocusableObj* target,
                          IBtlFocusableObj* attackTarget, uint32_t counter)
{
    uiCounter = counter;
    eState = state;
    uiActive = 1;
    // The point is copied, so callers may pass the address of a local. Without one the entry keeps
    // its old point, which Inactivate has reset for an entry used before.
    if (point != nullptr) {
        ptPoint = *point;
    }
    // The two targets are separate: the approaching and moving states read pTarget, while ATTACK,
    // DESTRUCT and ATTACK_EXCLUSION read pAttackTarget. An object pushed in the wrong one is seen
    // as null.
    pTarget = target;
    pAttackTarget = attackTarget;
}

// The counter is not cleared here; Activate sets it when the entry is used again.
void CUnitState::Inactivate()
{
    uiActive = 0;
    eState = UNIT_STATE_NULL;
    ptPoint = CNPOINT();
    pTarget = nullptr;
    pAttackTarget = nullptr;
}

void CUnitState::Trans(CUnitStateStack* stack, CUnitFormation* unit)
{
    // The cast turns a negative state into a large number, so one comparison keeps both ends of
    // the tables.
    if (static_cast<uint32_t>(eState) < UNIT_STATE_NUM) {
        CUnitStateMachine::s_apTrans[eState](*this, *stack, *unit);
    }
}

void CUnitState::Update(CUnitFormation* unit)
{
    if (static_cast<uint32_t>(eState) < UNIT_STATE_NUM) {
        CUnitStateMachine::s_apUpdate[eState](*this, *unit);
    }
}

bool CUnitStateStack::bCreate(ovra::IMemoryAllocator* allocator)
{
    if (allocator == nullptr) {
        return false;
    }
    // Frees an earlier array with the allocator that made it, before the allocator is replaced. If
    // the new array then fails, the stack is left empty and not half built.
    Destroy();
    pState = ovra::pNewArray<CUnitState>(allocator, kStateNum);
    if (pState == nullptr) {
        return false;
    }
    pAllocator = allocator;
    nIndex = 0;
    uiTopTicks = 0;
    // The bottom entry. Pop refuses at index 0, so WAIT stays and the unit has a state to fall
    // back to.
    pState[0].Activate(UNIT_STATE_WAIT, nullptr, nullptr, nullptr, 0);
    return true;
}

void CUnitStateStack::Destroy()
{
    // The array is released with the same count it was made with. The members are cleared
    // afterwards, so a second call does nothing.
    if (pState != nullptr && pAllocator != nullptr) {
        ovra::DeleteArray(pAllocator, pState, kStateNum);
    }
    pState = nullptr;
    pAllocator = nullptr;
    nIndex = 0;
    uiTopTicks = 0;
}

CUnitState* CUnitStateStack::Push(EUnitState state, const CNPOINT* point, IBtlFocusableObj* target,
                                  IBtlFocusableObj* attackTarget, uint32_t counter)
{
    // The transitions never stack more than five states; a full stack refuses rather than overrun.
    if (pState == nullptr || nIndex < 0 || nIndex + 1 >= kStateNum) {
        return nullptr;
    }
    // The state beneath keeps its point, targets and counter while covered; the array does not
    // move, so a transition's reference to its own entry stays good after a push.
    CUnitState& entry = pState[++nIndex];
    entry.Activate(state, point, target, attackTarget, counter);
    uiTopTicks = 0;
    return &entry;
}

void CUnitStateStack::Pop()
{
    if (pState == nullptr || nIndex <= 0 || nIndex >= kStateNum) {
        return;
    }
    // Clears the old top, then lowers the index. A transition that pops itself therefore finds its
    // own targets null afterwards and must use copies taken before.
    pState[nIndex--].Inactivate();
    // The uncovered state starts its count afresh: TransWait's companion update clears the order
    // mark again, and a chase looks at its route without further waiting.
    pState[nIndex].uiCounter = 0;
    uiTopTicks = 0;
}

void CUnitStateStack::Trans(CUnitFormation* unit)
{
    // Follows a chain of decisions within one tick, such as WAIT to BEFORE_ATTACK to MOVE_ENEMY.
    // The limit is needed because two states can push and pop each other without end, as RETURN
    // and MOVE_POS do when the point is reached but the unit is not yet inside its headquarters.
    for (int32_t pass = 0; pass < kTransPasses; ++pass) {
        CUnitState* top = pcGetCurrent();
        if (top == nullptr || unit == nullptr) {
            return;
        }
        const int32_t before = nIndex;
        top->Trans(this, unit);
        // Only the depth is compared. A pop followed by a push, as for a fallen fort (3 to 2 and
        // back to 3), counts as no change, so the new state gets its first transition at the next
        // call.
        if (nIndex == before) {
            return;
        }
    }
}

void CUnitStateStack::Update(CUnitFormation* unit)
{
    if (CUnitState* top = pcGetCurrent(); top != nullptr && unit != nullptr) {
        top->Update(unit);
    }
    // Counts updates since the last push or pop, both of which set it to 0.
    ++uiTopTicks;
}

bool CUnitStateStack::bIsStacked(EUnitState state) const
{
    // Looks below the top only: with nIndex 2 it tests entries 0 and 1, so the current state
    // itself is not reported.
    for (int32_t k = 0; pState != nullptr && k < std::min(nIndex, kStateNum); ++k) {
        if (pState[k].eState == state) {
            return true;
        }
    }
    return false;
}

void CUnitStateStack::Reset()
{
    // Pops one by one down to WAIT, so each entry is inactivated. The bounds repeat those of Pop;
    // with an index that Pop refuses, the loop would not end.
    while (pState != nullptr && nIndex > 0 && nIndex < kStateNum) {
        Pop();
    }
}

bool s_bEnableAttack(const CUnitFormation* unit, const IBtlFocusableObj* obj)
{
    // Being attackable means being in the unit's attack range list; no distance is measured here.
    // A null unit or object gives false.
    const CFocusableObjList* range = unit != nullptr ? unit->pcGetUnitList(CUnitFormation::UNIT_LIST_ATTACK_RANGE) : nullptr;
    return range != nullptr && obj != nullptr && range->psSearchObj(obj) != nullptr;
}

void s_UpdateStaticPath(CUnitFormation* unit, const CNPOINT& point)
{
    const SBtlPath* path = unit->pcGetPath();
    // A route under way is left alone until its last leg, which avoids a new path search on each
    // request. The unit must not be null; unlike s_bEnableAttack this does not check it.
    if (path != nullptr && !path->nodes.isEmpty() && !unit->isLastLeg()) {
        return;
    }
    unit->bMakePath(unit->ptGetCommanderPos(), point, unit->dwGetPathOptions(), 0, nullptr);
}
