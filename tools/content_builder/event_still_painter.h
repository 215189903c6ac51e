// The player's event stills: the pictures the message window and the event scenes show over a
// narration (a force's fall, a research's reward, the realm's events), painted as scenes of the realm
// in the still sizes the background loader reads (uncompressed rows of 32-bit pixels): a castle on its
// hill by day, a fallen castle burning at dusk, a scholar's study, a field of banners before a
// battle, a palace hall, a grave mourned at dusk; the colours and the lie of the land varied by the picture's number.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "content_builder/sample_content.h"

namespace content_builder {

enum class EEventScene : uint32_t { CASTLE, FALLEN_CASTLE, STUDY, BANNERS, HALL, MOURNING };

// The scene of a still picture (a resource id of the event stills' runs): the general-purpose stills'
// by their kinds (an officer's death mourned at his grave, a research's drill of troops or its study),
// the others by number.
EEventScene EventSceneOfPicture(uint32_t picture);


// The size the program reads picture at, where it is one of the painted stills' runs; false for none.
bool bEventStillSize(uint32_t picture, uint32_t* width, uint32_t* height);

// The picture's pixels, R, G, B, A bytes row by row from the top, at width x height.
Bytes EventStillPixels(uint32_t picture, uint32_t width, uint32_t height);

// The pixels of a picture of scene, as EventStillPixels paints them, its colours and the lie of its
// land those of picture's number.
Bytes EventScenePixels(EEventScene scene, uint32_t picture, uint32_t width, uint32_t height);

// The event stills as resources: the event-sized (576 x 432), small (400 x 224), pop-up (576 x 432)
// and full-screen (1280 x 720) still pictures, but those of a resource id taken(id) says another
// resource holds.
std::vector<SContentResource> EventStillResources(const std::function<bool(uint32_t)>& taken);

}  // namespace content_builder
