// The campaign's marks of a finished campaign as a player sees them on the player's content: a new
// campaign walked to its stage map and left (stage_map.txt, no renderer), its saved file given the
// clears of the fifteen stages and every mission of the first stage, then taken up again on the gl
// backend (continue_campaign.txt). The stage map's information band shows the campaign officer's
// all-clear sign beside his portrait, and the first stage's plate its all-missions seal in place of the
// mission count; the frame is compared with tests/modes/campaign/golden/campaign_all_clear_player.png.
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

// The all-clear sign's place on the screen: the information band's sprite.
constexpr uint32_t kSignX = 311;
constexpr uint32_t kSignY = 478;
constexpr uint32_t kSignWidth = 48;
constexpr uint32_t kSignHeight = 28;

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
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(save, error)) {
        if (entry.path().filename() == "CampaignUx.vqx") {
            std::ofstream out(entry.path(), std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
            return static_cast<bool>(out);
        }
    }
    return false;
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

    const program_run::SProgramRun again{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strScriptWalk(QUOR_CAMPAIGN_SCRIPT_DIR, "/continue_campaign.txt", 1250),
        .strSave = work.Save().string(),
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(again), 0);
    plat::SGx2Frame map = {};
    ASSERT_TRUE(work.bReadShot("campaign_stage_map_cleared", &map)) << "the map was not dumped";
    ASSERT_EQ(map.uiWidth, 1280u);
    // The sign, a gold plate lettered: a good part of its box lit where the band's dark ground shows
    // without it.
    EXPECT_GT(light_pixels::uiLightPixelsIn(map, CREGION(kSignX, kSignY, kSignWidth, kSignHeight)), kSignWidth * kSignHeight / 4);
    for (const auto& [x0, y0, w, h] : campaign_officer_boxes::kaBoxes) {
        picture_golden::Blank(map, x0, y0, w, h);
    }
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "campaign_all_clear_player",
                                              picture_golden::HalfSize(map)));
#endif
}

}  // namespace campaign_all_clear_gl_test
