// The sound-effect driver between the manager's core and the back end: initialisation and
// termination, the bank copies, 2-D, 3-D and remote plays from a note record, parameter changes, the
// 3-D table of sounding 3-D plays placed again through the device's listeners at every work step,
// voice states and the program queries.
#pragma once
#include "sound/mela/mela_se_types.h"
#include "sound/mela/wii_se.h"

#include <cstdint>

class CMelaDeviceCore;

// What the driver stops by: object index, then the identity.
struct CMelaSeDrvProgInfo {
    uint32_t objectIndex;
    uint8_t port;
    uint8_t bank;
    uint8_t program;
    uint8_t note;
};

// The note record of an SE object.
struct CMelaSeDrvNoteInfo {
    CMelaSeDrvProgInfo prog;
    uint32_t flags;
    float volume;
    float pitch;
    float panOrPosition[4];  // 2-D: [0] the pan; 3-D: position x, y, z, w
    float velocity[4];
    float minDistance;
    float maxDistance;
    uint32_t listener;
    float sendFactor;
    uint32_t cutoff;
    uint32_t ctrlGroup;
    uint32_t startOffset;
    uint8_t duckingRoute;
};

class CMelaSeDriver {
public:
    static constexpr uint32_t kTable3D = 120;
    static constexpr int32_t kContextBytes = 212992;

    explicit CMelaSeDriver(CMelaDeviceCore* device);
    ~CMelaSeDriver();
    CMelaSeDriver(const CMelaSeDriver&) = delete;
    CMelaSeDriver& operator=(const CMelaSeDriver&) = delete;

    static int32_t GetContextSize(const MELASEMANAGERINITPARAM&) { return kContextBytes; }
    int32_t Init(const MELASEMANAGERINITPARAM& param, uint8_t* workArea);
    void Term();
    int32_t OnAttach(int32_t) { return 0; }
    int32_t SetMute(uint8_t) { return 0; }
    int32_t Sync(uint8_t) { return 0; }
    int32_t SetBankData(uint8_t port, uint8_t bank, const MELASEBANKINFO& info);
    int32_t GetBankData(uint8_t port, uint8_t bank, MELASEBANKINFO* info) const;
    int32_t ClearBankData(uint8_t port, uint8_t bank);
    int32_t SetMasterVolume(float volume, uint32_t time);
    int32_t GetMasterVolume(float* volume) const;
    int32_t SetPortParam(uint8_t port, const MELASEPORTPARAM& param, uint32_t mask);
    int32_t GetPortParam(uint8_t port, MELASEPORTPARAM* param) const;
    int32_t SetReverbMode(uint32_t type, float level) { return m_se.SetReverbMode(type, level); }
    int32_t SetSoundMode(uint32_t mode);
    int32_t Play2D(const CMelaSeDrvNoteInfo& note);
    int32_t PlayRemote(const CMelaSeDrvNoteInfo& note);
    int32_t Play3D(const CMelaSeDrvNoteInfo& note);
    int32_t Stop(const CMelaSeDrvProgInfo& prog, uint32_t flags, uint32_t time);
    int32_t SetParam(const CMelaSeDrvNoteInfo& note, uint32_t bits);
    int32_t FlushPreCommitListener(uint32_t);
    int32_t FlushPostCommitListener(uint32_t);
    int32_t GetVoiceStat(uint8_t* states, uint32_t count, uint32_t) const;
    int32_t GetProgInfo(uint8_t port, uint8_t bank, uint8_t program, uint8_t unused, MELASEPROGINFO* info) const;
    int32_t GetProgLoopInfo(uint8_t port, uint8_t bank, MELASEPROGLOOPINFO* entries, int32_t count) const;
    int32_t SetBankDuckingRouteDef(uint8_t port, uint8_t bank, uint8_t route);
    int32_t GetBankDuckingRouteDef(uint8_t port, uint8_t bank, uint8_t* route) const;
    void SeAudioFrameCallback() { m_se.SeAudioFrameCallback(); }
    int32_t RemoteSpeakerOff() { return m_se.RemoteSpeakerOff(); }

    CWiiSe& GetBackEnd() { return m_se; }
    const CWiiSe& GetBackEnd() const { return m_se; }
    int32_t nGetLastUsed3D() const { return m_nLastUsed3D; }

private:
    struct SEntry3D {
        uint8_t active;
        uint8_t port;
        uint8_t bank;
        uint8_t program;
        uint8_t note;
        uint32_t objectIndex;
        float position[3];
        float velocity[3];
        float volume;
        float pitch;
        float minDistance;
        float maxDistance;
        float lpfSlope;
        uint32_t cutoff;
        float startLpfFactor;
        float sendFactor;
        uint32_t listener;
    };

    float fSendFactor(const CMelaSeDrvNoteInfo& note) const;
    // Places an entry's emitter through its listener and hands the result to the back end.
    int32_t Place(const SEntry3D& entry, MELAVECTOR position, MELAVECTOR velocity);
    SSe3DValues Commit(uint32_t listener, float slope);

    CMelaDeviceCore* m_pDevice;
    CWiiSe m_se;
    SEntry3D m_table[kTable3D] = {};
    int32_t m_nLastUsed3D = -1;
    MELASEBANKINFO m_banks[CWiiSe::kPorts][CWiiSe::kBanks] = {};
    uint8_t m_byInitialised = 0;
};
