// The archives manager: up to 100 LZP archives of the bundles held in memory in compressed form, and
// the input stream over the decoded contents of one archive.
#pragma once
#include <cstdint>
#include <memory>

#include "core/fs/input_stream.h"
#include "core/resource/res_manager.h"

namespace ovra {
class IMemoryAllocator;
}

class CArchivesMgr {
public:
    static constexpr int32_t kSlotCount = 100;

    CArchivesMgr();
    ~CArchivesMgr();
    CArchivesMgr(const CArchivesMgr&) = delete;
    CArchivesMgr& operator=(const CArchivesMgr&) = delete;

    // Keeps the allocator of the compressed copies and empties every slot; always true. Copies held
    // before are released first.
    bool Init(ovra::IMemoryAllocator* allocator);
    // Releases every held copy and forgets the allocator.
    void Term();

    // Reads archive id whole into the next slot (pump handed to the resource reads). The slot index,
    // or -1 when all 100 slots are used, the resource cannot be opened or read whole, is too short
    // to hold an archive header, or the copy cannot be allocated. The same id may be held twice.
    int32_t Add(int32_t id, int32_t pump);
    // Decoded size of archive id from its header: from the held copy when there is one, else from
    // the first 16 bytes of the resource; 0 when they cannot be read.
    int32_t GetImageOrgSize(int32_t id);
    // Decodes archive id into output, which holds capacity bytes: from the first held copy of it (the
    // slot index is returned), else from the resource read into a temporary block of the shell's work
    // allocator (the number of held archives is returned). -1 for a null output, a resource that
    // cannot be opened or read, a block that cannot be had, or an archive that does not decode
    // (broken, or larger than the capacity).
    int32_t Extract(int32_t id, uint8_t* output, uint32_t capacity);

    int32_t nGetCount() const { return m_nCount; }
    // Whether a slot holds a copy of archive id.
    bool bHolds(int32_t id) const { return nFindSlot(id) >= 0; }
    // The id held in a slot; -1 for a free slot or one out of range.
    int32_t nGetId(int32_t slot) const;

private:
    // The lowest slot holding id, or -1.
    int32_t nFindSlot(int32_t id) const;

    int32_t m_nCount;
    // The lowest slot holding each resource id, or -1: only ids of the bundles can be held.
    int8_t m_acFirstSlot[kResIdCount];
    static_assert(kSlotCount <= INT8_MAX, "a slot index fits the lookup");
    int32_t m_anIds[kSlotCount];
    uint8_t* m_apData[kSlotCount];
    uint32_t m_auiSizes[kSlotCount];  // bytes of each held copy
    ovra::IMemoryAllocator* m_pAllocator;
};

// Creates the global manager (memory from the engine's default allocator) and runs Init; false when
// no manager could be made.
bool InitArchivesMgr(ovra::IMemoryAllocator* allocator);
// Runs Term, returns the manager's memory and clears the global.
void TermArchivesMgr();
// The global manager, or null.
CArchivesMgr* pGetArchivesMgr();

// The decoded contents of one archive as a byte-array stream over a block of the shell's work
// allocator, owned from a successful Open until Close. What an open decodes is kept (the decoded
// archives' store) and answers the next open of the same archive: that open reads the archive and
// takes and gives back the blocks of the work allocator as a fresh one does, and fails where it would,
// but decodes and copies nothing: the stream reads the kept bytes, held for it until Close.
class CArchiveInputStream : public ovra::CByteArrayInputStream {
public:
    CArchiveInputStream();
    // Closes the stream when it is still open, so its block is never lost.
    ~CArchiveInputStream() override;

    // Decodes archive id into a new block and opens the stream over it. Fails without a global
    // manager, for a decoded size below 1 or not smaller than the work allocator's largest free block,
    // and when the block cannot be had or the archive does not decode. A stream already open is
    // closed first.
    bool Open(uint32_t id);
    // Closes the stream and frees its block.
    void Close() override;

    uint32_t uiGetDecodedSize() const { return m_uiDecodedSize; }
    // The next size bytes, not read (the stream stays where it is), shared with the kept decoded bytes
    // they are part of, so that they outlive the stream; null when the stream reads no kept bytes or
    // fewer than size are left.
    std::shared_ptr<const uint8_t> pShareUnread(uint32_t size) const;

private:
    uint8_t* m_pBlock;
    uint32_t m_uiDecodedSize;
    std::shared_ptr<const uint8_t[]> m_pKept;
};
