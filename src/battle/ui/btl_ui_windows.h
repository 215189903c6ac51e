// The battle's windows as the battle scene drives them: a command bar per side (btl_command_window.h),
// the movable-window manager (btl_move_window.h), the mini-map window (btl_mini_map_window.h) and the
// overall-information window (btl_total_info_window.h) and the unit focus window
// (btl_unit_focus_window.h).
#pragma once

#include "battle/ui/btl_command_window.h"
#include "battle/ui/btl_mini_map_window.h"
#include "battle/ui/btl_move_window.h"
#include "battle/ui/btl_total_info_window.h"
#include "battle/ui/btl_unit_focus_window.h"
