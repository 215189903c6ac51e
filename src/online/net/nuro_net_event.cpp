// The transport's event objects over counted queues.
#include "online/net/nuro_net_event.h"

#include <new>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net_buffer.h"
#include "online/net/nuro_net_clock.h"
#include "online/net/nuro_net_errors.h"

namespace {

// Index of the any-event counter in counts, right behind the five bit counters 0 to 4.
constexpr uint32_t kAnyQueue = 5;
// The position of a bit here is the index of its counter, so the order must match counts in the
// event object. Bit 4 has no entry because it is a wait's answer and never a message.
constexpr uint32_t kBits[5] = {NURO_NET_EVENT_HEARTBEAT, NURO_NET_EVENT_CLOSE, NURO_NET_EVENT_SEND,
                               NURO_NET_EVENT_RECEIVE, NURO_NET_EVENT_FAILED};
constexpr uint32_t kPollMs = 2;

// A failed exchange reloads value, so the limit is tested again before each try and racing posters
// cannot push the count past 20. The release order pairs with the acquire in bTake: what a thread
// wrote before its post is visible to the thread that takes the message.
bool bPost(std::atomic<uint32_t>& count)
{
    uint32_t value = count.load(std::memory_order_relaxed);
    while (value < NURO_NET_EVENT_QUEUE_LENGTH) {
        if (count.compare_exchange_weak(value, value + 1, std::memory_order_release, std::memory_order_relaxed)) {
            return true;
        }
    }
    return false;
}

// Counterpart of bPost: the count is tested again after each failed exchange, so two takers cannot
// both get the last message or bring the count below zero.
bool bTake(std::atomic<uint32_t>& count)
{
    uint32_t value = count.load(std::memory_order_acquire);
    while (value > 0) {
        if (count.compare_exchange_weak(value, value - 1, std::memory_order_acquire, std::memory_order_acquire)) {
            return true;
        }
    }
    return false;
}

// One any-event message taken: one message of each bit of mask that has one. The bits taken.
uint32_t TakeBits(NuroNetEventObject* object, uint32_t mask)
{
    uint32_t result = 0;
    // The mask is tested first, so messages of bits not asked for stay counted. With two send and
    // one receive message pending, mask 24 gives 24 and leaves one send message for a later wait.
    for (uint32_t i = 0; i < 5; ++i) {
        if ((mask & kBits[i]) != 0 && bTake(object->counts[i])) {
            result |= kBits[i];
        }
    }
    return result;
}

// Bit 4 is given back just to a caller whose mask has it; other callers get 0.
uint32_t Nothing(uint32_t mask) { return (mask & NURO_NET_EVENT_NONE) != 0 ? uint32_t{NURO_NET_EVENT_NONE} : 0u; }

}  // namespace

int32_t _nuroNetEventCreate(NuroNetEventObject** event, NuroNetWorkBuffer* work)
{
    if (event == nullptr) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    void* memory = nullptr;
    const int32_t carved = _nuroNetWorkBufferCarve(work, &memory, sizeof(NuroNetEventObject));
    if (carved != 0) {
        return _nuroFail(carved);
    }
    // The object is built in place in the carved memory, and the empty braces start all six
    // counters at zero. The caller's pointer is written once everything is ready, so a failed
    // carve leaves it as it was.
    NuroNetEventObject* object = new (memory) NuroNetEventObject{};
    plat::EventInit(&object->posted, plat::EVENT_MODE_AUTO);
    *event = object;
    return 0;
}

int32_t _nuroNetEventDelete(NuroNetEventObject** event)
{
    if (event == nullptr || *event == nullptr) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    // The platform event is destroyed, but the object's memory stays part of the work buffer. The
    // pointer is then cleared, so a second delete is answered with 0x80280002.
    plat::EventDestroy(&(*event)->posted);
    *event = nullptr;
    return 0;
}

int32_t _nuroNetEventSet(NuroNetEventObject** event, uint32_t bit)
{
    if (event == nullptr || *event == nullptr) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    // The bit must equal one entry of kBits: a combination such as 24, or bit 4, finds no queue
    // and is refused.
    uint32_t queue = 5;
    for (uint32_t i = 0; i < 5; ++i) {
        if (kBits[i] == bit) {
            queue = i;
        }
    }
    if (queue == 5) {
        return _nuroFail(NURO_NET_ERROR_INCONSISTENT);
    }
    NuroNetEventObject* object = *event;
    // The bit's message goes in before the any-event one. The other way round, a waiter could take
    // the any-event message, find no bit yet and leave the bit's message behind. The signal comes
    // last, so a woken waiter finds the counters already raised.
    bPost(object->counts[queue]);
    bPost(object->counts[kAnyQueue]);
    plat::EventSignal(&object->posted);
    return 0;
}

int32_t _nuroNetEventWait(NuroNetEventObject** event, uint32_t* result, uint32_t mask, int64_t timeout)
{
    if (event == nullptr || *event == nullptr) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    NuroNetEventObject* object = *event;
    uint32_t bits = 0;
    if (timeout < 0) {
        // The counter is looked at before sleeping, so a message already there is taken at once,
        // and again after each wake-up, since the signal may belong to a message taken earlier.
        // One any-event message ends this wait even when its bit is not in mask.
        while (!bTake(object->counts[kAnyQueue])) {
            plat::EventWait(&object->posted);
        }
        bits = TakeBits(object, mask);
    } else {
        const uint32_t start = _nuroNetGetNowTime();
        for (;;) {
            // A message whose bit is not in mask is used up here and the loop goes on without
            // sleeping. The time is tested at the end of a pass, so the queues are looked at once
            // at least, whatever the time-out.
            if (bTake(object->counts[kAnyQueue])) {
                bits = TakeBits(object, mask);
                if (bits != 0) {
                    break;
                }
            } else if (timeout == 0) {
                break;
            } else {
                _nuroNetSleep(kPollMs);
            }
            if (_nuroNetIsTimePassed(start, timeout)) {
                break;
            }
        }
    }
    // A passed time-out is no error: the call still returns 0 and the bits tell the outcome.
    // Without a result pointer the messages are taken all the same.
    if (result != nullptr) {
        *result = bits != 0 ? bits : Nothing(mask);
    }
    return 0;
}

int32_t _nuroNetEventWaitNonBlock(NuroNetEventObject** event, uint32_t* result, uint32_t mask)
{
    if (event == nullptr || *event == nullptr) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    uint32_t bits = 0;
    // A single look without sleeping. It uses up one any-event message even if none of the bits in
    // mask is pending.
    if (bTake((*event)->counts[kAnyQueue])) {
        bits = TakeBits(*event, mask);
    }
    if (result != nullptr) {
        *result = bits != 0 ? bits : Nothing(mask);
    }
    return 0;
}

namespace {

uint32_t WaitFor(NuroNetEventObject** event, uint32_t mask, int64_t timeout)
{
    uint32_t bits = 0;
    // A failed wait comes back as bit 32, the same bit a posted failure event gives, so the
    // callers have one test for both.
    return _nuroNetEventWait(event, &bits, mask, timeout) == 0 ? bits : NURO_NET_EVENT_FAILED;
}

}  // namespace

uint32_t _nuroNetEventWaitForMain(NuroNetEventObject** event, int64_t timeout)
{
    // Mask 60: close and heartbeat messages stay in their own queues, though the any-event message
    // posted with them may be used up here.
    return WaitFor(event, NURO_NET_EVENT_NONE | NURO_NET_EVENT_SEND | NURO_NET_EVENT_RECEIVE | NURO_NET_EVENT_FAILED,
                   timeout);
}

uint32_t _nuroNetEventWaitForCommunicate(NuroNetEventObject** event, int64_t timeout)
{
    // Mask 62, the main side's bits and close. With bit 4 in the mask, an idle wait returns 4 and
    // not 0.
    return WaitFor(event,
                   NURO_NET_EVENT_CLOSE | NURO_NET_EVENT_NONE | NURO_NET_EVENT_SEND | NURO_NET_EVENT_RECEIVE |
                       NURO_NET_EVENT_FAILED,
                   timeout);
}

int32_t _nuroNetEventReset(NuroNetEventObject** /*event*/) { return 0; }

int32_t _nuroNetEventResetAll(NuroNetEventObject** /*event*/) { return 0; }

int32_t _nuroNetEventSetLastEvent(NuroNetEventObject** /*event*/) { return 0; }

int32_t _nuroNetEventIsExistLastEvent(NuroNetEventObject** /*event*/) { return 0; }
