// The duel screen as the program draws it on the gl backend: the sample's duel of its two strongest
// officers (--duel=first) played on its screen on the stepped clock, both sides chosen by the
// computer, with frame dumps. A frame of its first round, while the cards wait to be played, against
// tests/battle/scene/golden/duel_screen_round.png at half size: both officers' portraits, both hands of
// cards, the kind lamps and the gauge over the battle field. The run ends a frame after it: the duel
// played to its end on the screen, and its log, are quor_duel's (every frame costs the gl backend's
// rasteriser some tens of milliseconds).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"

namespace duel_screen_gl_test {

namespace fs = std::filesystem;

// The frame shown: the first round's choice, which holds the screen still for some nine seconds
// (frames 1,600 to 2,125 of the run), well inside it.
constexpr int32_t kRoundFrame = 1'850;

// Lines of the duel log that begin with prefix.
int32_t nLinesStartingWith(const fs::path& log, const std::string& prefix)
{
    std::ifstream in(log);
    int32_t n = 0;
    for (std::string line; std::getline(in, line);) {
        n += line.rfind(prefix, 0) == 0 ? 1 : 0;
    }
    return n;
}

TEST(DuelScreenGl, TheProgramsDuelScreenShowsTheCardsAndBothOfficers)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("duel_screen");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_CONTENT_DIR,
        .strOptions = program_run::strOption("--boss-dir", QUOR_CONTENT_DIR, "/../boss") +
                      " --new=0 --seed=1 --duel=first --duel-mode=screen" +
                      program_run::strOption("--exit-after-frames", kRoundFrame + 1) +
                      program_run::strOption("--duel-log", work.strFile("duel.txt")),
        .strFrames = std::to_string(kRoundFrame)};
    ASSERT_EQ(work.nRun(run), 0);
    // The duel began, and its first round waits for the cards.
    EXPECT_EQ(nLinesStartingWith(work / "duel.txt", "duel a="), 1);
    EXPECT_EQ(nLinesStartingWith(work / "duel.txt", "round "), 0);
    plat::SGx2Frame frame = {};
    ASSERT_TRUE(work.bReadFrame(kRoundFrame, &frame)) << kRoundFrame;
    ASSERT_EQ(frame.uiWidth, 1280u);
    ASSERT_EQ(frame.uiHeight, 720u);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BATTLE_GOLDEN_DIR, "duel_screen_round", picture_golden::HalfSize(frame)));
#endif
}

}  // namespace duel_screen_gl_test
