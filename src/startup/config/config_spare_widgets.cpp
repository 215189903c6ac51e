// The configuration module's spare widgets: the slider with a sound preview and the sub-command dialog
// run over the configuration dialog.
#include "startup/config/config_spare_widgets.h"

#include "sound/sound_manager.h"
#include "startup/config/startup_configuration_dlg.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"

// ======== the slider ========

void CConfigSliderView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                               ovra::IMemoryAllocator* allocator)
{
    CSliderView::Create(id, priority, region, parent, allocator);
    PushSEClear(1);
}

void CConfigSliderView::PushSEClear(int32_t /*all*/) {}

void CConfigSliderView::ChangePushSE(eSE_ID sound)
{
    PushSEClear(1);
    m_nPreview = 1;
    m_nSound = static_cast<int32_t>(sound);
}

// The sound number picks the branch: 206 counts as an effect, 207 as a voice. The volume is set
// before the sound starts, so the player hears the new value. It is the sound manager's own volume
// that changes, and nothing in this class puts the former one back.
void CConfigSliderView::Preview()
{
    const int32_t value = static_cast<int32_t>(dwGetValue());
    if (m_nSound < kFirstVoice) {
        sndmgrStopAllSE(0);
        sndmgrSetVolumeSE(value);
    } else {
        sndmgrStopAllVoiceSE(0);
        sndmgrSetVolumeVoiceSE(value);
    }
    if (!sndmgrIsPlayingSE(m_nSound)) {
        PlayDialogSE(m_nSound);
    }
}

void CConfigSliderView::EventHandle(SEventRecord& record)
{
    // The base runs first, so Preview reads the value as the base has left it.
    CSliderView::EventHandle(record);
    // A push from one of the slider's buttons; the slider's own click is the pointer's, heard on the
    // press already.
    if (record.nType == SEventRecord::kTypePush && record.uiId != uiGetId() && m_nPreview != 0) {
        Preview();
    }
    CSliderView::Update();
}

void CConfigSliderView::OnMouseMove(EVENT_DATA* event) { CSliderView::OnMouseMove(event); }

void CConfigSliderView::OnMouseLeftDown(EVENT_DATA* event)
{
    CSliderView::OnMouseLeftDown(event);
    if (m_nPreview != 0) {
        // Taken after the base has handled the press. If the press moves the value from 40 to 60,
        // 60 is heard here and kept; a release at 60 is then silent, while a drag on to 75 is
        // heard again on release.
        m_nValueAtPress = static_cast<int32_t>(dwGetValue());
        Preview();
    }
}

void CConfigSliderView::OnMouseLeftUp(EVENT_DATA* event)
{
    CSliderView::OnMouseLeftUp(event);
    if (event == nullptr || !isInViewAbs(event->ptPos) || m_nPreview == 0) {
        return;
    }
    const CImageSprite* part = pGetSprite(SPRITE_FOCUS);
    if (part == nullptr) {
        return;
    }
    const CNPOINT corner = part->ptGetAreaPosAbs();
    const CREGION area(corner.x, corner.y, part->rcGetArea().width, part->rcGetArea().height);
    const CNPOINT& at = event->ptPos;
    // The right and bottom edges are outside: with x 100 and width 20, 100 to 119 count and 120
    // does not.
    const bool inside = at.x >= area.x && at.x < area.x + area.width && at.y >= area.y && at.y < area.y + area.height;
    if (inside && static_cast<int32_t>(dwGetValue()) != m_nValueAtPress) {
        Preview();
    }
}

// ======== the sub-command dialog ========

int32_t CStratupSubCommandDialog::DoModal(CView* parent)
{
    // The cast gives null for a null parent as well as for another kind of window, and both skip
    // the button changes.
    auto* config = dynamic_cast<CStartupConfigurationDlg*>(parent);
    if (config != nullptr) {
        if (CStartupConfigurationView* view = config->GetConfigView()) {
            view->SetVisible(0);
        }
        config->ChangeButton(static_cast<E_DECIDEBTN>(-1), static_cast<E_CANCELBTN>(0), static_cast<E_THIRDBTN>(-1));
        config->SetVisibleBaseButton(1);
        config->SetVisibleBaseHelp(0);
        // Read after ChangeButton, so the region kept is the one the cancel button has in the
        // single-button arrangement.
        if (const CQuorNarButton* cancel = config->pcGetCancel()) {
            m_rgSaved = cancel->rcGetArea();
        }
    }
    Open();
    g_InpEvent.dwInpEvent(1);
    Close();
    if (config != nullptr) {
        // The former kinds are not saved; 0 and 0 are the ones ChangeConfig opens the dialog with.
        config->ChangeButton(static_cast<E_DECIDEBTN>(0), static_cast<E_CANCELBTN>(0), static_cast<E_THIRDBTN>(-1));
        config->SetVisibleBaseHelp(1);
    }
    if (parent != nullptr) {
        parent->SetVisible(1);
    }
    return m_nResult;
}
