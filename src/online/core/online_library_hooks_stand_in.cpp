// Least forms of the online core's hooks into the online library, until the online core is built
// over it: the allocation functions over the engine's allocator, and callbacks that record each
// event in the stand-in journal and answer what the online core answers when it has no session or
// socket object.
#include <cstddef>
#include <new>

#include "gamedata/stand_in_journal.h"
#include "online/core/online_library_hooks.h"
#include "online/core/online_manager.h"
#include "online/core/online_p2p.h"

namespace {

// Each block carries, just below the address handed out, the address the global operator new
// returned, so that any alignment can be served over it.
constexpr uint32_t kMinAlignment = alignof(std::max_align_t);

}  // namespace

void* COnlineManager::Memalign(uint32_t alignment, uint32_t size, const char* /*tag*/, int32_t /*type*/)
{
    if (alignment < kMinAlignment) {
        alignment = kMinAlignment;
    }
    if ((alignment & (alignment - 1)) != 0) {
        return nullptr;
    }
    const size_t total = size_t{size} + alignment + sizeof(void*);
    void* raw = ::operator new(total, std::nothrow);
    if (raw == nullptr) {
        return nullptr;
    }
    const uintptr_t start = reinterpret_cast<uintptr_t>(raw) + sizeof(void*);
    const uintptr_t aligned = (start + alignment - 1) & ~uintptr_t{alignment - 1};
    reinterpret_cast<void**>(aligned)[-1] = raw;
    return reinterpret_cast<void*>(aligned);
}

void COnlineManager::Free(void* block, const char* /*tag*/, int32_t /*type*/)
{
    if (block != nullptr) {
        ::operator delete(static_cast<void**>(block)[-1]);
    }
}

int32_t COnlineManager::NuroNexCallback(NuroNexEvent event, int32_t value, const void* /*data*/)
{
    g_StandInJournal.Record("COnlineManager::NuroNexCallback", static_cast<int32_t>(event), value);
    return 0;
}

int NuroDeviceCallback(int event, int result, const void* /*data*/)
{
    g_StandInJournal.Record("NuroDeviceCallback", event, result);
    return 0;
}

int NuroNetCallback(int event, int result, const void* /*data*/)
{
    g_StandInJournal.Record("NuroNetCallback", event, result);
    return 0;
}

int NuroSessionCallback(int event, int result, const void* /*data*/)
{
    // No session object yet.
    g_StandInJournal.Record("NuroSessionCallback", event, result);
    return 0;
}

int COnlineP2p::NuroP2pCallback(int event, int result, const void* /*data*/)
{
    // No socket object holds any socket yet.
    g_StandInJournal.Record("COnlineP2p::NuroP2pCallback", event, result);
    return 0;
}
