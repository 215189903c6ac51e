// The secret-plan negotiation dialog: its two rows, the ring of plan buttons under the focus, the
// candidate that follows the focus and the decision.
#include "strategy/diplomacy/gaikou_hisaku_cmd_dialog.h"

#include "gamedata/realm/force.h"
#include "rules/realm_lookup.h"
#include "strategy/diplomacy/gaikou_choice_rows.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace gaikou_hisaku_cmd_dialog_cpp {

// Makes the focus itself the choice of a secret plan: a focus event sets m_eCandidate and
// refreshes the rows and the decide button, and the decision copies the candidate into m_Result.
// The opener must fill m_Record before Open, which takes the rows' regions and captions from it.
// Open creates the children first and then links the plan buttons into a ring; if that fails, the
// decide button holds the focus.
constexpr EHisaku kNoPlan = static_cast<EHisaku>(-1);
// The rows' regions in a demand, then in a tribute.
constexpr CParamView2::SLayoutParamBase kRowRegions[2][CGaikouHisakuCmdDialog::ROW_NUM] = {
    {{24, 15, 200, 36}, {304, 15, 200, 36}}, {{24, 15, 280, 36}, {304, 15, 200, 36}}};

}  // namespace gaikou_hisaku_cmd_dialog_cpp

CGaikouHisakuCmdDialog::CGaikouHisakuCmdDialog(const CREGION& area, ovra::IMemoryAllocator* allocator)
    : CHisakuCmdDialog(area, allocator) {}

// Runs before the base destructor, while the base's allocator can still be asked for to drop the
// rows.
CGaikouHisakuCmdDialog::~CGaikouHisakuCmdDialog() { DeleteParam(); }

bool CGaikouHisakuCmdDialog::GetParam2(SStrategyGaikouHisakuCmdParam& record) const {
    // The decided plan is not in this copy; EnterDecideButton puts it in m_Result.
    record = m_Record;
    return true;
}

// ======== open and close ========

void CGaikouHisakuCmdDialog::Open() {
    CreateBase();
    CreateParam();
    CreateSurface();
    CreateButton();
    SelectDefault();
    DrawBackground();
    // Comes after the rows and buttons are created, because it fills and switches them.
    UpdateAll();
    CQuorDialog::Open();
    m_nRingSet = 0;
    if (pcGetDecide() == nullptr) {
        return;
    }
    // The plan buttons in a ring of left and right, when every pictured plan has its button.
    CQuorNarButton* ring[kSlotNum] = {};
    int32_t n = 0;
    for (CQuorNarButton* button : m_apcButton) {
        if (button != nullptr) {
            // Closes the gaps between slots, so a ring index is not a slot index.
            ring[n++] = button;
        }
    }
    if (n != m_nPictured || n == 0 || m_apcButton[0] == nullptr) {
        // No ring: the decide button stays; the focus rests on it so that the pad still reaches the
        // dialog (and its cancel).
        g_WindowSystem.SetFocusView(pcGetDecide(), 0);
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        // Adding n keeps the left index from going negative: with four buttons, the first has the
        // fourth on its left and the fourth has the first on its right. A single button is its own
        // neighbour.
        AddPadInfo(ring[i], nullptr, nullptr, ring[(i + n - 1) % n], ring[(i + 1) % n], 0, 0, 0, 0, 0);
        // Finds the button's slot again, since the layouts are stored by slot.
        for (int32_t slot = 0; slot < kSlotNum; ++slot) {
            if (m_apcButton[slot] == ring[i]) {
                AddFocusList(ring[i], &m_aPlanLayout[slot]);
            }
        }
    }
    g_WindowSystem.SetFocusView(ring[0], 0);
    // Though hidden, the decide button still matters: on_rr_up asks it whether a decision is
    // allowed.
    SetVisibleDecideButton(0);
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    UpdateFocus(1);
    m_nRingSet = 1;
}

void CGaikouHisakuCmdDialog::Close() {
    ReleaseFocus();
    AllDeletePadNode();
    CQuorDialog::Close();
}

bool CGaikouHisakuCmdDialog::bRemoveFromManager() {
    // The rows go before the base removes the dialog they were created in.
    DeleteParam();
    return CHisakuCmdDialog::bRemoveFromManager();
}

void CGaikouHisakuCmdDialog::CreateParam() {
    using namespace gaikou_hisaku_cmd_dialog_cpp;
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    const uint32_t priority = rGetParam().uiPriority + 2;
    for (int32_t i = 0; i < ROW_NUM; ++i) {
        m_apcRow[i] = pNewWidgetObject<CParamView2>(allocator);
        if (m_apcRow[i] != nullptr) {
            // The region depends on both the proposal and the row, the layout on the row alone.
            // The ids follow the view's own, so the two rows get id + 1 and id + 2.
            m_apcRow[i]->Create(view->uiGetId() + 1 + static_cast<uint32_t>(i), priority,
                                &kRowRegions[bDemand() ? 0 : 1][i], &kGaikouChoiceRowLayouts[i], view, allocator,
                                kGaikouChoiceFontSize);
        }
    }
    if (CParamView2* row = m_apcRow[ROW_SHINSHOU]; row != nullptr) {
        // The counterpart is the side the player is not on: for side 0, the envoy's, it is the
        // target force.
        SetGaikouShinshouCaption(
            *row, realm_lookup::pcValidForce(m_Record.eSide == 0 ? m_Record.eTargetForce : m_Record.eEnvoyForce),
            !bDemand());
    }
    if (m_apcRow[ROW_MIKOMI] != nullptr) {
        m_apcRow[ROW_MIKOMI]->set_left(kGaikouMikomiWord);
    }
}

void CGaikouHisakuCmdDialog::DeleteParam() {
    for (CParamView2*& row : m_apcRow) {
        DropDialogChild(row, pAllocator());
    }
}

// ======== refresh and input ========

void CGaikouHisakuCmdDialog::UpdateAll() {
    UpdateParam();
    UpdateDecideButton();
}

void CGaikouHisakuCmdDialog::UpdateParam() {
    // When a force or the envoy is missing, this draws nothing and the rows keep what they showed.
    bUpdateGaikouChoiceRows(m_apcRow[ROW_SHINSHOU], m_apcRow[ROW_MIKOMI], m_Record, m_eCandidate >= 0,
                            static_cast<int32_t>(m_eCandidate));
}

void CGaikouHisakuCmdDialog::UpdateDecideButton() {
    CQuorStrNarButton* decide = pcGetDecide();
    if (decide == nullptr) {
        return;
    }
    // Without a plan the button gets its refusal message and cannot be pushed, which also blocks
    // on_rr_up.
    if (m_eCandidate < 0) {
        decide->SetDisableMsg(CreateMessage(CMsgArgs(kMsgNoPlan)));
        decide->SetPushable(0);
    } else {
        decide->SetPushable(1);
    }
}

void CGaikouHisakuCmdDialog::EventHandle(SEventRecord& record) {
    if (record.nType == SEventRecord::kTypeFocus) {
        const int32_t slot = nSlotOfId(record.uiId);
        // Focus on anything but a plan button clears the candidate, so an earlier plan cannot be
        // decided once the focus has left it.
        m_eCandidate = slot >= 0 ? m_aeHisaku[slot] : gaikou_hisaku_cmd_dialog_cpp::kNoPlan;
        UpdateAll();
    }
    CQuorDialog::EventHandle(record);
}

int32_t CGaikouHisakuCmdDialog::on_rr_up(EVENT_DATA* /*event*/) {
    if (CQuorStrNarButton* decide = pcGetDecide(); decide != nullptr && decide->isPushable()) {
        EnterDecideButton();
    }
    return 0;
}

void CGaikouHisakuCmdDialog::EnterDecideButton() {
    CHisakuCmdDialog::EnterDecideButton();
    // Set after the base's decision, so the plan under the focus stands whatever the base stored
    // there.
    m_Result.eHisaku = m_eCandidate;
}
