// The adapter's events and their queue: the adapter's poll turns each result of the worker thread
// into an event and then hands every queued event, oldest first, to the module callback as (kind,
// value, data): value 0 for success or the failed request's code, data per kind.
#pragma once

#include <cstdint>

#include "online/nex/nuro_nex_errors.h"
#include "platform/kernel/os_mutex.h"

enum NuroNexEvent : uint32_t {
    NURO_NEX_EVENT_NONE = 0,
    NURO_NEX_EVENT_OPEN = 1,
    NURO_NEX_EVENT_CLOSE = 2,
    NURO_NEX_EVENT_OFFLINE = 8,
    NURO_NEX_EVENT_ADD_BLACK_LIST = 10,
    NURO_NEX_EVENT_REMOVE_BLACK_LIST = 11,
    NURO_NEX_EVENT_GATHERING_CREATE = 32,
    NURO_NEX_EVENT_GATHERING_OPEN = 33,
    NURO_NEX_EVENT_GATHERING_SEARCH = 34,
    NURO_NEX_EVENT_GATHERING_JOIN = 35,
    NURO_NEX_EVENT_GATHERING_LEAVE = 36,
    NURO_NEX_EVENT_GATHERING_DELETE = 37,
    NURO_NEX_EVENT_OWNER_CHANGE = 39,
    NURO_NEX_EVENT_MEMBER_REJECT = 40,
    NURO_NEX_EVENT_MEMBER_JOIN = 41,
    NURO_NEX_EVENT_MEMBER_LEAVE = 42,
    NURO_NEX_EVENT_DISCONNECT = 43,
    NURO_NEX_EVENT_MESSAGE = 44,
    NURO_NEX_EVENT_RANKING_WRITE = 64,
    NURO_NEX_EVENT_RANKING_READ = 65,
    NURO_NEX_EVENT_RANKING_DELETE = 66,
    NURO_NEX_EVENT_STORAGE_WRITE = 67,
    NURO_NEX_EVENT_STORAGE_READ = 68,
    NURO_NEX_EVENT_STORAGE_DELETE = 69,
    NURO_NEX_EVENT_STORAGE_SEARCH = 70,
    NURO_NEX_EVENT_STORAGE_RATE = 71,
    NURO_NEX_EVENT_STORAGE_GET_RATE = 72,
    NURO_NEX_EVENT_LOCK = 74,
    NURO_NEX_EVENT_UNLOCK = 75,
    NURO_NEX_EVENT_SESSION_INFO = 78,
};

// The module callback: (kind, value, data); its result is not used.
using NuroNexEventCallback = int32_t (*)(NuroNexEvent event, int32_t value, const void* data);

namespace Nuro {

template <typename T>
class NexList;

class NexEvent {
public:
    struct EventData {
        NuroNexEvent kind;
        int32_t value;
        void* data;
    };
    using Queue = NexList<EventData>;

    // Makes the list (global operator new) and the mutex; true when the list was made.
    static bool initialize();
    // Destroys the list; queued events are dropped without releasing their data.
    static void finalize();
    // Appends {kind, value, data}: 0; the no-memory code (recorded as the last error) when no node
    // can be had, or the not-started code while no list exists.
    static int32_t enqueue(NuroNexEvent kind, int32_t value, void* data);
    // Copies the first event into out and removes it: true; false ("no event": out becomes
    // {NURO_NEX_EVENT_NONE, 0, null}) when the queue is empty.
    static bool dequeue(EventData* out);
    static bool isEmpty();
    static plat::SMutex* getMutex();
    static Queue* getQueue();
};

}  // namespace Nuro
