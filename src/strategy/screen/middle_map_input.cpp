// The middle map on screen: pushability and the initial selection by mode, pushes of a whole force,
// district or foreign force and of single cities with the caller's rows kept in step, the district
// formation's pushes, the group focus (its effect played once per group), directional moves from city
// to city with their lane, cone and wrap, the 100-ms timer (marker and ring frames) and the city
// balloon's placement.
#include <cstdlib>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "platform/kernel/os_time.h"
#include "rules/city_util.h"
#include "shell/frame_pump.h"
#include "sound/sound_manager.h"
#include "strategy/commands/hensei_dist_data.h"
#include "strategy/screen/middle_map.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "ui/widgets/nar_button.h"

namespace {

// SelectRulerCity fills this message with two persons: argument 0 is the one holding the seat's
// city, argument 1 the ruler of the active slot's district.
constexpr uint32_t kYesNoSelectRuler = 11033;
constexpr int32_t kMoveSE = 6;
// TimerEventHandle divides the remainder of the clock by this cycle into ring frames, so
// m_arcRingFrame needs an entry for each kRingFrameMs step within 1600 ms.
constexpr int32_t kRingCycleMs = 1600;
// The balloon's placement: the left edge it keeps clear, the right bound and the top margin, and the
// lift above a city.
constexpr int32_t kBalloonLeft = 308;
constexpr int32_t kBalloonRight = 800;
constexpr int32_t kBalloonTop = 60;
constexpr int32_t kBalloonLift = 40;
// The drop is added on top of the lift: a button at y 100 gives an anchor at 60, and for a balloon
// placed below, 60 + 80 = 140.
constexpr int32_t kBalloonBelowDrop = 80;


}  // namespace

// ---- pushability and on/off ----

void CMiddleMap::SetAreaButtonEnableAndPushable(int32_t city)
{
    const CCity* c = pcCity(city);
    // The test relies on the order of the enum: a mode placed after MIDDLEMAP_ATTACK_CITY leaves
    // its buttons untouched here.
    if (c == nullptr || m_Param.eMode > MIDDLEMAP_ATTACK_CITY) {
        return;
    }
    int32_t key = -1;
    bool pushable = false;
    bool keyed = true;
    switch (m_Param.eMode) {
    case MIDDLEMAP_FORCE:
    case MIDDLEMAP_DIPLOMACY:
    case MIDDLEMAP_FORCE_PLAIN:
    case MIDDLEMAP_HISAKU_FORCE:
        key = eGetCityForce(city);
        // The force number is held to the range 0 to kCityNum - 1, and anything else becomes -1
        // before the row is looked up.
        key = key >= 0 && key < kCityNum ? key : -1;
        break;
    case MIDDLEMAP_DISTRICT:
        key = c->eGetDistrict();
        key = key >= 0 && key < kCityNum ? key : -1;
        break;
    case MIDDLEMAP_CITY:
    case MIDDLEMAP_ATTACK_CITY:
        key = city;
        break;
    case MIDDLEMAP_FOREIGNER:
        key = c->eGetForeignerForce();
        key = key >= 0 && key < kForeignerNum ? key : -1;
        break;
    case MIDDLEMAP_HISAKU_AREA:
    case MIDDLEMAP_HISAKU_SITUATION:
        keyed = false;
        pushable = c->eGetForce() >= 0 && c->eGetForce() < kCityNum;
        break;
    case MIDDLEMAP_CITYTECH:
        keyed = false;
        pushable = true;
        break;
    default:
        keyed = false;
        break;
    }
    const CSelData* row = keyed ? pRow(key) : nullptr;
    if (keyed) {
        pushable = row != nullptr && row->isSelectable();
    }
    SetPushable(city, pushable);
    if (row != nullptr && row->isSelected()) {
        SetAreaButtonOn(city);
        // When several cities belong to chosen rows, the last one handled becomes the current
        // city, so the order of the calls decides it.
        m_nCurrentPushedIndex = city;
        m_nLastPushedCity = city;
    } else {
        SetAreaButtonOff(city);
    }
}

// The button's toggle, the marker sprite and the city sprite change together here and in
// SetAreaButtonOff. Setting one of them alone would leave the map showing a state that isButtonOn
// does not share.
void CMiddleMap::SetAreaButtonOn(int32_t city)
{
    CQuorNarButton* button = pcGetButton(city);
    if (button == nullptr) {
        return;
    }
    button->SetToggle(true);
    RedrawButton(city);
    m_aMarkerSprite[city].SetVisible(1);
    m_aCitySprite[city].SetVisible(1);
}

void CMiddleMap::SetAreaButtonOff(int32_t city)
{
    CQuorNarButton* button = pcGetButton(city);
    if (button == nullptr) {
        return;
    }
    button->SetNormal();
    RedrawButton(city);
    m_aMarkerSprite[city].SetVisible(0);
    m_aCitySprite[city].SetVisible(0);
}

void CMiddleMap::SetAllButtonNormal()
{
    for (int32_t c = 0; c < kCityNum; ++c) {
        SetAreaButtonOff(c);
    }
}

// ---- pushes ----

template <class TKey>
void CMiddleMap::PushGroup(int32_t city, TKey key, int32_t rowNum)
{
    if (pcCity(city) == nullptr) {
        return;
    }
    const int32_t group = key(city);
    // Read before the loop, because the loop rewrites the buttons while the row at the end still
    // needs the pushed state.
    const bool on = isButtonOn(city);
    for (int32_t d = 0; d < kCityNum; ++d) {
        // A pushed city without a group (negative key) turns the whole map off, itself included,
        // and leaves no row chosen.
        if (group < 0 || key(d) != group) {
            SetAreaButtonOff(d);
        } else if (d == city ? on : !isButtonOn(d)) {
            SetAreaButtonOn(d);
        } else {
            SetAreaButtonOff(d);
        }
    }
    // Every row of the kind loses its choice, whichever records exist, so that the pushed group's row
    // is the only one chosen.
    for (int32_t i = 0; i < rowNum; ++i) {
        if (CSelData* row = pRow(i)) {
            row->SetSelected(false);
        }
    }
    if (CSelData* row = group >= 0 && group < rowNum ? pRow(group) : nullptr) {
        row->SetSelected(on);
    }
}

void CMiddleMap::PushForce(int32_t city)
{
    PushGroup(city, [this](int32_t c) { return eGetCityForce(c); }, kCityNum);
}

void CMiddleMap::PushDistrict(int32_t city)
{
    PushGroup(city, [this](int32_t c) {
        const CCity* record = pcCity(c);
        return record != nullptr ? static_cast<int32_t>(record->eGetDistrict()) : -1;
    }, kCityNum);
}

// The rows here are counted by foreigner, not by city, so the key is limited to kForeignerNum. A
// push on a city without such a force clears the map.
void CMiddleMap::PushForeignerForce(int32_t city)
{
    PushGroup(city, [this](int32_t c) {
        const CCity* record = pcCity(c);
        const int32_t foreigner = record != nullptr ? static_cast<int32_t>(record->eGetForeignerForce()) : -1;
        return foreigner >= 0 && foreigner < kForeignerNum ? foreigner : -1;
    }, kForeignerNum);
}

void CMiddleMap::PushDiplomacy(int32_t city)
{
    PushForce(city);
    UpdateDiplomacyMap(city);
}

// Works from m_nLastPushedCity, which EventHandle sets before it calls. The pushed button already
// holds its new state; setting that state again brings the sprites into line with it.
void CMiddleMap::PushCity()
{
    const int32_t last = m_nLastPushedCity;
    if (!isCity(last)) {
        return;
    }
    if (isButtonOn(last)) {
        SetAreaButtonOn(last);
    } else {
        SetAreaButtonOff(last);
    }
    // The limit of one is tested in the loop condition: with nMaxSel at 1 the other cities go off,
    // with any other value the loop does not run and they keep their state.
    for (int32_t c = 0; m_Param.nMaxSel == 1 && c < kCityNum; ++c) {
        if (c != last) {
            SetAreaButtonOff(c);
        }
    }
    // Row i stands for city i, so the rows are rewritten from the buttons, and this has to come
    // after the buttons have settled.
    for (int32_t i = 0; i < m_Param.nRowNum && i < kCityNum; ++i) {
        pRow(i)->SetSelected(isButtonOn(i));
    }
}

// Differs from PushCity in that nMaxSel plays no part: at most the pushed city stays on.
void CMiddleMap::PushHisakuAreaCity()
{
    const int32_t last = m_nLastPushedCity;
    if (!isCity(last)) {
        return;
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        if (c != last || !isButtonOn(c)) {
            SetAreaButtonOff(c);
        } else {
            SetAreaButtonOn(c);
        }
    }
    for (int32_t i = 0; i < m_Param.nRowNum && i < kCityNum; ++i) {
        pRow(i)->SetSelected(isButtonOn(i));
    }
}

// After a push that switched its city off, the current city falls back to the highest-numbered one
// still on. With 5 just released and 3 and 8 on, the result is 8; with none on it is -1.
void CMiddleMap::UpdateCurrentPushedIndex()
{
    if (isButtonOn(m_nLastPushedCity)) {
        m_nCurrentPushedIndex = m_nLastPushedCity;
        return;
    }
    m_nCurrentPushedIndex = -1;
    for (int32_t c = kCityNum - 1; c >= 0 && m_nCurrentPushedIndex < 0; --c) {
        m_nCurrentPushedIndex = isButtonOn(c) ? c : -1;
    }
}

// In these three modes one choice is enough, so the running flag drops. EventHandle calls this
// when the pushed city ended up on; a push that releases a city therefore leaves the flag as it
// was.
void CMiddleMap::ProcessForSingleSelect()
{
    const ELBMode mode = m_Param.eSelMode;
    if (mode == LBMODE_NORMAL || mode == LBMODE_JUMP || mode == LBMODE_JUMP_EDIT) {
        SetFlagBits(kFlagRunning, false);
    }
}

// The focused city goes before the pushed one, and -1 means there is neither.
ECity CMiddleMap::eGetCurrentCity() const
{
    if (isCity(m_nFocusCity)) {
        return static_cast<ECity>(m_nFocusCity);
    }
    return static_cast<ECity>(isCity(m_nCurrentPushedIndex) ? m_nCurrentPushedIndex : -1);
}

// Returns -1 where the rows cannot be counted (no rows, the city technology mode, or a mode past
// MIDDLEMAP_ATTACK_CITY), which a caller must keep apart from 0, nothing chosen.
int32_t CMiddleMap::nGetSelectedNum() const
{
    if (m_Param.pRows == nullptr || m_Param.eMode == MIDDLEMAP_CITYTECH || m_Param.eMode > MIDDLEMAP_ATTACK_CITY) {
        return -1;
    }
    const int32_t rows = m_Param.eMode == MIDDLEMAP_FOREIGNER ? kForeignerNum : kCityNum;
    int32_t selected = 0;
    for (int32_t i = 0; i < rows; ++i) {
        const CSelData* row = pRow(i);
        selected += row != nullptr && row->isSelected() ? 1 : 0;
    }
    return selected;
}

// ---- the district formation ----

void CMiddleMap::PushDistHensei(int32_t city)
{
    SDistHenseiData* data = m_pHenseiData;
    if (data == nullptr || !isCity(city)) {
        return;
    }
    // The sovereign's seat stays in his district: a push there changes nothing.
    if (SDistHenseiData::isSlot(data->nSovereignSlot) && data->aeSeat[data->nSovereignSlot] == city) {
        if (CQuorNarButton* button = m_apcButton[city]) {
            button->SetNormal();
        }
        return;
    }
    // The row is chosen before UpdateHenseiData runs, since SelectRulerCity takes the choice back
    // when the player refuses. In the other order a refused city would stay chosen.
    if (CSelData* row = pRow(city)) {
        row->SetSelected(true);
    }
    SetPushable(city, false);
    UpdateHenseiData(city);
    UpdateDistrictMap();
}

void CMiddleMap::UpdateHenseiData(int32_t city)
{
    SDistHenseiData* data = m_pHenseiData;
    if (data == nullptr || !isCity(city)) {
        return;
    }
    const int32_t slot = data->anCurrentSlot[city];
    // A city that is the seat of its present slot cannot simply change slots: its district goes
    // with it, and the player is asked first. Any other city just moves to the active slot.
    if (SDistHenseiData::isSlot(slot) && data->aeSeat[slot] == city) {
        SelectRulerCity(static_cast<ECity>(city));
    } else {
        data->anCurrentSlot[city] = data->nActiveSlot;
    }
}

// Dissolves the district seated in the city and hands its cities to the active slot, once the
// player agrees. For example, with slot 2 seated in city 7, cities 7, 9 and 12 in it and slot 1
// active, all three get slot 1, their rows are chosen and aeDistrict[2] becomes -1.
void CMiddleMap::SelectRulerCity(ECity city)
{
    SDistHenseiData* data = m_pHenseiData;
    if (data == nullptr || !isCity(city)) {
        return;
    }
    const int32_t slot = data->anCurrentSlot[city];
    if (!SDistHenseiData::isSlot(slot) || !SDistHenseiData::isSlot(data->nActiveSlot)) {
        return;
    }
    const ECity seat = data->aeSeat[slot];
    // The sovereign's own district is never dissolved.
    if (slot == data->nSovereignSlot || !isCity(seat)) {
        return;
    }
    const CCity* seatCity = pcCity(seat);
    const CPerson* governor =
        seatCity != nullptr ? g_GameData.cGetPersonElement()->pcGetPerson(seatCity->eGetTaishu()) : nullptr;
    const CDistrict* active = g_GameData.cGetDistrictElement()->pcGetDistrict(data->aeDistrict[data->nActiveSlot]);
    const CPerson* commander = active != nullptr ? g_GameData.cGetPersonElement()->pcGetPerson(active->eGetRuler()) : nullptr;
    // Both persons are named in the question, so without either of them it is not asked and no
    // slot changes.
    if (governor == nullptr || commander == nullptr) {
        return;
    }
    const int32_t dissolved = data->anInitialSlot[seat];
    CMsgArgs args(kYesNoSelectRuler);
    args.SetSp(0, governor);
    args.SetSp(1, commander);
    // No slot has been written before the answer, so a refusal has just the row's choice to undo.
    if (!bYesNoNarration(CreateMessage(args), nullptr)) {
        if (CSelData* row = pRow(city)) {
            row->SetSelected(false);
        }
        return;
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        // The pushed city is named on its own so that it moves even if its slot differs from the
        // dissolved one.
        if (c == city || data->anCurrentSlot[c] == dissolved) {
            data->anCurrentSlot[c] = data->nActiveSlot;
            if (CSelData* row = pRow(c)) {
                row->SetSelected(true);
            }
        }
    }
    if (SDistHenseiData::isSlot(dissolved)) {
        data->aeDistrict[dissolved] = static_cast<EDistrict>(-1);
    }
}

// ---- events ----

void CMiddleMap::EventHandle(SEventRecord& record)
{
    // An event the parent hands back while the map passes it on was handled already.
    if (m_bPassing) {
        return;
    }
    // The subtraction is unsigned: an id below kButtonIdBase wraps to a huge offset, so the single
    // comparison rejects ids on both sides of the city buttons.
    const uint32_t offset = record.uiId - kButtonIdBase;
    const int32_t city = offset < static_cast<uint32_t>(kCityNum) ? static_cast<int32_t>(offset) : -1;
    if (record.nType == SEventRecord::kTypePush && city >= 0) {
        // Set before the mode's handler, because PushCity, PushHisakuAreaCity and
        // UpdateCurrentPushedIndex read it.
        m_nLastPushedCity = city;
        switch (m_Param.eMode) {
        case MIDDLEMAP_FORCE:
        case MIDDLEMAP_HISAKU_FORCE:
            PushForce(city);
            break;
        case MIDDLEMAP_DISTRICT:
            PushDistrict(city);
            break;
        case MIDDLEMAP_DIPLOMACY:
            PushDiplomacy(city);
            break;
        case MIDDLEMAP_CITY:
        case MIDDLEMAP_ATTACK_CITY:
            PushCity();
            break;
        case MIDDLEMAP_HENSEI:
            PushDistHensei(city);
            break;
        case MIDDLEMAP_HISAKU_SITUATION:
            if (m_eMapStatus == MIDDLEMAP_STATUS_HISAKU_AREA) {
                PushHisakuAreaCity();
            } else if (m_eMapStatus == MIDDLEMAP_STATUS_HISAKU_FORCE) {
                PushForce(city);
            }
            break;
        case MIDDLEMAP_FOREIGNER:
            PushForeignerForce(city);
            break;
        default:
            break;
        }
        // Has to follow the handler, which may have switched the pushed city and others off again.
        UpdateCurrentPushedIndex();
        if (isButtonOn(city)) {
            ProcessForSingleSelect();
        }
    } else if (record.nType == SEventRecord::kTypeFocus) {
        m_nFocusCity = city;
        // Focus on something that is no city button becomes mode -1 and falls to the default, so
        // m_apcButton is not indexed with -1. UpdateBalloon then gets -1 and hides the balloon.
        switch (city >= 0 ? m_Param.eMode : static_cast<EMiddleMapMode>(-1)) {
        case MIDDLEMAP_FORCE:
            SetFocusForce(city);
            break;
        case MIDDLEMAP_DISTRICT:
            SetFocusDistrict(city);
            break;
        case MIDDLEMAP_DIPLOMACY:
            SetFocusDiplomacy(city);
            break;
        case MIDDLEMAP_CITY:
            if (CQuorNarButton* button = m_apcButton[city]) {
                button->DrawOverSurface(button->isPushable() ? BTN_STATE_FOCUS : BTN_STATE_OFF_FOCUS, 1);
            }
            break;
        case MIDDLEMAP_HISAKU_SITUATION:
            if (m_eMapStatus == MIDDLEMAP_STATUS_HISAKU_FORCE) {
                SetFocusForce(city);
            }
            break;
        default:
            break;
        }
        UpdateBalloon(static_cast<ECity>(m_nFocusCity));
    } else if (record.nType == SEventRecord::kTypeKillFocus) {
        if (city >= 0) {
            UnfocusAll();
        }
        m_nFocusCity = -1;
    }
    // Every event goes on to the parent.
    CView* parent = m_Param.pcParent;
    if (parent != nullptr) {
        m_bPassing = true;
        parent->EventHandle(record);
        m_bPassing = false;
    }
}

// ---- focus ----

void CMiddleMap::FocusButton(int32_t city, bool suppress, bool overlay)
{
    CQuorNarButton* button = pcGetButton(city);
    if (button == nullptr) {
        return;
    }
    button->SetViewFlag(kFlagPassEvent, false);
    button->SetFocusSuppressed(suppress ? 1 : 0);
    button->OnSetFocus();
    button->SetFocusSuppressed(1);
    button->SetViewFlag(kFlagPassEvent, true);
    if (overlay) {
        button->DrawOverSurface(button->isPushable() ? BTN_STATE_FOCUS : BTN_STATE_OFF_FOCUS, 1);
    }
}

template <class TKey>
void CMiddleMap::FocusGroup(int32_t city, TKey key, int32_t& last, bool overlay)
{
    if (pcCity(city) == nullptr) {
        return;
    }
    const int32_t group = key(city);
    // The effect plays only when the focus moves to another group.
    const bool same = group == last;
    for (int32_t d = 0; d < kCityNum; ++d) {
        if (key(d) == group) {
            FocusButton(d, same, overlay);
        }
    }
    last = group;
}

void CMiddleMap::SetFocusForce(int32_t city)
{
    FocusGroup(city, [this](int32_t c) { return eGetCityForce(c); }, m_nLastFocusForce, true);
}

void CMiddleMap::SetFocusDiplomacy(int32_t city) { SetFocusForce(city); }

void CMiddleMap::SetFocusDistrict(int32_t city)
{
    FocusGroup(city, [this](int32_t c) {
        const CCity* record = pcCity(c);
        return record != nullptr ? static_cast<int32_t>(record->eGetDistrict()) : -1;
    }, m_nLastFocusDistrict, true);
}

// With the city number itself as the key, the group is that one city; it is focused without the
// extra overlay drawing.
void CMiddleMap::SetFocusCity(int32_t city)
{
    FocusGroup(city, [](int32_t c) { return c; }, m_nLastFocusCity, false);
}

// ---- directions ----

int32_t CMiddleMap::GetButtonDistanse(CNPOINT from, CNPOINT to, int32_t dir, int32_t limit)
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const int32_t dx = std::abs(from.x - to.x);
    const int32_t dy = std::abs(from.y - to.y);
    int32_t across = 0;
    int32_t along = 0;
    switch (dir) {
    case 0:
        across = dx;
        along = (to.y > from.y ? from.y + screen.y : from.y) - to.y;
        break;
    case 1:
        across = dx;
        along = (to.y < from.y ? to.y + screen.y : to.y) - from.y;
        break;
    case 2:
        across = dy;
        along = (from.x < to.x ? from.x + screen.x : from.x) - to.x;
        break;
    case 3:
        across = dy;
        along = (from.x > to.x ? to.x + screen.x : to.x) - from.x;
        break;
    default:
        return kDistanceMax;
    }
    // A point is out when it lies further across than along, which leaves a cone of 45 degrees to
    // each side; a nonzero limit narrows this to the lane as well.
    if ((limit != 0 && across >= kLane) || along < across) {
        return kDistanceMax;
    }
    const int32_t distance = across + along;
    // A distance of zero is the starting point itself, which must not win as its own neighbour.
    return distance == 0 ? kDistanceMax : distance;
}

ECity CMiddleMap::eGetNearCityIDToDir(int32_t dir) const
{
    const CNPOINT mouse = g_WindowSystem.ptGetMousePos();
    const CNPOINT origin = ptGetAreaPosAbs();
    // City points are relative to the map, so the pointer is brought into the map's coordinates
    // first; SetFocusCityAndMoveCursor adds the same offsets to go back.
    const CNPOINT cursor(mouse.x - origin.x - m_rgMap.x, mouse.y - origin.y - m_rgMap.y);
    int32_t best = kDistanceMax;
    int32_t nearest = -1;
    for (int32_t c = 0; c < kCityNum; ++c) {
        const int32_t distance = GetButtonDistanse(cursor, ptGetCityPoint(c), dir, 1);
        // Rejected cities come back as kDistanceMax and never pass this test. On a tie the lower
        // city number stays, and with no candidate the result is -1, which
        // SetFocusCityAndMoveCursor ignores.
        if (distance < best) {
            best = distance;
            nearest = c;
        }
    }
    return static_cast<ECity>(nearest);
}

void CMiddleMap::SetFocusCityAndMoveCursor(ECity city, int32_t sound)
{
    if (!isCity(city)) {
        return;
    }
    m_nFocusCity = city;
    const CNPOINT origin = ptGetAreaPosAbs();
    const CNPOINT point = ptGetCityPoint(city);
    const CNPOINT cursor(origin.x + m_rgMap.x + point.x, origin.y + m_rgMap.y + point.y);
    // The pointer's picture goes with it, so that the focused city is the one the pointer stands on.
    if (CMouseCursorManager* manager = pGetMouseCursorManager()) {
        manager->SetCursorPos(cursor, 1);
    }
    if (sound != 0) {
        sndmgrPlaySE(static_cast<eSE_ID>(kMoveSE), false, static_cast<eSE_CANCEL_TYPE>(3));
    }
    g_SystemManager.SystemEvent();
}

// Holds the caller for kCursorWaitMs but keeps drawing the scene meanwhile. The unsigned
// difference stays right when the millisecond counter wraps: from 0xFFFFFFF0 to 0x10 it is 32.
void CMiddleMap::WaitCursorMove()
{
    if (!isCreated()) {
        return;
    }
    const uint32_t start = uiOSGetTimeMs32();
    while (uiOSGetTimeMs32() - start < kCursorWaitMs) {
        DefaultRenderScene();
    }
}

// Without a focused city the search starts from the pointer's position; with one, city_util gives
// the neighbour. The same number serves both, so E_CITY_DIRECTION has to keep the order up, down,
// left, right.
int32_t CMiddleMap::DirectionMove(int32_t dir)
{
    const ECity target = m_nFocusCity < 0
                             ? eGetNearCityIDToDir(dir)
                             : city_util::GetDirectionCity(static_cast<city_util::E_CITY_DIRECTION>(dir),
                                                           static_cast<ECity>(m_nFocusCity));
    SetFocusCityAndMoveCursor(target, 1);
    WaitCursorMove();
    return 0;
}

// This and the three handlers below finish the move, its wait included, before the base class sees
// the event, and return the base class's result.
int32_t CMiddleMap::on_lu_rdown(EVENT_DATA* event)
{
    DirectionMove(0);
    return CView::on_lu_rdown(event);
}

int32_t CMiddleMap::on_ld_rdown(EVENT_DATA* event)
{
    DirectionMove(1);
    return CView::on_ld_rdown(event);
}

int32_t CMiddleMap::on_ll_rdown(EVENT_DATA* event)
{
    DirectionMove(2);
    return CView::on_ll_rdown(event);
}

int32_t CMiddleMap::on_lr_rdown(EVENT_DATA* event)
{
    DirectionMove(3);
    return CView::on_lr_rdown(event);
}

// ---- timer ----

void CMiddleMap::TimerEventHandle(uint32_t id, uint32_t count)
{
    static_cast<void>(id);
    static_cast<void>(count);
    // While a force is being picked, each tick marks all cities of the focused city's force as
    // focused again and redraws them, provided the force is valid and its eGetHisakuActive is not
    // -1.
    if (m_nFocusCity >= 0 && m_eMapStatus == MIDDLEMAP_STATUS_HISAKU_FORCE) {
        const CCity* focused = pcCity(m_nFocusCity);
        if (focused == nullptr) {
            return;
        }
        const EForce number = focused->eGetForce();
        const CForce* force = number >= 0 && number < kCityNum ? g_GameData.cGetForceElement()->pcGetForce(number) : nullptr;
        if (force != nullptr && force->IsDataValid() && force->eGetHisakuActive() != -1) {
            for (int32_t c = 0; c < kCityNum; ++c) {
                const CCity* city = pcCity(c);
                if (city == nullptr) {
                    return;
                }
                if (city->eGetForce() == number && m_apcButton[c] != nullptr) {
                    m_apcButton[c]->SetViewFlag(kFlagFocus, true);
                    RedrawButton(c);
                }
            }
        }
    }
    if (m_pcMarkerSurface != nullptr) {
        CREGION frame;
        CPartsMgr* parts = pGetPartsMgr();
        CQuorSurface* source =
            parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(1091 + m_nMarkerFrame), &frame) : nullptr;
        // A missing picture ends the tick, so the marker frame does not advance and the ring below
        // is not updated either.
        if (source == nullptr) {
            return;
        }
        m_pcMarkerSurface->DrawFillClear(0);
        m_pcMarkerSurface->DrawSurfaceCopy(source, frame, CNPOINT(0, 0), 0);
        m_nMarkerFrame = (m_nMarkerFrame + 1) % kMarkerFrames;
    }
    if (CListManager::pGetMiddleMapTarget() != nullptr && CListManager::eGetMiddleMapTargetKind() != kListDataNone) {
        // The ring's frame comes from the clock, so late ticks skip frames and do not slow it,
        // whereas the marker moves one frame per tick.
        const int32_t frame = static_cast<int32_t>(uiOSGetTimeMs32() % kRingCycleMs / kRingFrameMs);
        if (m_RingSprite.rcGetSrcRegion() != m_arcRingFrame[frame]) {
            m_RingSprite.SetSrcRegion(m_arcRingFrame[frame]);
        }
    }
}

// ---- balloon ----

void CMiddleMap::UpdateBalloon(ECity city)
{
    CBalloonInfo* balloon = CBalloonInfoManager::isCreated() ? pGetBalloonInfo() : nullptr;
    // The target pointer 1 is a mark, not an address, and must not be dereferenced. Together with
    // this kind it leaves the balloon as it is, without hiding it.
    if (balloon == nullptr || (CListManager::pGetMiddleMapTarget() == reinterpret_cast<void*>(1) &&
                               CListManager::eGetMiddleMapTargetKind() == kMiddleMapTargetNoBalloon)) {
        return;
    }
    const CQuorNarButton* button = pcGetButton(city);
    if (!isCity(city) || button == nullptr) {
        balloon->SetVisible(0);
        return;
    }
    switch (m_Param.eMode) {
    case MIDDLEMAP_FORCE:
    case MIDDLEMAP_DISTRICT:
    case MIDDLEMAP_CITY:
    case MIDDLEMAP_FORCE_PLAIN:
    case MIDDLEMAP_CITYTECH:
    case MIDDLEMAP_FOREIGNER: {
        if (CListManager::pGetActiveListCtrl() == nullptr) {
            return;
        }
        const int32_t type = CListManager::eGetListCtrlMapBalloonType();
        if (type == 0 || type == -1) {
            balloon->SetData_CityMapLM(city);
        } else if (type == 1) {
            balloon->SetData_CityMMapYusou(m_Param.eStartCity, city);
        } else if (type == 2) {
            balloon->SetData_CityMMapIdou(m_Param.eStartCity, city);
        }
        break;
    }
    default:
        balloon->SetData_CityMapLM(city);
        break;
    }
    const CField* parent = m_Param.pcParent;
    if (parent == nullptr) {
        return;
    }
    CNPOINT size;
    balloon->GetBalloonSize(size);
    const CREGION area = button->rcGetArea();
    CREGION anchor(area.x, area.y - kBalloonLift, area.width, area.height);
    // Half the difference of the widths: a button 20 wide and a balloon 200 wide give 90. At the
    // left bound the anchor becomes 308 + 90 = 398, and a balloon centred on it starts at 398 + 10
    // - 100 = 308.
    const int32_t shift = std::abs((area.width - size.x) / 2);
    if (anchor.x <= kBalloonLeft) {
        anchor.x = kBalloonLeft + shift;
    } else if (anchor.x + size.x >= kBalloonRight && anchor.y > kBalloonTop) {
        anchor.x = anchor.x - shift - 40;
    }
    // The parent's origin is added after the bounds are applied, since those are in the parent's
    // own coordinates.
    const CNPOINT origin = parent->ptGetAreaPosAbs();
    anchor.x += origin.x;
    anchor.y += origin.y;
    const bool below = city <= 4 || city == 17;
    if (below) {
        anchor.y += kBalloonBelowDrop;
    }
    balloon->SetBelow(below ? 1 : 0);
    balloon->SetTargetRegion(anchor);
    balloon->SetVisible(1);
    balloon->UpdatePosition();
}
