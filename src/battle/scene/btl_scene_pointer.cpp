// The battle's pointer, sticks, touch and zoom: the pointer handlers turned into scene events, the
// range selection with A held, the edge scrolling of the cursor (with the bars hidden for a camera
// slide), the left stick's cursor and camera moves, the right stick's zoom, taps on the battle's
// windows given to the view under them, the touch drags with their glide after the finger lifts, and
// whether a point lies on the battle's windows or well inside the screen.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle/field/btl_arrow_manager.h"
#include "battle/field/btl_focusable_obj.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_camera_manager.h"
#include "battle/scene/btl_input_keys.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/btl_view_manager.h"
#include "shell/game_system.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/flags_manager.h"
#include "ui/widgets/mouse_cursor_manager.h"

namespace {

// A press moves the units' pointer only beyond this squared distance.
constexpr int32_t kPressSlopSq = 64;
// Edge scrolling: the scroll waits for more than this many pixels, then moves over a second.
constexpr int32_t kEdgeScrollWait = 10;
// ScrollCamera hands this over as the duration of its commands, the ones for touch drags and the
// glide included, though each of them is also marked instant.
constexpr int32_t kEdgeScrollMs = 1000;
// The cursor's step per stick event, slow and with the fast button held.
constexpr float kCursorStep = 20.0f;
constexpr float kCursorStepFast = 50.0f;
// Zoom levels the right stick reaches.
constexpr int32_t kZoomMin = -5;
constexpr int32_t kZoomMax = 10;
// The stick must pass this value, so a deflection of exactly 0.1 leaves the zoom alone.
constexpr float kZoomStick = 0.1f;
// A touch drag's step per event.
constexpr int32_t kDragStepMax = 32;
// The glide loses this many pixels of speed per frame.
constexpr float kGlideSlowdown = 20.0f;

// Setting 1 and any unknown value share the default of 1.0. The factor multiplies the cursor's
// step before it is cut to whole pixels: at full deflection setting 0 gives 20 * 0.8 = 16 pixels,
// and setting 3 with the fast button gives 50 * 1.5 = 75.
float fCursorSpeed(int32_t setting)
{
    switch (setting) {
    case 0:
        return 0.8f;
    case 2:
        return 1.2f;
    case 3:
        return 1.5f;
    default:
        return 1.0f;
    }
}

// The view of a battle window under a screen point: its last child hit there (a face button is hit on
// its drawn pixels, whether or not the window's own picture covers it), else the window when hit.
CView* pcGetViewOnWindow(CView* window, const CNPOINT& point)
{
    for (CView* child = window->pcGetLastChild(); child != nullptr; child = child->pcGetPrevView()) {
        if (CView* hit = pcGetMouseInView(child, point)) {
            return hit;
        }
    }
    return window->isInViewAbs(point) ? window : nullptr;
}

// The offset between map and screen: a screen point minus this is a map point, and a map point
// plus this is a screen point. With no map manager the two coincide.
CNPOINT ptMapOrigin()
{
    return g_pBtlMapManager != nullptr ? g_pBtlMapManager->ptGetScreenOffset() : CNPOINT(0, 0);
}

}  // namespace


CNPOINT CBtlSceneManager::ptClampToScreen(const CNPOINT& point)
{
    // On a 1280 pixel wide screen x = 1300 becomes 1279 and x = -5 becomes 0. The inner max keeps
    // the upper bound from falling below 0 when the size is zero, as std::clamp needs its bounds
    // in order.
    const CNPOINT size = g_WindowSystem.ptGetScreenSize();
    return CNPOINT(std::clamp(point.x, 0, std::max(0, size.x - 1)), std::clamp(point.y, 0, std::max(0, size.y - 1)));
}

bool CBtlSceneManager::IsInAbsUIView(const CNPOINT& point) const
{
    return m_MiniMapWindow.isInViewAbs(point) || m_aCommandWindow[0].isInViewAbs(point) ||
           m_aCommandWindow[1].isInViewAbs(point) || m_TotalInfoWindow.isInViewAbs(point);
}

bool CBtlSceneManager::IsInDisplayArea(const CNPOINT& point)
{
    const CNPOINT size = g_WindowSystem.ptGetScreenSize();
    // Five percent of the size, split between the two edges. 1280 x 720 gives margins of 32 and
    // 18, so x from 32 to 1247 and y from 18 to 701 pass. The multiplication has to come first, as
    // 5 / 100 alone is 0 in integers.
    const int32_t mx = size.x * 5 / 100 / 2;
    const int32_t my = size.y * 5 / 100 / 2;
    return point.x >= mx && point.y >= my && point.x < size.x - mx && point.y < size.y - my;
}

// ---- the pointer handlers ----

void CBtlSceneManager::OnMouseMove(EVENT_DATA* event)
{
    const CNPOINT point = ptClampToScreen(event != nullptr ? event->ptPos : ptCursor());
    const bool aHeld = bHeld(btl_input::kA);
    // Outside operation mode 0 the pointer moves freely only with A up and no range selection
    // open. Anything else becomes a drag, also the first move after A is released, which is how
    // EventHandle gets to close the selection.
    bool move = !aHeld && m_Input.nRangeSelect == 0;
    if (nOpeMode() == 0) {
        // In mode 0 holding A still allows a plain move when the no-selection jump flag is clear
        // or the lock flag is set. An open range selection rules it out here too.
        move = (!aHeld || m_Input.anJump[SBtlInputState::JUMP_A_NO_SELECTION] == 0 ||
                m_Input.anJump[SBtlInputState::JUMP_LOCK] != 0) &&
               m_Input.nRangeSelect == 0;
    }
    if (move) {
        SendPointEvent(kEventMove, event);
    } else {
        SEventRecord record{};
        // The press is kept in map coordinates and turned back to the screen for each event, so
        // the start of the range stays on its spot of the field while the camera scrolls.
        const CNPOINT start = m_Input.ptPressMap + ptMapOrigin();
        record.nType = kEventDrag;
        record.uiId = event != nullptr ? event->dwParam : 0;
        record.uiTime = uiGetClockMs();
        // The region carries two points, not a size: a start of (100, 200) and a pointer at (300,
        // 250) are stored as (100, 200, 300, 250). EventHandle reads width and height back as the
        // current point.
        record.rgRegion = CREGION(start.x, start.y, point.x, point.y);
        CallEventHandle(record);
    }
}

// The record carries the event's point, or the cursor's for a null event. EventHandle, however,
// reads the cursor again for these kinds, so the press, move and release act where the cursor is
// at that time.
void CBtlSceneManager::SendPointEvent(int32_t kind, const EVENT_DATA* event)
{
    const CNPOINT point = ptClampToScreen(event != nullptr ? event->ptPos : ptCursor());
    SEventRecord record{};
    record.nType = kind;
    record.rgRegion = CREGION(point.x, point.y, 0, 0);
    CallEventHandle(record);
}

void CBtlSceneManager::OnMouseLeftDown(EVENT_DATA* event)
{
    // CameraMoveWithCursor holds back while this flag and a camera slide are both set, and a new
    // press lifts that hold.
    m_Input.nDragEnded = 0;
    SendPointEvent(kEventLeftDown, event);
}

void CBtlSceneManager::OnMouseLeftUp(EVENT_DATA* event)
{
    SendPointEvent(kEventLeftUp, event);
    // EventMouseLeftUp clears this as well, but not on its early returns. A flag left over from
    // one of those would swallow the next release.
    m_Input.nLeftUpSuppress = 0;
}

void CBtlSceneManager::OnMouseRightUp(EVENT_DATA* event) { SendPointEvent(kEventRightUp, event); }

// This goes straight to the unit manager without a record, so it has to make the input check that
// EventHandle makes for the other buttons.
void CBtlSceneManager::OnMouseLeftDouble(EVENT_DATA* /*event*/)
{
    if (!isInputInhibited() && g_pUnitManager != nullptr) {
        g_pUnitManager->OnMouseLeftDouble(ptClampToScreen(ptCursor()));
    }
}

void CBtlSceneManager::EventHandle(SEventRecord& record)
{
    // Records that arrive while input is inhibited are dropped, not kept for later, and the press
    // and range fields stay as they were.
    if (isInputInhibited()) {
        return;
    }
    CUnitManager* units = g_pUnitManager;
    switch (record.nType) {
    case kEventDrag: {
        // The start may have scrolled off the screen since the press, in which case it is pulled
        // to the nearest edge.
        const CNPOINT start = ptClampToScreen(CNPOINT(record.rgRegion.x, record.rgRegion.y));
        const CNPOINT current = ptClampToScreen(CNPOINT(record.rgRegion.width, record.rgRegion.height));
        if (bHeld(btl_input::kA)) {
            m_Input.nRangeSelect = 1;
            m_Input.ptRangeStart = start;
            m_Input.ptRangeCurrent = current;
            if (units != nullptr) {
                // The press is given again with each drag event, at the place where the start now
                // lies on the screen, and only then the move to the current point.
                units->OnMouseLeftDown(start);
                units->OnMouseMove(current, 1);
            }
            // The edge flag and the stick flag of the same axis must both be set, so a cursor
            // merely resting at the edge does not scroll from here.
            if ((m_Input.nEdgeV != 0 && m_Input.nStickV != 0) || (m_Input.nEdgeH != 0 && m_Input.nStickH != 0)) {
                CameraMoveWithCursor();
            }
        } else {
            if (units != nullptr) {
                // A has been let go: the release at the current point completes the units'
                // selection, and clearing the range flag lets the next pointer event be a plain
                // move again.
                units->OnMouseLeftUp(current);
            }
            m_Input.rgSelect = CREGION();
            m_Input.nRangeSelect = 0;
        }
        break;
    }
    case kEventMove:
        EventMouseMove(ptClampToScreen(ptCursor()));
        break;
    case kEventLeftDown:
        EventMouseLeftDown(ptClampToScreen(ptCursor()));
        break;
    case kEventLeftUp:
        EventMouseLeftUp(ptClampToScreen(ptCursor()));
        break;
    case kEventRightUp:
        EventMouseRightUp(ptClampToScreen(ptCursor()));
        break;
    default:
        break;
    }
}

void CBtlSceneManager::EventMouseMove(const CNPOINT& point)
{
    if (g_pBtlObjManager != nullptr) {
        g_pBtlObjManager->UpdateSpriteColor(nullptr);
    }
    if (m_Input.nRangeSelect == 0) {
        // The distance is measured on the map, so a camera scroll under a resting cursor counts as
        // movement.
        const CNPOINT map = point - ptMapOrigin();
        const int32_t dx = map.x - m_Input.ptPressMap.x;
        const int32_t dy = map.y - m_Input.ptPressMap.y;
        // The limit of 64 is 8 pixels squared: a move of (5, 6) gives 61 and is ignored, (8, 0)
        // gives 64 and is ignored too, (8, 1) gives 65 and passes. A drag on the mini map keeps
        // the units out altogether.
        if (m_MiniMapWindow.nDragging == 0 && dx * dx + dy * dy > kPressSlopSq && g_pUnitManager != nullptr) {
            g_pUnitManager->OnMouseMove(point, bHeld(btl_input::kA) ? 1 : 0);
        }
        if ((m_Input.nEdgeV != 0 && m_Input.nStickV != 0) || (m_Input.nEdgeH != 0 && m_Input.nStickH != 0)) {
            CameraMoveWithCursor();
        }
    }
    m_Input.ptLastCursor = point;
}

void CBtlSceneManager::EventMouseLeftDown(const CNPOINT& point)
{
    if (g_pBtlObjManager != nullptr) {
        g_pBtlObjManager->UpdateSpriteColor(nullptr);
    }
    // During a range selection a press only notes the cursor. Storing a new press point here would
    // move the start of the range, which OnMouseMove derives from it.
    if (m_Input.nRangeSelect != 0) {
        m_Input.ptLastCursor = point;
        return;
    }
    // Set before the mini map test, so that a press on the mini map is also matched by its
    // release, where EventMouseLeftUp clears the mini map's press fields.
    m_Input.nLeftDown = 1;
    m_Input.ptLastCursor = point;
    m_Input.ptPressMap = point - ptMapOrigin();
    if (m_MiniMapWindow.bIsOverlap(point) || g_pUnitManager == nullptr) {
        return;
    }
    g_pUnitManager->OnMouseLeftDown(point);
    const IBtlFocusableObj* focus = pcGetFocusableObj();
    // What follows concerns only the player's own headquarters; any other focus ends with the
    // press already given to the units.
    if (focus == nullptr || focus->eGetObjType() != BTL_OBJ_HEADQUARTERS || focus->eGetBattleSide() != eGetPlayerSide()) {
        return;
    }
    CBtlCommandWindow& bar = rPlayerBar();
    if (bar.CheckUnitInHQ(0) <= 0) {
        PlaySe(btl_input::kSeEmptyHeadQuarters);
        return;
    }
    if (g_pBtlObjManager != nullptr) {
        g_pBtlObjManager->SetFlashDeadline(uiGetClockMs() + btl_input::kHighlightMs);
    }
    // The sound needs both checks to give exactly 1. With more units in the headquarters the press
    // only starts the flash.
    if (bar.CheckUnitInHQ(0) == 1 && bar.CheckSelectedUnitInHQ(0) == 1) {
        PlaySe(btl_input::kSeDecide);
    }
}

void CBtlSceneManager::EventMouseLeftUp(const CNPOINT& point)
{
    // A release counts only after a recorded press, and a range selection is ended by the drag
    // event or ResetRangeSelect instead.
    if (m_Input.nLeftDown == 0 || m_Input.nRangeSelect != 0) {
        return;
    }
    m_Input.nLeftDown = 0;
    m_MiniMapWindow.anPress[0] = 0;
    m_MiniMapWindow.anPress[1] = 0;
    // Suppression withholds the release from the units once. The press flags and the selection
    // rectangle are reset all the same.
    if (m_Input.nLeftUpSuppress == 0 && g_pUnitManager != nullptr) {
        g_pUnitManager->OnMouseLeftUp(point);
    }
    m_Input.nLeftUpSuppress = 0;
    m_Input.rgSelect = CREGION();
}

void CBtlSceneManager::EventMouseRightUp(const CNPOINT& point)
{
    // With the battle map open the right button only closes it, and the units never see that
    // release.
    if (m_MiniMapWindow.isBtlMap() != 0) {
        m_MiniMapWindow.LeaveBtlMap();
        PlaySe(btl_input::kSeMapClose);
        return;
    }
    if (g_pUnitManager != nullptr) {
        g_pUnitManager->OnMouseRightUp(point, m_Input.nWayPoint);
    }
}

// A nonzero argument completes the selection by giving the units a release at the last range
// point. Zero drops the selection without telling them. With no selection open nothing happens.
void CBtlSceneManager::ResetRangeSelect(int32_t complete)
{
    if (m_Input.nRangeSelect == 0) {
        return;
    }
    if (complete != 0 && g_pUnitManager != nullptr) {
        g_pUnitManager->OnMouseLeftUp(m_Input.ptRangeCurrent);
    }
    m_Input.rgSelect = CREGION();
    m_Input.nRangeSelect = 0;
}

// Only the rectangle goes; the range selection itself stays open.
void CBtlSceneManager::ResetRangeRect() { m_Input.rgSelect = CREGION(); }

void CBtlSceneManager::CameraMoveWithCursor()
{
    if (isInputInhibited()) {
        return;
    }
    // In this mode R or ZR turns the left stick to the camera, so the edge scrolling stands aside.
    if (nOpeMode() == 2 && m_nUserArmy1 != -1 && (bHeld(btl_input::kR) || bHeld(btl_input::kZR))) {
        return;
    }
    const CNPOINT cursor = ptCursor();
    const CNPOINT size = g_WindowSystem.ptGetScreenSize();
    if (m_nCameraSlide == 0) {
        // A frame delta of 16 gives 8 pixels at scroll speed 0 and 16 at speed 5. A negative delta
        // counts as zero.
        const int32_t amount = static_cast<int32_t>(static_cast<float>(std::max(0, m_nFrameDelta)) *
                                                    (0.1f * static_cast<float>(m_nScrollSpeed) + 0.5f));
        if (cursor.x < kCursorMargin) {
            m_Input.ptEdgeAccum.x -= amount;
        } else if (cursor.x >= size.x - kCursorMargin) {
            m_Input.ptEdgeAccum.x += amount;
        }
        if (cursor.y < kCursorMargin) {
            m_Input.ptEdgeAccum.y -= amount;
        } else if (cursor.y >= size.y - kCursorMargin) {
            m_Input.ptEdgeAccum.y += amount;
        }
    }
    // The pixels gathered so far are kept on this return and on the next one, and count towards a
    // later scroll.
    if (m_Input.nDragButton >= 0 || (m_nCameraSlide != 0 && m_Input.nDragEnded != 0)) {
        return;
    }
    // One axis past the limit is enough. At 8 pixels per call the first call waits, and the second
    // reaches 16 and scrolls, taking along whatever the other axis has gathered.
    if (std::abs(m_Input.ptEdgeAccum.x) <= kEdgeScrollWait && std::abs(m_Input.ptEdgeAccum.y) <= kEdgeScrollWait) {
        return;
    }
    // The gathered pixels move the camera at once, as a touch drag does: a gliding record would be
    // replaced by the next one two frames later, before its slow start had moved the camera at all.
    ScrollCamera(m_Input.ptEdgeAccum);
    // Without this reset the same pixels would be scrolled again by the next call.
    m_Input.ptEdgeAccum = CNPOINT(0, 0);
    // A camera slide hides the command bars while the field moves.
    if (m_nCameraSlide != 0) {
        SetVisibleForCameraSlide(0);
        m_nCameraSlid = 1;
    }
}

void CBtlSceneManager::SetVisibleForCameraSlide(int32_t show)
{
    // A request to show the bars is overruled while the council view is on.
    const int32_t visible = show != 0 && m_nCouncilView == 0 ? 1 : 0;
    // The map war test in the loop's condition stops it before the first side, leaving both bars
    // and their glow untouched.
    for (int32_t side = 0; side < btl::kSideNum && m_nMapWar == 0; ++side) {
        m_aCommandWindow[side].SetVisible(visible);
        if (visible == 0) {
            DropHisakuGlow(side);
        }
    }
    if (m_nCouncilView == 0) {
        // The info window is shown here whatever the argument says; a camera slide hides the
        // command bars alone.
        m_TotalInfoWindow.SetVisible(1);
    }
}

// ---- the sticks ----

int32_t CBtlSceneManager::on_ls_down(EVENT_DATA* event)
{
    if (event == nullptr || (m_nBattleInputOpen == 0 && m_nCouncilView == 0) ||
        (m_uiStateFlags & kStateEndRequested) != 0) {
        return 0;
    }
    const bool expert = isExpert();
    // The council view pans in either control style. The expert style also pans with R or ZR held,
    // provided the user has an army. While panning, the cursor does not move.
    const bool pan = expert ? (m_nUserArmy1 != -1 && (bHeld(btl_input::kR) || bHeld(btl_input::kZR))) || m_nCouncilView != 0
                            : m_nCouncilView != 0;
    if (pan) {
        SetCameraMoveCommand(event->fLStickX, event->fLStickY);
        return 0;
    }
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    if (cursor == nullptr || !cursor->isShown()) {
        return 0;
    }
    const int32_t mode = nOpeMode();
    const uint32_t fast = mode == 0 ? WIDGET_PADFLAG_RU : WIDGET_PADFLAG_RD;
    const float speed = (bHeld(fast) ? kCursorStepFast : kCursorStep) * fCursorSpeed(m_Input.nCursorSpeed);
    // The cut to whole pixels acts as a dead zone: at normal speed a deflection of 0.03 gives 0.6
    // and so 0, while with the fast button it gives 1.5 and so 1.
    const int32_t dx = static_cast<int32_t>(speed * event->fLStickX);
    const int32_t dy = static_cast<int32_t>(speed * event->fLStickY);
    // Vertical is 1 for up and 2 for down, horizontal 1 for left and 2 for right. These are set
    // before the return below, so a stick back at rest clears them and edge scrolling stops.
    m_Input.nStickV = dy >= 1 ? 1 : (dy < 0 ? 2 : 0);
    m_Input.nStickH = dx >= 1 ? 2 : (dx < 0 ? 1 : 0);
    // Any vertical deflection of the right stick, which zooms, holds the cursor still.
    if ((dx == 0 && dy == 0) || event->fRStickY != 0.0f) {
        return 0;
    }
    m_Input.nStickMoved = 1;
    if (!expert) {
        m_Input.anJump[SBtlInputState::JUMP_B] = 0;
        if (mode == 0) {
            rPlayerBar().LockOffFriend();
        }
    }
    // The stick's y grows upwards and the screen's downwards, hence the minus.
    cursor->OffsetCursorPos(dx, -dy, 1);
    // The handlers below read the position from the event, so it must be replaced after the cursor
    // has moved and before they are called.
    event->ptPos = cursor->ptGetCursorPos();
    DropBothLocks();
    OnMouseMove(event);
    CView* focus = g_WindowSystem.pGetFocusView();
    // The scene has just handled the move itself, so it must not get it a second time as the
    // focused view.
    if (focus != nullptr && focus != this) {
        focus->OnMouseMove(event);
    }
    return 0;
}

void CBtlSceneManager::SetCameraMoveCommand(float x, float y)
{
    // Deflections below 0.1 on both axes come out as 0 and send nothing to the camera.
    const int32_t ix = static_cast<int32_t>(10.0f * x);
    const int32_t iy = static_cast<int32_t>(10.0f * y);
    if (ix == 0 && iy == 0) {
        return;
    }
    // Unlike in on_ls_down, an axis at rest keeps its earlier direction here.
    m_Input.nStickV = iy >= 1 ? 1 : (iy < 0 ? 2 : m_Input.nStickV);
    m_Input.nStickH = ix >= 1 ? 2 : (ix < 0 ? 1 : m_Input.nStickH);
    // A direction needs more than half deflection. With x = 0.3 and y = 0 the stick flag is set to
    // right, yet the camera gets a command with no direction on either axis.
    const E_DIRECTIOIN_HORIZONTAL horizontal = x < -0.5f ? DIRECTION_H_LEFT : (x > 0.5f ? DIRECTION_H_RIGHT : DIRECTION_H_NONE);
    const E_DIRECTIOIN_VERTICAL vertical = y > 0.5f ? DIRECTION_V_UP : (y < -0.5f ? DIRECTION_V_DOWN : DIRECTION_V_NONE);
    if (g_pBtlCameraManager != nullptr) {
        g_pBtlCameraManager->SetAnalogStickCommand(horizontal, vertical);
    }
}

int32_t CBtlSceneManager::on_rs_down(EVENT_DATA* event)
{
    if (event == nullptr || (m_nBattleInputOpen == 0 && m_nCouncilView == 0) ||
        (m_uiStateFlags & kStateEndRequested) != 0 || bHeld(btl_input::kA)) {
        return 0;
    }
    // Pushing up lowers the level by one per event. ChangeZoom clamps as well, but testing the
    // limit here spares all the managers a zoom change that changes nothing.
    if (event->fRStickY > kZoomStick && m_nZoomLevel > kZoomMin) {
        ChangeZoom(m_nZoomLevel - 1);
    } else if (event->fRStickY < -kZoomStick && m_nZoomLevel < kZoomMax) {
        ChangeZoom(m_nZoomLevel + 1);
    }
    return 0;
}

void CBtlSceneManager::ChangeZoom(int32_t level)
{
    m_nZoomMode = 1;
    // The map manager needs the level being left as well as the new one, so it is saved before
    // being overwritten.
    const int32_t oldLevel = m_nZoomLevel;
    // Callers may pass any level: 12 becomes 10. The managers below are given the clamped value,
    // never the argument.
    m_nZoomLevel = std::clamp(level, kZoomMin, kZoomMax);
    const EZoomLevel zoom = static_cast<EZoomLevel>(m_nZoomLevel);
    if (g_pEffectManager != nullptr) {
        g_pEffectManager->ChangeZoom(zoom);
    }
    if (g_pBtlMapManager != nullptr) {
        g_pBtlMapManager->ChangeZoom(static_cast<EZoomLevel>(oldLevel), zoom);
    }
    if (g_pBtlObjManager != nullptr) {
        g_pBtlObjManager->ChangeZoom(static_cast<EZoomMode>(m_nZoomMode));
    }
    if (g_pBtlViewManager != nullptr) {
        g_pBtlViewManager->SetZoomMode(m_nZoomMode);
    }
    // The effects are told twice: of the new level before the map, objects and views change, and
    // again once those have changed. The calls in between must stay between the two.
    if (g_pEffectManager != nullptr) {
        g_pEffectManager->AfterChangeZoom();
    }
    if (m_pFlagsManager != nullptr) {
        m_pFlagsManager->ChangeZoom(m_nZoomLevel);
    }
    if (g_pBtlCameraManager != nullptr) {
        g_pBtlCameraManager->ChangeZoom(zoom);
    }
    if (g_pBtlArrowManager != nullptr) {
        g_pBtlArrowManager->ChangeZoom(m_nZoomLevel);
    }
    if (g_pUnitManager != nullptr) {
        g_pUnitManager->ChangeZoom(static_cast<EZoomMode>(m_nZoomMode));
    }
    // This applies the mini map's present visibility anew and is not meant to show or hide it.
    m_MiniMapWindow.SetVisible(m_MiniMapWindow.isVisible() & 1);
}

// ---- touch ----

bool CBtlSceneManager::bTouchTaken() const
{
    // The same condition the sticks use: battle input or the council view must be open, and the
    // end of the battle not yet requested.
    return (m_nBattleInputOpen != 0 || m_nCouncilView != 0) && (m_uiStateFlags & kStateEndRequested) == 0;
}

int32_t CBtlSceneManager::on_tap(EVENT_DATA* event)
{
    if (bTouchTaken()) {
        // A tap anywhere stops the glide, whether or not it lands on a window.
        EndKanseiScroll();
        if (event != nullptr) {
            TapBattleWindow(*event);
        }
    }
    return 0;
}

void CBtlSceneManager::TapBattleWindow(const EVENT_DATA& event)
{
    // The touch panel makes a press and a release of a tap at its point; on the battle's windows they
    // reach the view under it (a face button takes them as its click), while the field keeps only the
    // glide's stop.
    const CNPOINT point(event.touch.x, event.touch.y);
    // The order decides where windows overlap: the command bars come first, then the mini map,
    // then the info window.
    CView* const windows[] = {&m_aCommandWindow[0], &m_aCommandWindow[1], &m_MiniMapWindow, &m_TotalInfoWindow};
    CView* view = nullptr;
    for (CView* window : windows) {
        // A disabled window is passed over, so an enabled one later in the list can still take the
        // tap.
        view = window->isEnable() ? pcGetViewOnWindow(window, point) : nullptr;
        if (view != nullptr) {
            break;
        }
    }
    if (view == nullptr) {
        return;
    }
    // The caller's event is const and carries the tap in its touch fields, so a copy gets the
    // point in ptPos, where the mouse handlers look for it.
    EVENT_DATA press = event;
    press.ptPos = point;
    view->OnGestureBegin(&press);
    view->OnMouseLeftDown(&press);
    view->OnMouseLeftUp(&press);
}

int32_t CBtlSceneManager::on_double_tap(EVENT_DATA* /*event*/) { return 0; }

int32_t CBtlSceneManager::on_drag_start(EVENT_DATA* /*event*/)
{
    if (bTouchTaken()) {
        // A finger put down catches the field; otherwise the old glide would go on scrolling on
        // top of the new drag.
        EndKanseiScroll();
    }
    return 0;
}

int32_t CBtlSceneManager::on_drag(EVENT_DATA* event)
{
    if (event != nullptr && bTouchTaken()) {
        // A step of (50, -40) scrolls by (32, -32); the rest is not made up later.
        ScrollCamera(CNPOINT(std::clamp(event->touch.dx, -kDragStepMax, kDragStepMax),
                             std::clamp(event->touch.dy, -kDragStepMax, kDragStepMax)));
    }
    return 0;
}

int32_t CBtlSceneManager::on_drag_end(EVENT_DATA* event)
{
    if (event != nullptr && bTouchTaken()) {
        // The last step of the finger becomes the glide's speed in pixels per frame. It is not
        // limited as the drag's steps are.
        StartKanseiScroll(CNPOINT(event->touch.dx, event->touch.dy));
    }
    return 0;
}

// A flick starts the same glide. If a glide is already running, its speed is replaced, not added
// to.
int32_t CBtlSceneManager::on_flick(EVENT_DATA* event) { return on_drag_end(event); }

void CBtlSceneManager::ScrollCamera(const CNPOINT& step)
{
    CBtlCameraManager* camera = g_pBtlCameraManager;
    if (camera == nullptr) {
        return;
    }
    SFocusCommand command;
    command.nKind = SFocusCommand::kScroll;
    // The command starts from the camera's present focus and the step is an offset from it, so
    // successive small steps add up.
    command.ptStart = camera->ptGetFocus();
    command.ptOffset = step;
    command.nDuration = kEdgeScrollMs;
    command.nInstant = 1;
    camera->bSetCommand(command);
}

void CBtlSceneManager::StartKanseiScroll(const CNPOINT& velocity)
{
    m_Input.nKansei = 1;
    m_Input.ptKanseiVelocity = velocity;
}

void CBtlSceneManager::EndKanseiScroll()
{
    m_Input.nKansei = 0;
    m_Input.ptKanseiVelocity = CNPOINT(0, 0);
}

// Brings the value towards the limit from either side. The sign of the step is dropped, as the
// cosine or sine behind it may be negative: a value of -50 with a step of -12 becomes LimAdd(-50,
// 12, limit).
void CBtlSceneManager::CalcAbsSub(int32_t& value, int32_t step, int32_t limit)
{
    const int32_t magnitude = static_cast<int32_t>(std::fabs(static_cast<float>(step)));
    value = value < 0 ? LimAdd(value, magnitude, limit) : LimSub(value, magnitude, limit);
}

void CBtlSceneManager::UpdateKanseiScroll()
{
    if (m_Input.nKansei == 0) {
        return;
    }
    CNPOINT& velocity = m_Input.ptKanseiVelocity;
    // The scroll comes before the slowing, so the first frame of the glide moves at the full speed
    // it started with.
    ScrollCamera(velocity);
    // The slowdown is split between the axes by the angle, so the glide keeps roughly its
    // direction: (50, 50) loses 14 on each axis and becomes (36, 36). The angle is taken anew each
    // frame, so once one axis has stopped the other takes the full 20.
    const float angle = std::atan2(static_cast<float>(velocity.y), static_cast<float>(velocity.x));
    CalcAbsSub(velocity.x, static_cast<int32_t>(kGlideSlowdown * std::cos(angle)), 0);
    CalcAbsSub(velocity.y, static_cast<int32_t>(kGlideSlowdown * std::sin(angle)), 0);
    // Both axes must have stopped; a glide along one axis alone goes on.
    if (velocity.x == 0 && velocity.y == 0) {
        EndKanseiScroll();
    }
}
