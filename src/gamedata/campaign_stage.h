// Campaign stages: the record (the stage's officer, name, grade, joining officers and the stages it
// opens), its handle and the table of 30, taken from the scenario and never saved.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"
#include "gamedata/realm/city_kinds.h"

struct SCampaignStageSaveData : TRawRecord<64> {
    static constexpr SRawField kPerson = RawSignedBits(0, 24, 13);
    static constexpr SRawBytes kName = RawBytes(3, 17);
    static constexpr SRawField kGrade = RawI8(20);
    static constexpr SRawArray kJoinPerson = RawArray(RawI32(24), 5);
    static constexpr SRawArray kNextStage = RawArray(RawI8(44), 2);
};
static_assert(sizeof(SCampaignStageSaveData) == 64);

class CCampaignStage : public TRawHandle<SCampaignStageSaveData, OBJECT_KIND_CAMPAIGN_STAGE> {
public:
    using S = SCampaignStageSaveData;
    // Only stage numbers below this count as stages opened by a clear.
    static constexpr int32_t kOpenableStageNum = 15;

    constexpr CCampaignStage() = default;

    EPerson eGetPerson() const { return static_cast<EPerson>(m_pRecord->nGet<S::kPerson>()); }
    // The stage's name, read within its field even without a terminator.
    const char* strGetName() const { return strGetRecordText(m_pRecord->pbyGet<S::kName>(), S::kName.uiLength); }
    // 1..5; another value gives no after-battle bonus. The stage panel shows as many mission slots.
    int32_t nGetGrade() const { return m_pRecord->nGet<S::kGrade>(); }
    // Joining officer i; 0 for i of 5 or more.
    EPerson eGetJoinPerson(uint32_t i) const { return static_cast<EPerson>(m_pRecord->nGetAt<S::kJoinPerson>(i)); }
    // Stage i opened by clearing this one (-1 none); 0 for i of 2 or more.
    ECampaignStage eGetNextStage(uint32_t i) const {
        return static_cast<ECampaignStage>(m_pRecord->nGetAt<S::kNextStage>(i));
    }
};

// Not saved: the stages always come from the scenario.
inline constexpr SRawTableForm kCampaignStageTableForm{
    .eKind = DATA_KIND_CAMPAIGN_STAGE, .eImage = ERawImage::NONE, .bSaveFile = false};

class CCampaignStageElement : public TRawTable<CCampaignStage, 30, kCampaignStageTableForm> {
public:
    CCampaignStage* pcGetCampaignStage(ECampaignStage n) { return pcGet(static_cast<uint32_t>(n)); }
    const CCampaignStage* pcGetCampaignStage(ECampaignStage n) const { return pcGet(static_cast<uint32_t>(n)); }
};
using SCampaignStageElementBackup = CCampaignStageElement::SBackup;
