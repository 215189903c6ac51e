// The battle's route arrow pictures drawn for a person: for each of the sixteen route pictures an
// arrow pointing the way of its step, pale gold for a safe step and red for a dangerous one, with a
// dark rim. Each picture holds the effect's two keys side by side: the arrow bright, then dimmed, so
// that it pulses as it moves along the route.
#pragma once

#include <cstdint>

namespace content_builder {

// The log2 sides of a route picture; false for a kind that is no route picture.
bool bRouteArrowPictureSize(int32_t kind, uint32_t* log2Width, uint32_t* log2Height);
// A pixel of the kind's picture (0xAARRGGBB), x across the whole picture (both keys); 0 (clear) for a
// kind that is no route picture.
uint32_t dwRouteArrowPixel(int32_t kind, uint32_t x, uint32_t y);

}  // namespace content_builder
