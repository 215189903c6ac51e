// The sample campaign in the base scenario of the sample and of the full realm (the content the program
// runs on): 15 named stages of every rank whose joining officers and opened stages exist, 50 bonds over
// officers of the realm with conditions of the known kinds, and tuning parameters that give the result
// screen and the training prices figures above 0.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "content_builder/campaign_stage_content.h"
#include "content_builder/full_realm.h"
#include "content_builder/sample_campaign_map_pictures.h"
#include "content_builder/sample_startup.h"
#include "content_builder/sample_content.h"
#include "content_builder/scenario_builder.h"
#include "gamedata/campaign_stage.h"
#include "gamedata/kizuna.h"

namespace campaign_sample_content_test {

using namespace content_builder;

TEST(CampaignSampleContentTest, StagesAndBondsNameWhatExists)
{
    // The campaign reads its stages and bonds from the base scenario of whichever content it runs on.
    const struct {
        const char* strRealm;
        CScenarioBuilder builder;
    } realms[] = {{"sample", MakeSampleScenario0()}, {"full realm", MakeFullRealmScenario0()}};
    const auto officers = static_cast<int32_t>(kSampleOfficerNum);
    for (const auto& [realm, builder] : realms) {
        SCOPED_TRACE(realm);
        std::set<int32_t> ranks;
        for (int32_t stage = 0; stage < kSampleCampaignStageNum; ++stage) {
            using S = SCampaignStageSaveData;
            const S r = builder.GetRecord<S>(DATA_KIND_CAMPAIGN_STAGE, static_cast<uint32_t>(stage));
            ranks.insert(r.nGet<S::kGrade>());
            EXPECT_NE(r.pbyGet<S::kName>()[0], 0) << stage;  // a name the result screen shows
            for (uint32_t m = 0; m < 3; ++m) {
                EXPECT_GE(r.nGetAt<S::kJoinPerson>(m), 0) << stage;
                EXPECT_LT(r.nGetAt<S::kJoinPerson>(m), officers) << stage;
            }
            for (uint32_t k = 0; k < 2; ++k) {
                EXPECT_LT(r.nGetAt<S::kNextStage>(k), kSampleCampaignStageNum) << stage;
            }
        }
        EXPECT_EQ(ranks, (std::set<int32_t>{1, 2, 3, 4, 5}));
        for (uint32_t bond = 0; bond < 50; ++bond) {
            using K = SKizunaSaveData;
            const K r = builder.GetRecord<K>(DATA_KIND_KIZUNA, bond);
            EXPECT_EQ(r.nGet<K::kNumber>(), static_cast<int32_t>(bond));
            EXPECT_NE(r.nGetAt<K::kParamKind>(0), -1) << bond;
            for (uint32_t i = 0; i < K::kParamNum; ++i) {
                EXPECT_GE(r.nGetAt<K::kParamKind>(i), -1) << bond;
                EXPECT_LE(r.nGetAt<K::kParamKind>(i), 4) << bond;
            }
            EXPECT_GE(r.nGetAt<K::kPerson>(1), 0) << bond;
            for (uint32_t k = 0; k < K::kPersonNum; ++k) {
                EXPECT_LT(r.nGetAt<K::kPerson>(k), officers) << bond;
            }
        }
    }
}

TEST(CampaignSampleContentTest, TheTuningParametersGiveFigures)
{
    const std::vector<int32_t> values = GetSampleAdjustParams();
    // Rates of ranks 1..5 and of stage 0, first-clear bonuses, the points of survival, losses and time,
    // the base and its share; a skill, a tactic, a secret plan and an ability step's price.
    for (const int32_t param : {1427, 1428, 1429, 1430, 1431, 1454, 1448, 1449, 1453, 1382, 1383, 1384, 1460, 1461,
                                1243, 1244, 1262, 1331, 1394, 1409, 1432, 1207, 1223}) {
        EXPECT_GT(values[static_cast<size_t>(param)], 0) << param;
    }
}

// The cards a won stage can give: the stages' joining officers leave four officers of the sample to the
// draw (the pools of a first win hold them; once they are companions a later stage has none), and the
// draw's parameters are written for every rank, with the rarity thresholds and the bond roll.
TEST(CampaignSampleContentTest, TheCardsHaveOfficersAndParameters)
{
    const CScenarioBuilder builder = MakeSampleScenario0();
    std::set<int32_t> joining;
    for (int32_t stage = 0; stage < kSampleCampaignStageNum; ++stage) {
        using S = SCampaignStageSaveData;
        const S r = builder.GetRecord<S>(DATA_KIND_CAMPAIGN_STAGE, static_cast<uint32_t>(stage));
        for (uint32_t m = 0; m < 3; ++m) {
            joining.insert(r.nGetAt<S::kJoinPerson>(m));
        }
    }
    std::vector<int32_t> left;
    for (int32_t p = 0; p < static_cast<int32_t>(kSampleOfficerNum); ++p) {
        if (joining.count(p) == 0) {
            left.push_back(p);
        }
    }
    EXPECT_EQ(left, (std::vector<int32_t>{12, 13, 14, 15}));
    const std::vector<int32_t> values = GetSampleAdjustParams();
    for (int32_t rank = 1; rank <= 5; ++rank) {
        EXPECT_GT(values[static_cast<size_t>(1360 + rank)], 0) << rank;  // a guaranteed rarity-2 card
        EXPECT_GT(values[static_cast<size_t>(1370 + rank)], 0) << rank;  // a chance of another
    }
    for (const int32_t param : {1381, 1424, 1425, 1426, 1455}) {
        EXPECT_GT(values[static_cast<size_t>(param)], 0) << param;
    }
}

// The stage map's backdrop, its two cloud layers and the archives of the information band's frame,
// separator and plate are written into the sample's bundles (that no other writer takes their ids is
// the content builder's own test).
TEST(CampaignSampleContentTest, TheMapPicturesAndTheBandsGroupsAreInTheBundles)
{
    std::set<uint32_t> placed;
    for (const SBundleWriter& writer : SampleBundleWriters()) {
        for (const SContentResource& resource : writer.resources) {
            if (!resource.data.empty()) {
                placed.insert(resource.uiId);
            }
        }
    }
    std::set<uint32_t> ids;
    for (const SContentResource& resource : SampleCampaignMapResources()) {
        EXPECT_TRUE(placed.count(resource.uiId) == 1) << resource.uiId;
        ids.insert(resource.uiId);
    }
    // The pictures, and the archives of groups 68, 44 and 51.
    EXPECT_EQ(ids, (std::set<uint32_t>{1668, 1713, 1714, 1715, 1765, 1807}));
}

}  // namespace campaign_sample_content_test
