// The game configuration dialog and ChangeConfig: the working copy filled on opening, the view made
// and destroyed with the dialog, decide and cancel, the key guide of the battle-operation row and its
// explanation picture.
#include "startup/config/startup_configuration_dlg.h"

#include "core/fs/input_stream.h"
#include "shell/cafe_cache_manager.h"
#include "startup/newgame/newgame_view_parts.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/control_explanation.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/widget_alloc.h"

namespace startup_configuration_dlg {

constexpr uint32_t kDecideSound = 1;
constexpr uint32_t kCancelSound = 3;
// The view's place in the dialog.
constexpr CREGION kViewRegion{0, 0, 1024, 583};

bool isOwnBackground(E_CONFIG_MODE mode)
{
    return mode == CONFIG_MODE_STRATEGY || mode == CONFIG_MODE_SPARE_4 || mode == CONFIG_MODE_BATTLE ||
           mode == CONFIG_MODE_CAMPAIGN || mode == CONFIG_MODE_CAMPAIGN_BATTLE;
}

}  // namespace startup_configuration_dlg

using namespace startup_configuration_dlg;

CStartupConfigurationDlg::~CStartupConfigurationDlg() { DeleteConfigEditView(); }

// Call this before Open: Open reads the mode for the working copy's in-game flag, and the view
// takes it when it is made. A later call changes the frame flag but not a view that exists. The
// flag is set or cleared by its own bit, so the other frame flags survive.
void CStartupConfigurationDlg::SetMode(E_CONFIG_MODE mode)
{
    m_eMode = mode;
    if (isOwnBackground(mode)) {
        m_dwFrameFlags |= kFlagPlain3044;
    } else {
        m_dwFrameFlags &= ~kFlagPlain3044;
    }
}

uint32_t CStartupConfigurationDlg::uiExplainPicture(int32_t padType, int32_t operation)
{
    return control_explanation::uiPicture(padType, operation);
}

void CStartupConfigurationDlg::CreateConfigEditView()
{
    if (m_pcView != nullptr) {
        return;
    }
    m_pcView = pNewWidgetObject<CStartupConfigurationView>(pGetAllocator());
    if (m_pcView == nullptr) {
        return;
    }
    // The mode and the start tab have to be set before Create, which decides from them which pages
    // get controls and which tab is chosen first.
    m_pcView->SetMode(m_eMode);
    if (m_nSystemPageStart != 0) {
        m_pcView->SetStartTab(CStartupConfigurationView::TAB_SYSTEM);
    }
    // The base view is the parent, and the view finds this dialog as its parent's parent. Another
    // level in between would leave the view without its dialog, and so without focus frames.
    m_pcView->Create(uiGetChildIdBase() + 1, uiGetPriority() + 1, kViewRegion, pcGetBaseView(), pGetAllocator());
}

void CStartupConfigurationDlg::DeleteConfigEditView() { DeleteContentView(m_pcView); }

void CStartupConfigurationDlg::Open()
{
    // The working copy is filled before the view is made, because the controls take their starting
    // values from it. Strategy and battle count as inside a running game; the campaign modes pass
    // 0.
    g_ConfigEditManager.Init(m_eMode == CONFIG_MODE_STRATEGY || m_eMode == CONFIG_MODE_BATTLE ? 1 : 0);
    m_eHelpId = static_cast<EHelpId>(kHelpTopic);
    CreateBase();
    CreateButton();
    CreateConfigEditView();
    SetTitle(static_cast<E_DLGCAPTION>(kCaption), 0);
    // The frame's open: the caption pushed and the window opened.
    CStartupBaseDialog::Open();
    InitializeFocus(m_pcView, nullptr, 1);
    UpdateFocus(1);
    DrawGuide(kKeyGuide);
}

void CStartupConfigurationDlg::DrawGuide(uint32_t message)
{
    m_uiKeyGuide = message;
    DrawKeyGuide(newgame_parts::pszMessage(static_cast<int32_t>(message)));
}

void CStartupConfigurationDlg::Close()
{
    // The focus is released even when the dialog is not open, ahead of the early return.
    ReleaseFocus();
    if (!isOpen()) {
        return;
    }
    // The frame's close: the caption, the modal view, its sprites, the window and the background;
    // this dialog loaded no part group of its own.
    CStartupBaseDialog::Close();
}

bool CStartupConfigurationDlg::bAddToManager()
{
    AddContentView(m_pcView);
    return CStartupBaseDialog::bAddToManager();
}

bool CStartupConfigurationDlg::bRemoveFromManager()
{
    DeleteConfigEditView();
    DeleteButton();
    return CStartupBaseDialog::bRemoveFromManager();
}

void CStartupConfigurationDlg::EventHandle(SEventRecord& record)
{
    // The view raises the flag when the focus enters or leaves the battle-operation row, and it is
    // picked up on the next event that reaches the dialog. Clearing it first gives one redraw for
    // one change.
    if (m_pcView != nullptr && m_pcView->isKeyGuideChanged() != 0) {
        m_pcView->ClearKeyGuideChanged();
        DrawGuide(m_pcView->isBtlOpeFocus() != 0 ? kKeyGuideBtlOpe : kKeyGuide);
    }
    CStartupBaseDialog::EventHandle(record);
}

int32_t CStartupConfigurationDlg::on_rr_up(EVENT_DATA* /*event*/)
{
    PlayDialogSE(kDecideSound);
    EnterDecideButton();
    return 0;
}

int32_t CStartupConfigurationDlg::on_rl_up(EVENT_DATA* /*event*/)
{
    // ShowExplanation uses the view without testing it, so this test has to stay in front of the
    // call.
    if (m_pcView != nullptr && m_pcView->isBtlOpeFocus() != 0) {
        ShowExplanation();
    }
    return 0;
}

void CStartupConfigurationDlg::EnterDecideButton()
{
    if (m_pcView != nullptr) {
        // The controls are read into the copy before Update commits it; the other way round the
        // values from the opening would be committed.
        m_pcView->UpdateEditMGR();
    }
    g_ConfigEditManager.Update();
    CStartupBaseDialog::EnterDecideButton();
}

void CStartupConfigurationDlg::EnterCancelButton()
{
    // ResetVolume changes the copy alone, so the three volumes are then handed to the sound
    // manager from it. Other edited fields are left as they are, since without Update they are not
    // committed and the next Open fills the copy again.
    g_ConfigEditManager.ResetVolume();
    sndmgrSetVolumeBGM(g_ConfigEditManager.nGet(CONFIG_FIELD_BGM_VOLUME), 0);
    sndmgrSetVolumeSE(g_ConfigEditManager.nGet(CONFIG_FIELD_SE_VOLUME));
    sndmgrSetVolumeVoiceSE(g_ConfigEditManager.nGet(CONFIG_FIELD_VOICE_VOLUME));
    // The slider applies the picture size to the window system while it is being moved, so a
    // cancel has to undo it there. The game object gets the size on decide and needs nothing here.
    g_WindowSystem.SetOutputRatio(g_ConfigEditManager.nGet(CONFIG_FIELD_OUTPUT_RATIO_AT_OPEN));
    CStartupBaseDialog::EnterCancelButton();
}

// The explanation of the battle operation highlighted, over the whole screen until decide or cancel;
// a picture that cannot be had leaves the screen empty for the same wait.
void CStartupConfigurationDlg::ShowExplanation()
{
    PlayDialogSE(kDecideSound);
    // The operation is the value highlighted in the view, which need not be the one in the working
    // copy.
    const uint32_t picture = uiExplainPicture(CAFEPAD_GetEnablePadType(), m_pcView->nGetBtlOpeShown());
    m_uiLastExplain = picture;
    ++m_uiExplainShown;
    control_explanation::Show(pGetAllocator(), picture);
    PlayDialogSE(kCancelSound);
}

int32_t ChangeConfig(ESTARTUP_STATUS /*status*/, E_CONFIG_MODE mode, ovra::IMemoryAllocator* allocator, CWindow* parent)
{
    CStartupConfigurationDlg dialog;
    SQuorDialogParam param;
    param.pAllocator = pWidgetAllocator(allocator);
    param.rgRequest = CREGION(0, 0, 1024, 420);
    param.rgBase = CREGION(0, 0, 1024, 576);
    param.uiPriority = 0x50000;
    param.uiDialogId = 0x10000;
    dialog.Initialize(param);
    dialog.SetMode(mode);
    // The buttons are added to the flags with an or, which keeps the background bit SetMode has
    // just chosen.
    dialog.m_dwFrameFlags |= CStartupBaseDialog::kFlagDecide | CStartupBaseDialog::kFlagCancel;
    dialog.m_eDecideKind = static_cast<CStartupBaseDialog::E_DECIDEBTN>(0);
    dialog.m_eCancelKind = static_cast<CStartupBaseDialog::E_CANCELBTN>(0);
    return dialog.DoModal(parent) != 0 ? kConfigDecided : kConfigCancelled;
}
