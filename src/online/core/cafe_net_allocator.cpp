// The card-data keeper's other player's name and the online library's allocator.
#include <cstdio>
#include <new>

#include "core/memory/memory_allocator_if.h"
#include "core/system/safe_memory_allocator.h"
#include "online/core/cafe_net.h"
#include "platform/kernel/os_heap.h"

namespace {
// Keeps a terminated copy of the opponent's name and owns the one allocator that the online caches
// draw from. The allocator object lives in a static byte array and manages a separate 3 MiB heap
// block. Its pointer is set only after Init succeeds, so non-null means ready for use.
constexpr uint32_t kEnemyNameBytes = 17;
char s_szEnemyName[kEnemyNameBytes] = {};
}  // namespace

const char* CCafeNet::strGetEnemyName() { return s_szEnemyName; }

void CCafeNet::SetEnemyName(const char* name)
{
    // snprintf cuts and terminates: of a 20-byte name the first 16 bytes stay.
    std::snprintf(s_szEnemyName, sizeof(s_szEnemyName), "%s", name != nullptr ? name : "");
}

namespace {

constexpr uint32_t kNuroNexAllocatorBytes = 0x300000;
constexpr uint32_t kNuroNexAllocatorAlign = 64;
ovra::CSafeMemoryAllocator* s_pNuroNexAllocator = nullptr;
void* s_pNuroNexMemory = nullptr;
alignas(ovra::CSafeMemoryAllocator) unsigned char s_abyNuroNexAllocator[sizeof(ovra::CSafeMemoryAllocator)];

}  // namespace

ovra::CSafeMemoryAllocator* CCafeNet::pCreateNuroNexAllocator()
{
    if (s_pNuroNexAllocator != nullptr) {
        return s_pNuroNexAllocator;
    }
    s_pNuroNexMemory = plat::pHeapAllocAligned(kNuroNexAllocatorBytes, kNuroNexAllocatorAlign);
    if (s_pNuroNexMemory == nullptr) {
        return nullptr;
    }
    auto* allocator = new (s_abyNuroNexAllocator) ovra::CSafeMemoryAllocator();
    // A failed Init undoes both steps, so a later call can start again from nothing.
    if (!allocator->Init(s_pNuroNexMemory, kNuroNexAllocatorBytes, 4, 4, 16)) {
        allocator->~CSafeMemoryAllocator();
        plat::HeapFree(s_pNuroNexMemory);
        s_pNuroNexMemory = nullptr;
        return nullptr;
    }
    s_pNuroNexAllocator = allocator;
    return allocator;
}

void CCafeNet::DestroyNuroNexAllocator()
{
    if (s_pNuroNexAllocator == nullptr) {
        return;
    }
    // The order matters: the allocator ends before its heap block is freed. Anything taken from it
    // must be released earlier, as CCafeNet::Term does for the caches.
    s_pNuroNexAllocator->Term();
    s_pNuroNexAllocator->~CSafeMemoryAllocator();
    s_pNuroNexAllocator = nullptr;
    plat::HeapFree(s_pNuroNexMemory);
    s_pNuroNexMemory = nullptr;
}

ovra::CSafeMemoryAllocator* CCafeNet::pGetNuroNexAllocator() { return s_pNuroNexAllocator; }
