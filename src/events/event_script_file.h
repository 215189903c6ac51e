// The script file of an event file set: its scrambled chunk offset table and chunks, read one chunk
// at a time and unscrambled under the file's key (plus the chunk index for a chunk).
#pragma once

#include <cstdint>
#include <memory>

#include "core/file/game_file.h"
#include "events/event_file_name.h"

class CScriptFile : public CFile {
public:
    static constexpr uint32_t kHeaderBytes = 16;
    static constexpr uint32_t kTableGrain = 256;   // offset table entries
    static constexpr uint32_t kChunkGrain = 1024;  // chunk buffer bytes

    CScriptFile() = default;
    ~CScriptFile() override;

    // Makes chunk of the script file of id available, unscrambled, at pbyGetChunk (its size at
    // uiGetChunkSize). The file stays open and its table cached for later reads of the same id.
    // False for an identify that names no file, a file that cannot be opened or read, a table that
    // does not fit the file, a chunk at or past the chunk count, or a chunk whose offsets are out of
    // order or past the file.
    bool bRead(EvFileIdentify id, uint32_t chunk);
    using CFile::bRead;
    // Closes the file, frees both buffers and forgets the identify.
    void Terminate();

    const uint8_t* pbyGetChunk() const { return m_pChunk.get(); }
    uint32_t uiGetChunkSize() const { return m_uiChunkSize; }
    uint32_t uiGetChunkCapacity() const { return m_uiChunkCapacity; }
    uint32_t uiGetChunkCount() const { return m_bTableOpen ? m_auiHeader[3] : 0; }
    uint32_t uiGetKey() const { return m_bTableOpen ? m_auiHeader[2] : 0; }
    EvFileIdentify GetIdentify() const { return m_Identify; }

private:
    bool bOpenTable(EvFileIdentify id);
    void CloseFile();

    EvFileIdentify m_Identify = kNoEventFile;
    bool m_bTableOpen = false;
    uint32_t m_auiHeader[4]{};  // words 1-3 converted: not read, key, chunk count
    std::unique_ptr<uint32_t[]> m_pTable;
    uint32_t m_uiTableCapacity = 0;
    std::unique_ptr<uint8_t[]> m_pChunk;
    uint32_t m_uiChunkCapacity = 0;
    uint32_t m_uiChunkSize = 0;
};
