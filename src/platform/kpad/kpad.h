// Host stand-in for the other controllers' input library (four channels), headless variant: the
// samples come from a script a test sets; without a script no controller answers.
#pragma once

#include <cstdint>

// Read results.
constexpr int32_t KPAD_ERROR_OK = 0;
constexpr int32_t KPAD_ERROR_NO_SAMPLES = -1;
constexpr int32_t KPAD_ERROR_INVALID_CONTROLLER = -2;
// Channels and the extension type of a Pro Controller.
constexpr int32_t KPAD_CHANNEL_COUNT = 4;
constexpr uint8_t WPAD_EXT_PRO_CONTROLLER = 31;

struct KPADVec2D {
    float x;
    float y;
};

// The Pro Controller's part of a sample.
struct KPADProStatus {
    uint32_t hold;
    uint32_t trigger;
    uint32_t release;
    KPADVec2D leftStick;
    KPADVec2D rightStick;
};

// One sample of a channel.
struct KPADStatus {
    uint8_t extensionType;
    KPADProStatus pro;
};

// A block of memory the library keeps its ring of samples in.
struct KPADUnifiedWpadStatus {
    uint8_t abyData[64];
};

void KPADInitEx(KPADUnifiedWpadStatus* ring, uint32_t count);
void KPADReset();
void KPADShutdown();
void WPADEnableURCC(int32_t enable);
void KPADSetBtnRepeat(int32_t chan, float delaySeconds, float pulseSeconds);
// Reads up to count samples of channel chan, newest first; the number read, with the result in error.
int32_t KPADReadEx(int32_t chan, KPADStatus* buffer, uint32_t count, int32_t* error);

// ---- the script of the headless controllers ----
namespace kpad_script {

// Connects a channel with a controller of the given extension type, or disconnects it.
void SetConnected(int32_t chan, bool connected, uint8_t extensionType = WPAD_EXT_PRO_CONTROLLER);
// Queues one frame's sample of a channel; each read takes the oldest queued one. A connected channel
// with nothing queued answers "no new samples" (its last sample's extension type stays readable).
void PushSample(int32_t chan, const KPADStatus& sample);
// A Pro Controller sample with the given buttons held and sticks at rest.
KPADStatus MakeSample(uint32_t hold);
// Every channel disconnected, nothing queued.
void Clear();

}  // namespace kpad_script
