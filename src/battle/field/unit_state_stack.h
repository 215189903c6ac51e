// A battle unit's stack of states: 16 state entries taken from the battle's allocator, the index of the
// top one and the ticks spent since the last push or pop. The bottom entry is always Wait, which reads
// the unit's orders and condition and pushes the state that serves them; each state above decides
// once per tick whether it is done (it pops), whether a sub-goal comes first (it pushes) or whether it
// stays. The states' transitions and tick updates are dispatched by tables indexed by the state.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

class CUnitFormation;
class IBtlFocusableObj;
namespace ovra {
class IMemoryAllocator;
}

// The unit states.
enum EUnitState : int32_t {
    UNIT_STATE_NULL = 0,
    UNIT_STATE_WAIT = 1,
    UNIT_STATE_BEFORE_MOVE = 2,
    UNIT_STATE_BEFORE_ATTACK = 3,
    UNIT_STATE_BEFORE_DESTRUCT = 4,
    UNIT_STATE_RETURN = 5,
    UNIT_STATE_AT_HEADQUARTERS = 6,
    UNIT_STATE_MOVE_POS = 7,
    UNIT_STATE_MOVE_ENEMY = 8,
    UNIT_STATE_BEFORE_ATTACK_RANGE = 9,
    UNIT_STATE_ATTACK = 10,
    UNIT_STATE_DESTRUCT = 11,
    UNIT_STATE_ATTACK_EXCLUSION = 12,
    UNIT_STATE_DEBACLE = 13,
    UNIT_STATE_REAWAKE = 14,
    UNIT_STATE_MOVE = 15,
    UNIT_STATE_PROVOKED = 16,
    UNIT_STATE_BEFORE_ATTACK_INTERCEPT = 17,
    UNIT_STATE_AVOID = 18,
    UNIT_STATE_MOVE_FORT = 19,
    UNIT_STATE_AT_FORT = 20,
    UNIT_STATE_NUM = 21,
};

class CUnitStateStack;

// One entry of the stack.
struct CUnitState {
    // 1 while the entry holds a state.
    uint32_t uiActive = 0;
    EUnitState eState = UNIT_STATE_NULL;
    // The state's own tick counter; 0 again whenever the entry becomes the top after a pop.
    uint32_t uiCounter = 0;
    // The state's goal point, (0, 0) when none was given.
    CNPOINT ptPoint;
    // The object the state approaches or chases, and the one the unit attacks while the state is on
    // top (neither owned).
    IBtlFocusableObj* pTarget = nullptr;
    IBtlFocusableObj* pAttackTarget = nullptr;

    void Activate(EUnitState state, const CNPOINT* point, IBtlFocusableObj* target, IBtlFocusableObj* attackTarget,
                  uint32_t counter);
    // Clears active, state, point and both targets; the counter stays.
    void Inactivate();
    // The state's entry of the transition and the update table.
    void Trans(CUnitStateStack* stack, CUnitFormation* unit);
    void Update(CUnitFormation* unit);
};

class CUnitStateStack {
public:
    static constexpr int32_t kStateNum = 16;
    // The transition loop's passes at most.
    static constexpr int32_t kTransPasses = 32;

    // The 16 entries from allocator, Wait at the bottom; false for a null allocator or when the
    // entries cannot be had.
    bool bCreate(ovra::IMemoryAllocator* allocator);
    // Returns the entries to their allocator; nothing when there are none.
    void Destroy();
    bool isCreated() const { return pState != nullptr; }

    // Activates the entry above the top; null (nothing pushed) when the stack is full or not made.
    CUnitState* Push(EUnitState state, const CNPOINT* point, IBtlFocusableObj* target, IBtlFocusableObj* attackTarget,
                     uint32_t counter);
    // Inactivates the top; the new top's counter is 0. Wait is never popped.
    void Pop();
    // The transition loop: at most 32 passes, each running the top's transition, ended by a pass that
    // leaves the top where it was.
    void Trans(CUnitFormation* unit);
    // The top's tick update, then one more tick on top.
    void Update(CUnitFormation* unit);
    // Whether an entry below the top holds the state.
    bool bIsStacked(EUnitState state) const;
    // Pops down to Wait.
    void Reset();

    // The top entry (null before the stack is made or for an index outside the entries) and its state.
    CUnitState* pcGetCurrent() const
    {
        return pState != nullptr && static_cast<uint32_t>(nIndex) < static_cast<uint32_t>(kStateNum) ? &pState[nIndex]
                                                                                                       : nullptr;
    }
    EUnitState eGetState() const
    {
        const CUnitState* current = pcGetCurrent();
        return current != nullptr ? current->eState : UNIT_STATE_NULL;
    }
    // The target of the top entry, and the object the unit attacks while it is on top (null for none);
    // the unit's movement stops for, faces and measures against the latter.
    IBtlFocusableObj* pcGetTarget() const
    {
        const CUnitState* current = pcGetCurrent();
        return current != nullptr ? current->pTarget : nullptr;
    }
    IBtlFocusableObj* pcGetAttackTarget() const
    {
        const CUnitState* current = pcGetCurrent();
        return current != nullptr ? current->pAttackTarget : nullptr;
    }
    // What the top state is about: the object it attacks when it attacks one, else the one it
    // approaches (null for none). A fighting state approaches nothing, so the soldiers' targets, the
    // spotting of engaged units and the fighting mode follow the attacked object.
    IBtlFocusableObj* pcGetAimTarget() const
    {
        IBtlFocusableObj* attacked = pcGetAttackTarget();
        return attacked != nullptr ? attacked : pcGetTarget();
    }

    // The top's index (0: only Wait), the ticks on top, the entries and their allocator.
    int32_t nIndex = 0;
    uint32_t uiTopTicks = 0;
    CUnitState* pState = nullptr;
    ovra::IMemoryAllocator* pAllocator = nullptr;
};

// Whether the object is in the unit's attack-range list.
bool s_bEnableAttack(const CUnitFormation* unit, const IBtlFocusableObj* obj);
// Re-paths towards a fixed point: with a path only on its last leg, without one at once, with the
// unit's default options.
void s_UpdateStaticPath(CUnitFormation* unit, const CNPOINT& point);
