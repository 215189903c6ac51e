// The game's save and load commands. Until the save dialog, its wait window and the load dialog
// exist, each command runs its job without them: the slot is the host run script's answer, and the
// job runs as the wait window runs it.
#include <cstdio>

#include "platform/config/run_script.h"
#include "shell/cafe_home_manager.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/game_system_save.h"
#include "shell/save_job.h"
#include "shell/save_load.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/widgets/mouse_cursor_manager.h"

namespace {

// Messages: a game slot could not be saved / loaded.
constexpr uint32_t kMsgGameSaveFailed = 7277;
constexpr uint32_t kMsgGameLoadFailed = 7276;

// The cover over the strategy map while a load is chosen there: full strength, faded in over 500 ms,
// below the load dialog; taken off over 2,500 and 2,000 ms after a load, over 500 ms after a cancel.
// The pointer goes below the dialog meanwhile (priority 0).
constexpr uint32_t kLoadCoverPriority = 0;
constexpr int32_t kLoadCoverInMs = 500;
constexpr int32_t kLoadCoverLoadedMs = 2500;
constexpr int32_t kLoadCoverLoadedOption = 2000;
constexpr int32_t kLoadCoverCancelMs = 500;
constexpr uint32_t kLoadCursorPriority = 0;

// Shows a numbered message as a narration and waits for the player.
void NarrateMessage(uint32_t number)
{
    Narration(CreateMessage(CMsgArgs(number)), nullptr, 1, 0);
}

// One job of the service for a game slot; false without a service.
bool bRunSlotJob(E_SAVELOAD_MODE mode, int32_t slot, E_SAVELOAD_FLAG success)
{
    CSaveLoad* service = CSaveLoad::pGetInstance();
    return service != nullptr && bRunSaveLoadJob(*service, mode, slot, success);
}

// A scripted slot the game could not take: the run is refused (one line on standard error).
void RefuseScriptedSlot(const char* what, int32_t slot)
{
    char why[64];
    std::snprintf(why, sizeof(why), "cannot %s save slot %d", what, static_cast<int>(slot));
    plat::RunScriptRefuse(why);
}

}  // namespace

bool CGame::bSave(int32_t refuse)
{
    const CHomeMenuLockScope lock;
    if (refuse != 0) {
        return false;
    }
    // The dialog's one save: into the scripted slot, if any.
    const int32_t slot = plat::GetRunScript().nSaveSlot;
    bool bSaved = false;
    if (slot >= 0) {
        bSaved = bRunSlotJob(SLMODE_GAME_SAVE, slot, SLFLAG_WRITTEN);
        if (!bSaved) {
            NarrateMessage(kMsgGameSaveFailed);
            RefuseScriptedSlot("save into", slot);
        }
    }
    // The dialog's cancel, its only way out: the system data follows a successful save.
    if (bSaved) {
        GameSystemSave(0);
    }
    return false;
}

bool CGame::bLoad(CWindow* parent)
{
    // The word holds the slot last loaded, 0..14; anything else is no slot to start from.
    if (static_cast<uint32_t>(m_nLoadSlot) >= static_cast<uint32_t>(CSaveLoad::kSlotNum)) {
        return false;
    }
    // From the strategy map the pointer goes below the dialog and the map is covered while the choice
    // is made; the title is left alone.
    CQuorScreenEffect* cover = nullptr;
    CMouseCursorManager* cursor = parent != nullptr ? pGetMouseCursorManager() : nullptr;
    const uint32_t cursorPriority = cursor != nullptr ? cursor->uiGetCursorPriority() : 0;
    if (cursor != nullptr) {
        cursor->ChangeCursorPriority(kLoadCursorPriority);
    }
    if (parent != nullptr) {
        if (CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen()) {
            cover = screen->pGetScreenEffect();
            cover->bBeginEffect(kLoadCoverPriority, CQuorScreenEffect::kLevelMax, static_cast<EFFECT_TYPE>(0), 0,
                                kLoadCoverInMs, 0);
            while (!CQuorSpriteScreenManager::isActiveEffectAtLevel(CQuorScreenEffect::kLevelMax)) {
                DefaultRenderScene();
            }
        }
    }

    // The dialog's choice: the scripted slot; none is a cancel.
    const int32_t slot = plat::GetRunScript().nLoadSlot;
    bool bLoaded = false;
    if (slot >= 0) {
        bLoaded = bRunSlotJob(SLMODE_GAME_LOAD, slot, SLFLAG_READ);
        if (bLoaded) {
            m_nLoadSlot = slot;
        } else {
            NarrateMessage(kMsgGameLoadFailed);
            RefuseScriptedSlot("load", slot);
        }
    }

    // A load goes on to the loaded game, whose strategy screens make the pointer anew; a cancel puts
    // it back where it was.
    if (cursor != nullptr && !bLoaded) {
        cursor->ChangeCursorPriority(cursorPriority);
    }
    if (cover != nullptr) {
        if (bLoaded) {
            cover->bEndEffect(kLoadCoverLoadedMs, kLoadCoverLoadedOption, 0);
        } else {
            cover->bEndEffect(kLoadCoverCancelMs, 0, 0);
        }
    }
    return bLoaded;
}
