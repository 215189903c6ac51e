// The strategy screens' fades, over the shell's full-screen fade.
#include "strategy/turn/tacs_fade.h"

#include "shell/screen_fade.h"

namespace {

constexpr int32_t kTacsFadeLevel = 255;
constexpr int32_t kTacsFadeMs = 150;

}  // namespace

void FadeOut()
{
    BeginScreenFade(kTacsFadeLevel, kTacsFadeMs);
    WaitScreenFadeLevel(kTacsFadeLevel);
}

void FadeIn()
{
    EndScreenFade(kTacsFadeMs);
    WaitScreenFadeLevel(0);
}
