// The back ends' mix levels: each output level of a voice (the platform's volume scale, 32,767 = 1.0)
// with its target, its current value and its per-sample step over the audio frame that moves it, so
// that a new mix is reached by a ramp over one frame and held from the frame after.
#pragma once
#include <cstdint>

struct AXChannelMix;

struct SMelaLevel {
    int32_t target;
    int32_t current;
    int32_t step;
};

// The targets from linear gains, and those after a ducking gain.
void MelaSetLevelTargets(SMelaLevel* levels, SMelaLevel* ducked, const float* gains, uint32_t count, float ducking);
// Levels whose ramp ran over the last frame arrive at their targets; true when any did.
bool bMelaLevelsArrive(SMelaLevel* levels, uint32_t count);
// Ramps toward the targets over the next frame (a step too small to move arrives at once).
void MelaLevelsStart(SMelaLevel* levels, uint32_t count);
// A bus of the platform's device mix from a level: its current value and its per-sample step, each
// times factor (a send), truncated and held within the platform's scale (not a number counts as 0).
void MelaSetBus(uint16_t& volume, int16_t& delta, const SMelaLevel& level, float factor = 1.0f);
// A channel of a device mix: the main bus at a level, aux bus A at it times send, aux bus B at the
// undimmed level when given (else silent) and aux bus C silent.
void MelaSetMixChannel(AXChannelMix& mix, const SMelaLevel& level, float send, const SMelaLevel* undimmed);
