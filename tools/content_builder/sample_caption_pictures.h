// The dialogs' caption pictures of the sample content (group 83, captions 0 to 78; group 88, captions
// 79 to 121; the end of group 107, captions 122 to 139; groups 287 and 288, captions 140 to 166; group 341,
// captions 167 to 171): each caption a dark plate in a gold rim
// lettered with its title from the outline font, so that a person reads which dialog is open; a
// caption no screen of the program draws stays an id-coded rectangle, as do group 107's other pictures
// but the player's rarity frames.
#pragma once

#include <cstdint>

#include "content_builder/part_look.h"
#include "content_builder/sample_content.h"

namespace content_builder {

inline constexpr int32_t kCaptionGroup = 83;

// The title (Shift-JIS) the sample letters on caption id (the dialogs' caption number) in the look:
// the id-coded look's in Japanese, the player's in English; null for a caption it leaves id-coded
// (which, where the other look letters it, stays at the plate's size).
const char* pcSampleCaptionTitle(int32_t caption, EPartLook look = EPartLook::ID_CODED);

// Whether the sample letters captions of the group (83, 88, 107, 287, 288 or 341).
bool bIsSampleCaptionGroup(int32_t group);
// The decoded UI-part archive of such a group (its row in the widget layer's table, or the game's): the lettered
// captions at the plate's size, the others id-coded but, in the player's look, the cards' rarity frames
// of group 107 (card_frame_pictures.h); built once per process, group and look, empty for any other
// group. Without the outline font the plates stay unlettered.
const Bytes& CaptionGroupArchive(int32_t group = kCaptionGroup, EPartLook look = EPartLook::ID_CODED);

}  // namespace content_builder
