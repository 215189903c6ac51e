// The game file class: opens under the content, reads, writes, seeks, size and time, each request
// waited for on the calling thread.
#include "core/file/game_file.h"

#include <cstring>

#include "core/fs/cafe_file_system.h"
#include "core/lowlib/core_hooks.h"
#include "core/system/cafe_system.h"
#include "platform/kernel/os_time.h"

namespace {

using ovra::CCafeFileSystem;
using ovra::OVRA_FS_ERRNO;
using ovra::OVRA_FS_STATUS;

// Waits while the handle is in state, one wait pass at a time; between passes that pump loading
// frames it sleeps on the request until the next frame is due rather than polling its status. On the
// stepped clock a posted request always takes its first pass before its status is read: a pass moves
// the clock, and whether the device's worker had already answered (a race with the host's scheduler)
// must not decide the game's time, or two runs of one script would part. The state it left for, and
// the error of a failed request (0 otherwise) through error.
OVRA_FS_STATUS WaitWhile(CCafeFileSystem* fs, uint64_t handle, OVRA_FS_STATUS state, int32_t pump, bool posted,
                         OVRA_FS_ERRNO* error)
{
    OVRA_FS_ERRNO err = ovra::OVRA_FS_OK;
    OVRA_FS_STATUS now = posted && plat::bSteppedClockActive() ? state : fs->GetFileStatus(handle, &err);
    while (now == state) {
        UpdateWaitRead(pump);
        // The frame the wait pumped may have ended the program and its file system with it (an exit
        // request): the request is then over, and fs must not be touched again.
        if (CFile::pGetFileSystem() != fs) {
            err = ovra::OVRA_FS_E_NOT_INIT;
            now = ovra::OVRA_FS_STATUS_INVALID;
            break;
        }
        now = fs->WaitFileStatus(handle, llWaitReadIdleTicks(pump), &err);
    }
    if (error != nullptr) {
        *error = err;
    }
    return now;
}

// Closes an engine file, waiting as the caller's requests do; a close the file system refuses is
// forced, so the engine's file object is never left behind. The close's own result.
int32_t CloseEngineFile(CCafeFileSystem* fs, uint64_t handle, int32_t pump, bool async)
{
    uint64_t pending = handle;
    const int32_t result = fs->CloseFile(pending, async ? 1 : 0);
    if (result == ovra::OVRA_FS_OK) {
        if (pending != 0) {
            WaitWhile(fs, handle, ovra::OVRA_FS_STATUS_CLOSING, pump, async, nullptr);
        }
    } else if (result != ovra::OVRA_FS_E_HANDLE) {
        fs->CloseFileForce(handle);
    }
    return result;
}

// The open flags of the five opens.
constexpr uint32_t kFlagsRead = ovra::OVRA_FS_OPEN_READ;
constexpr uint32_t kFlagsReadWrite = ovra::OVRA_FS_OPEN_READ | ovra::OVRA_FS_OPEN_WRITE;
constexpr uint32_t kFlagsWriteCreate = ovra::OVRA_FS_OPEN_WRITE | ovra::OVRA_FS_OPEN_CREATE;
constexpr uint32_t kFlagsReadWriteCreate =
    ovra::OVRA_FS_OPEN_READ | ovra::OVRA_FS_OPEN_WRITE | ovra::OVRA_FS_OPEN_CREATE;

}  // namespace

uint64_t PackFileTime(const ovra::S_FILE_TIME& time)
{
    return static_cast<uint64_t>(static_cast<uint16_t>(time.sYear)) << 48 |
           static_cast<uint64_t>(static_cast<uint8_t>(time.cMonth)) << 40 |
           static_cast<uint64_t>(static_cast<uint8_t>(time.cDay)) << 32 |
           static_cast<uint64_t>(static_cast<uint8_t>(time.cHour)) << 24 |
           static_cast<uint64_t>(static_cast<uint8_t>(time.cMinute)) << 16 |
           static_cast<uint64_t>(static_cast<uint8_t>(time.cSecond)) << 8;
}

ovra::S_FILE_TIME UnpackFileTime(uint64_t value)
{
    ovra::S_FILE_TIME time{};
    time.sYear = static_cast<int16_t>(static_cast<uint16_t>(value >> 48));
    time.cMonth = static_cast<int8_t>(static_cast<uint8_t>(value >> 40));
    time.cDay = static_cast<int8_t>(static_cast<uint8_t>(value >> 32));
    time.cHour = static_cast<int8_t>(static_cast<uint8_t>(value >> 24));
    time.cMinute = static_cast<int8_t>(static_cast<uint8_t>(value >> 16));
    time.cSecond = static_cast<int8_t>(static_cast<uint8_t>(value >> 8));
    return time;
}

CFile::CFile() : m_ullHandle(kNoFileHandle) {}

CFile::~CFile()
{
    if (isEnable()) {
        CFile::bClose();
    }
}

ovra::CCafeFileSystem* CFile::pGetFileSystem()
{
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    return system != nullptr ? system->pGetFileSystem() : nullptr;
}

bool CFile::bOpenPath(CCafeFileSystem* fs, const char* path, uint32_t flags, int32_t pump, bool async,
                      bool raiseReadWait)
{
    if (isEnable()) {
        bClose();
    }
    m_ullHandle = kNoFileHandle;
    uint64_t handle = kNoFileHandle;
    if (fs->OpenFile(path, flags, ovra::OVRA_FS_PRIORITY_2, &handle, nullptr, async ? 1 : 0) != ovra::OVRA_FS_OK) {
        return false;
    }
    if (raiseReadWait) {
        g_nReadWaitFlag = 1;
    }
    OVRA_FS_ERRNO error = ovra::OVRA_FS_OK;
    const OVRA_FS_STATUS status = WaitWhile(fs, handle, ovra::OVRA_FS_STATUS_OPENING, pump, async, &error);
    if (raiseReadWait) {
        g_nReadWaitFlag = 0;
    }
    if (error == ovra::OVRA_FS_OK && status == ovra::OVRA_FS_STATUS_READY && handle != kNoFileHandle) {
        m_ullHandle = handle;
        return true;
    }
    // The engine keeps the failed open's file object under its handle: give it back, unless the
    // file system itself is gone.
    if (pGetFileSystem() == fs) {
        CloseEngineFile(fs, handle, pump, async);
    }
    return false;
}

bool CFile::bOpenWithFlags(const char* name, uint32_t flags, int32_t installFlag, int32_t extra)
{
    CCafeFileSystem* fs = pGetFileSystem();
    if (fs == nullptr) {
        return false;
    }
    const char* path = strGetFullPathName(name, installFlag, extra);
    if (path == nullptr) {
        return false;
    }
    return bOpenPath(fs, path, flags, g_CoreHooks.pfnIsAsyncRead() ? 1 : 0, g_CoreHooks.pfnIsMainThread(), false);
}

bool CFile::bOpenToWrite(const char* name, int32_t, EFileDir, int32_t installFlag, int32_t extra)
{
    return bOpenWithFlags(name, kFlagsWriteCreate, installFlag, extra);
}

bool CFile::bOpenToRead(const char* name, int32_t, EFileDir, int32_t installFlag, int32_t extra)
{
    return bOpenWithFlags(name, kFlagsRead, installFlag, extra);
}

bool CFile::bOpenToReadAndWrite(const char* name, int32_t, EFileDir, int32_t installFlag, int32_t extra)
{
    return bOpenWithFlags(name, kFlagsReadWrite, installFlag, extra);
}

bool CFile::bOpenToCreateAndWrite(const char* name, int32_t, EFileDir, int32_t installFlag, int32_t extra)
{
    return bOpenWithFlags(name, kFlagsWriteCreate, installFlag, extra);
}

bool CFile::bOpenToCreateAndReadAndWrite(const char* name, int32_t, EFileDir, int32_t installFlag, int32_t extra)
{
    return bOpenWithFlags(name, kFlagsReadWriteCreate, installFlag, extra);
}

bool CFile::bClose()
{
    CCafeFileSystem* fs = pGetFileSystem();
    if (fs == nullptr) {
        // The file system has ended: its handles went with it, and a later one must not take this
        // handle for one of its own.
        m_ullHandle = kNoFileHandle;
        return false;
    }
    if (!isEnable()) {
        return false;
    }
    const int32_t result = CloseEngineFile(fs, m_ullHandle, g_CoreHooks.pfnIsAsyncRead() ? 1 : 0, g_CoreHooks.pfnIsMainThread());
    m_ullHandle = kNoFileHandle;
    return result == ovra::OVRA_FS_OK;
}

bool CFile::bReadWith(CCafeFileSystem* fs, void* buffer, uint32_t size, uint32_t* bytesRead, int32_t pump,
                      bool async, bool raiseReadWait) const
{
    if (!isEnable()) {
        return false;
    }
    uint64_t done = 0;
    if (fs->ReadFile(m_ullHandle, buffer, size, &done, async ? 1 : 0) != ovra::OVRA_FS_OK) {
        return false;
    }
    if (raiseReadWait) {
        g_nReadWaitFlag = 1;
    }
    OVRA_FS_ERRNO error = ovra::OVRA_FS_OK;
    WaitWhile(fs, m_ullHandle, ovra::OVRA_FS_STATUS_READING, pump, async, &error);
    if (raiseReadWait) {
        g_nReadWaitFlag = 0;
    }
    if (error != ovra::OVRA_FS_OK) {
        return false;
    }
    if (bytesRead != nullptr) {
        *bytesRead = static_cast<uint32_t>(done);
    }
    return true;
}

bool CFile::bRead(void* buffer, uint32_t size, uint32_t* bytesRead) const
{
    CCafeFileSystem* fs = pGetFileSystem();
    if (fs == nullptr) {
        return false;
    }
    return bReadWith(fs, buffer, size, bytesRead, g_CoreHooks.pfnIsAsyncRead() ? 1 : 0, g_CoreHooks.pfnIsMainThread(), false);
}

bool CFile::bWrite(const void* data, uint32_t size, uint32_t* bytesWritten) const
{
    CCafeFileSystem* fs = pGetFileSystem();
    if (fs == nullptr || !isEnable()) {
        return false;
    }
    const int32_t pump = g_CoreHooks.pfnIsAsyncRead() ? 1 : 0;
    const bool async = g_CoreHooks.pfnIsMainThread();
    uint64_t done = 0;
    if (fs->WriteFile(m_ullHandle, data, size, &done, async ? 1 : 0) != ovra::OVRA_FS_OK) {
        return false;
    }
    OVRA_FS_ERRNO error = ovra::OVRA_FS_OK;
    WaitWhile(fs, m_ullHandle, ovra::OVRA_FS_STATUS_WRITING, pump, async, &error);
    if (error != ovra::OVRA_FS_OK) {
        return false;
    }
    if (bytesWritten != nullptr) {
        *bytesWritten = static_cast<uint32_t>(done);
    }
    return true;
}

int32_t CFile::lSeek(int32_t offset, ovra::OVRA_FS_SEEK_MODE mode)
{
    CCafeFileSystem* fs = pGetFileSystem();
    if (fs == nullptr || !isEnable()) {
        return 0;
    }
    uint64_t position = 0;
    if (fs->SeekFile(m_ullHandle, static_cast<int64_t>(offset), mode, &position, 1) != ovra::OVRA_FS_OK) {
        return 0;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(position));
}

bool CFile::isEnable() const { return m_ullHandle != kNoFileHandle; }

uint32_t CFile::dwGetSize() const
{
    CCafeFileSystem* fs = pGetFileSystem();
    if (fs == nullptr || !isEnable()) {
        return 0;
    }
    ovra::S_FILE_INFO info;
    std::memset(&info, 0, sizeof(info));
    if (fs->GetFileInfo(m_ullHandle, &info) != ovra::OVRA_FS_OK) {
        return 0;
    }
    return static_cast<uint32_t>(info.ullSize);
}

uint64_t CFile::GetFileHandle() const { return m_ullHandle; }

uint64_t CFile::GetLastWriteTime() const
{
    CCafeFileSystem* fs = pGetFileSystem();
    if (fs == nullptr || !isEnable()) {
        return 0;
    }
    ovra::S_FILE_INFO info;
    std::memset(&info, 0, sizeof(info));
    if (fs->GetFileInfo(m_ullHandle, &info) != ovra::OVRA_FS_OK) {
        return 0;
    }
    return PackFileTime(info.WriteTime);
}
