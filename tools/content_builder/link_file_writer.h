// Writers of the game's container formats: link files and scenario-format files (a link file whose
// first link lists the data kind of every further link), and big-endian word lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace content_builder {

using Bytes = std::vector<uint8_t>;

// Appends value as a big-endian word. (Inline, so the shader packer, which the build runs before
// this library exists, uses them without linking it.)
inline void AppendBe32(Bytes& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value >> 24));
    out.push_back(static_cast<uint8_t>(value >> 16));
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}
// Appends value as a little-endian word.
inline void AppendLe32(Bytes& out, uint32_t value)
{
    for (uint32_t i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}
// Stores value as a big-endian word at out[at..at+3] (which must exist).
inline void PutBe32(Bytes& out, std::size_t at, uint32_t value)
{
    out[at] = static_cast<uint8_t>(value >> 24);
    out[at + 1] = static_cast<uint8_t>(value >> 16);
    out[at + 2] = static_cast<uint8_t>(value >> 8);
    out[at + 3] = static_cast<uint8_t>(value);
}

// A link file: the header word, the link count N, N + 1 absolute offsets, then the links back to back.
Bytes BuildLinkFile(const std::vector<Bytes>& links, uint32_t headerWord = 0);

// One data link of a scenario-format file and the kind it holds.
struct SKindLink {
    uint32_t uiKind;
    Bytes data;
};
// A scenario-format file: link 0 lists the kinds of the links that follow, in their order.
Bytes BuildScenarioFormatFile(const std::vector<SKindLink>& links, uint32_t headerWord = 0);

// Words one after the other, big-endian (the index files of the tuning parameters).
Bytes BuildWordList(const std::vector<uint32_t>& words);

}  // namespace content_builder
