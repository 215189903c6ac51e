// An input stream over a resource of the bundles that passes its reads instead of taking them: each
// read gives the result and count a read gives and takes the same wait passes, so that the game's time
// goes as if the resource had been read, for a reader that already holds what the bytes make.
#pragma once

#include <cstdint>

#include "core/file/file_res_man.h"
#include "core/fs/input_stream.h"

class CBtlResPassStream : public ovra::IInputStream {
public:
    // Opens resource id as CFileResMan::bOpen does; a failed open leaves the stream closed.
    bool Open(uint32_t id) { return m_File.bOpen(id, 0); }
    void Close() override { m_File.bClose(); }
    // Passes size bytes: the buffer receives the resource's bytes only where they must be read from
    // the bundle (elsewhere it is left as it was). The count a read would give, 0 on failure.
    uint32_t Read(char* buffer, uint32_t offset, uint32_t size) override;
    uint32_t Read(char* c) override { return Read(c, 0, 1) == 1 ? 1 : 0; }
    // Passes size bytes as reads of piece bytes each (the last one what is left) would pass them, one
    // after the other, into scratch (piece bytes); the bytes passed until a read would come short.
    uint32_t PassPieces(char* scratch, uint32_t size, uint32_t piece);
    // Moves on n bytes as the resource stream's skip does; n.
    uint32_t Skip(uint32_t n) override;
    // Size of the resource; 0 when closed.
    uint32_t GetFileSize() const { return m_File.dwGetSize(); }

    // The opening of the bundles the resources come from (0 while none are open): what was made from
    // a resource stays what it makes for as long as this stays the same.
    static uint32_t uiGetBundleOpening();

private:
    CFileResMan m_File;
};
