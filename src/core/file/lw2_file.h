// Reader of an LW2 pack read from a file, entry by entry, through the file's positioned reads.
#pragma once
#include <cstdint>

#include "core/file/lw2_engine.h"
#include "core/file/lw2_pack.h"

class ILw2Source;

// Reads the directory and the entries from the file as they are asked for; only the 272-byte header
// with the literal table is kept. The file stays the caller's and must outlive the open reader.
class CLw2File {
public:
    CLw2File();
    ~CLw2File();
    CLw2File(const CLw2File&) = delete;
    CLw2File& operator=(const CLw2File&) = delete;

    // Reads the header and entry 0 and takes the entry count from entry 0's data offset. Fails,
    // leaving the reader closed, when either read comes up short or the offset lies before the
    // directory or past the end of the file. An open reader is closed first.
    bool bOpen(ILw2Source* file);
    void Close();

    // The file is open and i is an entry.
    bool isAvail(int32_t i) const;
    // Decoded size of entry i, read from the file; 0 when i is not available or the read fails.
    uint32_t dwGetSize(int32_t i);
    // Reads entry i into output, which holds capacity bytes; returns as CLw2MemFile::nRead: the
    // decoded size, 0 when i is not available, -1 when the entry or its stream is broken or too big.
    int32_t nRead(int32_t i, void* output, uint32_t capacity);

private:
    bool bReadEntry(int32_t i, SLw2Entry* entry);

    ILw2Source* m_pFile;
    uint8_t m_abyHeader[kLw2HeaderSize];  // first 272 bytes; the literal table at 16..271
    CLwEngine m_Engine;
    int32_t m_nEntryCount;
    uint32_t m_uiFileSize;
};
