// The small menus drawn in the information and function windows' frame, as the program shows them on
// the gl backend with the player's content: the battle's function menu (tests/battle/scripts/
// function_menu.txt, the sample's first battle shown) and the edit mode's main menu opened from the
// strategy screen's function window (tests/edit/scripts/edit_main_menu.txt). Each window stands
// centred on the 1280 x 720 screen, its buttons lettered (dark ink on the buttons' faces), and each
// frame at half size matches its golden. The same battle's delegation dialog, opened by ZL after the
// function menu was shown and closed, stands between the command bar and the mini-map with its
// heading and four rows lettered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/lowlib/geometry.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace window_frame_menus_program_gl_test {

// The battle stands still while the function menu is open; past the menu's frame.
constexpr int32_t kTickLimit = 700;
// The new game's walk to the edit menu and out to the main menu's quit takes some 2,300 frames.
constexpr int32_t kFrameLimit = 4000;

// The buttons' letters: dark ink on the general-purpose buttons' brown (or, focused, lit) face.
uint32_t uiDarkInk(const plat::SGx2Frame& frame, const CREGION& box)
{
    return light_pixels::uiPixelsPassingIn(frame, box, [](const uint8_t* p) { return std::max({p[0], p[1], p[2]}) < 70; });
}

// A window of the frame centred on the 1280 x 720 screen: its corner.
CNPOINT ptCentred(int32_t width, int32_t height) { return CNPOINT((1280 - width) / 2, (720 - height) / 2); }

// The label boxes of a column of 220 x 36 buttons at x 37 of a window, one for each top: the middle of
// the button, clear of its ends and rims.
std::vector<CREGION> LabelBoxes(const CNPOINT& corner, std::initializer_list<int32_t> tops)
{
    std::vector<CREGION> boxes;
    for (const int32_t top : tops) {
        boxes.emplace_back(corner.x + 37 + 40, corner.y + top + 8, 140, 20);
    }
    return boxes;
}

TEST(WindowFrameMenusProgramGl, TheBattlesFunctionMenuIsLettered)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("window_frame_battle_menus");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strShownFirstBattle(QUOR_BATTLE_GOLDEN_DIR, "/../../scripts/function_menu.txt",
                                                       kTickLimit, work.strFile("battle.txt")),
        .strErrorLog = "err.log"};
    ASSERT_EQ(work.nRun(run), 0) << work.strErrors();
    EXPECT_EQ(work.strErrors(), "");

    // The function menu: 294 x 362, its six buttons (the sixth below the separator) each lettered.
    const plat::SGx2Frame menu = work.Shot("function_menu");
    ASSERT_EQ(menu.uiWidth, 1280u);
    int32_t button = 0;
    for (const CREGION& box : LabelBoxes(ptCentred(294, 362), {52, 92, 132, 172, 212, 272})) {
        EXPECT_GT(uiDarkInk(menu, box), 40u) << "button " << button << " is not lettered";
        ++button;
    }

    // The delegation dialog: its 440 x 228 frame at (545, 439), the heading and the four rows (unit
    // actions, tactics, secret plans, duels, each with its two choices) in light letters.
    const plat::SGx2Frame delegation = work.Shot("delegation_menu");
    ASSERT_EQ(delegation.uiWidth, 1280u);
    const CNPOINT dialog(545, 439);
    const light_pixels::SLightInk letters = {light_pixels::ELightTest::BRIGHTEST_REACHES, 150};
    EXPECT_GT(light_pixels::uiLightPixelsIn(delegation, CREGION(dialog.x + 140, dialog.y + 6, 160, 22), letters), 100u)
        << "the dialog's heading is not lettered";
    int32_t row = 0;
    for (const int32_t top : {48, 92, 136, 180}) {
        EXPECT_GT(light_pixels::uiLightPixelsIn(delegation, CREGION(dialog.x + 60, dialog.y + top + 10, 320, 20),
                                                letters),
                  100u)
            << "row " << row << " is not lettered";
        ++row;
    }

    program_run::ExpectShotsMatch(work, QUOR_BATTLE_GOLDEN_DIR,
                                  {{"function_menu", "battle_function_menu_player"},
                                   {"delegation_menu", "battle_delegation_menu_player"}},
                                  program_run::EShotSize::Half, "never came: the menu or the dialog did not open");
#endif
}

TEST(WindowFrameMenusProgramGl, TheEditModesMainMenuNamesItsFiveEditors)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("window_frame_edit_menu");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strScriptWalk(QUOR_EDIT_GOLDEN_DIR, "/../scripts/edit_main_menu.txt", kFrameLimit),
        .strFrames = std::to_string(kFrameLimit - 1),
        .strLog = "run.log"};
    EXPECT_EQ(work.nRun(run), 0);
    EXPECT_FALSE(std::filesystem::exists(work.Dump() / (program_run::CProgramWork::strFrameName(kFrameLimit - 1) + ".png")))
        << "the walk ran into its frame limit";

    // The menu: 294 x 301, its five buttons each lettered.
    const plat::SGx2Frame menu = work.Shot("edit_main_menu");
    ASSERT_EQ(menu.uiWidth, 1280u);
    int32_t button = 0;
    for (const CREGION& box : LabelBoxes(ptCentred(294, 301), {52, 92, 132, 172, 212})) {
        EXPECT_GT(uiDarkInk(menu, box), 40u) << "button " << button << " is not lettered";
        ++button;
    }
    program_run::ExpectShotsMatch(work, QUOR_EDIT_GOLDEN_DIR, {{"edit_main_menu", "edit_main_menu_player"}},
                                  program_run::EShotSize::Half, "never came: the menu did not open");
#endif
}

}  // namespace window_frame_menus_program_gl_test
