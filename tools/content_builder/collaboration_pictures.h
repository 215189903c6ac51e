// The player's pictures of the collaboration pages: each page's portrait cards (a face in a border of
// the page's kind) and its main picture, a scene of what the page presents: the guest painter's
// gallery, the picture book open on its pages, the stage play under its curtains, the calendar's
// sheets.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The parts of the four pages: portraits then the main picture, 5208 to 5238.
inline constexpr int32_t kCollaborationPictureFirst = 5208;
inline constexpr int32_t kCollaborationPictureLast = 5238;
// The page view's main picture and the character list's card, at the sizes the page lays them.
inline constexpr SIdCodedPartSize kCollaborationMainSize{976, 276};
inline constexpr SIdCodedPartSize kCollaborationPortraitSize{186, 262};

// The size of a collaboration page's part in both sets; 0 x 0 for any other part.
SIdCodedPartSize CollaborationPartSize(int32_t part);

// A collaboration picture's pixel (part at its CollaborationPartSize): opaque everywhere.
SPartColour CollaborationPicturePixel(int32_t part, int32_t x, int32_t y);

}  // namespace content_builder
