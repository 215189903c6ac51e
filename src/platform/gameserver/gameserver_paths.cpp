// The game server's data folder: its default place, its files, and the port file's reading.
#include "platform/gameserver/gameserver_paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace plat::gameserver {

namespace {

// A port file holds at most five digits and a line end.
constexpr size_t kPortFileMax = 8;

bool bParsePort(const char* text, size_t length, uint16_t* port)
{
    // Five digits give at most 99999, so the sum below cannot overflow 32 bits and the range test
    // after the loop sees the true value: 65535 passes, 65536 does not.
    if (length == 0 || length > 5) {
        return false;
    }
    uint32_t value = 0;
    for (size_t i = 0; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + static_cast<uint32_t>(text[i] - '0');
    }
    if (value == 0 || value > 65535) {
        return false;
    }
    *port = static_cast<uint16_t>(value);
    return true;
}

}  // namespace

std::string strDefaultDataDir()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    // Only an absolute path is taken; a relative one would make the folder depend on where the
    // process was started. With neither variable usable the result is empty, which bMakeDataDir
    // refuses.
    if (state != nullptr && state[0] == '/') {
        return std::string(state) + "/quor/game_server";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + "/.local/state/quor/game_server";
    }
    return std::string();
}

std::string strPortFilePath(const std::string& dataDir) { return dataDir + "/port"; }

std::string strCertificatePath(const std::string& dataDir) { return dataDir + "/cert.pem"; }

std::string strKeyPath(const std::string& dataDir) { return dataDir + "/key.pem"; }

bool bMakeDataDir(const std::string& dataDir, std::string* error)
{
    if (dataDir.empty()) {
        *error = "no data folder (give --data, or set HOME)";
        return false;
    }
    // Makes each parent in turn, as mkdir creates one level only: "/a/b" gives "/a" and then
    // "/a/b". The search starts at 1 to pass over the leading slash.
    for (size_t slash = dataDir.find('/', 1);; slash = dataDir.find('/', slash + 1)) {
        const std::string part = slash == std::string::npos ? dataDir : dataDir.substr(0, slash);
        // Mode 0700 keeps new folders to their owner; those already there keep the mode they have.
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            *error = "cannot make the folder " + part + ": " + std::strerror(errno);
            return false;
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    struct stat info{};
    // EEXIST is also what mkdir reports for a plain file of that name, so the final path is
    // checked to be a folder.
    if (::stat(dataDir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        *error = dataDir + " is not a folder";
        return false;
    }
    return true;
}

bool bWritePortFile(const std::string& dataDir, uint16_t port, std::string* error)
{
    return bWritePortFileAt(strPortFilePath(dataDir), port, error);
}

bool bWritePortFileAt(const std::string& path, uint16_t port, std::string* error)
{
    // The port is written beside its final place and renamed over it, so a reader finds the old
    // file or the complete new one, never half of one.
    const std::string temporary = path + ".part";
    FILE* file = std::fopen(temporary.c_str(), "w");
    if (file == nullptr) {
        *error = "cannot write " + temporary + ": " + std::strerror(errno);
        return false;
    }
    const bool written = std::fprintf(file, "%u\n", static_cast<unsigned>(port)) > 0;
    // The close comes first so that it happens on every path, and it can also report a write that
    // failed only when flushed. The rename runs only if both went well.
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        *error = "cannot write " + path;
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool bReadPortFile(const std::string& dataDir, uint16_t* port)
{
    return bReadPortFileAt(strPortFilePath(dataDir), port);
}

bool bReadPortFileAt(const std::string& path, uint16_t* port)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // One byte more than the limit is asked for, so a file that is too long shows as nine bytes
    // read and is refused.
    char text[kPortFileMax + 1];
    const ssize_t length = ::read(fd, text, sizeof(text));
    ::close(fd);
    // At least one digit and the line end are needed, so "8080\n" passes with length 5. A failed
    // read gives -1 and is caught by the same test.
    if (length < 2 || static_cast<size_t>(length) > kPortFileMax || text[length - 1] != '\n') {
        return false;
    }
    return bParsePort(text, static_cast<size_t>(length - 1), port);
}

bool bParseHostPort(const std::string& text, std::string* host, uint16_t* port)
{
    size_t colon = std::string::npos;
    std::string name;
    if (!text.empty() && text[0] == '[') {
        // Brackets let the host itself contain colons: "[::1]:8080" gives the host "::1" and the
        // port 8080.
        const size_t close = text.find(']');
        if (close == std::string::npos || close + 1 >= text.size() || text[close + 1] != ':') {
            return false;
        }
        name = text.substr(1, close - 1);
        colon = close + 1;
    } else {
        colon = text.find(':');
        // Without brackets a second colon is refused, since it would be unclear where the host
        // ends.
        if (colon == std::string::npos || text.find(':', colon + 1) != std::string::npos) {
            return false;
        }
        name = text.substr(0, colon);
    }
    // The host is tested before the port is parsed, so neither output is written unless the whole
    // text is good.
    if (name.empty() || !bParsePort(text.c_str() + colon + 1, text.size() - colon - 1, port)) {
        return false;
    }
    *host = name;
    return true;
}

}  // namespace plat::gameserver
