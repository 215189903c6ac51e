// The engine's thread object: a platform thread that waits for its start event, runs one function
// and keeps itself alive by a reference of its own while it runs. Its stack area follows the object.
#pragma once
#include <cstdint>

#include "core/system/resource.h"
#include "platform/kernel/os_event.h"
#include "platform/kernel/os_thread.h"

namespace ovra {

class CCafeSystem;

// Engine thread priorities, 0 the least urgent to 6 the most.
enum OVRA_SIMPLETHREAD_PRIO : int32_t {
    OVRA_SIMPLETHREAD_PRIO_0 = 0,
    OVRA_SIMPLETHREAD_PRIO_1,
    OVRA_SIMPLETHREAD_PRIO_2,
    OVRA_SIMPLETHREAD_PRIO_3,
    OVRA_SIMPLETHREAD_PRIO_4,
    OVRA_SIMPLETHREAD_PRIO_5,
    OVRA_SIMPLETHREAD_PRIO_6,
};

class CCafeSimpleThread : public CSafeResource {
public:
    using ThreadFunc = int (*)(CCafeSimpleThread* thread, void* arg);

    // Returns the object to the engine system (DeleteSimpleThread).
    void InterRelease() override;

    // The platform entry of every engine thread; argv is the thread object.
    static int ThreadMain(int argc, void* argv);

    // The creator signals this event to let the function run (auto-reset).
    plat::SEvent* pGetStartEvent() { return &m_StartEvent; }
    // The platform thread, for joining and queries.
    plat::SThread* pGetThread() { return &m_Thread; }
    void* pGetStackBase() const { return m_pStackBase; }

    // The platform priority of an engine level (levels outside 0 to 6 are clamped into it).
    static int32_t nPlatformPriority(OVRA_SIMPLETHREAD_PRIO prio);
    // The core a request runs on given n cores: 0 to n - 2 kept, anything else n - 1.
    static int32_t nResolveCore(int32_t core, int32_t coreCount);

private:
    friend class CCafeSystem;
    CCafeSimpleThread(ThreadFunc func, void* arg, void* stackBase);
    ~CCafeSimpleThread() override;

    plat::SThread m_Thread;
    plat::SEvent m_StartEvent;
    ThreadFunc m_pFunc;
    void* m_pArg;
    void* m_pStackBase;
};

}  // namespace ovra
