// Links between the parts of the host file-system client: volumes and confinement, host statuses,
// handles, clients and fault injection. Not for use outside src/platform/fs/.
#pragma once
#include <sys/types.h>

#include <climits>

#include <cstdint>
#include <string>

#include "platform/fs/fs_client.h"

namespace plat::fsi {

// ---- Volumes and confinement (fs_volumes.cpp) ----

constexpr int32_t kMaxPath = 2048;  // bytes of a client path with its terminator

// A client path walked down to the directory that holds its last component.
struct SResolved {
    int32_t nVolume = -1;
    int nDirFd = -1;          // the directory holding the last component (the volume folder for none)
    char szName[FS_MAX_ENTRY_NAME] = {};  // the last component; empty when the path names the volume
};

// A client path parsed and confined to its volume, before any folder is opened.
struct SParsedPath {
    int32_t nVolume = -1;
    char szRoot[PATH_MAX];                  // the volume's host folder
    size_t nRootLength = 0;
    bool bCreateRoot = false;               // made (with its parents) when first used
    bool bReadOnly = false;                 // the volume refuses writes
    uint32_t uiEpoch = 0;                   // the volumes' settings when parsed: moves at every change
    char szWork[kMaxPath];                  // the path, cut into components
    const char* apComponents[kMaxPath / 2]; // the components after the volume, in szWork
    int32_t nCount = 0;
};

// Parses and confines path: "/vol/<volume>" followed by components, none of them ".", "..", empty
// after the volume is fine (skipped), none with control characters. bWrite refuses read-only volumes.
FSStatus ParsePath(const char* path, bool bWrite, SParsedPath* out);
// Walks a parsed path's folders without following links, down to the one that holds its last
// component. On success the caller owns out->nDirFd.
FSStatus ResolveParsed(const SParsedPath& parsed, SResolved* out);
// ParsePath and ResolveParsed in one.
FSStatus Resolve(const char* path, bool bWrite, SResolved* out);
void ReleaseResolved(SResolved* resolved);
// The entry a parsed path names, opened in one host call with flags (mode for a file the open makes)
// and without following a link anywhere on the way, its own name included, at hostPath, the path's
// bJoinHostPath (joined once by the caller, who keeps it); the caller owns the descriptor. -1 on any
// failure: the walk (ResolveParsed and an open beside it) then meets the failure again and gives its
// exact status. Not for a path that names the volume itself.
int nOpenFileJoined(const char* hostPath, int flags, mode_t mode);
// The host path a parsed path names (the volume's folder, then its components joined by '/') in
// out; false when it does not fit in size bytes.
bool bJoinHostPath(const SParsedPath& parsed, char* out, size_t size);
// The status of the entry a parsed path names when it lies right in its volume's folder, in one host
// call instead of the walk's three. False for deeper paths and on any failure, which the walk then
// meets again and gives its exact status.
bool bStatInVolumeFolder(const SParsedPath& parsed, FSStat* stat, bool* pbRegular, bool* pbDirectory);

// ---- Host statuses (fs_host.cpp) ----

FSStatus StatusFromErrno(int err);
// Status of a failed open of name in dirFd: a link there is refused (FS_STATUS_PERMISSION) whatever
// the host said about it.
FSStatus StatusOfFailedOpen(int dirFd, const char* name, int err);
// Status of an entry (name empty: of dirFd itself), without following a link. A link gives
// FS_STATUS_PERMISSION; *pbRegular / *pbDirectory tell the kind.
FSStatus HostStat(int dirFd, const char* name, FSStat* stat, bool* pbRegular, bool* pbDirectory);

// ---- Handles (fs_handles.cpp) ----

enum EHandleKind : int32_t { HANDLE_FILE = 1, HANDLE_DIR = 2 };

// A handle held by one call: the host descriptor stays open until the call lets go.
struct SHandleUse {
    int32_t nSlot = -1;
    int nFd = -1;
    bool bRead = false;
    bool bWrite = false;
};

// A slot for a file about to be opened: FS_STATUS_OK or FS_STATUS_TOO_MANY_OPEN.
FSStatus ReserveSlot(int32_t* pSlot);
void UnreserveSlot(int32_t slot);
// Takes ownership of dirFd, lists its names, and fills a reserved slot; the handle.
FSDirHandle FillDirSlot(int32_t slot, int dirFd);
// Fills a reserved slot with a host file opened for reading at the host path key (null: none kept)
// of a read-only volume, parsed at epoch; the handle.
FSFileHandle FillFileSlot(int32_t slot, int fd, bool bRead, bool bWrite, const char* key, uint32_t epoch);
// The same in a free slot taken at once, for an open that changed nothing on the host (a file opened
// for reading only), so that a full table can be told after it: FS_STATUS_TOO_MANY_OPEN when every
// slot is in use (fd is then still the caller's).
FSStatus TakeFileSlot(int fd, bool bRead, bool bWrite, const char* key, uint32_t epoch, FSFileHandle* handle);
// An open file of a read-only volume opened at the host path key while the volumes' settings were
// those of epoch, held for one call: no call of this client can have put another file at its path
// since (renames and removals need the volume writable, and a change of setting moves the epoch).
// False when there is none.
bool bUseFileAt(const char* key, uint32_t epoch, SHandleUse* use);
// FS_STATUS_ACCESS for a handle that names no open handle of the kind.
FSStatus UseHandle(int32_t handle, EHandleKind kind, SHandleUse* use);
void EndUse(const SHandleUse& use);
FSStatus CloseHandle(int32_t handle, EHandleKind kind);
// The next listed entry that is still a file or a directory; FS_STATUS_END after the last.
FSStatus NextDirEntry(FSDirHandle handle, FSDirEntry* entry);
int32_t CountOpenHandles();
// Closes every handle (those in use by a call close when the call ends).
void CloseAllHandles();

// ---- Clients, command blocks, masks (fs_clients.cpp) ----

// Checks the caller's client and block and marks the block busy; FS_STATUS_OK or FS_STATUS_ACCESS.
FSStatus BeginCall(FSClient* client, FSCmdBlock* block, const char* what);
void EndCall(FSCmdBlock* block);
// Records a failure as the client's last error and reports one outside the mask; returns status.
FSStatus FinishCall(FSClient* client, FSStatus status, FSErrorMask mask, const char* what);
void ForgetAllClients();

// ---- Fault injection and counts (fs_faults.cpp) ----

// Counts the call, runs the hook and the delay, and gives the injected failure (FS_STATUS_OK: none).
// *pShortLimit receives the byte limit of an injected short transfer, or -1 for none.
FSStatus EnterCall(EFsCall call, const char* path, int64_t* pShortLimit);
void NoteUnmaskedFailure();

}  // namespace plat::fsi
