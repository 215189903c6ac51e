// The player's face mask of the battle's unit icons and of the deployment's officer rows (2386): the
// screens copy it into a face's image and add the officer's face over it weighted by its alpha, so
// the mask is black where the face shows, its corners rounded and its edge soft, and see-through
// round it, so that no panel's colour washes the face out and its corners do not show square.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

inline constexpr int32_t kFaceMaskPart = 2386;

// The mask's pixel x, y at this size.
SPartColour FaceMaskPixel(const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder
