// The movie's own audio: the PCM rings the sample callback fills, the mixer that adds them to the TV
// and GamePad final mixes once per audio frame (following which block plays), the audio commands run
// on a short-lived worker thread, and the audio output thread that retires the audio queue as the
// blocks are heard and keeps the movie's audio position.
#pragma once
#include <cstdint>

#include "platform/ax/ax.h"

namespace ovra::video::for_cafe {

// The rate of the movie's decoded audio; the final mix runs at the audio system's own rate and the
// rings are stepped through at this one.
constexpr uint32_t kMovieAudioRate = 48000;

// Settings: the gain (0 to 1; other values are refused), the outputs mixed (1 TV, 2 GamePad, 3 both;
// other values are refused and the old one kept) and the worker threads' core (affinity 1, 2 or 4).
void AudioPlayerSetVolume(float volume);
void AudioPlayerSetOutputDevice(uint32_t device);
void AudioPlayerSetThreadAttr(uint16_t attribute);
int32_t nAudioPlayerGetVolume(int i);
uint32_t uiAudioPlayerGetOutputDevice();

// The commands: each runs to completion on the worker thread (or on the caller's when none can be
// made).
void AudioInit(int i);
void AudioInit2(int i);
void AudioRestart(int i);
void AudioRestart2(int i);
void AudioPause(int i);
void AudioExit(int i);
void ExecAudioFunc(int (*body)(int, void*), int i);

// Makes the PCM rings for blocks of blockBytes per channel (the sample callback, at the first block).
void AudioBufferAlloc(int32_t blockBytes, int i);

// The final-mix callbacks given to the audio system.
void DeviceFinalMixTVHandler(AX_FINAL_MIX_CB_STRUCT* info);
void DeviceFinalMixDRCHandler(AX_FINAL_MIX_CB_STRUCT* info);
// The mix mask of stream i (bit 0 TV, bit 1 GamePad) and its left ring position, for tests.
uint32_t uiAudioMixMask(int i);
uint32_t uiAudioRingPosition(int i);

// The audio output thread's body (stream 0); returns 0.
int AudioOutputThread(int stream, void* unused);

}  // namespace ovra::video::for_cafe
