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

SGx2LogEntry Entry(EGx2Op op, EGx2LogKind kind, const uint64_t* args, uint32_t count)
{
    SGx2LogEntry entry = {op, kind, {}};
    for (uint32_t i = 0; i < count && i < kGx2LogArgs; ++i) {
        entry.aullArg[i] = args[i];
    }
    return entry;
}

// Under the lock.
void Keep(const SGx2LogEntry& entry)
{
    if (s_Ring.size() < kGx2CallLogCapacity) {
        s_Ring.push_back(entry);
    } else {
        s_Ring[s_ullTotal % kGx2CallLogCapacity] = entry;
    }
    ++s_ullTotal;
}

}  // namespace

void Gx2LogAppend(EGx2Op op, EGx2LogKind kind, const uint64_t* args, uint32_t count)
{
    const SGx2LogEntry entry = Entry(op, kind, args, count);
    const std::lock_guard<CRingLock> lock(s_Lock);
    Keep(entry);
}

void Gx2LogAppendPair(EGx2Op op, EGx2LogKind first, EGx2LogKind second, const uint64_t* args, uint32_t count)
{
    SGx2LogEntry entry = Entry(op, first, args, count);
    const std::lock_guard<CRingLock> lock(s_Lock);
    Keep(entry);
    entry.eKind = second;
    Keep(entry);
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
