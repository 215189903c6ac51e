// Scrambled pieces of the save image.
#include "gamedata/image_piece.h"

#include <cstring>

#include "gamedata/scrambler.h"

uint32_t uiSaveImagePiece(uint8_t* out, const void* source, uint32_t bytes) {
    if (out == nullptr || source == nullptr) {
        return 0;
    }
    std::memcpy(out, source, bytes);
    // Runs on the copy, so the live data stays readable while the image is built.
    EncodeMemoryKeepSize(kSaveImageKey, out, bytes);
    return bytes;
}

uint32_t uiLoadImagePiece(void* destination, const uint8_t* in, uint32_t bytes) {
    if (destination == nullptr || in == nullptr) {
        return 0;
    }
    std::memcpy(destination, in, bytes);
    // Needs the key that uiSaveImagePiece used. The size is the same both ways, so the returned
    // count steps through the image alike.
    DecodeMemoryKeepSize(kSaveImageKey, destination, bytes);
    return bytes;
}
