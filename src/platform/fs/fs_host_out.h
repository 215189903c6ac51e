// A file of the host written in order from its start, outside the volumes: a run's own output such as
// its chronicle, or standard output. Its open, each write and its close count as the file-system
// client's calls of those kinds and take their injected faults (plat::FsFault...), so that a test can
// fill the disk under it; an injected short transfer writes what it allows and then finds the disk
// full. Every failure is noted (plat::FsNoteFault) under the file's name for the line the run ends
// with. One object is used by one thread at a time.
#pragma once
#include <cstdint>
#include <string>

#include "platform/fs/fs_client.h"

namespace plat {

class CFsHostOut {
public:
    CFsHostOut() = default;
    // Closes the file (the result is not asked for).
    ~CFsHostOut();
    CFsHostOut(const CFsHostOut&) = delete;
    CFsHostOut& operator=(const CFsHostOut&) = delete;

    // Opens the host file path for writing, created or emptied (a file open before is closed first).
    // FS_STATUS_OK, or the failure of the host.
    FSStatus nOpen(const char* path);
    // Writes to standard output from now on; its close only ends the writing.
    FSStatus nOpenStandardOutput();
    bool bIsOpen() const { return m_nFd >= 0; }
    // The path given to nOpen, or "standard output".
    const std::string& strName() const { return m_strName; }

    // Writes size bytes after what was written, looping over partial writes; a write that makes no
    // progress finds the disk full. FS_STATUS_ACCESS when nothing is open.
    FSStatus nWrite(const void* data, uint32_t size);
    // Closes the file: FS_STATUS_OK, or the failure of the host's close (nothing is open afterwards
    // either way). FS_STATUS_ACCESS when nothing is open.
    FSStatus nClose();

private:
    // Notes a failure under the file's name; status.
    FSStatus nFailed(FSStatus status) const;

    int m_nFd = -1;
    bool m_bOwnsFd = false;
    std::string m_strName;
};

}  // namespace plat
