// The sample content's pictures of the widget layer beyond its UI parts: the digit sheets of the
// sprite numbers, id-coded as the UI parts are (each digit cell a rectangle whose colour codes its
// kind and digit, with a darker rim).
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/sample_content.h"

namespace content_builder {

// The code of digit d of a digit sheet of kind k (decoded by nDecodeIdCodedPart).
constexpr int32_t nDigitCellCode(int32_t kind, int32_t digit) { return 6100 + kind * 10 + digit; }

// RGBA8 pixels of width x height, transparent, with the rectangle (x, y, w, h) painted in the code's
// id-coded colour and a one-pixel rim.
void PaintIdCodedRect(Bytes& pixels, uint32_t width, int32_t x, int32_t y, int32_t w, int32_t h, int32_t code);

// The digit sheets (resource 1,672): a texture file of eleven sheets, each ten cells of its kind's
// size side by side.
Bytes BuildDigitSheets();

// The widget layer's resources of the sample.
std::vector<SContentResource> SampleWidgetResources();

}  // namespace content_builder
