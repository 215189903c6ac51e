// The dialogs' caption pictures of the sample content (group 83, captions 0 to 78): each caption a dark
// plate in a gold rim lettered with its title from the outline font, so that a person reads which
// dialog is open; a caption no screen of the program draws stays an id-coded rectangle.
#pragma once

#include <cstdint>

#include "content_builder/sample_content.h"

namespace content_builder {

inline constexpr int32_t kCaptionGroup = 83;

// The title (Shift-JIS) the sample letters on caption id of group 83; null for a caption it leaves
// id-coded.
const char* pcSampleCaptionTitle(int32_t caption);

// The decoded UI-part archive of group 83 (its row in the widget layer's table; caption 0 is its first
// part): the lettered captions at the plate's size, the others id-coded; built once per process.
// Without the outline font the plates stay unlettered.
const Bytes& CaptionGroupArchive();

}  // namespace content_builder
