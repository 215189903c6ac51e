// The player's pictures of the six provinces the expedition's destination buttons show: each a small
// map of the land, the province's own country in its full colours inside a gold border and the rest of
// the land and the sea dimmed, so that a player tells the provinces apart by where they lie.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The first province's picture (province p's is kProvincePictureFirst + p) and the number of
// provinces; the pictures' size, the button's picture region they are stretched over.
inline constexpr int32_t kProvincePictureFirst = 1534;
inline constexpr int32_t kProvinceNum = 6;
inline constexpr int32_t kProvincePictureLast = kProvincePictureFirst + kProvinceNum - 1;
inline constexpr SIdCodedPartSize kProvincePictureSize{308, 140};
// The rows at the picture's foot left clear: the button letters its caption from 5 rows above the
// picture's end (the caption from 141 of the button, the picture from 6 to 146), so the picture's land
// ends a row above the letters and they stand on the button's own paper; its rim closes above them.
inline constexpr int32_t kProvincePictureCaptionRows = 6;

// The border drawn round the province's own land.
inline constexpr SPartColour kProvinceBorderColour{236, 196, 92, 255};

// The pixel x, y of province's picture at this size (a province out of 0 to 5 shows the land dimmed
// all over).
SPartColour ProvincePicturePixel(int32_t province, const SIdCodedPartSize& size, int32_t x, int32_t y);

// The share (0 to 255) of pixel x, y of the picture at this size that is the province's own land.
uint8_t byProvinceShare(int32_t province, const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder
