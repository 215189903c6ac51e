// The scenario selection's headers from crafted scenario files in a temporary content folder: the
// order by start date with equal dates in candidate order and scenarios 7, 11 and 8 last; the
// rejected numbers and short files skipped; titles and descriptions without terminators read within
// their fields; the labels of common-era and BC dates. Beside them, the shuffle over every scenario
// of the sample content.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "content_builder/sample_content.h"
#include "gamedata/content_fixture.h"
#include "gamedata/game_data.h"
#include "shell/game_system.h"
#include "startup/newgame/city_shuffle.h"
#include "startup/newgame/scenario_select.h"

namespace scenario_headers_test {

using content_builder::Bytes;
using content_builder::CScenarioBuilder;

class ScenarioHeadersTest : public scn_test::ContentFixture {
protected:
    // Scenario file n whose header holds number, date and title.
    void Write(int32_t n, int32_t number, int32_t year, int32_t month, const char* title = "T")
    {
        CScenarioBuilder builder(n);
        SScenarioHeader& header = builder.Header();
        header.Set<SScenarioHeader::kScenario>(number);
        header.Set<SScenarioHeader::kStartYear>(year);
        header.Set<SScenarioHeader::kStartMonth>(month);
        std::memset(header.pbyGet<SScenarioHeader::kTitle>(), 0, 21);
        std::memcpy(header.pbyGet<SScenarioHeader::kTitle>(), title, std::strlen(title));
        m_Headers[n] = header;
        WriteScenario(n, builder);
    }
    std::vector<int32_t> Order()
    {
        SScenarioHeader headers[CStartupScenarioView::kCandidateNum];
        const int32_t count = CStartupScenarioView::nReadScenario(headers);
        std::vector<int32_t> order;
        for (int32_t i = 0; i < count; ++i) {
            order.push_back(headers[i].nGet<SScenarioHeader::kScenario>());
        }
        return order;
    }
    SScenarioHeader m_Headers[100] = {};
};

TEST_F(ScenarioHeadersTest, ScenariosSortByDateWithEqualDatesInCandidateOrderAndThreeExtrasLast)
{
    Write(0, 0, 180, 0);   // number 0: never offered
    Write(1, 1, 200, 3);
    Write(2, 2, 190, 5);
    Write(3, 3, 190, 5);   // same date as 2: after it
    Write(4, 4, -20, 0);   // before the common era: first
    Write(7, 7, 100, 0);   // the extras close the list whatever their dates
    Write(8, 8, 50, 0);
    Write(11, 11, 10, 0);
    Write(12, 12, 190, 4);
    Write(13, 98, 150, 0);  // number 98: never offered
    Write(21, 21, 195, 0);
    pGetGame()->SetEtcScenarioFlag(1);  // scenario 8 may be chosen
    EXPECT_EQ(Order(), (std::vector<int32_t>{4, 12, 2, 3, 21, 1, 7, 11, 8}));
    // Without the extra-scenario flag, scenario 8 is not offered.
    pGetGame()->SetEtcScenarioFlag(0);
    EXPECT_EQ(Order(), (std::vector<int32_t>{4, 12, 2, 3, 21, 1, 7, 11}));
}

TEST_F(ScenarioHeadersTest, AShortOrMissingFileIsSkipped)
{
    Write(1, 1, 200, 0);
    Write(2, 2, 190, 0);
    CScenarioBuilder whole(3);
    whole.Header().Set<SScenarioHeader::kScenario>(3);
    Bytes bytes = whole.Build();
    bytes.resize(bytes.size() / 2 > 700 ? 700 : bytes.size() / 2);
    WriteContent(strScenarioName(3), bytes);
    EXPECT_EQ(Order(), (std::vector<int32_t>{2, 1}));
}

// A title and a description without terminators are read as if they ended after 20 and 462 bytes.
TEST_F(ScenarioHeadersTest, UnterminatedTitleAndDescriptionAreReadWithinTheirFields)
{
    CScenarioBuilder builder(1);
    SScenarioHeader& header = builder.Header();
    header.Set<SScenarioHeader::kScenario>(1);
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&header);
    std::memset(bytes + 4, 'A', 21);
    std::memset(bytes + 25, 'B', 463);
    std::memset(bytes + 488, 0x43, 160);  // no zero byte until far past the description
    WriteScenario(1, builder);
    SScenarioHeader headers[CStartupScenarioView::kCandidateNum];
    ASSERT_EQ(CStartupScenarioView::nReadScenario(headers), 1);
    char title[CStartupScenarioView::kTitleMax + 1];
    char description[CStartupScenarioView::kDescriptionMax + 1];
    CStartupScenarioView::GetTitle(headers[0], title);
    CStartupScenarioView::GetDescription(headers[0], description);
    EXPECT_EQ(std::string(title), std::string(20, 'A'));
    EXPECT_EQ(std::string(description), std::string(462, 'B'));
    char line[96];
    CStartupScenarioView::FormatTitleLine(headers[0], line, sizeof(line));
    EXPECT_EQ(std::string(line).find('B'), std::string::npos);
}

// The strip's label and the title line: month + 1, and "紀元前" with the year's absolute value
// before the common era.
TEST_F(ScenarioHeadersTest, LabelsShowTheMonthPlusOneAndBcYears)
{
    SScenarioHeader header{};
    std::memcpy(header.pbyGet<SScenarioHeader::kTitle>(), "Tt", 2);
    const struct {
        int32_t nYear;
        int32_t nMonth;
        const char* pszLabel;
        const char* pszLine;
    } cases[] = {
        {190, 0, "190\x94\x4e 1\x8c\x8e \nTt ", "190\x94\x4e 1\x8c\x8e  Tt"},
        {5, 11, "  5\x94\x4e" "12\x8c\x8e \nTt ", "  5\x94\x4e" "12\x8c\x8e  Tt"},
        {-5, 2, "\x8b\x49\x8c\xb3\x91\x4f\n  5\x94\x4e 3\x8c\x8e\nTt",
         "\x8b\x49\x8c\xb3\x91\x4f  5\x94\x4e 3\x8c\x8e\x81\x40Tt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nYear);
        header.Set<SScenarioHeader::kStartYear>(c.nYear);
        header.Set<SScenarioHeader::kStartMonth>(c.nMonth);
        char label[128];
        char line[96];
        CStartupScenarioView::FormatButtonLabel(header, label, sizeof(label));
        CStartupScenarioView::FormatTitleLine(header, line, sizeof(line));
        EXPECT_STREQ(label, c.pszLabel);
        EXPECT_STREQ(line, c.pszLine);
    }
}

// Every scenario of the sample content that loads, shuffled with 1,000 numbers: each table a
// permutation, and a number made again gives its table again.
TEST_F(ScenarioHeadersTest, TheShuffleOverTheSampleScenariosIsAlwaysAPermutation)
{
    WriteSampleContent();
    g_AdjustParamElement.Initialize();
    int32_t loaded = 0;
    for (const int32_t scenario : {0, 1, content_builder::kSampleScenario2}) {
        SCOPED_TRACE(scenario);
        if (!g_GameData.LoadScenario(static_cast<EScenario>(scenario))) {
            continue;
        }
        g_GameData.Initialize();
        ++loaded;
        CCityShuffle shuffle;
        std::vector<std::vector<int32_t>> tables;
        for (int32_t n = 1; n <= 1000; ++n) {
            shuffle.Shuffle();
            std::vector<int32_t> table(shuffle.pcGetTable(), shuffle.pcGetTable() + city_shuffle::kCityNum);
            std::vector<int32_t> sorted = table;
            std::sort(sorted.begin(), sorted.end());
            for (int32_t c = 0; c < city_shuffle::kCityNum; ++c) {
                ASSERT_EQ(sorted[static_cast<size_t>(c)], c) << "number " << n;
            }
            tables.push_back(table);
        }
        for (const int32_t n : {1, 2, 500, 1000}) {
            CCityShuffle again;
            again.Restore(n);
            EXPECT_EQ(std::vector<int32_t>(again.pcGetTable(), again.pcGetTable() + city_shuffle::kCityNum),
                      tables[static_cast<size_t>(n - 1)]);
        }
    }
    EXPECT_GE(loaded, 2);
}

}  // namespace scenario_headers_test
