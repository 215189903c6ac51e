// The officer columns of orders, treatment and command prospects over a realm laid out in memory: the
// recruit prospect and its texts, treatment and the raise wanted, the current order with its target
// and period, the summon period, and the prisoner negotiation's impression and prospect read from the
// officer column context, whose lists the dialog forgets when it closes while its other values stay.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/technology.h"
#include "params/catalogue_fixture.h"
#include "params/param_person.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "strategy/diplomacy/gaikou_horyo_cmd_param.h"

namespace param_person_orders_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumn;
using catalogue_test::PutText;

constexpr char kFuman[] = "\x95\x73\x96\x9e";      // "不満"
constexpr char kKansha[] = "\x8a\xb4\x8e\xd3";     // "感謝"
constexpr char kAri[] = "\x82\xa0\x82\xe8";        // "あり"
constexpr char kNashi[] = "\x82\xc8\x82\xb5";      // "なし"
constexpr char kKakujitsu[] = "\x8a\x6d\x8e\xc0";  // "確実"
constexpr char kArrowNone[] = "\x81\xa8\x81\x7c";  // "→－"
constexpr char kMeireiNone[] = "\x81\x7c";         // "－", as the order texts hold it

// Force 0, the player's, of sovereign 10 (district 0, city 0) with officers 11 to 14; force 1 of
// sovereign 20 (district 2, city 4); free officer 15 in city 0; foreign force 2 of chief 1380
// (kingdom 5 "Wuhu").
class ParamPersonOrdersTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        g_GameData.cGetHouseDesignElement()->Bind();
        AddRealm(0, 0, 0, 10, true);
        for (int32_t p = 11; p <= 14; ++p) {
            Officer(p, 0, 0).Abilities(10, 10, 10, 10);
        }
        AddRealm(1, 2, 4, 20);
        Named(20, "Cao", "Cao", "sousou");
        Person(15).Mibun(kMibunZaiya).Location(0);
        Kingdom(5, "Wuhu");
        AddForeignerForce(2, 2, 2, 1380);
        g_GameData.cGetForeignerForceElement()->pGetRecord(2)->Set<SForeignerForceSaveData::kKingdom>(5);
        Rebuild();
    }
    // Action unit u of the given command, target and remaining period in city c; officer p works there.
    static void Work(int32_t p, int32_t u, int32_t command, int32_t target, int32_t period, int32_t c = 0)
    {
        SActionUnitSaveData* r = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(u));
        r->Set<SActionUnitSaveData::kNumber>(u);
        r->Set<SActionUnitSaveData::kCommand>(command);
        r->Set<SActionUnitSaveData::kTarget>(target);
        r->Set<SActionUnitSaveData::kCounter>(period);
        r->Set<SActionUnitSaveData::kCity>(c);
        pcPerson(p)->SetLocationActionUnit(static_cast<EActionUnit>(u));
    }
    static std::vector<int32_t> SortedPersons(std::initializer_list<int32_t> numbers, int32_t column, bool ascending)
    {
        return Sorted(PersonRows(numbers), &SParamPerson::GetListParam, column, ascending, &SParamPerson::i_index);
    }
};

// With no recruiter every officer shows the none text. Officer 12 recruiting the free officer 15 for
// a force under plan 0: the plan's bonus is the whole chance, shown in steps of ten.
TEST_F(ParamPersonOrdersTest, RecruitProspect)
{
    ExpectPersonColumns({{15, 85, kParamNoneText, -1}, {11, 85, kParamNoneText, -1}});
    SParamPerson::pTouyouPerson = pcPerson(12);
    pcForce(0)->SetHisakuActive(static_cast<EHisaku>(0));
    SetParam(795, 100);
    SetParam(796, 100);
    struct SCase {
        int32_t nBonus;
        const char* pszText;
    };
    const SCase cases[] = {
        {0, "0%"},
        {9, "10%\x96\xa2\x96\x9e"},
        {10, "10%\x88\xc8\x8f\xe3"},
        {95, "90%\x88\xc8\x8f\xe3"},
    };
    for (const SCase& c : cases) {
        SetParam(797, c.nBonus);
        ExpectColumn(&SParamPerson::GetListParam, 85, pcPerson(15), c.pszText, c.nBonus);
    }
    // Certain success (he favours the sovereign) and certain failure (he hates him).
    Person(15).Favorite(0, 10);
    ExpectColumn(&SParamPerson::GetListParam, 85, pcPerson(15), "90%\x88\xc8\x8f\xe3", 255);
    Person(15).Favorite(0, -1).Hate(0, 10);
    ExpectColumn(&SParamPerson::GetListParam, 85, pcPerson(15), "0%", 0);
}

// Officers 11 to 14 want 1,000 (their best ability 10, in steps of 100).
TEST_F(ParamPersonOrdersTest, TreatmentAndTheRaiseWanted)
{
    SetParam(291, 100);
    SetParam(294, 100);
    SetParam(295, 100);
    SetParam(297, 100'000);
    Person(11).Houroku(1000);
    Person(12).Houroku(800);
    Person(13).Houroku(1200);
    ExpectPersonColumns({
        {11, 98, "", 1},             {11, 104, "0", 0},
        {12, 98, kFuman, 2},         {12, 104, "200", 200},
        {13, 98, kKansha, 0},        {13, 104, "0", 0},
        {15, 98, kParamNoneText, -1},
    });
    ExpectColumn(&SParamPerson::GetListParam, 98, nullptr, kParamEmptyText, -1);
    // Wanting no salary: no raise.
    SetParam(297, -1);
    ExpectPersonColumns({{12, 104, kParamEmptyText, -1}});
}

TEST_F(ParamPersonOrdersTest, TheCurrentOrder)
{
    CityName(4, "Wan", "en");
    Plan(3, "Plan", "plan");
    g_GameData.cGetTechnologyElement()->Bind();
    STechnologySaveData* tech = g_GameData.cGetTechnologyElement()->pGetRecord(2);
    tech->Set<STechnologySaveData::kNumber>(2);
    PutText(tech, STechnologySaveData::kName, "Tech");
    pcForce(0)->SetTechnologyLevel(2, 1);
    Work(11, 5, 10, 64 + 2, 3);  // diplomacy toward foreign force 2
    Work(12, 6, 12, 4, 2);   // a move to city 4
    Work(13, 7, 5, 3, 6);    // developing plan 3
    Work(14, 8, 6, 2, 4);    // researching technology 2
    Work(10, 9, 0, 0, 0);    // raising gold: no target, no period
    ExpectPersonColumns({
        {11, 99, "\x8a\x4f\x8c\xf0", 10}, {11, 100, "Wuhu", 65535 + 66},  {11, 101, "3", 3},
        {12, 100, "Wan", 2 * 65535 + 4},    {12, 101, "2", 2},
        {13, 100, "Plan", 5 * 65535 + 3},   {14, 100, "TechLv2", 6 * 65535 + 2},
        {10, 99, "\x8b\xe0\x92\xb2\x92\x42", 0}, {10, 100, kParamNoneText, -1}, {10, 101, kParamNoneText, -1},
        // No order: the free officer, and officer 20 in his city (the order's none text is the order
        // texts' own).
        {15, 99, kMeireiNone, -1},          {15, 100, kParamNoneText, -1},    {15, 101, kParamNoneText, -1},
        {20, 99, kMeireiNone, -1},          {20, 100, kParamNoneText, -1},    {20, 101, kParamNoneText, -1},
    });
    // A target that names nothing (a city past the cities, a number from 40 that names no foreign
    // force); a force below 40 by its name.
    Work(12, 6, 12, 45, 2);
    Work(13, 7, 10, 1, 6);
    Work(14, 8, 10, 42, 4);
    ExpectPersonColumns({{12, 100, kParamNoneText, 2 * 65535 + 45}, {13, 100, "CaoCao", 65535 + 1},
                         {14, 100, kParamNoneText, 65535 + 42}});
    ExpectColumn(&SParamPerson::GetListParam, 99, nullptr, kMeireiNone, -1);
    ExpectColumn(&SParamPerson::GetListParam, 100, nullptr, kParamEmptyText, -1);
    ExpectColumn(&SParamPerson::GetListParam, 101, nullptr, kParamNoneText, -1);
    // Officers without an order after every officer with one, in both directions.
    EXPECT_EQ(SortedPersons({15, 11, 20, 10}, 99, true), (std::vector<int32_t>{10, 11, 15, 20}));
    EXPECT_EQ(SortedPersons({15, 10, 20, 11}, 99, false), (std::vector<int32_t>{11, 10, 15, 20}));
    EXPECT_EQ(SortedPersons({15, 11}, 101, false), (std::vector<int32_t>{11, 15}));
}

// The turns to the summon city; an officer whose city cannot reach it, or who is in no city, shows
// nothing and comes first in the default (descending) order.
TEST_F(ParamPersonOrdersTest, SummonPeriod)
{
    ExpectPersonColumns({{11, 103, kParamEmptyText, -1}});
    SetParam(48, 3);
    Person(12).Location(1);
    Person(13).Location(-1);
    pcCity(0)->GetCityCostData().anCost[9] = 7;
    pcCity(1)->GetCityCostData().anCost[9] = -1;
    SParamPerson::pYobiyoseCity = pcCity(9);
    ExpectPersonColumns({{11, 103, "3", 3}, {12, 103, kParamEmptyText, -1}, {13, 103, kParamEmptyText, -1}});
    EXPECT_EQ(SortedPersons({11, 12}, 103, false), (std::vector<int32_t>{12, 11}));
    EXPECT_EQ(SortedPersons({11, 13}, 103, false), (std::vector<int32_t>{13, 11}));
    ExpectColumn(&SParamPerson::GetListParam, 103, nullptr, kParamEmptyText, -1);
}

// The prisoner negotiation between force 0 (the envoy's, officer 11) and force 1, with officer 16 of
// force 1 held by force 0 and offered as the prisoner.
class ParamPersonHoryoGaikouTest : public ParamPersonOrdersTest {
protected:
    void SetUp() override
    {
        ParamPersonOrdersTest::SetUp();
        Person(16).Mibun(kMibunHoryo).District(2).Location(0);
        Rebuild();
        pcForce(0)->SetFriendship(1, 30);
        pcForce(1)->SetFriendship(0, 45);
        m_Param = SStrategyGaikouHoryoCmdParam{};
        m_Param.eEnvoyForce = static_cast<EForce>(0);
        m_Param.eTargetForce = static_cast<EForce>(1);
        m_Param.eEnvoy = static_cast<EPerson>(11);
    }
    // The impression the proposal leaves with officer p as the prisoner, as the rules give it.
    static int32_t nShinshouAfter(int32_t p, bool direction)
    {
        SParamPerson::SHoryoGaikou& h = SParamPerson::sHoryoGaikou;
        int32_t a = 0;
        int32_t b = 0;
        int32_t cleared = 0;
        int32_t eloquence = 0;
        quorfunc::CalcShinshouHendou(h.pcForceA, h.pcForceB, h.pcEnvoy, h.eNaiyou1, h.nValue1, GAIKOU_NAIYOU_HORYO,
                                     p, a, b, cleared, eloquence);
        return direction ? b : a;
    }

    SStrategyGaikouHoryoCmdParam m_Param{};
};

// Answering a proposal (the player on the receiving side): the prospect is whether the officer is
// among the contents wished for, told as yes or no; the shown impression is force 0's.
TEST_F(ParamPersonHoryoGaikouTest, AgainstTheWishedContents)
{
    auto kinds = std::make_unique<EGaikouNaiyou[]>(2);
    auto values = std::make_unique<int32_t[]>(2);
    kinds[0] = GAIKOU_NAIYOU_GOLD;
    values[0] = 500;
    kinds[1] = GAIKOU_NAIYOU_HORYO;
    values[1] = 16;
    m_Param.eSide = 1;
    m_Param.eYoukyuuNaiyou = GAIKOU_NAIYOU_GOLD;
    m_Param.nYoukyuuValue = 300;
    m_Param.piKibouNaiyou = kinds.get();
    m_Param.piKibouValue = values.get();
    m_Param.nKibouCount = 2;
    SParamPerson::SetHoryoGaikou(m_Param);
    const std::string after = "30\x81\xa8" + std::to_string(nShinshouAfter(16, false));
    ExpectPersonColumns({
        {16, 147, kAri, 100},   {16, 146, after.c_str(), nShinshouAfter(16, false)},
        {12, 147, kNashi, -1},  {12, 146, (std::string("30") + kArrowNone).c_str(), -1},
    });
    // The dialog closes and its memory goes: the lists are forgotten, the other values stay.
    SParamPerson::EndHoryoGaikou();
    kinds.reset();
    values.reset();
    ExpectPersonColumns({
        {16, 147, kNashi, 0}, {16, 146, (std::string("30") + kArrowNone).c_str(), -1},
    });
    EXPECT_EQ(SParamPerson::sHoryoGaikou.nShownShinshou, 30);
    EXPECT_EQ(SParamPerson::sHoryoGaikou.pcForceB, pcForce(1));
}

// Proposing (the player on the envoy's side): the full estimate, graded unless only yes or no can be
// told (a tribute whose first content is none); the shown impression is force 1's.
TEST_F(ParamPersonHoryoGaikouTest, TheFullEstimate)
{
    m_Param.bYoukyuu = 1;
    SParamPerson::SetHoryoGaikou(m_Param);
    const std::string after = "45\x81\xa8" + std::to_string(nShinshouAfter(16, true));
    ExpectPersonColumns({{16, 147, kKakujitsu, 100}, {16, 146, after.c_str(), nShinshouAfter(16, true)}});
    m_Param.bYoukyuu = 0;
    SParamPerson::SetHoryoGaikou(m_Param);
    ExpectPersonColumns({{16, 147, kAri, 100}});
}

}  // namespace param_person_orders_test
