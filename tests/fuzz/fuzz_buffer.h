// The fuzz targets' buffers: a buffer of exactly the length an input asks for, reused from input to
// input, blocks of a heap kept from input to input, and a pattern repeated over a buffer. A fresh allocation of a few hundred kilobytes for every
// input costs the sanitizer's allocator a mapping of its own and a page fault per page, more than the
// loader under test; a copy through std::vector's range constructor goes through the sanitizer's slow
// byte-wise move, so copies here use memcpy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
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

// A heap whose blocks, given back, are kept for the next request of the same size and alignment (an
// input's open asks for the same few blocks as the last input's). Each block is allocated at exactly
// its size, so that the sanitizer reports a read or a write past it; a kept block is poisoned until it
// is handed out again, so that a use after it was given back is reported as well.
class CKeptBlocks {
public:
    void* pAlloc(uint32_t size, uint32_t alignment)
    {
        for (SBlock& b : m_Blocks) {
            if (!b.bInUse && b.uiSize == size && b.uiAlignment == alignment) {
                b.bInUse = true;
                m_ullKept -= b.uiSize;
                ASAN_UNPOISON_MEMORY_REGION(b.pMemory, b.uiSize);
                return b.pMemory;
            }
        }
        void* memory = nullptr;
        const size_t align = alignment < sizeof(void*) ? sizeof(void*) : alignment;
        if (posix_memalign(&memory, align, size == 0 ? 1 : size) != 0) {
            return nullptr;
        }
        m_Blocks.push_back(SBlock{memory, size, alignment, true});
        return memory;
    }
    void Free(void* memory)
    {
        for (SBlock& b : m_Blocks) {
            if (b.pMemory == memory && b.bInUse) {
                b.bInUse = false;
                ASAN_POISON_MEMORY_REGION(b.pMemory, b.uiSize);
                m_ullKept += b.uiSize;
                Trim(memory);
                return;
            }
        }
        std::abort();  // not a block of this heap, or given back twice
    }

private:
    struct SBlock {
        void* pMemory;
        uint32_t uiSize;
        uint32_t uiAlignment;
        bool bInUse;
    };
    // Inputs ask for blocks of sizes of their own (a picture's): beyond this many kept bytes, kept
    // blocks other than the one just given back are freed, the oldest first.
    static constexpr uint64_t kKeptBytes = 64ull << 20;

    void Trim(const void* latest)
    {
        for (size_t k = 0; k < m_Blocks.size() && m_ullKept > kKeptBytes;) {
            SBlock& b = m_Blocks[k];
            if (b.bInUse || b.pMemory == latest) {
                ++k;
                continue;
            }
            ASAN_UNPOISON_MEMORY_REGION(b.pMemory, b.uiSize);
            std::free(b.pMemory);
            m_ullKept -= b.uiSize;
            m_Blocks.erase(m_Blocks.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }

    std::vector<SBlock> m_Blocks;
    uint64_t m_ullKept = 0;  // bytes of the blocks kept, not in use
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
