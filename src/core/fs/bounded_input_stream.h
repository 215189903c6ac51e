// A window of another stream: reads and skips stop after a given number of bytes, so that a parser
// handed one piece of a larger file cannot read into what follows it.
#pragma once
#include <cstdint>

#include "core/fs/input_stream.h"

namespace ovra {

class CBoundedInputStream : public IInputStream {
public:
    // The window starts at the inner stream's current position and holds at most limit bytes.
    CBoundedInputStream(IInputStream* inner, uint32_t limit) : m_pInner(inner), m_uiLeft(limit) {}
    // Does not close the inner stream.
    ~CBoundedInputStream() override = default;

    uint32_t Skip(uint32_t n) override
    {
        const uint32_t moved = m_pInner->Skip(n < m_uiLeft ? n : m_uiLeft);
        m_uiLeft -= moved < m_uiLeft ? moved : m_uiLeft;
        return moved;
    }
    uint32_t Read(char* buf, uint32_t offset, uint32_t size) override
    {
        const uint32_t got = m_pInner->Read(buf, offset, size < m_uiLeft ? size : m_uiLeft);
        m_uiLeft -= got < m_uiLeft ? got : m_uiLeft;
        return got;
    }
    uint32_t Read(char* c) override
    {
        if (m_uiLeft == 0 || m_pInner->Read(c) != 1) {
            return 0;
        }
        --m_uiLeft;
        return 1;
    }
    uint64_t ullBytesLeft() override
    {
        const uint64_t inner = m_pInner->ullBytesLeft();
        return inner < m_uiLeft ? inner : m_uiLeft;
    }

private:
    IInputStream* m_pInner;
    uint32_t m_uiLeft;
};

}  // namespace ovra
