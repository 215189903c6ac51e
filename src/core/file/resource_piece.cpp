// The read of one piece of a resource.
#include "core/file/resource_piece.h"

#include "core/file/file_res_man_stream.h"

bool bReadResourcePiece(uint32_t id, uint64_t offset, uint8_t* out, uint32_t size)
{
    if (out == nullptr) {
        return false;
    }
    CResManFileInputStream stream;
    if (!stream.Open(id, 0)) {
        return false;
    }
    // The range is tested before the offset is narrowed to 32 bits. A size of 0 succeeds without a
    // read, and a short read fails.
    const bool read = offset + size <= stream.GetFileSize() &&
                      stream.SkipFromStart(static_cast<uint32_t>(offset)) >= 0 &&
                      (size == 0 || stream.Read(reinterpret_cast<char*>(out), 0, size) == size);
    // Reached on success and failure alike.
    stream.Close();
    return read;
}
