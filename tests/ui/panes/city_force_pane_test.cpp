// The city and force panes over the pane tests' small realm: the city pane's pages with and without
// technologies, its technology grid and facility column, the balloon on focus loss, events before it
// opens, a tab pushed during a slide and the technology shortcut; the force pane's technology boxes
// with box 17's rewiring, its technology shortcut and its narrow-down kinds; both panes' arms rows
// captioned with the arms' names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "panes_realm.h"
#include "panes_tech_realm.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/balloon_info.h"
#include "ui/panes/city_tech_entity_view.h"
#include "ui/panes/detail_info_city.h"
#include "ui/panes/detail_info_force.h"
#include "ui/panes/detail_panes.h"
#include "ui/panes/di_minimap_view.h"
#include "ui/panes/di_technology_view.h"
#include "ui/widgets/focus_callback.h"

namespace city_force_pane_test {

using namespace panes_realm;

// The technology grid: every move, the wrapping ones flagged.
TEST(CityPaneGrid, MovesWrapAtEveryEdge)
{
    // up, down, left, right of each view, then the four wrap flags.
    const int32_t expected[9][8] = {
        {6, 3, 2, 1, 1, 0, 1, 0}, {7, 4, 0, 2, 1, 0, 0, 0}, {8, 5, 1, 0, 1, 0, 0, 1},
        {0, 6, 5, 4, 0, 0, 1, 0}, {1, 7, 3, 5, 0, 0, 0, 0}, {2, 8, 4, 3, 0, 0, 0, 1},
        {3, 0, 8, 7, 0, 1, 1, 0}, {4, 1, 6, 8, 0, 1, 0, 0}, {5, 2, 7, 6, 0, 1, 0, 1}};
    for (int32_t i = 0; i < 9; ++i) {
        for (int32_t d = 0; d < 4; ++d) {
            int32_t wrap = -1;
            EXPECT_EQ(CDetailsInfoCity::nTechNeighbour(i, d, &wrap), expected[i][d]) << i << " dir " << d;
            EXPECT_EQ(wrap, expected[i][4 + d]) << i << " dir " << d;
        }
    }
}

// A facility's level part: its design's level at x 951 from level 2, or at level 1 when its design is
// set and finished; else the plain part at 936.
TEST(CityPaneFacilities, LevelPartByLevelAndStatus)
{
    const struct {
        int32_t nLevel, nDesignLevel;
        bool bDesign;
        int32_t nStatus, nPart, nX;
    } cases[] = {{1, 1, true, 1, 5348, 951}, {1, 1, true, 0, 4899, 936}, {1, 1, false, 1, 4899, 936},
                 {2, 2, true, 0, 5349, 951}, {0, 0, false, 0, 4899, 936}};
    for (const auto& c : cases) {
        int32_t part = 0;
        int32_t x = 0;
        CDetailsInfoCity::HouseLevelPart(c.nLevel, c.nDesignLevel, c.bDesign, c.nStatus, &part, &x);
        EXPECT_EQ(part, c.nPart) << c.nLevel << "/" << c.nStatus;
        EXPECT_EQ(x, c.nX) << c.nLevel << "/" << c.nStatus;
    }
}

// Box 17's visibility rewires boxes 0 and 13: up from 0 and down from 13 reach 17 while it shows,
// else each other (the move down from 13 then wraps); every other box keeps its table.
TEST(ForcePaneBoxes, Box17RewiresBoxes0And13)
{
    const CDetailsInfoForce::SBoxNavigation shown0 = CDetailsInfoForce::sBoxNavigation(0, true);
    const CDetailsInfoForce::SBoxNavigation hidden0 = CDetailsInfoForce::sBoxNavigation(0, false);
    const CDetailsInfoForce::SBoxNavigation shown13 = CDetailsInfoForce::sBoxNavigation(13, true);
    const CDetailsInfoForce::SBoxNavigation hidden13 = CDetailsInfoForce::sBoxNavigation(13, false);
    EXPECT_EQ(shown0.anNext[0], 17);
    EXPECT_EQ(hidden0.anNext[0], 13);
    EXPECT_EQ(shown13.anNext[1], 17);
    EXPECT_EQ(shown13.anWrap[1], 0);
    EXPECT_EQ(hidden13.anNext[1], 0);
    EXPECT_EQ(hidden13.anWrap[1], 1);
    for (const auto& n : {shown0, hidden0}) {
        EXPECT_EQ(n.anNext[1], 3);
        EXPECT_EQ(n.anNext[2], 2);
        EXPECT_EQ(n.anNext[3], 1);
        EXPECT_EQ(n.anWrap[0], 1);
        EXPECT_EQ(n.anWrap[2], 1);
    }
    EXPECT_EQ(CDetailsInfoForce::sBoxNavigation(12, false).anNext[0], 16);
    EXPECT_EQ(CDetailsInfoForce::sBoxNavigation(16, true).anNext[3], 13);
}

class CityForcePaneTest : public modal_script_fixture::ModalScriptFixture {
protected:
    void SetUp() override
    {
        ModalScriptFixture::SetUp();
        m_Realm.Up();
        panes_tech_realm::Bind();
        detail_pane_script::Clear();
        detail_pane_log::Clear();
        using namespace panes_tech_realm;
        // City A: technologies 9, 2, 30, 5 and 1 at places 0 to 4 (in effect or not, as the rules say),
        // six facility places of which one is empty and one building.
        Design(1, 0, 3, "Mk3");
        Design(2, 1, 2, "Fm2");
        Design(3, 2, 1, "Bk1");
        Houses(kCityA, 6, {1, 2, 3, -1, 1, 2}, {5});
        const int32_t techs[5] = {9, 2, 30, 5, 1};
        for (int32_t i = 0; i < 5; ++i) {
            CityTech(techs[i], 1, {0}, {1}, "Tc");
            Place(kCityA, i, techs[i]);
        }
        for (int32_t c : {kCityA, kCityB}) {
            m_Cities.emplace_back(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        }
        for (int32_t f : {kForceA, kForceB}) {
            m_Forces.emplace_back(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f)));
        }
    }
    void TearDown() override
    {
        CBalloonInfoManager::Destroy();
        m_Realm.Down();
        ModalScriptFixture::TearDown();
    }
    static CDetailsInfoCity* pCity() { return dynamic_cast<CDetailsInfoCity*>(g_WindowSystem.pGetModalView()); }
    static CDetailsInfoForce* pForce() { return dynamic_cast<CDetailsInfoForce*>(g_WindowSystem.pGetModalView()); }
    struct SResult {
        int32_t nRow = -1;
        int32_t nExit = -1;
        int32_t nCancelled = -1;
    };
    // Opens the city pane on a city (mode 0 plain, 1 the technology shortcut) with actions.
    SResult OpenCity(int32_t city, std::vector<std::pair<int32_t, Action>> actions, int32_t mode = 0)
    {
        SResult r;
        r.nRow = Run("",
                     [&] {
                         ClearDrawCalls();  // the journal then holds what the pane draws as it opens
                         return mode == 0 ? CDetailsInfoCityCtrl::DoCommand(
                                                &m_Heap, m_Cities.data(), static_cast<uint32_t>(m_Cities.size()),
                                                nullptr, static_cast<ECity>(city), r.nExit, r.nCancelled, 0)
                                          : CDetailsInfoCityCtrl::DoCommandCityTechShortcut(
                                                &m_Heap, m_Cities.data(), static_cast<uint32_t>(m_Cities.size()),
                                                nullptr, static_cast<ECity>(city), r.nExit, r.nCancelled, 0);
                     },
                     std::move(actions));
        return r;
    }
    SResult OpenForce(int32_t force, std::vector<std::pair<int32_t, Action>> actions, int32_t mode = 0)
    {
        SResult r;
        r.nRow = Run("",
                     [&] {
                         ClearDrawCalls();
                         return mode == 0 ? CDetailsInfoForceCtrl::DoCommand(
                                                &m_Heap, m_Forces.data(), static_cast<uint32_t>(m_Forces.size()),
                                                nullptr, static_cast<EForce>(force), r.nExit, r.nCancelled, 0)
                                          : CDetailsInfoForceCtrl::DoCommandTechShortcut(
                                                &m_Heap, m_Forces.data(), static_cast<uint32_t>(m_Forces.size()),
                                                nullptr, static_cast<EForce>(force), r.nExit, r.nCancelled, 0);
                     },
                     std::move(actions));
        return r;
    }
    // Which of the pane's rows, technology views and the minimap show, as a short line.
    static std::string CityPage(const char* when)
    {
        CDetailsInfoCity* pane = pCity();
        std::string rows;
        for (int32_t r = 0; r < CDetailsInfoCity::kRowNum; ++r) {
            rows += pane->pcGetRow(r)->isVisible() ? '1' : '0';
        }
        std::string views;
        for (int32_t i = 0; i < CDetailsInfoCity::kTechViewNum; ++i) {
            views += pane->pcGetTechView(i) != nullptr && pane->pcGetTechView(i)->isVisible()
                         ? std::to_string(pane->pcGetTechView(i)->eGetCityTech())
                         : std::string("-");
            views += ' ';
        }
        return std::string(when) + ": tab " + std::to_string(pane->uiGetTab()) + " rows " + rows + " views " + views +
               "map " + std::to_string(pane->pcGetMinimap()->isVisible());
    }

    CPanesRealm m_Realm;
    std::vector<CSelData> m_Cities;
    std::vector<CSelData> m_Forces;
};

// Every page of a city with technologies, then of one without: the basic page's rows (the facility
// rows up to the city's six places), the military page's, and the technology grid in ascending
// technology order with the empty places hidden; the minimap on the first two pages only.
TEST_F(CityForcePaneTest, EveryPageWithAndWithoutTechnologies)
{
    std::vector<std::string> seen;
    const auto look = [&seen](const char* when) { return [&seen, when] { seen.push_back(CityPage(when)); }; };
    OpenCity(kCityA, {{3, look("basic")},
                      {4, [] { pCity()->OffsetTab(1); }},
                      {30, look("military")},
                      {31, [] { pCity()->OffsetTab(2); }},
                      {60, look("technology")},
                      {61, [] { pCity()->on_ru_up(nullptr); }}});
    OpenCity(kCityB, {{3, [] { pCity()->OffsetTab(2); }},
                      {30, look("none")},
                      {31, [] { pCity()->on_ru_up(nullptr); }}});
    const std::string basicRows = "1111111111" "111111000000" "111111" "000000000";
    const std::string militaryRows = "1111111111" "000000000000" "000000" "111111111";
    const std::string noRows(CDetailsInfoCity::kRowNum, '0');
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "basic: tab 0 rows " + basicRows + " views - - - - - - - - - map 1",
                        "military: tab 1 rows " + militaryRows + " views - - - - - - - - - map 1",
                        "technology: tab 2 rows " + noRows + " views 1 2 5 9 30 - - - - map 0",
                        "none: tab 2 rows " + noRows + " views - - - - - - - - - map 0"}));
}

// The city pane's texts: the name row padded to its widths (a 2-byte name and a 4-byte reading gain
// two blanks each), the wounded without a monthly text, the facility rows with a building one and an
// empty plot.
TEST_F(CityForcePaneTest, RowsOfTheBasicPage)
{
    m_Realm.NameCity(kCityA, "Ab", "abcd");
    std::vector<std::string> texts;
    OpenCity(kCityA, {{3,
                       [&texts] {
                           CDetailsInfoCity* pane = pCity();
                           // Shown again with the draw journal cleared.
                           ClearDrawCalls();
                           pane->UpdateCity();
                           auto text = [](CParamView2* row, int32_t slot) {
                               const std::vector<const SDrawCall*> calls = TextsOn(row->rGetSlot(slot).pSurface);
                               return calls.empty() ? std::string() : std::string(calls.back()->szText);
                           };
                           texts.push_back(text(pane->pcGetRow(0), CParamView2::SPRITE_LEFT));
                           texts.push_back(text(pane->pcGetRow(36), CParamView2::SPRITE_RIGHT));
                           for (int32_t r = 10; r < 16; ++r) {
                               texts.push_back(text(pane->pcGetRow(r), CParamView2::SPRITE_LEFT) + "|" +
                                               text(pane->pcGetRow(r), CParamView2::SPRITE_RIGHT));
                           }
                           texts.push_back(std::to_string(pane->nGetHouseLines()));
                           pane->on_ru_up(nullptr);
                       }}});
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[0], "Ab    abcd  ");
    EXPECT_EQ(texts[1], "0");
    // Sorted by kind: the markets (one building), the farms, the barracks, then the empty plot.
    EXPECT_EQ(texts[2], "Mk3 Lv3|");
    EXPECT_EQ(texts[3], "Mk3 Lv3|");
    EXPECT_EQ(texts[4], "Fm2 Lv2|");
    EXPECT_EQ(texts[5], "Fm2 Lv2|\x8c\x9a\x90\xdd\x92\x86");
    EXPECT_EQ(texts[6], "Bk1 Lv1|");
    EXPECT_EQ(texts[7], "|");
    EXPECT_EQ(texts[8], "6");
}

// The military page's arms rows carry the arms' names in the arms' order, on the city pane and on the
// force pane alike (their captions are drawn once, as the pane opens).
TEST_F(CityForcePaneTest, TheArmsRowsCarryTheArmsNames)
{
    const std::vector<std::string> arms = {
        "\x8f\xd5\x8e\xd4", "\x93\x8a\x90\xce", "\x8f\x64\x91\x95", "\x91\xe5\x8f\x82",
        "\x8c\xd5\x8a\x5a", "\x90\xed\x8e\xd4", "\x98\x41\x9c\x57",
    };
    // The captions of the rows first to first + 6 of the open pane.
    auto captions = [](auto pane, int32_t first) {
        std::vector<std::string> texts;
        for (int32_t r = first; r < first + 7; ++r) {
            texts.push_back(strFirstTextOn(pane()->pcGetRow(r)->rGetSlot(CParamView2::SPRITE_LEFT).pSurface));
        }
        pane()->on_ru_up(nullptr);
        return texts;
    };
    std::vector<std::string> city;
    std::vector<std::string> force;
    OpenCity(kCityA, {{3, [&] { city = captions(&pCity, 28); }}});
    OpenForce(kForceA, {{3, [&] { force = captions(&pForce, 17); }}});
    EXPECT_EQ(city, arms);
    EXPECT_EQ(force, arms);
}

// The facility column has a line per facility place: none for a city without places, twelve for a
// city whose twelve places are all built; the basic page shows as many facility rows.
TEST_F(CityForcePaneTest, FacilityColumnOfNoneAndTwelvePlaces)
{
    std::vector<std::string> seen;
    const auto look = [&seen] {
        CDetailsInfoCity* pane = pCity();
        int32_t rows = 0;
        for (int32_t r = CDetailsInfoCity::kFirstHouseRow; r < CDetailsInfoCity::kFirstHouseRow + 12; ++r) {
            rows += pane->pcGetRow(r)->isVisible() ? 1 : 0;
        }
        seen.push_back("lines " + std::to_string(pane->nGetHouseLines()) + " rows " + std::to_string(rows));
        pane->on_ru_up(nullptr);
    };
    OpenCity(kCityB, {{3, look}});
    panes_tech_realm::Houses(kCityB, 12, {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3});
    OpenCity(kCityB, {{3, look}});
    EXPECT_EQ(seen, (std::vector<std::string>{"lines 0 rows 0", "lines 12 rows 12"}));
}

// Focus loss hides the balloon; events reaching the pane before it has opened are ignored; a tab
// button pushed during a running slide starts a new slide from the current tab (the pad's tab keys
// would do nothing then).
TEST_F(CityForcePaneTest, BalloonFocusLossAndATabPushedDuringASlide)
{
    ASSERT_TRUE(CBalloonInfoManager::Create(&m_Heap));
    std::vector<std::string> seen;
    OpenCity(kCityA, {{3,
                       [&seen] {
                           CDetailsInfoCity* pane = pCity();
                           CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
                           balloon->SetData_String("x");
                           balloon->SetVisible(1);
                           SEventRecord lost{SEventRecord::kTypeKillFocus, CDetailsInfoBase::kBaseId + 1};
                           pane->EventHandle(lost);
                           seen.push_back("balloon " + std::to_string(balloon->isVisible()));
                           pane->OffsetTab(1);
                       }},
                      {5,
                       [&seen] {
                           CDetailsInfoCity* pane = pCity();
                           pane->OffsetTab(2);  // the pad during a slide: nothing
                           seen.push_back("pad: tab " + std::to_string(pane->uiGetTab()));
                           SEventRecord push{SEventRecord::kTypePush,
                                             CDetailsInfoBase::kBaseId + CDetailsInfoBase::kTabId + 2};
                           pane->EventHandle(push);
                           seen.push_back("pushed: tab " + std::to_string(pane->uiGetTab()) + " from " +
                                          std::to_string(pane->uiGetPrevTab()) + " sliding " +
                                          std::to_string(pane->isSliding()));
                       }},
                      {40,
                       [&seen] {
                           seen.push_back(CityPage("settled"));
                           // The focus on technology view 0 explains its technology in the balloon,
                           // above the view even when a balloon to the right of its target was shown
                           // before.
                           CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
                           balloon->SetPositionCode(CBalloonInfo::BALLOON_POS_RIGHT);
                           SEventRecord focus{SEventRecord::kTypeFocus, CDetailsInfoCity::kTechViewId};
                           pCity()->EventHandle(focus);
                           const CREGION& area = balloon->rcGetArea();
                           const int32_t viewTop = pCity()->pcGetTechView(0)->ptGetAreaPosAbs().y;
                           seen.push_back("balloon " + std::to_string(balloon->isVisible()) + " kind " +
                                          std::to_string(balloon->nGetType()) + " technology " +
                                          std::to_string(pCity()->pcGetTechView(0)->eGetCityTech()) +
                                          (area.y + area.height + 2 == viewTop ? " above" : " beside"));
                       }},
                      {41, [] { pCity()->on_ru_up(nullptr); }}});
    EXPECT_EQ(seen[0], "balloon 0");
    EXPECT_EQ(seen[1], "pad: tab 1");
    EXPECT_EQ(seen[2], "pushed: tab 2 from 1 sliding 1");
    EXPECT_TRUE(seen[3].starts_with("settled: tab 2")) << seen[3];
    EXPECT_EQ(seen[4], "balloon 1 kind 25 technology 1 above");

    // A pane that has not opened takes no event.
    CDetailsInfoCity closed;
    closed.SetCity(static_cast<ECity>(kCityA));
    SEventRecord push{SEventRecord::kTypePush, CDetailsInfoBase::kBaseId + CDetailsInfoBase::kTabId + 1};
    closed.EventHandle(push);
    EXPECT_EQ(closed.uiGetTab(), 0u);
    EXPECT_EQ(closed.isOpened(), 0);
}

// The technology shortcut opens on the technology page, offers only the list ("一覧") with kind 2 left
// out, runs the technology explanation once the page shows, and its decide key cancels.
TEST_F(CityForcePaneTest, TheTechnologyShortcut)
{
    std::vector<std::string> seen;
    const SResult r = OpenCity(kCityA,
                               {{3,
                                 [&seen] {
                                     CDetailsInfoCity* pane = pCity();
                                     char narration[128];
                                     pane->MakeNarration(narration, sizeof(narration));
                                     seen.push_back("tab " + std::to_string(pane->uiGetTab()) + " kinds " +
                                                    std::to_string(pane->isKindPresent(1)) +
                                                    std::to_string(pane->isKindPresent(2)) + " tutorials " +
                                                    std::to_string(pane->nGetTutorials()) + " narration " +
                                                    narration);
                                     pane->on_rd_up(nullptr);
                                 }}},
                               1);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "tab 2 kinds 10 tutorials 1 narration \x8a\xd6\x98\x41\x8f\xee\x95\xf1\x81\x46\x88\xea\x97\x97"}));
    EXPECT_EQ(r.nRow, 0);
    EXPECT_EQ(r.nExit, 5);
    EXPECT_EQ(r.nCancelled, 1);
}

// A city without officers offers "一覧" and a disabled "武将"; with officers both are enabled.
TEST_F(CityForcePaneTest, CityNarrowDownKindsByOfficers)
{
    std::vector<std::string> seen;
    const auto look = [&seen] {
        CDetailsInfoCity* pane = pCity();
        seen.push_back(std::to_string(pane->isKindPresent(2)) + std::to_string(pane->isKindEnabled(1)) +
                       std::to_string(pane->isKindEnabled(2)));
        pane->on_ru_up(nullptr);
    };
    OpenCity(kCityA, {{3, look}});
    m_Realm.Who(kOfficerC).Location(-1);
    m_Realm.Restay();
    OpenCity(kCityB, {{3, look}});
    EXPECT_EQ(seen, (std::vector<std::string>{"111", "110"}));
}

// The force pane's boxes: with no unique technology box 17 hides, and boxes 0 and 13 go round through
// each other; with one, box 17 shows it and they reach 17. The boxes show only on the technology page.
TEST_F(CityForcePaneTest, ForceBoxesFollowTheUniqueTechnology)
{
    using namespace panes_tech_realm;
    for (int32_t t = 0; t < 22; ++t) {
        Technology(t, t < 9 ? 3 : 4, "Tq");
    }
    CForce* force = g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(kForceA));
    std::vector<std::string> seen;
    const auto look = [&seen](const char* when) {
        return [&seen, when] {
            CDetailsInfoForce* pane = pForce();
            seen.push_back(std::string(when) + ": tab " + std::to_string(pane->uiGetTab()) + " box0 " +
                           std::to_string(pane->pcGetBox(0)->isVisible()) + " box17 " +
                           std::to_string(pane->pcGetBox(17)->isVisible()) + " up0 " +
                           std::to_string(pane->rGetBoxNavigation(0).anNext[0]) + " down13 " +
                           std::to_string(pane->rGetBoxNavigation(13).anNext[1]));
        };
    };
    OpenForce(kForceA, {{3, look("basic")},
                        {4, [] { pForce()->OffsetTab(1); }},
                        {30, look("none")},
                        {31, [] { pForce()->on_ru_up(nullptr); }}});
    force->SetMaxTechnologyLevel(19, 3);
    OpenForce(kForceA, {{3, look("shortcut")}, {4, [] { pForce()->on_rd_up(nullptr); }}}, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"basic: tab 0 box0 0 box17 0 up0 13 down13 0",
                                              "none: tab 1 box0 1 box17 0 up0 13 down13 0",
                                              "shortcut: tab 1 box0 1 box17 1 up0 17 down13 17"}));
}

// The technology shortcut of the force pane starts on "技法" without a decide button: the decide key
// cancels; the narrow-down kinds: "官爵" present but not enabled for a ruler without title, "名品"
// enabled once an officer of the force owns an item, "軍団" for a force that manages a district.
TEST_F(CityForcePaneTest, ForceShortcutAndNarrowDownKinds)
{
    std::vector<std::string> seen;
    const auto kinds = [&seen] {
        CDetailsInfoForce* pane = pForce();
        std::string line = "tab " + std::to_string(pane->uiGetTab()) + " kinds ";
        for (int32_t k = 0; k < CDetailsInfoBase::kKindNum; ++k) {
            line += std::to_string(pane->isKindPresent(k)) + std::to_string(pane->isKindEnabled(k)) + " ";
        }
        seen.push_back(line);
        pane->on_rd_up(nullptr);
    };
    const SResult shortcut = OpenForce(kForceA, {{3, kinds}}, 1);
    EXPECT_EQ(shortcut.nCancelled, 1);
    m_Realm.Who(kOfficerC).Rank(3);
    const SResult plain = OpenForce(kForceB, {{3, kinds}});
    EXPECT_EQ(plain.nCancelled, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"tab 1 kinds 11 11 11 10 11 ", "tab 0 kinds 11 11 11 11 10 "}));
}

// A force pane holding no force record draws nothing of a force, and its decide button still closes it.
TEST_F(CityForcePaneTest, AForcePaneWithoutARecordCanBeClosed)
{
    bool seen = false;
    const SResult r = OpenForce(30, {{3, [&seen] {
                                         CDetailsInfoForce* pane = pForce();
                                         seen = pane != nullptr && pane->pcGetForce() == nullptr;
                                         SEventRecord decide{SEventRecord::kTypePush,
                                                             CDetailsInfoBase::kBaseId + CQuorDialog::kDecideIdOffset};
                                         pane->EventHandle(decide);
                                     }}});
    EXPECT_TRUE(seen);
    EXPECT_EQ(r.nCancelled, 0);
    EXPECT_EQ(r.nExit, 5);
}


// The panes' focus frames pulse (their pad moves then place the frame at once): the city pane's,
// also once START has taken the focus into its technology grid, and the force pane's.
TEST_F(CityForcePaneTest, ThePageFocusFramesPulse)
{
    std::vector<std::string> seen;
    const auto frame = [&seen](CDetailsInfoBase* pane, const char* when) {
        const CFocusCallback* focus = pane->pcGetFocusCallback();
        const std::string pulse = focus == nullptr ? " no frame" : " pulse " + std::to_string(focus->isPulse());
        seen.push_back(std::string(when) + pulse + " style " + std::to_string(pane->isPulseStyle()));
    };
    OpenCity(kCityA,
             {{3,
               [&frame] {
                   CDetailsInfoCity* pane = pCity();
                   frame(pane, "city");
                   pane->on_st_up(nullptr);
                   frame(pane, "grid");
                   pane->on_st_up(nullptr);
                   pane->on_rd_up(nullptr);
               }}},
             1);
    OpenForce(kForceA, {{3, [&frame] {
                             frame(pForce(), "force");
                             pForce()->on_rd_up(nullptr);
                         }}},
              1);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"city pulse 1 style 1", "grid pulse 1 style 1", "force pulse 1 style 1"}));
}

}  // namespace city_force_pane_test
