// The online frame buffer's seven image sets of the sample content (resources 364-368, 614 and 635):
// "LINK" image files whose images all lie on one texture of the set. In the id-coded look each image
// is an id-coded picture (its colour codes kOnlineImageCodeBase + its image number, with a darker
// rim) that tests read back; in the player's each is painted for a person at the size it is shown at
// (online_image_pictures.h).
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/part_look.h"
#include "content_builder/sample_content.h"

namespace content_builder {

// The id code of image number 0; image number n is coded kOnlineImageCodeBase + n.
constexpr int32_t kOnlineImageCodeBase = 7800;
// The size of every image of the id-coded sets.
constexpr uint16_t kOnlineImageWidth = 14;
constexpr uint16_t kOnlineImageHeight = 19;

// The set of resource id holding images first..last: one texture, the images in rows of cells one
// pixel larger on every side; hollow images are their rims only (transparent inside).
Bytes BuildOnlineImageSet(uint32_t first, uint32_t last, bool hollow = false);
// The seven sets in the look.
std::vector<SContentResource> SampleOnlineImageSetResources(EPartLook look = EPartLook::ID_CODED);

}  // namespace content_builder
