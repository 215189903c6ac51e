// A sound manager for tests of the sound manager's callers, on a heap of its own: the small heap has
// no room for the sound device (the manager keeps its state and refuses every sound quietly); the large
// one (a safe heap, as the shell's sound heap is) starts the device and, with an engine system, the
// music player on the null sink.
#pragma once

#include "sound/sound_manager.h"
#include "support/test_heap.h"

inline CSoundManager* pStartTestSoundManager(bool withDevice = false)
{
    static CTestHeap s_small(256u << 10);
    static CSafeTestHeap s_large(16u << 20);
    DiscardSNDMGR();
    ovra::IMemoryAllocator* heap = withDevice ? static_cast<ovra::IMemoryAllocator*>(s_large.pGet()) : s_small.pGet();
    return InitSNDMGR(1, heap);
}
