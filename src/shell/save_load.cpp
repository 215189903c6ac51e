// The save-and-load service's least body: its one instance, made from the allocator start-up gives.
#include "shell/save_load.h"

#include <new>

#include "core/memory/memory_allocator_if.h"
#include "gamedata/stand_in_journal.h"

namespace {

CSaveLoad* s_pInstance = nullptr;

}  // namespace

void CSaveLoad::CreateInstance(ovra::IMemoryAllocator* allocator)
{
    g_StandInJournal.Record("CSaveLoad::CreateInstance");
    if (s_pInstance != nullptr || allocator == nullptr) {
        return;
    }
    void* block = allocator->Alloc(sizeof(CSaveLoad), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return;
    }
    s_pInstance = new (block) CSaveLoad();
}

void CSaveLoad::DeleteInstance(ovra::IMemoryAllocator* allocator)
{
    g_StandInJournal.Record("CSaveLoad::DeleteInstance");
    if (s_pInstance == nullptr || allocator == nullptr) {
        return;
    }
    CSaveLoad* instance = s_pInstance;
    s_pInstance = nullptr;
    instance->~CSaveLoad();
    allocator->Free(instance);
}

CSaveLoad* CSaveLoad::pGetInstance() { return s_pInstance; }
