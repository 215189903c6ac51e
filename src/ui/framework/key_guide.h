// Key guides: the twenty two-byte codes that stand in a text for controller-button pictures, and the
// UI part that pictures each.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

class CQuorSurface;

// The UI-part group that holds the key-guide pictures.
inline constexpr int32_t kKeyGuidePartGroup = 249;

// code (lead byte high) is 0x875F-0x8770 or 0x8773-0x8774.
bool isKeyGuide(uint16_t code);
// The UI part of a key-guide code; -1 for any other code.
int32_t nGetKeyGuidePart(uint16_t code);
// The picture's surface and rectangle (through src) from the parts manager, and through units its
// width in half-width cells at the font's height, (2 x width) / height, when the height is positive.
// Null when the code is no key guide or its part is not loaded.
CQuorSurface* pGetKeyGuideSurface(uint16_t code, uint32_t* units, CREGION* src);
