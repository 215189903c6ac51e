// The stable merge sort of the event system: keys compared by a function with an order argument,
// two further arrays moved with the keys.
#pragma once

#include <cstdint>
#include <memory>

#include "core/lowlib/sort_check.h"

// Sorts keys top-down; the left half of each merge is copied to work buffers of half the elements
// plus one. compare(order, left, right) true puts the right entry first, so equal keys keep their
// order. Either moved array may be null.
template <class TKey, class TSecond, class TThird>
class CMergeSort {
public:
    using CompareFunc = bool (*)(int, TKey, TKey);

    // Sorts the first count keys and moves the entries of second and third with them; whether any
    // entry moved ahead of another. Counts below 2 return false at once.
    bool bMain(int order, uint32_t count, CompareFunc compare, TKey* keys, TSecond* second, TThird* third) {
        if (count < 2 || keys == nullptr || compare == nullptr) {
            return false;
        }
        const uint32_t half = count / 2 + 1;
        m_pWorkKeys = std::make_unique<TKey[]>(half);
        m_pWorkSecond = second != nullptr ? std::make_unique<TSecond[]>(half) : nullptr;
        m_pWorkThird = third != nullptr ? std::make_unique<TThird[]>(half) : nullptr;
        m_pfnCompare = compare;
        m_nOrder = order;
        m_pKeys = keys;
        m_pSecond = second;
        m_pThird = third;
        m_bMoved = false;
        SortMain(0, count - 1);
        m_pWorkKeys.reset();
        m_pWorkSecond.reset();
        m_pWorkThird.reset();
        return m_bMoved;
    }

private:
    void SortMain(uint32_t lo, uint32_t hi) {
        if (lo >= hi) {
            return;
        }
        const uint32_t mid = lo + (hi - lo) / 2;
        SortMain(lo, mid);
        SortMain(mid + 1, hi);
        const uint32_t leftCount = mid - lo + 1;
        for (uint32_t i = 0; i < leftCount; ++i) {
            Move(m_pWorkKeys.get(), m_pWorkSecond.get(), m_pWorkThird.get(), i, m_pKeys, m_pSecond, m_pThird, lo + i);
        }
        uint32_t left = 0;
        uint32_t right = mid + 1;
        uint32_t out = lo;
        while (left < leftCount && right <= hi) {
            if (m_pfnCompare(m_nOrder, m_pWorkKeys[left], m_pKeys[right])) {
                Move(m_pKeys, m_pSecond, m_pThird, out++, m_pKeys, m_pSecond, m_pThird, right++);
                m_bMoved = true;
            } else {
                Move(m_pKeys, m_pSecond, m_pThird, out++, m_pWorkKeys.get(), m_pWorkSecond.get(), m_pWorkThird.get(),
                     left++);
            }
        }
        while (left < leftCount) {
            Move(m_pKeys, m_pSecond, m_pThird, out++, m_pWorkKeys.get(), m_pWorkSecond.get(), m_pWorkThird.get(),
                 left++);
        }
    }

    static void Move(TKey* keys, TSecond* second, TThird* third, uint32_t to, const TKey* fromKeys,
                     const TSecond* fromSecond, const TThird* fromThird, uint32_t from) {
        keys[to] = fromKeys[from];
        if (second != nullptr) {
            second[to] = fromSecond[from];
        }
        if (third != nullptr) {
            third[to] = fromThird[from];
        }
    }

    std::unique_ptr<TKey[]> m_pWorkKeys;
    std::unique_ptr<TSecond[]> m_pWorkSecond;
    std::unique_ptr<TThird[]> m_pWorkThird;
    CompareFunc m_pfnCompare = nullptr;
    int m_nOrder = 0;
    TKey* m_pKeys = nullptr;
    TSecond* m_pSecond = nullptr;
    TThird* m_pThird = nullptr;
    bool m_bMoved = false;
};

// The container's sort (attribute values, the ids moved with them) and the header list's.
using CContainerMergeSort = CMergeSort<int32_t, int16_t, int32_t>;
using CIdentifyMergeSort = CMergeSort<uint32_t, int32_t, int32_t>;
