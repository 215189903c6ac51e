// The null sink on the program's real clock: a host thread of its own renders the audio frames as
// the platform clock passes, as an audio device pulls them, so that the sound (and what waits on it:
// a movie's audio queue, the movie's pictures paced by it) goes on while the main thread presents
// nothing. Presents then render nothing. On the stepped clock the presents render instead.
#pragma once

namespace plat {

// Starts the thread (installed with AxSetHostSink: AXInit opens it); always true.
bool bAxTimedSinkOpen();
// Stops and joins the thread; nothing when it is not open.
void AxTimedSinkClose();

}  // namespace plat
