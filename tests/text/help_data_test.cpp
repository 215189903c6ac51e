// The help topic tree and the link target table: the shape of the whole table, the headings and
// the topics other screens open, the children scan and the link look-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "text/help_data.h"
#include "text/msg_source_fixture.h"

namespace help_data_test {

using msg_test::Sjis;

constexpr int32_t kTopicLevel = 3;

// Depth of every record (0 root, 1 row heading, 2 kana heading, 3 topic); -1 where the parent
// chain is broken (a parent that is not an earlier record).
std::vector<int32_t> Depths()
{
    std::vector<int32_t> depth(HELP_ID_NUM, -1);
    depth[0] = g_HelpData[0].parent == -1 ? 0 : -1;
    for (int32_t i = 1; i < HELP_ID_NUM; ++i) {
        const int32_t parent = g_HelpData[i].parent;
        if (parent >= 0 && parent < i && depth[parent] >= 0) {
            depth[i] = depth[parent] + 1;
        }
    }
    return depth;
}

std::vector<int32_t> Children(int32_t node)
{
    std::vector<EHelpId> out(HELP_ID_NUM);
    out.resize(nGetHelpChildren(node, out.data(), HELP_ID_NUM));
    return {out.begin(), out.end()};
}

// Every byte of text is ASCII or part of a well-formed two-byte Shift-JIS character.
bool bWellFormedSjis(const char* text)
{
    for (const auto* p = reinterpret_cast<const uint8_t*>(text); *p != 0; ++p) {
        const bool lead = (*p >= 0x81 && *p <= 0x9f) || (*p >= 0xe0 && *p <= 0xfc);
        if (!lead) {
            if (*p >= 0x80) return false;
            continue;
        }
        ++p;
        if (*p < 0x40 || *p == 0x7f || *p > 0xfc) return false;
    }
    return true;
}

TEST(HelpData, TreeHasFourLevelsInDepthFirstOrder)
{
    const std::vector<int32_t> depth = Depths();
    int32_t perLevel[4] = {};
    // The last record seen at each level: depth-first order puts every record directly under the
    // latest record one level up, so each subtree is one contiguous run of the table.
    int32_t last[4] = {-1, -1, -1, -1};
    for (int32_t i = 0; i < HELP_ID_NUM; ++i) {
        const SHelpData& data = g_HelpData[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(data.id, static_cast<uint32_t>(i));
        ASSERT_GE(depth[i], 0) << "parent " << data.parent;
        ASSERT_LE(depth[i], kTopicLevel);
        if (i > 0) {
            EXPECT_EQ(data.parent, last[depth[i] - 1]);
        }
        last[depth[i]] = i;
        ++perLevel[depth[i]];
        EXPECT_EQ(bIsHelpHeading(data), depth[i] < kTopicLevel);
        EXPECT_EQ(data.message == -1, depth[i] < kTopicLevel);
        ASSERT_NE(data.title, nullptr);
        EXPECT_EQ(std::strlen(data.title) == 0, i == 0);
        EXPECT_TRUE(bWellFormedSjis(data.title));
    }
    EXPECT_EQ(perLevel[0], 1);
    EXPECT_EQ(perLevel[1], 10);
    EXPECT_EQ(perLevel[2], 40);
    EXPECT_EQ(perLevel[3], 517);
}

TEST(HelpData, KanaHeadingsFollowTheSyllabary)
{
    // Each kana heading is one hiragana (lead byte 0x82), and the forty follow the syllabary across
    // the whole table, which the Shift-JIS order of the hiragana gives; each row heading is its
    // first kana followed by the row mark.
    const std::vector<int32_t> depth = Depths();
    const std::string rowMark = Sjis("行");
    int32_t previous = 0;
    for (int32_t i = 0; i < HELP_ID_NUM; ++i) {
        const std::string title = g_HelpData[i].title;
        SCOPED_TRACE(i);
        if (depth[i] == 1) {
            const std::string firstKana = g_HelpData[i + 1].title;
            EXPECT_EQ(title, firstKana + rowMark);
        } else if (depth[i] == 2) {
            ASSERT_EQ(title.size(), 2u);
            EXPECT_EQ(static_cast<uint8_t>(title[0]), 0x82);
            const int32_t code = static_cast<uint8_t>(title[1]);
            EXPECT_GT(code, previous);
            previous = code;
        }
    }
}

TEST(HelpData, MessageNumbersAreDistinctAndLeaveOutThirteen)
{
    std::set<int32_t> used;
    for (const SHelpData& data : g_HelpData) {
        if (bIsHelpHeading(data)) continue;
        EXPECT_GE(data.message, 20205) << data.id;
        EXPECT_LE(data.message, 20734) << data.id;
        EXPECT_TRUE(used.insert(data.message).second) << "message " << data.message << " twice";
    }
    std::set<int32_t> missing;
    for (int32_t n = 20205; n <= 20734; ++n) {
        if (!used.count(n)) missing.insert(n);
    }
    const std::set<int32_t> expected = {20220, 20258, 20271, 20300, 20312, 20316, 20320,
                                        20343, 20446, 20664, 20665, 20680, 20681};
    EXPECT_EQ(missing, expected);
}

TEST(HelpData, LinkTargetsAreDistinctTopics)
{
    ASSERT_EQ(g_HelpLinkCount, 495u);
    std::set<uint32_t> targets;
    for (uint32_t code = 0; code < g_HelpLinkCount; ++code) {
        const uint32_t target = g_HelpLinkTable[code];
        SCOPED_TRACE(code);
        ASSERT_LT(target, static_cast<uint32_t>(HELP_ID_NUM));
        EXPECT_FALSE(bIsHelpHeading(g_HelpData[target]));
        EXPECT_TRUE(targets.insert(target).second) << "topic " << target << " twice";
        EXPECT_EQ(eGetHelpLinkTarget(code), static_cast<EHelpId>(target));
    }
    // The topics that no link reaches.
    std::set<uint32_t> unreached;
    for (const SHelpData& data : g_HelpData) {
        if (!bIsHelpHeading(data) && !targets.count(data.id)) unreached.insert(data.id);
    }
    const std::set<uint32_t> expected = {43,  48,  113, 137, 157, 186, 187, 227, 229, 235, 249,
                                         258, 264, 280, 302, 303, 413, 441, 447, 468, 482, 558};
    EXPECT_EQ(unreached, expected);
}

TEST(HelpData, HeadingsStandAtTheirIndices)
{
    struct SCase {
        int32_t nIndex;
        int32_t nParent;
        const char* pszTitle;  // UTF-8
    };
    const SCase cases[] = {
        {1, 0, "あ行"},      {2, 1, "あ"},        {4, 1, "い"},        {21, 1, "う"},
        {29, 1, "え"},       {38, 1, "お"},       {45, 0, "か行"},     {46, 45, "か"},
        {62, 45, "き"},      {105, 45, "く"},     {121, 45, "け"},     {136, 45, "こ"},
        {163, 0, "さ行"},    {164, 163, "さ"},    {177, 163, "し"},    {245, 163, "す"},
        {250, 163, "せ"},    {299, 163, "そ"},    {309, 0, "た行"},    {310, 309, "た"},
        {324, 309, "ち"},    {342, 309, "つ"},    {344, 309, "て"},    {356, 309, "と"},
        {386, 0, "な行"},    {387, 386, "な"},    {391, 386, "の"},    {398, 0, "は行"},
        {399, 398, "は"},    {409, 398, "ひ"},    {422, 398, "ふ"},    {450, 398, "へ"},
        {472, 398, "ほ"},    {494, 0, "ま行"},    {495, 494, "ま"},    {497, 494, "み"},
        {501, 494, "む"},    {503, 494, "め"},    {510, 494, "も"},    {516, 0, "や行"},
        {517, 516, "や"},    {526, 516, "ゆ"},    {538, 516, "よ"},    {544, 0, "ら行"},
        {545, 544, "ら"},    {547, 544, "り"},    {550, 544, "れ"},    {563, 544, "ろ"},
        {565, 0, "わ行"},    {566, 565, "わ"},
    };
    for (const SCase& c : cases) {
        const SHelpData& data = g_HelpData[c.nIndex];
        SCOPED_TRACE(c.nIndex);
        EXPECT_EQ(data.parent, c.nParent);
        EXPECT_EQ(std::string(data.title), Sjis(c.pszTitle));
        EXPECT_EQ(data.message, -1);
    }
}

TEST(HelpData, TopicsThatScreensOpenCarryTheirMessages)
{
    struct SCase {
        int32_t nIndex;
        int32_t nParent;
        const char* pszTitle;  // UTF-8
        int32_t nMessage;
    };
    const SCase cases[] = {
        {3, 2, "浅瀬", 20391},
        {44, 38, "オンライン対戦", 20651},
        {67, 62, "絆", 20734},
        {113, 105, "軍師制覇", 20729},
        {131, 121, "建設", 20232},
        {206, 177, "条件", 20731},
        {249, 245, "スタートメニュー", 20205},
        {261, 250, "セーブ", 20649},
        {285, 250, "戦闘画面", 20289},
        {304, 299, "増築", 20233},
        {377, 356, "都市画面", 20229},
        {400, 399, "配属", 20234},
        {509, 503, "メイン画面", 20228},
        {564, 563, "ロード", 20650},
        {567, 566, "技札", 20449},
    };
    for (const SCase& c : cases) {
        const SHelpData& data = g_HelpData[c.nIndex];
        SCOPED_TRACE(c.nIndex);
        EXPECT_EQ(data.parent, c.nParent);
        EXPECT_EQ(std::string(data.title), Sjis(c.pszTitle));
        EXPECT_EQ(data.message, c.nMessage);
    }
}

TEST(HelpData, TitlesKeepTheirExactCharacters)
{
    // Full-width brackets and letters, the middle dot, half-width letters, kana-only and
    // katakana titles: each stored as its Shift-JIS bytes exactly.
    struct SCase {
        int32_t nIndex;
        const char* pszTitle;  // UTF-8
    };
    const SCase cases[] = {
        {22, "烏丸（異民族）"}, {5, "育成Ｐ"}, {328, "築城術・極"}, {553, "Lv"},
        {13, "いなご"},         {248, "ズームイン・アウト"},        {185, "施設Lv"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(std::string(g_HelpData[c.nIndex].title), Sjis(c.pszTitle)) << c.nIndex;
    }
}

TEST(HelpData, ListedLinkCodesOpenTheirTopics)
{
    struct SCase {
        uint32_t nCode;
        int32_t nTopic;
    };
    const SCase cases[] = {
        {0, 564}, {1, 261}, {2, 44}, {3, 224}, {4, 114}, {5, 376}, {26, 509}, {27, 377}, {494, 206},
        // Past the table every code opens the target of code 0.
        {495, 564}, {496, 564}, {100000, 564}, {0x7fffffffu, 564}, {0xffffffffu, 564},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(eGetHelpLinkTarget(c.nCode), c.nTopic) << "code " << c.nCode;
    }
}

TEST(HelpData, ChildrenComeInIndexOrder)
{
    struct SCase {
        const char* pszName;
        int32_t nNode;
        std::vector<int32_t> children;
    };
    const SCase cases[] = {
        {"root lists the ten rows", HELP_ID_ROOT, {1, 45, 163, 309, 386, 398, 494, 516, 544, 565}},
        {"wa row has one kana", 565, {566}},
        {"wa holds one topic", 566, {567}},
        {"a holds one topic", 2, {3}},
        {"tsu holds one topic", 342, {343}},
        {"ma holds one topic", 495, {496}},
        {"mu holds one topic", 501, {502}},
        {"ra holds one topic", 545, {546}},
        {"ro holds one topic", 563, {564}},
        {"na row", 386, {387, 391}},
        {"no", 391, {392, 393, 394, 395, 396, 397}},
        {"a topic has none", 567, {}},
        {"past the table has none", HELP_ID_NUM, {}},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Children(c.nNode), c.children) << c.pszName;
    }
}

TEST(HelpData, ChildrenStopAtTheCapacity)
{
    EHelpId out[4] = {HELP_ID_NUM, HELP_ID_NUM, HELP_ID_NUM, HELP_ID_NUM};
    EXPECT_EQ(nGetHelpChildren(HELP_ID_ROOT, out, 3), 3);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[1], 45);
    EXPECT_EQ(out[2], 163);
    EXPECT_EQ(out[3], HELP_ID_NUM);  // untouched
    EXPECT_EQ(nGetHelpChildren(HELP_ID_ROOT, out, 0), 0);
    // The largest list: the kana heading shi with its 67 topics.
    EXPECT_EQ(Children(177).size(), 67u);
}

}  // namespace help_data_test
