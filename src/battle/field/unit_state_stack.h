// A battle unit's stack of states: the index of the state it is in and 16 state entries, each with the
// state's kind and the battle object the state aims at (least form: what the unit lists read, set by
// the owner, until the units' state machine exists).
#pragma once

#include <cstdint>

class IBtlFocusableObj;

struct CUnitState {
    int32_t nKind = 0;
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

    int32_t nIndex = 0;
    CUnitState aState[kStateNum];
};
