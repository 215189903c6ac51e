// The host's own memory, apart from the program's engine pool: what stands for memory the console
// keeps outside the program's heaps (the GPU's surfaces, the host's caches, a library's internals)
// is taken here, never through the program's global operator new.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// A block of size bytes (at least one) aligned for any object, or null when the host has none.
void* pHostAlloc(size_t size);
// Gives back a block of pHostAlloc; null is ignored.
void HostFree(void* p);

// Gives a host block back: the deleter of a smart pointer over pHostAlloc's memory.
struct SHostFree {
    void operator()(void* p) const { HostFree(p); }
};

// count bytes of host memory as a shared block (its bookkeeping in host memory too), or null.
std::shared_ptr<uint8_t[]> pHostShareBytes(size_t count);

// A container's allocator over host memory.
template <class T>
struct CHostAllocator {
    using value_type = T;
    CHostAllocator() = default;
    template <class U>
    CHostAllocator(const CHostAllocator<U>&) noexcept
    {
    }
    T* allocate(size_t n)
    {
        if (n > SIZE_MAX / sizeof(T)) {
            std::abort();
        }
        void* p = pHostAlloc(n * sizeof(T));
        if (p == nullptr) {
            std::abort();  // a container has no way to report it; the host is out of memory
        }
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t) noexcept { HostFree(p); }
    template <class U>
    bool operator==(const CHostAllocator<U>&) const noexcept
    {
        return true;
    }
};

// A vector over host memory.
template <class T>
using THostVector = std::vector<T, CHostAllocator<T>>;

// A string over host memory.
using THostString = std::basic_string<char, std::char_traits<char>, CHostAllocator<char>>;

// An object made in host memory under a shared owner (its count and deleter there too).
template <class T, class... TArgs>
std::shared_ptr<T> pHostShare(TArgs&&... args)
{
    return std::allocate_shared<T>(CHostAllocator<T>(), std::forward<TArgs>(args)...);
}

}  // namespace plat
