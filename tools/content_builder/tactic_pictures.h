// The player's pictures of the tactics, one of each kind a tactic number: its name strip (the unit
// focus window's tactic row) and its banner picture (the tactic banner and the focus window's
// tactic picture), each lettered with the tactic's name, the banner in the colour of the arms that
// use the tactic (foot red, horse green, bow blue). A number past the catalogue's tactics is a
// plain strip.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The first parts of the two kinds and the number of tactics each holds.
constexpr int32_t kFirstTacticNamePart = 2701;
constexpr int32_t kFirstTacticPicturePart = 2810;
constexpr int32_t kTacticPictureCount = 109;

bool bIsTacticPicturePart(int32_t part);
SPartColour TacticPicturePixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);
// The lettering (coverage, size.uiWidth x size.uiHeight) of the tactic's name on part; empty for a
// tactic without a name. For the tests.
std::vector<uint8_t> TacticPictureLettering(int32_t part, const SIdCodedPartSize& size);

}  // namespace content_builder
