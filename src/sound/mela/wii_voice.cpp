// Least body of the in-memory player's back-end voice: its registry, reverb level and drop check.
#include "sound/mela/wii_voice.h"

#include <atomic>

namespace {
std::atomic<CWiiVoice*> g_registry[CWiiVoice::kRegistrySize];
}

CWiiVoice::CWiiVoice()
{
    for (std::atomic<CWiiVoice*>& entry : g_registry) {
        CWiiVoice* empty = nullptr;
        if (entry.compare_exchange_strong(empty, this)) {
            break;
        }
    }
}

CWiiVoice::~CWiiVoice()
{
    for (std::atomic<CWiiVoice*>& entry : g_registry) {
        CWiiVoice* self = this;
        entry.compare_exchange_strong(self, nullptr);
    }
}

CWiiVoice* CWiiVoice::pcRegistered(uint32_t entry)
{
    return entry < kRegistrySize ? g_registry[entry].load() : nullptr;
}

int32_t CWiiVoice::SetReverbMode(uint32_t, float level)
{
    if (!(level >= 0.0f && level <= 1.0f)) {
        return -5;
    }
    m_fReverbLevel = level;
    return 0;
}

int32_t CWiiVoice::VoiceDrop(AXVoice*) { return 0; }
