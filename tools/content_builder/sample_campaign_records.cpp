// The sample campaign's records in the scenario: the 15 stages (their leading officer, invented name,
// ranks 1 to 5, the officers joining by each of the three missions, four officers of the sample left
// to the cards, and the stages a clear opens) and the 50 named bonds over the sample officers (up to
// three conditions on the campaign officer's abilities or skills).
#include <cstdint>
#include <iterator>

#include "content_builder/campaign_stage_content.h"
#include "content_builder/catalogue_names.h"
#include "content_builder/sample_records.h"
#include "content_builder/scenario_builder.h"
#include "gamedata/campaign_stage.h"
#include "gamedata/kizuna.h"

namespace content_builder {

namespace {

constexpr int32_t kBondNum = 50;
static_assert(std::size(kBondNames) == kBondNum && std::size(kCampaignStageNames) == kSampleCampaignStageNum);
constexpr int32_t kJoinNum = 3;
// The stages' joining officers come from the first twelve officers of the sample; the last four join
// no stage and are the cards a first win can still give.
constexpr int32_t kJoiningOfficerNum = 12;
// The bonds' condition kinds: the four abilities, then a skill.
constexpr int32_t kKindAbilityNum = 4;
constexpr int32_t kKindSkill = 4;

}  // namespace

void FillCampaignRecords(CScenarioBuilder& builder)
{
    using S = SCampaignStageSaveData;
    for (int32_t stage = 0; stage < kSampleCampaignStageNum; ++stage) {
        builder.EditRecord<S>(DATA_KIND_CAMPAIGN_STAGE, static_cast<uint32_t>(stage), [&](S& r) {
            r.Set<S::kPerson>(stage % static_cast<int32_t>(kSampleOfficerNum));
            PutText(r.pbyGet<S::kName>(), S::kName.uiLength, kCampaignStageNames[stage].pszName);
            r.Set<S::kGrade>(1 + stage / 3);
            for (uint32_t k = 0; k < 5; ++k) {
                const int32_t joining = static_cast<int32_t>(k) < kJoinNum
                                            ? (stage * kJoinNum + static_cast<int32_t>(k)) % kJoiningOfficerNum
                                            : kNone;
                r.SetAt<S::kJoinPerson>(k, joining);
            }
            // Each stage opens the next one and, every third stage, the one after it.
            r.SetAt<S::kNextStage>(0, stage + 1 < kSampleCampaignStageNum ? stage + 1 : kNone);
            r.SetAt<S::kNextStage>(1, stage % 3 == 0 && stage + 2 < kSampleCampaignStageNum ? stage + 2 : kNone);
        });
    }
    using K = SKizunaSaveData;
    for (int32_t bond = 0; bond < kBondNum; ++bond) {
        builder.EditRecord<K>(DATA_KIND_KIZUNA, static_cast<uint32_t>(bond), [&](K& r) {
            r.Set<K::kNumber>(bond);
            PutText(r.pbyGet<K::kName>(), K::kName.uiLength, kBondNames[bond].pszName);
            // One to three conditions: abilities at rising thresholds, every fifth bond a skill first.
            const uint32_t conditions = 1 + static_cast<uint32_t>(bond % 3);
            for (uint32_t i = 0; i < K::kParamNum; ++i) {
                const bool used = i < conditions;
                const bool skill = used && i == 0 && bond % 5 == 4;
                r.SetAt<K::kParamKind>(i, !used ? kNone : skill ? kKindSkill : (bond + static_cast<int32_t>(i)) % kKindAbilityNum);
                r.SetAt<K::kParamValue>(i, used && !skill ? 40 + (bond * 7 + static_cast<int32_t>(i) * 11) % 50 : 0);
                r.SetAt<K::kSkill>(i, skill ? bond % 18 : kNone);
            }
            // Two to five officers of the sample.
            const uint32_t officers = 2 + static_cast<uint32_t>(bond % 4);
            for (uint32_t k = 0; k < K::kPersonNum; ++k) {
                r.SetAt<K::kPerson>(k, k < officers ? (bond + static_cast<int32_t>(k) * 3) % static_cast<int32_t>(kSampleOfficerNum) : kNone);
            }
        });
    }
}

}  // namespace content_builder
