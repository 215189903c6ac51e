// The petitions the player's officers bring twice a year: the half-year's drawing at the start of his
// turn, whether some wait for a city's growth sub-command, and the dialogue that grants one: the
// petition, the officer who carries it out and the outcome.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
class CForce;
class CPerson;
class CPetition;
namespace ovra {
class IMemoryAllocator;
}

// The half-year's drawing for the player's force: from month counter 6 on, in January and July, when
// a draw 0..99 keyed by the force is at least tuning parameter 509, the six slots are cleared and up
// to six petitions drawn (one per ability, one or two teaching a skill) among those whose fame the
// force reaches; the adviser announces them. Nothing for another force or in another month.
void DoPetitionBeginning(const CForce* force);

// Draws one petition of a candidate list of count numbers into the first free slot (nothing when
// count is below 1): leadership, war, intelligence and politics each keyed by their own figure of the
// force. The skill list draws a second petition among the candidates raising another ability than
// the first.
void AddEachPetion_TOUSOTSU(const CForce* force, const EPetition* list, int32_t count);
void AddEachPetion_BURYOKU(const CForce* force, const EPetition* list, int32_t count);
void AddEachPetion_CHIRYOKU(const CForce* force, const EPetition* list, int32_t count);
void AddEachPetion_SEIJI(const CForce* force, const EPetition* list, int32_t count);
void AddEachPetion_SKILL(const CForce* force, const EPetition* list, int32_t count);

// Some serving officer of the force lacks the petition's skill (when it teaches one) and reaches the
// needed value in the needed ability (base plus growth); false for a missing force or petition.
bool isAvailablePetition(const CForce* force, const CPetition* petition);

// The growth sub-command of the city runs the petitions: the force is the player's, so is the city,
// some petition waits unsolved and fewer than tuning parameter 446 were granted.
bool IsPetitionExisting(const CForce* force, const CCity* city);

// The whole dialogue: the player picks a waiting petition and the healthy officer who carries it out,
// and the outcome follows. A cancelled petition list ends it without cost; a cancelled officer list
// goes back to the petition list. The dialogue's own 2 MiB heap is given back on every way out.
void DoPetition(CForce* force);

// The petition list over the unsolved slots; the row of a petition the sovereign's district cannot
// pay for or no officer can take on is shown but not selectable. Null when cancelled.
const CPetition* pSelPetitionList(CForce* force, ovra::IMemoryAllocator* allocator);

// The officer list for the petition over the count given officers (those who qualify, else all of
// them after a narration), with a yes/no confirmation; no opens the list again. Null when cancelled,
// and when the petition raises no ability 0..3 (the list is not opened).
CPerson* pSelBushouList(const CPetition* petition, const EPerson* list, int32_t count,
                        ovra::IMemoryAllocator* allocator);

// The outcome: the wound roll, the officer's line, his growth in the ability or the skill, the
// wound, the force's fame, the costs from the sovereign's district (not below 0), and the petition
// marked solved. Nothing when the force, the officer, his sovereign or the petition is missing.
void DoPetitionResult(CForce* force, CPerson* officer, const CPetition* petition);
