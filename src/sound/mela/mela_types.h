// The sound library's common ground: result codes, sound modes, the vector record and the numeric
// helpers every part of the library uses.
#pragma once
#include "core/fs/fs_types.h"

#include <cstdint>

// Result codes: 0 success, failures negative.
enum : int32_t {
    MELA_OK = 0,
    MELA_ERR_FAILED = -1,          // device not initialised, voice refused, engine file error
    MELA_ERR_SLOT_TAKEN = -2,      // attach refused: the slot of that class is taken
    MELA_ERR_NOT_INIT = -3,        // driver or back end not initialised; memory stream without data
    MELA_ERR_STATE = -4,           // thread not created, lock counter at its limit, unlock without lock
    MELA_ERR_PARAM = -5,           // null pointer, value out of range or not finite, unknown index
    MELA_ERR_HANDLE = -6,          // unknown handle; stream file not open
    MELA_ERR_NO_OBJECT = -7,       // no free object
    MELA_ERR_ALREADY_OPEN = -8,    // stream file already open
    MELA_ERR_OPEN = -9,            // stream file failed to open
    MELA_ERR_READ = -10,           // stream file read failed
    MELA_ERR_NOT_SUPPORTED = -11,  // not supported by the stream file
};

// Sound modes.
enum : uint32_t { MELA_SOUND_MODE_MONO = 1, MELA_SOUND_MODE_STEREO = 2, MELA_SOUND_MODE_6CH = 9 };

constexpr uint32_t kMelaDefaultSampleRate = 32000;
constexpr float kMelaPi = 3.14159265358979f;
// The gain of half the power, 1 / sqrt(2), of the down-mixes.
constexpr float kMelaHalfPower = 0.70710677f;

// Positions, velocities and orientations: x, y, z and a fourth component carried along unused.
struct MELAVECTOR {
    float x;
    float y;
    float z;
    float w;
};

// The platform's time in milliseconds, 32 bits; elapsed times are unsigned differences.
uint32_t GetTickCount();
// f within 0.0 to 1.0; not a number counts as 0.
inline float MelaClamp01(float f) { return !(f > 0.0f) ? 0.0f : (f > 1.0f ? 1.0f : f); }
// Range checks of gains, pitches (octaves) and pans; NaN fails each.
inline bool MelaIsUnit(float v) { return v >= 0.0f && v <= 1.0f; }
inline bool MelaIsPitch(float p) { return p >= -2.0f && p <= 1.0f; }
inline bool MelaIsPan(float p) { return p >= -1.0f && p <= 1.0f; }
// True when f is neither infinite nor NaN (its bits without the sign below 0x7F800000).
int32_t MelaIsFinite(float f);
// A distance range both of whose ends are normal floats, minimum not above maximum.
int32_t IsLegalMinMaxDistance(float minimum, float maximum);
// Maps v from [from0, from1] onto [to0, to1] without clamping; the middle of the target for an empty
// source interval.
float ConvLinearScale(float v, float from0, float from1, float to0, float to1);
// A peak sample magnitude in dB of 16-bit full scale (20 log10(peak / 32,768)); -96 for 0.
float MelaPeakToDb(int32_t peak);
// The largest magnitude among count 32-bit samples (an aux bus's channel), INT32_MAX standing for
// INT32_MIN's; 0 for none.
int32_t MelaSamplesPeak(const int32_t* samples, uint32_t count);
// Every engine file-system error is a general failure.
int32_t OvraErrToMelaErr(ovra::OVRA_FS_ERRNO error);
