// The list of a realm's files that the content build writes beside its folder: each file's game name
// with the size, modification time and file number it was written with, and the same of the builder
// program that wrote them. A reader takes the folder as the realm's tree only while the program named
// is the one that wrote the list and every file is still as written; so a tree left from an older
// builder, or a file changed in place since, is told apart from a current one.
// The host stamps a write with its clock's last tick, so a write in the tick a file was written in
// leaves its time as it was: the list is written only once the clock has passed every file's time,
// and a list no newer than one of its files is refused. A write after the list then always moves the
// file's time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content_builder {

// A file's size, modification time in nanoseconds and file number, as the host tells them.
struct SFileStamp {
    uint64_t ullSize = 0;
    int64_t llModified = 0;
    uint64_t ullFile = 0;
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
// under another name and renamed into place, so a list that is there is complete, and its time later
// than every file's. False (with the reason) when a file cannot be stamped or the list cannot be
// written.
bool bWriteRealmFileList(const std::string& root, const std::string& builder, const std::vector<std::string>& names,
                         std::string& error);

// The files the list of root names, when the program at builder is the one that wrote it and every
// file is as written; false with the reason when the list is missing, damaged, from another builder
// or no newer than a file, or a file changed.
bool bReadRealmFileList(const std::string& root, const std::string& builder, std::vector<SListedFile>& files,
                        std::string& error);

// Whether every listed file under root is still as it was written; false with the first one that is
// not.
bool bListedFilesUnchanged(const std::string& root, const std::vector<SListedFile>& files, std::string& error);

}  // namespace content_builder
