// The event record that views pass to their event handlers: its type and the id of the view it
// concerns.
#pragma once

#include <cstdint>

struct SEventRecord {
    // Types: a button pushed (decided), a view took the focus.
    static constexpr int32_t kTypePush = 2;
    static constexpr int32_t kTypeFocus = 11;
    int32_t nType;
    uint32_t uiId;
};
