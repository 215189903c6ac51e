// Least body of the in-memory player's back-end voice: the program-wide registry of four voices
// (the first four constructed take entries 0 to 3; a voice destroyed leaves its entry), the reverb
// send level the device hands it, and the drop check, which claims no voice. The issue that builds
// the in-memory player replaces it in place.
#pragma once
#include <cstdint>

struct AXVoice;

class CWiiVoice {
public:
    static constexpr uint32_t kRegistrySize = 4;

    CWiiVoice();
    ~CWiiVoice();
    CWiiVoice(const CWiiVoice&) = delete;
    CWiiVoice& operator=(const CWiiVoice&) = delete;

    // A level outside 0.0 to 1.0 gives -5 and changes nothing; else it becomes the reverb send
    // level (the type is not used); 0.
    int32_t SetReverbMode(uint32_t type, float level);
    // 1 when the voice taken away is this voice's own; the least voice owns none: 0.
    int32_t VoiceDrop(AXVoice* voice);
    float fGetReverbLevel() const { return m_fReverbLevel; }

    // The registry's entry, null when empty.
    static CWiiVoice* pcRegistered(uint32_t entry);

private:
    float m_fReverbLevel = 0.0f;
};
