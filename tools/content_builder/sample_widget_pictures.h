// The sample content's pictures of the widget layer beyond its UI parts: the digit sheets of the
// sprite numbers and the pictures of the still pop-up, id-coded as the UI parts are (each digit cell,
// each still a rectangle whose colour codes its number, with a darker rim).
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/part_look.h"
#include "content_builder/sample_content.h"

namespace content_builder {

// The code of digit d of a digit sheet of kind k (decoded by nDecodeIdCodedPart).
constexpr int32_t nDigitCellCode(int32_t kind, int32_t digit) { return 6100 + kind * 10 + digit; }

// RGBA8 pixels of width x height, transparent, with the rectangle (x, y, w, h) painted in the code's
// id-coded colour and a one-pixel rim.
void PaintIdCodedRect(Bytes& pixels, uint32_t width, int32_t x, int32_t y, int32_t w, int32_t h, int32_t code);

// The digit sheets (resource 1,672): a texture file of eleven sheets, each ten cells of its kind's
// size side by side: id-coded cells, or, for the player, each digit lettered light with a dark
// outline on a see-through cell, as large as its cell allows.
Bytes BuildDigitSheets(EPartLook look = EPartLook::ID_CODED);

// A pop-up still's picture (576 x 432 pixels, no header) wholly in the id-coded colour of its number.
inline constexpr uint32_t kStillWidth = 576;
inline constexpr uint32_t kStillHeight = 432;
Bytes BuildIdCodedStill(int32_t still);

// The banner flags' sheets (archive 232, decoded: a texture file of a cloth sheet and its UV sheet for
// each of the three designs, 128 x 64, two frames of 64 x 64 side by side: a dark pole and a cloth of
// marked pixels whose shade falls off to the right; the UV sheet maps each frame's pixel onto the
// 60 x 60 emblem image), the animations 229-231 (one motion, twelve facings of the two frames, 100 ms
// each, anchored at the pole's foot) and the city flags' texture 536 (a green cloth on a grey pole).
inline constexpr uint32_t kFlagSheetSide = 64;
Bytes BuildFlagSheets();
Bytes BuildFlagAnimation();
Bytes BuildSimpleFlagTexture();

// The widget layer's resources of the sample: the digit sheets (in the look given), the ten pop-up
// stills and the banner flags' sheets, animations and texture; built once per process and look.
const std::vector<SContentResource>& SampleWidgetResources(EPartLook look = EPartLook::ID_CODED);

}  // namespace content_builder
