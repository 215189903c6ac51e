// The installed basic memory functions of the NEX stand-in.
#include "platform/nex/nex_basic_memory.h"

#include <atomic>
#include <cstdlib>

namespace {

// Keeps the process-wide allocate and release functions in two atomics that start as malloc and
// free. SetBasicMemoryFunctions replaces them, and BasicAlloc and BasicFree load the current one
// at each call, without a lock.
std::atomic<nn::nex::BasicAllocFunction> s_pfnAlloc{&std::malloc};
std::atomic<nn::nex::BasicFreeFunction> s_pfnFree{&std::free};

}  // namespace

namespace nn::nex {

void SetBasicMemoryFunctions(BasicAllocFunction allocate, BasicFreeFunction release)
{
    if (allocate == nullptr || release == nullptr) {
        allocate = &std::malloc;
        release = &std::free;
    }
    s_pfnAlloc.store(allocate, std::memory_order_release);
    s_pfnFree.store(release, std::memory_order_release);
}

BasicAllocFunction GetBasicAllocFunction() { return s_pfnAlloc.load(std::memory_order_acquire); }

BasicFreeFunction GetBasicFreeFunction() { return s_pfnFree.load(std::memory_order_acquire); }

void* BasicAlloc(size_t size) { return s_pfnAlloc.load(std::memory_order_acquire)(size); }

// A block goes to whatever is installed at this moment, so one held across a change reaches the
// new function.
void BasicFree(void* block) { s_pfnFree.load(std::memory_order_acquire)(block); }

}  // namespace nn::nex
