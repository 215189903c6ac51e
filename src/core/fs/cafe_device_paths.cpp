// The device's path operations on the shared platform client: file information, rename within the
// directory, remove, directory creation and the creation of every missing directory of a path.
#include <cstring>

#include "core/fs/cafe_device.h"
#include "core/fs/cafe_device_shared.h"
#include "core/fs/fs_path.h"
#include "core/fs/fs_time.h"
#include "core/fs/system_core.h"

namespace ovra::fs {

namespace {

// Room for any platform path the core lets through, and a new name after it.
constexpr int32_t kPathBufferSize = 2048;

// A new name is one name: no separator byte anywhere (not even inside what looks like a multi-byte
// sequence), no control character, not empty, not "." or "..".
bool bIsPlainName(const char* name)
{
    if (name == nullptr || name[0] == '\0') {
        return false;
    }
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
        return false;
    }
    for (const char* p = name; *p != '\0'; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (bIsSeparator(*p) || c < 32 || c == 127) {
            return false;
        }
    }
    return true;
}

}  // namespace

int32_t _CCafeDevice::GetFileInfo(const char* path, S_FILE_INFO& info)
{
    if (path == nullptr) {
        return OVRA_FS_E_PATH;
    }
    FSStat stat{};
    {
        CSharedCafeFSScope shared;
        const FSStatus status = FSGetStat(shared.pClient(), shared.pBlock(), path, &stat, FS_ERROR_MASK_ALL);
        if (status != FS_STATUS_OK) {
            return _CafeFsErrToOvraFsErr(status);
        }
    }
    std::memset(&info, 0, sizeof(info));
    info.uiKind = OVRA_FS_ENTRY_FILE;
    info.uiDeviceType = _CCafeSystemCore::GetFSDeviceTypeFromName(path);
    info.ullSize = stat.uiSize;
    _GetTime(&info.CreateTime, &stat.ctime);
    _GetTime(&info.WriteTime, &stat.mtime);
    _GetTime(&info.AccessTime, &stat.mtime);
    std::strncpy(info.szPath, path, sizeof(info.szPath) - 1);
    info.szPath[sizeof(info.szPath) - 1] = '\0';
    return OVRA_FS_OK;
}

int32_t _CCafeDevice::SetFileTime(const char* /*path*/, S_FILE_TIME* /*creation*/, S_FILE_TIME* /*second*/,
                                  S_FILE_TIME* /*third*/)
{
    return OVRA_FS_OK;  // file times cannot be set on this platform
}

int32_t _CCafeDevice::RenameFile(const char* path, const char* newName)
{
    if (path == nullptr || !bIsPlainName(newName)) {
        return OVRA_FS_E_PATH;
    }
    const char* fileName = _GetFileName(path);
    if (fileName == nullptr) {
        return OVRA_FS_E_PATH;
    }
    const size_t dirLength = static_cast<size_t>(fileName - path);
    const size_t nameLength = std::strlen(newName);
    if (dirLength + nameLength >= static_cast<size_t>(kPathBufferSize)) {
        return OVRA_FS_E_TOO_LONG;
    }
    char newPath[kPathBufferSize];
    std::memcpy(newPath, path, dirLength);
    std::memcpy(newPath + dirLength, newName, nameLength + 1);

    CSharedCafeFSScope shared;
    return _CafeFsErrToOvraFsErr(FSRename(shared.pClient(), shared.pBlock(), path, newPath, FS_ERROR_MASK_ALL));
}

int32_t _CCafeDevice::RemoveFile(const char* path)
{
    if (path == nullptr) {
        return OVRA_FS_E_PATH;
    }
    CSharedCafeFSScope shared;
    return _CafeFsErrToOvraFsErr(FSRemove(shared.pClient(), shared.pBlock(), path, FS_ERROR_MASK_ALL));
}

int32_t _CCafeDevice::RemoveDirectory(const char* path) { return RemoveFile(path); }

int32_t _CCafeDevice::MakeDirectory(const char* path)
{
    if (path == nullptr) {
        return OVRA_FS_E_PATH;
    }
    CSharedCafeFSScope shared;
    return _CafeFsErrToOvraFsErr(FSMakeDir(shared.pClient(), shared.pBlock(), path, FS_ERROR_MASK_EXISTS));
}

int32_t _CCafeDevice::MakeSureDirectoryPathExists(const char* path)
{
    if (path == nullptr || path[0] == '\0') {
        return OVRA_FS_E_PATH;
    }
    // The part before the first '/' after the first character (the /vol directory) is not tested.
    const char* slash = _StrFind(path + 1, '/');
    if (slash == nullptr) {
        return OVRA_FS_E_PATH;
    }
    const int32_t headLength = static_cast<int32_t>(slash - path);
    if (headLength >= kPathBufferSize) {
        return OVRA_FS_E_TOO_LONG;
    }
    char built[kPathBufferSize];
    if (_CopyString(built, path, headLength) != 0) {
        return OVRA_FS_E_PATH;
    }
    int32_t builtLength = headLength;
    const char* cursor = slash + 1;

    while (*cursor != '\0') {
        // The next part, stepped a whole character at a time.
        const char* end = cursor;
        while (*end != '\0' && !bIsSeparator(*end)) {
            const int length = _GetMblen(static_cast<unsigned char>(*end));
            int step = 1;
            while (step < length && end[step] != '\0') {
                ++step;
            }
            end += step;
        }
        if (*end == '\0') {
            return OVRA_FS_OK;  // the last part is a file name
        }
        const int32_t partLength = static_cast<int32_t>(end - cursor);
        if (partLength == 0) {
            return OVRA_FS_E_PATH;
        }
        if (builtLength + 1 + partLength >= kPathBufferSize) {
            return OVRA_FS_E_TOO_LONG;
        }
        built[builtLength] = '/';
        std::memcpy(built + builtLength + 1, cursor, static_cast<size_t>(partLength));
        builtLength += 1 + partLength;
        built[builtLength] = '\0';

        {
            CSharedCafeFSScope shared;
            FSDirHandle dir = 0;
            const FSStatus status = FSOpenDir(shared.pClient(), shared.pBlock(), built, &dir, FS_ERROR_MASK_ALL);
            if (status == FS_STATUS_OK) {
                FSCloseDir(shared.pClient(), shared.pBlock(), dir, FS_ERROR_MASK_NONE);
            } else if (status == FS_STATUS_NOT_FOUND) {
                const FSStatus made = FSMakeDir(shared.pClient(), shared.pBlock(), built, FS_ERROR_MASK_ALL);
                if (made != FS_STATUS_OK) {
                    return _CafeFsErrToOvraFsErr(made);
                }
            } else {
                return _CafeFsErrToOvraFsErr(status);
            }
        }
        cursor = end + 1;
    }
    return OVRA_FS_OK;
}

}  // namespace ovra::fs
