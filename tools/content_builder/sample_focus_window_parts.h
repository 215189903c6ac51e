// The sample content's pictures of the unit focus window: the sizes of its labels, skill, tactic-name,
// arms and unit-mode pictures in group 134, drawn id-coded as the other battle parts.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The size a focus-window part takes in the sample content, the size the window lays it out in; 0 x 0
// for a part that is not one of them (the tactics' pictures are the banners').
SIdCodedPartSize FocusWindowPartSize(int32_t part);

}  // namespace content_builder
