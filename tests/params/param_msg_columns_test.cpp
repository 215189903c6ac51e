// The message texts read officer, force, district, army, secret-plan and technology attributes through
// the catalogue's columns: a
// message parameter shows the column's text and takes its value (the officer's status, loyalty and
// force among them, which the game data answered before); a column the kind does not have, or one a
// later step fills, gives 0 and no text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "message_compiler/msg_compiler.h"
#include "params/catalogue_fixture.h"
#include "gamedata/technology.h"
#include "params/param_force.h"
#include "params/param_person.h"
#include "text/msg_args.h"
#include "text/msg_param_source.h"
#include "text/msg_test_manager.h"
#include "text/quor_message_manager.h"

namespace param_msg_columns_test {

using catalogue_test::CCatalogueTest;
using S = SPersonSaveData;

class ParamMsgColumnsTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        SetYear(200);
        AddRealm(0, 0, 0, 10).Born(161).Abilities(80, 70, 60, 50);
        Named(10, "Liu", "Bei", "liubei");
        Person(11).Born(170).Mate(0, 10).Mibun(kMibunOutOfPlay);
        Named(11, "Sun", "Ren", "sonjin");
        Rebuild();
    }
    void TearDown() override
    {
        m_pManager.reset();
        CCatalogueTest::TearDown();
    }

    // The column's value and text as a message parameter reads them.
    static std::pair<int32_t, std::string> Read(EMsgObjectKind kind, uint32_t column, const CObject* object)
    {
        char text[kMsgParamTextSize] = "old";
        const int32_t value = nReadMsgColumn(kind, column, object, text);
        return {value, text};
    }

    void Load(std::string_view source)
    {
        const msgc::SCompileResult result = msgc::Compile(source);
        ASSERT_TRUE(result.bOk) << result.strError;
        for (uint32_t k = 0; k < msgc::kSectionCount; ++k) {
            m_Access.files["Ux/Msg/VQXMSG0" + std::to_string(k) + ".vqx"] = result.aSection[k];
        }
        m_pManager = std::make_unique<CQuorMessageManager>(&m_Access);
        ASSERT_TRUE(m_pManager->bInitialize(m_Heap.pGet()));
    }

    msg_test::CTestHeap m_Heap;
    msg_test::CMemoryFileAccess m_Access;
    std::unique_ptr<CQuorMessageManager> m_pManager;
};

TEST_F(ParamMsgColumnsTest, OfficerAndForceColumnsAsMessageParameters)
{
    using R = std::pair<int32_t, std::string>;
    const CPerson* liu = pcPerson(10);
    const CPerson* sun = pcPerson(11);
    const CForce* force = pcForce(0);
    pcForce(0)->SetHisakuPoint(35);
    struct SCase {
        EMsgObjectKind eKind;
        uint32_t uiColumn;
        const CObject* pcObject;
        R expected;
    };
    const SCase cases[] = {
        {MSG_OBJ_PERSON, 0, liu, {10, "LiuBei"}},
        {MSG_OBJ_PERSON, 1, liu, {10, "liubei"}},
        {MSG_OBJ_PERSON, 12, liu, {161, "161"}},
        {MSG_OBJ_PERSON, 19, liu, {80, "80"}},
        {MSG_OBJ_PERSON, 65, liu, {40, "40"}},
        {MSG_OBJ_PERSON, 112, liu, {40, "40"}},
        {MSG_OBJ_PERSON, 150, liu, {10, "10"}},
        {MSG_OBJ_PERSON, 35, sun, {10, "LiuBei"}},
        // The sovereign: his office, no loyalty shown, his force.
        {MSG_OBJ_PERSON, 29, liu, {3, "\x8c\x4e\x8e\xe5"}},
        {MSG_OBJ_PERSON, 56, liu, {-1, "\x81\x7c"}},
        {MSG_OBJ_PERSON, 69, liu, {0, "LiuBei"}},
        // An event officer's abilities: the none text and -1.
        {MSG_OBJ_PERSON, 19, sun, {-1, "\x81\x7c"}},
        {MSG_OBJ_FORCE, 0, force, {0, "LiuBei"}},
        {MSG_OBJ_FORCE, 1, force, {10, "LiuBei"}},
        {MSG_OBJ_FORCE, 72, force, {0, "0"}},
        {MSG_OBJ_FORCE, 47, force, {0, "liubei"}},
        // The plan points through the secret-plan columns.
        {MSG_OBJ_FORCE, 68, force, {35, "35"}},
        // An officer in no army is no army's commander.
        {MSG_OBJ_PERSON, 105, liu, {-1, ""}},
        // Columns the kind does not have: 0 and no text.
        {MSG_OBJ_FORCE, 146, force, {0, ""}},
        {MSG_OBJ_FORCE, 205, force, {0, ""}},
        {MSG_OBJ_PERSON, 240, liu, {0, ""}},
        {MSG_OBJ_PERSON, 0xFFFFFFFFu, liu, {0, ""}},
        // No object: the same.
        {MSG_OBJ_PERSON, 0, nullptr, {0, ""}},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Read(c.eKind, c.uiColumn, c.pcObject), c.expected) << c.eKind << " " << c.uiColumn;
    }
}

// The army texts the messages showed before the army columns took them over: the army known by its
// leader's name, its leader, city, target and number; the empty text and -1 for what does not resolve.
TEST_F(ParamMsgColumnsTest, ArmyColumnsAsMessageParameters)
{
    using R = std::pair<int32_t, std::string>;
    Officer(12, 0, 0);
    Named(12, "Guan", "Yu", "kanu");
    CityName(0, "Xuzhou", "jo");
    CityName(1, "Wan", "en");
    Rebuild();
    const CGunzei* army = Army(3, 0, 0, 12, 0, {});
    g_GameData.cGetGunzeiElement()->pGetRecord(3)->Set<SGunzeiSaveData::kTargetCity>(1);
    const CGunzei* free = Army(5, 0, -1, -1, 0, {});
    g_GameData.cGetGunzeiElement()->pGetRecord(5)->Set<SGunzeiSaveData::kTargetCity>(100);
    const CGunzei unbound;
    EXPECT_EQ(Read(MSG_OBJ_GUNZEI, 0, army), (R{3, "GuanYu\x90\xa8"}));
    EXPECT_EQ(Read(MSG_OBJ_GUNZEI, 1, army), (R{12, "GuanYu"}));
    EXPECT_EQ(Read(MSG_OBJ_GUNZEI, 6, army), (R{0, "Xuzhou"}));
    EXPECT_EQ(Read(MSG_OBJ_GUNZEI, 7, army), (R{1, "Wan"}));
    EXPECT_EQ(Read(MSG_OBJ_GUNZEI, 11, army), (R{3, "3"}));
    EXPECT_EQ(Read(MSG_OBJ_GUNZEI, 0, free), (R{5, "\x90\xa8"}));
    EXPECT_EQ(Read(MSG_OBJ_GUNZEI, 1, free), (R{-1, ""}));
    EXPECT_EQ(Read(MSG_OBJ_GUNZEI, 6, free), (R{-1, ""}));
    EXPECT_EQ(Read(MSG_OBJ_GUNZEI, 7, free), (R{-1, ""}));
    EXPECT_EQ(Read(MSG_OBJ_GUNZEI, 0, &unbound), (R{0, ""}));
    // The columns the game data had no answer for: the troop units, the district's kingdom label.
    EXPECT_EQ(Read(MSG_OBJ_GUNZEI, 2, army), (R{0, "0"}));
    EXPECT_EQ(Read(MSG_OBJ_GUNZEI, 9, army), (R{0, "\x8c\x52"}));
    EXPECT_EQ(Read(MSG_OBJ_GUNZEI, 12, army), (R{0, ""}));
}

TEST_F(ParamMsgColumnsTest, DistrictColumnsAsMessageParameters)
{
    using R = std::pair<int32_t, std::string>;
    g_GameData.cGetCityElement()->pGetRecord(0)->Set<SCitySaveData::kSoldier>(700);
    pcDistrict(0)->SetGold(1234);
    const CDistrict* district = pcDistrict(0);
    EXPECT_EQ(Read(MSG_OBJ_DISTRICT, 0, district), (R{0, "LiuBei\x8c\x52\x92\x63"}));
    EXPECT_EQ(Read(MSG_OBJ_DISTRICT, 4, district), (R{1, "1"}));
    EXPECT_EQ(Read(MSG_OBJ_DISTRICT, 7, district), (R{700, "700"}));
    EXPECT_EQ(Read(MSG_OBJ_DISTRICT, 9, district), (R{1234, "1234"}));
    EXPECT_EQ(Read(MSG_OBJ_DISTRICT, 49, district), (R{0, "0"}));
    EXPECT_EQ(Read(MSG_OBJ_DISTRICT, 50, district), (R{0, ""}));
    // A force handle is no district.
    EXPECT_EQ(Read(MSG_OBJ_DISTRICT, 0, pcForce(0)), (R{0, ""}));
    ASSERT_NO_FATAL_FAILURE(Load("section 0\n"
                                 "message 1: {district0.#0}|{district0.#4}|{district0.#9}|{district0.#44}\n"));
    CMsgArgs args(1);
    args.SetDistrict(0, pcDistrict(0));
    EXPECT_EQ(m_pManager->strCreateMessage(args), std::string("LiuBei\x8c\x52\x92\x63|1|1234|0"));
}

TEST_F(ParamMsgColumnsTest, PlanAndTechnologyColumnsAsMessageParameters)
{
    using R = std::pair<int32_t, std::string>;
    SHisakuSaveData* plan = Plan(3, "Yoshu", "yoshu", 0, 25);
    plan->Set<SHisakuSaveData::kTerm>(6);
    plan->Set<SHisakuSaveData::kGuardHisaku>(-1);
    g_GameData.cGetTechnologyElement()->Bind();
    STechnologySaveData* technology = g_GameData.cGetTechnologyElement()->pGetRecord(2);
    technology->Set<STechnologySaveData::kNumber>(2);
    catalogue_test::PutText(technology, STechnologySaveData::kName, "Kiba");
    const CHisaku* yoshu = g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(3));
    const CTechnology* kiba = g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(2));
    EXPECT_EQ(Read(MSG_OBJ_HISAKU, 0, yoshu), (R{0, "Yoshu"}));
    EXPECT_EQ(Read(MSG_OBJ_HISAKU, 4, yoshu), (R{6, "6\x83\x4a\x8c\x8e"}));
    EXPECT_EQ(Read(MSG_OBJ_HISAKU, 8, yoshu), (R{25, "25"}));
    EXPECT_EQ(Read(MSG_OBJ_HISAKU, 14, yoshu), (R{3, "3"}));
    EXPECT_EQ(Read(MSG_OBJ_HISAKU, 21, yoshu), (R{0, ""}));
    EXPECT_EQ(Read(MSG_OBJ_TECHNOLOGY, 0, kiba), (R{2, "Kiba"}));
    EXPECT_EQ(Read(MSG_OBJ_TECHNOLOGY, 14, kiba), (R{2, "2"}));
    // A plan handle is no technology.
    EXPECT_EQ(Read(MSG_OBJ_TECHNOLOGY, 0, yoshu), (R{0, ""}));
}

// A message names the columns by number: their texts show, a column not built yet shows as 0 (the
// message compiler refuses numbers past a kind's columns; the registry's answer to them is above).
TEST_F(ParamMsgColumnsTest, MessagesRenderTheColumns)
{
    ASSERT_NO_FATAL_FAILURE(Load("section 0\n"
                                 "message 1: {officer1.#1}|{officer1.#12}|{officer1.#65}|{officer1.#150}\n"
                                 "message 2: {force0.#47}|{force0.#72}|{force0.#3}\n"));
    CMsgArgs person(1);
    person.SetSp(1, pcPerson(10));
    EXPECT_EQ(m_pManager->strCreateMessage(person), std::string("liubei|161|40|10"));
    CMsgArgs force(2);
    force.SetForce(0, pcForce(0));
    EXPECT_EQ(m_pManager->strCreateMessage(force), std::string("liubei|0|0"));
}

}  // namespace param_msg_columns_test
