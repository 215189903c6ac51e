// The facility and facility design columns: a facility's design name (vacant lots included), city
// and city type with its reversed order, worker, extension cost and extension effect of each facility
// kind; a design's costs with and without the design cost force, production, related ability and
// skills (joined and packed), and their orders.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "core/lowlib/printf_core.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "params/catalogue_fixture.h"
#include "params/param_house.h"
#include "rules/city_tech_records.h"
#include "text/str_enum_text.h"

namespace param_house_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::kCircle;
using catalogue_test::ObjectRows;
using catalogue_test::PutText;
using city_tech_records::Build;

constexpr ECity kYe = static_cast<ECity>(0);
constexpr char kVacant[] = "\x8b\xf3\x92\x6e";  // "空地"
// "兵装製造量増加（衝車・投石を除く）", the text of a workshop (kind 3).
constexpr char kWorkshopEffect[] =
    "\x95\xba\x91\x95\x90\xbb\x91\xa2\x97\xca\x91\x9d\x89\xc1\x81\x69\x8f\xd5\x8e\xd4\x81\x45\x93\x8a\x90\xce\x82"
    "\xf0\x8f\x9c\x82\xad\x81\x6a";

// Force 0 holds city 0 ("Ye", type 2) and city 1 (type 5). Designs 1 and 2 are gold facilities of
// levels 1 and 2, design 3 a workshop, design 4 a patrol station of level 5 (the highest), design 5 the
// next patrol level.
class ParamHouseTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        city_tech_records::LayOut();
        Design(1, 0, 1, "Mint", "mint", 500, 120);
        Design(2, 0, 2, "Mint2", "mint2", 900, 200);
        Design(3, 3, 1, "Forge", "forge", 300, 0);
        Design(4, 7, 5, "Watch", "watch", 100, 30);
        AddRealm(0, 0, 0, 10);
        AddCity(1, 0);
        Named(10, "Liu", "Bei", "liubei");
        CityName(0, "Ye", "ye");
        g_GameData.cGetCityElement()->pGetRecord(0)->Set<SCitySaveData::kType>(2);
        g_GameData.cGetCityElement()->pGetRecord(1)->Set<SCitySaveData::kType>(5);
        Rebuild();
    }

    static CHouseDesign* Design(int32_t d, int32_t kind, int32_t level, const char* name, const char* ruby,
                                int32_t cost, int32_t product)
    {
        city_tech_records::Design(d, kind, level);
        SHouseDesignSaveData* r = g_GameData.cGetHouseDesignElement()->pGetRecord(static_cast<uint32_t>(d));
        PutText(r, SHouseDesignSaveData::kName, name);
        PutText(r, SHouseDesignSaveData::kRuby, ruby);
        r->Set<SHouseDesignSaveData::kKensetsuCost>(cost);
        r->Set<SHouseDesignSaveData::kProductValue>(product);
        r->Set<SHouseDesignSaveData::kProductionType>(0);
        r->Set<SHouseDesignSaveData::kKanrenParam>(-1);
        r->SetAt<SHouseDesignSaveData::kSkill>(0, -1);
        r->SetAt<SHouseDesignSaveData::kSkill>(1, -1);
        return pcDesign(d);
    }
    static CHouseDesign* pcDesign(int32_t d)
    {
        return g_GameData.cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(d));
    }
    static void ExpectHouse(void* object, std::initializer_list<catalogue_test::SCell> cells)
    {
        catalogue_test::ExpectColumns(&SParamHouse::GetListParam, object, cells);
    }
    static void ExpectDesign(void* object, std::initializer_list<catalogue_test::SCell> cells)
    {
        catalogue_test::ExpectColumns(&SParamHouseDesign::GetListParam, object, cells);
    }
    static std::string Effect(const char* format, int32_t now, int32_t next)
    {
        char text[256];
        SNprintf(text, sizeof(text), format, now, next);
        return text;
    }
};

TEST_F(ParamHouseTest, FacilityColumns)
{
    CHouse* mint = Build(0, 0, 1);
    mint->SetWorker(static_cast<EPerson>(10));
    CHouse* vacant = Build(0, 1, -1);
    CHouse* outOfRange = Build(1, 0, 50);
    ExpectHouse(mint, {{0, "Mint", 0}, {1, "1", 1}, {2, "Ye", 0}, {4, "LiuBei", 10}, {7, "0", 0}});
    EXPECT_EQ(SParamHouse::i_city_type(mint), 2);
    ExpectHouse(vacant, {{0, kVacant, 1}, {4, kParamEmptyText, -1}, {5, "-1", -1}});
    ExpectHouse(outOfRange, {{0, kVacant, 12}, {2, "", 1}, {6, kParamEmptyText, 12}});
    ExpectHouse(nullptr, {{0, kParamEmptyText, -1}, {6, kParamEmptyText, -1}});
    // Vacant lots (kind -1) sort first by column 0; the larger city type first by column 3.
    CHouse* forge = Build(1, 1, 3);
    const std::vector<CSelData> rows = ObjectRows({forge, mint, vacant});
    EXPECT_EQ(Sorted(rows, &SParamHouse::GetListParam, 0, true, &SParamHouse::i_index),
              (std::vector<int32_t>{1, 0, 13}));
    EXPECT_EQ(Sorted(rows, &SParamHouse::GetListParam, 3, true, &SParamHouse::i_index),
              (std::vector<int32_t>{13, 0, 1}));
}

TEST_F(ParamHouseTest, ExtensionEffectByKind)
{
    CHouse* mint = Build(0, 0, 1);
    const CHouseDesign* one = pcDesign(1);
    const CHouseDesign* two = pcDesign(2);
    const EProductionType type = one->eGetProductionType();
    // Without a worker: the design's product against the next design's.
    EXPECT_EQ(SParamHouse::str_zouchiku_effect(mint),
              Effect("\x8b\xe0\x8a\xee\x96\x7b\x8e\xfb\x93\xfc%4d\x20\x81\xa8\x20%4d",
                     one->CalcHouseKindProduct(type, kYe), two->CalcHouseKindProduct(type, kYe)));
    // With a worker: the facility's income now and one level up.
    mint->SetWorker(static_cast<EPerson>(10));
    const int32_t oneLevel = 1;
    EXPECT_EQ(SParamHouse::str_zouchiku_effect(mint),
              Effect("\x8b\xe0\x8e\xfb\x93\xfc%4d\x20\x81\xa8\x20%4d",
                     mint->CalcOneHouseIncome(type, pcPerson(10), nullptr),
                     mint->CalcOneHouseIncome(type, pcPerson(10), &oneLevel)));
    EXPECT_STREQ(SParamHouse::str_zouchiku_effect(Build(0, 1, 3)), kWorkshopEffect);
    // A patrol station at the highest level compares its design with itself; its extension cost is -1
    // and sorts first.
    CHouse* watch = Build(0, 2, 4);
    const int32_t product = pcDesign(4)->CalcHouseKindProduct(pcDesign(4)->eGetProductionType(), kYe);
    EXPECT_EQ(SParamHouse::str_zouchiku_effect(watch),
              Effect("\x8e\xa1\x88\xc0\x89\xf1\x95\x9c\x97\xca%3d\x20\x81\xa8\x20%3d"
                     "\x81\x41\x96\xbc\x90\xba\x8f\xe3\x8f\xb8",
                     product, product));
    EXPECT_EQ(SParamHouse::i_cost(watch), -1);
    EXPECT_EQ(Sorted(ObjectRows({mint, watch}), &SParamHouse::GetListParam, 5, true, &SParamHouse::i_index),
              (std::vector<int32_t>{2, 0}));
}

TEST_F(ParamHouseTest, DesignColumns)
{
    CHouseDesign* mint = pcDesign(1);
    SHouseDesignSaveData* r = g_GameData.cGetHouseDesignElement()->pGetRecord(1);
    r->Set<SHouseDesignSaveData::kKanrenParam>(2);
    r->SetAt<SHouseDesignSaveData::kSkill>(1, 5);
    PutText(r, SHouseDesignSaveData::kExplanation, "Gold");
    const std::string skill5 = str::strGetSkill(static_cast<ESkill>(5));
    ExpectDesign(mint, {{0, "Mint", 1}, {1, "mint", 1}, {2, "500", 500}, {3, "500", 500}, {4, "120", 120},
                        {5, kParamEmptyText, -1}, {6, str::strGetParamPerson(static_cast<EParamPerson>(2)), 2},
                        {7, skill5.c_str(), 5}, {8, kParamEmptyText, -1}, {9, skill5.c_str(), 5},
                        {10, "Gold", 1}, {11, kCircle, 1}, {12, "1", 1}});
    // Two skills joined by "･" and packed five bits apart; no cost and no product.
    CHouseDesign* bare = Design(6, 1, 1, "Farm", "farm", 0, 0);
    SHouseDesignSaveData* b = g_GameData.cGetHouseDesignElement()->pGetRecord(6);
    b->SetAt<SHouseDesignSaveData::kSkill>(0, 3);
    b->SetAt<SHouseDesignSaveData::kSkill>(1, 4);
    const std::string joined = std::string(str::strGetSkill(static_cast<ESkill>(3))) + "\xa5" +
                               str::strGetSkill(static_cast<ESkill>(4));
    ExpectDesign(bare, {{2, kParamNoneText, 0}, {3, kParamNoneText, 0}, {4, kParamEmptyText, 0},
                        {6, kParamEmptyText, -1}, {7, joined.c_str(), 3 | (4 << 5)}});
    ExpectDesign(pcDesign(3), {{7, kParamEmptyText, 0}});
    EXPECT_EQ(SParamHouseDesign::i_force_cost(nullptr), -1);
}

TEST_F(ParamHouseTest, DesignCostsAndTheirOrders)
{
    CHouseDesign* negative = Design(7, 1, 1, "Odd", "odd", -5, 0);
    const std::vector<CSelData> rows = ObjectRows({pcDesign(1), negative, pcDesign(3)});
    // Column 2 (stored amounts) puts the negative cost first, column 3 (counts) last.
    EXPECT_EQ(Sorted(rows, &SParamHouseDesign::GetListParam, 2, true, &SParamHouseDesign::i_index),
              (std::vector<int32_t>{7, 3, 1}));
    EXPECT_EQ(Sorted(rows, &SParamHouseDesign::GetListParam, 3, true, &SParamHouseDesign::i_index),
              (std::vector<int32_t>{3, 1, 7}));
    // Both reading columns compare the readings.
    EXPECT_EQ(Sorted(rows, &SParamHouseDesign::GetListParam, 1, true, &SParamHouseDesign::i_index),
              (std::vector<int32_t>{3, 1, 7}));
    // With the design cost force set, column 3 shows that force's cost.
    SParamHouseDesign::pcCostForce = pcForce(0);
    EXPECT_EQ(SParamHouseDesign::i_force_cost(pcDesign(1)), pcDesign(1)->nGetKensetsuCost(pcForce(0)));
}

}  // namespace param_house_test
