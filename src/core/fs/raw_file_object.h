// The physical file behind one or more file objects: its path, platform handle, length and times,
// or the user-file record of a file whose data comes from caller callbacks.
#pragma once
#include <cstdint>

#include "core/fs/fs_types.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_mutex.h"

namespace ovra::fs {

class _CMountPoint;

// Which of a raw file's records still wait for the conversion of the host's time.
enum : uint32_t {
    HOST_TIME_CREATED = 1,
    HOST_TIME_WRITTEN = 2,  // the write time, and the access time, which the host gives as the same
};

// Kinds of a raw file object.
enum : int32_t {
    RAW_KIND_FREE = 0,
    RAW_KIND_NORMAL = 1,
    RAW_KIND_FIND = 2,
    RAW_KIND_USER = 3,
};

class _CCafeRawFileObject {
public:
    static constexpr int32_t kPathSize = 640;

    // The device type of a normal file (first word, then the option word) or the caller's user-file
    // record, whose first word is the device kind as well.
    union UOpenRecord {
        uint32_t auiDeviceType[2];
        S_FILE_USER_OPEN_PARAM UserParam;
    };

    _CCafeRawFileObject();
    ~_CCafeRawFileObject();
    _CCafeRawFileObject(const _CCafeRawFileObject&) = delete;
    _CCafeRawFileObject& operator=(const _CCafeRawFileObject&) = delete;

    // True while at least one file object uses the raw file.
    bool IsActive();
    // A normal file through mp: -14 when active. The option pointer is not kept.
    int32_t InitNormal(_CMountPoint* mp, const char* path, uint32_t flags, const void* option);
    // A search with pattern through mp (null: a search of the mount-point list): -14 when active.
    int32_t InitFind(_CMountPoint* mp, const char* pattern);
    // A user file: -14 when active.
    int32_t InitUser(_CMountPoint* mp, const char* path, uint32_t flags, const S_FILE_USER_OPEN_PARAM& param,
                     void* userData);
    // One user less; the last one frees the raw file.
    void Release();

    // The host's times an open or a write of a normal file left (NoteHostTimesLocked) converted into
    // the three records; the conversion waits until a record is read, as most files are closed unasked.
    void NoteHostTimesLocked(const FSTime* created, const FSTime& written);
    void ResolveHostTimesLocked();

    void Lock() { plat::MutexLock(&m_Lock); }
    void Unlock() { plat::MutexUnlock(&m_Lock); }

    // Every field below is guarded by m_Lock. The devices read and write them directly.
    plat::SMutex m_Lock;
    int32_t m_nKind;            // RAW_KIND_*
    uint32_t m_uiOpenFlags;     // the flags given at open
    uint32_t m_uiPlatformHandle;  // platform file or directory handle; 0 when not open
    char m_szPath[kPathSize];   // path inside the mount point, or the search pattern
    S_FILE_TIME m_CreateTime;   // the three times of S_FILE_INFO, filled by the device (a normal
                                // file's once ResolveHostTimesLocked has run)
    S_FILE_TIME m_WriteTime;
    S_FILE_TIME m_AccessTime;
    FSTime m_HostCreated;       // the host's times not yet converted (m_uiHostTimesPending)
    FSTime m_HostWritten;
    uint32_t m_uiHostTimesPending;  // HOST_TIME_* bits: which records wait for their conversion
    uint64_t m_ullLength;
    uint64_t m_ullUserPosition;  // user files: where the user file's own cursor stands
    UOpenRecord m_OpenRecord;
    void* m_pUserData;          // user files: the caller's context for the callbacks
    uint32_t m_uiUserHandle;    // user files: the handle the open callback returned
    uint8_t m_byUserUsable;     // user files: 1 from a successful open until the file is closed or fails
    _CMountPoint* m_pOwnerMP;   // the mount point the file was opened through
    int32_t m_nRefCount;        // -1 never used, 0 free, n >= 1 in use by n file objects

private:
    // Clears every field from the open flags through the user-file state.
    void ClearFileFields();
    static void CopyPath(char* dst, const char* src);
};

}  // namespace ovra::fs
