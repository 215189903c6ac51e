// The sample content's battle pictures: the sizes of the battle's UI parts (the command bar, its face
// buttons and plan button, the end reasons and the cut-ins' captions, strokes and frames), drawn
// id-coded as the other UI parts, and the cut-ins' stills at their real sizes.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/id_coded_parts.h"
#include "content_builder/part_look.h"
#include "content_builder/sample_content.h"

namespace content_builder {

// The size a battle part takes in the sample content; 0 x 0 for a part that is not one of them.
SIdCodedPartSize BattlePartSize(int32_t part);

// The opening cut-in's still.
inline constexpr uint32_t kOpeningStill = 421;

// The stills of the cut-ins (archives 415-421): the arrest, the death, the lose, draw and win pictures,
// the retreat's wide picture and the opening, each a framed field of its cut-in's colour with a band
// across it; in the player's look the tutorial duel's page is the lettered one and the opening an army
// drawn up under its banners.
std::vector<SContentResource> SampleBattleStillResources(EPartLook look);

// A still of the same kind for archive, width x height, its field of colour rgb (for pictures the
// sample does not hold, such as the tactic cut-ins' stills).
SContentResource SampleStillResource(uint32_t archive, uint32_t width, uint32_t height, const uint8_t (&rgb)[3]);

}  // namespace content_builder
