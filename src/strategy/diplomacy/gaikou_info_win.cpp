// The negotiation dialogs' information window.
#include "strategy/diplomacy/gaikou_info_win.h"

#include "params/param_force.h"
#include "rules/quorfunc.h"
#include "strategy/screen/info_win.h"
#include "ui/dialogs/modal_state.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/widget_alloc.h"

namespace gaikou_info_win_cpp {

// The darkening of the screen behind the window, just below it, and its fade back. It is an effect of
// its own (the dialog's fog holds the first at its own priority, below the dialog), so that the
// dialog too is darkened and the fade reaches its levels.
constexpr uint32_t kDimLayer = 1;
constexpr uint32_t kDimPriority = kGaikouInfoWinPriority - 1;
constexpr int32_t kDimLevel = 178;
constexpr uint32_t kDimOutMs = 500;

// Frames rendered until the effect stands at level, or the program or the wait ends.
void RenderUntilLevel(const CQuorScreenEffect& effect, int32_t level) {
    while (effect.nGetLevel() != level && CInpEvent::nRunFrame() == 0 && CInpEvent::s_bCancel == 0) {
    }
}

}  // namespace gaikou_info_win_cpp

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

void RunGaikouInfoWinDimmed(ovra::IMemoryAllocator* allocator, CForce* reference) {
    using namespace gaikou_info_win_cpp;
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    CQuorScreenEffect* effect = screen != nullptr ? screen->pGetScreenEffect(kDimLayer) : nullptr;
    if (effect != nullptr && effect->bBeginEffect(kDimPriority, kDimLevel, static_cast<EFFECT_TYPE>(0), 1, 0, 0)) {
        RenderUntilLevel(*effect, kDimLevel);
    }
    CModalState state;
    state.Save();
    SParamForce::pcForce = reference;
    RunGaikouInfoWin(allocator);
    state.Restore();
    if (effect != nullptr) {
        effect->bEndEffect(kDimOutMs, 0, 0);
        RenderUntilLevel(*effect, 0);
    }
}
