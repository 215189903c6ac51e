// The frame pump: the one frame every main-thread wait calls (platform services, the loading strip,
// drawing, input, views, timers, callbacks, sound and the exit check), the drawing-busy flag it shares
// with the loading screen's drawing thread, the timed touch wait, the asynchronous-read test and the
// pointer cursor's image.
#pragma once
#include <cstdint>

// One frame; always 0. Main thread only, also re-entrantly from inside a frame's drawing.
int32_t DefaultRenderScene();

// Pumps frames until the pointer is pressed or a key is down (false), or until more than n x 10 ms
// have passed since the call (true). The time is tested before the first frame and after each one.
bool bInpWaitWithRender(int32_t n);
// Pumps frames while the screen is touched or the pointer held (none without a window system).
void WaitTouchReleased();

// True only on the main thread, and only while the loading strip is up, the connection animation is
// open or the asynchronous-read switch is set: main-thread file waits then run full frames.
bool isAsyncRead();
// Sets the asynchronous-read switch.
void SetAsyncRead(int32_t value);

// The battle cursor kinds.
enum EBTL_CURSOR : int32_t {
    EBTL_CURSOR_NORMAL = 0,
    EBTL_CURSOR_TARGET_1 = 1,
    EBTL_CURSOR_TARGET_2 = 2,
    EBTL_CURSOR_TARGET_3 = 3,
    EBTL_CURSOR_TARGET_4 = 4,
    EBTL_CURSOR_NO_ENTRY = 5,
    EBTL_CURSOR_COUNT = 6,
};

// The pointer cursor's image type 0.
void ChangeMouseCursorToNormal();
// Does nothing: no cursor image of its own.
void ChangeMouseCursorToMove();
// The cursor image of a battle cursor kind; kinds outside 0 to 5 change nothing.
void ChangeMouseCursorForBattle(EBTL_CURSOR kind);
// The image type a battle cursor kind selects; -1 outside 0 to 5.
int32_t nGetBattleCursorImage(EBTL_CURSOR kind);

// ---- the drawing-busy flag ----
// Held while the pump's display update or the loading thread's drawing runs; each side skips its
// drawing while the other holds it. Taking it is one atomic test-and-set.

// Takes the flag: true when it was clear and the caller now holds it.
bool bHoldDrawingBusy();
// Gives the held flag back.
void ReleaseDrawingBusy();
bool isDrawingBusy();

// ---- the frame journal, for tests ----

using ShellFrameHook = void (*)(void* context);

// Frames pumped (every call of DefaultRenderScene) since the last reset, and those of them pumped
// while the read-wait flag was set.
uint32_t uiGetRenderSceneCount();
uint32_t uiGetRenderWithReadWaitCount();
// Called once at the end of every pumped frame, whichever step it ended at (null: none). Tests use it
// to step the clock or script input while a wait loops.
void SetRenderSceneHook(ShellFrameHook hook, void* context);
// Called in every frame that takes input, before the pads are read (null: none): the program's
// player of an input script hands the GamePad its sample there.
void SetFrameInputHook(ShellFrameHook hook, void* context);
// Clears the counts, the hook, the asynchronous-read switch and the drawing-busy flag.
void ResetFramePump();
