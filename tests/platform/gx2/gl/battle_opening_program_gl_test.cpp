// The battle's opening as the program shows it on the gl backend with the player's content: the first
// battle of the sample's new game run shown on the stepped clock with frame dumps
// (tests/battle/scripts/opening_caption.txt). Near the opening's end its caption stands alone over the
// field: the box it fills holds the caption's lettering (light ink over the plate, never a bare plate),
// and the box cut out at full size matches tests/battle/scene/golden/opening_caption.png.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/gx2/gl/picture_golden.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace battle_opening_program_gl_test {

// The caption's box: the part's 360 x 100 centred on the 1280 x 720 screen.
constexpr uint32_t kCaptionX = 460;
constexpr uint32_t kCaptionY = 310;
constexpr uint32_t kCaptionWidth = 360;
constexpr uint32_t kCaptionHeight = 100;
// The inside of the box, clear of its rim, where the lettering stands.
constexpr uint32_t kInset = 10;
constexpr CREGION kCaptionInside{static_cast<int32_t>(kCaptionX + kInset), static_cast<int32_t>(kCaptionY + kInset),
                                 static_cast<int32_t>(kCaptionWidth - 2 * kInset),
                                 static_cast<int32_t>(kCaptionHeight - 2 * kInset)};

// The lettering's light ink: the brightest channel at least 180.
constexpr light_pixels::SLightInk kCaptionInk{light_pixels::ELightTest::BRIGHTEST_REACHES, 180};

TEST(BattleOpeningProgramGl, TheOpeningsCaptionIsLetteredOverTheField)
{
#if defined(QUOR_PROGRAM) && defined(QUOR_PLAYER_CONTENT_DIR)
    const program_run::CProgramWork work("opening_caption");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = " --new=0 --seed=1 --battle=first --battle-shown --battle-ticks=20" +
                      program_run::strOption("--battle-input", QUOR_BATTLE_GOLDEN_DIR, "/../../scripts/opening_caption.txt") +
                      program_run::strOption("--battle-log", work.strFile("log.txt"))};
    ASSERT_EQ(work.nRun(run), 0);
    plat::SGx2Frame frame = {};
    ASSERT_TRUE(work.bReadShot("opening_caption", &frame));
    ASSERT_EQ(frame.uiWidth, 1280u);
    ASSERT_EQ(frame.uiHeight, 720u);
    // A bare plate has no light pixel inside its rim; the caption's letters cover some thousands.
    EXPECT_GE(light_pixels::uiLightPixelsIn(frame, kCaptionInside, kCaptionInk), 500u);
    EXPECT_TRUE(picture_golden::MatchesGolden(
        QUOR_BATTLE_GOLDEN_DIR, "opening_caption",
        picture_golden::CropAt(frame, kCaptionX, kCaptionY, kCaptionWidth, kCaptionHeight)));
#else
    GTEST_SKIP() << "the program is not built with the tests";
#endif
}

}  // namespace battle_opening_program_gl_test
