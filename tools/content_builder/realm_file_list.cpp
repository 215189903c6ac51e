// The list of the full realm's files beside the id-coded content folder, and its checks.
#include "content_builder/realm_file_list.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include "content_builder/sample_content.h"

namespace content_builder {

namespace {

constexpr const char kBuilderLine[] = "builder";

// How long the writer waits for the clock to pass the files' times, in steps of a millisecond: the
// host's tick is a few; a file dated later than this is refused.
constexpr int kClockWaitSteps = 2000;

std::string strStamp(const SFileStamp& stamp)
{
    return std::to_string(stamp.ullSize) + '\t' + std::to_string(stamp.llModified) + '\t' + std::to_string(stamp.ullFile);
}

// A whole decimal number; false when text is not one.
template <typename T>
bool bParseNumber(const std::string& text, T (*parse)(const char*, char**, int), T& value)
{
    char* end = nullptr;
    value = parse(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0';
}

// A line "size<TAB>modified<TAB>file<TAB>rest"; false when it is not one.
bool bParseLine(const std::string& line, SFileStamp& stamp, std::string& rest)
{
    std::istringstream in(line);
    std::string size;
    std::string modified;
    std::string file;
    if (!std::getline(in, size, '\t') || !std::getline(in, modified, '\t') || !std::getline(in, file, '\t') ||
        !std::getline(in, rest) || rest.empty()) {
        return false;
    }
    unsigned long long ullSize = 0;
    long long llModified = 0;
    unsigned long long ullFile = 0;
    if (!bParseNumber(size, std::strtoull, ullSize) || !bParseNumber(modified, std::strtoll, llModified) ||
        !bParseNumber(file, std::strtoull, ullFile)) {
        return false;
    }
    stamp = {static_cast<uint64_t>(ullSize), static_cast<int64_t>(llModified), static_cast<uint64_t>(ullFile)};
    return true;
}

// Writes text to path whole; false when it cannot.
bool bWriteText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

bool bFileStamp(const std::string& path, SFileStamp& stamp)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return false;
    }
    stamp.ullSize = static_cast<uint64_t>(st.st_size);
    stamp.llModified = static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + static_cast<int64_t>(st.st_mtim.tv_nsec);
    stamp.ullFile = static_cast<uint64_t>(st.st_ino);
    return true;
}

std::string strRealmFileListPath(const std::string& root)
{
    return root + ".realm_files";
}

bool bWriteRealmFileList(const std::string& root, const std::string& builder, const std::vector<std::string>& names,
                         std::string& error)
{
    std::ostringstream text;
    SFileStamp stamp;
    if (!bFileStamp(builder, stamp)) {
        error = "cannot stamp " + builder;
        return false;
    }
    text << strStamp(stamp) << '\t' << kBuilderLine << '\n';
    int64_t llNewest = INT64_MIN;
    for (const std::string& name : names) {
        const std::string path = strHostPath(root, name);
        if (!bFileStamp(path, stamp)) {
            error = "cannot stamp " + path;
            return false;
        }
        llNewest = std::max(llNewest, stamp.llModified);
        text << strStamp(stamp) << '\t' << name << '\n';
    }
    const std::string list = strRealmFileListPath(root);
    const std::string part = list + ".part";
    // Written again until the clock's tick is past every file's: a write into a file in the tick it
    // was written in would leave its time as listed.
    SFileStamp written;
    for (int step = 0;; ++step) {
        if (!bWriteText(part, text.str()) || !bFileStamp(part, written)) {
            error = "cannot write " + part;
            return false;
        }
        if (written.llModified > llNewest) {
            break;
        }
        if (step == kClockWaitSteps) {
            error = "a file under " + root + " is dated later than the clock";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::error_code ec;
    std::filesystem::rename(part, list, ec);
    if (ec) {
        error = "cannot rename " + part + ": " + ec.message();
        return false;
    }
    return true;
}

bool bReadRealmFileList(const std::string& root, const std::string& builder, std::vector<SListedFile>& files,
                        std::string& error)
{
    files.clear();
    const std::string list = strRealmFileListPath(root);
    std::ifstream in(list, std::ios::binary);
    std::string line;
    SFileStamp written;
    std::string rest;
    if (!in || !std::getline(in, line) || !bParseLine(line, written, rest) || rest != kBuilderLine) {
        error = list + " is missing or not a list of the realm's files";
        return false;
    }
    SFileStamp current;
    if (!bFileStamp(builder, current) || !(current == written)) {
        error = list + " was written by another build of " + builder;
        return false;
    }
    SFileStamp listed;
    if (!bFileStamp(list, listed)) {
        error = "cannot stamp " + list;
        return false;
    }
    while (std::getline(in, line)) {
        SListedFile file;
        if (!bParseLine(line, file.stamp, file.strName)) {
            error = list + " holds a damaged line: " + line;
            return false;
        }
        files.push_back(std::move(file));
    }
    if (files.empty()) {
        error = list + " lists no file";
        return false;
    }
    // A file dated in the list's own tick or later could have been written into since, unseen.
    for (const SListedFile& file : files) {
        if (file.stamp.llModified >= listed.llModified) {
            error = strHostPath(root, file.strName) + " is no older than " + list + ": a write since could not be told";
            return false;
        }
    }
    return bListedFilesUnchanged(root, files, error);
}

bool bListedFilesUnchanged(const std::string& root, const std::vector<SListedFile>& files, std::string& error)
{
    for (const SListedFile& file : files) {
        const std::string path = strHostPath(root, file.strName);
        SFileStamp stamp;
        if (!bFileStamp(path, stamp) || !(stamp == file.stamp)) {
            error = path + " is not as the content build wrote it";
            return false;
        }
    }
    return true;
}

}  // namespace content_builder
