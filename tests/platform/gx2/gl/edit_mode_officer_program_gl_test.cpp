// An officer edited in a game in progress, in the program: tests/edit/scripts/edit_mode_officer.txt
// (a new game, the function window's Edit, Officers, the first officer, the abilities page,
// leadership raised, decide, decide, back, the start menu, Quit) ends by itself with status 0 before
// its frame limit: the frame just before the limit is never presented (its dump is not written).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/long_program_run.h"
#include "support/program_run.h"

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
    const program_run::CProgramWork work("edit_mode_officer");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_CONTENT_DIR,
        .strOptions = program_run::strScriptWalk(QUOR_EDIT_GOLDEN_DIR, "/../scripts/edit_mode_officer.txt", kFrameLimit),
        .strFrames = std::to_string(kFrameLimit - 1),
        .strLog = "run.log"};
    EXPECT_EQ(work.nRun(run), 0);
    char last[32];
    std::snprintf(last, sizeof(last), "tv_%06d.png", kFrameLimit - 1);
    EXPECT_FALSE(fs::exists(work / "dump" / last)) << "the walk ran into its frame limit";
#endif
}

}  // namespace edit_mode_officer_program_gl_test
