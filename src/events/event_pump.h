// The event system's waits: frames pumped through the frame loop while a condition holds, never
// longer than a cap on the system clock.
#pragma once

#include <cstdint>

#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"

namespace event_pump {

// Pumps frames (DefaultRenderScene) while more is true, for at most cap milliseconds of the system
// clock; the condition is tested before every frame.
template <class TMore>
void PumpWhile(TMore more, uint32_t cap) {
    const uint32_t start = uiOSGetTimeMs32();
    while (more() && uiOSGetTimeMs32() - start < cap) {
        DefaultRenderScene();
    }
}

}  // namespace event_pump
