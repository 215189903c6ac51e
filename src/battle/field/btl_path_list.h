// Paths over the battle's path grid: the path-list elements and the battle's one pool of them, the
// lists units keep their nodes and way-points in, the path record of a unit or soldier, and a log of
// recently found paths that a search can take again.
#pragma once

#include <cstdint>
#include <new>

#include "battle/field/btl_path_node.h"
#include "core/lowlib/geometry.h"
#include "platform/kernel/os_heap_checker.h"

namespace ovra {
class IMemoryAllocator;
}

// One element of a path list; an element without node is free.
struct SBtlPathListElem {
    CNPOINT ptPos{-1, -1};    // the element's battle position in millimetres
    CNPOINT ptPoint{-1, -1};  // a second position carried with it: its leg's goal
    SBtlPathNode* psNode = nullptr;
    SBtlPathListElem* psPrev = nullptr;
    SBtlPathListElem* psNext = nullptr;

    // Positions (-1, -1), no node, no links: the element is free again.
    void Clear() { *this = SBtlPathListElem(); }
};

// The elements every path list of a battle takes: 16,384 of them in one block of the allocator.
class CBtlPathListElemPool {
public:
    static constexpr uint32_t kElemNum = 16384;

    CBtlPathListElemPool() = default;
    ~CBtlPathListElemPool() { Destroy(); }
    CBtlPathListElemPool(const CBtlPathListElemPool&) = delete;
    CBtlPathListElemPool& operator=(const CBtlPathListElemPool&) = delete;

    // Takes the block from the allocator, every element free; false without an allocator, when the pool
    // is made already or the block cannot be had. The elements are made (cleared) as GetFreeNode first
    // reaches them.
    bool bCreate(ovra::IMemoryAllocator* allocator);
    // Gives the block back.
    void Destroy();
    bool isCreated() const { return m_pElems != nullptr; }
    // From the cursor on, wrapping, the first free element (the cursor stays on it); null when all are
    // in use. An element counts as used once its node is set. Where the address checker watches the
    // pool, an element is usable from here until its list gives it back (the cursor's element may be
    // one given back: its node is read unchecked).
    QUOR_HEAP_INTERNALS SBtlPathListElem* GetFreeNode()
    {
        // Most often the cursor's element was just taken and the next is the first not made.
        if (m_pElems != nullptr && m_uiCursor + 1 == m_uiMadeNum && m_uiMadeNum < kElemNum &&
            m_pElems[m_uiCursor].psNode != nullptr) {
            m_uiCursor = m_uiMadeNum++;
            plat::HeapCheckerAllow(&m_pElems[m_uiCursor], sizeof(SBtlPathListElem));
            return new (&m_pElems[m_uiCursor]) SBtlPathListElem();
        }
        return psFindFreeNode();
    }
    // The elements in use.
    uint32_t uiGetUsedNum() const;
    // Whether count elements are free (GetFreeNode would give that many before it gives null).
    bool bHasFree(uint32_t count) const;
    // An element a list gives back: cleared, free again (and out of bounds where the address checker
    // watches the pool).
    static void GiveBack(SBtlPathListElem* element)
    {
        element->Clear();
        plat::HeapCheckerForbid(element, sizeof(SBtlPathListElem));
    }

private:
    // GetFreeNode's search over the made elements.
    SBtlPathListElem* psFindFreeNode();

    uint32_t m_uiCursor = 0;
    SBtlPathListElem* m_pElems = nullptr;
    // The elements made so far, the first ones of the block: those past them are free.
    uint32_t m_uiMadeNum = 0;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

// A doubly linked list of path elements from the path finder's pool. An empty list's tail is its head.
class CBtlPathList {
public:
    CBtlPathList() = default;
    // Gives every element back.
    ~CBtlPathList() { ClearAll(); }
    CBtlPathList(const CBtlPathList&) = delete;
    CBtlPathList& operator=(const CBtlPathList&) = delete;

    // Gives every element back to the pool: the list is empty.
    void ClearAll();
    // An element of the pool with its node and point, put in front of the first element or after the
    // tail; null (the list unchanged) when the pool has none.
    SBtlPathListElem* AddAtHead(SBtlPathNode* node, const CNPOINT& point);
    SBtlPathListElem* AddAtTail(SBtlPathNode* node, const CNPOINT& point);
    // The same with the element's position set and its node the position's (clamped to the grid).
    SBtlPathListElem* AddAtHead(const CNPOINT& position, const CNPOINT& point);
    SBtlPathListElem* AddAtTail(const CNPOINT& position, const CNPOINT& point);
    // An element of the pool with its node and point, put right after prev (an element of the list or
    // its head); null (the list unchanged) when the pool has none.
    SBtlPathListElem* AddAfter(SBtlPathListElem* prev, SBtlPathNode* node, const CNPOINT& point);
    // Whether the pool the lists take their elements from has count free elements.
    static bool bPoolHasFree(uint32_t count);
    // The element at a 0-based index (below 0: the first); null for an empty list or an index at or
    // past the count.
    SBtlPathListElem* psGetNodeAt(int32_t index) const;
    // Appends a new element for each element of other, in order, with its node and point (not its
    // position); the last one appended (null for an empty other). When the pool gives out it stops and
    // answers null: the elements appended before stay.
    SBtlPathListElem* MergeAtTail(const CBtlPathList& other);
    // MergeAtTail, true when every element of other was appended.
    bool bMergeWholeAtTail(const CBtlPathList& other);
    // Removes the first element holding node and gives it back; false when none does.
    bool Delete(const SBtlPathNode* node);
    // Removes every element after keep (keep the head: all of them) and gives them back.
    void CutAfter(SBtlPathListElem* keep);

    SBtlPathListElem* psGetFirst() const { return m_Head.psNext; }
    SBtlPathListElem* psGetTail() const { return m_psTail; }
    // The head: the tail of an empty list, and what CutAfter keeps nothing after.
    SBtlPathListElem* psGetHead() { return &m_Head; }
    int32_t nGetCount() const { return m_nCount; }
    bool isEmpty() const { return m_nCount == 0; }

private:
    // An element of the pool with its node and point; null without a node or when the pool has none.
    static SBtlPathListElem* psTake(SBtlPathNode* node, const CNPOINT& point);
    // Links a taken element in after prev.
    SBtlPathListElem* psLinkAfter(SBtlPathListElem* prev, SBtlPathListElem* element);

    SBtlPathListElem m_Head;
    SBtlPathListElem* m_psTail = &m_Head;
    int32_t m_nCount = 0;
};

// The path of a unit or a soldier.
struct SBtlPath {
    // At most this many legs: the way-points and the goal.
    static constexpr int32_t kLegNum = 21;

    CBtlPathList nodes;      // the grid nodes from the start to the last goal; point: the goal of the leg
    CBtlPathList wayPoints;  // per leg: position the goal asked for, point the goal used, node the asked goal's
    SBtlPathListElem* apsLegEnd[kLegNum] = {};  // entry n - 1: the last node element of leg n
    CNPOINT aptLegGoal[kLegNum] = {};           // entry n - 1: the goal leg n asked for
    SBtlPathListElem* psCurrent = nullptr;      // the node element the walker is at
    uint32_t uiReserved = 0;
    CNPOINT ptTarget;         // the goal of the last leg as used
    uint32_t uiPathFlags = 0;  // the path flags of the last bMakePath

    // Empties the path completely: lists, leg ends and goals, current, reserved, target, flags.
    void Clear();
};

// Recently found paths in two rows of 32, each row overwriting its oldest entry. The log holds
// pointers: a logged path is its owner's live path.
class CBtlPathLog {
public:
    static constexpr int32_t kRowNum = 2;
    static constexpr int32_t kEntryNum = 32;

    // Logs path at the row's cursor and moves the cursor on; nothing for a row outside 0..1.
    void AddPathLog(int32_t row, SBtlPath* path);
    // The first logged path of the row with a current element whose node list runs from start to goal:
    // its nodes and way-points are appended to path (way-point positions are not copied), path's
    // current and first leg end become its first node element, the leg goals are copied and the target
    // becomes the centre of goal. False when none is found or the pool gives out.
    bool bFindSamePath(int32_t row, SBtlPath* path, const SBtlPathNode* start, const SBtlPathNode* goal) const;
    // Empties both rows and sets the cursors to 0.
    void Clear();
    SBtlPath* psGetEntry(int32_t row, int32_t n) const;

private:
    SBtlPath* m_apsPath[kRowNum][kEntryNum] = {};
    int32_t m_anCursor[kRowNum] = {};
};
