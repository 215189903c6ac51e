// The foreign tribes' start of a game: the table of their appearance chances.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// The appearance table: for each foreign force 0..5 a row of four seasons' chances (percent) of its
// army coming out at random, kept for the whole run.
inline constexpr uint32_t kForeignerAppearResource = 1677;
inline constexpr int32_t kForeignerAppearForces = 6;
inline constexpr int32_t kForeignerAppearSeasons = 4;
inline constexpr uint32_t kForeignerAppearTableBytes = 24;

// Fills the appearance table from resource 1677; called once by the strategy game loop before the
// first turn. A missing resource leaves every chance at 0; a short one gives its bytes and zeros
// after them.
void ForeignerInitialise();
// Fills the table from size bytes at bytes (null: none): the first 24 bytes, zeros past the end.
void SetForeignerAppearTable(const uint8_t* bytes, uint32_t size);
// The chance (percent) of foreign force ff coming out in season; 0 outside 0..5 and 0..3.
int32_t nGetForeignerAppearRate(EForeignerForce ff, int32_t season);
