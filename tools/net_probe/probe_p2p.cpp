// quor_net_probe's peer-to-peer commands and the lockstep exchange.
#include "tools/net_probe/probe_p2p.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_vsocket.h"
#include "online/net/nuro_p2p.h"
#include "online/nex/nex_net_port.h"

namespace probe {

namespace {

// Runs the probe's peer-to-peer commands on one shared socket and prints each outcome through the
// hooks of the latest command. The p2p callback appends open, close and lost events to two lists
// kept in step, and the waiting commands run frames while they scan those lists. Startup brings up
// the transport, then the p2p layer, then attaches the probe's session. Open, send, receive, chat,
// close and lockstep use the socket after that, and cleanup undoes the layers in reverse. The
// lockstep run trades one fixed-size packet per step with a peer and folds both into a running
// hash that the two ends must agree on.
constexpr uint32_t kLockstepPacket = 800;

// Kept after the command returns, because the callback prints through it, so the hooks must
// outlive the events.
const SServiceHooks* g_pHooks = nullptr;
NuroP2pSocket g_Socket{};
// Append-only, with g_EventResults at the same indexes; entries are not removed, so saved
// positions stay valid.
std::vector<int32_t> g_Events;
// Per event kind: where the next p2p-await looks from.
std::map<int32_t, size_t> g_AwaitFrom;
std::vector<int32_t> g_EventResults;
// True only while a transport started here is up, so a repeated startup skips it and the cleanup
// ends it once.
bool g_bNetStarted = false;

// With bPlainZero, 0 gives "0" and 31 gives "0x0000001f"; without it they give "00000000" and
// "0000001f", the fixed width used for hashes.
std::string strHex(uint32_t value, bool bPlainZero)
{
    if (bPlainZero && value == 0) {
        return "0";
    }
    char text[16];
    std::snprintf(text, sizeof(text), bPlainZero ? "0x%08x" : "%08x", value);
    return text;
}

int ProbeP2pCallback(int event, int result, const void* data)
{
    const auto* d = static_cast<const NuroP2pEventData*>(data);
    // Events 3 to 7 come from the transport's communicate threads and are not printed.
    if (event == NURO_P2P_EVENT_OPEN || event == NURO_P2P_EVENT_CLOSE || event == NURO_P2P_EVENT_LOST) {
        // Both lists grow together, since nAwaitEvent uses an index found in the first to read the
        // second. They have no lock of their own, so events from other threads must stay out.
        g_Events.push_back(event);
        g_EventResults.push_back(result);
        if (g_pHooks != nullptr) {
            g_pHooks->pfnPrint("event p2p " + std::to_string(event) + " " + strHex(static_cast<uint32_t>(result), true) +
                               " " + strHex(d != nullptr ? d->slotMask : 0, true));
        }
    }
    return 0;
}

// The transport's owner: nothing of the probe's own goes over it.
int32_t ProbeNetCallback(int32_t /*event*/, int32_t /*result*/, const void* /*record*/) { return 0; }

// Waits for one of the events; its result.
int32_t nAwaitEvent(int32_t a, int32_t b, const SServiceHooks& hooks)
{
    // The scan starts at the current end of the list, so an older event of the same kind cannot
    // satisfy this wait.
    size_t e = g_Events.size();
    FramesUntil(hooks.pfnFrame, [&e, a, b] {
        for (; e < g_Events.size(); ++e) {
            if (g_Events[e] == a || g_Events[e] == b) {
                return true;
            }
        }
        return false;
    });
    // The scan returns before advancing e, so e still stands on the matching event and picks its
    // result.
    return g_EventResults[e];
}

// Event 8 since the run began, or no other member left in the session (a star's owner hears of a
// member that went as its leaving, not as a lost socket).
bool bLost(size_t since, NuroSessionHandle* session, int32_t local)
{
    // since is the length of the list when the run began, so a loss recorded in an earlier run
    // does not count.
    for (size_t e = since; e < g_Events.size(); ++e) {
        if (g_Events[e] == NURO_P2P_EVENT_LOST) {
            return true;
        }
    }
    const int32_t slots = nuroSessionGetSlotNum(session);
    for (int32_t slot = 0; slot < slots; ++slot) {
        if (slot != local && nuroSessionMemberIsValid(session, slot)) {
            return false;
        }
    }
    return true;
}

// FNV-1a step in 32-bit wrapping arithmetic. It continues from the hash passed in, so the order in
// which buffers are fed changes the result.
uint32_t Fnv(uint32_t hash, const uint8_t* bytes, size_t size)
{
    for (size_t i = 0; i < size; ++i) {
        hash = (hash ^ bytes[i]) * 16777619u;
    }
    return hash;
}

// Most significant byte first whatever the host's byte order, so 258 becomes 00 00 01 02 and Get32
// reads it back the same.
void Put32(uint8_t* out, uint32_t value)
{
    out[0] = static_cast<uint8_t>(value >> 24);
    out[1] = static_cast<uint8_t>(value >> 16);
    out[2] = static_cast<uint8_t>(value >> 8);
    out[3] = static_cast<uint8_t>(value);
}

uint32_t Get32(const uint8_t* in)
{
    // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or
    // more would shift into the sign bit.
    return static_cast<uint32_t>(in[0]) << 24 | static_cast<uint32_t>(in[1]) << 16 |
           static_cast<uint32_t>(in[2]) << 8 | in[3];
}

// One step's packet of a slot: step, slot, the hash so far, then the body.
std::vector<uint8_t> Packet(uint32_t step, int32_t slot, uint32_t hash)
{
    std::vector<uint8_t> packet(kLockstepPacket);
    Put32(packet.data(), step);
    Put32(packet.data() + 4, static_cast<uint32_t>(slot));
    Put32(packet.data() + 8, hash);
    // The seed depends on step and slot, so the two members' bodies differ while each run repeats
    // the same bytes. Slot 0 counts as 1 to keep its term from vanishing.
    uint32_t x = step * 2654435761u ^ static_cast<uint32_t>(slot + 1) * 40503u;
    for (uint32_t i = 12; i < kLockstepPacket; ++i) {
        x = x * 1103515245u + 12345u;
        // Takes bits 16 to 23, because the low bits of such a generator repeat after short
        // periods.
        packet[i] = static_cast<uint8_t>(x >> 16);
    }
    return packet;
}

// Expects one packet from one peer per step. Returns 0 when all steps matched, or 1 after printing
// why it stopped.
int32_t RunLockstep(uint32_t steps, const SServiceHooks& hooks)
{
    NuroSessionHandle* session = pProbeSessionHandle();
    const int32_t local = nuroSessionGetLocalSlot(session);
    const size_t eventsBefore = g_Events.size();
    // The FNV starting value. Both ends must begin with the same one, as the packets of step 1
    // already carry it.
    uint32_t hash = 2166136261u;
    // The 16 spare bytes leave a message longer than a packet room to show a different count.
    std::vector<uint8_t> received(kLockstepPacket + 16);
    for (uint32_t step = 1; step <= steps; ++step) {
        // Carries the hash as it stood before this step, which is what the peer compares with its
        // own.
        const std::vector<uint8_t> mine = Packet(step, local, hash);
        if (nuroP2pSend(&g_Socket, mine.data(), kLockstepPacket) != static_cast<int32_t>(kLockstepPacket)) {
            hooks.pfnPrint("lockstep lost");
            return 1;
        }
        // The poll beats for the communicate thread, which sends the step: without it the last step
        // would wait for a poll after the run.
        QuickFrame();
        // The other's step is waited for until it comes or the layer reports the other lost: a peer
        // slowed by a loaded host is not lost (a hang is ended by the test's limit on the probe).
        int32_t count = 0;
        uint32_t from = 0;
        while ((count = nuroP2pReceiveFrom(&g_Socket, received.data(), static_cast<uint32_t>(received.size()), &from)) <= 0) {
            // Checked only after a receive brought nothing, so a packet that already arrived is
            // used before the peer's loss ends the run.
            if (count < 0 || bLost(eventsBefore, session, local)) {
                hooks.pfnPrint("lockstep lost");
                return 1;
            }
            QuickFrame();
        }
        // The body itself is not compared. A differing body enters the hash and shows as a
        // mismatch one step later, or after the last step only in the printed hash.
        if (count != static_cast<int32_t>(kLockstepPacket) || Get32(received.data()) != step ||
            Get32(received.data() + 8) != hash) {
            hooks.pfnPrint("lockstep mismatch " + std::to_string(step));
            return 1;
        }
        const int32_t peer = static_cast<int32_t>(Get32(received.data() + 4));
        // The lower slot's packet is hashed first on both ends. With slots 0 and 1, slot 0 feeds
        // its own then the received one, and slot 1 the received one then its own, so both hash
        // the same sequence.
        const bool mineFirst = local < peer;
        hash = Fnv(hash, mineFirst ? mine.data() : received.data(), kLockstepPacket);
        hash = Fnv(hash, mineFirst ? received.data() : mine.data(), kLockstepPacket);
        if (step % 100 == 0) {
            hooks.pfnPrint("lockstep step " + std::to_string(step) + " hash " + strHex(hash, false));
        }
    }
    hooks.pfnPrint("lockstep done " + std::to_string(steps) + " hash " + strHex(hash, false));
    return 0;
}

// Sets bad for an unknown kind or topology but never clears it, so the caller starts it at false;
// the 0 returned then is no result.
int32_t Open(const std::string& kind, const std::string& topology, const SServiceHooks& hooks, bool* bad)
{
    NuroP2pOpenParam param{};
    const bool stream = kind == "stream";
    if ((!stream && kind != "dgram") || (topology != "star" && topology != "mesh" && topology != "full")) {
        *bad = true;
        return 0;
    }
    param.typeFlags = stream ? 0x92 : 0x82;
    param.port = stream ? 3594 : 1000;
    param.sendSize = 1024;
    param.receiveSize = 4096;
    param.workBufferSize = 98304;
    param.options = 3;
    param.topology = topology == "star" ? NURO_P2P_TOPOLOGY_STAR
                     : topology == "mesh" ? NURO_P2P_TOPOLOGY_MESH
                                          : NURO_P2P_TOPOLOGY_FULL;
    param.establishTimeout = 20000;
    const int32_t opened = nuroP2pOpen(&param, &g_Socket);
    // A refused open returns at once instead of waiting for an open event.
    if (opened != 0) {
        return opened;
    }
    // The wait takes two kinds, so the one wanted is passed twice; the event's result becomes the
    // command's code.
    return nAwaitEvent(NURO_P2P_EVENT_OPEN, NURO_P2P_EVENT_OPEN, hooks);
}

}  // namespace

// The p2p layer goes before the transport it runs on, and the transport is ended only if it was
// started here.
void P2pCleanup()
{
    nuroP2pCleanup();
    if (g_bNetStarted) {
        nuroNetInetCleanup();
        g_bNetStarted = false;
    }
}

// Bad words return SERVICE_BAD without a result line. A failing call still returns SERVICE_DONE,
// because its code is what gets printed.
EServiceCommand eRunP2pCommand(const std::string& command, std::istringstream& words, const SServiceHooks& hooks)
{
    g_pHooks = &hooks;
    std::string text;
    if (command == "p2p-startup") {
        long capacity = 0;
        if (!(words >> capacity) || capacity <= 0 || capacity > 64) {
            return SERVICE_BAD;
        }
        int32_t code = 0;
        if (!g_bNetStarted) {
            // Adapter operations that are already registered are kept.
            if (_nuroNetGetAdapterOps() == nullptr) {
                _nuroNetSetAdapterOps(Nuro::pNexNetAdapterOps());
            }
            const NuroNetStartupParam net{&ProbeNetCallback, 8, 17, 0};
            code = nuroNetInetStartup(&net);
            g_bNetStarted = code == 0;
        }
        // Each stage runs only if the one before gave 0, so the printed code is that of the first
        // failure.
        if (code == 0) {
            const NuroP2pStartupParam param{&ProbeP2pCallback, static_cast<int32_t>(capacity), 0};
            code = nuroP2pStartup(&param);
        }
        if (code == 0) {
            code = nuroP2pAttachSession(pProbeSessionHandle());
        }
        hooks.pfnResult("p2p-startup", code);
    } else if (command == "p2p-open") {
        std::string topology;
        if (!(words >> text >> topology)) {
            return SERVICE_BAD;
        }
        bool bad = false;
        const int32_t code = Open(text, topology, hooks, &bad);
        if (bad) {
            return SERVICE_BAD;
        }
        hooks.pfnResult("p2p-open", code);
    } else if (command == "p2p-send") {
        std::string message;
        if (!(words >> text >> message)) {
            return SERVICE_BAD;
        }
        const auto mask = static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 0));
        const int32_t sent = nuroP2pSendTo(&g_Socket, message.data(), static_cast<uint32_t>(message.size()), mask);
        // The error is read before the frame below runs, as calls made there could replace it.
        const int32_t code = sent == static_cast<int32_t>(message.size()) ? 0 : nuroGetLastError();
        // The rest of the game's frame: its poll beats for the communicate threads, which send.
        hooks.pfnFrame();
        hooks.pfnResult("p2p-send", code);
    } else if (command == "p2p-recv") {
        // Without a number of frames it waits for the message that comes; with one, for a message
        // that may rightly never come.
        uint32_t frames = 0;
        if (words >> text) {
            char* end = nullptr;
            frames = static_cast<uint32_t>(std::strtoul(text.c_str(), &end, 10));
            // 0 is refused as a count because it stands for waiting without limit in the loop
            // below.
            if (*end != '\0' || frames == 0) {
                return SERVICE_BAD;
            }
        }
        char buffer[1024];
        uint32_t from = 0;
        // With a count of 30 it tries up to 30 receives, each empty one followed by a frame, then
        // prints none.
        for (uint32_t i = 0; frames == 0 || i < frames; ++i) {
            const int32_t count = nuroP2pReceiveFrom(&g_Socket, buffer, sizeof(buffer), &from);
            if (count > 0) {
                hooks.pfnPrint("p2p-recv " + strHex(from, true) + " " + std::string(buffer, static_cast<size_t>(count)));
                return SERVICE_DONE;
            }
            hooks.pfnFrame();
        }
        hooks.pfnPrint("p2p-recv none");
    } else if (command == "p2p-chat") {
        if (!(words >> text)) {
            return SERVICE_BAD;
        }
        const int32_t local = nuroSessionGetLocalSlot(pProbeSessionHandle());
        // One bit per slot with the own one cleared: local slot 2 gives 0xFFFFFFFB. A slot outside
        // 0 to 31 gives 0, which also avoids an invalid shift.
        const uint32_t others = local >= 0 && local < 32 ? ~(1u << local) : 0;
        const int32_t sent = nuroP2pSendChat(&g_Socket, text.data(), static_cast<uint32_t>(text.size()), others);
        const int32_t code = sent == static_cast<int32_t>(text.size()) ? 0 : nuroGetLastError();
        hooks.pfnFrame();
        hooks.pfnResult("p2p-chat", code);
    } else if (command == "p2p-await") {
        long kind = 0;
        if (!(words >> kind) || kind < NURO_P2P_EVENT_OPEN || kind > NURO_P2P_EVENT_CHAT_RECEIVED) {
            return SERVICE_BAD;
        }
        // Starts at 0 for a kind not awaited before, so events that came before the command count
        // too. The reference holds during the wait because map entries do not move.
        size_t& from = g_AwaitFrom[static_cast<int32_t>(kind)];
        FramesUntil(hooks.pfnFrame, [&from, kind] {
            bool found = false;
            // The increment still runs after a match, leaving from just past it. With events 1, 2,
            // 1, the first wait for 1 ends with from at 1 and the second with 3, so each event is
            // taken once.
            for (; from < g_Events.size() && !found; ++from) {
                found = g_Events[from] == kind;
            }
            return found;
        });
    } else if (command == "p2p-close") {
        int32_t code = nuroP2pClose(&g_Socket);
        // Only an accepted close is followed by an event to wait for; a refused one is printed at
        // once.
        if (code == 0) {
            const int32_t ended = nAwaitEvent(NURO_P2P_EVENT_CLOSE, NURO_P2P_EVENT_OPEN, hooks);
            // Closed before it opened: event 1 with the close's own code is the end asked for.
            code = ended == static_cast<int32_t>(NURO_P2P_ERROR_CLOSED_BEFORE_OPEN) ? 0 : ended;
        }
        hooks.pfnResult("p2p-close", code);
    } else if (command == "lockstep") {
        long steps = 0;
        if (!(words >> steps) || steps <= 0 || steps > 1000000) {
            return SERVICE_BAD;
        }
        if (RunLockstep(static_cast<uint32_t>(steps), hooks) != 0) {
            // _Exit runs no destructors or exit handlers and need not flush stdio, so the line
            // saying why the run stopped is flushed first.
            std::fflush(stdout);
            std::_Exit(1);
        }
    } else {
        return SERVICE_NOT_MINE;
    }
    return SERVICE_DONE;
}

}  // namespace probe
