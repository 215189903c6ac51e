// The records and codes that travel between the input layer and the views: the sixteen logical pad
// buttons and their WIDGET_PADFLAG codes, the event record EVENT_DATA every input handler receives
// (with its touch record), the window system's timer slot and gesture record, and the notification
// SEventRecord a view sends up its parent chain.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

class CView;

// Button mask of the input layer: a set of held or pressed buttons is the OR of their codes.
enum WIDGET_PADFLAG : uint32_t {
    WIDGET_PADFLAG_SE = 0x0001,  // minus
    WIDGET_PADFLAG_ST = 0x0002,  // plus
    WIDGET_PADFLAG_LU = 0x0004,  // direction pad up
    WIDGET_PADFLAG_LR = 0x0008,  // direction pad right
    WIDGET_PADFLAG_LD = 0x0010,  // direction pad down
    WIDGET_PADFLAG_LL = 0x0020,  // direction pad left
    WIDGET_PADFLAG_L3 = 0x0040,  // left stick pressed
    WIDGET_PADFLAG_R3 = 0x0080,  // right stick pressed
    WIDGET_PADFLAG_L2 = 0x0100,  // ZL
    WIDGET_PADFLAG_R2 = 0x0200,  // ZR
    WIDGET_PADFLAG_L1 = 0x0400,  // L
    WIDGET_PADFLAG_R1 = 0x0800,  // R
    WIDGET_PADFLAG_RU = 0x1000,  // X
    WIDGET_PADFLAG_RR = 0x2000,  // A: decide
    WIDGET_PADFLAG_RD = 0x4000,  // B: cancel
    WIDGET_PADFLAG_RL = 0x8000,  // Y
    WIDGET_PADFLAG_MINUS = WIDGET_PADFLAG_SE,
    WIDGET_PADFLAG_PLUS = WIDGET_PADFLAG_ST,
};

// Logical button indices, in the order of the view's handler slots within each family.
enum EPadButton : int32_t {
    PAD_BUTTON_LU = 0,
    PAD_BUTTON_LD,
    PAD_BUTTON_LL,
    PAD_BUTTON_LR,
    PAD_BUTTON_RU,
    PAD_BUTTON_RD,
    PAD_BUTTON_RL,
    PAD_BUTTON_RR,
    PAD_BUTTON_ST,
    PAD_BUTTON_SE,
    PAD_BUTTON_L1,
    PAD_BUTTON_L2,
    PAD_BUTTON_L3,
    PAD_BUTTON_R1,
    PAD_BUTTON_R2,
    PAD_BUTTON_R3,
    PAD_BUTTON_NUM
};

// The code of each logical button, by index.
inline constexpr uint32_t kaPadFlagOfButton[PAD_BUTTON_NUM] = {
    WIDGET_PADFLAG_LU, WIDGET_PADFLAG_LD, WIDGET_PADFLAG_LL, WIDGET_PADFLAG_LR,
    WIDGET_PADFLAG_RU, WIDGET_PADFLAG_RD, WIDGET_PADFLAG_RL, WIDGET_PADFLAG_RR,
    WIDGET_PADFLAG_ST, WIDGET_PADFLAG_SE, WIDGET_PADFLAG_L1, WIDGET_PADFLAG_L2,
    WIDGET_PADFLAG_L3, WIDGET_PADFLAG_R1, WIDGET_PADFLAG_R2, WIDGET_PADFLAG_R3,
};

// The consumed (and busy) bit of a button in the per-frame masks: 0x8000 shifted right by its index.
constexpr uint16_t wPadDoneBit(int32_t button) { return static_cast<uint16_t>(0x8000u >> button); }

// The touch state of one frame, in calibrated touch-panel coordinates.
struct TOUCH_DATA {
    int32_t x;      // current point; the last valid reading while no finger is down
    int32_t y;
    int32_t dx;     // previous frame's point minus the current one; (0, 0) on a touch's first frame
    int32_t dy;
    int32_t xDown;  // where the latest touch began; (-1, -1) before the first touch
    int32_t yDown;

    // Clears every field to 0.
    void Initialize() { *this = TOUCH_DATA{}; }
};

// The event record handed to every input handler of a view.
struct EVENT_DATA {
    uint32_t dwWord0;          // not read by the framework
    uint32_t dwParam;          // forwarded by the desktop-style handlers into their notifications
    float fValue;              // gesture value (zoom factor, rotation angle)
    CNPOINT ptPos;             // pointer position
    CNPOINT ptExt;             // extent forwarded by OnTouchRange with ptPos
    uint32_t dwKey;            // key word forwarded by OnKeyDown
    uint32_t dwWord8;          // not read by the framework
    uint16_t wDoneMask;        // buttons consumed this frame by the down and up handlers
    uint16_t wRepeatDoneMask;  // buttons consumed this frame by the rdown handlers
    float fLStickX;            // sticks, -1.0 to 1.0, up and right positive
    float fLStickY;
    float fRStickX;
    float fRStickY;
    uint8_t* pbStop;           // stop flag of the dispatch in progress: non-zero ends it
    uint32_t* pdwRepeat;       // buttons of the dispatched port that are in automatic repeat
    TOUCH_DATA touch;

    // Clears every field except the two consumed masks, which stay as they are.
    void Initialize() {
        const uint16_t done = wDoneMask;
        const uint16_t repeatDone = wRepeatDoneMask;
        *this = EVENT_DATA{};
        wDoneMask = done;
        wRepeatDoneMask = repeatDone;
    }
};

// One timer slot of the window system. A slot whose id is kFree is free whatever else it holds.
struct TIMER_DATA {
    static constexpr uint32_t kFree = 0xFFFFFFFFu;

    uint32_t uiID = kFree;
    uint32_t uiInterval = kFree;  // period in milliseconds
    uint32_t uiNext = kFree;      // due time in milliseconds of the window-system clock
    CView* pView = nullptr;       // the view that receives the timer

    bool isFree() const { return uiID == kFree; }
    void Initialize() { *this = TIMER_DATA{}; }
};

// The gesture record the window system holds; nothing fills it.
struct GESTURE_DATA {
    uint32_t adwWord[5];

    void Initialize() { *this = GESTURE_DATA{}; }
};

// The notification a view sends to its own EventHandle and on up its parent chain. Which fields a
// kind fills is told with the kinds; receivers read only those.
struct SEventRecord {
    // Kinds sent by views.
    static constexpr int32_t kTypeMouseMove = 1;
    static constexpr int32_t kTypePush = 2;  // left button released on the view (a click)
    static constexpr int32_t kTypeRightUp = 3;
    static constexpr int32_t kTypeLeftDouble = 4;
    static constexpr int32_t kTypeRightDouble = 5;
    static constexpr int32_t kTypeKeyDown = 7;
    static constexpr int32_t kTypeActivate = 8;  // sent to a window by the window system
    static constexpr int32_t kTypeDeactivate = 9;
    static constexpr int32_t kTypeFocus = 11;
    static constexpr int32_t kTypeKillFocus = 12;
    static constexpr int32_t kTypeGestureBegin = 15;
    static constexpr int32_t kTypeZoom = 16;
    static constexpr int32_t kTypePan = 17;
    static constexpr int32_t kTypeRotate = 18;
    static constexpr int32_t kTypeTwoFingerTap = 19;
    static constexpr int32_t kTypePressAndTap = 20;
    static constexpr int32_t kTypeTouchRange = 21;
    // The id of a gesture-begin record.
    static constexpr uint32_t kGestureBeginId = 0x7FFFFFFF;

    int32_t nType;          // the kind
    uint32_t uiId;          // sender's id; dwKey for keys; dwParam for gestures and touch range
    uint32_t uiTime = 0;    // milliseconds of the system clock
    CREGION rgRegion{};     // the event point (size 0); the touch region for kind 21; the pan distance
    uint32_t dwParam = 0;   // kinds 1 and 2: dwParam of the event
    float fValue = 0.0f;    // zoom factor or rotation (kinds 16, 18); else 0
    CREGION rgRegion2{};    // a copy of the point (or of the touch region)
};
