// Writers of link files, scenario-format files and word lists.
#include "content_builder/link_file_writer.h"

namespace content_builder {

Bytes BuildLinkFile(const std::vector<Bytes>& links, uint32_t headerWord)
{
    const uint32_t count = static_cast<uint32_t>(links.size());
    Bytes out;
    AppendBe32(out, headerWord);
    AppendBe32(out, count);
    // Offsets count from the file's start, past the two leading words and the table: links of 3
    // and 5 bytes give 20, 23 and 28.
    uint32_t offset = 8 + (count + 1) * 4;
    for (const Bytes& link : links) {
        AppendBe32(out, offset);
        offset += static_cast<uint32_t>(link.size());
    }
    // The end of the last link, so that each link's size is the next offset less its own.
    AppendBe32(out, offset);
    for (const Bytes& link : links) {
        out.insert(out.end(), link.begin(), link.end());
    }
    return out;
}

Bytes BuildScenarioFormatFile(const std::vector<SKindLink>& links, uint32_t headerWord)
{
    std::vector<Bytes> members;
    members.reserve(links.size() + 1);
    Bytes kinds;
    for (const SKindLink& link : links) {
        AppendBe32(kinds, link.uiKind);
    }
    // The kinds go in first, so links[i] becomes link i + 1; an empty list still gives one link of
    // no bytes.
    members.push_back(std::move(kinds));
    for (const SKindLink& link : links) {
        members.push_back(link.data);
    }
    return BuildLinkFile(members, headerWord);
}

// No count is written: the number of words is the byte size over four.
Bytes BuildWordList(const std::vector<uint32_t>& words)
{
    Bytes out;
    out.reserve(words.size() * 4);
    for (uint32_t word : words) {
        AppendBe32(out, word);
    }
    return out;
}

}  // namespace content_builder
