// Campaign stages: the raw record, its handle and the table of 30, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SCampaignStageSaveData : TRawRecord<64> {};
static_assert(sizeof(SCampaignStageSaveData) == 64);

class CCampaignStage : public TRawHandle<SCampaignStageSaveData, OBJECT_KIND_CAMPAIGN_STAGE> {};

inline constexpr SRawTableForm kCampaignStageTableForm{.eKind = DATA_KIND_CAMPAIGN_STAGE, .eImage = ERawImage::NONE};

class CCampaignStageElement : public TRawTable<CCampaignStage, 30, kCampaignStageTableForm> {
public:
    CCampaignStage* pcGetCampaignStage(ECampaignStage n) { return pcGet(static_cast<uint32_t>(n)); }
    const CCampaignStage* pcGetCampaignStage(ECampaignStage n) const { return pcGet(static_cast<uint32_t>(n)); }
};
