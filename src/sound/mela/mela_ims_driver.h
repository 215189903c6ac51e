// The in-memory stream player's driver: four back-end voices (voice k serves track k), their buffers
// cut from the caller's region, and the request service that, once per device work pass, turns each
// active track's first pending request into calls on its voice, with the 3-D state of each track.
#pragma once
#include "sound/mela/mela_ims_obj.h"
#include "sound/mela/mela_ims_types.h"
#include "sound/mela/mela_obj_list.h"
#include "sound/mela/wii_voice.h"

#include <cstdint>

class CMelaDeviceCore;

class CMelaImsDriver {
public:
    static constexpr uint32_t kVoices = 4;

    explicit CMelaImsDriver(CMelaDeviceCore* device) : m_pDevice(device) {}

    static uint32_t GetContextSize() { return 0; }
    // -5 for a null context or a ducking route type other than 1 or 2; else the voices come up on
    // their shares of the buffer region.
    int32_t Init(const MELAIMSPLAYERINITPARAM& param, void* context);
    // Terminates the voices when initialised.
    void Term();
    int32_t OnAttach(int32_t) { return 0; }
    bool bIsInitialised() const { return m_bInitialised != 0; }
    // The request service of one work pass over the active tracks, in list order.
    int32_t SetRequest(CTypedMelaObjList<CMelaImsObj>* active);
    void AudioFrameCallback();
    void SetMasterVolume(float volume, uint32_t time);
    void SetSoundMode(uint32_t mode);

    CWiiVoice& Voice(uint32_t track) { return m_voices[track]; }
    const CWiiVoice& Voice(uint32_t track) const { return m_voices[track]; }

private:
    struct S3DRecord {
        MELAVECTOR position;
        MELAVECTOR velocity;
        float minDistance;
        float maxDistance;
    };

    // Serves one request of a copied track; -5 ends the pass.
    int32_t Serve(const CMelaImsObj& track);
    int32_t Play3D(const CMelaImsObj& track);
    void Play2D(const CMelaImsObj& track);
    int32_t UpdateEmitter(const CMelaImsObj& track);

    uint8_t m_bInitialised = 0;
    CMelaDeviceCore* m_pDevice;
    CWiiVoice m_voices[kVoices];
    S3DRecord m_3d[kVoices] = {};
};
