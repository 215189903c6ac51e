// The item use's screen feedback: the focus put aside, the active sprite screen's effect darkened to
// half, message 6777 shown without waiting and the connecting indicator; after the use a short wait
// for a button when it succeeded, then all of it taken back in reverse order.
#include "online/scenes/item_use_feedback.h"

#include "online/scenes/connect_anime.h"
#include "shell/frame_pump.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/window_system.h"

namespace {

constexpr uint32_t kEffectPriority = 0xFFFFF;
constexpr int32_t kEffectLevel = 128;
constexpr uint32_t kEffectMs = 1000;
// Frames pumped at most while the effect darkens (a second and a half at 60 frames).
constexpr int32_t kEffectFrameLimit = 90;
constexpr uint32_t kItemMessage = 6777;
constexpr uint32_t kDoneWait = 10;  // x 10 ms

CView* s_pFocus = nullptr;
CQuorScreenEffect* s_pEffect = nullptr;

void Begin()
{
    s_pFocus = g_WindowSystem.SetFocusView(nullptr, 0);
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    s_pEffect = screen != nullptr ? screen->pGetScreenEffect(0) : nullptr;
    if (s_pEffect != nullptr && s_pEffect->bBeginEffect(kEffectPriority, kEffectLevel, EFFECT_TYPE_BLACK, 1, kEffectMs, 0)) {
        for (int32_t frame = 0; frame < kEffectFrameLimit && s_pEffect->nGetLevel() < kEffectLevel; ++frame) {
            if (DefaultRenderScene() != 0) {
                break;
            }
        }
    } else {
        s_pEffect = nullptr;
    }
    if (CMesWin* window = pGetMesWin(); window != nullptr) {
        window->OpenForMessage();
        window->Narration(CreateMessage(CMsgArgs(kItemMessage)), nullptr, 0, 0, 0);
    }
    OpenConnectAnime();
}

void End(bool used)
{
    // Frames, not a bare input wait: a headless run's clock moves with the frames.
    if (used) {
        (void)bInpWaitWithRender(kDoneWait);
    }
    CloseConnectAnime();
    if (CMesWin* window = pGetMesWin(); window != nullptr) {
        window->CloseForMessage();
    }
    if (s_pEffect != nullptr) {
        s_pEffect->bEndEffect(0, 0, 0);
        s_pEffect = nullptr;
    }
    g_WindowSystem.SetFocusView(s_pFocus, 0);
    s_pFocus = nullptr;
}

}  // namespace

const net_util::SItemUseFeedback g_ItemUseFeedback = {Begin, End};
