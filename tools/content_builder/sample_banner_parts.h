// The sample content's tactic-banner pictures: the sizes of the banner's plates, face frame and the
// tactics' pictures, drawn id-coded as the other battle parts.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The size a tactic-banner part takes in the sample content; 0 x 0 for a part that is not one of them.
SIdCodedPartSize BannerPartSize(int32_t part);

}  // namespace content_builder
