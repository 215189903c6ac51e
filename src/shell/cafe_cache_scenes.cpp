// The UI-part groups and caches of each scene.
#include "shell/cafe_cache_scenes.h"

#include <cstddef>

#include "online/scenes/online_frame_buffer.h"
#include "shell/cafe_cache_manager.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/parts_mgr.h"

namespace {

// In load order; a group listed twice holds two references.
constexpr int32_t kMainMenuGroups[] = {
    46,  48,  49,  53,  68,  89,  90,  91,  92,  6,   7,   8,   9,   79,  265, 271, 46,  86,  88,  44,
    10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  21,  73,  235, 237, 235, 238, 241, 266, 267,
    268, 272, 273, 274, 275, 74,  83,  65,  22,  23,  24,  25,  26,  38,  42,  52,  18,  19,  20,  21,
    78,  150, 84,  31,  32,  54,  55,  27,  28,  29,  30,  57,  236, 60,  61,  62,  63,  56,  45,  96,
    50,  37,  225, 226, 227, 269, 228, 229, 230, 231, 232, 270, 233, 234, 239, 293, 69,  70,  0,   280,
    253, 93,  36,  71,  153, 95,  282, 101, 139, 276, 111, 118, 109,
};
constexpr int32_t kTacGroups[] = {251, 148};
// Groups 101 and 276 are in the main menu's list too, so a battle loads them a second time and
// CafeUncacheForBattle takes back one load of each.
constexpr int32_t kBattleGroups[] = {125, 126, 127, 128, 129, 130, 131, 132, 133, 101, 154, 276};
constexpr int32_t kOnlineGroups[] = {107, 108, 110, 143, 144, 145, 146};

// The effect scene whose effects the menus use.
constexpr int32_t kMainMenuEffectScene = 3;

// The argument of the last CafeCacheForBattle.
int32_t s_nBattleSkip = 0;

// The array is taken by reference so that N is deduced and the loop covers the whole list. Without
// a parts manager nothing is loaded and the caller is not told.
template <size_t N>
void LoadGroups(const int32_t (&groups)[N])
{
    if (CPartsMgr* parts = pGetPartsMgr()) {
        for (int32_t group : groups) {
            parts->Load(static_cast<EG1T>(group), -1, nullptr);
        }
    }
}

// Sends one UnLoad per entry, so it balances exactly one LoadGroups of the same list; an entry
// added to a list is covered on both sides.
template <size_t N>
void UnloadGroups(const int32_t (&groups)[N])
{
    if (CPartsMgr* parts = pGetPartsMgr()) {
        for (int32_t group : groups) {
            parts->UnLoad(static_cast<EG1T>(group), -1, nullptr);
        }
    }
}

}  // namespace

void CafeCacheForMainMenu()
{
    LoadGroups(kMainMenuGroups);
    CCafeCacheManager* cache = CCafeCacheManager::pGetInstance();
    // Both results are ignored: after a failed read the buffer's size stays 0 and it answers no
    // piece. The cache manager needs its buffers before this runs, or both reads fail.
    cache->EntryToKaoMCache(CCafeCacheManager::kKaoMId);
    cache->EntryToKaoItemCache(CCafeCacheManager::kKaoItemId);
    if (g_pEffectManager != nullptr) {
        g_pEffectManager->bInitEffect4Scene(static_cast<CEffectManager::EFFECT_SCENE>(kMainMenuEffectScene));
    }
}

void CafeCacheForTac() { LoadGroups(kTacGroups); }

void CafeUncacheForTac() { UnloadGroups(kTacGroups); }

void CafeCacheForBattle(int32_t skipPreparation)
{
    if (skipPreparation == 0) {
        LoadGroups(kBattleGroups);
    }
    // Kept for CafeUncacheForBattle, which has no argument of its own: after a call with 1 nothing
    // was loaded, so it must unload nothing.
    s_nBattleSkip = skipPreparation;
}

void CafeUncacheForBattle()
{
    if (s_nBattleSkip == 0) {
        UnloadGroups(kBattleGroups);
    }
}

void CafeCacheForOnline()
{
    LoadGroups(kOnlineGroups);
    CCafeCacheManager* cache = CCafeCacheManager::pGetInstance();
    // A slot that was filled on an earlier visit is skipped inside EntryToOnlineCache, so entering
    // the online mode again reads only what is still absent.
    for (const CCafeCacheManager::SOnlineSlot& slot : CCafeCacheManager::kOnlineSlots) {
        cache->EntryToOnlineCache(slot.uiId);
    }
}

void CafeUnCacheForOnline() { UnloadGroups(kOnlineGroups); }

// Depends on CafeCacheForOnline having filled the slots: before that each size is 0 and no kind is
// handed over.
void CafeCacheForOnlineFrameBuffer()
{
    CCafeCacheManager* cache = CCafeCacheManager::pGetInstance();
    COnlineFrameBuffer* frameBuffer = GetOnlineFrameBuffer();
    if (frameBuffer == nullptr) {
        return;
    }
    for (const CCafeCacheManager::SOnlineSlot& slot : CCafeCacheManager::kOnlineSlots) {
        // A slot that never read its resource holds no image set: its kind keeps reading from the
        // resource manager instead of cutting images out of empty memory.
        if (cache->uiGetOnlineSize(slot.uiId) == 0) {
            continue;
        }
        void* buffer = nullptr;
        uint32_t capacity = 0;
        int32_t index = -1;
        cache->GetOnlineCacheBuf(&buffer, &capacity, &index, slot.uiId);
        // The kind comes from the table and not from the slot's position: the first slot (364)
        // feeds kind 1 and the second (365) kind 0.
        frameBuffer->ReadMemoryToBuffer(slot.nKind, buffer, capacity);
    }
}

void CafeUnCacheForOnlineFrameBuffer()
{
    COnlineFrameBuffer* frameBuffer = GetOnlineFrameBuffer();
    if (frameBuffer == nullptr) {
        return;
    }
    // Goes through every kind, whether or not a slot was handed over for it.
    for (int32_t kind = 0; kind < ofb::onlineFramebuffer::kGrpFileNum; ++kind) {
        frameBuffer->CleareBuffer(kind);
    }
}
