// The sample content's event map: the map picture (the country as the country map draws it, without
// the cities' marks) and the UI parts of its group: the name plate, the point strip, and the cities'
// tint masks at their areas' sizes (in the player's set each city's territory).
#pragma once

#include <vector>

#include "content_builder/sample_content.h"

namespace content_builder {

// The map picture's texture file: 2048 x 1024, whose 1280 x 720 corner is the map.
Bytes BuildEventMapPicture();

// The decoded archive of the map's UI-part group in a look.
Bytes BuildEventMapGroupArchive(EPartLook look);
// The map picture and the archive of the map's UI-part group.
std::vector<SContentResource> SampleEventMapResources(EPartLook look = EPartLook::ID_CODED);

}  // namespace content_builder
