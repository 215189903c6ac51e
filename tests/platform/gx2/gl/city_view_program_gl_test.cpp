// The city view as a player meets it in the program, on the player's content: a new game's seat city
// opened from the strategy screen, its house selection for building and the construction window,
// played by tests/shell/scripts/city_view_build.txt (seed 2, as the playthrough's new game). The run
// ends by itself with status 0; its three dumped frames are compared with
// tests/shell/golden/city_view_player.png (the town with a marker pin over every house: its plate,
// design name and level, the worker's face in its medallion), house_select_player.png (the window's
// title and header plates, its value panel and each house's card: its building, level and worker) and construction_window_player.png (the eight
// facility kinds' design cards, each its building, beside the value panel). A second run
// (tests/shell/scripts/city_view_pin_tap.txt) taps two houses' pins and compares the frames with
// city_pin_tap_right_player.png and city_pin_tap_left_player.png: each house's sub-command strip at the
// tap, over its pin, not at the display's left edge. A third (tests/shell/scripts/workshop_dialog.txt)
// opens the idle workshop's production dialog and compares it with workshop_dialog_player.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"

namespace city_view_program_gl_test {

#ifdef QUOR_PROGRAM
// The program run of a script of the shell's scripts on the player's content (the new game of seed 2),
// ending by itself with status 0, and its dumps against the goldens of their names.
void PlayAndCompare(const char* work, const char* script, std::initializer_list<const char*> shots)
{
    const program_run::CProgramWork folder(work);
    ASSERT_TRUE(folder.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = " --seed=2" + program_run::strOption("--input", QUOR_SHELL_GOLDEN_DIR,
                                                           std::string("/../scripts/") + script),
        .strLog = "run.log"};
    ASSERT_EQ(folder.nRun(run), 0);
    program_run::ExpectShotsMatch(folder, QUOR_SHELL_GOLDEN_DIR, shots, program_run::EShotSize::Whole);
}
#endif

TEST(CityViewProgramGl, TheTownsPinsAndTheConstructionWindowAsThePlayerSeesThem)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    PlayAndCompare("city_view", "city_view_build.txt",
                   {"city_view_player", "house_select_player", "construction_window_player"});
#endif
}

TEST(CityViewProgramGl, ATapOnAPinBringsTheHousesStripUpAtThePin)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    PlayAndCompare("city_pin_tap", "city_view_pin_tap.txt", {"city_pin_tap_right_player", "city_pin_tap_left_player"});
#endif
}

// The workshop's production dialog opened from the house selection (tests/shell/scripts/workshop_dialog.txt):
// its plates each whole with their letters, the soldiers' five digits, the caption over the empty
// card of the idle workshop.
TEST(CityViewProgramGl, TheWorkshopsProductionDialogAsThePlayerSeesIt)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    PlayAndCompare("workshop_dialog", "workshop_dialog.txt", {"workshop_dialog_player"});
#endif
}

}  // namespace city_view_program_gl_test
