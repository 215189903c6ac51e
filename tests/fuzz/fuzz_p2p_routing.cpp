// Fuzz target for the routing header of peer-to-peer datagrams and the owner's relay decision: the
// first three input bytes are the session's slot count, the local slot and whether the local member
// owns the session; the rest is one datagram from a peer. A header that is taken fits inside the
// datagram and the session (one sender bit, destinations below the slot count); the relay never goes
// back to the sender or to the owner itself and never beyond the destination; every passed-on
// header reads back as written.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "online/net/nuro_p2p_routing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using fuzz_env::Check;
    if (size < 3) {
        return 0;
    }
    const int32_t slotNum = data[0] % 32 + 1;
    const int32_t local = data[1] % slotNum;
    const bool owner = (data[2] & 1) != 0;
    const uint8_t* datagram = data + 3;
    const auto length = static_cast<uint32_t>(size - 3);
    const uint32_t slotBits = slotNum >= 32 ? 0xFFFFFFFFu : (1u << slotNum) - 1u;

    NuroP2pRoutingHeader header{};
    if (!_nuroP2pReadRoutingHeader(datagram, length, slotNum, &header)) {
        return 0;
    }
    const uint32_t width = _nuroP2pMaskWidth(slotNum);
    Check(header.length >= 1 && header.length <= length && header.length <= NURO_P2P_HEADER_MAX);
    Check((header.length - 1) % width == 0);
    Check(header.sender == 0 || ((header.sender & (header.sender - 1)) == 0 && (header.sender & ~slotBits) == 0));
    Check((header.destination & ~slotBits) == 0);

    const uint32_t relay = _nuroP2pRelayMask(header, local, owner);
    Check(owner || relay == 0);
    Check((relay & ~header.destination) == 0);
    Check((relay & (1u << local)) == 0);
    Check((relay & header.sender) == 0);

    for (int32_t slot = 0; slot < slotNum; ++slot) {
        if ((relay & (1u << slot)) == 0) {
            continue;
        }
        uint8_t rewritten[NURO_P2P_HEADER_MAX];
        const uint32_t n = _nuroP2pWriteRoutingHeader(rewritten, slotNum, header.sender, 1u << slot);
        NuroP2pRoutingHeader back{};
        Check(_nuroP2pReadRoutingHeader(rewritten, n, slotNum, &back));
        Check(back.sender == header.sender && back.destination == (1u << slot) && back.length == n);
    }
    return 0;
}
