// The data lists of a screen test in its transcript: each time a data list becomes the modal view,
// "list <caption> open #<n>." (the caption on top, the n-th opening under it) is added, which the
// input script's "on list" lines react to.
#pragma once

#include <map>
#include <string>

#include "ui/framework/window_system.h"
#include "ui/lists/list_base.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"

namespace list_screen {

class CListOpenings {
public:
    // Called once a frame; true when a list opened since the last call.
    bool bPoll(std::string& transcript)
    {
        const CView* modal = g_WindowSystem.pGetModalView();
        const bool list = dynamic_cast<const CListBase*>(modal) != nullptr;
        // A list that closed left a line in the run log; the next one is a new opening even at the
        // same address.
        const bool fresh = list && (!m_bOpen || list_run_log::uiGetCount() != m_uiLogAtOpen);
        m_bOpen = list;
        if (!fresh) {
            return false;
        }
        m_uiLogAtOpen = list_run_log::uiGetCount();
        const int32_t caption = static_cast<int32_t>(CListManager::eGetTopCaption());
        const int32_t n = ++m_Count[caption];
        transcript += "list " + std::to_string(caption) + " open #" + std::to_string(n) + ".\n";
        return true;
    }

private:
    bool m_bOpen = false;
    uint32_t m_uiLogAtOpen = 0;
    std::map<int32_t, int32_t> m_Count;
};

}  // namespace list_screen
