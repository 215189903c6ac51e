// The start-up menus' extras and the campaign menu as the display shows them on the gl backend, over
// the sample content's realm, with id-coded UI parts and the synthetic font: the officer dictionary on
// a met officer, the first collaboration page and the campaign start menu of a campaign officer with
// some progress. Each settled frame at half size is compared with its golden under
// tests/startup/golden/ (QUOR_UPDATE_GOLDEN=1 rewrites them).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "content_builder/sample_content.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "modes/campaign/campaign_data.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/sample_realm_files.h"
#include "platform/gx2/gl/startup_panel_groups.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "shell/game_system.h"
#include "startup/newgame/newgame_parts.h"
#include "startup/sovereign_map_select.h"
#include "startup/startup_campaign_menu.h"
#include "startup/startup_collabo.h"
#include "ui/framework/window_system.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/inp_event.h"

namespace startup_menus_gl_test {

// Brings up a screen with the UI parts, the sample realm and reset system data, then lets each
// test prepare its state and hand Picture a function that opens one menu. The frame kept from that
// run is compared with a golden. The game data, system data and window system are globals shared
// between tests, so SetUp and TearDown both put state back.
class StartupMenusGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        std::vector<widget_gl_fixture::SOwnGroup> own = startup_panel_groups::PanelGroups();
        // The face panel (65) and the name plates (52), added to the shared panel groups before
        // the screen is started with the list.
        own.push_back({65, 1839, 640, 648, {}});
        own.push_back({52, 1840, 583, 591, {}});
        StartScreenWithFaces({82, 79, 86, 289, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 269, 270, 6, 7,
                              8, 271, 9, 265, 95, 53, 276, 45},
                             own);
        newgame_parts::LoadPictureGroup(m_PictureArchive);
        sample_realm_files::Start(m_Folders.Content(), &m_Heap);
        ASSERT_TRUE(g_GameData.LoadScenario(static_cast<EScenario>(content_builder::kSampleScenario2)));
        g_GameData.Initialize();
        // Progress left in the global system data by an earlier test must not reach this picture.
        pGetGame()->pGetSystemData()->Reset();
        m_bUp = true;
    }
    void TearDown() override
    {
        if (m_bUp) {
            CInpEvent::SetFrame(nullptr);
            g_WindowSystem.SetFocusView(nullptr, 1);
            // Called after each test, also those that do not create campaign data themselves.
            CCampaignDataManager::DeleteCampaignData(&m_Heap);
            pGetGame()->pGetSystemData()->Reset();
            sample_realm_files::End();
        }
        WidgetGlFixture::TearDown();
    }
    // The frame after the menus' 250 ms fade-in, at half size; every wait cancelled after it.
    static plat::SGx2Frame Picture(const std::function<void()>& run)
    {
        // The second argument, frame 23, is where a preparing step would run; the empty function
        // passed means these menus need none.
        static constexpr int32_t kPictureFrame = 24;
        return SteppedPicture(kPictureFrame, kPictureFrame - 1, run, {});
    }

    content_builder::Bytes m_PictureArchive;
    // True only once SetUp has reached its end.
    bool m_bUp = false;
};

TEST_F(StartupMenusGl, TheOfficerDictionaryOnAMetOfficer)
{
    std::vector<CSelData> rows;
    CPersonElement* persons = g_GameData.cGetPersonElement();
    // Numbers without a person or with invalid data give no row, so a row's index is not the
    // officer's number.
    for (int32_t n = 0; n < 1500; ++n) {
        CPerson* person = persons->pcGetPerson(static_cast<EPerson>(n));
        if (person != nullptr && person->IsDataValid()) {
            rows.emplace_back(person, true);
        }
    }
    ASSERT_GE(rows.size(), 2u);
    // The second row, so that the dictionary opens on an officer other than the list's first;
    // hence the check for two rows above.
    const EPerson shown = static_cast<CPerson*>(rows[1].pGetData())->eGetNumber();
    pGetGame()->SetFlagBushou(shown, 1);
    const plat::SGx2Frame picture = Picture([&] {
        int32_t left = 0;
        OpenPersonDictionary(&m_Heap, rows.data(), static_cast<uint32_t>(rows.size()), shown, left, nullptr, 1);
    });
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, "person_dictionary", picture));
}

TEST_F(StartupMenusGl, TheFirstCollaborationPage)
{
    // The page returns when its wait is cancelled after the picture, so 10 is the result without
    // any choice made.
    const plat::SGx2Frame picture = Picture([&] { EXPECT_EQ(StartUpCollaboPage1(&m_Heap), 10); });
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, "collabo_page", picture));
}

TEST_F(StartupMenusGl, TheCampaignStartMenu)
{
    CCampaignDataManager::CreateCampaignData(&m_Heap);
    SCampaignDataSaveData* save = CCampaignDataManager::pcGetCampaignDataSaveData();
    ASSERT_NE(save, nullptr);
    // Two bytes are copied without the literal's closing zero; the rest of the field stays as it
    // was created. The three names differ in their second byte, which tells them apart.
    std::memcpy(save->pbyGet<SCampaignDataSaveData::kMeiName>(), "\x8a\x40", 2);
    std::memcpy(save->pbyGet<SCampaignDataSaveData::kSeiName>(), "\x8a\x41", 2);
    std::memcpy(save->pbyGet<SCampaignDataSaveData::kAzaName>(), "\x8a\x42", 2);
    save->Set<SCampaignDataSaveData::kIkuseiPoint>(1234);
    // Four different values, so that two figures shown in each other's place would change the
    // picture.
    save->Set<SCampaignDataSaveData::kTousotsu>(80);
    save->Set<SCampaignDataSaveData::kBuryoku>(70);
    save->Set<SCampaignDataSaveData::kChiryoku>(90);
    save->Set<SCampaignDataSaveData::kSeiji>(60);
    for (uint32_t s = 0; s < 15; ++s) {
        save->SetAt<SCampaignDataSaveData::kClear>(s, 1);
    }
    // Scattered entries, so that the menu has both set and untouched skills to show.
    for (uint32_t k : {3u, 7u, 18u}) {
        save->SetAt<SCampaignDataSaveData::kSkill>(k, 1);
    }
    const plat::SGx2Frame picture = Picture([&] { CampaignMenu(&m_Heap); });
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, "campaign_menu", picture));
}

}  // namespace startup_menus_gl_test
