// The help as a player meets it in the program, on the player's content: a new game's strategy screen,
// SELECT opening the help on the main screen's topic, a link followed from the index list and the help
// left again, played by tests/shell/scripts/help_from_strategy.txt. The run ends by itself with status 0.
// The previous topic's row stands in the index frame above the list with its caption's letters whole,
// and the frame after the link is compared with tests/shell/golden/help_program_player.png. From the
// function menu the help opens on its contents, and the index's cursor frame stands round the focused
// heading and follows the pad (tests/shell/scripts/help_index_cursor.txt).
#include <gtest/gtest.h>

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/screen/light_pixels.h"
#include "support/long_program_run.h"
#include "support/program_run.h"

namespace help_program_gl_test {

// The row's caption: light letters, red, green and blue all above 100, on the index frame's dark ground.
constexpr light_pixels::SLightInk kRowInk{light_pixels::ELightTest::EVERY_CHANNEL_ABOVE, 100};

TEST(HelpProgramGl, ThePreviousTopicsRowNamesWhereThePlayerCameFromInsideTheIndexFrame)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("help_program");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strOption("--input", QUOR_SHELL_GOLDEN_DIR, "/../scripts/help_from_strategy.txt"),
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(run), 0);
    // The 1024 x 376 dialog centred on the 1280 x 720 screen: the row at (100, 17) in it, 220 x 36; its
    // caption's letters are light on the index frame's dark ground.
    const CREGION row(128 + 100, 172 + 17, 220, 36);
    const plat::SGx2Frame opened = work.Shot("help_program_opened");
    const plat::SGx2Frame linked = work.Shot("help_program_player");
    ASSERT_EQ(linked.uiWidth, 1280u);
    ASSERT_EQ(linked.uiHeight, 720u);
    EXPECT_EQ(light_pixels::uiLightPixelsIn(opened, row, kRowInk), 0u) << "at the opening topic the row is empty";
    EXPECT_GT(light_pixels::uiLightPixelsIn(linked, row, kRowInk), 100u) << "the row names the main screen";
    EXPECT_EQ(light_pixels::uiLightPixelsIn(linked, CREGION(row.x, row.y + row.height - 4, row.width, 4), kRowInk), 0u)
        << "the caption's letters end above the row's foot";
    work.Shot("help_program_closed");
    program_run::ExpectShotsMatch(work, QUOR_SHELL_GOLDEN_DIR, {"help_program_player"}, program_run::EShotSize::Whole);
#endif
}

// The index's cursor frame round line k: the 1024 x 376 dialog centred on the 1280 x 720 screen, its
// list at (100, 64) with lines 32 high; the frame starts 10 above the line, a dark outline and then the
// gold band. The box is a stretch of the band's top rows clear of the frame's corners and of the list's
// scroll bar.
CREGION CursorBandTop(int32_t line) { return CREGION(128 + 100 + 12, 172 + 64 + 32 * line - 10 + 1, 180, 2); }

// The band's gold: red well above blue and green above it too; the headings' light letters, the dark
// ground and the lines' separators are none.
uint32_t uiGoldPixelsIn(const plat::SGx2Frame& frame, const CREGION& box)
{
    return light_pixels::uiPixelsPassingIn(frame, box, [](const uint8_t* rgba) {
        return rgba[0] > 100 && rgba[0] > rgba[2] + 60 && rgba[1] > rgba[2] + 30;
    });
}

TEST(HelpProgramGl, TheIndexsCursorFrameStandsRoundTheFocusedHeadingAndFollowsThePad)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("help_index_cursor");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strOption("--input", QUOR_SHELL_GOLDEN_DIR, "/../scripts/help_index_cursor.txt"),
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(run), 0);
    struct SShot {
        const char* pszName;
        int32_t nFocused;
    };
    // The contents' ten row headings, nine shown: the cursor on the first, then two lines down.
    for (const SShot& shot : {SShot{"help_index_first", 0}, SShot{"help_index_third", 2}}) {
        const plat::SGx2Frame frame = work.Shot(shot.pszName);
        ASSERT_EQ(frame.uiWidth, 1280u) << shot.pszName;
        for (int32_t line = 0; line < 4; ++line) {
            const uint32_t gold = uiGoldPixelsIn(frame, CursorBandTop(line));
            if (line == shot.nFocused) {
                EXPECT_GT(gold, 300u) << shot.pszName << ": no cursor frame round the focused line " << line;
            } else {
                EXPECT_EQ(gold, 0u) << shot.pszName << ": a cursor frame round line " << line;
            }
        }
    }
    program_run::ExpectShotsMatch(work, QUOR_SHELL_GOLDEN_DIR, {"help_index_third"}, program_run::EShotSize::Whole);
#endif
}

}  // namespace help_program_gl_test
