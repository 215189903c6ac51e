// Least body of the sound-effect back end's initialised instance and reverb hook.
#include "sound/mela/wii_se.h"

#include <atomic>

namespace {
std::atomic<CWiiSe*> g_pInitialised{nullptr};
}

CWiiSe* CWiiSe::pcGetInitialised() { return g_pInitialised.load(); }

void CWiiSe::SetInitialised(CWiiSe* backEnd) { g_pInitialised.store(backEnd); }

int32_t CWiiSe::SetReverbMode(uint32_t type, float level)
{
    if (!(level >= 0.0f && level <= 1.0f)) {
        return -5;
    }
    m_uiReverbType = type;
    m_fReverbLevel = level;
    ++m_uiReverbCalls;
    return 0;
}
