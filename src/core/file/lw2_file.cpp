// Reader of an LW2 pack read from a file: open, directory look-ups, plain and decoded reads.
#include "core/file/lw2_file.h"

#include <cstdint>

namespace {

// Reads exactly size bytes at position, taking as many reads as the file needs; false on a refused
// seek, a read error, or the end of the file coming first.
bool bReadAt(ILw2Source* file, uint32_t position, void* buffer, uint32_t size)
{
    // The position is set once; later passes of the loop rely on bRead advancing it.
    if (!file->bSeek(position)) {
        return false;
    }
    auto* out = static_cast<uint8_t*>(buffer);
    uint32_t total = 0;
    while (total < size) {
        uint32_t got = 0;
        // A count of 0 would loop forever, and one above the remainder would make size - total
        // wrap. Short reads are fine: for 12 bytes, a read of 8 is followed by one of 4 at out +
        // 8.
        if (!file->bRead(out + total, size - total, &got) || got == 0 || got > size - total) {
            return false;
        }
        total += got;
    }
    return true;
}

}  // namespace

bool CLw2GameFileSource::bSeek(uint32_t position)
{
    // Past INT32_MAX the cast below would give a negative offset.
    if (position > static_cast<uint32_t>(INT32_MAX) || !m_pFile->isEnable()) {
        return false;
    }
    return m_pFile->lSeek(static_cast<int32_t>(position), ovra::OVRA_FS_SEEK_SET) == static_cast<int32_t>(position);
}

bool CLw2GameFileSource::bRead(void* buffer, uint32_t size, uint32_t* got) { return m_pFile->bRead(buffer, size, got); }

uint32_t CLw2GameFileSource::uiGetSize() const { return m_pFile->dwGetSize(); }

CLw2File::CLw2File() : m_GameFile(this), m_pFile(nullptr), m_abyHeader{}, m_nEntryCount(0), m_uiFileSize(0) {}

CLw2File::CLw2File(const char* name) : CLw2File()
{
    if (name != nullptr) {
        bOpen(name);
    }
}

CLw2File::~CLw2File() { Close(); }

bool CLw2File::bOpen(const char* name)
{
    Close();
    if (!CFile::bOpenToRead(name, 1, FILE_DIR_CONTENT, 0, 0)) {
        return false;
    }
    // Calls bOpenSource and not bOpen(source), whose Close would shut the game file just opened.
    if (!bOpenSource(&m_GameFile)) {
        Close();
        return false;
    }
    return true;
}

bool CLw2File::bOpen(ILw2Source* file)
{
    Close();
    return bOpenSource(file);
}

bool CLw2File::bOpenSource(ILw2Source* file)
{
    if (file == nullptr) {
        return false;
    }
    uint8_t first[kLw2EntrySize];
    if (!bReadAt(file, 0, m_abyHeader, kLw2HeaderSize) || !bReadAt(file, kLw2HeaderSize, first, kLw2EntrySize)) {
        return false;
    }
    const uint32_t fileSize = file->uiGetSize();
    // A data offset of 296 gives (296 - 272) / 12 = 2 entries; 272 gives none.
    const int32_t count = nLw2EntryCount(Lw2ParseEntry(first).uiOffset, fileSize);
    if (count < 0) {
        return false;
    }
    // Set only after every check has passed, so a failed open leaves isAvail false even though
    // m_abyHeader may be overwritten.
    m_pFile = file;
    m_nEntryCount = count;
    m_uiFileSize = fileSize;
    return true;
}

void CLw2File::Close()
{
    // Concerns this object's own game file; a source passed in by the caller is only forgotten.
    if (isEnable()) {
        bClose();
    }
    m_pFile = nullptr;
    m_nEntryCount = 0;
    m_uiFileSize = 0;
}

bool CLw2File::isAvail(int32_t i) const { return m_pFile != nullptr && i >= 0 && i < m_nEntryCount; }

bool CLw2File::bReadEntry(int32_t i, SLw2Entry* entry)
{
    uint8_t record[kLw2EntrySize];
    if (!bReadAt(m_pFile, uiLw2EntryPosition(i), record, kLw2EntrySize)) {
        return false;
    }
    *entry = Lw2ParseEntry(record);
    return true;
}

uint32_t CLw2File::dwGetSize(int32_t i)
{
    SLw2Entry entry;
    // isAvail must come first, since bReadEntry uses m_pFile and the index unchecked.
    return isAvail(i) && bReadEntry(i, &entry) ? entry.uiDecodedSize : 0;
}

int32_t CLw2File::nRead(int32_t i, void* output, uint32_t capacity)
{
    if (!isAvail(i)) {
        return 0;
    }
    SLw2Entry entry;
    // Unlike the memory reader's, this bReadEntry does not check bounds, so bLw2EntryFits is
    // called here. It also keeps the decoded size within int32_t, so a size never collides with
    // -1.
    if (!bReadEntry(i, &entry) || !bLw2EntryFits(entry, m_uiFileSize) || entry.uiDecodedSize > capacity ||
        (output == nullptr && entry.uiDecodedSize != 0)) {
        return -1;
    }
    if (bLw2IsPlain(entry)) {
        // An empty entry needs no read and may come with a null output.
        if (entry.uiDecodedSize == 0) {
            return 0;
        }
        return bReadAt(m_pFile, entry.uiOffset, output, entry.uiDecodedSize) ? static_cast<int32_t>(entry.uiDecodedSize)
                                                                              : -1;
    }
    // The engine reads from the file's current position, so the seek has to come directly before
    // it.
    if (!m_pFile->bSeek(entry.uiOffset)) {
        return -1;
    }
    const bool ok = m_Engine.ReadDecodeMain(m_pFile, entry.uiStoredSize, m_abyHeader + kLw2TableOffset,
                                            static_cast<uint8_t*>(output), entry.uiDecodedSize);
    return ok ? static_cast<int32_t>(entry.uiDecodedSize) : -1;
}
