// What a mock battle against a computer deck asks of the online service and the online user data:
// the user's deck and secret plans fetched, the user's main deck and title, the cards a random deck
// may draw, and the battle's statistic. Least forms until the online core's requests and card data
// exist (the online core piece replaces them): the requests are recorded and succeed unless a test
// scripts a failure, the main deck is the user's first six owned cards, the title is 0, no card is
// drawn at random, and the statistic is recorded.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// The deck being edited and the user's secret plans fetched from the service; false on failure.
// Recorded ("bRequestGetUserDeckforEdit": a, b; "bRequestGetUserSecretPlan": a).
bool bRequestGetUserDeckforEdit(int32_t a, int32_t b);
bool bRequestGetUserSecretPlan(int32_t a);
// The owned card (ENetUserCard) in main-deck position k (0..5); -1 for none.
int32_t nGetMainDeckUserCard(int32_t k);
// The user's name in the card mode (empty until the online user data exists).
const char* strGetOnlineUserName();

namespace net_util {
// The user's title (0 the lowest); the rank is the title + 1.
int32_t GetShougou();
// The largest total cost count cards may have among those already chosen.
int32_t nGetMaxCost(int32_t count, const ENetCard* chosen);
// A card of cost low..high at random, of draw kind filter, for deck slot slot; 808 or more: none.
ENetCard eGetCardRandom(int32_t low, int32_t high, const ENetCard* chosen, int32_t filter, int32_t slot);
}  // namespace net_util

// Records the outcome of a mock battle (kind 39..42) in the user's statistics; true. Recorded
// ("bWriteStatisticsData": kind).
bool bWriteStatisticsData(int32_t kind, const void* data);
