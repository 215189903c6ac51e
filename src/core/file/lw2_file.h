// Reader of an LW2 pack read from a file, entry by entry, through the file's positioned reads.
#pragma once
#include <cstdint>

#include "core/file/game_file.h"
#include "core/file/lw2_engine.h"
#include "core/file/lw2_pack.h"
#include "core/file/lw2_source.h"

// The game file under a pack opened by name: seeks from the start and reads through CFile.
class CLw2GameFileSource final : public ILw2Source {
public:
    explicit CLw2GameFileSource(CFile* file) : m_pFile(file) {}
    // Positions beyond the 32-bit signed seek range are refused.
    bool bSeek(uint32_t position) override;
    bool bRead(void* buffer, uint32_t size, uint32_t* got) override;
    uint32_t uiGetSize() const override;

private:
    CFile* m_pFile;
};

// Reads the directory and the entries from the file as they are asked for; only the 272-byte header
// with the literal table is kept. The pack is either a game file this object opens by name, or a
// source the caller keeps alive while the reader is open.
class CLw2File : public CFile {
public:
    CLw2File();
    // Opens name when it is not null.
    explicit CLw2File(const char* name);
    // Closes the pack.
    ~CLw2File() override;

    using CFile::dwGetSize;

    // Opens name under the content for reading (mode 1) and reads the pack's header and directory
    // through it. Fails, leaving the reader closed, as bOpen(source) does or when the file cannot
    // be opened. An open reader is closed first.
    bool bOpen(const char* name);
    // Reads the header and entry 0 and takes the entry count from entry 0's data offset. Fails,
    // leaving the reader closed, when either read comes up short or the offset lies before the
    // directory or past the end of the file. An open reader is closed first.
    bool bOpen(ILw2Source* file);
    // Forgets the pack, closing the game file when this object opened one.
    void Close();

    // The pack is open and i is an entry.
    bool isAvail(int32_t i) const;
    // Decoded size of entry i, read from the file; 0 when i is not available or the read fails.
    uint32_t dwGetSize(int32_t i);
    // Reads entry i into output, which holds capacity bytes; returns as CLw2MemFile::nRead: the
    // decoded size, 0 when i is not available, -1 when the entry or its stream is broken or too big.
    int32_t nRead(int32_t i, void* output, uint32_t capacity);

private:
    bool bOpenSource(ILw2Source* file);
    bool bReadEntry(int32_t i, SLw2Entry* entry);

    CLw2GameFileSource m_GameFile;        // this object's own file, as a pack source
    ILw2Source* m_pFile;                  // the open pack's source, null when closed
    uint8_t m_abyHeader[kLw2HeaderSize];  // first 272 bytes; the literal table at 16..271
    CLwEngine m_Engine;
    int32_t m_nEntryCount;
    uint32_t m_uiFileSize;
};
