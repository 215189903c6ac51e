// The detail pane frame and the officer pane: the narrow-down choice regions, the slide's source x,
// the list's top row, the narration, the controller's (row, kind, cancelled) for close, cancel and
// narrow-down, the officer pane's pages by tab, its paging, skill grid, campaign variant and plates.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/stand_in_journal.h"
#include "modes/campaign/campaign_data.h"
#include "panes_realm.h"
#include "support/campaign_data_scope.h"
#include "support/screen/row_dividers.h"
#include "params/param_person.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/framework/window_system.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/detail_info_person.h"
#include "ui/panes/detail_panes.h"
#include "ui/panes/hisaku_info.h"
#include "ui/widgets/focus_callback.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/quor_str_button.h"

namespace detail_pane_test {

using namespace panes_realm;

// The frame's arithmetic: choice n of 1..5, the slide's source x, the list's first line.
TEST(DetailPaneFrame, ChoiceRegionsSlideAndTopRow)
{
    const std::vector<std::vector<int32_t>> choices = {
        {260}, {210, 310}, {160, 260, 360}, {110, 210, 310, 410}, {60, 160, 260, 360, 460}};
    for (int32_t n = 1; n <= 5; ++n) {
        for (int32_t i = 0; i < n; ++i) {
            EXPECT_EQ(CDetailsInfoBase::rcChoiceRegion(n, i), CREGION(choices[n - 1][i], 8, 40, 20)) << n << "/" << i;
        }
    }
    struct SSlide {
        uint32_t uiTo;
        uint32_t uiFrom;
        float fT;
        int32_t nX;
    };
    const SSlide slides[] = {
        // Up from tab 1 to tab 2: the view pans from the left half to the right one.
        {2, 1, 0.4f, 0}, {2, 1, 0.2f, 426}, {2, 1, 0.0f, 852},
        // The wrap from tab 2 to tab 0 counts as lower: from the right half back to the left.
        {0, 2, 0.4f, 852}, {0, 2, 0.2f, 426}, {0, 2, 0.0f, 0},
        {1, 0, 0.2f, 426}, {1, 2, 0.2f, 426},
    };
    for (const SSlide& s : slides) {
        EXPECT_EQ(CDetailsInfoBase::nSlideSourceX(s.uiTo, s.uiFrom, s.fT, -1), s.nX) << s.uiFrom << "->" << s.uiTo
                                                                                      << " at " << s.fT;
    }
    const struct {
        int32_t nCount, nStart, nTop;
    } tops[] = {{12, 10, 0}, {13, 10, 1}, {13, 0, 0}, {30, 5, 5}, {30, 25, 18}, {1, 0, 0}};
    for (const auto& t : tops) {
        EXPECT_EQ(CDetailsInfoBase::nTopRow(t.nCount, t.nStart), t.nTop) << t.nCount << "/" << t.nStart;
    }
}

// The skill grid: up, down, left and right of each edge case, with the wrap flags on the edges.
TEST(DetailPaneFrame, SkillGridMovesWithWrapFlags)
{
    const struct {
        int32_t nSkill, nDir, nTarget, nWrap;
    } cases[] = {
        {0, 0, 14, 1},  {6, 0, 13, 1},  {13, 1, 6, 0},  {19, 3, 14, 1}, {14, 2, 19, 1}, {7, 0, 0, 0},
        {15, 1, 1, 1},  {0, 2, 6, 1},   {6, 3, 0, 1},   {3, 3, 4, 0},   {19, 1, 5, 1},  {12, 1, 19, 0},
    };
    for (const auto& c : cases) {
        int32_t wrap = -1;
        EXPECT_EQ(CDetailsInfoPerson::nSkillNeighbour(c.nSkill, c.nDir, &wrap), c.nTarget)
            << c.nSkill << " dir " << c.nDir;
        EXPECT_EQ(wrap, c.nWrap) << c.nSkill << " dir " << c.nDir;
    }
}

// The ability append, the chip colour and the title caption: "-%2d" of a lower effective value,
// nothing when equal; the name part cut and filled to 16 bytes, the reading to 38.
TEST(DetailPaneFrame, AbilityAppendChipColourAndTitleCaption)
{
    char text[128];
    CDetailsInfoPerson::AbilityAppend(70, 67, text, sizeof(text));
    EXPECT_STREQ(text, "- 3");
    CDetailsInfoPerson::AbilityAppend(70, 82, text, sizeof(text));
    EXPECT_STREQ(text, "+12");
    CDetailsInfoPerson::AbilityAppend(70, 70, text, sizeof(text));
    EXPECT_STREQ(text, "");
    // The force colour chip: each byte scaled to 64 for full intensity.
    EXPECT_EQ(CDetailsInfoPerson::dwChipColour(0xFF8000FFu), 0x40200040u);
    EXPECT_EQ(CDetailsInfoPerson::dwChipColour(0x01FEFD04u), 0x003F3F01u);
    CDetailsInfoPerson::TitleCaption("KanU", "", "kanu", "", text, sizeof(text));
    EXPECT_EQ(std::string(text), std::string("KanU            ") + "  " + "kanu" + std::string(34, ' '));
    CDetailsInfoPerson::TitleCaption("AAAAAAAA", "BBBBBBBB", "r", "s", text, sizeof(text));
    EXPECT_EQ(std::string(text).substr(0, 16), "AAAAAAAA\x81\x69" "BBBBBB");
    EXPECT_EQ(std::string(text).substr(18, 6), "r(s)  ");
}

// The biography page breaks the biography into lines of 50 columns (a double-byte character is two)
// and keeps at most ten of them.
TEST(DetailPaneFrame, TheBiographyIsBrokenIntoTenLinesOfFiftyColumns)
{
    char text[CDetailsInfoPerson::kBiographyTextSize];
    const std::string wide = std::string(30, 'a') + std::string(20, ' ') + "\x89\xc4\x89\xc4" + std::string(70, 'b');
    EXPECT_EQ(CDetailsInfoPerson::nBiographyText(wide.c_str(), text, sizeof(text)), 3);
    std::vector<std::string> lines;
    for (const char* p = text; *p != '\0';) {
        const char* end = std::strchr(p, '\n');
        lines.emplace_back(p, end != nullptr ? static_cast<size_t>(end - p) : std::strlen(p));
        p = end != nullptr ? end + 1 : p + lines.back().size();
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), 50u);
    EXPECT_EQ(lines[1], "\x89\xc4\x89\xc4" + std::string(46, 'b'));
    EXPECT_EQ(lines[2], std::string(24, 'b'));
    EXPECT_EQ(CDetailsInfoPerson::nBiographyText(std::string(2000, 'c').c_str(), text, sizeof(text)), 10);
    EXPECT_EQ(CDetailsInfoPerson::nBiographyText(nullptr, text, sizeof(text)), 0);
    EXPECT_STREQ(text, "");
}

class DetailPaneTest : public modal_script_fixture::ModalScriptFixture {
protected:
    void SetUp() override
    {
        ModalScriptFixture::SetUp();
        m_Realm.Up();
        detail_pane_script::Clear();
        detail_pane_log::Clear();
        for (int32_t p : {kOfficerA, kOfficerB, kOfficerC}) {
            m_Rows.emplace_back(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
        }
    }
    void TearDown() override
    {
        m_Realm.Down();
        ModalScriptFixture::TearDown();
    }
    // The officer pane while it runs (null when none).
    static CDetailsInfoPerson* pPane()
    {
        return dynamic_cast<CDetailsInfoPerson*>(g_WindowSystem.pGetModalView());
    }
    struct SResult {
        int32_t nRow;
        int32_t nExit;
        int32_t nCancelled;
    };
    SResult Open(EPerson first, std::vector<std::pair<int32_t, Action>> actions, int32_t campaign = 0)
    {
        SResult result{-1, -1, -1};
        result.nRow = Run(
            "",
            [&] {
                ClearDrawCalls();  // the journal then holds what the pane draws as it opens
                return campaign != 0 ? CDetailsInfoPersonCtrl::DoCampaignStrategistCommand(
                                           &m_Heap, m_Rows.data(), static_cast<uint32_t>(m_Rows.size()), nullptr,
                                           first, result.nExit, result.nCancelled, 0)
                                     : CDetailsInfoPersonCtrl::DoCommand(&m_Heap, m_Rows.data(),
                                                                         static_cast<uint32_t>(m_Rows.size()), nullptr,
                                                                         first, result.nExit, result.nCancelled, 0);
            },
            std::move(actions));
        return result;
    }

    panes_realm::CPanesRealm m_Realm;
    std::vector<CSelData> m_Rows;
};

// The controller returns (row, narrow-down kind, cancelled): closed by the decide key, cancelled, or
// closed through narrow-down kind 4; a kind of 5 or more is ignored. The caller's rows have their
// selected flags cleared; the pane log has a line for each.
TEST_F(DetailPaneTest, TheControllerReturnsRowKindAndCancelled)
{
    const SResult closed = Open(static_cast<EPerson>(kOfficerB), {{3, [] { pPane()->on_rd_up(nullptr); }}});
    EXPECT_EQ(closed.nRow, 1);
    EXPECT_EQ(closed.nExit, 5);
    EXPECT_EQ(closed.nCancelled, 0);
    const SResult cancelled = Open(static_cast<EPerson>(kOfficerA), {{3, [] { pPane()->on_ru_up(nullptr); }}});
    EXPECT_EQ(cancelled.nRow, 0);
    EXPECT_EQ(cancelled.nExit, 5);
    EXPECT_EQ(cancelled.nCancelled, 1);
    const SResult narrowed = Open(static_cast<EPerson>(kOfficerC),
                                  {{3,
                                    [] {
                                        pPane()->EnterNarrowDown(5);
                                        EXPECT_NE(pPane(), nullptr);
                                    }},
                                   {5, [] { pPane()->EnterNarrowDown(4); }}});
    EXPECT_EQ(narrowed.nRow, 2);
    EXPECT_EQ(narrowed.nExit, 4);
    EXPECT_EQ(narrowed.nCancelled, 0);
    for (const CSelData& row : m_Rows) {
        EXPECT_FALSE(row.isSelected());
    }
    std::vector<std::string> log;
    for (uint32_t i = 0; const detail_pane_log::SEntry* entry = detail_pane_log::pGetEntry(i); ++i) {
        char line[96];
        detail_pane_log::Format(*entry, line, sizeof(line));
        log.emplace_back(line);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"pane person: row 1, tab 0, narrow 5, cancelled 0",
                                             "pane person: row 0, tab 0, narrow 5, cancelled 1",
                                             "pane person: row 2, tab 0, narrow 4, cancelled 0"}));
}

// The basic page's rows are captioned with their columns' titles, in the rows' order (drawn once, as the
// pane opens).
TEST_F(DetailPaneTest, TheBasicRowsCarryTheirColumnsTitles)
{
    const std::vector<std::string> titles = {
        "\x90\xa8\x97\xcd", "\x8c\x52\x92\x63", "\x8f\x8a\x91\xae", "\x93\x9d\x97\xa6",  // 勢力 軍団 所属 統率
        "\x95\x90\x97\xcd", "\x92\x6d\x97\xcd", "\x90\xad\x8e\xa1", "\x92\x89\x90\xbd",  // 武力 知力 政治 忠誠
        "\x8e\x7b\x90\xdd", "\x96\xbd\x97\xdf", "\x96\xda\x95\x57", "\x8a\xfa\x8a\xd4",  // 施設 命令 目標 期間
        "\x8a\xaf\x8e\xdd", "\x95\xee\x98\x5c", "\x91\xd2\x8b\xf6", "\x8e\x64\x8a\xaf",  // 官爵 俸禄 待遇 仕官
        "\x94\x4e\x97\xee",                                                                   // 年齢
    };
    std::vector<std::string> captions;
    Open(static_cast<EPerson>(kOfficerA),
         {{3, [&] {
              for (int32_t r = 0; r < static_cast<int32_t>(titles.size()); ++r) {
                  captions.push_back(strFirstTextOn(pPane()->pcGetBasicRow(r)->rGetSlot(CParamView2::SPRITE_LEFT).pSurface));
              }
              pPane()->on_ru_up(nullptr);
          }}});
    EXPECT_EQ(captions, titles);
}

// The family page's spouses and sworn brothers: a divider between each two names, neither name
// touching it.
TEST_F(DetailPaneTest, TheFamilysNamesStandApartByTheirDividers)
{
    std::vector<std::string> faults;
    int32_t dividers = 0;
    Open(static_cast<EPerson>(kOfficerA),
         {{3, [&] {
              for (const int32_t r : {2, 3}) {
                  const CParamView2* row = pPane()->pcGetFamilyRow(r);
                  if (row == nullptr) {
                      faults.push_back("no row " + std::to_string(r));
                      continue;
                  }
                  for (int32_t n = 0; n < CParamView2::kAppendMax; ++n) {
                      dividers += row->isSeparated(n) ? 1 : 0;
                  }
                  for (const std::string& pair : row_dividers::TextsTouchingDividers(*row)) {
                      faults.push_back("row " + std::to_string(r) + ": " + pair);
                  }
              }
              pPane()->on_ru_up(nullptr);
          }}});
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(dividers, 3) << "two between the three spouses, one between the two brothers";
}

// The three pages by tab: the basic rows on tab 0, the family rows on tab 1, the plates on tab 2, each
// shown once its slide has ended; a tab key while a slide runs changes nothing; a fresh previous-tab
// press on tab 0 wraps to tab 2, an auto-repeat does not.
TEST_F(DetailPaneTest, ThreePagesByTab)
{
    std::vector<std::string> seen;
    auto look = [&seen](const char* when) {
        CDetailsInfoPerson* pane = pPane();
        seen.push_back(std::string(when) + ": tab " + std::to_string(pane->uiGetTab()) + " basic " +
                       std::to_string(pane->pcGetBasicRow(0)->isVisible()) + " family " +
                       std::to_string(pane->pcGetFamilyRow(0)->isVisible()) + " plate " +
                       std::to_string(pane->pcGetPlate(0)->isVisible()) + " pulse " +
                       std::to_string(pane->pcGetFocusCallback() != nullptr && pane->pcGetFocusCallback()->isPulse() &&
                                      pane->isPulseStyle() != 0));
    };
    uint32_t repeat = CDetailsInfoBase::kRepeatPrev;
    EVENT_DATA held{};
    held.pdwRepeat = &repeat;
    Open(static_cast<EPerson>(kOfficerA),
         {{3, [&] { look("open"); }},
          {4, [&] { pPane()->OffsetTab(1); }},
          {5, [&] { pPane()->OffsetTab(2); }},  // ignored: the slide runs
          {30, [&] { look("family"); }},
          {31, [&] { pPane()->OffsetTab(2); }},
          {60, [&] { look("plans"); }},
          {61, [&] { pPane()->OffsetTab(0); }},
          {90, [&] { pPane()->on_l1_rdown(&held); }},
          {91, [&] { look("held"); }},
          {92, [&] { pPane()->on_l1_rdown(nullptr); }},
          {115, [&] { look("wrapped"); }},
          {116, [] { pPane()->on_ru_up(nullptr); }}});
    EXPECT_EQ(seen, (std::vector<std::string>{"open: tab 0 basic 1 family 0 plate 0 pulse 1",
                                              "family: tab 1 basic 0 family 1 plate 0 pulse 1",
                                              "plans: tab 2 basic 0 family 0 plate 1 pulse 1",
                                              "held: tab 0 basic 1 family 0 plate 0 pulse 1",
                                              "wrapped: tab 2 basic 0 family 0 plate 1 pulse 1"}));
}

// A tab a touch chose keeps the focus the touch gave it; once R turns on to the next tab the list
// holds the focus again, so that the tab left reads plain beside the chosen one (a focused tab reads
// lit).
TEST_F(DetailPaneTest, TheTouchedTabGivesUpTheFocusWhenRTurnsOn)
{
    std::vector<std::string> seen;
    auto look = [&seen](const char* when) {
        CDetailsInfoPerson* pane = pPane();
        const CView* focus = g_WindowSystem.pGetFocusView();
        seen.push_back(std::string(when) + ": tab " + std::to_string(pane->uiGetTab()) + " focus " +
                       (focus == pane->pcGetList()     ? "list"
                        : focus == pane->pcGetTab(1) ? "tab 1"
                                                     : "other") +
                       " tab 1 focused " + std::to_string(pane->pcGetTab(1)->isFocused()));
    };
    Open(static_cast<EPerson>(kOfficerA),
         {{3, [&] { pPane()->OffsetTab(1); }},
          {30, [&] { g_WindowSystem.SetFocusView(pPane()->pcGetTab(1), 0); }},
          {31, [&] { look("touched"); }},
          {32, [&] { pPane()->on_r1_rdown(nullptr); }},
          {60, [&] { look("after R"); }},
          {61, [] { pPane()->on_ru_up(nullptr); }}});
    EXPECT_EQ(seen, (std::vector<std::string>{"touched: tab 1 focus tab 1 tab 1 focused 1",
                                              "after R: tab 2 focus list tab 1 focused 0"}));
}

// Moving the list cursor shows another officer at once; the "名品" kind is present, and enabled only
// for an officer who owns an item; the narration names it then.
TEST_F(DetailPaneTest, PagingAndTheNarrowDownKind)
{
    std::vector<std::string> seen;
    Open(static_cast<EPerson>(kOfficerA),
         {{3,
           [&] {
               CDetailsInfoPerson* pane = pPane();
               seen.push_back(std::to_string(pane->eGetPerson()) + " enabled " + std::to_string(pane->isKindEnabled(4)));
               char text[64];
               pane->MakeNarration(text, sizeof(text));
               seen.push_back(text);
               pane->pcGetList()->SetSelectedIndex(1);
               SEventRecord record{};
               record.nType = SEventRecord::kTypePush;
               record.uiId = CDetailsInfoBase::kBaseId + CDetailsInfoBase::kListId;
               pane->EventHandle(record);
               seen.push_back(std::to_string(pane->eGetPerson()) + " enabled " + std::to_string(pane->isKindEnabled(4)));
               pane->MakeNarration(text, sizeof(text));
               seen.push_back(text);
           }},
          {4, [] { pPane()->on_ru_up(nullptr); }}});
    EXPECT_EQ(seen, (std::vector<std::string>{"10 enabled 1", "\x8a\xd6\x98\x41\x8f\xee\x95\xf1\x81\x46\x96\xbc\x95\x69",
                                              "13 enabled 0", ""}));
}

// The plates show the officer's plan slots, dimmed for an officer who may not carry them out; the
// campaign variant has no biography tab, its tab keys skip tab 1, and it shows the campaign's plans.
TEST_F(DetailPaneTest, PlatesAndTheCampaignVariant)
{
    std::vector<std::string> seen;
    Open(static_cast<EPerson>(kOfficerB),
         {{3,
           [&] {
               CDetailsInfoPerson* pane = pPane();
               seen.push_back("plate usable " + std::to_string(pane->pcGetPlate(0)->isUsable()));
           }},
          {4, [] { pPane()->on_ru_up(nullptr); }}});
    Open(static_cast<EPerson>(kOfficerA),
         {{3,
           [&] {
               CDetailsInfoPerson* pane = pPane();
               seen.push_back("plate usable " + std::to_string(pane->pcGetPlate(0)->isUsable()) + " plan " +
                              std::to_string(pane->pcGetPlate(0)->eGetPlan()));
           }},
          {4, [] { pPane()->on_ru_up(nullptr); }}});
    Open(static_cast<EPerson>(kOfficerA),
         {{3,
           [&] {
               CDetailsInfoPerson* pane = pPane();
               seen.push_back("campaign tabs " + std::to_string(pane->pcGetTabButton(0) != nullptr) +
                              std::to_string(pane->pcGetTabButton(1) != nullptr) +
                              std::to_string(pane->pcGetTabButton(2) != nullptr) + " plate " +
                              std::to_string(pane->pcGetPlate(0) != nullptr) + " marker " +
                              std::to_string(pane->pcGetCampaignMarker(0) != nullptr));
               pane->on_r1_rdown(nullptr);
           }},
          {30, [&] { seen.push_back("after next: tab " + std::to_string(pPane()->uiGetTab())); }},
          {31, [] { pPane()->on_l1_rdown(nullptr); }},
          {60, [&] { seen.push_back("after previous: tab " + std::to_string(pPane()->uiGetTab())); }},
          {61, [] { pPane()->on_ru_up(nullptr); }}},
         1);
    EXPECT_EQ(seen, (std::vector<std::string>{"plate usable 0", "plate usable 1 plan 12", "campaign tabs 101 plate 0 marker 1",
                                              "after next: tab 2", "after previous: tab 0"}));
}

// The campaign page's markers by the campaign data: with record 0, a learnt plan's marker takes the
// learnt look (caption colour 8) and the others the plain one (9); without the record, they keep the
// look they were made with.
TEST_F(DetailPaneTest, CampaignMarkersWithAndWithoutCampaignData)
{
    std::optional<CCampaignDataScope> campaign(std::in_place);
    ASSERT_NE(campaign->pGet(), nullptr);
    // Marker 0 shows plan 10, marker 1 plan 11.
    CCampaignDataManager::pcGetCampaignDataSaveData()->SetAt<SCampaignDataSaveData::kHisakuFlag>(10, 1);
    std::vector<int32_t> colours;
    auto look = [&colours] {
        CDetailsInfoPerson* pane = pPane();
        colours.push_back(static_cast<int32_t>(pane->pcGetCampaignMarker(0)->eGetFontColor()));
        colours.push_back(static_cast<int32_t>(pane->pcGetCampaignMarker(1)->eGetFontColor()));
        pane->on_ru_up(nullptr);
    };
    Open(static_cast<EPerson>(kOfficerA), {{3, look}}, 1);
    campaign.reset();
    ASSERT_EQ(CCampaignDataManager::pcGetCampaignData(0), nullptr);
    Open(static_cast<EPerson>(kOfficerA), {{3, look}}, 1);
    EXPECT_EQ(colours, (std::vector<int32_t>{8, 9, 8, 8}));
}

}  // namespace detail_pane_test
