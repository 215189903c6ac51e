// Messages between consoles as a sender builds them for the tests: the 56-byte header's words (the
// defaults name a module-32 message from a peer to this console's slot 0) and the payload behind it.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "online/net/nuro_core.h"

namespace online_support {

constexpr uint32_t kMessageOwn = 0x100;
constexpr uint32_t kMessagePeer = 0x200;

struct SNuroHeaderWords {
    uint32_t module = NURO_MODULE_NEX;
    uint32_t sender = kMessagePeer;
    uint32_t tcp = 0;
    uint32_t system = 0;
    uint32_t mask = 1;
    uint32_t destination = kMessageOwn;
};

inline void PutWord(std::vector<uint8_t>* bytes, size_t offset, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i) {
        (*bytes)[offset + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    }
}

inline std::vector<uint8_t> Message(const SNuroHeaderWords& h, const std::string& payload)
{
    std::vector<uint8_t> bytes(56 + payload.size(), 0);
    PutWord(&bytes, 0, static_cast<uint32_t>(bytes.size()));
    PutWord(&bytes, 4, h.sender);
    PutWord(&bytes, 8, h.destination);
    PutWord(&bytes, 12, h.mask);
    PutWord(&bytes, 16, h.tcp);
    PutWord(&bytes, 20, h.system);
    PutWord(&bytes, 28, h.module);
    if (!payload.empty()) {
        std::memcpy(bytes.data() + 56, payload.data(), payload.size());
    }
    return bytes;
}

}  // namespace online_support
