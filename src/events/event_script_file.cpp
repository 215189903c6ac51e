// The event script file: its offset table and chunks, checked against the file and unscrambled.
#include "events/event_script_file.h"

#include <new>

#include "core/lowlib/little_endian.h"
#include "gamedata/scrambler.h"

namespace {

// Loads a script file one chunk at a time: opening reads the header and the unscrambled offset
// table, then each read seeks to the chunk's offset, loads its bytes and unscrambles them in
// place. The file and table are kept, so another chunk of the same identify needs only a seek and
// a read. The buffers survive a change of file and are replaced only when too small; Terminate
// frees them.
uint32_t uiRoundUp(uint32_t value, uint32_t grain) { return (value + grain - 1) / grain * grain; }

}  // namespace

CScriptFile::~CScriptFile() { Terminate(); }

void CScriptFile::CloseFile() {
    if (isEnable()) {
        bClose();
    }
    // With the identify and the flag reset, the next bRead opens a file again, even for the same
    // identify; the buffers stay for reuse.
    m_Identify = kNoEventFile;
    m_bTableOpen = false;
}

void CScriptFile::Terminate() {
    CloseFile();
    m_pTable.reset();
    m_uiTableCapacity = 0;
    m_pChunk.reset();
    m_uiChunkCapacity = 0;
    m_uiChunkSize = 0;
}

bool CScriptFile::bOpenTable(EvFileIdentify id) {
    CloseFile();
    char name[kEventFileNameBytes];
    if (!bGetEventFileName(name, id, kEventScriptExt) || !bOpenToRead(name, 0, eGetEventFileDir(id), 0, 0)) {
        return false;
    }
    uint8_t header[kHeaderBytes];
    uint32_t got = 0;
    if (!bRead(header, kHeaderBytes, &got) || got != kHeaderBytes) {
        CloseFile();
        return false;
    }
    m_auiHeader[0] = 0;
    for (uint32_t i = 1; i < 4; ++i) {
        m_auiHeader[i] = uiReadLe32(header + 4 * i);
    }
    // The table has one entry more than there are chunks, since a chunk ends where the next entry
    // begins. The sum is 64 bits wide so that a count of 0xFFFFFFFF does not wrap to 0. Three
    // chunks give 4 entries, so the file must have at least 16 + 16 = 32 bytes.
    const uint64_t entries = uint64_t{m_auiHeader[3]} + 1;
    if (kHeaderBytes + entries * 4 > dwGetSize()) {
        CloseFile();
        return false;
    }
    const auto count = static_cast<uint32_t>(entries);
    if (m_pTable == nullptr || m_uiTableCapacity < count) {
        const uint32_t capacity = uiRoundUp(count, kTableGrain);
        m_pTable.reset(new (std::nothrow) uint32_t[capacity]);
        m_uiTableCapacity = m_pTable != nullptr ? capacity : 0;
    }
    if (m_pTable == nullptr || !bRead(m_pTable.get(), count * 4, &got) || got != count * 4) {
        CloseFile();
        return false;
    }
    // The table is unscrambled as raw bytes before any entry is converted. Converting in place
    // works because each entry reads and writes the same four bytes.
    auto* bytes = reinterpret_cast<uint8_t*>(m_pTable.get());
    DecodeMemoryKeepSize(m_auiHeader[2], bytes, count * 4);
    for (uint32_t i = 0; i < count; ++i) {
        m_pTable[i] = uiReadLe32(bytes + 4 * i);
    }
    m_Identify = id;
    m_bTableOpen = true;
    return true;
}

bool CScriptFile::bRead(EvFileIdentify id, uint32_t chunk) {
    if (id == kNoEventFile || uiGetIdentifyKind(id) >= EVENT_FILE_KIND_NUM) {
        return false;
    }
    if ((!m_bTableOpen || id != m_Identify) && !bOpenTable(id)) {
        return false;
    }
    if (chunk >= m_auiHeader[3]) {
        return false;
    }
    const uint32_t begin = m_pTable[chunk];
    const uint32_t end = m_pTable[chunk + 1];
    if (begin > end || end > dwGetSize()) {
        return false;
    }
    const uint32_t size = end - begin;
    if (m_pChunk == nullptr || m_uiChunkCapacity < size) {
        // An empty chunk still gets a buffer, as size 0 is taken as 1 and rounded up to 1024; a
        // chunk of 1025 bytes gets 2048.
        const uint32_t capacity = uiRoundUp(size != 0 ? size : 1, kChunkGrain);
        m_pChunk.reset(new (std::nothrow) uint8_t[capacity]);
        m_uiChunkCapacity = m_pChunk != nullptr ? capacity : 0;
        if (m_pChunk == nullptr) {
            return false;
        }
    }
    uint32_t got = 0;
    if (lSeek(static_cast<int32_t>(begin), ovra::OVRA_FS_SEEK_SET) != static_cast<int32_t>(begin) ||
        (size != 0 && (!bRead(m_pChunk.get(), size, &got) || got != size))) {
        m_uiChunkSize = 0;
        return false;
    }
    // The chunk was scrambled alone: it is unscrambled over exactly its bytes, the rest of the
    // buffer cleared.
    DecodeMemoryKeepSize(m_auiHeader[2] + chunk, m_pChunk.get(), size);
    for (uint32_t i = size; i < m_uiChunkCapacity; ++i) {
        m_pChunk[i] = 0;
    }
    m_uiChunkSize = size;
    return true;
}
