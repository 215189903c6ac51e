// A tactic edited in the program from the start-up menus, played by the input scripts
// tests/edit/scripts/tactic_edit.txt (title, Edit, Tactics, the first listed tactic, its first slider
// raised, the apply button reached by the pad, back, back, Quit, yes) and tactic_edit_cancel.txt (the
// same without the apply) under a frame limit: each run ends by itself before the limit with status 0
// and nothing on standard error; the applied edit leaves the edited-tactics file of 41,820 bytes in its
// save folder, the cancelled one none. A fresh start from the folder with the file shows the raised
// cost and the edit mark in the tactic menu: its frame against
// tests/edit/golden/tactics_menu_edited.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"

namespace tactic_edit_program_gl_test {

namespace fs = std::filesystem;

// Both walks end near frame 2,000 (the title listens after the two logo movies).
constexpr int32_t kFrameLimit = 3400;
// The fresh start's run ends a frame after its tactic list, shown and waiting, is dumped (the tactic
// menu's own walk names that frame).
constexpr int32_t kListFrameLimit = 1127;

// The edited-tactics file under a save folder; empty when there is none.
fs::path TacticsFile(const fs::path& save)
{
    for (const auto& entry : fs::recursive_directory_iterator(save)) {
        if (entry.path().filename() == "TacticsDataUx.vqx") {
            return entry.path();
        }
    }
    return {};
}

TEST(TacticEditProgramGl, AnAppliedEditIsSavedACancelIsNotAndAFreshStartListsTheRaisedCost)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("tactic_edit");
    ASSERT_TRUE(work.bMade());
    for (const char* folder : {"edit", "cancel"}) {
        ASSERT_TRUE(fs::create_directories(work / folder));
    }
    const std::string scripts = std::string(QUOR_EDIT_GOLDEN_DIR) + "/../scripts/";
    // One run of a script under a frame limit on a backend, dumping the frames given (gl only).
    const auto run = [&](const std::string& gpu, const std::string& script, const fs::path& save, int32_t limit,
                         const std::string& dump) {
        const program_run::SProgramRun run{
            .strContent = QUOR_CONTENT_DIR,
            .strOptions = program_run::strOption("--exit-after-frames", limit) +
                          program_run::strOption("--input", scripts + script),
            .strFrames = dump,
            .strGpu = gpu,
            .strSave = save.string(),
            .strErrorLog = "err.log"};
        EXPECT_EQ(work.nRun(run), 0) << script;
        EXPECT_EQ(work.strErrors(), "") << script;
    };
    for (const char* script : {"tactic_edit.txt", "tactic_edit_cancel.txt"}) {
        run("null", script, work / (std::string(script) == "tactic_edit.txt" ? "edit" : "cancel"), kFrameLimit, "1");
    }
    const fs::path file = TacticsFile(work / "edit");
    ASSERT_FALSE(file.empty()) << "the applied edit saves the edited tactics";
    EXPECT_EQ(fs::file_size(file), 41820u);
    EXPECT_TRUE(TacticsFile(work / "cancel").empty()) << "a walk without the apply saves nothing";

    // The fresh start from the folder with the file, up to the tactic list.
    run("gl", "tactics_menu.txt", work / "edit", kListFrameLimit, "none");
    plat::SGx2Frame list = {};
    ASSERT_TRUE(work.bReadShot("tactics_menu_program", &list))
        << "the list was not dumped";
    ASSERT_EQ(list.uiWidth, 1280u);
    // At full size, where the cost and the edit mark stay legible.
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "tactics_menu_edited", list));
#endif
}

}  // namespace tactic_edit_program_gl_test
