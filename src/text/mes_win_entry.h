// The common road of the message window's entry functions: the focus put aside, the global window
// opened as the modal view, the message shown, the window closed and the focus given back.
#pragma once

#include <type_traits>

#include "text/mes_transcript.h"
#include "text/mes_win.h"
#include "ui/framework/window_system.h"

namespace mes_win_entry {

// Runs show(window) on the opened global window and returns its result.
template <class F>
auto Run(F show)
{
    CView* focus = g_WindowSystem.SetFocusView(nullptr, 0);
    CMesWin* window = pGetMesWin();
    window->OpenForMessage();
    if constexpr (std::is_void_v<decltype(show(*window))>) {
        show(*window);
        window->CloseForMessage();
        g_WindowSystem.SetFocusView(focus, 0);
    } else {
        const auto result = show(*window);
        window->CloseForMessage();
        g_WindowSystem.SetFocusView(focus, 0);
        return result;
    }
}

// The transcript entry the message just shown added.
inline const SMesTranscriptEntry* pLastEntry()
{
    const uint32_t count = mes_transcript::uiGetCount();
    return count != 0 ? mes_transcript::pGetEntry(count - 1) : nullptr;
}

}  // namespace mes_win_entry
