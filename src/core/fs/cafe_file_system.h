// The engine file system as every caller sees it: one instance per program, placed in caller memory,
// whose operations are the core's operations of the same name.
#pragma once
#include <cstdint>

#include "core/fs/fs_types.h"
#include "core/fs/system_core.h"

namespace ovra {

// The instance is the core object itself: no data of its own, every operation the core's.
class CCafeFileSystem : private fs::_CCafeSystemCore {
public:
    using ERROR_CHECK_DEVICE = OVRA_FS_ERROR_CHECK_DEVICE;
    static constexpr ERROR_CHECK_DEVICE ERROR_CHECK_DEVICE_CONTENT = OVRA_FS_ERROR_CHECK_DEVICE_CONTENT;
    static constexpr ERROR_CHECK_DEVICE ERROR_CHECK_DEVICE_AOC = OVRA_FS_ERROR_CHECK_DEVICE_AOC;

    // Bytes of working memory CreateInstance needs: the core's context, the core object and 64 bytes
    // of alignment slack.
    static uint32_t GetContextSize(const S_PD_FS_INIT_PARAMS& params);
    // Starts the platform library and the core in work. 0 and *out set on success; -1 (with *out
    // untouched) for a null out or work or a work size below GetContextSize; the core's failure
    // otherwise, with *out null and nothing left running.
    static int32_t CreateInstance(CCafeFileSystem** out, const S_PD_FS_INIT_PARAMS& params, void* work,
                                  unsigned int workSize);
    // Terminates and destroys the core, shuts the platform library down (also for a null instance)
    // and hands back the unaligned work pointer given to CreateInstance (null for a null instance).
    static void* DeleteInstance(CCafeFileSystem* instance);

    // The device workers stopped and joined ahead of the teardown.
    using _CCafeSystemCore::StopDevices;

    // Mount points and directories.
    using _CCafeSystemCore::CreateMountPoint;
    using _CCafeSystemCore::GetCurrentDirectory;
    using _CCafeSystemCore::GetMountPointCount;
    using _CCafeSystemCore::GetMountPointName;
    using _CCafeSystemCore::IsUnixPathMode;
    using _CCafeSystemCore::RemoveMountPoint;
    using _CCafeSystemCore::SetCurrentDirectory;

    // Files.
    using _CCafeSystemCore::AbortFile;
    using _CCafeSystemCore::CloseFile;
    using _CCafeSystemCore::CloseFileForce;
    using _CCafeSystemCore::FlushFile;
    using _CCafeSystemCore::GetFileInfo;
    using _CCafeSystemCore::GetFilePosition;
    using _CCafeSystemCore::GetFilePriority;
    using _CCafeSystemCore::GetFileSize;
    using _CCafeSystemCore::GetFileStatus;
    using _CCafeSystemCore::OpenFile;
    using _CCafeSystemCore::OpenRefFile;
    using _CCafeSystemCore::OpenUserFile;
    using _CCafeSystemCore::ReadFile;
    using _CCafeSystemCore::ReadFileWithOffset;
    using _CCafeSystemCore::ResetFileError;
    using _CCafeSystemCore::SeekFile;
    using _CCafeSystemCore::SetFilePriority;
    using _CCafeSystemCore::WaitFile;
    using _CCafeSystemCore::WaitFileStatus;
    using _CCafeSystemCore::WriteFile;
    using _CCafeSystemCore::WriteFileWithOffset;

    // Searches.
    using _CCafeSystemCore::CloseFileFind;
    using _CCafeSystemCore::CloseFileFindForce;
    using _CCafeSystemCore::FindFirstFile;
    using _CCafeSystemCore::FindNextFile;

    // Path operations.
    using _CCafeSystemCore::GetPDPath;
    using _CCafeSystemCore::MakeDirectory;
    using _CCafeSystemCore::MakeSureDirectoryPathExists;
    using _CCafeSystemCore::RemoveDirectory;
    using _CCafeSystemCore::RemoveFile;
    using _CCafeSystemCore::RenameFile;
    using _CCafeSystemCore::SetFileTime;

    // HDD cache file (unsupported here) and the error viewer.
    using _CCafeSystemCore::GetCafeFSDeviceErrorCodeForViewer;
    using _CCafeSystemCore::GetCafeFSErrorCodeForViewer;
    using _CCafeSystemCore::GetHddCacheInfo;
    using _CCafeSystemCore::ReleaseHddCacheFile;
    using _CCafeSystemCore::SetupHddCacheFile;

    // The start-up parameters the instance was created with.
    using _CCafeSystemCore::GetInitParams;

private:
    explicit CCafeFileSystem(void* work) : _CCafeSystemCore(work) {}
    ~CCafeFileSystem() = default;
};

}  // namespace ovra
