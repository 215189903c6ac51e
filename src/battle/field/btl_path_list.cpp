// Path lists: the element pool, the lists, the path record and the log of found paths.
#include "battle/field/btl_path_list.h"

#include "battle/field/btl_path_finder.h"
#include "battle/field/cursor_pool_search.h"
#include "core/memory/memory_allocator.h"

namespace btl_path_list {

// Every list takes its elements from the program's path finder's pool, and the nodes of positions
// from its grid.
CBtlPathListElemPool* pPool() { return g_pBtlPathFinder != nullptr ? &g_pBtlPathFinder->rGetPool() : nullptr; }
// Null when there is no path finder; psTake refuses a null node, so an add by position then fails
// with its list unchanged.
SBtlPathNode* psNodeOf(const CNPOINT& position)
{
    return g_pBtlPathFinder != nullptr ? g_pBtlPathFinder->psGetNodeOfMilliMeter(position) : nullptr;
}

// An element added for a position, the position set; null as it came.
SBtlPathListElem* psPlaced(SBtlPathListElem* element, const CNPOINT& position)
{
    // The element is already linked in its list here; only its position is still missing. A failed
    // add passes through as null.
    if (element != nullptr) {
        element->ptPos = position;
    }
    return element;
}

}  // namespace btl_path_list

// Refuses a second call while a block is held, since lists may still link to its elements.
bool CBtlPathListElemPool::bCreate(ovra::IMemoryAllocator* allocator)
{
    if (allocator == nullptr || m_pElems != nullptr) {
        return false;
    }
    void* block = allocator->Alloc(sizeof(SBtlPathListElem) * kElemNum, ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return false;
    }
    // The cast constructs nothing: the block is raw memory. A made count of 0 says so, and the
    // counting loops stop at that number so that they never read an element before GetFreeNode has
    // made it.
    m_pElems = static_cast<SBtlPathListElem*>(block);
    m_uiMadeNum = 0;
    m_pAllocator = allocator;
    // With cursor 0 and made count 0 the short cut in GetFreeNode fails (0 + 1 is not 0), so the
    // first take goes through psFindFreeNode.
    m_uiCursor = 0;
    // The whole block starts out forbidden; GetFreeNode opens elements and GiveBack closes them
    // again, one at a time.
    plat::HeapCheckerForbid(block, sizeof(SBtlPathListElem) * kElemNum);
    return true;
}

// Lists must have given their elements back before this: CutAfter, which their destructor runs,
// still follows links into the block.
void CBtlPathListElemPool::Destroy()
{
    if (m_pElems != nullptr && m_pAllocator != nullptr) {
        // Undoes the forbidding over the full block before the allocator gets the memory back.
        plat::HeapCheckerAllow(m_pElems, sizeof(SBtlPathListElem) * kElemNum);
        m_pAllocator->Free(m_pElems);
    }
    // With the members reset, a second Destroy (the destructor's, say) does nothing, and bCreate
    // can be called again.
    m_pElems = nullptr;
    m_pAllocator = nullptr;
    m_uiCursor = 0;
    m_uiMadeNum = 0;
}

// Reached when GetFreeNode's short cut does not apply: nothing is made yet, the cursor's element
// is free or is not the last one made, or all 16,384 are made.
SBtlPathListElem* CBtlPathListElemPool::psFindFreeNode()
{
    return m_pElems != nullptr ? btl_pool::psFindFree(m_pElems, kElemNum, m_uiCursor, m_uiMadeNum,
                                                      [](const SBtlPathListElem& e) { return e.psNode == nullptr; })
                               : nullptr;
}

// The counts read the free elements too, which the address checker may hold out of bounds.
QUOR_HEAP_INTERNALS uint32_t CBtlPathListElemPool::uiGetUsedNum() const
{
    uint32_t used = 0;
    // The null test in the loop condition makes a pool without a block answer 0. An element taken
    // but without its node yet is not counted.
    for (uint32_t i = 0; m_pElems != nullptr && i < m_uiMadeNum; ++i) {
        used += m_pElems[i].psNode != nullptr ? 1 : 0;
    }
    return used;
}

QUOR_HEAP_INTERNALS bool CBtlPathListElemPool::bHasFree(uint32_t count) const
{
    if (m_pElems == nullptr) {
        return false;
    }
    // The elements not made yet are free, and so are the made ones without node. The count starts at
    // the cursor, where GetFreeNode looks first: the elements from there on are mostly free.
    uint32_t free = kElemNum - m_uiMadeNum;
    // Stops as soon as enough are found. With 100 made and count 20, free starts at 16,284 and no
    // element is read. With none made the loop does not run, so the remainder below never divides
    // by 0.
    for (uint32_t n = 0; n < m_uiMadeNum && free < count; ++n) {
        // Wraps within the made elements: with 16,384 made and the cursor at 16,383, the next one
        // read is element 0.
        const uint32_t i = (m_uiCursor + n) % m_uiMadeNum;
        free += m_pElems[i].psNode == nullptr ? 1 : 0;
    }
    return free >= count;
}

void CBtlPathList::ClearAll() { CutAfter(&m_Head); }

// keep must be an element of this list or its head, as this list's tail and count are changed.
// Pointers that a path holds to the removed elements (psCurrent, apsLegEnd) are not touched.
void CBtlPathList::CutAfter(SBtlPathListElem* keep)
{
    SBtlPathListElem* element = keep->psNext;
    keep->psNext = nullptr;
    m_psTail = keep;
    while (element != nullptr) {
        // Read before GiveBack, which clears the element's links and may put it out of bounds.
        SBtlPathListElem* next = element->psNext;
        CBtlPathListElemPool::GiveBack(element);
        --m_nCount;
        element = next;
    }
    if (keep == &m_Head) {
        m_nCount = 0;
    }
}

SBtlPathListElem* CBtlPathList::psLinkAfter(SBtlPathListElem* prev, SBtlPathListElem* element)
{
    // The first element's psPrev is null, not the head; Delete relies on this and turns null back
    // into the head.
    element->psPrev = prev == &m_Head ? nullptr : prev;
    element->psNext = prev->psNext;
    if (prev->psNext != nullptr) {
        prev->psNext->psPrev = element;
    } else {
        // Nothing followed prev, so the element is the new tail. In an empty list prev is the
        // head, and the same line serves.
        m_psTail = element;
    }
    prev->psNext = element;
    ++m_nCount;
    return element;
}

SBtlPathListElem* CBtlPathList::psTake(SBtlPathNode* node, const CNPOINT& point)
{
    CBtlPathListElemPool* pool = btl_path_list::pPool();
    // A null node is refused before the pool is asked, because an element without a node would
    // still count as free and could be handed out twice.
    SBtlPathListElem* element = pool != nullptr && node != nullptr ? pool->GetFreeNode() : nullptr;
    if (element != nullptr) {
        element->ptPoint = point;
        // Setting the node is what claims the element; the next GetFreeNode must not come before
        // it.
        element->psNode = node;
    }
    return element;
}

SBtlPathListElem* CBtlPathList::AddAtHead(SBtlPathNode* node, const CNPOINT& point)
{
    SBtlPathListElem* element = psTake(node, point);
    return element != nullptr ? psLinkAfter(&m_Head, element) : nullptr;
}

SBtlPathListElem* CBtlPathList::AddAtTail(SBtlPathNode* node, const CNPOINT& point)
{
    SBtlPathListElem* element = psTake(node, point);
    // An empty list's tail is its head, so the first element needs no case of its own.
    return element != nullptr ? psLinkAfter(m_psTail, element) : nullptr;
}

SBtlPathListElem* CBtlPathList::AddAfter(SBtlPathListElem* prev, SBtlPathNode* node, const CNPOINT& point)
{
    // prev is tested before an element is taken; otherwise a claimed element would be left that no
    // list could give back.
    SBtlPathListElem* element = prev != nullptr ? psTake(node, point) : nullptr;
    return element != nullptr ? psLinkAfter(prev, element) : nullptr;
}

// All lists share the pool, so the answer holds only until the next add to any of them. A caller
// filling two lists has to ask for the sum.
bool CBtlPathList::bPoolHasFree(uint32_t count)
{
    const CBtlPathListElemPool* pool = btl_path_list::pPool();
    return pool != nullptr && pool->bHasFree(count);
}

SBtlPathListElem* CBtlPathList::AddAtHead(const CNPOINT& position, const CNPOINT& point)
{
    return btl_path_list::psPlaced(AddAtHead(btl_path_list::psNodeOf(position), point), position);
}

SBtlPathListElem* CBtlPathList::AddAtTail(const CNPOINT& position, const CNPOINT& point)
{
    return btl_path_list::psPlaced(AddAtTail(btl_path_list::psNodeOf(position), point), position);
}

SBtlPathListElem* CBtlPathList::psGetNodeAt(int32_t index) const
{
    if (m_nCount == 0 || index >= m_nCount) {
        return nullptr;
    }
    SBtlPathListElem* element = m_Head.psNext;
    // Walks from the front, so the cost grows with the index: index 2 takes two steps from the
    // first element.
    for (int32_t i = 0; i < index && element != nullptr; ++i) {
        element = element->psNext;
    }
    return element;
}

SBtlPathListElem* CBtlPathList::MergeAtTail(const CBtlPathList& other)
{
    // The count is taken first, so that a list merged into itself is copied once.
    const int32_t count = other.m_nCount;
    const SBtlPathListElem* from = other.m_Head.psNext;
    SBtlPathListElem* last = nullptr;
    // A list of 3 merged into itself ends with 6; without the limit, from would run on into the
    // elements just appended.
    for (int32_t i = 0; i < count && from != nullptr; ++i, from = from->psNext) {
        last = AddAtTail(from->psNode, from->ptPoint);
        if (last == nullptr) {
            return nullptr;
        }
    }
    return last;
}

bool CBtlPathList::bMergeWholeAtTail(const CBtlPathList& other)
{
    const int32_t count = other.m_nCount;
    // MergeAtTail answers null both for an empty other and for an exhausted pool, so success is
    // judged by the growth. Both counts are read beforehand because other may be this list: 3
    // become 6, and 6 - 3 is 3.
    const int32_t before = m_nCount;
    MergeAtTail(other);
    return m_nCount - before == count;
}

bool CBtlPathList::Delete(const SBtlPathNode* node)
{
    for (SBtlPathListElem* element = m_Head.psNext; element != nullptr; element = element->psNext) {
        if (element->psNode != node) {
            continue;
        }
        // A null psPrev means the element is the first, so the head's link is the one to change.
        SBtlPathListElem* prev = element->psPrev != nullptr ? element->psPrev : &m_Head;
        prev->psNext = element->psNext;
        if (element->psNext != nullptr) {
            element->psNext->psPrev = element->psPrev;
        } else {
            m_psTail = prev;
        }
        // Given back only once its neighbours are joined, since this clears the links read above.
        // The return follows at once; later elements with the same node stay.
        CBtlPathListElemPool::GiveBack(element);
        --m_nCount;
        return true;
    }
    return false;
}

// The leg ends and psCurrent point at elements the two lists have just given back, so they must go
// with them. A null psCurrent also makes bFindSamePath pass over this path while it is still
// logged.
void SBtlPath::Clear()
{
    nodes.ClearAll();
    wayPoints.ClearAll();
    for (int32_t i = 0; i < kLegNum; ++i) {
        apsLegEnd[i] = nullptr;
        aptLegGoal[i] = CNPOINT();
    }
    psCurrent = nullptr;
    uiReserved = 0;
    ptTarget = CNPOINT();
    uiPathFlags = 0;
}

void CBtlPathLog::AddPathLog(int32_t row, SBtlPath* path)
{
    if (row < 0 || row >= kRowNum) {
        return;
    }
    m_apsPath[row][m_anCursor[row]] = path;
    // After entry 31 the cursor returns to 0, so a row's 33rd path replaces its first.
    m_anCursor[row] = (m_anCursor[row] + 1) % kEntryNum;
}

bool CBtlPathLog::bFindSamePath(int32_t row, SBtlPath* path, const SBtlPathNode* start,
                                const SBtlPathNode* goal) const
{
    if (row < 0 || row >= kRowNum || path == nullptr || goal == nullptr) {
        return false;
    }
    for (const SBtlPath* logged : m_apsPath[row]) {
        // Tests run in this order because an empty list has no first element to read a node from.
        if (logged == nullptr || logged->psCurrent == nullptr || logged->nodes.isEmpty() ||
            logged->nodes.psGetFirst()->psNode != start || logged->nodes.psGetTail()->psNode != goal) {
            continue;
        }
        // The tails mark where the appending starts; for an empty list that is its head, which
        // CutAfter accepts too.
        SBtlPathListElem* nodesBefore = path->nodes.psGetTail();
        SBtlPathListElem* wayPointsBefore = path->wayPoints.psGetTail();
        if (!path->nodes.bMergeWholeAtTail(logged->nodes) || !path->wayPoints.bMergeWholeAtTail(logged->wayPoints)) {
            // The pool gave out: what this took goes back.
            path->nodes.CutAfter(nodesBefore);
            // If the nodes already failed, no way-point was appended and this cut removes nothing.
            path->wayPoints.CutAfter(wayPointsBefore);
            return false;
        }
        path->psCurrent = path->nodes.psGetFirst();
        for (int32_t i = 0; i < SBtlPath::kLegNum; ++i) {
            // Goals are plain points and can be copied; the logged path's leg ends point at its
            // own elements and are not taken over.
            path->aptLegGoal[i] = logged->aptLegGoal[i];
        }
        path->apsLegEnd[0] = path->nodes.psGetFirst();
        path->ptTarget = CBtlPathFinder::ptNodeCentre(*goal);
        return true;
    }
    return false;
}

void CBtlPathLog::Clear()
{
    for (int32_t row = 0; row < kRowNum; ++row) {
        for (SBtlPath*& entry : m_apsPath[row]) {
            entry = nullptr;
        }
        m_anCursor[row] = 0;
    }
}

SBtlPath* CBtlPathLog::psGetEntry(int32_t row, int32_t n) const
{
    // Null stands for an index out of range as well as for an entry not filled yet.
    return row >= 0 && row < kRowNum && n >= 0 && n < kEntryNum ? m_apsPath[row][n] : nullptr;
}
