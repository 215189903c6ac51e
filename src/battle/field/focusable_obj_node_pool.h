// The pool of list nodes that every list of battle-field objects of a battle takes its nodes from:
// 2,048 nodes in one block from the battle's allocator, taken and given back without allocation.
#pragma once

#include <cstdint>

class IBtlFocusableObj;

namespace ovra {
class IMemoryAllocator;
}

// One list entry: the user's value (-2 in a free or cleared node), the listed object (null: the node
// is free in the pool) and the following node.
struct SFocusableObjNode {
    static constexpr int32_t kValueCleared = -2;

    int32_t nValue = kValueCleared;
    IBtlFocusableObj* pObj = nullptr;
    SFocusableObjNode* pNext = nullptr;

    void Clear()
    {
        nValue = kValueCleared;
        pObj = nullptr;
        pNext = nullptr;
    }
};

class CFocusableObjNodePool {
public:
    static constexpr int32_t kNodeNum = 2048;

    // Every field zero: no nodes until bCreate (recorded: "CFocusableObjNodePool::CFocusableObjNodePool").
    CFocusableObjNodePool();
    ~CFocusableObjNodePool();
    CFocusableObjNodePool(const CFocusableObjNodePool&) = delete;
    CFocusableObjNodePool& operator=(const CFocusableObjNodePool&) = delete;

    // Takes the block of 2,048 nodes from allocator (allocation record {40, 0, 0}), every node free,
    // the search cursor at 0. False, with nothing changed, for a null allocator or when the block
    // cannot be had.
    bool bCreate(ovra::IMemoryAllocator* allocator);
    // Gives the block back to its allocator (only when both are set); the cursor stays. Every list
    // must have been cleared before.
    void Destroy();
    bool isCreated() const { return m_psNodes != nullptr; }

    // The first free node from the cursor on, round the pool once; the cursor moves to it (the node
    // is busy once its object is stored). Null when every node is busy or there are none: the refusal
    // is counted and, the first time since bCreate, written to the error log.
    SFocusableObjNode* psGetFreeNode();
    // Makes a node psGetFreeNode gave busy, holding obj and value, and counts it in use.
    void Take(SFocusableObjNode* node, IBtlFocusableObj* obj, int32_t value);
    // Frees a node a list gives back; one of this pool's is counted out of use.
    void Release(SFocusableObjNode* node);
    // Nodes refused since bCreate because the pool was exhausted.
    uint32_t uiGetExhaustedCount() const { return m_uiExhausted; }
    // Nodes in use (for tests and checks; a walk of the pool).
    int32_t nGetUsedCount() const;
    // The most nodes in use at once since bCreate, counted as they are taken.
    int32_t nGetHighWater() const { return m_nHighWater; }

private:
    uint32_t m_uiCursor = 0;
    SFocusableObjNode* m_psNodes = nullptr;
    // The nodes made so far, the first ones of the block: those past them are free.
    uint32_t m_uiMadeNum = 0;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    uint32_t m_uiExhausted = 0;
    int32_t m_nInUse = 0;
    int32_t m_nHighWater = 0;
};

// The one node pool of the program, made by start-up; null until then.
extern CFocusableObjNodePool* g_pFocusableObjNodePool;
