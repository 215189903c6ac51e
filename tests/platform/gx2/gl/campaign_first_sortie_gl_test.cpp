// The campaign's first sortie played by the program from the main menu with the input script
// tests/modes/campaign/scripts/first_sortie.txt (a new campaign, stage 0 formed automatically, the
// council passed, the battle delegated to the battle AI and won, the result, the mission window, a
// direction and the drawn cards, back on the map and out through the start menu and Quit): the run ends
// by itself with status 0 well inside its frame limit, and the campaign file it leaves differs from the
// one the stage map's walk (stage_map.txt) leaves; in both the officer, decided without choosing his
// years, has the campaign's own birth and death years (170 and 268). The file, read back through the
// campaign loader, has stage 0 cleared, training points above 0 and more than the six companions a
// new campaign starts with; its cleared stages with their missions and those figures are written as a transcript,
// compared with tests/modes/campaign/golden/first_sortie.txt, whose last line is "stage 0 clear=...
// points=... companions=...". The battle is the battle AI's own play on the sample content: a change of combat or
// of the AI can change the points and the missions, and then the golden.
// The program then takes the saved campaign up again on the gl backend (continue_campaign.txt: the
// campaign's start menu, Start, the stage map, out again): its frame of the map, at half size, against
// tests/modes/campaign/golden/campaign_stage_map_cleared.png, shows stage 0 cleared (its stamp and high
// score), stages 1 and 2 open, and the band with the companions and training points the sortie won;
// it shows the UI parts the map is built to show (tests/support/screen/edit_campaign_screens.h).
// The campaign officer is made at random, and with him which officers the cards brought: his portrait,
// his name and the bond count are blanked before the comparison.
// Then the saved campaign is trained, each walk on its own copy of the saved folder: the training
// walked by training_after_sortie.txt (leadership raised, skill 3 learned, a plan learned and equipped,
// a favourite chosen, decided, the bonds' windows closed) is saved and read back with all of that and
// fewer points; the same walk cancelled (training_after_sortie_cancel.txt) leaves the file as the
// sortie left it but for the flag of the training's explanation, which the first visit sets.
// Last, the second stage is played from the sortie's campaign on copies of its folder, in the battle's
// default operation mode: second_stage.txt (all units sent at the enemy's headquarters, decided with X)
// wins it and saves stage 1 cleared; second_stage_idle.txt (no orders) loses it and leaves the file as
// the sortie saved it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "modes/campaign/campaign_data.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/campaign_data_scope.h"
#include "support/campaign_file.h"
#include "support/campaign_officer_boxes.h"
#include "support/text_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/edit_campaign_screens.h"

namespace campaign_first_sortie_gl_test {

namespace fs = std::filesystem;

TEST(CampaignFirstSortieGl, TheFirstStageIsWonFromTheMapAndTheCampaignFileKeepsIt)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("campaign_sortie");
    ASSERT_TRUE(work.bMade());
    // A walk of the campaign without a renderer on the save folder given.
    const auto walk = [&work](const std::string& script, const fs::path& save, int32_t frameLimit) {
        return work.nRun({.strContent = QUOR_CONTENT_DIR,
                          .strOptions = program_run::strScriptWalk(QUOR_CAMPAIGN_SCRIPT_DIR, "/" + script, frameLimit),
                          .strGpu = "null",
                          .strSave = save.string(),
                          .strLog = "run.log",
                          .bDump = false});
    };
    const auto run = [&](const std::string& script) {
        work.bClear("save");
        // The battle alone takes about 11,000 frames; the walk ends by itself long before the limit.
        const int status = walk(script, work.Save(), 40000);
        return std::make_pair(status, campaign_file::Read(work.Save()));
    };
    const auto [mapStatus, mapFile] = run("stage_map.txt");
    EXPECT_EQ(mapStatus, 0);
    const auto [status, file] = run("first_sortie.txt");
    EXPECT_EQ(status, 0);
    ASSERT_FALSE(file.empty()) << "the campaign file is saved";
    EXPECT_NE(file, mapFile) << "the sortie's campaign file differs from the map walk's";
    // The officer of each new campaign was decided without a visit to the birth and death page: he keeps
    // the campaign's own years.
    for (const std::vector<uint8_t>* saved : {&mapFile, &file}) {
        ASSERT_EQ(saved->size(), sizeof(SCampaignDataSaveData));
        SCampaignDataSaveData body = {};
        std::memcpy(body.aby, saved->data(), sizeof(body.aby));
        EXPECT_EQ(body.nGet<SCampaignDataSaveData::kBirthYear>(), 170);
        EXPECT_EQ(body.nGet<SCampaignDataSaveData::kDeathYear>(), 268);
    }

    CCampaignDataScope campaign;
    ASSERT_EQ(CCampaignDataManager::LoadCampaignData(file.data(), static_cast<uint32_t>(file.size())), file.size());
    const CCampaignData& data = *campaign.pGet();
    const std::string transcript = campaign_file::strProgress(data);
    EXPECT_TRUE(data.IsGetClear(0));
    EXPECT_GT(data.nGetIkuseiPoint(), 0);
    EXPECT_GT(data.nGetNakamaNum(), 6);
    EXPECT_TRUE(text_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR "/first_sortie.txt", transcript));

    // The saved campaign taken up again: the map once it has opened and settled, dumped by the walk's
    // dump line (about frame 1,130); the gl run ends a little after it.
    constexpr int32_t kFrameLimit = 1250;
    const program_run::SProgramRun again{
        .strContent = QUOR_CONTENT_DIR,
        .strOptions = program_run::strScriptWalk(QUOR_CAMPAIGN_SCRIPT_DIR, "/continue_campaign.txt", kFrameLimit),
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(again), 0);
    plat::SGx2Frame map = {};
    ASSERT_TRUE(work.bReadShot("campaign_stage_map_cleared", &map)) << "the map was not dumped";
    shown_parts::ExpectShownParts(edit_campaign_screens::kaScreens, "campaign_stage_map_cleared",
                                  shown_parts::PartPixels(map));
    // The campaign officer's portrait, his name row and the bond count (screen pixels).
    for (const auto& [x0, y0, w, h] : campaign_officer_boxes::kaBoxes) {
        picture_golden::Blank(map, x0, y0, w, h);
    }
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "campaign_stage_map_cleared",
                                              picture_golden::HalfSize(map)));

    // The sortie's campaign trained: each walk on its own copy of the saved folder.
    const auto train = [&](const std::string& script, int32_t frameLimit = 8000) {
        const fs::path folder = work / ("train_" + script);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        fs::copy(work.Save(), folder, fs::copy_options::recursive);
        const int status = walk(script, folder, frameLimit);
        return std::make_pair(status, campaign_file::Read(folder));
    };
    const auto [trainedStatus, trainedFile] = train("training_after_sortie.txt");
    const auto [cancelledStatus, cancelledFile] = train("training_after_sortie_cancel.txt");
    EXPECT_EQ(trainedStatus, 0);
    EXPECT_EQ(cancelledStatus, 0);
    ASSERT_EQ(trainedFile.size(), file.size());
    ASSERT_EQ(cancelledFile.size(), file.size());
    EXPECT_NE(trainedFile, file) << "the decided training is saved";
    // The cancelled visit leaves the sortie's image but for the flag of the training's explanation,
    // which the first visit sets either way.
    using S = SCampaignDataSaveData;
    const auto image = [](const std::vector<uint8_t>& bytes) {
        S record = {};
        std::memcpy(record.aby, bytes.data(), sizeof(record.aby));
        return record;
    };
    const S sortie = image(file);
    S cancelled = image(cancelledFile);
    EXPECT_EQ(cancelled.nGetAt<S::kTutorial>(6), 1);
    cancelled.SetAt<S::kTutorial>(6, sortie.nGetAt<S::kTutorial>(6));
    EXPECT_EQ(std::memcmp(cancelled.aby, sortie.aby, sizeof(sortie.aby)), 0) << "the cancelled training keeps nothing";
    // The decided walk, read back through the campaign loader: skill 3 learned, leadership raised with the
    // slider, one more plan learned and equipped beside plan 17, a first favourite, and the points they cost.
    ASSERT_EQ(CCampaignDataManager::LoadCampaignData(trainedFile.data(), static_cast<uint32_t>(trainedFile.size())),
              trainedFile.size());
    const S& trained = *campaign.pGet()->pGetSaveData();
    EXPECT_EQ(sortie.nGetAt<S::kSkill>(3), 0);
    EXPECT_EQ(trained.nGetAt<S::kSkill>(3), 1);
    EXPECT_GT(trained.nGet<S::kTousotsu>(), sortie.nGet<S::kTousotsu>());
    EXPECT_LT(trained.nGet<S::kIkuseiPoint>(), sortie.nGet<S::kIkuseiPoint>());
    int32_t newPlan = -1;
    for (uint32_t h = 0; h < 60; ++h) {
        if (trained.nGetAt<S::kHisakuFlag>(h) != 0 && sortie.nGetAt<S::kHisakuFlag>(h) == 0) {
            EXPECT_EQ(newPlan, -1) << "one plan learned";
            newPlan = static_cast<int32_t>(h);
        }
    }
    EXPECT_NE(newPlan, -1);
    std::vector<int32_t> equipped;
    for (uint32_t slot = 0; slot < 5; ++slot) {
        if (trained.nGetAt<S::kEquipHisaku>(slot) != -1) {
            equipped.push_back(trained.nGetAt<S::kEquipHisaku>(slot));
        }
    }
    std::sort(equipped.begin(), equipped.end());
    EXPECT_EQ(equipped, (std::vector<int32_t>{std::min(newPlan, 17), std::max(newPlan, 17)}));
    EXPECT_EQ(sortie.nGetAt<S::kFavorites>(0), -1);
    EXPECT_NE(trained.nGetAt<S::kFavorites>(0), -1);

    // The second stage played from the sortie's campaign, each walk on its own copy of the saved folder,
    // in the battle's default operation mode: the orders a new player is taught (all his units sent at
    // the enemy's headquarters) win it with the automatic formation of his companions; left without
    // orders, his army loses it and the campaign stays as the sortie saved it. The won walk ends by itself
    // (about 5,000 frames); the idle one at its limit, past the lost battle's result.
    struct SSecondStage {
        const char* pcScript;
        int32_t nFrameLimit;
        bool bWon;
    };
    for (const SSecondStage& second :
         {SSecondStage{"second_stage.txt", 8000, true}, SSecondStage{"second_stage_idle.txt", 20000, false}}) {
        const auto [stageStatus, stageFile] = train(second.pcScript, second.nFrameLimit);
        EXPECT_EQ(stageStatus, 0) << second.pcScript;
        ASSERT_EQ(stageFile.size(), file.size()) << second.pcScript;
        const S stage = image(stageFile);
        EXPECT_NE(stage.nGetAt<S::kClear>(0), 0) << second.pcScript;
        EXPECT_EQ(stage.nGetAt<S::kClear>(1) != 0, second.bWon) << second.pcScript;
        EXPECT_EQ(stageFile != file, second.bWon) << second.pcScript;
    }
#endif
}

}  // namespace campaign_first_sortie_gl_test
