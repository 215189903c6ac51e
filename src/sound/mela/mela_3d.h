// The 3-D positioning back end: a listener (position, motion, orientation, distance, roll-off and
// Doppler factors, speaker layout, interior size and surround offset) that places one emitter at a
// time: pans, distance gain, low-pass factor, Doppler shift and the per-speaker gains of four-channel,
// five-channel and stereo output.
#pragma once
#include "sound/mela/mela_types.h"

// Listener record; the mask bits say which fields an update carries.
enum : uint32_t {
    MELA_LISTENER_POSITION = 1,
    MELA_LISTENER_VELOCITY = 2,
    MELA_LISTENER_FRONT = 4,
    MELA_LISTENER_TOP = 8,
    MELA_LISTENER_DISTANCE_FACTOR = 16,
    MELA_LISTENER_ROLLOFF_FACTOR = 32,
    MELA_LISTENER_DOPPLER_FACTOR = 64,
};

struct MELALISTENERPARAM {
    MELAVECTOR position;
    MELAVECTOR velocity;
    MELAVECTOR front;
    MELAVECTOR top;
    float distanceFactor;
    float rolloffFactor;
    float dopplerFactor;
};

// What CommitSettings gives for the current emitter. The caller clears it and may set lpfSlope.
struct SURROUND_INFO {
    float panX;            // -1 left .. +1 right, scaled by the spread
    float panZ;            // -1 front .. +1 rear, scaled by the spread
    float distanceGain;    // 0 .. 1
    float dopplerShift;    // (pitch ratio - 1) x Doppler factor
    float gain4[4];        // front left, front right, surround left, surround right
    float gain5[5];        // front left, front right, centre, surround left, surround right
    float lpfSlope;        // input
    float lpfFactor;       // output: 1 near, falling with distance
    float gain4Sum;
    float gain2[2];        // left, right
};

class CWii3DSe {
public:
    void Init();
    void SetSpeakerAngle(float front, float rear);
    // -5 (nothing changed) for a non-finite vector among the masked ones, or a distance factor of 0
    // or not finite; else 0. The view matrix is rebuilt whatever the mask.
    int32_t SetListenerParam(const MELALISTENERPARAM& param, uint32_t mask);
    int32_t GetListenerParam(MELALISTENERPARAM* param) const;
    void PositionVelocitySet(MELAVECTOR position, MELAVECTOR velocity, float maximum, float minimum);
    // The pan law: five gains (FL, FR, C, SL, SR) and two (L, R) for pans each in -1 .. 1.
    static void PanToVolume5ch(float* five, float* two, float panX, float panZ, float volume, float centre);
    int32_t CommitSettings(SURROUND_INFO* info);
    void LsnSetInteriorSize(float size) { m_fInteriorSize = size; }
    float LsnGetInteriorSize() const { return m_fInteriorSize; }
    void LsnSetSurroundOffset(float offset) { m_fSurroundOffset = offset; }
    float LsnGetSurroundOffset() const { return m_fSurroundOffset; }
    float fGetSpeedOfSound() const { return m_fSpeedOfSound; }
    float fGetLastDistance() const { return m_fLastDistance; }

private:
    void RebuildView();

    MELAVECTOR m_position{};
    MELAVECTOR m_front{};
    MELAVECTOR m_top{};
    MELAVECTOR m_velocity{};
    float m_fDistanceFactor = 1.0f;
    float m_fRolloffFactor = 1.0f;
    float m_fDopplerFactor = 1.0f;
    float m_view[3][4] = {};
    float m_speakerAngle[4] = {};  // -front, front, -rear, rear
    float m_fSurroundOffset = 0.0f;
    float m_fInteriorSize = -1.0f;
    float m_fSpeedOfSound = 343.5f;
    float m_emitterPosition[3] = {};
    float m_emitterVelocity[3] = {};
    float m_fEmitterMaximum = 0.0f;
    float m_fEmitterMinimum = 0.0f;
    float m_fLastDistance = 0.0f;
};
