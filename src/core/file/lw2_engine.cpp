// The LW2 decoder: block refills, the bit buffer, bit and code reading, and the literal and match steps.
#include "core/file/lw2_engine.h"

#include <algorithm>
#include <bit>
#include <cstring>
#if defined(__x86_64__)
#include <cpuid.h>
#include <cstddef>
#endif

#include "core/file/lw2_source.h"

namespace {

// The input block of file decoding, one per thread so that threads decoding at once never share it.
thread_local uint8_t t_abyInputBlock[CLwEngine::kBlockSize];

// The leading one bits of bits.
inline uint32_t uiLeadingOnes(uint64_t bits) { return static_cast<uint32_t>(std::countl_one(bits)); }

inline uint64_t ullLoadBe64(const uint8_t* p)
{
    uint64_t v = 0;
    std::memcpy(&v, p, sizeof(v));
    return __builtin_bswap64(v);
}

inline void Copy8(uint8_t* to, const uint8_t* from) { std::memcpy(to, from, 8); }

// For a match distance below 8, the least multiple of it that is at least 8: once that many bytes
// of the match are written, the match repeats its own output at this distance as well.
constexpr uint32_t kPeriodStep[8] = {0, 8, 8, 9, 8, 10, 12, 14};

}  // namespace

void CLwEngine::Reset(ILw2Source* file, const uint8_t* source, uint32_t sourceSize)
{
    m_pFile = file;
    m_pSource = source;
    m_uiSourceRemaining = source == nullptr && file == nullptr ? 0 : sourceSize;
    m_Bits = SBits{};
}

int32_t CLwEngine::nNextInputByte()
{
    if (m_Bits.uiBlockRemaining == 0) {
        if (m_pFile != nullptr) {
            const uint32_t want = m_uiSourceRemaining < kBlockSize ? m_uiSourceRemaining : kBlockSize;
            if (want == 0) {
                return -1;
            }
            uint32_t got = 0;
            if (!m_pFile->bRead(t_abyInputBlock, want, &got) || got == 0) {
                m_uiSourceRemaining = 0;
                return -1;
            }
            got = got < want ? got : want;
            m_Bits.pBlock = t_abyInputBlock;
            m_Bits.uiBlockRemaining = got;
        } else {
            // Memory hands out the whole rest of the stream in place, as one block.
            if (m_uiSourceRemaining == 0) {
                return -1;
            }
            m_Bits.pBlock = m_pSource;
            m_Bits.uiBlockRemaining = m_uiSourceRemaining;
            m_pSource += m_uiSourceRemaining;
        }
        m_uiSourceRemaining -= m_Bits.uiBlockRemaining;
    }
    --m_Bits.uiBlockRemaining;
    return *m_Bits.pBlock++;
}

void CLwEngine::FillBits()
{
    while (m_Bits.uiCount <= 56) {
        const int32_t byte = nNextInputByte();
        if (byte < 0) {
            return;
        }
        m_Bits.ullBits |= static_cast<uint64_t>(byte) << (56 - m_Bits.uiCount);
        m_Bits.uiCount += 8;
    }
}

int32_t CLwEngine::nGetByte()
{
    // The bit buffer holds the unread bits of the current byte and whole bytes after it: the next
    // of those is the next input byte.
    const uint32_t partial = m_Bits.uiCount & 7u;
    if (m_Bits.uiCount - partial < 8) {
        return nNextInputByte();
    }
    const uint64_t bits = m_Bits.ullBits;
    const int32_t byte = static_cast<int32_t>((bits << partial) >> 56);
    const uint64_t kept = partial != 0 ? bits & (~uint64_t{0} << (64 - partial)) : 0;
    m_Bits.ullBits = kept | ((bits << (partial + 8)) >> partial);
    m_Bits.uiCount -= 8;
    return byte;
}

int32_t CLwEngine::nGetStream(int32_t n)
{
    if (n < 0 || n > kMaxCodeBits) {
        return -1;
    }
    if (n == 0) {
        return 0;
    }
    const uint32_t need = static_cast<uint32_t>(n);
    if (m_Bits.uiCount < need) {
        FillBits();
        if (m_Bits.uiCount < need) {
            m_Bits.ullBits = 0;  // the bits there were are read, and the input is exhausted
            m_Bits.uiCount = 0;
            return -1;
        }
    }
    const int32_t value = static_cast<int32_t>(m_Bits.ullBits >> (64 - need));
    m_Bits.ullBits <<= need;
    m_Bits.uiCount -= need;
    return value;
}

int32_t CLwEngine::nWyleDecode()
{
    if (m_Bits.uiCount < 2 * kMaxCodeBits) {
        FillBits();
    }
    // The bits below the unread ones are 0, so no more ones are counted than there are.
    const uint32_t ones = uiLeadingOnes(m_Bits.ullBits);
    if (ones >= static_cast<uint32_t>(kMaxCodeBits)) {
        // The terminating 0 would be past the longest code.
        m_Bits.ullBits <<= kMaxCodeBits;
        m_Bits.uiCount -= kMaxCodeBits;
        return -1;
    }
    const uint32_t k = ones + 1;
    if (k > m_Bits.uiCount) {
        m_Bits.ullBits = 0;  // the input ends inside the prefix
        m_Bits.uiCount = 0;
        return -1;
    }
    m_Bits.ullBits <<= k;
    m_Bits.uiCount -= k;
    const int32_t w = nGetStream(static_cast<int32_t>(k));
    return w < 0 ? -1 : static_cast<int32_t>((1u << k) - 2u) + w;
}

__attribute__((always_inline)) inline bool CLwEngine::bDecodeBody(const uint8_t* table, uint8_t* output,
                                                                   uint32_t size)
{
    uint8_t* out = output;
    uint8_t* const end = output + size;
    SBits b = m_Bits;

    // The next code into code, the buffer filled first when refill says so; false when the input
    // cannot give one. A code whose bits the buffer holds is taken here; any other goes to
    // nWyleDecode on the decoder's own state.
    auto readCode = [&](uint32_t& code, bool refill) {
        if (refill && b.uiBlockRemaining >= 8) {
            // Whole bytes up to 56 or more bits, in one load and without a branch: the bits past the
            // unread ones are the input's next bits, which the count leaves out.
            b.ullBits |= ullLoadBe64(b.pBlock) >> b.uiCount;
            const uint32_t bytes = (63 - b.uiCount) >> 3;
            b.pBlock += bytes;
            b.uiBlockRemaining -= bytes;
            b.uiCount |= 56;
        }
        const uint32_t k = uiLeadingOnes(b.ullBits) + 1;
        if (k < static_cast<uint32_t>(kMaxCodeBits) && 2 * k <= b.uiCount) {
            const uint32_t w = static_cast<uint32_t>((b.ullBits << k) >> (64 - k));
            code = (1u << k) - 2u + w;
            b.ullBits <<= 2 * k;
            b.uiCount -= 2 * k;
            return true;
        }
        // The general reader keeps the bits past the unread ones 0.
        b.ullBits = b.uiCount == 0 ? 0 : b.ullBits & (~uint64_t{0} << (64 - b.uiCount));
        m_Bits = b;
        const int32_t slow = nWyleDecode();
        b = m_Bits;
        code = static_cast<uint32_t>(slow);
        return slow >= 0;
    };

    // Above 0 while most recent matches were eight bytes long or shorter (each short match counts
    // one up, each longer one down, within the limit).
    constexpr int32_t kShortBiasLimit = 16;
    int32_t nShortBias = 0;
    bool ok = true;
    // The code after the current one is read before the current one's kind is looked at: a literal's
    // next code and a match's length code are read alike, so the chain of bit counts and shifts
    // from one code to the next does not wait for the branch on the kind, whose wrong guesses (a
    // picture's literals and matches follow each other in no pattern) then cost less. The read
    // ahead is made only when its code is needed: always but for a literal that ends the output.
    uint32_t code = 0;
    if (out < end && !readCode(code, true)) {
        ok = false;
        out = end;  // no first code: nothing to decode
    }
    while (out < end) {
        uint32_t next = 0;
        if ((end - out > 1 || code >= 256) && !readCode(next, true)) {
            ok = false;
            break;
        }
        if (code < 256) {
            *out++ = table[code];
            code = next;
            continue;
        }
        uint32_t distance = code - 256u;
        // Neither 0 nor further back than the output's start, in one unsigned test.
        if (distance - 1u >= static_cast<uint32_t>(out - output)) {
            ok = false;
            break;
        }
        // A match's length code is the code read ahead.
        const uint64_t length = uint64_t{next} + 3u;
        const uint64_t room = static_cast<uint64_t>(end - out);
        // As if one byte at a time in ascending order: a match may read its own output. Most
        // matches leave 16 bytes and more of the output after them: one test for that case.
        if (length + 16u > room && length > room) {
            ok = false;
            break;
        }
        uint8_t* const stop = out + length;
        if (length + 16u <= room) {
            // Room past the match for whole groups of eight bytes, the last of which may write up to
            // 7 bytes past it, inside the output, which later steps write again. Each group is read
            // whole before it is written, so the bytes it gives must lie before it. A match of at
            // most eight bytes at a distance of 8 or more, or no longer than its distance, is one
            // group. Most of a picture's matches are such, and one group is quicker for them than
            // the two below (the second read would wait for the first group's write); most of a
            // text's are longer, and a branch on each match's length would go wrong on a third of
            // them. So one group is taken only while the recent matches were mostly short: the
            // count and the test go without a branch of their own.
            const int32_t shortMatch = static_cast<int32_t>(length <= 8);
            const bool bOneGroup =
                ((nShortBias > 0) & (shortMatch != 0) & ((length <= distance) | (distance >= 8))) != 0;
            nShortBias = std::clamp(nShortBias + 2 * shortMatch - 1, -kShortBiasLimit, kShortBiasLimit);
            if (bOneGroup) {
                Copy8(out, out - distance);
            } else {
                // Otherwise two groups and more: a match closer than 8 bytes writes its first eight
                // bytes one at a time, after which its bytes repeat at the least multiple of its
                // distance that is 8 or more.
                if (distance < 8) {
                    for (uint32_t i = 0; i < 8; ++i) {
                        out[i] = out[static_cast<ptrdiff_t>(i) - static_cast<ptrdiff_t>(distance)];
                    }
                    distance = kPeriodStep[distance];
                } else {
                    Copy8(out, out - distance);
                }
                Copy8(out + 8, out + 8 - distance);
                for (uint8_t* group = out + 16; group < stop; group += 8) {
                    Copy8(group, group - distance);
                }
            }
        } else {
            for (; out < stop; ++out) {
                *out = out[-static_cast<ptrdiff_t>(distance)];
            }
        }
        out = stop;
        if (out < end && !readCode(code, true)) {
            ok = false;
            break;
        }
    }
    b.ullBits = b.uiCount == 0 ? 0 : b.ullBits & (~uint64_t{0} << (64 - b.uiCount));
    m_Bits = b;
    return ok;
}

#if defined(__x86_64__)

namespace {

// The leading-zero count is named by the extended processor features (both compilers' feature tests
// know the others).
bool bProcessorHasBitInstructions()
{
    unsigned int eax = 0;
    unsigned int ebx = 0;
    unsigned int ecx = 0;
    unsigned int edx = 0;
    const bool bLzcnt = __get_cpuid(0x80000001u, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_LZCNT) != 0;
    return bLzcnt && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("bmi2");
}

}  // namespace

// The decoding loop is a chain of bit counts and shifts: with the processor's one-step leading-zero
// count and shifts by a register's count (about a tenth quicker), where it has them.
__attribute__((target("avx2,bmi,bmi2,lzcnt"))) bool CLwEngine::bDecodeWide(const uint8_t* table, uint8_t* output,
                                                                         uint32_t size)
{
    return bDecodeBody(table, output, size);
}

bool CLwEngine::bDecodePlain(const uint8_t* table, uint8_t* output, uint32_t size)
{
    return bDecodeBody(table, output, size);
}

bool CLwEngine::bDecode(const uint8_t* table, uint8_t* output, uint32_t size)
{
    static const bool s_bWide = bProcessorHasBitInstructions();
    return s_bWide ? bDecodeWide(table, output, size) : bDecodePlain(table, output, size);
}

#else

bool CLwEngine::bDecodePlain(const uint8_t* table, uint8_t* output, uint32_t size)
{
    return bDecodeBody(table, output, size);
}

bool CLwEngine::bDecode(const uint8_t* table, uint8_t* output, uint32_t size)
{
    return bDecodePlain(table, output, size);
}

#endif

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
