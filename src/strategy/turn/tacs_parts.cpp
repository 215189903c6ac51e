// The strategy screens' resources: what LoadTacsParts takes and loads, in order, and
// UnloadTacsParts gives back (with nobody watching, the UI-part groups' pictures kept for the next
// load).
#include "strategy/turn/tacs_parts.h"

#include "battle/field/btl_obj_manager.h"
#include "core/file/err_log_file.h"
#include "core/memory/memory_allocator.h"
#include "events/event_manager.h"
#include "gamedata/stand_in_journal.h"
#include "shell/cafe_cache_scenes.h"
#include "shell/zero_nin_mode.h"
#include "strategy/turn/tacs_allocator.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_anime_manager.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "ui/widgets/sprite_number_manager.h"

namespace {

bool s_bTacsPartsLoaded = false;

// The work area of the city view's battle objects.
constexpr uint32_t kTacsWorkAreaBytes = 0x40000;

// The groups loaded before the digit sprites, and those loaded after them, each in loading order.
constexpr int32_t kTacsBaseGroups[] = {95, 282, 0, 1, 285};
constexpr int32_t kTacsScreenGroups[] = {
    82,  83,  153, 84,  225, 226, 227, 269, 228, 229, 230, 231, 232, 270, 233, 234, 79, 44, 22, 23, 24, 25, 26,
    60,  61,  62,  63,  235, 69,  70,  71,  72,  239, 65,  68,  6,   7,   8,   271, 9,  265, 27, 28, 29, 30, 31,
    32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  46,  48,  49,  50,  51,  52,  53, 54, 55, 56, 251, 148};
// The base groups are unloaded in this order.
constexpr int32_t kTacsBaseGroupsUnload[] = {285, 1, 0, 282, 95};

template <size_t N>
void LoadTacsGroups(const int32_t (&groups)[N]) {
    if (CPartsMgr* parts = pGetPartsMgr()) {
        for (int32_t group : groups) {
            parts->Load(static_cast<EG1T>(group), -1, nullptr);
        }
    }
}

// With nobody watching the groups keep their pictures for the next load (a battle nobody watches
// comes between two strategy screens); otherwise they are released.
template <size_t N>
void UnloadTacsGroups(const int32_t (&groups)[N]) {
    if (CPartsMgr* parts = pGetPartsMgr()) {
        const bool unseen = isZeroNinUnseen();
        for (int32_t group : groups) {
            parts->GiveBack(static_cast<EG1T>(group), unseen);
        }
    }
}

// The city view's animations (with nobody watching, each made when first asked for) and battle
// objects; the battle objects are prepared in a work area of
// the allocator, given back at once, and skipped (with a line in the error log) when the allocator
// has no such block.
void PreloadTacsCity(ovra::CSafeMemoryAllocator* allocator) {
    if (g_pQuorAnimeManager != nullptr) {
        g_pQuorAnimeManager->bCreateCity(allocator, isZeroNinUnseen());
    }
    void* block = allocator != nullptr ? allocator->Alloc(kTacsWorkAreaBytes, ovra::MakeAllocInfo(ovra::kAllocTagGame))
                                       : nullptr;
    ovra::CMemoryAllocator work;
    if (block == nullptr || !work.Init(block, kTacsWorkAreaBytes, 4, 4, 16)) {
        if (block != nullptr) {
            allocator->Free(block);
        }
        g_ErrLogFile.Write("no work area for the city view's battle objects\n");
        return;
    }
    if (g_pBtlObjManager != nullptr) {
        g_pBtlObjManager->PreLoadForCity(allocator, &work);
    }
    work.Term();
    allocator->Free(block);
}

// The allocator's report when memory of it is in use.
void DumpTacsAllocatorInUse(ovra::CSafeMemoryAllocator* allocator) {
    if (allocator != nullptr && allocator->GetUsedSize() != 0) {
        allocator->Dump();
    }
}

}  // namespace

void LoadTacsParts() {
    g_StandInJournal.Record("LoadTacsParts", s_bTacsPartsLoaded ? 0 : 1);
    if (s_bTacsPartsLoaded) {
        return;
    }
    s_bTacsPartsLoaded = true;
    ovra::CSafeMemoryAllocator* allocator = pGetTacsAllocator();
    DumpTacsAllocatorInUse(allocator);
    if (CEventManager* events = Event()) {
        events->bInitializeEventAllocator2(allocator);
    }
    PreloadTacsCity(allocator);
    // A screen that is seen shows pictures of its own, not those kept while nobody watched.
    if (CPartsMgr* parts = pGetPartsMgr(); parts != nullptr && !isZeroNinUnseen()) {
        parts->DropKept();
    }
    LoadTacsGroups(kTacsBaseGroups);
    if (g_pSpriteNumberManager != nullptr) {
        g_pSpriteNumberManager->bInitialize(allocator);
    }
    LoadTacsGroups(kTacsScreenGroups);
    CafeCacheForTac();
    CBalloonInfoManager::Create(allocator);
    pGetMouseCursorManager()->Create(allocator);
}

void UnloadTacsParts() {
    g_StandInJournal.Record("UnloadTacsParts", s_bTacsPartsLoaded ? 1 : 0);
    if (!s_bTacsPartsLoaded) {
        return;
    }
    s_bTacsPartsLoaded = false;
    ovra::CSafeMemoryAllocator* allocator = pGetTacsAllocator();
    pGetMouseCursorManager()->Destroy();
    CBalloonInfoManager::Destroy();
    CafeUncacheForTac();
    UnloadTacsGroups(kTacsScreenGroups);
    if (g_pSpriteNumberManager != nullptr) {
        g_pSpriteNumberManager->Terminate();
    }
    UnloadTacsGroups(kTacsBaseGroupsUnload);
    if (g_pBtlObjManager != nullptr) {
        g_pBtlObjManager->UnLoadForCity();
    }
    if (g_pQuorAnimeManager != nullptr) {
        g_pQuorAnimeManager->Destroy();
    }
    if (CEventManager* events = Event(); events != nullptr && events->IsActiveEventAllocator2()) {
        events->bReleaseEventAllocator2(allocator);
    }
    DumpTacsAllocatorInUse(allocator);
}

bool isTacsPartsLoaded() { return s_bTacsPartsLoaded; }

void ResetTacsParts() { s_bTacsPartsLoaded = false; }
