// The worker queue between the adapter's main-thread side and its NEX worker thread: requests
// {type, value} posted to the worker and results {kind, code, value} posted back, each list under
// its own mutex (the innermost of the adapter's locks; no code holds both). The values are ids or
// the addresses of blocks handed over.
#pragma once

#include <cstdint>

#include "platform/kernel/os_event.h"
#include "platform/kernel/os_mutex.h"

namespace Nuro {

template <typename T>
class NexList;

// Request types and result kinds.
enum NexMessageType : uint32_t {
    NEX_MESSAGE_NONE = 0,
    NEX_MESSAGE_THREAD_KILL = 2,
    NEX_MESSAGE_LOGIN = 3,
    NEX_MESSAGE_CANCEL = 4,
    NEX_MESSAGE_LOGOUT = 5,
    NEX_MESSAGE_BLACKLIST_ADD = 6,
    NEX_MESSAGE_BLACKLIST_REMOVE = 7,
    NEX_MESSAGE_SEND = 13,
    NEX_MESSAGE_RECEIVE = 14,
    NEX_MESSAGE_SEND_DIRECT = 15,
    NEX_MESSAGE_OPEN = 16,
    NEX_MESSAGE_CREATE = 17,
    NEX_MESSAGE_FIND = 18,
    NEX_MESSAGE_JOIN = 20,
    NEX_MESSAGE_LEAVE = 21,
    NEX_MESSAGE_DELETE = 22,
    NEX_MESSAGE_MEMBER_JOINED = 23,
    NEX_MESSAGE_MEMBER_LEFT = 24,
    NEX_MESSAGE_DISCONNECTED = 25,
    NEX_MESSAGE_KICK = 27,
    NEX_MESSAGE_LOCK = 28,
    NEX_MESSAGE_UNLOCK = 29,
    NEX_MESSAGE_NEX_ERROR = 30,
    NEX_MESSAGE_SESSION_INFO = 31,
    NEX_MESSAGE_OWNER_CHANGED = 32,
    NEX_MESSAGE_CLOSE_WHILE_OPENING = 33,
    NEX_MESSAGE_RANKING_UPLOAD_SCORE = 34,
    NEX_MESSAGE_RANKING_UPLOAD_COMMON_DATA = 36,
    NEX_MESSAGE_RANKING_GET_COMMON_DATA = 37,
    NEX_MESSAGE_RANKING_READ_BY_OWN = 38,
    NEX_MESSAGE_RANKING_READ_BY_RANGE = 39,
    NEX_MESSAGE_RANKING_READ_BY_USER = 40,
    NEX_MESSAGE_RANKING_DELETE_SCORE = 41,
    NEX_MESSAGE_RANKING_DELETE_SCORE_ALL = 42,
    NEX_MESSAGE_RANKING_DELETE_COMMON = 43,
    NEX_MESSAGE_STORAGE_SET_OBJECT = 45,
    NEX_MESSAGE_STORAGE_GET_OBJECT = 46,
    NEX_MESSAGE_STORAGE_DELETE_OBJECT = 47,
    NEX_MESSAGE_STORAGE_SEARCH_OBJECT = 48,
    NEX_MESSAGE_STORAGE_GET_EVAL = 49,
    NEX_MESSAGE_STORAGE_EVAL = 50,
};

struct NexMessage {
    NexMessageType type;
    uintptr_t value;
};

struct NexResultMessage {
    NexMessageType kind;
    uint32_t code;
    uintptr_t value;
};

class NexMesssageQueue {
public:
    // Makes the mutexes, the worker's event and both lists (library allocator type 0); false, with
    // nothing left made, when an allocation fails.
    bool initialize();
    // Destroys both lists (what they still hold is dropped) and the event.
    void finalize();
    bool isInitialized() const { return m_pRequests != nullptr; }

    // Appends a request or a result: 0, or the no-memory code (recorded as the last error) when no
    // node can be had; the not-started code while the queue is not made.
    int32_t postRequest(NexMessageType type, uintptr_t value);
    int32_t postResult(NexMessageType kind, uint32_t code, uintptr_t value);
    // Takes the first request or result: false when there is none.
    bool takeRequest(NexMessage* out);
    bool takeResult(NexResultMessage* out);
    bool isResultEmpty();
    bool isExistsMessage(NexMessageType type);
    // Removes every request of the type, keeping the order of the others.
    void deleteMessage(NexMessageType type);

private:
    plat::SMutex m_RequestMutex{};
    plat::SMutex m_ResultMutex{};
    // Nothing waits on it or signals it; it lives as long as the lists.
    plat::SEvent* m_pSignal = nullptr;
    NexList<NexMessage>* m_pRequests = nullptr;
    NexList<NexResultMessage>* m_pResults = nullptr;
};

}  // namespace Nuro
