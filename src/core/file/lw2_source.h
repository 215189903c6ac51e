// The storage under an LW2 pack read from a file: the positioned reads the pack reader needs.
#pragma once
#include <cstdint>

// A readable file the pack reader moves through: the game file class stands behind it, and tests
// put a block of memory there.
class ILw2Source {
public:
    virtual ~ILw2Source() = default;
    // Moves the read position to an absolute offset; false when the file refuses.
    virtual bool bSeek(uint32_t position) = 0;
    // Reads up to size bytes at the read position and advances it; the count read goes through got
    // (fewer at the end of the file). False on a read error.
    virtual bool bRead(void* buffer, uint32_t size, uint32_t* got) = 0;
    // The file's size in bytes.
    virtual uint32_t uiGetSize() const = 0;
};
