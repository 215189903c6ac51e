// What the address checker is told of the memory that the program's own heaps and pools hand out:
// their headers and free space are out of bounds, a block in use is in bounds for exactly the bytes
// asked. In every other build the calls are empty and the heaps' code is compiled as it stands.
#pragma once
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define QUOR_HEAP_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUOR_HEAP_CHECKER 1
#endif
#endif

#ifdef QUOR_HEAP_CHECKER
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
// A heap's own code reads and writes its headers and free lists, which the checker is told are out
// of bounds: such a function is not checked itself.
#define QUOR_HEAP_INTERNALS __attribute__((no_sanitize("address")))
#else
#define QUOR_HEAP_INTERNALS
#endif

namespace plat {

// True in the builds where the checker watches the heaps.
constexpr bool kHeapChecker =
#ifdef QUOR_HEAP_CHECKER
    true;
#else
    false;
#endif

// HeapCheckerForbid: the size bytes at p become out of bounds (a heap's free space, headers, or a
// block given back). HeapCheckerAllow: they become usable (a block handed out, exactly its asked
// size, or a heap's whole memory given back to its owner).
// HeapCheckerWatchMapping: memory the program maps for its heaps holds blocks the program keeps, and
// their pointers to other blocks; the leak search at the end of a checked run looks through it as
// through the checker's own heap (it does not look into mappings on its own).
// HeapCheckerForgetMapping: a mapping so watched is forgotten before it goes.
// Null or empty ranges are left alone.
#ifdef QUOR_HEAP_CHECKER
inline bool bHeapCheckerRange(const void* p, size_t size) { return p != nullptr && size != 0; }
inline void HeapCheckerForbid(const void* p, size_t size)
{
    if (bHeapCheckerRange(p, size)) {
        __asan_poison_memory_region(p, size);
    }
}
inline void HeapCheckerAllow(const void* p, size_t size)
{
    if (bHeapCheckerRange(p, size)) {
        __asan_unpoison_memory_region(p, size);
    }
}
inline void HeapCheckerWatchMapping(const void* p, size_t size)
{
    if (bHeapCheckerRange(p, size)) {
        __lsan_register_root_region(p, size);
    }
}
inline void HeapCheckerForgetMapping(const void* p, size_t size)
{
    if (bHeapCheckerRange(p, size)) {
        __lsan_unregister_root_region(p, size);
    }
}
#else
inline void HeapCheckerForbid(const void*, size_t) {}
inline void HeapCheckerAllow(const void*, size_t) {}
inline void HeapCheckerWatchMapping(const void*, size_t) {}
inline void HeapCheckerForgetMapping(const void*, size_t) {}
#endif

}  // namespace plat
