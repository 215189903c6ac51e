// Least body of the in-memory player's core: what the device calls of it (termination, the two
// commit listeners, the audio-frame callback), each call counted so that the device's work step and
// frame chain can be watched. The issue that builds the in-memory player replaces it in place.
#pragma once
#include <atomic>
#include <cstdint>

class CMelaLeastCore {
public:
    int32_t Term(uint8_t fromDevice);
    int32_t FlushPreCommitListener(uint32_t flags);
    int32_t FlushPostCommitListener(uint32_t flags);

    std::atomic<uint32_t> m_uiTerms{0};
    std::atomic<uint8_t> m_uiLastTermFromDevice{0};
    std::atomic<uint32_t> m_uiPreCommits{0};
    std::atomic<uint32_t> m_uiPostCommits{0};
    std::atomic<uint32_t> m_uiFrames{0};
    // Sequence numbers (program-wide, rising) of the last pre- and post-commit, for their order.
    std::atomic<uint32_t> m_uiPreSequence{0};
    std::atomic<uint32_t> m_uiPostSequence{0};
};

class CMelaImsPlayerCore : public CMelaLeastCore {
public:
    void ImsAudioFrameCallback() { ++m_uiFrames; }
};
