// The generated column tables read back against the checked-in table files they were written from:
// every row's fields (stem, title, width, both alignments, default order, comparators, colour
// function, whether it is built) and the end row, for every kind.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "catalogue_dump/catalogue_dump.h"
#include "params/list_param.h"
#include "params/param_catalogue.h"

#ifndef QUOR_PARAM_TABLE_DIR
#error "QUOR_PARAM_TABLE_DIR names the folder of the kinds' table files"
#endif

namespace param_table_file_test {

// One row line of a table file, as its fields.
struct SFileRow {
    uint32_t uiIndex;
    std::string strStem;
    std::string strTitle;
    // The row pattern accepts a leading minus here, so a negative width in the file reaches the
    // comparison instead of dropping the line.
    int32_t nWidth;
    uint32_t uiAlign;
    uint32_t uiAlign2;
    bool bAscending;
    std::string strCompare;
    std::string strColour;
    bool bBuilt;
};

// bHasEnd tells a file without an end row from one whose end row has both alignments 0.
struct SFileTable {
    std::vector<SFileRow> rows;
    uint32_t uiEndAlign = 0;
    uint32_t uiEndAlign2 = 0;
    bool bHasEnd = false;
};

// The rows and end row of a table file; the tab sets after "[tabs]" are not read.
SFileTable ReadTable(const std::string& path)
{
    // The pattern has to cover the whole line: a title may be empty or hold blanks but no double
    // quote, and a trailing blank already makes the line no row. Being static, it is compiled once
    // for all kinds.
    static const std::regex row(
        R"re((\d+)\s+([a-z][a-z0-9_]*)\s+"([^"]*)"\s+(-?\d+)\s+([012])\s+([012])\s+(ascending|descending)\s+(\S+)\s+(\S+)\s+(built|later))re");
    static const std::regex end(R"re(end\s+([012])\s+([012]))re");
    SFileTable table;
    std::ifstream in(path);
    // This only records the failure, as a fatal assertion cannot be used in a function that
    // returns a value. The table then stays empty and the caller stops at bHasEnd.
    EXPECT_TRUE(in.good()) << path;
    for (std::string line; std::getline(in, line);) {
        if (line == "[tabs]") {
            break;
        }
        std::smatch m;
        // A line that fits neither pattern is skipped silently; a row lost that way shows up in
        // the caller's row count.
        if (std::regex_match(line, m, row)) {
            // Group 0 is the whole line, so the fields start at 1.
            table.rows.push_back(SFileRow{static_cast<uint32_t>(std::stoul(m[1])), m[2], m[3], std::stoi(m[4]),
                                          static_cast<uint32_t>(std::stoul(m[5])),
                                          static_cast<uint32_t>(std::stoul(m[6])), m[7] == "ascending", m[8], m[9],
                                          m[10] == "built"});
        } else if (std::regex_match(line, m, end)) {
            table.bHasEnd = true;
            table.uiEndAlign = static_cast<uint32_t>(std::stoul(m[1]));
            table.uiEndAlign2 = static_cast<uint32_t>(std::stoul(m[2]));
        }
    }
    return table;
}

TEST(ParamTableFile, GeneratedRowsReadBackAsTheirTableFile)
{
    // The kinds are walked by number until the lookup answers null.
    for (uint32_t k = 0; const SParamKindInfo* kind = pcGetParamKind(k); ++k) {
        SCOPED_TRACE(kind->pszName);
        const SFileTable file = ReadTable(std::string(QUOR_PARAM_TABLE_DIR) + "/" + kind->pszName + ".txt");
        ASSERT_TRUE(file.bHasEnd);
        // Fatal, because the loop below indexes file.rows by the table's own column count.
        ASSERT_EQ(file.rows.size(), kind->uiColumnNum);
        for (uint32_t i = 0; i < kind->uiColumnNum; ++i) {
            const SFileRow& f = file.rows[i];
            const LIST_PARAM& row = *kind->pfnGetListParam(static_cast<int32_t>(i));
            const SParamColumnInfo& info = kind->pcColumns[i];
            SCOPED_TRACE(f.strStem);
            // The number written in the file must equal the row's position, so swapped or repeated
            // rows are noticed.
            EXPECT_EQ(f.uiIndex, i);
            EXPECT_EQ(info.pszStem, f.strStem);
            EXPECT_EQ(catalogue_dump::strUtf8(row.strTitle), f.strTitle);
            EXPECT_EQ(row.nWidth, f.nWidth);
            EXPECT_EQ(row.uiAlign, f.uiAlign);
            EXPECT_EQ(row.uiAlign2, f.uiAlign2);
            EXPECT_EQ(row.isDefaultAscending, f.bAscending ? 1 : 0);
            EXPECT_EQ(info.pszCompare, f.strCompare);
            // A comparator text containing "/negated" stands for a null descending comparator.
            EXPECT_EQ(row.pfnCompareDesc == nullptr, f.strCompare.find("/negated") != std::string::npos);
            EXPECT_EQ(info.pszColour != nullptr ? info.pszColour : "-", f.strColour);
            EXPECT_EQ(row.pfnColour == nullptr, f.strColour == "-");
            EXPECT_EQ(info.bBuilt, f.bBuilt ? 1 : 0);
            // Both sides are truth values, so this checks two ways: a "later" row must have the
            // placeholder, and a "built" row must not.
            EXPECT_EQ(row.pfnText == &SParam::str_empty, !f.bBuilt);
            EXPECT_EQ(row.pfnValue == &SParam::i_none, !f.bBuilt);
            // A built column of a shared order lets the sort read its values; a custom one never.
            const bool custom = f.strCompare.rfind("custom/", 0) == 0;
            EXPECT_EQ(row.pfnValueOrder != nullptr, f.bBuilt && !custom);
            // With a null descending comparator the descending value order has to be null too.
            EXPECT_EQ(row.pfnValueOrderDesc != nullptr, row.pfnValueOrder != nullptr && row.pfnCompareDesc != nullptr);
            // One direction only: a custom column may go without an order text.
            EXPECT_TRUE(row.pfnOrderText == nullptr || custom);
        }
        // The index one behind the last column is valid and gives the end row.
        const LIST_PARAM& end = *kind->pfnGetListParam(static_cast<int32_t>(kind->uiColumnNum));
        EXPECT_EQ(end.uiAlign, file.uiEndAlign);
        EXPECT_EQ(end.uiAlign2, file.uiEndAlign2);
        // The file gives only the end row's alignments; its other fields are the same for every
        // kind.
        EXPECT_EQ(end.nWidth, -1);
        EXPECT_STREQ(end.strTitle, "");
        EXPECT_EQ(end.pfnText, nullptr);
        EXPECT_EQ(end.pfnCompare, nullptr);
        EXPECT_EQ(end.pfnCompareDesc, nullptr);
        EXPECT_EQ(end.pfnValue, nullptr);
        EXPECT_EQ(end.pfnColour, nullptr);
        EXPECT_EQ(end.isDefaultAscending, 0);
    }
}

}  // namespace param_table_file_test
