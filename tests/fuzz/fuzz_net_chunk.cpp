// Fuzz target for the chunks peers send: the input is cut into chunks from its start as a receiver
// cuts a stream. Every chunk reported lies inside the input, the form read agrees with the type of
// its first byte, the cut stops only at a first byte that starts no chunk or at a chunk not complete
// yet, and each payload cut out, framed again, cuts back to the same bytes in the shortest form.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_check.h"
#include "online/net/nuro_net_chunk.h"

namespace {

constexpr uint32_t kMaxInput = 1 << 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint32_t length = static_cast<uint32_t>(size < kMaxInput ? size : kMaxInput);
    static fuzz_env::CExactBuffer s_Input{kMaxInput};
    uint8_t* bytes = s_Input.pTakeToFill(length);
    if (length != 0) {
        std::memcpy(bytes, data, length);
    }
    static fuzz_env::CExactBuffer s_Framed{kMaxInput + 4};

    uint32_t offset = 0;
    for (;;) {
        const uint8_t* at = bytes + offset;
        const int32_t left = static_cast<int32_t>(length - offset);
        const int32_t type = _nuroNetGetChunkType(at, left);
        const NuroNetChunkInfo* info = _nuroNetGetChunkInfo(at, left);
        const uint8_t* payload = nullptr;
        uint32_t payloadSize = 0;
        uint32_t consumed = 0;
        const NuroNetChunkCut cut = _nuroNetCutChunk(at, left, &payload, &payloadSize, &consumed);
        if (cut != NURO_NET_CHUNK_CUT_DONE) {
            fuzz_env::Check(info == nullptr);
            fuzz_env::Check((cut == NURO_NET_CHUNK_CUT_BAD) == (left > 0 && type == NURO_NET_CHUNK_INVALID));
            break;
        }
        fuzz_env::Check(info != nullptr && info->type == type);
        fuzz_env::Check(consumed >= info->headerLength && consumed <= static_cast<uint32_t>(left));
        fuzz_env::Check(payload == at + info->headerLength && payloadSize == consumed - info->headerLength);

        // Framed again in the shortest form, the payload cuts back to itself.
        const uint32_t framedSize = _nuroNetCalcChunkSize(payloadSize);
        fuzz_env::Check(framedSize != 0 && framedSize <= consumed);
        uint8_t* framed = s_Framed.pTakeToFill(framedSize);
        fuzz_env::Check(_nuroNetCreateChunk(framed, framedSize, payload, payloadSize) ==
                        static_cast<int32_t>(framedSize));
        const uint8_t* again = nullptr;
        uint32_t againSize = 0;
        uint32_t againConsumed = 0;
        fuzz_env::Check(_nuroNetCutChunk(framed, static_cast<int32_t>(framedSize), &again, &againSize,
                                         &againConsumed) == NURO_NET_CHUNK_CUT_DONE);
        fuzz_env::Check(againConsumed == framedSize && againSize == payloadSize &&
                        (payloadSize == 0 || std::memcmp(again, payload, payloadSize) == 0));
        offset += consumed;
    }
    return 0;
}
