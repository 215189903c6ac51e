// The call log: a ring of the latest entries under a lock.
#include "platform/gx2/gx2_call_log.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace plat {

namespace {

// The ring's lock. Every GPU call takes it, for a few stores at a time and nearly always on one
// thread, so a waiter yields rather than sleeps and the release is a plain store.
class CRingLock {
public:
    void lock()
    {
        while (m_bHeld.exchange(true, std::memory_order_acquire)) {
            std::this_thread::yield();
        }
    }
    void unlock() { m_bHeld.store(false, std::memory_order_release); }

private:
    std::atomic<bool> m_bHeld{false};
};

static_assert((kGx2CallLogCapacity & (kGx2CallLogCapacity - 1)) == 0, "the ring wraps by a mask");

CRingLock s_Lock;
// Set by the first clearing; read without the lock by every call, so that a log nobody asked for
// costs no lock and no store.
std::atomic<bool> s_bRecording{false};
// Entry n goes to slot n % capacity (the slots' pages are the system's until first written).
SGx2LogEntry s_aRing[kGx2CallLogCapacity];
uint64_t s_ullTotal = 0;

// The entries kept: the first ones, until the ring is full.
size_t uiKept() { return s_ullTotal < kGx2CallLogCapacity ? static_cast<size_t>(s_ullTotal) : kGx2CallLogCapacity; }

// Slots ahead of the one written whose lines are asked for in advance: the calls come between other
// work, too far apart for the processor to see a stream, and each would wait for its slot's line.
constexpr uint64_t kPrefetchSlots = 16;

// The ring's next slot, under the lock.
SGx2LogEntry& NextSlot()
{
    __builtin_prefetch(&s_aRing[(s_ullTotal + kPrefetchSlots) & (kGx2CallLogCapacity - 1)], 1);
    return s_aRing[s_ullTotal++ & (kGx2CallLogCapacity - 1)];
}

// Writes an entry into its slot field by field, under the lock. An entry built aside and copied in
// would be reread in wide loads just after it was stored word by word, which the processor cannot
// forward: every GPU call stalled on it.
void Keep(EGx2Op op, EGx2LogKind kind, const uint64_t* args, uint32_t count)
{
    SGx2LogEntry& slot = NextSlot();
    slot.eOp = op;
    slot.eKind = kind;
    static_assert(kGx2LogArgs == 4);
    slot.aullArg[0] = count > 0 ? args[0] : 0;
    slot.aullArg[1] = count > 1 ? args[1] : 0;
    slot.aullArg[2] = count > 2 ? args[2] : 0;
    slot.aullArg[3] = count > 3 ? args[3] : 0;
}

}  // namespace

void Gx2LogAppend(EGx2Op op, EGx2LogKind kind, const uint64_t* args, uint32_t count)
{
    if (!s_bRecording.load(std::memory_order_relaxed)) {
        return;
    }
    const std::lock_guard<CRingLock> lock(s_Lock);
    Keep(op, kind, args, count);
}

void Gx2LogAppendPair(EGx2Op op, EGx2LogKind first, EGx2LogKind second, const uint64_t* args, uint32_t count)
{
    if (!s_bRecording.load(std::memory_order_relaxed)) {
        return;
    }
    const std::lock_guard<CRingLock> lock(s_Lock);
    Keep(op, first, args, count);
    Keep(op, second, args, count);
}

bool bGx2LogRecording() { return s_bRecording.load(std::memory_order_relaxed); }

std::vector<SGx2LogEntry> Gx2LogEntries()
{
    const std::lock_guard<CRingLock> lock(s_Lock);
    const size_t kept = uiKept();
    std::vector<SGx2LogEntry> ordered;
    ordered.reserve(kept);
    // The oldest kept entry is the first one until the ring wraps, then the one the next overwrites.
    const size_t start = kept < kGx2CallLogCapacity ? 0 : static_cast<size_t>(s_ullTotal % kGx2CallLogCapacity);
    for (size_t i = 0; i < kept; ++i) {
        ordered.push_back(s_aRing[(start + i) % kGx2CallLogCapacity]);
    }
    return ordered;
}

uint64_t ullGx2LogTotal()
{
    const std::lock_guard<CRingLock> lock(s_Lock);
    return s_ullTotal;
}

uint32_t uiGx2LogCount(EGx2Op op, EGx2LogKind kind)
{
    const std::lock_guard<CRingLock> lock(s_Lock);
    uint32_t count = 0;
    const size_t kept = uiKept();
    for (size_t i = 0; i < kept; ++i) {
        count += s_aRing[i].eOp == op && s_aRing[i].eKind == kind ? 1u : 0u;
    }
    return count;
}

void Gx2LogClear()
{
    const std::lock_guard<CRingLock> lock(s_Lock);
    s_ullTotal = 0;  // the slots stay, to be written again
    s_bRecording.store(true, std::memory_order_relaxed);
}

}  // namespace plat
