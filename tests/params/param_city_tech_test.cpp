// The city-technology and city-technology entity columns: texts and values on a small realm (which
// accept a missing object), the requirement and level texts, the orders with their rows without a
// value last, the status table with entity numbers outside it, the line hook's colour and the
// city-technology message parameters.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "core/lowlib/geometry.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/city_tech_entity.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "params/catalogue_fixture.h"
#include "params/param_city_tech.h"
#include "params/param_city_tech_entity.h"
#include "rules/city_tech_records.h"
#include "text/msg_param_source.h"

namespace param_city_tech_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::kCircle;
using catalogue_test::kCross;
using catalogue_test::ObjectRows;
using catalogue_test::PutText;
using city_tech_records::Build;
using city_tech_records::Design;
using city_tech_records::Entity;
using city_tech_records::Needs;
using city_tech_records::Offer;

constexpr char kGained[] = "\x8a\x6c\x93\xbe";  // "獲得"
constexpr char kNotMet[] = "\x96\xa2";          // "未"
constexpr char kLost[] = "\x91\x72\x8e\xb8";    // "喪失"
constexpr char kSealed[] = "\x95\x95\x88\xf3";  // "封印"
constexpr char kDevelop[] = "\x94\xad\x93\x57";  // "発展", type 1

// Force 0 holds city 0 (four building slots); city 1 belongs to nobody. Technologies 0..36 exist
// named "T" without requirements; entities are numbered and empty; designs 1..3 are of kind 3 at
// levels 1, 2 and of kind 1 at level 3.
class ParamCityTechTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        CGameData& gd = g_GameData;
        city_tech_records::LayOut();
        Design(1, 3, 1);
        Design(2, 3, 2);
        Design(3, 1, 3);
        AddRealm(0, 0, 0, 10);
        CityName(0, "Ye", "ye");
        CityName(1, "Wu", "wu");
        for (int32_t c = 0; c < 2; ++c) {
            gd.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->Set<SCitySaveData::kHouseSlotNum>(4);
        }
        Rebuild();
    }

    // Technology t with its texts, type and requirements (facility kind, level).
    static CCityTech* Tech(int32_t t, const char* name, const char* ruby, int32_t type = 0,
                           const std::vector<std::pair<int32_t, int32_t>>& needs = {})
    {
        SCityTechSaveData* r = g_GameData.cGetCityTechElement()->pGetRecord(static_cast<uint32_t>(t));
        PutText(r, SCityTechSaveData::kName, name);
        PutText(r, SCityTechSaveData::kRuby, ruby);
        r->Set<SCityTechSaveData::kType>(type);
        Needs(t, needs);
        return pcTech(t);
    }
    static CCityTech* pcTech(int32_t t)
    {
        return g_GameData.cGetCityTechElement()->pcGetCityTech(static_cast<ECityTech>(t));
    }
    static void Status(int32_t e, int32_t status)
    {
        SParamCityTechEntity::SetStatus(static_cast<ECityTechEntity>(e), status);
    }
    static void ExpectTech(void* object, std::initializer_list<catalogue_test::SCell> cells)
    {
        catalogue_test::ExpectColumns(&SParamCityTech::GetListParam, object, cells);
    }
    static void ExpectEntity(void* object, std::initializer_list<catalogue_test::SCell> cells)
    {
        catalogue_test::ExpectColumns(&SParamCityTechEntity::GetListParam, object, cells);
    }
};

TEST_F(ParamCityTechTest, TechnologyColumns)
{
    // Kind 1 at level 3 in the second slot, then kind 1 again at level 5: the first slot naming it wins.
    CCityTech* tech = Tech(4, "Plough", "plough", 1, {{3, 2}, {1, 3}, {1, 5}});
    SCityTechSaveData* r = g_GameData.cGetCityTechElement()->pGetRecord(4);
    PutText(r, SCityTechSaveData::kExplain, "Better fields");
    r->Set<SCityTechSaveData::kPriority>(-3);
    r->Set<SCityTechSaveData::kAlert>(1);
    ExpectTech(tech, {{0, "Plough", 4}, {1, "plough", 4}, {2, kParamEmptyText, -1}, {3, "-/ 3", 3},
                      {5, "-/ 2", 2}, {9, kParamEmptyText, -1}, {10, kDevelop, 1}, {11, "Better fields", 4},
                      {12, "-3", -3}, {13, kCircle, 1}, {14, kCircle, 1}, {15, "4", 4}});
    // Type 7 has no text but keeps its value; a name without a reading is not valid.
    CCityTech* odd = Tech(5, "Odd", "", 7);
    ExpectTech(odd, {{10, "", 7}, {13, kCross, 0}, {14, kCross, 0}});
    // Columns 0, 1, 10, 11 and the requirements accept a missing technology.
    ExpectTech(nullptr, {{0, kParamEmptyText, -1}, {1, kParamEmptyText, -1}, {3, kParamEmptyText, -1},
                         {10, kParamEmptyText, -1}, {11, kParamEmptyText, -1}});
}

TEST_F(ParamCityTechTest, TechnologyOrders)
{
    Tech(1, "A", "b", 0, {{0, 4}});
    Tech(2, "B", "a", 0, {{2, 1}});
    Tech(3, "C", "c", 0, {{0, 2}});
    const std::vector<CSelData> rows = ObjectRows({pcTech(1), pcTech(2), pcTech(3)});
    // The requirement of kind 0: technologies that do not need it last in both directions.
    EXPECT_EQ(Sorted(rows, &SParamCityTech::GetListParam, 2, true, &SParamCityTech::i_index),
              (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(Sorted(rows, &SParamCityTech::GetListParam, 2, false, &SParamCityTech::i_index),
              (std::vector<int32_t>{1, 3, 2}));
    // The name column sorts by the reading; a missing technology last.
    std::vector<CSelData> named = ObjectRows({pcTech(1), nullptr, pcTech(2)});
    EXPECT_TRUE(sort_func::bParamSort(named.data(), 3, &SParamCityTech::GetListParam, 0, 1));
    EXPECT_EQ(named[0].pGetData(), pcTech(2));
    EXPECT_EQ(named[1].pGetData(), pcTech(1));
    EXPECT_EQ(named[2].pGetData(), nullptr);
}

TEST_F(ParamCityTechTest, EntityColumns)
{
    Tech(6, "Forge", "forge", 2, {{3, 2}});
    Build(0, 0, 1);                           // kind 3, level 1
    Build(0, 1, 2, HOUSE_STATUS_BUILDING);    // kind 3 under construction: not counted
    CCityTechEntity* forge = Offer(0, 1, 6);  // entity 1
    Status(1, 1);
    ExpectEntity(forge, {{0, "Forge", 1}, {1, "forge", 1}, {2, "Ye", 0}, {3, SParamCityTech::str_type(pcTech(6)), 2},
                         {4, kNotMet, 1}, {5, kParamEmptyText, -1}, {8, " 1/ 2", 1}, {13, "", 1}, {14, kLost, 2}});
    // Every column accepts a missing entity.
    ExpectEntity(nullptr, {{0, kParamEmptyText, -1}, {2, kParamEmptyText, -1}, {3, kParamEmptyText, -1},
                           {4, kParamNoneText, -1}, {8, kParamEmptyText, -1}, {13, kParamEmptyText, -1},
                           {14, kParamEmptyText, 0}});
    // A city that does not hold the technology shows no status but keeps the table's value.
    g_GameData.cGetCityTechEntityElement()->pGetRecord(2)->Set<SCityTechEntitySaveData::kCityTech>(7);
    Status(2, 0);
    ExpectEntity(Entity(2), {{4, kParamNoneText, 0}, {14, kGained, 1}});
}

TEST_F(ParamCityTechTest, StatusAndEventTexts)
{
    Tech(6, "Forge", "forge");
    CCityTechEntity* entity = Offer(0, 0, 6);
    struct SCase {
        int32_t nStatus;
        const char* pszStatus;
        const char* pszEvent;
        int32_t nEvent;
    };
    const SCase cases[] = {
        {-1, kParamNoneText, kParamEmptyText, 0}, {0, kGained, kGained, 1}, {1, kNotMet, kLost, 2},
        {2, kGained, kSealed, 0},                 {5, kParamNoneText, kParamEmptyText, 0},
    };
    for (const SCase& c : cases) {
        Status(0, c.nStatus);
        ExpectEntity(entity, {{4, c.pszStatus, c.nStatus}, {14, c.pszEvent, c.nEvent}});
    }
}

// The status table starts at -1; an entity number outside 0..479 (the record holds -2048..2047)
// reads -1, shows "－" and is never written.
TEST_F(ParamCityTechTest, StatusTableKeepsToItsEntries)
{
    EXPECT_EQ(SParamCityTechEntity::nGetStatus(static_cast<ECityTechEntity>(0)), -1);
    EXPECT_EQ(SParamCityTechEntity::nGetStatus(static_cast<ECityTechEntity>(479)), -1);
    Tech(6, "Forge", "forge");
    Status(0, 0);
    Status(479, 1);
    for (const int32_t number : {480, 2047, -1, -2048}) {
        Status(number, 0);
        EXPECT_EQ(SParamCityTechEntity::nGetStatus(static_cast<ECityTechEntity>(number)), -1) << number;
        SCityTechEntitySaveData* r = g_GameData.cGetCityTechEntityElement()->pGetRecord(0);
        r->Set<SCityTechEntitySaveData::kNumber>(number);
        r->Set<SCityTechEntitySaveData::kCityTech>(6);
        ExpectEntity(Entity(0), {{2, kParamEmptyText, -1}, {4, kParamNoneText, -1}, {14, kParamEmptyText, 0}});
    }
    EXPECT_EQ(SParamCityTechEntity::nGetStatus(static_cast<ECityTechEntity>(0)), 0);
    EXPECT_EQ(SParamCityTechEntity::nGetStatus(static_cast<ECityTechEntity>(479)), 1);
    SParamCityTechEntity::ResetStatus();
    EXPECT_EQ(SParamCityTechEntity::nGetStatus(static_cast<ECityTechEntity>(0)), -1);
}

TEST_F(ParamCityTechTest, EntityOrders)
{
    Tech(6, "Forge", "b");
    Tech(7, "Mill", "a");
    Offer(0, 0, 6);
    Offer(0, 1, 7);
    Offer(0, 2, 6);
    Status(0, 0);  // gained: event 1
    Status(1, 2);  // sealed: event 0
    Status(2, 1);  // lost: event 2
    std::vector<CSelData> rows = ObjectRows({Entity(0), Entity(1), Entity(2), Entity(3)});
    EXPECT_EQ(Sorted(rows, &SParamCityTechEntity::GetListParam, 14, true, &SParamCityTechEntity::i_explain),
              (std::vector<int32_t>{1, 3, 0, 2}));
    // Column 0 by the reading, entity 3 (no technology) last in both directions.
    EXPECT_EQ(Sorted(rows, &SParamCityTechEntity::GetListParam, 0, true, &SParamCityTechEntity::i_explain),
              (std::vector<int32_t>{1, 0, 2, 3}));
    const std::vector<int32_t> descending =
        Sorted(rows, &SParamCityTechEntity::GetListParam, 0, false, &SParamCityTechEntity::i_explain);
    EXPECT_EQ(descending.back(), 3);
    EXPECT_EQ(descending, (std::vector<int32_t>{0, 2, 1, 3}));
}

TEST_F(ParamCityTechTest, LineHookColoursTechnologiesInForce)
{
    Tech(6, "Forge", "forge", 0, {{3, 1}});
    Tech(7, "Mill", "mill", 0, {{1, 3}});
    Build(0, 0, 1);
    CCityTechEntity* inForce = Offer(0, 0, 6);
    CCityTechEntity* shortOf = Offer(0, 1, 7);
    // Entity 2 holds the technology in force but names no city.
    Offer(0, 2, 6)->pGetRecord()->Set<SCityTechEntitySaveData::kNumber>(2000);
    struct SCase {
        CCityTechEntity* pcEntity;
        EFontColor eColour;
    };
    const SCase cases[] = {{inForce, SParamCityTechEntity::kColourFacilitiesMet},
                           {shortOf, static_cast<EFontColor>(0)},
                           {Entity(2), static_cast<EFontColor>(0)},
                           {nullptr, static_cast<EFontColor>(0)}};
    for (const SCase& c : cases) {
        EFontColor colour = static_cast<EFontColor>(0);
        uint32_t value = 0;
        CNPOINT point{};
        SParamCityTechEntity::citytechentity_list_render(nullptr, c.pcEntity, 0, 0, point, value, colour);
        EXPECT_EQ(colour, c.eColour);
    }
    // Every tab of both sets carries the hook.
    for (const int32_t set : {SParamCityTechEntity::kTabSetReport, SParamCityTechEntity::kTabSetCityList}) {
        for (const LIST_TAB_PARAM* tab = SParamCityTechEntity::pGetTabSet(set); tab->pnColumns != nullptr; ++tab) {
            EXPECT_EQ(tab->pfnLineHook, &SParamCityTechEntity::citytechentity_list_render);
        }
    }
}

TEST_F(ParamCityTechTest, TechnologyColumnsAsMessageParameters)
{
    Tech(4, "Plough", "plough", 1, {{1, 3}});
    char text[kMsgParamTextSize] = "old";
    EXPECT_EQ(nReadMsgColumn(MSG_OBJ_CITY_TECH, 0, pcTech(4), text), 4);
    EXPECT_STREQ(text, "Plough");
    EXPECT_EQ(nReadMsgColumn(MSG_OBJ_CITY_TECH, 3, pcTech(4), text), 3);
    EXPECT_STREQ(text, "-/ 3");
    EXPECT_EQ(nReadMsgColumn(MSG_OBJ_CITY_TECH, 16, pcTech(4), text), 0);
    EXPECT_STREQ(text, "");
}

}  // namespace param_city_tech_test
