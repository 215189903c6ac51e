// The input-stream interface's default bodies and the stream over a block of memory.
#include "core/fs/input_stream.h"

#include <cstring>

namespace ovra {

// A result below n means the end was reached. With 3 bytes left, Skip(5) makes three good reads
// and a failed fourth, and returns 4.
uint32_t IInputStream::Skip(uint32_t n)
{
    char scratch = 0;
    uint32_t calls = 0;
    while (calls < n) {
        ++calls;
        if (Read(&scratch) == 0) {
            break;  // the failed call is counted
        }
    }
    return calls;
}

// Built on the one-byte Read, so a derived class has to supply only that one. The size test comes
// first, so no byte is taken from the stream once the request is filled.
uint32_t IInputStream::Read(char* buf, uint32_t offset, uint32_t size)
{
    uint32_t stored = 0;
    while (stored < size && Read(buf + offset + stored) != 0) {
        ++stored;
    }
    return stored;
}

bool CByteArrayInputStream::Open(const void* block, uint32_t offset, uint32_t size)
{
    if (block == nullptr) {
        return false;
    }
    // The offset is folded into the pointer, so positions count from 0 at that byte. The block's
    // real length is not known here: offset + size must lie inside it.
    m_pData = static_cast<const uint8_t*>(block) + offset;
    m_uiSize = size;
    m_uiPosition = 0;
    return true;
}

void CByteArrayInputStream::Close()
{
    m_pData = nullptr;
    m_uiSize = 0;
    m_uiPosition = 0;
}

uint32_t CByteArrayInputStream::Skip(uint32_t n)
{
    // Position never exceeds size, so this cannot wrap. At 90 of 100, Skip(20) moves 10.
    const uint32_t left = m_uiSize - m_uiPosition;
    const uint32_t k = n < left ? n : left;
    m_uiPosition += k;
    return k;
}

uint32_t CByteArrayInputStream::Read(char* buf, uint32_t offset, uint32_t size)
{
    const uint32_t left = m_uiSize - m_uiPosition;
    const uint32_t k = size < left ? size : left;
    // A closed stream has no bytes left and so never reaches the copy with its null pointer.
    if (k > 0) {
        std::memcpy(buf + offset, m_pData + m_uiPosition, k);
        m_uiPosition += k;
    }
    return k;
}

uint32_t CByteArrayInputStream::Read(char* c)
{
    if (m_uiPosition >= m_uiSize) {
        return 0;
    }
    *c = static_cast<char>(m_pData[m_uiPosition]);
    ++m_uiPosition;
    return 1;
}

uint32_t CByteArrayInputStream::SkipFromStart(uint32_t offset)
{
    // May also move backwards; the clamp keeps position within size.
    m_uiPosition = offset < m_uiSize ? offset : m_uiSize;
    return m_uiPosition;
}

}  // namespace ovra
