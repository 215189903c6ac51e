// The source folder of the host content-delivery service: where it is, the names allowed in it, and
// the confined listing and opening of a task's data files.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/boss/boss_internal.h"
#include "platform/boss/boss_service.h"

namespace plat {

namespace {

// Resolves a task or data name to an open descriptor in two steps, the task's folder under the
// source folder and then the file under that, checking each name before it reaches the host. The
// source path is one shared string, filled from the environment on first use unless a caller has
// set it, so readers of it first make sure it is configured. Listing and opening share the same
// folder step, and both accept regular files only.
constexpr size_t kMaxHostDir = 1024;

bool g_bConfigured = false;
std::string g_strSource;  // empty: no source

// The one place the environment names the source folder.
void EnsureConfigured()
{
    if (g_bConfigured) {
        return;
    }
    const char* env = std::getenv("QUOR_BOSS_DIR");
    // A value of 1,024 bytes or more counts as unset; 1,023 is the longest taken.
    g_strSource = env != nullptr && std::strlen(env) < kMaxHostDir ? env : "";
    g_bConfigured = true;
}

bool bValidName(const char* name, size_t maxLength)
{
    if (name == nullptr) {
        return false;
    }
    // Looking one byte past the limit is enough to tell a name that is too long: with a limit of
    // 7, "abcdefgh" gives 8 and is refused.
    const size_t length = strnlen(name, maxLength + 1);
    if (length == 0 || length > maxLength || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
        return false;
    }
    for (size_t i = 0; i < length; ++i) {
        // Unsigned, so that bytes from 128 up, as in UTF-8 names, don't turn negative and fail the
        // control character test.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 32 || c == 127 || c == '/' || c == '\\') {
            return false;
        }
    }
    return true;
}

// The task's folder inside the source folder, opened without following a link; -1 when there is no
// source or no such folder. *pbNoSource tells the two apart.
int nOpenTaskFolder(const char* taskName, bool* pbNoSource)
{
    EnsureConfigured();
    *pbNoSource = g_strSource.empty();
    if (*pbNoSource || !bossi::bValidTaskName(taskName)) {
        return -1;
    }
    const int source = open(g_strSource.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (source < 0) {
        return -1;
    }
    // Only this step refuses a link; the source folder itself may be one. The new descriptor
    // stands alone, so the source's can be closed at once.
    const int folder = openat(source, taskName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    close(source);
    return folder;
}

}  // namespace

bool bBossSetSourceDir(const char* hostDir)
{
    if (!bossi::bTakeHostDir(hostDir, &g_strSource)) {
        return false;
    }
    // Set for an empty path too; otherwise the next use would bring back the environment's folder.
    g_bConfigured = true;
    return true;
}

bool bBossGetSourceDir(char* dst, int32_t dstSize)
{
    EnsureConfigured();
    // Room for the terminator is needed: a path of 10 bytes takes a buffer of at least 11.
    if (dst == nullptr || dstSize <= 0 || g_strSource.empty() || g_strSource.size() >= static_cast<size_t>(dstSize)) {
        return false;
    }
    std::memcpy(dst, g_strSource.c_str(), g_strSource.size() + 1);
    return true;
}

namespace bossi {

bool bValidTaskName(const char* name) { return bValidName(name, nn::boss::kTaskNameSize - 1); }

bool bValidDataName(const char* name) { return bValidName(name, nn::boss::kDataNameSize - 1); }

EListResult ListDataFiles(const char* taskName, std::vector<SDataFile>* files)
{
    // Emptied before anything can fail, so a caller that ignores the result sees no files.
    files->clear();
    bool bNoSource = false;
    const int folder = nOpenTaskFolder(taskName, &bNoSource);
    if (folder < 0) {
        return bNoSource ? LIST_NO_SOURCE : LIST_NO_FOLDER;
    }
    // fdopendir owns the descriptor from here on.
    DIR* dir = fdopendir(folder);
    if (dir == nullptr) {
        close(folder);
        return LIST_NO_FOLDER;
    }
    while (const dirent* entry = readdir(dir)) {
        // This also drops the "." and ".." entries.
        if (!bValidDataName(entry->d_name)) {
            continue;
        }
        struct stat st {};
        // Looks at the entry itself, relative to the open folder, so a link to a regular file is
        // left out.
        if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
            continue;
        }
        files->push_back(SDataFile{entry->d_name, static_cast<uint64_t>(st.st_size)});
    }
    closedir(dir);
    std::sort(files->begin(), files->end(),
              [](const SDataFile& a, const SDataFile& b) { return a.strName < b.strName; });
    return LIST_OK;
}

int nOpenDataFile(const char* taskName, const char* dataName)
{
    if (!bValidDataName(dataName)) {
        return -1;
    }
    bool bNoSource = false;
    const int folder = nOpenTaskFolder(taskName, &bNoSource);
    if (folder < 0) {
        return -1;
    }
    // Without O_NONBLOCK, opening a FIFO would wait for a writer before the type check below could
    // turn it down.
    const int fd = openat(folder, dataName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    close(folder);
    if (fd < 0) {
        return -1;
    }
    struct stat st {};
    // Checked on the open descriptor, so the answer holds for the very file that will be read.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

bool bTakeHostDir(const char* hostDir, std::string* out)
{
    const size_t length = hostDir != nullptr ? std::strlen(hostDir) : 0;
    if (length >= kMaxHostDir) {
        return false;
    }
    out->assign(hostDir != nullptr ? hostDir : "", length);
    return true;
}

bool bHasSource()
{
    EnsureConfigured();
    return !g_strSource.empty();
}

// The old path stays in the string until the next use reads the environment again and overwrites
// it.
void ResetSource() { g_bConfigured = false; }

}  // namespace bossi

}  // namespace plat
