// The sample's promoted-officer content: the tuning values of the promotion, its trainings and
// expeditions, the reserved officer slots left free, the two instructors, the training and expedition
// records. Made by rule, the same on every run.
#pragma once

#include <span>

#include "content_builder/sample_content.h"
#include "content_builder/scenario_builder.h"

namespace content_builder {

// The promotion's tuning values, each parameter once and in ascending order; none of them is in the
// sample's main table.
std::span<const SAdjustParamValue> GetPromotionAdjustParamTable();

// Slots 750..785 free (dead, nobody), the instructors 1350 and 1353 named (out of play), eighteen
// trainings over the six grades (0..14 and 25..27, those a senior can lead) and twelve expedition
// events of the three types in every province.
void FillPromotionRecords(CScenarioBuilder& builder);

}  // namespace content_builder
