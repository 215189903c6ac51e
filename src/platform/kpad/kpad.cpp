// Host stand-in for the other controllers' input library, headless variant: samples from the test's
// script.
#include "platform/kpad/kpad.h"

#include <deque>

namespace kpad_stand_in {

// Plays scripted controller input back through the library's read call. The kpad_script functions
// fill a static table with one entry per channel, holding a connection flag, an extension type and
// a queue of samples, and KPADReadEx takes samples from it in the order they were pushed. The
// setup calls do nothing, so reads work without them.
struct SChannel {
    bool bConnected = false;
    uint8_t byExtension = WPAD_EXT_PRO_CONTROLLER;
    std::deque<KPADStatus> samples;
};

// Null for a channel outside 0 to 3, which readers and script calls check before use.
SChannel* pChannel(int32_t chan) {
    static SChannel channels[KPAD_CHANNEL_COUNT];
    return chan >= 0 && chan < KPAD_CHANNEL_COUNT ? &channels[chan] : nullptr;
}

}  // namespace kpad_stand_in

void KPADInitEx(KPADUnifiedWpadStatus* /*ring*/, uint32_t /*count*/) {}
void KPADReset() {}
void KPADShutdown() {}
void WPADEnableURCC(int32_t /*enable*/) {}
void KPADSetBtnRepeat(int32_t /*chan*/, float /*delaySeconds*/, float /*pulseSeconds*/) {}

int32_t KPADReadEx(int32_t chan, KPADStatus* buffer, uint32_t count, int32_t* error) {
    kpad_stand_in::SChannel* channel = kpad_stand_in::pChannel(chan);
    int32_t result = KPAD_ERROR_OK;
    int32_t read = 0;
    // Samples pushed to a disconnected channel stay queued and are read once it connects.
    if (channel == nullptr || !channel->bConnected) {
        result = KPAD_ERROR_INVALID_CONTROLLER;
    } else if (buffer == nullptr || count == 0) {
        result = KPAD_ERROR_NO_SAMPLES;
    } else if (channel->samples.empty()) {
        // The buffer keeps its newest sample; only its extension type is refreshed.
        buffer[0].extensionType = channel->byExtension;
        result = KPAD_ERROR_NO_SAMPLES;
    } else {
        // One sample per call, however large count is. The channel's extension type replaces the
        // sample's own.
        buffer[0] = channel->samples.front();
        buffer[0].extensionType = channel->byExtension;
        channel->samples.pop_front();
        read = 1;
    }
    if (error != nullptr) {
        *error = result;
    }
    return read;
}

namespace kpad_script {

void SetConnected(int32_t chan, bool connected, uint8_t extensionType) {
    if (kpad_stand_in::SChannel* channel = kpad_stand_in::pChannel(chan)) {
        channel->bConnected = connected;
        channel->byExtension = extensionType;
    }
}

void PushSample(int32_t chan, const KPADStatus& sample) {
    if (kpad_stand_in::SChannel* channel = kpad_stand_in::pChannel(chan)) {
        channel->samples.push_back(sample);
    }
}

// Only hold is set: trigger and release stay 0, so a test that needs them fills them in itself.
KPADStatus MakeSample(uint32_t hold) {
    KPADStatus sample{};
    sample.extensionType = WPAD_EXT_PRO_CONTROLLER;
    sample.pro.hold = hold;
    return sample;
}

void Clear() {
    for (int32_t chan = 0; chan < KPAD_CHANNEL_COUNT; ++chan) {
        kpad_stand_in::SChannel* channel = kpad_stand_in::pChannel(chan);
        channel->bConnected = false;
        channel->byExtension = WPAD_EXT_PRO_CONTROLLER;
        channel->samples.clear();
    }
}

}  // namespace kpad_script
