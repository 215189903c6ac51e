// The card storage over the player's block: owned cards into the owned-card table, adding, removing
// and composing cards, the main deck's check, edit and preparation for the editor, the counts, and
// the two card helpers the battle sizes and draws computer decks with.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "online/core/net_card_requests.h"
#include "online/core/np_id.h"

namespace net_util {

// A player's cards into the owned-card table: the own block for the own id (or none: the local
// player offline); another player's from the keeper's storage cache, else from that player's block
// downloaded from the data store (checked as every downloaded block), which is then cached. False
// when the download fails or the player has stored nothing.
bool sql_storage_get_user_card(const SceNpId& id);
// Whether the card count is below the card limit; the slots left to fill.
bool sql_storage_check_user_card_count();
int32_t sql_storage_get_user_card_gettable_count();
// The owned card kinds (list index and kind, in kind order) into the obtained-card table; true.
bool sql_storage_get_user_card_get();
// A new card of kind in the first free slot below the card limit (id: cards obtained + 1, the
// level-limit bonus of a new card), its card-get flag set; false for kind 808 or more or no free slot.
bool sql_storage_add_user_card(int32_t kind);
bool sql_storage_check_remove_user_card(const _SNetSend8Data* list);
// Empties the slot of each listed id (all ones skipped; an id not found empties nothing) and
// stores the card count in the user data; true when an entry was not skipped.
bool sql_storage_remove_user_card(const _SNetSend8Data* list);
// The base card gains each material's experience (capped at its maximum), each material leaves;
// false, the block untouched, for a null request, a base card not held or a material that is the
// base card itself. The result goes to the work area.
bool sql_storage_compose_user_card(const _SNetComposeUserCard* request);
// Whether six user-card ids make a valid deck: empty and unknown ids skipped, every card's kind in
// the catalogue, no officer twice, the cost total at most configuration entry 1.
bool sql_storage_check_user_deck(const uint64_t ids[6]);
// Stores a valid deck as the main deck, gaps closed, and the user data's deck card kinds.
bool sql_storage_edit_user_deck(const _SNetEntryDeck* deck);
// The main deck's slot numbers into the work area's deck for edit, gaps closed; true.
bool sql_storage_get_user_deck_for_edit();
// Own cards into the owned-card table, the main deck's kinds into the user data; false when the
// cards cannot be read.
bool sql_storage_get_user_common_data();

// A player's base data; false while the own id is unknown. For another player that player's ranking
// score is read and its result answered, out left as it is; for the own id the record card, the card
// count and the card limit go into out (when given).
bool sql_storage_get_user_base_data(const SceNpId& id, _SNetUserBaseData* out);
// Another player's base data without output (that player's ranking score; the own id needs no read).
bool sql_storage_get_user_data2(const SceNpId& id);

// The own details into the work area's detail record: the record card, card count and limit, draws,
// streaks, cards obtained, compositions and the results of the last ten valid matches, newest first.
// Another player's come from the ranking (false here).
bool sql_storage_get_user_detail_data(const SceNpId& id);
// The booked match in history slot id (low word) into the work area's history detail: both sides,
// the entry value, result and entry byte, the time in the console's local time; false when the slot
// is not valid.
bool sql_storage_get_user_history_detail(uint64_t id);

// The largest cost sum n cards can reach outside deck: six cost slots, each drawable kind offered
// in kind order to the first of the first n slots below its cost; 0 when n is not 1-6 or no deck.
int32_t nGetMaxCost(int32_t n, const ENetCard* deck);
// A random drawable kind outside deck of cost low..high and rarity at least lowRarity (those of the
// upper half of the costs listed twice); -1 when none, low > high or no deck.
ENetCard eGetCardRandom(int32_t low, int32_t high, const ENetCard* deck, int32_t lowRarity, int32_t key);
// The pick eGetCardRandom draws with (the rules' keyed random number: 0..max from four keys);
// installed at start-up. Without one the first candidate is taken.
using PFN_CardRandomPick = int32_t (*)(int32_t max, int32_t k1, int32_t k2, int32_t k3, int32_t k4);
void SetCardRandomPick(PFN_CardRandomPick pick);
// A number 0..max from that pick keyed by the platform milliseconds (0 without a pick).
int32_t nCardRandom(int32_t max);

}  // namespace net_util
