// The duel screen as the program draws it on the gl backend: the sample's duel of its two strongest
// officers (--duel=first) played on its screen on the stepped clock with the player's content, both
// sides chosen by the computer, with frame dumps. A frame of the attack of each of its first two
// rounds against tests/battle/scene/golden/duel_screen_round.png and duel_screen_second_round.png at
// half size: both officers' portraits, both hands of cards, the two played cards face down, the kind
// lamps, the gauge, and between the portraits the duel's movie with the two fighters' blows. The
// movie plays on through every round: its result segment runs while the round's cards are thrown,
// and the round's attack is sought from it. The run ends a frame after the second; the duel played
// to its end on the screen, and its log, are quor_duel's (every frame costs the gl backend's
// rasteriser some milliseconds).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"

namespace duel_screen_gl_test {

namespace fs = std::filesystem;

// The frames shown, each in the middle of a round's attack (the duel holds while the movie plays it,
// some two seconds): the first round's cards are laid out at frame 1,844 and its attack plays from
// about frame 1,934 to 2,068; the second round's cards are laid out at frame 2,151 and its attack
// plays from about frame 2,241 to 2,362.
constexpr int32_t kFirstRoundFrame = 2'000;
constexpr int32_t kSecondRoundFrame = 2'300;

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

TEST(DuelScreenGl, TheProgramsDuelScreenShowsTheCardsBothOfficersAndTheMovieInEachRound)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("duel_screen");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strOption("--boss-dir", QUOR_PLAYER_CONTENT_DIR, "/../boss") +
                      " --new=0 --seed=1 --duel=first --duel-mode=screen" +
                      program_run::strOption("--exit-after-frames", kSecondRoundFrame + 1) +
                      program_run::strOption("--duel-log", work.strFile("duel.txt")),
        .strFrames = std::to_string(kFirstRoundFrame) + "," + std::to_string(kSecondRoundFrame)};
    ASSERT_EQ(work.nRun(run), 0);
    // The duel began; its first round was played (a line for each side), and its second is still on
    // the screen.
    EXPECT_EQ(nLinesStartingWith(work / "duel.txt", "duel a="), 1);
    EXPECT_EQ(nLinesStartingWith(work / "duel.txt", "round 0 "), 2);
    EXPECT_EQ(nLinesStartingWith(work / "duel.txt", "round 1 "), 0);
    const std::string first = program_run::CProgramWork::strFrameName(kFirstRoundFrame);
    const std::string second = program_run::CProgramWork::strFrameName(kSecondRoundFrame);
    program_run::ExpectShotsMatch(work, QUOR_BATTLE_GOLDEN_DIR,
                                  {program_run::SShot{first.c_str(), "duel_screen_round"},
                                   program_run::SShot{second.c_str(), "duel_screen_second_round"}},
                                  program_run::EShotSize::Half);
#endif
}

}  // namespace duel_screen_gl_test
