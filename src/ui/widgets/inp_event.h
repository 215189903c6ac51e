// The modal input wait: the one place where a screen waits for the player. A wait runs the frame pump
// once per frame until a view's handler posts a value or a cancel into the two class-wide words; waits
// nest, each saving the enclosing wait's words and restoring them when it ends.
#pragma once

#include <cstdint>

class CInpEvent {
public:
    // The posted value that means nothing has been posted.
    static constexpr int32_t kNoValue = -1;
    // Saved pairs held in the two arrays; deeper waits keep theirs in a block that grows (an
    // error-log line says so, as waits are meant to nest at most this deep).
    static constexpr int32_t kStackMax = 10;

    // Value -1, cancel 0, depth 0; every saved cancel word 0 and every saved value -1.
    CInpEvent();
    CInpEvent(const CInpEvent&) = delete;
    CInpEvent& operator=(const CInpEvent&) = delete;

    // Saves the current cancel word and posted value on top of the stack (depth + 1).
    static void PushValue();
    // Restores the pair on top of the stack (depth - 1); nothing at depth 0.
    static void PopValue();

    // Runs one wait and returns what was posted: the window system's ignore-message switch set, the
    // enclosing pair saved, both words cleared, then one frame after another until a frame ends with
    // a value or a cancel posted; the value wins (-1 for a cancel alone). The enclosing pair is
    // restored and the switch set again on every way out, also when the frame pump answers non-zero
    // (the result is then -1). The argument has no effect.
    int32_t dwInpEvent(int32_t unused);

    // The frame the wait runs each time round (the frame pump unless a test gives another; null: the
    // frame pump again).
    using PFN_FRAME = int32_t (*)();
    static void SetFrame(PFN_FRAME frame);
    // Runs the wait's frame once (outside a wait too); non-zero when the program is to end.
    static int32_t nRunFrame();

    // The posted value (-1: none) and the cancel word (non-zero: a cancel) of the innermost running
    // wait; views and dialogs write them directly to end it.
    static int32_t s_dwValue;
    static int32_t s_bCancel;
    // Saved pairs on the stack, index 0 the outermost wait's.
    static int32_t s_nDepth;
    static int32_t s_abCancelStack[kStackMax];
    static int32_t s_adwValueStack[kStackMax];
};

// The one wait object, constructed at start-up; every caller uses it.
extern CInpEvent g_InpEvent;
