// The input stream that passes the reads of a resource.
#include "battle/field/btl_res_pass_stream.h"

#include "core/resource/res_manager.h"

// Leaves the passing itself to m_File and reports byte counts: a null buffer returns 0 before the
// file is touched, and a failed pass returns 0 whatever count holds.
uint32_t CBtlResPassStream::Read(char* buffer, uint32_t offset, uint32_t size)
{
    if (buffer == nullptr) {
        return 0;
    }
    uint32_t count = 0;
    return m_File.bPass(buffer + offset, size, &count) ? count : 0;
}

uint32_t CBtlResPassStream::PassPieces(char* scratch, uint32_t size, uint32_t piece)
{
    if (scratch == nullptr) {
        return 0;
    }
    uint32_t count = 0;
    // The result isn't tested, unlike in Read, so pieces passed before a failing one still count.
    m_File.bPassPieces(scratch, size, piece, &count);
    return count;
}

uint32_t CBtlResPassStream::Skip(uint32_t n)
{
    m_File.lSeek(static_cast<int32_t>(n), ovra::OVRA_FS_SEEK_CUR);
    return n;
}

uint32_t CBtlResPassStream::uiGetBundleOpening()
{
    const CResManager* resources = pGetResManager();
    return resources != nullptr ? resources->uiGetOpening() : 0;
}
