// Least body of the in-memory player's core: the device's calls counted.
#include "sound/mela/mela_least_cores.h"

namespace {
std::atomic<uint32_t> g_uiCommitSequence{0};
}

int32_t CMelaLeastCore::Term(uint8_t fromDevice)
{
    ++m_uiTerms;
    m_uiLastTermFromDevice = fromDevice;
    return 0;
}

int32_t CMelaLeastCore::FlushPreCommitListener(uint32_t)
{
    ++m_uiPreCommits;
    m_uiPreSequence = ++g_uiCommitSequence;
    return 0;
}

int32_t CMelaLeastCore::FlushPostCommitListener(uint32_t)
{
    ++m_uiPostCommits;
    m_uiPostSequence = ++g_uiCommitSequence;
    return 0;
}
