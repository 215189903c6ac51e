// quor_net_probe's transport commands.
#include "tools/net_probe/probe_net.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <tuple>
#include <vector>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_interface.h"
#include "online/net/nuro_net_poll.h"
#include "online/nex/nuro_nex.h"

namespace probe {

namespace {

// The online manager's socket: a reliable stream cut into chunks, its unit sizes and options.
constexpr uint32_t kStreamType = NURO_NET_FLAG_CHUNK | NURO_NET_TYPE_STREAM;
constexpr uint32_t kSendSize = 1024;
constexpr uint32_t kReceiveSize = 2048;
constexpr uint32_t kOptions = 3;
// The communicate thread's pass every millisecond, not once per frame: a probe moves many messages.
constexpr uint32_t kThreadWaitMs = 1;
constexpr int32_t kSocketCount = 4;
constexpr uint32_t kThreadPriority = 17;
constexpr int32_t kKindData = 1;
constexpr uint32_t kMaxMessage = 16384;
constexpr int32_t kKindChat = 4;

struct SNetProbe {
    bool started = false;
    NuroNetSocket listener{0, 0xFFFF};
    NuroNetSocket connection{0, 0xFFFF};
    // The unreliable datagram socket with its chat channel; the kinds of the datagrams it announced
    // and not yet read, in the order announced; what was read and not yet printed: the sender's slot,
    // the kind (1 data, 4 chat) and the text.
    NuroNetSocket datagram{0, 0xFFFF};
    bool datagramOpened = false;
    std::deque<int32_t> announcedKinds;
    std::vector<std::tuple<int32_t, int32_t, std::string>> datagrams;
    // Set by the events of the connection: opened (0 or the failure), and whether it was accepted.
    bool opened = false;
    int32_t openError = 0;
    bool accepted = false;
    // The messages read since the last net-recv, and the CRC-32 over them.
    uint32_t received = 0;
    uint32_t receivedCrc = 0;
    // Per event kind: how many came, and how many a net-await took.
    std::map<int32_t, uint32_t> counts;
    std::map<int32_t, uint32_t> awaited;
    const SServiceHooks* hooks = nullptr;
};

SNetProbe g_Net;

bool bOpen(const NuroNetSocket& socket) { return socket.serial != 0; }

// CRC-32 (the reflected polynomial 0xEDB88320), continued from crc over the bytes.
uint32_t uiCrc32(uint32_t crc, const uint8_t* bytes, size_t size)
{
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

std::string strHex(uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08" PRIx32, value);
    return text;
}

// Reads every message the connection holds into the count and the checksum.
void Drain()
{
    if (!bOpen(g_Net.connection)) {
        return;
    }
    static std::vector<uint8_t> buffer(kMaxMessage);
    for (;;) {
        const int32_t got = nuroNetReceive(&g_Net.connection, buffer.data(), static_cast<uint32_t>(buffer.size()), kKindData);
        if (got <= 0) {
            return;
        }
        g_Net.receivedCrc = uiCrc32(g_Net.receivedCrc, buffer.data(), static_cast<size_t>(got));
        ++g_Net.received;
    }
}

// Reads the datagrams the socket announced, each as the oldest of its kind, in the order announced.
// Never from the event callback: a read polls the socket, which announces the next datagram from
// within the read, so a read in the callback would finish the later datagram first.
void TakeDatagrams()
{
    while (!g_Net.announcedKinds.empty() && bOpen(g_Net.datagram)) {
        const int32_t kind = g_Net.announcedKinds.front();
        g_Net.announcedKinds.pop_front();
        char buffer[1024];
        NuroNetAddr from{};
        NuroNetPort port{};
        const int32_t got = nuroNetReceiveFrom(&g_Net.datagram, buffer, sizeof(buffer), kind, &from, &port);
        if (got >= 0) {
            g_Net.datagrams.emplace_back(Nuro::Nex::slotFromConnectionId(from.words[2]), kind,
                                         std::string(buffer, static_cast<size_t>(got)));
        }
    }
}

int32_t ProbeNetCallback(int32_t kind, int32_t error, const void* data)
{
    const auto* record = static_cast<const NuroNetEventRecord*>(data);
    ++g_Net.counts[kind];
    // Data sent and received come in hundreds: they are counted, not printed.
    if (kind != NURO_NET_EV_SENDING && kind != NURO_NET_EV_RECEIVED && g_Net.hooks != nullptr) {
        g_Net.hooks->pfnPrint("net event " + std::to_string(kind) + " " + (error == 0 ? "0" : strHex(static_cast<uint32_t>(error))));
    }
    if (record == nullptr) {
        return 0;
    }
    if (kind == NURO_NET_EV_OPEN && nuroNetSocketIsEqual(&record->socket, &g_Net.datagram)) {
        g_Net.datagramOpened = error == 0;
    }
    if (kind == NURO_NET_EV_RECEIVED && nuroNetSocketIsEqual(&record->socket, &g_Net.datagram)) {
        g_Net.announcedKinds.push_back(static_cast<int32_t>(record->extra));
        return 0;
    }
    if (kind == NURO_NET_EV_OPEN && nuroNetSocketIsEqual(&record->socket, &g_Net.connection)) {
        g_Net.opened = true;
        g_Net.openError = error;
        if (error != 0) {
            g_Net.connection = NuroNetSocket{0, 0xFFFF};
        }
    } else if (kind == NURO_NET_EV_ACCEPTED && nuroNetSocketIsEqual(&record->socket, &g_Net.listener) && !bOpen(g_Net.connection)) {
        g_Net.connection = record->accepted;
        g_Net.accepted = true;
    } else if (kind == NURO_NET_EV_CLOSED && nuroNetSocketIsEqual(&record->socket, &g_Net.connection)) {
        g_Net.connection = NuroNetSocket{0, 0xFFFF};
    }
    return 0;
}

NuroNetOpenParam StreamParam(const NuroNetAddr& address, uint32_t port)
{
    NuroNetOpenParam param{};
    param.address = address;
    _nuroNetConvertPortS2K(port, &param.port);
    param.typeFlags = kStreamType;
    param.sendSize = kSendSize;
    param.receiveSize = kReceiveSize;
    param.threadWait = kThreadWaitMs;
    param.options = kOptions;
    return param;
}

bool bNumber(std::istringstream& words, uint32_t max, uint32_t* out)
{
    std::string text;
    if (!(words >> text) || text.empty() || text[0] == '-') {
        return false;
    }
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
    if (*end != '\0' || value > max) {
        return false;
    }
    *out = static_cast<uint32_t>(value);
    return true;
}

// Frames until done() holds, the messages and datagrams that came read after each.
template <typename Done>
void FramesUntilSeen(const SServiceHooks& hooks, Done done)
{
    FramesUntil(hooks.pfnFrame, [&done] {
        Drain();
        TakeDatagrams();
        return done();
    });
}

// Quick polls until the connection holds a message (read into buffer): its size, or -1 when the
// connection ends.
int32_t nNextMessage(std::vector<uint8_t>* buffer)
{
    while (bOpen(g_Net.connection)) {
        const int32_t got = nuroNetReceive(&g_Net.connection, buffer->data(), static_cast<uint32_t>(buffer->size()), kKindData);
        if (got > 0) {
            return got;
        }
        QuickFrame();
    }
    return -1;
}

// Sends one message, polling quickly while the connection's buffers are full; whether it went.
bool bSendQuick(const uint8_t* data, uint32_t size)
{
    while (bOpen(g_Net.connection)) {
        if (nuroNetSend(&g_Net.connection, data, size, kKindData) >= 0) {
            QuickFrame();
            return true;
        }
        QuickFrame();
    }
    return false;
}

// N messages of size pseudo-random bytes (the same on every run), each sent once the connection takes
// it; the checksum over them, or the refusal.
void Send(uint32_t count, uint32_t size, const SServiceHooks& hooks)
{
    std::vector<uint8_t> message(size);
    uint32_t state = 0x2545F491u;
    uint32_t crc = 0;
    for (uint32_t n = 0; n < count; ++n) {
        for (uint8_t& byte : message) {
            state = state * 1664525u + 1013904223u;
            byte = static_cast<uint8_t>(state >> 24);
        }
        if (!bSendQuick(message.data(), size)) {
            hooks.pfnResult("net-send", bOpen(g_Net.connection) ? _nuroGetLastError() : NURO_NET_ERROR_NO_SOCKET);
            return;
        }
        crc = uiCrc32(crc, message.data(), size);
    }
    hooks.pfnPrint("net sent " + std::to_string(count) + " checksum " + strHex(crc));
}

// Sends back each of count messages as it arrives; how many went back.
uint32_t uiEcho(uint32_t count)
{
    static std::vector<uint8_t> buffer(kMaxMessage);
    uint32_t echoed = 0;
    for (int32_t got = 0; echoed < count && (got = nNextMessage(&buffer)) > 0; ++echoed) {
        if (!bSendQuick(buffer.data(), static_cast<uint32_t>(got))) {
            break;
        }
    }
    return echoed;
}

// count round trips of size-byte messages, each sent once the last came back the same; how many
// came back whole.
uint32_t uiPing(uint32_t count, uint32_t size)
{
    std::vector<uint8_t> message(size);
    static std::vector<uint8_t> buffer(kMaxMessage);
    for (uint32_t n = 0; n < count; ++n) {
        for (size_t i = 0; i < message.size(); ++i) {
            message[i] = static_cast<uint8_t>(n * 31u + i);
        }
        if (!bSendQuick(message.data(), size) || nNextMessage(&buffer) != static_cast<int32_t>(size) ||
            !std::equal(message.begin(), message.end(), buffer.begin())) {
            return n;
        }
    }
    return count;
}

}  // namespace

bool bNetStarted() { return g_Net.started; }

EServiceCommand eRunNetCommand(const std::string& command, std::istringstream& words, const SServiceHooks& hooks)
{
    g_Net.hooks = &hooks;
    uint32_t number = 0;
    uint32_t port = 0;
    if (command == "net-startup") {
        const NuroNetStartupParam param{&ProbeNetCallback, kSocketCount, kThreadPriority, 0};
        const int32_t code = nuroNetInetStartup(&param);
        g_Net.started = code == 0;
        hooks.pfnResult("net-startup", code);
    } else if (command == "net-addr") {
        NuroNetAddr address{};
        const int32_t code = _nuroNetInetGetEtherAddr(&address);
        if (code != 0) {
            hooks.pfnResult("net-addr", code);
            return SERVICE_DONE;
        }
        hooks.pfnPrint("net addr slot-bit " + strHex(address.words[1]) + " id " + strHex(address.words[2]) + " mac " +
                       strHex(address.words[4]) + ":" + strHex(address.words[5]));
    } else if (command == "net-listen") {
        if (!bNumber(words, 0x7FFF, &port)) {
            return SERVICE_BAD;
        }
        const NuroNetOpenParam param = StreamParam(g_NuroNetZeroAddr, port);
        hooks.pfnResult("net-listen", nuroNetOpen(&param, &g_Net.listener));
    } else if (command == "net-connect") {
        if (!bNumber(words, 31, &number) || !bNumber(words, 0x7FFF, &port)) {
            return SERVICE_BAD;
        }
        const uint32_t id = Nuro::Nex::connectionIdFromSlot(static_cast<int32_t>(number));
        const NuroNetAddr address{{0, 1u << number, id, 0, 0, 0}};
        const NuroNetOpenParam param = StreamParam(address, port);
        g_Net.opened = false;
        g_Net.accepted = false;
        int32_t code = nuroNetOpen(&param, &g_Net.connection);
        if (code == 0) {
            FramesUntilSeen(hooks, [] { return g_Net.opened; });
            code = g_Net.openError;
        }
        hooks.pfnResult("net-connect", code);
    } else if (command == "net-accept") {
        FramesUntilSeen(hooks, [] { return g_Net.accepted; });
        hooks.pfnResult("net-accept", 0);
    } else if (command == "net-await") {
        if (!bNumber(words, NURO_NET_EV_LOST, &number)) {
            return SERVICE_BAD;
        }
        const int32_t kind = static_cast<int32_t>(number);
        FramesUntilSeen(hooks, [kind] { return g_Net.counts[kind] > g_Net.awaited[kind]; });
        g_Net.awaited[kind] = g_Net.counts[kind];
    } else if (command == "net-send") {
        uint32_t size = 0;
        if (!bNumber(words, 1000000, &number) || !bNumber(words, kMaxMessage, &size) || size == 0) {
            return SERVICE_BAD;
        }
        Send(number, size, hooks);
    } else if (command == "net-recv") {
        if (!bNumber(words, 1000000, &number)) {
            return SERVICE_BAD;
        }
        // Quick polls: the connection holds a couple of messages at a time; a connection that ends
        // ends the wait.
        FramesUntil(&QuickFrame, [number] {
            Drain();
            return g_Net.received >= number || !bOpen(g_Net.connection);
        });
        Drain();
        const bool all = g_Net.received >= number;
        hooks.pfnPrint("net recv " + std::to_string(g_Net.received) + (all ? " ok" : " short") + " checksum " +
                       strHex(g_Net.receivedCrc));
        g_Net.received = 0;
        g_Net.receivedCrc = 0;
    } else if (command == "net-echo" || command == "net-ping") {
        uint32_t size = 0;
        if (!bNumber(words, 1000000, &number) || (command == "net-ping" && (!bNumber(words, kMaxMessage, &size) || size == 0))) {
            return SERVICE_BAD;
        }
        const uint32_t done = command == "net-echo" ? uiEcho(number) : uiPing(number, size);
        hooks.pfnPrint(std::string(command == "net-echo" ? "net echo " : "net ping ") + std::to_string(done) +
                       (done == number ? " ok" : " short"));
    } else if (command == "net-dgram-open") {
        if (!bNumber(words, 0x7FFF, &port)) {
            return SERVICE_BAD;
        }
        NuroNetOpenParam param = StreamParam(g_NuroNetZeroAddr, port);
        param.typeFlags = NURO_NET_TYPE_UNRELIABLE;
        param.options = 0;
        g_Net.datagramOpened = false;
        g_Net.announcedKinds.clear();
        int32_t code = nuroNetOpen(&param, &g_Net.datagram);
        if (code == 0) {
            FramesUntilSeen(hooks, [] { return g_Net.datagramOpened; });
        }
        hooks.pfnResult("net-dgram-open", code);
    } else if (command == "net-dgram") {
        if (!bNumber(words, 31, &number) || !bNumber(words, 0x7FFF, &port)) {
            return SERVICE_BAD;
        }
        std::string text;
        words >> text;
        std::string channel;
        words >> channel;
        if (text.empty() || (!channel.empty() && channel != "chat")) {
            return SERVICE_BAD;
        }
        const NuroNetAddr to{{0, 1u << number, Nuro::Nex::connectionIdFromSlot(static_cast<int32_t>(number)), 0, 0, 0}};
        NuroNetPort toPort{};
        _nuroNetConvertPortS2K(port, &toPort);
        const int32_t sent = nuroNetSendTo(&g_Net.datagram, text.data(), static_cast<uint32_t>(text.size()),
                                           channel.empty() ? kKindData : kKindChat, &to, &toPort);
        hooks.pfnResult("net-dgram", sent == static_cast<int32_t>(text.size()) ? 0 : _nuroGetLastError());
    } else if (command == "net-dgram-recv") {
        FramesUntilSeen(hooks, [] { return !g_Net.datagrams.empty(); });
        const auto [slot, kind, text] = g_Net.datagrams.front();
        g_Net.datagrams.erase(g_Net.datagrams.begin());
        hooks.pfnPrint("net dgram from slot " + std::to_string(slot) + (kind == kKindChat ? " chat " : " data ") + text);
    } else if (command == "net-close") {
        int32_t code = 0;
        for (NuroNetSocket* socket : {&g_Net.connection, &g_Net.listener, &g_Net.datagram}) {
            if (bOpen(*socket)) {
                const int32_t closed = nuroNetClose(socket);
                code = code != 0 ? code : closed;
                *socket = NuroNetSocket{0, 0xFFFF};
            }
        }
        hooks.pfnResult("net-close", code);
    } else if (command == "net-cleanup") {
        g_Net.started = false;
        g_Net.connection = NuroNetSocket{0, 0xFFFF};
        g_Net.listener = NuroNetSocket{0, 0xFFFF};
        g_Net.datagram = NuroNetSocket{0, 0xFFFF};
        hooks.pfnResult("net-cleanup", nuroNetInetCleanup());
    } else {
        return SERVICE_NOT_MINE;
    }
    return SERVICE_DONE;
}

}  // namespace probe
