// The list of the full realm's files that the id-coded content build writes beside its folder: each
// file's game name with the size and modification time it was written with, and the same two of the
// builder program that wrote them. A reader takes the folder as the full realm's tree only while the
// program named is the one that wrote the list and every file is still as written; so a tree left
// from an older builder, or a file changed in place since, is told apart from a current one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content_builder {

// A file's size and modification time in nanoseconds, as the host tells them.
struct SFileStamp {
    uint64_t ullSize = 0;
    int64_t llModified = 0;
    bool operator==(const SFileStamp&) const = default;
};

// One listed file: its game name and its stamp.
struct SListedFile {
    std::string strName;
    SFileStamp stamp;
};

// The stamp of the file at path; false when the host cannot tell it.
bool bFileStamp(const std::string& path, SFileStamp& stamp);

// Where the list of the folder at root is kept: beside it, root + ".realm_files".
std::string strRealmFileListPath(const std::string& root);

// Writes the list of the named files under root, stamped with the program at builder; written whole
// under another name and renamed into place, so a list that is there is complete. False (with the
// reason) when a file cannot be stamped or the list cannot be written.
bool bWriteRealmFileList(const std::string& root, const std::string& builder, const std::vector<std::string>& names,
                         std::string& error);

// The files the list of root names, when the program at builder is the one that wrote it; false with
// the reason when the list is missing, damaged or from another builder.
bool bReadRealmFileList(const std::string& root, const std::string& builder, std::vector<SListedFile>& files,
                        std::string& error);

// Whether every listed file under root is still as it was written; false with the first one that is
// not.
bool bListedFilesUnchanged(const std::string& root, const std::vector<SListedFile>& files, std::string& error);

}  // namespace content_builder
