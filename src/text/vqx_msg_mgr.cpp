// The global message manager: made in the engine's default allocator, initialised with the message
// heap, destroyed at shut-down.
#include "text/vqx_msg_mgr.h"

#include <new>

#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"
#include "text/message_file.h"
#include "text/quor_message_manager.h"

namespace vqx_msg_mgr {

// Keeps one manager behind a single global pointer. InitVQXMSGMGR builds the object in memory from
// the system allocator and starts it, VQXMSGMGR hands it out, and TermVQXMSGMGR stops it and
// clears the pointer. Start and end have to alternate, since a start is refused while the pointer
// is set.
CQuorMessageManager* s_pManager = nullptr;

ovra::IMemoryAllocator* pSystemAllocator()
{
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    return system != nullptr ? system->pGetAllocator() : nullptr;
}

}  // namespace vqx_msg_mgr

CQuorMessageManager* InitVQXMSGMGR(ovra::IMemoryAllocator* heap, CMessageFileAccess* access)
{
    using namespace vqx_msg_mgr;
    ovra::IMemoryAllocator* system = pSystemAllocator();
    // A second start returns null, not the existing manager. The same holds after a failed
    // bInitialize, so TermVQXMSGMGR has to run before another attempt.
    if (system == nullptr || s_pManager != nullptr) {
        return nullptr;
    }
    void* memory = system->Align(sizeof(CQuorMessageManager), alignof(CQuorMessageManager),
                                 ovra::MakeAllocInfo(kMessageAllocTag));
    if (memory == nullptr) {
        return nullptr;
    }
    s_pManager = new (memory) CQuorMessageManager(access);
    return s_pManager->bInitialize(heap) ? s_pManager : nullptr;
}

void TermVQXMSGMGR()
{
    using namespace vqx_msg_mgr;
    if (s_pManager == nullptr) {
        return;
    }
    s_pManager->Terminate();
    if (ovra::IMemoryAllocator* system = pSystemAllocator()) {
        // Placement new made the object, so its destructor is called by hand before the memory is
        // freed.
        s_pManager->~CQuorMessageManager();
        system->Free(s_pManager);
    }
    s_pManager = nullptr;
}

CQuorMessageManager* VQXMSGMGR() { return vqx_msg_mgr::s_pManager; }

bool isVQXMSGMGRInit() { return vqx_msg_mgr::s_pManager != nullptr && vqx_msg_mgr::s_pManager->isInitialized(); }
