// The promotion event at the start of the player's turn: whether it happens (the fixed tests and the
// keyed chance), the adviser's proposal, the house kind and candidate chosen, the new officer made and
// the closing step that keeps the chosen record and releases the others.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CForce;
class CPerson;
enum EHouseDesignKind : int32_t;

namespace batteki {

// The reserved officer slots of promoted officers and their faces.
inline constexpr int32_t kSlotFirst = 750;
inline constexpr int32_t kSlotLast = 785;
inline constexpr int32_t kFaceFirst = 1900;
inline constexpr int32_t kFaceNum = 36;
// The candidate records of one event (records 0..4 of the promotion table).
inline constexpr int32_t kCandidateNum = 5;
// The house kinds the event offers, in the order it offers them.
inline constexpr int32_t kOfferedKinds[kCandidateNum] = {2, 7, 4, 0, 5};
// The narration bar's normal priority, restored at the event's end.
inline constexpr uint32_t kNarrationPriority = 0xFFFFE;
// The adviser who stands in when a force has none, and the other instructor.
inline constexpr int32_t kDefaultAdviser = 1350;
inline constexpr int32_t kSecondInstructor = 1353;

// The category of face k (0..35): bit 0 the sex (1 female), bit 1 the type (1 civil).
int32_t nGetFaceCategory(int32_t k);
// Whether house kind admits face category c: kinds 2 and 7 the martial ones, 0 and 4 the civil ones,
// 5 every one, any other kind none.
bool IsKindAdmitsCategory(int32_t kind, int32_t category);
// The tuning parameter, 0 when it is missing.
int32_t nParam(int32_t id);
// The force's ruler, or null.
const CPerson* pcRuler(const CForce* force);

// The special-candidate flag of the current event (set by the candidate generation).
bool IsSpecialCandidate();
void SetSpecialCandidate(bool special);

}  // namespace batteki

// The event for one force, called once in each of the player's force turns; nothing for null.
void DoBattekiEvent(const CForce* force);
// True when the event starts this turn: neither the fixed tests nor the chance draw refuse it.
bool bCheckBattekiEventStart(const CForce* force);
// The fixed tests: true when the event cannot happen (no force, promotion off, not the player's force,
// a promoted officer exists, no house admits promotion, no free face for any offered kind, or the turns
// since the last promotion fall short of tuning parameter 569).
bool IsBattekiEventAbsolutelyFail(const CForce* force);
// The chance: true when the draw refuses the event.
bool IsBattekiEventProbability(const CForce* force);
// True when no city the force manages holds a house that admits promotion.
bool IsNoBattekiHouse(const CForce* force);
// The free faces house kind admits, ascending, into faces (room for 36); their number, -1 for null.
int32_t nSelectBattekiFaceStill(int32_t* faces, EHouseDesignKind kind);
// The promotion face k (0..35): 1900 + k.
int32_t nGetBattekiBushouFaceID(int32_t k);
// Resets candidate records 0..4 and asks the adviser's questions; true to go on.
bool bStartBattekiEvent(const CForce* force);
// The house-kind choice; -1 when cancelled or for a null force.
EHouseDesignKind eSelectBattekiHouse(const CForce* force);
// The candidate talk and choice over the candidate background: the chosen record index, or -1 (also
// when the background cannot be had; the black the house choice left is lifted either way).
EBattekiPerson eSelectBattekiPerson(const CForce* force, EHouseDesignKind kind, const int32_t* faces, int32_t count);
// The closing step: every candidate record but the chosen one released; without a choice (-1) the
// last-promotion turn is stamped, with one the new officer and the ruler exchange their speeches.
void DoBattekiPersonPostProcess(EBattekiPerson chosen, const CForce* force);
// Takes the candidate background away (with its fade) and clears the background flag.
void ClearBG();
