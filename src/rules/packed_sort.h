// The stable sort of records that carry their order as packed unsigned keys: short runs sorted by
// insertion, then merged pairwise bottom-up; equal keys keep their order throughout, so the result is
// the one any stable sort by the same keys gives.
#pragma once

#include <cstdint>

namespace quorfunc {

// A record of Words 64-bit key words, the first the most significant, and the position of what it
// stands for.
template <uint32_t Words>
struct TPackedKey {
    uint64_t auKey[Words];
    uint32_t uiIndex;
};

// Whether a's keys are below b's, word by word.
template <uint32_t Words>
constexpr bool bPackedBelow(const TPackedKey<Words>& a, const TPackedKey<Words>& b) {
    for (uint32_t w = 0; w + 1 < Words; ++w) {
        if (a.auKey[w] != b.auKey[w]) {
            return a.auKey[w] < b.auKey[w];
        }
    }
    return a.auKey[Words - 1] < b.auKey[Words - 1];
}

// The length of the runs the insertion sort orders before the merges.
constexpr uint32_t kPackedRun = 16;

namespace packed_detail {

// Sorts n records by insertion: a record moves left past the records whose keys are above its own only.
template <uint32_t Words>
void InsertionSort(TPackedKey<Words>* records, uint32_t n) {
    for (uint32_t i = 1; i < n; ++i) {
        if (!bPackedBelow(records[i], records[i - 1])) {
            continue;
        }
        const TPackedKey<Words> held = records[i];
        uint32_t j = i;
        do {
            records[j] = records[j - 1];
            --j;
        } while (j > 0 && bPackedBelow(held, records[j - 1]));
        records[j] = held;
    }
}

// Merges the sorted runs from[lo, mid) and from[mid, hi) into to[lo, hi), a right record first only
// when its keys are below the left one's.
template <uint32_t Words>
void Merge(const TPackedKey<Words>* from, TPackedKey<Words>* to, uint32_t lo, uint32_t mid, uint32_t hi) {
    uint32_t i = lo;
    uint32_t j = mid;
    uint32_t k = lo;
    while (i < mid && j < hi) {
        to[k++] = bPackedBelow(from[j], from[i]) ? from[j++] : from[i++];
    }
    while (i < mid) {
        to[k++] = from[i++];
    }
    while (j < hi) {
        to[k++] = from[j++];
    }
}

}  // namespace packed_detail

// Sorts the n records stably by their keys. scratch has room for n records; lists of up to kPackedRun
// records do not touch it.
template <uint32_t Words>
void StableSortPacked(TPackedKey<Words>* records, TPackedKey<Words>* scratch, uint32_t n) {
    for (uint32_t lo = 0; lo < n; lo += kPackedRun) {
        packed_detail::InsertionSort(records + lo, n - lo < kPackedRun ? n - lo : kPackedRun);
    }
    TPackedKey<Words>* from = records;
    TPackedKey<Words>* to = scratch;
    for (uint32_t width = kPackedRun; width < n; width *= 2u) {
        for (uint32_t lo = 0; lo < n; lo += 2u * width) {
            const uint32_t mid = n - lo < width ? n : lo + width;
            const uint32_t hi = n - mid < width ? n : mid + width;
            packed_detail::Merge(from, to, lo, mid, hi);
        }
        TPackedKey<Words>* const done = to;
        to = from;
        from = done;
    }
    if (from != records) {
        for (uint32_t i = 0; i < n; ++i) {
            records[i] = from[i];
        }
    }
}

// What turns a key's values into unsigned values whose order is the key's in its direction (see
// uiPackedValue): the sign bit flipped keeps the signed order, every other bit flipped besides turns it
// round.
constexpr uint32_t uiPackedMask(int32_t ascending) { return ascending != 0 ? 0x80000000u : 0x7FFFFFFFu; }

// A key's value as an unsigned value whose order is the key's in its direction.
constexpr uint32_t uiPackedValue(int32_t value, int32_t ascending) {
    return static_cast<uint32_t>(value) ^ uiPackedMask(ascending);
}

}  // namespace quorfunc
