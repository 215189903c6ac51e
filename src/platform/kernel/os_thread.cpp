// Host threads standing in for kernel threads. A thread is created waiting at a gate that resume
// (or cancel) opens; its shared state lives on the C heap, held by the record and the running thread.
#include "platform/kernel/os_thread.h"

#include "platform/kernel/os_clock_watch.h"
#include "platform/kernel/os_event.h"
#include "platform/kernel/os_thread_wait.h"
#include "platform/kernel/os_time.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <pthread.h>
#include <sched.h>

namespace plat {

// Allocated zeroed, so the flags start false and the pointers null. cond is broadcast when a
// resume, a cancel or the thread's end changes a flag under lock.
struct SThreadImpl {
    pthread_t handle;
    pthread_mutex_t lock;
    pthread_cond_t cond;
    std::atomic<int> refs;
    bool bResumed;
    bool bCancelled;
    bool bTerminated;
    bool bJoined;
    ThreadEntry entry;
    int argc;
    void* argv;
    int exitValue;
    char* name;
    SEvent* pWaiting;  // the event the thread is blocked on, so a cancel can wake it
    int32_t priority;
    uint32_t affinity;
    uint32_t stackSize;
    std::atomic<int> sharedProcessor;  // the host processor the thread was last held to, -1 for none
};

namespace {

// Set only while HostEntry runs, so it is null on a host thread that bThreadCreate did not make.
thread_local SThreadImpl* t_current = nullptr;
std::atomic<int> g_coreCount{3};
std::atomic<uint32_t> g_uiRunning{0};

void Release(SThreadImpl* impl)
{
    // fetch_sub gives the count before the drop: of the two holders the first sees 2 and leaves
    // the state alone, the second sees 1 and frees it.
    if (impl->refs.fetch_sub(1) == 1) {
        pthread_cond_destroy(&impl->cond);
        pthread_mutex_destroy(&impl->lock);
        std::free(impl->name);
        std::free(impl);
    }
}

void* HostEntry(void* arg)
{
    SThreadImpl* impl = static_cast<SThreadImpl*>(arg);
    t_current = impl;
    pthread_mutex_lock(&impl->lock);
    // The flags are tested under the lock, so a resume that came before this thread got here is
    // not missed, and a spurious wake goes back to waiting.
    while (!impl->bResumed && !impl->bCancelled) {
        pthread_cond_wait(&impl->cond, &impl->lock);
    }
    // A cancel that arrives before the gate is passed wins over a resume; the exit value is then
    // 0.
    const bool bRun = impl->bResumed && !impl->bCancelled;
    pthread_mutex_unlock(&impl->lock);

    int exitValue = 0;
    if (bRun) {
        // Called without the lock, so that other threads can cancel, name or query this one while
        // it runs.
        exitValue = impl->entry(impl->argc, impl->argv);
    }

    pthread_mutex_lock(&impl->lock);
    impl->exitValue = exitValue;
    impl->bTerminated = true;
    pthread_cond_broadcast(&impl->cond);
    pthread_mutex_unlock(&impl->lock);
    t_current = nullptr;
    // The state may be freed here, so nothing after this line touches impl.
    Release(impl);
    // Lowered before the clock's waiters are woken, so that one looking at the running count again
    // sees this thread gone.
    g_uiRunning.fetch_sub(1);
    SteppedClockNoteChange();
    return nullptr;
}

}  // namespace

bool bThreadCreate(SThread* thread, ThreadEntry entry, int argc, void* argv, void* /*stackTop*/,
                   uint32_t stackSize, int32_t priority, uint32_t affinity)
{
    thread->pImpl = nullptr;
    if (entry == nullptr) {
        return false;
    }
    SThreadImpl* impl = static_cast<SThreadImpl*>(std::calloc(1, sizeof(SThreadImpl)));
    if (impl == nullptr) {
        return false;
    }
    pthread_mutex_init(&impl->lock, nullptr);
    pthread_cond_init(&impl->cond, nullptr);
    impl->refs.store(2);  // the record and the running thread
    impl->entry = entry;
    impl->argc = argc;
    impl->argv = argv;
    impl->priority = priority;
    impl->affinity = affinity;
    impl->sharedProcessor.store(-1);
    impl->stackSize = stackSize;
    // Counted here and not in HostEntry, so that a thread the host has not scheduled yet is
    // already in the count; taken back when creation fails.
    g_uiRunning.fetch_add(1);
    if (pthread_create(&impl->handle, nullptr, HostEntry, impl) != 0) {
        g_uiRunning.fetch_sub(1);
        pthread_cond_destroy(&impl->cond);
        pthread_mutex_destroy(&impl->lock);
        std::free(impl);
        return false;
    }
    thread->pImpl = impl;
    return true;
}

void ThreadSetName(SThread* thread, const char* name)
{
    SThreadImpl* impl = thread->pImpl;
    if (impl == nullptr || name == nullptr) {
        return;
    }
    const size_t len = std::strlen(name);
    char* copy = static_cast<char*>(std::malloc(len + 1));
    if (copy == nullptr) {
        return;
    }
    std::memcpy(copy, name, len + 1);
    pthread_mutex_lock(&impl->lock);
    std::free(impl->name);
    impl->name = copy;
    // The thread sets bTerminated under this lock, so while the flag is false and the lock is held
    // the handle still names a live thread.
    if (!impl->bTerminated) {
        // Linux takes at most 15 characters and a terminator, which strncpy leaves out for a
        // longer name: "RenderWorkerThread" becomes "RenderWorkerThr".
        char shortName[16];
        std::strncpy(shortName, name, sizeof(shortName) - 1);
        shortName[sizeof(shortName) - 1] = '\0';
        pthread_setname_np(impl->handle, shortName);
    }
    pthread_mutex_unlock(&impl->lock);
}

void ThreadResume(SThread* thread)
{
    SThreadImpl* impl = thread->pImpl;
    if (impl == nullptr) {
        return;
    }
    pthread_mutex_lock(&impl->lock);
    impl->bResumed = true;
    pthread_cond_broadcast(&impl->cond);
    pthread_mutex_unlock(&impl->lock);
}

bool bThreadJoin(SThread* thread, int* exitValue)
{
    SThreadImpl* impl = thread->pImpl;
    if (impl == nullptr || impl->bJoined) {
        return false;
    }
    // Waits without the lock, which the ending thread needs to store its exit value; the join also
    // makes that value visible here. A thread neither resumed nor cancelled stays at its gate, and
    // this wait with it.
    pthread_join(impl->handle, nullptr);
    impl->bJoined = true;
    if (exitValue != nullptr) {
        *exitValue = impl->exitValue;
    }
    return true;
}

void ThreadCancel(SThread* thread)
{
    SThreadImpl* impl = thread->pImpl;
    if (impl == nullptr) {
        return;
    }
    pthread_mutex_lock(&impl->lock);
    impl->bCancelled = true;
    SEvent* waiting = impl->pWaiting;
    pthread_cond_broadcast(&impl->cond);
    pthread_mutex_unlock(&impl->lock);
    // The broadcast reaches only a thread still at its gate; one blocked on an event is woken
    // through that event. Done after unlocking, so that the woken thread can take the lock to see
    // the cancel.
    if (waiting != nullptr) {
        EventWakeWaiters(waiting);
        EventTakeOutParked(waiting);
    }
}

bool bThreadNoteWait(SEvent* event)
{
    SThreadImpl* impl = t_current;
    if (impl == nullptr) {
        return false;
    }
    // Noting the event and reading the flag in one hold of the lock leaves no gap: an earlier
    // cancel is returned here, and a later one finds pWaiting and wakes the event.
    pthread_mutex_lock(&impl->lock);
    impl->pWaiting = event;
    const bool bCancelled = impl->bCancelled;
    pthread_mutex_unlock(&impl->lock);
    return bCancelled;
}

bool bThreadIsTerminated(const SThread* thread)
{
    SThreadImpl* impl = thread->pImpl;
    if (impl == nullptr) {
        return true;
    }
    pthread_mutex_lock(&impl->lock);
    // Set shortly before the host thread really ends; only a join waits for that.
    const bool bDone = impl->bTerminated;
    pthread_mutex_unlock(&impl->lock);
    return bDone;
}

void ThreadDestroy(SThread* thread)
{
    SThreadImpl* impl = thread->pImpl;
    if (impl == nullptr) {
        return;
    }
    // A joined handle is already gone and must not be detached. A thread still running keeps its
    // own reference, so its state outlives the record.
    if (!impl->bJoined) {
        pthread_detach(impl->handle);
    }
    thread->pImpl = nullptr;
    Release(impl);
}

// The pointer is into the shared state: it holds until the next ThreadSetName or until that state
// is freed.
const char* pThreadGetName(const SThread* thread)
{
    return (thread->pImpl != nullptr && thread->pImpl->name != nullptr) ? thread->pImpl->name : "";
}

int32_t nThreadGetPriority(const SThread* thread) { return thread->pImpl != nullptr ? thread->pImpl->priority : 0; }

uint32_t uiThreadGetAffinity(const SThread* thread) { return thread->pImpl != nullptr ? thread->pImpl->affinity : 0; }

bool bThreadShareCallersProcessor(SThread* thread)
{
    SThreadImpl* impl = thread->pImpl;
    const int cpu = sched_getcpu();
    if (impl == nullptr || cpu < 0 || cpu >= CPU_SETSIZE) {
        return false;
    }
    // Skips the system call while the caller stays put: a second call from processor 5 finds 5
    // stored. The value is stored only after the host agreed, so a refusal is asked again next
    // time.
    if (impl->sharedProcessor.load(std::memory_order_relaxed) == cpu) {
        return true;
    }
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    if (pthread_setaffinity_np(impl->handle, sizeof(set), &set) != 0) {
        return false;
    }
    impl->sharedProcessor.store(cpu, std::memory_order_relaxed);
    return true;
}

uint32_t uiThreadGetStackSize(const SThread* thread) { return thread->pImpl != nullptr ? thread->pImpl->stackSize : 0; }

bool bThreadCancelRequested()
{
    SThreadImpl* impl = t_current;
    if (impl == nullptr) {
        return false;
    }
    pthread_mutex_lock(&impl->lock);
    const bool bCancelled = impl->bCancelled;
    pthread_mutex_unlock(&impl->lock);
    return bCancelled;
}

uint64_t ThreadCurrentId() { return static_cast<uint64_t>(pthread_self()); }

uint64_t ThreadId(const SThread* thread)
{
    return thread != nullptr && thread->pImpl != nullptr ? static_cast<uint64_t>(thread->pImpl->handle) : 0;
}

uint32_t uiThreadRunningCount()
{
    const uint32_t running = g_uiRunning.load();
    // With three running, one of them gets 2 and any other host thread gets 3; the test for zero
    // keeps the unsigned count from wrapping.
    return t_current != nullptr && running > 0 ? running - 1 : running;
}

int nGetCoreCount() { return g_coreCount.load(); }

void SetCoreCount(int count) { g_coreCount.store(count > 0 ? count : 1); }

}  // namespace plat

uint32_t OSGetCoreId()
{
    constexpr uint32_t kMainCore = 1;
    const plat::SThreadImpl* impl = plat::t_current;
    if (impl == nullptr || impl->affinity == 0) {
        return kMainCore;
    }
    // The lowest set bit is the core: mask 6 (binary 110) gives core 1, mask 8 gives core 3. The
    // count of trailing zeros is undefined for 0, hence the test above.
    return static_cast<uint32_t>(__builtin_ctz(impl->affinity));
}
