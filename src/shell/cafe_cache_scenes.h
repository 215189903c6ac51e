// What each scene holds in memory: the UI-part groups it loads and unloads, and the caches it fills
// (main menu, strategy screen, battle, online mode).
#pragma once
#include <cstdint>

// Loads the groups every menu of the game uses, fills the face and item caches and prepares the
// menus' effects; called once when the game registers its archives. Nothing of it is unloaded
// again: the menus come back all the time.
void CafeCacheForMainMenu();
// The strategy screen's groups.
void CafeCacheForTac();
void CafeUncacheForTac();
// A battle's groups. skipPreparation is the battle start's own flag that also skips the loading
// strip, the war council and the unit placement: with it set nothing is loaded, and the matching
// CafeUncacheForBattle unloads nothing.
void CafeCacheForBattle(int32_t skipPreparation);
void CafeUncacheForBattle();
// The online mode's groups, and its seven resources into the online cache, which keeps them after
// the groups are unloaded.
void CafeCacheForOnline();
void CafeUnCacheForOnline();
// Hands each online slot that holds its resource (buffer and capacity) to the online frame buffer as
// the graphics file the slot feeds; the matching call drops the seven files again.
void CafeCacheForOnlineFrameBuffer();
void CafeUnCacheForOnlineFrameBuffer();
