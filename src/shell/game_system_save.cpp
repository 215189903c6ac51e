// Saving the system data when the settings changed since they were last saved or loaded, and loading
// it at start-up (own file, else the base edition's, else the defaults) with the settings applied.
#include "shell/game_system_save.h"

#include "gamedata/game_system_data.h"
#include "shell/cafe_home_manager.h"
#include "shell/game_helpers.h"
#include "shell/game_system.h"
#include "shell/save_files.h"
#include "shell/save_job.h"
#include "shell/save_load.h"
#include "shell/view_loading.h"
#include "sound/sound_manager.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "ui/framework/window_system.h"

namespace {

// Messages: the system data is being saved / loaded; saving it failed.
constexpr uint32_t kMsgSaving = 5352;
constexpr uint32_t kMsgLoading = 5353;
constexpr uint32_t kMsgSystemSaveFailed = 5354;

// The lowest output ratio a loaded setting keeps; below it the full ratio is taken.
constexpr int32_t kOutputRatioMin = 85;
constexpr int32_t kOutputRatioFull = 100;

// The loaded settings put to use: the volumes, the screen's output ratio, and a battle direction the
// battles can show.
void ApplyLoadedSettings(CGame& game)
{
    sndmgrSetVolumeBGM(static_cast<int32_t>(game.uiGetBGMVol()), 0);
    sndmgrSetVolumeSE(static_cast<int32_t>(game.uiGetSEVol()));
    sndmgrSetVolumeVoiceSE(static_cast<int32_t>(game.uiGetVoiceVol()));
    if (game.nGetOutputRatio() < kOutputRatioMin) {
        game.SetOutputRatio(kOutputRatioFull);
    }
    g_WindowSystem.SetOutputRatio(game.nGetOutputRatio());
    // Simple direction has nothing to shorten under the full battle effect: the short tactics stand
    // for it.
    if (game.IsSimpleBtlDirection() != 0 && game.eGetBattleEffect() == BATTLE_EFFECT_FULL) {
        game.SetSimpleBtlDirection(0);
        game.SetBattleEffect(BATTLE_EFFECT_TINY_TACTICS);
    }
}

}  // namespace

void GameSystemSave(int32_t silent)
{
    const CHomeMenuLockScope lock;
    CGame& game = *pGetGame();
    // Compared before the screen's ratio is stored: a ratio changed only on the screen does not make
    // a save.
    if (CmpMem(game.pGetSystemData(), game.pGetPrevSystemData(), static_cast<int32_t>(CGameSystemData::kBytes)) == 0) {
        return;
    }
    game.SetOutputRatio(g_WindowSystem.nGetOutputRatio());
    g_SystemData.SetSysSave(game.pGetSystemData());
    CSaveLoad* service = CSaveLoad::pGetInstance();
    if (service == nullptr) {
        return;
    }
    CSaveJobNarration narration(silent != 0 || IsLoadingNow() != 0, kMsgSaving);
    const bool bWritten = bRunSaveLoadJob(*service, SLMODE_SYSTEM_SAVE, -1, SLFLAG_WRITTEN);
    narration.Close();
    if (bWritten) {
        game.SetSysDataOld(game.pGetSystemData());
    } else {
        // The last-saved copy keeps the old settings: the next call tries again.
        Narration(CreateMessage(CMsgArgs(kMsgSystemSaveFailed)), nullptr, 1, 0);
    }
}

bool bGameSystemLoad()
{
    CSaveLoad* service = CSaveLoad::pGetInstance();
    if (service == nullptr) {
        return false;
    }
    CSaveJobNarration narration(IsLoadingNow() != 0, kMsgLoading);
    // A missing or refused own file falls back to the base edition's.
    CGame& game = *pGetGame();
    if (!bRunSaveLoadJob(*service, SLMODE_SYSTEM_LOAD, -1, SLFLAG_READ) &&
        !bRunSaveLoadJob(*service, SLMODE_IMPORT_SYSTEM, -1, SLFLAG_READ)) {
        // The settings keep their defaults; the screen takes their ratio, or a first start would show
        // the ratio's slider at its lowest and save the screen's unset ratio as the setting.
        g_WindowSystem.SetOutputRatio(game.nGetOutputRatio());
        return false;
    }
    g_SystemData.GetSysLoad(game.pGetSystemData());
    ApplyLoadedSettings(game);
    narration.Close();
    // What was loaded counts as saved: it is not written back until a setting changes.
    game.SetSysDataOld(game.pGetSystemData());
    return true;
}
