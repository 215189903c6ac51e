// The mode loop's full-screen fades over the active sprite screen's effect.
#include "shell/screen_fade.h"

#include "shell/frame_pump.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"

namespace {

// The fade's priority: above every sprite.
constexpr uint32_t kFadePriority = 0xFFFFFFFFu;
constexpr EFFECT_TYPE kFadeType = static_cast<EFFECT_TYPE>(0);

}  // namespace

// Returns without pumping a frame; a caller that needs the fade finished follows it with
// WaitScreenFadeLevel.
void BeginScreenFade(int32_t level, int32_t ms)
{
    if (CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen()) {
        screen->pGetScreenEffect()->bBeginEffect(kFadePriority, level, kFadeType, 1, ms, 0);
    }
}

void EndScreenFade(int32_t ms)
{
    if (CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen()) {
        screen->pGetScreenEffect()->bEndEffect(ms, 0, 1);
    }
}

void WaitScreenFadeLevel(int32_t level)
{
    // The level is tested before each frame, so an effect already there costs none. The call
    // blocks its caller and has no time limit, so level has to be one that the running effect will
    // reach.
    while (!CQuorSpriteScreenManager::isActiveEffectAtLevel(level)) {
        DefaultRenderScene();
    }
}

void ClearScreenPicture()
{
    if (CQuorSurface* picture = g_WindowSystem.pcGetOffScreenSurface()) {
        picture->DrawFillClear(0);
    }
}
