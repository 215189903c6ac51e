// Platform start-up and presentation: the graphics device over the graphics heap, its display reset
// to 1280 x 720, the GamePad screen mirroring the TV, the platform-service libraries (error viewer,
// software keyboard, content delivery, HOME button, word filter), and the presentation of each
// finished frame with the platform applets drawn over it.
#pragma once
#include <cstdint>

struct GX2ColorBuffer;
namespace ovra {
class IMemoryAllocator;
}

// Takes the command buffer from the graphics heap and the MEM1 and foreground frame heaps whole, and
// creates the graphics device over them; false when a block cannot be had or the device fails.
bool bInitOVRAGraphicsDeviceForCafe(ovra::IMemoryAllocator* graphicsHeap);
// Forgets the MEM1 handle and the command buffer when the device exists (the device stays).
void TermOVRAGraphicsDeviceForCafe();
// Resets the display to 1280 x 720 trying the TV modes 6, 3, 2, 0 and 1 in turn until one succeeds,
// and marks the device reset whatever the outcome; the last attempt's result (false with no device).
bool ResetGraphics(int32_t value);
// Starts and stops the GamePad screen.
void InitDRCForCafe();
void TermDRCForCafe();
// Copies the picture's colour buffer (null: the device's current back buffer) to the GamePad's scan
// buffer.
void DisplayDRCForCafe(const GX2ColorBuffer* picture = nullptr);
// Starts the error viewer, software keyboard, content delivery, HOME button and word filter, in that
// order; false at the first that fails.
bool bInitLibForCafe();
// Stops the HOME button, content delivery, software keyboard and error viewer, in that order.
void TermLibForCafe();
// The graphics device over the graphics heap, its reset, the surface utilities, the GamePad screen
// and the libraries; false if the device, the reset or the libraries fail.
bool InitOVRA();
// The libraries, the GamePad screen and the device records.
void TermOVRA();
// Presents a frame with the applets on screen drawn over it. True when a frame was presented: always
// while an applet is on screen (it must stay responsive), otherwise unless bKeepFrame holds the
// game's frame back.
bool PresentForCafe(bool bKeepFrame);
// PresentForCafe between the window system's rendering hold and release, with the viewport set by an
// empty scene; the waits of the file layer call it with bKeepFrame 1 (returns 1 when presented).
int32_t PresentForCafeWithSetViewport(int32_t bKeepFrame);

// Calls of PresentForCafeWithSetViewport since the last reset, for tests of the waits that call it.
uint32_t uiGetPresentWithViewportCount();
void ResetPresentWithViewportCount();
