// The census of the program's long-lived objects: each manager and global object notes here when the
// program makes it and when it is updated, under the name of its global (or its class), so that a test
// can tell which of them a run reached. It records only while a test switched it on.
#pragma once
#include <cstdint>

namespace census {

// The program made the object called name (a literal: the name of its global or its class).
void Made(const char* name);
// The object called name did its work of a frame, a tick or a request.
void Updated(const char* name);

// ---- for tests ----

struct SCensusEntry {
    const char* pszName;
    uint32_t uiMade;
    uint32_t uiUpdated;
};

// The census records from now on (true) or no more (false); switching it on empties it.
void SetEnabled(bool enabled);
// The names noted since it was switched on, in the order of their first note (at most kCapacity).
static constexpr uint32_t kCapacity = 256;
uint32_t uiGetCount();
// Entry i, or a zeroed entry past the count; a copy, so that the program may go on noting.
SCensusEntry GetEntry(uint32_t i);
// The entry of name (counts 0 when it was never noted).
SCensusEntry Find(const char* name);

}  // namespace census
