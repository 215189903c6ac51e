// The realm's invariants, checked after every month of a computer-only run: the ranges every record
// keeps and the consistency of the lists between them. Cheap enough for every month (one pass over
// each table).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace realm_invariants {

inline constexpr int32_t kGoldFoodMax = 10'000'000;
inline constexpr int32_t kSoldierMax = 999'999;
inline constexpr int32_t kSecurityMax = 1'000;
inline constexpr int32_t kLoyaltyMax = 255;
inline constexpr int32_t kStipendMax = 5'000;

// A location code names nothing (-1), a city, a foreign city, an action unit, an army or a foreign
// army.
bool bValidLocation(int32_t code);

// Every broken invariant of the game data as one line each (empty: none): district gold and food in
// 0..10,000,000; city soldiers and wounded and army reserves and wounded in 0..999,999; city security
// in 0..1,000; a city's stock of each arm within 0 and the arm's capacity; officers' loyalty in
// 0..255 and stipends in 0..5,000; every existing force exactly once in the force order, a force that
// ended this month at most once (it leaves the order at the month's rebuild) and every other entry
// -1; an army's commander -1 exactly when the army holds no unit, and otherwise one of its units,
// every unit led by an officer who stands in the army; no officer in two stayer lists (nor twice in one),
// and each listed officer of the status his list holds; every officer an action unit names standing
// in it (or away with the army of a unit waiting on its sortie); every officer's location code valid.
std::vector<std::string> RealmProblems();

// The action-unit part of the above, appended to out.
void CheckActionUnits(std::vector<std::string>& out);

}  // namespace realm_invariants
