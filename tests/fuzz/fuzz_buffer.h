// The fuzz targets' buffers: a buffer of exactly the length an input asks for, reused from input to
// input, and a pattern repeated over a buffer. A fresh allocation of a few hundred kilobytes for every
// input costs the sanitizer's allocator a mapping of its own and a page fault per page, more than the
// loader under test; a copy through std::vector's range constructor goes through the sanitizer's slow
// byte-wise move, so copies here use memcpy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <sanitizer/asan_interface.h>

namespace fuzz_env {

class CExactBuffer {
public:
    explicit CExactBuffer(uint32_t capacity) : m_pBytes(new uint8_t[size_t{capacity} + 1]), m_uiCapacity(capacity)
    {
        ASAN_POISON_MEMORY_REGION(m_pBytes.get(), size_t{m_uiCapacity} + 1);
    }
    ~CExactBuffer() { ASAN_UNPOISON_MEMORY_REGION(m_pBytes.get(), size_t{m_uiCapacity} + 1); }
    CExactBuffer(const CExactBuffer&) = delete;
    CExactBuffer& operator=(const CExactBuffer&) = delete;

    // The first length bytes (held to the capacity), zeroed. Every byte after them is poisoned, so
    // that the address sanitizer reports a read or a write past the length as it would past an
    // allocation of exactly that length.
    uint8_t* pTake(uint32_t length)
    {
        uint8_t* bytes = pTakeToFill(length);
        std::memset(bytes, 0, length < m_uiCapacity ? length : m_uiCapacity);
        return bytes;
    }

    // The same, but the bytes left as the last input left them: for a caller that writes every one
    // (a megabyte cleared only to be written over costs more than some whole inputs).
    uint8_t* pTakeToFill(uint32_t length)
    {
        length = length < m_uiCapacity ? length : m_uiCapacity;
        ASAN_POISON_MEMORY_REGION(m_pBytes.get(), size_t{m_uiCapacity} + 1);
        ASAN_UNPOISON_MEMORY_REGION(m_pBytes.get(), length);
        return m_pBytes.get();
    }

    // The first length bytes (held to the capacity) holding a copy of data's.
    uint8_t* pTakeCopy(const uint8_t* data, uint32_t length)
    {
        uint8_t* bytes = pTakeToFill(length);
        if (length != 0 && m_uiCapacity != 0) {
            std::memcpy(bytes, data, length < m_uiCapacity ? length : m_uiCapacity);
        }
        return bytes;
    }

private:
    std::unique_ptr<uint8_t[]> m_pBytes;
    uint32_t m_uiCapacity;
};

// Copies size bytes into out, made exactly that long (its storage stays from input to input).
inline void CopyInto(std::vector<uint8_t>& out, const uint8_t* bytes, size_t size)
{
    out.resize(size);
    if (size != 0) {
        std::memcpy(out.data(), bytes, size);
    }
}

// Fills size bytes at out with the pattern repeated from its start; zeros for an empty pattern.
inline void FillRepeated(uint8_t* out, size_t size, const uint8_t* pattern, size_t patternSize)
{
    if (patternSize == 0) {
        std::memset(out, 0, size);
        return;
    }
    size_t filled = patternSize < size ? patternSize : size;
    std::memcpy(out, pattern, filled);
    // Doubling copies: each copies whole repetitions already in place.
    while (filled < size) {
        const size_t step = filled < size - filled ? filled : size - filled;
        std::memcpy(out + filled, out, step);
        filled += step;
    }
}

}  // namespace fuzz_env
