// The environment of fuzz targets that read their input as one stream: a heap for what the reader
// allocates, and the input copied into a buffer of exactly its length with a byte-array stream over
// it, so that a read past the input is caught.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator.h"
#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_check.h"

namespace fuzz_env {

class CStreamInput {
public:
    static constexpr uint32_t kMaxInput = 1u << 18;
    static constexpr uint32_t kHeapSize = 16u << 20;

    CStreamInput() : m_pMemory(new uint8_t[kHeapSize]) { Check(m_Heap.Init(m_pMemory.get(), kHeapSize, 4, 4, 16)); }

    // Opens stream over a copy of the input; false (nothing opened) for an input above kMaxInput.
    bool bOpen(const uint8_t* data, size_t size, ovra::CByteArrayInputStream& stream)
    {
        if (size > kMaxInput) {
            return false;
        }
        uint8_t* copy = m_Buffer.pTakeToFill(static_cast<uint32_t>(size));
        if (size != 0) {
            std::memcpy(copy, data, size);
        }
        Check(stream.Open(copy, 0, static_cast<uint32_t>(size)));
        return true;
    }

    ovra::CMemoryAllocator& Heap() { return m_Heap; }

private:
    std::unique_ptr<uint8_t[]> m_pMemory;
    ovra::CMemoryAllocator m_Heap;
    CExactBuffer m_Buffer{kMaxInput};
};

}  // namespace fuzz_env
