// The event manager of the historical-event system: the environment and situation of the running
// pull, the runtime data of the game's event files (rebuilt at every new game and load), its start
// and end (recorded until triggers are pulled) and its second allocator.
#pragma once

#include <cstdint>

#include "events/event_environment.h"
#include "events/event_runtime_data.h"
#include "gamedata/data_index.h"

namespace ovra {
class CSafeMemoryAllocator;
}

class CEventManager : public CEventSituationHolder, public CEventDataManager {
public:
    // The size of the block the second allocator takes from a pool.
    static constexpr uint32_t kAllocator2Bytes = 0x40000;
    // The reset word the proper-file table is given.
    static constexpr uint32_t kProperFileResetWord = 0xFFFFFFFFu;

    constexpr CEventManager() = default;
    ~CEventManager() override;
    CEventManager(const CEventManager&) = delete;
    CEventManager& operator=(const CEventManager&) = delete;

    // Starts and ends the event system (once each, at start-up and at shutdown). Stand-in: records
    // the call ("CEventManager::Init", "CEventManager::Terminate").
    void Init();
    void Terminate();

    // Rebuilds the event data of the current scenario from the content's header files (after every
    // new game and every load; recorded as "CEventManager::Initialize" with its arguments): the
    // runtime data with the officer, reset word -1 and the scenario of the game data.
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

// The one event manager, and the same object as its runtime data and its environment (for reading
// and for writing).
CEventManager* Event();
CEventDataManager* EventDataManager();
const CEventEnvironment* EventEnvironment();
CEventEnvironment* EventEnvironmentUpdatable();
