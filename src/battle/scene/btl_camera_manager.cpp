// The battle camera: timed commands and the stick moving the focus, the clamp at the map's edges,
// rescaling with the zoom, and the positional sound listener hung above the focus.
#include "battle/scene/btl_camera_manager.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/lowlib/census.h"
#include "gamedata/stand_in_journal.h"
#include "sound/sound_manager.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/mouse_cursor_manager.h"

// Moves the battle view's focus and keeps everything that depends on it in step. Update picks one
// source of motion per frame, the command in force or the stick, and places the focus along the
// way from the command's start to its target by the fraction of time passed. AdjustFocus then
// clamps the result and moves the sound listener, and the focus delta is taken after that, so it
// holds the distance really covered. Focus and command points are pixels of the current zoom,
// which is why both ChangeZoom forms rescale them before clamping.
CBtlCameraManager* g_pBtlCameraManager = nullptr;

namespace {

// The listener hangs this far above the field, looking straight down.
constexpr float kListenerHeight = 5000.0f;
constexpr float kMinDistance = 4000.0f;
constexpr float kMaxDistance = 8000.0f;
constexpr float kPositionScale = 0.01f;
constexpr int32_t kStickDuration = 100;
// The commanders' map points are read from the grid of type 2.
constexpr EGridType kUnitGrid = static_cast<EGridType>(2);

// The map bitmap's size at zoom; (0, 0) without a map manager.
CNPOINT ptMapBmpSize(EZoomMode zoom)
{
    const CBtlMapManager* map = g_pBtlMapManager;
    return map != nullptr ? CNPOINT(map->GetCxMapBmp2(zoom), map->GetCyMapBmp2(zoom)) : CNPOINT();
}

CNPOINT ptHalfScreen()
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    return CNPOINT(screen.x / 2, screen.y / 2);
}

// The product is formed in 64 bits before the division, so large coordinates do not overflow. The
// result is cut towards zero: 1,000 taken from a width of 3,072 to one of 1,280 gives 416. from
// must not be 0; Rescale checks that.
int32_t nScaled(int32_t value, int32_t to, int32_t from)
{
    return static_cast<int32_t>(int64_t{value} * to / from);
}

// start + (target - start) x p per axis, rounded towards zero.
CNPOINT ptAlong(const CNPOINT& start, const CNPOINT& way, double p)
{
    // The cut applies to the offset, not to the sum: start 10, way -5 and p 0.5 give 10 - 2 = 8.
    return CNPOINT(start.x + static_cast<int32_t>(way.x * p), start.y + static_cast<int32_t>(way.y * p));
}

}  // namespace

CBtlCameraManager::CBtlCameraManager() { g_StandInJournal.Record("CBtlCameraManager::CBtlCameraManager"); }

void CBtlCameraManager::Initialize()
{
    // Resetting the kind is enough to stop a command, since Update looks at the other fields only
    // when the kind is not kNone.
    m_Command.nKind = SFocusCommand::kNone;
    m_StickCommand.nKind = SFocusCommand::kNone;
    m_ptFocus = CNPOINT();
    m_ptDelta = CNPOINT();
    m_nLock = 0;
    if (CSoundManager* sound = pSNDMGR()) {
        sound->SetMinDistance(kMinDistance, 1);
        sound->SetMaxDistance(kMaxDistance, 1);
        sound->m_fPositionScale = kPositionScale;
        sound->Set3DListenerSetDistanceFactor(1.0f, 1);
        sound->Set3DListenerRolloffFactor(0.0f, 1);
    }
    m_eZoomLevel = static_cast<EZoomLevel>(0);
}

// The lock guards replacement only: a command already in force goes on running in Update. The
// record is copied whole, nElapsed included, so a caller reusing an old record resumes its time.
bool CBtlCameraManager::bSetCommand(const SFocusCommand& command)
{
    if (m_nLock != 0) {
        return false;
    }
    m_Command = command;
    return true;
}

void CBtlCameraManager::SetHormingUnitCommand(const CUnitFormation* unit)
{
    if (unit == nullptr) {
        return;
    }
    SFocusCommand command;
    command.nKind = SFocusCommand::kHoming;
    command.ptStart = m_ptFocus;
    command.nUnitID = unit->nGetUnitID();
    // Duration 0 makes Update take the full fraction at once, and with smooth homing left at 0 the
    // focus sits on the unit from the next update. Only the unit's id is kept, so a unit that can
    // no longer be found leaves the focus where it is.
    command.nDuration = 0;
    command.nEase = 1;
    bSetCommand(command);
}

void CBtlCameraManager::ClearHorming()
{
    if (m_Command.nKind == SFocusCommand::kHoming) {
        m_Command.nKind = SFocusCommand::kNone;
    }
}

// The last call before an update wins. The directions wait while a scroll or a move to a unit
// runs, because Update does not read the stick then.
void CBtlCameraManager::SetAnalogStickCommand(E_DIRECTIOIN_HORIZONTAL horizontal, E_DIRECTIOIN_VERTICAL vertical)
{
    m_eStickH = horizontal;
    m_eStickV = vertical;
}

CNPOINT CBtlCameraManager::ptVisibleArea(int32_t level)
{
    return CNPOINT(CBtlMapManager::nBmpWidthAtLevel(level), CBtlMapManager::nBmpHeightAtLevel(level));
}

void CBtlCameraManager::Rescale(const CNPOINT& from, const CNPOINT& to)
{
    // A zero size gives no ratio and would divide by zero below.
    if (from.x == 0 || from.y == 0) {
        return;
    }
    // The commands' points are scaled along with the focus, or a scroll running across a zoom
    // change would continue from a start in the old scale. Unit targets need no scaling:
    // bUnitTarget computes them afresh in each update.
    for (CNPOINT* point : {&m_ptFocus, &m_Command.ptStart, &m_Command.ptOffset, &m_StickCommand.ptStart,
                           &m_StickCommand.ptOffset}) {
        *point = CNPOINT(nScaled(point->x, to.x, from.x), nScaled(point->y, to.y, from.y));
    }
}

void CBtlCameraManager::ChangeZoom(EZoomMode zoom)
{
    m_eZoomMode = zoom;
    // The old size is taken from the opposite mode, not from m_eZoomMode, so call this only when
    // the mode really changes: a repeat would scale the points a second time.
    Rescale(ptMapBmpSize(static_cast<EZoomMode>(zoom == 1 ? 0 : 1)), ptMapBmpSize(zoom));
    AdjustFocus();
}

void CBtlCameraManager::ChangeZoom(EZoomLevel level)
{
    m_eZoomMode = static_cast<EZoomMode>(1);
    // The old area has to be read before m_eZoomLevel is overwritten. Going from level 0 to level
    // 10, a focus x of 1,536 becomes 1,536 x 1,280 / 3,072 = 640, before the clamp.
    const CNPOINT from = ptVisibleArea(m_eZoomLevel);
    m_eZoomLevel = level;
    Rescale(from, ptVisibleArea(level));
    AdjustFocus();
}

void CBtlCameraManager::SetFocusDirect(const CNPOINT& focus)
{
    const CNPOINT before = m_ptFocus;
    m_ptFocus = focus;
    AdjustFocus();
    // Taken after the clamp, so a jump beyond the edge reports only the part that was carried out.
    m_ptDelta = m_ptFocus - before;
}

CNPOINT CBtlCameraManager::ptGetFocusMeter() const
{
    const CBtlMapManager* map = g_pBtlMapManager;
    const CNPOINT size = ptMapBmpSize(m_eZoomMode);
    if (map == nullptr || size.x == 0 || size.y == 0) {
        return CNPOINT();
    }
    // Three corners (origin, right end of the top row, bottom of the left column) fix a linear
    // mapping, even where the map's axes are turned against the field's. Each field axis is the
    // origin plus a share of both edges: with x at 0, 1,000 and 0 in the corners, a focus halfway
    // across gives x = 500.
    CNPOINT corner[3];
    map->MapBmpToMeter(m_eZoomMode, &corner[0], CNPOINT(0, 0));
    map->MapBmpToMeter(m_eZoomMode, &corner[1], CNPOINT(size.x - 1, 0));
    map->MapBmpToMeter(m_eZoomMode, &corner[2], CNPOINT(0, size.y - 1));
    const auto axis = [&](int32_t CNPOINT::*c) {
        return static_cast<int32_t>(int64_t{corner[0].*c} + int64_t{corner[1].*c - corner[0].*c} * m_ptFocus.x / size.x +
                                    int64_t{corner[2].*c - corner[0].*c} * m_ptFocus.y / size.y);
    };
    return CNPOINT(axis(&CNPOINT::x), axis(&CNPOINT::y));
}

void CBtlCameraManager::AdjustFocus()
{
    const CNPOINT size = ptMapBmpSize(m_eZoomMode);
    if (size.x == 0 || size.y == 0) {
        return;
    }
    // A map 3,072 wide on a screen 1,280 wide keeps x within 640 to 2,431. The lower bound is
    // applied last, so on a map narrower than the screen it wins and the focus stays at half a
    // screen.
    const CNPOINT half = ptHalfScreen();
    m_ptFocus = CNPOINT(std::max(half.x, std::min(m_ptFocus.x, size.x - half.x - 1)),
                        std::max(half.y, std::min(m_ptFocus.y, size.y - half.y - 1)));
    if (pSNDMGR() == nullptr) {
        return;
    }
    const CNPOINT field = ptGetFocusMeter();
    // The field's y goes to the listener's third axis, as the second one is the height.
    sndmgrSet3DListenerPosition(static_cast<float>(field.x), kListenerHeight, static_cast<float>(field.y), true);
    // 1 / sqrt(2) on two axes gives the second vector length 1, at a right angle to the downward
    // one.
    const float top = 1.0f / std::sqrt(2.0f);
    sndmgrSet3DListenerOrientation(0.0f, -1.0f, 0.0f, top, 0.0f, -top, true);
    sndmgrSetListenableRadius(FLT_MAX);
}

bool CBtlCameraManager::IsLeftLimit() const { return m_ptFocus.x <= ptHalfScreen().x; }

// The bound is the clamp's own, so the test holds once AdjustFocus has stopped the focus there. On
// a map narrower than the screen the left and right limits hold together.
bool CBtlCameraManager::IsRightLimit() const
{
    return m_ptFocus.x >= ptMapBmpSize(m_eZoomMode).x - ptHalfScreen().x - 1;
}

bool CBtlCameraManager::IsUpperLimit() const { return m_ptFocus.y <= ptHalfScreen().y; }

bool CBtlCameraManager::IsLowerLimit() const
{
    return m_ptFocus.y >= ptMapBmpSize(m_eZoomMode).y - ptHalfScreen().y - 1;
}

// On false, point is left untouched, so Update's target keeps its value of start plus offset. The
// shift by 10 divides the commander's position by 1,024: 20,480 becomes 20.
bool CBtlCameraManager::bUnitTarget(int32_t unit, CNPOINT* point) const
{
    const CUnitFormation* formation = g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(unit) : nullptr;
    const CBtlMapManager* map = g_pBtlMapManager;
    if (formation == nullptr || map == nullptr) {
        return false;
    }
    const CNPOINT position = formation->ptGetCommanderPos();
    map->MeterToMapBmp(m_eZoomMode, point, CNPOINT(position.x >> 10, position.y >> 10), kUnitGrid);
    return true;
}

void CBtlCameraManager::SetKeyboardCommand(uint32_t frameTime)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const E_DIRECTIOIN_HORIZONTAL horizontal = m_eStickH;
    const E_DIRECTIOIN_VERTICAL vertical = m_eStickV;
    // Cleared before any return, so last frame's scroll is not run again.
    m_StickCommand.nKind = SFocusCommand::kNone;
    // While the scene holds its input (a cut-in queued or playing, a duel, a prompt or the battle's
    // menu open, a battle run without display) the stick scrolls nothing, and its directions wait.
    if (scene != nullptr && scene->isInputInhibited()) {
        return;
    }
    // Consumed before the lock is tested: a push made while locked is dropped, whereas one made
    // while input is inhibited is kept.
    m_eStickH = DIRECTION_H_NONE;
    m_eStickV = DIRECTION_V_NONE;
    // The step grows with the frame time and the player's scroll speed.
    const int32_t speed = scene != nullptr ? scene->nGetScrollSpeed() : 0;
    // A frame of 16 ms at scroll speed 2 gives 16 x 8 x 1.0 = 128; Update then applies 16 / 100 of
    // it, which moves the focus 20 pixels.
    const int32_t step = static_cast<int32_t>(frameTime * 8.0 * (0.25 * speed + 0.5));
    const int32_t dx = horizontal == DIRECTION_H_LEFT ? -step : horizontal == DIRECTION_H_RIGHT ? step : 0;
    const int32_t dy = vertical == DIRECTION_V_UP ? -step : vertical == DIRECTION_V_DOWN ? step : 0;
    if ((dx == 0 && dy == 0) || m_nLock != 0) {
        return;
    }
    m_StickCommand = SFocusCommand();
    m_StickCommand.nKind = SFocusCommand::kStick;
    m_StickCommand.ptStart = m_ptFocus;
    m_StickCommand.ptOffset = CNPOINT(dx, dy);
    m_StickCommand.nDuration = kStickDuration;
}

void CBtlCameraManager::Update(const unsigned int& frameTime)
{
    census::Updated("g_pBtlCameraManager");
    const CNPOINT before = m_ptFocus;
    SFocusCommand* command = &m_Command;
    // A scroll or a move to a unit shuts the stick out until it ends. Homing gives way: the first
    // stick scroll cancels it for good, and it does not resume when the stick is released.
    if (m_Command.nKind == SFocusCommand::kNone) {
        SetKeyboardCommand(frameTime);
        command = &m_StickCommand;
    } else if (m_Command.nKind == SFocusCommand::kHoming) {
        SetKeyboardCommand(frameTime);
        if (m_StickCommand.nKind != SFocusCommand::kNone) {
            m_Command.nKind = SFocusCommand::kNone;
            command = &m_StickCommand;
        }
    }
    if (command->nKind == SFocusCommand::kNone) {
        // The clamp and the listener are refreshed even when nothing moves, so a changed screen
        // size takes effect.
        AdjustFocus();
        m_ptDelta = m_ptFocus - before;
        return;
    }
    if (command->nKind == SFocusCommand::kStick) {
        const double p = static_cast<double>(frameTime) / std::max(command->nDuration, 1);
        m_ptFocus = ptAlong(command->ptStart, command->ptOffset, p);
        AdjustFocus();
        m_ptDelta = m_ptFocus - before;
        return;
    }
    // Past the duration p stays 1.0, so the last update lands exactly on the target instead of a
    // frame's fraction short. With ease, 500 ms of 1,000 gives 0.5 x 0.5 = 0.25 of the way.
    command->nElapsed += static_cast<int32_t>(frameTime);
    bool ended = true;
    double p = 1.0;
    // Homing never ends by time, only by nInstant, by being cleared or replaced, or by the stick.
    if (command->nKind == SFocusCommand::kHoming || (command->nInstant == 0 && command->nElapsed < command->nDuration)) {
        ended = false;
        // A smooth homing outlives its duration: from then on it sits on the unit, never past it.
        p = command->nDuration > 0 ? std::min(1.0, static_cast<double>(command->nElapsed) / command->nDuration) : 1.0;
        if (command->nEase != 0) {
            p *= p;
        }
    }
    CNPOINT target = command->ptStart + command->ptOffset;
    switch (command->nKind) {
    case SFocusCommand::kScroll:
        m_ptFocus = ptAlong(command->ptStart, command->ptOffset, p);
        break;
    case SFocusCommand::kMoveToUnit:
        if (bUnitTarget(command->nUnitID, &target)) {
            m_ptFocus = ptAlong(command->ptStart, target - command->ptStart, p);
        }
        break;
    case SFocusCommand::kHoming:
        if (bUnitTarget(command->nUnitID, &target)) {
            m_ptFocus = command->nSmoothHoming != 0 ? ptAlong(command->ptStart, target - command->ptStart, p) : target;
        }
        break;
    default:
        break;
    }
    if (command->nInstant != 0) {
        ended = true;
    }
    if (command->nCursorFollows != 0 && g_pBtlMapManager != nullptr) {
        g_pBtlMapManager->Update(m_ptFocus);
        const CNPOINT point = target + g_pBtlMapManager->ptGetScreenOffset();
        // The cursor follows only onto the field: not onto the battle's windows, nor into the screen's
        // margin.
        CMouseCursorManager* cursor = pGetMouseCursorManager();
        if (cursor != nullptr && CBtlSceneManager::IsInDisplayArea(point) &&
            (g_pBtlSceneManager == nullptr || !g_pBtlSceneManager->IsInAbsUIView(point))) {
            cursor->SetCursorPos(point, 1);
        }
    }
    AdjustFocus();
    // The kind is cleared last because the switch above still needs it.
    if (ended) {
        command->nKind = SFocusCommand::kNone;
    }
    m_ptDelta = m_ptFocus - before;
}
