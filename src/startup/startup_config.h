// The game configuration's entry from the start-up menus: the configuration dialog opened in one of
// its modes, answering 7 when decided and 2 when cancelled.
#pragma once

#include <cstdint>

// Least form until the game configuration exists: recorded ("ChangeConfig": mode) and answers 2
// (cancelled), the settings unchanged. owner is the caller's word (-1: none).
int32_t ChangeConfig(int32_t owner, int32_t mode);
