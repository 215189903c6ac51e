// The node pool of the battle's object lists: its one block of nodes and the search for a free node.
#include "battle/field/focusable_obj_node_pool.h"

#include <algorithm>

#include "battle/field/cursor_pool_search.h"
#include "core/file/err_log_file.h"
#include "core/lowlib/census.h"
#include "core/memory/memory_allocator_if.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_heap_checker.h"

CFocusableObjNodePool* g_pFocusableObjNodePool = nullptr;

CFocusableObjNodePool::CFocusableObjNodePool()
{
    g_StandInJournal.Record("CFocusableObjNodePool::CFocusableObjNodePool");
}

CFocusableObjNodePool::~CFocusableObjNodePool() { Destroy(); }

bool CFocusableObjNodePool::bCreate(ovra::IMemoryAllocator* allocator)
{
    if (allocator == nullptr) {
        return false;
    }
    void* block = allocator->Alloc(static_cast<uint32_t>(sizeof(SFocusableObjNode)) * kNodeNum,
                                   ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return false;
    }
    // The nodes are made (free) as the search for a free one first reaches them.
    m_psNodes = static_cast<SFocusableObjNode*>(block);
    m_uiMadeNum = 0;
    m_uiCursor = 0;
    m_pAllocator = allocator;
    m_uiExhausted = 0;
    m_nInUse = 0;
    m_nHighWater = 0;
    // Where the address checker watches the pool, a node is usable from psGetFreeNode until its
    // release.
    plat::HeapCheckerForbid(block, sizeof(SFocusableObjNode) * kNodeNum);
    return true;
}

void CFocusableObjNodePool::Destroy()
{
    if (m_psNodes == nullptr || m_pAllocator == nullptr) {
        return;
    }
    plat::HeapCheckerAllow(m_psNodes, sizeof(SFocusableObjNode) * kNodeNum);
    m_pAllocator->Free(m_psNodes);
    m_psNodes = nullptr;
}

SFocusableObjNode* CFocusableObjNodePool::psGetFreeNode()
{
    const auto isFree = [](const SFocusableObjNode& node) { return node.pObj == nullptr; };
    if (SFocusableObjNode* node = m_psNodes != nullptr
                                      ? btl_pool::psFindFree(m_psNodes, kNodeNum, m_uiCursor, m_uiMadeNum, isFree)
                                      : nullptr) {
        return node;
    }
    if (m_uiExhausted++ == 0) {
        g_ErrLogFile.Write("the battle's object lists have used all 2048 nodes: an entry was not added\n");
    }
    return nullptr;
}

void CFocusableObjNodePool::Take(SFocusableObjNode* node, IBtlFocusableObj* obj, int32_t value)
{
    census::Updated("g_pFocusableObjNodePool");
    node->nValue = value;
    node->pObj = obj;
    node->pNext = nullptr;
    m_nHighWater = std::max(m_nHighWater, ++m_nInUse);
}

void CFocusableObjNodePool::Release(SFocusableObjNode* node)
{
    const bool own = m_psNodes != nullptr && node >= m_psNodes && node < m_psNodes + kNodeNum;
    if (own && node->pObj != nullptr && m_nInUse > 0) {
        --m_nInUse;
    }
    node->Clear();
    if (own) {
        plat::HeapCheckerForbid(node, sizeof(SFocusableObjNode));
    }
}

// The count reads the free nodes too, which the address checker may hold out of bounds.
QUOR_HEAP_INTERNALS int32_t CFocusableObjNodePool::nGetUsedCount() const
{
    int32_t used = 0;
    for (int32_t i = 0; m_psNodes != nullptr && i < static_cast<int32_t>(m_uiMadeNum); ++i) {
        used += m_psNodes[i].pObj != nullptr ? 1 : 0;
    }
    return used;
}
