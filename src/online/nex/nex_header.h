// The 56-byte header in front of every message between the consoles of a gathering: eight big-endian
// words, the transport's handshake words and reserved space; the payload follows at offset 56. Voice
// data travels without it and receives a 58-byte prefix of the same layout where it arrives.
#pragma once

#include <cstdint>

#include "core/lowlib/raw_field.h"

namespace Nuro {

inline constexpr SRawField kHeaderTotalSize = RawU32(0);
inline constexpr SRawField kHeaderSenderId = RawU32(4);
inline constexpr SRawField kHeaderDestinationId = RawU32(8);
inline constexpr SRawField kHeaderSlotMask = RawU32(12);
inline constexpr SRawField kHeaderTcpFlag = RawU32(16);
inline constexpr SRawField kHeaderSystemFlag = RawU32(20);
inline constexpr SRawField kHeaderModule = RawU32(28);
inline constexpr SRawArray kHeaderTcpWords = RawArray(RawU32(32), 4);

struct NuroHeader : TRawRecord<56> {
    static constexpr uint32_t kSize = 56;
    // The destination id of a message to every member, and its slot mask.
    static constexpr uint32_t kDestinationAll = 255;
    static constexpr uint32_t kSlotMaskAll = 0xFFFFFFFFu;
    // The module that stands for voice-chat data on the sending side; it never reaches the wire.
    static constexpr uint32_t kModuleVoice = 153;
    static constexpr uint32_t kTcpWordCount = 4;

    uint32_t uiTotalSize() const { return uiGet<kHeaderTotalSize>(); }
    uint32_t uiSenderId() const { return uiGet<kHeaderSenderId>(); }
    uint32_t uiDestinationId() const { return uiGet<kHeaderDestinationId>(); }
    uint32_t uiSlotMask() const { return uiGet<kHeaderSlotMask>(); }
    uint32_t uiTcpFlag() const { return uiGet<kHeaderTcpFlag>(); }
    uint32_t uiSystemFlag() const { return uiGet<kHeaderSystemFlag>(); }
    uint32_t uiModule() const { return uiGet<kHeaderModule>(); }
    uint32_t uiTcpWord(uint32_t index) const { return uiGetAt<kHeaderTcpWords>(index); }
};
static_assert(sizeof(NuroHeader) == 56);

// One word of the header at the start of message (at least 56 bytes).
inline uint32_t uiHeaderWord(const uint8_t* message, SRawField field)
{
    return static_cast<uint32_t>(nGetRawField(message, field));
}
inline void SetHeaderWord(uint8_t* message, SRawField field, uint32_t value)
{
    SetRawField(message, field, static_cast<int32_t>(value));
}

}  // namespace Nuro
