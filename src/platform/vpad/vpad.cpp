// Host stand-in for the GamePad's input library, headless variant: samples from the test's script.
#include "platform/vpad/vpad.h"

#include <deque>

namespace vpad_stand_in {

struct SScript {
    bool bConnected = false;
    std::deque<VPADStatus> samples;
};

// The script is built on first use and lives as long as the program, so reads and the vpad_script
// functions share it and samples left over from one test reach the next unless Clear runs.
SScript& rScript() {
    static SScript script;
    return script;
}

}  // namespace vpad_stand_in

int32_t VPADRead(int32_t chan, VPADStatus* buffer, uint32_t count, int32_t* error) {
    vpad_stand_in::SScript& script = vpad_stand_in::rScript();
    int32_t result = VPAD_READ_SUCCESS;
    int32_t read = 0;
    // The connection is tested first, so a disconnected GamePad reports an invalid controller even
    // with samples queued, and they stay queued.
    if (chan != 0 || !script.bConnected) {
        result = VPAD_READ_INVALID_CONTROLLER;
    } else if (script.samples.empty() || buffer == nullptr || count == 0) {
        result = VPAD_READ_NO_SAMPLES;
    } else {
        // One sample is handed out however large count is: with three queued and a count of 16 the
        // read returns 1 and leaves two.
        buffer[0] = script.samples.front();
        script.samples.pop_front();
        read = 1;
    }
    if (error != nullptr) {
        *error = result;
    }
    return read;
}

void VPADGetTPCalibratedPoint(int32_t /*chan*/, VPADTouchData* calibrated, const VPADTouchData* raw) {
    if (calibrated != nullptr && raw != nullptr) {
        *calibrated = *raw;
    }
}

void VPADSetBtnRepeat(int32_t /*chan*/, float /*delaySeconds*/, float /*pulseSeconds*/) {}

namespace vpad_script {

void SetConnected(bool connected) { vpad_stand_in::rScript().bConnected = connected; }

void PushSample(const VPADStatus& sample) { vpad_stand_in::rScript().samples.push_back(sample); }

VPADStatus MakeSample(uint32_t hold) {
    VPADStatus sample{};
    // The braces zero the rest, trigger and release included; neither is worked out from hold.
    sample.hold = hold;
    return sample;
}

void Clear() {
    vpad_stand_in::rScript().bConnected = false;
    vpad_stand_in::rScript().samples.clear();
}

}  // namespace vpad_script
