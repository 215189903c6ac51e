// The program's global operator new and delete: blocks of up to 32 bytes from the small-object
// pool, the rest from the engine system's allocator (tag 40), and from the host heap while no engine
// system exists. A release goes back to whichever of the three handed the block out.
#include <cstddef>
#include <cstdint>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>

#include "core/memory/memory_pool.h"
#include "core/system/cafe_system.h"

namespace {

constexpr size_t kSmallPoolBlockSize = 32;

// Engine pools that have served global allocations. A block from a pool whose system is gone (or
// was replaced) may still be released, at shutdown above all: it is then left alone, never handed
// to the host heap.
constexpr int kMaxPoolRanges = 16;

struct SPoolRange {
    uintptr_t start;
    uintptr_t end;
};

std::mutex g_rangeLock;
SPoolRange g_ranges[kMaxPoolRanges];
int g_nRanges = 0;
int g_nNextRange = 0;
std::atomic<uintptr_t> g_lastStart{0};  // start of the range remembered last

bool bInRange(const SPoolRange& range, uintptr_t address) { return address >= range.start && address < range.end; }

void RememberPool(const ovra::CCafeSystem* system)
{
    const uintptr_t start = reinterpret_cast<uintptr_t>(system->pGetOwnPoolStart());
    if (g_lastStart.load(std::memory_order_relaxed) == start) {
        return;
    }
    const SPoolRange range{start, start + system->uiGetOwnPoolSize()};
    std::lock_guard<std::mutex> lock(g_rangeLock);
    g_lastStart.store(start, std::memory_order_relaxed);
    for (int i = 0; i < g_nRanges; ++i) {
        if (g_ranges[i].start == range.start && g_ranges[i].end == range.end) {
            return;
        }
    }
    g_ranges[g_nNextRange] = range;
    g_nNextRange = (g_nNextRange + 1) % kMaxPoolRanges;
    if (g_nRanges < kMaxPoolRanges) {
        ++g_nRanges;
    }
}

bool bInFormerPool(const void* p)
{
    const uintptr_t address = reinterpret_cast<uintptr_t>(p);
    std::lock_guard<std::mutex> lock(g_rangeLock);
    for (int i = 0; i < g_nRanges; ++i) {
        if (bInRange(g_ranges[i], address)) {
            return true;
        }
    }
    return false;
}

// The engine system whose allocator serves global allocations, or null for the host heap.
ovra::CCafeSystem* pEngineSystem()
{
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    return (system != nullptr && system->pGetAllocator() != nullptr) ? system : nullptr;
}

void* pAllocate(size_t size, size_t align)
{
    if (align == 0 && size <= kSmallPoolBlockSize) {
        if (void* p = pCafeAllocFromPool(static_cast<uint32_t>(size))) {
            return p;
        }
    }
    if (ovra::CCafeSystem* system = pEngineSystem()) {
        if (size > UINT32_MAX || align > UINT32_MAX) {
            return nullptr;
        }
        const ovra::S_MEM_ALLOC_INFO info = ovra::MakeAllocInfo(ovra::kAllocTagGame);
        ovra::IMemoryAllocator* allocator = system->pGetAllocator();
        void* p = align == 0 ? allocator->Alloc(static_cast<uint32_t>(size), info)
                             : allocator->Align(static_cast<uint32_t>(size), static_cast<uint32_t>(align), info);
        if (p != nullptr && system->bIsInOwnPool(p)) {
            RememberPool(system);
        }
        return p;
    }
    if (align == 0) {
        return std::malloc(size != 0 ? size : 1);
    }
    if (size > SIZE_MAX - align) {
        return nullptr;
    }
    const size_t rounded = ((size != 0 ? size : 1) + align - 1) & ~(align - 1);
    return std::aligned_alloc(align, rounded);
}

void Release(void* p)
{
    if (bCafeFreeToPool(p) || p == nullptr) {
        return;
    }
    ovra::CCafeSystem* system = pEngineSystem();
    if (system != nullptr && system->bIsInOwnPool(p)) {
        system->pGetAllocator()->Free(p);
        return;
    }
    if (bInFormerPool(p)) {
        return;
    }
    if (system != nullptr && !system->bUsesOwnAllocator()) {
        // A system over an external allocator serves blocks whose range is unknown here.
        system->pGetAllocator()->Free(p);
        return;
    }
    std::free(p);
}

}  // namespace

// The program's operator new answers failure with null, never an exception; the sanitizer must not
// take the null for a broken promise of the plain forms.
#if defined(__clang__)
#define QUOR_NULL_ON_FAILURE __attribute__((no_sanitize("returns-nonnull-attribute")))
#else
#define QUOR_NULL_ON_FAILURE
#endif

QUOR_NULL_ON_FAILURE void* operator new(size_t size) { return pAllocate(size, 0); }
QUOR_NULL_ON_FAILURE void* operator new[](size_t size) { return pAllocate(size, 0); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return pAllocate(size, 0); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return pAllocate(size, 0); }
QUOR_NULL_ON_FAILURE void* operator new(size_t size, std::align_val_t align)
{
    return pAllocate(size, static_cast<size_t>(align));
}
QUOR_NULL_ON_FAILURE void* operator new[](size_t size, std::align_val_t align)
{
    return pAllocate(size, static_cast<size_t>(align));
}
void* operator new(size_t size, std::align_val_t align, const std::nothrow_t&) noexcept
{
    return pAllocate(size, static_cast<size_t>(align));
}
void* operator new[](size_t size, std::align_val_t align, const std::nothrow_t&) noexcept
{
    return pAllocate(size, static_cast<size_t>(align));
}

void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }
