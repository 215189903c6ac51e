// The event manager of the historical-event system (for now: its start and end, its second
// allocator and the restart the game data asks for, recorded).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

namespace ovra {
class CSafeMemoryAllocator;
}

class CEventManager {
public:
    // The size of the block the second allocator takes from a pool.
    static constexpr uint32_t kAllocator2Bytes = 0x40000;

    constexpr CEventManager() = default;
    virtual ~CEventManager();
    CEventManager(const CEventManager&) = delete;
    CEventManager& operator=(const CEventManager&) = delete;

    // Starts and ends the event system (once each, at start-up and at shutdown). Stand-in: records
    // the call ("CEventManager::Init", "CEventManager::Terminate").
    void Init();
    void Terminate();

    // Restarts the event log, the event scenes, a running event script and the event data of the
    // current scenario (after every new game and every load). Stand-in: records the call.
    virtual void Initialize(EPerson person, int32_t arg);

    // The second allocator, on a block the caller hands over: false for a null or empty block; else
    // the block is recorded and the allocator is active.
    bool bInitEventAllocator2(uint8_t* block, uint32_t size);
    // Ends the active second allocator and forgets its block (which it does not free); nothing
    // when none is active.
    void TermEventAllocator2();
    // Whether a second allocator is active (a block is recorded).
    bool IsActiveEventAllocator2() const { return m_pbyAllocator2Block != nullptr; }
    // The recorded block and its size (null and 0 when none).
    uint8_t* pbyGetEventAllocator2Block() const { return m_pbyAllocator2Block; }
    uint32_t uiGetEventAllocator2Size() const { return m_uiAllocator2Size; }

    // The second allocator on a block of kAllocator2Bytes taken from pool (allocation tag 40):
    // false, taking nothing, when pool is null or a second allocator is already active, or when the
    // pool cannot give the block; the block goes back when bInitEventAllocator2 refuses it.
    bool bInitializeEventAllocator2(ovra::CSafeMemoryAllocator* pool);
    // Ends the second allocator and gives its block back to pool: false, freeing nothing, when pool
    // is null or no second allocator is active.
    bool bReleaseEventAllocator2(ovra::CSafeMemoryAllocator* pool);

private:
    uint8_t* m_pbyAllocator2Block = nullptr;
    uint32_t m_uiAllocator2Size = 0;
};

// The one event manager.
CEventManager* Event();
