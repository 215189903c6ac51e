// The player's pictures of the online frame buffer's image sets: the record card's bases,
// decorations, frames by class, plates and titles, and the card get scene's button pictures, each
// painted at the size it is shown at.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// What a set's images are, each kind with the size its pictures are drawn at.
enum class EOnlinePicture {
    DECORATION,  // over the whole record card (224 x 312): the avatar's medallion and corner brackets
    BASE,        // the record card's ground (224 x 312), opaque
    FRAME,       // the card's rim by the player's class (224 x 312), see-through inside
    PLATE,       // the plates under the card's name and its figures (224 x 312), see-through elsewhere
    TITLE,       // a title's ribbon (168 x 48), lettered with the title's rank
    CARD_GET,    // a button picture of the card get scene (154 x 154), opaque
};

SIdCodedPartSize OnlinePictureSize(EOnlinePicture kind);

// The pixel x, y of the kind's picture of this variant (the image's place in its set, from 0).
SPartColour OnlinePicturePixel(EOnlinePicture kind, int32_t variant, int32_t x, int32_t y);

}  // namespace content_builder
