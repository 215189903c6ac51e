// The edit mode's screens in the program, played by tests/edit/scripts/edit_screens.txt in a game in
// progress (the edit menu, the officer editor with its personal, life, person and ability pages, the
// item editor, the city choice and the city editor) and by face_edit_player.txt from the start-up
// menus (the new-officer dialog's face page):
// - on the id-coded content each dumped frame shows the UI parts its screen is built to show
//   (tests/support/screen/edit_campaign_screens.h), so that a part left out or drawn from the wrong
//   number fails by name;
// - on the player's content the officer editor and its four pages at half size against
//   tests/edit/golden/officer_editor_game_player.png and officer_*_page_player.png (the edit menu, the
//   item, city and face editors have their player's goldens in their own tests).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/edit_campaign_screens.h"

namespace edit_screens_program_gl_test {

// The walk takes some 4,500 frames; the run ends at the limit, after its last dump.
constexpr int32_t kFrameLimit = 5000;

#ifdef QUOR_PROGRAM
// One run of an edit script on a content set, ended at the frame limit when limited.
int nRunScript(const program_run::CProgramWork& work, const std::string& content, const char* script, bool limited)
{
    const std::string path = std::string("/../scripts/") + script;
    const program_run::SProgramRun run{
        .strContent = content,
        .strOptions = limited ? program_run::strScriptWalk(QUOR_EDIT_GOLDEN_DIR, path, kFrameLimit)
                              : program_run::strOption("--input", QUOR_EDIT_GOLDEN_DIR, path),
        .strLog = "run.log"};
    return work.nRun(run);
}
#endif

TEST(EditScreensProgramGl, EachScreenShowsThePartsItIsBuiltToShow)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("edit_screens");
    ASSERT_TRUE(work.bMade());
    ASSERT_EQ(nRunScript(work, QUOR_CONTENT_DIR, "edit_screens.txt", true), 0);
    shown_parts::ExpectShotsShowTheirParts(edit_campaign_screens::kaScreens, work,
                                           {"edit_main_menu", "officer_editor_game", "officer_personal_page",
                                            "officer_life_page", "officer_person_page", "officer_ability_page",
                                            "item_editor_game", "city_choice_game", "city_editor_game"});
    ASSERT_TRUE(work.bClear("save"));
    ASSERT_EQ(nRunScript(work, QUOR_CONTENT_DIR, "face_edit_player.txt", false), 0);
    shown_parts::ExpectShotsShowTheirParts(edit_campaign_screens::kaScreens, work, {"face_page"});
#endif
}

TEST(EditScreensProgramGl, TheOfficerEditorAndItsPagesOnThePlayersContent)
{
#if !defined(QUOR_PROGRAM) || !defined(QUOR_PLAYER_CONTENT_DIR)
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("edit_screens_player");
    ASSERT_TRUE(work.bMade());
    ASSERT_EQ(nRunScript(work, QUOR_PLAYER_CONTENT_DIR, "edit_screens.txt", true), 0);
    program_run::ExpectShotsMatch(work, QUOR_EDIT_GOLDEN_DIR,
                                  {{"officer_editor_game", "officer_editor_game_player"},
                                   {"officer_personal_page", "officer_personal_page_player"},
                                   {"officer_life_page", "officer_life_page_player"},
                                   {"officer_person_page", "officer_person_page_player"},
                                   {"officer_ability_page", "officer_ability_page_player"}},
                                  program_run::EShotSize::Half);
#endif
}

}  // namespace edit_screens_program_gl_test
