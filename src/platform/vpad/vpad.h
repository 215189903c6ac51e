// Host stand-in for the GamePad's input library, headless variant: the samples come from a script a
// test sets (buttons held, sticks and touch per frame); without a script the GamePad does not answer.
#pragma once

#include <cstdint>

// Read results.
constexpr int32_t VPAD_READ_SUCCESS = 0;
constexpr int32_t VPAD_READ_NO_SAMPLES = -1;
constexpr int32_t VPAD_READ_INVALID_CONTROLLER = -2;

struct VPADVec2D {
    float x;
    float y;
};

// One touch reading: the point, whether the panel is touched (1) and the validity (0: both
// coordinates valid).
struct VPADTouchData {
    uint16_t x;
    uint16_t y;
    uint16_t touch;
    uint16_t validity;
};

// One sample of the GamePad.
struct VPADStatus {
    uint32_t hold;
    uint32_t trigger;
    uint32_t release;
    VPADVec2D leftStick;
    VPADVec2D rightStick;
    VPADTouchData tpNormal;
    VPADTouchData tpFiltered1;
    VPADTouchData tpFiltered2;
};

// Reads up to count samples of channel chan, newest first; the number read, with the result in error.
int32_t VPADRead(int32_t chan, VPADStatus* buffer, uint32_t count, int32_t* error);
// The touch reading in screen coordinates (the host's panel is calibrated already: a copy).
void VPADGetTPCalibratedPoint(int32_t chan, VPADTouchData* calibrated, const VPADTouchData* raw);
// The library's own button repeat (this system reads only the hold masks).
void VPADSetBtnRepeat(int32_t chan, float delaySeconds, float pulseSeconds);

// ---- the script of the headless GamePad ----
namespace vpad_script {

// Connects or disconnects the GamePad (disconnected after Clear).
void SetConnected(bool connected);
// Queues one frame's sample; each read takes the oldest queued one. A connected GamePad with nothing
// queued answers "no new samples".
void PushSample(const VPADStatus& sample);
// A sample with the given buttons held, sticks at rest and no touch.
VPADStatus MakeSample(uint32_t hold);
// Disconnected, nothing queued.
void Clear();

}  // namespace vpad_script
