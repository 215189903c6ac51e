// The player's requests on the strategy screens, scripted for the command-loop tests: each frame a
// screen runs takes the next request and posts it through the screen's request fields, whichever
// screen runs it; when none is left the player ends the turn, so that a command loop ends.
#pragma once

#include <cstdint>

#include "strategy/screen/tac_main_base.h"

namespace tac_main_script {

inline constexpr uint32_t kMax = 32;

struct SScript {
    CTacMainBase::SRequest aRequest[kMax];
    uint32_t uiCount = 0;
    uint32_t uiNext = 0;
};

inline SScript& rScript()
{
    static SScript s_Script;
    return s_Script;
}

inline bool bTakeRequest(CTacMainBase& screen)
{
    SScript& script = rScript();
    if (script.uiNext >= script.uiCount) {
        return CTacMainBase::bEndTurnAtOnce(screen);
    }
    screen.PostRequest(script.aRequest[script.uiNext++]);
    return true;
}

// Appends a request that a screen's frame posts (at most 32 pending; further ones are dropped).
inline void PushRequest(const CTacMainBase::SRequest& request)
{
    SScript& script = rScript();
    if (script.uiCount < kMax) {
        script.aRequest[script.uiCount++] = request;
    }
    CTacMainBase::SetInputSource(&bTakeRequest);
}

// Forgets the pending requests.
inline void Clear()
{
    rScript() = SScript{};
    CTacMainBase::SetInputSource(&bTakeRequest);
}

}  // namespace tac_main_script
