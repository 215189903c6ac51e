// The new officer's edit: the officer edit view in its promoted mode over the editors' current
// officer (name, readings, voice), the dialog's own decide hidden and kept to the view's decide rule,
// the view's decide button ending the dialog.
#include "edit/creation/person_edit_view.h"
#include "modes/promotion/batteki_select.h"
#include "modes/promotion/batteki_util.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "ui/framework/input_script.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace {

constexpr int32_t kEdCaption = 63;
constexpr int32_t kEdHelpTopic = 432;
constexpr uint32_t kEdKeyGuide = CBattekiPersonEditDialog::kKeyGuide;

}  // namespace

CBattekiPersonEditDialog::~CBattekiPersonEditDialog() { DestroyView(); }

void CBattekiPersonEditDialog::Setup(ovra::IMemoryAllocator* allocator) {
    SQuorDialogParam param = batteki::DialogParam(allocator, 540, kEdCaption);
    Initialize(param);
    m_dwButtonFlags |= CQuorDialog::kDecide;
    m_eHelpId = static_cast<EHelpId>(kEdHelpTopic);
}

int32_t CBattekiPersonEditDialog::DoModal() {
    if (pGetParamAllocator() == nullptr) {
        Setup(nullptr);
    }
    // Without a player (the headless reader answers the waits, no input script plays) or memory the
    // officer keeps what he was given.
    if (mes_win_reader::isPlayerless() || pGetParamAllocator() == nullptr) {
        return 1;
    }
    input_script::ReachPoint(input_script::kPointChoice);
    CStrategyBaseCmdDialog2::DoModal(nullptr);
    return 1;
}

void CBattekiPersonEditDialog::CreateView() {
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* base = pcGetDialogView();
    if (allocator == nullptr || base == nullptr || m_pcView != nullptr) {
        return;
    }
    m_pcView = pNewWidgetObject<CPersonEditView>(allocator);
    if (m_pcView != nullptr) {
        m_pcView->m_nPromoted = 1;
        m_pcView->Create(kViewId, rGetParam().uiPriority + 1, CREGION(0, 0, 1024, 500), base, allocator);
    }
}

void CBattekiPersonEditDialog::DestroyView() {
    if (m_pcView == nullptr) {
        return;
    }
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    if (CView* base = pcGetDialogView(); base != nullptr && isChildView(*base, m_pcView)) {
        base->DelView(m_pcView);
    }
    m_pcView->Destroy();
    DeleteWidgetObject(m_pcView, allocator);
}

void CBattekiPersonEditDialog::Open() {
    g_WindowSystem.SetFocusView(this, 0);
    CreateBase();
    DrawKeyGuide(CreateMessage(CMsgArgs(kEdKeyGuide)));
    CreateView();
    CQuorDialog::CreateButton();
    SetVisibleDecideButton(0);
    CQuorDialog::Open();
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    if (m_pcView != nullptr) {
        m_pcView->UpdateUI();
        if (CQuorStrNarButton* decide = pcGetDecide()) {
            decide->SetPushable(m_pcView->UpdateDecideButton() ? 1 : 0);
        }
    }
    UpdateFocus(1);
}

void CBattekiPersonEditDialog::SetVisible(int32_t visible) {
    CQuorDialog::SetVisible(visible);
    SetVisibleDecideButton(0);
}

void CBattekiPersonEditDialog::EventHandle(SEventRecord& record) {
    if (record.nType == SEventRecord::kTypePush && m_pcView != nullptr) {
        const bool allowed = m_pcView->UpdateDecideButton();
        if (CQuorStrNarButton* decide = pcGetDecide()) {
            decide->SetPushable(allowed ? 1 : 0);
        }
        const CQuorStrNarButton* own = m_pcView->pcGetButton1(CPersonEditView::kDecide1);
        if (own != nullptr && own->uiGetId() == record.uiId) {
            EnterDecideButton();
        }
    }
    // The dialog has no cancel button, so the pad's B leaves it only by the view's decide; a cancel
    // record (the pointer's right button) ends it as the base cancel.
    if (record.nType == SEventRecord::kTypeRightUp) {
        EnterCancelButton();
    }
    CQuorDialog::EventHandle(record);
}

bool CBattekiPersonEditDialog::bAddToManager() {
    if (CView* base = pcGetDialogView(); base != nullptr && m_pcView != nullptr && !isChildView(*base, m_pcView)) {
        base->AddView(m_pcView);
    }
    if (m_pcView != nullptr) {
        m_pcView->bAddToManager();
    }
    return CQuorDialog::bAddToManager();
}

bool CBattekiPersonEditDialog::bRemoveFromManager() {
    ReleaseFocus();
    CQuorDialog::DeleteButton();
    DestroyView();
    return CQuorDialog::bRemoveFromManager();
}
