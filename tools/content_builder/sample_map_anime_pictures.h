// The sample content's drawn pictures of the map animations and the town: the map war's band, name
// plates and "VS" emblem, the secret-plan animation's bursts, strokes, bands, plates, labels, title
// glyphs, banner sheet and panel, the town's cloud and its shadow, its walkers and birds, and the
// marching army's figure (its cloth in the colour key the march recolours), each painted so that a
// person sees what it is.
#pragma once

#include <cstdint>

#include "content_builder/sample_content.h"

namespace content_builder {

// Whether the sample draws UI-part group group's pictures here (the map war's 80 and 138, the secret
// plan's 321, 322 and 323, the town's clouds 148).
bool bIsDrawnMapAnimeGroup(int32_t group);

// The decoded UI-part archive of such a group, its parts firstPart to lastPart.
Bytes BuildDrawnMapAnimeGroupArchive(uint32_t firstPart, uint32_t lastPart);

// The city figure set's picture (archive 29, undecoded texture file of 32 x 32): four 16 x 16 cells,
// each a soldier with a spear whose tunic lies in the march's colour key (red and blue 96 or more,
// green at most 128), the cells of the right half a step further in the walk.
Bytes BuildArmyFigurePicture();

// A foreign tribe's figure on the force map (city figure entries 10-15, archives 1697-1702; tribe 0
// to 5): the same four cells as the army's soldier, in the tribe's own tunic and fur cap.
Bytes BuildTribeFigurePicture(int32_t tribe);

// A town walker's picture (city figure entry 1-9, archives 30-38; undecoded texture file of
// 64 x 64): two frames of kWalkerFrameWidth x kWalkerFrameHeight side by side, a person of the
// entry's kind (merchant, craftsman, farmer, traveller, soldier, official) in the two halves of a
// stride.
inline constexpr int32_t kWalkerFrameWidth = 32;
inline constexpr int32_t kWalkerFrameHeight = 64;
Bytes BuildWalkerPicture(int32_t entry);

// The bird sheet (resource 1671, undecoded texture file of 512 x 64): eight 36 x 36 frames of a
// bird's wing beat in its top row.
Bytes BuildBirdSheet();

}  // namespace content_builder
