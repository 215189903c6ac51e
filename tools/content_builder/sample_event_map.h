// The sample content's event map: the map picture (sea, and each city's area as land a little lighter
// from city to city) and the UI parts of its group, id-coded: the name plate, the point strip, and the
// cities' tint masks.
#pragma once

#include <vector>

#include "content_builder/sample_content.h"

namespace content_builder {

// The map picture's texture file: 2048 x 1024, whose 1280 x 720 corner is the map.
Bytes BuildEventMapPicture();

// The map picture and the archive of the map's UI-part group.
std::vector<SContentResource> SampleEventMapResources(EPartLook look = EPartLook::ID_CODED);

}  // namespace content_builder
