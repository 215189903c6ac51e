// The parameter row view of the standard dialogs. Only its layout item is declared until the dialogs
// are built: one item of a screen's layout table, in the design coordinates of its screen mode.
#pragma once
#include <cstdint>

class CParamView2 {
public:
    struct SLayoutParamBase {
        int32_t x;
        int32_t y;
        int32_t w;
        int32_t h;
    };
};
