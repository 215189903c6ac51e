// Fuzz target for the datagrams peers send: the input's first byte picks a chunk or plain unreliable
// socket; the rest is a run of datagrams, each a length byte and that many bytes (as far as the input
// goes), read through the datagram receiver and cut into records, each record's bytes given back at
// once. Every record lies inside the receive buffer's bytes, data and chat records in the order and
// with the bytes a plain walk over the datagrams finds, a datagram whose data length runs past its
// end is dropped and counted, and the cut fails only where the walk meets a chunk that does not lie
// inside its data part.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_net_socket.h"
#include "online/net/nuro_net_chunk.h"
#include "online/net/nuro_net_datagram.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_open.h"

namespace {

constexpr size_t kMaxInput = 1 << 14;

const uint8_t* s_pInput = nullptr;
size_t s_uiLength = 0;
size_t s_uiAt = 0;

int32_t NextDatagram(int32_t /*number*/, void* buffer, uint32_t capacity, NuroNetAddr* from, NuroNetPort* port,
                     uint32_t /*type*/)
{
    if (s_uiAt >= s_uiLength) {
        return 0;
    }
    size_t n = s_pInput[s_uiAt++];
    n = n < s_uiLength - s_uiAt ? n : s_uiLength - s_uiAt;
    // An empty datagram reads as nothing waiting; the run ends there.
    if (n == 0) {
        s_uiAt = s_uiLength;
        return 0;
    }
    const size_t copied = n < capacity ? n : capacity;
    std::memcpy(buffer, s_pInput + s_uiAt, copied);
    s_uiAt += n;
    *from = NuroNetAddr{};
    from->words[2] = 4;
    port->value = 9;
    return static_cast<int32_t>(copied);
}

struct SExpected {
    uint32_t kind;
    std::vector<uint8_t> bytes;
};

// What a plain walk finds: the records of each datagram up to one with a chunk outside its data part
// (then true), and the datagrams dropped.
bool bWalk(const uint8_t* input, size_t length, bool chunk, std::vector<SExpected>* out, uint32_t* dropped)
{
    size_t at = 0;
    while (at < length) {
        size_t n = input[at++];
        n = n < length - at ? n : length - at;
        if (n == 0) {
            return false;
        }
        const uint8_t* d = input + at;
        at += n;
        const size_t dataLength = n >= 2 ? (size_t{d[0]} << 8 | d[1]) : SIZE_MAX;
        if (n < 2 || dataLength > n - 2) {
            ++*dropped;
            continue;
        }
        const uint8_t* data = d + 2;
        size_t left = dataLength;
        while (left > 0) {
            if (!chunk) {
                out->push_back({NURO_NET_KIND_DATA, std::vector<uint8_t>(data, data + left)});
                data += left;
                break;
            }
            const NuroNetChunkInfo* info = _nuroNetGetChunkInfo(data, static_cast<int32_t>(left));
            if (info == nullptr) {
                return true;
            }
            const uint32_t size = info->size(data);
            if (size != 0) {
                out->push_back({NURO_NET_KIND_DATA,
                                std::vector<uint8_t>(data + info->headerLength, data + info->headerLength + size)});
            }
            data += info->headerLength + size;
            left -= info->headerLength + size;
        }
        const size_t chat = n - 2 - dataLength;
        if (chat > 0) {
            out->push_back({NURO_NET_KIND_CHAT, std::vector<uint8_t>(data, data + chat)});
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const bool chunk = (data[0] & 1) != 0;
    NuroNetSocketObject* socket =
        fuzz_net::pSocket(NURO_NET_TYPE_UNRELIABLE | (chunk ? NURO_NET_FLAG_CHUNK : 0u));
    NuroNetInetStream* stream = socket->stream;
    _nuroNetSocketBufferClear(&stream->receiveBuffer);
    _nuroNetReceiveDatagramPacketDataReset(stream);
    stream->dgramDropped = 0;
    NuroNetReceiveRecord record{};
    while (_nuroNetThreadDataQueueRemoveHead(&stream->receiveRecordQueue, &record) != 0) {
    }
    // The input is copied so that reads past it are caught.
    std::vector<uint8_t> input(data + 1, data + (size - 1 < kMaxInput ? size : kMaxInput + 1));
    s_pInput = input.data();
    s_uiLength = input.size();
    s_uiAt = 0;

    std::vector<SExpected> expected;
    uint32_t dropped = 0;
    const bool fails = bWalk(input.data(), input.size(), chunk, &expected, &dropped);
    std::vector<SExpected> cut;
    int32_t result = 0;
    for (size_t pass = 0; pass < 4 * kMaxInput && result == 0; ++pass) {
        const size_t before = s_uiAt;
        // A kept position is cut on at the next pass even when nothing more is read.
        const bool resuming = stream->dgramValid != 0;
        result = _nuroNetRecvDatagramEx(socket, &_nuroNetInetDatagramPacketRequestSend, &NextDatagram);
        const NuroNetSocketBuffer& buffer = stream->receiveBuffer;
        bool any = false;
        while (_nuroNetThreadDataQueueRemoveHead(&stream->receiveRecordQueue, &record) != 0) {
            fuzz_env::Check(record.data >= buffer.base && record.data + record.size <= buffer.write);
            fuzz_env::Check(record.size == record.total && record.size > 0);
            fuzz_env::Check(record.kind == NURO_NET_KIND_DATA || record.kind == NURO_NET_KIND_CHAT);
            cut.push_back({record.kind, std::vector<uint8_t>(record.data, record.data + record.size)});
            any = true;
        }
        // The owner is done with every byte at once; a saved position keeps its bytes.
        if (stream->dgramValid == 0) {
            _nuroNetSocketBufferClear(&stream->receiveBuffer);
        }
        if (s_uiAt == before && !any && !resuming) {
            break;
        }
    }
    fuzz_env::Check(result == 0 || result == NURO_NET_ERROR_BAD_CHUNK);
    fuzz_env::Check((result == NURO_NET_ERROR_BAD_CHUNK) == fails);
    fuzz_env::Check(cut.size() <= expected.size());
    for (size_t i = 0; i < cut.size(); ++i) {
        fuzz_env::Check(cut[i].kind == expected[i].kind && cut[i].bytes == expected[i].bytes);
    }
    if (!fails) {
        fuzz_env::Check(cut.size() == expected.size() && stream->dgramDropped == dropped);
    }
    return 0;
}
