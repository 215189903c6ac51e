// The player's pictures of the controller's buttons that the texts' key-guide codes show: a face
// button's disc, a shoulder button's rounded bar, the small + and - buttons, the sticks and the cross
// keys, each a dark body in a light outline with its letter in light ink, see-through round it.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The shape of a button picture, as the player's table writes it in a key-guide part's state letter.
enum class EKeyShape : char {
    FACE = 'f',              // a face button (A, B, X, Y): a disc
    SHOULDER = 's',          // a shoulder button (L, R, ZL, ZR): a bar with rounded ends
    SMALL = 'm',             // the small + and - buttons: a smaller disc
    STICK = 't',             // a stick: a ring round the stick's top
    STICK_PRESS = 'k',       // a stick pressed in: its top lit gold inside the ring
    CROSS = 'c',             // the cross keys, every arm lit
    CROSS_UP_DOWN = 'v',     // the cross keys, the up and down arms lit
    CROSS_LEFT_RIGHT = 'h',  // the cross keys, the left and right arms lit
    CROSS_UP = 'u',          // the cross keys, the up arm lit
    CROSS_DOWN = 'd',        // the cross keys, the down arm lit
};

// Whether letter names a shape of EKeyShape.
bool isKeyShape(char letter);

// The area a button picture letters its label in (x, y, width, height within the part); empty for the
// cross keys, which carry no letter.
struct SKeyLetterArea {
    int32_t nX;
    int32_t nY;
    int32_t nWidth;
    int32_t nHeight;
};
SKeyLetterArea KeyLetterArea(EKeyShape shape, const SIdCodedPartSize& size);

// The picture's pixel x, y in a part of this size; letters is the label's coverage over the part (width x
// height bytes, 0 to 255, inside the letter area; empty for none).
SPartColour KeyButtonPixel(EKeyShape shape, const std::vector<uint8_t>& letters, const SIdCodedPartSize& size,
                           int32_t x, int32_t y);

}  // namespace content_builder
