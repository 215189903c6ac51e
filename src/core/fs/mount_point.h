// A mount point of the engine file system: a name standing for a platform volume path, its current
// directory, the device serving it and the file objects opened through it.
#pragma once
#include <cstdint>

#include "platform/kernel/os_mutex.h"

namespace ovra::fs {

class _CCafeDevice;
class _CCafeFileObject;

class _CMountPoint {
public:
    static constexpr int32_t kNameSize = 256;   // at most 255 characters
    static constexpr int32_t kPathSize = 1024;  // path and current directory: at most 1,023

    explicit _CMountPoint(int32_t index);
    ~_CMountPoint();
    _CMountPoint(const _CMountPoint&) = delete;
    _CMountPoint& operator=(const _CMountPoint&) = delete;

    // Binds the record: -3 when it already has a device; otherwise copies name and path, empties the
    // current directory and sets the device; 0.
    int32_t Init(_CCafeDevice* device, const char* path, const char* name);
    // 0 at once without a device; -8 while a file object is attached; otherwise empties the record.
    int32_t Term();
    void SetCurDir(const char* path);
    // Appends the object to the open-file list and records this mount point in it; false when the
    // object already belongs to a mount point or is linked into a list. Takes the record's lock.
    bool AddObject(_CCafeFileObject* object);
    // Unlinks the object; false when it belongs to another mount point. Takes the record's lock.
    bool RemoveObject(_CCafeFileObject* object);
    // Links this record in front of head, taking over head's previous neighbour (head may be null).
    // The caller updates its list head.
    void AttachFront(_CMountPoint* head);
    // Unlinks this record from both neighbours and clears its links.
    void Detach();

    int32_t nGetIndex() const { return m_nIndex; }
    // Name, path and current directory are guarded by the record's lock (Lock/Unlock).
    const char* pcGetName() const { return m_szName; }
    const char* pcGetPath() const { return m_szPath; }
    const char* pcGetCurDir() const { return m_szCurDir; }
    _CCafeDevice* pGetDevice() const { return m_pDevice; }
    _CCafeFileObject* pGetOpenFiles() const { return m_pOpenFiles; }
    _CMountPoint* pGetPrev() const { return m_pPrev; }
    _CMountPoint* pGetNext() const { return m_pNext; }

    void Lock() { plat::MutexLock(&m_Lock); }
    void Unlock() { plat::MutexUnlock(&m_Lock); }
    plat::SMutex* pGetLock() { return &m_Lock; }

private:
    int32_t m_nIndex;
    char m_szName[kNameSize];
    char m_szPath[kPathSize];
    char m_szCurDir[kPathSize];
    _CCafeDevice* m_pDevice;
    _CCafeFileObject* m_pOpenFiles;
    plat::SMutex m_Lock;
    _CMountPoint* m_pPrev;
    _CMountPoint* m_pNext;
};

}  // namespace ovra::fs
