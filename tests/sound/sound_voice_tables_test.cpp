// The voice choice tables: spot cells of each table against the lines they must name, the naming
// exceptions, and every cell a voice of the voice table, each strategy cell the first take of its line.
#include <gtest/gtest.h>

#include "sound/res/sndres.h"
#include "sound/sound_voice_tables.h"

#include <string>

namespace {

int32_t Id(const char* name)
{
    const int32_t id = nVoiceIdByName(name);
    EXPECT_GE(id, kBankSeCount) << name;
    return id;
}

std::string Name(int32_t id)
{
    std::string path = VoiceDataTable()[id - kBankSeCount].path;
    path = path.substr(path.rfind('\\') + 1);
    return path.substr(0, path.rfind('.'));
}

// Battle column 11 of every voice type: the B_SP line of its talk code with the variant chosen for the
// type.
TEST(VoiceChoiceTables, TheBattleColumnElevenOfEveryType)
{
    const SVoiceChoiceTables& t = VoiceChoiceTables();
    const char* const kLines[kVoiceTypeCount] = {
        "B_SP_984_01", "B_SP_985_01", "B_SP_986_06", "B_SP_987_01", "B_SP_988_01", "B_SP_989_06", "B_SP_990_05",
        "B_SP_991_04", "B_SP_992_01", "B_SP_993_05", "B_SP_994_01", "B_SP_995_04", "B_SP_996_01", "B_SP_997_05",
        "B_SP_635_05", "B_SP_098_05", "B_SP_432_05", "B_SP_343_05", "B_SP_365_05", "B_SP_370_05", "B_SP_367_05",
        "B_SP_289_05", "B_SP_660_05", "B_SP_395_01", "B_SP_985_01", "B_SP_984_01", "B_SP_991_01", "B_SP_990_01",
        "B_SP_990_01", "B_SP_992_01", "B_SP_991_04", "B_SP_993_05", "B_SP_987_01", "B_SP_986_06", "B_SP_993_09",
        "B_SP_992_05", "B_SP_987_01", "B_SP_987_06", "B_SP_993_05", "B_SP_987_06", "B_SP_985_01", "B_SP_987_01",
        "B_SP_985_01", "B_SP_985_01", "B_SP_988_01",
    };
    for (int32_t type = 0; type < kVoiceTypeCount; ++type) {
        EXPECT_EQ(Name(t.SentouVoiceTable[type][11]), kLines[type]) << "voice type " << type;
    }
}

TEST(VoiceChoiceTables, SpotCellsAndTheNamingExceptions)
{
    const SVoiceChoiceTables& t = VoiceChoiceTables();
    struct SCase {
        int32_t cell;
        const char* name;
    };
    const SCase cases[] = {
        // Strategy lines: the rule and its exceptions (other form, other variant, other line).
        {t.SenryakuVoiceTable[0][0], "S_OR_01_984_01"},
        {t.SenryakuVoiceTable[14][21], "S_TK_01_635_01"},
        {t.SenryakuVoiceTable[1][7], "S_WR_02_985_01"},
        {t.SenryakuVoiceTable[0][7], "S_WR_01_984_01"},
        {t.SenryakuVoiceTable[1][40], "S_KL_03_985_02"},
        {t.SenryakuVoiceTable[6][42], "S_KP_02_990_02"},
        {t.SenryakuVoiceTable[23][40], "S_DT_03_395_01"},
        {t.SenryakuVoiceTable[22][28], "S_SH_01_660_01"},
        {t.SenryakuVoiceTable[13][43], "S_SY_01_997_01"},
        // Battle lines: own code, talk code, the KL column and the chosen column.
        {t.SentouVoiceTable[44][0], "B_OP_988_01"},
        {t.SentouVoiceTable[30][0], "B_OP_63_01"},
        {t.SentouVoiceTable[30][1], "B_OK_991_01"},
        {t.SentouVoiceTable[30][2], "B_OK_991_02"},
        {t.SentouVoiceTable[30][5], "B_DETH_63_01"},
        {t.SentouVoiceTable[0][9], "S_KL_03_984_01"},
        {t.SentouVoiceTable[24][9], "S_KL_03_985_02"},
        {t.SentouVoiceTable[14][9], "S_KL_02_635_01"},
        {t.SentouVoiceTable[32][10], "S_SY_01_987_04"},
        {t.SentouVoiceTable[34][11], "B_SP_993_09"},
        // Single combat: type 21's borrowed code, a B_SP exception, a talk code.
        {t.IkkiuchiVoiceTable[21][0], "DUEL_991_01"},
        {t.IkkiuchiVoiceTable[24][10], "B_SP_439_01"},
        {t.IkkiuchiVoiceTable[25][11], "DUEL_984_12"},
        {t.IkkiuchiVoiceTable[25][10], "B_SP_515_01"},
        {t.IkkiuchiVoiceTable[26][10], "DUEL_991_11"},
        // Tactic lists: generic variants, own variants, talk and own codes, full names.
        {t.TacticsVoiceTable[2][0][4], "B_SP_984_08"},
        {t.TacticsVoiceTable[9][10][0], "B_SP_994_09"},
        {t.TacticsVoiceTable[9][12][0], "B_SP_996_03"},
        {t.TacticsVoiceTable[5][21][0], "B_OP_289_01"},
        {t.TacticsVoiceTable[9][22][0], "B_WIN_660_02"},
        {t.TacticsVoiceTable[1][24][0], "B_SP_439_01"},
        {t.TacticsVoiceTable[0][24][0], "B_SP_985_04"},
        {t.TacticsVoiceTable[1][44][0], "B_SP_134_01"},
        {t.TacticsVoiceTable[0][44][0], "B_SP_988_09"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.cell, Id(c.name)) << c.name;
    }
    EXPECT_EQ(t.SenryakuVoiceTable[0][0], 2311);
    EXPECT_EQ(t.SenryakuVoiceTable[1][7], 3277);
    // Row 1 is the only one whose column 7 is not its form-01 line.
    for (int32_t row = 0; row < kSenryakuRowCount; ++row) {
        EXPECT_EQ(Name(t.SenryakuVoiceTable[row][7]).substr(0, 7), row == 1 ? "S_WR_02" : "S_WR_01") << row;
    }
    // Generic type 0: five candidates for tactic type 2, one and four -1 for tactic type 9.
    for (int32_t i = 0; i < kTacticsCandidateCount; ++i) {
        EXPECT_NE(t.TacticsVoiceTable[2][0][i], -1);
        EXPECT_EQ(t.TacticsVoiceTable[9][0][i] == -1, i > 0);
    }
    // The messenger's and the civil official's first takes.
    EXPECT_EQ(Name(DenreiVoiceTable[0]), "S_DN_01_998_01");
    EXPECT_EQ(Name(DenreiVoiceTable[2]), "S_DN_03_998_01");
    EXPECT_EQ(Name(BunkanVoiceTable[0]), "S_BK_01_998_01");
    EXPECT_EQ(Name(BunkanVoiceTable[6]), "S_BK_07_998_01");
    EXPECT_EQ(sndmgrGetVoicePatternNum(static_cast<eSE_ID>(DenreiVoiceTable[1])), 3);
}

TEST(VoiceChoiceTables, EveryCellIsAVoiceAndEveryStrategyCellTheFirstTakeOfItsLine)
{
    const SVoiceChoiceTables& t = VoiceChoiceTables();
    auto voice = [](int32_t id) { return id >= kBankSeCount && id < kSeIdCount; };
    for (int32_t row = 0; row < kSenryakuRowCount; ++row) {
        for (int32_t c = 0; c < kSenryakuBaseCount; ++c) {
            const int32_t id = t.SenryakuVoiceTable[row][c];
            ASSERT_TRUE(voice(id)) << row << "," << c;
            // The take before it (when the file list has one) belongs to another line.
            const std::string name = Name(id);
            EXPECT_EQ(name.substr(0, 2), "S_") << name;
            if (voice(id - 1)) {
                const std::string before = Name(id - 1);
                EXPECT_NE(before.substr(0, before.size() - 2), name.substr(0, name.size() - 2)) << name;
            }
        }
    }
    for (int32_t type = 0; type < kVoiceTypeCount; ++type) {
        for (int32_t c = 0; c < kSentouBaseCount; ++c) {
            EXPECT_TRUE(voice(t.SentouVoiceTable[type][c])) << type << "," << c;
        }
        for (int32_t c = 0; c < kIkkiuchiBaseCount; ++c) {
            EXPECT_TRUE(voice(t.IkkiuchiVoiceTable[type][c])) << type << "," << c;
        }
        for (int32_t tactic = 0; tactic < kTacticsTypeCount; ++tactic) {
            const int32_t* list = t.TacticsVoiceTable[tactic][type];
            EXPECT_TRUE(voice(list[0])) << tactic << "," << type;
            // Candidates first, then -1; voices 14-44 have exactly one.
            bool ended = false;
            for (int32_t i = 1; i < kTacticsCandidateCount; ++i) {
                ended = ended || list[i] == -1;
                EXPECT_TRUE(ended ? list[i] == -1 : voice(list[i])) << tactic << "," << type << "," << i;
                if (type >= 14) {
                    EXPECT_EQ(list[i], -1);
                }
            }
        }
    }
    for (uint16_t id : DenreiVoiceTable) {
        EXPECT_TRUE(voice(id));
    }
    for (uint16_t id : BunkanVoiceTable) {
        EXPECT_TRUE(voice(id));
    }
}

}  // namespace
