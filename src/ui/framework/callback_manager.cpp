// The callback manager over its own heap, the free functions over the one manager, and the pan
// callback.
#include "ui/framework/callback_manager.h"

#include <new>

#include "core/lowlib/census.h"
#include "core/memory/memory_allocator.h"
#include "core/system/cafe_system.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/event_record.h"
#include "ui/framework/view.h"

namespace callback_manager {

// Keeps a doubly linked list of callbacks whose nodes come from a private heap, itself laid over
// one block of the engine system's memory. The manager and that heap are file-level state, made
// together by InitCallbackManager and taken down together by TermCallbackManager; in between, the
// per-frame functions walk the list. CPanCallback turns elapsed milliseconds into pan records for
// its target, going from idle through panning to ending and back to idle.
CCallbackManager* s_pManager = nullptr;
ovra::CMemoryAllocator s_Heap;
void* s_pHeapBlock = nullptr;

// The system is looked up at each call and may be absent, so callers must test the answer before
// they allocate or free.
ovra::IMemoryAllocator* pcSystemAllocator() {
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    return system != nullptr ? system->pGetAllocator() : nullptr;
}

// Runs one of the manager's walks when there is a manager.
void RunOnManager(void (CCallbackManager::*walk)()) {
    if (s_pManager != nullptr) {
        (s_pManager->*walk)();
    }
}

}  // namespace callback_manager

void CCallbackManager::AddCallback(CCallbackBase* callback) {
    if (callback == nullptr) {
        return;
    }
    // The node is obtained before the list is touched, so a full heap leaves the links and the
    // count as they were.
    void* memory = callback_manager::s_Heap.Alloc(sizeof(SNode), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (memory == nullptr) {
        return;
    }
    SNode* node = new (memory) SNode{callback, m_pLast, nullptr};
    if (m_pLast != nullptr) {
        m_pLast->pNext = node;
    } else {
        m_pFirst = node;
    }
    m_pLast = node;
    ++m_uiCount;
    // Enter runs with the node already linked and counted, so a callback that deletes itself from
    // inside Enter is found.
    callback->Enter();
}

void CCallbackManager::DeleteCallback(CCallbackBase* callback) {
    // Only pointers are compared, and the search stops at the first match: a callback added twice
    // needs two deletions.
    SNode* node = m_pFirst;
    while (node != nullptr && node->pCallback != callback) {
        node = node->pNext;
    }
    if (node == nullptr) {
        return;
    }
    (node->pPrev != nullptr ? node->pPrev->pNext : m_pFirst) = node->pNext;
    (node->pNext != nullptr ? node->pNext->pPrev : m_pLast) = node->pPrev;
    // The node is out of the chain before Exit runs, so a walk started from Exit no longer reaches
    // it.
    callback->Exit();
    callback_manager::s_Heap.Free(node);
    --m_uiCount;
}

void CCallbackManager::AllClear() {
    // The chain is detached before the first Exit, so a callback added from inside an Exit starts
    // a new list that this loop does not visit.
    SNode* node = m_pFirst;
    m_pFirst = nullptr;
    m_pLast = nullptr;
    m_uiCount = 0;
    while (node != nullptr) {
        SNode* next = node->pNext;
        node->pCallback->Exit();
        callback_manager::s_Heap.Free(node);
        node = next;
    }
}

void CCallbackManager::Release() {
    // The order is fixed: the Exit calls need the nodes, the nodes live in the heap, and the heap
    // lies in the block that is freed last.
    AllClear();
    callback_manager::s_Heap.Clear();
    callback_manager::s_Heap.Term();
    if (callback_manager::s_pHeapBlock != nullptr) {
        if (ovra::IMemoryAllocator* allocator = callback_manager::pcSystemAllocator()) {
            allocator->Free(callback_manager::s_pHeapBlock);
        }
        callback_manager::s_pHeapBlock = nullptr;
    }
}

// A callback appended during the walk is still reached in the same walk, unless the last node's
// call appended it: its next pointer was already read as null.
void CCallbackManager::Walk(void (CCallbackBase::*operation)()) {
    for (SNode* node = m_pFirst; node != nullptr;) {
        SNode* next = node->pNext;  // the callback may delete itself
        (node->pCallback->*operation)();
        node = next;
    }
}

void CCallbackManager::Update() { Walk(&CCallbackBase::Update); }
void CCallbackManager::Render() { Walk(&CCallbackBase::Render); }
void CCallbackManager::Interupt() { Walk(&CCallbackBase::Interupt); }
void CCallbackManager::Resume() { Walk(&CCallbackBase::Resume); }

CCallbackManager* InitCallbackManager() {
    g_StandInJournal.Record("InitCallbackManager");
    if (callback_manager::s_pManager != nullptr) {
        return callback_manager::s_pManager;
    }
    ovra::IMemoryAllocator* allocator = callback_manager::pcSystemAllocator();
    if (allocator == nullptr) {
        return nullptr;
    }
    void* object = allocator->Alloc(sizeof(CCallbackManager), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (object == nullptr) {
        return nullptr;
    }
    void* block = allocator->Alloc(CCallbackManager::kHeapSize, ovra::MakeAllocInfo(ovra::kAllocTagGame));
    // When the heap cannot be set up, both blocks go back and s_pManager stays null, so a later
    // call can try again.
    if (block == nullptr || !callback_manager::s_Heap.Init(block, CCallbackManager::kHeapSize, 4, 4, 16)) {
        if (block != nullptr) {
            allocator->Free(block);
        }
        allocator->Free(object);
        return nullptr;
    }
    callback_manager::s_pHeapBlock = block;
    callback_manager::s_pManager = new (object) CCallbackManager();
    return callback_manager::s_pManager;
}

void TermCallbackManager() {
    g_StandInJournal.Record("TermCallbackManager");
    CCallbackManager* manager = callback_manager::s_pManager;
    if (manager == nullptr) {
        return;
    }
    // Release runs while s_pManager is still set, so an Exit that calls GetCallbackManager gets
    // the manager. The object lies in system memory, not in the node heap, and so outlives the
    // heap's end.
    manager->Release();
    callback_manager::s_pManager = nullptr;
    manager->~CCallbackManager();
    if (ovra::IMemoryAllocator* allocator = callback_manager::pcSystemAllocator()) {
        allocator->Free(manager);
    }
}

CCallbackManager* GetCallbackManager() { return callback_manager::s_pManager; }

void UpdateCallbackManager()
{
    census::Updated("CCallbackManager");
    callback_manager::RunOnManager(&CCallbackManager::Update);
}
void RenderCallbackManager() { callback_manager::RunOnManager(&CCallbackManager::Render); }
void InteruptCallbackManager() { callback_manager::RunOnManager(&CCallbackManager::Interupt); }
void ResumeCallbackManager() { callback_manager::RunOnManager(&CCallbackManager::Resume); }

void CPanCallback::Send(int32_t kind, uint32_t id, int32_t y) {
    if (m_pTarget == nullptr) {
        return;
    }
    SEventRecord record{};
    record.nType = kind;
    record.uiId = id;
    record.rgRegion = CREGION(0, y, 0, 0);
    m_pTarget->EventHandle(record);
}

void CPanCallback::SendEnd() {
    Send(SEventRecord::kTypePan, kEndId, 0);
    if (m_pTarget != nullptr) {
        m_nPending = 0;
    }
    m_uiState = STATE_IDLE;
}

// Direction and size are kept apart so that progress counts upwards from 0 either way. A distance
// of -30 over 10 frames gives m_bNegative 1, m_nTotal 30 and a duration of 330 ms.
void CPanCallback::Begin(int32_t signedDistance, uint32_t frames) {
    m_bNegative = signedDistance < 0 ? 1 : 0;
    m_nTotal = signedDistance < 0 ? -signedDistance : signedDistance;
    m_nSent = 0;
    m_uiDurationMs = frames * kFrameMs;
    m_uiStartMs = uiOSGetTimeMs32();
}

void CPanCallback::StartPan(int32_t distance, uint32_t frames) {
    if (distance == 0 || frames == 0) {
        return;
    }
    if (m_uiState == STATE_ENDING) {
        // The running pan is complete but its end record is still due: send it, then start afresh.
        SendEnd();
    }
    if (m_uiState == STATE_IDLE) {
        Begin(distance, frames);
        m_uiState = STATE_PANNING;
    } else if (m_uiState == STATE_PANNING) {
        Send(0, 0, 0);
        // The rest of the running pan in screen direction joins the new distance; the sign of the sum
        // gives the new direction.
        const int32_t rest = m_nTotal - m_nSent;
        // Example: 40 of 100 pixels downwards are sent when -90 is asked for. The rest is 60, the
        // sum -30, so a new pan of 30 pixels upwards begins with its own full duration.
        Begin(distance + (m_bNegative != 0 ? -rest : rest), frames);
    }
    if (m_pTarget != nullptr) {
        ++m_nPending;
    }
}

void CPanCallback::EndPan() {
    if (m_uiState != STATE_PANNING) {
        return;
    }
    // Only the unsent part goes out, so the records of the pan still add up to its whole distance.
    const int32_t delta = m_nTotal - m_nSent;
    m_nSent = m_nTotal;
    Send(SEventRecord::kTypePan, 0, m_bNegative != 0 ? -delta : delta);
    m_uiState = STATE_ENDING;
}

void CPanCallback::Update() {
    if (m_uiState == STATE_ENDING) {
        SendEnd();
        return;
    }
    if (m_uiState != STATE_PANNING) {
        return;
    }
    const uint32_t now = uiOSGetTimeMs32();
    // Clock values are compared by their signed difference, which stays right across the wrap.
    if (static_cast<int32_t>(now - m_uiStartMs) <= 0) {
        return;
    }
    const uint32_t t = now - m_uiStartMs;
    const bool bFinished = t >= m_uiDurationMs;
    // The finishing step takes the exact total, however late the frame comes, so neither overshoot
    // nor rounding shows in the end position.
    int32_t position = m_nTotal;
    if (!bFinished) {
        // The squared time share makes the pan start slowly. With 100 pixels over 330 ms, t = 165
        // gives a ratio of 0.25 and position 25, not 50.
        const float ratio = static_cast<float>(t) * static_cast<float>(t) /
                            static_cast<float>(m_uiDurationMs * m_uiDurationMs);
        position = static_cast<int32_t>(static_cast<float>(m_nTotal) * ratio);
    }
    // Each step is the difference of two truncated positions, so rounding losses do not pile up
    // over the frames.
    const int32_t delta = position - m_nSent;
    m_nSent = position;
    Send(SEventRecord::kTypePan, 0, m_bNegative != 0 ? -delta : delta);
    if (m_pTarget != nullptr) {
        --m_nPending;
    }
    if (bFinished) {
        m_uiState = STATE_ENDING;
    }
}
