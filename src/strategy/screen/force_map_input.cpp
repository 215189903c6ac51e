// The force map's input: the pointer and the city buttons' events (a city's three buttons take the
// focus together, the balloon names the city), the cross pad's steps between cities, the shoulder
// buttons' cycle through the player's district, the confirm and cancel buttons between the free
// pointer and the command buttons, the city list, and the direction search over the icon centres.
#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "rules/city_util.h"
#include "rules/cmd_ctrl_util.h"
#include "strategy/screen/force_map.h"
#include "strategy/screen/middle_map.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/marker_view.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "ui/framework/system_manager.h"

namespace {

// Turns pointer events and pad buttons into changes of three shared values: the current city
// m_eCity, the mode m_nMode, and the flag m_bMarkerCursor, which can lie over either mode.
// EventHandle maps a button event back to its city and passes a newly focused one to SelectCity. A
// pad press on a map that only records goes to the base; otherwise these values decide what it
// does. Steps move the pointer with SetCityFocus, which leaves m_eCity alone, so a lasting choice
// needs SelectCity as well. CallCitySwitchList sets m_bLeave, and from then on EventHandle drops
// its records.
constexpr int32_t kFmiSeMove = 6;
constexpr int32_t kFmiSeDecide = 2;
constexpr int32_t kFmiSeCancel = 3;
constexpr int32_t kFmiSeOpen = 1;
// The largest int32_t, used as the starting minimum of the direction search: a city must score
// below it to be taken.
constexpr int32_t kFmiDistanceMax = 0x7FFFFFFF;
constexpr int32_t kFmiCityNum = CTacMainBase::kCityNum;

// Guards the indexing of the per-city button arrays; both -1 (no city) and kFmiCityNum itself are
// refused.
bool FmiIsCity(int32_t city) { return city >= 0 && city < kFmiCityNum; }

// The halves are cut to whole pixels: x = 10 with width 5 gives 12.
CNPOINT FmiPtCentre(const CREGION& r) { return CNPOINT(r.x + r.width / 2, r.y + r.height / 2); }

// "Unassigned": the city has officers without work.
constexpr const char* kUnassigned = "\x96\xA2\x94\x7A\x91\xAE";

}  // namespace

// ---- the pointer ----

void CForceMap::OnMouseMove(EVENT_DATA* event) { CTacMainBase::OnMouseMove(event); }

// A press or release reaches the base when the map is active or only records; OnMouseMove has no
// such gate, so movement is passed on even while the map is inactive.
void CForceMap::OnMouseLeftDown(EVENT_DATA* event)
{
    if (m_bActive != 0 || isRecordOnly() != 0) {
        CTacMainBase::OnMouseLeftDown(event);
    }
}

void CForceMap::OnMouseLeftUp(EVENT_DATA* event)
{
    if (m_bActive != 0 || isRecordOnly() != 0) {
        CTacMainBase::OnMouseLeftUp(event);
    }
}

void CForceMap::OnMouseRightUp(EVENT_DATA* event)
{
    if (m_bActive != 0 || isRecordOnly() != 0) {
        CTacMainBase::OnMouseRightUp(event);
    }
}

// ---- the city buttons ----

bool CForceMap::isCityButton(const CView* view, int32_t city) const
{
    // The range test must stay first, because city indexes the three arrays in the comparisons
    // after it. The match is by address, so a null view or some other view gives false.
    return FmiIsCity(city) && view != nullptr &&
           (view == &m_acPieceButton[city] || view == &m_acCityColorButton[city] || view == &m_acCityIconButton[city]);
}

// Works city by city: if one of the three buttons has the focus, all three get the flag, otherwise
// all three lose it.
void CForceMap::SyncCityFocus()
{
    for (int32_t c = 0; c < kFmiCityNum; ++c) {
        CQuorButton* three[3] = {&m_acPieceButton[c], &m_acCityColorButton[c], &m_acCityIconButton[c]};
        // Read from all three buttons before a flag is written, so that the writes below cannot
        // influence the answer.
        const bool focused = three[0]->isFocused() || three[1]->isFocused() || three[2]->isFocused();
        for (CQuorButton* button : three) {
            button->SetViewFlag(CView::kFlagFocus, focused);
            // A button without a base sprite was never given its picture (CreateCityButtons can
            // stop early); it gets the flag but is not drawn.
            if (button->pcGetBaseSprite() != nullptr) {
                button->DrawButton(button->isPush() ? 1 : 0);
            }
        }
    }
}

// Takes the focus flag off the buttons of every city, not just the one that sent the event, and
// redraws them in their present push state.
void CForceMap::ClearCityFocus()
{
    for (int32_t c = 0; c < kFmiCityNum; ++c) {
        for (CQuorButton* button : {&m_acPieceButton[c], &m_acCityColorButton[c], &m_acCityIconButton[c]}) {
            button->SetViewFlag(CView::kFlagFocus, false);
            if (button->pcGetBaseSprite() != nullptr) {
                button->DrawButton(button->isPush() ? 1 : 0);
            }
        }
    }
}

// m_eCity takes the value unchecked, so callers pass a city they have already tested. It is stored
// before the redraws, which therefore run with the new city in place.
void CForceMap::SelectCity(ECity city)
{
    m_eCity = city;
    SetCitySelectedColor(city);
    DrawForceInfo(static_cast<EForce>(-1));
    DrawCityInfo(static_cast<ECity>(-1));
    UpdateUI();
}

// The base sees each record as long as the map is not being left; the tests after it limit only
// the map's own reaction.
void CForceMap::EventHandle(SEventRecord& record)
{
    // 1-2. Nothing while the screen is left; the base first.
    if (m_bLeave != 0) {
        return;
    }
    CTacMainBase::EventHandle(record);
    // 3. No city or inactive: done (a map that only records takes no more).
    if (isRecordOnly() != 0 || m_eCity == -1 || m_bActive == 0) {
        return;
    }
    CBalloonInfo* balloon = pGetBalloonInfo();
    const int32_t kind = record.nType;
    // 4. The balloon off for other kinds.
    if (kind != SEventRecord::kTypeMouseMove && kind != SEventRecord::kTypeKeyDown && kind != SEventRecord::kTypeFocus &&
        balloon != nullptr) {
        balloon->Hide();
    }
    // 5. Only the city buttons.
    const int32_t city = cmdctrl_util::GetEventID2Button(record.uiId, static_cast<EQuorCmd>(kCityButtonGroup));
    // The unsigned comparison covers both ends at once: -1 becomes 4294967295 and fails just as
    // kFmiCityNum does.
    if (static_cast<uint32_t>(city) >= static_cast<uint32_t>(kFmiCityNum)) {
        return;
    }
    // 6. Over the city panel only the panel of the current city.
    const CREGION panel = rgCalcPut(PANEL_CITY);
    const CNPOINT point(record.rgRegion.x, record.rgRegion.y);
    // The right and lower edges lie outside: with panel.x = 20 and width 300, x = 319 is over the
    // panel and x = 320 is not.
    if (point.x >= panel.x && point.x < panel.x + panel.width && point.y >= panel.y && point.y < panel.y + panel.height) {
        if (balloon != nullptr) {
            balloon->Hide();
        }
        DrawCityInfo(static_cast<ECity>(-1));
        return;
    }
    switch (kind) {
    case SEventRecord::kTypeFocus:
        // 7. A city's three buttons show the focus together.
        SyncCityFocus();
        // SelectCity refreshes the visuals of every city through UpdateUI, so it is left out when
        // the focus comes back to the current city.
        if (city != m_eCity) {
            SelectCity(static_cast<ECity>(city));
        }
        // A balloon that is already up is left alone here; a mouse move fills it anew each time.
        if (balloon != nullptr && !balloon->isVisible()) {
            DispBalloonInfo(static_cast<uint32_t>(city), balloon);
        }
        break;
    case SEventRecord::kTypeKillFocus:
        // 8.
        ClearCityFocus();
        DrawCityInfo(m_eCity);
        break;
    case SEventRecord::kTypeMouseMove:
        // 9.
        DispBalloonInfo(static_cast<uint32_t>(city), balloon);
        DrawCityInfo(static_cast<ECity>(city));
        break;
    default:
        break;
    }
}

// The city comes in unsigned, so a cast -1 falls under the range test. A city out of range or
// without a valid record hides the balloon, so no earlier city's name stays up.
void CForceMap::DispBalloonInfo(uint32_t city, CBalloonInfo* balloon)
{
    if (balloon == nullptr) {
        return;
    }
    if (city >= static_cast<uint32_t>(kFmiCityNum)) {
        balloon->Hide();
        return;
    }
    const CCity* handle = pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(city)));
    if (handle == nullptr) {
        balloon->Hide();
        return;
    }
    balloon->SetAnchor(rgGetCityIcon(static_cast<int32_t>(city)), 0, 0, 0);
    // The officer check is made just for the player's own cities; another force's city shows its
    // bare name.
    const bool idle = handle->IsPlayers() && bCheckHaizokuForCityBtn(static_cast<ECity>(city));
    balloon->SetData_String(idle ? g_RingStringBuffer.strFormat("%s %s", handle->strGetName(), kUnassigned)
                                 : g_RingStringBuffer.strFormat("%s", handle->strGetName()));
    balloon->Show();
}

// Moves the pointer to the icon's centre and draws that city's panel. m_eCity changes later, by a
// focus event reaching EventHandle or by the caller's own SelectCity.
void CForceMap::SetCityFocus(int32_t city)
{
    // No city to step to (the neighbour lookup's -1): the pointer stays where it is.
    if (!FmiIsCity(city)) {
        return;
    }
    if (CMouseCursorManager* cursor = pGetMouseCursorManager()) {
        cursor->SetCursorPos(FmiPtCentre(rgGetCityIcon(city)), 1);
    }
    DrawCityInfo(static_cast<ECity>(city));
}

// Returns the lowest numbered city with a focused button. With none focused it falls back to
// m_eCity, which may be -1, so the result needs a range check before use.
int32_t CForceMap::GetCurrentFocusCityID() const
{
    for (int32_t c = 0; c < kFmiCityNum; ++c) {
        if (m_acPieceButton[c].isFocused() || m_acCityColorButton[c].isFocused() || m_acCityIconButton[c].isFocused()) {
            return c;
        }
    }
    return m_eCity;
}

// Scores the icon centres against the starting city's and keeps the lowest. The result is -1 when
// there is no city to start from, and the starting city itself when nothing scores below the
// maximum.
void CForceMap::GetNearCityIDToDir(int32_t dir, int32_t* city) const
{
    if (city == nullptr) {
        return;
    }
    const int32_t from = GetCurrentFocusCityID();
    if (!FmiIsCity(from)) {
        *city = -1;
        return;
    }
    const CNPOINT start = FmiPtCentre(rgGetCityIcon(from));
    int32_t best = kFmiDistanceMax;
    int32_t nearest = from;
    for (int32_t c = 0; c < kFmiCityNum; ++c) {
        const int32_t score = CMiddleMap::GetButtonDistanse(start, FmiPtCentre(rgGetCityIcon(c)), dir, 1);
        // The strict comparison lets the lower city number win a tie: scores 500, 300, 300 for
        // cities 0, 1, 2 give city 1.
        if (score < best) {
            best = score;
            nearest = c;
        }
    }
    *city = nearest;
}

void CForceMap::UpdateCityBalloon(ECity city)
{
    CBalloonInfo* balloon = pGetBalloonInfo();
    if (balloon == nullptr) {
        return;
    }
    if (!FmiIsCity(city)) {
        balloon->Hide();
        return;
    }
    const CNPOINT abs = m_acCityColorButton[city].ptGetAreaPosAbs();
    const CREGION& area = m_acCityColorButton[city].rcGetArea();
    CREGION anchor(abs.x, abs.y, area.width, area.height);
    CNPOINT size;
    // The content goes in before the size is asked for, since the placing below works with the
    // size of this city's balloon.
    balloon->SetData_CityMapL(city);
    balloon->GetBalloonSize(size);
    const CREGION panel = rgCalcPut(PANEL_CITY);
    // Foresees where the balloon will stand, centred above the anchor: anchor x 400, width 60 and
    // a balloon 200 wide give left = 330.
    const int32_t left = anchor.x + anchor.width / 2 - size.x / 2;
    const int32_t top = anchor.y - size.y;
    // On an overlap with the city panel the anchor moves right by just the missing distance: with
    // the panel's right edge at 350 and left = 330 it moves 20, which puts the balloon's left edge
    // at 350.
    if (top + size.y > panel.y && top < panel.y + panel.height && left < panel.x + panel.width) {
        anchor.x += panel.x + panel.width - left;
    }
    balloon->SetAnchor(anchor, 0, 0, 0);
    balloon->Show();
}

// ---- the pad ----

int32_t CForceMap::StepCrossPad(EVENT_DATA* event, int32_t dir)
{
    // The handlers called by name, not through the virtual table (that would come back here).
    const auto view = [this, event, dir]() {
        switch (dir) {
        case city_util::CITY_DIRECTION_UP:
            return CView::on_lu_rdown(event);
        case city_util::CITY_DIRECTION_DOWN:
            return CView::on_ld_rdown(event);
        case city_util::CITY_DIRECTION_LEFT:
            return CView::on_ll_rdown(event);
        default:
            return CView::on_lr_rdown(event);
        }
    };
    const auto base = [this, event, dir, &view]() {
        switch (dir) {
        case city_util::CITY_DIRECTION_LEFT:
            return CTacMainBase::on_ll_rdown(event);
        case city_util::CITY_DIRECTION_RIGHT:
            return CTacMainBase::on_lr_rdown(event);
        // Up and down skip the strategy screen base and go straight to CView, on a recording map
        // as well.
        default:
            return view();
        }
    };
    const bool across = dir == city_util::CITY_DIRECTION_LEFT || dir == city_util::CITY_DIRECTION_RIGHT;
    // A map that only records leaves the pad to the strategy screen base.
    if (isRecordOnly() != 0) {
        return base();
    }
    if (bDisablePad()) {
        return 0;
    }
    // Left and right go to the view while a marker has the cursor, and to the base's command
    // buttons outside free pointer mode. What remains is up and down, or free pointer mode, where
    // a city step is made if no marker has the cursor.
    if (across && m_bMarkerCursor != 0) {
        view();
    } else if (across && m_nMode != kFreePointerMode) {
        base();
    } else {
        if (m_nMode == kFreePointerMode && m_bMarkerCursor == 0) {
            SetCityFocus(city_util::GetDirectionCity(static_cast<city_util::E_CITY_DIRECTION>(dir), m_eCity));
            PlayButtonSE(kFmiSeMove);
        }
        view();
    }
    return 0;
}

int32_t CForceMap::on_lu_rdown(EVENT_DATA* event) { return StepCrossPad(event, city_util::CITY_DIRECTION_UP); }

int32_t CForceMap::on_ld_rdown(EVENT_DATA* event) { return StepCrossPad(event, city_util::CITY_DIRECTION_DOWN); }

int32_t CForceMap::on_ll_rdown(EVENT_DATA* event) { return StepCrossPad(event, city_util::CITY_DIRECTION_LEFT); }

int32_t CForceMap::on_lr_rdown(EVENT_DATA* event) { return StepCrossPad(event, city_util::CITY_DIRECTION_RIGHT); }

// In free pointer mode a press counts only if the view under the event is one of the focused
// city's three buttons; over anything else it does nothing. In the other mode the base handles the
// command buttons.
int32_t CForceMap::on_rr_up(EVENT_DATA* event)
{
    if (isRecordOnly() != 0) {
        return CTacMainBase::on_rr_up(event);
    }
    if (bDisablePad() || m_bMarkerCursor != 0) {
        return 0;
    }
    if (m_nMode != kFreePointerMode) {
        CTacMainBase::on_rr_up(event);
        return 0;
    }
    const int32_t c = GetCurrentFocusCityID();
    CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
    const CView* under = windows != nullptr ? windows->FocusViewCheck(0, event) : nullptr;
    if (FmiIsCity(c) && isCityButton(under, c)) {
        PlayButtonSE(kFmiSeDecide);
        SelectCity(static_cast<ECity>(c));
        // The mode is set before ReflectMode, which reads it.
        m_nMode = kCityConfirmedMode;
        ReflectMode();
    }
    return 0;
}

int32_t CForceMap::on_l1_up(EVENT_DATA* event)
{
    if (isRecordOnly() != 0) {
        return CTacMainBase::on_l1_up(event);
    }
    StepDistrictCity(true);
    return 0;
}

int32_t CForceMap::on_r1_up(EVENT_DATA* event)
{
    if (isRecordOnly() != 0) {
        return CTacMainBase::on_r1_up(event);
    }
    StepDistrictCity(false);
    return 0;
}

// Does nothing while a marker has the cursor or in a mode other than the two named. The left
// shoulder passes true for the next city, the right one false for the previous.
void CForceMap::StepDistrictCity(bool next)
{
    if (bDisablePad() || m_bMarkerCursor != 0 || (m_nMode != kFreePointerMode && m_nMode != kCityConfirmedMode)) {
        return;
    }
    const ECity c = next ? GetNextUserDistrictCityID(m_eCity) : GetPreUserDistrictCityID(m_eCity);
    if (c != -1) {
        SetCityFocus(c);
        SelectCity(c);
        PlayButtonSE(kFmiSeMove);
    }
    // SetCityFocus has moved the pointer to the map, so with a city confirmed the focus is handed
    // back to the command button that had it.
    if (m_nMode == kCityConfirmedMode) {
        if (CQuorNarButton* focus = pcGetButton(m_nMainCmdFocus)) {
            g_WindowSystem.SetFocusView(reinterpret_cast<CView*>(focus), 0);
        }
    }
}

// Undoes one level per press: open sub-commands first, then a confirmed city or the marker cursor.
// With nothing to undo, it enters the first marker if that is visible, so repeated presses switch
// between marker and map.
int32_t CForceMap::on_rd_up(EVENT_DATA* event)
{
    if (isRecordOnly() != 0) {
        return CTacMainBase::on_rd_up(event);
    }
    if (bDisablePad()) {
        return 0;
    }
    if (IsShowSubCmdBtn() != 0) {
        CTacMainBase::on_rd_up(event);
        return 0;
    }
    if (m_nMode == kCityConfirmedMode || m_bMarkerCursor != 0) {
        PlayButtonSE(kFmiSeCancel);
        m_nMode = kFreePointerMode;
        ReflectMode();
        // Cleared after ReflectMode, which therefore still runs with the flag set.
        m_bMarkerCursor = 0;
        DrawCityInfo(static_cast<ECity>(-1));
        if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
            bar->SetOneNarration(m_szTurnCaption);
        }
        return 0;
    }
    CMarkerView2* marker = m_apMarker[0];
    if (m_nMode == kFreePointerMode && marker != nullptr && marker->isVisible()) {
        PlayButtonSE(kFmiSeOpen);
        m_bMarkerCursor = 1;
        DrawCityInfo(static_cast<ECity>(-1));
        SetEnableMouseCursorAndNoStickEmulate(0);
        g_WindowSystem.SetFocusView(marker, 0);
        if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
            bar->SetOneNarration("");
        }
    }
    return 0;
}

// With the cursor on a marker, ReflectMode brings the screen back to m_nMode before the base acts
// on the button; the start and select handlers below keep the same order.
int32_t CForceMap::on_rl_up(EVENT_DATA* event)
{
    if (isRecordOnly() == 0 && m_bMarkerCursor != 0) {
        ReflectMode();
    }
    return CTacMainBase::on_rl_up(event);
}

int32_t CForceMap::on_st_up(EVENT_DATA* event)
{
    if (isRecordOnly() == 0 && m_bMarkerCursor != 0) {
        ReflectMode();
    }
    return CTacMainBase::on_st_up(event);
}

int32_t CForceMap::on_se_up(EVENT_DATA* event)
{
    if (isRecordOnly() == 0 && m_bMarkerCursor != 0) {
        ReflectMode();
    }
    return CTacMainBase::on_se_up(event);
}

int32_t CForceMap::on_r2_up(EVENT_DATA* event)
{
    if (isRecordOnly() != 0) {
        return CTacMainBase::on_r2_up(event);
    }
    if (!bDisablePad() && m_bMarkerCursor == 0) {
        CallCitySwitchList();
    }
    return 0;
}

// ---- the city list ----

void CForceMap::CallCitySwitchList()
{
    PlayButtonSE(kFmiSeOpen);
    const ECity city = eChooseFromCityList(static_cast<ECity>(GetCurrentFocusCityID()));
    if (!FmiIsCity(city)) {
        return;
    }
    // m_eCity stays as it was: the choice is left in m_eRequestCity, and m_bLeave marks the map as
    // being left. A result that is no city has returned above with nothing changed but the sound
    // played.
    m_bLeave = 1;
    m_eRequestCity = city;
    SetUIVisible(0, 0, 0, 0, 0);
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr && bar->isInManager()) {
        bar->bRemoveFromManager();
    }
}
