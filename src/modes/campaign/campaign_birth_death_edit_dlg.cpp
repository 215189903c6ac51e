// The birth and death dialog of the training screen over the officer editor's years view.
#include "modes/campaign/campaign_birth_death_edit_dlg.h"

#include "edit/creation/birth_death_edit_view.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

// Only stores the years; the view that edits them is built in Open.
CCampaignBirthDeathEditDlg::CCampaignBirthDeathEditDlg(int32_t birth, int32_t death) : m_nBirth(birth), m_nDeath(death)
{
    m_eHelpId = static_cast<EHelpId>(kHelpTopic);
}

// Covers a dialog destroyed without bRemoveFromManager having run.
CCampaignBirthDeathEditDlg::~CCampaignBirthDeathEditDlg() { DeleteBirthDeathEditView(); }

void CCampaignBirthDeathEditDlg::Open()
{
    CQuorDialog::CreateBase();
    CreateButton();
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    m_pcView = pNewWidgetObject<CBirthDeathEditView>(allocator);
    if (m_pcView != nullptr) {
        const CREGION& area = rcGetDialogRegion();
        // Centres the view in the dialog region: in a 1280 by 720 area it starts at 278, 140.
        const CREGION place((area.width - kViewWidth) / 2, (area.height - kViewHeight) / 2, kViewWidth, kViewHeight);
        m_pcView->SetExternalValues(1);
        m_pcView->SetFocusDialog(this);
        m_pcView->Create(rGetParam().uiDialogId + kViewIdOffset, rGetParam().uiPriority + 1, place, pcGetDialogView(),
                         allocator, 0);
    }
    CQuorDialog::Open();
    if (m_pcView != nullptr && m_pcView->pcGetSlider(0) != nullptr) {
        g_WindowSystem.SetFocusView(reinterpret_cast<CView*>(m_pcView->pcGetSlider(0)), 0);
    }
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    UpdateFocus(1);
    DrawKeyGuide(CreateMessage(CMsgArgs(kMsgKeyGuide)));
    PostOpen();
}

void CCampaignBirthDeathEditDlg::PostOpen()
{
    if (m_pcView == nullptr) {
        return;
    }
    // Hidden while the years change and shown again after the refresh. Both values are set before
    // SetSliderValue is called.
    m_pcView->SetVisible(0);
    m_pcView->SetBirthYear(m_nBirth);
    // The span counts both the birth and the death year: 1534 to 1582 is 49.
    m_pcView->SetLifeSpan(m_nDeath - m_nBirth + 1);
    m_pcView->SetSliderValue();
    m_pcView->RefreshData();
    m_pcView->SetVisible(1);
}

// Without a view, the years passed to the constructor stay as the result.
void CCampaignBirthDeathEditDlg::SetData()
{
    if (m_pcView == nullptr) {
        return;
    }
    m_nBirth = m_pcView->nGetBirthYear();
    // Uses the birth year just stored, so it must follow that assignment: 1534 with a span of 49
    // gives 1582.
    m_nDeath = m_nBirth + m_pcView->nGetLifeSpan() - 1;
}

int32_t CCampaignBirthDeathEditDlg::on_rr_up(EVENT_DATA* /*event*/)
{
    // The years are copied before the decision is entered, so the getters already return the
    // edited values when it is handled.
    SetData();
    EnterDecideButton();
    return 0;
}

int32_t CCampaignBirthDeathEditDlg::on_rd_up(EVENT_DATA* /*event*/)
{
    CQuorNarButton* cancel = pcGetCancel();
    // The key follows the button's state: with no cancel button, or one that can't be pushed, it
    // does nothing.
    if (cancel != nullptr && (cancel->dwGetFlag() & CButton::kFlagPushable) != 0) {
        EnterCancelButton();
    }
    return 0;
}

// Doesn't call SetData, so edits still in the view are not copied into the two years.
void CCampaignBirthDeathEditDlg::EnterCancelButton()
{
    SetResult(0);
    CInpEvent::s_bCancel = 1;
}

void CCampaignBirthDeathEditDlg::EventHandle(SEventRecord& record)
{
    // Deactivation is dropped here and never reaches the base dialog.
    if (record.nType == SEventRecord::kTypeDeactivate) {
        return;
    }
    if (record.nType == SEventRecord::kTypeRightUp) {
        // The event still goes on to the base handler after the cancel.
        EnterCancelButton();
    }
    CQuorDialog::EventHandle(record);
}

bool CCampaignBirthDeathEditDlg::bAddToManager()
{
    CQuorDialogView* base = pcGetDialogView();
    // The child checks keep a repeated call from adding the same view twice.
    if (base != nullptr && !isChildView(*this, base)) {
        AddView(base);
    }
    if (base != nullptr && m_pcView != nullptr && !isChildView(*base, m_pcView)) {
        base->AddView(m_pcView);
    }
    return CQuorDialog::bAddToManager();
}

void CCampaignBirthDeathEditDlg::DeleteBirthDeathEditView()
{
    if (m_pcView == nullptr) {
        return;
    }
    m_pcView->Destroy();
    // The view is taken off its parent before it is freed, so the parent isn't left pointing at a
    // deleted child.
    if (CView* parent = m_pcView->pcGetParentView()) {
        parent->DelView(m_pcView);
    }
    DeleteWidgetObject(m_pcView, pGetParamAllocator());
}

bool CCampaignBirthDeathEditDlg::bRemoveFromManager()
{
    // Focus is released while the views still exist, then the view and button are deleted before
    // the base removal.
    ReleaseFocus();
    DeleteBirthDeathEditView();
    DeleteButton();
    return CQuorDialog::bRemoveFromManager();
}
