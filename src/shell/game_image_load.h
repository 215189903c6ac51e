// Loading a game image read from a save slot into the game in memory: the image's own checks first,
// then its scenario, then the image; a refusal at any step leaves the game in memory as it was.
#pragma once

#include <cstdint>

// Loads the size bytes of a save slot's game image. Refused at once (nothing touched) when the bytes
// alone show it is no game image: shorter than any image, a wrong title identifier or version, or a
// save header whose scenario disagrees with the image's scenario header, or, for an image of the
// scenario in force, a layout the counts in force refuse. Otherwise the game in
// memory is kept as an image, the scenario the image names is loaded (so that the counted tables
// have the counts the image was saved with) and the image over it. When the scenario or the image
// is refused, the kept image is put back with its scenario: the game in memory is as before, byte
// for byte, and bound. True when the image was loaded; the game data is then to be re-bound
// (CGameData::Initialize) before it is played.
bool bLoadGameImageFromSave(const uint8_t* image, uint32_t size);
