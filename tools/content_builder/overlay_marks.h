// The player's marks laid over other pictures: the pointer cursor's pictures, the middle map's ring
// round the city a choice starts from, and the lock over a formation slot whose officer is fixed.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The pointer cursor's pictures (its sheet's cells: six frames for each of the six cursor types, then
// the still cursor), each as large as the part, the pointer's tip at its hot spot, kPointerHotSpot in
// from the part's top left.
inline constexpr int32_t kPointerFirst = 4535;
inline constexpr int32_t kPointerLast = 4571;
inline constexpr int32_t kPointerFrames = 6;
inline constexpr int32_t kPointerHotSpot = 6;
inline bool bIsPointerPart(int32_t part) { return part >= kPointerFirst && part <= kPointerLast; }

// The middle map's ring round the start city, a frame of its animation each part.
inline constexpr int32_t kStartRingFirst = 1181;
inline constexpr int32_t kStartRingLast = 1188;

// The lock over a fixed formation slot's face.
inline constexpr int32_t kSlotLockPart = 5807;
inline constexpr SIdCodedPartSize kSlotLockSize{32, 36};

// A pointer picture's pixel: an arrow pointing up and left, light with a dark outline, its tip at the
// hot spot, see-through round it; each cursor type's arrow in its own tint, its frames pulsing lighter
// and back; the still cursor plain.
SPartColour PointerPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);
// A start ring frame's pixel: a gold ring between dark lines round the part's middle, see-through
// inside and out, so that the city under it shows; the later frames a little wider and brighter.
SPartColour StartRingPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);
// The slot lock's pixel: a padlock, a steel shackle over a gold body with a dark keyhole, in a dark
// outline, see-through round it.
SPartColour SlotLockPixel(const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder
