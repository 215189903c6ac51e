// The event manager's start and end (recorded), its rebuilding of the event data, its second
// allocator's block, and the one event manager.
#include "events/event_manager.h"

#include "core/system/safe_memory_allocator.h"
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"

namespace {

constinit CEventManager s_EventManager;

}  // namespace

CEventManager::~CEventManager() = default;

void CEventManager::Init() { g_StandInJournal.Record("CEventManager::Init"); }

void CEventManager::Terminate() { g_StandInJournal.Record("CEventManager::Terminate"); }

void CEventManager::Initialize(EPerson person, int32_t arg) {
    g_StandInJournal.Record("CEventManager::Initialize", person, arg);
    bInitialize(person, kProperFileResetWord, g_GameData.pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>());
}

bool CEventManager::bInitEventAllocator2(uint8_t* block, uint32_t size) {
    if (block == nullptr || size == 0) {
        return false;
    }
    m_pbyAllocator2Block = block;
    m_uiAllocator2Size = size;
    return true;
}

void CEventManager::TermEventAllocator2() {
    m_pbyAllocator2Block = nullptr;
    m_uiAllocator2Size = 0;
}

bool CEventManager::bInitializeEventAllocator2(ovra::CSafeMemoryAllocator* pool) {
    if (pool == nullptr || IsActiveEventAllocator2()) {
        return false;
    }
    auto* block = static_cast<uint8_t*>(pool->Alloc(kAllocator2Bytes, ovra::MakeAllocInfo(ovra::kAllocTagGame)));
    if (block == nullptr) {
        return false;
    }
    if (!bInitEventAllocator2(block, kAllocator2Bytes)) {
        pool->Free(block);
        return false;
    }
    return true;
}

bool CEventManager::bReleaseEventAllocator2(ovra::CSafeMemoryAllocator* pool) {
    if (pool == nullptr || !IsActiveEventAllocator2()) {
        return false;
    }
    uint8_t* block = m_pbyAllocator2Block;
    TermEventAllocator2();
    pool->Free(block);
    return true;
}

CEventManager* Event() { return &s_EventManager; }
CEventDataManager* EventDataManager() { return &s_EventManager; }
const CEventEnvironment* EventEnvironment() { return &s_EventManager; }
CEventEnvironment* EventEnvironmentUpdatable() { return &s_EventManager; }
