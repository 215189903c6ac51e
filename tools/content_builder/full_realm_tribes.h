// The full realm's second foreign tribe, which has no army out when the game begins and may come out
// in the forces' cities of its lands, and the tribes' appearance table (resource 1677) that gives
// each tribe its chance of coming out in each season.
#pragma once

#include <cstdint>

#include "content_builder/link_file_writer.h"
#include "content_builder/scenario_builder.h"

namespace content_builder {

// The appearance table: 24 bytes, a row of four seasons' chances (percent) for each foreign force
// 0..5.
inline constexpr uint32_t kTribeAppearanceResourceId = 1677;
inline constexpr uint32_t kTribeAppearanceBytes = 24;
Bytes BuildTribeAppearanceResource();

// The tribe that may come out: tribe, foreign city, district, force and army slot 1, at home with
// its sovereign and two officers of its own (numbered after the realm's people); its lands are the
// cities of the realm's last district. Written after the realm's people and the first tribe.
inline constexpr int32_t kAppearingTribe = 1;
void FillAppearingTribe(CScenarioBuilder& builder);

}  // namespace content_builder
