// Engine system bring-up over the engine pool and the carving of the game's fixed heaps.
#include "shell/startup_memory.h"

#include <algorithm>

#include "core/memory/memory_pool.h"
#include "ui/framework/cafe_pad_manager.h"

namespace {

// Heap sizes, in carving order; the first is the graphics device's.
constexpr uint32_t kGlobalHeapSizes[GLOBAL_HEAP_COUNT] = {
    0x11400000,  // graphics
    0x40000,     // resource manager
    0x300000,    // archives
    0x2600000,   // general work
    0x40000,     // UI parts
    0x100000,    // link files
    0x1000,      // background loader: its three full-screen still surfaces' objects
    0x8000,      // loading screen
    0x10A0070,   // scenes and modes
    0x700000,    // effects
    0xB200000,   // movies
    0x2200000,   // sound
    0x400000,    // voices
    0x27D000,    // sound effects
    0x100000,    // image cache
    0x40000,     // events
    0x40000,     // reserved A
    0x200000,    // online
    0x180000,    // messages
    0x40000,     // reserved B
    0xA00000,    // fonts
    0x10000,     // message window
    0x80000,     // network requests
};

constexpr uint64_t SumOfHeapSizes()
{
    uint64_t sum = 0;
    for (uint32_t size : kGlobalHeapSizes) {
        sum += size;
    }
    return sum;
}
static_assert(SumOfHeapSizes() < 0x33200000u, "the fixed heaps must fit in the engine pool");

// Every heap: 16-byte alignment, classes of 16-byte steps, 16 classes.
constexpr int kAlignShift = 4;
constexpr int kClassShift = 4;
constexpr int kClassCount = 16;

// File system start-up words of the program.
constexpr uint32_t kFsFlags = 0x70016;
constexpr int32_t kFsFileCount = 24;
constexpr int32_t kFsMountCount = 0;
constexpr uint32_t kFsThreadPriority = 16;
constexpr int32_t kFsRamCacheSize = 0;
constexpr uint32_t kFsThreadAttribute = 4;

ovra::CSafeMemoryAllocator g_GlobalHeaps[GLOBAL_HEAP_COUNT];
void* g_pGlobalHeapBlocks[GLOBAL_HEAP_COUNT];

void* g_pOVRAPool = nullptr;
uint32_t g_uiOVRAPoolSize = 0;

// Tests may divide the engine pool and the large heaps; the smaller heaps keep their sizes.
constexpr uint32_t kScaledHeapMin = 16u << 20;
constexpr uint32_t kHeapSizeAlign = 16;
uint32_t g_uiMemoryDivisor = 1;

bool bValidHeap(EGlobalHeap heap) { return heap >= 0 && heap < GLOBAL_HEAP_COUNT; }

// The graphics device's reset at 720p takes about 40 MiB of its heap (back buffers, depth buffer,
// display lists, the 2-D ring, scan buffers), and a run that reaches the strategy screen with the
// error viewer up about 50 MiB in all: a divided graphics heap keeps at least 64 MiB. With less, the
// screen's picture of a later run in the same process could not be made, and its fade never ended.
constexpr uint32_t kScaledGraphicsHeapMin = 64u << 20;

uint32_t ScaledHeapSize(int32_t heap)
{
    const uint32_t size = kGlobalHeapSizes[heap];
    if (g_uiMemoryDivisor <= 1 || size < kScaledHeapMin) {
        return size;
    }
    const uint32_t scaled = (size / g_uiMemoryDivisor + kHeapSizeAlign - 1) & ~(kHeapSizeAlign - 1);
    return heap == GLOBAL_HEAP_GRAPHICS ? std::max(scaled, std::min(size, kScaledGraphicsHeapMin)) : scaled;
}

}  // namespace

ovra::CCafeSystem* pInitOVRASystemForCafe(void* pool)
{
    const ovra::S_PD_FS_INIT_PARAMS fsParams(kFsFlags, kFsFileCount, kFsMountCount, kFsThreadPriority,
                                             kFsRamCacheSize, kFsThreadAttribute);
    const ovra::S_PD_SYS_INIT_PARAMS params(fsParams, nullptr);
    g_pOVRAPool = pool;
    g_uiOVRAPoolSize = GetStartupPoolSize();
    ovra::CCafeSystem* system = ovra::CCafeSystem::CreateSystem(pool, g_uiOVRAPoolSize, &params);
    if (system == nullptr) {
        return nullptr;
    }
    if (ovra::CCafeFileSystem* fileSystem = system->pGetFileSystem()) {
        fileSystem->SetCurrentDirectory("/vol/content");
    }
    CCafePadManager::bInitInstance();
    return system;
}

void InitGrobalMemories()
{
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    if (system == nullptr) {
        return;
    }
    ovra::IMemoryAllocator* allocator = system->pGetAllocator();
    for (int32_t i = 0; i < GLOBAL_HEAP_COUNT; ++i) {
        const uint32_t size = ScaledHeapSize(i);
        void* block = allocator->Alloc(size, ovra::MakeAllocInfo(ovra::kAllocTagGame));
        g_pGlobalHeapBlocks[i] = block;
        if (block != nullptr) {
            g_GlobalHeaps[i].Init(block, size, kAlignShift, kClassShift, kClassCount);
        } else {
            g_GlobalHeaps[i].Term();  // never left over a block of an earlier system
        }
    }
}

void TermOVRASystemForCafe()
{
    CCafePadManager::TermInstance();
    // The global heaps live in the system's memory: whatever is left of them ends with it, so no
    // later user finds a heap over memory that is gone.
    for (int32_t i = 0; i < GLOBAL_HEAP_COUNT; ++i) {
        g_GlobalHeaps[i].Term();
        g_pGlobalHeapBlocks[i] = nullptr;
    }
    ovra::bReleaseResource(ovra::CCafeSystem::pGetSystem());
    g_pOVRAPool = nullptr;
    g_uiOVRAPoolSize = 0;
}

void* pGetOVRAPoolPtrInfo() { return g_pOVRAPool; }

uint32_t GetOVRAPoolSizeInfo() { return g_uiOVRAPoolSize; }

ovra::CSafeMemoryAllocator* pGetGlobalHeap(EGlobalHeap heap)
{
    return bValidHeap(heap) ? &g_GlobalHeaps[heap] : nullptr;
}

void* pGetGlobalHeapBlock(EGlobalHeap heap) { return bValidHeap(heap) ? g_pGlobalHeapBlocks[heap] : nullptr; }

uint32_t GetGlobalHeapSize(EGlobalHeap heap) { return bValidHeap(heap) ? ScaledHeapSize(heap) : 0; }

void FreeGlobalHeap(EGlobalHeap heap)
{
    if (!bValidHeap(heap) || g_pGlobalHeapBlocks[heap] == nullptr) {
        return;
    }
    g_GlobalHeaps[heap].Term();
    if (ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem()) {
        system->pGetAllocator()->Free(g_pGlobalHeapBlocks[heap]);
    }
    g_pGlobalHeapBlocks[heap] = nullptr;
}

uint32_t GetStartupPoolSize()
{
    if (g_uiMemoryDivisor <= 1) {
        return GetOVRAPoolSize();
    }
    // The heaps as carved, and the engine system's own share divided like the large heaps.
    uint64_t heaps = 0;
    for (int32_t i = 0; i < GLOBAL_HEAP_COUNT; ++i) {
        heaps += ScaledHeapSize(i);
    }
    const uint64_t engineShare = (GetOVRAPoolSize() - SumOfHeapSizes()) / g_uiMemoryDivisor;
    return static_cast<uint32_t>(heaps + engineShare);
}

void SetStartupMemoryDivisor(uint32_t divisor) { g_uiMemoryDivisor = divisor > 0 ? divisor : 1; }
