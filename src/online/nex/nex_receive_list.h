// The receive list's shared terms: the 58-byte voice prefix, the reasons a received message is
// dropped before it is stored and their counts. The list itself is reached through Nuro::Nex
// (nuro_nex.h): a store from the worker (what the direct stream delivered, or a loopback send), and
// getters that take, or peek that copy, the oldest message matching a module, the header's flags and
// optionally its sender.
#pragma once

#include <cstdint>

#include "online/net/nuro_core.h"
#include "online/nex/nex_header.h"

namespace Nuro {

// Voice data is recognised by its first four bytes, "_VCT"; it is stored behind the header words
// and two zero bytes.
inline constexpr uint32_t kVoicePrefixSize = NuroHeader::kSize + 2;

// Why a message from another console was not stored.
enum class EReceiveDrop : uint32_t {
    // Fewer than 56 bytes, or a total size other than the bytes delivered.
    Short = 0,
    Inconsistent = 1,
    // A module other than the adapter's, the transport's or the session layer's.
    Module = 2,
    // A delivering station that holds no slot, or a header that names another sender.
    Sender = 3,
    // A slot mask with bits at or beyond the gathering's slot count (other than the to-all mask).
    SlotMask = 4,
};
inline constexpr uint32_t kReceiveDropReasonCount = 5;

struct SReceiveDropCounts {
    uint32_t auiCount[kReceiveDropReasonCount]{};

    uint32_t uiOf(EReceiveDrop reason) const { return auiCount[static_cast<uint32_t>(reason)]; }
    uint32_t uiTotal() const
    {
        uint32_t total = 0;
        for (const uint32_t count : auiCount) {
            total += count;
        }
        return total;
    }
};

// What a store did with a message.
enum class EReceiveStore : uint32_t {
    Stored = 0,
    Dropped = 1,
    NoMemory = 2,
};

}  // namespace Nuro

// A gathering message as the module callback receives it (valid during the call): the sender's
// slot and the payload behind the header.
struct NuroNexMatchingMessage {
    int32_t slot;
    const void* data;
    uint32_t size;
};
