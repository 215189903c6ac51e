// Save files: a plain 208-byte save header followed by data pieces, each scrambled on its own with
// the save-file key, with a running count and sum of the stored bytes.
#pragma once

#include <cstdint>

#include "core/file/game_file.h"
#include "gamedata/save_header.h"

// The file that the tables' Save and Load write and read. It moves from closed to writing, reading or
// checking through its open operations and back through the matching close; bWrite and bRead refuse
// every state but their own.
class CSaveDataFile : public CFile {
public:
    enum EState : int32_t {
        STATE_READ = 0,
        STATE_WRITE = 1,
        STATE_CHECK = 2,
        STATE_CLOSED = 3,
    };
    // Where the data pieces begin: right after the header.
    static constexpr uint32_t kDataTop = sizeof(SSaveHeader);

    CSaveDataFile();
    ~CSaveDataFile() override;

    using CFile::bOpenToRead;
    using CFile::bOpenToWrite;
    using CFile::bRead;
    using CFile::bWrite;

    // Starts a save file: a header holding only the title identifier, count and sum 0, the position at
    // the data top. False when the file cannot be opened for writing.
    bool bOpenToWrite(const char* name);
    // Writes the header unscrambled at offset 0; false when no file is open or not all of it is written.
    bool bWriteHeader();
    // Completes the header (file size = 208 + byte count, byte sum), writes it and closes. True only
    // when the header was written and the close succeeded.
    bool bCloseToWrite();
    // Opens a save file whose header passes the save-header check with its version and whose body
    // (every byte after the header, to the file's end) has the size and byte sum the header records;
    // the position is then the data top. False (closed) otherwise: a damaged file is not read.
    bool bOpenToRead(const char* name, bool dir);
    // Opens a file only to test its header (version tested when version is set); false (closed) when
    // the header fails.
    bool bOpenToCheck(const char* name, bool version);
    bool bCloseToRead();
    bool bCloseToCheck();

    // One piece: a copy scrambled with the save-file key is written at the position and counted. Only
    // while writing; false when no scrambling block can be had or not every byte is written. A piece
    // of 0 bytes writes nothing and succeeds.
    bool bWrite(const void* data, uint32_t size);
    // One piece: size bytes are read at the position, counted as stored and unscrambled with the
    // save-file key. Only while reading. A short read counts and unscrambles only the bytes read and
    // fails.
    bool bRead(void* data, uint32_t size);
    // Adds size to the byte count and the bytes to the byte sum.
    void CheckSum(const void* data, uint32_t size);
    // Seeks to the data top; the new position (0 on failure).
    int32_t lSetSeekDataTop();
    // The file's last-write time.
    void GetLastTime(ovra::S_FILE_TIME& out) const;

    EState eGetState() const { return m_eState; }
    uint32_t uiGetByteCount() const { return m_uiByteCount; }
    uint32_t uiGetByteSum() const { return m_uiByteSum; }
    // The header: the writer fills its fields before bCloseToWrite; the readers find the file's here.
    SSaveHeader& GetHeader() { return m_Header; }
    const SSaveHeader& GetHeader() const { return m_Header; }

private:
    // Reads the header of the open file into header; false unless all 208 bytes arrive.
    bool bReadHeader(SSaveHeader& header);
    // Resets the state, count and sum for an open.
    void ResetForOpen();
    // Reads the open file from the position to its end (the count and sum untouched); true when those
    // bytes are the body that header records. False too when no reading block can be had.
    bool bBodyMatches(const SSaveHeader& header);

    // The bytes bBodyMatches reads at a time.
    static constexpr uint32_t kBodyChunk = 64u << 10;

    uint32_t m_uiByteCount;
    uint32_t m_uiByteSum;
    EState m_eState;
    SSaveHeader m_Header;
};
