// The card mode's requests to the online server that the online mode loop makes: writing the user's
// card data back, booking the end of a gain battle, and clearing the cached rankings.
#pragma once

#include <cstdint>

// Writes the user's card data to the server (kind: 0 after a failed match, 1 after a match cut
// short). Least form until the server is reached: recorded ("bWriteSrvData": kind); true unless a
// failure is scripted.
bool bWriteSrvData(int32_t kind);
// Books the end of a gain battle against a downloaded deck. Least form: recorded
// ("bRequestEndCpuGainBattle"); true unless a failure is scripted.
bool bRequestEndCpuGainBattle();

namespace ovra {
class CSafeMemoryAllocator;
}

class CCafeNet {
public:
    // The online allocator: 3 MB of the platform's heap under a thread-safe allocator (tag 40), made
    // at the online layer's start and ended at its end; null when the memory cannot be had.
    static ovra::CSafeMemoryAllocator* pCreateNuroNexAllocator();
    static void DestroyNuroNexAllocator();
    static ovra::CSafeMemoryAllocator* pGetNuroNexAllocator();
    // The keeper's start and end with the online layer. Least forms until the keeper is built:
    // recorded ("CCafeNet::Init", "CCafeNet::Term"); Init forgets the other player.
    static void Init();
    static void Term();
    // Keeps the signed-in account's id when the service has opened. Least form: recorded
    // ("CCafeNet::KeepMyAccountInfo").
    static void KeepMyAccountInfo();
    // Forgets the other player (when a room is asked for).
    static void ResetEnemyInfo();
    // Keeps the other player of the session: the name (to 16 bytes) and the principal id.
    static void KeepEnemyInfo(const char* name, uint32_t principalId);
    static uint32_t uiGetEnemyPrincipalId();
    // The player's own name as the session's matching hands it on (to 16 bytes).
    static void SetLocalPlayerName(const char* name);
    static const char* strGetLocalPlayerName();
    // Clears the rankings cached from earlier visits. Least form: recorded
    // ("CCafeNet::ResetRankingCache").
    static void ResetRankingCache();
    // Whether the platform's parental controls restrict online communication for the current
    // account. Least form until the platform's parental controls are read: false unless a test set it.
    static bool IsEnableParental();
    static void SetEnableParental(bool restricted);
    // The other player's name the card-data keeper holds for the match being fought (empty until the
    // matching gives one; kept to 16 bytes).
    static const char* strGetEnemyName();
    static void SetEnemyName(const char* name);
};
