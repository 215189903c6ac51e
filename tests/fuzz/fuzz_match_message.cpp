// Fuzz target for the reader of the match message: the input is one arrival. The first byte picks the
// sender's slot and the reader's situation (sharing or not, a message already taken, this player's
// slot); the rest is the arrival. A taken arrival was exactly 96 bytes of type 0 from the other slot
// while sharing, and its record holds only usable values (card kinds -1 or in the catalogue, parts
// below 287, brave 0..29,999, a terminated name of at most 16 bytes that ends on a character
// boundary, zeros after it); written out again and read back it gives the same record. A refused
// arrival leaves the output untouched.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/lowlib/sjis_string.h"
#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_check.h"
#include "online/core/online_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using S = SOnlineMatchPlayerInfo;
    constexpr int32_t kCardKinds = 40;
    constexpr uint32_t kMaxInput = 1025;
    if (size == 0) {
        return 0;
    }
    const uint8_t control = data[0];
    const uint32_t length = static_cast<uint32_t>(size - 1 < kMaxInput - 1 ? size - 1 : kMaxInput - 1);
    static fuzz_env::CExactBuffer s_Input{kMaxInput};
    uint8_t* bytes = s_Input.pTakeToFill(length);
    if (length != 0) {
        std::memcpy(bytes, data + 1, length);
    }
    const OnlineProtocol::SParseContext context{(control & 1) == 0, (control & 2) != 0,
                                                (control & 4) != 0 ? 1 : 0, kCardKinds};
    const int32_t slot = static_cast<int32_t>(control >> 3) - 1;

    S out;
    std::memset(out.aby, 0xA5, sizeof(out.aby));
    char why[96];
    if (!OnlineProtocol::bAcceptMatchMessage(bytes, length, slot, context, &out, why, sizeof(why))) {
        for (const uint8_t b : out.aby) {
            fuzz_env::Check(b == 0xA5);
        }
        fuzz_env::Check(std::memchr(why, '\0', sizeof(why)) != nullptr);
        return 0;
    }
    fuzz_env::Check(length == SOnlineSendData::kBytes && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0 && bytes[3] == 0);
    fuzz_env::Check(context.bSharing && !context.bReceived && (slot == 0 || slot == 1) && slot != context.nLocalSlot);
    for (uint32_t i = 0; i < S::kDeckCards; ++i) {
        const int32_t kind = out.nGetAt<S::kDeckCard>(i);
        fuzz_env::Check(kind == -1 || (kind >= 0 && kind < kCardKinds));
    }
    for (uint32_t i = 0; i < 3; ++i) {
        fuzz_env::Check(out.nGetAt<S::kParts>(i) < 287);
    }
    fuzz_env::Check(out.nGet<S::kBrave>() >= 0 && out.nGet<S::kBrave>() <= 29999);
    const char* name = reinterpret_cast<const char*>(out.aby + S::kName.uiOffset);
    const size_t text = strnlen(name, S::kNameBytes);
    fuzz_env::Check(text <= S::kNameText);
    char copy[S::kNameBytes] = {};
    szStrNCpy(copy, name, S::kNameText);
    fuzz_env::Check(std::strlen(copy) == text);
    for (uint32_t i = S::kName.uiOffset + static_cast<uint32_t>(text); i < S::kBytes; ++i) {
        fuzz_env::Check(out.aby[i] == 0);
    }
    // Everything before the name is the arrival's own bytes.
    fuzz_env::Check(std::memcmp(out.aby, bytes + SOnlineSendData::kPayloadOffset, S::kName.uiOffset) == 0);

    SOnlineSendData again;
    OnlineProtocol::MakeSendData(&again, E_ONLINE_SENDDATA_TYPE_MATCH_PLAYER_INFO, out.aby);
    S back;
    fuzz_env::Check(OnlineProtocol::bAcceptMatchMessage(again.aby, SOnlineSendData::kBytes, slot, context, &back, why,
                                                        sizeof(why)));
    fuzz_env::Check(std::memcmp(back.aby, out.aby, S::kBytes) == 0);
    return 0;
}
