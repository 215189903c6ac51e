// The negotiation dialogs' information window.
#include "strategy/diplomacy/gaikou_info_win.h"

#include "rules/quorfunc.h"
#include "strategy/screen/info_win.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/widget_alloc.h"

void RunGaikouInfoWin(ovra::IMemoryAllocator* allocator) {
    CView* focus = g_WindowSystem.pGetFocusView();
    if (CInfoWin* win = pNewWidgetObject<CInfoWin>(allocator); win != nullptr) {
        SInfoWinParam param;
        param.pAllocator = allocator;
        param.uiId = kGaikouInfoWinId;
        param.uiPriority = kGaikouInfoWinPriority;
        win->Initialize(param);
        win->SetCity(quorfunc::eGetUserSovereignCity());
        win->DoModal();
        DeleteWidgetObject(win, allocator);
    }
    g_WindowSystem.SetFocusView(focus, 0);
}
