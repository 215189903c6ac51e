// Host stand-in for the console's file-system client: volumes mapped to confined host folders.
//
// Every volume ("/vol/content", "/vol/save", ...) maps to a host folder. A path reaches the host only
// as a walk from the volume's folder, one component at a time, never following a symbolic link; ".",
// "..", control characters and unknown volumes are refused, and "\" counts as "/". The content volume
// is read-only unless a caller says otherwise. Statuses are the platform's (FS_STATUS_*), which the
// engine maps to its own codes. Tests steer the client through the fault-injection calls at the end.
#pragma once
#include <cstdint>

#include "platform/kernel/os_time.h"

// ---- Records ----------------------------------------------------------------------------------

// A status of the platform's file-system calls: 0 success, failures negative.
using FSStatus = int32_t;

constexpr FSStatus FS_STATUS_OK = 0;
constexpr FSStatus FS_STATUS_CANCELLED = -1;
constexpr FSStatus FS_STATUS_END = -2;             // no further directory entry
constexpr FSStatus FS_STATUS_TOO_MANY_OPEN = -3;   // every handle slot in use
constexpr FSStatus FS_STATUS_ALREADY_OPEN = -4;
constexpr FSStatus FS_STATUS_EXISTS = -5;
constexpr FSStatus FS_STATUS_NOT_FOUND = -6;
constexpr FSStatus FS_STATUS_NOT_FILE = -7;        // a directory (or other non-file) where a file was asked
constexpr FSStatus FS_STATUS_NOT_DIR = -8;
constexpr FSStatus FS_STATUS_ACCESS = -9;          // bad handle, mode, client or command block
constexpr FSStatus FS_STATUS_PERMISSION = -10;     // refused: outside the volume, a link, no right
constexpr FSStatus FS_STATUS_TOO_BIG = -11;
constexpr FSStatus FS_STATUS_FULL = -12;
constexpr FSStatus FS_STATUS_UNSUPPORTED = -14;
constexpr FSStatus FS_STATUS_NOT_READY = -15;      // the volume has no host folder (no medium)
constexpr FSStatus FS_STATUS_MEDIA = -17;          // the host reported an input/output error
constexpr FSStatus FS_STATUS_NOT_WRITABLE = -19;   // a write to a read-only volume

// Which failures a call hands back to its caller. Failures outside the mask are the platform's own
// business on the console; here they are reported on the debug output and still returned.
using FSErrorMask = uint32_t;
constexpr FSErrorMask FS_ERROR_MASK_NONE = 0;
constexpr FSErrorMask FS_ERROR_MASK_EXISTS = 0x4;
constexpr FSErrorMask FS_ERROR_MASK_NOT_FOUND = 0x8;
constexpr FSErrorMask FS_ERROR_MASK_ALL = 0xFFFFFFFFu;

// Handles are non-zero; 0 names nothing.
using FSFileHandle = int32_t;
using FSDirHandle = int32_t;

// File-system time: microseconds since 1980-01-01 00:00:00.
using FSTime = uint64_t;

// Bit 31 of FSStat::uiFlags: the entry is a directory.
constexpr uint32_t FS_STAT_DIRECTORY = 0x80000000u;

struct FSStat {
    uint32_t uiFlags;  // FS_STAT_DIRECTORY for a directory
    uint32_t uiSize;   // bytes; saturates at 0xFFFFFFFF above 4 GiB
    FSTime ctime;      // creation (the host's birth time where it keeps one, else the modification time)
    FSTime mtime;      // last modification
};

constexpr int32_t FS_MAX_ENTRY_NAME = 256;  // bytes of an entry name with its terminator

// One directory entry: its status and its name.
struct FSDirEntry {
    FSStat stat;
    char szName[FS_MAX_ENTRY_NAME];
};

// A client: the calls' state (last error, state-change notification) is kept by the client layer
// under the record's address. Register with FSAddClient before use; the record must stay in place
// until FSDelClient or FSShutdown.
struct FSClient {
    uint32_t auiReserved[8];
};

// A command block: prepared by FSInitCmdBlock, then used by one call at a time. A call on a block
// that is not prepared, or that another call is using, fails with FS_STATUS_ACCESS and is reported.
struct FSCmdBlock {
    uint32_t uiState;
    uint32_t auiReserved[7];
};

// State of a volume, handed to the state-change callbacks.
enum FSVolumeState : int32_t {
    FS_VOLUME_STATE_INITIAL = 0,
    FS_VOLUME_STATE_READY = 1,
    FS_VOLUME_STATE_NO_MEDIA = 2,
    FS_VOLUME_STATE_MEDIA_ERROR = 3,
    FS_VOLUME_STATE_FATAL = 10,  // the medium can no longer be used: work under way is lost
};

using FSStateChangeCallback = void (*)(FSClient* client, FSVolumeState state, void* context);

// The notification record of FSSetStateChangeNotification.
struct FSStateChangeInfo {
    FSStateChangeCallback pCallback;
    void* pContext;
    void* pMessageQueue;  // must be null: the client only calls back
};

// ---- The platform's calls ---------------------------------------------------------------------

// Starts and ends the client layer. FSShutdown closes every open handle and forgets every client.
void FSInit();
void FSShutdown();

FSStatus FSAddClient(FSClient* client, FSErrorMask mask);  // registering twice is harmless
FSStatus FSDelClient(FSClient* client, FSErrorMask mask);
// Sets (info not null) or clears (null) the client's state-change callback.
void FSSetStateChangeNotification(FSClient* client, const FSStateChangeInfo* info);
void FSInitCmdBlock(FSCmdBlock* block);
// The status of the client's last failing call (or the one set by a volume-state change); 0 if none.
FSStatus FSGetLastError(FSClient* client);
// Codes for the platform's error viewer: the values set by plat::FsSetErrorCodesForViewer (0, 0); the
// last-error code is the client's own when a state change gave it one.
int32_t FSGetLastErrorCodeForViewer(FSClient* client);
int32_t FSGetErrorCodeForViewer(FSClient* client, FSCmdBlock* block);

// mode: "r" read; "w" write, created or emptied; "r+" read and write; "w+" read and write, created or
// emptied; "a" / "a+" write (and read), created if missing, contents kept. Writes always go to the
// position the caller names.
FSStatus FSOpenFile(FSClient* client, FSCmdBlock* block, const char* path, const char* mode,
                    FSFileHandle* handle, FSErrorMask mask);
FSStatus FSCloseFile(FSClient* client, FSCmdBlock* block, FSFileHandle handle, FSErrorMask mask);
FSStatus FSGetStatFile(FSClient* client, FSCmdBlock* block, FSFileHandle handle, FSStat* stat, FSErrorMask mask);
FSStatus FSGetStat(FSClient* client, FSCmdBlock* block, const char* path, FSStat* stat, FSErrorMask mask);
// Move up to size * count bytes at position; the result is the number of whole elements moved (so a
// short transfer of one element of size bytes gives 0), or a negative status. flags must be 0.
int32_t FSReadFileWithPos(FSClient* client, FSCmdBlock* block, void* buffer, uint32_t size, uint32_t count,
                          uint32_t position, FSFileHandle handle, uint32_t flags, FSErrorMask mask);
int32_t FSWriteFileWithPos(FSClient* client, FSCmdBlock* block, const void* buffer, uint32_t size,
                           uint32_t count, uint32_t position, FSFileHandle handle, uint32_t flags,
                           FSErrorMask mask);
// Makes the file's written bytes durable on the medium (the host's fsync).
FSStatus FSFlushFile(FSClient* client, FSCmdBlock* block, FSFileHandle handle, FSErrorMask mask);
// Entries come in byte order of their names; "." and "..", links, special files and names with
// control characters are left out. FSReadDir gives FS_STATUS_END after the last entry.
FSStatus FSOpenDir(FSClient* client, FSCmdBlock* block, const char* path, FSDirHandle* handle, FSErrorMask mask);
FSStatus FSReadDir(FSClient* client, FSCmdBlock* block, FSDirHandle handle, FSDirEntry* entry, FSErrorMask mask);
FSStatus FSCloseDir(FSClient* client, FSCmdBlock* block, FSDirHandle handle, FSErrorMask mask);
// Both paths on one volume; an existing target is not replaced (FS_STATUS_EXISTS).
FSStatus FSRename(FSClient* client, FSCmdBlock* block, const char* oldPath, const char* newPath, FSErrorMask mask);
// Removes a file or an empty directory.
FSStatus FSRemove(FSClient* client, FSCmdBlock* block, const char* path, FSErrorMask mask);
FSStatus FSMakeDir(FSClient* client, FSCmdBlock* block, const char* path, FSErrorMask mask);

// Calendar record of a file-system time (month from 0), with its milliseconds and microseconds, in
// the local time of the configured offset from UTC (plat::FsSetUtcOffsetMinutes).
void FSTimeToCalendarTime(FSTime time, SOSCalendarTime* out);

// ---- Volumes, and steering for tests ------------------------------------------------------------

namespace plat {

// FSOpenFile, with the open file's status as FSGetStatFile gives it (taken by the open's own check
// that it is a plain file: no second host call). stat null is refused (FS_STATUS_ACCESS).
FSStatus FsOpenFileWithStat(FSClient* client, FSCmdBlock* block, const char* path, const char* mode,
                            FSFileHandle* handle, FSStat* stat, FSErrorMask mask);

// ---- Host extensions for replacing a file safely (write a temporary file, make it durable, rename
// it over the old one, make the folder durable) ----

// Opens path write-only, created with owner-only access (0600) or emptied (counted as an open).
FSStatus FsOpenFilePrivate(FSClient* client, FSCmdBlock* block, const char* path, FSFileHandle* handle,
                           FSErrorMask mask);
// Renames the file oldPath to newPath on one volume, replacing a file newPath in one step; a folder or
// a link at either path is refused (counted as a rename).
FSStatus FsReplaceFile(FSClient* client, FSCmdBlock* block, const char* oldPath, const char* newPath,
                       FSErrorMask mask);
// Gives the file path a second name linkPath on the same volume (the host's hard link: one file, its
// bytes and access bits shared); an existing linkPath is not replaced (FS_STATUS_EXISTS); a folder or
// a link at path is refused (counted as a rename).
FSStatus FsLinkFile(FSClient* client, FSCmdBlock* block, const char* path, const char* linkPath,
                    FSErrorMask mask);
// Makes the entries of the folder path durable on the medium (counted as a flush).
FSStatus FsFlushDir(FSClient* client, FSCmdBlock* block, const char* path, FSErrorMask mask);

// The error-mask bit that lets status through to a caller (FS_ERROR_MASK_NOT_FOUND for
// FS_STATUS_NOT_FOUND, ...); 0 for statuses that always reach the caller (success, cancelled, end).
uint32_t uiFsErrorMaskBit(FSStatus status);

// The local time's offset from UTC in minutes (-720 .. 840) that FSTimeToCalendarTime applies;
// 0 until set. False, nothing changed, outside the range.
bool bFsSetUtcOffsetMinutes(int32_t minutes);
int32_t nFsGetUtcOffsetMinutes();

// The volumes, in the engine's device order.
enum EFsVolume : int32_t {
    FS_VOLUME_CONTENT = 0,  // "/vol/content"
    FS_VOLUME_SAVE,         // "/vol/save"
    FS_VOLUME_HFIO,         // "/vol/hfio"
    FS_VOLUME_ODD,          // "/vol/odd"
    FS_VOLUME_SD,           // "/vol/sd"
    FS_VOLUME_MLC,          // "/vol/mlc"
    FS_VOLUME_USB,          // "/vol/strage_usb"
    FS_VOLUME_AOC,          // "/vol/aoc"
    FS_VOLUME_HFIOMLC,      // "/vol/storage_hfiomlc"
    FS_VOLUME_COUNT
};

// The volume's path ("/vol/content"), null outside the range.
const char* pcFsVolumeName(EFsVolume volume);

// Maps a volume to a host folder (null or empty: unmapped, every call on it fails with
// FS_STATUS_NOT_READY). False for a bad volume or a folder path of 1,024 bytes or more.
// Defaults (and after FsResetVolumes): content = $QUOR_CONTENT_DIR, else the sample content folder,
// read-only; save = $QUOR_SAVE_DIR, else $XDG_DATA_HOME/quor, else ~/.local/share/quor, created with
// its parents when first used; every other volume unmapped.
bool bFsSetVolumeRoot(EFsVolume volume, const char* hostDir);
// Copies the volume's host folder into dst; false when unmapped or it does not fit.
bool bFsGetVolumeRoot(EFsVolume volume, char* dst, int32_t dstSize);
void FsSetVolumeReadOnly(EFsVolume volume, bool bReadOnly);
// Back to the defaults above (the environment is read again).
void FsResetVolumes();

// Kinds of call, for fault injection and call counts.
enum EFsCall : int32_t {
    FS_CALL_OPEN_FILE = 0,
    FS_CALL_CLOSE_FILE,
    FS_CALL_GET_STAT_FILE,
    FS_CALL_GET_STAT,
    FS_CALL_READ,
    FS_CALL_WRITE,
    FS_CALL_FLUSH,
    FS_CALL_OPEN_DIR,
    FS_CALL_READ_DIR,
    FS_CALL_CLOSE_DIR,
    FS_CALL_RENAME,
    FS_CALL_REMOVE,
    FS_CALL_MAKE_DIR,
    FS_CALL_COUNT,
    FS_CALL_ANY = FS_CALL_COUNT,  // matches every kind
};

// The nth call of the kind from now on (1 = the next) fails with status without touching the host.
void FsFaultFailCall(EFsCall call, int32_t nth, FSStatus status);
// The nth read (FS_CALL_READ) or write (FS_CALL_WRITE) from now on moves at most bytes bytes.
void FsFaultShortTransfer(EFsCall call, int32_t nth, uint32_t bytes);
// Every call of the kind first waits ticks on the platform clock (OSSleepTicks: a stepped clock
// advances instead of sleeping). 0 removes the delay.
void FsFaultSetDelay(EFsCall call, int64_t ticks);
// Called on the calling thread at the start of every call, before the delay and the faults; a test
// can hold a worker there on an event. path is the call's path, or null for a call on a handle.
using FsCallHook = void (*)(void* context, EFsCall call, const char* path);
void FsFaultSetHook(FsCallHook hook, void* context);
// Removes every fault, delay and the hook.
void FsFaultClear();

// Sets every registered client's last error and calls each client's state-change callback with state.
void FsTriggerVolumeStateChange(FSVolumeState state, FSStatus lastError);
// The same for one registered client: its last error and its own code for the error viewer (which
// FSGetLastErrorCodeForViewer then reports for it; 0: the codes every client reports), then its
// callback on the calling thread. FsTriggerVolumeStateChange clears the clients' own codes.
void FsTriggerClientStateChange(FSClient* client, FSVolumeState state, FSStatus lastError, int32_t viewerCode);
// The two codes every client reports to the error viewer.
void FsSetErrorCodesForViewer(int32_t lastErrorCode, int32_t errorCode);

// Calls made of the kind (FS_CALL_ANY: of all kinds) since the last reset, and the reset.
uint32_t uiFsGetCallCount(EFsCall call);
void FsResetCallCounts();
// Handles (files and directories) open now.
int32_t nFsGetOpenHandleCount();
// Failures returned outside their call's error mask since the last reset of the call counts.
uint32_t uiFsGetUnmaskedFailureCount();

}  // namespace plat
