// The desktop's audio sink: an SDL2 audio device opened at 32,000 Hz with the TV's channels (SDL
// converts to the card's format and rate), whose callback pulls frames from the host audio voices,
// so that the frame callback runs on SDL's audio thread. Without SDL audio the caller keeps the null
// sink.
#pragma once
#include <cstdint>

namespace plat {

// False, with one line on standard error, when SDL has no audio device to open.
bool bAxSdlSinkOpen();
void AxSdlSinkClose();

}  // namespace plat
