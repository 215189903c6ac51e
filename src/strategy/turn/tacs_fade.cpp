// The strategy screens' fades, over the shell's full-screen fade.
#include "strategy/turn/tacs_fade.h"

#include "shell/screen_fade.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"

namespace {

constexpr int32_t kTacsFadeLevel = 255;
constexpr int32_t kTacsFadeMs = 150;

}  // namespace

void FadeOut()
{
    BeginScreenFade(kTacsFadeLevel, kTacsFadeMs);
    // The call above only starts the fade. Callers delete their screen right after FadeOut, so
    // returning before full black would let the change be seen.
    WaitScreenFadeLevel(kTacsFadeLevel);
}

void FadeIn()
{
    EndScreenFade(kTacsFadeMs);
    WaitScreenFadeLevel(0);
}

void FadeInIfHeld()
{
    const CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    // No active sprite screen leaves the effect null, and the test below then skips the fade.
    const CQuorScreenEffect* effect = screen != nullptr ? screen->pGetScreenEffect() : nullptr;
    if (effect != nullptr && (effect->isActive() || effect->nGetLevel() != 0)) {
        FadeIn();
    }
}
