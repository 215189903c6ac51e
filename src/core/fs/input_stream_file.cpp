// The input stream over a file of the engine system's file system: blocking calls on one handle.
#include "core/fs/cafe_file_system.h"
#include "core/fs/input_stream.h"
#include "core/system/cafe_system.h"

namespace ovra {

namespace {

// The engine system's file system, or null when there is none.
CCafeFileSystem* pFileSystem()
{
    // Looked up again on each call, so a stream keeps only its file handle and no pointer to the
    // file system.
    CCafeSystem* system = CCafeSystem::pGetSystem();
    return system != nullptr ? system->pGetFileSystem() : nullptr;
}

}  // namespace

bool CSimpleFileInputStream::Open(const char* path, uint32_t flags, OVRA_FS_PRIORITY prio, const void* option)
{
    // Runs before the new open, so a failed open still leaves the previous file closed.
    Close();
    CCafeFileSystem* fs = pFileSystem();
    if (fs == nullptr || fs->OpenFile(path, flags | OVRA_FS_OPEN_READ, prio, &m_ullFile, option, 0) != OVRA_FS_OK) {
        // The open was handed the address of m_ullFile, so it is reset whatever the failed call
        // left there; Close takes 0 as nothing to close.
        m_ullFile = 0;
        return false;
    }
    return true;
}

bool CSimpleFileInputStream::OpenRef(uint64_t source, uint64_t offset, uint64_t size, uint32_t flags,
                                     OVRA_FS_PRIORITY prio)
{
    // This stream's own file is closed first, so source must not be the handle this stream holds.
    Close();
    CCafeFileSystem* fs = pFileSystem();
    if (fs == nullptr ||
        fs->OpenRefFile(source, offset, size, flags | OVRA_FS_OPEN_READ, prio, &m_ullFile) != OVRA_FS_OK) {
        m_ullFile = 0;
        return false;
    }
    return true;
}

void CSimpleFileInputStream::Close()
{
    // Lets Close be repeated, and lets both opens call it on a fresh stream.
    if (m_ullFile == 0) {
        return;
    }
    CCafeFileSystem* fs = pFileSystem();
    if (fs != nullptr) {
        fs->CloseFile(m_ullFile, 0);
    }
    m_ullFile = 0;
}

uint32_t CSimpleFileInputStream::Skip(uint32_t n)
{
    CCafeFileSystem* fs = pFileSystem();
    if (fs == nullptr) {
        return 0;
    }
    // The seek reports an absolute position, so the old one is needed to work out the distance.
    // From 100 in a file of 120 bytes, Skip(50) ends at 120 and returns 20.
    const uint64_t before = fs->GetFilePosition(m_ullFile);
    uint64_t after = 0;
    if (fs->SeekFile(m_ullFile, static_cast<int64_t>(n), OVRA_FS_SEEK_CUR, &after, 0) != OVRA_FS_OK) {
        return 0;
    }
    return static_cast<uint32_t>(after - before);
}

uint32_t CSimpleFileInputStream::Read(char* buf, uint32_t offset, uint32_t size)
{
    CCafeFileSystem* fs = pFileSystem();
    uint64_t got = 0;
    // A failed read gives 0, so callers cannot tell it from the end of the file.
    if (fs == nullptr || fs->ReadFile(m_ullFile, buf + offset, size, &got, 0) != OVRA_FS_OK) {
        return 0;
    }
    return static_cast<uint32_t>(got);
}

uint32_t CSimpleFileInputStream::Read(char* c)
{
    CCafeFileSystem* fs = pFileSystem();
    uint64_t got = 0;
    if (fs == nullptr || fs->ReadFile(m_ullFile, c, 1, &got, 0) != OVRA_FS_OK) {
        return 0;
    }
    return static_cast<uint32_t>(got);
}

uint64_t CSimpleFileInputStream::SkipFromStart(uint64_t offset)
{
    CCafeFileSystem* fs = pFileSystem();
    if (fs == nullptr) {
        return 0;
    }
    const uint64_t before = fs->GetFilePosition(m_ullFile);
    // Already in place: the result here is the offset, not a distance. Going from 10 to 30 returns
    // 20, but asking for 30 while at 30 returns 30.
    if (before == offset) {
        return offset;
    }
    uint64_t after = 0;
    if (fs->SeekFile(m_ullFile, static_cast<int64_t>(offset), OVRA_FS_SEEK_SET, &after, 0) != OVRA_FS_OK) {
        return 0;
    }
    return after - before;
}

uint64_t CSimpleFileInputStream::GetFilePosition()
{
    CCafeFileSystem* fs = pFileSystem();
    return fs != nullptr ? fs->GetFilePosition(m_ullFile) : 0;
}

uint64_t CSimpleFileInputStream::GetFileSize()
{
    CCafeFileSystem* fs = pFileSystem();
    return fs != nullptr ? fs->GetFileSize(m_ullFile) : 0;
}

}  // namespace ovra
