// Host threads standing in for the console's kernel threads: created suspended, started on resume,
// joined for their exit value, cancelled cooperatively. Priority, affinity and name are recorded.
#pragma once
#include <cstdint>

namespace plat {

// Entry of a platform thread: (argument count, argument pointer) -> exit value.
using ThreadEntry = int (*)(int argc, void* argv);

struct SThreadImpl;

// The platform thread record. Zero-filled memory is a valid "no thread" record.
struct SThread {
    SThreadImpl* pImpl;
};

// Creates the thread suspended. stackTop and stackSize describe the caller's stack area, which is
// recorded only: host threads run on stacks of their own. priority 0 is the most urgent, 31 the least.
bool bThreadCreate(SThread* thread, ThreadEntry entry, int argc, void* argv, void* stackTop,
                   uint32_t stackSize, int32_t priority, uint32_t affinity);
void ThreadSetName(SThread* thread, const char* name);
// Starts a suspended thread; nothing for a started one.
void ThreadResume(SThread* thread);
// Waits for the thread to end; stores its exit value when exitValue is not null. False for no thread.
bool bThreadJoin(SThread* thread, int* exitValue);
// Cooperative cancel: a suspended thread ends without running its entry; a running one is asked to
// stop (bThreadCancelRequested) and may still be joined. Never kills a host thread.
void ThreadCancel(SThread* thread);
bool bThreadIsTerminated(const SThread* thread);
// Releases the record; a thread still running is detached.
void ThreadDestroy(SThread* thread);

// Lets a started thread run only on the host processor the calling thread runs on now, as two
// threads of one console core share it: a thread that hands it work and waits then wakes it on its
// own processor, where the hand-off takes microseconds, instead of another that may be asleep,
// which takes tens. Asked of the host again only when the caller has moved; a host that refuses
// leaves the thread where it may run. True when the thread is held to that processor now, so that it
// runs there only when the caller gives the processor up.
bool bThreadShareCallersProcessor(SThread* thread);

// The name kept whole as given (the host copy is truncated only for the OS).
const char* pThreadGetName(const SThread* thread);
int32_t nThreadGetPriority(const SThread* thread);
uint32_t uiThreadGetAffinity(const SThread* thread);
uint32_t uiThreadGetStackSize(const SThread* thread);

// True when the calling thread's record was cancelled while it runs.
bool bThreadCancelRequested();
// An identifier of the calling host thread, stable for its life.
uint64_t ThreadCurrentId();
// The identifier of a thread made by bThreadCreate, as ThreadCurrentId gives it on that thread; 0 for
// no thread.
uint64_t ThreadId(const SThread* thread);
// Host threads made by bThreadCreate whose run has not ended yet (a thread not yet resumed counts),
// the calling thread left out: the orderly end of the program checks that none is left.
uint32_t uiThreadRunningCount();

// Number of processor cores the game sees; 3 unless a test sets another.
int nGetCoreCount();
void SetCoreCount(int count);

}  // namespace plat

// The core the calling thread runs on: a platform thread runs on the lowest core of its affinity
// mask (core 1 when the mask is empty); any other host thread, the process's entry thread among
// them, on core 1, the main core.
uint32_t OSGetCoreId();
