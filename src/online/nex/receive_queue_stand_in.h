// A least receive queue: what the peer session's direct stream delivered, kept in arrival order
// with its sender's station id until a reader takes it, at most kReceiveQueueCapacity messages of at
// most one adapter message each. The adapter's receive list replaces it.
#pragma once

#include <cstdint>
#include <vector>

namespace Nuro {

constexpr uint32_t kReceiveQueueCapacity = 256;
constexpr uint32_t kReceiveMessageMax = 64 * 1024 + 56;

// Stores one message (any thread); false when the queue is full, the message is empty or too long.
bool bStoreReceiveData(uint32_t stationId, const uint8_t* data, uint32_t size);
// Takes the oldest message; false when there is none.
bool bTakeReceiveData(uint32_t* stationId, std::vector<uint8_t>* data);
uint32_t uiReceiveDataCount();
void ClearReceiveData();

}  // namespace Nuro
