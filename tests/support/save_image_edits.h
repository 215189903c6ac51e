// Edits of saves for tests: an image edited and sealed anew, as if the game had saved the edited
// bytes (for the edits that must reach the checks past the seal, its size and byte sum), and damage
// as a failing medium might do it.
#pragma once

#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/image_piece.h"
#include "gamedata/save_header.h"

namespace testsupport {

// Seals the image again with the size its header records.
inline void ResealSaveImage(uint8_t* image) {
    SSaveHeader header;
    uiLoadImagePiece(&header, image + CGameData::kSaveHeaderOffset, sizeof(header));
    CGameData::SealSaveImage(image, header.uiGet<SSaveHeader::kFileSize>());
}

// Raises the two bytes at bytes by one each (modulo 256): each changes the byte sum by +1 or -255,
// so the two never cancel out.
inline void DamageTwoBytes(uint8_t* bytes) {
    ++bytes[0];
    ++bytes[1];
}

}  // namespace testsupport
