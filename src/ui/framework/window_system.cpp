// The one window system.
#include "ui/framework/window_system.h"

constinit CWindowSystem g_WindowSystem;
