// What the program tells its user of a file that failed, on standard error: the reason in words and
// the file as the host names it. The last failure noted gives the one line a failing run ends with;
// content the game goes on without gets one warning line per file a run.
//
// Failed opens on the content volume are noted by the file-system client itself; readers note what
// only they can judge (a file too short or damaged), the save library the failures of its writes,
// the host output file (fs_host_out.h) its own.
#pragma once
#include <cstdint>
#include <string>

#include "platform/fs/fs_client.h"

namespace plat {

// Why a file failed, as the user is told.
enum EFsFault : int32_t {
    FS_FAULT_NONE = 0,
    FS_FAULT_MISSING,     // "missing"
    FS_FAULT_SHORT,       // "too short"
    FS_FAULT_DAMAGED,     // "damaged"
    FS_FAULT_PERMISSION,  // "permission denied"
    FS_FAULT_FULL,        // "disk full"
    FS_FAULT_MEDIA,       // "input/output error"
    FS_FAULT_OTHER,       // "not usable"
    FS_FAULT_COUNT,
};

// The fault in words; "" for none or a value outside the range.
const char* pcFsFaultName(EFsFault fault);
// The fault a failed call's status stands for; FS_FAULT_NONE for success and the end of a listing.
EFsFault eFsFaultOfStatus(FSStatus status);
// True when the client path lies on the volume ("\" counts as "/").
bool bFsOnVolume(const char* path, EFsVolume volume);
// The host's name of a client path: "/vol/content/Ux/a.dat" is "<content folder>/Ux/a.dat" ("\" counts
// as "/"); a path on an unmapped volume, or any other text, stays as it is.
std::string strFsHostPath(const char* path);

// ---- The failure a run ends with ----

// Notes that the file failed: path is a client path, a host path or a name such as "standard
// output". Safe from any thread.
void FsNoteFault(const char* path, EFsFault fault);
// A mark: the number of faults noted so far.
uint32_t uiFsFaultMark();
// "<host path>: <reason>" of the last fault noted after mark was taken; empty when none was.
std::string strFsFaultSince(uint32_t mark);
// The last fault noted, when it names path; FS_FAULT_NONE otherwise.
EFsFault eFsLastFaultOf(const char* path);

// One line on standard error: "quor: " and text.
void FsReportLine(const std::string& text);
// "quor: <what>: <host path>: <reason>" with the last fault noted after mark, or "quor: <what>" when
// none was.
void FsReportFailure(const std::string& what, uint32_t mark);

// ---- Content the game goes on without ----

// The content file path is missing, short or damaged, and the game goes on as far as it allows:
// "quor: warning: <host path>: <reason>", once per file a run. FS_FAULT_NONE takes the fault last
// noted for the file ("not usable" when it was not the last noted). The file's noted fault is then
// forgotten, so that it is never given as the reason a later failure ended the run.
void FsWarnContent(const char* path, EFsFault fault);

// Forgets the faults noted and the files warned of (tests).
void FsResetFaults();

}  // namespace plat
