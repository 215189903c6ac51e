// The sample content's unit-icon pictures: the sizes of the icon's frames, signs and plates, and the
// face frame's dark window that the face is added onto.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The size a unit-icon part takes in the sample content; 0 x 0 for a part that is not one of them.
SIdCodedPartSize UnitIconPartSize(int32_t part);

// Whether the pixel (x, y) of a part of this size is inside the face frame's window: the face frame is
// drawn as an id-coded rim two pixels wide around an opaque black inside, since the face is added onto
// it and a bright inside would wash the face out.
bool bIsUnitIconFaceWindow(int32_t part, SIdCodedPartSize size, int32_t x, int32_t y);

}  // namespace content_builder
