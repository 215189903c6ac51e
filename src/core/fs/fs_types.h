// Public types and values of the engine file system: start-up record, flags, priorities, seek modes,
// file states, result codes, file times, file descriptions and the user-file record.
#pragma once
#include <cstddef>
#include <cstdint>

namespace ovra {

// Result codes of every file-system operation: 0 success, failures negative.
enum OVRA_FS_ERRNO : int32_t {
    OVRA_FS_OK = 0,
    OVRA_FS_E_PARAM = -1,
    OVRA_FS_E_INSTANCE_EXISTS = -2,
    OVRA_FS_E_IN_USE = -3,
    OVRA_FS_E_NO_MOUNT_SLOT = -4,
    OVRA_FS_E_NO_FILE_SLOT = -5,
    OVRA_FS_E_PATH = -6,
    OVRA_FS_E_MOUNT_EXISTS = -7,
    OVRA_FS_E_BUSY = -8,
    OVRA_FS_E_NOTHING_TO_DO = -9,
    OVRA_FS_E_NO_MEDIA = -10,
    OVRA_FS_E_ALREADY_OPEN = -11,
    OVRA_FS_E_NOT_INIT = -12,
    OVRA_FS_E_NO_CURRENT_DIR = -13,
    OVRA_FS_E_STATE = -14,
    OVRA_FS_E_TOO_LONG = -15,
    OVRA_FS_E_HANDLE = -16,
    OVRA_FS_E_THREAD = -17,
    OVRA_FS_E_KIND = -18,
    OVRA_FS_E_NOT_OPEN = -19,
    OVRA_FS_E_CANCELED = -20,
    OVRA_FS_E_ACCESS = -21,
    OVRA_FS_E_NOT_READABLE = -22,
    OVRA_FS_E_NOT_WRITABLE = -23,
    OVRA_FS_E_END = -24,
    OVRA_FS_E_NOT_FOUND = -26,
    OVRA_FS_E_NOT_FILE = -27,
    OVRA_FS_E_UNKNOWN = -28,
    OVRA_FS_E_STORAGE_FULL = -29,
    OVRA_FS_E_PERMISSION = -33,
    OVRA_FS_E_EXISTS = -34,
    OVRA_FS_E_UNSUPPORTED = -39,
};

// State of a file handle.
enum OVRA_FS_STATUS : uint32_t {
    OVRA_FS_STATUS_NONE = 0,      // no file, or a handle that does not resolve
    OVRA_FS_STATUS_READY = 1,     // open and idle
    OVRA_FS_STATUS_OPENING = 2,   // open or first search queued or running
    OVRA_FS_STATUS_CLOSING = 3,   // close queued or running
    OVRA_FS_STATUS_READING = 4,   // read or next search queued or running
    OVRA_FS_STATUS_WRITING = 5,   // write queued or running
    OVRA_FS_STATUS_FLUSHING = 6,  // flush queued or running
    OVRA_FS_STATUS_ABORTING = 7,  // the running request is being abandoned
    OVRA_FS_STATUS_ERROR = 8,     // the last request failed
    OVRA_FS_STATUS_INVALID = 0xFFFFFFFFu,  // the file system is not initialised
};

// Request priorities: one device queue each, higher numbers served first.
enum OVRA_FS_PRIORITY : uint32_t {
    OVRA_FS_PRIORITY_0 = 0,
    OVRA_FS_PRIORITY_1 = 1,
    OVRA_FS_PRIORITY_2 = 2,
    OVRA_FS_PRIORITY_3 = 3,
    OVRA_FS_PRIORITY_4 = 4,
    OVRA_FS_PRIORITY_5 = 5,
    OVRA_FS_PRIORITY_6 = 6,
    OVRA_FS_PRIORITY_7 = 7,
};
constexpr uint32_t OVRA_FS_PRIORITY_COUNT = 8;
// The priority of the game's files and of a handle that does not resolve.
constexpr OVRA_FS_PRIORITY OVRA_FS_PRIORITY_DEFAULT = OVRA_FS_PRIORITY_2;

// Seek origins.
enum OVRA_FS_SEEK_MODE : int32_t {
    OVRA_FS_SEEK_SET = 0,
    OVRA_FS_SEEK_CUR = 1,
    OVRA_FS_SEEK_END = 2,
};

// Open flags of OpenFile, OpenRefFile, OpenUserFile and FindFirstFile.
constexpr uint32_t OVRA_FS_OPEN_READ = 0x1;
constexpr uint32_t OVRA_FS_OPEN_WRITE = 0x2;
constexpr uint32_t OVRA_FS_OPEN_ACCESS_MASK = 0x3;  // the access mode: 1 read, 2 write, 3 both
constexpr uint32_t OVRA_FS_OPEN_CREATE = 0x4;       // create, emptying an existing file
constexpr uint32_t OVRA_FS_OPEN_APPEND = 0x8;       // with CREATE: keep the contents, write at the end
constexpr uint32_t OVRA_FS_OPEN_RAM_CACHE = 0x40;
constexpr uint32_t OVRA_FS_OPEN_REFUSED = 0x100;    // an open with this bit fails as cancelled
constexpr uint32_t OVRA_FS_OPEN_PD_PATH = 0x1000;   // the path is a platform path, not resolved
constexpr uint32_t OVRA_FS_OPEN_NO_FALLBACK = 0x2000;

// Start-up flag bits of S_PD_FS_INIT_PARAMS.
constexpr uint32_t OVRA_FS_INIT_HOST = 0x1;         // "/vol/hfio"
constexpr uint32_t OVRA_FS_INIT_DISC = 0x2;         // "/vol/odd"
constexpr uint32_t OVRA_FS_INIT_SD = 0x4;           // "/vol/sd"
constexpr uint32_t OVRA_FS_INIT_MLC = 0x8;          // "/vol/mlc"
constexpr uint32_t OVRA_FS_INIT_USB = 0x10;         // "/vol/strage_usb"
constexpr uint32_t OVRA_FS_INIT_AOC = 0x20;         // "/vol/aoc"
constexpr uint32_t OVRA_FS_INIT_HFIOMLC = 0x40;     // "/vol/storage_hfiomlc"
constexpr uint32_t OVRA_FS_INIT_DEVICE_MASK = 0x7F;  // at least one of these must be set
constexpr uint32_t OVRA_FS_INIT_UNIX_PATH = 0x10000;
constexpr uint32_t OVRA_FS_INIT_AUTO_MOUNT = 0x20000;   // mount "/vol/content" and "/vol/save"
constexpr uint32_t OVRA_FS_INIT_PD_FALLBACK = 0x40000;  // unresolved paths may name a volume
constexpr uint32_t OVRA_FS_INIT_RAM_CACHE = 0x80000;

// Older spellings kept for existing callers.
constexpr uint32_t kFsFlagDeviceMask = OVRA_FS_INIT_DEVICE_MASK;
constexpr uint32_t kFsFlagAutoMount = OVRA_FS_INIT_AUTO_MOUNT;

// Start-up parameters of the file system: six 32-bit words.
struct S_PD_FS_INIT_PARAMS {
    uint32_t uiFlags = 0x7007F;
    int32_t nFileCount = 5;          // files open at once (files, sub-files and searches); at least 1
    int32_t nMountCount = 0;         // mount points beyond the two automatic ones
    uint32_t uiThreadPriority = 16;  // device worker priority; below 32
    int32_t nRamCacheSize = 0;       // bytes of the RAM read cache (with OVRA_FS_INIT_RAM_CACHE)
    uint32_t uiThreadAttribute = 7;  // worker core affinity mask; low 16 bits used

    S_PD_FS_INIT_PARAMS() = default;
    S_PD_FS_INIT_PARAMS(uint32_t flags, int32_t fileCount, int32_t mountCount, uint32_t threadPriority,
                        int32_t ramCacheSize, uint32_t threadAttribute)
        : uiFlags(flags), nFileCount(fileCount), nMountCount(mountCount), uiThreadPriority(threadPriority),
          nRamCacheSize(ramCacheSize), uiThreadAttribute(threadAttribute)
    {
    }
};
static_assert(sizeof(S_PD_FS_INIT_PARAMS) == 24);

// Kind of storage holding a file (the device kind of S_FILE_INFO).
enum OVRA_FS_DEVICE_TYPE : uint32_t {
    OVRA_FS_DEVICE_TYPE_TITLE = 0,      // content, save, add-on content, any other volume
    OVRA_FS_DEVICE_TYPE_REMOVABLE = 1,  // SD card, USB storage
    OVRA_FS_DEVICE_TYPE_INTERNAL = 2,   // internal and host internal storage
    OVRA_FS_DEVICE_TYPE_HOST = 3,       // "/vol/hfio"
    OVRA_FS_DEVICE_TYPE_DISC = 4,
};

// Entry kinds of S_FILE_INFO.
constexpr uint32_t OVRA_FS_ENTRY_NONE = 0;         // a cleared record
constexpr uint32_t OVRA_FS_ENTRY_FILE = 1;         // every entry a device reports, directories too
constexpr uint32_t OVRA_FS_ENTRY_MOUNT_POINT = 2;  // a mount point listed by a search of the root

// A calendar time as the platform's calendar record holds it: month from 0, day from 1.
struct S_FILE_TIME {
    int16_t sYear;
    int8_t cMonth;
    int8_t cDay;
    int8_t cHour;
    int8_t cMinute;
    int8_t cSecond;
    uint8_t byZero;
};
static_assert(sizeof(S_FILE_TIME) == 8);

constexpr int32_t OVRA_FS_INFO_PATH_SIZE = 1024;

// Description of a file, directory or mount point.
struct S_FILE_INFO {
    uint32_t uiKind;          // OVRA_FS_ENTRY_*
    uint32_t uiDeviceType;    // OVRA_FS_DEVICE_TYPE
    uint64_t ullSize;
    S_FILE_TIME CreateTime;
    S_FILE_TIME WriteTime;    // last write
    S_FILE_TIME AccessTime;   // last access
    char szPath[OVRA_FS_INFO_PATH_SIZE];
};

// User-file callbacks: 0 success, a negative failure that becomes the request's result as it comes.
using FS_USER_OPEN_FUNC = int32_t (*)(const char* path, uint32_t flags, uint32_t* userHandle, void* userData);
using FS_USER_CLOSE_FUNC = void (*)(uint32_t userHandle, void* userData);
using FS_USER_READ_FUNC = int32_t (*)(uint32_t userHandle, void* buffer, uint64_t size, uint64_t* done,
                                      void* userData);
using FS_USER_WRITE_FUNC = int32_t (*)(uint32_t userHandle, const void* buffer, uint64_t size, uint64_t* done,
                                       void* userData);
// Called with origin 0 (from the start) only.
using FS_USER_SEEK_FUNC = int32_t (*)(uint32_t userHandle, uint64_t position, int32_t origin,
                                      uint64_t* newPosition, void* userData);
using FS_USER_GET_SIZE_FUNC = int32_t (*)(uint32_t userHandle, uint64_t* size, void* userData);
// A null time pointer asks for no value.
using FS_USER_GET_TIMES_FUNC = int32_t (*)(uint32_t userHandle, S_FILE_TIME* creation, S_FILE_TIME* second,
                                           S_FILE_TIME* third, void* userData);
using FS_USER_FLUSH_FUNC = int32_t (*)(uint32_t userHandle, void* userData);

// The parameter of OpenUserFile: which device, the file's own chunk sizes and limits (0 keeps the
// device's), and the callbacks that move its data.
struct S_FILE_USER_OPEN_PARAM {
    uint32_t uiKind;  // 0 or 3: host device; 1: SD-card device; any other value is refused
    uint64_t ullRandomReadChunk;
    uint64_t ullSequentialReadChunk;
    uint64_t ullRandomWriteChunk;
    uint64_t ullSequentialWriteChunk;
    int32_t nReadBurstLimit;   // replaces the device's when above 0
    int32_t nWriteBurstLimit;  // replaces the device's when above 0
    FS_USER_OPEN_FUNC pOpen;
    FS_USER_CLOSE_FUNC pClose;
    FS_USER_READ_FUNC pRead;
    FS_USER_WRITE_FUNC pWrite;
    FS_USER_SEEK_FUNC pSeek;
    FS_USER_GET_SIZE_FUNC pGetSize;
    FS_USER_GET_TIMES_FUNC pGetTimes;
    FS_USER_FLUSH_FUNC pFlush;
};

// User-file kinds of S_FILE_USER_OPEN_PARAM::uiKind.
constexpr uint32_t OVRA_FS_USER_KIND_HOST = 0;
constexpr uint32_t OVRA_FS_USER_KIND_SD = 1;
constexpr uint32_t OVRA_FS_USER_KIND_HOST2 = 3;

// The device whose errors the platform's error viewer is asked about.
enum OVRA_FS_ERROR_CHECK_DEVICE : int32_t {
    OVRA_FS_ERROR_CHECK_DEVICE_CONTENT = 0,
    OVRA_FS_ERROR_CHECK_DEVICE_AOC = 1,
};

// The pair of codes for the platform's error viewer: its last error code for the viewer, then its
// error code for the viewer; both 0 when nothing applies.
struct S_FS_VIEWER_ERROR_CODE {
    int32_t nLastErrorCode;
    int32_t nErrorCode;
};

}  // namespace ovra
