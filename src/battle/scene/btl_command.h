// A battle order: the 20-byte record (type, the order step it was given at, three parameters) that
// carries every change to the units or sides from the player, the battle AI, the units themselves and
// an online peer, read and written big-endian as it travels in the lockstep packet; its dispatch by
// type, the tests whether a unit takes a move or an attack, and the common tail of an accepted order.
#pragma once

#include <cstdint>

#include "battle/field/btl_types.h"
#include "core/lowlib/geometry.h"

class CUnitFormation;
class IBtlFocusableObj;

// The order types.
enum EBtlCommand : int32_t {
    BTL_COMMAND_NULL = 0,
    BTL_COMMAND_MOVE = 1,
    BTL_COMMAND_MOVE_NPC = 2,
    BTL_COMMAND_MOVE_MIDDLE = 3,
    BTL_COMMAND_DELETE_MIDDLE_TARGET = 4,
    BTL_COMMAND_ATTACK = 5,
    BTL_COMMAND_ATTACK_NPC = 6,
    BTL_COMMAND_GROUPING = 7,
    BTL_COMMAND_ORGANIZE = 8,
    BTL_COMMAND_SENPOU = 9,
    BTL_COMMAND_HISAKU = 10,
    BTL_COMMAND_SINGLE_COMBAT_DO = 11,
    BTL_COMMAND_SINGLE_COMBAT_DONE = 12,
    BTL_COMMAND_ERROR = 13,
    BTL_COMMAND_ALL_UNIT_RETREAT = 14,
    BTL_COMMAND_GIVE_UP = 15,
    // Types from here on are never executed.
    BTL_COMMAND_NUM = 16,
    // Closes a lockstep packet; its first parameter is the scene's hash.
    BTL_COMMAND_TRAILER = 17,
};

class CBtlCommand {
public:
    static constexpr uint32_t kRecordBytes = 20;
    static constexpr int32_t kParamNum = 3;
    // Set in the step of an order given while the battle was paused offline: it waits for the
    // paused pass. The step itself stays below it.
    static constexpr int32_t kPausedBit = 0x10000000;
    // Target ids of an attack: units 0..31, then the headquarters, the gates and the forts.
    static constexpr int32_t kTargetHeadQuarters = 32;
    static constexpr int32_t kTargetDoor = 34;
    static constexpr int32_t kTargetFort = 38;
    static constexpr int32_t kTargetEnd = 44;

    // All zero.
    CBtlCommand() = default;

    // Type and step, and count parameters (at most three; a count outside 0..3 copies nothing beyond
    // the three) from params, which may overlap the record; the other parameters keep their values.
    void Set(EBtlCommand type, int32_t tick, const int32_t* params, int32_t count);
    // The handler of the type; nothing for a type of 16 or above.
    void Execute() const;
    // The wrapping sum of the type and the three parameters (not the step).
    uint32_t nGetHash() const;
    // Every type but 12 (a duel's result is never sent to the peer).
    bool isSendableCommand() const { return eCommand != BTL_COMMAND_SINGLE_COMBAT_DONE; }
    // Every type but 15; a surrender only when strict and it names side.
    bool isValidCommand(int32_t side, int32_t strict) const;

    // The big-endian record: read from size bytes (false, out untouched, when fewer than 20), written
    // into 20.
    static bool bRead(const uint8_t* bytes, uint32_t size, CBtlCommand* out);
    void Write(uint8_t* bytes) const;

    // Whether the unit takes a move to position (a unit standing at its headquarters that is ordered
    // onto its own headquarters' squares hands its troops to the reserve and is refused); with a mask,
    // whether any unit of the mask takes it.
    static bool bAcceptMoveCommand(CUnitFormation* unit, const CNPOINT& position);
    static bool bAcceptMoveCommand(uint32_t mask, const CNPOINT& position);
    // Whether the unit takes an attack on target; with a mask, whether any unit of the mask does.
    static bool bAcceptAttackCommand(CUnitFormation* unit, IBtlFocusableObj* target);
    static bool bAcceptAttackCommand(uint32_t mask, IBtlFocusableObj* target);
    // The common tail of an accepted move or attack (byAI 0: the player's order, shown as new).
    static void CommonAfterMoveCommand(CUnitFormation* unit, int32_t byAI);
    static void CommonAfterAttackCommand(CUnitFormation* unit, int32_t byAI);
    // The object a target id names: a unit in use, a headquarters, a gate or a fort; null for none.
    static IBtlFocusableObj* pcDecodeTarget(int32_t id);

    EBtlCommand eCommand = BTL_COMMAND_NULL;
    int32_t nTick = 0;
    int32_t anParam[kParamNum] = {};

private:
    using Handler = void (CBtlCommand::*)() const;
    static const Handler s_aHandler[BTL_COMMAND_NUM];

    void ExecuteNull() const {}
    void ExecuteMove() const;
    void ExecuteMoveNPC() const;
    void ExecuteMoveMiddle() const;
    void ExecuteDeleteMiddleTarget() const;
    void ExecuteAttack() const;
    void ExecuteAttackNPC() const;
    void ExecuteGrouping() const;
    void ExecuteOrganize() const;
    void ExecuteSenpou() const;
    void ExecuteHisaku() const;
    void ExecuteSingleCombatDo() const;
    void ExecuteSingleCombatDone() const;
    void ExecuteError() const {}
    void ExecuteAllUnitRetreat() const;
    void ExecuteGiveUp() const;
    // Move and MoveNPC, Attack and AttackNPC share their walk.
    void ExecuteMoveBy(int32_t byAI) const;
    void ExecuteAttackBy(int32_t byAI) const;
};
