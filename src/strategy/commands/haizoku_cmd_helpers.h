// What the facility commands share beside their commits: the texts that tell of work broken off and
// ask whether to break it off, and the order in which a facility's candidate officers are offered.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CActionUnit;
class CCity;
class CHouseDesign;
class CPerson;

namespace haizoku_cmd {

// The narration that the unit's work at city was broken off, written into out (at most size - 1 bytes,
// never splitting a double-byte character, then a zero): plan development 10580 (the city, the plan),
// research 10578 (the city, the technology), production 10581 (the city, the arm's name). For other
// work, a null unit, a null buffer or size 0 the buffer is left as it was; false then.
bool GetCancelMsg(char* out, uint32_t size, const CCity* city, const CActionUnit* unit);
// The question whether to break off the officer's work in the unit, written as GetCancelMsg writes:
// plan development 10575, research 10573, production 10576, each with the officer and the work.
bool GetCancelKahiMsg(char* out, uint32_t size, const CPerson* officer, const CActionUnit* unit);

// Sorts the candidates for a facility: the current worker first (when given, not -1), then the
// ability (abilities 0..6; any other value sorts by politics) descending, then the weight of the
// design's skills the officer has descending, then the officer number ascending. The skill weight
// is left in each officer's temporary sort value. Returns the sort's result.
bool SortPerson(int32_t ability, EPerson* officers, int32_t count, const CHouseDesign* design, EPerson worker);

// The weight of a skill in SortPerson (0 for skills 9 to 17 and outside the table).
int32_t nSkillWeight(int32_t skill);

}  // namespace haizoku_cmd
