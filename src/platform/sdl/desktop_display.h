// The desktop display: one SDL2 window with an OpenGL ES 3 context that the gl backend renders in.
// Each present shows the TV picture with the GamePad picture beside it (Tab switches between both,
// TV only and GamePad only), draws the host's overlays over them, waits for the vertical sync and
// then handles the window's events: closing the window requests the exit as a signal does, and
// the keyboard, game controllers and mouse become the next samples of the GamePad, the Pro
// Controllers and the touch screen. A frame nothing was drawn for (the null backend standing in,
// an input script's undrawn stretch) shows a plain black picture and handles the events alike.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/desktop_input_map.h"

namespace plat {

enum EDesktopLayout : int32_t {
    DESKTOP_LAYOUT_BOTH = 0,
    DESKTOP_LAYOUT_TV = 1,
    DESKTOP_LAYOUT_GAMEPAD = 2,
};

// Opens the window and gives it to the gl backend (before the backend is first selected). False
// with a one-line reason when no display can be opened.
bool bDesktopOpen(std::string* error);
// Closes the window (the gl backend must not draw afterwards).
void DesktopClose();
bool bDesktopIsOpen();

// Handles the window's pending events (each present does; tests call it after injecting events).
void DesktopPumpEvents();

EDesktopLayout eDesktopLayout();
// Where the TV and GamePad pictures are in the window (empty when not shown).
SDesktopRect DesktopTvRect();
SDesktopRect DesktopGamePadRect();

// Keeps a copy of every composed picture from now on (for checks; off after opening).
void DesktopKeepFrames(bool keep);
// The last composed picture as RGBA rows, top row first; false when none was kept.
bool bDesktopReadPixels(std::vector<uint8_t>* rgba, int32_t* width, int32_t* height);

}  // namespace plat
