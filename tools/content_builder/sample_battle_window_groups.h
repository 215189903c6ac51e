// The sample content's pictures of the battle windows' own UI-part groups: the mini-map window's frame
// (259, which the council and the deployment scene draw too), the overall-information window's
// background (260), the unit window's boxes (85) and the fort and headquarters panels' pieces (319);
// each id-coded in the size its window lays it out.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/id_coded_parts.h"
#include "content_builder/sample_content.h"

namespace content_builder {

// The groups written, by number.
inline constexpr int32_t kBattleWindowGroups[] = {259, 260, 85, 319};

// The size a part of those groups takes in the sample (16 x 8 for a part no window draws).
SIdCodedPartSize BattleWindowPartSize(int32_t part);

// The group of those holding part; -1 for a part of none.
int32_t nBattleWindowGroupOf(int32_t part);

// The decoded archive of one of those groups in look; empty for another group.
Bytes BuildBattleWindowGroupArchive(int32_t group, EPartLook look);

// One archive per group, at the archive its row of the group table names.
std::vector<SContentResource> SampleBattleWindowGroupResources(EPartLook look = EPartLook::ID_CODED);

}  // namespace content_builder
