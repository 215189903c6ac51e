// A card match booked into the player's block and what the record screens read back: brave, wins,
// losses, draws and streaks, card-limit rises, the card-draw and active-match flags, the history ring,
// the parts and secret plans the totals unlock, the owned plans and parts, and the customisation.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

struct _SNetEntryHistory;
struct _SNetStartUserMatch;
struct _SNetSetParts;
class CNetEndUserMatchResult;

namespace net_util {

// The block's last secret plan := the request's plan; false for a null request.
bool sql_storage_start_user_match(const _SNetStartUserMatch* request);
// Books the match (sql_storage_set_end_user_match), then saves and uploads the block; false on any
// failure, which also records online error 0x90000007 (a failed save keeps the booked match).
bool sql_storage_end_user_match(const _SNetEntryHistory* entry, CNetEndUserMatchResult* result);
// Books the match: play points of configuration entry 3 spent, brave by the make-user-match result,
// wins, losses, draws and streaks, card-limit rises, the card-draw flag, the history entry and the
// unlocks; the result filled (old and new brave, booked flag, counts). False for a null entry or
// result, no work area, or too few play points (nothing booked).
bool sql_storage_set_end_user_match(const _SNetEntryHistory* entry, CNetEndUserMatchResult* result);
// Card-draw flag := flag, match-in-progress := 0, active-match := 1; true.
bool sql_set_battle_end_for_gacha_flag(int32_t flag);
// Active-match := 0, card-draw flag := 0; true.
bool sql_storage_delete_act_match_flag();
// Default wins among the last ten valid history entries.
int32_t sql_get_fusenshou_num();
// Writes the history slot at the ring index from the match entry and advances the index; true.
bool sql_storage_entry_user_history(const _SNetEntryHistory* entry);
// Parts of a category not yet owned that brave, battles and wins now grant, into *out; false for a
// null out.
bool sql_storage_get_parts_get_num(int32_t brave, int32_t battles, int32_t wins, int32_t category, int32_t* out);
// Grants every part and secret plan the totals now unlock; the counts into the result when given.
bool sql_storage_update_parts_secretplan(int32_t brave, int32_t battles, int32_t wins, CNetEndUserMatchResult* result);
// *out := the last secret plan; false for a null out.
bool sql_storage_get_user_last_secretplan(int32_t* out);
// The owned secret plans (with plan) into the user secret-plan table; true when one is owned.
bool sql_storage_get_user_secretplan(EHisaku plan);
// The owned parts into the user parts table; true when one is owned.
bool sql_storage_get_user_parts();
// The work area's customisation := the block's three parts; true.
bool sql_storage_get_user_customize();
// True when all three parts are owned.
bool sql_storage_check_user_parts(const _SNetSetParts* parts);
// The block's three parts and name := the request's; false for a null request.
bool sql_storage_change_user_customize(const _SNetSetParts* parts);

// The own account id a match's winner is compared with: the signed-in principal id (0 while
// offline). Tests give another source (null: the signed-in id again).
using PFN_OwnPrincipalId = uint32_t (*)();
void SetOwnPrincipalIdSource(PFN_OwnPrincipalId source);

}  // namespace net_util
