// Test-only LZP encoder: greedy runs and hash-chained matches over a 2,048-byte window.
#include "support/codec/lzp_encoder.h"

#include <algorithm>

namespace testcodec {

namespace {

// Builds LZP archives: a 16-byte header, then literal, run and match commands up to a zero byte.
// At each position the encoder measures the run and the best earlier match and takes the longer;
// bytes that suit neither wait and go out as literals before the next command or at the end. The
// header's sizes are filled in last, since the archive's length is known only then.
constexpr uint32_t kMaxDistance = 2048;
constexpr uint32_t kMinMatch = 3;
constexpr uint32_t kMaxMatch = 18;
constexpr uint32_t kMinRun = 4;
constexpr uint32_t kMaxRun = 0x3F * 256 + 255 + 4;  // 16,387
constexpr uint32_t kHashBits = 15;

void PutLe32(std::vector<uint8_t>& out, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

uint32_t uiHash3(const uint8_t* p)
{
    const uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16;
    return (v * 2654435761u) >> (32 - kHashBits);
}

class CLzpEncoder {
public:
    CLzpEncoder(const uint8_t* data, size_t size, const SLzpEncodeOptions& options, std::vector<uint8_t>& out)
        : m_pData(data), m_uiSize(size), m_Options(options), m_Out(out), m_Head(size_t{1} << kHashBits, -1),
          m_Prev(size, -1)
    {
        // A limit of 0 would keep FlushLiterals from advancing, and one above 63 would spill into
        // the bits that mark runs and matches.
        m_Options.uiMaxLiteral = std::clamp<uint32_t>(m_Options.uiMaxLiteral, 1, 63);
    }

    void Encode()
    {
        size_t pos = 0;
        size_t literalStart = 0;
        while (pos < m_uiSize) {
            const uint32_t run = m_Options.bUseRuns ? uiRunAt(pos) : 0;
            uint32_t distance = 0;
            const uint32_t match = m_Options.bUseMatches ? uiMatchAt(pos, &distance) : 0;
            uint32_t take = 1;
            // On a tie the match wins, as it takes two bytes where a run takes three.
            if (run >= kMinRun && run > match) {
                FlushLiterals(literalStart, pos);
                const uint32_t n = run - kMinRun;
                // The top six bits of the length go here, the low eight next. A run of 300 stores
                // 296 (0x128) as 0x41 0x28, then the repeated byte.
                m_Out.push_back(static_cast<uint8_t>(0x40 | (n >> 8)));
                m_Out.push_back(static_cast<uint8_t>(n & 0xFF));
                m_Out.push_back(m_pData[pos]);
                take = run;
            } else if (match >= kMinMatch) {
                FlushLiterals(literalStart, pos);
                const uint32_t d = distance - 1;
                // Length 18 and distance 2,048 become 15 and 2,047, which fill both bytes: 0xFF
                // 0xFF.
                m_Out.push_back(static_cast<uint8_t>(0x80 | ((match - kMinMatch) << 3) | (d >> 8)));
                m_Out.push_back(static_cast<uint8_t>(d & 0xFF));
                take = match;
            }
            for (uint32_t i = 0; i < take; ++i) {
                Insert(pos + i);
            }
            pos += take;
            // A step of 1 is a waiting literal, since runs and matches cover at least 3 bytes;
            // literalStart then stays at the first byte not yet written.
            if (take > 1) {
                literalStart = pos;
            }
        }
        FlushLiterals(literalStart, pos);
        m_Out.push_back(0x00);
    }

private:
    uint32_t uiRunAt(size_t pos) const
    {
        const size_t limit = std::min<size_t>(m_uiSize - pos, kMaxRun);
        size_t n = 1;
        while (n < limit && m_pData[pos + n] == m_pData[pos]) {
            ++n;
        }
        return static_cast<uint32_t>(n);
    }

    // Returns the longest length found, which a hash collision can leave below kMinMatch, so the
    // caller checks it. The distance is set only when the result is not 0.
    uint32_t uiMatchAt(size_t pos, uint32_t* distance) const
    {
        if (m_uiSize - pos < kMinMatch) {
            return 0;
        }
        const size_t limit = std::min<size_t>(m_uiSize - pos, kMaxMatch);
        uint32_t best = 0;
        int32_t candidate = m_Head[uiHash3(m_pData + pos)];
        for (uint32_t depth = 0; candidate >= 0 && depth < m_Options.uiChainDepth; ++depth) {
            const size_t from = static_cast<size_t>(candidate);
            if (pos - from > kMaxDistance) {
                break;
            }
            size_t n = 0;
            while (n < limit && m_pData[from + n] == m_pData[pos + n]) {
                ++n;
            }
            // Only a longer match replaces the best, so among equal lengths the nearest one stays.
            if (n > best) {
                best = static_cast<uint32_t>(n);
                *distance = static_cast<uint32_t>(pos - from);
                if (n == limit) {
                    break;
                }
            }
            candidate = m_Prev[from];
        }
        return best;
    }

    void Insert(size_t pos)
    {
        // The last two positions have no three bytes to hash and are left out of the chains.
        if (m_uiSize - pos >= 3) {
            const uint32_t h = uiHash3(m_pData + pos);
            m_Prev[pos] = m_Head[h];
            m_Head[h] = static_cast<int32_t>(pos);
        }
    }

    // Splits the waiting bytes by the limit: 100 bytes at 63 become commands of 63 and 37. An
    // empty range writes nothing, so no stray zero count can end the stream early.
    void FlushLiterals(size_t from, size_t to)
    {
        while (from < to) {
            const size_t n = std::min<size_t>(to - from, m_Options.uiMaxLiteral);
            m_Out.push_back(static_cast<uint8_t>(n));
            m_Out.insert(m_Out.end(), m_pData + from, m_pData + from + n);
            from += n;
        }
    }

    const uint8_t* m_pData;
    size_t m_uiSize;
    SLzpEncodeOptions m_Options;
    // The caller's buffer, already holding the header; commands are appended behind it.
    std::vector<uint8_t>& m_Out;
    std::vector<int32_t> m_Head;
    std::vector<int32_t> m_Prev;
};

}  // namespace

std::vector<uint8_t> EncodeLzp(const uint8_t* data, size_t size, const SLzpEncodeOptions& options)
{
    std::vector<uint8_t> out(16, 0);
    out.reserve(16 + size + size / 63 + 2);
    CLzpEncoder(data, size, options, out).Encode();
    PutLe32(out, 8, static_cast<uint32_t>(size));
    PutLe32(out, 12, static_cast<uint32_t>(out.size()));
    return out;
}

// Adds no end command and does not compare decodeSize with the commands. The archive size is the
// real one: three command bytes give 19.
std::vector<uint8_t> MakeLzpArchive(uint32_t decodeSize, const std::vector<uint8_t>& commands)
{
    std::vector<uint8_t> out(16 + commands.size(), 0);
    std::copy(commands.begin(), commands.end(), out.begin() + 16);
    PutLe32(out, 8, decodeSize);
    PutLe32(out, 12, static_cast<uint32_t>(out.size()));
    return out;
}

}  // namespace testcodec
