// The strategy screen base's showing and hiding: the parts by group, the screen's modes, the active
// flag and the pointer-cursor switch, the per-frame work, and the main command buttons' rules.
#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "shell/zero_nin_mode.h"
#include "strategy/commands/strategy_kensaku_cmd_ctrl.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/petition.h"
#include "strategy/turn/tutorial_jogen.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/tuto_circle.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/window_system.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"

namespace {

// In this m_nMode value ReflectMode turns the pointer on and gives the focus to the screen itself;
// the other values get the command buttons.
constexpr int32_t kUiModeFreePointer = 4;
// Longest frame, in milliseconds, that Update still hands to the effect manager. A frame of
// exactly 300 is played, one of 301 is skipped.
constexpr uint32_t kEffectGapMs = 300;
// The pointer may move from x 240 to 1140 and from y 60 to 660: the last two numbers are a width
// and a height.
constexpr CREGION kPointerRange(240, 60, 900, 600);
// The narration of each main command (4-10) and the second line of a disabled one.
constexpr int32_t kMainCmdNarration[7] = {10209, 10215, 10187, 10191, 10194, 10198, 10203};
constexpr int32_t kMainCmdDisabled = 10208;
// The attention icon's place on its button.
constexpr int32_t kAttentionDx = 3;
constexpr int32_t kAttentionDy = 10;

// The time stamp of the screens' last frame, shared by every screen.
uint32_t s_uiLastFrameMs = 0;

// A missing sprite is passed over, so callers need no null check, and any nonzero flag becomes
// exactly 1.
void SetUiSpriteVisible(CQuorSprite* sprite, int32_t visible)
{
    if (sprite != nullptr) {
        sprite->SetVisible(visible != 0 ? 1 : 0);
    }
}

// Shown and enabled always change together here, so a button hidden this way is also disabled.
void SetUiViewShown(CView* view, int32_t shown)
{
    if (view != nullptr) {
        view->SetVisible(shown != 0 ? 1 : 0);
        view->SetEnable(shown != 0 ? 1 : 0);
    }
}

// A view that does not exist counts as not visible, which lets the checks in SetUIVisible go
// without a null test of their own.
bool isUiViewVisible(const CView* view) { return view != nullptr && view->isVisible(); }

}  // namespace

// Indexes outside the seven main commands give 0 instead of reading past the table; kButtonNaisei
// itself gives 10209, the first entry.
int32_t CTacMainBase::nMainCmdNarrationMsg(int32_t index)
{
    return index >= kButtonNaisei && index <= kButtonGundan ? kMainCmdNarration[index - kButtonNaisei] : 0;
}

// Hiding also takes down the panel sprites and the sub-command background. Showing does not bring
// them back: which of them belong on screen depends on the mode, so SetUIVisible has to follow.
void CTacMainBase::SetVisible(int32_t visible)
{
    if (visible == 0) {
        for (CQuorSprite* sprite : m_apPanelSprite) {
            SetUiSpriteVisible(sprite, 0);
        }
        if (m_pSubCmdBaseBtn != nullptr) {
            m_pSubCmdBaseBtn->SetVisible(0);
        }
        // Cleared even when there is no background button, so that Update stops marking the
        // focused main command.
        m_bSubCmdShown = 0;
    }
    CView::SetVisible(visible);
}

// Applies one flag per group of parts. The order matters: the icons and circles of steps 5 and 6
// read the button visibility that step 1 has just set, and the sub-command state that step 4
// leaves behind.
void CTacMainBase::SetUIVisible(int32_t forceBar, int32_t cityPanel, int32_t sidePanel, int32_t extra,
                                int32_t commands)
{
    // Packs the five flags into one decimal number for the trace: 1, 1, 0, 0, 0 is recorded as
    // 11000 and all five as 11111. The extra flag has no other effect in this method.
    const int32_t digits = (forceBar != 0 ? 10000 : 0) + (cityPanel != 0 ? 1000 : 0) + (sidePanel != 0 ? 100 : 0) +
                           (extra != 0 ? 10 : 0) + (commands != 0 ? 1 : 0);
    const CTrace trace(*this, "CTacMainBase::SetUIVisible", digits);
    // The main commands need the player's turn as well as the flag. The buttons, the command strip
    // and the secret-plan box follow this combined value, so they appear and vanish together.
    const int32_t cmd = commands != 0 && m_bUserTurn != 0 ? 1 : 0;
    // 1. Buttons.
    for (int32_t index = kButtonNaisei; index <= kButtonGundan; ++index) {
        SetUiViewShown(m_apButton[index], cmd);
    }
    for (int32_t index = kButtonTabFirst; index <= kButtonCityType; ++index) {
        SetUiViewShown(m_apButton[index], cityPanel);
    }
    // HideSubCmdBtn below hides and disables the sub-command buttons again: each is shown first only
    // where the showing leaves a trace.
    for (int32_t index = kButtonSubFirst; index <= kButtonSubLast; ++index) {
        if (const CQuorNarButton* button = m_apButton[index]; button != nullptr && !button->isShowThenHideQuiet()) {
            SetUiViewShown(m_apButton[index], commands);
        }
    }
    // 2. Markers, city-switch signs and key guide by their master switches.
    for (int32_t i = 0; i < kMarkerNum; ++i) {
        // Uses the master switch, not SetVisible: DrawCityInfoInto decides by SetVisible which
        // single markers have something to show, while this call covers the whole group.
        if (m_apMarker[i] != nullptr) {
            m_apMarker[i]->SetVisibleMaster(cityPanel != 0 ? 1 : 0);
        }
        if (m_apMarkerBack[i] != nullptr) {
            m_apMarkerBack[i]->SetVisibleMaster(cityPanel != 0 ? 1 : 0);
        }
    }
    for (int32_t i = 0; i < 2; ++i) {
        SetUiSpriteVisible(m_apCitySwitchBase[i], cityPanel);
        SetUiSpriteVisible(m_apCitySwitchArrow[i], cityPanel);
    }
    if (m_pCityKeyGuide != nullptr) {
        m_pCityKeyGuide->SetVisibleMaster(cityPanel != 0 ? 1 : 0);
    }
    // 3. Panels and the sub-command background.
    SetUiSpriteVisible(m_apPanelSprite[kSlotForceBar], forceBar);
    SetUiSpriteVisible(m_apPanelSprite[kSlotCity], cityPanel);
    SetUiSpriteVisible(m_apPanelSprite[kSlotCityFoot], cityPanel);
    // The side panel has two conditions beyond its flag: it stays hidden in the zero-nin mode and
    // outside the player's turn.
    SetUiSpriteVisible(m_apPanelSprite[kSlotSide], sidePanel != 0 && !isZeroNinMode() && m_bUserTurn != 0 ? 1 : 0);
    SetUiSpriteVisible(m_apPanelSprite[kSlotCommand], cmd);
    if (m_pSubCmdBaseBtn != nullptr) {
        m_pSubCmdBaseBtn->SetVisible(cityPanel != 0 ? 1 : 0);
    }
    // Follows the city panel and not the commands flag. Update reads it together with
    // m_nSubCmdMenu.
    m_bSubCmdShown = cityPanel != 0 ? 1 : 0;
    // 4. No sub-command menu.
    HideSubCmdBtn();
    // Tests the flag itself, not cmd: outside the player's turn a balloon stays up as long as the
    // commands were asked for.
    if (commands == 0) {
        if (CBalloonInfo* balloon = pGetBalloonInfo()) {
            balloon->Hide();
        }
    }
    // 5. The secret-plan box and the attention icons.
    SetUiSpriteVisible(m_pHisakuSprite, cmd);
    // Both icons go off first and come back only if their condition holds now, so an icon from the
    // previous city or turn cannot linger.
    SetUiSpriteVisible(m_apAttentionIcon[0], 0);
    SetUiSpriteVisible(m_apAttentionIcon[1], 0);
    // May be null when no valid city is selected; the first attention icon and all the tutorial
    // circles then stay off.
    const CCity* city = pcValid(cGetCityElement()->pcGetCity(m_eCity));
    CQuorNarButton* naisei = m_apButton[kButtonNaisei];
    if (m_apAttentionIcon[0] != nullptr && isUiViewVisible(naisei) && city != nullptr) {
        const CForce* force = realm_lookup::pcValidForce(city->eGetForce());
        if (force != nullptr && IsPetitionExisting(force, city)) {
            // The icon is placed relative to the button each time: a button at (100, 200) puts it
            // at (103, 210).
            const CREGION& area = naisei->rcGetArea();
            m_apAttentionIcon[0]->SetAreaPos(area.x + kAttentionDx, area.y + kAttentionDy);
            m_apAttentionIcon[0]->SetVisible(1);
        }
    }
    CQuorNarButton* hisaku = m_apButton[kButtonHisaku];
    // The user's district is looked up (a walk over the districts) only where its icon may show.
    const CDistrict* district =
        m_apAttentionIcon[1] != nullptr && isUiViewVisible(hisaku) ? quorfunc::pGetUserDistrict() : nullptr;
    if (district != nullptr) {
        // This icon is about the first city the user's district manages, not about the city on
        // screen, so switching cities does not change its condition.
        const CCity* first = district->pcGetManagingCity(0);
        const CForce* force = realm_lookup::pcValidForce(district->eGetForce());
        if (first != nullptr && g_StrategyKensakuCmdCtrl.IsDoCommand(force, first->eGetNumber())) {
            const CREGION& area = hisaku->rcGetArea();
            m_apAttentionIcon[1]->SetAreaPos(area.x + kAttentionDx, area.y + kAttentionDy);
            m_apAttentionIcon[1]->SetVisible(1);
        }
    }
    // 6. The tutorial circles.
    for (CTutoCircle* circle : m_apTutoCircle) {
        if (circle != nullptr) {
            circle->Inactive();
        }
    }
    const bool attention = city != nullptr && isShowAttMrkNaisei(city) != 0;
    if (m_apTutoCircle[0] != nullptr && isUiViewVisible(naisei) && attention && IsShowSubCmdBtn() == 0) {
        m_apTutoCircle[0]->Activate();
    }
    for (int32_t i = 1; i < kTutoCircleNum; ++i) {
        const int32_t button = i == 1 ? 12 : 11;
        if (m_apTutoCircle[i] != nullptr && isUiViewVisible(m_apButton[button]) && attention && IsShowSubCmdBtn() != 0) {
            m_apTutoCircle[i]->Activate();
        }
    }
    static_cast<void>(extra);
}

// Brings the parts, the pointer and the focus in line with m_nMode. Call it after changing the
// mode; it reads the member and does not set it.
void CTacMainBase::ReflectMode()
{
    const CTrace trace(*this, "CTacMainBase::ReflectMode");
    if (m_nMode == kUiModeFreePointer) {
        SetUIVisible(1, 1, 0, 0, 0);
        SetEnableMouseCursorAndNoStickEmulate(1);
        // The commands were hidden and disabled just above, so the focus goes to the screen and
        // not to a button.
        g_WindowSystem.SetFocusView(this, 0);
        if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
            bar->SetOneNarration(m_szTurnCaption);
        }
        return;
    }
    SetUIVisible(1, 1, 1, 1, 1);
    SetEnableMouseCursorAndNoStickEmulate(0);
    // Comes after SetUIVisible, which is what shows and enables the main buttons on the player's
    // turn. If m_nMainCmdFocus names no button, the focus stays where it was.
    if (CQuorNarButton* focus = pcGetButton(m_nMainCmdFocus)) {
        g_WindowSystem.SetFocusView(focus, 0);
    }
}

// Returns the former flag so that a caller can switch the screen off for a while and then restore
// the earlier state.
int32_t CTacMainBase::SetActive(int32_t on)
{
    const CTrace trace(*this, "CTacMainBase::SetActive", on);
    const int32_t previous = m_bActive;
    m_bActive = on;
    if (on == 0 && !isZeroNinMode()) {
        if (CBalloonInfo* balloon = pGetBalloonInfo()) {
            balloon->Hide();
        }
    }
    return previous;
}

// m_ptCursor carries the pointer's place from one switch-off to the next switch-on, so the pointer
// reappears where the player left it.
void CTacMainBase::SetEnableMouseCursorAndNoStickEmulate(int32_t enable)
{
    const CTrace trace(*this, "CTacMainBase::SetEnableMouseCursorAndNoStickEmulate", enable);
    // The map's pointer is in use while it is on: the focus follows it and the left stick moves it;
    // off, it is hidden and takes no focus.
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    if (enable == 0) {
        // The place is saved only while the pointer is shown. A second switch-off in a row
        // therefore leaves the saved point alone.
        if (cursor != nullptr && cursor->isShown()) {
            m_ptCursor = cursor->ptGetCursorPos();
            cursor->SetFocusCheck(0);
            cursor->ReleaseMouseCursor();
        }
        CView::bNoStickEmulate = 0;
        return;
    }
    if (cursor != nullptr) {
        // A pointer already on screen is only moved and given its range again; the full
        // initialisation is for one that is hidden.
        if (cursor->isShown()) {
            cursor->SetCursorPos(m_ptCursor, 0);
            cursor->SetCursorRange(kPointerRange, 0);
        } else {
            cursor->InitializeMouseCursor(&m_ptCursor, &kPointerRange);
        }
        cursor->SetFocusCheck(1);
    }
    // A static member of CView, so it affects all views and not just this screen. It is set even
    // when there is no cursor manager.
    CView::bNoStickEmulate = 1;
}

// Returns the former value, as SetActive does, so that a caller can put it back.
int32_t CTacMainBase::EnableCityButtons(int32_t on)
{
    const CTrace trace(*this, "CTacMainBase::EnableCityButtons", on);
    const int32_t previous = m_bCityButtons;
    m_bCityButtons = on;
    return previous;
}

void CTacMainBase::UpdateEffect() {}

void CTacMainBase::UpdateHisakuEffect() {}

void CTacMainBase::UpdateMarkerPos() { const CTrace trace(*this, "CTacMainBase::UpdateMarkerPos"); }

void CTacMainBase::Update()
{
    const CTrace trace(*this, "CTacMainBase::Update");
    const uint32_t now = uiOSGetTimeMs32();
    // Unsigned subtraction stays right when the millisecond clock wraps: from 0xFFFFFFF0 to 0x10
    // gives 32.
    const uint32_t frame = now - s_uiLastFrameMs;
    // Stored even when the gap is too long to play, so a long pause costs one effect step and the
    // next frame is measured normally.
    s_uiLastFrameMs = now;
    if (frame <= kEffectGapMs && g_pEffectManager != nullptr) {
        g_pEffectManager->Update(frame, 0, 0);
    }
    UpdateEffect();
    UpdateHisakuEffect();
    // While a menu is open, the main command it belongs to is put back into image state 2 every
    // frame.
    if (m_bSubCmdShown != 0 && m_nSubCmdMenu != -1) {
        if (CQuorNarButton* focus = pcGetButton(m_nMainCmdFocus)) {
            focus->SetImageState(static_cast<EButtonState>(2));
        }
    }
    UpdateSubCmdCursorColor();
    // Input comes last, so the work above sees the menu and focus as they stood when the frame
    // began.
    TakeInput();
}

void CTacMainBase::UpdateUI()
{
    const CTrace trace(*this, "CTacMainBase::UpdateUI");
    RefreshCommands();
}

// Works from the city on screen. Without a valid city it returns at once, and the buttons, texts
// and menu keep their last state.
void CTacMainBase::RefreshCommands()
{
    const CCity* city = pcValid(cGetCityElement()->pcGetCity(m_eCity));
    if (city == nullptr) {
        return;
    }
    // 1. Whether the player rules the city's district directly.
    const CDistrict* district = realm_lookup::pcValidDistrict(city->eGetDistrict());
    const bool own = district != nullptr && district->IsUserDistrict();
    // 2. The secret-plan box of the player's force.
    CForce* user = nullptr;
    if (const CDistrict* userDistrict = quorfunc::pGetUserDistrict()) {
        user = realm_lookup::pcValidForce(userDistrict->eGetForce());
    }
    // A plan is drawn only while its counter is above 0; otherwise the box is cleared so that an
    // ended plan does not stay visible.
    if (user != nullptr && user->nGetHisakuCounter() > 0) {
        UpdateHisakuSurface(m_pHisakuSurface, user);
    } else if (m_pHisakuSurface != nullptr) {
        m_pHisakuSurface->DrawFillClear(0);
    }
    // 3. The main command buttons.
    char disabled[CQuorNarButton::kTextSize] = {};
    // Copied into a local buffer because CreateMessage runs again for every button below. The %s
    // format keeps percent signs in the text from being read as format codes, and overlong text is
    // cut to the buffer.
    std::snprintf(disabled, sizeof(disabled), "%s", CreateMessage(CMsgArgs(kMainCmdDisabled)));
    for (int32_t index = kButtonNaisei; index <= kButtonGundan; ++index) {
        CQuorNarButton* button = m_apButton[index];
        if (button == nullptr) {
            continue;
        }
        // These three can be pushed whichever city is shown; the other four need a city in a
        // district the player rules directly.
        const bool always = index == kButtonHisaku || index == kButtonShoubatsu || index == kButtonGundan;
        button->SetPushable(always || own ? 1 : 0);
        char narration[CQuorNarButton::kTextSize] = {};
        std::snprintf(narration, sizeof(narration), "%s",
                      CreateMessage(CMsgArgs(kMainCmdNarration[index - kButtonNaisei])));
        button->SetNarrationMsg(narration, disabled);
    }
    // 4. The menu of the focused main command shown again, passively.
    HideSubCmdBtn();
    CQuorNarButton* focus = pcGetButton(m_nMainCmdFocus);
    // The menu returns only if the window system's focus really is on the remembered button, as
    // m_nMainCmdFocus keeps its value when the focus moves elsewhere. ShowSubCmdBtn counts from 0,
    // so kButtonNaisei is passed as 0.
    if (m_nMainCmdFocus >= kButtonNaisei && m_nMainCmdFocus <= kButtonGundan && focus != nullptr &&
        g_WindowSystem.pGetFocusView() == focus) {
        ShowSubCmdBtn(m_nMainCmdFocus - kButtonNaisei, nullptr, 1);
    }
}
