// The sample content's drawn UI-part groups of the promotion's screens: the house pictures of the
// house choice, the candidate cards' plate, the selection dialogs' frame, the training cards' frame and
// title bar, the result sheet's radar ground and overlay, its panel's bars, success frame and rule, and
// the troop-arm icons; painted so that a person sees framed cards, houses and a chart.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/sample_content.h"

namespace content_builder {

// The groups written, by number.
inline constexpr int32_t kPromotionPartGroups[] = {52, 65, 245, 246, 247, 248, 335};

// The decoded UI-part archive of one of those groups (empty for another group).
Bytes BuildPromotionPartArchive(int32_t group);

// One archive per group, at the archive its named row of the group table names; built once per
// process.
const std::vector<SContentResource>& SamplePromotionPartResources();

}  // namespace content_builder
