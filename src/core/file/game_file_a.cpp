// The resource-reading game file: opens and reads with the caller's pump mode and the read-wait flag.
#include "core/file/game_file_a.h"

#include "core/lowlib/core_hooks.h"
#include "platform/kernel/os_time.h"

bool CAFile::bOpenToRead(const char* name, int32_t, EFileDir, int32_t pump, int32_t installFlag, int32_t extra)
{
    ovra::CCafeFileSystem* fs = pGetFileSystem();
    if (fs == nullptr) {
        return false;
    }
    const int32_t pumpMode = g_CoreHooks.pfnIsAsyncRead() ? 1 : pump;
    const bool main = g_CoreHooks.pfnIsMainThread();
    const char* path = strGetFullPathName(name, installFlag, extra);
    if (path == nullptr) {
        return false;
    }
    return bOpenPath(fs, path, ovra::OVRA_FS_OPEN_READ, pumpMode, main, main);
}

namespace {

// Whether a read takes no wait pass: off the stepped clock, off the main thread, or (answeredUnseen) a
// read answered from memory while nobody watches.
bool bPassLeftOut(bool answeredUnseen)
{
    // Unseen and unscripted, no frame count or clock reading depends on an answered read's pass: the
    // bytes are in memory and wait for nothing.
    return !plat::bSteppedClockActive() || !g_CoreHooks.pfnIsMainThread() ||
           (answeredUnseen && g_CoreHooks.pfnIsUnseen());
}

// The wait pass of a main-thread read on the stepped clock, left out when answeredUnseen and nobody
// watches (a read answered from memory). False when the pass ended the file system.
bool bTakePass(int32_t pump, bool answeredUnseen)
{
    ovra::CCafeFileSystem* fs = CFile::pGetFileSystem();
    if (fs == nullptr) {
        return false;
    }
    if (bPassLeftOut(answeredUnseen)) {
        return true;
    }
    g_nReadWaitFlag = 1;
    UpdateWaitRead(g_CoreHooks.pfnIsAsyncRead() ? 1 : pump);
    g_nReadWaitFlag = 0;
    return CFile::pGetFileSystem() == fs;
}

}  // namespace

bool CAFile::bTakeAnsweredReadPass(int32_t pump) { return bTakePass(pump, true); }

bool CAFile::bAnsweredReadPassFree() { return CFile::pGetFileSystem() != nullptr && bPassLeftOut(true); }

bool CAFile::bTakeReadsPass(int32_t pump) { return bTakePass(pump, false); }

bool CAFile::bRead(void* buffer, uint32_t size, uint32_t* bytesRead, int32_t pump) const
{
    ovra::CCafeFileSystem* fs = pGetFileSystem();
    if (fs == nullptr) {
        return false;
    }
    const int32_t pumpMode = g_CoreHooks.pfnIsAsyncRead() ? 1 : pump;
    const bool main = g_CoreHooks.pfnIsMainThread();
    return bReadWith(fs, buffer, size, bytesRead, pumpMode, main, main);
}
