// The device's wrappers of the platform's open, read and write calls: open modes from the open flags,
// and transfers in pieces of at most one chunk.
#include "core/fs/cafe_device.h"

namespace ovra::fs {

namespace {

uint32_t uiPiece(uint64_t rest)
{
    return rest < _CCafeDevice::kTransferSize ? static_cast<uint32_t>(rest) : _CCafeDevice::kTransferSize;
}

}  // namespace

int32_t OpenFilePD(FSClient* client, FSCmdBlock* block, char* path, unsigned int flags, int& handle, FSStat* stat,
                   const void* /*option*/)
{
    if ((flags & OVRA_FS_OPEN_REFUSED) != 0) {
        return FS_STATUS_CANCELLED;
    }
    const char* mode = nullptr;
    switch (flags & OVRA_FS_OPEN_ACCESS_MASK) {
    case OVRA_FS_OPEN_READ:
        mode = "r";
        break;
    case OVRA_FS_OPEN_WRITE:
        mode = "w";
        break;
    case OVRA_FS_OPEN_READ | OVRA_FS_OPEN_WRITE:
        mode = "r+";
        break;
    default:
        return FS_STATUS_ACCESS;
    }

    FSStat local{};
    FSStat* out = stat != nullptr ? stat : &local;
    FSFileHandle file = 0;
    FSStatus status = FS_STATUS_OK;
    if ((flags & OVRA_FS_OPEN_CREATE) != 0) {
        // Whatever the first open gives, open again so that the file exists (emptied without append).
        status = FSOpenFile(client, block, path, mode, &file, FS_ERROR_MASK_ALL);
        if (status == FS_STATUS_OK && file != 0) {
            FSCloseFile(client, block, file, FS_ERROR_MASK_ALL);
        }
        file = 0;
        mode = (flags & OVRA_FS_OPEN_APPEND) != 0 ? "a+" : "w+";
    }
    // The open's status is the file's as it was opened, as a status asked right after would give it.
    status = plat::FsOpenFileWithStat(client, block, path, mode, &file, out, FS_ERROR_MASK_ALL);
    if (status != FS_STATUS_OK) {
        return status;
    }
    handle = file;
    return FS_STATUS_OK;
}

// The host's file system reads and writes ordinary memory: the caller's buffer goes to the platform as
// it is, with no copy through a buffer of the worker's and no cache write-back before a write.
int32_t ReadFileWithOffsetPD(FSClient* client, FSCmdBlock* block, int handle, uint64_t offset, void* buffer,
                             uint64_t size, uint64_t& done)
{
    uint64_t moved = 0;
    while (moved < size) {
        const uint32_t piece = uiPiece(size - moved);
        const int32_t result = FSReadFileWithPos(client, block, static_cast<uint8_t*>(buffer) + moved, piece, 1,
                                                 static_cast<uint32_t>(offset + moved), handle, 0, FS_ERROR_MASK_ALL);
        if (result <= 0) {
            done = 0;
            return result;
        }
        moved += piece;
    }
    done = moved;
    return FS_STATUS_OK;
}

int32_t WriteFileWithOffsetPD(FSClient* client, FSCmdBlock* block, int handle, uint64_t offset, const void* buffer,
                              uint64_t size, uint64_t& done)
{
    uint64_t moved = 0;
    while (moved < size) {
        const uint32_t piece = uiPiece(size - moved);
        const int32_t result = FSWriteFileWithPos(client, block, static_cast<const uint8_t*>(buffer) + moved, piece, 1,
                                                  static_cast<uint32_t>(offset + moved), handle, 0, FS_ERROR_MASK_ALL);
        if (result <= 0) {
            done = 0;
            return result;
        }
        moved += piece;
    }
    done = moved;
    return FS_STATUS_OK;
}

}  // namespace ovra::fs
