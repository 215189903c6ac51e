// The engine's sound containers and a content's bank and stream-set files.
#include "content_builder/sound_container_content.h"

#include <cstdio>
#include <cstring>

namespace content_builder {

namespace {

// Lays out three container files in memory and gathers them, each with its content tree name, for
// the sample's bank 0 and stream set 0. The header fields are big-endian words, which PutWord
// writes over bytes already there, so a buffer must reach four bytes past the offset before the
// call. Both builders size the header first, and the stream set's total goes in last, once all its
// streams are appended.
void PutWord(SeBytes* out, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        (*out)[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    }
}

std::string Numbered(const char* pattern, uint32_t n)
{
    char name[64];
    std::snprintf(name, sizeof(name), pattern, n);
    return name;
}

}  // namespace

SeBytes WrapSoundBankFile(const char* magic, const SeBytes& body)
{
    SeBytes out(12);
    std::memcpy(out.data(), magic, 4);
    std::memcpy(out.data() + 4, "0000", 4);
    PutWord(&out, 8, static_cast<uint32_t>(12 + body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

SeBytes BuildSoundStreamset(const std::vector<SeBytes>& streams)
{
    // Rounded up to a multiple of 32: three streams need 24 + 12 = 36 bytes and get 64.
    const uint32_t header = (24 + 4 * static_cast<uint32_t>(streams.size()) + 31u) & ~31u;
    SeBytes out(header, 0);
    std::memcpy(out.data(), "G1L_", 4);
    std::memcpy(out.data() + 4, "0000", 4);
    PutWord(&out, 12, header);
    PutWord(&out, 20, static_cast<uint32_t>(streams.size()));
    for (size_t k = 0; k < streams.size(); ++k) {
        out.resize((out.size() + 31u) & ~size_t{31});
        // Taken after the padding and counted from the file's start: streams of 50 and 10 bytes
        // land at 32 and 96.
        PutWord(&out, 24 + 4 * k, static_cast<uint32_t>(out.size()));
        out.insert(out.end(), streams[k].begin(), streams[k].end());
    }
    PutWord(&out, 8, static_cast<uint32_t>(out.size()));
    return out;
}

std::string SoundBankHeaderName(uint32_t n) { return Numbered("sound\\se\\se_bank_%03u.wbh", n); }
std::string SoundBankDataName(uint32_t n) { return Numbered("sound\\se\\se_bank_%03u.wbd", n); }
std::string SoundStreamsetName(uint32_t n) { return Numbered("sound\\stream\\streamset_%03u.g1l", n); }

std::vector<SSoundContainer> BuildSoundContainers(const SSeBankFiles& bank, const std::vector<SeBytes>& streams)
{
    return {{SoundBankHeaderName(0), WrapSoundBankFile("WBH_", bank.header)},
            {SoundBankDataName(0), WrapSoundBankFile("WBD_", bank.data)},
            {SoundStreamsetName(0), BuildSoundStreamset(streams)}};
}

}  // namespace content_builder
