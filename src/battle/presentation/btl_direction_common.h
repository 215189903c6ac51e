// What the battle's cut-ins share: the unit of a slot, the officer of a unit, the camera lock, the
// battle's flat sound effects and the curves of their timelines (a straight move between two times,
// a fade, a centred position on the screen).
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

class CEffectAnime;
class CField;
class CQuorSprite;
class CQuorSurface;
namespace ovra {
class IMemoryAllocator;
}
class CPerson;
class CUnitFormation;

namespace btl_direction {

// The unit in slot 0..31; null for an empty slot, another value or no unit manager.
CUnitFormation* pcUnit(int32_t slot);
// The officer leading the unit; null without one.
CPerson* pcOfficer(const CUnitFormation* unit);
// The unit source's face number; -1 without one.
int32_t nFace(const CUnitFormation* unit);
// The battle camera's lock flag (refuses every other camera command while set).
void SetCameraLock(int32_t lock);
// A battle sound effect at once (nothing in a map war or without a scene).
void PlaySE(int32_t effect);
// The officer's battle voice of kind for the unit (nothing without its officer).
void PlayVoice(const CUnitFormation* unit, int32_t kind);
// Effect kind started at the unit's place on the screen (null in a map war or without effects).
CEffectAnime* pcStartEffectAtUnit(int32_t kind, const CUnitFormation* unit);
// The screen size the window system holds.
CNPOINT ptScreen();
// The top-left corner that centres a size on the screen (integer halves).
CNPOINT ptCentred(int32_t w, int32_t h);
// from at t0, to at t1, in a straight line between (t clamped to the span; integer arithmetic).
int32_t nLerp(int32_t from, int32_t to, uint32_t t0, uint32_t t1, uint32_t t);
// 255 (t - t0) / (t1 - t0) and 255 (t1 - t) / (t1 - t0), held at their ends outside the span.
uint8_t byFadeIn(uint32_t t0, uint32_t t1, uint32_t t);
uint8_t byFadeOut(uint32_t t0, uint32_t t1, uint32_t t);

// A still picture from an archive (a surface of the allocator; null when it cannot be made; a stream
// that cannot be read leaves it without a picture), and its release.
CQuorSurface* pcLoadStill(ovra::IMemoryAllocator* allocator, uint32_t archive);
void FreeStill(ovra::IMemoryAllocator* allocator, CQuorSurface*& surface);
// A hidden sprite of the allocator showing region of surface at priority (draw type 2) on the parent
// field given, added to the sprite manager and centred on the screen at the region's size; null when it
// cannot be allocated.
CQuorSprite* pcMakeSprite(ovra::IMemoryAllocator* allocator, CQuorSurface* surface, const CREGION& region,
                          uint32_t priority, CField* parent = nullptr);
// The same for a UI part of a loaded group (a sprite without a picture when the part is missing).
CQuorSprite* pcMakePartSprite(ovra::IMemoryAllocator* allocator, int32_t part, uint32_t priority,
                              CField* parent = nullptr);
// Taken from the sprite manager, destroyed and given back; null after.
void FreeSprite(ovra::IMemoryAllocator* allocator, CQuorSprite*& sprite);
// A UI-part group loaded and unloaded by reference.
void LoadGroup(int32_t group);
void UnloadGroup(int32_t group);
// Centres the sprite at its area's size.
void Centre(CQuorSprite* sprite);

}  // namespace btl_direction
