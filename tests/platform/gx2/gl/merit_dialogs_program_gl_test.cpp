// The Merit menu's dialogs as a player meets them in the program, on the player's content: a new
// game's strategy screen, the reward, rank and judgement dialogs opened from the command bar, played by
// tests/shell/scripts/merit_dialogs.txt. The run ends by itself with status 0. Each dialog's title
// plate is lettered with its title (the reward and judgement dialogs opened with no caption, their
// plates empty), and the frames are compared with tests/shell/golden/reward_program_player.png,
// rank_program_player.png (after the automatic promotion: the promotions counted beside the demotions,
// each changed rank's row with its arrow) and judgement_program_player.png.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"

namespace merit_dialogs_program_gl_test {

// The pixels of a box of a frame whose red, green and blue bytes are all above 200: the caption's
// light letters on the plate's dark field (the plate's ribbon and rim are red and gold).
uint32_t uiLettering(const plat::SGx2Frame& frame, const CREGION& box)
{
    return picture_golden::uiCountPixels(frame, box.x, box.y, box.width, box.height,
                                         [](const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; });
}

TEST(MeritDialogsProgramGl, EachDialogIsTitledAndReadsAsThePlayerSeesIt)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("merit_dialogs");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strOption("--input", QUOR_SHELL_GOLDEN_DIR, "/../scripts/merit_dialogs.txt"),
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(run), 0);
    // The title plate's field (232 x 40 at the screen's middle) above each dialog: the dialogs are 528,
    // 512 and 347 high, centred on the 720-high screen.
    const struct {
        const char* pszShot;
        CREGION rgTitle;
    } dialogs[] = {{"reward_program_player", {530, 32, 220, 36}},
                   {"rank_program_player", {530, 38, 220, 36}},
                   {"judgement_program_player", {530, 121, 220, 36}}};
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.pszShot);
        const plat::SGx2Frame frame = work.Shot(d.pszShot);
        ASSERT_EQ(frame.uiWidth, 1280u);
        ASSERT_EQ(frame.uiHeight, 720u);
        EXPECT_GT(uiLettering(frame, d.rgTitle), 100u) << "the title plate is lettered";
    }
    program_run::ExpectShotsMatch(work, QUOR_SHELL_GOLDEN_DIR,
                                  {"reward_program_player", "rank_program_player", "judgement_program_player"},
                                  program_run::EShotSize::Whole);
#endif
}

}  // namespace merit_dialogs_program_gl_test
