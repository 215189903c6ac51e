// Test-only file under an LW2 pack reader: a block of memory with positioned reads, optionally
// short reads and refused operations, standing where the game file sits.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/file/lw2_source.h"

namespace testcodec {

class CLw2MemorySource final : public ILw2Source {
public:
    explicit CLw2MemorySource(const std::vector<uint8_t>& bytes) : m_Bytes(bytes) {}

    // At most n bytes per read (0: no limit), as a file may deliver less than asked.
    void SetMaxRead(uint32_t n) { m_uiMaxRead = n; }
    // Reads after the first n succeed fail (-1: never).
    void FailReadsAfter(int32_t n) { m_nReadsLeft = n; }
    void FailSeeks(bool fail) { m_bFailSeeks = fail; }
    uint32_t uiGetReadCount() const { return m_uiReads; }

    bool bSeek(uint32_t position) override
    {
        if (m_bFailSeeks) {
            return false;
        }
        m_uiPosition = position;  // like a file, a position past the end is kept
        return true;
    }

    bool bRead(void* buffer, uint32_t size, uint32_t* got) override
    {
        ++m_uiReads;
        if (m_nReadsLeft == 0) {
            return false;
        }
        if (m_nReadsLeft > 0) {
            --m_nReadsLeft;
        }
        const uint64_t left = m_uiPosition < m_Bytes.size() ? m_Bytes.size() - m_uiPosition : 0;
        uint32_t n = size < left ? size : static_cast<uint32_t>(left);
        if (m_uiMaxRead != 0 && n > m_uiMaxRead) {
            n = m_uiMaxRead;
        }
        if (n != 0) {
            std::memcpy(buffer, m_Bytes.data() + m_uiPosition, n);
        }
        m_uiPosition += n;
        if (got != nullptr) {
            *got = n;
        }
        return true;
    }

    uint32_t uiGetSize() const override { return static_cast<uint32_t>(m_Bytes.size()); }

private:
    std::vector<uint8_t> m_Bytes;
    uint32_t m_uiPosition = 0;
    uint32_t m_uiMaxRead = 0;
    int32_t m_nReadsLeft = -1;
    bool m_bFailSeeks = false;
    uint32_t m_uiReads = 0;
};

}  // namespace testcodec
