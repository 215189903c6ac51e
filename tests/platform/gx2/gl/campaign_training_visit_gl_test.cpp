// The training screen reached from the campaign's stage map in the program, played by the input script
// tests/modes/campaign/scripts/training_visit.txt (a new campaign, Y on the map, both tabs, the ability
// dialog left with B, B, then back through the start menu and Quit): the run ends by itself with
// status 0, and the frames of the training screen and of its ability dialog are presented on the gl
// backend.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"

namespace campaign_training_visit_gl_test {

namespace fs = std::filesystem;

TEST(CampaignTrainingVisitGl, TheTrainingScreenOpensFromTheMapAndClosesUnchanged)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const fs::path work = fs::temp_directory_path() / ("quor_campaign_training_" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(work, ignored);
    ASSERT_TRUE(fs::create_directories(work / "save"));
    ASSERT_TRUE(fs::create_directories(work / "dump"));
    // The gl run ends a little after the walk's dumps of the training's first tab and of the ability
    // dialog over it (about frame 1,990).
    constexpr int32_t kFrameLimit = 2100;
    const auto run = [&](const std::string& gpu, const std::string& frames) {
        const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 QUOR_GPU_DUMP='") +
                                    (work / "dump").string() + "' QUOR_GPU_DUMP_FRAMES=none '" + QUOR_PROGRAM + "' --headless --clock=stepped --gpu=" + gpu +
                                    " --exit-after-frames=" + frames + " '--input=" + QUOR_CAMPAIGN_SCRIPT_DIR +
                                    "/training_visit.txt' '--content=" + QUOR_CONTENT_DIR + "' '--save=" +
                                    (work / "save").string() + "' > '" + (work / "run.log").string() + "' 2>&1";
        return std::system(command.c_str());
    };
    EXPECT_EQ(run("null", "20000"), 0);
    fs::remove_all(work / "save", ignored);
    ASSERT_TRUE(fs::create_directories(work / "save"));
    ASSERT_EQ(run("gl", std::to_string(kFrameLimit)), 0);
    for (const char* name : {"training_basic_tab", "training_ability_dialog"}) {
        plat::SGx2Frame picture = {};
        EXPECT_TRUE(picture_golden::bReadPng((work / "dump" / (std::string(name) + ".png")).string(), &picture))
            << name << " was not dumped";
    }
    fs::remove_all(work, ignored);
#endif
}

}  // namespace campaign_training_visit_gl_test
