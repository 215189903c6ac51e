// The sample content's drawn UI-part groups of the promotion's screens: the house pictures of the
// house choice, the candidate cards' plate, the selection dialogs' frame, the training cards' frame and
// title bar, the result sheet's radar ground and overlay, its panel's bars, success frame and rule, and
// the troop-arm icons; painted so that a person sees framed cards, houses and a chart.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/id_coded_parts.h"
#include "content_builder/part_look.h"
#include "content_builder/sample_content.h"

namespace content_builder {

// The groups written, by number.
inline constexpr int32_t kPromotionPartGroups[] = {52, 65, 245, 246, 247, 248, 335};

// The house choice's pictures, one a button (0-4; 148 x 160): the name of its kind in the player's set,
// the construction window's name of that kind (null for another button), and its pixel x, y in look.
const char* pcOfferedHouseName(int32_t button);
SPartColour OfferedHousePixel(int32_t button, EPartLook look, int32_t x, int32_t y);

// The decoded UI-part archive of one of those groups in look (empty for another group): the house
// pictures differ by look (the id-coded set's five colours, the player's named buildings), the rest
// are the same in both.
Bytes BuildPromotionPartArchive(int32_t group, EPartLook look = EPartLook::ID_CODED);

// One archive per group, at the archive its named row of the group table names; built once per
// process and look.
const std::vector<SContentResource>& SamplePromotionPartResources(EPartLook look = EPartLook::ID_CODED);

}  // namespace content_builder
