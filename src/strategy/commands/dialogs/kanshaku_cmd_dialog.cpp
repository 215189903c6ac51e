// The rank dialog's screen: its six buttons, the counts and column headings, the table of changed
// ranks with its page guide, the individual appointment's rank and officer lists, the dismissal
// dialog, decide and cancel; and the rank command's run, which opens it and commits the decision.
#include "strategy/commands/dialogs/kanshaku_cmd_dialog.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "params/param_person.h"
#include "params/param_rank.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/commands/dialogs/cmd_dialog_frame.h"
#include "strategy/commands/dialogs/cmd_dialog_key_guide.h"
#include "strategy/commands/dialogs/kanshaku_kainin_dialog.h"
#include "strategy/commands/dialogs/kanshaku_render.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace kanshaku_cmd_dialog_cpp {

constexpr int32_t kDialogHeight = 512;
constexpr int32_t kDecideY = 449;
// This id goes to MakeParam. The dialog's own children take their ids from uiDialogId plus the
// offsets below.
constexpr uint32_t kInnerId = 65536;
constexpr int32_t kCaption = 19;
constexpr int32_t kListCaption = 20;
constexpr EHelpId kHelpTopic = static_cast<EHelpId>(59);
constexpr uint32_t kButtonIdOffset = 1;
// The child ids must not overlap: the six buttons take offsets 1 to 6, the table 8 and the twelve
// views 0x100 to 0x10B. A seventh button would still fit at 7, an eighth would share the table's
// id.
constexpr uint32_t kTableIdOffset = 8;
constexpr uint32_t kViewIdOffset = 0x100;
// Added to this dialog's own priority for the lists opened from it. The dismissal dialog is raised
// by the same amount.
constexpr int32_t kListPriority = 4096;
// The officers offered for a rank open with the appointment's related tab first.
constexpr int32_t kRelatedTabAppointment = 23;
// The list kinds of the rank list and the officer list.
constexpr int32_t kListKindRank = 81;
constexpr int32_t kListKindPerson = 78;
constexpr int32_t kFontSize = 20;
constexpr int32_t kButtonGroup = 82;
constexpr uint32_t kMsgKeyGuide = 7120;
constexpr uint32_t kMsgAppointmentGuide = 7129;
constexpr uint32_t kMsgNoFreeRank = 10641;
constexpr uint32_t kMsgNoCandidate = 10642;
constexpr uint32_t kMsgAllRanked = 10645;
constexpr uint32_t kMsgNoHolder = 10646;
constexpr uint32_t kMsgNoChange = 10647;
constexpr int32_t kButtonPart = 315;
// "自動昇格", "自動新任", "個別任命", "解任", "全解任", "初期化".
constexpr const char* kButtonLabels[CKanshakuCmdDialog::kButtonNum] = {
    "\x8e\xa9\x93\xae\x8f\xb8\x8a\x69", "\x8e\xa9\x93\xae\x90\x56\x94\x43", "\x8c\xc2\x95\xca\x94\x43\x96\xbd",
    "\x89\xf0\x94\x43",                 "\x91\x53\x89\xf0\x94\x43",         "\x8f\x89\x8a\xfa\x89\xbb"};
// The buttons are 100 wide and stand 100 apart, so they touch; the first starts 5 right of view 0,
// which ends at 150.
constexpr int32_t kButtonX[CKanshakuCmdDialog::kButtonNum] = {155, 255, 355, 455, 555, 655};
// "内容", "昇格", "降格", "現官爵", "新官爵".
constexpr char kCaptionContent[] = "\x93\xe0\x97\x65";
constexpr char kCaptionPromotion[] = "\x8f\xb8\x8a\x69";
constexpr char kCaptionDemotion[] = "\x8d\x7e\x8a\x69";
constexpr char kCaptionOldRank[] = "\x8c\xbb\x8a\xaf\x8e\xdd";
constexpr char kCaptionNewRank[] = "\x90\x56\x8a\xaf\x8e\xdd";
// "㍉%4d/%d" and "㍍": the page guide's glyphs.
constexpr char kPageFormat[] = "\x87\x5f%4d/%d";
constexpr char kPageTail[] = "\x87\x62";
// The demotions' count stands 120 right of the promotions' (which is 120 wide), not 110, where it
// covered the promotions' number.
constexpr CParamView2::SLayoutParamBase kViewRegions[CKanshakuCmdDialog::kViewNum] = {
    {50, 15, 100, 36},  {50, 59, 120, 36},  {170, 59, 120, 36}, {50, 100, 90, 30},
    {140, 100, 110, 30}, {250, 100, 130, 30}, {380, 100, 130, 30}, {510, 100, 90, 30},
    {600, 100, 90, 30},  {690, 100, 90, 30},  {780, 100, 90, 30},  {870, 100, 90, 30}};
// The officer columns over views 3 and 6 to 11: name, troop strength, loyalty and the four abilities.
constexpr int32_t kHeadingColumns[CKanshakuCmdDialog::kViewNum] = {-1, -1, -1, 0, -1, -1, 67, 56, 15, 16, 17, 18};
// The headings stand at y 100 and are 30 high, so the table starts directly below them at 130. It
// ends at 431, which leaves 18 above kDecideY.
constexpr CREGION kTableRegion{49, 130, 928, 301};
constexpr CREGION kKeyGuideRegion{802, 59, 180, 36};

// Views 1 and 2 hold a caption and a number: for a width of 120 the caption takes 4 to 60 and the
// number 60 to 116, leaving a margin of 4 on both sides. The other views centre one text over
// their whole width and have no right part.
CParamView2::SLayoutParam ViewLayout(int32_t i, const CParamView2::SLayoutParamBase& region) {
    if (i == 1 || i == 2) {
        return CParamView2::SLayoutParam{4, 56, TEXT_LOCATE_LEFT, 60, region.w - 64, TEXT_LOCATE_RIGHT,
                                         CParamView2::kStylePlate68};
    }
    return CParamView2::SLayoutParam{0, region.w, TEXT_LOCATE_CENTER, 0, 0, TEXT_LOCATE_LEFT,
                                     i == 0 ? CParamView2::kStylePlate68 : CParamView2::kStylePlate70};
}

// A negative number means no rank and gives null. Callers rely on this both to recognise an
// unranked officer and to pass "no rank" on to SetNewRank.
const CRank* pcRank(int32_t rank) {
    return rank < 0 ? nullptr : pcBound(cGetRankElement()->pcGetRank(static_cast<ERank>(rank)));
}

}  // namespace kanshaku_cmd_dialog_cpp

using namespace kanshaku_cmd_dialog_cpp;

// ======== the command's run ========

void CStrategyKanshakuCmdCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* /*allocator2*/,
                                         EDistrict district) {
    SQuorDialogParam param =
        cmd_dialog_frame::MakeParam(allocator, kDialogHeight, kDecideY, static_cast<E_DLGCAPTION>(kCaption), kInnerId);
    // The dialog is large (its rows and save points): it lives for this run only.
    std::vector<CKanshakuCmdDialog> storage(1);
    CKanshakuCmdDialog& dialog = storage.front();
    // Static, so the pairs of the previous run are still in it; the count has to be cleared before
    // each run.
    static SStrategyKanshakuCmdParam s_Record;
    s_Record.nCount = 0;
    const auto set = [district](CKanshakuCmdDialog& d) { d.SetDistrict(district); };
    // Only a run that returns true reaches PostProcess; after any other the record is dropped.
    if (cmd_dialog_frame::bRun(dialog, param, kHelpTopic, set, s_Record)) {
        PostProcess(s_Record);
    }
}

// ======== open and close ========

CKanshakuCmdDialog::~CKanshakuCmdDialog() {
    // The table was created with a pointer to the renderer, so DeleteSprite drops the table before
    // the renderer goes.
    DeleteSprite();
    DeleteParam();
    DeleteWidgetObject(m_pcRender, pAllocator());
}

// Builds the children first, then fills the table, opens the base dialog and brings the counts and
// buttons up to date. The pad links come last because they need the six buttons, decide and cancel
// to exist.
void CKanshakuCmdDialog::Open() {
    CreateBase();
    CreateSprite();
    CreateButton();
    CreateParam();
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    for (int32_t i = 0; i < kListMax; ++i) {
        m_aRowSprite[i] = SScrollSpriteRenderBaseData{static_cast<uint32_t>(i), 0, 0, 0};
    }
    if (allocator != nullptr && view != nullptr) {
        m_pcRender = pNewWidgetObject<CRenderKanshaku>(allocator);
        if (m_pcRender != nullptr) {
            m_pcRender->Create(allocator);
            m_pcRender->SetRows(m_aRow, kListMax);
        }
        // The table is created empty; the ResetTable call below gives it the real line count.
        m_ScrollData.uiCount = 0;
        m_ScrollData.rcLine = CREGION(0, 0, CRenderKanshaku::kRowWidth, CRenderKanshaku::kRowHeight);
        m_ScrollData.pItems = m_aRowSprite;
        m_pcTable = pNewWidgetObject<CScrollView>(allocator);
        if (m_pcTable != nullptr) {
            m_pcTable->Create(rGetParam().uiDialogId + kTableIdOffset, rGetParam().uiPriority + 2, kTableRegion,
                              m_ScrollData, m_pcRender, view, allocator);
            m_pcTable->SetOption(CScrollView::kOptionNoStates);
            view->AddView(m_pcTable);
        }
    }
    ResetTable();
    CQuorDialog::Open();
    UpdateAll();
    DrawKeyGuide(strDialogMessage(kMsgKeyGuide));
    // Left and right move along the six buttons and wrap; up and down lead to the decide button, and
    // from it back to the last pushed button.
    CView* decide = pcGetDecide();
    // Adding kButtonNum - 1 instead of subtracting 1 keeps the left neighbour from going negative:
    // for button 0 it is (0 + 5) % 6 = 5, and for button 5 the right neighbour is 6 % 6 = 0.
    for (int32_t i = 0; i < kButtonNum; ++i) {
        AddPadInfo(m_apcButton[i], decide, decide, m_apcButton[(i + kButtonNum - 1) % kButtonNum],
                   m_apcButton[(i + 1) % kButtonNum], 0, 0, 0, 0, 0);
    }
    // Nothing has been pushed yet, so the first button stands in as the last pushed one.
    // EventHandle replaces it at each accepted push, and UpdateButton then moves the decide
    // button's links to it.
    m_pcLastButton = m_apcButton[BUTTON_AUTO_PROMOTION];
    AddPadInfo(decide, m_pcLastButton, m_pcLastButton, nullptr, pcGetCancel(), 0, 0, 0, 0, 0);
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    if (m_pcLastButton != nullptr) {
        g_WindowSystem.SetFocusView(m_pcLastButton, 0);
    }
    UpdateFocus(1);
}

void CKanshakuCmdDialog::Close() {
    ReleaseFocus();
    CQuorDialog::Close();
}

void CKanshakuCmdDialog::CreateButton() {
    // m_nPartsLoaded pairs one load with one release, even if the buttons are created or deleted
    // twice in a row. The parts must be loaded before a button is given kButtonPart.
    if (m_nPartsLoaded == 0) {
        LayoutHelper::LoadParts(static_cast<EG1T>(kButtonGroup), 1);
        m_nPartsLoaded = 1;
    }
    CQuorDialog::CreateButton();
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t i = 0; i < kButtonNum; ++i) {
        CQuorStrNarButton* button = pNewWidgetObject<CQuorStrNarButton>(allocator);
        // A failed allocation leaves the slot without a new button and goes on with the others, so
        // code that uses m_apcButton has to check for null.
        if (button == nullptr) {
            continue;
        }
        // EventHandle reverses this sum to find the button: with i = 2 the id is uiDialogId + 3,
        // and subtracting uiDialogId + 1 gives 2 again.
        button->Create(rGetParam().uiDialogId + kButtonIdOffset + static_cast<uint32_t>(i), rGetParam().uiPriority + 1,
                       CREGION(kButtonX[i], 15, 100, 36), view, allocator);
        LayoutHelper::SetButtonMultiParts(button, static_cast<ESurfaceParts>(kButtonPart));
        button->SetString(kButtonLabels[i], nullptr, TEXT_LOCATE_CENTER);
        view->AddView(button);
        m_apcButton[i] = button;
    }
}

void CKanshakuCmdDialog::DeleteButton() {
    for (CQuorStrNarButton*& button : m_apcButton) {
        DropDialogChild(button, pAllocator());
    }
    CQuorDialog::DeleteButton();
    // The parts are released only after the buttons that draw with them are gone.
    if (m_nPartsLoaded != 0) {
        LayoutHelper::LoadParts(static_cast<EG1T>(kButtonGroup), 0);
        m_nPartsLoaded = 0;
    }
}

void CKanshakuCmdDialog::CreateParam() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t i = 0; i < kViewNum; ++i) {
        m_apcView[i] = pNewWidgetObject<CParamView2>(allocator);
        if (m_apcView[i] == nullptr) {
            continue;
        }
        const CParamView2::SLayoutParam layout = ViewLayout(i, kViewRegions[i]);
        m_apcView[i]->Create(rGetParam().uiDialogId + kViewIdOffset + static_cast<uint32_t>(i),
                             rGetParam().uiPriority + 2, &kViewRegions[i], &layout, view, allocator, kFontSize);
        // -1 marks a view without an officer column. The others take their heading from the
        // officer parameter table, for example view 6 from column 67, so it matches that column's
        // name elsewhere.
        if (kHeadingColumns[i] >= 0) {
            m_apcView[i]->set_left(SParamPerson::GetListParamChecked(kHeadingColumns[i]));
        }
    }
    static const char* const kFixed[kViewNum] = {kCaptionContent, kCaptionPromotion, kCaptionDemotion, nullptr,
                                                 kCaptionOldRank, kCaptionNewRank};
    // Only the first six views can have a fixed caption. View 3 is null here because its heading
    // was already set from officer column 0.
    for (int32_t i = 0; i < 6; ++i) {
        if (kFixed[i] != nullptr && m_apcView[i] != nullptr) {
            m_apcView[i]->set_left(kFixed[i]);
        }
    }
}

void CKanshakuCmdDialog::DeleteParam() {
    for (CParamView2*& view : m_apcView) {
        DropDialogChild(view, pAllocator());
    }
}

// Makes only the page guide. The table is built in Open, once its renderer exists, yet
// DeleteSprite drops both.
void CKanshakuCmdDialog::CreateSprite() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    if (allocator == nullptr || pcGetDialogView() == nullptr) {
        return;
    }
    m_pcKeyGuide =
        cmd_dialog_key_guide::pcCreate(kKeyGuideRegion, rGetParam().uiPriority + 2, pcGetDialogView(), allocator);
}

void CKanshakuCmdDialog::DeleteSprite() {
    DropDialogChild(m_pcTable, pAllocator());
    DeleteWidgetObject(m_pcKeyGuide, pAllocator());
    m_pcKeyGuide = nullptr;
}

// ======== the table ========

void CKanshakuCmdDialog::ResetTable() {
    for (int32_t i = 0; i < kListMax; ++i) {
        m_aRowSprite[i].dwLine = static_cast<uint32_t>(i);
        m_aRowSprite[i].dwWord1 = i < m_nRowCount ? static_cast<uint32_t>(i + 1) : 0;
    }
    // The scroll view takes at most kItemMax lines, so a longer row list is cut here and the loop
    // below stays within what the view was told.
    m_ScrollData.uiCount = static_cast<uint32_t>(std::min<int32_t>(m_nRowCount, CScrollView::kItemMax));
    if (m_pcTable != nullptr && m_pcTable->isCreated()) {
        // The reset comes first, as the line data is then handed over again item by item.
        m_pcTable->Reset(m_ScrollData, 0);
        for (uint32_t i = 0; i < m_ScrollData.uiCount; ++i) {
            m_pcTable->SetSpriteData(static_cast<int32_t>(i), m_aRowSprite[i]);
        }
    }
}

// Repaints the lines the table already has; a changed number of rows needs ResetTable instead.
void CKanshakuCmdDialog::RedrawTable() {
    if (m_pcTable != nullptr && m_pcTable->isCreated()) {
        m_pcTable->Render(1);
    }
    UpdateKeyGuide();
}

// ======== counts and buttons ========

void CKanshakuCmdDialog::UpdateAll() {
    UpdateData();
    CheckAutoPromoPushable();
    UpdateButton();
    UpdateKeyGuide();
}

// Works out for each button why it can't be pushed: 0 means it can, 1 disables it without a
// message, and a larger value is the number of the message to show. The extra last entry belongs
// to the decide button.
void CKanshakuCmdDialog::UpdateButton() {
    int32_t unranked = 0;
    for (int32_t i = 0; i < m_nCandidateCount; ++i) {
        const CPerson* person = realm_lookup::pcValidPerson(m_aeCandidate[i]);
        // Candidates that no longer resolve to a valid officer are not counted as unranked.
        unranked += person != nullptr && pcRank(person->eGetRank()) == nullptr ? 1 : 0;
    }
    uint32_t refusal[kButtonNum + 1] = {};
    refusal[BUTTON_AUTO_PROMOTION] = m_nAutoPromo != 0 ? 0 : 1;  // disabled without a narration
    // The first reason that applies wins. With two free ranks and five candidates who all hold a
    // rank, the first two tests pass and the message is kMsgAllRanked.
    refusal[BUTTON_AUTO_APPOINTMENT] = m_nFreeCount <= 0        ? kMsgNoFreeRank
                                       : m_nCandidateCount <= 0 ? kMsgNoCandidate
                                       : unranked <= 0          ? kMsgAllRanked
                                                                : 0;
    // This tests m_nReassignCount rather than m_nFreeCount, so the individual appointment can be
    // open while the automatic one is refused for want of a free rank.
    refusal[BUTTON_APPOINTMENT] = m_nReassignCount > 0 ? 0 : kMsgNoFreeRank;
    refusal[BUTTON_DISMISSAL] = m_nHolderCount > 0 ? 0 : kMsgNoHolder;
    refusal[BUTTON_DISMISS_ALL] = refusal[BUTTON_DISMISSAL];
    refusal[kButtonNum] = m_nRowCount > 0 ? 0 : kMsgNoChange;
    for (int32_t i = 0; i <= kButtonNum; ++i) {
        // Kept as a member because EventHandle checks it again before it runs a button's action.
        m_auiRefusal[i] = refusal[i];
        CQuorStrNarButton* button = i < kButtonNum ? m_apcButton[i] : pcGetDecide();
        if (button == nullptr) {
            continue;
        }
        if (refusal[i] > 1) {
            button->SetDisableMsg(CreateMessage(CMsgArgs(refusal[i])));
        }
        button->SetPushable(refusal[i] == 0 ? 1 : 0);
    }
    if (m_apcView[1] != nullptr) {
        m_apcView[1]->set_right(m_nPromotion);
    }
    if (m_apcView[2] != nullptr) {
        m_apcView[2]->set_right(m_nDemotion);
    }
    // Open calls this before it sets up the pad links, hence the check that both the link record
    // and the last button exist.
    if (S_PADINFO* info = pcGetPadInfo(pcGetDecide()); info != nullptr && m_pcLastButton != nullptr) {
        SetPadInfo(info, PADINFODIR_UP, m_pcLastButton, 0);
        SetPadInfo(info, PADINFODIR_DOWN, m_pcLastButton, 0);
    }
}

// Shows the current page and the page count. Without a created table it shows 1 of 1.
void CKanshakuCmdDialog::UpdateKeyGuide() {
    // At least 1, which also keeps the range of the clamp below valid. If the table reports page 5
    // when only 2 pages are left, the guide shows 2 of 2.
    const int32_t pages = m_pcTable != nullptr && m_pcTable->isCreated() ? std::max(1, m_pcTable->nGetMaxPage()) : 1;
    const int32_t page = m_pcTable != nullptr && m_pcTable->isCreated()
                             ? std::clamp(m_pcTable->nGetNowPage(), 1, pages)
                             : 1;
    std::snprintf(m_szKeyGuide, sizeof(m_szKeyGuide), kPageFormat, page, pages);
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->SetText(m_szKeyGuide, 120, kPageTail, 40, 4);
    }
}

int32_t CKanshakuCmdDialog::on_l1_up(EVENT_DATA* /*event*/) {
    // With a single page there is nothing to turn; the event still returns 1, as it does after a
    // page turn.
    if (m_pcTable != nullptr && m_pcTable->isCreated() && m_pcTable->nGetMaxPage() >= 2) {
        m_pcTable->ScrollPageUp();
        UpdateKeyGuide();
    }
    return 1;
}

int32_t CKanshakuCmdDialog::on_r1_up(EVENT_DATA* /*event*/) {
    if (m_pcTable != nullptr && m_pcTable->isCreated() && m_pcTable->nGetMaxPage() >= 2) {
        m_pcTable->ScrollPageDown();
        UpdateKeyGuide();
    }
    return 1;
}

// ======== input ========

void CKanshakuCmdDialog::EventHandle(SEventRecord& record) {
    if (record.nType == SEventRecord::kTypePush) {
        const uint32_t first = rGetParam().uiDialogId + kButtonIdOffset;
        const uint32_t n = record.uiId - first;
        // The subtraction is unsigned, so an id below the first button would wrap to a huge
        // number; both bounds are tested. A button with any refusal is ignored here even if its
        // push arrives.
        if (record.uiId >= first && n < static_cast<uint32_t>(kButtonNum) && m_auiRefusal[n] == 0) {
            // Set before the action, so that the UpdateAll after it links the decide button back
            // to this one.
            m_pcLastButton = m_apcButton[n];
            switch (static_cast<int32_t>(n)) {
            case BUTTON_AUTO_PROMOTION:
                AutoPromotion();
                break;
            case BUTTON_AUTO_APPOINTMENT:
                AutoAppointment();
                break;
            case BUTTON_APPOINTMENT:
                Appointment();
                break;
            case BUTTON_DISMISSAL:
                Dismissal();
                break;
            case BUTTON_DISMISS_ALL:
                DismissAll();
                break;
            // The range check leaves only the sixth button for this case.
            default:
                Reset();
                break;
            }
            UpdateAll();
        } else if (m_pcTable != nullptr && record.uiId == m_pcTable->uiGetId()) {
            UpdateKeyGuide();
        }
    }
    // The base class gets every record, including the ones handled above.
    CQuorDialog::EventHandle(record);
}

// While the dialog is open, changes are made on the officers themselves. The result is therefore
// read from them into m_Param first, and only then are the opening ranks loaded; in the reverse
// order the pairs would hold the old ranks.
void CKanshakuCmdDialog::EnterDecideButton() {
    m_Param.nCount = 0;
    for (int32_t i = 0; i < m_nRowCount && i < SStrategyKanshakuCmdParam::kPairMax; ++i) {
        const CPerson* person = m_aRow[i].pPerson;
        if (person == nullptr) {
            continue;
        }
        // A dismissed officer has no rank, which is recorded as -1. An officer raised to rank 4 is
        // recorded with 4, whatever he held before.
        const CRank* now = pcRank(person->eGetRank());
        m_Param.aePerson[m_Param.nCount] = person->eGetNumber();
        m_Param.aeRank[m_Param.nCount] = now != nullptr ? now->eGetIndex() : static_cast<ERank>(-1);
        // Counts only rows with an officer, so the pairs stay without gaps.
        ++m_Param.nCount;
    }
    LoadRank(SAVE_OPENING);
    CQuorDialog::EnterDecideButton();
}

void CKanshakuCmdDialog::EnterCancelButton() {
    // The trial changes sit on the officers themselves, so cancelling has to load the opening
    // ranks before the dialog closes.
    LoadRank(SAVE_OPENING);
    CQuorDialog::EnterCancelButton();
}

// ======== the individual appointment and the dismissal ========

namespace kanshaku_cmd_dialog_cpp {

// The snapshot of save point 1 the rank list's decide button compares with.
struct SAppointmentSnapshot {
    EPerson aePerson[CKanshakuCmdDialog::kListMax];
    ERank aeRank[CKanshakuCmdDialog::kListMax];
    int32_t nCount = 0;
};
// At file scope because the list calls the check through a plain function pointer, which receives
// only the list box and no dialog. Appointment refills it each time before the first list opens.
SAppointmentSnapshot s_Snapshot;

// Returns 1 as soon as one officer's rank differs from the snapshot. An officer saved with rank 3
// and now at -1 counts as a change; once he has 3 again and nobody else differs, the result is 0.
int32_t IsEnableListDecideButton(CListBox* /*box*/) {
    for (int32_t i = 0; i < s_Snapshot.nCount; ++i) {
        const CPerson* person = realm_lookup::pcValidPerson(s_Snapshot.aePerson[i]);
        if (person != nullptr && person->eGetRank() != s_Snapshot.aeRank[i]) {
            return 1;
        }
    }
    return 0;
}

}  // namespace kanshaku_cmd_dialog_cpp

// Alternates between the rank list and the officer list until the rank list is decided or
// cancelled. The choices are written straight to the officers as a trial; at the end they are
// either replayed through SetNewRank or undone from the save point.
void CKanshakuCmdDialog::Appointment() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    // Left before anything is hidden, saved or captioned, so there is nothing to undo.
    if (allocator == nullptr) {
        return;
    }
    DrawKeyGuide(strDialogMessage(kMsgAppointmentGuide));
    SetVisible(0);
    SaveRank(SAVE_APPOINTMENT);
    s_Snapshot.nCount = 0;
    for (int32_t i = 0; i < m_nCandidateCount; ++i) {
        if (realm_lookup::pcValidPerson(m_aeCandidate[i]) != nullptr) {
            s_Snapshot.aePerson[s_Snapshot.nCount] = m_aeCandidate[i];
            // The saved ranks are indexed by candidate, the snapshot by its own count. If
            // candidate 1 is invalid, candidates 0 and 2 fill snapshot slots 0 and 1, so the two
            // indexes must not be mixed.
            s_Snapshot.aeRank[s_Snapshot.nCount] = m_aeSaved[SAVE_APPOINTMENT][i];
            ++s_Snapshot.nCount;
        }
    }
    CListManager::AddCaption(static_cast<E_DLGCAPTION>(kListCaption));
    std::vector<CSelData> ranks;
    for (int32_t r = 0; r < kRankNum; ++r) {
        if (m_anReassignRank[r] != 0 && pcRank(r) != nullptr) {
            // A rank with a nonzero m_anPrisonerRank entry is still listed, but with 0 where the
            // others get 1.
            ranks.emplace_back(const_cast<CRank*>(pcRank(r)), m_anPrisonerRank[r] != 0 ? 0 : 1, 0);
        }
    }
    CListCtrl control;
    bool decided = false;
    for (;;) {
        // The same rows serve every pass, so the earlier choice is cleared before the list opens
        // again.
        for (CSelData& row : ranks) {
            row.SetSelected(false);
        }
        control.SetCheckFuncs(&kanshaku_cmd_dialog_cpp::IsEnableListDecideButton, nullptr, nullptr);
        const int32_t chosen = ranks.empty() ? -1
                                             : control.nOpen(LISTTYPE_NORMAL, static_cast<EDataKind>(kListKindRank),
                                                             ranks.data(), static_cast<uint32_t>(ranks.size()), 0, 1,
                                                             LBMODE_SINGLE_DECIDE, this,
                                                             SParamRank::pGetTabSet(SParamRank::kTabSetFeature),
                                                             rGetParam().uiPriority + kListPriority,
                                                             static_cast<ECancel>(2), allocator, nullptr, 0, 0, nullptr, 0);
        // Cancelling the rank list, or having no rank to offer, leaves decided false, and all
        // trial changes are undone below.
        if (chosen < 0) {
            break;
        }
        const CRank* rank = chosen < static_cast<int32_t>(ranks.size())
                                ? static_cast<const CRank*>(ranks[static_cast<size_t>(chosen)].pGetData())
                                : nullptr;
        if (rank == nullptr) {
            // A decision without a row: the changes are kept.
            decided = IsEnableListDecideButton(nullptr) != 0;
            break;
        }
        // The officers, best abilities first; the rank's present holder preselected.
        EPerson order[kListMax];
        // Sorted in a copy, because m_aeSaved is matched to m_aeCandidate by index and reordering
        // the original would give officers each other's saved ranks.
        std::copy(m_aeCandidate, m_aeCandidate + m_nCandidateCount, order);
        const E_PERSONSORT keys[2] = {PERSONSORT_4PARAM_SUM, PERSONSORT_NUMBER};
        // The ability sum runs downwards and the officer number, which settles ties, upwards.
        // Officers 5, 9 and 7 with sums 300, 280 and 280 come out as 5, 7, 9.
        const int32_t ascending[2] = {0, 1};
        sort_func::bPersonSort(order, static_cast<uint32_t>(m_nCandidateCount), keys, ascending, 2,
                               static_cast<EPerson>(-1), nullptr, nullptr);
        // Built anew in each pass, since the previous choice may have changed who holds the rank.
        std::vector<CSelData> people;
        CPerson* holder = nullptr;
        for (int32_t i = 0; i < m_nCandidateCount; ++i) {
            CPerson* person = realm_lookup::pcValidPerson(order[i]);
            if (person == nullptr) {
                continue;
            }
            const bool holds = person->eGetRank() == rank->eGetIndex();
            holder = holds ? person : holder;
            people.emplace_back(person, 1, holds ? 1 : 0);
        }
        const int32_t picked =
            people.empty() ? -1
                           : control.nOpen(LISTTYPE_NORMAL, static_cast<EDataKind>(kListKindPerson), people.data(),
                                           static_cast<uint32_t>(people.size()), 0, 1, LBMODE_SINGLE_DECIDE, this,
                                           SParamPerson::pUseRelatedTab(kRelatedTabAppointment),
                                           rGetParam().uiPriority + kListPriority, static_cast<ECancel>(2),
                                           allocator, nullptr, 0, 0, nullptr, 0);
        CPerson* officer = picked >= 0 && picked < static_cast<int32_t>(people.size())
                               ? static_cast<CPerson*>(people[static_cast<size_t>(picked)].pGetData())
                               : nullptr;
        // The former holder gives up the rank before the chosen officer receives it, so the two
        // never hold it together. Choosing the present holder again changes nothing.
        if (holder != nullptr && holder != officer) {
            holder->SetRank(static_cast<ERank>(-1));
        }
        if (officer != nullptr) {
            officer->SetRank(rank->eGetIndex());
        }
    }
    if (decided) {
        // Every change goes through the bookkeeping once.
        m_nRedraw = 0;
        for (int32_t i = 0; i < m_nCandidateCount; ++i) {
            CPerson* person = realm_lookup::pcValidPerson(m_aeCandidate[i]);
            if (person == nullptr || person->eGetRank() == m_aeSaved[SAVE_APPOINTMENT][i]) {
                continue;
            }
            // The new rank must be read before the old one is put back. For an officer who went
            // from none to rank 4, now is 4, he returns to -1, and SetNewRank then sees the whole
            // step from none to 4. Without the return it would find the new rank already set.
            const ERank now = person->eGetRank();
            person->SetRank(m_aeSaved[SAVE_APPOINTMENT][i]);
            SetNewRank(person, pcRank(now));
        }
        m_nRedraw = 1;
    } else {
        LoadRank(SAVE_APPOINTMENT);
    }
    // Every way out of the loop is a break, so the caption is removed and the dialog shown again
    // after a decision and a cancel alike.
    CListManager::RemoveCaption(static_cast<E_DLGCAPTION>(kListCaption));
    SetVisible(1);
    UpdateAll();
    RedrawTable();
    DrawKeyGuide(strDialogMessage(kMsgKeyGuide));
}

void CKanshakuCmdDialog::Dismissal() {
    // The holders, weakest first.
    EPerson offered[kListMax];
    const int32_t count = m_nHolderCount;
    // A copy is sorted, which leaves the order of m_aeHolder as it was.
    std::copy(m_aeHolder, m_aeHolder + count, offered);
    const E_PERSONSORT keys[2] = {PERSONSORT_4PARAM_SUM, PERSONSORT_NUMBER};
    // Both keys run upwards here: officers 5, 9 and 7 with ability sums 300, 280 and 280 are
    // offered as 7, 9, 5.
    const int32_t ascending[2] = {1, 1};
    sort_func::bPersonSort(offered, static_cast<uint32_t>(count), keys, ascending, 2, static_cast<EPerson>(-1), nullptr,
                           nullptr);
    // The id lies 0x1000 above this dialog's own, beyond its last view at 0x10B, so the children
    // of the two dialogs don't meet.
    SQuorDialogParam param = cmd_dialog_frame::MakeParam(pAllocator(), 272, 209, static_cast<E_DLGCAPTION>(21),
                                                         rGetParam().uiDialogId + 0x1000);
    param.uiPriority = rGetParam().uiPriority + 4096;
    std::vector<CKanshakuKaininDialog> storage(1);
    CKanshakuKaininDialog& dialog = storage.front();
    dialog.Initialize(param);
    dialog.SetPerson(offered, count);
    // This dialog is run with DoModal directly, not through cmd_dialog_frame::bRun, so its buttons
    // and help topic are set by hand.
    dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
    dialog.m_eHelpId = kHelpTopic;
    // A result of 0 leaves before any rank is touched.
    if (dialog.DoModal(this) == 0) {
        return;
    }
    int32_t chosen = 0;
    // The list comes from the dialog, so it is used while storage still keeps that dialog alive.
    const EPerson* list = dialog.pGetChoicePerson(chosen);
    m_nRedraw = 0;
    for (int32_t i = 0; i < chosen; ++i) {
        // A null rank means dismissal. As in the appointment, m_nRedraw is 0 for the whole batch
        // and one redraw follows.
        SetNewRank(realm_lookup::pcValidPerson(list[i]), nullptr);
    }
    m_nRedraw = 1;
    if (chosen > 0) {
        UpdateAll();
        RedrawTable();
    }
}

// ======== showing and the sprite manager ========

void CKanshakuCmdDialog::SetVisible(int32_t visible) {
    const auto show = [visible](auto& item) { item.SetVisible(visible); };
    ForEachMade(m_apcView, show);
    ForEachMade(m_apcButton, show);
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->SetVisible(visible);
    }
    if (m_pcTable != nullptr) {
        m_pcTable->SetVisible(visible);
    }
    CQuorDialog::SetVisible(visible);
}

// Enters the views, the page guide and the table before the base class; the result is the base
// class's alone.
bool CKanshakuCmdDialog::bAddToManager() {
    const auto enter = [](auto& item) { item.bAddToManager(); };
    ForEachMade(m_apcView, enter);
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->bAddToManager();
    }
    if (m_pcTable != nullptr) {
        m_pcTable->bAddToManager();
    }
    return CQuorDialog::bAddToManager();
}

// Deletes the children instead of only taking them out. The table goes before the renderer it was
// created with, and the pointer is cleared because the destructor deletes m_pcRender again.
bool CKanshakuCmdDialog::bRemoveFromManager() {
    DeleteSprite();
    DeleteButton();
    DeleteParam();
    if (m_pcRender != nullptr) {
        DeleteWidgetObject(m_pcRender, pAllocator());
        m_pcRender = nullptr;
    }
    return CQuorDialog::bRemoveFromManager();
}
