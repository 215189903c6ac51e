// Reminiscence records, the officer directory and the unification of the land; the cities a force
// manages. (Registering a reminiscence, quorfunc::RegistKaisou, is declared with the rules library.)
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "rules/quorfunc.h"

class CForce;
class CKaisouData;

namespace quorfunc {

// Whether the game flag that switches off the officer directory and the records of the game's
// progress is set.
bool IsCountingOff();
// The number of reminiscence records of the kind.
int32_t GetNumKaisouData(EKaisouDataKind kind);
// The first record of the kind (lowest index), or null.
CKaisouData* pGetKaisouDataFromKind(EKaisouDataKind kind);
// Records in the officer directory the officers the player has met (when f is none or the player's
// force, and the counting is on) and makes the ancient officers of the directory's rewards available.
void UpdateBushouMeikanFlag(EForce f);
// The cities of every district that force f manages, in list order, into out (room for 40); returns
// their count (0 for a missing force).
int32_t GatherForceManagingCity(EForce f, ECity* out);

}  // namespace quorfunc

// Whether officer p is one of the ancient officers the directory counts (1150..1231, 1260..1296).
bool isMeikanInishieBushou(EPerson p);
// Force f has united the land: its narration and music, the record of the unification and the end of
// the game. Returns 1, or 0 (doing nothing) when f or its sovereign is missing.
int32_t DoTouitsuOpe(const CForce* f);
