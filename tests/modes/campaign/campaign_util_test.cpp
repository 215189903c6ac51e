// The campaign utilities: the prices of skills, secret plans, tactics and ability steps, the bond
// test over a (skill, ability, ability) bond and the working copy's bond flags, the file's save and
// load without a save service.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "gamedata/kizuna.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "rules/realm_fixture.h"
#include "shell/cafe_home_manager.h"
#include "support/campaign_data_scope.h"

namespace campaign_util_test {

using S = SCampaignDataSaveData;
namespace U = CAMPAIGN_DATA_UTIL;

class CampaignUtilTest : public realm_test::CRealmTest {
protected:
    void SetUp() override
    {
        CRealmTest::SetUp();
        g_GameData.cGetKizunaElement()->Bind();
    }
};

// Every price by its parameter: a parameter's value is its number less 1,000, so a price names the
// parameter it was read from.
TEST_F(CampaignUtilTest, PricesReadTheirTuningParameters)
{
    for (int32_t id = 1207; id <= 1461; ++id) {
        SetParam(id, id - 1000);
    }
    struct SCase {
        const char* pszName;
        int32_t nPrice;
        int32_t nExpected;
    };
    const SCase cases[] = {
        {"skill 0", U::nGetIkuseiPointCost(static_cast<ESkill>(0)), 244},
        {"skill 17", U::nGetIkuseiPointCost(static_cast<ESkill>(17)), 261},
        {"skill 18", U::nGetIkuseiPointCost(static_cast<ESkill>(18)), -1},
        {"skill 19", U::nGetIkuseiPointCost(static_cast<ESkill>(19)), 243},
        {"skill 20", U::nGetIkuseiPointCost(static_cast<ESkill>(20)), -1},
        {"plan 0", U::nGetIkuseiPointCost(static_cast<EHisaku>(0)), 394},
        {"plan 10", U::nGetIkuseiPointCost(static_cast<EHisaku>(10)), 409},
        {"plan 20", U::nGetIkuseiPointCost(static_cast<EHisaku>(20)), 404},
        {"plan 27", U::nGetIkuseiPointCost(static_cast<EHisaku>(27)), 0},
        {"plan 34", U::nGetIkuseiPointCost(static_cast<EHisaku>(34)), 423},
        {"plan 54", U::nGetIkuseiPointCost(static_cast<EHisaku>(54)), 446},
        {"plan 55", U::nGetIkuseiPointCost(static_cast<EHisaku>(55)), 0},
        {"plan -1", U::nGetIkuseiPointCost(static_cast<EHisaku>(-1)), 0},
        {"tactic 68", U::nGetIkuseiPointCost(static_cast<ETactics>(68)), 330},
        {"tactic 70", U::nGetIkuseiPointCost(static_cast<ETactics>(70)), 0},
        {"tactic 71", U::nGetIkuseiPointCost(static_cast<ETactics>(71)), 331},
        {"tactic 81", U::nGetIkuseiPointCost(static_cast<ETactics>(81)), 0},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.nPrice, c.nExpected) << c.pszName;
    }
}

// Ability steps by band: thresholds 40, 60, 80, 90 (and 100) with step prices 1 to 5.
TEST_F(CampaignUtilTest, AbilityStepsPayTheirBandsPrice)
{
    const int32_t thresholds[4][2] = {{1207, 1223}, {1211, 1228}, {1219, 1233}, {1215, 1238}};
    for (const auto& kind : thresholds) {
        for (int32_t i = 0; i < 4; ++i) {
            SetParam(kind[0] + i, 40 + 20 * i - (i == 3 ? 10 : 0));
        }
        for (int32_t i = 0; i < 5; ++i) {
            SetParam(kind[1] + i, i + 1);
        }
    }
    struct SCase {
        int32_t nKind;
        int32_t nFrom;
        int32_t nTo;
        int32_t nCost;
    };
    const SCase cases[] = {
        {0, 38, 42, 6}, {1, 95, 100, 25}, {2, 100, 105, 0}, {3, 50, 50, 0}, {3, 60, 50, 0}, {0, 1, 101, 39 + 40 + 60 + 40 + 50},
        // Only the four abilities have prices: any other kind costs nothing.
        {4, 38, 42, 0}, {-1, 38, 42, 0},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(U::nGetIkuseiPointCost(static_cast<EKizunaParamKind>(c.nKind), c.nFrom, c.nTo), c.nCost)
            << c.nKind << ": " << c.nFrom << " to " << c.nTo;
    }
    // A span over the whole range is counted band by band.
    EXPECT_EQ(U::nGetIkuseiPointCost(KIZUNA_PARAM_TOUSOTSU, INT32_MIN, 41),
              static_cast<int32_t>(static_cast<uint32_t>((int64_t{40} - INT32_MIN) + 2)));
}

// A bond of (skill, ability, ability): the skill takes the first skill of the list, the two abilities
// the first and the second threshold; the working copy notes the bonds the committed image meets.
TEST_F(CampaignUtilTest, ABondsConditionsTakeTheirListsInOrder)
{
    const CCampaignDataScope campaign;
    S& image = *CCampaignDataManager::pcGetCampaignDataSaveData();
    SKizunaSaveData* bond = g_GameData.cGetKizunaElement()->pGetRecord(4);
    bond->Set<SKizunaSaveData::kNumber>(4);
    bond->pbyGet<SKizunaSaveData::kName>()[0] = 'K';
    const int32_t kinds[3] = {KIZUNA_PARAM_SKILL, KIZUNA_PARAM_TOUSOTSU, KIZUNA_PARAM_BURYOKU};
    for (uint32_t i = 0; i < 3; ++i) {
        bond->SetAt<SKizunaSaveData::kParamKind>(i, kinds[i]);
        bond->SetAt<SKizunaSaveData::kParamValue>(i, 60 + 10 * static_cast<int32_t>(i));
        bond->SetAt<SKizunaSaveData::kSkill>(i, 7 + static_cast<int32_t>(i));
    }
    const CKizuna* handle = g_GameData.cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(4));
    image.SetAt<S::kSkill>(7, 1);
    image.Set<S::kTousotsu>(60);
    image.Set<S::kBuryoku>(70);
    EXPECT_TRUE(U::IsGetKizuna(handle, &image));
    image.Set<S::kBuryoku>(69);
    EXPECT_FALSE(U::IsGetKizuna(handle, &image));
    image.Set<S::kBuryoku>(70);
    image.SetAt<S::kSkill>(7, 0);
    EXPECT_FALSE(U::IsGetKizuna(handle, &image));
    // A first skill of 25 passes the skill condition without taking the list on.
    bond->SetAt<SKizunaSaveData::kSkill>(0, 25);
    EXPECT_TRUE(U::IsGetKizuna(handle, &image));

    CCampaignData& data = *CCampaignDataManager::pcGetCampaignData(0);
    data.InitializeTmpData();
    EXPECT_TRUE(data.IsGetKizunaFlag(static_cast<EKizuna>(4)));
    EXPECT_FALSE(data.IsGetKizunaFlag(static_cast<EKizuna>(5)));
    // Training edits the working copy only, until it is committed.
    CCampaignDataManager::pcGetTmpData()->Set<S::kSeiji>(99);
    EXPECT_EQ(image.nGet<S::kSeiji>(), 0);
    data.ReflectTmpData();
    EXPECT_EQ(image.nGet<S::kSeiji>(), 99);
}

// Without a save service the file is neither written nor read, and the HOME lock is given back.
TEST_F(CampaignUtilTest, WithoutASaveServiceNothingIsSavedOrLoaded)
{
    const CCampaignDataScope campaign;
    CCafeHomeManager home;
    CCafeHomeManager::SetInstance(&home);
    EXPECT_FALSE(U::bSaveCampaignData());
    EXPECT_EQ(home.uiGetLockCount(), 0u);
    int32_t unused = 0;
    EXPECT_FALSE(U::bLoadCampaignData(&unused));
    EXPECT_TRUE(U::bDeleteCampaignData());
    CCafeHomeManager::SetInstance(nullptr);
}

}  // namespace campaign_util_test
