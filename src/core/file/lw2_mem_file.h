// Reader of an LW2 pack held in memory, borrowed in place or copied into a block it owns.
#pragma once
#include <cstdint>

#include "core/file/game_file.h"
#include "core/file/lw2_engine.h"
#include "core/file/lw2_pack.h"

namespace ovra {
class IMemoryAllocator;
}

// A game file by descent, whose file operations it does not use.
class CLw2MemFile : public CFile {
public:
    CLw2MemFile();
    ~CLw2MemFile() override;
    CLw2MemFile(const CLw2MemFile&) = delete;
    CLw2MemFile& operator=(const CLw2MemFile&) = delete;

    // Opens size bytes at data: in place when copy is 0, otherwise as a copy in a block of allocator
    // (the engine's default allocator when null, tag 40). Fails, leaving the reader closed, when the
    // pack is shorter than its header and entry 0, when entry 0's data offset lies before the
    // directory or past the end, or when the copy cannot be made. An open reader is closed first.
    bool bOpen(uint8_t* data, int32_t size, int32_t copy, ovra::IMemoryAllocator* allocator);
    // Frees an owned copy and forgets the pack (a borrowed buffer is only forgotten).
    void Close();

    // A pack is open: buffer present and at least one byte long.
    bool IsEnable() const;
    // The pack is open and i is an entry.
    bool IsAvail(int32_t i) const;
    // Decoded size of entry i; 0 when i is not available.
    uint32_t unGetSize(int32_t i) const;
    // Reads entry i into output, which holds capacity bytes: plainly when its two sizes are equal,
    // decoded otherwise. Returns the decoded size; 0 when i is not available (nothing written); -1
    // when the entry's data lies outside the pack, its decoded size exceeds capacity, or its stream
    // is broken (output then holds what was decoded so far).
    int32_t nRead(int32_t i, void* output, uint32_t capacity);

    // Copies up to n bytes from the read position (fewer at the end of the buffer; overlapping areas
    // are copied correctly), advances the position and stores the count through got when given.
    bool bReadMem(void* output, int32_t n, uint32_t* got);
    // Moves the read position to p clamped to the buffer (0 .. size - 1); returns it.
    int32_t nSeekMem(int32_t p);

private:
    bool bReadEntry(int32_t i, SLw2Entry* entry);

    uint8_t m_abyHeader[kLw2HeaderSize];     // first 272 bytes; the literal table at 16..271
    CLwEngine m_Engine;
    int32_t m_nEntryCount;
    uint8_t* m_pBuffer;                      // the pack bytes
    int32_t m_nBufferSize;
    int32_t m_nOwnsBuffer;                   // non-zero when the buffer is a copy made by bOpen
    int32_t m_nReadPosition;
    ovra::IMemoryAllocator* m_pAllocator;    // holder of the copy
};
