// The now-loading screen: a black full-screen effect with a 960 x 188 strip above it (a relief lit
// by two sweeping flares and a lettering with a pulsing glow), redrawn once a frame by the frame pump
// while something large loads; the officer-biography dialog shown over it on request; and the
// strip's own drawing thread, which shares the drawing-busy flag with the pump.
#pragma once

#include <cstdint>

#include "shell/update_loading_thread.h"

class CLoadingBiographyDialog;
// The strip view (shell/loading_strip_view.h).
class CViewLoading;

namespace ovra {
class IMemoryAllocator;
}

// ---- the module: called on the main thread ----

// Keeps the allocator and makes the loading view and the biography dialog from it. 0 when the view's
// memory cannot be had (a dialog whose memory cannot be had stays absent and is skipped), else 1.
int32_t InitViewLoading(ovra::IMemoryAllocator* allocator);
// Destroys the dialog and then the view and gives their memory back; forgets the allocator and
// leaves the strip closed.
void TermViewLoading();
// Load or unload the strip's UI-part group (87) while the view exists.
void LoadLoadingParts();
void UnloadLoadingParts();
// Puts the strip up (with the biography dialog over it when withBiography is non-zero and the dialog
// exists) and sets the loading-now flag, also when no view exists.
void OpenNowLoading(int32_t withBiography);
// Clears the loading-now flag and takes the strip down (and the dialog, when the last open asked for it).
void CloseNowLoading();
// Redraws the strip while the view exists. Every call is counted.
void UpdateLoading();
// True only while the view exists and the strip is up.
int32_t IsLoadingNow();

// The module's objects, null outside InitViewLoading ... TermViewLoading.
CViewLoading* pGetViewLoading();
CLoadingBiographyDialog* pGetLoadingBiographyDialog();
// UpdateLoading calls since the last reset (for tests).
uint32_t uiGetUpdateLoadingCount();
void ResetUpdateLoadingCount();
