// Online-core utilities the online records call.
#pragma once

#include <cstdint>

namespace net_util {

// The composition of card training for three cards: there is none, always -1.
int32_t eSearchCompose(int32_t a, int32_t b, int32_t c);
// Whether the card mode's campaign period is running (the server data's campaign flag).
bool isCampaign();
// Refreshes the player's user record from the server data: record card data, card count and limit,
// play points and their maximum, the six main-deck card kinds (-1 past the deck), the shown matches
// among the last ten of the history, the rank, the point total, the notice and anniversary flags.
// When the rank differs from the one last written back, the server data is written back. Returns 1.
int32_t sql_storage_get_user_data();
// Rebuilds the match history table from the server data's history ring, newest first: walks back
// from the ring's write position, stops at an empty slot and skips hidden ones. Returns 1.
int32_t sql_storage_get_user_history();
// A stored time text "%4d-%02d-%02d %02d:%02d:%02d" in the display form month/day hour:minute
// ("05/12 13:45"): its 11 bytes from position 5 with the third made "/", as a temporary text; a
// shorter text gives what it has of them, null or an empty text the empty text.
const char* strGetAdjustTime(const char* timeText);
// text shortened to n bytes, as a temporary text: the whole text when it is at most n bytes long,
// else its first n - 2 bytes followed by "…" (a two-byte character the cut would halve left out);
// the empty text for null or an n below 2 or above 128.
const char* strGetShortString(const char* text, uint32_t n);
// The record card's class picture of a brave value: 0 below 5,000, 2 from 20,000, else 1.
constexpr int32_t GetKyuu(int32_t brave) { return brave < 5000 ? 0 : brave >= 20000 ? 2 : 1; }
// The record card's title picture of a brave value: brave / 1,000, at most 29 (0 for a negative value).
constexpr int32_t GetShougou(int32_t brave) { return brave <= 0 ? 0 : brave / 1000 > 29 ? 29 : brave / 1000; }

}  // namespace net_util
