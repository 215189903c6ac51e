// Technologies: lookups, field placement, levelled requirements and the short explanations that embed
// a number (texts are never used as a format).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "game_data_fixture.h"
#include "gamedata/adjust_param.h"
#include "gamedata/technology.h"

namespace {

class TechnologyTest : public gd_test::CGameDataTest {
protected:
    void SetUp() override {
        gd_test::CGameDataTest::SetUp();
        ResetParams();
        table_->Initialize();
    }
    void TearDown() override {
        ResetParams();
        gd_test::CGameDataTest::TearDown();
    }
    static void ResetParams() {
        std::destroy_at(&g_AdjustParamElement);
        std::construct_at(&g_AdjustParamElement);
    }
    // Parameter id reads value until the test ends.
    void SetParam(int32_t id, int32_t value) {
        params_[id] = value;
        g_AdjustParamElement.pcGetAdjustParam(static_cast<EAdjustParam>(id))->Initialize(SAdjustParamInit{&params_[id]});
    }
    STechnologySaveData* Record(uint32_t n) { return table_->pGetRecord(n); }
    const CTechnology* Tech(int32_t n) { return table_->pcGetTechnology(static_cast<ETechnology>(n)); }
    // Writes bytes into short explanation k exactly as given (no terminator is added).
    void PutShortExp(uint32_t n, uint32_t k, const void* bytes, uint32_t length) {
        uint8_t* field = Record(n)->aby + 82 + 21 * k;
        std::memset(field, 0, 21);
        std::memcpy(field, bytes, length);
    }

    CTechnologyElement* table_ = g_GameData.cGetTechnologyElement();
    int32_t params_[CAdjustParamElement::kParamNum] = {};
};

TEST_F(TechnologyTest, LookupIsBoundByTwentyTwoAndValidityByTheName) {
    EXPECT_NE(Tech(21), nullptr);
    EXPECT_EQ(Tech(22), nullptr);
    EXPECT_EQ(Tech(-1), nullptr);
    const CTechnology* t = Tech(4);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pGetRecord(), Record(4));
    EXPECT_EQ(t->eGetObjectKind(), 24);
    // Only the name's first byte counts: bytes further on or in the reading do not make it valid.
    Record(4)->aby[2] = 'x';
    Record(4)->aby[10] = 'y';
    EXPECT_FALSE(t->IsDataValid());
    Record(4)->aby[1] = 'A';
    EXPECT_TRUE(t->IsDataValid());
}

TEST_F(TechnologyTest, FieldsSitAtTheirBits) {
    STechnologySaveData* r = Record(7);
    // Number 7 in bits 31..25 with the reserved low bit of byte 0 set.
    r->aby[0] = static_cast<uint8_t>((7 << 1) | 1);
    // Word +184: kind -3 in bits 7..4, reserved bits 3..0 all set.
    r->aby[187] = 0xDF;
    // Word +188: troop arms -1 in bits 25..22, every other bit clear.
    r->aby[188] = 0x03;
    r->aby[189] = 0xC0;
    r->aby[209] = 0xF9;  // -7
    r->aby[224] = 0x5F;  // highest level 5, reserved bits below set
    const CTechnology* t = Tech(7);
    EXPECT_EQ(t->eGetIndex(), 7);
    EXPECT_EQ(t->nGetKind(), -3);
    EXPECT_EQ(t->eGetHeika(), -1);
    EXPECT_EQ(t->nGetEmbedParam(), -7);
    EXPECT_EQ(t->nGetMaxLevel(), 5);
    r->aby[189] = 0x40;  // bits 25..22 = 0b1101 with byte 188 still 0x03
    EXPECT_EQ(t->eGetHeika(), -3);
}

TEST_F(TechnologyTest, RequirementsOutsideTheTwoReadZero) {
    STechnologySaveData* r = Record(0);
    r->SetAt<STechnologySaveData::kParam>(0, 2);
    r->SetAt<STechnologySaveData::kParam>(1, -1);
    r->SetAt<STechnologySaveData::kParamVal>(0, 60);
    r->SetAt<STechnologySaveData::kParamVal>(1, -5);
    r->aby[208] = 0x11;  // the neighbouring bytes must not be read as a third entry
    r->aby[191] = 0x22;
    const CTechnology* t = Tech(0);
    struct SCase {
        int32_t i, kind, value;
    };
    const SCase cases[] = {{0, 2, 60}, {1, -1, -5}, {2, 0, 0}, {-1, 0, 0}, {INT32_MIN, 0, 0}};
    for (const SCase& c : cases) {
        EXPECT_EQ(t->eGetParam(static_cast<uint32_t>(c.i)), c.kind) << c.i;
        EXPECT_EQ(t->nGetParamVal(c.i), c.value) << c.i;
    }
    EXPECT_EQ((r->nGet<RawI32(200)>()), 60);  // the base values are whole words at +200
}

TEST_F(TechnologyTest, LeveledParamAddsTheLevelsTuningParameter) {
    Record(3)->SetAt<STechnologySaveData::kParamVal>(0, 40);
    Record(3)->SetAt<STechnologySaveData::kParamVal>(1, 50);
    SetParam(314, 1000);  // neighbours of the five must never be read
    SetParam(315, 1);
    SetParam(316, 2);
    SetParam(317, 20);
    SetParam(318, 4);
    SetParam(319, 5);
    SetParam(320, 1000);
    const CTechnology* t = Tech(3);
    struct SCase {
        int32_t i, level, expected;
    };
    const SCase cases[] = {
        {0, 0, 41}, {0, 1, 42}, {1, 2, 70}, {0, 3, 44}, {0, 4, 45},
        {0, 5, 40}, {0, -1, 40}, {1, INT32_MIN, 50},
        {2, 2, 20},  // no requirement 2: the base is 0
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(t->nGetLeveledParam(c.i, c.level), c.expected) << c.i << " " << c.level;
    }
}

TEST_F(TechnologyTest, ShortExplanationsEmbedTheNumberOnlyAtTheEnd) {
    struct SCase {
        const char* text;
        int8_t value;
        bool embeds;
        const char* shown;
    };
    const SCase cases[] = {
        {"ATK Lv+%d", 3, true, "ATK Lv+3"},
        {"Lv+%d", 12, true, "Lv+12"},
        {"RATE Lv+%d%%", 3, true, "RATE Lv+3%"},
        {"Lv+%d%%", -8, true, "Lv+-8%"},
        {"50%%UP Lv+%d", 1, true, "50%UP Lv+1"},
        {"v+%d", 3, false, "v+%d"},            // shorter than either ending
        {"Lv+%d ", 3, false, "Lv+%d "},
        {"Lv+%d%", 3, false, "Lv+%d%"},
        {"Lv+%i", 3, false, "Lv+%i"},
        {"lv+%d", 3, false, "lv+%d"},
        {"", 3, false, ""},
        // Other conversions in a text are shown as they stand, never interpreted.
        {"%s%n%x%pLv+%d", 9, true, "%s%n%x%pLv+9"},
        {"%d%d%dLv+%d%%", 2, true, "%d%d%dLv+2%"},
        {"%n ABC", 2, false, "%n ABC"},
    };
    for (const SCase& c : cases) {
        PutShortExp(1, 2, c.text, static_cast<uint32_t>(std::strlen(c.text)));
        Record(1)->aby[209] = static_cast<uint8_t>(c.value);
        const CTechnology* t = Tech(1);
        EXPECT_EQ(t->bIsShortExpParam(2), c.embeds) << c.text;
        EXPECT_STREQ(t->strGetShortExpEmbedParam(2), c.shown) << c.text;
        EXPECT_STREQ(t->strGetShortExp(2), c.text);
    }
}

TEST_F(TechnologyTest, ShortExplanationIndexOutsideTheFiveIsTheEmptyText) {
    for (uint32_t k = 0; k < 5; ++k) {
        PutShortExp(2, k, "Lv+%d", 5);
    }
    Record(2)->aby[209] = 4;
    const CTechnology* t = Tech(2);
    for (int32_t k = 0; k < 5; ++k) {
        EXPECT_TRUE(t->bIsShortExpParam(k)) << k;
        EXPECT_STREQ(t->strGetShortExpEmbedParam(k), "Lv+4") << k;
    }
    for (int32_t k : {5, 6, -1, INT32_MIN}) {
        EXPECT_FALSE(t->bIsShortExpParam(k)) << k;
        EXPECT_STREQ(t->strGetShortExpEmbedParam(k), "") << k;
        EXPECT_STREQ(t->strGetShortExp(k), "") << k;
    }
}

TEST_F(TechnologyTest, TextsWithoutTerminatorStopAtTheirField) {
    STechnologySaveData* r = Record(5);
    std::memset(r->aby, 'Q', sizeof(r->aby));  // every byte after each field is non-zero too
    // Short explanation 4 fills its 21 bytes and ends in the embedding form; the kind byte follows.
    const char full[] = "ABCDEFGHIJKLMNOLv+%d";  // 20 bytes
    std::string text21 = std::string("Z") + full;
    ASSERT_EQ(text21.size(), 21u);
    PutShortExp(5, 4, text21.data(), 21);
    r->aby[187] = 'R';
    r->aby[209] = 6;
    const CTechnology* t = Tech(5);
    EXPECT_TRUE(t->bIsShortExpParam(4));
    EXPECT_STREQ(t->strGetShortExpEmbedParam(4), "ZABCDEFGHIJKLMNOLv+6");
    EXPECT_EQ(std::string(t->strGetShortExp(4)), text21);
    EXPECT_EQ(std::string(t->strGetName()), std::string(9, 'Q'));
    EXPECT_EQ(std::string(t->strGetRuby()), std::string(11, 'Q'));
    EXPECT_EQ(std::string(t->strGetExplanation()), std::string(61, 'Q'));
}

TEST_F(TechnologyTest, TableBlocksAreTheWholeArray) {
    for (uint32_t n = 0; n < 22; ++n) {
        Record(n)->aby[1] = static_cast<uint8_t>(n + 1);
        Record(n)->aby[239] = static_cast<uint8_t>(0xA0 + n);
    }
    EXPECT_EQ(table_->uiGetSaveFileBytes(), 5280u);
    std::vector<uint8_t> image(5280);
    ASSERT_EQ(table_->SaveSaveDataToMemory(image.data()), 5280u);
    STechnologyElementBackup backup;
    table_->Backup(&backup);
    std::memset(table_->pbyGetRecordBytes(), 0, 5280);
    ASSERT_EQ(table_->LoadSaveDataFromMemory(image.data()), 5280u);
    EXPECT_EQ(0, std::memcmp(table_->pbyGetRecordBytes(), &backup, 5280));
    std::memset(table_->pbyGetRecordBytes(), 0, 5280);
    table_->Restore(&backup);
    EXPECT_EQ(Record(21)->aby[239], 0xA0 + 21);
    table_->Restore(nullptr);
    table_->Backup(nullptr);
    EXPECT_EQ(Record(21)->aby[239], 0xA0 + 21);
}

}  // namespace
