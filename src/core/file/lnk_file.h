// Link files: containers of numbered members (links) read member by member from a game file.
#pragma once
#include <cstdint>

#include "core/file/game_file.h"

namespace ovra {
class IMemoryAllocator;
}

// Layout, big-endian 32-bit words: a header word the reader does not interpret, the member count N,
// then N + 1 absolute offsets; member i runs from offset[i] to offset[i+1]. The reader refuses a file
// whose table does not fit in it, whose offsets decrease or whose offsets point past its end, so
// every member lies inside the file.
// The offset table lives in the file layer's heap. The program's orderly end can come in a frame that
// one of the reader's own waits presents, and it takes that heap away (the file layer's allocator is
// then no longer the one the table came from) while the reader is still in use: from then on the
// reader answers as a closed one and never reads or frees the table again.
class CLnkFile : public CFile {
public:
    CLnkFile();
    // Releases the offset table, then closes the file.
    ~CLnkFile() override;

    using CFile::bRead;

    // Opens name for reading (a: the open's mode argument; b: not used) and loads the offset table
    // from the file-layer allocator (tag 40). An open link file is closed first. False, leaving the
    // object closed, when the open, the header or the table read fails, the table is refused, or no
    // table memory can be had.
    bool bOpen(const char* name, int32_t a, int32_t b);
    // N; 0 when closed or when the table went with the file layer's heap.
    uint32_t ulGetLinkTotal() const;
    // i is a member: 0 <= i < N (compared unsigned).
    bool isAvail(int32_t i) const;
    // The table is there and the file is open in a file system that still runs.
    bool isReadable() const;
    // offset[i] for 0 <= i <= N; 0 without a table or for any other index.
    uint32_t ulGetOffset(int32_t i) const;
    // Size of member i; 0 without a table or when i is not a member.
    uint32_t ulGetSize(int32_t i) const;
    // Reads member i whole into buffer, which holds capacity bytes. False when i is not a member, the
    // member is larger than capacity (nothing is read), or the read does not deliver the whole member.
    bool bRead(void* buffer, int32_t i, uint32_t capacity);
    // Releases the table and closes the file; the close's result.
    bool Close();

private:
    // The table was loaded and its heap is still the file layer's.
    bool bHasTable() const;
    void ReleaseTable();

    uint32_t m_ulLinkTotal;                   // N; 0 when closed
    uint32_t* m_pulOffsets;                   // N + 1 offsets in host order; null when closed
    ovra::IMemoryAllocator* m_pTableAllocator;  // the allocator the table came from
};
