// An officer edited in a game in progress, in the program: tests/edit/scripts/edit_mode_officer.txt
// (a new game, the function window's Edit, Officers, the first officer, the abilities page,
// leadership raised, decide, decide, back, the start menu, Quit) ends by itself with status 0 before
// its frame limit: the frame just before the limit is never presented (its dump is not written).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "support/long_program_run.h"

namespace edit_mode_officer_program_gl_test {

namespace fs = std::filesystem;

// The walk takes some 2,800 frames; a walk that no longer fits the screens runs into the limit.
constexpr int32_t kFrameLimit = 4000;

TEST(EditModeOfficerProgramGl, AnInGameEditWalkEndsByItself)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const fs::path work = fs::temp_directory_path() / ("quor_edit_mode_officer_" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(work, ignored);
    ASSERT_TRUE(fs::create_directories(work / "save"));
    ASSERT_TRUE(fs::create_directories(work / "dump"));
    const std::string script = std::string(QUOR_EDIT_GOLDEN_DIR) + "/../scripts/edit_mode_officer.txt";
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 QUOR_GPU_DUMP='") + (work / "dump").string() +
                                "' QUOR_GPU_DUMP_FRAMES=" + std::to_string(kFrameLimit - 1) + " '" + QUOR_PROGRAM +
                                "' --headless --clock=stepped --gpu=gl --exit-after-frames=" +
                                std::to_string(kFrameLimit) + " '--input=" + script + "' '--content=" +
                                QUOR_CONTENT_DIR + "' '--save=" + (work / "save").string() + "' > '" +
                                (work / "run.log").string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    char last[32];
    std::snprintf(last, sizeof(last), "tv_%06d.png", kFrameLimit - 1);
    EXPECT_FALSE(fs::exists(work / "dump" / last)) << "the walk ran into its frame limit";
    fs::remove_all(work, ignored);
#endif
}

}  // namespace edit_mode_officer_program_gl_test
