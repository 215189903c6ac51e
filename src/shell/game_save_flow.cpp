// The game's save and load commands: the save dialog run over the strategy screen, the load dialog
// run from the title or from the strategy screen. A host run script's slot drives the same dialogs
// as the player would: the slot's line pushed and the question answered yes.
#include <cstdio>

#include "platform/config/run_script.h"
#include "shell/cafe_home_manager.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/save_dlg.h"
#include "shell/save_load.h"
#include "shell/savedata_load_dlg.h"
#include "text/yes_no_narration.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/widgets/mouse_cursor_manager.h"

namespace {

// The dialogs' priority.
constexpr uint32_t kDialogPriority = 0x100000;

// The cover over the strategy map while a load is chosen there: full strength, faded in over 500 ms,
// below the load dialog; taken off over 2,500 and 2,000 ms after a load, over 500 ms after a cancel.
// The pointer goes below the dialog meanwhile (priority 0).
constexpr uint32_t kLoadCoverPriority = 0;
constexpr int32_t kLoadCoverInMs = 500;
constexpr int32_t kLoadCoverLoadedMs = 2500;
constexpr int32_t kLoadCoverLoadedOption = 2000;
constexpr int32_t kLoadCoverCancelMs = 500;
constexpr uint32_t kLoadCursorPriority = 0;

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
    CSaveDlg::FindSaveFiles();
    CSaveDlg dialog;
    SQuorDialogParam param = CSaveDlg::UsualParam(kDialogPriority);
    dialog.Initialize(param);
    // A scripted slot: its line pushed on the dialog's first frame, an overwrite answered yes, then
    // the cancel, the dialog's only way out.
    const int32_t slot = plat::GetRunScript().nSaveSlot;
    if (slot >= 0) {
        if (CSaveDlg::isExisting(slot)) {
            yes_no_script::PushAnswer(true);
        }
        dialog.SetScriptedSlot(slot);
    }
    const int32_t result = dialog.DoModal(nullptr);
    if (slot >= 0 && !dialog.isSaved()) {
        RefuseScriptedSlot("save into", slot);
    }
    return result != 0;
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

    CSavedataLoadDlg dialog;
    SQuorDialogParam param = CSavedataLoadDlg::UsualParam(kDialogPriority);
    dialog.Initialize(param);
    if (parent != nullptr) {
        dialog.SetLimit(1);
        dialog.SetIsStartMenu(0);
    } else {
        dialog.SetIsStartMenu(1);
    }
    // A scripted slot: its line pushed on the dialog's first frame and the question answered yes.
    const int32_t slot = plat::GetRunScript().nLoadSlot;
    if (slot >= 0) {
        yes_no_script::PushAnswer(true);
        dialog.SetScriptedSlot(slot);
    }
    const bool bLoaded = dialog.DoModal(parent) == CSavedataLoadDlg::kResultDecide;
    if (bLoaded) {
        m_nLoadSlot = dialog.GetSelectedLoadFile();
    } else if (slot >= 0) {
        RefuseScriptedSlot("load", slot);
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
