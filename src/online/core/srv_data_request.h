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

// The card-data keeper the stand-in bodies belong to.
#include "online/core/cafe_net.h"
