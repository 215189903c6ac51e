// The platform's AAC-LC decoder as the movie player calls it: a work area opened once, one raw
// frame decoded per call into two planar outputs of 1,024 16-bit samples per channel, and a restart
// that forgets the previous frames.
#pragma once
#include <cstdint>

constexpr int32_t AACDEC_ERR_PARAM = -1;
constexpr int32_t AACDEC_ERR_DECODE = -2;
constexpr int32_t AACDEC_ERR_MEMORY = -3;
// Bytes of the work area.
constexpr uint32_t AACDEC_WORK_SIZE = 31808;
constexpr uint32_t AACDEC_FRAME_SAMPLES = 1024;

struct AACDECParam {
    uint16_t frequencyIndex;  // the MPEG-4 audio sampling-frequency index
    uint16_t channels;        // 1 or 2
    uint16_t inputSize;       // bytes of the raw frame
};

int32_t AACDECOpen(void* work);
// Decodes one raw frame: the left channel's samples to left, the right channel's to right (a mono
// frame writes left only). 0, or an error for a frame it cannot decode.
int32_t AACDECExecute(const void* frame, int16_t* left, int16_t* right, const AACDECParam* param, void* work);
int32_t AACDECRestart(void* work);
int32_t AACDECClose(void* work);
