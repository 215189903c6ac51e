// The game's save and load commands through the save service, their slots taken from the host run
// script: a refused save opens nothing and leaves the HOME-menu lock as it was; a save followed by a
// load from the title gives the saved game back byte for byte, with its scenario and counts; every
// slot 0..14 may be loaded from (the word holds the slot last loaded); a refused load says so and
// leaves the game as it was; the strategy map is covered and the pointer lowered below the dialog
// while a load is chosen there, the title never.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "content_builder/sample_content.h"
#include "gamedata/data_kind.h"
#include "gamedata/game_system_data.h"
#include "gamedata/image_piece.h"
#include "gamedata/save_header.h"
#include "platform/config/run_script.h"
#include "shell/cafe_home_manager.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/save_test_support.h"
#include "support/made_messages.h"
#include "support/save_image_edits.h"
#include "text/narration.h"
#include "ui/framework/quor_sprite_screen.h"
#include "startup/startup_base_dialog.h"
#include "ui/widgets/inp_confirm.h"
#include "ui/widgets/mouse_cursor_manager.h"

namespace game_save_flow_test {

using save_test_support::Bytes;
using save_test_support::GameDataBytes;
using save_test_support::GameImage;
using save_test_support::ReadHostBytes;
using save_test_support::WriteHostBytes;
namespace stdfs = std::filesystem;

// A scenario whose counted tables hold other counts than the base's.
constexpr int32_t kOtherScenario = 5;

// The notices the dialogs show when a save or a load fails.
constexpr const char* kSaveFailedMessage = "#7277";
constexpr const char* kLoadFailedMessage = "#7276";

// Whether the dialogs showed a notice and made message.
bool bNoticed(const char* message)
{
    const std::vector<std::string> made = made_messages::astrMade();
    return inp_confirm_record::uiGetCount() > 0 && std::find(made.begin(), made.end(), message) != made.end();
}

// What the frames pumped during a command saw: the HOME-menu locks, the screen cover and the
// pointer's sprite priority.
struct SFrameWatch {
    CCafeHomeManager* pHome;
    CQuorSpriteScreen* pScreen;
    uint32_t uiMinLocks = UINT32_MAX;
    uint32_t uiMaxLocks = 0;
    int32_t nMaxCover = 0;
    uint32_t uiMaxCursorPriority = 0;
    // The player leaves a dialog through its cancel button.
    bool bCancelDialogs = false;
};
void WatchFrame(void* context)
{
    SFrameWatch* watch = static_cast<SFrameWatch*>(context);
    watch->uiMinLocks = std::min(watch->uiMinLocks, watch->pHome->uiGetLockCount());
    watch->uiMaxLocks = std::max(watch->uiMaxLocks, watch->pHome->uiGetLockCount());
    watch->nMaxCover = std::max(watch->nMaxCover, watch->pScreen->pGetScreenEffect()->nGetLevel());
    watch->uiMaxCursorPriority = std::max(watch->uiMaxCursorPriority, pGetMouseCursorManager()->uiGetCursorPriority());
    // The player confirms the notices.
    save_test_support::ConfirmNotices(nullptr);
    if (auto* dialog = dynamic_cast<CStartupBaseDialog*>(g_WindowSystem.pGetModalView());
        dialog != nullptr && watch->bCancelDialogs) {
        dialog->EnterCancelButton();
    }
}

// The pointer's priority on the strategy map in these tests.
constexpr uint32_t kMapCursorPriority = 0x40000;

class GameSaveFlowTest : public save_test_support::CSaveServiceFixture {
protected:
    void SetUp() override
    {
        CSaveServiceFixture::SetUp();
        content_builder::CScenarioBuilder other = content_builder::MakeSampleScenario0();
        other.Header().Set<SScenarioHeader::kScenario>(kOtherScenario);
        other.SetCount(DATA_KIND_HISAKU, 5);
        other.SetCount(DATA_KIND_TACTICS, 7);
        other.SetCount(DATA_KIND_FOREIGNER, 1);
        WriteScenario(kOtherScenario, other);
        plat::ResetRunScript();
        CCafeHomeManager::SetInstance(&m_Home);
        m_pSystem = std::make_unique<save_test_support::CDialogSystem>();
        CQuorSpriteScreenManager::AddSpriteScreen(&m_Screen);
        ResetFramePump();
        SetRenderSceneHook(&WatchFrame, &m_Watch);
        ClearNarrationJournal();
    }
    void TearDown() override
    {
        pGetMouseCursorManager()->ChangeCursorPriority(0);
        SetRenderSceneHook(nullptr, nullptr);
        ResetFramePump();
        CQuorSpriteScreenManager::RemoveSpriteScreen(&m_Screen);
        m_pSystem.reset();
        CCafeHomeManager::SetInstance(nullptr);
        plat::ResetRunScript();
        pGetGame()->GameLoad(0);
        pGetGame()->ClearGameEndState();
        CSaveServiceFixture::TearDown();
    }

    static void Script(int32_t saveSlot, int32_t loadSlot)
    {
        plat::SRunScript script;
        script.nSaveSlot = saveSlot;
        script.nLoadSlot = loadSlot;
        plat::SetRunScript(script);
    }
    // The slot to load as the main menu or an earlier load left it.
    static void SetLoadWord(int32_t slot)
    {
        pGetGame()->GameLoad(slot);
        pGetGame()->ClearGameEndState();
    }
    // A game of scenario s in progress.
    static void PlayScenario(int32_t scenario)
    {
        ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(scenario)));
        g_GameData.SetCurrentTurn(23);
        g_GameData.cGetPersonElement()->pbyGetRecordBytes()[500] ^= 0x77;
        g_GameData.Initialize();
    }
    // The parent the strategy map's function window passes: hidden while the dialog runs.
    CWindow* pMapWindow() { return &m_MapWindow; }

    CCafeHomeManager m_Home;
    CQuorSpriteScreen m_Screen;
    std::unique_ptr<save_test_support::CDialogSystem> m_pSystem;
    SFrameWatch m_Watch{&m_Home, &m_Screen};
    CWindow m_MapWindow;
};

TEST_F(GameSaveFlowTest, RefusedSaveOpensNothingAndKeepsTheLockCount)
{
    Script(2, -1);
    m_Home.IncRefLock();
    EXPECT_FALSE(pGetGame()->bSave(1));
    EXPECT_EQ(m_Home.uiGetLockCount(), 1u);
    EXPECT_EQ(uiGetRenderSceneCount(), 0u);
    EXPECT_FALSE(stdfs::exists(SlotFile(2)));
    m_Home.DecRefLock();
}

// The save command writes the slot, then the system data, holding the HOME-menu lock through every
// frame; it never reports a closing result. The title then loads the slot back: the saved game, byte
// for byte, with its own scenario and counts although the base's are in force.
TEST_F(GameSaveFlowTest, SaveThenLoadFromTheTitleGivesTheSameGameBack)
{
    PlayScenario(kOtherScenario);
    pGetGame()->SetBGMVol(44);
    Script(3, 3);
    EXPECT_FALSE(pGetGame()->bSave(0));
    EXPECT_GE(m_Watch.uiMinLocks, 1u);
    EXPECT_EQ(m_Home.uiGetLockCount(), 0u);
    const Bytes saved = ReadHostBytes(SlotFile(3));
    ASSERT_EQ(saved.size(), kSaveGameImageBytes);
    EXPECT_TRUE(stdfs::exists(SaveArea() / "SdataUx.vqx"));
    EXPECT_EQ(pGetGame()->pGetPrevSystemData()->nGet<CGameSystemData::kBGMVol>(), 44);

    // The title: the base scenario in force, the main menu's word 0.
    ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
    SetLoadWord(0);
    m_Watch = SFrameWatch{&m_Home, &m_Screen};
    pGetMouseCursorManager()->ChangeCursorPriority(kMapCursorPriority);
    m_Watch.uiMaxCursorPriority = 0;
    ASSERT_TRUE(pGetGame()->bLoad(nullptr));
    EXPECT_EQ(pGetGame()->nGetLoadSlot(), 3);
    EXPECT_EQ(pGetGame()->byGetScenario(), kOtherScenario);
    // The pointer is not moved on the title; the only cover is the wait window's closing fade after a
    // load from the start-up menus (one frame covered, then faded out), none of the command's own.
    EXPECT_EQ(m_Screen.pGetScreenEffect()->nGetNestCount(), 0);
    EXPECT_EQ(m_Watch.uiMaxCursorPriority, kMapCursorPriority);
    EXPECT_EQ(pGetMouseCursorManager()->uiGetCursorPriority(), kMapCursorPriority);
    EXPECT_EQ(m_Watch.uiMaxLocks, 0u);
    g_GameData.Initialize();
    EXPECT_EQ(g_GameData.nGetCurrentTurn(), 23);
    EXPECT_TRUE(GameImage() == saved);
    EXPECT_FALSE(plat::bRunScriptRefused());
}

// The word holds the slot last loaded: after a load of any slot 0..14 a further load goes on; a word
// of 15 or more (or negative) is no slot and refuses the command before anything happens.
TEST_F(GameSaveFlowTest, LoadsFromEverySlotWordBelowTheSlotCount)
{
    PlayScenario(0);
    Script(6, 6);
    pGetGame()->bSave(0);
    ASSERT_TRUE(stdfs::exists(SlotFile(6)));
    ClearCreatedMessages();
    inp_confirm_record::Clear();
    for (int32_t word : {0, 8, 9, 10, 14, 15, 16, -1}) {
        SCOPED_TRACE(word);
        SetLoadWord(word);
        const bool bSlot = word >= 0 && word < 15;
        ResetFramePump();
        EXPECT_EQ(pGetGame()->bLoad(nullptr), bSlot);
        EXPECT_EQ(pGetGame()->nGetLoadSlot(), bSlot ? 6 : word);
        if (!bSlot) {
            EXPECT_EQ(uiGetRenderSceneCount(), 0u);
        }
    }
    EXPECT_FALSE(bNoticed(kLoadFailedMessage));
}

// A slot the game cannot load: the failure message, the game as it was, the scripted run refused.
TEST_F(GameSaveFlowTest, RefusedLoadSaysSoAndLeavesTheGameAsItWas)
{
    PlayScenario(0);
    Bytes garbled = GameImage();
    garbled[5] ^= 0x40;
    // Refused as the garbled header is: the same result and message.
    Bytes damaged = GameImage();
    testsupport::DamageTwoBytes(damaged.data() + 300'000);
    const Bytes other = [] {
        PlayScenario(kOtherScenario);
        return GameImage();
    }();
    Bytes wrongCounts = other;
    // Named as the base scenario, whose counts differ: the headers are scrambled pieces of their own.
    // Sealed anew, as a save of those bytes.
    {
        SSaveHeader header;
        uiLoadImagePiece(&header, wrongCounts.data(), sizeof(header));
        header.Set<SSaveHeader::kScenario>(0);
        uiSaveImagePiece(wrongCounts.data(), &header, sizeof(header));
        SScenarioHeader scenario;
        uiLoadImagePiece(&scenario, wrongCounts.data() + 208, sizeof(scenario));
        scenario.Set<SScenarioHeader::kScenario>(0);
        uiSaveImagePiece(wrongCounts.data() + 208, &scenario, sizeof(scenario));
        testsupport::ResealSaveImage(wrongCounts.data());
    }
    const Bytes shortFile(other.begin(), other.begin() + 100'000);
    // A slot the list does not take shows as empty and cannot be chosen: the script's push finds no
    // save and the dialog is left; one the list takes but the load refuses shows the failure notice.
    struct SCase {
        const char* pszName;
        const Bytes* pFile;  // null: no file
        bool bListed;
    };
    const SCase cases[] = {{"no file", nullptr, false},
                           {"garbled header", &garbled, false},
                           {"damaged body", &damaged, false},
                           {"wrong counts", &wrongCounts, true},
                           {"short file", &shortFile, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        stdfs::remove(SlotFile(4));
        if (c.pFile != nullptr) {
            WriteHostBytes(SlotFile(4), *c.pFile);
        }
        PlayScenario(kOtherScenario);
        const Bytes before = GameDataBytes();
        plat::ResetRunScript();
        Script(-1, 4);
        SetLoadWord(1);
        ClearNarrationJournal();
        ClearCreatedMessages();
        inp_confirm_record::Clear();
        m_Watch = SFrameWatch{&m_Home, &m_Screen};

        EXPECT_FALSE(pGetGame()->bLoad(pMapWindow()));
        EXPECT_TRUE(GameDataBytes() == before);
        EXPECT_EQ(pGetGame()->byGetScenario(), kOtherScenario);
        EXPECT_EQ(pGetGame()->nGetLoadSlot(), 1);
        EXPECT_EQ(bNoticed(kLoadFailedMessage), c.bListed);
        EXPECT_TRUE(plat::bRunScriptRefused());
        // The map was covered while the choice was made, and is uncovered again.
        EXPECT_EQ(m_Watch.nMaxCover, CQuorScreenEffect::kLevelMax);
        EXPECT_EQ(m_Screen.pGetScreenEffect()->nGetNestCount(), 0);
    }
}

// From the strategy map: covered, and the pointer below the dialog (priority 0), while the load runs,
// uncovered after it; a load leaves the pointer to the loaded game's screens, which make it anew; no
// slot scripted is a cancel, which puts the pointer's priority back.
TEST_F(GameSaveFlowTest, LoadFromTheMapCoversItAndACancelLoadsNothing)
{
    PlayScenario(0);
    Script(7, 7);
    pGetGame()->bSave(0);
    SetLoadWord(0);
    pGetMouseCursorManager()->ChangeCursorPriority(kMapCursorPriority);
    m_Watch = SFrameWatch{&m_Home, &m_Screen};
    ASSERT_TRUE(pGetGame()->bLoad(pMapWindow()));
    EXPECT_EQ(m_Watch.nMaxCover, CQuorScreenEffect::kLevelMax);
    EXPECT_EQ(m_Screen.pGetScreenEffect()->nGetNestCount(), 0);
    EXPECT_EQ(m_Watch.uiMaxCursorPriority, 0u);
    EXPECT_EQ(pGetMouseCursorManager()->uiGetCursorPriority(), 0u);

    Script(-1, -1);
    SetLoadWord(2);
    ClearCreatedMessages();
    inp_confirm_record::Clear();
    const Bytes before = GameDataBytes();
    pGetMouseCursorManager()->ChangeCursorPriority(kMapCursorPriority);
    m_Watch = SFrameWatch{&m_Home, &m_Screen};
    m_Watch.bCancelDialogs = true;
    EXPECT_FALSE(pGetGame()->bLoad(pMapWindow()));
    EXPECT_EQ(pGetGame()->nGetLoadSlot(), 2);
    EXPECT_TRUE(GameDataBytes() == before);
    EXPECT_FALSE(bNoticed(kLoadFailedMessage));
    EXPECT_FALSE(plat::bRunScriptRefused());
    EXPECT_EQ(m_Screen.pGetScreenEffect()->nGetNestCount(), 0);
    EXPECT_EQ(m_Watch.uiMaxCursorPriority, 0u);
    EXPECT_EQ(pGetMouseCursorManager()->uiGetCursorPriority(), kMapCursorPriority);
}

// A failed save: the failure message, no system-data save, the run refused; the lock given back.
TEST_F(GameSaveFlowTest, FailedSaveSaysSoAndSavesNoSystemData)
{
    PlayScenario(0);
    pGetGame()->SetBGMVol(45);
    Script(8, -1);
    ClearCreatedMessages();
    inp_confirm_record::Clear();
    plat::SaveFaultFailStep(plat::SAVE_STEP_WRITE, 1, FS_STATUS_FULL);
    EXPECT_FALSE(pGetGame()->bSave(0));
    EXPECT_FALSE(stdfs::exists(SlotFile(8)));
    EXPECT_FALSE(stdfs::exists(SaveArea() / "SdataUx.vqx"));
    EXPECT_TRUE(bNoticed(kSaveFailedMessage));
    EXPECT_TRUE(plat::bRunScriptRefused());
    EXPECT_EQ(m_Home.uiGetLockCount(), 0u);
}

}  // namespace game_save_flow_test
