// The campaign record over its image: the new-campaign defaults at their offsets, the clamping and
// bounded accessors, the file body's copies and refusals, the table's lifetime, the officer copy into
// officer 1,297 and the items and ranks taken away.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "modes/campaign/campaign_data.h"
#include "rules/realm_fixture.h"
#include "support/campaign_data_scope.h"
#include "support/text_golden.h"

namespace campaign_data_test {

using S = SCampaignDataSaveData;
using Bytes = std::vector<uint8_t>;

EPerson P(int32_t n) { return static_cast<EPerson>(n); }

class CampaignDataTest : public realm_test::CRealmTest {
protected:
    void SetUp() override
    {
        CRealmTest::SetUp();
        g_GameData.cGetKizunaElement()->Bind();
        m_Campaign.emplace(true);
        ASSERT_NE(Data(), nullptr);
    }
    void TearDown() override
    {
        m_Campaign.reset();
        CRealmTest::TearDown();
    }
    static CCampaignData* Data() { return CCampaignDataManager::pcGetCampaignData(0); }
    static S& Image() { return *CCampaignDataManager::pcGetCampaignDataSaveData(); }
    static Bytes Saved()
    {
        Bytes bytes(CCampaignDataManager::kSaveBytes);
        EXPECT_EQ(CCampaignDataManager::SaveCampaignData(bytes.data(), static_cast<uint32_t>(bytes.size())),
                  CCampaignDataManager::kSaveBytes);
        return bytes;
    }
    std::optional<CCampaignDataScope> m_Campaign;
};

// The reset image, byte for byte: every non-zero 32-bit word by offset (a hex golden a person can
// check against the image's table).
TEST_F(CampaignDataTest, TheResetImageHoldsTheNewCampaignDefaultsAtTheirOffsets)
{
    std::memset(Image().aby, 0x5A, sizeof(Image().aby));
    Data()->InvalidateCampaignData();
    std::string text;
    for (uint32_t offset = 0; offset < S::kBytes; offset += 4) {
        const uint32_t word = uiLoadBigEndian(Image().aby + offset, 4);
        if (word != 0) {
            char line[32];
            std::snprintf(line, sizeof(line), "%04u %08X\n", offset, word);
            text += line;
        }
    }
    EXPECT_TRUE(text_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR "/reset_image.txt", text));

    EXPECT_FALSE(Data()->IsDataValid());
    EXPECT_EQ(Data()->nGetClearNum(), 0);
    EXPECT_EQ(Data()->nGetNakamaNum(), 6);
    EXPECT_EQ(Data()->nGetHisakuNum(), 1);
    EXPECT_TRUE(Data()->IsEquipHisaku(static_cast<EHisaku>(17)));
    EXPECT_FALSE(Data()->IsEquipHisaku(static_cast<EHisaku>(-1)));
    EXPECT_FALSE(CCampaignData::IsEquipHisaku(nullptr, static_cast<EHisaku>(17)));
    EXPECT_EQ(Data()->eGetEquipHisaku(1), -1);
    EXPECT_EQ(Image().nGet<S::kFace>(), 1228);
    EXPECT_EQ(Image().nGet<S::kBirthYear>(), 170);
    EXPECT_EQ(Image().nGet<S::kDeathYear>(), 268);
    EXPECT_EQ(Image().nGet<S::kAffinityPerson>(), -1);
    EXPECT_TRUE(Data()->IsGetTactics(static_cast<ETactics>(254)));
    EXPECT_TRUE(Data()->IsGetSkill(static_cast<ESkill>(18)));
    EXPECT_FALSE(Data()->IsGetSkill(static_cast<ESkill>(17)));
}

// The clamping setters and the unsigned index bounds.
TEST_F(CampaignDataTest, SettersClampAndIndicesOutsideTheirRangesDoNothing)
{
    CCampaignData& d = *Data();
    struct SCase {
        const char* pszName;
        void (*pSet)(CCampaignData&, int32_t);
        int32_t (*pGet)(const CCampaignData&);
        int32_t nValue;
        int32_t nStored;
    };
    const SCase cases[] = {
        {"high score 70,000", [](CCampaignData& c, int32_t v) { c.SetHighScore(3, v); },
         [](const CCampaignData& c) { return c.nGetHighScore(3); }, 70000, 65535},
        {"high score -5", [](CCampaignData& c, int32_t v) { c.SetHighScore(3, v); },
         [](const CCampaignData& c) { return c.nGetHighScore(3); }, -5, 0},
        {"points", [](CCampaignData& c, int32_t v) { c.SetIkuseiPoint(v); },
         [](const CCampaignData& c) { return c.nGetIkuseiPoint(); }, 1234567, 999999},
        {"points below 0", [](CCampaignData& c, int32_t v) { c.SetIkuseiPoint(v); },
         [](const CCampaignData& c) { return c.nGetIkuseiPoint(); }, -1, 0},
        {"plan 75", [](CCampaignData& c, int32_t v) { c.SetEquipHisaku(0, static_cast<EHisaku>(v)); },
         [](const CCampaignData& c) { return static_cast<int32_t>(c.eGetEquipHisaku(0)); }, 75, 59},
        {"plan none", [](CCampaignData& c, int32_t v) { c.SetEquipHisaku(0, static_cast<EHisaku>(v)); },
         [](const CCampaignData& c) { return static_cast<int32_t>(c.eGetEquipHisaku(0)); }, -1, -1},
        {"favourite 2,000", [](CCampaignData& c, int32_t v) { c.SetFavorites(2, P(v)); },
         [](const CCampaignData& c) { return static_cast<int32_t>(c.eGetFavorites(2)); }, 2000, 1499},
        {"disliked -7", [](CCampaignData& c, int32_t v) { c.SetHates(4, P(v)); },
         [](const CCampaignData& c) { return static_cast<int32_t>(c.eGetHates(4)); }, -7, 0},
        {"flag 9 stores 1", [](CCampaignData& c, int32_t v) { c.SetTutorial(6, v); },
         [](const CCampaignData&) { return Image().nGetAt<S::kTutorial>(6); }, 9, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        c.pSet(d, c.nValue);
        EXPECT_EQ(c.pGet(d), c.nStored);
    }

    // Out of range: getters read 0, setters change nothing.
    const Bytes before = Saved();
    d.SetClear(30, 1);
    d.SetClear(-1, 1);
    d.SetMissionClear(2, 5, 1);
    d.SetMissionClear(2, -1, 1);
    d.SetNakama(P(1300), 1);
    d.SetHighScore(30, 5);
    d.SetFavorites(5, P(3));
    d.SetTutorial(32, 1);
    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(d.IsGetMissionClear(2, 5));
    EXPECT_FALSE(d.IsGetClear(-1));
    EXPECT_EQ(d.eGetFavorites(5), 0);

    // The mission setters and getters by number, and the stage's mission count.
    d.SetMission2Clear(4, 1);
    d.SetMissionClear(4, 4, 1);
    EXPECT_TRUE(d.IsGetMissionClear(4, 1));
    EXPECT_TRUE(d.IsGetMission5Clear(4));
    EXPECT_FALSE(d.IsGetMission1Clear(4));
    EXPECT_EQ(d.nGetClearMissionNum(4), 2);
    EXPECT_EQ(Image().nGetAt<S::kMissionClear>(30 + 4), 1);
}

// All clear means stages 0..14; the other fifteen are not looked at.
TEST_F(CampaignDataTest, AllClearLooksAtTheFirstFifteenStagesOnly)
{
    CCampaignData& d = *Data();
    for (int32_t s = 0; s < 15; ++s) {
        d.SetClear(s, 1);
    }
    EXPECT_TRUE(d.IsAllClear());
    EXPECT_EQ(d.nGetClearNum(), 15);
    d.SetClear(7, 0);
    d.SetClear(20, 1);
    EXPECT_FALSE(d.IsAllClear());
}

// The full name: family then given name, an empty part skipped, read within the fields even when a
// loaded file leaves them unterminated.
TEST_F(CampaignDataTest, FullNameSkipsAnEmptyPartAndStaysInsideItsFields)
{
    std::memcpy(Image().pbyGet<S::kSeiName>(), "ABCD", 5);
    std::memcpy(Image().pbyGet<S::kMeiName>(), "EFGH", 5);
    EXPECT_STREQ(Data()->strGetFullName(), "ABCDEFGH");
    EXPECT_TRUE(Data()->IsDataValid());
    Image().pbyGet<S::kSeiName>()[0] = 0;
    EXPECT_STREQ(Data()->strGetFullName(), "EFGH");
    // Both fields full to their last byte: ten characters, nothing of the reading after them.
    std::memset(Image().pbyGet<S::kMeiName>(), 'M', 5);
    std::memset(Image().pbyGet<S::kSeiName>(), 'S', 5);
    std::memset(Image().pbyGet<S::kRuby>(), 'R', 25);
    EXPECT_STREQ(Data()->strGetFullName(), "SSSSSMMMMM");
}

// The file's body: a save then a load gives the same bytes; a short, long or empty body is refused
// and the record stays as it was.
TEST_F(CampaignDataTest, TheFileBodyLoadsWholeOrNotAtAll)
{
    Data()->SetIkuseiPoint(4321);
    Data()->SetClear(2, 1);
    const Bytes saved = Saved();
    Data()->InvalidateCampaignData();
    ASSERT_EQ(CCampaignDataManager::LoadCampaignData(saved.data(), static_cast<uint32_t>(saved.size())), 7624u);
    EXPECT_EQ(Saved(), saved);
    EXPECT_EQ(Data()->nGetIkuseiPoint(), 4321);

    Bytes other(7625, 0x11);
    for (const uint32_t size : {7623u, 7625u, 0u}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(CCampaignDataManager::LoadCampaignData(other.data(), size), 0u);
        EXPECT_EQ(Saved(), saved);
    }
    EXPECT_EQ(CCampaignDataManager::LoadCampaignData(nullptr, 7624), 0u);
    // A buffer too short for the image receives nothing.
    Bytes shortBuffer(100, 0xEE);
    EXPECT_EQ(CCampaignDataManager::SaveCampaignData(shortBuffer.data(), 100), 0u);
    EXPECT_EQ(shortBuffer, Bytes(100, 0xEE));
}

// A body whose officer fields lie outside their ranges is read within them, and kept byte for byte.
TEST_F(CampaignDataTest, AHostileBodyIsReadWithinTheFieldsRanges)
{
    Bytes body(7624, 0xFF);
    ASSERT_EQ(CCampaignDataManager::LoadCampaignData(body.data(), 7624), 7624u);
    EXPECT_EQ(Saved(), body);
    CCampaignData& d = *Data();
    for (int32_t slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(d.eGetEquipHisaku(slot), -1);
        EXPECT_EQ(d.eGetFavorites(slot), -1);
    }
    // Words of 0x7FFFFFFF where an officer or plan is named.
    for (uint32_t slot = 0; slot < 5; ++slot) {
        Image().SetAt<S::kEquipHisaku>(slot, 0x7FFFFFFF);
        Image().SetAt<S::kHates>(slot, static_cast<int32_t>(0x80000000u));
    }
    EXPECT_EQ(d.eGetEquipHisaku(3), 59);
    EXPECT_EQ(d.eGetHates(3), 0);
    EXPECT_TRUE(d.IsAllClear());
    EXPECT_EQ(d.nGetNakamaNum(), 1300);
    // The unterminated names stay inside their five bytes.
    EXPECT_EQ(std::string(d.strGetFullName()), std::string(10, '\xFF'));

    // Into officer 1,297: every field within the officer's ranges.
    Person(1297);
    CCampaignDataManager::ReflectCampaignPerson();
    const CPerson* person = g_GameData.cGetPersonElement()->pcGetPerson(P(1297));
    EXPECT_EQ(person->nGetFace(), 1999);
    EXPECT_EQ(person->eGetHeika(), 0);  // -1 in the file's signed byte
    EXPECT_EQ(person->eGetTactics(), 0);
    EXPECT_EQ(person->nGetVoiceType(), 44);
    EXPECT_EQ(person->nGetTousotsuBase(), 100);
    EXPECT_EQ(person->nGetAffinity(), 149);
    EXPECT_EQ(person->eGetHisaku(0), 59);
    EXPECT_EQ(person->eGetHates(0), 0);
    EXPECT_EQ(std::string(person->strGetFullName()), std::string(8, '\xFF'));
}

}  // namespace campaign_data_test
