// Least body of the strategy screen's input handling and command dispatch until the screen's own
// handlers take the player's pad, pointer and turn controls: once a frame an input source installed
// by whoever drives the screen may post a request through the request fields; without one, or when
// it posts nothing, the player ends the turn, so that a command loop without a player's input ends.
#include "strategy/screen/tac_main_base.h"

namespace {

CTacMainBase::PFN_INPUT_SOURCE s_pfnInputSource = nullptr;

}  // namespace

void CTacMainBase::SetInputSource(PFN_INPUT_SOURCE source) { s_pfnInputSource = source; }

void CTacMainBase::TakeInput()
{
    if (m_bLeave != 0) {
        return;
    }
    if (s_pfnInputSource != nullptr && s_pfnInputSource(*this)) {
        return;
    }
    SRequest endTurn;
    endTurn.bProceedTurn = 1;
    PostRequest(endTurn);
}
