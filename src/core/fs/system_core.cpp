// The engine file system's core: start-up and shutdown in caller memory, devices by flags, mount
// points in Unix and drive modes, path resolution and the current directory.
#include "core/fs/system_core.h"

#include <cstring>
#include <new>
#include <thread>

#include "core/fs/cafe_device.h"
#include "core/fs/file_object.h"
#include "core/fs/fs_path.h"
#include "core/fs/ram_cache.h"
#include "core/fs/raw_file_object.h"
#include "core/system/cafe_system.h"

namespace ovra::fs {

namespace {

// Every region of the context starts on this boundary. It must stay a power of two, because
// RoundUp works by masking the low bits.
constexpr uint64_t kAlign = 64;
// The volumes in device-index order.
constexpr const char* kVolumes[kDeviceCount] = {
    "/vol/content", "/vol/save", "/vol/hfio", "/vol/odd", "/vol/sd",
    "/vol/mlc", "/vol/strage_usb", "/vol/aoc", "/vol/storage_hfiomlc",
};
// Order of the prefix tests of a volume path: content, save, host, SD, disc, internal storage, USB
// storage, add-on content, host internal storage.
constexpr uint32_t kVolumeTestOrder[kDeviceCount] = {
    kDeviceContent, kDeviceSave, kDeviceHost, kDeviceSd, kDeviceDisc,
    kDeviceMlc, kDeviceUsb, kDeviceAoc, kDeviceHfioMlc,
};
// The table is indexed by device index, in the same order as kVolumes, so a new device needs an
// entry at the same place in both.
constexpr uint32_t kDeviceKinds[kDeviceCount] = {
    OVRA_FS_DEVICE_TYPE_TITLE, OVRA_FS_DEVICE_TYPE_TITLE, OVRA_FS_DEVICE_TYPE_HOST,
    OVRA_FS_DEVICE_TYPE_DISC, OVRA_FS_DEVICE_TYPE_REMOVABLE, OVRA_FS_DEVICE_TYPE_INTERNAL,
    OVRA_FS_DEVICE_TYPE_REMOVABLE, OVRA_FS_DEVICE_TYPE_TITLE, OVRA_FS_DEVICE_TYPE_INTERNAL,
};

// 1 gives 64, 64 stays 64 and 65 gives 128.
uint64_t RoundUp(uint64_t value) { return (value + kAlign - 1) & ~(kAlign - 1); }

uint8_t* AlignPtr(void* p)
{
    return reinterpret_cast<uint8_t*>(RoundUp(reinterpret_cast<uintptr_t>(p)));
}

int32_t nMountRecordCount(const S_PD_FS_INIT_PARAMS& params)
{
    // Automatic mounting needs two records of its own, for content and save, on top of those the
    // caller asked for.
    return params.nMountCount + ((params.uiFlags & OVRA_FS_INIT_AUTO_MOUNT) != 0 ? 2 : 0);
}

// Device index i is created: content and save always, 2 to 8 by flag bits 0 to 6.
bool bDeviceWanted(uint32_t flags, uint32_t device)
{
    // The first test also protects the shift: for content and save the unsigned subtraction would
    // wrap.
    return device < kDeviceHost || (flags & (1u << (device - kDeviceHost))) != 0;
}

// GetContextSize and Init both advance by this amount, so the reserved and the used memory of a
// device agree.
uint64_t DeviceBytes() { return RoundUp(sizeof(_CCafeDevice)) + kDeviceStackSize; }

bool bAsciiWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool bEqualNoCase(const char* a, const char* b)
{
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (AsciiUpper(*a) != AsciiUpper(*b)) {
            return false;
        }
    }
    // The loop ends at the shorter string, so this is true only when both ended together. "ab" and
    // "abc" therefore differ.
    return *a == *b;
}

// Length of a plain zero-terminated string, capped at limit (returns limit when longer).
int32_t nBoundedLength(const char* s, int32_t limit)
{
    int32_t n = 0;
    while (n < limit && s[n] != '\0') {
        ++n;
    }
    return n;
}

// Appends src to dst (holding dstLen bytes) within size bytes; false when it does not fit.
bool bAppend(char* dst, int32_t& dstLen, const char* src, int32_t size)
{
    const int32_t n = static_cast<int32_t>(std::strlen(src));
    // One byte is kept for the NUL: with 3 bytes held and a size of 8, a string of 4 fits and one
    // of 5 does not. On failure dst and dstLen stay unchanged.
    if (dstLen + n >= size) {
        return false;
    }
    std::memcpy(dst + dstLen, src, static_cast<size_t>(n) + 1);
    dstLen += n;
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Start-up and shutdown
// ---------------------------------------------------------------------------------------------

uint32_t _CCafeSystemCore::GetContextSize(const S_PD_FS_INIT_PARAMS& params)
{
    // Negative counts are taken as zero. The regions summed here must match those that Init carves
    // out, with the same rounding, or Init would run past the memory the caller provides.
    const uint64_t files = params.nFileCount > 0 ? static_cast<uint64_t>(params.nFileCount) : 0;
    const int32_t mountRecords = nMountRecordCount(params);
    const uint64_t mounts = mountRecords > 0 ? static_cast<uint64_t>(mountRecords) : 0;
    uint64_t size = kAlign;  // the context may begin anywhere: room to align its start
    if ((params.uiFlags & OVRA_FS_INIT_RAM_CACHE) != 0) {
        const uint64_t cache = params.nRamCacheSize > 0 ? static_cast<uint64_t>(params.nRamCacheSize) : 0;
        size += _CRamCache::kObjectBytes + RoundUp(cache);
    }
    size += RoundUp(files * sizeof(_CCafeRawFileObject));
    size += RoundUp(files * sizeof(_CCafeFileObject));
    size += RoundUp(mounts * sizeof(_CMountPoint));
    for (uint32_t device = 0; device < kDeviceCount; ++device) {
        if (bDeviceWanted(params.uiFlags, device)) {
            size += DeviceBytes();
        }
    }
    size += RoundUp(files * sizeof(std::atomic<int32_t>));  // waiter counts of the file objects
    // A total beyond 32 bits is reported as the largest value instead of wrapping to a small one
    // that would look satisfiable.
    return size > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(size);
}

_CCafeSystemCore::_CCafeSystemCore(void* work)
    : m_nState(0), m_pRawFiles(nullptr), m_nRawFileCount(0), m_pFiles(nullptr), m_nFileCount(0),
      m_pnWaiters(nullptr), m_pMountPointRecords(nullptr), m_nMountPointRecordCount(0), m_pFreeMountPoints(nullptr),
      m_pMountPoints(nullptr), m_apDevices{}, m_cUnixPathMode(0), m_cPdFallback(0), m_pCurMountPoint(nullptr),
      m_pRamCache(nullptr), m_pWork(work), m_Lock{}, m_Client{}, m_Params()
{
    plat::MutexInit(&m_Lock);
}

_CCafeSystemCore::~_CCafeSystemCore()
{
    // Term takes m_Lock, so the mutex may only be destroyed afterwards. On a core that never
    // started, Term just returns an error that is ignored.
    Term();
    plat::MutexDestroy(&m_Lock);
}

bool _CCafeSystemCore::bIsInitialised() const
{
    plat::CMutexLock lock(&m_Lock);
    return m_nState == 1;
}

int32_t _CCafeSystemCore::Init(const S_PD_FS_INIT_PARAMS& params, void* context)
{
    // Priorities run from 0 to 31, and at least one device flag must be set even though content
    // and save are created without one. A mount count of 0 passes when automatic mounting supplies
    // its two records.
    if (params.nFileCount < 1 || nMountRecordCount(params) < 1 ||
        (params.uiFlags & OVRA_FS_INIT_DEVICE_MASK) == 0 || params.uiThreadPriority >= 32 || context == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    {
        // This scope ends the lock before the platform client is registered and the automatic
        // mounts are made.
        plat::CMutexLock lock(&m_Lock);
        const CCafeSystem* system = CCafeSystem::pGetSystem();
        if (system != nullptr && system->pGetFileSystem() != nullptr) {
            return OVRA_FS_E_INSTANCE_EXISTS;
        }
        if (m_nState != 0) {
            return OVRA_FS_E_IN_USE;
        }

        uint8_t* p = AlignPtr(context);
        if ((params.uiFlags & OVRA_FS_INIT_RAM_CACHE) != 0) {
            m_pRamCache = new (p) _CRamCache();
            p += _CRamCache::kObjectBytes;
            const uint64_t cache = params.nRamCacheSize > 0 ? RoundUp(static_cast<uint64_t>(params.nRamCacheSize)) : 0;
            // When the size is zero, too large or too small for one entry, the cache object
            // remains but stays disabled, and p does not advance. The pools then take that space,
            // and users must ask IsEnabled rather than test the pointer alone.
            if (cache > 0 && cache <= 0x7FFFFFFFull &&
                m_pRamCache->Init(p, static_cast<int>(cache), _CRamCache::kDefaultBlockSize)) {
                p += cache;
            }
        }

        const int32_t count = params.nFileCount;
        m_pRawFiles = reinterpret_cast<_CCafeRawFileObject*>(p);
        for (int32_t i = 0; i < count; ++i) {
            new (&m_pRawFiles[i]) _CCafeRawFileObject();
        }
        // The count is stored once all objects are constructed, and TearDownLocked relies on it to
        // destroy exactly those.
        m_nRawFileCount = count;
        p += RoundUp(static_cast<uint64_t>(count) * sizeof(_CCafeRawFileObject));

        m_pFiles = _CCafeFileObject::ConstructPool(p, count);
        m_nFileCount = count;
        p += RoundUp(static_cast<uint64_t>(count) * sizeof(_CCafeFileObject));

        const int32_t mounts = nMountRecordCount(params);
        m_pMountPointRecords = reinterpret_cast<_CMountPoint*>(p);
        for (int32_t i = 0; i < mounts; ++i) {
            _CMountPoint* record = new (&m_pMountPointRecords[i]) _CMountPoint(i);
            // Records are pushed at the front of the free list, so the one with the highest index
            // is used first.
            record->AttachFront(m_pFreeMountPoints);
            m_pFreeMountPoints = record;
        }
        m_nMountPointRecordCount = mounts;
        p += RoundUp(static_cast<uint64_t>(mounts) * sizeof(_CMountPoint));

        for (uint32_t device = 0; device < kDeviceCount; ++device) {
            if (!bDeviceWanted(params.uiFlags, device)) {
                continue;
            }
            _CCafeDevice* created = new (p) _CCafeDevice(*this, device);
            p += DeviceBytes();
            const int32_t result = created->Init(static_cast<int>(params.uiThreadPriority), kDeviceStackSize,
                                                 params.uiThreadAttribute);
            if (result != OVRA_FS_OK) {
                // This device is not in the table yet, so TearDownLocked would miss it and it is
                // destroyed by hand. The devices created before it are in the table and are
                // stopped there. The state is still 0, so a later Init is not refused as in use.
                created->~_CCafeDevice();
                TearDownLocked();
                return result;
            }
            m_apDevices[device] = created;
        }

        // The waiter counts come after the last device, as the final term of GetContextSize
        // expects. They are constructed only when every device has started.
        m_pnWaiters = reinterpret_cast<std::atomic<int32_t>*>(p);
        for (int32_t i = 0; i < count; ++i) {
            new (&m_pnWaiters[i]) std::atomic<int32_t>(0);
        }

        m_Params = params;
        // The methods that check the state refuse to work until this point, so it is set only when
        // the pools and devices are complete.
        m_nState = 1;
        m_cUnixPathMode = (params.uiFlags & OVRA_FS_INIT_UNIX_PATH) != 0 ? 1 : 0;
        m_cPdFallback = (params.uiFlags & OVRA_FS_INIT_PD_FALLBACK) != 0 ? 1 : 0;
    }

    FSAddClient(&m_Client, FS_ERROR_MASK_NONE);
    // The callback receives this core, so the object must stay at its address until Term has
    // deleted the client.
    const FSStateChangeInfo info = {&ovra::stateChangeCallback, this, nullptr};
    FSSetStateChangeNotification(&m_Client, &info);

    if ((params.uiFlags & OVRA_FS_INIT_AUTO_MOUNT) != 0) {
        // The volume path serves as both path and name, so in Unix path mode "/vol/content/a"
        // resolves to this mount point with "/a" as the rest. The results are not checked, and
        // Init succeeds even when a mount is refused.
        CreateMountPoint(kVolumes[kDeviceContent], kVolumes[kDeviceContent]);
        CreateMountPoint(kVolumes[kDeviceSave], kVolumes[kDeviceSave]);
    }
    return OVRA_FS_OK;
}

void _CCafeSystemCore::StopDevices()
{
    plat::CMutexLock lock(&m_Lock);
    // The state stays at 1 and the devices stay in the table, so Term must still follow to destroy
    // them.
    if (m_nState == 1) {
        StopDevicesLocked();
    }
}

void _CCafeSystemCore::StopDevicesLocked()
{
    // A device that refuses because its queues are not yet empty is asked again until it stops, so
    // that no worker outlives the memory it uses; a device stopped already answers at once.
    for (_CCafeDevice* created : m_apDevices) {
        if (created != nullptr) {
            while (created->Term() == OVRA_FS_E_BUSY) {
                std::this_thread::yield();
            }
        }
    }
}

void _CCafeSystemCore::TearDownLocked()
{
    // Stop the devices. The file objects are torn down already, so a worker ends every request
    // still queued at once, without a platform call.
    StopDevicesLocked();
    for (uint32_t device = 0; device < kDeviceCount; ++device) {
        if (_CCafeDevice* created = m_apDevices[device]) {
            created->~_CCafeDevice();
            m_apDevices[device] = nullptr;
        }
    }
    // Atomic integers need no destructor, so dropping the pointer is enough.
    m_pnWaiters = nullptr;
    if (m_pFiles != nullptr) {
        _CCafeFileObject::DestructPool(m_pFiles, m_nFileCount);
        m_pFiles = nullptr;
        m_nFileCount = 0;
    }
    for (int32_t i = 0; i < m_nRawFileCount; ++i) {
        m_pRawFiles[i].~_CCafeRawFileObject();
    }
    m_pRawFiles = nullptr;
    m_nRawFileCount = 0;
    for (int32_t i = 0; i < m_nMountPointRecordCount; ++i) {
        m_pMountPointRecords[i].~_CMountPoint();
    }
    m_pMountPointRecords = nullptr;
    m_nMountPointRecordCount = 0;
    // Both list heads and the current mount point refer to the records just destroyed, so they are
    // cleared together with them.
    m_pFreeMountPoints = nullptr;
    m_pMountPoints = nullptr;
    m_pCurMountPoint = nullptr;
    if (m_pRamCache != nullptr) {
        // The cache object was placed in the caller's context, so its destructor is called
        // directly. The buffer that Term returns is part of the same context and needs no release.
        m_pRamCache->Term();
        m_pRamCache->~_CRamCache();
        m_pRamCache = nullptr;
    }
}

int32_t _CCafeSystemCore::Term()
{
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    // Calls waiting for the lock find state 0 when Term leaves and return the not-initialised
    // error instead of using freed pools.
    m_nState = 0;
    // The file objects end before the devices are stopped, which lets the workers drop the queued
    // requests instead of carrying them out.
    for (int32_t i = 0; i < m_nFileCount; ++i) {
        m_pFiles[i].Term(0);
    }
    // The results do not matter here, since TearDownLocked destroys all records right after.
    for (_CMountPoint* mp = m_pMountPoints; mp != nullptr; mp = mp->pGetNext()) {
        mp->Term();
    }
    TearDownLocked();
    // The client goes last, when no device worker is running any more.
    FSDelClient(&m_Client, FS_ERROR_MASK_NONE);
    return OVRA_FS_OK;
}

// ---------------------------------------------------------------------------------------------
// Device table
// ---------------------------------------------------------------------------------------------

uint32_t _CCafeSystemCore::GetPDDeviceTypeFromName(const char* path)
{
    if (path == nullptr) {
        return kDeviceNone;
    }
    for (const uint32_t device : kVolumeTestOrder) {
        const char* volume = kVolumes[device];
        // This compares only the volume's own length, so the rest of the path plays no part. No
        // volume name is a prefix of another, so at most one can match.
        if (std::strncmp(path, volume, std::strlen(volume)) == 0) {
            return device;
        }
    }
    return kDeviceNone;
}

uint32_t _CCafeSystemCore::GetFSDeviceTypeFromName(const char* path)
{
    const uint32_t device = GetPDDeviceTypeFromName(path);
    // An index outside the table is reported as the title kind, so this lookup never fails.
    return device < kDeviceCount ? kDeviceKinds[device] : OVRA_FS_DEVICE_TYPE_TITLE;
}

const char* _CCafeSystemCore::pcGetVolumeName(uint32_t device)
{
    return device < kDeviceCount ? kVolumes[device] : nullptr;
}

_CCafeDevice* _CCafeSystemCore::pGetDevice(uint32_t device) const
{
    plat::CMutexLock lock(&m_Lock);
    return device < kDeviceCount ? m_apDevices[device] : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Mount points
// ---------------------------------------------------------------------------------------------

_CMountPoint* _CCafeSystemCore::pFindMountPoint(const char* name) const
{
    // The caller holds m_Lock. Drive names ignore ASCII case, so "C:" finds "c:", while Unix names
    // must match exactly.
    for (_CMountPoint* mp = m_pMountPoints; mp != nullptr; mp = mp->pGetNext()) {
        const bool bSame = m_cUnixPathMode != 0 ? std::strcmp(mp->pcGetName(), name) == 0
                                                : bEqualNoCase(mp->pcGetName(), name);
        if (bSame) {
            return mp;
        }
    }
    return nullptr;
}

int32_t _CCafeSystemCore::CreateMountPoint(const char* path, const char* name)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    if (path == nullptr) {
        return OVRA_FS_E_PATH;
    }
    if (name == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    // The count stops at kPathSize, so a path without a terminator is not read past that. A result
    // equal to the limit means too long and is refused below.
    const int32_t pathLen = nBoundedLength(path, _CMountPoint::kPathSize);
    // The length is tested first so that path[1] exists. The path has to name a volume, so a drive
    // path such as "C:/data" is refused.
    if (pathLen < 2 || path[1] == ':') {
        return OVRA_FS_E_PATH;
    }
    const int32_t nameLen = nBoundedLength(name, _CMountPoint::kNameSize);
    if (nameLen < 2 || nameLen > _CMountPoint::kNameSize - 1) {
        return OVRA_FS_E_PARAM;
    }
    if (pathLen >= _CMountPoint::kPathSize) {
        return OVRA_FS_E_PATH;
    }

    if (m_cUnixPathMode != 0) {
        // "/" segment ("/" segment)*, segments of letters, digits and "_".
        if (name[0] != '/') {
            return OVRA_FS_E_PARAM;
        }
        // The flag tells whether the current segment is still empty. "/a/b" passes, "//a" fails at
        // the second slash, and "/a/" fails after the loop because its last segment has no
        // character.
        bool bSegmentEmpty = true;
        for (int32_t i = 1; i < nameLen; ++i) {
            if (name[i] == '/') {
                if (bSegmentEmpty) {
                    return OVRA_FS_E_PARAM;
                }
                bSegmentEmpty = true;
            } else if (bAsciiWordChar(name[i])) {
                bSegmentEmpty = false;
            } else {
                return OVRA_FS_E_PARAM;
            }
        }
        if (bSegmentEmpty) {
            return OVRA_FS_E_PARAM;
        }
    } else {
        for (int32_t i = 0; i < nameLen; ++i) {
            // In drive mode a colon may only end the name: "data:" passes and "a:b" does not.
            if (!bAsciiWordChar(name[i]) && !(name[i] == ':' && i == nameLen - 1)) {
                return OVRA_FS_E_PARAM;
            }
        }
    }
    if (pFindMountPoint(name) != nullptr) {
        return OVRA_FS_E_MOUNT_EXISTS;
    }

    const uint32_t device = GetPDDeviceTypeFromName(path);
    // A known volume is still refused when its device was not selected by the flags given to Init.
    if (device >= kDeviceCount || m_apDevices[device] == nullptr) {
        return OVRA_FS_E_NO_MEDIA;
    }
    // The record stays on the free list until its Init has succeeded, so a failure leaves both
    // lists untouched.
    _CMountPoint* record = m_pFreeMountPoints;
    if (record == nullptr) {
        return OVRA_FS_E_NO_MOUNT_SLOT;
    }
    record->Lock();
    const int32_t result = record->Init(m_apDevices[device], path, name);
    if (result == OVRA_FS_OK) {
        // The free list's head moves on while the record still links to its successor, before
        // Detach takes the record out.
        m_pFreeMountPoints = record->pGetNext();
        record->Detach();
        record->AttachFront(m_pMountPoints);
        m_pMountPoints = record;
        // In drive mode the first mount point becomes the current one, so that paths without a
        // drive name resolve. In Unix path mode no current mount point means the root.
        if (m_cUnixPathMode == 0 && m_pCurMountPoint == nullptr) {
            m_pCurMountPoint = record;
        }
    }
    record->Unlock();
    return result;
}

int32_t _CCafeSystemCore::RemoveMountPoint(const char* name)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    if (name == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    _CMountPoint* record = pFindMountPoint(name);
    if (record == nullptr) {
        // An unknown name counts as success, so removing the same mount point twice is no error.
        return OVRA_FS_OK;
    }
    record->Lock();
    if (m_pRamCache != nullptr && m_pRamCache->IsEnabled()) {
        // The cached data below the mount path is dropped first, while the record still holds that
        // path. If Term then refuses, the mount point stays and later reads simply miss the cache.
        m_pRamCache->RemoveFolder(record->pcGetPath());
    }
    const int32_t result = record->Term();
    if (result == OVRA_FS_OK) {
        if (m_pCurMountPoint == record) {
            // Without a current mount point, Unix path mode falls back to the root, while drive
            // mode has no current directory until one is set or a new mount point is created.
            m_pCurMountPoint = nullptr;
        }
        // Only the head needs care here, because it is held outside the records.
        if (m_pMountPoints == record) {
            m_pMountPoints = record->pGetNext();
        }
        record->Detach();
        record->AttachFront(m_pFreeMountPoints);
        m_pFreeMountPoints = record;
    }
    record->Unlock();
    return result;
}

int32_t _CCafeSystemCore::GetMountPointCount() const
{
    // No state check is needed: the list is empty before Init and after Term, which gives 0.
    plat::CMutexLock lock(&m_Lock);
    int32_t count = 0;
    for (const _CMountPoint* mp = m_pMountPoints; mp != nullptr; mp = mp->pGetNext()) {
        ++count;
    }
    return count;
}

int32_t _CCafeSystemCore::GetMountPointName(int32_t index, char* dst, int32_t dstSize)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    if (index < 0 || dst == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    // New mount points are added at the front, so index 0 is the newest and the indices shift
    // whenever one is added or removed.
    _CMountPoint* mp = m_pMountPoints;
    for (int32_t i = 0; i < index && mp != nullptr; ++i) {
        mp = mp->pGetNext();
    }
    if (mp == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    mp->Lock();
    const int32_t len = static_cast<int32_t>(std::strlen(mp->pcGetName()));
    int32_t result = OVRA_FS_E_TOO_LONG;
    // The NUL needs a byte of its own, so a name of 4 characters requires a size of 5. A zero or
    // negative size ends as too long.
    if (len < dstSize) {
        std::memcpy(dst, mp->pcGetName(), static_cast<size_t>(len) + 1);
        result = OVRA_FS_OK;
    }
    mp->Unlock();
    return result;
}

// ---------------------------------------------------------------------------------------------
// Path resolution and the current directory
// ---------------------------------------------------------------------------------------------

int32_t _CCafeSystemCore::SplitRelativePath(const char* path, _CMountPoint** mountPoint, char* out,
                                            int32_t outSize) const
{
    plat::CMutexLock lock(&m_Lock);
    // A failing call leaves *mountPoint unchanged, so callers must look at the result before using
    // it.
    if (path == nullptr || mountPoint == nullptr || out == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    if (m_cUnixPathMode == 0) {
        _CMountPoint* mp = nullptr;
        const char* rest = path;
        const char* colon = _StrFind(path, ':');
        if (colon != nullptr) {
            // The colon is part of a drive's name: for "save:/a" the length is 4 + 1 = 5 and the
            // name looked up is "save:".
            const int32_t nameLen = static_cast<int32_t>(colon - path) + 1;
            if (nameLen >= _CMountPoint::kNameSize) {
                return OVRA_FS_E_PATH;
            }
            char name[_CMountPoint::kNameSize];
            std::memcpy(name, path, static_cast<size_t>(nameLen));
            name[nameLen] = '\0';
            for (_CMountPoint* it = m_pMountPoints; it != nullptr; it = it->pGetNext()) {
                if (bEqualNoCase(it->pcGetName(), name)) {
                    mp = it;
                    break;
                }
            }
            rest = colon + 1;
        } else {
            mp = m_pCurMountPoint;
        }
        if (mp == nullptr) {
            return OVRA_FS_E_PATH;
        }
        int32_t result;
        // A path that begins with a separator starts at the root of the mount point; any other one
        // starts at the directory that this mount point remembers for itself.
        if (bIsSeparator(rest[0])) {
            result = _TransFullPath("", rest + 1, out, outSize, '/');
        } else {
            mp->Lock();
            result = _TransFullPath(mp->pcGetCurDir(), rest, out, outSize, '/');
            mp->Unlock();
        }
        if (result == OVRA_FS_OK) {
            *mountPoint = mp;
        }
        return result;
    }

    // The root of Unix path mode belongs to no mount point, so success comes with a null pointer
    // that callers must expect.
    if (path[0] == '/' && path[1] == '\0') {
        const int32_t result = _CorrectPath("/", out, outSize, '/');
        if (result == OVRA_FS_OK) {
            *mountPoint = nullptr;
        }
        return result;
    }
    char absolute[kResolvedPathSize];
    int32_t result;
    if (bIsSeparator(path[0])) {
        result = _TransFullPath("", path + 1, absolute, sizeof(absolute), '/');
    } else {
        char base[_CMountPoint::kPathSize];
        base[0] = '\0';
        result = OVRA_FS_OK;
        // The base is the mount point's name followed by its directory: "/vol/save" and "/a" give
        // "/vol/save/a". With no current mount point it stays empty and the path is resolved from
        // the root.
        if (m_pCurMountPoint != nullptr) {
            _CMountPoint* mp = m_pCurMountPoint;
            mp->Lock();
            int32_t nameLen = 0;
            if (!bAppend(base, nameLen, mp->pcGetName(), sizeof(base))) {
                result = OVRA_FS_E_TOO_LONG;
            } else {
                result = _CorrectPath(mp->pcGetCurDir(), base + nameLen, static_cast<int>(sizeof(base)) - nameLen, '/');
            }
            mp->Unlock();
        }
        if (result == OVRA_FS_OK) {
            result = _TransFullPath(base, path, absolute, sizeof(absolute), '/');
        }
    }
    if (result != OVRA_FS_OK) {
        return result;
    }
    // A longer path can reduce to the root as well, and is then answered like a plain "/".
    if (absolute[0] == '\0' || (absolute[0] == '/' && absolute[1] == '\0')) {
        result = _CorrectPath(absolute, out, outSize, '/');
        if (result == OVRA_FS_OK) {
            *mountPoint = nullptr;
        }
        return result;
    }
    for (_CMountPoint* mp = m_pMountPoints; mp != nullptr; mp = mp->pGetNext()) {
        const char* name = mp->pcGetName();
        const size_t nameLen = std::strlen(name);
        if (std::strncmp(absolute, name, nameLen) != 0) {
            continue;
        }
        const char next = absolute[nameLen];
        // The character after the name must end the path or a segment, so "/vol/save" does not
        // claim "/vol/saved/x". When both "/a" and "/a/b" are mounted and fit, the one created
        // last wins, because it comes first in the list.
        if (next != '\0' && !bIsSeparator(next)) {
            continue;
        }
        // The full path is corrected already, and a mount point's name in this mode is letters,
        // digits, "_" and "/" (CreateMountPoint), so the rest starts at a character of its own and
        // would come out of a second correction as it stands: it is copied.
        int32_t outLen = 0;
        // For "/vol/save/a" the rest is "/a"; a path equal to the mount point's name leaves an
        // empty string.
        if (!bAppend(out, outLen, absolute + nameLen, outSize)) {
            if (outSize > 0) {
                out[0] = '\0';
            }
            return OVRA_FS_E_TOO_LONG;
        }
        *mountPoint = mp;
        return OVRA_FS_OK;
    }
    // An absolute path outside every mount point is an error, even if it names an existing volume.
    return OVRA_FS_E_PATH;
}

int32_t _CCafeSystemCore::SetCurrentDirectory(const char* path)
{
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    _CMountPoint* mp = nullptr;
    char out[_CMountPoint::kPathSize];
    // SplitRelativePath takes m_Lock again, so the mutex has to allow nested locking by the same
    // thread.
    const int32_t result = SplitRelativePath(path, &mp, out, sizeof(out));
    if (result != OVRA_FS_OK) {
        return result;
    }
    const size_t len = std::strlen(out);
    // The directory is kept without a trailing slash, so the root of a mount point becomes an
    // empty string. GetCurrentDirectory depends on that form.
    if (len > 0 && out[len - 1] == '/') {
        out[len - 1] = '\0';
    }
    // A null mount point arises only for the root in Unix path mode, and storing it below makes
    // the root current. Nothing here asks the device whether the directory exists.
    if (mp != nullptr) {
        mp->SetCurDir(out);
    }
    m_pCurMountPoint = mp;
    return OVRA_FS_OK;
}

int32_t _CCafeSystemCore::GetCurrentDirectory(char* dst, int32_t dstSize) const
{
    plat::CMutexLock lock(&m_Lock);
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    if (dst == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    _CMountPoint* mp = m_pCurMountPoint;
    if (mp == nullptr) {
        if (m_cUnixPathMode == 0) {
            return OVRA_FS_E_NO_CURRENT_DIR;
        }
        if (dstSize < 2) {
            return OVRA_FS_E_TOO_LONG;
        }
        dst[0] = '/';
        dst[1] = '\0';
        // On success the result is the length without the NUL, here 1 for "/".
        return 1;
    }
    mp->Lock();
    int32_t written = 0;
    int32_t result = OVRA_FS_E_TOO_LONG;
    // If the name fits but the directory does not, dst keeps the name alone while the result says
    // too long, so its content counts only on success.
    if (bAppend(dst, written, mp->pcGetName(), dstSize)) {
        const char* dir = mp->pcGetCurDir();
        if (dir[0] != '\0') {
            if (bAppend(dst, written, dir, dstSize)) {
                result = written;
            }
        } else if (m_cUnixPathMode == 0) {
            if (bAppend(dst, written, "/", dstSize)) {
                result = written;
            }
        } else {
            result = written;
        }
    }
    mp->Unlock();
    return result;
}

char _CCafeSystemCore::IsUnixPathMode() const
{
    plat::CMutexLock lock(&m_Lock);
    return m_cUnixPathMode;
}

}  // namespace ovra::fs
