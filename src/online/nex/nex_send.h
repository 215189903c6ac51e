// The send path's records: one queued send (the message with its header, its delivery and route),
// the adapter's own control message (a kind word and its payload), the direct-send block and the
// destination of a gathering message. The enqueueing operations and the worker's serving of them are
// reached through Nuro::Nex and Nuro::NexThread.
#pragma once

#include <cstdint>

#include "online/net/nuro_core.h"
#include "online/nex/nex_header.h"
#include "online/nex/nuro_nex.h"

// The destination of a gathering message: for one member, first is its slot; for a slot set, first
// points to an array of 32-bit slot numbers and second is their count.
struct NuroNexMatchingMessageDestination {
    uintptr_t first;
    uintptr_t second;
};

namespace Nuro {

struct Nex::SendData {
    enum Delivery : uint32_t {
        kUnreliable = 1,
        kReliable = 2,
    };
    enum Route : uint32_t {
        kRouteSlots = 1,
        kRouteOne = 2,
        kRouteAll = 3,
        // What a broadcast with flags bit 0x10 queues; no worker branch serves it.
        kRouteFlaggedBroadcast = 6,
    };

    uint32_t delivery = 0;
    uint32_t route = 0;
    // The destination connection id; the slot mask for route 1.
    uint32_t destination = 0;
    // Header and payload, owned by the record until the worker frees it.
    uint8_t* buffer = nullptr;
    uint32_t size = 0;

    // Builds the message: 0, the no-local-station code, the no-memory code, or the bad-argument code
    // for a negative size, a size beyond what a header can count, or a payload missing.
    int32_t setData(uint32_t destinationId, const void* data, int32_t size, NuroModule module, bool tcp, bool system,
                    uint32_t mask);
    int32_t setSystemData(uint32_t destinationId, const void* data, int32_t size, NuroModule module);
    int32_t setTcpData(uint32_t destinationId, const void* data, int32_t size);
    // Module 40, both flags, no slot mask, and the first four words of tcpHeader at offset 32.
    int32_t setTcpSystemData(uint32_t destinationId, const void* data, int32_t size, const uint32_t* tcpHeader);
    // Rewrites the system flag and the destination (0 when toAll) of a built message.
    void setHeader(uint32_t destinationId, bool system, bool toAll, bool unused);
    void deleteData();
};

struct Nex::SystemData {
    uint32_t kind;
    // Payload size + 4.
    uint32_t size = 0;
    // The kind word, big-endian, then the payload.
    uint8_t* buffer = nullptr;

    explicit SystemData(uint32_t messageKind) : kind(messageKind) {}
    ~SystemData();
    SystemData(const SystemData&) = delete;
    SystemData& operator=(const SystemData&) = delete;
    // 0 or the no-memory code; a previous buffer is freed first.
    int32_t setData(const void* payload, uint32_t payloadSize);
};

// What _nuroNexSendDataDirect hands to the worker.
struct SNexDirectSend {
    uint32_t size;
    uint8_t* data;
    uint16_t port;
};

}  // namespace Nuro

// The C forms of the enqueueing operations (the session layer sends through them with module 60).
int32_t _nuroNexBroadcast(const void* data, int32_t size, int32_t flags, NuroModule module);
int32_t _nuroNexUnicast(const void* data, int32_t size, uint32_t id, int32_t flags, NuroModule module);
int32_t _nuroNexMulticast(const void* data, int32_t size, uint32_t mask, int32_t flags, NuroModule module);
// A gathering message of module 32 (Nuro::Nex::sendMessage): flags & 15 is 1 (to all), 2 (to the
// destination's slot) or 3 (to its slots).
int32_t nuroNexMatchingSendMessage(NuroNexMatchingGathering* gathering, const void* data, uint32_t size,
                                   const NuroNexMatchingMessageDestination* destination, int32_t flags);
// Installs the voice-chat send hook (null removes it); meant to be called before traffic starts.
void _nuroNexSetSendChatFunc(int (*hook)(void* message, int size));
// The installed hook, null when none (the worker's voice-chat send).
int (*_nuroNexGetSendChatFunc())(void*, int);
// Copies size bytes and asks the worker to send them as one raw datagram to port: 0, or the
// not-started, bad-argument, no-memory or request-queue code.
int32_t _nuroNexSendDataDirect(uint16_t port, const void* data, uint32_t size);
