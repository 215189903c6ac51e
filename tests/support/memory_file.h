// A game file kept in memory, for the tests of what reads and writes records through a file.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/file/game_file.h"

namespace testsupport {

// A file kept in memory: writes append, reads take from the front, at most limit bytes per call.
class CMemoryFile : public CFile {
public:
    bool bRead(void* buffer, uint32_t size, uint32_t* bytesRead) const override {
        const uint32_t n = std::min<uint32_t>({size, uiLimit, static_cast<uint32_t>(bytes.size() - uiReadAt)});
        std::memcpy(buffer, bytes.data() + uiReadAt, n);
        uiReadAt += n;
        if (bytesRead != nullptr) {
            *bytesRead = n;
        }
        return true;
    }
    bool bWrite(const void* data, uint32_t size, uint32_t* bytesWritten) const override {
        const uint32_t n = std::min(size, uiLimit);
        const auto* p = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + n);
        if (bytesWritten != nullptr) {
            *bytesWritten = n;
        }
        return true;
    }

    mutable std::vector<uint8_t> bytes;
    mutable uint32_t uiReadAt = 0;
    uint32_t uiLimit = 0xFFFFFFFFu;
};

}  // namespace testsupport
