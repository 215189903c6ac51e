// One scrambled piece of the save image: copied out of live data and scrambled in the image, or
// copied back and unscrambled in place. An image and the live data never overlap, so the pieces are
// plain copies.
#pragma once

#include <cstdint>

// Copies bytes from source to out and scrambles the copy with the save image's key; source is not
// changed. Returns bytes; nothing is done and 0 returned when out or source is null.
uint32_t uiSaveImagePiece(uint8_t* out, const void* source, uint32_t bytes);
// Copies bytes from in over destination and unscrambles them there; in is not changed. Returns bytes;
// nothing is done and 0 returned when in or destination is null.
uint32_t uiLoadImagePiece(void* destination, const uint8_t* in, uint32_t bytes);
