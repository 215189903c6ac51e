// The sound manager's sound-effect entry.
#pragma once

#include <cstdint>

enum eSE_ID : int32_t;
enum eSE_CANCEL_TYPE : int32_t;

// Plays sound effect id. Stand-in: records the call ("sndmgrPlaySE": id, the flag, the cancel type).
void sndmgrPlaySE(eSE_ID id, bool flag, eSE_CANCEL_TYPE type);
