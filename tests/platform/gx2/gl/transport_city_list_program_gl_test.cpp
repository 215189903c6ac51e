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

namespace transport_city_list_program_gl_test {

// The state tab's first three lines, from the end of the reading column's room (five cells) to the
// start of the force column (seven cells on: the room and the gap after it), in the frame's pixels.
constexpr uint32_t kReadingLeft = 248;
constexpr uint32_t kGapLeft = kReadingLeft + 52;
constexpr uint32_t kGapRight = kReadingLeft + 68;
constexpr uint32_t kLinesTop = 184;
constexpr uint32_t kLinesBottom = 276;

// The pixels of the box whose red, green and blue bytes are all above 150 (light letters).
size_t nLightPixelsIn(const plat::SGx2Frame& frame, uint32_t left, uint32_t top, uint32_t right, uint32_t bottom)
{
    size_t light = 0;
    for (uint32_t y = top; y < bottom && y < frame.uiHeight; ++y) {
        for (uint32_t x = left; x < right && x < frame.uiWidth; ++x) {
            const uint8_t* p = &frame.Pixels[(size_t{y} * frame.uiWidth + x) * 4];
            light += p[0] > 150 && p[1] > 150 && p[2] > 150 ? 1 : 0;
        }
    }
    return light;
}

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
    EXPECT_GT(nLightPixelsIn(state, kReadingLeft, kLinesTop, kGapLeft, kLinesBottom), 100u) << "the readings";
    EXPECT_EQ(nLightPixelsIn(state, kGapLeft, kLinesTop, kGapRight, kLinesBottom), 0u)
        << "a reading runs on into the force column";
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_SHELL_GOLDEN_DIR, "transport_list_state_player", state));
#endif
}

}  // namespace transport_city_list_program_gl_test
