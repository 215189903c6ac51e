// A tactic edited in the program from the start-up menus, played by the input scripts
// tests/edit/scripts/tactic_edit.txt (title, Edit, Tactics, the first listed tactic, its first slider
// raised, the apply button reached by the pad, back, back, Quit, yes) and tactic_edit_cancel.txt (the
// same without the apply) under a frame limit: each run ends by itself before the limit with status 0
// and nothing on standard error; the applied edit leaves the edited-tactics file of 41,820 bytes in its
// save folder, the cancelled one none. A fresh start from the folder with the file shows the raised
// cost and the edit mark in the tactic menu: its frame against
// tests/edit/golden/tactics_menu_edited.png.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/fs/core_fs_fixture.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"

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
    const fs::path work = fs::temp_directory_path() / ("quor_tactic_edit_" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(work, ignored);
    for (const char* folder : {"edit", "cancel", "dump"}) {
        ASSERT_TRUE(fs::create_directories(work / folder));
    }
    const std::string scripts = std::string(QUOR_EDIT_GOLDEN_DIR) + "/../scripts/";
    // One run of a script under a frame limit on a backend, dumping the frames given (gl only).
    const auto run = [&](const std::string& gpu, const std::string& script, const fs::path& save, int32_t limit,
                         const std::string& dump) {
        const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 QUOR_GPU_DUMP='") + (work / "dump").string() +
                                    "' QUOR_GPU_DUMP_FRAMES=" + dump + " '" + QUOR_PROGRAM +
                                    "' --headless --clock=stepped --gpu=" + gpu + " --exit-after-frames=" + std::to_string(limit) +
                                    " '--input=" + scripts + script + "' '--content=" + QUOR_CONTENT_DIR + "' '--save=" +
                                    save.string() + "' > '" + (work / "out.log").string() + "' 2> '" +
                                    (work / "err.log").string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << script;
        EXPECT_EQ(fstest::ReadHostFile(work / "err.log"), "") << script;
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
    ASSERT_TRUE(picture_golden::bReadPng((work / "dump" / "tactics_menu_program.png").string(), &list))
        << "the list was not dumped";
    ASSERT_EQ(list.uiWidth, 1280u);
    // At full size, where the cost and the edit mark stay legible.
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "tactics_menu_edited", list));
    fs::remove_all(work, ignored);
#endif
}

}  // namespace tactic_edit_program_gl_test
