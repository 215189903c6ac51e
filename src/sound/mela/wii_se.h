// Least body of the sound-effect back end: the one back end that is initialised (none until the
// sound-effect issue builds it) and its reverb-mode hook, which keeps the level the device hands it.
// The issue that builds the back end replaces it in place.
#pragma once
#include <cstdint>

class CWiiSe {
public:
    // The initialised back end, or null.
    static CWiiSe* pcGetInitialised();
    static void SetInitialised(CWiiSe* backEnd);

    // A level outside 0.0 to 1.0 gives -5; else it is kept; 0.
    int32_t SetReverbMode(uint32_t type, float level);

    uint32_t m_uiReverbType = 0;
    float m_fReverbLevel = 0.0f;
    uint32_t m_uiReverbCalls = 0;
};
