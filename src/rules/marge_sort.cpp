// The rules' one stable merge sort over byte elements of any size, and the scratch of its left runs.
#include <cstdint>
#include <cstring>
#include <new>

#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"
#include "rules/marge_sort.h"
#include "rules/quorfunc.h"

namespace {

// Elements of a size known at run time, copied byte by byte; the comparison goes through the
// caller's function with its context.
struct SByteView {
    uint8_t* pbyArray;
    uint8_t* pbyScratch;
    uint32_t uiSize;

    uint8_t* pbyAt(uint8_t* base, uint32_t index) const { return base + static_cast<size_t>(index) * uiSize; }
    const void* At(uint32_t i) const { return pbyAt(pbyArray, i); }
    const void* Scratch(uint32_t i) const { return pbyAt(pbyScratch, i); }
    void Move(uint32_t k, uint32_t j) const { std::memcpy(pbyAt(pbyArray, k), pbyAt(pbyArray, j), uiSize); }
    void FromScratch(uint32_t k, uint32_t i) const { std::memcpy(pbyAt(pbyArray, k), pbyAt(pbyScratch, i), uiSize); }
    void CopyToScratch(uint32_t lo, uint32_t n) const {
        std::memcpy(pbyScratch, pbyAt(pbyArray, lo), static_cast<size_t>(n) * uiSize);
    }
    // Through the scratch, which holds a left run at least as long as one element.
    void Swap(uint32_t a, uint32_t b) const {
        std::memcpy(pbyScratch, pbyAt(pbyArray, a), uiSize);
        Move(a, b);
        FromScratch(b, 0);
    }
};

}  // namespace

namespace quorfunc {

bool MargeSort(void* array, uint32_t count, uint32_t size, PFN_MARGE_COMPARE cmp, void* context) {
    const uint64_t bytes = static_cast<uint64_t>(count) * size;
    if (bytes == 0) {
        return true;
    }
    if (array == nullptr || cmp == nullptr || bytes > UINT32_MAX) {
        return false;
    }
    void* scratch = pAllocMargeScratch(static_cast<uint32_t>(bytes));
    if (scratch == nullptr) {
        return false;
    }
    const SByteView view{static_cast<uint8_t*>(array), static_cast<uint8_t*>(scratch), size};
    const auto compare = [cmp, context](const void* left, const void* right) { return cmp(context, left, right); };
    marge_detail::SortRange(view, compare, 0, count - 1u);
    FreeMargeScratch(scratch);
    return true;
}

void* pAllocMargeScratch(uint32_t bytes) {
    if (ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem(); system != nullptr && system->pGetAllocator()) {
        return system->pGetAllocator()->Alloc(bytes, ovra::MakeAllocInfo(ovra::kAllocTagGame));
    }
    return ::operator new(bytes, std::nothrow);
}

void FreeMargeScratch(void* block) {
    if (ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem(); system != nullptr && system->pGetAllocator()) {
        system->pGetAllocator()->Free(block);
        return;
    }
    ::operator delete(block, std::nothrow);
}

}  // namespace quorfunc
