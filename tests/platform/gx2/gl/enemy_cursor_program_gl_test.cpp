// The enemy's cursor on the enemy bar as a player calls it up in the program, on the player's content
// and the gl backend: the expert battle operation chosen on the option menu
// (tests/startup/scripts/options_expert_operation.txt), kept in the save folder's system data, then
// the first battle shown over that folder and played by tests/battle/scripts/enemy_cursor.txt, R held
// once the opening has played. The enemy bar's focused face button first gets a wide frame closing in
// on it, then the cursor stands on the button with its lit rims, the face seen through it; once R is
// let go the cursor is gone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/lowlib/geometry.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace enemy_cursor_program_gl_test {

// The option walk ends once its decide has been saved.
constexpr int32_t kOptionFrames = 1400;
// The battle ends a little after the script's last line.
constexpr int32_t kBattleTicks = 150;

// Boxes of the frames, in their pixels. The enemy bar's first face button stands at the top of the
// screen, its own rims at x 849 to 909; the standing cursor, three pixels to the left, lights a
// column on either side; the closing frame, still wide, stands some ten pixels further out.
constexpr CREGION kStandingLeftRim{847, 18, 1, 80};
constexpr CREGION kStandingRightRim{908, 18, 1, 80};
constexpr CREGION kClosingLeftRim{836, 30, 3, 60};
constexpr CREGION kClosingRightRim{917, 30, 3, 60};
// The face inside the button.
constexpr CREGION kFace{862, 40, 34, 50};

TEST(EnemyCursorProgramGl, RHeldInTheExpertSchemeClosesTheEnemysCursorInOnItsFaceButton)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("enemy_cursor");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun options{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strScriptWalk(std::string(QUOR_STARTUP_GOLDEN_DIR) + "/../scripts/",
                                                 "options_expert_operation.txt", kOptionFrames),
        .strLog = "options.log"};
    ASSERT_EQ(work.nRun(options), 0) << work.strLogText("options.log");

    ASSERT_TRUE(work.bClear("dump"));
    const program_run::SProgramRun battle{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strShownFirstBattle(std::string(QUOR_BATTLE_GOLDEN_DIR) + "/../../scripts/",
                                                       "enemy_cursor.txt", kBattleTicks, work.strFile("battle.txt")),
        .strLog = "battle.log"};
    ASSERT_EQ(work.nRun(battle), 0) << work.strLogText("battle.log");

    const plat::SGx2Frame closing = work.Shot("enemy_cursor_closing");
    const plat::SGx2Frame standing = work.Shot("enemy_cursor_standing");
    const plat::SGx2Frame released = work.Shot("enemy_cursor_released");
    ASSERT_EQ(closing.uiWidth, 1280u);
    ASSERT_EQ(standing.uiWidth, 1280u);
    ASSERT_EQ(released.uiWidth, 1280u);
    // The standing cursor's rims are lit all along (pale, every channel light); without it the same
    // columns are the button's gold edge and the bar's plate.
    const light_pixels::SLightInk pale{light_pixels::ELightTest::EVERY_CHANNEL_ABOVE, 150};
    const uint32_t rim = static_cast<uint32_t>(kStandingLeftRim.height);
    for (const CREGION& box : {kStandingLeftRim, kStandingRightRim}) {
        EXPECT_GE(light_pixels::uiLightPixelsIn(standing, box, pale), rim * 9 / 10)
            << "the standing cursor at x " << box.x;
        EXPECT_LE(light_pixels::uiLightPixelsIn(released, box, pale), rim / 10)
            << "no cursor once R is let go, x " << box.x;
    }
    // The closing frame stands wide of the button over the bar's plate, which shows there as it does
    // without a cursor once the frame has closed in.
    const auto share = [](const plat::SGx2Frame& a, const plat::SGx2Frame& b, const CREGION& box) {
        return picture_golden::dMatchingShare(picture_golden::CropAt(a, box.x, box.y, box.width, box.height),
                                              picture_golden::CropAt(b, box.x, box.y, box.width, box.height), 8,
                                              nullptr);
    };
    for (const CREGION& box : {kClosingLeftRim, kClosingRightRim}) {
        EXPECT_LT(share(closing, released, box), 0.2) << "the closing frame at x " << box.x;
        EXPECT_GT(share(standing, released, box), 0.95) << "the frame closed in, x " << box.x;
    }
    // Through the cursor the face shows as it does without it.
    EXPECT_GT(share(standing, released, kFace), 0.95) << "the face under the cursor";
#endif
}

}  // namespace enemy_cursor_program_gl_test
