// The file system's event flag: a platform event plus an auto flag, waited on by device workers
// and by callers of file requests.
#pragma once
#include <cstdint>

#include "platform/kernel/os_event.h"

namespace ovra::fs {

class _CCafeEventFlag {
public:
    // Created unsignalled. With autoFlag 1 (every flag of the file system) the platform event
    // resets itself when it releases a waiter; with 0 it stays signalled and Wait resets it.
    explicit _CCafeEventFlag(char autoFlag = 1);
    ~_CCafeEventFlag();
    _CCafeEventFlag(const _CCafeEventFlag&) = delete;
    _CCafeEventFlag& operator=(const _CCafeEventFlag&) = delete;

    void Signal();
    void Reset();
    // infinite != 0: waits without limit; otherwise at most timeout platform ticks.
    // 0 when the event was signalled, 1 when the time ran out.
    int32_t Wait(char infinite, int64_t timeout);

    char IsAuto() const { return m_byAuto; }

private:
    plat::SEvent m_Event;
    char m_byAuto;
};

}  // namespace ovra::fs
