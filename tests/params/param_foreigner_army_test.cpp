// The foreign-district and foreign-army columns: districts known by their rulers (and without one),
// their orders; armies by their leaders with the troop-unit sums, district, cities and foreign force;
// and the message parameters of both kinds, whose foreign-army texts are those the messages showed
// before the columns took them over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "params/catalogue_fixture.h"
#include "params/param_foreigner_district.h"
#include "params/param_foreigner_gunzei.h"
#include "rules/foreign_fixture.h"
#include "text/msg_param_source.h"

namespace param_foreigner_army_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumns;
using catalogue_test::kCircle;
using catalogue_test::kCross;
using catalogue_test::ObjectRows;
using catalogue_test::PutText;

// "勢".
constexpr char kSei[] = "\x90\xa8";

// SetUp builds one small world in the global g_GameData and the static helpers write straight into
// its records, so each test adds its own armies on top of the same rulers, cities and districts.
class ParamForeignerArmyTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        foreign_test::FreeForeignArmies();
        // Unit fills single slots and Army fills none, so a unit number left in a record would
        // join the sums; -1 marks a slot as empty.
        for (uint32_t g = 0; g < CForeignerGunzeiElement::kCapacity; ++g) {
            for (uint32_t i = 0; i < 10; ++i) {  // and without troop units
                g_GameData.cGetForeignerGunzeiElement()->pGetRecord(g)->SetAt<SForeignerGunzeiSaveData::kButai>(i, -1);
            }
        }
        // Person numbers run against the readings: 30 reads "moka" and 31 reads "kabi", so an
        // order by number cannot pass for one by reading.
        Person(30);
        Named(30, "Mo", "Ka", "moka");
        Person(31);
        Named(31, "Ka", "Bi", "kabi");
        CityName(0, "Xu", "jo");
        CityName(1, "Wan", "en");
        Rebuild();
        Kingdom(7, "Wu");
        PutText(g_GameData.cGetKingdomElement()->pGetRecord(7), SKingdomSaveData::kRuby, "u");
        // Force 2 takes its name from kingdom 7. The numbers differ so that the expected pair
        // "Wu", 2 proves that the column answers with the force and not the kingdom.
        SForeignerForceSaveData* force = g_GameData.cGetForeignerForceElement()->pGetRecord(2);
        force->Set<SForeignerForceSaveData::kSovereign>(30);
        force->Set<SForeignerForceSaveData::kKingdom>(7);
        // District 1 has force and ruler, 3 another ruler, 4 a force only and 5 neither. Gold and
        // food take both signs to show signed ordering.
        District(1, 2, 30, 500, -20);
        District(3, 2, 31, -5, 900);
        District(4, 2, -1, 0, 0);
        District(5, -1, -1, 0, 0);
    }
    static CForeignerDistrict* District(int32_t d, int32_t ff, int32_t ruler, int32_t gold, int32_t food)
    {
        SForeignerDistrictSaveData* r = g_GameData.cGetForeignerDistrictElement()->pGetRecord(static_cast<uint32_t>(d));
        r->Set<SForeignerDistrictSaveData::kForeignerForce>(ff);
        r->Set<SForeignerDistrictSaveData::kRuler>(ruler);
        r->Set<SForeignerDistrictSaveData::kGold>(gold);
        r->Set<SForeignerDistrictSaveData::kFood>(food);
        return pcDistrictOf(d);
    }
    static CForeignerDistrict* pcDistrictOf(int32_t d)
    {
        return g_GameData.cGetForeignerDistrictElement()->pcGetForeignerDistrict(static_cast<EForeignerDistrict>(d));
    }
    // Foreign army g of foreign district fd, led by leader, in city c heading for target.
    static CForeignerGunzei* Army(int32_t g, int32_t fd, int32_t leader, int32_t c, int32_t target)
    {
        // Sets no troop units: the slots stay at the -1 from SetUp until Unit fills them.
        SForeignerGunzeiSaveData* r = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(static_cast<uint32_t>(g));
        r->Set<SForeignerGunzeiSaveData::kLeader>(leader);
        r->Set<SForeignerGunzeiSaveData::kForeignerDistrict>(fd);
        r->Set<SForeignerGunzeiSaveData::kCity>(c);
        r->Set<SForeignerGunzeiSaveData::kTargetCity>(target);
        return g_GameData.cGetForeignerGunzeiElement()->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(g));
    }
    // The slot must be below 10, the number SetUp clears. Soldiers and wounded go into the unit's
    // own record, and the army holds just the unit's number.
    static void Unit(CForeignerGunzei* army, uint32_t slot, int32_t unit, int32_t soldier, int32_t wounded)
    {
        army->pGetRecord()->SetAt<SForeignerGunzeiSaveData::kButai>(slot, unit);
        SButaiSaveData* b = g_GameData.cGetButaiElement()->pGetRecord(static_cast<uint32_t>(unit));
        b->Set<SButaiSaveData::kSoldier>(soldier);
        b->Set<SButaiSaveData::kWounded>(wounded);
    }
};

TEST_F(ParamForeignerArmyTest, DistrictsKnownByTheirRulers)
{
    // The label in column 0 carries the district's number 1, while the ruler's name and reading in
    // columns 1 and 2 carry person 30.
    ExpectColumns(&SParamForeignerDistrict::GetListParam, pcDistrictOf(1),
                  {{0, "MoKa\x8c\x52\x92\x63", 1}, {1, "MoKa", 30}, {2, "moka", 30}, {3, "Wu", 2}, {4, "500", 500},
                   {5, "-20", -20}, {6, kCircle, 1}, {7, "1", 1}});
    // Without a ruler the label is empty but still answers district number 4; a null object below
    // gives -1 there.
    ExpectColumns(&SParamForeignerDistrict::GetListParam, pcDistrictOf(4),
                  {{0, kParamEmptyText, 4}, {1, kParamEmptyText, -1}, {2, kParamEmptyText, -1}});
    ExpectColumns(&SParamForeignerDistrict::GetListParam, pcDistrictOf(5), {{3, kParamEmptyText, -1}, {6, kCross, 0}});
    ExpectColumns(&SParamForeignerDistrict::GetListParam, nullptr,
                  {{0, kParamEmptyText, -1}, {1, kParamEmptyText, -1}, {2, kParamEmptyText, -1}});
    // Rows go in as 4, 1, 3, which is none of the orders expected below, so a sort that leaves
    // them alone fails.
    const auto sorted = [](int32_t column) {
        return Sorted(ObjectRows({pcDistrictOf(4), pcDistrictOf(1), pcDistrictOf(3)}),
                      &SParamForeignerDistrict::GetListParam, column, true, &SParamForeignerDistrict::i_index);
    };
    // Rulers "kabi" before "moka", the district without a ruler last; negative stocks first.
    for (int32_t column : {0, 1, 2}) {
        EXPECT_EQ(sorted(column), (std::vector<int32_t>{3, 1, 4})) << column;
    }
    // Gold is -5 for district 3, 0 for 4 and 500 for 1; food is -20 for 1, 0 for 4 and 900 for 3.
    EXPECT_EQ(sorted(4), (std::vector<int32_t>{3, 4, 1}));
    EXPECT_EQ(sorted(5), (std::vector<int32_t>{1, 4, 3}));
}

TEST_F(ParamForeignerArmyTest, ArmiesKnownByTheirLeaders)
{
    CForeignerGunzei* army = Army(2, 1, 31, 1, 0);
    // Slots 0 and 3 leave a gap, so counting must go on past an empty slot: 2 units, 2000 + 500 =
    // 2500 soldiers and 100 + 0 = 100 wounded.
    Unit(army, 0, 70, 2000, 100);
    Unit(army, 3, 71, 500, 0);
    // Target 100 names no city, so column 7 is expected to answer -1 and not 100.
    CForeignerGunzei* free = Army(4, 5, -1, -1, 100);
    ExpectColumns(&SParamForeignerGunzei::GetListParam, army,
                  {{0, "KaBi\x90\xa8", 2}, {1, "KaBi", 31}, {2, "2", 2}, {3, "2500", 2500}, {4, "100", 100},
                   {5, "MoKa\x8c\x52\x92\x63", 1}, {6, "Wan", 1}, {7, "Xu", 0}, {8, "Wu", 2}, {9, kCircle, 1},
                   {10, "2", 2}});
    // District 5 resolves although it has no ruler, so column 5 has no text but keeps the number
    // 5, while its absent force gives -1 in column 8.
    ExpectColumns(&SParamForeignerGunzei::GetListParam, free,
                  {{0, kSei, 4}, {1, kParamEmptyText, -1}, {2, "0", 0}, {3, "0", 0}, {5, kParamEmptyText, 5},
                   {6, kParamEmptyText, -1}, {7, kParamEmptyText, -1}, {8, kParamEmptyText, -1}, {9, kCircle, 1}});
    EXPECT_EQ(Sorted(ObjectRows({free, army}), &SParamForeignerGunzei::GetListParam, 0, true,
                     &SParamForeignerGunzei::i_index),
              (std::vector<int32_t>{2, 4}));
    // The army without a force stays last: its -1 would come before force 2 in a signed
    // comparison.
    EXPECT_EQ(Sorted(ObjectRows({army, free}), &SParamForeignerGunzei::GetListParam, 8, true,
                     &SParamForeignerGunzei::i_index),
              (std::vector<int32_t>{2, 4}));
}

// The foreign-army texts the messages showed before, through the columns, and the district's.
TEST_F(ParamForeignerArmyTest, MessageParametersReadTheColumns)
{
    const CForeignerGunzei* army = Army(2, 1, 31, 1, -1);
    const CForeignerGunzei* free = Army(4, 5, -1, -1, -1);
    struct SCase {
        EMsgObjectKind eKind;
        const CObject* pcObject;
        uint32_t uiColumn;
        std::string strText;
        int32_t nValue;
    };
    // Two kinds of empty text are told apart: an army without a target gives -1, while column 11
    // or a district passed as an army gives 0.
    const SCase cases[] = {
        {MSG_OBJ_FOREIGNER_GUNZEI, army, 0, "KaBi\x90\xa8", 2},
        {MSG_OBJ_FOREIGNER_GUNZEI, army, 1, "KaBi", 31},
        {MSG_OBJ_FOREIGNER_GUNZEI, army, 6, "Wan", 1},
        {MSG_OBJ_FOREIGNER_GUNZEI, army, 7, "", -1},
        {MSG_OBJ_FOREIGNER_GUNZEI, army, 10, "2", 2},
        {MSG_OBJ_FOREIGNER_GUNZEI, free, 0, kSei, 4},
        {MSG_OBJ_FOREIGNER_GUNZEI, army, 8, "Wu", 2},
        {MSG_OBJ_FOREIGNER_GUNZEI, army, 11, "", 0},
        {MSG_OBJ_FOREIGNER_GUNZEI, pcDistrictOf(1), 0, "", 0},
        {MSG_OBJ_FOREIGNER_DISTRICT, pcDistrictOf(1), 0, "MoKa\x8c\x52\x92\x63", 1},
        {MSG_OBJ_FOREIGNER_DISTRICT, pcDistrictOf(3), 4, "-5", -5},
    };
    for (const SCase& c : cases) {
        // The old text proves that an empty result is really written and the buffer not just left
        // as it was.
        char text[kMsgParamTextSize] = "stale";
        EXPECT_EQ(nReadMsgColumn(c.eKind, c.uiColumn, c.pcObject, text), c.nValue) << c.uiColumn;
        EXPECT_EQ(std::string(text), c.strText) << c.uiColumn;
    }
}

}  // namespace param_foreigner_army_test
