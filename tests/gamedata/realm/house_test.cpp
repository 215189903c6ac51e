// Houses, building designs and production results: record fields, design lookup, products with the
// boost settings, construction and extension costs, levels under secret plans, workshop checks.
#include <gtest/gtest.h>

#include <cstdint>

#include "content_builder/sample_content.h"
#include "core/lowlib/big_endian.h"
#include "gamedata/realm/result.h"
#include "house_fixture.h"

namespace house_test {
namespace {


// The setters change one packed 32-bit word, read here as big-endian. From the top it holds ten
// bits of house number, eight of design, four of status and five of construction counter.
TEST_F(CHouseTest, HouseFieldsLandInTheirBitsAndClamp) {
    CHouse* house = House(13);
    const uint8_t* raw = house->pGetRecord()->aby;
    // Kept so that each case can also show that a setter left the neighbouring number bits alone.
    // A wrong shift or mask would turn the record into another house.
    const uint32_t numberBits = uiReadBe32(raw) & 0xFFC00000u;
    struct Case {
        void (*set)(CHouse*, int32_t);
        int32_t value;
        uint32_t mask;
        uint32_t bits;
    };
    // Design -1, the empty plot, is stored as eight one bits. Values out of range are clamped, not
    // cut to the field's width: design 77 becomes 39, status 5 becomes 2 and counter 20 becomes
    // 12.
    const Case cases[] = {
        {[](CHouse* h, int32_t v) { h->SetDesign(static_cast<EHouseDesign>(v)); }, -1, 0x003FC000u, 0x003FC000u},
        {[](CHouse* h, int32_t v) { h->SetDesign(static_cast<EHouseDesign>(v)); }, 39, 0x003FC000u, 39u << 14},
        {[](CHouse* h, int32_t v) { h->SetDesign(static_cast<EHouseDesign>(v)); }, 77, 0x003FC000u, 39u << 14},
        {[](CHouse* h, int32_t v) { h->SetStatus(static_cast<EHouseStatus>(v)); }, 5, 0x00003C00u, 2u << 10},
        {[](CHouse* h, int32_t v) { h->SetStatus(static_cast<EHouseStatus>(v)); }, -4, 0x00003C00u, 0u},
        {[](CHouse* h, int32_t v) { h->SetConstructCounter(v); }, 20, 0x000003E0u, 12u << 5},
        {[](CHouse* h, int32_t v) { h->SetConstructCounter(v); }, -3, 0x000003E0u, 0u},
        {[](CHouse* h, int32_t v) { h->SetConstructCounter(v); }, 7, 0x000003E0u, 7u << 5},
    };
    // The cases run on one record without a reset, so each compares its own field under the mask.
    // The last status case leaves status 0 behind, which the checks below build on.
    for (const Case& c : cases) {
        c.set(house, c.value);
        EXPECT_EQ(uiReadBe32(raw) & c.mask, c.bits) << c.value;
        EXPECT_EQ(uiReadBe32(raw) & 0xFFC00000u, numberBits);
    }
    EXPECT_EQ(house->eGetNumber(), 13);
    // The city comes from the house number at twelve plots a city: 13 / 12 = 1.
    EXPECT_EQ(house->eGetCity(), 1);
    house->SetDesign(static_cast<EHouseDesign>(-1));
    EXPECT_TRUE(house->IsAkichi());
    EXPECT_EQ(house->eGetDesign(), -1);
    EXPECT_EQ(house->eGetKind(), -1);
    EXPECT_EQ(house->nGetDesignLevel(), 0);
    EXPECT_EQ(house->nGetLevel(), 0);
    EXPECT_EQ(house->eGetProductionType(), -1);
    EXPECT_TRUE(house->strGetDesignName().empty());
    EXPECT_FALSE(house->IsMaxLevel());
    // The status field still holds 0, the value for a house being built, but a plot without a
    // design does not count as building.
    EXPECT_FALSE(house->IsBuilding());
}

// Writes raw bytes and reads them through the getters, so the test fixes the record's layout
// without relying on any setter.
TEST_F(CHouseTest, DesignFieldsReadFromTheirBits) {
    SHouseDesignSaveData* r = g_GameData.cGetHouseDesignElement()->pGetRecord(0);
    // Bytes 20 to 23 form the word 0x003AB321. Bits 23..19 are 00111 = 7. The level straddles two
    // bytes: 010 from byte 21 and the top bit of 0xB3 give 0101 = 5.
    r->aby[20] = 0x00;
    r->aby[21] = 0x3A;  // kind 7 (bits 23..19), level 5 (bits 18..15)
    r->aby[22] = 0xB3;
    r->aby[23] = 0x21;  // cost 0x3321 (bits 14..0)
    r->aby[24] = 0x07;  // type 0 (bits 31..27), value high bits
    r->aby[25] = 0xFF;
    r->aby[26] = 0xF2;  // value -1 (bits 26..12), ability 2 (bits 11..8)
    r->aby[27] = 0x00;
    // The skills are whole 32-bit words, so -1 comes back as it was written.
    r->Set<RawI32(28)>(12);
    r->Set<RawI32(32)>(-1);
    const CHouseDesign* d = Design(0);
    EXPECT_EQ(d->eGetKind(), 7);
    EXPECT_EQ(d->nGetLevel(), 5);
    EXPECT_EQ(d->nGetKensetsuCostBase(), 0x3321);
    EXPECT_EQ(d->eGetProductionType(), 0);
    EXPECT_EQ(d->nGetProductValue(), -1);
    EXPECT_EQ(d->nGetKanrenParam(), 2);
    EXPECT_EQ(d->eGetSkill(0), 12);
    EXPECT_EQ(d->eGetSkill(1), -1);
    EXPECT_EQ(d->eGetSkill(2), 0);
    EXPECT_TRUE(d->IsMaxLevel());
    EXPECT_FALSE(d->IsNextMaxLevel());
    // 0x1F is 00011 followed by 111: the type becomes 3 while the value's three high bits stay
    // set, so the value still reads -1.
    r->aby[24] = 0x1F;  // type 3
    EXPECT_EQ(d->eGetProductionType(), 3);
    EXPECT_EQ(d->nGetProductValue(), -1);
    // 0x73 sets bit 14 and clears bit 15, which is the level's lowest bit. The cost reads 0x7321 -
    // 0x8000 = -3295, and the level would now read 4.
    r->aby[22] = 0x73;  // cost bit 14: the signed 15-bit cost reads negative
    EXPECT_EQ(d->nGetKensetsuCostBase(), 0x7321 - 0x8000);
}

// The bytes are filled without a zero among them, so each text can end only at its field's size. A
// getter that looked for a terminator alone would run on into the next field.
TEST_F(CHouseTest, DesignTextsStopAtTheirFieldEnd) {
    SHouseDesignSaveData* r = g_GameData.cGetHouseDesignElement()->pGetRecord(0);
    for (uint32_t i = 1; i < 88; ++i) {
        r->aby[i] = 'A';
    }
    EXPECT_EQ(Design(0)->strGetName().size(), 7u);
    EXPECT_EQ(Design(0)->strGetRuby().size(), 12u);
    EXPECT_EQ(Design(0)->strGetExplanation().size(), 52u);
    // The name starts at byte 1, so a zero in byte 3 leaves the two characters before it.
    r->aby[3] = 0;
    EXPECT_EQ(Design(0)->strGetName(), "AA");
}

// A design's number is kind x 5 + level - 1, so kind 3 at level 5 is 15 + 4 = 19. A level outside
// 1..5 falls back to level 1, while a kind outside 0..7 gives null.
TEST_F(CHouseTest, DesignLookupByKindAndLevel) {
    struct Case {
        int32_t kind, level, design;
    };
    const Case cases[] = {{3, 0, 15}, {3, 9, 15}, {3, -1, 15}, {3, 1, 15}, {3, 5, 19},
                          {0, 1, 0},  {7, 5, 39}, {8, 1, -1},  {-1, 1, -1}, {-1, 5, -1}};
    for (const Case& c : cases) {
        const CHouseDesign* d = pcGetHouseDesign(static_cast<EHouseDesignKind>(c.kind), c.level);
        if (c.design < 0) {
            EXPECT_EQ(d, nullptr) << c.kind << "/" << c.level;
        } else {
            EXPECT_EQ(d, Design(c.design)) << c.kind << "/" << c.level;
        }
    }
    // There are forty designs, 0 to 39; both neighbours of that range must give null.
    EXPECT_EQ(Design(40), nullptr);
    EXPECT_EQ(Design(-1), nullptr);
}

// With the sample content's rate a setting that favours a city's houses raises their product (a rate
// left out reads 0 and would cut it instead).
TEST_F(CHouseTest, TheSampleContentsBoostRaisesTheProduct) {
    SetParam(392, content_builder::GetSampleAdjustParams()[392]);
    SetCityTypeEffect(0, 0, 10);
    SetBoost(0, 3);
    // The boosted product is taken first and kept, because the next line changes the setting that
    // the calculation reads from the shared game data.
    const int32_t boosted = Design(0)->CalcHouseKindProduct(PRODUCTION_TYPE_GOLD, static_cast<ECity>(0));
    SetBoost(0, 0);
    EXPECT_GT(boosted, Design(0)->CalcHouseKindProduct(PRODUCTION_TYPE_GOLD, static_cast<ECity>(0)));
}

// The city type's effect of 10 gives 110 percent. Where the setting favours the city, parameter
// 392 takes the place of the plain 100, so 150 + 10 = 160 percent.
TEST_F(CHouseTest, KindProductFollowsTheBoostSettings) {
    SetParam(392, 150);
    SetCityTypeEffect(0, 0, 10);
    SetCityTypeEffect(0, 1, 10);
    SetCityTypeEffect(0, 2, 10);
    SetCityTypeEffect(0, 3, 10);
    // Designs 0 (gold), 5 (food), 10 (soldiers): value 200; normal 200 x 110 / 100, boosted 200 x 160 / 100.
    struct Case {
        int32_t setting;
        int32_t player;  // city 0 belongs to the player, city 1 does not
        int32_t other;
    };
    // Setting 1 favours the player's cities, 2 the others' and 3 both. The values 4 and -1 lie
    // outside the settings and act like 0.
    const Case cases[] = {{0, 220, 220}, {1, 320, 220}, {2, 220, 320}, {3, 320, 320}, {4, 220, 220}, {-1, 220, 220}};
    for (int32_t type = 0; type < 3; ++type) {
        for (const Case& c : cases) {
            // All three settings are cleared before one is set, so a product that followed another
            // type's setting would show up as a wrong number.
            SetBoost(0, 0);
            SetBoost(1, 0);
            SetBoost(2, 0);
            SetBoost(type, c.setting);
            const CHouseDesign* d = Design(type * 5);
            const EProductionType t = static_cast<EProductionType>(type);
            EXPECT_EQ(d->CalcHouseKindProduct(t, static_cast<ECity>(0)), c.player) << type << "/" << c.setting;
            EXPECT_EQ(d->CalcHouseKindProduct(t, static_cast<ECity>(1)), c.other) << type << "/" << c.setting;
        }
    }
    // Fame is never boosted; another type or a missing city gives 0.
    SetBoost(0, 3);
    SetBoost(1, 3);
    SetBoost(2, 3);
    // Design 35 is kind 7 at level 1. All three settings stand at 3 here, yet it gets the plain
    // 200 x 110 / 100.
    EXPECT_EQ(Design(35)->CalcHouseKindProduct(PRODUCTION_TYPE_FAME, static_cast<ECity>(0)), 220);
    EXPECT_EQ(Design(0)->CalcHouseKindProduct(PRODUCTION_TYPE_FOOD, static_cast<ECity>(0)), 0);
    EXPECT_EQ(Design(0)->CalcHouseKindProduct(PRODUCTION_TYPE_GOLD, static_cast<ECity>(40)), 0);
    // A city type that does not exist adds nothing.
    City(0)->pGetRecord()->Set<SCitySaveData::kType>(7);
    // With the boost off, the missing type effect is the only thing left to see: 200 x 100 / 100.
    SetBoost(0, 0);
    EXPECT_EQ(Design(0)->CalcHouseKindProduct(PRODUCTION_TYPE_GOLD, static_cast<ECity>(0)), 200);
}

// Technology 13 takes off parameter 336 plus parameter 335 for each level, in percent. Plan 21
// then scales what is left by parameter 792, less parameter 793 when boosted.
TEST_F(CHouseTest, ConstructionCostWithTechnologyAndPlan21) {
    SetParam(335, 5);
    SetParam(336, 10);
    SetParam(792, 50);
    SetParam(793, 20);
    CForce* force = Force(0);
    // Without a force the base cost comes back whole, although the parameters are set.
    EXPECT_EQ(Design(0)->nGetKensetsuCost(nullptr), 100);
    force->SetTechnologyLevel(13, 0);
    EXPECT_EQ(Design(0)->nGetKensetsuCost(force), 90);  // 100 x (100 - 10) / 100
    force->SetTechnologyLevel(13, 2);
    // Level 2 takes off 10 + 2 x 5 = 20 percent.
    EXPECT_EQ(Design(0)->nGetKensetsuCost(force), 80);
    force->SetHisakuActive(static_cast<EHisaku>(21));
    EXPECT_EQ(Design(0)->nGetKensetsuCost(force), 40);
    force->SetHisakuBoost(true);
    // The boosted plan works on the 80 left by the technology: 80 x (50 - 20) / 100 = 24.
    EXPECT_EQ(Design(0)->nGetKensetsuCost(force), 24);
}

// Extending is priced from the next level's design with the same parameters as construction, but
// technology level 0 is treated differently: there construction already gets the 10 percent off,
// extension gets nothing.
TEST_F(CHouseTest, ExtensionCostAndMissingDesignOrForce) {
    SetParam(335, 5);
    SetParam(336, 10);
    SetParam(792, 50);
    SetParam(793, 20);
    CHouse* house = Build(0, 0, 0, 1);  // the next design costs 200
    CForce* force = Force(0);
    force->SetTechnologyLevel(13, 0);
    EXPECT_EQ(house->nGetToushiCost(), 200);  // below level 1 the technology term is left out whole
    force->SetTechnologyLevel(13, 2);
    EXPECT_EQ(house->nGetToushiCost(), 160);
    force->SetHisakuActive(static_cast<EHisaku>(21));
    force->SetHisakuBoost(true);
    // 200 less 20 percent is 160, and 160 x (50 - 20) / 100 = 48.
    EXPECT_EQ(house->nGetToushiCost(), 48);
    // A level-5 house has no next design, so cost and span both answer -1.
    EXPECT_EQ(Build(0, 1, 0, 5)->nGetToushiCost(), -1);
    EXPECT_EQ(Build(0, 1, 0, 5)->nGetToushiSpan(), -1);
    // An empty plot, and a house whose city has no force, answer -1 instead of failing.
    EXPECT_EQ(House(2)->nGetToushiCost(), -1);
    EXPECT_EQ(House(2)->nGetToushiSpan(), -1);
    CHouse* orphan = Build(5, 0, 0, 1);
    EXPECT_EQ(orphan->nGetToushiCost(), -1);
    EXPECT_EQ(orphan->nGetToushiSpan(), -1);
}

// The span starts at 5 for level 4 and at 2 for level 1, and each of three conditions takes one
// off. The steps add up because nothing set for an earlier check is undone.
TEST_F(CHouseTest, ExtensionSpanReductions) {
    CForce* force = Force(0);
    CHouse* house = Build(0, 0, 1, 4);
    EXPECT_EQ(house->nGetToushiSpan(), 5);
    force->SetTechnologyLevel(13, 5);  // b: technology 13 at least level + 1
    EXPECT_EQ(house->nGetToushiSpan(), 4);
    force->SetHisakuActive(static_cast<EHisaku>(21));  // c
    EXPECT_EQ(house->nGetToushiSpan(), 3);
    Build(0, 1, 1, 5);  // a: a completed level-5 house of the same kind
    EXPECT_EQ(house->nGetToushiSpan(), 2);
    // The level-5 house in plot 1, the plan and the technology all still count for this house, so
    // its 2 would fall to -1 without the lower limit.
    CHouse* low = Build(0, 2, 1, 1);
    EXPECT_EQ(low->nGetToushiSpan(), 1);  // 2 - 3, never below 1
}

// The plan lowers the level the house works at, not the design it stores: nGetLevel and
// eGetRevisedDesign follow the plan, while nGetDesignLevel stays at 2.
TEST_F(CHouseTest, EffectiveLevelUnderBoostedPlan24) {
    SetParam(807, 3);
    CHouse* house = Build(0, 0, 1, 2);
    EXPECT_EQ(house->nGetLevel(), 2);
    EXPECT_EQ(house->eGetRevisedDesign(), 6);
    RunPlan(1, 24, 0, 3, false);
    EXPECT_EQ(house->nGetLevel(), 2);  // only a boosted plan lowers the level
    RunPlan(1, 24, 0, 3, true);
    EXPECT_EQ(house->nGetLevel(), 1);
    EXPECT_EQ(house->nGetDesignLevel(), 2);
    EXPECT_EQ(house->eGetRevisedDesign(), 5);
    // The product follows the lowered level: 200 from design 5 instead of 400 from the house's own
    // design 6.
    EXPECT_EQ(house->CalcHousePruducts(PRODUCTION_TYPE_FOOD, 0, nullptr), 200);
}

// The second argument set to 1 asks for a completed house, and 0 skips that test. The third, when
// not null, is an offset added to the design number.
TEST_F(CHouseTest, HouseProducts) {
    CHouse* house = Build(0, 0, 1, 2);  // food, value 400
    EXPECT_EQ(house->CalcHousePruducts(PRODUCTION_TYPE_FOOD, 0, nullptr), 400);
    EXPECT_EQ(house->CalcHousePruducts(PRODUCTION_TYPE_GOLD, 0, nullptr), 0);
    const int32_t next = 1;
    EXPECT_EQ(house->CalcHousePruducts(PRODUCTION_TYPE_FOOD, 1, &next), 600);
    house->SetStatus(HOUSE_STATUS_BUILDING);
    EXPECT_EQ(house->CalcHousePruducts(PRODUCTION_TYPE_FOOD, 1, nullptr), 0);
    EXPECT_EQ(house->CalcHousePruducts(PRODUCTION_TYPE_FOOD, 0, nullptr), 400);
    // An offset past the last design gives 0; an empty plot reads design 0.
    const int32_t far = 40;
    // Design 6 + 40 = 46 is past the last one, 39.
    EXPECT_EQ(house->CalcHousePruducts(PRODUCTION_TYPE_FOOD, 0, &far), 0);
    EXPECT_EQ(House(5)->CalcHousePruducts(PRODUCTION_TYPE_GOLD, 0, nullptr), 200);
}

TEST_F(CHouseTest, LevelChangesAndRemoval) {
    CHouse* house = Build(0, 0, 2, 4);
    EXPECT_TRUE(house->IsNextMaxLevel());
    EXPECT_TRUE(house->bIncDesignLevel());
    EXPECT_EQ(house->eGetDesign(), 14);
    EXPECT_TRUE(house->IsMaxLevel());
    // Raising design 14 further would give 15, a level-1 house of the next kind, so the call must
    // refuse and leave the design alone.
    EXPECT_FALSE(house->bIncDesignLevel());
    EXPECT_EQ(house->eGetDesign(), 14);
    // An empty plot must refuse too: adding one to its -1 would put design 0 there.
    EXPECT_FALSE(House(3)->bIncDesignLevel());
    EXPECT_EQ(House(3)->eGetDesign(), -1);
    house->SetStatus(HOUSE_STATUS_BUILDING);
    EXPECT_TRUE(house->IsBuilding());
    house->ClearHouseStatus();
    EXPECT_FALSE(house->IsBuilding());
    EXPECT_EQ(house->eGetDistrict(), 0);
    EXPECT_EQ(house->eGetForce(), 0);
    EXPECT_EQ(Build(5, 0, 2, 1)->eGetDistrict(), -1);
    // House 60 is plot 0 of city 5 (60 / 12 = 5), the house built in the line above, whose city
    // has no district and so no force.
    EXPECT_EQ(House(60)->eGetForce(), -1);
}

// The unit a house is worked by is found through its worker: a location from 256 up names action
// unit location - 256, and a lower one is no unit.
TEST_F(CHouseTest, WorkerUnitAndRemoval) {
    CHouse* house = Build(0, 0, 0, 2);
    house->SetConstructCounter(4);
    EXPECT_EQ(house->eGetWorkActionUnit(), -1);
    EXPECT_FALSE(house->IsWorking());
    house->SetWorker(static_cast<EPerson>(20));
    SPersonSaveData* person = g_GameData.cGetPersonElement()->pGetRecord(20);
    person->Set<SPersonSaveData::kLocation>(10);  // standing in a city
    EXPECT_EQ(house->pGetWorker(), g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(20)));
    EXPECT_EQ(house->eGetWorkActionUnit(), -1);
    person->Set<SPersonSaveData::kLocation>(256 + 5);
    SActionUnitSaveData* unit = g_GameData.cGetActionUnitElement()->pGetRecord(5);
    unit->Set<SActionUnitSaveData::kNumber>(5);
    // Command -1 marks the unit idle. City 7 is there to show later whether Remove touched the
    // unit.
    unit->Set<SActionUnitSaveData::kCommand>(-1);
    unit->Set<SActionUnitSaveData::kCity>(7);
    EXPECT_EQ(house->eGetWorkActionUnit(), 5);
    // Placed in an action unit is working, whatever the unit is doing.
    EXPECT_TRUE(house->IsWorking());
    house->Remove(2);
    // An idle unit is left alone.
    EXPECT_EQ(unit->nGet<SActionUnitSaveData::kCity>(), 7);
    EXPECT_TRUE(house->IsAkichi());

    // SetWorker is not called again: this second round relies on person 20 still being the house's
    // worker and still standing in unit 5.
    house = Build(0, 0, 0, 2, 0);
    house->SetConstructCounter(4);
    unit->Set<SActionUnitSaveData::kCommand>(3);
    EXPECT_TRUE(house->IsWorking());
    house->Remove(2);
    // The working unit is stopped: its slot is freed.
    EXPECT_EQ(unit->nGet<SActionUnitSaveData::kCommand>(), -1);
    EXPECT_EQ(unit->nGet<SActionUnitSaveData::kCity>(), -1);
    EXPECT_TRUE(house->IsAkichi());
    // A removed plot rests at status 1. Left at 0 it would be counted among the houses being
    // built, since GetNumOfHouseInCity counts empty plots as well.
    EXPECT_EQ(house->nGetStatus(), 1);
    EXPECT_EQ(house->nGetConstructCounter(), 0);
    EXPECT_FALSE(house->IsWorking());
}

TEST_F(CHouseTest, HouseCountByCityAndStatus) {
    Build(0, 0, 0, 1, 0);
    Build(0, 1, 1, 1, 0);
    House(2)->SetStatus(HOUSE_STATUS_BUILDING);  // an empty plot with status 0 counts too
    Build(1, 0, 0, 1, 0);
    Build(1, 1, 0, 1, 1);
    struct Case {
        int32_t city, status, count;
    };
    // -1 stands for any city or any status. The 480 plots are 40 cities of twelve; four were given
    // status 0, which leaves 476 at status 1.
    const Case cases[] = {{-1, 0, 4}, {0, 0, 3}, {1, 0, 1}, {0, -1, 12}, {-1, -1, 480}, {-1, 1, 476}, {2, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetNumOfHouseInCity(static_cast<ECity>(c.city), static_cast<EHouseStatus>(c.status)), c.count)
            << c.city << "/" << c.status;
    }
}

// Each of the seven arms gets a flag and a reason. Reason -1 means no force, 0 no completed
// workshop, 1 technology 9 too low, and higher values come from the later tests.
TEST_F(CHouseTest, WorkshopProduceableChecks) {
    int32_t count = -5;
    // Both arrays start uninitialised, so IsProduceable has to fill all seven entries even when it
    // gives up at once; the loops below read every one.
    int32_t producible[7];
    int32_t reason[7];
    // No force: nothing is asked.
    Build(5, 0, 3, 1)->IsProduceable(count, producible, reason);
    EXPECT_EQ(count, 0);
    for (int32_t k = 0; k < 7; ++k) {
        EXPECT_EQ(producible[k], 0);
        EXPECT_EQ(reason[k], -1);
    }
    // Not a workshop, or a workshop being built: every reason 0, nothing producible.
    for (CHouse* house : {Build(0, 0, 2, 1), Build(0, 1, 3, 1, 0)}) {
        house->IsProduceable(count, producible, reason);
        EXPECT_EQ(count, 0);
        for (int32_t k = 0; k < 7; ++k) {
            EXPECT_EQ(producible[k], 0);
            EXPECT_EQ(reason[k], 0);
        }
    }
    // Technology 9 at level 2: rams pass that test, catapults fail it.
    Force(0)->SetTechnologyLevel(9, 2);
    Build(0, 2, 3, 1)->IsProduceable(count, producible, reason);
    EXPECT_EQ(reason[1], 1);
    EXPECT_EQ(producible[1], 0);
    // Rams may still be stopped by a later test, so the check is just that the technology is not
    // what stops them.
    EXPECT_NE(reason[0], 1);
    Force(0)->SetTechnologyLevel(9, 0);
    Build(0, 2, 3, 1)->IsProduceable(count, producible, reason);
    EXPECT_EQ(reason[0], 1);
    EXPECT_EQ(reason[1], 1);
    // Nobody in the city can take orders: the arms that pass the other tests report 4.
    Force(0)->SetTechnologyLevel(9, 5);
    Build(0, 2, 3, 1)->IsProduceable(count, producible, reason);
    EXPECT_EQ(count, 0);
    for (int32_t k = 0; k < 7; ++k) {
        // An arm may fail an earlier test with 2 or 3 before the check for people is reached, so
        // the loop asks for at least 2 and not for 4.
        EXPECT_GE(reason[k], 2) << k;
    }
}

// A result is free when its district is -1. Giving each of the 480 a district from 0 to 39 fills
// the table, and the search then finds nothing.
TEST_F(CHouseTest, ResultFieldsClearAndEmptySearch) {
    CResultElement* table = g_GameData.cGetResultElement();
    for (uint32_t n = 0; n < 480; ++n) {
        table->pcGetResult(static_cast<EResult>(n))->SetDistrict(static_cast<EDistrict>(n % 40));
    }
    EXPECT_EQ(table->pcGetEmptyResult(), nullptr);
    CResult* result = table->pcGetResult(static_cast<EResult>(7));
    const uint8_t* raw = result->pGetRecord()->aby;
    result->SetDesign(static_cast<EHouseDesign>(12));
    // Level 9 is held at 5, as the bits below show.
    result->SetDesignLevel(9);
    result->SetPerson(static_cast<EPerson>(1234));
    result->SetResultKind(static_cast<EResultKind>(4));
    result->SetResultValue(0, 2'000'000);
    result->SetResultValue(1, -8);
    EXPECT_EQ(uiReadBe32(raw) & 0x003F8000u, 7u << 15);
    EXPECT_EQ(uiReadBe32(raw) & 0x00007F00u, 12u << 8);
    EXPECT_EQ(uiReadBe32(raw) & 0x000000F0u, 5u << 4);
    EXPECT_EQ(uiReadBe32(raw + 4) & 0xFFF00000u, 1234u << 20);
    EXPECT_EQ(uiReadBe32(raw + 4) & 0x000F8000u, 4u << 15);
    // Amounts are held to -1..999,999, so 2,000,000 and -8 end at the two limits.
    EXPECT_EQ(result->nGetResultValue(0), 999'999);
    EXPECT_EQ(result->nGetResultValue(1), -1);
    EXPECT_EQ(result->nGetResultValue(2), 0);
    EXPECT_EQ(result->eGetProductionType(), -1);
    result->Clear();
    EXPECT_EQ(result->eGetDistrict(), -1);
    EXPECT_EQ(result->nGetResultValue(0), 0);
    EXPECT_EQ(result->nGetResultValue(1), 0);
    // Clear resets the district and the values but leaves person and design, so old contents can
    // remain in a free result and must be overwritten when it is used again.
    EXPECT_EQ(result->eGetPerson(), 1234);
    EXPECT_EQ(result->eGetDesign(), 12);
    EXPECT_EQ(table->pcGetEmptyResult(), result);
    table->pcGetResult(static_cast<EResult>(3))->Clear();
    // With 3 and 7 both free the lower number is returned, though 7 was cleared first.
    EXPECT_EQ(table->pcGetEmptyResult(), table->pcGetResult(static_cast<EResult>(3)));
    EXPECT_EQ(table->pcGetResult(static_cast<EResult>(480)), nullptr);
}

}  // namespace
}  // namespace house_test
