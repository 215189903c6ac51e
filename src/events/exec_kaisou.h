// The reminiscence played at the end of a game cleared by unification: the best eight entries of the
// reminiscence table that are still true of the realm and not covered by another entry of the same
// turn, chosen by points and played in date order.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

namespace ovra {
class IMemoryAllocator;
}
class CKaisouData;

// Selects the reminiscence's entries and plays them on a modal window whose objects come from heap;
// returns when the window has closed.
void ExecKaisou(ovra::IMemoryAllocator* heap);

namespace kaisou {

inline constexpr int32_t kChosenNum = 8;
inline constexpr int32_t kTableNum = 120;

// The entry numbers ExecKaisou plays, in date order; -1 fills the places after the last.
void SelectKaisou(EKaisouData (&order)[kChosenNum]);

// Whether the entry is still true of the realm.
bool IsValidKaisou(const CKaisouData* entry);
// Whether the entry's force holds every city in use of the province.
bool IsValidKaisouProvince(const CKaisouData* entry, int32_t province);
// Whether another entry of the same turn covers it.
bool IsOverlapped(const CKaisouData* entry);
bool IsOverlappedSonDeath(const CKaisouData* entry);
bool IsOverlappedKoukin(const CKaisouData* entry);
bool IsOverlappedBijoRenkan(const CKaisouData* entry);
// The entry's score: its kind's points, 100 more for the player's entry, 200 for each bonus it earns;
// -1 without a kind in use.
int32_t nCalcKaisouPoint(const CKaisouData* entry);
// The entry numbers that earn the five bonuses; -1 for none.
int32_t GetOldestDominationKaisou();
int32_t GetNewestDominationKaisou();
int32_t GetOldestRecruitmentKaisou();
int32_t GetOldestRuinKaisou();
int32_t GetNewestEnthronementKaisou();

}  // namespace kaisou
