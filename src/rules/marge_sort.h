// The rules' stable merge sort as a template over a view of the elements, shared by the byte sort
// (MargeSort, quorfunc.h) and the sorts of one element type, which compare through a typed functor
// and copy whole elements; and the scratch block both take their left runs' copies from.
#pragma once

#include <cstdint>

namespace quorfunc {

// A scratch block of bytes from the engine system's allocator (with its tag), or from the global
// operator new while no engine system exists; null when none can be had.
void* pAllocMargeScratch(uint32_t bytes);
void FreeMargeScratch(void* block);

namespace marge_detail {

// Sorts elements lo..hi (both included) of the view: both halves first, then the left half copied to
// the scratch and merged back, an element of the right half taken first only when the left one
// compares above it. The view gives At(i) and Scratch(i) (what the comparison reads), Move(k, j)
// (element j to place k), FromScratch(k, i), CopyToScratch(lo, n) and Swap(a, b).
template <class View, class Compare>
void SortRange(const View& view, const Compare& compare, uint32_t lo, uint32_t hi) {
    if (lo >= hi) {
        return;
    }
    // Two elements: their merge is one comparison and, when the left compares above, a swap.
    if (hi - lo == 1u) {
        if (compare(view.At(lo), view.At(hi)) > 0) {
            view.Swap(lo, hi);
        }
        return;
    }
    const uint32_t mid = static_cast<uint32_t>((static_cast<uint64_t>(lo) + hi) / 2u);
    SortRange(view, compare, lo, mid);
    SortRange(view, compare, mid + 1u, hi);
    const uint32_t leftNum = mid - lo + 1u;
    view.CopyToScratch(lo, leftNum);
    uint32_t i = 0;
    uint32_t j = mid + 1u;
    uint32_t k = lo;
    while (i < leftNum) {
        if (j <= hi && compare(view.Scratch(i), view.At(j)) > 0) {
            view.Move(k, j);
            ++j;
        } else {
            view.FromScratch(k, i);
            ++i;
        }
        ++k;
    }
}

// Elements of one type, copied whole.
template <class T>
struct STypedView {
    T* pArray;
    T* pScratch;

    const T* At(uint32_t i) const { return &pArray[i]; }
    const T* Scratch(uint32_t i) const { return &pScratch[i]; }
    void Move(uint32_t k, uint32_t j) const { pArray[k] = pArray[j]; }
    void FromScratch(uint32_t k, uint32_t i) const { pArray[k] = pScratch[i]; }
    void Swap(uint32_t a, uint32_t b) const {
        const T held = pArray[a];
        pArray[a] = pArray[b];
        pArray[b] = held;
    }
    void CopyToScratch(uint32_t lo, uint32_t n) const
    {
        for (uint32_t i = 0; i < n; ++i) {
            pScratch[i] = pArray[lo + i];
        }
    }
};

}  // namespace marge_detail

// The stable merge sort of MargeSort over count elements of type T, compare(const T* left, const T*
// right) above 0 putting left after right; false, with the order left as it was, when no scratch can
// be had. The elements are copied as plain values.
template <class T, class Compare>
bool bMargeSortTyped(T* array, uint32_t count, const Compare& compare) {
    if (count == 0) {
        return true;
    }
    if (array == nullptr || static_cast<uint64_t>(count) * sizeof(T) > UINT32_MAX) {
        return false;
    }
    void* scratch = pAllocMargeScratch(static_cast<uint32_t>(count * sizeof(T)));
    if (scratch == nullptr) {
        return false;
    }
    marge_detail::SortRange(marge_detail::STypedView<T>{array, static_cast<T*>(scratch)}, compare, 0, count - 1u);
    FreeMargeScratch(scratch);
    return true;
}

}  // namespace quorfunc
