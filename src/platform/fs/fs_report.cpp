// The file failures told to the user: reasons in words, host names of client paths, the last fault
// noted and the warnings for content the game goes on without.
#include "platform/fs/fs_report.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

namespace plat {

namespace {

// Keeps one note of the last failed file and a set of files already warned of, both guarded by
// g_faultLock, and turns them into lines on standard error. A caller takes a mark before its work,
// failing code notes its fault, and FsReportFailure compares the mark with the note's sequence to
// learn whether there is a reason to add. Paths are normalised before they are stored or compared,
// and become host names only when text is built, after the lock is released. FsWarnContent uses up
// the note of the file it warns of.
const char* const kFsFaultNames[FS_FAULT_COUNT] = {
    "", "missing", "too short", "damaged", "permission denied", "disk full", "input/output error", "not usable",
};

constexpr char kVolPrefix[] = "/vol/";

struct SFaultNote {
    uint32_t uiSequence = 0;  // 0: nothing noted
    std::string strPath;      // normalised
    EFsFault eFault = FS_FAULT_NONE;
};

std::mutex g_faultLock;
SFaultNote g_lastFault;
// Left alone by FsResetFaults: were it to restart at 0, a mark of 1 taken before the reset would
// equal the first later note's sequence and hide it.
uint32_t g_uiFaultNotes = 0;
std::set<std::string> g_warnedFiles;

// "\" as "/", and runs of "/" as one, so that two spellings of a path compare equal.
std::string strNormalisedPath(const char* path)
{
    std::string out;
    for (const char* p = path; *p != '\0'; ++p) {
        const char c = *p == '\\' ? '/' : *p;
        // A slash is dropped only right after another, so "\vol\\content//a" gives
        // "/vol/content/a", while a single trailing slash stays.
        if (c != '/' || out.empty() || out.back() != '/') {
            out.push_back(c);
        }
    }
    return out;
}

std::string strFsFaultText(const std::string& path, EFsFault fault)
{
    return strFsHostPath(path.c_str()) + ": " + pcFsFaultName(fault);
}

}  // namespace

const char* pcFsFaultName(EFsFault fault)
{
    return fault >= 0 && fault < FS_FAULT_COUNT ? kFsFaultNames[fault] : "";
}

EFsFault eFsFaultOfStatus(FSStatus status)
{
    switch (status) {
    case FS_STATUS_OK:
    case FS_STATUS_END:
        return FS_FAULT_NONE;
    case FS_STATUS_NOT_FOUND:
    case FS_STATUS_NOT_READY:
        return FS_FAULT_MISSING;
    case FS_STATUS_PERMISSION:
    case FS_STATUS_NOT_WRITABLE:
        return FS_FAULT_PERMISSION;
    case FS_STATUS_FULL:
        return FS_FAULT_FULL;
    case FS_STATUS_MEDIA:
        return FS_FAULT_MEDIA;
    default:
        // A positive status outside the cases above counts as no fault; the remaining failures all
        // read "not usable".
        return status > 0 ? FS_FAULT_NONE : FS_FAULT_OTHER;
    }
}

bool bFsOnVolume(const char* path, EFsVolume volume)
{
    const char* name = pcFsVolumeName(volume);
    if (path == nullptr || name == nullptr) {
        return false;
    }
    const std::string normal = strNormalisedPath(path);
    const size_t length = std::strlen(name);
    // The name must end at a component's end: "/vol/content" and "/vol/content/a" match,
    // "/vol/contents" does not.
    return normal.compare(0, length, name) == 0 && (normal.size() == length || normal[length] == '/');
}

std::string strFsHostPath(const char* path)
{
    if (path == nullptr) {
        return std::string();
    }
    const std::string normal = strNormalisedPath(path);
    if (normal.compare(0, sizeof(kVolPrefix) - 1, kVolPrefix) != 0) {
        return path;
    }
    for (int32_t v = 0; v < FS_VOLUME_COUNT; ++v) {
        const auto volume = static_cast<EFsVolume>(v);
        char root[1024];
        // An unmapped volume, or a folder too long for root, fails here, and the path comes back
        // as it was given.
        if (bFsOnVolume(normal.c_str(), volume) && bFsGetVolumeRoot(volume, root, sizeof(root))) {
            return root + normal.substr(std::strlen(pcFsVolumeName(volume)));
        }
    }
    return path;
}

void FsNoteFault(const char* path, EFsFault fault)
{
    if (path == nullptr || fault <= FS_FAULT_NONE || fault >= FS_FAULT_COUNT) {
        return;
    }
    std::lock_guard<std::mutex> guard(g_faultLock);
    // A count that wraps skips 0, which names nothing noted.
    g_uiFaultNotes = g_uiFaultNotes == UINT32_MAX ? 1 : g_uiFaultNotes + 1;
    g_lastFault = SFaultNote{g_uiFaultNotes, strNormalisedPath(path), fault};
}

uint32_t uiFsFaultMark()
{
    std::lock_guard<std::mutex> guard(g_faultLock);
    return g_uiFaultNotes;
}

std::string strFsFaultSince(uint32_t mark)
{
    SFaultNote last;
    {
        std::lock_guard<std::mutex> guard(g_faultLock);
        last = g_lastFault;
    }
    // Tested for inequality, not order, so that a count that wrapped after the mark still shows as
    // new. A note used up by a warning keeps its sequence but has no fault.
    if (last.uiSequence == 0 || last.uiSequence == mark || last.eFault == FS_FAULT_NONE) {
        return std::string();
    }
    return strFsFaultText(last.strPath, last.eFault);
}

EFsFault eFsLastFaultOf(const char* path)
{
    if (path == nullptr) {
        return FS_FAULT_NONE;
    }
    std::lock_guard<std::mutex> guard(g_faultLock);
    return g_lastFault.strPath == strNormalisedPath(path) ? g_lastFault.eFault : FS_FAULT_NONE;
}

void FsReportLine(const std::string& text)
{
    const std::string line = "quor: " + text + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

void FsReportFailure(const std::string& what, uint32_t mark)
{
    const std::string fault = strFsFaultSince(mark);
    FsReportLine(fault.empty() ? what : what + ": " + fault);
}

void FsWarnContent(const char* path, EFsFault fault)
{
    if (path == nullptr) {
        return;
    }
    const std::string normal = strNormalisedPath(path);
    {
        std::lock_guard<std::mutex> guard(g_faultLock);
        // Comes before the once-per-file test, so a repeated warning prints nothing yet still uses
        // up the file's note.
        if (g_lastFault.strPath == normal) {
            if (fault == FS_FAULT_NONE) {
                fault = g_lastFault.eFault;
            }
            g_lastFault.eFault = FS_FAULT_NONE;
        }
        if (!g_warnedFiles.insert(normal).second) {
            return;
        }
    }
    if (fault <= FS_FAULT_NONE || fault >= FS_FAULT_COUNT) {
        fault = FS_FAULT_OTHER;
    }
    FsReportLine("warning: " + strFsFaultText(normal, fault));
}

void FsResetFaults()
{
    std::lock_guard<std::mutex> guard(g_faultLock);
    g_lastFault = SFaultNote{};
    g_warnedFiles.clear();
}

}  // namespace plat
