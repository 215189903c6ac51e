// A player's battle from the strategy screen to its end, as the program shows it on the player's content
// (tests/battle/scripts/sortie_to_result.txt): a new game, a sortie from the seat city into the
// neighbouring enemy city ordered from the command bar's Army menu, the month ended; the battle the
// sortie brings watched on the gl backend (the war council, the opening, the orders, the delegation
// dialog, a tactic and the duel it brings, played by the player), fought to its end by the battle AI on
// the null backend (too long a run to draw), then on gl again the result screen confirmed, the
// settlement on the map, the new officer's house and the man to raise chosen. The run ends by itself
// with status 0.
// The battle with its windows (the command bars, the overall-information window, the mini-map, the
// headquarters panel, the key guide) at half size against
// tests/battle/scene/golden/sortie_battle_windows_player.png; its mini-map shows the headquarters of
// both sides as marks of the side's colour, the player's blue and the other red, where the
// headquarters stand, not plain boxes; in the delegation dialog's frame the unit sent against the
// enemy's fort shows the destination flag's red pennant over the fort; the result screen at half size
// against sortie_battle_result_player.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"

namespace sortie_battle_gl_test {

// The mini-map's place on the screen in the battle's frames, and the boxes round the two
// headquarters' marks in it (x, y, width, height): the player's at the field's lower left, the
// other's in the castle at the upper right.
struct SBox {
    uint32_t x;
    uint32_t y;
    uint32_t w;
    uint32_t h;
};
constexpr SBox kOwnHeadquarters{1080, 590, 24, 24};
constexpr SBox kOtherHeadquarters{1155, 495, 24, 24};
// The fort the player's units are sent against in the delegation dialog's frame, under its flag.
constexpr SBox kFlagPennant{640, 306, 24, 18};

TEST(SortieBattleGl, ABattleOrderedFromTheStrategyScreenIsShownToItsResultAndBack)
{
#if defined(QUOR_PROGRAM) && defined(QUOR_PLAYER_CONTENT_DIR)
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("sortie_battle");
    ASSERT_TRUE(work.bMade());
    // The walk ends by itself once its script is played (some 20,000 frames in).
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = " --seed=2" + program_run::strOption("--chronicle", work.strFile("chronicle.txt")) +
                      program_run::strOption("--battle-log", work.strFile("log.txt")) +
                      program_run::strOption("--input", QUOR_BATTLE_GOLDEN_DIR, "/../../scripts/sortie_to_result.txt"),
        .strGpu = "gl"};
    ASSERT_EQ(work.nRun(run), 0);
    plat::SGx2Frame field = {};
    ASSERT_TRUE(work.bReadShot("battle_field", &field));
    ASSERT_EQ(field.uiWidth, 1280u);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BATTLE_GOLDEN_DIR, "sortie_battle_windows_player",
                                              picture_golden::HalfSize(field)));
    const auto blue = [](const uint8_t* p) { return p[2] > p[0] + 80 && p[2] > p[1] + 40; };
    const auto red = [](const uint8_t* p) { return p[0] > p[1] + 100 && p[0] > p[2] + 100; };
    EXPECT_GE(picture_golden::nPixelsWhere(field, kOwnHeadquarters.x, kOwnHeadquarters.y, kOwnHeadquarters.w,
                                           kOwnHeadquarters.h, blue),
              30)
        << "the player's headquarters is no blue mark on the mini-map";
    EXPECT_GE(picture_golden::nPixelsWhere(field, kOtherHeadquarters.x, kOtherHeadquarters.y, kOtherHeadquarters.w,
                                           kOtherHeadquarters.h, red),
              30)
        << "the other side's headquarters is no red mark on the mini-map";
    plat::SGx2Frame delegation = {};
    ASSERT_TRUE(work.bReadShot("delegation", &delegation));
    EXPECT_GE(picture_golden::nPixelsWhere(delegation, kFlagPennant.x, kFlagPennant.y, kFlagPennant.w, kFlagPennant.h, red), 60)
        << "no destination flag over the fort";
    plat::SGx2Frame result = {};
    ASSERT_TRUE(work.bReadShot("result", &result));
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BATTLE_GOLDEN_DIR, "sortie_battle_result_player",
                                              picture_golden::HalfSize(result)));
    plat::SGx2Frame map = {};
    EXPECT_TRUE(work.bReadShot("back_on_map", &map)) << "the walk did not come back to the strategy screen";
#else
    GTEST_SKIP() << "the program is not built with the tests";
#endif
}

}  // namespace sortie_battle_gl_test
