// The training screen reached from the campaign's stage map in the program, played by the input script
// tests/modes/campaign/scripts/training_visit.txt (a new campaign, Y on the map, both tabs, the ability
// dialog left with B, B, then back through the start menu and Quit): the run ends by itself with
// status 0, and the frames of the training screen's basic tab and of its ability dialog, presented on
// the gl backend, show the UI parts they are built to show (tests/support/screen/edit_campaign_screens.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/edit_campaign_screens.h"

namespace campaign_training_visit_gl_test {

TEST(CampaignTrainingVisitGl, TheTrainingScreenOpensFromTheMapAndClosesUnchanged)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("campaign_training");
    ASSERT_TRUE(work.bMade());
    // The gl run ends a little after the walk's dumps of the training's first tab and of the ability
    // dialog over it (about frame 1,990).
    constexpr int32_t kFrameLimit = 2100;
    const auto run = [&work](const std::string& gpu, int32_t frames) {
        return work.nRun({.strContent = QUOR_CONTENT_DIR,
                          .strOptions = program_run::strScriptWalk(QUOR_CAMPAIGN_SCRIPT_DIR, "/training_visit.txt", frames),
                          .strGpu = gpu,
                          .strLog = "run.log"});
    };
    EXPECT_EQ(run("null", 20000), 0);
    ASSERT_TRUE(work.bClear("save"));
    ASSERT_EQ(run("gl", kFrameLimit), 0);
    shown_parts::ExpectShotsShowTheirParts(edit_campaign_screens::kaScreens, work,
                                           {"training_basic_tab", "training_ability_dialog"});
#endif
}

}  // namespace campaign_training_visit_gl_test
