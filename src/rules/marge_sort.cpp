// The rules' one stable merge sort: sorts byte elements in place with a scratch copy of the left runs.
#include <cstdint>
#include <cstring>
#include <new>

#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"
#include "rules/quorfunc.h"

namespace {

struct SMergeJob {
    uint8_t* pbyArray;
    uint8_t* pbyScratch;
    uint32_t uiSize;
    quorfunc::PFN_MARGE_COMPARE pfnCompare;
    void* pContext;
};

uint8_t* pbyAt(uint8_t* base, uint32_t index, uint32_t size) {
    return base + static_cast<size_t>(index) * size;
}

// Sorts elements lo..hi (both included).
void SortRange(const SMergeJob& job, uint32_t lo, uint32_t hi) {
    if (lo >= hi) {
        return;
    }
    const uint32_t mid = static_cast<uint32_t>((static_cast<uint64_t>(lo) + hi) / 2u);
    SortRange(job, lo, mid);
    SortRange(job, mid + 1u, hi);

    const uint32_t size = job.uiSize;
    const uint32_t leftNum = mid - lo + 1u;
    std::memcpy(job.pbyScratch, pbyAt(job.pbyArray, lo, size), static_cast<size_t>(leftNum) * size);
    uint32_t i = 0;
    uint32_t j = mid + 1u;
    uint32_t k = lo;
    while (i < leftNum) {
        const uint8_t* left = pbyAt(job.pbyScratch, i, size);
        if (j <= hi && job.pfnCompare(job.pContext, left, pbyAt(job.pbyArray, j, size)) > 0) {
            std::memcpy(pbyAt(job.pbyArray, k, size), pbyAt(job.pbyArray, j, size), size);
            ++j;
        } else {
            std::memcpy(pbyAt(job.pbyArray, k, size), left, size);
            ++i;
        }
        ++k;
    }
}

// The scratch block: from the engine system's allocator (the one behind the global operator new,
// with its tag), or from the global operator new itself while no engine system exists.
void* pAllocScratch(uint32_t bytes) {
    if (ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem(); system != nullptr && system->pGetAllocator()) {
        return system->pGetAllocator()->Alloc(bytes, ovra::MakeAllocInfo(ovra::kAllocTagGame));
    }
    return ::operator new(bytes, std::nothrow);
}

void FreeScratch(void* block) {
    if (ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem(); system != nullptr && system->pGetAllocator()) {
        system->pGetAllocator()->Free(block);
        return;
    }
    ::operator delete(block, std::nothrow);
}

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
    void* scratch = pAllocScratch(static_cast<uint32_t>(bytes));
    if (scratch == nullptr) {
        return false;
    }
    const SMergeJob job{static_cast<uint8_t*>(array), static_cast<uint8_t*>(scratch), size, cmp, context};
    SortRange(job, 0, count - 1u);
    FreeScratch(scratch);
    return true;
}

}  // namespace quorfunc
