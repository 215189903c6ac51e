// The start-up load dialog: confirmation, the load through the wait window, and event routing.
#include "shell/savedata_load_dlg.h"

#include "gamedata/stand_in_journal.h"
#include "shell/save_wait_dlg.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/widgets/inp_confirm.h"

namespace savedata_load_dlg {

// The line's x in the view, where the snapshots rest.
constexpr int32_t kListOrigin = 0;

void PlaySe(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType)); }

}  // namespace savedata_load_dlg

void CSavedataLoadDlg::Open(uint32_t id, uint32_t priority)
{
    g_StandInJournal.Record("CSavedataLoadDlg::Open", static_cast<int32_t>(id), m_nLimit, m_nStartMenu);
    m_uiId = id;
    m_uiPriority = priority;
    m_bClosed = false;
    m_nResult = kResultCancel;
    m_View.Create(id + 1, priority + 1, savedata_load_dlg::kListOrigin);
    m_bOpen = true;
}

void CSavedataLoadDlg::EventHandle(const SEventRecord& event)
{
    if (!m_bOpen || m_bClosed) {
        return;
    }
    const uint32_t relative = event.uiId - m_View.uiGetId();
    m_View.EventHandle(SEventRecord{event.nType, relative});
    // Only a slot line's push loads: a tab's or a base button's push after a declined confirmation
    // keeps its own meaning.
    if (event.nType == SEventRecord::kTypePush && relative >= CSavedataLoadView::kSlotId &&
        relative <= CSavedataLoadView::kSlotIdLast && m_View.IsSelected() != 0) {
        EnterDecideButton();
    }
}

void CSavedataLoadDlg::EnterDecideButton()
{
    if (!m_bOpen || m_bClosed) {
        return;
    }
    // Without a chosen slot holding a save there is nothing to load: the decide does nothing (the
    // save service would read a slot out of range as slot 0).
    if (m_View.IsSelected() == 0) {
        return;
    }
    m_View.GetSelectedFile(m_nSelectedSlot);
    if (!bYesNoNarration(CreateMessage(CMsgArgs(kMsgConfirm)), nullptr)) {
        return;
    }
    SSaveLoadCmdParam param{};
    param.anWord[SSaveLoadCmdParam::kWordSave] = 0;
    param.anWord[SSaveLoadCmdParam::kWordStartMenu] = m_nStartMenu;
    param.anWord[SSaveLoadCmdParam::kWordSlot] = m_nSelectedSlot;
    CSaveWaitDlg wait;
    wait.Create(CSaveWaitDlg::kId, m_uiPriority + kWaitPriorityStep, nullptr, nullptr);
    wait.SetParam(param);
    wait.DoModal(nullptr);
    const bool bFailed = wait.nGetFailed() != 0;
    wait.Destroy();
    if (bFailed) {
        InpConfirm(CreateMessage(CMsgArgs(kMsgLoadFailed)), nullptr);
        savedata_load_dlg::PlaySe(kSeFailed);
        return;
    }
    savedata_load_dlg::PlaySe(kSeLoaded);
    m_nResult = kResultDecide;
    m_bClosed = true;
}

void CSavedataLoadDlg::EnterCancelButton()
{
    if (!m_bOpen || m_bClosed) {
        return;
    }
    m_nResult = kResultCancel;
    m_bClosed = true;
}
