// The edit mode's item editor as a player meets it in the program, on the player's content, played by
// tests/edit/scripts/item_edit_release.txt: a game in progress, the function window's Edit, Items, the
// list's first item. Beside the two holders' buttons (the owning force, the carrying officer) the
// editor shows the key that releases the item from that holder: the right stick's press and its word,
// lettered on a plate each. The frame is compared with tests/edit/golden/item_editor_player.png.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace item_edit_release_program_gl_test {

// The walk takes some 2,600 frames; a walk that no longer fits the screens runs into the limit.
constexpr int32_t kFrameLimit = 4000;

// The two release plates on the 1280 x 720 screen (the editor's window stands at (128, 129)), beside
// the force's and the officer's buttons, and the strip between them, which holds neither.
constexpr CREGION kForcePlate(1076, 209, 100, 36);
constexpr CREGION kOfficerPlate(1076, 253, 100, 36);
constexpr CREGION kBetween(1076, 245, 100, 8);
// The key's picture and the word: light on the plates' dark ground.
constexpr light_pixels::SLightInk kPlateInk{light_pixels::ELightTest::EVERY_CHANNEL_ABOVE, 160};

TEST(ItemEditReleaseProgramGl, TheItemEditorNamesTheReleaseKeyBesideEachHoldersButton)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("item_edit_release");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strScriptWalk(QUOR_EDIT_GOLDEN_DIR, "/../scripts/item_edit_release.txt", kFrameLimit),
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(run), 0);
    const plat::SGx2Frame editor = work.Shot("item_editor_player");
    ASSERT_EQ(editor.uiWidth, 1280u);
    ASSERT_EQ(editor.uiHeight, 720u);
    for (const CREGION& plate : {kForcePlate, kOfficerPlate}) {
        SCOPED_TRACE(plate.y);
        EXPECT_GT(light_pixels::uiLightPixelsIn(editor, plate, kPlateInk), 150u) << "the plate is lettered";
    }
    EXPECT_LT(light_pixels::uiLightPixelsIn(editor, kBetween, kPlateInk), 20u) << "two plates, not one";
    program_run::ExpectShotsMatch(work, QUOR_EDIT_GOLDEN_DIR, {"item_editor_player"}, program_run::EShotSize::Whole);
#endif
}

}  // namespace item_edit_release_program_gl_test
