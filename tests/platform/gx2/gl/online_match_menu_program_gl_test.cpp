// The battle-type menu as a player first opens it in the program, on the player's content: one program
// over the game-server stand-in (tests/online/online_match_menu_screen.sh) dumps the menu's first frame.
// The official battle has the focus as the menu opens, and the narration bar already tells what it
// costs: the bar stood empty until the focus moved (the frame's bottom buttons, cleared after the
// buttons told their narration, emptied the bar with them).
#include <gtest/gtest.h>

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "support/long_program_run.h"
#include "support/online_screen_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace online_match_menu_program_gl_test {

TEST(OnlineMatchMenuProgramGl, TheFocusedBattleIsNarratedAsTheMenuOpens)
{
#if !defined(QUOR_PROGRAM) || !defined(QUOR_GAME_SERVER)
    GTEST_SKIP() << "this build has no program or game server to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("online_match_menu_screen");
    ASSERT_TRUE(work.bMade());
    ASSERT_NO_FATAL_FAILURE(online_screen_run::Run(work, "online_match_menu_screen.sh"));

    const plat::SGx2Frame menu = work.Shot("online_match_menu_program_player");
    ASSERT_EQ(menu.uiWidth, 1280u);
    // The bar's left part (its narration; the key guide stands on the right) holds light lettering.
    const uint32_t light = light_pixels::uiPixelsPassingIn(menu, CREGION(96, 672, 520, 24),
                                                           [](const uint8_t* p) { return p[0] + p[1] + p[2] > 400; });
    EXPECT_GT(light, 300u) << "the narration bar tells the focused battle's cost";
#endif
}

}  // namespace online_match_menu_program_gl_test
