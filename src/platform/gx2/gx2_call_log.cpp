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

CRingLock s_Lock;
std::vector<SGx2LogEntry> s_Ring;
uint64_t s_ullTotal = 0;

// The ring's next slot, under the lock.
SGx2LogEntry& NextSlot()
{
    SGx2LogEntry& slot = s_Ring.size() < kGx2CallLogCapacity ? s_Ring.emplace_back()
                                                             : s_Ring[s_ullTotal % kGx2CallLogCapacity];
    ++s_ullTotal;
    return slot;
}

// Writes an entry into its slot field by field, under the lock. An entry built aside and copied in
// would be reread in wide loads just after it was stored word by word, which the processor cannot
// forward: every GPU call stalled on it.
void Keep(EGx2Op op, EGx2LogKind kind, const uint64_t* args, uint32_t count)
{
    SGx2LogEntry& slot = NextSlot();
    slot.eOp = op;
    slot.eKind = kind;
    for (uint32_t i = 0; i < kGx2LogArgs; ++i) {
        slot.aullArg[i] = i < count ? args[i] : 0;
    }
}

}  // namespace

void Gx2LogAppend(EGx2Op op, EGx2LogKind kind, const uint64_t* args, uint32_t count)
{
    const std::lock_guard<CRingLock> lock(s_Lock);
    Keep(op, kind, args, count);
}

void Gx2LogAppendPair(EGx2Op op, EGx2LogKind first, EGx2LogKind second, const uint64_t* args, uint32_t count)
{
    const std::lock_guard<CRingLock> lock(s_Lock);
    Keep(op, first, args, count);
    Keep(op, second, args, count);
}

std::vector<SGx2LogEntry> Gx2LogEntries()
{
    const std::lock_guard<CRingLock> lock(s_Lock);
    if (s_Ring.size() < kGx2CallLogCapacity) {
        return s_Ring;
    }
    std::vector<SGx2LogEntry> ordered;
    ordered.reserve(s_Ring.size());
    const size_t start = s_ullTotal % kGx2CallLogCapacity;
    for (size_t i = 0; i < s_Ring.size(); ++i) {
        ordered.push_back(s_Ring[(start + i) % s_Ring.size()]);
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
    for (const SGx2LogEntry& entry : s_Ring) {
        if (entry.eOp == op && entry.eKind == kind) {
            ++count;
        }
    }
    return count;
}

void Gx2LogClear()
{
    const std::lock_guard<CRingLock> lock(s_Lock);
    s_Ring.clear();
    s_ullTotal = 0;
}

}  // namespace plat
