// The game-server stand-in's data files.
#include "platform/gameserver/gameserver_data_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace plat::gameserver {

bool bWriteFileWhole(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // The temporary file lies in the same folder as the target, because a rename replaces a file
    // in one step only within one file system.
    const std::string temporary = path + ".new";
    // O_TRUNC clears what an interrupted earlier write may have left under this name.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    size_t written = 0;
    while (written < bytes.size()) {
        // One write may take fewer bytes than asked, so each round goes on from the count already
        // written.
        const ssize_t wrote = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            break;
        }
        written += static_cast<size_t>(wrote);
    }
    // The bytes must be on the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    const bool whole = written == bytes.size() && ::fsync(fd) == 0;
    // The close stands first so that the descriptor is released even after a short write; the
    // rename comes last and is reached only with a whole file, so until then the old contents stay
    // in place.
    if (::close(fd) != 0 || !whole || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool bReadFileWhole(const std::string& path, size_t maxSize, std::vector<uint8_t>* out, bool* missing)
{
    out->clear();
    *missing = false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *missing = errno == ENOENT;
        return false;
    }
    uint8_t chunk[65536];
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof(chunk));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // The error test comes first, so a negative count is never cast. The bound is checked
        // before the bytes are added: a file of exactly maxSize bytes passes, one byte more fails.
        if (got < 0 || out->size() + static_cast<size_t>(got) > maxSize) {
            ok = false;
            break;
        }
        if (got == 0) {
            break;
        }
        out->insert(out->end(), chunk, chunk + got);
    }
    ::close(fd);
    return ok;
}

EDataFile eReadDataFile(const std::string& path, size_t maxSize, const char* what, std::vector<uint8_t>* bytes,
                        std::string* error)
{
    if (path.empty()) {
        return DATA_FILE_NONE;
    }
    bool missing = false;
    if (bReadFileWhole(path, maxSize, bytes, &missing)) {
        return DATA_FILE_READ;
    }
    if (missing) {
        return DATA_FILE_NONE;
    }
    *error = std::string("the ") + what + " file " + path + " cannot be read whole";
    return DATA_FILE_FAILED;
}

std::string strDamagedDataFile(const char* what, const std::string& path)
{
    return std::string("the ") + what + " file " + path + " is damaged; the server does not use it";
}

bool bWriteDataHeader(CByteWriter& w, uint32_t magic, uint32_t version, uint64_t counter, uint32_t count)
{
    return w.bWriteU32(magic) && w.bWriteU32(version) && w.bWriteU64(counter) && w.bWriteU32(count);
}

bool bReadDataHeader(CByteReader& r, uint32_t magic, uint32_t version, uint64_t* counter, uint32_t* count,
                     uint32_t maxCount)
{
    uint32_t readMagic = 0;
    uint32_t readVersion = 0;
    // On success the reader stands 20 bytes in (4 + 4 + 8 + 4), at the first record.
    return r.bReadU32(&readMagic) && r.bReadU32(&readVersion) && r.bReadU64(counter) &&
           r.bReadCount32(count, maxCount) && readMagic == magic && readVersion == version;
}

}  // namespace plat::gameserver
