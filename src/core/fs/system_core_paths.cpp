// The file-system core's path operations (information, times, rename, remove, directories, platform
// path), the HDD cache file operations this platform lacks, and the error-viewer codes.
#include <cstring>

#include "core/fs/cafe_device.h"
#include "core/fs/file_object.h"
#include "core/fs/fs_path.h"
#include "core/fs/ram_cache.h"
#include "core/fs/system_core.h"

namespace ovra::fs {

namespace {

// Full platform paths: a mount point path (at most 1,023) and a resolved path (at most 638).
constexpr int32_t kPlatformPathSize = _CMountPoint::kPathSize + kResolvedPathSize;

// dst = a followed by b, within size bytes; -15 when it does not fit, -6 for a control character.
int32_t nJoin(char* dst, int32_t size, const char* a, const char* b)
{
    const int32_t lenA = static_cast<int32_t>(std::strlen(a));
    const int32_t lenB = static_cast<int32_t>(std::strlen(b));
    if (size <= lenA + lenB) {
        return OVRA_FS_E_TOO_LONG;
    }
    if (_CopyString(dst, a, lenA) != 0 || _CopyString(dst + lenA, b, lenB) != 0) {
        dst[0] = '\0';
        return OVRA_FS_E_PATH;
    }
    return OVRA_FS_OK;
}

}  // namespace

int32_t _CCafeSystemCore::ResolvePathOp(const char* path, char* platformPath, int32_t platformSize, char* name,
                                        int32_t nameSize, uint32_t* deviceKind) const
{
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    if (path == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    _CMountPoint* mp = nullptr;
    char resolved[kResolvedPathSize];
    int32_t result = SplitRelativePath(path, &mp, resolved, sizeof(resolved));
    if (result != OVRA_FS_OK) {
        return result;
    }
    if (mp == nullptr) {
        return OVRA_FS_E_PATH;
    }
    mp->Lock();
    result = nJoin(platformPath, platformSize, mp->pcGetPath(), resolved);
    if (result == OVRA_FS_OK && name != nullptr) {
        result = nJoin(name, nameSize, mp->pcGetName(), resolved);
    }
    if (result == OVRA_FS_OK && deviceKind != nullptr) {
        *deviceKind = mp->pGetDevice()->GetType();
    }
    mp->Unlock();
    return result;
}

int32_t _CCafeSystemCore::GetFileInfo(const char* path, S_FILE_INFO* info) const
{
    if (info == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    char platformPath[kPlatformPathSize];
    char name[OVRA_FS_INFO_PATH_SIZE];
    uint32_t deviceKind = 0;
    {
        plat::CMutexLock lock(&m_Lock);
        const int32_t result =
            ResolvePathOp(path, platformPath, sizeof(platformPath), name, sizeof(name), &deviceKind);
        if (result != OVRA_FS_OK) {
            return result;
        }
    }
    const int32_t result = _CCafeDevice::GetFileInfo(platformPath, *info);
    if (result == OVRA_FS_OK) {
        std::memcpy(info->szPath, name, std::strlen(name) + 1);
        info->uiDeviceType = deviceKind;
    }
    return result;
}

int32_t _CCafeSystemCore::SetFileTime(const char* path, S_FILE_TIME* creation, S_FILE_TIME* write,
                                      S_FILE_TIME* access)
{
    char platformPath[kPlatformPathSize];
    {
        plat::CMutexLock lock(&m_Lock);
        const int32_t result = ResolvePathOp(path, platformPath, sizeof(platformPath), nullptr, 0, nullptr);
        if (result != OVRA_FS_OK) {
            return result;
        }
    }
    return _CCafeDevice::SetFileTime(platformPath, creation, write, access);
}

int32_t _CCafeSystemCore::RenameFile(const char* path, const char* newName)
{
    if (newName == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    char platformPath[kPlatformPathSize];
    {
        plat::CMutexLock lock(&m_Lock);
        const int32_t result = ResolvePathOp(path, platformPath, sizeof(platformPath), nullptr, 0, nullptr);
        if (result != OVRA_FS_OK) {
            return result;
        }
        if (m_pRamCache != nullptr && m_pRamCache->IsEnabled()) {
            m_pRamCache->Remove(platformPath);
        }
    }
    return _CCafeDevice::RenameFile(platformPath, newName);
}

int32_t _CCafeSystemCore::RemoveFile(const char* path)
{
    char platformPath[kPlatformPathSize];
    {
        plat::CMutexLock lock(&m_Lock);
        const int32_t result = ResolvePathOp(path, platformPath, sizeof(platformPath), nullptr, 0, nullptr);
        if (result != OVRA_FS_OK) {
            return result;
        }
        if (m_pRamCache != nullptr && m_pRamCache->IsEnabled()) {
            m_pRamCache->Remove(platformPath);
        }
    }
    return _CCafeDevice::RemoveFile(platformPath);
}

int32_t _CCafeSystemCore::MakeSureDirectoryPathExists(const char* path)
{
    char platformPath[kPlatformPathSize];
    {
        plat::CMutexLock lock(&m_Lock);
        const int32_t result = ResolvePathOp(path, platformPath, sizeof(platformPath), nullptr, 0, nullptr);
        if (result != OVRA_FS_OK) {
            return result;
        }
    }
    return _CCafeDevice::MakeSureDirectoryPathExists(platformPath);
}

int32_t _CCafeSystemCore::MakeDirectory(const char* path)
{
    char platformPath[kPlatformPathSize];
    {
        plat::CMutexLock lock(&m_Lock);
        const int32_t result = ResolvePathOp(path, platformPath, sizeof(platformPath), nullptr, 0, nullptr);
        if (result != OVRA_FS_OK) {
            return result;
        }
    }
    return _CCafeDevice::MakeDirectory(platformPath);
}

int32_t _CCafeSystemCore::RemoveDirectory(const char* path)
{
    char platformPath[kPlatformPathSize];
    {
        plat::CMutexLock lock(&m_Lock);
        const int32_t result = ResolvePathOp(path, platformPath, sizeof(platformPath), nullptr, 0, nullptr);
        if (result != OVRA_FS_OK) {
            return result;
        }
    }
    return _CCafeDevice::RemoveDirectory(platformPath);
}

int32_t _CCafeSystemCore::GetPDPath(const char* path, char* dst, int32_t dstSize)
{
    if (dst == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    plat::CMutexLock lock(&m_Lock);
    char platformPath[kPlatformPathSize];
    const int32_t result = ResolvePathOp(path, platformPath, sizeof(platformPath), nullptr, 0, nullptr);
    if (result != OVRA_FS_OK) {
        return result;
    }
    const int32_t len = static_cast<int32_t>(std::strlen(platformPath));
    if (dstSize <= len) {
        return OVRA_FS_E_TOO_LONG;
    }
    std::memcpy(dst, platformPath, static_cast<size_t>(len) + 1);
    return OVRA_FS_OK;
}

// ---------------------------------------------------------------------------------------------
// HDD cache file: not on this platform
// ---------------------------------------------------------------------------------------------

int32_t _CCafeSystemCore::SetupHddCacheFile(const char* /*path*/, uint64_t /*size*/) { return OVRA_FS_E_UNSUPPORTED; }

int32_t _CCafeSystemCore::ReleaseHddCacheFile() { return OVRA_FS_E_UNSUPPORTED; }

int32_t _CCafeSystemCore::GetHddCacheInfo(const char* path, uint64_t* /*info*/, char /*flag*/)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    if (path == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    _CMountPoint* mp = nullptr;
    char resolved[kResolvedPathSize];
    const int32_t result = SplitRelativePath(path, &mp, resolved, sizeof(resolved));
    if (result != OVRA_FS_OK) {
        return result;
    }
    return mp != nullptr ? OVRA_FS_OK : OVRA_FS_E_PATH;
}

int32_t _CCafeSystemCore::GetHddCacheInfo(uint64_t handle, uint64_t* /*info*/, char /*flag*/)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    return pObjectFromHandle(handle) != nullptr ? OVRA_FS_OK : OVRA_FS_E_HANDLE;
}

// ---------------------------------------------------------------------------------------------
// Error viewer
// ---------------------------------------------------------------------------------------------

namespace {

S_FS_VIEWER_ERROR_CODE ViewerCodes(FSClient* client, FSCmdBlock* block)
{
    S_FS_VIEWER_ERROR_CODE codes = {0, 0};
    if (client != nullptr) {
        codes.nLastErrorCode = FSGetLastErrorCodeForViewer(client);
        codes.nErrorCode = FSGetErrorCodeForViewer(client, block);
    }
    return codes;
}

}  // namespace

S_FS_VIEWER_ERROR_CODE _CCafeSystemCore::GetCafeFSErrorCodeForViewer(const char* path) const
{
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        return {0, 0};
    }
    FSClient* client = nullptr;
    FSCmdBlock* block = nullptr;
    if (path == nullptr) {
        _CCafeDevice::GetSharedCafeFSParam(&client, &block);
    } else {
        const uint32_t device = GetPDDeviceTypeFromName(path);
        if (device >= kDeviceCount || m_apDevices[device] == nullptr) {
            return {0, 0};
        }
        m_apDevices[device]->GetCafeFSParam(&client, &block);
    }
    return ViewerCodes(client, block);
}

S_FS_VIEWER_ERROR_CODE _CCafeSystemCore::GetCafeFSDeviceErrorCodeForViewer(OVRA_FS_ERROR_CHECK_DEVICE device) const
{
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        return {0, 0};
    }
    uint32_t index = kDeviceNone;
    if (device == OVRA_FS_ERROR_CHECK_DEVICE_CONTENT) {
        index = kDeviceContent;
    } else if (device == OVRA_FS_ERROR_CHECK_DEVICE_AOC) {
        index = kDeviceAoc;
    }
    if (index == kDeviceNone || m_apDevices[index] == nullptr) {
        return {0, 0};
    }
    FSClient* client = nullptr;
    FSCmdBlock* block = nullptr;
    m_apDevices[index]->GetCafeFSParam(&client, &block);
    return ViewerCodes(client, block);
}

}  // namespace ovra::fs
