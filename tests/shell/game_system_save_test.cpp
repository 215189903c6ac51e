// Saving and loading the system data through the save service: a save only when the settings differ
// from their last-saved copy (the screen's output ratio alone makes none), narrated unless quiet, under
// one HOME-menu lock; a failed write that keeps the old file and the old copy and says so; a load that
// falls back to the base edition's file and then to the defaults, and puts the loaded volumes, output
// ratio and battle direction to use.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "gamedata/game_system_data.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/system_data.h"
#include "shell/cafe_home_manager.h"
#include "shell/frame_pump.h"
#include "shell/game_helpers.h"
#include "shell/game_system.h"
#include "shell/game_system_save.h"
#include "shell/save_test_support.h"
#include "shell/view_loading.h"
#include "sound/sound_manager.h"
#include "support/made_messages.h"
#include "text/mes_transcript.h"
#include "text/mes_win.h"
#include "text/narration.h"
#include "ui/framework/window_system.h"

namespace game_system_save_test {

using save_test_support::Bytes;
using save_test_support::ReadHostBytes;
using save_test_support::WriteHostBytes;
namespace stdfs = std::filesystem;

// The numbered messages shown while saving and loading.
constexpr int32_t kSavingMessage = 5352;
constexpr int32_t kLoadingMessage = 5353;
constexpr int32_t kSaveFailedMessage = 5354;

using save_test_support::SLockWatch;
using save_test_support::uiShown;
using save_test_support::WatchLocks;
using made_messages::bNarrated;

// A system-data file: the identifier and the default settings, with edits.
template <class F>
Bytes SystemFile(F&& edit)
{
    CGameSystemData settings;
    settings.Reset();
    edit(settings);
    SSystemData image;
    image.Reset();
    image.SetSysSave(&settings);
    Bytes bytes(sizeof(SSystemData));
    image.Save(bytes.data());
    return bytes;
}

class GameSystemSaveTest : public save_test_support::CNarratedSaveFixture {
protected:
    void SetUp() override
    {
        CNarratedSaveFixture::SetUp();
        // Settings at their defaults, as last saved; the screen shows the same ratio.
        Game().pGetSystemData()->Reset();
        Game().SetSysDataOld(Game().pGetSystemData());
        g_WindowSystem.SetOutputRatio(Game().nGetOutputRatio());
    }

    static CGame& Game() { return *pGetGame(); }
    static bool bSettingsAsSaved()
    {
        return CmpMem(Game().pGetSystemData(), Game().pGetPrevSystemData(),
                      static_cast<int32_t>(CGameSystemData::kBytes)) == 0;
    }
    stdfs::path OwnFile() const { return SaveArea() / "SdataUx.vqx"; }
    stdfs::path BaseFile() const { return BaseArea() / "Sdata.vqx"; }
    // The settings the own file holds.
    CGameSystemData FileSettings() const
    {
        const Bytes bytes = ReadHostBytes(OwnFile());
        SSystemData image;
        EXPECT_TRUE(image.bLoad(bytes.data(), static_cast<uint32_t>(bytes.size())));
        CGameSystemData settings;
        image.GetSysLoad(&settings);
        return settings;
    }

};

// The HOME-menu lock is held while the job's frames are pumped and given back on every path.
TEST_F(GameSystemSaveTest, WritesOnlyWhenTheSettingsChangedSinceTheLastSave)
{
    SLockWatch watch{&m_Home};
    SetRenderSceneHook(&WatchLocks, &watch);

    // Unchanged settings, and a ratio changed only on the screen: nothing is written or stored.
    GameSystemSave(0);
    g_WindowSystem.SetOutputRatio(90);
    GameSystemSave(0);
    EXPECT_FALSE(stdfs::exists(OwnFile()));
    EXPECT_EQ(Game().nGetOutputRatio(), 100);
    EXPECT_EQ(uiShown(kSavingMessage), 0u);
    EXPECT_EQ(m_Home.uiGetLockCount(), 0u);

    // A changed setting writes the settings with the screen's ratio, narrated, under the lock.
    Game().SetBGMVol(40);
    GameSystemSave(0);
    ASSERT_TRUE(stdfs::exists(OwnFile()));
    EXPECT_EQ(FileSettings().nGet<CGameSystemData::kBGMVol>(), 40);
    EXPECT_EQ(FileSettings().nGet<CGameSystemData::kOutputRatio>(), 90);
    EXPECT_TRUE(bSettingsAsSaved());
    EXPECT_EQ(uiShown(kSavingMessage), 1u);
    EXPECT_FALSE(pGetMesWin()->IsOpen());
    EXPECT_EQ(watch.uiMaxLocks, 1u);
    EXPECT_EQ(m_Home.uiGetLockCount(), 0u);

    // Called again without a change: the file is not written again.
    stdfs::remove(OwnFile());
    GameSystemSave(0);
    EXPECT_FALSE(stdfs::exists(OwnFile()));
    EXPECT_EQ(uiShown(kSavingMessage), 1u);
}

TEST_F(GameSystemSaveTest, QuietSavesShowNoNarration)
{
    struct SCase {
        int32_t nSilent;
        bool bLoadingScreen;
        uint32_t uiNarrations;
    };
    const SCase cases[] = {{1, false, 0}, {0, true, 0}, {0, false, 1}};
    ASSERT_EQ(InitViewLoading(&m_Heap), 1);
    uint32_t volume = 10;
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "silent " << c.nSilent << ", loading screen " << c.bLoadingScreen);
        mes_transcript::Clear();
        pGetMesWin()->ResetRecord();
        if (c.bLoadingScreen) {
            OpenNowLoading(0);
        }
        Game().SetSEVol(++volume);
        GameSystemSave(c.nSilent);
        CloseNowLoading();
        EXPECT_EQ(FileSettings().nGet<CGameSystemData::kSEVol>(), static_cast<int32_t>(volume));
        EXPECT_EQ(uiShown(kSavingMessage), c.uiNarrations);
        EXPECT_EQ(pGetMesWin()->uiGetOpenCount(), c.uiNarrations);
    }
    TermViewLoading();
}

// A failed write keeps the file and the last-saved copy, says so, and the next call tries again.
TEST_F(GameSystemSaveTest, FailedWriteKeepsTheOldFileAndCopyAndTellsThePlayer)
{
    Game().SetVoiceVol(30);
    GameSystemSave(0);
    const Bytes before = ReadHostBytes(OwnFile());
    ASSERT_FALSE(before.empty());

    Game().SetVoiceVol(70);
    plat::SaveFaultFailStep(plat::SAVE_STEP_WRITE, 1, FS_STATUS_FULL);
    ClearNarrationJournal();
    GameSystemSave(0);
    EXPECT_TRUE(ReadHostBytes(OwnFile()) == before);
    EXPECT_FALSE(bSettingsAsSaved());
    EXPECT_EQ(Game().pGetPrevSystemData()->nGet<CGameSystemData::kVoiceVol>(), 30);
    EXPECT_TRUE(bNarrated(kSaveFailedMessage));
    EXPECT_EQ(m_Home.uiGetLockCount(), 0u);

    plat::SaveFaultClear();
    ClearNarrationJournal();
    GameSystemSave(0);
    EXPECT_EQ(FileSettings().nGet<CGameSystemData::kVoiceVol>(), 70);
    EXPECT_TRUE(bSettingsAsSaved());
    EXPECT_FALSE(bNarrated(kSaveFailedMessage));
}

// The own file, else the base edition's, else the defaults; what was loaded counts as saved.
TEST_F(GameSystemSaveTest, LoadFallsBackToTheBaseEditionThenToTheDefaults)
{
    const Bytes own = SystemFile([](CGameSystemData& s) { s.Set<CGameSystemData::kBGMVol>(11); });
    const Bytes base = SystemFile([](CGameSystemData& s) { s.Set<CGameSystemData::kBGMVol>(22); });
    Bytes wrongIdentifier = own;
    wrongIdentifier[0] ^= 0x20;
    struct SCase {
        const char* pszName;
        const Bytes* pOwn;   // null: no file
        const Bytes* pBase;  // null: no file
        bool bLoaded;
        uint32_t uiBGMVol;
    };
    const SCase cases[] = {
        {"own file", &own, &base, true, 11},
        {"own file missing", nullptr, &base, true, 22},
        {"own file of another title", &wrongIdentifier, &base, true, 22},
        {"neither", nullptr, nullptr, false, 100},
        {"base edition's of another title", nullptr, &wrongIdentifier, false, 100},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        stdfs::remove(OwnFile());
        stdfs::remove(BaseFile());
        if (c.pOwn != nullptr) {
            WriteHostBytes(OwnFile(), *c.pOwn);
        }
        if (c.pBase != nullptr) {
            WriteHostBytes(BaseFile(), *c.pBase);
        }
        Game().pGetSystemData()->Reset();
        Game().pGetPrevSystemData()->Reset();
        Game().pGetPrevSystemData()->Set<CGameSystemData::kBGMVol>(99);
        mes_transcript::Clear();
        pGetMesWin()->ResetRecord();
        // The screen's ratio before any setting reached it.
        g_WindowSystem.SetOutputRatio(0);

        EXPECT_EQ(bGameSystemLoad(), c.bLoaded);
        EXPECT_EQ(Game().uiGetBGMVol(), c.uiBGMVol);
        // Loaded or left at the defaults, the screen shows the settings' ratio.
        EXPECT_EQ(g_WindowSystem.nGetOutputRatio(), 100);
        EXPECT_EQ(bSettingsAsSaved(), c.bLoaded);
        EXPECT_EQ(uiShown(kLoadingMessage), 1u);
        EXPECT_FALSE(pGetMesWin()->IsOpen());
    }
}

// Loaded settings put to use: volumes to the sound manager, an output ratio below 85 raised to 100 and
// handed to the screen, simple direction without a short battle effect turned into short tactics.
TEST_F(GameSystemSaveTest, LoadAppliesVolumesRatioAndBattleDirection)
{
    struct SCase {
        int32_t nRatio;
        int32_t nSimple;
        EBattleEffect eEffect;
        int32_t nRatioAfter;
        int32_t nSimpleAfter;
        EBattleEffect eEffectAfter;
    };
    const SCase cases[] = {
        {80, 1, BATTLE_EFFECT_FULL, 100, 0, BATTLE_EFFECT_TINY_TACTICS},
        {84, 0, BATTLE_EFFECT_FULL, 100, 0, BATTLE_EFFECT_FULL},
        {85, 1, BATTLE_EFFECT_TINY_IKKIUCHI, 85, 1, BATTLE_EFFECT_TINY_IKKIUCHI},
        {100, 1, BATTLE_EFFECT_TINY_BOTH, 100, 1, BATTLE_EFFECT_TINY_BOTH},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.nRatio << ", simple " << c.nSimple << ", effect " << c.eEffect);
        WriteHostBytes(OwnFile(), SystemFile([&c](CGameSystemData& s) {
                           s.Set<CGameSystemData::kOutputRatio>(c.nRatio);
                           s.Set<CGameSystemData::kSimpleBtlDirection>(c.nSimple);
                           s.Set<CGameSystemData::kBattleEffect>(c.eEffect);
                           s.Set<CGameSystemData::kBGMVol>(31);
                           s.Set<CGameSystemData::kSEVol>(32);
                           s.Set<CGameSystemData::kVoiceVol>(33);
                       }));
        g_WindowSystem.SetOutputRatio(0);
        g_StandInJournal.Clear();

        ASSERT_TRUE(bGameSystemLoad());
        EXPECT_EQ(Game().nGetOutputRatio(), c.nRatioAfter);
        EXPECT_EQ(g_WindowSystem.nGetOutputRatio(), c.nRatioAfter);
        EXPECT_EQ(Game().IsSimpleBtlDirection(), c.nSimpleAfter);
        EXPECT_EQ(Game().eGetBattleEffect(), c.eEffectAfter);
        // The corrected settings are the last-saved copy: nothing to write back.
        EXPECT_TRUE(bSettingsAsSaved());
        const int32_t bgm = g_StandInJournal.nFind("sndmgrSetVolumeBGM");
        ASSERT_GE(bgm, 0);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(bgm))->anArg[0], 31);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(bgm))->anArg[1], 0);
        const int32_t se = g_StandInJournal.nFind("sndmgrSetVolumeSE");
        const int32_t voice = g_StandInJournal.nFind("sndmgrSetVolumeVoiceSE");
        ASSERT_GE(se, 0);
        ASSERT_GE(voice, 0);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(se))->anArg[0], 32);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(voice))->anArg[0], 33);
    }
}

TEST_F(GameSystemSaveTest, WithoutTheServiceNothingIsSavedOrLoaded)
{
    WriteHostBytes(OwnFile(), SystemFile([](CGameSystemData& s) { s.Set<CGameSystemData::kBGMVol>(11); }));
    CSaveLoad::DeleteInstance(pGetWorkAllocator());
    EXPECT_FALSE(bGameSystemLoad());
    EXPECT_EQ(Game().uiGetBGMVol(), 100u);
    Game().SetBGMVol(12);
    GameSystemSave(0);
    EXPECT_FALSE(bSettingsAsSaved());
    EXPECT_EQ(m_Home.uiGetLockCount(), 0u);
    EXPECT_EQ(uiShown(kSavingMessage), 0u);
    CSaveLoad::CreateInstance(pGetWorkAllocator());
}

}  // namespace game_system_save_test
