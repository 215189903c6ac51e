// The strategy screen's pad and pointer: the refusal tests, the face, shoulder and system buttons (turn
// end, cancel and the marker mode, the screen switch, the functions menu, help, the information window,
// the information tabs), the left stick's pointer, the pointer handlers and the marker grid's pad
// navigation.
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "shell/game_system.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_manager.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/tutorial_jogen.h"
#include "text/help_ctrl.h"
#include "text/mes_win.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/tuto_circle.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/window_system.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "ui/widgets/nar_button.h"

namespace {

// Modes 1 to 3 are refused by isBlockedMode, so modes 4 and 5 get past it. In this file they
// matter in on_rd_up, where they keep circle 0 from being activated.
constexpr int32_t kModeFreePointer = 4;
constexpr int32_t kModeCommandButtons = 5;
constexpr int32_t kHelpCity = 377;
constexpr int32_t kHelpOther = 509;
constexpr float kStickScale = 10.14f;

void PlayPadSE(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }

bool isMesWinOpen()
{
    const CMesWin* window = pGetMesWin();
    return window != nullptr && window->IsOpen();
}

}  // namespace

// ---- refusal tests ----

bool CTacMainBase::bExistScreenEffect()
{
    const CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    if (screen == nullptr) {
        return false;
    }
    // An effect counts as running while its level has not reached the target, or while it reports
    // itself active. One such effect on layer 0 or 1 is enough to refuse input. Without an active
    // sprite screen there is nothing to wait for, so the answer is false.
    for (uint32_t layer = 0; layer < 2; ++layer) {
        const CQuorScreenEffect* effect = screen->pGetScreenEffect(layer);
        if (effect != nullptr && (effect->nGetLevel() != effect->nGetTargetLevel() || effect->isActive())) {
            return true;
        }
    }
    return false;
}

bool CTacMainBase::bDisablePad() const
{
    // The full test, for handlers that need the player's own turn on an active screen with no
    // message window open. m_bLeave is part of it, so once a handler has asked to leave, further
    // presses are refused.
    return m_pAllocator == nullptr || m_bLeave != 0 || isZeroNinMode() || m_bActive == 0 || m_bUserTurn == 0 ||
           isMesWinOpen() || bExistScreenEffect() || m_bPadLock != 0;
}

bool CTacMainBase::bDisablePadSp() const
{
    // The shorter test leaves out zero nin mode, m_bActive, m_bUserTurn and the message window.
    // Handlers that must still answer in those states use it and add whichever of the omitted
    // tests they need.
    return m_pAllocator == nullptr || m_bLeave != 0 || bExistScreenEffect() || m_bPadLock != 0;
}

// ---- pad handlers ----

namespace {

bool isBlockedMode(int32_t mode) { return mode >= 1 && mode <= 3; }

}  // namespace

int32_t CTacMainBase::on_ll_rdown(EVENT_DATA* event)
{
    if (!bDisablePad()) {
        CWindow::on_ll_rdown(event);
    }
    return 0;
}

int32_t CTacMainBase::on_lr_rdown(EVENT_DATA* event)
{
    if (!bDisablePad()) {
        CWindow::on_lr_rdown(event);
    }
    return 0;
}

int32_t CTacMainBase::on_ru_up(EVENT_DATA* /*event*/)
{
    // bDisablePad would refuse in zero nin mode, and this button is what stops that mode, so the
    // shorter test comes first and the omitted conditions are checked below.
    if (bDisablePadSp()) {
        return 0;
    }
    if (isZeroNinMode()) {
        PlayPadSE(1);
        FunctionStopZeroNin();
        return 0;
    }
    // bShinkouConfirm stands last so that it runs only when the other conditions already allow the
    // turn to end.
    if (m_bActive == 0 || m_bUserTurn == 0 || isMesWinOpen() || isBlockedMode(m_nMode) ||
        pGetGame()->byGetTurnState() != 0 || !bShinkouConfirm()) {
        return 0;
    }
    SetUIVisible(1, 1, 0, 0, 0);
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetOneNarration("");
        bar->SetKeyGuide("");
    }
    // The turn end is handed over through these two fields. With m_bLeave set, both refusal tests
    // and TakeInput turn further input away.
    m_bProceedTurn = 1;
    m_bLeave = 1;
    return 0;
}

int32_t CTacMainBase::on_rd_up(EVENT_DATA* /*event*/)
{
    if (bDisablePad() || isBlockedMode(m_nMode)) {
        return 0;
    }
    // One button works both ways: with no menu open and the marker mode off it enters the marker
    // mode, otherwise it closes what is open and returns to the main command. A previewed menu
    // does not count as open here, since IsShowSubCmdBtn needs m_bSubCmdShown.
    if (IsShowSubCmdBtn() == 0 && m_bMarkerCursor == 0) {
        // Nothing open: the marker mode on marker 0.
        CMarkerView2* marker = m_apMarker[0];
        if (m_nMode != 0 || marker == nullptr || !marker->isVisible()) {
            return 0;
        }
        PlayPadSE(1);
        m_bMarkerCursor = 1;
        DrawCityInfo(static_cast<ECity>(-1));
        g_WindowSystem.SetFocusView(marker, 0);
        DrawNarration("");
        return 0;
    }
    // A menu open or the marker mode on: back to the main command.
    m_bMarkerCursor = 0;
    DrawCityInfo(static_cast<ECity>(-1));
    DrawNarration(m_szTurnCaption);
    PlayPadSE(3);
    HideSubCmdBtn();
    // This undoes the circle state that ShowSubCmdBtn sets for menu 0: circle 0 may come back for
    // the main command, while circles 1 and 2, which go with the menu's buttons, are put out.
    // Without a valid city the circles keep their state.
    const CCity* city = pcValid(cGetCityElement()->pcGetCity(m_eCity));
    if (m_apTutoCircle[0] != nullptr && city != nullptr && isShowAttMrkNaisei(city) != 0 && m_nMode != kModeFreePointer &&
        m_nMode != kModeCommandButtons) {
        m_apTutoCircle[0]->Activate();
    }
    if (m_apTutoCircle[1] != nullptr && city != nullptr && isShowAttMrkKensetsu(city) != 0) {
        m_apTutoCircle[1]->Inactive();
    }
    if (m_apTutoCircle[2] != nullptr && city != nullptr && isShowAttMrkHaizoku(city) != 0) {
        m_apTutoCircle[2]->Inactive();
    }
    FocusMainCommand();
    return 0;
}

int32_t CTacMainBase::on_rl_up(EVENT_DATA* /*event*/)
{
    if (bDisablePad() || isBlockedMode(m_nMode)) {
        return 0;
    }
    // The marker mode is ended before leaving, so that its flag and cursor do not stay set once
    // the request is posted.
    if (m_bMarkerCursor != 0) {
        m_bMarkerCursor = 0;
        DrawCityInfo(static_cast<ECity>(-1));
        SetMarkerCursor(-1);
    }
    PlayPadSE(1);
    m_eRequestCity = m_eCity;
    m_bLeave = 1;
    return 0;
}

int32_t CTacMainBase::on_rr_up(EVENT_DATA* /*event*/) { return 0; }

int32_t CTacMainBase::on_st_up(EVENT_DATA* /*event*/)
{
    // With the shorter test, the functions menu also opens in zero nin mode and outside the
    // player's turn.
    if (bDisablePadSp() || isBlockedMode(m_nMode)) {
        return 0;
    }
    if (m_bMarkerCursor != 0) {
        m_bMarkerCursor = 0;
        DrawCityInfo(static_cast<ECity>(-1));
    }
    FunctionsSubCmd();
    return 0;
}

int32_t CTacMainBase::on_se_up(EVENT_DATA* /*event*/)
{
    if (bDisablePad() || isBlockedMode(m_nMode)) {
        return 0;
    }
    if (m_bMarkerCursor != 0) {
        m_bMarkerCursor = 0;
        DrawCityInfo(static_cast<ECity>(-1));
    }
    PlayPadSE(1);
    const int32_t topic = m_nScreenKind == kScreenKindCity ? kHelpCity : kHelpOther;
    CHelpCtrl::DoCommand(m_pAllocator, static_cast<EHelpId>(topic), this, 0);
    // The top of the handler already tested these states, but they are read again after DoCommand,
    // so the restored display follows the state as it is now.
    if (!isZeroNinMode() && m_bActive != 0 && m_bUserTurn != 0) {
        ReflectMode();
        DrawCityInfo(static_cast<ECity>(-1));
    } else {
        // The last three visibility arguments are 1 while the game end state is 0, and 0 for any
        // other end state.
        const int32_t v = pGetGame()->nGetGameEndState() == 0 ? 1 : 0;
        SetUIVisible(0, 0, v, v, v);
        g_WindowSystem.SetFocusView(this, 0);
    }
    return 0;
}

int32_t CTacMainBase::on_l2_up(EVENT_DATA* /*event*/)
{
    // Here the marker mode refuses the button, whereas on_st_up and on_se_up end that mode and
    // carry on.
    if (bDisablePadSp() || isBlockedMode(m_nMode) || m_bMarkerCursor != 0) {
        return 0;
    }
    PlayPadSE(1);
    JouhouSubCmd();
    return 0;
}

int32_t CTacMainBase::on_l3_up(EVENT_DATA* /*event*/)
{
    // No refusal test is made here or in on_r3_up; SelectInfoTab itself checks the active flag,
    // the turn and the panel.
    if (m_bMarkerCursor == 0) {
        CityInfoTabLeft();
    }
    return 0;
}

int32_t CTacMainBase::on_r3_up(EVENT_DATA* /*event*/)
{
    if (m_bMarkerCursor == 0) {
        CityInfoTabRight();
    }
    return 0;
}

CNPOINT CTacMainBase::ptStickStep(float x, float y)
{
    // The conversion truncates toward zero: 0.5 gives 5.07 and so 5 pixels, while 0.09 gives 0.91
    // and so 0. Small deflections therefore yield no step, and on_ls_down stops on a zero step.
    return CNPOINT(static_cast<int32_t>(x * kStickScale), static_cast<int32_t>(y * kStickScale));
}

int32_t CTacMainBase::on_ls_down(EVENT_DATA* event)
{
    if (bDisablePad() || event == nullptr) {
        return 0;
    }
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    // In a blocked mode, in the marker mode or without a usable cursor, the stick goes to the base
    // window instead of moving the pointer.
    if (isBlockedMode(m_nMode) || m_bMarkerCursor != 0 || cursor == nullptr || cursor->IsFocusCheck() == 0) {
        return CWindow::on_ls_down(event);
    }
    const CNPOINT step = ptStickStep(event->fLStickX, event->fLStickY);
    if (step.x == 0 && step.y == 0) {
        return 0;
    }
    // The sign of y is flipped, so a positive stick y lowers the cursor's y. The position is then
    // read back from the manager, so the move handlers get the cursor's actual place and not a
    // computed one.
    cursor->OffsetCursorPos(step.x, -step.y, 0);
    event->ptPos = cursor->ptGetCursorPos();
    OnMouseMove(event);
    CView* target = pcGetMouseInView(this, event->ptPos);
    // This window has already handled the move, so it is left out here; otherwise it would handle
    // the same move twice.
    if (target != nullptr && target != this) {
        target->OnMouseMove(event);
    }
    return 0;
}

// ---- pointer handlers ----

void CTacMainBase::OnMouseMove(EVENT_DATA* event)
{
    if (CBalloonInfo* balloon = pGetBalloonInfo()) {
        balloon->Hide();
    }
    if (event != nullptr) {
        // HideSubCmdBtn later reads this position to decide whether to blank the narration.
        m_ptMouse = event->ptPos;
    }
    CWindow::OnMouseMove(event);
}

void CTacMainBase::OnMouseLeftDown(EVENT_DATA* event)
{
    // The base handles the press first, while the menu's buttons are still shown; only then is the
    // menu hidden.
    CWindow::OnMouseLeftDown(event);
    if (IsShowSubCmdBtn() != 0) {
        PlayPadSE(3);
        HideSubCmdBtn();
    }
}

void CTacMainBase::OnMouseLeftUp(EVENT_DATA* event) { CWindow::OnMouseLeftUp(event); }

void CTacMainBase::OnMouseRightUp(EVENT_DATA* /*event*/)
{
    if (m_bActive != 0 && IsShowSubCmdBtn() != 0) {
        PlayPadSE(3);
        HideSubCmdBtn();
    }
}

void CTacMainBase::OnKeyDown(EVENT_DATA* /*event*/) {}

// ---- the information tabs ----

namespace {

bool isTabPanelShown(const CQuorSprite* panel) { return panel != nullptr && panel->isVisible(); }

}  // namespace

// tab indexes m_apButton directly, so it must be a valid tab number; the two callers below ensure
// that with a modulo. The choice is also stored in the game object, and the city information is
// redrawn after m_nInfoTab has changed.
void CTacMainBase::SelectInfoTab(int32_t tab)
{
    if (m_bActive == 0 || m_bUserTurn == 0 || !isTabPanelShown(m_apPanelSprite[kSlotCity])) {
        return;
    }
    m_nInfoTab = static_cast<ECITYINFO_MODE>(tab);
    if (m_pInfoTabGroup != nullptr) {
        m_pInfoTabGroup->SetNormalButtons();
        if (m_apButton[tab] != nullptr) {
            m_pInfoTabGroup->SetSelect(m_apButton[tab], 0);
        }
    }
    pGetGame()->SetStrategyInfoTab(tab);
    DrawCityInfo(static_cast<ECity>(-1));
    PlayPadSE(2);
}

// Adding 2 steps back by one as long as CITYINFO_NUM is 3: tab 0 goes to 2 and tab 1 to 0. A
// different number of tabs needs a different constant here.
void CTacMainBase::CityInfoTabLeft() { SelectInfoTab((m_nInfoTab + 2) % CITYINFO_NUM); }

void CTacMainBase::CityInfoTabRight() { SelectInfoTab((m_nInfoTab + 1) % CITYINFO_NUM); }

// ---- the marker grid ----

void CTacMainBase::SetMarkerPadInfo()
{
    constexpr int32_t kRows = 5;
    const auto at = [this](int32_t row, int32_t column) -> CView* {
        // Markers lie in two columns, numbered row by row. Marker 3 is row 1, column 1, so its
        // left and right are both 2, its up is 1 and its down is 5.
        const int32_t i = row * 2 + column;
        return i >= 0 && i < kMarkerNum ? m_apMarker[i] : nullptr;
    };
    for (int32_t i = 0; i < kMarkerNum; ++i) {
        CMarkerView2* marker = m_apMarker[i];
        if (marker == nullptr) {
            continue;
        }
        const int32_t row = i / 2;
        const int32_t column = i % 2;
        CView* left = nullptr;
        CView* right = nullptr;
        // The last marker gets no horizontal neighbours.
        if (i != kMarkerNum - 1) {
            left = at(row, 1 - column);
            right = at(row, 1 - column);
        }
        CView* up = row > 0 ? at(row - 1, column) : nullptr;
        CView* down = row + 1 < kRows ? at(row + 1, column) : nullptr;
        int32_t loopUp = 0;
        int32_t loopDown = 0;
        // The vertical wrap joins 0 with 8 and 1 with 7, the ends of each column. The loop flags
        // mark these links as wraps rather than plain steps.
        if (i == 0) {
            up = m_apMarker[8];
            loopUp = 1;
        } else if (i == 1) {
            up = m_apMarker[7];
            loopUp = 1;
        } else if (i == 7) {
            down = m_apMarker[1];
            loopDown = 1;
        } else if (i == 8) {
            down = m_apMarker[0];
            loopDown = 1;
        }
        // With two columns, left and right lead to the same marker, so the flags tell them apart:
        // left from column 0 and right from column 1 are wraps.
        AddPadInfo(marker, up, down, left, right, loopUp, loopDown, left != nullptr && column == 0 ? 1 : 0,
                   right != nullptr && column == 1 ? 1 : 0, 0);
    }
}

void CTacMainBase::DrawNarration(const char* text)
{
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetOneNarration(text != nullptr ? text : "");
    }
}
