// The new-item dialog: its pages and phases, the item view's buttons and the editors they open, the
// skill and owner lists, the pad keys with the cancel question, and the refresh that runs the decide
// rule and shows the page of the phase.
#include "edit/creation/new_item_edit_dlg.h"

#include <new>

#include "core/lowlib/func_min_max.h"
#include "core/memory/memory_allocator.h"
#include "edit/creation/edit_item_kind_win.h"
#include "edit/creation/edit_view_parts.h"
#include "edit/creation/item_edit_manager.h"
#include "edit/creation/item_edit_view.h"
#include "edit/creation/item_effect_dialog.h"
#include "edit/creation/item_kind_effect_edit_view.h"
#include "edit/creation/item_still_edit_view.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/skill.h"
#include "params/param_person.h"
#include "params/param_skill.h"
#include "startup/newgame/startup_list_openers.h"
#include "startup/startup_util.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/slider_dialog.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/focus_callback.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace new_item_edit_dlg {

using D = CNewItemEditDlg;
using SI = SItemSaveData;

// Runs the item editor as a modal dialog whose phase decides which page is visible and which
// buttons can be pushed. A push reaches EventHandle, which turns the id into a command for
// EventHandleBase; that opens the picture page, a small modal editor or a selection list. The
// editors write directly into the record of the current item, which the item view class supplies.
// UpdateUI then brings pages and buttons into line with the phase, so a phase change shows nothing
// until it runs. The picture page and the lists share one saved focus, while the small editors
// keep theirs in a local.
constexpr int32_t kGroups[4] = {38, 42, 48, 49};
constexpr int32_t kPageBottomMargin = 24;
constexpr int32_t kPageGroup = 95;
constexpr uint32_t kDialogPriority = 0x50000;
constexpr uint32_t kDialogId = 0x1000;
constexpr uint32_t kSmallDialogId = 1024;
constexpr int32_t kPersonTabs = 1;
constexpr int32_t kSkillTabs = 1;
// "効果", "価値"
constexpr const char* kEffectCaption = "\x8c\xf8\x89\xca";
constexpr const char* kRankCaption = "\x89\xbf\x92\x6c";

// The item is looked up afresh at each use, and the editors below test it for null before touching
// its record.
CItem* pcItem() { return CItemEditView::pcGetItem(); }

// A value of an item field clamped into its range, -1 (none) stored as it is.
int32_t nKeep(int32_t value, int32_t low, int32_t high) { return value == -1 ? -1 : FuncMinMax(low, value, high); }

}  // namespace new_item_edit_dlg

CNewItemEditDlg::CNewItemEditDlg()
{
    using namespace new_item_edit_dlg;
    m_dwFrameFlags |= kFlagDecide | kFlagCancel;
    m_eDecideKind = static_cast<E_DECIDEBTN>(0);
    m_eCancelKind = static_cast<E_CANCELBTN>(0);
    m_eHelpId = static_cast<EHelpId>(kHelpTopic);
    // Balanced by the same call with 0 in the destructor; the two must name the same groups.
    newgame_parts::LoadGroups(kGroups, 1);
}

CNewItemEditDlg::~CNewItemEditDlg()
{
    // bRemoveFromManager deletes the views as well. The loaded flags keep this second pass from
    // releasing the page group again.
    DeleteViews();
    newgame_parts::LoadGroups(new_item_edit_dlg::kGroups, 0);
}

int32_t CNewItemEditDlg::nRun(ovra::IMemoryAllocator* allocator, int32_t listCaption, CWindow* /*parent*/)
{
    using namespace new_item_edit_dlg;
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // Centres the dialog on the screen: a width of 800 on a screen 1,280 wide would start at x =
    // 240.
    const CREGION region((screen.x - kWidth) / 2, (screen.y - kHeight) / 2, kWidth, kHeight);
    SQuorDialogParam param =
        STARTUP_UTIL::MakeDialogParam(pWidgetAllocator(allocator), kDialogPriority, region, kDialogId, listCaption);
    Initialize(param);
    // The caption is registered just for the modal run and must be removed under the same number
    // afterwards.
    CListManager::AddCaption(static_cast<E_DLGCAPTION>(listCaption));
    const int32_t result = DoModal(nullptr);
    CListManager::RemoveCaption(static_cast<E_DLGCAPTION>(listCaption));
    return result;
}

// ======== pages ========

void CNewItemEditDlg::CreateViews()
{
    using namespace new_item_edit_dlg;
    // The item view stands for all three pages: while it exists, a further call creates nothing
    // and loads no group twice.
    if (m_pcItemView != nullptr) {
        return;
    }
    // The pages lie in the dialog's base view, which covers the dialog's region: centred across it,
    // under the title and above the key guide.
    const CREGION area = rGetParam().rgRequest;
    // In an area of 900 by 600, a page of 700 by 500 would get x = (900 - 700) / 2 = 100 and y =
    // 600 - 500 - 24 = 76.
    auto centred = [&area](int32_t width, int32_t height) {
        return CREGION((area.width - width) / 2, area.height - height - kPageBottomMargin, width, height);
    };
    m_pcItemView = pNewWidgetObject<CItemEditView>(pGetAllocator());
    if (m_pcItemView != nullptr) {
        m_pcItemView->Create(uiGetChildIdBase() + kItemViewId, uiGetPriority(),
                             centred(CItemEditView::kWidth, CItemEditView::kHeight), pcGetBaseView(), pGetAllocator());
    }
    // The group is loaded once for the picture page and once more for the kind-and-effect page.
    // Each load has its own flag, set whether or not the page could be allocated, so that
    // DeleteViews releases exactly as often as was loaded.
    LoadDialogParts(kPageGroup, 1);
    m_nPictureGroupLoaded = 1;
    m_pcPictureView = pNewWidgetObject<CItemStillEditView>(pGetAllocator(), pcItem());
    if (m_pcPictureView != nullptr) {
        m_pcPictureView->Create(uiGetChildIdBase() + kPictureViewId, uiGetPriority() + 1,
                                centred(CItemStillEditView::kWidth, CItemStillEditView::kHeight), pcGetBaseView(),
                                pGetAllocator());
    }
    LoadDialogParts(kPageGroup, 1);
    m_nKindEffectGroupLoaded = 1;
    m_pcKindEffectView = pNewWidgetObject<CItemKindEffectEditView>(pGetAllocator());
    if (m_pcKindEffectView != nullptr) {
        m_pcKindEffectView->Create(uiGetChildIdBase() + kKindEffectViewId, uiGetPriority() + 1,
                                   centred(CItemKindEffectEditView::kWidth, CItemKindEffectEditView::kHeight),
                                   pcGetBaseView(), pGetAllocator());
    }
}

void CNewItemEditDlg::DeleteViews()
{
    // Pages go in the reverse order of their creation, and each one is deleted before its load of
    // the part group is released.
    DeleteContentView(m_pcKindEffectView);
    if (m_nKindEffectGroupLoaded != 0) {
        LoadDialogParts(new_item_edit_dlg::kPageGroup, 0);
        m_nKindEffectGroupLoaded = 0;
    }
    DeleteContentView(m_pcPictureView);
    if (m_nPictureGroupLoaded != 0) {
        LoadDialogParts(new_item_edit_dlg::kPageGroup, 0);
        m_nPictureGroupLoaded = 0;
    }
    DeleteContentView(m_pcItemView);
}

// ======== opening ========

void CNewItemEditDlg::Open()
{
    g_WindowSystem.SetFocusView(this, 0);
    // The base must exist before CreateViews, which hands it to the pages as their parent.
    CreateBase();
    CreateButton();
    CreateViews();
    m_ePhase = PHASE_MAIN;
    CStartupBaseDialog::Open();
    SetTitle(static_cast<E_DLGCAPTION>(kCaption), 16);
    if (m_pcItemView != nullptr) {
        m_pcItemView->AddFocus();
        if (CQuorStrNarButton* first = m_pcItemView->pcGetButton(0)) {
            g_WindowSystem.SetFocusView(first, 0);
        }
    }
    if (m_pcPictureView != nullptr) {
        m_pcPictureView->AddFocus();
    }
    // Comes after the pages have added their focus entries and the first button has been given the
    // focus.
    InitializeFocus(pcGetBaseView(), nullptr, 1);
    UpdateFocus(1);
    DrawKeyGuide(CreateMessage(CMsgArgs(kKeyGuide)));
    // All three pages exist by now; this last step leaves just the item view shown, as the phase
    // is PHASE_MAIN.
    UpdateUI();
}

void CNewItemEditDlg::Close()
{
    ReleaseFocus();
    CStartupBaseDialog::Close();
}

void CNewItemEditDlg::UpdateDecideButton()
{
    // Without an item view the last permission stays in force.
    if (m_pcItemView != nullptr) {
        m_nDecideAllowed = m_pcItemView->UpdateDecideButton() ? 1 : 0;
    }
}

// Changes the phase alone and returns the one before it. Pages, buttons and title follow only when
// the caller updates them.
CNewItemEditDlg::E_PHASE CNewItemEditDlg::eChangePhase(E_PHASE phase)
{
    const E_PHASE previous = m_ePhase;
    m_ePhase = phase;
    return previous;
}

void CNewItemEditDlg::UpdateUI()
{
    // A hidden dialog is left untouched, because showing pages now would undo the hiding done by
    // SetVisible. SetVisible(1) calls this again.
    if (!isVisible()) {
        return;
    }
    g_WindowSystem.EnableIgnoreMessage(1);
    // The decide rule belongs to the main page. In other phases the stored permission is kept, but
    // the button is given 0.
    if (m_ePhase == PHASE_MAIN) {
        UpdateDecideButton();
    }
    if (pcGetDecide() != nullptr) {
        pcGetDecide()->SetPushable(m_ePhase == PHASE_MAIN ? m_nDecideAllowed : 0);
    }
    if (pcGetCancel() != nullptr) {
        // Cancel also works on the picture page; in the list and kind-and-effect phases it is
        // switched off.
        pcGetCancel()->SetPushable(m_ePhase == PHASE_MAIN || m_ePhase == PHASE_PICTURE ? 1 : 0);
    }
    const auto show = [](CView* page, bool on) {
        if (page != nullptr) {
            page->SetVisible(on ? 1 : 0);
            page->SetEnable(on ? 1 : 0);
        }
    };
    // Each page is tied to one phase, so at most one is visible and enabled. In PHASE_LIST all
    // three are hidden.
    show(m_pcItemView, m_ePhase == PHASE_MAIN);
    show(m_pcPictureView, m_ePhase == PHASE_PICTURE);
    show(m_pcKindEffectView, m_ePhase == PHASE_KIND_EFFECT);
}

// ======== the buttons ========

void CNewItemEditDlg::SetVisibleFocus(int32_t visible)
{
    if (CFocusCallback* frame = pcGetFocusCallback()) {
        frame->SetVisibleFocus(visible);
    }
}

// The result feeds the update flag in EventHandle: true asks for a refresh after the command.
// Opening the picture page returns false because that branch has already called UpdateUI itself.
bool CNewItemEditDlg::EventHandleBase(uint32_t command)
{
    if (m_ePhase != PHASE_MAIN) {
        return false;
    }
    switch (command) {
    case kCmdPicture:
        eChangePhase(PHASE_PICTURE);
        SetTitle(static_cast<E_DLGCAPTION>(kPictureCaption), 16);
        ChangeButton(static_cast<E_DECIDEBTN>(-1), static_cast<E_CANCELBTN>(0), static_cast<E_THIRDBTN>(-1));
        if (m_pcPictureView == nullptr) {
            return true;
        }
        m_pcPictureView->RefreshData();
        // The done mark must be cleared before returning: EventHandle calls QuitPhaseFace within
        // the same push, and a mark left from an earlier visit would close the page at once.
        m_pcPictureView->ClearDone();
        UpdateUI();
        // QuitPhaseFace gives the focus back to this view when the page is done.
        m_pcSavedFocus = g_WindowSystem.pGetFocusView();
        if (CView* focus = m_pcPictureView->pGetDefaultFocusView()) {
            g_WindowSystem.SetFocusView(focus, 0);
        }
        UpdateFocus(1);
        return false;
    case kCmdKind:
        RunSmallEditor(&CNewItemEditDlg::bRunKind);
        return true;
    case kCmdEffect:
        RunSmallEditor(&CNewItemEditDlg::bRunEffect);
        return true;
    case kCmdRank:
        RunSmallEditor(&CNewItemEditDlg::bRunRank);
        return true;
    case kCmdSkill:
        RunList(&CNewItemEditDlg::SelectSkills);
        return true;
    case kCmdOwner:
        RunList(&CNewItemEditDlg::SelectPerson);
        return true;
    case kCmdDecide:
        EnterDecideButton();
        return false;
    default:
        // Name and reading: the item view runs the keyboard itself.
        return command == kCmdName || command == kCmdReading;
    }
}

// Hides the item view and the focus frame while a modal editor runs, then restores both. The phase
// stays PHASE_MAIN throughout, unlike in RunList.
void CNewItemEditDlg::RunSmallEditor(bool (CNewItemEditDlg::*run)())
{
    CView* focus = g_WindowSystem.pGetFocusView();
    if (m_pcItemView != nullptr) {
        m_pcItemView->SetVisible(0);
    }
    SetVisibleFocus(0);
    // True means that there was an item to edit, not that the editor was confirmed, so the view is
    // also refreshed after a cancel.
    const bool written = (this->*run)();
    if (m_pcItemView != nullptr) {
        m_pcItemView->SetVisible(1);
        if (written) {
            m_pcItemView->UpdateUI();
        }
    }
    SetVisibleFocus(1);
    if (focus != nullptr) {
        // The remembered button belongs to a view that was hidden and not deleted, so it can take
        // the focus again now that the view is visible.
        g_WindowSystem.SetFocusView(focus, 0);
    }
    UpdateFocus(1);
}

bool CNewItemEditDlg::bRunKind()
{
    CItem* item = new_item_edit_dlg::pcItem();
    if (item == nullptr) {
        return false;
    }
    EditKind();
    return true;
}

void CNewItemEditDlg::EditKind()
{
    using namespace new_item_edit_dlg;
    CItem* item = pcItem();
    if (item == nullptr) {
        return;
    }
    SEditItemKindWinParam param;
    param.pAllocator = pGetAllocator();
    param.uiReserved = 0;
    param.uiIdBase = 4096;
    // Adds 4,096 to the dialog's own priority, the same offset that SetUpSlider uses for the
    // sliders.
    param.uiPriority = uiGetPriority() + 4096;
    param.nKind = item->eGetKind();
    CEditItemKindWin picker;
    picker.Initialize(param);
    picker.DoModal();
    // The picker hands its choice back through its parameter block; the answer of DoModal is not
    // looked at.
    param = picker.rGetParam();
    // A cancel gives back the kind it opened with, written back as it was.
    item->pGetRecord()->Set<SI::kKind>(nKeep(param.nKind, 0, CItem::kKindMax));
}

void CNewItemEditDlg::SetUpSlider(CSliderDialog& dialog, int32_t width, int32_t height, int32_t value,
                                  int32_t largestStep, const char* caption)
{
    SQuorDialogParam param;
    param.pAllocator = pGetAllocator();
    param.uiPriority = uiGetPriority() + 0x1000;
    param.uiDialogId = new_item_edit_dlg::kSmallDialogId;
    param.rgRequest = CREGION(0, 0, width, height);
    dialog.Initialize(param);
    dialog.m_dwMin = 0;
    dialog.m_dwMax = 100;
    // A value of -1 (none) becomes 0 here. Cast straight to unsigned it would be 4,294,967,295,
    // far beyond the maximum of 100.
    dialog.m_dwValue = static_cast<uint32_t>(FuncMinMax(0, value, 100));
    // The caller sets the largest step: 10 for the effect value, 100 for the rank.
    dialog.m_nBaseValueMax = largestStep;
    dialog.m_dwBaseValue = 1;
    dialog.m_pszCaption = caption;
    dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
}

bool CNewItemEditDlg::bRunEffect()
{
    if (new_item_edit_dlg::pcItem() == nullptr) {
        return false;
    }
    EditEffect();
    return true;
}

void CNewItemEditDlg::EditEffect()
{
    using namespace new_item_edit_dlg;
    CItem* item = pcItem();
    if (item == nullptr) {
        return;
    }
    CItemEffectDialog dialog;
    SetUpSlider(dialog, CItemEffectDialog::kWidth, CItemEffectDialog::kHeight, item->nGetEffectValue(), 10, kEffectCaption);
    dialog.SetItem(item);
    // Title and value are written together and only on the answer 1; with any other answer the
    // record keeps both.
    if (dialog.DoModal() == 1) {
        SI* record = item->pGetRecord();
        // nKeep guards the stored range: with a maximum of 100, 130 would be stored as 100 and -5
        // as 0, while -1 passes unchanged.
        record->Set<SI::kEffectTitle>(nKeep(dialog.nGetEffect(), 0, CItem::kEffectTitleMax));
        record->Set<SI::kEffectValue>(nKeep(dialog.nGetValue(), 0, CItem::kEffectValueMax));
    }
}

bool CNewItemEditDlg::bRunRank()
{
    if (new_item_edit_dlg::pcItem() == nullptr) {
        return false;
    }
    EditRank();
    return true;
}

void CNewItemEditDlg::EditRank()
{
    using namespace new_item_edit_dlg;
    CItem* item = pcItem();
    if (item == nullptr) {
        return;
    }
    CSliderDialog slider;
    SetUpSlider(slider, CSliderDialog::kWidth, CSliderDialog::kHeight, item->nGetRank(), 100, kRankCaption);
    if (slider.DoModal() == 1) {
        // An item without a rank opens the slider at 0, so deciding at that position stores 0 and
        // no longer -1.
        item->pGetRecord()->Set<SI::kRank>(nKeep(static_cast<int32_t>(slider.m_dwValue), 0, CItem::kRankMax));
    }
}

// ======== the lists ========

void CNewItemEditDlg::RunList(void (CNewItemEditDlg::*select)())
{
    // While this phase lasts, EventHandle passes no commands on and UpdateUI shows no page.
    eChangePhase(PHASE_LIST);
    SetVisibleFocus(0);
    m_pcSavedFocus = g_WindowSystem.pGetFocusView();
    // The focus is remembered first and then dropped, so that it does not rest on a button of the
    // hidden dialog while the list runs.
    g_WindowSystem.SetFocusView(nullptr, 1);
    (this->*select)();
    // Must precede the refresh below: UpdateUI runs the decide rule and shows the item view only
    // in the main phase.
    eChangePhase(PHASE_MAIN);
    if (m_pcItemView != nullptr) {
        // The selection may have changed the item's owner, so the view's officer rows are rebuilt
        // before it is redrawn.
        m_pcItemView->UpdatePersonSelData();
        m_pcItemView->UpdateUI();
    }
    UpdateUI();
    SetVisibleFocus(1);
    if (m_pcSavedFocus != nullptr) {
        g_WindowSystem.SetFocusView(m_pcSavedFocus, 0);
    }
    UpdateFocus(1);
}

// Builds a list, runs it to its end and destroys it again, returning the list's own answer. The
// rows stay with the caller, who can read their flags afterwards.
int32_t CNewItemEditDlg::nRunList(int32_t kind, CSelData* rows, uint32_t count, int32_t maximum, int32_t multi,
                                  int32_t caption, const char* maxMessage)
{
    ovra::IMemoryAllocator* heap = pWidgetAllocator(pGetAllocator());
    void* memory = heap != nullptr ? heap->Alloc(sizeof(CListCtrl), ovra::MakeAllocInfo(ovra::kAllocTagGame)) : nullptr;
    // No heap or no memory gives -1, which SelectPerson treats as no choice.
    if (memory == nullptr) {
        return -1;
    }
    m_pcList = new (memory) CListCtrl();
    m_pcList->SetFlag(CListCtrl::FLAG_NOT_DRAW_BG, 1);
    if (maxMessage != nullptr) {
        m_pcList->SetSelMaxMsg(maxMessage);
    }
    // Any kind other than skills gets the officer tabs.
    LIST_TAB_PARAM* tabs = kind == static_cast<int32_t>(kListDataSkill)
                               ? SParamSkill::pGetTabSet(new_item_edit_dlg::kSkillTabs)
                               : SParamPerson::pGetTabSet(new_item_edit_dlg::kPersonTabs);
    CListManager::AddCaption(static_cast<E_DLGCAPTION>(caption));
    auto* work = const_cast<ovra::CMemoryAllocator*>(heap->AsCMemoryAllocator());
    // The minimum is 0, so a list may be closed with nothing selected.
    const int32_t result = m_pcList->nOpen(LISTTYPE_NORMAL, static_cast<EDataKind>(kind), rows, count, 0, maximum,
                                           multi != 0 ? LBMODE_MULTI : LBMODE_NORMAL, this, tabs, kListPriority,
                                           static_cast<ECancel>(2), heap, work, -1, 0, nullptr, 0);
    CListManager::RemoveCaption(static_cast<E_DLGCAPTION>(caption));
    // The list was built in place in heap memory, so its destructor is called by hand and the
    // block goes back to the same heap.
    m_pcList->~CListCtrl();
    heap->Free(memory);
    m_pcList = nullptr;
    return result;
}

int32_t CNewItemEditDlg::ListSelectSkills(CSelData* rows, uint32_t count, uint32_t max, const char* maxMessage)
{
    SetVisible(0);
    // Multi-selection is on even for a maximum of 1: the choice is read from the row flags and not
    // from the returned number.
    const int32_t result = nRunList(static_cast<int32_t>(kListDataSkill), rows, count, static_cast<int32_t>(max), 1,
                                    kSkillCaption, maxMessage);
    // When called through RunList the phase is still PHASE_LIST here, so the UpdateUI inside
    // SetVisible keeps the pages hidden. The item view returns with RunList's own UpdateUI, after
    // the phase is main.
    SetVisible(1);
    eChangePhase(PHASE_MAIN);
    return result;
}

int32_t CNewItemEditDlg::ListSelectPerson(CSelData* rows, uint32_t count, int32_t caption)
{
    SetVisible(0);
    // One officer at most and no multi-selection, so here the returned number itself names the
    // row.
    const int32_t result = nRunList(static_cast<int32_t>(kListDataPerson), rows, count, 1, 0, caption, nullptr);
    SetVisible(1);
    eChangePhase(PHASE_MAIN);
    return result;
}

void CNewItemEditDlg::SelectSkills()
{
    CItem* item = new_item_edit_dlg::pcItem();
    if (item == nullptr) {
        return;
    }
    CSelData rows[kSkillNum];
    // Missing skills are skipped, so a row's position can differ from its skill number; this array
    // maps it back. If skill 3 were missing, row 3 would hold skill 4.
    int32_t numbers[kSkillNum] = {};
    uint32_t count = 0;
    for (int32_t s = 0; s < kSkillNum; ++s) {
        CSkill* skill = pcBound(cGetSkillElement()->pcGetSkill(static_cast<ESkill>(s)));
        if (skill == nullptr) {
            continue;
        }
        // The row of the item's present skill starts selected, so closing the list without a
        // change keeps that skill.
        rows[count] = CSelData(skill, 1, item->eGetSkill() == s ? 1 : 0);
        numbers[count] = s;
        ++count;
    }
    static_cast<void>(ListSelectSkills(rows, count, 1, nullptr));
    // Decided or cancelled, the rows' flags as the list left them are the item's skill.
    item->SetSkill(static_cast<ESkill>(-1));
    // The skill has just been set to none, so a list left with no selected row takes the skill off
    // the item. The first selected row wins.
    for (uint32_t i = 0; i < count; ++i) {
        if (rows[i].isSelected()) {
            item->SetSkill(static_cast<ESkill>(FuncMinMax(0, numbers[i], kSkillNum - 1)));
            break;
        }
    }
}

void CNewItemEditDlg::SelectPerson()
{
    CItem* item = new_item_edit_dlg::pcItem();
    if (item == nullptr || m_pcItemView == nullptr) {
        return;
    }
    // Rebuilds the rows before their address and count are fetched, so that both describe the same
    // set.
    m_pcItemView->UpdatePersonSelData();
    CSelData* rows = m_pcItemView->pcGetSelData(CItemEditView::SEL_OWNER);
    const auto count = static_cast<uint32_t>(m_pcItemView->nGetSelDataNum(CItemEditView::SEL_OWNER));
    const int32_t row = STARTUP_UTIL::nChosenRow(ListSelectPerson(rows, count, kOwnerCaption), count);
    // A negative row means no choice and leaves the owner as it was, whereas SelectSkills clears
    // the skill when nothing is selected.
    if (row >= 0) {
        const auto* officer = static_cast<const CPerson*>(rows[row].pGetData());
        item->SetOwnerOnlyStartup(officer->eGetNumber());
    }
}

// ======== the picture page's end, the keys and the events ========

void CNewItemEditDlg::BackToMain()
{
    // Resets the phase and the buttons only. Title, focus and visible page are left to the caller.
    eChangePhase(PHASE_MAIN);
    ChangeButton(static_cast<E_DECIDEBTN>(0), static_cast<E_CANCELBTN>(0), static_cast<E_THIRDBTN>(-1));
}

void CNewItemEditDlg::QuitPhaseFace()
{
    // Does nothing until the page reports that it is done, which lets the key handlers and
    // EventHandle call it on every event without closing the page early.
    if (m_pcPictureView == nullptr || !m_pcPictureView->isDone()) {
        return;
    }
    BackToMain();
    SetTitle(static_cast<E_DLGCAPTION>(kCaption), 16);
    if (m_pcItemView != nullptr) {
        m_pcItemView->UpdateUI();
    }
    UpdateUI();
    // The focus returns only after UpdateUI has shown and enabled the item view that holds the
    // button.
    if (m_pcSavedFocus != nullptr) {
        g_WindowSystem.SetFocusView(m_pcSavedFocus, 0);
    }
    UpdateFocus(1);
}

int32_t CNewItemEditDlg::on_ru_up(EVENT_DATA* /*event*/)
{
    if (m_ePhase == PHASE_PICTURE) {
        QuitPhaseFace();
        return 1;
    }
    if (m_ePhase != PHASE_MAIN) {
        return 1;
    }
    // The rule is run again right before the key is judged, so the key does not act on an outdated
    // permission.
    UpdateDecideButton();
    if (edit_view_parts::bDecideKey(m_nDecideAllowed != 0)) {
        EnterDecideButton();
    }
    return 1;
}

int32_t CNewItemEditDlg::on_rd_up(EVENT_DATA* event)
{
    if (m_ePhase == PHASE_PICTURE) {
        QuitPhaseFace();
    } else {
        // Asked in every phase except the picture one. Only a true answer sets the result to 0,
        // and this happens before the base class handles the key.
        if (edit_view_parts::bCancelKey(kMsgCancelQuestion)) {
            m_nResult = 0;
        }
    }
    return CStartupBaseDialog::on_rd_up(event);
}

int32_t CNewItemEditDlg::on_rr_up(EVENT_DATA* /*event*/)
{
    if (m_ePhase == PHASE_PICTURE) {
        QuitPhaseFace();
    }
    return 1;
}

// SELECT: the editor's help page with the editor's own sound, entered as the help button enters it
// (the help runs over the dialog as its parent, which hides the dialog while it runs).
int32_t CNewItemEditDlg::on_se_up(EVENT_DATA* /*event*/)
{
    // Neither the sound nor the help page comes when the help button cannot be pushed or the help
    // id is -1.
    if (isPushable(pcGetHelp()) && static_cast<int32_t>(m_eHelpId) != -1) {
        edit_view_parts::PlaySe(1);
        EnterHelpButton();
    }
    return 0;
}

void CNewItemEditDlg::OnSysKeyDown(EVENT_DATA* event) { CStartupBaseDialog::OnSysKeyDown(event); }

void CNewItemEditDlg::OnSyskeyUp(EVENT_DATA* event) { CStartupBaseDialog::OnSyskeyUp(event); }

void CNewItemEditDlg::EventHandle(SEventRecord& record)
{
    // A key-down can change what the decide rule depends on after this handler has seen it, so the
    // rule is run at the start of the next event.
    if (m_nStaleDecide != 0) {
        UpdateDecideButton();
        m_nStaleDecide = 0;
    }
    if (record.nType == SEventRecord::kTypePush) {
        bool update = false;
        const CView* focus = g_WindowSystem.pGetFocusView();
        // The subtraction is unsigned: an id below the base wraps to a huge number and falls
        // outside the button range tested next. No focus counts as 0.
        const uint32_t focusId = focus != nullptr ? focus->uiGetId() - uiGetChildIdBase() : 0;
        // While the focus is on a button of the kind-and-effect range, a push does not by itself
        // run the decide rule or ask for a refresh.
        if (focusId < kKindEffectButtonFirst || focusId > kKindEffectButtonLast) {
            UpdateDecideButton();
            update = true;
        }
        const uint32_t command = record.uiId - uiGetChildIdBase();
        if (m_ePhase == PHASE_MAIN && record.uiId != 0 && command >= kCmdPicture && command <= kCmdDecide) {
            // The command stands on the left of the || on purpose: with update first, a value that
            // is already true would skip the call and the button would do nothing.
            update = EventHandleBase(command) || update;
        }
        // The phase is read again because the command just handled may have opened the picture
        // page.
        if (m_ePhase == PHASE_PICTURE) {
            QuitPhaseFace();
        }
        CStartupBaseDialog::EventHandle(record);
        if (update) {
            UpdateUI();
        }
        return;
    }
    if (record.nType == SEventRecord::kTypeKeyDown) {
        m_nStaleDecide = 1;
    }
    CStartupBaseDialog::EventHandle(record);
    if (record.nType == SEventRecord::kTypeRightUp) {
        // Returns to the main phase without waiting for a done mark, unlike QuitPhaseFace.
        if (m_ePhase != PHASE_MAIN) {
            edit_view_parts::PlaySe(3);
            BackToMain();
        }
        UpdateUI();
    }
}

void CNewItemEditDlg::SetVisible(int32_t visible)
{
    CStartupBaseDialog::SetVisible(visible);
    // Hiding covers all pages whatever the phase; when the dialog is shown again, UpdateUI picks
    // the page that belongs to the phase.
    if (visible == 0) {
        for (CView* page : {static_cast<CView*>(m_pcItemView), static_cast<CView*>(m_pcPictureView),
                            static_cast<CView*>(m_pcKindEffectView)}) {
            if (page != nullptr) {
                page->SetVisible(0);
            }
        }
        return;
    }
    UpdateUI();
}

bool CNewItemEditDlg::bAddToManager()
{
    for (CView* page : {static_cast<CView*>(m_pcItemView), static_cast<CView*>(m_pcPictureView),
                        static_cast<CView*>(m_pcKindEffectView)}) {
        // A page that could not be allocated is skipped, so the dialog still opens with the
        // others.
        if (page != nullptr) {
            AddContentView(page);
        }
    }
    return CStartupBaseDialog::bAddToManager();
}

bool CNewItemEditDlg::bRemoveFromManager()
{
    // The focus is let go first, since it may rest on the pages or buttons deleted next.
    ReleaseFocus();
    DeleteViews();
    DeleteButton();
    return CStartupBaseDialog::bRemoveFromManager();
}
