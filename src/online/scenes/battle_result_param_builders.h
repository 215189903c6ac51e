// The builders of what the after-battle screen and the brave change are given: the two sides' troops,
// cards and plans of a battle (just fought, or a past one from the history), and what the booked
// match changed.
#pragma once

#include <cstdint>

#include "online/core/np_id.h"
#include "online/scenes/online_battle_result_param.h"

struct _SNetEntryHistory;
class CNetHistoryDetail;
class CNetEndUserMatchResult;

namespace battle_result_params {

// The battle just fought, from its match entry: the local player is the entry's side whose account
// is own (side 1 when side 0's is not); a side won when its account is the entry's winner (neither of
// a battle without one). out is cleared first; true.
bool bFromEntry(const _SNetEntryHistory& entry, const SceNpId& own, _SOnlineAfterBattleDlgParam& out);
// A past battle, from its stored detail: the local player is detail side 0 when its account is own,
// else side 1; the detail's result (1 won, 2 drawn, anything else lost) sets the win flags. out is
// cleared first; true.
bool bFromHistoryDetail(const CNetHistoryDetail& detail, const SceNpId& own, _SOnlineAfterBattleDlgParam& out);
// What the booked match changed; false and out untouched when no match was booked.
bool bFromEndMatch(const CNetEndUserMatchResult& result, SOnlineChangeBraveInitParam& out);

}  // namespace battle_result_params
