// The tactic menu reached in the program from the start-up menus, played by the input script
// tests/edit/scripts/tactics_menu.txt (title, Edit, Tactics, the list shown, the cursor moved down two
// rows, that row chosen for the tactic editor, back, Quit, yes) on the gl backend: the run ends by
// itself with status 0 and nothing on standard error. Its frame of the tactic list, at half size,
// against tests/edit/golden/tactics_menu_program.png; the cursor moves, the chosen row shows pushed, the
// list itself opens the tactic editor, and once the editor is left it gives the list back where the
// choice left it (the chosen row at its top, under the cursor): at half size against
// tests/edit/golden/tactics_menu_back.png. The list and the editor show the UI parts they are built to
// show (tests/support/screen/edit_campaign_screens.h). Without an applied edit no tactic file is saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/edit_campaign_screens.h"

namespace tactics_menu_program_gl_test {

namespace fs = std::filesystem;

TEST(TacticsMenuProgramGl, TheListIsShownARowReachesTheEditorAndNothingIsSaved)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("tactics_menu");
    ASSERT_TRUE(work.bMade());
    // The pictures are the script's named dumps: the list shown and waiting, the cursor moved, the row
    // pushed, the tactic editor open over it, and the list given back by the editor once it is left.
    const program_run::SProgramRun run{
        .strContent = QUOR_CONTENT_DIR,
        .strOptions = program_run::strOption("--input", QUOR_EDIT_GOLDEN_DIR, "/../scripts/tactics_menu.txt"),
        .strErrorLog = "err.log"};
    ASSERT_EQ(work.nRun(run), 0) << work.strErrors();
    EXPECT_EQ(work.strErrors(), "");
    const auto frame = [&work](const char* name) { return work.Shot(name); };
    const plat::SGx2Frame list = frame("tactics_menu_program");
    ASSERT_EQ(list.uiWidth, 1280u);
    ASSERT_EQ(list.uiHeight, 720u);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "tactics_menu_program", picture_golden::HalfSize(list)));
    const plat::SGx2Frame moved = frame("tactics_menu_moved");
    const plat::SGx2Frame pushed = frame("tactics_menu_pushed");
    EXPECT_NE(moved.Pixels, list.Pixels) << "the cursor moves down";
    EXPECT_NE(pushed.Pixels, moved.Pixels) << "the chosen row shows pushed";
    EXPECT_NE(frame("tactics_menu_editor").Pixels, pushed.Pixels) << "the row opens the tactic editor";
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "tactics_menu_back",
                                              picture_golden::HalfSize(frame("tactics_menu_back"))))
        << "the editor gives the list back at the chosen row";
    shown_parts::ExpectShotsShowTheirParts(edit_campaign_screens::kaScreens, work,
                                           {"tactics_menu_program", "tactics_menu_editor"});
    for (const auto& entry : fs::recursive_directory_iterator(work.Save())) {
        EXPECT_NE(entry.path().filename(), "TacticsDataUx.vqx") << "nothing was applied: nothing is saved";
    }
#endif
}

}  // namespace tactics_menu_program_gl_test
