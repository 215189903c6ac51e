// The dialogs' focus frame of the sample content (group 235, parts 769-777): a nine-part frame drawn
// over the focused control's row, painted as the wide band's own edge is (its dark outline and gold
// rim, three pixels wide) and see-through inside, so that where the frame stands at the ends of a
// dialog's band it reads as the band's end rather than as coloured strips.
#pragma once

#include <cstdint>

#include "content_builder/sample_content.h"

namespace content_builder {

inline constexpr int32_t kDialogFocusFrameGroup = 235;

// The decoded UI-part archive of the focus frame's nine pieces firstPart..lastPart, each of the
// sample's frame size.
Bytes BuildDialogFocusFrameArchive(uint32_t firstPart, uint32_t lastPart);

}  // namespace content_builder
