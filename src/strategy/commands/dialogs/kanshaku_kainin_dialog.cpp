// The dismissal dialog: the offered rank holders in an officer image list, the count of the chosen,
// select-all and the officer list, and decide enabled once someone is chosen.
#include "strategy/commands/dialogs/kanshaku_kainin_dialog.h"

#include <algorithm>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "params/param_person.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/dialogs/cmd_dialog_key_guide.h"
#include "strategy/commands/dialogs/facility_dialog_parts.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_typed.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace kanshaku_kainin_dialog_cpp {

// Lets the player mark any number of the offered officers and keeps the choice in m_aeChoice.
// SetPerson has to fill the rows before Open builds the image list on them. The selection flags in
// m_aRows are the shared state: the image list, the officer list and select-all work on them, and
// UpdateAll derives from them the chosen officers, the count shown, the key guide and whether
// decide can be pushed. Whatever changes a selection must therefore be followed by UpdateAll.
constexpr uint32_t kMsgKeyGuide = 7119;
constexpr uint32_t kMsgNobody = 5005;
// Added to the dialog's own priority for the officer list opened over it; the dialog's children
// use an offset of 2.
constexpr int32_t kFontSize = 20;
constexpr int32_t kListPriority = 4096;
// The officers' list opens with the dismissal's related tab first.
constexpr int32_t kRelatedTabOfficers = 24;
// The list spans x 24 to 1000. The count plate starts at the same left edge, and the key guide
// ends at the same right edge (802 + 198).
constexpr CREGION kListRegion{24, 57, 976, 136};
constexpr CParamView2::SLayoutParamBase kViewRegion{24, 15, 260, 36};
constexpr CREGION kKeyGuideRegion{802, 15, 198, 36};
// "対象武将", "㌔一覧 ㌧全選択", "㌔一覧 ㌧全解除".
constexpr char kCaption[] = "\x91\xce\x8f\xdb\x95\x90\x8f\xab";

}  // namespace kanshaku_kainin_dialog_cpp

using namespace kanshaku_kainin_dialog_cpp;

// The buttons are not dropped here, only in bRemoveFromManager.
CKanshakuKaininDialog::~CKanshakuKaininDialog() {
    DeleteSprite();
    DeleteParam();
}

// Replaces the offer and clears the choice. A null list counts as empty, and a count of 1,600 is
// cut to 1,500.
void CKanshakuKaininDialog::SetPerson(const EPerson* officers, int32_t count) {
    m_nOffered = officers != nullptr ? std::clamp(count, 0, kPersonMax) : 0;
    std::copy(officers, officers + m_nOffered, m_aeOffered);
    m_nChoice = 0;
    // One row for every offered officer that exists.
    m_nRows = facility_dialog_parts::nFillOfficerRows(m_aeOffered, m_nOffered, m_aRows);
}

// An index out of range selects nothing, but the display is still refreshed.
void CKanshakuKaininDialog::SelectRow(int32_t i, bool selected) {
    if (i >= 0 && i < m_nRows) {
        m_aRows[i].SetSelected(selected);
    }
    UpdateAll();
}

// The base comes first because the children are attached to the dialog's view; focus comes last
// because it needs the list and the buttons.
void CKanshakuKaininDialog::Open() {
    CreateBase();
    CreateButton();
    CreateParam();
    CreateSprite();
    m_pcImageList = facility_dialog_parts::pNewOfficerImageList(rGetParam().uiPriority + 2, kListRegion, m_nRows,
                                                                static_cast<uint32_t>(kPersonMax), m_aRows, 3,
                                                                pcGetDialogView(), pAllocator(), m_ListCtrl);
    CQuorDialog::Open();
    UpdateAll();
    DrawKeyGuide(strDialogMessage(kMsgKeyGuide));
    CView* decide = pcGetDecide();
    // The list may be missing. Its pad link and initial focus are then skipped, and decide is
    // registered with null neighbours in its place.
    if (m_pcImageList != nullptr) {
        AddPadInfo(m_pcImageList, decide, decide, nullptr, nullptr, 0, 0, 0, 0, 0);
    }
    AddPadInfo(decide, m_pcImageList, m_pcImageList, nullptr, pcGetCancel(), 0, 0, 0, 0, 0);
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    if (m_pcImageList != nullptr) {
        g_WindowSystem.SetFocusView(m_pcImageList, 0);
    }
    UpdateFocus(1);
}

// Focus is given up while the dialog is still open, before the base closes it.
void CKanshakuKaininDialog::Close() {
    ReleaseFocus();
    CQuorDialog::Close();
}

// Without an allocator or view the plate stays null, which the other methods check before use.
void CKanshakuKaininDialog::CreateParam() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    m_pcView = pNewWidgetObject<CParamView2>(allocator);
    if (m_pcView != nullptr) {
        // The value column is 260 - 128 = 132 wide from 120, so it ends at 252, 8 short of the
        // plate's edge like the caption's margin on the left.
        const CParamView2::SLayoutParam layout{8, 110, TEXT_LOCATE_LEFT, 120, kViewRegion.w - 128, TEXT_LOCATE_RIGHT,
                                               CParamView2::kStylePlate68};
        m_pcView->Create(rGetParam().uiDialogId + 0x100, rGetParam().uiPriority + 2, &kViewRegion, &layout, view,
                         allocator, kFontSize);
        m_pcView->set_left(kCaption);
    }
}

void CKanshakuKaininDialog::DeleteParam() { DropDialogChild(m_pcView, pAllocator()); }

// The key guide is created empty of state; UpdateAll sets its text from the selection.
void CKanshakuKaininDialog::CreateSprite() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    if (allocator == nullptr || pcGetDialogView() == nullptr) {
        return;
    }
    m_pcKeyGuide =
        cmd_dialog_key_guide::pcCreate(kKeyGuideRegion, rGetParam().uiPriority + 2, pcGetDialogView(), allocator);
}

// Runs from bRemoveFromManager and again from the destructor, so the key guide pointer is cleared
// after deletion.
void CKanshakuKaininDialog::DeleteSprite() {
    facility_dialog_parts::DropCandidateList(m_pcImageList, m_ListCtrl, pAllocator());
    DeleteWidgetObject(m_pcKeyGuide, pAllocator());
    m_pcKeyGuide = nullptr;
}

// Rebuilds the choice from the rows each time instead of adjusting it, so it cannot drift from
// what is marked.
void CKanshakuKaininDialog::UpdateAll() {
    m_nChoice = facility_dialog_parts::nChosenOfficers(m_aRows, m_nRows, m_aeChoice);
    if (m_pcView != nullptr) {
        m_pcView->set_right(m_nChoice);
    }
    if (CQuorStrNarButton* decide = pcGetDecide(); decide != nullptr) {
        // The reason for the refusal is set before the button is disabled.
        if (m_nChoice == 0) {
            decide->SetDisableMsg(CreateMessage(CMsgArgs(kMsgNobody)));
        }
        decide->SetPushable(m_nChoice > 0 ? 1 : 0);
    }
    // The row test matters for an empty list: 0 chosen of 0 rows would otherwise count as
    // everything selected.
    m_pszKeyGuide = cmd_dialog_key_guide::pszShowSelectAll(m_pcKeyGuide, m_nRows > 0 && m_nChoice == m_nRows);
    if (m_pcImageList != nullptr) {
        // Selections may have changed outside the image list, through the officer list or
        // select-all.
        m_pcImageList->RefreshBtn();
    }
}

// The officer list works on the same rows, so on return the choice is recounted.
void CKanshakuKaininDialog::ShowInfoList() {
    facility_dialog_parts::OpenOfficerList(m_ListCtrl, m_aRows, m_nRows, this, rGetParam().uiPriority + kListPriority,
                                           pAllocator(), true, SParamPerson::pUseRelatedTab(kRelatedTabOfficers));
    UpdateAll();
}

// Decides from m_nChoice as last counted, which is why the count has to be current.
void CKanshakuKaininDialog::SwitchAllSelect() {
    facility_dialog_parts::SwitchAllRows(m_aRows, m_nRows, m_nChoice);
    UpdateAll();
}

int32_t CKanshakuKaininDialog::on_st_up(EVENT_DATA* /*event*/) {
    facility_dialog_parts::ToggleBalloons(m_pcImageList, m_nBalloons);
    return 1;
}

// The action is passed as a callback; nListKey's result becomes the key's result.
int32_t CKanshakuKaininDialog::on_l2_up(EVENT_DATA* /*event*/) {
    return facility_dialog_parts::nListKey(m_pcImageList, [this] { ShowInfoList(); });
}

int32_t CKanshakuKaininDialog::on_r3_up(EVENT_DATA* /*event*/) {
    return facility_dialog_parts::nListKey(m_pcImageList, [this] { SwitchAllSelect(); });
}

// Recounts before the base handles the push, so a decide acts on the selection as it is now.
void CKanshakuKaininDialog::EventHandle(SEventRecord& record) {
    if (record.nType == SEventRecord::kTypePush) {
        UpdateAll();
    }
    CQuorDialog::EventHandle(record);
}

// A hidden image list is disabled too, so that it does not stay active while out of sight.
void CKanshakuKaininDialog::SetVisible(int32_t visible) {
    if (m_pcView != nullptr) {
        m_pcView->SetVisible(visible);
    }
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->SetVisible(visible);
    }
    if (m_pcImageList != nullptr) {
        m_pcImageList->SetVisible(visible);
        m_pcImageList->SetEnable(visible);
    }
    CQuorDialog::SetVisible(visible);
}

// The children join before the dialog itself; the image list goes through AdoptDialogChild instead
// of its own bAddToManager.
bool CKanshakuKaininDialog::bAddToManager() {
    if (m_pcView != nullptr) {
        m_pcView->bAddToManager();
    }
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->bAddToManager();
    }
    AdoptDialogChild(m_pcImageList);
    return CQuorDialog::bAddToManager();
}

// Children are released before the base removes the dialog they belong to.
bool CKanshakuKaininDialog::bRemoveFromManager() {
    DeleteSprite();
    DeleteButton();
    DeleteParam();
    return CQuorDialog::bRemoveFromManager();
}
