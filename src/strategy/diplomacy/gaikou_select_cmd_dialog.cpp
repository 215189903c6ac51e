// The item and prisoner negotiation dialogs' common part: the rows, the image list of candidates and
// its key guide built when the dialog opens, the candidate followed as the cursor moves, the decision,
// the balloons and the full data list.
#include "strategy/diplomacy/gaikou_select_cmd_dialog.h"

#include <cstdio>

#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "rules/realm_lookup.h"
#include "strategy/diplomacy/gaikou_choice_rows.h"
#include "strategy/diplomacy/gaikou_rules_busshi.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_btn.h"
#include "ui/lists/image_list_kinds.h"
#include "ui/widgets/nar_button.h"

namespace gaikou_select_cmd_dialog_cpp {

// Lets the player pick one object from an image list while parameter rows show what that choice
// would bring. Open builds the widgets from m_Record and m_Kind; from then on focus events set
// m_nCandidate, and UpdateAll carries it into the rows and the decide button. EnterDecideButton
// stores the chosen object's number in m_Record, which GetParam hands out. Widgets are created and
// destroyed in matching steps, and the image list must be detached from the focus and from
// m_ListCtrl before it goes.
constexpr int32_t kButtonGroup = 82;
constexpr int32_t kLineGroup = 50;
constexpr int32_t kLineFirst = 577;
constexpr int32_t kLineLast = 579;
constexpr int32_t kLineOffsetX = -42;
constexpr int32_t kLineWidth = 1108;
constexpr int32_t kLineHeight = 10;
constexpr CREGION kKeyGuideArea{892, 102, 108, 36};
// The L2 glyph and "一覧" (list).
constexpr char kListWord[] = "\x87\x60\x88\xea\x97\x97";
constexpr CParamView2::SLayoutParam kParticularLayout{8, 60, TEXT_LOCATE_LEFT, 70, 0, TEXT_LOCATE_RIGHT,
                                                      CParamView2::kStylePlate68};
// Added to the dialog's own id to form the id of the full data list.
constexpr int32_t kListId = 4096;
constexpr int32_t kBalloonSE = 2;
constexpr int32_t kOpenSE = 1;

CForce* pcForce(EForce force) { return realm_lookup::pcValidForce(force); }

}  // namespace gaikou_select_cmd_dialog_cpp

CGaikouSelectCmdDialog::~CGaikouSelectCmdDialog() {
    // The list goes first, since this step also takes the input focus and m_ListCtrl off it.
    DeleteImageList();
    DeleteSprite();
    DeleteParam();
}

bool CGaikouSelectCmdDialog::GetParam(SStrategyGaikouHoryoCmdParam& record) const {
    // eResult is filled by EnterDecideButton, so a copy taken earlier does not hold the decision
    // yet.
    record = m_Record;
    return true;
}

// ======== open and close ========

void CGaikouSelectCmdDialog::Open() {
    CreateBase();
    CreateParam();
    CreateButton();
    CreateSeparator();
    ovra::IMemoryAllocator* allocator = pAllocator();
    if (CView* view = pcGetDialogView(); allocator != nullptr && view != nullptr) {
        using gaikou_select_cmd_dialog_cpp::kKeyGuideArea;
        m_pcKeyGuide = pNewWidgetObject<CKeyGuideHelper>(allocator);
        if (m_pcKeyGuide != nullptr) {
            m_pcKeyGuide->bInitialize(CNPOINT(kKeyGuideArea.x, kKeyGuideArea.y), rGetParam().uiPriority + 2,
                                      CNPOINT(kKeyGuideArea.width, kKeyGuideArea.height), view, allocator);
            m_pcKeyGuide->SetText(gaikou_select_cmd_dialog_cpp::kListWord, 60, nullptr, 0, 8);
            m_pcKeyGuide->bAddToManager();
        }
    }
    m_uiCount = static_cast<uint32_t>(m_Record.nRowCount) <= kRowCapacity ? static_cast<uint32_t>(m_Record.nRowCount)
                                                                          : kRowCapacity;
    // The cast above turns a negative count into a huge number that is clipped to kRowCapacity: -1
    // would show a full list without this reset.
    if (m_Record.nRowCount < 0) {
        m_uiCount = 0;
    }
    // Comes after the count is settled, because the list is created with m_uiCount entries.
    CreateImageList();
    CQuorDialog::Open();
    UpdateAll();
    DrawKeyGuide(strDialogMessage(kMsgKeyGuide));
    SetVisibleDecideButton(0);
    if (m_pcImageList != nullptr) {
        // The list is registered before the focus is initialised and handed to it, so the cursor
        // has a place to start.
        AddFocusList(m_pcImageList, &m_ListLayout);
        InitializeFocus(pcGetDialogView(), nullptr, 1);
        g_WindowSystem.SetFocusView(m_pcImageList, 0);
        UpdateFocus(1);
    }
}

void CGaikouSelectCmdDialog::Close() {
    ReleaseFocus();
    CQuorDialog::Close();
}

void CGaikouSelectCmdDialog::CreateButton() {
    // The parts are loaded before the base class builds its buttons; DeleteButton runs the same
    // two steps in reverse, so the parts outlast the buttons.
    LoadDialogParts(gaikou_select_cmd_dialog_cpp::kButtonGroup, 1);
    CQuorDialog::CreateButton();
}

void CGaikouSelectCmdDialog::DeleteButton() {
    CQuorDialog::DeleteButton();
    LoadDialogParts(gaikou_select_cmd_dialog_cpp::kButtonGroup, 0);
}

void CGaikouSelectCmdDialog::CreateParam() {
    using namespace gaikou_select_cmd_dialog_cpp;
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    const uint32_t priority = rGetParam().uiPriority + 2;
    for (int32_t i = 0; i < m_Kind.nRows && i < kRowMax; ++i) {
        // Rows up to ROW_MIKOMI take their place from the shared tables. Later rows read the
        // m_Kind arrays, which start at 0, hence i - ROW_NAME; this relies on ROW_NAME directly
        // following ROW_MIKOMI.
        const bool common = i <= ROW_MIKOMI;
        CParamView2::SLayoutParamBase region{};
        CParamView2::SLayoutParam layout = kParticularLayout;
        if (common) {
            region = kGaikouChoiceRowRegions[bDemand() ? 0 : 1][i];
            layout = kGaikouChoiceRowLayouts[i];
        } else {
            const CREGION& r = m_Kind.argRegions[i - ROW_NAME];
            region = {r.x, r.y, r.width, r.height};
            // Leaves a margin of 8 on the right: a region 400 wide with nValueX 70 gives the value
            // 322.
            layout.nValueWidth = r.width - layout.nValueX - 8;
        }
        m_apcRow[i] = pNewWidgetObject<CParamView2>(allocator);
        if (m_apcRow[i] != nullptr) {
            // Adding 1 keeps the first row's id apart from the view's own; row 2 gets the view's
            // id plus 3.
            m_apcRow[i]->Create(view->uiGetId() + 1 + static_cast<uint32_t>(i), priority, &region, &layout, view,
                                allocator, kGaikouChoiceFontSize);
            if (!common) {
                m_apcRow[i]->set_left(m_Kind.apszCaptions[i - ROW_NAME]);
            }
        }
    }
    if (CParamView2* row = m_apcRow[ROW_SHINSHOU]; row != nullptr) {
        // The caption names the counterpart: the target force when eSide is 0, the envoy's force
        // otherwise. on_l2_up picks its friendship by the same rule.
        SetGaikouShinshouCaption(*row, pcForce(m_Record.eSide == 0 ? m_Record.eTargetForce : m_Record.eEnvoyForce),
                                 !bDemand());
    }
    if (m_apcRow[ROW_MIKOMI] != nullptr) {
        m_apcRow[ROW_MIKOMI]->set_left(kGaikouMikomiWord);
    }
}

void CGaikouSelectCmdDialog::CreateImageList() {
    if (pAllocator() == nullptr || pcGetDialogView() == nullptr) {
        return;
    }
    m_pcImageList = pNewImageList(CREGION(m_ListLayout.x, m_ListLayout.y, m_ListLayout.width, m_ListLayout.height),
                                  m_uiCount);
    if (m_pcImageList != nullptr) {
        // m_ListCtrl works on this list from now on, so DeleteImageList has to clear the link
        // again.
        m_ListCtrl.SetImageList(m_pcImageList);
    }
}

void CGaikouSelectCmdDialog::DrawBaseLine(int32_t y) {
    using namespace gaikou_select_cmd_dialog_cpp;
    CQuorSurface* background = pcGetBackground();
    if (background == nullptr) {
        return;
    }
    const CREGION& base = rcGetBaseRegion();
    // The parts are needed only while the line is drawn into the background. The null check comes
    // before the load, so each load is paired with its release.
    LoadDialogParts(kLineGroup, 1);
    LayoutHelper::bCreateFromParts(DialogPart(kLineFirst), DialogPart(kLineLast), background,
                                   CREGION(base.x + kLineOffsetX, base.y + y, kLineWidth, kLineHeight), 1,
                                   pAllocator(), static_cast<DRAW_TYPE>(2), 0);
    LoadDialogParts(kLineGroup, 0);
}

// ======== refresh ========

void CGaikouSelectCmdDialog::UpdateAll() {
    UpdateParam();
    UpdateDecideButton();
}

void CGaikouSelectCmdDialog::UpdateParam() {
    using namespace gaikou_select_cmd_dialog_cpp;
    void* object = pGetCandidate();
    // -1 stands for no candidate, here and in EnterDecideButton.
    const int32_t number = object != nullptr ? nObjectNumber(object) : -1;
    // When the shared rows report false, the particular rows are left with the text they had.
    if (!bUpdateGaikouChoiceRows(m_apcRow[ROW_SHINSHOU], m_apcRow[ROW_MIKOMI], m_Record, object != nullptr, number)) {
        return;
    }
    for (int32_t i = ROW_NAME; i < m_Kind.nRows && i < kRowMax; ++i) {
        if (m_apcRow[i] != nullptr) {
            // The object is null while nothing is selected, so strParticular must cope with null.
            m_apcRow[i]->set_right(strParticular(i, object));
        }
    }
}

void CGaikouSelectCmdDialog::UpdateDecideButton() {
    CQuorStrNarButton* decide = pcGetDecide();
    if (decide == nullptr) {
        return;
    }
    // A negative candidate blocks the decision and supplies the message for it; EventHandle and
    // this test must agree on that meaning.
    if (m_nCandidate < 0) {
        decide->SetDisableMsg(strDialogMessage(kMsgNoCandidate));
        decide->SetPushable(0);
    } else {
        decide->SetPushable(1);
    }
}

// ======== input ========

void CGaikouSelectCmdDialog::EventHandle(SEventRecord& record) {
    // Only focus on a list button counts: id kButtonIdBase + 3 means row 3. An id past the last
    // row sets -1, which disables the decide button. The base class still receives the event in
    // either case.
    if (record.nType == SEventRecord::kTypeFocus && m_pcImageList != nullptr &&
        record.uiId >= CImageListBase::kButtonIdBase) {
        const uint32_t row = record.uiId - CImageListBase::kButtonIdBase;
        m_nCandidate = row < m_uiCount ? static_cast<int32_t>(row) : -1;
        UpdateAll();
    }
    CQuorDialog::EventHandle(record);
}

int32_t CGaikouSelectCmdDialog::on_rr_up(EVENT_DATA* /*event*/) {
    // The key follows the button's state, so it cannot decide while no candidate is selected.
    if (pcGetDecide() != nullptr && pcGetDecide()->isPushable()) {
        EnterDecideButton();
    }
    return 0;
}

int32_t CGaikouSelectCmdDialog::on_st_up(EVENT_DATA* /*event*/) {
    if (m_pcImageList == nullptr) {
        return 0;
    }
    PlayDialogSE(gaikou_select_cmd_dialog_cpp::kBalloonSE);
    m_nBalloons = m_nBalloons != 0 ? 0 : 1;
    m_pcImageList->SetBtnBalloonVisible(m_nBalloons);
    // The buttons only keep the switch; the balloon of the button under the cursor shows or hides now,
    // not at the next move of the cursor.
    if (CImageListBtn* focused = m_pcImageList->pcGetFocusedButton();
        focused != nullptr && nGetCursorFocusIndex() == 0) {
        focused->UpdateBalloon();
    }
    return 0;
}

int32_t CGaikouSelectCmdDialog::on_l2_up(EVENT_DATA* /*event*/) {
    using namespace gaikou_select_cmd_dialog_cpp;
    if (m_pcImageList == nullptr || m_uiCount == 0) {
        return 0;
    }
    PlayDialogSE(kOpenSE);
    CForce* a = pcForce(m_Record.eEnvoyForce);
    CForce* b = pcForce(m_Record.eTargetForce);
    CPerson* envoy = realm_lookup::pcValidPerson(m_Record.eEnvoy);
    // All three are used further down, so a missing party ends the command before any friendship
    // is read or list opened.
    if (a == nullptr || b == nullptr || envoy == nullptr) {
        return 0;
    }
    // Three cases: set 0 for a demand, set 1 for a tribute that answers a demand, set 2 for a
    // tribute without one. A set number of 0 or less opens the list without a tab set.
    const int32_t set = bDemand() ? m_Kind.anTabSet[0]
                        : m_Record.eYoukyuuNaiyou != GAIKOU_NAIYOU_NONE ? m_Kind.anTabSet[1]
                                                                        : m_Kind.anTabSet[2];
    // Friendship has a direction: it is read from the counterpart toward the force on this side of
    // the table.
    const int32_t shinshou = m_Record.eSide == 0 ? b->nGetFriendship(a->eGetNumber())
                                                 : a->nGetFriendship(b->eGetNumber());
    // The context must be in place while nOpen runs and is ended right after it; a return added
    // between the two would leave it set.
    SetListContext(shinshou, a, b, envoy);
    m_ListCtrl.nOpen(static_cast<E_LISTTYPE>(0), m_Kind.eListKind, m_aRows, m_uiCount, 1, 1, LBMODE_NORMAL, this,
                     set > 0 ? pGetTabSet(set) : nullptr, rGetParam().uiDialogId + kListId, static_cast<ECancel>(2),
                     pAllocator(), nullptr, 0, 0, nullptr, 0);
    EndListContext();
    UpdateAll();
    return 0;
}

void CGaikouSelectCmdDialog::EnterDecideButton() {
    CQuorDialog::EnterDecideButton();
    void* object = pGetCandidate();
    const int32_t number = object != nullptr ? nObjectNumber(object) : -1;
    // The number goes into the result and into the value of the side being chosen. Picking object
    // 12 for a demand sets eResult and nYoukyuuValue to 12 and leaves nTeijiValue alone; without a
    // candidate both become -1.
    m_Record.eResult = number;
    (bDemand() ? m_Record.nYoukyuuValue : m_Record.nTeijiValue) = number;
}

// ======== showing and the sprite manager ========

void CGaikouSelectCmdDialog::SetVisible(int32_t visible) {
    const auto show = [visible](auto& item) { item.SetVisible(visible); };
    ForEachMade(m_apcRow, show);
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->SetVisible(visible);
    }
    if (m_pcSeparator != nullptr) {
        m_pcSeparator->SetVisible(visible);
    }
    if (m_pcImageList != nullptr) {
        m_pcImageList->SetVisible(visible);
        // Enabling follows visibility, so a hidden list does not stay enabled.
        m_pcImageList->SetEnable(visible);
    }
    CQuorDialog::SetVisible(visible);
}

bool CGaikouSelectCmdDialog::bAddToManager() {
    const auto enter = [](auto& item) { item.bAddToManager(); };
    ForEachMade(m_apcRow, enter);
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->bAddToManager();
    }
    if (m_pcSeparator != nullptr) {
        m_pcSeparator->bAddToManager();
    }
    AdoptDialogChild(m_pcImageList);
    return CQuorDialog::bAddToManager();
}

bool CGaikouSelectCmdDialog::bRemoveFromManager() {
    // The dialog's own children are removed before the base class leaves the manager, and the list
    // before the rest, while its focus can still be released.
    DeleteImageList();
    DeleteSprite();
    DeleteButton();
    DeleteParam();
    return CQuorDialog::bRemoveFromManager();
}

void CGaikouSelectCmdDialog::DeleteImageList() {
    if (m_pcImageList == nullptr) {
        return;
    }
    // The focus may rest on the list or on a view directly inside it; either would leave the
    // window system pointing at a deleted view.
    if (CView* focus = g_WindowSystem.pGetFocusView();
        focus == m_pcImageList || (focus != nullptr && focus->pcGetParentView() == m_pcImageList)) {
        g_WindowSystem.SetFocusView(nullptr, 1);
    }
    // Cleared before the list is dropped, so m_ListCtrl does not keep a pointer to it.
    m_ListCtrl.SetImageList(nullptr);
    DropDialogChild(m_pcImageList, pAllocator());
}

void CGaikouSelectCmdDialog::DeleteSprite() {
    DeleteWidgetObject(m_pcKeyGuide, pAllocator());
    if (m_pcSeparator != nullptr) {
        // The separator is terminated before its object is deleted, unlike the key guide, which is
        // deleted directly.
        m_pcSeparator->Terminate();
    }
    DeleteWidgetObject(m_pcSeparator, pAllocator());
}

void CGaikouSelectCmdDialog::DeleteParam() {
    // Walks the whole array, not just the first m_Kind.nRows slots, so it does not depend on how
    // many rows were made.
    for (CParamView2*& row : m_apcRow) {
        DropDialogChild(row, pAllocator());
    }
}
