// Host stand-in for the console's software keyboard, headless variant: it can be created and
// destroyed and is stepped and drawn every frame, but no input form is ever shown, so it never
// takes the player's input or the screen.
#pragma once
#include <cstdint>

namespace nn::swkbd {

// The keyboard's work memory in bytes.
uint32_t GetWorkMemorySize();
// Creates the keyboard over the work memory; false for a null block, a block smaller than
// GetWorkMemorySize, or a keyboard that exists already.
bool Create(void* workMemory, uint32_t size);
void Destroy();
// One frame of the keyboard.
void Calc();
// True while the input form is on screen: never, headless.
bool IsShown();
// Draws the keyboard into the TV and GamePad frames (nothing while it is hidden).
void DrawTV();
void DrawDRC();

}  // namespace nn::swkbd

namespace plat {

struct SSwkbdJournal {
    bool bCreated;
    uint32_t uiCreateCount;
    uint32_t uiDestroyCount;
    uint32_t uiCalcCount;
    uint32_t uiDrawTVCount;
    uint32_t uiDrawDRCCount;
};
SSwkbdJournal GetSwkbdJournal();
// Back to the state at program start: not created, counts 0.
void SwkbdReset();

}  // namespace plat
