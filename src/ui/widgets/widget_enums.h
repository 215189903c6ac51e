// The widget layer's shared enumerations: the six states of a button that index its per-state images,
// colours and texts, and the dialog captions.
#pragma once

#include <cstdint>

// A button's state: normal, focused, pushed, pushed and focused, off (not pushable), off and focused.
enum EButtonState : int32_t {
    BTN_STATE_NORMAL = 0,
    BTN_STATE_FOCUS = 1,
    BTN_STATE_PUSH = 2,
    BTN_STATE_PUSH_FOCUS = 3,
    BTN_STATE_OFF = 4,
    BTN_STATE_OFF_FOCUS = 5,
    BTN_STATE_COUNT = 6,
};

// A dialog caption, 0 to 171 (its UI part and group: LayoutHelper::eGetCaptionSurfaceParts); -1 none.
enum E_DLGCAPTION : int32_t {
    DLGCAPTION_NONE = -1,
    DLGCAPTION_SELECT_SUCCESSOR = 43,
    DLGCAPTION_PETITION = 53,
    DLGCAPTION_COUNT = 172,
};
