// The engine system singleton: creation over the engine pool or an allocator, start of the file
// system, the release order, and the release protocol of engine objects.
#include "core/system/cafe_system.h"

#include <atomic>
#include <new>

#include "core/system/debug_log.h"
#include "core/system/pd_math.h"

namespace ovra {

namespace {

// Every heap of the program: 16-byte alignment, classes of 16-byte steps, 16 classes.
constexpr int kAlignShift = 4;
constexpr int kClassShift = 4;
constexpr int kClassCount = 16;

std::atomic<CCafeSystem*> g_pSystem{nullptr};

// The debug log's synchronisation hook: holds the system mutex for a whole message.
void OVRA_SYS_LOG_SYNC(bool unlock)
{
    CCafeSystem* system = CCafeSystem::pGetSystem();
    if (system == nullptr) {
        return;
    }
    if (unlock) {
        plat::MutexUnlock(system->pGetSystemMutex());
    } else {
        plat::MutexLock(system->pGetSystemMutex());
    }
}

}  // namespace

void AddRefResource(CResource* resource)
{
    if (resource == nullptr) {
        return;
    }
    WithSystemLock([resource] { return resource->uiIncRef(); });
}

bool bReleaseResource(CResource* resource)
{
    if (resource == nullptr) {
        return false;
    }
    const bool bLast = WithSystemLock([resource] { return resource->bDecRef(); });
    if (bLast) {
        resource->InterRelease();
    }
    return bLast;
}

CCafeSystem::CCafeSystem()
    : m_pAllocator(nullptr), m_OwnAllocator(), m_SystemMutex{}, m_AllocatorMutex{}, m_pCallBacks(nullptr),
      m_pFileSystem(nullptr), m_pOwnPoolStart(nullptr), m_uiOwnPoolSize(0)
{
}

CCafeSystem::~CCafeSystem()
{
    plat::MutexDestroy(&m_AllocatorMutex);
    plat::MutexDestroy(&m_SystemMutex);
}

CCafeSystem* CCafeSystem::pGetSystem() { return g_pSystem.load(std::memory_order_acquire); }

CCafeSystem* CCafeSystem::CreateSystem(void* mem, unsigned size, const S_PD_SYS_INIT_PARAMS* params)
{
    if (CCafeSystem* existing = pGetSystem()) {
        AddRefResource(existing);
        return existing;
    }
    if (params != nullptr && params->pSystem != nullptr) {
        g_pSystem.store(params->pSystem, std::memory_order_release);
        AddRefResource(params->pSystem);
        return params->pSystem;
    }
    if (mem == nullptr || size <= sizeof(CCafeSystem)) {
        return nullptr;
    }
    // The object sits at the very end of the block; the allocator manages what lies before it.
    const uintptr_t start = reinterpret_cast<uintptr_t>(mem);
    const uintptr_t place = (start + size - sizeof(CCafeSystem)) & ~(uintptr_t{alignof(CCafeSystem)} - 1);
    if (place <= start) {
        return nullptr;
    }
    CCafeSystem* system = new (reinterpret_cast<void*>(place)) CCafeSystem();
    system->m_pAllocator = &system->m_OwnAllocator;
    g_pSystem.store(system, std::memory_order_release);

    const S_PD_SYS_INIT_PARAMS defaults;
    return InitSystem(mem, static_cast<unsigned>(place - start), params != nullptr ? *params : defaults);
}

CCafeSystem* CCafeSystem::CreateSystem(IMemoryAllocator* allocator, const S_PD_SYS_INIT_PARAMS* params)
{
    if (CCafeSystem* existing = pGetSystem()) {
        AddRefResource(existing);
        return existing;
    }
    if (params != nullptr && params->pSystem != nullptr) {
        g_pSystem.store(params->pSystem, std::memory_order_release);
        AddRefResource(params->pSystem);
        return params->pSystem;
    }
    if (allocator == nullptr || !allocator->IsSafe()) {
        return nullptr;
    }
    static_assert(alignof(CCafeSystem) <= 16, "the allocators hand out 16-byte aligned blocks");
    void* block = allocator->Alloc(sizeof(CCafeSystem), MakeAllocInfo(kAllocTagEngine));
    if (block == nullptr) {
        return nullptr;
    }
    CCafeSystem* system = new (block) CCafeSystem();
    system->m_pAllocator = allocator;
    // The creator's reference, so that a failed start or the last release returns the object.
    system->SetRefCount(1);
    g_pSystem.store(system, std::memory_order_release);

    const S_PD_SYS_INIT_PARAMS defaults;
    return InitSystem(nullptr, 0, params != nullptr ? *params : defaults);
}

CCafeSystem* CCafeSystem::InitSystem(void* mem, unsigned size, const S_PD_SYS_INIT_PARAMS& params)
{
    CCafeSystem* system = pGetSystem();
    if (system == nullptr) {
        return nullptr;
    }
    plat::MutexInit(&system->m_SystemMutex);
    plat::MutexInit(&system->m_AllocatorMutex);

    if (mem != nullptr && size != 0) {
        if (system->m_OwnAllocator.Init(mem, size, kAlignShift, kClassShift, kClassCount)) {
            system->m_pOwnPoolStart = static_cast<const uint8_t*>(mem);
            system->m_uiOwnPoolSize = size;
        }
        AddRefResource(system);
    }

    CDebugLogControl::SetSyncHook(&OVRA_SYS_LOG_SYNC);
    S_PD_MATH::Init();

    if (params.fsParams.uiFlags != 0) {
        const uint32_t contextSize = CCafeFileSystem::GetContextSize(params.fsParams);
        void* work = system->m_pAllocator->Alloc(contextSize, MakeAllocInfo(kAllocTagEngine));
        CCafeFileSystem* fileSystem = nullptr;
        const bool bCreated =
            work != nullptr &&
            CCafeFileSystem::CreateInstance(&fileSystem, params.fsParams, work, contextSize) == OVRA_FS_OK;
        if (!bCreated) {
            if (work != nullptr) {
                system->m_pAllocator->Free(work);
            }
            bReleaseResource(system);
            g_pSystem.store(nullptr, std::memory_order_release);
            return nullptr;
        }
        system->m_pFileSystem = fileSystem;
    }
    return system;
}

void CCafeSystem::InterRelease()
{
    if (m_pCallBacks != nullptr) {
        CSystemCallBack* head = m_pCallBacks;
        m_pCallBacks = nullptr;
        head->ExecuteAndDisconnectRecursiveOnReleaseSystem();
    }
    if (m_pFileSystem != nullptr) {
        void* work = CCafeFileSystem::DeleteInstance(m_pFileSystem);
        m_pFileSystem = nullptr;
        m_pAllocator->Free(work);
    }
    if (bUsesOwnAllocator()) {
        m_OwnAllocator.Dump();
    }
    CDebugLogControl::SetSyncHook(nullptr);
    m_OwnAllocator.Term();
    DeleteSystem();
}

void CCafeSystem::DeleteSystem()
{
    CCafeSystem* system = pGetSystem();
    if (system == nullptr) {
        return;
    }
    IMemoryAllocator* allocator = system->m_pAllocator;
    const bool bExternal = !system->bUsesOwnAllocator();
    // The pointer goes first: the mutexes die with the object, and an external locked allocator
    // must not look for them while it takes the object's memory back.
    g_pSystem.store(nullptr, std::memory_order_release);
    system->~CCafeSystem();
    if (bExternal && allocator != nullptr) {
        allocator->Free(system);
    }
}

bool CCafeSystem::bIsInOwnPool(const void* p) const
{
    const uintptr_t address = reinterpret_cast<uintptr_t>(p);
    const uintptr_t start = reinterpret_cast<uintptr_t>(m_pOwnPoolStart);
    return m_pOwnPoolStart != nullptr && address >= start && address - start < m_uiOwnPoolSize;
}

void CCafeSystem::AddCallBack(CSystemCallBack* callback)
{
    if (callback == nullptr) {
        return;
    }
    plat::CMutexLock lock(&m_SystemMutex);
    callback->SetNext(m_pCallBacks);
    m_pCallBacks = callback;
}

CCafeCriticalSection* CCafeSystem::CreateCriticalSection()
{
    void* block = m_pAllocator->AllocZ(sizeof(CCafeCriticalSection), MakeAllocInfo(kAllocTagEngine));
    if (block == nullptr) {
        return nullptr;
    }
    CCafeCriticalSection* criticalSection = new (block) CCafeCriticalSection();
    criticalSection->SetRefCount(1);
    return criticalSection;
}

void CCafeSystem::DeleteCriticalSection(CCafeCriticalSection* criticalSection)
{
    if (criticalSection == nullptr) {
        return;
    }
    criticalSection->~CCafeCriticalSection();
    m_pAllocator->Free(criticalSection);
}

}  // namespace ovra
