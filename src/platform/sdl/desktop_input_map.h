// How the desktop's keyboard, game controllers and mouse stand for the console's controllers: the
// keyboard (and the first game controller) is the GamePad, every game controller is a Pro
// Controller on its own channel, and the mouse over a picture is the GamePad's touch screen and
// pointer in the game's 1280 x 720 picture coordinates.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "platform/kpad/kpad.h"
#include "platform/vpad/vpad.h"

namespace plat {

// One key held for a GamePad button (the key table, also documented in README).
struct SDesktopKey {
    SDL_Scancode eKey;
    uint32_t uiButton;
};
// One key pushing a stick: which stick (0 left, 1 right) and the direction it adds.
struct SDesktopStickKey {
    SDL_Scancode eKey;
    int32_t nStick;
    float fX;
    float fY;
};
// One controller button for a GamePad button and a Pro Controller button.
struct SDesktopPadButton {
    SDL_GameControllerButton eButton;
    uint32_t uiGamePad;
    uint32_t uiPro;
};

const SDesktopKey* pDesktopKeys(uint32_t* count);
const SDesktopStickKey* pDesktopStickKeys(uint32_t* count);
const SDesktopPadButton* pDesktopPadButtons(uint32_t* count);

// The GamePad sample the keyboard state gives (SDL_GetKeyboardState's array of numKeys entries):
// buttons held and sticks, each axis within -1..1.
VPADStatus DesktopGamePadFromKeys(const uint8_t* keys, int32_t numKeys);

// What a game controller holds, read by the caller: buttons by SDL button index, the axes by SDL
// axis index (-32768..32767).
struct SDesktopPadState {
    bool abButton[SDL_CONTROLLER_BUTTON_MAX];
    int16_t asAxis[SDL_CONTROLLER_AXIS_MAX];
};
// Adds a controller to a GamePad sample (buttons OR-ed, sticks taken where they are pushed further).
void DesktopAddPadToGamePad(const SDesktopPadState& pad, VPADStatus* sample);
// The controller as a Pro Controller sample.
KPADStatus DesktopProFromPad(const SDesktopPadState& pad);

// A picture's place in the window, in window pixels.
struct SDesktopRect {
    int32_t x;
    int32_t y;
    int32_t w;
    int32_t h;
};
// The game's picture coordinates (1280 x 720) of a window point over rect; false outside it.
bool bDesktopPicturePoint(const SDesktopRect& rect, int32_t windowX, int32_t windowY, int32_t* x, int32_t* y);

constexpr int32_t kDesktopPictureWidth = 1280;
constexpr int32_t kDesktopPictureHeight = 720;

}  // namespace plat
