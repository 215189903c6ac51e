// The player's page of the tutorial battle's first duel: how the duel's cards are played, in words,
// on a panel the duel screen shows before the first round.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/sample_content.h"

namespace content_builder {

// The page's resource (the duel screen's tutorial still) and its size.
inline constexpr uint32_t kDuelPagePicture = 751;
inline constexpr int32_t kDuelPageWidth = 780;
inline constexpr int32_t kDuelPageHeight = 572;

// The page's lines, title first, in the order they stand.
const std::vector<const char*>& DuelPageLines();

// The page, RGBA, kDuelPageWidth x kDuelPageHeight, rows top first.
Bytes DuelPagePixels();

// The page as the program reads its stills: a texture file (BC1, the page at its top left) in an
// archive.
SContentResource DuelPageResource();

}  // namespace content_builder
