// The routing header in front of every data datagram of a peer-to-peer datagram socket: a flags
// byte (0x80 sender mask present, 0x40 destination mask present, the low 6 bits the number of mask
// bytes that follow), then the first sender's slot mask and the destination slot mask, big-endian,
// each 1, 2 or 4 bytes wide by the session's slot count. The reader checks a peer's header against
// the session before anything is routed, and the relay decision says whom an owner passes it on to.
#pragma once

#include <cstdint>

constexpr uint8_t NURO_P2P_HEADER_SENDER = 0x80;
constexpr uint8_t NURO_P2P_HEADER_DESTINATION = 0x40;
constexpr uint32_t NURO_P2P_HEADER_MAX = 9;

struct NuroP2pRoutingHeader {
    // 0 where the header has no such mask.
    uint32_t sender;
    uint32_t destination;
    uint32_t length;
};

// 1 byte for up to 8 slots, 2 for up to 16, 4 beyond.
uint32_t _nuroP2pMaskWidth(int32_t slotNum);
// Writes the header (a mask of 0 is left out); its length.
uint32_t _nuroP2pWriteRoutingHeader(uint8_t* out, int32_t slotNum, uint32_t sender, uint32_t destination);
// Reads a peer's header of a datagram of size bytes. False (drop the datagram) when the header runs
// past the bytes, its mask bytes do not match the slot count's width, the sender mask is not exactly
// one slot's bit below the slot count, or the destination mask has bits at or beyond the slot count.
bool _nuroP2pReadRoutingHeader(const uint8_t* data, uint32_t size, int32_t slotNum, NuroP2pRoutingHeader* out);
// The slots an owner at localSlot passes a checked datagram on to: its destination's bits other than
// the local slot's and the first sender's own. 0 at a member that is not the owner.
uint32_t _nuroP2pRelayMask(const NuroP2pRoutingHeader& header, int32_t localSlot, bool bOwner);
