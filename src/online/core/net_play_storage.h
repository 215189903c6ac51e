// The play-point account, item use and card draw over the player's block: points regained by the
// hour up to their maximum and spent on matches, the match menu, items that restore points, draw a
// card, raise a card's level limit or the card limit, and the weighted draw by rarity class.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

namespace net_util {

// Brings the block's play points up to date (regained by the hour since the last play-point time,
// configuration entry 2 per hour, up to the maximum) and copies them and the maximum out; a change is
// saved locally. True.
bool sql_storage_get_and_update_playpoint(uint16_t* points, uint16_t* maximum);
// The same into the user data's play points and maximum; true.
bool sql_storage_get_user_playpoint();
// Points - n, then the user data's points brought up to date; false, nothing changed, when the
// points do not suffice or n is negative.
bool sql_storage_sub_user_playpoint(int32_t n);
// Points brought up to date, then min(maximum, points + n); true.
bool sql_storage_add_playpoint(uint16_t n);
// The work area's match menu: points and maximum brought up to date, the menu text, the card count.
bool sql_storage_get_match_menu();
// False for an item missing from the catalogue or one of cost -1.
bool sql_storage_check_use_item(ENetItem item);
// Applies the item by its category (0 play points, 1 card draw, 2 level limit of the card in slot,
// 4 card limit); the category's result, false for a missing item or another category.
bool sql_storage_use_item(ENetItem item, uint64_t slot);
// The item use the screens ask for: the message and the connecting indicator while it runs, a save
// and upload for an item of cost 1 or more, the statistics slot; on failure online error 0x90000007.
// True when the item was used.
bool sql_storage_sub_user_item(ENetItem item, uint64_t slot);
// Card limit := min(configuration entry 318, card limit + n), never below what it was, the user
// data's following; true.
bool sql_storage_add_card_limit(uint16_t n);
// The card in slot may reach n more levels, the bonus held to configuration entry 90; false when the
// slot holds no card or the bonus would not rise.
bool sql_storage_add_max_level(uint16_t n, uint64_t slot);
// The rarity weight of rarity class r (0-3) in draw category c: configuration entry 32 + 4c + r
// (held to 32..63); 0 without the entry.
int32_t sql_get_rarity(int32_t category, int32_t rarity);
// Whether card may come from item's draw in category c.
bool sql_able_to_get(int32_t category, ENetCard card, ENetItem item);
// Draws a card kind of category c into *out: a rarity class by the weights, then a kind of that class
// by its weight; false when no card qualifies. n is not read.
bool sql_storage_get_gacha_card(int32_t category, int32_t* out, int32_t n, ENetItem item);
// A draw that adds the card to the player's cards (the kind into the work area's use-item result);
// false when the card slots are full or the draw fails. n is not read.
bool sql_storage_exec_card_gacha(int32_t category, int32_t n, ENetItem item);

// What the screen shows while sql_storage_sub_user_item runs: begin before the item is used (the
// screen dimmed, the message and the connecting indicator), end after it (used: the item was used).
// Installed by the online scenes at start-up; without it nothing is shown.
struct SItemUseFeedback {
    void (*pfnBegin)();
    void (*pfnEnd)(bool used);
};
void SetItemUseFeedback(const SItemUseFeedback* feedback);

}  // namespace net_util
