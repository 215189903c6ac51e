// The sample campaign's stage resources: the unit entries (1708) and battle settings (1709) of its
// 15 stages, and the deployment records of the battlefields (1707); its stage and bond records in the
// scenario.
#pragma once

#include <vector>

#include "content_builder/sample_content.h"

namespace content_builder {

inline constexpr int32_t kSampleCampaignStageNum = 15;

std::vector<SContentResource> BuildSampleCampaignStages();

class CScenarioBuilder;
// The 15 stage records and the 50 bonds, over officers 0 to 15 (officers of the sample and of the full
// realm alike).
void FillCampaignRecords(CScenarioBuilder& builder);

}  // namespace content_builder
