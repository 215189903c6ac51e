// A battle unit's stack of states: the index of the state it is in and 16 state entries, each with the
// state's kind and the battle object the state aims at; the bottom entry is always Wait. Least form
// until the units' state machine exists: Reset, Push and Pop keep the stack, and Trans holds the unit
// in the state on top (it does not decide anything).
#pragma once

#include <cstdint>

class IBtlFocusableObj;

// The unit states.
enum EUnitState : int32_t {
    UNIT_STATE_NULL = 0,
    UNIT_STATE_WAIT = 1,
    UNIT_STATE_AT_HEADQUARTERS = 6,
    UNIT_STATE_REAWAKE = 14,
    UNIT_STATE_AT_FORT = 20,
    UNIT_STATE_NUM = 21,
};

struct CUnitState {
    int32_t nKind = UNIT_STATE_WAIT;
    // The object the state aims at; null for none.
    IBtlFocusableObj* pTarget = nullptr;
};

struct CUnitStateStack {
    static constexpr int32_t kStateNum = 16;

    // The entry of the current state; null when the index lies outside the stack.
    const CUnitState* pcGetCurrent() const
    {
        return static_cast<uint32_t>(nIndex) < static_cast<uint32_t>(kStateNum) ? &aState[nIndex] : nullptr;
    }
    // The kind of the current state (Null outside the stack).
    int32_t eGetState() const
    {
        const CUnitState* current = pcGetCurrent();
        return current != nullptr ? current->nKind : UNIT_STATE_NULL;
    }
    // Back to the bottom entry, Wait.
    void Reset()
    {
        nIndex = 0;
        aState[0] = CUnitState();
    }
    // A state on top; nothing when the stack is full.
    void Push(int32_t kind, IBtlFocusableObj* target)
    {
        if (nIndex >= 0 && nIndex + 1 < kStateNum) {
            aState[++nIndex] = CUnitState{kind, target};
        }
    }
    void Pop()
    {
        if (nIndex > 0) {
            aState[nIndex--] = CUnitState();
        }
    }
    // The unit decides its state again (least form: it stays in the state on top).
    void Trans() {}

    int32_t nIndex = 0;
    CUnitState aState[kStateNum];
};
