// The tactic editor's dialog: the working table with its snapshot and touched flags, the seven slider
// lines, the apply into the edited and the game's tactics, the two resets, and its screen.
#include "edit/mode/tactics_edit.h"

#include <cstdio>
#include <cstring>

#include "edit/creation/edit_view_parts.h"
#include "edit/mode/tactics_edit_manager.h"
#include "gamedata/game_data.h"
#include "params/param_tactics.h"
#include "rules/cmd_ctrl_util.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/slider_dialog.h"
#include "ui/dialogs/slider_view.h"
#include "ui/framework/input_script.h"
#include "ui/framework/pad_info.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace tactics_edit_cpp {

using ST = STacticsSaveData;
using SLayout = CParamView2::SLayoutParam;
namespace lines = tactics_edit_lines;

constexpr const char* kEffectTitle = "\x8c\xf8\x89\xca";  // 効果
// Texts, parts and regions of the buttons are three tables in the order of the BUTTON values:
// reset one, reset all, apply.
constexpr const char* kButtonText[CTacticsEdit::BUTTON_NUM] = {
    "\x8a\x59\x93\x96\x90\xed\x96\x40\x8f\x89\x8a\xfa\x89\xbb",  // 該当戦法初期化
    "\x91\x53\x90\xed\x96\x40\x8f\x89\x8a\xfa\x89\xbb",          // 全戦法初期化
    "\x8c\x88\x92\xe8",                                          // 決定
};
constexpr int32_t kButtonPart[CTacticsEdit::BUTTON_NUM] = {303, 303, 739};
constexpr const char* kGuideMin = "\x87\x5f\x8d\xc5\x8f\xac";   // key L1, 最小
constexpr const char* kGuideHalf = "\x87\x62\x94\xbc\x95\xaa";  // key R1, 半分
constexpr const char* kStrengthen = "\x8b\xad\x89\xbb";                  // 強化
constexpr const char* kAreaStrengthen = "\x94\xcd\x88\xcd\x8b\xad\x89\xbb";  // 範囲強化
constexpr const char* kHinder = "\x96\x57\x8a\x51";                      // 妨害
constexpr int32_t kMarkerStrengthen = 37;
constexpr int32_t kMarkerHinder = 38;

constexpr int32_t kPaneWidth = 1024;
constexpr int32_t kPaneHeight = 492;
constexpr int32_t kBaseGroup = 44;
constexpr int32_t kBaseFirst = 537;
constexpr int32_t kBaseLast = 545;
// These are added to the pane's own priority: rows and marker lowest, sliders and buttons above
// them, key guides on top.
constexpr uint32_t kRowPriority = 1;
constexpr uint32_t kSliderPriority = 2;
constexpr uint32_t kGuidePriority = 3;
// Line n stands at 136 + 42 * n. The seventh starts at 388 and ends at 428, just above the buttons
// at 430, so there is no room for another line at this pitch.
constexpr int32_t kLineY = 136;
constexpr int32_t kLinePitch = 42;
constexpr int32_t kSliderX = 250;
constexpr int32_t kSliderWidth = 480;

constexpr SLayout kNameLayout = {10, 700, 0, 0, 0, 0, 0};
constexpr SLayout kEffectLayout = {10, 100, 0, 120, 820, 0, 0};
constexpr SLayout kCaptionLayout = {10, 190, 0, 0, 0, 0, 0};
constexpr SLayout kValueLayout = {0, 0, 0, 10, 180, 2, 0};

CREGION rcRow(int32_t r)
{
    if (r == 0) {
        return {40, 28, 720, 44};
    }
    if (r == 1) {
        return {40, 76, 944, 44};
    }
    const int32_t line = r < 9 ? r - 2 : r - 9;
    const int32_t y = kLineY + kLinePitch * line;
    return r < 9 ? CREGION(40, y, 200, 40) : CREGION(kSliderX + kSliderWidth + 10, y, 200, 40);
}
constexpr CREGION kButtons[CTacticsEdit::BUTTON_NUM] = {{40, 436, 220, 44}, {280, 436, 220, 44}, {784, 430, 200, 48}};
constexpr CREGION kMarker = {780, 32, 140, 36};
// The key guides lie over the regions of the two reset buttons, which UpdateVisible keeps hidden.
constexpr CREGION kGuides[2] = {{40, 440, 200, 36}, {260, 440, 200, 36}};

// The largest power of ten not above highest.
uint32_t uiStepTop(uint32_t highest)
{
    // Each division by ten that leaves something multiplies the result once: 250 goes to 25 and
    // then 2, giving 100. Values from 0 to 9 give 1, so the step limit is never 0.
    uint32_t p = 1;
    for (uint32_t h = highest; h >= 10; h /= 10) {
        p *= 10;
    }
    return p;
}

bool isPushableView(const CQuorStrNarButton* v) { return v != nullptr && v->isEnable() && v->isPushable(); }

// One direction of from's pad record set to to (the record made when from has none).
void Link(CView& owner, CView* from, E_PADINFODIR dir, CView* to)
{
    // An existing record keeps its other directions; only the one asked for changes.
    if (S_PADINFO* info = owner.pcGetPadInfo(from)) {
        owner.SetPadInfo(info, dir, to, 0);
        return;
    }
    // The direction serves as the index into the four neighbours, so a new record points somewhere
    // in that one direction only.
    CView* next[4] = {};
    next[dir] = to;
    owner.AddPadInfo(from, next[0], next[1], next[2], next[3], 0, 0, 0, 0, 0);
}

// The name callback of the list line; the untyped record must be a CTactics.
const char* pszTacticsName(void* record)
{
    return record != nullptr ? static_cast<const CTactics*>(record)->strGetName() : "";
}

}  // namespace tactics_edit_cpp

using tactics_edit_cpp::ST;

CRenderTactics::CRenderTactics() : CRenderNameLine(&tactics_edit_cpp::pszTacticsName) {}

// Slider ids are absolute, not counted from the dialog's child id base, which is why EventHandle
// compares them whole and the buttons by offset.
uint32_t CTacticsEdit::uiSliderId(int32_t line) { return cmdctrl_util::GetButtonEventID(1000, line, 0); }

CTacticsEdit::CTacticsEdit()
{
    m_dwFrameFlags = kFlagDecide | kFlagCancel | kFlagThird;
    m_eDecideKind = DECIDEBTN_DEFAULT;
    m_eCancelKind = CANCELBTN_DEFAULT;
    m_eThirdKind = THIRDBTN_DEFAULT;
    m_eHelpId = static_cast<EHelpId>(kHelpTopic);
}

CTacticsEdit::~CTacticsEdit()
{
    DeleteParts();
    if (m_pTable != nullptr) {
        DeleteWidgetObject(m_pTable, pGetAllocator());
    }
}

// The table is allocated once and refilled from the game's tactics on each Initialize. Slider
// edits change this copy, and the game's tactics get them only on apply.
void CTacticsEdit::Initialize(SQuorDialogParam& param)
{
    m_Param = param;
    if (m_pTable == nullptr) {
        m_pTable = pNewWidgetObject<STacticsElementBackup>(param.pAllocator);
    }
    if (m_pTable != nullptr) {
        g_GameData.cGetTacticsElement()->Backup(m_pTable);
    }
    CStartupBaseDialog::Initialize(param);
}

// A tactic without a record is treated as no tactic: m_pcGame stays null, pGetWorking then returns
// null and the editing and showing methods do nothing.
void CTacticsEdit::SetTactics(ETactics i)
{
    m_pcGame = g_GameData.cGetTacticsElement()->pcGetTactics(i);
    if (m_pcGame != nullptr && m_pcGame->pGetRecord() == nullptr) {
        m_pcGame = nullptr;
    }
    if (m_pcGame != nullptr) {
        SetTacticsData(i);
    }
    // Set last because SetTacticsData still needs the index of the tactic being left, to see
    // whether it was changed.
    m_eTactics = i;
}

void CTacticsEdit::SetTacticsData(ETactics i)
{
    // The snapshot is about to be overwritten, so a change to the tactic being left is first kept
    // in m_bChanged. Otherwise leaving the editor would not ask about it.
    if (m_eTactics != i && IsChangedData(m_eTactics)) {
        m_bChanged = 1;
    }
    if (i >= 0 && static_cast<uint32_t>(i) < kTacticsNum && m_pTable != nullptr) {
        // The snapshot is taken from the table, earlier edits included, so it marks the state when
        // this tactic was picked, not the game's. The working tactic is set over the table's
        // record itself, so edits through it land in the table.
        std::memcpy(&m_Snapshot, &m_pTable->aRecord[i], sizeof(ST));
        m_Working.Initialize(STacticsInit{&m_pTable->aRecord[i]});
    }
}

// Compares the whole record byte by byte with the snapshot, and only for the tactic the snapshot
// was taken from. An index out of range or a missing table counts as unchanged.
bool CTacticsEdit::IsChangedData(ETactics i) const
{
    if (i < 0 || static_cast<uint32_t>(i) >= kTacticsNum || m_pTable == nullptr) {
        return false;
    }
    return std::memcmp(&m_Snapshot, &m_pTable->aRecord[i], sizeof(ST)) != 0;
}

// Null stands for no usable tactic, and the callers test for it before touching the record.
STacticsSaveData* CTacticsEdit::pGetWorking() { return m_pcGame != nullptr ? m_Working.pGetRecord() : nullptr; }

// ======== editing ========

void CTacticsEdit::ChangeLine(int32_t line, uint32_t value)
{
    ST* working = pGetWorking();
    if (working == nullptr || line < 0 || line >= m_nLineNum) {
        return;
    }
    // The value goes straight into the table's record. The touched flag is what makes the apply
    // write this tactic, so a change made elsewhere has to set it as well.
    tactics_edit_lines::WriteBack(m_aeLine[line], value, *working);
    m_abTouched[m_eTactics] = 1;
    UpdateGuides(m_apcSlider[line]);
    // The full update is needed because the name, texts, set of lines and button states are all
    // worked out from the record that has just changed.
    UpdateParam();
}

// Resets one tactic, or all of them for a negative i: 5 gives the range 5 to 6, and -1 gives 0 to
// kTacticsNum.
void CTacticsEdit::ClearEdit(int32_t i)
{
    const uint32_t first = i < 0 ? 0 : static_cast<uint32_t>(i);
    const uint32_t last = i < 0 ? kTacticsNum : first + 1;
    for (uint32_t j = first; j < last && j < kTacticsNum && m_pTable != nullptr; ++j) {
        // The manager's edited tactic is restored first, and the table's record is then filled
        // from it; the other way round the table would receive the values from before the reset.
        g_TacticsEditManager.RestoreEditTactics(j);
        CTactics working;
        working.Initialize(STacticsInit{&m_pTable->aRecord[j]});
        CTacticsEditManager::ReflectEditTactics(&working, g_TacticsEditManager.pcGetEditTactics(static_cast<ETactics>(j)));
        m_abTouched[j] = 1;
    }
    if (ST* working = pGetWorking()) {
        // The snapshot follows the reset record, so the comparison alone would now find no change.
        // m_bChanged is therefore raised by hand, which keeps the apply pushable and the question
        // on leaving.
        std::memcpy(&m_Snapshot, working, sizeof(ST));
    }
    m_bChanged = 1;
    UpdateParam();
    UpdateVisible();
    UpdateInitButton(1);
}

// The apply: each touched record is written into the manager's edited tactic and from there
// reflected into the game. Untouched tactics are skipped.
void CTacticsEdit::EnterThirdButton()
{
    bool written = false;
    for (uint32_t j = 0; j < kTacticsNum && m_pTable != nullptr; ++j) {
        if (m_abTouched[j] == 0) {
            continue;
        }
        CTactics* edited = g_TacticsEditManager.pcGetEditTactics(static_cast<ETactics>(j));
        if (edited == nullptr) {
            written = false;
            break;
        }
        edited->OverWriteSaveData(m_pTable->aRecord[j]);
        // Works from the edited tactic, so it has to follow the overwrite.
        g_TacticsEditManager.ReflectEditTactics(static_cast<ETactics>(j));
        written = true;
    }
    if (written) {
        if (CListCtrl* list = CListManager::pGetActiveListCtrl()) {
            list->SetFlag(CListCtrl::FLAG_CHANGED, 1);
        }
    }
    if (ST* working = pGetWorking()) {
        // The snapshot must match the working record before UpdateThird runs, or UpdateThird would
        // find a difference and raise m_bChanged again at once.
        std::memcpy(&m_Snapshot, working, sizeof(ST));
    }
    m_bChanged = 0;
    UpdateThird();
    EndWithoutResult();
}

void CTacticsEdit::EndWithoutResult()
{
    m_nResult = 0;
    // Only the editor's own wait ends; run without its screen there is none.
    if (isOpen()) {
        CInpEvent::s_bCancel = 1;
    }
}

// Two places can hold unapplied work: m_bChanged for earlier tactics and resets, and the snapshot
// comparison for the current one. The player is asked only if one of them does, and both decide
// and cancel stay in the editor when the answer is no.
bool CTacticsEdit::bMayLeave()
{
    if (m_bChanged == 0 && !IsChangedData(m_eTactics)) {
        return true;
    }
    return bYesNoNarration(CreateMessage(CMsgArgs(kMsgDiscard)), nullptr);
}

void CTacticsEdit::EnterDecideButton()
{
    if (!bMayLeave()) {
        return;
    }
    CStartupBaseDialog::EnterDecideButton();
}

void CTacticsEdit::EnterCancelButton()
{
    edit_view_parts::PlaySe(3);
    if (!bMayLeave()) {
        return;
    }
    // Cancel ends through the editor's own path and does not call the base's cancel.
    EndWithoutResult();
}

// ======== showing ========

void CTacticsEdit::UpdateAll()
{
    if (m_pcGame == nullptr) {
        return;
    }
    // UpdateParam comes first because it builds the line list and its count, which the two calls
    // after it read.
    UpdateParam();
    InitializeEditParam();
    UpdateVisible();
}

void CTacticsEdit::UpdateParam()
{
    using namespace tactics_edit_cpp;
    ST* working = pGetWorking();
    if (working == nullptr) {
        return;
    }
    const lines::EGroup group = lines::eGroupOf(*working);
    const int32_t target = working->nGet<ST::kTarget>();
    const char* marker = nullptr;
    int32_t base = kMarkerStrengthen;
    // The marker's text depends on group and target: a strengthening tactic has one for targets 3
    // and 0, a hindering one for target 1. Other combinations leave marker null, and the view is
    // then hidden.
    if (group == lines::GROUP_STRENGTHEN) {
        marker = target == 3 ? kStrengthen : target == 0 ? kAreaStrengthen : nullptr;
    } else if (group == lines::GROUP_HINDER) {
        base = kMarkerHinder;
        marker = target == 1 ? kHinder : nullptr;
    }
    if (group != lines::GROUP_NONE && m_pcMarker != nullptr) {
        m_pcMarker->SetMarkerBase(static_cast<EG1T>(base), 1);
        m_pcMarker->SetString(marker != nullptr ? marker : "");
    }
    // Only the flag is set here; SetVisible applies it to the marker view. Open therefore updates
    // before it shows the dialog.
    m_bMarkerShown = marker != nullptr ? 1 : 0;
    // The name is padded to ten bytes so that the reading after it starts in the same place for
    // shorter names.
    std::snprintf(m_szName, sizeof(m_szName), "%-10s  %s", m_Working.strGetName(), m_Working.strGetRuby());
    if (m_apcRow[0] != nullptr) {
        m_apcRow[0]->set_left(m_szName);
    }
    if (m_apcRow[1] != nullptr) {
        m_apcRow[1]->set_right(m_Working.strGetExplanation());
    }
    // The lines are chosen from the game's record together with the working one, and their number
    // varies by tactic up to kLineMax.
    m_nLineNum = lines::nBuildLines(*m_pcGame->pGetRecord(), *working, m_aeLine);
    for (int32_t line = 0; line < m_nLineNum; ++line) {
        UpdateEditParam(line);
    }
    UpdateInitButton(1);
    UpdateThird();
}

// Does the part of the lines that belongs to picking a tactic: captions, starting steps and the
// pad links. UpdateParam does not repeat it, so a step chosen by the player is not reset by each
// slider move.
void CTacticsEdit::InitializeEditParam()
{
    ST* working = pGetWorking();
    if (working == nullptr) {
        return;
    }
    CView* last = nullptr;
    for (int32_t line = 0; line < m_nLineNum; ++line) {
        if (CParamView2* caption = m_apcRow[2 + line]) {
            const char* text = tactics_edit_lines::pszCaption(m_aeLine[line], *working);
            caption->set_left(text != nullptr ? text : "");
        }
        if (CSliderView* slider = m_apcSlider[line]) {
            const tactics_edit_lines::SSlider s = tactics_edit_lines::GetSlider(m_aeLine[line], *working);
            slider->m_dwBaseValue = s.dwStep;
            last = slider;
        }
        UpdateEditParam(line);
    }
    CQuorStrNarButton* apply = m_apcButton[BUTTON_APPLY];
    // The last shown slider differs with the number of lines, so its link with the apply button is
    // made here and not in CreateParts. Both directions are set: down from the slider and up from
    // the button.
    if (last != nullptr && apply != nullptr && m_pcPane != nullptr) {
        tactics_edit_cpp::Link(*m_pcPane, last, PADINFODIR_DOWN, apply);
        tactics_edit_cpp::Link(*m_pcPane, apply, PADINFODIR_UP, last);
    }
}

void CTacticsEdit::UpdateEditParam(int32_t line)
{
    ST* working = pGetWorking();
    if (working == nullptr || line < 0 || line >= m_nLineNum) {
        return;
    }
    tactics_edit_lines::FormatValue(m_aeLine[line], *working, m_aszValue[line]);
    if (CParamView2* value = m_apcRow[9 + line]) {
        value->set_right(m_aszValue[line]);
    }
    CSliderView* slider = m_apcSlider[line];
    if (slider == nullptr) {
        return;
    }
    const tactics_edit_lines::SSlider s = tactics_edit_lines::GetSlider(m_aeLine[line], *working);
    // The slider is kept from reporting while its value is set from code, so that the refresh is
    // not taken for a move by the player and sent back into ChangeLine. The old flags are put back
    // afterwards, with the step limits added.
    const uint32_t flags = slider->m_dwFlags;
    slider->m_dwFlags |= CSliderView::kFlagNoReport;
    slider->SetValue(s.dwValue, s.dwMin, s.dwMax);
    // The step may run from 1 to the largest power of ten within the maximum: a maximum of 250
    // allows steps up to 100.
    slider->SetBaseValueMinMax(1, tactics_edit_cpp::uiStepTop(s.dwMax));
    slider->m_dwFlags = flags | CSliderView::kFlagStepLimits;
}

void CTacticsEdit::UpdateInitButton(int32_t all)
{
    const ST* working = pGetWorking();
    m_bResetOne = 0;
    m_bResetAll = 0;
    if (working != nullptr && m_pTable != nullptr) {
        const ST* scenario = g_TacticsEditManager.pGetEditTacticsSaveDataScenario(m_eTactics);
        m_bResetOne = scenario != nullptr && !CTactics::IsEqualSaveData(working, scenario) ? 1 : 0;
        // If the current tactic differs from its scenario record, resetting all has something to
        // do as well, and the walk below is skipped.
        m_bResetAll = m_bResetOne;
        // Looks for one differing tactic and stops there. The walk also ends at the first tactic
        // without an edited record or with a cost of 0 or less; those after it are not compared.
        for (uint32_t j = 0; m_bResetAll == 0 && all != 0 && j < kTacticsNum; ++j) {
            const CTactics* edited = g_TacticsEditManager.pcGetEditTactics(static_cast<ETactics>(j));
            if (edited == nullptr || edited->nGetCost() <= 0) {
                break;
            }
            const ST* copy = g_TacticsEditManager.pGetEditTacticsSaveDataScenario(static_cast<ETactics>(j));
            m_bResetAll = copy != nullptr && !CTactics::IsEqualSaveData(&m_pTable->aRecord[j], copy) ? 1 : 0;
        }
    }
    for (int32_t b = BUTTON_RESET_ONE; b <= BUTTON_RESET_ALL; ++b) {
        if (m_apcButton[b] != nullptr) {
            m_apcButton[b]->SetPushable(b == BUTTON_RESET_ONE ? m_bResetOne : m_bResetAll);
        }
    }
}

// Raises m_bChanged but never lowers it: moving a slider back to where it was leaves the apply
// pushable. Only the apply clears the flag.
void CTacticsEdit::UpdateThird()
{
    if (IsChangedData(m_eTactics)) {
        m_bChanged = 1;
    }
    if (m_apcButton[BUTTON_APPLY] != nullptr) {
        m_apcButton[BUTTON_APPLY]->SetPushable(m_bChanged);
    }
}

void CTacticsEdit::UpdateVisible()
{
    if (!isVisible()) {
        return;
    }
    for (int32_t line = 0; line < kLineMax; ++line) {
        const int32_t shown = line < m_nLineNum ? 1 : 0;
        newgame_parts::Show(m_apcRow[2 + line], shown);
        newgame_parts::Show(m_apcRow[9 + line], shown);
        newgame_parts::Show(m_apcSlider[line], shown);
    }
    // The reset buttons stay hidden, since the key guides occupy their place; the resets are
    // reached through on_l3_up and on_r3_up.
    newgame_parts::Show(m_apcButton[BUTTON_RESET_ONE], 0);
    newgame_parts::Show(m_apcButton[BUTTON_RESET_ALL], 0);
}

void CTacticsEdit::SetVisible(int32_t visible)
{
    CStartupBaseDialog::SetVisible(visible);
    if (m_pcMarker != nullptr) {
        m_pcMarker->SetEnable(visible != 0 && m_bMarkerShown != 0 ? 1 : 0);
        m_pcMarker->SetVisible(visible != 0 && m_bMarkerShown != 0 ? 1 : 0);
    }
    for (CQuorStrNarButton* button : m_apcButton) {
        if (button != nullptr) {
            button->SetEnable(visible);
        }
    }
    // Comes last so that unused lines and the reset buttons end up hidden whatever the calls above
    // have shown.
    UpdateVisible();
}

// A null slider is accepted, because the callers pass on the focused view and that may be a
// button.
void CTacticsEdit::UpdateGuides(const CSliderView* slider)
{
    if (slider != nullptr) {
        CSliderDialog::SetSliderGuides(*slider, m_apcGuide[0], m_apcGuide[1], nullptr);
    }
}

// ======== the screen ========

void CTacticsEdit::Open()
{
    // The base has to exist first: CreateParts does nothing without a base view.
    CreateBase();
    CreateButton();
    CreateParts();
    CStartupBaseDialog::Open();
    SetTitle(static_cast<E_DLGCAPTION>(kCaption), 16);
    MoveTitle(-18);
    SetVisibleBaseDecoBtm(0);
    DrawKeyGuide(CreateMessage(CMsgArgs(kKeyGuideMessage)));
    // Fills the line count and the marker flag that SetVisible then uses to decide what is shown.
    UpdateAll();
    SetVisible(1);
    if (m_apcSlider[0] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcSlider[0], 0);
        UpdateGuides(m_apcSlider[0]);
    }
    UpdateFocus(1);
    // Opened: its rows drawn and its first slider focused.
    input_script::ReachPoint(input_script::kPointEditors);
}

void CTacticsEdit::CreateParts()
{
    using namespace tactics_edit_cpp;
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    // An existing pane means the parts are already built. They are made again only after the pane
    // has been dropped.
    if (m_pcPane != nullptr || pcGetBaseView() == nullptr) {
        return;
    }
    m_pcPane = pNewWidgetObject<CTacticsEditPane>(allocator);
    if (m_pcPane == nullptr) {
        return;
    }
    // The base view stands over the dialog region already: the pane covers it from its corner.
    m_pcPane->Create(uiGetChildIdBase() + 0x1000, uiGetPriority() + 1, CREGION(0, 0, kPaneWidth, kPaneHeight),
                     pcGetBaseView(), allocator);
    AddContentView(m_pcPane);
    // The focus frame's pieces stand on the screen.
    const CNPOINT corner = m_pcPane->ptGetAreaPosAbs();
    // The focus frames below are placed in screen coordinates from this area, while the pane's
    // children use coordinates relative to the pane.
    const CREGION area(corner.x, corner.y, kPaneWidth, kPaneHeight);
    m_pcPaneBase = edit_view_parts::pcCreateFrameBase(*m_pcPane, kBaseGroup, kBaseFirst, kBaseLast,
                                                      CREGION(0, 0, kPaneWidth, kPaneHeight), allocator);
    const uint32_t priority = m_pcPane->uiGetPriority();
    for (int32_t r = 0; r < kRowNum; ++r) {
        const SLayout& layout = r == 0 ? kNameLayout : r == 1 ? kEffectLayout : r < 9 ? kCaptionLayout : kValueLayout;
        m_apcRow[r] = newgame_parts::pMakeRow(m_pcPane, allocator, uiGetChildIdBase() + 1 + static_cast<uint32_t>(r),
                                              priority + kRowPriority, rcRow(r), layout, nullptr);
    }
    if (m_apcRow[1] != nullptr) {
        m_apcRow[1]->set_left(kEffectTitle);
    }
    edit_view_parts::MakeKeyGuides(*m_pcPane, m_apcGuide, kGuides, 2, priority + kGuidePriority, allocator);
    if (m_apcGuide[0] != nullptr) {
        m_apcGuide[0]->SetText(kGuideMin, 60, nullptr, 0, 8);
    }
    if (m_apcGuide[1] != nullptr) {
        m_apcGuide[1]->SetText(kGuideHalf, 60, nullptr, 0, 8);
    }
    // The button parts are loaded only around the creation of the buttons and released straight
    // after the loop.
    LayoutHelper::LoadHanyouBtnParts(1);
    const uint32_t ids[BUTTON_NUM] = {kResetOneId, kResetAllId, kApplyId};
    for (int32_t b = 0; b < BUTTON_NUM; ++b) {
        auto* button = pNewWidgetObject<CQuorStrNarButton>(allocator);
        // A button that could not be allocated leaves its slot null, and the later uses of the
        // slots test for that.
        if (button == nullptr) {
            continue;
        }
        button->Create(uiGetChildIdBase() + ids[b], priority + kSliderPriority, kButtons[b], m_pcPane, allocator);
        LayoutHelper::SetButtonMultiParts(button, static_cast<ESurfaceParts>(kButtonPart[b]));
        button->SetString(kButtonText[b], nullptr, TEXT_LOCATE_CENTER);
        // Only the apply button has a message for when it cannot be pushed.
        button->SetNarrationMsg("", b == BUTTON_APPLY ? CreateMessage(CMsgArgs(kMsgUnpushable)) : "");
        m_pcPane->AddView(button);
        m_apcButton[b] = button;
    }
    LayoutHelper::LoadHanyouBtnParts(0);
    m_pcMarker = pNewWidgetObject<CMarkerView>(allocator);
    if (m_pcMarker != nullptr) {
        m_pcMarker->Create(uiGetChildIdBase() + 0x1800, priority + kRowPriority, kMarker,
                           static_cast<EG1T>(kMarkerStrengthen), m_pcPane, allocator);
        m_pcPane->AddView(m_pcMarker);
    }
    CDialog* dialog = this;
    for (int32_t line = 0; line < kLineMax; ++line) {
        auto* slider = pNewWidgetObject<CSliderView>(allocator);
        if (slider == nullptr) {
            continue;
        }
        const int32_t y = kLineY + kLinePitch * line;
        slider->Create(uiSliderId(line), priority + kSliderPriority, CREGION(kSliderX, y + 2, kSliderWidth, CSliderView::kHeight),
                       m_pcPane, allocator);
        m_pcPane->AddView(slider);
        slider->m_dwFlags |= CSliderView::kFlagStepKeys;
        slider->m_nStepAlignedMiddle = 1;
        m_apcSlider[line] = slider;
    }
    m_bSliders = 1;
    // A second loop, because the pad links are made over the whole slider array and need all
    // sliders created first.
    for (int32_t line = 0; line < kLineMax; ++line) {
        if (m_apcSlider[line] == nullptr) {
            continue;
        }
        m_pcPane->AddPadInfoLoopArray(m_apcSlider[line], line, reinterpret_cast<CView**>(m_apcSlider), kLineMax, 1);
        // The column's links already lead back; learning the way back on arrival would turn the last
        // shown slider's link to the apply button into one to the first slider once the column is
        // wrapped upwards, leaving the apply button out of reach.
        if (S_PADINFO* info = m_pcPane->pcGetPadInfo(m_apcSlider[line])) {
            info->bLinkBack = 0;
        }
        // The frame spans the whole line from caption to value, not just the slider. The layouts
        // are kept in a member array because the focus list is given their addresses.
        m_aFocus[line] = LayoutHelper::SLayout{area.x + 40, area.y + kLineY + kLinePitch * line, 944, 40};
        dialog->AddFocusList(m_apcSlider[line], &m_aFocus[line]);
    }
    if (CQuorStrNarButton* apply = m_apcButton[BUTTON_APPLY]) {
        // The apply button uses the slot after the lines, so m_aFocus needs kLineMax + 1 entries.
        m_aFocus[kLineMax] = LayoutHelper::SLayout{area.x + kButtons[BUTTON_APPLY].x, area.y + kButtons[BUTTON_APPLY].y,
                                                   kButtons[BUTTON_APPLY].width, kButtons[BUTTON_APPLY].height};
        dialog->AddFocusList(apply, &m_aFocus[kLineMax]);
        if (m_apcSlider[0] != nullptr) {
            // Closes the circle from the apply button down to the first slider. Its way up depends
            // on the tactic and is set in InitializeEditParam.
            tactics_edit_cpp::Link(*m_pcPane, apply, PADINFODIR_DOWN, m_apcSlider[0]);
        }
    }
}

// Drops the pane's children before the pane that holds them. Without a pane there is nothing to
// drop, and the call returns at once.
void CTacticsEdit::DeleteParts()
{
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    if (m_pcPane == nullptr || allocator == nullptr) {
        return;
    }
    newgame_parts::DropView(m_pcMarker, allocator);
    edit_view_parts::DropViews(m_apcSlider, allocator);
    m_bSliders = 0;
    edit_view_parts::DropViews(m_apcButton, allocator);
    edit_view_parts::DropSprites(m_apcGuide, allocator);
    for (CParamView2*& row : m_apcRow) {
        newgame_parts::DropRow(row, allocator);
    }
    edit_view_parts::DropFrameBase(*m_pcPane, m_pcPaneBase);
    DeleteContentView(m_pcPane);
}

void CTacticsEdit::Close()
{
    CStartupBaseDialog::Close();
}

void CTacticsEdit::EventHandle(SEventRecord& record)
{
    if (m_pcGame != nullptr && record.nType == SEventRecord::kTypePush) {
        // The subtraction is unsigned, so an id below the base turns into a huge offset and
        // matches none of the buttons.
        const uint32_t offset = record.uiId - uiGetChildIdBase();
        if (offset == kResetOneId) {
            ClearEdit(m_eTactics);
        } else if (offset == kResetAllId) {
            ClearEdit(-1);
        } else if (offset == kApplyId) {
            EnterThirdButton();
        } else {
            for (int32_t line = 0; line < m_nLineNum; ++line) {
                if (m_apcSlider[line] != nullptr && record.uiId == m_apcSlider[line]->uiGetId()) {
                    // A slider reports through a push event of its own id; the value is read from
                    // the view, not from the event.
                    ChangeLine(line, m_apcSlider[line]->dwGetValue());
                }
            }
        }
    } else if (m_pcGame != nullptr && record.nType == SEventRecord::kTypeFocus) {
        for (const CSliderView* slider : m_apcSlider) {
            if (slider != nullptr && record.uiId == slider->uiGetId()) {
                UpdateGuides(slider);
            }
        }
    }
    // The base receives each event as well, including those handled above.
    CStartupBaseDialog::EventHandle(record);
}

// Does the same as pushing the apply button, and follows the button's state so that key and button
// agree.
int32_t CTacticsEdit::on_ru_up(EVENT_DATA* /*event*/)
{
    if (tactics_edit_cpp::isPushableView(m_apcButton[BUTTON_APPLY])) {
        edit_view_parts::PlaySe(1);
        EnterThirdButton();
    } else {
        edit_view_parts::PlaySe(5);
    }
    return 1;
}

int32_t CTacticsEdit::on_l3_up(EVENT_DATA* /*event*/)
{
    // The flag is tested and not the button, because the button is hidden and may also be missing.
    if (m_bResetOne != 0) {
        edit_view_parts::PlaySe(1);
        ClearEdit(m_eTactics);
        // The reset has moved the sliders, so the guides are refreshed for the focused one. If the
        // focus is on something other than a slider, the cast gives null and nothing happens.
        UpdateGuides(dynamic_cast<const CSliderView*>(g_WindowSystem.pGetFocusView()));
    } else {
        edit_view_parts::PlaySe(5);
    }
    return 1;
}

int32_t CTacticsEdit::on_r3_up(EVENT_DATA* /*event*/)
{
    if (m_bResetAll != 0) {
        edit_view_parts::PlaySe(1);
        ClearEdit(-1);
        UpdateGuides(dynamic_cast<const CSliderView*>(g_WindowSystem.pGetFocusView()));
    } else {
        edit_view_parts::PlaySe(5);
    }
    return 1;
}

bool CTacticsEdit::bAddToManager()
{
    // A pane that already exists is entered as content again before the base adds the dialog.
    if (m_pcPane != nullptr) {
        AddContentView(m_pcPane);
    }
    return CStartupBaseDialog::bAddToManager();
}

// The parts are dropped here and not in Close, so they outlast the closing and go when the dialog
// leaves the manager.
bool CTacticsEdit::bRemoveFromManager()
{
    DeleteParts();
    return CStartupBaseDialog::bRemoveFromManager();
}
