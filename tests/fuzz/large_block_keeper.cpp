// The movie fuzz executable's large blocks: the decoding library's contexts and picture buffers, each
// larger than the address checker's small-block sizes, which the checker maps, faults in and unmaps at
// every decoder's open and close (about 4 MB an input, most of its time). Given back, a block is kept
// for the next request of the same size and alignment. Each is still the checker's own allocation of
// exactly its size, so reads and writes past it are reported; a kept block is poisoned until it is
// handed out again, so a use after it was given back is reported too; a block given back twice aborts.
// A block in use is known here only by a disguised address, so that one the library loses is still a
// leak to the leak checker. Linked into the movie's fuzz executable alone: it takes posix_memalign,
// realloc and free of the whole process over from the checker's (whose are weak) and hands every
// other block on to them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <atomic>

// The checker's poisoning calls themselves: this file is compiled without the checker, where the
// header's macros do nothing.
#include <sanitizer/asan_interface.h>

extern "C" int __interceptor_posix_memalign(void** out, size_t alignment, size_t size);
extern "C" void* __interceptor_realloc(void* memory, size_t size);
extern "C" void __interceptor_free(void* memory);

namespace {

// The checker serves blocks up to this size from its size classes, which it keeps mapped.
constexpr size_t kLargeBlock = size_t{1} << 17;
// Beyond this many bytes kept, kept blocks are given back to the checker, the oldest first.
constexpr size_t kKeptBytes = size_t{64} << 20;
constexpr size_t kSlots = 1024;  // a power of two; blocks beyond it are not kept
constexpr uintptr_t kDisguise = 0x5a5a5a5a5a5a5a5aull;

struct SSlot {
    uintptr_t uiDisguised;  // the block's address, disguised; 0: a free slot
    void* pKept;            // the block while kept (so the leak checker sees it referenced), else null
    size_t uiSize;
    size_t uiAlignment;
    uint64_t ullKeptAt;  // the order in which kept blocks were given back
};

// A spin lock: the checker's own lock functions are not yet there when the first frees come.
class CSpinLock {
public:
    void lock()
    {
        while (m_Flag.test_and_set(std::memory_order_acquire)) {
        }
    }
    void unlock() { m_Flag.clear(std::memory_order_release); }

private:
    std::atomic_flag m_Flag = ATOMIC_FLAG_INIT;
};

// The lock held over the slots, taken and given back by its scope.
class CHold {
public:
    explicit CHold(CSpinLock& lock) : m_Lock(lock) { m_Lock.lock(); }
    ~CHold() { m_Lock.unlock(); }
    CHold(const CHold&) = delete;
    CHold& operator=(const CHold&) = delete;

private:
    CSpinLock& m_Lock;
};

CSpinLock g_Lock;
SSlot g_aSlots[kSlots];
size_t g_uiKept = 0;
uint64_t g_ullGiven = 0;

size_t uiHome(uintptr_t disguised) { return static_cast<size_t>((disguised >> 4) * 0x9e3779b97f4a7c15ull >> 54) & (kSlots - 1); }

// The slot of a block in use or kept; null when it is not one of these.
SSlot* pSlotOf(const void* memory)
{
    const uintptr_t disguised = reinterpret_cast<uintptr_t>(memory) ^ kDisguise;
    for (size_t k = 0, at = uiHome(disguised); k < kSlots; ++k, at = (at + 1) & (kSlots - 1)) {
        if (g_aSlots[at].uiDisguised == disguised) {
            return &g_aSlots[at];
        }
    }
    return nullptr;
}

// A kept block of the size and alignment, taken into use; null when none is kept.
void* pTakeKept(size_t size, size_t alignment)
{
    for (SSlot& slot : g_aSlots) {
        if (slot.pKept != nullptr && slot.uiSize == size && slot.uiAlignment == alignment) {
            void* memory = slot.pKept;
            slot.pKept = nullptr;
            g_uiKept -= size;
            __asan_unpoison_memory_region(memory, size);
            return memory;
        }
    }
    return nullptr;
}

// Takes a new block in use into a slot near its home; false when every slot is taken.
bool bRemember(void* memory, size_t size, size_t alignment)
{
    const uintptr_t disguised = reinterpret_cast<uintptr_t>(memory) ^ kDisguise;
    for (size_t k = 0, at = uiHome(disguised); k < kSlots; ++k, at = (at + 1) & (kSlots - 1)) {
        if (g_aSlots[at].uiDisguised == 0) {
            g_aSlots[at] = SSlot{disguised, nullptr, size, alignment, 0};
            return true;
        }
    }
    return false;
}

// The kept blocks given back to the checker while more than the limit is kept, the oldest first.
// Slots are emptied by moving the later ones of their run back, so that every block stays findable.
void Trim()
{
    while (g_uiKept > kKeptBytes) {
        SSlot* oldest = nullptr;
        for (SSlot& slot : g_aSlots) {
            if (slot.pKept != nullptr && (oldest == nullptr || slot.ullKeptAt < oldest->ullKeptAt)) {
                oldest = &slot;
            }
        }
        if (oldest == nullptr) {
            return;
        }
        void* memory = oldest->pKept;
        g_uiKept -= oldest->uiSize;
        __asan_unpoison_memory_region(memory, oldest->uiSize);
        size_t hole = static_cast<size_t>(oldest - g_aSlots);
        g_aSlots[hole] = SSlot{};
        for (size_t at = (hole + 1) & (kSlots - 1); g_aSlots[at].uiDisguised != 0; at = (at + 1) & (kSlots - 1)) {
            const size_t home = uiHome(g_aSlots[at].uiDisguised);
            // The entry may move into the hole when its home does not lie after the hole in the run.
            const bool movable = hole <= at ? (home <= hole || home > at) : (home <= hole && home > at);
            if (movable) {
                g_aSlots[hole] = g_aSlots[at];
                g_aSlots[at] = SSlot{};
                hole = at;
            }
        }
        __interceptor_free(memory);
    }
}

// Keeps a block in use given back: poisoned, referenced, counted.
void Keep(SSlot* slot, void* memory)
{
    if (slot->pKept != nullptr) {
        std::abort();  // given back twice
    }
    __asan_poison_memory_region(memory, slot->uiSize);
    slot->pKept = memory;
    slot->ullKeptAt = ++g_ullGiven;
    g_uiKept += slot->uiSize;
    Trim();
}

int nAllocateLarge(void** out, size_t alignment, size_t size)
{
    {
        const CHold hold(g_Lock);
        if (void* memory = pTakeKept(size, alignment)) {
            *out = memory;
            return 0;
        }
    }
    const int result = __interceptor_posix_memalign(out, alignment, size);
    if (result == 0) {
        const CHold hold(g_Lock);
        bRemember(*out, size, alignment);
    }
    return result;
}

}  // namespace

extern "C" int posix_memalign(void** out, size_t alignment, size_t size)
{
    if (size < kLargeBlock) {
        return __interceptor_posix_memalign(out, alignment, size);
    }
    return nAllocateLarge(out, alignment, size);
}

extern "C" void free(void* memory)
{
    if (memory == nullptr) {
        return;
    }
    {
        const CHold hold(g_Lock);
        if (SSlot* slot = pSlotOf(memory)) {
            Keep(slot, memory);
            return;
        }
    }
    __interceptor_free(memory);
}

extern "C" void* realloc(void* memory, size_t size)
{
    size_t oldSize = 0;
    size_t alignment = 0;
    {
        const CHold hold(g_Lock);
        SSlot* slot = memory != nullptr ? pSlotOf(memory) : nullptr;
        if (slot != nullptr && slot->pKept != nullptr) {
            std::abort();  // a block given back, used again
        } else if (slot != nullptr) {
            oldSize = slot->uiSize;
            alignment = slot->uiAlignment;
        }
    }
    if (oldSize == 0) {
        return __interceptor_realloc(memory, size);
    }
    void* moved = nullptr;
    if (size >= kLargeBlock ? nAllocateLarge(&moved, alignment, size) != 0
                            : __interceptor_posix_memalign(&moved, alignment, size == 0 ? 1 : size) != 0) {
        return nullptr;
    }
    std::memcpy(moved, memory, oldSize < size ? oldSize : size);
    free(memory);
    return moved;
}
