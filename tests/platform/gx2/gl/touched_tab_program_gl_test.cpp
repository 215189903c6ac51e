// Rows of tabs touched and then turned by L and R, as a player does it in the program on the player's
// content: a touch presses the tab with the focus, and a focused tab reads lit when plain and in the
// plain letters when chosen. The tab a touch chose reads as chosen; once the keys turn to another tab,
// the chosen tab alone reads lit and the touched tab they left reads plain, letters kept. One case a
// screen: the option menu's configuration (tests/startup/scripts/config_tab_touched.txt), the officer
// directory's page of an officer (officer_tab_touched.txt) and the detail panes of an officer, a force
// and a city from the information window of a new game (officer_pane_tab_touched.txt,
// force_pane_tab_touched.txt, city_pane_tab_touched.txt). Over a pane the information window that
// opened it is hidden, the arrows beside its own tabs too. The force's and the city's pages are
// also held against pictures of the player's set (tests/platform/gx2/gl/golden/, at half size): the
// rows of each page, the face, the minimap and the technology boxes as a player reads them; the
// city's technology page must show its technology boxes and its facility column. The
// transport's list of destinations has its own test (transport_tab_touch_program_gl_test.cpp).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace touched_tab_program_gl_test {

// A lit caption is near white at its core; a plain one a greyed beige (about 192, 176, 160).
constexpr light_pixels::SLightInk kLit{.byFloor = 0xDF};
// Fewer pixels than the smallest caption of these rows holds (the force pane's technology tab, two
// letters of few strokes: about 59 light, 57 lit when chosen); a caption missing holds none.
constexpr uint32_t kLetters = 45;

// A frame the script dumps, the tab lit in it and the tabs that must read plain.
struct SShot {
    const char* pszName;
    CREGION rcLit;
    std::vector<CREGION> aPlain;
};

// A box of a shot whose pictures (gold rims, light figures, bright bars) must be there.
struct SDrawn {
    const char* pszShot;
    CREGION rcBox;
    const char* pszWhat;
};

struct SCase {
    const char* pszName;
    const char* pszScript;  // under tests/startup/scripts/
    std::vector<SShot> aShots;
    // Boxes that hold no light pixel in any shot: what of the screen under it must not show through.
    std::vector<CREGION> aClear = {};
    // The shots held against pictures of the player's set of the same names with "_player".
    std::vector<const char*> aGolden = {};
    // Boxes of a shot that must hold a drawn picture: a page's plates, bars and figures.
    std::vector<SDrawn> aDrawn = {};
};

// The configuration's three tabs (its first tab's page, its second's, its third's) and the officer
// page's two (basic, biography), by their captions' boxes in the 1280 by 720 frame.
constexpr CREGION kConfigTab[3] = {{140, 155, 180, 40}, {340, 155, 180, 40}, {540, 155, 180, 40}};
constexpr CREGION kOfficerTab[2] = {{265, 122, 75, 36}, {365, 122, 75, 36}};
// The detail panes' tabs (the officer's basic, biography and plans; the force's basic and
// technology; the city's basic, military and technology).
constexpr CREGION kPaneTab[3] = {{185, 120, 80, 40}, {279, 120, 80, 40}, {373, 120, 80, 40}};
// A picture's bright pixels: a gold rim, a figure's light ink, a bar's lit colour; not the pages'
// dark blue ground.
constexpr light_pixels::SLightInk kBright{.eTest = light_pixels::ELightTest::BRIGHTEST_REACHES, .byFloor = 150};
// Fewer bright pixels than the smallest of the boxes below holds drawn; a box left empty holds none.
constexpr uint32_t kDrawnFloor = 150;
// The city's technology page: the first technology box's facility row (its kind mark, level bar and
// figures) and its lower rim, below the technology's name; and the facility column's lines (their
// plates, kind marks and levels) under its heading.
const std::vector<SDrawn> kCityTechPage = {{"city_tab_after_r", {304, 224, 192, 20}, "the technology box's facility row"},
                                           {"city_tab_after_r", {300, 284, 200, 24}, "the technology box's rim"},
                                           {"city_tab_after_r", {978, 236, 150, 210}, "the facility column"}};
// Where the information window's L and R arrows stand, above a pane's title row.
const std::vector<CREGION> kInfoArrows = {{420, 165, 28, 16}, {838, 165, 28, 16}};

const SCase kCases[] = {
    {"Configuration",
     "config_tab_touched.txt",
     {{"config_tab_first", kConfigTab[0], {kConfigTab[1], kConfigTab[2]}},
      // The tab chosen by the touch reads as one the keys chose.
      {"config_tab_touched", kConfigTab[1], {kConfigTab[0], kConfigTab[2]}},
      {"config_tab_after_l", kConfigTab[0], {kConfigTab[1], kConfigTab[2]}},
      {"config_tab_after_rr", kConfigTab[2], {kConfigTab[0], kConfigTab[1]}}}},
    {"OfficerPage",
     "officer_tab_touched.txt",
     {// The tab chosen by the touch reads as one the keys chose, not in the plain tab's letters.
      {"officer_tab_touched", kOfficerTab[1], {kOfficerTab[0]}},
      {"officer_tab_after_l", kOfficerTab[0], {kOfficerTab[1]}},
      {"officer_tab_after_r", kOfficerTab[1], {kOfficerTab[0]}}}},
    {"DetailPane",
     "officer_pane_tab_touched.txt",
     {{"pane_tab_first", kPaneTab[0], {kPaneTab[1], kPaneTab[2]}},
      {"pane_tab_touched", kPaneTab[1], {kPaneTab[0], kPaneTab[2]}},
      {"pane_tab_after_r", kPaneTab[2], {kPaneTab[0], kPaneTab[1]}},
      {"pane_tab_after_l", kPaneTab[1], {kPaneTab[0], kPaneTab[2]}}},
     kInfoArrows},
    {"ForcePane",
     "force_pane_tab_touched.txt",
     {{"force_tab_first", kPaneTab[0], {kPaneTab[1]}},
      {"force_tab_touched", kPaneTab[1], {kPaneTab[0]}},
      {"force_tab_after_l", kPaneTab[0], {kPaneTab[1]}},
      {"force_tab_after_r", kPaneTab[1], {kPaneTab[0]}}},
     kInfoArrows,
     {"force_tab_first", "force_tab_touched"}},
    {"CityPane",
     "city_pane_tab_touched.txt",
     {{"city_tab_first", kPaneTab[0], {kPaneTab[1], kPaneTab[2]}},
      {"city_tab_touched", kPaneTab[1], {kPaneTab[0], kPaneTab[2]}},
      {"city_tab_after_r", kPaneTab[2], {kPaneTab[0], kPaneTab[1]}},
      {"city_tab_after_l", kPaneTab[1], {kPaneTab[0], kPaneTab[2]}}},
     kInfoArrows,
     {"city_tab_first", "city_tab_touched", "city_tab_after_r"},
     kCityTechPage},
};

class TouchedTabProgramGl : public ::testing::TestWithParam<SCase> {};

TEST_P(TouchedTabProgramGl, OnlyTheChosenTabReadsLitAfterTheKeys)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const SCase& entry = GetParam();
    const program_run::CProgramWork work(std::string("touched_tab_") + entry.pszName);
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = " --seed=2" + program_run::strOption("--input", QUOR_STARTUP_GOLDEN_DIR,
                                                           std::string("/../scripts/") + entry.pszScript),
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(run), 0) << work.strLogText("run.log");
    for (const SShot& shot : entry.aShots) {
        SCOPED_TRACE(shot.pszName);
        const plat::SGx2Frame frame = work.Shot(shot.pszName);
        ASSERT_EQ(frame.uiWidth, 1280u);
        EXPECT_GT(light_pixels::uiLightPixelsIn(frame, shot.rcLit, kLit), kLetters) << "the chosen tab";
        for (const CREGION& plain : shot.aPlain) {
            EXPECT_EQ(light_pixels::uiLightPixelsIn(frame, plain, kLit), 0u)
                << "a tab not chosen reads lit at x " << plain.x;
            EXPECT_GT(light_pixels::uiLightPixelsIn(frame, plain), kLetters) << "its letters at x " << plain.x;
        }
        for (const CREGION& clear : entry.aClear) {
            EXPECT_EQ(light_pixels::uiLightPixelsIn(frame, clear), 0u) << "something shows through at x " << clear.x;
        }
    }
    for (const SDrawn& drawn : entry.aDrawn) {
        SCOPED_TRACE(drawn.pszShot);
        const plat::SGx2Frame frame = work.Shot(drawn.pszShot);
        EXPECT_GT(light_pixels::uiLightPixelsIn(frame, drawn.rcBox, kBright), kDrawnFloor) << drawn.pszWhat;
    }
    for (const char* shot : entry.aGolden) {
        const std::string golden = std::string(shot) + "_player";
        program_run::ExpectShotsMatch(work, QUOR_GOLDEN_DIR, {program_run::SShot{shot, golden.c_str()}},
                                      program_run::EShotSize::Half);
    }
#endif
}

INSTANTIATE_TEST_SUITE_P(Screens, TouchedTabProgramGl, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SCase>& info) { return std::string(info.param.pszName); });

}  // namespace touched_tab_program_gl_test
