// The least receive queue, under its own lock.
#include "online/nex/receive_queue_stand_in.h"

#include <deque>
#include <mutex>

namespace Nuro {

namespace {

struct SReceived {
    uint32_t uiStation;
    std::vector<uint8_t> data;
};

std::mutex s_ReceiveLock;
std::deque<SReceived> s_Received;

}  // namespace

bool bStoreReceiveData(uint32_t stationId, const uint8_t* data, uint32_t size)
{
    // Needs no lock, as no shared state is read. A message of 65592 bytes (64 * 1024 + 56) passes,
    // one of 65593 does not.
    if (data == nullptr || size == 0 || size > kReceiveMessageMax) {
        return false;
    }
    std::lock_guard<std::mutex> lock(s_ReceiveLock);
    // A full queue refuses the newcomer and keeps what it holds: with 256 waiting, the 257th is
    // refused until one is taken or the queue is cleared.
    if (s_Received.size() >= kReceiveQueueCapacity) {
        return false;
    }
    s_Received.push_back(SReceived{stationId, std::vector<uint8_t>(data, data + size)});
    return true;
}

bool bTakeReceiveData(uint32_t* stationId, std::vector<uint8_t>* data)
{
    std::lock_guard<std::mutex> lock(s_ReceiveLock);
    if (s_Received.empty()) {
        return false;
    }
    // Either pointer may be null: that part is then lost, as the message is removed below all the
    // same.
    if (stationId != nullptr) {
        *stationId = s_Received.front().uiStation;
    }
    if (data != nullptr) {
        *data = std::move(s_Received.front().data);
    }
    s_Received.pop_front();
    return true;
}

uint32_t uiReceiveDataCount()
{
    std::lock_guard<std::mutex> lock(s_ReceiveLock);
    // Other threads may change the count once the lock is released.
    return static_cast<uint32_t>(s_Received.size());
}

void ClearReceiveData()
{
    std::lock_guard<std::mutex> lock(s_ReceiveLock);
    s_Received.clear();
}

}  // namespace Nuro
