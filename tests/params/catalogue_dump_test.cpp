// The catalogue dump as the tool prints it: one line per column row with its ten fields (the last one
// whether the column is built), the titles back in UTF-8, the tab records set by set and then the
// related tabs; nothing for a kind the catalogue does not have. (The whole output of every kind is
// compared with the goldens by the ctest quor_catalogue_dump.)
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "catalogue_dump/catalogue_dump.h"

namespace catalogue_dump_test {

// Splits a dump at its newlines for the tests below. std::getline yields no extra empty entry
// after a final newline, so "a\nb\n" and "a\nb" both give two lines; an empty text gives none, and
// a blank line in the middle is kept. A missing last newline therefore can't be seen in the result
// and has to be checked on the text itself.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Pins each listed kind by its row count and its first and last rows, then a few officer rows from
// the middle. Rows are numbered from 0, so a count of 240 goes with a last row that starts with
// 239; adding a column at the end changes both the count and the last text.
TEST(CatalogueDump, ColumnRowsOfEachKind)
{
    struct SCase {
        const char* pszKind;
        size_t uiRows;
        const char* pszFirst;
        const char* pszLast;
    };
    const SCase cases[] = {
        {"person", 240, "0\tname\t武将\t80\t0\t0\tascending\tcustom/own@rubi\t-\tbuilt",
         "239\tcampaign_rarelity\tﾚｱﾘﾃｨ\t50\t1\t1\tdescending\tcount/negated\t-\tbuilt"},
        {"force", 146, "0\tname\t勢力\t80\t0\t0\tascending\tcustom/negated\t-\tbuilt",
         "145\thisaku_59\t \t40\t1\t1\tdescending\tcount/negated\t-\tbuilt"},
        {"district", 50, "0\tname\t軍団\t120\t0\t0\tdescending\tcustom/negated\t-\tbuilt",
         "49\trendo\t連弩\t80\t2\t2\tdescending\tstored/negated\t-\tbuilt"},
        {"citytech", 16, "0\tname\t技術\t100\t0\t0\tascending\tcustom/negated\t-\tbuilt",
         "15\tindex\t番号\t40\t2\t2\tdescending\tstored/negated\t-\tbuilt"},
        {"citytechentity", 15, "0\tname\t都市技術\t100\t0\t0\tascending\tcustom/own\t-\tbuilt",
         "14\taffair\t事象\t40\t0\t0\tascending\tcount/desc-count\t-\tbuilt"},
        {"result", 18, "0\tcity\t都市\t50\t1\t0\tdescending\tcount/negated\t-\tbuilt",
         "17\tindex\t番号\t40\t2\t0\tdescending\tstored/negated\t-\tbuilt"},
        {"house", 8, "0\tname\t施設\t80\t0\t0\tascending\tcustom/negated\t-\tbuilt",
         "7\tindex\t番号\t50\t2\t2\tdescending\tstored/negated\t-\tbuilt"},
        {"housedesign", 13, "0\tname\t施設種類\t120\t0\t0\tdescending\tcustom/negated\t-\tbuilt",
         "12\tindex\t番号\t40\t2\t2\tdescending\tstored/negated\t-\tbuilt"},
        {"hisaku", 21, "0\tname\t秘策\t80\t0\t0\tascending\tcount/negated\t-\tbuilt",
         "20\ttype_campaign\t系統\t100\t1\t1\tascending\tcount/negated\t-\tbuilt"},
        {"tactics", 25, "0\tname\t戦法\t100\t0\t0\tascending\tcount/negated\t-\tbuilt",
         "24\tikusei_point\t必要Ｐ\t60\t2\t2\tdescending\tcount/negated\t-\tbuilt"},
        {"skill", 7, "0\tname\t特技\t40\t0\t0\tascending\tcount/negated\t-\tbuilt",
         "6\tikusei_point\t必要Ｐ\t60\t1\t1\tdescending\tcount/negated\t-\tbuilt"},
        {"heika", 15, "0\tname\t兵科\t80\t0\t0\tascending\tcount/negated\t-\tbuilt",
         "14\tindex\t番号\t40\t2\t2\tdescending\tstored/negated\t-\tbuilt"},
        {"rank", 15, "0\tname\t官爵\t80\t0\t0\tascending\tcount/negated\t-\tbuilt",
         "14\tsovereign\t君主限定\t80\t0\t1\tdescending\tflag/negated\t-\tbuilt"},
        {"technology", 15, "0\tname\t技法\t80\t0\t0\tascending\tcount/negated\t-\tbuilt",
         "14\tindex\t番号\t40\t2\t2\tdescending\tstored/negated\t-\tbuilt"},
    };
    for (const SCase& c : cases) {
        // A new string for each kind keeps one kind's rows out of the next kind's count.
        std::string out;
        ASSERT_TRUE(catalogue_dump::bDumpColumns(c.pszKind, out));
        const std::vector<std::string> lines = Lines(out);
        // This has to stop the test on a mismatch: front() and back() below are undefined on an
        // empty vector.
        ASSERT_EQ(lines.size(), c.uiRows) << c.pszKind;
        EXPECT_EQ(lines.front(), c.pszFirst);
        EXPECT_EQ(lines.back(), c.pszLast);
        // Checked on the raw text, since Lines gives the same result with or without the closing
        // newline.
        EXPECT_EQ(out.back(), '\n');
    }
    std::string out;
    ASSERT_TRUE(catalogue_dump::bDumpColumns("person", out));
    const std::vector<std::string> lines = Lines(out);
    // The vector index equals the row's own number, so each expected text starts with its index.
    // Row 238 covers a ninth field that holds a name instead of "-".
    EXPECT_EQ(lines[173], "173\thisaku_all\t秘策(消費)\t430\t0\t0\tdescending\tcount/desc-count\t-\tbuilt");
    EXPECT_EQ(lines[238], "238\tkizuna\t編制に必要な絆\t220\t0\t0\tascending\tcount/desc-count\te_kizuna\tbuilt");
    EXPECT_EQ(lines[167], "167\tteikyou_f\t□羌\t40\t1\t1\tdescending\tflag/negated\t-\tbuilt");
}

TEST(CatalogueDump, TabRecords)
{
    std::string out;
    ASSERT_TRUE(catalogue_dump::bDumpTabs("force", out));
    const std::vector<std::string> lines = Lines(out);
    // The sum follows the dump's order: nine tabs of set 1 at indices 0 to 8, then groups of five
    // and eight, and one closing record at index 22. That is why index 9 below opens set 2.
    ASSERT_EQ(lines.size(), 9u + 5u + 8u + 1u);
    EXPECT_EQ(lines[0], "set\t1\t0\t関連\t0\t-");
    EXPECT_EQ(lines[9], "set\t2\t0\t状態\t0 47 40 46 5 10 50 17 13 49\t-");
    EXPECT_EQ(lines.back(), "record\t4\t0\t関連\t0 64 65 19 46 5 10 3 66 67\t-");
    // The district sets: set 2's "方針３" shows the columns of set 1's "軍団"; record 3 has no end.
    out.clear();
    ASSERT_TRUE(catalogue_dump::bDumpTabs("district", out));
    const std::vector<std::string> district = Lines(out);
    // Seven tabs, six tabs and one record: index 6 is the last tab of set 1, index 12 (7 + 5) the
    // last of set 2, and index 13 the record.
    ASSERT_EQ(district.size(), 7u + 6u + 1u);
    EXPECT_EQ(district[6], "set\t1\t6\t軍団\t1 32 33 38 39 40 41 42\t-");
    EXPECT_EQ(district[12], "set\t2\t5\t方針３\t1 32 33 38 39 40 41 42\t-");
    EXPECT_EQ(district.back(), "record\t3\t0\t関連\t1 4 5 7 9 12 14 17 19 21\t-");
    // The officer kind's sets, then its related tabs.
    out.clear();
    ASSERT_TRUE(catalogue_dump::bDumpTabs("person", out));
    const std::vector<std::string> person = Lines(out);
    // The 131 set tabs fill indices 0 to 130 and the 36 related tabs follow, so index 130 is the
    // last set tab and the final line is related tab 36.
    ASSERT_EQ(person.size(), 131u + 36u);
    EXPECT_EQ(person[0], "set\t1\t0\t基本\t0 1 69 97 29 15 16 17 18 56 98\tperson_list_render");
    EXPECT_EQ(person[9], "set\t2\t0\t基本\t0 146 15 16 17 18 56\t-");
    EXPECT_EQ(person[130], "set\t19\t7\t防策\t0 218 219 225 223 227 229 230 231\t-");
    EXPECT_EQ(person.back(), "related\t36\t0\t関連\t0 15 16 17 23 24 238\tperson_list_render");
    // The input is Shift-JIS, two bytes per character. The last byte, 0x41, is also the letter A,
    // but typed as a letter it would be read as another digit of the \x98 escape.
    EXPECT_EQ(catalogue_dump::strUtf8("\x8a\xd6\x98\x41"), "関連");
}

TEST(CatalogueDump, UnknownKinds)
{
    // Kind names must match exactly: besides an unknown word and an empty name, a capital letter
    // or a trailing space is enough to be refused.
    for (const char* kind : {"town", "", "Person", "person "}) {
        // The marker text shows that a refused kind leaves the caller's string alone, neither
        // cleared nor appended to. Both dumps get the same string, so one comparison covers both.
        std::string out = "kept";
        EXPECT_FALSE(catalogue_dump::bDumpColumns(kind, out)) << kind;
        EXPECT_FALSE(catalogue_dump::bDumpTabs(kind, out)) << kind;
        EXPECT_EQ(out, "kept");
    }
    // The list is compared as one string, so order and single spaces count, and a new kind has to
    // be added here too. It also holds kinds without a case in the column test, such as city and
    // butai.
    EXPECT_EQ(catalogue_dump::strKindNames(), "person force district city citytech citytechentity result house housedesign "
              "hisaku tactics skill heika rank technology butai netcard netusercard nethistory netranking kingdom "
              "petition kizuna gunzei foreignerforce foreignerdistrict foreignergunzei item");
}

}  // namespace catalogue_dump_test
