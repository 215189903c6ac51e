// Online-core utilities the online records call.
#pragma once

#include <cstddef>
#include <cstdint>

struct SNetRecordCardData;

namespace net_util {

// The composition of card training for three cards: there is none, always -1.
int32_t eSearchCompose(int32_t a, int32_t b, int32_t c);
// Whether the card mode's campaign period is running (the server data's campaign flag).
bool isCampaign();
// The record card from the block: name, parts 0-2, brave, ranking position, battles, wins, losses;
// false for a null record.
bool sql_storage_get_record_card_data(SNetRecordCardData* card);
// The number of the 1,024 slots that hold a card; true.
bool sql_storage_get_user_card_count(uint16_t* out);
// Among the last ten valid history entries, newest first, those the player did not abandon; true.
bool sql_storage_get_user_other_count(uint8_t* out);
// The card kinds of the main deck's positions whose id names a held card, gaps closed; -1 past them.
void GetMainDeckKinds(int32_t kinds[6]);
// Refreshes the player's user record from the block: record card, own principal id (when known),
// card limit and count, play points and their maximum, the main deck's card kinds, the recent-match
// count, the ranking position, the active-match flag (at the notice byte) and the card-draw flag (at
// the anniversary byte). When the ranking position changed, the block is saved locally
// (bWriteSrvData(0)). Returns 1.
int32_t sql_storage_get_user_data();
// Rebuilds the match history table from the block's history ring, newest first: walks back from the
// slot before the ring index to the first invalid slot, passing over abandoned matches; each entry
// gets the slot as its id, the name, the booked time as text (Tokyo time), the entry value, result,
// entry byte and the other player's id. Returns 1.
int32_t sql_storage_get_user_history();
// A tick as "%4d-%02d-%02d %02d:%02d:%02d" in out (at most size bytes); empty when the tick is no
// calendar time the text can hold.
void FormatHistoryTime(uint64_t tick, char* out, size_t size);
// A stored time text "%4d-%02d-%02d %02d:%02d:%02d" in the display form month/day hour:minute
// ("05/12 13:45"): its 11 bytes from position 5 with the third made "/", as a temporary text; a
// shorter text gives what it has of them, null or an empty text the empty text.
const char* strGetAdjustTime(const char* timeText);
// text shortened to n bytes, as a temporary text: the whole text when it is at most n bytes long,
// else its first n - 2 bytes followed by "…" (a two-byte character the cut would halve left out);
// the empty text for null or an n below 2 or above 128.
const char* strGetShortString(const char* text, uint32_t n);
// Brave points run from 0 to 29,999; the title rank is brave / 1,000, at most 29.
constexpr int32_t GetMaxBrave() { return 29999; }
constexpr int32_t GetMaxShougou() { return 29; }
// The record card's class picture of a brave value: 0 below 5,000, 2 from 20,000, else 1.
constexpr int32_t GetKyuu(int32_t brave) { return brave < 5000 ? 0 : brave >= 20000 ? 2 : 1; }
// The title rank of a brave value: brave / 1,000 (toward zero), at most 29, with no lower limit
// (-1,500 gives -1).
constexpr int32_t GetShougou(int32_t brave) { return brave / 1000 > GetMaxShougou() ? GetMaxShougou() : brave / 1000; }
// The lowest brave of a title rank: rank x 1,000 for 0 <= rank < 29; -1 otherwise.
constexpr int32_t GetBrave(int32_t rank) { return rank >= 0 && rank < GetMaxShougou() ? rank * 1000 : -1; }
// The brave points after a match against an opponent's brave, won or lost: the change of the win or
// loss table at the own title rank and the title difference (limited to -3..+3), with configuration
// entry 71 added when the title rank rose; at most 29,999, no lower limit.
int32_t calc_next_brave(int32_t own, int32_t opponent, bool won);

}  // namespace net_util
