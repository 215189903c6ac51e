// The edit-mode editors' frame: page buttons, rows, opening, closing and the discard question.
#include "edit/mode/edit_frame.h"

#include "startup/newgame/newgame_view_parts.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/input_script.h"
#include "ui/framework/window_system.h"
#include "ui/panes/di_minimap_view.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/widget_alloc.h"

// Runs the shared life of an editor dialog: its page buttons, rows, focus, opening and closing,
// and the question before changes are discarded. The page, header and row arrays belong to the
// caller and are kept by pointer, so they must outlive their use here, and their entries may be
// null. Open creates the views when the first row is missing and otherwise reuses them. Close
// releases the focus but keeps the views; bRemoveFromManager deletes them.
CEditFrameDlg::CEditFrameDlg(ENav nav, CQuorStrButton** pages, int32_t pageNum, CParamView2** header,
                             int32_t headerNum, CParamView2** rows, int32_t rowNum)
    : m_eNav(nav), m_ppPage(pages), m_nPageNum(pageNum), m_ppHeader(header), m_nHeaderNum(headerNum),
      m_ppRow(rows), m_nRowNum(rowNum)
{
}

// Answers 0 for a page out of range and for one whose button has not been made.
uint32_t CEditFrameDlg::rGetPageButtonId(int32_t n) const
{
    return n >= 0 && n < m_nPageNum && m_ppPage[n] != nullptr ? m_ppPage[n]->uiGetId() : 0;
}

// Minus one covers both other kinds of event and pushes on other buttons, so EventHandle passes
// both on to the base class.
int32_t CEditFrameDlg::nPushedPage(const SEventRecord& record) const
{
    if (record.nType != SEventRecord::kTypePush) {
        return -1;
    }
    for (int32_t n = 0; n < m_nPageNum; ++n) {
        if (m_ppPage[n] != nullptr && m_ppPage[n]->uiGetId() == record.uiId) {
            return n;
        }
    }
    return -1;
}

void CEditFrameDlg::EventHandle(SEventRecord& record)
{
    const int32_t n = nPushedPage(record);
    // A page push ends here only if bOnPageButton accepts it; when it answers false the base class
    // still gets the event.
    if (n >= 0 && bOnPageButton(n)) {
        return;
    }
    CStrategyBaseCmdDialog2::EventHandle(record);
}

bool edit_working_copy::bAskDiscard() { return bYesNoNarration(CreateMessage(CMsgArgs(kMsgDiscard)), nullptr); }

void CEditFrameDlg::EnterCancelButton()
{
    // The question comes up only when something has changed. A refusal returns before the base
    // class handles the cancel.
    if (isAnyChange() && !edit_working_copy::bAskDiscard()) {
        return;
    }
    CStrategyBaseCmdDialog2::EnterCancelButton();
}

// ======== the views ========

CQuorStrButton* CEditFrameDlg::pcMakePageButton(int32_t n, uint32_t id, uint32_t priority, const CREGION& region,
                                                const char* label, LayoutHelper::SLayout* focus)
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    // Checked before the allocation, so that no button is made that has no place in m_ppPage.
    if (n < 0 || n >= m_nPageNum || view == nullptr) {
        return nullptr;
    }
    auto* button = pNewWidgetObject<CQuorStrButton>(allocator);
    if (button == nullptr) {
        return nullptr;
    }
    button->Create(id, priority, region, view, allocator);
    LayoutHelper::SetButtonMultiParts(button, static_cast<ESurfaceParts>(kPagePart));
    button->SetString(label, nullptr, TEXT_LOCATE_CENTER);
    view->AddView(button);
    if (focus != nullptr) {
        // The focus frame is a child of the dialog's view: it stands where the button does in it.
        *focus = LayoutHelper::SLayout{region.x, region.y, region.width, region.height};
        // Registered after the layout is filled in. With a null focus the button is left out of
        // the focus list.
        AddFocusList(button, focus);
    }
    // Stored once the button is in the view; from then on the other loops find it and
    // bDropPageButtons can drop it.
    m_ppPage[n] = button;
    return button;
}

CDIMinimapView* CEditFrameDlg::pcMakeMinimap(const CREGION& region, uint32_t priority)
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    // Without a view nothing is allocated, and the caller gets null, as it does when the
    // allocation fails.
    auto* map = view != nullptr ? pNewWidgetObject<CDIMinimapView>(allocator) : nullptr;
    if (map != nullptr) {
        static_cast<void>(map->Create(view->uiGetId() + 0x1800, priority, region, view, allocator, 0));
        view->AddView(map);
    }
    return map;
}

void CEditFrameDlg::MakePadRing()
{
    // The chain has one place more than this, so the decide button still fits after 16 page
    // buttons.
    constexpr int32_t kRingMax = 16;
    CView* chain[kRingMax + 1] = {};
    int32_t count = 0;
    for (int32_t n = 0; n < m_nPageNum && count < kRingMax; ++n) {
        if (m_ppPage[n] != nullptr) {
            chain[count++] = m_ppPage[n];
        }
    }
    if (CQuorStrNarButton* decide = pcGetDecide()) {
        chain[count++] = reinterpret_cast<CView*>(decide);
    }
    for (int32_t i = 0; i < count; ++i) {
        // Each button is registered with its own index and the whole chain, so the chain must be
        // complete before this loop starts.
        AddPadInfoLoopArray(chain[i], i, chain, count, 1);
    }
}

void CEditFrameDlg::ShowPageButtons(int32_t visible)
{
    for (int32_t n = 0; n < m_nPageNum; ++n) {
        newgame_parts::Show(m_ppPage[n], visible);
    }
}

void CEditFrameDlg::ShowFrame(int32_t visible)
{
    for (int32_t h = 0; h < m_nHeaderNum; ++h) {
        newgame_parts::Show(m_ppHeader[h], visible);
    }
    for (int32_t r = 0; r < m_nRowNum; ++r) {
        newgame_parts::Show(m_ppRow[r], visible);
    }
    ShowPageButtons(visible);
}

void CEditFrameDlg::AddRowsToView()
{
    CView* view = pcGetDialogView();
    if (view == nullptr) {
        return;
    }
    for (CParamView2** group : {m_ppHeader, m_ppRow}) {
        // The group is recognised by its array pointer, so the header and row arrays must be
        // different ones for the counts to be right.
        const int32_t count = group == m_ppHeader ? m_nHeaderNum : m_nRowNum;
        for (int32_t i = 0; i < count; ++i) {
            // A row already in this view is passed over, so a repeated call does not add it twice.
            if (group[i] != nullptr && group[i]->pcGetParentView() != view) {
                view->AddView(group[i]);
            }
        }
    }
}

bool CEditFrameDlg::bDropPageButtons()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    bool any = false;
    for (int32_t n = 0; n < m_nPageNum; ++n) {
        // Noted before the drop, because the result tells whether there was a button to remove.
        any = any || m_ppPage[n] != nullptr;
        newgame_parts::DropView(m_ppPage[n], allocator);
    }
    return any;
}

void CEditFrameDlg::DropRows()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    for (int32_t r = 0; r < m_nRowNum; ++r) {
        newgame_parts::DropRow(m_ppRow[r], allocator);
    }
    for (int32_t h = 0; h < m_nHeaderNum; ++h) {
        newgame_parts::DropRow(m_ppHeader[h], allocator);
    }
}

// ======== opening and closing ========

void CEditFrameDlg::Open()
{
    // A pad-ring dialog takes the focus itself first; the first page button takes it over below,
    // if there is one.
    if (m_eNav == NAV_PAD_RING) {
        g_WindowSystem.SetFocusView(this, 0);
    }
    CreateBase();
    CreateButton();
    // The views stay from an earlier opening until the dialog is taken from the managers.
    if (pGetParamAllocator() != nullptr && pcGetDialogView() != nullptr && (m_nRowNum == 0 || m_ppRow[0] == nullptr)) {
        // A filled first row is the sign that the views exist. With no rows at all there is no
        // such sign, and CreateViews runs at each opening.
        CreateViews();
    }
    CStrategyBaseCmdDialog2::Open();
    // Follows CreateViews, so the rows exist by the time they are brought up to date.
    UpdateAll();
    DrawKeyGuide(CreateMessage(CMsgArgs(uiGetKeyGuideMessage())));
    if (CQuorStrButton* first = m_nPageNum > 0 ? m_ppPage[0] : nullptr) {
        if (m_eNav == NAV_FOCUS_LIST) {
            // The focus list is set up before the window focus moves to the button and updated
            // after the move.
            InitializeFocus(pcGetDialogView(), nullptr, 1);
        }
        g_WindowSystem.SetFocusView(first, 0);
        if (m_eNav == NAV_FOCUS_LIST) {
            UpdateFocus(1);
        }
    }
    // Opened: its rows drawn and its first button focused.
    input_script::ReachPoint(input_script::kPointEditors);
}

void CEditFrameDlg::Close()
{
    ReleaseFocus();
    AllDeleteFocusList();
    CStrategyBaseCmdDialog2::Close();
}

bool CEditFrameDlg::bRemoveFromManager()
{
    // The focus is let go before the views it may rest on are deleted.
    ReleaseFocus();
    DeleteViews();
    DeleteButton();
    return CStrategyBaseCmdDialog2::bRemoveFromManager();
}

void CEditFrameDlg::RunEntry(int32_t mode)
{
    // The flags and the background must be set before DoModal, since nothing is done after it
    // returns.
    m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
    if (mode != 0) {
        m_eBackground = CQuorDialog::BG_NO_CAPTION;
    }
    static_cast<void>(DoModal(nullptr));
}

// Editors differ only in allocator, caption, height and decide-button offset; position, width,
// priority and dialog id are the same for each.
SQuorDialogParam EditFrameParam(ovra::IMemoryAllocator* list, int32_t caption, int32_t height, CNPOINT decide)
{
    SQuorDialogParam param;
    param.pAllocator = pWidgetAllocator(list);
    param.eCaption = static_cast<E_DLGCAPTION>(caption);
    param.uiPriority = 0x50000;
    param.uiDialogId = 0x10000;
    param.rgRequest = CREGION(0, 0, 1024, height);
    param.ptDecideOffset = decide;
    return param;
}
