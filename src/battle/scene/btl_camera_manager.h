// The battle camera: the focus point (the centre of the view) in map-bitmap pixels of the zoom mode,
// moved by timed commands (a scroll, a move to a unit, homing on a unit) and by the stick, kept inside
// the map, rescaled when the zoom changes, with the positional sound listener hung above it.
#pragma once

#include <cstdint>

#include "battle/field/btl_map_manager.h"
#include "core/lowlib/geometry.h"

class CUnitFormation;

enum E_DIRECTIOIN_HORIZONTAL : int32_t { DIRECTION_H_NONE = 0, DIRECTION_H_LEFT = 1, DIRECTION_H_RIGHT = 2 };
enum E_DIRECTIOIN_VERTICAL : int32_t { DIRECTION_V_NONE = 0, DIRECTION_V_UP = 1, DIRECTION_V_DOWN = 2 };

// One camera command: twelve signed words.
struct SFocusCommand {
    static constexpr int32_t kNone = -1;
    static constexpr int32_t kScroll = 0;
    static constexpr int32_t kMoveToUnit = 1;
    static constexpr int32_t kHoming = 2;
    static constexpr int32_t kStick = 3;

    int32_t nKind = kNone;
    CNPOINT ptStart;
    CNPOINT ptOffset;
    int32_t nUnitID = 0;
    int32_t nElapsed = 0;
    int32_t nDuration = 1000;
    int32_t nInstant = 0;
    // Progress is the square of the time fraction (a slow start); else linear.
    int32_t nEase = 1;
    // The pointer cursor follows the target.
    int32_t nCursorFollows = 0;
    // Homing approaches the unit along the time fraction; else it sits on the unit every update.
    int32_t nSmoothHoming = 0;
};
static_assert(sizeof(SFocusCommand) == 48, "a camera command is twelve words");

class CBtlCameraManager {
public:
    CBtlCameraManager();

    // A battle's start: no commands, focus and delta (0, 0), unlocked, zoom level 0; the sound
    // manager's positional settings for the battle field.
    void Initialize();

    // Refused (false) while locked; else the command in force becomes command.
    bool bSetCommand(const SFocusCommand& command);
    // Homes on unit from the current focus (duration 0, ease, no cursor, no smooth approach).
    void SetHormingUnitCommand(const CUnitFormation* unit);
    void ClearCommand() { m_Command.nKind = SFocusCommand::kNone; }
    // Clears the command only while it is a homing one.
    void ClearHorming();
    const SFocusCommand& rGetCommand() const { return m_Command; }
    const SFocusCommand& rGetStickCommand() const { return m_StickCommand; }
    // The stick's directions for the next update.
    void SetAnalogStickCommand(E_DIRECTIOIN_HORIZONTAL horizontal, E_DIRECTIOIN_VERTICAL vertical);

    // While locked (the cut-ins lock it), new commands and stick scrolling are refused.
    void SetLock(int32_t lock) { m_nLock = lock; }
    int32_t isLock() const { return m_nLock; }

    // The focus rescaled from the map bitmap of the other zoom mode (0 for mode 1, else 1) to that of
    // zoom (nothing while either size is 0), then kept inside the map; zoom is kept.
    void ChangeZoom(EZoomMode zoom);
    // Zoom mode 1; the focus and the commands' points rescaled from the visible area of the old level
    // to that of level, then kept inside the map.
    void ChangeZoom(EZoomLevel level);
    EZoomMode eGetZoomMode() const { return m_eZoomMode; }
    EZoomLevel eGetZoomLevel() const { return m_eZoomLevel; }
    // The visible area of a zoom level in map pixels (3,072 x 2,688 at 0, 1,280 x 1,120 at 10).
    static CNPOINT ptVisibleArea(int32_t level);

    // Puts the focus at focus at once, keeps it inside the map and sets the delta.
    void SetFocusDirect(const CNPOINT& focus);
    // Keeps the focus half a screen inside the map bitmap of the zoom mode and hangs the sound
    // listener above it (nothing without a map manager or with an empty bitmap).
    void AdjustFocus();
    const CNPOINT& ptGetFocus() const { return m_ptFocus; }
    // How far the focus moved at its last change.
    const CNPOINT& ptGetFocusDelta() const { return m_ptDelta; }
    // The field position under the focus in metres (what the listener hangs above).
    CNPOINT ptGetFocusMeter() const;

    // The focus lies at the map's edge: half a screen from the left, right, top or bottom.
    bool IsLeftLimit() const;
    bool IsRightLimit() const;
    bool IsUpperLimit() const;
    bool IsLowerLimit() const;

    // One frame: the stick scroll and the command in force, frameTime milliseconds on.
    void Update(const unsigned int& frameTime);

private:
    // The stick scroll of this frame into the stick command (kind -1 when none).
    void SetKeyboardCommand(uint32_t frameTime);
    // The map point of a unit's commander in the zoom mode; false when the unit does not exist.
    bool bUnitTarget(int32_t unit, CNPOINT* point) const;
    // Every point of the focus and the commands scaled by to / from per axis.
    void Rescale(const CNPOINT& from, const CNPOINT& to);

    CNPOINT m_ptFocus;
    CNPOINT m_ptDelta;
    SFocusCommand m_Command;
    SFocusCommand m_StickCommand;
    EZoomLevel m_eZoomLevel{};
    EZoomMode m_eZoomMode{};
    int32_t m_nLock = 0;
    E_DIRECTIOIN_HORIZONTAL m_eStickH = DIRECTION_H_NONE;
    E_DIRECTIOIN_VERTICAL m_eStickV = DIRECTION_V_NONE;
};

// The one battle camera manager of the program, made by start-up; null until then.
extern CBtlCameraManager* g_pBtlCameraManager;
