// The campaign's marks of a finished campaign as a player sees them on the player's content: a new
// campaign walked to its stage map and left (stage_map.txt, no renderer), its saved file given the
// clears of the fifteen stages and every mission of the first stage, then taken up again on the gl
// backend (continue_campaign.txt). The stage map's information band shows the campaign officer's
// all-clear sign beside his portrait, and the first stage's plate its all-missions seal in place of the
// mission count; the frame is compared with tests/modes/campaign/golden/campaign_all_clear_player.png.
// The first stage's field preview (continue_field_preview.txt) shows the sign in the adviser's column,
// against campaign_all_clear_preview_player.png.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/lowlib/geometry.h"
#include "modes/campaign/campaign_data.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/campaign_data_scope.h"
#include "support/campaign_file.h"
#include "support/campaign_officer_boxes.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace campaign_all_clear_gl_test {

namespace fs = std::filesystem;

// The all-clear sign's place on the screen: the information band's sprite (311, 478) in the band.
constexpr uint32_t kSignX = 439;
constexpr uint32_t kSignY = 496;
constexpr uint32_t kSignWidth = 48;
constexpr uint32_t kSignHeight = 28;
// The adviser's sign on the field preview: right of his name row, under his portrait.
constexpr uint32_t kBadgeX = 230;
constexpr uint32_t kBadgeY = 480;

// The pixels of the sign's red plate in its box at (x, y).
uint32_t uiSignPixels(const plat::SGx2Frame& frame, uint32_t x, uint32_t y)
{
    const auto red = [](const uint8_t* p) { return p[0] > 100 && p[0] > p[1] + 50 && p[0] > p[2] + 50; };
    return light_pixels::uiPixelsPassingIn(
        frame, CREGION(static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(kSignWidth),
                       static_cast<int32_t>(kSignHeight)), red);
}

// The walk to the field preview: the map's frame of the continued campaign, the formation and the
// preview's two seconds, with room to spare.
constexpr int32_t kPreviewFrames = 2400;

// The campaign file of the save folder rewritten with the fifteen stages cleared and stage 0's five
// missions; false when there is no file or the loader refuses it.
bool bFinishCampaign(const fs::path& save)
{
    std::vector<uint8_t> file = campaign_file::Read(save);
    if (file.empty()) {
        return false;
    }
    CCampaignDataScope campaign;
    if (CCampaignDataManager::LoadCampaignData(file.data(), static_cast<uint32_t>(file.size())) != file.size()) {
        return false;
    }
    CCampaignData& data = *campaign.pGet();
    for (int32_t s = 0; s < CCampaignData::kAllClearStageNum; ++s) {
        data.SetClear(s, 1);
    }
    for (int32_t m = 0; m < CCampaignData::kMissionNum; ++m) {
        data.SetMissionClear(0, m, 1);
    }
    if (CCampaignDataManager::SaveCampaignData(file.data(), static_cast<uint32_t>(file.size())) != file.size()) {
        return false;
    }
    std::ofstream out(campaign_file::Path(save), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

TEST(CampaignAllClearGl, TheFinishedCampaignShowsTheAllClearSignAndTheStageSeal)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("campaign_all_clear");
    ASSERT_TRUE(work.bMade());
    work.bClear("save");
    ASSERT_EQ(work.nRun({.strContent = QUOR_PLAYER_CONTENT_DIR,
                         .strOptions = program_run::strScriptWalk(QUOR_CAMPAIGN_SCRIPT_DIR, "/stage_map.txt", 8000),
                         .strGpu = "null",
                         .strSave = work.Save().string(),
                         .strLog = "map.log",
                         .bDump = false}),
              0);
    ASSERT_TRUE(bFinishCampaign(work.Save())) << "the walk left no campaign file to finish";

    // A walk of the finished campaign on gl, its frame of the dump line named; empty when it fails.
    const auto walk = [&work](const std::string& script, int32_t frameLimit, const std::string& shot) {
        plat::SGx2Frame frame = {};
        const int status = work.nRun(
            {.strContent = QUOR_PLAYER_CONTENT_DIR,
             .strOptions = program_run::strScriptWalk(QUOR_CAMPAIGN_SCRIPT_DIR, "/" + script, frameLimit),
             .strSave = work.Save().string(),
             .strLog = shot + ".log"});
        if (status != 0 || !work.bReadShot(shot, &frame)) {
            return plat::SGx2Frame{};
        }
        return frame;
    };
    plat::SGx2Frame map = walk("continue_campaign.txt", 1250, "campaign_stage_map_cleared");
    ASSERT_EQ(map.uiWidth, 1280u) << "the map was not dumped";
    // The sign, a red plate lettered, over a third of its box where the band's dark ground shows
    // without it.
    EXPECT_GT(uiSignPixels(map, kSignX, kSignY), kSignWidth * kSignHeight / 3);
    for (const auto& [x0, y0, w, h] : campaign_officer_boxes::kaBoxes) {
        picture_golden::Blank(map, x0, y0, w, h);
    }
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "campaign_all_clear_player",
                                              picture_golden::HalfSize(map)));

    // The first stage's formation and its field preview (continue_field_preview.txt): the adviser's
    // column carries the same sign under his portrait, right of his name.
    plat::SGx2Frame shown = walk("continue_field_preview.txt", kPreviewFrames, "continued_field_preview");
    ASSERT_EQ(shown.uiWidth, 1280u) << "the preview was not dumped";
    EXPECT_GT(uiSignPixels(shown, kBadgeX, kBadgeY), kSignWidth * kSignHeight / 3);
    // The campaign officer, made at random: his portrait and name.
    picture_golden::Blank(shown, 131, 187, 201, 284);
    picture_golden::Blank(shown, 130, 478, 100, 36);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "campaign_all_clear_preview_player",
                                              picture_golden::HalfSize(shown)));
#endif
}

}  // namespace campaign_all_clear_gl_test
