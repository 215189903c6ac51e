// Engine threads: creation with the priority table and the core rule, the start-event protocol of
// ThreadMain, and deletion that never frees an object a live thread still uses.
#include "core/system/cafe_simple_thread.h"

#include <new>

#include "core/system/cafe_system.h"

namespace ovra {

namespace {

// Platform priority (0 most urgent, 31 least) of each engine level.
constexpr int32_t kPlatformPriority[] = {31, 26, 21, 16, 11, 6, 0};
constexpr int32_t kLevelCount = static_cast<int32_t>(sizeof(kPlatformPriority) / sizeof(kPlatformPriority[0]));

// The engine thread whose ThreadMain runs on the calling host thread, if any.
thread_local CCafeSimpleThread* t_pRunning = nullptr;

}  // namespace

CCafeSimpleThread::CCafeSimpleThread(ThreadFunc func, void* arg, void* stackBase)
    : m_Thread{}, m_StartEvent{}, m_pFunc(func), m_pArg(arg), m_pStackBase(stackBase)
{
}

CCafeSimpleThread::~CCafeSimpleThread()
{
    plat::ThreadDestroy(&m_Thread);
    plat::EventDestroy(&m_StartEvent);
}

int32_t CCafeSimpleThread::nPlatformPriority(OVRA_SIMPLETHREAD_PRIO prio)
{
    int32_t level = static_cast<int32_t>(prio);
    level = level < 0 ? 0 : (level >= kLevelCount ? kLevelCount - 1 : level);
    return kPlatformPriority[level];
}

int32_t CCafeSimpleThread::nResolveCore(int32_t core, int32_t coreCount)
{
    const int32_t last = coreCount > 0 ? coreCount - 1 : 0;
    return (core >= 0 && core < last) ? core : last;
}

void CCafeSimpleThread::InterRelease()
{
    CCafeSystem* system = CCafeSystem::pGetSystem();
    if (system != nullptr) {
        system->DeleteSimpleThread(this);
    }
}

int CCafeSimpleThread::ThreadMain(int /*argc*/, void* argv)
{
    CCafeSimpleThread* self = static_cast<CCafeSimpleThread*>(argv);
    t_pRunning = self;
    // The running thread's reference was taken for it before the platform thread was resumed, so
    // the creator can never release the object between the resume and this point.
    plat::EventWait(&self->m_StartEvent);
    if (plat::bThreadCancelRequested()) {
        // Deleted while waiting: the deleter owns the object and joins this thread.
        t_pRunning = nullptr;
        return 0;
    }
    const int result = self->m_pFunc(self, self->m_pArg);
    if (!plat::bThreadCancelRequested()) {
        bReleaseResource(self);  // may delete self; nothing below touches it
    }
    t_pRunning = nullptr;
    return result;
}

CCafeSimpleThread* CCafeSystem::CreateSimpleThread(CCafeSimpleThread::ThreadFunc func, void* arg,
                                                   unsigned stackSize, OVRA_SIMPLETHREAD_PRIO prio, int core,
                                                   const char* name)
{
    if (func == nullptr || stackSize > UINT32_MAX - sizeof(CCafeSimpleThread)) {
        return nullptr;
    }
    const uint32_t blockSize = static_cast<uint32_t>(sizeof(CCafeSimpleThread) + stackSize);
    void* block = m_pAllocator->AllocZ(blockSize, MakeAllocInfo(kAllocTagEngine));
    if (block == nullptr) {
        return nullptr;
    }
    const int32_t resolvedCore = CCafeSimpleThread::nResolveCore(core, plat::nGetCoreCount());
    const uint32_t affinity = 1u << resolvedCore;

    uint8_t* stackBase = static_cast<uint8_t*>(block) + sizeof(CCafeSimpleThread);
    CCafeSimpleThread* thread = new (block) CCafeSimpleThread(func, arg, stackBase);
    if (!plat::bThreadCreate(&thread->m_Thread, &CCafeSimpleThread::ThreadMain, 1, thread, stackBase + stackSize,
                             stackSize, CCafeSimpleThread::nPlatformPriority(prio), affinity)) {
        thread->~CCafeSimpleThread();
        m_pAllocator->Free(block);
        return nullptr;
    }
    plat::EventInit(&thread->m_StartEvent, plat::EVENT_MODE_AUTO, false);
    if (name != nullptr) {
        plat::ThreadSetName(&thread->m_Thread, name);
    }
    // The creator's reference and the running thread's.
    thread->SetRefCount(2);
    plat::ThreadResume(&thread->m_Thread);
    return thread;
}

void CCafeSystem::DeleteSimpleThread(CCafeSimpleThread* thread)
{
    if (thread == nullptr) {
        return;
    }
    // A thread that drops its own last reference is still running ThreadMain: its record is
    // detached by the destructor and ThreadMain no longer touches the object. Any other live
    // thread is cancelled (which ends its start-event wait) and joined before its memory goes.
    if (t_pRunning != thread && !plat::bThreadIsTerminated(&thread->m_Thread)) {
        plat::ThreadCancel(&thread->m_Thread);
        plat::bThreadJoin(&thread->m_Thread, nullptr);
    }
    thread->~CCafeSimpleThread();
    m_pAllocator->Free(thread);
}

}  // namespace ovra
