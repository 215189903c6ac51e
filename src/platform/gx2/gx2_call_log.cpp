// The call log: a ring of the latest entries under a lock.
#include "platform/gx2/gx2_call_log.h"

#include <mutex>

namespace plat {

namespace {

std::mutex s_Lock;
std::vector<SGx2LogEntry> s_Ring;
uint64_t s_ullTotal = 0;

}  // namespace

void Gx2LogAppend(EGx2Op op, EGx2LogKind kind, const uint64_t* args, uint32_t count)
{
    SGx2LogEntry entry = {op, kind, {}};
    for (uint32_t i = 0; i < count && i < kGx2LogArgs; ++i) {
        entry.aullArg[i] = args[i];
    }
    const std::lock_guard<std::mutex> lock(s_Lock);
    if (s_Ring.size() < kGx2CallLogCapacity) {
        s_Ring.push_back(entry);
    } else {
        s_Ring[s_ullTotal % kGx2CallLogCapacity] = entry;
    }
    ++s_ullTotal;
}

std::vector<SGx2LogEntry> Gx2LogEntries()
{
    const std::lock_guard<std::mutex> lock(s_Lock);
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
    const std::lock_guard<std::mutex> lock(s_Lock);
    return s_ullTotal;
}

uint32_t uiGx2LogCount(EGx2Op op, EGx2LogKind kind)
{
    const std::lock_guard<std::mutex> lock(s_Lock);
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
    const std::lock_guard<std::mutex> lock(s_Lock);
    s_Ring.clear();
    s_ullTotal = 0;
}

}  // namespace plat
