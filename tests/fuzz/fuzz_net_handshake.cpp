// Fuzz target for the handshake words peers send: each three input bytes are one message to the
// reader (its sender's connection id, its syn, ack, fin and reserved bits, the sub-state the
// connecting socket is in), with a listening socket and a connecting one open. A sender outside the
// gathering changes nothing and gets no answer; answers go only to members; the table never holds
// more sockets than it has; every accepted socket belongs to a member and has its handshake done.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_net_socket.h"
#include "online/net/nuro_net_handshake.h"
#include "online/net/nuro_net_open.h"
#include "online/net/nuro_net_vsocket.h"

namespace {

bool bMember(uint32_t id) { return id >= 1 && id <= 6; }

bool s_bAnsweredOutsider = false;
int32_t Answer(uint32_t id, const void* /*data*/, int32_t /*size*/, bool /*reliable*/, const uint32_t* /*tcp*/,
               bool /*all*/)
{
    s_bAnsweredOutsider |= !bMember(id);
    return 0;
}

// What the reader may change of a socket object.
struct SLook {
    uint32_t serial;
    uint32_t subState;
    uint32_t lostCode;
    uint32_t peer;
    uint32_t synAcked;
};

std::vector<SLook> Snapshot(const NuroNetContext* context)
{
    std::vector<SLook> out;
    for (int32_t i = 0; i < context->socketCount; ++i) {
        const NuroNetSocketObject& s = context->socketTable[i];
        out.push_back({s.serial.load(), s.subState.load(), s.lostCode.load(), s.peerAddress.words[2],
                       s.stream != nullptr ? s.stream->synAcked.load() : 0u});
    }
    return out;
}

bool bSame(const std::vector<SLook>& a, const std::vector<SLook>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(SLook)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr uint32_t kFlags = NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED | NURO_NET_FLAG_NO_THREAD;
    NuroNetSocketObject* listener = fuzz_net::pSocket(kFlags, true);
    NuroNetSocketObject* client = fuzz_net::pSocket(kFlags);
    NuroNetContext* context = _GetNetContext();
    s_bAnsweredOutsider = false;
    for (size_t at = 0; at + 3 <= size && at < 3 * 256; at += 3) {
        const uint32_t sender = data[at] % 12;
        const uint8_t bits = data[at + 1];
        client->subState.store(data[at + 2] % 7);
        uint8_t message[NURO_NET_HANDSHAKE_HEADER + NURO_NET_HANDSHAKE_PAYLOAD] = {};
        message[3] = sizeof message;
        message[7] = static_cast<uint8_t>(sender);
        for (uint32_t w = 0; w < 4; ++w) {
            message[32 + 4 * w + 3] = (bits >> w) & 1;
        }
        const std::vector<SLook> before = Snapshot(context);
        _netInetCallbackManageFunc(message, sizeof message, &Answer, &bMember);
        if (!bMember(sender)) {
            fuzz_env::Check(bSame(before, Snapshot(context)));
        }
        fuzz_env::Check(!s_bAnsweredOutsider);
        fuzz_env::Check(context->socketsInUse.load() <= static_cast<uint32_t>(context->socketCount));
        fuzz_env::Check(listener->subState.load() == before[_GetNetSocketObjectIndex(listener)].subState);
    }
    // Every accepted socket belongs to a member and has its handshake done; each goes again.
    for (int32_t i = 0; i < context->socketCount; ++i) {
        NuroNetSocketObject* s = &context->socketTable[i];
        if (s->serial.load() == 0 || s->role != NURO_NET_ROLE_ACCEPTED) {
            continue;
        }
        fuzz_env::Check(bMember(s->peerAddress.words[2]) && s->stream != nullptr && s->stream->synAcked.load() == 1);
        const int32_t number = s->virtualSocket;
        _nuroNetInitClientClose(s);
        SocketClose(number);
        _nuroNetLock();
        _nuroNetFreeSocketObject(s);
        _nuroNetUnlock();
    }
    client->stream->synAcked.store(0);
    client->lostCode.store(0);
    return 0;
}
