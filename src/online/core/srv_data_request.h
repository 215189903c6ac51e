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

class CCafeNet {
public:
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
