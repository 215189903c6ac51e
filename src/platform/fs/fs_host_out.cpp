// The host output file: a host file or standard output written in order, through the client's fault
// injection, each failure noted under the file's name.
#include "platform/fs/fs_host_out.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fs/fs_internal.h"
#include "platform/fs/fs_report.h"

namespace plat {

namespace {

constexpr char kHostOutStandardName[] = "standard output";

}  // namespace

CFsHostOut::~CFsHostOut()
{
    if (bIsOpen()) {
        nClose();
    }
}

FSStatus CFsHostOut::nFailed(FSStatus status) const
{
    FsNoteFault(m_strName.c_str(), eFsFaultOfStatus(status));
    return status;
}

FSStatus CFsHostOut::nOpen(const char* path)
{
    if (bIsOpen()) {
        nClose();
    }
    m_strName = path != nullptr ? path : "";
    int64_t limit = -1;
    const FSStatus injected = fsi::EnterCall(FS_CALL_OPEN_FILE, m_strName.c_str(), &limit);
    if (injected != FS_STATUS_OK) {
        return nFailed(injected);
    }
    if (path == nullptr || path[0] == '\0') {
        return nFailed(FS_STATUS_NOT_FOUND);
    }
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return nFailed(fsi::StatusFromErrno(errno));
    }
    m_nFd = fd;
    m_bOwnsFd = true;
    return FS_STATUS_OK;
}

FSStatus CFsHostOut::nOpenStandardOutput()
{
    if (bIsOpen()) {
        nClose();
    }
    m_strName = kHostOutStandardName;
    m_nFd = STDOUT_FILENO;
    m_bOwnsFd = false;
    return FS_STATUS_OK;
}

FSStatus CFsHostOut::nWrite(const void* data, uint32_t size)
{
    if (!bIsOpen() || (data == nullptr && size != 0)) {
        return FS_STATUS_ACCESS;
    }
    int64_t limit = -1;
    const FSStatus injected = fsi::EnterCall(FS_CALL_WRITE, nullptr, &limit);
    if (injected != FS_STATUS_OK) {
        return nFailed(injected);
    }
    // An injected short transfer: the disk takes that much and then is full.
    const uint32_t allowed = limit >= 0 && limit < size ? static_cast<uint32_t>(limit) : size;
    const auto* bytes = static_cast<const uint8_t*>(data);
    uint32_t done = 0;
    while (done < allowed) {
        const ssize_t n = write(m_nFd, bytes + done, allowed - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return nFailed(fsi::StatusFromErrno(errno));
        }
        if (n == 0) {
            break;
        }
        done += static_cast<uint32_t>(n);
    }
    return done < size ? nFailed(FS_STATUS_FULL) : FS_STATUS_OK;
}

FSStatus CFsHostOut::nClose()
{
    if (!bIsOpen()) {
        return FS_STATUS_ACCESS;
    }
    int64_t limit = -1;
    FSStatus status = fsi::EnterCall(FS_CALL_CLOSE_FILE, nullptr, &limit);
    // The descriptor goes whatever the close says, so that nothing is left open.
    if (m_bOwnsFd && close(m_nFd) != 0 && status == FS_STATUS_OK) {
        status = fsi::StatusFromErrno(errno);
    }
    m_nFd = -1;
    m_bOwnsFd = false;
    return status != FS_STATUS_OK ? nFailed(status) : FS_STATUS_OK;
}

}  // namespace plat
