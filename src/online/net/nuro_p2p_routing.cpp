// The datagram routing header: its width by slot count, the writer, the checked reader and the
// owner's relay decision.
#include "online/net/nuro_p2p_routing.h"

namespace {

uint32_t SlotBits(int32_t slotNum)
{
    if (slotNum <= 0) {
        return 0;
    }
    return slotNum >= 32 ? 0xFFFFFFFFu : (1u << slotNum) - 1u;
}

void WriteMask(uint8_t* out, uint32_t width, uint32_t mask)
{
    for (uint32_t i = 0; i < width; ++i) {
        out[i] = static_cast<uint8_t>(mask >> (8 * (width - 1 - i)));
    }
}

uint32_t ReadMask(const uint8_t* in, uint32_t width)
{
    uint32_t mask = 0;
    for (uint32_t i = 0; i < width; ++i) {
        mask = mask << 8 | in[i];
    }
    return mask;
}

}  // namespace

uint32_t _nuroP2pMaskWidth(int32_t slotNum)
{
    if (slotNum <= 8) {
        return 1;
    }
    return slotNum <= 16 ? 2 : 4;
}

uint32_t _nuroP2pWriteRoutingHeader(uint8_t* out, int32_t slotNum, uint32_t sender, uint32_t destination)
{
    const uint32_t width = _nuroP2pMaskWidth(slotNum);
    uint8_t flags = 0;
    uint32_t at = 1;
    if (sender != 0) {
        flags |= NURO_P2P_HEADER_SENDER;
        WriteMask(out + at, width, sender);
        at += width;
    }
    if (destination != 0) {
        flags |= NURO_P2P_HEADER_DESTINATION;
        WriteMask(out + at, width, destination);
        at += width;
    }
    out[0] = static_cast<uint8_t>(flags | (at - 1));
    return at;
}

bool _nuroP2pReadRoutingHeader(const uint8_t* data, uint32_t size, int32_t slotNum, NuroP2pRoutingHeader* out)
{
    if (data == nullptr || out == nullptr || size < 1 || slotNum <= 0 || slotNum > 32) {
        return false;
    }
    const uint32_t width = _nuroP2pMaskWidth(slotNum);
    const uint8_t flags = data[0];
    const bool hasSender = (flags & NURO_P2P_HEADER_SENDER) != 0;
    const bool hasDestination = (flags & NURO_P2P_HEADER_DESTINATION) != 0;
    const uint32_t maskBytes = (hasSender ? width : 0) + (hasDestination ? width : 0);
    if ((flags & 0x3Fu) != maskBytes || 1 + maskBytes > size) {
        return false;
    }
    NuroP2pRoutingHeader header{0, 0, 1 + maskBytes};
    uint32_t at = 1;
    if (hasSender) {
        header.sender = ReadMask(data + at, width);
        at += width;
        const uint32_t s = header.sender;
        if (s == 0 || (s & (s - 1)) != 0 || (s & ~SlotBits(slotNum)) != 0) {
            return false;
        }
    }
    if (hasDestination) {
        header.destination = ReadMask(data + at, width);
        if ((header.destination & ~SlotBits(slotNum)) != 0) {
            return false;
        }
    }
    *out = header;
    return true;
}

uint32_t _nuroP2pRelayMask(const NuroP2pRoutingHeader& header, int32_t localSlot, bool bOwner)
{
    if (!bOwner || localSlot < 0 || localSlot >= 32) {
        return 0;
    }
    return header.destination & ~(1u << localSlot) & ~header.sender;
}
