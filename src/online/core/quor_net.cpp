// The card mode's request layer: the work data's allocation and release, and the one global object.
#include "online/core/quor_net.h"

#include <new>

#include "core/memory/memory_allocator_if.h"
#include "gamedata/stand_in_journal.h"

constinit CQuorNet g_QuorNet;

CNetWorkData* CQuorNet::Initialize(ovra::IMemoryAllocator* allocator) {
    g_StandInJournal.Record("CQuorNet::Initialize");
    if (m_pWork != nullptr) {
        return m_pWork;
    }
    if (allocator == nullptr) {
        return nullptr;
    }
    void* memory = allocator->Alloc(sizeof(CNetWorkData), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (memory == nullptr) {
        return nullptr;
    }
    m_pWork = new (memory) CNetWorkData();
    m_pAllocator = allocator;
    return m_pWork;
}

void CQuorNet::Destroy() {
    g_StandInJournal.Record("CQuorNet::Destroy");
    if (m_pWork == nullptr || m_pAllocator == nullptr) {
        return;
    }
    m_pWork->~CNetWorkData();
    m_pAllocator->Free(m_pWork);
    m_pWork = nullptr;
    m_pAllocator = nullptr;
}
