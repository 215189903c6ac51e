// The campaign stage configuration loaded from the sample campaign's resources: a stage's entries,
// settings, deployment record and start points read back, and resources too short or pointing
// outside themselves refused without a read past their end.
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/scene/campaign_config.h"
#include "content_builder/campaign_stage_content.h"
#include "platform/kernel/os_byte_order.h"
#include "core/resource/resource_fixture.h"

namespace {

class CampaignConfigTest : public restest::ResourceFixture {
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        for (const content_builder::SContentResource& r : content_builder::BuildSampleCampaignStages()) {
            m_Resources[r.uiId] = r.data;
        }
        m_Config.Reset();
    }
    // Word at byte offset of resource id.
    void SetWord(uint32_t id, uint32_t offset, int32_t value)
    {
        auto& bytes = m_Resources[id];
        ASSERT_LE(offset + 4, bytes.size());
        StoreBigEndian(bytes.data() + offset, 4, static_cast<uint32_t>(value));
    }

    CCampaignConfig m_Config;
};

constexpr uint32_t kEntryBytes = SCampaignUnitEntry::kBytes;
constexpr uint32_t kSettingBytes = SCampaignBattleSetting::kBytes;

// Stage 2 of the sample puts the player on side 1 of the castle: its fixed ally stays in group 2,
// slot 5, the open slots read -1, and the enemy's main army is group 0. Entry 3 is moved to start
// column 0 before the load: its start point is (0, 0) but keeps its side and index.
TEST_F(CampaignConfigTest, AStageReadsBackItsEntriesSettingsDeploymentAndStartPoints)
{
    constexpr int32_t kStage = 2;
    SetWord(CCampaignConfig::kUnitResource, kStage * CCampaignConfig::kStageUnitBytes + 3 * kEntryBytes + 28, 0);
    StartResources();
    m_Config.SetMission(1, 1);
    ASSERT_TRUE(m_Config.bInit(kStage));

    EXPECT_EQ(m_Config.nGetStage(), kStage);
    EXPECT_EQ(m_Config.nGetPlayerSide(), 1);
    EXPECT_EQ(m_Config.nGetBattlefield(), 0);
    EXPECT_EQ(m_Config.nGetYobihei(0), 600);
    EXPECT_EQ(m_Config.nGetYobihei(1), 720);
    EXPECT_EQ(m_Config.nGetAttackAlgo(), -1);
    EXPECT_EQ(m_Config.eGetEnemyStrategist(), static_cast<EPerson>(10));
    EXPECT_EQ(m_Config.eGetDuelPerson(), m_Config.eGetOfficer(0));
    EXPECT_EQ(m_Config.nGetHisaku(0), 2);
    EXPECT_EQ(m_Config.nGetHisaku(2), -1);
    for (int32_t slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(m_Config.eGetOfficer(CCampaignConfig::nEntryOf(2, slot)), kNoPerson) << slot;
    }
    EXPECT_EQ(m_Config.eGetOfficer(CCampaignConfig::nEntryOf(2, 5)), static_cast<EPerson>(7));
    EXPECT_EQ(m_Config.eGetOfficer(0), static_cast<EPerson>(10));
    EXPECT_EQ(m_Config.nGetTroops(0), 800 + 300);
    EXPECT_EQ(m_Config.nGetHeika(1), 1);
    EXPECT_EQ(m_Config.nGetHeldBack(CCampaignConfig::nEntryOf(1, 0)), 1);
    EXPECT_EQ(m_Config.nGetHeldBack(0), 0);

    // The castle's deployment record: its special fort and effect fort.
    const int32_t kinds[CCampaignConfig::kFortNum] = {0, 6, -1, -1, -1, -1};
    for (int32_t n = 0; n < CCampaignConfig::kFortNum; ++n) {
        EXPECT_EQ(m_Config.nGetFortKind(n), kinds[n]) << n;
    }

    for (int32_t e = 0; e < CCampaignConfig::kEntryNum; ++e) {
        const CBtlObjPoint* point = m_Config.pcGetStartPoint(e);
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->eGetBattleSide(), static_cast<EBTL_SIDE>(e / 12)) << e;
        EXPECT_EQ(point->nGetIndex(), e);
        CNPOINT position;
        point->ptGetTargetMilliMeterPos(position);
        const CNPOINT expected = e == 3 ? CNPOINT(0, 0)
                                        : CNPOINT(m_Config.nGetStartColumn(e) * 51200, m_Config.nGetStartRow(e) * 51200);
        EXPECT_EQ(position, expected) << e;
    }
    EXPECT_EQ(m_Config.nGetMission(1), 0) << "a load clears the missions reached";
}

// Every refused load answers false and keeps the records it did not read whole: a stage past the
// end of the unit resource, a negative stage, a missing resource, a battlefield past the deployment
// resource or negative. A fort kind outside -1..10 reads as none.
TEST_F(CampaignConfigTest, ShortOrMissingResourcesAreRefusedWithoutReadingPastTheirEnd)
{
    struct SCase {
        const char* pszName;
        int32_t nStage;
        int32_t nBattlefield;  // written into the stage's settings; 0: as built
        bool bDropSettings;
        bool bShortUnits;      // the unit resource loses its last byte
        bool bSettingsRead;    // whether the settings (and their battlefield) reach the record
    };
    const SCase cases[] = {
        {"stage past the end", content_builder::kSampleCampaignStageNum, 0, false, false, false},
        {"negative stage", -1, 0, false, false, false},
        {"last stage one byte short", content_builder::kSampleCampaignStageNum - 1, 0, false, true, false},
        {"no settings resource", 1, 0, true, false, false},
        {"battlefield past the deployments", 1, 32, false, false, true},
        {"negative battlefield", 1, -1, false, false, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        for (const content_builder::SContentResource& r : content_builder::BuildSampleCampaignStages()) {
            m_Resources[r.uiId] = r.data;
        }
        if (c.nBattlefield != 0) {
            SetWord(CCampaignConfig::kSettingResource, static_cast<uint32_t>(c.nStage) * kSettingBytes, c.nBattlefield);
        }
        if (c.bDropSettings) {
            m_Resources.erase(CCampaignConfig::kSettingResource);
        }
        if (c.bShortUnits) {
            m_Resources[CCampaignConfig::kUnitResource].pop_back();
        }
        StartResources();
        m_Config.Reset();
        m_Config.rGetDeployment().SetAt<SCampaignDeployment::kFortKind>(0, 3);
        m_Config.SetMission(0, 1);
        EXPECT_FALSE(m_Config.bInit(c.nStage));
        EXPECT_EQ(m_Config.nGetStage(), c.nStage);
        EXPECT_EQ(m_Config.nGetFortKind(0), 3) << "the deployment record is kept";
        EXPECT_EQ(m_Config.nGetMission(0), 1);
        EXPECT_EQ(m_Config.nGetBattlefield(), c.bSettingsRead ? c.nBattlefield : 0);
        TermArchivesMgr();
        TermResManager();
    }

    m_Config.Reset();
    m_Config.rGetDeployment().SetAt<SCampaignDeployment::kFortKind>(2, 11);
    m_Config.rGetDeployment().SetAt<SCampaignDeployment::kFortKind>(3, 10);
    m_Config.rGetDeployment().SetAt<SCampaignDeployment::kFortKind>(4, -7);
    EXPECT_EQ(m_Config.nGetFortKind(2), -1);
    EXPECT_EQ(m_Config.nGetFortKind(3), 10);
    EXPECT_EQ(m_Config.nGetFortKind(4), -1);
    EXPECT_EQ(m_Config.nGetFortKind(6), -1);
}

}  // namespace
