// The physical file behind file objects: taken by an open, shared by reference windows, released
// by the last of its users.
#include "core/fs/raw_file_object.h"

#include <cstring>

#include "core/fs/cafe_device.h"
#include "core/fs/fs_time.h"
#include "core/fs/mount_point.h"

namespace ovra::fs {

namespace {

// 0, -1 for a null path, -15 for one that does not fit the path field.
int32_t CheckPath(const char* path)
{
    if (path == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    // The search is bounded by the field size: 639 characters and the NUL pass, 640 characters
    // fail without reading further.
    if (std::memchr(path, 0, _CCafeRawFileObject::kPathSize) == nullptr) {
        return OVRA_FS_E_TOO_LONG;
    }
    return OVRA_FS_OK;
}

}  // namespace

// A count of -1 marks an object never used. The Init methods and Release treat it like 0, since
// they test only for a count above or below 1.
_CCafeRawFileObject::_CCafeRawFileObject()
    : m_Lock(), m_nKind(RAW_KIND_FREE), m_uiOpenFlags(0), m_uiPlatformHandle(0), m_szPath{}, m_CreateTime{},
      m_WriteTime{}, m_AccessTime{}, m_ullLength(0), m_ullUserPosition(0), m_OpenRecord{}, m_pUserData(nullptr),
      m_uiUserHandle(0), m_byUserUsable(0), m_pOwnerMP(nullptr), m_nRefCount(-1)
{
    plat::MutexInit(&m_Lock);
}

_CCafeRawFileObject::~_CCafeRawFileObject() { plat::MutexDestroy(&m_Lock); }

bool _CCafeRawFileObject::IsActive()
{
    plat::CMutexLock lock(&m_Lock);
    return m_nRefCount > 0;
}

int32_t _CCafeRawFileObject::InitNormal(_CMountPoint* mp, const char* path, uint32_t flags, const void* option)
{
    (void)option;  // accepted and not kept
    plat::CMutexLock lock(&m_Lock);
    if (m_nRefCount > 0) {
        return OVRA_FS_E_STATE;
    }
    const int32_t check = CheckPath(path);
    if (check != OVRA_FS_OK) {
        return check;
    }
    // The checks come first, so a refused call leaves the object as it was. Clearing must precede
    // the assignments below, which it would otherwise wipe.
    ClearFileFields();
    m_uiOpenFlags = flags;
    m_uiPlatformHandle = 0;
    CopyPath(m_szPath, path);
    // A null mount point or one without a device is accepted and recorded as device type 0.
    _CCafeDevice* device = mp != nullptr ? mp->pGetDevice() : nullptr;
    m_OpenRecord.auiDeviceType[0] = device != nullptr ? device->GetType() : 0;
    m_OpenRecord.auiDeviceType[1] = 0;
    m_nRefCount = 1;
    m_nKind = RAW_KIND_NORMAL;
    m_pOwnerMP = mp;
    return OVRA_FS_OK;
}

int32_t _CCafeRawFileObject::InitFind(_CMountPoint* mp, const char* pattern)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_nRefCount > 0) {
        return OVRA_FS_E_STATE;
    }
    const int32_t check = CheckPath(pattern);
    if (check != OVRA_FS_OK) {
        return check;
    }
    m_uiOpenFlags = 0;
    m_uiPlatformHandle = 0;
    CopyPath(m_szPath, pattern);
    m_pOwnerMP = mp;
    m_nKind = RAW_KIND_FIND;
    // The count of 1 belongs to the caller of Init and is given back by Release.
    m_nRefCount = 1;
    return OVRA_FS_OK;
}

int32_t _CCafeRawFileObject::InitUser(_CMountPoint* mp, const char* path, uint32_t flags,
                                      const S_FILE_USER_OPEN_PARAM& param, void* userData)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_nRefCount > 0) {
        return OVRA_FS_E_STATE;
    }
    const int32_t check = CheckPath(path);
    if (check != OVRA_FS_OK) {
        return check;
    }
    ClearFileFields();
    m_uiOpenFlags = flags;
    m_uiPlatformHandle = 0;
    CopyPath(m_szPath, path);
    m_ullUserPosition = 0;
    // The user record shares its storage with the device-type words of a normal file, so m_nKind
    // decides which view of the union applies.
    m_OpenRecord.UserParam = param;
    m_pUserData = userData;
    m_pOwnerMP = mp;
    m_nRefCount = 1;
    m_nKind = RAW_KIND_USER;
    return OVRA_FS_OK;
}

void _CCafeRawFileObject::Release()
{
    plat::CMutexLock lock(&m_Lock);
    // An extra Release is ignored, so the count cannot fall below 0 and a never used object stays
    // at -1.
    if (m_nRefCount < 1) {
        return;  // already free
    }
    --m_nRefCount;
    // With two users, the first Release only lowers the count to 1; the second clears the fields.
    // The platform handle is merely set to 0 here, with no platform call to close it.
    if (m_nRefCount < 1) {
        m_nKind = RAW_KIND_FREE;
        ClearFileFields();
        m_pOwnerMP = nullptr;
    }
}

// The caller holds m_Lock, as this method does not take it. A null created leaves the creation
// record and its pending bit alone, and a newer write time replaces one still waiting, so only the
// latest is converted.
void _CCafeRawFileObject::NoteHostTimesLocked(const FSTime* created, const FSTime& written)
{
    if (created != nullptr) {
        m_HostCreated = *created;
        m_uiHostTimesPending |= HOST_TIME_CREATED;
    }
    m_HostWritten = written;
    m_uiHostTimesPending |= HOST_TIME_WRITTEN;
}

void _CCafeRawFileObject::ResolveHostTimesLocked()
{
    const uint32_t pending = m_uiHostTimesPending;
    // The bits are taken and cleared together, so a second call without new host times converts
    // nothing.
    m_uiHostTimesPending = 0;
    if ((pending & HOST_TIME_WRITTEN) != 0) {
        _GetTime(&m_WriteTime, &m_HostWritten);
        m_AccessTime = m_WriteTime;
    }
    if ((pending & HOST_TIME_CREATED) != 0) {
        // The shortcut needs the written bit too, because only then was m_WriteTime just converted
        // from m_HostWritten.
        if ((pending & HOST_TIME_WRITTEN) != 0 && m_HostCreated == m_HostWritten) {
            m_CreateTime = m_WriteTime;  // equal times: one conversion for both
        } else {
            _GetTime(&m_CreateTime, &m_HostCreated);
        }
    }
}

// The kind, owner, reference count and lock are left to the caller, which must hold the lock.
void _CCafeRawFileObject::ClearFileFields()
{
    m_uiOpenFlags = 0;
    m_uiPlatformHandle = 0;
    std::memset(m_szPath, 0, sizeof(m_szPath));
    m_CreateTime = S_FILE_TIME{};
    m_WriteTime = S_FILE_TIME{};
    m_AccessTime = S_FILE_TIME{};
    m_HostCreated = 0;
    m_HostWritten = 0;
    m_uiHostTimesPending = 0;
    m_ullLength = 0;
    m_ullUserPosition = 0;
    m_OpenRecord = UOpenRecord{};
    m_pUserData = nullptr;
    m_uiUserHandle = 0;
    m_byUserUsable = 0;
}

void _CCafeRawFileObject::CopyPath(char* dst, const char* src)
{
    // The caller checked that src ends within the field.
    std::memcpy(dst, src, std::strlen(src) + 1);
}

}  // namespace ovra::fs
