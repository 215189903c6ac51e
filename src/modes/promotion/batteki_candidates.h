// The five candidates of a promotion: per candidate record 0..4 a best ability by the house kind, four
// ability values by role, a few skills, an own tactic and a free face; candidate 4 may turn out
// special. Every draw is keyed, so the same turn, house kind and candidate give the same candidate.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CForce;
enum EHouseDesignKind : int32_t;

// Fills candidate records 0..4 for house kind and their faces (faces: five entries, count: how many
// candidates got a face); nothing for a null face array. The caller clears both first.
void SetBattekiPersonData(const CForce* force, EHouseDesignKind kind, int32_t* faces, int32_t& count);
// The best ability (officer parameter 15..18) of candidate slot for house kind; -1 for none.
int32_t eGetBattekiPersonBestParam(EHouseDesignKind kind, EBattekiPerson slot);
// lo + a keyed draw of hi - lo, held to 1..100, stored as parameter p (15..18) of record slot and
// returned; nothing stored for a missing record or another p.
int32_t SetBattekiPersonOneParam(EBattekiPerson slot, int32_t p, int32_t lo, int32_t hi);
// The four values of one candidate by the roles of his slot.
void AllocateBattekiPersonParam(const CForce* force, EBattekiPerson slot, int32_t best);
// The four values of candidate 4 and the special-candidate flag.
void SetSpecialBattekiPersonParam(const CForce* force, EBattekiPerson slot, int32_t best);
// Skills and own tactic of one candidate from the house kind's pools.
void SetBattekiPersonSkillsAndTactics(EHouseDesignKind kind, EBattekiPerson slot);
// The faces of the five candidates (best: their five best abilities); count is left alone when a
// best ability is none.
void GetBattekiPersonFaceStill(EHouseDesignKind kind, const int32_t* best, int32_t* faces, int32_t* count);
