// Edit mode's force editor, its slider page and its three technology pages.
#include "edit/mode/force_edit.h"

#include <cstdio>
#include <cstring>

#include "core/lowlib/func_min_max.h"
#include "edit/creation/edit_view_parts.h"
#include "edit/mode/edit_caption.h"
#include "edit/mode/edit_panes.h"
#include "gamedata/game_data.h"
#include "gamedata/technology.h"
#include "params/param_force.h"
#include "rules/quorfunc.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/panes/di_minimap_view.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"
#include "ui/dialogs/slider_view.h"

namespace force_edit {

using SLayout = CParamView2::SLayoutParam;
using SPage = CEditSliderPageDlg::SPage;

// Indexed by page number together with kPages, so a button's label and the editor it runs must
// stay at the same place. The page classes take their captions from here too.
constexpr const char* kPageLabels[CForceEdit::kPageNum] = {
    "\x90\xa8\x97\xcd",  // 勢力
    "\x8c\x52\x97\xaa",  // 軍略
    "\x90\xad\x97\xaa",  // 政略
    "\x8c\xc5\x97\x4c",  // 固有
};
// What each page button runs.
constexpr void (CForceEdit::*kPages[CForceEdit::kPageNum])() = {&CForceEdit::EditForce, &CForceEdit::EditTactical,
                                                               &CForceEdit::EditPolitical, &CForceEdit::EditOriginal};
constexpr const char* kBaseFame = "\x8a\xee\x91\x62\x96\xbc\x90\xba";  // 基礎名声
constexpr const char* kActivePlan = "\x94\xad\x93\xae\x92\x86\x94\xe9\x8d\xf4";  // 発動中秘策
// ※名品などを除く名声の値
constexpr const char* kFameNote =
    "\x81\xa6\x96\xbc\x95\x69\x82\xc8\x82\xc7\x82\xf0\x8f\x9c\x82\xad\x96\xbc\x90\xba\x82\xcc\x92\x6c";
constexpr const char* kLevels[6] = {"0", "1", "2", "3", "4", "5"};
constexpr int32_t kColumnFame = 46;
constexpr int32_t kColumnPlan = 42;
constexpr int32_t kColumnFaith = 18;
constexpr int32_t kColumnHisaku = 68;
constexpr int32_t kColumnFriendship = 19;
// One list column for each row of the main dialog. CreateViews takes the row's label from it and
// UpdateParam its value, except for the plan row, which uses neither, and the faith row, which has
// its own label.
constexpr int32_t kColumns[CForceEdit::kRowNum] = {kColumnFame, kColumnPlan, 40, 49, 17, 13,
                                                   kColumnFaith, kColumnHisaku, kColumnFriendship};
constexpr int32_t kRowPlan = 1;
constexpr int32_t kRowFaith = 6;
constexpr int32_t kRowFriendship = 8;
// Technologies 17 to 21 are the ones a single force can own; 0 to 8 belong to the tactical page
// and 9 to 16 to the political one.
constexpr int32_t kOriginalFirst = 17;
constexpr int32_t kOriginalLast = 21;
// Markers 0 to 16 show the technology of the same number; the marker at index 17 shows the force's
// own technology, whichever number that has.
constexpr int32_t kTechnologyMarkers = 17;
constexpr SLayout kRowLayout = {10, 150, 0, 170, 180, 2, 0};
// The plan row's two appended cells over its value's place: the active plan and its remaining term.
constexpr CParamView2::SAppendLayoutParam kPlanAppends[2] = {{170, 120, 0, 0}, {290, 60, 0, 0}};
// The minimap at the size its dots are laid out for.
constexpr CREGION kMinimap = {600, 40, 206, 172};
// The main dialog's separator lines under the header and above the technology markers.
constexpr CREGION kSeparators[2] = {{40, 58, 540, 4}, {40, 334, 540, 4}};

const LIST_PARAM* Column(int32_t c) { return SParamForce::GetListParam(c); }

const SPage& ForcePage()
{
    // Built on the first call, not at program start, since its entries call GetListParam. All
    // force pages share this one object.
    static const SPage page = {800, 320, kPageLabels[0], 3,
                               {{Column(kColumnFaith), 0, CForce::kFaithMax, 100, kBaseFame},
                                {Column(kColumnHisaku), 0, CForce::kHisakuPointMax, 100},
                                {Column(kColumnFriendship), 0, 100, 10}}};
    return page;
}

// Compared as unsigned, so a huge value becomes max and not a negative number: 0xFFFFFFFF with max
// 100 gives 100. max must not be negative.
int32_t Clamp(uint32_t v, int32_t max) { return v > static_cast<uint32_t>(max) ? max : static_cast<int32_t>(v); }

// The player's force when there is one and it is not force.
CForce* pcOtherUserForce(const CForce* real)
{
    CForce* user = quorfunc::pGetUserForce();
    // Compares addresses, so real has to be the object from the game's table. The working handle
    // is a different object and would count as another force even for the player's own.
    return user != nullptr && user != real ? user : nullptr;
}

const CTechnology* pcTechnology(int32_t t)
{
    // Null for a number without a valid technology; callers test for it before using the name.
    return pcValid(g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(t)));
}

// The first of technologies 17 to 21 whose maximum for the force is above 0; -1 when none.
ETechnology eOriginal(const CForce* force)
{
    // A null force fails the loop condition at once and gives -1. The lowest number wins: with
    // maxima above 0 for 18 and 20 the result is 18.
    for (int32_t t = kOriginalFirst; force != nullptr && t <= kOriginalLast; ++t) {
        if (force->nGetMaxTechnologyLevel(t) > 0) {
            return static_cast<ETechnology>(t);
        }
    }
    return static_cast<ETechnology>(-1);
}

}  // namespace force_edit

// ======== the "勢力" page ========

CForceEditForceDlg::CForceEditForceDlg() : CEditSliderPageDlg(force_edit::ForcePage()) {}

CForceEditForceDlg::~CForceEditForceDlg()
{
    // Covers a page destroyed without bRemoveFromManager having dropped these views.
    if (ovra::IMemoryAllocator* allocator = pGetParamAllocator()) {
        newgame_parts::DropRow(m_pcFame, allocator);
        newgame_parts::Drop(m_pcNote, allocator);
        newgame_parts::Drop(m_pcSeparator, allocator);
    }
}

// force is the editor's working handle, so the page starts from the values edited so far and not
// from those in the game's table. An unbound handle leaves the page as it was.
void CForceEditForceDlg::SetForce(CForce* force)
{
    if (force == nullptr || force->pGetRecord() == nullptr) {
        return;
    }
    m_pcForce = force;
    // The base value and the total fame at the start; nGetFamePreview keeps the difference between
    // the two while the slider moves.
    m_nFaith = force->nGetFaith();
    m_nFame = SParamForce::i_meisei(force);
    SetValue(SLIDER_FAITH, static_cast<uint32_t>(m_nFaith));
    SetValue(SLIDER_HISAKU, static_cast<uint32_t>(force->nGetHisakuPoint()));
    CForce* user = quorfunc::pGetUserForce();
    SetValue(SLIDER_FRIENDSHIP, user != nullptr ? static_cast<uint32_t>(force->nGetFriendship(user->eGetNumber())) : 0u);
    // Only a player's force other than the edited one has a standing to set.
    CForce* real = pcValid(g_GameData.cGetForceElement()->pcGetForce(force->eGetNumber()));
    // force is bound to the copy, so the table's own object is looked up by number before it is
    // compared with the player's force.
    m_bFriendship = user != nullptr && user != real;
    if (!m_bFriendship) {
        SetValue(SLIDER_FRIENDSHIP, 0);
    }
    SetHidden(SLIDER_FRIENDSHIP, !m_bFriendship);
}

int32_t CForceEditForceDlg::nGetFamePreview() const
{
    const CSliderView* slider = pcGetSlider(SLIDER_FAITH);
    // The slider's live value while it exists, otherwise the value stored in the page.
    const int64_t base = slider != nullptr ? slider->dwGetValue() : dwGetValue(SLIDER_FAITH);
    // The part of the fame that does not come from the base is carried over: a fame of 1200 with a
    // base of 1000 and the slider at 1500 shows 1200 - 1000 + 1500 = 1700. The sum is made in 64
    // bits so that it can't overflow before it is limited to 0 to kFaithMax.
    const int64_t fame = int64_t{m_nFame} - m_nFaith + base;
    return static_cast<int32_t>(fame < 0 ? 0 : (fame > CForce::kFaithMax ? CForce::kFaithMax : fame));
}

// The text is made even when the fame row does not exist yet; Open calls this again at its end to
// fill the new row.
void CForceEditForceDlg::UpdateParam()
{
    CEditSliderPageDlg::UpdateParam();
    std::snprintf(m_szFame, sizeof(m_szFame), "%d", static_cast<int>(nGetFamePreview()));
    if (m_pcFame != nullptr) {
        m_pcFame->set_right(m_szFame);
    }
}

void CForceEditForceDlg::Open()
{
    using namespace force_edit;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    // First, because the views below are made as children of the dialog view.
    CEditSliderPageDlg::Open();
    CView* view = pcGetDialogView();
    // The test of m_pcFame keeps a repeated Open from making the row, note and line a second time.
    if (view != nullptr && allocator != nullptr && m_pcFame == nullptr) {
        const uint32_t priority = rGetParam().uiPriority;
        m_pcFame = newgame_parts::pMakeRow(view, allocator, view->uiGetId() + 0x40, priority + 2,
                                           CREGION(10, 200, 600, 36), SLayout{10, 180, 0, 420, 160, 2, 0}, nullptr);
        if (m_pcFame != nullptr) {
            m_pcFame->set_left(Column(kColumnFame));
        }
        // The separator line under the slider rows, and the note under the fame preview as text.
        m_pcSeparator = pcMakeEditSeparator(*view, allocator, CREGION(10, 196, 600, 4), priority + 2);
        m_pcNote = newgame_parts::pMakeText(view, allocator, CREGION(20, 236, 580, 32), priority + 2);
        newgame_parts::DrawText(m_pcNote, kFameNote, TEXT_LOCATE_LEFT, static_cast<EFontColor>(0));
        newgame_parts::Show(m_pcFame, 1);
        // These two are made after the base class's Open has run, so they are shown and added to
        // the manager here by hand.
        for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcSeparator), static_cast<CQuorSprite*>(m_pcNote)}) {
            if (sprite != nullptr) {
                sprite->SetVisible(1);
                sprite->bAddToManager();
            }
        }
    }
    UpdateParam();
}

bool CForceEditForceDlg::bRemoveFromManager()
{
    // The page's own views are dropped before the base class takes the dialog apart.
    if (ovra::IMemoryAllocator* allocator = pGetParamAllocator()) {
        newgame_parts::DropRow(m_pcFame, allocator);
        newgame_parts::Drop(m_pcNote, allocator);
        newgame_parts::Drop(m_pcSeparator, allocator);
    }
    return CEditSliderPageDlg::bRemoveFromManager();
}

// ======== the technology pages ========

CForceEditTechnologyDlg::CForceEditTechnologyDlg(const char* caption, int32_t width, int32_t height)
    : m_pszCaption(caption), m_nWidth(width), m_nHeight(height)
{
}

void CForceEditTechnologyDlg::InitializePage(ovra::IMemoryAllocator* allocator)
{
    SQuorDialogParam param;
    param.pAllocator = pWidgetAllocator(allocator);
    param.uiPriority = 0x50000;
    param.rgRequest = CREGION(0, 0, m_nWidth, m_nHeight);
    param.uiDialogId = 1024;
    Initialize(param);
    // Added to the flags that are already set, so decide and cancel come on top of them.
    m_dwButtonFlags |= kDecide | kCancel;
}

// Prepares one selection row per technology, and has to run before Open, which hands these arrays
// to the select dialog. A count outside 0 to kRowMax is cut to that range.
void CForceEditTechnologyDlg::SetRows(CForce* force, const ETechnology* techs, int32_t count)
{
    m_nRows = count < 0 ? 0 : (count > kRowMax ? kRowMax : count);
    for (int32_t r = 0; r < m_nRows; ++r) {
        const int32_t t = techs[r];
        m_aeTech[r] = techs[r];
        // Limited to 0 to 5 because kLevels has just six texts: a maximum of 7 offers levels 0 to
        // 5, and a null force only level 0.
        const int32_t max = FuncMin(5, FuncMax(0, force != nullptr ? force->nGetMaxTechnologyLevel(t) : 0));
        const int32_t base = force != nullptr ? force->nGetTechnologyLevelBase(t) : 0;
        // A level above the maximum is lowered to it: base 4 with maximum 3 starts at 3.
        m_anChoice[r] = FuncMin(max, FuncMax(0, base));
        // m_anChoice follows the selection while the page is open; m_anLevel is the accepted level
        // that nGetLevel reports.
        m_anLevel[r] = m_anChoice[r];
        const CTechnology* tech = force_edit::pcTechnology(t);
        m_apszTitle[r] = tech != nullptr ? tech->strGetName() : "";
        // The row grows with its maximum: 5 gives a width of 805 with choices from x 240 to 740
        // and the right arrow at 765, and 0 gives 305 with one choice and the arrow at 265.
        const int32_t width = max * 100 + 305;
        for (int32_t i = 0; i <= max; ++i) {
            m_aChoiceRegion[r][i] = CREGION(240 + 100 * i, 8, 40, 20);
        }
        SFontSelectData& row = m_aRow[r];
        // The first row stands at 44, out of step with the others, which follow at 80, 120 and so
        // on.
        row.rgView = CREGION(40, r == 0 ? 44 : 40 + 40 * r, width, 36);
        row.ptLeftArrow = CNPOINT(200, 4);
        row.ptRightArrow = CNPOINT(width - 40, 4);
        // Level 0 is a choice too, hence one more than the maximum.
        row.nCount = max + 1;
        row.ppText = force_edit::kLevels;
        // Points into this page object, so the row data is good only as long as the page lives and
        // stays in place.
        row.pRegion = m_aChoiceRegion[r];
    }
}

// Changes the pending choice only; nGetLevel reports it once EnterDecideButton has run. The caller
// keeps level within the row's range, and a row number outside the page is ignored.
void CForceEditTechnologyDlg::SetChoice(int32_t r, int32_t level)
{
    if (r >= 0 && r < m_nRows) {
        m_anChoice[r] = level;
    }
}

int32_t CForceEditTechnologyDlg::nGetLevel(ETechnology t) const
{
    for (int32_t r = 0; r < m_nRows; ++r) {
        if (m_aeTech[r] == t) {
            return m_anLevel[r];
        }
    }
    // A technology without a row here counts as level 0, so a writer that asks for more numbers
    // than the page holds sets those to 0.
    return 0;
}

void CForceEditTechnologyDlg::Open()
{
    m_pszHeading = m_pszCaption;
    m_nCount = m_nRows;
    m_pData = m_aRow;
    m_ppTitle = m_apszTitle;
    // The dialog works directly on m_anChoice, which is how a selection reaches EnterDecideButton.
    // These members are set before InitSelect and the base Open.
    m_pnSelect = m_anChoice;
    m_rgTitle = CREGION(20, 8, 180, 20);
    m_nKeyGuideMsg = -1;
    InitSelect();
    CSelectDialog::Open();
    DrawKeyGuide(CreateMessage(CMsgArgs(CEditSliderPageDlg::kKeyGuideMessage)));
}

void CForceEditTechnologyDlg::Close() { CSelectDialog::Close(); }

void CForceEditTechnologyDlg::EnterDecideButton()
{
    // The choices are accepted only here, before the base class ends the page; after a cancel
    // m_anLevel still holds the levels from SetRows.
    for (int32_t r = 0; r < m_nRows; ++r) {
        m_anLevel[r] = m_anChoice[r];
    }
    CSelectDialog::EnterDecideButton();
}

// The page heights follow the rows at 40 each plus 64: nine rows make 424, the eight of the
// political page 384 and the single one of the last page 104.
CForceEditTacticalDlg::CForceEditTacticalDlg() : CForceEditTechnologyDlg(force_edit::kPageLabels[1], 884, 424) {}

void CForceEditTacticalDlg::SetForce(CForce* force)
{
    ETechnology techs[9];
    // Technologies 0 to 8; EditTactical writes back the same range, and the two must agree.
    for (int32_t t = 0; t < 9; ++t) {
        techs[t] = static_cast<ETechnology>(t);
    }
    SetRows(force, techs, 9);
}

CForceEditPoliticalDlg::CForceEditPoliticalDlg() : CForceEditTechnologyDlg(force_edit::kPageLabels[2], 884, 384) {}

void CForceEditPoliticalDlg::SetForce(CForce* force)
{
    ETechnology techs[8];
    // Technologies 9 to 16, the range EditPolitical writes back.
    for (int32_t t = 0; t < 8; ++t) {
        techs[t] = static_cast<ETechnology>(9 + t);
    }
    SetRows(force, techs, 8);
}

CForceEditOriginalDlg::CForceEditOriginalDlg() : CForceEditTechnologyDlg(force_edit::kPageLabels[3], 884, 104) {}

void CForceEditOriginalDlg::SetForce(CForce* force)
{
    // Found before SetRows, which reads it through its address. When it is -1 the count is 0, so
    // the -1 is never taken as a technology.
    m_eOriginal = force_edit::eOriginal(force);
    SetRows(force, &m_eOriginal, m_eOriginal >= 0 ? 1 : 0);
}

int32_t CForceEditOriginalDlg::nGetLevel(ETechnology t) const
{
    // WriteOriginalPage asks for each of 17 to 21; only the force's own technology gets a level,
    // the others get 0.
    return m_eOriginal >= 0 && t == m_eOriginal ? CForceEditTechnologyDlg::nGetLevel(t) : 0;
}

// ======== the editor ========

CForceEdit::CForceEdit()
    : CEditFrameDlg(NAV_FOCUS_LIST, m_apcPage, kPageNum, &m_pcHeader, 1, m_apcRow, kRowNum)
{
}

// Called with its class name because virtual dispatch no longer reaches derived classes in a
// destructor.
CForceEdit::~CForceEdit() { CForceEdit::DeleteViews(); }

void CForceEdit::Initialize(SQuorDialogParam& param)
{
    // The copy has to exist before SetForce, which binds the working handle into it. If the
    // allocation fails, bSetRecord finds no record and SetForceData does nothing.
    static_cast<void>(BackupForceData(param.pAllocator));
    CStrategyBaseCmdDialog2::Initialize(param);
}

bool CForceEdit::BackupForceData(ovra::IMemoryAllocator* allocator)
{
    return m_Copy.bCreate(g_GameData.cGetForceElement(), pWidgetAllocator(allocator));
}

// Writes the whole table back, so changes made to other forces in the copy go with it.
void CForceEdit::RestoreForceData() { m_Copy.Commit(g_GameData.cGetForceElement()); }

void CForceEdit::SetForce(EForce force)
{
    // m_pcReal is the table's own object, used to compare with the player's force and for the
    // pictures and the minimap; the edits go to the copy through rWorking().
    m_pcReal = pcValid(g_GameData.cGetForceElement()->pcGetForce(force));
    if (m_pcReal != nullptr) {
        SetForceData(force);
    }
    m_eForce = force;
}

void CForceEdit::SetForceData(EForce force)
{
    if (m_Copy.bSetRecord(static_cast<uint32_t>(force))) {
        // The handle has just been moved to another record, so its managing districts are built
        // again for that one.
        rWorking().RecreateManagingDistricts();
    }
}

bool CForceEdit::IsChangedData(EForce force) const { return m_Copy.IsChanged(static_cast<uint32_t>(force)); }

// Asks the working record and not the game's table, as the original page does in its SetForce.
bool CForceEdit::IsForceOriginalTechnology() const
{
    return m_pcReal != nullptr && rWorking().pGetRecord() != nullptr && force_edit::eOriginal(&rWorking()) >= 0;
}

// Changes the copy only; the game sees the values after EnterDecideButton. Each value is limited
// to its own maximum first.
void CForceEdit::WriteForcePage(uint32_t faith, uint32_t hisaku, uint32_t friendship)
{
    using force_edit::Clamp;
    if (pcGetWorking() == nullptr) {
        return;
    }
    rWorking().SetFaith(Clamp(faith, CForce::kFaithMax));
    rWorking().SetHisakuPoint(Clamp(hisaku, CForce::kHisakuPointMax));
    // The friendship is written only when another force is the player's. Otherwise the page has
    // set its hidden slider to 0, and that 0 must not reach the record.
    if (CForce* user = force_edit::pcOtherUserForce(m_pcReal)) {
        rWorking().SetFriendship(user->eGetNumber(), Clamp(friendship, 100));
    }
}

void CForceEdit::WriteTechnologyPage(const CForceEditTechnologyDlg& page, ETechnology first, ETechnology last)
{
    if (pcGetWorking() == nullptr) {
        return;
    }
    // Both ends are included. Numbers in the range without a row on the page are set to 0 by
    // nGetLevel, so the range must match the page's rows.
    for (int32_t t = first; t <= last; ++t) {
        rWorking().SetTechnologyLevel(t, page.nGetLevel(static_cast<ETechnology>(t)));
    }
}

void CForceEdit::WriteOriginalPage(const CForceEditOriginalDlg& page)
{
    // Without an own technology nothing is written, which keeps the levels of 17 to 21 as they
    // are.
    if (pcGetWorking() == nullptr || page.eGetOriginal() < 0) {
        return;
    }
    for (int32_t t = force_edit::kOriginalFirst; t <= force_edit::kOriginalLast; ++t) {
        rWorking().SetTechnologyLevel(t, page.nGetLevel(static_cast<ETechnology>(t)));
    }
}

namespace force_edit {

// Runs one page over the hidden editor; true when it was decided.
template <class TPage>
bool RunPage(CForceEdit& editor, ovra::IMemoryAllocator* allocator, TPage& page)
{
    // The page is filled before DoModal, since Open uses the prepared values. The editor is left
    // hidden on return, whatever the result, and each caller shows it again.
    page.InitializePage(allocator);
    page.SetForce(editor.pcGetWorking());
    editor.SetVisible(0);
    return page.DoModal() == 1;
}

}  // namespace force_edit

void CForceEdit::EditForce()
{
    CForceEditForceDlg page;
    // After a cancel nothing is written, but the editor is still shown and refreshed.
    if (force_edit::RunPage(*this, pGetParamAllocator(), page)) {
        WriteForcePage(page.dwGetValue(CForceEditForceDlg::SLIDER_FAITH), page.dwGetValue(CForceEditForceDlg::SLIDER_HISAKU),
                       page.dwGetValue(CForceEditForceDlg::SLIDER_FRIENDSHIP));
    }
    SetVisible(1);
    UpdateAll();
}

void CForceEdit::EditTactical()
{
    CForceEditTacticalDlg page;
    if (force_edit::RunPage(*this, pGetParamAllocator(), page)) {
        WriteTechnologyPage(page, static_cast<ETechnology>(0), static_cast<ETechnology>(8));
    }
    SetVisible(1);
    UpdateAll();
}

void CForceEdit::EditPolitical()
{
    CForceEditPoliticalDlg page;
    if (force_edit::RunPage(*this, pGetParamAllocator(), page)) {
        WriteTechnologyPage(page, static_cast<ETechnology>(9), static_cast<ETechnology>(16));
    }
    SetVisible(1);
    UpdateAll();
}

void CForceEdit::EditOriginal()
{
    // Leaves before the editor is hidden, so there is nothing to show again.
    if (!IsForceOriginalTechnology()) {
        return;
    }
    CForceEditOriginalDlg page;
    if (force_edit::RunPage(*this, pGetParamAllocator(), page)) {
        WriteOriginalPage(page);
    }
    SetVisible(1);
    UpdateAll();
}

void CForceEdit::EnterDecideButton()
{
    m_Copy.ClearLeft();
    RestoreForceData();
    // Binds the same record again to take a new snapshot after the write, so IsChangedData gives
    // false until the next edit. The record left for another was forgotten above, as the whole
    // copy is now in the table.
    SetForceData(m_eForce);
    CStrategyBaseCmdDialog2::EnterDecideButton();
}

void CForceEdit::UpdateParam()
{
    using namespace force_edit;
    CForce* working = pcGetWorking();
    if (working == nullptr) {
        return;
    }
    edit_caption::JoinNameRuby(m_szHeader, sizeof(m_szHeader), working->strGetName(), 8, working->strGetRuby(), 24);
    if (m_pcHeader != nullptr) {
        m_pcHeader->set_left(m_szHeader);
    }
    for (int32_t r = 0; r < kRowNum; ++r) {
        CParamView2* row = m_apcRow[r];
        if (row == nullptr) {
            continue;
        }
        // The plan row has no single value: its two appended cells hold the active plan and the
        // remaining term.
        if (r == kRowPlan) {
            const int32_t counter = SParamForce::i_hisakucounter(working);
            m_szCounter[0] = '\0';
            // With a counter of 3 the term is the word followed by " 3", padded to two places;
            // below 1 the cell stays empty.
            if (counter >= 1) {
                std::snprintf(m_szCounter, sizeof(m_szCounter), "\x8a\xfa\x8a\xd4%2d", static_cast<int>(counter));  // 期間
            }
            row->set_append(0, SParamForce::str_hisakuactive(working));
            row->set_append(1, m_szCounter);
        } else if (r == kRowFriendship && m_pcReal->IsPlayers()) {
            // The player's force has no standing with itself.
            row->set_right("-");
        } else {
            row->set_right(Column(kColumns[r]), working);
        }
    }
}

void CForceEdit::UpdateTechnology()
{
    CForce* working = pcGetWorking();
    if (working == nullptr) {
        return;
    }
    for (int32_t m = 0; m < kMarkerNum; ++m) {
        // Emptied first, so a marker without a valid technology shows no text left from another
        // force.
        m_aszMarker[m][0] = '\0';
        int32_t t = m;
        if (m == force_edit::kTechnologyMarkers) {
            t = -1;
            // The search ends as soon as t is set, so the lowest own technology is shown; t stays
            // -1 when there is none.
            for (int32_t k = force_edit::kOriginalFirst; k <= force_edit::kOriginalLast && t < 0; ++k) {
                if (force_edit::pcTechnology(k) != nullptr && working->nGetMaxTechnologyLevel(k) > 0) {
                    t = k;
                }
            }
        }
        const CTechnology* tech = t >= 0 ? force_edit::pcTechnology(t) : nullptr;
        if (tech != nullptr) {
            // The name is padded to 8 bytes, which four two-byte characters fill, so that the
            // levels line up.
            std::snprintf(m_aszMarker[m], sizeof(m_aszMarker[m]), "%-8s Lv%d", tech->strGetName(),
                          static_cast<int>(working->nGetTechnologyLevelBase(t)));
        }
        if (m_apcMarker[m] != nullptr) {
            m_apcMarker[m]->SetString(m_aszMarker[m]);
        }
    }
}

void CForceEdit::UpdateForce()
{
    if (pcGetWorking() == nullptr) {
        return;
    }
    UpdateParam();
    // The force is the table's object, but the sovereign comes from the working record.
    m_Sprites.Update(m_pcReal, pcValid(g_GameData.cGetPersonElement()->pcGetPerson(rWorking().eGetSovereign())),
                     pGetParamAllocator());
    if (m_pcMinimap != nullptr) {
        m_pcMinimap->HighlightForce(m_pcReal);
    }
    UpdateTechnology();
    UpdateVisible();
}

void CForceEdit::UpdateVisible()
{
    // Nothing is switched on while the editor is hidden behind a page; SetVisible calls this again
    // when it returns.
    if (!isVisible() || pcGetWorking() == nullptr) {
        return;
    }
    const int32_t original = IsForceOriginalTechnology() ? 1 : 0;
    // Index 3 is the button of the own technology. It is hidden and disabled together with marker
    // 17 when the force has none.
    newgame_parts::Show(m_apcPage[3], original);
    if (m_apcPage[3] != nullptr) {
        m_apcPage[3]->SetEnable(original);
    }
    newgame_parts::Show(m_apcMarker[force_edit::kTechnologyMarkers], original);
    m_Sprites.Show(1);
}

void CForceEdit::CreateViews()
{
    using namespace force_edit;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    const uint32_t priority = rGetParam().uiPriority;
    uint32_t id = view->uiGetId() + 1;
    m_pcHeader = newgame_parts::pMakeRow(view, allocator, id++, priority + 2, CREGION(40, 24, 540, 32),
                                         SLayout{10, 520, 0, 0, 0, 0, 0}, nullptr);
    for (int32_t r = 0; r < kRowNum; ++r) {
        // The nine rows stand 30 apart from 64 to 304, the last ending at 332, just above the
        // separator line at 334.
        m_apcRow[r] = newgame_parts::pMakeRow(view, allocator, id++, priority + 2, CREGION(40, 64 + 30 * r, 540, 28),
                                              kRowLayout, nullptr);
        if (m_apcRow[r] == nullptr) {
            continue;
        }
        if (r == kRowFaith) {
            m_apcRow[r]->set_left(kBaseFame);
        } else if (r == kRowPlan) {
            m_apcRow[r]->set_left(kActivePlan);
            m_apcRow[r]->CreateAppend(kPlanAppends, 2, 0);
        } else {
            m_apcRow[r]->set_left(Column(kColumns[r]));
        }
    }
    for (int32_t m = 0; m < kMarkerNum; ++m) {
        auto* marker = pNewWidgetObject<CMarkerView>(allocator);
        if (marker == nullptr) {
            continue;
        }
        const CREGION region(40 + 182 * (m % 3), 340 + 26 * (m / 3), 178, 24);
        marker->Create(id++, priority + 3, region, static_cast<EG1T>(42), view, allocator);
        marker->SetString("");
        view->AddView(marker);
        m_apcMarker[m] = marker;
    }
    // The shared button parts are loaded only for the time the page buttons are made, with the
    // matching call after the loop.
    LayoutHelper::LoadHanyouBtnParts(1);
    const bool original = IsForceOriginalTechnology();
    for (int32_t b = 0; b < kPageNum; ++b) {
        // Without an own technology its button is left out of the pad's ring.
        pcMakePageButton(b, view->uiGetId() + kPageButtonId + static_cast<uint32_t>(b), priority + 3,
                         CREGION(600 + 104 * (b % 2), 320 + 48 * (b / 2), 100, 44), kPageLabels[b],
                         b < 3 || original ? &m_aFocus[b] : nullptr);
    }
    LayoutHelper::LoadHanyouBtnParts(0);
    m_pcMinimap = pcMakeMinimap(kMinimap, priority + 2);
    m_Sprites.Create(*view, allocator, priority, CNPOINT(548, 30), CREGION(870, 310, 96, 134), kSeparators);
}

void CForceEdit::DeleteViews()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    // Without an allocator the views can't be freed, so the drops are skipped as a whole; the
    // destructor comes through here too.
    if (allocator == nullptr) {
        return;
    }
    newgame_parts::DropView(m_pcMinimap, allocator);
    static_cast<void>(bDropPageButtons());
    m_Sprites.Drop(allocator);
    edit_view_parts::DropViews(m_apcMarker, allocator);
    DropRows();
}

bool CForceEdit::bOnPageButton(int32_t n) { return bRunPage(*this, force_edit::kPages, n, false); }

void CForceEdit::SetVisible(int32_t visible)
{
    CStrategyBaseCmdDialog2::SetVisible(visible);
    ShowFrame(visible);
    // Shows every marker, the own technology's included. UpdateVisible therefore has to come last,
    // to hide that marker and its button again for a force without one.
    edit_view_parts::ShowAll(m_apcMarker, visible);
    newgame_parts::Show(m_pcMinimap, visible);
    m_Sprites.Show(visible);
    if (visible != 0) {
        UpdateVisible();
    }
}

bool CForceEdit::bAddToManager()
{
    // The rows and pictures are joined to the dialog before the base class adds it to the manager.
    AddRowsToView();
    m_Sprites.AddToManager();
    return CStrategyBaseCmdDialog2::bAddToManager();
}

// ======== the entry ========

void CForceEditCtrl::DoCommand(ovra::IMemoryAllocator* list, ovra::IMemoryAllocator* pane, EForce force, int32_t mode)
{
    SQuorDialogParam param = EditFrameParam(list, CForceEdit::kCaption);
    static_cast<void>(pWidgetAllocator(pane));
    CForceEdit editor;
    // The order counts: Initialize takes the copy, SetForce binds the force inside it, and
    // RunEntry works on that. A copy taken after SetForce would leave the handle unbound.
    editor.Initialize(param);
    editor.SetForce(force);
    editor.RunEntry(mode);
}
