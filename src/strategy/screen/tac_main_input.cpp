// The strategy screen's handler of its children's events: the focus that previews a main command's
// menu and moves the cursors, the pushes dispatched to the menus and to the sub-commands' controllers,
// the right click that closes a menu, the city-type balloon, the secret-plan start and cancel, the
// search, and the scripted player the command loops of the tests and headless runs install.
#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "strategy/commands/strategy_gaikou_cmd_ctrl.h"
#include "strategy/commands/strategy_hensei_cmd_ctrl.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"
#include "strategy/commands/strategy_houshin_cmd_ctrl.h"
#include "strategy/commands/strategy_idou_cmd_ctrl.h"
#include "strategy/commands/strategy_iminzoku_cmd_ctrl.h"
#include "strategy/commands/strategy_kanshaku_cmd_ctrl.h"
#include "strategy/commands/strategy_kazou_cmd_ctrl.h"
#include "strategy/commands/strategy_kensaku_cmd_ctrl.h"
#include "strategy/commands/strategy_shinsetsu_cmd_ctrl.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"
#include "strategy/commands/strategy_toubatsu_cmd_ctrl.h"
#include "strategy/commands/strategy_yobiyose_cmd_ctrl.h"
#include "strategy/commands/strategy_yusou_cmd_ctrl.h"
#include "strategy/screen/strategy_cmd_ctrls.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/screen/tac_main_sub_cmd_table.h"
#include "strategy/turn/tutorial_jogen.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/tuto_circle.h"
#include "ui/framework/input_script.h"
#include "ui/framework/window_system.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/nar_button.h"

namespace {

// Text of the question HisakuCommand asks before ending a running plan; the plan is its argument
// 0.
constexpr int32_t kMsgHisakuCancel = 10232;
constexpr int32_t kMarkerIndexLast = 40;
// The nine marker cells on the city panel, and the cursor's offset from a cell.
constexpr int32_t kMarkerCellX[2] = {8, 92};
constexpr int32_t kMarkerCellY = 269;
constexpr int32_t kMarkerCellStep = 30;
constexpr int32_t kMarkerCursorOffset = 2;

// One source for the whole program, not one per screen. While it is null, TakeInput does no more
// than track the pad.
CTacMainBase::PFN_INPUT_SOURCE s_pfnInputSource = nullptr;
// Whether the screen took the player's pad at the last frame (an input script's map point is reached
// each time it comes to take it again).
bool s_bTookPad = false;

void PlayInputSE(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }

// A message window that does not exist counts as closed, so it does not block the event handler.
bool isMessageWindowOpen()
{
    const CMesWin* window = pGetMesWin();
    return window != nullptr && window->IsOpen();
}

}  // namespace

// ---- the scripted player ----

void CTacMainBase::SetInputSource(PFN_INPUT_SOURCE source) { s_pfnInputSource = source; }

// Has the form of an input source. It posts the turn end as a request instead of calling Shinkou,
// so the confirmation asked there is not part of this path.
bool CTacMainBase::bEndTurnAtOnce(CTacMainBase& screen)
{
    SRequest endTurn;
    endTurn.bProceedTurn = 1;
    screen.PostRequest(endTurn);
    return true;
}

void CTacMainBase::TakeInput()
{
    const bool takesPad = !bDisablePad();
    // Reports the map point on the change from not taking the pad to taking it. Over frames with
    // the pad off, on, on, off, on, the point is reached at the second and the fifth.
    if (takesPad && !s_bTookPad) {
        input_script::ReachPoint(input_script::kPointMap);
    }
    // Stored before the source runs, so a change the source makes to the pad state is noticed at
    // the next call.
    s_bTookPad = takesPad;
    // A screen that is already being left gets no more scripted input, which keeps a source from
    // adding actions after the decision to leave.
    if (m_bLeave == 0 && s_pfnInputSource != nullptr) {
        s_pfnInputSource(*this);
    }
}

// ---- the event handler ----

void CTacMainBase::EventHandle(SEventRecord& record)
{
    // 1-3. The gates.
    if (m_bLeave != 0) {
        return;
    }
    const int32_t kind = record.nType;
    // Pushes, right clicks and the other remaining kinds hide the balloon; mouse moves, key
    // presses and focus changes leave it alone. This comes before the next gate, so the balloon is
    // also hidden while the screen is inactive or a message is open.
    if (kind != SEventRecord::kTypeMouseMove && kind != SEventRecord::kTypeKeyDown && kind != SEventRecord::kTypeFocus) {
        if (CBalloonInfo* balloon = pGetBalloonInfo()) {
            balloon->Hide();
        }
    }
    // From here on events need a current city, an active screen and no open message window.
    // Methods that call SetActive(0) around a dialog rely on this gate.
    if (m_eCity == -1 || m_bActive == 0 || isMessageWindowOpen()) {
        return;
    }
    const int32_t index = cmdctrl_util::GetEventID2Button(record.uiId, static_cast<EQuorCmd>(kButtonCommand));
    switch (kind) {
    case SEventRecord::kTypeFocus:
        if (index >= kButtonNaisei && index <= kButtonGundan) {
            // Remembered so that FocusMainCommand can return to this button after a dialog closes.
            m_nMainCmdFocus = index;
            HideSubCmdBtn();
            // The previous menu is hidden first, then the focused command's menu is shown.
            // kButtonNaisei gives menu 0, the same one NaiseiSubCmd opens; the last argument is 1
            // for this preview and 0 when the button is pushed.
            ShowSubCmdBtn(index - kButtonNaisei, nullptr, 1);
        } else if (index >= kButtonSubFirst && index <= kButtonSubLast) {
            m_nSubCmdFocus = index;
            SetSubCmdCursor(index);
        }
        // Tested apart from the button ranges above. The index is turned into a zero-based cell,
        // and SetMarkerCursor hides the cursor if that cell is out of range.
        if (m_bMarkerCursor != 0 && index >= kMarkerIndexFirst && index <= kMarkerIndexLast) {
            SetMarkerCursor(index - kMarkerIndexFirst);
        }
        break;
    case SEventRecord::kTypeKillFocus:
        // -1 is outside the cell range, which SetMarkerCursor takes as the order to hide the
        // cursor.
        SetMarkerCursor(-1);
        break;
    case SEventRecord::kTypeMouseMove:
        DispBalloonInfo(static_cast<uint32_t>(index), pGetBalloonInfo());
        break;
    case SEventRecord::kTypePush:
        // Starts at 1 on purpose: circle 0 belongs to the first main command and is switched off
        // in DispatchPush when that button is pushed.
        for (int32_t circle = 1; circle < kTutoCircleNum; ++circle) {
            if (m_apTutoCircle[circle] != nullptr) {
                m_apTutoCircle[circle]->Inactive();
            }
        }
        DispatchPush(index);
        break;
    case SEventRecord::kTypeRightUp:
        // The close sound is played just when there is a menu to close and the mode is 0;
        // otherwise a right click here has no effect.
        if (m_nMode == 0 && IsShowSubCmdBtn() != 0) {
            PlayInputSE(3);
            HideSubCmdBtn();
        }
        break;
    default:
        break;
    }
}

void CTacMainBase::DispatchPush(int32_t index)
{
    if (index >= kButtonTabFirst && index < kButtonCityType) {
        // Pushing the tab already shown does nothing. A new tab is also stored in the game object,
        // so the choice is kept outside this screen.
        if (m_nInfoTab != index) {
            m_nInfoTab = static_cast<ECITYINFO_MODE>(index);
            pGetGame()->SetStrategyInfoTab(index);
            DrawCityInfo(static_cast<ECity>(-1));
        }
        return;
    }
    switch (index) {
    case kButtonNaisei:
        if (m_apTutoCircle[0] != nullptr) {
            m_apTutoCircle[0]->Inactive();
        }
        NaiseiSubCmd();
        return;
    case kButtonHisaku:
        HisakuSubCmd();
        return;
    case kButtonGunji:
        GunjiSubCmd();
        return;
    case kButtonJinzai:
        JinzaiSubCmd();
        return;
    case kButtonGaikou:
        GaikouSubCmd();
        return;
    case kButtonShoubatsu:
        ShoubatsuSubCmd();
        return;
    case kButtonGundan:
        GundanSubCmd();
        return;
    // Entries 14, 15 and 16 have methods of their own because they do not follow the common course
    // of RunSubCommand. Entries from 17 up to kButtonSubLast are looked up in the sub-command
    // table.
    case 14:
        SeichouSubCmd();
        return;
    case 15:
        HisakuCommand();
        return;
    case 16:
        KensakuSubCmd();
        return;
    default:
        break;
    }
    if (index >= 17 && index <= kButtonSubLast) {
        RunSubCommand(index);
    }
}

// ---- the main commands' menus ----

void CTacMainBase::NaiseiSubCmd() { ShowSubCmdBtn(0, nullptr, 0); }

void CTacMainBase::HisakuSubCmd() { ShowSubCmdBtn(1, nullptr, 0); }

void CTacMainBase::GunjiSubCmd()
{
    if (const CCity* city = pcValid(cGetCityElement()->pcGetCity(m_eCity))) {
        // The advice runs with the screen inactive so that events behind it are dropped. The value
        // SetActive returned is put back afterwards, not a plain 1, so a screen that was inactive
        // before stays so.
        const int32_t active = SetActive(0);
        DoTrainningTutorialJogen(city->eGetForce());
        SetActive(active);
    }
    ShowSubCmdBtn(2, nullptr, 0);
}

void CTacMainBase::JinzaiSubCmd() { ShowSubCmdBtn(3, nullptr, 0); }

void CTacMainBase::GaikouSubCmd() { ShowSubCmdBtn(4, nullptr, 0); }

void CTacMainBase::ShoubatsuSubCmd() { ShowSubCmdBtn(5, nullptr, 0); }

void CTacMainBase::GundanSubCmd()
{
    // Unlike GunjiSubCmd, this depends on the player's sovereign city and force, not on the city
    // being shown. Without a valid sovereign city the advice is skipped, but the menu still opens.
    if (pcValid(cGetCityElement()->pcGetCity(quorfunc::eGetUserSovereignCity())) != nullptr) {
        const int32_t active = SetActive(0);
        DoGundanTutorialJogen(quorfunc::eGetUserForce());
        SetActive(active);
    }
    ShowSubCmdBtn(6, nullptr, 0);
}

void CTacMainBase::FocusMainCommand()
{
    // With no button for the remembered index the focus is left where it is.
    if (CQuorNarButton* button = pcGetButton(m_nMainCmdFocus)) {
        g_WindowSystem.SetFocusView(button, 0);
    }
}

// ---- the sub-commands run through their controllers ----

void CTacMainBase::RunSubCommand(int32_t index)
{
    const tac_sub_cmd::SSubCommand* command = tac_sub_cmd::pcGetSubCommand(index);
    if (command == nullptr) {
        return;
    }
    // Worked out once, so that the check and the command itself are given the same argument.
    const int32_t argument = tac_sub_cmd::nSubCommandArgument(*command, m_eCity);
    // 1. A refusal shows nothing more: its text is on the button's narration already.
    if (!command->pfnIsDo(argument)) {
        return;
    }
    // 2. The diplomacy advice.
    if (index == tac_sub_cmd::kIndexGaikou) {
        // The advice goes by the force that owns the shown city. It comes before the panels are
        // hidden and is skipped when the city is invalid.
        if (const CCity* city = pcValid(cGetCityElement()->pcGetCity(m_eCity))) {
            const int32_t active = SetActive(0);
            DoGaikouTutorialJogen(city->eGetForce());
            SetActive(active);
        }
    }
    // 3-6. The dialogs over the hidden panels, then everything drawn again.
    SetUIVisible(0, 0, 0, 1, 0);
    // Dialogs get both the main allocator and the work heap. The panels are made visible again
    // before DrawAll and UpdateUI, so the redraw shows what the command changed.
    command->pfnDo(m_pAllocator, &m_cWorkHeap, argument);
    SetUIVisible(1, 1, 1, 1, 1);
    DrawAll();
    UpdateUI();
    FocusMainCommand();
    // 7. The refusal texts of the army commands brought up to date.
    if (index >= tac_sub_cmd::kIndexShutsujin && index <= tac_sub_cmd::kIndexYusou) {
        // Called for its effect on the texts; the result is ignored. It takes m_eCity instead of
        // the argument used above.
        command->pfnIsDo(m_eCity);
    }
}

void CTacMainBase::HisakuCommand()
{
    CForce* force = quorfunc::pGetUserForce();
    // The same button serves two purposes: while the counter is above 0 it offers to cancel the
    // running plan, and otherwise it starts a new one.
    if (force != nullptr && force->nGetHisakuCounter() > 0) {
        const CHisaku* plan = pcValid(cGetHisakuElement()->pcGetHisaku(force->eGetHisakuActiveRaw()));
        if (plan == nullptr) {
            return;
        }
        CMsgArgs args(kMsgHisakuCancel);
        args.SetBase(0, plan);
        if (bYesNoNarration(CreateMessage(args), nullptr)) {
            // A plan with 5 left is set to 1 and then reduced once, so its end is reached through
            // ReduceHisakuCounter and not by writing 0 directly.
            force->SetHisakuCounter(1);
            force->ReduceHisakuCounter();
            SetUIVisible(1, 1, 1, 1, 1);
            DrawAll();
            UpdateUI();
        }
        // Reached for both answers, so the focus returns to the main command even when the player
        // keeps the plan.
        FocusMainCommand();
        return;
    }
    if (rGetHisakuCmdCtrl().IsDoCommand(quorfunc::eGetUserSovereignCity())) {
        HisakuSubCmd(this);
    }
}

// Moves the force's plan template into the request array. The reference parameter fixes the array
// length at HISAKU_REQUEST_NUM, so a shorter buffer does not compile.
void CTacMainBase::TakeHisakuTemplate(CForce& force, int32_t (&request)[HISAKU_REQUEST_NUM]) {
    // The template keeps the target force before the plan; the request names the plan first.
    request[HISAKU_REQUEST_PLAN] = force.nGetTemplateHisaku(CForce::kTemplatePlan);
    request[HISAKU_REQUEST_FORCE] = force.nGetTemplateHisaku(CForce::kTemplateTarget);
    request[HISAKU_REQUEST_PERSON1] = force.nGetTemplateHisaku(CForce::kTemplateOfficer);
    request[HISAKU_REQUEST_PERSON2] = force.nGetTemplateHisaku(CForce::kTemplateGuard);
    request[HISAKU_REQUEST_FLAG1] = force.nGetTemplateHisaku(CForce::kTemplateTried);
    request[HISAKU_REQUEST_FLAG2] = force.nGetTemplateHisaku(CForce::kTemplateBlocked);
    // Has to come last, after the values are copied. It also means the template can be taken once
    // per started plan.
    force.ClearTemplateHisaku();
}

// This overload runs the plan command; the one without a parameter merely opens the menu. The
// conditions are checked here as well, so it does not depend on HisakuCommand having done so.
void CTacMainBase::HisakuSubCmd(CView* parent)
{
    CForce* force = quorfunc::pGetUserForce();
    const ECity sovereign = quorfunc::eGetUserSovereignCity();
    if (force == nullptr || !rGetHisakuCmdCtrl().IsDoCommand(sovereign)) {
        return;
    }
    // 1. The screen inactive, the city buttons off, the advice over the panels.
    const int32_t active = SetActive(0);
    // Both earlier states are kept for the cancel branch, which restores the panels, the city
    // buttons and then the active state. The success branch does not restore them, since the
    // screen is being left.
    const int32_t cityButtons = EnableCityButtons(0);
    SetUIVisible(1, 1, 0, 0, 0);
    DoHisakuTutorialJogen(force->eGetNumber());
    SetUIVisible(0, 0, 0, 1, 0);
    // 2. The command.
    if (rGetHisakuCmdCtrl().DoCommand(m_pAllocator, &m_cWorkHeap, sovereign, parent) != 0) {
        // 3. A plan started: the screen is left for its opening presentation.
        DrawAll();
        UpdateUI();
        // The request must be taken after DoCommand reports success and before the screen is left,
        // because it is stored in this object for whoever handles the leaving.
        TakeHisakuTemplate(*force, m_anHisakuRequest);
        // The shown city is recorded here, although the command itself ran for the sovereign city.
        m_eRequestCity = m_eCity;
        m_bLeave = 1;
        // The narration bar is removed only if it exists and is registered with the manager, so
        // that it does not stay on after the screen.
        if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr && bar->isInManager()) {
            bar->bRemoveFromManager();
        }
    } else {
        // 4. Cancelled.
        SetUIVisible(1, 1, 1, 1, 1);
        EnableCityButtons(cityButtons);
        SetActive(active);
    }
    FocusMainCommand();
}

void CTacMainBase::KensakuSubCmd()
{
    const ECity sovereign = quorfunc::eGetUserSovereignCity();
    // The search is run for the sovereign city whatever city is shown. A refusal returns before
    // the active state or the panels are touched.
    if (!g_StrategyKensakuCmdCtrl.IsDoCommand(quorfunc::pGetUserForce(), sovereign)) {
        return;
    }
    const int32_t active = SetActive(0);
    SetUIVisible(0, 0, 0, 1, 0);
    tac_sub_cmd::RunKensakuDialog(m_pAllocator, sovereign);
    DrawAll();
    UpdateUI();
    SetUIVisible(1, 1, 1, 1, 1);
    SetActive(active);
    FocusMainCommand();
}

// ---- the marker cursor and the city-type balloon ----

void CTacMainBase::SetMarkerCursor(int32_t n)
{
    if (m_pMarkerCursor == nullptr) {
        return;
    }
    // Any number outside the cells hides the cursor, so callers may pass -1 or an unchecked index.
    if (n < 0 || n >= kMarkerNum) {
        m_pMarkerCursor->SetVisible(0);
        return;
    }
    const CREGION panel = rgCalcPut(PANEL_CITY);
    // Cells run in two columns, left to right and then down. For n = 5 the column is 1 and the row
    // is 2, giving x = panel.x + 92 - 2 = panel.x + 90 and y = panel.y + 269 + 60 - 2 = panel.y +
    // 327.
    m_pMarkerCursor->SetAreaPos(panel.x + kMarkerCellX[n % 2] - kMarkerCursorOffset,
                                panel.y + kMarkerCellY + kMarkerCellStep * (n / 2) - kMarkerCursorOffset);
    m_pMarkerCursor->SetVisible(1);
}

void CTacMainBase::DispBalloonInfo(uint32_t index, CBalloonInfo* balloon)
{
    CQuorNarButton* button = m_apButton[kButtonCityType];
    // Called on each mouse move that passes the gates, so most calls end here. A negative index
    // becomes a very large unsigned value and does not match the button.
    if (index != static_cast<uint32_t>(kButtonCityType) || balloon == nullptr || button == nullptr ||
        !button->isEnable()) {
        return;
    }
    const CREGION& area = button->rcGetArea();
    // The anchor joins the button's absolute position with its width and height, because the
    // balloon is placed against the screen and not the button's parent.
    balloon->SetAnchor(CREGION(button->ptGetAreaPosAbs(), CNPOINT(area.width, area.height)), 0, 0,
                       CBalloonInfo::BALLOON_POS_DOWN);
    // The city is set before Show, so the balloon appears with the data of the city now displayed.
    balloon->SetData_CityType(m_eCity);
    balloon->Show();
}
