// The settlement's parts besides its two entries (bEndBattle and AfterBattle, btl_entry.h): the beaten
// strategist's fate, the wounded officers' narration, the online battle's report, and the look-ups the
// settlement and the retreat share.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CGunzei;
class CUnitFormation;
struct _SNetEntryHistory;

// The beaten army's strategist (none, or an officer number of 1,500 or more: nothing) withdraws when a
// unit of the side's main army withdrew, or when he always withdraws and the army's city has somewhere
// to withdraw to; otherwise he is captured. Narrated with showMessages; the army's strategist-captured
// word follows.
void StrategistCaptureRetreat(CGunzei* loserArmy, int32_t loserSide, int32_t showMessages);
// Narrates each officer newly wounded in the battle.
void ShowWoundedPersonMsg();
// The online battle's result into the match record and to the online service; false when a statistic,
// the report or its confirmation failed (nothing offline or without a history: true).
bool bEndBattle_OnlineSendResult(_SNetEntryHistory* history);

namespace btl_settlement {

// The state bit of a beaten unit out of the battle's control.
inline constexpr uint32_t kStateSettled = 0x2;
// Narrates the officer's fate (captured 0x80: message 5393, killed 0x100: 5392, else 5394).
void NarrateFate(int32_t fate, EPerson officer);

// The first unit of the battle whose capture list holds unit; null when none does.
CUnitFormation* pcFindCaptor(const CUnitFormation& unit);
// Side's commander unit: its first unit in play led by commander, else its last unit in play; null
// when none is in play.
CUnitFormation* pcCommanderUnit(int32_t side, EPerson commander);
// The unit's injury state: its officer's condition, copied from his health when the unit was made
// and set to wounded (1) by a decisive duel lost outside a campaign battle.
int32_t nInjuryOf(const CUnitFormation& unit);

}  // namespace btl_settlement
