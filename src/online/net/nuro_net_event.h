// The transport's event objects, through which the main thread and a socket's communicate thread
// signal each other: one counted queue for each of the event bits 1, 2, 8, 16 and 32 and one for any
// event, 20 messages each (a message for a full queue is dropped). A set posts to its bit's queue and
// to the any-event queue; a wait takes one any-event message and one message of each bit asked for
// that has one. In a wait's result bit 4 means that nothing asked for was pending, bit 32 that the
// wait failed. The objects live in a socket's work buffer; the socket keeps a pointer to each.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/kernel/os_event.h"

struct NuroNetWorkBuffer;

// Event bits.
enum : uint32_t {
    NURO_NET_EVENT_HEARTBEAT = 1,
    NURO_NET_EVENT_CLOSE = 2,
    NURO_NET_EVENT_NONE = 4,
    NURO_NET_EVENT_SEND = 8,
    NURO_NET_EVENT_RECEIVE = 16,
    NURO_NET_EVENT_FAILED = 32,
};

constexpr uint32_t NURO_NET_EVENT_QUEUE_LENGTH = 20;

struct NuroNetEventObject {
    // Messages of bits 1, 2, 8, 16, 32 and of any event.
    std::atomic<uint32_t> counts[6];
    // Signalled at each set, for a wait without time-out to sleep on (auto-reset).
    plat::SEvent posted;
};

int32_t _nuroNetEventCreate(NuroNetEventObject** event, NuroNetWorkBuffer* work);
int32_t _nuroNetEventDelete(NuroNetEventObject** event);
int32_t _nuroNetEventSet(NuroNetEventObject** event, uint32_t bit);
// Time-out in milliseconds: below 0 waits until an event comes; 0 looks once; above 0 looks every
// 2 milliseconds until the time-out has passed. The bits found go to result; 0 or 0x80280002.
int32_t _nuroNetEventWait(NuroNetEventObject** event, uint32_t* result, uint32_t mask, int64_t timeout);
int32_t _nuroNetEventWaitNonBlock(NuroNetEventObject** event, uint32_t* result, uint32_t mask);
// The waits of each side, returning the bits (32 when the wait fails).
uint32_t _nuroNetEventWaitForMain(NuroNetEventObject** event, int64_t timeout);
uint32_t _nuroNetEventWaitForCommunicate(NuroNetEventObject** event, int64_t timeout);
int32_t _nuroNetEventReset(NuroNetEventObject** event);
int32_t _nuroNetEventResetAll(NuroNetEventObject** event);
int32_t _nuroNetEventSetLastEvent(NuroNetEventObject** event);
int32_t _nuroNetEventIsExistLastEvent(NuroNetEventObject** event);
