// The picture frame shape of the sample content (group 53, parts 592-600): the nine-part shape a
// face or picture is composed over and cut to, painted opaque black, so that a face added over it
// (the image lists' and the war council's face buttons add the face to the shape where the shape is
// opaque) shows its own colours rather than the shape's.
#pragma once

#include <cstdint>

#include "content_builder/sample_content.h"

namespace content_builder {

inline constexpr int32_t kFrameShapeGroup = 53;

// The decoded UI-part archive of the shape's nine pieces firstPart..lastPart, each of the sample's
// frame size.
Bytes BuildFrameShapeArchive(uint32_t firstPart, uint32_t lastPart);

}  // namespace content_builder
