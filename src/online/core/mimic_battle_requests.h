// What a mock battle against a computer deck asks of the online service and the player's card data:
// the user's deck and secret plans fetched, the user's main deck, name and title, the cards a random
// deck may draw, and the battle's statistic. The requests and the statistic are least forms until
// the card request layer exists (recorded, succeeding unless a test scripts a failure); the deck, the
// name, the title and the random cards come from the player's block (net_user_storage.cpp).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// The deck being edited and the user's secret plans fetched from the service; false on failure.
// Recorded ("bRequestGetUserDeckforEdit": a, b; "bRequestGetUserSecretPlan": a).
bool bRequestGetUserDeckforEdit(int32_t a, int32_t b);
bool bRequestGetUserSecretPlan(int32_t a);
// The owned card (ENetUserCard, the slot number) of main-deck position k (0..5), the deck's held
// cards in order with gaps closed; -1 for none.
int32_t nGetMainDeckUserCard(int32_t k);
// The player's name in the card mode (the block's, at most 16 bytes).
const char* strGetOnlineUserName();

namespace net_util {
// The player's title from the block's brave (0 the lowest); the rank is the title + 1.
int32_t GetShougou();
}  // namespace net_util
// The largest reachable cost and the random card of the card storage.
#include "online/core/net_user_storage.h"

// Records the outcome of a mock battle (kind 39..42) in the user's statistics; true. Recorded
// ("bWriteStatisticsData": kind).
bool bWriteStatisticsData(int32_t kind, const void* data);
