// The input stream over one resource of the bundles.
#include "core/file/file_res_man_stream.h"

// Passes the stream calls on to one embedded resource file, whose single position is shared by
// reading and skipping; Open has to succeed before the others have a resource to work on.
void CResManFileInputStream::Close() { m_File.bClose(); }

uint32_t CResManFileInputStream::Skip(uint32_t n)
{
    m_File.lSeek(static_cast<int32_t>(n), ovra::OVRA_FS_SEEK_CUR);
    // Returns n whatever the seek gave.
    return n;
}

uint32_t CResManFileInputStream::Read(char* buffer, uint32_t offset, uint32_t size)
{
    return Read(buffer, offset, size, 0);
}

uint32_t CResManFileInputStream::Read(char* c) { return Read(c, 0, 1, 0) == 1 ? 1 : 0; }

bool CResManFileInputStream::Open(uint32_t id, int32_t pump) { return m_File.bOpen(id, pump); }

uint32_t CResManFileInputStream::Read(char* buffer, uint32_t offset, uint32_t size, int32_t pump)
{
    if (buffer == nullptr) {
        return 0;
    }
    uint32_t count = 0;
    // A short read returns 0, not the partial count, though the file's position has moved past
    // those bytes.
    return m_File.bRead(buffer + offset, size, &count, pump) ? count : 0;
}

int32_t CResManFileInputStream::SkipFromStart(uint32_t position)
{
    return m_File.lSeek(static_cast<int32_t>(position), ovra::OVRA_FS_SEEK_SET);
}

uint32_t CResManFileInputStream::GetFileSize() const { return m_File.dwGetSize(); }
