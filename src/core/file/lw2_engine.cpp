// The LW2 decoder: block refills, bit and code reading, and the literal and match steps.
#include "core/file/lw2_engine.h"

#include "core/file/lw2_source.h"

namespace {

// The input block of file decoding, one per thread so that threads decoding at once never share it.
thread_local uint8_t t_abyInputBlock[CLwEngine::kBlockSize];

}  // namespace

void CLwEngine::Reset(ILw2Source* file, const uint8_t* source, uint32_t sourceSize)
{
    m_pFile = file;
    m_pSource = source;
    m_uiSourceRemaining = source == nullptr && file == nullptr ? 0 : sourceSize;
    m_byBitBuffer = 0;
    m_uiBitsLeft = 0;
    m_pBlock = nullptr;
    m_uiBlockRemaining = 0;
}

int32_t CLwEngine::nGetByte()
{
    if (m_uiBlockRemaining == 0) {
        const uint32_t want = m_uiSourceRemaining < kBlockSize ? m_uiSourceRemaining : kBlockSize;
        if (want == 0) {
            return -1;
        }
        if (m_pFile != nullptr) {
            uint32_t got = 0;
            if (!m_pFile->bRead(t_abyInputBlock, want, &got) || got == 0) {
                m_uiSourceRemaining = 0;
                return -1;
            }
            got = got < want ? got : want;
            m_pBlock = t_abyInputBlock;
            m_uiBlockRemaining = got;
        } else {
            m_pBlock = m_pSource;
            m_uiBlockRemaining = want;
            m_pSource += want;
        }
        m_uiSourceRemaining -= m_uiBlockRemaining;
    }
    --m_uiBlockRemaining;
    return *m_pBlock++;
}

int32_t CLwEngine::nGetBit()
{
    if (m_uiBitsLeft == 0) {
        const int32_t byte = nGetByte();
        if (byte < 0) {
            return -1;
        }
        m_byBitBuffer = static_cast<uint8_t>(byte);
        m_uiBitsLeft = 8;
    }
    const int32_t bit = m_byBitBuffer >> 7;
    m_byBitBuffer = static_cast<uint8_t>(m_byBitBuffer << 1);
    --m_uiBitsLeft;
    return bit;
}

int32_t CLwEngine::nGetStream(int32_t n)
{
    if (n < 0 || n > kMaxCodeBits) {
        return -1;
    }
    int32_t value = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t bit = nGetBit();
        if (bit < 0) {
            return -1;
        }
        value = (value << 1) | bit;
    }
    return value;
}

int32_t CLwEngine::nWyleDecode()
{
    int32_t v = 0;
    int32_t k = 0;
    for (;;) {
        const int32_t bit = nGetBit();
        if (bit < 0) {
            return -1;
        }
        v = 2 * v + bit;
        ++k;
        if (bit == 0) {
            break;
        }
        if (k == kMaxCodeBits) {
            return -1;  // the terminating 0 would be past the longest code
        }
    }
    const int32_t w = nGetStream(k);
    return w < 0 ? -1 : v + w;
}

bool CLwEngine::bDecode(const uint8_t* table, uint8_t* output, uint32_t size)
{
    uint32_t produced = 0;
    while (produced < size) {
        const int32_t code = nWyleDecode();
        if (code < 0) {
            return false;
        }
        if (code < 256) {
            output[produced++] = table[code];
            continue;
        }
        const uint32_t distance = static_cast<uint32_t>(code) - 256u;
        if (distance == 0 || distance > produced) {
            return false;
        }
        const int32_t lengthCode = nWyleDecode();
        if (lengthCode < 0) {
            return false;
        }
        const uint32_t length = static_cast<uint32_t>(lengthCode) + 3u;
        if (length > size - produced) {
            return false;
        }
        uint8_t* out = output + produced;
        const uint8_t* from = out - distance;
        for (uint32_t i = 0; i < length; ++i) {
            out[i] = from[i];  // ascending, one byte at a time: the copy may read its own output
        }
        produced += length;
    }
    return true;
}

bool CLwEngine::ReadDecodeMain(ILw2Source* file, uint32_t sourceSize, const uint8_t* table, uint8_t* output,
                               uint32_t size)
{
    if (file == nullptr) {
        return false;
    }
    Reset(file, nullptr, sourceSize);
    return bDecode(table, output, size);
}

bool CLwEngine::ReadDecodeMain(const uint8_t* source, uint32_t sourceSize, const uint8_t* table, uint8_t* output,
                               uint32_t size)
{
    Reset(nullptr, source, sourceSize);
    return bDecode(table, output, size);
}
