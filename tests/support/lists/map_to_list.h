// For list-run tests that do not play the middle map: while a scope object lives, every modal wait's
// frame makes a middle-map dialog ask for the list at once (list command 4): ZL where the list control
// can switch, else the dialog's switch button, and the list key of the sovereigns' map; a wait that is
// still running is then cancelled.
#pragma once

#include <cstdint>

#include "startup/newgame/sovereign_select.h"
#include "strategy/commands/middle_map_dialog.h"
#include "ui/framework/event_record.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"

namespace map_to_list {

inline int32_t Frame()
{
    if (auto* map = dynamic_cast<CMiddleMapDialog*>(g_WindowSystem.pGetModalView())) {
        // ZL where the list control can switch, else the dialog's switch button.
        if (map->on_l2_down(nullptr) == 0) {
            SEventRecord record{SEventRecord::kTypePush, CMiddleMapDialog::kSwitchToListId};
            map->EventHandle(record);
        }
    } else if (auto* sovereigns = dynamic_cast<CDavrOpeningMiddleMapSelectDialog*>(g_WindowSystem.pGetModalView())) {
        sovereigns->on_l2_up(nullptr);
    }
    if (CInpEvent::s_dwValue == CInpEvent::kNoValue && CInpEvent::s_bCancel == 0) {
        CInpEvent::s_bCancel = 1;
    }
    return 0;
}

class CScope {
public:
    CScope() { CInpEvent::SetFrame(&Frame); }
    ~CScope() { CInpEvent::SetFrame(nullptr); }
    CScope(const CScope&) = delete;
    CScope& operator=(const CScope&) = delete;
};

}  // namespace map_to_list
