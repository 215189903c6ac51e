// Test-only LW2 encoder: bits and codes, a frequency-ordered literal table, greedy matches, packs.
#include "support/codec/lw2_encoder.h"

#include <algorithm>

namespace testcodec {

namespace {

// Turns byte blocks into LW2 code streams and gathers them into one pack. A table ranks the byte
// values by frequency, so common bytes get low codes and low codes take fewer bits. The encoder
// walks the data once, weighs each match from its hash chains against the bits of the literals it
// would replace, and sends the choice through the bit writer. A pack shares one table among its
// entries, so the table has to be made from all of them before the first is encoded.
constexpr uint32_t kHashBits = 16;
constexpr uint32_t kWindow = 1u << 16;
constexpr uint32_t kMinMatch = 3;
constexpr uint32_t kMaxMatch = 1u << 16;
constexpr uint32_t kChainDepth = 32;

uint32_t uiCodeWidth(uint32_t code)
{
    // Finds the k with 2^k <= code + 2 < 2^(k+1). Code 0 gives 1, code 2 gives 2 and code 255
    // gives 8, as 257 lies between 256 and 512. The sum is taken in 64 bits so that a code near
    // the top of the range can't wrap.
    uint32_t k = 1;
    while (k < 31 && (uint64_t{code} + 2) >= (uint64_t{1} << (k + 1))) {
        ++k;
    }
    return k;
}

// Reads three bytes, so callers check that many remain. Different triples may share a hash; the
// match loop compares the bytes themselves, so a collision costs only time.
uint32_t uiHash3(const uint8_t* p)
{
    const uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16;
    return (v * 2654435761u) >> (32 - kHashBits);
}

void PutBe32(std::vector<uint8_t>& out, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    }
}

}  // namespace

void CLw2BitWriter::PutBits(uint32_t value, uint32_t n)
{
    for (uint32_t i = n; i-- > 0;) {
        // A new byte is opened only when a bit is about to go into it, so a stream ending on a
        // byte boundary gets no empty byte behind it.
        if (m_uiBitCount % 8 == 0) {
            m_Bytes.push_back(0);
        }
        if ((value >> i) & 1u) {
            m_Bytes.back() = static_cast<uint8_t>(m_Bytes.back() | (0x80u >> (m_uiBitCount % 8)));
        }
        ++m_uiBitCount;
    }
}

void CLw2BitWriter::PutCode(uint32_t code)
{
    const uint32_t k = uiCodeWidth(code);
    // For code 256, k is 8 and the prefix 254 (11111110); the rest, 2, follows as 00000010.
    const uint32_t prefix = (1u << k) - 2u;  // k - 1 ones and a zero
    PutBits(prefix, k);
    PutBits(code - prefix, k);
}

void CLw2BitWriter::PutMatch(uint32_t distance, uint32_t length)
{
    PutCode(256u + distance);
    PutCode(length - 3u);
}

std::vector<uint8_t> CLw2BitWriter::vBytes() const { return m_Bytes; }

uint32_t uiLw2CodeBits(uint32_t code) { return 2 * uiCodeWidth(code); }

Lw2Table MakeLw2Table(const std::vector<std::vector<uint8_t>>& data)
{
    std::array<uint64_t, 256> counts{};
    for (const auto& d : data) {
        for (uint8_t b : d) {
            ++counts[b];
        }
    }
    Lw2Table table;
    for (uint32_t i = 0; i < 256; ++i) {
        table[i] = static_cast<uint8_t>(i);
    }
    // Stable, so equally frequent bytes stay in value order and the same data gives the same table
    // everywhere.
    std::stable_sort(table.begin(), table.end(), [&](uint8_t a, uint8_t b) { return counts[a] > counts[b]; });
    return table;
}

std::vector<uint8_t> EncodeLw2Stream(const uint8_t* data, size_t size, const Lw2Table& table)
{
    std::array<uint32_t, 256> codeOf{};
    for (uint32_t c = 256; c-- > 0;) {
        codeOf[table[c]] = c;  // the lowest code of each byte value
    }
    std::array<uint32_t, 256> literalBits{};
    for (uint32_t b = 0; b < 256; ++b) {
        literalBits[b] = uiLw2CodeBits(codeOf[b]);
    }

    // head holds the newest position of each hash and prev links a position to the one before it
    // with the same hash; -1 ends a chain.
    std::vector<int32_t> head(size_t{1} << kHashBits, -1);
    std::vector<int32_t> prev(size, -1);
    auto insert = [&](size_t pos) {
        if (size - pos >= 3) {
            const uint32_t h = uiHash3(data + pos);
            prev[pos] = head[h];
            head[h] = static_cast<int32_t>(pos);
        }
    };

    CLw2BitWriter writer;
    size_t pos = 0;
    while (pos < size) {
        uint32_t bestLength = 0;
        uint32_t bestDistance = 0;
        int64_t bestSaving = 0;
        if (size - pos >= kMinMatch) {
            const size_t limit = std::min<size_t>(size - pos, kMaxMatch);
            int32_t candidate = head[uiHash3(data + pos)];
            for (uint32_t depth = 0; candidate >= 0 && depth < kChainDepth; ++depth) {
                const size_t from = static_cast<size_t>(candidate);
                // Chains run from newer to older positions, so all later candidates would be too
                // far as well.
                if (pos - from > kWindow) {
                    break;
                }
                size_t n = 0;
                int64_t literalCost = 0;
                // The source may run past pos into the bytes being matched: a match of distance 1
                // repeats one byte.
                while (n < limit && data[from + n] == data[pos + n]) {
                    literalCost += literalBits[data[pos + n]];
                    ++n;
                }
                if (n >= kMinMatch) {
                    const uint32_t distance = static_cast<uint32_t>(pos - from);
                    // Distance 1 and length 3 cost 16 + 2 = 18 bits. Three literals of 14 bits
                    // each lose to that, 42 to 18, while three of 2 bits stay literals.
                    const int64_t cost = uiLw2CodeBits(256u + distance) + uiLw2CodeBits(static_cast<uint32_t>(n) - 3u);
                    if (literalCost - cost > bestSaving) {
                        bestSaving = literalCost - cost;
                        bestLength = static_cast<uint32_t>(n);
                        bestDistance = distance;
                    }
                }
                if (n == limit) {
                    break;
                }
                candidate = prev[from];
            }
        }
        uint32_t take = 1;
        if (bestLength != 0) {
            writer.PutMatch(bestDistance, bestLength);
            take = bestLength;
        } else {
            writer.PutCode(codeOf[data[pos]]);
        }
        // Positions inside a match are entered too, so later matches can start there. This comes
        // after the search, which therefore can't find pos itself at distance 0.
        for (uint32_t i = 0; i < take; ++i) {
            insert(pos + i);
        }
        pos += take;
    }
    return writer.vBytes();
}

std::vector<uint8_t> BuildLw2Pack(const std::vector<SLw2PackEntry>& entries)
{
    std::vector<std::vector<uint8_t>> all;
    all.reserve(entries.size());
    for (const auto& e : entries) {
        all.push_back(e.data);
    }
    const Lw2Table table = MakeLw2Table(all);

    const size_t records = std::max<size_t>(entries.size(), 1);
    std::vector<uint8_t> pack(272 + 12 * records, 0);
    std::copy(table.begin(), table.end(), pack.begin() + 16);
    PutBe32(pack, 272 + 8, 272);  // without entries, entry 0's record alone says so
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        std::vector<uint8_t> stored = e.bCompress ? EncodeLw2Stream(e.data.data(), e.data.size(), table) : e.data;
        // An empty compressed entry lands here as well: its stream has 0 bytes and is stored as 1.
        if (e.bCompress && stored.size() == e.data.size()) {
            stored.push_back(0);
        }
        PutBe32(pack, 272 + 12 * i, static_cast<uint32_t>(stored.size()));
        PutBe32(pack, 272 + 12 * i + 4, static_cast<uint32_t>(e.data.size()));
        // The pack's size before the append is the offset where this entry's data begins. With two
        // entries the first starts at 272 + 24 = 296.
        PutBe32(pack, 272 + 12 * i + 8, static_cast<uint32_t>(pack.size()));
        pack.insert(pack.end(), stored.begin(), stored.end());
    }
    return pack;
}

}  // namespace testcodec
