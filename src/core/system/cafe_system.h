// The engine's process-wide system object: default allocator over the engine pool, the system and
// allocator mutexes, the file system instance, release callbacks and the factories of engine threads
// and critical sections. One reference-counted singleton.
#pragma once
#include <cstdint>

#include "core/fs/cafe_file_system.h"
#include "core/system/cafe_critical_section.h"
#include "core/system/cafe_simple_thread.h"
#include "core/system/resource.h"
#include "core/system/safe_memory_allocator.h"
#include "core/system/system_callback.h"
#include "platform/kernel/os_mutex.h"

namespace ovra {

class CCafeSystem;

// Creation parameters: the file system's start-up record and an existing system to adopt (null to
// create one).
struct S_PD_SYS_INIT_PARAMS {
    S_PD_FS_INIT_PARAMS fsParams;
    CCafeSystem* pSystem;

    explicit S_PD_SYS_INIT_PARAMS(const S_PD_FS_INIT_PARAMS& fs = S_PD_FS_INIT_PARAMS(),
                                  CCafeSystem* system = nullptr)
        : fsParams(fs), pSystem(system)
    {
    }
};

class CCafeSystem final : public CResource {
public:
    // Creates the system at the end of mem and manages the rest of the block; a system that exists
    // (or the one params name) only gains a reference. Null on failure.
    static CCafeSystem* CreateSystem(void* mem, unsigned size, const S_PD_SYS_INIT_PARAMS* params);
    // Creates the system inside a thread-safe allocator (tag 2), holding one reference. Null on failure.
    static CCafeSystem* CreateSystem(IMemoryAllocator* allocator, const S_PD_SYS_INIT_PARAMS* params);
    // The second stage of both creations: mutexes, own allocator, log hook, maths state, file system.
    static CCafeSystem* InitSystem(void* mem, unsigned size, const S_PD_SYS_INIT_PARAMS& params);
    // Destroys the singleton and clears the global pointer.
    static void DeleteSystem();

    // The singleton, or null.
    static CCafeSystem* pGetSystem();

    void InterRelease() override;

    CCafeSimpleThread* CreateSimpleThread(CCafeSimpleThread::ThreadFunc func, void* arg, unsigned stackSize,
                                          OVRA_SIMPLETHREAD_PRIO prio, int core, const char* name);
    void DeleteSimpleThread(CCafeSimpleThread* thread);
    CCafeCriticalSection* CreateCriticalSection();
    void DeleteCriticalSection(CCafeCriticalSection* criticalSection);
    // Pushes the callback at the head of the release chain.
    void AddCallBack(CSystemCallBack* callback);

    IMemoryAllocator* pGetAllocator() const { return m_pAllocator; }
    CCafeFileSystem* pGetFileSystem() const { return m_pFileSystem; }
    CSystemCallBack* pGetCallBacks() const { return m_pCallBacks; }
    // Guards reference counts of engine objects and serialises debug-log output.
    plat::SMutex* pGetSystemMutex() { return &m_SystemMutex; }
    // Locked by every CSafeMemoryAllocator operation.
    plat::SMutex* pGetAllocatorMutex() { return &m_AllocatorMutex; }
    bool bUsesOwnAllocator() const { return m_pAllocator == &m_OwnAllocator; }
    // True when p lies in the memory the own allocator manages (the block given at creation, up to
    // this object); false when the system was created over an external allocator.
    bool bIsInOwnPool(const void* p) const;
    const void* pGetOwnPoolStart() const { return m_pOwnPoolStart; }
    uint32_t uiGetOwnPoolSize() const { return m_uiOwnPoolSize; }

private:
    CCafeSystem();
    ~CCafeSystem() override;

    IMemoryAllocator* m_pAllocator;
    CSafeMemoryAllocator m_OwnAllocator;
    plat::SMutex m_SystemMutex;
    plat::SMutex m_AllocatorMutex;
    CSystemCallBack* m_pCallBacks;
    CCafeFileSystem* m_pFileSystem;
    const uint8_t* m_pOwnPoolStart;  // memory handed to the own allocator, for bIsInOwnPool
    uint32_t m_uiOwnPoolSize;
};

// The release protocol of engine objects: the count changes under the system mutex, and the object
// is released through InterRelease, after unlocking, when its count goes from 1 to 0.
void AddRefResource(CResource* resource);
// True when this call released the object.
bool bReleaseResource(CResource* resource);

// Runs body under the engine system's mutex when a system exists, else directly.
template <typename F>
auto WithSystemLock(F body)
{
    CCafeSystem* system = CCafeSystem::pGetSystem();
    if (system == nullptr) {
        return body();
    }
    plat::CMutexLock lock(system->pGetSystemMutex());
    return body();
}

}  // namespace ovra
