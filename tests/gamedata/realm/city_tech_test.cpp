// City techniques, technique entities and city types: fields, loaded-count bounds, texts, the
// embedded parameter of the type explanation and the tables' save sizes.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "city_fixture.h"
#include "force_fixture.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/city_tech_entity.h"
#include "gamedata/realm/city_type.h"

namespace {

class CityTechTest : public force_test::CForceTest {
protected:
    void SetUp() override {
        force_test::CForceTest::SetUp();
        city_test::BindCityTables();
    }
    static CCityTechElement* Techs() { return g_GameData.cGetCityTechElement(); }
    static CCityTechEntityElement* Entities() { return g_GameData.cGetCityTechEntityElement(); }
    static CCityTypeElement* Types() { return g_GameData.cGetCityTypeElement(); }
    static CCityTech* Tech(int32_t n) { return Techs()->pcGetCityTech(static_cast<ECityTech>(n)); }
    static void WriteText(uint8_t* field, const char* text) { std::memcpy(field, text, std::strlen(text) + 1); }
};

TEST_F(CityTechTest, TechniqueFieldsAndRequirements) {
    Techs()->SetLoadedCount(37);
    SCityTechSaveData* r = Techs()->pGetRecord(4);
    r->Set<SCityTechSaveData::kNumber>(-2);
    r->SetAt<SCityTechSaveData::kHouse>(0, -1);
    r->SetAt<SCityTechSaveData::kHouse>(1, 3);
    r->SetAt<SCityTechSaveData::kHouse>(2, 3);
    r->SetAt<SCityTechSaveData::kRequiredLv>(1, 6);
    r->SetAt<SCityTechSaveData::kRequiredLv>(2, 9);
    r->Set<SCityTechSaveData::kType>(-3);
    StoreBigEndian(r->aby + 196, 4, (0x80u << 16) | (1u << 15));
    WriteText(r->aby + 69, "\x90\xe0\x96\xbe");
    const CCityTech* tech = Tech(4);
    EXPECT_EQ(tech->eGetIndex(), -2);
    EXPECT_EQ(tech->eGetHouse(1), 3);
    EXPECT_EQ(tech->eGetHouse(3), 0);
    EXPECT_EQ(tech->nGetRequiredLv(2), 9);
    EXPECT_EQ(tech->nGetRequiredLv(3), 0);
    EXPECT_EQ(tech->nGetRequiredLv(-1), 0);
    EXPECT_TRUE(tech->bNeedHouse(static_cast<EHouseDesignKind>(3)));
    EXPECT_TRUE(tech->bNeedHouse(static_cast<EHouseDesignKind>(-1)));
    EXPECT_FALSE(tech->bNeedHouse(static_cast<EHouseDesignKind>(2)));
    EXPECT_EQ(tech->nGetRequiredLvByKind(static_cast<EHouseDesignKind>(3)), 6);  // the first match
    EXPECT_EQ(tech->nGetRequiredLvByKind(static_cast<EHouseDesignKind>(5)), -1);
    EXPECT_EQ(tech->nGetType(), -3);
    EXPECT_EQ(tech->nGetPriority(), -128);
    EXPECT_TRUE(tech->IsAlertFlag());
    EXPECT_STREQ(tech->strGetExplain(), "\x90\xe0\x96\xbe");
    EXPECT_EQ(tech->eGetObjectKind(), 61);

    Tech(4)->SetIndex(static_cast<ECityTech>(40));
    EXPECT_EQ(tech->eGetIndex(), 36);
    Tech(4)->SetIndex(static_cast<ECityTech>(-1));
    EXPECT_EQ(tech->eGetIndex(), 0);
}

TEST_F(CityTechTest, NamesAreBoundedAndDecideValidity) {
    Techs()->SetLoadedCount(37);
    CCityTech* tech = Tech(0);
    EXPECT_FALSE(tech->IsDataValid());
    tech->SetName("\x8b\x52\x8e\x96");
    EXPECT_FALSE(tech->IsDataValid());  // still no reading
    tech->SetRuby("abc");
    EXPECT_TRUE(tech->IsDataValid());
    // At most 20 bytes and the terminator; the neighbouring field is untouched.
    tech->SetName("0123456789012345678901234567");
    EXPECT_STREQ(tech->strGetName(), "01234567890123456789");
    EXPECT_STREQ(tech->strGetRuby(), "abc");
    // A field without its terminator is read only up to its end.
    SCityTechSaveData* r = Techs()->pGetRecord(0);
    std::memset(r->aby + 1, 'x', 42);
    EXPECT_EQ(std::strlen(tech->strGetName()), 21u);
    EXPECT_EQ(std::strlen(tech->strGetRuby()), 21u);
}

TEST_F(CityTechTest, LookupsAreBoundByTheLoadedCount) {
    EXPECT_EQ(Tech(0), nullptr);  // nothing loaded yet
    Techs()->SetLoadedCount(20);
    Entities()->SetLoadedCount(24);
    EXPECT_NE(Tech(19), nullptr);
    EXPECT_EQ(Tech(20), nullptr);
    EXPECT_EQ(Tech(25), nullptr);
    EXPECT_EQ(Tech(-1), nullptr);
    EXPECT_NE(Entities()->pcGetCityTechEntity(static_cast<ECityTechEntity>(23)), nullptr);
    EXPECT_EQ(Entities()->pcGetCityTechEntity(static_cast<ECityTechEntity>(24)), nullptr);
    EXPECT_NE(Types()->pcGetCityType(static_cast<ECityType>(5)), nullptr);
    EXPECT_EQ(Types()->pcGetCityType(static_cast<ECityType>(6)), nullptr);
    EXPECT_EQ(Types()->pcGetCityType(static_cast<ECityType>(-1)), nullptr);
    // Save files carry the loaded records, the save image the whole capacity.
    EXPECT_EQ(Techs()->uiGetSaveFileBytes(), 20u * 216u);
    EXPECT_EQ(Entities()->uiGetSaveFileBytes(), 24u * 20u);
    EXPECT_EQ(Types()->uiGetSaveFileBytes(), 744u);
    std::vector<uint8_t> image(9600);
    EXPECT_EQ(Techs()->SaveSaveDataToMemory(image.data()), 7992u);
    EXPECT_EQ(Entities()->SaveSaveDataToMemory(image.data()), 9600u);
    EXPECT_EQ(Types()->SaveSaveDataToMemory(image.data()), 744u);
}

TEST_F(CityTechTest, EntitiesReadTheirTechniqueAndCity) {
    Techs()->SetLoadedCount(37);
    Entities()->SetLoadedCount(480);
    SCityTechSaveData* tr = Techs()->pGetRecord(7);
    WriteText(tr->aby + 1, "\x94\x5f");
    WriteText(tr->aby + 22, "\x82\xcc");
    WriteText(tr->aby + 69, "\x90\xe0");
    tr->Set<SCityTechSaveData::kAlert>(1);

    struct SCase {
        int32_t number, tech;
        int32_t city;
        bool valid;
        const char* name;
        bool alert;
    };
    const SCase cases[] = {
        {479, 7, 39, true, "\x94\x5f", true},   // the last entity belongs to city 39
        {0, 36, 0, true, "", false},            // technique 36 exists but has no texts
        {480, 7, -1, true, "\x94\x5f", true},   // corrupt number: no city
        {-5, 7, -1, true, "\x94\x5f", true},    // negative number: no city
        {12, -1, 1, false, "", false},          // none held: 255 is not below 37
        {13, 37, 1, true, "", false},           // the setter clamps 37 to 36; a raw 37 is checked below
    };
    for (const SCase& tc : cases) {
        SCOPED_TRACE(tc.number);
        SCityTechEntitySaveData* r = Entities()->pGetRecord(3);
        r->Set<SCityTechEntitySaveData::kNumber>(tc.number);
        CCityTechEntity* entity = Entities()->pcGetCityTechEntity(static_cast<ECityTechEntity>(3));
        entity->SetCityTech(static_cast<ECityTech>(tc.tech));
        EXPECT_EQ(entity->eGetCity(), tc.city);
        EXPECT_EQ(entity->IsDataValid(), tc.valid);
        EXPECT_TRUE(static_cast<const CCityTechEntity*>(entity)->IsDataValid());  // the base's answer
        EXPECT_STREQ(entity->strGetName(), tc.name);
        EXPECT_EQ(entity->IsAlertFlag(), tc.alert);
    }
    // A raw technique byte of 37 or more is not a technique.
    Entities()->pGetRecord(3)->Set<SCityTechEntitySaveData::kCityTech>(37);
    EXPECT_FALSE(Entities()->pcGetCityTechEntity(static_cast<ECityTechEntity>(3))->IsDataValid());
    Entities()->pGetRecord(3)->Set<SCityTechEntitySaveData::kCityTech>(7);
    const CCityTechEntity* entity = Entities()->pcGetCityTechEntity(static_cast<ECityTechEntity>(3));
    EXPECT_STREQ(entity->strGetRuby(), "\x82\xcc");
    EXPECT_STREQ(entity->strGetExplain(), "\x90\xe0");
    EXPECT_EQ(entity->eGetObjectKind(), 68);
}

TEST_F(CityTechTest, EntityWorkMembersResetOnBindAndEachMonth) {
    Entities()->SetLoadedCount(480);
    CCityTechEntity* last = Entities()->pcGetCityTechEntity(static_cast<ECityTechEntity>(479));
    Entities()->Initialize();
    EXPECT_EQ(last->nGetChangeStatus(), -1);
    EXPECT_EQ(last->nGetChangeFlag(), 0);
    last->SetChange(2, 1);
    Entities()->SetLoadedCount(10);  // slots past the loaded count are reset as well
    Entities()->TurnOperation();
    EXPECT_EQ(last->nGetChangeStatus(), -1);
    EXPECT_EQ(last->nGetChangeFlag(), 0);
}

TEST_F(CityTechTest, TypeEffectsAndExplanation) {
    SCityTypeSaveData* r = Types()->pGetRecord(3);
    r->Set<SCityTypeSaveData::kNumber>(3);
    r->SetAt<SCityTypeSaveData::kEffect>(5, -20);
    WriteText(r->aby + 44, "%d\x8c\x8e");
    const CCityType* type = Types()->pcGetCityType(static_cast<ECityType>(3));
    EXPECT_EQ(type->nGetEffect(5), -20);
    EXPECT_EQ(type->nGetEffect(6), 0);
    EXPECT_EQ(type->nGetEffect(-1), 0);
    EXPECT_EQ(type->eGetObjectKind(), 5);
    EXPECT_STREQ(type->strGetExplanationEmbedParam(), "0\x8c\x8e");  // the parameter does not exist
    SetParam(373, 2);
    EXPECT_STREQ(type->strGetExplanationEmbedParam(), "2\x8c\x8e");
    EXPECT_STREQ(type->strGetExplanation(), "%d\x8c\x8e");

    // Another type keeps its conversion as stored.
    SCityTypeSaveData* other = Types()->pGetRecord(1);
    other->Set<SCityTypeSaveData::kNumber>(1);
    WriteText(other->aby + 44, "%d%s");
    EXPECT_STREQ(Types()->pcGetCityType(static_cast<ECityType>(1))->strGetExplanationEmbedParam(), "%d%s");

    // A malformed type-3 text cannot make the formatter read arguments that are not there.
    WriteText(r->aby + 44, "%s|%d|%d|%*d");
    EXPECT_STREQ(type->strGetExplanationEmbedParam(), "|2|0|0");
    // An explanation without its terminator is read to the end of its field only.
    std::memset(r->aby + 44, 'y', 80);
    EXPECT_EQ(std::strlen(type->strGetExplanationEmbedParam()), 80u);
}

}  // namespace
