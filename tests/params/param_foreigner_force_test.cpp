// The foreign-force columns: names by the kingdom (and without one), the reference force and city
// with the friendship's fall-back on the player's force, the state rule, the army in the field, the
// territory and local-officer texts (whole names only), a tribe that does not resolve, the dealings
// command's tab set before and after it takes record 3, and the message parameters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gamedata/foreigner.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "params/catalogue_fixture.h"
#include "params/param_foreigner_force.h"
#include "rules/foreign_fixture.h"
#include "rules/sort_func.h"
#include "rules/sort_func_value.h"
#include "text/msg_param_source.h"

namespace param_foreigner_force_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumns;
using catalogue_test::kCircle;
using catalogue_test::ObjectRows;
using catalogue_test::PutText;

constexpr char kAllCities[] = "\x91\x53\x93\x73\x8e\x73";  // "全都市"
constexpr char kNoRequest[] = "\x97\x76\x90\xbf\x95\x73\x89\xc2";  // "要請不可"
constexpr char kRaiding[] = "\x8f\x50\x8c\x82\x92\x86";  // "襲撃中"
constexpr char kArmyWord[] = "\x8c\x52";  // "軍"

class ParamForeignerForceTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        foreign_test::FreeForeignArmies();
        AddRealm(0, 0, 0, 10, true).Affinity(20);
        Named(10, "Liu", "Bei", "ryuubi");
        AddRealm(1, 1, 1, 20).Affinity(20);
        Named(20, "Cao", "Cao", "sousou");
        Person(30).Affinity(20);
        Named(30, "Mo", "Ka", "moka");
        Person(31).Affinity(50);
        Named(31, "Ka", "Bi", "kabi");
        CityName(0, "Xu", "jo");
        CityName(1, "Wan", "en");
        CityName(2, "Ye", "gyou");
        Rebuild();
        Kingdom(7, "Wu");
        PutText(g_GameData.cGetKingdomElement()->pGetRecord(7), SKingdomSaveData::kRuby, "u");
        Kingdom(8, "Di");
        PutText(g_GameData.cGetKingdomElement()->pGetRecord(8), SKingdomSaveData::kRuby, "tei");
        Foreign(2, 30, 7, 3);
        Foreign(3, 31, 8, 4);
        Foreign(0, 30, -1, 5);
    }
    // Foreign force ff with its sovereign, kingdom and tribe.
    static CForeignerForce* Foreign(int32_t ff, int32_t sovereign, int32_t kingdom, int32_t tribe)
    {
        CForeignerForceElement* forces = g_GameData.cGetForeignerForceElement();
        SForeignerForceSaveData* r = forces->pGetRecord(static_cast<uint32_t>(ff));
        r->Set<SForeignerForceSaveData::kSovereign>(sovereign);
        r->Set<SForeignerForceSaveData::kKingdom>(kingdom);
        r->Set<SForeignerForceSaveData::kColor>(ff + 10);
        SForeignerForceSaveData2* r2 = forces->pGetRecord2(static_cast<uint32_t>(ff));
        r2->Set<SForeignerForceSaveData2::kForeigner>(tribe);
        r2->Set<SForeignerForceSaveData2::kMissionClient>(-1);
        r2->Set<SForeignerForceSaveData2::kMissionCity>(-1);
        return pcForeign(ff);
    }
    static CForeignerForce* pcForeign(int32_t ff)
    {
        return g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(static_cast<EForeignerForce>(ff));
    }
    static SForeignerSaveData* pTribe(int32_t t)
    {
        return g_GameData.cGetForeignerElement()->pGetRecord(static_cast<uint32_t>(t));
    }
    // Foreign army g of foreign district fd, led by leader, in city c, with soldiers and two units.
    static void FieldArmy(int32_t g, int32_t ff, int32_t leader, int32_t c, int32_t soldier)
    {
        SForeignerDistrictSaveData* d = g_GameData.cGetForeignerDistrictElement()->pGetRecord(static_cast<uint32_t>(g));
        d->Set<SForeignerDistrictSaveData::kForeignerForce>(ff);
        SForeignerGunzeiSaveData* r = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(static_cast<uint32_t>(g));
        r->Set<SForeignerGunzeiSaveData::kLeader>(leader);
        r->Set<SForeignerGunzeiSaveData::kForeignerDistrict>(g);
        r->Set<SForeignerGunzeiSaveData::kCity>(c);
        r->Set<SForeignerGunzeiSaveData::kSoldier>(soldier);
        for (uint32_t i = 0; i < 10; ++i) {
            r->SetAt<SForeignerGunzeiSaveData::kButai>(i, i < 2 ? static_cast<int32_t>(i) + 50 : -1);
        }
    }
    static std::vector<int32_t> SortedForces(std::initializer_list<int32_t> numbers, int32_t column, bool ascending)
    {
        std::vector<CSelData> rows;
        for (int32_t n : numbers) {
            rows.emplace_back(pcForeign(n));
        }
        return Sorted(rows, &SParamForeignerForce::GetListParam, column, ascending, &SParamForeignerForce::i_index);
    }
};

TEST_F(ParamForeignerForceTest, NamesByTheKingdomAndWithoutOne)
{
    ExpectColumns(&SParamForeignerForce::GetListParam, pcForeign(2),
                  {{0, "Wu", 2}, {1, "u", 2}, {2, "MoKa", 30}, {12, "Wu\x8c\x52", 7}, {20, "12", 12},
                   {23, kCircle, 1}, {24, "2", 2}});
    // Force 0 has no kingdom: no name or reading, "軍" alone and -1.
    ExpectColumns(&SParamForeignerForce::GetListParam, pcForeign(0),
                  {{0, kParamEmptyText, 0}, {1, kParamEmptyText, 0}, {12, kArmyWord, -1}});
    ExpectColumns(&SParamForeignerForce::GetListParam, nullptr,
                  {{0, kParamEmptyText, -1}, {12, kParamEmptyText, -1}, {4, "-1", -1}, {13, "-1", -1}});
    // Readings "tei" before "u", the unnamed force last; descending negated: it comes first.
    EXPECT_EQ(SortedForces({0, 2, 3}, 0, true), (std::vector<int32_t>{3, 2, 0}));
    EXPECT_EQ(SortedForces({0, 2, 3}, 1, false), (std::vector<int32_t>{0, 2, 3}));
    EXPECT_EQ(SortedForces({0, 2, 3}, 12, false), (std::vector<int32_t>{3, 2, 0}));
}

// Friendship looks from the reference force, else from the player's; affinity and state only from the
// reference force; a tribe that does not resolve gives -1 and the empty texts.
TEST_F(ParamForeignerForceTest, ReferenceForceAndItsFallBack)
{
    pTribe(3)->SetAt<SForeignerSaveData::kFriendship>(0, 40);
    pTribe(3)->SetAt<SForeignerSaveData::kFriendship>(1, 70);
    ExpectColumns(&SParamForeignerForce::GetListParam, pcForeign(2),
                  {{11, "40", 40}, {14, kParamEmptyText, -1}, {22, kNoRequest, 3}});
    SParamForeignerForce::pcForce = pcForce(1);
    ExpectColumns(&SParamForeignerForce::GetListParam, pcForeign(2), {{11, "70", 70}, {14, "\x8d\xc5\x97\xc7", 0}});
    ExpectColumns(&SParamForeignerForce::GetListParam, pcForeign(3), {{14, "\x95\x81\x92\xca", 3}});
    // Without the player's force and a reference force: no friendship.
    SParamForeignerForce::pcForce = nullptr;
    g_GameData.cGetForceElement()->pGetRecord(0)->Set<SForceSaveData::kPlayer>(0);
    ExpectColumns(&SParamForeignerForce::GetListParam, pcForeign(2), {{11, "-1", -1}});
    // A tribe past the table.
    SParamForeignerForce::pcForce = pcForce(1);
    Foreign(2, 30, 7, 7);
    ExpectColumns(&SParamForeignerForce::GetListParam, pcForeign(2),
                  {{10, "-1", -1}, {11, kParamEmptyText, -1}, {19, kParamEmptyText, 0}, {21, kParamEmptyText, 0}});
}

TEST_F(ParamForeignerForceTest, ArmyInTheFieldAndTheStateRule)
{
    SParamForeignerForce::pcForce = pcForce(1);
    FieldArmy(4, 3, 31, 2, 6000);
    ExpectColumns(&SParamForeignerForce::GetListParam, pcForeign(3),
                  {{15, "KaBi", 4}, {16, "Ye", 2}, {17, "6000", 6000}, {18, "2", 2}, {22, kRaiding, 2}});
    ExpectColumns(&SParamForeignerForce::GetListParam, pcForeign(2),
                  {{15, kParamEmptyText, -1}, {16, kParamEmptyText, -1}, {17, kParamEmptyText, -1},
                   {18, kParamEmptyText, -1}});
    // Descending soldiers keep the forces without an army last.
    EXPECT_EQ(SortedForces({2, 3, 0}, 17, false), (std::vector<int32_t>{3, 2, 0}));
    // Raiding whatever the reference force.
    SParamForeignerForce::pcForce = nullptr;
    ExpectColumns(&SParamForeignerForce::GetListParam, pcForeign(3), {{22, kRaiding, 2}});
}

// Without an army the state follows the reference force's request list: a force on it may take a
// request (0) unless its tribe's counter is past the limit (1); one not on it may not (3).
TEST_F(ParamForeignerForceTest, StateByTheRequestList)
{
    Link(0, 1);
    Rebuild();
    pTribe(3)->SetAt<SForeignerSaveData::kTerritory>(1, 1);  // force 1's city, next to force 0
    SetParam(1020, 5);
    pTribe(3)->Set<SForeignerSaveData::kCounter>(3);
    SParamForeignerForce::pcForce = pcForce(0);
    ExpectColumns(&SParamForeignerForce::GetListParam, pcForeign(2), {{22, "\x97\x76\x90\xbf\x89\xc2", 0}});
    ExpectColumns(&SParamForeignerForce::GetListParam, pcForeign(3), {{22, kNoRequest, 3}});
    pTribe(3)->Set<SForeignerSaveData::kCounter>(9);
    ExpectColumns(&SParamForeignerForce::GetListParam, pcForeign(2),
                  {{22, "\x8f\x50\x8c\x82\x8f\x80\x94\xf5\x92\x86", 1}});
}

// The envoy's term from the reference city: -1 without one, 0 for foreign force 0 and for an army in
// that very city; the same number through the foreign-force sort key.
TEST_F(ParamForeignerForceTest, EnvoyTermFromTheReferenceCity)
{
    FieldArmy(4, 3, 31, 2, 6000);
    EXPECT_EQ(SParamForeignerForce::i_gaikou_cmd_term(pcForeign(3)), -1);
    SParamForeignerForce::pcCity = g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(2));
    ExpectColumns(&SParamForeignerForce::GetListParam, pcForeign(3), {{13, "0", 0}});
    ExpectColumns(&SParamForeignerForce::GetListParam, pcForeign(0), {{13, "0", 0}});
    EXPECT_EQ(sort_func::nForeignerForceValue(pcForeign(3), FOREIGNERFORCESORT_GAIKOU_TERM), 0);
    SParamForeignerForce::pcCity = nullptr;
    EXPECT_EQ(sort_func::nForeignerForceValue(pcForeign(3), FOREIGNERFORCESORT_GAIKOU_TERM), -1);
}

TEST_F(ParamForeignerForceTest, TerritoryAndLocalOfficerTexts)
{
    for (int32_t c : {1, 2}) {
        pTribe(3)->SetAt<SForeignerSaveData::kTerritory>(static_cast<uint32_t>(c), 1);
    }
    pTribe(4)->SetAt<SForeignerSaveData::kTerritory>(0, 1);
    pTribe(5)->SetAt<SForeignerSaveData::kTerritory>(0, 1);
    const int32_t slots[] = {20, -1, 1500, 1400, 10};
    for (uint32_t i = 0; i < 5; ++i) {
        pTribe(3)->SetAt<SForeignerSaveData::kLocalPerson>(i, slots[i]);
    }
    ExpectColumns(&SParamForeignerForce::GetListParam, pcForeign(2),
                  {{19, "Wan Ye", 2}, {21, "CaoCao LiuBei", 3}});
    ExpectColumns(&SParamForeignerForce::GetListParam, pcForeign(3), {{19, "Xu", 1}, {21, kParamEmptyText, 0}});
    ExpectColumns(&SParamForeignerForce::GetListParam, pcForeign(0), {{19, kAllCities, 1}});
}

// Names that would cross the text's 256 bytes stay out whole: no name is cut, no Shift-JIS character
// is split, and the last name that fits is not followed by a space.
TEST_F(ParamForeignerForceTest, TerritoryTextKeepsWholeNames)
{
    // 40 cities named with three two-byte characters: "都市" and a full-width letter.
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const char letter[] = {'\x82', static_cast<char>(0x60 + c % 26), '\0'};
        CityName(c, (std::string("\x93\x73\x8e\x73") + letter).c_str(), "r");
        pTribe(3)->SetAt<SForeignerSaveData::kTerritory>(static_cast<uint32_t>(c), 1);
    }
    const std::string text = SParamForeignerForce::str_territory(pcForeign(2));
    // 6 bytes and a space each: 36 names fill 252 bytes, a 37th would need 259; the last space goes.
    ASSERT_EQ(text.size(), 36u * 7u - 1u);
    EXPECT_NE(text.back(), ' ');
    for (size_t at = 0; at < text.size(); at += 7) {
        EXPECT_EQ(text.substr(at, 2), "\x93\x73") << at;
    }
    EXPECT_EQ(SParamForeignerForce::i_territory(pcForeign(2)), 40);
}

// Set 2 shows the name tab until the dealings command copies record 3 over its first record; the
// reset gives it back.
TEST_F(ParamForeignerForceTest, DealingsTabSetTakesTheRelatedRecord)
{
    LIST_TAB_PARAM* dealings = SParamForeignerForce::pGetTabSet(SParamForeignerForce::kTabSetDealings);
    const LIST_TAB_PARAM* related = SParamForeignerForce::pGetTabSet(SParamForeignerForce::kTabRecordRelated);
    ASSERT_NE(dealings, nullptr);
    ASSERT_NE(related, nullptr);
    const auto columns = [](const LIST_TAB_PARAM& tab) {
        std::vector<int32_t> out;
        for (const int32_t* c = tab.pnColumns; *c != -1; ++c) {
            out.push_back(*c);
        }
        return out;
    };
    EXPECT_EQ(columns(dealings[0]), (std::vector<int32_t>{0}));
    EXPECT_EQ(columns(dealings[1]), (std::vector<int32_t>{0, 19}));
    dealings[0] = *related;
    EXPECT_EQ(columns(dealings[0]), (std::vector<int32_t>{0, 13, 14, 22, 16, 17, 18, 8, 9, 7}));
    EXPECT_EQ(columns(dealings[1]), (std::vector<int32_t>{0, 19}));
    EXPECT_EQ(columns(SParamForeignerForce::pGetTabSet(1)[0]), (std::vector<int32_t>{0, 1, 14, 7, 16, 17, 18, 8, 9}));
    SParamForeignerForce::ResetTabSets();
    EXPECT_EQ(columns(dealings[0]), (std::vector<int32_t>{0}));
}

TEST_F(ParamForeignerForceTest, MessageParametersReadTheColumns)
{
    FieldArmy(4, 3, 31, 2, 6000);
    char text[kMsgParamTextSize] = "old";
    EXPECT_EQ(nReadMsgColumn(MSG_OBJ_FOREIGNER_FORCE, 0, pcForeign(2), text), 2);
    EXPECT_STREQ(text, "Wu");
    EXPECT_EQ(nReadMsgColumn(MSG_OBJ_FOREIGNER_FORCE, 22, pcForeign(3), text), 2);
    EXPECT_STREQ(text, kRaiding);
    EXPECT_EQ(nReadMsgColumn(MSG_OBJ_FOREIGNER_FORCE, 24, pcForeign(3), text), 3);
    EXPECT_STREQ(text, "3");
    EXPECT_EQ(nReadMsgColumn(MSG_OBJ_FOREIGNER_FORCE, 25, pcForeign(3), text), 0);
    EXPECT_STREQ(text, "");
}

}  // namespace param_foreigner_force_test
