// Fuzz target for the stream a peer sends: the input after its first byte arrives in reads whose
// sizes the first byte seeds, and is cut into receive records as a stream socket's communicate
// thread cuts it, each record's bytes given back at once. Every record lies inside what was
// received, never claims more than the socket can hold, and the records' bytes in order are the
// payloads a plain walk over the chunks finds; the cut ends the stream exactly where the walk meets
// a byte that starts no chunk or a chunk too large to receive.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_net_socket.h"
#include "online/net/nuro_net_chunk.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_open.h"
#include "online/net/nuro_net_stream.h"

namespace {

constexpr uint32_t kMaxInput = 1 << 16;

const uint8_t* s_pInput = nullptr;
uint32_t s_uiLength = 0;
uint32_t s_uiAt = 0;
uint32_t s_uiSplit = 0;

int32_t SplitRead(int32_t /*number*/, void* buffer, uint32_t capacity, uint32_t /*type*/)
{
    if (s_uiAt == s_uiLength) {
        return 0;
    }
    s_uiSplit = s_uiSplit * 1103515245u + 12345u;
    uint32_t n = (s_uiSplit >> 16) % 700 + 1;
    n = n < capacity ? n : capacity;
    n = n < s_uiLength - s_uiAt ? n : s_uiLength - s_uiAt;
    std::memcpy(buffer, s_pInput + s_uiAt, n);
    s_uiAt += n;
    return static_cast<int32_t>(n);
}

uint64_t Largest(const NuroNetInetStream* stream)
{
    return uint64_t{stream->receiveBank.slotCount} * stream->receiveBank.slotSize - NURO_NET_NODE_HEADER;
}

// The payload bytes a plain walk finds in bytes, and whether it met a chunk that ends the stream.
bool bWalk(const uint8_t* bytes, uint32_t length, uint64_t largest, std::vector<uint8_t>* payloads)
{
    uint32_t at = 0;
    while (at < length) {
        const int32_t type = _nuroNetGetChunkType(bytes + at, static_cast<int32_t>(length - at));
        if (type < 0) {
            return true;
        }
        const NuroNetChunkInfo& info = g_NuroNetChunkInfo[type];
        if (length - at < info.headerLength) {
            return false;
        }
        const uint32_t size = info.size(bytes + at);
        if (size > largest) {
            return true;
        }
        const uint32_t arrived = length - at - info.headerLength;
        const uint32_t n = size < arrived ? size : arrived;
        payloads->insert(payloads->end(), bytes + at + info.headerLength, bytes + at + info.headerLength + n);
        at += info.headerLength + n;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const uint32_t length = static_cast<uint32_t>(size - 1 < kMaxInput ? size - 1 : kMaxInput);
    static fuzz_env::CExactBuffer s_Input{kMaxInput};
    uint8_t* bytes = s_Input.pTakeToFill(length);
    if (length != 0) {
        std::memcpy(bytes, data + 1, length);
    }
    NuroNetSocketObject* socket = fuzz_net::pSocket(NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED |
                                                    NURO_NET_FLAG_CHUNK | NURO_NET_FLAG_NO_THREAD);
    NuroNetInetStream* stream = socket->stream;
    _nuroNetSocketBufferClear(&stream->receiveBuffer);
    _nuroNetReceiveStreamPacketDataReset(stream);
    NuroNetReceiveRecord record{};
    while (_nuroNetThreadDataQueueRemoveHead(&stream->receiveRecordQueue, &record) != 0) {
    }
    s_pInput = bytes;
    s_uiLength = length;
    s_uiAt = 0;
    s_uiSplit = data[0];

    std::vector<uint8_t> expected;
    const bool ends = bWalk(bytes, length, Largest(stream), &expected);
    std::vector<uint8_t> cut;
    int32_t result = 0;
    for (uint32_t pass = 0; pass < 4 * kMaxInput && result == 0; ++pass) {
        const uint32_t before = s_uiAt;
        result = _nuroNetRecvStreamEx(socket, &_nuroNetInetStreamPacketRequestSend, &SplitRead);
        const NuroNetSocketBuffer& buffer = stream->receiveBuffer;
        uint8_t* end = nullptr;
        while (_nuroNetThreadDataQueueRemoveHead(&stream->receiveRecordQueue, &record) != 0) {
            fuzz_env::Check(record.data >= buffer.base && record.data + record.size <= buffer.write);
            fuzz_env::Check(record.size <= record.total && record.total <= Largest(stream));
            cut.insert(cut.end(), record.data, record.data + record.size);
            end = record.data + record.size;
        }
        // The owner is done with everything at once.
        fuzz_env::Check(_nuroNetGetStreamReceiveCompleteData(socket, end) == 0);
        if (s_uiAt == before && end == nullptr) {
            break;
        }
    }
    fuzz_env::Check(result == 0 || result == NURO_NET_ERROR_BAD_CHUNK);
    fuzz_env::Check((result == NURO_NET_ERROR_BAD_CHUNK) == ends);
    fuzz_env::Check(cut.size() <= expected.size() && std::memcmp(cut.data(), expected.data(), cut.size()) == 0);
    if (!ends) {
        fuzz_env::Check(cut == expected && s_uiAt == length);
    }
    return 0;
}
