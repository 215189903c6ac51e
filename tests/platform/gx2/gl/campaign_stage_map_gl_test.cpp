// The campaign's stage map reached from the main menu in the program, played by the input script
// tests/modes/campaign/scripts/stage_map.txt (the title, Campaign, a new campaign with its opening and
// explanations, R, the cursor walked to stage 1 and back, ZL and back, START, the start menu and yes,
// then Quit and yes) on the gl backend: the run ends by itself with status 0 and leaves the campaign
// file in its save folder, saved on the first visit of the map; the frames the script's dump lines name
// (each taken a fixed number of script frames after the point the script awaited last, so that how
// long the start-up took on a loaded machine does not move them): its frame of the map (stage 0 open, the
// stages beyond it locked, the roads between them inside the viewport, the information band with the
// stage officer's portrait, the rows and mission rows, and the balloon), at half size, against
// tests/modes/campaign/golden/campaign_stage_map.png. The campaign officer is made at random (his name
// and portrait depend on when the title was pressed): their places are blanked before the comparison.
// The creation dialog before the random fill is shown over the faded-out menu, not black: its frame,
// at half size, against tests/modes/campaign/golden/campaign_new_officer.png. The campaign's opening
// event (1001 of the sample's events, asked for by number and played on its own) shows its narration
// over the full black before the map: against tests/modes/campaign/golden/campaign_opening_event.png.
// The creation dialog, the opening event's narration (in the message window's frame) and the map show
// the UI parts they are built to show (tests/support/screen/edit_campaign_screens.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/edit_campaign_screens.h"

namespace campaign_stage_map_gl_test {

namespace fs = std::filesystem;

TEST(CampaignStageMapGl, TheStageMapIsReachedFromTheMainMenuAndLeftAgain)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("campaign_map");
    ASSERT_TRUE(work.bMade());
    // The walk's script names the frames it dumps (its dump lines, each a fixed number of the
    // script's frames after the point it awaited last): the officer's creation dialog, open and not yet
    // filled at random; the campaign's opening event (1001) played on its own, its narration over the
    // full black; the map once the new campaign's opening and explanations are over and the balloon is
    // open. The gl run ends a little after the map's frame (on a quiet machine frame 1,827); the whole
    // walk runs without a renderer.
    constexpr int32_t kGlFrames = 1827 + 120;
    const auto run = [&work](const std::string& gpu, int32_t frames) {
        return work.nRun({.strContent = QUOR_CONTENT_DIR,
                          .strOptions = program_run::strScriptWalk(QUOR_CAMPAIGN_SCRIPT_DIR, "/stage_map.txt", frames),
                          .strGpu = gpu,
                          .strLog = "run.log"});
    };
    const auto dumped = [&work](const char* name) { return work.Shot(name); };
    EXPECT_EQ(run("null", 20000), 0);
    bool found = false;
    for (const auto& entry : fs::recursive_directory_iterator(work / "save")) {
        found = found || entry.path().filename() == "CampaignUx.vqx";
    }
    EXPECT_TRUE(found) << "the campaign file is saved on the first visit";
    ASSERT_TRUE(work.bClear("save"));
    ASSERT_TRUE(work.bClear("dump"));
    ASSERT_EQ(run("gl", kGlFrames), 0);
    const plat::SGx2Frame dialog = dumped("campaign_new_officer");
    ASSERT_EQ(dialog.uiWidth, 1280u);
    uint64_t lit = 0;
    for (size_t i = 0; i + 3 < dialog.Pixels.size(); i += 4) {
        lit += dialog.Pixels[i] + dialog.Pixels[i + 1] + dialog.Pixels[i + 2] > 60 ? 1 : 0;
    }
    EXPECT_GT(lit, dialog.Pixels.size() / 4 / 2) << "the creation dialog is seen, not left under the menu's fade-out";
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "campaign_new_officer", picture_golden::HalfSize(dialog)));
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "campaign_opening_event",
                                              picture_golden::HalfSize(dumped("campaign_opening_event"))));
    shown_parts::ExpectShotsShowTheirParts(edit_campaign_screens::kaScreens, work,
                                           {"campaign_new_officer", "campaign_opening_event", "campaign_stage_map"});
    plat::SGx2Frame map = dumped("campaign_stage_map");
    ASSERT_EQ(map.uiWidth, 1280u);
    // The campaign officer's portrait and name row (screen pixels).
    for (const auto& [x0, y0, w, h] : {std::array<uint32_t, 4>{96, 425, 230, 228}, std::array<uint32_t, 4>{338, 492, 100, 36}}) {
        picture_golden::Blank(map, x0, y0, w, h);
    }
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "campaign_stage_map", picture_golden::HalfSize(map)));
#endif
}

}  // namespace campaign_stage_map_gl_test
