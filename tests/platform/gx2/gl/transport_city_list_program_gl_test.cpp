// The transport's list of destinations as a player meets it in the program, on the player's content: a
// new game's strategy screen, the military commands, the supply, played by
// tests/shell/scripts/transport_city_list.txt (seed 2, as the playthrough's new game). The run ends by
// itself with status 0. The list on its own tab and on the state tab are compared with
// tests/shell/golden/transport_list_player.png and transport_list_state_player.png. On the state tab
// each city's reading stands in its column: the gap between the reading column and the force column
// holds no letter of either.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace transport_city_list_program_gl_test {

// The state tab's first three lines: the reading column's room (five cells) and the gap from its end
// to the start of the force column (seven cells on: the room and the gap after it), in the frame's
// pixels.
constexpr int32_t kReadingLeft = 248;
constexpr int32_t kLinesTop = 184;
constexpr int32_t kLinesHeight = 92;
constexpr CREGION kReadings{kReadingLeft, kLinesTop, 52, kLinesHeight};
constexpr CREGION kGap{kReadingLeft + 52, kLinesTop, 16, kLinesHeight};

TEST(TransportCityListProgramGl, EachCitysReadingStandsInItsColumn)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("transport_city_list");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = " --seed=2" +
                      program_run::strOption("--input", QUOR_SHELL_GOLDEN_DIR, "/../scripts/transport_city_list.txt"),
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(run), 0);
    const plat::SGx2Frame related = work.Shot("transport_list_player");
    ASSERT_EQ(related.uiWidth, 1280u);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_SHELL_GOLDEN_DIR, "transport_list_player", related));
    const plat::SGx2Frame state = work.Shot("transport_list_state_player");
    ASSERT_EQ(state.uiWidth, 1280u);
    ASSERT_EQ(state.uiHeight, 720u);
    // The readings are lit in the line's colour: the lines hold letters left of the gap.
    EXPECT_GT(light_pixels::uiLightPixelsIn(state, kReadings), 100u) << "the readings";
    EXPECT_EQ(light_pixels::uiLightPixelsIn(state, kGap), 0u)
        << "a reading runs on into the force column";
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_SHELL_GOLDEN_DIR, "transport_list_state_player", state));
#endif
}

}  // namespace transport_city_list_program_gl_test
