// The edit mode's screens in the program, played by the input scripts of tests/edit/scripts/:
// edit_screens.txt in a game in progress (the edit menu, the officer editor with its personal, life,
// person and ability pages, the item editor, the city choice and the city editor), history_face.txt
// from the start-up menus (the historical officers' editor and its face editor) and
// face_edit_player.txt (the new-officer dialog's face page):
// - on the id-coded content each dumped frame shows the UI parts its screen is built to show
//   (tests/support/screen/edit_campaign_screens.h), so that a part left out or drawn from the wrong
//   number fails by name;
// - on the player's content the officer editor and its four pages, the historical officers' editor
//   and its face editor at half size against their goldens in tests/edit/golden/ (*_player.png; the
//   edit menu, the item, city and new-officer face editors have their player's goldens in their own
//   tests).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/edit_campaign_screens.h"

namespace edit_screens_program_gl_test {

// The walk in a game in progress takes some 4,500 frames, the historical editor's some 1,300; each
// run ends at its limit, after its last dump.
constexpr int32_t kGameWalkFrames = 5000;
constexpr int32_t kHistoryWalkFrames = 1600;

#ifdef QUOR_PROGRAM
// One run of an edit script on a content set, ended at a frame limit (0: by itself once played).
int nRunScript(const program_run::CProgramWork& work, const std::string& content, const char* script, int32_t limit)
{
    const std::string path = std::string("/../scripts/") + script;
    const program_run::SProgramRun run{
        .strContent = content,
        .strOptions = limit != 0 ? program_run::strScriptWalk(QUOR_EDIT_GOLDEN_DIR, path, limit)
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
    ASSERT_EQ(nRunScript(work, QUOR_CONTENT_DIR, "edit_screens.txt", kGameWalkFrames), 0);
    shown_parts::ExpectShotsShowTheirParts(edit_campaign_screens::kaScreens, work,
                                           {"edit_main_menu", "officer_editor_game", "officer_personal_page",
                                            "officer_life_page", "officer_person_page", "officer_ability_page",
                                            "item_editor_game", "city_choice_game", "city_editor_game"});
    ASSERT_TRUE(work.bClear("save"));
    ASSERT_EQ(nRunScript(work, QUOR_CONTENT_DIR, "history_face.txt", kHistoryWalkFrames), 0);
    shown_parts::ExpectShotsShowTheirParts(edit_campaign_screens::kaScreens, work,
                                           {"officer_editor_history", "face_editor_history"});
    ASSERT_TRUE(work.bClear("save"));
    ASSERT_EQ(nRunScript(work, QUOR_CONTENT_DIR, "face_edit_player.txt", 0), 0);
    shown_parts::ExpectShotsShowTheirParts(edit_campaign_screens::kaScreens, work, {"face_page"});
#endif
}

TEST(EditScreensProgramGl, TheOfficerEditorsAndTheirPagesOnThePlayersContent)
{
#if !defined(QUOR_PROGRAM) || !defined(QUOR_PLAYER_CONTENT_DIR)
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("edit_screens_player");
    ASSERT_TRUE(work.bMade());
    ASSERT_EQ(nRunScript(work, QUOR_PLAYER_CONTENT_DIR, "edit_screens.txt", kGameWalkFrames), 0);
    program_run::ExpectShotsMatch(work, QUOR_EDIT_GOLDEN_DIR,
                                  {{"officer_editor_game", "officer_editor_game_player"},
                                   {"officer_personal_page", "officer_personal_page_player"},
                                   {"officer_life_page", "officer_life_page_player"},
                                   {"officer_person_page", "officer_person_page_player"},
                                   {"officer_ability_page", "officer_ability_page_player"}},
                                  program_run::EShotSize::Half);
    ASSERT_EQ(nRunScript(work, QUOR_PLAYER_CONTENT_DIR, "history_face.txt", kHistoryWalkFrames), 0);
    program_run::ExpectShotsMatch(work, QUOR_EDIT_GOLDEN_DIR,
                                  {{"officer_editor_history", "officer_editor_history_player"},
                                   {"face_editor_history", "face_editor_history_player"}},
                                  program_run::EShotSize::Half);
#endif
}

}  // namespace edit_screens_program_gl_test
