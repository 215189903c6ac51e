// The face editor in the program on the player's content, played by the input script
// tests/edit/scripts/face_edit_player.txt: the new-officer creation dialog's face page opens on the new
// officers' own faces, painted from the same parts as the realm's officers' faces (its grid against
// tests/edit/golden/face_edit_player.png), and the face chosen there is the one the dialog's main page
// then shows (its portrait against face_edit_player_chosen.png, unlike the portrait before the choice).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"

namespace face_edit_program_gl_test {

// The face page's grid of eighteen portraits with its two key guides, and the main page's portrait.
constexpr uint32_t kGridX = 140;
constexpr uint32_t kGridY = 150;
constexpr uint32_t kGridWidth = 1000;
constexpr uint32_t kGridHeight = 420;
constexpr uint32_t kPortraitX = 150;
constexpr uint32_t kPortraitY = 138;
constexpr uint32_t kPortraitWidth = 164;
constexpr uint32_t kPortraitHeight = 204;

TEST(FaceEditProgramGl, TheFacePageOffersThePaintedNewOfficersFacesAndTheChoiceIsWorn)
{
#if !defined(QUOR_PROGRAM) || !defined(QUOR_PLAYER_CONTENT_DIR)
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("face_edit");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strOption("--input", QUOR_EDIT_GOLDEN_DIR, "/../scripts/face_edit_player.txt"),
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(run), 0);
    plat::SGx2Frame before = {};
    plat::SGx2Frame page = {};
    plat::SGx2Frame chosen = {};
    ASSERT_TRUE(work.bReadShot("before", &before));
    ASSERT_TRUE(work.bReadShot("face_page", &page));
    ASSERT_TRUE(work.bReadShot("chosen", &chosen));
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "face_edit_player",
                                              picture_golden::CropAt(page, kGridX, kGridY, kGridWidth, kGridHeight)));
    const plat::SGx2Frame worn = picture_golden::CropAt(chosen, kPortraitX, kPortraitY, kPortraitWidth, kPortraitHeight);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "face_edit_player_chosen", worn));
    EXPECT_TRUE(worn.Pixels !=
                picture_golden::CropAt(before, kPortraitX, kPortraitY, kPortraitWidth, kPortraitHeight).Pixels)
        << "the main page shows the face chosen, not the one before";
#endif
}

}  // namespace face_edit_program_gl_test
