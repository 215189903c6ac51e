// The game-server stand-in's data files (rankings, data store): written whole through a temporary
// file and a rename, read whole within a bound, and begun by a header {magic u32, version u32, a
// counter u64, a record count u32} read with the checked reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/kernel/os_byte_cursor.h"

namespace plat::gameserver {

// Writes bytes to path whole: into a temporary file beside it, then renamed over it.
bool bWriteFileWhole(const std::string& path, const std::vector<uint8_t>& bytes);
// Reads a whole file of at most maxSize bytes; false when missing (*missing true) or unreadable.
bool bReadFileWhole(const std::string& path, size_t maxSize, std::vector<uint8_t>* out, bool* missing);

enum EDataFile : int32_t {
    // No file (or no data folder): an empty store.
    DATA_FILE_NONE,
    DATA_FILE_READ,
    // The file is there but cannot be read whole (error says so).
    DATA_FILE_FAILED,
};
// Reads the data file of the kind what ("ranking") at path (empty: none).
EDataFile eReadDataFile(const std::string& path, size_t maxSize, const char* what, std::vector<uint8_t>* bytes,
                        std::string* error);
// The one line that refuses a damaged file.
std::string strDamagedDataFile(const char* what, const std::string& path);

bool bWriteDataHeader(CByteWriter& w, uint32_t magic, uint32_t version, uint64_t counter, uint32_t count);
// False for another magic or version, or a count beyond maxCount.
bool bReadDataHeader(CByteReader& r, uint32_t magic, uint32_t version, uint64_t* counter, uint32_t* count,
                     uint32_t maxCount);

}  // namespace plat::gameserver
