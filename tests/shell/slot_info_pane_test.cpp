// The save-slot information pane from crafted headers: the date line before and after the common era,
// the option texts by their fields, names without terminators (the scenario's name sharing byte 204
// with the flags word), city colours beyond the force colour table, unknown faces, and emptying.
#include "shell/slot_info_pane.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/test_heap.h"
#include "ui/framework/portrait_environment.h"
#include "ui/widgets/flags_manager.h"

namespace slot_info_pane_test {

// A header with a year, a month index, a ruler and a scenario name.
SSaveHeader MakeHeader(int32_t year, int32_t month, const char* ruler, const char* scenario)
{
    SSaveHeader header;
    header.Set<SSaveHeader::kYear>(year);
    header.Set<SSaveHeader::kMonth>(month);
    std::memcpy(header.pbyGet<SSaveHeader::kRulerName>(), ruler, std::strlen(ruler));
    std::memcpy(header.pbyGet<SSaveHeader::kScenarioTitle>(), scenario, std::strlen(scenario));
    return header;
}

TEST(SlotInfoPane, TheDateLineShowsYearMonthAndScenarioBeforeAndAfterTheCommonEra)
{
    const struct {
        int32_t nYear;
        int32_t nMonth;
        const char* pszLine;
    } cases[] = {
        // Four blanks, "before", the year in three columns, "year", the month in two, "month".
        {-3, 0, "    \x91\x4f  3\x94\x4e 1\x8c\x8e  SCN                "},
        {200, 11, "      200\x94\x4e" "12\x8c\x8e  SCN                "},
        {0, 31, "        0\x94\x4e" "32\x8c\x8e  SCN                "},
        {-2048, 5, "    \x91\x4f" "2048\x94\x4e 6\x8c\x8e  SCN                "},
    };
    CSlotInfoPane pane;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nYear);
        const SSaveHeader header = MakeHeader(c.nYear, c.nMonth, "R", "SCN");
        pane.Show(&header);
        EXPECT_STREQ(pane.pcGetText(CSlotInfoPane::TEXT_DATE), c.pszLine);
    }
}

TEST(SlotInfoPane, EachOptionTextFollowsItsFieldReducedToItsChoices)
{
    SSaveHeader header = MakeHeader(200, 0, "RULER", "S");
    CSlotInfoPane pane;
    pane.Show(&header);
    EXPECT_STREQ(pane.pcGetText(CSlotInfoPane::TEXT_DIFFICULTY), "\x8f\x89\x8b\x89");
    EXPECT_STREQ(pane.pcGetText(CSlotInfoPane::TEXT_FORCE_LABEL), "\x92\x53\x93\x96\x90\xa8\x97\xcd");
    EXPECT_STREQ(pane.pcGetText(CSlotInfoPane::TEXT_FORCE), "RULER");
    EXPECT_STREQ(pane.pcGetText(CSlotInfoPane::TEXT_LIFE), "\x8e\x6a\x8e\xc0");
    EXPECT_STREQ(pane.pcGetText(CSlotInfoPane::TEXT_FEMALE), "\x95\x90\x8f\xab\x82\xc6\x82\xb5\x82\xc4\x93\x6f\x8f\xea");
    EXPECT_STREQ(pane.pcGetText(CSlotInfoPane::TEXT_CITY), "\x8e\x6a\x8e\xc0");
    EXPECT_STREQ(pane.pcGetText(CSlotInfoPane::TEXT_EVENT), "\x82\xa0\x82\xe8");
    EXPECT_STREQ(pane.pcGetText(CSlotInfoPane::TEXT_PROMOTION), "\x82\xa0\x82\xe8");

    // The second choice of each option; a difficulty of 4 and a lifespan of 5 wrap to 1 and 2.
    header.Set<SSaveHeader::kDifficulty>(4);
    header.Set<SSaveHeader::kLifeMode>(5);
    header.Set<SSaveHeader::kFemaleMode>(1);
    header.Set<SSaveHeader::kCityMode>(1);
    header.Set<SSaveHeader::kHistoryEvent>(3);
    header.Set<SSaveHeader::kSaveFlag>(1);
    pane.Show(&header);
    EXPECT_STREQ(pane.pcGetText(CSlotInfoPane::TEXT_DIFFICULTY), "\x92\x86\x8b\x89");
    EXPECT_STREQ(pane.pcGetText(CSlotInfoPane::TEXT_LIFE), "\x82\xc8\x82\xb5");
    EXPECT_STREQ(pane.pcGetText(CSlotInfoPane::TEXT_FEMALE), "\x83\x43\x83\x78\x83\x93\x83\x67\x82\xcc\x82\xdd");
    EXPECT_STREQ(pane.pcGetText(CSlotInfoPane::TEXT_CITY), "\x89\xbc\x91\x7a");
    EXPECT_STREQ(pane.pcGetText(CSlotInfoPane::TEXT_EVENT), "\x82\xc8\x82\xb5");
    EXPECT_STREQ(pane.pcGetText(CSlotInfoPane::TEXT_PROMOTION), "\x82\xc8\x82\xb5");
    // The options' bits leave the date alone.
    EXPECT_EQ(header.nGet<SSaveHeader::kYear>(), 200);
    // The save dialog's pane limits the difficulty instead: 4 and 7 show the third text, 1 the second.
    CSlotInfoPane limited;
    limited.SetDifficultyLimited(true);
    for (const auto& [stored, text] : {std::pair<uint32_t, const char*>{4, "\x8f\xe3\x8b\x89"},
                                       {7, "\x8f\xe3\x8b\x89"}, {1, "\x92\x86\x8b\x89"}}) {
        header.Set<SSaveHeader::kDifficulty>(stored);
        limited.Show(&header);
        EXPECT_STREQ(limited.pcGetText(CSlotInfoPane::TEXT_DIFFICULTY), text) << stored;
    }
}

TEST(SlotInfoPane, NamesWithoutTerminatorsStopAtTheirBounds)
{
    // Every byte set: the ruler's 11-byte field and the scenario's 21 bytes hold no zero, and byte
    // 204 is also the flags word's top byte.
    SSaveHeader header;
    std::memset(header.aby, 'A', sizeof(header.aby));
    header.Set<SSaveHeader::kYear>(10);
    char ruler[SSaveHeader::kRulerNameMax + 1];
    GetSaveHeaderRulerName(header, ruler);
    EXPECT_EQ(std::string(ruler), std::string(10, 'A'));
    char title[SSaveHeader::kScenarioTitleMax + 1];
    GetSaveHeaderScenarioTitle(header, title);
    EXPECT_EQ(std::string(title), std::string(20, 'A'));

    CSlotInfoPane pane;
    pane.Show(&header);
    EXPECT_EQ(std::string(pane.pcGetText(CSlotInfoPane::TEXT_FORCE)), std::string(10, 'A'));
    EXPECT_NE(std::string(pane.pcGetText(CSlotInfoPane::TEXT_DATE)).find(std::string(20, 'A') + "   "),
              std::string::npos);
    EXPECT_EQ(std::string(pane.pcGetText(CSlotInfoPane::TEXT_DATE)).find(std::string(21, 'A')), std::string::npos);
}

TEST(SlotInfoPane, CityColoursBeyondTheForceColourTableShowNoOwner)
{
    SSaveHeader header = MakeHeader(1, 0, "R", "S");
    uint8_t* colours = header.pbyGet<SSaveHeader::kCityColor>();
    const struct {
        int32_t nCity;
        uint8_t byStored;
        int32_t nShown;
    } cases[] = {{0, 0, 0}, {1, 65, 65}, {2, 66, -1}, {3, 254, -1}, {39, 0xFF, -1}, {20, 7, 7}};
    for (const auto& c : cases) {
        colours[c.nCity] = c.byStored;
    }
    // The load view's minimap takes the colours from outside: each owner's main colour at a quarter
    // of its bytes, no owner neutral.
    CTestHeap heap;
    CDIMinimapView minimap;
    ASSERT_TRUE(minimap.Create(1, 1, CREGION(0, 0, 206, 172), nullptr, heap.pGet(), 1));
    auto shown = [](int32_t colour) {
        if (colour == -1) {
            return CDIMinimapView::kNeutral;
        }
        const uint32_t main = sGetForceColour(colour).cloth.dwColour;
        return 0x40000000u | (main >> 2 & 0x003F3F3Fu);
    };
    CSlotInfoPane pane;
    pane.SetMinimap(&minimap);
    pane.Show(&header);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nCity);
        EXPECT_EQ(pane.eGetCityColor(c.nCity), c.nShown);
        EXPECT_EQ(minimap.dwGetCityColor(c.nCity), shown(c.nShown));
    }
    EXPECT_TRUE(minimap.isVisible());
    EXPECT_EQ(eGetSaveHeaderCityColor(header, 40), -1);
    EXPECT_EQ(eGetSaveHeaderCityColor(header, -1), -1);

    // Emptied: every text empty, no owners, the minimap hidden.
    pane.Clear();
    EXPECT_FALSE(pane.isShown());
    EXPECT_FALSE(minimap.isVisible());
    EXPECT_EQ(minimap.dwGetCityColor(1), CDIMinimapView::kNeutral);
    for (int32_t item = 0; item < CSlotInfoPane::TEXT_NUM; ++item) {
        EXPECT_STREQ(pane.pcGetText(static_cast<CSlotInfoPane::EText>(item)), "") << item;
    }
}

TEST(SlotInfoPane, AFaceThePortraitCacheDoesNotHaveLeavesTheFaceEmpty)
{
    SSaveHeader header = MakeHeader(1, 0, "R", "S");
    CSlotInfoPane pane;
    // Without the portrait cache no face is drawn.
    header.Set<SSaveHeader::kRulerFace>(3);
    pane.Show(&header);
    EXPECT_EQ(pane.nGetFace(), 3);
    EXPECT_FALSE(pane.isFaceDrawn());
    portrait_test::CPortraitEnvironment portraits;
    portraits.Up();
    pane.Show(&header);
    EXPECT_TRUE(pane.isFaceDrawn());
    // Numbers beyond the faces: the cache would answer another size's face (2003 is face 3 at the
    // next size), an item still or any picture of the number.
    for (const int32_t number : {-7, 2000, 2003, 8000, 8300, 0x7FFFFFFF}) {
        header.Set<SSaveHeader::kRulerFace>(number);
        pane.Show(&header);
        EXPECT_FALSE(pane.isFaceDrawn()) << number;
    }
    portraits.Down();
    // The rest of the pane is shown all the same.
    EXPECT_TRUE(pane.isShown());
    EXPECT_STREQ(pane.pcGetText(CSlotInfoPane::TEXT_FORCE), "R");
}

}  // namespace slot_info_pane_test
