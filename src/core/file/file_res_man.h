// A resource of the resource bundles opened like a file: reads at its own position through the
// resource manager's piece requests, over the bundle file it shares with the manager.
#pragma once
#include <cstdint>

#include "core/file/game_file_a.h"

// The no-resource id: the number of global resource ids.
constexpr uint32_t kNoResourceId = 1855;

class CFileResMan : public CAFile {
public:
    CFileResMan();
    // Forgets the shared bundle file's handle first, so the bundle stays open.
    ~CFileResMan() override;

    using CAFile::bOpenToRead;
    using CFile::bOpenToWrite;

    // Forgets the resource: id 1,855, position 0, no file. Always true.
    bool bClose() override;
    // The slot-15 read with pump 0.
    bool bRead(void* buffer, uint32_t size, uint32_t* got) const override;
    bool bWrite(const void* data, uint32_t size, uint32_t* written) const override;
    // Mode 0 puts the position at offset, mode 1 moves it by offset, mode 2 puts it on the last byte
    // of a non-empty resource (the offset unused); other modes keep it. The shared bundle file is
    // moved to the same place. Returns offset; 0 without a resource manager, -1 without a resource.
    int32_t lSeek(int32_t offset, ovra::OVRA_FS_SEEK_MODE mode) override;
    // Size of the resource; 0 without manager or resource.
    uint32_t dwGetSize() const override;
    // Reads size bytes at the position (which may run on past the resource, inside the bundle) and
    // advances the position by the count; true only when all size bytes came. pump is not used.
    bool bRead(void* buffer, uint32_t size, uint32_t* got, int32_t pump) const override;
    // bRead for a caller that does not look at the bytes: the same result, count, position, wait
    // passes and cached pieces, but a piece of a member kept in memory or of the piece cache is not
    // copied; scratch (size bytes) receives bytes only where they must be read (CResManager::PassPart).
    bool bPass(void* scratch, uint32_t size, uint32_t* got) const;
    // bPass over size bytes in pieces of piece bytes, one after the other as that many bPass calls
    // would go (CResManager::PassPieces), the position moved on by what they passed (through got when
    // given); true only when all size bytes passed. scratch holds piece bytes.
    bool bPassPieces(void* scratch, uint32_t size, uint32_t piece, uint32_t* got) const;
    // Opening by name or for writing is refused.
    virtual bool bOpenToRead(const char* name);
    virtual bool bOpenToWrite(const char* name);
    // bOpen(id, 0).
    virtual bool bOpen(uint32_t id);
    // Always false.
    virtual bool SetLength(uint32_t length);

    // Opens resource id of the global resource manager: fails, leaving the object closed, without a
    // manager, for an id of 1,855 or more, or when the bundle holding it is not open or has no such
    // member. pump is not used.
    bool bOpen(uint32_t id, int32_t pump);

    uint32_t uiGetResourceId() const { return m_uiResourceId; }
    uint32_t uiGetPosition() const { return m_uiPosition; }

private:
    // bRead, or bPass when deliver is false.
    bool bRequest(void* buffer, uint32_t size, uint32_t* got, bool deliver) const;

    uint32_t m_uiResourceId;        // kNoResourceId when none is open
    mutable uint32_t m_uiPosition;  // read position within the resource
};
