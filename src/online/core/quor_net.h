// The card mode's request layer: the one global object that owns the card mode's work data.
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

// The card mode's work data (least form until the card requests exist: the match flag the shell and
// the online flow read).
class CNetWorkData {
public:
    CNetWorkData() = default;

    // 1 from the moment a match's peer connection is made until the match result is booked.
    bool isMatchInProgress() const { return m_byMatchInProgress != 0; }
    void SetMatchInProgress(bool inProgress) { m_byMatchInProgress = inProgress ? 1 : 0; }

private:
    uint8_t m_byMatchInProgress = 0;
};

// The request layer. One global instance (g_QuorNet) that lives for the whole process; start-up
// gives it its work data and shutdown takes it away (the process end does not: by then the heap the
// work data came from may be gone).
class CQuorNet {
public:
    constexpr CQuorNet() = default;
    CQuorNet(const CQuorNet&) = delete;
    CQuorNet& operator=(const CQuorNet&) = delete;

    // Allocates the work data from allocator (tag 40) and constructs it; answers it, or null when
    // the allocator is null or cannot give the memory (the work pointer stays null). A second call
    // keeps the work data it has. Recorded: "CQuorNet::Initialize".
    CNetWorkData* Initialize(ovra::IMemoryAllocator* allocator);
    // Destroys the work data and gives its memory back to its allocator; nothing when there is none.
    // Recorded: "CQuorNet::Destroy".
    void Destroy();

    // The work data, null outside Initialize .. Destroy.
    CNetWorkData* pGetWorkData() const { return m_pWork; }

private:
    CNetWorkData* m_pWork = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

// The one request layer.
extern constinit CQuorNet g_QuorNet;
