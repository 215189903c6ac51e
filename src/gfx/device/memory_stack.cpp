// The word stack of variable-sized records.
#include "gfx/device/memory_stack.h"

namespace ovra {

void CMemoryStack::Init(uint32_t* block, uint32_t words)
{
    if (block == nullptr || words == 0) {
        Term();
        return;
    }
    block[0] = 0;
    m_pTop = block;
    m_uiUsed = 1;
    m_uiCapacity = words;
}

void CMemoryStack::Term()
{
    m_pTop = nullptr;
    m_uiUsed = 0;
    m_uiCapacity = 0;
}

void* CMemoryStack::Push(uint32_t bytes)
{
    // Rounds up without adding to bytes, which could wrap near the 32-bit limit; the last 1 is the
    // length word. Push(10) takes 3 + 1 = 4 words.
    const uint64_t words = static_cast<uint64_t>(bytes / 4) + (bytes % 4 != 0 ? 1 : 0) + 1;
    if (m_pTop == nullptr || m_uiUsed + words > m_uiCapacity) {
        return nullptr;
    }
    uint32_t* data = m_pTop + 1;
    // The length word goes after the data, so Pop can step back over a record from its end.
    m_pTop += words;
    *m_pTop = static_cast<uint32_t>(words);
    m_uiUsed += static_cast<uint32_t>(words);
    return data;
}

void* CMemoryStack::Pop()
{
    if (m_pTop == nullptr || *m_pTop == 0) {
        return nullptr;
    }
    const uint32_t words = *m_pTop;
    // The words are not cleared; the next push may overwrite them.
    m_pTop -= words;
    m_uiUsed -= words;
    return m_pTop + 1;
}

void* CMemoryStack::GetStackPointer() const
{
    if (m_pTop == nullptr || *m_pTop == 0) {
        return nullptr;
    }
    return m_pTop - *m_pTop + 1;
}

}  // namespace ovra
