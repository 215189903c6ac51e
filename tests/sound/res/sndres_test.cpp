// The sound resource tables: the music files shared by several ids, the sound-effect rows' banks and
// positions, the voice table made from the file list (its blocks, order, paths and pattern counts).
#include "sound/res/sndres.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace {

// Looks rows up by using the id as the index, so the loops that match each row's own id with its
// position guard every direct lookup; a row inserted or left out would shift all later ids.
TEST(SoundResourceTables, MusicAndSoundEffectRows)
{
    for (int32_t id = 0; id < kBgmIdCount; ++id) {
        EXPECT_EQ(BgmFileTable[id].id, id);
    }
    // Shared music is compared by its path text, so two rows may hold separate copies of the same
    // string.
    EXPECT_STREQ(BgmFileTable[14].path, BgmFileTable[21].path);
    EXPECT_STREQ(BgmFileTable[0].path, BgmFileTable[34].path);
    EXPECT_STREQ(BgmFileTable[37].path, "SND\\BGM\\Common\\BGM_J03.dsp");

    struct SCase {
        int32_t id, bank, index, is2D;
    };
    // The index within a bank cannot be worked out from the id: 15 gives 16 but 16 gives 23. Two
    // ids may also name one sound, as 36 and 145 do with bank 1, index 15.
    const SCase cases[] = {{0, 0, 1, 1},   {15, 0, 16, 1},  {16, 0, 23, 1},  {36, 1, 15, 1},  {145, 1, 15, 1},
                           {146, 4, 85, 1}, {153, 6, 4, 0},  {161, 6, 21, 0}, {175, 6, 40, 0}, {177, 6, 40, 0},
                           {181, 6, 44, 0}, {206, 6, 83, 0}, {130, 3, 8, 1},  {152, 5, 5, 1}};
    for (const SCase& c : cases) {
        const SSeData& row = SeDataTable[static_cast<size_t>(c.id)];
        EXPECT_EQ(row.id, c.id);
        EXPECT_EQ(row.bank, c.bank) << c.id;
        EXPECT_EQ(row.indexInBank, c.index) << c.id;
        EXPECT_EQ(row.is2D, c.is2D) << c.id;
    }
    for (int32_t id = 0; id < kBankSeCount; ++id) {
        EXPECT_EQ(SeDataTable[static_cast<size_t>(id)].id, id);
    }
}

TEST(SoundResourceTables, VoiceTableFollowsTheFileList)
{
    const SVoiceData* voices = VoiceDataTable();
    ASSERT_NE(voices, nullptr);
    // Voice ids start at kBankSeCount, which is subtracted to get the row; a smaller id would read
    // before the table. The std::string result makes == compare text.
    auto path = [&](int32_t id) { return std::string(voices[id - kBankSeCount].path); };
    EXPECT_EQ(path(207), "SND\\VOICE\\Strategy\\EV02_00_00.g1l");
    EXPECT_EQ(path(726), "SND\\VOICE\\Strategy\\EV80_00_24.g1l");
    EXPECT_EQ(path(727), "SND\\VOICE\\Battle\\B_BAKU_098_01.g1l");
    EXPECT_EQ(path(1002), "SND\\VOICE\\Battle\\B_SP_289_01.g1l");
    EXPECT_EQ(path(959), "SND\\VOICE\\Battle\\B_RPT_998_01.g1l");
    EXPECT_EQ(path(1259), "SND\\VOICE\\Battle\\DUEL_098_01.g1l");
    EXPECT_EQ(path(1535), "SND\\VOICE\\Strategy\\S_BK_01_998_01.g1l");
    EXPECT_EQ(path(1549), "SND\\VOICE\\Strategy\\S_DN_01_998_01.g1l");
    // 24 characters reach just past the family prefix, so the rest of the file name is left open
    // here.
    EXPECT_EQ(path(2301).substr(0, 24), "SND\\VOICE\\Strategy\\S_OR_");
    EXPECT_EQ(path(3311).substr(0, 24), "SND\\VOICE\\Strategy\\S_WR_");
    // The family boundaries of the battle and strategy blocks.
    const std::pair<int32_t, const char*> firsts[] = {
        {759, "B_DETH"}, {811, "B_KAI"}, {835, "B_NIGE"}, {867, "B_OK"},  {915, "B_OP"},  {965, "B_SAI"},
        {989, "B_SP"},   {1200, "B_TUT"}, {1206, "B_WIN"}, {1557, "S_DT"}, {1682, "S_EM"}, {1778, "S_HS"},
        {1899, "S_KL"},  {2039, "S_KP"},  {2105, "S_MV"},  {2228, "S_NG"}, {2435, "S_SD"}, {2556, "S_SG"},
        {2678, "S_SH"},  {2799, "S_ST"},  {2917, "S_SY"},  {2993, "S_TC"}, {3115, "S_TK"}, {3239, "S_WR"}};
    // Checking both an id and the one before it pins where a family begins: 759 must be B_DETH and
    // 758 must not. The backslash and underscore around the name stop a longer family name from
    // matching.
    for (const auto& [id, family] : firsts) {
        EXPECT_NE(path(id).find(std::string("\\") + family + "_"), std::string::npos) << id;
        EXPECT_EQ(path(id - 1).find(std::string("\\") + family + "_"), std::string::npos) << id;
    }
    std::map<int32_t, int32_t> counts;
    for (int32_t row = 0; row < kVoiceCount; ++row) {
        EXPECT_EQ(voices[row].id, row + kBankSeCount);
        EXPECT_EQ(voices[row].is2D, 1);
        ++counts[voices[row].patternCount];
    }
    // Each row adds one, so the four totals sum to kVoiceCount, 3105. Comparing whole maps also
    // fails on an unexpected fifth pattern count.
    EXPECT_EQ(counts, (std::map<int32_t, int32_t>{{1, 1723}, {2, 888}, {3, 282}, {4, 212}}));
}

TEST(SoundResourceTables, PatternCounts)
{
    // Neighbouring ids can differ, as 1550 has 2 patterns and 1551 has 3. The id -1, which no
    // voice row carries, still yields 1, not 0.
    const std::pair<int32_t, int32_t> cases[] = {{1549, 2}, {1550, 2}, {1551, 3}, {1535, 2}, {207, 1},
                                                 {1002, 1}, {3312, 1}, {-1, 1},   {12, 1}};
    for (const auto& [id, count] : cases) {
        EXPECT_EQ(sndmgrGetVoicePatternNum(static_cast<eSE_ID>(id)), count) << id;
    }
}

}  // namespace
