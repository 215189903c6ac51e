// The graphics calls of the sprite manager's frame passes and of the screen effects: scenes on the
// display's off-screen picture and on the stencil target, the 2-D batch, the sprite, line and stencil
// draws, the picture transforms, the wait for the GPU and the movie's pass. One place, so that the
// passes read as their order and tests can follow that order in the stand-in journal.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/quor_surface.h"

class CStencilPassKey;

namespace sprite_pass {

// The display's off-screen picture every sprite is drawn into; null while the display is not up.
CQuorSurface* pcGetOffScreen();
// The display clock in milliseconds (32-bit, wrapping): the time screen effects run on.
uint32_t dwGetDisplayTime();

// Around the screen pass: forget the remembered texture bindings.
void BeforeDrawToOffScreen();
void AfterDrawToOffScreen();
// A scene on the off-screen picture with the depth buffer: cleared (colour and depth) or not. False
// when no scene can begin (nothing may be drawn then). Ended with flags 0x40000001.
bool bBeginScreenScene(bool clear);
void EndScreenScene();
// Clears the stencil target (a scene on it begun with its clear and ended at once). With onDevice
// false the call is noted and the device left alone.
void ClearStencil(bool onDevice);
// A scene on the stencil target without clearing; ended with flags 0x40000001. With onDevice false
// the scene begins without the device, as without a device: its batch and draws reach nothing.
bool bBeginStencilScene(bool onDevice);
void EndStencilScene();
// Whether the stencil target holds the picture key stands for: its last clear and draws were made on
// the device with the same inputs, into the same texture, and nothing drew into it since.
bool isStencilHeld(const CStencilPassKey& key);
// The 2-D batch inside a scene; false when it cannot begin.
bool bBegin2D();
void End2D();
// The first draw of the clear pass: the dummy surface's cleared pixel into pixel (0, 0).
void DrawDummySurface();
// Blocks until the GPU has finished all work queued so far.
void WaitDrawDone();

// Batch draws into the current scene: a sprite's surface into off-screen surface target, a line, a
// sprite's Z source into the stencil target.
void DrawToOffScreen(const CQuorSurface::SDrawParameter& param, uint32_t target);
void DrawLineToOffScreen(const CNPOINT& from, const CNPOINT& to, uint32_t colour, DRAW_TYPE type);
void PrepareDrawToOffScreenForCafe(const CQuorSurface::SDrawParameter& param);

// The picture transforms of the screen effects at a level 0 to 255, on the off-screen picture.
void ChangeBlack(int32_t level);
void ChangeWhite(int32_t level);
void ChangeGray(int32_t level);
void ChangeSepia(int32_t level);

// Whether a movie is playing (the movie manager's state 3 or more), and its pass: one scene without
// clearing over everything, ended with flags 1.
bool isMoviePlaying();
void RenderMovie();

}  // namespace sprite_pass
