// The face editor in the program on the player's content, played by the input script
// tests/edit/scripts/face_edit_player.txt: the new-officer creation dialog's face page opens on the new
// officers' own faces, painted from the same parts as the realm's officers' faces (its grid against
// tests/edit/golden/face_edit_player.png), and the face chosen there is the one the dialog's main page
// then shows (its portrait against face_edit_player_chosen.png, unlike the portrait before the choice).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"

namespace face_edit_program_gl_test {

namespace fs = std::filesystem;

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
    const fs::path work = fs::temp_directory_path() / ("quor_face_edit_" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(work, ignored);
    ASSERT_TRUE(fs::create_directories(work / "dump"));
    ASSERT_TRUE(fs::create_directories(work / "save"));
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 QUOR_GPU_DUMP='") + (work / "dump").string() +
                                "' QUOR_GPU_DUMP_FRAMES=none '" + QUOR_PROGRAM +
                                "' --headless --clock=stepped --gpu=gl '--input=" + QUOR_EDIT_GOLDEN_DIR +
                                "/../scripts/face_edit_player.txt' '--content=" + QUOR_PLAYER_CONTENT_DIR +
                                "' '--save=" + (work / "save").string() + "' > '" + (work / "run.log").string() +
                                "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    plat::SGx2Frame before = {};
    plat::SGx2Frame page = {};
    plat::SGx2Frame chosen = {};
    ASSERT_TRUE(picture_golden::bReadPng((work / "dump" / "before.png").string(), &before));
    ASSERT_TRUE(picture_golden::bReadPng((work / "dump" / "face_page.png").string(), &page));
    ASSERT_TRUE(picture_golden::bReadPng((work / "dump" / "chosen.png").string(), &chosen));
    fs::remove_all(work, ignored);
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
