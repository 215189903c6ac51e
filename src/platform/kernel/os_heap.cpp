// The platform's default heap over the host: aligned blocks from the C heap, and very large blocks
// reserved with mmap so that their pages are committed only when touched.
#include "platform/kernel/os_heap.h"

#include <cstdlib>
#include <pthread.h>
#include <sys/mman.h>

#include "platform/kernel/os_heap_checker.h"

namespace plat {

namespace {

// Blocks at least this large are mapped rather than taken from the C heap.
constexpr uint32_t kMapThreshold = 16u << 20;
constexpr int kMaxMapped = 16;

struct SMapped {
    void* p;
    size_t size;
};

pthread_mutex_t g_mapLock = PTHREAD_MUTEX_INITIALIZER;
SMapped g_mapped[kMaxMapped];

bool bRecordMapping(void* p, size_t size)
{
    pthread_mutex_lock(&g_mapLock);
    bool bDone = false;
    for (SMapped& m : g_mapped) {
        if (m.p == nullptr) {
            m = SMapped{p, size};
            bDone = true;
            break;
        }
    }
    pthread_mutex_unlock(&g_mapLock);
    return bDone;
}

// Removes the mapping record of p; its size, or 0 when p was not mapped.
size_t TakeMapping(void* p)
{
    pthread_mutex_lock(&g_mapLock);
    size_t size = 0;
    for (SMapped& m : g_mapped) {
        if (m.p == p) {
            size = m.size;
            m = SMapped{nullptr, 0};
            break;
        }
    }
    pthread_mutex_unlock(&g_mapLock);
    return size;
}

}  // namespace

void* pHeapAllocAligned(uint32_t size, uint32_t align)
{
    if (align < sizeof(void*)) {
        align = sizeof(void*);
    }
    if ((align & (align - 1)) != 0) {
        return nullptr;
    }
    if (size >= kMapThreshold && align <= 4096) {
        void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                       -1, 0);
        if (p == MAP_FAILED) {
            return nullptr;
        }
        if (!bRecordMapping(p, size)) {
            munmap(p, size);
            return nullptr;
        }
        HeapCheckerWatchMapping(p, size);
        return p;
    }
    void* p = nullptr;
    if (posix_memalign(&p, align, size == 0 ? 1 : size) != 0) {
        return nullptr;
    }
    return p;
}

void HeapFree(void* p)
{
    if (p == nullptr) {
        return;
    }
    const size_t mapped = TakeMapping(p);
    if (mapped != 0) {
        HeapCheckerForgetMapping(p, mapped);
        munmap(p, mapped);
    } else {
        std::free(p);
    }
}

}  // namespace plat
