// Resource files: opening a resource of a bundle, reading at a position, seeking and sizing.
#include "core/file/file_res_man.h"

#include "core/resource/res_manager.h"

namespace {

// Where the open resource lies, from the manager's tables; false when it is no member.
bool bLocate(const CResManager* manager, uint32_t id, uint64_t* start, uint32_t* size)
{
    // The id of a closed object equals the bound, so it fails here before the manager is asked.
    return manager != nullptr && id < kNoResourceId && manager->bGetResource(id, nullptr, start, size);
}

}  // namespace

CFileResMan::CFileResMan() : m_uiResourceId(kNoResourceId), m_uiPosition(0) {}

// The CFile destructor closes any handle still set, and this one belongs to the manager's bundle
// file.
CFileResMan::~CFileResMan() { m_ullHandle = kNoFileHandle; }

bool CFileResMan::bOpen(uint32_t id, int32_t /*pump*/)
{
    // Comes before the checks, so a failed open cannot leave the earlier resource readable.
    bClose();
    CResManager* manager = pGetResManager();
    // A member of a bundle the manager holds (its file and table with it).
    uint32_t bundle = kResBundleCount;
    if (manager == nullptr || id >= kNoResourceId || !manager->bGetResource(id, &bundle, nullptr, nullptr)) {
        return false;
    }
    // The handle is borrowed from the bundle's file, not opened here, so this class only ever
    // drops it.
    m_ullHandle = manager->pGetFile(bundle)->GetFileHandle();
    m_uiResourceId = id;
    m_uiPosition = 0;
    return true;
}

bool CFileResMan::bOpen(uint32_t id) { return bOpen(id, 0); }

bool CFileResMan::bClose()
{
    m_uiResourceId = kNoResourceId;
    m_uiPosition = 0;
    // CFile::bClose is not called, as it would close the bundle under the manager.
    m_ullHandle = kNoFileHandle;
    return true;
}

bool CFileResMan::bRead(void* buffer, uint32_t size, uint32_t* got) const { return bRead(buffer, size, got, 0); }

bool CFileResMan::bRead(void* buffer, uint32_t size, uint32_t* got, int32_t /*pump*/) const
{
    return bRequest(buffer, size, got, true);
}

bool CFileResMan::bPass(void* scratch, uint32_t size, uint32_t* got) const { return bRequest(scratch, size, got, false); }

bool CFileResMan::bPassPieces(void* scratch, uint32_t size, uint32_t piece, uint32_t* got) const
{
    CResManager* manager = pGetResManager();
    if (manager == nullptr || m_uiResourceId >= kNoResourceId) {
        return false;
    }
    uint32_t count = 0;
    const bool whole =
        manager->PassPieces(m_uiResourceId, m_uiPosition, size, piece, static_cast<uint8_t*>(scratch), &count);
    // Moves on by what passed even when the whole did not, whereas bRequest keeps the position
    // when its request fails.
    m_uiPosition += count;
    if (got != nullptr) {
        *got = count;
    }
    return whole;
}

bool CFileResMan::bRequest(void* buffer, uint32_t size, uint32_t* got, bool deliver) const
{
    CResManager* manager = pGetResManager();
    if (manager == nullptr || m_uiResourceId >= kNoResourceId) {
        return false;
    }
    uint32_t count = 0;
    uint8_t* bytes = static_cast<uint8_t*>(buffer);
    // A failed request leaves the position and got untouched. A short one still counts: at
    // position 100, asking for 50 and getting 30 moves to 130, sets got to 30 and returns false.
    if (!(deliver ? manager->RequirePart(m_uiResourceId, m_uiPosition, size, bytes, &count, 0)
                  : manager->PassPart(m_uiResourceId, m_uiPosition, size, bytes, &count, 0))) {
        return false;
    }
    m_uiPosition += count;
    if (got != nullptr) {
        *got = count;
    }
    return count == size;
}

bool CFileResMan::bWrite(const void*, uint32_t, uint32_t*) const { return false; }

int32_t CFileResMan::lSeek(int32_t offset, ovra::OVRA_FS_SEEK_MODE mode)
{
    CResManager* manager = pGetResManager();
    if (manager == nullptr) {
        return 0;
    }
    uint64_t start = 0;
    uint32_t size = 0;
    if (!bLocate(manager, m_uiResourceId, &start, &size)) {
        return -1;
    }
    if (mode == ovra::OVRA_FS_SEEK_CUR) {
        // Unsigned wrap-around makes negative offsets work: position 10 with offset -4 ends at 6.
        m_uiPosition += static_cast<uint32_t>(offset);
    } else if (mode == ovra::OVRA_FS_SEEK_END) {
        // For an empty resource size - 1 would wrap to 4294967295, so the position stays as it is.
        if (size != 0) {
            m_uiPosition = size - 1;
        }
    } else if (mode == ovra::OVRA_FS_SEEK_SET) {
        m_uiPosition = static_cast<uint32_t>(offset);
    }
    // The shared bundle file follows, where a 32-bit signed seek reaches.
    const uint64_t target = start + m_uiPosition;
    // With start 2147483600 and position 100 the target is 2147483700, above 2147483647, so the
    // shared file is not moved. Reads here do not depend on that move: they hand m_uiPosition to
    // the manager.
    if (target <= static_cast<uint64_t>(INT32_MAX)) {
        CFile::lSeek(static_cast<int32_t>(target), ovra::OVRA_FS_SEEK_SET);
    }
    return offset;
}

uint32_t CFileResMan::dwGetSize() const
{
    uint32_t size = 0;
    // A closed object and an empty resource both give 0, so the size alone cannot tell them apart.
    return bLocate(pGetResManager(), m_uiResourceId, nullptr, &size) ? size : 0;
}

bool CFileResMan::bOpenToRead(const char*) { return false; }

bool CFileResMan::bOpenToWrite(const char*) { return false; }

bool CFileResMan::SetLength(uint32_t) { return false; }
