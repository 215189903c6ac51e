// Test-only LW2 encoder: bit writer, literal table, code stream and whole packs (the game only decodes).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace testcodec {

// Writes bits most significant first; the last byte is padded with zero bits.
class CLw2BitWriter {
public:
    // The low n bits of value (n up to 32), highest first.
    void PutBits(uint32_t value, uint32_t n);
    // A code: k - 1 one bits and a zero (k chosen so that 2^k - 2 <= code < 2^(k+1) - 2), then
    // code - (2^k - 2) in k bits.
    void PutCode(uint32_t code);
    // A literal (code below 256) or a match: code 256 + distance, then code length - 3.
    void PutMatch(uint32_t distance, uint32_t length);
    // The bytes written so far, the last one padded.
    std::vector<uint8_t> vBytes() const;

private:
    std::vector<uint8_t> m_Bytes;
    uint32_t m_uiBitCount = 0;
};

// Bits of a code: 2k for k as in PutCode.
uint32_t uiLw2CodeBits(uint32_t code);

using Lw2Table = std::array<uint8_t, 256>;

// A table holding every byte value once, the most frequent bytes of the data first.
Lw2Table MakeLw2Table(const std::vector<std::vector<uint8_t>>& data);

// The code stream of data over table (which must hold every byte value of data): literals and
// hash-chained matches, a match taken where it costs fewer bits than its literals.
std::vector<uint8_t> EncodeLw2Stream(const uint8_t* data, size_t size, const Lw2Table& table);

struct SLw2PackEntry {
    std::vector<uint8_t> data;
    bool bCompress = true;  // stored as a code stream; otherwise plainly
};

// A whole pack: 16 zero bytes, the table made from every entry, the directory and the data in entry
// order. A compressed stream that happens to be as long as its data gets one padding byte, so the
// two sizes differ. A pack without entries still holds entry 0's record (offset 272, no entries).
std::vector<uint8_t> BuildLw2Pack(const std::vector<SLw2PackEntry>& entries);

}  // namespace testcodec
