// Gives the window system's screen a size for the life of the object, and the 1280 x 720 screen back
// afterwards: for the layouts that follow the screen.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/window_system.h"

namespace ui_test {

class CScreenSizeScope {
public:
    CScreenSizeScope(int32_t width, int32_t height)
    {
        g_WindowSystem.Initialize("screen size", CNPOINT(width, height), nullptr);
    }
    ~CScreenSizeScope()
    {
        g_WindowSystem.Destroy();
        g_WindowSystem.Initialize("screen size", CNPOINT(1280, 720), nullptr);
        g_WindowSystem.Destroy();
    }
    CScreenSizeScope(const CScreenSizeScope&) = delete;
    CScreenSizeScope& operator=(const CScreenSizeScope&) = delete;
};

}  // namespace ui_test
