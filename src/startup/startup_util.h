// The start-up screens' free helpers: an own-surface sprite under a parent, and a start-up picture
// drawn into a surface.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/dialogs/quor_dialog.h"

class CEffectAnime;
class CField;
class CImageSprite;
class CPerson;
class CStartupBaseDialog;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

namespace STARTUP_UTIL {

// The menus' scene: the gate pieces' and clouds' start-up pictures and the scene's layout items they
// stand at, and the three cloud effects with their places and priority.
inline constexpr int32_t kGateCount = 10;
inline constexpr int32_t kCloudCount = 4;
inline constexpr uint32_t kGatePictures[kGateCount] = {11, 12, 13, 14, 2, 15, 16, 17, 18, 3};
inline constexpr int32_t kGateItems[kGateCount] = {5, 6, 7, 8, 2, 9, 10, 11, 12, 3};
inline constexpr uint32_t kCloudPictures[kCloudCount] = {1, 31, 35, 36};
inline constexpr int32_t kCloudItems[kCloudCount] = {19, 20, 21, 22};
inline constexpr int32_t kCloudEffectCount = 3;

// Starts effect kind at a point through the effect manager (null without one, or when it cannot
// start), with the priority and shown or hidden.
CEffectAnime* pStartEffect(int32_t kind, const CNPOINT& at, int32_t loop, uint32_t priority, int32_t visible);
// The three cloud effects at their places, shown.
void StartCloudEffects(CEffectAnime* (&effects)[kCloudEffectCount]);
// Hides the effect, gives it back to the manager and forgets it.
void DropEffect(CEffectAnime*& effect);
// Advances every effect in play (the clouds and the focus effect, placed where they were last moved)
// by the menu's frame of 33 ms.
void AdvanceMenuEffects();

// A sprite of size at pos under parent with its own cleared surface; null when it cannot be made.
CImageSprite* pMakeSprite(CField* parent, ovra::IMemoryAllocator* allocator, const CNPOINT& pos, const CNPOINT& size,
                          uint32_t priority);
// The two opaque black strips left and right of the standard start-up region (standard): each as
// wide as the region's left edge (8 at least) and as high as the region, the first at the screen's
// left (8 pixels beyond it when the region starts at the edge), the second just right of the region;
// priorities priority and priority + 1. A strip that cannot be made stays null.
void MakeMaskStrips(CField* parent, ovra::IMemoryAllocator* allocator, const CREGION& standard, uint32_t priority,
                    CImageSprite* (&strips)[2]);
// Start-up picture id (loaded for this drawing and given back) drawn scaled into region of surface
// with the access mode; nothing when the picture or the surface is missing.
void DrawPicture(CQuorSurface* surface, uint32_t id, const CREGION& region, int32_t mode,
                 ovra::IMemoryAllocator* allocator);

// A start-up dialog's parameter record: the allocator (null: the UI's default), priority, region,
// child id base and caption; the second region (0, 0, 1024, 576).
SQuorDialogParam MakeDialogParam(ovra::IMemoryAllocator* allocator, uint32_t priority, const CREGION& region,
                                 uint32_t id, int32_t caption);
// The frame's buttons: no decide button, a cancel button of kind 0.
void SetCancelOnly(CStartupBaseDialog& dialog);
// A catalogue column's text of an officer; "" for a null officer or text.
const char* pszPersonText(const char* (*column)(void*), CPerson* person);

}  // namespace STARTUP_UTIL
