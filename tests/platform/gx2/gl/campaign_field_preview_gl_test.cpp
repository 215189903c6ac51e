// The campaign's field preview as a player opens it in the program, on the player's content: a new
// campaign's first stage, its formation dialog and L, played by
// tests/modes/campaign/scripts/field_preview.txt. The run ends by itself with status 0. The adviser's
// column shows his portrait above his name and intelligence (it stood empty: the face was drawn only
// where the cleared surface already had a picture, that is nowhere), and the frame is compared with
// tests/modes/campaign/golden/field_preview_player.png. The campaign officer is made at random, so his
// portrait and name are blanked before the comparison.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace campaign_field_preview_gl_test {

TEST(CampaignFieldPreviewGl, TheAdvisersColumnShowsHisPortrait)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("campaign_field_preview");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strOption("--input", QUOR_CAMPAIGN_SCRIPT_DIR, "/field_preview.txt"),
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(run), 0);
    plat::SGx2Frame frame = work.Shot("field_preview_player");
    ASSERT_EQ(frame.uiWidth, 1280u);
    ASSERT_EQ(frame.uiHeight, 720u);
    // The portrait, 201 x 284 on the screen: the painted figure (the large face's ground is
    // see-through, the dialog's dark panel showing around it) lights a quarter of it and more, the
    // dialog's dark panel under an empty portrait none.
    const CREGION portrait(131, 187, 201, 284);
    const auto lit = [](const uint8_t* p) { return p[0] + p[1] + p[2] > 240; };
    EXPECT_GT(light_pixels::uiPixelsPassingIn(frame, portrait, lit), 201u * 284u / 4u) << "the portrait is drawn";
    picture_golden::Blank(frame, 131, 187, 201, 284);
    picture_golden::Blank(frame, 130, 478, 100, 36);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "field_preview_player", frame));
#endif
}

}  // namespace campaign_field_preview_gl_test
