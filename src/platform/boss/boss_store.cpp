// The store folder of the host content-delivery service: one record per task (registration,
// scheduling, the last run's outcome, the read flags of its data files), so that a later process of
// the program finds the tasks an earlier one registered.
//
// A record is a small text file "<task>.task": a first line "boss task 1", then one "key value" line
// each for registered, scheduled, turn, content and processed, then one "read <data name>" line per
// data file whose read flag is set. It is written to "<task>.task.tmp" and renamed over the record.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>

#include "platform/boss/boss_internal.h"
#include "platform/boss/boss_service.h"

namespace plat {

namespace {

// A record of the most read flags of the longest names stays below this; a larger file is no record.
constexpr size_t kMaxRecordBytes = 64 * 1024;
constexpr const char* kRecordHead = "boss task 1";
// Read flags a record holds at most.
constexpr size_t kMaxReadNames = 1024;

std::string g_strStore;  // empty: no store

std::string strRecordPath(const char* taskName) { return g_strStore + "/" + taskName + ".task"; }

// mkdir -p; true when the folder is there afterwards.
bool bMakeFolders(const std::string& path)
{
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            const std::string part = path.substr(0, i);
            if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
                return false;
            }
        }
    }
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A decimal number of at most 20 digits that fits 64 bits.
bool bParseNumber(const std::string& text, uint64_t* value)
{
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    errno = 0;
    const unsigned long long parsed = std::strtoull(text.c_str(), nullptr, 10);
    if (errno != 0) {
        return false;
    }
    *value = parsed;
    return true;
}

bool bKnownTurnState(uint64_t state)
{
    return state == nn::boss::TASK_TURN_STATE_NOT_REGISTERED || state == nn::boss::TASK_TURN_STATE_WAITING ||
           state == nn::boss::TASK_TURN_STATE_RUNNING || state == nn::boss::TASK_TURN_STATE_DONE ||
           state == nn::boss::TASK_TURN_STATE_FAILED;
}

bool bWriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool bBossSetStoreDir(const char* hostDir)
{
    std::string store;
    if (!bossi::bTakeHostDir(hostDir, &store)) {
        return false;
    }
    if (store != g_strStore) {
        bossi::ForgetTasks();
        g_strStore = std::move(store);
    }
    return true;
}

namespace bossi {

namespace {

std::string strTaskRecord(const STaskState& state)
{
    std::ostringstream out;
    out << kRecordHead << "\n"
        << "registered " << (state.bRegistered ? 1 : 0) << "\n"
        << "scheduled " << (state.bScheduled ? 1 : 0) << "\n"
        << "turn " << state.uiTurnState << "\n"
        << "content " << state.ullContentLength << "\n"
        << "processed " << state.ullProcessedLength << "\n";
    for (const std::string& name : state.readNames) {
        out << "read " << name << "\n";
    }
    return out.str();
}

bool bParseTaskRecord(const std::string& text, STaskState* state)
{
    if (text.size() > kMaxRecordBytes) {
        return false;
    }
    STaskState parsed;
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kRecordHead) {
        return false;
    }
    static constexpr const char* kKeys[] = {"registered", "scheduled", "turn", "content", "processed"};
    uint64_t values[5] = {};
    for (size_t k = 0; k < 5; ++k) {
        const std::string key = std::string(kKeys[k]) + " ";
        if (!std::getline(in, line) || line.compare(0, key.size(), key) != 0 ||
            !bParseNumber(line.substr(key.size()), &values[k])) {
            return false;
        }
    }
    if (values[0] > 1 || values[1] > 1 || !bKnownTurnState(values[2])) {
        return false;
    }
    parsed.bRegistered = values[0] != 0;
    parsed.bScheduled = parsed.bRegistered && values[1] != 0;
    parsed.uiTurnState = parsed.bRegistered ? static_cast<uint32_t>(values[2]) : nn::boss::TASK_TURN_STATE_NOT_REGISTERED;
    parsed.ullContentLength = values[3];
    parsed.ullProcessedLength = values[4];
    while (std::getline(in, line)) {
        if (line.compare(0, 5, "read ") != 0 || !bValidDataName(line.c_str() + 5) ||
            parsed.readNames.size() >= kMaxReadNames) {
            return false;
        }
        parsed.readNames.insert(line.substr(5));
    }
    *state = std::move(parsed);
    return true;
}

}  // namespace

bool bLoadTaskRecord(const char* taskName, STaskState* state)
{
    if (g_strStore.empty() || !bValidTaskName(taskName)) {
        return false;
    }
    const int fd = open(strRecordPath(taskName).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat st {};
    std::string text;
    bool bRead = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) <= kMaxRecordBytes;
    if (bRead) {
        char chunk[4096];
        for (;;) {
            const ssize_t n = read(fd, chunk, sizeof(chunk));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0 || text.size() + static_cast<size_t>(n) > kMaxRecordBytes) {
                bRead = false;
                break;
            }
            if (n == 0) {
                break;
            }
            text.append(chunk, static_cast<size_t>(n));
        }
    }
    close(fd);
    STaskState loaded;
    if (!bRead || !bParseTaskRecord(text, &loaded)) {
        return false;
    }
    // A run under way or due when the earlier process ended has run meanwhile.
    if (loaded.bScheduled && (loaded.uiTurnState == nn::boss::TASK_TURN_STATE_WAITING ||
                              loaded.uiTurnState == nn::boss::TASK_TURN_STATE_RUNNING)) {
        loaded.uiTurnState = nn::boss::TASK_TURN_STATE_RUNNING;
        loaded.bRunFromEarlier = true;
    }
    *state = std::move(loaded);
    return true;
}

bool bSaveTaskRecord(const char* taskName, const STaskState& state)
{
    if (g_strStore.empty() || !bValidTaskName(taskName) || !bMakeFolders(g_strStore)) {
        return false;
    }
    const std::string path = strRecordPath(taskName);
    const std::string temporary = path + ".tmp";
    unlink(temporary.c_str());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const bool bWritten = bWriteAll(fd, strTaskRecord(state)) && fsync(fd) == 0;
    if (close(fd) != 0 || !bWritten || std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

void ResetStore() { g_strStore.clear(); }

}  // namespace bossi

}  // namespace plat
