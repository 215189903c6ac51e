// The desktop's audio sink over SDL2, opened on SDL's dummy audio driver (no sound card needed): the
// device pulls frames from its own thread, so presents render none until it is closed.
#include "platform/ax/ax.h"
#include "platform/ax/ax_sink.h"

#include <gtest/gtest.h>

#if QUOR_HAVE_AUDIO_DEVICE
#include "platform/ax/sdl/ax_sdl_sink.h"

#include <cstdlib>

namespace {

TEST(AxSdlSink, TheDeviceOpensOnTheDummyDriverThroughTheHostHooksAndCloses)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    AXQuit();
    plat::AxSetHostSink(&plat::bAxSdlSinkOpen, &plat::AxSdlSinkClose);
    AXInit();
    EXPECT_EQ(plat::AxPresent(), 0u);
    AXQuit();
    plat::AxSetHostSink(nullptr, nullptr);
    AXInit();
    for (int i = 0; i < 3; ++i) {
        plat::AxPresent();
    }
    EXPECT_NE(plat::AxPresent(), 0u);
    AXQuit();
}

}  // namespace
#endif
