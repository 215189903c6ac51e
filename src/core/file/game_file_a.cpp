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

bool CAFile::bTakeAnsweredReadPass(int32_t pump)
{
    ovra::CCafeFileSystem* fs = pGetFileSystem();
    if (fs == nullptr) {
        return false;
    }
    // Unseen and unscripted, no frame count or clock reading depends on the pass: the bytes are in
    // memory and wait for nothing.
    if (!plat::bSteppedClockActive() || !g_CoreHooks.pfnIsMainThread() || g_CoreHooks.pfnIsUnseen()) {
        return true;
    }
    g_nReadWaitFlag = 1;
    UpdateWaitRead(g_CoreHooks.pfnIsAsyncRead() ? 1 : pump);
    g_nReadWaitFlag = 0;
    return pGetFileSystem() == fs;
}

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
