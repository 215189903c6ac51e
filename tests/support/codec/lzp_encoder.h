// Test-only LZP encoder: builds archives the game's decoders read (the game itself never encodes).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace testcodec {

struct SLzpEncodeOptions {
    bool bUseRuns = true;         // emit run commands for 4 or more equal bytes
    bool bUseMatches = true;      // emit match commands (distance 1..2,048, length 3..18)
    uint32_t uiMaxLiteral = 63;   // longest literal command (1..63)
    uint32_t uiChainDepth = 64;   // match candidates tried per position
};

// The whole archive: 16-byte header (8 zero bytes, decoded size, archive size, little-endian),
// commands found greedily, and the end command.
std::vector<uint8_t> EncodeLzp(const uint8_t* data, size_t size, const SLzpEncodeOptions& options = {});
inline std::vector<uint8_t> EncodeLzp(const std::vector<uint8_t>& data, const SLzpEncodeOptions& options = {})
{
    return EncodeLzp(data.data(), data.size(), options);
}

// A header for decodeSize followed by the given command bytes, taken as they are: for hand-made and
// broken archives.
std::vector<uint8_t> MakeLzpArchive(uint32_t decodeSize, const std::vector<uint8_t>& commands);

}  // namespace testcodec
