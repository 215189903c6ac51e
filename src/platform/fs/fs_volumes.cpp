// Volumes of the host file-system client: their host folders, and the confined walk of a client
// path from a volume's folder down to the directory that holds its last component.
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/fs/fs_client.h"
#include "platform/fs/fs_internal.h"

#ifndef QUOR_DEFAULT_CONTENT_DIR
#define QUOR_DEFAULT_CONTENT_DIR "content"
#endif

namespace plat {

namespace {

constexpr int32_t kMaxRoot = 1024;

const char* const kVolumeNames[FS_VOLUME_COUNT] = {
    "/vol/content", "/vol/save", "/vol/hfio", "/vol/odd", "/vol/sd",
    "/vol/mlc", "/vol/strage_usb", "/vol/aoc", "/vol/storage_hfiomlc",
};

struct SVolume {
    std::string strRoot;       // empty: unmapped
    bool bReadOnly = false;
    bool bCreateRoot = false;  // the folder (and its parents) is made when first used
};

std::mutex g_lock;
bool g_bConfigured = false;
SVolume g_volumes[FS_VOLUME_COUNT];
uint32_t g_uiEpoch = 0;  // moves at every change of a volume's folder or writability

bool bValidVolume(EFsVolume volume) { return volume >= 0 && volume < FS_VOLUME_COUNT; }

std::string strEnv(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// Called with g_lock held.
void ApplyDefaults()
{
    ++g_uiEpoch;
    for (SVolume& v : g_volumes) {
        v = SVolume();
    }
    std::string content = strEnv("QUOR_CONTENT_DIR");
    if (content.empty()) {
        content = QUOR_DEFAULT_CONTENT_DIR;
    }
    g_volumes[FS_VOLUME_CONTENT].strRoot = content;
    g_volumes[FS_VOLUME_CONTENT].bReadOnly = true;

    std::string save = strEnv("QUOR_SAVE_DIR");
    if (save.empty()) {
        const std::string xdg = strEnv("XDG_DATA_HOME");
        if (!xdg.empty()) {
            save = xdg + "/quor";
        } else {
            const std::string home = strEnv("HOME");
            if (!home.empty()) {
                save = home + "/.local/share/quor";
            }
        }
    }
    if (save.size() >= static_cast<size_t>(kMaxRoot)) {
        save.clear();
    }
    g_volumes[FS_VOLUME_SAVE].strRoot = save;
    g_volumes[FS_VOLUME_SAVE].bCreateRoot = true;
    g_bConfigured = true;
}

void EnsureConfigured()
{
    if (!g_bConfigured) {
        ApplyDefaults();
    }
}

// mkdir -p of an absolute or relative folder path.
void MakeFolders(const std::string& path)
{
    std::string built;
    size_t i = 0;
    while (i <= path.size()) {
        const size_t next = path.find('/', i);
        const size_t end = next == std::string::npos ? path.size() : next;
        built.append(path, i, end - i);
        if (!built.empty() && built != "/" && end > i) {
            if (mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
                return;
            }
        }
        if (next == std::string::npos) {
            break;
        }
        built.push_back('/');
        i = next + 1;
    }
}

bool bControlByte(unsigned char c) { return c < 32 || c == 127; }

// Whether the host has openat2 (cleared on the first ENOSYS).
std::atomic<bool> g_bOpenat2{true};

// The joined path of a root and components (no "." or ".." among them, none empty) opened in one
// host call with flags (and mode for a file it makes), resolved without following a link anywhere,
// the last component included. -1 on any failure, including a root that itself passes through a link.
int nOpenJoinedBeneath(const char* joined, int flags, mode_t mode)
{
    if (!g_bOpenat2.load(std::memory_order_relaxed)) {
        return -1;
    }
    open_how how{};
    how.flags = static_cast<uint64_t>(flags);
    how.mode = (flags & O_CREAT) != 0 ? mode : 0;
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    const long fd = syscall(SYS_openat2, AT_FDCWD, joined, &how, sizeof(how));
    if (fd < 0 && errno == ENOSYS) {
        g_bOpenat2.store(false, std::memory_order_relaxed);
    }
    return fd < 0 ? -1 : static_cast<int>(fd);
}

// The first count components beneath the root, opened in one host call with flags (and mode for a
// file it makes): the root and the components joined, resolved without following a link anywhere,
// the last component included (the components hold no "." or ".." and are not empty, so the entry
// lies beneath the root). -1 on any failure, including a root that itself passes through a link; the
// caller then walks component by component, which gives the failure its exact status.
int nOpenBeneathRoot(std::string_view root, const char* const* components, int32_t count, int flags,
                     mode_t mode)
{
    if (count < 1 || !g_bOpenat2.load(std::memory_order_relaxed)) {
        return -1;
    }
    char joined[kMaxRoot + fsi::kMaxPath];
    size_t at = root.size();
    if (at >= sizeof(joined)) {
        return -1;
    }
    std::memcpy(joined, root.data(), at);
    for (int32_t c = 0; c < count; ++c) {
        const size_t len = std::strlen(components[c]);
        if (at + 1 + len >= sizeof(joined)) {
            return -1;
        }
        joined[at++] = '/';
        std::memcpy(joined + at, components[c], len);
        at += len;
    }
    joined[at] = '\0';
    return nOpenJoinedBeneath(joined, flags, mode);
}

// The folder that holds the last of count components, opened in one host call (a path that names
// the root or a file in it needs no walk and is left to the caller).
int nOpenParentDirect(std::string_view root, const char* const* components, int32_t count)
{
    return count < 2 ? -1 : nOpenBeneathRoot(root, components, count - 1, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
}

}  // namespace

const char* pcFsVolumeName(EFsVolume volume) { return bValidVolume(volume) ? kVolumeNames[volume] : nullptr; }

bool bFsSetVolumeRoot(EFsVolume volume, const char* hostDir)
{
    if (!bValidVolume(volume)) {
        return false;
    }
    const size_t len = hostDir != nullptr ? std::strlen(hostDir) : 0;
    if (len >= static_cast<size_t>(kMaxRoot)) {
        return false;
    }
    std::lock_guard<std::mutex> guard(g_lock);
    EnsureConfigured();
    g_volumes[volume].strRoot.assign(hostDir != nullptr ? hostDir : "", len);
    ++g_uiEpoch;
    return true;
}

bool bFsGetVolumeRoot(EFsVolume volume, char* dst, int32_t dstSize)
{
    if (!bValidVolume(volume) || dst == nullptr || dstSize <= 0) {
        return false;
    }
    std::lock_guard<std::mutex> guard(g_lock);
    EnsureConfigured();
    const std::string& root = g_volumes[volume].strRoot;
    if (root.empty() || root.size() >= static_cast<size_t>(dstSize)) {
        return false;
    }
    std::memcpy(dst, root.c_str(), root.size() + 1);
    return true;
}

void FsSetVolumeReadOnly(EFsVolume volume, bool bReadOnly)
{
    if (!bValidVolume(volume)) {
        return;
    }
    std::lock_guard<std::mutex> guard(g_lock);
    EnsureConfigured();
    g_volumes[volume].bReadOnly = bReadOnly;
    ++g_uiEpoch;
}

void FsResetVolumes()
{
    std::lock_guard<std::mutex> guard(g_lock);
    ApplyDefaults();
}

namespace fsi {

FSStatus ParsePath(const char* path, bool bWrite, SParsedPath* out)
{
    out->nVolume = -1;
    out->nCount = 0;
    out->szRoot[0] = '\0';
    out->nRootLength = 0;
    out->bCreateRoot = false;
    out->bReadOnly = false;
    if (path == nullptr) {
        return FS_STATUS_ACCESS;
    }
    const size_t len = std::strlen(path);
    if (len >= static_cast<size_t>(kMaxPath)) {
        return FS_STATUS_NOT_FOUND;
    }
    char* work = out->szWork;
    for (size_t i = 0; i <= len; ++i) {
        work[i] = path[i] == '\\' ? '/' : path[i];
    }

    // The volume: "/vol/<name>" matched as a whole component.
    static const char kVolPrefix[] = "/vol/";
    if (std::strncmp(work, kVolPrefix, sizeof(kVolPrefix) - 1) != 0) {
        return FS_STATUS_NOT_FOUND;
    }
    size_t volEnd = sizeof(kVolPrefix) - 1;
    while (work[volEnd] != '\0' && work[volEnd] != '/') {
        ++volEnd;
    }
    int32_t volume = -1;
    for (int32_t v = 0; v < FS_VOLUME_COUNT; ++v) {
        if (std::strlen(kVolumeNames[v]) == volEnd && std::memcmp(work, kVolumeNames[v], volEnd) == 0) {
            volume = v;
            break;
        }
    }
    if (volume < 0) {
        return FS_STATUS_NOT_FOUND;
    }

    // The components after the volume: empty ones are skipped; dots and control characters refused.
    int32_t count = 0;
    size_t i = volEnd;
    while (work[i] != '\0') {
        while (work[i] == '/') {
            work[i++] = '\0';
        }
        if (work[i] == '\0') {
            break;
        }
        const size_t start = i;
        while (work[i] != '\0' && work[i] != '/') {
            if (bControlByte(static_cast<unsigned char>(work[i]))) {
                return FS_STATUS_PERMISSION;
            }
            ++i;
        }
        const size_t compLen = i - start;
        if ((compLen == 1 && work[start] == '.') || (compLen == 2 && work[start] == '.' && work[start + 1] == '.')) {
            return FS_STATUS_PERMISSION;
        }
        if (compLen >= static_cast<size_t>(FS_MAX_ENTRY_NAME)) {
            return FS_STATUS_NOT_FOUND;
        }
        out->apComponents[count++] = &work[start];
    }

    std::lock_guard<std::mutex> guard(g_lock);
    EnsureConfigured();
    const SVolume& v = g_volumes[volume];
    if (v.strRoot.empty()) {
        return FS_STATUS_NOT_READY;
    }
    if (bWrite && v.bReadOnly) {
        return FS_STATUS_NOT_WRITABLE;
    }
    // Copied into the parse, which lives on the caller's stack: no allocation per call. A folder the
    // host could not open (PATH_MAX or longer) is as good as none.
    if (v.strRoot.size() >= sizeof(out->szRoot)) {
        return FS_STATUS_NOT_READY;
    }
    std::memcpy(out->szRoot, v.strRoot.c_str(), v.strRoot.size() + 1);
    out->nRootLength = v.strRoot.size();
    out->bCreateRoot = v.bCreateRoot;
    out->bReadOnly = v.bReadOnly;
    out->uiEpoch = g_uiEpoch;
    out->nVolume = volume;
    out->nCount = count;
    return FS_STATUS_OK;
}

FSStatus ResolveParsed(const SParsedPath& parsed, SResolved* out)
{
    out->nVolume = -1;
    out->nDirFd = -1;
    out->szName[0] = '\0';
    const std::string_view root(parsed.szRoot, parsed.nRootLength);
    const char* const* components = parsed.apComponents;
    const int32_t count = parsed.nCount;
    int fd = nOpenParentDirect(root, components, count);
    if (fd >= 0) {
        out->nVolume = parsed.nVolume;
        out->nDirFd = fd;
        std::strcpy(out->szName, components[count - 1]);
        return FS_STATUS_OK;
    }
    fd = open(parsed.szRoot, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && parsed.bCreateRoot) {
        MakeFolders(std::string(root));
        fd = open(parsed.szRoot, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd < 0) {
        return FS_STATUS_NOT_READY;
    }

    // Walk every component but the last without following links.
    for (int32_t c = 0; c + 1 < count; ++c) {
        const int next = openat(fd, components[c], O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            const FSStatus status = StatusOfFailedOpen(fd, components[c], errno);
            close(fd);
            return status;
        }
        close(fd);
        fd = next;
    }
    out->nVolume = parsed.nVolume;
    out->nDirFd = fd;
    if (count > 0) {
        std::strcpy(out->szName, components[count - 1]);
    }
    return FS_STATUS_OK;
}

FSStatus Resolve(const char* path, bool bWrite, SResolved* out)
{
    out->nVolume = -1;
    out->nDirFd = -1;
    out->szName[0] = '\0';
    SParsedPath parsed;
    const FSStatus status = ParsePath(path, bWrite, &parsed);
    return status != FS_STATUS_OK ? status : ResolveParsed(parsed, out);
}

int nOpenFileJoined(const char* hostPath, int flags, mode_t mode) { return nOpenJoinedBeneath(hostPath, flags, mode); }

bool bJoinHostPath(const SParsedPath& parsed, char* out, size_t size)
{
    size_t used = parsed.nRootLength;
    if (used >= size) {
        return false;
    }
    std::memcpy(out, parsed.szRoot, used);
    for (int32_t c = 0; c < parsed.nCount; ++c) {
        const size_t name = std::strlen(parsed.apComponents[c]);
        if (used + 1 + name >= size) {
            return false;
        }
        out[used] = '/';
        std::memcpy(out + used + 1, parsed.apComponents[c], name);
        used += 1 + name;
    }
    out[used] = '\0';
    return true;
}

bool bStatInVolumeFolder(const SParsedPath& parsed, FSStat* stat, bool* pbRegular, bool* pbDirectory)
{
    if (parsed.nCount != 1) {
        return false;
    }
    // The volume's folder is opened following links as the walk opens it; the entry itself is not
    // followed, and a link there is refused (left to the walk, which gives that its status).
    // Joined in a buffer of its own (this runs after every read turn): a path that does not fit is
    // left to the walk.
    char joined[PATH_MAX];
    return bJoinHostPath(parsed, joined, sizeof(joined)) &&
           HostStat(AT_FDCWD, joined, stat, pbRegular, pbDirectory) == FS_STATUS_OK;
}

void ReleaseResolved(SResolved* resolved)
{
    if (resolved->nDirFd >= 0) {
        close(resolved->nDirFd);
        resolved->nDirFd = -1;
    }
}

}  // namespace fsi

}  // namespace plat
