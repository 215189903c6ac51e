// The host's side of the file-system client: errno values as platform statuses, host file status as
// FSStat, and file-system time as a calendar record.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

#include "platform/fs/fs_client.h"
#include "platform/fs/fs_internal.h"

namespace {

// The local time's offset from UTC, in minutes.
std::atomic<int32_t> s_nUtcOffsetMinutes{0};
// As minutes the limits are -720 and 840, and both are themselves accepted.
constexpr int32_t kUtcOffsetMin = -12 * 60;
constexpr int32_t kUtcOffsetMax = 14 * 60;

// Seconds from 1970-01-01 to 1980-01-01, and from 1980-01-01 to 2000-01-01.
constexpr int64_t kUnixTo1980 = 315532800;
// Twenty years with five leap days are 7305 days, times 86400 seconds.
constexpr int64_t k1980To2000 = 631152000;

// Whether the host takes a status of an open descriptor without a path (cleared on the first
// refusal): the kernel then skips copying and looking up the empty name.
std::atomic<bool> s_bStatxNoPath{true};

// The status of dirFd itself (name empty) or of name beneath it.
int nStatx(int dirFd, bool bSelf, const char* name, int flags, struct statx* sx)
{
    constexpr unsigned int kMask = STATX_BASIC_STATS | STATX_BTIME;
    if (bSelf && s_bStatxNoPath.load(std::memory_order_relaxed)) {
        // The raw system call is made with a null path. EFAULT or EINVAL is taken as the kernel
        // refusing that form; any other error is the real answer and goes back with errno intact.
        const long rc = syscall(SYS_statx, dirFd, nullptr, flags, kMask, sx);
        if (rc == 0 || (errno != EFAULT && errno != EINVAL)) {
            return static_cast<int>(rc);
        }
        // The refused call goes on to the empty-name form below, and later calls start there.
        // Relaxed order is enough, as a thread that sees the old value merely tries and is refused
        // once more.
        s_bStatxNoPath.store(false, std::memory_order_relaxed);
    }
    return statx(dirFd, bSelf ? "" : name, flags, kMask, sx);
}

FSTime FsTimeFromUnix(int64_t sec, int64_t nsec)
{
    // FSTime counts microseconds from 1980 and is treated as unsigned, so an earlier time becomes
    // 0 instead of wrapping to a huge one. One second and 5000000 ns after the start of 1980 gives
    // 1005000.
    if (sec < kUnixTo1980) {
        return 0;
    }
    return static_cast<FSTime>(sec - kUnixTo1980) * 1000000u + static_cast<FSTime>(nsec / 1000);
}

void FillStat(FSStat* stat, bool bDirectory, uint64_t size, FSTime ctime, FSTime mtime)
{
    stat->uiFlags = bDirectory ? FS_STAT_DIRECTORY : 0;
    // Sizes beyond 32 bits are held at the maximum: a 4 GiB file reads as 0xFFFFFFFF, where a
    // plain cast would give 0.
    stat->uiSize = size > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(size);
    stat->ctime = ctime;
    stat->mtime = mtime;
}

}  // namespace

void FSTimeToCalendarTime(FSTime time, SOSCalendarTime* out)
{
    if (out == nullptr) {
        return;
    }
    // Signed from here on, since a negative offset can take a time near 1980 below zero and the
    // step to 2000 makes every earlier time negative.
    const int64_t sec = static_cast<int64_t>(time / 1000000u) + int64_t{s_nUtcOffsetMinutes.load()} * 60;
    const int64_t usec = static_cast<int64_t>(time % 1000000u);
    OSTicksToCalendarTime((sec - k1980To2000) * kTicksPerSecond, out);
    // Only whole seconds went into the conversion, so the fraction is filled in afterwards: 123456
    // microseconds become msec 123 and usec 456.
    out->msec = static_cast<int32_t>(usec / 1000);
    out->usec = static_cast<int32_t>(usec % 1000);
}

namespace plat {

bool bFsSetUtcOffsetMinutes(int32_t minutes)
{
    // A refused value leaves the offset in force unchanged.
    if (minutes < kUtcOffsetMin || minutes > kUtcOffsetMax) {
        return false;
    }
    s_nUtcOffsetMinutes.store(minutes);
    return true;
}

int32_t nFsGetUtcOffsetMinutes() { return s_nUtcOffsetMinutes.load(); }

}  // namespace plat

namespace plat::fsi {

FSStatus StatusFromErrno(int err)
{
    switch (err) {
    case 0:
        return FS_STATUS_OK;
    case ENOENT:
    case ENAMETOOLONG:
        return FS_STATUS_NOT_FOUND;
    case EEXIST:
        return FS_STATUS_EXISTS;
    case EISDIR:
    case ENXIO:
        return FS_STATUS_NOT_FILE;
    case ENOTDIR:
        return FS_STATUS_NOT_DIR;
    case EACCES:
    case EPERM:
    case ELOOP:  // a link on the way: never followed
    case EXDEV:
        return FS_STATUS_PERMISSION;
    case EFBIG:
        return FS_STATUS_TOO_BIG;
    case ENOSPC:
    case EDQUOT:
        return FS_STATUS_FULL;
    case EROFS:
        return FS_STATUS_NOT_WRITABLE;
    case EMFILE:
    case ENFILE:
        return FS_STATUS_TOO_MANY_OPEN;
    case EIO:
        return FS_STATUS_MEDIA;
    // An errno without a case of its own, such as EBADF, ends up as FS_STATUS_ACCESS.
    default:
        return FS_STATUS_ACCESS;
    }
}

FSStatus StatusOfFailedOpen(int dirFd, const char* name, int err)
{
    // An open that refuses links can fail with either of these on a link, and ENOTDIR also on a
    // plain file. Looking at the name itself tells them apart, so a link gives
    // FS_STATUS_PERMISSION and a file FS_STATUS_NOT_DIR. If the look fails, the original error
    // decides.
    if (err == ENOTDIR || err == ELOOP) {
        struct stat st {};
        if (fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
            return FS_STATUS_PERMISSION;
        }
    }
    return StatusFromErrno(err);
}

FSStatus HostStat(int dirFd, const char* name, FSStat* stat, bool* pbRegular, bool* pbDirectory)
{
    // A null or empty name asks for the status of dirFd itself, which needs AT_EMPTY_PATH.
    const bool bSelf = name == nullptr || name[0] == '\0';
    struct statx sx {};
    const int flags = AT_SYMLINK_NOFOLLOW | (bSelf ? AT_EMPTY_PATH : 0);
    int rc = nStatx(dirFd, bSelf, name, flags, &sx);
    uint32_t mode = 0;
    uint64_t size = 0;
    FSTime ctime = 0;
    FSTime mtime = 0;
    if (rc == 0) {
        mode = sx.stx_mode;
        size = sx.stx_size;
        mtime = FsTimeFromUnix(sx.stx_mtime.tv_sec, sx.stx_mtime.tv_nsec);
        // Not every host file system records a creation time; the result mask tells whether it was
        // supplied, and the modification time stands in otherwise.
        ctime = (sx.stx_mask & STATX_BTIME) != 0 ? FsTimeFromUnix(sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec) : mtime;
    } else if (errno == ENOSYS) {
        // The host has no statx. This older form carries no creation time, so the modification
        // time serves for both.
        struct stat st {};
        rc = fstatat(dirFd, bSelf ? "" : name, &st, flags);
        if (rc != 0) {
            return StatusFromErrno(errno);
        }
        mode = st.st_mode;
        size = static_cast<uint64_t>(st.st_size);
        mtime = FsTimeFromUnix(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
        ctime = mtime;
    } else {
        return StatusFromErrno(errno);
    }
    // Links were not followed, so one shows up as itself and is refused. As with the failures
    // above, this returns before any output is written.
    if (S_ISLNK(mode)) {
        return FS_STATUS_PERMISSION;
    }
    const bool bDirectory = S_ISDIR(mode);
    const bool bRegular = S_ISREG(mode);
    if (pbRegular != nullptr) {
        *pbRegular = bRegular;
    }
    if (pbDirectory != nullptr) {
        *pbDirectory = bDirectory;
    }
    if (stat != nullptr) {
        // Anything other than a file or directory, such as a pipe, still succeeds but with size 0;
        // the caller tells it by both flags being false.
        FillStat(stat, bDirectory, bDirectory || bRegular ? size : 0, ctime, mtime);
    }
    return FS_STATUS_OK;
}

}  // namespace plat::fsi
