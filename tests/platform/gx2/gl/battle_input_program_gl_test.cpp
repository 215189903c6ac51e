// A battle's input script as the program hands it over: the lines before its first frame apply from
// the battle's first frame on. tests/battle/scripts/undrawn_battle.txt begins with "gpu null" over the
// gl backend: the battle's loading (its biography drawn as it opens), whose first frame the frame pump
// draws before it takes that frame's sample, and the council are never drawn, so that the scan buffers
// the two dumps at the council read (the null backend draws nothing) still hold the new game's dark
// pictures from before the battle. Taken at the first sample, the switch came after the loading's
// first frame had been drawn, which then stood in one of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/gx2/gl/picture_golden.h"
#include "support/program_run.h"

namespace battle_input_program_gl_test {

TEST(BattleInputProgramGl, ALeadingGpuLineLeavesTheBattleUndrawnFromItsFirstFrame)
{
#if defined(QUOR_PROGRAM) && defined(QUOR_PLAYER_CONTENT_DIR)
    const program_run::CProgramWork work("battle_input_undrawn");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strShownFirstBattle(QUOR_BATTLE_GOLDEN_DIR, "/../../scripts/undrawn_battle.txt", 2,
                                                       work.strFile("log.txt"))};
    ASSERT_EQ(work.nRun(run), 0) << work.strLogText();
    EXPECT_NE(work.strLogText("log.txt").find("\ncouncil side 0 "), std::string::npos) << "the council was not reached";
    for (const char* name : {"undrawn_a", "undrawn_b"}) {
        SCOPED_TRACE(name);
        const plat::SGx2Frame frame = work.Shot(name);
        ASSERT_EQ(frame.uiWidth, 1280u);
        // The loading's picture is lit over a third of the screen (its panel, the biography's text box
        // and the portrait); the new game's last pictures are black.
        const int32_t lit = picture_golden::nPixelsWhere(frame, 0, 0, frame.uiWidth, frame.uiHeight, [](const uint8_t* p) {
            return std::max({p[0], p[1], p[2]}) > 40;
        });
        EXPECT_LT(lit, 1280 * 720 / 100) << "a picture of the battle was drawn";
    }
#else
    GTEST_SKIP() << "the program is not built with the tests and the player's content";
#endif
}

}  // namespace battle_input_program_gl_test
