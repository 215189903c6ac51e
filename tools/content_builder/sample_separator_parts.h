// The separator strip of the sample content (group 50: its left end, middle and right end), which
// the dialogs, panes, lists and the council draw across their bodies. Id-coded, the middle is coded,
// so a picture still decodes into it, and each end continues the middle's dark edge and fades out
// toward the strip's outside, so the strip ends as a band rather than in two coloured blocks. For a
// person, a thin gold line over a soft shadow through the strip's middle rows, clear above and below
// it (the captions over a separator keep their descenders off it), its ends tapering away.
#pragma once

#include <cstdint>

#include "content_builder/part_look.h"
#include "content_builder/sample_content.h"

namespace content_builder {

inline constexpr int32_t kSeparatorStripGroup = 50;

// The player's line: its rows (light gold, dark gold, shadow) and the first of them in a part of this
// height, the line in the middle of the strip (of an even height, the lower of its two middles).
inline constexpr int32_t kSeparatorLineRowNum = 3;
constexpr int32_t nSeparatorLineTop(int32_t height) { return (height - kSeparatorLineRowNum + 1) / 2; }

// The decoded UI-part archive of the separator group's parts firstPart (the left end) to lastPart
// (the right end), each of the sample's id-coded size, in look.
Bytes BuildSeparatorGroupArchive(uint32_t firstPart, uint32_t lastPart, EPartLook look);

}  // namespace content_builder
