// The list of the full realm's files beside the id-coded content folder, and its checks.
#include "content_builder/realm_file_list.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "content_builder/sample_content.h"

namespace content_builder {

namespace {

constexpr const char kBuilderLine[] = "builder";

std::string strStamp(const SFileStamp& stamp)
{
    return std::to_string(stamp.ullSize) + '\t' + std::to_string(stamp.llModified);
}

// A line "size<TAB>modified<TAB>rest"; false when it is not one.
bool bParseLine(const std::string& line, SFileStamp& stamp, std::string& rest)
{
    std::istringstream in(line);
    std::string size;
    std::string modified;
    if (!std::getline(in, size, '\t') || !std::getline(in, modified, '\t') || !std::getline(in, rest) || rest.empty()) {
        return false;
    }
    char* end = nullptr;
    stamp.ullSize = std::strtoull(size.c_str(), &end, 10);
    if (size.empty() || *end != '\0') {
        return false;
    }
    stamp.llModified = std::strtoll(modified.c_str(), &end, 10);
    return !modified.empty() && *end == '\0';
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
    for (const std::string& name : names) {
        const std::string path = strHostPath(root, name);
        if (!bFileStamp(path, stamp)) {
            error = "cannot stamp " + path;
            return false;
        }
        text << strStamp(stamp) << '\t' << name << '\n';
    }
    const std::string list = strRealmFileListPath(root);
    const std::string part = list + ".part";
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << text.str();
    out.close();
    std::error_code ec;
    if (!out) {
        error = "cannot write " + part;
        return false;
    }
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
