// Ranks: lookups, the packed soldier/kind/bonus and fame/grade words, the bonus by ability and kind,
// and texts bounded by their fields.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game_data_fixture.h"
#include "gamedata/rank.h"

namespace {

// Checks the rank table through two views of the same storage: the tests write raw bytes or packed
// fields through Record(n) and read them back through the CRank that Rank(n) returns. SetUp runs
// the base fixture first and then initialises the table. The last test leaves single records
// behind and compares the save, backup and load images of the whole table.
class RankTest : public gd_test::CGameDataTest {
protected:
    void SetUp() override {
        gd_test::CGameDataTest::SetUp();
        table_->Initialize();
    }
    SRankSaveData* Record(uint32_t n) { return table_->pGetRecord(n); }
    const CRank* Rank(int32_t n) { return table_->pcGetRank(static_cast<ERank>(n)); }
    // Stores the big-endian words at +24 and +28.
    void PutWords(uint32_t n, uint32_t w24, uint32_t w28) {
        // The two words fill bytes 24 to 31; the rest of the record keeps its contents.
        StoreBigEndian(Record(n)->aby + 24, 4, w24);
        StoreBigEndian(Record(n)->aby + 28, 4, w28);
    }

    CRankElement* table_ = g_GameData.cGetRankElement();
};

TEST_F(RankTest, LookupIsBoundByEightyTwoAndValidityByTheName) {
    EXPECT_NE(Rank(81), nullptr);
    EXPECT_EQ(Rank(82), nullptr);
    EXPECT_EQ(Rank(-1), nullptr);
    const CRank* r = Rank(81);
    EXPECT_EQ(r->pGetRecord(), Record(81));
    EXPECT_EQ(r->eGetObjectKind(), 11);
    Record(81)->aby[0] = 81;
    Record(81)->aby[2] = 'x';
    // The name starts at byte 1, which is still empty, so the number in byte 0 and the letter in
    // byte 2 do not make the record valid.
    EXPECT_FALSE(r->IsDataValid());
    Record(81)->aby[1] = 'A';
    EXPECT_TRUE(r->IsDataValid());
    EXPECT_EQ(r->eGetIndex(), 81);
}

TEST_F(RankTest, PackedWordsReadTheirFields) {
    struct SCase {
        uint32_t w24, w28;
        int32_t soldier, kind, bonus, meisei, ikai;
        bool sovereign;
    };
    // Worked example: 0x0BB86AFF splits into 0x0BB8 = 3000 and 0x6A = 011 01010, which is kind 3
    // and bonus 10. In 0x01F46400, 0x01F4 is 500 and 0x64 = 01100 1 00 gives grade 12 and the flag
    // in bit 10.
    const SCase cases[] = {
        // soldiers 3000, kind 3, bonus 10, reserved low byte set; fame 500, grade 12, sovereign flag.
        {0x0BB86AFFu, 0x01F46400u, 3000, 3, 10, 500, 12, true},
        // negative soldiers, kind 2 and bonus -1; fame -1, grade -16, flag clear, reserved bits set.
        {0xFFFF5F00u, 0xFFFF83FFu, -1, 2, -1, -1, -16, false},
        {0x00000000u, 0x00000400u, 0, 0, 0, 0, 0, true},
    };
    for (const SCase& c : cases) {
        PutWords(9, c.w24, c.w28);
        const CRank* r = Rank(9);
        EXPECT_EQ(r->nGetSoldier(), c.soldier) << std::hex << c.w24;
        EXPECT_EQ(r->nGetKind(), c.kind) << std::hex << c.w24;
        EXPECT_EQ(r->nGetBonus(), c.bonus) << std::hex << c.w24;
        EXPECT_EQ(r->nGetMeisei(), c.meisei) << std::hex << c.w28;
        EXPECT_EQ(r->nGetIkai(), c.ikai) << std::hex << c.w28;
        EXPECT_EQ(r->IsSovereignRank(), c.sovereign) << std::hex << c.w28;
    }
}

TEST_F(RankTest, BonusGoesOnlyToTheAbilitiesTheKindCovers) {
    // Rows: kind 0..3; columns: leadership, war ability, intelligence, politics.
    const int32_t expected[4][4] = {
        {0, 0, 0, 0},
        {7, 7, 0, 0},
        {0, 0, 7, 7},
        {7, 7, 7, 7},
    };
    for (int32_t kind = 0; kind < 4; ++kind) {
        Record(3)->Set<SRankSaveData::kKind>(kind);
        Record(3)->Set<SRankSaveData::kBonus>(7);
        const CRank* r = Rank(3);
        for (int32_t param = 0; param < 4; ++param) {
            EXPECT_EQ(r->nGetParamBonus(param), expected[kind][param]) << kind << " " << param;
        }
        EXPECT_EQ(r->nGetParamBonus(-1), 0);
        EXPECT_EQ(r->nGetParamBonus(4), 0);
    }
    // Kinds the record can hold beyond the four grant nothing.
    Record(3)->Set<SRankSaveData::kKind>(-1);
    // The bonus is still 7, and -1 has both low bits set just as kind 3 has, so a plain bit test
    // would grant it here.
    EXPECT_EQ(Rank(3)->nGetParamBonus(0), 0);
    EXPECT_EQ(Rank(3)->nGetParamBonus(3), 0);
}

TEST_F(RankTest, TextsWithoutTerminatorStopAtTheirField) {
    std::memset(Record(0)->aby, 'W', sizeof(SRankSaveData));
    const CRank* r = Rank(0);
    // The record holds no zero byte, so only the field widths can end these texts.
    EXPECT_EQ(std::string(r->strGetName()), std::string(9, 'W'));
    EXPECT_EQ(std::string(r->strGetRuby()), std::string(14, 'W'));
    EXPECT_EQ(std::string(r->strGetExplanation()), std::string(69, 'W'));
    std::memcpy(Record(0)->aby + 1, "AB\0", 3);
    EXPECT_STREQ(r->strGetName(), "AB");
}

TEST_F(RankTest, TableBlocksAreTheWholeArray) {
    Record(81)->aby[99] = 0x5A;
    EXPECT_EQ(table_->uiGetSaveFileBytes(), 8200u);
    std::vector<uint8_t> image(8200);
    ASSERT_EQ(table_->SaveSaveDataToMemory(image.data()), 8200u);
    SRankElementBackup backup;
    table_->Backup(&backup);
    Record(81)->aby[99] = 0;
    // Only the last byte of the last record changed after the backup, so the comparison below
    // holds only if saving, backup and loading all reach byte 8199.
    ASSERT_EQ(table_->LoadSaveDataFromMemory(image.data()), 8200u);
    EXPECT_EQ(0, std::memcmp(table_->pbyGetRecordBytes(), &backup, 8200));
}

}  // namespace
