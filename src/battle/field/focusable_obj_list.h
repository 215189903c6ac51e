// A list of battle-field objects with a value each, its nodes taken from the battle's node pool: the
// unit manager's lists of units, a unit's enemies and targets, the AI's and the UI's selections.
// Nodes are added at the front; searches, deletes and the stable merge sort by value walk from it.
#pragma once

#include <cstdint>

#include "battle/field/focusable_obj_node_pool.h"

class CFocusableObjList {
public:
    // An empty list.
    CFocusableObjList() = default;
    // The units in use whose unit id has its bit set in flags (AddByFlag(flags, 1)).
    explicit CFocusableObjList(uint32_t flags);
    // A copy of other's nodes (Merge(other, 1, 0)): its order reversed.
    explicit CFocusableObjList(const CFocusableObjList* other);
    // Gives every node back (ClearAll); an empty list has none to give.
    ~CFocusableObjList()
    {
        if (m_Head.pNext != nullptr) {
            ClearAll();
        }
    }
    CFocusableObjList(const CFocusableObjList&) = delete;
    CFocusableObjList& operator=(const CFocusableObjList&) = delete;

    // Links a node holding obj and value in front of the first one. Nothing for a null object, for an
    // object already listed (whatever its value) unless allowDuplicate, or when the pool is exhausted.
    void Add(IBtlFocusableObj* obj, int32_t value, int32_t allowDuplicate);
    // Adds, from the unit manager's list of the units in use, each node whose value v (the unit id) is
    // below 32 with bit v set in flags, with its value.
    void AddByFlag(uint32_t flags, int32_t allowDuplicate);
    // Adds other's nodes in its order (so reversed here); with flags non-zero only units whose unit
    // id has its bit set in flags.
    void Merge(const CFocusableObjList* other, int32_t allowDuplicate, uint32_t flags);
    // Removes every node holding obj with value (any value for -2).
    void Delete(const IBtlFocusableObj* obj, int32_t value);
    // Removes every object listed in other, with all its values.
    void Delete(const CFocusableObjList* other);
    // Gives every node back to the pool: the list is empty.
    void ClearAll();

    int32_t nGetCount() const { return m_nCount; }
    // The node at 0-based position: the first for a position of 0 or less, null from count on and
    // for an empty list.
    SFocusableObjNode* psGetNodeAt(int32_t position) const;
    // The first node holding the object / the value; null when none.
    SFocusableObjNode* psSearchObj(const IBtlFocusableObj* obj) const;
    SFocusableObjNode* psSearchValue(int32_t value) const;
    // The first node of the smallest (largest) value; null for an empty list, and when every value is
    // the largest (smallest) 32-bit value.
    SFocusableObjNode* psSearchMinValue() const;
    SFocusableObjNode* psSearchMaxValue() const;
    // Sorts the nodes by value (signed), stably, relinking them; ascending when non-zero. The new first
    // node.
    SFocusableObjNode* MergeSort(int32_t ascending);
    // The set of the unit ids 0..31 of the units listed (other objects add nothing).
    uint32_t unGetUnitIDFlag() const;

private:
    // The first node of the smallest (smallest set) or the largest value; null when none passes the
    // 32-bit bound it starts from.
    SFocusableObjNode* psSearchExtreme(bool smallest) const;
    static SFocusableObjNode* psExecuteMergeSort(int32_t ascending, SFocusableObjNode* first);
    static SFocusableObjNode* psMergeList(int32_t ascending, SFocusableObjNode* a, SFocusableObjNode* b);
    // The unit id of a listed unit; -1 for any other object.
    static int32_t nUnitIdOf(const IBtlFocusableObj* obj);

    SFocusableObjNode m_Head;
    int32_t m_nCount = 0;
};
