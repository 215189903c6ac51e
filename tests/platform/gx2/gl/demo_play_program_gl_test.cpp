// The functions menu's save and demo play as a player meets them in the program, on the player's
// content, played by tests/shell/scripts/demo_play.txt: the first entry saves the new game into the
// first slot, whose line then names the game while the list is still up; the last entry hands the game
// to the computer, which plays the player's force on and the next force's turn while the bar shows the
// watching guide; X takes command of the player's force again, whose next turn comes to the player.
// The run ends by itself with status 0. The watching frame is compared with
// tests/shell/golden/demo_play_watching_player.png (the saved slot's line carries the time of the
// save, which no run repeats). In a headless run the reader answers the saved message and the
// questions on their first frame, before one is presented: no frame of this walk shows them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/lowlib/geometry.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace demo_play_program_gl_test {

// The save list's lines on the 1280 x 720 screen: dark letters on light plates, the first line's from
// (150, 215), each line 70 below the one before; the box spans the number, the name or "No data", and
// the time.
constexpr CREGION kFirstLine(150, 215, 490, 35);
constexpr CREGION kSecondLine(150, 285, 490, 35);

// The bar's key guide: its letters stand right-aligned in the 20 rows from y 674 and end at x 1180.
constexpr CREGION kGuideStrip(580, 674, 600, 20);
constexpr light_pixels::SLightInk kGuideInk{light_pixels::ELightTest::EVERY_CHANNEL_ABOVE, 150};

// The walk takes some 3,000 frames; a run whose force never comes back to the player ends here.
constexpr int64_t kFrameLimit = 8000;

uint32_t uiDarkLetterPixelsIn(const plat::SGx2Frame& frame, const CREGION& box)
{
    return light_pixels::uiPixelsPassingIn(frame, box, [](const uint8_t* rgba) {
        return rgba[0] < 90 && rgba[1] < 90 && rgba[2] < 90;
    });
}

TEST(DemoPlayProgramGl, TheGameSavedFromTheFunctionsMenuIsHandedToTheComputerAndTakenBack)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("demo_play");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strScriptWalk(QUOR_SHELL_GOLDEN_DIR, "/../scripts/demo_play.txt", kFrameLimit) +
                      program_run::strOption("--chronicle", work.strFile("chronicle.txt")),
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(run), 0) << work.strLogText("run.log");
    const std::string chronicle = work.strLogText("chronicle.txt");

    // The save: the slot's file is written, the list's first line names the game in place of "No
    // data", the line under it is as it was.
    EXPECT_NE(program_run::uiLineWith(chronicle, "message 5025:"), std::string::npos) << chronicle;
    bool written = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(work.Save())) {
        written = written || (entry.path().filename() == "SaveDatUx_00.vqx" && entry.file_size() > 0);
    }
    EXPECT_TRUE(written) << "the first slot's file in " << work.Save();
    const plat::SGx2Frame list = work.Shot("demo_save_list");
    const plat::SGx2Frame saved = work.Shot("demo_saved");
    ASSERT_EQ(list.uiWidth, 1280u);
    ASSERT_EQ(saved.uiWidth, 1280u);
    EXPECT_GT(uiDarkLetterPixelsIn(saved, kFirstLine), uiDarkLetterPixelsIn(list, kFirstLine) + 300)
        << "the saved slot's line names the game and the time";
    EXPECT_EQ(uiDarkLetterPixelsIn(saved, kSecondLine), uiDarkLetterPixelsIn(list, kSecondLine))
        << "the empty slot under it still reads \"No data\"";

    // The hand-over: the computer plays the player's force on (its plan set to work) and the next
    // force's turn; the force taken back, its next month's turn is the player's.
    const size_t asked = program_run::uiLineWith(chronicle, "question answered yes, message 5032:");
    ASSERT_NE(asked, std::string::npos) << chronicle;
    const std::string question = chronicle.substr(asked, chronicle.find('\n', asked) - asked);
    EXPECT_EQ(question.find("any button"), std::string::npos) << question;
    const size_t played = program_run::uiLineWith(chronicle, "林秀治 sets the plan", asked);
    const size_t stop = program_run::uiLineWith(chronicle, "question answered yes, message 5034:", asked);
    const size_t taken =
        program_run::uiLineWith(chronicle, "question answered yes, message 5035: \"Take command of 林秀治's", stop);
    const size_t secondMonth = program_run::uiLineWith(chronicle, "month 2 (month counter 1)", taken);
    const size_t turn = program_run::uiLineWith(chronicle, "message 10103: \"The turn of 林秀治 begins.\"", secondMonth);
    EXPECT_LT(played, stop) << "the computer played the handed-over force";
    EXPECT_NE(taken, std::string::npos) << chronicle;
    EXPECT_NE(turn, std::string::npos) << "the force's next turn is the player's";

    // The watching guide stands in the bar while the computer plays, the player's own once he plays.
    const plat::SGx2Frame watching = work.Shot("demo_watching");
    const plat::SGx2Frame back = work.Shot("demo_taken_back");
    ASSERT_EQ(watching.uiHeight, 720u);
    ASSERT_EQ(back.uiHeight, 720u);
    EXPECT_GT(light_pixels::uiLightPixelsIn(watching, kGuideStrip, kGuideInk), 300u);
    EXPECT_GT(light_pixels::uiDifferingLightPixelsIn(watching, back, kGuideStrip, kGuideInk), 300u)
        << "the watching guide is not the player's";
    work.Shot("demo_force_list");
    program_run::ExpectShotsMatch(work, QUOR_SHELL_GOLDEN_DIR, {{"demo_watching", "demo_play_watching_player"}},
                                  program_run::EShotSize::Whole);
#endif
}

}  // namespace demo_play_program_gl_test
