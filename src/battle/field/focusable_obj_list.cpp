// The battle's object lists: adding at the front from the node pool, copying, deleting, searching and
// the stable merge sort by value.
#include "battle/field/focusable_obj_list.h"

#include <climits>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"

namespace {

// Gives a node back to the pool it came from (a node outside the pool's block is only cleared).
void Release(SFocusableObjNode* node)
{
    if (g_pFocusableObjNodePool != nullptr) {
        g_pFocusableObjNodePool->Release(node);
    } else {
        node->Clear();
    }
}

}  // namespace

CFocusableObjList::CFocusableObjList(uint32_t flags) { AddByFlag(flags, 1); }

CFocusableObjList::CFocusableObjList(const CFocusableObjList* other) { Merge(other, 1, 0); }

int32_t CFocusableObjList::nUnitIdOf(const IBtlFocusableObj* obj)
{
    // The type is checked before the cast, since only an object reporting BTL_OBJ_UNIT may be
    // treated as a CUnitFormation.
    if (obj == nullptr || obj->eGetObjType() != BTL_OBJ_UNIT) {
        return -1;
    }
    const int32_t id = static_cast<const CUnitFormation*>(obj)->nGetUnitID();
    // Keeping ids to 0..31 lets callers shift 1u by the result once they have ruled out -1.
    return id >= 0 && id < 32 ? id : -1;
}

void CFocusableObjList::Add(IBtlFocusableObj* obj, int32_t value, int32_t allowDuplicate)
{
    if (obj == nullptr) {
        return;
    }
    // This check walks the whole list, so adding many objects without duplicates costs a search
    // for each.
    if (allowDuplicate == 0 && psSearchObj(obj) != nullptr) {
        return;
    }
    // A missing pool and an exhausted one both end as a null node, so the pool is known to exist
    // once the next test is passed.
    SFocusableObjNode* node = g_pFocusableObjNodePool != nullptr ? g_pFocusableObjNodePool->psGetFreeNode() : nullptr;
    if (node == nullptr) {
        return;
    }
    g_pFocusableObjNodePool->Take(node, obj, value);
    node->pNext = m_Head.pNext;
    m_Head.pNext = node;
    ++m_nCount;
}

void CFocusableObjList::AddByFlag(uint32_t flags, int32_t allowDuplicate)
{
    const CFocusableObjList* all = g_pUnitManager != nullptr ? g_pUnitManager->pcGetListAll() : nullptr;
    for (const SFocusableObjNode* node = all != nullptr ? all->m_Head.pNext : nullptr; node != nullptr;
         node = node->pNext) {
        const int32_t v = node->nValue;
        // The range test must come before the shift, which is undefined for a negative count or
        // one of 32 and more. Flags of 0x5 pick the values 0 and 2.
        if (v >= 0 && v < 32 && (flags & (1u << v)) != 0) {
            Add(node->pObj, v, allowDuplicate);
        }
    }
}

void CFocusableObjList::Merge(const CFocusableObjList* other, int32_t allowDuplicate, uint32_t flags)
{
    if (other == nullptr) {
        return;
    }
    // Add links in front of the nodes still to be walked, so the loop ends even when other is this
    // list.
    for (const SFocusableObjNode* node = other->m_Head.pNext; node != nullptr; node = node->pNext) {
        if (flags != 0) {
            // The filter goes by the object's own id, not by the node's value as in AddByFlag;
            // objects that aren't units give -1 and are dropped.
            const int32_t id = nUnitIdOf(node->pObj);
            if (id < 0 || (flags & (1u << id)) == 0) {
                continue;
            }
        }
        Add(node->pObj, node->nValue, allowDuplicate);
    }
}

void CFocusableObjList::Delete(const IBtlFocusableObj* obj, int32_t value)
{
    // Starting from the embedded head lets the first node be unlinked like any later one.
    SFocusableObjNode* previous = &m_Head;
    while (previous->pNext != nullptr) {
        SFocusableObjNode* node = previous->pNext;
        if (node->pObj == obj && (value == SFocusableObjNode::kValueCleared || node->nValue == value)) {
            // The node is unlinked before it is released, and previous stays put so that the node
            // moving up is tested next; adjacent matches all go.
            previous->pNext = node->pNext;
            Release(node);
            --m_nCount;
        } else {
            previous = node;
        }
    }
}

void CFocusableObjList::Delete(const CFocusableObjList* other)
{
    if (other == nullptr) {
        return;
    }
    // Walking this list while deleting from it would step through nodes already released, so the
    // self case is handled apart.
    if (other == this) {
        ClearAll();
        return;
    }
    for (const SFocusableObjNode* node = other->m_Head.pNext; node != nullptr; node = node->pNext) {
        Delete(node->pObj, SFocusableObjNode::kValueCleared);
    }
}

void CFocusableObjList::ClearAll()
{
    SFocusableObjNode* node = m_Head.pNext;
    while (node != nullptr) {
        // The link is read first because releasing gives the node up.
        SFocusableObjNode* next = node->pNext;
        Release(node);
        node = next;
    }
    m_Head.Clear();
    m_nCount = 0;
}

SFocusableObjNode* CFocusableObjList::psGetNodeAt(int32_t position) const
{
    if (m_nCount <= 0 || m_Head.pNext == nullptr) {
        return nullptr;
    }
    // With 3 nodes, position 2 gives the third, while 7 is clamped to 3 steps and runs off the end
    // to null. A negative position takes no step.
    const int32_t clamped = position < m_nCount ? position : m_nCount;
    SFocusableObjNode* node = m_Head.pNext;
    for (int32_t i = 0; i < clamped && node != nullptr; ++i) {
        node = node->pNext;
    }
    return node;
}

SFocusableObjNode* CFocusableObjList::psSearchObj(const IBtlFocusableObj* obj) const
{
    for (SFocusableObjNode* node = m_Head.pNext; node != nullptr; node = node->pNext) {
        if (node->pObj == obj) {
            return node;
        }
    }
    return nullptr;
}

SFocusableObjNode* CFocusableObjList::psSearchValue(int32_t value) const
{
    // Add puts nodes in front, so among equal values in an unsorted list the latest added is
    // found.
    for (SFocusableObjNode* node = m_Head.pNext; node != nullptr; node = node->pNext) {
        if (node->nValue == value) {
            return node;
        }
    }
    return nullptr;
}

SFocusableObjNode* CFocusableObjList::psSearchExtreme(bool smallest) const
{
    SFocusableObjNode* best = nullptr;
    int32_t bestValue = smallest ? INT32_MAX : INT32_MIN;
    SFocusableObjNode* node = m_Head.pNext;
    for (int32_t i = 0; i < m_nCount && node != nullptr; ++i, node = node->pNext) {
        // The strict comparison keeps the earlier node on a tie: for the values 4, 2, 2 the
        // smallest is the second node.
        if (smallest ? node->nValue < bestValue : node->nValue > bestValue) {
            bestValue = node->nValue;
            best = node;
        }
    }
    return best;
}

SFocusableObjNode* CFocusableObjList::psSearchMinValue() const { return psSearchExtreme(true); }

SFocusableObjNode* CFocusableObjList::psSearchMaxValue() const { return psSearchExtreme(false); }

SFocusableObjNode* CFocusableObjList::MergeSort(int32_t ascending)
{
    // Sorting only relinks nodes, so m_nCount stays right and node pointers held elsewhere stay
    // valid, though their positions may change.
    m_Head.pNext = psExecuteMergeSort(ascending, m_Head.pNext);
    return m_Head.pNext;
}

SFocusableObjNode* CFocusableObjList::psExecuteMergeSort(int32_t ascending, SFocusableObjNode* first)
{
    if (first == nullptr || first->pNext == nullptr) {
        return first;
    }
    // The first part keeps ceil(n / 2) nodes.
    SFocusableObjNode* slow = first;
    // Starting one node ahead splits two nodes into one and one; starting level would leave both
    // in the first part and the recursion would never end. Five nodes split into three and two.
    SFocusableObjNode* fast = first->pNext;
    while (fast != nullptr && fast->pNext != nullptr) {
        fast = fast->pNext->pNext;
        slow = slow->pNext;
    }
    SFocusableObjNode* second = slow->pNext;
    // The cut ends the first part, so the two recursive sorts work on separate chains.
    slow->pNext = nullptr;
    return psMergeList(ascending, psExecuteMergeSort(ascending, first), psExecuteMergeSort(ascending, second));
}

SFocusableObjNode* CFocusableObjList::psMergeList(int32_t ascending, SFocusableObjNode* a, SFocusableObjNode* b)
{
    SFocusableObjNode head;
    SFocusableObjNode* tail = &head;
    while (a != nullptr && b != nullptr) {
        // Ties take from a, the part that came earlier, which keeps the sort stable in both
        // directions. Ascending, 1, 3 and 1, 2 merge as a's 1, b's 1, 2, then 3.
        const bool takeA = ascending != 0 ? a->nValue <= b->nValue : a->nValue >= b->nValue;
        if (takeA) {
            tail->pNext = a;
            a = a->pNext;
        } else {
            tail->pNext = b;
            b = b->pNext;
        }
        tail = tail->pNext;
    }
    // What is left of one chain is already sorted and null-terminated, so it is attached whole.
    tail->pNext = a != nullptr ? a : b;
    return head.pNext;
}

uint32_t CFocusableObjList::unGetUnitIDFlag() const
{
    uint32_t flags = 0;
    for (const SFocusableObjNode* node = m_Head.pNext; node != nullptr; node = node->pNext) {
        const int32_t id = nUnitIdOf(node->pObj);
        if (id >= 0) {
            // A unit listed twice sets the same bit again; ids 0 and 3 give 0x9.
            flags |= 1u << id;
        }
    }
    return flags;
}
