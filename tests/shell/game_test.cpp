// The top-level game object: its members as constructed, loading a scenario over the base scenario
// (and what a missing scenario leaves and reports), the game's initialisation, the start of the mode loop,
// the sound-mode hook and the message window's question whether anyone watches, and the resident archives and start-up UI parts read from the sample content through the real
// resource, archive and UI-part managers.
#include <gtest/gtest.h>

#include "startup/startup_base_dialog.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "content_builder/sample_content.h"
#include "content_builder/sample_startup.h"
#include "core/resource/resource_fixture.h"
#include "ui/framework/quor_surface.h"
#include "gamedata/content_fixture.h"
#include "gamedata/stand_in_journal.h"
#include "shell/cafe_home_manager.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/log_capture.h"
#include "shell/view_loading.h"
#include "shell/work_allocator.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_bgm_manager.h"
#include "sound/sound_manager_object.h"
#include "text/mes_win.h"
#include "text/one_narration_view_manager.h"

namespace {

using shell_test::CLogCapture;

TEST(GameObject, ConstructionSetsTheNamedMembers)
{
    const CGame game;
    EXPECT_EQ(game.byGetScenario(), CGame::kNoScenario);
    EXPECT_EQ(game.nGetSoundStarted(), 1);
    EXPECT_EQ(game.nGetNarrationButton(), 0);
    EXPECT_EQ(game.nGetTouitsuFlag(), 0);
    EXPECT_EQ(game.nGetGameEndState(), CGame::kGameEndNone);
    EXPECT_TRUE(game.isGameRunning());
    EXPECT_EQ(game.nGetMapShuffleMode(), 0);
    EXPECT_EQ(game.nGetShuffleWord(), 0);
    EXPECT_EQ(game.byGetTurnState(), 0);
}

// The sound manager reads the game's sound-mode flag through the hook the shell installs (sound on
// before the game object exists, as the object starts).
TEST(GameObject, TheSoundModeHookAnswersTheGamesFlag)
{
    InstallHeapHooks();
    ASSERT_NE(g_SoundHooks.pfnSoundMode, nullptr);
    const CGame* game = pGetGame();
    EXPECT_EQ(g_SoundHooks.pfnSoundMode(), game != nullptr ? game->nGetSoundStarted() : 1);
    EXPECT_TRUE(bSoundModeOn());
    RemoveHeapHooks();
    EXPECT_EQ(g_SoundHooks.pfnSoundMode, nullptr);
}

// The message window and the music's stream jobs ask the shell whether anyone watches through the
// questions the shell installs: nobody only in the no-player mode with nothing drawn; without the
// shell's hooks, always someone (every stream job on its thread).
TEST(GameObject, TheMessageWindowAndTheMusicAskTheShellWhetherAnyoneWatches)
{
    InstallHeapHooks();
    ASSERT_NE(g_SoundHooks.pfnStreamJobOnCaller, nullptr);
    SetZeroNinMode(false);
    EXPECT_FALSE(mes_win_watch::isUnseen());
    EXPECT_FALSE(g_SoundHooks.pfnStreamJobOnCaller());
    SetZeroNinMode(true);
    EXPECT_EQ(mes_win_watch::isUnseen(), isZeroNinUnseen());
    EXPECT_EQ(g_SoundHooks.pfnStreamJobOnCaller(), isZeroNinUnseen());
    RemoveHeapHooks();
    EXPECT_FALSE(mes_win_watch::isUnseen());
    EXPECT_EQ(g_SoundHooks.pfnStreamJobOnCaller, nullptr);
    SetZeroNinMode(false);
}

// The resident archive list: 74 registrations of 62 archives; the twelve ids of 242 to 255 that the
// list's first run holds (all but 246 and 251) are registered twice.
TEST(GameObject, ResidentArchiveListRegistersTheFirstRunTwice)
{
    const auto count = [](int32_t id) {
        return std::count(std::begin(CGame::kResidentArchives), std::end(CGame::kResidentArchives), id);
    };
    int32_t twice = 0;
    for (int32_t id : CGame::kResidentArchives) {
        const bool again = id >= 242 && id <= 255 && id != 246 && id != 251;
        EXPECT_EQ(count(id), again ? 2 : 1) << id;
        twice += again ? 1 : 0;
    }
    EXPECT_EQ(twice, 24);
    EXPECT_EQ(CGame::kResidentArchives[0], 242);
    EXPECT_EQ(CGame::kResidentArchives[CGame::kResidentArchiveNum - 1], 304);
}

class GameScenarioTest : public scn_test::ContentFixture {
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        WriteSampleContent();
    }

    static int32_t nHeaderScenario() { return g_GameData.pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>(); }
    static int32_t nHeaderStartYear() { return g_GameData.pGetScenarioHeader()->nGet<SScenarioHeader::kStartYear>(); }
    // Officer 0 comes from the base scenario only (scenario 1 carries no officers).
    static bool bBaseOfficerPresent()
    {
        const CPerson* person = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(0));
        return person != nullptr && person->IsDataValid();
    }
};

// Scenario s is loaded over the base; the number is stored before s is read, so it stands also when
// the base fails, which is reported as scenario 0 with nothing loaded over it. When s fails the base
// is loaded again and is the scenario number.
TEST_F(GameScenarioTest, LoadsTheBaseThenTheScenarioAndReportsWhatFailed)
{
    struct SCase {
        int32_t nScenario;
        int32_t nMissing;  // the scenario file taken away; -1: none
        bool bResult;
        const char* pszLog;
        bool bBaseLoaded;
        int32_t nHeaderScenario;
        int32_t nStartYear;  // 0: that of no scenario
        int32_t nStored;     // the scenario number afterwards
    };
    const SCase cases[] = {
        {1, -1, true, "", true, 1, content_builder::kSampleStartYear1, 1},
        {0, -1, true, "", true, 0, content_builder::kSampleStartYear0, 0},
        // A scenario that fails leaves the base, reloaded whole, as the scenario in force.
        {1, 1, false, "failed to load scenario 1\n", true, 0, content_builder::kSampleStartYear0, 0},
        {1, 0, false, "failed to load scenario 0\n", false, 0, 0, 1},
        {0, 0, false, "failed to load scenario 0\n", false, 0, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "scenario " << c.nScenario << ", missing " << c.nMissing);
        scn_test::ResetGlobalTables();
        WriteSampleContent();
        if (c.nMissing >= 0) {
            RemoveContent(strScenarioName(c.nMissing));
        }
        CGame game;
        CLogCapture log;
        EXPECT_EQ(game.LoadScenario(static_cast<EScenario>(c.nScenario)), c.bResult);
        EXPECT_EQ(log.strText(), c.pszLog);
        EXPECT_EQ(game.byGetScenario(), c.nStored);
        EXPECT_EQ(nHeaderStartYear(), c.nStartYear);
        EXPECT_EQ(bBaseOfficerPresent(), c.bBaseLoaded);
        if (c.bBaseLoaded) {
            EXPECT_EQ(nHeaderScenario(), c.nHeaderScenario);
        }
    }
}

TEST_F(GameScenarioTest, InitializeLoadsTheBaseAndResetsTheShuffle)
{
    CGame game;
    ASSERT_TRUE(game.LoadScenario(static_cast<EScenario>(1)));
    game.SetMapShuffleMode(2);
    game.SetShuffleWord(77);
    int32_t* order = game.pGetCityOrderTable();
    for (int32_t i = 0; i < CGame::kCityOrderNum; ++i) {
        order[i] = CGame::kCityOrderNum - 1 - i;
    }
    game.Initialize();
    EXPECT_EQ(game.byGetScenario(), 0);
    EXPECT_EQ(nHeaderScenario(), 0);
    EXPECT_EQ(game.nGetSoundStarted(), 1);
    EXPECT_EQ(game.nGetMapShuffleMode(), 0);
    EXPECT_EQ(game.nGetShuffleWord(), 0);
    for (int32_t i = 0; i < CGame::kCityOrderNum; ++i) {
        EXPECT_EQ(order[i], i);
    }
    // The tuning parameters were read again from the content.
    EXPECT_EQ(nGetAdjustParam(static_cast<EAdjustParam>(2)), content_builder::GetSampleAdjustParams()[2]);
}

// The mode loop's start: the loading strip that start-up left up comes down and the narration bar
// leaves the manager before anything else; an exit the platform asked for ends the loop before its
// first title pass.
TEST_F(GameScenarioTest, ExecuteClosesTheLoadingStripAndEndsOnTheExitRequest)
{
    CCafeHomeManager home;
    CCafeHomeManager::SetInstance(&home);
    home.Term();
    ResetFramePump();
    ASSERT_EQ(InitViewLoading(&m_Heap), 1);
    OpenNowLoading(0);
    ASSERT_NE(IsLoadingNow(), 0);
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    ASSERT_TRUE(bar->Create(&m_Heap));
    // A text puts the bar on the screen.
    bar->SetKeyGuide("guide");
    ASSERT_TRUE(bar->isInManager());

    EXPECT_TRUE(pGetGame()->bExecute());
    EXPECT_EQ(IsLoadingNow(), 0);
    EXPECT_FALSE(bar->isInManager());
    EXPECT_EQ(pGetGame()->byGetScenario(), 0);

    bar->Destroy();
    TermViewLoading();
    ResetFramePump();
    CCafeHomeManager::SetInstance(nullptr);
}

// The sample content's bundles in the real managers: every bundle opens, the resident archives
// register in the game's order, and the start-up's UI-part groups load.
class GameArchivesTest : public restest::ResourceFixture {
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        for (const content_builder::SContentFile& file : content_builder::BuildSampleBundles()) {
            fstest::WriteHostFile(m_Folders.Content() / file.strName, file.data.data(), file.data.size());
        }
        g_StandInJournal.Clear();
    }

    void TearDown() override
    {
        TermPartsMgr();
        g_StandInJournal.Clear();
        ResourceFixture::TearDown();
    }

    static int32_t nRefCount(int32_t group) { return pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(group)); }
};

TEST_F(GameArchivesTest, SampleBundlesServeTheResidentArchivesAndTheStartupGroups)
{
    ASSERT_TRUE(InitResManager(&m_Heap));
    EXPECT_EQ(pGetResManager()->uiGetTotal(), kResIdCount);
    ASSERT_TRUE(InitArchivesMgr(&m_Heap));
    ASSERT_TRUE(InitPartsMgr(&m_Heap));

    pGetGame()->ReadArchives();

    CArchivesMgr* archives = pGetArchivesMgr();
    ASSERT_EQ(archives->nGetCount(), CGame::kResidentArchiveNum);
    for (int32_t slot = 0; slot < CGame::kResidentArchiveNum; ++slot) {
        EXPECT_EQ(archives->nGetId(slot), CGame::kResidentArchives[slot]) << slot;
    }
    // 82 and 289 once; 86 also belongs to the main menu's groups.
    EXPECT_EQ(nRefCount(82), 1);
    EXPECT_EQ(nRefCount(86), 2);
    EXPECT_EQ(nRefCount(289), 1);
    // Group 0's archive is resident: the main menu's load of it is served from memory.
    EXPECT_EQ(nRefCount(0), 1);
    // The shared start-up backdrop is made from its picture's group (290), held for the making only.
    CQuorSurface* backdrop = CStartupBaseDialog::pcGetSharedBackdrop();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_GT(backdrop->nGetWidth(), 0);
    EXPECT_EQ(nRefCount(290), 0);
    CStartupBaseDialog::DeleteFromStreamBaseDialogBG();

    // The loading strip's group and the other resident group of start-up.
    EXPECT_TRUE(pGetPartsMgr()->Load(static_cast<EG1T>(87), -1, nullptr));
    EXPECT_TRUE(pGetPartsMgr()->Load(static_cast<EG1T>(279), -1, nullptr));
    for (int32_t part = 1330; part <= 1334; ++part) {
        EXPECT_NE(pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(part), nullptr), nullptr) << part;
    }
    // Every group the sample carries loads, with all its parts.
    for (const content_builder::SSampleUiGroup& g : content_builder::kSampleUiGroups) {
        SCOPED_TRACE(g.nGroup);
        const SG1TGroup& row = pGetPartsMgr()->GetGroup(static_cast<EG1T>(g.nGroup));
        EXPECT_EQ(row.uiArchiveId, g.uiArchive);
        EXPECT_EQ(row.uiFirstPart, g.uiFirstPart);
        EXPECT_EQ(row.uiLastPart, g.uiLastPart);
        EXPECT_TRUE(pGetPartsMgr()->Load(static_cast<EG1T>(g.nGroup), -1, nullptr));
        EXPECT_NE(pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(g.uiLastPart), nullptr), nullptr);
    }
}

// The middle map's group holds the background, the 40 areas, the panes' minimap and its dot among its
// small parts on one sheet of 1,024 x 1,024 (one twice as high no longer opens in the work heap beside
// the other groups), each part inside the sheet and none over another.
TEST_F(GameArchivesTest, TheMiddleMapGroupKeepsItsPartsApartOnOneSquareSheet)
{
    ASSERT_TRUE(InitResManager(&m_Heap));
    ASSERT_TRUE(InitArchivesMgr(&m_Heap));
    ASSERT_TRUE(InitPartsMgr(&m_Heap));
    constexpr EG1T kGroup = static_cast<EG1T>(84);
    ASSERT_TRUE(pGetPartsMgr()->Load(kGroup, -1, nullptr));
    const SG1TGroup& row = pGetPartsMgr()->GetGroup(kGroup);
    std::vector<CREGION> regions;
    CQuorSurface* sheet = nullptr;
    for (uint32_t part = row.uiFirstPart; part <= row.uiLastPart; ++part) {
        CREGION region;
        CQuorSurface* surface = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(part), &region);
        ASSERT_NE(surface, nullptr) << part;
        const content_builder::SIdCodedPartSize size = content_builder::MiddleMapPartSize(static_cast<int32_t>(part));
        EXPECT_EQ(region.width, size.uiWidth) << part;
        EXPECT_EQ(region.height, size.uiHeight) << part;
        if (region.width > 0 && region.height > 0) {
            regions.push_back(region);
            sheet = surface;
        }
    }
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->nGetWidth(), 1024);
    EXPECT_EQ(sheet->nGetHeight(), 1024);
    for (size_t i = 0; i < regions.size(); ++i) {
        const CREGION& a = regions[i];
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= 1024 && a.y + a.height <= 1024) << i;
        for (size_t j = i + 1; j < regions.size(); ++j) {
            const CREGION& b = regions[j];
            EXPECT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height)
                << i << " and " << j;
        }
    }
    pGetPartsMgr()->UnLoad(kGroup, -1, nullptr);
}

}  // namespace
