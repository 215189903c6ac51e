// The separator strip of the sample content (group 50: its left end, middle and right end), which
// the dialogs, panes, lists and the council draw across their bodies: the middle is id-coded, so a
// picture still decodes into it, and each end continues the middle's dark edge and fades out toward
// the strip's outside, so the strip ends as a band rather than in two coloured blocks.
#pragma once

#include <cstdint>

#include "content_builder/sample_content.h"

namespace content_builder {

inline constexpr int32_t kSeparatorStripGroup = 50;

// The decoded UI-part archive of the separator group's parts firstPart (the left end) to lastPart
// (the right end), each of the sample's id-coded size.
Bytes BuildSeparatorGroupArchive(uint32_t firstPart, uint32_t lastPart);

}  // namespace content_builder
