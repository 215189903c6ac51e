// What a mock battle against a computer deck asks of the card requests and the player's card data:
// the user's deck and secret plans, the user's main deck, name and title, the cards a random deck may
// draw, and the battle's statistic. All of it is answered from the player's block.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// The own cards into the owned-card table and the main deck into the work data's deck for edit;
// false when the cards cannot be read.
bool bRequestGetUserDeckforEdit(int32_t a, int32_t b);
// The last plan taken into a match, then the plans owned into the plan table; false when either
// fails.
bool bRequestGetUserSecretPlan(int32_t wait);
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

// The battle's statistics have no store in this system: true.
bool bWriteStatisticsData(int32_t kind, const void* data);
