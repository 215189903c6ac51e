// The engine's sound containers: a sound-effect bank's header and data blocks wrapped in "WBH_" and
// "WBD_" files, and streams gathered in a "G1L_" stream set (24-byte header, then one big-endian
// offset per stream, the streams after the header on 32-byte boundaries); and a content's containers
// at the numbers the sound tools read.
#pragma once
#include "content_builder/se_bank_content.h"

#include <cstdint>
#include <string>
#include <vector>

namespace content_builder {

// magic is "WBH_" or "WBD_"; the 12 bytes of magic, version "0000" and total size, then the body.
SeBytes WrapSoundBankFile(const char* magic, const SeBytes& body);
SeBytes BuildSoundStreamset(const std::vector<SeBytes>& streams);

// Content tree names of sample bank n's two files and of sample stream set n.
std::string SoundBankHeaderName(uint32_t n);
std::string SoundBankDataName(uint32_t n);
std::string SoundStreamsetName(uint32_t n);

struct SSoundContainer {
    std::string name;
    SeBytes bytes;
};
// Bank 0: the sound-effect bank given; stream set 0: the streams given, in their order. The content
// passes the bank and streams it also carries bare, so that each is encoded once.
std::vector<SSoundContainer> BuildSoundContainers(const SSeBankFiles& bank, const std::vector<SeBytes>& streams);

}  // namespace content_builder
